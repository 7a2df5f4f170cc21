#include "model/ape_convenzionale.h"
#include "model/progetto.h"
#include "project_file/lettura_ape_convenzionale.h"
#include "project_file/lettura_testo.h"

#include "common/registro_messaggi.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Unita(const QByteArray &corpo, const QByteArray &major = "10",
                 const QByteArray &id = "MORVEK-Deruvod")
{
    return "<!-- x --><ProgettoDeruvod><IdentificativoXML>" + id + "</IdentificativoXML><VersioneMajor>" + major +
           "</VersioneMajor>" + corpo + "</ProgettoDeruvod>";
}

const QByteArray Calcolati =
    "<DatiCalcolati><VerificheDiLegge><ValoriCalcolati><EP_H_nd>45.5</EP_H_nd><eta_2105_C>0.85</eta_2105_C>"
    "<eta_2105_V>0.7</eta_2105_V><myEpi_ren_H>3.5</myEpi_ren_H><Ep_gl_nren_edi_rif2019_2021>70</Ep_gl_nren_edi_rif2019_2021>"
    "</ValoriCalcolati></VerificheDiLegge></DatiCalcolati>"
    "<DatiCalcolati11300_2015><EPI_nren><Totale>38.4</Totale></EPI_nren><EPI_ren><Totale>5</Totale></EPI_ren>"
    "</DatiCalcolati11300_2015>";

} // namespace

TEST(LetturaApeConvenzionale, ValoriDellUnitaDalSuoFile)
{
    RegistroMessaggi registro;
    UnitaImmobiliareApeConvenzionale riga;
    riga.datiApe_ApeConvenzionale_myEpi_ren[5] = 9;   // T: the file carries none
    UnitaCaricata c;
    const int esito = LeggiUnitaApeConvenzionale(
        Unita("<edificio>  Casa A  </edificio><area_pavi>120.5</area_pavi><volume>300</volume>"
              "<descrizione_generatore>  Caldaia  </descrizione_generatore><tipog> C </tipog>"
              "<datiApe_codice_catasto_impiantiW> W1 </datiApe_codice_catasto_impiantiW>"
              "<acqua_calda>1</acqua_calda><acqua_calda_tipo_apparecchio>6</acqua_calda_tipo_apparecchio>"
              "<ACSInRisc>0</ACSInRisc><Potenza_acs>3</Potenza_acs><datiApe_anno_acs>2001</datiApe_anno_acs>" +
              Calcolati),
        riga, c);
    ASSERT_EQ(esito, 0);
    EXPECT_TRUE(registro.box.empty());
    EXPECT_EQ(c.descrizione, "  Casa A  ");
    EXPECT_EQ(c.superficie, 120.5f);
    EXPECT_EQ(c.EPi, 38.4f);
    EXPECT_EQ(c.EPren, 5.f);
    EXPECT_EQ(c.EPglnrenRif, 70.f);
    EXPECT_EQ(riga.datiApe_ApeConvenzionale_volume, 300.f);
    EXPECT_EQ(riga.datiApe_ApeConvenzionale_EPHnd, 45.5f);
    EXPECT_EQ(riga.datiApe_ApeConvenzionale_eta_2105[1], 0.85f);   // C
    EXPECT_EQ(riga.datiApe_ApeConvenzionale_eta_2105[3], 0.7f);    // V
    EXPECT_EQ(riga.datiApe_ApeConvenzionale_myEpi_ren[0], 3.5f);
    EXPECT_EQ(riga.datiApe_ApeConvenzionale_myEpi_ren[5], 9.f);
    EXPECT_EQ(riga.datiApe_ApeConvenzionale_descrizione_generatore, "  Caldaia  ");
    EXPECT_EQ(riga.datiApe_ApeConvenzionale_tipog, "C");
    EXPECT_EQ(riga.datiApe_ApeConvenzionale_codice_catasto_impianti[2], "W1");
    EXPECT_EQ(riga.datiApe_ApeConvenzionale_descrizione_generatore_acs, "Bollitore elettrico ad accumulo");
    EXPECT_EQ(riga.datiApe_ApeConvenzionale_combustibile_acs, "Elettricità");
    EXPECT_EQ(riga.datiApe_ApeConvenzionale_Potenza_acs, 3.f);
    EXPECT_EQ(riga.datiApe_ApeConvenzionale_anno_acs, 2001);
}

