// The SACE certificate file: the four complete projects compared element by element with a table
// written here, with a code table made beside the program; the forms that differ from the rest (the
// comma of the payback years, the date-time with its season's offset, the class identifiers); the two
// building-plant systems from their own services; and the refusals that write nothing.
#include "exports/matrice_impianti.h"
#include "exports/supporto_esportazioni.h"
#include "exports/sace/ambiente_sace.h"

#include "ambiente_prova.h"

#include "common/locale_prova.h"
#include "engine/calcolo.h"
#include "engine/classi_energetiche.h"
#include "engine/servizi_presenti.h"
#include "engine/indici_verifiche.h"
#include "engine/letture_bilancio.h"
#include "engine/moduli_acs_rinnovabili.h"
#include "engine/nomi_risultati.h"
#include "engine/riferimento.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_indici.h"
#include "exports/sace/sace.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/calcoli.h"
#include "model/progetto.h"
#include "platform/percorsi.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <ctime>
#include <tuple>

namespace {

QString F2(float v) { return F(v, 2); }
QString F4(float v) { return F(v, 4); }

// The regional class identifiers, as the regional system numbers them.
int IdClasse(const QString &classe)
{
    static const std::pair<const char *, int> ids[] = {{"A4", 18}, {"A3", 19}, {"A2", 20}, {"A1", 21}, {"B", 22},
                                                       {"C", 23},  {"D", 24},  {"E", 25},  {"F", 26},  {"G", 27}};
    for (const auto &[c, id] : ids)
        if (classe == QLatin1String(c))
            return id;
    return 0;
}
QString Classe(float EP) { return QString::number(IdClasse(DeterminaClasseEnergetica(EP, Ep_gl_nren_edi_rif2019_2021))); }

// What the file states of a carrier, by the law's tables: the primary-energy factors of DM 26/06/2015
// All. 1 Tab. 1 (ren, nren, tot), the CO2 factor of the ENEA/CTI table for the certificate (kg/kWh),
// the regional energy-source codes (heating, hot water) and the heating value the quantity is in
// (methane 9.45 kWh/Sm3 = 34.02 MJ/Sm3; electricity in kWh).
struct VettoreAtteso {
    const char *ren, *nren, *tot, *co2, *fonteH, *fonteW;
    float mj_unita;
};
VettoreAtteso Atteso(VettoreBilancio v, int combustibile)
{
    if (v == VettoreBilancio::Elettricita)
        return {"0.47", "1.95", "2.42", "0.4332", "2", "23", 3.6f};
    if (v == VettoreBilancio::Combustibile && combustibile == 0)
        return {"0.00", "1.05", "1.05", "0.1969", "3", "24", 34.02f};
    ADD_FAILURE() << "a carrier the table here does not hold: " << int(v) << " " << combustibile;
    return {"?", "?", "?", "?", "?", "?", 1};
}

// One building-plant system from its service: heating (false) or hot water (true).
void AtteseSistema(Foglie &f, bool acs)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const QString p = QStringLiteral("Certificato/SistemaEdificioImpianto/");
    const QString id = d.datiApe.codice_certificato.trimmed();
    auto a = [&](const QString &n, const QString &v) { f.emplace_back(p + n, v); };
    float ValoriServizi::*s = acs ? &ValoriServizi::W : &ValoriServizi::H;
    float utile = Qgn_out_tot;
    if (acs) {
        utile = 0;
        for (int m = 1; m <= 12; ++m)
            utile += QW_gn_out_Mese[std::size_t(m)];
    }
    // The generator that gives the service the most heat in the record's year.
    const BilancioServizioMese anno = BilancioAnno(acs ? ServizioBilancio::AcquaCalda : ServizioBilancio::Riscaldamento);
    const QuotaGeneratoreBilancio *g = nullptr;
    for (const QuotaGeneratoreBilancio &q : anno.generatori)
        if (q.Presente() && q.tipo != TipoGeneratoreBilancio::SolareTermico && (!g || q.calore > g->calore))
            g = &q;
    if (!g) {
        ADD_FAILURE() << "no generator serves the service";
        return;
    }
    const int combustibile = g->combustibile >= 0 ? g->combustibile : d.TipoCombustibile;
    const VettoreAtteso v = Atteso(g->vettore, combustibile);
    const bool proprio = g->generatore == 2;
    const float potenza = g->tipo == TipoGeneratoreBilancio::PompaCalore ? (proprio ? d.resaACS : d.resa)
                                                                          : (proprio ? d.Potenza_acs : d.potenza_utile);
    const float co2 = CO2Servizio(s);
    const QString generazione = g->tipo == TipoGeneratoreBilancio::PompaCalore ? "30" : "19";
    a("IDSistemaEdificioImpianto", acs ? "2" : "1");
    a("IDCertificato", id);
    a("IDTipoServizio", acs ? "3" : "1");
    a("DescrizioneImpianto", d.descrizione_generatore.trimmed());
    a("AnnoInstallazione", QString::number(acs ? d.datiApe.anno_acs : d.datiApe.anno_riscaldamento));
    a("IDSistemaDiGenerazione", generazione);
    a("Potenza", F4(potenza));
    a("EnergiaTermicaUtile", F4(utile / 3.6f));
    a("SuperficieUtile", F4(d.area_pavi));
    a("SuperficieUtileMedia", F4(d.area_pavi));
    a("IndiceEmissioneCO2", F4(co2));
    a("EfficienzaMediaStagionale", F2(acs ? eta_2105_W : eta_2105_H));
    if (!acs) {
        a("IndiceEpren", F4(EPI_ren[0].H));
        a("IndiceEpnren", F4(EPI_nren[0].H));
    }
    const QString q = QStringLiteral("FontiEnergeticheUtilizzate/");
    a(q + "IDFontiEnergeticheUtilizzate", "449");
    a(q + "IDSistemaEdificioImpianto", acs ? "2" : "1");
    a(q + "IDTipoFonteEnergetica", acs ? v.fonteW : v.fonteH);
    a(q + "EnergiaTermicaUtile", F4(utile / 3.6f));
    a(q + "EnergiaPrimariaRen", F4(energia_primaria_ren[0].*s / 3.6f));
    a(q + "EnergiaPrimariaRnen", F4(energia_primaria_nren[0].*s / 3.6f));
    a(q + "EnergiaPrimariaTotale", F4(energia_primaria_tot[0].*s / 3.6f));
    a(q + "FattoreConversioneEnergiaPrimariaRen", v.ren);
    a(q + "FattoreConversioneEnergiaPrimariaRnen", v.nren);
    a(q + "FattoreConversioneEnergiaPrimariaTotale", v.tot);
    a(q + "FattoreConversioneVettore", "1.000000");
    // The carrier the service's generators take in, as the record has it, in the heating value's unit.
    a(q + "QuantitaAnnuaConsumata", F2(anno.IngressoGeneratori(g->vettore) / v.mj_unita));
    a(q + "FattoreConversioneCO2", v.co2);
    a(q + "EmissioniCO2", F2(co2));
    a(q + "IDCertificato", id);
}

