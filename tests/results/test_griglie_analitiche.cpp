// The analytic detail of a zone built without a window over placed structures and bridges made for the
// cases: which elements each grid lists, U with the shutter, the ground's own U, the correction factor
// by adjacency, bridges taking the factor of their structure, the monthly tables and the widths.
#include "common/locale_prova.h"

#include "engine/nomi_risultati.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_fabbisogno.h"
#include "model/progetto.h"
#include "results/griglie_analitiche.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fills zone 1 with structures of four types, chosen so that each adjacency code and each shutter
// case turns up, plus three bridges. Zone 2 gets nothing and serves the empty case. The store and
// the project are shared by all tests, so both are reset before being filled.
class DettaglioAnaliticoZona : public testing::Test {
protected:
    void SetUp() override
    {
        // A fresh state is assigned over the shared one. This must come first: assigning it after
        // the helpers below had run would wipe what they wrote.
        auto vuoto = std::make_unique<StatoCalcolo>();
        Stato() = *vuoto;
        auto p = std::make_unique<Progetto>();
        ProgettoAperto() = *p;
        Tipo(1, "V", 2.0f, 0.25f);
        Tipo(2, "V", 2.0f, 0);
        // A type with U 0 but a shutter: combining the two resistances would need 1 / U, which has
        // no finite value.
        Tipo(3, "V", 0, 0.25f);
        Tipo(4, "O", 0.3f, 0);
        Struttura(1, 1, 1);
        Struttura(2, 2, 1);
        Struttura(3, 3, 1);
        Struttura(4, 1, 3000);                        // glazed towards the ground: not transparent here
        // The slab's own U of 0.4 must win over the 0.3 of type 4. The row then reads 2.00 x 0.400
        // x 1.000 = 0.80.
        Struttura(5, 4, 3000).trasm_pavi = 0.4f;
        Struttura(6, 4, 4000);                        // internal: not listed
        // Codes from 2001 carry the number of an unheated zone: 2003 shows as ZNR03 and takes its
        // factor from Btrx_ZNR[3]. In the same way 1012 shows as ZTC12, with factor 1.
        Struttura(7, 4, 2003);
        Struttura(8, 4, 1012);
        Struttura(9, 4, 1, 2001);                     // owned by an unheated zone
        Btrx_ZNR[3] = 0.5f;
        Ponte(1, 7, 10);
        Ponte(2, 5, 10);                              // on the ground: listed with b 1
        Ponte(3, 1, 4);
        PontiTermiciTipo[1].trasm_lin = 0.1f;
        // Months run from 1 to 12. Only structure 1 gets equivalent areas, so structure 2 shows
        // how a zero is written.
        for (int m = 1; m <= 12; ++m) {
            Q_sol_struttura[1][std::size_t(m)] = 10;
            Q_sol_struttura[2][std::size_t(m)] = 5;
            StruttureEdilizie[1].aree_equivalenti_Mese[std::size_t(m)] = 0.25f;
        }
        Phi_sol_u[1][1] = 12.5f;
        H_tr_adj_tot[1] = 123.45f;
        H_ve_adj[1] = 20;
    }
    static void Tipo(int slot, const char *tipos, float U, float R)
    {
        StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(slot)];
        t.usato = QStringLiteral("S");
        t.tipos = QString::fromLatin1(tipos);
        t.trasmittanza = U;
        t.resistenza_tapparella = R;
    }
    // Returns the slot itself, so a caller can change one field after the defaults are set, as
    // structure 5 does with trasm_pavi.
    static StrutturaEdilizia &Struttura(int slot, int tipo, int adiacenza, int zona = 1)
    {
        StrutturaEdilizia &s = StruttureEdilizie[std::size_t(slot)];
        s.usato = QStringLiteral("S");
        s.zona_termica = zona;
        s.struttura_tipo = tipo;
        s.superficie = 2;
        s.esposizione = QStringLiteral("S ");
        s.adiacenza = adiacenza;
        // The blanks around the note are deliberate input: the grids are expected to show "parete
        // 1" without them, while the exposure "S " keeps its own.
        s.Note = QStringLiteral("  parete %1 ").arg(slot);
        return s;
    }
    static void Ponte(int slot, int struttura, float lunghezza)
    {
        PonteTermico &p = PontiTermici[std::size_t(slot)];
        p.usato = QStringLiteral("S");
        p.struttura_edilizia = struttura;
        // All bridges share type 1, so the single trasm_lin of 0.1 set in SetUp applies to each.
        p.ponte_tipo = 1;
        p.lunghezza = lunghezza;
    }
    LocaleProva locale{"C"};
};

