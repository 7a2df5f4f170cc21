// The data sections of the energy performance certificate, each alone, read back through a control
// without the window, under the C and the Italian locale; and the conventional figures they show.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"

#include "common/locale_prova.h"
#include "documents/ape/certificato_ape.h"
#include "documents/ape/figure_certificato.h"
#include "documents/classi/immagini_modelli.h"
#include "engine/bilancio_servizi.h"
#include "engine/classi_energetiche.h"
#include "engine/freddo_pdc.h"
#include "engine/passi_calcolo.h"
#include "engine/nomi_risultati.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_indici.h"
#include "exports/ape2015/ape2015.h"
#include "platform/valori.h"
#include "model/generatore_progetto.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"

#include <QLocale>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <tuple>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>

namespace {

using C = ControlloTesto;
constexpr int Verde = ColoreRGB(51, 102, 0);
constexpr int Grigio = ColoreRGB(128, 128, 128);

// The tick boxes and icons of the body in reading order: true for a ticked box, false for an empty
// one; other pictures are left out.
std::vector<bool> Caselle(const ControlloTesto &ctl)
{
    const QImage ok = ImmagineModello(QStringLiteral("riquadroOK")), no = ImmagineModello(QStringLiteral("riquadro"));
    std::vector<bool> r;
    const QTextDocument *doc = ctl.Documento(C::Corpo);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QString nome = it.fragment().charFormat().toImageFormat().name();
                const QImage img = doc->resource(QTextDocument::ImageResource, QUrl(nome)).value<QImage>();
                if (img == ok)
                    r.push_back(true);
                else if (img == no)
                    r.push_back(false);
            }
    return r;
}

class SezioniAPE : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        NuovoProgetto();
        AzzeraRisultati();
        energia_fossile_nearby = {};
        energia_elettrica_nearby = {};
        energia_elettrica_exported = {};
        EPI_ren = {};
        EPI_nren = {};
        ctl.SetPageMarginL(850);
        ctl.SetPageMarginR(850);
    }
    void TearDown() override { NuovoProgetto(); }
    void Nuovo(int variante = 0)
    {
        ctl.Cancella();
        s = StatoCertificato{};
        s.variante = variante;
    }
    // A number as the locale writes it.
    QString Dec(const char *testo) const { return QString::fromLatin1(testo).replace(QLatin1Char('.'), QLocale().decimalPoint()); }
    QString Cella(int id, int r, int c) const { return ctl.TestoCella(id, r, c); }

    LocaleProva locale{GetParam()};
    AmbienteProva documenti;
    ControlloTesto ctl;
    StatoCertificato s;
};

// ---- General data ----------------------------------------------------------------------------

TEST_P(SezioniAPE, DatiGeneraliMotivazioniPerVariante)
{
    struct Caso {
        int variante, ambito;
        int spuntata;   // the reason box ticked, -1 none
        const char *altro;
    } casi[] = {
        {0, 0, 0, "  Altro:"},  {0, 1, 1, "  Altro:"}, {0, 2, 2, "  Altro:"}, {0, 3, 3, "  Altro:"},
        {0, 4, 3, "  Altro:"},  {0, 6, 3, "  Altro:"}, {0, 7, 4, "  Altro:"}, {0, 8, 5, "  Altro:"},
        // A generator replaced, alone or with other work, is an energy requalification.
        {0, 9, 4, "  Altro:"},  {0, 10, 4, "  Altro:"}, {0, 11, 4, "  Altro:"}, {0, 12, -1, "  Altro:"},
        {1, 0, 5, "  Altro: Ecobonus"}, {2, 7, 5, "  Altro: Ecobonus ante-intervento"},
        {3, 12, 5, "  Altro: Ecobonus post-intervento"},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(std::to_string(k.variante) + "/" + std::to_string(k.ambito));
        Nuovo(k.variante);
        DatiProgetto.ambito2015 = k.ambito;
        DatiProgetto.categoria = QString();
        DatiProgetto.datiApe.oggetto_attestato = 7;
        ScriviSezioneDatiGenerali(ctl, s);
        EXPECT_EQ(s.contatoreTabelle, 17) << "six tables";
        EXPECT_EQ(DatiProgetto.ambito2015, k.ambito) << "the project keeps its reason";
        const QStringList righe = Cella(12, 1, 3).split(QLatin1Char('\n'));
        ASSERT_EQ(righe.size(), 6);
        EXPECT_EQ(righe[5].mid(1), QString::fromUtf8(k.altro)) << "after its tick box";
        const std::vector<bool> c = Caselle(ctl);
        // Use (an empty category is non-residential), object (none of 0..2), reason, then the six services.
        ASSERT_EQ(c.size(), 2u + 3u + 6u + 6u);
        EXPECT_FALSE(c[0]);
        EXPECT_TRUE(c[1]);
        EXPECT_FALSE(c[2] || c[3] || c[4]);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(c[std::size_t(5 + i)], i == k.spuntata) << i;
        EXPECT_TRUE(Cella(12, 1, 1).endsWith(QStringLiteral("Classificazione D.P.R. 412/93: ")));
    }
    // Widths, frames and the heading colour of the first line.
    EXPECT_EQ(ctl.AttributoCella(12, 1, 2, C::LarghezzaColonna), 3402);
    EXPECT_EQ(ctl.AttributoCella(12, 1, 2, C::BordoTutti), 5);
    EXPECT_EQ(ctl.AttributoCella(12, 1, 3, C::DistanzaSinistra), 113);
    ctl.SetSelStart(ctl.InizioCella(12, 1, 1));
    EXPECT_EQ(ctl.ForeColor(), Verde);
    EXPECT_EQ(ctl.DimensioneFont(), 14);
}

