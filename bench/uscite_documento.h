// Every form a finished document is written in, into one folder: the rich text, the htm and txt
// files the report window saves, Qt's own HTML of the body and the PDF at 300 dpi. Two builds'
// folders compared file by file show whether a change of the writers' speed changed a page.
#pragma once

#include "documents/salvataggio_documento.h"
#include "platform/controllo_testo.h"
#include "platform/impaginazione.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>

#include <cstdio>

namespace bench {

inline int ScriviUscite(const ControlloTesto &ctl, const QString &cartella)
{
    QDir().mkpath(cartella);
    const QDir d(cartella);
    auto scrivi = [&](const QString &nome, const QByteArray &dati) {
        QFile f(d.filePath(nome));
        return f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size();
    };
    bool ok = scrivi(QStringLiteral("documento.rtf"), ctl.Rtf()) &&
              scrivi(QStringLiteral("qt.html"), ctl.Documento(ControlloTesto::Corpo)->toHtml().toUtf8());
    for (const char *nome : {"documento.htm", "documento.txt"}) {
        const QString e = SalvaDocumento(ctl, d.filePath(QString::fromLatin1(nome)));
        if (!e.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", nome, qPrintable(e));
            ok = false;
        }
    }
    Impaginazione imp(ctl);
    ok = imp.ScriviPdf(d.filePath(QStringLiteral("documento.pdf")), 300) && ok;
    return ok ? 0 : 1;
}

} // namespace bench