// Every leaf of `Certificato` for the open project and the results, in document order.
Foglie AtteseCertificato(const QString &dataOggi)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const DatiApe &ape = d.datiApe;
    const QString id = ape.codice_certificato.trimmed();
    const bool freddo = VerificaImpiantoRaffrescamento();
    Foglie f;
    auto a = [&](const QString &n, const QString &v) { f.emplace_back(QStringLiteral("Certificato/") + n, v); };
    a("IDCertificato", id);
    a("IDSoggetto", ape.codice_certificatore.trimmed());
    a("IDTipoRilascio", "4");
    a("IDCodiceCatastale", "4711");
    a("IDTipologiaProduzioneACS", d.acqua_calda == 1 ? "1" : "4");
    a("Indirizzo", d.immobile_indirizzo);
    a("NumeroCivico", d.immobile_civico);
    a("IDUnitaImmobiliare", "19");   // "E.1(1) collegi, case di pena, conventi e caserme"
    a("Piano", d.immobile_piano);
    a("Interno", d.immobile_interno);
    a("IDClasseEnergetica", Classe(EPI_nren[0].Totale));
    a("DataRilascio", dataOggi);
    a("IDTipoMetodologiaCalcolo", "3");
    a("IDSottoTipoMetodologiaCalcolo", "11");
    a("DataValidazioneSoftware", "2016-05-10T00:00:00+02:00");
    a("ValidazioneSoftware", "Protocollo n. 1234");
    a("Eptot", F2(EPI_nren[0].Totale));
    a("Eptotlim", F2(Ep_gl_nren_edi_rif2019_2021));
    a("FabbisognoEnergiaInvernale", F2(EP_H_nd));
    a("VolumeRiscaldato", F2(d.volume));
    a("SuperficieUtile", F2(d.area_pavi));
    a("SuperficieDisperdente", F2(d.superficie));
    a("RapportoSv", F2(ssuv));
    a("fImpiantoTermicoClimatizzazioneInvernale", d.tipog == "A" && d.rinnovabili_teleriscaldamento == 0 && d.rinnovabili_biomasse == 0 && d.rinnovabili_cogenerazione == 0 ? "0" : "1");
    a("fImpiantoTermicoClimatizzazioneEstiva", freddo ? "1" : "0");
    a("fImpiantoTermicoProduzioneAcs", QString::number(d.acqua_calda));
    a("fImpiantoIlluminazioneArtificiale", IlluminazionePresente() ? "1" : "0");
    a("AnnoCostruzione", "1975");
    a("IDRifTipoAttestato", "2");
    a("IDTipoOrigineDati", "2");
    a("IDSoftwareDiCalcolo", "77");
    a("IDCaratteristicheEdilizie", "2");
    a("IDDestinazioneUso", "1");   // a residential category of the E.1 group
    a("NumeroUnitaImmobiliari", "4");
    a("Cap", "10121");
    // The cooled zones', as the certificate and the national file give them; all of the building's
    // when every zone is cooled or the heat pump also cools.
    float Ac = 0, Vc = 0;
    int usate = 0, raffrescate = 0;
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        usate += ZoneTermiche[std::size_t(z)].usato == "S";
        if (ZoneTermiche[std::size_t(z)].usato == "S" && ZoneTermiche[std::size_t(z)].raffrescamento.impianto_installato == 1) {
            ++raffrescate;
            Ac += ZoneTermiche[std::size_t(z)].superfice_utile;
            Vc += ZoneTermiche[std::size_t(z)].volume_lordo;
        }
    }
    if ((usate > 0 && raffrescate == usate) || d.dati11300.pompa_calore.CheckPDC_raffrescamento == 1) {
        Ac = d.area_pavi;
        Vc = d.volume;
    }
    a("SuperficieUtileRaffrescata", freddo ? F2(Ac) : "0.00");
    a("VolumeLordoRaffrescato", freddo ? F2(Vc) : "0.00");
    // An air-handling unit or a mechanically ventilated zone: the fans the index counts.
    bool ventilato = d.UTA == 1;
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        ventilato = ventilato || (ZoneTermiche[std::size_t(z)].usato == "S" && ZoneTermiche[std::size_t(z)].tipo_ventilazione == 1);
    a("fVentilazioneMeccanica", ventilato ? "1" : "0");
    a("fTrasportoPersoneCose", "0");
    a("CoordinateEdificio_Lat", "45.0703");
    a("CoordinateEdificio_Long", "7.6869");
    a("EPHndlimite", F2(std::max(0.0f, EP_H_nd_rif_classe)));
    a("YIE", Yie_applicabile != 0 ? F4(Yie) : QString());   // empty, not 0, when no structure gave one
    a("ASolest", F4(Asol_est));
    a("fEnergiaEdificioZero", "0");
    const float esportata = energia_elettrica_exported[0].Totale;
    a("EnergiaEsportata", esportata < 0 ? "0" : F4(esportata / 3.6f));
    a("IDClasseEnergeticaY", "22");
    a("IDClasseEnergeticaZ", "22");
    a("MiglioramentoPrestazioneEnergetica", "Migliorare l'isolamento della copertura");
    a("fSopralluogo", "1");
    a("DataSopralluogo", "2024-02-20T00:00:00+01:00");
    const bool senzaGeneratore = d.tipog == "A" && !d.rinnovabili_cogenerazione && !d.rinnovabili_biomasse &&
                                 !d.rinnovabili_teleriscaldamento;
    a("fEdificioPrivoImpianto", senzaGeneratore ? "1" : "0");
    a("IDClassePrestazionaleInvernale", "8");
    a("IDClassePrestazionaleEstiva", "8");
    a("fEdificioPrivoImpiantoAcs", d.acqua_calda == 1 ? "0" : "1");
    a("SuperficieUtileCalpestabile", F2(d.area_pavi));
    a("SuperficieUtileClimatizzata", F2(d.area_pavi));
    a("RapportoAS", "0");
    a("Eptotrinn", F4(EPI_ren[0].Totale));
    a("IndiceEmissioneCO2", F4(CO2_equivalenti));
    a("EptotNc", F4(Ep_gl_nren_edi_rif2019_2021));
    a("Epglnrenmed", "");
    a("DatoCatastale/IDDatiCatastali", "1");
    a("DatoCatastale/IDCertificato", id);
    a("DatoCatastale/Foglio", "42");
    a("DatoCatastale/Mappatura", "117");
    a("DatoCatastale/SubMappatura", "3");
    a("TecnicoQualificato/IDTecnicoQualificato", "1");
    a("TecnicoQualificato/IDCertificato", id);
    a("TecnicoQualificato/IDSoggetto", "1");
    const char *descrizioni[] = {"Cappotto termico", "Sostituzione serramenti", "Caldaia a condensazione",
                                 "Valvole termostatiche", "Solare termico", "Fotovoltaico sul tetto"};
    // Payback 0.5 + 1.25 i years, index 150 - 15.5 i, intervention 2 a major renovation.
    const char *anni[] = {"1,8", "3,0", "4,3", "5,5", "6,8", "8,0"};
    for (int i = 1; i <= 6; ++i) {
        const QString p = QStringLiteral("InterventoMigliorativo/");
        a(p + "IDInterventoMigliorativo", QString::number(i));
        a(p + "IDCertificato", id);
        a(p + "IDTipoInterventoMigliorativo", QString::number(i + 11));
        a(p + "AnniStimaRitorno", QString::fromLatin1(anni[i - 1]));
        a(p + "fRistrutturazioneImportante", i == 2 ? "1" : "0");
        a(p + "IndiceEpRaggiungibile", F4(150.0f - 15.5f * float(i)));
        a(p + "IDClasseEnergeticaRaggiungibile", Classe(150.0f - 15.5f * float(i)));
        a(p + "DescrizioneInterventoMigliorativo", QString::fromUtf8(descrizioni[i - 1]));
    }
    a("InterventoMigliorativoTotale/IDCertificato", id);
    a("InterventoMigliorativoTotale/IndiceEpRaggiungibileTotale", "48.6");
    a("InterventoMigliorativoTotale/IDClasseEnergeticaRaggiungibileTotale", Classe(48.6f));
    AtteseSistema(f, false);
    AtteseSistema(f, true);
    return f;
}

