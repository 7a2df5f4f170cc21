// Records of the zones of a project: thermal zones with their spaces and list choices, and the
// constant-temperature and unheated zones that border them. The field tables list the fields in the
// order in which the project file writes them, which is not always the order of the record.
#pragma once

#include "model/campi.h"

#include <QString>

#include <array>

// Cooling of a thermal zone; saved as "raffrescamento_" followed by each field name.
struct RaffrescamentoZona {
    int impianto_installato = 0;
    float temperatura_raffrescamento = 0;
    int ComboTipologiaTerminali = 0;
    int ComboTipologiaRegolazione = 0;
    int ComboTipologiaSistema = 0;
    int ComboTipologiaMacchina = 0;
    int ComboTipologiaAzionamento = 0;
    float PotenzaMacchinaFrigorifera = 0;
    int ComboVelocitaVentilatore = 0;
    int ComboFattoreSporcamento = 0;
    float lunghezza_equivalente = 0;
    float percentuale_portata_nominale_interna = 0;
    float percentuale_portata_nominale_esterna = 0;
    float percentuale_portata_acqua = 0;
    float percentuale_portata_glicole = 0;
    float differenza_temperatura_riferimento = 0;
    int valvola_press_term = 0;
    int acqua_condensazione_portata_fissa = 0;
    float EER1 = 0;
    float EER2 = 0;
    float EER3 = 0;
    float EER4 = 0;

    bool operator==(const RaffrescamentoZona &) const = default;
};

// Ventilation of a thermal zone.
struct VentilazioneZona {
    float ventilazione_naturale_tasso_minimo = 0;
    int ventilazione_naturale_tipo_ambiente = 0;
    int ventilazione_naturale_destinazione_uso = 0;
    float ventilazione_naturale_Fve_t = 0;
    float ventilazione_meccanica_Qve_op = 0;
    float ventilazione_meccanica_Qve_os = 0;
    float ventilazione_meccanica_ns = 0;
    int ventilazione_meccanica_destinazione_uso = 0;
    float ventilazione_meccanica_Fve_t = 0;
    float ventilazione_meccanica_Qve_0 = 0;
    int ventilazione_meccanica_tipo_sensore = 0;
    int ventilazione_meccanica_tipo_costruzione = 0;
    int ventilazione_meccanica_permeabilita = 0;
    int ventilazione_meccanica_schermatura = 0;
    int ventilazione_meccanica_ventilatore = 0;
    float ventilazione_meccanica_FCve = 0;
    int ventilazione_meccanica_free_cooling = 0;

    bool operator==(const VentilazioneZona &) const = default;
};

// One space (room) of a thermal zone.
struct Spazio {
    QString usato;
    int zona_termica = 0;
    float superficie = 0;
    float altezza = 0;
    QString descrizione;
    int piano = 0;
    int servizio_presente_H = 0;
    int servizio_presente_C = 0;
    int servizio_presente_W = 0;
    int servizio_presente_V = 0;
    int servizio_presente_L = 0;
    int servizio_presente_T = 0;

    bool operator==(const Spazio &) const = default;
};

inline constexpr int MaxSpaziZona = 200;

// A thermal zone: zone n lives in slot n of ZoneTermiche.
struct ZonaTermica {
    QString usato;
    float temperatura_interna = 0;
    float volume = 0;
    float numero_ricambi_aria = 0;
    float superficie = 0;
    int tipo_erogazione = 0;
    float occ = 0;
    float appele = 0;
    float appill = 0;
    float cuci = 0;
    float totapp = 0;
    float capacita_termica = 0;
    float nf = 0;
    float no = 0;
    float nx = 0;
    float tac = 0;
    float etav = 0;
    int tipo_ventilazione = 0;
    QString tipof;
    float nag = 0;
    float ndg = 0;
    float tla = 0;
    float etae = 0;
    float etac = 0;
    int numeroEnt = 0;
    QString Note;
    int tipo_terminale_erogazione = 0;
    int tipo_parete = 0;
    int temp_mandata_min_65 = 0;
    int tipo_altezza_interna = 0;
    float fattore_correzione_pannelli_radianti = 0;
    float volume_lordo = 0;
    float superfice_utile = 0;
    float rendimento_emissione = 0;
    int tipo_rendimento_emissione = 0;
    int tipo_capacita_termica = 0;
    int tipo_intonaco = 0;
    int tipo_isolamento = 0;
    int tipo_pareti_esterne = 0;
    int tipo_pavimentazione = 0;
    float potenza_ausiliari_pannelli_radianti = 0;
    float potenza_totale_pannelli_radianti = 0;
    int modalita_funzionamento_ausiliari_pannelli_radianti = 0;
    int tipo_terminale = 0;
    float temp_mandata = 0;
    float temp_ritorno = 0;
    float potenza_termica_progetto_terminali = 0;
    float esponente_curva_caratteristica = 0;
    float temperatura_set_point = 0;
    float litri_giorno_acs = 0;
    RaffrescamentoZona raffrescamento;
    float potenza_elettrica_illuminazione = 0;
    int sistema_controllo_illuminazione = 0;
    int tipologia_zona_illuminazione = 0;
    int penetrazione_luce_illuminazione = 0;
    int controllo_luce_illuminazione = 0;
    int impianto_installato_illuminazione = 0;
    float lx_illuminazione = 0;
    float Foc = 0;
    float Fa = 0;
    VentilazioneZona ventilazione;
    std::array<Spazio, MaxSpaziZona + 1> spazi{};   // slots 1..200

