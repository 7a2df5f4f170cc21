// The range each bounded numeric field accepts: one table that the editing windows' boxes, the project
// reader and the calculation's input check all read, so that a file can hold no value the box would
// refuse.
#pragma once

#include "model/legami.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string_view>

struct TabellaCampi;
struct TipoDatiProgetto;

struct Intervallo {
    double minimo;
    double massimo;
    // A value outside the range that the field holds as a mark of its own (0 for none): the thermal
    // zone's capacity -1000, "computed"; its regulation efficiency -1, "not given".
    double segnale = 0;
};

// The ranges by quantity; the boxes' rows and the table below take them from here.
namespace limiti {
inline constexpr Intervallo Trasmittanza{-0.001, 1000};         // W/m² K
inline constexpr Intervallo ResistenzaTermica{-0.001, 1000};    // m² K/W
inline constexpr Intervallo MassaFrontale{-0.001, 10000};       // kg/m²
inline constexpr Intervallo Spessore{-0.001, 1000};             // m
inline constexpr Intervallo TrasmittanzaLineica{-10, 10};       // W/m K
inline constexpr Intervallo VolumeEdificio{-0.0001, 1000000};   // m³
inline constexpr Intervallo SuperficieEdificio{-0.0001, 1000000}; // m²
inline constexpr Intervallo NumeroPiani{-0.0001, 100};
inline constexpr Intervallo NumeroUnita{-0.0001, 999};
inline constexpr Intervallo AnnoCostruzione{1000, 2099};
inline constexpr Intervallo PotenzaAcquaCalda{-0.001, 10000};   // kW
inline constexpr Intervallo EfficienzaAcquaCalda{-0.001, 2};
inline constexpr Intervallo RendimentoGenerazione{0.01, 1.5};
// A hot-water storage tank (the project's, the biomass plant's buffer, the cogenerator's), as its dialog
// takes it; K boll's 0 means "not given, computed from S, d and lambda".
inline constexpr Intervallo SuperficieAccumulo{0.001, 100};     // m²
inline constexpr Intervallo SpessoreIsolanteAccumulo{0.0001, 20}; // m
inline constexpr Intervallo ConduttivitaIsolanteAccumulo{0.0001, 20}; // W/m K
inline constexpr Intervallo TemperaturaAccumulo{0.0001, 100};   // °C
inline constexpr Intervallo TemperaturaAmbienteAccumulo{0.0001, 50}; // °C
inline constexpr Intervallo KbollAccumulo{-0.001, 20};          // W/K
// The hot-water need: users and days a year (litres a day), dwellings, rooms, users and litres a use
// (litres an hour), and the showers' heat recovery.
inline constexpr Intervallo UtilizzatoriAcquaCalda{2, 10000};
inline constexpr Intervallo GiorniUsoAcquaCalda{0, 365};
inline constexpr Intervallo AlloggiLitriOra{1, 400};
inline constexpr Intervallo VaniLitriOra{1, 500};
inline constexpr Intervallo PersoneLitriOra{1, 400};
inline constexpr Intervallo QuantitaLitriOra{1, 500};           // l
inline constexpr Intervallo EfficienzaRecuperoDocce{-0.00001, 1};
inline constexpr Intervallo NumeroDocce{-0.001, 10000};         // showers, baths
inline constexpr Intervallo RendimentoUtile{0.1, 1.5};          // the boiler's at 100% and 30% of Pn
inline constexpr Intervallo RendimentoCombustione{0.1, 1};
inline constexpr Intervallo RendimentoDistribuzione{0.1, 1};
inline constexpr Intervallo ResistenzaSuperficiale{-0.001, 1000000}; // m² K/W
inline constexpr Intervallo PotereCalorifico{-0.0001, 100000};  // MJ/m³ (kg)
inline constexpr Intervallo TemperaturaGeneratore{-5, 200};     // °C
inline constexpr Intervallo COPNominale{1, 10};                 // a heat pump's COP at its nominal outdoor temperature
inline constexpr Intervallo PotenzaNominalePDC{-0.0001, 100000}; // kW
// The heat pump's full-load grid: declared powers, COPs, sink and source temperatures.
inline constexpr Intervallo PotenzaGrigliaPDC{0, 2000};        // kW
inline constexpr Intervallo COPGrigliaPDC{0, 200};
inline constexpr Intervallo TemperaturaGrigliaPDC{-30, 100};    // °C
// The hot-water heat pump's page: its limit and design temperatures, its minimum modulation load, its
// Cc and Cd factors, its nominal outdoor temperature; a heat pump's distribution pump.
inline constexpr Intervallo TemperaturaLimitePDC{-30, 100};     // °C
inline constexpr Intervallo CaricoMinimoModulazionePDC{0.01, 0.6};
inline constexpr Intervallo FattoreCcCdPDC{0.1, 1};
inline constexpr Intervallo TemperaturaNominalePDCACS{-30, 40}; // °C
inline constexpr Intervallo PotenzaPompaDistribuzionePDC{0, 10000}; // W
// The generator archive's card, whose row an intervention's new generator copies: the nominal power, the
// losses, the fluid's temperature difference (the efficiencies take RendimentoUtile, the COP COPNominale).
// The nominal power as the plant page's useful power and the heat pump's nominal power take it, since a
// take copies it into both.
inline constexpr Intervallo PotenzaGeneratoreArchivio{-0.0001, 100000};         // kW
inline constexpr Intervallo PerditaGeneratoreArchivio{-0.001, 99};              // % of the power
inline constexpr Intervallo TemperaturaFluidoGeneratoreArchivio{-0.001, 100};   // K
// A layer's vapour permeabilities, dry and wet, of the project's layer grid and of the archive's layer
// card, whose row a structure's take copies.
inline constexpr Intervallo PermeabilitaStrato{-0.0001, 300};         // kg/(m s Pa)
// A pipe's linear transmittance dialog, of either network: the pipe's diameter, the temperature
// difference, the insulants' and the surrounding material's thicknesses, conductivities and depths.
inline constexpr Intervallo DiametroTubazione{-0.001, 1};            // m
inline constexpr Intervallo DifferenzaTemperaturaTubazione{-0.001, 120}; // K
inline constexpr Intervallo StratoTubazione{-0.0001, 20};            // m, W/m K
inline constexpr Intervallo TemperaturaZonaTermica{10, 50};     // °C, the heating set-point
// A zone's emitters, on the generator page and in the intervention's zones frame.
inline constexpr Intervallo PotenzaTerminali{-0.0001, 1000000};  // kW
inline constexpr Intervallo EsponenteTerminali{-0.0001, 200};
inline constexpr Intervallo TemperaturaTerminali{-5, 200};      // °C, set-point, flow and return
// A cooling machine's data (UNI/TS 11300-3), of the project's heat pump and of a zone's own plant.
inline constexpr Intervallo TemperaturaRaffrescamento{4, 40};   // °C, the cooling set-point
inline constexpr Intervallo PotenzaFrigorifera{-0.001, 100000}; // kW
inline constexpr Intervallo LunghezzaEquivalente{3, 50};        // m
inline constexpr Intervallo PortataCanali{0, 120};              // % of the nominal
inline constexpr Intervallo PortataAcqua{0, 130};               // % of the nominal
inline constexpr Intervallo Glicole{0, 30};                     // %
inline constexpr Intervallo DifferenzaTemperaturaRiferimento{3, 10}; // °C
inline constexpr Intervallo EERRiferimento{0, 10};
// A zone's mechanical ventilation: the air flows and the fractions its dialog takes.
inline constexpr Intervallo PortataVentilazione{0, 100000};     // m³/h
inline constexpr Intervallo FrazioneVentilazione{0, 1};
// A lighting zone, as its dialog takes it.
inline constexpr Intervallo SuperficieIlluminazione{-0.001, 100000};    // m²
inline constexpr Intervallo PotenzaIlluminazione{-0.00001, 500000};     // W
inline constexpr Intervallo IlluminamentoProgetto{-0.001, 10000};       // lx
inline constexpr Intervallo FattoreIlluminazione{-0.001, 1};            // Foc, Fa
// A placed window's solar gains, as its dialog takes them: the obstruction's and the overhangs' angles,
// the glass's solar transmittance, the shading and frame factors.
inline constexpr Intervallo AngoloOstruzione{-0.001, 180};     // °
inline constexpr Intervallo AngoloAggetto{-0.001, 90};         // °
inline constexpr Intervallo FattoreApportiSolari{-0.001, 1};   // g, Fc, Ft
// A unit of the conventional certificate, as its dialog takes it: its area (m²) and its indices
// (kWh/m² a year).
inline constexpr Intervallo ValoreUnitaApe{-0.0001, 99999.000001};
// A placed structure against the ground, as the ground dialog takes it: the soil's conductivity and the
// wind factor, the resistances (-1 for Rf, Rsi and Rse: "not given, the type's"), the floor's area,
// perimeter, depth, walls and edge insulation, and the ground's overall coefficient the dialog computes.
inline constexpr Intervallo ConducibilitaTerreno{-0.001, 20};          // W/m K
inline constexpr Intervallo FattoreProtezioneVento{-0.001, 1};
inline constexpr Intervallo ResistenzaTerreno{-0.001, 100000, -1};     // m² K/W: Rf, Rsi, Rse
inline constexpr Intervallo ResistenzaVespaio{-0.001, 100000};         // m² K/W: Rg
inline constexpr Intervallo SuperficieLordaPavimento{0, 1000000};      // m²
inline constexpr Intervallo PerimetroTerreno{-0.001, 1000};            // m
inline constexpr Intervallo SpessoreTerreno{-0.001, 2};                // m: the walls, the edge insulation
inline constexpr Intervallo ProfonditaInterrato{-0.001, 100};          // m
inline constexpr Intervallo VolumeInterrato{-0.001, 100000};           // m³
inline constexpr Intervallo AltezzaPavimento{-0.001, 30};              // m
inline constexpr Intervallo TrasmittanzaPartiTerreno{-0.001, 100000};  // W/m² K: Uw, Uf
inline constexpr Intervallo AperturaVentilazione{-0.0001, 100000};     // m²/m
inline constexpr Intervallo ProfonditaIsolamentoPerimetrale{-0.001, 1000}; // m
inline constexpr Intervallo ResistenzaIsolamentoPerimetrale{-0.0001, 10000}; // m² K/W
inline constexpr Intervallo TrasmittanzaTerreno{0.0001, 1000};         // W/m² K
// The kind of intervention, the position in its list of twelve (the certificate's reason follows it).
inline constexpr Intervallo AmbitoIntervento{0, 11};
// The solar gains dialog's colour of an opaque structure, the absorption factor of its options.
inline constexpr Intervallo ColoreStruttura{0.3, 0.9};
// A percentage of U (the placed structure's forfeit surcharge for its bridges).
inline constexpr Intervallo MaggiorazionePonti{0, 100};         // %
// A window's glass transmittance, of the window grid's box.
inline constexpr Intervallo TrasmittanzaVetro{0.0001, 1000};    // W/m² K
// A zone's mechanical ventilation: the reference factor its dialog computes or takes typed.
inline constexpr Intervallo FattoreVentilazioneRiferimento{0, 100000};
inline constexpr Intervallo TemperaturaZonaCostante{-10, 50};   // °C
inline constexpr Intervallo TemperaturaEsterna{-50, 50};        // °C, the climate card's monthly and design values
inline constexpr Intervallo Altitudine{-10, 5000};              // m
inline constexpr Intervallo GradiGiorno{-1, 10000};
inline constexpr Intervallo PeriodoRiscaldamento{-1, 365};      // days
inline constexpr Intervallo VelocitaVento{-1, 100};             // m/s
inline constexpr Intervallo Irradiazione{0, 50};                // MJ/m² a day
inline constexpr Intervallo PressioneVapore{0, 10000};          // Pa
} // namespace limiti

