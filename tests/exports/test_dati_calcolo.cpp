// The complete APE2015 document and the national extended file: the roots and their namespace, the
// calculation section's leaves against a table written here from the project's fields, and the check
// by the program and by xmllint against the complete schema.
#include "attesi_componenti.h"
#include "attesi_confinanti.h"
#include "attesi_fabbricato.h"
#include "attesi_impianti.h"
#include "attesi_zone_climatizzate.h"
#include "attesi_zone_servizi.h"
#include "supporto_esportazioni.h"

#include "ambiente_prova.h"
#include "costruttore_progetto.h"
#include "progetti_prova.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "engine/calcolo.h"
#include "engine/freddo_pdc.h"
#include "engine/nomi_risultati.h"
#include "engine/riferimento.h"
#include "documents/ape/figure_certificato.h"
#include "engine/stato_acs_rinnovabili.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_energia_primaria.h"
#include "engine/stato_fabbisogno.h"
#include "engine/stato_servizi.h"
#include "exports/ape2015/ape2015.h"
#include "exports/ape2015/dati_calcolo.h"
#include "exports/controllo_schema.h"
#include "exports/valori_xml.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/ombreggiamento.h"
#include "model/progetto.h"
#include "model/valori_predefiniti.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <cstring>
#include <map>
#include <set>

#include <gtest/gtest.h>
#include <pugixml.hpp>

