#include "project_file/scrittura_xml.h"

#include "project_file/scrittura_valori.h"

#include "model/immagini.h"
#include "platform/testo_xml.h"

#include <cstring>
#include <map>
#include <unordered_map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr char Base64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Standard base64 with padding, of the bytes followed by one 0 byte.
QByteArray Base64ConZero(const QByteArray &byte)
{
    const auto *b = reinterpret_cast<const unsigned char *>(byte.constData());
    const qsizetype n = byte.size() + 1;   // the 0 byte the string keeps after the bytes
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
    return AggiungiBinario(padre, nome, ImmagineValida(immagine) ? immagine : QByteArray());
}

QString TestoCampo(const Campo &c, const void *record, int indice)
{
    switch (c.forma) {
    case Forma::Integer: case Forma::Long: return TestoNumeroFile(c.rif<int>(record, indice));
    case Forma::Booleano: return TestoBooleanoFile(c.rif<int>(record, indice));
    case Forma::Single: return TestoNumeroFile(c.rif<float>(record, indice));
    case Forma::Double:
        if (c.lunghezza > 0)
            return TestoImportoFile(c.rif<double>(record, indice), c.lunghezza);
        return TestoNumeroFile(c.rif<double>(record, indice));
    case Forma::Testo: return TestoTagliato(c.rif<QString>(record, indice));
    // Cut to its length as the reader cuts it, so that a reopened project writes the same text.
    case Forma::TestoFisso: {
        const QString t = TestoTagliato(c.rif<QString>(record, indice));
        return c.lunghezza > 0 && t.size() > c.lunghezza ? TestoTagliato(t.left(c.lunghezza)) : t;
    }
    case Forma::Data: return TestoDataFile(c.rif<QDateTime>(record, indice).date());
    case Forma::Immagine: case Forma::Record: break;
    }
    return {};
}

namespace {

// An element name "contenitore/figlio" puts the child in the container, which is created when the
// parent's last child is not already that container; `nome` is left at the child's own name.
NodoXml PadreDi(NodoXml padre, const char *&nome)
{
    for (const char *barra = std::strchr(nome, '/'); barra; barra = std::strchr(nome, '/')) {
        const auto lunghezza = std::size_t(barra - nome);
        NodoXml ultimo = padre.UltimoFiglio();
        if (!ultimo || !ultimo.HaNome(nome, lunghezza))
            ultimo = padre.Aggiungi(nome, lunghezza);
        padre = ultimo;
        nome = barra + 1;
    }
    return padre;
}

// The element names of a field under a prefix, one per index, made once per field and prefix
// rather than at each record written.
const std::vector<QByteArray> &NomiElementi(const Campo &c, const QString &prefisso)
{
    thread_local std::unordered_map<const Campo *, std::vector<QByteArray>> senzaPrefisso;
    thread_local std::map<std::pair<const Campo *, QString>, std::vector<QByteArray>> conPrefisso;
    std::vector<QByteArray> &nomi = prefisso.isEmpty() ? senzaPrefisso[&c] : conPrefisso[{&c, prefisso}];
    if (nomi.empty()) {
        const int n = c.conteggio > 0 ? c.conteggio : 1;
        for (int k = 0; k < n; ++k) {
            const int i = c.conteggio > 0 ? c.primo + k : 0;
            nomi.push_back(prefisso.isEmpty() && c.conteggio == 0 ? QByteArray(c.elemento)
                                                                  : (prefisso + c.nome(i)).toUtf8());
        }
    }
    return nomi;
}

} // namespace

void ScriviCampo(NodoXml padre, const Campo &c, const void *record, const QString &prefisso,
                 const std::function<void(const char *)> &dopoElemento)
{
    if (c.file != NelFile::Si)
        return;
    if (c.forma == Forma::Record) {
        const QString sotto = prefisso + QString::fromUtf8(c.elemento);
        const void *r = c.accesso(const_cast<void *>(record));
        for (const Campo &f : c.sotto->campi)
            ScriviCampo(padre, f, r, sotto, dopoElemento);
        return;
    }
    const std::vector<QByteArray> &nomi = NomiElementi(c, prefisso);
    for (int k = 0; k < int(nomi.size()); ++k) {
        const int i = c.conteggio > 0 ? c.primo + k : 0;
        const char *nome = nomi[std::size_t(k)].constData();
        NodoXml dove = PadreDi(padre, nome);
        if (c.forma == Forma::Immagine)
            AggiungiImmagine(dove, nome, c.rif<QByteArray>(record, i));
        else
            AggiungiTesto(dove, nome, TestoCampo(c, record, i));
        if (dopoElemento)
            dopoElemento(nome);
    }
}

void ScriviCampi(NodoXml padre, const TabellaCampi &tabella, const void *record,
                 std::initializer_list<const char *> esclusi)
{
    for (const Campo &c : tabella.campi) {
        bool escluso = false;
        for (const char *e : esclusi)
            escluso = escluso || std::strcmp(c.elemento, e) == 0;
        if (!escluso)
            ScriviCampo(padre, c, record);
    }
}

const Campo *CercaCampo(const TabellaCampi &tabella, const char *elemento)
{
    for (const Campo &c : tabella.campi)
        if (std::strcmp(c.elemento, elemento) == 0)
            return &c;
    return nullptr;
}

NodoXml ScriviLista(NodoXml padre, const char *contenitore, const char *record, int n,
                           const std::function<const QString &(int)> &usato,
                           const std::function<void(NodoXml, int)> &riempi)
{
    NodoXml lista = padre.Aggiungi(contenitore);
    long long conteggio = 0;
    for (int i = 1; i <= n; ++i) {
        if (!SlotUsato(usato(i)))
            continue;
        NodoXml r = lista.Aggiungi(record);
        AggiungiTesto(r, "Numero", TestoConteggioFile(++conteggio));
        riempi(r, i);
    }
    return lista;
}
