// Results of the reference-building runs and of the recommended interventions, which survive the reset
// of each building run. Indices in kWh/m² year. Included by stato_calcolo.h; include that header (or
// riferimento.h), not this one.
#pragma once

struct RisultatiRiferimento {
    // Limit run: reference heating, cooling and hot-water needs per floor area.
    float EP_H_nd_rif = 0, EP_C_nd_rif = 0, EP_W_nd_rif = 0;
    // Limit run: total, non-renewable and renewable primary-energy index of the reference building by
    // service.
    ValoriServizi EP_tot_rif{}, EP_nren_rif{}, EP_ren_rif{};
    // Class run: its primary-energy indices by service (the global non-renewable one is
    // Ep_gl_nren_edi_rif2019_2021).
    ValoriServizi EP_tot_rif_classe{}, EP_nren_rif_classe{}, EP_ren_rif_classe{};
    // Emissions by service of the limit run and of the class run, kg CO2/m² year.
    ValoriServizi CO2_rif{}, CO2_rif_classe{};
    // Limit run: global efficiencies of the reference building.
    float eta_H_rif = 0, eta_C_rif = 0, eta_W_rif = 0;
    // Class run, on the 2019/2021 column of the reference values: its needs and efficiencies, and the
    // whole building's total primary-energy index. The certificate's envelope quality and the
    // nearly-zero-energy building read these whatever the permit's date.
    float EP_H_nd_rif_classe = 0, EP_C_nd_rif_classe = 0, EP_W_nd_rif_classe = 0;
    float eta_H_rif_classe = 0, eta_C_rif_classe = 0, eta_W_rif_classe = 0;
    float EP_gl_tot_rif_classe = 0;
    // The nearly-zero-energy building's reference: the 2019/2021 column with the building's own plant
    // kinds (the limit run's when the title is on that column), its needs, total index and efficiencies.
    float EP_H_nd_rif_qz = 0, EP_C_nd_rif_qz = 0, EP_gl_tot_rif_qz = 0;
    float eta_H_rif_qz = 0, eta_C_rif_qz = 0, eta_W_rif_qz = 0;
    // The reference's own efficiency unbounded (its service taking no non-renewable primary energy):
    // the limit then asks an unbounded efficiency. Of the limit run, and of the nearly-zero run.
    bool eta_H_rif_illimitata = false, eta_C_rif_illimitata = false, eta_W_rif_illimitata = false;
    bool eta_H_rif_qz_illimitata = false, eta_C_rif_qz_illimitata = false, eta_W_rif_qz_illimitata = false;

    // Recommended interventions: the index reachable after the last active one and the payback (years).
    float prestazione_raggiungibile = 0, tempo_ritorno_interventi = 0;
    QString MessaggioGeneratoreSostitutivo;
    // Slot 1..6 of the recommended intervention being calculated while CalcoloInterventoRinnovabili is
    // set; 0 when the caller names none.
    int InterventoRinnovabiliCorrente = 0;

    bool operator==(const RisultatiRiferimento &) const = default;
};
