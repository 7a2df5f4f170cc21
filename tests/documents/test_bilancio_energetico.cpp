// The balance and primary-energy tables (report section and "Bilancio energetico" document) and the
// "Sottosistema di distribuzione" document, read back through the control's tables. Values are put
// in the store where a case needs them; the dispatcher's runs print what the calculation left.
#include "ambiente_documenti_prova.h"
#include "common/locale_prova.h"
#include "costruttore_progetto.h"
#include "finestra_prova.h"
#include "tabelle_lette.h"
#include "testo_pagine.h"

#include "documents/dettaglio_analitico/bilancio_energetico.h"
#include "documents/dettaglio_analitico/distribuzione.h"
#include "documents/documento.h"
#include "documents/genera_documento.h"
#include "documents/relazione_calcolo/schede.h"
#include "engine/bilancio_servizi.h"
#include "engine/calcolo.h"
#include "engine/nomi_risultati.h"
#include "engine/stato_calcolo.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include "ambiente_prova.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const char *const PatternMJ = "###,###,###,###,##0;-###,###,###,###,##0;\\-";

QString N(const char *c, bool it)
{
    QString s = QString::fromLatin1(c);
    if (it)
        s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

// A blank project with `zone` thermal zones and an empty store.
void ProgettoVuoto(int zone)
{
    CostruttoreProgetto c;
    for (int i = 0; i < zone; ++i)
        c.Zona(100, 270);
    Stato() = StatoCalcolo{};
}

class TabelleEnergia : public ::testing::TestWithParam<const char *> {
protected:
    void TearDown() override { ConcludiDocumento(ctl); }
    LocaleProva locale{GetParam()};
    bool it = QByteArray(GetParam()).startsWith("it");
    AmbienteProva calcolo;
    AmbienteDocumentiProva documenti;
    ControlloTesto ctl;
};

TEST_P(TabelleEnergia, IndiciPerZonaELegenda)
{
    ProgettoVuoto(2);
    EPI_tot[0].H = 12.34f;
    EPI_tot[1].H = -3.2f;
    EPI_ren[2].W = 5;
    for (bool debug : {false, true}) {
        documenti.debug = debug;
        IniziaDocumento(ctl);
        ASSERT_EQ(ctl.LarghezzaStampabile(), 10772);
        ScriviTabelleEnergiaPrimariaRelazione(ctl);
        const int t = TabellaDopo(ctl, QStringLiteral("Totale [kWh/m² anno]"));
        EXPECT_EQ(LarghezzeTabella(ctl, t), QList<int>({800, 3324, 3324, 3324}));
        EXPECT_EQ(RigaTabella(ctl, t, 1), QStringList({"", "Zona 1", "Zona 2", "Totale"}));
        const QStringList h = RigaEtichetta(ctl, t, QStringLiteral("H"));
        EXPECT_EQ(h.value(3), debug ? N("12.34", it) : N("12.3", it));
        EXPECT_EQ(h.value(1), debug ? N("-3.20", it) : N("-3.2", it)) << "a negative index keeps its sign";
        EXPECT_EQ(h.value(2), QStringLiteral("-"));
        const int ren = TabellaDopo(ctl, QStringLiteral("Rinnovabile [kWh/m² anno]"));
        EXPECT_EQ(RigaEtichetta(ctl, ren, QStringLiteral("W")).value(2), debug ? N("5.00", it) : N("5.0", it));
    }
    const QString testo = ctl.Testo();
    EXPECT_EQ(testo.count(QStringLiteral("Legenda\n")), 2);
    const qsizetype trasporto = testo.indexOf(QStringLiteral("T\tTrasporto di persone o cose"));
    EXPECT_GT(trasporto, 0);
    EXPECT_LT(trasporto, testo.indexOf(QStringLiteral("L\tIlluminazione")));
    EXPECT_EQ(testo.count(QStringLiteral("T\tTrasporto di persone o cose")), 2);
}

// Thirty zones: the index tables go into groups of columns, each group a table with the label column,
// every zone once and in order, the building's total in the last; every column at least as wide as its
// longest text at the tables' 8 points (0.6 em, 96 twips, a character: wider than any digit or letter of
// them), the groups within the page.
TEST_P(TabelleEnergia, TrentaZoneInGruppiDiColonneLeggibili)
{
    ProgettoVuoto(30);
    for (int z = 1; z <= 30; ++z)
        EPI_nren[std::size_t(z)].H = -0.3f - float(100 + z);
    EPI_nren[0].H = 1234.5f;
    IniziaDocumento(ctl);
    ScriviTabelleEnergiaPrimariaRelazione(ctl);
    const int primo = TabellaDopo(ctl, QStringLiteral("Non rinnovabile [kWh/m² anno]"));
    ASSERT_GT(primo, 0);
    QStringList intestazioni, figure;
    int tabelle = 0;
    for (int t = primo; tabelle < 10; ++t) {
        ++tabelle;
        const QStringList riga = RigaTabella(ctl, t, 1), h = RigaEtichetta(ctl, t, QStringLiteral("H"));
        const QList<int> larghezze = LarghezzeTabella(ctl, t);
        ASSERT_EQ(larghezze.size(), riga.size());
        EXPECT_EQ(riga.value(0), QString());
        EXPECT_EQ(h.value(0), QStringLiteral("H"));
        int somma = 0;
        for (int c = 0; c < larghezze.size(); ++c) {
            somma += larghezze[c];
            int caratteri = 0;
            for (int r = 1; r <= ctl.NumeroRigheTabella(t); ++r)
                caratteri = std::max(caratteri, int(ctl.TestoCella(t, r, c + 1).size()));
            EXPECT_GE(larghezze[c], caratteri * 96) << "table " << t << " column " << c + 1;
        }
        EXPECT_LE(somma, ctl.LarghezzaStampabile() + 2);
        intestazioni << riga.mid(1);
        figure << h.mid(1);
        if (riga.last() == QLatin1String("Totale"))
            break;
    }
    EXPECT_GT(tabelle, 1);
    QStringList attese, valori;
    for (int z = 1; z <= 30; ++z) {
        attese << QStringLiteral("Zona %1").arg(z);
        valori << N(QStringLiteral("-%1.3").arg(100 + z).toLatin1().constData(), it);
    }
    attese << QStringLiteral("Totale");
    valori << N("1234.5", it);
    EXPECT_EQ(intestazioni, attese);
    EXPECT_EQ(figure, valori);
}

TEST_P(TabelleEnergia, UnitaMJEProgettoSenzaZone)
{
    ProgettoVuoto(0);
    documenti.unita = QStringLiteral("MJ");
    energia_primaria_tot[1].H = 3600;
    IniziaDocumento(ctl);
    ScriviTabelleEnergiaPrimariaRelazione(ctl);
    const QString testo = ctl.Testo();
    EXPECT_TRUE(testo.contains(QStringLiteral("Rinnovabile [MJ]\n")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Percentuale energia rinnovabile su totale \n")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Non rinnovabile [kWh/m² anno]\n")));
    EXPECT_EQ(RigaEtichetta(ctl, TabellaDopo(ctl, QStringLiteral("Totale [MJ]")), QStringLiteral("H")).value(1),
              it ? QStringLiteral("3.600") : QStringLiteral("3,600"));
    const int t = TabellaDopo(ctl, QStringLiteral("Totale [kWh/m² anno]"));
    EXPECT_EQ(RigaTabella(ctl, t, 1), QStringList({"", "Zona 1", "Totale"}));
}

