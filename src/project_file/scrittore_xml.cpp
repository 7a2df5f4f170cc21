#include "project_file/scrittore_xml.h"

#include "platform/testo_xml.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {

constexpr char Anonimo[] = ":anonymous";

// Bytes a text cannot hold as they stand: a 0 byte (the end), the control characters other than tab,
// line feed and carriage return, "&", "<", ">".
constexpr bool SpecialeTesto(unsigned char c)
{
    return (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || c == '&' || c == '<' || c == '>';
}

// In an attribute every control character, "&", "<" and the quote.
constexpr bool SpecialeAttributo(unsigned char c) { return c < 0x20 || c == '&' || c == '<' || c == '"'; }

struct TabellaSpeciali {
    bool testo[256] = {};
    bool attributo[256] = {};
    constexpr TabellaSpeciali()
    {
        for (int c = 0; c < 256; ++c) {
            testo[c] = SpecialeTesto(static_cast<unsigned char>(c));
            attributo[c] = SpecialeAttributo(static_cast<unsigned char>(c));
        }
    }
};
constexpr TabellaSpeciali Speciali;

} // namespace

ScrittoreXml::ScrittoreXml()
{
    dati_.resize(64 * 1024);
    aperti_.reserve(16);
    aperti_.push_back({});
}

void ScrittoreXml::Cresci(qsizetype n)
{
    dati_.resize(std::max(2 * dati_.size(), usati_ + n));
}

void ScrittoreXml::Verifica(const NodoXml &nodo) const
{
    if (nodo.s_ != this || nodo.livello_ < 0 || std::size_t(nodo.livello_) >= aperti_.size()
        || aperti_[std::size_t(nodo.livello_)].serie != nodo.serie_)
        throw std::logic_error("errore interno: elemento XML scritto dopo la sua chiusura");
}

void ScrittoreXml::ChiudiFinoA(std::size_t livelli)
{
    while (aperti_.size() > livelli) {
        const Aperto a = aperti_.back();
        aperti_.pop_back();
        if (a.inizioAperto) {
            Scrivi("/>", 2);
            continue;
        }
        char *p = Spazio(a.lunghezza + 3);
        p[0] = '<';
        p[1] = '/';
        std::memcpy(p + 2, dati_.constData() + a.nome, std::size_t(a.lunghezza));
        p[2 + a.lunghezza] = '>';
        usati_ += a.lunghezza + 3;
    }
}

void ScrittoreXml::Entra(const NodoXml &nodo)
{
    Verifica(nodo);
    ChiudiFinoA(std::size_t(nodo.livello_) + 1);
    Aperto &a = aperti_.back();
    if (a.inizioAperto) {
        Scrivi('>');
        a.inizioAperto = false;
    }
}

void ScrittoreXml::TestoEscapato(const char *testo, std::size_t lunghezza)
{
    const auto *p = reinterpret_cast<const unsigned char *>(testo);
    const auto *fine = p + lunghezza;
    while (p < fine) {
        const unsigned char *inizio = p;
        // Blocks of a fixed size with no byte to escape, a test the compiler turns into vector code:
        // the megabytes of a plan go through in few steps.
        while (fine - p >= 32) {
            unsigned char trovato = 0;
            for (int k = 0; k < 32; ++k) {
                const unsigned char u = p[k];
                trovato |= ((u < 0x20) & (u != 0x09) & (u != 0x0A) & (u != 0x0D)) | (u == '&') | (u == '<') | (u == '>');
            }
            if (trovato)
                break;
            p += 32;
        }
        while (p < fine && !Speciali.testo[*p])
            ++p;
        Scrivi(reinterpret_cast<const char *>(inizio), p - inizio);
        if (p == fine || *p == 0)
            return;
        switch (*p) {
        case '&': Scrivi("&amp;", 5); break;
        case '<': Scrivi("&lt;", 4); break;
        case '>': Scrivi("&gt;", 4); break;
        default: {
            const char ref[5] = {'&', '#', char('0' + *p / 10), char('0' + *p % 10), ';'};
            Scrivi(ref, 5);
        }
        }
        ++p;
    }
}

void ScrittoreXml::Commento(const char *testo)
{
    ChiudiFinoA(1);
    Scrivi("<!--", 4);
    // "--" cannot stand in a comment, nor a "-" before its end: each such "-" is followed by a blank.
    for (const char *s = testo; *s;) {
        const char *inizio = s;
        while (*s && !(s[0] == '-' && (s[1] == '-' || s[1] == 0)))
            ++s;
        Scrivi(inizio, s - inizio);
        if (*s) {
            Scrivi("- ", 2);
            ++s;
        }
    }
    Scrivi("-->", 3);
}

QByteArray ScrittoreXml::Concludi()
{
    ChiudiFinoA(1);
    dati_.resize(usati_);
    QByteArray risultato = std::move(dati_);
    dati_ = QByteArray();
    usati_ = 0;
    return risultato;
}

ScrittoreXml::Segno ScrittoreXml::Segna(const NodoXml &nodo)
{
    Verifica(nodo);
    ChiudiFinoA(std::size_t(nodo.livello_) + 1);
    return {usati_, aperti_.size(), aperti_.back().inizioAperto};
}

void ScrittoreXml::TornaA(const Segno &segno)
{
    usati_ = segno.usati;
    aperti_.resize(segno.livelli);
    aperti_.back().inizioAperto = segno.inizioAperto;
}

