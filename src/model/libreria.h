// The project's own library (structure types with their layers and windows, thermal-bridge types) and
// its networks (pipes, ducts) and lighting zones.
#pragma once

#include "model/campi.h"

#include <QByteArray>
#include <QString>

#include <array>

inline constexpr int LunghezzaDescrizioneMateriale = 100;
inline constexpr int LunghezzaTipologiaMateriale = 25;

// Material of a layer; the same values as a record of the materials archive.
struct MaterialeStrato {
    QString usato;                 // "S" when the layer slot holds a layer
    QString descrizione;           // 100 characters
    QString tipologia;             // 25 characters
    float densita = 0;             // [kg/m³]
    float permeabilita1 = 0;       // dry range [10⁻¹² kg/(m·s·Pa)]
    float permeabilita2 = 0;       // humid range
    float conducibilita = 0;       // [W/mK]
    float capacita_termica = 0;    // [kJ/(kg·K)]
    float resistenza_vapore = 0;
    float maggiorazione = 0;       // [%]
    float conduttanza = 0;         // [W/m²K], used when the conductivity is not positive

    bool operator==(const MaterialeStrato &) const = default;
};

// One layer of a structure type; a slot holds a layer when its material's flag is "S".
struct Strato {
    float spessore = 0;            // [m]; 0 = no layer in this slot
    MaterialeStrato materiale;
    int pattern = 0;               // 0 none, 1 own picture in customPattern, 2.. a standard hatch
    int calcola_massa_superficiale = 0;   // flag, -1 true
    int posizione = 0;             // sort key
    QByteArray customPattern;      // encoded picture, empty for none

    bool operator==(const Strato &) const = default;
};

// One window of a glazed type; slot 2 is the second window of a double window.
struct Serramento {
    float area_vetro = 0;
    float spessore_vetro = 0;
    float trasm_vetro = 0;
    float area_telaio = 0;
    float spessore_telaio = 0;
    float trasm_telaio = 0;
    float res_inter = 0;
    int n_vetri = 0;
    float perimetro_vetro = 0;
    float trasm_lineica = 0;
    float trasmittanza_vetrata = 0;
    int tipo_telaio = 0;
    int tipo_vetrata = 0;          // 0 "Vetrata doppia", 1 "Vetrata tripla", 2 "Vetrata singola", -1 none
    int tipo_emiss = 0;
    int tipo_dimensioni = 0;
    int tipo_gas = 0;

    bool operator==(const Serramento &) const = default;
};

// The opaque panel of the window of the same slot; saved inside the window's element.
struct PannelloSerramento {
    float area_pannello = 0;
    float trasm_pannello = 0;
    float perimetro_pannello = 0;
    float trasm_lineica_pannello = 0;

    bool operator==(const PannelloSerramento &) const = default;
};

inline constexpr int MaxStratiTipo = 12;   // layers in use: slots 1..12
inline constexpr int SlotStratiTipo = 20;  // the record holds slots 0..20
inline constexpr int MaxSerramentiTipo = 2;

// A structure type of the project library; placed structures name type n by its slot.
struct StrutturaEdiliziaTipo {
    QString usato;
    QString descrizione;
    QString categoria;
    std::array<Strato, SlotStratiTipo + 1> Strati{};
    float adduttanza_interna = 0;
    float adduttanza_esterna = 0;
    float trasmittanza = 0;
    float resistenza_termica = 0;
    float spessore_totale = 0;
    QString tipos;                 // "O" opaque, "V" glazed
    float emissivita = 0;
    std::array<Serramento, MaxSerramentiTipo + 1> Serramenti{};
    int nserr = 0;                 // 0 "Singolo" (slot 1), 1 "Doppio" (slots 1 and 2), 2 "Non indicato"
    float resistenza_interspazio = 0;
    float resistenza_tapparella = 0;
    float massa_frontale = 0;
    std::array<PannelloSerramento, MaxSerramentiTipo + 1> Pannelli{};
    float resistenza_termica_sup_interna = 0;
    float resistenza_termica_sup_esterna = 0;
    float Ci = 0;
    float Yie = 0;
    int isolamento_interno = 0;    // -1: insulated from the inside or in a cavity

    bool operator==(const StrutturaEdiliziaTipo &) const = default;
};

// A thermal-bridge type of the project library; placed bridges name type n by its slot.
struct PonteTermicoTipo {
    QString usato;
    QString descrizione;
    QString tipologia;
    float R_parete1 = 0;
    float R_parete2 = 0;
    float s1 = 0;
    float s2 = 0;
    float l1 = 0;
    float l2 = 0;
    float trasm_lin = 0;           // psi [W/mK]
    float A = 0;
    float cond_met = 0;
    float spes_met = 0;

