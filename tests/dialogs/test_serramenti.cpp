// The dialogs of windows, glazing, shading and solar gains: their tables row by row against copies typed
// here, their core functions, and their controllers driven as their windows drive them, with the
// callers' handling of the answers, under the C locale and under it_IT.
#include "dialogs/dialoghi_serramenti.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "dialogs/fornitore_dialoghi.h"
#include "dialogs/supporto_dialoghi.h"
#include "model/dati_progetto.h"
#include "model/input.h"
#include "model/ombreggiamento.h"
#include "model/libreria.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "model/strutture.h"
#include "platform/valori.h"
#include "servizi_finestre/frm_msg_box.h"
#include "servizi_finestre/variabili_avvio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

namespace {

const char *const Locali[] = {"C", "it_IT.UTF-8"};

void Separatori()
{
    SeparatoreDecimale = QString(QLocale().decimalPoint());
    SeparatoreMigliaia = QString(QLocale().groupSeparator());
}

// "0,250" under it_IT, "0.250" under C.
QString Loc(const char *testo)
{
    return QString::fromLatin1(testo).replace(QLatin1Char('.'), SeparatoreDecimale);
}

template <class C, class... A> std::unique_ptr<C> Apri(const QString &esito, int struttura, A &&...a)
{
    EsitoDialogo = esito;
    auto d = std::make_unique<C>(std::forward<A>(a)...);
    d->slotStruttura = struttura;
    d->Carica();
    return d;
}

} // namespace

// ---- Tables ----------------------------------------------------------------------------------------------

TEST(TabelleSerramenti, GlazingTransmittanceByKindEmissivitySizesAndGas)
{
    struct R {
        int tipo, emissivita;
        const char *dimensioni;
        double gas[5];
    };
    const R righe[] = {
        {0, 0, "4-6-4", {3.3, 3.0, 2.8, 3.0, 2.6}},
        {0, 0, "4-8-4", {3.1, 2.9, 2.7, 3.1, 2.6}},
        {0, 0, "4-12-4", {2.8, 2.7, 2.6, 3.1, 2.6}},
        {0, 0, "4-16-4", {2.7, 2.6, 2.6, 3.1, 2.6}},
        {0, 0, "4-20-4", {2.7, 2.6, 2.6, 3.1, 2.6}},
        {0, 1, "4-6-4", {2.7, 2.3, 1.9, 2.3, 1.6}},
        {0, 1, "4-8-4", {2.4, 2.1, 1.7, 2.4, 1.6}},
        {0, 1, "4-12-4", {2.0, 1.8, 1.6, 2.4, 1.6}},
        {0, 1, "4-16-4", {1.8, 1.6, 1.6, 2.5, 1.6}},
        {0, 1, "4-20-4", {1.8, 1.7, 1.6, 2.5, 1.7}},
        {0, 2, "4-6-4", {2.6, 2.3, 1.8, 2.2, 1.5}},
        {0, 2, "4-8-4", {2.3, 2.0, 1.6, 2.3, 1.4}},
        {0, 2, "4-12-4", {1.9, 1.6, 1.5, 2.3, 1.5}},
        {0, 2, "4-16-4", {1.7, 1.5, 1.5, 2.4, 1.5}},
        {0, 2, "4-20-4", {1.7, 1.5, 1.5, 2.4, 1.5}},
        {0, 3, "4-6-4", {2.6, 2.2, 1.7, 2.1, 1.4}},
        {0, 3, "4-8-4", {2.2, 1.9, 1.4, 2.2, 1.3}},
        {0, 3, "4-12-4", {1.8, 1.5, 1.3, 2.3, 1.3}},
        {0, 3, "4-16-4", {1.6, 1.4, 1.3, 2.3, 1.4}},
        {0, 3, "4-20-4", {1.6, 1.4, 1.4, 2.3, 1.4}},
        {0, 4, "4-6-4", {2.5, 2.1, 1.5, 2.0, 1.2}},
        {0, 4, "4-8-4", {2.1, 1.7, 1.3, 2.1, 1.1}},
        {0, 4, "4-12-4", {1.7, 1.3, 1.1, 2.1, 1.2}},
        {0, 4, "4-16-4", {1.4, 1.2, 1.2, 2.2, 1.2}},
        {0, 4, "4-20-4", {1.8, 1.2, 1.2, 2.2, 1.2}},
        {1, 0, "4-6-4-6-4", {2.3, 2.1, 1.8, 1.9, 1.7}},
        {1, 0, "4-8-4-8-4", {2.1, 1.9, 1.7, 1.9, 1.6}},
        {1, 0, "4-12-4-12-4", {1.9, 1.8, 1.6, 2.0, 1.6}},
        {1, 1, "4-6-4-6-4", {1.8, 1.5, 1.1, 1.3, 0.9}},
        {1, 1, "4-8-4-8-4", {1.5, 1.3, 1.0, 1.3, 0.8}},
        {1, 1, "4-12-4-12-4", {1.2, 1.0, 0.8, 1.3, 0.8}},
        {1, 2, "4-6-4-6-4", {1.7, 1.4, 1.1, 1.2, 0.9}},
        {1, 2, "4-8-4-8-4", {1.5, 1.2, 0.9, 1.2, 0.8}},
        {1, 2, "4-12-4-12-4", {1.2, 1.0, 0.7, 1.3, 0.7}},
        {1, 3, "4-6-4-6-4", {1.7, 1.3, 1.0, 1.1, 0.8}},
        {1, 3, "4-8-4-8-4", {1.4, 1.1, 0.8, 1.1, 0.7}},
        {1, 3, "4-12-4-12-4", {1.1, 0.9, 0.6, 1.2, 0.6}},
        {1, 4, "4-6-4-6-4", {1.6, 1.2, 0.9, 1.1, 0.7}},
        {1, 4, "4-8-4-8-4", {1.3, 1.0, 0.7, 1.1, 0.5}},
        {1, 4, "4-12-4-12-4", {1.0, 0.8, 0.5, 1.1, 0.5}},
    };
    int n = 0;
    for (const R &r : righe) {
        const char *const *voci = r.tipo == 0 ? DimensioniVetrataDoppia.data() : DimensioniVetrataTripla.data();
        const int quante = r.tipo == 0 ? 5 : 3;
        int d = 0;
        while (d < quante && QLatin1String(voci[d]) != QLatin1String(r.dimensioni))
            ++d;
        ASSERT_LT(d, quante) << r.dimensioni;
        for (int g = 0; g < 5; ++g, ++n)
            EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaVetrata(r.tipo, r.emissivita, d, g), r.gas[g])
                << r.tipo << " " << r.emissivita << " " << r.dimensioni << " " << g;
    }
    EXPECT_EQ(n, 40 * 5);
    // Single glazing whatever the other lists hold; a missing choice gives 0.
    EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaVetrata(2, -1, -1, -1), 5.0);
    EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaVetrata(2, 4, 2, 3), 5.0);
    EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaVetrata(-1, 1, 2, 1), 0);
    EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaVetrata(0, 1, -1, 1), 0);
    EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaVetrata(1, 1, 3, 1), 0);
    const char *tipi[] = {"Vetrata doppia", "Vetrata tripla", "Vetrata singola"};
    const char *emiss[] = {"Vetro normale: 0,89", "Una lastra con trattamento superficiale: <= 0,20",
                           "Una lastra con trattamento superficiale: <= 0,15",
                           "Una lastra con trattamento superficiale: <= 0,10",
                           "Una lastra con trattamento superficiale: <= 0,05"};
    const char *gas[] = {"Aria", "Argon", "Krypton", "SF6", "Xenon"};
    for (int i = 0; i < 3; ++i)
        EXPECT_STREQ(TipiVetrata[std::size_t(i)], tipi[i]);
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(EmissivitaVetrata[std::size_t(i)], emiss[i]);
        EXPECT_STREQ(GasVetrata[std::size_t(i)], gas[i]);
    }
}