TEST_P(SezioniAPE, DatiGeneraliIdentificazioneCatastoEServizi)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.categoria = QStringLiteral("E.1(1) abitazioni adibite a residenza con carattere continuativo");
    d.numero_appartamenti = 0;
    d.datiApe.oggetto_attestato = 1;
    d.datiApe.zona_termica_attestato = 0;
    d.DatiClimatici.regione = QStringLiteral(" Piemonte ");
    d.DatiClimatici.zona_climatica = QStringLiteral("E");
    d.DatiClimatici.comune = QStringLiteral("SANT'ANTONINO DI SUSA");
    d.immobile_indirizzo = QStringLiteral("Via Roma");
    d.immobile_civico = QString();
    d.latitudine_effettiva = 45.1234f;
    d.anno_costruzione = 1975;
    d.area_pavi = 100;
    d.volume = 300;
    d.immobile_sub = QStringLiteral(" 1 ");
    d.immobile_sub2 = QStringLiteral("   ");
    d.immobile_sub3 = QStringLiteral("3");
    d.immobile_foglio = QStringLiteral(" 12 ");
    d.tipog = QStringLiteral("A");
    d.rinnovabili_teleriscaldamento = 1;
    d.UTA = 2;
    d.acqua_calda = 1;
    ZonaTermica &z = ZoneTermiche[1];
    z.usato = QStringLiteral("S");
    z.superfice_utile = 60;
    z.volume_lordo = 180;
    z.raffrescamento.impianto_installato = 1;
    ZoneTermiche[2].raffrescamento.impianto_installato = 1;   // not in use: no cooling of its own
    ZoneTermiche[2].superfice_utile = 999;

    Nuovo();
    ScriviSezioneDatiGenerali(ctl, s);
    EXPECT_EQ(Cella(13, 1, 2), QStringLiteral("\n\nRegione: Piemonte\nComune: Sant'antonino Di Susa\nIndirizzo: Via Roma\n"
                                              "Piano: \nInterno: \nCoordinate GIS: ") +
                                   Dec("45.123 0.000"));
    // The unit's zone for the heated quantities, the cooled zones for the cooled ones.
    EXPECT_EQ(Cella(13, 1, 3), QStringLiteral("\n\nZona climatica: E\nAnno di costruzione: 1975\n") +
                                   QStringLiteral("Superficie utile riscaldata (m²): ") + Dec("60.00") +
                                   QStringLiteral("\nSuperficie utile raffrescata (m²): ") + Dec("60.00") +
                                   QStringLiteral("\nVolume lordo riscaldato (m³): ") + Dec("180.00") +
                                   QStringLiteral("\nVolume lordo raffrescato (m³): ") + Dec("180.00"));
    EXPECT_EQ(Cella(14, 1, 2), QString());
    EXPECT_EQ(Cella(14, 1, 6), QStringLiteral("12"));
    EXPECT_EQ(Cella(15, 1, 2), QStringLiteral("1/3"));
    EXPECT_EQ(Cella(16, 1, 1), QStringLiteral("Servizi energetici presenti"));
    EXPECT_EQ(Cella(17, 2, 6), QStringLiteral("Prod. acqua calda sanitaria"));
    EXPECT_EQ(ctl.AttributoCella(13, 1, 1, C::LarghezzaColonna), 2835);
    EXPECT_EQ(ctl.AttributoCella(13, 1, 2, C::LarghezzaColonna), 10206 - 7087);
    EXPECT_EQ(ctl.AttributoCella(13, 1, 1, C::BordoDestro), 0);
    EXPECT_EQ(ctl.AttributoCella(14, 1, 3, C::Sfondo), ColoreRGB(204, 204, 204));
    EXPECT_EQ(ctl.AttributoCella(14, 1, 2, C::LarghezzaColonna), 10206 - 8050);
    EXPECT_EQ(ctl.AttributoCella(17, 1, 3, C::LarghezzaColonna), (10206 - 2040) / 3);
    EXPECT_EQ(ctl.AttributoCella(17, 1, 9, C::BordoDestro), 5);
    EXPECT_EQ(ctl.AttributoCella(17, 1, 5, C::BordoDestro), 0);
    const std::vector<bool> c = Caselle(ctl);
    ASSERT_EQ(c.size(), 17u);
    EXPECT_TRUE(c[0]) << "a dwelling is residential";
    EXPECT_TRUE(c[3]) << "a unit";
    // Services: heating (district heating), ventilation (only 1), lighting, cooling, hot water, lift.
    EXPECT_EQ(std::vector<bool>(c.begin() + 11, c.end()), (std::vector<bool>{true, false, false, true, true, false}));

    // /2: the first sub-unit opens the value even when empty. The heat pump's cooling takes the
    // heated quantities; a zone index past the table keeps the building's.
    d.immobile_sub = QString();
    d.immobile_sub2 = QStringLiteral("2");
    d.immobile_sub3 = QString();
    d.dati11300.pompa_calore.CheckPDC_raffrescamento = 1;
    d.datiApe.zona_termica_attestato = 100;
    Nuovo();
    ScriviSezioneDatiGenerali(ctl, s);
    EXPECT_EQ(Cella(15, 1, 2), QStringLiteral("/2"));
    EXPECT_TRUE(Cella(13, 1, 3).contains(QStringLiteral("raffrescata (m²): ") + Dec("100.00")));
    EXPECT_TRUE(Cella(13, 1, 3).endsWith(QStringLiteral("raffrescato (m³): ") + Dec("300.00")));
}

// Three flats, each zone heated and cooled, whose gross volumes (net / 0.75 from a take-off) sum above
// the general page's: the cooled building is the heated one, as the calculation read it; with one
// zone not cooled, the cooled zones' own sum. The certificate warns of the two volumes as the export does.
TEST_P(SezioniAPE, VolumeRaffrescatoDelleZoneTutteRaffrescate)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.area_pavi = 180;
    d.volume = 540;
    d.dati11300.pompa_calore.CheckPDC_raffrescamento = 0;
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        ZoneTermiche[std::size_t(z)].usato.clear();
    for (int z = 1; z <= 3; ++z) {
        ZonaTermica &zona = ZoneTermiche[std::size_t(z)];
        zona.usato = QStringLiteral("S");
        zona.superfice_utile = 60;
        zona.volume_lordo = 216;
        zona.raffrescamento.impianto_installato = 1;
    }
    SuperficiVolumi sv = CalcolaSuperficiVolumi(0);
    EXPECT_FLOAT_EQ(sv.volumeRaffrescato, 540);
    EXPECT_FLOAT_EQ(sv.areaRaffrescata, 180);
    EXPECT_FLOAT_EQ(sv.volumeRiscaldato, 540);
    Nuovo();
    ScriviSezioneDatiGenerali(ctl, s);
    EXPECT_TRUE(Cella(13, 1, 3).endsWith(QStringLiteral("raffrescato (m³): ") + Dec("540.00"))) << Cella(13, 1, 3).toStdString();
    const QString avviso = MancanzeCertificato();
    // The warning's figures in Italian, whatever the machine's locale, as the export writes them.
    EXPECT_TRUE(avviso.contains(QStringLiteral("(540,00 m³)"))) << avviso.toStdString();
    EXPECT_TRUE(avviso.contains(QStringLiteral("(648,00 m³)"))) << avviso.toStdString();

    ZoneTermiche[3].raffrescamento.impianto_installato = 0;
    sv = CalcolaSuperficiVolumi(0);
    EXPECT_FLOAT_EQ(sv.volumeRaffrescato, 432);
    EXPECT_FLOAT_EQ(sv.areaRaffrescata, 120);
    for (int z = 1; z <= 3; ++z)
        ZoneTermiche[std::size_t(z)].volume_lordo = 180;
    EXPECT_TRUE(AvvisoVolumiDiscordanti().isEmpty());
}

