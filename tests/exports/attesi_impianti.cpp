#include "attesi_impianti.h"

#include "engine/freddo_pdc.h"
#include "engine/impianto_comune.h"
#include "engine/stato_acs_rinnovabili.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_fabbisogno.h"
#include "engine/stato_servizi.h"
#include "model/progetto.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using Serie = std::function<float(int)>;   // a month 1..12 in MJ
const Serie Zero = [](int) { return 0.0f; };

float Anno(const Serie &s)
{
    float q = 0;
    for (int m = 1; m <= 12; ++m)
        q += s(m);
    return q;
}
QString KWh(float mj) { return F(mj / 3.6f, 2); }
QString Eta(float fornita, float ingresso) { return F(ingresso > 0 ? std::max(fornita / ingresso, 0.0f) : 0.0f, 4); }

struct Scrittura {
    Foglie f;
    void A(const QString &p, const QString &v) { f.emplace_back(QStringLiteral("datiCalcolo/impianti/impianto/") + p, v); }
    // A result group of the schema's subsystems, twelve months then the year.
    void Sottosistema(const QString &p, const Serie &fornita, const Serie &ingresso, const Serie &perdite,
                      const Serie &elettrica, const std::function<QString(int)> &efficienzaMese, const QString &efficienzaAnno)
    {
        for (int m = 1; m <= 12; ++m) {
            const QString q = p + QStringLiteral("valoriMensili/mese/");
            A(q + "fabbisogno", KWh(fornita(m)));
            A(q + "energiaInIngresso", KWh(ingresso(m)));
            A(q + "perdite", KWh(perdite(m)));
            A(q + "energiaElettrica", KWh(elettrica(m)));
            A(q + "efficienza", efficienzaMese(m));
        }
        const QString q = p + QStringLiteral("valoriAnnuali/");
        A(q + "fabbisogno", KWh(Anno(fornita)));
        A(q + "energiaInIngresso", KWh(Anno(ingresso)));
        A(q + "perdite", KWh(Anno(perdite)));
        A(q + "energiaElettrica", KWh(Anno(elettrica)));
        A(q + "efficienza", efficienzaAnno);
    }
    void Mensili(const QString &p, const Serie &s)
    {
        for (int m = 1; m <= 12; ++m)
            A(p + QStringLiteral("valoriMensili/valore"), KWh(s(m)));
        A(p + QStringLiteral("valoreAnnuale"), KWh(Anno(s)));
    }
};

std::vector<int> ZoneUsate()
{
    std::vector<int> v;
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        if (ZoneTermiche[std::size_t(z)].usato == QLatin1String("S"))
            v.push_back(z);
    return v;
}

// A heat pump's own block from its service's record and declared COP.
void PompaDiCalore(Scrittura &s, const QString &c, const DatiImpianto11300 &h, float cop)
{
    if (cop > 0)
        s.A(c + "copNominale", F(cop, 4));
    s.A(c + "fonteEnergetica", h.ComboTipologiaSistema == 1 || h.ComboTipologiaSistema == 3 ? "1" : "0");
    s.A(c + "tipologia", h.ComboTipologiaAzionamento == 1 ? (h.ComboTipologiaMacchina == 1 ? "2" : "3")
                                                          : (h.pompa_calore.CaricoMinimoDiModulazione > 0 ? "1" : "0"));
    s.A(c + "temperaturaCutOff", F(h.pompa_calore.TlimSorgFredda, 2));
    for (int m = 1; m <= 12; ++m)
        s.A(c + "temperaturePozzo/valore", F(h.pompa_calore.TempProgettoMandata, 2));
    for (int m = 1; m <= 12; ++m)
        s.A(c + "temperatureSorgente/valore", F(DatiProgetto.DatiClimatici.temperature_esterne[std::size_t(m)], 2));
}

// The generators of the heating plant in the order the schema's list gets them.
enum Kind { Caldaia, Pdc, Biomassa, Tele, Resistenza };

