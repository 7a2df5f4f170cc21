// The Disegno menu on the plan: insert commands, picking commands, deletes, snaps, scale, menus.
#include "drawing/prova_comandi.h"

#include "drawing/planix_class.h"
#include "model/input.h"
#include "model/stato_progetto.h"
#include "impostazioni/impostazioni_programma.h"

#include <QMenu>

namespace {

void TipiStruttura(bool opaca, bool vetrata, bool ponte)
{
    if (opaca)
        StruttureEdilizieTipo[1] = {}, StruttureEdilizieTipo[1].usato = QStringLiteral("S"),
        StruttureEdilizieTipo[1].tipos = QStringLiteral("O");
    if (vetrata)
        StruttureEdilizieTipo[2].usato = QStringLiteral("S"), StruttureEdilizieTipo[2].tipos = QStringLiteral("V");
    if (ponte)
        PontiTermiciTipo[1].usato = QStringLiteral("S");
}

void Linea(PlanixDrawing &d, const char *layer, double x0, double y0, double x1, double y1, const char *tipo = "LINE")
{
    d.AddEntity(QString::fromLatin1(layer));
    d.Entity->setEntityType(QString::fromLatin1(tipo));
    d.Entity->setX0(x0), d.Entity->setY0(y0), d.Entity->setX1(x1), d.Entity->setY1(y1);
}

} // namespace

TEST_F(ProvaComandi, SeparatorsAndMissingTypesArmNothing)
{
    Esegui("mnuEditDisegnoInserisci5");
    Esegui("mnuEditDisegnoInserisci10");
    EXPECT_TRUE(registro->box.empty());
    EXPECT_FALSE(StatoComandoDisegno.Armato());

    // No opaque type: the warning alone, no North-South question, nothing armed.
    Esegui("mnuEditDisegnoInserisci0");
    EXPECT_EQ(registro->testiBox(), QStringList{"Occorre definire almeno una struttura edilizia opaca di progetto"});
    Esegui("mnuEditDisegnoInserisci1");
    Esegui("mnuEditDisegnoInserisci4");
    EXPECT_EQ(registro->testiBox().mid(1),
              (QStringList{"Occorre definire almeno una struttura edilizia vetrata di progetto",
                           "Occorre definire almeno un ponte termico di progetto"}));
    EXPECT_FALSE(StatoComandoDisegno.Armato());
    EXPECT_TRUE(richieste.empty());
}

TEST_F(ProvaComandi, NorthSouthQuestionOnlyWithoutADirection)
{
    TipiStruttura(true, false, false);
    registro->risposte = {Risposta::No};
    Esegui("mnuEditDisegnoInserisci0");
    ASSERT_EQ(registro->box.size(), 1u);
    EXPECT_TRUE(registro->box[0].testo.startsWith("Non è stata definita la direzione Nord-Sud"));
    EXPECT_EQ(registro->box[0].pulsanti, Pulsanti::SiNoAnnulla);
    EXPECT_TRUE(richieste.empty());
    EXPECT_FALSE(StatoComandoDisegno.Armato());

    // One coordinate that is not 0 defines the direction.
    DirezioneNord.Y1 = 3;
    valori = {"2,7"};
    Esegui("mnuEditDisegnoInserisci0");
    EXPECT_EQ(registro->box.size(), 1u);
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_EQ(richieste[0].etichetta, "Altezza della struttura edilizia opaca [m]");
    EXPECT_EQ(richieste[0].testo, "");   // first height of the run: empty box
    EXPECT_EQ(StatoComandoDisegno.AttesaOpacaInizio, -1);
    EXPECT_EQ(piano().MousePointer(), 2);
    EXPECT_EQ(registro->TestoPannello(1), "Seleziona il punto iniziale della struttura disperdente opaca");
}

