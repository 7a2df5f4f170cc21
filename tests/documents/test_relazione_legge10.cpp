// The technical report under Law 10/1991 read back as the control's plain text: schemas, regions,
// the building, plant and result sections of calculated projects, and the closing tables.
#include "ambiente_documenti_prova.h"
#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "finestra_prova.h"
#include "processo_prova.h"
#include "progetti_prova.h"

#include "documents/ape/certificato_ape.h"
#include "documents/documento.h"
#include "documents/genera_documento.h"
#include "documents/legge10/generatori_legge10.h"
#include "documents/legge10/relazione_legge10.h"
#include "documents/relazione_calcolo/relazione_calcolo.h"
#include "engine/bilancio_servizi.h"
#include "engine/calcolo.h"
#include "engine/indici_verifiche.h"
#include "engine/nomi_risultati.h"
#include "engine/passi_calcolo.h"
#include "engine/regole_legge.h"
#include "engine/stato_acs_rinnovabili.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_indici.h"
#include "engine/verifiche_componenti.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"
#include "platform/impaginazione.h"
#include "platform/valori.h"
#include "results/griglie_verifiche.h"
#include "results/strumenti_griglia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

#include <tuple>

#include <cmath>
#include <iostream>
#include <memory>

namespace {

using C = ControlloTesto;

// Every requirement of DM 26/06/2015 All. 1 § 3.3 met and the renewable shares of § 3.4 reached.
void RispettaQuasiZero()
{
    H_primo_T = prestazione_estiva = EP_H_nd = EP_C_nd = EPI_tot[0].Totale = 0;
    eta_2105_H = eta_2105_W = eta_2105_C = 10;
    rinno_perc_acs = rinno_perc_tot = 1;
}

class Relazione : public ::testing::TestWithParam<const char *> {
protected:
    void Costruisci(int progetto = 1, int ambito = 0)
    {
        CostruisciProgettoProva(calcolo, ProgettiProva[std::size_t(progetto)].costruisci);
        DatiProgetto.ambito2015 = ambito;
        EseguiCalcolo();
    }
    QString Genera()
    {
        GeneraRelazioneTecnicaLegge10(ctl);
        return ctl.Documento(C::Corpo)->toPlainText();
    }
    // One section written alone into an empty control.
    template <class F> QString Sezione(F scrivi, int schema = 1)
    {
        ctl.Cancella();
        StatoRelazione r{ctl};
        r.schema = schema;
        r.calcoloNonValido = CalcoloNonValido != 0;
        scrivi(r);
        return ctl.Documento(C::Corpo)->toPlainText();
    }
    // The paragraphs between the first that starts with `da` and the next that starts with `a`.
    static QStringList Tra(const QString &testo, const QString &da, const QString &a)
    {
        QStringList r;
        bool dentro = false;
        for (const QString &p : testo.split(QLatin1Char('\n'))) {
            if (dentro && p.startsWith(a))
                break;
            if (p.startsWith(da))
                dentro = true;
            else if (dentro && !p.isEmpty())
                r << p;
        }
        return r;
    }
    QString Decimale() const { return QLocale().decimalPoint(); }

    LocaleProva locale{GetParam()};
    AmbienteProva calcolo;
    AmbienteDocumentiProva documenti;
    ControlloTesto ctl;
};

TEST(RelazioneLegge10, SchemaDalTipoDiIntervento)
{
    const int attesi[] = {1, 0, 0, 1, 1, 1, 2, 2, 0, 0, 2, 2};
    for (int a = 0; a < 12; ++a)
        EXPECT_EQ(SchemaRelazione(a), attesi[a]) << a;
    EXPECT_EQ(SchemaRelazione(-1), 0);
    EXPECT_EQ(SchemaRelazione(12), 0);
}

// D.Lgs. 192/2005 art. 8 c. 1: a generator replaced alone needs no report below the 50 kW of DM 37/2008
// art. 5 c. 2, and needs it from there on.
TEST(RelazioneLegge10, SostituzioneGeneratoreDallaSogliaDi50kW)
{
    EXPECT_EQ(SchemaRelazione(9, 24), 0);
    EXPECT_EQ(SchemaRelazione(9, 49.9f), 0);
    EXPECT_EQ(SchemaRelazione(9, 50), 2);
    EXPECT_EQ(SchemaRelazione(9, 100), 2);
    // Below the threshold where the kind of generator or the fuel changes (DM 26/06/2015 All. 1 § 2.2).
    EXPECT_EQ(SchemaRelazione(9, 24, true), 2);
    EXPECT_EQ(SchemaRelazione(8, 24, true), 0);
    // The other kinds do not look at the power.
    EXPECT_EQ(SchemaRelazione(8, 100), 0);
    EXPECT_EQ(SchemaRelazione(10, 10), 2);
}

TEST(RelazioneLegge10, RegioneSenzaSpaziNeMaiuscole)
{
    using R = RegioneRelazione;
    const std::pair<const char *, R> casi[] = {{"Lombardia", R::Lombardia},      {" LOMBARDIA ", R::Lombardia},
                                                {"Emilia Romagna", R::EmiliaRomagna}, {"Emilia-Romagna", R::Nazionale},
                                                {"", R::Nazionale},                  {"Piemonte", R::Nazionale}};
    for (const auto &[nome, attesa] : casi)
        EXPECT_EQ(RegioneDaNome(QString::fromUtf8(nome)), attesa) << nome;
}

TEST_P(Relazione, AmbitoSenzaRelazioneDaUnaSolaRiga)
{
    Costruisci(0, 9);
    const QString t = Genera();
    EXPECT_EQ(t.trimmed(), TestoRegionale(PassaggioRegionale::Titolo, RegioneRelazione::Nazionale) +
                               QStringLiteral("\n\n\nRelazione non necessaria per l'ambito di intervento selezionato"));
    EXPECT_EQ(ctl.SelStart(), 0);
    // A failing lookup (no capital row for the province) gives the national title as well.
    DatiProgetto.DatiClimatici.provincia = QStringLiteral("ZZ");
    EXPECT_TRUE(Genera().startsWith(TestoRegionale(PassaggioRegionale::Titolo, RegioneRelazione::Nazionale)));
}

TEST_P(Relazione, Schema1DiUnaCasaConPompaDiCaloreSolareEFotovoltaico)
{
    Costruisci(1, 0);
    DatiProgetto.EdificioPubblico = 1;
    DatiProgetto.immobile_sub = QString();
    DatiProgetto.immobile_sub2 = QStringLiteral("4");
    DatiProgetto.immobile_sub4 = QStringLiteral("7");
    DatiProgetto.datiApe.Certificazione = QString();
    DatiProgetto.datiApe.Certificazione_Telefono = QStringLiteral("011 555");
    DatiProgetto.RendUtile100 = 0.93f;
    DatiProgetto.datiApe.quasi_zero = 0;
    const QString t = Genera();
    // Sections in order.
    int da = 0;
    for (const char *s : {"1. INFORMAZIONI GENERALI", "2. FATTORI", "3. PARAMETRI", "4. DATI TECNICI", "5. DATI RELATIVI",
                          "6. PRINCIPALI RISULTATI DEI CALCOLI", "7. ELEMENTI", "8. DOCUMENTAZIONE", "9. DICHIARAZIONE"}) {
        const int i = int(t.indexOf(QString::fromUtf8(s), da));
        ASSERT_GT(i, da) << s;
        da = i;
    }
    const QString d = Decimale();
    for (const QString &riga : {QStringLiteral("Nuove costruzioni, ristrutturazioni importanti di primo livello, edifici ad energia quasi zero"),
                                QStringLiteral("Edificio pubblico  <X> sì <> no"), QStringLiteral("Subalterni: /4/7"),
                                TestoRegionale(PassaggioRegionale::DefinizioneSchema1, RegioneRelazione::Nazionale),
                                // The temperatures are Celsius and say so.
                                QStringLiteral("aggiornamenti) °C: ") + Formato(DatiProgetto.DatiClimatici.temprif, u"#0.0"),
                                QStringLiteral("Valore di progetto % 93") + d + QStringLiteral("0"),
                                QStringLiteral("Pompa di calore : <X> elettrica <> a gas"),
                                QStringLiteral("Generatore di calore a biomassa <> si <X> no"),
                                QStringLiteral("Potenza termica utile riscaldamento kW ") + Formato(DatiProgetto.resa, u"#####0.0#"),
                                QStringLiteral("Data\t\t\t\t\t\t\tFirma")})
        EXPECT_TRUE(t.contains(riga)) << riga.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("°K:")) || t.contains(QStringLiteral("norma °K")));
    EXPECT_FALSE(t.contains(QStringLiteral("Riqualificazione energetica e ristrutturazioni")));
    // The certifier's telephone without a name: the placeholder alone.
    EXPECT_TRUE(Tra(t, QStringLiteral("Tecnico incaricato"), QStringLiteral("2. ")).startsWith(QStringLiteral("______________________________")));
    EXPECT_FALSE(t.contains(QStringLiteral("011 555")));
    // The nearly-zero-energy statement only where DM 26/06/2015 All. 1 § 3.4 holds; the certificate's
    // public-building flag declares nothing.
    EXPECT_FALSE(t.contains(QStringLiteral("edificio ad energia quasi zero” in quanto")));
    DatiProgetto.datiApe.quasi_zero = 1;
    const QString dichiarato = Genera();
    EXPECT_FALSE(dichiarato.contains(QStringLiteral("edificio ad energia quasi zero” in quanto")));
    EXPECT_FALSE(dichiarato.contains(QStringLiteral("non rispetta tutti i requisiti del paragrafo 3.4")));
    {
        const auto calcolato = std::make_unique<StatoCalcolo>(Stato());
        RispettaQuasiZero();
        const QString quasiZero = Genera();
        Stato() = *calcolato;
        EXPECT_TRUE(quasiZero.contains(QStringLiteral("edificio ad energia quasi zero” in quanto")));
        EXPECT_FALSE(quasiZero.contains(QStringLiteral("non rispetta tutti i requisiti del paragrafo 3.4")));
    }
    // The H'T line with its unit, and its verdict as the store holds them.
    EXPECT_TRUE(t.contains(QStringLiteral("- H’T: ") + Formato(H_primo_T, u"########0.00") + QStringLiteral(" W/m²K ")));
    EXPECT_TRUE(t.contains(QStringLiteral("H’T,L: ") + Formato(H_primo_T_lim, u"########0.00") + QStringLiteral(" W/m²K ")));
    // Eta is the Greek letter in the text's own font, in the pages, the rtf and the txt alike.
    EXPECT_TRUE(t.contains(QStringLiteral("- ηH: ") + Formato(eta_2105_H, u"########0.000")));
    EXPECT_TRUE(QString::fromUtf8(ctl.TestoSemplice()).contains(QStringLiteral("Verifica ηH > ηH,limite: ")));
    EXPECT_FALSE(ctl.Rtf().contains("Symbol"));
    // The cadastral section under the name the certificate gives it.
    EXPECT_TRUE(t.contains(QStringLiteral("Sezione: ") + DatiProgetto.immobile_codice_catastale.trimmed() + QLatin1Char('\n')));
    EXPECT_FALSE(t.contains(QStringLiteral("Mappale")));
    EXPECT_TRUE(t.contains(QStringLiteral("Verifica H’T < H’T,L: ") +
                           (H_primo_T <= H_primo_T_lim ? QStringLiteral("VERIFICA") : QStringLiteral("NON VERIFICA"))));
    // The closing tables: seven attachments, the three declarations, ids 14 and 15.
    ASSERT_EQ(ctl.NumeroRigheTabella(14), 7);
    EXPECT_EQ(ctl.TestoCella(14, 7, 1), QStringLiteral("[ ]"));
    EXPECT_TRUE(ctl.TestoCella(14, 7, 2).startsWith(QStringLiteral("Schede con indicazione")));
    ASSERT_EQ(ctl.NumeroRigheTabella(15), 3);
    EXPECT_EQ(ctl.TestoCella(15, 2, 1), QStringLiteral("b)"));
    EXPECT_TRUE(ctl.TestoCella(15, 2, 2).startsWith(QStringLiteral("il progetto relativo alle opere di cui sopra ")));
    EXPECT_EQ(ctl.AttributoCella(15, 1, 1, C::LarghezzaColonna), 400);
    EXPECT_EQ(ctl.AttributoCella(15, 1, 2, C::LarghezzaColonna), ctl.LarghezzaStampabile() - 400);
    EXPECT_EQ(ctl.SelStart(), 0);
}

