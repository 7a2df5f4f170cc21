#include "project_file/lettura_valori.h"

#include "model/campi.h"
#include "platform/valori.h"
#include "platform/valori_utf8.h"

#include <QLocale>

#include <charconv>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>


namespace {

// Whether the text, without its blanks (spaces, tabs, line ends) wherever they stand, is empty or one
// number: an optional sign, digits with at most one point and at least one digit, and an optional
// exponent E or D with its own optional sign and at least one digit.
template <typename Car>
bool SoloNumero(const Car *p, std::size_t n)
{
    std::size_t i = 0;
    auto prossimo = [&]() -> int {
        for (; i < n; ++i) {
            const auto u = static_cast<std::make_unsigned_t<Car>>(p[i]);
            if (u == u' ' || u == u'\t' || u == u'\n' || u == u'\r')
                continue;
            return u > 127 ? 256 : int(u);
        }
        return -1;
    };
    auto cifra = [](int c) { return c >= '0' && c <= '9'; };
    int c = prossimo();
    if (c < 0)
        return true;
    if (c == '+' || c == '-')
        ++i, c = prossimo();
    int cifre = 0;
    for (; cifra(c); ++i, c = prossimo())
        ++cifre;
    if (c == '.')
        for (++i, c = prossimo(); cifra(c); ++i, c = prossimo())
            ++cifre;
    if (cifre == 0)
        return false;
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        ++i, c = prossimo();
        if (c == '+' || c == '-')
            ++i, c = prossimo();
        int esponente = 0;
        for (; cifra(c); ++i, c = prossimo())
            ++esponente;
        if (esponente == 0)
            return false;
    }
    return c < 0;
}

} // namespace

NumeroLetto LeggiNumeroIniziale(QStringView testo)
{
    return {::NumeroIniziale(testo),
            SoloNumero(reinterpret_cast<const char16_t *>(testo.utf16()), std::size_t(testo.size()))};
}

NumeroLetto LeggiNumeroInizialeUtf8(std::string_view testo)
{
    return {::NumeroInizialeUtf8(testo), SoloNumero(testo.data(), testo.size())};
}

NumeroLetto LeggiNumeroInizialeUtf8(const char *testo)
{
    // An empty text, and the plain form the writer gives every number ("-12.5", ".9", "1.5E-05":
    // no blank, no plus sign, no D exponent), read where they stand: the general reading would hand
    // the same characters to the same conversion.
    if (*testo == '\0')
        return {0, true};
    auto cifra = [](char c) { return c >= '0' && c <= '9'; };
    const char *p = testo;
    if (*p == '-')
        ++p;
    const char *inizio = p;
    while (cifra(*p))
        ++p;
    std::ptrdiff_t cifre = p - inizio;
    if (*p == '\0' && cifre > 0 && cifre <= 15) {
        // A whole number of up to 15 digits is a double as it stands, as the conversion would give it.
        std::int64_t intero = 0;
        for (const char *c = inizio; c < p; ++c)
            intero = intero * 10 + (*c - '0');
        const double v = double(intero);
        return {*testo == '-' ? -v : v, true};
    }
    if (*p == '.') {
        inizio = ++p;
        while (cifra(*p))
            ++p;
        cifre += p - inizio;
    }
    bool semplice = cifre > 0;
    if (semplice && (*p == 'E' || *p == 'e')) {
        if (*++p == '-')
            ++p;
        inizio = p;
        while (cifra(*p))
            ++p;
        semplice = p > inizio;
    }
    if (semplice && *p == '\0') {
        double v = 0;
        const auto r = std::from_chars(testo, p, v, std::chars_format::general);
        if (r.ec == std::errc() && r.ptr == p)
            return {v, true};
    }
    return LeggiNumeroInizialeUtf8(std::string_view(testo));
}

std::optional<int> InteroDaNumero(double valore, bool lungo)
{
    if (!std::isfinite(valore))
        return std::nullopt;
    // The default mode rounds halves to even; rint is nearbyint without saving the flags around it.
    const double arrotondato = std::rint(valore);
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
    const double unita = std::rint(valore * scala);   // the default mode rounds halves to even
    if (!std::isfinite(unita) || std::fabs(unita) > 9223372036854775807.0)
        return std::nullopt;
    return unita / scala;
}

std::optional<int> VeritaDaTesto(QStringView testo) { return ::ValoreVerita(testo.trimmed()); }

std::optional<int> InteroLocaleDaTesto(QStringView testo) { return ::NumeroInteroLocale(testo, QLocale()); }

