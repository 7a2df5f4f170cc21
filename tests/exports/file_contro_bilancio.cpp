#include "file_contro_bilancio.h"

#include "supporto_esportazioni.h"
#include "sace/ambiente_sace.h"

#include "common/locale_prova.h"
#include "documents/ape/certificato_ape.h"
#include "documents/legge10/relazione_legge10.h"
#include "engine/bilancio_servizi.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_energia_primaria.h"
#include "exports/ape2015/ape2015.h"
#include "exports/cened/cened1.h"
#include "exports/cened/cened2.h"
#include "exports/controllo_schema.h"
#include "exports/itaca/itaca.h"
#include "exports/sace/sace.h"
#include "model/calcoli.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

using S = ServizioBilancio;

// ---- The law's side of each carrier -------------------------------------------------------------

// A carrier as the law's tables state it, written out here: the primary-energy factors of DM 26/06/2015
// All. 1 Tab. 1 (non-renewable, renewable); the CO2 factor (kg per kWh delivered) and heating value
// (kWh per unit of the yearly quantity, 1 for a carrier counted in kWh) of ENEA/CTI's "Poteri calorifici
// inferiori dei combustibili e fattori di emissione della CO2" (docs/ledger/tabelle_legge.md); the
// national schema's element of its yearly quantity (APEx2015_v12.xsd, typePrestazioneImpianti); the
// certificate's row; the Emilia-Romagna energy-source codes of heating and hot water (none for district
// heat).
struct VettoreLegge {
    const char *nome;
    double fnren, fren, co2, kWhUnita;
    const char *elemento, *riga, *fonteH, *fonteW;
};
const VettoreLegge Metano{"natural gas", 1.05, 0, 0.1969, 9.45, "gasNaturale", "Gas naturale", "3", "24"};
const VettoreLegge Gpl{"LPG", 1.05, 0, 0.2291, 26.78, "gpl", "GPL", "4", "25"};
const VettoreLegge Gasolio{"gas oil", 1.07, 0, 0.2642, 11.86, "gasolio", "Gasolio e Olio combustibile", "6", "24"};
const VettoreLegge BiomassaSolida{"solid biomass", 0.20, 0.80, 0.0412, 4.88, "biomasseSolide", "Biomasse solide", "7", "24"};
const VettoreLegge Elettricita{"grid electricity", 1.95, 0.47, 0.4332, 1, "energiaElettricaRete", "Energia elettrica da rete", "2", "23"};
// Tab. 1's default, where the supplier declares no factors of its own.
const VettoreLegge Teleriscaldamento{"district heat", 1.5, 0, 0.3088, 1, "teleriscaldamento", "Teleriscaldamento", "", ""};

// The factors a district network is charged at: its supplier's, typed in the project, else Tab. 1's.
std::pair<double, double> FattoriTeleriscaldamento()
{
    const TipoDatiProgetto &d = DatiProgetto;
    if (d.fp_tot_tele > 0)
        return {d.fp_n_ren_tele, d.fp_ren_tele};
    return {Teleriscaldamento.fnren, Teleriscaldamento.fren};
}

// The law's row of what a generator of the record takes in.
const VettoreLegge *VettoreDi(const QuotaGeneratoreBilancio &g)
{
    switch (g.vettore) {
    case VettoreBilancio::Elettricita: return &Elettricita;
    case VettoreBilancio::Biomassa: return &BiomassaSolida;
    case VettoreBilancio::Teleriscaldamento: return &Teleriscaldamento;
    case VettoreBilancio::Combustibile:
        switch (g.combustibile >= 0 ? g.combustibile : DatiProgetto.TipoCombustibile) {
        case 0: return &Metano;
        case 1: return &Gpl;
        case 2: return &Gasolio;
        default: break;
        }
        break;
    default: break;
    }
    ADD_FAILURE() << "a carrier the table here does not hold: " << int(g.vettore) << " fuel " << g.combustibile;
    return nullptr;
}

std::pair<double, double> Fattori(const VettoreLegge &v)
{
    return &v == &Teleriscaldamento ? FattoriTeleriscaldamento() : std::pair{v.fnren, v.fren};
}

