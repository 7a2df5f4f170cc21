// The take-off of a plan drawn on the standard layers (fixtures written by presa_piano.py): the same
// plan in metres and in centimetres gives the same project, the dialogs and the question on the data
// already there, and the lists that stop at their capacity.
#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"
#include "drawing/commands/presa_piano.h"
#include "drawing/commands/stato_comandi.h"
#include "drawing/commands/strutture_da_piano.h"
#include "drawing/planix_class.h"
#include "drawing/planix_display.h"
#include "drawing/planix_drawing.h"
#include "model/dati_progetto.h"
#include "model/input.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>

namespace {

const QString PiantaMetri = QStringLiteral(DERUVOD_FIXTURES "/drawing/presa_piano_m.dxf");
const QString PiantaCentimetri = QStringLiteral(DERUVOD_FIXTURES "/drawing/presa_piano_cm.dxf");

struct Pianta {
    PlanixDrawing d;
    PlanixDisplay v{d};
    explicit Pianta(const QString &file) { d.ReadDXF(file); }
};

// A realistic starting project: an opaque wall type S1 and a bridge type P1.
void ProgettoConTipi()
{
    SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
    StrutturaEdiliziaTipo &s = StruttureEdilizieTipo[1];
    s.usato = QStringLiteral("S");
    s.tipos = QStringLiteral("O");
    s.descrizione = QStringLiteral("Muratura in laterizio");
    s.trasmittanza = 0.8f;
    PonteTermicoTipo &p = PontiTermiciTipo[1];
    p.usato = QStringLiteral("S");
    p.descrizione = QStringLiteral("Angolo tra pareti");
    p.trasm_lin = 0.1f;
}

class PresaPiano : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgettoConTipi();
        DirezioneNord = {};
        AltezzaCorrente = 0;
        StrutturaOspiteVetrata = -1;
        ProgettoModificato = false;
        serviziStrutturePiano() = {};
        serviziStrutturePiano().VisualizzaProgetto = [this] { ++refill; };
    }
    void TearDown() override
    {
        serviziStrutturePiano() = {};
        DirezioneNord = {};
        AltezzaCorrente = 0;
    }
    // The scripted number boxes: each answer (text, tick) in order; what each box was asked.
    ChiediPresa chiedi()
    {
        return [this](const QString &etichetta, const QString &testo, const QString &casella) {
            domande.push_back({etichetta, testo, casella});
            std::pair<QString, bool> r;
            if (!risposte.empty()) {
                r = risposte.front();
                risposte.pop_front();
            }
            return r;
        };
    }
    struct Domanda {
        QString etichetta, testo, casella;
    };
    std::vector<Domanda> domande;
    std::deque<std::pair<QString, bool>> risposte;
    RegistroMessaggi registro;
    int refill = 0;
};

// Everything a take-off writes, to compare two of them.
struct Istantanea {
    std::unique_ptr<Progetto> p;
    Istantanea() : p(NuovaIstanzaProgetto()) { *p = ProgettoAperto(); }
};

// A 10 x 10 zone outline on the zones' layer.
void ZonaQuadrata(PlanixDisplay &v, PlanixClass &g)
{
    const int32_t n = g.AddLWPolyLine(v, true, 0, {}, QStringLiteral("ZONE"));
    for (const auto &[x, y] : {std::pair{0.f, 0.f}, {10.f, 0.f}, {10.f, 10.f}, {0.f, 10.f}})
        g.AddVertex(v, x, y, 0, n);
}

void Vicino(double a, double b, const std::string &cosa)
{
    EXPECT_LE(std::fabs(a - b), 1e-4 * std::max(1.0, std::fabs(b))) << cosa << ": " << a << " vs " << b;
}

