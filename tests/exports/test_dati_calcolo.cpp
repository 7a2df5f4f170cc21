// The complete APE2015 document and the national extended file: the roots and their namespace, the
// calculation section's leaves against a table written here from the project's fields, and the check
// by the program and by xmllint against the complete schema.
#include "supporto_esportazioni.h"

#include "ambiente_prova.h"
#include "costruttore_progetto.h"
#include "progetti_prova.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "engine/calcolo.h"
#include "exports/ape2015/ape2015.h"
#include "exports/ape2015/dati_calcolo.h"
#include "exports/controllo_schema.h"
#include "exports/valori_xml.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/ombreggiamento.h"
#include "model/progetto.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

class ImpostazioniProva {
public:
    ImpostazioniProva() : prima_(Impostazioni)
    {
        Impostazioni.NumeroCertificatoSoftware = QStringLiteral("4321");
        ImpostaCartellaSchemi(CartellaSchemiSorgente());
    }
    ~ImpostazioniProva()
    {
        Impostazioni = prima_;
        ImpostaCartellaSchemi(QString());
    }

private:
    ImpostazioniProgramma prima_;
};

// The leaves of datiCalcolo written so far, as the project's fields give them.
Foglie AttesiDatiCalcolo(const QString &chiave)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const TipoDatiClimatici &c = d.DatiClimatici;
    const bool er = chiave == QLatin1String("emilia romagna");
    Foglie f;
    auto A = [&](const QString &p, const QString &v) { f.emplace_back(QStringLiteral("datiCalcolo/") + p, v); };
    A("info/copyright", "FORMATO XML APE2015 STANDARD NAZIONALE - COMPLETO");
    A("info/versione", er ? "3.00" : "5.00");
    A("info/dataVersione", er ? "2016-01-27" : "2016-12-19");
    // ambito2015 -> the schema's list of interventions.
    const std::map<int, const char *> tipologie = {{0, "0"}, {3, "1"}, {4, "2"},  {5, "3"},  {6, "4"}, {7, "5"},
                                                   {9, "5"}, {10, "5"}, {11, "5"}, {1, "6"}, {2, "6"}, {8, "6"}};
    A("datiGenerali/tipologiaIntervento", QString::fromLatin1(tipologie.at(d.ambito2015)));
    A("datiGenerali/proceduraCalcolo", "0");
    A("datiGenerali/metodoCalcolo", "0");
    A("datiGenerali/superficiCalcolo", "0");
    A("datiGenerali/codiceISTAT", c.Istat.trimmed());
    A("datiGenerali/regione", c.regione);
    A("datiGenerali/comune", c.comune.toUpper());
    A("datiGenerali/indirizzo", d.immobile_indirizzo.trimmed());
    A("datiGenerali/civico", d.immobile_civico.trimmed());
    if (d.numero_piani > 0)
        A("datiGenerali/nPianiComplessivi", QString::number(d.numero_piani));
    const QDate titolo = QDate::fromString(d.DataRichiestaTitolo, QStringLiteral("dd/MM/yyyy"));
    if (titolo.isValid())
        A("datiGenerali/dataTitoloAbilitativo", titolo.toString(QStringLiteral("yyyy-MM-dd")));
    A("datiGenerali/gradiGiorno", Piano(c.gradi_giorno));
    A("datiGenerali/zonaClimatica", c.zona_climatica.trimmed());
    A("datiGenerali/latitudineGIS", F(d.latitudine_effettiva, 4));
    A("datiGenerali/longitudineGIS", F(d.longitudine_effettiva, 4));
    A("datiGenerali/altitudine", Piano(c.altezza_slm));
    for (int m = 1; m <= 12; ++m)
        A("datiGenerali/temperatureMedieMensili/valore", Piano(c.temperature_esterne[m]));
    for (int m = 1; m <= 12; ++m)
        A("datiGenerali/UmiditaRelativaMensile/valore", Piano(c.UmRelEst));
    const std::pair<const char *, int> esposizioni[] = {{"nord", 7},  {"nordEst", 6},   {"Est", 5},
                                                        {"SudEst", 4}, {"SudOvest", 4}, {"Ovest", 5},
                                                        {"NordOvest", 6}, {"orizzontale", 0}, {"Sud", 3}};
    for (const auto &[nome, tipo] : esposizioni)
        for (int m = 1; m <= 12; ++m) {
            const auto &r = c.irraggiamenti[m];
            A(QStringLiteral("datiGenerali/Irradiazioni/%1/valore").arg(QLatin1String(nome)),
              Piano(tipo == 0 ? r[1] + r[2] : r[tipo]));
        }
    return f;
}