TEST_F(ProvaComandi, HeightsArePromptedWithTheLastOneAndReadAsAbsoluteValues)
{
    struct Caso {
        int indice;
        const char *etichetta;
        const char *layer;
        bool seleziona;
    };
    const Caso casi[] = {{2, "Altezza dal pavimento della struttura disperdente orizzontale [m]", "SOLAIO", false},
                         {6, "Altezza del locale [m]", "LOCALI", true},
                         {7, "Altezza della zona termica [m]", "ZONE", true},
                         {8, "Altezza della zona non riscaldata [m]", "ZNR", true},
                         {9, "Altezza della zona a temperatura costante [m]", "ZTCOST", true},
                         {11, "Altezza del volume [m]", "VOLUME", true}};
    TipiStruttura(true, false, false);
    AltezzaCorrente = 2.5f;
    for (const Caso &k : casi) {
        richieste.clear();
        AzzeraStatoComandoDisegno();
        valori = {"-3"};
        f->Voce(QStringLiteral("mnuEditDisegnoInserisci%1").arg(k.indice))->trigger();
        ASSERT_EQ(richieste.size(), 1u) << k.indice;
        EXPECT_EQ(richieste[0].etichetta, k.etichetta);
        EXPECT_EQ(richieste[0].selezionaTutto, k.seleziona) << k.indice;
        EXPECT_FLOAT_EQ(AltezzaCorrente, 3.0f);
        EXPECT_EQ(StatoComandoDisegno.AttesaPoligono, -1);
        EXPECT_EQ(LayerPoligono, k.layer);
        AltezzaCorrente = 2.5f;
    }
    EXPECT_EQ(richieste[0].testo, "2.5");

    // Annulla leaves nothing armed.
    AzzeraStatoComandoDisegno();
    valori.clear();
    Esegui("mnuEditDisegnoInserisci7");
    EXPECT_FALSE(StatoComandoDisegno.Armato());
}

TEST_F(ProvaComandi, ElementsWithoutHeightGoStraightToTheMouse)
{
    TipiStruttura(true, false, true);
    const std::pair<int, const char *> casi[] = {{3, "PAVIMENT"}, {4, "PONTI"}, {12, "UTILE"}};
    for (const auto &[indice, layer] : casi) {
        AzzeraStatoComandoDisegno();
        piano().setMousePointer(0);
        f->Voce(QStringLiteral("mnuEditDisegnoInserisci%1").arg(indice))->trigger();
        EXPECT_EQ(LayerPoligono, layer);
        EXPECT_EQ(StatoComandoDisegno.AttesaPoligono, -1);
        EXPECT_EQ(piano().MousePointer(), 2);
    }
    EXPECT_TRUE(richieste.empty());
    EXPECT_TRUE(prompt.empty());
    EXPECT_TRUE(registro->TestoPannello(1).startsWith("Selezionare i punti della superficie"));
}

TEST_F(ProvaComandi, ManualInputTypesTheFirstPointExceptForRooms)
{
    Manuale(true);
    // A room is always picked with the mouse.
    valori = {"3"};
    Esegui("mnuEditDisegnoInserisci6");
    EXPECT_TRUE(prompt.empty());
    EXPECT_EQ(StatoComandoDisegno.AttesaPoligono, -1);
    AzzeraStatoComandoDisegno();

    // A zone: the first point typed goes to the mouse handler while the polygon is armed.
    valori = {"3"};
    coordinate = {std::pair{1.5f, -2.0f}};
    Esegui("mnuEditDisegnoInserisci7");
    ASSERT_EQ(prompt.size(), 1u);
    EXPECT_EQ(prompt[0], "Inserire le coordinate del punto numero 1 della superficie disperdente.\r\n\r\n"
                         "Selezionare 'Annulla' per terminare.");
    ASSERT_EQ(finestra.punti.size(), 1u);
    EXPECT_EQ(finestra.punti[0], (std::pair{1.5f, -2.0f}));
    EXPECT_EQ(finestra.statoAlPunto.AttesaPoligono, -1);
    // The handler has asked the further points and ended the polygon: nothing stays armed.
    EXPECT_FALSE(StatoComandoDisegno.Armato());

    // Annulla at the first point: nothing handed over, nothing armed.
    valori = {"3"};
    coordinate = {std::nullopt};
    Esegui("mnuEditDisegnoInserisci7");
    EXPECT_EQ(finestra.punti.size(), 1u);
    EXPECT_FALSE(StatoComandoDisegno.Armato());
    // A two-point command typed and cancelled leaves nothing armed.
    coordinate = {std::nullopt};
    Esegui("mnuViewPan");
    EXPECT_FALSE(StatoComandoDisegno.Armato());
}