void Generatori(Scrittura &s)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const QString t = d.tipog.trimmed();
    std::vector<Kind> g;
    if (t == "C")
        g = {Caldaia};
    else if (t == "P")
        g = {Pdc};
    // A heat pump alone leaves the rest of the heat to an electric resistance.
    float integrazione = 0, potenza = 0;
    for (int m = 1; m <= 12; ++m) {
        integrazione += std::max(Q_PDC_integrazione[m], 0.0f);
        if (GGme[m] > 0)
            potenza = std::max(potenza, std::max(Q_PDC_integrazione[m], 0.0f) / 3.6f / (GGme[m] * 24.0f));
    }
    if (t == "P" && integrazione > 0)
        g.push_back(Resistenza);
    else if (t == "T")
        g = {Pdc, Caldaia};
    else if (t == "B")
        g = {Biomassa};
    else if (t == "L")
        g = {Tele};
    if (d.rinnovabili_biomasse == 1 && t != "B")
        g.push_back(Biomassa);
    if (g.empty())
        return;
    // natural gas 1, LPG 2, gas oil 14, coal 3, wood 5, butane 2, petrol / alcohol / turpentine 13,
    // pellets 5, other 13, electricity 0
    const int combustibili[] = {1, 2, 14, 3, 5, 2, 13, 13, 13, 5, 13, 0};
    const QString fluido = d.fluido.trimmed() == "N" ? "1" : "0";
    const QString p = QStringLiteral("generazione/listaGeneratori/generatore/");
    for (const Kind k : g) {
        const QString dg = p + QStringLiteral("datiGeneratore/");
        const bool principale = (k == Caldaia && t == "C") || (k == Pdc && t == "P") || (k == Tele && t == "L");
        const QString nomi[] = {"Generatore a combustione", "Pompa di calore", "Caldaia a biomassa",
                                "Sottostazione di teleriscaldamento", "Resistenza elettrica di integrazione"};
        s.A(dg + "descrizione", principale && !d.descrizione_generatore.trimmed().isEmpty()
                                    ? d.descrizione_generatore.trimmed()
                                    : nomi[k]);
        const float potenze[] = {d.potenza_utile, d.resa, d.biomasse.potenza_utile_nominale,
                                 d.teleriscaldamento.potenza_nominale_sottostazione, potenza};
        s.A(dg + "potenzaNominale", F(potenze[k], 2));
        const int combustibile[] = {combustibili[d.TipoCombustibile], d.dati11300.ComboTipologiaAzionamento == 1 ? 1 : 0, 5,
                                    11, 0};
        s.A(dg + "combustibile", QString::number(combustibile[k]));
        const int sottostazione[] = {1, 2, 0};
        const int ubicazione[] = {d.ubicazione_generatore, d.ubicazione_generatore,
                                  d.biomasse.installazione_esterno == 1 ? 0 : 1,
                                  sottostazione[d.teleriscaldamento.ubicazione_sottostazione], d.ubicazione_generatore};
        s.A(dg + "ubicazione", QString::number(ubicazione[k]));
        s.A(dg + "fluidoTermovettore", fluido);
        const Serie resistenza = [](int m) { return std::max(Q_PDC_integrazione[m], 0.0f); };
        // The boiler also makes what a hot-water heat pump of its own leaves (its store above what the
        // pump reaches, summer months among them), at its typed generation efficiency (UNI/TS 11300-2:
        // Q_gn,in = Q_gn,out / eta_gn; the cases' boilers are rated by method 0).
        const bool dietroPdcAcs = d.ACSInRisc != 1 && d.acqua_calda_tipo_apparecchio == 11 &&
                                  IntegrazionePompaCaloreACS() == IntegrazionePDCACS::Combustibile;
        const Serie retro = [dietroPdcAcs](int m) { return dietroPdcAcs ? Q_PDC_ACS_integrazione[m] : 0.0f; };
        const float eta = d.rend_generazione;
        const Serie caldaia = [retro](int m) { return Q_gn_out[m] + retro(m); };
        const Serie ingressoCaldaia = [retro, eta](int m) { return Qgn_in_HW[m] + retro(m) / eta; };
        const Serie fornita[] = {caldaia, [](int m) { return Q_PDC_soddisfatto[m]; },
                                 [](int m) { return Q_gn_out_bio[m]; }, [](int m) { return Q_gn_out[m]; }, resistenza};
        const Serie ingresso[] = {ingressoCaldaia, [](int m) { return E_PDC_ingresso[m]; },
                                  [](int m) { return Q_bio_in[m]; }, [](int m) { return Stato().impianto.Q_tele_in[m]; },
                                  resistenza};
        // A generator's loss is what it takes in and does not give.
        const Serie perdite[] = {[=](int m) { return ingressoCaldaia(m) - caldaia(m); }, [](int) { return 0.0f; },
                                 [](int m) { return Q_bio_l[m] + Q_bio_accumulo[m]; }, [](int m) { return Q_tele_l[m]; },
                                 Zero};
        const bool soloPdc = t == "P";
        const Serie elettrica[] = {[](int m) { return Q_gn_aux_mese[m]; },
                                   [soloPdc](int m) { return soloPdc ? Q_gn_aux_mese[m] : 0.0f; },
                                   [](int m) { return Q_bio_aux[m]; },
                                   [](int m) {
                                       const impianto::GiorniSottostazione g = impianto::GiorniServizioSottostazione(m);
                                       return impianto::EnergiaAusiliariSottostazione(g.riscaldamento) +
                                              impianto::EnergiaAusiliariSottostazione(g.acqua_calda);
                                   },
                                   Zero};
        const QString annua = Eta(Anno(fornita[k]), Anno(ingresso[k]));
        if (k == Pdc)
            s.A(dg + "risultati/SPF", annua);
        s.Sottosistema(dg + "risultati/", fornita[k], ingresso[k], perdite[k], elettrica[k],
                       [&](int m) {
                           return k == Pdc ? F(std::max(COP_medio_mensile_PDC[m], 0.0f), 4)
                                           : Eta(fornita[k](m), ingresso[k](m));
                       },
                       annua);
        if (k == Caldaia || k == Biomassa) {
            const QString c = p + QStringLiteral("generatoreCombustione/");
            s.A(c + "fonteRendimento", k == Biomassa || d.tipo_calcolo_rendimento_generazione == 0 ? "1" : "0");
            s.A(c + "rendimentoTermicoNominale", F(k == Biomassa ? d.biomasse.rendimento_dichiarato : d.RendUtile100, 4));
            s.A(c + "potenzaAusiliariCaricoNominale",
                F(k == Biomassa ? d.biomasse.potenza_ele_ausiliari_carico_pieno : d.potenza_ausiliari * 1000, 2));
        } else if (k == Pdc) {
            PompaDiCalore(s, p + QStringLiteral("pompaDiCalore/"), d.dati11300, d.COP);
        } else if (k == Resistenza) {
            s.A(p + "resistenzaElettrica/potenzaElettrica", F(potenza, 2));
        } else {
            s.A(p + "teleriscaldamento/fattoreDiPerdita", F(d.teleriscaldamento.fattore_perdita_sottostazione, 2));
        }
    }
}