// The renewable section prints the shares and the power the title's date asks beside those the house
// reaches, each with the results window's verdict, and the power's formula of the date: P = S / K by
// D.Lgs. 28/2011 All. 3 § 3 (K 65 to 2016, 50 after), P = k S by D.Lgs. 199/2021 All. III § 3 (k 0.05
// for a new building, 0.025 for an existing one).
TEST_P(Relazione, RinnovabiliDelTitoloConIVerdettiDellaFinestra)
{
    struct Caso {
        int ambito;
        const char *data;
        const char *formula;   // with the locale's decimal point as '.'
        const char *decreto;
        const char *allegato;      // the section's heading: the Allegato of the date
        const char *dichiarato;    // declaration b): the provision of the date, with its letter
    };
    const char *const d199 = "all’Allegato III del decreto legislativo 8 novembre 2021, n. 199";
    const Caso casi[] = {
        {0, "01/05/2016", "P=(1/K)*S, K = 65", "D.Lgs. 28/2011 All. 3", "all'Allegato 3 del decreto legislativo 3 marzo 2011, n. 28",
         "all’allegato 3, paragrafo 1, lettera b), del decreto legislativo 3 marzo 2011, n. 28"},
        {0, "01/03/2021", "P=(1/K)*S, K = 50", "D.Lgs. 28/2011 All. 3", "all'Allegato 3 del decreto legislativo 3 marzo 2011, n. 28",
         "all’allegato 3, paragrafo 1, lettera c), del decreto legislativo 3 marzo 2011, n. 28"},
        {0, "15/01/2026", "P=k*S, k = 0.050", "D.Lgs. 199/2021 All. III", d199, d199},
        {5, "01/09/2026", "P=k*S, k = 0.025", "D.Lgs. 199/2021 All. III (D.Lgs. 5/2026)",
         "all’Allegato III del decreto legislativo 8 novembre 2021, n. 199, come sostituito dal decreto legislativo 9 "
         "gennaio 2026, n. 5",
         "all’Allegato III del decreto legislativo 8 novembre 2021, n. 199, come sostituito dal decreto legislativo 9 "
         "gennaio 2026, n. 5"},
        // No relevant renovation: nothing asked.
        {5, "01/03/2021", "", "nessun obbligo di integrazione delle fonti rinnovabili",
         "all'Allegato 3 del decreto legislativo 3 marzo 2011, n. 28", ""},
    };
    Costruisci(1, 0);
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::to_string(c.ambito) + " " + c.data);
        DatiProgetto.ambito2015 = c.ambito;
        DatiProgetto.DataRichiestaTitolo = QString::fromLatin1(c.data);
        CalcolaObblighiRinnovabili();
        const ContenutoGriglia g = RiempiGrigliaVerifiche(QStringLiteral("GridVerificheLegge"), ScegliUnita(QStringLiteral("kWh")));
        const auto finestra = [&g](const char *etichetta) {
            for (int r = 0; r < g.Righe(); ++r)
                if (g.Testo(r, 0) == QString::fromUtf8(etichetta))
                    return g.Testo(r, 1);
            return QStringLiteral("<assente>");
        };
        const QString t = Genera();
        const QString dec = Decimale();
        const auto per100 = [&](float v) { return Formato(v * 100, u"##0.00"); };
        const auto lim = [&](float v, const char16_t *m) { return v > 0 ? Formato(v, m) : QStringLiteral("-"); };
        EXPECT_TRUE(t.contains(QStringLiteral("Obblighi alla data ") + QString::fromLatin1(c.data) + QStringLiteral(": ") +
                               QString::fromUtf8(c.decreto) + QLatin1Char('\n')));
        const QString acs = QStringLiteral("- acqua calda sanitaria (%): ") + per100(rinno_perc_acs) +
                            QStringLiteral(" - valore minimo (%): ") + lim(rinno_perc_acs_lim * 100, u"##0.00") +
                            QStringLiteral(" - Verifica: ") +
                            finestra("Copertura ACS tramite impianti alimentati da fonti rinnovabili [%]") + QLatin1Char('\n');
        EXPECT_TRUE(t.contains(acs)) << acs.toStdString();
        const QString tot = QStringLiteral("- acqua calda sanitaria, climatizzazione invernale, climatizzazione estiva (%): ") +
                            per100(rinno_perc_tot) + QStringLiteral(" - valore minimo (%): ") +
                            lim(rinno_perc_tot_lim * 100, u"##0.00") + QStringLiteral(" - Verifica: ") +
                            finestra("Copertura risc.+ACS+raff. tramite impianti alim. da fonti rinnovabili [%]") +
                            QLatin1Char('\n');
        EXPECT_TRUE(t.contains(tot)) << tot.toStdString();
        const QString formula = QString::fromLatin1(c.formula).replace(QLatin1Char('.'), dec);
        const QString potenza = QStringLiteral("- potenza elettrica ") + (formula.isEmpty() ? QString() : formula + QLatin1Char(' ')) +
                                QStringLiteral("(kW): ") + lim(rinno_P_installata_lim, u"#####0.0") +
                                QStringLiteral(" - Verifica: ") +
                                finestra("Potenza elettrica di impianti alimentati da fonti rinnovabili [kW]") +
                                QLatin1Char('\n');
        EXPECT_TRUE(t.contains(potenza)) << potenza.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("P=(1/K)*S : ")));
        // The hot-water share is the one the window checks, not the solar plant's cover.
        EXPECT_NE(per100(rinno_perc_acs), per100(Q_sol_out_cope_tot));
        // The heading names the Allegato of the date; declaration b) says what the window's verdicts say,
        // under the provision of the date.
        EXPECT_TRUE(t.contains(QStringLiteral("secondo i principi minimi di integrazione, le modalità e le decorrenze di cui ") +
                               QString::fromUtf8(c.allegato) + QLatin1Char('.')));
        QStringList verdetti;
        for (const char *e : {"Copertura ACS tramite impianti alimentati da fonti rinnovabili [%]",
                              "Copertura risc.+ACS+raff. tramite impianti alim. da fonti rinnovabili [%]",
                              "Copertura risc.+raff. tramite impianti alim. da fonti rinnovabili [%]",
                              "Potenza elettrica di impianti alimentati da fonti rinnovabili [kW]"})
            verdetti << finestra(e);
        const QString b = ctl.TestoCella(15, 2, 2);
        const QString progetto = QStringLiteral("il progetto relativo alle opere di cui sopra ");
        const QString regola = QStringLiteral("gli obblighi di integrazione delle fonti rinnovabili secondo i principi "
                                              "minimi e le decorrenze di cui ") + QString::fromUtf8(c.dichiarato);
        if (verdetti.contains(QStringLiteral("NON VERIFICA")))
            EXPECT_EQ(b, progetto + QStringLiteral("non rispetta ") + regola +
                             QStringLiteral(": le verifiche delle fonti rinnovabili della presente relazione non sono "
                                            "soddisfatte;"));
        else if (verdetti.contains(QStringLiteral("VERIFICA")))
            EXPECT_EQ(b, progetto + QStringLiteral("rispetta ") + regola + QLatin1Char(';'));
        else
            EXPECT_EQ(b, progetto + QStringLiteral("non è soggetto agli obblighi di integrazione delle fonti rinnovabili "
                                                   "alla data di richiesta del titolo edilizio;"));
    }
}

// Declaration b) of a new house that meets every renewable check, and of the same house once one
// fails: "rispetta" only where the verdicts are all met, a listed building's shortfall waived;
// Lombardia names its own decree.
TEST_P(Relazione, DichiarazioneRinnovabiliSecondoIVerdetti)
{
    Costruisci(1, 0);
    DatiProgetto.DataRichiestaTitolo = QStringLiteral("01/03/2021");
    CalcolaObblighiRinnovabili();
    rinno_perc_acs_lim = rinno_perc_tot_lim = 0.01f;
    rinno_P_installata_lim = 0;
    rinno_perc_acs = rinno_perc_tot = 0.9f;
    Genera();
    const QString rispetta = QStringLiteral(
        "il progetto relativo alle opere di cui sopra rispetta gli obblighi di integrazione delle fonti rinnovabili "
        "secondo i principi minimi e le decorrenze di cui all’allegato 3, paragrafo 1, lettera c), del decreto "
        "legislativo 3 marzo 2011, n. 28;");
    EXPECT_EQ(ctl.TestoCella(15, 2, 2), rispetta);
    rinno_perc_tot = 0;
    QString t = Genera();
    EXPECT_TRUE(ctl.TestoCella(15, 2, 2).startsWith(
        QStringLiteral("il progetto relativo alle opere di cui sopra non rispetta gli obblighi")));
    EXPECT_FALSE(t.contains(QStringLiteral("DEROGA")));

    // A listed building (D.Lgs. 42/2004): the share it misses reads as waived on the designer's statement
    // (D.Lgs. 28/2011 art. 11 c. 2 for a 2021 title), section 7 asks for the statement, and declaration b)
    // says the obligations not met do not apply.
    DatiProgetto.edificio_vincolato = 1;
    t = Genera();
    EXPECT_TRUE(t.contains(QStringLiteral(" - Verifica: DEROGA (D.Lgs. 28/2011 art. 11 c. 2)")));
    EXPECT_TRUE(t.contains(QStringLiteral("Edificio vincolato ai sensi del D.Lgs. 42/2004")));
    const QString b = ctl.TestoCella(15, 2, 2);
    EXPECT_TRUE(b.startsWith(QStringLiteral("il progetto relativo alle opere di cui sopra è soggetto agli obblighi")));
    EXPECT_TRUE(b.contains(QStringLiteral("edificio vincolato ai sensi del D.Lgs. 42/2004")));
    EXPECT_TRUE(b.endsWith(QStringLiteral("(D.Lgs. 28/2011 art. 11 c. 2);")));
    DatiProgetto.edificio_vincolato = 0;
}

