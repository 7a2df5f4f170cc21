#include "platform/valori.h"
#include "platform/valori_esatti.h"
#include "platform/valori_utf8.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <algorithm>
#include <charconv>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace {

// ---- number text ---------------------------------------------------------------------------------

// %G with `cifre` significant digits, then the old form: upper-case exponent, no zero before the
// point, no "-0". std::to_chars never looks at the C locale.
template <class T> std::string TestoBreveAscii(T valore, int cifre)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::general, cifre);
    std::string s(buf, r.ptr);
    for (char &c : s)
        if (c == 'e')
            c = 'E';
    if (s == "-0")
        s = "0";
    return s;
}

template <class T> std::size_t TestoNumeroFile(T valore, int cifre, const char *infinito, char *uscita)
{
    // Infinity has no text of its own in these files: a magnitude beyond the type's range makes the
    // reader's overflow give it back. NaN has no value to keep.
    char *p = uscita;
    if (std::isnan(valore)) {
        *p = '0';
        return 1;
    }
    if (std::isinf(valore)) {
        if (valore < 0)
            *p++ = '-';
        for (const char *i = infinito; *i; ++i)
            *p++ = *i;
        return std::size_t(p - uscita);
    }
    char *fine = std::to_chars(p, p + 31, valore, std::chars_format::general, cifre).ptr;
    for (char *c = p; c < fine; ++c)
        if (*c == 'e')
            *c = 'E';
    const std::size_t n = std::size_t(fine - p);
    if (n == 2 && p[0] == '-' && p[1] == '0') {
        p[0] = '0';
        return 1;
    }
    // No 0 before the point: "0.5" is ".5", "-0.5" is "-.5".
    const std::size_t zero = p[0] == '-' ? 1 : 0;
    if (n >= zero + 2 && p[zero] == '0' && p[zero + 1] == '.') {
        std::memmove(p + zero, p + zero + 1, n - zero - 1);
        return n - 1;
    }
    return n;
}

template <class T> QString TestoNumeroFile(T valore, int cifre, const char *infinito)
{
    char testo[32];
    const std::size_t n = TestoNumeroFile(valore, cifre, infinito, testo);
    return QString::fromLatin1(testo, qsizetype(n));
}

template <class T> QString TestoGeneraleT(T valore, int cifre, QStringView decimale)
{
    // A value that is not a number has no text on a paper or in a file: an empty one, which no
    // number field of a schema accepts, rather than a word a reader could take for a figure.
    if (!std::isfinite(valore))
        return QString();
    const std::string s = TestoBreveAscii(valore, cifre);
    QString out = QString::fromLatin1(s.data(), qsizetype(s.size()));
    const qsizetype punto = out.indexOf(QLatin1Char('.'));
    if (punto >= 0)
        out.replace(punto, 1, decimale.toString());
    return out;
}

// ---- decimal digits --------------------------------------------------------------------------------

// A non-negative value as decimal digits: valore = 0.d × 10^e; d empty for zero.
struct Cifre {
    std::string d;
    int e = 0;
};

template <class T> Cifre CifreDi(T valore, int significative)
{
    Cifre c;
    if (!(valore > 0) || std::isinf(valore))
        return c;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::scientific, significative - 1);
    const char *e = std::find(buf, r.ptr, 'e');
    for (const char *q = buf; q < e; ++q)
        if (*q >= '0' && *q <= '9')
            c.d.push_back(*q);
    int esponente = 0;
    const char *q = e + 1;
    if (q < r.ptr && *q == '+')
        ++q;
    std::from_chars(q, r.ptr, esponente);
    c.e = esponente + 1;
    while (!c.d.empty() && c.d.back() == '0')
        c.d.pop_back();
    if (c.d.empty())
        c.e = 0;
    return c;
}