TEST_F(DettaglioAnaliticoZona, TransparentComponentsWithShutters)
{
    // Five rows are the header, structures 1 to 3 and the total.
    const ContenutoGriglia g = GrigliaAnaliticaTrasparenti(1, 17200);
    ASSERT_EQ(g.Righe(), 5);
    ASSERT_EQ(g.Colonne(), 9);
    // With the shutter, U falls from 2.000 to 1.600, and 2.00 x 1.600 x 1.000 gives 3.20. The
    // total below is 3.20 + 4.00 + 0.00 = 7.20.
    EXPECT_EQ(g.TestiRiga(1), (std::vector<QString>{"1", "S1", "parete 1", "2.00", "1.600", "1.000", "S ", "esterno", "3.20"}));
    EXPECT_EQ(g.Testo(2, 4), QStringLiteral("2.000"));   // no shutter: the type's own U
    EXPECT_EQ(g.Testo(3, 4), QStringLiteral("0.000"));
    EXPECT_EQ(g.Testo(3, 8), QStringLiteral("0.00"));
    EXPECT_EQ(g.Testo(4, 0), QStringLiteral("Totale"));
    EXPECT_EQ(g.Testo(4, 8), QStringLiteral("7.20"));
    EXPECT_TRUE(g.Cella(4, 8).grassetto);
    // The description column takes what the fixed columns leave: 6500 here. With 5000 available
    // the remainder would be negative, so the minimum width applies.
    EXPECT_EQ(g.Larghezza(2), 17200 - 800 - 300 - 9600);
    EXPECT_EQ(GrigliaAnaliticaTrasparenti(1, 5000).Larghezza(2), LarghezzaMinimaDescrizione);
}

TEST_F(DettaglioAnaliticoZona, OpaqueComponentsByAdjacency)
{
    const ContenutoGriglia g = GrigliaAnaliticaOpachi(1, 17200);
    ASSERT_EQ(g.Righe(), 5);   // ground, unheated zone 3, constant-temperature zone 12, total
    EXPECT_EQ(g.TestiRiga(1), (std::vector<QString>{"5", "S4", "parete 5", "2.00", "0.400", "1.000", "S ", "terreno", "0.80"}));
    EXPECT_EQ(g.Testo(2, 7), QStringLiteral("ZNR03"));
    EXPECT_EQ(g.Testo(2, 5), QStringLiteral("0.500"));
    // 2.00 x 0.300 x 0.500. The total of 1.70 adds the ground's 0.80 and the 0.60 of the
    // constant-temperature zone.
    EXPECT_EQ(g.Testo(2, 8), QStringLiteral("0.30"));
    EXPECT_EQ(g.Testo(3, 7), QStringLiteral("ZTC12"));
    EXPECT_EQ(g.Testo(3, 5), QStringLiteral("1.000"));
    EXPECT_EQ(g.Testo(4, 8), QStringLiteral("1.70"));
}