const char *NomeServizio(S s) { return s == S::Riscaldamento ? "heating" : "hot water"; }

// The generators whose input a service takes: the generation's and a cogenerator (the sun takes none).
constexpr int RuoliIngresso[] = {bilancio::Principale, bilancio::Integrazione, bilancio::Affiancato, bilancio::Cogeneratore};

// What heating and hot water take in over the year of each carrier, MJ, by the record's generators.
std::map<const VettoreLegge *, double> IngressiAnno()
{
    std::map<const VettoreLegge *, double> v;
    for (const S s : {S::Riscaldamento, S::AcquaCalda}) {
        const BilancioServizioMese anno = BilancioAnno(s);
        for (const int r : RuoliIngresso) {
            const QuotaGeneratoreBilancio &g = anno.generatori[std::size_t(r)];
            if (g.Presente() && g.ingresso > 0)
                if (const VettoreLegge *l = VettoreDi(g))
                    v[l] += g.ingresso;
        }
    }
    return v;
}

// The primary energy of a service from the record alone, MJ: each generator's input at its carrier's
// factors, the service's auxiliaries at grid electricity's, and as renewable the heat pumps' ambient
// heat and the collectors' heat (Tab. 1: factor 1 renewable), month by month, a month's figure never
// below 0 (a heat pump cycling at a small load takes in more than it gives: no negative renewable
// energy). Only where no PV covers the auxiliaries and no cogenerator's electricity is credited to any
// service: `valido` false otherwise.
struct PrimariaRecord {
    bool valido = false;
    double nren = 0, ren = 0;
    double co2 = 0;   // kg, each carrier at its ENEA/CTI factor
};
PrimariaRecord PrimariaDalRecord(S s)
{
    PrimariaRecord p;
    if (DatiProgetto.rinnovabili_fotovoltaico != 0 || BilancioAnno(S::Riscaldamento).generatori[bilancio::Cogeneratore].Presente() ||
        BilancioAnno(S::AcquaCalda).generatori[bilancio::Cogeneratore].Presente())
        return p;
    for (int m = 1; m <= 12; ++m) {
        const BilancioServizioMese &b = BilancioMese(s, m);
        if (b.ausiliari_fotovoltaico != 0)
            return p;
        double nren = 0, ren = 0;
        for (const int r : RuoliIngresso) {
            const QuotaGeneratoreBilancio &g = b.generatori[std::size_t(r)];
            if (!g.Presente())
                continue;
            const VettoreLegge *v = VettoreDi(g);
            if (!v)
                return p;
            const auto [fnren, fren] = Fattori(*v);
            nren += g.ingresso * fnren;
            ren += g.ingresso * fren + g.Ambiente();
            p.co2 += g.ingresso / 3.6 * v->co2;
        }
        ren += b.generatori[bilancio::Solare].calore;
        double ausiliari = 0;
        for (const float a : b.ausiliari)
            ausiliari += a;
        nren += ausiliari * Elettricita.fnren;
        ren += ausiliari * Elettricita.fren;
        p.co2 += ausiliari / 3.6 * Elettricita.co2;
        p.nren += std::max(nren, 0.0);
        p.ren += std::max(ren, 0.0);
    }
    p.valido = true;
    return p;
}

double Numero(const char *t) { return QString::fromUtf8(t).toDouble(); }
QString Decimali(double v, int n) { return QString::number(v, 'f', n); }

// ---- The record against the law ----------------------------------------------------------------

// Every generator that takes something in is charged its carrier's factors of Tab. 1 (a district
// network its supplier's).
void FattoriDelRecord()
{
    for (const S s : {S::Riscaldamento, S::AcquaCalda})
        for (int m = 1; m <= 12; ++m)
            for (const int r : RuoliIngresso) {
                const QuotaGeneratoreBilancio &g = BilancioMese(s, m).generatori[std::size_t(r)];
                if (!g.Presente() || g.ingresso <= 0)
                    continue;
                const VettoreLegge *v = VettoreDi(g);
                if (!v)
                    continue;
                const auto [fnren, fren] = Fattori(*v);
                EXPECT_NEAR(g.fp_nren, fnren, 1e-5) << NomeServizio(s) << ", " << v->nome << " of role " << r << ", month " << m;
                EXPECT_NEAR(g.fp_ren, fren, 1e-5) << NomeServizio(s) << ", " << v->nome << " of role " << r << ", month " << m;
            }
}