// A house heated and supplied with hot water by a district network, its title of 2021: the report
// gives the shares it reaches with no minimum and says the obligation does not apply, as the window
// does; the power is still checked.
TEST_P(Relazione, QuoteDiUnEdificioTeleriscaldato)
{
    CostruisciProgettoProva(calcolo, [](AmbienteProva &a) {
        CasaCaldaia(a);
        DatiProgetto.tipog = QStringLiteral("L");
        DatiProgetto.rinnovabili_teleriscaldamento = 1;
        DatiProgetto.DataRichiestaTitolo = QStringLiteral("01/03/2021");
    });
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    const QString t = Genera();
    const QString motivo = QStringLiteral("Obbligo non applicabile: edificio allacciato a rete di teleriscaldamento");
    const QString acs = QStringLiteral("- acqua calda sanitaria (%): ") + Formato(rinno_perc_acs * 100, u"##0.00") +
                        QStringLiteral(" - valore minimo (%): - - Verifica: ") + motivo + QLatin1Char('\n');
    EXPECT_TRUE(t.contains(acs)) << acs.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("estiva (%): ") + Formato(rinno_perc_tot * 100, u"##0.00") +
                           QStringLiteral(" - valore minimo (%): - - Verifica: ") + motivo + QLatin1Char('\n')));
    EXPECT_FALSE(t.contains(QStringLiteral("- potenza elettrica P=(1/K)*S, K = 50 (kW): ") +
                            Formato(rinno_P_installata_lim, u"#####0.0") + QStringLiteral(" - Verifica: ") + motivo));
}

// The results window, the calculation report and the Law 10 report give the same verdict on every
// check, for every kind of intervention and every date of the rules (the rows each document prints).
TEST_P(Relazione, TreDocumentiConcordanoPerTipoEData)
{
    struct Riga {
        const char *finestra, *relazione, *legge10;   // label, label, start of the report's line
    };
    const Riga righe[] = {
        {"Coefficiente medio globale di scambio termico per trasmissione H'T [W/m² K]",
         "Coefficiente medio globale di scambio termico per trasmissione H'T", "Verifica H’T < H’T,L: "},
        {"Asol,est/Asup utile", "Asol,est/Asup utile", "Verifica Asol,est/Asup utile < "},
        {"EPH,nd", "EPH,nd", "Verifica EPH,nd < "},
        {"EtaH", "EtaH", "Verifica ηH > "},
        {"EtaW", "EtaW", "Verifica ηW > "},
        {"EPC,nd", "EPC,nd", "Verifica EPC,nd < "},
        {"EtaC", "EtaC", "Verifica ηC > "},
        {"EPgl (tot)", "EPgl,tot", "Verifica EPgl,tot < "},
        {"Copertura ACS tramite impianti alimentati da fonti rinnovabili [%]",
         "Copertura ACS tramite impianti alimentati da fonti rinnovabili [%]", "- acqua calda sanitaria (%): "},
        {"Copertura risc.+ACS+raff. tramite impianti alim. da fonti rinnovabili [%]",
         "Copertura risc.+ACS+raff. tramite impianti alimentati da fonti rinnovabili [%]",
         "- acqua calda sanitaria, climatizzazione invernale, climatizzazione estiva (%): "},
        {"Copertura risc.+raff. tramite impianti alim. da fonti rinnovabili [%]",
         "Copertura risc.+raff. tramite impianti alimentati da fonti rinnovabili [%]",
         "- climatizzazione invernale, climatizzazione estiva (%): "},
        {"Potenza elettrica di impianti alimentati da fonti rinnovabili [kW]",
         "Potenza elettrica di impianti alimentati da fonti rinnovabili [kW]", "- potenza elettrica "},
    };
    int confrontiLegge10 = 0;
    for (const char *data : {"01/05/2016", "01/06/2019", "01/03/2021", "15/01/2026", "01/09/2026"}) {
        Costruisci(0, 0);
        DatiProgetto.DataRichiestaTitolo = QString::fromLatin1(data);
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
        for (int ambito = 0; ambito < 12; ++ambito) {
            SCOPED_TRACE(std::to_string(ambito) + " " + data);
            DatiProgetto.ambito2015 = ambito;
            CalcolaObblighiRinnovabili();
            const ContenutoGriglia g =
                RiempiGrigliaVerifiche(QStringLiteral("GridVerificheLegge"), ScegliUnita(QStringLiteral("kWh")));
            ControlloTesto calcolo;
            IniziaDocumento(calcolo);
            const int tabella = DatiDocumento.IdTabellaCorrente + 1;
            ScriviCapitoloVerifiche(calcolo);
            const QStringList legge10 = Genera().split(QLatin1Char('\n'));
            for (const Riga &r : righe) {
                QString finestra = QStringLiteral("<assente>");
                for (int i = 0; i < g.Righe(); ++i)
                    if (g.Testo(i, 0) == QString::fromUtf8(r.finestra))
                        finestra = g.Testo(i, 1);
                QString relazione = QStringLiteral("<assente>");
                for (int i = 1; i <= calcolo.NumeroRigheTabella(tabella); ++i)
                    if (calcolo.TestoCella(tabella, i, 1) == QString::fromUtf8(r.relazione))
                        relazione = calcolo.TestoCella(tabella, i, 2);
                EXPECT_EQ(relazione, finestra) << r.finestra;
                for (const QString &p : legge10)
                    if (p.startsWith(QString::fromUtf8(r.legge10)) && p.contains(QStringLiteral("Verifica"))) {
                        EXPECT_EQ(p.mid(p.lastIndexOf(QStringLiteral(": ")) + 2), finestra) << p.toStdString();
                        ++confrontiLegge10;
                    }
            }
            ConcludiDocumento(calcolo);
        }
    }
    EXPECT_GT(confrontiLegge10, 5 * 4 * 11) << "the new buildings' and first-level renovations' reports print the checks";
}

TEST_P(Relazione, Schema2SenzaLeVerificheDelleNuoveCostruzioni)
{
    Costruisci(0, 7);
    DatiProgetto.datiApe.quasi_zero = 1;
    const QString t = Genera();
    EXPECT_TRUE(t.contains(QStringLiteral("Riqualificazione energetica e ristrutturazioni importanti di secondo livello")));
    const QStringList quattro = Tra(t, QStringLiteral("Informazioni generali e prescrizioni"), QStringLiteral("5. DATI"));
    ASSERT_GE(quattro.size(), 15);
    EXPECT_TRUE(quattro.at(0).startsWith(QStringLiteral("Adozione di materiali ad elevata riflettenza")));
    EXPECT_TRUE(quattro.at(10).startsWith(QStringLiteral("Adozione di valvole termostatiche")));
    EXPECT_TRUE(quattro.at(13).startsWith(QStringLiteral("Adozione sistemi di termoregolazione con compensazione")));
    EXPECT_TRUE(quattro.at(13).endsWith(QStringLiteral("<> sì <> no")));
    EXPECT_EQ(quattro.at(14), QStringLiteral("Se “no” documentare le ragioni tecniche che hanno portato alla non utilizzazione"));
    for (const char *assente : {"Presenza di reti di teleriscaldamento", "Energy Meter", "Tutte le pareti opache",
                                "in quanto sono contemporaneamente", "EPH,nd", "Asol,est", "EPgl,tot"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(assente))) << assente;
    for (const char *presente : {"Specificare per ogni elemento edilizio: ", "Verifica H’T < H’T,L: ", "Verifica ηH > ηH,limite: "})
        EXPECT_TRUE(t.contains(QString::fromUtf8(presente))) << presente;
    EXPECT_TRUE(ctl.TestoCella(15, 2, 2).isEmpty());
}

// An energy upgrade (kind 7) of the boiler house, title of 1/6/2016 in zone E: each component under
// the App. B table of its kind with its U (bridges included), its limit and its verdict, as the engine
// gives them. Column (1): walls 0.30 (the north wall 0.30 + 0.08 x 5.4 / 27 = 0.316 fails, the east
// one passes at the limit), roofs 0.26 (0.25 passes), floors 0.31 (0.28 + 0.08 x 40 / 100 = 0.312
// fails), windows 1.90 (1.6 passes).
TEST_P(Relazione, RiqualificazioneElencaOgniComponenteConIlSuoEsito)
{
    Costruisci(0, 7);
    DatiProgetto.DataRichiestaTitolo = QStringLiteral("01/06/2016");
    EseguiCalcolo();
    const QString t = Genera();
    const QString d = Decimale();
    const auto riga = [&](int slot, int tipo, const char *U, const char *limite, const char *esito) {
        return QStringLiteral("- struttura %1 (S%2, ZT1): U = %3 W/m²K, U limite = %4 W/m²K: %5")
            .arg(slot)
            .arg(tipo)
            .arg(QString::fromLatin1(U).replace(QLatin1Char('.'), d), QString::fromLatin1(limite).replace(QLatin1Char('.'), d),
                 QString::fromLatin1(esito));
    };
    const QStringList pareti = Tra(t, QStringLiteral("Confronto con i valori limite riportati nella tabella 1"),
                                   QStringLiteral("Caratteristiche termiche, igrometriche"));
    EXPECT_EQ(pareti, (QStringList{riga(1, 1, "0.316", "0.300", "NON VERIFICA"), riga(2, 1, "0.300", "0.300", "VERIFICA"),
                                   riga(3, 1, "0.300", "0.300", "VERIFICA"), riga(4, 1, "0.300", "0.300", "VERIFICA")}));
    const QStringList orizzontali = Tra(t, QStringLiteral("Caratteristiche termiche, igrometriche e di massa superficiale dei componenti orizzontali"),
                                        QStringLiteral("Caratteristiche termiche delle chiusure tecniche trasparenti"));
    EXPECT_EQ(orizzontali, (QStringList{riga(7, 3, "0.250", "0.260", "VERIFICA"), riga(8, 4, "0.312", "0.310", "NON VERIFICA")}));
    const QStringList finestre = Tra(t, QStringLiteral("Confronto con i valori limite riportati nella tabella 4"),
                                     QStringLiteral("Classe di permeabilità"));
    EXPECT_EQ(finestre, (QStringList{riga(5, 2, "1.600", "1.900", "VERIFICA"), riga(6, 2, "1.600", "1.900", "VERIFICA")}));
    EXPECT_FALSE(t.contains(QStringLiteral("192/2005. Vedi allegati alla presente relazione")));
    const QString avviso = QString::fromUtf8(AvvisoPontiPercentuali);
    EXPECT_FALSE(t.contains(avviso));

    // Bridges as a share of U, which UNI/TS 11300-1:2014 no longer has: said under each opaque family.
    DatiProgetto.metodo_pt = 1;
    EseguiCalcolo();
    const QString p = Genera();
    EXPECT_TRUE(Tra(p, QStringLiteral("Confronto con i valori limite riportati nella tabella 1"),
                    QStringLiteral("Caratteristiche termiche, igrometriche"))
                    .contains(avviso + QStringLiteral(".")));
    EXPECT_FALSE(Tra(p, QStringLiteral("Confronto con i valori limite riportati nella tabella 4"),
                     QStringLiteral("Classe di permeabilità"))
                     .contains(avviso + QStringLiteral(".")));
}

