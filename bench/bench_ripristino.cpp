// The restore of the largest archive table: 8,000 climate records, every column filled, copied from
// a restore database into an archive that already holds as many, in one transaction. SQLite files in
// a private temporary folder.
#include "archive_db/base_dati.h"
#include "archive_db/origine_dati.h"
#include "archive_db/ripristino_archivio.h"

#include "comuni_prova.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int ComuniDiProva = 8000;

bool Apri(const QString &file)
{
    OrigineDati = ImpostazioniOrigineDatiPredefinite();
    OrigineDati.DatabaseName = file;
    return ApriBaseDati();
}

void RipristinoDatiClimatici(benchmark::State &stato)
{
    QTemporaryDir cartella;
    // An archive file of the program serves as the restore database: it has the same tables.
    const QString ripristino = cartella.filePath(QStringLiteral("ripristino.db"));
    if (!Apri(ripristino) || !RiempiComuniDiProva(ComuniDiProva, 100)) {
        stato.SkipWithError("restore database not built");
        return;
    }
    ChiudiBaseDati();
    if (!Apri(cartella.filePath(QStringLiteral("archivio.db"))) || !RiempiComuniDiProva(ComuniDiProva, 7)) {
        stato.SkipWithError("archive not built");
        return;
    }
    for (auto _ : stato) {
        QString errore;
        if (!RipristinaTabelleArchivio(ConnessioneArchivio(), ripristino, {QStringLiteral("DatiClimatici")}, &errore))
            stato.SkipWithError(errore.toStdString().c_str());
    }
    ChiudiBaseDati();
}
BENCHMARK(RipristinoDatiClimatici)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
