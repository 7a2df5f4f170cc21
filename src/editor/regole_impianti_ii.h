// The rules of the distribution, lighting and renewable pages without widgets: the distribution method,
// the distribution-efficiency and peak-power dialogs, the lighting-zone count, the biomass generator's
// zone boxes and the cogeneration unit's operation mode. The window applies what they answer.
#pragma once

#include <QString>

#include <optional>
#include <vector>

struct EffettiControlli;

// ---- Distribution ---------------------------------------------------------------------------------

// OptionDis(0) simplified or OptionDis(2) analytic: the pipe networks' tab shown only for the analytic
// method, their grids filled by name; the method stored and the project marked modified by a user's
// choice (the display's setting only shows).
EffettiControlli RegolaMetodoDistribuzione(int indice, bool dallUtente);
// "Scegli..." of the distribution efficiency: frmDistribuzione through the provider; a confirmed answer
// is stored into etad_11300_2 and shown in Text1(41) "0.000"; a cancelled one changes nothing.
EffettiControlli SceltaRendimentoDistribuzione();

// ---- Lighting zones -------------------------------------------------------------------------------

// The count an answer to the lighting-zone question gives: empty 0, rounded, above 100 held to 100;
// nullopt for a negative answer or one that is no number (the count is then kept).
std::optional<int> ContaZoneIlluminazioneDaRisposta(const QString &risposta);
// Command13: without thermal zones the warning; otherwise the count asked ("inboxs"), stored, and for a
// count above 0 frmZoneIlluminazione shown. True when the list was shown. Marks nothing itself.
bool ElencoZoneIlluminazione();

// ---- Photovoltaic ---------------------------------------------------------------------------------

// Command3(0): frmFotovPicco; the factor chosen stored into rinnovabili_fv_Kpv and shown in Text1(72)
// "#####0.000", the project marked modified. A cancelled dialog changes nothing.
EffettiControlli SceltaFattorePicco();

// ---- Biomass generator's zones --------------------------------------------------------------------

// One box per thermal zone in use: the zone number and its caption "Zona n - note".
struct CasellaZonaBiomasse {
    int zona;
    QString didascalia;
};
std::vector<CasellaZonaBiomasse> CaselleZoneBiomasse();
// The zones a stored list names (three digits each), skipping pieces that are no number above 0 and
// zones no longer in use.
std::vector<int> ZoneBiomasseServite(const QString &elenco);
// The list from the ticked zones (only zones in use), in increasing order, three digits each.
QString ElencoZoneBiomasse(const std::vector<int> &spuntate);
// True while the boxes are being ticked from the stored list.
extern bool AggiornamentoZoneBiomasse;

// ---- Cogeneration ---------------------------------------------------------------------------------

// The operation mode (0 nominal load, 1 variable load): the curve picture and its caption shown, the
// curve kind and "Imposta..." enabled, and for mode 1 the curves drawn (follow-up by name).
EffettiControlli RegolaFunzionamentoCogenerazione(int modo);
