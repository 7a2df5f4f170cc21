// The record commands of the pipe and duct networks, one table over the three lists.
#include "editor/elenco_reti.h"
#include "editor/pagine/caselle_reti.h"
#include "model/input.h"
#include "model/legami.h"
#include "model/libreria.h"
#include "model/messaggi.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"
#include "editor/progetto_prova.h"

#include <gtest/gtest.h>

namespace {

// The list's n records, each told apart by its length 10 * m and its description.
void Riempi(ListaRete l, int n)
{
    for (int m = 1; m <= MaxElementiRete; ++m) {
        if (l == ListaRete::Condotte) {
            elementi_condotte[m] = Condotta{};
            if (m <= n) {
                elementi_condotte[m].usato = QStringLiteral("S");
                elementi_condotte[m].lunghezza = 10.0f * m;
                elementi_condotte[m].descrizione = QStringLiteral("C%1").arg(m);
            }
        } else {
            Tubazione &t = (l == ListaRete::Tubazioni ? elementi_rete : elementi_reteACS)[m];
            t = Tubazione{};
            if (m <= n) {
                t.usato = QStringLiteral("S");
                t.lunghezza = 10.0f * m;
                t.descrizione = QStringLiteral("T%1").arg(m);
            }
        }
    }
    (l == ListaRete::Tubazioni      ? DatiProgetto.numero_tubazioni
     : l == ListaRete::TubazioniACS ? DatiProgetto.numero_tubazioniACS
                                    : DatiProgetto.numero_condotte) = n;
}

float Lunghezza(ListaRete l, int m)
{
    if (l == ListaRete::Condotte)
        return elementi_condotte[m].lunghezza;
    return (l == ListaRete::Tubazioni ? elementi_rete : elementi_reteACS)[m].lunghezza;
}

class ElencoReti : public ::testing::TestWithParam<ListaRete> {
protected:
    void SetUp() override
    {
        RiempiCasaProva();
        DatiProgetto.generatore_temperatura_mandata = 70;
        DatiProgetto.generatore_temperatura_ritorno = 55;
        c.riempiGriglia = [this] { ++griglie; };
        c.mostraScheda = [this] { ++schede; };
        ProgettoModificato = false;
    }
    bool Tubi() const { return GetParam() != ListaRete::Condotte; }
    RegistroMessaggi registro;
    ControlloreListaRete c{GetParam()};
    int griglie = 0, schede = 0;
};

TEST_P(ElencoReti, ListaVuotaSoloNuovo)
{
    Riempi(GetParam(), 0);
    for (const char *k : {"first", "prev", "next", "last", "delete", "save", "cancel", "altro"})
        EXPECT_FALSE(c.Comando(QString::fromLatin1(k))) << k;
    EXPECT_TRUE(registro.box.empty());
    EXPECT_FALSE(ProgettoModificato);
    EXPECT_TRUE(c.Comando(QStringLiteral("new")));
    EXPECT_EQ(c.Numero(), 1);
    EXPECT_EQ(c.Corrente(), 1);
    EXPECT_TRUE(ProgettoModificato);
    if (GetParam() == ListaRete::Condotte) {
        EXPECT_EQ(elementi_condotte[1].inizia, -1);
        EXPECT_EQ(elementi_condotte[1].usato, QStringLiteral("S"));
    } else {
        const Tubazione &t = (GetParam() == ListaRete::Tubazioni ? elementi_rete : elementi_reteACS)[1];
        EXPECT_FLOAT_EQ(t.coefficiente_recuperabilita, 0.2f);
        EXPECT_FLOAT_EQ(t.temp_fluido_temperatura_mandata, GetParam() == ListaRete::Tubazioni ? 70.0f : 0.0f);
    }
    // A full list takes no more.
    Riempi(GetParam(), MaxElementiRete);
    EXPECT_FALSE(c.Comando(QStringLiteral("new")));
    EXPECT_EQ(c.Numero(), MaxElementiRete);
}

TEST_P(ElencoReti, SpostamentiAiBordi)
{
    Riempi(GetParam(), 3);
    c.Corrente() = 2;
    int salvate = 0;
    c.confermaScheda = [&] { ++salvate; };
    EXPECT_TRUE(c.Comando(QStringLiteral("first")));
    EXPECT_EQ(c.Corrente(), 1);
    EXPECT_FALSE(c.Comando(QStringLiteral("prev")));
    EXPECT_EQ(c.Corrente(), 1);
    EXPECT_EQ(registro.TestoPannello(1), Tubi() ? QStringLiteral("Primo tubazione della rete") : QStringLiteral("Prima condotta della rete"));
    EXPECT_TRUE(c.Comando(QStringLiteral("last")));
    EXPECT_FALSE(c.Comando(QStringLiteral("next")));
    EXPECT_EQ(c.Corrente(), 3);
    EXPECT_EQ(registro.TestoPannello(1), Tubi() ? QStringLiteral("Ultimo tubazione della rete") : QStringLiteral("Ultima condotta della rete"));
    EXPECT_TRUE(c.Comando(QStringLiteral("prev")));
    EXPECT_EQ(c.Corrente(), 2);
    // Every move commits the card first.
    EXPECT_EQ(salvate, 5);
}

TEST_P(ElencoReti, CancellaNelMezzoEInFondo)
{
    Riempi(GetParam(), 3);
    c.Corrente() = 2;
    // No keeps everything; the question's default is No.
    registro.risposte.push_back(Risposta::No);
    EXPECT_FALSE(c.Comando(QStringLiteral("delete")));
    EXPECT_EQ(c.Numero(), 3);
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_EQ(registro.box[0].testo, (Tubi() ? QStringLiteral("Attenzione! La tubazione numero 2") : QStringLiteral("Attenzione! La condotta numero 2")) +
                                         QStringLiteral(" verrà cancellata.\r\n\r\nSi vuole procedere?"));
    EXPECT_EQ(registro.box[0].pulsanti, Pulsanti::SiNo);
    registro.risposte.push_back(Risposta::Si);
    EXPECT_TRUE(c.Comando(QStringLiteral("delete")));
    EXPECT_EQ(c.Numero(), 2);
    EXPECT_FLOAT_EQ(Lunghezza(GetParam(), 2), 30);
    EXPECT_EQ(c.Corrente(), 2);
    EXPECT_TRUE(ProgettoModificato);
    // The vacated slot is blank: a later "new" inherits nothing of the deleted record.
    if (Tubi()) {
        Tubazione &t = (GetParam() == ListaRete::Tubazioni ? elementi_rete : elementi_reteACS)[2];
        t.tipo_tubo = 4;
        t.trasmittanza_lineica_spes1 = 0.03f;
    } else {
        elementi_condotte[2].spessore_isolante = 25;
    }
    registro.risposte.push_back(Risposta::Si);
    EXPECT_TRUE(c.Comando(QStringLiteral("delete")));   // the last one
    EXPECT_EQ(c.Numero(), 1);
    EXPECT_EQ(c.Corrente(), 1);
    EXPECT_TRUE(c.Comando(QStringLiteral("new")));
    EXPECT_EQ(c.Corrente(), 2);
    if (Tubi()) {
        const Tubazione &t = (GetParam() == ListaRete::Tubazioni ? elementi_rete : elementi_reteACS)[2];
        EXPECT_EQ(t.tipo_tubo, 0);
        EXPECT_FLOAT_EQ(t.trasmittanza_lineica_spes1, 0);
        EXPECT_FLOAT_EQ(t.lunghezza, 0);
        EXPECT_TRUE(t.descrizione.isEmpty());
    } else {
        EXPECT_FLOAT_EQ(elementi_condotte[2].spessore_isolante, 0);
        EXPECT_TRUE(elementi_condotte[2].descrizione.isEmpty());
    }
}

TEST_P(ElencoReti, AnnullaRipristinaLaSchedaMostrata)
{
    Riempi(GetParam(), 2);
    c.Corrente() = 1;
    c.SchedaMostrata();
    if (Tubi()) {
        Tubazione &t = (GetParam() == ListaRete::Tubazioni ? elementi_rete : elementi_reteACS)[1];
        const Tubazione prima = t;
        t.lunghezza = 99;
        t.trasmittanza_lineica_lambda1 = 0.04f;   // a field the transmittance dialog writes
        t.descrizione = QStringLiteral("cambiata");
        EXPECT_TRUE(c.Comando(QStringLiteral("cancel")));
        EXPECT_EQ(t, prima);
    } else {
        Condotta &d = elementi_condotte[1];
        const Condotta prima = d;
        d.lunghezza = 99;
        d.zone_servite = QStringLiteral("001");
        EXPECT_TRUE(c.Comando(QStringLiteral("cancel")));
        EXPECT_EQ(d, prima);
    }
    EXPECT_GE(schede, 1);
}

INSTANTIATE_TEST_SUITE_P(Liste, ElencoReti,
                         ::testing::Values(ListaRete::Tubazioni, ListaRete::TubazioniACS, ListaRete::Condotte));

TEST(ElencoCondotte, SlotNonUsatiAzzeratiPrimaDellaGriglia)
{
    RiempiCasaProva();
    Riempi(ListaRete::Tubazioni, 2);
    elementi_rete[2].usato = QStringLiteral("N");
    elementi_rete[2].portata_acqua = 300;
    elementi_rete[2].tipo_tubo = 1;
    Riempi(ListaRete::Condotte, 2);
    elementi_condotte[1].usato.clear();
    elementi_condotte[1].inizia = 1002;
    elementi_condotte[1].fine = 1;
    AzzeraSlotNonUsati(ListaRete::Tubazioni);
    AzzeraSlotNonUsati(ListaRete::Condotte);
    EXPECT_FLOAT_EQ(elementi_rete[1].lunghezza, 10);
    EXPECT_FLOAT_EQ(elementi_rete[2].lunghezza, 0);
    EXPECT_FLOAT_EQ(elementi_rete[2].portata_acqua, 0);
    EXPECT_FLOAT_EQ(elementi_rete[2].coefficiente_recuperabilita, 0.2f);
    EXPECT_EQ(elementi_rete[2].tipo_tubo, 1);
    EXPECT_EQ(elementi_rete[2].usato, QStringLiteral("N"));
    EXPECT_FLOAT_EQ(elementi_condotte[1].lunghezza, 0);
    EXPECT_TRUE(elementi_condotte[1].descrizione.isEmpty());
    EXPECT_EQ(elementi_condotte[1].inizia, 1002);
    EXPECT_EQ(elementi_condotte[1].fine, 1);
    EXPECT_FLOAT_EQ(elementi_condotte[2].lunghezza, 20);
}

TEST(ElencoCondotte, InizioRinumeratoERecuperatoreSuUnaSola)
{
    RegistroMessaggi registro;
    RiempiCasaProva();
    Riempi(ListaRete::Condotte, 3);
    elementi_condotte[1].inizia = 2;      // thermal zone 2
    elementi_condotte[2].inizia = 1001;   // after duct 1
    elementi_condotte[3].inizia = 1002;   // after duct 2
    ControlloreListaRete c(ListaRete::Condotte);
    c.Corrente() = 1;
    registro.risposte.push_back(Risposta::Si);
    ASSERT_TRUE(c.Comando(QStringLiteral("delete")));
    // Old duct 2 is duct 1 now and started from the deleted one; old duct 3 follows duct 1 now.
    EXPECT_EQ(elementi_condotte[1].inizia, -1);
    EXPECT_EQ(elementi_condotte[2].inizia, 1001);
    EXPECT_EQ((std::vector<int>{InizioDopoCancellazione(5, 1), InizioDopoCancellazione(1003, 1),
                                InizioDopoCancellazione(1001, 2), InizioDopoCancellazione(-1, 1)}),
              (std::vector<int>{5, 1002, 1001, -1}));
    // The heat-recovery mark stays on one duct: the one saved with it.
    elementi_condotte[1].fine = 1;
    elementi_condotte[2].fine = 1;
    c.Corrente() = 2;
    c.Comando(QStringLiteral("save"));
    EXPECT_EQ(elementi_condotte[1].fine, 0);
    EXPECT_EQ(elementi_condotte[2].fine, 1);
}

// The cards' boxes reach the current record of their list.
int SlotReti(DoveCampo d)
{
    switch (d) {
    case DoveCampo::Tubazione: return tubazione_corrente;
    case DoveCampo::TubazioneACS: return tubazione_correnteACS;
    case DoveCampo::Condotta: return condotta_corrente;
    default: return 0;
    }
}

const Legame &Riga(std::span<const Legame> righe, int indice)
{
    for (const Legame &l : righe)
        if (l.indice == indice)
            return l;
    ADD_FAILURE() << indice;
    return righe.front();
}

TEST(SchedeReti, ControlliDeiCampi)
{
    LocaleProva numeri("C");
    const QString d = SeparatoreDecimale, m = SeparatoreMigliaia;
    SeparatoreDecimale = QStringLiteral(".");
    SeparatoreMigliaia = QStringLiteral(",");
    RegistroMessaggi registro;
    RiempiCasaProva();
    Riempi(ListaRete::Tubazioni, 2);
    Riempi(ListaRete::TubazioniACS, 1);
    Riempi(ListaRete::Condotte, 1);
    ImpostaSlotCorrentiLegami({&SlotReti});
    tubazione_corrente = 2;
    tubazione_correnteACS = 1;
    condotta_corrente = 1;
    const struct {
        std::span<const Legame> righe;
        int indice;
        const char *testo;
        const char *mostra;
        const char *pannello;
        int beep;
    } casi[] = {
        {CaselleTubo(), 0, "1500", "1,000.0", "Lunghezza della tubazione troppo elevata", 2},
        {CaselleTubo(), 0, "-3", "0.0", "Lunghezza della tubazione troppo bassa", 2},
        {CaselleTubo(), 0, "0", "0.0", "", 0},
        {CaselleTubo(), 14, "0", "0", "Portata d'acqua troppo bassa", 0},
        {CaselleTubo(), 15, "1.5", "1.000", "Coefficiente di recuperabilità troppo elevato", 0},
        {CaselleTubo(), 2, "-12", "-5.0", "Temperatura di mandata di progetto troppo bassa", 0},
        {CaselleTuboACS(), 0, "12.34", "12.3", "", 0},
        {CaselleCondotta(), 0, "0", "0.00", "", 0},
        {CaselleCondotta(), 4, "250", "200.00", "Spessore dell'isolante troppo elevata", 0},
        {CaselleCondotta(), 1, "0.45", "0.45", "", 0},
    };
    for (const auto &c : casi) {
        registro.beep = 0;
        EXPECT_EQ(ConfermaCasella(Riga(c.righe, c.indice), QString::fromLatin1(c.testo)), QString::fromUtf8(c.mostra))
            << c.indice << " " << c.testo;
        EXPECT_EQ(registro.TestoPannello(1), QString::fromUtf8(c.pannello)) << c.indice << " " << c.testo;
        EXPECT_EQ(registro.beep, c.beep) << c.indice << " " << c.testo;
    }
    // Each box reached its own list's current record.
    EXPECT_FLOAT_EQ(elementi_rete[2].lunghezza, 0);
    EXPECT_FLOAT_EQ(elementi_rete[1].lunghezza, 10);
    EXPECT_FLOAT_EQ(elementi_reteACS[1].lunghezza, 12.34f);
    EXPECT_FLOAT_EQ(elementi_condotte[1].l1, 0.45f);
    ConfermaCasella(Riga(CaselleTubo(), 8), QStringLiteral("  Montante nord "));
    EXPECT_EQ(elementi_rete[2].descrizione, QStringLiteral("Montante nord"));
    ImpostaSlotCorrentiLegami({});
    SeparatoreDecimale = d;
    SeparatoreMigliaia = m;
}

TEST(SchedeReti, ElenchiRicostruiti)
{
    RiempiCasaProva();   // thermal zones 1..3
    for (ZonaNonRiscaldata &z : ZoneNonRiscaldate)
        z.usato.clear();
    ZoneNonRiscaldate[1].usato = QStringLiteral("S");
    ZoneNonRiscaldate[4].usato = QStringLiteral("S");
    std::vector<VoceRete> posizioni = PosizioniTubazione();
    ASSERT_EQ(posizioni.size(), 11u);
    EXPECT_EQ(posizioni[9].testo, QStringLiteral("Corrente in zona non riscaldata  1"));
    EXPECT_EQ(posizioni[10].codice, 12);
    EXPECT_EQ(posizioni[6].testo, QStringLiteral("Corrente in altri ambienti non climatizzati "));
    // A code from elsewhere, unheated zone 7 not in use: a marked item of its own, the code kept.
    EXPECT_EQ(SelezionaVoceRete(posizioni, 12), 10);
    EXPECT_EQ(SelezionaVoceRete(posizioni, 15), 11);
    EXPECT_TRUE(posizioni[11].segnata);
    EXPECT_EQ(posizioni[11].codice, 15);

    const std::vector<VoceRete> zone = ZoneAlimentateTubazione(false);
    ASSERT_EQ(zone.size(), 4u);
    EXPECT_EQ(zone[0].testo, QStringLiteral("Tutte le zone termiche"));
    EXPECT_TRUE(zone[1].testo.startsWith(QStringLiteral("1 - Temp.: ")));
    EXPECT_TRUE(zone[1].testo.endsWith(QStringLiteral(" [m³]")));
    EXPECT_TRUE(ZoneAlimentateTubazione(true)[2].testo.endsWith(QStringLiteral(" [l/giorno]")));

    // The start list of duct 2 of three: the zones, then ducts 1 and 3.
    Riempi(ListaRete::Condotte, 3);
    elementi_condotte[3].descrizione = QStringLiteral(" Ripresa ");
    std::vector<VoceRete> inizi = IniziCondotta(2);
    std::vector<int> codici;
    for (const VoceRete &v : inizi)
        codici.push_back(v.codice);
    EXPECT_EQ(codici, (std::vector<int>{1, 2, 3, 1001, 1003}));
    EXPECT_EQ(inizi.back().testo, QStringLiteral("Condotta 3 - Ripresa"));
    EXPECT_TRUE(inizi[0].testo.startsWith(QStringLiteral("Zona termica 1 - ")));
    EXPECT_EQ(SelezionaVoceRete(inizi, -1, true), -1);
    EXPECT_EQ(inizi.size(), 5u);
    const std::vector<VoceRete> passaggi = PassaggiCondotta();
    EXPECT_EQ(passaggi.size(), 4u);
    EXPECT_EQ(passaggi[0].testo, QStringLiteral("Esterno"));
}

} // namespace