// ---- The national file and its complete form ---------------------------------------------------

void ValidoSchema(const QString &percorso, SchemaXML schema, const char *xsd)
{
    const EsitoControlloSchema c = ControllaSchema(LeggiFile(percorso), schema);
    EXPECT_TRUE(c.valido()) << percorso.toStdString() << ": " << c.percorso.toStdString() << ": " << c.motivo.toStdString();
    const EsitoXmllint x = Xmllint(percorso, CartellaSchemiSorgente() + QLatin1Char('/') + QLatin1String(xsd));
    EXPECT_TRUE(x.assente || ValidoSalvoYieNonCalcolata(x)) << x.uscita.toStdString();
}

// Each carrier's yearly quantity under its element: the record's input over its heating value.
void QuantitaNazionali(const pugi::xml_node &ape, const std::map<const VettoreLegge *, double> &ingressi)
{
    const pugi::xml_node p = ape.child("prestazioneImpianti");
    ASSERT_TRUE(p);
    for (const auto &[v, mj] : ingressi) {
        if (v == &Elettricita)
            continue;   // the grid's electricity counts the auxiliaries, lighting and cooling beside the generators
        const double atteso = mj / 3.6 / v->kWhUnita;
        const pugi::xml_node e = p.child(v->elemento);
        ASSERT_TRUE(e) << "prestazioneImpianti/" << v->elemento << " missing for the record's " << v->nome;
        EXPECT_NEAR(Numero(e.child_value("consumoAnnuo")), atteso, 0.5 + 1e-6 * atteso)
            << "prestazioneImpianti/" << v->elemento << "/consumoAnnuo = the record's input of " << v->nome << " / " << v->kWhUnita;
    }
}

// ---- SACE ----------------------------------------------------------------------------------------

// The generator that serves the service in the record's year: the one of the generation or the
// cogenerator that gives it the most heat.
const QuotaGeneratoreBilancio *Servente(const BilancioServizioMese &anno)
{
    const QuotaGeneratoreBilancio *g = nullptr;
    for (const int r : RuoliIngresso) {
        const QuotaGeneratoreBilancio &q = anno.generatori[std::size_t(r)];
        if (q.Presente() && (!g || q.calore > g->calore))
            g = &q;
    }
    return g;
}