    bool operator==(const ZonaTermica &) const = default;
};

// List choices of a thermal zone (-1 nothing chosen); slot n of SelezioniZoneTermiche belongs to thermal
// zone n and has no slot flag of its own. The file writes them inside the zone's element.
struct SelezioniZonaTermica {
    int MassaTermicaIntonaco = 0;
    int MassaTermicaIsolamento = 0;
    int MassaTermicaPareti = 0;
    int MassaTermicaPavimentazione = 0;
    int CapacitaTermica = 0;
    int Emissione = 0;
    int RegolazioneSistema = 0;
    int RegolazioneTipologia = 0;
    int RegolazioneOttimizzatore = 0;
    int VentilazioneTipoEdificio = 0;
    int VentilazioneFacciate = 0;
    int VentilazionePermeabilita = 0;
    int VentilazioneClasse = 0;
    int RegolazioneTipo11300 = 0;
    int RegolazioneCaratteristiche11300 = 0;
    int RegolazioneTipoTerminale11300 = 0;

    bool operator==(const SelezioniZonaTermica &) const = default;
};

// A space outside the thermal zone that borders it, kept at a constant temperature; a placed structure
// names constant-temperature zone n with the code 1000 + n.
struct ZonaATemperaturaCostante {
    QString usato;
    float temperatura_interna = 0;
    float volume = 0;
    float numero_ricambi_aria = 0;       // with the outside [1/h]
    float numero_ricambi_aria_zt = 0;    // with the bordering thermal zone [1/h]
    int zona_termica = 0;                // bordering thermal zone (slot of ZoneTermiche)
    int numeroEnt = 0;
    QString Note;

    bool operator==(const ZonaATemperaturaCostante &) const = default;
};

// An unheated space bordering a thermal zone; a placed structure names unheated zone n with 2000 + n.
struct ZonaNonRiscaldata {
    QString usato;
    float volume = 0;
    float numero_ricambi_aria = 0;
    float numero_ricambi_aria_zt = 0;
    int zona_termica = 0;
    int numeroEnt = 0;
    QString Note;
    int tipo_calcolo = 0;                // 0 the correction factor is computed, otherwise Btrx holds it
    float Btrx = 0;

    bool operator==(const ZonaNonRiscaldata &) const = default;
};

extern const TabellaCampi CampiRaffrescamentoZona;
extern const TabellaCampi CampiVentilazioneZona;
extern const TabellaCampi CampiSpazio;

// The element of a thermal zone carries, in this order: its `Numero`, the fields of CampiZonaTermica,
// the zone's choices (CampiSelezioniZonaTermica over SelezioniZoneTermiche of the same slot), the fields
// of CampiZonaTermicaCoda (notes, cooling, ventilation), and last the list `spazi` of its spaces in use.
// Together the two zone tables cover every field of the record except `spazi`.
extern const TabellaCampi CampiZonaTermica;
extern const TabellaCampi CampiSelezioniZonaTermica;
extern const TabellaCampi CampiZonaTermicaCoda;

extern const TabellaCampi CampiZonaATemperaturaCostante;
extern const TabellaCampi CampiZonaNonRiscaldata;
