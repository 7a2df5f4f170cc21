// The CENED+2 calculation file: the regional program's own three structures and window, built from
// their listed layers, give its published characteristics; the complete projects' files compared
// attribute by attribute with tables written here from the project; the climate, registry, unit and
// certificate edge cases on one project set by hand; and the archive packed beside each file.
#include "exports/supporto_esportazioni.h"

#include "ambiente_prova.h"
#include "costruttore_progetto.h"
#include "progetti_prova.h"

#include "common/locale_prova.h"
#include "common/stampa_qstring.h"
#include "engine/calcolo.h"
#include "exports/cened/cened2.h"
#include "exports/codici_categoria.h"
#include "exports/cened/dizionari_cened.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/clima.h"
#include "model/progetto.h"
#include "platform/archivio_zip.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>

namespace {

// ---- The regional program's samples ---------------------------------------------------------------

// A layer as the sample lists it: thickness in mm, and a conductivity or a resistance.
struct StratoCampione {
    // Positional braces fill these fields in this order, so a reordered field would silently shift
    // each sample below. Exactly one of lambda and r is nonzero in a listed layer: {180, 0, 0.3f,
    // 950, 0.84f} has no conductivity and a resistance of 0.3 m²K/W.
    float d_mm, lambda, r, rho, c;
};

// Builds an opaque type in memory from a sample's list, with the surface resistances inside first
// and the layers in the order given. It marks the type and each layer as used with "S"; a layer
// without that mark is skipped when ResistenzaSpessore adds up the type.
StrutturaEdiliziaTipo TipoCampione(float rsi, float rse, std::initializer_list<StratoCampione> strati)
{
    StrutturaEdiliziaTipo t;
    t.usato = QStringLiteral("S");
    t.tipos = QStringLiteral("O");
    t.resistenza_termica_sup_interna = rsi;
    t.resistenza_termica_sup_esterna = rse;
    int k = 0;
    for (const StratoCampione &s : strati) {
        // The increment comes before the access because layers are numbered from 1: the first one
        // listed goes to Strati[1] and slot 0 stays at its default. The list must not be longer
        // than the type's slots, since nothing here stops at the end.
        Strato &l = t.Strati[std::size_t(++k)];
        l.materiale.usato = QStringLiteral("S");
        l.materiale.descrizione = QStringLiteral("Strato %1").arg(k);
        // The type holds thickness in metres, so the roof's 100 mm of insulation is stored as 0.1.
        l.spessore = s.d_mm / 1000;
        l.materiale.conducibilita = s.lambda;
        // The material holds a conductance, the inverse of the sample's resistance: 0.3 m²K/W
        // becomes 3.333 W/m²K. A layer given by its conductivity has r = 0, which must not be
        // divided by and leaves the conductance at 0.
        l.materiale.conduttanza = s.r > 0 ? 1 / s.r : 0.0f;
        l.materiale.densita = s.rho;
        l.materiale.capacita_termica = s.c;
    }
    return t;
}

// A sample type beside the results expected for it. Thicknesses are in mm. r includes both
// surfaces, while r_primo leaves out the surfaces and the insulating layer: for the roof 3.11526 -
// 0.14 - 2.59740 = 0.37786. Without an insulating layer r_iso is 0 and l_1 is the whole thickness,
// as in the floor's 255.
struct UscitaCampione {
    const char *nome;
    StrutturaEdiliziaTipo tipo;
    double d, r, u, m_areica, r_primo, l_1, r_iso;
    double mod_Up, delta_t_Up, f, mod_YII, delta_t_YII, mod_YEE, delta_t_YEE, k_i, k_e;
};

// The order counts: index 0 is the roof and index 1 the floor for the tests that pick one sample,
// and RiempiCened puts the roof into the complete projects. Add new samples at the end. The areic
// mass can be checked by hand, for the roof 23 + 70 + 3 + 60 + 171 + 21 = 348 kg/m².
std::vector<UscitaCampione> Campioni()
{
    return {
        {"roof",
         TipoCampione(0.1f, 0.04f, {{10, 1.0f, 0, 2300, 0.84f}, {35, 1.4f, 0, 2000, 1}, {100, 0.0385f, 0, 30, 1.2f},
                                    {30, 1.4f, 0, 2000, 1}, {180, 0, 0.3f, 950, 0.84f}, {15, 0.7f, 0, 1400, 1}}),
         370.0, 3.1152597402597397, 0.3210005211047421, 348.0, 0.37785714285714284, 45.0, 2.5974025974025974,
         0.07902655852643159, -22.054125760474243, 0.2461882561886724, 5.132604377136382, 3.4146205864003316,
         5.582596363013683, 2.5173366704975235, 71.58687965848671, 77.8409332809282},
        {"floor",
         TipoCampione(0.169492f, 0.04f, {{15, 1.47f, 0, 1700, 1}, {20, 1.4f, 0, 2000, 1}, {20, 1.16f, 0, 400, 1},
                                         {20, 1.4f, 0, 2000, 1}, {160, 0, 0.302f, 900, 1}, {20, 0.9f, 0, 1800, 1}}),
         255.0, 0.5897311117366487, 1.6956880518906075, 293.5, 0.38023911173664865, 255.0, 0.0,
         0.7960667357624012, -18.950476462578354, 0.4694653210977258, 4.2703746876010165, 1.4042331099620076,
         5.993905250747234, 2.790558938420166, 65.6610410263898, 91.71295320637675},
        {"wall",
         TipoCampione(0.12987f, 0.04f, {{20, 0.7f, 0, 1400, 1}, {300, 0, 0.86f, 686.666667f, 0.84f}, {20, 0.9f, 0, 1800, 1}}),
         340.0, 1.0806636507936507, 0.9253573017521127, 270.00000009999997, 0.9107936507936508, 340.0, 0.0,
         0.3906275044885789, -20.687622451256505, 0.4221369451010409, 3.4552822099893588, 2.292432049851622,
         5.001287637408125, 3.30867258405185, 52.71375207557217, 74.14415312585956},
    };
}

// Within 1e-6 of the expected value, relative (absolute for an expected 0).
void Vicino(double scritto, double atteso, const char *nome)
{
    // The absolute value keeps the tolerance positive for negative phases such as -22.05, where a
    // negative one could never be met. An expected 340 allows 0.00034 either way. An expected 0
    // would allow nothing on a relative scale, so it gets the fixed 1e-9.
    const double tolleranza = atteso == 0 ? 1e-9 : std::abs(atteso) * 1e-6;
    EXPECT_NEAR(scritto, atteso, tolleranza) << nome;
}

} // namespace

TEST(DizionariCened, TheSampleStructuresGiveThePublishedCharacteristics)
{
    // Each sample is described once and its results are compared with the published ones. The
    // trace puts the sample's name in a failure message, since the attribute names alone are the
    // same for all three.
    for (const UscitaCampione &c : Campioni()) {
        SCOPED_TRACE(c.nome);
        const OpacaCened o = DescriviOpacaCened(c.tipo, 1);
        // The description has one entry more at each end than the type has layers: six layers give
        // 8, the wall's three give 5. Slot 4 is empty only in the wall, which is how the two are
        // told apart; a sample with another number of layers needs another test here.
        ASSERT_EQ(o.strati.size(), std::size_t(c.tipo.Strati[4].materiale.usato.isEmpty() ? 5 : 8));
        Vicino(o.d, c.d, "d");
        Vicino(o.r, c.r, "r");
        Vicino(o.u, c.u, "u");
        Vicino(o.m_areica, c.m_areica, "m_areica");
        Vicino(o.r_primo, c.r_primo, "r_primo");
        Vicino(o.l_1, c.l_1, "l_1");
        Vicino(o.r_iso, c.r_iso, "r_iso");
        const ProprietaPeriodicheStruttura &p = o.periodiche;
        Vicino(p.moduloYie, c.mod_Up, "mod_Up");
        // The published phase is the calculated one less 12, so the roof's -22.054 stands for a
        // sfasamentoYie of about -10.054. The phases of Y11 and Y22 are compared without this
        // shift.
        Vicino(p.sfasamentoYie - 12, c.delta_t_Up, "delta_t_Up");
        // The decrement factor isn't a field of its own: it is the periodic transmittance over the
        // steady one, for the roof 0.07903 / 0.32100 = 0.24619.
        Vicino(p.moduloYie / o.u, c.f, "f");
        Vicino(p.moduloY11, c.mod_YII, "mod_YII");
        Vicino(p.sfasamentoY11, c.delta_t_YII, "delta_t_YII");
        Vicino(p.moduloY22, c.mod_YEE, "mod_YEE");
        Vicino(p.sfasamentoY22, c.delta_t_YEE, "delta_t_YEE");
        Vicino(p.k1, c.k_i, "k_i");
        Vicino(p.k2, c.k_e, "k_e");
    }
    // The roof's insulating layer: 100 mm at 0.0385 between 45 mm inside and 225 mm outside.
    const OpacaCened tetto = DescriviOpacaCened(Campioni()[0].tipo, 1);
    // The insulating layer is reported by its number counted from 1, the roof's third. The lengths
    // below follow from that choice: 30 + 180 + 15 = 225 mm lie beyond it. The assertion stops
    // here because they would mean nothing for another layer.
    ASSERT_EQ(tetto.isolante, 3);
    Vicino(tetto.l_2, 225.0, "l_2");
    Vicino(tetto.l_iso, 100.0, "l_iso");
    Vicino(tetto.lambda_iso, 0.0385, "lambda_iso");
    // -1 stands for no insulating layer. The floor's least conductive layer, 160 mm with 0.302
    // m²K/W, works out at about 0.53 W/mK, and it doesn't count as insulation.
    EXPECT_EQ(DescriviOpacaCened(Campioni()[1].tipo, 1).isolante, -1);
}