TEST_F(PresaPiano, PlanInMetres)
{
    Pianta m(PiantaMetri);
    DatiProgetto.area_pavi = 123;
    const EsitoPresa e = PresaDalPiano(m.v, {1.0, 2.7f, false});

    // Zones: the square 10 x 10, 3 m high, and the clockwise 10 x 8 without thickness (2.7 m).
    const ZonaTermica &z1 = ZoneTermiche[1];
    EXPECT_EQ(z1.usato, "S");
    EXPECT_EQ(z1.numeroEnt, 1);
    EXPECT_FLOAT_EQ(z1.volume, 300);
    EXPECT_FLOAT_EQ(z1.volume_lordo, 400);
    EXPECT_FLOAT_EQ(z1.superficie, 40 * 3 + 200);
    EXPECT_FLOAT_EQ(z1.superfice_utile, 100);
    EXPECT_FLOAT_EQ(z1.temperatura_interna, 20);
    EXPECT_FLOAT_EQ(z1.numero_ricambi_aria, 0.5f);
    EXPECT_EQ(z1.tipof, "C");
    EXPECT_EQ(z1.tipo_intonaco, -1);
    EXPECT_FLOAT_EQ(z1.etae, 1);
    const ZonaTermica &z2 = ZoneTermiche[2];
    EXPECT_FLOAT_EQ(z2.volume, 2.7f * 80);
    EXPECT_FLOAT_EQ(z2.superficie, 36 * 2.7f + 160);
    EXPECT_FALSE(SlotUsato(ZoneTermiche[3].usato));
    EXPECT_FLOAT_EQ(float(m.d.Entities.Item(2)->Thickness()), 2.7f);
    const ZonaNonRiscaldata &nr = ZoneNonRiscaldate[1];
    EXPECT_EQ(nr.numeroEnt, 3);
    EXPECT_FLOAT_EQ(nr.volume, 125);
    EXPECT_EQ(nr.zona_termica, 1);
    const ZonaATemperaturaCostante &tc = ZoneATemperaturaCostante[1];
    EXPECT_EQ(tc.numeroEnt, 4);
    EXPECT_FLOAT_EQ(tc.volume, 96);
    EXPECT_FLOAT_EQ(tc.temperatura_interna, 18);

    // North: the longer of the two lines.
    EXPECT_TRUE(e.nordTrovato);
    EXPECT_EQ(DirezioneNord.X0, 30);
    EXPECT_EQ(DirezioneNord.Y1, 8);

    // Walls of zone 1 counter-clockwise, one in zone 2 and one in the unheated zone.
    const struct {
        float superficie;
        const char *esposizione;
        int zona;
    } muri[] = {{30, "S ", 1}, {30, "E ", 1}, {30, "N ", 1}, {30, "O ", 1}, {17.73f, "S ", 2}, {5.4f, "E ", 2001}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        const StrutturaEdilizia &s = StruttureEdilizie[i + 1];
        EXPECT_EQ(s.usato, "S");
        EXPECT_FLOAT_EQ(s.superficie, muri[i].superficie);
        EXPECT_EQ(s.esposizione, muri[i].esposizione);
        EXPECT_EQ(s.zona_termica, muri[i].zona);
        EXPECT_EQ(s.struttura_tipo, 1);
        EXPECT_EQ(s.NumeroEntita, 7 + i);
        EXPECT_NE(s.handleDXF, 0);
        EXPECT_EQ(s.handleDXF, int(DxfHandleValue(m.d.Entities.Item(7 + i)->Handle())));
    }
    // Floors in zone 1, in the unheated zone and across two zones; the ceiling of zone 2.
    const struct {
        float superficie;
        int zona, adiacenza, entita;
        const char *esposizione;
    } orizzontali[] = {
        {64, 1, 3000, 15, "  "}, {24, 2001, 3000, 16, "  "}, {10, 0, 3000, 17, "  "}, {48, 2, 1, 18, "OZ"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 7);
        const StrutturaEdilizia &s = StruttureEdilizie[i + 7];
        EXPECT_FLOAT_EQ(s.superficie, orizzontali[i].superficie);
        EXPECT_EQ(s.zona_termica, orizzontali[i].zona);
        EXPECT_EQ(s.adiacenza, orizzontali[i].adiacenza);
        EXPECT_EQ(s.NumeroEntita, orizzontali[i].entita);
        EXPECT_EQ(s.esposizione, QString::fromLatin1(orizzontali[i].esposizione));
    }
    EXPECT_FALSE(SlotUsato(StruttureEdilizie[11].usato));
    // Bridges: the line, the open path without its closing edge, the closed one with it.
    const float ponti[] = {10, 7, 12};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(PontiTermici[i + 1].lunghezza, ponti[i]) << i + 1;
        EXPECT_EQ(PontiTermici[i + 1].struttura_edilizia, 1);
        EXPECT_EQ(PontiTermici[i + 1].ponte_tipo, 1);
        EXPECT_EQ(PontiTermici[i + 1].NumeroEntita, 19 + i);
    }
    EXPECT_FALSE(SlotUsato(PontiTermici[4].usato));
    EXPECT_FLOAT_EQ(DatiProgetto.volume, 900);
    EXPECT_FLOAT_EQ(DatiProgetto.area_pavi, 123);   // a VOLUME outline leaves the useful area
    EXPECT_TRUE(m.d.StyleExists(QStringLiteral("STRUTXT")));
    EXPECT_TRUE(ProgettoModificato);
    EXPECT_EQ(refill, 1);
    // Left out, by layer: the circle and the line on ZONE, the one entity on LOCALI.
    const QString nonLetti = QStringLiteral("Elementi del disegno che la presa dei dati non legge, per layer:\r\n\r\n"
                                            "- layer LOCALI: 1 elemento\r\n- layer ZONE: 2 elementi");
    EXPECT_EQ(e.MessaggioEsclusi(), nonLetti) << e.MessaggioEsclusi().toStdString();
    EXPECT_EQ(e.muri.presi, 6);
    EXPECT_EQ(e.zoneTermiche.presi, 2);
    // What the user is told, counted by hand in the plan's DXF: two closed outlines on ZONE (not the
    // circle nor the line), one on ZNR and on ZTCOST, six lines on STRUTTUR, three floors on PAVIMENT,
    // one roof on SOLAIO, three bridges on PONTI, one outline on VOLUME.
    EXPECT_EQ(e.MessaggioPresa(), "Dal disegno sono stati creati:\r\n\r\n- 2 zone termiche\r\n- 1 zona non riscaldata\r\n"
                                  "- 1 zona a temperatura costante\r\n- 6 strutture disperdenti verticali\r\n"
                                  "- 3 strutture disperdenti a contatto con il terreno\r\n"
                                  "- 1 struttura disperdente orizzontale\r\n- 3 ponti termici\r\n"
                                  "- 1 poligono del volume lordo\r\n\r\n" + nonLetti +
                                  "\r\n\r\nLe finestre e le porte non si ricavano dal disegno: vanno inserite nelle "
                                  "strutture disperdenti del progetto.")
        << e.MessaggioPresa().toStdString();
}