// Rounds to `decimali` digits after the point, a half (digit 5 or more) away from zero.
void ArrotondaCifre(Cifre &c, int decimali)
{
    if (c.d.empty())
        return;
    const long tenute = long(c.e) + decimali;
    if (tenute >= long(c.d.size()))
        return;
    if (tenute < 0) {
        c.d.clear();
        c.e = 0;
        return;
    }
    const bool su = c.d[std::size_t(tenute)] >= '5';
    c.d.resize(std::size_t(tenute));
    if (su) {
        int i = int(c.d.size()) - 1;
        while (i >= 0 && c.d[std::size_t(i)] == '9') {
            c.d[std::size_t(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++c.d[std::size_t(i)];
        } else {
            c.d.insert(c.d.begin(), '1');
            ++c.e;
        }
    }
    while (!c.d.empty() && c.d.back() == '0')
        c.d.pop_back();
    if (c.d.empty())
        c.e = 0;
}

char CifraA(const Cifre &c, long indice)
{
    return indice >= 0 && indice < long(c.d.size()) ? c.d[std::size_t(indice)] : '0';
}

// ---- display patterns --------------------------------------------------------------------------------

std::vector<QStringView> Sezioni(QStringView modello)
{
    std::vector<QStringView> out;
    qsizetype inizio = 0;
    bool virgolette = false;
    for (qsizetype i = 0; i < modello.size(); ++i) {
        const QChar c = modello[i];
        if (virgolette) {
            if (c == QLatin1Char('"'))
                virgolette = false;
        } else if (c == QLatin1Char('"')) {
            virgolette = true;
        } else if (c == QLatin1Char('\\')) {
            ++i;
        } else if (c == QLatin1Char(';')) {
            out.push_back(modello.mid(inizio, i - inizio));
            inizio = i + 1;
        }
    }
    out.push_back(modello.mid(inizio));
    return out;
}

enum class TipoToken { Zero, Cancelletto, Punto, Virgola, Percento, Esponente, Letterale };

struct Token {
    TipoToken tipo;
    QString testo;           // Letterale
    bool segnoSempre = false; // Esponente: "E+" shows the sign of a positive exponent too
    int cifreEsponente = 0;   // Esponente: digits always shown
};

bool Segnaposto(const Token &t) { return t.tipo == TipoToken::Zero || t.tipo == TipoToken::Cancelletto; }

std::vector<Token> Tokens(QStringView sezione)
{
    std::vector<Token> out;
    const auto letterale = [&out](const QString &s) {
        if (!out.empty() && out.back().tipo == TipoToken::Letterale)
            out.back().testo += s;
        else
            out.push_back({TipoToken::Letterale, s});
    };
    for (qsizetype i = 0; i < sezione.size(); ++i) {
        const QChar c = sezione[i];
        switch (c.unicode()) {
        case '0': out.push_back({TipoToken::Zero, {}}); break;
        case '#': out.push_back({TipoToken::Cancelletto, {}}); break;
        case '.': out.push_back({TipoToken::Punto, {}}); break;
        case ',': out.push_back({TipoToken::Virgola, {}}); break;
        case '%': out.push_back({TipoToken::Percento, {}}); break;
        case '\\':
            if (i + 1 < sezione.size())
                letterale(QString(sezione[++i]));
            break;
        case '"': {
            const qsizetype fine = sezione.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = fine < 0 ? sezione.size() : fine;
            letterale(sezione.mid(i + 1, stop - i - 1).toString());
            i = stop;
            break;
        }
        case 'E': case 'e':
            if (i + 1 < sezione.size() && (sezione[i + 1] == QLatin1Char('+') || sezione[i + 1] == QLatin1Char('-'))) {
                Token t{TipoToken::Esponente, {}};
                t.segnoSempre = sezione[i + 1] == QLatin1Char('+');
                i += 2;
                while (i < sezione.size() && (sezione[i] == QLatin1Char('0') || sezione[i] == QLatin1Char('#'))) {
                    if (sezione[i] == QLatin1Char('0'))
                        ++t.cifreEsponente;
                    ++i;
                }
                --i;
                out.push_back(t);
                break;
            }
            letterale(QString(c));
            break;
        default: letterale(QString(c)); break;
        }
    }
    return out;
}

// A section's tokens and what its digit signs ("0", "#") say about the value, worked out once per pattern.
struct SezioneAnalizzata {
    std::vector<Token> tok;
    std::size_t fineIntero = 0, punto = 0, esponente = 0, fineFrazione = 0, primoSegnaposto = 0;
    int segnapostiInteri = 0, scala = 0, decimali = 0, minimoDecimali = 0;
    bool raggruppa = false, percento = false, vuota = true;
};

SezioneAnalizzata Analizza(QStringView sezione)
{
    SezioneAnalizzata a;
    a.vuota = sezione.isEmpty();
    a.tok = Tokens(sezione);
    const std::vector<Token> &tok = a.tok;

    // Parts: integer tokens up to the point (or exponent), fraction tokens up to the exponent.
    a.punto = a.esponente = tok.size();
    for (std::size_t i = 0; i < tok.size(); ++i) {
        if (tok[i].tipo == TipoToken::Esponente && a.esponente == tok.size())
            a.esponente = i;
        if (tok[i].tipo == TipoToken::Punto && a.punto == tok.size() && a.esponente == tok.size())
            a.punto = i;
    }
    a.fineIntero = std::min(a.punto, a.esponente);
    a.fineFrazione = a.esponente;

    a.primoSegnaposto = a.fineIntero;
    for (std::size_t i = 0; i < a.fineIntero; ++i) {
        if (Segnaposto(tok[i])) {
            ++a.segnapostiInteri;
            if (a.primoSegnaposto == a.fineIntero)
                a.primoSegnaposto = i;
        } else if (tok[i].tipo == TipoToken::Virgola) {
            if (i + 1 < a.fineIntero && Segnaposto(tok[i + 1]))
                a.raggruppa = a.segnapostiInteri > 0;
            else if (a.segnapostiInteri > 0)
                ++a.scala;
        }
    }
    if (a.punto < tok.size())
        for (std::size_t i = a.punto + 1; i < a.fineFrazione; ++i)
            if (Segnaposto(tok[i])) {
                ++a.decimali;
                if (tok[i].tipo == TipoToken::Zero)
                    a.minimoDecimali = a.decimali;
            }
    for (const Token &t : tok)
        if (t.tipo == TipoToken::Percento)
            a.percento = true;
    return a;
}

// A pattern's sections, analysed.
struct ModelloAnalizzato {
    std::vector<SezioneAnalizzata> sezioni;
};

struct HashTesto {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view t) const { return std::hash<std::u16string_view>{}(t); }
    std::size_t operator()(const std::u16string &t) const { return std::hash<std::u16string_view>{}(t); }
};

// The patterns are the program's own and the few an archive or the settings give: each is analysed
// the first time a thread formats with it. The table is emptied if it ever grows past what those
// patterns need, so odd inputs cannot make it grow without end.
const ModelloAnalizzato &Analizzato(QStringView modello)
{
    thread_local std::unordered_map<std::u16string, ModelloAnalizzato, HashTesto, std::equal_to<>> noti;
    const std::u16string_view chiave(modello.utf16(), std::size_t(modello.size()));
    if (const auto it = noti.find(chiave); it != noti.end())
        return it->second;
    if (noti.size() >= 1024)
        noti.clear();
    ModelloAnalizzato m;
    for (const QStringView sezione : Sezioni(modello))
        m.sezioni.push_back(Analizza(sezione));
    return noti.emplace(std::u16string(chiave), std::move(m)).first->second;
}

// One section applied to a non-negative value given as digits. `zeroMostrato` tells whether every
// digit shown is a zero (so no sign goes in front).
QString ApplicaSezione(const SezioneAnalizzata &a, Cifre c, const SeparatoriNumero &sep, bool *zeroMostrato)
{
    const std::vector<Token> &tok = a.tok;
    if (!c.d.empty()) {
        if (a.percento)
            c.e += 2;
        c.e -= 3 * a.scala;
    }

    int valoreEsponente = 0;
    if (a.esponente < tok.size()) {
        const int k = a.segnapostiInteri > 0 ? 1 : 0;
        if (!c.d.empty()) {
            valoreEsponente = c.e - k;
            c.e = k;
            ArrotondaCifre(c, a.decimali);
            if (c.e > k) {
                valoreEsponente += c.e - k;
                c.e = k;
            }
        }
    } else {
        ArrotondaCifre(c, a.decimali);
    }
    if (zeroMostrato)
        *zeroMostrato = c.d.empty();

    std::string intere;
    for (long i = 0; i < c.e; ++i)
        intere.push_back(CifraA(c, i));
    std::string frazione;
    for (int j = 0; j < a.decimali; ++j)
        frazione.push_back(CifraA(c, long(c.e) + j));
    while (int(frazione.size()) > a.minimoDecimali && frazione.back() == '0')
        frazione.pop_back();

    // Integer part, filled from the right (its pieces collected last to first); the leftmost digit
    // sign takes every digit left over.
    static const char16_t cifreTesto[] = u"0123456789";
    std::vector<QStringView> pezzi;
    pezzi.reserve(std::size_t(a.fineIntero) + intere.size() * 2);
    int cifra = int(intere.size()) - 1, emesse = 0;
    const auto emetti = [&](char ch) {
        if (a.raggruppa && emesse > 0 && emesse % 3 == 0)
            pezzi.push_back(sep.migliaia);
        pezzi.push_back(QStringView(cifreTesto + (ch - '0'), 1));
        ++emesse;
    };
    for (std::size_t i = a.fineIntero; i-- > 0;) {
        const Token &t = tok[i];
        if (Segnaposto(t)) {
            if (i == a.primoSegnaposto) {
                const bool nessuna = cifra < 0;
                while (cifra >= 0)
                    emetti(intere[std::size_t(cifra--)]);
                if (nessuna && t.tipo == TipoToken::Zero)
                    emetti('0');
            } else if (cifra >= 0) {
                emetti(intere[std::size_t(cifra--)]);
            } else if (t.tipo == TipoToken::Zero) {
                emetti('0');
            }
        } else if (t.tipo == TipoToken::Letterale) {
            pezzi.push_back(t.testo);
        } else if (t.tipo == TipoToken::Percento) {
            pezzi.push_back(u"%");
        }
    }
    qsizetype lunghezza = qsizetype(intere.size() + frazione.size()) + 8;
    for (const QStringView pezzo : pezzi)
        lunghezza += pezzo.size();
    QString out;
    out.reserve(lunghezza);
    for (auto it = pezzi.rbegin(); it != pezzi.rend(); ++it)
        out += *it;
    if (a.segnapostiInteri == 0 && !intere.empty()
        && (a.punto < tok.size() || a.decimali > 0 || a.esponente < tok.size()))
        out += QLatin1StringView(intere.data(), qsizetype(intere.size()));

    std::size_t prossima = 0;
    for (std::size_t i = a.fineIntero; i < tok.size(); ++i) {
        const Token &t = tok[i];
        if (i < a.fineFrazione) {
            if (t.tipo == TipoToken::Punto) {
                if (i == a.punto)
                    out += sep.decimale;
            } else if (Segnaposto(t)) {
                if (prossima < frazione.size())
                    out += QLatin1Char(frazione[prossima]);
                else if (t.tipo == TipoToken::Zero)
                    out += QLatin1Char('0');
                ++prossima;
            } else if (t.tipo == TipoToken::Letterale)
                out += t.testo;
            else if (t.tipo == TipoToken::Percento)
                out += QLatin1Char('%');
        } else if (t.tipo == TipoToken::Esponente && i == a.esponente) {
            out += QLatin1Char('E');
            if (valoreEsponente < 0)
                out += QLatin1Char('-');
            else if (t.segnoSempre)
                out += QLatin1Char('+');
            QString cifreEsp = QString::number(std::abs(valoreEsponente));
            while (cifreEsp.size() < t.cifreEsponente)
                cifreEsp.prepend(QLatin1Char('0'));
            out += cifreEsp;
        } else if (t.tipo == TipoToken::Letterale) {
            out += t.testo;
        } else if (t.tipo == TipoToken::Percento) {
            out += QLatin1Char('%');
        }
    }
    return out;
}

template <class T> QString FormatoT(T valore, QStringView modello, const SeparatoriNumero &sep, int significative)
{
    if (modello.isEmpty() || std::isnan(valore) || std::isinf(valore))
        return TestoGeneraleT(valore, significative, sep.decimale);
    const std::vector<SezioneAnalizzata> &sez = Analizzato(modello).sezioni;
    if (valore == 0) {
        const SezioneAnalizzata &s = sez.size() >= 3 && !sez[2].vuota ? sez[2] : sez[0];
        return ApplicaSezione(s, Cifre{}, sep, nullptr);
    }
    if (valore > 0)
        return ApplicaSezione(sez[0], CifreDi(valore, significative), sep, nullptr);
    const Cifre c = CifreDi(-valore, significative);
    if (sez.size() >= 2 && !sez[1].vuota)
        return ApplicaSezione(sez[1], c, sep, nullptr);
    bool zero = false;
    const QString testo = ApplicaSezione(sez[0], c, sep, &zero);
    return zero ? testo : QLatin1Char('-') + testo;
}

// ---- reading -----------------------------------------------------------------------------------------

bool Cifra(char c) { return c >= '0' && c <= '9'; }

// Parses an ASCII number "[-]digits[.digits][e[sign]digits]" already checked; an overflow gives an
// infinity, an underflow 0, as the old reader's arithmetic did.
double ConvertiAscii(const std::string &s)
{
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (r.ec != std::errc::result_out_of_range)
        return v;
    // Decide between overflow and underflow by the decimal order of the first significant digit.
    const bool negativo = !s.empty() && s[0] == '-';
    const auto posE = s.find_first_of("eE");
    const std::string mantissa = s.substr(0, posE);
    long esponente = 0;
    if (posE != std::string::npos) {
        const std::string e = s.substr(posE + 1);
        const bool en = !e.empty() && e[0] == '-';
        for (char c : e)
            if (Cifra(c))
                esponente = std::min(esponente * 10 + (c - '0'), 100000L);
        if (en)
            esponente = -esponente;
    }
    long ordine = 0;
    const auto punto = mantissa.find('.');
    const std::size_t finePunto = punto == std::string::npos ? mantissa.size() : punto;
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        if (Cifra(mantissa[i]) && mantissa[i] != '0') {
            ordine = i < finePunto ? long(finePunto - i) : -long(i - finePunto - 1);
            break;
        }
    }
    const double inf = std::numeric_limits<double>::infinity();
    if (ordine + esponente > 0)
        return negativo ? -inf : inf;
    return negativo ? -0.0 : 0.0;
}

} // namespace