TEST_F(ProvaComandi, GlazedWallOffersBothValuesAndLeavesTheWindowHeight)
{
    TipiStruttura(true, true, false);
    DirezioneNord.X0 = 1;
    QString h, a;
    c->DialogoVetrata = [&] {
        h = EsitoDialogo, a = QuotaVetrataTesto;
        EXPECT_EQ(StrutturaOspiteVetrata, -1);
        EsitoDialogo = QStringLiteral("1,4");
        QuotaVetrataTesto = QStringLiteral("0,9");
        StrutturaOspiteVetrata = 3;
    };
    Esegui("mnuEditDisegnoInserisci1");
    EXPECT_EQ(h, "0.0");
    EXPECT_EQ(a, "0.0");
    EXPECT_FLOAT_EQ(AltezzaCorrente, 1.4f);
    EXPECT_FLOAT_EQ(QuotaVetrata, 0.9f);
    EXPECT_EQ(StatoComandoDisegno.AttesaVetrataInizio, -1);
    // The opaque wall that follows proposes the window height.
    valori = {"3"};
    Esegui("mnuEditDisegnoInserisci0");
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_EQ(richieste[0].testo, "1.4");
}

TEST_F(ProvaComandi, TwoPointCommandsArmTheirFieldOrTypeTheFirstPoint)
{
    struct Caso {
        const char *voce;
        int16_t StatoComando::*campo;
        const char *mouse, *manuale;
    };
    const Caso casi[] = {
        {"mnuEditDisegnoOrigine", &StatoComando::AttesaOrigine, "Selezionare la nuova origine sul disegno",
         "Inserire le coordinate della nuova origine del disegno"},
        {"mnuEditDisegnoScalaPunti", &StatoComando::AttesaScalaPrimoPunto, "Selezionare il primo punto",
         "Inserire le coordinate del primo punto"},
        {"mnuEditDisegnoDefinisciNordSud", &StatoComando::AttesaEstremitaSud, "Selezionare l'estremità Sud",
         "Inserire le coordinate dell'estremità Sud"},
        {"mnuEditDisegnoDefinisciLimiti", &StatoComando::AttesaLimiteInferiore,
         "Selezionare il limite inferiore sinistro", "Inserire le coordinate del limite inferiore sinistro"},
        {"mnuViewPan", &StatoComando::ComandoPan, "Selezionare il primo punto della distanza di spostamento",
         "Inserire le coordinate del primo punto della distanza di spostamento"},
        {"mnuViewZoomWindow", &StatoComando::ComandoZoomFinestra, "Selezionare il primo punto della finestra",
         "Inserire le coordinate del primo punto della finestra"},
        {"mnuEditEliminaEntita", &StatoComando::AttesaEliminaEntita, "Selezionare l'entità geometrica da cancellare",
         "Inserire le coordinate di un punto dell'entità geometrica da cancellare"},
    };
    for (const Caso &k : casi) {
        AzzeraStatoComandoDisegno();
        Manuale(false);
        Esegui(k.voce);
        EXPECT_EQ(StatoComandoDisegno.*k.campo, -1) << k.voce;
        EXPECT_EQ(registro->TestoPannello(1), k.mouse);
        EXPECT_EQ(piano().MousePointer(), 2);

        AzzeraStatoComandoDisegno();
        piano().setMousePointer(0);
        Manuale(true);
        prompt.clear();
        finestra.punti.clear();
        coordinate = {std::pair{4.0f, 5.0f}};
        Esegui(k.voce);
        ASSERT_EQ(prompt.size(), 1u) << k.voce;
        EXPECT_EQ(prompt[0], k.manuale);
        EXPECT_EQ(finestra.statoAlPunto.*k.campo, -1) << k.voce;
        EXPECT_EQ(finestra.punti.size(), 1u);
        EXPECT_FALSE(StatoComandoDisegno.Armato()) << k.voce;
        // Annulla: no point, field cleared, pointer untouched.
        coordinate = {std::nullopt};
        Esegui(k.voce);
        EXPECT_EQ(finestra.punti.size(), 1u);
        EXPECT_FALSE(StatoComandoDisegno.Armato());
        EXPECT_EQ(piano().MousePointer(), 0);
    }
}

