// The law's rules by the date they are read at: which date and decrees the verdicts apply, the
// renewable obligations by period and kind of intervention, whether a check of the building as a
// whole is due for the project, and the nearly-zero-energy building. The results window, the
// reports, the certificate and the exports read these, so that a verdict is the same everywhere.
#pragma once

#include "engine/verifiche_legge.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The date the rules are read at: the permit request of the general page when it is a date, else the
// calculation's date.
struct DataRegole {
    QDate data;
    bool richiestaTitolo = false;   // true: the permit-request date
};
DataRegole DataRegoleLegge();

// True for titles requested from 3/6/2026, whose Allegato 1 requirements are those of DM 28/10/2025.
bool RegoleDM28102025(const QDate &data);

// The line beside the verdicts naming the date and the decrees applied; and, for titles under
// DM 28/10/2025, the notice that the checks follow DM 26/06/2015 (empty otherwise).
QString TestoDataVerifiche();
QString AvvisoDM28102025();

// A title requested before 1/10/2015: DPR 59/2009 governs it, whose checks the program does not make.
bool RegimeDPR59(const QDate &data);
// A site in the autonomous province of Bolzano, which legislates its own requirements (DPP 20/4/2020
// n. 16): the verdicts shown are the national ones, for reference.
bool ProvinciaBolzano();
QString AvvisoProvinciaBolzano();
// Every notice that stands beside the verdicts, in order: the rules of titles before 1/10/2015, the
// province of Bolzano, titles under DM 28/10/2025, a listed building's renewable obligation. The grid,
// the calculation report and the Law 10 report show the same ones.
QStringList AvvisiVerifiche();

// A listed building (D.Lgs. 42/2004) whose renewable obligation may yield on the designer's statement:
// the provision that says so at the rules' date, and the verdict shown in place of a check not met.
QString ArticoloDerogaVincolo(const QDate &data);
bool DerogaEdificioVincolato(ControlloLegge controllo);
QString TestoDerogaVincolo();

// An existing building under a "ristrutturazione rilevante" (D.Lgs. 28/2011 art. 2 c. 1 m 1): more
// than 1000 m² of useful floor area with the whole envelope renovated, as the project's tick says. A
// demolition and reconstruction (art. 2 c. 1 m 2) is a new building by its kind of intervention.
bool RistrutturazioneRilevante();

// Kinds of intervention as the renewable obligations group them.
enum class GruppoRinnovabili { Nessuno, Nuovo, PrimoLivello, SecondoLivello, ImpiantoTermico };
GruppoRinnovabili GruppoRinnovabiliAmbito(int ambito2015);

// The regions whose own rules the checks apply where they ask more than the national ones.
enum class RegioneRegole { Nazionale, Lombardia, EmiliaRomagna, ProvinciaTrento };
// The region's name as the archive gives it ("Lombardia", "Emilia Romagna"), blanks and case aside.
RegioneRegole RegioneRegoleDaNome(const QString &nome);
// The project's: the autonomous province of Trento by its code, else the region of its province.
RegioneRegole RegioneRegoleProgetto();

// What the renewable obligations ask of a title requested on `data`; a share or power of 0 is not
// asked. `S` is the building's footprint (m²). In Lombardia the power is at least S / 50, and a
// first-level renovation is bound from 1/1/2016 whatever its area; in Lombardia, Emilia-Romagna and the
// province of Trento the shares of a building bound as new at least theirs of the date.
struct ObblighiRinnovabili {
    float acs = 0;               // share of hot water
    float totale = 0;            // share of hot water, heating and cooling
    float climatizzazione = 0;   // share of heating and cooling alone
    float potenza = 0;           // kW
    // How the power is formed: P = S / K when K > 0, else P = k S; times `fattore` for a public building.
    float K = 0, k = 0, fattore = 1;
    QString decreto;             // the decree and annex applied; empty when none applies
    bool dimezzate_centro_storico = false;   // the shares halved for a building in a historic centre
};
// `centro_storico`: the building stands in a zone A of DM 1444/1968; under D.Lgs. 28/2011 its shares
// are halved (art. 11 c. 1), not its power.
ObblighiRinnovabili ObblighiRinnovabiliPerData(const QDate &data, GruppoRinnovabili gruppo, bool pubblico, float S,
                                               RegioneRegole regione, bool centro_storico = false);

// The project's: its title's date, kind of works, public and historic-centre ticks and region.
ObblighiRinnovabili ObblighiRinnovabiliProgetto(float S);
// The one sentence on a historic centre's shares (halved or not) beside obligations `o` of the
// project, for the verdicts' heading and the report alike; empty outside a zone A or with none asked.
QString TestoCentroStorico(const ObblighiRinnovabili &o);

// The renewable obligations' verdicts after a calculation, the checks the project asks taken together:
// none asked, every one met, one at least not met, or those not met all waived for a listed building on
// the designer's statement.
enum class EsitoRinnovabili { NessunObbligo, Rispettati, NonRispettati, DerogatiVincolo };
EsitoRinnovabili EsitoObblighiRinnovabili();
// The provision whose renewable obligations bind a title requested on `data`, as a signed declaration
// names it ("all'Allegato 3, paragrafo 1, lettera c), del decreto legislativo 3 marzo 2011, n. 28");
// empty before 31/5/2012. Without `lettera` the Allegato alone ("all'Allegato 3 del decreto ...").
QString DisposizioneRinnovabili(const QDate &data, bool lettera = true);

// D.Lgs. 28/2011 All. 3 for titles requested on `data`: the on-site PV's electricity does not count
// toward the renewable shares (they count energia_primaria_ren_senza_fotovoltaico).
bool FotovoltaicoEsclusoDalleQuote(const QDate &data);
// D.Lgs. 28/2011 All. 3 for titles requested on `data`: the shares are not asked of a building whose
// heating and hot water all come from a district network.
bool EsoneroTeleriscaldamento(const QDate &data);
// After a calculation's balance: the district network gives the heating its heat, and the hot water
// too where there is any, with no other carrier beside it (no fuel, biomass, cogenerator, ambient heat
// of a heat pump, solar heat; no hot-water heater of its own).
bool ReteCopreInteroFabbisognoCalore();
// The verdict of a check `controllo` that the project does not ask: "Verifica non richiesta", or, for
// the renewable shares of a building on a district network, that the obligation does not apply.
QString TestoControlloNonDovuto(ControlloLegge controllo);

// The shares a nearly-zero-energy building must reach on `data`, public or not.
ObblighiRinnovabili QuoteRinnovabiliQuasiZero(const QDate &data);

// The building's footprint at ground level for the renewable power, from the project: the structures
// on the ground; without any, the useful floor area over the storeys. `origine` says which.
float SuperficieInPianta(QString *origine = nullptr);

// Whether the project asks for `controllo` under `ambito2015`: the kind's checks, the renewable
// obligations of the rules' date, and no efficiency check of a plant that is not installed.
bool ControlloDovuto(int ambito2015, ControlloLegge controllo);

// DM 26/06/2015 Allegato 1 § 3.4: every requirement of § 3.3 met and the renewable shares reached.
// Read after a calculation; false after a calculation that stopped.
bool EdificioQuasiZero();
