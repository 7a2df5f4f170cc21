// Global names of the service modules' results: references into the result store, as the results
// window, the reports and the passes read them. Energies in MJ; months 1..12.
#pragma once

#include "engine/stato_calcolo.h"
#include "model/dati_progetto.h"

class QImage;

// The service modules' group of the result store.
ModuliServizi &Servizi();


// ---- Global names ---------------------------------------------------------------------------------
extern MesiZone &EnergiaIlluminazioneZone, &EnergiaParassitaZone;
extern SerieMesi &EnergiaIlluminazioneInterna, &EnergiaParassitaInterna, &EnergiaIlluminazioneEsterna;
extern SerieMesi &FabbisognoIlluminazione;
extern std::array<QString, MaxZoneCalcolo + 1> &TestoDumpIlluminazione;
extern std::array<QString, 5> &DescrizioniIlluminazione, &SimboliIlluminazione;
extern float &eta_2105_L;

extern SerieMesi &FabbisognoAscensori, &FabbisognoPiattaforme, &FabbisognoMontacarichi;
extern SerieMesi &FabbisognoScaleMobili, &FabbisognoMarciapiediMobili, &FabbisognoTrasporto;
extern std::array<QString, 6> &DescrizioniTrasporto, &SimboliTrasporto;
extern float &eta_2105_T;

extern SerieMesi &EnergiaVentilatoreRipresa, &EnergiaVentilatoreMandata;
extern PerZona &PortataMeccanicaZona, &PortataInfiltrazioneZona, &PortataUTAZona;
extern PerZona &RicambiN50Zona, &CoefficienteSchermaturaZona, &CoefficienteFacciataZona;
extern float &PortataUTATotale;
extern PerCondotta &DiametroEquivalenteCondotta, &DiametroEquivalenteEsternoCondotta;
extern PerCondotta &PortataZoneServiteCondotta, &TrasmittanzaLineicaCondotta;
extern MesiCondotte &TemperaturaInizioCondotta, &TemperaturaAmbienteCondotta, &TemperaturaFineCondotta;
extern float &EfficienzaRecuperatore;
extern SerieMesi &TemperaturaUscitaRecuperatore, &EnergiaVentilazioneUTA;
extern SerieMesi &EnergiaPompaCollegamentoCombustione, &EnergiaPompaCollegamentoPDC;
extern float &TotaleEnergiaPompaCollegamentoCombustione, &TotaleEnergiaPompaCollegamentoPDC;
extern std::array<QString, 4> &DescrizioniVentilazione, &SimboliVentilazione;

extern SerieMesi &CogenerazioneFabbisognoACS, &CogenerazionePerditeAccumulo, &CogenerazioneFabbisognoTotale;
extern SerieMesi &CogenerazioneAccumuloRichiesto, &CogenerazioneRapportoAccumulo;
extern float &CogenerazioneEnergiaAccumulo;
extern SerieMesi &CogenerazioneOre, &CogenerazionePotenzaMedia, &CogenerazioneFattoreCarico;
extern SerieMesi &CogenerazioneOreEquivalenti, &CogenerazioneEnergiaElettrica, &CogenerazioneEnergiaTermica;
extern SerieMesi &CogenerazioneEnergiaCombustibile, &CogenerazioneEnergiaCombustibileNominale;
extern SerieMesi &CogenerazioneDeficit, &CogenerazioneEnergiaAusiliari;
extern ServiziMesi &AllocazioneUsiTermiciCogeneratore;
extern SerieMesi &CogenerazioneQuotaACS;

extern PuntiCurva &CurvaFattoreCarico, &CurvaGamma, &CurvaDelta;
extern PuntiCurva &CurvaPotenzaElettrica, &CurvaPotenzaTermica, &CurvaPotenzaCombustibile;

extern std::array<QString, 14> &DescrizioniBilancioACS, &SimboliBilancioACS;
extern std::array<QString, 15> &DescrizioniBilancioRiscaldamento, &SimboliBilancioRiscaldamento;
extern std::array<QString, 11> &DescrizioniScambiTermici, &SimboliScambiTermici;
extern std::array<QString, 4> &DescrizioniApporti, &SimboliApporti;

// ---- Operations of the service modules ------------------------------------------------------------
// (The label routines ImpostaEtichetteIlluminazione, InizializzaLegendaAscensori, ImpostaEtichetteUTA
// and InizializzaLegendeBilanci are declared with the steps in passi_calcolo.h.)