void ConfrontaFoglie(const Foglie &scritte, const Foglie &attese)
{
    const std::size_t n = std::max(scritte.size(), attese.size());
    for (std::size_t i = 0; i < n; ++i) {
        const QString s = i < scritte.size() ? scritte[i].first + " = " + scritte[i].second : QStringLiteral("(nothing)");
        const QString a = i < attese.size() ? attese[i].first + " = " + attese[i].second : QStringLiteral("(nothing)");
        ASSERT_EQ(s.toStdString(), a.toStdString()) << "leaf " << i;
    }
}

// The sections not yet written: the schema's first fault is the one required child datiCalcolo misses
// after datiGenerali, so that everything before it passed.
void PrimoDifettoDopoDatiGenerali(const QByteArray &testo, const QString &file)
{
    // xmllint reads the text the program checked (the namespace supplied where the file has none).
    const EsitoControlloSchema c = ControllaSchema(testo, SchemaXML::APE2015completo_v5);
    EXPECT_EQ(c.percorso.toStdString(), "documento/datiCalcolo") << c.motivo.toStdString();
    EXPECT_EQ(c.motivo.toStdString(), "manca un elemento richiesto");

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
    f.close();
    const EsitoXmllint x = Xmllint(file, CartellaSchemiSorgente() + QStringLiteral("/APE2015completo-schema-v5.0.0.xsd"));
    if (x.assente)
        return;
    const QStringList righe = x.uscita.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_TRUE(righe.first().contains(QLatin1String("Element '{http://www.csi.it/sicee/siceeweb/xml/xmlapecompleto2015/data}datiCalcolo': Missing child element(s). Expected is ( {http://www.csi.it/sicee/siceeweb/xml/xmlapecompleto2015/data}fabbricato )")))
        << x.uscita.toStdString();
}

struct Caso {
    const ProgettoEsportato *progetto;
    const char *locale;
};

std::vector<Caso> Casi()
{
    std::vector<Caso> v;
    for (const ProgettoEsportato &p : Progetti)
        for (const char *l : {"C", "it_IT.UTF-8"})
            v.push_back({&p, l});
    return v;
}

class DocumentoCompleto : public testing::TestWithParam<Caso> {};

TEST_P(DocumentoCompleto, RootsNamespaceAndCalculationLeavesFromTheProject)
{
    const Caso &c = GetParam();
    LocaleProva locale(c.locale);
    AmbienteProva ambiente;
    ImpostazioniProva impostazioni;
    Costruisci(ambiente, c.progetto->costruisci);
    EseguiCalcolo();
    RegistroMessaggi registro;
    const QString ns = Impostazioni.NamespaceApeCompleto;

    struct Forma {
        const char *nome;
        const char *regione;    // the document writer's region; nullptr for the extended national file
        bool namespaceAtteso;
    };
    for (const Forma &forma : {Forma{"piemonte", "Piemonte", true}, Forma{"liguria", "Liguria", false},
                               Forma{"friuli", "Friuli Venezia Giulia", false}, Forma{"estesa_cti", nullptr, false}}) {
        SCOPED_TRACE(forma.nome);
        pugi::xml_document doc;
        if (forma.regione)
            CostruisciDocumentoAPE2015Completo(doc, QString::fromUtf8(forma.regione), QStringLiteral("4321"));
        else
            ASSERT_TRUE(CostruisciDocumentoAPE2015(doc, QStringLiteral("cti"), QStringLiteral("4321"), true));
        const pugi::xml_node radice = doc.document_element();
        ASSERT_STREQ(radice.name(), "documento");
        if (forma.namespaceAtteso) {
            EXPECT_EQ(QString::fromUtf8(radice.attribute("xmlns").value()), ns);
        } else {
            EXPECT_FALSE(radice.first_attribute());
        }
        ASSERT_STREQ(radice.first_child().name(), "ape2015");
        const pugi::xml_node calcolo = radice.child("datiCalcolo");
        ASSERT_TRUE(calcolo);
        EXPECT_EQ(calcolo.previous_sibling(), radice.child("ape2015"));
        ConfrontaFoglie(FoglieDi(calcolo), AttesiDatiCalcolo(forma.regione ? QString() : QStringLiteral("cti")));

        // Without a namespace the check supplies it in memory; the document itself stays as it is.
        const QByteArray testo = TestoPerSchemaCompleto(doc);
        EXPECT_FALSE(radice.attribute("xmlns") && !forma.namespaceAtteso);
        EXPECT_EQ(testo.contains("xmlns="), true);
        const QString nome = QStringLiteral("%1/completo_%2_%3_%4")
                                 .arg(CartellaUscite(), QLatin1String(c.progetto->nome), QLatin1String(forma.nome),
                                      QString::fromLatin1(c.locale).left(1));
        QFile scritto(nome + QStringLiteral(".xml"));
        ASSERT_TRUE(scritto.open(QIODevice::WriteOnly));
        scritto.write(TestoDocumentoXML(doc));
        scritto.close();
        PrimoDifettoDopoDatiGenerali(testo, nome + QStringLiteral("_controllato.xml"));
    }
    EXPECT_TRUE(registro.box.empty());
}

