// The table service: deletes and pastes of zones, placed structures and bridges keep the tables dense
// and every link (bridge to structure, element to plan entity) naming what it named before.
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "model/tabelle_progetto.h"

#include "common/stampa_qstring.h"

#include <gtest/gtest.h>

namespace {

class ServizioTabelle : public ::testing::Test {
protected:
    void SetUp() override { NuovoProgetto(); }

    static void Zona(int n)
    {
        ZoneTermiche[n].usato = QStringLiteral("S");
        ZoneTermiche[n].temperatura_interna = 20;
        ZoneTermiche[n].Note = QStringLiteral("ZT%1").arg(n);
    }
    // Structure i of zone `zona`, told apart by its note.
    static void Struttura(int i, int zona, const char *nota)
    {
        StrutturaEdilizia &s = StruttureEdilizie[i];
        s.usato = QStringLiteral("S");
        s.zona_termica = zona;
        s.superficie = float(i);
        s.Note = QString::fromLatin1(nota);
    }
    static void Ponte(int j, int struttura, const char *nota)
    {
        PonteTermico &b = PontiTermici[j];
        b.usato = QStringLiteral("S");
        b.struttura_edilizia = struttura;
        b.lunghezza = 1;
        b.Note = QString::fromLatin1(nota);
    }
    static int Usate()
    {
        int k = 0;
        for (int i = 1; i <= MaxStruttureEdilizie; ++i)
            k += SlotUsato(StruttureEdilizie[i].usato);
        return k;
    }
    static int PontiUsati()
    {
        int k = 0;
        for (int i = 1; i <= MaxPontiTermici; ++i)
            k += SlotUsato(PontiTermici[i].usato);
        return k;
    }
    // The note of the structure a bridge stands on.
    static QString StrutturaDelPonte(int j) { return StruttureEdilizie[PontiTermici[j].struttura_edilizia].Note; }
};

TEST_F(ServizioTabelle, DeletingZoneTwoMovesStructureSevenToFiveWithItsBridge)
{
    for (int n = 1; n <= 2; ++n)
        Zona(n);
    const char *note[] = {"", "a", "b", "c", "d", "e", "f", "g"};
    for (int i = 1; i <= 7; ++i)
        Struttura(i, i == 5 || i == 6 ? 2 : 1, note[i]);
    Ponte(1, 7, "p7");
    Ponte(2, 5, "p5");
    // Zone 2 is the last one: the sheet offers its delete.
    ASSERT_TRUE(EliminaZonaTermica(2));
    EXPECT_EQ(Usate(), 5);
    EXPECT_EQ(StruttureEdilizie[5].Note, "g");
    ASSERT_EQ(PontiUsati(), 1);
    EXPECT_EQ(PontiTermici[1].struttura_edilizia, 5);
    EXPECT_EQ(PontiTermici[1].Note, "p7");
}

TEST_F(ServizioTabelle, PastingZoneTwoIntoFourAppendsItsStructuresAndBridges)
{
    for (int n = 1; n <= 3; ++n)
        Zona(n);
    ZoneTermiche[2].volume = 321;
    ZoneTermiche[2].numeroEnt = 6;
    SelezioniZoneTermiche[4] = SelezioniZoneTermiche[2];
    for (int i = 1; i <= 10; ++i)
        Struttura(i, i == 3 || i == 8 ? 2 : 1, i == 3 ? "tre" : i == 8 ? "otto" : "x");
    StruttureEdilizie[8].adiacenza = 2001;
    StruttureEdilizie[8].NumeroEntita = 9;
    StruttureEdilizie[8].handleDXF = 0x2A;
    for (int j = 1; j <= 4; ++j)
        Ponte(j, j == 2 ? 8 : 1, j == 2 ? "su otto" : "y");

    ASSERT_EQ(IncollaZonaTermicaInSlot(2, 4), EsitoIncolla::Fatto);
    EXPECT_EQ(ZoneTermiche[4].usato, "S");
    EXPECT_EQ(ZoneTermiche[4].volume, 321);
    EXPECT_EQ(ZoneTermiche[4].Note, "ZT2");
    EXPECT_EQ(ZoneTermiche[4].numeroEnt, 0);
    EXPECT_EQ(Usate(), 12);
    EXPECT_EQ(StruttureEdilizie[11].Note, "tre");
    EXPECT_EQ(StruttureEdilizie[11].zona_termica, 4);
    EXPECT_EQ(StruttureEdilizie[12].Note, "otto");
    EXPECT_EQ(StruttureEdilizie[12].zona_termica, 4);
    EXPECT_EQ(StruttureEdilizie[12].adiacenza, 2001);
    // The copy claims no entity of the plan; the original keeps its own.
    EXPECT_EQ(StruttureEdilizie[12].NumeroEntita, 0);
    EXPECT_EQ(StruttureEdilizie[12].handleDXF, 0);
    EXPECT_EQ(StruttureEdilizie[8].NumeroEntita, 9);
    ASSERT_EQ(PontiUsati(), 5);
    EXPECT_EQ(PontiTermici[5].struttura_edilizia, 12);
    EXPECT_EQ(PontiTermici[5].Note, "su otto");
    EXPECT_EQ(PontiTermici[2].struttura_edilizia, 8);
}

TEST_F(ServizioTabelle, RefusedZonePastesCopyNothing)
{
    Zona(1);
    Zona(2);
    Struttura(1, 2, "a");
    // Only the first free slot, only a zone in use.
    EXPECT_EQ(IncollaZonaTermicaInSlot(2, 4), EsitoIncolla::DestinazioneNonValida);
    EXPECT_EQ(IncollaZonaTermicaInSlot(5, 3), EsitoIncolla::SorgenteLibera);
    // The copies would not fit: nothing is copied at all.
    for (int i = 2; i <= MaxStruttureEdilizie; ++i)
        StruttureEdilizie[i].usato = QStringLiteral("S");
    EXPECT_EQ(IncollaZonaTermicaInSlot(2, 3), EsitoIncolla::TabellaPiena);
    EXPECT_NE(ZoneTermiche[3].usato, "S");
    // Bridges too: one bridge on the copied structure, the bridge table full.
    for (int i = 2; i <= MaxStruttureEdilizie; ++i)
        StruttureEdilizie[i].usato = QStringLiteral("N");
    for (int j = 1; j <= MaxPontiTermici; ++j)
        Ponte(j, j == 1 ? 1 : 0, "p");
    EXPECT_EQ(IncollaZonaTermicaInSlot(2, 3), EsitoIncolla::TabellaPiena);
    EXPECT_EQ(Usate(), 1);
}

TEST_F(ServizioTabelle, DeletingStructureThreeTakesItsBridgesAndTheNextBridgeFollowsItsStructure)
{
    Zona(1);
    for (int i = 1; i <= 5; ++i)
        Struttura(i, 1, QByteArray::number(i).constData());
    StruttureEdilizie[3].NumeroEntita = 12;
    StruttureEdilizie[3].handleDXF = 0x4F;
    Ponte(1, 3, "A");
    Ponte(2, 3, "B");
    Ponte(3, 4, "C");
    const auto legame = EliminaStrutturaDisperdente(3);
    ASSERT_TRUE(legame);
    EXPECT_EQ(legame->NumeroEntita, 12);
    EXPECT_EQ(legame->handleDXF, 0x4F);
    EXPECT_EQ(Usate(), 4);
    ASSERT_EQ(PontiUsati(), 1);
    EXPECT_EQ(PontiTermici[1].Note, "C");
    EXPECT_EQ(PontiTermici[1].struttura_edilizia, 3);
    EXPECT_EQ(StrutturaDelPonte(1), "4");
    EXPECT_FALSE(EliminaStrutturaDisperdente(5));   // now free
}

TEST_F(ServizioTabelle, DeletingABridgeClosesTheGap)
{
    Struttura(1, 1, "s");
    for (int j = 1; j <= 4; ++j)
        Ponte(j, 1, QByteArray::number(j).constData());
    PontiTermici[3].NumeroEntita = 7;
    ASSERT_TRUE(EliminaPonteDisperdente(2));
    EXPECT_EQ(PontiUsati(), 3);
    EXPECT_EQ(PontiTermici[2].Note, "3");
    EXPECT_EQ(PontiTermici[3].Note, "4");
    // The moved bridge keeps its entity: nothing left the plan.
    EXPECT_EQ(PontiTermici[2].NumeroEntita, 7);
    // The last slot of a full table is freed like any other.
    for (int j = 1; j <= MaxPontiTermici; ++j)
        Ponte(j, 1, "p");
    ASSERT_TRUE(EliminaPonteDisperdente(MaxPontiTermici));
    EXPECT_EQ(PontiTermici[MaxPontiTermici].usato, "N");
    EXPECT_EQ(PontiTermici[MaxPontiTermici].lunghezza, 0);
}

TEST_F(ServizioTabelle, AStructureBegunInAFreedSlotEqualsOneBegunInAFreshSlot)
{
    StruttureEdilizieTipo[1].usato = QStringLiteral("S");
    StruttureEdilizieTipo[1].tipos = QStringLiteral("O");
    Struttura(1, 1, "a");
    Struttura(2, 1, "b");
    StruttureEdilizie[2].esposizione = QStringLiteral("OZ");
    StruttureEdilizie[2].adiacenza = 3000;
    ASSERT_TRUE(EliminaStrutturaDisperdente(1));
    // Slot 2 was freed by the compaction, slot 3 never used.
    ASSERT_TRUE(AssegnaTipoStrutturaDisperdente(2, 1));
    ASSERT_TRUE(AssegnaTipoStrutturaDisperdente(3, 1));
    EXPECT_EQ(StruttureEdilizie[2], StruttureEdilizie[3]);
    EXPECT_EQ(StruttureEdilizie[2].adiacenza, StrutturaDisperdenteVuota.adiacenza);
    EXPECT_EQ(StruttureEdilizie[2].esposizione, StrutturaDisperdenteVuota.esposizione);
}

TEST_F(ServizioTabelle, TypeAssignment)
{
    StruttureEdilizieTipo[1].usato = QStringLiteral("S");
    StruttureEdilizieTipo[1].tipos = QStringLiteral("O");
    StruttureEdilizieTipo[2].usato = QStringLiteral("S");
    StruttureEdilizieTipo[2].tipos = QStringLiteral("V");
    Struttura(1, 1, "a");
    StruttureEdilizie[1].locale = 4;
    StruttureEdilizie[1].tipoAreaequivalente = 2;
    ASSERT_TRUE(AssegnaTipoStrutturaDisperdente(1, 2));
    EXPECT_EQ(StruttureEdilizie[1].struttura_tipo, 2);
    EXPECT_EQ(StruttureEdilizie[1].locale, 0);
    EXPECT_EQ(StruttureEdilizie[1].tipoAreaequivalente, 1);
    EXPECT_EQ(StruttureEdilizie[1].Fc, 1);
    // A shading factor the user gave stays.
    StruttureEdilizie[1].Fc = 0.6f;
    ASSERT_TRUE(AssegnaTipoStrutturaDisperdente(1, 2));
    EXPECT_FLOAT_EQ(StruttureEdilizie[1].Fc, 0.6f);
    ASSERT_TRUE(AssegnaTipoStrutturaDisperdente(1, 1));
    EXPECT_EQ(StruttureEdilizie[1].tipoAreaequivalente, 0);
    EXPECT_FALSE(AssegnaTipoStrutturaDisperdente(1, 3));   // a free type
    EXPECT_FALSE(AssegnaTipoStrutturaDisperdente(1, 201));
    EXPECT_EQ(StruttureEdilizie[1].struttura_tipo, 1);
}

TEST_F(ServizioTabelle, ElementPaste)
{
    Struttura(1, 1, "a");
    Struttura(2, 2, "b");
    StruttureEdilizie[2].NumeroEntita = 5;
    StruttureEdilizie[2].handleDXF = 0x33;
    // Onto the first free column: a copy without the plan link.
    ASSERT_EQ(IncollaStrutturaDisperdenteInSlot(2, 3), EsitoIncolla::Fatto);
    EXPECT_EQ(StruttureEdilizie[3].Note, "b");
    EXPECT_EQ(StruttureEdilizie[3].zona_termica, 2);
    EXPECT_EQ(StruttureEdilizie[3].NumeroEntita, 0);
    EXPECT_EQ(StruttureEdilizie[3].handleDXF, 0);
    // Onto itself: nothing changes, its own link included.
    ASSERT_EQ(IncollaStrutturaDisperdenteInSlot(2, 2), EsitoIncolla::Fatto);
    EXPECT_EQ(StruttureEdilizie[2].NumeroEntita, 5);
    // Beyond the first free column, or from a free slot: refused.
    EXPECT_EQ(IncollaStrutturaDisperdenteInSlot(1, 5), EsitoIncolla::DestinazioneNonValida);
    EXPECT_EQ(IncollaStrutturaDisperdenteInSlot(9, 4), EsitoIncolla::SorgenteLibera);
    EXPECT_NE(StruttureEdilizie[4].usato, "S");
    // A copied structure that a delete removed is forgotten by the compaction.
    StrutturaDisperdenteCopiata = 2;
    ASSERT_TRUE(EliminaStrutturaDisperdente(2));
    EXPECT_EQ(StrutturaDisperdenteCopiata, 0);
}

TEST_F(ServizioTabelle, RemovedEntityMovesTheLinksOfEveryTable)
{
    Struttura(1, 1, "a");
    Ponte(1, 1, "p");
    Ponte(2, 1, "q");
    PontiTermici[1].NumeroEntita = 15;
    PontiTermici[2].NumeroEntita = 12;
    PontiTermici[2].handleDXF = 0x99;
    StruttureEdilizie[1].NumeroEntita = 9;
    ZoneTermiche[1].numeroEnt = 20;
    ZoneATemperaturaCostante[2].numeroEnt = 12;
    ZoneNonRiscaldate[3].numeroEnt = 13;
    EntitaRimossa(12);
    EXPECT_EQ(PontiTermici[1].NumeroEntita, 14);
    EXPECT_EQ(PontiTermici[2].NumeroEntita, 0);
    EXPECT_EQ(PontiTermici[2].handleDXF, 0);
    EXPECT_EQ(StruttureEdilizie[1].NumeroEntita, 9);
    EXPECT_EQ(ZoneTermiche[1].numeroEnt, 19);
    EXPECT_EQ(ZoneATemperaturaCostante[2].numeroEnt, 0);
    EXPECT_EQ(ZoneNonRiscaldate[3].numeroEnt, 12);
}

} // namespace
