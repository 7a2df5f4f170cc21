// The climate archive window on a copy of the stock archive (7,904 municipalities): opened to the first
// paint of its list, a heading sort by "GG", a filter by region and the find "forli". Offscreen.
#include "archive_db/schema_archivio.h"
#include "archives/ui/finestra_dati_climatici.h"
#include "dialogs/fornitore_dialoghi.h"
#include "platform/connessione_sql.h"
#include "platform/ui/flex_grid.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

ConnessioneSQL &Archivio()
{
    static QTemporaryDir cartella;
    static ConnessioneSQL c;
    static const bool pronto = [] {
        const QString file = cartella.filePath(QStringLiteral("archivio.db"));
        if (!QFile::copy(QStringLiteral(DERUVOD_STOCK_FILE), file))
            return false;
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (!c.ApriSQLite(file))
            return false;
        c.ImpostaSchemaScrittura(SchemaScritturaArchivio({"DatiClimatici.Comune_ricerca"}));
        return true;
    }();
    if (!pronto)
        std::abort();
    return c;
}

std::unique_ptr<FinestraDatiClimatici> Apri()
{
    auto f = std::make_unique<FinestraDatiClimatici>();
    f->Apri(Archivio());
    f->show();
    f->VSFlexGrid1->repaint();
    return f;
}

class Risposte final : public FornitoreDialoghi {
public:
    RispostaDialogo Mostra(const QString &nome, const QVariantMap &) override
    {
        if (nome == QLatin1String("inboxs"))
            return {true, {{"testo", "forli"}, {"corrispondenzaEsatta", false}}};
        return {true, {{"colonna", "regione"}, {"confronto", 1}, {"valore", "Emilia Romagna"}}};
    }
};

void ClimaPrimaPittura(benchmark::State &stato)
{
    for (auto _ : stato) {
        auto f = Apri();
        stato.PauseTiming();
        const bool intera = f->VSFlexGrid1->Rows() >= 7904 + 1;
        f.reset();
        stato.ResumeTiming();
        if (!intera) {
            stato.SkipWithError("the list is not whole");
            break;
        }
    }
}
BENCHMARK(ClimaPrimaPittura)->Unit(benchmark::kMillisecond);

void ClimaOrdinaPerGradiGiorno(benchmark::State &stato)
{
    auto f = Apri();
    const int colonna = f->VSFlexGrid1->ColIndex(QStringLiteral("GradiGiorno"));
    int ordine = 1;
    for (auto _ : stato) {
        f->OrdinaColonna(colonna, ordine);
        f->VSFlexGrid1->repaint();
        ordine = 3 - ordine;
    }
}
BENCHMARK(ClimaOrdinaPerGradiGiorno)->Unit(benchmark::kMillisecond);

void ClimaFiltroPerRegione(benchmark::State &stato)
{
    Risposte risposte;
    InstallaFornitoreDialoghi(&risposte);
    auto f = Apri();
    for (auto _ : stato) {
        f->Funzioni(QStringLiteral("filter"));
        f->VSFlexGrid1->repaint();
        if (!f->Controllore().FiltroAttivo())
            stato.SkipWithError("the filter found nothing");
        f->Funzioni(QStringLiteral("filter"));
    }
    InstallaFornitoreDialoghi(nullptr);
}
BENCHMARK(ClimaFiltroPerRegione)->Unit(benchmark::kMillisecond);

void ClimaTrovaForli(benchmark::State &stato)
{
    Risposte risposte;
    InstallaFornitoreDialoghi(&risposte);
    auto f = Apri();
    for (auto _ : stato) {
        f->Funzioni(QStringLiteral("find"));
        f->VSFlexGrid1->repaint();
    }
    InstallaFornitoreDialoghi(nullptr);
}
BENCHMARK(ClimaTrovaForli)->Unit(benchmark::kMillisecond);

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