TEST_P(SezioniAPE, SuperficiDelleVariantiConLeUnita)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.area_pavi = 100;
    d.volume = 300;
    RigheApeConvenzionale[0].datiApe_ApeConvenzionaleSuperficie = 50;
    RigheApeConvenzionale[0].datiApe_ApeConvenzionale_volume = 150;
    RigheApeConvenzionale[59].datiApe_ApeConvenzionaleSuperficie = 10;
    RigheApeConvenzionale[59].datiApe_ApeConvenzionale_volume = 30;
    // Only a unit with a cooling generator adds to the cooled area and volume.
    RigheApeConvenzionale[59].datiApe_ApeConvenzionale_descrizione_generatore_raffrescamento =
        QStringLiteral("Pompa di calore - Ad espansione diretta");
    const SuperficiVolumi cert = CalcolaSuperficiVolumi(0), conv = CalcolaSuperficiVolumi(2);
    EXPECT_FLOAT_EQ(cert.areaRiscaldata, 100);
    EXPECT_FLOAT_EQ(cert.areaRaffrescata, 0);
    EXPECT_FLOAT_EQ(conv.areaRiscaldata, 160);
    EXPECT_FLOAT_EQ(conv.volumeRiscaldato, 480);
    EXPECT_FLOAT_EQ(conv.areaRaffrescata, 10) << "the cooled unit, then the cooled zones";
    EXPECT_FLOAT_EQ(conv.volumeRaffrescato, 30);
    RigheApeConvenzionale[59].datiApe_ApeConvenzionale_descrizione_generatore_raffrescamento.clear();
    EXPECT_FLOAT_EQ(CalcolaSuperficiVolumi(1).areaRaffrescata, 0) << "no unit cooled, no zone cooled";
    EXPECT_FLOAT_EQ(CalcolaSuperficiVolumi(1).volumeRaffrescato, 0);
    Nuovo(1);
    ScriviSezioneDatiGenerali(ctl, s);
    EXPECT_TRUE(Cella(13, 1, 3).endsWith(QStringLiteral("Volume lordo raffrescato (m³): ")));
}

// ---- Energy carriers ---------------------------------------------------------------------------

TEST_P(SezioniAPE, VettoriQuantitaEIndici)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.tipog = QStringLiteral("C");
    d.TipoCombustibile = 0;
    d.PCI = 0;   // the table's heating value
    energia_fossile_nearby[0].Totale = 1500.24f * 34.02f;   // natural gas at 9.45 kWh/Sm3
    fossile_riscaldamento = energia_fossile_nearby[0].Totale;
    energia_elettrica_nearby[0].Totale = 0.06f * 3.6f;
    EPI_nren[0].Totale = 87.34f;
    EPI_ren[0].Totale = -3.2f;
    CO2_equivalenti = 12.5f;
    Nuovo();
    ScriviSezionePrestazioneImpianti(ctl, s);
    EXPECT_EQ(s.contatoreTabelle, 12);
    EXPECT_EQ(s.rigaTabella, 16);
    EXPECT_EQ(Cella(12, 2, 3), Dec("0.1") + QStringLiteral(" kWh"));
    // Thousands grouped, as every energy of the papers.
    const QString g = QLocale().groupSeparator();
    EXPECT_EQ(Cella(12, 3, 3), QStringLiteral("1") + g + Dec("500.2") + QStringLiteral(" Sm³"));
    EXPECT_EQ(Cella(12, 4, 3), QString());
    EXPECT_EQ(Cella(12, 6, 4), Dec("87.3"));
    EXPECT_EQ(Cella(12, 11, 4), Dec("-3.2")) << "a negative index keeps its sign";
    EXPECT_EQ(Cella(12, 14, 4), Dec("12.5"));
    EXPECT_EQ(Cella(12, 5, 4), QStringLiteral("kWh/m² anno"));
    EXPECT_EQ(Cella(12, 13, 2), QStringLiteral("Teleriscaldamento"));
    const std::vector<bool> c = Caselle(ctl);
    ASSERT_EQ(c.size(), 14u);
    EXPECT_EQ(std::vector<bool>(c.begin(), c.begin() + 5), (std::vector<bool>{true, true, false, false, false}));
    // Stripes: white row 2, grey row 15; column 4 white under its grey heading; the blocks' inner lines.
    EXPECT_EQ(ctl.AttributoCella(12, 2, 2, C::Sfondo), ColoreRGB(255, 255, 255));
    EXPECT_EQ(ctl.AttributoCella(12, 15, 3, C::Sfondo), ColoreRGB(238, 238, 238));
    EXPECT_EQ(ctl.AttributoCella(12, 15, 4, C::Sfondo), ColoreRGB(255, 255, 255));
    EXPECT_EQ(ctl.AttributoCella(12, 1, 4, C::Sfondo), ColoreRGB(238, 238, 238));
    EXPECT_EQ(ctl.AttributoCella(12, 4, 4, C::BordoSopra), 0);
    EXPECT_EQ(ctl.AttributoCella(12, 6, 4, C::BordoSotto), 1);
    EXPECT_EQ(ctl.AttributoCella(12, 1, 2, C::LarghezzaColonna), 10206 - 6066);

    // 0.04 kWh does not tick the grid; coal in kg; the oil row by its code even with no fuel.
    energia_elettrica_nearby[0].Totale = 0.04f * 3.6f;
    d.TipoCombustibile = 3;
    Nuovo();
    ScriviSezionePrestazioneImpianti(ctl, s);
    EXPECT_EQ(Cella(12, 2, 3), QString());
    // ENEA/CTI's 7.92 kWh/kg of coal.
    EXPECT_EQ(Cella(12, 5, 3), QStringLiteral("1") + g + Dec("790.1") + QStringLiteral(" kg"));   // 1500.24 × 9.45 / 7.92
    EXPECT_EQ(Cella(12, 3, 3), QString()) << "the gas row is the gas generator's";
}

TEST_P(SezioniAPE, GasELGPDelloScaldacquaInDueRighe)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.tipog = QStringLiteral("C");
    d.TipoCombustibile = 0;
    d.PCI = 34.02f;
    d.acqua_calda_tipo_apparecchio = 12;
    energia_fossile_nearby[0].Totale = 36000;
    energia_fossile_nearby[0].W = 9640.8f;   // 100 Sm³ of LPG at ENEA/CTI's 26.78 kWh/Sm³
    // The calculation's split: the heater's LPG apart from the heating's natural gas.
    fossile_scaldacqua = 9640.8f;
    fossile_riscaldamento = 36000 - 9640.8f;
    const FigureVettori f = CalcolaFigureVettori(0);
    EXPECT_NEAR(f.Fgas, (36000.0 - 9640.8) / 34.02, 1e-2);
    EXPECT_NEAR(f.Fgpl, 100, 1e-3);
    Nuovo();
    ScriviSezionePrestazioneImpianti(ctl, s);
    EXPECT_EQ(Cella(12, 3, 3), Dec("774.8") + QStringLiteral(" Sm³"));   // (36000 - 9640.8) / 34.02
    EXPECT_EQ(Cella(12, 4, 3), Dec("100.0") + QStringLiteral(" Sm³"));

    // LPG heating: one quantity, in both rows that show it, by LPG's 26.78 kWh/Sm³ whatever PCI is typed.
    // The heater burns the heating's own fuel: the calculation keeps it in the heating's quantity.
    d.TipoCombustibile = 1;
    fossile_scaldacqua = 0;
    fossile_riscaldamento = 36000;
    d.PCI = 35;
    Nuovo();
    ScriviSezionePrestazioneImpianti(ctl, s);
    EXPECT_EQ(Cella(12, 4, 3), Formato(36000.0 / (26.78 * 3.6), u"#############0.0") + QStringLiteral(" Sm³"));
    EXPECT_FLOAT_EQ(DatiProgetto.PCI, 35) << "the section writes nothing of the project";
}