static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {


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

// The leaves below `prefissi` only.
Foglie Sotto(const Foglie &f, std::initializer_list<const char *> prefissi)
{
    Foglie v;
    for (const auto &x : f)
        for (const char *p : prefissi)
            if (x.first.startsWith(QLatin1String(p))) {
                v.push_back(x);
                break;
            }
    return v;
}

// The program and xmllint both find the text valid against the complete schema.
void Valido(const QByteArray &testo, const QString &file)
{
    const EsitoControlloSchema c = ControllaSchema(testo, SchemaXML::APE2015completo_v5);
    EXPECT_TRUE(c.valido()) << c.percorso.toStdString() << ": " << c.motivo.toStdString() << " '"
                            << c.valore.toStdString() << "'";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
    f.close();
    const EsitoXmllint x = Xmllint(file, CartellaSchemiSorgente() + QStringLiteral("/APE2015completo-schema-v5.0.0.xsd"));
    if (x.assente)
        return;
    EXPECT_TRUE(x.valido) << x.uscita.toStdString();
}

// ---- The sections after datiGenerali, against the project and the store ----

QString Testo(const pugi::xml_node &n, const char *percorso) { return QString::fromUtf8(n.first_element_by_path(percorso).text().get()); }

std::vector<pugi::xml_node> Figli(const pugi::xml_node &n, const char *nome)
{
    std::vector<pugi::xml_node> v;
    for (pugi::xml_node c = n.child(nome); c; c = c.next_sibling(nome))
        v.push_back(c);
    return v;
}

// The ids every element kind defines in the file.
std::set<QString> Id(const pugi::xml_node &calcolo, const char *percorsoLista, const char *elemento)
{
    std::set<QString> v;
    for (const pugi::xml_node &e : Figli(calcolo.first_element_by_path(percorsoLista), elemento))
        v.insert(Testo(e, "identificativo/id"));
    return v;
}

// Every reference of the file names an element the file defines.
void Riferimenti(const pugi::xml_node &calcolo)
{
    const std::set<QString> zoneH = Id(calcolo, "zone/zoneHeating", "zonaH");
    const std::set<QString> zoneC = Id(calcolo, "zone/zoneCooling", "zonaC");
    const std::set<QString> strati = Id(calcolo, "componenti/listaStratigrafie", "stratigrafia");
    const std::set<QString> vetrate = Id(calcolo, "componenti/listaVetrate", "vetrata");
    std::set<QString> ambienti = Id(calcolo, "altriAmbientiConfinanti/ambientiNonClimatizzati", "ambiente");
    ambienti.merge(Id(calcolo, "altriAmbientiConfinanti/ambientiClimatizzati", "ambiente"));
    const std::map<std::string, const std::set<QString> *> definiti = {
        {"idZonaH", &zoneH}, {"idZonaC", &zoneC}, {"idComponenteStratigrafia", &strati},
        {"idComponenteVetrata", &vetrate}, {"idAmbienteConfinante", &ambienti}};
    int riferimenti = 0;
    for (const auto &[percorso, valore] : FoglieDi(calcolo)) {
        const QString nome = percorso.section(QLatin1Char('/'), -1);
        if (nome == QLatin1String("idZona")) {
            // A plant's zones: heating zones, or cooling zones for the cooling plant.
            EXPECT_TRUE(zoneH.count(valore) || zoneC.count(valore)) << percorso.toStdString() << " " << valore.toStdString();
            ++riferimenti;
        } else if (const auto d = definiti.find(nome.toStdString()); d != definiti.end()) {
            EXPECT_TRUE(d->second->count(valore)) << percorso.toStdString() << " " << valore.toStdString();
            ++riferimenti;
        }
    }
    EXPECT_GT(riferimenti, 0);
}

// The boundary of an adjacency code, written here from the codes' meaning.
const char *ConfineAtteso(int adiacenza)
{
    if (adiacenza == 1)
        return "confineEsterno";
    if (adiacenza == 3000)
        return "confineTerreno";
    if (adiacenza == 4000)
        return "confineInterno";
    if (adiacenza > 2000 && adiacenza <= 2100)
        return "confineAmbienteNonClimatizzato";
    if (adiacenza > 1000 && adiacenza <= 1100)
        return "confineAmbienteClimatizzato";
    return nullptr;
}

// Each placed structure of a zone once, in its room, under its boundary, in slot order; each bridge
// beside its structure; the summary's totals from the same surfaces.
void Locali(const pugi::xml_node &calcolo)
{
    const std::vector<pugi::xml_node> locali =
        Figli(calcolo.first_element_by_path("fabbricato/subEdificio/listaLocali"), "locale");
    std::vector<int> zone;
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        if (SlotUsato(ZoneTermiche[z].usato))
            zone.push_back(z);
    ASSERT_EQ(locali.size(), zone.size());
    float areaOpaca = 0, areaVetrata = 0, uaOpaca = 0;
    for (std::size_t k = 0; k < zone.size(); ++k) {
        const int z = zone[k];
        const pugi::xml_node &l = locali[k];
        EXPECT_EQ(Testo(l, "identificativo/id"), QString::number(z));
        EXPECT_EQ(Testo(l, "superficieNetta"), F(ZoneTermiche[z].superfice_utile, 2));
        EXPECT_EQ(Testo(l, "altezzaNettaMedia"), F(ZoneTermiche[z].volume / ZoneTermiche[z].superfice_utile, 2));
        std::map<std::string, QStringList> attese, scritte;
        for (int n = 1; n <= MaxStruttureEdilizie; ++n) {
            const StrutturaEdilizia &s = StruttureEdilizie[n];
            const char *confine = ConfineAtteso(s.adiacenza);
            if (!SlotUsato(s.usato) || s.zona_termica != z || !confine)
                continue;
            const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[s.struttura_tipo];
            const bool vetrata = t.tipos == QLatin1String("V");
            attese[std::string(confine) + (vetrata ? "/superficieVetrata" : "/superficieOpaca")] << F(s.superficie, 4);
            if (s.adiacenza != 4000) {
                (vetrata ? areaVetrata : areaOpaca) += s.superficie;
                if (!vetrata)
                    uaOpaca += s.superficie * t.trasmittanza;
            }
            for (int p = 1; p <= MaxPontiTermici; ++p)
                if (SlotUsato(PontiTermici[p].usato) && PontiTermici[p].struttura_edilizia == n)
                    attese[std::string(confine) + "/PonteTermico"] << F(PontiTermici[p].lunghezza, 4);
        }
        for (const pugi::xml_node &confine : l.child("trasmissione").children())
            for (const pugi::xml_node &e : confine.children()) {
                const char *misura = std::string(e.name()) == "PonteTermico" ? "lunghezza" : "superficieDisperdente";
                scritte[std::string(confine.name()) + "/" + e.name()] << QString::fromUtf8(e.child(misura).text().get());
            }
        // Bridges are listed after the surfaces; compare as sorted lists by kind.
        for (auto *m : {&attese, &scritte})
            for (auto &[chiave, lista] : *m)
                lista.sort();
        EXPECT_EQ(scritte, attese) << "zone " << z;
    }
    const pugi::xml_node sintesi = calcolo.first_element_by_path("fabbricato/altriDatiSintetici");
    EXPECT_EQ(Testo(sintesi, "superficieOpacaTotale"), F(areaOpaca, 2));
    EXPECT_EQ(Testo(sintesi, "superficieVetrataTotale"), F(areaVetrata, 2));
    EXPECT_EQ(Testo(sintesi, "superficieOpacaTrasmittanzaMedia"), F(uaOpaca / areaOpaca, 4));
}

// The building's seasonal performance factor only with a heat pump: with one, that generator's.
void ControllaSPF(const pugi::xml_node &calcolo)
{
    const pugi::xml_node reale = calcolo.first_element_by_path("risultatiCalcolo/edificioReale");
    std::vector<QString> spf;
    for (const pugi::xml_node &i : Figli(calcolo.child("impianti"), "impianto"))
        for (const pugi::xml_node &g : Figli(i.first_element_by_path("generazione/listaGeneratori"), "generatore"))
            if (g.first_element_by_path("datiGeneratore/risultati/SPF"))
                spf.push_back(Testo(g, "datiGeneratore/risultati/SPF"));
    EXPECT_EQ(bool(reale.first_element_by_path("risultatiGenerali/SPF")), !spf.empty());
    if (spf.size() == 1) {
        EXPECT_EQ(Testo(reale, "risultatiGenerali/SPF"), QString::number(spf[0].toDouble(), 'f', 2));
    }
}

// What a service's generators take in, month m or the year (0), MJ, from the carrier balance the
// indices are built on: its fuel, biomass and district heat, and its electricity less its auxiliaries.
double EntrataGeneratori(float ValoriServizi::*servizio, int m)
{
    double e = 0;
    for (int k = m ? m : 1; k <= (m ? m : 12); ++k) {
        const auto j = std::size_t(k);
        e += energia_fossile_nearby[j].*servizio + energia_biomassa[j].*servizio + energia_teleriscaldamento[j].*servizio +
             fabbisogno_elettrico_totale[j].*servizio - fabbisogno_elettrico_ausiliari[j].*servizio;
    }
    return e;
}
// The fuels a plant's block of the real building's needs lists, kWh.
double SommaCombustibili(const pugi::xml_node &impianto)
{
    double s = 0;
    for (const pugi::xml_node &c : Figli(impianto, "combustibile"))
        s += Testo(c, "cmb").toDouble();
    return s;
}

// The heating zones' monthly balance, the heating plant's needs and the building's indices.
void Risultati(const pugi::xml_node &calcolo)
{
    const std::vector<pugi::xml_node> zone = Figli(calcolo.child("zone").child("zoneHeating"), "zonaH");
    ASSERT_FALSE(zone.empty());
    for (const pugi::xml_node &zona : zone) {
        const int z = Testo(zona, "identificativo/id").toInt();
        const pugi::xml_node inv = zona.first_element_by_path("risultati/involucro");
        EXPECT_EQ(Testo(inv, "capacitaTermica"), F(Cm[z], 2));
        const std::vector<pugi::xml_node> mesi = Figli(inv.child("valoriMensili"), "mese");
        ASSERT_EQ(mesi.size(), 12u);
        const std::vector<pugi::xml_node> emissione =
            Figli(zona.first_element_by_path("risultati/emissione/valoriMensili"), "mese");
        ASSERT_EQ(emissione.size(), 12u);
        for (int m = 1; m <= 12; ++m) {
            EXPECT_EQ(Testo(emissione[std::size_t(m - 1)], "efficienza"), F(rendimento_emissioneMese[m][z], 4)) << m;
            const pugi::xml_node &x = mesi[std::size_t(m - 1)];
            EXPECT_EQ(Testo(x, "HTR"), F(H_tr_adj_tot[z], 4));
            EXPECT_EQ(Testo(x, "trasmissione"), F(Qh_tr_mese[m][z] / 3.6f, 2)) << m;
            EXPECT_EQ(Testo(x, "ventilazione"), F(Qh_ve_mese[m][z] / 3.6f, 2)) << m;
            // The gains the balance counts: the glazing's over the heating days, not an unfilled series.
            EXPECT_EQ(Testo(x, "apportiSolari"), F(Q_sol_w_risc[z][m] / 3.6f, 2)) << m;
            EXPECT_EQ(Testo(x, "extraFlusso"), F(Q_r_zona[m][z] / 3.6f, 2)) << m;
            EXPECT_EQ(Testo(x, "apportiInterni"), F(Qh_int_mese[m][z] / 3.6f, 2)) << m;
            EXPECT_EQ(Testo(x, "fabbisogno"), F(Q_H_mese[m][z] / 3.6f, 2)) << m;
        }
    }
    const pugi::xml_node riscaldamento = calcolo.first_element_by_path("impianti/impianto/servizio/riscaldamento");
    ASSERT_TRUE(riscaldamento);
    const std::vector<pugi::xml_node> mesi = Figli(riscaldamento.first_element_by_path("fabbisogno/valoriMensili"), "valore");
    ASSERT_EQ(mesi.size(), 12u);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(QString::fromUtf8(mesi[std::size_t(m - 1)].text().get()), F(Q_H_edificio_tot_mese[m] / 3.6f, 2));
    bool acs = false;
    for (const pugi::xml_node &i : Figli(calcolo.child("impianti"), "impianto"))
        acs = acs || i.first_element_by_path("servizio/acs");
    EXPECT_EQ(acs, DatiProgetto.acqua_calda == 1);
    // The hot-water plant's balance: the need it delivers, the network's losses as the plant's network block
    // gives them, the generator's share from the store, and primary energy that adds up.
    const pugi::xml_node fabbisogni = calcolo.first_element_by_path("risultatiCalcolo/edificioReale/fabbisogni");
    const std::vector<pugi::xml_node> mesiAcs = Figli(fabbisogni.child("valoriMensili"), "mese");
    ASSERT_EQ(mesiAcs.size(), 12u);
    EXPECT_EQ(bool(fabbisogni.first_element_by_path("valoriAnnuali/acs/impianto")), DatiProgetto.acqua_calda == 1);
    if (DatiProgetto.acqua_calda == 1) {
        pugi::xml_node rete;
        for (const pugi::xml_node &i : Figli(calcolo.child("impianti"), "impianto"))
            if (i.first_element_by_path("distribuzione/circuito/circuitoACS"))
                rete = i.first_element_by_path("distribuzione/circuito/circuitoACS/risultati");
        ASSERT_TRUE(rete);
        const std::vector<pugi::xml_node> mesiRete = Figli(rete.child("valoriMensili"), "mese");
        ASSERT_EQ(mesiRete.size(), 12u);
        for (int m = 0; m <= 12; ++m) {
            SCOPED_TRACE(m);
            const pugi::xml_node x = m ? mesiAcs[std::size_t(m - 1)].child("acs") : fabbisogni.first_element_by_path("valoriAnnuali/acs");
            const pugi::xml_node r = m ? mesiRete[std::size_t(m - 1)] : rete.child("valoriAnnuali");
            const auto anno = [m](const SerieMesi &v) {
                float t = 0;
                for (int k = 1; k <= 12; ++k)
                    t += v[std::size_t(k)];
                return m ? v[std::size_t(m)] : t;
            };
            EXPECT_EQ(Testo(x, "impianto/QerOut"), Testo(x, "consumi/Qw"));
            EXPECT_EQ(Testo(x, "impianto/distribuzione/Qld"), Testo(r, "perdite"));
            EXPECT_EQ(Testo(x, "impianto/distribuzione/ETAd"), Testo(r, "efficienza"));
            EXPECT_EQ(Testo(x, "impianto/generazione/QgOut"), F(anno(QW_integrazione) / 3.6f, 2));
            EXPECT_EQ(Testo(x, "impianto/generazione/Qlg"), F(anno(QW_gn_Mese) / 3.6f, 2));
            // The fuels listed take in what the carrier balance delivers to the hot water's generators.
            const double entrata = EntrataGeneratori(&ValoriServizi::W, m) / 3.6;
            EXPECT_NEAR(SommaCombustibili(x.child("impianto")), entrata, 0.011 + 1e-4 * entrata);
            EXPECT_NEAR(Testo(x, "impianto/energiaPrimaria/QP").toDouble(),
                        Testo(x, "impianto/energiaPrimaria/QPnr").toDouble() + Testo(x, "impianto/energiaPrimaria/QPr").toDouble(), 0.011);
        }
        EXPECT_GT(Testo(fabbisogni, "valoriAnnuali/acs/impianto/energiaPrimaria/QP").toDouble(), 0);
    }
    // The heating plant's distribution and auxiliaries, each month and the year: the distribution's output
    // and losses make what the generator gives, and the three auxiliaries the electricity the heating
    // index holds, in kWh.
    for (int m = 0; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const pugi::xml_node x = m ? mesiAcs[std::size_t(m - 1)].child("riscaldamento")
                                   : fabbisogni.first_element_by_path("valoriAnnuali/riscaldamento");
        const auto v = [&x](const char *p) { return Testo(x, p).toDouble(); };
        EXPECT_NEAR(v("impianto/distribuzione/QdOut") + v("impianto/distribuzione/Qld"), v("impianto/generazione/QgOut"), 0.011);
        EXPECT_NEAR(v("impianto/ausiliariElettrici/ausiliariEmissione") + v("impianto/ausiliariElettrici/ausiliariDistribuzione") +
                        v("impianto/ausiliariElettrici/ausiliariGenerazione"),
                    fabbisogno_elettrico_ausiliari[std::size_t(m)].H / 3.6, 0.03);
        // The fuels listed take in what the carrier balance delivers to the heating's generators.
        const double entrata = EntrataGeneratori(&ValoriServizi::H, m) / 3.6;
        EXPECT_NEAR(SommaCombustibili(x.child("impianto")), entrata, 0.011 + 1e-4 * entrata);
    }
    // A heat pump alone leaves what it cannot make to an electric resistance of efficiency 1: the two
    // services' electric back-up is that heat; a boiler has none.
    double resistenza = 0;
    if (DatiProgetto.tipog == QLatin1String("P"))
        for (int m = 1; m <= 12; ++m)
            resistenza += std::max(Q_PDC_integrazione[std::size_t(m)], 0.0f) / 3.6;
    const pugi::xml_node annoAcs = fabbisogni.first_element_by_path("valoriAnnuali/acs/impianto/generazione/Qintegrazione");
    EXPECT_NEAR(Testo(fabbisogni, "valoriAnnuali/riscaldamento/impianto/generazione/Qintegrazione").toDouble() +
                    (DatiProgetto.ACSInRisc == 1 && annoAcs ? QString::fromUtf8(annoAcs.text().get()).toDouble() : 0.0),
                resistenza, 0.011 + 1e-4 * resistenza);
    // The cooling plant's balance: what its terminals give is the cooled zones' need, what its generation
    // gives the need at the machines, and its fuel the machines' electricity.
    const bool freddo = VerificaImpiantoRaffrescamento();
    EXPECT_EQ(bool(fabbisogni.first_element_by_path("valoriAnnuali/raffrescamento/impianto")), freddo);
    if (freddo) {
        for (int m = 0; m <= 12; ++m) {
            SCOPED_TRACE(m);
            const pugi::xml_node x = m ? mesiAcs[std::size_t(m - 1)].child("raffrescamento")
                                       : fabbisogni.first_element_by_path("valoriAnnuali/raffrescamento");
            // The terminals' output is the need less the losses the plant adds to it: the two sums of
            // singles may part in the last printed digit.
            EXPECT_NEAR(Testo(x, "impianto/emissione/QeOut").toDouble(), Testo(x, "involucro/QCnd").toDouble(), 0.011);
            EXPECT_EQ(Testo(x, "impianto/generazione/QgOut"), Testo(x, "involucro/QCimp"));
            float e = 0;
            for (int k = m ? m : 1; k <= (m ? m : 12); ++k)
                e += Qe_l[std::size_t(k)];
            EXPECT_EQ(Testo(x, "impianto/combustibile/cmb"), F(e / 3.6f, 3));
        }
        EXPECT_GT(Testo(fabbisogni, "valoriAnnuali/raffrescamento/impianto/generazione/ETAg").toDouble(), 1);
    }
    // Each service's yearly primary energy is its index over the net floor area; the blocks of the services
    // without a plant are left out.
    const pugi::xml_node annuali = fabbisogni.child("valoriAnnuali");
    EXPECT_EQ(bool(annuali.child("ventilazione")), DatiProgetto.UTA == 1);
    EXPECT_EQ(bool(annuali.child("illuminazione")), bool(calcolo.first_element_by_path("zone/zoneLighting").first_child()));
    EXPECT_EQ(bool(annuali.child("trasporto")), DatiProgetto.trasporto.impianto_installato == 1);
    const double area = Testo(calcolo, "fabbricato/superficieNetta").toDouble();
    const pugi::xml_node ep = calcolo.first_element_by_path("risultatiCalcolo/edificioReale/indiciPrestazione/EP");
    const std::pair<const char *, const char *> servizi[] = {{"riscaldamento/impianto", "EPh"},
                                                             {"raffrescamento/impianto", "EPc"}, {"acs/impianto", "EPw"},
                                                             {"ventilazione", "EPv"}, {"illuminazione", "EPl"},
                                                             {"trasporto", "EPt"}};
    for (const auto &[percorso, indice] : servizi) {
        const pugi::xml_node b = annuali.first_element_by_path(percorso);
        if (!b)
            continue;
        SCOPED_TRACE(percorso);
        const double tolleranza = 0.00005 * area + 0.006;
        EXPECT_NEAR(Testo(b, "energiaPrimaria/QPnr").toDouble(), QString::fromUtf8(ep.child("EPnr").child(indice).text().get()).toDouble() * area, tolleranza);
        EXPECT_NEAR(Testo(b, "energiaPrimaria/QPr").toDouble(), QString::fromUtf8(ep.child("EPr").child(indice).text().get()).toDouble() * area, tolleranza);
        EXPECT_NEAR(Testo(b, "energiaPrimaria/QP").toDouble(), QString::fromUtf8(ep.child("EP").child(indice).text().get()).toDouble() * area, tolleranza);
    }

    const pugi::xml_node reale = calcolo.first_element_by_path("risultatiCalcolo/edificioReale");
    ControllaSPF(calcolo);
    EXPECT_EQ(Testo(reale, "indiciPrestazione/EP/EPnr/EPgl"), F(EPI_nren[0].Totale, 4));
    EXPECT_EQ(Testo(reale, "indiciPrestazione/EP/EP/EPh"), F(EPI_tot[0].H, 4));
    EXPECT_EQ(Testo(reale, "indiciPrestazione/EPhnd"), F(EP_H_nd, 4));
    // Each reference building from its own run: the class run's indices, the limit run's, and their emissions.
    const pugi::xml_node cl = calcolo.first_element_by_path("risultatiCalcolo/edificioRiferimentoCL");
    const pugi::xml_node rm = calcolo.first_element_by_path("risultatiCalcolo/edificioRiferimentoRM");
    EXPECT_EQ(Testo(cl, "EP/EP/EPh"), F(EP_tot_rif_classe.H, 4));
    EXPECT_EQ(Testo(cl, "EP/EPnr/EPw"), F(EP_nren_rif_classe.W, 4));
    EXPECT_EQ(Testo(cl, "EP/EPnr/EPgl"), F(Ep_gl_nren_edi_rif2019_2021, 4));
    EXPECT_EQ(Testo(cl, "emissioniCO2/CO2h"), F(CO2_rif_classe.H, 3));
    EXPECT_EQ(Testo(rm, "EP/EP/EPh"), F(EP_tot_rif.H, 4));
    // Their renewable parts as their runs have them.
    EXPECT_EQ(Testo(cl, "EP/EPr/EPw"), F(EP_ren_rif_classe.W, 4));
    EXPECT_EQ(Testo(rm, "EP/EPr/EPh"), F(EP_ren_rif.H, 4));
    EXPECT_EQ(Testo(rm, "EP/EPr/EPgl"), F(EP_ren_rif.Totale, 4));
    EXPECT_EQ(Testo(rm, "emissioniCO2/CO2h"), F(CO2_rif.H, 3));
    EXPECT_GT(CO2_rif.H, 0);
    // The real building's emissions by service add up to the building's.
    double co2 = 0;
    for (const char *k : {"CO2h", "CO2c", "CO2w", "CO2v", "CO2l", "CO2t"})
        co2 += Testo(reale, (std::string("emissioniCO2/") + k).c_str()).toDouble();
    EXPECT_NEAR(co2, CO2_equivalenti, 0.01);
    // The class the certificate section gives the same building.
    EXPECT_EQ(Testo(reale, "indiciPrestazione/classe"),
              Testo(calcolo.parent().child("ape2015"),
                    "prestazioneGlobale/prestazioneEnergeticaGlobale/classificazione/classeEnergetica"));
    // The heating season of the calculation's days: the first day after a month without heating and
    // the last day before one.
    int inizio = 0, fine = 0;
    for (int m = 1; m <= 12; ++m) {
        if (GGme[m] > 0 && GGme[m == 1 ? 12 : m - 1] == 0)
            inizio = m;
        if (GGme[m] > 0 && GGme[m == 12 ? 1 : m + 1] == 0)
            fine = m;
    }
    ASSERT_TRUE(inizio && fine);
    const int giorni[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    EXPECT_EQ(Testo(calcolo, "risultatiCalcolo/periodo/periodoRiscaldamento/inizio"),
              QStringLiteral("%1 %2").arg(giorni[inizio] - GGme[inizio] + 1, 2, 10, QLatin1Char('0')).arg(inizio, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(Testo(calcolo, "risultatiCalcolo/periodo/periodoRiscaldamento/fine"),
              QStringLiteral("%1 %2").arg(GGme[fine], 2, 10, QLatin1Char('0')).arg(fine, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(bool(calcolo.first_element_by_path("risultatiCalcolo/periodo/periodoRaffrescamento")),
              bool(calcolo.first_element_by_path("zone/zoneCooling/zonaC")));
}

// No value of the fixed samples the format's examples carry.
void NessunCampione(const pugi::xml_node &calcolo)
{
    for (const auto &[percorso, valore] : FoglieDi(calcolo))
        for (const char *campione : {"Sottotetto - U2", "Garage - U1", "Finestra 100x120", "Portafinestra 100x220",
                                     "Generatore a biomasse", "222.58", "36.5152", "05 10", "22 04", "H_1 | ZN.01"})
            EXPECT_NE(valore, QString::fromUtf8(campione)) << percorso.toStdString();
}

void ControllaSezioniCalcolo(const pugi::xml_node &calcolo)
{
    Riferimenti(calcolo);
    Locali(calcolo);
    Risultati(calcolo);
    NessunCampione(calcolo);
}

// The house with neighbours: a floor over an unheated cellar (which has its own outside wall), a wall
// toward a constant-temperature stairwell with a bridge along it, and a roof build-up of three layer
// slots: a material by conductivity, an empty slot, a material by conductance.
void CasaConConfinanti(AmbienteProva &a)
{
    CasaCaldaia(a);
    auto libero = [](auto &tabella) {
        for (std::size_t n = 1; n < tabella.size(); ++n)
            if (!SlotUsato(tabella[n].usato))
                return int(n);
        return 0;
    };
    ZonaNonRiscaldata &cantina = ZoneNonRiscaldate[1];
    cantina.usato = QStringLiteral("S");
    cantina.volume = 90;
    cantina.numero_ricambi_aria = 0.5f;
    cantina.numero_ricambi_aria_zt = 0.1f;
    cantina.zona_termica = 1;
    cantina.Note = QStringLiteral("Cantina");
    ZonaATemperaturaCostante &scala = ZoneATemperaturaCostante[1];
    scala.usato = QStringLiteral("S");
    scala.temperatura_interna = 16;
    scala.volume = 40;
    scala.zona_termica = 1;
    scala.Note = QStringLiteral("Vano scala");
    auto struttura = [&](int zona, int adiacenza, int tipo, float area, const char *esposizione) {
        const int n = libero(StruttureEdilizie);
        StrutturaEdilizia &s = StruttureEdilizie[std::size_t(n)];
        s.usato = QStringLiteral("S");
        s.zona_termica = zona;
        s.adiacenza = adiacenza;
        s.struttura_tipo = tipo;
        s.superficie = area;
        s.esposizione = QString::fromLatin1(esposizione);
        s.colore = 0.6f;
        s.contribuisceH_primo_T = 1;
        return n;
    };
    // Casa's types: 1 wall, 2 window, 3 roof, 4 floor.
    struttura(1, CodiceZonaNonRiscaldata(1), 4, 30, "OZ");
    struttura(CodiceZonaNonRiscaldata(1), AdiacenzaEsterno, 1, 40, "N ");
    const int versoScala = struttura(1, CodiceZonaTemperaturaCostante(1), 1, 12, "E ");
    const int ponte = libero(PontiTermici);
    PontiTermici[std::size_t(ponte)] = PonteTermico{};
    PontiTermici[std::size_t(ponte)].usato = QStringLiteral("S");
    PontiTermici[std::size_t(ponte)].struttura_edilizia = versoScala;
    PontiTermici[std::size_t(ponte)].ponte_tipo = 1;
    PontiTermici[std::size_t(ponte)].lunghezza = 2.7f;

    StrutturaEdiliziaTipo &tetto = StruttureEdilizieTipo[3];
    tetto.descrizione = QStringLiteral("Copertura in legno");
    Strato &legno = tetto.Strati[1];
    legno.spessore = 0.2f;
    legno.materiale.usato = QStringLiteral("S");
    legno.materiale.descrizione = QStringLiteral("Legno lamellare");
    legno.materiale.conducibilita = 0.13f;
    legno.materiale.capacita_termica = 1.6f;
    legno.materiale.densita = 450;
    legno.materiale.maggiorazione = 0.1f;
    Strato &aria = tetto.Strati[3];
    aria.spessore = 0.05f;
    aria.materiale.usato = QStringLiteral("S");
    aria.materiale.descrizione = QStringLiteral("Intercapedine d'aria");
    aria.materiale.conduttanza = 4;
    aria.materiale.capacita_termica = 1.0f;
    aria.materiale.densita = 1.2f;
}

// The house with its services described: floor panels with their powers, zone + climatic regulation,
// a lighting plant, a frame kind and an air-handling unit with a mechanical flow.
void CasaServiziDescritti(AmbienteProva &a)
{
    CasaCaldaia(a);
    ZonaTermica &z = ZoneTermiche[1];
    z.tipo_altezza_interna = 0;
    z.tipo_terminale_erogazione = 5;   // "Pannelli annegati a pavimento"
    z.potenza_totale_pannelli_radianti = 9.5f;
    z.potenza_ausiliari_pannelli_radianti = 120;
    SelezioniZonaTermica &r = SelezioniZoneTermiche[1];
    r.RegolazioneTipo11300 = 3;   // "Zona + climatica"
    r.RegolazioneCaratteristiche11300 = 4;
    r.RegolazioneTipoTerminale11300 = 1;
    z.impianto_installato_illuminazione = 1;
    z.potenza_elettrica_illuminazione = 800;
    z.lx_illuminazione = 300;
    z.Foc = 1;
    z.Fa = 0.2f;
    StruttureEdilizieTipo[2].Serramenti[1].tipo_telaio = 5;   // metal with a thermal break
    TipoDatiProgetto &d = DatiProgetto;
    d.UTA = 1;
    d.UTA_efficenza_nominale_recuperatore = 0.7f;
    d.UTA_potenza_nominale_mandata = 150;
    d.UTA_potenza_nominale_ripresa = 150;
    d.UTA_percentuale_portata_nominale_mandata = 80;
    d.UTA_percentuale_portata_nominale_ripresa = 80;
    z.tipo_ventilazione = 1;   // the unit supplies the zone's air
    VentilazioneZona &v = z.ventilazione;
    v.ventilazione_meccanica_ns = 0.04f;   // 4 people on 100 m²
    v.ventilazione_meccanica_Qve_op = 11;  // l/s each
    v.ventilazione_meccanica_FCve = 1;
    v.ventilazione_meccanica_schermatura = 1;   // several facades, no shielding
    v.ventilazione_meccanica_permeabilita = 1;  // medium
    v.ventilazione_meccanica_tipo_costruzione = 0;
}

struct Caso {
    const ProgettoEsportato *progetto;
    const char *locale;
};

const ProgettoEsportato ConConfinanti{"confinanti", CasaConConfinanti};
const ProgettoEsportato ServiziDescritti{"servizi", CasaServiziDescritti};

std::vector<Caso> Casi()
{
    std::vector<Caso> v;
    for (const ProgettoEsportato *p :
         {&Progetti[0], &Progetti[1], &Progetti[2], &Progetti[3], &ConConfinanti, &ServiziDescritti})
        for (const char *l : {"C", "it_IT.UTF-8"})
            v.push_back({p, l});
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
                               Forma{"friuli", "Friuli Venezia Giulia", false}, Forma{"estesa_cti", nullptr, true}}) {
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
        ConfrontaFoglie(Sotto(FoglieDi(calcolo), {"datiCalcolo/info/", "datiCalcolo/datiGenerali/"}),
                        AttesiDatiCalcolo(forma.regione ? QString() : QStringLiteral("cti")));
        ConfrontaFoglie(Sotto(FoglieDi(calcolo), {"datiCalcolo/impianti/"}), AttesiImpianti());
        ConfrontaFoglie(Sotto(FoglieDi(calcolo), {"datiCalcolo/fabbricato/subEdificio", "datiCalcolo/fabbricato/superficie",
                                                  "datiCalcolo/fabbricato/volume", "datiCalcolo/fabbricato/altriDatiSintetici"}),
                        AttesiFabbricato());
        ConfrontaFoglie(Sotto(FoglieDi(calcolo), {"datiCalcolo/componenti/"}), AttesiComponenti());
        ConfrontaFoglie(Sotto(FoglieDi(calcolo), {"datiCalcolo/altriAmbientiConfinanti"}), AttesiAmbientiConfinanti());
        ConfrontaFoglie(Sotto(FoglieDi(calcolo), {"datiCalcolo/zone/zoneWater", "datiCalcolo/zone/zoneVentilation",
                                                  "datiCalcolo/zone/zoneLighting"}),
                        AttesiZoneServizi());
        ConfrontaFoglie(Sotto(FoglieDi(calcolo), {"datiCalcolo/zone/zoneHeating", "datiCalcolo/zone/zoneCooling"}),
                        AttesiZoneClimatizzate());
        ControllaSezioniCalcolo(calcolo);

        // Without a namespace the check supplies it in memory; the document itself stays as it is. A
        // document with its namespace is checked as it is written.
        const QByteArray testo = TestoPerSchemaCompleto(doc);
        EXPECT_FALSE(radice.attribute("xmlns") && !forma.namespaceAtteso);
        EXPECT_EQ(testo.contains("xmlns="), true);
        if (forma.namespaceAtteso) {
            EXPECT_EQ(testo, TestoDocumentoXML(doc));
        }
        const QString nome = QStringLiteral("%1/completo_%2_%3_%4")
                                 .arg(CartellaUscite(), QLatin1String(c.progetto->nome), QLatin1String(forma.nome),
                                      QString::fromLatin1(c.locale).left(1));
        QFile scritto(nome + QStringLiteral(".xml"));
        ASSERT_TRUE(scritto.open(QIODevice::WriteOnly));
        scritto.write(TestoDocumentoXML(doc));
        scritto.close();
        Valido(testo, nome + QStringLiteral("_controllato.xml"));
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

// The SACE key's build-ups: the layers' own values, the two increase percentages and the fixed-width
// descriptions; the lighting list's name. The document writer's build-ups have neither percentage.
TEST(ComponentiCalcolo, LayersByConductivityAndByConductanceAndTheSaceDifferences)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, CasaConConfinanti);
    EseguiCalcolo();
    struct Atteso {
        const char *chiave;
        bool sace;
    };
    for (const Atteso &a : {Atteso{"emilia romagna", true}, Atteso{"", false}}) {
        SCOPED_TRACE(a.chiave);
        pugi::xml_document doc;
        ScriviDatiCalcoloAPE2015(doc, QString::fromLatin1(a.chiave));
        const pugi::xml_node calcolo = doc.child("datiCalcolo");
        EXPECT_EQ(bool(calcolo.first_element_by_path("zone/zoneLithing")), a.sace);
        EXPECT_EQ(bool(calcolo.first_element_by_path("zone/zoneLighting")), !a.sace);
        const std::vector<pugi::xml_node> stratigrafie =
            Figli(calcolo.first_element_by_path("componenti/listaStratigrafie"), "stratigrafia");
        // Only the roof has layers; the other opaque types are given by their U alone.
        ASSERT_EQ(stratigrafie.size(), 1u);
        const pugi::xml_node &t = stratigrafie[0];
        EXPECT_EQ(Testo(t, "identificativo/id"), "3");
        EXPECT_EQ(Testo(t, "identificativo/descrizione"), "Copertura in legno");
        EXPECT_EQ(Testo(t, "conduttanza"), F(1 / (0.2f / 0.13f + 1 / 4.0f), 4));
        const std::vector<pugi::xml_node> strati = Figli(t.child("listaStrati"), "strato");
        ASSERT_EQ(strati.size(), 2u);   // the empty slot between them is skipped
        const QString legno = a.sace ? QStringLiteral("Legno lamellare").leftJustified(100) : QStringLiteral("Legno lamellare");
        struct Strato {
            QString descrizione;
            const char *spessore, *conduttivita, *calore, *densita;
            QString resistenza;
            const char *maggiorazione;
        };
        const Strato attesi[] = {
            {legno, "0.2000", "0.1300", "1600", "450.0000", F(0.2f / 0.13f, 4), "10.00"},
            {a.sace ? QStringLiteral("Intercapedine d'aria").leftJustified(100) : QStringLiteral("Intercapedine d'aria"),
             "0.0500", "0.2000", "1000", "1.2000", QStringLiteral("0.2500"), "0.00"},
        };
        for (std::size_t k = 0; k < 2; ++k) {
            SCOPED_TRACE(k);
            const pugi::xml_node &s = strati[k];
            EXPECT_EQ(Testo(s, "descrizione"), attesi[k].descrizione);
            EXPECT_EQ(Testo(s, "tipoStrato"), "0");
            EXPECT_EQ(Testo(s, "spessore"), attesi[k].spessore);
            EXPECT_EQ(Testo(s, "conduttivitaTermica"), attesi[k].conduttivita);
            EXPECT_EQ(Testo(s, "caloreSpecifico"), attesi[k].calore);
            EXPECT_EQ(Testo(s, "densita"), attesi[k].densita);
            EXPECT_EQ(Testo(s, "resistenzaTermica"), attesi[k].resistenza);
            if (a.sace) {
                EXPECT_EQ(Testo(s, "maggiorazioneConduttivitaTermicaPercentuale"), attesi[k].maggiorazione);
                EXPECT_EQ(Testo(s, "maggiorazioneResistenzaTermicaPercentuale"), "0.0000");
            } else {
                EXPECT_FALSE(s.child("maggiorazioneConduttivitaTermicaPercentuale"));
                EXPECT_FALSE(s.child("maggiorazioneResistenzaTermicaPercentuale"));
            }
        }
        // The roof names its build-up; the walls, whose type has no layers, name none.
        for (const pugi::xml_node &o : Figli(calcolo.first_element_by_path(
                 "fabbricato/subEdificio/listaLocali/locale/trasmissione/confineEsterno"), "superficieOpaca"))
            EXPECT_EQ(Testo(o, "idComponenteStratigrafia"), Testo(o, "inclinazione") == "0" ? "3" : "");
        // The glazing: the window type placed in the rooms, with its own frame and glass.
        const std::vector<pugi::xml_node> vetrate = Figli(calcolo.first_element_by_path("componenti/listaVetrate"), "vetrata");
        ASSERT_EQ(vetrate.size(), 1u);
        EXPECT_EQ(Testo(vetrate[0], "identificativo/id"), "2");
    }
}

// The neighbouring spaces: their ids, the room's surfaces toward them and the cellar's own values.
TEST(AmbientiConfinanti, UnheatedAndConstantTemperatureSpacesAndTheSurfacesTowardThem)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, CasaConConfinanti);
    EseguiCalcolo();
    pugi::xml_document doc;
    ScriviDatiCalcoloAPE2015(doc, QString());
    const pugi::xml_node calcolo = doc.child("datiCalcolo");
    const pugi::xml_node u = calcolo.first_element_by_path("altriAmbientiConfinanti/ambientiNonClimatizzati/ambiente");
    ASSERT_TRUE(u);
    EXPECT_EQ(Testo(u, "identificativo/id"), "U1");
    EXPECT_EQ(Testo(u, "identificativo/descrizione"), "Cantina");
    const float btr = std::clamp(BtrU[1], 0.0f, 1.0f);
    EXPECT_EQ(Testo(u, "btr"), F(btr, 4));
    EXPECT_EQ(Testo(u, "fonteBtr"), "1");
    const std::vector<pugi::xml_node> mesi = Figli(u.child("valoriMensili"), "mese");
    ASSERT_EQ(mesi.size(), 12u);
    for (int m = 1; m <= 12; ++m) {
        const float te = DatiProgetto.DatiClimatici.temperature_esterne[m];
        const float ti = ZoneTermiche[1].temperatura_interna;
        EXPECT_EQ(Testo(mesi[std::size_t(m - 1)], "temperatura"), F(ti - btr * (ti - te), 2)) << m;
    }
    const pugi::xml_node t = calcolo.first_element_by_path("altriAmbientiConfinanti/ambientiClimatizzati/ambiente");
    EXPECT_EQ(Testo(t, "identificativo/id"), "T1");
    EXPECT_EQ(Testo(t, "temperature/invernale"), "16.00");

    const pugi::xml_node trasmissione = calcolo.first_element_by_path("fabbricato/subEdificio/listaLocali/locale/trasmissione");
    const pugi::xml_node versoCantina = trasmissione.first_element_by_path("confineAmbienteNonClimatizzato/superficieOpaca");
    EXPECT_EQ(Testo(versoCantina, "idAmbienteConfinante"), "U1");
    EXPECT_EQ(Testo(versoCantina, "tipo"), "1");   // a horizontal structure over the cellar is a floor
    EXPECT_EQ(Testo(versoCantina, "superficieDisperdente"), "30.0000");
    const pugi::xml_node versoScala = trasmissione.child("confineAmbienteClimatizzato");
    EXPECT_EQ(Testo(versoScala, "superficieOpaca/idAmbienteConfinante"), "T1");
    EXPECT_EQ(Testo(versoScala, "PonteTermico/idAmbienteConfinante"), "T1");
    EXPECT_EQ(Testo(versoScala, "PonteTermico/lunghezza"), "2.7000");
    // The cellar's own outside wall is no surface of the heated room.
    for (const auto &[percorso, valore] : FoglieDi(trasmissione))
        if (percorso.endsWith(QLatin1String("superficieDisperdente"))) {
            EXPECT_NE(valore, "40.0000") << percorso.toStdString();
        }
}

// The zones of every service from the project's choices and the calculation: emitters, regulation,
// ventilation and lighting of the described house, then the frame kind.
TEST(ZoneServizi, EmittersRegulationVentilationAndLightingOfTheZone)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, CasaServiziDescritti);
    EseguiCalcolo();
    pugi::xml_document doc;
    ScriviDatiCalcoloAPE2015(doc, QString());
    const pugi::xml_node calcolo = doc.child("datiCalcolo");
    const pugi::xml_node h = calcolo.first_element_by_path("zone/zoneHeating/zonaH");
    EXPECT_EQ(Testo(h, "emissione/tipoEmettitore"), "7");   // floor panels in the schema's list
    EXPECT_EQ(Testo(h, "emissione/potenzaTermica"), "9.50");
    EXPECT_EQ(Testo(h, "emissione/potenzaElettrica"), "0.1200");   // 120 W
    EXPECT_EQ(Testo(h, "regolazione/tipoRegolazione"), "4");
    EXPECT_EQ(Testo(h, "regolazione/caratteristiche"), "4");

    const pugi::xml_node v = calcolo.first_element_by_path("zone/zoneVentilation/zonaV");
    ASSERT_TRUE(v);
    EXPECT_EQ(Testo(v, "identificativo/id"), "1");
    EXPECT_EQ(Testo(v, "meccanica"), "true");
    EXPECT_EQ(Testo(v, "portataAriaImmissione"), "158.40");   // 4 people x 11 l/s x 3.6
    EXPECT_EQ(Testo(v, "facciateEsposte"), "1");
    EXPECT_EQ(Testo(v, "permeabilitaInvolucro"), "1");
    EXPECT_EQ(Testo(v, "n50"), "7.00");   // a single-family house of medium permeability
    // The only zone takes the fans' whole energy: 2 x 0.8 x 150 W over the hot-water days.
    double ore = 0;
    for (int m = 1; m <= 12; ++m)
        ore += GGme_acs[m] * 24.0;
    EXPECT_EQ(Testo(v, "fabbisogno/valoreAnnuale"), F(float(2 * 0.8 * 0.15 * ore), 2));
    EXPECT_EQ(Figli(v.child("temperaturaImmissione"), "valore").size(), 12u);

    const pugi::xml_node l = calcolo.first_element_by_path("zone/zoneLighting/zonaL");
    ASSERT_TRUE(l);
    EXPECT_EQ(Testo(l, "identificativo/id"), "1");
    EXPECT_EQ(Testo(l, "lux"), "300");
    float luce = 0;
    for (int m = 1; m <= 12; ++m)
        luce += EnergiaIlluminazioneZone[m][1] + EnergiaParassitaZone[m][1];
    EXPECT_GT(luce, 0);
    EXPECT_EQ(Testo(l, "fabbisogno"), F(luce / 3.6f, 2));

    EXPECT_EQ(Testo(calcolo, "componenti/listaVetrate/vetrata/telaio/tipoTelaio"), "3");

    // The plants' auxiliaries: the emitters' 120 W through the heating days, all of them the heating's
    // also where its boiler makes the hot water too (only the generator's own are shared), the fans in
    // the ventilation plant.
    std::map<QString, pugi::xml_node> impianti;
    for (const pugi::xml_node &i : Figli(calcolo.child("impianti"), "impianto"))
        impianti[QString::fromUtf8(i.child("servizio").first_child().name())] = i;
    ASSERT_TRUE(impianti.count("riscaldamento") && impianti.count("ventilazione") && impianti.count("acs"));
    double emettitori = 0;
    for (int m = 1; m <= 12; ++m)
        emettitori += GGme[m] * 24 * 0.12;
    const pugi::xml_node aux = impianti["riscaldamento"].child("ausiliariElettrici");
    EXPECT_EQ(Figli(aux.child("valoriMensili"), "mese").size(), 12u);
    EXPECT_NEAR(Testo(aux, "valoriAnnuali/emissione").toDouble(), emettitori, 0.011);
    EXPECT_EQ(Testo(aux, "valoriAnnuali/uta"), "0.00");
    EXPECT_EQ(Testo(impianti["ventilazione"], "ausiliariElettrici/valoriAnnuali/uta"), F(float(2 * 0.8 * 0.15 * ore), 2));
    EXPECT_EQ(Testo(impianti["ventilazione"], "ausiliariElettrici/valoriAnnuali/emissione"), "0.00");
}

