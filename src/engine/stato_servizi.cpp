#include "engine/stato_servizi.h"

#include <cmath>

ModuliServizi &Servizi()
{
    return Stato().servizi;
}

// ---- Global names ---------------------------------------------------------------------------------
namespace {
RisultatiIlluminazione &il = Stato().servizi.illuminazione;
RisultatiTrasporto &tr = Stato().servizi.trasporto;
RisultatiUTA &ut = Stato().servizi.uta;
RisultatiCogenerazione &co = Stato().servizi.cogenerazione;
CurveCogeneratore &cu = Stato().servizi.curve;
LegendeBilanci &le = Stato().servizi.legende;
} // namespace

MesiZone &EnergiaIlluminazioneZone = il.EnergiaIlluminazioneZone, &EnergiaParassitaZone = il.EnergiaParassitaZone;
SerieMesi &EnergiaIlluminazioneInterna = il.EnergiaIlluminazioneInterna;
SerieMesi &EnergiaParassitaInterna = il.EnergiaParassitaInterna;
SerieMesi &EnergiaIlluminazioneEsterna = il.EnergiaIlluminazioneEsterna;
SerieMesi &FabbisognoIlluminazione = il.FabbisognoIlluminazione;
std::array<QString, MaxZoneCalcolo + 1> &TestoDumpIlluminazione = il.TestoDumpIlluminazione;
std::array<QString, 5> &DescrizioniIlluminazione = il.DescrizioniIlluminazione, &SimboliIlluminazione = il.SimboliIlluminazione;
float &eta_2105_L = il.eta_2105_L;

SerieMesi &FabbisognoAscensori = tr.FabbisognoAscensori, &FabbisognoPiattaforme = tr.FabbisognoPiattaforme;
SerieMesi &FabbisognoMontacarichi = tr.FabbisognoMontacarichi, &FabbisognoScaleMobili = tr.FabbisognoScaleMobili;
SerieMesi &FabbisognoMarciapiediMobili = tr.FabbisognoMarciapiediMobili, &FabbisognoTrasporto = tr.FabbisognoTrasporto;
std::array<QString, 6> &DescrizioniTrasporto = tr.DescrizioniTrasporto, &SimboliTrasporto = tr.SimboliTrasporto;
float &eta_2105_T = tr.eta_2105_T;

SerieMesi &EnergiaVentilatoreRipresa = ut.EnergiaVentilatoreRipresa, &EnergiaVentilatoreMandata = ut.EnergiaVentilatoreMandata;
PerZona &PortataMeccanicaZona = ut.PortataMeccanicaZona, &PortataInfiltrazioneZona = ut.PortataInfiltrazioneZona;
PerZona &PortataUTAZona = ut.PortataUTAZona, &RicambiN50Zona = ut.RicambiN50Zona;
PerZona &CoefficienteSchermaturaZona = ut.CoefficienteSchermaturaZona, &CoefficienteFacciataZona = ut.CoefficienteFacciataZona;
float &PortataUTATotale = ut.PortataUTATotale;
PerCondotta &DiametroEquivalenteCondotta = ut.DiametroEquivalenteCondotta;
PerCondotta &DiametroEquivalenteEsternoCondotta = ut.DiametroEquivalenteEsternoCondotta;
PerCondotta &PortataZoneServiteCondotta = ut.PortataZoneServiteCondotta;
PerCondotta &TrasmittanzaLineicaCondotta = ut.TrasmittanzaLineicaCondotta;
MesiCondotte &TemperaturaInizioCondotta = ut.TemperaturaInizioCondotta;
MesiCondotte &TemperaturaAmbienteCondotta = ut.TemperaturaAmbienteCondotta;
MesiCondotte &TemperaturaFineCondotta = ut.TemperaturaFineCondotta;
float &EfficienzaRecuperatore = ut.EfficienzaRecuperatore;
SerieMesi &TemperaturaUscitaRecuperatore = ut.TemperaturaUscitaRecuperatore, &EnergiaVentilazioneUTA = ut.EnergiaVentilazioneUTA;
SerieMesi &EnergiaPompaCollegamentoCombustione = ut.EnergiaPompaCollegamentoCombustione;
SerieMesi &EnergiaPompaCollegamentoPDC = ut.EnergiaPompaCollegamentoPDC;
float &TotaleEnergiaPompaCollegamentoCombustione = ut.TotaleEnergiaPompaCollegamentoCombustione;
float &TotaleEnergiaPompaCollegamentoPDC = ut.TotaleEnergiaPompaCollegamentoPDC;
std::array<QString, 4> &DescrizioniVentilazione = ut.DescrizioniVentilazione, &SimboliVentilazione = ut.SimboliVentilazione;

