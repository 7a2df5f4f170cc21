// The stock pictures of the documents and of the class pictures, one store for the whole program:
// drawn by code at their pixel sizes the first time they are asked for, then looked up by key by the
// certificates, the class pictures, the results window and the report alike.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class ListaImmagini;

// The store, filled on first use.
const ListaImmagini &ImmaginiModelli();
// The picture of a key; a null image for an unknown key.
QImage ImmagineModello(const QString &chiave);
// Where the baseline of a caption of "headerAQE" stands, as a fraction of the picture's height: the
// code's caption, or with `scadenza` the expiry date's.
double BaseDidascaliaIntestazioneAqe(bool scadenza);
// Every key of the store, in the order they are drawn.
QStringList ChiaviImmaginiModelli();