TEST_F(ProvaComandi, TypedOriginStartsFromTheBasePointAndDistanceIgnoresManualInput)
{
    Manuale(true);
    disegno().BaseX = 7.5;
    disegno().BaseY = -1;
    coordinate = {std::nullopt};
    Esegui("mnuEditDisegnoOrigine");
    EXPECT_FLOAT_EQ(propostoX, 7.5f);
    EXPECT_FLOAT_EQ(propostoY, -1.0f);

    prompt.clear();
    Esegui("mnuDisegnoInformazioniDistanza");
    EXPECT_TRUE(prompt.empty());
    EXPECT_EQ(StatoComandoDisegno.AttesaDistanzaInizio, -1);
    EXPECT_EQ(registro->TestoPannello(1), "Selezionare il punto iniziale");

    // Area, typed: the polygon buffers start empty.
    PuntiPoligonoX = {1, 2};
    NumeroPuntiPoligono = 2;
    coordinate = {std::nullopt};
    Esegui("mnuDisegnoInformazioniArea");
    EXPECT_EQ(prompt.back(), "Inserire le coordinate del punto numero 1 dell'area.\r\n\r\nSelezionare 'Annulla' per terminare.");
    EXPECT_EQ(NumeroPuntiPoligono, 0);
    EXPECT_TRUE(PuntiPoligonoX.empty());
    EXPECT_EQ(StatoComandoDisegno.AttesaArea, 0);
}

TEST_F(ProvaComandi, ScaleByFactorScalesAboutTheBasePoint)
{
    Linea(disegno(), "0", 1, 1, 3, 2);
    valori = {"1.0"};
    Esegui("mnuEditDisegnoScalaFattore");
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_EQ(richieste[0].etichetta, "Nuovo fattore di scala:");
    EXPECT_EQ(richieste[0].testo, "1.0");
    EXPECT_DOUBLE_EQ(disegno().Entities.Item(1)->X1(), 3);
    // A negative factor counts as its absolute value; text that is no number or 0 scales by 1.
    for (const auto &[testo, atteso] : {std::pair{"-2", 6.0}, std::pair{"abc", 6.0}, std::pair{"0", 6.0}}) {
        valori = {testo};
        Esegui("mnuEditDisegnoScalaFattore");
        EXPECT_DOUBLE_EQ(disegno().Entities.Item(1)->X1(), atteso) << testo;
    }
    valori.clear();   // Annulla
    Esegui("mnuEditDisegnoScalaFattore");
    EXPECT_DOUBLE_EQ(disegno().Entities.Item(1)->X1(), 6.0);
}