INSTANTIATE_TEST_SUITE_P(Progetti, DocumentoCompleto, testing::ValuesIn(Casi()),
                         [](const testing::TestParamInfo<Caso> &i) {
                             QString n = QString::fromLatin1(i.param.progetto->nome) + QLatin1Char('_') +
                                         QString::fromLatin1(i.param.locale);
                             n.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
                             return n.toStdString();
                         });

// The project's own general data and the SACE key's header, on one project.
TEST(DatiGeneraliCalcolo, InterventionPermitFloorsAndTheSaceHeader)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, CasaCaldaia);
    TipoDatiProgetto &d = DatiProgetto;
    struct CasoAmbito {
        int ambito;
        const char *codice;
    };
    for (const CasoAmbito &a : {CasoAmbito{0, "0"}, {3, "1"}, {4, "2"}, {5, "3"}, {6, "4"}, {7, "5"}, {9, "5"},
                                {10, "5"}, {11, "5"}, {1, "6"}, {2, "6"}, {8, "6"}}) {
        d.ambito2015 = a.ambito;
        pugi::xml_document doc;
        ScriviDatiCalcoloAPE2015(doc, QString());
        EXPECT_STREQ(doc.first_element_by_path("datiCalcolo/datiGenerali/tipologiaIntervento").text().get(), a.codice)
            << a.ambito;
    }

    d.numero_piani = 0;
    d.DataRichiestaTitolo.clear();
    d.DatiClimatici.temperature_esterne[1] = -0.5f;
    d.latitudine_effettiva = 44.5f;
    d.DatiClimatici.comune = QStringLiteral("Bra ");
    d.immobile_indirizzo = QStringLiteral("  Via Roma ");
    {
        pugi::xml_document doc;
        ScriviDatiCalcoloAPE2015(doc, QStringLiteral("veneto"));
        const pugi::xml_node g = doc.first_element_by_path("datiCalcolo/datiGenerali");
        EXPECT_FALSE(g.child("nPianiComplessivi"));
        EXPECT_FALSE(g.child("nPianiFTRisc"));
        EXPECT_FALSE(g.child("annoUltimaRistrutturazione"));
        EXPECT_FALSE(g.child("dataTitoloAbilitativo"));
        EXPECT_STREQ(g.child("temperatureMedieMensili").first_child().text().get(), "-.5");
        EXPECT_STREQ(g.child("latitudineGIS").text().get(), "44.5000");
        EXPECT_STREQ(g.child("comune").text().get(), "BRA ");
        EXPECT_STREQ(g.child("indirizzo").text().get(), "Via Roma");
        EXPECT_STREQ(doc.first_element_by_path("datiCalcolo/info/versione").text().get(), "5.00");
    }
    d.numero_piani = 4;
    d.DataRichiestaTitolo = QStringLiteral("03/11/2021");
    pugi::xml_document doc;
    ScriviDatiCalcoloAPE2015(doc, QStringLiteral("emilia romagna"));
    EXPECT_STREQ(doc.first_element_by_path("datiCalcolo/datiGenerali/nPianiComplessivi").text().get(), "4");
    EXPECT_STREQ(doc.first_element_by_path("datiCalcolo/datiGenerali/dataTitoloAbilitativo").text().get(), "2021-11-03");
    EXPECT_STREQ(doc.first_element_by_path("datiCalcolo/info/versione").text().get(), "3.00");
    EXPECT_STREQ(doc.first_element_by_path("datiCalcolo/info/dataVersione").text().get(), "2016-01-27");
}

// Until the document validates the writer refuses it, names the fault and leaves the target alone.
TEST(DocumentoRifiutato, AnInvalidDocumentIsRefusedAndNotWritten)
{
    AmbienteProva ambiente;
    ImpostazioniProva impostazioni;
    Costruisci(ambiente, CasaPiemonte);
    RegistroMessaggi registro;
    const QString percorso = CartellaUscite() + QStringLiteral("/rifiutato_documento.xml");
    QFile::remove(percorso);
    DatiProgetto.DatiClimatici.zona_climatica = QStringLiteral("Z");
    const EsitoEsportazione e = EsportaXMLAPE2015Documento(percorso, OpzioniEsportazione{false});
    EXPECT_EQ(e.stato, EsitoEsportazione::Stato::Rifiutato);
    EXPECT_TRUE(e.messaggio.startsWith(QString::fromUtf8("Il file non è stato esportato: l'elemento documento/ape2015/datiGenerali/datiIdentificativi/zonaClimatica non è valido per lo schema APE2015completo-schema-v5.0.0")))
        << e.messaggio.toStdString();
    EXPECT_FALSE(QFile::exists(percorso));
}

} // namespace
