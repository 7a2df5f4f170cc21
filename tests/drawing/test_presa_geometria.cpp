// The take-off against the figures the plans were drawn with (fixtures written by presa_geometria.py):
// a house of two rooms and a garage in m, cm and mm, near the origin and on national-grid
// coordinates, its outlines traced both ways; a plan of particular cases (an arc in an outline, a
// courtyard, a mirrored outline, walls broken at doors, a wall as a polyline, a block).
#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"
#include "drawing/commands/presa_piano.h"
#include "drawing/commands/stato_comandi.h"
#include "drawing/commands/strutture_da_piano.h"
#include "drawing/planix_display.h"
#include "drawing/planix_drawing.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double Pi = std::acos(-1.0);

struct Pianta {
    PlanixDrawing d;
    PlanixDisplay v{d};
    explicit Pianta(const QString &nome) { d.ReadDXF(QStringLiteral(DERUVOD_FIXTURES "/drawing/") + nome); }
};

class PresaGeometria : public ::testing::Test {
protected:
    void SetUp() override
    {
        SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
        StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[1];
        t.usato = QStringLiteral("S");
        t.tipos = QStringLiteral("O");
        t.trasmittanza = 0.3f;
        DirezioneNord = {};
        AltezzaCorrente = 0;
        StrutturaOspiteVetrata = -1;
        serviziStrutturePiano() = {};
    }
    void TearDown() override
    {
        serviziStrutturePiano() = {};
        DirezioneNord = {};
    }
    RegistroMessaggi registro;
};

// One wall as drawn: its ends (m, before units and offset), height, owner, adjacency, exposure.
struct MuroAtteso {
    double x1, y1, x2, y2, h;
    int zona, adiacenza;
    const char *esposizione;
};

void ControllaMuro(int slot, const MuroAtteso &m)
{
    SCOPED_TRACE(slot);
    const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(slot)];
    ASSERT_EQ(s.usato, "S");
    EXPECT_NEAR(s.superficie, m.h * std::hypot(m.x2 - m.x1, m.y2 - m.y1), 0.0051);
    EXPECT_EQ(s.zona_termica, m.zona);
    EXPECT_EQ(s.adiacenza, m.adiacenza);
    EXPECT_EQ(s.esposizione, QString::fromLatin1(m.esposizione));
}

// The house: the north line at 60 degrees from +X, so that +X faces bearing 60 ("NE"), +Y 330
// ("NO"), -X 240 ("SO") and -Y 150 ("SE"). Each wall faces the side away from its owner zone,
// whichever way it was drawn; the wall between the rooms is internal, the one to the garage faces it.
const MuroAtteso MuriCasa[] = {
    {0, 0, 8.13, 0, 2.85, 1, 1, "SE"},       {0, 0, 0, 6, 2.85, 1, 1, "SO"},
    {0, 6, 5, 6, 2.85, 1, 2001, "NO"},       {8.13, 6, 5, 6, 2.85, 1, 1, "NO"},
    {8.13, 0, 8.13, 6, 2.85, 1, 4000, "NE"}, {12.48, 0, 8.13, 0, 2.85, 2, 1, "SE"},
    {12.48, 0, 12.48, 6, 2.85, 2, 1, "NE"},  {8.13, 6, 12.48, 6, 2.85, 2, 1, "NO"},
    {0, 10, 5, 10, 2.5, 2001, 1, "NO"},
};

TEST_F(PresaGeometria, TheHouseInEveryUnitAndAnywhereOnTheGrid)
{
    const struct {
        const char *file;
        double unita, est, nord;
    } piante[] = {{"casa_m.dxf", 1, 0, 0},
                  {"casa_m_rete.dxf", 1, 1523456, 5012345},
                  {"casa_cm_rete.dxf", 100, 1523456, 5012345},
                  {"casa_mm_rete.dxf", 1000, 1523456, 5012345}};
    for (const auto &k : piante) {
        SCOPED_TRACE(k.file);
        SetUp();
        Pianta p(QString::fromLatin1(k.file));
        const EsitoPresa e = PresaDalPiano(p.v, {1 / k.unita, 2.7f, false});

        // Zones: 8.13 x 6 and 4.35 x 6, 2.85 m high; the garage 5 x 4, 2.5 m high.
        EXPECT_NEAR(ZoneTermiche[1].superfice_utile, 8.13 * 6, 0.01);
        EXPECT_NEAR(ZoneTermiche[1].volume, 8.13 * 6 * 2.85, 0.01);
        EXPECT_NEAR(ZoneTermiche[1].superficie, 2 * (8.13 + 6) * 2.85 + 2 * 8.13 * 6, 0.01);
        EXPECT_NEAR(ZoneTermiche[2].superfice_utile, 4.35 * 6, 0.01);
        EXPECT_NEAR(ZoneTermiche[2].volume, 4.35 * 6 * 2.85, 0.01);
        EXPECT_NEAR(ZoneNonRiscaldate[1].volume, 5 * 4 * 2.5, 0.01);

        // North: as drawn, to the last digit the file holds.
        EXPECT_NEAR(DirezioneNord.X0, (15 + k.est) * k.unita, 1e-6 * k.unita);
        EXPECT_NEAR(DirezioneNord.Y0, k.nord * k.unita, 1e-6 * k.unita);
        EXPECT_NEAR(std::atan2(DirezioneNord.Y1 - DirezioneNord.Y0, DirezioneNord.X1 - DirezioneNord.X0) * 180 / Pi,
                    60, 1e-6);

        // The wall drawn twice makes one structure, the line of no length none; both are said.
        EXPECT_EQ(e.muri.presi, 9);
        EXPECT_EQ(e.muriDoppi, 1);
        EXPECT_EQ(e.muriNulli, 1);
        for (int i = 0; i < 9; ++i)
            ControllaMuro(i + 1, MuriCasa[i]);
        // The floor under the bedroom lies on the ground; the roof over the living room is a
        // horizontal surface.
        const StrutturaEdilizia &pavimento = StruttureEdilizie[10], &tetto = StruttureEdilizie[11];
        EXPECT_NEAR(tetto.superficie, 8.13 * 6, 0.01);
        EXPECT_EQ(tetto.esposizione, "OZ");
        EXPECT_EQ(tetto.zona_termica, 1);
        EXPECT_EQ(tetto.adiacenza, 1);
        EXPECT_NEAR(pavimento.superficie, 4.35 * 6, 0.01);
        EXPECT_EQ(pavimento.zona_termica, 2);
        EXPECT_EQ(pavimento.adiacenza, 3000);
        EXPECT_FALSE(SlotUsato(StruttureEdilizie[12].usato));
        const QString avviso = e.MessaggioEsclusi();
        EXPECT_TRUE(
            avviso.contains(QStringLiteral("- 1 linea sul layer STRUTTUR ripetuta sopra un muro già importato")))
            << avviso.toStdString();
        EXPECT_TRUE(avviso.contains(QStringLiteral("- 1 linea sul layer STRUTTUR di lunghezza nulla")))
            << avviso.toStdString();
    }
}