TEST_F(ProvaComandi, SnapItemsCheckOneAndShowTheirText)
{
    Esegui("mnuDisegnoSnapPerp");
    EXPECT_EQ(ModoSnap, 4);
    EXPECT_EQ(registro->TestoPannello(3), "Snap: perpendicolare");
    for (const char *n : {"mnuDisegnoSnapNessuno", "mnuDisegnoSnapMedio", "mnuDisegnoSnapInter", "mnuDisegnoSnapCentro",
                          "mnuDisegnoSnapPerp", "mnuDisegnoSnapFine"})
        EXPECT_EQ(voce(n)->isChecked(), QLatin1String(n) == QLatin1String("mnuDisegnoSnapPerp")) << n;
    Esegui("mnuDisegnoSnapInter");
    EXPECT_EQ(registro->TestoPannello(3), "Snap: intersezione");
    Esegui("mnuDisegnoSnapNessuno");
    EXPECT_EQ(ModoSnap, 0);
    EXPECT_EQ(registro->TestoPannello(3), "");
    EXPECT_TRUE(voce("mnuDisegnoSnapNessuno")->isChecked());
}

TEST_F(ProvaComandi, MenusEnableWhatTheDrawingAllows)
{
    disegno().NewDrawing();
    emit f->findChild<QMenu *>("mnuDisegno")->aboutToShow();
    emit f->findChild<QMenu *>("mnuDisPlanimetria")->aboutToShow();
    emit f->findChild<QMenu *>("mnuEditElimina")->aboutToShow();
    EXPECT_FALSE(voce("mnuDisegnoPlot")->isEnabled());
    EXPECT_FALSE(voce("mnuDisExportDXF")->isEnabled());
    EXPECT_FALSE(voce("mnuEditEliminaDrawing")->isEnabled());
    EXPECT_FALSE(voce("mnuEditEliminaOOPS")->isEnabled());
    Linea(disegno(), "0", 0, 0, 1, 1);
    emit f->findChild<QMenu *>("mnuDisegno")->aboutToShow();
    emit f->findChild<QMenu *>("mnuDisPlanimetria")->aboutToShow();
    emit f->findChild<QMenu *>("mnuEditElimina")->aboutToShow();
    EXPECT_TRUE(voce("mnuDisegnoPlot")->isEnabled());
    EXPECT_TRUE(voce("mnuDisExportDXF")->isEnabled());
    EXPECT_TRUE(voce("mnuEditEliminaDrawing")->isEnabled());
    EXPECT_TRUE(voce("mnuEditEliminaEntita")->isEnabled());
}

TEST_F(ProvaComandi, LastEntityGoesWithTheTextOnStructuresAbove)
{
    Linea(disegno(), "STRUTTUR", 0, 0, 4, 0);
    Linea(disegno(), "STRUTTUR", 0, 0, 1, 0, "TEXT");
    Linea(disegno(), "LOCALI", 0, 0, 1, 0);
    Linea(disegno(), "LOCALI", 0, 0, 1, 0, "TEXT");
    registro->risposte = {Risposta::No};
    Esegui("mnuEditEliminaOOPS");
    EXPECT_EQ(registro->box.back().testo, "Cancellare l'ultima entità geometrica inserita?");
    EXPECT_TRUE(finestra.cancellate.empty());
    // A text on another layer goes alone; a text on STRUTTUR takes the line below with it.
    registro->risposte = {Risposta::Si, Risposta::Si};
    Esegui("mnuEditEliminaOOPS");
    EXPECT_EQ(finestra.cancellate, (std::vector<int32_t>{4}));
    Esegui("mnuEditEliminaOOPS");
    EXPECT_EQ(finestra.cancellate, (std::vector<int32_t>{4, 3}));
    registro->risposte = {Risposta::Si};
    Esegui("mnuEditEliminaOOPS");
    EXPECT_EQ(finestra.cancellate, (std::vector<int32_t>{4, 3, 2, 1}));
}

// ---- Links by handle ---------------------------------------------------------------------------

