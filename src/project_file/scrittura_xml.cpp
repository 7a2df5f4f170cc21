/*
 * Turns records described by field tables into XML elements. A table is first flattened into
 * leaves, which hold the path through nested records and the finished element names; the leaves
 * are cached per thread and then applied to one record after another. ScriviCampo and ScriviCampi
 * pick the leaves, ScriviFoglia finds the record and the container, and ScriviValore or
 * AggiungiImmagine writes the content. ScriviLista puts numbered records around such calls. The
 * caches use addresses as keys, so tables and fields must stay in place and unchanged once used.
 */
#include "project_file/scrittura_xml.h"

#include "project_file/scrittura_valori.h"

#include "model/immagini.h"
#include "platform/valori.h"
#include "platform/testo_xml.h"

#include <charconv>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr char Base64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Standard base64 with padding, of the bytes followed by one 0 byte.
QByteArray Base64ConZero(const QByteArray &byte)
{
    const auto *b = reinterpret_cast<const unsigned char *>(byte.constData());
    const qsizetype n = byte.size() + 1;   // the 0 byte the string keeps after the bytes
    // Four characters for each group of three bytes, a partial group included: 3 bytes plus the 0
    // make 4, hence 8 characters. An empty input still encodes its 0 byte, as "AA==".
    QByteArray r((n + 2) / 3 * 4, Qt::Uninitialized);
    char *o = r.data();
    qsizetype i = 0;
    for (; i + 3 <= n; i += 3) {
        const unsigned v = unsigned(b[i]) << 16 | unsigned(b[i + 1]) << 8 | b[i + 2];
        *o++ = Base64[v >> 18];
        *o++ = Base64[v >> 12 & 63];
        *o++ = Base64[v >> 6 & 63];
        *o++ = Base64[v & 63];
    }
    if (i < n) {
        // One or two bytes are left. With one, the missing second byte counts as 0 and two '='
        // close the group; with two, a single '=' does.
        const unsigned v = unsigned(b[i]) << 16 | (i + 1 < n ? unsigned(b[i + 1]) << 8 : 0u);
        *o++ = Base64[v >> 18];
        *o++ = Base64[v >> 12 & 63];
        *o++ = i + 1 < n ? Base64[v >> 6 & 63] : '=';
        *o++ = '=';
    }
    return r;
}

} // namespace

NodoXml AggiungiTesto(NodoXml padre, const char *nome, const QString &testo)
{
    // The element is created even for an empty text, so an empty value differs in the file from an
    // absent element.
    NodoXml e = padre.Aggiungi(nome);
    if (!testo.isEmpty())
        e.Testo(testo);
    return e;
}

NodoXml AggiungiTesto(NodoXml padre, const QString &nome, const QString &testo)
{
    NodoXml e = padre.Aggiungi(nome);
    if (!testo.isEmpty())
        e.Testo(testo);
    return e;
}

NodoXml AggiungiBinario(NodoXml padre, const char *nome, const QByteArray &byte)
{
    NodoXml e = padre.Aggiungi(nome);
    e.Attributo("xmlns:dt", "urn:schemas-microsoft-com:datatypes");
    e.Attributo("dt:dt", "bin.base64");
    // The file has always carried one 0 byte after the picture's own bytes.
    const QByteArray b64 = Base64ConZero(byte);
    e.TestoUtf8(b64.constData(), std::size_t(b64.size()));
    return e;
}

NodoXml AggiungiImmagine(NodoXml padre, const char *nome, const QByteArray &immagine)
{
    // A picture that fails the check is replaced by no bytes, so the element keeps its place and
    // holds just the encoded 0 byte.
    return AggiungiBinario(padre, nome, ImmagineValida(immagine) ? immagine : QByteArray());
}

