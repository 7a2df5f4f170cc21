// The balance of each zone as the documents and files write it: the envelope's terms of the heating and
// cooling balances, what each zone's emission and control deliver, take and lose, the hot water, fans and
// lighting each zone is charged, the unheated spaces' temperature and gains, the mean internal load and
// the PV field's use. Every figure is formed here, once, from the steps' own series, so that every file
// writes the same number and a writer only converts units. Energies in MJ, [month][zone] with month 0 the
// year (the twelve months' sum, in month order; for an efficiency, the year's output over its input).
// Part of the result store (StatoCalcolo::bilancio_zone); included by stato_calcolo.h only, after its
// series types.
#pragma once

// The envelope balance of a zone over the service's days.
struct InvolucroZona {
    MesiZone extra_flusso{};        // the zone's own radiation to the sky
    MesiZone trasmissione{}, ventilazione{}, apporti_solari{}, apporti_interni{}, fabbisogno{};

    bool operator==(const InvolucroZona &) const = default;
};

// A subsystem of a zone: what it delivers, what it takes in, its loss (input - output) and efficiency.
struct SottosistemaZona {
    MesiZone uscita{}, ingresso{}, perdite{}, rendimento{};

    bool operator==(const SottosistemaZona &) const = default;
};

using MesiZoneNR = std::array<PerZonaNR, MesiAnno + 1>;   // [month][unheated zone]

// An unheated space: its temperature (degC) by its reduction factor, and its solar gains and radiation to
// the sky over the plant's heating days (MJ).
struct BilancioNonRiscaldata {
    PerZonaNR btr{};
    MesiZoneNR temperatura{}, apporti_solari{}, extra_flusso{};

    bool operator==(const BilancioNonRiscaldata &) const = default;
};

struct BilancioPerZona {
    InvolucroZona riscaldamento, raffrescamento;
    SottosistemaZona emissione_H, regolazione_H, emissione_C, regolazione_C;
    // The zone's share of the building's hot water: its daily volume (l/day) and its monthly need.
    PerZona acs_litri_giorno{};
    MesiZone acs{};
    // The air-handling unit's fans' electricity charged to the zone by the air it takes.
    MesiZone ventilazione{};
    // A lighting zone's (a thermal zone's, or an autonomous one's by its own slot) lamps and controls.
    MesiZone illuminazione{};
    // The zone's mean internal gains over its heating days, W.
    PerZona carico_sensibile{};
    BilancioNonRiscaldata non_riscaldate;
    // The PV field by month (0 the year): produced, used on site by each service (H C W V L T), and what
    // the services do not use.
    SerieMesi fv_prodotta{}, fv_esportata{};
    ServiziMesi fv_usata{};
    // The hot water's need per unit of heated volume, kWh/m3 (the Lombardia scheme's index for the uses
    // other than dwellings; EP_W_nd is the one per floor area).
    float EP_W_nd_volume = 0;
    // Over the zones in use: their internal heat capacity Cm (kJ/K) and their design air changes times
    // their volume (m3/h).
    float Cm_edificio = 0, ricambi_aria = 0;

    bool operator==(const BilancioPerZona &) const = default;
};

// Forms the record from the last building run's series (the end of every building run).
void RegistraBilancioZone();
