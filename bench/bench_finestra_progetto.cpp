// The project window on the large project: created and filled (its set-up and the display steps it
// owns: the library lists, the zone and element sheets, the cooling buttons, the tree), the tree
// rebuilt alone (every activation does it), and the commit of every box with nothing changed (before
// each save and calculation). Offscreen.
#include "editor/progetto.h"
#include "model/progetto.h"

#include "progetto_grande.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void CreaERiempi(benchmark::State &stato)
{
    bench::RiempiProgetto();
    for (auto _ : stato) {
        progetto finestra;
        finestra.VisualizzaProgetto();
        benchmark::DoNotOptimize(finestra.TreeView1);
    }
}
BENCHMARK(CreaERiempi)->Unit(benchmark::kMillisecond);

void RicostruisciAlbero(benchmark::State &stato)
{
    bench::RiempiProgetto();
    progetto finestra;
    finestra.AttivaNodo(QStringLiteral("EdificioDatiGeometriciLocale000050"));
    for (auto _ : stato)
        finestra.carica_albero();
}
BENCHMARK(RicostruisciAlbero)->Unit(benchmark::kMillisecond);

void ConfermaSenzaModifiche(benchmark::State &stato)
{
    bench::RiempiProgetto();
    progetto finestra;
    finestra.VisualizzaProgetto();
    for (auto _ : stato)
        finestra.ConfermaCampiProgetto();
}
BENCHMARK(ConfermaSenzaModifiche)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
