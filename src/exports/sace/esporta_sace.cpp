// The SACE certificate file: the frame, every element of `Certificato` in document order, the two
// building-plant systems and the calculation section.
#include "exports/sace/sace.h"

#include "archive_db/base_dati.h"
#include "documents/ape/figure_certificato.h"
#include "documents/classi/disegni_classi.h"
#include "engine/classi_energetiche.h"
#include "engine/servizi_presenti.h"
#include "engine/regole_legge.h"
#include "engine/indici_verifiche.h"
#include "engine/riferimento.h"
#include "engine/vista_risultati.h"
#include "exports/ape2015/dati_calcolo.h"
#include "exports/testo_xml.h"
#include "exports/valori_xml.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/calcoli.h"
#include "model/orologio.h"
#include "model/progetto.h"
#include "model/vettori_file.h"
#include "platform/percorsi.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace {

constexpr auto &Testo = ElementoTesto;

// The regional identifier of the class of an index, against the reference building of the results.
int ClasseSACE(const VistaRisultati &r, float EP)
{
    static const char *const classi[] = {"A4", "A3", "A2", "A1", "B", "C", "D", "E", "F", "G"};
    const QString classe = DeterminaClasseEnergetica(EP, r.EpGlNrenRiferimento());
    for (int i = 0; i < int(std::size(classi)); ++i)
        if (classe == QLatin1String(classi[i]))
            return 18 + i;
    return 0;
}

QString D2(float v) { return FormattaNumeroXML(v, 2); }
QString D4(float v) { return FormattaNumeroXML(v, 4); }
QString Intero(int v) { return QString::number(v); }
QString Fisso(const char *t) { return QString::fromLatin1(t); }

// The shortest decimal text of a single-precision value, with a point.
QString NumeroGenerale(float v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return QString::fromLatin1(buf, int(r.ptr - buf));
}

struct CategoriaSACE {
    const char *categoria;
    const char *codice;
};
const CategoriaSACE CategorieSACE[] = {
    {"E.1(1) collegi, case di pena, conventi e caserme", "19"},
    {"E.1(1) esclusi collegi, case di pena, conventi e caserme", "18"},
    {"E.1(2)", "25"}, {"E.1(3)", "26"}, {"E.2", "20"}, {"E.3", "21"}, {"E.4(1)", "27"}, {"E.4(2)", "28"},
    {"E.4(3)", "9"}, {"E.5", "22"}, {"E.6(1)", "30"}, {"E.6(2)", "31"}, {"E.6(3)", "32"}, {"E.7", "23"},
    {"E.8", "24"},
};

QString CodiceUnitaImmobiliare(const QString &categoria)
{
    const QString chiave = categoria.trimmed();
    for (const CategoriaSACE &c : CategorieSACE)
        if (chiave == QString::fromUtf8(c.categoria))
            return QString::fromLatin1(c.codice);
    return {};
}

QString TipoAttestato(int oggetto)
{
    switch (oggetto) {
    case 0: return QStringLiteral("2");
    case 1: return QStringLiteral("1");
    case 3: return QStringLiteral("3");
    default: return {};
    }
}

bool GeneratoreAssente(const TipoDatiProgetto &d)
{
    return d.tipog == QLatin1String("A") && d.rinnovabili_cogenerazione == 0 && d.rinnovabili_biomasse == 0 &&
           d.rinnovabili_teleriscaldamento == 0;
}

QString CodiceGenerazione(const QString &tipog)
{
    if (tipog == QLatin1String("A") || tipog == QLatin1String("C"))
        return QStringLiteral("19");
    if (tipog == QLatin1String("P"))
        return QStringLiteral("30");
    if (tipog == QLatin1String("T"))
        return QStringLiteral("22");
    return {};
}

