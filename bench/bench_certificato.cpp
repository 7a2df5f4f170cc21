// The energy performance certificate of the block of flats (100 zones, 2,000 structures, every service)
// as the report window builds it: through the dispatcher, calculation included, into a control without
// the window; and the certificate alone on the calculated project. Then, the same way, the technical
// report under Law 10/1991 (schema 1, every opaque wall in its envelope checks) and the qualification
// certificate (AQE).
#include "engine/ambiente_prova.h"
#include "engine/costruttore_progetto.h"
#include "progetto_grande.h"

#include "documents/ape/certificato_ape.h"
#include "documents/documento.h"
#include "documents/genera_documento.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"
#include "platform/superficie_disegno.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

class AmbienteBanco final : public AmbienteDocumenti {
public:
    QDateTime Adesso() const override { return QDateTime(QDate(2026, 12, 17), QTime(12, 0)); }
};

class FinestraBanco final : public FinestraGenerazione {
public:
    ControlloTesto ctl;
    std::array<SuperficieDisegno, 4> superfici;
    ControlloTesto &Controllo() override { return ctl; }
    std::array<SuperficieDisegno *, 4> Superfici() override { return {&superfici[0], &superfici[1], &superfici[2], &superfici[3]}; }
    void ImpostaTitolo(const QString &) override {}
    bool ConfermaGenerazioneLunga() override { return true; }
};

void Progetto()
{
    bench::Condominio();
    bench::ComeNuovo();
    DatiProgetto.datiApe.DataSopralluogo[1] = QDateTime(QDate(2026, 11, 30), QTime(0, 0));
    DatiProgetto.datiApe.scadenza_validita = QStringLiteral("17/12/2036");
}

void BM_CertificatoConCalcolo(benchmark::State &stato)
{
    AmbienteProva calcolo;
    AmbienteBanco documenti;
    InstallaAmbienteDocumenti(&documenti);
    Progetto();
    for (auto _ : stato) {
        FinestraBanco f;
        if (!GeneraDocumento(f, QStringLiteral("Attestato di Prestazione Energetica APE")))
            stato.SkipWithError("the certificate was not built");
    }
    InstallaAmbienteDocumenti(nullptr);
}
BENCHMARK(BM_CertificatoConCalcolo)->Unit(benchmark::kMillisecond);

void BM_CertificatoSolo(benchmark::State &stato)
{
    AmbienteProva calcolo;
    AmbienteBanco documenti;
    InstallaAmbienteDocumenti(&documenti);
    Progetto();
    FinestraBanco f;
    GeneraDocumento(f, QStringLiteral("Attestato di Prestazione Energetica APE"));
    for (auto _ : stato) {
        StatoCertificato s;
        ScriviCertificatoAPE(f.ctl, f.superfici[0], s);
    }
    InstallaAmbienteDocumenti(nullptr);
}
BENCHMARK(BM_CertificatoSolo)->Unit(benchmark::kMillisecond);

void GeneraConCalcolo(benchmark::State &stato, const char *tipo)
{
    AmbienteProva calcolo;
    AmbienteBanco documenti;
    InstallaAmbienteDocumenti(&documenti);
    Progetto();
    DatiProgetto.ambito2015 = 0;
    // The zones' capacity from their structures: the calculation gives every wall its Yie.
    for (ZonaTermica &z : ZoneTermiche)
        if (SlotUsato(z.usato))
            z.capacita_termica = -1000;
    for (auto _ : stato) {
        FinestraBanco f;
        if (!GeneraDocumento(f, QString::fromUtf8(tipo)))
            stato.SkipWithError("the document was not built");
        stato.counters["caratteri"] = f.ctl.Lunghezza();
    }
    InstallaAmbienteDocumenti(nullptr);
}

void BM_RelazioneLegge10ConCalcolo(benchmark::State &stato) { GeneraConCalcolo(stato, "Relazione Tecnica Legge 10"); }
BENCHMARK(BM_RelazioneLegge10ConCalcolo)->Unit(benchmark::kMillisecond);

void BM_AQEConCalcolo(benchmark::State &stato) { GeneraConCalcolo(stato, "Attestato di Qualificazione Energetica AQE"); }
BENCHMARK(BM_AQEConCalcolo)->Unit(benchmark::kMillisecond);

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