// The same upgrade's windows facing east to west under App. B Tab. 5, as the U rows beside them: the
// south one g 0.60 with no shading, ggl+sh 0.60 > 0.35 fails and is marked; the west one g 0.67 with a
// blind of Fc 0.5, 0.67 x 0.5 = 0.335 passes. A title of 2014 (DPR 59/2009, no such limit) is not
// judged on it.
TEST_P(Relazione, RiqualificazioneDaIlGglShDiOgniFinestraConIlSuoEsito)
{
    Costruisci(0, 7);
    DatiProgetto.DataRichiestaTitolo = QStringLiteral("01/06/2016");
    StrutturaEdilizia &sud = StruttureEdilizie[5];
    StrutturaEdilizia &ovest = StruttureEdilizie[6];
    ASSERT_EQ(sud.esposizione, QStringLiteral("S "));
    ASSERT_EQ(ovest.esposizione, QStringLiteral("O "));
    sud.g = 0.6f;
    sud.Fc = 1;
    ovest.g = 0.67f;
    ovest.Fc = 0.5f;
    EseguiCalcolo();
    const QString d = Decimale();
    const auto vetri = [&] {
        return Tra(Genera(), QStringLiteral("Valore del Fattore di trasmissione solare totale (ggl+sh)"),
                   QStringLiteral("Trasmittanza termica (U) degli elementi divisori"));
    };
    const auto riga = [&](int slot, const char *esposizione, const char *ggl, const char *esito) {
        return QStringLiteral("- struttura %1 (S2, ZT1, esposizione %2): ggl+sh = %3, ggl+sh limite = %4: %5")
            .arg(slot)
            .arg(QString::fromLatin1(esposizione), QString::fromLatin1(ggl).replace(QLatin1Char('.'), d),
                 QStringLiteral("0.350").replace(QLatin1Char('.'), d), QString::fromUtf8(esito));
    };
    EXPECT_EQ(vetri(), (QStringList{riga(5, "S", "0.600", "NON VERIFICA (schermatura mobile mancante)"),
                                    riga(6, "O", "0.335", "VERIFICA")}));
    DatiProgetto.DataRichiestaTitolo = QStringLiteral("10/06/2014");
    EseguiCalcolo();
    EXPECT_EQ(vetri(), (QStringList{riga(5, "S", "0.600", "Verifica non richiesta (schermatura mobile mancante)"),
                                    riga(6, "O", "0.335", "Verifica non richiesta")}));
}

// A second-level renovation of the boiler house in which no structure is ticked as part of the works:
// H'T has no area to be formed over. The report says so and the check is not met; with the roof ticked
// H'T is its own and is judged against 0.65.
TEST_P(Relazione, H_primo_TSenzaStruttureDeiLavoriNonVerificabile)
{
    for (const bool tetto : {false, true}) {
        SCOPED_TRACE(tetto ? "the roof ticked" : "nothing ticked");
        CostruisciProgettoProva(calcolo, ProgettiProva[0].costruisci);
        DatiProgetto.ambito2015 = 6;
        for (StrutturaEdilizia &s : StruttureEdilizie)
            s.contribuisceH_primo_T = 0;
        StruttureEdilizie[7].contribuisceH_primo_T = tetto ? 1 : 0;
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
        const QString t = Genera();
        const QString verifica = QStringLiteral("Verifica H’T < H’T,L: ");
        EXPECT_EQ(t.contains(QStringLiteral("- H’T: non calcolabile (superficie disperdente nulla) coefficiente")), !tetto);
        EXPECT_EQ(t.contains(verifica + QStringLiteral("NON VERIFICABILE\n")), !tetto);
        EXPECT_EQ(t.contains(verifica + QStringLiteral("VERIFICA\n")) || t.contains(verifica + QStringLiteral("NON VERIFICA\n")),
                  tetto);
    }
}

// A cooling whose electricity the PV gives all: ηC reads "illimitata" and meets its limit.
TEST_P(Relazione, EfficienzaSenzaEnergiaNonRinnovabile)
{
    Costruisci(0, 0);
    eta_2105_C = 0;
    eta_2105_C_lim = 1.442f;
    DatiProgetto.dati11300.pompa_calore.CheckPDC_raffrescamento = 1;   // a plant that cools
    for (const bool illimitata : {false, true}) {
        SCOPED_TRACE(illimitata);
        Stato().indici_prestazione.eta_C_illimitata = illimitata;
        const QString t = Sezione([](const StatoRelazione &r) { ScriviSezioneRisultati(r); });
        EXPECT_EQ(t.contains(QStringLiteral("- ηC: illimitata efficienza media stagionale")), illimitata);
        EXPECT_TRUE(t.contains(QStringLiteral("Verifica ηC > ηC,limite: ") +
                               (illimitata ? QStringLiteral("VERIFICA\n") : QStringLiteral("NON VERIFICA\n"))));
    }
}

// A generator replaced with an energy upgrade (kind 10): the boiler's efficiency at full load beside
// its minimum 90 + 2 log10(23 kW) = 92.72 % and its verdict.
TEST_P(Relazione, SostituzioneGeneratoreConIlSuoMinimo)
{
    Costruisci(0, 10);
    ASSERT_FLOAT_EQ(DatiProgetto.potenza_utile, 23);
    const QString d = Decimale();
    for (const auto &[rendimento, testo, esito] :
         {std::tuple{0.93f, "93.0", "VERIFICA"}, std::tuple{0.925f, "92.5", "NON VERIFICA"}}) {
        DatiProgetto.RendUtile100 = rendimento;
        const QString t = Genera();
        const QString atteso = QStringLiteral("Valore di progetto % ") + QString::fromLatin1(testo).replace(QLatin1Char('.'), d) +
                               QStringLiteral(" - valore minimo % 92") + d + QStringLiteral("7 - Verifica: ") +
                               QString::fromLatin1(esito) + QLatin1Char('\n');
        EXPECT_TRUE(t.contains(atteso)) << atteso.toStdString();
    }
}

TEST_P(Relazione, LombardiaEdEmiliaRomagna)
{
    Costruisci(0, 5);
    calcolo.righe.push_back(RigaClimatica(QStringLiteral("BERGAMO"), QStringLiteral("BG"), QStringLiteral("Lombardia"), true,
                                          QStringLiteral("E"), {}));
    calcolo.righe.push_back(RigaClimatica(QStringLiteral("BOLOGNA"), QStringLiteral("BO"), QStringLiteral("Emilia Romagna"),
                                          true, QStringLiteral("E"), {}));
    DatiProgetto.datiApe.quasi_zero = 1;
    RispettaQuasiZero();
    DatiProgetto.DatiClimatici.provincia = QStringLiteral("BG");
    const QString l = Genera();
    using P = PassaggioRegionale;
    for (P p : {P::Titolo, P::DefinizioneSchema1, P::Classificazione, P::FontiRinnovabili, P::PrimeVerificheInvolucro,
                P::SecondeVerificheInvolucro, P::RequisitiQuasiZero, P::IntroduzioneIndici, P::RiferimentoLimiti,
                P::DichiarazioneApertura})
        EXPECT_TRUE(l.contains(TestoRegionale(p, RegioneRelazione::Lombardia))) << int(p);
    EXPECT_FALSE(l.contains(QStringLiteral("decreto legislativo 192/2005")));
    EXPECT_EQ(ctl.TestoCella(15, 1, 2), TestoRegionale(P::DichiarazioneA, RegioneRelazione::Lombardia));
    DatiProgetto.DatiClimatici.provincia = QStringLiteral("BO");
    const QString e = Genera();
    EXPECT_TRUE(e.startsWith(TestoRegionale(P::Titolo, RegioneRelazione::EmiliaRomagna)));
    EXPECT_TRUE(e.contains(TestoRegionale(P::DichiarazioneApertura, RegioneRelazione::Nazionale)));
    EXPECT_TRUE(e.contains(TestoRegionale(P::RiferimentoLimiti, RegioneRelazione::Nazionale)));
}

// A new house in Bergamo with a title of 2016 and one in Bologna of 2024: the report states the region's
// shares where they ask more than the national ones (50 % of the total against 35 %, 70 % against 60 %),
// and says whose rule gave them (tests/engine/mano/regole_regionali.py).
TEST_P(Relazione, QuoteRegionaliDelTitolo)
{
    Costruisci(1, 0);
    calcolo.righe.push_back(RigaClimatica(QStringLiteral("BERGAMO"), QStringLiteral("BG"), QStringLiteral("Lombardia"), true,
                                          QStringLiteral("E"), {}));
    calcolo.righe.push_back(RigaClimatica(QStringLiteral("BOLOGNA"), QStringLiteral("BO"), QStringLiteral("Emilia Romagna"),
                                          true, QStringLiteral("E"), {}));
    const QString dec = Decimale();
    struct Caso {
        const char *provincia, *data, *decreto, *acs, *totale;
    };
    for (const Caso &c : {Caso{"BG", "01/05/2016", "D.Lgs. 28/2011 All. 3 e disposizioni della Regione Lombardia", "50.00", "50.00"},
                          Caso{"AT", "01/05/2016", "D.Lgs. 28/2011 All. 3", "50.00", "35.00"},
                          Caso{"BO", "01/06/2024", "D.Lgs. 199/2021 All. III e disposizioni della Regione Emilia-Romagna", "70.00",
                               "70.00"}}) {
        SCOPED_TRACE(c.provincia);
        DatiProgetto.DatiClimatici.provincia = QString::fromLatin1(c.provincia);
        DatiProgetto.DataRichiestaTitolo = QString::fromLatin1(c.data);
        CalcolaObblighiRinnovabili();
        const QString t = Genera();
        EXPECT_TRUE(t.contains(QStringLiteral("Obblighi alla data ") + QString::fromLatin1(c.data) + QStringLiteral(": ") +
                               QString::fromLatin1(c.decreto) + QLatin1Char('\n')));
        const QString minimo = QStringLiteral(" - valore minimo (%): ");
        EXPECT_TRUE(t.contains(QStringLiteral("- acqua calda sanitaria (%): ") + Formato(rinno_perc_acs * 100, u"##0.00") + minimo +
                               QString::fromLatin1(c.acs).replace(QLatin1Char('.'), dec)));
        EXPECT_TRUE(t.contains(QStringLiteral("climatizzazione estiva (%): ") + Formato(rinno_perc_tot * 100, u"##0.00") + minimo +
                               QString::fromLatin1(c.totale).replace(QLatin1Char('.'), dec)));
    }
}

// A new house in a historic centre: D.Lgs. 28/2011 halves its shares (50 % and 50 % of a 2021 title
// become 25 % and 25 %), not its power, and the report says so; a title of 2024 under D.Lgs. 199/2021
// keeps 60 % and 60 %, and the report says the shares are not halved for the date.
TEST_P(Relazione, CentroStoricoDelTitolo)
{
    Costruisci(1, 0);
    DatiProgetto.centro_storico = 1;
    const QString dec = Decimale();
    struct Caso {
        const char *data, *acs, *totale, *riga;
    };
    const Caso casi[] = {
        {"01/03/2021", "25.00", "25.00",
         "Edificio in zona A (DM 1444/1968): quote percentuali ridotte del 50% (D.Lgs. 28/2011 art. 11 c. 1); la potenza "
         "elettrica non è ridotta"},
        {"10/10/2024", "60.00", "60.00",
         "Edificio in zona A (DM 1444/1968): quote percentuali non ridotte (la riduzione del 50% del D.Lgs. 28/2011 "
         "art. 11 c. 1 non si applica ai titoli richiesti dal 13/06/2022, D.Lgs. 199/2021 art. 26)"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.data);
        DatiProgetto.DataRichiestaTitolo = QString::fromLatin1(c.data);
        CalcolaObblighiRinnovabili();
        const float potenza = rinno_P_installata_lim;
        const QString t = Genera();
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.riga))) << c.riga;
        const QString minimo = QStringLiteral(" - valore minimo (%): ");
        EXPECT_TRUE(t.contains(QStringLiteral("- acqua calda sanitaria (%): ") + Formato(rinno_perc_acs * 100, u"##0.00") + minimo +
                               QString::fromLatin1(c.acs).replace(QLatin1Char('.'), dec)));
        EXPECT_TRUE(t.contains(QStringLiteral("climatizzazione estiva (%): ") + Formato(rinno_perc_tot * 100, u"##0.00") + minimo +
                               QString::fromLatin1(c.totale).replace(QLatin1Char('.'), dec)));
        // The power the same as without the tick.
        DatiProgetto.centro_storico = 0;
        CalcolaObblighiRinnovabili();
        EXPECT_FLOAT_EQ(rinno_P_installata_lim, potenza);
        DatiProgetto.centro_storico = 1;
    }
}