// ---- public: number text -----------------------------------------------------------------------------

QString TestoNumero(float valore) { return TestoNumeroFile(valore, 7, "1E+39"); }
QString TestoNumero(double valore) { return TestoNumeroFile(valore, 15, "1E+309"); }
QString TestoNumeroEsatto(float valore)
{
    char testo[32];
    for (int cifre = 7;; ++cifre) {
        const std::size_t n = TestoNumeroFile(valore, cifre, "1E+39", testo);
        if (cifre == 9 || !std::isfinite(valore))
            return QString::fromLatin1(testo, qsizetype(n));
        // Read back as the file's reader does: the decimal text to a double, then to a Single.
        std::string s(testo, n);
        const std::size_t punto = s[0] == '-' ? 1 : 0;
        if (s.size() > punto && s[punto] == '.')
            s.insert(punto, 1, '0');
        double letto = 0;
        const auto r = std::from_chars(s.data(), s.data() + s.size(), letto);
        if (r.ec == std::errc() && float(letto) == valore)
            return QString::fromLatin1(testo, qsizetype(n));
    }
}
std::size_t TestoNumeroAscii(float valore, char *uscita) { return TestoNumeroFile(valore, 7, "1E+39", uscita); }
std::size_t TestoNumeroAscii(double valore, char *uscita) { return TestoNumeroFile(valore, 15, "1E+309", uscita); }
QString TestoNumero(int valore) { return QString::number(valore); }
QString TestoNumero(long long valore) { return QString::number(valore); }
QString TestoBooleano(bool valore) { return valore ? QStringLiteral("True") : QStringLiteral("False"); }
QString TestoConteggio(long long valore) { return QString::number(valore); }
QString TestoConteggio(double valore)
{
    return Formato(valore, u"#############0", SeparatoriInvarianti());
}

