// A list of pictures by key, in the order they were added (the image lists of the toolbars and the
// stock pictures that the drawings paint). Keys are compared exactly.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

class ListaImmagini {
public:
    // Adds a picture under `chiave`; a key already present has its picture replaced.
    void Aggiungi(const QString &chiave, const QImage &immagine);
    // The picture of a key; a null image when the key is unknown.
    QImage Immagine(const QString &chiave) const;
    bool Contiene(const QString &chiave) const { return Indice(chiave) >= 0; }
    // Pictures are numbered from 1, as the lists have always been addressed.
    int Count() const { return int(voci_.size()); }
    QImage Immagine(int numero) const;
    QString Chiave(int numero) const;
    void Clear() { voci_.clear(); }

private:
    int Indice(const QString &chiave) const;
    struct Voce {
        QString chiave;
        QImage immagine;
    };
    std::vector<Voce> voci_;
};
