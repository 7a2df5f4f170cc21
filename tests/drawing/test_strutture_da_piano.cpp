// Polygon measures, the exposure of a wall against the north line, the point-in-outline test,
// the owner-zone search and the creation of placed structures from a segment or a polyline.
#include "drawing/commands/poligoni.h"
#include "drawing/commands/stato_comandi.h"
#include "drawing/commands/strutture_da_piano.h"
#include "drawing/commands/ui/dialogo_vetrata.h"
#include "drawing/planix_class.h"
#include "drawing/planix_display.h"
#include "drawing/planix_drawing.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using Vertici = std::vector<VerticePoligono>;

TEST(MisurePoligono, AreaAndPerimeterOfTheClosedOutline)
{
    const struct {
        const char *caso;
        Vertici v;
        float area, perimetro;
    } casi[] = {
        {"square counter-clockwise", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100, 40},
        {"square clockwise", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, -100, 40},
        {"first vertex repeated at the end", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 100, 40},
        {"repeated consecutive vertex", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}, 100, 40},
        {"open path with its closing edge", {{0, 0}, {4, 0}, {4, 3}}, 6, 12},
        {"one vertex", {{3, 4}}, 0, 0},
        {"two vertices", {{0, 0}, {3, 4}}, 0, 10},
        {"three collinear vertices", {{0, 0}, {1, 1}, {2, 2}}, 0, float(4 * std::sqrt(2.0))},
        {"no vertex", {}, 0, 0},
        // A half circle of radius 2 bulging out of the east side of a room 8 x 6, traced both ways,
        // and a circle of radius 1 drawn as two arcs.
        {"arc out of a counter-clockwise outline", {{0, 0}, {8, 0}, {8, 1, 1}, {8, 5}, {8, 6}, {0, 6}},
         float(48 + 2 * std::acos(-1.0)), float(24 + 2 * std::acos(-1.0))},
        {"arc out of a clockwise outline", {{0, 0}, {0, 6}, {8, 6}, {8, 5, -1}, {8, 1}, {8, 0}},
         float(-48 - 2 * std::acos(-1.0)), float(24 + 2 * std::acos(-1.0))},
        {"circle of two arcs", {{0, 0, 1}, {2, 0, 1}}, float(std::acos(-1.0)), float(2 * std::acos(-1.0))},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_FLOAT_EQ(CalcolaAreaPoligono(c.v), c.area);
        EXPECT_FLOAT_EQ(CalcolaPerimetroPoligono(c.v), c.perimetro);
    }
    // The fan accumulates in double: a small outline far from the origin keeps its area.
    EXPECT_NEAR(CalcolaAreaPoligono(Vertici{{1e6, 1e6}, {1e6 + 1, 1e6}, {1e6 + 1, 1e6 + 1}, {1e6, 1e6 + 1}}), 1.0,
                1e-6);
    EXPECT_FLOAT_EQ(CalcolaLunghezzaPercorso(Vertici{{0, 0}, {4, 0}, {4, 3}}), 7);
}

TEST(EsposizioneStrutture, SectorsExcludeTheirLowerBound)
{
    const std::pair<double, const char *> casi[] = {
        {0, "E "},     {22.5, "E "},   {22.6, "NE"},  {67.5, "NE"},  {90, "N "},    {112.5, "N "},
        {112.6, "NO"}, {157.5, "NO"},  {180, "O "},   {202.5, "O "}, {225, "SO"},   {247.5, "SO"},
        {270, "S "},   {292.5, "S "},  {300, "SE"},   {337.5, "SE"}, {337.6, "E "}, {359.9, "E "},
    };
    for (const auto &[a, atteso] : casi)
        EXPECT_EQ(EsposizioneDaAngolo(a), QString::fromLatin1(atteso)) << a;
}

TEST(EsposizioneStrutture, WallsFaceTheirRightHandSide)
{
    const LineaNordSud nord{0, 0, 0, 10};
    EXPECT_EQ(EsposizioneSegmento(0, 0, 10, 0, nord), "S ");
    EXPECT_EQ(EsposizioneSegmento(10, 0, 10, 10, nord), "E ");
    EXPECT_EQ(EsposizioneSegmento(10, 10, 0, 10, nord), "N ");
    EXPECT_EQ(EsposizioneSegmento(0, 10, 0, 0, nord), "O ");
    const double r = std::acos(-1.0) / 180;
    const LineaNordSud a300{0, 0, float(std::cos(300 * r)), float(std::sin(300 * r))};
    const LineaNordSud a280{0, 0, float(std::cos(280 * r)), float(std::sin(280 * r))};
    EXPECT_EQ(EsposizioneSegmento(0, 0, 10, 0, a300), "NE");
    EXPECT_EQ(EsposizioneSegmento(0, 0, 10, 0, a280), "N ");
    EXPECT_EQ(EsposizioneSegmento(0, 0, 10, 0, LineaNordSud{}), "  ");
}