// The heating results carry the electricity the heating index holds, in kWh: the emitters' 120 W and a
// 45 W constant-speed pump through every heating hour, the rest the generator's; and the distribution's
// output over its efficiency is what the generator gives.
TEST(RisultatiCalcolo, HeatingAuxiliariesAndDistributionAreTheCalculations)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, [](AmbienteProva &a) {
        CasaServiziDescritti(a);
        DatiProgetto.potenza_elettrica_distribuzione = 45;
        DatiProgetto.tipo_pompa_elettrica_distribuzione = 0;
        DatiProgetto.ACSInRisc = 0;   // no share of the auxiliaries goes to the hot water
    });
    EseguiCalcolo();
    pugi::xml_document doc;
    ScriviDatiCalcoloAPE2015(doc, QString());
    const pugi::xml_node h =
        doc.child("datiCalcolo").first_element_by_path("risultatiCalcolo/edificioReale/fabbisogni/valoriAnnuali/riscaldamento/impianto");
    ASSERT_TRUE(h);
    double ore = 0;
    for (int m = 1; m <= 12; ++m)
        ore += GGme[m] * 24.0;
    ASSERT_GT(ore, 0);
    EXPECT_NEAR(Testo(h, "ausiliariElettrici/ausiliariEmissione").toDouble(), 0.120 * ore, 0.011);
    EXPECT_NEAR(Testo(h, "ausiliariElettrici/ausiliariDistribuzione").toDouble(), 0.045 * ore, 0.011);
    const double somma = Testo(h, "ausiliariElettrici/ausiliariEmissione").toDouble() +
                         Testo(h, "ausiliariElettrici/ausiliariDistribuzione").toDouble() +
                         Testo(h, "ausiliariElettrici/ausiliariGenerazione").toDouble();
    EXPECT_NEAR(somma, fabbisogno_elettrico_ausiliari[0].H / 3.6, 0.03);
    EXPECT_GT(Testo(h, "ausiliariElettrici/ausiliariGenerazione").toDouble(), 0);
    const double qdout = Testo(h, "distribuzione/QdOut").toDouble(), qld = Testo(h, "distribuzione/Qld").toDouble();
    EXPECT_NEAR(qdout + qld, Testo(h, "generazione/QgOut").toDouble(), 0.011);
    EXPECT_NEAR(Testo(h, "distribuzione/ETAd").toDouble(), qdout / (qdout + qld), 1e-4);
}

