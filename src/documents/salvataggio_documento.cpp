#include "documents/salvataggio_documento.h"

#include "platform/controllo_testo.h"

std::optional<FormatoDocumento> FormatoDaNomeFile(const QString &nome)
{
    const QString fine = nome.right(3).toUpper();
    if (fine == QLatin1String("RTF"))
        return FormatoDocumento::Rtf;
    if (fine == QLatin1String("DOC"))
        return FormatoDocumento::Word;
    if (fine == QLatin1String("HTM") || nome.right(4).toUpper() == QLatin1String("HTML"))
        return FormatoDocumento::Html;
    if (fine == QLatin1String("TXT"))
        return FormatoDocumento::Testo;
    return std::nullopt;
}

namespace {
qsizetype UltimoSeparatore(const QString &s)
{
    return std::max(s.lastIndexOf(QLatin1Char('/')), s.lastIndexOf(QLatin1Char('\\')));
}
} // namespace

QString GetPathFromFile(const QString &s)
{
    const qsizetype i = UltimoSeparatore(s);
    return i > 0 ? s.left(i) : s;
}

QString EstraiNomeFile(const QString &s)
{
    const qsizetype i = UltimoSeparatore(s);
    return i > 0 ? s.mid(i + 1) : s;
}

QString NormalizzaNomeFile(const QString &s)
{
    QString r = s;
    for (const QChar c : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char('*'), QLatin1Char('|'), QLatin1Char('>'),
                          QLatin1Char('<')})
        r.replace(c, QLatin1Char('-'));
    r.replace(QLatin1Char('?'), QLatin1Char(' '));
    return r;
}

QString SalvaDocumento(const ControlloTesto &ctl, const QString &percorso)
{
    const std::optional<FormatoDocumento> formato = FormatoDaNomeFile(percorso);
    if (!formato)
        return QStringLiteral("Non è possibile salvare il file: ") + percorso +
               QStringLiteral("\nIl nome del file deve terminare in .doc, .rtf, .htm, .html o .txt.");
    try {
        ctl.save(percorso, *formato);
    } catch (const ErroreControllo &) {
        return QStringLiteral("Non è possibile salvare il file: ") + percorso;
    }
    return {};
}
