#include "platform/ui/dialogo_file.h"

#include <QFileDialog>
#include <QFileIconProvider>

#include <algorithm>

namespace {

// Qt's Italian translation has no words for the kind column of its own file dialog ("Folder",
// "osv File"): the program names them itself.
class TipiInItaliano : public QFileIconProvider {
public:
    QString type(const QFileInfo &info) const override
    {
        if (info.isDir())
            return QStringLiteral("Cartella");
        if (info.isFile())
            return info.suffix().isEmpty() ? QStringLiteral("File") : QStringLiteral("File ") + info.suffix();
        return QFileIconProvider::type(info);
    }
};

} // namespace

SceltaFile MostraDialogoFile(QWidget *padre, bool salva, const QString &titolo, const QStringList &filtri,
                             const QString &cartella, const QString &nome, int filtro, bool suffissoDelPrimo)
{
    TipiInItaliano tipi;   // outlives the dialog, which keeps a pointer to it
    QFileDialog d(padre, titolo, cartella);
    d.setIconProvider(&tipi);
    d.setNameFilters(filtri);
    if (filtro >= 1 && filtro <= filtri.size())
        d.selectNameFilter(filtri.at(filtro - 1));
    if (suffissoDelPrimo) {
        const QString primo = filtri.value(0);
        const qsizetype punto = primo.indexOf(QLatin1String("(*."));
        d.setDefaultSuffix(punto < 0 ? QStringLiteral("osv")
                                     : primo.mid(punto + 3).section(QLatin1Char(')'), 0, 0).section(QLatin1Char(' '), 0, 0));
    }
    d.setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!nome.isEmpty())
        d.selectFile(nome);
    SceltaFile s;
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) {
        s.percorso = d.selectedFiles().first();
        s.filtro = std::max(1, int(filtri.indexOf(d.selectedNameFilter())) + 1);
    }
    return s;
}