TEST(TabelleSerramenti, GapResistanceByGasThicknessAndEmissivity)
{
    const double aria[6][4] = {{0.19, 0.16, 0.13, 0.13}, {0.26, 0.21, 0.16, 0.15}, {0.32, 0.25, 0.18, 0.17},
                               {0.36, 0.28, 0.20, 0.19}, {0.34, 0.26, 0.19, 0.18}, {0.31, 0.25, 0.18, 0.17}};
    const double argon[4][4] = {
        {0.26, 0.21, 0.16, 0.15}, {0.34, 0.26, 0.19, 0.18}, {0.40, 0.30, 0.21, 0.20}, {0.45, 0.32, 0.22, 0.21}};
    for (int s = 0; s < 6; ++s)
        for (int e = 0; e < 4; ++e) {
            EXPECT_EQ(CalcolaResistenzaIntercapedine(0, s, e), aria[s][e]) << s << e;
            if (s < 4)
                EXPECT_EQ(CalcolaResistenzaIntercapedine(1, s, e), argon[s][e]) << s << e;
            else
                EXPECT_FALSE(CalcolaResistenzaIntercapedine(1, s, e)) << s << e;
        }
    EXPECT_FALSE(CalcolaResistenzaIntercapedine(0, -1, 1));
    EXPECT_FALSE(CalcolaResistenzaIntercapedine(0, 1, -1));
    EXPECT_FALSE(CalcolaResistenzaIntercapedine(-1, 1, 1));
}

TEST(TabelleSerramenti, FramesJointsClosuresCurtainsAndGlass)
{
    const std::pair<const char *, double> telai[] = {
        {"Poliuretano con anima dimetallo e spessore di PUR >= 5 mm", 2.8},
        {"PVC - profilo vuoto con 2 camere cave", 2.2},
        {"PVC - profilo vuoto con 3 camere cave", 2.0},
        {"PVC - profilo vuoto con 5 camere cave", 1.2},
        {"PVC - profilo vuoto con 6 camere cave", 1.0},
        {"Legno duro (rovere, mogano, iroko) spessore 50 mm", 2.2},
        {"Legno duro (rovere, mogano, iroko) spessore 60 mm", 2.0},
        {"Legno duro (rovere, mogano, iroko) spessore 70 mm", 1.9},
        {"Legno duro (rovere, mogano, iroko) spessore 90 mm", 1.6},
        {"Legno tenero (pino, abete, larice, douglas, hemlock) spessore 50 mm", 2.0},
        {"Legno tenero (pino, abete, larice, douglas, hemlock) spessore 60 mm", 1.8},
        {"Legno tenero (pino, abete, larice, douglas, hemlock) spessore 70 mm", 1.6},
        {"Legno tenero (pino, abete, larice, douglas, hemlock) spessore 90 mm", 1.3},
        {"Metallo senza taglio termico", 7.0},
        {"Metallo con taglio termico - sez. 45-55 mm lungh. barrette taglio termico: 14-16 mm", 2.8},
        {"Metallo con taglio termico - sez. 60-70 mm lungh. barrette taglio termico: 22-28 mm", 2.5},
        {"Metallo con taglio termico - sez. 70-75 mm lungh. barrette taglio termico: 30-36 mm", 2.2},
        {"Metallo con taglio termico - sez. 70-75 mm lungh. barrette taglio termico: 36-42 mm", 1.6},
        {"Metallo con taglio termico - sez. 90 mm lungh. barrette taglio termico: 52-58 mm", 1.1},
    };
    ASSERT_EQ(TrasmittanzeTelai.size(), std::size(telai));
    for (std::size_t i = 0; i < std::size(telai); ++i) {
        EXPECT_STREQ(TrasmittanzeTelai[i].voce, telai[i].first) << i;
        EXPECT_DOUBLE_EQ(TrasmittanzeTelai[i].uf, telai[i].second) << i;
    }
    const double psi[3][2] = {{0.04, 0.06}, {0.06, 0.08}, {0.00, 0.02}};
    for (int t = 0; t < 3; ++t)
        for (int v = 0; v < 2; ++v)
            EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaLineareGiunto(t, v), psi[t][v]);
    EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaLineareGiunto(1, -1), 0);
    EXPECT_STREQ(TelaiGiunto[1], "Telaio in metallo con taglio termico");
    EXPECT_STREQ(VetrateGiunto[1], "Vetrata doppia con bassa emissività, vetrata tripla con due rivestimenti a bassa "
                                   "emissività intercapedine con aria o gas");
    const double chiusure[4][4] = {
        {0.15, 0.12, 0.09, 0.01}, {0.22, 0.16, 0.12, 0.10}, {0.26, 0.19, 0.13, 0.15}, {0.30, 0.22, 0.14, 0.20}};
    for (std::size_t t = 0; t < 4; ++t)
        for (std::size_t p = 0; p < 4; ++p)
            EXPECT_DOUBLE_EQ(ResistenzeChiusura[t][p], chiusure[t][p]);
    EXPECT_STREQ(TipiChiusura[2], "Chiusure avvolgibili in plastica con schiuma");
    EXPECT_STREQ(PermeabilitaChiusura[3], "Non specificata");
    struct T {
        const char *voce;
        double interno, esterno;
    };
    const T tendaggi[] = {
        {"Tendaggi alla veneziana di colore bianco (a=0,1; t=0,05)", 0.25, 0.1},
        {"Tendaggi alla veneziana di colore bianco (t=0,1)", 0.3, 0.15},
        {"Tendaggi alla veneziana di colore bianco (t=0,3)", 0.45, 0.35},
        {"Tendaggi bianchi (a=0,1; t=0,5)", 0.65, 0.55},
        {"Tendaggi bianchi (t=0,7)", 0.8, 0.75},
        {"Tendaggi bianchi (t=0,9)", 0.95, 0.95},
        {"Tendaggi colorati (a=0,3; t=0,1)", 0.42, 0.17},
        {"Tendaggi colorati (t=0,3)", 0.57, 0.37},
        {"Tendaggi colorati (t=0,5)", 0.77, 0.57},
        {"Tendaggi con lamina di alluminio (a=0,2; t=0,05)", 0.2, 0.08},
        {"Nessuno", 1, 1},
    };
    ASSERT_EQ(FattoriTendaggi.size(), std::size(tendaggi));
    for (std::size_t i = 0; i < std::size(tendaggi); ++i) {
        EXPECT_STREQ(FattoriTendaggi[i].voce, tendaggi[i].voce);
        EXPECT_EQ(CalcolaFattoreTendaggio(int(i), false), tendaggi[i].interno);
        EXPECT_EQ(CalcolaFattoreTendaggio(int(i), true), tendaggi[i].esterno);
    }
    EXPECT_FALSE(CalcolaFattoreTendaggio(-1, true));
    const std::pair<const char *, double> vetri[] = {
        {"Edificio di riferimento", 0.35}, {"Vetro singolo", 0.85}, {"Doppio vetro normale", 0.75},
        {"Doppio vetro con rivestimento basso-emissivo", 0.67}, {"Triplo vetro normale", 0.7},
        {"Triplo vetro con doppio rivestimento basso-emissivo", 0.5}, {"Doppia finestra", 0.75}};
    ASSERT_EQ(TrasmissioneSolareVetri.size(), std::size(vetri));
    for (std::size_t i = 0; i < std::size(vetri); ++i) {
        EXPECT_STREQ(TrasmissioneSolareVetri[i].voce, vetri[i].first);
        EXPECT_DOUBLE_EQ(TrasmissioneSolareVetri[i].g, vetri[i].second);
    }
}

