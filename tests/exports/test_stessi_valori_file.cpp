// One building, every file: the national certificate file and its complete form, the SACE, ITACA and
// CENED files each write the same EPgl,nren, EPH,nd, heating index and class where their formats name the
// same quantity, and each equals the calculation's own figure. Three plants as a certifier meets them: a
// boiler with hot water and solar collectors, a heat pump with PV, a two-zone building on a district
// network; each in Lombardia (the CENED file, the region's reference tables) and in Piemonte (the others).
// The national files are checked against their public schemas; the regional formats ship none.
#include "exports/supporto_esportazioni.h"

#include "ambiente_prova.h"
#include "progetti_prova.h"

#include "common/locale_prova.h"
#include "documents/ape/figure_certificato.h"
#include "engine/classi_energetiche.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_indici.h"
#include "exports/ape2015/ape2015.h"
#include "exports/cened/cened1.h"
#include "exports/controllo_schema.h"
#include "exports/itaca/itaca.h"
#include "exports/sace/sace.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/progetto.h"
#include "platform/percorsi.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {

// The settings the files need, the shipped schemas, and the SACE code table beside the program with the
// site's cadastral code in it; all put back after the test.
class AmbienteFile {
public:
    AmbienteFile() : prima_(Impostazioni)
    {
        Impostazioni.NumeroCertificatoSoftware = QStringLiteral("4321");
        Impostazioni.NamespaceSACE = QStringLiteral("urn:prova:sace");
        Impostazioni.IDSoftwareSACE = QStringLiteral("77");
        ImpostaCartellaSchemi(CartellaSchemiSorgente());
        ImpostaCartellaAccantoProgramma(cartella_.path());
        ImpostaCartellaDatiUtente(cartella_.path());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("codici_stessi_valori"));
            db.setDatabaseName(cartella_.filePath(QStringLiteral("CodiciEmiliaRomagna.db")));
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QStringLiteral("CREATE TABLE CodiciCatastali (ID, Descrizione TEXT)")));
            EXPECT_TRUE(q.exec(QStringLiteral("INSERT INTO CodiciCatastali VALUES (4711, 'L219')")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("codici_stessi_valori"));
    }
    ~AmbienteFile()
    {
        ImpostaCartellaAccantoProgramma(QString());
        ImpostaCartellaDatiUtente(QString());
        ImpostaCartellaSchemi(QString());
        Impostazioni = prima_;
    }

private:
    ImpostazioniProgramma prima_;
    QTemporaryDir cartella_;
};

// A district network feeding the heating and the hot water through an outdoor substation.
void Teleriscaldamento()
{
    TipoDatiProgetto &d = DatiProgetto;
    d.tipog = QStringLiteral("L");
    d.rinnovabili_teleriscaldamento = 1;
    d.teleriscaldamento.potenza_nominale_sottostazione = 25;
    d.teleriscaldamento.fattore_perdita_sottostazione = 4.5f;
    d.teleriscaldamento.ubicazione_sottostazione = 2;
    d.teleriscaldamento.potenza_ausiliari_ele = 40;
}

void CaldaiaSolare(AmbienteProva &a)
{
    CasaCaldaia(a);
    CollettoriSolari();
}
void DueZoneTeleriscaldate(AmbienteProva &a)
{
    EdificioRaffrescato(a);
    Teleriscaldamento();
}

struct CasoFile {
    const char *nome;
    void (*costruisci)(AmbienteProva &);
    bool lombardia;
};
const CasoFile Casi[] = {
    {"caldaia_solare_piemonte", CaldaiaSolare, false},      {"caldaia_solare_lombardia", CaldaiaSolare, true},
    {"pompa_calore_piemonte", CasaPompaCalore, false},       {"pompa_calore_lombardia", CasaPompaCalore, true},
    {"teleriscaldamento_piemonte", DueZoneTeleriscaldate, false}, {"teleriscaldamento_lombardia", DueZoneTeleriscaldate, true},
};

// The written file's document, loaded.
struct File {
    QByteArray testo;
    pugi::xml_document doc;
};
void Carica(File &f, const QString &percorso)
{
    f.testo = LeggiFile(percorso);
    ASSERT_FALSE(f.testo.isEmpty()) << percorso.toStdString();
    ASSERT_TRUE(f.doc.load_buffer(f.testo.constData(), std::size_t(f.testo.size()))) << percorso.toStdString();
}

// The text of the element at `percorso` ("a/b/c") below `n`; the test fails where there is none.
QString Testo(const pugi::xml_node &n, const char *percorso)
{
    const pugi::xml_node e = n.first_element_by_path(percorso);
    EXPECT_TRUE(e) << percorso;
    return QString::fromUtf8(e.text().get());
}

double Numero(const QString &t)
{
    bool ok = false;
    const double v = t.toDouble(&ok);
    EXPECT_TRUE(ok) << "not a number: " << t.toStdString();
    return v;
}