// The real building's yearly needs of the complete document, after the calculation of the project
// `costruisci` builds: the heating's and the hot water's blocks, and the plants' auxiliaries.
struct FabbisogniScritti {
    ImpostazioniProva impostazioni;
    pugi::xml_document doc;
    pugi::xml_node H, W;                // risultatiCalcolo/.../valoriAnnuali/{riscaldamento,acs}/impianto
    pugi::xml_node ausH, ausW;          // impianti/impianto/ausiliariElettrici/valoriAnnuali by service
    double v(const pugi::xml_node &n, const char *p) const { return Testo(n, p).toDouble(); }
};
void ScriviFabbisogni(FabbisogniScritti &f)
{
    CostruisciDocumentoAPE2015Completo(f.doc, QStringLiteral("Piemonte"), QStringLiteral("4321"));
    const pugi::xml_node calcolo = f.doc.document_element().child("datiCalcolo");
    const pugi::xml_node a = calcolo.first_element_by_path("risultatiCalcolo/edificioReale/fabbisogni/valoriAnnuali");
    f.H = a.first_element_by_path("riscaldamento/impianto");
    f.W = a.first_element_by_path("acs/impianto");
    for (const pugi::xml_node &i : Figli(calcolo.child("impianti"), "impianto")) {
        const std::string servizio = i.child("servizio").first_child().name();
        const pugi::xml_node aus = i.first_element_by_path("ausiliariElettrici/valoriAnnuali");
        if (servizio == "riscaldamento")
            f.ausH = aus;
        else if (servizio == "acs")
            f.ausW = aus;
    }
}