QStringList Etichette(ControlloTesto &ctl, const QString &titolo)
{
    QStringList l = PrimaColonna(ctl, TabellaDopo(ctl, titolo));
    l.removeFirst();
    return l;
}

TEST_P(TabelleEnergia, RigheDelBilancioPerGeneratore)
{
    struct Caso {
        const char *tipog;
        int acs;
        QStringList uscita, ingresso;
    };
    const QStringList pdcUscita = {"H (caldaia)(termica)", "H (PDC)(elettrica)", "W (termica)", "H+W (termica)", "C (termica)"};
    const QStringList pdcIngresso = {"H (caldaia)(termica)", "H (PDC)(elettrica)", "W (termica)", "H+W (termica)", "C (elettrica)"};
    const QStringList uscita = {"H (termica)", "W (termica)", "H+W (termica)", "C (termica)"};
    const QStringList ingresso = {"H (termica)", "W (termica)", "H+W (termica)", "C (elettrica)"};
    const Caso casi[] = {{"T", 0, pdcUscita, pdcIngresso}, {"P", 1, pdcUscita, pdcIngresso}, {"C", 1, uscita, ingresso},
                         {"C", 0, uscita, ingresso}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.tipog) + " " + std::to_string(c.acs));
        ProgettoVuoto(1);
        DatiProgetto.tipog = QString::fromLatin1(c.tipog);
        DatiProgetto.ACSInRisc = c.acs;
        Qgn_out_Mese[1] = 360;
        // The balance record: the boiler's 90 MJ (behind a pump's 270) or 360 of heating on 720 MJ of
        // gas, the hot water's 36 MJ of gas, whether the boiler or a heater of its own burns it.
        const bool pompa = c.tipog[0] != 'C';
        BilancioServizioMese &h = BilancioMese(ServizioBilancio::Riscaldamento, 1);
        h.generatori[bilancio::Principale] = {pompa ? TipoGeneratoreBilancio::PompaCalore : TipoGeneratoreBilancio::Caldaia,
                                              pompa ? VettoreBilancio::Elettricita : VettoreBilancio::Combustibile,
                                              pompa ? 270.0f : 360.0f, pompa ? 90.0f : 720.0f};
        if (pompa)
            h.generatori[bilancio::Integrazione] = {TipoGeneratoreBilancio::Caldaia, VettoreBilancio::Combustibile, 90, 720};
        BilancioMese(ServizioBilancio::AcquaCalda, 1).generatori[bilancio::Principale] = {
            TipoGeneratoreBilancio::Caldaia, VettoreBilancio::Combustibile, 30, 36};
        QHW_gn_in_Mese[1] = 9999;
        QW_gn_in_termica[1] = 9999;
        IniziaDocumento(ctl);
        ScriviTabelleBilancioEnergeticoRelazione(ctl);
        EXPECT_EQ(Etichette(ctl, QStringLiteral("Fabbisogno in uscita dai generatori (")), c.uscita);
        EXPECT_EQ(Etichette(ctl, QStringLiteral("Fabbisogno in ingresso ai generatori (")), c.ingresso);
        const int in = TabellaDopo(ctl, QStringLiteral("Fabbisogno in ingresso ai generatori ("));
        const int out = TabellaDopo(ctl, QStringLiteral("Fabbisogno in uscita dai generatori ("));
        const QString caldaia = c.uscita[0];
        if (!pompa) {
            EXPECT_EQ(RigaEtichetta(ctl, out, caldaia).value(1), QStringLiteral("100")) << "360 MJ";
        } else {
            EXPECT_EQ(RigaEtichetta(ctl, out, caldaia).value(1), QStringLiteral("25"));
            EXPECT_EQ(RigaEtichetta(ctl, out, QStringLiteral("H (PDC)(elettrica)")).value(1), QStringLiteral("75"));
            EXPECT_EQ(RigaEtichetta(ctl, out, QStringLiteral("H (PDC)(elettrica)")).value(13), QStringLiteral("75"));
            EXPECT_EQ(RigaEtichetta(ctl, in, QStringLiteral("H (PDC)(elettrica)")).value(1), QStringLiteral("25"));
        }
        // Each service's own fuel as the record holds it, the boiler making the hot water or not.
        EXPECT_EQ(RigaEtichetta(ctl, in, caldaia).value(1), QStringLiteral("200"));
        EXPECT_EQ(RigaEtichetta(ctl, in, QStringLiteral("W (termica)")).value(1), QStringLiteral("10"));
        EXPECT_EQ(RigaEtichetta(ctl, in, QStringLiteral("H+W (termica)")).value(1), QStringLiteral("210"));
    }
}

