// Ventilation fans and air-handling unit: fan energies, the flow the unit handles for each zone, the
// temperatures along the ducts, the heat-recovery outlet, the energy of the handled air and the
// connection pumps; and the ventilation label table.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/freddo_pdc.h"
#include "engine/impianto_comune.h"
#include "engine/stato_servizi.h"
#include "model/calcoli.h"
#include "model/elenco_zone.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Wind shielding coefficients e and f by shielding code 0..5.
struct CoefficientiVento {
    float e;
    float f;
};
const CoefficientiVento TabellaSchermaturaVento[6] = {
    {0.03f, 20}, {0.10f, 15}, {0.02f, 20}, {0.07f, 15}, {0.01f, 20}, {0.04f, 15},
};

// Air tightness n50 (1/h) by building type (single-family, other) and permeability 0..2.
const float TabellaN50[2][3] = {{2, 7, 14}, {1, 4, 8}};

float TemperaturaInternaZona(int zona)
{
    return zona >= 1 && zona <= MaxZoneTermiche ? ZoneTermiche[std::size_t(zona)].temperatura_interna : 0.0f;
}

} // namespace

void ImpostaEtichetteUTA()
{
    TracciaPasso("ImpostaEtichetteUTA");
    DescrizioniVentilazione = {QString(), QStringLiteral("Energia per il ventil. di ripresa"),
                               QStringLiteral("Energia per il ventil. di mandata"),
                               QStringLiteral("Fabbisogno energ. per ventilazione")};
    SimboliVentilazione = {QString(), QStringLiteral("Eve,rip"), QStringLiteral("Eve,man"), QStringLiteral("Eve,el")};
}

void CalcolaVentilazioneSenzaUTA()
{
    TracciaPasso("CalcolaVentilazioneSenzaUTA");
    RisultatiUTA &u = Servizi().uta;
    const float efficienza = u.EfficienzaRecuperatore;
    auto descrizioni = u.DescrizioniVentilazione;
    auto simboli = u.SimboliVentilazione;
    u = {};
    u.EfficienzaRecuperatore = efficienza;
    u.DescrizioniVentilazione = descrizioni;
    u.SimboliVentilazione = simboli;
    fabbisogno_UTA_riscaldamento = {};
    for (int k = 1; k <= MesiAnno; ++k) {
        BilancioMese(ServizioBilancio::Riscaldamento, k).perdite[bilancio::BatteriaUTA] = 0;
        BilancioMese(ServizioBilancio::Ventilazione, k).ventilazione.calore_recuperato = 0;
    }

    const TipoDatiProgetto &d = DatiProgetto;
    for (int k = 1; k <= MesiAnno; ++k) {
        const double ore = GGme_acs[k] * 24.0;
        EnergiaVentilatoreRipresa[k] = float(double(d.UTA_percentuale_portata_nominale_ripresa) * d.UTA_potenza_nominale_ripresa
                                             / 100 / 1000 * ore * 3.6);
        EnergiaVentilatoreMandata[k] = float(double(d.UTA_percentuale_portata_nominale_mandata) * d.UTA_potenza_nominale_mandata
                                             / 100 / 1000 * ore * 3.6);
    }
}

namespace {

// The zone numbers a duct's served zones name, three characters each.
template <class F> void PerZonaServita(const Condotta &c, F &&f)
{
    for (const int n : NumeriElencoZone(c.zone_servite))
        if (n >= 1 && n <= MaxZoneTermiche)
            f(n);
}

} // namespace

float TemperaturaUscitaCondotta(float ingresso, float ambiente, double UL, double portata)
{
    // No transmittance or length, or no flow assigned to the duct: no loss is counted.
    if (!(UL > 0) || !(portata > 0))
        return ingresso;
    const double E = std::exp(-UL / (0.34 * portata));
    return float(ambiente + (double(ingresso) - ambiente) * E);
}

