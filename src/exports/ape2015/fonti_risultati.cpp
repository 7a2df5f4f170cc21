// The table of sources of `risultatiCalcolo`: the periods the calculation used, the two reference
// buildings as the reference runs left them, the real building's indices, efficiencies, renewable
// shares and electricity balance, and its monthly and yearly balances.
#include "exports/ape2015/fonti_comuni.h"

#include "documents/documento.h"
#include "engine/bilancio_servizi.h"
#include "engine/classi_energetiche.h"
#include "engine/indici_verifiche.h"
#include "engine/regole_legge.h"
#include "engine/freddo_pdc.h"
#include "engine/moduli_acs_rinnovabili.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_fabbisogno.h"
#include "engine/stato_acs_rinnovabili.h"
#include "engine/stato_energia_primaria.h"
#include "engine/stato_indici.h"
#include "engine/stato_servizi.h"
#include "engine/riferimento.h"
#include "model/progetto.h"

namespace {

using namespace fonti_calcolo;

// ---- Periods ----

// The first and last day of a season from the days of each month it uses ("dd MM"); a season across
// the new year starts after a month without days. nullopt for a season without days.
struct Periodo {
    QString inizio, fine;
};
template <typename Giorni> std::optional<Periodo> PeriodoDa(Giorni giorni)
{
    auto prec = [](int m) { return m == 1 ? 12 : m - 1; };
    auto succ = [](int m) { return m == 12 ? 1 : m + 1; };
    auto testo = [](int giorno, int mese) {
        return QStringLiteral("%1 %2").arg(giorno, 2, 10, QLatin1Char('0')).arg(mese, 2, 10, QLatin1Char('0'));
    };
    int primo = 0, ultimo = 0;
    for (int m = 1; m <= 12; ++m) {
        if (giorni(m) > 0 && !(giorni(prec(m)) > 0) && !primo)
            primo = m;
        if (giorni(m) > 0 && !(giorni(succ(m)) > 0) && !ultimo)
            ultimo = m;
    }
    if (!primo || !ultimo) {
        for (int m = 1; m <= 12; ++m)
            if (!(giorni(m) > 0))
                return std::nullopt;
        return Periodo{testo(1, 1), testo(31, 12)};
    }
    const int inizio = std::max(1, GiorniMese(primo) - int(giorni(primo) + 0.5f) + 1);
    const int fine = std::clamp(int(giorni(ultimo) + 0.5f), 1, GiorniMese(ultimo));
    return Periodo{testo(inizio, primo), testo(fine, ultimo)};
}

std::optional<Periodo> PeriodoRiscaldamento(const C &c)
{
    return PeriodoDa([&](int m) { return float(c.risultati.Stagione().GGme[m]); });
}
std::optional<Periodo> PeriodoRaffrescamento(const C &c)
{
    if (ZoneRaffrescate().empty())
        return std::nullopt;
    return PeriodoDa([&](int m) {
        float g = 0;
        for (const int z : ZoneRaffrescate())
            g = std::max(g, c.risultati.Raffrescamento().GGme_raffrescamento[m][z]);
        return g;
    });
}

// ---- Building totals ----

const ValoriServizi &Totale(const C &c) { return c.risultati.Vettori().EPI_tot[0]; }
const ValoriServizi &Rinnovabile(const C &c) { return c.risultati.Vettori().EPI_ren[0]; }
const ValoriServizi &NonRinnovabile(const C &c) { return c.risultati.Vettori().EPI_nren[0]; }
// The reference buildings' results.
const RisultatiRiferimento &Rif(const C &c) { return c.risultati.Riferimento(); }


// ---- The services' balance: a month's (1..12) or the year's (0) record of each service ----

BilancioServizioMese BilH(const C &c, int m) { return c.risultati.Servizio(ServizioBilancio::Riscaldamento, m); }
BilancioServizioMese BilW(const C &c, int m) { return c.risultati.Servizio(ServizioBilancio::AcquaCalda, m); }
using SS = bilancio::Sottosistema;
// The cooling and ventilation services and the envelope's terms, as the record holds them.
BilancioServizioMese BilC(const C &c, int m) { return c.risultati.Servizio(ServizioBilancio::Raffrescamento, m); }
BilancioServizioMese BilV(const C &c, int m) { return c.risultati.Servizio(ServizioBilancio::Ventilazione, m); }
template <bilancio::Ausiliario A> float AusC(const C &c, int m) { return BilC(c, m).ausiliari[A]; }
template <float InvolucroBilancio::*T> float InvH(const C &c, int m) { return BilH(c, m).involucro.*T; }
template <float InvolucroBilancio::*T> float InvC(const C &c, int m) { return BilC(c, m).involucro.*T; }
template <float FreddoBilancio::*T> float FreddoC(const C &c, int m) { return BilC(c, m).freddo.*T; }

// A carrier's name in a fuel block: the heating's fuel as the project names it.
QString NomeVettore(const C &c, VettoreBilancio v);


QString Combustibile(const C &c)
{
    // A district network's heat is no fuel to name: whatever the fuel field still holds.
    if (VettoreRiscaldamentoBilancio(c.progetto) == VettoreBilancio::Teleriscaldamento)
        return QStringLiteral("Teleriscaldamento");
    const QString t = c.progetto.combustibile.trimmed();
    if (!t.isEmpty())
        return t.left(150);
    return c.progetto.tipog == QLatin1String("P") ? QStringLiteral("Energia elettrica") : QStringLiteral("Non indicato");
}

QString NomeVettore(const C &c, VettoreBilancio v)
{
    switch (v) {
    case VettoreBilancio::Elettricita: return QStringLiteral("Energia elettrica");
    case VettoreBilancio::Biomassa: return QStringLiteral("Biomassa solida");
    case VettoreBilancio::Teleriscaldamento: return QStringLiteral("Teleriscaldamento");
    default: return Combustibile(c);
    }
}

// The hot-water plant's fuel: the heating generator's when it makes the hot water too, else the one the
// balance has its heater burn.
QString CombustibileAcs(const C &c)
{
    const int k = c.progetto.acqua_calda_tipo_apparecchio;
    if (c.progetto.ACSInRisc == 1)
        return NomeVettore(c, VettoreAcsBilancio(c.progetto));
    if (k == 6 || k == 11)
        return QStringLiteral("Energia elettrica");
    const QString t = NomeCombustibile(CombustibileScaldacquaBilancio(c.risultati, c.progetto));
    return t.isEmpty() ? QStringLiteral("Non indicato") : t;
}



#define P "risultatiCalcolo/periodo/"
#define RIF_NEED(p, h, c)                                                                                             \
    RIGA(p "Qh", #h " x the zones' superfice_utile, kWh, 2 decimals", D2((h) * SuperficieUtileZone())),               \
        RIGA(p "Qc", #c " x the zones' superfice_utile, kWh, 2 decimals", D2((c) * SuperficieUtileZone())),           \
        RIGA(p "EPhnd", #h ", 4 decimals", D4(h)), RIGA(p "EPcnd", #c ", 4 decimals", D4(c))

#define SERVIZI(p, sorgente, totale)                                                                                  \
    RIGA(p "EPh", #sorgente ".H, 4 decimals", D4((sorgente).H)), RIGA(p "EPc", #sorgente ".C, 4 decimals", D4((sorgente).C)), \
        RIGA(p "EPw", #sorgente ".W, 4 decimals", D4((sorgente).W)),                                                  \
        RIGA(p "EPv", #sorgente ".V, 4 decimals", D4((sorgente).V)),                                                  \
        RIGA(p "EPl", #sorgente ".L, 4 decimals", D4((sorgente).L)),                                                  \
        RIGA(p "EPt", #sorgente ".T, 4 decimals", D4((sorgente).T)),                                                  \
        RIGA(p "EPgl", #totale ", 4 decimals", D4(totale))

#define CO2_RIF(p, co2, nome, servizio)                                                                               \
    RIGA(p "emissioniCO2/CO2" #nome, #co2 "." #servizio ": the run's fuel and grid electricity (kg/m²), 3 decimals", \
         D3((co2).servizio))
// Each reference building with its own needs and efficiencies: the class run's, and the limit run's
// on the column of the permit's date.
#define RIFERIMENTO(p, tot, ren, nren, nrenGlobale, co2, ndH, ndC, etaH, etaC, etaW)                                   \
    RIF_NEED(p, ndH, ndC), SERVIZI(p "EP/EP/", tot, (tot).Totale),                                                    \
        SERVIZI(p "EP/EPr/", ren, (ren).Totale),                                                                      \
        SERVIZI(p "EP/EPnr/", nren, nrenGlobale), RIGA(p "ETAh", #etaH ", 4 decimals", D4(etaH)),                     \
        RIGA(p "ETAc", #etaC ", 4 decimals", D4(etaC)), RIGA(p "ETAw", #etaW ", 4 decimals", D4(etaW)),               \
        CO2_RIF(p, co2, h, H), CO2_RIF(p, co2, c, C), CO2_RIF(p, co2, w, W), CO2_RIF(p, co2, v, V),                   \
        CO2_RIF(p, co2, l, L), CO2_RIF(p, co2, t, T)

#define R "risultatiCalcolo/edificioReale/"
// A service's emissions from its own fuel and grid electricity.
#define CO2(nome, servizio)                                                                                           \
    RIGA(R "emissioniCO2/CO2" #nome,                                                                                  \
         "CO2Servizio(" #servizio "): its fuel x the fuel factor + its grid electricity x 0.46 (kg/m²), 3 decimals",  \
         D3(c.risultati.CO2Servizio(&ValoriServizi::servizio)))

// One month's (or the year's, month 0) balances of the building.
#define FABBISOGNI(p, m)                                                                                              \
    RIGA(p "riscaldamento/involucro/extraFlusso", "the heating balance's extra flow (the zones' sky radiation), kWh",   \
         KWh(InvH<&InvolucroBilancio::extra_flusso>(c, m))),                                                  \
        RIGA(p "riscaldamento/involucro/trasmissione", "the heating balance's transmission, kWh",                     \
             KWh(InvH<&InvolucroBilancio::trasmissione>(c, m))),                                              \
        RIGA(p "riscaldamento/involucro/ventilazione", "the heating balance's ventilation, kWh",                      \
             KWh(InvH<&InvolucroBilancio::ventilazione>(c, m))),                                              \
        RIGA(p "riscaldamento/involucro/apportiSolari", "the heating balance's glazing gains, kWh",                   \
             KWh(InvH<&InvolucroBilancio::apporti_solari>(c, m))),                                            \
        RIGA(p "riscaldamento/involucro/apportiInterni", "the heating balance's internal gains, kWh",                 \
             KWh(InvH<&InvolucroBilancio::apporti_interni>(c, m))),                                           \
        RIGA(p "riscaldamento/involucro/apportiLatenti", "0: UNI/TS 11300 computes no latent loads", QStringLiteral("0")), \
        RIGA(p "riscaldamento/involucro/QHnd", "the heating balance's need of the zones (Q_H_edificio_tot_mese), kWh", \
             KWh(InvH<&InvolucroBilancio::fabbisogno>(c, m))),                                                \
        RIGA(p "riscaldamento/involucro/Qlr", "the heating balance's recovered heat (the hot water's losses), kWh",   \
             KWh(BilH(c, m).recuperato)),                                            \
        RIGA(p "riscaldamento/involucro/QHimp", "Q_H_edificio_impianto_mese, kWh",                                     \
             KWh(m > 0 ? c.risultati.Riscaldamento().Q_H_edificio_impianto_mese[m] : c.risultati.Riscaldamento().Q_H_edificio_impianto_totale)),                                 \
        RIGA(p "riscaldamento/impianto/emissione/QeOut", "the heating balance's emission output (Q'h), kWh",           \
             KWh(BilH(c, m).Sottosistema(SS::Emissione).uscita)),                                                      \
        RIGA(p "riscaldamento/impianto/emissione/Qle", "the heating balance's emission losses, kWh",                  \
             KWh(BilH(c, m).Sottosistema(SS::Emissione).perdite)),                                                     \
        RIGA(p "riscaldamento/impianto/emissione/ETAe", "the heating balance's emission efficiency (out / in), 4 decimals", \
             D4(BilH(c, m).Sottosistema(SS::Emissione).Rendimento())),                                                 \
        RIGA(p "riscaldamento/impianto/regolazione/Qlr", "the heating balance's control losses, kWh",                 \
             KWh(BilH(c, m).Sottosistema(SS::Regolazione).perdite)),                                                   \
        RIGA(p "riscaldamento/impianto/regolazione/ETAr", "the heating balance's control efficiency (out / in), 4 decimals", \
             D4(BilH(c, m).Sottosistema(SS::Regolazione).Rendimento())),                                               \
        RIGA(p "riscaldamento/impianto/distribuzione/QdOut", "the heating balance's distribution output (the emitters' and the air unit's coil's input), kWh", \
             KWh(BilH(c, m).Sottosistema(SS::Distribuzione).uscita)),                                                  \
        RIGA(p "riscaldamento/impianto/distribuzione/Qld", "the heating balance's distribution losses net of its pumps' recovered heat, kWh", \
             KWh(BilH(c, m).Sottosistema(SS::Distribuzione).PerditeNette())),                                          \
        RIGA(p "riscaldamento/impianto/distribuzione/ETAd", "the heating balance's distribution efficiency (out / in), 4 decimals", \
             D4(BilH(c, m).Sottosistema(SS::Distribuzione).Rendimento())),                                             \
        RIGA(p "riscaldamento/impianto/accumulo/Qla", "the heating balance's storage losses (the heating plant has no store in the calculation), kWh", \
             KWh(BilH(c, m).Sottosistema(SS::Accumulo).perdite)),                                                      \
        RIGA(p "riscaldamento/impianto/generazione/QgOut", "the heating balance's generation output (Qgn_out_Mese), kWh", \
             KWh(BilH(c, m).Sottosistema(SS::Generazione).uscita)),                                                    \
        RIGA(p "riscaldamento/impianto/generazione/Qlg", "the heating balance's generation losses (main generator, back-up, a cogenerator's fuel neither heat nor electricity), kWh", \
             KWh(BilH(c, m).PerditeGeneratori())),                                                                    \
        RIGA(p "riscaldamento/impianto/generazione/ETAg", "the heat the heating balance's generators beside the sun give / the energy of their carriers they take in for it, 4 decimals", \
             D4(BilH(c, m).RendimentoGenerazione())),                                                                  \
        RIGA(p "riscaldamento/impianto/generazione/Qintegrazione", "the heating balance's electric back-up's electricity, kWh", \
             KWh(BilH(c, m).IntegrazioneElettrica())),                                                                 \
        RIGA(p "riscaldamento/impianto/ausiliariElettrici/ausiliariEmissione",                                        \
             "the heating balance's emission auxiliaries (electricity), kWh", KWh(BilH(c, m).ausiliari[bilancio::AusiliariEmissione])), \
        RIGA(p "riscaldamento/impianto/ausiliariElettrici/ausiliariDistribuzione",                                    \
             "the heating balance's distribution auxiliaries: its share of Qaux_d_ele + Qaux_d_coge, the heat pump's, the air unit's coil circuit (electricity), kWh", \
             KWh(BilH(c, m).ausiliari[bilancio::AusiliariDistribuzione])),                                             \
        RIGA(p "riscaldamento/impianto/ausiliariElettrici/ausiliariGenerazione",                                      \
             "the heating balance's generation auxiliaries: burner, biomass, substation, heat pump's source (electricity), kWh", \
             KWh(BilH(c, m).ausiliari[bilancio::AusiliariGenerazione])),                                               \
        RIGA(p "riscaldamento/impianto/energiaPrimaria/QPnr", "energia_primaria_nren[month].H, kWh",                   \
             KWh(c.risultati.Vettori().energia_primaria_nren[m].H)),                                    \
        RIGA(p "riscaldamento/impianto/energiaPrimaria/QPr", "energia_primaria_ren[month].H, kWh",                     \
             KWh(c.risultati.Vettori().energia_primaria_ren[m].H)),                                     \
        RIGA(p "riscaldamento/impianto/energiaPrimaria/QP", "energia_primaria_tot[month].H, kWh",                      \
             KWh(c.risultati.Vettori().energia_primaria_tot[m].H)),                                     \
        RIGA(p "riscaldamento/impianto/combustibile/tipoCombustibile", "the name of the carrier cmb counts: combustibile, trimmed, for a fuel; else the carrier's", NomeVettore(c, VettoreRiscaldamentoBilancio(c.progetto))),     \
        RIGA(p "riscaldamento/impianto/combustibile/cmb", "what the heating balance's generators beside the sun (a cogenerator's fuel among them) take in of the named carrier, kWh, 3 decimals", \
             D3(BilH(c, m).IngressoGeneratori(VettoreRiscaldamentoBilancio(c.progetto)) / 3.6f)),                     \
        RIGA(p "riscaldamento/impianto/combustibile/unMisura", "format code kWh", QStringLiteral("kWh")),            \
        RIGA(p "riscaldamento/impianto/combustibile[seAltroVettoreRiscaldamento]/tipoCombustibile",                   \
             "the other carrier (a heat pump beside the boiler)", NomeVettore(c, AltroVettoreRiscaldamento(c.risultati, c.progetto))), \
        RIGA(p "riscaldamento/impianto/combustibile[seAltroVettoreRiscaldamento]/cmb",                                \
             "what the heating balance's generators take in of it, kWh, 3 decimals",                                  \
             D3(BilH(c, m).IngressoGeneratori(AltroVettoreRiscaldamento(c.risultati, c.progetto)) / 3.6f)),                        \
        RIGA(p "riscaldamento/impianto/combustibile[seAltroVettoreRiscaldamento]/unMisura", "format code kWh", QStringLiteral("kWh")), \
        RIGA(p "riscaldamento/impianto/combustibile[seBiomassaIntegrativa]/tipoCombustibile", "the biomass boiler's fuel", \
             QStringLiteral("Biomassa solida")),                                                                      \
        RIGA(p "riscaldamento/impianto/combustibile[seBiomassaIntegrativa]/cmb", "what the biomass generator beside the main one takes in (the heating balance's back-up), kWh, 3 decimals", \
             D3(c.risultati.Macchina(TipoGeneratoreBilancio::Biomassa, 4, m).ingresso / 3.6f)),                                  \
        RIGA(p "riscaldamento/impianto/combustibile[seBiomassaIntegrativa]/unMisura", "format code kWh", QStringLiteral("kWh")), \
        RIGA(p "raffrescamento/involucro/extraFlusso", "the cooling balance's extra flow (the cooled zones' sky radiation), kWh", \
             KWh(InvC<&InvolucroBilancio::extra_flusso>(c, m))),                                              \
        RIGA(p "raffrescamento/involucro/trasmissione", "the cooling balance's transmission (sky radiation in, opaque gains out), kWh", \
             KWh(InvC<&InvolucroBilancio::trasmissione>(c, m))),                                              \
        RIGA(p "raffrescamento/involucro/ventilazione", "the cooling balance's ventilation, kWh",                     \
             KWh(InvC<&InvolucroBilancio::ventilazione>(c, m))),                                              \
        RIGA(p "raffrescamento/involucro/apportiSolari", "the cooling balance's glazing gains, kWh",                  \
             KWh(InvC<&InvolucroBilancio::apporti_solari>(c, m))),                                            \
        RIGA(p "raffrescamento/involucro/apportiInterni", "the cooling balance's internal gains, kWh",                \
             KWh(InvC<&InvolucroBilancio::apporti_interni>(c, m))),                                           \
        RIGA(p "raffrescamento/involucro/apportiLatenti", "0: UNI/TS 11300 computes no latent loads", QStringLiteral("0")), \
        RIGA(p "raffrescamento/involucro/QCnd", "the cooling balance's need of the cooled zones, kWh",                \
             KWh(InvC<&InvolucroBilancio::fabbisogno>(c, m))),                                                \
        RIGA(p "raffrescamento/involucro/QCimp", "the cooling record's heat the machines are asked, kWh",             \
             KWh(BilC(c, m).Richiesto())),                                           \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/emissione/QeOut", "the cooling record's need (what the terminals give), kWh",                     \
             KWh(BilC(c, m).fabbisogno)),                                            \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/emissione/Qle", "the cooling record's emission loss, kWh", KWh(FreddoC<&FreddoBilancio::perdita_emissione>(c, m))), \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/emissione/ETAe", "the cooling record's emission efficiency (the need over the terminals' input), 4 decimals", \
             D4(BilC(c, m).Sottosistema(SS::Emissione).Rendimento())),                                                 \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/regolazione/Qlr", "the cooling record's control loss, kWh", KWh(FreddoC<&FreddoBilancio::perdita_regolazione>(c, m))), \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/regolazione/ETAr", "the cooling record's control efficiency (the terminals' input over the control's), 4 decimals", \
             D4(BilC(c, m).Sottosistema(SS::Regolazione).Rendimento())),                                               \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/distribuzione/QdOut", "the cooling record's network output, kWh", KWh(FreddoC<&FreddoBilancio::uscita_distribuzione>(c, m))), \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/distribuzione/Qld", "the cooling record's distribution loss, kWh",                               \
             KWh(BilC(c, m).perdite[bilancio::Distribuzione])),                      \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/distribuzione/ETAd", "the cooling record's distribution efficiency (the network's output over its input), 4 decimals", \
             D4(BilC(c, m).Sottosistema(SS::Distribuzione).Rendimento())),                                             \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/accumulo/Qla", "the cooling record's storage loss, kWh",                                         \
             KWh(BilC(c, m).perdite[bilancio::Accumulo])),                           \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/generazione/QgOut", "the heat the cooling record's machines remove, kWh",                        \
             KWh(BilC(c, m).CaloreGenerazione())),                                   \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/generazione/Qlg", "the cooling record's generation losses (none: a machine's are in its EER), kWh", \
             KWh(BilC(c, m).PerditeGenerazione())),                                  \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/generazione/ETAg", "the cooling record's generation efficiency (the heat its machines remove over their electricity, the mean EER), 4 decimals", \
             D4(BilC(c, m).RendimentoGenerazione())),                                                                  \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/generazione/Qintegrazione", "the cooling record's electric back-up's electricity, kWh",          \
             KWh(BilC(c, m).IntegrazioneElettrica())),                                \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/ausiliariElettrici/ausiliariEmissione", "the cooling record's emission auxiliaries, kWh",        \
             KWh(AusC<bilancio::AusiliariEmissione>(c, m))),                                                  \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/ausiliariElettrici/ausiliariDistribuzione", "the cooling record's distribution auxiliaries, kWh", \
             KWh(AusC<bilancio::AusiliariDistribuzione>(c, m))),                                              \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/ausiliariElettrici/ausiliariGenerazione", "the cooling record's generation auxiliaries, kWh",    \
             KWh(AusC<bilancio::AusiliariGenerazione>(c, m))),                                                \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/energiaPrimaria/QPnr", "energia_primaria_nren[month].C, kWh",                                      \
             KWh(c.risultati.Vettori().energia_primaria_nren[m].C)),                                    \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/energiaPrimaria/QPr", "energia_primaria_ren[month].C, kWh",                                        \
             KWh(c.risultati.Vettori().energia_primaria_ren[m].C)),                                     \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/energiaPrimaria/QP", "energia_primaria_tot[month].C, kWh",                                         \
             KWh(c.risultati.Vettori().energia_primaria_tot[m].C)),                                     \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/combustibile/tipoCombustibile", "the machines run on electricity", QStringLiteral("Energia elettrica")), \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/combustibile/cmb", "the cooling record's machines' electricity, kWh, 3 decimals", \
             D3(BilC(c, m).IngressoGenerazione(VettoreBilancio::Elettricita) / 3.6f)), \
        RIGA(p "raffrescamento/impianto[seImpiantoFreddo]/combustibile/unMisura", "format code kWh", QStringLiteral("kWh")),                                 \
        RIGA(p "acs/consumi/VolAcs", "the hot-water balance's volume drawn at the taps, m³, 2 decimals", D2(BilW(c, m).volume_acqua)), \
        RIGA(p "acs/consumi/Qw", "the hot-water balance's need, kWh", KWh(BilW(c, m).fabbisogno)),                       \
        RIGA(p "acs/impianto[seEdificioAcs]/QerOut", "the hot-water balance's delivery output (the need at the taps), kWh", \
             KWh(BilW(c, m).Sottosistema(SS::Emissione).uscita)),                                                      \
        RIGA(p "acs/impianto[seEdificioAcs]/Qler", "the hot-water balance's delivery losses (none in the calculation), kWh", \
             KWh(BilW(c, m).Sottosistema(SS::Emissione).perdite)),                                                     \
        RIGA(p "acs/impianto[seEdificioAcs]/distribuzione/QdOut", "the hot-water balance's distribution output, kWh", \
             KWh(BilW(c, m).Sottosistema(SS::Distribuzione).uscita)),                                                  \
        RIGA(p "acs/impianto[seEdificioAcs]/distribuzione/Qld", "the hot-water balance's distribution losses (not the store's), kWh", \
             KWh(BilW(c, m).Sottosistema(SS::Distribuzione).perdite)),                                                 \
        RIGA(p "acs/impianto[seEdificioAcs]/distribuzione/ETAd", "the hot-water balance's distribution efficiency (out / in), 4 decimals", \
             D4(BilW(c, m).Sottosistema(SS::Distribuzione).Rendimento())),                                             \
        RIGA(p "acs/impianto[seEdificioAcs]/accumulo/Qla", "the hot-water balance's storage losses, kWh",            \
             KWh(BilW(c, m).Sottosistema(SS::Accumulo).perdite)),                                                      \
        RIGA(p "acs/impianto[seEdificioAcs]/generazione/QgOut", "the hot-water balance's generation output beside the sun (QW_integrazione), kWh", \
             KWh(BilW(c, m).Sottosistema(SS::Generazione).uscita)),                                                    \
        RIGA(p "acs/impianto[seEdificioAcs]/generazione/Qlg", "the hot-water balance's generation losses (main generator, back-up, a cogenerator's fuel neither heat nor electricity), kWh", \
             KWh(BilW(c, m).PerditeGeneratori())),                                                                    \
        RIGA(p "acs/impianto[seEdificioAcs]/generazione/ETAg", "the heat the hot-water balance's generators beside the sun give / the energy of their carriers they take in for it, 4 decimals", \
             D4(BilW(c, m).RendimentoGenerazione())),                                                                  \
        RIGA(p "acs/impianto[seEdificioAcs]/generazione/Qintegrazione", "the hot-water balance's electric back-up's electricity, kWh", \
             KWh(BilW(c, m).IntegrazioneElettrica())),                                                                 \
        RIGA(p "acs/impianto[seEdificioAcs]/ausiliariElettrici/ausiliariDistribuzione", "the hot-water balance's distribution auxiliaries, kWh", \
             KWh(BilW(c, m).ausiliari[bilancio::AusiliariDistribuzione])),                                             \
        RIGA(p "acs/impianto[seEdificioAcs]/ausiliariElettrici/ausiliariGenerazione", "the hot-water balance's generation auxiliaries (its share of a shared generator's among them), kWh", \
             KWh(BilW(c, m).ausiliari[bilancio::AusiliariGenerazione])),                                               \
        RIGA(p "acs/impianto[seEdificioAcs]/energiaPrimaria/QPnr", "energia_primaria_nren[month].W, kWh",                                  \
             KWh(c.risultati.Vettori().energia_primaria_nren[m].W)),                                 \
        RIGA(p "acs/impianto[seEdificioAcs]/energiaPrimaria/QPr", "energia_primaria_ren[month].W, kWh",                                    \
             KWh(c.risultati.Vettori().energia_primaria_ren[m].W)),                                  \
        RIGA(p "acs/impianto[seEdificioAcs]/energiaPrimaria/QP", "energia_primaria_tot[month].W, kWh",                                     \
             KWh(c.risultati.Vettori().energia_primaria_tot[m].W)),                                  \
        RIGA(p "acs/impianto[seEdificioAcs]/combustibile/tipoCombustibile", "the heating's carrier with ACSInRisc 1; electric heaters \"Energia elettrica\"; else the name of TipoCombustibile (LPG heater: GPL)", \
             CombustibileAcs(c)),                                                                                     \
        RIGA(p "acs/impianto[seEdificioAcs]/combustibile/cmb", "what the hot-water balance's generators beside the sun (a cogenerator's fuel among them) take in of the named carrier, kWh, 3 decimals", \
             D3(BilW(c, m).IngressoGeneratori(VettoreAcsBilancio(c.progetto)) / 3.6f)),                               \
        RIGA(p "acs/impianto[seEdificioAcs]/combustibile/unMisura", "format code kWh", QStringLiteral("kWh")),                              \
        RIGA(p "acs/impianto[seEdificioAcs]/combustibile[seAltroVettoreAcs]/tipoCombustibile", "the back-up's carrier (a heat pump's boiler)", \
             NomeVettore(c, AltroVettoreAcs(c.risultati, c.progetto))),                                                            \
        RIGA(p "acs/impianto[seEdificioAcs]/combustibile[seAltroVettoreAcs]/cmb", "what the hot-water balance's generators take in of it, kWh, 3 decimals", \
             D3(BilW(c, m).IngressoGeneratori(AltroVettoreAcs(c.risultati, c.progetto)) / 3.6f)),                                  \
        RIGA(p "acs/impianto[seEdificioAcs]/combustibile[seAltroVettoreAcs]/unMisura", "format code kWh", QStringLiteral("kWh")),         \
        RIGA(p "ventilazione[seEdificioVentilato]/ausiliariElettrici", "the ventilation record's fans, kWh",          \
             KWh(BilV(c, m).ventilazione.ventilatori)),                             \
        RIGA(p "ventilazione[seEdificioVentilato]/energiaPrimaria/QPnr", "energia_primaria_nren[month].V, kWh",       \
             KWh(c.risultati.Vettori().energia_primaria_nren[m].V)),                                    \
        RIGA(p "ventilazione[seEdificioVentilato]/energiaPrimaria/QPr", "energia_primaria_ren[month].V, kWh",         \
             KWh(c.risultati.Vettori().energia_primaria_ren[m].V)),                                     \
        RIGA(p "ventilazione[seEdificioVentilato]/energiaPrimaria/QP", "energia_primaria_tot[month].V, kWh",          \
             KWh(c.risultati.Vettori().energia_primaria_tot[m].V)),                                     \
        RIGA(p "illuminazione[seEdificioIlluminato]/Qel", "fabbisogno_elettrico_totale[month].L, kWh",                             \
             KWh(c.risultati.EnergiaPrimaria().fabbisogno_elettrico_totale[m].L)),                                    \
        RIGA(p "illuminazione[seEdificioIlluminato]/energiaPrimaria/QPnr", "energia_primaria_nren[month].L, kWh",     \
             KWh(c.risultati.Vettori().energia_primaria_nren[m].L)),                                    \
        RIGA(p "illuminazione[seEdificioIlluminato]/energiaPrimaria/QPr", "energia_primaria_ren[month].L, kWh",       \
             KWh(c.risultati.Vettori().energia_primaria_ren[m].L)),                                     \
        RIGA(p "illuminazione[seEdificioIlluminato]/energiaPrimaria/QP", "energia_primaria_tot[month].L, kWh",        \
             KWh(c.risultati.Vettori().energia_primaria_tot[m].L)),                                     \
        RIGA(p "trasporto[seTrasporto]/Qel", "fabbisogno_elettrico_totale[month].T, kWh",                                              \
             KWh(c.risultati.EnergiaPrimaria().fabbisogno_elettrico_totale[m].T)),                                        \
        RIGA(p "trasporto[seTrasporto]/energiaPrimaria/QPnr", "energia_primaria_nren[month].T, kWh",                  \
             KWh(c.risultati.Vettori().energia_primaria_nren[m].T)),                                    \
        RIGA(p "trasporto[seTrasporto]/energiaPrimaria/QPr", "energia_primaria_ren[month].T, kWh",                    \
             KWh(c.risultati.Vettori().energia_primaria_ren[m].T)),                                     \
        RIGA(p "trasporto[seTrasporto]/energiaPrimaria/QP", "energia_primaria_tot[month].T, kWh",                     \
             KWh(c.risultati.Vettori().energia_primaria_tot[m].T))

constexpr FonteDatoCalcolo Fonti[] = {
    RIGA(P "periodoRiscaldamento/inizio", "first day of the heating season from GGme, dd MM",
         PeriodoRiscaldamento(c) ? Valore(PeriodoRiscaldamento(c)->inizio) : Valore(QStringLiteral("01 01"))),
    RIGA(P "periodoRiscaldamento/fine", "last day of the heating season from GGme, dd MM",
         PeriodoRiscaldamento(c) ? Valore(PeriodoRiscaldamento(c)->fine) : Valore(QStringLiteral("01 01"))),
    RIGA(P "periodoRaffrescamento[seStagioneRaffrescamento]/inizio",
         "first day of the cooling season from the cooled zones' GGme_raffrescamento, dd MM",
         PeriodoRaffrescamento(c) ? Valore(PeriodoRaffrescamento(c)->inizio) : std::nullopt),
    RIGA(P "periodoRaffrescamento[seStagioneRaffrescamento]/fine",
         "last day of the cooling season from the cooled zones' GGme_raffrescamento, dd MM",
         PeriodoRaffrescamento(c) ? Valore(PeriodoRaffrescamento(c)->fine) : std::nullopt),
    RIFERIMENTO("risultatiCalcolo/edificioRiferimentoCL/", Rif(c).EP_tot_rif_classe, Rif(c).EP_ren_rif_classe, Rif(c).EP_nren_rif_classe,
                c.risultati.EpGlNrenRiferimento(), Rif(c).CO2_rif_classe, Rif(c).EP_H_nd_rif_classe, Rif(c).EP_C_nd_rif_classe, Rif(c).eta_H_rif_classe,
                Rif(c).eta_C_rif_classe, Rif(c).eta_W_rif_classe),
    RIFERIMENTO("risultatiCalcolo/edificioRiferimentoRM/", Rif(c).EP_tot_rif, Rif(c).EP_ren_rif, Rif(c).EP_nren_rif, Rif(c).EP_nren_rif.Totale, Rif(c).CO2_rif,
                Rif(c).EP_H_nd_rif, Rif(c).EP_C_nd_rif, Rif(c).eta_H_rif, Rif(c).eta_C_rif, Rif(c).eta_W_rif),
    RIGA(R "risultatiGenerali/SPF",
         "heat pumps only: the balance's heat pumps' year, heat over electricity (SPFPompeCalore), 2 decimals",
         c.risultati.SPFPompeCalore() ? Valore(D2(*c.risultati.SPFPompeCalore())) : std::nullopt),
    RIGA(R "risultatiGenerali/Cm", "the zones' record: Cm over the zones in use, kJ/K, 2 decimals", D2(c.risultati.Zone().Cm_edificio)),
    RIGA(R "risultatiGenerali/ricambiAria", "the zones' record: numero_ricambi_aria x volume over the zones in use, m³/h, 2 decimals",
         D2(c.risultati.Zone().ricambi_aria)),
    RIGA(R "risultatiGenerali/rapportoSV", "ssuv, 4 decimals", D4(c.risultati.Verifiche().ssuv)),
    RIGA(R "indiciPrestazione/classe", "DeterminaClasseEnergetica(EPI_nren[0].Totale, Ep_gl_nren_edi_rif2019_2021)",
         DeterminaClasseEnergetica(NonRinnovabile(c).Totale, c.risultati.EpGlNrenRiferimento())),
    RIGA(R "indiciPrestazione/NZEB", "EdificioQuasiZero() (DM 26/06/2015 All. 1 par. 3.4) -> true",
         EdificioQuasiZero() ? QStringLiteral("true") : QStringLiteral("false")),
    RIGA(R "indiciPrestazione/EPhnd", "EP_H_nd, 4 decimals", D4(c.risultati.Verifiche().EP_H_nd)),
    RIGA(R "indiciPrestazione/EPcnd", "EP_C_nd, 4 decimals", D4(c.risultati.Prestazione().EP_C_nd)),
    SERVIZI(R "indiciPrestazione/EP/EP/", Totale(c), Totale(c).Totale),
    SERVIZI(R "indiciPrestazione/EP/EPr/", Rinnovabile(c), Rinnovabile(c).Totale),
    SERVIZI(R "indiciPrestazione/EP/EPnr/", NonRinnovabile(c), NonRinnovabile(c).Totale),
    RIGA(R "indiciPrestazione/ETAh", "eta_2105_H, 4 decimals", D4(c.risultati.Prestazione().eta_2105_H)),
    RIGA(R "indiciPrestazione/ETAc", "eta_2105_C, 4 decimals", D4(c.risultati.Prestazione().eta_2105_C)),
    RIGA(R "indiciPrestazione/ETAw", "eta_2105_W, 4 decimals", D4(c.risultati.Prestazione().eta_2105_W)),
    RIGA(R "indiciPrestazione/HT", "H_primo_T, 2 decimals", D2(c.risultati.Prestazione().H_primo_T)),
    RIGA(R "indiciPrestazione/Asol", "A_sol_est, 2 decimals", D2(c.risultati.Prestazione().A_sol_est)),
    CO2(h, H), CO2(c, C), CO2(w, W), CO2(v, V), CO2(l, L), CO2(t, T),
    // The shares by the rule the renewable obligations are checked by (the Law 10 report's and the
    // results' figures), as percentages.
    RIGA(R "percentualiFontiRinnovabili/riscaldamento", "QuotaRinnovabileServizi(Riscaldamento) x 100, 2 decimals",
         D2(QuotaRinnovabileServizi(QuotaRinnovabile::Riscaldamento) * 100)),
    RIGA(R "percentualiFontiRinnovabili/raffrescamento", "QuotaRinnovabileServizi(Raffrescamento) x 100, 2 decimals",
         D2(QuotaRinnovabileServizi(QuotaRinnovabile::Raffrescamento) * 100)),
    RIGA(R "percentualiFontiRinnovabili/acs", "rinno_perc_acs x 100, 2 decimals", D2(c.risultati.Vettori().rinno_perc_acs * 100)),
    RIGA(R "percentualiFontiRinnovabili/riscaldamentoACS", "QuotaRinnovabileServizi(RiscaldamentoAcs) x 100, 2 decimals",
         D2(QuotaRinnovabileServizi(QuotaRinnovabile::RiscaldamentoAcs) * 100)),
    RIGA(R "percentualiFontiRinnovabili/riscaldamentoRaffrescamentoAcs", "rinno_perc_tot x 100, 2 decimals",
         D2(c.risultati.Vettori().rinno_perc_tot * 100)),
    RIGA(R "energiaElettrica/Qelrete", "energia_elettrica_nearby[0].Totale, kWh", KWh(c.risultati.Vettori().energia_elettrica_nearby[0].Totale)),
    RIGA(R "energiaElettrica/QelPL", "energia_elettrica_onsite[0].Totale, kWh", KWh(c.risultati.Vettori().energia_elettrica_onsite[0].Totale)),
    RIGA(R "energiaElettrica/Qrdel", "0: the calculation re-imports no exported electricity", QStringLiteral("0")),
    RIGA(R "energiaElettrica/Qelexp", "energia_elettrica_exported[0].Totale, kWh",
         KWh(c.risultati.Vettori().energia_elettrica_exported[0].Totale)),
    FABBISOGNI(R "fabbisogni/valoriMensili/mese[mese]/", i.mese),
    FABBISOGNI(R "fabbisogni/valoriAnnuali/", 0),
};

#undef P
#undef R
#undef CO2
#undef RIF_NEED
#undef SERVIZI
#undef RIFERIMENTO
#undef CO2_RIF
#undef FABBISOGNI

} // namespace

std::span<const FonteDatoCalcolo> FontiRisultatiCalcolo() { return Fonti; }