// Energy-source code of a combustion generator by fuel code, heating and hot-water columns.
std::pair<QString, QString> FonteCombustione(int combustibile)
{
    switch (combustibile) {
    case 0: return {QStringLiteral("3"), QStringLiteral("24")};
    case 1: return {QStringLiteral("4"), QStringLiteral("25")};
    case 2: return {QStringLiteral("6"), QStringLiteral("24")};
    case 3: return {QStringLiteral("5"), QStringLiteral("24")};
    case 4: return {QStringLiteral("7"), QStringLiteral("24")};
    case 5: case 6: case 7: case 8: case 9: return {};
    case 11: return {QStringLiteral("2"), QStringLiteral("23")};
    default: return {QStringLiteral("1"), QStringLiteral("1")};
    }
}

QString FonteEnergeticaTipog(const QString &tipog, int combustibile, bool acs)
{
    if (tipog == QLatin1String("A"))
        return QStringLiteral("1");
    if (tipog == QLatin1String("P"))
        return acs ? QStringLiteral("23") : QStringLiteral("2");
    if (tipog == QLatin1String("C")) {
        const auto f = FonteCombustione(combustibile);
        return acs ? f.second : f.first;
    }
    if (tipog == QLatin1String("T"))
        return acs ? QString() : FonteCombustione(combustibile).first;
    return {};
}

// The generator that serves the service in the year's balance record: of its generators (the
// cogenerator's among them, the sun's not), the one that gives it the most heat; null without one.
const QuotaGeneratoreBilancio *GeneratoreServizio(const BilancioServizioMese &anno)
{
    const QuotaGeneratoreBilancio *scelto = nullptr;
    for (const int r : {bilancio::Principale, bilancio::Integrazione, bilancio::Affiancato, bilancio::Cogeneratore}) {
        const QuotaGeneratoreBilancio &g = anno.generatori[std::size_t(r)];
        if (g.Presente() && (!scelto || g.calore > scelto->calore))
            scelto = &g;
    }
    return scelto;
}

// The fuel a fuel generator of the record burns: its own, else the main generator's.
int CombustibileGeneratore(const QuotaGeneratoreBilancio &g)
{
    return g.combustibile >= 0 ? g.combustibile : DatiProgetto.TipoCombustibile;
}

// The generation code of the regional table by the kind of the generator that serves: a boiler or a
// cogenerator 19, a heat pump 30, a heat pump with a boiler that gives the same service heat 22; the table has no
// code for the other kinds. Without a generator, the project's generation letter.
QString CodiceGenerazione(const BilancioServizioMese &anno, const QuotaGeneratoreBilancio *g)
{
    if (!g)
        return CodiceGenerazione(DatiProgetto.tipog);
    switch (g->tipo) {
    case TipoGeneratoreBilancio::Caldaia:
    case TipoGeneratoreBilancio::Cogeneratore: return QStringLiteral("19");
    case TipoGeneratoreBilancio::PompaCalore: {
        for (const int r : bilancio::RuoliGenerazione)
            if (anno.generatori[std::size_t(r)].tipo == TipoGeneratoreBilancio::Caldaia && anno.generatori[std::size_t(r)].calore > 0)
                return QStringLiteral("22");
        return QStringLiteral("30");
    }
    default: return {};
    }
}

// The energy-source code of the regional table (heating and hot-water columns) of the carrier the
// serving generator takes in: a fuel by its code, grid electricity, solid biomass as the table's dry
// wood (one carrier, "biomasse solide", in DM 26/06/2015 All. 1 Tab. 1). The table has no code for
// district heat. Without a generator, the project's generation letter.
QString FonteEnergetica(const QuotaGeneratoreBilancio *g, bool acs)
{
    const TipoDatiProgetto &d = DatiProgetto;
    if (!g)
        return FonteEnergeticaTipog(d.tipog, d.TipoCombustibile, acs);
    switch (g->vettore) {
    case VettoreBilancio::Combustibile: {
        const auto f = FonteCombustione(CombustibileGeneratore(*g));
        return acs ? f.second : f.first;
    }
    case VettoreBilancio::Elettricita: return acs ? QStringLiteral("23") : QStringLiteral("2");
    case VettoreBilancio::Biomassa: {
        const auto f = FonteCombustione(4);
        return acs ? f.second : f.first;
    }
    default: return {};
    }
}