// Half the unit of a written number's last decimal: how far its rounding may take it.
double Mezzo(const QString &scritto)
{
    const int punto = int(scritto.indexOf(QLatin1Char('.')));
    const int decimali = punto < 0 ? 0 : int(scritto.size()) - punto - 1;
    return 0.5 * std::pow(10.0, -decimali);
}

// A written number against the calculation's value, to the half unit of its last decimal (and `altro`
// more, where the value is itself a written number's).
void Uguale(const QString &scritto, double atteso, const char *dove, double altro = 0)
{
    EXPECT_NEAR(Numero(scritto), atteso, Mezzo(scritto) + altro + 1e-6 * std::abs(atteso)) << dove << " = " << scritto.toStdString();
}
// Two files' numbers of the same quantity, each to its own rounding.
void UgualiScritti(const QString &a, const QString &b, const char *dove) { Uguale(a, Numero(b), dove, Mezzo(b)); }

// The leaves of `n` with the one element name the Emilia-Romagna variant spells its own way.
std::vector<std::string> FoglieComuni(const pugi::xml_node &n)
{
    std::vector<std::string> v = RigheFoglie(FoglieDi(n));
    for (std::string &r : v)
        if (const std::size_t k = r.find("zoneLithing"); k != std::string::npos)
            r.replace(k, 11, "zoneLighting");
    return v;
}

// Every element named `nome` below `n`, in document order.
std::vector<pugi::xml_node> Tutti(const pugi::xml_node &n, const char *nome)
{
    std::vector<pugi::xml_node> v;
    for (const pugi::xpath_node &x : n.select_nodes((QStringLiteral(".//") + QString::fromLatin1(nome)).toUtf8().constData()))
        v.push_back(x.node());
    return v;
}

// The regional class identifiers of the SACE file, 18 for A4 to 27 for G.
QString ClasseDaCodiceSACE(int codice)
{
    static const char *const classi[] = {"A4", "A3", "A2", "A1", "B", "C", "D", "E", "F", "G"};
    return codice >= 18 && codice <= 27 ? QString::fromLatin1(classi[codice - 18]) : QString();
}

} // namespace

class StessiValoriFile : public testing::TestWithParam<CasoFile> {};