QString TestoGenerale(float valore, QStringView decimale) { return TestoGeneraleT(valore, 7, decimale); }
QString TestoGenerale(double valore, QStringView decimale) { return TestoGeneraleT(valore, 15, decimale); }

// ---- public: reading ------------------------------------------------------------------------------------

namespace {

// The leading-number reading over UTF-16 or UTF-8 text, in one pass over the text: blanks are skipped
// where they stand and only the number's own characters are collected.
template <typename Car>
double ValoreIniziale(const Car *p, std::size_t n)
{
    std::size_t i = 0;
    // The next character that is not a blank; -1 at the end and at a character beyond ASCII, which
    // ends the number like any other character that cannot continue it.
    auto prossimo = [&]() -> int {
        for (; i < n; ++i) {
            const auto u = static_cast<std::make_unsigned_t<Car>>(p[i]);
            if (u == u' ' || u == u'\t' || u == u'\n')
                continue;
            return u > 127 ? -1 : int(u);
        }
        return -1;
    };
    auto cifra = [](int c) { return c >= '0' && c <= '9'; };
    std::string numero;
    int c = prossimo();
    if (c == '+' || c == '-') {
        if (c == '-')
            numero.push_back('-');
        ++i;
        c = prossimo();
    }
    int cifre = 0;
    for (; cifra(c); ++i, c = prossimo(), ++cifre)
        numero.push_back(char(c));
    if (c == '.') {
        numero.push_back('.');
        ++i;
        for (c = prossimo(); cifra(c); ++i, c = prossimo(), ++cifre)
            numero.push_back(char(c));
    }
    if (cifre == 0)
        return 0;
    // The exponent may be introduced by D as well as E, as older programs wrote doubles.
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        ++i;
        c = prossimo();
        std::string esp = "e";
        if (c == '+' || c == '-') {
            if (c == '-')
                esp.push_back('-');
            ++i;
            c = prossimo();
        }
        if (cifra(c)) {
            for (; cifra(c); ++i, c = prossimo())
                esp.push_back(char(c));
            numero += esp;
        }
    }
    return ConvertiAscii(numero);
}

} // namespace