struct CasoSACE {
    const ProgettoEsportato *progetto;
    const char *locale;
};

std::vector<CasoSACE> CasiSACE()
{
    std::vector<CasoSACE> v;
    for (const ProgettoEsportato &p : Progetti)
        for (const char *l : {"C", "it_IT.UTF-8"})
            v.push_back({&p, l});
    return v;
}

QStringList Figli(const pugi::xml_node &n)
{
    QStringList v;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        v << QString::fromUtf8(c.name());
    return v;
}

} // namespace

class FileSACE : public testing::TestWithParam<CasoSACE> {};

TEST_P(FileSACE, EveryElementOfTheCertificateFromItsFieldOrResult)
{
    const CasoSACE &c = GetParam();
    LocaleProva locale(c.locale);
    AmbienteSACE sace;
    AmbienteProva ambiente;
    Costruisci(ambiente, c.progetto->costruisci);
    DatiProgetto.descrizione_generatore = QStringLiteral(" Generatore principale ");
    DatiProgetto.datiApe.codice_certificatore = QStringLiteral(" 8842 ");
    // A typed heating value that the export must leave alone.
    DatiProgetto.PCI = 35.0f;
    DatiProgetto.PCS = 39.5f;
    const QString percorso = CartellaUscite() + QStringLiteral("/sace_%1_%2.xml")
                                                    .arg(QString::fromLatin1(c.progetto->nome),
                                                         QString::fromLatin1(c.locale).section(QLatin1Char('.'), 0, 0));
    QFile::remove(percorso);
    const EsitoEsportazione e = EsportaXMLSACE(percorso);
    ASSERT_TRUE(e.scritto()) << e.messaggio.toStdString();
    EXPECT_GT(ambiente.conferme, 0);
    EXPECT_EQ(DatiProgetto.PCI, 35.0f);
    EXPECT_EQ(DatiProgetto.PCS, 39.5f);

    const QByteArray testo = LeggiFile(percorso);
    EXPECT_TRUE(testo.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><!--XML File generated by Deruvod Daruvorezuzi "));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(testo.constData(), std::size_t(testo.size())));
    const pugi::xml_node radice = doc.document_element();
    EXPECT_STREQ(radice.name(), "Cert2016");
    QStringList attributi;
    for (pugi::xml_attribute at : radice.attributes())
        attributi << QString::fromUtf8(at.name()) + QLatin1Char('=') + QString::fromUtf8(at.value());
    EXPECT_EQ(attributi, QStringList({"xmlns:xsi=http://www.w3.org/2001/XMLSchema-instance", "xmlns:xsd=http://www.w3.org/2001/XMLSchema",
                                      "xmlns=urn:prova:sace", "xmlns:urn=schemas-microsoft-com:datatypes:dt"}));
    EXPECT_EQ(Figli(radice), QStringList({"Certificato", "datiCalcolo"}));
    EXPECT_STREQ(radice.child("datiCalcolo").child("info").child_value("versione"), "3.00");
    // The fixed clock's day, 5 March, is winter time in Italy.
    const std::vector<std::string> scritte = RigheFoglie(FoglieDi(radice.child("Certificato")));
    const std::vector<std::string> attese = RigheFoglie(AtteseCertificato("2024-03-05T00:00:00+01:00"));
    EXPECT_EQ(scritte.size(), attese.size());
    for (std::size_t i = 0; i < std::min(scritte.size(), attese.size()); ++i)
        EXPECT_EQ(scritte[i], attese[i]) << i;

    // The heating block and the hot-water block speak of their own service.
    const pugi::xml_node riscaldamento = radice.child("Certificato").child("SistemaEdificioImpianto");
    const pugi::xml_node acs = riscaldamento.next_sibling("SistemaEdificioImpianto");
    ASSERT_TRUE(acs);
    if (DatiProgetto.acqua_calda == 1 && energia_primaria_nren[0].W != energia_primaria_nren[0].H) {
        EXPECT_STRNE(riscaldamento.child("FontiEnergeticheUtilizzate").child_value("EnergiaPrimariaRnen"),
                     acs.child("FontiEnergeticheUtilizzate").child_value("EnergiaPrimariaRnen"));
        EXPECT_STRNE(riscaldamento.child_value("EnergiaTermicaUtile"), acs.child_value("EnergiaTermicaUtile"));
    }
}

INSTANTIATE_TEST_SUITE_P(Progetti, FileSACE, testing::ValuesIn(CasiSACE()), [](const testing::TestParamInfo<CasoSACE> &i) {
    QString n = QString::fromLatin1(i.param.progetto->nome) + QLatin1Char('_') + QString::fromLatin1(i.param.locale);
    n.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    return n.toStdString();
});

TEST(DocumentoSACE, RefusalsWriteNothingAndSayWhy)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, Progetti[0].costruisci);
    const QString percorso = CartellaUscite() + QStringLiteral("/sace_rifiutato.xml");
    struct Caso {
        const char *nome;
        bool tabella;
        const char *catasto;
        const char *spazio;
        QString messaggio;
    } const casi[] = {
        {"namespace", true, "L219", "", MessaggioNamespaceSACE()},
        {"no table", false, "L219", "urn:prova:sace", QStringLiteral("Il file non è stato esportato: manca la tabella dei codici "
                                                                     "dell'Emilia-Romagna (CodiciEmiliaRomagna.db) accanto al programma")},
        {"unknown code", true, "Z999", "urn:prova:sace", MessaggioCodiceCatastaleSACE(QStringLiteral("Z999"))},
        {"empty ID", true, "X000", "urn:prova:sace", MessaggioCodiceCatastaleSACE(QStringLiteral("X000"))},
    };
    for (const Caso &c : casi) {
        AmbienteSACE sace(c.tabella);
        Impostazioni.NamespaceSACE = QString::fromLatin1(c.spazio);
        DatiProgetto.DatiClimatici.CodiceCatasto = QString::fromLatin1(c.catasto);
        QFile::remove(percorso);
        const EsitoEsportazione e = EsportaXMLSACE(percorso);
        EXPECT_EQ(e.stato, EsitoEsportazione::Stato::Rifiutato) << c.nome;
        EXPECT_EQ(e.messaggio, c.messaggio) << c.nome;
        EXPECT_FALSE(QFile::exists(percorso)) << c.nome;
    }
    EXPECT_TRUE(MessaggioCodiceCatastaleSACE(QStringLiteral("Z999")).contains(QStringLiteral("\"Z999\"")));
}