// The hot-water plant's own heater, when the heating generator does not make the hot water.
void GeneratoreAcs(Scrittura &s)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const int k = d.acqua_calda_tipo_apparecchio;
    if (d.ACSInRisc == 1 || k == 9 || k == 10 || k < 0 || k > 12)
        return;
    const bool pdc = k == 11, bollitore = k == 6;
    const int combustibili[] = {1, 2, 14, 3, 5, 2, 13, 13, 13, 5, 13, 0};
    const QString p = QStringLiteral("generazione/listaGeneratori/generatore/");
    const QString dg = p + QStringLiteral("datiGeneratore/");
    const QString nome = pdc ? "Pompa di calore per acqua calda sanitaria"
                         : bollitore ? "Bollitore elettrico ad accumulo"
                                     : "Generatore per acqua calda sanitaria";
    s.A(dg + "descrizione", d.acqua_calda_descrizione.trimmed().isEmpty() ? nome : d.acqua_calda_descrizione.trimmed());
    s.A(dg + "potenzaNominale", F(pdc ? d.resaACS : d.Potenza_acs, 2));
    s.A(dg + "combustibile", pdc ? (d.dati11300_ACS.ComboTipologiaAzionamento == 1 ? "1" : "0")
                             : bollitore ? "0"
                             : k == 12   ? "2"
                             // the gas heaters (kinds 0..5) burn natural gas whatever the heating burns
                             : k <= 5    ? "1"
                                         : QString::number(combustibili[d.TipoCombustibile]));
    s.A(dg + "ubicazione", d.ubicazione_serbatoio_accumulo == 1 ? "1" : "2");
    s.A(dg + "fluidoTermovettore", "0");
    const Serie fornita = pdc ? Serie([](int m) { return Q_PDC_ACS_soddisfatto[m]; }) : Serie([](int m) { return QW_integrazione[m]; });
    const Serie ingresso = pdc ? Serie([](int m) { return E_PDC_ACS_ingresso[m]; }) : Serie([](int m) { return QW_gn_in[m]; });
    const Serie perdite = pdc ? Zero : Serie([](int m) { return QW_gn_Mese[m]; });
    const QString annua = Eta(Anno(fornita), Anno(ingresso));
    if (pdc)
        s.A(dg + "risultati/SPF", annua);
    s.Sottosistema(dg + "risultati/", fornita, ingresso, perdite, Zero,
                   [&](int m) { return pdc ? F(std::max(COP_medio_mensile_PDC_ACS[m], 0.0f), 4) : Eta(fornita(m), ingresso(m)); },
                   annua);
    if (pdc) {
        PompaDiCalore(s, p + QStringLiteral("pompaDiCalore/"), d.dati11300_ACS, d.COPACS);
    } else if (bollitore) {
        s.A(p + "bollitoreAdAccumulo/potenzaElettrica", F(d.Potenza_acs, 2));
    } else {
        const QString c = p + QStringLiteral("generatoreCombustione/");
        s.A(c + "fonteRendimento", "1");
        s.A(c + "rendimentoTermicoNominale", annua);
        s.A(c + "potenzaAusiliariCaricoNominale", "0.00");
    }
}