TEST_F(ProvaComandi, DeletingTheDrawingClearsEveryLinkAndNewEntitiesAreNotTakenForOldOnes)
{
    PlanixDrawing &d = disegno();
    for (int i = 1; i <= 3; ++i) {
        Linea(d, "STRUTTUR", 0, i, 5, i);
        StrutturaEdilizia &s = StruttureEdilizie[std::size_t(i)];
        s.usato = QStringLiteral("S");
        CollegaEntita(d, i, s.handleDXF, s.NumeroEntita);
        EXPECT_NE(s.handleDXF, 0);
    }
    Linea(d, "PONTI", 0, 0, 0, 3);
    PontiTermici[1].usato = QStringLiteral("S");
    CollegaEntita(d, 4, PontiTermici[1].handleDXF, PontiTermici[1].NumeroEntita);
    EXPECT_EQ(StrutturaDellEntita(d, 2), 2);
    EXPECT_EQ(PonteDellEntita(d, 4), 1);
    ZoneTermiche[1].numeroEnt = 4;
    ZoneNonRiscaldate[2].numeroEnt = 3;

    registro->risposte = {Risposta::No};
    Esegui("mnuEditEliminaDrawing");
    EXPECT_EQ(d.Entities.Count(), 4);
    EXPECT_EQ(StruttureEdilizie[2].NumeroEntita, 2);

    registro->risposte = {Risposta::Si};
    Esegui("mnuEditEliminaDrawing");
    EXPECT_EQ(registro->box.back().testo, "Cancellare il disegno?");
    EXPECT_EQ(d.Entities.Count(), 0);
    for (int i = 1; i <= MaxStruttureEdilizie; ++i) {
        EXPECT_EQ(StruttureEdilizie[std::size_t(i)].NumeroEntita, 0);
        EXPECT_EQ(StruttureEdilizie[std::size_t(i)].handleDXF, 0);
        EXPECT_EQ(PontiTermici[std::size_t(i)].NumeroEntita, 0);
        EXPECT_EQ(PontiTermici[std::size_t(i)].handleDXF, 0);
    }
    EXPECT_EQ(ZoneTermiche[1].numeroEnt, 0);
    EXPECT_EQ(ZoneNonRiscaldate[2].numeroEnt, 0);
    EXPECT_EQ(StruttureEdilizie[2].usato, "S");   // the structures themselves stay
    for (const char *l : {"STRUTTUR", "PAVIMENT", "SOLAIO", "ZONE", "VOLUME", "ZTCOST", "ZNR", "NORD", "LOCALI", "PONTI"})
        EXPECT_TRUE(d.LayerExists(QString::fromLatin1(l))) << l;
    EXPECT_EQ(d.FindLayer("STRUTTUR")->Color(), 1);
    EXPECT_EQ(d.FindLayer("PONTI")->Color(), 20);
    EXPECT_TRUE(ProgettoModificato);

    // New lines reuse the numbers 1 and 2: no structure claims them.
    Linea(d, "STRUTTUR", 0, 0, 1, 0);
    Linea(d, "STRUTTUR", 0, 1, 1, 1);
    EXPECT_EQ(StrutturaDellEntita(d, 1), 0);
    EXPECT_EQ(StrutturaDellEntita(d, 2), 0);
    Impostazioni.OptAddNumStru = 1;
    EXPECT_TRUE(EtichetteStrutture(d, 1).empty());
    Impostazioni.OptAddNumStru = 0;
}