QString TestoCampo(const Campo &c, const void *record, int indice)
{
    switch (c.forma) {
    case Forma::Integer: case Forma::Long: return TestoNumeroFile(c.rif<int>(record, indice));
    case Forma::Booleano: return TestoBooleanoFile(c.rif<int>(record, indice));
    case Forma::Single: return TestoNumeroFile(c.rif<float>(record, indice));
    // For a Double lunghezza is the number of decimals, and 0 asks for the plain number text; for
    // TestoFisso it is the greatest length.
    case Forma::Double:
        if (c.lunghezza > 0)
            return TestoImportoFile(c.rif<double>(record, indice), c.lunghezza);
        return TestoNumeroFile(c.rif<double>(record, indice));
    case Forma::Testo: return TestoTagliato(c.rif<QString>(record, indice));
    // Cut to its length as the reader cuts it, so that a reopened project writes the same text.
    case Forma::TestoFisso: {
        // Trimmed again after the cut, which can leave a blank at the end: "ab cd" cut to 3 is "ab
        // " and becomes "ab".
        const QString t = TestoTagliato(c.rif<QString>(record, indice));
        return c.lunghezza > 0 && t.size() > c.lunghezza ? TestoTagliato(t.left(c.lunghezza)) : t;
    }
    case Forma::Data: return TestoDataFile(c.rif<QDateTime>(record, indice).date());
    case Forma::Immagine: case Forma::Record: break;
    }
    return {};
}

namespace {

// An element name of a field, with the places of the "/" that put the element in containers
// ("contenitore/figlio": the child goes into the container, created when the parent's last child is
// not already that container).
struct NomeElemento {
    QByteArray nome;
    std::vector<int> barre;
};

// One element-writing field reached from a table's record through its nested records: the nested
// records' fields to step through (outermost first), the field, the table's own field it comes
// from, and the element names, one per index.
struct Foglia {
    const Campo *campo = nullptr;
    const Campo *primo = nullptr;
    std::vector<const Campo *> percorso;
    std::vector<NomeElemento> nomi;
};

std::vector<NomeElemento> NomiElementi(const Campo &c, const QString &prefisso)
{
    std::vector<NomeElemento> nomi;
    // A conteggio of 0 marks a single field, which still gets one name. With conteggio 3 and primo
    // 1 the indices are 1, 2 and 3.
    const int n = c.conteggio > 0 ? c.conteggio : 1;
    for (int k = 0; k < n; ++k) {
        const int i = c.conteggio > 0 ? c.primo + k : 0;
        NomeElemento e;
        e.nome = prefisso.isEmpty() && c.conteggio == 0 ? QByteArray(c.elemento) : (prefisso + c.nome(i)).toUtf8();
        for (int b = 0; b < int(e.nome.size()); ++b)
            if (e.nome[b] == '/')
                e.barre.push_back(b);
        nomi.push_back(std::move(e));
    }
    return nomi;
}

void RaccogliFoglie(std::vector<Foglia> &foglie, const Campo &c, const Campo &primo, const QString &prefisso,
                    std::vector<const Campo *> &percorso)
{
    // For a record this test drops all its nested fields at once.
    if (c.file != NelFile::Si)
        return;
    if (c.forma == Forma::Record) {
        percorso.push_back(&c);
        // The record's name is put in front of the nested names with nothing added, so any "/" has
        // to be part of the names themselves.
        const QString sotto = prefisso + QString::fromUtf8(c.elemento);
        for (const Campo &f : c.sotto->campi)
            RaccogliFoglie(foglie, f, primo, sotto, percorso);
        // Undoes the push above, so that the next sibling starts from the caller's path; the
        // leaves hold their own copies.
        percorso.pop_back();
        return;
    }
    foglie.push_back({&c, &primo, percorso, NomiElementi(c, prefisso)});
}

// The leaves of a field and of a table, made once rather than at each record written.
const std::vector<Foglia> &FoglieCampo(const Campo &c)
{
    thread_local std::unordered_map<const Campo *, std::vector<Foglia>> foglie;
    const auto [it, nuovo] = foglie.try_emplace(&c);
    if (nuovo) {
        std::vector<const Campo *> percorso;
        RaccogliFoglie(it->second, c, c, {}, percorso);
    }
    // References into an unordered_map survive later insertions. This matters because the callback
    // of ScriviCampo can write other fields, and so add entries, while the caller still walks this
    // list.
    return it->second;
}

const std::vector<Foglia> &FoglieTabella(const TabellaCampi &t)
{
    thread_local std::unordered_map<const TabellaCampi *, std::vector<Foglia>> foglie;
    const auto [it, nuovo] = foglie.try_emplace(&t);
    if (nuovo) {
        std::vector<const Campo *> percorso;
        for (const Campo &c : t.campi)
            RaccogliFoglie(it->second, c, c, {}, percorso);
    }
    return it->second;
}

// The value of a leaf field as the element's text: numbers straight from their digits, the rest
// through its text.
void ScriviValore(NodoXml e, const Campo &c, const void *record, int i)
{
    char cifre[32];
    std::size_t n = 0;
    switch (c.forma) {
    case Forma::Integer: case Forma::Long:
        // to_chars writes no terminator, so the length comes from the end pointer; 32 characters
        // are ample for an int.
        n = std::size_t(std::to_chars(cifre, cifre + sizeof cifre, c.rif<int>(record, i)).ptr - cifre);
        break;
    case Forma::Single: n = TestoNumeroAscii(c.rif<float>(record, i), cifre); break;
    case Forma::Double:
        // A Double with a lunghezza needs the amount format and falls through to TestoCampo.
        if (c.lunghezza == 0) {
            n = TestoNumeroAscii(c.rif<double>(record, i), cifre);
            break;
        }
        [[fallthrough]];
    default: {
        const QString t = TestoCampo(c, record, i);
        if (!t.isEmpty())
            e.Testo(t);
        return;
    }
    }
    e.TestoUtf8(cifre, n);
}

void ScriviFoglia(NodoXml padre, const Foglia &f, const void *record,
                  const std::function<void(const char *)> *dopoElemento)
{
    const void *r = record;
    // Each step turns the address of a record into that of the record nested in it, ending at the
    // one that holds the field.
    for (const Campo *p : f.percorso)
        r = p->accesso(const_cast<void *>(r));
    const Campo &c = *f.campo;
    for (std::size_t k = 0; k < f.nomi.size(); ++k) {
        const int i = c.conteggio > 0 ? c.primo + int(k) : 0;
        const NomeElemento &n = f.nomi[k];
        NodoXml dove = padre;
        int inizio = 0;
        for (const int b : n.barre) {
            const char *contenitore = n.nome.constData() + inizio;
            const auto lunghezza = std::size_t(b - inizio);
            // Just the last child is considered: successive fields "a/x" and "a/y" share one a,
            // but an element written between them makes a second a.
            NodoXml ultimo = dove.UltimoFiglio();
            if (!ultimo || !ultimo.HaNome(contenitore, lunghezza))
                ultimo = dove.Aggiungi(contenitore, lunghezza);
            dove = ultimo;
            inizio = b + 1;
        }
        const char *nome = n.nome.constData() + inizio;
        if (c.forma == Forma::Immagine)
            AggiungiImmagine(dove, nome, c.rif<QByteArray>(r, i));
        else
            ScriviValore(dove.Aggiungi(nome, std::size_t(n.nome.size() - inizio)), c, r, i);
        // Called once the element has its content, and for an indexed field once per index, with
        // the name without its containers.
        if (dopoElemento && *dopoElemento)
            (*dopoElemento)(nome);
    }
}

} // namespace

