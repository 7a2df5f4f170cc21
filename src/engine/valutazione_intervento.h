// One recommended intervention evaluated on its own: applied to the project in memory, calculated, and
// the project put back, keeping only the intervention's figures after it (CO2, etag and, for a new
// generator, the archive's record of it). The recommendations window shows what this gives.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <optional>
#include <vector>

// The window's working costs of the intervention (currency, four decimals).
struct CostiIntervento {
    double investimento = 0;
    double manutenzione = 0;           // extra yearly maintenance
    double costoPrima = 0;             // unit cost of the carrier before
    double costoDopo = 0;              // unit cost of the carrier after
    double risparmio = 0;              // yearly saving, set by the evaluation
};

// The energy a calculation's building takes in a year, by carrier (MJ): what is bought and priced.
struct EnergiaConsegnata {
    float fossile = 0;                 // fuels burnt (energia_fossile_nearby)
    float elettrica = 0;               // electricity from the grid (energia_elettrica_nearby)
    float biomassa = 0;                // wood and pellets (energia_biomassa)
    float teleriscaldamento = 0;       // heat from a district network (energia_teleriscaldamento)
};
// The delivered energy of the calculation the result store holds.
EnergiaConsegnata EnergiaConsegnataCalcolo();

// The fuel code whose price the recommendations' costs are given in: the generator's fuel, grid
// electricity (11) for an electric heat pump, natural gas for a gas-driven one or no generator, and
// CodiceTeleriscaldamento (priced by the kWh of heat) for a building on a district network.
inline constexpr int CodiceTeleriscaldamento = -2;
int CombustibileConfronto();
// The fuel code an intervention of kind `tipo` is priced in: grid electricity for a photovoltaic plant,
// which saves nothing else; the generator's carrier (CombustibileConfronto) for every other kind.
int CombustibilePrezzoIntervento(int tipo);

// The quantities bought before and after in the priced unit of each carrier (Sm3 or kg of fuel,
// kWh of electricity). The same carrier before and after: its whole quantity each time, so that the
// two prices may differ. A change of carrier (boiler to heat pump): the old carrier's fall and the
// new one's rise.
struct QuantitaConfronto {
    double prima = 0, dopo = 0;
};
QuantitaConfronto QuantitaAcquistate(const EnergiaConsegnata &prima, int combustibilePrima,
                                     const EnergiaConsegnata &dopo, int combustibileDopo);

// The default unit price of a carrier by its fuel code (CombustibileConfronto's codes), currency per
// its priced unit: Sm3 of natural gas, kg of the other fuels, kWh of grid electricity; 0 where the
// program has none (district heat, a fuel without a heating value), which leaves the carrier unpriced.
double PrezzoPredefinito(int combustibile);

// A unit price an intervention gives for a carrier, by the fuel code of the carrier.
struct PrezzoVettore {
    int combustibile = 0;
    double prezzo = 0;
};

// The yearly cost of the energy bought before less after, over every carrier the building takes
// (fuel, grid electricity, biomass, district heat), each in its own unit: before, each carrier at the
// first price `prima` gives for it, else at the first `dopo` gives, else at its default; after, at the
// last price `dopo` gives, else the last `prima` gives, else its default. `fuel*` is the project's
// fuel code in each state (TipoCombustibile), which names the fuel and the biomass burnt. The PV
// electricity fed to the grid is not bought and is not priced.
double RisparmioAnnuo(const EnergiaConsegnata &prima, int fuelPrima, const EnergiaConsegnata &dopo, int fuelDopo,
                      const std::vector<PrezzoVettore> &prezziPrima, const std::vector<PrezzoVettore> &prezziDopo);

