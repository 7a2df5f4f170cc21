#include "engine/servizi_presenti.h"

#include "engine/indici_verifiche.h"
#include "engine/stato_servizi.h"
#include "model/abitazioni.h"
#include "model/progetto.h"

#include <algorithm>
#include <vector>

namespace {

// The zones whose lighting the calculation's lighting step computes.
template <class F> void ZoneLuceCalcolate(F f)
{
    if (IlluminazioneAutonomaCalcolata()) {
        for (int i = 1; i <= MaxZoneIlluminazione; ++i) {
            const ZonaIlluminazione &z = ZoneIlluminazione[std::size_t(i)];
            if (SlotUsato(z.usato) && z.impianto_installato_illuminazione == 1)
                f(z.potenza_elettrica_illuminazione);
        }
        return;
    }
    for (int i = 1; i <= MaxZoneTermiche; ++i) {
        const ZonaTermica &z = ZoneTermiche[std::size_t(i)];
        if (SlotUsato(z.usato) && z.impianto_installato_illuminazione == 1)
            f(z.potenza_elettrica_illuminazione);
    }
}

} // namespace

bool RiscaldamentoPresente()
{
    const TipoDatiProgetto &d = DatiProgetto;
    return d.tipog.trimmed() != QLatin1String("A") || d.rinnovabili_biomasse != 0 || d.rinnovabili_cogenerazione != 0 ||
           d.rinnovabili_teleriscaldamento != 0;
}

bool RaffrescamentoPresente() { return VerificaImpiantoRaffrescamento(); }

bool VentilazioneMeccanicaInstallata()
{
    if (DatiProgetto.UTA == 1)
        return true;
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        if (SlotUsato(ZoneTermiche[std::size_t(z)].usato) && ZoneTermiche[std::size_t(z)].tipo_ventilazione == 1)
            return true;
    return false;
}

bool IlluminazionePresente()
{
    bool presente = DatiProgetto.ill_est_potenza > 0;
    ZoneLuceCalcolate([&](float) { presente = true; });
    return presente;
}

float PotenzaIlluminazionePresente()
{
    float potenza = std::max(DatiProgetto.ill_est_potenza, 0.0f);
    ZoneLuceCalcolate([&](float p) { potenza += p; });
    return potenza;
}

bool VolumeAcquaCaldaDallaNorma()
{
    const TipoDatiProgetto &d = DatiProgetto;
    return d.acqua_calda == 1 && d.Volume_acqua_calda == 0 && CategoriaAbitativa(d.categoria);
}

std::vector<float> VolumiAcquaCaldaNormaZone()
{
    std::vector<float> volumi(std::size_t(MaxZoneTermiche + 1), 0.0f);
    std::vector<int> zone;
    std::vector<float> superfici;
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        if (SlotUsato(ZoneTermiche[std::size_t(z)].usato)) {
            zone.push_back(z);
            superfici.push_back(ZoneTermiche[std::size_t(z)].superfice_utile);
        }
    const std::vector<AbitazioniZona> abitazioni = AbitazioniZone(superfici, DatiProgetto.numero_appartamenti, 0);
    for (std::size_t i = 0; i < zone.size(); ++i)
        volumi[std::size_t(zone[i])] = SommaSuAbitazioni(abitazioni[i], VolumeAbitazione);
    return volumi;
}

float VolumeAcquaCaldaCalcolo()
{
    const TipoDatiProgetto &d = DatiProgetto;
    if (!VolumeAcquaCaldaDallaNorma())
        return d.Volume_acqua_calda;
    float volume = 0;
    for (const float v : VolumiAcquaCaldaNormaZone())
        volume += v;
    return volume;
}

int ZonaServitaGeneratore()
{
    int zs = DatiProgetto.zona_termica_servita;
    for (int z = 1; zs == 0 && z <= MaxZoneTermiche; ++z)
        if (SlotUsato(ZoneTermiche[std::size_t(z)].usato))
            zs = z;
    return zs;
}

bool AcquaGeneratoreDaZonaServita()
{
    const TipoDatiProgetto &d = DatiProgetto;
    const QString tipog = d.tipog.trimmed();
    return (tipog == QLatin1String("C") || tipog == QLatin1String("T")) && d.tipo_calcolo_rendimento_generazione == 1 &&
           !(std::clamp(d.TipoCaldaia, 0, 2) == 0 && d.rinnovabili_cogenerazione != 1);
}
