// The reference building (the project with prescribed transmittances and plant efficiencies), its runs
// and results, and the recommended interventions with the performance they reach.
#pragma once

#include "engine/edificio_riferimento.h"
#include "engine/stato_calcolo.h"

#include <array>
#include <optional>
#include <vector>

// The derived solar quantities (equivalent areas, shading factors) of every dispersing structure in
// use, recomputed from its current data and type.
void RicalcolaGrandezzeSolariStrutture();

// What the reference runs of one calculation make from the project alone, kept for its later runs:
// the project's unheated zones' factors, its structures' derived quantities as each run starts, and
// for each table column the reference's envelope with the solar quantities it gives the structures.
// Each run puts the project back as it found it, so a later run of the same column would make them
// again to the bit. Held on the calculation's stack, one in force for the process: nothing survives it. A run
// that leaves the project its reference ends the keeping.
class RiferimentiDellaCalcolo {
public:
    RiferimentiDellaCalcolo();
    ~RiferimentiDellaCalcolo();
    RiferimentiDellaCalcolo(const RiferimentiDellaCalcolo &) = delete;
    RiferimentiDellaCalcolo &operator=(const RiferimentiDellaCalcolo &) = delete;

    // The holder of the calculation in course, when it still keeps; else none.
    static RiferimentiDellaCalcolo *InCorso();

    struct Involucro {
        const TabelleRiferimento *tabelle = nullptr;
        int zona_climatica = -1;
        PerZonaNR btr{};
        // The envelope's part of the value, as made (before it was written).
        struct Tipo {
            int slot = 0;
            float trasmittanza = 0, Ci = 0;
        };
        std::vector<Tipo> tipi;   // each without layers, as the reference has them
        std::vector<RiferimentoStruttura> strutture;
        std::vector<RiferimentoZonaNonRiscaldata> zone_non_riscaldate;
        std::vector<RiferimentoPonteTipo> ponti;
        // The structures' derived quantities once it was written and its solar quantities made, with
        // the last shading factors and July shading those left.
        std::vector<DerivatiStruttura> solari;
        std::array<float, 13> ombreggiamento{};
        float schermature_luglio = 0;
    };

    std::optional<PerZonaNR> btr;
    std::optional<std::vector<DerivatiStruttura>> derivati_progetto;
    std::vector<Involucro> involucri;
    void Finisci() { attivo_ = false; }

private:
    RiferimentiDellaCalcolo *prima_;
    bool attivo_ = true;
};

// The table of DM 26/06/2015 All. 1 App. A § 1.1 that gives a placed structure its reference U, by its
// kind and what it faces: Tab. 1 the vertical opaque structures toward outside, unheated spaces or the
// ground (a wall against the ground included), Tab. 2 the roofs (horizontal toward outside air, or a
// ceiling under an unheated attic), Tab. 3 the floors (over the ground, an unheated space, a zone at
// constant temperature or outside air, as a portico), Tab. 4 the windows, Tab. 5 the partitions between
// units; none for a structure without a type or of another kind.
enum class TabellaAppendiceA { Nessuna, Pareti, Coperture, Pavimenti, ChiusureTrasparenti, Divisori };
struct StrutturaEdilizia;
TabellaAppendiceA TabellaRiferimentoStruttura(const StrutturaEdilizia &s);

// Whether the reference building that sets the limits takes the first column of DM 26/06/2015
// Appendice A Tabelle 1-4 in `anno` (the year of the permit request): until 2018 for public buildings,
// until 2020 for the others; the second column after. Where the project's region brought the
// nearly-zero-energy requirements forward, the second column from its date.
bool ValoriRiferimento2015(int anno);

// The reference of the nearly-zero-energy building (DM 26/06/2015 All. 1 § 3.4): a run on the 2019/2021
// column with the building's own plant kinds, or the limit run's values when that run was on it.
void CalcolaValoriRiferimentoQuasiZero(int con_stato);
void CopiaValoriRiferimentoQuasiZero();

// DM 26/06/2015 All. 1 App. A Tab. 8 in a reference run: the hot-water efficiency of the carrier that
// makes it (the building's own water heater's, else the generator's fuel), and the heat pumps at their
// seasonal 3.00 (heating) and 2.50 (hot water) in place of what their bins gave, the heating pump's and
// the hot-water pump's.
float RendimentoGenerazioneACSRiferimento();
// In a reference run, whether its hot water is the building's own gas or LPG heater's (charged at that
// fuel's factors), not the heating generator's.
bool AcquaCaldaRiferimentoDaScaldacquaProprio();

// Whether the run in course is a reference building's inside a calculation that keeps its references
// and ends with the real building's run: what only the papers of the real building read (the legal
// checks of each structure, the zones' record), which that run clears and makes again, this one need not
// make. A reference run that leaves the project its reference, or one called alone, makes them.
bool CorsaRiferimentoDellaCalcolo();
void RendimentiStagionaliPompaCaloreRiferimento();
void RendimentoStagionalePompaCaloreACSRiferimento();

// The recommended interventions applied one after the other on the project, each calculated; fills
// prestazione_raggiungibile and tempo_ritorno_interventi and puts the project back.
void CalcolaClasseGeneratoreSostitutivo();

extern float &EP_H_nd_rif, &EP_C_nd_rif, &EP_W_nd_rif;
extern ValoriServizi &EP_tot_rif, &EP_nren_rif, &EP_ren_rif;
extern ValoriServizi &EP_tot_rif_classe, &EP_nren_rif_classe, &EP_ren_rif_classe;
extern ValoriServizi &CO2_rif, &CO2_rif_classe;
extern float &eta_H_rif, &eta_C_rif, &eta_W_rif;
extern float &EP_H_nd_rif_classe, &EP_C_nd_rif_classe, &EP_W_nd_rif_classe;
extern float &eta_H_rif_classe, &eta_C_rif_classe, &eta_W_rif_classe;
extern float &EP_gl_tot_rif_classe;
extern float &EP_H_nd_rif_qz, &EP_C_nd_rif_qz, &EP_gl_tot_rif_qz;
extern float &eta_H_rif_qz, &eta_C_rif_qz, &eta_W_rif_qz;
extern float &prestazione_raggiungibile, &tempo_ritorno_interventi;
extern QString &MessaggioGeneratoreSostitutivo;
extern int &InterventoRinnovabiliCorrente;