    bool operator==(const PonteTermicoTipo &) const = default;
};

// One pipe of the heating or of the hot-water network.
struct Tubazione {
    QString usato;
    float lunghezza = 0;
    float trasmittanza_lineica = 0;
    int trasmittanza_lineica_tipo = 0;
    float trasmittanza_lineica_di = 0;
    float trasmittanza_lineica_deltatetafa = 0;
    float trasmittanza_lineica_spes1 = 0;
    float trasmittanza_lineica_lambda1 = 0;
    float trasmittanza_lineica_spes2 = 0;
    float trasmittanza_lineica_lambda2 = 0;
    float trasmittanza_lineica_spes3 = 0;
    float trasmittanza_lineica_lambda3 = 0;
    float trasmittanza_lineica_lambdaG = 0;
    float trasmittanza_lineica_z = 0;
    float trasmittanza_lineica_E = 0;
    int temp_ambiente_tipo = 0;
    int locale_non_riscaldato_tipo = 0;
    int temp_fluido_tipo = 0;
    float temp_fluido_temperatura_mandata = 0;
    float temp_fluido_temperatura_ritorno = 0;
    float temp_fluido_temperatura_setpoint = 0;
    float temp_fluido_esponente_curva_caratteristica = 0;
    float temp_fluido_potenza_nominale_terminali = 0;
    float temp_fluido_costante_B = 0;
    float temp_fluido_differenza_temperatura_progetto = 0;
    int temp_fluido_tipo_regolazione = 0;   // thermal zone served: 0 all, n zone n
    QString descrizione;
    float coefficiente_recuperabilita = 0;
    int posizione_tubazione = 0;   // 0..8 fixed places, 8 + n running in unheated zone n
    float portata_acqua = 0;       // heating network only
    int tipo_tubo = 0;

    bool operator==(const Tubazione &) const = default;
};

// Position codes of a pipe above this one name an unheated zone: 8 + n is unheated zone n.
inline constexpr int BasePosizioneTubazioneZonaNonRiscaldata = 8;

// One air duct of the air-handling plant.
struct Condotta {
    QString usato;
    float lunghezza = 0;
    float trasmittanza_lineica_isolante = 0;
    float spessore_isolante = 0;
    float l1 = 0;
    float l2 = 0;
    int tipologia = 0;
    int ubicazione = 0;            // 0 outside, k thermal zone k
    QString descrizione;
    QString zone_servite;          // zone numbers in three digits each, joined
    int inizia = 0;                // n thermal zone n, 1000 + m duct m
    int fine = 0;                  // 1 connected to the heat recovery unit

    bool operator==(const Condotta &) const = default;
};

// One lighting zone described apart from the thermal zones.
struct ZonaIlluminazione {
    QString usato;
    QString descrizione;
    float superfice = 0;
    // The served thermal zone as its position from 0 among the zones in use: thermal zone n is n - 1.
    // The lighting dialog edits it that way and the file stores it as held.
    int zona_termica = 0;
    float potenza_elettrica_illuminazione = 0;
    int sistema_controllo_illuminazione = 0;
    int tipologia_zona_illuminazione = 0;
    int penetrazione_luce_illuminazione = 0;
    int controllo_luce_illuminazione = 0;
    int impianto_installato_illuminazione = 0;
    float lx_illuminazione = 0;
    float Foc = 0;
    float Fa = 0;

    bool operator==(const ZonaIlluminazione &) const = default;
};

extern const TabellaCampi CampiMaterialeStrato;
// A layer's element carries its own fields with the material's between them; `customPattern` is written
// only when `pattern` is 1, by explicit code.
extern const TabellaCampi CampiStrato;
// A window's element carries the window's fields and then those of the panel of the same slot.
extern const TabellaCampi CampiSerramento;
extern const TabellaCampi CampiPannelloSerramento;
// Flat fields of a structure type; the picture, the layers and the windows are nested lists written by
// explicit code after them.
extern const TabellaCampi CampiStrutturaEdiliziaTipo;
extern const TabellaCampi CampiPonteTermicoTipo;
// Pipes: the two networks write their fields in different orders, and only the heating network writes
// `portata_acqua`.
extern const TabellaCampi CampiTubazione;
extern const TabellaCampi CampiTubazioneACS;
extern const TabellaCampi CampiCondotta;
extern const TabellaCampi CampiZonaIlluminazione;
