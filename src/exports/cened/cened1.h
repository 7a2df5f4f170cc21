// The older Lombardy file CENED+1 of the open project (root `dati`, every value an element's text):
// site and people, the monthly outdoor temperatures, each thermal zone with its wall types and its own
// envelope elements, the plant centre, the plant system and the results.
#pragma once

#include "exports/esportazione.h"

#include <QString>

#include <functional>

namespace pugi {
class xml_document;
}
struct StrutturaEdiliziaTipo;

// The name of a province's capital from its two-letter code; the archive's by default.
using CapoluogoProvincia = std::function<QString(const QString &sigla)>;

// Writes the file at `percorso` inside the export frame (preparation, calculation, save).
EsitoEsportazione EsportaXMLCened(const QString &percorso, const OpzioniEsportazione &opzioni = {});

// The document of the open project as it stands, without preparation or save.
void CostruisciDocumentoCened1(pugi::xml_document &doc, const CapoluogoProvincia &capoluogo = {});

// The texts of the zone's lists; empty outside their range.
QString TestoAltezzaMediaCened1(int tipo_altezza_interna);
QString TestoIntonacoCened1(int tipo_intonaco);
QString TestoIsolamentoCened1(int tipo_isolamento);
QString TestoPareteEsternaCened1(int tipo_pareti_esterne);
QString TestoPavimentoCened1(int tipo_pavimentazione);
// The frame and glass texts of a window, as the format's lists spell them.
QString TestoTelaioCened1(int tipo_telaio);
QString TestoVetroCened1(int tipo_vetrata);

// A layer's resistance (thickness over conductivity, else the reciprocal of the conductance) and its
// conductivity (the material's, else thickness times conductance), in single precision; 0 and 0 when
// the material gives neither.
struct StratoCened1 {
    float resistenza = 0;
    float lambda = 0;
};
StratoCened1 CalcolaStratoCened1(float spessore, float conducibilita, float conduttanza);

// Frame, glass and panel of the type's first window, added in that order in single precision.
float SuperficieSerramentoCened1(const StrutturaEdiliziaTipo &tipo);

