// The results window on the block of flats of the calculation benchmark (100 zones, 2,000 structures),
// offscreen at 1600 x 1000: an activation whole (the calculation, every grid filler, the first page
// painted), each zone page shown once after it, the grid contents built alone from a calculated store,
// and the calculation alone measured in the same moment.
#include "engine/ambiente_prova.h"
#include "progetto_grande.h"

#include "engine/calcolo.h"
#include "impostazioni/impostazioni_programma.h"
#include "results/descrizioni_griglie.h"
#include "results/pagine_risultati.h"
#include "platform/ui/c1_tab.h"
#include "results/ui/frm_dispersioni.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void Progetto()
{
    bench::Condominio();
    bench::ComeNuovo();
    Impostazioni.u_misura = QStringLiteral("kWh");
}

void BM_AttivazioneRisultati(benchmark::State &stato)
{
    AmbienteProva ambiente;
    ambiente.traccia.reserve(4096);
    Progetto();
    auto w = std::make_unique<frmDispersioni>();
    w->resize(1600, 1000);
    w->show();
    QApplication::processEvents();
    for (auto _ : stato) {
        ambiente.traccia.clear();
        w->Attiva();
        // The first page as the user sees it.
        QPixmap pagina = w->grab();
        benchmark::DoNotOptimize(pagina);
    }
}
BENCHMARK(BM_AttivazioneRisultati)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// After one activation, every zone's heating, cooling and analytic page shown once: the grids made on first
// showing and filled from the contents the activation built.
void BM_PagineZone(benchmark::State &stato)
{
    AmbienteProva ambiente;
    ambiente.traccia.reserve(4096);
    Progetto();
    for (auto _ : stato) {
        stato.PauseTiming();
        auto w = std::make_unique<frmDispersioni>();
        w->resize(1600, 1000);
        w->show();
        QApplication::processEvents();
        ambiente.traccia.clear();
        w->Attiva();
        stato.ResumeTiming();
        for (const char *nome :
             {"C1TabScambiTermiciZoneTermiche", "C1TabScambiTermiciZoneTermicheRaff", "C1Tab2DettaglioAnalitico"}) {
            C1Tab *t = w->Schede(QString::fromLatin1(nome));
            for (int i = 0; i < t->NumTabs(); ++i)
                t->SetCurrTab(i);
        }
        stato.PauseTiming();
        w.reset();
        stato.ResumeTiming();
    }
}
BENCHMARK(BM_PagineZone)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_ContenutiRisultati(benchmark::State &stato)
{
    AmbienteProva ambiente;
    Progetto();
    EseguiCalcolo();
    const UnitaRisultati u = ScegliUnita(QStringLiteral("kWh"));
    for (auto _ : stato) {
        for (const DescrizioneGriglia &d : GriglieRisultati()) {
            ContenutoGriglia g = RiempiGriglia(d, u);
            benchmark::DoNotOptimize(g);
        }
        ContenutoGriglia note = GrigliaNote();
        benchmark::DoNotOptimize(note);
    }
}
BENCHMARK(BM_ContenutiRisultati)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CalcoloCondominio(benchmark::State &stato)
{
    AmbienteProva ambiente;
    ambiente.traccia.reserve(4096);
    Progetto();
    for (auto _ : stato) {
        ambiente.traccia.clear();
        EseguiCalcolo();
    }
}
BENCHMARK(BM_CalcoloCondominio)->Unit(benchmark::kMillisecond)->Repetitions(5);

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