// Whether a date read from a file is one the date picker can show (PrimoAnnoData..UltimoAnnoData,
// platform/valori.h): a null date (never set) is.
bool DataAmmessa(const QDate &data);
// Whether the field of the record `dove` is a date a picker stores as text ("dd/MM/yyyy").
bool CampoDataInTesto(DoveCampo dove, std::string_view elemento);

// The range of the field `elemento` (its full element name) of the record a binding edits; nullopt for
// a field the table does not bound. A "#" of a row's name stands for a run of digits (an indexed series).
std::optional<Intervallo> IntervalloCampo(DoveCampo dove, std::string_view elemento);
// The record a table of the project file fills, as the bindings name it; nullopt for a table no box
// edits through a binding.
std::optional<DoveCampo> DoveDiTabella(const TabellaCampi &tabella);

// Whether a value read for a bounded field is one the program can hold: inside its range, or the 0 a
// field never filled in holds (older files and new records keep it; the calculation's own checks refuse
// a 0 where it matters).
// A field held as a float is compared as the box stores it, in float: the box's -0.001 is the float
// nearest it.
// The field's own mark (`segnale`) is admitted too.
bool ValoreAmmesso(const Intervallo &i, double valore, bool singolo = false);

// The open project's numeric inputs that are not finite or lie outside their range, one line each
// naming the field, its record and the value: what the calculation names when a result comes out
// impossible.
QStringList ValoriFuoriIntervalloProgetto();
// The same lines for the inputs that are no number alone (no range looked up).
QStringList ValoriNonNumericiProgetto();

