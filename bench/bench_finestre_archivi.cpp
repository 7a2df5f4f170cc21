// The archive windows on archives of 10,000 rows: the materials window (one material in ten with a
// 30 KB picture) opened to the first paint of its list, a heading sort by description, a filter and a
// find; the generator and bridge windows opened likewise. Offscreen, in a private temporary folder.
#include "archive_db/base_dati.h"
#include "archive_db/schema_archivio.h"
#include "archives/ui/finestra_archivio.h"
#include "dialogs/fornitore_dialoghi.h"
#include "model/messaggi.h"
#include "platform/connessione_sql.h"
#include "platform/ui/flex_grid.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int Righe = 10000;

QTemporaryDir &Cartella()
{
    static QTemporaryDir cartella;
    return cartella;
}

// A noisy picture, so that it stays near 30 KB once encoded.
QByteArray Immagine30KB()
{
    QImage i(100, 100, QImage::Format_RGB888);
    std::mt19937 g(7);
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            i.setPixel(x, y, qRgb(int(g() % 256), int(g() % 256), int(g() % 256)));
    QByteArray b;
    QBuffer f(&b);
    f.open(QIODevice::WriteOnly);
    i.save(&f, "BMP");
    return b;
}

ConnessioneSQL &Archivio()
{
    static ConnessioneSQL c;
    static const bool pronto = [] {
        const QString file = Cartella().filePath(QStringLiteral("archivio.db"));
        if (!CreaArchivioVuoto(file) || !c.ApriSQLite(file))
            return false;
        c.ImpostaSchemaScrittura(SchemaScritturaArchivio({"Materiali.Descrizione_ricerca"}));
        const QByteArray immagine = Immagine30KB();
        TransazioneSQL t(c);
        const char *const tipi[] = {"Isolanti", "Laterizi", "Intonaci", "Calcestruzzi", "Legni"};
        for (int i = 0; i < Righe; ++i) {
            const QString d = QStringLiteral("Materiale %1 di prova con descrizione lunga").arg((i * 7919) % Righe);
            c.Inserisci(QStringLiteral("Materiali"),
                        {"tipologia", "Descrizione", "densità", "conducibilità", "capacità_termica", "nascondi",
                         "immagine"},
                        {QString::fromLatin1(tipi[i % 5]), d, 100.0 + i % 900, 0.03 + (i % 100) / 100.0, 1.0, 0,
                         i % 10 == 0 ? QVariant(immagine) : QVariant(QMetaType(QMetaType::QByteArray))},
                        QStringLiteral("ID_materiale"));
            c.Inserisci(QStringLiteral("Generatori"), {"Marca", "Modello", "Tipo", "PotenzaNom", "Rend100", "nascondi"},
                        {QStringLiteral("Marca %1").arg(i % 50), d, i % 2, 10.0 + i % 90, 0.9, 0},
                        QStringLiteral("ID_generatore"));
            c.Inserisci(QStringLiteral("PontiTermici"), {"tipologia", "Descrizione", "trasm_lin", "nascondi"},
                        {QString::fromLatin1(tipi[i % 5]), d, -0.5 + (i % 100) / 100.0, 0},
                        QStringLiteral("ID_ponte_termico"));
        }
        return t.Conferma();
    }();
    if (!pronto)
        std::abort();
    return c;
}

// The provider answering the filter dialog and the search box as a user would.
class Risposte final : public FornitoreDialoghi {
public:
    RispostaDialogo Mostra(const QString &nome, const QVariantMap &) override
    {
        if (nome == QLatin1String("inboxs"))
            return {true, {{"testo", "di prova"}, {"corrispondenzaEsatta", false}}};
        return {true, {{"colonna", "Descrizione"}, {"confronto", 0}, {"valore", "materiale 99"}}};
    }
};

void PrimaPittura(benchmark::State &stato, const char *tag)
{
    ConnessioneSQL &c = Archivio();
    for (auto _ : stato) {
        std::unique_ptr<FinestraArchivio> f(CreaFinestraArchivio(QString::fromLatin1(tag), c));
        f->show();
        f->VSFlexGrid1->repaint();
        stato.PauseTiming();
        // The new archive's own rows (the air gaps of the materials) come on top of the test rows.
        const bool intera = f->VSFlexGrid1->Rows() >= Righe + 1;
        f.reset();
        stato.ResumeTiming();
        if (!intera) {
            stato.SkipWithError("the list is not whole");
            break;
        }
    }
}
void MaterialiPrimaPittura(benchmark::State &s) { PrimaPittura(s, "Materiali"); }
void GeneratoriPrimaPittura(benchmark::State &s) { PrimaPittura(s, "Generatori"); }
void PontiTermiciPrimaPittura(benchmark::State &s) { PrimaPittura(s, "PontiTermici"); }
BENCHMARK(MaterialiPrimaPittura)->Unit(benchmark::kMillisecond);
BENCHMARK(GeneratoriPrimaPittura)->Unit(benchmark::kMillisecond);
BENCHMARK(PontiTermiciPrimaPittura)->Unit(benchmark::kMillisecond);

void MaterialiOrdinaPerDescrizione(benchmark::State &stato)
{
    std::unique_ptr<FinestraArchivio> f(CreaFinestraArchivio(QStringLiteral("Materiali"), Archivio()));
    f->show();
    const int colonna = f->VSFlexGrid1->ColIndex(QStringLiteral("Descrizione"));
    int ordine = 1;
    for (auto _ : stato) {
        f->OrdinaColonna(colonna, ordine);
        f->VSFlexGrid1->repaint();
        ordine = 3 - ordine;
    }
}
BENCHMARK(MaterialiOrdinaPerDescrizione)->Unit(benchmark::kMillisecond);

void MaterialiFiltroETrova(benchmark::State &stato)
{
    Risposte risposte;
    InstallaFornitoreDialoghi(&risposte);
    std::unique_ptr<FinestraArchivio> f(CreaFinestraArchivio(QStringLiteral("Materiali"), Archivio()));
    f->show();
    for (auto _ : stato) {
        f->Funzioni(QStringLiteral("filter"));
        if (!f->Controllore().FiltroAttivo())
            stato.SkipWithError("the filter found nothing");
        f->Funzioni(QStringLiteral("filter"));
        f->Funzioni(QStringLiteral("find"));
        f->VSFlexGrid1->repaint();
    }
    InstallaFornitoreDialoghi(nullptr);
}
BENCHMARK(MaterialiFiltroETrova)->Unit(benchmark::kMillisecond);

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
