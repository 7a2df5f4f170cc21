// The heat-pump bin grids over a store given its own values: captions, bin labels, blanks and dashes
// for zero, the total rows of the need, satisfied-need and input tables, and the mean COP.
#include "common/locale_prova.h"

#include "engine/nomi_risultati.h"
#include "engine/stato_calcolo.h"
#include "results/griglie_pdc.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test starts from a blank store and sets only the values it needs. The pages hold what the
// store had when they were built, so a test must fill the store first and build a new page after
// changing it.
class GrigliePDC : public testing::Test {
protected:
    void SetUp() override
    {
        auto vuoto = std::make_unique<StatoCalcolo>();
        Stato() = *vuoto;
    }
    // Finds a table by its identifier, since its position differs between heating and hot water.
    // The result refers into the page: when the page is a temporary, the caller must copy the grid
    // within the same statement.
    static const ContenutoGriglia &Tabella(const PaginaBinPDC &p, int t)
    {
        for (std::size_t i = 0; i < p.tabelle.size(); ++i)
            if (p.tabelle[i] == t)
                return p.griglie[i];
        // An absent table ends the test with an exception, so no wrong grid can be compared by
        // mistake.
        throw std::out_of_range("tabella");
    }
    LocaleProva locale{"C"};
};

TEST_F(GrigliePDC, CaptionsAndTablesShown)
{
    const PaginaBinPDC h = GriglieBinPDC(QStringLiteral("kWh"));
    EXPECT_EQ(h.didascalie.split(QLatin1Char('|')).size(), 11);
    EXPECT_TRUE(h.didascalie.endsWith(QStringLiteral("|Fabb. di energia in ingresso [kWh]")));
    // Entry i names the table held in griglie[i]. The eleven entries match the eleven captions
    // counted above; hot water has eight of each.
    EXPECT_EQ(h.tabelle, (std::vector<int>{-1, 0, 1, 2, 3, 4, 5, 6, 9, 10, 11}));
    const PaginaBinPDC w = GriglieBinPDCACS(QStringLiteral("kWh"));
    EXPECT_EQ(w.didascalie,
              QStringLiteral("Kbin,mese|Calcolo dei BIN mensili|Distr. del fabb. applicato sui BIN [kWh]|Controllo TOL e T "
                             "cut off|Potenza [kW]|Fabb. sodd. in base alla potenza [kWh]|Calcolo del COP "
                             "effettivo|Fabb. di energia in ingresso[kWh]"));
    EXPECT_EQ(w.tabelle, (std::vector<int>{-1, 0, 2, 3, 4, 5, 9, 11}));
}

TEST_F(GrigliePDC, BinLabelsRowCountsAndZeros)
{
    const PaginaBinPDC h = GriglieBinPDC(QStringLiteral("kWh"));
    const ContenutoGriglia &k = Tabella(h, -1);
    // A header and 30 bins of one degree, so row r stands for r - 6 degrees: row 1 is -5, row 6 is
    // 0 and row 30 is 24.
    EXPECT_EQ(k.Righe(), 31);
    EXPECT_EQ(k.Colonne(), 13);
    EXPECT_EQ(k.Larghezza(0), 1200);
    EXPECT_EQ(k.Testo(0, 1), QStringLiteral("Gennaio"));
    EXPECT_EQ(k.Testo(1, 0), QStringLiteral("-5 [°C]"));
    // Labels from 0 up begin with a blank where the negative ones have their sign.
    EXPECT_EQ(k.Testo(6, 0), QStringLiteral(" 0 [°C]"));
    EXPECT_EQ(k.Testo(30, 0), QStringLiteral(" 24 [°C]"));
    EXPECT_EQ(k.Testo(3, 4), QStringLiteral(" "));
    // Tables with totals gain a row at 31 and a yearly column at 13. A zero total is a dash, while
    // a zero in the body is a blank.
    EXPECT_EQ(Tabella(h, 2).Righe(), 32);
    EXPECT_EQ(Tabella(h, 2).Colonne(), 14);
    EXPECT_EQ(Tabella(h, 2).Testo(31, 13), QStringLiteral("-"));
    EXPECT_EQ(Tabella(h, 2).Testo(31, 0), QStringLiteral("Totali [kWh]"));
    // The satisfied need carries its rate and the integration: three rows more.
    EXPECT_EQ(Tabella(h, 5).Righe(), 34);
    EXPECT_EQ(Tabella(h, 11).Righe(), 34);
    const PaginaBinPDC w = GriglieBinPDCACS(QStringLiteral("kWh"));
    // Hot water has 41 bins, up to 35 degrees in row 41, so its extra rows start at 42.
    EXPECT_EQ(Tabella(w, 0).Righe(), 42);
    EXPECT_EQ(Tabella(w, 0).Testo(41, 0), QStringLiteral(" 35 [°C]"));
    EXPECT_EQ(Tabella(w, 5).Righe(), 45);
}

