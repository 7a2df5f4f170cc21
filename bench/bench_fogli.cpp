// The dispersing-structure sheet on the large project (2,000 structures, 2,000 bridges): one edit of a
// structure's surface with the refill of both element sheets, and one structure delete with the
// compaction of both tables and the refill. The dialog answers at once (a scripted provider).
#include "dialogs/fornitore_dialoghi.h"
#include "editor/fogli_proprieta.h"
#include "editor/progetto.h"
#include "model/progetto.h"

#include "progetto_grande.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

class Risponde final : public FornitoreDialoghi {
public:
    RispostaDialogo Mostra(const QString &, const QVariantMap &) override
    {
        return {true, {{QStringLiteral("esito"), QStringLiteral("12.5")}}};
    }
};

void ModificaCellaStruttura(benchmark::State &stato)
{
    bench::RiempiProgetto();
    progetto finestra;
    finestra.VisualizzaProgetto();
    Risponde r;
    InstallaFornitoreDialoghi(&r);
    serviziFogli().RiempiFogliElementi = [&finestra] { finestra.RiempiGrigliaStruttureDisperdenti(); };
    for (auto _ : stato)
        ClicFoglio(Foglio::StruttureDisperdenti, 1000, 3);
    serviziFogli() = {};
    InstallaFornitoreDialoghi(nullptr);
}
BENCHMARK(ModificaCellaStruttura)->Unit(benchmark::kMillisecond);

void CancellaStruttura(benchmark::State &stato)
{
    bench::RiempiProgetto();
    progetto finestra;
    finestra.VisualizzaProgetto();
    serviziFogli().VisualizzaProgetto = [&finestra] { finestra.VisualizzaProgetto(); };
    for (auto _ : stato) {
        stato.PauseTiming();
        bench::RiempiProgetto();
        stato.ResumeTiming();
        CancellaStrutturaDisperdente(1000, true);
    }
    serviziFogli() = {};
}
BENCHMARK(CancellaStruttura)->Unit(benchmark::kMillisecond);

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
