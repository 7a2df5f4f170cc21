// Saving a large project: 100 zones with spaces, 200 structure types of 12 layers, 2,000 placed
// structures, 2,000 bridges and a 5 MB plan; the file is written in a private temporary folder.
#include "progetto_grande.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace bench;

void SalvaProgettoGrande(benchmark::State &stato)
{
    RiempiProgetto();
    AmbienteGrande ambiente;
    InstallaAmbienteScrittura(&ambiente);
    QTemporaryDir dir;
    const QString percorso = dir.filePath("grande.osv");
    for (auto _ : stato) {
        if (!SalvaProgetto(percorso, false))
            stato.SkipWithError("save failed");
    }
    stato.counters["MB"] = double(QFileInfo(percorso).size()) / (1024.0 * 1024.0);
    InstallaAmbienteScrittura(nullptr);
}
BENCHMARK(SalvaProgettoGrande)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