double NumeroIniziale(QStringView testo)
{
    return ValoreIniziale(reinterpret_cast<const char16_t *>(testo.utf16()), std::size_t(testo.size()));
}

double NumeroInizialeUtf8(std::string_view testo) { return ValoreIniziale(testo.data(), testo.size()); }

float NumeroInizialeSingle(QStringView testo) { return static_cast<float>(NumeroIniziale(testo)); }

std::optional<int> NumeroIntero(QStringView testo)
{
    const double r = ArrotondaInteroPari(NumeroIniziale(testo));
    if (!(r >= -32768 && r <= 32767))
        return std::nullopt;
    return int(r);
}

std::optional<int> NumeroInteroLungo(QStringView testo)
{
    const double r = ArrotondaInteroPari(NumeroIniziale(testo));
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        return std::nullopt;
    return int(r);
}

std::optional<int> ValoreVerita(QStringView testo)
{
    const QStringView t = testo.trimmed();
    if (t.compare(u"true", Qt::CaseInsensitive) == 0)
        return -1;
    if (t.compare(u"false", Qt::CaseInsensitive) == 0)
        return 0;
    std::optional<double> n = NumeroConSeparatori(t, u".", u"");
    if (!n)
        n = NumeroLocale(t, QLocale());
    if (!n)
        return std::nullopt;
    return *n != 0 ? -1 : 0;
}