// A certificate of one unit: the national file and the extended one carry the unit's indices and class,
// the ones the paper prints, not the whole building's. With a reference of 100 kWh/m², 94.5 is A1
// (0.8 R < EP <= 1.0 R) and the building's 70.2 would be A2.
TEST_P(SezioniAPE, UnitaImmobiliareNelFileComeSullaCarta)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.datiApe.oggetto_attestato = 1;
    d.datiApe.zona_termica_attestato = 1;   // zone 2
    EPI_nren[0].Totale = 70.2f;
    EPI_ren[0].Totale = 1.4f;
    EPI_nren[2].Totale = 94.5f;
    EPI_nren[2].H = 94.5f;
    EPI_ren[2].Totale = 1.9f;
    Ep_gl_nren_edi_rif2019_2021 = 100;
    Nuovo();
    ScriviSezionePrestazioneImpianti(ctl, s);
    EXPECT_EQ(Cella(12, 6, 4), Dec("94.5"));
    EXPECT_EQ(Cella(12, 11, 4), Dec("1.9"));
    for (const bool estesa : {false, true}) {
        SCOPED_TRACE(estesa ? "extended" : "national");
        pugi::xml_document doc;
        ASSERT_TRUE(CostruisciDocumentoAPE2015(doc, QStringLiteral("cti"), QStringLiteral("1"), estesa));
        const pugi::xml_node ape = estesa ? doc.document_element().child("ape2015") : doc.document_element();
        const pugi::xml_node c = ape.first_element_by_path("prestazioneGlobale/prestazioneEnergeticaGlobale/classificazione");
        EXPECT_STREQ(c.child_value("epglnren"), "94.5");
        EXPECT_STREQ(c.child_value("classeEnergetica"), "A1");
        EXPECT_STREQ(ape.first_element_by_path("prestazioneImpianti/epglnren").text().get(), "94.5");
        EXPECT_STREQ(ape.first_element_by_path("prestazioneImpianti/epglren").text().get(), "1.9");
    }
    Ep_gl_nren_edi_rif2019_2021 = 0;
}

// The fuel's quantity and unit on paper are the national file's, for every fuel the carriers' table
// shows, after "Cancella generatore" as well as with a typed heating value: 34,020 MJ of natural gas
// are 1000 Sm³ (9.45 kWh/Sm³, 34.02 MJ/Sm³), 96,408 MJ of LPG 1000 Sm³ (26.78 kWh/Sm³), 42,696 MJ of gas
// oil 1000 kg (11.86 kWh/kg) under the schemas' `gasolio`, 28,512 MJ of coal 1000 kg (7.92 kWh/kg): ENEA/CTI's
// table for the certificate, on UNI 10389-1.
TEST_P(SezioniAPE, QuantitaEUnitaDelCombustibileComeNelFile)
{
    struct Caso {
        int codice;
        float energia;
        int riga;                   // the carriers' table row
        const char *elemento;       // the national file's carrier
        const char *unita, *codiceUnita;
    } casi[] = {
        {0, 34020, 3, "gasNaturale", " Sm³", "4"},
        {1, 96408, 4, "gpl", " Sm³", "4"},
        {3, 28512, 5, "carbone", " kg", "2"},
        {2, 42696, 6, "gasolio", " kg", "2"},
    };
    TipoDatiProgetto &d = DatiProgetto;
    for (const bool cancellato : {true, false}) {
        for (const Caso &k : casi) {
            SCOPED_TRACE(std::to_string(k.codice) + (cancellato ? " after Cancella generatore" : " typed PCI"));
            if (cancellato) {
                AzzeraGeneratoreProgetto();
                d.TipoCombustibile = k.codice;
            } else {
                d.TipoCombustibile = k.codice;
                d.PCI = 30;
            }
            d.tipog = QStringLiteral("C");
            energia_fossile_nearby[0].Totale = k.energia;
            fossile_riscaldamento = k.energia;   // no heater of its own: all of it the heating fuel's
            Nuovo();
            ScriviSezionePrestazioneImpianti(ctl, s);
            EXPECT_EQ(Cella(12, k.riga, 3), QStringLiteral("1") + QLocale().groupSeparator() + Dec("000.0") + QString::fromUtf8(k.unita));
            pugi::xml_document doc;
            const pugi::xml_node ape = ScriviAPE2015(doc, ScrittoreAPE2015{false, QStringLiteral("cti"), QString()},
                                                     QStringLiteral("1"));
            const pugi::xml_node c = ape.child("prestazioneImpianti").child(k.elemento);
            EXPECT_STREQ(c.child_value("consumoAnnuo"), "1000");
            EXPECT_STREQ(c.child_value("consumoAnnuoUM"), k.codiceUnita);
        }
    }
    // "Cancella generatore" leaves natural gas with the table's heating values.
    AzzeraGeneratoreProgetto();
    EXPECT_FLOAT_EQ(d.PCI, 34.02f);
    EXPECT_FLOAT_EQ(d.PCS, 35.16f);
}

TEST_P(SezioniAPE, FotovoltaicoESolareSempreInKWh)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.rinnovabili_fotovoltaico = 1;
    d.rinnovabili_solare_termico = 1;
    E_el_pv_out_tot = 3600;
    Q_sol_out_tot = 0;
    // 3600 MJ are 1000 kWh in every setting, as the label says; the setting chooses the pattern.
    struct Caso {
        const char *unita;
        bool debug;
        const char16_t *modello;
    } casi[] = {
        {"kWh", false, u"###,###,###,###,##0.0"},
        {"kWh", true, u"###############0"},
        {"MJ", false, u"###,###,###,###,##0"},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.unita);
        documenti.unita = QString::fromLatin1(k.unita);
        documenti.debug = k.debug;
        Nuovo();
        ScriviSezionePrestazioneImpianti(ctl, s);
        EXPECT_EQ(Cella(12, 10, 3), Formato(1000.0, QStringView(k.modello)) + QStringLiteral(" kWh"));
        EXPECT_EQ(Cella(12, 11, 3), QStringLiteral("- kWh")) << "a plant without output";
    }
}