// A boiler rated by the tables (a typed 0.92, a new project's method) or by the directive's method
// takes in the fuel its EPH is built on: QgOut / 0.92 and its losses QgOut (1 - 0.92) / 0.92 for the
// typed one (tests/exports/mano/bilancio_file_mano.py), the block closing for both (input = output +
// losses) and the fuel the carrier balance delivers to heating. Before, both wrote 0 kWh of fuel.
TEST(RisultatiCalcolo, ABoilerOfEveryRatingMethodBurnsTheFuelItsIndexIsBuiltOn)
{
    for (const int metodo : {0, 1}) {
        SCOPED_TRACE(metodo);
        AmbienteProva ambiente;
        Costruisci(ambiente, [metodo](AmbienteProva &a) {
            CasaCaldaia(a);
            TipoDatiProgetto &d = DatiProgetto;
            d.ACSInRisc = 0;
            d.acqua_calda_tipo_apparecchio = 2;
            d.tipo_calcolo_rendimento_generazione = metodo;
            d.rend_generazione_tipo_generatore = 9;   // typed
            d.rend_generazione = 0.92f;
            d.potenza_utile = 24;
            d.TipoCaldaia = 1;
        });
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
        FabbisogniScritti f;
        ScriviFabbisogni(f);
        ASSERT_TRUE(f.H);
        const double cmb = f.v(f.H, "combustibile/cmb"), out = f.v(f.H, "generazione/QgOut"), qlg = f.v(f.H, "generazione/Qlg");
        EXPECT_GT(out, 1000);
        EXPECT_EQ(Testo(f.H, "combustibile/tipoCombustibile"), "Metano");
        EXPECT_NEAR(cmb, EntrataGeneratori(&ValoriServizi::H, 0) / 3.6, 0.01 + 1e-5 * cmb);
        EXPECT_NEAR(cmb, out + qlg, 0.02);
        EXPECT_NEAR(f.v(f.H, "generazione/ETAg"), out / cmb, 1e-4);
        if (metodo == 0) {
            EXPECT_NEAR(cmb, out * 1.086957, 0.02);
            EXPECT_NEAR(qlg, out * 0.086957, 0.02);
            EXPECT_EQ(Testo(f.H, "generazione/ETAg"), "0.9200");
        }
    }
}

// A store of 1.8 W/K at 60 degC in a room at 20 degC loses 630.72 kWh a year
// (tests/exports/mano/bilancio_file_mano.py), written once, in the storage block: the network's losses
// are what the heater gives beyond the need and the store, for a gas heater and an electric one.
// Before, the network's losses held the store's again (ETAd 0.639 where 0.926 in a like house).
TEST(RisultatiCalcolo, TheStoresLossIsInTheStorageBlockAlone)
{
    for (const int apparecchio : {2, 6}) {
        SCOPED_TRACE(apparecchio);
        AmbienteProva ambiente;
        Costruisci(ambiente, [apparecchio](AmbienteProva &a) {
            CasaCaldaia(a);
            TipoDatiProgetto &d = DatiProgetto;
            d.ACSInRisc = 0;
            d.acqua_calda_tipo_apparecchio = apparecchio;
            d.Potenza_acs = 18;
            d.acqua_calda_accumulo = 1;
            d.acqua_calda_accumulo_Kboll = 1.8f;
            d.acqua_calda_accumulo_theta_s = 60;
            d.acqua_calda_accumulo_theta_a = 20;
        });
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
        FabbisogniScritti f;
        ScriviFabbisogni(f);
        ASSERT_TRUE(f.W);
        const double out = f.v(f.W, "distribuzione/QdOut"), qld = f.v(f.W, "distribuzione/Qld"), qla = f.v(f.W, "accumulo/Qla");
        EXPECT_NEAR(qla, 630.72, 0.05);
        EXPECT_GT(qld, 10);
        EXPECT_NEAR(out + qld + qla, f.v(f.W, "generazione/QgOut"), 0.03);
        EXPECT_NEAR(f.v(f.W, "distribuzione/ETAd"), out / (out + qld), 1e-4);
        EXPECT_EQ(Testo(f.W, "Qler"), "0.00");   // the record's delivery loss: the calculation has none
    }
}

// A substation of 5 W/K that makes the hot water loses 2,409.00 kWh a year, every hour of it kept hot,
// and its 50 W of auxiliaries draw 438.00 kWh (tests/exports/mano/bilancio_file_mano.py): the two
// services' generation blocks hold the losses between them, the hot water's fuel is the heat it
// takes in (its output and its share of the losses), and the heating's and the hot water's
// auxiliaries rows hold the substation's, in the results, the plants and the substation's own results.
// Before, the hot water's block wrote no loss, an efficiency of 1 and its output as its fuel; no plant's
// rows held the substation's auxiliaries (nor its own, 0), nor the hot water's results those of its days.
TEST(RisultatiCalcolo, ASubstationMakingTheHotWaterWritesItsLossesAndAuxiliaries)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, [](AmbienteProva &a) {
        CasaCaldaia(a);
        TipoDatiProgetto &d = DatiProgetto;
        d.tipog = QStringLiteral("L");
        d.rinnovabili_teleriscaldamento = 1;
        DatiTeleriscaldamento &t = d.teleriscaldamento;
        t.potenza_nominale_sottostazione = 25;
        t.tipo_rete = 0;
        t.ubicazione_sottostazione = 0;
        t.fattore_perdita_sottostazione = 5;
        t.potenza_ausiliari_ele = 50;
    });
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    FabbisogniScritti f;
    ScriviFabbisogni(f);
    ASSERT_TRUE(f.H && f.W && f.ausH && f.ausW);
    // The network's heat is named as such, not by the fuel the project's field still holds.
    EXPECT_EQ(Testo(f.H, "combustibile/tipoCombustibile"), "Teleriscaldamento");
    EXPECT_EQ(Testo(f.W, "combustibile/tipoCombustibile"), "Teleriscaldamento");
    const double cmbW = f.v(f.W, "combustibile/cmb"), outW = f.v(f.W, "generazione/QgOut"), qlgW = f.v(f.W, "generazione/Qlg");
    EXPECT_NEAR(f.v(f.H, "generazione/Qlg") + qlgW, 2409.00, 0.1);
    EXPECT_GT(qlgW, 0.3 * 2409.00);
    EXPECT_NEAR(cmbW, outW + qlgW, 0.02);
    EXPECT_NEAR(cmbW, EntrataGeneratori(&ValoriServizi::W, 0) / 3.6, 0.01 + 1e-5 * cmbW);
    EXPECT_NEAR(f.v(f.W, "generazione/ETAg"), outW / cmbW, 1e-4);
    EXPECT_LT(f.v(f.W, "generazione/ETAg"), 0.9);
    EXPECT_NEAR(f.v(f.H, "ausiliariElettrici/ausiliariGenerazione") + f.v(f.W, "ausiliariElettrici/ausiliariGenerazione"),
                438.00, 0.03);
    EXPECT_NEAR(f.v(f.ausH, "generazione") + f.v(f.ausW, "generazione"), 438.00, 0.03);
    EXPECT_GT(f.v(f.ausW, "generazione"), 218.40 - 0.01);
    const pugi::xml_node sottostazione = f.doc.document_element().first_element_by_path(
        "datiCalcolo/impianti/impianto/generazione/listaGeneratori/generatore/datiGeneratore/risultati/valoriAnnuali");
    ASSERT_TRUE(sottostazione);
    EXPECT_NEAR(f.v(sottostazione, "energiaElettrica"), 438.00, 0.03);
    EXPECT_NEAR(f.v(sottostazione, "perdite"), 2409.00, 0.1);
    Valido(TestoPerSchemaCompleto(f.doc), QStringLiteral("%1/sottostazione_acs_controllato.xml").arg(CartellaUscite()));
}

// The pump of the circuit that brings the boiler's heat to the air unit's coil, 80 W through the
// heating season (351.36 kWh in Turin, tests/exports/mano/bilancio_file_mano.py), is a distribution
// auxiliary of the heating: the generation's row keeps the burner's alone. Before, it went to the
// generation's.
TEST(RisultatiCalcolo, TheAirUnitsCoilPumpIsADistributionAuxiliary)
{
    std::array<std::pair<double, double>, 2> righe{};
    for (const int watt : {0, 80}) {
        AmbienteProva ambiente;
        Costruisci(ambiente, [watt](AmbienteProva &a) {
            CasaServiziDescritti(a);
            DatiProgetto.ACSInRisc = 0;
            DatiProgetto.UTA_potenza_collegamento_combustione = float(watt);
        });
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
        int giorni = 0;
        for (int m = 1; m <= 12; ++m)
            giorni += GGme[m];
        ASSERT_EQ(giorni, 183);
        FabbisogniScritti f;
        ScriviFabbisogni(f);
        ASSERT_TRUE(f.H && f.ausH);
        righe[watt ? 1 : 0] = {f.v(f.H, "ausiliariElettrici/ausiliariDistribuzione"), f.v(f.H, "ausiliariElettrici/ausiliariGenerazione")};
        EXPECT_NEAR(f.v(f.ausH, "distribuzione"), righe[watt ? 1 : 0].first, 0.011);
        EXPECT_NEAR(f.v(f.ausH, "generazione"), righe[watt ? 1 : 0].second, 0.011);
    }
    EXPECT_NEAR(righe[1].first - righe[0].first, 351.36, 0.03);
    EXPECT_NEAR(righe[1].second - righe[0].second, 0, 0.03);
}

