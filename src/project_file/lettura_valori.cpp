#include "project_file/lettura_valori.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool Spazio(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
bool Cifra(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

NumeroLetto LeggiNumeroIniziale(QStringView testo)
{
    // Collect the number's characters, skipping blanks wherever they stand.
    const qsizetype n = testo.size();
    qsizetype i = 0;
    auto salta = [&] {
        while (i < n && Spazio(testo[i]))
            ++i;
    };
    std::string cifre;
    bool negativo = false;
    salta();
    if (i < n && (testo[i] == u'+' || testo[i] == u'-')) {
        negativo = testo[i] == u'-';
        ++i;
        salta();
    }
    std::string intera, frazione;
    while (i < n && Cifra(testo[i])) {
        intera += char(testo[i].unicode());
        ++i;
        salta();
    }
    if (i < n && testo[i] == u'.') {
        qsizetype dopo = i + 1;
        std::string f;
        while (dopo < n && (Cifra(testo[dopo]) || Spazio(testo[dopo]))) {
            if (!Spazio(testo[dopo]))
                f += char(testo[dopo].unicode());
            ++dopo;
        }
        if (!intera.empty() || !f.empty()) {
            frazione = f;
            i = dopo;
        }
    }
    if (intera.empty() && frazione.empty()) {
        // No digits at all: 0, and the text was a number only if it was blank.
        return {0, testo.trimmed().isEmpty()};
    }
    std::string esponente;
    if (i < n && (testo[i] == u'E' || testo[i] == u'e')) {
        qsizetype j = i + 1;
        while (j < n && Spazio(testo[j]))
            ++j;
        std::string e;
        if (j < n && (testo[j] == u'+' || testo[j] == u'-')) {
            e += char(testo[j].unicode());
            ++j;
        }
        bool conCifre = false;
        while (j < n && (Cifra(testo[j]) || Spazio(testo[j]))) {
            if (!Spazio(testo[j])) {
                e += char(testo[j].unicode());
                conCifre = true;
            }
            ++j;
        }
        if (conCifre) {
            esponente = e;
            i = j;
        }
    }
    salta();

    cifre = (intera.empty() ? std::string("0") : intera);
    if (!frazione.empty())
        cifre += '.' + frazione;
    if (!esponente.empty()) {
        if (esponente[0] == '+')
            esponente.erase(0, 1);
        cifre += 'e' + esponente;
    }
    double valore = 0;
    const auto r = std::from_chars(cifre.data(), cifre.data() + cifre.size(), valore);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large gives infinity, too small zero; the callers refuse what does not fit.
        const bool grande = !esponente.empty() && esponente[0] != '-';
        valore = grande ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return {negativo ? -valore : valore, i == n};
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

std::optional<int> VeritaDaTesto(QStringView testo)
{
    const QStringView t = testo.trimmed();
    if (t.compare(u"True", Qt::CaseInsensitive) == 0)
        return -1;
    if (t.compare(u"False", Qt::CaseInsensitive) == 0)
        return 0;
    if (t.isEmpty())
        return std::nullopt;
    const NumeroLetto n = LeggiNumeroIniziale(t);
    if (!n.completo)
        return std::nullopt;
    return n.valore != 0 ? -1 : 0;
}

std::optional<int> InteroLocaleDaTesto(QStringView testo)
{
    const QString t = testo.trimmed().toString();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = QLocale().toDouble(t, &ok);
    if (!ok)
        return std::nullopt;
    return InteroDaNumero(v);
}

QString TestoFisso(const QString &testo, int lunghezza)
{
    if (testo.size() >= lunghezza)
        return testo.left(lunghezza);
    return testo + QString(lunghezza - testo.size(), u' ');
}
