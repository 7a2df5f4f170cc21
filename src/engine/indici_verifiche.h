// Indices, legal checks and renewable obligations of the building, and the questions about its
// lighting and cooling equipment that the documents and exports ask too. The steps themselves are
// declared with the other steps in passi_calcolo.h.
#pragma once

#include <QString>
#include <QStringView>

// The services whose seasonal efficiency (need over non-renewable primary energy) has a minimum.
enum class ServizioEfficienza { Riscaldamento, Raffrescamento, AcquaCalda };
// True where the service needs energy and takes no non-renewable primary energy (the PV, the sun or
// biomass covers it all): its efficiency is unbounded and meets any minimum. Its stored number stays
// 0, which the files that carry the efficiency as a number keep.
bool EfficienzaIllimitata(ServizioEfficienza s);
// The efficiency the verdicts compare with their minimum: +infinity where it is unbounded. Never shown.
float EfficienzaPerVerifica(ServizioEfficienza s);
// The one rule of the efficiencies' verdicts: the efficiency reaches `limite`.
bool EfficienzaVerificata(ServizioEfficienza s, float limite);
// The efficiency as shown: its value in `formato`, or "illimitata".
QString TestoEfficienza(ServizioEfficienza s, QStringView formato);
// The minimum the efficiency is held to: the limits' reference's own efficiency, +infinity where that
// is unbounded (the reference's service taking no non-renewable primary energy either), which only an
// unbounded efficiency meets; its stored number stays 0. Of the limit run, and of the nearly-zero run.
float LimiteEfficienza(ServizioEfficienza s);
float LimiteEfficienzaQuasiZero(ServizioEfficienza s);
// The minimum as shown: its value in `formato`, or "illimitata".
QString TestoLimiteEfficienza(ServizioEfficienza s, QStringView formato);

// DM 26/06/2015 All. 1 § 5.3.1 for a generator replaced (kinds 9 and 10): its a) asks ηH at least the
// reference's; d) deems a) met where the new generator reaches its own limit (full-load efficiency
// 90 + 2 log Pn, or the heat pump's COP). d) is a sufficient route: where it fails, a) decides.
struct SostituzioneGeneratore {
    bool generatore = false;   // d): the generator's figure reaches its limit (a generator with a figure)
    bool etaH = false;         // a): ηH reaches the reference's
    bool verifica = false;     // either route
};
// True for the kinds whose generator is judged by both routes.
bool SostituzioneGeneratoreDueVie(int ambito2015);
SostituzioneGeneratore EsitoSostituzioneGeneratore();

// The renewable shares of the obligations: hot water, hot water with heating and cooling, heating
// and cooling; and, by the same rule, heating alone, cooling alone, heating with hot water (the
// certificate file gives these beside the obligations' own).
enum class QuotaRinnovabile { Acs, Totale, Climatizzazione, Riscaldamento, Raffrescamento, RiscaldamentoAcs };
// The share the verdicts compare with its minimum: +infinity where the services it covers take no
// primary energy at all (the stored share stays 0), else the share. Never shown.
float QuotaPerVerifica(QuotaRinnovabile q);
// A share reached, as a fraction: the renewable primary energy the obligations count of the services
// it covers over their primary energy; 0 where they take none. The obligations' stored shares are
// these.
float QuotaRinnovabileServizi(QuotaRinnovabile q);

// Which table of U limits a placed structure is judged by (DM 26/06/2015 App. A and B: Tab. 1 walls,
// Tab. 2 roofs, Tab. 3 floors, Tab. 4 windows) and what it faces. An opaque structure is told by its
// type's internal surface resistance (upward flow: roof or ceiling; downward: floor, over a portico, a
// cellar or the ground; horizontal: a wall, against the ground too); without it, against the ground a
// floor unless the ground dialog made it a wall ("parete controterra"), elsewhere by its exposure
// ("OZ": a roof toward outside, a floor toward an unheated zone) and a wall otherwise.
enum class ElementoInvolucro { Nessuno, Parete, Copertura, Pavimento, Chiusura };
enum class VersoStruttura { Esterno, NonRiscaldato, Terreno, TemperaturaCostante, Interno };
struct ClasseStruttura {
    ElementoInvolucro elemento = ElementoInvolucro::Nessuno;
    VersoStruttura verso = VersoStruttura::Esterno;
};
struct StrutturaEdilizia;
struct PonteTermicoTipo;
ClasseStruttura ClassificaStruttura(const StrutturaEdilizia &s);
// A bridge at the junction of two structures (UNI EN ISO 14683 families R, C, GF by its type's
// `tipologia`), of which App. B counts half in each structure's U.
bool PontePerimetrale(const PonteTermicoTipo &t);

// Said wherever the bridges are taken as a share of each structure's U (`metodo_pt` 1), which files of
// earlier versions hold: UNI/TS 11300-1:2014 asks for them by length and linear transmittance.
inline constexpr const char *AvvisoPontiPercentuali =
    "Ponti termici calcolati come maggiorazione percentuale della trasmittanza delle strutture (Fpt): metodo non "
    "previsto dalla UNI/TS 11300-1:2014, che richiede i ponti termici per lunghezza e trasmittanza lineica";

// The class thresholds of the earlier scheme by the classification scheme in use.
void ImpostaSoglieClassiLegge();
// Every placed structure against its legal and Ecobonus limits, by the year of the rules' date.
void VerificaTrasmittanzeStrutture();

// Limit of H'T (W/m²K) by S/V ratio (1/m), climatic zone and kind of intervention; 0 when none applies.
float LimiteH_primo_T(float ssuv, const QString &zona_climatica, int ambito2015);
// Limit of Asol,est/Asup utile by the building's use category.
float LimiteAreaSolareEstiva(const QString &categoria);
// Whether H'T (over the dispersing area of the heated envelope) and Asol,est/Asup utile (over the floor
// area) could be formed by the last calculation. Where not, their stored 0 is no value: every figure
// says "non calcolabile" and every verdict on them is not met.
bool H_primo_T_Calcolabile();
// A structure facing N, NE or NW, which the summer check of the periodic transmittance leaves out.
bool EspostaANord(const QString &esposizione);
bool AreaSolareEstivaCalcolabile();
// What the Law 10 report writes in place of a ratio Asol,est/Asup utile that could not be formed: the
// floor area of 0 or the site's July irradiation missing.
QString TestoAreaSolareEstivaNonCalcolabile();
// Rome's annual mean daily irradiation on the horizontal (MJ/m² a day), the reference of Fsol,est.
extern const float IrradiazioneMediaAnnuaRoma;

// True when lighting zones are defined and one in use has its lighting installed.
bool VerificaIlluminazioneAutonoma();
// True when a thermal zone in use has a cooling plant, or else the heat pump also cools.
bool VerificaImpiantoRaffrescamento();
// Installed lighting power (W): of the lighting zones when defined, otherwise of the thermal zones.
float CalcolaPotenzaIlluminazione();