// The building before the intervention, as the window's opening calculated it.
struct SituazionePrima {
    float EPglNren = 0;
    float CO2 = 0;                     // kg per year
    float PCI = 0;                     // lower heating value of the carrier before
    int combustibile = -1;             // fuel code of the carrier before (CombustibileConfronto)
    int fuel = 0;                      // the project's fuel code (TipoCombustibile)
    EnergiaConsegnata consegnata;      // delivered energy before
};
// The situation before as the calculation the result store holds leaves it.
SituazionePrima SituazioneDaCalcolo();

enum class ColoreEsito : unsigned char { Nero, Blu, Rosso };

// A row of the substitution grid: the code of the replaced type (column 0) and of its substitute
// (column 3), as the grid shows them ("S12").
struct RigaSostituzione {
    QString sostituita;
    QString sostituto;
};

struct EsitoIntervento {
    float EPglNrenDopo = 0, EnergiaPrimariaNrenDopo = 0, PCIDopo = 0, CO2Dopo = 0, EtagDopo = 0;
    float anni = 0;                    // payback years as computed, no upper bound
    QString testoDopo, testoAnni, testoCO2Prima, testoCO2Dopo;
    ColoreEsito coloreDopo = ColoreEsito::Nero, coloreCO2 = ColoreEsito::Nero;
    bool sostituzioni = false;         // a structure type was substituted ("Annulla sostituzioni")
    // False when the intervention cannot be computed (its new generator is missing), `motivo` saying why.
    bool calcolabile = true;
    QString motivo;
};

// Evaluates intervention k (1..6) of its stored kind on the project in memory; `costi.risparmio` is
// set. The project comes back as it was on every path but for InterventoCO2_(k), Interventoetag_(k) and,
// for a new generator, GeneratoreNew_(k). The result store keeps the intervention's results.
EsitoIntervento CalcolaIntervento(int k, const SituazionePrima &prima, CostiIntervento &costi,
                                  const std::vector<RigaSostituzione> &griglia);

// The payback, in its order: the yearly saving in currency (`risparmio`, RisparmioAnnuo's) into
// `costi.risparmio`, the extra maintenance taken off, the years as computed with "> 20" beside them
// above twenty, nothing without a net saving or an improvement.
void TempoRitornoIntervento(float EPglPrima, float EPglDopo, double risparmio, CostiIntervento &costi, float &anni,
                            QString &testo);

// The five labels of the new generator (Tipologia generazione, Tipo caldaia, Tipologia, Modello, Marca)
// from the project's copy when it is of key `id`, else from the archive row of `id`; a coded value
// outside its table leaves its label as it was. False, with nothing changed, when neither holds it. On
// success NuovoID_generatore(k) = id.
bool MostraGeneratoreIntervento(int k, int id, std::array<QString, 5> &etichette);

// The new generator of intervention k (1..6) as an archive row: the project's own copy
// (GeneratoreNew_(k)) when it is of the chosen key; for a project without the copy, the archive's row,
// which the copy then takes. Nothing when neither holds it.
std::optional<QVariantMap> GeneratoreInterventoDelProgetto(int k);
// The note of an intervention whose new generator is missing.
QString GeneratoreInterventoMancante(int k);
// The notes of the recommended interventions whose new generator neither the project's copy nor the
// archive holds: their figures, and those of the interventions together, cannot be computed again.
QStringList InterventiSenzaGeneratore();

// Generation kind of the plant from the archive's TipologiaGenerazione (empty: 9).
int TipoGenerazioneDaArchivio(std::optional<int> tipologia);

// The lower heating value of a fuel code, the project's PCI and PCS untouched (model/calcoli.h).
float PCICombustibile(int codice);

struct DatiRinnovabili;
// A solar-thermal or photovoltaic intervention's plant put into the project, every field the
// calculation reads: the single evaluation and the calculation of all interventions together apply
// the same.
void ApplicaSolareTermicoIntervento(const DatiRinnovabili &r);
void ApplicaFotovoltaicoIntervento(const DatiRinnovabili &r);
// The format of the window's results.
inline constexpr const char *ModelloRisultatoIntervento = "#############0.0";
