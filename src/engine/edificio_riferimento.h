// The reference building as a value: what it changes in the project (each structure's U and factors,
// each zone's plant values, the building's plant), computed from the project and DM 26/06/2015
// All. 1 App. A without touching it, and written into the open project with the old values handed
// back, so that a reference run undoes exactly what it wrote.
#pragma once

#include "engine/parametri_riferimento.h"
#include "engine/stato_calcolo.h"
#include "model/libreria.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct Progetto;

// One placed structure in use: its own U, its equivalent U toward the ground, its bridges by
// percentage, and the glass and shading of a window.
struct RiferimentoStruttura {
    int slot = 0;
    float trasmittanza_propria = 0, trasm_pavi = 0, Fpt = 0, g = 0, Fc = 0;
};

// One structure type a structure in use names: its U (that of its first structure), its internal heat
// capacity, its layers (none in the reference).
struct RiferimentoTipo {
    int slot = 0;
    float trasmittanza = 0, Ci = 0;
    std::array<Strato, SlotStratiTipo + 1> Strati{};
    // Bit k set: layer slot k is a fresh layer, as the record is made. The writer keeps it true of
    // what it exchanges; whoever sets a layer here clears its bit.
    std::uint32_t strati_vuoti = (1u << (SlotStratiTipo + 1)) - 1;
};
static_assert(SlotStratiTipo + 1 < 32);

// An unheated zone in use whose correction factor the reference keeps.
struct RiferimentoZonaNonRiscaldata {
    int slot = 0;
    int tipo_calcolo = 0;
    float Btrx = 0;
};

struct RiferimentoPonteTipo {
    int slot = 0;
    float trasm_lin = 0;
};

// A thermal zone in use: emission, control and its cooling EER at the four declared loads.
struct RiferimentoEmissioneZona {
    int slot = 0;
    int tipo_rendimento_emissione = 0;
    float rendimento_emissione = 0, etac = 0;
    std::array<float, 4> EER{};
};

// A zone that the standard chiller cools in the class reference.
struct RiferimentoRaffrescamentoZona {
    int slot = 0;
    int impianto_installato = 0, ComboTipologiaSistema = 0;
};

// A zone slot (thermal or lighting) with lighting installed, in use or not.
struct RiferimentoIlluminazioneZona {
    int slot = 0;
    int controllo_luce_illuminazione = 0;
    float potenza_elettrica_illuminazione = 0;
};

// The building's data fields the reference sets: its generator (or the standard one), fuel and
// factors, the production plants, the utilisation, the hot water, the auxiliaries.
struct RiferimentoDatiEdificio {
    QString tipog, combustibile;
    int TipoCombustibile = 0;
    float PCI = 0, PCS = 0, fp_n_ren_fossile = 0, fp_ren_fossile = 0;
    int rinnovabili_biomasse = 0, rinnovabili_teleriscaldamento = 0, rinnovabili_cogenerazione = 0,
        rinnovabili_fotovoltaico = 0, rinnovabili_solare_termico = 0;
    int CheckPDC_raffrescamento = 0;
    int tipo_calcolo_rendimento_generazione = 0, rend_generazione_tipo_generatore = 0;
    float rend_generazione = 0;
    std::array<float, 11> EER{};
    int tipo_calcolo_etad = 0;
    float etad_11300_2 = 0;
    int acqua_calda = 0, ACSInRisc = 0, acqua_calda_tipo_apparecchio = 0, numero_tubazioniACS = 0;
    float acqua_calda_pompa_ricircolo_watt = 0;
    int acqua_calda_pompa_ricircolo_tipo = 0;
    float acqua_calda_pompa_collegamento_watt = 0, acqua_calda_pompa_collegamento_termica = 0;
    int acqua_calda_accumulo = 0;
    float acqua_calda_accumulo_S = 0, acqua_calda_accumulo_d = 0, acqua_calda_accumulo_lambda = 0,
          acqua_calda_accumulo_Kboll = 0, acqua_calda_accumulo_theta_s = 0, acqua_calda_accumulo_theta_a = 0;
    float potenza_ausiliari = 0, potenza_aux_ele_pieno_carico = 0, potenza_aux_ele_carico_intermedio = 0,
          potenza_aux_ele_carico_nullo = 0, potenza_elettrica_distribuzione = 0,
          rinnovabili_st_potenza_elettrica_circolo = 0;
};

// Everything a reference building writes. The same record holds the project's old values once written
// (the undo): writing it again puts them back.
struct ValoriRiferimento {
    bool presente = false;   // false where the site has no climatic zone A-F: nothing is written
    std::vector<RiferimentoTipo> tipi;
    std::vector<RiferimentoStruttura> strutture;
    std::vector<RiferimentoZonaNonRiscaldata> zone_non_riscaldate;
    std::vector<RiferimentoPonteTipo> ponti;
    std::vector<RiferimentoEmissioneZona> emissioni;
    std::vector<RiferimentoRaffrescamentoZona> raffrescamenti;
    std::vector<RiferimentoIlluminazioneZona> illuminazione, zone_illuminazione;
    RiferimentoDatiEdificio edificio;
    // The hot water's generation efficiency (App. A Tab. 8) by the carrier of what makes it: the
    // building's own water heater, else its heating generator. Held by the engine while written.
    float rendimento_generazione_acs = 0;
    // The building's own fuel water heater makes the reference's hot water (at its fuel's factors).
    bool acqua_calda_scaldacqua_proprio = false;
};

struct IngressoRiferimento {
    int zona_climatica = -1;          // the site's zone A..F as 0..5 (A and B share a column)
    bool impianti_standard = false;   // the class reference's standard plants
    PerZonaNR btr{};                  // each unheated zone's correction factor with the real envelope
};

// The reference building of `progetto` for `ingresso` on the column `tabelle` of App. A Tab. 1-4 (the
// calculation's choice of set and column), the project only read. `progetto` is the open project: the
// structures in use and each one's classification (what it faces, the ground's walls) are the
// calculation's own of it.
ValoriRiferimento CalcolaValoriRiferimento(const IngressoRiferimento &ingresso, const Progetto &progetto,
                                           const TabelleRiferimento &tabelle);

// Writes `valori` into the open project and returns the values it replaced, field for field; writing
// the returned record puts the project back as it was.
ValoriRiferimento ScriviValoriRiferimento(ValoriRiferimento valori);

// What the calculation itself makes of the structures a reference changes (their solar areas and
// shading, their periodic properties): a reference run's calculation leaves its own, and the project's
// come back with it (a run puts back the hot water's solar share beside them).
struct DerivatiStruttura {
    int slot = 0;
    float areaeq = 0, Fer = 0, angolo = 0, angoloOrizz = 0, angoloVert = 0;
    std::array<float, 13> aree_equivalenti_Mese{};
    float capacita_interna = 0, capacita_esterna = 0, trasmittanza_periodica = 0, fattore_attenuazione = 0,
          sfasamento = 0;
};
std::vector<DerivatiStruttura> LeggiDerivatiStrutture();
void RipristinaDerivatiStrutture(const std::vector<DerivatiStruttura> &derivati);
