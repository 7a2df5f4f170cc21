// The grid control on its two heaviest jobs: the project window's sheet of 2,001 columns (one per
// placed structure) and the climate archive's list of 8,000 municipalities bound to its record set,
// each filled, shown, and scrolled to its end. Offscreen, with the archive in a private temporary
// folder.
#include "archive_db/base_dati.h"
#include "archive_db/origine_dati.h"
#include "archive_db/schema_archivio.h"
#include "platform/percorsi.h"
#include "platform/recordset.h"
#include "platform/ui/flex_grid.h"

#include "comuni_prova.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int ComuniDiProva = 8000;
const QString SqlElenco = QStringLiteral("SELECT * FROM \"DatiClimatici\" WHERE \"nascondi\" = 0 ORDER BY \"Comune\", \"ID\"");

QTemporaryDir &Cartella()
{
    static QTemporaryDir cartella;
    return cartella;
}

// An archive of 8,000 municipalities with every climate column filled, opened once.
void ApriArchivioComuni()
{
    static const bool aperto = [] {
        OrigineDati = ImpostazioniOrigineDatiPredefinite();
        OrigineDati.DatabaseName = Cartella().filePath(QStringLiteral("comuni.db"));
        if (!ApriBaseDati())
            return false;
        return RiempiComuniDiProva(ComuniDiProva, 0);
    }();
    if (!aperto)
        std::abort();
}

// The list layout of the climate archive window: every field a hidden column of 700 twips keyed by
// its name, then the six columns shown.
void FormattaElenco(FlexGrid &g)
{
    for (int c = 0; c < g.Cols(); ++c) {
        g.SetColKey(c, g.TextMatrix(0, c));
        g.SetFixedAlignment(c, FlexGrid::flexAlignCenterCenter);
        g.SetColWidth(c, 700);
        g.SetColHidden(c, true);
    }
    const std::vector<std::pair<const char *, const char *>> mostrate = {
        {"Comune", "Comune"}, {"Provincia", "Prov."}, {"Regione", "Regione"},
        {"Altitudine", "Alt. [m]"}, {"ZonaClimatica", "Zona"}, {"GradiGiorno", "GG"}};
    for (const auto &[chiave, intestazione] : mostrate) {
        const int c = g.ColIndex(QString::fromLatin1(chiave));
        g.SetColHidden(c, false);
        g.SetTextMatrix(0, c, QString::fromLatin1(intestazione));
    }
    g.SetColWidth(g.ColIndex(QStringLiteral("Comune")), 3000);
}

void ApriElenco(benchmark::State &stato)
{
    ApriArchivioComuni();
    for (auto _ : stato) {
        RecordSet rs;
        if (!rs.Open(ConnessioneArchivio(), SqlElenco, {}, QStringLiteral("DatiClimatici"), QStringLiteral("ID")))
            stato.SkipWithError("query failed");
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}
BENCHMARK(ApriElenco)->Unit(benchmark::kMillisecond);

void ElencoLegato(benchmark::State &stato)
{
    ApriArchivioComuni();
    RecordSet rs;
    if (!rs.Open(ConnessioneArchivio(), SqlElenco, {}, QStringLiteral("DatiClimatici"), QStringLiteral("ID")))
        stato.SkipWithError("query failed");
    for (auto _ : stato) {
        FlexGrid g;
        g.resize(900, 600);
        g.show();
        rs.MoveFirst();
        g.SetDataSource(&rs);
        FormattaElenco(g);
        QApplication::processEvents();
        // To the end, as "last" does: the record set moves and the list follows.
        rs.MoveLast();
        g.AllineaAlDataSource();
        g.repaint();
        if (g.Rows() != ComuniDiProva + 1 || g.Row() != ComuniDiProva || g.TopRow() < ComuniDiProva - 40)
            stato.SkipWithError("the list did not reach its end");
    }
    stato.SetItemsProcessed(int64_t(stato.iterations()) * ComuniDiProva);
}
BENCHMARK(ElencoLegato)->Unit(benchmark::kMillisecond);

void FoglioDuemilaColonne(benchmark::State &stato)
{
    for (auto _ : stato) {
        FlexGrid g;
        g.resize(900, 300);
        g.show();
        g.SetCols(2001);
        g.SetRows(9);
        for (int c = 1; c <= 2000; ++c) {
            g.SetFixedAlignment(c, FlexGrid::flexAlignCenterCenter);
            g.SetColAlignment(c, FlexGrid::flexAlignRightCenter);
            g.SetTextMatrix(0, c, QString::number(c));
            g.SetColWidth(c, 1000);
            for (int r = 1; r <= 8; ++r)
                g.SetTextMatrix(r, c, QString::number(c * 0.37 + r, 'f', 2));
        }
        g.SetColWidth(0, 2000);
        QApplication::processEvents();
        g.ShowCell(8, 2000);
        g.repaint();
        if (g.LeftCol() < 1980)
            stato.SkipWithError("the sheet did not reach its end");
    }
}
BENCHMARK(FoglioDuemilaColonne)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ImpostaCartellaAccantoProgramma(Cartella().path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ChiudiBaseDati();
    return 0;
}