TEST_F(PresaPiano, OneScaleForEveryLength)
{
    Pianta m(PiantaMetri);
    PresaDalPiano(m.v, {1.0, 2.7f, false});
    const Istantanea metri;
    ProgettoConTipi();
    DirezioneNord = {};
    Pianta cm(PiantaCentimetri);
    PresaDalPiano(cm.v, {0.01, 2.7f, false});
    const Progetto &a = *metri.p, &b = ProgettoAperto();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.ZoneTermiche[i].usato, b.ZoneTermiche[i].usato);
        Vicino(a.ZoneTermiche[i].volume, b.ZoneTermiche[i].volume, "volume");
        Vicino(a.ZoneTermiche[i].superficie, b.ZoneTermiche[i].superficie, "superficie zona");
        Vicino(a.ZoneTermiche[i].superfice_utile, b.ZoneTermiche[i].superfice_utile, "superficie utile");
        Vicino(a.ZoneNonRiscaldate[i].volume, b.ZoneNonRiscaldate[i].volume, "volume ZNR");
        Vicino(a.ZoneATemperaturaCostante[i].volume, b.ZoneATemperaturaCostante[i].volume, "volume ZTC");
    }
    for (int i = 1; i <= 11; ++i) {
        SCOPED_TRACE(i);
        const StrutturaEdilizia &x = a.StruttureEdilizie[i], &y = b.StruttureEdilizie[i];
        EXPECT_EQ(x.usato, y.usato);
        Vicino(x.superficie, y.superficie, "superficie");
        EXPECT_EQ(x.esposizione, y.esposizione);
        EXPECT_EQ(x.zona_termica, y.zona_termica);
        EXPECT_EQ(x.adiacenza, y.adiacenza);
        EXPECT_EQ(x.NumeroEntita, y.NumeroEntita);
    }
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(a.PontiTermici[i].usato, b.PontiTermici[i].usato);
        Vicino(a.PontiTermici[i].lunghezza, b.PontiTermici[i].lunghezza, "ponte");
    }
    Vicino(a.DatiProgetto.volume, b.DatiProgetto.volume, "volume lordo");
    // The default height goes into the drawing as drawn: 270 cm.
    EXPECT_FLOAT_EQ(float(cm.d.Entities.Item(11)->Thickness()), 270);
    EXPECT_FLOAT_EQ(float(cm.d.Entities.Item(2)->Thickness()), 270);
    EXPECT_EQ(DirezioneNord.Y1, 800);   // the north line stays in drawing units

    // A second take-off of the same plan reads those thicknesses back as 2.7 m, without a default.
    ProgettoConTipi();
    PresaDalPiano(cm.v, {0.01, 0, false});
    EXPECT_FLOAT_EQ(StruttureEdilizie[5].superficie, 17.73f);
    EXPECT_FLOAT_EQ(ZoneTermiche[2].volume, b.ZoneTermiche[2].volume);
}

