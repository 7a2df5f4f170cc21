// Bounds and relations of the season and of the services a generator shares, over generated projects:
// the heating days of every month are the legal period's, a district-heating substation that makes
// the hot water runs each day of the month once, and the heating's emitters' electricity stays the
// heating's when the generator makes the hot water too.
#include "ambiente_prova.h"
#include "generatore_progetti.h"
#include "relazioni.h"

#include "engine/bilancio_servizi.h"
#include "engine/passi_calcolo.h"
#include "engine/stato_calcolo.h"
#include "model/progetto.h"
#include "model/valori_predefiniti.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// DPR 412/1993 art. 9, the heating period of each climatic zone written out as days of each month,
// January to December, on a common year: A 1 Dec-15 Mar (105 days), B 1 Dec-31 Mar (121), C 15 Nov-31
// Mar (137), D 1 Nov-15 Apr (166), E 15 Oct-15 Apr (183); F has no limit, the whole year (365).
struct PeriodoLegale {
    char zona;
    int totale;
    std::array<int, 12> giorni;
};
constexpr PeriodoLegale PeriodiLegali[] = {
    {'A', 105, {31, 28, 15, 0, 0, 0, 0, 0, 0, 0, 0, 31}},
    {'B', 121, {31, 28, 31, 0, 0, 0, 0, 0, 0, 0, 0, 31}},
    {'C', 137, {31, 28, 31, 0, 0, 0, 0, 0, 0, 0, 16, 31}},
    {'D', 166, {31, 28, 31, 15, 0, 0, 0, 0, 0, 0, 30, 31}},
    {'E', 183, {31, 28, 31, 15, 0, 0, 0, 0, 0, 17, 30, 31}},
    {'F', 365, {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
};
constexpr std::array<int, 12> GiorniMese = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

const PeriodoLegale *PeriodoDellaZona(const QString &zona)
{
    const QString z = zona.trimmed();
    for (const PeriodoLegale &p : PeriodiLegali)
        if (z == QLatin1Char(p.zona))
            return &p;
    return nullptr;
}

} // namespace

// With the settings at the legal seasons (the program's own), the calculation's legal period of every
// generated project is, month by month, the law's of its site's zone (zone E's 183 days, 17 of them in
// October); the days the plant runs, each zone's season found on its balance, lie inside it (UNI/TS
// 11300-1 bounds the computed season by the legal one), and the hot water's days are every day of the
// year.
TEST(RelazioniMetamorfiche, IGiorniDiRiscaldamentoStannoNelPeriodoDiLegge)
{
    for (int seme = 1; seme <= ProgettiPerRelazione; ++seme) {
        AmbienteProva ambiente;
        const ProgettoGenerato p = GeneraProgetto(ambiente, std::uint64_t(seme));
        Calcola();
        const SerieMesiInt impianto = GGme, acqua = GGme_acs;
        const MesiZone zone = GGme_zona;
        const QByteArray file = FileProgetto();
        // The legal period as the calculation's first step forms it from the settings and the site.
        CalcolaPeriodoRiscaldamento();
        QStringList righe;
        const PeriodoLegale *legale = PeriodoDellaZona(DatiProgetto.DatiClimatici.zona_climatica);
        if (!legale) {
            righe << QStringLiteral("zone %1 of the site is none of A..F").arg(DatiProgetto.DatiClimatici.zona_climatica);
        } else {
            int somma = 0;
            for (int m = 1; m <= 12; ++m) {
                const int legge = legale->giorni[std::size_t(m - 1)];
                somma += GGme[m];
                if (GGme[m] != legge)
                    righe << QStringLiteral("month %1: the legal period's %2 days, the law's %3").arg(m).arg(GGme[m]).arg(legge);
                if (impianto[m] > legge || impianto[m] < 0)
                    righe << QStringLiteral("month %1: the plant runs %2 days, the law's %3").arg(m).arg(impianto[m]).arg(legge);
                if (acqua[m] != GiorniMese[std::size_t(m - 1)])
                    righe << QStringLiteral("month %1: %2 hot-water days of %3").arg(m).arg(acqua[m]).arg(GiorniMese[std::size_t(m - 1)]);
                for (int z = 1; z <= MaxZoneCalcolo; ++z)
                    if (zone[m][z] > float(legge) || zone[m][z] < 0)
                        righe << QStringLiteral("month %1: zone %2 heated %3 days, the law's %4").arg(m).arg(z).arg(double(zone[m][z])).arg(legge);
            }
            if (somma != legale->totale)
                righe << QStringLiteral("the legal period: %1 days, zone %2's %3").arg(somma).arg(QLatin1Char(legale->zona)).arg(legale->totale);
        }
        if (!righe.isEmpty())
            SegnalaRottura("periodo_legale", p, righe, file, {});
    }
}

// ---- A district-heating substation that makes the hot water ------------------------------------

namespace {

// The plant's generator replaced by a substation of the seed's power, loss factor and auxiliaries, in
// the plant room, making the hot water too (its own heater, a biomass boiler, a cogenerator gone).
struct Sottostazione {
    float ausiliari = 0;   // W
    float perdita = 0;     // W/K
};

Sottostazione ImpiantoTeleriscaldamento(int seme)
{
    TipoDatiProgetto &d = DatiProgetto;
    const TipoDatiProgetto &n = DatiProgettoPredefiniti;
    d.rinnovabili_cogenerazione = 0;
    d.rinnovabili_biomasse = 0;
    d.tipog = QStringLiteral("L");
    d.rinnovabili_teleriscaldamento = 1;
    DatiTeleriscaldamento &t = d.teleriscaldamento;
    t.tipo_rete = 0;   // 70 °C at the substation
    t.ubicazione_sottostazione = 0;   // in the plant room, 15 °C
    t.fattore_perdita_sottostazione = 4.0f + float(seme % 9);
    t.potenza_ausiliari_ele = 40.0f + 15.0f * float(seme % 11);
    t.potenza_nominale_sottostazione = std::max(10.0f, float(std::nearbyint(d.area_pavi * 0.1f)));
    d.potenza_utile = t.potenza_nominale_sottostazione;
    d.fp_ren_tele = 0.2f;
    d.fp_n_ren_tele = 0.9f;
    d.fp_tot_tele = d.fp_ren_tele + d.fp_n_ren_tele;
    d.acqua_calda = 1;
    d.ACSInRisc = 1;
    d.acqua_calda_tipo_apparecchio = n.acqua_calda_tipo_apparecchio;
    return {t.potenza_ausiliari_ele, t.fattore_perdita_sottostazione};
}

} // namespace

// A substation that makes the hot water serves every day of the year, each once: in every month its
// auxiliaries, the heating's days and the hot water's together, are its electric power over the
// month's hours, P_aux x 24 h x days, and its standing loss (70 - 15 °C) x H x 24 h x days; what it
// charges the heating is over the heating days alone (UNI/TS 11300-4, the substation's auxiliaries and
// loss over its hours of service). A month the sun's collectors make all the hot water, outside the
// heating season, it stands idle.
TEST(RelazioniMetamorfiche, UnaSottostazioneServeOgniGiornoUnaVolta)
{
    for (int seme = 1; seme <= ProgettiPerRelazione; ++seme) {
        AmbienteProva ambiente;
        const ProgettoGenerato p = GeneraProgetto(ambiente, std::uint64_t(seme));
        const Sottostazione s = ImpiantoTeleriscaldamento(seme);
        Calcola();
        QStringList righe;
        for (int m = 1; m <= 12; ++m) {
            const double ore = 24.0 * GiorniMese[std::size_t(m - 1)], ore_H = 24.0 * GGme[m];
            const BilancioServizioMese &H = BilancioMese(ServizioBilancio::Riscaldamento, m);
            const BilancioServizioMese &W = BilancioMese(ServizioBilancio::AcquaCalda, m);
            const QuotaGeneratoreBilancio &h = H.generatori[bilancio::Principale];
            const QuotaGeneratoreBilancio &w = W.generatori[bilancio::Principale];
            // A month whose hot water the sun makes whole asks the substation nothing: it stands idle.
            const bool serve = double(h.calore) + w.calore > 0;
            const double ausiliari = double(h.ausiliari) + w.ausiliari, atteso = serve ? s.ausiliari * ore * 3.6e-3 : 0.0;
            const double atteso_H = s.ausiliari * ore_H * 3.6e-3;
            const double perdita = double(h.ingresso) + w.ingresso - h.calore - w.calore;
            const double perdita_attesa = serve ? (70 - 15) * s.perdita * ore * 3.6e-3 : 0.0;
            const auto diversi = [](double a, double b) { return std::abs(a - b) > 0.01 + 1e-4 * std::abs(b); };
            if (diversi(ausiliari, atteso))
                righe << QStringLiteral("month %1: auxiliaries %2 MJ, P_aux over the month %3 MJ").arg(m).arg(ausiliari).arg(atteso);
            if (diversi(h.ausiliari, atteso_H))
                righe << QStringLiteral("month %1: heating's auxiliaries %2 MJ, over its %3 days %4 MJ").arg(m).arg(double(h.ausiliari)).arg(GGme[m]).arg(atteso_H);
            if (diversi(perdita, perdita_attesa))
                righe << QStringLiteral("month %1: loss %2 MJ, over the month %3 MJ").arg(m).arg(perdita).arg(perdita_attesa);
        }
        if (!righe.isEmpty())
            SegnalaRottura("sottostazione_giorni", p, righe, FileProgetto(), {});
    }
}

// ---- The heating's own electricity ---------------------------------------------------------------

namespace {

// The hot water's figures, the record's auxiliaries of the service over the year among them.
Cifre CifreAcquaCalda()
{
    const Cifre tutte = CifreCalcolo();
    Cifre c;
    for (const auto &n : tutte.numeri)
        if (n.first.endsWith(QLatin1String(" W")) || n.first.startsWith(QLatin1String("QW")) || n.first == QLatin1String("etaW"))
            c.numeri.push_back(n);
    double ausiliari = 0;
    for (int m = 1; m <= 12; ++m)
        for (const float a : BilancioMese(ServizioBilancio::AcquaCalda, m).ausiliari)
            ausiliari += a;
    c.numeri.emplace_back(QStringLiteral("ausiliari del servizio W"), ausiliari);
    return c;
}

} // namespace

// A generator that makes both services shares with the hot water its own auxiliaries alone, by the
// heat each takes; the emitters' electricity (UNI/TS 11300-2 W_H,e, here the radiant panels' pumps,
// whose heat no step recovers) is the heating's. Pumps of the seed's power on every zone's panels
// raise the heating's electricity and leave every figure of the hot water as it was. Without PV and
// a cogenerator, whose electricity goes to the services by their shares of the need.
TEST(RelazioniMetamorfiche, GliAusiliariDeiTerminaliRestanoDelRiscaldamento)
{
    int provati = 0;
    for (int seme = 1; seme <= 2 * ProgettiPerRelazione; ++seme) {
        AmbienteProva ambiente;
        const ProgettoGenerato p = GeneraProgetto(ambiente, std::uint64_t(seme));
        if (p.acquaCalda != 0 || p.generatore == 5)
            continue;
        ++provati;
        DatiProgetto.rinnovabili_fotovoltaico = 0;
        Calcola();
        const Cifre prima = CifreAcquaCalda();
        const double riscaldamento = fabbisogno_elettrico_totale[0].H;
        const QByteArray file = FileProgetto();
        for (int z = 1; z <= p.zone; ++z) {
            ZonaTermica &zt = ZoneTermiche[std::size_t(z)];
            zt.potenza_ausiliari_pannelli_radianti = 30.0f + 10.0f * float((seme + z) % 13);
            zt.potenza_totale_pannelli_radianti = std::max(3.0f, float(std::nearbyint(zt.superfice_utile * 0.06f)));
            zt.modalita_funzionamento_ausiliari_pannelli_radianti = (seme + z) % 2;
        }
        Calcola();
        QStringList righe = Differenze(prima, CifreAcquaCalda(), 1e-5);
        if (!(fabbisogno_elettrico_totale[0].H > riscaldamento + 1))
            righe << QStringLiteral("the heating's electricity %1 / %2 MJ: the pumps ran for nothing")
                         .arg(riscaldamento).arg(double(fabbisogno_elettrico_totale[0].H));
        if (!righe.isEmpty())
            SegnalaRottura("ausiliari_terminali", p, righe, file, FileProgetto());
    }
    EXPECT_GE(provati, 20);
}