TEST(DocumentoSACE, InterventionsPaybackWithACommaAndDatesWithTheirSeasonsOffset)
{
    AmbienteSACE sace;
    AmbienteProva ambiente;
    Costruisci(ambiente, Progetti[0].costruisci);
    DatiApe &a = DatiProgetto.datiApe;
    for (int i = 1; i <= 6; ++i)
        a.InterventoAnni[std::size_t(i)] = 0;
    a.InterventoAnni[1] = 7.5f;
    a.InterventoAnni[3] = 12.25f;
    a.DataSopralluogo[1] = QDateTime(QDate(2024, 7, 9), QTime(16, 0));
    a.oggetto_attestato = 2;
    DatiProgetto.categoria = QStringLiteral("E.2 ");
    pugi::xml_document doc;
    ASSERT_TRUE(CostruisciDocumentoSACE(doc).scritto());
    const pugi::xml_node c = doc.document_element().child("Certificato");
    QStringList id, tipi, anni;
    for (pugi::xml_node n = c.child("InterventoMigliorativo"); n; n = n.next_sibling("InterventoMigliorativo")) {
        id << QString::fromUtf8(n.child_value("IDInterventoMigliorativo"));
        tipi << QString::fromUtf8(n.child_value("IDTipoInterventoMigliorativo"));
        anni << QString::fromUtf8(n.child_value("AnniStimaRitorno"));
    }
    EXPECT_EQ(id, QStringList({"1", "3"}));
    EXPECT_EQ(tipi, QStringList({"12", "14"}));
    EXPECT_EQ(anni, QStringList({"7,5", "12,3"}));
    EXPECT_TRUE(c.child("InterventoMigliorativoTotale"));
    EXPECT_STREQ(c.child_value("DataSopralluogo"), "2024-07-09T00:00:00+02:00");
    // A group of units leaves its element empty, written; a category with a trailing blank is still
    // E.2, code 20.
    EXPECT_TRUE(c.child("IDRifTipoAttestato"));
    EXPECT_STREQ(c.child_value("IDRifTipoAttestato"), "");
    EXPECT_STREQ(c.child_value("IDUnitaImmobiliare"), "20");

    EXPECT_EQ(DataOraSACE(QDate(2025, 1, 15)), QStringLiteral("2025-01-15T00:00:00+01:00"));
    EXPECT_EQ(DataOraSACE(QDate(2025, 7, 15)), QStringLiteral("2025-07-15T00:00:00+02:00"));
    EXPECT_EQ(DataOraSACE(QDate()), QString());
}

