#include "drawing/ui/stampante.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

std::optional<QPageSize> FormatoCartaDaCodice(int16_t codice)
{
    switch (codice) {
    case 1: return QPageSize(QPageSize::Letter);
    case 3: return QPageSize(QPageSize::Tabloid);
    case 4: return QPageSize(QPageSize::Ledger);
    case 5: return QPageSize(QPageSize::Legal);
    case 7: return QPageSize(QPageSize::Executive);
    case 8: return QPageSize(QPageSize::A3);
    case 9:
    case 10: return QPageSize(QPageSize::A4);
    case 11: return QPageSize(QPageSize::A5);
    case 12: return QPageSize(QPageSize::JisB4);
    case 13: return QPageSize(QPageSize::JisB5);
    case 24: return QPageSize(QPageSize::AnsiC);
    case 25: return QPageSize(QPageSize::AnsiD);
    case 26: return QPageSize(QPageSize::AnsiE);
    case 66: return QPageSize(QPageSize::A2);
    default: return std::nullopt;
    }
}

bool ImpostaStampante(const QString &DeviceName, QPrinter &printer, int16_t Orientation, int16_t PaperSize,
                      int16_t Copies)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(DeviceName);
    if (info.isNull())
        return false;
    printer.setPrinterName(DeviceName);
    printer.setPageOrientation(Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (const auto size = FormatoCartaDaCodice(PaperSize))
        printer.setPageSize(*size);
    printer.setCopyCount(std::max<int>(1, Copies));
    printer.setPaperSource(QPrinter::OnlyOne);
    return true;
}