void SistemaSACE(const pugi::xml_node &sistema, S s)
{
    SCOPED_TRACE(NomeServizio(s));
    ASSERT_TRUE(sistema);
    const BilancioServizioMese anno = BilancioAnno(s);
    const QuotaGeneratoreBilancio *g = Servente(anno);
    ASSERT_TRUE(g) << "no generator serves the service in the record";
    const VettoreLegge *v = VettoreDi(*g);
    ASSERT_TRUE(v);
    const pugi::xml_node f = sistema.child("FontiEnergeticheUtilizzate");
    const bool acs = s == S::AcquaCalda;
    EXPECT_STREQ(f.child_value("IDTipoFonteEnergetica"), acs ? v->fonteW : v->fonteH) << v->nome;
    const auto [fnren, fren] = Fattori(*v);
    EXPECT_EQ(QString::fromUtf8(f.child_value("FattoreConversioneEnergiaPrimariaRnen")), Decimali(fnren, 2)) << v->nome;
    EXPECT_EQ(QString::fromUtf8(f.child_value("FattoreConversioneEnergiaPrimariaRen")), Decimali(fren, 2)) << v->nome;
    EXPECT_EQ(QString::fromUtf8(f.child_value("FattoreConversioneEnergiaPrimariaTotale")), Decimali(fnren + fren, 2)) << v->nome;
    EXPECT_EQ(QString::fromUtf8(f.child_value("FattoreConversioneCO2")), Decimali(v->co2, 4)) << v->nome;
    const double quantita = anno.IngressoGeneratori(g->vettore) / 3.6 / v->kWhUnita;
    EXPECT_GT(quantita, 0) << v->nome;
    EXPECT_NEAR(Numero(f.child_value("QuantitaAnnuaConsumata")), quantita, 0.006 + 1e-6 * quantita)
        << "QuantitaAnnuaConsumata = the record's input of " << v->nome << " / " << v->kWhUnita;
    // The heat the generators give the service, the sun's and a cogenerator's among them: what the use
    // and the losses take less what is recovered.
    const double utile = anno.Fornito() / 3.6;
    EXPECT_NEAR(Numero(sistema.child_value("EnergiaTermicaUtile")), utile, 0.01 + 1e-5 * utile) << "EnergiaTermicaUtile = the record's heat supplied";
    EXPECT_EQ(QString::fromUtf8(f.child_value("EnergiaTermicaUtile")), QString::fromUtf8(sistema.child_value("EnergiaTermicaUtile")));
    const double potenza = Numero(sistema.child_value("Potenza"));
    EXPECT_TRUE(std::isfinite(potenza) && potenza >= 0) << "Potenza " << sistema.child_value("Potenza");
    const PrimariaRecord p = PrimariaDalRecord(s);
    if (p.valido) {
        const double nren = p.nren / 3.6, ren = p.ren / 3.6;
        EXPECT_NEAR(Numero(f.child_value("EnergiaPrimariaRnen")), nren, 0.01 + 2e-4 * nren) << "the record's carriers at Tab. 1";
        EXPECT_NEAR(Numero(f.child_value("EnergiaPrimariaRen")), ren, 0.01 + 2e-4 * ren) << "the record's carriers at Tab. 1";
        EXPECT_NEAR(Numero(f.child_value("EnergiaPrimariaTotale")), nren + ren, 0.01 + 2e-4 * (nren + ren));
        // Its emissions per m² of a dwelling's floor, per m³ of any other building.
        const double riferimento = VerificaCategoriaE1Calcolo() ? DatiProgetto.area_pavi : DatiProgetto.volume;
        const double co2 = p.co2 / riferimento;
        EXPECT_NEAR(Numero(sistema.child_value("IndiceEmissioneCO2")), co2, 1e-4 + 2e-4 * co2) << "the record's carriers at ENEA/CTI's CO2";
        EXPECT_NEAR(Numero(f.child_value("EmissioniCO2")), co2, 0.005 + 2e-4 * co2);
    }
}

void SACE()
{
    SCOPED_TRACE("SACE");
    AmbienteSACE sace(false);
    sace.CreaTabella({{4711, DatiProgetto.DatiClimatici.CodiceCatasto.trimmed().toLatin1().constData()}});
    pugi::xml_document doc;
    const EsitoEsportazione e = CostruisciDocumentoSACE(doc);
    ASSERT_TRUE(e.scritto()) << e.messaggio.toStdString();
    const pugi::xml_node h = doc.document_element().child("Certificato").child("SistemaEdificioImpianto");
    SistemaSACE(h, S::Riscaldamento);
    SistemaSACE(h.next_sibling("SistemaEdificioImpianto"), S::AcquaCalda);
}

// ---- The Lombardy and ITACA files ----------------------------------------------------------------

// A figure of a file against the calculation's own, to the float's shortest text.
void Figura(const pugi::xml_node &n, const char *nome, double atteso)
{
    ASSERT_TRUE(n) << nome << " missing";
    EXPECT_NEAR(Numero(n.text().get()), atteso, 1e-4 + 1e-5 * std::abs(atteso)) << nome;
}

void Cened1()
{
    SCOPED_TRACE("CENED1");
    pugi::xml_document doc;
    CostruisciDocumentoCened1(doc, [](const QString &) { return QStringLiteral("Capoluogo"); });
    const pugi::xml_node r = doc.select_node("//risultati").node();
    // The primary-energy indices the certificate shows, EPren + EPnren of each service.
    Figura(r.child("eph"), "eph = EPtot,H", EPI_tot[0].H);
    Figura(r.child("epw"), "epw = EPtot,W", EPI_tot[0].W);
}