// The unit's solar thermal quantity is the heat its hot water uses, the year's entry of what its
// calculation delivered on site (the file's first W of energia_termica_onsite), not what its collectors
// make; a file without that figure gives the collectors' output.
TEST(LetturaApeConvenzionale, SolareTermicoUsatoDallUnita)
{
    const QByteArray prodotto = "<DatiCalcolati11300><Q_sol_out_tot>9000</Q_sol_out_tot>"
                                "<E_el_pv_out_tot>7200</E_el_pv_out_tot></DatiCalcolati11300>";
    const QByteArray usato = "<DatiCalcolati11300_2015><energia_termica_onsite><H mese=\"0\">0</H><W mese=\"0\">6500</W>"
                             "<W mese=\"7\">410</W></energia_termica_onsite></DatiCalcolati11300_2015>";
    const struct {
        const char *nome;
        QByteArray corpo;
        float solare;
    } casi[] = {{"heat used", prodotto + usato, 6500}, {"older file", prodotto, 9000}};
    for (const auto &k : casi) {
        SCOPED_TRACE(k.nome);
        UnitaImmobiliareApeConvenzionale riga;
        UnitaCaricata c;
        ASSERT_EQ(LeggiUnitaApeConvenzionale(Unita(k.corpo), riga, c), 0);
        EXPECT_EQ(riga.datiApe_ApeConvenzionale_Q_sol_out_tot, k.solare);
        EXPECT_EQ(riga.datiApe_ApeConvenzionale_E_el_pv_out_tot, 7200.f);
    }
}

TEST(LetturaApeConvenzionale, AcquaCaldaSecondoIlGeneratore)
{
    struct Caso {
        const char *nome;
        QByteArray corpo;
        const char *descrizione;
        const char *vettore;
        float potenza;
    };
    const QByteArray potenze = "<Potenza_acs>3</Potenza_acs><potenza_utile>24</potenza_utile><resaACS>2.5</resaACS>";
    const Caso casi[] = {
        {"pompa di calore integrata", "<acqua_calda>1</acqua_calda><acqua_calda_tipo_apparecchio>11</acqua_calda_tipo_apparecchio><ACSInRisc>1</ACSInRisc>" + potenze,
         "Integrato nel generatore per il riscaldamento", "Elettricità", 2.5f},
        {"codice sconosciuto", "<acqua_calda>1</acqua_calda><acqua_calda_tipo_apparecchio>10</acqua_calda_tipo_apparecchio><ACSInRisc>0</ACSInRisc>" + potenze,
         "", "", 3},
        {"codice non intero", "<acqua_calda>1</acqua_calda><acqua_calda_tipo_apparecchio>2.5</acqua_calda_tipo_apparecchio><ACSInRisc>0</ACSInRisc>" + potenze,
         "", "", 3},
        {"senza apparecchio né integrazione", "<acqua_calda>1</acqua_calda>" + potenze,
         "Integrato nel generatore per il riscaldamento", "Gas naturale", 2.5f},
        {"senza resaACS", "<acqua_calda>1</acqua_calda><potenza_utile>24</potenza_utile>",
         "Integrato nel generatore per il riscaldamento", "Gas naturale", 24},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        UnitaImmobiliareApeConvenzionale riga;
        UnitaCaricata c;
        ASSERT_EQ(LeggiUnitaApeConvenzionale(Unita(k.corpo), riga, c), 0);
        EXPECT_EQ(riga.datiApe_ApeConvenzionale_descrizione_generatore_acs, QString::fromUtf8(k.descrizione));
        EXPECT_EQ(riga.datiApe_ApeConvenzionale_combustibile_acs, QString::fromUtf8(k.vettore));
        EXPECT_EQ(riga.datiApe_ApeConvenzionale_Potenza_acs, k.potenza);
    }
    UnitaImmobiliareApeConvenzionale riga;
    riga.datiApe_ApeConvenzionale_descrizione_generatore_acs = "prima";
    UnitaCaricata c;
    ASSERT_EQ(LeggiUnitaApeConvenzionale(Unita("<acqua_calda>0</acqua_calda>" + potenze), riga, c), 0);
    EXPECT_EQ(riga.datiApe_ApeConvenzionale_descrizione_generatore_acs, "prima");
}