std::optional<double> NumeroConSeparatori(QStringView testo, QStringView decimale, QStringView migliaia)
{
    const QStringView t = testo.trimmed();
    qsizetype i = 0;
    std::string s;
    const auto cifraIn = [&t](qsizetype k) { return k < t.size() && t[k] >= QLatin1Char('0') && t[k] <= QLatin1Char('9'); };
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        if (t[i] == QLatin1Char('-'))
            s.push_back('-');
        ++i;
    }
    int intere = 0, primoGruppo = 0, cifre = 0;
    bool gruppi = false;
    while (cifraIn(i)) {
        s.push_back(char(t[i++].unicode()));
        ++intere;
    }
    primoGruppo = intere;
    // Thousands separators only between proper groups of three digits.
    while (!migliaia.isEmpty() && migliaia != decimale && intere > 0 && t.mid(i).startsWith(migliaia)) {
        const qsizetype k = i + migliaia.size();
        if (!(cifraIn(k) && cifraIn(k + 1) && cifraIn(k + 2)) || cifraIn(k + 3))
            return std::nullopt;
        for (qsizetype j = k; j < k + 3; ++j)
            s.push_back(char(t[j].unicode()));
        intere += 3;
        gruppi = true;
        i = k + 3;
    }
    if (gruppi && primoGruppo > 3)
        return std::nullopt;
    cifre = intere;
    if (!decimale.isEmpty() && t.mid(i).startsWith(decimale)) {
        i += decimale.size();
        s.push_back('.');
        while (cifraIn(i)) {
            s.push_back(char(t[i++].unicode()));
            ++cifre;
        }
    }
    if (cifre == 0)
        return std::nullopt;
    if (i < t.size() && (t[i] == QLatin1Char('E') || t[i] == QLatin1Char('e'))) {
        ++i;
        s.push_back('e');
        if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
            if (t[i] == QLatin1Char('-'))
                s.push_back('-');
            ++i;
        }
        if (!cifraIn(i))
            return std::nullopt;
        while (cifraIn(i))
            s.push_back(char(t[i++].unicode()));
    }
    if (i != t.size())
        return std::nullopt;
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (r.ec != std::errc())
        return std::nullopt;
    return v;
}

std::optional<double> NumeroLocale(QStringView testo, const QLocale &locale)
{
    return NumeroConSeparatori(testo, locale.decimalPoint(), locale.groupSeparator());
}

std::optional<int> NumeroInteroLocale(QStringView testo, const QLocale &locale)
{
    const std::optional<double> v = NumeroLocale(testo, locale);
    if (!v)
        return std::nullopt;
    const double r = ArrotondaInteroPari(*v);
    if (!(r >= -32768 && r <= 32767))
        return std::nullopt;
    return int(r);
}

// ---- public: rounding -------------------------------------------------------------------------------------

double ArrotondaInteroPari(double valore)
{
    if (!std::isfinite(valore))
        return valore;
    double r = std::floor(valore);
    const double d = valore - r;
    if (d > 0.5 || (d == 0.5 && std::fmod(r, 2.0) != 0))
        r += 1;
    return r;
}

double ArrotondaPari(double valore, int decimali)
{
    if (!std::isfinite(valore))
        return valore;
    // The powers of ten a double holds exactly, made once (pow is costly at every rounding).
    static constexpr auto potenze = [] {
        std::array<double, 23> v{};
        double x = 1;
        for (double &e : v) {
            e = x;
            x *= 10;
        }
        return v;
    }();
    const double p = potenze[std::size_t(std::clamp(decimali, 0, 22))];
    const double s = valore * p;
    if (std::fabs(s) >= 4503599627370496.0) // 2^52: no fraction left to round
        return valore;
    const double r = std::floor(s);
    const double d = s - r;
    if (d == 0.5) {
        // The product may have been rounded onto the half: its exact error decides the side.
        const double errore = std::fma(valore, p, -s);
        if (errore < 0)
            return r / p;
        if (errore > 0)
            return (r + 1) / p;
        // A true half goes to the even neighbour, as ArrotondaInteroPari(s) takes it.
        return (std::fmod(r, 2.0) != 0 ? r + 1 : r) / p;
    }
    // ArrotondaInteroPari(s) from the floor already taken.
    return (d > 0.5 ? r + 1 : r) / p;
}

float ArrotondaPari(float valore, int decimali)
{
    // The float times a small power of ten is exact in double, so a half is decided on the float.
    return static_cast<float>(ArrotondaPari(static_cast<double>(valore), decimali));
}

// ---- public: display patterns -----------------------------------------------------------------------------