// The envelope checks: vertical opaque walls other than N, NE and NO against 230 kg/m² and 0.10; the
// horizontal and inclined ones against 0.18; slot numbers as the project numbers them.
TEST_P(Relazione, VerificheDellePareti)
{
    Costruisci(0, 0);
    // A site whose summer asks the Yie check: 26 MJ/m² a day in July, Im,s 300.9 W/m².
    DatiProgetto.DatiClimatici.zona_climatica = QStringLiteral("E");
    DatiProgetto.DatiClimatici.irraggiamenti[7][1] = 17;
    DatiProgetto.DatiClimatici.irraggiamenti[7][2] = 9;
    for (auto &s : StruttureEdilizie)
        s.usato = QString();
    StruttureEdilizieTipo[1].tipos = QStringLiteral("O");
    StruttureEdilizieTipo[1].massa_frontale = 230;
    StruttureEdilizieTipo[2].tipos = QStringLiteral("O");
    StruttureEdilizieTipo[2].massa_frontale = 250;
    StruttureEdilizieTipo[3].tipos = QStringLiteral("V");
    struct Parete {
        int slot, tipo, zona;
        const char *esposizione;
        int inclinata;
        float yie;
    };
    const Parete pareti[] = {{3, 1, 1, "S ", 0, 0.10f}, {5, 2, 1, "NE", 0, 0.05f}, {6, 2, 2001, "S ", 0, 0.05f},
                             {8, 3, 1, "S ", 0, 0.05f}, {17, 2, 1, "E ", 0, 0.12f}, {20, 2, 1, "OZ", 0, 0.18f},
                             {21, 1, 1, "S ", 1, 0.20f}};
    for (const Parete &p : pareti) {
        StrutturaEdilizia &s = StruttureEdilizie[std::size_t(p.slot)];
        s.usato = QStringLiteral("S");
        s.struttura_tipo = p.tipo;
        s.zona_termica = p.zona;
        s.esposizione = QString::fromUtf8(p.esposizione);
        s.inclinata = p.inclinata;
        s.adiacenza = 1;
        s.trasmittanza_periodica = p.yie;
    }
    const QString t = Sezione([](const StatoRelazione &r) { ScriviSezioneDatiEdificio(r); });
    const QString d = Decimale();
    const QString Yie = QStringLiteral("Valore del modulo della trasmittanza termica periodica YIE  parete ");
    // From 2015: |Yie| < 0.10 or a mass above 230 kg/m² for the walls, |Yie| < 0.18 for the others.
    const QStringList verticali{
        QStringLiteral("Valore della massa superficiale parete 3 MS: 230") + d + QStringLiteral("00 = 230 kg/m²"),
        Yie + QStringLiteral("3 0") + d + QStringLiteral("100 = 0,10 W/m2°K"),
        QStringLiteral("Verifica parete 3: NON VERIFICA"),
        QStringLiteral("Valore della massa superficiale parete 17 MS: 250") + d + QStringLiteral("00 > 230 kg/m²"),
        Yie + QStringLiteral("17 0") + d + QStringLiteral("120 > 0,10 W/m2°K"),
        QStringLiteral("Verifica parete 17: VERIFICA")};
    EXPECT_EQ(Tra(t, QStringLiteral("Tutte le pareti opache verticali ad eccezione"), QStringLiteral("Tutte le pareti opache orizzontali")),
              verticali);
    const QStringList orizzontali{Yie + QStringLiteral("20 0") + d + QStringLiteral("180 = 0,18 W/m2°K"),
                                  QStringLiteral("Verifica parete 20: NON VERIFICA"),
                                  Yie + QStringLiteral("21 0") + d + QStringLiteral("200 > 0,18 W/m2°K"),
                                  QStringLiteral("Verifica parete 21: NON VERIFICA")};
    EXPECT_EQ(Tra(t, QStringLiteral("Tutte le pareti opache orizzontali ed inclinate:"), QStringLiteral("Verifiche di")), orizzontali);

    // Yie never computed: no verdict, but the heavy wall passes by its mass.
    for (const Parete &p : pareti)
        StruttureEdilizie[std::size_t(p.slot)].trasmittanza_periodica = 0;
    const QString senza = Sezione([](const StatoRelazione &r) { ScriviSezioneDatiEdificio(r); });
    EXPECT_EQ(Tra(senza, QStringLiteral("Tutte le pareti opache verticali"), QStringLiteral("Verifiche di")),
              (QStringList{verticali[0], Yie + QStringLiteral("3 Non calcolabile"),
                           QStringLiteral("Verifica parete 3: Non calcolabile"), verticali[3],
                           Yie + QStringLiteral("17 Non calcolabile"), QStringLiteral("Verifica parete 17: VERIFICA"),
                           QStringLiteral("Tutte le pareti opache orizzontali ed inclinate:"),
                           Yie + QStringLiteral("20 Non calcolabile"), QStringLiteral("Verifica parete 20: Non calcolabile"),
                           Yie + QStringLiteral("21 Non calcolabile"),
                           QStringLiteral("Verifica parete 21: Non calcolabile")}));
}

// The verdicts of the results section follow the kind of intervention as the window and the
// calculation report do.
TEST_P(Relazione, VerdettiSecondoLAmbito)
{
    struct Caso {
        int ambito;
        const char *richiesti;   // H'T, eta H, eta W, eta C: X checked
    };
    // The heat-pump house does not cool: no efficiency of a cooling plant to check.
    // A replaced generator (10) is checked by eta H too (DM 26/06/2015 § 5.3.1 a).
    for (const Caso &c : {Caso{0, "XXX."}, Caso{6, "X..."}, Caso{10, ".X.."}, Caso{11, ".XX."}}) {
        SCOPED_TRACE(c.ambito);
        Costruisci(1, c.ambito);
        ASSERT_FALSE(VerificaImpiantoRaffrescamento());
        if (c.ambito == 10) {
            // The heat pump's COP below its limit, eta H above the reference's: compliant by a) alone.
            DatiProgetto.COP = COP_lim - 0.5f;
            eta_2105_H = eta_2105_H_lim + 0.05f;
        }
        const QString t = Genera();
        int k = 0;
        for (const char *inizio : {"Verifica H’T", "Verifica ηH", "Verifica ηW", "Verifica ηC"}) {
            QString riga;
            for (const QString &p : t.split(QLatin1Char('\n')))
                if (p.startsWith(QString::fromUtf8(inizio)))
                    riga = p;
            ASSERT_FALSE(riga.isEmpty()) << inizio;
            const QString esito = riga.mid(riga.lastIndexOf(QLatin1Char(':')) + 1).trimmed();
            if (c.richiesti[k++] == 'X')
                EXPECT_TRUE(esito == QLatin1String("VERIFICA") || esito == QLatin1String("NON VERIFICA")) << inizio;
            else
                EXPECT_EQ(esito, QStringLiteral("Verifica non richiesta")) << inizio;
        }
        // The replaced heat pump: both routes and their verdict, as the window's rows give them.
        const ContenutoGriglia g = RiempiGrigliaVerifiche(QStringLiteral("GridVerificheLegge"), ScegliUnita(QStringLiteral("kWh")));
        QMap<QString, QString> finestra;
        for (int r = 0; r < g.Righe(); ++r)
            finestra[g.Testo(r, 0)] = g.Testo(r, 1);
        const QString vie = QStringLiteral("Sostituzione del generatore (DM 26/06/2015 All. 1 § 5.3.1): COP ") +
                            finestra.value(QStringLiteral("COP riferito alla temp. est. nominale")) +
                            QStringLiteral(" (lettera d); efficienza media stagionale ηH ") +
                            finestra.value(QStringLiteral("EtaH")) + QStringLiteral(" (lettera a); esito: ") +
                            finestra.value(QStringLiteral("Esito sostituzione generatore (DM 26/06/2015 All. 1 § 5.3.1)"));
        EXPECT_EQ(t.contains(vie), c.ambito == 10) << vie.toStdString();
        if (c.ambito == 10)
            EXPECT_TRUE(vie.endsWith(QStringLiteral("COP NON VERIFICA (lettera d); efficienza media stagionale ηH VERIFICA "
                                                    "(lettera a); esito: VERIFICA")))
                << vie.toStdString();
    }
}

// The EPC,nd line compares the need for cooling with its limit, and reads the same verdict as the
// results window and the calculation report; the plant that is not there gets no verdict; the
// verdicts say which date they applied, and for a title under DM 28/10/2025 that they are not its.
TEST_P(Relazione, StessiVerdettiDellaFinestraConLaDataDelleRegole)
{
    Costruisci(0, 0);
    ASSERT_FALSE(VerificaImpiantoRaffrescamento());
    ASSERT_GT(EP_C_nd, 0);
    const ContenutoGriglia g = RiempiGrigliaVerifiche(QStringLiteral("GridVerificheLegge"), ScegliUnita(QStringLiteral("kWh")));
    const auto finestra = [&g](const char *etichetta) {
        for (int r = 0; r < g.Righe(); ++r)
            if (g.Testo(r, 0) == QString::fromUtf8(etichetta))
                return g.Testo(r, 1);
        return QStringLiteral("<assente>");
    };
    const QString t = Genera();
    const QString epc = EP_C_nd <= EP_C_nd_lim ? QStringLiteral("VERIFICA") : QStringLiteral("NON VERIFICA");
    EXPECT_TRUE(t.contains(QStringLiteral("- EPC,nd: ") + Formato(EP_C_nd, u"########0.00") + QLatin1Char(' ')));
    EXPECT_TRUE(t.contains(QStringLiteral("EPC,nd,limite: ") + Formato(EP_C_nd_lim, u"########0.00") + QLatin1Char(' ')));
    EXPECT_TRUE(t.contains(QStringLiteral("Verifica EPC,nd < EPC,nd,limite: ") + epc + QLatin1Char('\n')));
    EXPECT_EQ(finestra("EPC,nd"), epc);
    EXPECT_TRUE(t.contains(QStringLiteral("Verifica ηC > ηC,limite: Verifica non richiesta\n")));
    EXPECT_EQ(finestra("EtaC"), QStringLiteral("Verifica non richiesta"));

    DatiProgetto.DataRichiestaTitolo = QStringLiteral("10/10/2024");
    const QString t2024 = Genera();
    EXPECT_TRUE(t2024.contains(QStringLiteral("Verifiche di legge alla data di richiesta del titolo edilizio 10/10/2024: "
                                              "requisiti DM 26/06/2015, fonti rinnovabili D.Lgs. 199/2021 All. III")));
    EXPECT_FALSE(t2024.contains(QStringLiteral("DM 28/10/2025")));
    DatiProgetto.DataRichiestaTitolo = QStringLiteral("10/06/2026");
    const QString t2026 = Genera();
    EXPECT_TRUE(t2026.contains(QStringLiteral("i requisiti dell'Allegato 1 sono quelli del DM 28/10/2025 (GU SG n. 283 del "
                                              "05/12/2025)")));
    EXPECT_TRUE(t2026.contains(QStringLiteral("eseguite con le regole del DM 26/06/2015")));
}

