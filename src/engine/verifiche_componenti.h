// The checks of the single components of the envelope: each placed structure's transmittance
// against its legal and Ecobonus limits, the opaque structures' periodic transmittance with the
// quality class of their time shift, and the windows' solar transmittance with their shading. The
// rows say which structures are listed and what each check gives; the results window and the
// calculation report format them each in their own way.
#pragma once

#include <QDate>
#include <QString>

#include <vector>

class AmbienteCalcolo;
struct TipoDatiClimatici;

// The periodic transmittance |Yie| a structure must stay below, in W/m²K: from 1 October 2015 those
// of DM 26/06/2015 (Allegato 1 § 3.3 point 4), before them those of DPR 59/2009 (art. 4 c. 18). A wall
// not facing NW-N-NE passes also by its areal mass above MassaSuperficialeMinima; horizontal and
// inclined structures only by Yie.
inline constexpr float LimiteYieVerticale = 0.10f;          // walls
inline constexpr float LimiteYieOrizzontale = 0.18f;        // horizontal and inclined structures
inline constexpr float LimiteYieVerticale2009 = 0.12f;
inline constexpr float LimiteYieOrizzontale2009 = 0.20f;
inline constexpr float MassaSuperficialeMinima = 230;       // kg/m²
// The monthly mean irradiance on the horizontal plane, in the month of greatest summer insolation, from
// which the summer check of the opaque envelope applies (W/m²).
inline constexpr float IrradianzaMinimaVerificaEstiva = 290;
// The first day of the requirements of DM 26/06/2015: a title requested before it is judged by DPR
// 59/2009.
inline const QDate InizioDM26062015{2015, 10, 1};
inline constexpr float LimiteGglSh = 0.35f;            // glass and shading of windows facing E..W
inline constexpr float LimiteUInterna = 0.8f;          // W/m²K, structures towards the inside

// NonCalcolabile: the value the check needs was never computed, so no verdict can be given.
enum class EsitoVerifica { Si, No, NonRichiesta, NonCalcolabile };

// "SI", "NO", "Non richiesta", "Non calcolabile".
QString TestoEsito(EsitoVerifica e);

struct RigaTrasmittanza {
    int slot = 0, struttura_tipo = 0, zona = 0;
    float superficie = 0;
    float U = 0;                  // with the bridges placed on it
    bool UVerificata = false;     // the engine's flag: a failing U stays marked also when not required
    float limite = 0;             // LimiteUInterna towards the inside
    QString tipo;                 // kind word, a blank, orientation word ("opaca verticale", "vetrata ")
    EsitoVerifica esito = EsitoVerifica::No;
    bool opaca = false;           // the areal mass is shown for opaque types only
    float massa_frontale = 0;
    float trasmittanza_tipo = 0;
    float limiteEcobonus = 0;
    bool ecobonus = false;
};

struct RigaParametriDinamici {
    int slot = 0, struttura_tipo = 0, zona = 0;
    float superficie = 0;
    QString tipo;                 // "verticale " + exposure, "inclinata " + exposure, or "orizzontale"
    float Yie = 0;                // 0: never computed
    float limite = 0;             // 0 for walls facing north
    EsitoVerifica esito = EsitoVerifica::No;
    float fattore_attenuazione = 0, sfasamento = 0;
    QString classe;               // "I" .. "V", or empty
    float massa = 0;              // areal mass of the type, kg/m²
    bool perMassa = false;        // a wall that passes by its areal mass, whatever its Yie
};

struct RigaGglSh {
    int slot = 0, struttura_tipo = 0, zona = 0;
    float superficie = 0;
    QString esposizione;          // as stored
    float ggl_sh = 0;             // g × Fc
    EsitoVerifica esito = EsitoVerifica::NonRichiesta;
    bool valoreFuoriLimite = false;   // above the limit where the check is asked, before any exemption
    bool schermaturaMancante = false; // Fc exactly 1
};

// Whether the open project's structures toward other dwellings are checked against LimiteUInterna: by
// the kind of intervention, never in category E.8 nor in climatic zones A and B.
bool VerificaDivisoriRichiesta();
// The structures of the thermal zones, in slot order.
std::vector<RigaTrasmittanza> VerificheTrasmittanze();
// The opaque structures of the thermal zones towards the outside, in slot order, checked against the
// limits of the rules' date; "non richiesta" in zone F and where Im,s is below 290 W/m².
std::vector<RigaParametriDinamici> VerificheParametriDinamici();
// The |Yie| limit of a wall (`orizzontale` false) or of a horizontal or inclined structure for a title
// requested on `data`.
float LimiteYie(bool orizzontale, const QDate &data);
// Im,s: the greatest monthly mean irradiance on the horizontal plane of the site's climate data, W/m².
float IrradianzaMensileMassimaOrizzontale(const TipoDatiClimatici &clima);
// Whether the site asks the summer check of the opaque envelope (areal mass or Yie): not in zone F,
// and only where Im,s reaches IrradianzaMinimaVerificaEstiva.
bool VerificaEstivaOpacheRichiesta(const TipoDatiClimatici &clima);
// The windows of the thermal zones facing east to west, in slot order; the region of the project's
// province is asked of `ambiente` once, and only when a window is listed.
std::vector<RigaGglSh> VerificheGglSh(AmbienteCalcolo &ambiente);

// The summer quality class of a time shift in hours: "I" 12 < S <= 24, "II" 10 < S <= 12,
// "III" 8 < S <= 10, "IV" 6 < S <= 8, "V" 0 < S <= 6; none for 0 (no value) or above 24 h.
QString ClasseQualitaSfasamento(float sfasamento);
