#include "platform/percorsi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString &CartellaImposta()
{
    static QString cartella;
    return cartella;
}

QString &CartellaDatiImposta()
{
    static QString cartella;
    return cartella;
}

QString SenzaSeparatoreFinale(QString c)
{
    while (c.size() > 1 && c.endsWith(QLatin1Char('/')))
        c.chop(1);
    return c;
}

} // namespace

QString CartellaAccantoProgramma()
{
    if (!CartellaImposta().isEmpty())
        return CartellaImposta();
    const QString programma = QCoreApplication::applicationDirPath();
    if (!programma.isEmpty()) {
        const QFileInfo info(programma);
        if (info.isDir() && info.isWritable())
            return SenzaSeparatoreFinale(QDir::cleanPath(programma));
    }
    const QString dati = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dati);
    return SenzaSeparatoreFinale(QDir::cleanPath(dati));
}

QString CartellaDelProgramma()
{
    if (!CartellaImposta().isEmpty())
        return CartellaImposta();
    return SenzaSeparatoreFinale(QDir::cleanPath(QCoreApplication::applicationDirPath()));
}

void ImpostaCartellaAccantoProgramma(const QString &cartella)
{
    CartellaImposta() = cartella.isEmpty() ? QString() : SenzaSeparatoreFinale(QDir::cleanPath(cartella));
}

QString CartellaDatiUtente()
{
    if (!CartellaDatiImposta().isEmpty())
        return CartellaDatiImposta();
    const QString dati = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dati);
    return SenzaSeparatoreFinale(QDir::cleanPath(dati));
}

void ImpostaCartellaDatiUtente(const QString &cartella)
{
    CartellaDatiImposta() = cartella.isEmpty() ? QString() : SenzaSeparatoreFinale(QDir::cleanPath(cartella));
}
