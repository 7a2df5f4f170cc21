// Number and date texts in the forms the program's files and windows have always used: the number
// text of the project and exchange files (".5", "1E+16", "True"), the lenient reading of those texts,
// the display patterns with sections ("##0.0", "###,##0.00;-###,##0.00;\-"), date patterns and the
// rounding rules. Every file format and every window formats and reads numbers through this module.
//
// The file forms never depend on the C or Qt locale. Display patterns and dates use the separators
// and names of the default QLocale (the user's locale, or the one a test sets with QLocale::setDefault).
#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <optional>

class QDate;
class QDateTime;
class QLocale;
class QTime;

// ---- Number text of files ----------------------------------------------------------------------

// Single: at most 7 significant digits, no zero before the point (".5", "-.5"), no point in a whole
// value, exponent form outside the digits ("1E+07", "-2.5E-20"). Locale-independent.
QString TestoNumero(float valore);
// Double: the same with 15 significant digits ("1E+16").
QString TestoNumero(double valore);
// The same two texts as ASCII bytes into `uscita` (room for 32), for writers that put them straight
// into a file; returns how many bytes.
std::size_t TestoNumeroAscii(float valore, char *uscita);
std::size_t TestoNumeroAscii(double valore, char *uscita);
// Integer and Long: plain digits with a leading "-" when negative.
QString TestoNumero(int valore);
QString TestoNumero(long long valore);
// Boolean: "True" or "False". Flags held as -1/0 pass `valore != 0`.
QString TestoBooleano(bool valore);
// Count text, Format(value, "#############0"): decimal digits, no grouping, "0" for zero. A fractional
// value is rounded half away from zero, as the pattern does.
QString TestoConteggio(long long valore);
QString TestoConteggio(double valore);

// ---- Reading numbers from files ----------------------------------------------------------------

// The leading-number value: blanks, tabs and line feeds anywhere are ignored; then an optional sign,
// digits with at most one point (".25" reads 0.25), and an optional exponent "E"/"e" with its own
// optional sign and digits; reading stops at the first other character. Always with a point, whatever
// the locale: "1,95" reads 1. An empty text or a text without a leading number reads 0. A magnitude
// beyond the double range reads as an infinity, one below it as 0. "True" reads 0. Never fails.
double NumeroIniziale(QStringView testo);
// The leading-number value in single precision (an infinity beyond the float range).
float NumeroInizialeSingle(QStringView testo);
// Whole numbers: the leading-number value rounded half to even; nullopt outside -32768..32767
// (16-bit) or the 32-bit range.
std::optional<int> NumeroIntero(QStringView testo);
std::optional<int> NumeroInteroLungo(QStringView testo);
// Truth value: "True"/"False" in any letter case, or a whole-text number (non-zero is true); -1 for
// true, 0 for false; nullopt for any other text.
std::optional<int> ValoreVerita(QStringView testo);

// The whole text as a number written with the given separators: blanks around it allowed, an
// optional leading sign, thousands separators only between groups of three digits of the integer
// part, at most one decimal separator, an optional exponent. nullopt for any other text (also empty).
std::optional<double> NumeroConSeparatori(QStringView testo, QStringView decimale, QStringView migliaia);
// The same with the decimal and thousands separators of `locale`.
std::optional<double> NumeroLocale(QStringView testo, const QLocale &locale);
// Locale whole number: NumeroLocale rounded half to even, nullopt outside -32768..32767.
std::optional<int> NumeroInteroLocale(QStringView testo, const QLocale &locale);

// ---- Rounding ------------------------------------------------------------------------------------

// Nearest whole number, an exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double ArrotondaInteroPari(double valore);
// Rounded to `decimali` decimals, an exact half of the binary value going to the even neighbour.
// The float form decides the half on the float itself (0.0625f to 3 decimals gives 0.062).
double ArrotondaPari(double valore, int decimali);
float ArrotondaPari(float valore, int decimali);

// ---- Display patterns ----------------------------------------------------------------------------

// Separators a pattern's "." and "," stand for.
struct SeparatoriNumero {
    QString decimale;
    QString migliaia;
};
// Those of the default QLocale.
SeparatoriNumero SeparatoriLocale();
// A point and no grouping, for texts that must not depend on the locale.
SeparatoriNumero SeparatoriInvarianti();

// Format(value, pattern). A pattern has up to four sections separated by ";": positive values,
// negative values, exactly zero, and no value (see FormatoNullo). With one section a negative value
// gets a leading "-"; with a negative section it is shown as that section says (without a sign
// unless the section writes one); an empty section falls back to the first. In a section: "0" a
// digit always shown, "#" a digit shown when significant, "." the decimal separator, "," between
// digit placeholders the grouping of thousands (before the point or at the end: scaling by 1000),
// "%" a percentage, "E+00"/"E-00" an exponent, "\x" and "..." literals, any other character itself.
// The value is rounded half away from zero at the last decimal shown, on its decimal digits (7
// significant digits for a float, 15 for a double), so 2.675 with "0.00" shows 2.68. An empty
// pattern gives the general number form. A sign is never shown on a value that shows as zero.
QString Formato(double valore, QStringView modello);
QString Formato(float valore, QStringView modello);
QString Formato(int valore, QStringView modello);
QString Formato(long long valore, QStringView modello);
QString Formato(double valore, QStringView modello, const SeparatoriNumero &separatori);
QString Formato(float valore, QStringView modello, const SeparatoriNumero &separatori);
// The text of a missing value (a NULL column): the fourth section, or the empty text.
QString FormatoNullo(QStringView modello);

// General number form (CStr): the shortest text with 7 (float) or 15 (double) significant digits,
// a zero before the point, the given decimal separator, exponent form as the number text.
QString TestoGenerale(float valore, QStringView decimale);
QString TestoGenerale(double valore, QStringView decimale);

// ---- Dates ---------------------------------------------------------------------------------------

// Format(value, pattern) for dates. Named patterns: "short date" (the locale's short date with a
// four-digit year), "long date", "short time" (hh:mm, 24 hours), "long time" (hours, minutes and
// seconds). Custom patterns: d dd ddd dddd, m mm mmm mmmm (month; minutes right after an hour),
// n nn (minutes), yy yyyy, h hh, s ss, "/" the locale's date separator, ":" its time separator,
// "\x" and "..." literals. Letters are not case-sensitive (dd/MM/yyyy equals dd/mm/yyyy).
QString FormatoData(const QDateTime &valore, QStringView modello);
QString FormatoData(const QDateTime &valore, QStringView modello, const QLocale &locale);
// A date typed or stored in the locale's way: the day, month and year in the order of the locale's
// short date, separated by any non-digits, a two-digit year taken as 1930..2029; also yyyy-MM-dd.
std::optional<QDate> DataDaTesto(QStringView testo, const QLocale &locale);

// The dates a date picker takes: from 1 January 1753 (the day before stands for "no date") to the last
// day a date box can show. The project reader holds the dates of a file to them.
inline constexpr int PrimoAnnoData = 1753;
inline constexpr int UltimoAnnoData = 9999;
// A time of day: h[:mm[:ss]] in 24 hours, any non-digit separating the parts.
std::optional<QTime> OraDaTesto(QStringView testo);