TEST_P(TabelleEnergia, CogenerazioneNearbyEFormati)
{
    ProgettoVuoto(1);
    DatiProgetto.tipog = QStringLiteral("C");
    documenti.unita = QStringLiteral("MJ");
    Qgn_out_Mese[2] = 123456.7f;
    Qgn_out_Mese[3] = -1500;
    IniziaDocumento(ctl);
    ScriviTabelleBilancioEnergeticoRelazione(ctl);
    QString testo = ctl.Testo();
    EXPECT_FALSE(testo.contains(QStringLiteral("Allocazione")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Nearby fossile [MJ]")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Nearby elettrica [MJ]")));
    const int situ = TabellaDopo(ctl, QStringLiteral("Producibilità di impianti in situ [MJ]"));
    EXPECT_EQ(RigaEtichetta(ctl, situ, QStringLiteral("Energia elettrica da cogenerazione")).mid(1),
              QStringList(13, QStringLiteral("-")));
    const QStringList h = RigaEtichetta(ctl, TabellaDopo(ctl, QStringLiteral("Fabbisogno in uscita dai generatori (")),
                                        QStringLiteral("H (termica)"));
    EXPECT_EQ(h.value(2), it ? QStringLiteral("123.457") : QStringLiteral("123,457"));
    EXPECT_EQ(h.value(3), it ? QStringLiteral("-1.500") : QStringLiteral("-1,500")) << "the minus stays in MJ";
    DatiProgetto.rinnovabili_cogenerazione = 1;
    documenti.unita = QStringLiteral("kWh");
    documenti.debug = true;
    Qgn_out_Mese[2] = 3600000;
    IniziaDocumento(ctl);
    ScriviTabelleBilancioEnergeticoRelazione(ctl);
    testo = ctl.Testo();
    EXPECT_TRUE(testo.contains(QStringLiteral("Allocazione per usi termici del cogeneratore [kWh]")));
    EXPECT_FALSE(testo.contains(QStringLiteral("Allocazione per usi elettrici del cogeneratore")));
    EXPECT_EQ(RigaEtichetta(ctl, TabellaDopo(ctl, QStringLiteral("Fabbisogno in uscita dai generatori (")),
                            QStringLiteral("H (termica)"))
                  .value(2),
              QStringLiteral("1000000"));
}