// The nominal power of the serving generator, kW: the boiler's or the hot water's own heater's, the
// heat pump's (the heating's or the hot water's own), the biomass generator's, the substation's, the
// cogenerator's thermal power, an electric water heater's own, a resistance behind a heat pump its
// largest monthly mean; without a generator the heating generator's.
float PotenzaGeneratore(const VistaRisultati &r, const BilancioServizioMese &anno, const QuotaGeneratoreBilancio *g)
{
    const TipoDatiProgetto &d = DatiProgetto;
    if (!g)
        return PotenzaGeneratoreRiscaldamento();
    const bool proprio = g->generatore == 2;
    switch (g->tipo) {
    case TipoGeneratoreBilancio::Caldaia: return proprio ? d.Potenza_acs : d.potenza_utile;
    case TipoGeneratoreBilancio::PompaCalore: return proprio ? d.resaACS : d.resa;
    case TipoGeneratoreBilancio::Biomassa: return d.biomasse.potenza_utile_nominale;
    case TipoGeneratoreBilancio::Teleriscaldamento: return d.teleriscaldamento.potenza_nominale_sottostazione;
    case TipoGeneratoreBilancio::Cogeneratore: return d.cogenerazione.potenza_termica_sezione_coge;
    case TipoGeneratoreBilancio::ResistenzaElettrica:
        return proprio && g == &anno.generatori[bilancio::Principale] ? d.Potenza_acs
                                                                        : r.PotenzaMediaMassima(g->tipo, g->generatore);
    default: return d.Potenza_acs;
    }
}

// The year's quantity of the serving generator's carrier the service takes in: a fuel and solid
// biomass in the unit of the certificate's carrier table (VoceCombustibileFile, the national file's and
// the certificate's), electricity and district heat in kWh.
float QuantitaVettore(const BilancioServizioMese &anno, const QuotaGeneratoreBilancio *g)
{
    if (!g)
        return 0;
    const float ingresso = anno.IngressoGeneratori(g->vettore);
    switch (g->vettore) {
    case VettoreBilancio::Combustibile: return float(QuantitaCombustibile(CombustibileGeneratore(*g), ingresso));
    case VettoreBilancio::Biomassa: return float(QuantitaCombustibile(CombustibileBiomassaSolida, ingresso));
    case VettoreBilancio::Elettricita:
    case VettoreBilancio::Teleriscaldamento: return ingresso / 3.6f;
    default: return 0;
    }
}

