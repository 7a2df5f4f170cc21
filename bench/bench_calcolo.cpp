// The whole calculation (four reference-building runs and the real building, three passes each) on
// the one-zone house of the engine tests and on a large block of flats: 100 zones (ten floors of ten
// flats), 200 structure types, 2,000 placed structures with their bridges, unheated stairwells, a
// constant-temperature shop, and every service switched on. Each project is calculated as a user's
// is: its blank slots hold the blank records of a project made by New.
#include "engine/ambiente_prova.h"
#include "engine/costruttore_progetto.h"
#include "progetto_grande.h"

#include "engine/calcolo.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using bench::ComeNuovo;
using bench::Condominio;

void BM_CalcoloCasa(benchmark::State &stato)
{
    AmbienteProva ambiente;
    ambiente.traccia.reserve(4096);
    CostruttoreProgetto::Casa();
    ComeNuovo();
    for (auto _ : stato) {
        ambiente.traccia.clear();
        EseguiCalcolo();
    }
}
BENCHMARK(BM_CalcoloCasa)->Unit(benchmark::kMillisecond);

void BM_CalcoloCondominio(benchmark::State &stato)
{
    AmbienteProva ambiente;
    Condominio();
    ComeNuovo();
    for (auto _ : stato) {
        ambiente.traccia.clear();
        EseguiCalcolo();
    }
}
BENCHMARK(BM_CalcoloCondominio)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
