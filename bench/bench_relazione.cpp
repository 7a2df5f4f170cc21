// A document of 40 tables of 30 rows by 4 columns built through the report window's list (the view
// shows nothing while the generator writes and lays the finished document out once), against the
// same document built in a text control without a window. The calculation before the document is
// left out: the generator is chosen through the dispatcher with the project's recalculation, which
// for an empty project takes well under a millisecond.
// Then "Relazione di calcolo" of the block of flats (100 zones, 2,000 structures and bridges) through
// the dispatcher, calculation included: into a control without a window and through the window.
// Run as `bench_relazione --scrivi-progetto FILE` it saves the block of flats to FILE and ends; run as
// `bench_relazione --relazione FILE` it reads the project from FILE, writes its report into a control
// once and ends: a cold process, as a user who opens the project and asks for the report meets it;
// `bench_relazione --relazione FILE RTF` also saves the report's rich text to RTF;
// `bench_relazione --uscite FILE DIR` writes the report in every form it is saved in into DIR.
#include "engine/ambiente_prova.h"
#include "progetto_grande.h"
#include "uscite_documento.h"

#include "documents/documento.h"
#include "documents/genera_documento.h"
#include "documents/ui/frm_relazione_calcolo.h"
#include "platform/controllo_testo.h"
#include "project_file/lettura.h"
#include "project_file/scrittura.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>

#include <cstdio>
#include <cstring>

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

// The block of flats saved through the writer, plan and charts left out.
int ScriviProgetto(const QString &percorso)
{
    AmbienteProva ambiente;
    bench::Condominio();
    bench::ComeNuovo();
    QString errore;
    const QByteArray file = CostruisciFileProgetto(false, &errore);
    QFile f(percorso);
    if (file.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(file) != file.size()) {
        std::fprintf(stderr, "cannot write %s %s\n", qPrintable(percorso), qPrintable(errore));
        return 1;
    }
    return 0;
}

// The report of the project read from its file, once, into a control without a window.
int RelazioneDaFile(const QString &percorso, const QString &rtf = {}, const QString &uscite = {})
{
    AmbienteProva ambiente;
    if (!LeggiFileProgetto(percorso).Letto()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(percorso));
        return 1;
    }
    FinestraSenzaVista f;
    if (!GeneraDocumento(f, QStringLiteral("Relazione di calcolo"))) {
        std::fprintf(stderr, "the report did not complete\n");
        return 1;
    }
    std::printf("%lld characters\n", static_cast<long long>(f.ctl.Testo().size()));
    if (!rtf.isEmpty()) {
        QFile uscita(rtf);
        if (!uscita.open(QIODevice::WriteOnly) || uscita.write(f.ctl.Rtf()) < 0)
            return 1;
    }
    if (!uscite.isEmpty())
        return bench::ScriviUscite(f.ctl, uscite);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--scrivi-progetto") == 0)
        return ScriviProgetto(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--relazione") == 0)
        return RelazioneDaFile(QString::fromLocal8Bit(argv[2]));
    if (argc == 4 && std::strcmp(argv[1], "--relazione") == 0)
        return RelazioneDaFile(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 4 && std::strcmp(argv[1], "--uscite") == 0)
        return RelazioneDaFile(QString::fromLocal8Bit(argv[2]), {}, QString::fromLocal8Bit(argv[3]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
