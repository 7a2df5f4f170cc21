// Over the covering matrix of plants (matrice_impianti.h): the calculation's balance record closes for
// each service and month (what the generators give = need + losses - recovered), and the files read
// it: the national file (its plants' carriers and its district heat) and the complete document and the
// national extended file (every heating and hot-water figure of their calculation section, month by
// month and for the year) hold the record's terms, MJ / 3.6 in kWh, each file valid against its public
// schema by the program's check and by xmllint, and no carrier code the schemas bar after 2016.
//
// Which figure stands for which term of the record is the table Voci below, read top to bottom.
#include "matrice_impianti.h"
#include "supporto_esportazioni.h"

#include "ambiente_prova.h"

#include "common/registro_messaggi.h"
#include "engine/bilancio_servizi.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_energia_primaria.h"
#include "exports/ape2015/ape2015.h"
#include "exports/controllo_schema.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/progetto.h"

#include <QFile>

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {


using B = BilancioServizioMese;
using S = ServizioBilancio;

// ---- The record's terms, MJ ----------------------------------------------------------------------

double Fabbisogno(const B &b) { return b.fabbisogno; }
// What the emitters give the rooms: the need less the other services' losses recovered.
double FabbisognoNetto(const B &b) { return double(b.fabbisogno) - b.recuperato; }
double EmissioneRegolazione(const B &b) { return b.perdite[bilancio::EmissioneRegolazione]; }
// What the emitters take in: what they give and their losses.
double IngressoEmissione(const B &b) { return FabbisognoNetto(b) + EmissioneRegolazione(b); }
// What the network delivers: to the emitters and to the air unit's coil.
double UscitaDistribuzioneH(const B &b) { return IngressoEmissione(b) + b.perdite[bilancio::BatteriaUTA]; }
double Distribuzione(const B &b) { return b.perdite[bilancio::Distribuzione]; }
double Accumulo(const B &b) { return b.perdite[bilancio::Accumulo]; }
// The hot water's network takes in the need and its own losses (the store after it, apart).
double IngressoDistribuzioneW(const B &b) { return double(b.fabbisogno) + Distribuzione(b); }
// The heat asked of the generator and its back-up, their losses, what they take in: the solar plant
// and the cogenerator have blocks of their own.
// The generation subsystem's output and efficiency: every generator but the sun, a cogenerator's heat
// and the fuel it burns for it included (a heat pump's heat over its electricity, above 1).
double UscitaGenerazione(const B &b) { return b.Sottosistema(bilancio::Sottosistema::Generazione).uscita; }
double CaloreGeneratori(const B &b) { return b.CaloreGeneratori(); }
double IngressoGeneratori(const B &b) { return b.IngressoGeneratori(); }
// What they lose: what they take in and do not give, a cogenerator's electricity apart (no loss).
double PerditeGeneratori(const B &b) { return b.PerditeGeneratori(); }
double ElettricitaCogeneratore(const B &b) { return b.ElettricitaGeneratori(); }
double IntegrazioneElettrica(const B &b)
{
    const QuotaGeneratoreBilancio &g = b.generatori[bilancio::Integrazione];
    return g.tipo == TipoGeneratoreBilancio::ResistenzaElettrica ? g.ingresso : 0.0;
}
double AusEmissione(const B &b) { return b.ausiliari[bilancio::AusiliariEmissione]; }
double AusDistribuzione(const B &b) { return b.ausiliari[bilancio::AusiliariDistribuzione]; }
double AusGenerazione(const B &b) { return b.ausiliari[bilancio::AusiliariGenerazione]; }

// ---- Which figure is which term -----------------------------------------------------------------

// A figure of a block of the file: an energy (kWh, 2 decimals, the sum of the paths joined by "+") or
// an efficiency (4 decimals, the product of the paths joined by "*"), the record's term or ratio
// behind it.
struct Voce {
    const char *percorso;
    const char *termine;    // the record's term, in words
    double (*mj)(const B &);
    double (*denominatore)(const B &) = nullptr;   // an efficiency: mj / denominatore over the period
};

// Below risultatiCalcolo/edificioReale/fabbisogni/{valoriMensili/mese (each month), valoriAnnuali}/.
const Voce VociRiscaldamento[] = {
    {"riscaldamento/impianto/emissione/QeOut", "need - recovered", FabbisognoNetto},
    {"riscaldamento/impianto/emissione/Qle+riscaldamento/impianto/regolazione/Qlr", "losses[emission and control]",
     EmissioneRegolazione},
    {"riscaldamento/impianto/emissione/ETAe*riscaldamento/impianto/regolazione/ETAr",
     "(need - recovered) / (need - recovered + losses[emission and control])", FabbisognoNetto, IngressoEmissione},
    {"riscaldamento/impianto/distribuzione/QdOut", "need - recovered + losses[emission and control] + losses[air unit's coil]",
     UscitaDistribuzioneH},
    {"riscaldamento/impianto/distribuzione/Qld", "losses[distribution]", Distribuzione},
    {"riscaldamento/impianto/accumulo/Qla", "losses[storage]", Accumulo},
    {"riscaldamento/impianto/generazione/QgOut", "the generation subsystem's output", UscitaGenerazione},
    {"riscaldamento/impianto/generazione/Qlg", "generation losses (input - heat of the fuel generators, - electricity of a cogenerator)", PerditeGeneratori},
    {"riscaldamento/impianto/generazione/ETAg", "heat / input of every generator but the sun, the cogenerator's heat and its fuel for it included",
     CaloreGeneratori, IngressoGeneratori},
    {"riscaldamento/impianto/generazione/Qintegrazione", "the electric back-up's input", IntegrazioneElettrica},
    {"riscaldamento/impianto/ausiliariElettrici/ausiliariEmissione", "auxiliaries[emission]", AusEmissione},
    {"riscaldamento/impianto/ausiliariElettrici/ausiliariDistribuzione", "auxiliaries[distribution]", AusDistribuzione},
    {"riscaldamento/impianto/ausiliariElettrici/ausiliariGenerazione", "auxiliaries[generation]", AusGenerazione},
};
const Voce VociAcqua[] = {
    {"acs/consumi/Qw", "need", Fabbisogno},
    {"acs/impianto/QerOut", "need", Fabbisogno},
    {"acs/impianto/distribuzione/QdOut", "need", Fabbisogno},
    {"acs/impianto/distribuzione/Qld", "losses[distribution]", Distribuzione},
    {"acs/impianto/distribuzione/ETAd", "need / (need + losses[distribution])", Fabbisogno, IngressoDistribuzioneW},
    {"acs/impianto/accumulo/Qla", "losses[storage]", Accumulo},
    {"acs/impianto/generazione/QgOut", "the generation subsystem's output", UscitaGenerazione},
    {"acs/impianto/generazione/Qlg", "generation losses (input - heat of the fuel generators, - electricity of a cogenerator)", PerditeGeneratori},
    {"acs/impianto/generazione/ETAg", "heat / input of every generator but the sun, the cogenerator's heat and its fuel for it included",
     CaloreGeneratori, IngressoGeneratori},
    {"acs/impianto/generazione/Qintegrazione", "the electric back-up's input", IntegrazioneElettrica},
    {"acs/impianto/ausiliariElettrici/ausiliariDistribuzione", "auxiliaries[distribution]", AusDistribuzione},
    {"acs/impianto/ausiliariElettrici/ausiliariGenerazione", "auxiliaries[generation]", AusGenerazione},
};
// The heating plant's hydraulic circuit and the hot water's, below
// impianti/impianto/distribuzione/circuito/{circuitoIdraulico,circuitoACS}/risultati/{valoriMensili/mese, valoriAnnuali}/.
const Voce VociCircuitoH[] = {
    {"energiaInIngresso", "need - recovered + losses[emission and control, air unit's coil, distribution]",
     [](const B &b) { return UscitaDistribuzioneH(b) + Distribuzione(b); }},
    {"perdite", "losses[distribution]", Distribuzione},
    {"fabbisogno", "need - recovered + losses[emission and control, air unit's coil]", UscitaDistribuzioneH},
    {"energiaElettrica", "auxiliaries[distribution]", AusDistribuzione},
};
const Voce VociCircuitoW[] = {
    {"energiaInIngresso", "need + losses[distribution]", IngressoDistribuzioneW},
    {"perdite", "losses[distribution]", Distribuzione},
    {"fabbisogno", "need", Fabbisogno},
    {"energiaElettrica", "auxiliaries[distribution]", AusDistribuzione},
};
// Each plant's auxiliaries, below impianti/impianto/ausiliariElettrici/{valoriMensili/mese, valoriAnnuali}/.
const Voce VociAusiliari[] = {
    {"emissione", "auxiliaries[emission]", AusEmissione},
    {"distribuzione", "auxiliaries[distribution]", AusDistribuzione},
    {"generazione", "auxiliaries[generation]", AusGenerazione},
};
// The fuels of each service's block, `combustibile` by `tipoCombustibile`: each carrier's `cmb` (kWh, 3
// decimals) is what the main generator, its back-up and a cogenerator take in of it, the record's
// IngressoGeneratori(carrier); a carrier they take in has its block.

const CasoMatrice *casoCorrente = nullptr;

// ---- Reading the files ---------------------------------------------------------------------------

QString Testo(const pugi::xml_node &n, const char *percorso)
{
    return QString::fromUtf8(n.first_element_by_path(percorso).text().get());
}
std::vector<pugi::xml_node> Figli(const pugi::xml_node &n, const char *nome)
{
    std::vector<pugi::xml_node> v;
    for (pugi::xml_node c = n.child(nome); c; c = c.next_sibling(nome))
        v.push_back(c);
    return v;
}
std::vector<std::string> Parti(const char *percorso, char separatore)
{
    std::vector<std::string> v;
    std::string s;
    for (const char *p = percorso;; ++p) {
        if (*p == separatore || *p == 0) {
            v.push_back(s);
            s.clear();
            if (*p == 0)
                break;
        } else {
            s += *p;
        }
    }
    return v;
}

// The record's months 1..12 (or the year, 0) of a term.
double Periodo(S servizio, int mese, double (*f)(const B &))
{
    double s = 0;
    for (int m = mese ? mese : 1; m <= (mese ? mese : 12); ++m)
        s += f(BilancioMese(servizio, m));
    return s;
}

// One figure against the record: an energy to within the file's rounding (and the float sums' own
// error), an efficiency to within its four decimals for each factor.
void Confronta(const pugi::xml_node &blocco, const Voce &v, S servizio, int mese)
{
    const bool rapporto = v.denominatore != nullptr;
    const std::vector<std::string> percorsi = Parti(v.percorso, rapporto ? '*' : '+');
    double scritto = rapporto ? 1 : 0;
    for (const std::string &p : percorsi) {
        const pugi::xml_node n = blocco.first_element_by_path(p.c_str());
        ASSERT_TRUE(n) << p << " missing (month " << mese << ")";
        const double x = QString::fromUtf8(n.text().get()).toDouble();
        scritto = rapporto ? scritto * x : scritto + x;
    }
    if (rapporto) {
        const double den = Periodo(servizio, mese, v.denominatore);
        const double atteso = den > 0 ? Periodo(servizio, mese, v.mj) / den : 0;
        EXPECT_NEAR(scritto, atteso, 6e-5 * double(percorsi.size()) * std::max(1.0, atteso) + 1e-6)
            << v.percorso << " = " << v.termine << ", month " << mese;
    } else {
        const double atteso = Periodo(servizio, mese, v.mj) / 3.6;
        EXPECT_NEAR(scritto, atteso, 0.0051 * double(percorsi.size()) + 2e-6 * std::abs(atteso))
            << v.percorso << " = " << v.termine << ", month " << mese;
    }
}

// The carrier a fuel block names.
VettoreBilancio VettoreDiNome(const QString &nome)
{
    if (nome == QLatin1String("Energia elettrica"))
        return VettoreBilancio::Elettricita;
    if (nome == QLatin1String("Biomassa solida"))
        return VettoreBilancio::Biomassa;
    if (nome == QLatin1String("Teleriscaldamento"))
        return VettoreBilancio::Teleriscaldamento;
    return VettoreBilancio::Combustibile;
}
const char *NomeVettore(VettoreBilancio v)
{
    switch (v) {
    case VettoreBilancio::Combustibile: return "fuel";
    case VettoreBilancio::Elettricita: return "electricity";
    case VettoreBilancio::Biomassa: return "biomass";
    case VettoreBilancio::Teleriscaldamento: return "district heat";
    default: return "?";
    }
}

// The fuels of a service's block: each carrier's kWh the sum of its blocks', against the record's
// input of it; a fuel named as the project names its fuel.
void ConfrontaCombustibili(const pugi::xml_node &impianto, S servizio, int mese, const QString &combustibile)
{
    std::map<VettoreBilancio, double> scritti;
    for (const pugi::xml_node &c : Figli(impianto, "combustibile")) {
        const QString nome = Testo(c, "tipoCombustibile");
        EXPECT_EQ(Testo(c, "unMisura").toStdString(), "kWh");
        const VettoreBilancio v = VettoreDiNome(nome);
        if (v == VettoreBilancio::Combustibile) {
            EXPECT_EQ(nome.toStdString(), combustibile.toStdString()) << "month " << mese;
        }
        scritti[v] += Testo(c, "cmb").toDouble();
    }
    for (const VettoreBilancio v : {VettoreBilancio::Combustibile, VettoreBilancio::Elettricita, VettoreBilancio::Biomassa,
                                    VettoreBilancio::Teleriscaldamento}) {
        double atteso = 0;
        for (int m = mese ? mese : 1; m <= (mese ? mese : 12); ++m)
            atteso += BilancioMese(servizio, m).IngressoGeneratori(v);
        atteso /= 3.6;
        EXPECT_NEAR(scritti[v], atteso, 0.00051 * 3 + 2e-6 * atteso)
            << "combustibile/cmb of " << NomeVettore(v) << " = IngressoGeneratori(" << NomeVettore(v) << "), month " << mese;
    }
}

// A service whose generators burn or draw what they give, lose and (a cogenerator) make as electricity
// (no heat pump, whose ambient heat is no input): its block closes in the file itself, the fuels it
// lists = QgOut + Qlg, and behind a cogenerator + the unit's electricity, which the block has no place
// for (the unit's fuel = its heat + its electricity + its losses; tests/exports/mano/cogeneratore_blocco_mano.py).
void ChiusuraBlocco(const pugi::xml_node &impianto, S servizio, int mese)
{
    const std::string s = servizio == S::Riscaldamento ? "riscaldamento" : "acs";
    for (int m = 1; m <= 12; ++m)
        for (const QuotaGeneratoreBilancio &g : BilancioMese(servizio, m).generatori)
            if (g.tipo == TipoGeneratoreBilancio::PompaCalore)
                return;
    double cmb = 0;
    for (const pugi::xml_node &c : Figli(impianto, "combustibile"))
        cmb += Testo(c, "cmb").toDouble();
    const double out = Testo(impianto, "generazione/QgOut").toDouble(), qlg = Testo(impianto, "generazione/Qlg").toDouble();
    const double elettricita = Periodo(servizio, mese, ElettricitaCogeneratore) / 3.6;
    EXPECT_NEAR(cmb, out + qlg + elettricita, 0.02 + 1e-6 * cmb)
        << s << ": the fuels = QgOut + Qlg + the cogenerator's electricity " << elettricita << ", month " << mese;
}

// The fuel the hot water's own heater burns, as its block names it.
QString CombustibileAcqua(const TipoDatiProgetto &d)
{
    if (d.ACSInRisc == 1 || d.acqua_calda_tipo_apparecchio == 11)
        return d.combustibile.trimmed();
    // A gas heater (kinds 0..5) burns natural gas whatever the heating burns; the LPG heater LPG.
    const int k = d.acqua_calda_tipo_apparecchio;
    if (k >= 0 && k <= 5)
        return QStringLiteral("Metano");
    if (k == 12)
        return QStringLiteral("GPL");
    return d.TipoCombustibile == 2 ? QStringLiteral("Gasolio") : QStringLiteral("Metano");
}

// The months and the year of a results block: valoriMensili/mese (12) and valoriAnnuali.
std::vector<std::pair<int, pugi::xml_node>> PeriodiDi(const pugi::xml_node &risultati)
{
    std::vector<std::pair<int, pugi::xml_node>> v;
    int m = 0;
    for (const pugi::xml_node &n : Figli(risultati.child("valoriMensili"), "mese"))
        v.emplace_back(++m, n);
    EXPECT_EQ(m, 12);
    v.emplace_back(0, risultati.child("valoriAnnuali"));
    return v;
}

// The plant of a service in `impianti`.
pugi::xml_node ImpiantoDi(const pugi::xml_node &calcolo, const char *servizio)
{
    for (const pugi::xml_node &i : Figli(calcolo.child("impianti"), "impianto"))
        if (i.child("servizio").child(servizio))
            return i;
    return {};
}

// Every heating and hot-water figure of a calculation section against the record.
void ConfrontaDatiCalcolo(const pugi::xml_node &calcolo)
{
    ASSERT_TRUE(calcolo);
    const TipoDatiProgetto &d = DatiProgetto;
    const pugi::xml_node fabbisogni = calcolo.first_element_by_path("risultatiCalcolo/edificioReale/fabbisogni");
    ASSERT_TRUE(fabbisogni);
    for (const auto &[mese, blocco] : PeriodiDi(fabbisogni)) {
        ASSERT_TRUE(blocco);
        for (const Voce &v : VociRiscaldamento)
            Confronta(blocco, v, S::Riscaldamento, mese);
        for (const Voce &v : VociAcqua)
            Confronta(blocco, v, S::AcquaCalda, mese);
        ConfrontaCombustibili(blocco.first_element_by_path("riscaldamento/impianto"), S::Riscaldamento, mese,
                              d.combustibile.trimmed());
        ConfrontaCombustibili(blocco.first_element_by_path("acs/impianto"), S::AcquaCalda, mese, CombustibileAcqua(d));
        ChiusuraBlocco(blocco.first_element_by_path("riscaldamento/impianto"), S::Riscaldamento, mese);
        ChiusuraBlocco(blocco.first_element_by_path("acs/impianto"), S::AcquaCalda, mese);
    }
    const struct {
        const char *servizio;
        S s;
        const char *circuito;
        std::span<const Voce> voci;
    } impianti[] = {{"riscaldamento", S::Riscaldamento, "circuitoIdraulico", VociCircuitoH},
                    {"acs", S::AcquaCalda, "circuitoACS", VociCircuitoW}};
    for (const auto &i : impianti) {
        SCOPED_TRACE(i.servizio);
        const pugi::xml_node impianto = ImpiantoDi(calcolo, i.servizio);
        ASSERT_TRUE(impianto);
        const pugi::xml_node aus = impianto.child("ausiliariElettrici");
        ASSERT_TRUE(aus);
        for (const auto &[mese, blocco] : PeriodiDi(aus))
            for (const Voce &v : VociAusiliari)
                Confronta(blocco, v, i.s, mese);
        const pugi::xml_node circuito =
            impianto.first_element_by_path("distribuzione/circuito").child(i.circuito).child("risultati");
        if (!circuito)
            continue;   // a plant without its network described (a heat pump's heating) lists none
        for (const auto &[mese, blocco] : PeriodiDi(circuito))
            for (const Voce &v : i.voci)
                Confronta(blocco, v, i.s, mese);
    }
}

// The program's check and xmllint's of a written file against `xsd`.
void Valido(const QString &percorso, SchemaXML schema, const char *xsd)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const EsitoControlloSchema c = ControllaSchema(f.readAll(), schema);
    EXPECT_TRUE(c.valido()) << c.percorso.toStdString() << ": " << c.motivo.toStdString();
    const EsitoXmllint x = Xmllint(percorso, CartellaSchemiSorgente() + QLatin1Char('/') + QLatin1String(xsd));
    if (!x.assente) {
        EXPECT_TRUE(x.valido) << x.uscita.toStdString();
    }
}

