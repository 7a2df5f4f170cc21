// The checks of the single components of the envelope: each placed structure's transmittance
// against its legal and Ecobonus limits, the opaque structures' periodic transmittance with the
// quality class of their time shift, and the windows' solar transmittance with their shading. The
// rows say which structures are listed and what each check gives; the results window and the
// calculation report format them each in their own way.
#pragma once

#include <QString>

#include <vector>

class AmbienteCalcolo;

inline constexpr float LimiteYieVerticale = 0.12f;     // W/m²K, walls not facing north
inline constexpr float LimiteYieOrizzontale = 0.2f;    // W/m²K, horizontal structures ("OZ")
inline constexpr float LimiteGglSh = 0.35f;            // glass and shading of windows facing E..W
inline constexpr float LimiteUInterna = 0.8f;          // W/m²K, structures towards the inside

enum class EsitoVerifica { Si, No, NonRichiesta };

// "SI", "NO", "Non richiesta".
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
    QString tipo;                 // "verticale " + exposure, or "orizzontale"
    float Yie = 0;
    float limite = 0;             // 0 facing north
    EsitoVerifica esito = EsitoVerifica::No;
    float fattore_attenuazione = 0, sfasamento = 0;
    QString classe;               // "I" .. "V", or empty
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

// The structures of the thermal zones, in slot order.
std::vector<RigaTrasmittanza> VerificheTrasmittanze();
// The opaque structures of the thermal zones towards the outside, in slot order.
std::vector<RigaParametriDinamici> VerificheParametriDinamici();
// The windows of the thermal zones facing east to west, in slot order; the region of the project's
// province is asked of `ambiente` once, and only when a window is listed.
std::vector<RigaGglSh> VerificheGglSh(AmbienteCalcolo &ambiente);

// The summer quality class of a time shift in hours: "I" 12 < S <= 24, "II" 10 < S <= 12,
// "III" 8 < S <= 10, "IV" 6 < S <= 8, "V" 0 < S <= 6; none for 0 (no value) or above 24 h.
QString ClasseQualitaSfasamento(float sfasamento);