// Each layer's mu as its material holds it: a lime plaster of permeability 18 (mu 10.4 in the
// archive), a vapour barrier given by its mu of 100,000 alone, a layer without vapour data.
TEST(DizionariCened, EachLayerCarriesTheVapourFactorOfItsMaterial)
{
    StrutturaEdiliziaTipo t;
    t.tipos = QStringLiteral("O");
    // The three ways a material can state its vapour data: a permeability and a mu together, a mu
    // alone, and neither. Each has a different path to its factor.
    const struct {
        float spessore, lambda, permeabilita, mu;
    } strati[] = {{0.015f, 0.7f, 18, 10.4f}, {0.0002f, 0.35f, 0, 100000}, {0.2f, 0.8f, 0, 0}};
    // Counting starts at 1 because the type's first layer is Strati[1]. The increment after use
    // gives slots 1, 2 and 3.
    int k = 1;
    for (const auto &l : strati) {
        Strato &s = t.Strati[std::size_t(k++)];
        s.materiale.usato = QStringLiteral("S");
        s.spessore = l.spessore;
        s.materiale.conducibilita = l.lambda;
        s.materiale.densita = 1000;
        s.materiale.capacita_termica = 1000;
        s.materiale.permeabilita1 = l.permeabilita;
        s.materiale.resistenza_vapore = l.mu;
    }
    const OpacaCened o = DescriviOpacaCened(t, 1);
    ASSERT_EQ(o.strati.size(), 5u);
    // Entry 0 comes before the first layer, so layer n of the type is entry n of the description.
    // The permeability gives 187.52 / 18 = 10.418, while the archive's own figure is 10.4; the
    // tolerance of 0.05 accepts both.
    EXPECT_NEAR(o.strati[1].mu, 10.4, 0.05);
    EXPECT_FLOAT_EQ(o.strati[2].mu, 100000);
    // With neither permeability nor mu the layer gets 1, the factor of air, so it adds no more
    // than its own thickness of air to the vapour resistance.
    EXPECT_FLOAT_EQ(o.strati[3].mu, 1);
}

TEST(DizionariCened, TheSampleWindowGivesItsAreaFrameFractionAndTransmittance)
{
    StrutturaEdiliziaTipo t;
    t.tipos = QStringLiteral("V");
    Serramento &s = t.Serramenti[1];
    // The two areas add up to the window's 1.68 m², and the frame's share of it is 0.4956 / 1.68 =
    // 0.295, the fraction checked below. The glass fraction would be 0.705, so swapping the areas
    // fails the test.
    s.area_vetro = 1.1844f;
    s.area_telaio = 0.4956f;
    s.trasmittanza_vetrata = 5.751f;
    s.trasm_telaio = 7.0f;
    s.perimetro_vetro = 6.92f;
    const SerramentoCened w = DescriviSerramentoCened(t, 4);
    // EN ISO 10077-1: (7.0 x 0.4956 + 5.751 x 1.1844) / 1.68 = 6.119455, to the calculation's 3 decimals.
    Vicino(w.u_w, 6.119, "u_w");
    Vicino(w.a_w, 1.68, "a_w");
    Vicino(w.f_f, 0.295, "f_f");
    EXPECT_FALSE(w.doppio);
    EXPECT_FALSE(w.chiusura);
}

// The file's Uw is the one the calculation gives the window (EN ISO 10077-1): the spacer's psi x l, an
// opaque panel and a second sash count, and a type whose sashes are not stated keeps its typed U.
TEST(DizionariCened, TheWindowsTransmittanceIsTheOneTheCalculationUses)
{
    // One window described in four ways. The psi of 0.08 is present in each case, so what changes
    // between the rows is the panel, the second sash or the missing statement of the sashes.
    struct Caso {
        const char *nome;
        float psi;          // W/mK along the glass's 6.92 m edge
        float pannello;     // panel area, m² (U 0.8, 2.2 m of edge at 0.05 W/mK)
        int nserr;          // 0 one sash, 1 two (the second like the first, 0.18 m²K/W between), 2 not stated
        // The sash's U is rounded to 3 decimals before two sashes are combined, and the combined
        // value isn't rounded again. Starting from 6.448979 instead of 6.449 would move the
        // 3.12377 by about 1e-5, more than the 3e-6 that Vicino allows, so the test holds this
        // order of rounding too.
        double uw;          // by hand, W/m²K
    };
    // By hand, the sample window (A_g 1.1844, U_g 5.751, A_f 0.4956, U_f 7.0):
    // psi 0.08: (3.4692 + 6.8114844 + 6.92 x 0.08) / 1.68 = 6.448979 -> 6.449;
    // two sashes: 1 / (2 / 6.449 - 0.13 + 0.18 - 0.04) = 3.123774;
    // panel: (10.8342844 + 2.2 x 0.05 + 0.8 x 0.3) / 1.98 = 5.648628 -> 5.649; not stated: the typed 1.4.
    const Caso casi[] = {
        {"spacer", 0.08f, 0, 0, 6.449},
        {"double window", 0.08f, 0, 1, 3.1237739},
        {"panel", 0.08f, 0.3f, 0, 5.649},
        {"sashes not stated", 0.08f, 0, 2, 1.4},
    };
    for (const Caso &c : casi) {
        StrutturaEdiliziaTipo t;
        t.tipos = QStringLiteral("V");
        t.nserr = c.nserr;
        // The typed U is set in all four cases. In the first three it must give way to the
        // calculated value, and only the last may return it.
        t.trasmittanza = 1.4f;
        t.resistenza_interspazio = 0.18f;
        // Both sashes are filled even where the type has one, so the single-window cases also show
        // that the second sash's data is left out when nserr is 0.
        for (int k = 1; k <= 2; ++k) {
            Serramento &s = t.Serramenti[std::size_t(k)];
            s.area_vetro = 1.1844f;
            s.area_telaio = 0.4956f;
            s.trasmittanza_vetrata = 5.751f;
            s.trasm_telaio = 7.0f;
            s.perimetro_vetro = 6.92f;
            s.trasm_lineica = c.psi;
        }
        PannelloSerramento &p = t.Pannelli[1];
        p.area_pannello = c.pannello;
        p.trasm_pannello = 0.8f;
        // A panel of no area gets no edge either. Otherwise its 2.2 m at 0.05 W/mK would leave
        // 0.11 W/K in the data of windows that have no panel.
        p.perimetro_pannello = c.pannello > 0 ? 2.2f : 0.0f;
        p.trasm_lineica_pannello = 0.05f;
        Vicino(DescriviSerramentoCened(t, 4).u_w, c.uw, c.nome);
    }
}

// The file's numbers are text, so their exact form is part of the result: a whole number keeps one
// decimal, 370 becoming 370.0, and a double keeps the digits needed to read the same double back.
TEST(DizionariCened, NumberTextsAndTheVapourFactor)
{
    EXPECT_EQ(TestoDoppioCened(370), QStringLiteral("370.0"));
    EXPECT_EQ(TestoDoppioCened(0.37785714285714284), QStringLiteral("0.37785714285714284"));
    EXPECT_EQ(TestoDoppioCened(102.8928 * 0.5 / 3600), QStringLiteral("0.014290666666666665"));
    EXPECT_EQ(TestoDoppioCened(-22.054125760474243), QStringLiteral("-22.054125760474243"));
    // A value stored as a float is written with its own short decimal digits. Widened to double
    // and written in full, 0.0385f would show the digits of its binary rounding instead.
    EXPECT_EQ(TestoDecimaleCened(0.0385f), QStringLiteral("0.0385"));
    EXPECT_EQ(TestoDecimaleCened(4.0f), QStringLiteral("4.0"));
    // The condensation check's mu: 187.52e-12 / delta, the permeability given in 1e-12 kg/(m s Pa),
    // else the material's own mu; a material with neither counts as air.
    EXPECT_FLOAT_EQ(FattoreResistenzaVapore(0.974f, 0), 187.52f / 0.974f);
    // A permeability of 0 means not given and must not reach the division, which would have no
    // finite result; the material's own mu is taken instead.
    EXPECT_FLOAT_EQ(FattoreResistenzaVapore(0, 100000), 100000);
    EXPECT_FLOAT_EQ(FattoreResistenzaVapore(0, 0), 1);
    // The flow is the hourly air change turned into m³/s: 102.8928 x 0.5 / 3600 = 0.0142907. The
    // volume is held as a float, hence the comparison within a tolerance and not as text.
    ZonaTermica z;
    z.volume = 102.8928f;
    z.numero_ricambi_aria = 0.5f;
    Vicino(PortataAriaZona(z), 0.014290666666666665, "v_a_0");
}

// ---- The complete projects ------------------------------------------------------------------------

