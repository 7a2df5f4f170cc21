// Emission efficiency of every zone: the tabulated value by room height, specific heating load and
// terminal, with its corrections, or the value the user estimated.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/calcolo.h"
#include "platform/valori.h"
#include "engine/impianto_comune.h"

#include <QLocale>

#include <array>

using namespace impianto;

namespace {

// Emission efficiency of rooms up to 4 m high, by load band (up to 4, up to 10, above 10 W/m³) and
// terminal; 0 where the table has no entry.
constexpr std::array<std::array<float, 10>, 3> RendimentoEmissioneAltezza4 = {{
    {0.98f, 0.96f, 0.96f, 0.94f, 0.94f, 0.99f, 0.97f, 0.97f, 0.99f, 0.99f},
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

const char *const AltezzeInterne[4] = {"fino a 4 m", "da 4 a 6 m", "da 6 a 10 m", "da 10 a 14 m"};
const char *const FasceCarico[3] = {"fino a 4 W/m³", "da 4 a 10 W/m³", "oltre 10 W/m³"};

// The table has no efficiency for the zone's room height, load and terminal: no correction can make
// one, and the calculation stops naming what the zone was given.
void RifiutaCellaVuota(int z, const ZonaTermica &zt, int fascia, float carico)
{
    const int altezza = zt.tipo_altezza_interna;
    QString terminale = NomeTerminaleEmissione(zt.tipo_terminale_erogazione, altezza > 0);
    terminale = terminale.isEmpty()
        ? QStringLiteral("n. %1 (che l'elenco dei terminali per questa altezza non ha)").arg(zt.tipo_terminale_erogazione)
        : QLatin1Char('"') + terminale + QLatin1Char('"');
    const QString h = altezza >= 0 && altezza <= 3 ? QString::fromUtf8(AltezzeInterne[altezza])
                                                    : QStringLiteral("non indicata");
    const QString f = fascia >= 0 ? QString::fromUtf8(FasceCarico[fascia])
                                  : QStringLiteral("%1 W/m³").arg(QLocale().toString(carico, 'f', 2));
    NotaBloccante(QStringLiteral("Zona termica %1: il prospetto del rendimento di emissione non ha un valore per il "
                                 "terminale %2 con altezza interna %3 e carico termico specifico %4. Scegliere un "
                                 "altro terminale o indicare la stima diretta del rendimento di emissione")
                      .arg(z)
                      .arg(terminale, h, f));
}

} // namespace

QString NomeTerminaleEmissione(int terminale, bool oltre4m)
{
    static const char *const fino4[9] = {
        "Radiatori su parete esterna isolata", "Radiatori su parete interna",
        "Ventilconvettori valori riferiti a t media acqua = 45 °C", "Termoconvettori",
        "Bocchette in sistemi ad aria calda", "Pannelli annegati a pavimento", "Pannelli annegati a soffitto",
        "Pannelli a parete", "Riscaldatori a infrarossi"};
    static const char *const oltre4[11] = {
        "Radiatori su parete esterna isolata", "Radiatori su parete interna",
        "Ventilconvettori valori riferiti a t media acqua = 45 °C", "Bocchette in sistemi ad aria calda",
        "Generatore d'aria calda singolo a basamento o pensile", "Aerotermi ad acqua",
        "Generatore d'aria calda singolo pensile a condensazione", "Strisce radianti ad acqua, a vapore, a fuoco diretto",
        "Riscaldatori ad infrarossi", "Pannelli a pavimento annegati", "Pannelli a pavimento (isolati)"};
    if (terminale < 0 || terminale >= (oltre4m ? 11 : 9))
        return {};
    return QString::fromUtf8(oltre4m ? oltre4[terminale] : fino4[terminale]);
}

void CalcolaRendimentoEmissione()
{
    TracciaPasso("CalcolaRendimentoEmissione");
    rendimento_emissioneMese = {};
    const bool assente = GeneratoreAssente();
    const bool sviluppatore = ImpostazioniInUso().ModalitaDebug != 0;
    const bool kwh = UnitaKWh();
    const QString formato_energia = kwh ? QStringLiteral("###############0;-#################0;\\-")
                                        : QStringLiteral("##############0;##############0;\\");
    QString buffer;
    QString file;
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaUsata(z))
            continue;
        const ZonaTermica &zt = ZoneTermiche[std::size_t(z)];
        // The zone's load is its heat over its own heating hours, not the plant's (the most days any zone
        // heats).
        float giorni = 0;
        for (int m = 1; m <= MesiAnno; ++m)
            giorni += std::max(GGme_zona[m][z], 0.0f);
        const float ore = 24.0f * giorni;
        float eta = 0;
        if (sviluppatore)
            buffer += QStringLiteral("Zona  %1\n\n").arg(z);   // the number with the blank of its sign
        if (zt.tipo_rendimento_emissione != 0) {
            eta = zt.rendimento_emissione;
        } else {
            // Each zone's own load: without heating hours or heat nothing is emitted and the first band
            // stands; heat over no gross volume gives no load, and the table cannot be read for it.
            float carico = 0;
            if (ore > 0 && Q_H_impianto_tot[z] != 0) {
                if (zt.volume_lordo > 0)
                    carico = Q_H_impianto_tot[z] / 3.6f / (ore * zt.volume_lordo) * 1000;
                else if (!assente)
                    NotaBloccante(QStringLiteral("Zona termica %1: il volume lordo della zona è nullo, quindi il carico "
                                                 "termico specifico per il rendimento di emissione non può essere "
                                                 "calcolato. Indicare il volume lordo della zona o la stima diretta "
                                                 "del rendimento di emissione")
                                      .arg(z));
            }
            const int fascia = FasciaCarico(carico);
            eta = RendimentoTabellato(zt.tipo_altezza_interna, fascia, zt.tipo_terminale_erogazione);
            if (eta <= 0 && !assente)
                RifiutaCellaVuota(z, zt, fascia, carico);
            if (sviluppatore) {
                buffer += QStringLiteral("Q_H_effettivo_tot: ") + Formato(Q_H_impianto_tot[z] / DivisoreUnita(), formato_energia)
                          + QStringLiteral("\noreDiRiscaldamento: ") + Formato(ore, u"##############0") + QStringLiteral("\n");
                file += buffer + QStringLiteral("\n");
                if (zt.tipo_altezza_interna == 0) {
                    for (int m = 1; m <= MesiAnno; ++m)
                        buffer += QStringLiteral("rendimento_emissione base: ") + Formato(eta, u"########0.00") + QStringLiteral("\n");
                }
            }
            // The corrections of rooms up to 4 m are the radiators' on an outside wall (terminal 0, the
            // only one the zone's window offers them for): a wall or a delivery temperature kept in the
            // file from an earlier choice of radiators corrects no other terminal, and none makes an
            // efficiency where the table has none.
            if (eta > 0 && zt.tipo_altezza_interna == 0 && zt.tipo_terminale_erogazione == 0) {
                if (DatiProgetto.generatore_temperatura_mandata >= 85)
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