PortateAriaZona CalcolaPortateAriaZona(int i)
{
    PortateAriaZona p;
    if (i < 1 || i > MaxZoneTermiche)
        return p;
    const ZonaTermica &z = ZoneTermiche[std::size_t(i)];
    const VentilazioneZona &v = z.ventilazione;
    const int sc = v.ventilazione_meccanica_schermatura;
    const CoefficientiVento ef = sc >= 0 && sc <= 5 ? TabellaSchermaturaVento[sc] : CoefficientiVento{0, 0};
    const int pe = v.ventilazione_meccanica_permeabilita;
    p.e = ef.e;
    p.f = ef.f;
    p.n50 = pe >= 0 && pe <= 2 ? TabellaN50[v.ventilazione_meccanica_tipo_costruzione == 0 ? 0 : 1][pe] : 0.0f;

    const float x = z.superfice_utile * v.ventilazione_meccanica_ns;
    const float persone = x > 1 ? ArrotondaPari(x, 0) : ArrotondaPari(x, 1);
    p.progetto = persone * v.ventilazione_meccanica_Qve_op / 1000 * 3600;
    if (p.progetto > 0)
        p.immessa = v.ventilazione_meccanica_FCve * p.progetto;

    // Infiltration beside a mechanical ventilation (EN 15242, which UNI/TS 11300-1 follows):
    // qx = V n50 e / (1 + f/e ((qsup - qex) / (V n50))²). The unit supplies and extracts the same air
    // (its recovery needs both flows), so the imbalance is 0 and qx = V n50 e.
    const float N = p.n50 * z.volume;
    if (N != 0 && p.e != 0) {
        const double squilibrio = 0;   // qsup - qex of a balanced unit
        const double a = double(p.f) / p.e * std::pow(squilibrio / N, 2) + 1;
        p.infiltrazione = float(N * p.e / a);
    }
    return p;
}

bool ZonaNelleCondotteUTA(int zona)
{
    if (zona < 1 || zona > MaxZoneTermiche)
        return false;
    const ZonaTermica &z = ZoneTermiche[std::size_t(zona)];
    if (!SlotUsato(z.usato) || z.tipo_ventilazione != 1 || !(CalcolaPortateAriaZona(zona).immessa > 0))
        return false;
    bool nominata = false, qualcuna = false;
    for (int j = 1; j <= MaxCondotteCalcolo && !nominata; ++j) {
        const Condotta &c = elementi_condotte[std::size_t(j)];
        if (!SlotUsato(c.usato))
            continue;
        PerZonaServita(c, [&](int n) {
            qualcuna = true;
            nominata = nominata || n == zona;
        });
    }
    return nominata || !qualcuna;
}

bool ZonaServitaDaUTA(int zona)
{
    return DatiProgetto.UTA == 1 && ZonaNelleCondotteUTA(zona);
}

void CalcolaPortateZoneUTA()
{
    TracciaPasso("CalcolaPortateZoneUTA");
    PortataUTATotale = 0;
    for (int i = 1; i <= MaxZoneTermiche; ++i) {
        const ZonaTermica &z = ZoneTermiche[std::size_t(i)];
        if (!SlotUsato(z.usato))
            continue;
        const PortateAriaZona p = CalcolaPortateAriaZona(i);
        CoefficienteSchermaturaZona[i] = p.e;
        CoefficienteFacciataZona[i] = p.f;
        RicambiN50Zona[i] = p.n50;
        PortataMeccanicaZona[i] = p.progetto;
        PortataInfiltrazioneZona[i] = p.infiltrazione;
        // The unit handles the outdoor air of the zones its ducts serve; the infiltration enters each
        // zone at the outdoor temperature and is the zone's own loss, never the unit's.
        if (ZonaNelleCondotteUTA(i))
            PortataUTAZona[i] = p.immessa;
        PortataUTATotale += PortataUTAZona[i];
    }
}