// ---- Core functions ------------------------------------------------------------------------------------------

TEST(CalcoliSerramenti, ShadingAngle)
{
    EXPECT_NEAR(CalcolaAngoloSchermatura(10, 10, 90, 0), 45.0, 1e-12);
    EXPECT_NEAR(CalcolaAngoloSchermatura(2, 1, 90, 0), std::atan(0.5) * 180 / 3.14159265358979, 1e-9);
    EXPECT_DOUBLE_EQ(CalcolaAngoloSchermatura(1, 2, 40, 0), 40);    // 63.4 by the formula
    EXPECT_DOUBLE_EQ(CalcolaAngoloSchermatura(0, 5, 90, 12.5), 12.5);
}

TEST(CalcoliSerramenti, WindowAreas)
{
    struct Caso {
        MisureInfisso m;
        AreeInfisso atteso;
    };
    const Caso casi[] = {
        // One light: frame 0.2 x 1.3 + 0.2 x 1.2, glass 1.8 - 0.5, perimeter 2 x 1.3 + 2 x 1.0.
        {{1.2f, 1.5f, 0.1f, 0, 0.1f, 0.1f, 0.1f, 0}, {1.8f, 1.3f, 0.5f, 4.6f, 0, 0}},
        // Two lights and a panel: frame 1.3 x 0.3 + 0.2 x 1.2, panel 0.9 x 0.3, perimeters 4 x 1.0 + 1.8
        // and 1.8 + 1.2.
        {{1.2f, 1.5f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.3f}, {1.8f, 0.9f, 0.63f, 5.8f, 0.27f, 3.0f}},
        // L 0.4 under a member of 0.5: no glass (not the 0.13 of |0.6 - 0.73|), a negative clear width.
        {{0.4f, 1.5f, 0.5f, 0, 0, 0.1f, 0.1f, 0}, {0.6f, 0, 0.73f, 2 * 1.3f - 2 * 0.1f, 0, 0}},
        // And with a panel: no panel area, the total kept.
        {{0.4f, 1.5f, 0.5f, 0, 0, 0.1f, 0.1f, 0.3f}, {0.6f, 0, 0.73f, 2 * 1.0f - 2 * 0.1f, 0, -2 * 0.1f + 2 * 0.3f}},
    };
    for (const Caso &c : casi) {
        const AreeInfisso r = CalcolaAreeInfisso(c.m);
        EXPECT_NEAR(r.totale, c.atteso.totale, 1e-5);
        EXPECT_NEAR(r.vetro, c.atteso.vetro, 1e-5);
        EXPECT_NEAR(r.telaio, c.atteso.telaio, 1e-5);
        EXPECT_NEAR(r.perimetroVetro, c.atteso.perimetroVetro, 1e-5);
        EXPECT_NEAR(r.pannello, c.atteso.pannello, 1e-5);
        EXPECT_NEAR(r.perimetroPannello, c.atteso.perimetroPannello, 1e-5);
    }
}

// ---- Controllers over a project -------------------------------------------------------------------------------

