// One zone's heating and cooling season as a function of its whole-month balance, the legal heating
// period and the calendar.
#pragma once

#include <array>

struct IngressoStagioneZona {
    // Months 1..12, over the calendar days, MJ.
    std::array<float, 13> Q_gn{};     // gains
    std::array<float, 13> Q_ht_H{};   // heat transfer of the heating balance
    std::array<float, 13> Q_ht_C{};   // heat transfer at the cooling set-point
    float a_H = 0, a_C = 0;           // the balances' utilisation parameters
    std::array<int, 13> giorni_legali{};   // days of each month in the legal heating period
    // The place of those days: how many of the month's days come before the first of them (0 where
    // the period holds the month's first day).
    std::array<int, 13> giorni_prima_legali{};
    std::array<int, 13> giorni_mese{};     // the calendar's days
};

// A ratio's values at the start and the end of a month, the smaller and the larger of the two.
struct LimitiRapporto {
    float inizio = 0, fine = 0, minore = 0, maggiore = 0;
};

struct StagioneZona {
    std::array<float, 13> rapporto_H{}, rapporto_C{};   // Q_gn / Q_ht,H and Q_ht,C / Q_gn, signs kept
    std::array<float, 13> FH{}, FC{};                   // fraction of the month in each season
    std::array<float, 13> giorni_H{}, giorni_H_interi{};   // calendar days x FH, and its integer part
    std::array<float, 13> GG_H{}, GG_C{};               // the heating days (within the legal period's dates), the cooling days
    std::array<LimitiRapporto, 13> limiti_H{}, limiti_C{};
};

// UNI/TS 11300-1:2014 § 10: the month's part in the heating season where Q_gn / Q_ht,H lies below
// (a_H + 1) / a_H, in the cooling season where Q_ht,C / Q_gn lies below (a_C + 1) / a_C, each ratio
// linearly between the months' middles; a month whose heat transfer is negative (or nil beside gains)
// needs no heat and lies outside the heating season. The heating days are those of the part that lies
// within the legal period's dates.
StagioneZona CalcolaStagioneZona(const IngressoStagioneZona &ingresso);

// Mean outdoor temperature of month m's days from `da` to `a` (days from the month's start, 0..its
// days), the monthly means taken at the months' middles and linear between them; the year wraps round.
float TemperaturaMediaGiorni(int m, float da, float a);

// Outdoor temperature of month m partly in a season (`giorni` of its days; `giorni_prima` those of the
// month before): the mean over those days, its first ones where the month before is in the season (the
// season ends in m), else its last ones (the season starts in m).
float TemperaturaMeseParziale(int m, float giorni_prima, float giorni);

// TemperaturaMeseParziale for one step's walk over the zones, whose seasons mostly share their days:
// the last value of each month and side is kept. It reads the climate as it stands when asked, so it
// lives no longer than a step that leaves the climate alone.
class TemperatureMesiParziali {
public:
    float Temperatura(int m, float giorni_prima, float giorni)
    {
        Voce &v = voci_[std::size_t(m)][giorni_prima > 0 ? 1 : 0];
        if (!v.piena || v.giorni != giorni)
            v = {giorni, TemperaturaMeseParziale(m, giorni_prima, giorni), true};
        return v.temperatura;
    }

private:
    struct Voce {
        float giorni = 0, temperatura = 0;
        bool piena = false;
    };
    std::array<std::array<Voce, 2>, 13> voci_{};
};

// The outdoor temperature of zone z's heating days of month m, as its heating balance takes it.
float TemperaturaGiorniRiscaldamentoZona(int z, int m);

// The whole-month heat transfer at the cooling set-point and the cooling utilisation parameter of every
// zone, from the heating pass's envelope terms: what the seasons need before the balances run.
void CalcolaDispersioniMeseInteroRaffrescamento();