NodoXml NodoXml::Aggiungi(const char *nome, std::size_t lunghezza) const
{
    ScrittoreXml &s = *s_;
    s.Entra(*this);
    if (lunghezza == 0) {
        nome = Anonimo;
        lunghezza = sizeof Anonimo - 1;
    }
    const auto n = qsizetype(lunghezza);
    char *p = s.Spazio(n + 1);
    p[0] = '<';
    std::memcpy(p + 1, nome, lunghezza);
    const qsizetype posizione = s.usati_ + 1;
    s.usati_ += n + 1;
    const std::uint32_t serie = ++s.serie_;
    s.aperti_.push_back({posizione, n, true, serie});
    return {s_, int(s.aperti_.size()) - 1, serie};
}

NodoXml NodoXml::Aggiungi(const QString &nome) const
{
    const QByteArray n = nome.toUtf8();
    return Aggiungi(n.constData(), std::size_t(n.size()));
}

void NodoXml::Testo(const QString &testo) const
{
    ScrittoreXml &s = *s_;
    s.Entra(*this);
    // A text of ASCII characters that XML carries goes from its UTF-16 straight into the output in the
    // pass that checks it; any other through Utf8PerXml. Both give the same bytes.
    const qsizetype n = testo.size();
    const char16_t *c = reinterpret_cast<const char16_t *>(testo.utf16());
    const qsizetype inizio = s.usati_;
    char *o = s.Spazio(n);
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = c[i];
        if (u < 0x80 && !Speciali.testo[u]) {
            *o++ = char(u);
            continue;
        }
        const char *entita = u == '&' ? "&amp;" : u == '<' ? "&lt;" : u == '>' ? "&gt;" : nullptr;
        if (!entita) {
            s.usati_ = inizio;
            const QByteArray b = Utf8PerXml(testo);
            s.TestoEscapato(b.constData(), std::size_t(b.size()));
            return;
        }
        const std::size_t le = std::strlen(entita);
        s.usati_ = o - s.dati_.data();
        o = s.Spazio(n - i + 4);
        std::memcpy(o, entita, le);
        o += le;
    }
    s.usati_ = o - s.dati_.data();
}

void NodoXml::TestoUtf8(const char *testo, std::size_t lunghezza) const
{
    s_->Entra(*this);
    s_->TestoEscapato(testo, lunghezza);
}

void NodoXml::Attributo(const char *nome, const char *valore) const
{
    ScrittoreXml &s = *s_;
    s.Verifica(*this);
    if (std::size_t(livello_) + 1 != s.aperti_.size() || !s.aperti_.back().inizioAperto)
        throw std::logic_error("errore interno: attributo XML dopo il contenuto dell'elemento");
    s.Scrivi(' ');
    const std::size_t ln = std::strlen(nome);
    if (ln)
        s.Scrivi(nome, qsizetype(ln));
    else
        s.Scrivi(Anonimo, sizeof Anonimo - 1);
    s.Scrivi("=\"", 2);
    for (const auto *p = reinterpret_cast<const unsigned char *>(valore); *p; ++p) {
        if (!Speciali.attributo[*p]) {
            s.Scrivi(char(*p));
            continue;
        }
        switch (*p) {
        case '&': s.Scrivi("&amp;", 5); break;
        case '<': s.Scrivi("&lt;", 4); break;
        case '"': s.Scrivi("&quot;", 6); break;
        default: {
            const char ref[5] = {'&', '#', char('0' + *p / 10), char('0' + *p % 10), ';'};
            s.Scrivi(ref, 5);
        }
        }
    }
    s.Scrivi('"');
}

void NodoXml::Attributo(const char *nome, long long valore) const
{
    char testo[24];
    const auto r = std::to_chars(testo, testo + sizeof testo - 1, valore);
    *r.ptr = 0;
    Attributo(nome, testo);
}

NodoXml NodoXml::UltimoFiglio() const
{
    s_->Verifica(*this);
    const std::size_t figlio = std::size_t(livello_) + 1;
    if (figlio >= s_->aperti_.size())
        return {};
    return {s_, int(figlio), s_->aperti_[figlio].serie};
}

bool NodoXml::HaNome(const char *nome, std::size_t lunghezza) const
{
    s_->Verifica(*this);
    if (livello_ == 0)
        return false;
    const ScrittoreXml::Aperto &a = s_->aperti_[std::size_t(livello_)];
    if (lunghezza == 0) {
        nome = Anonimo;
        lunghezza = sizeof Anonimo - 1;
    }
    return std::size_t(a.lunghezza) == lunghezza
        && std::memcmp(s_->dati_.constData() + a.nome, nome, lunghezza) == 0;
}

bool SoloAsciiSemplice(const char *testo, std::size_t n)
{
    const auto *p = reinterpret_cast<const unsigned char *>(testo);
    auto fuori = [](unsigned char u) -> unsigned char {
        return (u >= 0x80) | ((u < 0x20) & (u != 0x09) & (u != 0x0A) & (u != 0x0D));
    };
    std::size_t i = 0;
    // In blocks of a fixed size, which the compiler turns into vector code.
    for (; i + 32 <= n; i += 32) {
        unsigned char trovato = 0;
        for (int k = 0; k < 32; ++k)
            trovato |= fuori(p[i + k]);
        if (trovato)
            return false;
    }
    for (; i < n; ++i)
        if (fuori(p[i]))
            return false;
    return true;
}