// The carrier codes the schemas' list of `vettore` bars ("non utilizzabile dopo il 31/12/2016"), read
// from the national schema's documentation of the element.
std::set<int> CodiciVietati()
{
    pugi::xml_document xsd;
    EXPECT_TRUE(xsd.load_file((CartellaSchemiSorgente() + QStringLiteral("/APEx2015_v12.xsd")).toLocal8Bit().constData()));
    std::set<int> v;
    const pugi::xpath_node_set n = xsd.select_nodes("//*[@name='vettore']//*[local-name()='documentation']");
    for (const pugi::xpath_node &x : n)
        for (const QString &riga : QString::fromUtf8(x.node().text().get()).split(QLatin1Char('\n')))
            if (riga.contains(QLatin1String("non utilizzabile")))
                v.insert(riga.section(QLatin1Char('='), 0, 0).trimmed().toInt());
    EXPECT_FALSE(v.empty());
    return v;
}

// The schema's carrier code of each of the record's carriers in a service: a fuel by the fuel the
// service's fuel generators burn in the record (1 "Metano", 2 "GPL", 14 "Gasolio").
int CodiceVettore(VettoreBilancio v, S s)
{
    switch (v) {
    case VettoreBilancio::Elettricita: return 0;
    case VettoreBilancio::Biomassa: return 5;
    case VettoreBilancio::Teleriscaldamento: return 11;
    default: break;
    }
    for (const QuotaGeneratoreBilancio &g : BilancioAnno(s).generatori)
        if (g.vettore == VettoreBilancio::Combustibile && g.tipo == TipoGeneratoreBilancio::Caldaia) {
            switch (g.combustibile) {
            case 0: return 1;
            case 1: return 2;
            case 2: return 14;
            default: ADD_FAILURE() << "a fuel the matrix has no code for: " << g.combustibile; return -1;
            }
        }
    ADD_FAILURE() << "no fuel generator in the record";
    return -1;
}

