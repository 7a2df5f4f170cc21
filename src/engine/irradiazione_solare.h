// Solar geometry and the isotropic model of the monthly irradiation on a tilted plane, shared by the
// solar collectors, the photovoltaic modules and the vertical irradiations of the climate archive.
// Angles in degrees; irradiations are monthly means of daily values, MJ/m² per day.
#pragma once

// Declination of each month, degrees (months 1..12).
extern const float DeclinazioneSolare[13];
// Sunset hour angle of the horizontal plane and daily extraterrestrial irradiation on it, by month
// 1..12 and latitude 37..47° (column 0 is 37°).
extern const float AngoloOrarioTramonto[13][11];
extern const float IrradiazioneExtraatmosferica[13][11];

// The tables are constants; this only marks where each user of the model starts.
void ImpostaTabelleSolari();

// Ground reflectance of a surrounding-surface code; 0.2 for an unlisted code.
float AlbedoSuperficie(int codice);

// Latitude lookup of a month's value in one of the two tables: the 37° column up to 37°, the 47°
// column from 47° to 90°, linear between whole degrees in between; 0 outside 0..90°.
float ValoreLatitudine(const float (&tabella)[13][11], int mese, float phi);

enum class VarianteIrradiazione {
    Collettori,    // diffuse fraction from the clearness index; result KT·H0·R·days
    Fotovoltaico,  // diffuse fraction from the data; result Hh·R·days
    DatiClimatici, // diffuse fraction from the data (clearness index when none); result KT·H0·R per day
};

// Every quantity of one month's model, as the developer listing names them.
struct IrradiazioneMese {
    float phi = 0, beta = 0, gamma = 0, rho = 0;
    float delta = 0, omega_s = 0, H0 = 0;
    float t = 0, u = 0, v = 0, Th = 0, Uh = 0;
    // First start and last end of the hours in which the sun is above the horizon and in front of
    // the plane (both 0 when it never is).
    float omega_primo = 0, omega_secondo = 0;
    float Hbh = 0, Hb = 0, Rb = 0, R = 0;
    float Hh = 0, Hd = 0, KT = 0, frazione_diffusa = 0;
    float H = 0;         // daily irradiation on the plane, R·Hh
    float risultato = 0; // the variant's result
};

// One month of the model on the plane (phi, beta, gamma) with ground reflectance rho and the
// horizontal diffuse and direct daily irradiation. `RbPrecedente` is the beam ratio kept when the
// horizontal plane sees no sun (the previous month's).
IrradiazioneMese CalcolaIrradiazioneMese(int mese, float phi, float beta, float gamma, float rho, float diffusa,
                                         float diretta, VarianteIrradiazione variante, float RbPrecedente = 0);