// One building-plant system: the heating one (1) or the hot-water one (2), each from its own service
// and the generator that serves it in the balance record.
void SistemaEdificioImpianto(const VistaRisultati &r, pugi::xml_node certificato, bool acs)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const QString id = d.datiApe.codice_certificato.trimmed();
    const QString sistema = acs ? QStringLiteral("2") : QStringLiteral("1");
    float ValoriServizi::*servizio = acs ? &ValoriServizi::W : &ValoriServizi::H;
    const ServizioBilancio servizioBilancio = acs ? ServizioBilancio::AcquaCalda : ServizioBilancio::Riscaldamento;
    const BilancioServizioMese anno = r.Anno(servizioBilancio);
    const QuotaGeneratoreBilancio *g = GeneratoreServizio(anno);
    // The heat the service's generation (the sun's with it) gives in the year, as the record holds it.
    const QString energiaUtile = D4(r.CaloreUtileGenerazione(servizioBilancio) / 3.6f);
    const float co2 = r.CO2Servizio(servizio);
    // The carrier's factors and CO2 factor, the ones the calculation charged it at.
    const VettoreBilancio vettore = g ? g->vettore : VettoreBilancio::Combustibile;
    const int combustibile = g ? CombustibileGeneratore(*g) : d.TipoCombustibile;
    const FattoriEnergiaPrimaria fp = r.FattoriVettore(vettore, combustibile);

    pugi::xml_node s = certificato.append_child("SistemaEdificioImpianto");
    Testo(s, "IDSistemaEdificioImpianto", sistema);
    Testo(s, "IDCertificato", id);
    Testo(s, "IDTipoServizio", acs ? Fisso("3") : Fisso("1"));
    Testo(s, "DescrizioneImpianto", d.descrizione_generatore.trimmed());
    Testo(s, "AnnoInstallazione", Intero(acs ? d.datiApe.anno_acs : d.datiApe.anno_riscaldamento));
    Testo(s, "IDSistemaDiGenerazione", CodiceGenerazione(anno, g));
    Testo(s, "Potenza", D4(PotenzaGeneratore(r, anno, g)));
    Testo(s, "EnergiaTermicaUtile", energiaUtile);
    Testo(s, "SuperficieUtile", D4(d.area_pavi));
    Testo(s, "SuperficieUtileMedia", D4(d.area_pavi));
    Testo(s, "IndiceEmissioneCO2", D4(co2));
    Testo(s, "EfficienzaMediaStagionale", D2(acs ? r.Prestazione().eta_2105_W : r.Prestazione().eta_2105_H));
    if (!acs) {
        const std::size_t oggetto = std::size_t(ElementoOggettoCertificato());
        Testo(s, "IndiceEpren", D4(r.Vettori().EPI_ren[oggetto].H));
        Testo(s, "IndiceEpnren", D4(r.Vettori().EPI_nren[oggetto].H));
    }
    pugi::xml_node f = s.append_child("FontiEnergeticheUtilizzate");
    Testo(f, "IDFontiEnergeticheUtilizzate", Fisso("449"));
    Testo(f, "IDSistemaEdificioImpianto", sistema);
    Testo(f, "IDTipoFonteEnergetica", FonteEnergetica(g, acs));
    Testo(f, "EnergiaTermicaUtile", energiaUtile);
    Testo(f, "EnergiaPrimariaRen", D4(r.Vettori().energia_primaria_ren[0].*servizio / 3.6f));
    Testo(f, "EnergiaPrimariaRnen", D4(r.Vettori().energia_primaria_nren[0].*servizio / 3.6f));
    Testo(f, "EnergiaPrimariaTotale", D4(r.Vettori().energia_primaria_tot[0].*servizio / 3.6f));
    Testo(f, "FattoreConversioneEnergiaPrimariaRen", D2(fp.ren));
    Testo(f, "FattoreConversioneEnergiaPrimariaRnen", D2(fp.nren));
    Testo(f, "FattoreConversioneEnergiaPrimariaTotale", D2(fp.tot));
    Testo(f, "FattoreConversioneVettore", Fisso("1.000000"));
    Testo(f, "QuantitaAnnuaConsumata", D2(QuantitaVettore(anno, g)));
    Testo(f, "FattoreConversioneCO2", D4(r.FattoreCO2Vettore(vettore, combustibile)));
    Testo(f, "EmissioniCO2", D2(co2));
    Testo(f, "IDCertificato", id);
}