TEST(LetturaApeConvenzionale, RaffrescamentoDalFileDellUnita)
{
    UnitaImmobiliareApeConvenzionale riga;
    UnitaCaricata c;
    // A heat pump that also cools: its system, year and power come from the unit's own file.
    ASSERT_EQ(LeggiUnitaApeConvenzionale(
                  Unita("<dati11300_4_CheckPDC_raffrescamento>1</dati11300_4_CheckPDC_raffrescamento>"
                        "<dati11300_3_ComboTipologiaSistema>2</dati11300_3_ComboTipologiaSistema>"
                        "<dati11300_3_ComboTipologiaAzionamento>0</dati11300_3_ComboTipologiaAzionamento>"
                        "<datiApe_anno_raffrescamento>2015</datiApe_anno_raffrescamento><resa>7.5</resa>"),
                  riga, c),
              0);
    EXPECT_EQ(riga.datiApe_ApeConvenzionale_descrizione_generatore_raffrescamento,
              "Pompa di calore - Sistemi idronici \"aria-acqua\" (raffreddati ad aria)");
    EXPECT_EQ(riga.datiApe_ApeConvenzionale_anno_raffrescamento, 2015);
    EXPECT_EQ(riga.datiApe_ApeConvenzionale_potenza_raffrescamento, 7.5f);
    EXPECT_EQ(riga.datiApe_ApeConvenzionale_combustibile_raffrescamento, "Elettricità");

    // A cooled zone: the first zone's system code, here unknown.
    UnitaImmobiliareApeConvenzionale zona;
    ASSERT_EQ(LeggiUnitaApeConvenzionale(
                  Unita("<ZoneTermiche><ZonaTermica><raffrescamento_ComboTipologiaSistema>5</raffrescamento_ComboTipologiaSistema>"
                        "<raffrescamento_ComboTipologiaAzionamento>1</raffrescamento_ComboTipologiaAzionamento>"
                        "<raffrescamento_PotenzaMacchinaFrigorifera>4</raffrescamento_PotenzaMacchinaFrigorifera>"
                        "</ZonaTermica><ZonaTermica><raffrescamento_impianto_installato>1</raffrescamento_impianto_installato>"
                        "</ZonaTermica></ZoneTermiche>"),
                  zona, c),
              0);
    EXPECT_EQ(zona.datiApe_ApeConvenzionale_descrizione_generatore_raffrescamento, "Pompa di calore - ");
    EXPECT_EQ(zona.datiApe_ApeConvenzionale_combustibile_raffrescamento, "Gas");
    EXPECT_EQ(zona.datiApe_ApeConvenzionale_potenza_raffrescamento, 4.f);

    // Nothing cools: the row keeps its cooling fields.
    UnitaImmobiliareApeConvenzionale niente;
    niente.datiApe_ApeConvenzionale_descrizione_generatore_raffrescamento = "prima";
    ASSERT_EQ(LeggiUnitaApeConvenzionale(Unita("<resa>7.5</resa>"), niente, c), 0);
    EXPECT_EQ(niente.datiApe_ApeConvenzionale_descrizione_generatore_raffrescamento, "prima");
}

TEST(LetturaApeConvenzionale, FileRifiutatiNonToccanoLaRiga)
{
    RegistroMessaggi registro;
    UnitaImmobiliareApeConvenzionale riga;
    riga.datiApe_ApeConvenzionale_volume = 11;
    const UnitaImmobiliareApeConvenzionale prima = riga;
    UnitaCaricata c;
    c.descrizione = "prima";
    EXPECT_EQ(LeggiUnitaApeConvenzionale(Unita("<volume>300</volume><edificio>B</edificio>", "9"), riga, c), -10);
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_TRUE(registro.box[0].testo.contains("versione 10 o superiore"));
    EXPECT_EQ(registro.box[0].icona, Icona::Avviso);
    EXPECT_EQ(LeggiUnitaApeConvenzionale(Unita("<volume>300</volume>", "10", "morvek-deruvod"), riga, c), 10);
    // An older file without the identifier still gets the version message.
    EXPECT_EQ(LeggiUnitaApeConvenzionale("<!-- --><ProgettoDeruvod><VersioneMajor>9</VersioneMajor><volume>3</volume>"
                                         "</ProgettoDeruvod>", riga, c), -10);
    EXPECT_EQ(registro.box.size(), 2u);
    EXPECT_EQ(LeggiUnitaApeConvenzionale("<!-- --><ProgettoDeruvod><volume>3", riga, c), 10);
    EXPECT_EQ(riga, prima);
    EXPECT_EQ(c.descrizione, "prima");
}