TEST_P(Relazione, TemperatureDiProgettoEdElencoDeiTerminali)
{
    Costruisci(0, 0);
    // The site's summer design temperature: its value, or the same blank when never set.
    const QString estiva = QStringLiteral("Temperatura massima estiva di progetto dell'aria esterna secondo norma °C ");
    DatiProgetto.DatiClimatici.temperatura_max_estiva = 31.5f;
    EXPECT_TRUE(Genera().contains(estiva + QStringLiteral("31") + Decimale() + QStringLiteral("5\n")));
    DatiProgetto.DatiClimatici.temperatura_max_estiva = 0;
    EXPECT_TRUE(Genera().contains(estiva + QStringLiteral("______\n")));
    for (auto &z : ZoneTermiche)
        z.usato = QString();
    struct Zona {
        int slot;
        float t;
        int terminale, altezza;
    };
    const Zona zone[] = {{1, 20, 1, 0}, {2, 0, 5, 0}, {3, 20, 1, 0}, {4, 20, 2, 0}, {5, 20, 3, 1}, {6, 20, 3, 0}, {7, 20, 9, 0}};
    for (const Zona &z : zone) {
        ZonaTermica &zona = ZoneTermiche[std::size_t(z.slot)];
        zona.usato = QStringLiteral("S");
        zona.temperatura_interna = z.t;
        zona.tipo_terminale_erogazione = z.terminale;
        zona.tipo_altezza_interna = z.altezza;
    }
    EXPECT_FLOAT_EQ(TemperaturaProgettoInvernale(), 20);
    EXPECT_EQ(ElencoSistemiEmissione(), QStringLiteral("Radiatori su parete interna, Ventilconvettori valori riferiti a t "
                                                       "media acqua = 45 °C, Bocchette in sistemi ad aria calda, Termoconvettori"));
    // Ten names at most: list B gives eleven.
    for (int z = 1; z <= 11; ++z) {
        ZonaTermica &zona = ZoneTermiche[std::size_t(z)];
        zona.usato = QStringLiteral("S");
        zona.temperatura_interna = 20;
        zona.tipo_terminale_erogazione = z - 1;
        zona.tipo_altezza_interna = 1;
    }
    const QString dieci = ElencoSistemiEmissione();
    EXPECT_TRUE(dieci.startsWith(QStringLiteral("Radiatori su parete esterna isolata, Radiatori su parete interna, ")));
    EXPECT_TRUE(dieci.endsWith(QStringLiteral(", Riscaldatori ad infrarossi, Pannelli a pavimento annegati")));
    EXPECT_FALSE(dieci.contains(QStringLiteral("(isolati)")));
    for (auto &z : ZoneTermiche)
        z.usato = QString();
    EXPECT_TRUE(ElencoSistemiEmissione().isEmpty());
    EXPECT_FLOAT_EQ(TemperaturaProgettoInvernale(), 0);
    EXPECT_TRUE(Sezione([](const StatoRelazione &r) { ScriviSezioneDatiEdificio(r); })
                    .contains(QStringLiteral("Valore di progetto della temperatura interna invernale °C ______")));
}

TEST_P(Relazione, CaselleDellaBiomassaEDellaPompaDiCalore)
{
    Costruisci(0, 0);
    struct Caso {
        const char *tipog;
        int azionamento, biomassa;
        const char *pompa, *bio;
        bool valori;
    };
    const Caso casi[] = {{"C", 0, 1, "Pompa di calore : <> elettrica <> a gas", "<X> si <> no", false},
                         {"P", 0, 0, "Pompa di calore : <X> elettrica <> a gas", "<> si <X> no", true},
                         {"T", 1, 0, "Pompa di calore : <> elettrica <X> a gas", "<> si <X> no", true}};
    DatiProgetto.COP = 3.2f;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tipog);
        DatiProgetto.tipog = QString::fromLatin1(c.tipog);
        DatiProgetto.dati11300.ComboTipologiaAzionamento = c.azionamento;
        DatiProgetto.rinnovabili_biomasse = c.biomassa;
        const QString t = Sezione([](const StatoRelazione &r) { ScriviSezioneImpianti(r); });
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.pompa) + QLatin1Char('\n')));
        EXPECT_TRUE(t.contains(QStringLiteral("Generatore di calore a biomassa ") + QString::fromUtf8(c.bio)));
        EXPECT_EQ(t.contains(QStringLiteral("Coefficiente di prestazione (COP) 3") + Decimale() + QStringLiteral("20\n")), c.valori);
        EXPECT_EQ(t.contains(QStringLiteral("Coefficiente di prestazione (COP) \n")), !c.valori);
    }
}

TEST_P(Relazione, TubazioniConTrattinoEdIlSegno)
{
    Costruisci(0, 0);
    for (auto &t : elementi_rete)
        t.usato = QString();
    Tubazione &t = elementi_rete[2];
    t.usato = QStringLiteral("S");
    t.descrizione = QStringLiteral("Montante ");
    t.trasmittanza_lineica_tipo = 3;
    t.lunghezza = 0;
    t.trasmittanza_lineica_z = -1.5f;
    t.trasmittanza_lineica_di = 0.02f;
    const QString s = Sezione([](const StatoRelazione &r) { ScriviSezioneImpianti(r); });
    const QStringList righe = Tra(s, QStringLiteral("(Tipologia, conduttività termica, spessore)"), QStringLiteral("i) Schemi"));
    ASSERT_EQ(righe.size(), 15);
    const QString d = Decimale();
    EXPECT_EQ(righe.at(0), QStringLiteral("Tratto di tubazione: Montante "));
    EXPECT_EQ(righe.at(1), QStringLiteral("Tipologia di tubazione: Isolata corrente in aria all'interno dell'edificio"));
    EXPECT_EQ(righe.at(2), QStringLiteral("Lunghezza del tratto di tubazione [m]: -"));
    EXPECT_EQ(righe.at(3), QStringLiteral("Diametro interno dell'i-esimo tratto di tubazione [m]: 0") + d + QStringLiteral("020"));
    EXPECT_EQ(righe.at(11), QStringLiteral("Profondità dell'incasso (z) [m]: -1") + d + QStringLiteral("50"));
    EXPECT_EQ(righe.at(13), QStringLiteral("Trasmittanza termica lineica del tratto [W/m K]: 0") + d + QStringLiteral("000"));
}

