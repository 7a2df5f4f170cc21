// Value texts of the project file: number, count, date and time texts as the writer puts them.
#pragma once

#include "platform/testo_xml.h"   // the writer and the reader drop what XML 1.0 cannot carry

#include <QString>

class QDate;
class QTime;

QString TestoNumeroFile(int v);
QString TestoNumeroFile(float v);
QString TestoNumeroFile(double v);
// An amount in fixed point with at most `decimali` decimals: no trailing zeros, no 0 before the point.
QString TestoImportoFile(double v, int decimali);
QString TestoBooleanoFile(int v);
QString TestoConteggioFile(long long v);
// The number text of an Integer before trimming: a blank in place of the sign of a value >= 0 (" 3").
QString TestoNumeroNonTagliato(int v);
// A Single with the decimal separator of the user's locale (the only such number of the file).
QString TestoNumeroLocale(float v);

// Dates and times are written in one fixed form whatever the user's locale, so that a file reads back
// the same everywhere: dd/MM/yyyy and HH:mm:ss (24-hour).
QString TestoDataFile(const QDate &d);
QString TestoOraFile(const QTime &t);
QString TestoOraBreveFile(const QTime &t);
// A duration as hours:minutes:seconds with the hours not folded at 24 ("25:00:00" for a day and an
// hour); below a day it is the time text itself.
QString TestoDurataFile(long long secondi);
