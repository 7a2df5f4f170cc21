// The input-dialog frame on a small dialog of its own: the numeric box's commit (range convention,
// messages, absolute value, the unchanged box), "Ok" following the result, live edit with Annulla, the
// close box, and the project-modified rule.
#include "dialogs/dialogo_input.h"

#include "common/locale_prova.h"
#include "dialogs/supporto_dialoghi.h"
#include "common/registro_messaggi.h"
#include "model/input.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "model/zone.h"
#include "platform/valori.h"
#include "servizi_finestre/frm_msg_box.h"

#include <gtest/gtest.h>

namespace {

using B = Bersaglio;

const CampoDialogo CampiProva[] = {
    {"Volume", "volume", B::Zona, -0.001, 1000, "Volume della zona", 0, "###0.00"},
    {"Superficie", "superficie", B::Zona, 0.0001, 500, "Superficie della zona", 1, "###0.0000"},
    {"Minimo", "temperatura_interna", B::Zona, 10, 30, "Temperatura interna", 1, "#0.0"},
    {"Assoluto", "numero_ricambi_aria", B::Zona, -0.001, 10, "Ricambi d'aria", 0, "#0.00", nullptr,
     ControlloCampo::Semplice, true},
};

// A live-edit dialog whose result is twice the volume, shown empty while the volume is 0.
class DialogoProva final : public ControlloreDialogo {
public:
    explicit DialogoProva(ChiusuraDialogo chiusura)
    {
        chiusura_ = chiusura;
        risultato_ = QStringLiteral("Risultato");
        slotZona = 1;
    }

protected:
    void AlCaricamento() override
    {
        ImpostaCampi(CampiProva);
        FotografaCampi();
        MostraCampi(true);
        Ricalcola();
    }
    void Ricalcola() override
    {
        const double v = Valore(B::Zona, "volume");
        Controllo(QStringLiteral("Risultato")).testo = v > 0 ? Formato(2 * v, u"###0.00") : QString();
    }
    void Ok() override { Rispondi(Testo(QStringLiteral("Risultato"))); }
};

class FrameDialogo : public ::testing::Test {
protected:
    void SetUp() override
    {
        zona_ = ZoneTermiche[1];
        ZonaTermica &z = ZoneTermiche[1];
        z.usato = QStringLiteral("S");
        z.volume = 12.345f;
        z.superficie = 40;
        z.temperatura_interna = 20;
        z.numero_ricambi_aria = 0.5f;
        ProgettoModificato = false;
        EsitoDialogo = QStringLiteral("prima");
    }
    void TearDown() override { ZoneTermiche[1] = zona_; }


    RegistroMessaggi registro_;
    ZonaTermica zona_;
};

} // namespace

TEST_F(FrameDialogo, CommitsTypedValuesByTheRangeConvention)
{
    for (const char *locale : {"C", "it_IT.UTF-8"}) {
        LocaleProva lp(locale);
        SeparatoreDecimale = QString(QLocale().decimalPoint());
        SeparatoreMigliaia = QString(QLocale().groupSeparator());
        DialogoProva d(ChiusuraDialogo::Semplice);
        d.Carica();
        struct Caso {
            const char *casella;
            QString testo;
            double atteso;
            QString messaggio;
        };
        const QString dec = SeparatoreDecimale;
        const Caso casi[] = {
            // An empty box whose range starts at 0 stores 0 silently...
            {"Volume", QString(), 0, QString()},
            // ... one that must be positive stores its minimum with the too-low message.
            {"Superficie", QString(), 0.0001, QStringLiteral("Superficie della zona troppo bassa")},
            // The minimum typed exactly counts as too low.
            {"Minimo", QStringLiteral("10"), 10, QStringLiteral("Temperatura interna troppo bassa")},
            {"Volume", QStringLiteral("1500"), 1000, QStringLiteral("Volume della zona troppo elevato")},
            {"Volume", QStringLiteral("7") + dec + QStringLiteral("5"), 7.5, QString()},
            // The absolute-value option: a pasted negative number.
            {"Assoluto", QStringLiteral("-2") + dec + QStringLiteral("5"), 2.5, QString()},
        };
        for (const Caso &c : casi) {
            registro_.scritture[0].clear();
            DigitaNelDialogo(d, QString::fromLatin1(c.casella), c.testo);
            const CampoDialogo *campo = d.CampoDi(QString::fromLatin1(c.casella));
            ASSERT_NE(campo, nullptr);
            const ZonaTermica &z = ZoneTermiche[1];
            const double stored = QLatin1String(c.casella) == QLatin1String("Volume")       ? z.volume
                                  : QLatin1String(c.casella) == QLatin1String("Superficie") ? z.superficie
                                  : QLatin1String(c.casella) == QLatin1String("Minimo")     ? z.temperatura_interna
                                                                                            : z.numero_ricambi_aria;
            EXPECT_FLOAT_EQ(float(stored), float(c.atteso)) << locale << " " << c.casella << " " << c.testo.toStdString();
            const QString ultimo = registro_.scritture[0].isEmpty() ? QString() : registro_.scritture[0].last();
            EXPECT_EQ(ultimo, c.messaggio) << locale << " " << c.casella;
            // The box shows the stored value in its pattern.
            EXPECT_EQ(d.Testo(QString::fromLatin1(c.casella)), Formato(float(c.atteso), QString::fromUtf8(campo->modello)));
        }
    }
    SeparatoreDecimale = QStringLiteral(",");
    SeparatoreMigliaia = QStringLiteral(".");
}

