#include "model/immagini_xml.h"

#include "model/immagini.h"

#include <pugixml.hpp>

QByteArray DecodificaBase64(const char *testo)
{
    QByteArray compatto;
    for (const char *p = testo; *p; ++p)
        if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r')
            compatto.append(*p);
    if (compatto.isEmpty())
        return {};
    auto r = QByteArray::fromBase64Encoding(compatto, QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        return {};
    return *r;
}

QByteArray BytesImmagine(QByteArray decodificati)
{
    if (!decodificati.isEmpty() && decodificati.back() == '\0')
        decodificati.chop(1);
    return decodificati;
}

QByteArray LeggiImmagineDaElemento(const pugi::xml_node &elemento, bool *scartata)
{
    if (scartata)
        *scartata = false;
    if (!elemento)
        return {};
    const char *testo = elemento.child_value();
    bool vuoto = true;
    for (const char *p = testo; *p; ++p)
        if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r') {
            vuoto = false;
            break;
        }
    if (vuoto)
        return {};
    const QByteArray decodificati = DecodificaBase64(testo);
    const QByteArray bytes = BytesImmagine(decodificati);
    if (!decodificati.isEmpty() && bytes.isEmpty())
        return {};   // the lone 0 byte of an element without a picture
    if (bytes.isEmpty() || !ImmagineValida(bytes)) {
        if (scartata)
            *scartata = true;
        return {};
    }
    return bytes;
}

pugi::xml_node AggiungiBinario(pugi::xml_node padre, const char *nome, const QByteArray &byte)
{
    pugi::xml_node e = padre.append_child(nome);
    e.append_attribute("xmlns:dt").set_value("urn:schemas-microsoft-com:datatypes");
    e.append_attribute("dt:dt").set_value("bin.base64");
    // The file has always carried one 0 byte after the picture's own bytes.
    QByteArray conZero = byte;
    conZero.append('\0');
    const QByteArray b64 = conZero.toBase64();
    e.append_child(pugi::node_pcdata).set_value(b64.constData());
    return e;
}

pugi::xml_node AggiungiImmagine(pugi::xml_node padre, const char *nome, const QByteArray &immagine)
{
    return AggiungiBinario(padre, nome, ImmagineValida(immagine) ? immagine : QByteArray());
}