void ScriviCampo(NodoXml padre, const Campo &c, const void *record,
                 const std::function<void(const char *)> &dopoElemento)
{
    for (const Foglia &f : FoglieCampo(c))
        ScriviFoglia(padre, f, record, &dopoElemento);
}

void ScriviCampi(NodoXml padre, const TabellaCampi &tabella, const void *record,
                 std::initializer_list<const char *> esclusi)
{
    for (const Foglia &f : FoglieTabella(tabella)) {
        bool escluso = false;
        // Compares the table's own field, so excluding a nested record by its name drops all the
        // leaves that come from it.
        for (const char *e : esclusi)
            escluso = escluso || std::strcmp(f.primo->elemento, e) == 0;
        if (!escluso)
            ScriviFoglia(padre, f, record, nullptr);
    }
}

const Campo *CercaCampo(const TabellaCampi &tabella, const char *elemento)
{
    // Looks at the table's own fields, not inside nested records, and returns the first exact
    // match.
    for (const Campo &c : tabella.campi)
        if (std::strcmp(c.elemento, elemento) == 0)
            return &c;
    return nullptr;
}

NodoXml ScriviLista(NodoXml padre, const char *contenitore, const char *record, int n,
                           const std::function<const QString &(int)> &usato,
                           const std::function<void(NodoXml, int)> &riempi)
{
    // The container is written even when no slot is in use.
    NodoXml lista = padre.Aggiungi(contenitore);
    long long conteggio = 0;
    for (int i = 1; i <= n; ++i) {
        if (!SlotUsato(usato(i)))
            continue;
        NodoXml r = lista.Aggiungi(record);
        // Numero counts the records written while riempi gets the slot: slots 1 and 3 in use give
        // Numero 1 and 2, with riempi called for 1 and 3.
        AggiungiTesto(r, "Numero", TestoConteggioFile(++conteggio));
        riempi(r, i);
    }
    return lista;
}
