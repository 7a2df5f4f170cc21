// The structure archive window on an archive of 10,000 structures with 60,000 layers: the window opened
// to the first paint of its list, a heading sort by transmittance, and a move to the next structure
// with its card, layer table and both diagrams. Offscreen, in a private temporary folder.
#include "archive_db/base_dati.h"
#include "archive_db/schema_archivio.h"
#include "archives/ui/finestra_strutture.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/calcoli.h"
#include "model/messaggi.h"
#include "platform/connessione_sql.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/flex_grid.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Strutture = 10000, StratiPerStruttura = 6;

QTemporaryDir &Cartella()
{
    static QTemporaryDir cartella;
    return cartella;
}

ConnessioneSQL &Archivio()
{
    static ConnessioneSQL c;
    static const bool pronto = [] {
        const QString file = Cartella().filePath(QStringLiteral("archivio.db"));
        if (!CreaArchivioVuoto(file) || !c.ApriSQLite(file))
            return false;
        c.ImpostaSchemaScrittura(SchemaScritturaArchivio({}));
        CaricaTabellaPressioneSaturazione();
        Impostazioni.ti = 20;
        Impostazioni.te = -5;
        Impostazioni.um_int = 50;
        Impostazioni.um_est = 90;
        const char *const tipi[] = {"Pareti", "Solai", "Coperture", "Pavimenti", "Serramenti"};
        const char *const materiali[] = {"Intonaco", "Laterizio", "Polistirene", "Calcestruzzo", "Lana minerale",
                                         "Intonaco esterno"};
        const double lambda[] = {0.7, 0.5, 0.04, 1.9, 0.035, 0.9};
        TransazioneSQL t(c);
        for (int i = 0; i < Strutture; ++i) {
            const auto id = c.Inserisci(
                QStringLiteral("StruttureEdilizie"),
                {"tipologia", "Descrizione", "tipos", "trasmittanza", "resistenza_termica", "spessore_totale",
                 "resistenza_termica_sup_interna", "resistenza_termica_sup_esterna", "nascondi"},
                {QString::fromLatin1(tipi[i % 5]), QStringLiteral("Struttura %1 di prova").arg((i * 7919) % Strutture),
                 "O", 0.2 + (i % 300) / 100.0, 1.0, 0.4, 0.13, 0.04, 0},
                QStringLiteral("ID_struttura_edilizia"));
            if (!id)
                return false;
            for (int p = 1; p <= StratiPerStruttura; ++p)
                c.Inserisci(QStringLiteral("Strati"),
                            {"ID_struttura_edilizia", "Posizione", "Spessore", "conducibilità", "densità",
                             "Descrizione", "tipologia", "capacità_termica", "permeabilità1", "resistenza_vapore",
                             "pattern"},
                            {*id, p, 0.02 + 0.05 * (p % 3), lambda[p - 1], 1800.0, QString::fromLatin1(materiali[p - 1]),
                             "Murature", 1.0, 20.0, 10.0, p + 1},
                            QStringLiteral("ID_strato"));
        }
        return t.Conferma();
    }();
    if (!pronto)
        std::abort();
    return c;
}

void StrutturePrimaPittura(benchmark::State &stato)
{
    ConnessioneSQL &c = Archivio();
    for (auto _ : stato) {
        auto f = std::make_unique<FinestraStrutture>();
        f->ApriStrutture(c);
        f->show();
        f->VSFlexGrid1->repaint();
        stato.PauseTiming();
        const bool intera = f->VSFlexGrid1->Rows() >= Strutture + 1;
        f.reset();
        stato.ResumeTiming();
        if (!intera) {
            stato.SkipWithError("the list is not whole");
            break;
        }
    }
}
BENCHMARK(StrutturePrimaPittura)->Unit(benchmark::kMillisecond);

void StruttureOrdinaPerTrasmittanza(benchmark::State &stato)
{
    FinestraStrutture f;
    f.ApriStrutture(Archivio());
    f.show();
    const int colonna = f.VSFlexGrid1->ColIndex(QStringLiteral("trasmittanza"));
    int ordine = 1;
    for (auto _ : stato) {
        f.OrdinaColonna(colonna, ordine);
        f.VSFlexGrid1->repaint();
        ordine = 3 - ordine;
    }
}
BENCHMARK(StruttureOrdinaPerTrasmittanza)->Unit(benchmark::kMillisecond);

void StruttureSuccessivaConScheda(benchmark::State &stato)
{
    FinestraStrutture f;
    f.resize(1000, 900);
    f.ApriStrutture(Archivio());
    f.C1Tab1->SetCurrTab(1);
    f.show();
    for (auto _ : stato) {
        f.Funzioni(QStringLiteral("next"));
        f.repaint();
        if (f.Strati().NumeroStrati() != StratiPerStruttura || f.DiagrammaGlaser().isEmpty()) {
            stato.SkipWithError("the card is not whole");
            break;
        }
        if (f.Controllore().Posizione() == f.Controllore().NumeroRecord())
            f.Funzioni(QStringLiteral("first"));
    }
}
BENCHMARK(StruttureSuccessivaConScheda)->Unit(benchmark::kMillisecond);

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
