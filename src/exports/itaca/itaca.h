// The ITACA protocol file of the open project: the national protocol for new buildings and the two
// Lazio 2015 protocols, each a block of general data and the criteria the program fills.
#pragma once

#include "exports/esportazione.h"

#include <QString>

#include <vector>

namespace pugi {
class xml_document;
}

// The kinds of file; any other value writes the national root and container without criteria.
inline constexpr int ItacaNuovaCostruzione = 1;
inline constexpr int ItacaLazioResidenziale = 2;
inline constexpr int ItacaLazioNonResidenziale = 3;

// Writes the file of `tipo` at `percorso` inside the export frame (preparation, calculation, save).
EsitoEsportazione EsportaXMLItaca(const QString &percorso, int tipo, const OpzioniEsportazione &opzioni = {});

// The document of the open project as it stands, without preparation or save.
void CostruisciDocumentoItaca(pugi::xml_document &doc, int tipo);

// The areas of the building parts of criterion B.4.10, m², each summed in single precision in slot
// order: opaque walls towards outside or unheated spaces (A), opaque internal structures (B), opaque
// horizontal structures towards outside or unheated spaces (C), the zones' useful floor area (D).
struct SommeB410 {
    float pareti_perimetrali = 0, pareti_interne = 0, solai = 0, pavimentazioni = 0;
};
SommeB410 CalcolaSommeB410();

// The envelope of criterion B.6.3: per structure type in slot order, one entry per kind ("0" opaque
// vertical, "1" opaque horizontal, "2" towards the ground, "3" glazed) with an area above 0; and per
// bridge type the total length of its placed bridges.
struct StrutturaB63 {
    float area = 0, trasmittanza = 0;
    int tipo = 0;
};
struct PonteB63 {
    float lunghezza = 0, psi = 0;
};
std::vector<StrutturaB63> CalcolaStruttureB63();
std::vector<PonteB63> CalcolaPontiB63();

// The ISTAT code read as a number: the value of its leading digits, 0 without any.
double IstatNumerico(const QString &istat);
// The class of the Lazio criterion 2.1.9: the class of the global non-renewable index against the
// reference building's, "NZEB" for a nearly-zero-energy building.
QString ClasseItaca(float EP, float EPref, bool quasiZero);