// The plants' heating network is the heating balance's distribution: what the generators give in, its
// net losses, the rest to the emitters and to the air unit's coil, and the electricity of a 45 W pump
// through the 183 heating days, 197.64 kWh (45 W x 4,392 h). Before, the coil's heat was written as the
// network's loss (3,914.75 kWh where 570.22 in the air unit's house) and the pump's electricity as its
// primary energy (x 2.42).
TEST(RisultatiCalcolo, TheHeatingNetworkBlockIsTheBalancesDistribution)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, [](AmbienteProva &a) {
        CasaServiziDescritti(a);
        DatiProgetto.ACSInRisc = 0;
        DatiProgetto.potenza_elettrica_distribuzione = 45;
        DatiProgetto.tipo_pompa_elettrica_distribuzione = 0;
    });
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    FabbisogniScritti f;
    ScriviFabbisogni(f);
    pugi::xml_node rete;
    for (const pugi::xml_node &i : Figli(f.doc.document_element().child("datiCalcolo").child("impianti"), "impianto"))
        if (const pugi::xml_node r = i.first_element_by_path("distribuzione/circuito/circuitoIdraulico/risultati/valoriAnnuali"))
            rete = r;
    ASSERT_TRUE(rete && f.H);
    EXPECT_GT(f.v(f.H, "distribuzione/QdOut"), 5000);
    EXPECT_EQ(Testo(rete, "perdite"), Testo(f.H, "distribuzione/Qld"));
    EXPECT_EQ(Testo(rete, "energiaInIngresso"), Testo(f.H, "generazione/QgOut"));
    EXPECT_NEAR(f.v(rete, "fabbisogno"), f.v(f.H, "distribuzione/QdOut"), 0.011);
    EXPECT_NEAR(f.v(rete, "energiaElettrica"), 197.64, 0.02);
    EXPECT_EQ(Testo(rete, "energiaElettrica"), Testo(f.H, "ausiliariElettrici/ausiliariDistribuzione"));
}

// The terminal's code by the room height's list, the regulation's codes, and what leaves either block out.
TEST(ZoneServizi, EmitterAndRegulationCodesAndWhatLeavesThemOut)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, CasaServiziDescritti);
    EseguiCalcolo();
    auto zonaH = [](pugi::xml_document &doc) {
        ScriviZoneDatiCalcolo(doc.append_child("datiCalcolo"), QString());
        return doc.first_element_by_path("datiCalcolo/zone/zoneHeating/zonaH");
    };
    struct CasoEmettitore {
        int altezza, terminale;
        float potenza;
        const char *tipog;
        const char *codice;   // nullptr: no emissione
    };
    for (const CasoEmettitore &k : {CasoEmettitore{0, 0, 5, "C", "0"}, {0, 4, 5, "C", "11"}, {0, 8, 5, "C", "6"},
                                    {0, 9, 5, "C", nullptr}, {1, 3, 5, "C", "11"}, {2, 6, 5, "C", "13"},
                                    {3, 10, 5, "C", "8"}, {1, 11, 5, "C", nullptr}, {0, -1, 5, "C", nullptr},
                                    {0, 2, 0, "C", nullptr}, {0, 2, 5, "A", nullptr}}) {
        ZoneTermiche[1].tipo_altezza_interna = k.altezza;
        ZoneTermiche[1].tipo_terminale_erogazione = k.terminale;
        ZoneTermiche[1].potenza_totale_pannelli_radianti = k.potenza;
        DatiProgetto.tipog = QString::fromLatin1(k.tipog);
        pugi::xml_document doc;
        const pugi::xml_node h = zonaH(doc);
        SCOPED_TRACE(testing::Message() << k.altezza << " " << k.terminale << " " << k.potenza << " " << k.tipog);
        if (k.codice) {
            EXPECT_EQ(Testo(h, "emissione/tipoEmettitore"), k.codice);
        } else {
            EXPECT_FALSE(h.child("emissione"));
        }
    }
    DatiProgetto.tipog = QStringLiteral("C");
    struct CasoRegolazione {
        int tipo, caratteristiche;
        const char *codice, *caratteristica;   // nullptr: no regolazione
    };
    for (const CasoRegolazione &k : {CasoRegolazione{0, 3, "1", "0"}, {1, 0, "2", "0"}, {2, 2, "3", "2"},
                                     {4, 1, "5", "1"}, {3, -1, "4", "0"}, {-1, 2, nullptr, nullptr}}) {
        SelezioniZoneTermiche[1].RegolazioneTipo11300 = k.tipo;
        SelezioniZoneTermiche[1].RegolazioneCaratteristiche11300 = k.caratteristiche;
        pugi::xml_document doc;
        const pugi::xml_node h = zonaH(doc);
        SCOPED_TRACE(testing::Message() << k.tipo << " " << k.caratteristiche);
        if (k.codice) {
            EXPECT_EQ(Testo(h, "regolazione/tipoRegolazione"), k.codice);
            EXPECT_EQ(Testo(h, "regolazione/caratteristiche"), k.caratteristica);
        } else {
            EXPECT_FALSE(h.child("regolazione"));
        }
    }
}

// Hot water is the building's: each zone takes its share of floor area, and the shares add up.
TEST(ZoneServizi, HotWaterZonesShareTheBuildingsNeedByFloorArea)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, EdificioRaffrescato);
    EseguiCalcolo();
    pugi::xml_document doc;
    ScriviZoneDatiCalcolo(doc.append_child("datiCalcolo"), QString());
    const std::vector<pugi::xml_node> w = Figli(doc.first_element_by_path("datiCalcolo/zone/zoneWater"), "zonaW");
    ASSERT_EQ(w.size(), 2u);
    const float v = DatiProgetto.Volume_acqua_calda;
    EXPECT_EQ(Testo(w[0], "fabbisognoGiornaliero"), F(v * 100 / 180, 2));   // zones of 100 and 80 m²
    EXPECT_EQ(Testo(w[1], "fabbisognoGiornaliero"), F(v * 80 / 180, 2));
    EXPECT_EQ(Testo(w[1], "temperaturaErogazione"), F(DatiProgetto.Progetto_TempErog, 2));
    EXPECT_EQ(Testo(w[1], "temperaturaRete"), F(DatiProgetto.Progetto_TempRete, 2));
    float anno = 0;
    for (int m = 1; m <= 12; ++m)
        anno += Qh_W_Mese[m];
    ASSERT_GT(anno, 0);
    EXPECT_NEAR(Testo(w[0], "fabbisogno/valoreAnnuale").toDouble() + Testo(w[1], "fabbisogno/valoreAnnuale").toDouble(),
                anno / 3.6, 0.02);
    // No hot water, no zones; the list stays.
    DatiProgetto.acqua_calda = 0;
    pugi::xml_document senza;
    ScriviZoneDatiCalcolo(senza.append_child("datiCalcolo"), QString());
    EXPECT_TRUE(senza.first_element_by_path("datiCalcolo/zone/zoneWater"));
    EXPECT_FALSE(senza.first_element_by_path("datiCalcolo/zone/zoneWater/zonaW"));
}

// The frame calculator's kinds in the schema's list.
TEST(ComponentiCalcolo, FrameKindsInTheSchemasList)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, CasaCaldaia);
    EseguiCalcolo();
    for (const auto &[tipo, codice] : std::vector<std::pair<int, const char *>>{
             {-1, "4"}, {0, "0"}, {2, "0"}, {3, "1"}, {4, "1"}, {5, "3"}, {6, "2"}, {7, "4"}}) {
        StruttureEdilizieTipo[2].Serramenti[1].tipo_telaio = tipo;
        pugi::xml_document doc;
        ScriviComponentiDatiCalcolo(doc.append_child("datiCalcolo"), QString());
        EXPECT_EQ(Testo(doc, "datiCalcolo/componenti/listaVetrate/vetrata/telaio/tipoTelaio"), codice) << tipo;
    }
}

// A bridge's category from its type's kind: the last keyword of the list found in it decides.
TEST(PontiTermiciCalcolo, CategoryByTheLastKeywordFound)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, CasaCaldaia);
    EseguiCalcolo();
    struct CasoCategoria {
        const char *tipologia;
        const char *categoria;
    };
    for (const CasoCategoria &k : {CasoCategoria{"Angolo tra pareti", "2"}, {"BALCONE", "1"}, {"Pilastro d'angolo", "6"},
                                   {"Serramento su balcone", "7"}, {"Copertura", "0"}, {"Pareti interne", "4"},
                                   {"Solaio intermedio", "8"}}) {
        PontiTermiciTipo[1].tipologia = QString::fromUtf8(k.tipologia);
        pugi::xml_document doc;
        ScriviDatiCalcoloAPE2015(doc, QString());
        const pugi::xml_node p = doc.first_element_by_path(
            "datiCalcolo/fabbricato/subEdificio/listaLocali/locale/trasmissione/confineEsterno/PonteTermico");
        EXPECT_EQ(Testo(p, "categoria"), k.categoria) << k.tipologia;
    }
}

// The writer saves a complete document that xmllint finds valid.
TEST(DocumentoScritto, TheCompleteDocumentIsWrittenAndValid)
{
    AmbienteProva ambiente;
    ImpostazioniProva impostazioni;
    Costruisci(ambiente, EdificioRaffrescato);
    CapacitaDalleStrutture();
    EseguiCalcolo();
    RegistroMessaggi registro;
    const QString percorso = CartellaUscite() + QStringLiteral("/documento_scritto.xml");
    QFile::remove(percorso);
    const EsitoEsportazione e = EsportaXMLAPE2015Documento(percorso, OpzioniEsportazione{false});
    ASSERT_TRUE(e.scritto()) << e.messaggio.toStdString();
    ASSERT_TRUE(QFile::exists(percorso));
    const EsitoXmllint x = Xmllint(percorso, CartellaSchemiSorgente() + QStringLiteral("/APE2015completo-schema-v5.0.0.xsd"));
    if (!x.assente) {
        EXPECT_TRUE(x.valido) << x.uscita.toStdString();
    }
}

// Every element a row of the table names, also those no test project makes, is an element of the
// complete schema (the SACE key's own three apart), and every row says where its value comes from.
TEST(TabellaFonti, EveryRowNamesElementsOfTheSchema)
{
    pugi::xml_document xsd;
    ASSERT_TRUE(xsd.load_file((CartellaSchemiSorgente() + QStringLiteral("/APE2015completo-schema-v5.0.0.xsd")).toLocal8Bit().constData()));
    std::set<std::string> nomi;
    for (const pugi::xpath_node &n : xsd.select_nodes("//*[local-name()='element'][@name]"))
        nomi.insert(n.node().attribute("name").value());
    const std::set<std::string> sace = {"zoneLithing", "maggiorazioneConduttivitaTermicaPercentuale",
                                        "maggiorazioneResistenzaTermicaPercentuale"};
    for (const FonteDatoCalcolo &f : FontiDatiCalcolo()) {
        EXPECT_GT(std::strlen(f.origine), 0u) << f.percorso;
        for (QString parte : QString::fromLatin1(f.percorso).split(QLatin1Char('/'))) {
            if (parte.contains(QLatin1Char('['))) {
                const QString lista = parte.section(QLatin1Char('['), 1).chopped(1);
                bool nota = false;
                for (const CollezioneDatiCalcolo &c : CollezioniDatiCalcolo())
                    nota = nota || lista == QLatin1String(c.nome);
                EXPECT_TRUE(nota) << f.percorso;
            }
            parte = parte.section(QLatin1Char('['), 0, 0);
            EXPECT_TRUE(nomi.count(parte.toStdString()) || sace.count(parte.toStdString())) << f.percorso;
        }
    }
}

} // namespace