TEST_F(PresaPiano, ImposedHeight)
{
    Pianta cm(PiantaCentimetri);
    PresaDalPiano(cm.v, {0.01, 2.0f, true});
    // A wall 300 cm high is 2 m high and keeps its thickness; a zone outline takes the height.
    EXPECT_FLOAT_EQ(StruttureEdilizie[1].superficie, 20);
    EXPECT_FLOAT_EQ(float(cm.d.Entities.Item(7)->Thickness()), 300);
    EXPECT_FLOAT_EQ(ZoneTermiche[1].volume, 200);
    EXPECT_FLOAT_EQ(float(cm.d.Entities.Item(1)->Thickness()), 200);
}

TEST_F(PresaPiano, DialogsAndTheQuestionOnExistingData)
{
    SeparatoreDecimale = QStringLiteral(",");
    SeparatoreMigliaia = QStringLiteral(".");
    // Cancel on the scale: nothing changes, north included.
    {
        Pianta cm(PiantaCentimetri);
        DirezioneNord = {1, 2, 3, 4};
        risposte = {{QString(), false}};
        EXPECT_FALSE(TrovaStrutture(cm.v, chiedi()).has_value());
        EXPECT_EQ(DirezioneNord.Y1, 4);
        EXPECT_FALSE(SlotUsato(ZoneTermiche[1].usato));
        ASSERT_EQ(domande.size(), 1u);
        EXPECT_EQ(domande[0].testo, "1");
        EXPECT_TRUE(domande[0].etichetta.startsWith(QStringLiteral("Scala del disegno:\r\n\r\n1 unità")));
        EXPECT_TRUE(domande[0].casella.isEmpty());
    }
    // Existing structures and zones, a bridge on structure 2: No stops, Yes clears them first.
    auto prepara = [] {
        ZoneTermiche[1].usato = QStringLiteral("S");
        ZoneTermiche[1].Note = QStringLiteral("zona vecchia");
        ZoneTermiche[1].temperatura_interna = 22;
        SelezioniZoneTermiche[1].Emissione = 4;
        ZoneTermiche[5].usato = QStringLiteral("S");
        StruttureEdilizie[2].usato = QStringLiteral("S");
        StruttureEdilizie[2].Note = QStringLiteral("parete vecchia");
        PontiTermici[1].usato = QStringLiteral("S");
        PontiTermici[1].struttura_edilizia = 2;
        PontiTermici[1].lunghezza = 4;
    };
    {
        prepara();
        Pianta cm(PiantaCentimetri);
        registro.risposte = {Risposta::No};
        risposte = {{QStringLiteral("0,01"), false}, {QStringLiteral("2,7"), false}};
        EXPECT_FALSE(TrovaStrutture(cm.v, chiedi()).has_value());
        ASSERT_EQ(registro.box.size(), 1u);
        EXPECT_EQ(registro.box[0].testo, "Si vogliono cancellare le strutture disperdenti e/o le zone già definite?");
        EXPECT_EQ(registro.box[0].pulsanti, Pulsanti::SiNoAnnulla);
        EXPECT_EQ(ZoneTermiche[1].Note, "zona vecchia");
        EXPECT_EQ(PontiTermici[1].struttura_edilizia, 2);
        EXPECT_EQ(domande.at(2).casella, "Imponi sempre altezza indicata");
        EXPECT_FALSE(ProgettoModificato);
    }
    {
        Pianta cm(PiantaCentimetri);
        registro.box.clear();
        registro.risposte = {Risposta::Si};
        risposte = {{QStringLiteral("0,01"), false}, {QStringLiteral("2,7"), false}};
        const auto e = TrovaStrutture(cm.v, chiedi());
        ASSERT_TRUE(e.has_value());
        // The new zone 1 starts from the blank record, its choices too; zone 5 is gone.
        EXPECT_EQ(ZoneTermiche[1].Note, "");
        EXPECT_FLOAT_EQ(ZoneTermiche[1].temperatura_interna, 20);
        EXPECT_EQ(SelezioniZoneTermiche[1].Emissione, -1);
        EXPECT_FALSE(SlotUsato(ZoneTermiche[5].usato));
        EXPECT_EQ(StruttureEdilizie[2].Note, "");
        EXPECT_FLOAT_EQ(StruttureEdilizie[1].superficie, 30);
        // The old bridge goes with its structure: the plan's bridges take the table from slot 1.
        EXPECT_FLOAT_EQ(PontiTermici[1].lunghezza, 10);
        EXPECT_FLOAT_EQ(PontiTermici[3].lunghezza, 12);
        for (int i = 1; i <= MaxPontiTermici; ++i)
            if (SlotUsato(PontiTermici[std::size_t(i)].usato)) {
                EXPECT_GT(PontiTermici[std::size_t(i)].struttura_edilizia, 0) << i;
            }
        EXPECT_EQ(DirezioneNord.Y1, 800);
        EXPECT_EQ(registro.clessidra, 0);
    }
    SeparatoreDecimale = QStringLiteral(".");
    SeparatoreMigliaia = QStringLiteral(",");
}