TEST_F(DettaglioAnaliticoZona, BridgesTakeTheFactorOfTheirStructure)
{
    const ContenutoGriglia g = GrigliaAnaliticaPonti(1, 17200);
    ASSERT_EQ(g.Righe(), 5);
    ASSERT_EQ(g.Colonne(), 8);
    // The factor 0.500 comes from structure 7, named in the seventh column: 10.00 x 0.100 x 0.500
    // = 0.50.
    EXPECT_EQ(g.TestiRiga(1), (std::vector<QString>{"1", "P1", "", "10.00", "0.100", "0.500", "7", "0.50"}));
    // The ground's bridge is in Htr,adj with b 1, so the table lists it.
    EXPECT_EQ(g.TestiRiga(2), (std::vector<QString>{"2", "P1", "", "10.00", "0.100", "1.000", "5", "1.00"}));
    EXPECT_EQ(g.Testo(3, 0), QStringLiteral("3"));
    // Structure 1 faces the outside, so its factor is 1: 4 x 0.1 = 0.40. The three bridges sum to
    // 1.90.
    EXPECT_EQ(g.Testo(3, 7), QStringLiteral("0.40"));
    EXPECT_EQ(g.Testo(4, 7), QStringLiteral("1.90"));
    EXPECT_EQ(g.Larghezza(2), 17200 - 800 - 300 - 8400);
}

TEST_F(DettaglioAnaliticoZona, SentencesAndMonthlyTables)
{
    // The float 123.45f is stored slightly below 123.45, so rounding the stored value directly
    // would give 123.4. The expected text needs the decimal value rounded half up.
    EXPECT_TRUE(RiepilogoHtrAdj(1).endsWith(QStringLiteral("è pari a 123.5 [W/K]")));
    EXPECT_TRUE(RiepilogoHveAdj(1).startsWith(QStringLiteral("Il coefficiente globale di scambio termico per ventilazione Hve,adj")));
    const auto t = TabelleFlussi(1, 17200);
    EXPECT_EQ(t[0].titolo, QStringLiteral("Aree solari dei componenti trasparenti [m²]"));
    EXPECT_EQ(t[0].contenuto.Righe(), 4);   // 1, 2, 3: not the one towards the ground
    EXPECT_EQ(t[0].contenuto.Testo(1, 1), QStringLiteral("0.250"));
    EXPECT_EQ(t[0].contenuto.Testo(2, 1), QStringLiteral("."));
    EXPECT_EQ(t[0].contenuto.Larghezza(0), 17200 - 800 - 14400 - 300);
    const ContenutoGriglia &flussi = t[1].contenuto;
    EXPECT_EQ(flussi.Testo(4, 0), QStringLiteral("Totali"));
    // Column 3 is March: 10 + 5 from structures 1 and 2, while structure 3 has no solar gain.
    EXPECT_EQ(flussi.Testo(4, 3), QStringLiteral("15.0"));
    EXPECT_TRUE(flussi.Cella(4, 3).grassetto);
    // Opaque towards the outside or constant-temperature zones only: structure 8.
    EXPECT_EQ(t[2].contenuto.Righe(), 2);
    EXPECT_EQ(t[2].contenuto.Testo(1, 0), QStringLiteral("8"));
    EXPECT_EQ(t[4].contenuto.Testo(1, 0), QStringLiteral("Phi sol,u"));
    EXPECT_EQ(t[4].contenuto.Testo(1, 1), QStringLiteral("12.5"));
    EXPECT_EQ(t[7].contenuto.Testo(1, 0), QStringLiteral("Phi sol,u extra"));
    EXPECT_EQ(TabelleFlussi(1, 3000)[0].contenuto.Larghezza(0), LarghezzaMinimaDescrizione);
}

TEST_F(DettaglioAnaliticoZona, ZoneWithoutElements)
{
    // No structure names zone 2, yet the grid still has its header and a total of 0.00.
    const ContenutoGriglia g = GrigliaAnaliticaOpachi(2, 17200);
    ASSERT_EQ(g.Righe(), 2);
    EXPECT_EQ(g.Testo(1, 8), QStringLiteral("0.00"));
    const auto t = TabelleFlussi(2, 17200);
    // The table of solar areas has no total row, so an empty zone leaves the header alone. The
    // tables at 3 and 7 keep one row under it.
    EXPECT_EQ(t[0].contenuto.Righe(), 1);
    EXPECT_EQ(t[3].contenuto.Righe(), 2);
    EXPECT_EQ(t[3].contenuto.Testo(1, 5), QStringLiteral("."));
    EXPECT_EQ(t[7].contenuto.Righe(), 2);
}

} // namespace