// Italy's offset at local midnight of the date under any machine zone: summer time from the last
// Sunday of March to the last Sunday of October (changes at 01:00 UTC), as Europe/Rome has it.
TEST(DateSACE, ItalysOffsetForTheDateWhateverTheMachinesZone)
{
    const char *tz = std::getenv("TZ");
    const QByteArray prima = tz ? QByteArray(tz) : QByteArray();
    const std::pair<QDate, const char *> casi[] = {
        {QDate(2025, 3, 29), "+01:00"}, {QDate(2025, 3, 30), "+01:00"}, {QDate(2025, 3, 31), "+02:00"},
        {QDate(2025, 10, 25), "+02:00"}, {QDate(2025, 10, 26), "+02:00"}, {QDate(2025, 10, 27), "+01:00"},
        {QDate(2024, 3, 31), "+01:00"}, {QDate(2024, 4, 1), "+02:00"}, {QDate(2024, 10, 27), "+02:00"},
        {QDate(2024, 10, 28), "+01:00"}, {QDate(2026, 12, 18), "+01:00"}, {QDate(2016, 6, 30), "+02:00"},
    };
    const QTimeZone roma("Europe/Rome");
    for (const char *zona : {"UTC", "America/New_York", "Asia/Tokyo"}) {
        qputenv("TZ", zona);
        tzset();
        for (const auto &[data, scarto] : casi) {
            SCOPED_TRACE(std::string(zona) + " " + data.toString(Qt::ISODate).toStdString());
            EXPECT_EQ(DataOraSACE(data), data.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00") +
                                             QString::fromLatin1(scarto));
            // The zone database as a second opinion, where the machine has it.
            if (roma.isValid()) {
                const int s = QDateTime(data, QTime(0, 0), roma).offsetFromUtc();
                EXPECT_EQ(s == 7200 ? "+02:00" : "+01:00", std::string(scarto));
            }
        }
    }
    if (tz)
        qputenv("TZ", prima);
    else
        qunsetenv("TZ");
    tzset();
}

TEST(DocumentoSACE, PlantFlagsFollowTheGeneratorAndTheHotWaterService)
{
    AmbienteSACE sace;
    AmbienteProva ambiente;
    Costruisci(ambiente, Progetti[0].costruisci);
    struct Caso {
        const char *tipog;
        int teleriscaldamento, acqua;
        const char *invernale, *privo, *privoAcs, *generazione;
    } const casi[] = {
        {"C", 0, 1, "1", "0", "0", "19"},
        {"A", 0, 1, "0", "1", "0", "19"},
        {"A", 1, 0, "1", "0", "1", "19"},   // district heating is a heat generator: the heating is there
        {"L", 0, 1, "1", "0", "0", ""},
    };
    for (const Caso &k : casi) {
        DatiProgetto.tipog = QString::fromLatin1(k.tipog);
        DatiProgetto.rinnovabili_teleriscaldamento = k.teleriscaldamento;
        DatiProgetto.acqua_calda = k.acqua;
        pugi::xml_document doc;
        ASSERT_TRUE(CostruisciDocumentoSACE(doc).scritto());
        const pugi::xml_node c = doc.document_element().child("Certificato");
        EXPECT_STREQ(c.child_value("fImpiantoTermicoClimatizzazioneInvernale"), k.invernale) << k.tipog;
        EXPECT_STREQ(c.child_value("fEdificioPrivoImpianto"), k.privo) << k.tipog << k.teleriscaldamento;
        EXPECT_STREQ(c.child_value("fEdificioPrivoImpiantoAcs"), k.privoAcs) << k.tipog;
        EXPECT_STREQ(c.child("SistemaEdificioImpianto").child_value("IDSistemaDiGenerazione"), k.generazione) << k.tipog;
    }
}

// A certificate of one unit: the unit's indices and class, as the paper prints them, not the
// building's. With a reference of 100, 94.5 is A1 (the regional identifier 21).
TEST(DocumentoSACE, AUnitsCertificateCarriesTheUnitsFigures)
{
    AmbienteSACE sace;
    AmbienteProva ambiente;
    Costruisci(ambiente, Progetti[0].costruisci);
    DatiProgetto.datiApe.oggetto_attestato = 1;
    DatiProgetto.datiApe.zona_termica_attestato = 1;   // zone 2
    EPI_nren[0].Totale = 70.2f;
    EPI_ren[0].Totale = 1.4f;
    EPI_nren[2].Totale = 94.5f;
    EPI_nren[2].H = 80.25f;
    EPI_ren[2].Totale = 1.9f;
    EPI_ren[2].H = 1.5f;
    Ep_gl_nren_edi_rif2019_2021 = 100;
    pugi::xml_document doc;
    ASSERT_TRUE(CostruisciDocumentoSACE(doc).scritto());
    const pugi::xml_node c = doc.document_element().child("Certificato");
    EXPECT_STREQ(c.child_value("Eptot"), "94.50");
    EXPECT_STREQ(c.child_value("Eptotrinn"), "1.9000");
    EXPECT_STREQ(c.child_value("IDClasseEnergetica"), "21");
    EXPECT_STREQ(c.child("SistemaEdificioImpianto").child_value("IndiceEpnren"), "80.2500");
    EXPECT_STREQ(c.child("SistemaEdificioImpianto").child_value("IndiceEpren"), "1.5000");
}