// A plan for the owner tests and the creations: outlines added as closed LWPOLYLINEs.
struct Piano {
    PlanixDrawing d;
    PlanixDisplay v{d};
    PlanixClass g;
    Piano() { d.NewDrawing(); }
    int32_t contorno(const Vertici &pts, const QString &layer = QStringLiteral("ZONE"))
    {
        const int32_t n = g.AddLWPolyLine(v, true, 0, {}, layer);
        for (const auto &p : pts)
            g.AddVertex(v, float(p.X), float(p.Y), 0, n);
        return n;
    }
    int32_t linea(float x0, float y0, float x1, float y1, const QString &layer = QStringLiteral("ZONE"))
    {
        g.AddLine(v, x0, y0, 0, x1, y1, 0, int16_t(0), QString(), layer);
        return d.Entities.Count();
    }
};

Vertici Rettangolo(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

class StruttureDaPiano : public ::testing::Test {
protected:
    void SetUp() override
    {
        SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
        DirezioneNord = {0, 0, 0, 10};
        AltezzaCorrente = 3;
        StrutturaOspiteVetrata = -1;
        serviziStrutturePiano() = {};
        serviziStrutturePiano().ScriviColonnaStruttura = [this](int s, bool stile) { colonne.emplace_back(s, stile); };
        for (int t : {1, 2}) {
            StruttureEdilizieTipo[t].usato = QStringLiteral("S");
            StruttureEdilizieTipo[t].tipos = t == 1 ? QStringLiteral("O") : QStringLiteral("V");
        }
    }
    void TearDown() override
    {
        serviziStrutturePiano() = {};
        DirezioneNord = {};
        AltezzaCorrente = 0;
    }
    template <typename Z> void zona(Z &z, int32_t numero)
    {
        z.usato = QStringLiteral("S");
        z.numeroEnt = numero;
    }
    RegistroMessaggi registro;
    Piano p;
    std::vector<std::pair<int, bool>> colonne;
};

TEST_F(StruttureDaPiano, PointInOutlineWithItsBoundary)
{
    const int32_t q = p.contorno(Rettangolo(0, 0, 10, 10));
    const PlanixEntity &c = *p.d.Entities.Item(q);
    // Every point of an edge or a vertex is inside, whichever edge it is on; a hair outside is out.
    const struct {
        double x, y;
        bool dentro;
    } casi[] = {
        {5, 5, true},  {15, 5, false}, {10, 5, true},  {5, 0, true},      {0, 0, true},     {10, 10, true},
        {5, 10, true}, {0, 5, true},   {10, 0, true},  {-1, 5, false},    {10.001, 5, false}, {5, -0.001, false},
    };
    for (const auto &k : casi)
        EXPECT_EQ(VerificaPuntoInterno(k.x, k.y, c), k.dentro) << k.x << "," << k.y;
    // A LINE never holds a point.
    const PlanixEntity &l = *p.d.Entities.Item(p.linea(0, 0, 10, 10));
    EXPECT_FALSE(VerificaPuntoInterno(0, 0, l));
    EXPECT_FALSE(VerificaPuntoInterno(5, 5, l));
}

// The exposure is the side away from the owner zone, however the outline and the wall were drawn;
// a wall on the edge between two zones faces the other one.
TEST_F(StruttureDaPiano, WallsFaceAwayFromTheirZone)
{
    // Zone 1 traced clockwise, unheated zone 1 east of it, thermal zone 2 north of it.
    zona(ZoneTermiche[1], p.contorno({{0, 0}, {0, 10}, {10, 10}, {10, 0}}));
    zona(ZoneNonRiscaldate[1], p.contorno(Rettangolo(10, 0, 15, 10), QStringLiteral("ZNR")));
    zona(ZoneTermiche[2], p.contorno(Rettangolo(0, 10, 10, 20)));
    const struct {
        double x1, y1, x2, y2;
        const char *esposizione;
        int zona, adiacenza;
    } casi[] = {
        {0, 0, 10, 0, "S ", 1, 1},     {10, 0, 0, 0, "S ", 1, 1},        {0, 0, 0, 10, "O ", 1, 1},
        {0, 10, 0, 0, "O ", 1, 1},     {10, 0, 10, 10, "E ", 1, 2001},   {10, 10, 10, 0, "E ", 1, 2001},
        {0, 10, 10, 10, "N ", 1, 4000}, {15, 10, 15, 0, "E ", 2001, 1},  {2, 2, 8, 2, "S ", 1, 1},
        {2, 2, 8, 8, "SE", 1, 1},
    };
    for (const auto &k : casi) {
        SCOPED_TRACE(testing::Message() << k.x1 << "," << k.y1 << " " << k.x2 << "," << k.y2);
        const int s = InserisciStrutturaDaSegmento(p.d, k.x1, k.y1, k.x2, k.y2, 1);
        const StrutturaEdilizia &r = StruttureEdilizie[std::size_t(s)];
        EXPECT_EQ(r.esposizione, QString::fromLatin1(k.esposizione));
        EXPECT_EQ(r.zona_termica, k.zona);
        EXPECT_EQ(r.adiacenza, k.adiacenza);
    }
}

TEST_F(StruttureDaPiano, OwnerZoneInTheSearchOrder)
{
    // Thermal zones 1, 3 and 4 elsewhere; 2 and 5 share the edge x = 10; zone 4 and unheated zone 1
    // both hold the area around (52, 52).
    zona(ZoneTermiche[1], p.contorno(Rettangolo(100, 100, 110, 110)));
    zona(ZoneTermiche[2], p.contorno(Rettangolo(0, 0, 10, 10)));
    zona(ZoneTermiche[3], p.contorno(Rettangolo(200, 200, 210, 210)));
    zona(ZoneTermiche[4], p.contorno(Rettangolo(50, 50, 60, 60)));
    zona(ZoneTermiche[5], p.contorno(Rettangolo(10, 0, 20, 10)));
    zona(ZoneNonRiscaldate[1], p.contorno(Rettangolo(50, 50, 55, 55), QStringLiteral("ZNR")));
    zona(ZoneNonRiscaldate[2], p.contorno(Rettangolo(70, 70, 80, 80), QStringLiteral("ZNR")));
    zona(ZoneATemperaturaCostante[1], p.contorno(Rettangolo(90, 70, 95, 80), QStringLiteral("ZTCOST")));
    EXPECT_EQ(ZonaDelSegmento(p.d, 10, 2, 10, 8), 2);
    EXPECT_EQ(ZonaDelSegmento(p.d, 51, 51, 54, 54), 4);
    EXPECT_EQ(ZonaDelSegmento(p.d, 71, 71, 79, 79), 2002);
    EXPECT_EQ(ZonaDelSegmento(p.d, 91, 71, 94, 79), 1001);
    EXPECT_EQ(ZonaDelSegmento(p.d, 15, 5, 25, 5), 0);
    // One end on zone 2's right edge, the other on its bottom edge: zone 2 holds the segment.
    EXPECT_EQ(ZonaDelSegmento(p.d, 10, 5, 5, 0), 2);

    // Polylines: every vertex by the horizontal test.
    const PlanixEntity &dentro = *p.d.Entities.Item(p.contorno(Rettangolo(72, 72, 78, 78), QStringLiteral("PAVIMENT")));
    EXPECT_EQ(ZonaDellaPolilinea(p.d, dentro), 2002);
    const PlanixEntity &fuori = *p.d.Entities.Item(p.contorno(Rettangolo(72, 72, 82, 78), QStringLiteral("PAVIMENT")));
    EXPECT_EQ(ZonaDellaPolilinea(p.d, fuori), 0);
    // An outline number beyond the plan names nothing: that zone is skipped, the search goes on.
    ZoneTermiche[1].numeroEnt = 9999;
    EXPECT_EQ(ZonaDellaPolilinea(p.d, dentro), 2002);
    EXPECT_EQ(ZonaDelSegmento(p.d, 71, 71, 79, 79), 2002);
}

TEST_F(StruttureDaPiano, WallFromASegment)
{
    zona(ZoneTermiche[1], p.contorno(Rettangolo(0, 0, 10, 10)));
    p.linea(50, 50, 60, 60, QStringLiteral("STRUTTUR"));
    // A free slot with leftovers of an earlier structure starts from the blank record.
    StruttureEdilizie[1].usato = QStringLiteral("N");
    StruttureEdilizie[1].zona_termica = 7;
    StruttureEdilizie[1].Note = QStringLiteral("vecchia");
    StruttureEdilizie[1].adiacenza = 0;
    const int s = InserisciStrutturaDaSegmento(p.d, 1, 1, 1 + 4.567f, 1, 1);
    ASSERT_EQ(s, 1);
    const StrutturaEdilizia &r = StruttureEdilizie[1];
    EXPECT_EQ(r.usato, "S");
    EXPECT_EQ(r.zona_termica, 1);
    EXPECT_FLOAT_EQ(r.superficie, 13.70f);
    EXPECT_EQ(r.esposizione, "S ");
    EXPECT_EQ(r.adiacenza, 1);
    EXPECT_EQ(r.struttura_tipo, 1);
    EXPECT_EQ(r.Ft, 1);
    EXPECT_EQ(r.Fc, 0);
    EXPECT_EQ(r.Note, "");
    EXPECT_EQ(r.NumeroEntita, p.d.Entities.Count() + 1);
    EXPECT_EQ(colonne, (std::vector<std::pair<int, bool>>{{1, true}}));

    // Outside every zone: no owner; a glazed type gets Fc 1; the scale turns drawn units into metres.
    const int v = InserisciStrutturaDaSegmento(p.d, 500, 0, 500, 200, 2, 0.01);
    EXPECT_EQ(StruttureEdilizie[v].zona_termica, 0);
    EXPECT_EQ(StruttureEdilizie[v].Fc, 1);
    EXPECT_FLOAT_EQ(StruttureEdilizie[v].superficie, 6.0f);
    EXPECT_EQ(StruttureEdilizie[v].esposizione, "E ");
    // A half goes to the even neighbour: 0.125 m² becomes 0.12.
    AltezzaCorrente = 0.5f;
    EXPECT_FLOAT_EQ(StruttureEdilizie[InserisciStrutturaDaSegmento(p.d, 0, 20, 0.25f, 20, 1)].superficie, 0.12f);
    EXPECT_TRUE(registro.box.empty());
}

TEST_F(StruttureDaPiano, FullTableRefusesTheCreation)
{
    for (int i = 1; i <= MaxStruttureEdilizie; ++i)
        StruttureEdilizie[i].usato = QStringLiteral("S");
    StrutturaOspiteVetrata = 3;
    const auto prima = std::make_unique<TabellaStruttureEdilizie>(StruttureEdilizie);
    EXPECT_EQ(InserisciStrutturaDaSegmento(p.d, 0, 0, 1, 0, 1), 0);
    const int32_t q = p.contorno(Rettangolo(0, 0, 2, 2), QStringLiteral("PAVIMENT"));
    EXPECT_EQ(InserisciStrutturaDaPolilinea(p.v, q, QStringLiteral("TE"), 1), 0);
    EXPECT_TRUE(StruttureEdilizie == *prima);
    EXPECT_EQ(StrutturaOspiteVetrata, -1);
    ASSERT_EQ(registro.box.size(), 2u);
    EXPECT_TRUE(registro.box[0].testo.contains(QStringLiteral("2000"))) << registro.box[0].testo.toStdString();
    EXPECT_TRUE(colonne.empty());
}

TEST_F(StruttureDaPiano, FloorsAndCeilingsFromPolylines)
{
    zona(ZoneTermiche[1], p.contorno(Rettangolo(0, 0, 10, 10)));
    zona(ZoneATemperaturaCostante[2], p.contorno(Rettangolo(50, 0, 60, 10), QStringLiteral("ZTCOST")));
    zona(ZoneNonRiscaldate[3], p.contorno(Rettangolo(20, 0, 30, 10), QStringLiteral("ZNR")));
    const int32_t te = p.contorno(Rettangolo(21, 1, 25, 4), QStringLiteral("PAVIMENT"));
    const int s = InserisciStrutturaDaPolilinea(p.v, te, QStringLiteral("TE"), 1);
    EXPECT_EQ(StruttureEdilizie[s].zona_termica, 2003);
    EXPECT_EQ(StruttureEdilizie[s].adiacenza, 3000);
    EXPECT_EQ(StruttureEdilizie[s].esposizione, "  ");
    EXPECT_FLOAT_EQ(StruttureEdilizie[s].superficie, 12);
    EXPECT_EQ(StruttureEdilizie[s].NumeroEntita, te);
    const int32_t oz = p.contorno(Rettangolo(51, 1, 53, 2), QStringLiteral("SOLAIO"));
    const int c = InserisciStrutturaDaPolilinea(p.v, oz, QStringLiteral("OZ"), 1, 2.0);
    EXPECT_EQ(StruttureEdilizie[c].zona_termica, 1002);
    EXPECT_EQ(StruttureEdilizie[c].adiacenza, 1);
    EXPECT_EQ(StruttureEdilizie[c].esposizione, "OZ");
    EXPECT_FLOAT_EQ(StruttureEdilizie[c].superficie, 8);   // 2 m² drawn at 2 m per unit
    const int32_t fuori = p.contorno(Rettangolo(8, 8, 12, 9), QStringLiteral("PAVIMENT"));
    EXPECT_EQ(StruttureEdilizie[InserisciStrutturaDaPolilinea(p.v, fuori, QStringLiteral("TE"), 1)].zona_termica, 0);
    EXPECT_EQ(colonne, (std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {3, false}}));
    EXPECT_EQ(InserisciStrutturaDaPolilinea(p.v, 999, QStringLiteral("TE"), 1), 0);
}

