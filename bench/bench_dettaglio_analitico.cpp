// "Dettaglio analitico" and "Bilancio energetico" of the block of flats (100 zones with their
// unheated zones, 2,000 structures): the document build after the calculation, into a control
// without the window.
#include "engine/ambiente_prova.h"
#include "engine/costruttore_progetto.h"
#include "progetto_grande.h"

#include "documents/dettaglio_analitico/bilancio_energetico.h"
#include "documents/dettaglio_analitico/dettaglio_analitico.h"
#include "documents/documento.h"
#include "engine/calcolo.h"
#include "platform/controllo_testo.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

class AmbienteBanco final : public AmbienteDocumenti {
public:
    QString u_misura() const override { return QStringLiteral("kWh"); }
    QDateTime Adesso() const override { return QDateTime(QDate(2026, 12, 17), QTime(12, 0)); }
};

template <class F> void Documento(benchmark::State &stato, F scrivi)
{
    AmbienteProva calcolo;
    AmbienteBanco documenti;
    InstallaAmbienteDocumenti(&documenti);
    bench::Condominio();
    bench::ComeNuovo();
    EseguiCalcolo();
    for (auto _ : stato) {
        ControlloTesto ctl;
        scrivi(ctl);
        benchmark::DoNotOptimize(ctl.Testo().size());
    }
    InstallaAmbienteDocumenti(nullptr);
}

void BM_DettaglioAnalitico(benchmark::State &stato) { Documento(stato, [](ControlloTesto &c) { ScriviDettaglioAnalitico(c); }); }
BENCHMARK(BM_DettaglioAnalitico)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_BilancioEnergetico(benchmark::State &stato)
{
    Documento(stato, [](ControlloTesto &c) { ScriviBilancioEnergeticoEdificio(c); });
}
BENCHMARK(BM_BilancioEnergetico)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
