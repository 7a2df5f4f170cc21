#include "exports/ape2015/foto_edificio.h"

#include "model/messaggi.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

QByteArray CodificaFotoJPEG(const QByteArray &immagine)
{
    if (immagine.isEmpty())
        return {};
    const QImage img = QImage::fromData(immagine);
    if (img.isNull())
        return {};
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter w(&buffer, "jpeg");
    w.setQuality(80);
    if (!w.write(img))
        return {};
    return jpeg;
}

std::optional<QByteArray> FotoEdificioBase64(const QByteArray &jpeg)
{
    if (jpeg.isEmpty())
        return std::nullopt;
    if (jpeg.size() >= LimiteFotoEdificio) {
        messaggi().Mostra(QStringLiteral("Immagine descrittiva di dimensioni elevate. Non esportata nel file XML"),
                          Pulsanti::Ok, Icona::Avviso, QString());
        return std::nullopt;
    }
    return jpeg.toBase64();
}