// The national file: each service's plants list the carriers of the record's generators that take
// something in over the year (solar and cogenerator apart), in the schemas' usable codes; the
// district heat it delivers is the record's substation input.
void ConfrontaNazionale(const pugi::xml_node &ape)
{
    const std::set<int> vietati = CodiciVietati();
    const struct {
        const char *percorso;
        S s;
    } servizi[] = {{"datiImpianti/climatizzazioneInvernale", S::Riscaldamento}, {"datiImpianti/produzioneACS", S::AcquaCalda}};
    for (const auto &servizio : servizi) {
        SCOPED_TRACE(servizio.percorso);
        std::set<int> scritti;
        for (const pugi::xml_node &i : Figli(ape.first_element_by_path(servizio.percorso), "impianto"))
            for (const pugi::xml_node &v : Figli(i.child("vettoriEnergeticiUtilizzati"), "vettore"))
                scritti.insert(QString::fromUtf8(v.text().get()).toInt());
        ASSERT_FALSE(scritti.empty());
        for (const int c : scritti)
            EXPECT_EQ(vietati.count(c), 0u) << "carrier code " << c << " is barred after 2016";
        // A carrier taken in over the year, as much as a kWh.
        for (const VettoreBilancio v : {VettoreBilancio::Combustibile, VettoreBilancio::Elettricita, VettoreBilancio::Biomassa,
                                        VettoreBilancio::Teleriscaldamento}) {
            double anno = 0;
            for (int m = 1; m <= 12; ++m)
                anno += BilancioMese(servizio.s, m).IngressoGenerazione(v);
            if (anno / 3.6 >= 1) {
                EXPECT_EQ(scritti.count(CodiceVettore(v, servizio.s)), 1u) << "the carrier " << NomeVettore(v) << " of the record";
            }
        }
    }
    const double tele = (Periodo(S::Riscaldamento, 0, [](const B &b) { return double(b.IngressoGenerazione(VettoreBilancio::Teleriscaldamento)); }) +
                         Periodo(S::AcquaCalda, 0, [](const B &b) { return double(b.IngressoGenerazione(VettoreBilancio::Teleriscaldamento)); })) / 3.6;
    EXPECT_NEAR(Testo(ape, "prestazioneImpianti/teleriscaldamento/consumoAnnuo").toDouble(), tele, 0.5 + 1e-6 * tele)
        << "prestazioneImpianti/teleriscaldamento/consumoAnnuo = the record's district heat input";
}

