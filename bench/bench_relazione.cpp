// A document of 40 tables of 30 rows by 4 columns built through the report window's list (the view
// shows nothing while the generator writes and lays the finished document out once), against the
// same document built in a text control without a window. The calculation before the document is
// left out: the generator is chosen through the dispatcher with the project's recalculation, which
// for an empty project takes well under a millisecond.
// Then "Relazione di calcolo" of the block of flats (100 zones, 2,000 structures and bridges) through
// the dispatcher, calculation included: into a control without a window and through the window.
#include "engine/ambiente_prova.h"
#include "progetto_grande.h"

#include "documents/documento.h"
#include "documents/genera_documento.h"
#include "documents/ui/frm_relazione_calcolo.h"
#include "platform/controllo_testo.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

namespace {

void Genera(ContestoGeneratore &c)
{
    IniziaDocumento(c.ctl);
    for (int t = 0; t < 40; ++t) {
        c.ctl.InserisciTesto(QStringLiteral("Tabella %1\r\n").arg(t));
        c.ctl.TableInsert(30, 4, -1, 11 + t);
        for (int r = 1; r <= 30; ++r)
            for (int k = 1; k <= 4; ++k)
                c.ctl.SetTestoCella(11 + t, r, k, QStringLiteral("%1,%2").arg(r).arg(k));
    }
    ConcludiDocumento(c.ctl);
}

void DocumentoNellaFinestra(benchmark::State &stato)
{
    RegistraGeneratore(QStringLiteral("GeneraAQE"), Genera);
    frmRelazioneCalcolo f;
    f.resize(1000, 700);
    f.show();
    f.Attiva();
    const int i = f.Combo1->findText(QStringLiteral("Attestato di Qualificazione Energetica AQE"));
    for (auto _ : stato) {
        f.Combo1->setCurrentIndex(i);
        f.Combo1_Click();
        QApplication::processEvents();
    }
    RegistraGeneratore(QStringLiteral("GeneraAQE"), {});
}
BENCHMARK(DocumentoNellaFinestra)->Unit(benchmark::kMillisecond);

void DocumentoSoloControllo(benchmark::State &stato)
{
    ControlloTesto ctl;
    for (auto _ : stato) {
        ContestoGeneratore c{ctl, {}, false, false};
        Genera(c);
    }
}
BENCHMARK(DocumentoSoloControllo)->Unit(benchmark::kMillisecond);

class FinestraSenzaVista final : public FinestraGenerazione {
public:
    ControlloTesto ctl;
    ControlloTesto &Controllo() override { return ctl; }
    std::array<SuperficieDisegno *, 4> Superfici() override { return {}; }
    void ImpostaTitolo(const QString &) override {}
    bool ConfermaGenerazioneLunga() override { return true; }
};

void RelazioneCondominioSoloControllo(benchmark::State &stato)
{
    AmbienteProva ambiente;
    bench::Condominio();
    bench::ComeNuovo();
    for (auto _ : stato) {
        FinestraSenzaVista f;
        if (!GeneraDocumento(f, QStringLiteral("Relazione di calcolo")))
            stato.SkipWithError("the report did not complete");
        stato.counters["caratteri"] = double(f.ctl.Testo().size());
    }
}
BENCHMARK(RelazioneCondominioSoloControllo)->Unit(benchmark::kMillisecond)->Iterations(3);

void RelazioneCondominioNellaFinestra(benchmark::State &stato)
{
    AmbienteProva ambiente;
    bench::Condominio();
    bench::ComeNuovo();
    frmRelazioneCalcolo f;
    f.resize(1000, 700);
    f.show();
    f.Attiva();
    const int i = f.Combo1->findText(QStringLiteral("Relazione di calcolo"));
    for (auto _ : stato) {
        f.Combo1->setCurrentIndex(i);
        f.Combo1_Click();
        QApplication::processEvents();
    }
}
BENCHMARK(RelazioneCondominioNellaFinestra)->Unit(benchmark::kMillisecond)->Iterations(3);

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
