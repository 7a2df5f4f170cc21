// Conversions of element texts read from a project file. A conversion that fails gives no value, so
// the target keeps what it held; a conversion that keeps only part of the text says so, so the reader
// can put it in the load report.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A number read from the start of a text, and whether the text held anything after it.
struct NumeroLetto {
    double valore = 0;
    bool completo = true;   // false when characters other than blanks followed the number
};

// The number at the start of the text, the point as decimal separator whatever the locale. Blanks,
// tabs and line ends are ignored anywhere; an optional sign, digits, an optional fraction (".25"
// too) and an optional exponent introduced by E are taken; reading stops at any other character.
// An empty text, or one that does not begin with a number, gives 0.
NumeroLetto LeggiNumeroIniziale(QStringView testo);

// The leading number rounded to the nearest integer, a half to the even neighbour; no value outside
// -32768..32767 (16-bit fields) or outside the 32-bit range (`lungo`).
std::optional<int> InteroDaNumero(double valore, bool lungo = false);

// The leading number as a single; no value when it does not fit a finite single.
std::optional<float> SingoloDaNumero(double valore);

// The leading number as a double; no value when it is not finite.
std::optional<double> DoppioDaNumero(double valore);

// "True" or "False" in any case, or a number (non-zero true): -1 or 0. No value for any other text.
std::optional<int> VeritaDaTesto(QStringView testo);

// The whole text as a number written in the user's locale (blanks around it allowed), rounded like
// InteroDaNumero; no value for an empty text, a text that is not wholly a number, or a value out of range.
std::optional<int> InteroLocaleDaTesto(QStringView testo);

// A text cut to `lunghezza` characters or filled up with blanks.
QString TestoFisso(const QString &testo, int lunghezza);