namespace {

// A provider answering by name from a script, recording the calls.
class Copione final : public FornitoreDialoghi {
public:
    Copione() { InstallaFornitoreDialoghi(this); }
    ~Copione() override { InstallaFornitoreDialoghi(nullptr); }
    RispostaDialogo Mostra(const QString &nome, const QVariantMap &ingresso) override
    {
        chiamate << nome;
        const auto r = risposte.find(nome);
        return r != risposte.end() ? r->second(ingresso) : RispostaDialogo{};
    }
    std::map<QString, std::function<RispostaDialogo(const QVariantMap &)>> risposte;
    QStringList chiamate;
};

class Serramenti : public ::testing::TestWithParam<const char *> {
protected:
    static constexpr int Opaca = 12, Vetrata = 13, TipoOpaco = 7, TipoVetrato = 8;
    void SetUp() override
    {
        Separatori();
        // What the program's start-up loads: the shading tables and the month names; a site in Turin.
        InizializzaTabelleOmbreggiamento1();
        InizializzaTabelleOmbreggiamento2();
        InizializzaTabelleOmbreggiamento3();
        latitudine_ = DatiProgetto.DatiClimatici.latitudine;
        DatiProgetto.DatiClimatici.latitudine = 45.04f;
        NomiMesi = {QString(), "gennaio", "febbraio", "marzo",     "aprile",  "maggio",  "giugno",
                    "luglio",  "agosto",  "settembre", "ottobre", "novembre", "dicembre"};
        salvate_ = {StruttureEdilizie[Opaca], StruttureEdilizie[Vetrata]};
        tipi_ = {StruttureEdilizieTipo[TipoOpaco], StruttureEdilizieTipo[TipoVetrato]};
        StrutturaEdiliziaTipo &o = StruttureEdilizieTipo[TipoOpaco];
        o = {};
        o.usato = QStringLiteral("S");
        o.tipos = QStringLiteral("O");
        o.trasmittanza = 0.5f;
        o.adduttanza_esterna = 25;
        StrutturaEdiliziaTipo &v = StruttureEdilizieTipo[TipoVetrato];
        v = {};
        v.usato = QStringLiteral("S");
        v.tipos = QStringLiteral("V");
        v.trasmittanza = 1.8f;
        v.adduttanza_esterna = 25;
        v.Serramenti[1].area_vetro = 1.2f;
        v.Serramenti[1].area_telaio = 0.3f;
        v.Serramenti[1].tipo_vetrata = 0;
        v.Serramenti[2].area_vetro = 0.5f;   // no frame area: window 2 does not count
        StrutturaEdilizia &s = StruttureEdilizie[Opaca];
        s = {};
        s.usato = QStringLiteral("S");
        s.struttura_tipo = TipoOpaco;
        s.superficie = 25.5f;
        s.esposizione = QStringLiteral("S ");
        s.colore = 0.6f;
        s.Note = QStringLiteral("Parete nord");
        StrutturaEdilizia &w = StruttureEdilizie[Vetrata];
        w = {};
        w.usato = QStringLiteral("S");
        w.struttura_tipo = TipoVetrato;
        w.superficie = 1.5f;
        w.esposizione = QStringLiteral("S ");
        w.tipoAreaequivalente = 1;
    }
    void TearDown() override
    {
        StruttureEdilizie[Opaca] = salvate_[0];
        StruttureEdilizie[Vetrata] = salvate_[1];
        StruttureEdilizieTipo[TipoOpaco] = tipi_[0];
        StruttureEdilizieTipo[TipoVetrato] = tipi_[1];
        SceltaTipoTelaio = SceltaTipoVetrata = SceltaTipoEmissivita = SceltaTipoDimensioni = SceltaTipoGas = -1;
        DatiProgetto.DatiClimatici.latitudine = latitudine_;
    }
    StrutturaEdilizia &S(int slot) { return StruttureEdilizie[std::size_t(slot)]; }
    QString Messaggio() const { return registro_.scritture[0].isEmpty() ? QString() : registro_.scritture[0].last(); }

    LocaleProva locale_{GetParam()};
    RegistroMessaggi registro_;
    std::array<StrutturaEdilizia, 2> salvate_;
    std::array<StrutturaEdiliziaTipo, 2> tipi_;
    float latitudine_ = 0;
};

INSTANTIATE_TEST_SUITE_P(Locali, Serramenti, ::testing::ValuesIn(Locali));

} // namespace

TEST_P(Serramenti, ShadingAngleDialogs)
{
    for (const DialogoAngolo &tipo : DialoghiAngolo) {
        auto d = Apri<ControlloreAngolo>(QStringLiteral("7"), 0, tipo);
        EXPECT_EQ(d->Titolo(), QString::fromUtf8(tipo.titolo));
        EXPECT_TRUE(EsitoDialogo.isEmpty());
        // Ok waits for a result in each of the three.
        EXPECT_FALSE(d->Controllo(QStringLiteral("Ok")).abilitato);
        DigitaNelDialogo(*d, QStringLiteral("Text1"), QStringLiteral("10"));
        EXPECT_EQ(d->Testo(QStringLiteral("Label1")), Loc("0.0"));   // h still 0
        EXPECT_TRUE(d->Controllo(QStringLiteral("Ok")).abilitato);
        DigitaNelDialogo(*d, QStringLiteral("Text2"), QStringLiteral("10"));
        // 45 degrees, within the obstruction's limit of 40.
        const double atteso = std::min(45.0, tipo.limite);
        EXPECT_EQ(d->Testo(QStringLiteral("Label1")), Formato(atteso, u"#####0.0"));
        d->Premi(QStringLiteral("Ok"));
        EXPECT_NEAR(LeggiNumeroScambio(EsitoDialogo), atteso, 1e-9);
    }
    // The obstruction's limit; a sign dropped; a = 0 keeps the angle; a too large.
    auto d = Apri<ControlloreAngolo>(QString(), 0, DialoghiAngolo[0]);
    DigitaNelDialogo(*d, QStringLiteral("Text1"), QStringLiteral("1"));
    DigitaNelDialogo(*d, QStringLiteral("Text2"), QStringLiteral("-2"));
    EXPECT_EQ(d->Testo(QStringLiteral("Text2")), Loc("2.0"));
    EXPECT_EQ(d->Testo(QStringLiteral("Label1")), Loc("40.0"));
    DigitaNelDialogo(*d, QStringLiteral("Text1"), QStringLiteral("0"));
    EXPECT_EQ(d->Testo(QStringLiteral("Label1")), Loc("40.0"));
    DigitaNelDialogo(*d, QStringLiteral("Text1"), QStringLiteral("20000"));
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), Loc("10000.0"));
    EXPECT_EQ(Messaggio(), "Valore di 'a' troppo elevato");
    d->Premi(QStringLiteral("Annulla"));
    EXPECT_TRUE(EsitoDialogo.isEmpty());
}

