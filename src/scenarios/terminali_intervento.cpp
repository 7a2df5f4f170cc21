#include "scenarios/terminali_intervento.h"

#include "model/input.h"
#include "model/limiti_campi.h"
#include "model/progetto.h"
#include "model/zone.h"
#include "platform/valori.h"

namespace {

const RigaTerminaleZona Righe[] = {
    {12, "temp_mandata", "Temperatura di mandata", limiti::TemperaturaTerminali.minimo,
     limiti::TemperaturaTerminali.massimo, 1, "##0.0", true},
    {13, "temp_ritorno", "Temperatura di ritorno", limiti::TemperaturaTerminali.minimo,
     limiti::TemperaturaTerminali.massimo, 1, "##0.0", true},
    {11, "temperatura_set_point", "Temperatura di set point", limiti::TemperaturaTerminali.minimo,
     limiti::TemperaturaTerminali.massimo, 1, "##0.0", true},
    {10, "esponente_curva_caratteristica", "Esponente della curva caratteristica", limiti::EsponenteTerminali.minimo,
     limiti::EsponenteTerminali.massimo, 0, "##0.0000", false},
    {9, "potenza_termica_progetto_terminali", "Potenza nominale", limiti::PotenzaTerminali.minimo,
     limiti::PotenzaTerminali.massimo, 1, "##0.0", false},
};

float *CampoTerminale(ZonaTermica &z, int indice)
{
    switch (indice) {
    case 9: return &z.potenza_termica_progetto_terminali;
    case 10: return &z.esponente_curva_caratteristica;
    case 11: return &z.temperatura_set_point;
    case 12: return &z.temp_mandata;
    case 13: return &z.temp_ritorno;
    default: return nullptr;
    }
}

} // namespace

const RigaTerminaleZona *TrovaTerminaleZona(int indice)
{
    for (const RigaTerminaleZona &r : Righe)
        if (r.indice == indice)
            return &r;
    return nullptr;
}

QString ConfermaTerminaleZona(int indice, int posizione, const QString &testo)
{
    const RigaTerminaleZona *r = TrovaTerminaleZona(indice);
    if (!r)
        return testo;
    const int slot = posizione + 1;
    const bool zona = posizione >= 0 && slot <= MaxZoneTermiche;
    float *campo = zona ? CampoTerminale(ZoneTermiche[std::size_t(slot)], indice) : nullptr;
    const std::optional<double> letto = LeggiNumero(testo);
    if (!letto)
        return campo ? Formato(*campo, QString::fromLatin1(r->modello)) : QString();
    const double v = ControllaIntervallo(*letto, r->minimo, r->massimo, QString::fromUtf8(r->etichetta), r->genere);
    if (campo)
        *campo = float(v);
    return Formato(campo ? *campo : v, QString::fromLatin1(r->modello));
}