void CalcolaVentilazioneUTA()
{
    TracciaPasso("CalcolaVentilazioneUTA");
    CalcolaVentilazioneSenzaUTA();
    CalcolaPortateZoneUTA();
    const TipoDatiProgetto &d = DatiProgetto;
    if (d.UTA == 0)
        return;

    bool condottaPresente = false;
    for (int j = 1; j <= MaxCondotteCalcolo; ++j)
        condottaPresente = condottaPresente || SlotUsato(elementi_condotte[std::size_t(j)].usato);
    if (!condottaPresente)
        ElencoNote.Aggiungi(QStringLiteral("Deve essere definita almeno una condotta per l'UTA"));

    EfficienzaRecuperatore = d.UTA_efficenza_nominale_recuperatore - d.UTA_efficenza_nominale_recuperatore / 5;
    const auto &te = d.DatiClimatici.temperature_esterne;

    int condottaRecupero = 0;
    for (int j = 1; j <= MaxCondotteCalcolo; ++j) {
        const Condotta &c = elementi_condotte[std::size_t(j)];
        if (!SlotUsato(c.usato))
            continue;
        if (c.fine == 1 && condottaRecupero == 0)
            condottaRecupero = j;
        const float l1 = c.l1, l2 = c.l2, s = c.spessore_isolante, lambda = c.trasmittanza_lineica_isolante;
        if (l2 > 0 && l1 / l2 <= 4 && l1 + l2 > 0) {
            DiametroEquivalenteCondotta[j] = float(1.3 * std::pow(double(l1) * l2, 0.625) / std::pow(double(l1) + l2, 0.25));
            DiametroEquivalenteEsternoCondotta[j] = float(1.3 * std::pow((2.0 * s + l2) * (2.0 * s + l1), 0.625)
                                                          / std::pow(double(l1) + l2 + 4.0 * s, 0.25));
        }
        float portata = 0;
        PerZonaServita(c, [&](int n) { portata += PortataUTAZona[n]; });
        PortataZoneServiteCondotta[j] = portata;
        const float De = DiametroEquivalenteCondotta[j], DeExt = DiametroEquivalenteEsternoCondotta[j];
        if (De > 0 && lambda > 0 && DeExt > 0 && DeExt / De >= 0)
            TrasmittanzaLineicaCondotta[j] = float(PiGreco / (std::log(double(DeExt) / De) / (2.0 * lambda) + 0.04 / DeExt));
    }

    // The air along each duct, from its start (a zone, or the end of the duct it continues) to its end.
    // A duct continuing another is taken after it, whatever their numbers; a duct whose start is never
    // reached (a ring, or a duct not in use) is taken last, in its number's order.
    const auto temperature = [&](int j) {
        const Condotta &c = elementi_condotte[std::size_t(j)];
        const double UL = double(TrasmittanzaLineicaCondotta[j]) * c.lunghezza;
        for (int k = 1; k <= MesiAnno; ++k) {
            float Tin = 0;
            if (c.inizia >= 1 && c.inizia <= MaxZoneTermiche)
                Tin = TemperaturaInternaZona(c.inizia);
            else if (c.inizia >= 1001 && c.inizia <= 1000 + MaxCondotteCalcolo)
                Tin = TemperaturaFineCondotta[k][std::size_t(c.inizia - 1000)];
            const float Tref = c.ubicazione == 0 ? te[std::size_t(k)] : TemperaturaInternaZona(c.ubicazione);
            TemperaturaInizioCondotta[k][j] = Tin;
            TemperaturaAmbienteCondotta[k][j] = Tref;
            // The air runs from the duct's start to its end, supply or extract alike.
            TemperaturaFineCondotta[k][j] = TemperaturaUscitaCondotta(Tin, Tref, UL, PortataZoneServiteCondotta[j]);
        }
    };
    std::array<bool, MaxCondotteCalcolo + 1> fatta{};
    for (bool avanti = true; avanti;) {
        avanti = false;
        for (int j = 1; j <= MaxCondotteCalcolo; ++j) {
            const Condotta &c = elementi_condotte[std::size_t(j)];
            if (fatta[std::size_t(j)] || !SlotUsato(c.usato))
                continue;
            const int da = c.inizia - 1000;
            if (da >= 1 && da <= MaxCondotteCalcolo && !fatta[std::size_t(da)])
                continue;
            temperature(j);
            fatta[std::size_t(j)] = avanti = true;
        }
    }
    for (int j = 1; j <= MaxCondotteCalcolo; ++j)
        if (!fatta[std::size_t(j)] && SlotUsato(elementi_condotte[std::size_t(j)].usato))
            temperature(j);
    // Without a duct connected to the recovery unit nothing is recovered: the air enters the unit at
    // the outdoor temperature.
    if (condottaRecupero == 0 && condottaPresente)
        ElencoNote.Aggiungi(QStringLiteral("Nessuna condotta è collegata al recuperatore di calore dell'UTA: "
                                           "il recupero di calore non è considerato"));

    // The coil brings each served zone's air to that zone's room temperature: the air's mean room
    // temperature, weighted by the flows.
    double aria = 0;
    for (int i = 1; i <= MaxZoneTermiche; ++i)
        aria += double(PortataUTAZona[i]) * TemperaturaInternaZona(i);
    const double temperaturaAmbiente = PortataUTATotale > 0 ? aria / PortataUTATotale : TemperaturaInternaZona(1);

    const QString tipog = d.tipog.trimmed();
    const bool pompaCalore = CalcoloRiferimentoInCorso == 0 && (tipog == QLatin1String("P") || tipog == QLatin1String("T")) &&
                             d.dati11300.ComboTipologiaSistema >= 0;
    for (int k = 1; k <= MesiAnno; ++k) {
        const float thetaE = te[std::size_t(k)];
        TemperaturaUscitaRecuperatore[k] = condottaRecupero == 0
            ? thetaE
            : thetaE + (TemperaturaFineCondotta[k][std::size_t(condottaRecupero)] - thetaE) * EfficienzaRecuperatore;
        const int H = GGme[k];
        EnergiaVentilazioneUTA[k] = float((temperaturaAmbiente - TemperaturaUscitaRecuperatore[k]) * PortataUTATotale
                                          * 1200 * H * 24 / 3600 / 1000 * 3.6);
        // What the recovery gives the outdoor air up to its outlet, over the same hours.
        BilancioMese(ServizioBilancio::Ventilazione, k).ventilazione.calore_recuperato =
            float((TemperaturaUscitaRecuperatore[k] - thetaE) * PortataUTATotale * 1200 * H * 24 / 3600 / 1000 * 3.6);
        // The coil heats the air from the recovery outlet to the room; the heating generator supplies it.
        fabbisogno_UTA_riscaldamento[k] = std::max(EnergiaVentilazioneUTA[k], 0.0f);
        BilancioMese(ServizioBilancio::Riscaldamento, k).perdite[bilancio::BatteriaUTA] = fabbisogno_UTA_riscaldamento[k];
        // Each circuit to the coil runs the heating hours for the share of the heat its generator gives:
        // the whole of it to a generator other than a heat pump; beside a heat pump, the shares its bins
        // left in the previous pass.
        const int h = H * 24;
        const double quota_combustione = pompaCalore ? Fattore_rid_tempo_UTA_potenza_collegamento_combustione[k] : 1.0;
        const double quota_PDC = pompaCalore ? Fattore_rid_tempo_UTA_potenza_collegamento_PDC[k] : 0.0;
        EnergiaPompaCollegamentoCombustione[k] =
            float(h * double(d.UTA_potenza_collegamento_combustione) / 1000 * 3.6 * quota_combustione);
        EnergiaPompaCollegamentoPDC[k] = float(h * double(d.UTA_potenza_collegamento_PDC) / 1000 * 3.6 * quota_PDC);
        TotaleEnergiaPompaCollegamentoCombustione += EnergiaPompaCollegamentoCombustione[k];
        TotaleEnergiaPompaCollegamentoPDC += EnergiaPompaCollegamentoPDC[k];
    }
}
