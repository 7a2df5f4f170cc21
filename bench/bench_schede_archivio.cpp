// The archive documents over the real archive windows, offscreen: "Elenco dati climatici" of the
// municipalities of one region of a copy of the stock archive (the climate window filtered by region),
// and the structure batch of 200 structures of six layers (each shown in the structure window with its
// diagrams, 30 sheets a file, seven files saved in a temporary folder), and the window's share of it.
#include "archive_db/base_dati.h"
#include "archive_db/schema_archivio.h"
#include "archives/ui/finestra_dati_climatici.h"
#include "archives/ui/finestra_strutture.h"
#include "dialogs/fornitore_dialoghi.h"
#include "documents/documento.h"
#include "documents/schede/elenchi_archivio.h"
#include "documents/schede/schede_lotto.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/calcoli.h"
#include "platform/connessione_sql.h"
#include "platform/controllo_testo.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class FiltroRegione final : public FornitoreDialoghi {
public:
    RispostaDialogo Mostra(const QString &, const QVariantMap &) override
    {
        return {true, {{"colonna", "regione"}, {"confronto", 1}, {"valore", "Lombardia"}}};
    }
};

void ElencoDatiClimaticiRegione(benchmark::State &stato)
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("archivio.db"));
    ConnessioneSQL c;
    if (!QFile::copy(QStringLiteral(DERUVOD_STOCK_FILE), file) ||
        !QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !c.ApriSQLite(file)) {
        stato.SkipWithError("no copy of the stock archive");
        return;
    }
    c.ImpostaSchemaScrittura(SchemaScritturaArchivio({"DatiClimatici.Comune_ricerca"}));
    FiltroRegione filtro;
    InstallaFornitoreDialoghi(&filtro);
    FinestraDatiClimatici f;
    f.Apri(c);
    f.Funzioni(QStringLiteral("filter"));
    const std::size_t righe = f.ChiaviElenco().size();
    ControlloTesto ctl;
    for (auto _ : stato) {
        IniziaDocumento(ctl);
        ScriviElencoDatiClimatici(ctl, f);
        ConcludiDocumento(ctl);
    }
    InstallaFornitoreDialoghi(nullptr);
    stato.counters["righe"] = double(righe);
    if (righe < 1000 || ctl.NumeroRigheTabella(11) != int(righe) + 1)
        stato.SkipWithError("the list does not hold the region's rows");
}
BENCHMARK(ElencoDatiClimaticiRegione)->Unit(benchmark::kMillisecond)->Iterations(3);

// An archive of 200 structures of six layers in a private folder, its structure window open on it.
struct ArchivioStrutture {
    QTemporaryDir cartella;
    ConnessioneSQL c;
    std::unique_ptr<FinestraStrutture> f;

    bool Apri()
    {
        const QString file = cartella.filePath(QStringLiteral("archivio.db"));
        if (!CreaArchivioVuoto(file) || !c.ApriSQLite(file))
            return false;
        c.ImpostaSchemaScrittura(SchemaScritturaArchivio({}));
        CaricaTabellaPressioneSaturazione();
        const double lambda[] = {0.7, 0.5, 0.04, 1.9, 0.035, 0.9};
        {
            TransazioneSQL t(c);
            for (int i = 0; i < 200; ++i) {
                const auto id = c.Inserisci(QStringLiteral("StruttureEdilizie"),
                                            {"tipologia", "Descrizione", "tipos", "trasmittanza", "resistenza_termica", "spessore_totale",
                                             "resistenza_termica_sup_interna", "resistenza_termica_sup_esterna", "nascondi"},
                                            {"Pareti", QStringLiteral("Parete %1").arg(i), "O", 0.3, 3.3, 0.4, 0.13, 0.04, 0},
                                            QStringLiteral("ID_struttura_edilizia"));
                for (int p = 1; id && p <= 6; ++p)
                    c.Inserisci(QStringLiteral("Strati"),
                                {"ID_struttura_edilizia", "Posizione", "Spessore", "conducibilità", "densità", "Descrizione",
                                 "tipologia", "permeabilità1", "pattern"},
                                {*id, p, 0.02 + 0.05 * (p % 3), lambda[p - 1], 1800.0, QStringLiteral("Strato %1").arg(p),
                                 "Murature", 20.0, 0},
                                QStringLiteral("ID_strato"));
            }
            if (!t.Conferma())
                return false;
        }
        f = std::make_unique<FinestraStrutture>();
        f->ApriStrutture(c);
        f->show();
        return f->ChiaviElenco().size() == 200;
    }
};

void LottoStrutture(benchmark::State &stato)
{
    ArchivioStrutture a;
    if (!a.Apri()) {
        stato.SkipWithError("no archive");
        return;
    }
    ControlloTesto ctl;
    QStringList salvati;
    for (auto _ : stato)
        salvati = GeneraSchedeStrutture(ctl, *a.f, a.cartella.filePath(QStringLiteral("schede")));
    if (salvati.size() != 7)
        stato.SkipWithError("the batch did not write its seven files");
}
BENCHMARK(LottoStrutture)->Unit(benchmark::kMillisecond)->Iterations(3);

// The window's share of the batch: each of the 200 rows shown, its record and diagrams made.
void MostraStrutture(benchmark::State &stato)
{
    ArchivioStrutture a;
    if (!a.Apri()) {
        stato.SkipWithError("no archive");
        return;
    }
    const std::vector<QVariant> chiavi = a.f->ChiaviElenco();
    for (auto _ : stato)
        for (const QVariant &k : chiavi)
            a.f->MostraChiave(k);
}
BENCHMARK(MostraStrutture)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same moves in the window's batch mode, as the batch makes them: each record read with its layers
// and both diagrams painted, the window's own display left until the end shows the first row in full.
void MostraStruttureLotto(benchmark::State &stato)
{
    ArchivioStrutture a;
    if (!a.Apri()) {
        stato.SkipWithError("no archive");
        return;
    }
    const std::vector<QVariant> chiavi = a.f->ChiaviElenco();
    for (auto _ : stato) {
        a.f->LottoInCorso(true);
        for (const QVariant &k : chiavi)
            a.f->MostraChiave(k);
        a.f->MostraChiave(chiavi.front());
        a.f->LottoInCorso(false);
    }
}
BENCHMARK(MostraStruttureLotto)->Unit(benchmark::kMillisecond)->Iterations(3);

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
