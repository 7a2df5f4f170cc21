// Placed (dispersing) structures and thermal bridges of a project, and the codes by which a placed
// structure names its owner zone and its neighbour.
#pragma once

#include "model/campi.h"

#include <QString>

#include <array>

// Owner codes (`zona_termica` of a placed structure): n is thermal zone n, 1000 + n constant-temperature
// zone n, 2000 + n unheated zone n. Adjacency codes (`adiacenza`): 1 outside, 1000 + n, 2000 + n,
// 3000 ground, 4000 an internal (heated) space. So 1 is thermal zone 1 as owner and the outside as
// neighbour.
inline constexpr int BaseCodiceZonaTemperaturaCostante = 1000;
inline constexpr int BaseCodiceZonaNonRiscaldata = 2000;
inline constexpr int AdiacenzaEsterno = 1;
inline constexpr int AdiacenzaTerreno = 3000;
inline constexpr int AdiacenzaInterno = 4000;

constexpr int CodiceZonaTemperaturaCostante(int n) { return BaseCodiceZonaTemperaturaCostante + n; }
constexpr int CodiceZonaNonRiscaldata(int n) { return BaseCodiceZonaNonRiscaldata + n; }

enum class TipoCodiceZona {
    Nessuno,              // not a valid code where it stands
    ZonaTermica,
    TemperaturaCostante,
    NonRiscaldata,
    Esterno,
    Terreno,
    Interno,
};

struct CodiceZona {
    TipoCodiceZona tipo = TipoCodiceZona::Nessuno;
    int numero = 0;       // zone number for the three zone kinds, 0 otherwise

    bool operator==(const CodiceZona &) const = default;
};

// Meaning of an owner code (`zona_termica` of a placed structure).
CodiceZona DecodificaZonaProprietaria(int codice);
// Meaning of an adjacency code (`adiacenza`).
CodiceZona DecodificaAdiacenza(int codice);
// Text of an adjacency code in the structures grid: "esterno", "ZTC03", "ZNR12", "terreno", "interno";
// empty for a code that names nothing.
QString TestoAdiacenza(int codice);

inline constexpr int MesiAreeEquivalenti = 12;

// One placed wall, floor, roof or window of a zone.
struct StrutturaEdilizia {
    QString usato;
    int zona_termica = 0;          // owner code
    int locale = 0;
    float superficie = 0;          // net area [m²]
    int struttura_tipo = 0;        // slot of StruttureEdilizieTipo
    float trasmittanza_totale = 0;
    QString esposizione;           // two characters: "N ", "NE", "E ", "SE", "S ", "SO", "O ", "NO", "OZ"
    int adiacenza = 0;             // adjacency code
    float areaeq = 0;              // mean solar equivalent area [m²]
    float colore = 0;
    float Fer = 0;
    float Ft = 0;
    float g = 0;
    float Fc = 0;
    float angolo = 0;
    float dsub = 0;
    float csub = 0;
    float bsuh = 0;
    float asuh = 0;
    float angoloOrizz = 0;
    float angoloVert = 0;
    int tipo_terreno = 0;
    int localizzazione = 0;
    int tipo_isolamento = 0;
    int collocazione = 0;
    float p = 0;
    float lambda_ter = 0;
    float w = 0;
    float D = 0;
    float dis = 0;                 // only older files carry it
    float lambda_is = 0;
    float z = 0;
    float Uw = 0;
    float epsilon = 0;             // only older files carry it
    float trasm_pavi = 0;
    float fv = 0;
    int inclinata = 0;
    int trascurabile = 0;
    int tipovetro = 0;
    int tipomuro = 0;
    int handleDXF = 0;
    int tipoAreaequivalente = 0;   // 0 opaque, 1 glazed, 2 not exposed to the sun
    int NumeroEntita = 0;
    float Fpt = 0;
    QString Note;
    int terreno_metodo_calcolo = 0;     // 0 analytic method of UNI EN ISO 13370, 1 simplified of UNI/TS 11300-1
    int terreno_ambiente_confinante = 0;
    std::array<float, MesiAreeEquivalenti + 1> aree_equivalenti_Mese{};   // months 1..12
    float Rf = 0;                  // -1 not given
    float Rsi = 0;                 // -1 standard value
    float Rse = 0;                 // -1 standard value
    float Rn = 0;
    float dn = 0;
    float superficie_lorda = 0;
    float H = 0;
    float Eps = 0;
    float Rg = 0;
    float Uf = 0;
    float capacita_interna = 0;    // computed by the calculation, never saved
    float capacita_esterna = 0;    // computed
    int falda = 0;
    float volume_aria_piano_interrato = 0;
    float trasmittanza_periodica = 0;   // computed
    // A U of the placed structure's own in place of its type's, set only while the project stands as
    // its reference building (0: the type's); never saved.
    float trasmittanza_propria = 0;
    float fattore_attenuazione = 0;     // computed
    float sfasamento = 0;               // computed
    int contribuisceH_primo_T = 0;

    bool operator==(const StrutturaEdilizia &) const = default;
};

// One placed linear thermal bridge.
struct PonteTermico {
    QString usato;
    float lunghezza = 0;
    float trasmittanza = 0;
    int struttura_edilizia = 0;    // slot of StruttureEdilizie that carries the bridge
    int ponte_tipo = 0;            // slot of PontiTermiciTipo
    int locale = 0;
    QString Note;
    int handleDXF = 0;
    int NumeroEntita = 0;

    bool operator==(const PonteTermico &) const = default;
};

extern const TabellaCampi CampiStrutturaEdilizia;
extern const TabellaCampi CampiPonteTermico;
