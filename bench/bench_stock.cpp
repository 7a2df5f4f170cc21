// The stock archive: generating it from its sources (what the build does when a source changes), and
// the start-up of a new user, whose missing archive is copied from the stock, opened and upgraded;
// then the start-ups after it, on that archive. SQLite files in a private temporary folder.
#include "archive_db/archivio_stock.h"
#include "archive_db/base_dati.h"
#include "archive_db/origine_dati.h"
#include "archive_db/stock_comuni.h"
#include "platform/percorsi.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QTemporaryDir &Cartella()
{
    static QTemporaryDir cartella;
    return cartella;
}

const QString &FileStock()
{
    static const QString file = [] {
        const QString f = Cartella().filePath(QStringLiteral("stock.db"));
        QString errore;
        GeneraArchivioStock(QStringLiteral(DERUVOD_STOCK_SOURCES), f, {}, errore);
        return f;
    }();
    return file;
}

bool Apri(const QString &file)
{
    OrigineDati = ImpostazioniOrigineDatiPredefinite();
    OrigineDati.DatabaseName = file;
    return ApriBaseDati();
}

void GeneraStock(benchmark::State &stato)
{
    const QString file = Cartella().filePath(QStringLiteral("generato.db"));
    for (auto _ : stato) {
        QString errore;
        if (!GeneraArchivioStock(QStringLiteral(DERUVOD_STOCK_SOURCES), file, {}, errore))
            stato.SkipWithError(qPrintable(errore));
    }
}
BENCHMARK(GeneraStock)->Unit(benchmark::kMillisecond);

void PrimoAvvioDaStock(benchmark::State &stato)
{
    ImpostaPercorsoArchivioStock(FileStock());
    const QString archivio = Cartella().filePath(QStringLiteral("primo.db"));
    for (auto _ : stato) {
        if (!Apri(archivio))
            stato.SkipWithError("opening failed");
        stato.PauseTiming();
        ChiudiBaseDati();
        QFile::remove(archivio);
        stato.ResumeTiming();
    }
}
BENCHMARK(PrimoAvvioDaStock)->Unit(benchmark::kMillisecond);

void AvvioSuArchivioDaStock(benchmark::State &stato)
{
    ImpostaPercorsoArchivioStock(FileStock());
    const QString archivio = Cartella().filePath(QStringLiteral("esistente.db"));
    Apri(archivio);
    ChiudiBaseDati();
    for (auto _ : stato) {
        if (!Apri(archivio))
            stato.SkipWithError("opening failed");
        ChiudiBaseDati();
    }
}
BENCHMARK(AvvioSuArchivioDaStock)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ImpostaCartellaAccantoProgramma(Cartella().path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