TEST_F(ProvaComandi, LinksFollowTheirEntityWhenAnEarlierOneIsRemoved)
{
    PlanixDrawing &d = disegno();
    for (int i = 1; i <= 3; ++i) {
        Linea(d, "STRUTTUR", 0, i, 5, i);
        StruttureEdilizie[std::size_t(i)].usato = QStringLiteral("S");
        CollegaEntita(d, i, StruttureEdilizie[std::size_t(i)].handleDXF, StruttureEdilizie[std::size_t(i)].NumeroEntita);
    }
    d.Entities.Remove(1);
    AggiornaNumeriEntita(d);
    EXPECT_EQ(StruttureEdilizie[1].NumeroEntita, 0);   // its entity is gone
    EXPECT_EQ(StruttureEdilizie[2].NumeroEntita, 1);
    EXPECT_EQ(StruttureEdilizie[3].NumeroEntita, 2);
    EXPECT_EQ(StrutturaDellEntita(d, 1), 2);
    // An element of an older file, without a handle, keeps its number.
    StruttureEdilizie[4].usato = QStringLiteral("S");
    StruttureEdilizie[4].NumeroEntita = 2;
    EXPECT_EQ(EntitaCollegata(d, 0, 2), 2);
    EXPECT_EQ(EntitaCollegata(d, 0, 9), 0);
    // A handle that no entity carries any more: gone, unless the entity at its number has no
    // handle at all (a plan saved as release 12 keeps none).
    EXPECT_EQ(EntitaCollegata(d, 0x7777, 2), 0);
    Linea(d, "STRUTTUR", 0, 9, 5, 9);
    EXPECT_EQ(EntitaCollegata(d, 0x7777, d.Entities.Count()), d.Entities.Count());
}

TEST_F(ProvaComandi, StructureNumbersStandBesideTheirLines)
{
    PlanixDrawing &d = disegno();
    d.AddLayer("STRUTTUR");
    d.AddLayer("PONTI");
    d.FindLayer("STRUTTUR")->setLayerOn(true);
    Linea(d, "STRUTTUR", 0, 0, 4, 2);                    // 1: structure 1
    Linea(d, "STRUTTUR", 0, 0, 4, 2, "POLYLINE");        // 2: structure 2, not a line
    Linea(d, "PONTI", 2, 2, 2, 6);                       // 3: bridge 1
    d.AddEntity("PONTI");                                // 4: bridge 2, polyline of two vertices
    d.Entity->setEntityType("LWPOLYLINE");
    for (double x : {1.0, 3.0}) {
        d.AddVertex(4);
        d.Entity->Vertexes.Last()->setX0(x);
        d.Entity->Vertexes.Last()->setY0(1);
    }
    d.AddEntity("PONTI");                                // 5: bridge 3, one vertex
    d.Entity->setEntityType("POLYLINE");
    d.AddVertex(5);
    for (int i = 1; i <= 2; ++i) {
        StruttureEdilizie[std::size_t(i)].usato = QStringLiteral("S");
        StruttureEdilizie[std::size_t(i)].NumeroEntita = i;
    }
    for (int i = 1; i <= 3; ++i) {
        PontiTermici[std::size_t(i)].usato = QStringLiteral("S");
        PontiTermici[std::size_t(i)].NumeroEntita = i + 2;
    }
    EXPECT_TRUE(EtichetteStrutture(d, 0).empty());
    const auto e = EtichetteStrutture(d, 1);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].numero, 1);
    EXPECT_FLOAT_EQ(e[0].x, 2.02f);
    EXPECT_FLOAT_EQ(e[0].y, 1.02f);
    EXPECT_EQ(e[0].colore, 255);
    EXPECT_EQ(e[1].numero, 1);
    EXPECT_FLOAT_EQ(e[1].y, 4.02f);
    EXPECT_EQ(e[1].colore, 255 + 255 * 65536);
    EXPECT_EQ(e[2].numero, 2);
    EXPECT_FLOAT_EQ(e[2].x, 2.02f);
    // STRUTTUR off: no number at all, the bridges' included.
    d.FindLayer("STRUTTUR")->setLayerOn(false);
    EXPECT_TRUE(EtichetteStrutture(d, 1).empty());
}

