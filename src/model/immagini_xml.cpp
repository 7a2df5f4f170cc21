#include "project_file/lettura_immagini.h"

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