TEST_F(GrigliePDC, TotalsRatesAndIntegration)
{
    auto &p = Stato().freddo_pdc.pdc;
    // The first index is the bin, the second the month. January needs 10 + 30 = 40 and February 5,
    // which makes 45 for the year.
    p.fabbisogno_bin[0][1] = 10;
    p.fabbisogno_bin[1][1] = 30;
    p.fabbisogno_bin[1][2] = 5;
    // January satisfies 30 of its 40, or 75%, and the year 30 of 45, or 66.7%. February has a need
    // but nothing satisfied.
    p.fabbisogno_soddisfacibile_bin[0][1] = 10;
    p.fabbisogno_soddisfacibile_bin[1][1] = 20;
    const PaginaBinPDC h = GriglieBinPDC(QStringLiteral("kWh"));
    const ContenutoGriglia &f = Tabella(h, 2);
    EXPECT_EQ(f.Testo(31, 1), QStringLiteral("40.0"));
    EXPECT_EQ(f.Testo(31, 13), QStringLiteral("45.0"));
    const ContenutoGriglia &s = Tabella(h, 5);
    EXPECT_EQ(s.Testo(31, 1), QStringLiteral("30.0"));
    EXPECT_EQ(s.Testo(32, 0), QStringLiteral("% ener. necess."));
    EXPECT_EQ(s.Testo(32, 1), QStringLiteral("75.0%"));
    // Two different blanks: February's rate exists and is 0, while March has no need to divide by,
    // so its cell is an empty string.
    EXPECT_EQ(s.Testo(32, 2), QStringLiteral(" "));    // a rate of 0
    EXPECT_EQ(s.Testo(32, 3), QString());             // no need that month
    EXPECT_EQ(s.Testo(32, 13), QStringLiteral("66.7%"));
    EXPECT_EQ(s.Testo(33, 0), QStringLiteral("Integr. [kWh]"));
    EXPECT_EQ(s.Testo(33, 1), QStringLiteral("10.0"));   // 30 - 40 without its sign
    EXPECT_EQ(s.Testo(33, 13), QStringLiteral("15.0"));

    // Hot water: the back-up energy of the store, in MJ, always divided by 3.6.
    IntegrazioneMeseACS[3] = 36;
    // Asking for MJ makes no difference here: 36 / 3.6 = 10.0. Row 44 is the last of the three
    // extra rows.
    const ContenutoGriglia sw = Tabella(GriglieBinPDCACS(QStringLiteral("MJ")), 5);
    EXPECT_EQ(sw.Testo(44, 3), QStringLiteral("10.0"));
    EXPECT_EQ(sw.Testo(44, 13), QStringLiteral("10.0"));
}

TEST_F(GrigliePDC, MeanCopAndPrimaryEnergy)
{
    for (const char *nome : {"C", "it_IT.UTF-8"}) {
        LocaleProva l{nome};
        const bool c = std::string(nome) == "C";
        // Only five months have a COP, which tells the two yearly means apart. Heating divides by
        // the months that have one, 15 / 5 = 3.00; hot water divides by twelve, 15 / 12 = 1.25.
        for (int m = 1; m <= 5; ++m) {
            Stato().freddo_pdc.pdc.COP_medio_mensile[std::size_t(m)] = 3;
            Stato().freddo_pdc.pdc_acs.COP_medio_mensile[std::size_t(m)] = 3;
        }
        // Stored in MJ: 360 / 3.6 = 100.0 in kWh, while in MJ it is shown as 360 with no decimals.
        Stato().freddo_pdc.pdc.E_primaria[1] = 360;
        const ContenutoGriglia h = Tabella(GriglieBinPDC(QStringLiteral("kWh")), 11);
        EXPECT_EQ(h.Testo(32, 0), QStringLiteral("Cop medio"));
        EXPECT_EQ(h.Testo(32, 13), c ? QStringLiteral("3.00") : QStringLiteral("3,00"));
        EXPECT_EQ(h.Testo(32, 6), QStringLiteral(" "));
        EXPECT_EQ(h.Testo(33, 0), QStringLiteral("En. prim. [kWh]"));
        EXPECT_EQ(h.Testo(33, 1), c ? QStringLiteral("100.0") : QStringLiteral("100,0"));
        EXPECT_EQ(h.Testo(33, 2), QStringLiteral("-"));
        const ContenutoGriglia mj = Tabella(GriglieBinPDC(QStringLiteral("MJ")), 11);
        EXPECT_EQ(mj.Testo(33, 0), QStringLiteral("En. prim. [MJ]"));
        EXPECT_EQ(mj.Testo(33, 1), QStringLiteral("360"));
        const ContenutoGriglia w = Tabella(GriglieBinPDCACS(QStringLiteral("kWh")), 11);
        EXPECT_EQ(w.Testo(43, 13), c ? QStringLiteral("1.25") : QStringLiteral("1,25"));
    }
    // No month with a COP: the space heating's yearly mean stays empty.
    Stato().freddo_pdc.pdc.COP_medio_mensile = {};
    // With no month to count, the mean would divide by zero, so the cell must be an empty string.
    EXPECT_EQ(Tabella(GriglieBinPDC(QStringLiteral("kWh")), 11).Testo(32, 13), QString());
}

} // namespace