TEST_P(TabelleEnergia, DocumentoBilancioTreSaltiPagina)
{
    ProgettoVuoto(1);
    ScriviBilancioEnergeticoEdificio(ctl);
    const QStringList pagine = TestoConPagine(ctl).split(QLatin1Char('\f'));
    ASSERT_EQ(pagine.size(), 4);
    EXPECT_TRUE(pagine[0].startsWith(QStringLiteral("BILANCIO ENERGETICO DELL'EDIFICIO\n")));
    EXPECT_TRUE(pagine[0].contains(QStringLiteral("Energia elettrica da integrare con la rete [kWh]")));
    EXPECT_FALSE(pagine[0].contains(QStringLiteral("Nearby fossile")));
    EXPECT_TRUE(pagine[1].startsWith(QStringLiteral("BILANCIO FINALE DELL'EDIFICIO\n")));
    for (const char *t : {"Delivered", "Nearby", "Exported", "Energia elettrica da rete [kWh]", "Fossile [kWh]"})
        EXPECT_TRUE(pagine[1].contains(QString::fromLatin1(t))) << t;
    EXPECT_TRUE(pagine[2].startsWith(QStringLiteral("Fabbisogno energetico - Energia primaria\n")));
    EXPECT_TRUE(pagine[3].startsWith(QStringLiteral("Fabbisogno energetico -  Indici di prestazione energetica\n")));
}

INSTANTIATE_TEST_SUITE_P(Locali, TabelleEnergia, ::testing::Values("C", "it_IT.UTF-8"));