SeparatoriNumero SeparatoriLocale()
{
    // Asked of the locale again only when the default locale has changed since the last call.
    thread_local QLocale ultimo(QLocale::c());
    thread_local SeparatoriNumero separatori{ultimo.decimalPoint(), ultimo.groupSeparator()};
    const QLocale l;
    if (!(l == ultimo)) {
        separatori = {l.decimalPoint(), l.groupSeparator()};
        ultimo = l;
    }
    return separatori;
}

SeparatoriNumero SeparatoriInvarianti() { return {QStringLiteral("."), QString()}; }

QString Formato(double valore, QStringView modello, const SeparatoriNumero &separatori)
{
    return FormatoT(valore, modello, separatori, 15);
}
QString Formato(float valore, QStringView modello, const SeparatoriNumero &separatori)
{
    return FormatoT(valore, modello, separatori, 7);
}
QString Formato(double valore, QStringView modello) { return Formato(valore, modello, SeparatoriLocale()); }
QString Formato(float valore, QStringView modello) { return Formato(valore, modello, SeparatoriLocale()); }
QString Formato(int valore, QStringView modello) { return Formato(double(valore), modello, SeparatoriLocale()); }
QString Formato(long long valore, QStringView modello)
{
    return Formato(double(valore), modello, SeparatoriLocale());
}

QString FormatoNullo(QStringView modello)
{
    if (modello.isEmpty())
        return QString();
    const std::vector<SezioneAnalizzata> &sez = Analizzato(modello).sezioni;
    if (sez.size() < 4)
        return QString();
    return ApplicaSezione(sez[3], Cifre{}, SeparatoriLocale(), nullptr);
}

// ---- public: dates ------------------------------------------------------------------------------------------

