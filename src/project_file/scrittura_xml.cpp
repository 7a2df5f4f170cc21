#include "project_file/scrittura_xml.h"

#include "project_file/scrittura_valori.h"

#include "model/immagini.h"
#include "platform/testo_xml.h"

#include <QImage>

#include <pugixml.hpp>

#include <cstring>
#include <map>
#include <unordered_map>
#include <string>
#include <utility>
#include <vector>

namespace {

// The text of an element: a text of ASCII characters that XML carries as they stand goes from its
// UTF-16 straight into the document, in the same pass that checks it; any other through Utf8PerXml.
// Both give the same bytes.
void ImpostaTesto(pugi::xml_node e, const QString &testo)
{
    const qsizetype n = testo.size();
    const char16_t *s = reinterpret_cast<const char16_t *>(testo.utf16());
    char corto[256];
    std::string lungo;
    char *ascii = corto;
    if (n > qsizetype(sizeof corto)) {
        lungo.resize(std::size_t(n));
        ascii = lungo.data();
    }
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        if (c >= 0x80 || (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D)) {
            const QByteArray b = Utf8PerXml(testo);
            e.append_child(pugi::node_pcdata).set_value(b.constData());
            return;
        }
        ascii[i] = char(c);
    }
    e.append_child(pugi::node_pcdata).set_value(ascii, std::size_t(n));
}

} // namespace

pugi::xml_node AggiungiTesto(pugi::xml_node padre, const char *nome, const QString &testo)
{
    pugi::xml_node e = padre.append_child(nome);
    if (!testo.isEmpty())
        ImpostaTesto(e, testo);
    return e;
}

pugi::xml_node AggiungiTesto(pugi::xml_node padre, const QString &nome, const QString &testo)
{
    const QByteArray n = nome.toUtf8();
    return AggiungiTesto(padre, n.constData(), testo);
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
pugi::xml_node PadreDi(pugi::xml_node padre, const char *&nome)
{
    for (const char *barra = std::strchr(nome, '/'); barra; barra = std::strchr(nome, '/')) {
        const std::string contenitore(nome, std::size_t(barra - nome));
        pugi::xml_node ultimo = padre.last_child();
        if (!ultimo || contenitore != ultimo.name())
            ultimo = padre.append_child(contenitore.c_str());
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

void ScriviCampo(pugi::xml_node padre, const Campo &c, const void *record, const QString &prefisso,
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
        pugi::xml_node dove = PadreDi(padre, nome);
        if (c.forma == Forma::Immagine)
            AggiungiImmagine(dove, nome, c.rif<QByteArray>(record, i));
        else
            AggiungiTesto(dove, nome, TestoCampo(c, record, i));
        if (dopoElemento)
            dopoElemento(nome);
    }
}

void ScriviCampi(pugi::xml_node padre, const TabellaCampi &tabella, const void *record,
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

pugi::xml_node ScriviLista(pugi::xml_node padre, const char *contenitore, const char *record, int n,
                           const std::function<const QString &(int)> &usato,
                           const std::function<void(pugi::xml_node, int)> &riempi)
{
    pugi::xml_node lista = padre.append_child(contenitore);
    long long conteggio = 0;
    for (int i = 1; i <= n; ++i) {
        if (!SlotUsato(usato(i)))
            continue;
        pugi::xml_node r = lista.append_child(record);
        AggiungiTesto(r, "Numero", TestoConteggioFile(++conteggio));
        riempi(r, i);
    }
    return lista;
}
