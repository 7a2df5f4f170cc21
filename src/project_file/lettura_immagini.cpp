#include "project_file/lettura_immagini.h"

#include <QBuffer>
#include <QImageReader>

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

bool BytesSonoImmagine(const QByteArray &bytes)
{
    if (bytes.size() < 4)
        return false;
    const auto *u = reinterpret_cast<const unsigned char *>(bytes.constData());
    // Placeable metafile key, plain Windows metafile header, enhanced metafile record type.
    if (u[0] == 0xD7 && u[1] == 0xCD && u[2] == 0xC6 && u[3] == 0x9A)
        return true;
    if ((u[0] == 0x01 || u[0] == 0x02) && u[1] == 0x00 && u[2] == 0x09 && u[3] == 0x00)
        return true;
    if (u[0] == 0x01 && u[1] == 0x00 && u[2] == 0x00 && u[3] == 0x00 && bytes.size() >= 44 &&
        bytes.mid(40, 4) == QByteArray(" EMF"))
        return true;
    QByteArray copia(bytes);
    QBuffer buffer(&copia);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lettore(&buffer);
    return lettore.canRead();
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
    if (bytes.isEmpty() || !BytesSonoImmagine(bytes)) {
        if (scartata)
            *scartata = true;
        return {};
    }
    return bytes;
}
