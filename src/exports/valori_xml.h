// The text forms of the values of the XML exports, whatever the user's locale: numbers with a fixed
// count of decimals, the plain number text and the date form.
#pragma once

#include <QString>

class QDate;

// A point, no grouping, exactly `decimali` decimals (none and no point for 0), halves away from zero on
// the value's decimal digits: 2.675f with 2 decimals gives "2.68", -7.25f with 1 gives "-7.3".
QString FormattaNumeroXML(float valore, int decimali);
// The shortest number text of the files: ".5", "12", "1E+07".
QString TestoNumeroXML(float valore);
// yyyy-MM-dd; the empty text for an invalid date.
QString TestoDataXML(const QDate &data);
