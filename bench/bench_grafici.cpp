// The charts window on the block of flats of the calculation benchmark (100 zones, 2,000 structures),
// offscreen: an activation whole (the calculation, every chart model, the 100 zone charts created on
// the first one and the page shown painted), and the chart models alone from a calculated store.
#include "engine/ambiente_prova.h"
#include "progetto_grande.h"

#include "engine/calcolo.h"
#include "impostazioni/impostazioni_programma.h"
#include "results/grafici_risultati.h"
#include "tools/ui/frm_grafici.h"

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

// Each repetition on a new window, so that the 100 zone charts are created inside the measure.
void BM_AttivazioneGrafici(benchmark::State &stato)
{
    AmbienteProva ambiente;
    ambiente.traccia.reserve(4096);
    Progetto();
    for (auto _ : stato) {
        stato.PauseTiming();
        auto w = std::make_unique<frmGrafici>();
        w->resize(1200, 800);
        w->show();
        QApplication::processEvents();
        ambiente.traccia.clear();
        stato.ResumeTiming();
        w->Attiva();
        QPixmap pagina = w->grab();
        benchmark::DoNotOptimize(pagina);
        stato.PauseTiming();
        w.reset();
        stato.ResumeTiming();
    }
}
BENCHMARK(BM_AttivazioneGrafici)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void BM_ModelliGrafici(benchmark::State &stato)
{
    AmbienteProva ambiente;
    Progetto();
    EseguiCalcolo();
    ContestoGrafici c;
    c.u_misura = QStringLiteral("kWh");
    c.unitaIndici = UnitaIndiciGrafici();
    for (auto _ : stato) {
        benchmark::DoNotOptimize(GraficoDispersioniGlobali());
        benchmark::DoNotOptimize(GraficoDispersioniTipologie());
        for (int z = 1; z <= ZoneGrafici(); ++z)
            benchmark::DoNotOptimize(GraficoDispersioniZona(z));
        benchmark::DoNotOptimize(GraficoDispersioniEsposizione());
        benchmark::DoNotOptimize(GraficoApporti());
        benchmark::DoNotOptimize(GraficoTemperature(c));
        benchmark::DoNotOptimize(GraficoFabbisogni(c));
        benchmark::DoNotOptimize(GraficoApportiFabbisogno(c));
        benchmark::DoNotOptimize(GraficoSolareTermico(c));
        benchmark::DoNotOptimize(GraficoFotovoltaico(c));
        for (int i = 0; i < 8; ++i)
            benchmark::DoNotOptimize(GraficoVerifica(i, c));
    }
}
BENCHMARK(BM_ModelliGrafici)->Unit(benchmark::kMillisecond)->Repetitions(5);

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
