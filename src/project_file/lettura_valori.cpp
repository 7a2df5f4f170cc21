#include "project_file/lettura_valori.h"

#include "model/campi.h"
#include "platform/valori.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>


NumeroLetto LeggiNumeroIniziale(QStringView testo)
{
    // The value is the shared lenient reading; whether the text held only the number is checked on the
    // text without its blanks, which that reading ignores anywhere.
    static const QRegularExpression soloNumero(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([EeDd][+-]?\\d+)?$"));
    QString compatto;
    compatto.reserve(testo.size());
    for (QChar c : testo)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            compatto += c;
    return {::NumeroIniziale(testo), compatto.isEmpty() || soloNumero.match(compatto).hasMatch()};
}

std::optional<int> InteroDaNumero(double valore, bool lungo)
{
    if (!std::isfinite(valore))
        return std::nullopt;
    const double arrotondato = std::nearbyint(valore);   // the default mode rounds halves to even
    const double minimo = lungo ? double(std::numeric_limits<std::int32_t>::min()) : -32768.0;
    const double massimo = lungo ? double(std::numeric_limits<std::int32_t>::max()) : 32767.0;
    if (arrotondato < minimo || arrotondato > massimo)
        return std::nullopt;
    return int(arrotondato);
}

std::optional<float> SingoloDaNumero(double valore)
{
    if (!std::isfinite(valore) || std::fabs(valore) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(valore);
}

std::optional<double> DoppioDaNumero(double valore)
{
    if (!std::isfinite(valore))
        return std::nullopt;
    return valore;
}

std::optional<double> ImportoDaNumero(double valore, int decimali)
{
    // A fixed-point amount: a count of 10^-decimali units in 64 bits.
    const double scala = std::pow(10.0, decimali);
    const double unita = std::nearbyint(valore * scala);   // the default mode rounds halves to even
    if (!std::isfinite(unita) || std::fabs(unita) > 9223372036854775807.0)
        return std::nullopt;
    return unita / scala;
}

std::optional<int> VeritaDaTesto(QStringView testo) { return ::ValoreVerita(testo.trimmed()); }

std::optional<int> InteroLocaleDaTesto(QStringView testo) { return ::NumeroInteroLocale(testo, QLocale()); }

