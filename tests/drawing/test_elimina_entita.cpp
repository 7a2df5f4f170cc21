// Removing an entity from the plan keeps every link of the project's tables on its own entity.
#include "drawing/commands/elimina_entita.h"
#include "drawing/commands/stato_comandi.h"
#include "drawing/planix_drawing.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"

#include <gtest/gtest.h>

TEST(EliminaEntitaPiano, LinksOfAllFiveTablesFollowTheirEntities)
{
    NuovoProgetto();
    PlanixDrawing d;
    for (int i = 1; i <= 22; ++i) {
        d.AddEntity(QStringLiteral("STRUTTUR"));
        d.Entity->setEntityType(QStringLiteral("LINE"));
        d.Entity->setX1(i);
    }
    // Linked by handle: structure 1 to entity 9, bridge 1 to 15, bridge 2 to 12.
    StruttureEdilizie[1].usato = QStringLiteral("S");
    CollegaEntita(d, 9, StruttureEdilizie[1].handleDXF, StruttureEdilizie[1].NumeroEntita);
    PontiTermici[1].usato = PontiTermici[2].usato = QStringLiteral("S");
    CollegaEntita(d, 15, PontiTermici[1].handleDXF, PontiTermici[1].NumeroEntita);
    CollegaEntita(d, 12, PontiTermici[2].handleDXF, PontiTermici[2].NumeroEntita);
    // By number alone: an older file's structure at 18 and the zones' outlines.
    StruttureEdilizie[2].usato = QStringLiteral("S");
    StruttureEdilizie[2].NumeroEntita = 18;
    ZoneTermiche[1].numeroEnt = 20;
    ZoneNonRiscaldate[1].numeroEnt = 12;
    ZoneATemperaturaCostante[1].numeroEnt = 3;

    ASSERT_TRUE(EliminaEntitaPiano(d, 12));
    EXPECT_EQ(d.Entities.Count(), 21);
    EXPECT_EQ(StruttureEdilizie[1].NumeroEntita, 9);
    EXPECT_EQ(PontiTermici[1].NumeroEntita, 14);
    EXPECT_EQ(PontiTermici[2].NumeroEntita, 0);
    EXPECT_EQ(StruttureEdilizie[2].NumeroEntita, 17);
    EXPECT_EQ(ZoneTermiche[1].numeroEnt, 19);
    EXPECT_EQ(ZoneNonRiscaldate[1].numeroEnt, 0);
    EXPECT_EQ(ZoneATemperaturaCostante[1].numeroEnt, 3);
    // The links name the same lines as before.
    EXPECT_EQ(PonteDellEntita(d, 14), 1);
    EXPECT_EQ(d.Entities.Item(14)->X1(), 15);
    EXPECT_EQ(StrutturaDellEntita(d, 9), 1);
    EXPECT_FALSE(EliminaEntitaPiano(d, 22));
    EXPECT_EQ(d.Entities.Count(), 21);
}