TEST_P(StessiValoriFile, EveryFileWritesTheCalculationsFiguresAndTheNationalOnesValidate)
{
    const CasoFile &c = GetParam();
    LocaleProva locale("C");
    AmbienteFile impostazioni;
    AmbienteProva ambiente;
    Costruisci(ambiente, c.costruisci);
    // Heat capacities from the structures: the envelope's Yie, which the national schema asks.
    CapacitaDalleStrutture();
    TipoDatiProgetto &d = DatiProgetto;
    d.DatiClimatici.CodiceCatasto = QStringLiteral("L219");
    if (c.lombardia) {
        d.DatiClimatici.provincia = QStringLiteral("MI");
        d.DatiClimatici.regione = QStringLiteral("Lombardia");
    }
    // Collectors that make more than a summer month's hot water asks.
    if (d.rinnovabili_solare_termico == 1) {
        d.rinnovabili_numero_pannelli = 6;
        d.rinnovabili_st_tipo_collettore = 0;
        d.rinnovabili_st_V_nom = 2000;
    }
    const QString base = CartellaUscite() + QStringLiteral("/stessi_valori_") + QString::fromLatin1(c.nome);

    // The national file and its complete form, each checked against its schema.
    File nazionale, completo;
    ASSERT_TRUE(EsportaXMLAPE2015(base + "_nazionale.xml", QStringLiteral("cti")).scritto());
    Carica(nazionale, base + "_nazionale.xml");
    EXPECT_TRUE(ControllaSchema(nazionale.testo, SchemaXML::APEx2015_v12).valido())
        << ControllaSchema(nazionale.testo, SchemaXML::APEx2015_v12).percorso.toStdString();
    OpzioniEsportazione estesa;
    estesa.versioneEstesa = true;
    const EsitoEsportazione ec = EsportaXMLAPE2015(base + "_completo.xml", QStringLiteral("cti"), estesa);
    ASSERT_TRUE(ec.scritto()) << ec.messaggio.toStdString();
    Carica(completo, base + "_completo.xml");
    {
        pugi::xml_document copia;
        copia.reset(completo.doc);
        const EsitoControlloSchema s = ControllaSchema(TestoPerSchemaCompleto(copia), SchemaXML::APE2015completo_v5);
        EXPECT_TRUE(s.valido()) << s.percorso.toStdString() << " " << s.motivo.toStdString();
    }

    // The calculation's own figures (the export calculated again: the store is the files').
    const std::size_t oggetto = 0;
    const float EPgl = EPI_nren[oggetto].Totale;
    const QString classe = DeterminaClasseEnergetica(EPgl, Ep_gl_nren_edi_rif2019_2021);
    ASSERT_GT(EPgl, 0);
    ASSERT_GT(EP_H_nd, 0);
    ASSERT_FALSE(classe.isEmpty());

    const pugi::xml_node ape = nazionale.doc.document_element();
    Uguale(Testo(ape, "prestazioneGlobale/prestazioneEnergeticaGlobale/classificazione/epglnren"), EPgl, "national EPgl,nren");
    // The solar thermal quantity "consumata in uso standard": the heat the collectors give the hot water,
    // each month at most the heat the hot water asks of its generation (UNI/TS 11300-4: what they make
    // beyond it is not used), in the file and on the certificate alike.
    if (d.rinnovabili_solare_termico == 1) {
        double usato = 0;
        for (int m = 1; m <= 12; ++m)
            usato += std::min(double(Q_sol_out[std::size_t(m)]), double(QW_gn_out[std::size_t(m)]));
        ASSERT_GT(usato, 0);
        // The fixture's collectors make more than a summer month asks: the two figures differ.
        EXPECT_GT(double(Q_sol_out_tot) - usato, 3.6);
        Uguale(Testo(ape, "prestazioneImpianti/solareTermico/consumoAnnuo"), usato / 3.6, "national solar thermal");
        EXPECT_NEAR(CalcolaFigureVettori(0).ST, usato, 0.01 + 1e-5 * usato) << "the certificate's solar thermal (MJ)";
    }
    EXPECT_EQ(Testo(ape, "prestazioneGlobale/prestazioneEnergeticaGlobale/classificazione/classeEnergetica"), classe);
    Uguale(Testo(ape, "datiFabbricato/ephnd"), EP_H_nd, "national EPH,nd");

    // The zones of the complete file add up to the building's need the certificate prints: the zone
    // blocks read the same balance as the indices.
    const pugi::xml_node calcolo = completo.doc.document_element().child("datiCalcolo");
    double zone = 0;
    for (const pugi::xml_node &z : Tutti(calcolo.child("zone").child("zoneHeating"), "zonaH"))
        zone += Numero(Testo(z, "risultati/involucro/valoriAnnuali/fabbisogno"));
    ASSERT_GT(zone, 0);
    EXPECT_NEAR(zone / double(d.area_pavi), EP_H_nd, 0.01 + 1e-4 * EP_H_nd) << "the zones' heating need against EPH,nd";
    // Likewise the zones' hot water is the building's, and the cooled zones' need the building's EPC,nd.
    double acs = 0;
    for (const pugi::xml_node &z : Tutti(calcolo.child("zone").child("zoneWater"), "zonaW"))
        acs += Numero(Testo(z, "fabbisogno/valoreAnnuale"));
    ASSERT_GT(Qh_W_tot, 0);
    EXPECT_NEAR(acs, Qh_W_tot / 3.6, 0.01 * 12 + 1e-4 * Qh_W_tot) << "the zones' hot water against the building's";
    // (EPC,nd is every zone's, cooled or not: the sum holds where every zone is cooled.)
    const std::vector<pugi::xml_node> raffrescate = Tutti(calcolo.child("zone").child("zoneCooling"), "zonaC");
    if (raffrescate.size() == Tutti(calcolo.child("zone").child("zoneHeating"), "zonaH").size()) {
        double freddo = 0;
        for (const pugi::xml_node &z : raffrescate)
            freddo += Numero(Testo(z, "risultati/involucro/valoriAnnuali/fabbisogno"));
        ASSERT_GT(freddo, 0);
        EXPECT_NEAR(freddo / double(d.area_pavi), EP_C_nd, 0.01 + 1e-4 * EP_C_nd) << "the cooled zones' need against EPC,nd";
    }
    // Each zone's emission loses what it takes less what it gives, as the zones' balance holds it.
    for (const pugi::xml_node &z : Tutti(calcolo.child("zone").child("zoneHeating"), "zonaH")) {
        const int n = Testo(z, "identificativo/id").toInt();
        const SottosistemaZona &e = Stato().bilancio_zone.emissione_H;
        Uguale(Testo(z, "risultati/emissione/valoriAnnuali/perdite"), e.perdite[0][std::size_t(n)] / 3.6, "zone emission loss");
        Uguale(Testo(z, "risultati/emissione/valoriAnnuali/energiaInIngresso"), e.ingresso[0][std::size_t(n)] / 3.6,
               "zone emission input");
        EXPECT_NEAR(Numero(Testo(z, "risultati/emissione/valoriAnnuali/energiaInIngresso")) -
                        Numero(Testo(z, "risultati/emissione/valoriAnnuali/fabbisogno")),
                    Numero(Testo(z, "risultati/emissione/valoriAnnuali/perdite")), 0.011)
            << "input - output = loss";
    }

    if (c.lombardia) {
        // CENED: the earlier scheme's indices, the same building's.
        File cened;
        ASSERT_TRUE(EsportaXMLCened(base + "_cened1.xml").scritto());
        Carica(cened, base + "_cened1.xml");
        const pugi::xml_node r = cened.doc.document_element().first_element_by_path("ace/risultati");
        ASSERT_TRUE(r);
        Uguale(Testo(r, "eph"), EPI_tot[0].H, "CENED eph");
        const QString epren = Testo(ape, "datiImpianti/climatizzazioneInvernale/prestazione/epren");
        const QString epnren = Testo(ape, "datiImpianti/climatizzazioneInvernale/prestazione/epnren");
        Uguale(Testo(r, "eph"), Numero(epren) + Numero(epnren), "CENED eph against the national EPH,ren + EPH,nren",
               Mezzo(epren) + Mezzo(epnren));
        Uguale(Testo(r, "eth"), EP_H_nd, "CENED eth against EPH,nd");
        UgualiScritti(Testo(r, "eth"), Testo(ape, "datiFabbricato/ephnd"), "CENED eth against the national EPH,nd");
        Uguale(Testo(r, "etw"), EP_W_nd, "CENED etw against EPW,nd");
        return;
    }

    // SACE: the certificate's figures and its copy of the calculation section.
    File sace;
    const EsitoEsportazione es = EsportaXMLSACE(base + "_sace.xml");
    ASSERT_TRUE(es.scritto()) << es.messaggio.toStdString();
    Carica(sace, base + "_sace.xml");
    const pugi::xml_node cert = sace.doc.document_element().child("Certificato");
    Uguale(Testo(cert, "Eptot"), EPgl, "SACE Eptot");
    UgualiScritti(Testo(cert, "Eptot"), Testo(ape, "prestazioneGlobale/prestazioneEnergeticaGlobale/classificazione/epglnren"),
                  "SACE against the national EPgl,nren");
    UgualiScritti(Testo(cert, "FabbisognoEnergiaInvernale"), Testo(ape, "datiFabbricato/ephnd"), "SACE against the national EPH,nd");
    Uguale(Testo(cert, "FabbisognoEnergiaInvernale"), EP_H_nd, "SACE EPH,nd");
    EXPECT_EQ(ClasseDaCodiceSACE(Testo(cert, "IDClasseEnergetica").toInt()), classe);
    const pugi::xml_node h = cert.child("SistemaEdificioImpianto");
    const pugi::xml_node w = h.next_sibling("SistemaEdificioImpianto");
    Uguale(Testo(h, "IndiceEpnren"), EPI_nren[0].H, "SACE EPH,nren");
    UgualiScritti(Testo(h, "IndiceEpnren"), Testo(ape, "datiImpianti/climatizzazioneInvernale/prestazione/epnren"),
                  "SACE against the national EPH,nren");
    Uguale(Testo(h, "EnergiaTermicaUtile"), Qgn_out_tot / 3.6, "SACE heating's useful heat");
    Uguale(Testo(w, "EnergiaTermicaUtile"), QW_gn_out_tot / 3.6, "SACE hot water's useful heat");
    // The zone blocks of its calculation section are the complete file's, leaf for leaf.
    EXPECT_EQ(FoglieComuni(sace.doc.document_element().child("datiCalcolo").child("zone")), FoglieComuni(calcolo.child("zone")));

    // ITACA: the national protocol's heating and hot-water indices, Lazio's class.
    File itaca, lazio;
    ASSERT_TRUE(EsportaXMLItaca(base + "_itaca.xml", ItacaNuovaCostruzione).scritto());
    ASSERT_TRUE(EsportaXMLItaca(base + "_itaca_lazio.xml", ItacaLazioResidenziale).scritto());
    Carica(itaca, base + "_itaca.xml");
    Carica(lazio, base + "_itaca_lazio.xml");
    const pugi::xml_node it = itaca.doc.document_element();
    Uguale(Testo(it, "B_1_2"), EPI_nren[0].H, "ITACA EPH,nren");
    UgualiScritti(Testo(it, "B_1_2"), Testo(ape, "datiImpianti/climatizzazioneInvernale/prestazione/epnren"),
                  "ITACA against the national EPH,nren");
    Uguale(Testo(it, "B_1_5"), EPI_nren[0].W, "ITACA EPW,nren");
    const QString classeLazio = Testo(lazio.doc.document_element(), "crit_2_1_9");
    EXPECT_TRUE(classeLazio == classe || classeLazio == QLatin1String("NZEB")) << classeLazio.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Progetti, StessiValoriFile, testing::ValuesIn(Casi),
                         [](const testing::TestParamInfo<CasoFile> &i) { return std::string(i.param.nome); });