// A service's auxiliaries at one subsystem, as the calculation's balance holds them.
Serie AusiliariBilancio(ServizioBilancio servizio, bilancio::Ausiliario a)
{
    return [servizio, a](int m) { return BilancioMese(servizio, m).ausiliari[std::size_t(a)]; };
}

void Ausiliari(Scrittura &s, const Serie &generazione, const Serie &uta, const Serie &distribuzione, const Serie &emissione)
{
    for (int m = 1; m <= 12; ++m) {
        s.A("ausiliariElettrici/valoriMensili/mese/generazione", KWh(generazione(m)));
        s.A("ausiliariElettrici/valoriMensili/mese/uta", KWh(uta(m)));
        s.A("ausiliariElettrici/valoriMensili/mese/distribuzione", KWh(distribuzione(m)));
        s.A("ausiliariElettrici/valoriMensili/mese/emissione", KWh(emissione(m)));
    }
    s.A("ausiliariElettrici/valoriAnnuali/generazione", KWh(Anno(generazione)));
    s.A("ausiliariElettrici/valoriAnnuali/uta", KWh(Anno(uta)));
    s.A("ausiliariElettrici/valoriAnnuali/distribuzione", KWh(Anno(distribuzione)));
    s.A("ausiliariElettrici/valoriAnnuali/emissione", KWh(Anno(emissione)));
}

} // namespace