TEST_P(SezioniAPE, FigureConvenzionaliMedieSulleUnitaConValore)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.area_pavi = 100;
    d.volume = 300;
    d.superficie = 200;
    EP_H_nd = 80;
    prestazione_estiva = 0.02f;
    CO2_equivalenti = 20;
    EPI_nren[0].Totale = 90;
    EPI_ren[0].Totale = 10;
    energia_elettrica_nearby[0].Totale = 360;
    // Unit 0 loaded from a project file, unit 5 typed in the window with its five values only.
    UnitaImmobiliareApeConvenzionale &u = RigheApeConvenzionale[0];
    u.datiApe_ApeConvenzionaleSuperficie = 50;
    u.EdatiApe_ApeConvenzionaleEPgl_nren = 120;
    u.EdatiApe_ApeConvenzionaleEPgl_ren = 30;
    u.datiApe_ApeConvenzionale_EPHnd = 110;
    u.datiApe_ApeConvenzionale_co2 = 26;
    u.datiApe_ApeConvenzionale_volume = 150;
    u.datiApe_ApeConvenzionale_Energia_elettrica_da_rete = 40;
    UnitaImmobiliareApeConvenzionale &t = RigheApeConvenzionale[5];
    t.datiApe_ApeConvenzionaleDescrizione = QStringLiteral("Appartamento 2");
    t.datiApe_ApeConvenzionaleSuperficie = 100;
    t.EdatiApe_ApeConvenzionaleEPgl_nren = 60;

    const FigureVettori v = CalcolaFigureVettori(1);
    EXPECT_NEAR(v.EPnren, (90 * 100 + 120 * 50 + 60 * 100) / 250.0, 1e-3);
    EXPECT_NEAR(v.EPren, (10 * 100 + 30 * 50) / 250.0, 1e-3) << "over the area of the EPgl,nren mean";
    EXPECT_NEAR(v.E, 100 + 40, 1e-3);
    EXPECT_NEAR(v.C, (20 * 100 + 26 * 50) / 150.0, 1e-3) << "the typed unit carries no CO2";
    const FigureFabbricato f = CalcolaFigureFabbricato(1);
    EXPECT_NEAR(f.EPHnd, (80 * 100 + 110 * 50) / 150.0, 1e-3);
    EXPECT_NEAR(f.Asol, 0.02, 1e-6) << "no unit has one";
    EXPECT_NEAR(f.V, 450, 1e-3);
    EXPECT_NEAR(f.SV, 200 / 450.0, 1e-6);
    // Yie over the units that carry one; the project's own only when the calculation gave it.
    YieCalcolato = 0;
    Yie = 0;
    t.datiApe_ApeConvenzionale_Yie = 0.10f;
    FigureFabbricato y = CalcolaFigureFabbricato(1);
    EXPECT_TRUE(y.YieCalcolato);
    EXPECT_NEAR(y.Yie, 0.10, 1e-6) << "not 0.10 x 100 / 200";
    YieCalcolato = -1;
    Yie = 0.16f;
    EXPECT_NEAR(CalcolaFigureFabbricato(1).Yie, (0.16 * 100 + 0.10 * 100) / 200.0, 1e-6);
    YieCalcolato = 0;
    t.datiApe_ApeConvenzionale_Yie = 0;
    EXPECT_FALSE(CalcolaFigureFabbricato(3).YieCalcolato) << "no value anywhere: Non calcolabile";

    // The worked case: 100 m² at 80 and a typed unit of 100 m² give 80, not 40.
    u = {};
    EXPECT_NEAR(CalcolaFigureFabbricato(2).EPHnd, 80, 1e-4);
    EXPECT_NEAR(CalcolaFigureVettori(0).EPnren, 90, 1e-4) << "the certificate proper: the project's own";
}

// ---- Recommendations and exported energy ----------------------------------------------------

// One rule for the REN code of a row in the certificate and in the national file: a code of the
// list (0 "REN1" .. 5 "REN6") as stored, any other the row's own, as a new project has it.
TEST_P(SezioniAPE, CodiceRENFuoriElencoComeLaRigaNelCertificatoENelFile)
{
    DatiApe &a = DatiProgetto.datiApe;
    a.Intervento[4] = QStringLiteral("Caldaia a condensazione");
    a.InterventoEpi[4] = 80;
    a.InterventoAnni[4] = 6;
    const std::pair<int, int> casi[] = {{0, 1}, {5, 6}, {-1, 4}, {6, 4}, {9, 4}, {-3, 4}};
    for (const auto &[codice, ren] : casi) {
        SCOPED_TRACE(codice);
        a.codiciREN[4] = codice;
        Nuovo();
        ScriviTabellaRaccomandazioni(ctl, s);
        EXPECT_EQ(Cella(13, 5, 1), QStringLiteral("REN%1").arg(ren));
        pugi::xml_document doc;
        const pugi::xml_node ape = ScriviAPE2015(doc, ScrittoreAPE2015{false, QStringLiteral("cti"), QString()}, QStringLiteral("1"));
        EXPECT_STREQ(ape.first_element_by_path("raccomandazioni/interventoRaccomandato/codice").text().get(),
                     std::to_string(ren - 1).c_str());
    }
}

// A recommendation without a payback: "nessun ritorno" in words on the certificate, never "0,0"; the
// national file cannot say it (its payback is a number of years of at least 0), so the row stays out of
// the file and the export says so; with no other row the file keeps its one "Non specificato".
TEST_P(SezioniAPE, InterventoSenzaRitornoNelCertificatoENelFile)
{
    DatiApe &a = DatiProgetto.datiApe;
    a.Intervento[1] = QStringLiteral("Pompa di calore");
    a.codiciREN[1] = 0;
    a.InterventoEpi[1] = 44.2f;
    a.InterventoAnni[1] = 0;
    a.Intervento[2] = QStringLiteral("Cappotto termico");
    a.codiciREN[2] = 1;
    a.InterventoEpi[2] = 30;
    a.InterventoAnni[2] = 8.5f;
    Nuovo();
    ScriviTabellaRaccomandazioni(ctl, s);
    EXPECT_EQ(Cella(13, 2, 4), QStringLiteral("nessun ritorno"));
    EXPECT_EQ(Cella(13, 3, 4), Dec("8.5"));
    {
        pugi::xml_document doc;
        const pugi::xml_node ape = ScriviAPE2015(doc, ScrittoreAPE2015{false, QStringLiteral("cti"), QString()}, QStringLiteral("1"));
        const auto righe = ape.child("raccomandazioni").children("interventoRaccomandato");
        ASSERT_EQ(std::distance(righe.begin(), righe.end()), 1);
        EXPECT_STREQ(ape.first_element_by_path("raccomandazioni/interventoRaccomandato/tipoInterventoRaccomandato").text().get(),
                     "Cappotto termico");
        EXPECT_STREQ(ape.first_element_by_path("raccomandazioni/interventoRaccomandato/tempoRitornoInvestimento").text().get(),
                     "8.5");
        const QStringList avvisi = TogliValoriNonCalcolati(ape);
        EXPECT_TRUE(avvisi.contains(QStringLiteral("L'intervento raccomandato REN1 non ha tempo di ritorno dell'investimento: "
                                                   "il file non lo riporta, perché il tracciato chiede un numero di anni.")))
            << avvisi.join("\n").toStdString();
    }
    a.Intervento[2].clear();
    pugi::xml_document doc;
    const pugi::xml_node ape = ScriviAPE2015(doc, ScrittoreAPE2015{false, QStringLiteral("cti"), QString()}, QStringLiteral("1"));
    EXPECT_STREQ(ape.first_element_by_path("raccomandazioni/interventoRaccomandato/tipoInterventoRaccomandato").text().get(),
                 "Non specificato");
    a.Intervento[1].clear();
}