TEST_P(Relazione, VerdettiAllUguaglianzaEDaEntrambiILati)
{
    Costruisci(0, 0);
    for (auto &s : StruttureEdilizie)
        s.usato = QString();
    StruttureEdilizieTipo[1].tipos = QStringLiteral("O");
    StruttureEdilizieTipo[1].trasmittanza = 0.8f;
    StruttureEdilizieTipo[2].tipos = QStringLiteral("O");
    StruttureEdilizieTipo[2].trasmittanza = 0.81f;
    StruttureEdilizieTipo[3].tipos = QStringLiteral("V");
    StruttureEdilizieTipo[3].trasmittanza = 2;
    const std::pair<int, int> divisori[] = {{4, 1}, {9, 2}, {10, 3}};
    for (const auto &[slot, tipo] : divisori) {
        StruttureEdilizie[std::size_t(slot)].usato = QStringLiteral("S");
        StruttureEdilizie[std::size_t(slot)].adiacenza = 4000;
        StruttureEdilizie[std::size_t(slot)].struttura_tipo = tipo;
    }
    struct Caso {
        float valore, limite;
        const char *indici, *efficienze;
    };
    const Caso casi[] = {{1, 1, "VERIFICA", "VERIFICA"}, {1.01f, 1, "NON VERIFICA", "VERIFICA"}, {0.99f, 1, "VERIFICA", "NON VERIFICA"}};
    for (const Caso &c : casi) {
        H_primo_T = EP_H_nd = EP_C_nd = EP_gl_tot = eta_2105_H = eta_2105_W = eta_2105_C = c.valore;
        H_primo_T_lim = EP_H_nd_lim = EP_C_nd_lim = EP_gl_tot_lim = eta_2105_H_lim = eta_2105_W_lim = eta_2105_C_lim = c.limite;
        // EPC,nd is checked, never the primary energy of cooling.
        EP_C_tot = 0;
        EP_C_tot_lim = 1000;
        prestazione_estiva = c.valore * 0.03f;
        prestazione_estiva_lim = c.limite * 0.03f;
        const QString t = Sezione([](const StatoRelazione &r) { ScriviSezioneRisultati(r); });
        const QString i = QString::fromUtf8(c.indici), e = QString::fromUtf8(c.efficienze);
        SCOPED_TRACE(c.valore);
        EXPECT_TRUE(t.contains(QStringLiteral("Verifica H’T < H’T,L: ") + i + QLatin1Char('\n')));
        EXPECT_TRUE(t.contains(QStringLiteral("Verifica Asol,est/Asup utile < (Asol,est/Asup utile)limite: ") + i + QLatin1Char('\n')));
        for (const char *s : {"H,nd < EPH,nd,limite: ", "C,nd < EPC,nd,limite: ", "gl,tot < EPgl,tot,limite: "})
            EXPECT_TRUE(t.contains(QStringLiteral("Verifica EP") + QString::fromUtf8(s) + i + QLatin1Char('\n'))) << s;
        for (const char *s : {"H > ηH,limite: ", "W > ηW,limite: "})
            EXPECT_TRUE(t.contains(QStringLiteral("Verifica η") + QString::fromUtf8(s) + e + QLatin1Char('\n'))) << s;
        // The boiler house has no cooling plant: no efficiency of one to check.
        EXPECT_TRUE(t.contains(QStringLiteral("Verifica ηC > ηC,limite: Verifica non richiesta\n")));
        // The dividing elements: 0.8 passes, 0.81 does not, a glazed one has no line.
        EXPECT_TRUE(t.contains(QStringLiteral("solai) parete 4 :0") + Decimale() + QStringLiteral("800 - Confronto con il valore limite pari a 0,8 W/m²K: VERIFICA")));
        EXPECT_TRUE(t.contains(QStringLiteral("solai) parete 9 :0") + Decimale() + QStringLiteral("810 - Confronto con il valore limite pari a 0,8 W/m²K: NON VERIFICA")));
        EXPECT_FALSE(t.contains(QStringLiteral("solai) parete 10 :")));
    }
    // A calculation stopped by its checks gives no verdict at all.
    CalcoloNonValido = 1;
    const QString t = Sezione([](const StatoRelazione &r) { ScriviSezioneRisultati(r); });
    CalcoloNonValido = 0;
    EXPECT_TRUE(t.contains(QStringLiteral("Attenzione! Calcolo non effettuato. Controllare la sezione note.")));
    for (const char *v : {": VERIFICA", ":VERIFICA", "NON VERIFICA\n"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(v))) << v;
    EXPECT_TRUE(t.contains(QStringLiteral("Verifica H’T < H’T,L: NON VERIFICABILE\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("Verifica ηH > ηH,limite: NON VERIFICABILE\n")));
}

TEST_P(Relazione, PaginaStrettaLasciaAlTestoDueCentoTwip)
{
    Costruisci(0, 0);
    // The narrowest page the control takes, with margins that leave 300 twips.
    ctl.SetPageWidth(1440);
    ctl.SetPageMarginL(570);
    ctl.SetPageMarginR(570);
    Sezione([](const StatoRelazione &r) { ScriviSezioniConclusive(r); });
    for (int id : {14, 15}) {
        EXPECT_EQ(ctl.AttributoCella(id, 1, 1, C::LarghezzaColonna), 400) << id;
        EXPECT_EQ(ctl.AttributoCella(id, 1, 2, C::LarghezzaColonna), 200) << id;
    }
}

TEST_P(Relazione, ConsuntivoEnergiaNelleDueUnita)
{
    Costruisci(0, 0);
    energia_elettrica_exported[0].Totale = 3600;
    energia_primaria_ren[0].Totale = 3600000;
    const QString g = QLocale().groupSeparator();
    struct Caso {
        const char *unita;
        bool debug;
        QString esportata, rinnovabile;
    };
    const Caso casi[] = {{"kWh", false, QStringLiteral("1") + g + QStringLiteral("000 [kWh]"), QStringLiteral("1") + g + QStringLiteral("000") + g + QStringLiteral("000 [kWh]")},
                         {"MJ", false, QStringLiteral("3") + g + QStringLiteral("600 [MJ]"), QStringLiteral("3") + g + QStringLiteral("600") + g + QStringLiteral("000 [MJ]")},
                         {"kWh", true, QStringLiteral("1000 [kWh]"), QStringLiteral("1000000 [kWh]")}};
    for (const Caso &c : casi) {
        documenti.unita = QString::fromLatin1(c.unita);
        documenti.debug = c.debug;
        const QString t = Sezione([](const StatoRelazione &r) { ScriviSezioneRisultati(r); });
        EXPECT_TRUE(t.contains(QStringLiteral("- energia esportata (Qexp): ") + c.esportata)) << c.unita;
        EXPECT_TRUE(t.contains(QStringLiteral("- energia rinnovabile (QPgl,ren): ") + c.rinnovabile)) << c.unita;
        EXPECT_TRUE(t.contains(QStringLiteral("- energia rinnovabile in situ: - [")));
    }
    // A negative energy keeps its sign in megajoules as well.
    documenti.unita = QStringLiteral("MJ");
    documenti.debug = false;
    energia_elettrica_exported[0].Totale = -3600;
    EXPECT_TRUE(Sezione([](const StatoRelazione &r) { ScriviSezioneRisultati(r); })
                    .contains(QStringLiteral("- energia esportata (Qexp): -3") + g + QStringLiteral("600 [MJ]")));
}

// A second-level renovation of the boiler house whose works leave the roof and the floor alone (their
// H'T mark cleared): DM 26/06/2015 All. 1 § 1.4.2 asks the requirements of the components "interessati
// dai lavori", so those two read "Verifica non richiesta" in the report and the results' list, the
// walls keep their verdicts.
TEST_P(Relazione, SecondoLivelloSoloIComponentiDeiLavori)
{
    Costruisci(0, 6);
    StruttureEdilizie[7].contribuisceH_primo_T = 0;
    StruttureEdilizie[8].contribuisceH_primo_T = 0;
    EseguiCalcolo();
    const QString t = Genera();
    const auto riga = [&](int slot) {
        const QRegularExpression e(QStringLiteral("- struttura 0*%1 \\(S[^\n]*").arg(slot));
        return e.match(t).captured(0);
    };
    for (int slot = 1; slot <= 8; ++slot) {
        SCOPED_TRACE(slot);
        const bool fuori = slot >= 7;
        const QString r = riga(slot);
        ASSERT_FALSE(r.isEmpty());
        EXPECT_EQ(r.endsWith(QStringLiteral(": Verifica non richiesta")), fuori) << r.toStdString();
    }
    for (const RigaTrasmittanza &r : VerificheTrasmittanze())
        EXPECT_EQ(r.esito == EsitoVerifica::NonRichiesta, r.slot >= 7) << r.slot;
}

// A 100 kW boiler (105 kW at the furnace) of 0.90 at full load put in place of the old one: the
// report is written, and states the minimum 90 + 2 log 100 = 94 % and that the boiler misses it; a
// 24 kW boiler in its place needs no report, unless its replacement changes the kind or the fuel.
TEST_P(Relazione, SostituzioneDiUnaCaldaiaDa100kW)
{
    Costruisci(0, 9);
    TipoDatiProgetto &d = DatiProgetto;
    ASSERT_EQ(d.tipog.trimmed(), QStringLiteral("C"));
    d.potenza_utile = 100;
    d.potenza_focolare = 105;
    d.RendUtile100 = 0.90f;
    EseguiCalcolo();
    ASSERT_NEAR(eta100, 0.94f, 1e-6f);
    const QString t = Genera();
    const QString dec = Decimale();
    EXPECT_FALSE(t.contains(QStringLiteral("Relazione non necessaria")));
    EXPECT_TRUE(t.contains(QStringLiteral("Riqualificazione energetica e ristrutturazioni importanti di secondo livello")));
    const QString riga = QStringLiteral("Valore di progetto % 90") + dec + QStringLiteral("0 - valore minimo % 94") + dec +
                         QStringLiteral("0 - Verifica: NON VERIFICA");
    EXPECT_TRUE(t.contains(riga)) << riga.toStdString();

    d.potenza_utile = 24;
    d.potenza_focolare = 25;
    d.TipoCombustibile = 0;
    EseguiCalcolo();
    EXPECT_TRUE(Genera().contains(QStringLiteral("Relazione non necessaria per l'ambito di intervento selezionato")));

    // Below the 50 kW of D.Lgs. 192/2005 art. 8 c. 1 the obligations stay where the fuel or the kind of
    // generator changes (DM 26/06/2015 All. 1 § 2.2): no report when a gas boiler replaces the 24 kW gas
    // boiler; the requalification's when an LPG boiler or a heat pump does (the scenario's replacement
    // generator), or an intervention's new generator is a heat pump.
    const QString nonNecessaria = QStringLiteral("Relazione non necessaria per l'ambito di intervento selezionato");
    const QString schema2 = QStringLiteral("Riqualificazione energetica e ristrutturazioni importanti di secondo livello");
    d.miglioramenti.tipog = QStringLiteral("C");
    d.miglioramenti.generatoreCombustione.TipoCombustibile = 0;
    EXPECT_TRUE(Genera().contains(nonNecessaria));
    d.miglioramenti.generatoreCombustione.TipoCombustibile = 1;   // LPG
    EXPECT_TRUE(Genera().contains(schema2));
    d.miglioramenti.tipog = QStringLiteral("P");
    const QString pompa = Genera();
    EXPECT_FALSE(pompa.contains(nonNecessaria));
    EXPECT_TRUE(pompa.contains(schema2));
    d.miglioramenti.tipog = QStringLiteral("A");   // not replaced in the scenario
    EXPECT_TRUE(Genera().contains(nonNecessaria));
    d.datiApe.GeneratoreNew_[2].id = 7;
    d.datiApe.GeneratoreNew_[2].tipo = 1;   // a heat pump
    EXPECT_TRUE(Genera().contains(schema2));
}

// Declaration a) names the act in force at the title's date where the building stands: DM 26/06/2015
// through D.Lgs. 192/2005 from 1/10/2015; DPR 59/2009 before; Emilia-Romagna's DGR 967/2015 (as DGR
// 1261/2022 amended it from 28/7/2022); the province of Bolzano's DPP 20/4/2020 n. 16. Declaration b) of
// Bologna's 2024 title names the region's acts whose 70 % it was asked, and Bolzano's says the national
// checks are for reference.
TEST_P(Relazione, DichiarazioniDellAttoInVigore)
{
    Costruisci(1, 0);
    calcolo.righe.push_back(RigaClimatica(QStringLiteral("BOLOGNA"), QStringLiteral("BO"), QStringLiteral("Emilia Romagna"),
                                          true, QStringLiteral("E"), {}));
    struct Caso {
        const char *provincia, *data, *a;
    };
    const Caso casi[] = {
        {"AT", "01/03/2021", "il progetto relativo alle opere di cui sopra è rispondente alle prescrizioni contenute nel "
                             "decreto legislativo 192/2005 e nel decreto di cui all’articolo 4, comma 1 del medesimo "
                             "decreto legislativo;"},
        {"AT", "30/09/2015", "il progetto relativo alle opere di cui sopra è rispondente alle prescrizioni contenute nel "
                             "decreto legislativo 192/2005 e nel decreto del Presidente della Repubblica 2 aprile 2009, n. "
                             "59;"},
        {"BO", "01/06/2024", "il progetto relativo alle opere di cui sopra è rispondente alle prescrizioni dell'atto di "
                             "coordinamento tecnico regionale della DGR n. 967/2015, come modificata dalla DGR n. "
                             "1261/2022;"},
        {"BO", "01/06/2016", "il progetto relativo alle opere di cui sopra è rispondente alle prescrizioni dell'atto di "
                             "coordinamento tecnico regionale della DGR n. 967/2015;"},
        {"BZ", "01/06/2024", "il progetto relativo alle opere di cui sopra è rispondente alle prescrizioni contenute nel "
                             "decreto del Presidente della Provincia autonoma di Bolzano 20 aprile 2020, n. 16;"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.provincia) + " " + c.data);
        DatiProgetto.DatiClimatici.provincia = QString::fromLatin1(c.provincia);
        DatiProgetto.DataRichiestaTitolo = QString::fromLatin1(c.data);
        CalcolaObblighiRinnovabili();
        const QString t = Genera();
        EXPECT_EQ(ctl.TestoCella(15, 1, 2), QString::fromUtf8(c.a));
        // The regime's and the province's notices in section 6.
        EXPECT_EQ(t.contains(QStringLiteral("si applicano il D.Lgs. 192/2005 e il DPR 59/2009")),
                  QDate::fromString(QString::fromLatin1(c.data), QStringLiteral("dd/MM/yyyy")) < QDate(2015, 10, 1));
        EXPECT_EQ(t.contains(QStringLiteral("Provincia autonoma di Bolzano, dove si applicano le norme provinciali")),
                  std::string(c.provincia) == "BZ");
        if (std::string(c.provincia) == "BO" && std::string(c.data) == "01/06/2024") {
            ASSERT_FLOAT_EQ(rinno_perc_tot_lim, 0.7f);
            EXPECT_TRUE(ctl.TestoCella(15, 2, 2).contains(
                QStringLiteral("secondo i requisiti minimi e le decorrenze della DGR n. 967/2015, come modificata dalla "
                               "DGR n. 1261/2022")));
        }
        if (std::string(c.provincia) == "BZ")
            EXPECT_TRUE(ctl.TestoCella(15, 2, 2).contains(QStringLiteral("Provincia autonoma di Bolzano")));
    }
}

// A first-level renovation in Bergamo's historic centre: D.Lgs. 28/2011 halves the region's shares for a
// title of 2021 (25 % and 25 %); from 13/6/2022 D.Lgs. 199/2021 art. 26 has no halving, so a 2024 title
// is asked 50 % and 50 %; sections 5 and 6 say it in the same sentence and never the other.
TEST_P(Relazione, CentroStoricoInLombardiaUnaSolaFrase)
{
    Costruisci(1, 5);
    calcolo.righe.push_back(RigaClimatica(QStringLiteral("BERGAMO"), QStringLiteral("BG"), QStringLiteral("Lombardia"), true,
                                          QStringLiteral("E"), {}));
    DatiProgetto.DatiClimatici.provincia = QStringLiteral("BG");
    DatiProgetto.centro_storico = 1;
    const QString dec = Decimale();
    for (const auto &[data, quota, si, no] :
         {std::tuple{"01/03/2021", "25.00", "quote percentuali ridotte del 50%", "quote percentuali non ridotte"},
          std::tuple{"10/10/2024", "50.00", "quote percentuali non ridotte", "quote percentuali ridotte del 50%"}}) {
        SCOPED_TRACE(data);
        DatiProgetto.DataRichiestaTitolo = QString::fromLatin1(data);
        CalcolaObblighiRinnovabili();
        const QString t = Genera();
        EXPECT_EQ(t.count(QString::fromLatin1(si)), 2);   // the renewables' section and the verdicts' heading
        EXPECT_FALSE(t.contains(QString::fromLatin1(no)));
        EXPECT_TRUE(t.contains(QStringLiteral(" - valore minimo (%): ") + QString::fromLatin1(quota).replace(QLatin1Char('.'), dec)));
    }
    DatiProgetto.centro_storico = 0;
}

// The heat-pump house's 20 m² of PV: the report's export is the production above each month's
// electricity need (the hand rule of the balance: what the building does not use in the month leaves
// it); its on-site renewables the production below it, with the ambient heat the heat pump takes beside
// its electricity (its heat less its input, as the balance record holds them) and the sun's. What the
// building takes in, Q,del, is the grid's electricity alone; and the renewable primary energy is that
// on-site energy plus the grid's renewable share (fP,ren 0.47, DM 26/06/2015 All. 1 Tab. 1), written
// apart on the same page.
TEST_P(Relazione, EsportataEInSituDelFotovoltaicoDalBilancio)
{
    Costruisci(1, 0);
    ASSERT_GT(E_el_pv_out_tot, 1000);
    double esportata = 0, in_situ = 0, ambiente = 0;
    for (int m = 1; m <= 12; ++m) {
        const double pv = E_el_pv_out[m], fabbisogno = fabbisogno_elettrico_totale[m].Totale;
        esportata += std::max(pv - fabbisogno, 0.0);
        in_situ += std::min(pv, fabbisogno);
        for (const ServizioBilancio sv : {ServizioBilancio::Riscaldamento, ServizioBilancio::AcquaCalda}) {
            const BilancioServizioMese &b = BilancioMese(sv, m);
            for (const QuotaGeneratoreBilancio &g : b.generatori)
                if (g.tipo == TipoGeneratoreBilancio::PompaCalore)
                    ambiente += double(g.calore) - g.ingresso;
            ambiente += b.generatori[bilancio::Solare].calore;
        }
    }
    ASSERT_GT(esportata, 100);
    ASSERT_GT(in_situ, 100);
    ASSERT_GT(ambiente, 1000);
    EXPECT_NEAR(esportata + in_situ, E_el_pv_out_tot, 1);
    std::cout << "PV " << E_el_pv_out_tot << " MJ: exported " << esportata << ", on site " << in_situ << " MJ; ambient heat "
              << ambiente << " MJ\n";
    const QString g = QLocale().groupSeparator();
    const auto migliaia = [&](double mj) {
        const long long v = std::llround(mj);
        return v >= 1000 ? QString::number(v / 1000) + g + QStringLiteral("%1").arg(v % 1000, 3, 10, QLatin1Char('0'))
                         : QString::number(v);
    };
    documenti.unita = QStringLiteral("MJ");
    const QString t = Sezione([](const StatoRelazione &r) { ScriviSezioneRisultati(r); });
    const QString consuntivo = Tra(t, QStringLiteral("e) Consuntivo"), QStringLiteral("fabbisogno annuale")).join('\n');
    EXPECT_TRUE(t.contains(QStringLiteral("- energia esportata (Qexp): ") + migliaia(esportata) + QStringLiteral(" [MJ]")))
        << consuntivo.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("- energia rinnovabile in situ: ") + migliaia(in_situ + ambiente) + QStringLiteral(" [MJ]")))
        << consuntivo.toStdString();
    ASSERT_EQ(energia_fossile_nearby[0].Totale, 0);
    EXPECT_TRUE(t.contains(QStringLiteral("- energia consegnata o fornita (Q,del): ") + migliaia(energia_elettrica_nearby[0].Totale) +
                           QStringLiteral(" [MJ]")))
        << consuntivo.toStdString();
    EXPECT_NEAR(energia_primaria_ren[0].Totale, in_situ + ambiente + 0.47 * energia_elettrica_nearby[0].Totale,
                1e-3 * energia_primaria_ren[0].Totale);
}