TEST_F(PresaPiano, ListsStopAtTheirCapacityAndTellHowManyWereLeft)
{
    Pianta m(PiantaMetri);
    CapacitaPresa c;
    c.zoneTermiche = 1;
    c.muri = 4;
    c.ponti = 2;
    const EsitoPresa e = PresaDalPiano(m.v, {1.0, 2.7f, false}, c);
    // The second zone is not taken and does not overwrite the first.
    EXPECT_FLOAT_EQ(ZoneTermiche[1].volume, 300);
    EXPECT_FALSE(SlotUsato(ZoneTermiche[2].usato));
    EXPECT_EQ(e.zoneTermiche.esclusi, 1);
    EXPECT_EQ(e.muri.presi, 4);
    EXPECT_EQ(e.muri.esclusi, 2);
    EXPECT_EQ(e.ponti.esclusi, 1);
    EXPECT_EQ(e.MessaggioEsclusi(), "Attenzione! Alcuni elementi del disegno non sono stati importati perché il "
                                    "progetto non può contenerne altri:\r\n\r\n- 1 zona termica\r\n"
                                    "- 2 strutture disperdenti verticali\r\n- 1 ponte termico\r\n\r\n"
                                    "Elementi del disegno che la presa dei dati non legge, per layer:\r\n\r\n"
                                    "- layer LOCALI: 1 elemento\r\n- layer ZONE: 2 elementi")
        << e.MessaggioEsclusi().toStdString();

    // The structure table has room for two more: two walls, then nothing.
    ProgettoConTipi();
    for (int i = 1; i <= MaxStruttureEdilizie - 2; ++i)
        StruttureEdilizie[i].usato = QStringLiteral("S");
    const EsitoPresa pieno = PresaDalPiano(m.v, {1.0, 2.7f, false});
    EXPECT_EQ(pieno.muri.presi, 2);
    EXPECT_EQ(pieno.muri.esclusi, 4);
    EXPECT_EQ(pieno.pavimenti.esclusi, 3);
    EXPECT_EQ(pieno.solai.esclusi, 1);
    EXPECT_TRUE(registro.box.empty());   // no box per refused structure: one notice from the caller

    // Without a thermal zone the other zones border none.
    ProgettoConTipi();
    CapacitaPresa senzaZone;
    senzaZone.zoneTermiche = 0;
    PresaDalPiano(m.v, {1.0, 2.7f, false}, senzaZone);
    EXPECT_EQ(ZoneNonRiscaldate[1].usato, "S");
    EXPECT_EQ(ZoneNonRiscaldate[1].zona_termica, 0);
    EXPECT_EQ(ZoneATemperaturaCostante[1].zona_termica, 0);
}