// Lighting (EN 15193, monthly method).
void AzzeraRisultatiIlluminazione();
// Monthly daylight distribution factor at a latitude in decimal degrees, for month 1..12 and a
// penetration class, rounded to two decimals half to even.
float CalcolaCoefficienteMensileLuceDiurna(float latitudine, int mese, int classe);
// Whether the lighting step computes the autonomous lighting zones (otherwise the thermal zones' plants).
bool IlluminazioneAutonomaCalcolata();
void CalcolaIlluminazioneZoneTermiche();
void CalcolaIlluminazioneZoneAutonome();
// Exterior lighting, on its own (both computations run it), and the monthly lighting totals: for a
// pass in which no interior lighting is computed.
void CalcolaIlluminazioneEsterna();

// Lifts (UNI/TS 11300-6).
void AzzeraRisultatiAscensori();
void CalcolaFabbisognoAscensori();
// Usage class "1A".."7A" of a category and a number of dwellings.
QString ClasseUsoAscensori(const QString &categoria, int appartamenti);
// The label of row `riga` (0 lifts .. 5 the total) of the transport legend as the results and the report
// show it: lifting platforms, goods lifts, escalators and moving walks (rows 1-4) cannot be entered nor
// computed, and say so, so that their zeros are not read as no energy.
QString EtichettaRigaTrasporto(std::size_t riga, const QString &etichetta);

// Air-handling unit and ventilation fans.
void CalcolaVentilazioneSenzaUTA();
void CalcolaPortateZoneUTA();
void CalcolaVentilazioneUTA();
// The temperature of the air at a duct's end: entering at `ingresso` (degC) and crossing surroundings at
// `ambiente` through a duct of linear transmittance x length `UL` (W/K) with `portata` m³/h (rho c =
// 0.34 Wh/m³K), the air tends to its surroundings, ambiente + (ingresso - ambiente) exp(-UL / (0.34 q)),
// always between the two. Without a loss coefficient or a flow the end is at the inlet.
float TemperaturaUscitaCondotta(float ingresso, float ambiente, double UL, double portata);

// The air flows of a zone's mechanical ventilation (m³/h): the outdoor air the unit supplies, FCve times
// the design flow, and the infiltration that enters the zone beside it at the outdoor temperature.
struct PortateAriaZona {
    float e = 0, f = 0, n50 = 0;   // wind shielding, facade coefficient and air tightness (1/h)
    float progetto = 0;             // design outdoor-air flow qve
    float immessa = 0;              // FCve x qve, when qve > 0
    float infiltrazione = 0;        // qve,x
};
PortateAriaZona CalcolaPortateAriaZona(int zona);
// Whether the air-handling unit's ducts carry zone z's air: a mechanically ventilated zone with a design
// flow that a duct in use names among its served zones (every such zone when no duct names any).
bool ZonaNelleCondotteUTA(int zona);
// A zone whose air the building's air-handling unit supplies: the unit is present and its ducts carry
// the zone's air.
bool ZonaServitaDaUTA(int zona);

// Cogeneration monthly balance (hot-water pass, when rinnovabili_cogenerazione is 1).
void CalcolaCogenerazione();
// The cogeneration unit's electric efficiency at nominal load the calculation uses: Pel x etaT / Pth as
// its powers give it, or the stated one when no electric power is given.
double RendimentoElettricoCogenerazione(const DatiCogenerazione &c);

// Cogeneration performance curves: the two standard working sets, the preparation of the working set
// from the project with the derived curves, and the chart "Grafico delle curve di resa".
// A standard set's ten points, 100 % down to 10 % of the load (a point of 0 is no point).
struct CurveStandardCoge {
    float FC[10];
    float gamma[10];
    float delta[10];
};
// The standard set of an engine kind (0 internal combustion, 1 gas turbine), or none (a Stirling engine):
// constants, so that a window can show them without touching the calculation's working set.
const CurveStandardCoge *CurveStandardCogeneratore(int tipo_coge);
void ImpostaCurveCogeneratoreA();
void ImpostaCurveCogeneratoreB();
void PreparaCurveCogeneratore();
// Top of the vertical axis of the chart, kW.
float MassimoAsseCurveCogeneratore();
// Prepares the working set and draws the chart over the whole of `immagine`.
void DisegnaCurveCogeneratore(QImage &immagine);