// A field of a record about to enter the project that the project's reader would refuse: a value
// outside its range, or no number.
struct CampoRifiutato {
    QString campo;
    double valore;
    Intervallo intervallo;
};
// The first such field of `record`, walked through `tabella` (a structure type, a layer, a window, a
// bridge type): what an archive row copied into a library slot is held to before it enters.
std::optional<CampoRifiutato> CampoFuoriIntervallo(const TabellaCampi &tabella, void *record);
// The refusal of an archive row whose field `c` the project cannot hold: the archive, the row, the
// field and its value, and what to do.
QString TestoCopiaRifiutata(const QString &archivio, const QString &riga, const CampoRifiutato &c);

// A copy of an archive row into the project's data (a generator into the plant's page, the scenario's
// substitute or an intervention's copy; a climate record into the site card) held to the reader's
// ranges: built before the copy, it keeps the data as they were; after it, `Rifiuto` looks at the
// fields the copy changed.
class CopiaDaArchivio {
public:
    CopiaDaArchivio();
    ~CopiaDaArchivio();
    CopiaDaArchivio(const CopiaDaArchivio &) = delete;
    CopiaDaArchivio &operator=(const CopiaDaArchivio &) = delete;
    // The refusal's text when a changed field lies outside its range, the project's data then put back
    // as they were; nothing when the reader would take them all.
    std::optional<QString> Rifiuto(const QString &archivio, const QString &riga);
    // Puts the project's data back as they were before the copy.
    void Ripristina();

private:
    std::unique_ptr<TipoDatiProgetto> prima_;
};