TEST_P(Serramenti, SolarTransmittanceAndCurtainChoosers)
{
    S(Vetrata).g = 0.6f;
    const bool debug = ModalitaDebug;
    ModalitaDebug = false;
    auto g = Apri<ControlloreTrasmissioneSolare>(QString(), Vetrata);
    const QStringList voci = g->Controllo(QStringLiteral("Option1")).elementi;
    EXPECT_FALSE(voci.contains(QStringLiteral("Edificio di riferimento")));
    EXPECT_EQ(g->Testo(QStringLiteral("Label1")), Loc("0.60"));
    g->Premi(QStringLiteral("Ok"));   // no choice: its own g again
    EXPECT_EQ(EsitoDialogo, "1");
    EXPECT_FLOAT_EQ(S(Vetrata).g, 0.6f);
    g = Apri<ControlloreTrasmissioneSolare>(QString(), Vetrata);
    g->Scegli(QStringLiteral("Option1"), int(voci.indexOf(QStringLiteral("Triplo vetro con doppio rivestimento basso-emissivo"))));
    EXPECT_EQ(g->Testo(QStringLiteral("Label1")), Loc("0.50"));
    g->Premi(QStringLiteral("Ok"));
    EXPECT_FLOAT_EQ(S(Vetrata).g, 0.5f);
    ModalitaDebug = true;
    g = Apri<ControlloreTrasmissioneSolare>(QString(), Vetrata);
    g->Scegli(QStringLiteral("Option1"), 0);
    EXPECT_EQ(g->Testo(QStringLiteral("Label1")), Loc("0.35"));
    g->Premi(QStringLiteral("Annulla"));
    EXPECT_TRUE(EsitoDialogo.isEmpty());
    EXPECT_FLOAT_EQ(S(Vetrata).g, 0.5f);
    ModalitaDebug = debug;

    S(Vetrata).Fc = 0.9f;
    auto fc = Apri<ControlloreTendaggi>(QString(), Vetrata);
    EXPECT_EQ(fc->Controllo(QStringLiteral("Option1")).indice, 0);
    fc->Scegli(QStringLiteral("Option1"), 1);   // a position without a type keeps the structure's value
    EXPECT_EQ(fc->Testo(QStringLiteral("Label1")), Loc("0.90"));
    fc->Scegli(QStringLiteral("Option1"), 0);
    fc->Scegli(QStringLiteral("Combo1"), 8);
    EXPECT_EQ(fc->Testo(QStringLiteral("Label1")), Loc("0.77"));
    fc->Scegli(QStringLiteral("Option1"), 1);
    EXPECT_EQ(fc->Testo(QStringLiteral("Label1")), Loc("0.57"));
    fc->Scegli(QStringLiteral("Combo1"), 10);
    EXPECT_EQ(fc->Testo(QStringLiteral("Label1")), Loc("1.00"));
    fc->Scegli(QStringLiteral("Combo1"), 8);
    fc->Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, "1");
    EXPECT_FLOAT_EQ(S(Vetrata).Fc, 0.57f);
}

TEST_P(Serramenti, WindowAreasDialog)
{
    AreaVetroInfisso = 9;
    auto d = Apri<ControlloreInfisso>(QStringLiteral("x"), 0);
    EXPECT_TRUE(EsitoDialogo.isEmpty());
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), Loc("0.000"));
    // a before L: its maximum L - b - c is 0.
    DigitaNelDialogo(*d, QStringLiteral("Text1"), Loc("0.1"));
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), Loc("0.000"));
    EXPECT_EQ(Messaggio(), "Valore di 'a' troppo elevato");
    for (const auto &[casella, valore] : {std::pair{"Text3", "1.2"}, {"Text2", "1.5"}, {"Text1", "0.1"},
                                          {"Text5", "0.1"}, {"Text6", "0.1"}, {"Text7", "0.1"}})
        DigitaNelDialogo(*d, QString::fromLatin1(casella), Loc(valore));
    EXPECT_EQ(d->Testo(QStringLiteral("Label1")), Loc("1.8"));
    EXPECT_EQ(d->Testo(QStringLiteral("Label2")), Loc("1.3"));
    EXPECT_EQ(d->Testo(QStringLiteral("Label3")), Loc("0.5"));
    EXPECT_EQ(d->Testo(QStringLiteral("Label4")), Loc("4.6"));
    DigitaNelDialogo(*d, QStringLiteral("Text4"), Loc("0.1"));
    DigitaNelDialogo(*d, QStringLiteral("Text8"), Loc("0.3"));
    EXPECT_EQ(d->Testo(QStringLiteral("Label3")), Loc("0.63"));
    EXPECT_EQ(d->Testo(QStringLiteral("Label5")), Loc("0.27"));
    EXPECT_EQ(d->Testo(QStringLiteral("Label2")), Loc("0.9"));
    EXPECT_EQ(d->Testo(QStringLiteral("Label4")), Loc("5.8"));
    EXPECT_EQ(d->Testo(QStringLiteral("Label6")), Loc("3.0"));
    // Annulla keeps the globals.
    d->Premi(QStringLiteral("Annulla"));
    EXPECT_FLOAT_EQ(AreaVetroInfisso, 9);
    d = Apri<ControlloreInfisso>(QString(), 0);
    for (const auto &[casella, valore] : {std::pair{"Text3", "1.2"}, {"Text2", "1.5"}, {"Text1", "0.1"},
                                          {"Text5", "0.1"}, {"Text6", "0.1"}, {"Text7", "0.1"}})
        DigitaNelDialogo(*d, QString::fromLatin1(casella), Loc(valore));
    d->Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, "ok");
    EXPECT_NEAR(AreaVetroInfisso, 1.3f, 1e-5);
    EXPECT_NEAR(AreaTelaioInfisso, 0.5f, 1e-5);
    EXPECT_NEAR(PerimetroVetroInfisso, 4.6f, 1e-5);
    EXPECT_FLOAT_EQ(AreaPannelloInfisso, 0);
    EXPECT_FLOAT_EQ(PerimetroPannelloInfisso, 0);
    ValoreInfissoRichiesto = 2;
    EXPECT_NEAR(ValoreInfissoScelto(), 4.6f, 1e-5);
}

TEST_P(Serramenti, GlazedStructureGeometry)
{
    auto d = Apri<ControlloreInputVetrata>(QStringLiteral("1.4"), 0);
    const QStringList righe = d->Controllo(QStringLiteral("List1")).elementi;
    const QString attesa = QStringLiteral("12 - ") + Loc("25.50") + QStringLiteral(" [m²] - Parete nord");
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_TRUE(righe.contains(attesa)) << righe.join(QLatin1Char('|')).toStdString();
    for (const QString &r : righe)
        EXPECT_FALSE(r.startsWith(QStringLiteral("13 -")));   // the glazed one is not offered
    EXPECT_EQ(d->Testo(QStringLiteral("Text2")), "1.4");
    // No row: nothing to reduce.
    d->Cambia(QStringLiteral("Text1"), QStringLiteral(" 0,9 "));
    d->Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, "1.4");
    EXPECT_EQ(d->larghezza, "0,9");
    EXPECT_EQ(d->strutturaOpaca, -1);
    d = Apri<ControlloreInputVetrata>(QStringLiteral("1.4"), 0);
    d->Scegli(QStringLiteral("List1"), int(righe.indexOf(attesa)));
    d->Premi(QStringLiteral("Ok"));
    EXPECT_EQ(d->strutturaOpaca, Opaca);
    // The close box: the passed height stays, no opaque structure.
    d = Apri<ControlloreInputVetrata>(QStringLiteral("2.7"), 0);
    d->Scegli(QStringLiteral("List1"), 0);
    d->ChiudiDaTitolo();
    EXPECT_EQ(EsitoDialogo, "2.7");
    EXPECT_EQ(d->strutturaOpaca, -1);
    // Annulla answers nothing.
    d = Apri<ControlloreInputVetrata>(QStringLiteral("2.7"), 0);
    d->Premi(QStringLiteral("Annulla"));
    EXPECT_TRUE(EsitoDialogo.isEmpty());
}

