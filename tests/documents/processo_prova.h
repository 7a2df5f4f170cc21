// Runs a second program (LibreOffice, pdftotext, pdftoppm) for the tests that read a document the way
// a person's tools do; waits up to three minutes and gives back what it printed.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

inline QString EseguiProgramma(const QString &programma, const QStringList &argomenti)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programma, argomenti);
    if (!p.waitForFinished(180000)) {
        p.kill();
        p.waitForFinished();
    }
    return QString::fromUtf8(p.readAll());
}
