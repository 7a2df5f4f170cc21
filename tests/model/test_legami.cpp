#include "model/legami.h"

#include "model/dati_progetto.h"
#include "model/input.h"
#include "model/libreria.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each test starts from a fresh project and records the messages.
class Legami : public ::testing::Test {
protected:
    void SetUp() override
    {
        SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
        SeparatoreDecimale = QStringLiteral(",");
        SeparatoreMigliaia = QStringLiteral(".");
        ConfermaCampiInCorso = false;
        SilenziaMessaggiStato = false;
        ImpostaSlotCorrentiLegami({});
    }
    void TearDown() override
    {
        SeparatoreDecimale = QStringLiteral(",");
        SeparatoreMigliaia = QStringLiteral(".");
        ImpostaSlotCorrentiLegami({});
    }
    QString Pannello() const { return registro.TestoPannello(1); }
    // Boxes show numbers with the comma of the Italian locale unless a test says otherwise.
    LocaleProva italiano{"it_IT.UTF-8"};
    RegistroMessaggi registro;
};

Legame Numero(const char *elemento, ControlloLegame controllo, double minimo, double massimo,
              const char *modello = "####0.00")
{
    Legame l;
    l.elemento = elemento;
    l.controllo = controllo;
    l.minimo = minimo;
    l.massimo = massimo;
    l.etichetta = "Potenza utile";
    l.genere = 1;
    l.modello = modello;
    return l;
}

Legame Intero(const char *elemento, ArrotondamentoIntero arrotonda, double minimo, double massimo, int bit = 16)
{
    Legame l = Numero(elemento, ControlloLegame::Semplice, minimo, massimo, "#####0");
    l.tipo = TipoLegame::Intero;
    l.arrotonda = arrotonda;
    l.bit = bit;
    l.etichetta = "Anno di costruzione";
    l.genere = 0;
    return l;
}

