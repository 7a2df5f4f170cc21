// Conversions of element texts read from a project file. A conversion that fails gives no value, so
// the target keeps what it held; a conversion that keeps only part of the text says so, so the reader
// can put it in the load report.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>

// A number read from the start of a text, and whether the text held anything after it.
struct NumeroLetto {
    double valore = 0;
    bool completo = true;   // false when characters other than blanks followed the number
};

// The leading-number value of the shared number module (NumeroIniziale: the point as decimal
// separator whatever the locale, blanks ignored anywhere, 0 for a text without a leading number),
// with whether the text held nothing but that number.
NumeroLetto LeggiNumeroIniziale(QStringView testo);
// The same over UTF-8 text, as an element's text stands in the parsed document.
NumeroLetto LeggiNumeroInizialeUtf8(std::string_view testo);
// The same over a text that ends at its 0, as pugixml gives it.
NumeroLetto LeggiNumeroInizialeUtf8(const char *testo);

// The leading number rounded to the nearest integer, a half to the even neighbour; no value outside
// -32768..32767 (16-bit fields) or outside the 32-bit range (`lungo`).
std::optional<int> InteroDaNumero(double valore, bool lungo = false);

// The leading number as a single; no value when it does not fit a finite single.
std::optional<float> SingoloDaNumero(double valore);

// The leading number as a double; no value when it is not finite.
std::optional<double> DoppioDaNumero(double valore);

// ValoreVerita of the shared module on the trimmed text: "True"/"False" in any case or a number.
// An amount with `decimali` fixed decimals, rounded half to even; none outside the 64-bit count.
std::optional<double> ImportoDaNumero(double valore, int decimali);
std::optional<int> VeritaDaTesto(QStringView testo);

// The whole text as a number written in the user's locale (blanks around it allowed), rounded like
// InteroDaNumero; no value for an empty text, a text that is not wholly a number, or a value out of range.
std::optional<int> InteroLocaleDaTesto(QStringView testo);

