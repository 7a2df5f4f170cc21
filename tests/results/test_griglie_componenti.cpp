// The component-check grids written from the check rows: headers, formats under both locales and the
// red of what fails.
#include "common/locale_prova.h"

#include "results/griglie_componenti.h"

#include <gtest/gtest.h>

namespace {

// The three records differ in value and verdict, to show that the colour of the value and that of
// the verdict are decided separately.
TEST(GriglieComponenti, SolarTransmittanceOfWindows)
{
    // The expected strings depend on this locale: a comma for decimals and a dot for thousands, as
    // in 1.234,50.
    LocaleProva it{"it_IT.UTF-8"};
    // 0.7 x 0.5 = 0.35 falls on the limit and must not turn red. The next record, 0.7 x 0.6 =
    // 0.42, exceeds it.
    RigaGglSh passa{5, 3, 7, 1234.5f, QStringLiteral("S "), 0.7f * 0.5f, EsitoVerifica::Si, false, false};
    RigaGglSh fallisce{9, 12, 12, 2, QStringLiteral("SE"), 0.7f * 0.6f, EsitoVerifica::No, true, true};
    // Copied from the failing record with only the verdict changed, so any difference between rows
    // 2 and 3 comes from the verdict.
    RigaGglSh esente = fallisce;
    esente.esito = EsitoVerifica::NonRichiesta;
    // Row 0 is the header, so the first record is row 1.
    const ContenutoGriglia g = GrigliaGglSh({passa, fallisce, esente});
    ASSERT_EQ(g.Righe(), 4);
    ASSERT_EQ(g.Colonne(), 9);
    EXPECT_EQ(g.TestiRiga(0), (std::vector<QString>{"N.", "Codice", "Zona", "S [m²]", "Esp.", "g gl+sh", "g gl+sh lim.",
                                                    "Verifica", "Note"}));
    EXPECT_EQ(g.TestiRiga(1), (std::vector<QString>{"5", "S3", "ZT07", "1.234,50", "S ", "0,35", "0,35", "SI", ""}));
    EXPECT_EQ(g.TestiRiga(2), (std::vector<QString>{"9", "S12", "ZT12", "2,00", "SE", "0,42", "0,35", "NO",
                                                    "Schermatura mancante"}));
    EXPECT_EQ(g.Cella(1, 5).coloreTesto, ColoreNonImpostato);
    EXPECT_EQ(g.Cella(2, 5).coloreTesto, ColoreRosso);
    EXPECT_EQ(g.Cella(2, 7).coloreTesto, ColoreRosso);
    EXPECT_EQ(g.Testo(3, 7), QStringLiteral("Non richiesta"));
    EXPECT_EQ(g.Cella(3, 5).coloreTesto, ColoreRosso);   // the exemption leaves the value's colour
    EXPECT_EQ(g.Cella(3, 7).coloreTesto, ColoreNonImpostato);
    EXPECT_EQ(g.Larghezza(0), 500);
    EXPECT_EQ(g.Larghezza(8), 2000);
    EXPECT_EQ(g.AllineamentoFisso(4), AllineaCentroCentro);
}

TEST(GriglieComponenti, DynamicParametersWriteZeroAsADot)
{
    // The same rows are written under both locales: the decimal separator changes, the dot
    // standing for zero does not.
    for (const char *nome : {"C", "it_IT.UTF-8"}) {
        LocaleProva l{nome};
        const bool c = std::string(nome) == "C";
        // Here a value equal to its limit, 0.12 against 0.12, comes with the verdict No, and both
        // cells are red. This is unlike g gl+sh, where 0.35 against 0.35 passes.
        RigaParametriDinamici sud{4, 1, 1, 10, QStringLiteral("verticale S "), 0.12f, 0.12f, EsitoVerifica::No, 0.25f,
                                  9.5f, QStringLiteral("III")};
        // The limit of 0 means no comparison is wanted: 0.3 is above it, but the value must stay
        // uncoloured.
        RigaParametriDinamici nord{6, 1, 1, 10, QStringLiteral("verticale N "), 0.3f, 0, EsitoVerifica::NonRichiesta, 0,
                                   0, QString()};
        // A Yie never computed: no verdict, and nothing in red.
        RigaParametriDinamici mai{7, 1, 1, 10, QStringLiteral("orizzontale"), 0, 0.18f, EsitoVerifica::NonCalcolabile, 0,
                                  0, QString()};
        const ContenutoGriglia g = GrigliaParametriDinamici({sud, nord, mai});
        ASSERT_EQ(g.Righe(), 4);
        // A value of 0 is below the limit 0.18 and would look like a pass, so the verdict has to
        // come from the record and not from the two numbers.
        EXPECT_EQ(g.Testo(3, 5), QStringLiteral("."));
        EXPECT_EQ(g.Testo(3, 7), QStringLiteral("Non calcolabile"));
        EXPECT_EQ(g.Cella(3, 7).coloreTesto, ColoreNonImpostato);
        ASSERT_EQ(g.Colonne(), 11);
        EXPECT_EQ(g.Testo(0, 10), QStringLiteral("Qualità prest."));
        EXPECT_EQ(g.Testo(1, 5), c ? QStringLiteral("0.120") : QStringLiteral("0,120"));
        EXPECT_EQ(g.Testo(1, 9), c ? QStringLiteral("9.50") : QStringLiteral("9,50"));
        EXPECT_EQ(g.Cella(1, 5).coloreTesto, ColoreRosso);
        EXPECT_EQ(g.Cella(1, 7).coloreTesto, ColoreRosso);
        EXPECT_EQ(g.Testo(2, 6), QStringLiteral("."));
        EXPECT_EQ(g.Testo(2, 8), QStringLiteral("."));
        EXPECT_EQ(g.Testo(2, 7), QStringLiteral("Non richiesta"));
        EXPECT_EQ(g.Cella(2, 5).coloreTesto, ColoreNonImpostato);
    }
}

TEST(GriglieComponenti, TransmittancesWithEcobonus)
{
    LocaleProva l{"C"};
    // Fields not assigned here keep their defaults, which give the last two cells of the row: an
    // ecobonus limit of 0.000 and NO.
    RigaTrasmittanza interna;
    interna.slot = 2;
    interna.struttura_tipo = 1;
    interna.zona = 1;
    interna.superficie = 10;
    interna.U = 0.95f;
    interna.limite = LimiteUInterna;
    interna.tipo = QStringLiteral("opaca verticale");
    interna.esito = EsitoVerifica::NonRichiesta;
    interna.opaca = true;
    interna.massa_frontale = 250;
    interna.trasmittanza_tipo = 0.9f;
    // The copy keeps U 0.95 and the limit 0.80. Its U cell is still not red, because UVerificata
    // is set: the colour follows that flag and not a new comparison.
    RigaTrasmittanza finestra = interna;
    finestra.tipo = QStringLiteral("vetrata ");
    // The frontal mass of 250 is still in the record, but a component that is not opaque leaves
    // that cell empty.
    finestra.opaca = false;
    finestra.UVerificata = true;
    finestra.esito = EsitoVerifica::Si;
    finestra.ecobonus = true;
    finestra.limiteEcobonus = 1.3f;
    const ContenutoGriglia g = GrigliaTrasmittanze({interna, finestra});
    ASSERT_EQ(g.Colonne(), 12);
    EXPECT_EQ(g.TestiRiga(1), (std::vector<QString>{"2", "S1", "ZT01", "10.00", "0.950", "0.800", "opaca verticale",
                                                    "Non richiesta", "250.00", "0.900", "0.000", "NO"}));
    EXPECT_EQ(g.Cella(1, 4).coloreTesto, ColoreRosso);   // failing, also when not required
    EXPECT_EQ(g.Cella(1, 11).coloreTesto, ColoreRosso);
    EXPECT_EQ(g.Testo(2, 8), QString());
    EXPECT_EQ(g.Testo(2, 11), QStringLiteral("SI"));
    EXPECT_EQ(g.Cella(2, 4).coloreTesto, ColoreNonImpostato);
    EXPECT_EQ(g.Larghezza(10), 2500);
    EXPECT_EQ(g.Larghezza(1), -1);
    // No structure: the header alone.
    EXPECT_EQ(GrigliaTrasmittanze({}).Righe(), 1);
}

} // namespace