namespace {

QString SeparatoreData(const QLocale &locale)
{
    for (const QChar c : locale.dateFormat(QLocale::ShortFormat))
        if (!c.isLetter() && c != QLatin1Char('\'') && !c.isSpace())
            return QString(c);
    return QStringLiteral("/");
}

QString SeparatoreOra(const QLocale &locale)
{
    for (const QChar c : locale.timeFormat(QLocale::ShortFormat))
        if (!c.isLetter() && c != QLatin1Char('\'') && !c.isSpace())
            return QString(c);
    return QStringLiteral(":");
}

QString FormatoDataBreve(const QLocale &locale)
{
    QString f = locale.dateFormat(QLocale::ShortFormat);
    if (!f.contains(QLatin1String("yyyy")))
        f.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return f;
}

QString FormatoOraLunga(const QLocale &locale)
{
    QString f = locale.timeFormat(QLocale::LongFormat);
    f.remove(QLatin1Char('t'));
    return f.trimmed();
}

QString DueCifre(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

QString FormatoData(const QDateTime &valore, QStringView modello)
{
    return FormatoData(valore, modello, QLocale());
}

QString FormatoData(const QDateTime &valore, QStringView modello, const QLocale &locale)
{
    const QDate d = valore.date();
    const QTime t = valore.time();
    const QString sepOra = SeparatoreOra(locale);
    if (modello.compare(u"short date", Qt::CaseInsensitive) == 0)
        return locale.toString(d, FormatoDataBreve(locale));
    if (modello.compare(u"long date", Qt::CaseInsensitive) == 0)
        return locale.toString(d, QLocale::LongFormat);
    if (modello.compare(u"short time", Qt::CaseInsensitive) == 0)
        return DueCifre(t.hour()) + sepOra + DueCifre(t.minute());
    if (modello.compare(u"long time", Qt::CaseInsensitive) == 0)
        return locale.toString(t, FormatoOraLunga(locale));

    QString out;
    bool dopoOra = false;
    const qsizetype n = modello.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = modello[i];
        const QChar l = c.toLower();
        if (c == QLatin1Char('"')) {
            const qsizetype fine = modello.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = fine < 0 ? n : fine;
            out += modello.mid(i + 1, stop - i - 1);
            i = stop;
            continue;
        }
        if (c == QLatin1Char('\\')) {
            if (i + 1 < n)
                out += modello[++i];
            continue;
        }
        if (c == QLatin1Char('/')) {
            out += SeparatoreData(locale);
            continue;
        }
        if (c == QLatin1Char(':')) {
            out += sepOra;
            continue;
        }
        if (l != QLatin1Char('d') && l != QLatin1Char('m') && l != QLatin1Char('y') && l != QLatin1Char('h') &&
            l != QLatin1Char('n') && l != QLatin1Char('s')) {
            out += c;
            continue;
        }
        qsizetype k = i;
        while (k < n && modello[k].toLower() == l)
            ++k;
        const int conta = int(k - i);
        i = k - 1;
        bool minuti = l == QLatin1Char('n');
        if (l == QLatin1Char('m') && conta <= 2) {
            // Minutes right after an hour or right before seconds; a month otherwise.
            qsizetype j = k;
            while (j < n && !modello[j].isLetter())
                ++j;
            minuti = dopoOra || (j < n && modello[j].toLower() == QLatin1Char('s'));
        }
        if (minuti) {
            out += conta >= 2 ? DueCifre(t.minute()) : QString::number(t.minute());
        } else if (l == QLatin1Char('d')) {
            if (conta == 1) out += QString::number(d.day());
            else if (conta == 2) out += DueCifre(d.day());
            else if (conta == 3) out += locale.dayName(d.dayOfWeek(), QLocale::ShortFormat);
            else if (conta == 4) out += locale.dayName(d.dayOfWeek(), QLocale::LongFormat);
            else if (conta == 5) out += locale.toString(d, FormatoDataBreve(locale));
            else out += locale.toString(d, QLocale::LongFormat);
        } else if (l == QLatin1Char('m')) {
            if (conta == 1) out += QString::number(d.month());
            else if (conta == 2) out += DueCifre(d.month());
            else if (conta == 3) out += locale.monthName(d.month(), QLocale::ShortFormat);
            else out += locale.monthName(d.month(), QLocale::LongFormat);
        } else if (l == QLatin1Char('y')) {
            if (conta == 1) out += QString::number(d.dayOfYear());
            else if (conta == 2) out += DueCifre(d.year() % 100);
            else out += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
        } else if (l == QLatin1Char('h')) {
            out += conta >= 2 ? DueCifre(t.hour()) : QString::number(t.hour());
        } else if (l == QLatin1Char('s')) {
            out += conta >= 2 ? DueCifre(t.second()) : QString::number(t.second());
        }
        dopoOra = l == QLatin1Char('h');
    }
    return out;
}

namespace {

std::vector<int> PartiNumeriche(QStringView testo, bool *lettere, std::vector<int> *lunghezze)
{
    std::vector<int> parti;
    *lettere = false;
    qsizetype i = 0;
    while (i < testo.size()) {
        if (testo[i].isDigit()) {
            int v = 0, cifre = 0;
            while (i < testo.size() && testo[i].isDigit()) {
                if (cifre < 9)
                    v = v * 10 + testo[i].digitValue();
                ++cifre;
                ++i;
            }
            parti.push_back(v);
            lunghezze->push_back(cifre);
        } else {
            if (testo[i].isLetter())
                *lettere = true;
            ++i;
        }
    }
    return parti;
}

} // namespace

std::optional<QDate> DataDaTesto(QStringView testo, const QLocale &locale)
{
    const QStringView t = testo.trimmed();
    bool lettere = false;
    std::vector<int> lunghezze;
    const std::vector<int> parti = PartiNumeriche(t, &lettere, &lunghezze);
    if (lettere) {
        for (const QString &f : {locale.dateFormat(QLocale::LongFormat), locale.dateFormat(QLocale::ShortFormat)}) {
            const QDate d = locale.toDate(t.toString(), f);
            if (d.isValid())
                return d;
        }
        return std::nullopt;
    }
    if (parti.size() != 3)
        return std::nullopt;
    int g = 0, m = 0, a = 0, cifreAnno = 0;
    if (lunghezze[0] == 4) {
        a = parti[0], m = parti[1], g = parti[2], cifreAnno = 4;
    } else {
        // Order of day, month and year as the locale's short date writes them.
        const QString f = locale.dateFormat(QLocale::ShortFormat).toLower();
        const qsizetype pd = f.indexOf(QLatin1Char('d')), pm = f.indexOf(QLatin1Char('m')),
                        py = f.indexOf(QLatin1Char('y'));
        std::vector<std::pair<qsizetype, char>> ordine{{pd < 0 ? 0 : pd, 'd'}, {pm < 0 ? 1 : pm, 'm'},
                                                       {py < 0 ? 2 : py, 'y'}};
        std::sort(ordine.begin(), ordine.end());
        for (std::size_t i = 0; i < 3; ++i) {
            if (ordine[i].second == 'd') g = parti[i];
            else if (ordine[i].second == 'm') m = parti[i];
            else {
                a = parti[i];
                cifreAnno = lunghezze[i];
            }
        }
    }
    if (cifreAnno <= 2)
        a += a < 30 ? 2000 : 1900;
    const QDate d(a, m, g);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

std::optional<QTime> OraDaTesto(QStringView testo)
{
    bool lettere = false;
    std::vector<int> lunghezze;
    const std::vector<int> parti = PartiNumeriche(testo.trimmed(), &lettere, &lunghezze);
    if (lettere || parti.empty() || parti.size() > 3)
        return std::nullopt;
    const int h = parti[0], m = parti.size() > 1 ? parti[1] : 0, s = parti.size() > 2 ? parti[2] : 0;
    const QTime t(h, m, s);
    if (!t.isValid())
        return std::nullopt;
    return t;
}
