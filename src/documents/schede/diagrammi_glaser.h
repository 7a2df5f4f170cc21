// The Glaser diagrams of the project's opaque structure types, one page each: the chart of the
// saturation and vapour pressures through the layers at the winter design conditions, the type's
// data, the boundary conditions and the layer table. The profile and the chart are the structure
// section's own (model/sezione_struttura.h), the ones the structure archive draws. Also the test page.
#pragma once

#include "model/sezione_struttura.h"

#include <QImage>
#include <QString>

#include <vector>

class ControlloTesto;
class ElencoRetini;
struct StrutturaEdiliziaTipo;

// The layers of a type that the profile, the chart and the table take alike: every slot 1..20 of
// positive thickness, in slot order, numbered by its slot.
std::vector<StratoProfilo> StratiGlaserTipo(const StrutturaEdiliziaTipo &tipo);
// The type's resistances and thickness under the winter design conditions of the settings.
CondizioniProfilo CondizioniGlaserTipo(const StrutturaEdiliziaTipo &tipo);
// "Diagramma di Glaser per la struttura edilizia S" n ": "  and the description in quotes.
QString TitoloGlaserTipo(int n, const QString &descrizione);
// The chart of project type n drawn with the hatches of `retini`.
DisegnoStruttura DisegnoGlaserTipo(int n, const ElencoRetini &retini);

// The document: one page per opaque type of positive thickness, in slot order.
void GeneraDiagrammiGlaser(ControlloTesto &ctl);
// The test print: the document frame and the line "TEST PAGE".
void GeneraPaginaTest(ControlloTesto &ctl);