TEST_F(Legami, CommitCasesOverTestBindings)
{
    struct Caso {
        const char *nome;
        Legame legame;
        const char *testo;
        double atteso;          // stored value
        const char *messaggio;  // last text of panel 1 ("" none)
        int beep;
    };
    using C = ControlloLegame;
    using A = ArrotondamentoIntero;
    // An integer field the ranges' table leaves to its row (categoria2), so that the row's range is the one
    // checked.
    const Caso casi[] = {
        {"empty, minimum below 0", Numero("etatu", C::Semplice, -10, 100), "", 0, "", 0},
        {"empty, minimum at 0", Numero("etatu", C::Semplice, 0, 100), "", 0, "Potenza utile troppo bassa", 0},
        {"empty, minimum above 0, plain", Numero("etatu", C::Semplice, 5, 100), "", 5,
         "Potenza utile troppo bassa", 0},
        {"empty, minimum above 0, signalling", Numero("etatu", C::ConSegnale, 5, 100), "", 5,
         "Potenza utile troppo bassa", 2},
        {"plain at the minimum", Numero("etatu", C::Semplice, 10, 100), "10", 10,
         "Potenza utile troppo bassa", 0},
        {"plain at the maximum", Numero("etatu", C::Semplice, 10, 100), "100", 100, "", 0},
        {"plain above the maximum", Numero("etatu", C::Semplice, 10, 100), "100,5", 100,
         "Potenza utile troppo elevata", 0},
        {"signalling at the minimum", Numero("etatu", C::ConSegnale, 10, 100), "10", 10, "", 0},
        {"signalling at the maximum", Numero("etatu", C::ConSegnale, 10, 100), "100", 100, "", 0},
        {"signalling below the minimum", Numero("etatu", C::ConSegnale, 10, 100), "9,5", 10,
         "Potenza utile troppo bassa", 2},
        {"percent sign", Numero("etatu", C::Semplice, 0, 100), "12,5%", 12.5, "", 0},
        {"floor first", Intero("categoria2", A::PrimaDelControllo, -1, 3000), "2,9", 2, "", 0},
        {"round after, half to even down", Intero("categoria2", A::DopoPari, -1, 3000), "150,5", 150, "", 0},
        {"round after, half to even up", Intero("categoria2", A::DopoPari, -1, 3000), "151,5", 152, "", 0},
        {"16-bit width", Intero("categoria2", A::PrimaDelControllo, -1, 1e9), "40000", 32767, "", 0},
        {"32-bit width", Intero("categoria2", A::PrimaDelControllo, -1, 1e9, 32), "40000", 40000, "", 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
        registro.ScriviPannello(1, QString());
        registro.beep = 0;
        ConfermaCasella(c.legame, QString::fromUtf8(c.testo));
        const double stored = c.legame.tipo == TipoLegame::Intero ? DatiProgetto.categoria2
                                                                   : DatiProgetto.etatu;
        EXPECT_FLOAT_EQ(stored, c.atteso);
        EXPECT_EQ(Pannello(), QString::fromUtf8(c.messaggio));
        EXPECT_EQ(registro.beep, c.beep);
    }
}

TEST_F(Legami, TheBoxIsRewrittenInItsPatternUnderBothLocales)
{
    const Legame l = Numero("etatu", ControlloLegame::Semplice, -1, 1000, "#####0.00");
    {
        LocaleProva it("it_IT.UTF-8");
        SeparatoreDecimale = QStringLiteral(",");
        SeparatoreMigliaia = QStringLiteral(".");
        EXPECT_EQ(ConfermaCasella(l, QStringLiteral("12,345")), QStringLiteral("12,35"));
        EXPECT_FLOAT_EQ(DatiProgetto.etatu, 12.345f);
    }
    {
        LocaleProva c("C");
        SeparatoreDecimale = QStringLiteral(".");
        SeparatoreMigliaia = QStringLiteral(",");
        EXPECT_EQ(ConfermaCasella(l, QStringLiteral("7.5")), QStringLiteral("7.50"));
        EXPECT_FLOAT_EQ(DatiProgetto.etatu, 7.5f);
        EXPECT_EQ(TestoCasella(l), QStringLiteral("7.50"));
    }
}

TEST_F(Legami, ARefusedTextKeepsTheFieldAndShowsItAgain)
{
    DatiProgetto.etatu = 24.5f;
    const Legame l = Numero("etatu", ControlloLegame::Semplice, 0, 100);
    const EsitoConferma e = ConfermaCasellaEsito(l, QStringLiteral("24,5kW"));
    EXPECT_FALSE(e.memorizzato);
    EXPECT_FLOAT_EQ(DatiProgetto.etatu, 24.5f);
    EXPECT_EQ(e.testo, QStringLiteral("24,50"));
    EXPECT_TRUE(Pannello().contains(QStringLiteral("24,5kW")));
    // More than ten digits is refused too, not cut.
    ConfermaCasella(l, QStringLiteral("12345678901"));
    EXPECT_FLOAT_EQ(DatiProgetto.etatu, 24.5f);
}

TEST_F(Legami, TextsAreStoredTrimmedWhileTheBoxKeepsItsBlanks)
{
    Legame l;
    l.elemento = "progetto";
    l.tipo = TipoLegame::Testo;
    EXPECT_EQ(ConfermaCasella(l, QStringLiteral("  Casa Rossi ")), QStringLiteral("  Casa Rossi "));
    EXPECT_EQ(DatiProgetto.progetto, QStringLiteral("Casa Rossi"));
    l.taglia = false;
    ConfermaCasella(l, QStringLiteral(" a "));
    EXPECT_EQ(DatiProgetto.progetto, QStringLiteral(" a "));
    EXPECT_EQ(TestoCasella(l), QStringLiteral(" a "));
}

bool guardiaFalsa() { return false; }

TEST_F(Legami, AFalseGuardLeavesBoxAndField)
{
    DatiProgetto.etatu = 3;
    Legame l = Numero("etatu", ControlloLegame::Semplice, 0, 100);
    l.guardia = &guardiaFalsa;
    const EsitoConferma e = ConfermaCasellaEsito(l, QStringLiteral("200"));
    EXPECT_EQ(e.testo, QStringLiteral("200"));
    EXPECT_FALSE(e.memorizzato);
    EXPECT_FLOAT_EQ(DatiProgetto.etatu, 3);
    EXPECT_EQ(Pannello(), QString());
}

double cinquePerCento() { return DatiProgetto.etatu * 0.05; }
int seguiti = 0;
void contaSeguito() { ++seguiti; }

TEST_F(Legami, AMaximumReadFromTheDataAndAFollowUp)
{
    DatiProgetto.etatu = 24;
    Legame l = Numero("potenza_ausiliari", ControlloLegame::Semplice, 0, 0);
    l.massimoDaDati = &cinquePerCento;
    l.seguito = {&contaSeguito, RidisegnaStruttureDisperdenti};
    seguiti = 0;
    const EsitoConferma e = ConfermaCasellaEsito(l, QStringLiteral("5"));
    EXPECT_FLOAT_EQ(DatiProgetto.potenza_ausiliari, 1.2f);
    EXPECT_EQ(Pannello(), QStringLiteral("Potenza utile troppo elevata"));
    EXPECT_EQ(seguiti, 1);
    EXPECT_EQ(e.ridisegno, unsigned(RidisegnaStruttureDisperdenti));
    // A refused text stores nothing and runs no follow-up.
    ConfermaCasella(l, QStringLiteral("x"));
    EXPECT_EQ(seguiti, 1);
}

TEST_F(Legami, FamiliesCarryTheirDifferences)
{
    // The row's own range gives way to the ranges' table: the year of construction 1000..2099.
    Legame ape = Intero("anno_costruzione", ArrotondamentoIntero::PrimaDelControllo, 10, 3000);
    ape.famiglia = FamigliaCasella::TextAPE;
    ape.genere = 1;
    // Signalling (equality passes silently), masculine ending, round after.
    ConfermaCasella(ape, QStringLiteral("1000,5"));
    EXPECT_EQ(DatiProgetto.anno_costruzione, 1000);
    EXPECT_EQ(Pannello(), QString());
    ConfermaCasella(ape, QStringLiteral("5"));
    EXPECT_EQ(DatiProgetto.anno_costruzione, 1000);
    EXPECT_EQ(Pannello(), QStringLiteral("Anno di costruzione troppo basso"));
    EXPECT_EQ(registro.beep, 2);

    Legame cap;
    cap.famiglia = FamigliaCasella::TextDatiClimatici;
    cap.indice = 0;
    cap.elemento = "CAP";
    cap.dove = DoveCampo::DatiClimatici;
    registro.scritture[0].clear();
    registro.ScriviPannello(1, QStringLiteral("prima"));
    registro.scritture[0].clear();
    EXPECT_EQ(ConfermaCasella(cap, QStringLiteral(" 10100 ")), QStringLiteral(" 10100 "));
    EXPECT_EQ(DatiProgetto.DatiClimatici.CAP, QStringLiteral("10100"));
    EXPECT_TRUE(registro.scritture[0].isEmpty());
    EXPECT_EQ(Pannello(), QStringLiteral("prima"));
}

int slotStruttura = 0;
int slotDi(DoveCampo d) { return d == DoveCampo::StrutturaSelezionata ? slotStruttura : 0; }

TEST_F(Legami, RecordsOfTheCardsAreAskedAtCommitTime)
{
    Legame l = Numero("trasmittanza", ControlloLegame::Nessuno, 0, 0, "##0.000");
    l.dove = DoveCampo::StrutturaSelezionata;
    ImpostaSlotCorrentiLegami({&slotDi});
    slotStruttura = 0;
    EXPECT_FALSE(ConfermaCasellaEsito(l, QStringLiteral("1")).memorizzato);
    slotStruttura = 3;
    ConfermaCasella(l, QStringLiteral("0,25"));
    slotStruttura = 4;
    ConfermaCasella(l, QStringLiteral("0,5"));
    EXPECT_FLOAT_EQ(StruttureEdilizieTipo[3].trasmittanza, 0.25f);
    EXPECT_FLOAT_EQ(StruttureEdilizieTipo[4].trasmittanza, 0.5f);
    EXPECT_EQ(TestoCasella(l), QStringLiteral("0,500"));

    Legame t = Numero("theta_Pint", ControlloLegame::Nessuno, 0, 0, "#0.0");
    t.dove = DoveCampo::ThetaPint;
    ConfermaCasella(t, QStringLiteral("21,5"));
    EXPECT_FLOAT_EQ(theta_Pint, 21.5f);
}

TEST_F(Legami, ArrayElementsResolveByTheirElementName)
{
    for (int i = 1; i <= 4; ++i) {
        const QByteArray nome = "dati11300_3_EER" + QByteArray::number(i);
        EXPECT_TRUE(ElementoRisolto(DoveCampo::DatiProgetto, nome.constData())) << nome.constData();
        const Legame l = Numero(nome.constData(), ControlloLegame::Nessuno, 0, 0, "#0.00");
        ConfermaCasella(l, QString::number(i) + QStringLiteral(",5"));
    }
    EXPECT_FLOAT_EQ(DatiProgetto.dati11300.EER[1], 1.5f);
    EXPECT_FLOAT_EQ(DatiProgetto.dati11300.EER[4], 4.5f);
    EXPECT_FALSE(ElementoRisolto(DoveCampo::DatiProgetto, "nessun_campo_cosi"));
    EXPECT_FALSE(ElementoRisolto(DoveCampo::DatiProgetto, nullptr));
}

TEST_F(Legami, CommitAllIsQuietStillClampsAndClearsItsFlag)
{
    const Legame a = Numero("etatu", ControlloLegame::Semplice, 0, 100);
    const Legame b = Numero("potenza_ausiliari", ControlloLegame::ConSegnale, 0, 10);
    const std::pair<const Legame *, QString> caselle[] = {{&a, QStringLiteral("500")}, {&b, QStringLiteral("-3")}};
    const std::vector<QString> testi = ConfermaCampi(caselle);
    EXPECT_FLOAT_EQ(DatiProgetto.etatu, 100);
    EXPECT_FLOAT_EQ(DatiProgetto.potenza_ausiliari, 0);
    ASSERT_EQ(testi.size(), 2u);
    EXPECT_EQ(testi[0], QStringLiteral("100,00"));
    EXPECT_EQ(registro.beep, 0);
    for (const QString &s : registro.scritture[0])
        EXPECT_FALSE(s.contains(QStringLiteral("troppo"))) << s.toStdString();
    EXPECT_FALSE(ConfermaCampiInCorso);
    // Leaving a field by hand afterwards speaks again.
    ConfermaCasella(a, QStringLiteral("500"));
    EXPECT_EQ(Pannello(), QStringLiteral("Potenza utile troppo elevata"));
}

TEST_F(Legami, AValueWithMoreDecimalsThanItsPatternIsShownRoundedButStoredWhole)
{
    DatiProgetto.etatu = 1.5f;
    const Legame l = Numero("etatu", ControlloLegame::Semplice, -1, 100, "#########0");
    EXPECT_EQ(TestoCasella(l), QStringLiteral("2"));
    EXPECT_FLOAT_EQ(DatiProgetto.etatu, 1.5f);
}

const char *const codiciGeneratore[] = {"C", "P", "A", "T", "B", "L"};

TEST_F(Legami, ChoiceBindingsStoreTheirFormOnlyForTheUser)
{
    LegameScelta tipog{"ComboGeneratore(5)", "tipog", DoveCampo::DatiProgetto, FormaScelta::Codice, codiciGeneratore};
    DatiProgetto.tipog = QStringLiteral("P");
    EXPECT_EQ(PosizioneScelta(tipog), 1);
    ProgettoModificato = false;
    EXPECT_FALSE(ConfermaScelta(tipog, 4, false));
    EXPECT_EQ(DatiProgetto.tipog, QStringLiteral("P"));
    EXPECT_FALSE(ProgettoModificato);
    EXPECT_TRUE(ConfermaScelta(tipog, 4, true));
    EXPECT_EQ(DatiProgetto.tipog, QStringLiteral("B"));
    EXPECT_TRUE(ProgettoModificato);
    EXPECT_TRUE(ConfermaScelta(tipog, -1, true));
    EXPECT_EQ(DatiProgetto.tipog, QString());
    EXPECT_EQ(PosizioneScelta(tipog), -1);

    LegameScelta spunta{"Check2", "acqua_calda", DoveCampo::DatiProgetto, FormaScelta::Spunta};
    seguiti = 0;
    spunta.seguito = &contaSeguito;
    spunta.seguitoInVisualizzazione = true;
    ConfermaScelta(spunta, 1, false);
    EXPECT_EQ(seguiti, 1);
    EXPECT_EQ(DatiProgetto.acqua_calda, 0);
    ConfermaScelta(spunta, -1, true);
    EXPECT_EQ(DatiProgetto.acqua_calda, 1);

    LegameScelta data{"DTPickerRichiestaTitolo", "DataRichiestaTitolo", DoveCampo::DatiProgetto, FormaScelta::Data};
    ConfermaDataScelta(data, QStringLiteral("03/11/2025"), true);
    EXPECT_EQ(DatiProgetto.DataRichiestaTitolo, QStringLiteral("03/11/2025"));
    EXPECT_EQ(TestoDataScelta(data), QStringLiteral("03/11/2025"));
}

void controllaFlag(void *) { EXPECT_TRUE(VisualizzazioneProgettoInCorso); }

TEST_F(Legami, TheDisplayStepsRunWithTheirFlagSet)
{
    const PassoVisualizzazione passi[] = {{1, "VisualizzazioneProgettoInCorso", nullptr},
                                          {22, "metodo_ponti_termici", &controllaFlag},
                                          {38, "VisualizzazioneProgettoInCorso", nullptr}};
    EseguiPassiVisualizzazione(passi, nullptr);
    EXPECT_FALSE(VisualizzazioneProgettoInCorso);
}

} // namespace