// Walls and floors start with the first opaque type in use, never a glazed one or an empty slot.
TEST_F(PresaPiano, TakenStructuresStartWithTheFirstOpaqueTypeInUse)
{
    const struct {
        const char *tipo1, *tipo2; // "" free, else the kind ("O", "V")
        int atteso;
    } casi[] = {{"O", "O", 1}, {"V", "O", 2}, {"", "O", 2}, {"V", "", 0}, {"", "", 0}};
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.tipo1) + "/" + c.tipo2);
        SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
        for (const auto &[n, k] : {std::pair{1, c.tipo1}, {2, c.tipo2}}) {
            StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(n)];
            t.usato = QString::fromLatin1(*k ? "S" : "N");
            t.tipos = QString::fromLatin1(k);
        }
        PlanixDrawing d;
        d.NewDrawing();
        PlanixDisplay v(d);
        PlanixClass g;
        ZonaQuadrata(v, g);
        g.AddLine(v, 0, 0, 0, 5, 0, 0, int16_t(0), QString(), QStringLiteral("STRUTTUR"));
        PresaDalPiano(v, {1.0, 3.0f, false});
        ASSERT_EQ(StruttureEdilizie[1].usato, "S");
        EXPECT_EQ(StruttureEdilizie[1].struttura_tipo, c.atteso);
    }
}

TEST_F(PresaPiano, WithoutVolumeTheUsefulAreaComesFromTheZones)
{
    PlanixDrawing d;
    d.NewDrawing();
    PlanixDisplay v(d);
    PlanixClass g;
    ZonaQuadrata(v, g);
    DatiProgetto.volume = 1234;
    // No structure type in use: the walls, floors and bridges of a take-off name none.
    StruttureEdilizieTipo[1].tipos = QStringLiteral("V");
    PontiTermiciTipo[1].usato = QStringLiteral("N");
    g.AddLine(v, 0, 0, 0, 5, 0, 0, int16_t(0), QString(), QStringLiteral("STRUTTUR"));
    g.AddLine(v, 0, 0, 0, 0, 5, 0, int16_t(0), QString(), QStringLiteral("PONTI"));
    const EsitoPresa e = PresaDalPiano(v, {1.0, 3.0f, false});
    EXPECT_FLOAT_EQ(DatiProgetto.volume, 1234);
    EXPECT_FLOAT_EQ(DatiProgetto.area_pavi, 100);
    EXPECT_EQ(StruttureEdilizie[1].struttura_tipo, 0);
    EXPECT_EQ(PontiTermici[1].ponte_tipo, 0);
    EXPECT_EQ(PontiTermici[1].struttura_edilizia, 1);
    // The standard layers the plan lacked, with their view items.
    EXPECT_TRUE(d.LayerExists(QStringLiteral("NORD")));
    EXPECT_EQ(e.vociViste.size(), 7u);
}