namespace {

using Attributi = std::vector<std::pair<const char *, QString>>;

// A number of the file read as C reads it, whatever the locale.
double Numero(const pugi::xml_attribute &a) { return QString::fromUtf8(a.value()).toDouble(); }

// The file writes its flags as these lower-case words. They are compared as text, so a 1 or a True
// in the file is a failure.
QString Vero(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

// Compares the whole attribute list, names and values in the order written, so an attribute that
// is extra, missing or moved fails like a wrong value. A path that breaks off gives an empty
// pugixml node, which the first assertion reports by name. That assertion leaves only this
// function: the caller goes on to its next section.
void ConfrontaAttributi(const pugi::xml_node &n, const Attributi &attesi, const QString &dove)
{
    ASSERT_TRUE(n) << dove.toStdString() << " is missing";
    // Both sides become plain UTF-8 strings, which compare by content and which a failing
    // EXPECT_EQ can print in full.
    std::vector<std::pair<std::string, std::string>> scritti, voluti;
    for (const pugi::xml_attribute &a : n.attributes())
        scritti.emplace_back(a.name(), a.value());
    for (const auto &[nome, valore] : attesi)
        voluti.emplace_back(nome, valore.toStdString());
    EXPECT_EQ(scritti, voluti) << dove.toStdString();
}

// The names of the children in document order, so a comparison with the result also fixes the
// sequence of the sections. A node that doesn't exist gives an empty list.
std::vector<std::string> NomiFigli(const pugi::xml_node &n)
{
    std::vector<std::string> v;
    for (const pugi::xml_node &c : n.children())
        v.emplace_back(c.name());
    return v;
}

struct ProvinciaAttesa {
    QString codice;
    float theta_max, delta, annuale, giornaliera;
};

// The expected province data is written again here and not taken from the exporter, so a wrong
// figure there can't confirm itself. Only the two provinces the test projects need are listed; any
// other gets an empty code and zeros. A test project in a third province of the exporter's table
// needs its row here.
ProvinciaAttesa ProvinciaDi(const QString &sigla)
{
    if (sigla == QLatin1String("MI"))
        return {QStringLiteral("015"), 31.9f, 12, 1307, 3.6f};
    if (sigla == QLatin1String("CO"))
        return {QStringLiteral("013"), 32, 12, 1252, 3.4f};
    return {QString(), 0, 0, 0, 0};
}

// The resistance of a type's layers and surfaces, and its thickness in mm, worked out here.
std::pair<double, double> ResistenzaSpessore(const StrutturaEdiliziaTipo &t)
{
    // The sum is kept in double from the start: the result is compared within a millionth, and
    // adding floats could use up much of that.
    double r = double(t.resistenza_termica_sup_interna) + double(t.resistenza_termica_sup_esterna), d = 0;
    // Tells a type with layers from one given by its U alone. For the latter the sum is replaced
    // by 1 / U, surfaces included, and the thickness stays 0: a U of 0.5 gives a resistance of 2.
    // When there are layers they decide and the typed U is ignored.
    bool strati = false;
    // An unused slot is skipped and doesn't end the loop, so a gap between two layers is allowed.
    // A layer with neither conductivity nor conductance still adds its thickness, but no
    // resistance.
    for (int k = 1; k <= MaxStratiTipo; ++k) {
        const Strato &l = t.Strati[std::size_t(k)];
        if (l.materiale.usato != QLatin1String("S"))
            continue;
        strati = true;
        d += double(l.spessore) * 1000;
        r += l.materiale.conducibilita > 0 ? double(l.spessore) / double(l.materiale.conducibilita)
                                           : (l.materiale.conduttanza > 0 ? 1 / double(l.materiale.conduttanza) : 0.0);
    }
    // A type given by its U alone.
    if (!strati && t.trasmittanza > 0)
        r = 1 / double(t.trasmittanza);
    return {r, d};
}

// Compares a parsed file with the project now in the global variables. It must run while those
// still hold what was exported, before the next project is built or a field is changed. Whether
// the site is a provincial capital comes from the caller, because only the test's archive rows can
// tell.
void ControllaFile(const pugi::xml_document &doc, const QString &numeroSoftware, bool capoluogo)
{
    const TipoDatiProgetto &p = DatiProgetto;
    const TipoDatiClimatici &c = p.DatiClimatici;
    const DatiApe &a = p.datiApe;
    const DatiCENED &cened = a.datiCENED;
    const pugi::xml_node radice = doc.document_element();
    ASSERT_STREQ(radice.name(), "c:calcolo");
    ConfrontaAttributi(radice, {{"xmlns:d", "http://www.cened.it/cenedplus2/datiCalcolo"},
                                {"xmlns:s", "http://www.cened.it/cenedplus2/servizi"},
                                {"xmlns:sd", "http://www.cened.it/cenedplus2/struttureDati"},
                                {"xmlns:c", "http://www.cened.it/cenedplus2/calcolo"},
                                {"xmlns:ns5", "http://www.cened.it/cenedplus2/licenza"}}, "root");
    const pugi::xml_node cert = radice.child("c:datiInput").child("d:certificazione");
    // The sections are compared as an ordered list, so one written in the wrong place fails even
    // if its content is right.
    EXPECT_EQ(NomiFigli(cert), (std::vector<std::string>{"d:software", "d:configurazioneCalcolo", "d:dizionario",
                                                          "d:datiAnagrafici", "d:datiEdificio", "d:campiApe"}));
    const pugi::xml_node diz = cert.child("d:dizionario");
    EXPECT_EQ(NomiFigli(diz), (std::vector<std::string>{"d:servizioDatiClimatici", "d:servizioMateriali",
                                                         "d:servizioSerramenti", "d:servizioOpache", "d:servizioPortate"}));

    ConfrontaAttributi(cert.child("d:software"),
                       {{"versioneMotore", "1.1.13"}, {"versioneClient", "1.1.13"}, {"versioneDatabase", "-"},
                        {"nomeSoftware", NomeSoftwareEsportazione()}, {"produttoreSoftware", Impostazioni.ProduttoreSoftware},
                        {"dichiarazioneSoftware", "-"}, {"numeroCertificatoSoftware", numeroSoftware},
                        {"rispondenzaSoftware", Vero(!numeroSoftware.isEmpty())}, {"metodoSemplificatoSoftware", "false"}},
                       "software");
    ConfrontaAttributi(cert.child("d:configurazioneCalcolo"),
                       {{"riferimentoNormativo", "-"}, {"metodoCapacitaTermicaPuntuale", "false"},
                        {"metodoEntalpiaPuntuale", "false"}, {"metodoAnaliticoZNCTerreno", "false"},
                        {"certificazione", "true"}, {"edificioSenzaImpianto", "true"},
                        {"metodoTabellareDistribuzioneACS", "false"}, {"dispersioniProfiloLordo", "false"}},
                       "configurazioneCalcolo");

    // Climate data.
    const ProvinciaAttesa prov = ProvinciaDi(c.provincia);
    const pugi::xml_node clima = diz.child("d:servizioDatiClimatici");
    ConfrontaAttributi(clima.child("d:input"), {{"codiceIstat", c.Istat}}, "clima/input");
    // The seasons are stored by climate zone from 1: "E" gives 'E' - 'A' + 1 = 5. A site without a
    // heating period takes zone A's. The zone text is read only when there is a period, and it
    // must then not be empty.
    const int k = c.periodo_riscaldamento > 0 ? c.zona_climatica.at(0).unicode() - 'A' + 1 : 1;
    const PeriodoRiscaldamentoZona &stagione = ImpostazioniInUso().Periodi[std::size_t(k)];
    // Rounds, then pads to two digits: 9 becomes 09. The rounding is needed for the decimals of a
    // coordinate: 45.28 held as a float leaves something very close to 0.28, and 100 times that
    // could be cut to 27 if it were only truncated.
    const auto due = [](double v) { return QStringLiteral("%1").arg(qint64(std::round(v)), 2, 10, QLatin1Char('0')); };
    ConfrontaAttributi(clima.child("d:output"),
                       {{"codiceIstatProvincia", prov.codice}, {"siglaProvincia", c.provincia}, {"capoluogo", Vero(capoluogo)},
                        {"z", Piano(c.altezza_slm)}, {"nome", c.comune}, {"zonaClimatica", c.zona_climatica},
                        {"zonaClimaticaAttestato", c.zona_climatica}, {"gg", Piano(c.gradi_giorno)}, {"theta_e_p", Piano(c.temprif)},
                        {"inizioRiscMese", QString::number(stagione.inizio.month())},
                        {"inizioRiscGiorno", QString::number(stagione.inizio.day())},
                        {"fineRiscMese", QString::number(stagione.fine.month())},
                        {"fineRiscGiorno", QString::number(stagione.fine.day())},
                        {"theta_max", Piano(prov.theta_max)}, {"deltaTheta_max", Piano(prov.delta)},
                        {"latitudineGradi", due(std::floor(c.latitudine))},
                        {"latitudinePrimi", due((double(c.latitudine) - std::floor(c.latitudine)) * 100)},
                        {"longitudineGradi", due(std::floor(c.longitudine))},
                        {"longitudinePrimi", due((double(c.longitudine) - std::floor(c.longitudine)) * 100)},
                        {"insolazioneAnnuale", Piano(prov.annuale)}, {"insolazioneMediaGiornaliera", Piano(prov.giornaliera)}},
                       "clima/output");

    // The dictionaries: the types and zones in use, each reference resolving.
    std::set<int> opache, vetrate;
    // The expected entries come from the structures in use and not from the list of types, so a
    // type that no structure refers to must not be in the file. The sets keep one entry for a type
    // shared by several structures.
    for (int s = 1; s <= MaxStruttureEdilizie; ++s) {
        const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        if (st.usato != QLatin1String("S"))
            continue;
        // The kind is trimmed before it is compared, so a padded "O  " still counts as opaque.
        const QString tipos = StruttureEdilizieTipo[std::size_t(st.struttura_tipo)].tipos.trimmed();
        if (tipos == QLatin1String("O"))
            opache.insert(st.struttura_tipo);
        else if (tipos == QLatin1String("V"))
            vetrate.insert(st.struttura_tipo);
    }
    // Without an opaque type the loops below would compare nothing and pass, so a project that has
    // none stops here.
    ASSERT_FALSE(opache.empty());
    std::map<std::string, pugi::xml_node> materiali;
    // The materials are indexed by the id text the layers refer to. Each entry is the material's
    // output node, which holds the values the layers have to repeat.
    for (const pugi::xml_node &m : diz.child("d:servizioMateriali").children("d:materiale"))
        materiali[m.attribute("id").value()] = m.child("d:output");
    std::set<int> scritte;
    for (const pugi::xml_node &o : diz.child("d:servizioOpache").children("d:opache")) {
        // The id of an entry is the number of its type in the project, so the source type is found
        // directly. The windows, air flows, zones and heat losses below use their own numbers in
        // the same way.
        const int id = o.attribute("id").as_int();
        scritte.insert(id);
        const auto [r, d] = ResistenzaSpessore(StruttureEdilizieTipo[std::size_t(id)]);
        const pugi::xml_node out = o.child("d:output");
        Vicino(Numero(out.attribute("r")), r, "r");
        Vicino(Numero(out.attribute("u")), r > 0 ? 1 / r : 0.0, "u");
        Vicino(Numero(out.attribute("d")), d, "d");
        for (const pugi::xml_node &s : o.child("d:input").children("d:datiStrato")) {
            // A reference with no material stops the check, because the comparisons that follow
            // read the material found. A layer without the attribute is looked up as an empty id
            // and fails here as well.
            const auto m = materiali.find(s.attribute("rifMateriali").value());
            ASSERT_NE(m, materiali.end()) << "rifMateriali " << s.attribute("rifMateriali").value();
            // The layer repeats its material's values.
            EXPECT_STREQ(s.attribute("rho_i").value(), m->second.attribute("rho").value());
            // Conductivity and thickness are compared only where the layer carries them. The texts
            // must be identical, not merely equal as numbers, since the layer repeats what its
            // material states.
            if (s.attribute("lambda_i")) {
                EXPECT_STREQ(s.attribute("lambda_i").value(), m->second.attribute("lambda").value());
            }
            if (s.attribute("d_i")) {
                EXPECT_STREQ(s.attribute("d_i").value(), m->second.attribute("s").value());
            }
        }
    }
    // Equal sets mean both things at once: each type in use was written, and nothing else was.
    EXPECT_EQ(scritte, opache);
    std::set<int> finestre;
    for (const pugi::xml_node &w : diz.child("d:servizioSerramenti").children("d:serramenti")) {
        const int id = w.attribute("id").as_int();
        finestre.insert(id);
        // The glazed type's area and glass are read from its first sash, the one numbered 1.
        const Serramento &s = StruttureEdilizieTipo[std::size_t(id)].Serramenti[1];
        const double aw = double(s.area_vetro) + double(s.area_telaio);
        Vicino(Numero(w.child("d:output").attribute("a_w")), aw, "a_w");
        // The window's U is the type's, the one the calculation reads (kept by the sashes' data).
        Vicino(Numero(w.child("d:output").attribute("u_w")), StruttureEdilizieTipo[std::size_t(id)].trasmittanza, "u_w");
        EXPECT_EQ(w.child("d:input").attribute("u_g_2").value(), F(s.trasmittanza_vetrata, 4).toStdString());
    }
    EXPECT_EQ(finestre, vetrate);
    std::set<int> zoneUsate, portate;
    for (int n = 1; n <= MaxZoneTermiche; ++n)
        if (ZoneTermiche[std::size_t(n)].usato == QLatin1String("S"))
            zoneUsate.insert(n);
    for (const pugi::xml_node &q : diz.child("d:servizioPortate").children("d:portata")) {
        const int id = q.attribute("id").as_int();
        portate.insert(id);
        const ZonaTermica &z = ZoneTermiche[std::size_t(id)];
        EXPECT_EQ(q.child("d:input").attribute("z").value(), Piano(c.altezza_slm).toStdString());
        Vicino(Numero(q.child("d:output").attribute("v_a_0")), double(z.volume) * z.numero_ricambi_aria / 3600, "v_a_0");
        // The file counts the months from 0 and the project's temperatures from 1. The first line
        // of the loop compares the month before the counter moves, and the second moves it before
        // reading the temperature: month 0 goes with temperature 1, month 11 with 12. The
        // assertion macro evaluates its argument once, so the counter advances by one a month.
        int mese = 0;
        for (const pugi::xml_node &m : q.child("d:input").children("d:datiMensili")) {
            EXPECT_EQ(m.attribute("mese").as_int(), mese);
            EXPECT_FLOAT_EQ(float(Numero(m.attribute("theta_e"))), c.temperature_esterne[std::size_t(++mese)]);
        }
        // The loop checks only the months it finds, so this is what catches a list that ends
        // early.
        EXPECT_EQ(mese, 12);
    }
    EXPECT_EQ(portate, zoneUsate);

    // Registry data.
    const pugi::xml_node anag = cert.child("d:datiAnagrafici");
    ConfrontaAttributi(anag, {{"proprietaPubblica", Vero(p.EdificioPubblico != 0)}, {"usoPubblico", "false"}}, "datiAnagrafici");
    // The title's code is the stored index plus one and the register's is the index itself: 3 is
    // written as 4 and 3. The two free texts are expected trimmed, while the tax code keeps its
    // padding.
    ConfrontaAttributi(anag.child("d:certificatore"),
                       {{"codiceCertificatore", a.codice_certificatore}, {"email", a.Certificazione_Email},
                        {"titolo", QString::number(cened.idTitolo + 1)}, {"albo", QString::number(cened.idTitolo)},
                        {"codice", ""}, {"dichiarazioneIndipendenza", a.Dichiarazione_indipendenza.trimmed()},
                        {"informazioniAggiuntive", a.Informazioni_aggiuntive.trimmed()}, {"tipo", "1"},
                        {"nome", cened.NomeCertificatore}, {"cognome", cened.CognomeCertificatore},
                        {"cf", cened.CodiceFiscaleCertificatore}, {"indirizzo", a.Certificazione_Indirizzo},
                        {"civico", ""}, {"stato", ""}, {"provincia", ""}, {"comune", ""}, {"cap", ""},
                        {"telefono", a.Certificazione_Telefono}},
                       "certificatore");
    ConfrontaAttributi(anag.child("d:amministratore"), {{"esisteAmministratore", "false"}}, "amministratore");

    // The building, its unit and zones.
    const pugi::xml_node edificio = cert.child("d:datiEdificio");
    ConfrontaAttributi(edificio,
                       {{"provincia", prov.codice}, {"comune", c.Istat}, {"provinciaCatastale", prov.codice},
                        {"comuneCatastale", c.Istat}, {"numeroPiani", QString::number(p.numero_piani)},
                        {"foglio", p.immobile_foglio}, {"particella", p.immobile_particella}, {"piano", p.immobile_piano},
                        {"internoEdificio", p.immobile_interno}, {"civico", p.immobile_civico},
                        {"indirizzo", p.immobile_indirizzo},
                        {"coordinateGis", F(p.latitudine_effettiva, 3) + " " + F(p.longitudine_effettiva, 3)}},
                       "datiEdificio");
    // An inspection counts if it has a text or a valid date, and either one is enough. The count
    // decides how many d:sopralluogo elements must follow the plants and whether the unit declares
    // that it was inspected.
    int sopralluoghi = 0;
    for (int i = 1; i <= 3; ++i)
        sopralluoghi += a.Sopralluogo[std::size_t(i)].trimmed().isEmpty() && !a.DataSopralluogo[std::size_t(i)].isValid() ? 0 : 1;
    std::vector<std::string> figli = {"d:ambientiConfinanti", "d:subalterni", "d:impianti"};
    figli.insert(figli.end(), std::size_t(sopralluoghi), "d:sopralluogo");
    EXPECT_EQ(NomiFigli(edificio), figli);
    // A unit is one of the four fields with something other than spaces in it. The number goes
    // into the list's attribute, while the d:subalterno compared below takes its name from the
    // first field.
    int unita = 0;
    for (const QString *s : {&p.immobile_sub, &p.immobile_sub2, &p.immobile_sub3, &p.immobile_sub4})
        unita += s->trimmed().isEmpty() ? 0 : 1;
    const pugi::xml_node subalterni = edificio.child("d:subalterni");
    ConfrontaAttributi(subalterni, {{"numeroSubalterni", QString::number(unita)}}, "subalterni");
    const pugi::xml_node sub = subalterni.child("d:subalterno");
    ConfrontaAttributi(sub,
                       {{"id", "1"}, {"esisteApe", "false"}, {"periodoCostruzione", "2"},
                        {"anno", QString::number(p.anno_costruzione)}, {"interventiEseguiti", "false"},
                        {"numeroProprietari", "1"}, {"subalternoNumero", "1"}, {"nomeSubalterno", "Sub " + p.immobile_sub.trimmed()},
                        {"noteSubalterno", ""}, {"eseguitoSopralluogo", Vero(sopralluoghi > 0)}},
                       "subalterno");
    EXPECT_EQ(NomiFigli(sub), (std::vector<std::string>{"d:zone", "d:interventi", "d:proprietari", "d:responsabile"}));
    std::set<int> zoneScritte;
    for (const pugi::xml_node &zona : sub.child("d:zone").children("d:zona")) {
        const int n = zona.attribute("id").as_int();
        zoneScritte.insert(n);
        const ZonaTermica &z = ZoneTermiche[std::size_t(n)];
        const QString dove = QStringLiteral("zona %1").arg(n);
        ConfrontaAttributi(zona, {{"id", QString::number(n)}, {"nome", QStringLiteral("ZT %1").arg(n)},
                                  {"destinazioneUso", QString::number(RicavaCodiceDestinazioneCened(p.categoria))},
                                  {"acsAttivo", Vero(p.acqua_calda == 1)}, {"pubblico", Vero(p.EdificioPubblico != 0)}},
                           dove);
        // The mean height is net volume over useful floor area, 255.78 / 85.26 = 3.0 for example.
        // A zone without floor area gets 0, since the division would have no usable result.
        ConfrontaAttributi(zona.child("d:geometria"),
                           {{"altezzaMediaNetta", F(z.superfice_utile > 0 ? z.volume / z.superfice_utile : 0.0f, 1)},
                            {"superficieUtile", F(z.superfice_utile, 1)}, {"superficieLorda", F(z.superficie, 1)},
                            {"volumeNetto", F(z.volume, 1)}, {"volumeLordo", F(z.volume_lordo, 1)}},
                           dove + "/geometria");
        // The stored choices count from 0 with -1 for none made, and the file's codes count from
        // 1. So 0 is written as 1, and -1 falls back to the given default, 3 for the floor
        // covering and 2 for the others.
        const auto cod = [](int v, const char *d) { return v + 1 == 0 ? QString::fromLatin1(d) : QString::number(v + 1); };
        ConfrontaAttributi(zona.child("d:capacitaTermica"),
                           {{"tipoIntonaco", cod(z.tipo_intonaco, "2")}, {"tipoIsolamento", cod(z.tipo_isolamento, "2")},
                            {"tipoPareteEsterna", cod(z.tipo_pareti_esterne, "2")},
                            {"tipoRivestimentoPavimento", cod(z.tipo_pavimentazione, "3")}},
                           dove + "/capacitaTermica");
        const pugi::xml_node amb = zona.child("d:ambienti").child("d:ambiente");
        ConfrontaAttributi(amb, {{"id", QString::number(n)}, {"tipoAmbiente", "1"}, {"nome", QStringLiteral("Ambiente %1").arg(n)},
                                 {"area", F(z.superfice_utile, 1)}, {"i_s", "0.5"}},
                           dove + "/ambiente");
        EXPECT_EQ(amb.child("d:portate").child("d:portata").attribute("rifPortate").as_int(), n);
        // Lists and not sets: the losses must come in the order of the structures' numbers, and
        // one written twice would show.
        std::vector<int> attese, dispersioni;
        for (int s = 1; s <= MaxStruttureEdilizie; ++s) {
            const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
            // Only opaque structures are expected among these losses. A window of the same zone
            // must not appear here.
            if (st.usato == QLatin1String("S") && st.zona_termica == n &&
                StruttureEdilizieTipo[std::size_t(st.struttura_tipo)].tipos.trimmed() == QLatin1String("O"))
                attese.push_back(s);
        }
        for (const pugi::xml_node &d : zona.child("d:dispersioni").children("d:dispersione")) {
            const int s = d.attribute("id").as_int();
            dispersioni.push_back(s);
            const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
            ConfrontaAttributi(d, {{"id", QString::number(s)}, {"rifOpache", QString::number(st.struttura_tipo)},
                                   {"rifIrraggiamento", "1"}, {"colorazione", "1"}, {"area", F(st.superficie, 1)},
                                   {"areaNetta", F(st.superficie, 1)}},
                               dove + "/dispersione");
            // The type a loss refers to must also be in the dictionary checked above, or the
            // reference would lead nowhere.
            EXPECT_TRUE(opache.count(st.struttura_tipo)) << "rifOpache " << st.struttura_tipo;
        }
        EXPECT_EQ(dispersioni, attese) << dove.toStdString();
    }
    EXPECT_EQ(zoneScritte, zoneUsate);
    const Attributi persona = {{"tipo", "1"}, {"nome", cened.NomeProprietario}, {"cognome", cened.CognomeProprietario},
                               {"cf", cened.CodiceFiscaleProprietario}, {"indirizzo", cened.IndirizzoProprietario},
                               {"civico", cened.CivicoProprietario}, {"stato", cened.StatoProprietario},
                               {"provincia", cened.ProvinciaProprietario}, {"comune", cened.ComuneProprietario},
                               {"cap", cened.CAPProprietario}, {"telefono", p.committente_telefono}};
    // The owner and the person responsible are the same person with the same attributes, but the
    // owner's element also starts with an id. It goes in front because the attributes are compared
    // in order.
    Attributi proprietario = persona;
    proprietario.insert(proprietario.begin(), {"idProprietario", "1"});
    ConfrontaAttributi(sub.child("d:proprietari").child("d:proprietario"), proprietario, "proprietario");
    ConfrontaAttributi(sub.child("d:responsabile"), persona, "responsabile");
    ConfrontaAttributi(edificio.child("d:impianti").child("d:centraliElettriche").child("d:centraleElettrica"),
                       {{"id", "1"}, {"prioritaNormativa", "true"}}, "centraleElettrica");
    // A category whose index is 0 is expected as 1; other indices are written unchanged.
    const int indice = RicavaIndiceCategoriaDPR412(p.categoria);
    // The fixture ticks the nearly-zero-energy box; none of the projects meets DM 26/06/2015 All. 1
    // § 3.4, so the file says it is not one.
    ConfrontaAttributi(cert.child("d:campiApe"),
                       {{"destinazionePrevalente", QString::number(indice == 0 ? 1 : indice)}, {"oggettoAttestato", "1"},
                        {"trasportoAttivo", Vero(p.trasporto.impianto_installato != 0)}, {"edificioNzeb", "false"},
                        {"tipoCopertura", "1"}, {"altraCopertura", ""}, {"tipoStruttura", "1"}, {"altraStruttura", ""},
                        {"tipoTelaio", "1"}, {"altroTelaio", ""}, {"superficieTelaio", Piano(a.area_telaio2015)},
                        {"tipoVetro", "1"}, {"altroVetro", ""}, {"superficieVetro", Piano(a.area_vetro2015)},
                        {"tipoOmbreggiatura", "1"}, {"altraOmbreggiatura", ""},
                        {"superficieOmbreggiatura", Piano(a.area_ombreggiatura2015)}, {"informazioniGenerali", ""}},
                       "campiApe");
}

// The owner and certifier the dialog stores, and the areas and flags the mends read.
void RiempiCened()
{
    // Writes into the global project, so it has to run after the project is built and before the
    // export. ControllaFile then reads the same fields back as its expected values.
    DatiCENED &c = DatiProgetto.datiApe.datiCENED;
    c.NomeCertificatore = QStringLiteral("Mario");
    c.CognomeCertificatore = QStringLiteral("Rossi");
    c.CodiceFiscaleCertificatore = QStringLiteral("RSSMRA70A01F205");
    // The code has 15 characters, so padding to 16 leaves a space at its end. The file has to
    // carry it unchanged, and ControllaFile compares it without trimming.
    c.CodiceFiscaleCertificatore = c.CodiceFiscaleCertificatore.leftJustified(16);
    c.idTitolo = 3;
    c.NomeProprietario = QStringLiteral("Anna Maria");
    c.CognomeProprietario = QStringLiteral("Bianchi");
    c.CodiceFiscaleProprietario = QStringLiteral("BNCNMR80A41   ").leftJustified(16);
    c.IndirizzoProprietario = QStringLiteral("Via Verdi");
    c.CivicoProprietario = QStringLiteral("7");
    c.StatoProprietario = QStringLiteral("Italia");
    c.ProvinciaProprietario = QStringLiteral("MI");
    c.ComuneProprietario = QStringLiteral("Milano");
    c.CAPProprietario = QStringLiteral("20121");
    DatiProgetto.committente_telefono = QStringLiteral("02 123456");
    DatiProgetto.datiApe.area_telaio2015 = 3.25f;
    DatiProgetto.datiApe.area_vetro2015 = 12.5f;
    DatiProgetto.datiApe.area_ombreggiatura2015 = 0.75f;
    DatiProgetto.datiApe.quasi_zero = 1;
    // Inspections 1 and 3 get a text with nothing set here for 2, so the count must go through all
    // the slots and not stop at a blank one. The spaces around the first text check the trimming.
    DatiProgetto.datiApe.Sopralluogo[1] = QStringLiteral(" Rilievo dell'involucro ");
    DatiProgetto.datiApe.Sopralluogo[3] = QStringLiteral("Verifica impianti");
    DatiProgetto.datiApe.Dichiarazione_indipendenza = QStringLiteral("Dichiaro   ");
    // The first opaque type in use takes the layers of the regional program's roof; the others stay
    // given by their U alone.
    for (int s = 1; s <= MaxStruttureEdilizie; ++s) {
        const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(st.struttura_tipo)];
        if (st.usato == QLatin1String("S") && t.tipos.trimmed() == QLatin1String("O")) {
            // The assignment that follows replaces the whole type, description included, so the
            // project's own text is kept aside and put back.
            const QString descrizione = t.descrizione;
            t = Campioni()[0].tipo;
            t.descrizione = descrizione;
            // The typed U agrees to three decimals with what the layers give, 1 / 3.11526 =
            // 0.3210005. The type then says the same whether it is read by its layers or by its U.
            t.trasmittanza = 0.321f;
            // Only the first opaque type gets layers, so one file shows both kinds of type: with a
            // list of layers and with a U alone.
            break;
        }
    }
}

// The house on the Lombardy site of the archive: MILANO with its row's data.
void CasaMilano(AmbienteProva &a)
{
    // Starts from another test project and changes only its site. The archive's climate row is
    // read first and the values below are set after it, so they hold whatever the row contains.
    CasaCaldaia(a);
    TipoDatiClimatici &c = DatiProgetto.DatiClimatici;
    ASSERT_TRUE(LeggiDatiClimaticiComune(c, QStringLiteral("MILANO")));
    c.Istat = QStringLiteral("015146");
    c.altezza_slm = 122;
    // Chosen so that the decimals are easy to follow in the file: 45.28 is expected as 45 and 28,
    // and 9.11 as 09 and 11.
    c.latitudine = 45.28f;
    c.longitudine = 9.11f;
}

// One run of the file test: a project and a locale. The names are pointers and not copies, so they
// must be literals or other text that lives as long as the program, because the cases are used
// long after the list is made.
struct CasoCened {
    const char *nome;
    void (*costruisci)(AmbienteProva &);
    const char *locale;
};

std::vector<CasoCened> CasiCened()
{
    std::vector<CasoCened> v;
    // Each project is exported once under a locale with a decimal point and once under one with a
    // decimal comma. The expected texts are the same, so a number formatted by the locale, 3,25
    // for 3.25, would fail.
    for (const char *l : {"C", "it_IT.UTF-8"}) {
        for (const ProgettoEsportato &p : Progetti)
            v.push_back({p.nome, p.costruisci, l});
        v.push_back({"milano", CasaMilano, l});
    }
    return v;
}

// Changes the global settings for the length of a test. The destructor puts them back, so this
// also happens when a failed assertion leaves the test early.
class ImpostazioniCened {
public:
    // The old settings are copied in the initialiser, before the body touches them. All of them
    // are saved, not just the two fields changed here.
    explicit ImpostazioniCened(const QString &numero) : prima_(Impostazioni)
    {
        Impostazioni.NumeroCertificatoSoftware = numero;
        Impostazioni.ProduttoreSoftware = QStringLiteral("Produttore di prova");
    }
    ~ImpostazioniCened() { Impostazioni = prima_; }

private:
    ImpostazioniProgramma prima_;
};

// A file that can't be opened gives an empty array. The tests then fail when they parse the text,
// so no separate error is needed.
QByteArray Leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class FileCened2 : public testing::TestWithParam<CasoCened> {};

TEST_P(FileCened2, EveryAttributeFromTheProjectAndTheArchiveHoldsTheFile)
{
    const CasoCened &caso = GetParam();
    // The locale is set before the project is built and stays until the test ends, so it covers
    // the building, the export and the checks. Objects are destroyed in reverse order, so it is
    // the last to be undone.
    LocaleProva locale(caso.locale);
    AmbienteProva ambiente;
    ImpostazioniCened impostazioni(QStringLiteral("4321"));
    Costruisci(ambiente, caso.costruisci);
    // Has to follow the building of the project, because it looks for the first opaque structure
    // already in use.
    RiempiCened();

    // The locale's part before the dot goes into the name, cened2_milano_it_IT for example. Each
    // case thus has a file of its own and doesn't overwrite another's.
    const QString nome = QStringLiteral("cened2_%1_%2").arg(QString::fromLatin1(caso.nome),
                                                             QString::fromLatin1(caso.locale).section(QLatin1Char('.'), 0, 0));
    QString percorso = CartellaUscite() + QLatin1Char('/') + nome + QStringLiteral(".xml");
    const EsitoEsportazione e = EsportaXMLCened2(percorso);
    ASSERT_TRUE(e.scritto()) << e.messaggio.toStdString();
    // The export must have reported to the user at least once through the test environment, which
    // counts the confirmations.
    EXPECT_GT(ambiente.conferme, 0);

    const QByteArray testo = Leggi(percorso);
    EXPECT_TRUE(testo.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><!--XML File generated by Deruvod Daruvorezuzi "));
    // Names belonging to the sample must not appear in a file written from the project's own data.
    for (const char *campione : {"COP_1001", "PAV_1002", "PAR_1003", "*WIN.2.091.7_EXT", "Portata Vano 1"})
        EXPECT_FALSE(testo.contains(campione)) << campione;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(testo.constData(), std::size_t(testo.size())));
    // The site's municipality is a capital when the archive's row of its province says so.
    bool capoluogo = false;
    // Municipality and province must both match, after trimming on the project's side. Any
    // matching row with a nonzero flag is enough.
    for (const RigaArchivio &r : ambiente.righe)
        capoluogo = capoluogo || (r.value("Comune").toString() == DatiProgetto.DatiClimatici.comune.trimmed() &&
                                  r.value("Provincia").toString() == DatiProgetto.DatiClimatici.provincia.trimmed() &&
                                  r.value("Capoluogo").toInt() != 0);
    ControllaFile(doc, QStringLiteral("4321"), capoluogo);

    // The archive of the same name beside it holds the file at its root.
    QString archivio = percorso.left(percorso.size() - 3) + QStringLiteral("zip");
    QString errore;
    // The archive takes the file's name with its last three letters replaced, x.xml giving x.zip.
    // The file is passed by its full path, yet only its bare name may appear inside, as checked
    // below.
    ASSERT_TRUE(GestisciArchivioZip(QStringLiteral("ZIPFILE"), percorso, archivio, &errore)) << errore.toStdString();
    int codice = 0;
    // The archive is opened for reading and with the library's stricter consistency checks, so a
    // damaged structure already fails here and not at the first entry read.
    zip_t *z = zip_open(QFile::encodeName(archivio).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codice);
    ASSERT_NE(z, nullptr);
    ASSERT_EQ(zip_get_num_entries(z, 0), 1);
    EXPECT_EQ(QString::fromUtf8(zip_get_name(z, 0, 0)), nome + QStringLiteral(".xml"));
    zip_stat_t s;
    zip_stat_index(z, 0, 0, &s);
    // The size compared is that of the unpacked entry, in bytes like the text read from disk.
    EXPECT_EQ(qint64(s.size), testo.size());
    // Closes the archive and frees its handle without writing anything back, which suits one that
    // was only read.
    zip_discard(z);
}

INSTANTIATE_TEST_SUITE_P(Progetti, FileCened2, testing::ValuesIn(CasiCened()),
                         [](const testing::TestParamInfo<CasoCened> &i) {
                             // A test name may hold only letters, digits and underscores, so the
                             // dot and hyphen of a locale are replaced: milano_it_IT.UTF-8 becomes
                             // milano_it_IT_UTF_8. The locale has to be part of the name, or the
                             // same project would appear twice under one.
                             QString n = QString::fromLatin1(i.param.nome) + QLatin1Char('_') + QString::fromLatin1(i.param.locale);
                             n.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
                             return n.toStdString();
                         });

// ---- Sections on a project set by hand ------------------------------------------------------------

namespace {

// Each test starts from an empty project, sets just the fields it is about and reads the sections
// from a document built in memory, without writing a file.
class SezioniCened : public testing::Test {
protected:
    // The project lives in global variables that keep what an earlier test left. All four tables
    // are cleared, since a zone or structure still marked as used would turn up in the next
    // document.
    void SetUp() override
    {
        DatiProgetto = TipoDatiProgetto{};
        for (ZonaTermica &z : ZoneTermiche)
            z = ZonaTermica{};
        for (StrutturaEdilizia &s : StruttureEdilizie)
            s = StrutturaEdilizia{};
        for (StrutturaEdiliziaTipo &t : StruttureEdilizieTipo)
            t = StrutturaEdiliziaTipo{};
    }
    // Clears again afterwards, so tests outside this fixture don't find these zones and structures
    // either.
    void TearDown() override { SetUp(); }