TEST_F(FrameDialogo, ABoxTheUserDidNotChangeStoresNothing)
{
    DialogoProva d(ChiusuraDialogo::Semplice);
    d.Carica();
    EXPECT_EQ(d.Testo(QStringLiteral("Volume")), Formato(12.35, u"###0.00"));
    // Tabbing through the box keeps 12.345, not the 12.35 it shows.
    d.Entra(QStringLiteral("Volume"));
    d.Esci(QStringLiteral("Volume"));
    EXPECT_FLOAT_EQ(ZoneTermiche[1].volume, 12.345f);
    d.Premi(QStringLiteral("Ok"));
    EXPECT_FALSE(ProgettoModificato);
}

TEST_F(FrameDialogo, OkFollowsTheResultAndTheFocus)
{
    DialogoProva d(ChiusuraDialogo::Semplice);
    d.Carica();
    EXPECT_TRUE(d.Controllo(QStringLiteral("Ok")).abilitato);
    DigitaNelDialogo(d, QStringLiteral("Volume"), QStringLiteral("0"));
    EXPECT_EQ(d.Testo(QStringLiteral("Risultato")), QString());
    EXPECT_FALSE(d.Controllo(QStringLiteral("Ok")).abilitato);
    // A disabled Ok does nothing.
    d.Premi(QStringLiteral("Ok"));
    EXPECT_FALSE(d.Chiuso());
    DigitaNelDialogo(d, QStringLiteral("Volume"), QStringLiteral("3"));
    EXPECT_TRUE(d.Controllo(QStringLiteral("Ok")).abilitato);
    EXPECT_TRUE(d.Controllo(QStringLiteral("Ok")).predefinito);
    d.Premi(QStringLiteral("Ok"));
    EXPECT_TRUE(d.Chiuso());
    EXPECT_EQ(EsitoDialogo, Formato(6.0, u"###0.00"));
    // The edit is kept, so the project has changed.
    EXPECT_TRUE(ProgettoModificato);
}

TEST_F(FrameDialogo, AnnullaOfALiveEditPutsEveryFieldBack)
{
    const ZonaTermica prima = ZoneTermiche[1];
    DialogoProva d(ChiusuraDialogo::Semplice);
    d.Carica();
    DigitaNelDialogo(d, QStringLiteral("Volume"), QStringLiteral("99"));
    DigitaNelDialogo(d, QStringLiteral("Superficie"), QStringLiteral("1"));
    DigitaNelDialogo(d, QStringLiteral("Assoluto"), QStringLiteral("3"));
    EXPECT_FLOAT_EQ(ZoneTermiche[1].volume, 99);
    d.Premi(QStringLiteral("Annulla"));
    EXPECT_TRUE(ZoneTermiche[1] == prima);
    EXPECT_EQ(EsitoDialogo, QString());
    EXPECT_FALSE(ProgettoModificato);
}

TEST_F(FrameDialogo, TheCloseBoxOfEachVariant)
{
    const ZonaTermica prima = ZoneTermiche[1];
    {
        // Plain: the answer as it stands (emptied by a dialog that empties it at load), edits kept.
        DialogoProva d(ChiusuraDialogo::Semplice);
        EsitoDialogo.clear();
        d.Carica();
        DigitaNelDialogo(d, QStringLiteral("Volume"), QStringLiteral("4"));
        d.ChiudiDaTitolo();
        EXPECT_TRUE(d.Chiuso());
        EXPECT_EQ(EsitoDialogo, QString());
    }
    ZoneTermiche[1] = prima;
    {
        DialogoProva d(ChiusuraDialogo::ComeAnnulla);
        d.Carica();
        DigitaNelDialogo(d, QStringLiteral("Volume"), QStringLiteral("4"));
        d.ChiudiDaTitolo();
        EXPECT_TRUE(ZoneTermiche[1] == prima);
        EXPECT_EQ(EsitoDialogo, QString());
    }
    {
        DialogoProva d(ChiusuraDialogo::ComeOk);
        d.Carica();
        DigitaNelDialogo(d, QStringLiteral("Volume"), QStringLiteral("4"));
        d.ChiudiDaTitolo();
        EXPECT_FLOAT_EQ(ZoneTermiche[1].volume, 4);
        EXPECT_EQ(EsitoDialogo, Formato(8.0, u"###0.00"));
    }
}

TEST_F(FrameDialogo, AComputedLabelIsNotEditable)
{
    DialogoProva d(ChiusuraDialogo::Semplice);
    d.Carica();
    d.Controllo(QStringLiteral("Etichetta")).calcolato = true;
    d.ClicEtichetta(QStringLiteral("Etichetta"));
    ASSERT_FALSE(registro_.scritture[0].isEmpty());
    EXPECT_EQ(registro_.scritture[0].last(), "Campo non editabile");
}

TEST(LetturaScambio, ReadsProgramTextsInEveryLocaleAndTypedOnes)
{
    LocaleProva lp("it_IT.UTF-8");
    SeparatoreDecimale = QStringLiteral(",");
    SeparatoreMigliaia = QStringLiteral(".");
    EXPECT_DOUBLE_EQ(LeggiNumeroScambio(QStringLiteral("0.5")), 0.5);
    EXPECT_DOUBLE_EQ(LeggiNumeroScambio(QStringLiteral("0,45")), 0.45);
    EXPECT_DOUBLE_EQ(LeggiNumeroScambio(QStringLiteral("Calcolato")), 0);
}