TEST_P(Serramenti, GapResistanceDialog)
{
    auto d = Apri<ControlloreIntercapedine>(QStringLiteral("0.17"), 0);
    EXPECT_TRUE(EsitoDialogo.isEmpty());
    EXPECT_EQ(d->Testo(QStringLiteral("Label2")), "0.17");
    EXPECT_TRUE(d->Controllo(QStringLiteral("Ok")).abilitato);
    d->Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, "0.17");
    d = Apri<ControlloreIntercapedine>(QString(), 0);
    EXPECT_FALSE(d->Controllo(QStringLiteral("Ok")).abilitato);
    struct Caso {
        int gas, spessore, emissivita;
        const char *atteso;
    };
    const Caso casi[] = {{0, 2, 1, "0.250"}, {0, 5, 3, "0.170"}, {1, 3, 0, "0.450"}};
    for (const Caso &c : casi) {
        d = Apri<ControlloreIntercapedine>(QString(), 0);
        d->Scegli(QStringLiteral("Combo1"), c.gas);
        d->Scegli(QStringLiteral("Combo2"), c.spessore);
        EXPECT_TRUE(d->Testo(QStringLiteral("Label2")).isEmpty());   // gas and thickness only
        EXPECT_FALSE(d->Controllo(QStringLiteral("Ok")).abilitato);
        d->Scegli(QStringLiteral("Combo3"), c.emissivita);
        EXPECT_EQ(d->Testo(QStringLiteral("Label2")), Loc(c.atteso));
        d->Premi(QStringLiteral("Ok"));
        EXPECT_EQ(EsitoDialogo, Loc(c.atteso));
    }
    // Argon has no 50 mm: the value of another choice is never left to confirm.
    for (int e = 0; e < 4; ++e) {
        d = Apri<ControlloreIntercapedine>(QStringLiteral("0.17"), 0);
        d->Scegli(QStringLiteral("Combo1"), 1);
        d->Scegli(QStringLiteral("Combo2"), 0);
        d->Scegli(QStringLiteral("Combo3"), e);
        d->Scegli(QStringLiteral("Combo2"), 4);
        EXPECT_TRUE(d->Testo(QStringLiteral("Label2")).isEmpty()) << e;
        EXPECT_FALSE(d->Controllo(QStringLiteral("Ok")).abilitato) << e;
    }
}

TEST_P(Serramenti, FrameTransmittanceDialog)
{
    SceltaTipoTelaio = -1;
    auto d = Apri<ControlloreTelai>(QStringLiteral("1.900"), 0);
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), "1.900");
    EXPECT_EQ(d->Controllo(QStringLiteral("Combo1")).indice, -1);
    d->Scegli(QStringLiteral("Combo1"), 2);
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), Loc("2.000"));
    EXPECT_EQ(SceltaTipoTelaio, 2);
    d->Cambia(QStringLiteral("Text1"), QStringLiteral("1,45"));
    d->Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, "1,45");
    SceltaTipoTelaio = 13;
    d = Apri<ControlloreTelai>(QStringLiteral("1.900"), 0);
    EXPECT_EQ(d->Controllo(QStringLiteral("Combo1")).indice, 13);
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), Loc("7.000"));
    d->Cambia(QStringLiteral("Text1"), QString());
    EXPECT_FALSE(d->Controllo(QStringLiteral("Ok")).abilitato);
    // An index past the list selects nothing and the value passed stays.
    SceltaTipoTelaio = 19;
    d = Apri<ControlloreTelai>(QStringLiteral("1.900"), 0);
    EXPECT_EQ(d->Controllo(QStringLiteral("Combo1")).indice, -1);
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), "1.900");
}

TEST_P(Serramenti, JointLinearTransmittanceDialog)
{
    auto d = Apri<ControlloreGiunto>(QStringLiteral(" 0.06"), 0);
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), " 0.06");
    d->Scegli(QStringLiteral("Combo1"), 1);
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), Loc("0.000"));
    d->Scegli(QStringLiteral("Combo2"), 1);
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), Loc("0.080"));
    d->Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, Loc("0.08"));
    // The value passed is checked on Ok too.
    d = Apri<ControlloreGiunto>(QStringLiteral(" 0.06"), 0);
    d->Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, Loc("0.06"));
    d = Apri<ControlloreGiunto>(QString(), 0);
    d->Scegli(QStringLiteral("Combo1"), 2);
    d->Scegli(QStringLiteral("Combo2"), 0);
    d->Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, Loc("0.00"));
    EXPECT_TRUE(Messaggio().isEmpty());
    d = Apri<ControlloreGiunto>(QString(), 0);
    DigitaNelDialogo(*d, QStringLiteral("Text1"), Loc("0.25"));
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), Loc("0.20"));
    EXPECT_EQ(Messaggio(), "Trasmissione termica lineare del giunto tra telaio e vetrata troppo elevata");
    DigitaNelDialogo(*d, QStringLiteral("Text1"), QStringLiteral("-1"));
    EXPECT_EQ(Messaggio(), "Trasmissione termica lineare del giunto tra telaio e vetrata troppo bassa");
    d->Premi(QStringLiteral("Ok"));
    EXPECT_DOUBLE_EQ(LeggiNumeroScambio(EsitoDialogo), 0);   // -0.001 shown with two decimals
}

TEST_P(Serramenti, GlazingTransmittanceDialog)
{
    auto d = Apri<ControlloreVetrate>(QStringLiteral("0.000"), 0);
    for (const char *l : {"Combo1", "Combo2", "Combo3", "Combo4"})
        EXPECT_EQ(d->Controllo(QString::fromLatin1(l)).indice, -1);
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), Loc("0.000"));
    d->Scegli(QStringLiteral("Combo1"), 0);
    d->Scegli(QStringLiteral("Combo2"), 1);
    d->Scegli(QStringLiteral("Combo3"), 2);
    d->Scegli(QStringLiteral("Combo4"), 1);
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), Loc("1.800"));
    d->Scegli(QStringLiteral("Combo4"), 3);
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), Loc("2.400"));
    // Triple: the sizes lose their choice.
    d->Scegli(QStringLiteral("Combo1"), 1);
    EXPECT_EQ(d->Controllo(QStringLiteral("Combo3")).elementi.size(), 3);
    EXPECT_EQ(d->Controllo(QStringLiteral("Combo3")).indice, -1);
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), Loc("0.000"));
    d->Scegli(QStringLiteral("Combo2"), 4);
    d->Scegli(QStringLiteral("Combo3"), 2);
    d->Scegli(QStringLiteral("Combo4"), 2);
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), Loc("0.500"));
    // Single: 5 and the other lists greyed; double again empties the sizes.
    d->Scegli(QStringLiteral("Combo1"), 2);
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), Loc("5.000"));
    EXPECT_FALSE(d->Controllo(QStringLiteral("Combo3")).abilitato);
    EXPECT_FALSE(d->Controllo(QStringLiteral("Etichetta_Combo4")).abilitato);
    d->Scegli(QStringLiteral("Combo1"), 0);
    EXPECT_TRUE(d->Controllo(QStringLiteral("Combo3")).abilitato);
    EXPECT_EQ(d->Controllo(QStringLiteral("Combo3")).indice, -1);
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), Loc("0.000"));
    d->Scegli(QStringLiteral("Combo3"), 4);
    d->Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, Loc("1.200"));   // emissivity 0,05, "4-20-4", krypton
    EXPECT_EQ(SceltaTipoVetrata, 0);
    EXPECT_EQ(SceltaTipoEmissivita, 4);
    EXPECT_EQ(SceltaTipoDimensioni, 4);
    EXPECT_EQ(SceltaTipoGas, 2);
}