TEST_P(SezioniAPE, RaccomandazioniNelCertificatoENelleVarianti)
{
    DatiApe &a = DatiProgetto.datiApe;
    a.Intervento[1] = QStringLiteral("  Cappotto termico  ");
    a.codiciREN[1] = 0;
    a.RistrutturazioneImportante[1] = 1;
    a.InterventoAnni[1] = 12.25f;
    a.InterventoEpi[1] = 54.3f;
    a.Intervento[2] = QStringLiteral("   ");   // blanks: no code, but the other columns
    a.codiciREN[2] = 5;
    a.RistrutturazioneImportante[2] = 2;
    a.InterventoAnni[2] = 141.58f;   // beyond 20 years: printed as computed
    Ep_gl_nren_edi_rif2019_2021 = 0;
    DatiProgetto.prestazione_energetica_raggiungibile = -40;

    Nuovo();
    ScriviTabellaRaccomandazioni(ctl, s);
    EXPECT_EQ(s.contatoreTabelle, 13);
    EXPECT_EQ(s.rigaTabella, 8);
    EXPECT_EQ(s.coloreIntestazioni, Verde);
    EXPECT_EQ(ctl.AttributoCella(12, 1, 1, C::Sfondo), Verde);
    EXPECT_EQ(Cella(13, 2, 1), QStringLiteral("REN1"));
    EXPECT_EQ(Cella(13, 2, 2), QStringLiteral("Cappotto termico"));
    EXPECT_EQ(Cella(13, 2, 3), QStringLiteral("X"));
    EXPECT_EQ(Cella(13, 2, 4), Dec("12.3"));
    EXPECT_TRUE(Cella(13, 2, 5).endsWith(QStringLiteral(" - ") + Dec("54.3") + QStringLiteral(" (kWh/m² anno)")));
    EXPECT_EQ(Cella(13, 3, 1), QString());
    EXPECT_EQ(Cella(13, 3, 2), QString());
    EXPECT_EQ(Cella(13, 3, 3), QString());
    EXPECT_EQ(Cella(13, 3, 4), Dec("141.6"));
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(Cella(13, 4, c), QString()) << "no intervention 3";
    EXPECT_EQ(Cella(13, 3, 6), Dec("-40.0") + QStringLiteral("\nkWh/m² anno"));
    EXPECT_EQ(ctl.AttributoCella(13, 1, 2, C::LarghezzaColonna), 10206 - (794 + 1417 + 1587 + 2268 + 1587));
    EXPECT_EQ(ctl.AttributoCella(13, 4, 6, C::BordoSopra), 0);

    for (int variante : {1, 3}) {
        Nuovo(variante);
        ScriviTabellaRaccomandazioni(ctl, s);
        EXPECT_EQ(ctl.AttributoCella(12, 2, 1, C::Sfondo), Grigio);
        EXPECT_EQ(s.coloreIntestazioni, Verde) << "the colour is put back";
        EXPECT_EQ(Cella(13, 3, 1), QStringLiteral("REN6")) << "every row its code";
        EXPECT_EQ(Cella(13, 5, 2), QStringLiteral("RACCOMANDAZIONI NON RICHIESTE"));
        EXPECT_EQ(Cella(13, 2, 2), QString());
        EXPECT_EQ(Cella(13, 2, 3) + Cella(13, 2, 4) + Cella(13, 2, 5) + Cella(13, 2, 6) + Cella(13, 3, 6), QString());
    }
    EXPECT_EQ(a.Intervento[1], QStringLiteral("  Cappotto termico  "));

    // Exported energy: 36 MJ are 10 kWh; none, "0 kWh/anno".
    for (const auto &[mj, testo, vettore] : {std::tuple{36.0f, Dec("10.0") + QStringLiteral(" kWh/anno"), QStringLiteral("Vettore energetico: Elettricità")},
                                             std::tuple{-5.0f, QStringLiteral("0 kWh/anno"), QStringLiteral("Vettore energetico: ")}}) {
        energia_elettrica_exported[0].Totale = mj;
        Nuovo();
        ScriviRiquadroEnergiaEsportata(ctl, s);
        EXPECT_EQ(Cella(12, 1, 2), testo);
        EXPECT_EQ(Cella(12, 1, 3), vettore);
        EXPECT_EQ(ctl.AttributoCella(12, 1, 1, C::Sfondo), ColoreRGB(214, 224, 204));
        EXPECT_EQ(ctl.AttributoCella(12, 1, 2, C::LarghezzaColonna), 3402);
    }
}

// ---- Building and plant detail -------------------------------------------------------------