// The report's entry points get the tables once the dispatcher's table is there.
TEST(TabelleEnergiaRelazione, PuntiDiIngressoInstallati)
{
    AmbienteDocumentiProva documenti;
    ASSERT_TRUE(GeneratoreDisponibile(QStringLiteral("ScriviDettaglioAnalitico")));
    ASSERT_TRUE(GeneratoreDisponibile(QStringLiteral("ScriviBilancioEnergeticoEdificio")));
    ASSERT_TRUE(GeneratoreDisponibile(QStringLiteral("GeneraDocumentoDistribuzione")));
    GeneratoriDettaglioAnalitico();   // a test before may have taken the entry points' writers away
    ProgettoVuoto(1);
    ControlloTesto ctl;
    IniziaDocumento(ctl);
    ScriviTabelleBilancioEnergetico(ctl);
    ScriviTabelleEnergiaPrimaria(ctl);
    const QString testo = ctl.Testo();
    EXPECT_FALSE(testo.contains(QStringLiteral("non ancora disponibile")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Fabbisogno energetico -  Bilancio energetico")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Fabbisogno energetico -  Indici di prestazione energetica")));
    ConcludiDocumento(ctl);
}

// The dispatcher's runs on a calculated house: the store's figures, and the reference building's
// run leaves the project as it was.
TEST(TabelleEnergiaRelazione, NumeriDelloStoreERiferimento)
{
    AmbienteProva calcolo;
    AmbienteDocumentiProva documenti;
    documenti.unita = QStringLiteral("MJ");
    CostruttoreProgetto::Casa().Impianto();
    FinestraProva finestra;
    ASSERT_TRUE(GeneraDocumento(finestra, QStringLiteral("Bilancio energetico")));
    ControlloTesto &ctl = finestra.ctl;
    const QStringList h = RigaEtichetta(ctl, TabellaDopo(ctl, QStringLiteral("Fabbisogno in uscita dai generatori (")),
                                        QStringLiteral("H (termica)"));
    ASSERT_NE(Qgn_out_Mese[1], 0.0f);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(h.value(m), Formato(Qgn_out_Mese[std::size_t(m)], QString::fromLatin1(PatternMJ))) << m;
    const int tot = TabellaDopo(ctl, QStringLiteral("Totale [kWh/m² anno]"));
    ASSERT_NE(EPI_tot[0].Totale, 0.0f);
    EXPECT_EQ(RigaEtichetta(ctl, tot, QStringLiteral("Totale")).value(2), Formato(EPI_tot[0].Totale, u"###0.0;-###0.0;\\-"));
    const int nren = TabellaDopo(ctl, QStringLiteral("Non rinnovabile [kWh/m² anno]"));
    EXPECT_EQ(RigaEtichetta(ctl, nren, QStringLiteral("H")).value(2), Formato(EPI_nren[0].H, u"###0.0;-###0.0;\\-"));

    const std::unique_ptr<::Progetto> prima = std::make_unique<::Progetto>(ProgettoAperto());
    ASSERT_TRUE(GeneraDocumento(finestra, QStringLiteral("Bilancio energetico edificio di riferimento")));
    EXPECT_TRUE(ProgettoAperto() == *prima);
    EXPECT_TRUE(finestra.ctl.Testo().contains(QStringLiteral("BILANCIO FINALE DELL'EDIFICIO")));
}

// ---- Distribution ----

Tubazione &Tratto(int s, int tipo, int regolazione, const QString &descrizione)
{
    Tubazione &t = elementi_rete[std::size_t(s)];
    t.usato = QStringLiteral("S");
    t.temp_fluido_tipo = tipo;
    t.temp_fluido_tipo_regolazione = regolazione;
    t.descrizione = descrizione;
    t.trasmittanza_lineica_tipo = 3;
    t.lunghezza = 12.5f;
    return t;
}

class Distribuzione : public TabelleEnergia {};

