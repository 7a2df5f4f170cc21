// The network dialogs: prospetto 21 with its temperature correction, the pipe transmittance of every
// laying kind, and their controllers over the project's data and pipe records.
#include "dialogs/dialoghi_rete.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "dialogs/fornitore_scritto.h"
#include "dialogs/supporto_dialoghi.h"
#include "model/calcoli.h"
#include "model/dati_progetto.h"
#include "model/input.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "platform/valori.h"
#include "servizi_finestre/frm_msg_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

// ---- Distribution efficiency ----------------------------------------------------------------------

TEST(TabelleDistribuzione, ListsAndTablesRowByRow)
{
    const char *tipi[] = {
        "Imp. autonomi con gen. unifam. in edificio condom.: a piano intermedio",
        "Imp. autonomi con gen. unifam. in edificio condom.: a piano intermedio distr. monotubo",
        "Imp. autonomi con gen. unifam. in edificio condom.: a piano intermedio distr. collettori",
        "Imp. autonomi edif. singolo: tubazioni correnti nel cantinato in vista",
        "Imp. autonomi edif. singolo: tubaz. incassate a pav. con distr. monotubo",
        "Imp. autonomi edif. singolo: tubaz. incassate a pav. con distr. a collettori",
        "Imp. unifam. a zone in edif. condom.: a piano intermedio",
        "Imp. unifam. a zone in edif. condom.: a piano intermedio distr. monotubo",
        "Imp. unifam. a zone in edif. condom.: a piano intermedio distr. collettori",
        "Distr. orizz. cantinato: montanti non isol. correnti nell'interc. dei muri est.",
        "Distr. orizz. cantinato: montanti non isol. correnti in traccia nel lato interno",
        "Distr. orizz. cantinato: Montanti non isol. correnti in traccia pareti interne. Isol. a cappotto"};
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_STREQ(TipiImpiantoDistribuzione[i], tipi[i]) << i;
    const char *isolamenti[] = {"A. Isolamento con spessori conformi alle prescrizioni del DPR 412/93",
                                "B. Isolamento discreto, di spessore non necess. conforme alle prescr. del DPR 412/93",
                                "C. Isolamento medio, con materiali vari",
                                "D. Isolamento insufficiente, gravemente deteriorato o inesistente",
                                "E. Isolamento scadente o inesistente"};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_STREQ(IsolamentiDistribuzione[i], isolamenti[i]) << i;
    const char *altezze[] = {"1 piano", "2 piani", "3 piani", "4 piani e più"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_STREQ(AltezzeEdificioDistribuzione[i], altezze[i]) << i;
    const char *coppie[] = {"80-60 [°C]", "70-55 [°C]", "55-45 [°C]", "35-30 [°C]"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_STREQ(TemperatureDistribuzione[i], coppie[i]);
    const std::vector<std::pair<const char *, float>> differenze[] = {
        {{"50 [°C]", 1.00f}, {"45 [°C]", 0.94f}},
        {{"42,5 [°C]", 0.92f}, {"40 [°C]", 0.89f}, {"35 [°C]", 0.82f}},
        {{"30 [°C]", 0.77f}, {"25 [°C]", 0.69f}, {"20 [°C]", 0.62f}, {"15 [°C]", 0.55f}},
        {{"12,5 [°C]", 0.51f}, {"10 [°C]", 0.47f}},
    };
    for (std::size_t c = 0; c < 4; ++c) {
        ASSERT_EQ(NumeroDifferenzeDistribuzione[c], int(differenze[c].size()));
        for (std::size_t d = 0; d < differenze[c].size(); ++d) {
            EXPECT_STREQ(DifferenzeDistribuzione[c][d].voce, differenze[c][d].first);
            EXPECT_FLOAT_EQ(FattoreCorrezioneDistribuzione(int(c), int(d)), differenze[c][d].second);
        }
    }
    EXPECT_FLOAT_EQ(FattoreCorrezioneDistribuzione(-1, 0), 1);
    EXPECT_FLOAT_EQ(FattoreCorrezioneDistribuzione(0, 2), 1);
    // Types 0..8 by class A..E; 6..8 repeat 0..2.
    const float autonomi[9][5] = {
        {0.99f, 0.99f, 0.99f, 0.99f, 0.99f},      {0.96f, 0.96f, 0.96f, 0.96f, 0.95f},
        {0.94f, 0.94f, 0.94f, 0.94f, 0.93f},      {0.964f, 0.95f, 0.92f, 0.873f, 0.873f},
        {0.975f, 0.965f, 0.955f, 0.935f, 0.935f}, {0.97f, 0.96f, 0.94f, 0.92f, 0.92f},
        {0.99f, 0.99f, 0.99f, 0.99f, 0.99f},      {0.96f, 0.96f, 0.96f, 0.96f, 0.95f},
        {0.94f, 0.94f, 0.94f, 0.94f, 0.93f},
    };
    for (int t = 0; t < 9; ++t)
        for (int c = 0; c < 5; ++c) {
            EXPECT_FLOAT_EQ(RendimentoBaseDistribuzione(t, c, -1).value_or(-1), autonomi[t][c]) << t << " " << c;
            EXPECT_FLOAT_EQ(RendimentoBaseDistribuzione(t, c, 2).value_or(-1), autonomi[t][c]) << t << " " << c;
        }
    const float cantinato[3][4][5] = {
        {{0.964f, 0.95f, 0.92f, 0.873f, 0.873f}, {0.933f, 0.924f, 0.901f, 0.866f, 0.866f},
         {0.929f, 0.923f, 0.906f, 0.879f, 0.879f}, {0.928f, 0.923f, 0.91f, 0.89f, 0.89f}},
        {{0.966f, 0.952f, 0.922f, 0.875f, 0.875f}, {0.938f, 0.929f, 0.906f, 0.871f, 0.871f},
         {0.937f, 0.931f, 0.914f, 0.887f, 0.887f}, {0.938f, 0.933f, 0.92f, 0.9f, 0.9f}},
        {{0.97f, 0.958f, 0.932f, 0.889f, 0.889f}, {0.985f, 0.979f, 0.966f, 0.944f, 0.944f},
         {0.99f, 0.986f, 0.977f, 0.963f, 0.963f}, {0.99f, 0.99f, 0.983f, 0.972f, 0.972f}},
    };
    for (int t = 0; t < 3; ++t)
        for (int h = 0; h < 4; ++h)
            for (int c = 0; c < 5; ++c)
                EXPECT_FLOAT_EQ(RendimentoBaseDistribuzione(t + 9, c, h).value_or(-1), cantinato[t][h][c])
                    << t + 9 << " " << h << " " << c;
    // Incomplete choices name no cell.
    EXPECT_FALSE(RendimentoBaseDistribuzione(4, -1, 0));
    EXPECT_FALSE(RendimentoBaseDistribuzione(10, 2, -1));
    EXPECT_FALSE(RendimentoBaseDistribuzione(-1, 2, 1));
}

TEST(CalcoloDistribuzione, EfficiencyWithTheCorrection)
{
    // 1 − 0.62 × (1 − 0.965)
    EXPECT_NEAR(RendimentoDistribuzione(4, 1, -1, 2, 2).value_or(0), 1 - 0.62 * 0.035, 1e-6);
    EXPECT_NEAR(RendimentoDistribuzione(11, 4, 2, 0, 0).value_or(0), 0.963, 1e-6);
    // No difference chosen: f = 1.
    EXPECT_NEAR(RendimentoDistribuzione(3, 3, -1, -1, -1).value_or(0), 0.873, 1e-6);
    EXPECT_FALSE(RendimentoDistribuzione(11, 4, -1, 0, 0));
    const int immagini[] = {1, 1, 1, 0, 0, 0, 2, 2, 2, 3, 4, 5};
    for (int t = 0; t < 12; ++t)
        EXPECT_EQ(ImmagineDistribuzione(t), immagini[t]) << t;
    EXPECT_EQ(ImmagineDistribuzione(-1), -1);
}

namespace {

class Reti : public ::testing::Test {
protected:
    static constexpr int Tubo = 6;
    void SetUp() override
    {
        dati_ = DatiProgetto;
        rete_ = elementi_rete[Tubo];
        reteACS_ = elementi_reteACS[Tubo];
        ProgettoModificato = false;
        SeparatoreDecimale = QStringLiteral(",");
        SeparatoreMigliaia = QStringLiteral(".");
    }
    void TearDown() override
    {
        DatiProgetto = dati_;
        elementi_rete[Tubo] = rete_;
        elementi_reteACS[Tubo] = reteACS_;
    }
    std::unique_ptr<ControlloreDistribuzione> ApriDistribuzione()
    {
        auto d = std::make_unique<ControlloreDistribuzione>();
        d->Carica();
        return d;
    }
    // The network page's "Scegli...": the field's text in, the answer written back into the field.
    std::unique_ptr<ControlloreTubazioni> ApriTubazione(bool acs, const QString &campo)
    {
        EsitoDialogo = campo;
        auto d = std::make_unique<ControlloreTubazioni>(acs);
        d->slot = Tubo;
        d->Carica();
        return d;
    }
    QString Messaggio() const { return registro_.scritture[0].isEmpty() ? QString() : registro_.scritture[0].last(); }

    RegistroMessaggi registro_;
    LocaleProva locale_{"it_IT.UTF-8"};
    TipoDatiProgetto dati_;
    Tubazione rete_, reteACS_;
};

} // namespace

TEST_F(Reti, DistributionDialogStoresItsChoices)
{
    DatiProgetto.rend_distr_11300_2_prosp_21_1 = 4;
    DatiProgetto.rend_distr_11300_2_prosp_21_2 = 1;
    DatiProgetto.rend_distr_11300_2_prosp_21_3 = -1;
    DatiProgetto.rend_distr_11300_2_prosp_21_4 = 2;
    auto d = ApriDistribuzione();
    EXPECT_EQ(d->Titolo(), "Rendimento di distribuzione");
    EXPECT_EQ(d->Controllo("Combo5").elementi, (QStringList{"30 [°C]", "25 [°C]", "20 [°C]", "15 [°C]"}));
    EXPECT_EQ(d->Controllo("Combo5").indice, 0);
    // 1 − 0.77 × 0.035
    EXPECT_EQ(d->Testo("Label2"), "0,973");
    EXPECT_EQ(d->immagine, 0);
    d->Scegli("Combo5", 2);
    EXPECT_EQ(d->Testo("Label2"), "0,978");
    d->Premi("Ok");
    EXPECT_EQ(EsitoDialogo, "0,978");
    EXPECT_EQ(DatiProgetto.rend_distr_11300_2_prosp_21_1, 4);
    EXPECT_EQ(DatiProgetto.rend_distr_11300_2_prosp_21_2, 1);
    EXPECT_EQ(DatiProgetto.rend_distr_11300_2_prosp_21_3, -1);
    EXPECT_EQ(DatiProgetto.rend_distr_11300_2_prosp_21_4, 2);
    // The caller stores the answer as the distribution efficiency.
    DatiProgetto.etad_11300_2 = float(LeggiNumero(EsitoDialogo).value_or(0));
    EXPECT_FLOAT_EQ(DatiProgetto.etad_11300_2, 0.978f);

    // The difference is not stored: reopened, the first one of the pair.
    auto r = ApriDistribuzione();
    EXPECT_EQ(r->Controllo("Combo5").indice, 0);
    EXPECT_EQ(r->Testo("Label2"), "0,973");
    r->Scegli("Combo1", 11);
    EXPECT_TRUE(r->Testo("Label2").isEmpty());   // a basement layout needs the height
    EXPECT_FALSE(r->Controllo("Ok").abilitato);
    EXPECT_EQ(r->immagine, 5);
    EXPECT_TRUE(r->Controllo("Image1(5)").visibile);
    EXPECT_FALSE(r->Controllo("Image1(1)").visibile);
    r->Scegli("Combo3", 2);
    r->Scegli("Combo2", 4);
    r->Scegli("Combo4", 0);
    EXPECT_EQ(r->Testo("Label2"), "0,963");
    EXPECT_TRUE(r->Controllo("Ok").abilitato);
    r->Premi("Annulla");
    EXPECT_TRUE(EsitoDialogo.isEmpty());
    EXPECT_EQ(DatiProgetto.rend_distr_11300_2_prosp_21_1, 4);
    EXPECT_EQ(DatiProgetto.rend_distr_11300_2_prosp_21_4, 2);
    EXPECT_FLOAT_EQ(DatiProgetto.etad_11300_2, 0.978f);
}

TEST_F(Reti, DistributionWithNothingStored)
{
    for (int *c : {&DatiProgetto.rend_distr_11300_2_prosp_21_1, &DatiProgetto.rend_distr_11300_2_prosp_21_2,
                   &DatiProgetto.rend_distr_11300_2_prosp_21_3, &DatiProgetto.rend_distr_11300_2_prosp_21_4})
        *c = -1;
    auto d = ApriDistribuzione();
    EXPECT_TRUE(d->Testo("Label2").isEmpty());
    EXPECT_FALSE(d->Controllo("Ok").abilitato);
    EXPECT_TRUE(d->Controllo("Combo5").elementi.isEmpty());
    d->Scegli("Combo1", 0);
    EXPECT_TRUE(d->Controllo("Image1(1)").visibile);
    d->Scegli("Combo1", 3);   // types 3..5 clear the picture
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(d->Controllo(QStringLiteral("Image1(%1)").arg(i)).visibile) << i;
    d->Scegli("Combo2", 3);
    EXPECT_EQ(d->Testo("Label2"), "0,873");
}

// ---- Pipes ----------------------------------------------------------------------------------------------

TEST(CalcoloTubazioni, EveryLayingKind)
{
    const auto tubo = [](int tipo) {
        DatiTubazione t;
        t.tipo = tipo;
        t.d = 0.02f;
        t.spessore[0] = 0.02f;
        t.lambda[0] = 0.04f;
        return t;
    };
    const double pi = PiGreco;
    // One layer: D from 0.02 to 0.06, R = ln 3 / 0.08.
    const double R = std::log(3.0) / 0.08;
    struct C {
        const char *caso;
        DatiTubazione t;
        double U;
    };
    DatiTubazione nudo0;
    nudo0.tipo = 0;
    nudo0.d = 0.025f;
    nudo0.spessore[0] = 0.05f;   // ignored
    DatiTubazione nudo1;
    nudo1.tipo = 1;
    nudo1.d = 0.02f;
    nudo1.deltaTeta = 40;
    DatiTubazione senzaStrati = tubo(3);
    senzaStrati.spessore[0] = 0;
    DatiTubazione singola = tubo(4);
    singola.lambdaG = 1;
    singola.z = 0.5f;
    DatiTubazione doppia = singola;
    doppia.tipo = 5;
    doppia.E = 0.2f;
    DatiTubazione senzaInterasse = singola;
    senzaInterasse.tipo = 5;
    DatiTubazione secondo = tubo(3);
    secondo.spessore = {0, 0.02f, 0};
    secondo.lambda = {0, 0.04f, 0};
    DatiTubazione senzaLambda = tubo(3);
    senzaLambda.lambda[0] = 0;
    DatiTubazione basso = singola;
    basso.z = 0.001f;
    basso.lambdaG = 0.05f;
    DatiTubazione diametroZero = tubo(2);
    diametroZero.d = 0;
    DatiTubazione freddo = nudo1;
    freddo.deltaTeta = -0.0005f;
    const C casi[] = {
        {"kind 0", nudo0, 16.5 * pi * 0.025},
        {"kind 1", nudo1, 3.24 * pi * 0.02 * std::pow(40.0, 0.3)},
        {"kind 3 bare", senzaStrati, pi * 4 * 0.02},
        {"kind 3", tubo(3), pi / (R + 1 / (4 * 0.06))},
        {"kind 2", tubo(2), pi / (R + 1 / (10 * 0.06))},
        {"kind 4", singola, pi / (R + std::log(4 * 0.5 / 0.06) / 2)},
        {"kind 5", doppia, pi / (R + std::log(4 * 0.5 / 0.06) / 2 + std::log(std::sqrt(1 + 4 * 0.25 / 0.04)) / 2)},
        {"kind 5 without spacing", senzaInterasse, pi / R},
        {"second layer alone", secondo, pi / (R + 1 / (4 * 0.06))},
        {"layer without conductivity", senzaLambda, pi * 4 * 0.02},
        {"shallow", basso, 0},
        {"no diameter", diametroZero, 0},
        {"kind 1 below 0", freddo, 0},
    };
    for (const C &c : casi)
        EXPECT_NEAR(TrasmittanzaLineicaTubazione(c.t), c.U, 2e-5) << c.caso;
    // The figures shown.
    const std::pair<DatiTubazione, const char *> mostrati[] = {
        {nudo0, "1.296"}, {nudo1, "0.616"}, {senzaStrati, "0.251"}, {tubo(3), "0.176"},
        {tubo(2), "0.204"}, {singola, "0.203"}, {doppia, "0.193"},
    };
    for (const auto &[t, testo] : mostrati)
        EXPECT_EQ(Formato(TrasmittanzaLineicaTubazione(t), u"#0.000", SeparatoriNumero{QStringLiteral("."), QString()}), testo);
}

TEST(TabelleTubazioni, KindsAndInsulants)
{
    const char *pose[] = {"Non isolata corrente in aria all'esterno dell'edificio",
                          "Non isolata corrente in aria all'interno dell'edificio",
                          "Isolata corrente in aria all'esterno dell'edificio",
                          "Isolata corrente in aria all'interno dell'edificio",
                          "Singola isolata, incassata nella muratura o nel terreno ",
                          "Doppia isolata, incassata nella muratura o nel terreno "};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_STREQ(PoseTubazione[i], pose[i]);
    const std::pair<const char *, float> isolanti[] = {{"Materiali espansi organici a cella chiusa", 0.040f},
                                                       {"Lana di vetro, massa volumica 50 kg/m²", 0.045f},
                                                       {"Lana di vetro, massa volumica 100 kg/m²", 0.042f},
                                                       {"Lana di roccia", 0.060f},
                                                       {"Poliuretano espanso (preformati)", 0.042f}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_STREQ(Isolanti[i].voce, isolanti[i].first);
        EXPECT_FLOAT_EQ(Isolanti[i].lambda, isolanti[i].second);
    }
}

TEST_F(Reti, PipeDialogEditsItsNetworksPipe)
{
    Tubazione &t = elementi_reteACS[Tubo];
    t = {};
    t.trasmittanza_lineica_tipo = 4;
    t.trasmittanza_lineica_di = 0.02f;
    t.trasmittanza_lineica_spes1 = 0.02f;
    t.trasmittanza_lineica_lambda1 = 0.04f;
    t.trasmittanza_lineica_lambdaG = 1;
    t.trasmittanza_lineica_z = 0.5f;
    t.trasmittanza_lineica = 0.5f;
    const Tubazione riscaldamento = elementi_rete[Tubo];
    auto d = ApriTubazione(true, QStringLiteral("0,500"));
    EXPECT_EQ(d->Titolo(), "Calcolo della trasmittanza lineica");
    EXPECT_TRUE(EsitoDialogo.isEmpty());
    EXPECT_EQ(d->Controllo("Combo1").indice, 4);
    EXPECT_EQ(d->Testo("Text1(0)"), "0,020");
    EXPECT_EQ(d->Testo("Text1(10)"), "0,500");
    EXPECT_EQ(d->Testo("Label2"), "0,203");
    // Kind 4: the layers, λG and z; not Δθ nor the spacing.
    for (const char *c : {"Text1(2)", "Command3(2)", "Text1(8)", "Text1(10)", "Text1(0)", "Combo1"})
        EXPECT_TRUE(d->Controllo(c).abilitato) << c;
    for (const char *c : {"Text1(1)", "Label3(0)", "Text1(9)", "Etichetta_Text1(9)"})
        EXPECT_FALSE(d->Controllo(c).abilitato) << c;
    d->Scegli("Combo1", 1);
    EXPECT_TRUE(d->Controllo("Text1(1)").abilitato);
    EXPECT_FALSE(d->Controllo("Text1(2)").abilitato);
    EXPECT_EQ(d->Testo("Text1(2)"), "0,020");   // disabled fields keep their text
    d->Scegli("Combo1", 5);
    DigitaNelDialogo(*d, "Text1(9)", "0,2");
    EXPECT_EQ(d->Testo("Label2"), "0,193");
    struct C {
        const char *casella, *digitato, *mostrato, *messaggio;
    };
    const C casi[] = {
        {"Text1(10)", "25", "20,000", "Profondità di incasso troppo elevata"},
        {"Text1(4)", "0", "0,000", ""},
        {"Text1(0)", "2", "1,000", "Diametro del tubo troppo elevato"},
        {"Text1(1)", "130", "120,0",
         "Differenza di temperatura tra il fluido e l'ambiente in cui è inserita la tubazione troppo elevata"},
    };
    for (const C &c : casi) {
        registro_.scritture[0].clear();
        DigitaNelDialogo(*d, c.casella, c.digitato);
        EXPECT_EQ(d->Testo(c.casella), c.mostrato) << c.casella;
        EXPECT_EQ(Messaggio(), c.messaggio) << c.casella;
    }
    DigitaNelDialogo(*d, "Text1(0)", "0,02");
    DigitaNelDialogo(*d, "Text1(10)", "0,5");
    // The picker's conductivity goes into the layer's field as answered.
    FornitoreScritto isolanti;
    isolanti.risposte["isolanti_cond"] = [](const QVariantMap &) { return RispostaScritta("0,060"); };
    d->Premi("Command3(1)");
    ASSERT_EQ(isolanti.chiamate.size(), 1u);
    EXPECT_EQ(isolanti.chiamate[0].first, "isolanti_cond");
    EXPECT_EQ(d->Testo("Text1(5)"), "0,060");
    isolanti.risposte["isolanti_cond"] = [](const QVariantMap &) { return RispostaScritta(""); };
    d->Premi("Command3(2)");
    EXPECT_EQ(d->Testo("Text1(7)"), "0,000");
    DigitaNelDialogo(*d, "Text1(4)", "0,01");
    const QString atteso = Formato(TrasmittanzaLineicaTubazione([] {
                                       DatiTubazione x;
                                       x.tipo = 5;
                                       x.d = 0.02f;
                                       x.deltaTeta = 120;
                                       x.spessore = {0.02f, 0.01f, 0};
                                       x.lambda = {0.04f, 0.06f, 0};
                                       x.lambdaG = 1;
                                       x.E = 0.2f;
                                       x.z = 0.5f;
                                       return x;
                                   }()),
                                   u"#0.000");
    EXPECT_EQ(d->Testo("Label2"), atteso);
    d->Premi("Ok");
    EXPECT_EQ(EsitoDialogo, atteso);
    EXPECT_EQ(t.trasmittanza_lineica_tipo, 5);
    EXPECT_FLOAT_EQ(t.trasmittanza_lineica_spes2, 0.01f);
    EXPECT_FLOAT_EQ(t.trasmittanza_lineica_lambda2, 0.06f);
    EXPECT_FLOAT_EQ(t.trasmittanza_lineica_E, 0.2f);
    EXPECT_FLOAT_EQ(t.trasmittanza_lineica_deltatetafa, 120);
    EXPECT_FLOAT_EQ(t.trasmittanza_lineica, 0.5f);   // the field of the page stores it, not the dialog
    EXPECT_EQ(elementi_rete[Tubo], riscaldamento);
}

TEST_F(Reti, PipeDialogAnnullaLeavesThePipe)
{
    Tubazione &t = elementi_rete[Tubo];
    t.trasmittanza_lineica_tipo = 0;
    t.trasmittanza_lineica_di = 0.025f;
    const Tubazione prima = t;
    auto d = ApriTubazione(false, QString());
    EXPECT_EQ(d->Testo("Label2"), "1,296");
    d->Scegli("Combo1", 3);
    DigitaNelDialogo(*d, "Text1(2)", "0,03");
    d->Premi("Annulla");
    EXPECT_TRUE(EsitoDialogo.isEmpty());
    EXPECT_EQ(t, prima);
    // A kind from elsewhere selects nothing, computes nothing and stays.
    t.trasmittanza_lineica_tipo = 9;
    auto e = ApriTubazione(false, QString());
    EXPECT_EQ(e->Controllo("Combo1").indice, -1);
    EXPECT_EQ(e->Testo("Label2"), "0,000");
    e->Premi("Ok");
    EXPECT_EQ(t.trasmittanza_lineica_tipo, 9);
    EXPECT_EQ(EsitoDialogo, "0,000");
}

TEST_F(Reti, InsulantPicker)
{
    EsitoDialogo = QStringLiteral("x");
    ControlloreIsolanti d;
    d.Carica();
    EXPECT_EQ(d.Titolo(), "Conduttività di alcuni materiali");
    EXPECT_TRUE(EsitoDialogo.isEmpty());
    EXPECT_EQ(d.Testo("Label2"), "0,000");
    EXPECT_EQ(d.Testo("Etichetta_Label2"), "Conduttività [W//m K]");
    d.Scegli("Option1", 3);
    EXPECT_EQ(d.Testo("Label2"), "0,060");
    d.Premi("Ok");
    EXPECT_EQ(EsitoDialogo, "0,060");
    ControlloreIsolanti a;
    a.Carica();
    a.Scegli("Option1", 1);
    a.Premi("Annulla");
    EXPECT_TRUE(EsitoDialogo.isEmpty());
}
