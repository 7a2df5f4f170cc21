#include "platform/lista_immagini.h"

int ListaImmagini::Indice(const QString &chiave) const
{
    for (std::size_t i = 0; i < voci_.size(); ++i)
        if (voci_[i].chiave == chiave)
            return int(i);
    return -1;
}

void ListaImmagini::Aggiungi(const QString &chiave, const QImage &immagine)
{
    const int i = Indice(chiave);
    if (i >= 0)
        voci_[std::size_t(i)].immagine = immagine;
    else
        voci_.push_back({chiave, immagine});
}

QImage ListaImmagini::Immagine(const QString &chiave) const
{
    const int i = Indice(chiave);
    return i >= 0 ? voci_[std::size_t(i)].immagine : QImage();
}

QImage ListaImmagini::Immagine(int numero) const
{
    return numero >= 1 && numero <= Count() ? voci_[std::size_t(numero - 1)].immagine : QImage();
}

QString ListaImmagini::Chiave(int numero) const
{
    return numero >= 1 && numero <= Count() ? voci_[std::size_t(numero - 1)].chiave : QString();
}