TEST_P(Serramenti, GlazingDialogRemembersTheWindowsChoices)
{
    // A stored value shows with the remembered choices selected.
    SceltaTipoVetrata = 0, SceltaTipoEmissivita = 1, SceltaTipoDimensioni = 2, SceltaTipoGas = 1;
    auto d = Apri<ControlloreVetrate>(Formato(2.1, u"#0.000"), 0);
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), Loc("2.100"));
    EXPECT_EQ(d->Controllo(QStringLiteral("Combo3")).indice, 2);
    EXPECT_EQ(d->Controllo(QStringLiteral("Combo4")).indice, 1);
    // No value stored: the table value of the choices, in either locale.
    d = Apri<ControlloreVetrate>(Formato(0.0, u"#0.000"), 0);
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), Loc("1.800"));
    // Annulla leaves the remembered choices.
    d->Scegli(QStringLiteral("Combo1"), 1);
    d->Premi(QStringLiteral("Annulla"));
    EXPECT_TRUE(EsitoDialogo.isEmpty());
    EXPECT_EQ(SceltaTipoVetrata, 0);
    EXPECT_EQ(SceltaTipoDimensioni, 2);
    // Triple glazing remembered with a double-glazing size: nothing selected there, the value passed stays.
    SceltaTipoVetrata = 1, SceltaTipoDimensioni = 4;
    d = Apri<ControlloreVetrate>(QStringLiteral("2.500"), 0);
    EXPECT_EQ(d->Controllo(QStringLiteral("Combo3")).indice, -1);
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), "2.500");
    // A new window: no choice, 0.000.
    SceltaTipoVetrata = SceltaTipoEmissivita = SceltaTipoDimensioni = SceltaTipoGas = -1;
    d = Apri<ControlloreVetrate>(Formato(0.0, u"#0.000"), 0);
    EXPECT_EQ(d->Controllo(QStringLiteral("Combo1")).indice, -1);
    EXPECT_EQ(d->Testo(QStringLiteral("Text1")), Loc("0.000"));
}

TEST_P(Serramenti, ClosureResistanceChooser)
{
    auto d = Apri<ControlloreChiusura>(QStringLiteral("0.120"), 0);
    EXPECT_EQ(EsitoDialogo, "0.120");   // kept: the close box answers it
    EXPECT_EQ(d->Testo(QStringLiteral("Label1")), "0.120");
    EXPECT_TRUE(d->Controllo(QStringLiteral("Ok")).abilitato);
    d->Scegli(QStringLiteral("Combo1"), 2);   // the type alone keeps the value passed
    EXPECT_EQ(d->Testo(QStringLiteral("Label1")), Loc("0.120"));
    d->Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, Loc("0.120"));
    EXPECT_FLOAT_EQ(ValoreEsitoDialogo, 0.12f);
    d = Apri<ControlloreChiusura>(QString(), 0);
    EXPECT_FALSE(d->Controllo(QStringLiteral("Ok")).abilitato);
    d->Scegli(QStringLiteral("Combo1"), 2);
    EXPECT_FALSE(d->Controllo(QStringLiteral("Ok")).abilitato);
    d->Scegli(QStringLiteral("Combo2"), 2);
    EXPECT_EQ(d->Testo(QStringLiteral("Label1")), Loc("0.130"));
    d->Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, Loc("0.130"));
    EXPECT_FLOAT_EQ(ValoreEsitoDialogo, 0.13f);
    ValoreEsitoDialogo = 0.12f;
    d = Apri<ControlloreChiusura>(QStringLiteral("0.120"), 0);
    d->Scegli(QStringLiteral("Combo1"), 0);
    d->Scegli(QStringLiteral("Combo2"), 0);
    d->ChiudiDaTitolo();
    EXPECT_EQ(EsitoDialogo, "0.120");
    EXPECT_FLOAT_EQ(ValoreEsitoDialogo, 0.12f);
}

namespace {

// The structure grid's handling of the equivalent-area cell: the checks before opening, the kind from
// the type, and the answer stored into areaeq.
bool ApriCellaAreaEquivalente(int slot, const std::function<void(ControlloreApporti &)> &utente)
{
    StrutturaEdilizia &s = StruttureEdilizie[std::size_t(slot)];
    const QString e = s.esposizione.trimmed();
    if (e == QLatin1String("NS") || e.isEmpty()) {
        MostraMessaggioStato(QStringLiteral("La struttura non ha radiazione solare incidente"));
        return false;
    }
    if (!(s.superficie > 0)) {
        MostraMessaggioStato(QStringLiteral("La struttura ha superficie nulla"));
        return false;
    }
    if (s.tipoAreaequivalente != 2)
        s.tipoAreaequivalente = StruttureEdilizieTipo[std::size_t(s.struttura_tipo)].tipos == QLatin1String("O") ? 0 : 1;
    ControlloreApporti d;
    d.slotStruttura = slot;
    d.Carica();
    utente(d);
    if (EsitoDialogo.isEmpty())
        return true;
    s.areaeq = float(ControllaIntervallo(std::fabs(LeggiNumero(EsitoDialogo).value_or(0)), -1, s.superficie,
                                         QStringLiteral("Area equivalente della struttura"), 1));
    return true;
}

} // namespace