// The record of each service and month closes: the generators' heat is the need and the losses less
// what is recovered; no generator but a heat pump gives more than it takes in (on the lower heating
// value) and the auxiliaries' electricity it recovers (the analytic method's fan and pump), a condensing
// boiler no more than its fuel's latent heat allows (Hs / Hi of natural gas 1.11).
void ControllaChiusura()
{
    const double massimo = casoCorrente->generatore == GeneratoreMatrice::CaldaiaCondensazione ? 1.11 : 1.0;
    for (const S s : {S::Riscaldamento, S::AcquaCalda})
        for (int m = 1; m <= 12; ++m) {
            const B &b = BilancioMese(s, m);
            const double richiesto = b.Richiesto();
            EXPECT_NEAR(b.Fornito(), richiesto, 0.01 + 1e-4 * std::abs(richiesto))
                << (s == S::Riscaldamento ? "heating" : "hot water") << ", month " << m;
            for (const QuotaGeneratoreBilancio &g : b.generatori)
                if (g.tipo == TipoGeneratoreBilancio::Caldaia || g.tipo == TipoGeneratoreBilancio::Biomassa ||
                    g.tipo == TipoGeneratoreBilancio::Teleriscaldamento || g.tipo == TipoGeneratoreBilancio::ResistenzaElettrica) {
                    EXPECT_LE(g.calore, massimo * g.ingresso + AusDistribuzione(b) + AusGenerazione(b) + 0.01)
                        << (s == S::Riscaldamento ? "heating" : "hot water") << ", generator kind " << int(g.tipo) << ", month " << m;
                    EXPECT_GE(g.calore, -0.01) << "month " << m;
                }
        }
}

