// The technical report under Law 10/1991 in the model of the minimum-requirements decree: nine
// sections, two schemas by the kind of intervention, the national, Lombardia or Emilia Romagna texts
// by the region of the project's province. One pass at the caret, the calculation already run.
#pragma once

#include "engine/verifiche_legge.h"

#include <QString>

class ControlloTesto;

// 0 no report, 1 new buildings and first-level renovations, 2 requalification and second-level ones.
// A generator replaced alone (kind 9) needs the report from the threshold of D.Lgs. 192/2005 art. 8
// c. 1 on (`potenzaGeneratore`, kW, at or above 50), or below it where the kind of generator or the fuel
// changes (`cambioTipoOCombustibile`): then the requalification's.
int SchemaRelazione(int ambito2015, float potenzaGeneratore = 0, bool cambioTipoOCombustibile = false);
// The project's generator (the one replaced) against its replacements, the scenario's and the
// interventions' new generators: another kind (combustion, heat pump) or, for a boiler, another fuel.
bool CambioTipoOCombustibileGeneratore();
// The power of the project's generator the threshold is read on: a combustion generator's nominal
// furnace power (its useful power where none is given), a heat pump's heating power; the larger of
// the two for a pair.
float PotenzaGeneratoreRelazione();

enum class RegioneRelazione { Nazionale, Lombardia, EmiliaRomagna };
// The region's name as the archive gives it, trimmed and compared without case.
RegioneRelazione RegioneDaNome(const QString &nome);

// The passages whose wording depends on the region, in document order.
enum class PassaggioRegionale {
    Titolo,
    DefinizioneSchema1,
    DefinizioneSchema2,
    Classificazione,
    FontiRinnovabili,
    PrimeVerificheInvolucro,
    SecondeVerificheInvolucro,
    RequisitiQuasiZero,
    RinnovabiliQuasiZero,
    IntroduzioneIndici,
    RiferimentoLimiti,
    DichiarazioneApertura,
    DichiarazioneA,
};
const QString &TestoRegionale(PassaggioRegionale passaggio, RegioneRelazione regione);

// What the report shares between its sections while it is written.
struct StatoRelazione {
    ControlloTesto &ctl;
    int schema = 0;
    RegioneRelazione regione = RegioneRelazione::Nazionale;
    // The calculation stopped at its checks: no verdict can be given.
    bool calcoloNonValido = false;

    enum Fine { DueRighe, UnaRiga, StessaRiga };
    // The text, then its breaks; bold only over the text.
    void Blocco(const QString &testo, Fine fine = DueRighe, bool grassetto = false) const;
    void Titolo(const QString &testo) const { Blocco(testo, DueRighe, true); }
    const QString &Regionale(PassaggioRegionale p) const { return TestoRegionale(p, regione); }
    // "VERIFICA" / "NON VERIFICA", or "NON VERIFICABILE" after a stopped calculation.
    QString Verdetto(bool verifica) const;
    // The same for a check of the building as a whole: "Verifica non richiesta" where the kind of
    // intervention does not ask for it (the engine's table, as in the window and the calculation report).
    QString Verdetto(ControlloLegge controllo, bool verifica) const;
    // A check whose value could not be formed (a ratio over a denominator of 0): not met.
    QString VerdettoNonCalcolabile(ControlloLegge controllo) const;
};

// The design temperatures of section 4: the mean over the zones in use of the positive values.
float TemperaturaProgettoInvernale();
float TemperaturaProgettoEstiva();
// The emission terminals of the zones in use, each once, at most ten, joined by ", ".
QString ElencoSistemiEmissione();

// The renewable obligations' heading of section 4, and declaration b) of section 9: the provision in
// force at the title's date, and what the verdicts say (met, not met, none asked).
QString TitoloFontiRinnovabili(const StatoRelazione &r);
QString DichiarazioneRinnovabili(const StatoRelazione &r);
// Declaration a) of section 9: the act in force at the title's date where the building stands.
QString DichiarazioneRispondenza(const StatoRelazione &r);

void ScriviSezioneDatiEdificio(const StatoRelazione &r);    // 4
void ScriviSezioneImpianti(const StatoRelazione &r);        // 5
void ScriviSezioneRisultati(const StatoRelazione &r);       // 6
void ScriviSezioniConclusive(const StatoRelazione &r);      // 7 to 9

void GeneraRelazioneTecnicaLegge10(ControlloTesto &ctl);
