// Emission efficiency of every zone: the tabulated value by room height, specific heating load and
// terminal, with its corrections, or the value the user estimated.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/calcolo.h"
#include "platform/valori.h"
#include "engine/impianto_comune.h"

#include <array>

using namespace impianto;

namespace {

// Emission efficiency of rooms up to 4 m high, by load band (up to 4, up to 10, above 10 W/m³) and
// terminal; 0 where the table has no entry.
constexpr std::array<std::array<float, 10>, 3> RendimentoEmissioneAltezza4 = {{
    {0.98f, 0.96f, 0.96f, 0.94f, 0.94f, 0.99f, 0.97f, 0.97f, 0.97f, 0.99f},
    {0.97f, 0.95f, 0.95f, 0.93f, 0.92f, 0.98f, 0.95f, 0.95f, 0.98f, 0.0f},
    {0.95f, 0.92f, 0.94f, 0.92f, 0.90f, 0.97f, 0.93f, 0.93f, 0.97f, 0.0f},
}};

// Emission efficiency of rooms over 4 m, by load band, height class 1..3 (rows 0..2) and terminal.
constexpr std::array<std::array<std::array<float, 11>, 3>, 3> RendimentoEmissioneAltezzaOltre4 = {{
    {{
        {0.96f, 0.94f, 0.94f, 0.97f, 0.97f, 0.98f, 0.98f, 0.99f, 0.98f, 0.98f, 0.99f},
        {0.94f, 0.92f, 0.92f, 0.96f, 0.96f, 0.95f, 0.97f, 0.98f, 0.97f, 0.97f, 0.98f},
        {0.92f, 0.90f, 0.90f, 0.95f, 0.95f, 0.94f, 0.96f, 0.97f, 0.96f, 0.96f, 0.97f},
    }},
    {{
        {0.95f, 0.93f, 0.93f, 0.95f, 0.95f, 0.94f, 0.96f, 0.97f, 0.96f, 0.96f, 0.97f},
        {0.93f, 0.91f, 0.91f, 0.94f, 0.94f, 0.93f, 0.95f, 0.97f, 0.96f, 0.96f, 0.97f},
        {0.91f, 0.89f, 0.89f, 0.93f, 0.93f, 0.92f, 0.94f, 0.96f, 0.95f, 0.95f, 0.96f},
    }},
    {{
        {0.93f, 0.90f, 0.92f, 0.93f, 0.93f, 0.92f, 0.94f, 0.96f, 0.95f, 0.95f, 0.96f},
        {0.91f, 0.88f, 0.90f, 0.92f, 0.92f, 0.91f, 0.93f, 0.96f, 0.95f, 0.95f, 0.96f},
        {0.89f, 0.86f, 0.88f, 0.91f, 0.91f, 0.90f, 0.92f, 0.95f, 0.94f, 0.95f, 0.95f},
    }},
}};

// Load band 0..2 of a specific heating load in W/m³, -1 outside the table.
int FasciaCarico(float carico)
{
    if (carico >= 0 && carico <= 4)
        return 0;
    if (carico > 4 && carico <= 10)
        return 1;
    if (carico > 10 && carico <= 1000000)
        return 2;
    return -1;
}

float RendimentoTabellato(int altezza, int fascia, int terminale)
{
    if (fascia < 0 || terminale < 0)
        return 0;
    if (altezza == 0)
        return terminale < 10 ? RendimentoEmissioneAltezza4[std::size_t(fascia)][std::size_t(terminale)] : 0.0f;
    if (altezza >= 1 && altezza <= 3 && terminale < 11)
        return RendimentoEmissioneAltezzaOltre4[std::size_t(fascia)][std::size_t(altezza - 1)][std::size_t(terminale)];
    return 0;
}

} // namespace

void CalcolaRendimentoEmissione()
{
    TracciaPasso("CalcolaRendimentoEmissione");
    rendimento_emissioneMese = {};
    int giorni = 0;
    for (int m = 1; m <= MesiAnno; ++m)
        giorni += GGme[m] > 0 ? GGme[m] : 0;
    const float ore = 24.0f * float(giorni);
    const bool assente = GeneratoreAssente();
    const bool sviluppatore = ImpostazioniInUso().ModalitaDebug != 0;
    const bool kwh = UnitaKWh();
    const QString formato_energia = kwh ? QStringLiteral("###############0;-#################0;\\-")
                                        : QStringLiteral("##############0;##############0;\\");
    QString buffer;
    QString file;
    // A zone whose load cannot be computed takes the load of the zone before it.
    float carico = 0;
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaUsata(z))
            continue;
        const ZonaTermica &zt = ZoneTermiche[std::size_t(z)];
        float eta = 0;
        if (sviluppatore)
            buffer += QStringLiteral("Zona  %1\n\n").arg(z);   // the number with the blank of its sign
        if (zt.tipo_rendimento_emissione != 0) {
            eta = zt.rendimento_emissione;
        } else {
            if (zt.volume_lordo > 0 && ore > 0)
                carico = Q_H_impianto_tot[z] / 3.6f / (ore * zt.volume_lordo) * 1000;
            eta = RendimentoTabellato(zt.tipo_altezza_interna, FasciaCarico(carico), zt.tipo_terminale_erogazione);
            if (sviluppatore) {
                buffer += QStringLiteral("Q_H_effettivo_tot: ") + Formato(Q_H_impianto_tot[z] / DivisoreUnita(), formato_energia)
                          + QStringLiteral("\noreDiRiscaldamento: ") + Formato(ore, u"##############0") + QStringLiteral("\n");
                file += buffer + QStringLiteral("\n");
                if (zt.tipo_altezza_interna == 0) {
                    for (int m = 1; m <= MesiAnno; ++m)
                        buffer += QStringLiteral("rendimento_emissione base: ") + Formato(eta, u"########0.00") + QStringLiteral("\n");
                }
            }
            if (zt.tipo_altezza_interna == 0) {
                if (zt.tipo_terminale_erogazione == 0 && DatiProgetto.generatore_temperatura_mandata >= 85)
                    eta -= 0.02f;
                if (zt.tipo_parete == 1)
                    eta += 0.01f;
                else if (zt.tipo_parete == 2)
                    eta -= 0.04f;
                if (zt.temp_mandata_min_65 == 1)
                    eta += 0.03f;
                eta = std::max(eta, 0.0f);
            }
            eta *= zt.fattore_correzione_pannelli_radianti;
        }
        eta = assente ? 1.0f : std::clamp(eta, 0.0f, 1.0f);
        for (int m = 1; m <= MesiAnno; ++m)
            rendimento_emissioneMese[m][z] = eta;
    }
    if (sviluppatore)
        ScriviFileSviluppatore(QStringLiteral("risultatiEmissione.csv"), file);
}