class MatriceBilancio : public testing::TestWithParam<CasoMatrice> {
protected:
    void TearDown() override
    {
        casoCorrente = nullptr;
    }
    void Esegui();
};

void MatriceBilancio::Esegui()
{
    const CasoMatrice &caso = GetParam();
    casoCorrente = &caso;
    SCOPED_TRACE(DescrizioneCaso(caso));
    AmbienteProva ambiente;
    ImpostazioniProva impostazioni;
    CostruisciCasoMatrice(ambiente, caso);
    RegistroMessaggi registro;

    const QString base = CartellaUscite() + QStringLiteral("/matrice_") + QString::fromLatin1(caso.nome);
    const QString nazionale = base + QStringLiteral("_nazionale.xml"), esteso = base + QStringLiteral("_esteso.xml"),
                  completo = base + QStringLiteral("_completo.xml");
    // The first export calculates; the others write the same results.
    const EsitoEsportazione n = EsportaXMLAPE2015(nazionale, QStringLiteral("cti"));
    ASSERT_TRUE(n.scritto()) << n.messaggio.toStdString();
    ASSERT_EQ(CalcoloNonValido, 0);
    OpzioniEsportazione senzaCalcolo;
    senzaCalcolo.calcola = false;
    OpzioniEsportazione estesa = senzaCalcolo;
    estesa.versioneEstesa = true;
    const EsitoEsportazione e = EsportaXMLAPE2015(esteso, QStringLiteral("cti"), estesa);
    ASSERT_TRUE(e.scritto()) << e.messaggio.toStdString();
    const EsitoEsportazione c = EsportaXMLAPE2015Documento(completo, senzaCalcolo);
    ASSERT_TRUE(c.scritto()) << c.messaggio.toStdString();
    // The case has what it is about.
    ASSERT_GT(Periodo(S::Riscaldamento, 0, [](const B &b) { return double(b.Fornito()); }), 1000);
    ASSERT_GT(Periodo(S::AcquaCalda, 0, Fabbisogno), 1000);
    if (caso.generatore == GeneratoreMatrice::PompaCaloreResistenza) {
        ASSERT_GT(Periodo(S::Riscaldamento, 0, IntegrazioneElettrica), 100);
    }

    ControllaChiusura();
    Valido(nazionale, SchemaXML::APEx2015_v12, "APEx2015_v12.xsd");
    Valido(esteso, SchemaXML::APE2015completo_v5, "APE2015completo-schema-v5.0.0.xsd");
    Valido(completo, SchemaXML::APE2015completo_v5, "APE2015completo-schema-v5.0.0.xsd");

    pugi::xml_document docN, docE, docC;
    ASSERT_TRUE(docN.load_file(nazionale.toLocal8Bit().constData()));
    ASSERT_TRUE(docE.load_file(esteso.toLocal8Bit().constData()));
    ASSERT_TRUE(docC.load_file(completo.toLocal8Bit().constData()));
    {
        SCOPED_TRACE("national file");
        ConfrontaNazionale(docN.document_element());
    }
    {
        SCOPED_TRACE("national extended file");
        ConfrontaNazionale(docE.document_element().child("ape2015"));
        ConfrontaDatiCalcolo(docE.document_element().child("datiCalcolo"));
    }
    {
        SCOPED_TRACE("complete document");
        ConfrontaNazionale(docC.document_element().child("ape2015"));
        ConfrontaDatiCalcolo(docC.document_element().child("datiCalcolo"));
    }
}

TEST_P(MatriceBilancio, RecordClosesAndEveryFileFigureIsTheRecords) { Esegui(); }

INSTANTIATE_TEST_SUITE_P(Impianti, MatriceBilancio, testing::ValuesIn(CasiMatrice),
                         [](const testing::TestParamInfo<CasoMatrice> &i) { return std::string(i.param.nome); });

} // namespace
