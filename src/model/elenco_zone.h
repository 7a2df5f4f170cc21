// The lists of served zones the plant pages keep (a biomass generator's, an air duct's): three
// characters a zone number, joined ("  1  2" or "001002").
#pragma once

#include <QString>

#include <vector>

// The list with its fields aligned again where the project file trimmed its leading blanks ("1  2" is
// "  1  2", "1 12" is "  1 12").
QString ElencoZoneAllineato(const QString &elenco);
// The list's three-character fields, in order, read after aligning it; a part shorter than a field at
// the end is left out.
std::vector<QString> CampiElencoZone(const QString &elenco);
// The number each field names, in the list's order, repeats kept; a field that is no number is left out.
std::vector<int> NumeriElencoZone(const QString &elenco);