void Certificato(const VistaRisultati &r, pugi::xml_node radice, int codiceCatastale)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const DatiApe &a = d.datiApe;
    const QString id = a.codice_certificato.trimmed();
    // The certificate's object, as the paper prints it: the building, or one unit's zone.
    const std::size_t oggetto = std::size_t(ElementoOggettoCertificato());
    const float EPglNren = r.Vettori().EPI_nren[oggetto].Totale;
    const bool raffrescamento = VerificaImpiantoRaffrescamento();
    const float esportata = r.Vettori().energia_elettrica_exported[0].Totale;

    pugi::xml_node c = radice.append_child("Certificato");
    Testo(c, "IDCertificato", id);
    Testo(c, "IDSoggetto", a.codice_certificatore.trimmed());
    Testo(c, "IDTipoRilascio", Fisso("4"));
    Testo(c, "IDCodiceCatastale", Intero(codiceCatastale));
    Testo(c, "IDTipologiaProduzioneACS", d.acqua_calda == 1 ? Fisso("1") : Fisso("4"));
    Testo(c, "Indirizzo", d.immobile_indirizzo);
    Testo(c, "NumeroCivico", d.immobile_civico);
    Testo(c, "IDUnitaImmobiliare", CodiceUnitaImmobiliare(d.categoria));
    Testo(c, "Piano", d.immobile_piano);
    Testo(c, "Interno", d.immobile_interno);
    Testo(c, "IDClasseEnergetica", Intero(ClasseSACE(r, EPglNren)));
    Testo(c, "DataRilascio", DataOraSACE(DataOdierna()));
    Testo(c, "IDTipoMetodologiaCalcolo", Fisso("3"));
    Testo(c, "IDSottoTipoMetodologiaCalcolo", Fisso("11"));
    Testo(c, "DataValidazioneSoftware", Impostazioni.DataValidazioneSoftwareSACE);
    Testo(c, "ValidazioneSoftware", Impostazioni.ValidazioneSoftwareSACE);
    Testo(c, "Eptot", D2(EPglNren));
    Testo(c, "Eptotlim", D2(r.EpGlNrenRiferimento()));
    Testo(c, "FabbisognoEnergiaInvernale", D2(r.Verifiche().EP_H_nd));
    Testo(c, "VolumeRiscaldato", D2(d.volume));
    Testo(c, "SuperficieUtile", D2(d.area_pavi));
    Testo(c, "SuperficieDisperdente", D2(d.superficie));
    Testo(c, "RapportoSv", D2(r.Verifiche().ssuv));
    Testo(c, "fImpiantoTermicoClimatizzazioneInvernale", RiscaldamentoPresente() ? Fisso("1") : Fisso("0"));
    Testo(c, "fImpiantoTermicoClimatizzazioneEstiva", raffrescamento ? Fisso("1") : Fisso("0"));
    Testo(c, "fImpiantoTermicoProduzioneAcs", Intero(d.acqua_calda));
    Testo(c, "fImpiantoIlluminazioneArtificiale", IlluminazionePresente() ? Fisso("1") : Fisso("0"));
    Testo(c, "AnnoCostruzione", Intero(d.anno_costruzione));
    Testo(c, "IDRifTipoAttestato", TipoAttestato(a.oggetto_attestato));
    Testo(c, "IDTipoOrigineDati", Fisso("2"));
    Testo(c, "IDSoftwareDiCalcolo", Impostazioni.IDSoftwareSACE);
    Testo(c, "IDCaratteristicheEdilizie", Fisso("2"));
    Testo(c, "IDDestinazioneUso", VerificaCategoriaNonE1() ? Fisso("2") : Fisso("1"));
    Testo(c, "NumeroUnitaImmobiliari", Intero(d.numero_appartamenti));
    Testo(c, "Cap", d.DatiClimatici.CAP.trimmed());
    // The cooled area and volume of the certificate and the national file: the cooled zones'.
    const SuperficiVolumi sv = CalcolaSuperficiVolumi(0);
    Testo(c, "SuperficieUtileRaffrescata", D2(raffrescamento ? sv.areaRaffrescata : 0.0f));
    Testo(c, "VolumeLordoRaffrescato", D2(raffrescamento ? sv.volumeRaffrescato : 0.0f));
    Testo(c, "fVentilazioneMeccanica", VentilazioneMeccanicaInstallata() ? Fisso("1") : Fisso("0"));
    Testo(c, "fTrasportoPersoneCose", Fisso("0"));
    Testo(c, "CoordinateEdificio_Lat", D4(d.latitudine_effettiva));
    Testo(c, "CoordinateEdificio_Long", D4(d.longitudine_effettiva));
    Testo(c, "EPHndlimite", D2(std::max(0.0f, r.Riferimento().EP_H_nd_rif_classe)));
    // Left empty when no structure gave a Yie: 0 would read as the best envelope.
    Testo(c, "YIE", r.Prestazione().Yie_applicabile != 0 ? D4(r.Prestazione().Yie) : QString());
    Testo(c, "ASolest", D4(r.Prestazione().A_sol_est));
    Testo(c, "fEnergiaEdificioZero", Intero(EdificioQuasiZero() ? 1 : 0));
    Testo(c, "EnergiaEsportata", esportata < 0 ? Fisso("0") : D4(esportata / 3.6f));
    Testo(c, "IDClasseEnergeticaY", Fisso("22"));
    Testo(c, "IDClasseEnergeticaZ", Fisso("22"));
    Testo(c, "MiglioramentoPrestazioneEnergetica", a.Note.trimmed());
    Testo(c, "fSopralluogo", Fisso("1"));
    Testo(c, "DataSopralluogo", DataOraSACE(a.DataSopralluogo[1].date()));
    Testo(c, "fEdificioPrivoImpianto", GeneratoreAssente(d) ? Fisso("1") : Fisso("0"));
    Testo(c, "IDClassePrestazionaleInvernale", Fisso("8"));
    Testo(c, "IDClassePrestazionaleEstiva", Fisso("8"));
    Testo(c, "fEdificioPrivoImpiantoAcs", d.acqua_calda == 1 ? Fisso("0") : Fisso("1"));
    Testo(c, "SuperficieUtileCalpestabile", D2(d.area_pavi));
    Testo(c, "SuperficieUtileClimatizzata", D2(d.area_pavi));
    Testo(c, "RapportoAS", Fisso("0"));
    Testo(c, "Eptotrinn", D4(r.Vettori().EPI_ren[oggetto].Totale));
    Testo(c, "IndiceEmissioneCO2", D4(r.Riepilogo().CO2_equivalenti));
    Testo(c, "EptotNc", D4(r.EpGlNrenRiferimento()));
    // No definition of the regional mean index is given: the element stays empty.
    Testo(c, "Epglnrenmed", QString());

    pugi::xml_node catasto = c.append_child("DatoCatastale");
    Testo(catasto, "IDDatiCatastali", Fisso("1"));
    Testo(catasto, "IDCertificato", id);
    Testo(catasto, "Foglio", d.immobile_foglio.trimmed());
    Testo(catasto, "Mappatura", d.immobile_particella.trimmed());
    Testo(catasto, "SubMappatura", d.immobile_sub.trimmed());

    pugi::xml_node tecnico = c.append_child("TecnicoQualificato");
    Testo(tecnico, "IDTecnicoQualificato", Fisso("1"));
    Testo(tecnico, "IDCertificato", id);
    Testo(tecnico, "IDSoggetto", Fisso("1"));

    for (int i = 1; i <= NumeroInterventiApe; ++i) {
        const std::size_t k = std::size_t(i);
        if (!(a.InterventoAnni[k] > 0))
            continue;
        pugi::xml_node n = c.append_child("InterventoMigliorativo");
        Testo(n, "IDInterventoMigliorativo", Intero(i));
        Testo(n, "IDCertificato", id);
        Testo(n, "IDTipoInterventoMigliorativo", Intero(i + 11));
        Testo(n, "AnniStimaRitorno", FormattaNumeroXML(a.InterventoAnni[k], 1).replace(QLatin1Char('.'), QLatin1Char(',')));
        Testo(n, "fRistrutturazioneImportante", Intero(a.RistrutturazioneImportante[k]));
        Testo(n, "IndiceEpRaggiungibile", D4(a.InterventoEpi[k]));
        Testo(n, "IDClasseEnergeticaRaggiungibile", Intero(ClasseSACE(r, a.InterventoEpi[k])));
        Testo(n, "DescrizioneInterventoMigliorativo", a.Intervento[k].trimmed());
    }

    pugi::xml_node totale = c.append_child("InterventoMigliorativoTotale");
    Testo(totale, "IDCertificato", id);
    Testo(totale, "IndiceEpRaggiungibileTotale", NumeroGenerale(d.prestazione_energetica_raggiungibile));
    Testo(totale, "IDClasseEnergeticaRaggiungibileTotale", Intero(ClasseSACE(r, d.prestazione_energetica_raggiungibile)));

    SistemaEdificioImpianto(r, c, false);
    SistemaEdificioImpianto(r, c, true);
}

} // namespace