// The glazed element leaves its host through the one rule of the glazed insert.
TEST_F(StruttureDaPiano, GlazedElementSubtractedFromItsHost)
{
    int refill = 0;
    serviziStrutturePiano().RiduciStrutturaOspite = &RiduciStrutturaOspite;
    serviziStrutturePiano().VisualizzaProgetto = [&] { ++refill; };
    const struct {
        float ospite, atteso;
        bool messaggio;
    } casi[] = {{10.0f, 8.0f, false}, {1.5f, 1.5f, true}, {2.0f, 0.0f, false}};
    for (const auto &k : casi) {
        SCOPED_TRACE(k.ospite);
        SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
        StruttureEdilizieTipo[1].usato = StruttureEdilizieTipo[2].usato = QStringLiteral("S");
        StruttureEdilizieTipo[2].tipos = QStringLiteral("V");
        StrutturaEdilizia &h = StruttureEdilizie[1];
        h.usato = QStringLiteral("S");
        h.struttura_tipo = 1;
        h.superficie = k.ospite;
        registro.box.clear();
        refill = 0;
        StrutturaOspiteVetrata = 1;
        AltezzaCorrente = 1;
        const int s = InserisciStrutturaDaSegmento(p.d, 0, 0, 2, 0, 2);
        EXPECT_EQ(s, 2);
        EXPECT_FLOAT_EQ(StruttureEdilizie[2].superficie, 2.0f);
        EXPECT_FLOAT_EQ(StruttureEdilizie[1].superficie, k.atteso);
        EXPECT_EQ(StrutturaOspiteVetrata, -1);
        EXPECT_EQ(refill, 1);
        ASSERT_EQ(registro.box.size(), k.messaggio ? 1u : 0u);
        if (k.messaggio) {
            EXPECT_EQ(registro.box[0].icona, Icona::Critico);
        }
    }
    // A later opaque wall touches no other structure.
    const auto prima = StruttureEdilizie[1];
    InserisciStrutturaDaSegmento(p.d, 0, 5, 3, 5, 1);
    EXPECT_TRUE(StruttureEdilizie[1] == prima);
}