TEST_P(SezioniAPE, DettaglioFabbricato)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.volume = 1234.5f;
    d.superficie = 500;
    ssuv = 0.41f;
    EP_H_nd = 75.456f;
    prestazione_estiva = 0.0234f;
    YieCalcolato = 0;
    Nuovo();
    ScriviSezioneDettaglioFabbricato(ctl, s);
    // The volume with one or two decimals.
    EXPECT_EQ(Cella(12, 1, 2), Dec("1234.5"));
    EXPECT_EQ(Cella(12, 2, 2), Dec("500.00"));
    EXPECT_EQ(Cella(12, 3, 2), Dec("0.41"));
    EXPECT_EQ(Cella(12, 4, 2), Dec("75.46"));
    EXPECT_EQ(Cella(12, 5, 2), Dec("0.023"));
    EXPECT_EQ(Cella(12, 6, 2), QStringLiteral("Non calcolabile"));
    EXPECT_EQ(Cella(12, 6, 3), QStringLiteral("W/m² K"));
    EXPECT_EQ(ctl.AttributoCella(12, 1, 3, C::Sfondo), ColoreRGB(214, 224, 204));
    EXPECT_EQ(ctl.AttributoCella(12, 1, 2, C::LarghezzaColonna), 10206 - 7994);
    // The subscripts 6 pt, the lead letters 8.
    ctl.SetSelStart(ctl.InizioCella(12, 4, 1));
    EXPECT_EQ(ctl.DimensioneFont(), 8);
    ctl.SetSelStart(ctl.InizioCella(12, 4, 1) + 3);
    EXPECT_EQ(ctl.DimensioneFont(), 6);

    // A variant without volume: no S/V, its unit all the same; without a Yie anywhere, none.
    d.volume = 0;
    Nuovo(2);
    ScriviSezioneDettaglioFabbricato(ctl, s);
    EXPECT_EQ(Cella(12, 3, 2), QString());
    EXPECT_EQ(Cella(12, 3, 3), QStringLiteral("1/m"));
    EXPECT_EQ(Cella(12, 6, 2), QStringLiteral("Non calcolabile"));
    RigheApeConvenzionale[0].datiApe_ApeConvenzionaleSuperficie = 50;
    RigheApeConvenzionale[0].datiApe_ApeConvenzionale_Yie = 0.125f;
    Nuovo(2);
    ScriviSezioneDettaglioFabbricato(ctl, s);
    EXPECT_EQ(Cella(12, 6, 2), Dec("0.125"));

    // Two decimals where the volume has them, one where it has none.
    for (const auto &[v, atteso] : {std::pair{1234.56f, "1234.56"}, std::pair{800.0f, "800.0"}}) {
        d.volume = v;
        Nuovo();
        ScriviSezioneDettaglioFabbricato(ctl, s);
        EXPECT_EQ(Cella(12, 1, 2), Dec(atteso)) << atteso;
    }
}

TEST_P(SezioniAPE, DettaglioImpiantiRigheESoluzioni)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.tipog = QStringLiteral("C");
    d.descrizione_generatore = QStringLiteral("  ");
    d.TipoCombustibile = 1;
    d.potenza_utile = 24;
    d.acqua_calda = 1;
    d.ACSInRisc = 1;
    d.datiApe.anno_riscaldamento = 0;
    eta_2105_H = 0.9234f;
    EPI_nren[0].H = -2;
    EPI_ren[0].H = 0;
    Nuovo();
    ScriviSezioneDettaglioImpianti(ctl, s);
    ASSERT_EQ(ctl.NumeroRigheTabella(12), 9);
    EXPECT_EQ(s.rigaTabella, 10);
    const QStringList servizi = {QStringLiteral("Servizio\nenergetico"), QStringLiteral("Climatizzazione invernale"),
                                 QStringLiteral("Climatizzazione estiva"), QStringLiteral("Prod. acqua calda sanitaria"),
                                 QStringLiteral("Impianti combinati"), QStringLiteral("Produzione da fonti rinnovabili"),
                                 QStringLiteral("Ventilazione meccanica"), QStringLiteral("Illuminazione"),
                                 QStringLiteral("Trasporto di persone o cose")};
    for (int r = 1; r <= 9; ++r)
        EXPECT_EQ(Cella(12, r, 1), servizi[r - 1]);
    EXPECT_EQ(Cella(12, 2, 2), QStringLiteral("Generatore a combustione"));
    EXPECT_EQ(Cella(12, 2, 3), QString()) << "a year of 0";
    EXPECT_EQ(Cella(12, 2, 5), QStringLiteral("GPL"));
    EXPECT_EQ(Cella(12, 2, 6), Dec("24.0"));
    EXPECT_EQ(Cella(12, 2, 7), Dec("0.923"));
    EXPECT_EQ(Cella(12, 2, 8), QStringLiteral("-"));
    EXPECT_EQ(Cella(12, 2, 9), Dec("-2.0"));
    EXPECT_EQ(Cella(12, 3, 8) + Cella(12, 3, 9), QStringLiteral("--")) << "no cooling";
    EXPECT_EQ(Cella(12, 4, 2), QStringLiteral("Integrato nel generatore per il riscaldamento"));
    EXPECT_EQ(Cella(12, 4, 5), QStringLiteral("GPL"));
    EXPECT_EQ(Cella(12, 4, 6), Dec("24.0"));
    EXPECT_EQ(ctl.AttributoCella(12, 1, 1, C::Sfondo), ColoreRGB(173, 194, 153));
    EXPECT_EQ(ctl.AttributoCella(12, 5, 1, C::Sfondo), ColoreRGB(214, 224, 204));
    EXPECT_EQ(ctl.AttributoCella(12, 5, 2, C::LarghezzaColonna), 10206 - 8220);

    // District heating: its substation's power and the calculation's efficiency. All five
    // renewables: 13 rows, the PV's peak power.
    d.tipog = QStringLiteral("L");
    d.teleriscaldamento.potenza_nominale_sottostazione = 35;
    d.biomasse.potenza_utile_nominale = 99;
    d.biomasse.rendimento_dichiarato = 0.5f;
    d.rinnovabili_solare_termico = d.rinnovabili_fotovoltaico = d.rinnovabili_biomasse = d.rinnovabili_cogenerazione =
        d.rinnovabili_teleriscaldamento = 1;
    d.rinnovabili_fv_Kpv = 0.15f;
    d.rinnovabili_fv_sup_tot = 20;
    // The network is a renewable plant as far as its supplier declares a renewable share.
    d.fp_ren_tele = 0.2f;
    Nuovo();
    ScriviSezioneDettaglioImpianti(ctl, s);
    ASSERT_EQ(ctl.NumeroRigheTabella(12), 13);
    EXPECT_EQ(Cella(12, 2, 2), QStringLiteral("Teleriscaldamento"));
    EXPECT_EQ(Cella(12, 2, 6), Dec("35.0"));
    EXPECT_EQ(Cella(12, 2, 7), Dec("0.923"));
    EXPECT_EQ(Cella(12, 7, 2), QStringLiteral("Solare fotovoltaico"));
    EXPECT_EQ(Cella(12, 7, 6), Dec("3.0"));
    EXPECT_EQ(Cella(12, 8, 7), Dec("0.500"));
    EXPECT_EQ(Cella(12, 10, 5), QStringLiteral("Teleriscaldamento"));
    EXPECT_EQ(Cella(12, 10, 6), Dec("35.0"));
    EXPECT_EQ(Cella(12, 11, 1), QStringLiteral("Ventilazione meccanica"));

    // A heat pump with a combustion generator.
    d.rinnovabili_solare_termico = d.rinnovabili_fotovoltaico = d.rinnovabili_biomasse = d.rinnovabili_cogenerazione =
        d.rinnovabili_teleriscaldamento = 0;
    d.tipog = QStringLiteral("T");
    d.descrizione_generatore = QStringLiteral("Ibrido");
    d.TipoCombustibile = 0;
    d.dati11300.ComboTipologiaAzionamento = 1;
    d.dati11300.ComboTipologiaSistema = 2;
    Nuovo();
    ScriviSezioneDettaglioImpianti(ctl, s);
    EXPECT_EQ(Cella(12, 2, 2), QStringLiteral("Pompa di calore - Sistemi idronici \"aria-acqua\" (raffreddati ad aria)/Ibrido"));
    EXPECT_EQ(Cella(12, 2, 5), QStringLiteral("Gas/Metano"));
}