int CodiceClasseSACE(float EP) { return ClasseSACE(VistaRisultati(), EP); }

QString DataOraSACE(const QDate &data)
{
    if (!data.isValid())
        return {};
    // Italy's offset at local midnight, whatever the machine's zone: +02:00 in summer time, which
    // runs from the last Sunday of March to the last Sunday of October (the change is at 01:00 UTC,
    // so both Sundays begin in the time of the day before), +01:00 otherwise.
    auto ultimaDomenica = [&](int mese) {
        const QDate fine(data.year(), mese, QDate(data.year(), mese, 1).daysInMonth());
        return fine.addDays(-(fine.dayOfWeek() % 7));
    };
    const bool estiva = data > ultimaDomenica(3) && data <= ultimaDomenica(10);
    return data.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00") +
           (estiva ? QStringLiteral("+02:00") : QStringLiteral("+01:00"));
}

QString MessaggioNamespaceSACE()
{
    return QStringLiteral("Il file non è stato esportato: manca lo spazio dei nomi (namespace) del sistema SACE. "
                          "Impostarlo nelle impostazioni del programma (NamespaceSACE) con l'indirizzo dichiarato "
                          "dallo schema della Regione Emilia-Romagna.");
}

QString MessaggioTabellaCodiciSACE()
{
    return QStringLiteral("Il file non è stato esportato: manca la tabella dei codici dell'Emilia-Romagna (%1) accanto al programma")
        .arg(QString::fromLatin1(NomeFileCodiciEmiliaRomagna));
}