// With the tabulated efficiency the losses are those the efficiency implies: the gross row is not
// left empty beside a net one.
TEST_P(Distribuzione, MetodoTabellarePerditeDelRendimento)
{
    CostruttoreProgetto::Casa().Impianto();
    DatiProgetto.tipo_calcolo_etad = 0;
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    documenti.unita = QStringLiteral("MJ");
    GeneraDocumentoDistribuzione(ctl);
    const int edificio = TabellaDopo(ctl, QStringLiteral("Fabbisogno energetico ([MJ]  dove non diversamente indicato)"));
    const QString lorde = RigaEtichetta(ctl, edificio, QStringLiteral("Perdite di distribuzione Qd,l")).value(13);
    const QString nette = RigaEtichetta(ctl, edificio, QStringLiteral("Perdite di distribuzione nette Qd,rh")).value(13);
    EXPECT_NE(lorde, QStringLiteral("-"));
    EXPECT_EQ(lorde, nette);
    // Qd,out (1 - eta) / eta summed over the months, as the efficiency gives it.
    double attese = 0;
    for (int m = 1; m <= 12; ++m)
        for (int z = 1; z <= MaxZoneTermiche; ++z)
            if (const float eta = rendimento_distribuzioneMese[std::size_t(m)][std::size_t(z)]; eta > 0)
                attese += Q_e_in[std::size_t(m)][std::size_t(z)] * (1 - eta) / eta;
    EXPECT_GT(attese, 0);
    EXPECT_NEAR(QString(lorde).remove(QLatin1Char(it ? '.' : ',')).toDouble(), attese, 1.0);
}