TEST_P(Serramenti, SolarGainAreaOfAnOpaqueStructure)
{
    Copione copione;
    StrutturaEdilizia &s = S(Opaca);
    ProgettoModificato = false;
    bool aperto = false;
    EXPECT_TRUE(ApriCellaAreaEquivalente(Opaca, [&](ControlloreApporti &d) {
        aperto = true;
        EXPECT_EQ(d.Titolo(), "Area equivalente ");
        EXPECT_EQ(d.Controllo(QStringLiteral("Combo1")).indice, 0);
        EXPECT_EQ(d.Controllo(QStringLiteral("Option1")).indice, 1);
        EXPECT_FALSE(d.Controllo(QStringLiteral("Text4")).visibile);
        EXPECT_EQ(d.Testo(QStringLiteral("Mese_1")), "Gennaio");
        EXPECT_EQ(d.Testo(QStringLiteral("Mese_12")), "Dicembre");
        // Fer x A x alpha x U / he = 1 x 25.5 x 0.6 x 0.5 / 25 = 0.306 with no shading.
        EXPECT_EQ(d.Testo(QStringLiteral("Area_1")), Loc("0.306"));
        // Dark colour: 0.459.
        d.Scegli(QStringLiteral("Option1"), 2);
        EXPECT_EQ(d.Testo(QStringLiteral("Area_7")), Loc("0.459"));
        d.Premi(QStringLiteral("Ok"));
    }));
    ASSERT_TRUE(aperto);
    EXPECT_FLOAT_EQ(s.colore, 0.9f);
    EXPECT_NEAR(s.areaeq, 0.459f, 1e-6);
    EXPECT_TRUE(ProgettoModificato);

    // Annulla puts back every field the dialog changed.
    const StrutturaEdilizia prima = s;
    copione.risposte[QStringLiteral("angolo")] = [](const QVariantMap &in) {
        EXPECT_EQ(in.value(QStringLiteral("struttura")).toInt(), Opaca);
        return RispostaDialogo{true, {{QStringLiteral("esito"), QStringLiteral("30")}}};
    };
    ProgettoModificato = false;
    ApriCellaAreaEquivalente(Opaca, [&](ControlloreApporti &d) {
        d.Scegli(QStringLiteral("Option1"), 0);
        d.Scegli(QStringLiteral("Check1"), 1);
        d.Premi(QStringLiteral("Command1"));
        EXPECT_EQ(d.Testo(QStringLiteral("Text1")), Loc("30.0"));
        EXPECT_FLOAT_EQ(s.angolo, 30);
        EXPECT_FLOAT_EQ(s.Fer, 0.9f);
        DigitaNelDialogo(d, QStringLiteral("Text3"), QStringLiteral("20"));
        d.Scegli(QStringLiteral("Combo1"), 1);
        d.Premi(QStringLiteral("Annulla"));
    });
    EXPECT_TRUE(EsitoDialogo.isEmpty());
    EXPECT_EQ(s, prima);
    EXPECT_FALSE(ProgettoModificato);
    // So does the close box, which answers nothing.
    ApriCellaAreaEquivalente(Opaca, [&](ControlloreApporti &d) {
        d.Scegli(QStringLiteral("Option1"), 0);
        d.ChiudiDaTitolo();
    });
    EXPECT_TRUE(EsitoDialogo.isEmpty());
    EXPECT_EQ(s, prima);

    // Not irradiated: twelve zeros and the answer 0.
    ApriCellaAreaEquivalente(Opaca, [&](ControlloreApporti &d) {
        d.Scegli(QStringLiteral("Combo1"), 2);
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(d.Testo(QStringLiteral("Area_%1").arg(m)), Loc("0.000"));
        d.Premi(QStringLiteral("Command1"));   // the obstruction angle under this kind: Fer only
        EXPECT_FLOAT_EQ(s.Fer, 1);
        d.Premi(QStringLiteral("Ok"));
    });
    EXPECT_DOUBLE_EQ(LeggiNumeroScambio(EsitoDialogo), 0);
    EXPECT_FLOAT_EQ(s.areaeq, 0);
    EXPECT_EQ(s.tipoAreaequivalente, 2);

    // No sun, no area: no dialog.
    for (const auto &[esposizione, superficie, messaggio] :
         {std::tuple{"NS", 10.0f, "La struttura non ha radiazione solare incidente"},
          {"  ", 10.0f, "La struttura non ha radiazione solare incidente"},
          {"S ", 0.0f, "La struttura ha superficie nulla"}}) {
        s.esposizione = QString::fromLatin1(esposizione);
        s.superficie = superficie;
        EXPECT_FALSE(ApriCellaAreaEquivalente(Opaca, [](ControlloreApporti &) { ADD_FAILURE(); }));
        EXPECT_EQ(Messaggio(), QString::fromUtf8(messaggio));
    }
}

TEST_P(Serramenti, SolarGainAreaOfAGlazedStructure)
{
    Copione copione;
    StrutturaEdilizia &s = S(Vetrata);
    copione.risposte[QStringLiteral("trasmsol")] = [&](const QVariantMap &) {
        s.g = 0.5f;
        return RispostaDialogo{true, {{QStringLiteral("esito"), QStringLiteral("1")}}};
    };
    copione.risposte[QStringLiteral("frmAngoloOrizz")] = [](const QVariantMap &) {
        return RispostaDialogo{true, {{QStringLiteral("esito"), QStringLiteral("45")}}};
    };
    float primaDelG = 0;
    ApriCellaAreaEquivalente(Vetrata, [&](ControlloreApporti &d) {
        // Blank g and Fc are the plain glass without curtains; Ft = 1.2 / (0.3 + 1.2).
        EXPECT_FLOAT_EQ(s.g, 0.85f);
        EXPECT_FLOAT_EQ(s.Fc, 1);
        EXPECT_FLOAT_EQ(s.Ft, 0.8f);
        EXPECT_EQ(d.Testo(QStringLiteral("Text6")), Loc("0.80"));
        EXPECT_TRUE(d.Controllo(QStringLiteral("Text4")).visibile);
        EXPECT_FALSE(d.Controllo(QStringLiteral("FrameColore")).visibile);
        primaDelG = s.aree_equivalenti_Mese[1];
        EXPECT_GT(primaDelG, 0);
        d.Premi(QStringLiteral("Command4"));
        EXPECT_EQ(d.Testo(QStringLiteral("Text4")), Loc("0.50"));
        EXPECT_NEAR(s.aree_equivalenti_Mese[1], primaDelG * 0.5f / 0.85f, 0.002);
        d.Premi(QStringLiteral("Command2"));
        EXPECT_FLOAT_EQ(s.angoloOrizz, 45);
        d.Premi(QStringLiteral("Ok"));
    });
    EXPECT_EQ(copione.chiamate, QStringList({QStringLiteral("trasmsol"), QStringLiteral("frmAngoloOrizz")}));
    // The answer is the equivalent area the model's routine stored, months without sun left out.
    double somma = 0;
    int mesi = 0;
    for (int m = 1; m <= 12; ++m)
        if (s.aree_equivalenti_Mese[std::size_t(m)] > 0)
            somma += s.aree_equivalenti_Mese[std::size_t(m)], ++mesi;
    ASSERT_GT(mesi, 0);
    EXPECT_NEAR(s.areaeq, somma / mesi, 1e-6);
}