QString MessaggioCodiceCatastaleSACE(const QString &codice)
{
    return QStringLiteral("Il file non è stato esportato: il codice catastale \"%1\" della località non ha un codice nella tabella "
                          "dei codici dell'Emilia-Romagna (%2)")
        .arg(codice, QString::fromLatin1(NomeFileCodiciEmiliaRomagna));
}

EsitoEsportazione CostruisciDocumentoSACE(pugi::xml_document &doc)
{
    doc.reset();
    const QString spazio = Impostazioni.NamespaceSACE.trimmed();
    if (spazio.isEmpty())
        return EsitoEsportazione::Rifiutato(MessaggioNamespaceSACE());
    if (!QFileInfo::exists(CartellaAccantoProgramma() + QLatin1Char('/') + QString::fromLatin1(NomeFileCodiciEmiliaRomagna)))
        return EsitoEsportazione::Rifiutato(MessaggioTabellaCodiciSACE());
    // The site code as the site checks read it: blanks around it are no part of the code.
    const QString catasto = DatiProgetto.DatiClimatici.CodiceCatasto.trimmed();
    const std::optional<int> codice =
        LeggiCodiceEmiliaRomagna(QStringLiteral("SELECT ID FROM CodiciCatastali WHERE Descrizione = ?"), {catasto});
    if (!codice)
        return EsitoEsportazione::Rifiutato(MessaggioCodiceCatastaleSACE(catasto));

    AggiungiIntestazioneXML(doc);
    pugi::xml_node radice = doc.append_child("Cert2016");
    radice.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    radice.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    radice.append_attribute("xmlns") = spazio.toUtf8().constData();
    radice.append_attribute("xmlns:urn") = "schemas-microsoft-com:datatypes:dt";
    const VistaRisultati r;
    Certificato(r, radice, *codice);
    ScriviDatiCalcoloAPE2015(radice, QStringLiteral("emilia romagna"));
    return {};
}

EsitoEsportazione EsportaXMLSACE(const QString &percorso, const OpzioniEsportazione &opzioni)
{
    // A refusal that needs no calculation comes before it.
    if (Impostazioni.NamespaceSACE.trimmed().isEmpty())
        return EsitoEsportazione::Rifiutato(MessaggioNamespaceSACE());
    EsportazioneInCorso inCorso;
    EsitoEsportazione preparazione = PreparaEsportazione(opzioni);
    if (!preparazione.scritto())
        return preparazione;
    pugi::xml_document doc;
    EsitoEsportazione e = CostruisciDocumentoSACE(doc);
    if (!e.scritto())
        return e;
    EsitoEsportazione salvato = SalvaFileEsportazione(percorso, TestoDocumentoXML(doc));
    if (salvato.scritto())
        if (const QString avviso = AvvisoVolumiDiscordanti(); !avviso.isEmpty())
            salvato.avvisi << avviso;
    return salvato;
}