// Each window of the dictionary carries the U the calculation takes for its type.
void Cened2()
{
    SCOPED_TRACE("CENED+2");
    pugi::xml_document doc;
    CostruisciDocumentoCened2(doc);
    int finestre = 0;
    for (const pugi::xpath_node &x : doc.select_nodes("//*[local-name()='serramenti']")) {
        const int slot = x.node().attribute("id").as_int();
        ASSERT_TRUE(slot >= 1 && slot <= MaxStruttureEdilizieTipo) << slot;
        const double uw = StruttureEdilizieTipo[std::size_t(slot)].trasmittanza;
        const pugi::xml_node out = x.node().child("d:output");
        ASSERT_TRUE(out);
        EXPECT_NEAR(out.attribute("u_w").as_double(), uw, 5e-4 + 1e-5 * uw) << "u_w of window type " << slot;
        ++finestre;
    }
    EXPECT_GT(finestre, 0);
}

void Itaca()
{
    for (const int tipo : {ItacaNuovaCostruzione, ItacaLazioResidenziale}) {
        SCOPED_TRACE(tipo == ItacaNuovaCostruzione ? "ITACA national" : "ITACA Lazio");
        pugi::xml_document doc;
        CostruisciDocumentoItaca(doc, tipo);
        if (tipo == ItacaNuovaCostruzione) {
            Figura(doc.select_node("//B_1_2").node(), "B_1_2 = EPnren,H", EPI_nren[0].H);
            Figura(doc.select_node("//B_1_5").node(), "B_1_5 = EPnren,W", EPI_nren[0].W);
        } else {
            Figura(doc.select_node("//crit_2_1_4/EP_H_ND").node(), "crit_2_1_4/EP_H_ND = EPnren,H", EPI_nren[0].H);
        }
    }
}

// ---- Paper ----------------------------------------------------------------------------------------

// A number as the papers print it under the C locale: thousands grouped by commas, the unit after a blank.
double NumeroCarta(QString t)
{
    t.remove(QLatin1Char(','));
    return t.section(QLatin1Char(' '), 0, 0).toDouble();
}

int Riga(const ControlloTesto &ctl, int id, int colonna, const QString &testo)
{
    for (int r = 1; r <= ctl.NumeroRigheTabella(id); ++r)
        if (ctl.TestoCella(id, r, colonna) == testo)
            return r;
    return 0;
}

// The certificate's carriers: each fuel, biomass and district heat the quantity the national file
// gives, by the record; grid electricity the national file's.
void Certificato(const std::map<const VettoreLegge *, double> &ingressi, const pugi::xml_node &ape)
{
    SCOPED_TRACE("certificate");
    ControlloTesto ctl;
    ctl.SetPageMarginL(850);
    ctl.SetPageMarginR(850);
    StatoCertificato s;
    ScriviSezionePrestazioneImpianti(ctl, s);
    const int id = s.contatoreTabelle;
    for (const auto &[v, mj] : ingressi) {
        const int r = Riga(ctl, id, 2, QString::fromUtf8(v->riga));
        ASSERT_GT(r, 0) << v->riga;
        const QString carta = ctl.TestoCella(id, r, 3);
        const double atteso = v == &Elettricita
                                  ? Numero(ape.first_element_by_path("prestazioneImpianti/energiaElettricaRete/consumoAnnuo").text().get())
                                  : mj / 3.6 / v->kWhUnita;
        EXPECT_NEAR(NumeroCarta(carta), atteso, 0.5 + 1e-5 * atteso) << v->riga << ": '" << carta.toStdString() << "'";
    }
}