SerieMesi &CogenerazioneFabbisognoACS = co.CogenerazioneFabbisognoACS;
SerieMesi &CogenerazionePerditeAccumulo = co.CogenerazionePerditeAccumulo;
SerieMesi &CogenerazioneFabbisognoTotale = co.CogenerazioneFabbisognoTotale;
SerieMesi &CogenerazioneAccumuloRichiesto = co.CogenerazioneAccumuloRichiesto;
SerieMesi &CogenerazioneRapportoAccumulo = co.CogenerazioneRapportoAccumulo;
float &CogenerazioneEnergiaAccumulo = co.CogenerazioneEnergiaAccumulo;
SerieMesi &CogenerazioneOre = co.CogenerazioneOre, &CogenerazionePotenzaMedia = co.CogenerazionePotenzaMedia;
SerieMesi &CogenerazioneFattoreCarico = co.CogenerazioneFattoreCarico;
SerieMesi &CogenerazioneOreEquivalenti = co.CogenerazioneOreEquivalenti;
SerieMesi &CogenerazioneEnergiaElettrica = co.CogenerazioneEnergiaElettrica;
SerieMesi &CogenerazioneEnergiaTermica = co.CogenerazioneEnergiaTermica;
SerieMesi &CogenerazioneEnergiaCombustibile = co.CogenerazioneEnergiaCombustibile;
SerieMesi &CogenerazioneEnergiaCombustibileNominale = co.CogenerazioneEnergiaCombustibileNominale;
SerieMesi &CogenerazioneDeficit = Stato().tra_passi.Q_H_residuo_cogenerazione;
SerieMesi &CogenerazioneEnergiaAusiliari = Stato().tra_passi.Qaux_d_coge;
ServiziMesi &AllocazioneUsiTermiciCogeneratore = co.AllocazioneUsiTermiciCogeneratore;
SerieMesi &CogenerazioneQuotaACS = co.CogenerazioneQuotaACS;

PuntiCurva &CurvaFattoreCarico = cu.CurvaFattoreCarico, &CurvaGamma = cu.CurvaGamma, &CurvaDelta = cu.CurvaDelta;
PuntiCurva &CurvaPotenzaElettrica = cu.CurvaPotenzaElettrica, &CurvaPotenzaTermica = cu.CurvaPotenzaTermica;
PuntiCurva &CurvaPotenzaCombustibile = cu.CurvaPotenzaCombustibile;

std::array<QString, 14> &DescrizioniBilancioACS = le.DescrizioniBilancioACS, &SimboliBilancioACS = le.SimboliBilancioACS;
std::array<QString, 15> &DescrizioniBilancioRiscaldamento = le.DescrizioniBilancioRiscaldamento;
std::array<QString, 15> &SimboliBilancioRiscaldamento = le.SimboliBilancioRiscaldamento;
std::array<QString, 11> &DescrizioniScambiTermici = le.DescrizioniScambiTermici, &SimboliScambiTermici = le.SimboliScambiTermici;
std::array<QString, 4> &DescrizioniApporti = le.DescrizioniApporti, &SimboliApporti = le.SimboliApporti;
