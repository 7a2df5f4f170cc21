#include "attesi_zone_servizi.h"

#include "engine/stato_calcolo.h"
#include "engine/stato_servizi.h"
#include "model/progetto.h"

#include <algorithm>
#include <vector>

Foglie AttesiZoneServizi()
{
    const TipoDatiProgetto &d = DatiProgetto;
    Foglie f;
    auto A = [&](const QString &p, const QString &v) { f.emplace_back(QStringLiteral("datiCalcolo/zone/") + p, v); };
    std::vector<int> zone;
    float area = 0;
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        if (ZoneTermiche[std::size_t(z)].usato == "S") {
            zone.push_back(z);
            area += ZoneTermiche[std::size_t(z)].superfice_utile;
        }
    auto nome = [](int z) {
        const QString t = ZoneTermiche[std::size_t(z)].Note.trimmed();
        return t.isEmpty() ? QStringLiteral("Zona termica %1").arg(z) : t;
    };
    // Hot water: the building's daily volume and monthly need shared by floor area. A list with no zone
    // stands empty.
    if (d.acqua_calda != 1)
        A("zoneWater", "");
    else
        for (const int z : zone) {
            const float quota = area > 0 ? ZoneTermiche[std::size_t(z)].superfice_utile / area : 0;
            const QString p = "zoneWater/zonaW/";
            A(p + "identificativo/id", QString::number(z));
            A(p + "identificativo/descrizione", nome(z));
            A(p + "fabbisognoGiornaliero", F(d.Volume_acqua_calda * quota, 2));
            A(p + "temperaturaErogazione", F(d.Progetto_TempErog, 2));
            A(p + "temperaturaRete", F(d.Progetto_TempRete, 2));
            float anno = 0;
            for (int m = 1; m <= 12; ++m) {
                const float q = Qh_W_Mese[m] * quota;
                anno += q;
                A(p + "fabbisogno/valoriMensili/valore", F(q / 3.6f, 2));
            }
            A(p + "fabbisogno/valoreAnnuale", F(anno / 3.6f, 2));
        }
    // Mechanical ventilation: each zone's flow, and the fans' energy by its share of the unit's flow.
    if (d.UTA != 1)
        A("zoneVentilation", "");
    else
        for (const int z : zone) {
            const ZonaTermica &zt = ZoneTermiche[std::size_t(z)];
            const float portata = PortataMeccanicaZona[std::size_t(z)];
            const QString p = "zoneVentilation/zonaV/";
            A(p + "identificativo/id", QString::number(z));
            A(p + "identificativo/descrizione", nome(z));
            A(p + "meccanica", portata > 0 ? "true" : "false");
            A(p + "portataAriaImmissione", F(portata, 2));
            for (int m = 1; m <= 12; ++m)
                A(p + "temperaturaImmissione/valore", F(zt.temperatura_interna, 2));
            A(p + "portataAriaEstrazione", F(portata, 2));
            A(p + "facciateEsposte", zt.ventilazione.ventilazione_meccanica_schermatura % 2 == 1 ? "1" : "0");
            A(p + "permeabilitaInvolucro", QString::number(std::clamp(zt.ventilazione.ventilazione_meccanica_permeabilita, 0, 2)));
            A(p + "n50", F(RicambiN50Zona[std::size_t(z)], 2));
            const float quota = PortataUTATotale > 0 ? PortataUTAZona[std::size_t(z)] / PortataUTATotale : 0;
            float anno = 0;
            for (int m = 1; m <= 12; ++m) {
                const float q = (EnergiaVentilatoreMandata[m] + EnergiaVentilatoreRipresa[m]) * quota;
                anno += q;
                A(p + "fabbisogno/valoriMensili/valore", F(q / 3.6f, 2));
            }
            A(p + "fabbisogno/valoreAnnuale", F(anno / 3.6f, 2));
        }
    // Lighting: the autonomous lighting zones when the calculation computes them, else the thermal zones
    // with a lighting plant.
    auto luce = [&](const QString &id, const QString &descrizione, float lux, int slot) {
        const QString p = "zoneLighting/zonaL/";
        A(p + "identificativo/id", id);
        A(p + "identificativo/descrizione", descrizione);
        A(p + "tipoLampada", "");
        A(p + "lux", F(std::max(lux, 0.0f), 0));
        float anno = 0;
        for (int m = 1; m <= 12; ++m)
            anno += EnergiaIlluminazioneZone[m][slot] + EnergiaParassitaZone[m][slot];
        A(p + "fabbisogno", F(anno / 3.6f, 2));
    };
    bool scritta = false;
    if (IlluminazioneAutonomaCalcolata()) {
        for (int j = 1; j <= MaxZoneIlluminazione; ++j) {
            const ZonaIlluminazione &l = ZoneIlluminazione[std::size_t(j)];
            if (l.usato == "S" && l.impianto_installato_illuminazione == 1) {
                luce(QStringLiteral("L%1").arg(j),
                     l.descrizione.trimmed().isEmpty() ? QStringLiteral("Zona di illuminazione %1").arg(j) : l.descrizione.trimmed(),
                     l.lx_illuminazione, j);
                scritta = true;
            }
        }
    } else {
        for (const int z : zone)
            if (ZoneTermiche[std::size_t(z)].impianto_installato_illuminazione == 1) {
                luce(QString::number(z), nome(z), ZoneTermiche[std::size_t(z)].lx_illuminazione, z);
                scritta = true;
            }
    }
    if (!scritta)
        A("zoneLighting", "");
    return f;
}