// A value that is no number is never read as the number it begins with, and the four values of the
// unit's row boxes are held to their range (-0.0001..99999): the unit is not loaded, the message names
// the field and its text, the row stays as it was.
TEST(LetturaApeConvenzionale, NumeriNonValidiOFuoriDallaCasellaRifiutanoIlFile)
{
    struct Caso {
        const char *corpo, *campo, *testo;
    };
    const Caso casi[] = {
        {"<volume>300 m3</volume>", "volume", "300 m3"},
        {"<area_pavi>abc</area_pavi>", "area_pavi", "abc"},
        {"<area_pavi>100000</area_pavi>", "area_pavi", "100000"},
        {"<DatiCalcolati11300_2015><EPI_nren><Totale>-5</Totale></EPI_nren></DatiCalcolati11300_2015>",
         "EPI_nren/Totale", "-5"},
        {"<DatiCalcolati11300_2015><EPI_ren><Totale>1E+39</Totale></EPI_ren></DatiCalcolati11300_2015>",
         "EPI_ren/Totale", "1E+39"},
        {"<acqua_calda>1</acqua_calda><acqua_calda_tipo_apparecchio>6x</acqua_calda_tipo_apparecchio>",
         "acqua_calda_tipo_apparecchio", "6x"},
        {"<ZoneTermiche><ZonaTermica><raffrescamento_impianto_installato>1.0.0</raffrescamento_impianto_installato>"
         "</ZonaTermica></ZoneTermiche>",
         "raffrescamento_impianto_installato", "1.0.0"},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.corpo);
        RegistroMessaggi registro;
        UnitaImmobiliareApeConvenzionale riga;
        riga.datiApe_ApeConvenzionale_volume = 11;
        const UnitaImmobiliareApeConvenzionale prima = riga;
        UnitaCaricata c;
        c.superficie = 7;
        EXPECT_EQ(LeggiUnitaApeConvenzionale(Unita(QByteArray("<edificio>B</edificio>") + k.corpo), riga, c), -11);
        ASSERT_EQ(registro.box.size(), 1u);
        EXPECT_EQ(registro.box[0].icona, Icona::Critico);
        EXPECT_TRUE(registro.box[0].testo.contains(QString::fromUtf8(k.campo))) << registro.box[0].testo.toStdString();
        EXPECT_TRUE(registro.box[0].testo.contains(QString::fromUtf8(k.testo))) << registro.box[0].testo.toStdString();
        EXPECT_EQ(riga, prima);
        EXPECT_EQ(c.superficie, 7.f);
        EXPECT_TRUE(c.descrizione.isEmpty());
    }
    // The edges of the boxes' range are read.
    UnitaImmobiliareApeConvenzionale riga;
    UnitaCaricata c;
    ASSERT_EQ(LeggiUnitaApeConvenzionale(Unita("<area_pavi>99999</area_pavi>"), riga, c), 0);
    EXPECT_EQ(c.superficie, 99999.f);
}

TEST(LetturaApeConvenzionale, FileDanneggiatoNelleImmagini)
{
    const QByteArray m(MarcatoreElementoBinario);
    UnitaImmobiliareApeConvenzionale riga;
    UnitaCaricata c;
    EXPECT_EQ(LeggiUnitaApeConvenzionale(Unita("<immagine " + m + ">&&<<</immagine><volume>300</volume>"), riga, c), 0);
    EXPECT_EQ(riga.datiApe_ApeConvenzionale_volume, 300.f);
}

TEST(LetturaApeConvenzionale, ComandoDellaRiga)
{
    QTemporaryDir dir;
    const QString nome = dir.filePath("unita.osv");
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Unita("<edificio>Unità 7</edificio><volume>250</volume>"));
    f.close();
    EXPECT_EQ(CaricaDatiProgettoApeConvenzionale(nome, 60), -1);
    EXPECT_EQ(CaricaDatiProgettoApeConvenzionale(dir.filePath("manca.osv"), 3), -1);
    ASSERT_EQ(CaricaDatiProgettoApeConvenzionale(nome, 47), 0);
    EXPECT_EQ(RigheApeConvenzionale[47].datiApe_ApeConvenzionale_volume, 250.f);
    EXPECT_EQ(UnitaCaricataDescrizione, "Unità 7");
    RigheApeConvenzionale[47] = {};
}