TEST(DocumentoSACE, EnergySourceAndCO2FactorByGenerationAndFuel)
{
    AmbienteSACE sace;
    AmbienteProva ambiente;
    Costruisci(ambiente, Progetti[0].costruisci);
    struct Caso {
        const char *tipog;
        int combustibile;
        const char *fonteH, *fonteW, *co2;
    } const casi[] = {
        // The CO2 factors the emissions are computed with (ENEA/CTI's table): natural gas 0.1969, LPG
        // 0.2291, gas oil 0.2642, coal 0.3402, solid biomass 0.0412, liquid biomass 0.0823.
        {"C", 0, "3", "24", "0.1969"}, {"C", 1, "4", "25", "0.2291"}, {"C", 2, "6", "24", "0.2642"},
        {"C", 3, "5", "24", "0.3402"}, {"C", 4, "7", "24", "0.0412"}, {"C", 7, "", "", "0.0823"},
        {"C", 10, "1", "1", "0.3000"}, {"T", 1, "4", "", "0.2291"},
        {"A", 2, "1", "1", "0.2642"},
    };
    for (const Caso &k : casi) {
        DatiProgetto.tipog = QString::fromLatin1(k.tipog);
        DatiProgetto.TipoCombustibile = k.combustibile;
        pugi::xml_document doc;
        ASSERT_TRUE(CostruisciDocumentoSACE(doc).scritto());
        const pugi::xml_node h = doc.document_element().child("Certificato").child("SistemaEdificioImpianto");
        const pugi::xml_node w = h.next_sibling("SistemaEdificioImpianto");
        const std::string caso = std::string(k.tipog) + " " + std::to_string(k.combustibile);
        EXPECT_STREQ(h.child("FontiEnergeticheUtilizzate").child_value("IDTipoFonteEnergetica"), k.fonteH) << caso;
        EXPECT_STREQ(w.child("FontiEnergeticheUtilizzate").child_value("IDTipoFonteEnergetica"), k.fonteW) << caso;
        EXPECT_STREQ(h.child("FontiEnergeticheUtilizzate").child_value("FattoreConversioneCO2"), k.co2) << caso;
        EXPECT_STREQ(w.child("FontiEnergeticheUtilizzate").child_value("FattoreConversioneCO2"), k.co2) << caso;
        // Nothing calculated here: the record names no generator, so the file states no quantity.
        if (k.combustibile == 10) {
            EXPECT_STREQ(h.child("FontiEnergeticheUtilizzate").child_value("QuantitaAnnuaConsumata"), "0.00");
        }
        // Only the heating block carries the service's indices.
        EXPECT_TRUE(h.child("IndiceEpnren"));
        EXPECT_FALSE(w.child("IndiceEpnren"));
    }
}

namespace {

// The heating value of the certificate's yearly quantities, ENEA/CTI's table (p.c.i. on UNI 10389-1):
// natural gas 9.45 kWh/Sm³, LPG 26.78 kWh/Sm³, gas oil 11.86 kWh/kg, solid biomass (pellets, wood)
// 4.88 kWh/kg; electricity and district heat by the kWh.
double KWhPerUnitaENEA(VettoreBilancio v, int combustibile)
{
    if (v == VettoreBilancio::Biomassa)
        return 4.88;
    if (v != VettoreBilancio::Combustibile)
        return 1;
    switch (combustibile) {
    case 0: return 9.45;
    case 1: return 26.78;
    case 2: return 11.86;
    default: ADD_FAILURE() << "a fuel the table here does not hold: " << combustibile; return 1;
    }
}

const CasoMatrice &CasoDiNome(const char *nome)
{
    for (const CasoMatrice &c : CasiMatrice)
        if (std::string(c.nome) == nome)
            return c;
    ADD_FAILURE() << "no case " << nome;
    return CasiMatrice.front();
}

} // namespace

