#include "results/descrizioni_griglie.h"

#include "engine/freddo_pdc.h"
#include "engine/letture_bilancio.h"
#include "engine/nomi_risultati.h"
#include "engine/stato_acs_rinnovabili.h"
#include "engine/stato_energia_primaria.h"
#include "engine/stato_fabbisogno.h"
#include "engine/stato_servizi.h"
#include "engine/vista_risultati.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include <stdexcept>

namespace {

using Campo = float ValoriServizi::*;
const Campo CampiServizi[] = {&ValoriServizi::H, &ValoriServizi::C, &ValoriServizi::W, &ValoriServizi::V,
                              &ValoriServizi::L, &ValoriServizi::T, &ValoriServizi::Totale};
const char *const SigleServizi[] = {"H", "C", "W", "V", "L", "T", "Totale"};

bool Tipog(const char *codice) { return DatiProgetto.tipog.trimmed() == QLatin1String(codice); }

// ---- Labels ----
// Description, symbol and unit of row i of a legend of the store.
template <std::size_t N>
Etichetta Legenda(const std::array<QString, N> &descrizioni, const std::array<QString, N> &simboli, int i)
{
    return [&descrizioni, &simboli, i](const UnitaRisultati &u) {
        return descrizioni[std::size_t(i)] + QLatin1Char(' ') + simboli[std::size_t(i)] + QStringLiteral(" [") +
               u.u_misura + QLatin1Char(']');
    };
}
// A head, the unit text and a tail.
Etichetta ConUnita(const char *testa, const char *coda = "]")
{
    const QString t = QString::fromUtf8(testa), c = QString::fromUtf8(coda);
    return [t, c](const UnitaRisultati &u) { return t + u.u_misura + c; };
}
Etichetta Fissa(const char *testo)
{
    const QString t = QString::fromUtf8(testo);
    return [t](const UnitaRisultati &) { return t; };
}

// ---- Values ----
std::function<float(int)> Serie(const SerieMesi &s)
{
    return [&s](int m) { return s[std::size_t(m)]; };
}
std::function<float(int)> CampoMese(const ServiziMesi &s, Campo c)
{
    return [&s, c](int m) { return s[std::size_t(m)].*c; };
}

// A reading of the balance record through the view of the results, month by month.
std::function<float(int)> Bilancio(SerieMesi (VistaRisultati::*lettura)(ServizioBilancio) const, ServizioBilancio s)
{
    return [lettura, s](int m) { return (VistaRisultati().*lettura)(s)[std::size_t(m)]; };
}
std::function<float(int)> BilancioTipo(SerieMesi (VistaRisultati::*lettura)(ServizioBilancio, TipoGeneratoreBilancio) const,
                                       ServizioBilancio s, TipoGeneratoreBilancio tipo)
{
    return [lettura, s, tipo](int m) { return (VistaRisultati().*lettura)(s, tipo)[std::size_t(m)]; };
}
std::function<float(int)> BilancioVettore(SerieMesi (VistaRisultati::*lettura)(ServizioBilancio, VettoreBilancio) const,
                                          ServizioBilancio s, VettoreBilancio vettore)
{
    return [lettura, s, vettore](int m) { return (VistaRisultati().*lettura)(s, vettore)[std::size_t(m)]; };
}
std::function<float(int)> Accumulo(ServizioBilancio s)
{
    return [s](int m) { return VistaRisultati().PerditaCatena(s, bilancio::Accumulo)[std::size_t(m)]; };
}
constexpr ServizioBilancio H = ServizioBilancio::Riscaldamento, W = ServizioBilancio::AcquaCalda;
constexpr TipoGeneratoreBilancio Tutti = TipoGeneratoreBilancio::Nessuno;

RigaGriglia Riga(Etichetta e, std::function<float(int)> v)
{
    RigaGriglia r;
    r.etichetta = std::move(e);
    r.valore = std::move(v);
    return r;
}
RigaGriglia RigaAnno(Etichetta e, const SerieMesi &s, const float &anno, const char *formato = "")
{
    RigaGriglia r = Riga(std::move(e), Serie(s));
    r.totale = Totale::Anno;
    r.anno = [&anno] { return anno; };
    r.formato = QString::fromUtf8(formato);
    return r;
}
RigaGriglia RigaFormato(Etichetta e, const SerieMesi &s, const char *formato, Totale t)
{
    RigaGriglia r = Riga(std::move(e), Serie(s));
    r.formato = QString::fromUtf8(formato);
    r.totale = t;
    return r;
}
RigaGriglia Titolo(Etichetta e, std::function<bool()> mostra = {})
{
    RigaGriglia r;
    r.tipo = TipoRiga::Titolo;
    r.etichetta = std::move(e);
    r.mostra = std::move(mostra);
    return r;
}
RigaGriglia Vuota()
{
    RigaGriglia r;
    r.tipo = TipoRiga::Vuota;
    return r;
}
RigaGriglia Blocco(const char *titolo, const ServiziMesi &s, bool percentuale = false, std::function<bool()> mostra = {})
{
    RigaGriglia r;
    r.tipo = TipoRiga::Blocco;
    r.etichetta = Fissa(titolo);
    r.blocco = &s;
    r.percentuale = percentuale;
    r.mostra = std::move(mostra);
    return r;
}
RigaGriglia Condizionata(RigaGriglia r, std::function<bool()> mostra)
{
    r.mostra = std::move(mostra);
    return r;
}

// A monthly grid whose rows are the legend's entries 1..n, each reading its series.
template <std::size_t N>
DescrizioneGriglia GrigliaLegenda(const char *nome, int larghezza, const std::array<QString, N> &d,
                                  const std::array<QString, N> &s, int primo,
                                  std::vector<std::function<float(int)>> valori)
{
    DescrizioneGriglia g;
    g.nome = QString::fromLatin1(nome);
    g.larghezzaEtichette = larghezza;
    for (std::size_t i = 0; i < valori.size(); ++i)
        g.righe.push_back(Riga(Legenda(d, s, primo + int(i)), std::move(valori[i])));
    return g;
}

DescrizioneGriglia GrigliaEnergiaPrimaria(const char *nome, const ServiziMesi &s, bool quota)
{
    DescrizioneGriglia g;
    g.nome = QString::fromLatin1(nome);
    g.larghezzaEtichette = 1800;
    g.larghezzaColonne = quota ? 800 : 960;
    for (int k = 0; k < 7; ++k) {
        const Campo c = CampiServizi[k];
        const QString sigla = QString::fromLatin1(SigleServizi[k]);
        RigaGriglia r = Riga(quota ? Etichetta([sigla](const UnitaRisultati &) { return sigla; })
                                   : Etichetta([sigla](const UnitaRisultati &u) {
                                         return sigla + QStringLiteral(" [") + u.u_misura + QLatin1Char(']');
                                     }),
                             CampoMese(s, c));
        r.totale = Totale::Anno;
        r.anno = [&s, c] { return s[0].*c; };
        if (quota)
            r.formato = QStringLiteral("###0%;###0%;\\-");
        r.grassetto = k == 6;
        g.righe.push_back(std::move(r));
    }
    return g;
}

DescrizioneGriglia GrigliaZone(const char *nome, const ServiziZone &s, RegolaZone regola, const char *totale = "Totale")
{
    DescrizioneGriglia g;
    g.nome = QString::fromLatin1(nome);
    g.disposizione = Disposizione::Zone;
    g.zone = &s;
    g.regola = regola;
    g.intestazioneTotale = QString::fromLatin1(totale);
    g.larghezzaEtichette = regola == RegolaZone::Indice ? 2000 : 1800;
    g.righeZone = regola == RegolaZone::Quota ? 7 : 8;
    for (int k = 0; k < g.righeZone - 1; ++k) {
        const QString sigla = QString::fromLatin1(SigleServizi[k]);
        if (regola == RegolaZone::Energia)
            g.etichetteZone.push_back(sigla + QStringLiteral(" [%1]"));
        else if (regola == RegolaZone::Indice)
            g.etichetteZone.push_back(sigla + QStringLiteral(" [kWh/m² anno]"));
        else
            g.etichetteZone.push_back(sigla);
    }
    return g;
}

DescrizioneGriglia GrigliaRendimenti(const char *nome, std::function<const SerieMesi *()> globale,
                                     const MesiZone *perZona)
{
    DescrizioneGriglia g;
    g.nome = QString::fromLatin1(nome);
    g.disposizione = Disposizione::Rendimenti;
    g.globale = std::move(globale);
    g.perZona = perZona;
    return g;
}

std::vector<DescrizioneGriglia> Costruisci()
{
    std::vector<DescrizioneGriglia> v;

    // Envelope: row 10 is the calculation's net exchange (rows 6 to 8 less row 9).
    v.push_back(GrigliaLegenda("GridEnergiaTermicaDispersa", 4100, VistaRisultati().Servizi().legende.DescrizioniScambiTermici, VistaRisultati().Servizi().legende.SimboliScambiTermici, 1,
                               {Serie(VistaRisultati().Riepilogo().Qt_Mese), Serie(VistaRisultati().Riepilogo().Qv_Mese), Serie(VistaRisultati().Riepilogo().Qg_Mese), Serie(VistaRisultati().Riepilogo().Qu_Mese), Serie(VistaRisultati().Riepilogo().Qa_Mese),
                                Serie(VistaRisultati().Riepilogo().Ql_Mese), Serie(VistaRisultati().AcsRinnovabili().Q_r_zona_edificio), Serie(VistaRisultati().AcsRinnovabili().Q_r_znr_edificio), Serie(VistaRisultati().Fabbisogno().Q_sol_op_risc_edificio),
                                Serie(VistaRisultati().AcsRinnovabili().Q_scambio_netto_edificio)}));
    v.push_back(GrigliaLegenda("GridApportiEnergetici", 4100, VistaRisultati().Servizi().legende.DescrizioniApporti, VistaRisultati().Servizi().legende.SimboliApporti, 1,
                               {Serie(VistaRisultati().Riepilogo().Qi_Mese), Serie(VistaRisultati().Fabbisogno().Q_sol_op_risc_edificio), Serie(VistaRisultati().Fabbisogno().Q_sol_w_risc_edificio)}));
    v.push_back(GrigliaLegenda("GridFabbisogno", 3700, VistaRisultati().Servizi().legende.DescrizioniBilancioRiscaldamento, VistaRisultati().Servizi().legende.SimboliBilancioRiscaldamento, 1,
                               {Serie(VistaRisultati().Riscaldamento().Q_H_edificio_tot_mese), Serie(VistaRisultati().Acs().Qlrh_W_Mese), Serie(VistaRisultati().Impianto().Q_primo_H_Mese), Serie(VistaRisultati().AcsRinnovabili().Q_l_e_mese),
                                Serie(VistaRisultati().AcsRinnovabili().Q_l_rg_mese), Serie(VistaRisultati().Impianto().Qd_out_Mese), Serie(VistaRisultati().AcsRinnovabili().Q_l_d_mese), Serie(VistaRisultati().AcsRinnovabili().Qgn_out_Mese_positivo),
                                // The generators' heat, losses and input are the heating's own in the
                                // balance record, the hot water's share in its grid.
                                BilancioTipo(&VistaRisultati::CaloreGenerazione, H, Tutti), Bilancio(&VistaRisultati::PerditeGenerazione, H),
                                BilancioTipo(&VistaRisultati::IngressoGenerazione, H, Tutti), Serie(VistaRisultati().Impianto().Qgn_in_HW),
                                // The auxiliaries as the balance by service splits them between heating
                                // and hot water (a combined generator's by the shares of the two).
                                CampoMese(VistaRisultati().EnergiaPrimaria().fabbisogno_elettrico_ausiliari, &ValoriServizi::H),
                                BilancioTipo(&VistaRisultati::IngressoGenerazione, H, TipoGeneratoreBilancio::PompaCalore)}));
    {
        // The cooling totals are the window's own twelve-month sums; the store's season totals stay.
        DescrizioneGriglia g;
        g.nome = QStringLiteral("gridFabbisognoRaffrescamento");
        g.righe = {Riga(ConUnita("Fabbisogno energetico QC,nd ["), Serie(VistaRisultati().PompeCalore().Q_C_edificio_mese)),
                   Riga(ConUnita("Perdite di emissione QC,l,e ["), Serie(VistaRisultati().PompeCalore().QC_l_e_k)),
                   Riga(ConUnita("Perdite di regolazione QC,l,rg ["), Serie(VistaRisultati().PompeCalore().QC_l_rg_k)),
                   Riga(ConUnita("Fabb. in uscita alla distribuzione QC,d,out ["), Serie(VistaRisultati().PompeCalore().QC_r))};
        v.push_back(std::move(g));
    }

    // Services.
    v.push_back(GrigliaLegenda("GridACS", 3700, VistaRisultati().Servizi().legende.DescrizioniBilancioACS, VistaRisultati().Servizi().legende.SimboliBilancioACS, 1,
                               {Serie(VistaRisultati().Acs().Qh_W_Mese), Serie(VistaRisultati().AcsRinnovabili().QW_recupero_docce), Serie(VistaRisultati().AcsRinnovabili().QW_netto_recupero), Serie(VistaRisultati().Acs().QW_er_Mese),
                                // The store's loss and the generators' heat (a hot-water heat pump's and its
                                // back-up's), losses and input by every carrier as the balance record holds them.
                                Serie(VistaRisultati().Acs().QW_d_Mese), Accumulo(W), Serie(VistaRisultati().TraPassi().QW_gn_out), Serie(VistaRisultati().FontiRinnovabili().Q_sol_out),
                                BilancioTipo(&VistaRisultati::CaloreGenerazione, W, Tutti), Bilancio(&VistaRisultati::PerditeGenerazione, W),
                                BilancioTipo(&VistaRisultati::IngressoGenerazione, W, Tutti), Serie(VistaRisultati().Acs().Qlrh_W_Mese),
                                CampoMese(VistaRisultati().EnergiaPrimaria().fabbisogno_elettrico_ausiliari, &ValoriServizi::W)}));
    v.push_back(GrigliaLegenda("gridIlluminazione", 3700, VistaRisultati().Servizi().illuminazione.DescrizioniIlluminazione, VistaRisultati().Servizi().illuminazione.SimboliIlluminazione, 0,
                               {Serie(VistaRisultati().Servizi().illuminazione.EnergiaIlluminazioneInterna), Serie(VistaRisultati().Servizi().illuminazione.EnergiaParassitaInterna),
                                Serie(VistaRisultati().Servizi().illuminazione.EnergiaInternaEParassita),
                                Serie(VistaRisultati().Servizi().illuminazione.EnergiaIlluminazioneEsterna), Serie(VistaRisultati().Servizi().illuminazione.FabbisognoIlluminazione)}));
    v.push_back(GrigliaLegenda("gridVentilazione", 3700, VistaRisultati().Servizi().uta.DescrizioniVentilazione, VistaRisultati().Servizi().uta.SimboliVentilazione, 1,
                               {Serie(VistaRisultati().Servizi().uta.EnergiaVentilatoreRipresa), Serie(VistaRisultati().Servizi().uta.EnergiaVentilatoreMandata),
                                CampoMese(VistaRisultati().EnergiaPrimaria().fabbisogno_elettrico_ausiliari, &ValoriServizi::V)}));
    {
        DescrizioneGriglia g = GrigliaLegenda("gridTrasporto", 3700, VistaRisultati().Servizi().trasporto.DescrizioniTrasporto, VistaRisultati().Servizi().trasporto.SimboliTrasporto, 0,
                                              {Serie(VistaRisultati().Servizi().trasporto.FabbisognoAscensori), Serie(VistaRisultati().Servizi().trasporto.FabbisognoPiattaforme),
                                               Serie(VistaRisultati().Servizi().trasporto.FabbisognoMontacarichi), Serie(VistaRisultati().Servizi().trasporto.FabbisognoScaleMobili),
                                               Serie(VistaRisultati().Servizi().trasporto.FabbisognoMarciapiediMobili), Serie(VistaRisultati().Servizi().trasporto.FabbisognoTrasporto)});
        for (std::size_t r = 0; r < g.righe.size(); ++r)
            g.righe[r].etichetta = [r, e = g.righe[r].etichetta](const UnitaRisultati &u) {
                return EtichettaRigaTrasporto(r, e(u));
            };
        v.push_back(std::move(g));
    }

    // Efficiencies: a heat pump alone shows its monthly COP in place of the emission.
    v.push_back(GrigliaRendimenti("Grid_rendimenti_emissione",
                                  [] { return Tipog("P") ? &VistaRisultati().PompeCalore().pdc.COP_medio_mensile : nullptr; }, &VistaRisultati().Impianto().rendimento_emissioneMese));
    v.push_back(GrigliaRendimenti("Grid_rendimenti_regolazione", {}, &VistaRisultati().Impianto().rendimento_regolazioneMese));
    v.push_back(GrigliaRendimenti("Grid_rendimenti_distribuzione", [] { return &VistaRisultati().AcsRinnovabili().rendimento_distribuzione_mese_riepilogo; }, nullptr));
    v.push_back(GrigliaRendimenti("Grid_rendimenti_generazione", [] { return &VistaRisultati().Impianto().rendimento_generazione_mese; }, nullptr));

    // Renewables.
    {
        DescrizioneGriglia g;
        g.nome = QStringLiteral("VSFlexGridSolareTermico");
        g.righe = {RigaAnno(ConUnita("Fabb. in entrata alla distribuzione QW,d,in ["), VistaRisultati().AcsRinnovabili().Q_d_in, VistaRisultati().AcsRinnovabili().Q_d_in_tot),
                   RigaAnno(ConUnita("Perdite del serbatoio di accumulo QW,l,s ["), VistaRisultati().Acs().Q_l_W_s, VistaRisultati().Acs().Q_l_W_s_tot),
                   RigaAnno(ConUnita("Fabbisogno applicato QW,gn,out ["), VistaRisultati().TraPassi().QW_gn_out, VistaRisultati().AcsRinnovabili().QW_gn_out_tot),
                   RigaAnno(ConUnita("Energia irradiata sul piano dei pannelli [", "/m²]"),
                            VistaRisultati().FontiRinnovabili().Irradiazione_media_mensile_giornaliera_H_st, VistaRisultati().FontiRinnovabili().Irradiazione_media_mensile_giornaliera_H_st_tot),
                   RigaAnno(ConUnita("Energia prodotta dell'impianto QW,sol,out ["), VistaRisultati().FontiRinnovabili().Q_sol_out, VistaRisultati().FontiRinnovabili().Q_sol_out_tot),
                   RigaAnno(Fissa("Copertura del fabbisogno applicato [%]"), VistaRisultati().FontiRinnovabili().Q_sol_out_cope, VistaRisultati().AcsRinnovabili().Q_sol_out_cope_tot, "##0.0%"),
                   RigaAnno(ConUnita("Fabbisogno in eccesso ["), VistaRisultati().AcsRinnovabili().QW_eccesso_solare, VistaRisultati().AcsRinnovabili().QW_eccesso_solare_tot),
                   RigaAnno(ConUnita("Fabbisogno di integrazione ["), VistaRisultati().TraPassi().QW_integrazione, VistaRisultati().AcsRinnovabili().QW_integrazione_tot)};
        v.push_back(std::move(g));
    }
    {
        DescrizioneGriglia g;
        g.nome = QStringLiteral("VSFlexGridFotovoltaico");
        g.righe = {RigaAnno(ConUnita("Energia irradiata sul piano dei moduli [", "/m²]"),
                            VistaRisultati().FontiRinnovabili().Irradiazione_media_mensile_giornaliera_H_fv, VistaRisultati().FontiRinnovabili().Irradiazione_media_mensile_giornaliera_H_fv_tot),
                   RigaAnno(ConUnita("Producibilità di energia elettrica ["), VistaRisultati().FontiRinnovabili().E_el_pv_out, VistaRisultati().FontiRinnovabili().E_el_pv_out_tot)};
        v.push_back(std::move(g));
    }
    {
        DescrizioneGriglia g;
        g.nome = QStringLiteral("VSFlexGridBiomasse");
        g.righe = {Riga(ConUnita("Fabb. assegnato al sist. a biomassa Qgn,out ["), Serie(VistaRisultati().Impianto().Q_gn_out_bio)),
                   Riga(ConUnita("Perdite di generazione Ql,gn ["), Serie(VistaRisultati().Impianto().Q_bio_l)),
                   Riga(ConUnita("Perdite di accumulo Ql,gn,s ["), Serie(VistaRisultati().Impianto().Q_bio_accumulo)),
                   Riga(ConUnita("Fabb. all'ingresso Q,gn,in ["), Serie(VistaRisultati().Impianto().Q_bio_in)),
                   Riga(ConUnita("Fabb. ausiliari el. Qgn,aux,el ["), Serie(VistaRisultati().Impianto().Q_bio_aux))};
        v.push_back(std::move(g));
    }
    {
        DescrizioneGriglia g;
        g.nome = QStringLiteral("VSFlexGridTeleriscaldamento");
        g.righe = {Riga(ConUnita("En. term. in entrata alla sottostaz. Qss,in ["), Serie(VistaRisultati().Impianto().Q_tele_in)),
                   Riga(ConUnita("En. term. dispersa dalla sottostaz. Qll,ss,env ["), Serie(VistaRisultati().Impianto().Q_tele_l))};
        v.push_back(std::move(g));
    }
    {
        const char *due = "###,###,###,###,##0.00;###,###,###,###,##0.00;#\\-";
        const char *uno = "###,###,###,###,##0.0;###,###,###,###,##0.0;#\\-";
        const char *intero = "###0;###0;#\\-";
        DescrizioneGriglia g;
        g.nome = QStringLiteral("VSFlexGridCogenerazione");
        RigaGriglia congruo;
        congruo.tipo = TipoRiga::Si;
        congruo.etichetta = Fissa("L'accumulo è congruo?");
        congruo.valore = Serie(VistaRisultati().Servizi().cogenerazione.CogenerazioneRapportoAccumulo);
        congruo.totale = Totale::Nessuno;
        g.righe = {Riga(ConUnita("QH,d,out ["), Serie(VistaRisultati().AcsRinnovabili().Qgn_out_Mese_positivo)),
                   Riga(ConUnita("QW,d,out ["), Serie(VistaRisultati().Servizi().cogenerazione.CogenerazioneFabbisognoACS)),
                   Riga(ConUnita("Perdite di accumulo Ql,CG,s ["), Serie(VistaRisultati().Servizi().cogenerazione.CogenerazionePerditeAccumulo)),
                   Riga(ConUnita("Energia termica utile prodotta QCG,ter,out ["), Serie(VistaRisultati().Servizi().cogenerazione.CogenerazioneFabbisognoTotale)),
                   Riga(ConUnita("QCG,s,design ["), Serie(VistaRisultati().Servizi().cogenerazione.CogenerazioneAccumuloRichiesto)),
                   RigaFormato(Fissa("alpha"), VistaRisultati().Servizi().cogenerazione.CogenerazioneRapportoAccumulo, due, Totale::Nessuno),
                   congruo,
                   RigaFormato(Fissa("Periodo attivazione riscaldamento [h]"), VistaRisultati().Servizi().cogenerazione.CogenerazioneOre, intero, Totale::Somma),
                   RigaFormato(Fissa("Potenza termica di picco [kW]"), VistaRisultati().Servizi().cogenerazione.CogenerazionePotenzaMedia, uno, Totale::Somma),
                   RigaFormato(Fissa("Fattore di carico"), VistaRisultati().Servizi().cogenerazione.CogenerazioneFattoreCarico, due, Totale::Nessuno),
                   RigaFormato(Fissa("Ore di funzionamento effettive [h]"), VistaRisultati().Servizi().cogenerazione.CogenerazioneOreEquivalenti, intero, Totale::Somma),
                   Riga(ConUnita("Energia elettrica prodotta ["), Serie(VistaRisultati().Servizi().cogenerazione.CogenerazioneEnergiaElettrica)),
                   Riga(ConUnita("Energia termica in uscita dal cogeneratore ["), Serie(VistaRisultati().Servizi().cogenerazione.CogenerazioneEnergiaTermica)),
                   Riga(ConUnita("Energia termica in entrata dal cogeneratore ["), Serie(VistaRisultati().Servizi().cogenerazione.CogenerazioneEnergiaCombustibile)),
                   Riga(ConUnita("Energia da integrare ["), Serie(VistaRisultati().TraPassi().Q_H_residuo_cogenerazione)),
                   Riga(ConUnita("Fabbisogno di energia di combustione ["), Serie(VistaRisultati().Servizi().cogenerazione.CogenerazioneEnergiaCombustibileNominale)),
                   Riga(ConUnita("Fabbisogno di energia elettrica per ausiliari ["), Serie(VistaRisultati().TraPassi().Qaux_d_coge))};
        v.push_back(std::move(g));
    }

    // Primary energy by service, then by zone.
    v.push_back(GrigliaEnergiaPrimaria("GridEnergiaPrimariaRinnovabile", VistaRisultati().Vettori().energia_primaria_ren, false));
    v.push_back(GrigliaEnergiaPrimaria("GridEnergiaPrimariaNonRinnovabile", VistaRisultati().Vettori().energia_primaria_nren, false));
    v.push_back(GrigliaEnergiaPrimaria("GridEnergiaPrimariaTotale", VistaRisultati().Vettori().energia_primaria_tot, false));
    v.push_back(GrigliaEnergiaPrimaria("GridEnergiaPrimariaQR", VistaRisultati().Vettori().QR, true));
    v.push_back(GrigliaZone("GridRipartizioneRinnovabile", VistaRisultati().Vettori().ripartizioni_energia_primaria_ren, RegolaZone::Energia));
    v.push_back(GrigliaZone("GridRipartizioneNonRinnovabile", VistaRisultati().Vettori().ripartizioni_energia_primaria_nren, RegolaZone::Energia));
    v.push_back(GrigliaZone("GridRipartizioneTotale", VistaRisultati().Vettori().ripartizioni_energia_primaria_tot, RegolaZone::Energia));
    v.push_back(GrigliaZone("GridRipartizionePerc", VistaRisultati().Vettori().percentuali_ripartizioni_energia_primaria, RegolaZone::Quota));
    v.push_back(GrigliaZone("GridRipartizioneIndiciRinnovabile", VistaRisultati().Vettori().EPI_ren, RegolaZone::Indice));
    v.push_back(GrigliaZone("GridRipartizioneIndiciNonRinnovabile", VistaRisultati().Vettori().EPI_nren, RegolaZone::Indice));
    v.push_back(GrigliaZone("GridRipartizioneIndiciTOTALE", VistaRisultati().Vettori().EPI_tot, RegolaZone::Indice, "TOTALE"));

    // Balance by carrier.
    {
        const auto T = [] { return Tipog("T"); };
        const auto nonT = [] { return !Tipog("T"); };
        const auto PoT = [] { return Tipog("P") || Tipog("T"); };
        const auto nePnéT = [] { return !Tipog("P") && !Tipog("T"); };
        // The generators' heat and input by service as the balance record holds them: a generator
        // making both services has each service's share, a heat pump (with its resistance, on
        // electricity) and its boiler each their own, a pellet boiler beside them on the boiler's rows
        // (the heat and the input of what burns).
        const auto termica = [](int m) {
            return VistaRisultati().IngressoTermico(H)[std::size_t(m)] + VistaRisultati().IngressoTermico(W)[std::size_t(m)];
        };
        DescrizioneGriglia g;
        g.nome = QStringLiteral("gridBilancio");
        g.righeRiservate = 180;
        g.righe = {
            Titolo(ConUnita("Fabb. in uscita dai generatori [")),
            Condizionata(Riga(Fissa("H (caldaia)"), Bilancio(&VistaRisultati::CaloreTermico, H)), T),
            Condizionata(Riga(Fissa("H (PDC)"), BilancioVettore(&VistaRisultati::CaloreGenerazione, H, VettoreBilancio::Elettricita)), T),
            Condizionata(Riga(Fissa("H "), Serie(VistaRisultati().Impianto().Qgn_out_Mese)), nonT),
            Riga(Fissa("W "), Serie(VistaRisultati().TraPassi().fab_ACS_out)),
            Riga(Fissa("H+W "), Serie(VistaRisultati().TraPassi().Qd_outHW)),
            Riga(Fissa("C "), Serie(VistaRisultati().PompeCalore().QC_r)),
            Vuota(),
            Titolo(ConUnita("Fabb. in ingresso ai generatori [")),
            Condizionata(Riga(Fissa("H (termica)"), Bilancio(&VistaRisultati::IngressoTermico, H)), nePnéT),
            Condizionata(Riga(Fissa("H (caldaia)(termica)"), Bilancio(&VistaRisultati::IngressoTermico, H)), PoT),
            Condizionata(Riga(Fissa("H (PDC)(elettrica)"),
                              BilancioVettore(&VistaRisultati::IngressoGenerazione, H, VettoreBilancio::Elettricita)),
                         PoT),
            Riga(Fissa("W (termica)"), Bilancio(&VistaRisultati::IngressoTermico, W)),
            Riga(Fissa("H+W (termica)"), termica),
            Riga(Fissa("C (elettrica)"), Serie(VistaRisultati().PompeCalore().Qe_l)),
            Blocco("Fabb. di en. el. degli ausiliari", VistaRisultati().EnergiaPrimaria().fabbisogno_elettrico_ausiliari),
            Blocco("Fabb. di en. el. (ausiliari+gener.)", VistaRisultati().EnergiaPrimaria().fabbisogno_elettrico_totale),
            Blocco("Fabb. di en. el. ripartizione perc.", VistaRisultati().TraPassi().ripartizione_fabbisogno_elettrico, true),
            Vuota(),
            Titolo(ConUnita("Producibilità di impianti in situ [")),
            Vuota(),
            Riga(Fissa("Energia termica da solare termico"), Serie(VistaRisultati().FontiRinnovabili().Q_sol_out)),
            Riga(Fissa("Energia elettrica da fotovoltaico"), Serie(VistaRisultati().FontiRinnovabili().E_el_pv_out)),
            Riga(Fissa("Energia estratta da PDC"), Serie(VistaRisultati().EnergiaPrimaria().energia_estratta_PDC)),
            Riga(Fissa("Energia elettrica da cogenerazione"), Serie(VistaRisultati().Servizi().cogenerazione.CogenerazioneEnergiaElettrica)),
            Blocco("Producibilità di impianti in situ per servizio", VistaRisultati().EnergiaPrimaria().produzione_in_situ_servizi),
            Blocco("En. el. immediatamente utilizzata", VistaRisultati().EnergiaPrimaria().energia_elettrica_utilizzata),
            Blocco("Energia el. in eccesso", VistaRisultati().EnergiaPrimaria().energia_elettrica_eccesso),
            Blocco("Energia el. da integrare con la rete", VistaRisultati().EnergiaPrimaria().energia_elettrica_da_integrare),
            Blocco("Alloc. per usi termici del cogener.", VistaRisultati().Servizi().cogenerazione.AllocazioneUsiTermiciCogeneratore, false,
                   [] { return DatiProgetto.rinnovabili_cogenerazione == 1; }),
            Blocco("Nearby fossile", VistaRisultati().Vettori().energia_fossile_nearby),
            Blocco("Nearby elettrica", VistaRisultati().Vettori().energia_elettrica_nearby),
            Blocco("Energia fossile on site", VistaRisultati().Vettori().energia_termica_onsite),
            Blocco("Energia elettrica on site", VistaRisultati().Vettori().energia_elettrica_onsite),
            Blocco("Energia biomasse on site", VistaRisultati().EnergiaPrimaria().energia_biomassa, false,
                   [] { return DatiProgetto.rinnovabili_biomasse == 1; }),
            Blocco("Energia elettrica esportata", VistaRisultati().Vettori().energia_elettrica_exported),
        };
        v.push_back(std::move(g));
    }
    return v;
}

// ---- Filling ----

void RiempiMensile(ContenutoGriglia &g, const DescrizioneGriglia &d, const UnitaRisultati &u)
{
    g.ImpostaRighe(std::max(d.righeRiservate, 1));
    ImpostaGrigliaMensile(g, d.larghezzaEtichette);
    for (int c = 1; c <= 13; ++c)
        g.ImpostaLarghezza(c, d.larghezzaColonne);
    int ultima = 0;   // the last row written
    const auto Prossima = [&](int salto) {
        const int r = ultima + salto;
        if (r >= g.Righe())
            g.ImpostaRighe(r + 1);
        ultima = r;
        g.ImpostaRiga(r);
        return r;
    };
    for (const RigaGriglia &riga : d.righe) {
        if (riga.mostra && !riga.mostra())
            continue;
        switch (riga.tipo) {
        case TipoRiga::Vuota:
            Prossima(1);
            break;
        case TipoRiga::Titolo: {
            const int r = Prossima(1);
            g.ImpostaTesto(r, 0, riga.etichetta(u));
            g.ImpostaGrassetto(r, 0, true);
            break;
        }
        case TipoRiga::Si: {
            const int r = Prossima(1);
            g.ImpostaTesto(r, 0, riga.etichetta(u));
            for (int m = 1; m <= MesiAnno; ++m)
                g.ImpostaTesto(r, m, riga.valore(m) > 1 ? QStringLiteral("si") : QString());
            break;
        }
        case TipoRiga::Blocco: {
            // One blank row, the title with its unit, and the seven services; the year is the stored one.
            const bool kwh = u.u_misura == QLatin1String("kWh");
            const float div = riga.percentuale || !kwh ? 1.0f : 3.6f;
            const QString formato = riga.percentuale ? QStringLiteral("###0.0%;###0.0%;\\-")
                                    : kwh ? QStringLiteral("###,###,###,###,##0.0;###,###,###,###,##0.0;#\\-")
                                          : QStringLiteral("###,###,###,###,##0;###,###,###,###,##0;\\-");
            const QString unita = riga.percentuale ? QString() : kwh ? QStringLiteral("[kWh]") : QStringLiteral("[MJ]");
            const int t = Prossima(2);
            g.ImpostaTesto(t, 0, riga.etichetta(u) + QLatin1Char(' ') + unita);
            g.ImpostaGrassetto(t, 0, true);
            const ServiziMesi &s = *riga.blocco;
            for (int k = 0; k < 7; ++k) {
                const int r = Prossima(1);
                const Campo c = CampiServizi[k];
                g.ImpostaTesto(r, 0, QString::fromLatin1(SigleServizi[k]));
                for (int m = 1; m <= MesiAnno; ++m)
                    g.ImpostaTesto(r, m, Formato(s[std::size_t(m)].*c / div, formato));
                g.ImpostaTesto(r, 13, Formato(s[0].*c / div, formato));
                g.ImpostaGrassetto(r, 13, true);
                if (k == 6)
                    for (int col = 0; col <= 12; ++col)
                        g.ImpostaGrassetto(r, col, true);
            }
            break;
        }
        case TipoRiga::Valori: {
            const int r = Prossima(1);
            const bool energia = riga.formato.isEmpty();
            const float div = energia ? u.DivisoreEnergia : 1.0f;
            const QString &formato = energia ? u.FormatoEnergia : riga.formato;
            g.ImpostaTesto(r, 0, riga.etichetta(u));
            float somma = 0;
            for (int m = 1; m <= MesiAnno; ++m) {
                const float v = riga.valore(m);
                g.ImpostaTesto(r, m, Formato(v / div, formato));
                somma += v;
            }
            for (int c = 0; c <= 12; ++c)
                g.ImpostaGrassetto(r, c, riga.grassetto);
            QString totale;
            switch (riga.totale) {
            case Totale::Somma: totale = Formato(somma / div, u.FormatoEnergia); break;
            case Totale::Anno: totale = Formato(riga.anno() / div, formato); break;
            case Totale::Trattino: totale = QStringLiteral("-"); break;
            case Totale::Nessuno: break;
            }
            if (riga.totale != Totale::Nessuno) {
                g.ImpostaTesto(r, 13, totale);
                g.ImpostaGrassetto(r, 13, true);
            }
            break;
        }
        }
    }
    g.ImpostaRighe(ultima + 1);
    g.ImpostaRiga(ultima);
}

void RiempiZone(ContenutoGriglia &g, const DescrizioneGriglia &d, const UnitaRisultati &u)
{
    const int n = ContaZoneTermiche();
    const int R = d.righeZone;
    g.ImpostaRighe(R);
    g.ImpostaColonne(n + 2);
    g.ImpostaRigheFisse(1);
    g.ImpostaLarghezza(0, d.larghezzaEtichette);
    g.ImpostaTesto(0, n + 1, d.intestazioneTotale);
    g.ImpostaGrassetto(0, n + 1, true);
    for (int r = 1; r < R; ++r) {
        g.ImpostaTesto(r, 0, QString(d.etichetteZone[std::size_t(r - 1)]).replace(QStringLiteral("%1"), u.u_misura));
        if (R == 8 && r == 7)
            g.ImpostaGrassetto(r, 0, true);
    }
    for (int c = 1; c <= n + 1; ++c) {
        g.ImpostaAllineamentoFisso(c, AllineaCentroAlto);
        g.ImpostaLarghezza(c, 960);
        g.ImpostaAllineamentoColonna(c, AllineaDestraAlto);
    }
    const QString indice = u.ModalitaDebug ? QStringLiteral("###0.00;###0.00;\\-") : QStringLiteral("###0.0;###0.0;\\-");
    const auto Testo = [&](float v) {
        switch (d.regola) {
        case RegolaZone::Energia: return Formato(float(v / u.DivisoreEnergia), u.FormatoEnergia);
        case RegolaZone::Quota: return Formato(v, u"###0.00%;###0.00%;\\-");
        case RegolaZone::Indice: return Formato(v, indice);
        }
        return QString();
    };
    const auto Colonna = [&](int c, const ValoriServizi &val, bool totale) {
        for (int r = 1; r < R; ++r) {
            g.ImpostaTesto(r, c, Testo(val.*CampiServizi[r - 1]));
            g.ImpostaGrassetto(r, c, totale || (R == 8 && r == 7));
        }
    };
    for (int z = 1; z <= n; ++z) {
        g.ImpostaTesto(0, z, QStringLiteral("Zona %1").arg(z));
        Colonna(z, (*d.zone)[std::size_t(z)], false);
    }
    Colonna(n + 1, (*d.zone)[0], true);
}

void RiempiRendimenti(ContenutoGriglia &g, const DescrizioneGriglia &d, const UnitaRisultati &u)
{
    // A new content each time: a month outside the heating period is empty, whatever an earlier fill wrote.
    const auto Mostrato = [&](int m) { return u.ModalitaDebug || VistaRisultati().Stagione().GGme[std::size_t(m)] > 0; };
    const QString formato = QString::fromLatin1(FormatoRendimenti);
    g.ImpostaColonne(13);
    g.ImpostaRigheFisse(1);
    const SerieMesi *globale = d.globale ? d.globale() : nullptr;
    if (globale) {
        g.ImpostaRighe(2);
        g.ImpostaTesto(1, 0, QStringLiteral("Globale"));
    } else {
        g.ImpostaRighe(ContaZoneTermiche() + 1);
    }
    for (int m = 1; m <= MesiAnno; ++m)
        g.ImpostaTesto(0, m, NomeMeseIntestazione(m));
    if (globale) {
        for (int m = 1; m <= MesiAnno; ++m)
            if (Mostrato(m))
                g.ImpostaTesto(1, m, Formato((*globale)[std::size_t(m)], formato));
        return;
    }
    int r = 0;
    for (int z = 1; z <= MaxZoneCalcolo && r + 1 < g.Righe(); ++z) {
        if (!SlotUsato(ZoneTermiche[std::size_t(z)].usato))
            continue;
        ++r;
        // The number as a signed conversion writes it: a blank for its sign.
        g.ImpostaTesto(r, 0, QStringLiteral("Zona  %1").arg(z));
        for (int m = 1; m <= MesiAnno; ++m)
            if (Mostrato(m))
                g.ImpostaTesto(r, m, Formato((*d.perZona)[std::size_t(m)][std::size_t(z)], formato));
    }
}

} // namespace

const std::vector<DescrizioneGriglia> &GriglieRisultati()
{
    // Built on first use, when every name of the store is bound.
    static const std::vector<DescrizioneGriglia> griglie = Costruisci();
    return griglie;
}

const DescrizioneGriglia &Griglia(const QString &nome)
{
    for (const DescrizioneGriglia &d : GriglieRisultati())
        if (d.nome == nome)
            return d;
    throw std::out_of_range(("griglia sconosciuta: " + nome).toStdString());
}

ContenutoGriglia RiempiGriglia(const DescrizioneGriglia &d, const UnitaRisultati &u)
{
    ContenutoGriglia g;
    switch (d.disposizione) {
    case Disposizione::Mensile: RiempiMensile(g, d, u); break;
    case Disposizione::Zone: RiempiZone(g, d, u); break;
    case Disposizione::Rendimenti: RiempiRendimenti(g, d, u); break;
    }
    return g;
}

ContenutoGriglia RiempiGriglia(const QString &nome, const UnitaRisultati &u)
{
    return RiempiGriglia(Griglia(nome), u);
}