    // Builds the whole document anew from the project as it is now and returns the node at a path
    // below the root element. A field changed after the call shows only after another call.
    // Resetting the document frees the old one, so nodes from an earlier call must not be used
    // again.
    pugi::xml_node Nodo(const char *percorso)
    {
        doc_.reset();
        CostruisciDocumentoCened2(doc_);
        return doc_.document_element().first_element_by_path(percorso);
    }
    static constexpr const char *Clima = "c:datiInput/d:certificazione/d:dizionario/d:servizioDatiClimatici/d:output";
    static constexpr const char *Edificio = "c:datiInput/d:certificazione/d:datiEdificio";

    AmbienteProva ambiente_;
    pugi::xml_document doc_;
};

// An attribute that doesn't exist reads as empty text, the same as one written empty. A comparison
// with an empty string therefore doesn't prove that the attribute is there.
QString Attr(const pugi::xml_node &n, const char *nome) { return QString::fromUtf8(n.attribute(nome).value()); }

} // namespace

TEST_F(SezioniCened, ProvinceTableAndCapitalFromTheArchive)
{
    struct Caso {
        const char *provincia, *comune, *codice, *theta, *delta, *annuale, *giornaliera, *capoluogo;
    };
    // The province table and the capital flag are independent: TORINO is a capital with no row in
    // the table, so its code is empty and its figures 0. The lower-case "mi" matches neither the
    // table nor the archive, and is still written as it stands.
    const Caso casi[] = {
        {"MI", "MILANO", "015", "31.9", "12", "1307", "3.6", "true"},
        {"CO", "COMO", "013", "32", "12", "1252", "3.4", "false"},
        {"TO", "TORINO", "", "0", "0", "0", "0", "true"},
        {"mi", "MILANO", "", "0", "0", "0", "0", "false"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.provincia);
        DatiProgetto.DatiClimatici.provincia = QString::fromLatin1(c.provincia);
        DatiProgetto.DatiClimatici.comune = QString::fromLatin1(c.comune);
        const pugi::xml_node o = Nodo(Clima);
        EXPECT_EQ(Attr(o, "codiceIstatProvincia"), QString::fromLatin1(c.codice));
        EXPECT_EQ(Attr(o, "siglaProvincia"), QString::fromLatin1(c.provincia));
        EXPECT_EQ(Attr(o, "theta_max"), QString::fromLatin1(c.theta));
        EXPECT_EQ(Attr(o, "deltaTheta_max"), QString::fromLatin1(c.delta));
        EXPECT_EQ(Attr(o, "insolazioneAnnuale"), QString::fromLatin1(c.annuale));
        EXPECT_EQ(Attr(o, "insolazioneMediaGiornaliera"), QString::fromLatin1(c.giornaliera));
        EXPECT_EQ(Attr(o, "capoluogo"), QString::fromLatin1(c.capoluogo));
        // Read from the document the last call to Nodo built. Calling it again here would free
        // that document and with it the climate node used above.
        EXPECT_EQ(Attr(doc_.document_element().first_element_by_path(Edificio), "provinciaCatastale"), QString::fromLatin1(c.codice));
    }
}

TEST_F(SezioniCened, AltitudeCoordinatesSeasonAndNumbersUnderEitherLocale)
{
    // The second pass works on the same project, so what the first one changed has to be set again
    // at the top. The heating period matters most, since each pass ends with it at 0.
    for (const char *nome : {"C", "it_IT.UTF-8"}) {
        LocaleProva locale(nome);
        TipoDatiClimatici &c = DatiProgetto.DatiClimatici;
        c.altezza_slm = 245;
        c.latitudine = 45.47f;
        c.longitudine = 9.05f;
        c.gradi_giorno = 2404;
        // A value below one checks the plain number format, which drops the zero before the point:
        // -0.5 is written as -.5, whatever the locale.
        c.temprif = -0.5f;
        c.zona_climatica = QStringLiteral("E");
        c.periodo_riscaldamento = 183;
        // Slot 5 is zone E and slot 1 zone A. Their dates differ, so the result shows which slot
        // was read. The season crosses the end of the year, but only months and days are compared.
        ambiente_.impostazioni.Periodi[5] = {QDate(2026, 10, 15), QDate(2027, 4, 15)};
        ambiente_.impostazioni.Periodi[1] = {QDate(2026, 12, 1), QDate(2027, 3, 15)};
        pugi::xml_node o = Nodo(Clima);
        EXPECT_EQ(Attr(o, "z"), QStringLiteral("245"));
        EXPECT_EQ(Attr(o, "latitudineGradi"), QStringLiteral("45"));
        EXPECT_EQ(Attr(o, "latitudinePrimi"), QStringLiteral("47"));
        EXPECT_EQ(Attr(o, "longitudineGradi"), QStringLiteral("09"));
        EXPECT_EQ(Attr(o, "longitudinePrimi"), QStringLiteral("05"));
        EXPECT_EQ(Attr(o, "gg"), QStringLiteral("2404"));
        EXPECT_EQ(Attr(o, "theta_e_p"), QStringLiteral("-.5"));
        EXPECT_EQ(Attr(o, "inizioRiscMese") + "/" + Attr(o, "inizioRiscGiorno") + "-" + Attr(o, "fineRiscMese") + "/" +
                      Attr(o, "fineRiscGiorno"),
                  QStringLiteral("10/15-4/15"));
        // No heating period: zone A's dates whatever the site's letter.
        c.periodo_riscaldamento = 0;
        // The document must be built again for the change to show, and the old node is gone once
        // it is.
        o = Nodo(Clima);
        EXPECT_EQ(Attr(o, "inizioRiscMese") + "/" + Attr(o, "inizioRiscGiorno") + "-" + Attr(o, "fineRiscMese") + "/" +
                      Attr(o, "fineRiscGiorno"),
                  QStringLiteral("12/1-3/15"));
        // The coordinates are written with exactly three decimals: 45.4642 is rounded to 45.464
        // and 9.19 is filled up to 9.190.
        DatiProgetto.latitudine_effettiva = 45.4642f;
        DatiProgetto.longitudine_effettiva = 9.19f;
        EXPECT_EQ(Attr(Nodo(Edificio), "coordinateGis"), QStringLiteral("45.464 9.190"));
        // The air flow of a zone carries the site's altitude.
        ZoneTermiche[2].usato = QStringLiteral("S");
        EXPECT_EQ(Attr(Nodo("c:datiInput/d:certificazione/d:dizionario/d:servizioPortate/d:portata/d:input"), "z"),
                  QStringLiteral("245"));
    }
}

TEST_F(SezioniCened, MotivationsTitlesAndTheCertifiersOwnAddress)
{
    // The names in the order of the file, spelled as the file spells them. They are compared
    // exactly, so a corrected spelling here would fail.
    const char *const nomi[] = {"motivazioneNuovaCostruzione", "motivazionePassaggioProprieta", "motivazioneLocazione",
                                "motivazioneRistrutturazione", "motivazioneRiqualificazione", "motivazioneRicostruzione",
                                "motivazioneAmpliamentoVolume", "motivazioneRecupero", "motivazioneRistrutturazioneImpianto",
                                "motivazioneSostituzioneGeneratore", "motivazioneIncentivi", "motivazioneServizioEnergia",
                                "motivazioneImpiantoPublico", "motivazioneApeVolontario", "motivazioneCommerciale",
                                "motivazioneAltro"};
    // The "true" ones of each scope: an extension is the major renovation the printed certificate ticks,
    // with the file's own word for it; the energy requalifications of the printed certificate (7, 9, 10,
    // 11) are one here too, and a generator replaced alone says so.
    const std::vector<std::vector<std::string>> vere = {
        {"motivazioneNuovaCostruzione"}, {"motivazionePassaggioProprieta"}, {"motivazioneLocazione"},
        {"motivazioneRicostruzione"},    {"motivazioneRistrutturazione", "motivazioneAmpliamentoVolume"},
        {"motivazioneRistrutturazione"},
        {"motivazioneRiqualificazione"}, {"motivazioneRiqualificazione"},   {"motivazioneAltro"},
        {"motivazioneRiqualificazione", "motivazioneSostituzioneGeneratore"},
        {"motivazioneRiqualificazione"}, {"motivazioneRiqualificazione"}};
    // The scope is also the row of the table above, so a new scope needs both a new row and a
    // higher limit. Scope 4 expects two reasons at once, and so does scope 9; the others expect
    // one.
    for (int ambito = 0; ambito <= 11; ++ambito) {
        SCOPED_TRACE(ambito);
        DatiProgetto.ambito2015 = ambito;
        const pugi::xml_node m = Nodo("c:datiInput/d:certificazione/d:datiAnagrafici/d:motivazioni");
        int i = 0;
        for (const pugi::xml_attribute &a : m.attributes()) {
            // Stops before a seventeenth attribute would read past the end of the names. The count
            // after the loop covers the opposite case, an attribute missing at the end.
            ASSERT_LT(i, 16);
            EXPECT_STREQ(a.name(), nomi[i]);
            const auto &v = vere[std::size_t(ambito)];
            const bool vera = std::find(v.begin(), v.end(), std::string(a.name())) != v.end();
            EXPECT_STREQ(a.value(), vera ? "true" : "false") << a.name();
            ++i;
        }
        EXPECT_EQ(i, 16);
    }
    // The owner's municipality and postcode are filled in on purpose: the certifier's own must
    // stay empty and not borrow them.
    DatiCENED &c = DatiProgetto.datiApe.datiCENED;
    c.CodiceFiscaleCertificatore = QStringLiteral("ABCDEFGHIJK     ");
    c.ComuneProprietario = QStringLiteral("Como");
    c.CAPProprietario = QStringLiteral("22100");
    DatiProgetto.EdificioPubblico = 1;
    // The second case is a title not chosen: -1 is written as title 0 and register -1, with no
    // special treatment of the missing choice.
    for (const auto &[titolo, attesoTitolo, attesoAlbo] : {std::tuple{3, "4", "3"}, std::tuple{-1, "0", "-1"}}) {
        c.idTitolo = titolo;
        const pugi::xml_node cert = Nodo("c:datiInput/d:certificazione/d:datiAnagrafici/d:certificatore");
        EXPECT_EQ(Attr(cert, "titolo"), QString::fromLatin1(attesoTitolo));
        EXPECT_EQ(Attr(cert, "albo"), QString::fromLatin1(attesoAlbo));
        EXPECT_EQ(Attr(cert, "cf"), QStringLiteral("ABCDEFGHIJK     "));
        EXPECT_EQ(Attr(cert, "comune"), QString());
        EXPECT_EQ(Attr(cert, "cap"), QString());
        EXPECT_EQ(Attr(doc_.document_element().first_element_by_path("c:datiInput/d:certificazione/d:datiAnagrafici"),
                       "proprietaPubblica"),
                  QStringLiteral("true"));
    }
}

TEST_F(SezioniCened, UnitsInspectionsAndZonesWithoutStructures)
{
    // Two of the four fields count. The second is empty and the third holds only spaces, so the
    // number is 2, and the fourth counts although there are gaps before it.
    DatiProgetto.immobile_sub = QStringLiteral("A");
    DatiProgetto.immobile_sub2 = QString();
    DatiProgetto.immobile_sub3 = QStringLiteral("   ");
    DatiProgetto.immobile_sub4 = QStringLiteral("C");
    DatiApe &a = DatiProgetto.datiApe;
    a.Sopralluogo[1] = QStringLiteral(" Primo ");
    a.DataSopralluogo[1] = QDateTime(QDate(2024, 3, 7), QTime(10, 0));
    a.Sopralluogo[2] = QStringLiteral("   ");
    a.DataSopralluogo[2] = QDateTime(QDate(2024, 3, 8), QTime(10, 0));
    a.Sopralluogo[3] = QStringLiteral("Terzo");   // never dated
    pugi::xml_node e = Nodo(Edificio);
    EXPECT_EQ(Attr(e.child("d:subalterni"), "numeroSubalterni"), QStringLiteral("2"));
    const pugi::xml_node sub = e.child("d:subalterni").child("d:subalterno");
    EXPECT_EQ(Attr(sub, "nomeSubalterno"), QStringLiteral("Sub A"));
    EXPECT_EQ(Attr(sub, "eseguitoSopralluogo"), QStringLiteral("true"));
    // Each inspection is folded into "number|date|text" so that one comparison covers all of them.
    // The date is written without its time, the text trimmed, and the number is the slot it came
    // from.
    std::vector<std::string> sopralluoghi;
    for (const pugi::xml_node &s : e.children("d:sopralluogo"))
        sopralluoghi.push_back(std::string(s.attribute("idSopralluogo").value()) + "|" + s.attribute("dataSopralluogo").value() +
                               "|" + s.attribute("descrizioneSopralluogo").value());
    // A dated inspection was made, described or not, as the certificate and the national file say.
    EXPECT_EQ(sopralluoghi, (std::vector<std::string>{"1|2024-03-07|Primo", "2|2024-03-08|", "3||Terzo"}));
    // With the texts and the first date gone, only the date in slot 2 is left. That alone must
    // make the unit inspected and leave one element at the end of the building.
    a.Sopralluogo = {};
    a.DataSopralluogo[1] = QDateTime();
    e = Nodo(Edificio);
    EXPECT_EQ(Attr(e.child("d:subalterni").child("d:subalterno"), "eseguitoSopralluogo"), QStringLiteral("true"));
    EXPECT_EQ(e.last_child().attribute("dataSopralluogo").value(), std::string("2024-03-08"));
    // No inspection: the building ends with its plants, and the unit says none was made.
    a.DataSopralluogo = {};
    // This is a valid date as far as QDateTime is concerned, so a test of validity alone would
    // take it for an inspection. It has to count as no date at all.
    a.DataSopralluogo[2] = QDateTime(QDate(1899, 12, 30), QTime(0, 0));   // the zero date of older files
    e = Nodo(Edificio);
    EXPECT_STREQ(e.last_child().name(), "d:impianti");
    EXPECT_EQ(Attr(e.child("d:subalterni").child("d:subalterno"), "eseguitoSopralluogo"), QStringLiteral("false"));

    // Zones in slots 2 and 5, one with a glazed structure only: each gets its own air flow.
    for (int n : {2, 5}) {
        // The choices set to -1 mean none made, so the file must fall back on its default codes;
        // the floor covering's is checked below as 3.
        ZoneTermiche[std::size_t(n)].usato = QStringLiteral("S");
        ZoneTermiche[std::size_t(n)].tipo_intonaco = -1;
        ZoneTermiche[std::size_t(n)].tipo_isolamento = -1;
        ZoneTermiche[std::size_t(n)].tipo_pareti_esterne = -1;
        ZoneTermiche[std::size_t(n)].tipo_pavimentazione = -1;
    }
    // The area is rounded to one decimal, 85.26 to 85.3, and the height comes from the stored
    // values: 255.78 / 85.26 = 3.0.
    ZoneTermiche[2].superfice_utile = 85.26f;
    ZoneTermiche[2].volume = 255.78f;
    StruttureEdilizieTipo[4].usato = QStringLiteral("S");
    StruttureEdilizieTipo[4].tipos = QStringLiteral("O");
    StruttureEdilizieTipo[7].usato = QStringLiteral("S");
    StruttureEdilizieTipo[7].tipos = QStringLiteral("V");
    StruttureEdilizie[17] = StrutturaEdilizia{};
    StruttureEdilizie[17].usato = QStringLiteral("S");
    StruttureEdilizie[17].zona_termica = 2;
    StruttureEdilizie[17].struttura_tipo = 4;
    StruttureEdilizie[17].superficie = 12.34f;
    // The copy carries over the used mark and the area, and only zone and type are changed.
    // Structure 18 is thus the window that zone 5 has in place of an opaque structure.
    StruttureEdilizie[18] = StruttureEdilizie[17];
    StruttureEdilizie[18].zona_termica = 5;
    StruttureEdilizie[18].struttura_tipo = 7;
    const pugi::xml_node zone = Nodo(Edificio).child("d:subalterni").child("d:subalterno").child("d:zone");
    std::vector<std::string> ids;
    for (const pugi::xml_node &z : zone.children("d:zona"))
        ids.push_back(z.attribute("id").value() + std::string(" ") + z.attribute("nome").value());
    EXPECT_EQ(ids, (std::vector<std::string>{"2 ZT 2", "5 ZT 5"}));
    // The zones come in slot order, so the first one is zone 2 and its next sibling zone 5.
    const pugi::xml_node z2 = zone.child("d:zona");
    EXPECT_EQ(Attr(z2.child("d:geometria"), "superficieUtile"), QStringLiteral("85.3"));
    EXPECT_EQ(Attr(z2.child("d:geometria"), "altezzaMediaNetta"), QStringLiteral("3.0"));
    EXPECT_EQ(Attr(z2.child("d:capacitaTermica"), "tipoRivestimentoPavimento"), QStringLiteral("3"));
    EXPECT_EQ(Attr(z2.child("d:dispersioni").child("d:dispersione"), "rifOpache"), QStringLiteral("4"));
    EXPECT_EQ(Attr(z2.child("d:dispersioni").child("d:dispersione"), "id"), QStringLiteral("17"));
    // Zone 5 has a window only, so it has no opaque losses. It must still be written, with an air
    // flow of its own as checked at the end.
    EXPECT_FALSE(z2.next_sibling("d:zona").child("d:dispersioni").first_child());
    const pugi::xml_node diz = doc_.document_element().first_element_by_path("c:datiInput/d:certificazione/d:dizionario");
    EXPECT_EQ(Attr(diz.child("d:servizioOpache").child("d:opache"), "id"), QStringLiteral("4"));
    EXPECT_EQ(Attr(diz.child("d:servizioSerramenti").child("d:serramenti"), "id"), QStringLiteral("7"));
    std::vector<std::string> portate;
    for (const pugi::xml_node &p : diz.child("d:servizioPortate").children("d:portata"))
        portate.push_back(p.attribute("id").value() + std::string(" ") + p.child("d:input").attribute("nome").value());
    EXPECT_EQ(portate, (std::vector<std::string>{"2 ZT 2", "5 ZT 5"}));
}

TEST_F(SezioniCened, NoSoftwareNumberNoConformityAndAPathThatCannotBeWritten)
{
    // The braces are needed: with round brackets, impostazioni(QString()) would be read as the
    // declaration of a function and the settings would never change.
    ImpostazioniCened impostazioni{QString()};
    const pugi::xml_node s = Nodo("c:datiInput/d:certificazione/d:software");
    EXPECT_EQ(Attr(s, "numeroCertificatoSoftware"), QString());
    EXPECT_EQ(Attr(s, "rispondenzaSoftware"), QStringLiteral("false"));
    EXPECT_EQ(Attr(s, "nomeSoftware"), NomeSoftwareEsportazione());
    // The folder in this path is never created, so the file can't be opened. The export has to say
    // so, name the path in its message and leave nothing behind.
    const QString percorso = CartellaUscite() + QStringLiteral("/manca/cened2.xml");
    const EsitoEsportazione e = EsportaXMLCened2(percorso, OpzioniEsportazione{false});
    EXPECT_FALSE(e.scritto());
    EXPECT_TRUE(e.messaggio.contains(percorso));
    EXPECT_FALSE(QFile::exists(percorso));
}

// The Lombardy project as the regional system reads it: a dated inspection without a description is
// an inspection, a major renovation its reason, the software's answer the settings' number.
TEST(ProgettoRicevuto, TheLombardyFileReadBack)
{
    // The project is picked by its position, so the order of that table matters: the second entry
    // has to stay the Lombardy one.
    const ProgettoRicevuto &p = ProgettiRicevuti[1];
    AmbienteProva ambiente;
    ImpostazioniCened impostazioni(QStringLiteral("4321"));
    CostruisciRicevuto(ambiente, p);
    RiempiCened();
    // Takes away the texts RiempiCened has just put in, so it must come after it. The inspection
    // then rests on its date alone, and the unit still has to say it was inspected.
    DatiProgetto.datiApe.Sopralluogo = {};
    QString percorso = CartellaUscite() + QStringLiteral("/cened2_%1.xml").arg(QString::fromLatin1(p.nome));
    const EsitoEsportazione e = EsportaXMLCened2(percorso);
    ASSERT_TRUE(e.scritto()) << e.messaggio.toStdString();
    pugi::xml_document doc;
    const QByteArray testo = Leggi(percorso);
    ASSERT_TRUE(doc.load_buffer(testo.constData(), std::size_t(testo.size())));
    const pugi::xml_node c = doc.document_element().first_element_by_path("c:datiInput/d:certificazione");
    const pugi::xml_node e2 = c.child("d:datiEdificio");
    EXPECT_STREQ(e2.child("d:subalterni").child("d:subalterno").attribute("eseguitoSopralluogo").value(), "true");
    ASSERT_TRUE(e2.child("d:sopralluogo"));
    EXPECT_STREQ(e2.child("d:sopralluogo").attribute("dataSopralluogo").value(), "2026-11-30");
    EXPECT_STREQ(c.child("d:software").attribute("rispondenzaSoftware").value(), "true");
    const pugi::xml_node m = c.first_element_by_path("d:datiAnagrafici/d:motivazioni");
    EXPECT_STREQ(m.attribute("motivazioneRistrutturazione").value(), "true");
    // Prints the certifier's and the software's elements to the test log for reading by eye.
    // Nothing is checked here.
    std::cout << "---- " << p.nome << " CENED+2 file: certifier block\n"
              << TestoNodo(c.first_element_by_path("d:datiAnagrafici/d:certificatore")) << TestoNodo(c.child("d:software"));
}