namespace {

// The heating plant's generators by the project's kind: the element of each, in the schema's order, and
// the whole plants section against the table written from the store; each document valid.
struct CasoGeneratori {
    const char *nome;
    void (*modifica)(TipoDatiProgetto &);
    std::vector<std::string> elementi;   // the choice element of each generator of every plant, in order
    std::vector<std::string> combustibili;
    // The hot-water plant's fuel in the real building's needs; nullptr: the heating generator makes the hot
    // water too, so the heating block's.
    const char *combustibileAcs;
    // A second carrier of the hot water: its back-up's (a heat pump's boiler), nullptr none.
    const char *secondoAcs = nullptr;
    // The hot-water plant's carrier code in the file's list of plants (the schemas' 1 "Metano", 14
    // "Gasolio"), nullptr: not looked at.
    const char *vettoreAcs = nullptr;
};

void PompaGasConBiomassa(TipoDatiProgetto &d)
{
    d.tipog = QStringLiteral("T");
    d.resa = 6;
    d.COP = 1.4f;
    d.dati11300.ComboTipologiaAzionamento = 1;   // gas-driven
    d.dati11300.ComboTipologiaSistema = 3;       // water-water
    // The boiler alone below 0 °C outdoors (its water source would keep the pump going).
    d.dati11300.pompa_calore.modalita_bivalente = 1;
    d.dati11300.pompa_calore.Tbivalente = 0;
    d.dati11300.pompa_calore.TempProgettoMandata = 45;
    CaricaGrigliaPDCPredefinita(6);
    d.rinnovabili_biomasse = 1;
    d.biomasse.potenza_utile_nominale = 12;
    d.biomasse.rendimento_dichiarato = 0.85f;
    d.biomasse.installazione_esterno = 1;
    d.biomasse.potenza_ele_ausiliari_carico_pieno = 60;
    d.biomasse.zone_servite = QStringLiteral("001");   // half the heat of zone 1
}

void Teleriscaldamento(TipoDatiProgetto &d)
{
    d.tipog = QStringLiteral("L");
    d.rinnovabili_teleriscaldamento = 1;
    d.teleriscaldamento.potenza_nominale_sottostazione = 25;
    d.teleriscaldamento.fattore_perdita_sottostazione = 4.5f;
    d.teleriscaldamento.ubicazione_sottostazione = 2;   // outside
    d.teleriscaldamento.potenza_ausiliari_ele = 40;
}

void CaldaiaGasolioAnalitica(TipoDatiProgetto &d)
{
    d.TipoCombustibile = 2;   // gas oil
    d.descrizione_generatore = QStringLiteral("Caldaia a gasolio");
    d.tipo_calcolo_rendimento_generazione = 1;
    d.ubicazione_generatore = 2;
    d.potenza_ausiliari = 0.15f;
}

// Hot water from a heater of its own: an LPG instantaneous heater, an electric storage heater, a heat pump.
void AcsGpl(TipoDatiProgetto &d)
{
    d.ACSInRisc = 0;
    d.acqua_calda_tipo_apparecchio = 12;
    d.Potenza_acs = 18;
    d.acqua_calda_descrizione = QStringLiteral("Scaldabagno a GPL");
}
// A gas heater of its own beside a gas-oil boiler: it burns natural gas.
void AcsGasConGasolio(TipoDatiProgetto &d)
{
    CaldaiaGasolioAnalitica(d);
    d.ACSInRisc = 0;
    d.acqua_calda_tipo_apparecchio = 0;
    d.Potenza_acs = 18;
    d.acqua_calda_descrizione = QStringLiteral("Scaldabagno a gas");
}
void AcsBollitore(TipoDatiProgetto &d)
{
    d.ACSInRisc = 0;
    d.acqua_calda_tipo_apparecchio = 6;
    d.Potenza_acs = 1.5f;
    d.ubicazione_serbatoio_accumulo = 1;
}
void AcsPompaCalore(TipoDatiProgetto &d)
{
    d.ACSInRisc = 0;
    d.acqua_calda_tipo_apparecchio = 11;
    d.resaACS = 2;
    d.COPACS = 2.8f;
    d.dati11300_ACS.ComboTipologiaSistema = 2;
    d.dati11300_ACS.pompa_calore.TempProgettoMandata = 55;
    CaricaGrigliaPDCPredefinita(d.dati11300_ACS.pompa_calore, 2);
}

// The hot-water heat pump with its store at 65 degC, above the water it can make: the heating boiler
// makes what it leaves.
void AcsPompaCaloreConCaldaia(TipoDatiProgetto &d)
{
    AcsPompaCalore(d);
    d.acqua_calda_accumulo = 1;
    d.acqua_calda_accumulo_Kboll = 1.5f;
    d.acqua_calda_accumulo_theta_s = 65;
    d.acqua_calda_accumulo_theta_a = 20;
}

// No heating generator: the heating plant is simulated and lists none, nor a network or auxiliaries; the
// hot water comes from its own gas heater (the window leaves "integrated" unticked without a generator).
void SenzaGeneratore(TipoDatiProgetto &d)
{
    d.tipog = QStringLiteral("A");
    d.ACSInRisc = 0;
    d.acqua_calda_tipo_apparecchio = 2;
    d.Potenza_acs = 24;
}

const CasoGeneratori CasiGeneratori[] = {
    {"no_generator", SenzaGeneratore, {"generatoreCombustione"}, {"1"}, "Metano"},
    {"boiler_gas_oil", CaldaiaGasolioAnalitica, {"generatoreCombustione"}, {"14"}, nullptr},
    {"hot_water_lpg", AcsGpl, {"generatoreCombustione", "generatoreCombustione"}, {"1", "2"}, "GPL"},
    {"hot_water_gas_gas_oil", AcsGasConGasolio, {"generatoreCombustione", "generatoreCombustione"}, {"14", "1"}, "Metano", nullptr, "1"},
    {"hot_water_electric", AcsBollitore, {"generatoreCombustione", "bollitoreAdAccumulo"}, {"1", "0"}, "Energia elettrica"},
    {"hot_water_heat_pump", AcsPompaCalore, {"generatoreCombustione", "pompaDiCalore"}, {"1", "0"}, "Energia elettrica"},
    {"hot_water_heat_pump_boiler", AcsPompaCaloreConCaldaia, {"generatoreCombustione", "pompaDiCalore"}, {"1", "0"},
     "Energia elettrica", "Metano"},
    {"gas_heat_pump_biomass", PompaGasConBiomassa, {"pompaDiCalore", "generatoreCombustione", "generatoreCombustione"},
     {"1", "1", "5"}, nullptr, "Energia elettrica"},
    {"district_heating", Teleriscaldamento, {"teleriscaldamento"}, {"11"}, nullptr},
};

} // namespace

TEST(ImpiantiCalcolo, GeneratorsByTheProjectsKindAgainstTheStore)
{
    for (const CasoGeneratori &caso : CasiGeneratori) {
        SCOPED_TRACE(caso.nome);
        AmbienteProva ambiente;
        ImpostazioniProva impostazioni;
        Costruisci(ambiente, CasaCaldaia);
        caso.modifica(DatiProgetto);
        EseguiCalcolo();
        pugi::xml_document doc;
        CostruisciDocumentoAPE2015Completo(doc, QStringLiteral("Piemonte"), QStringLiteral("4321"));
        const pugi::xml_node calcolo = doc.document_element().child("datiCalcolo");
        ConfrontaFoglie(Sotto(FoglieDi(calcolo), {"datiCalcolo/impianti/"}), AttesiImpianti());
        std::vector<std::string> elementi, combustibili;
        std::vector<pugi::xml_node> generatori;
        for (const pugi::xml_node &i : Figli(calcolo.child("impianti"), "impianto"))
            for (const pugi::xml_node &g : Figli(i.first_element_by_path("generazione/listaGeneratori"), "generatore"))
                generatori.push_back(g);
        for (const pugi::xml_node &g : generatori) {
            elementi.push_back(g.child("datiGeneratore").next_sibling().name());
            combustibili.push_back(g.child("datiGeneratore").child("combustibile").text().get());
            // A generator that works gives heat in the year.
            EXPECT_GT(QString::fromUtf8(g.first_element_by_path("datiGeneratore/risultati/valoriAnnuali/fabbisogno").text().get()).toDouble(), 0)
                << g.child("datiGeneratore").child("descrizione").text().get();
        }
        EXPECT_EQ(elementi, caso.elementi);
        EXPECT_EQ(combustibili, caso.combustibili);
        if (caso.vettoreAcs) {
            EXPECT_EQ(QString::fromUtf8(doc.select_node("//produzioneACS/impianto/vettoriEnergeticiUtilizzati/vettore").node().text().get()),
                      QString::fromLatin1(caso.vettoreAcs));
            // Each fuel's quantity under its own name: the heater's input over natural gas's heating
            // value (9.45 kWh/Sm3), the boiler's over gas oil's (11.86 kWh/kg: ENEA/CTI's table for the
            // certificate), as the certificate splits them.
            double heater = 0, boiler = 0;
            for (int m = 1; m <= 12; ++m) {
                heater += QW_gn_in[std::size_t(m)];
                boiler += Qgn_in_HW[std::size_t(m)];
            }
            ASSERT_GT(heater, 0);
            const auto quantita = [&](const char *xpath) {
                return QString::fromUtf8(doc.select_node(xpath).node().text().get()).toDouble();
            };
            EXPECT_NEAR(quantita("//prestazioneImpianti/gasNaturale/consumoAnnuo"), heater / 34.02, 0.5 + 1e-4 * heater);
            EXPECT_NEAR(quantita("//prestazioneImpianti/gasolio/consumoAnnuo"), boiler / (11.86 * 3.6), 0.5 + 1e-4 * boiler);
            EXPECT_NEAR(CalcolaFigureVettori(0).FgasAcs, heater / 34.02, 0.5 + 1e-4 * heater);
        }
        ControllaSPF(calcolo);
        // A biomass boiler beside the generator adds its own fuel to the heating balance, with what it burns.
        const std::vector<pugi::xml_node> fuel = Figli(
            calcolo.first_element_by_path("risultatiCalcolo/edificioReale/fabbisogni/valoriAnnuali/riscaldamento/impianto"), "combustibile");
        const bool biomassa = DatiProgetto.rinnovabili_biomasse != 0 && DatiProgetto.tipog != QLatin1String("B");
        // A heat pump beside the boiler adds its electricity, after the boiler's fuel.
        const bool ibrida = DatiProgetto.tipog == QLatin1String("T");
        ASSERT_EQ(fuel.size(), 1u + (biomassa ? 1u : 0u) + (ibrida ? 1u : 0u));
        if (ibrida) {
            EXPECT_EQ(Testo(fuel[1], "tipoCombustibile"), QStringLiteral("Energia elettrica"));
        }
        if (biomassa) {
            float bio = 0;
            for (int m = 1; m <= 12; ++m)
                bio += Q_bio_in[std::size_t(m)];
            EXPECT_GT(bio, 0);
            EXPECT_EQ(Testo(fuel.back(), "tipoCombustibile"), QStringLiteral("Biomassa solida"));
            EXPECT_EQ(Testo(fuel.back(), "cmb"), F(bio / 3.6f, 3));
        }
        EXPECT_EQ(Testo(calcolo, "risultatiCalcolo/edificioReale/fabbisogni/valoriAnnuali/acs/impianto/combustibile/tipoCombustibile"),
                  caso.combustibileAcs ? QString::fromUtf8(caso.combustibileAcs)
                                       : Testo(calcolo, "risultatiCalcolo/edificioReale/fabbisogni/valoriAnnuali/riscaldamento/impianto/combustibile/tipoCombustibile"));
        // The hot water's fuels: each carrier its generators take in once, what the carrier balance
        // delivers to them; a heat pump's back-up boiler burns the heating's methane beside the pump's
        // electricity.
        const std::vector<pugi::xml_node> fuelW = Figli(
            calcolo.first_element_by_path("risultatiCalcolo/edificioReale/fabbisogni/valoriAnnuali/acs/impianto"), "combustibile");

        ASSERT_EQ(fuelW.size(), caso.secondoAcs ? 2u : 1u);
        EXPECT_NEAR(SommaCombustibili(fuelW[0].parent()), EntrataGeneratori(&ValoriServizi::W, 0) / 3.6, 0.02);
        EXPECT_NEAR(SommaCombustibili(fuel[0].parent()), EntrataGeneratori(&ValoriServizi::H, 0) / 3.6, 0.02);
        if (caso.secondoAcs && DatiProgetto.ACSInRisc == 0) {
            float pompa = 0, metano = 0;
            for (int m = 1; m <= 12; ++m) {
                pompa += E_PDC_ACS_ingresso[std::size_t(m)];
                metano += energia_fossile_nearby[std::size_t(m)].W;
            }
            EXPECT_GT(metano, 3.6f);
            EXPECT_EQ(Testo(fuelW[0], "cmb"), F(pompa / 3.6f, 3));
            EXPECT_EQ(Testo(fuelW[1], "tipoCombustibile"), QString::fromUtf8(caso.secondoAcs));
            EXPECT_NEAR(Testo(fuelW[1], "cmb").toDouble(), metano / 3.6, 0.002);
            // The boiler's back-up takes no electricity.
            EXPECT_EQ(Testo(fuelW[0].parent(), "generazione/Qintegrazione"), "0.00");
        }
        EXPECT_EQ(bool(calcolo.first_element_by_path("impianti/impianto/servizio/riscaldamento/impiantoSimulato")),
                  DatiProgetto.tipog == QLatin1String("A"));
        Valido(TestoPerSchemaCompleto(doc),
               QStringLiteral("%1/impianti_%2_controllato.xml").arg(CartellaUscite(), QLatin1String(caso.nome)));
    }
}