// Hot water made by the heating heat pump: the pump's carrier and its 8 kW, not the 23 kW of the
// boiler field the project does not use; a hybrid shows both, as its heating row does.
TEST_P(SezioniAPE, AcquaCaldaDallaPompaDiCaloreDelRiscaldamento)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.descrizione_generatore = QStringLiteral("Pompa");
    d.TipoCombustibile = 0;
    d.potenza_utile = 23;
    d.resa = 8;
    d.Potenza_acs = 2.5f;
    d.acqua_calda = 1;
    d.ACSInRisc = 1;
    d.acqua_calda_tipo_apparecchio = 0;
    d.dati11300.ComboTipologiaSistema = 2;
    d.dati11300.ComboTipologiaAzionamento = 0;
    const std::tuple<const char *, const char *, const char *> casi[] = {
        {"P", "Elettricità", "8.0"}, {"T", "Elettricità/Metano", "8.0/23.0"}, {"C", "Metano", "23.0"}};
    for (const auto &[tipog, vettore, potenza] : casi) {
        SCOPED_TRACE(tipog);
        d.tipog = QString::fromLatin1(tipog);
        Nuovo();
        ScriviSezioneDettaglioImpianti(ctl, s);
        EXPECT_EQ(Cella(12, 4, 1), QStringLiteral("Prod. acqua calda sanitaria"));
        EXPECT_EQ(Cella(12, 4, 2), QStringLiteral("Integrato nel generatore per il riscaldamento"));
        EXPECT_EQ(Cella(12, 4, 5), QString::fromUtf8(vettore));
        EXPECT_EQ(Cella(12, 4, 6), Dec(potenza));
        EXPECT_EQ(Cella(12, 4, 5), Cella(12, 2, 5)) << "the heating row's carrier";
    }
    // A hot-water heat pump of its own keeps its power.
    d.tipog = QStringLiteral("P");
    d.acqua_calda_tipo_apparecchio = 11;
    d.resaACS = 3.5f;
    Nuovo();
    ScriviSezioneDettaglioImpianti(ctl, s);
    EXPECT_EQ(Cella(12, 4, 6), Dec("3.5"));
}

// The cooling row's power is the plant's, as the balance record's cooling slots hold it: three flats
// with a 3.5 kW machine each give 10.5 kW, with the third at 5 kW 12.0 (not the first zone's 3.5); a
// heat pump that cools adds its own 8 kW.
TEST_P(SezioniAPE, DettaglioImpiantiRaffrescamentoLaPotenzaDellImpianto)
{
    CostruttoreProgetto c;
    const int zone[] = {c.Zona(50, 150), c.Zona(50, 150), c.Zona(40, 120)};
    const auto registra = [] {
        for (int m = 1; m <= 12; ++m)
            RegistraBilancioRaffrescamento(m, {});
    };
    for (const auto &[terza, attesa] : {std::pair{3.5f, "10.5"}, std::pair{5.0f, "12.0"}}) {
        SCOPED_TRACE(attesa);
        for (const int z : zone) {
            RaffrescamentoZona &r = c.zona(z).raffrescamento;
            r.impianto_installato = 1;
            r.ComboTipologiaSistema = 0;
            r.PotenzaMacchinaFrigorifera = z == zone[2] ? terza : 3.5f;
        }
        registra();
        Nuovo();
        ScriviSezioneDettaglioImpianti(ctl, s);
        EXPECT_EQ(Cella(12, 3, 1), QStringLiteral("Climatizzazione estiva"));
        EXPECT_EQ(Cella(12, 3, 6), Dec(attesa));
    }
    // The heating heat pump cooling the zones as well: its share in the record beside the chillers'.
    BilancioMese(ServizioBilancio::Raffrescamento, 7).generatori[bilancio::PompaCaloreRaffrescamento] = {
        TipoGeneratoreBilancio::PompaCalore, VettoreBilancio::Elettricita, 100, 30};
    BilancioMese(ServizioBilancio::Raffrescamento, 7).generatori[bilancio::PompaCaloreRaffrescamento].potenza_nominale = 8;
    Nuovo();
    ScriviSezioneDettaglioImpianti(ctl, s);
    EXPECT_EQ(Cella(12, 3, 6), Dec("20.0"));
}

TEST_P(SezioniAPE, DettaglioImpiantiConvenzionaleConLeUnita)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.tipog = QStringLiteral("C");
    d.acqua_calda = 0;
    eta_2105_H = 0.9f;
    UnitaImmobiliareApeConvenzionale &u0 = RigheApeConvenzionale[0], &u3 = RigheApeConvenzionale[3];
    u0.datiApe_ApeConvenzionale_descrizione_generatore = QStringLiteral("Caldaia unità 0");
    u0.datiApe_ApeConvenzionale_tipog = QStringLiteral("P");
    u0.datiApe_ApeConvenzionale_resa = 7;
    u3.datiApe_ApeConvenzionale_descrizione_generatore = QStringLiteral("Caldaia unità 3");
    u3.datiApe_ApeConvenzionale_tipog = QStringLiteral("B");
    u3.datiApe_ApeConvenzionale_descrizione_generatore_acs = QStringLiteral("Boiler unità 3");
    u3.datiApe_ApeConvenzionale_myEpi_nren[2] = 15;
    RigheApeConvenzionale[7].datiApe_ApeConvenzionale_descrizione_generatore = QStringLiteral("   ");
    Nuovo(1);
    ScriviSezioneDettaglioImpianti(ctl, s);
    ASSERT_EQ(ctl.NumeroRigheTabella(12), 12);
    EXPECT_TRUE(Cella(12, 1, 7).endsWith(QStringLiteral("\nNON RICHIESTA")));
    EXPECT_EQ(Cella(12, 3, 2), QStringLiteral("Caldaia unità 0"));
    EXPECT_EQ(Cella(12, 3, 5), QStringLiteral("Elettricità"));
    EXPECT_EQ(Cella(12, 3, 6), Dec("7.0"));
    EXPECT_EQ(Cella(12, 4, 5) + Cella(12, 4, 6), QString()) << "neither C nor P";
    EXPECT_EQ(Cella(12, 5, 1), QStringLiteral("Climatizzazione estiva"));
    EXPECT_EQ(Cella(12, 7, 2), QStringLiteral("Boiler unità 3"));
    EXPECT_EQ(Cella(12, 7, 9), Dec("15.0"));
    for (int r = 2; r <= 12; ++r)
        EXPECT_EQ(Cella(12, r, 7), QString()) << "no efficiency in a conventional certificate, row " << r;
}

INSTANTIATE_TEST_SUITE_P(Locale, SezioniAPE, ::testing::Values("C", "it_IT.UTF-8"));

} // namespace