Foglie AttesiImpianti()
{
    const TipoDatiProgetto &d = DatiProgetto;
    const std::vector<int> zone = ZoneUsate();
    const bool assente = d.tipog.trimmed() == "A";
    Scrittura s;

    // Heating, always.
    s.A("descrizione", "Impianto di riscaldamento");
    for (const int z : zone)
        s.A("servizio/riscaldamento/listaZone/idZona", QString::number(z));
    for (int m = 1; m <= 12; ++m)
        s.A("servizio/riscaldamento/fabbisogno/valoriMensili/valore", KWh(Q_H_edificio_tot_mese[m]));
    s.A("servizio/riscaldamento/fabbisogno/valoreAnnuale", KWh(Q_H_edificio_totale));
    if (assente)
        s.A("servizio/riscaldamento/impiantoSimulato", "SIMULATO IN QUANTO ASSENTE");
    Generatori(s);
    if (!assente && d.fluido.trimmed() != "N") {
        const QString c = "distribuzione/circuito/circuitoIdraulico/";
        s.A(c + "descrizione", "Rete di distribuzione del riscaldamento");
        // The heating balance's network: the generators' heat in, its net losses out, the rest to the
        // emitters and the air unit's coil.
        const Serie perdite = [](int m) { return BilancioMese(ServizioBilancio::Riscaldamento, m).perdite[bilancio::Distribuzione]; };
        const Serie ingresso = [](int m) { return Qgn_out_Mese[m]; };
        const Serie uscita = [perdite](int m) { return Qgn_out_Mese[m] - perdite(m); };
        s.A(c + "rendimento", Eta(Anno(uscita), Anno(ingresso)));
        s.A(c + "fonteRendimento", d.tipo_calcolo_etad == 2 ? "0" : "1");
        const bool pdc = d.tipog.trimmed() == "P" || d.tipog.trimmed() == "T";
        const DatiPompaCalore &h = d.dati11300.pompa_calore;
        const float progetto = pdc ? (h.TempProgettoMandata + h.TempProgettoRitorno) / 2
                                   : (d.generatore_temperatura_mandata + d.generatore_temperatura_ritorno) / 2;
        for (int m = 1; m <= 12; ++m)
            s.A(c + "temperaturaMediaFluido/valore", F(teta_gn_w_mese[m] > 0 ? teta_gn_w_mese[m] : progetto, 2));
        s.Sottosistema(c + "risultati/", uscita, ingresso, perdite,
                       AusiliariBilancio(ServizioBilancio::Riscaldamento, bilancio::AusiliariDistribuzione),
                       [&](int m) { return Eta(uscita(m), ingresso(m)); },
                       Eta(Anno(uscita), Anno(ingresso)));
    }
    if (!assente)
        Ausiliari(s, AusiliariBilancio(ServizioBilancio::Riscaldamento, bilancio::AusiliariGenerazione), Zero,
                  AusiliariBilancio(ServizioBilancio::Riscaldamento, bilancio::AusiliariDistribuzione),
                  AusiliariBilancio(ServizioBilancio::Riscaldamento, bilancio::AusiliariEmissione));

    // Hot water, with the solar plant and its storage.
    if (d.acqua_calda == 1) {
        s.A("descrizione", "Impianto di produzione di acqua calda sanitaria");
        for (const int z : zone)
            s.A("servizio/acs/listaZone/idZona", QString::number(z));
        s.Mensili("servizio/acs/fabbisogno/", [](int m) { return Qh_W_Mese[m]; });
        GeneratoreAcs(s);
        const bool solare = d.rinnovabili_solare_termico == 1;
        if (solare && d.rinnovabili_st_V_nom > 0) {
            const QString a = "accumulo/serbatoio/";
            s.A(a + "dispersioneTermica", F(d.rinnovabili_st_coeff_accumulo, 2));
            s.A(a + "temperaturaMedia", F(d.rinnovabili_st_temp_accumulo, 2));
            s.A(a + "volume", F(d.rinnovabili_st_V_nom, 2));
            s.A(a + "ubicazione", d.ubicazione_serbatoio_accumulo == 1 ? "2" : "1");
            s.Mensili(a + "risultati/perditeAccumulo/", [](int m) { return Q_l_W_s[m]; });
        }
        if (solare) {
            const QString p = "solareTermico/";
            const int tipo = d.rinnovabili_st_tipo_collettore;
            s.A(p + "tipoCollettori", QString::number(tipo >= 0 && tipo <= 3 ? tipo : 4));
            s.A(p + "superficieCollettori", F(d.rinnovabili_st_sup_tot * float(d.rinnovabili_numero_pannelli), 2));
            s.A(p + "inclinazioneCollettori", F(d.rinnovabili_st_inclinazione, 2));
            // S 4, SE 3, E 2, SW 5, W 6 (negative azimuth toward east), flat 8.
            const int orientamento = d.rinnovabili_st_inclinazione == 0
                                         ? 8
                                         : std::clamp(4 + int(std::lround(d.rinnovabili_st_azimut / 45)), 2, 6);
            s.A(p + "orientamentoCollettori", QString::number(orientamento));
            s.A(p + "circolazione", d.rinnovabili_st_potenza_elettrica_circolo > 0 ? "1" : "0");
            s.A(p + "volumeAccumulo", QString::number(std::lround(d.rinnovabili_st_V_nom)));
            const Serie prodotta = [](int m) { return Q_sol_out[m]; };
            const Serie extra = [](int m) { return QW_eccesso_solare[m]; };
            for (int m = 1; m <= 12; ++m) {
                s.A(p + "risultati/valoriMensili/mese/energiaProdotta", KWh(prodotta(m)));
                s.A(p + "risultati/valoriMensili/mese/energiaUtileW", KWh(prodotta(m) - extra(m)));
                s.A(p + "risultati/valoriMensili/mese/energiaExtra", KWh(extra(m)));
            }
            s.A(p + "risultati/valoriAnnuali/energiaProdotta", KWh(Anno(prodotta)));
            s.A(p + "risultati/valoriAnnuali/energiaUtileW", KWh(Anno(prodotta) - Anno(extra)));
            s.A(p + "risultati/valoriAnnuali/energiaExtra", KWh(Anno(extra)));
        }
        const QString c = "distribuzione/circuito/circuitoACS/";
        const Serie uscita = [](int m) { return Qh_W_Mese[m]; };
        // The network's losses the generator meets, as the hot water's balance holds them: the standing
        // water's and those of every recirculation pipe, not the store's.
        const Serie perdite = [](int m) { return BilancioMese(ServizioBilancio::AcquaCalda, m).perdite[bilancio::Distribuzione]; };
        const Serie ingresso = [perdite](int m) { return Qh_W_Mese[m] + perdite(m); };
        s.A(c + "descrizione", "Rete di distribuzione dell'acqua calda sanitaria");
        s.A(c + "rendimento", Eta(Anno(uscita), Anno(ingresso)));
        s.A(c + "fonteRendimento", d.numero_tubazioniACS > 0 ? "0" : "1");
        s.A(c + "temperaturaMediaFluido", F(d.Progetto_TempErog, 2));
        s.Sottosistema(c + "risultati/", uscita, ingresso, perdite,
                       AusiliariBilancio(ServizioBilancio::AcquaCalda, bilancio::AusiliariDistribuzione),
                       [&](int m) { return Eta(uscita(m), ingresso(m)); },
                       Eta(Anno(uscita), Anno(ingresso)));
        Ausiliari(s, AusiliariBilancio(ServizioBilancio::AcquaCalda, bilancio::AusiliariGenerazione), Zero,
                  AusiliariBilancio(ServizioBilancio::AcquaCalda, bilancio::AusiliariDistribuzione),
                  AusiliariBilancio(ServizioBilancio::AcquaCalda, bilancio::AusiliariEmissione));
    }

    // Cooling of the cooled zones.
    std::vector<int> fredde;
    for (const int z : zone) {
        const RaffrescamentoZona &r = ZoneTermiche[std::size_t(z)].raffrescamento;
        if (r.impianto_installato == 1 && r.PotenzaMacchinaFrigorifera > 0)
            fredde.push_back(z);
    }
    if (!fredde.empty()) {
        s.A("descrizione", "Impianto di raffrescamento");
        for (const int z : fredde)
            s.A("servizio/raffrescamento/listaZone/idZona", QString::number(z));
        s.Mensili("servizio/raffrescamento/fabbisogno/", [fredde](int m) {
            float q = 0;
            for (const int z : fredde)
                q += Q_C_mese[m][z];
            return q;
        });
    }

    // Mechanical ventilation through the air-handling unit.
    if (d.UTA == 1) {
        const Serie ventilatori = [](int m) { return EnergiaVentilatoreMandata[m] + EnergiaVentilatoreRipresa[m]; };
        s.A("descrizione", "Impianto di ventilazione meccanica");
        for (const int z : zone)
            s.A("servizio/ventilazione/listaZone/idZona", QString::number(z));
        s.Mensili("servizio/ventilazione/fabbisogno/", ventilatori);
        s.A("servizio/ventilazione/tipoFlusso", EfficienzaRecuperatore > 0 ? "1" : "0");
        const QString u = "UTA/unitaTrattamentoAria/";
        s.A(u + "descrizione", d.descrizione_UTA.trimmed().isEmpty() ? QStringLiteral("Unità di trattamento aria")
                                                                     : d.descrizione_UTA.trimmed());
        s.A(u + "recuperatore", d.UTA_efficenza_nominale_recuperatore > 0 ? "true" : "false");
        s.A(u + "efficienzaRecuperatore", F(d.UTA_efficenza_nominale_recuperatore, 4));
        s.A(u + "umidificatore", "false");
        s.A(u + "deumidificatore", "false");
        const Serie uta = [](int m) { return fabbisogno_UTA_riscaldamento[m]; };
        for (int m = 1; m <= 12; ++m) {
            s.A(u + "risultati/valoriMensili/mese/fabbisogno", KWh(uta(m)));
            s.A(u + "risultati/valoriMensili/mese/energiaElettrica", KWh(ventilatori(m)));
        }
        s.A(u + "risultati/valoriAnnuali/fabbisogno", KWh(Anno(uta)));
        s.A(u + "risultati/valoriAnnuali/energiaElettrica", KWh(Anno(ventilatori)));
        Ausiliari(s, Zero, ventilatori, Zero, Zero);
    }
    return s.f;
}