// A 101st zone outline is not taken, and the user is told once.
TEST_F(PresaPiano, TheUserIsToldWhatWasLeftOut)
{
    PlanixDrawing d;
    d.NewDrawing();
    PlanixDisplay v(d);
    PlanixClass g;
    for (int i = 0; i < 101; ++i) {
        const int32_t n = g.AddLWPolyLine(v, true, 0, {}, QStringLiteral("ZONE"));
        for (const auto &[x, y] : {std::pair{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}})
            g.AddVertex(v, x + 2 * i, y, 0, n);
    }
    risposte = {{QStringLiteral("1"), false}, {QStringLiteral("3"), false}};
    const auto e = TrovaStrutture(v, chiedi());
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->zoneTermiche.presi, 100);
    EXPECT_EQ(ZoneTermiche[100].numeroEnt, 100);
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_EQ(registro.box[0].icona, Icona::Avviso);
    EXPECT_TRUE(registro.box[0].testo.startsWith(QStringLiteral("Dal disegno sono stati creati:\r\n\r\n- 100 zone termiche\r\n\r\n")))
        << registro.box[0].testo.toStdString();
    EXPECT_TRUE(registro.box[0].testo.contains(QStringLiteral("- 1 zona termica\r\n\r\n")));
    // No glazing comes from a plan, and the notice says so.
    EXPECT_TRUE(registro.box[0].testo.endsWith(QStringLiteral("Le finestre e le porte non si ricavano dal disegno: vanno "
                                                              "inserite nelle strutture disperdenti del progetto.")));
    EXPECT_EQ(registro.scritture[0].value(0), "Ricerca entità geometriche in corso...");
}

} // namespace

namespace {

TEST_F(PresaPiano, BlocksNestingEachOtherManyTimesAreCountedAtOnce)
{
    // Block Bk holds a wall line and ten inserts of B(k-1); the plan inserts B9 once. The take-off
    // follows references eight levels down (B9 to B1): B(9-j) is met 10^j times, so the lines left
    // inside blocks are 1 + 10 + ... + 10^8 = 111111111, by hand. Walked path by path, 10^8 visits.
    QByteArray blocks;
    const auto pairs = [](std::initializer_list<std::pair<int, QByteArray>> l) {
        QByteArray out;
        for (const auto &[code, value] : l)
            out += QByteArray::number(code) + "\r\n" + value + "\r\n";
        return out;
    };
    for (int k = 0; k <= 9; ++k) {
        blocks += pairs({{0, "BLOCK"}, {8, "0"}, {2, "B" + QByteArray::number(k)}, {70, "0"}, {10, "0"}, {20, "0"}}) +
                  pairs({{0, "LINE"}, {8, "STRUTTUR"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}});
        for (int i = 0; k > 0 && i < 10; ++i)
            blocks += pairs({{0, "INSERT"}, {8, "0"}, {2, "B" + QByteArray::number(k - 1)},
                             {10, QByteArray::number(i)}, {20, "0"}});
        blocks += pairs({{0, "ENDBLK"}, {8, "0"}});
    }
    const QByteArray dxf = pairs({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1009"}, {0, "ENDSEC"},
                                  {0, "SECTION"}, {2, "BLOCKS"}}) +
                           blocks +
                           pairs({{0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}, {0, "INSERT"}, {8, "0"}, {2, "B9"},
                                  {10, "0"}, {20, "0"}, {0, "ENDSEC"}, {0, "EOF"}});
    PlanixDrawing d;
    PlanixDisplay v(d);
    d.ReadDXFData(dxf);
    ASSERT_EQ(d.Blocks.Count(), 10);
    QElapsedTimer clock;
    clock.start();
    const EsitoPresa e = PresaDalPiano(v, {1.0, 2.7f, false});
    EXPECT_EQ(e.elementiNeiBlocchi, 111111111);
    EXPECT_LT(clock.elapsed(), 1000);
}

} // namespace