TEST(LayerStandard, MissingLayersAddedWithTheirViewChecks)
{
    PlanixDrawing d;
    d.NewDrawing();
    const std::vector<QString> voci = AggiungiLayer(d);
    EXPECT_EQ(voci, (std::vector<QString>{"mnuEditStrutture", "mnuEditTerreno", "mnuEditSolaio", "mnuEditZoneTermiche",
                                          "mnuEditVolume", "mnuEditZoneCost", "mnuEditNonRiscaldate"}));
    const std::pair<const char *, int> colori[] = {{"STRUTTUR", 1}, {"PAVIMENT", 7}, {"ZONE", 4}, {"LOCALI", 6},
                                                   {"PONTI", 20}};
    for (const auto &[n, c] : colori) {
        ASSERT_TRUE(d.FindLayer(QString::fromLatin1(n))) << n;
        EXPECT_EQ(d.FindLayer(QString::fromLatin1(n))->Color(), c) << n;
        EXPECT_TRUE(d.FindLayer(QString::fromLatin1(n))->LayerOn()) << n;
    }
    // A layer that exists keeps its state, and a second call adds nothing.
    d.FindLayer(QStringLiteral("ZONE"))->setLayerOn(false);
    EXPECT_TRUE(AggiungiLayer(d).empty());
    EXPECT_FALSE(d.FindLayer(QStringLiteral("ZONE"))->LayerOn());

    PlanixDrawing e;
    e.NewDrawing();
    e.AddLayer(QStringLiteral("STRUTTUR"), 3);
    e.AddLayer(QStringLiteral("NORD"), 2);
    const std::vector<QString> altre = AggiungiLayer(e);
    EXPECT_EQ(altre.size(), 6u);
    EXPECT_EQ(std::count(altre.begin(), altre.end(), QStringLiteral("mnuEditStrutture")), 0);
    EXPECT_EQ(e.FindLayer(QStringLiteral("STRUTTUR"))->Color(), 3);
}

} // namespace