// Over the plants of the covering matrix, each system of the file states the carrier that serves its
// service as the calculation has it: the primary-energy factors of DM 26/06/2015 All. 1 Tab. 1 (grid
// electricity 0.47 / 1.95 / 2.42, natural gas 0 / 1.05 / 1.05, gas oil 0 / 1.07 / 1.07, solid biomass
// 0.80 / 0.20 / 1.00; district heat at the supplier's declared 0.3 / 0.9 / 1.2), the CO2 factor of the
// ENEA/CTI table (natural gas 0.1969, gas oil 0.2642, electricity 0.4332, solid biomass 0.0412,
// district heat 0.3088), the regional source and generation codes, the nominal power of the generator
// that serves (the builders': heat pump 8 kW, its hot-water one 2, pellet boiler 15, substation 25,
// gas heater 18, electric heater 1.5, boiler 24), and the year's quantity of the carrier the record's
// generators take in (a fuel over its heating value, electricity and district heat in kWh).
TEST(DocumentoSACE, EachSystemStatesTheCarrierThatServesItAsTheCalculationHasIt)
{
    struct Sistema {
        const char *generazione, *fonte, *ren, *nren, *tot, *co2;
        float potenza;
    };
    struct Caso {
        const char *nome;
        Sistema h, w;
    } const casi[] = {
        {"Caldaia0Combinata", {"19", "3", "0.00", "1.05", "1.05", "0.1969", 24}, {"19", "24", "0.00", "1.05", "1.05", "0.1969", 24}},
        {"PompaCaloreCombinata", {"30", "2", "0.47", "1.95", "2.42", "0.4332", 8}, {"30", "23", "0.47", "1.95", "2.42", "0.4332", 8}},
        {"Caldaia1ElettricaAccumuloSolare", {"19", "3", "0.00", "1.05", "1.05", "0.1969", -1},
         {"", "23", "0.47", "1.95", "2.42", "0.4332", 1.5f}},
        // The hot-water heat pump's 2 kW leave the boiler part of the hot water: a heat pump with combustion.
        {"Caldaia2PompaCaloreUta", {"19", "3", "0.00", "1.05", "1.05", "0.1969", -1}, {"22", "23", "0.47", "1.95", "2.42", "0.4332", 2}},
        {"PompaCalorePompaCaloreAccumulo", {"30", "2", "0.47", "1.95", "2.42", "0.4332", 8}, {"30", "23", "0.47", "1.95", "2.42", "0.4332", 2}},
        {"Gasolio0Gas", {"19", "6", "0.00", "1.07", "1.07", "0.2642", 24}, {"19", "24", "0.00", "1.05", "1.05", "0.1969", 18}},
        {"BiomassaCombinata", {"", "7", "0.80", "0.20", "1.00", "0.0412", 15}, {"", "24", "0.80", "0.20", "1.00", "0.0412", 15}},
        {"SottostazioneCombinataAccumulo", {"", "", "0.30", "0.90", "1.20", "0.3088", 25}, {"", "", "0.30", "0.90", "1.20", "0.3088", 25}},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        AmbienteSACE sace;
        AmbienteProva ambiente;
        CostruisciCasoMatrice(ambiente, CasoDiNome(k.nome));
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
        pugi::xml_document doc;
        ASSERT_TRUE(CostruisciDocumentoSACE(doc).scritto());
        const pugi::xml_node h = doc.document_element().child("Certificato").child("SistemaEdificioImpianto");
        const pugi::xml_node w = h.next_sibling("SistemaEdificioImpianto");
        for (const auto &[nodo, atteso, servizio] : {std::tuple{h, k.h, ServizioBilancio::Riscaldamento},
                                                     std::tuple{w, k.w, ServizioBilancio::AcquaCalda}}) {
            const std::string dove = servizio == ServizioBilancio::Riscaldamento ? "heating" : "hot water";
            const pugi::xml_node f = nodo.child("FontiEnergeticheUtilizzate");
            EXPECT_STREQ(nodo.child_value("IDSistemaDiGenerazione"), atteso.generazione) << dove;
            if (atteso.potenza >= 0)
                EXPECT_EQ(QString::fromUtf8(nodo.child_value("Potenza")).toDouble(), double(atteso.potenza)) << dove;
            EXPECT_STREQ(f.child_value("IDTipoFonteEnergetica"), atteso.fonte) << dove;
            EXPECT_STREQ(f.child_value("FattoreConversioneEnergiaPrimariaRen"), atteso.ren) << dove;
            EXPECT_STREQ(f.child_value("FattoreConversioneEnergiaPrimariaRnen"), atteso.nren) << dove;
            EXPECT_STREQ(f.child_value("FattoreConversioneEnergiaPrimariaTotale"), atteso.tot) << dove;
            EXPECT_STREQ(f.child_value("FattoreConversioneCO2"), atteso.co2) << dove;
            // The carrier's quantity is the record's input of it, never 0 for a carrier in use.
            const BilancioServizioMese anno = BilancioAnno(servizio);
            const QuotaGeneratoreBilancio &principale = anno.generatori[bilancio::Principale];
            ASSERT_TRUE(principale.Presente()) << dove;
            const double mj = anno.IngressoGeneratori(principale.vettore);
            const double unita = 3.6 * KWhPerUnitaENEA(principale.vettore,
                                                       principale.combustibile >= 0 ? principale.combustibile : DatiProgetto.TipoCombustibile);
            const double quantita = QString::fromUtf8(f.child_value("QuantitaAnnuaConsumata")).toDouble();
            EXPECT_GT(mj, 1) << dove;
            EXPECT_NEAR(quantita, mj / unita, 0.006 + 1e-6 * mj / unita) << dove;
        }
    }
}

// A cogenerator before its boiler: the heating's gas in the file is the record's, the unit's fuel
// with the boiler's, and the primary energy is charged the same fuel: each service's fuel at natural
// gas's 1.05 at least (its auxiliaries' electricity on top), never below the fuel itself.
TEST(DocumentoSACE, TheCogeneratorsFuelIsOneSplitInTheRecordThePrimaryEnergyAndTheFile)
{
    AmbienteSACE sace;
    AmbienteProva ambiente;
    CostruisciCasoMatrice(ambiente, CasoDiNome("Cogeneratore0Combinata"));
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    pugi::xml_document doc;
    ASSERT_TRUE(CostruisciDocumentoSACE(doc).scritto());
    const pugi::xml_node h = doc.document_element().child("Certificato").child("SistemaEdificioImpianto");
    for (const auto &[nodo, servizio, campo] :
         {std::tuple{h, ServizioBilancio::Riscaldamento, &ValoriServizi::H},
          std::tuple{h.next_sibling("SistemaEdificioImpianto"), ServizioBilancio::AcquaCalda, &ValoriServizi::W}}) {
        const BilancioServizioMese anno = BilancioAnno(servizio);
        ASSERT_GT(anno.generatori[bilancio::Cogeneratore].ingresso, 1);
        const double gas = anno.IngressoGeneratori(VettoreBilancio::Combustibile);
        EXPECT_NEAR(energia_fossile_nearby[0].*campo, gas, 1e-4 * gas);
        EXPECT_GE(energia_primaria_nren[0].*campo, 1.05 * gas * 0.9999);
        const double quantita = QString::fromUtf8(nodo.child("FontiEnergeticheUtilizzate").child_value("QuantitaAnnuaConsumata")).toDouble();
        EXPECT_NEAR(quantita, gas / (3.6 * 9.45), 0.006 + 1e-6 * gas);   // ENEA/CTI: 9.45 kWh/Sm³
    }
    // Nothing of the unit's fuel goes to the uses its electricity covers.
    EXPECT_NEAR(energia_fossile_nearby[0].Totale, energia_fossile_nearby[0].H + energia_fossile_nearby[0].W,
                1e-4 * energia_fossile_nearby[0].Totale);
}

