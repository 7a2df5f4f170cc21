// The project window's locality search on a copy of the stock archive (7,904 municipalities): the
// rows whose folded name contains "rom", hidden rows left out, every column, as the search box's
// answer gets them before the list or the take.
#include "archive_db/base_dati.h"
#include "archive_db/ricerca_localita.h"
#include "archive_db/schema_archivio.h"
#include "platform/connessione_sql.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void ApriArchivio()
{
    static QTemporaryDir cartella;
    static const bool pronto = [] {
        const QString file = cartella.filePath(QStringLiteral("archivio.db"));
        if (!QFile::copy(QStringLiteral(DERUVOD_STOCK_FILE), file))
            return false;
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ConnessioneSQL &c = ConnessioneArchivio();
        if (!c.ApriSQLite(file))
            return false;
        c.ImpostaSchemaScrittura(SchemaScritturaArchivio({"DatiClimatici.Comune_ricerca"}));
        return true;
    }();
    if (!pronto)
        std::abort();
}

void RicercaRom(benchmark::State &stato)
{
    ApriArchivio();
    std::size_t righe = 0;
    for (auto _ : stato) {
        const auto r = CercaComuniDatiClimatici(QStringLiteral("rom"), false);
        if (!r)
            std::abort();
        righe = r->size();
        benchmark::DoNotOptimize(righe);
    }
    stato.counters["righe"] = double(righe);
}
BENCHMARK(RicercaRom)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