TEST_P(Distribuzione, EdificioETratti)
{
    ProgettoVuoto(3);
    DatiProgetto.tipo_calcolo_etad = 2;   // the network's own loss
    ImpiantoRiscaldamento &i = Stato().impianto;
    i.Qd_out_Mese[1] = 36;
    i.Qd_l_mese[1] = -36;
    GeneraDocumentoDistribuzione(ctl);
    // Without pipe sections: the heading and the building table.
    EXPECT_EQ(ctl.TabelleDi(ctl.Documento(ControlloTesto::Corpo)).size(), 1u);
    int edificio = TabellaDopo(ctl, QStringLiteral("Fabbisogno energetico ([kWh]  dove non diversamente indicato)"));
    EXPECT_EQ(RigaEtichetta(ctl, edificio, QStringLiteral("Fabbisogno in uscita alla distribuzione Qd,out")).value(1),
              QStringLiteral("10"));
    EXPECT_EQ(RigaEtichetta(ctl, edificio, QStringLiteral("Perdite di distribuzione Qd,l")).value(1), QStringLiteral("-10"));
    EXPECT_EQ(RigaEtichetta(ctl, edificio, QStringLiteral("Perdite di distribuzione Qd,l")).value(2), QStringLiteral("-"));
    documenti.unita = QStringLiteral("MJ");
    GeneraDocumentoDistribuzione(ctl);
    edificio = TabellaDopo(ctl, QStringLiteral("Fabbisogno energetico ([MJ]  dove non diversamente indicato)"));
    EXPECT_EQ(RigaEtichetta(ctl, edificio, QStringLiteral("Perdite di distribuzione Qd,l")).value(13), QStringLiteral("-36"));

    documenti.unita = QStringLiteral("kWh");
    documenti.debug = true;
    i.Qd_out_Mese[1] = 3600000;
    Tratto(1, 2, 0, QStringLiteral("Montante"));
    Tratto(2, 5, 0, QStringLiteral("Anello")).trasmittanza_lineica_tipo = 9;
    Tratto(3, 5, 2, QStringLiteral("Zona 2"));
    SelezioniZoneTermiche[1].RegolazioneTipoTerminale11300 = 0;
    SelezioniZoneTermiche[2].RegolazioneTipoTerminale11300 = 1;
    SelezioniZoneTermiche[2].RegolazioneTipo11300 = 7;
    i.T_media_tubo.Dimensiona(3);
    i.T_media_tubo(1, 1, 1) = 45.5f;
    i.T_media_tubo(3, 2, 1) = 40;
    i.FC_uex_tubo[3][1] = 0.25f;
    GeneraDocumentoDistribuzione(ctl);
    const QString testo = ctl.Testo();
    for (const char *t : {"Tratto di tubazione  1 - Montante\n", "Tratto di tubazione  2 - Anello\n", "Tratto di tubazione  3 - Zona 2\n"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(t))) << t;
    edificio = TabellaDopo(ctl, QStringLiteral("Fabbisogno energetico ("));
    EXPECT_EQ(RigaEtichetta(ctl, edificio, QStringLiteral("Fabbisogno in uscita alla distribuzione Qd,out")).value(1),
              QStringLiteral("1000000"));
    // Section 1: 14 data rows, four temperatures and the difference.
    const int dati1 = TabellaDopo(ctl, QStringLiteral("Tratto di tubazione  1"));
    EXPECT_EQ(ctl.NumeroRigheTabella(dati1), 14);
    EXPECT_EQ(ctl.TestoCella(dati1, 1, 2), QStringLiteral("Isolata corrente in aria all'interno dell'edificio"));
    EXPECT_EQ(ctl.TestoCella(dati1, 2, 2), N("12.50", it));
    const int mesi1 = dati1 + 1;
    EXPECT_EQ(PrimaColonna(ctl, mesi1).mid(1),
              QStringList({"T. media del fluido [°C]", "T. di ritorno all'i-esimo tratto [°C]", "T. di mandata all'i-esimo tratto [°C]",
                           "T. nell'ambiente di passaggio [°C]", "Diff. di temperatura eff. tra mandata e ritorno [°C]"}));
    EXPECT_EQ(RigaTabella(ctl, mesi1, 2).mid(1, 2), QStringList({N("45.5", it), "-"}));
    EXPECT_EQ(RigaTabella(ctl, mesi1, 2).value(13), QStringLiteral("-"));
    // Section 2: 22 rows, an unknown laying kind empty, zone 1's terminals, five building energy rows.
    const int dati2 = TabellaDopo(ctl, QStringLiteral("Tratto di tubazione  2"));
    EXPECT_EQ(ctl.NumeroRigheTabella(dati2), 22);
    EXPECT_EQ(ctl.TestoCella(dati2, 1, 2).trimmed(), QString());
    EXPECT_EQ(ctl.TestoCella(dati2, 15, 2), QStringLiteral("Radiatori, convettori, ventilconvettori, strisceradianti ed aria calda"));
    EXPECT_EQ(PrimaColonna(ctl, dati2 + 1).mid(6),
              QStringList({"Qd,out [kWh]", "Qd,l [kWh]", "Qd,l,rb [kWh]", "Qd,l,rh [kWh]", "FC u,e,x"}));
    // Section 3 in a three-zone project: zone 2's terminals, 12 temperature rows, the difference, 15 energy rows.
    const int dati3 = TabellaDopo(ctl, QStringLiteral("Tratto di tubazione  3"));
    EXPECT_EQ(ctl.TestoCella(dati3, 15, 2), QStringLiteral("Pannelli integrati nelle strutture edilizie e disaccoppiati termicamente"));
    EXPECT_EQ(ctl.TestoCella(dati3, 20, 2).trimmed(), QString()) << "regulation kind 7 unknown";
    const QStringList righe3 = PrimaColonna(ctl, dati3 + 1).mid(1);
    ASSERT_EQ(righe3.size(), 12 + 1 + 15);
    EXPECT_EQ(righe3[4], QStringLiteral("T. media del fluido verso z. term.  2 [°C]"));
    EXPECT_EQ(righe3[12], QStringLiteral("Diff. di temperatura eff. tra mandata e ritorno [°C]"));
    EXPECT_EQ(righe3[13], QStringLiteral("Qd,out verso z.t.  1 [kWh]"));
    EXPECT_EQ(righe3[17], QStringLiteral("FC u,e,x verso z.t. 1 "));
    EXPECT_EQ(RigaTabella(ctl, dati3 + 1, 6).value(1), N("40.0", it));
    EXPECT_EQ(RigaEtichetta(ctl, dati3 + 1, QStringLiteral("FC u,e,x verso z.t. 3 ")).value(1), N("0.25", it));
}

INSTANTIATE_TEST_SUITE_P(Locali, Distribuzione, ::testing::Values("C", "it_IT.UTF-8"));

} // namespace