// As a person reads them: the report and the certificate of the heat-pump house saved as rtf, read by
// LibreOffice, the first pages rendered beside the build for a look.
TEST_P(Relazione, LibreOfficeLeggeLaRelazioneEIlCertificato)
{
    if (QString::fromLatin1(GetParam()) != QLatin1String("C"))
        GTEST_SKIP() << "read once, under the C locale";
    Costruisci(1, 0);
    calcolo.righe.push_back(RigaClimatica(QStringLiteral("BERGAMO"), QStringLiteral("BG"), QStringLiteral("Lombardia"), true,
                                          QStringLiteral("E"), {}));
    RegistroMessaggi messaggi;
    FinestraProva finestra;
    // Other tests replace the registered generators with their own.
    const auto generatori = GeneratoriLegge10AQE();
    for (auto g = generatori.begin(); g != generatori.end(); ++g)
        RegistraGeneratore(g.key(), g.value());
    const QString cartella = QCoreApplication::applicationDirPath() + QStringLiteral("/documenti_prova");
    QDir().mkpath(cartella);
    struct Documento {
        const char *tipo, *nome;
        QString provincia;
    };
    const Documento documenti_[] = {{"Relazione Tecnica Legge 10", "legge10", DatiProgetto.DatiClimatici.provincia},
                                    {"Relazione Tecnica Legge 10", "legge10_lombardia", QStringLiteral("BG")},
                                    {"Attestato di Qualificazione Energetica AQE", "aqe", DatiProgetto.DatiClimatici.provincia}};
    QStringList rtf;
    std::vector<QStringList> attesi;
    std::vector<int> pagine;
    for (const Documento &d : documenti_) {
        DatiProgetto.DatiClimatici.provincia = d.provincia;
        ASSERT_TRUE(GeneraDocumento(finestra, QString::fromUtf8(d.tipo))) << messaggi.testiBox().join("\n").toStdString();
        pagine.push_back(Impaginazione(finestra.ctl).Pagine());
        rtf << cartella + QLatin1Char('/') + QString::fromLatin1(d.nome) + QStringLiteral(".rtf");
        finestra.ctl.save(rtf.back(), FormatoDocumento::Rtf);
        if (QString::fromLatin1(d.nome) == QLatin1String("aqe"))
            attesi.push_back({QStringLiteral("DATI ENERGETICI GENERALI"), QStringLiteral("EPgl,nren"),
                              Formato(EPI_nren[0].Totale, u"###0.0;-###0.0;\\-"), QStringLiteral("SOFTWARE UTILIZZATO"),
                              QStringLiteral("Pag. 1"),
                              QStringLiteral("Superficie utile riscaldata (m²): ") + Formato(DatiProgetto.area_pavi, u"######0.00")});
        else
            attesi.push_back({TestoRegionale(PassaggioRegionale::Titolo, d.provincia == QLatin1String("BG")
                                                                               ? RegioneRelazione::Lombardia
                                                                               : RegioneRelazione::Nazionale)
                                  .left(60),
                              QStringLiteral("6. PRINCIPALI RISULTATI DEI CALCOLI"), Formato(H_primo_T, u"########0.00"),
                              H_primo_T <= H_primo_T_lim ? QStringLiteral("VERIFICA") : QStringLiteral("NON VERIFICA"),
                              // Eta as a reader shows it, not a letter of a font it may lack.
                              QStringLiteral("Verifica ηH > ηH,limite: "), QStringLiteral("Verifica H’T < H’T,L: "),
                              QStringLiteral("Report generato da")});
    }
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) or poppler-utils not installed: the documents are not read by a second program";
    QTemporaryDir profilo;
    const QString uscita = EseguiProgramma(soffice, QStringList{QStringLiteral("-env:UserInstallation=") +
                                                            QUrl::fromLocalFile(profilo.path()).toString(QUrl::FullyEncoded),
                                                        QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                                        QStringLiteral("pdf"), QStringLiteral("--outdir"), cartella} +
                                                rtf);
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const QString pdf = cartella + QLatin1Char('/') + QFileInfo(rtf[i]).completeBaseName() + QStringLiteral(".pdf");
        SCOPED_TRACE(pdf.toStdString());
        ASSERT_TRUE(QFileInfo::exists(pdf)) << uscita.toStdString();
        const QString letto = EseguiProgramma(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
        for (const QString &t : attesi[std::size_t(i)])
            EXPECT_TRUE(letto.contains(t.simplified())) << t.toStdString();
        // The certificate's building detail writes the heated floor with one decimal, as its model has
        // the useful areas; the general data keep their two.
        const QString breve = Formato(DatiProgetto.area_pavi, u"######0.0");
        if (pdf.endsWith(QStringLiteral("/aqe.pdf"))) {
            EXPECT_TRUE(letto.contains(QRegularExpression(QStringLiteral("(?<![0-9.,])") + QRegularExpression::escape(breve) +
                                                          QStringLiteral("(?![0-9])"))))
                << breve.toStdString();
        }
        // The page breaks kept: LibreOffice's pages are the program's own.
        const QString info = EseguiProgramma(QStringLiteral("pdfinfo"), {pdf});
        const qsizetype k = info.indexOf(QStringLiteral("Pages:"));
        ASSERT_GE(k, 0);
        const int pagineLibreOffice = info.mid(k + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
        RecordProperty(QFileInfo(rtf[i]).completeBaseName().toStdString() + "_pagine",
                       std::to_string(pagine[std::size_t(i)]) + " / LibreOffice " + std::to_string(pagineLibreOffice));
        EXPECT_EQ(pagineLibreOffice, pagine[std::size_t(i)]);
        EseguiProgramma(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-l"),
                                            QStringLiteral("3"), pdf, cartella + QLatin1Char('/') + QFileInfo(rtf[i]).completeBaseName()});
    }
}

INSTANTIATE_TEST_SUITE_P(Locale, Relazione, ::testing::Values("C", "it_IT.UTF-8"));

} // namespace