// The Law 10 report's renewable energy on site: the collectors' heat and the heat pumps' ambient heat of
// heating and hot water, as the record holds them (no PV: its share is the PV's own reading).
void Legge10()
{
    SCOPED_TRACE("Law 10 report");
    if (DatiProgetto.rinnovabili_fotovoltaico != 0)
        return;
    double mj = 0;
    for (const S s : {S::Riscaldamento, S::AcquaCalda}) {
        const BilancioServizioMese anno = BilancioAnno(s);
        mj += anno.generatori[bilancio::Solare].calore;
        for (const QuotaGeneratoreBilancio &g : anno.generatori)
            mj += g.Ambiente();
    }
    ControlloTesto ctl;
    StatoRelazione r{ctl};
    r.schema = 1;
    ScriviSezioneRisultati(r);
    const QString t = ctl.Documento(ControlloTesto::Corpo)->toPlainText();
    const QRegularExpression re(QStringLiteral("energia rinnovabile in situ: (\\S+) \\[(kWh|MJ)\\]"));
    const QRegularExpressionMatch m = re.match(t);
    ASSERT_TRUE(m.hasMatch()) << t.toStdString();
    const double atteso = m.captured(2) == QLatin1String("kWh") ? mj / 3.6 : mj;
    const double scritto = m.captured(1) == QLatin1String("-") ? 0 : NumeroCarta(m.captured(1));
    EXPECT_NEAR(scritto, atteso, 0.5 + 1e-5 * atteso) << "energia rinnovabile in situ: " << m.captured(0).toStdString();
}

} // namespace

void FileControBilancio(const QString &nome)
{
    LocaleProva locale("C");
    ImpostazioniProva impostazioni;
    ASSERT_EQ(CalcoloNonValido, 0);
    FattoriDelRecord();
    const std::map<const VettoreLegge *, double> ingressi = IngressiAnno();

    OpzioniEsportazione senzaCalcolo;
    senzaCalcolo.calcola = false;
    const QString base = CartellaUscite() + QLatin1Char('/') + nome;
    const QString nazionale = base + QStringLiteral("_nazionale.xml"), completo = base + QStringLiteral("_completo.xml");
    const EsitoEsportazione n = EsportaXMLAPE2015(nazionale, QStringLiteral("cti"), senzaCalcolo);
    ASSERT_TRUE(n.scritto()) << n.messaggio.toStdString();
    const EsitoEsportazione c = EsportaXMLAPE2015Documento(completo, senzaCalcolo);
    ASSERT_TRUE(c.scritto()) << c.messaggio.toStdString();
    ValidoSchema(nazionale, SchemaXML::APEx2015_v12, "APEx2015_v12.xsd");
    ValidoSchema(completo, SchemaXML::APE2015completo_v5, "APE2015completo-schema-v5.0.0.xsd");
    pugi::xml_document docN, docC;
    const QByteArray tn = LeggiFile(nazionale), tc = LeggiFile(completo);
    ASSERT_TRUE(docN.load_buffer(tn.constData(), std::size_t(tn.size())));
    ASSERT_TRUE(docC.load_buffer(tc.constData(), std::size_t(tc.size())));
    {
        SCOPED_TRACE("national file");
        QuantitaNazionali(docN.document_element(), ingressi);
    }
    {
        SCOPED_TRACE("complete file");
        QuantitaNazionali(docC.document_element().child("ape2015"), ingressi);
    }
    SACE();
    Cened1();
    Cened2();
    Itaca();
    Certificato(ingressi, docN.document_element());
    Legge10();
}

double SerramentiConDistanziatore()
{
    // A 1.2 x 1.4 m window: glass 1.1844 m² at 1.1 W/m²K, frame 0.4956 m² at 1.4, 6.92 m of glass edge
    // at ψ 0.06 W/mK. EN ISO 10077-1: (1.1844 x 1.1 + 0.4956 x 1.4 + 6.92 x 0.06) / 1.68 = 2.41188 / 1.68
    // = 1.435643 -> 1.436 (the type's three decimals); without the spacer 1.188500.
    for (int t = 1; t <= MaxStruttureEdilizieTipo; ++t) {
        StrutturaEdiliziaTipo &tipo = StruttureEdilizieTipo[std::size_t(t)];
        if (!SlotUsato(tipo.usato) || tipo.tipos.trimmed() != QLatin1String("V"))
            continue;
        tipo.nserr = 0;
        Serramento &s = tipo.Serramenti[1];
        s.area_vetro = 1.1844f;
        s.trasmittanza_vetrata = 1.1f;
        s.area_telaio = 0.4956f;
        s.trasm_telaio = 1.4f;
        s.perimetro_vetro = 6.92f;
        s.trasm_lineica = 0.06f;
        tipo.Pannelli[1] = {};
        CalcolaTrasmittanzaSerramento(tipo);
    }
    return 1.436;
}
