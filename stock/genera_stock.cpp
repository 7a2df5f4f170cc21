// Builds the stock archive from the public sources in stock/fonti: run by the build, whenever a source
// or the program's archive code changes. Usage: genera_stock <folder of sources> <archive file>
// [<report file>].
#include "archive_db/stock_comuni.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argomenti = QCoreApplication::arguments();
    if (argomenti.size() < 3 || argomenti.size() > 4) {
        std::fprintf(stderr, "uso: genera_stock <cartella delle fonti> <archivio> [<rapporto>]\n");
        return 2;
    }
    QElapsedTimer tempo;
    tempo.start();
    QString errore;
    if (!GeneraArchivioStock(argomenti[1], argomenti[2], argomenti.value(3), errore)) {
        std::fprintf(stderr, "genera_stock: %s\n", qUtf8Printable(errore));
        return 1;
    }
    std::printf("genera_stock: %s in %lld ms\n", qUtf8Printable(argomenti[2]), static_cast<long long>(tempo.elapsed()));
    return 0;
}
