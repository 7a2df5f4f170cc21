#include "results/grafici_risultati.h"

#include "engine/indici_verifiche.h"
#include "engine/letture_bilancio.h"

#include "engine/nomi_risultati.h"
#include "engine/stato_indici.h"
#include "engine/vista_risultati.h"
#include "model/calcoli.h"
#include "model/progetto.h"
#include "platform/valori.h"
#include "results/strumenti_griglia.h"

namespace {

const QColor Rosso(255, 0, 0), Verde(0, 255, 0), Blu(0, 0, 255);

Grafico Barre(const QString &titolo, int punti)
{
    Grafico g(Grafico::Tipo::Barre);
    g.Clear();
    g.Inizia(punti, QStringLiteral("Graph"));
    g.SetTitolo(titolo);
    g.SetBackColor(Qt::white);
    return g;
}

Grafico Torta(const QString &titolo)
{
    Grafico g(Grafico::Tipo::Torta);
    g.Clear();
    g.SetTitolo(titolo);
    g.SetMostraValori(true);
    g.SetBackColor(Qt::white);
    return g;
}

// A share as the pies write it: one decimal, halves to even, the locale's separator, "%".
QString Percentuale(double quota) { return Formato(ArrotondaPari(quota * 100, 1), u"##0.0") + QLatin1Char('%'); }
double Fetta(double quota) { return ArrotondaPari(quota * 100, 1); }

// The first three letters of the month's name; the Italian name when the context has none.
QString Mese(const ContestoGrafici &c, int m)
{
    static const char *const nomi[13] = {"", "gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};
    const QString n = c.mesi[std::size_t(m)];
    return n.isEmpty() ? QString::fromLatin1(nomi[m]) : n.left(3);
}

int ContaDiversiDaZero(std::initializer_list<float> valori)
{
    int n = 0;
    for (float v : valori)
        n += v != 0 ? 1 : 0;
    return n;
}

// The monthly chart of one plant: 12 months of `valori` over the divisor.
Grafico Mensile(const QString &titolo, const QString &serie, const SerieMesi &valori, const ContestoGrafici &c)
{
    Grafico g = Barre(titolo, 12);
    g.AggiungiSerie(serie, Blu);
    const float d = DivisoreEnergia(c.u_misura);
    for (int m = 1; m <= 12; ++m) {
        g.SetValore(1, m, valori[std::size_t(m)] / d);
        g.SetEtichetta(m, Mese(c, m));
    }
    return g;
}

struct Verifica {
    const char *titolo;     // followed by the index unit when `indice`
    bool indice;
    const float *valore;
    const float *limite;
    int senso;              // 1: a maximum, 0: a minimum
};

} // namespace

float DivisoreEnergia(const QString &u_misura) { return u_misura == QLatin1String("kWh") ? 3.6f : 1.0f; }

QString UnitaIndiciGrafici()
{
    return VerificaCategoriaE1Calcolo() ? QStringLiteral("[kWh/m² anno]") : QStringLiteral("[kWh/m³ anno]");
}

int ZoneGrafici()
{
    int n = 0;
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        n += SlotUsato(ZoneTermiche[std::size_t(z)].usato) ? 1 : 0;
    return n;
}

QString DidascalieZoneGrafici(int zone)
{
    QStringList d;
    for (int z = 1; z <= zone; ++z)
        d << QStringLiteral("Zona termica %1").arg(z);
    return d.join(QLatin1Char('|'));
}

Grafico GraficoNonRappresentabile(Grafico::Tipo tipo)
{
    Grafico g(tipo);
    g.Clear();
    g.SetTitolo(QString::fromLatin1(TitoloGraficoNonRappresentabile));
    return g;
}

Grafico GraficoDispersioniGlobali()
{
    if (ContaDiversiDaZero({VistaRisultati().Riepilogo().Qt_Totale, VistaRisultati().Riepilogo().Qg_Totale, VistaRisultati().Riepilogo().Qv_Totale, VistaRisultati().Riepilogo().Qu_Totale, VistaRisultati().Riepilogo().Qa_Totale}) < 2)
        return GraficoNonRappresentabile(Grafico::Tipo::Torta);
    Grafico g = Torta(QStringLiteral("Dispersioni per trasmissione e ventilazione [%]"));
    const double T = double(VistaRisultati().Riepilogo().Ql_Totale) + double(VistaRisultati().Riepilogo().Qv_Totale);
    if (T > 0) {
        const double tr = VistaRisultati().Riepilogo().Ql_Totale / T, ve = VistaRisultati().Riepilogo().Qv_Totale / T;
        g.AggiungiFetta(Fetta(tr), QColor(255, 0, 0), QStringLiteral("QH,tr\t") + Percentuale(tr));
        g.AggiungiFetta(Fetta(ve), QColor(255, 100, 100), QStringLiteral("QH,ve\t") + Percentuale(ve));
    }
    return g;
}

Grafico GraficoDispersioniTipologie()
{
    std::array<double, MaxStruttureEdilizieTipo + 1> somme{};
    for (int s = 1; s <= MaxStruttureEdilizie; ++s) {
        const float ht = VistaRisultati().Involucro().UA_struttura[std::size_t(s)];
        const int t = StruttureEdilizie[std::size_t(s)].struttura_tipo;
        if (ht > 0 && t >= 1 && t <= MaxStruttureEdilizieTipo)
            somme[std::size_t(t)] += ht;
    }
    int k = 0;
    for (int t = 1; t <= MaxStruttureEdilizieTipo; ++t)
        k += somme[std::size_t(t)] > 0 ? 1 : 0;
    if (k < 2)
        return GraficoNonRappresentabile();
    Grafico g = Barre(QStringLiteral("Dispersioni per trasmissione per ogni tipologia di struttura [W/K]"), k);
    g.AggiungiSerie(QString(), Blu);
    int p = 0;
    for (int t = 1; t <= MaxStruttureEdilizieTipo; ++t) {
        if (somme[std::size_t(t)] <= 0)
            continue;
        ++p;
        g.SetValore(1, p, float(somme[std::size_t(t)]));
        g.SetEtichetta(p, QStringLiteral("S") + Formato(t, u"##0"));
    }
    return g;
}

Grafico GraficoDispersioniZona(int zona)
{
    const bool valida = zona >= 1 && zona <= MaxZoneCalcolo;
    int m = 0;
    for (int s = 1; valida && s <= MaxStruttureEdilizie; ++s)
        m += VistaRisultati().Involucro().UA_zona_struttura[std::size_t(zona)][std::size_t(s)] > 0 ? 1 : 0;
    Grafico g = Barre(QStringLiteral("Dispersioni per trasmissione per ogni struttura disperdente ZT %1 [W/K]").arg(zona), m);
    g.AggiungiSerie(QString(), Verde);
    int p = 0;
    for (int s = 1; valida && s <= MaxStruttureEdilizie; ++s) {
        const float v = VistaRisultati().Involucro().UA_zona_struttura[std::size_t(zona)][std::size_t(s)];
        if (v <= 0)
            continue;
        ++p;
        g.SetValore(1, p, v);
        g.SetEtichetta(p, QString::number(s));
    }
    return g;
}

Grafico GraficoDispersioniEsposizione()
{
    static const char *const codici[9] = {"N ", "NE", "E ", "SE", "S ", "SO", "O ", "NO", "OZ"};
    std::array<double, 10> somme{};
    for (int s = 1; s <= MaxStruttureEdilizie; ++s) {
        const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        if (st.adiacenza >= 100)
            continue;
        for (int i = 0; i < 9; ++i)
            if (st.esposizione == QLatin1String(codici[i])) {
                somme[std::size_t(i + 1)] += VistaRisultati().Involucro().UA_struttura[std::size_t(s)];
                break;
            }
    }
    Grafico g = Barre(QStringLiteral("Dispersioni per trasmissione per esposizione  [W/K]"), 9);
    g.AggiungiSerie(QString(), QColor(248, 134, 50));
    for (int i = 1; i <= 9; ++i) {
        g.SetValore(1, i, float(somme[std::size_t(i)]));
        g.SetEtichetta(i, QString::fromLatin1(codici[i - 1]).trimmed());
    }
    return g;
}

Grafico GraficoApporti()
{
    const float qi = VistaRisultati().Riepilogo().Qi_Totale, qop = VistaRisultati().ApportiSolariOpachi(), qw = VistaRisultati().ApportiSolariVetrati();
    if (ContaDiversiDaZero({qi, qop, qw}) < 2)
        return GraficoNonRappresentabile(Grafico::Tipo::Torta);
    Grafico g = Torta(QStringLiteral("Apporti energetici interni e solari [%]"));
    const double G = double(qi) + double(qop) + double(qw);
    if (qi > 0)
        g.AggiungiFetta(Fetta(qi / G), QColor(0, 0, 255), QStringLiteral("Qint\t") + Percentuale(qi / G));
    if (qop > 0)
        g.AggiungiFetta(Fetta(qop / G), QColor(85, 85, 255), QStringLiteral("Qsol,op ") + Percentuale(qop / G));
    if (qw > 0)
        g.AggiungiFetta(Fetta(qw / G), QColor(135, 135, 255), QStringLiteral("Qsol,w\t") + Percentuale(qw / G));
    return g;
}

Grafico GraficoTemperature(const ContestoGrafici &c)
{
    const int n = ZoneGrafici();
    if (n < 1)
        return GraficoNonRappresentabile();
    Grafico g = Barre(QStringLiteral("Temperature [°C] *"), 12);
    g.AggiungiSerie(QStringLiteral("Te"), Blu);
    std::vector<float> interne;
    int z = 0;
    for (int slot = 1; slot <= MaxZoneTermiche; ++slot) {
        if (!SlotUsato(ZoneTermiche[std::size_t(slot)].usato))
            continue;
        ++z;
        const int chiaro = int(ArrotondaInteroPari(double(z - 1) / n * 255));
        g.AggiungiSerie(QStringLiteral("T zona ") + Formato(z, u"#0"), QColor(255, chiaro, chiaro));
        interne.push_back(ZoneTermiche[std::size_t(slot)].temperatura_interna);
    }
    for (int m = 1; m <= 12; ++m) {
        g.SetValore(1, m, DatiProgetto.DatiClimatici.temperature_esterne[std::size_t(m)]);
        g.SetEtichetta(m, Mese(c, m));
        for (std::size_t i = 0; i < interne.size(); ++i)
            g.SetValore(int(i) + 2, m, interne[i]);
    }
    return g;
}

Grafico GraficoFabbisogni(const ContestoGrafici &c)
{
    // The generators' heat and input are the heating's own in the balance record, as in its grid.
    constexpr ServizioBilancio H = ServizioBilancio::Riscaldamento;
    const std::pair<float, const char *> voci[] = {{VistaRisultati().Riscaldamento().Q_H_edificio_totale, "QH,nd"},
                                                   {VistaRisultati().Impianto().Q_primo_H_tot, "Q'H"},
                                                   {VistaRisultati().Impianto().Qd_out_tot, "QH,d,out"},
                                                   {VistaRisultati().CaloreGenerazione(H)[0], "QH,gn,out"},
                                                   {VistaRisultati().IngressoGenerazione(H)[0], "QH,gn,in"}};
    int positivi = 0;
    for (const auto &v : voci)
        positivi += v.first > 0 ? 1 : 0;
    if (positivi == 0)
        return GraficoNonRappresentabile();
    const float d = DivisoreEnergia(c.u_misura);
    Grafico g = Barre(QStringLiteral("Fabbisogni energetici [") + c.u_misura + QLatin1Char(']'), positivi);
    g.AggiungiSerie(QString(), Rosso);
    int p = 0;
    for (const auto &[valore, etichetta] : voci) {
        if (valore <= 0)
            continue;
        ++p;
        g.SetValore(1, p, valore / d);
        g.SetEtichetta(p, QString::fromLatin1(etichetta));
    }
    return g;
}

Grafico GraficoApportiFabbisogno(const ContestoGrafici &c)
{
    const float d = DivisoreEnergia(c.u_misura);
    Grafico g = Barre(QStringLiteral("Apporti termici e fabbisogno termico [") + c.u_misura + QLatin1Char(']'), 12);
    g.AggiungiSerie(QStringLiteral("Fabbisogno termico"), Rosso);
    g.AggiungiSerie(QStringLiteral("Apporti termici"), Verde);
    for (int m = 1; m <= 12; ++m) {
        g.SetValore(1, m, VistaRisultati().AcsRinnovabili().Q_ls_H_edificio[std::size_t(m)] / d);
        g.SetValore(2, m, VistaRisultati().Riepilogo().Qut_Mese[std::size_t(m)] / d);
        g.SetEtichetta(m, Mese(c, m));
    }
    return g;
}

Grafico GraficoSolareTermico(const ContestoGrafici &c)
{
    if (DatiProgetto.rinnovabili_solare_termico != 1)
        return GraficoNonRappresentabile();
    return Mensile(QStringLiteral("Energia prodotta dell'impianto [") + c.u_misura + QLatin1Char(']'),
                   QStringLiteral("QW,sol,out"), VistaRisultati().FontiRinnovabili().Q_sol_out, c);
}

Grafico GraficoFotovoltaico(const ContestoGrafici &c)
{
    if (DatiProgetto.rinnovabili_fotovoltaico != 1)
        return GraficoNonRappresentabile();
    return Mensile(QStringLiteral("Energia elettrica prodotta [") + c.u_misura + QLatin1Char(']'),
                   QStringLiteral("Eel,pv,out"), VistaRisultati().FontiRinnovabili().E_el_pv_out, c);
}

Grafico GraficoVerifica(int indice, const ContestoGrafici &c)
{
    const Verifica verifiche[8] = {
        {"EPH,nd ", true, &VistaRisultati().Verifiche().EP_H_nd, &VistaRisultati().Riferimento().EP_H_nd_rif, 1},
        {"EPC,nd ", true, &VistaRisultati().Prestazione().EP_C_nd, &VistaRisultati().Riferimento().EP_C_nd_rif, 1},
        {"EPgl,nd ", true, &VistaRisultati().Vettori().EPI_tot[0].Totale, &VistaRisultati().Riferimento().EP_tot_rif.Totale, 1},
        {"Eta,H", false, &VistaRisultati().Prestazione().eta_2105_H, &VistaRisultati().Riferimento().eta_H_rif, 0},
        {"Eta,C", false, &VistaRisultati().Prestazione().eta_2105_C, &VistaRisultati().Riferimento().eta_C_rif, 0},
        {"Eta,W", false, &VistaRisultati().Prestazione().eta_2105_W, &VistaRisultati().Riferimento().eta_W_rif, 0},
        {"H'T [W/m² K]", false, &VistaRisultati().Prestazione().H_primo_T, &VistaRisultati().Prestazione().H_primo_T_lim, 1},
        {"Asol,est/Asup utile", false, &VistaRisultati().Verifiche().prestazione_estiva, &VistaRisultati().Prestazione().prestazione_estiva_lim, 1},
    };
    if (indice < 0 || indice > 7)
        return GraficoNonRappresentabile();
    const Verifica &v = verifiche[indice];
    const QString titolo = QString::fromUtf8(v.titolo) + (v.indice ? c.unitaIndici : QString());
    const QStringView fv = v.indice ? u"#############0.0" : u"0.000", fl = v.indice ? u"##########0.0" : u"0.000";
    Grafico g = Barre(titolo, 1);
    const float valore = *v.valore, limite = *v.limite;
    // An efficiency over no non-renewable primary energy is unbounded: its bar stays at the stored 0,
    // its legend says what it is and its colour is the verdict's.
    const std::optional<ServizioEfficienza> servizio =
        indice == 3 ? std::optional(ServizioEfficienza::Riscaldamento)
        : indice == 4 ? std::optional(ServizioEfficienza::Raffrescamento)
        : indice == 5 ? std::optional(ServizioEfficienza::AcquaCalda) : std::nullopt;
    // H'T over no dispersing area and Asol,est/Asup over no floor area have no value: the bar stays at
    // the stored 0, its legend says so and its colour is that of a check not met.
    const bool calcolabile = indice == 6 ? H_primo_T_Calcolabile() : indice == 7 ? AreaSolareEstivaCalcolabile() : true;
    const bool rispettato =
        servizio ? EfficienzaVerificata(*servizio, LimiteEfficienza(*servizio))
                 : calcolabile && LimiteRispettato(valore, limite, v.senso);
    const QString testoValore = servizio      ? TestoEfficienza(*servizio, fv)
                                : calcolabile ? Formato(valore, fv)
                                              : QStringLiteral("non calcolabile");
    g.AggiungiSerie(QStringLiteral("Valore calcolato ") + testoValore, rispettato ? Verde : Rosso);
    g.AggiungiSerie(QStringLiteral("Limite di legge ") + (servizio ? TestoLimiteEfficienza(*servizio, fl) : Formato(limite, fl)),
                    Blu);
    g.SetValore(1, 1, valore);
    g.SetValore(2, 1, limite);
    return g;
}

std::vector<GraficoNominato> GraficiFileProgetto(const ContestoGrafici &c)
{
    return {{QStringLiteral("FWGraphPie1"), GraficoDispersioniGlobali()},
            {QStringLiteral("FWGraphPie2"), GraficoApporti()},
            {QStringLiteral("FWGraphBar1"), GraficoDispersioniTipologie()},
            {QStringLiteral("FWGraphBar2"), GraficoNonRappresentabile()},
            {QStringLiteral("FWGraphBar3"), GraficoDispersioniEsposizione()},
            {QStringLiteral("FWGraphBar4"), GraficoTemperature(c)},
            {QStringLiteral("FWGraphBar5"), GraficoFabbisogni(c)},
            {QStringLiteral("FWGraphBar13"), GraficoApportiFabbisogno(c)}};
}
