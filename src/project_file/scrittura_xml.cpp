#include "project_file/scrittura_xml.h"

#include "project_file/scrittura_valori.h"

#include "model/immagini.h"
#include "platform/testo_xml.h"

#include <QImage>

#include <pugixml.hpp>

#include <cstring>

pugi::xml_node AggiungiTesto(pugi::xml_node padre, const char *nome, const QString &testo)
{
    pugi::xml_node e = padre.append_child(nome);
    if (!testo.isEmpty()) {
        const QByteArray b = Utf8PerXml(testo);
        e.append_child(pugi::node_pcdata).set_value(b.constData());
    }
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
// parent's last child is not already that container.
pugi::xml_node PadreDi(pugi::xml_node padre, QByteArray &nome)
{
    const qsizetype barra = nome.indexOf('/');
    if (barra < 0)
        return padre;
    const QByteArray contenitore = nome.left(barra);
    nome = nome.mid(barra + 1);
    pugi::xml_node ultimo = padre.last_child();
    if (!ultimo || contenitore != ultimo.name())
        ultimo = padre.append_child(contenitore.constData());
    return PadreDi(ultimo, nome);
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
    const int n = c.conteggio > 0 ? c.conteggio : 1;
    for (int k = 0; k < n; ++k) {
        const int i = c.conteggio > 0 ? c.primo + k : 0;
        QByteArray nome = prefisso.isEmpty() && c.conteggio == 0 ? QByteArray(c.elemento) : (prefisso + c.nome(i)).toUtf8();
        pugi::xml_node dove = PadreDi(padre, nome);
        if (c.forma == Forma::Immagine)
            AggiungiImmagine(dove, nome.constData(), c.rif<QByteArray>(record, i));
        else
            AggiungiTesto(dove, nome.constData(), TestoCampo(c, record, i));
        if (dopoElemento)
            dopoElemento(nome.constData());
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