// The heat-pump house with a double window (type 2), a group of two lifts and its PV field: the second
// window under each outside glazed surface with a glazing of its own, the lifts, and the PV field's
// production and use by service, every leaf against the project and the store.
TEST(FabbricatoCalcolo, SecondWindowLiftsAndThePvField)
{
    AmbienteProva ambiente;
    ImpostazioniProva impostazioni;
    Costruisci(ambiente, CasaPompaCalore);
    StrutturaEdiliziaTipo &finestra = StruttureEdilizieTipo[2];
    finestra.nserr = 1;
    Serramento &prima = finestra.Serramenti[1];
    prima.area_vetro = 1.2f;
    prima.area_telaio = 0.3f;
    prima.trasm_vetro = 2.8f;
    Serramento &seconda = finestra.Serramenti[2];
    seconda.area_vetro = 1.0f;
    seconda.area_telaio = 0.5f;
    seconda.perimetro_vetro = 4.2f;
    seconda.trasm_lineica = 0.06f;
    seconda.trasmittanza_vetrata = 1.1f;
    seconda.trasm_vetro = 1.1f;
    seconda.trasm_telaio = 1.4f;
    seconda.tipo_vetrata = 0;   // double
    seconda.tipo_emiss = 1;     // coated
    seconda.tipo_telaio = 3;    // hard wood
    DatiTrasporto &t = DatiProgetto.trasporto;
    t.impianto_installato = 1;
    t.numero_ascensori = 1;   // two lifts
    t.tipo_ascensore = 2;     // hydraulic
    t.portata = 630;
    t.altezza_media_lorda = 9.5f;
    t.potenza_nominale = 7.5f;
    DatiProgetto.rinnovabili_fv_Kpv_scelta = 1;   // multicrystalline
    EseguiCalcolo();
    pugi::xml_document doc;
    CostruisciDocumentoAPE2015Completo(doc, QStringLiteral("Piemonte"), QStringLiteral("4321"));
    const pugi::xml_node calcolo = doc.document_element().child("datiCalcolo");

    // The second window alone: (Uf Af + Ug Ag + perimeter psi) / (Af + Ag).
    const float uw2 = (1.4f * 0.5f + 1.1f * 1.0f + 4.2f * 0.06f) / 1.5f;
    int seconde = 0;
    for (const pugi::xml_node &v : Figli(calcolo.first_element_by_path("fabbricato/subEdificio/listaLocali/locale/trasmissione/confineEsterno"),
                                         "superficieVetrata")) {
        const float area = Testo(v, "superficieDisperdente").toFloat();
        Foglie attese = {{"secondoInfisso/superficieDisperdente", F(area, 4)},
                         {"secondoInfisso/areaVetro", F(area * 1.0f / 1.5f, 4)},
                         {"secondoInfisso/perimetroVetro", F(4.2f * area / 1.5f, 4)},
                         {"secondoInfisso/areaTelaio", F(area - area * 1.0f / 1.5f, 4)},
                         // The window calculation keeps Uw to three decimals.
                         {"secondoInfisso/trasmittanzaInfisso", F(std::round(uw2 * 1000) / 1000, 4)},
                         {"secondoInfisso/fonteTrasmittanzaInfisso", "1"},
                         {"secondoInfisso/idComponenteVetrata", "2-2"}};
        ConfrontaFoglie(Sotto(FoglieDi(v.child("secondoInfisso")), {"secondoInfisso/"}), attese);
        ++seconde;
    }
    EXPECT_GT(seconde, 0);
    const QString nome = StruttureEdilizieTipo[2].descrizione.trimmed().isEmpty()
                             ? QStringLiteral("Vetrata 2")
                             : StruttureEdilizieTipo[2].descrizione.trimmed();
    pugi::xml_node vetrata2;
    for (const pugi::xml_node &v : Figli(calcolo.first_element_by_path("componenti/listaVetrate"), "vetrata"))
        if (Testo(v, "identificativo/id") == QLatin1String("2-2"))
            vetrata2 = v;
    ASSERT_TRUE(vetrata2);
    ConfrontaFoglie(FoglieDi(vetrata2), {{"vetrata/identificativo/id", "2-2"},
                                          {"vetrata/identificativo/descrizione", nome + " - secondo infisso"},
                                          {"vetrata/vetro/descrizione", nome + " - secondo infisso"},
                                          {"vetrata/vetro/tipoVetro", "2"},
                                          {"vetrata/vetro/trasmittanzaDistanziatore", "0.0600"},
                                          {"vetrata/vetro/trasmittanzaVetro", "1.1000"},
                                          {"vetrata/telaio/descrizione", "Telaio " + nome + " - secondo infisso"},
                                          {"vetrata/telaio/tipoTelaio", "1"},
                                          {"vetrata/telaio/trasmittanza", "1.4000"}});

    Foglie attese;
    for (int n = 0; n < 2; ++n) {
        attese.emplace_back("datiCalcolo/fabbricato/trasporto/impianto/tipologia", "2");
        attese.emplace_back("datiCalcolo/fabbricato/trasporto/impianto/portata", "630");
        attese.emplace_back("datiCalcolo/fabbricato/trasporto/impianto/dislivello", "9.50");
    }
    const QString pv = "datiCalcolo/fabbricato/fotovoltaico/";
    attese.emplace_back(pv + "listaPannelli/pannelli/superficiePannelli", "20.00");
    attese.emplace_back(pv + "listaPannelli/pannelli/inclinazionePannelli", "30.00");
    attese.emplace_back(pv + "listaPannelli/pannelli/orientamentoPannelli", "4");   // south
    attese.emplace_back(pv + "listaPannelli/pannelli/tipologia", "1");
    std::array<float, 8> anno{};
    double prodotta = 0;
    for (int m = 1; m <= 13; ++m) {
        std::array<float, 8> v{};
        if (m <= 12) {
            // A service uses of its share of the month's production at most its need; the rest leaves.
            const ValoriServizi &e = energia_elettrica_onsite[m], &f = fabbisogno_elettrico_totale[m];
            v = {E_el_pv_out[m],        std::min(e.H, f.H), std::min(e.C, f.C), std::min(e.W, f.W),
                 std::min(e.V, f.V), std::min(e.L, f.L), std::min(e.T, f.T), 0};
            v[7] = std::max(v[0] - (v[1] + v[2] + v[3] + v[4] + v[5] + v[6]), 0.0f);
            for (std::size_t k = 0; k < 8; ++k)
                anno[k] += v[k];
            prodotta += E_el_pv_out[m];
        } else {
            v = anno;
        }
        const QString p = pv + (m <= 12 ? "risultati/valoriMensili/mese/" : "risultati/valoriAnnuali/");
        const char *nomi[] = {"energiaProdotta", "energiaUtileH", "energiaUtileC", "energiaUtileW",
                              "energiaUtileV", "energiaUtileL", "energiaUtileT", "energiaEsportata"};
        for (std::size_t k = 0; k < 8; ++k)
            attese.emplace_back(p + nomi[k], F(v[k] / 3.6f, 2));
    }
    EXPECT_GT(prodotta, 0);
    // The year's export is the balance's, the figure the certificate and the reports give.
    EXPECT_NEAR(anno[7], FotovoltaicoEsportatoAnno(), 0.01f * std::max(1.0f, FotovoltaicoEsportatoAnno()));
    ConfrontaFoglie(Sotto(FoglieDi(calcolo), {"datiCalcolo/fabbricato/trasporto/", "datiCalcolo/fabbricato/fotovoltaico/"}),
                    attese);
    ConfrontaFoglie(Sotto(FoglieDi(calcolo), {"datiCalcolo/componenti/"}), AttesiComponenti());
    // Lifts use electricity, so some of the field's production goes to them.
    EXPECT_GT(anno[6], 0);
    // The lifts' balance, month by month and for the year, after the hot water's.
    Foglie trasporto;
    std::array<float, 4> annoT{};
    for (int m = 1; m <= 13; ++m) {
        std::array<float, 4> v = annoT;
        if (m <= 12) {
            v = {FabbisognoTrasporto[m], energia_primaria_nren[m].T, energia_primaria_ren[m].T, energia_primaria_tot[m].T};
            for (std::size_t k = 0; k < 4; ++k)
                annoT[k] += v[k];
        }
        const QString p = QStringLiteral("datiCalcolo/risultatiCalcolo/edificioReale/fabbisogni/") +
                          (m <= 12 ? "valoriMensili/mese/trasporto/" : "valoriAnnuali/trasporto/");
        const char *nomi[] = {"Qel", "energiaPrimaria/QPnr", "energiaPrimaria/QPr", "energiaPrimaria/QP"};
        for (std::size_t k = 0; k < 4; ++k)
            trasporto.emplace_back(p + nomi[k], F(v[k] / 3.6f, 2));
    }
    EXPECT_GT(annoT[0], 0);
    EXPECT_GT(annoT[1], 0);
    ConfrontaFoglie(Sotto(FoglieDi(calcolo), {"datiCalcolo/risultatiCalcolo/edificioReale/fabbisogni/valoriMensili/mese/trasporto/",
                                              "datiCalcolo/risultatiCalcolo/edificioReale/fabbisogni/valoriAnnuali/trasporto/"}),
                    trasporto);
    for (const pugi::xml_node &mese : Figli(calcolo.first_element_by_path("risultatiCalcolo/edificioReale/fabbisogni/valoriMensili"), "mese"))
        EXPECT_STREQ(mese.last_child().name(), "trasporto");
    Riferimenti(calcolo);
    Valido(TestoPerSchemaCompleto(doc), CartellaUscite() + QStringLiteral("/fabbricato_seconda_finestra_controllato.xml"));
}

// An office with two lighting zones of its own, one with a plant: the calculation computes those zones,
// so `zoneLighting` lists that one ("L1") with its own values and not the thermal zone that also has a
// lighting plant.
TEST(ZoneServizi, AutonomousLightingZonesReplaceTheThermalZonesLighting)
{
    AmbienteProva ambiente;
    ImpostazioniProva impostazioni;
    Costruisci(ambiente, CasaServiziDescritti);
    DatiProgetto.categoria = QStringLiteral("E.2");
    DatiProgetto.numero_zone_illuminazione = 2;
    ZonaIlluminazione &uffici = ZoneIlluminazione[1];
    uffici = ZonaIlluminazione{};
    uffici.usato = QStringLiteral("S");
    uffici.descrizione = QStringLiteral("Uffici al piano terra");
    uffici.superfice = 60;
    uffici.zona_termica = 0;
    uffici.impianto_installato_illuminazione = 1;
    uffici.potenza_elettrica_illuminazione = 600;
    uffici.lx_illuminazione = 500;
    uffici.Foc = 1;
    uffici.Fa = 0.1f;
    ZonaIlluminazione &archivio = ZoneIlluminazione[2];
    archivio = uffici;
    archivio.descrizione = QStringLiteral("Archivio");
    archivio.impianto_installato_illuminazione = 0;
    EseguiCalcolo();
    ASSERT_TRUE(IlluminazioneAutonomaCalcolata());
    pugi::xml_document doc;
    CostruisciDocumentoAPE2015Completo(doc, QStringLiteral("Piemonte"), QStringLiteral("4321"));
    const pugi::xml_node calcolo = doc.document_element().child("datiCalcolo");
    float luce = 0;
    for (int m = 1; m <= 12; ++m)
        luce += EnergiaIlluminazioneZone[m][1] + EnergiaParassitaZone[m][1];
    EXPECT_GT(luce, 0);
    // The table of the zones' services agrees with the leaves written out above.
    ConfrontaFoglie(Sotto(FoglieDi(calcolo), {"datiCalcolo/zone/zoneLighting"}),
                    Sotto(AttesiZoneServizi(), {"datiCalcolo/zone/zoneLighting"}));
    ConfrontaFoglie(Sotto(FoglieDi(calcolo), {"datiCalcolo/zone/zoneLighting/"}),
                    {{"datiCalcolo/zone/zoneLighting/zonaL/identificativo/id", "L1"},
                     {"datiCalcolo/zone/zoneLighting/zonaL/identificativo/descrizione", "Uffici al piano terra"},
                     {"datiCalcolo/zone/zoneLighting/zonaL/tipoLampada", ""},
                     {"datiCalcolo/zone/zoneLighting/zonaL/lux", "500"},
                     {"datiCalcolo/zone/zoneLighting/zonaL/fabbisogno", F(luce / 3.6f, 2)}});
    Valido(TestoPerSchemaCompleto(doc), CartellaUscite() + QStringLiteral("/illuminazione_autonoma_controllato.xml"));
}