TEST_F(ProvaComandi, NewDrawingFromTheSettings)
{
    Impostazioni.OptPlotScale = 2;
    Impostazioni.OptShowPlotMargins = 1;
    Impostazioni.OptPlotMode = 3;
    DirezioneNord = {1, 2, 3, 4};
    Linea(disegno(), "0", 0, 0, 50, 50);
    c->PreparaNuovoDisegno();
    const PlanixDrawing &d = disegno();
    EXPECT_EQ(d.Entities.Count(), 0);
    EXPECT_EQ(d.LUNITS, 2);
    EXPECT_EQ(d.LUPREC, 2);
    EXPECT_EQ(FmtCoords, "###,###,###,###,##0.00");
    EXPECT_FLOAT_EQ(d.LIMMAXx, 20);
    EXPECT_FLOAT_EQ(d.LIMMAXy, 20);
    EXPECT_FLOAT_EQ(piano().PlotScale, 2);
    EXPECT_TRUE(piano().ShowPlotMargins);
    EXPECT_EQ(piano().PlotMode, 3);
    EXPECT_EQ(DirezioneNord.X0 + DirezioneNord.Y0 + DirezioneNord.X1 + DirezioneNord.Y1, 0);
    // The window shows the square of the limits.
    EXPECT_LE(d.MinX, 0.0f);
    EXPECT_GE(d.MaxX, 20.0f);
}

TEST(FormatoCoordinate, FollowsUnitsAndPrecision)
{
    PlanixDrawing d;
    struct Caso {
        int unita, decimali;
        const char *atteso;
    };
    const Caso casi[] = {{2, 2, "###,###,###,###,##0.00"}, {2, 0, "###,###,###,###,##0"},
                         {1, 2, "0.00E+00"},               {1, 0, "0E+00"},
                         {4, 3, "0E+00"}};   // architectural keeps the format before
    for (const Caso &k : casi) {
        d.LUNITS = int16_t(k.unita);
        d.LUPREC = int16_t(k.decimali);
        ImpostaFormatoCoordinate(d);
        EXPECT_EQ(FmtCoords, k.atteso) << k.unita << " " << k.decimali;
    }
    // Fractional units keep the drawing's decimals: the text reads back as the same point.
    EXPECT_EQ(formatta_frac(2.9f, 2), "2.90");
    EXPECT_EQ(formatta_frac(-0.1f, 2), "-0.10");
    EXPECT_EQ(formatta_frac(-2.75f, 0), "-3");
    const QString decimale = std::exchange(SeparatoreDecimale, QStringLiteral("."));
    const QString migliaia = std::exchange(SeparatoreMigliaia, QStringLiteral(","));
    EXPECT_FLOAT_EQ(float(LeggiNumero(formatta_frac(1234.5f, 2)).value_or(0)), 1234.5f);
    SeparatoreDecimale = decimale;
    SeparatoreMigliaia = migliaia;
}

TEST_F(ProvaComandi, RegenerationOfTheCommandShowsItsProgress)
{
    for (int i = 0; i < 3; ++i)
        Linea(disegno(), "0", 0, i, 1, i);
    piano().Regen();
    EXPECT_FALSE(registro->scritture[0].contains("Rigenerazione disegno in corso..."));
    Esegui("mnuDisegnoRigenera");
    EXPECT_TRUE(registro->scritture[0].contains("Rigenerazione disegno in corso..."));
    EXPECT_EQ(registro->TestoPannello(1), "");
    EXPECT_FALSE(RigenerazioneInCorso);
    EXPECT_EQ(registro->clessidra, 0);
    EXPECT_GT(registro->clessidraMassima, 0);
}

TEST_F(ProvaComandi, EveryItemOfTheDrawingMenuRunsItsCommand)
{
    c->DialogoPiani = [] {};
    int plot = 0;
    c->DialogoPlot = [&] { ++plot; };
    Linea(disegno(), "0", 0, 0, 1, 1);
    std::function<void(QMenu *)> percorri = [&](QMenu *m) {
        for (QAction *a : m->actions()) {
            if (a->menu())
                percorri(a->menu());
            else if (!a->isSeparator())
                a->trigger();
        }
    };
    percorri(f->findChild<QMenu *>("mnuDisegno"));
    for (const QString &t : registro->testiBox())
        EXPECT_FALSE(t.contains("non è ancora disponibile in questa versione del programma")) << t.toStdString();
    EXPECT_EQ(plot, 1);
}
