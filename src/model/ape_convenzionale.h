// The building units of the conventional energy certificate of several units: one row per unit,
// rows 0 to 59, shown twenty at a time by the three certificate windows and saved in the project file
// under each field's name followed by the row number.
#pragma once

#include "model/campi.h"

#include <QString>

#include <array>

struct UnitaImmobiliareApeConvenzionale {
    QString datiApe_ApeConvenzionaleDescrizione;
    float datiApe_ApeConvenzionaleSuperficie = 0;
    float EdatiApe_ApeConvenzionaleEPgl_nren = 0;
    float EdatiApe_ApeConvenzionaleEPgl_ren = 0;
    float EdatiApe_ApeConvenzionaleEPgl_nren_edi_rif = 0;
    float datiApe_ApeConvenzionale_volume = 0;
    float datiApe_ApeConvenzionale_superficie_disperdente = 0;
    float datiApe_ApeConvenzionale_EPHnd = 0;
    float datiApe_ApeConvenzionale_Asol_su_Asup = 0;
    float datiApe_ApeConvenzionale_Yie = 0;
    float datiApe_ApeConvenzionale_ssuv = 0;
    float datiApe_ApeConvenzionale_co2 = 0;
    float datiApe_ApeConvenzionale_Energia_elettrica_da_rete = 0;
    float datiApe_ApeConvenzionale_consumo_combustibile = 0;
    float datiApe_ApeConvenzionale_kg_di_biomassa = 0;
    float datiApe_ApeConvenzionale_E_el_pv_out_tot = 0;   // the unit's PV output, MJ
    float datiApe_ApeConvenzionale_Q_sol_out_tot = 0;     // the solar heat the unit's hot water uses, MJ
    QString datiApe_ApeConvenzionale_tipog;
    QString datiApe_ApeConvenzionale_descrizione_generatore;
    int datiApe_ApeConvenzionale_TipoCombustibile = 0;
    int datiApe_ApeConvenzionale_anno_riscaldamento = 0;
    float datiApe_ApeConvenzionale_potenza_utile = 0;
    float datiApe_ApeConvenzionale_resa = 0;
    // Renewable and non-renewable indices and generation efficiencies, by service in the order
    // H, C, W, V, L, T, TOTALE.
    std::array<float, 7> datiApe_ApeConvenzionale_myEpi_ren{};
    std::array<float, 7> datiApe_ApeConvenzionale_myEpi_nren{};
    std::array<float, 7> datiApe_ApeConvenzionale_eta_2105{};
    QString datiApe_ApeConvenzionale_descrizione_generatore_acs;
    float resaACS = 0;
    float datiApe_ApeConvenzionale_Potenza_acs = 0;
    int datiApe_ApeConvenzionale_anno_raffrescamento = 0;
    int datiApe_ApeConvenzionale_anno_acs = 0;
    QString datiApe_ApeConvenzionale_descrizione_generatore_raffrescamento;
    float datiApe_ApeConvenzionale_potenza_raffrescamento = 0;
    QString datiApe_ApeConvenzionale_combustibile_acs;
    QString datiApe_ApeConvenzionale_combustibile_raffrescamento;
    // Plant register codes: heating (no letter), then C, W, V, L, T.
    std::array<QString, 6> datiApe_ApeConvenzionale_codice_catasto_impianti{};

    bool operator==(const UnitaImmobiliareApeConvenzionale &) const = default;
};

inline constexpr int NumeroUnitaApeConvenzionale = 60;
// Services in the order of the index arrays above.
inline constexpr const char *ServiziApeConvenzionale[7] = {"H", "C", "W", "V", "L", "T", "TOTALE"};
// Suffixes of the plant register codes.
inline constexpr const char *SuffissiCatastoImpianti[6] = {"", "C", "W", "V", "L", "T"};

// The fields of unit u in the project file, in the file's order: each element is named by the
// field and the unit's index u (0..59). resaACS has no element.
const TabellaCampi &CampiUnitaApeConvenzionale(int u);
// Texts the file keeps as they stand, outer blanks included (element names without the unit index);
// every other text of a unit is written trimmed. All are read back trimmed.
bool UnitaTestoComeSta(const char *elemento);

using TabellaUnitaApeConvenzionale = std::array<UnitaImmobiliareApeConvenzionale, NumeroUnitaApeConvenzionale>;
// The rows themselves are project data: Progetto::RigheApeConvenzionale.

// The unit last loaded from a project file, for the boxes of its row.
extern QString UnitaCaricataDescrizione;
extern float UnitaCaricataSuperficie;
extern float UnitaCaricataEPi;
extern float UnitaCaricataEPren;
extern float UnitaCaricataEPglnrenRif;
