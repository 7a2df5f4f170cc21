// What the results window shows beside its grids: the captions by the project, the notes with their
// status text, the caption of the class picture and the unit of the indices.
#include "engine/stato_calcolo.h"
#include "model/progetto.h"
#include "results/pagine_risultati.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class PagineRisultati : public testing::Test {
protected:
    void SetUp() override
    {
        auto p = std::make_unique<Progetto>();
        ProgettoAperto() = *p;
        ElencoNote.Azzera();
    }
    void TearDown() override { ElencoNote.Azzera(); }
};

TEST_F(PagineRisultati, CaptionsByGenerationAndRenewablePlants)
{
    DatiProgetto.tipog = QStringLiteral("C");
    SchedeRisultati s = CalcolaSchede();
    EXPECT_EQ(s.principale, QStringLiteral("Fabbisogno energetico|Rendimenti|Verifiche|Note"));
    EXPECT_EQ(s.rendimenti, QStringLiteral("emissione|regolazione|distribuzione|generazione"));
    EXPECT_EQ(s.rinnovabili, QString());
    EXPECT_EQ(s.fabbisogno.split(QLatin1Char('|')).size(), 7);
    DatiProgetto.rinnovabili_fotovoltaico = 1;
    DatiProgetto.tipog = QStringLiteral("P");
    s = CalcolaSchede();
    EXPECT_EQ(s.rinnovabili, QStringLiteral("Fotovoltaico"));
    EXPECT_EQ(s.principale, QStringLiteral("Fabbisogno energetico|Rendimenti|Verifiche|Note|Energie rinnovabili"));
    EXPECT_EQ(s.rendimenti, QStringLiteral("COP"));
    EXPECT_TRUE(s.fabbisogno.endsWith(QStringLiteral("|Dettaglio analitico|PDC")));
    EXPECT_FALSE(s.rinnovabiliPresenti[0]);
    EXPECT_TRUE(s.rinnovabiliPresenti[1]);
    // The DHW heat pump's page only with hot water; after "PDC" when both are there.
    DatiProgetto.acqua_calda_tipo_apparecchio = 11;
    EXPECT_FALSE(CalcolaSchede().pdcACS);
    DatiProgetto.acqua_calda = 1;
    EXPECT_TRUE(CalcolaSchede().fabbisogno.endsWith(QStringLiteral("|PDC|PDC ACS")));
    DatiProgetto.tipog = QStringLiteral("C");
    EXPECT_TRUE(CalcolaSchede().fabbisogno.endsWith(QStringLiteral("|Dettaglio analitico|PDC ACS")));
    DatiProgetto.rinnovabili_solare_termico = 1;
    DatiProgetto.rinnovabili_cogenerazione = 1;
    EXPECT_EQ(CalcolaSchede().rinnovabili, QStringLiteral("Solare Termico ACS|Fotovoltaico|Cogenerazione"));
}

TEST_F(PagineRisultati, NotesAlternateTheirBackgroundsOrReadNessuna)
{
    ContenutoGriglia g = GrigliaNote();
    ASSERT_EQ(g.Righe(), 1);
    EXPECT_EQ(g.Testo(0, 0), QStringLiteral("Nessuna"));
    EXPECT_EQ(AvvisoNote(), QString());
    for (const char *n : {"uno", "due", "tre"})
        ElencoNote.Aggiungi(QString::fromLatin1(n));
    g = GrigliaNote();
    ASSERT_EQ(g.Righe(), 3);
    EXPECT_EQ(g.Testo(2, 0), QStringLiteral("tre"));
    EXPECT_EQ(g.Cella(0, 0).sfondo, ColoreTestoEvidenziato);
    EXPECT_EQ(g.Cella(1, 0).sfondo, ColoreFacciaPulsante);
    EXPECT_EQ(g.Cella(2, 0).sfondo, ColoreTestoEvidenziato);
    EXPECT_EQ(g.Larghezza(0), LarghezzaIntera);
    EXPECT_EQ(AvvisoNote(), QStringLiteral("Attenzione! Controllare la sezione 'Note'"));
    // A calculation that stopped at its checks shows no results as such.
    CalcoloNonValido = -1;
    EXPECT_EQ(AvvisoNote(), QStringLiteral("Attenzione! Calcolo non valido, i valori mostrati non sono risultati: "
                                           "controllare la sezione 'Note'"));
}

TEST_F(PagineRisultati, ClassPictureCaptionByTheCertificatesScope)
{
    DatiApe &a = DatiProgetto.datiApe;
    a.oggetto_attestato = 0;
    EXPECT_EQ(DidascaliaAPE(), QStringLiteral("Intero edificio"));
    a.oggetto_attestato = 1;
    a.zona_termica_attestato = 0;
    ZoneTermiche[1].Note = QStringLiteral("   ");
    EXPECT_EQ(DidascaliaAPE(), QStringLiteral("Zona termica 1"));
    ZoneTermiche[1].Note = QStringLiteral("  Piano terra ");
    EXPECT_EQ(DidascaliaAPE(), QStringLiteral("Zona termica 1 - Piano terra"));
    a.oggetto_attestato = 2;
    EXPECT_EQ(DidascaliaAPE(), QStringLiteral("Gruppo di unità immobiliari"));
    a.oggetto_attestato = 3;
    EXPECT_FALSE(DidascaliaAPE().has_value());
    EXPECT_EQ(EtichettaUnitaIndici(), QStringLiteral("[kWh/m² anno]"));
}

} // namespace