TEST_F(PresaGeometria, ArcsCourtyardsMirroredOutlinesDoorsAndWhatIsLeftOut)
{
    const struct {
        const char *file;
        double unita;
    } piante[] = {{"particolari_m.dxf", 1}, {"particolari_mm_rete.dxf", 1000}};
    for (const auto &k : piante) {
        SCOPED_TRACE(k.file);
        SetUp();
        Pianta p(QString::fromLatin1(k.file));
        const EsitoPresa e = PresaDalPiano(p.v, {1 / k.unita, 2.7f, false});

        // The bay room 8 x 6 with a half circle of radius 2: its area, volume and envelope with the arc.
        const double area = 48 + Pi * 2 * 2 / 2, perimetro = 8 + 6 + 8 + 1 + 1 + Pi * 2;
        EXPECT_NEAR(ZoneTermiche[1].superfice_utile, area, 0.01);
        EXPECT_NEAR(ZoneTermiche[1].volume, area * 2.7, 0.01);
        EXPECT_NEAR(ZoneTermiche[1].superficie, perimetro * 2.7 + 2 * area, 0.01);
        // The building 20 x 20 less its courtyard 4 x 4, whose edges face the outside too.
        EXPECT_EQ(ZoneTermiche[2].numeroEnt, 2);
        EXPECT_NEAR(ZoneTermiche[2].superfice_utile, 400 - 16, 0.01);
        EXPECT_NEAR(ZoneTermiche[2].volume, (400 - 16) * 3, 0.01);
        EXPECT_NEAR(ZoneTermiche[2].superficie, (80 + 16) * 3 + 2 * 384, 0.01);
        EXPECT_EQ(e.cortili, 1);
        // The mirrored room and the room with doors, 6 x 5 each.
        EXPECT_EQ(ZoneTermiche[3].numeroEnt, 5);
        EXPECT_NEAR(ZoneTermiche[3].superfice_utile, 30, 0.01);
        EXPECT_EQ(ZoneTermiche[4].numeroEnt, 7);
        EXPECT_NEAR(ZoneTermiche[4].volume, 90, 0.01);
        EXPECT_FALSE(SlotUsato(ZoneTermiche[5].usato));
        EXPECT_NEAR(DatiProgetto.area_pavi, area + 384 + 30 + 30, 0.02);

        // North along +Y. The courtyard's wall faces the courtyard; the mirrored room's wall is found
        // where the plan shows it; every piece of the walls broken at doors keeps its room.
        const MuroAtteso muri[] = {
            {28, 8, 32, 8, 3, 2, 1, "N "},  {50, 0, 56, 0, 3, 3, 1, "S "},  {60, 0, 62, 0, 3, 4, 1, "S "},
            {63, 0, 66, 0, 3, 4, 1, "S "},  {66, 0, 66, 2, 3, 4, 1, "E "},  {66, 3, 66, 5, 3, 4, 1, "E "},
            {66, 5, 64, 5, 3, 4, 1, "N "},  {63, 5, 60, 5, 3, 4, 1, "N "},  {60, 5, 60, 3, 3, 4, 1, "O "},
            {60, 2, 60, 0, 3, 4, 1, "O "},
        };
        EXPECT_EQ(e.muri.presi, 10);
        for (int i = 0; i < 10; ++i)
            ControllaMuro(i + 1, muri[i]);

        // The wall drawn as a polyline and the one inside a block are named with their count; the
        // window block on its own layer holds nothing the take-off reads.
        EXPECT_EQ(e.polilineeMuri, 1);
        EXPECT_EQ(e.elementiNeiBlocchi, 1);
        const QString avviso = e.MessaggioEsclusi();
        EXPECT_TRUE(avviso.contains(QStringLiteral("- 1 polilinea sul layer STRUTTUR"))) << avviso.toStdString();
        EXPECT_TRUE(avviso.contains(QStringLiteral("- 1 elemento dentro un blocco"))) << avviso.toStdString();
        EXPECT_TRUE(avviso.contains(QStringLiteral("cortile"))) << avviso.toStdString();
        // The window block on its own layer is named there, with its count.
        EXPECT_TRUE(avviso.contains(QStringLiteral("Elementi del disegno che la presa dei dati non legge, per layer:"
                                                   "\r\n\r\n- layer FINESTRE: 1 elemento\r\n")))
            << avviso.toStdString();
    }
}

} // namespace