TEST(CodiceClasseSACE, TheRegionalIdentifierOfEveryClass)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, Progetti[0].costruisci);
    const float rif = Ep_gl_nren_edi_rif2019_2021;
    Ep_gl_nren_edi_rif2019_2021 = 100;
    const std::pair<const char *, int> attesi[] = {{"A4", 18}, {"A3", 19}, {"A2", 20}, {"A1", 21}, {"B", 22},
                                                   {"C", 23},  {"D", 24},  {"E", 25},  {"F", 26},  {"G", 27}};
    for (const auto &[classe, id] : attesi) {
        float EP = -1;
        for (float v = 1; v < 2000 && EP < 0; v += 0.5f)
            if (DeterminaClasseEnergetica(v, 100) == QLatin1String(classe))
                EP = v;
        ASSERT_GE(EP, 0) << classe;
        EXPECT_EQ(CodiceClasseSACE(EP), id) << classe;
    }
    Ep_gl_nren_edi_rif2019_2021 = 0;
    EXPECT_EQ(DeterminaClasseEnergetica(0, 0), QString());
    EXPECT_EQ(CodiceClasseSACE(0), 0);
    Ep_gl_nren_edi_rif2019_2021 = rif;
}

TEST(DialogoSACE, ProposalFromTheClientAndOkThatStoresTrimmedTexts)
{
    struct Caso {
        const char *committente, *cognome, *nome;
    } const casi[] = {
        {"Rossi Mario", "Rossi", ""},
        {"Rossi Mario Luigi", "Rossi", "Mario"},
        {"De Rossi Mario Luigi", "De Rossi", "Mario"},
        {"Rossi", "", ""},
        {"", "", ""},
    };
    for (const Caso &c : casi) {
        const ValoriDialogoSACE v = PropostaProprietarioSACE(QString::fromUtf8(c.committente));
        EXPECT_EQ(v.cognome, QString::fromUtf8(c.cognome)) << c.committente;
        EXPECT_EQ(v.nome, QString::fromUtf8(c.nome)) << c.committente;
    }
}

// The Emilia-Romagna office as the regional system reads it: the cooled volume of its cooled zones, as
// the national file gives it, with the warning that the general page's volume is not its zones'; no
// Yie where the calculation gave none.
TEST(ProgettoRicevuto, TheEmiliaRomagnaOfficeFileReadBack)
{
    const ProgettoRicevuto &p = ProgettiRicevuti[2];
    AmbienteSACE sace;
    AmbienteProva ambiente;
    CostruisciRicevuto(ambiente, p);
    const QString percorso = CartellaUscite() + QStringLiteral("/sace_%1.xml").arg(QString::fromLatin1(p.nome));
    const EsitoEsportazione e = EsportaXMLSACE(percorso);
    ASSERT_TRUE(e.scritto()) << e.messaggio.toStdString();
    double zone = 0, raffrescate = 0;
    int usate = 0, conRaffrescamento = 0;
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        const ZonaTermica &zt = ZoneTermiche[std::size_t(z)];
        if (zt.usato != QLatin1String("S"))
            continue;
        ++usate;
        zone += zt.volume_lordo;
        if (zt.raffrescamento.impianto_installato == 1) {
            ++conRaffrescamento;
            raffrescate += zt.volume_lordo;
        }
    }
    // Every zone cooled: the building's volume as the calculation read it, not the zones' other sum.
    if (usate > 0 && conRaffrescamento == usate)
        raffrescate = DatiProgetto.volume;
    ASSERT_GT(std::abs(zone - DatiProgetto.volume), 1.0) << "the office's general page and zones disagree";
    ASSERT_EQ(e.avvisi.size(), 1);
    EXPECT_TRUE(e.avvisi[0].contains(QStringLiteral("non coincide"))) << e.avvisi[0].toStdString();
    const QByteArray testo = LeggiFile(percorso);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(testo.constData(), std::size_t(testo.size())));
    const pugi::xml_node c = doc.document_element().child("Certificato");
    EXPECT_EQ(QString::fromUtf8(c.child_value("VolumeLordoRaffrescato")), F2(float(raffrescate)));
    EXPECT_STREQ(c.child_value("YIE"), "");
    EXPECT_STREQ(c.child_value("fSopralluogo"), "1");
    EXPECT_TRUE(QString::fromUtf8(c.child_value("DataSopralluogo")).startsWith(QStringLiteral("2026-11-30")));
    std::cout << "---- " << p.nome << " SACE file: certifier block\n" << TestoNodo(c.child("TecnicoQualificato"))
              << "  VolumeLordoRaffrescato " << c.child_value("VolumeLordoRaffrescato") << ", YIE '" << c.child_value("YIE")
              << "', DataSopralluogo " << c.child_value("DataSopralluogo") << "\n  warnings: "
              << e.avvisi.join(QStringLiteral(" | ")).toStdString() << "\n";
}
