// Structure and thermal-bridge types between the project's library and the archive: a take copies one
// archive record into a slot, a store adds the slot as a new archive record. Every value is bound,
// every store is one transaction, and a new key is the one the insertion gave.
#pragma once

#include "model/libreria.h"

#include <QByteArray>
#include <QString>

#include <optional>

class ConnessioneSQL;

struct EsitoPrelievo {
    bool riuscito = false;        // the queries ran (a missing record is a success that found nothing)
    bool trovato = false;         // the record exists and the slot took it
    int stratiNonPrelevati = 0;   // archive layers beyond the 12 a type holds
    QString errore;
    QString rifiuto;              // a value the project cannot hold: the record was not taken

};

// Archive structure `id` into `tipo` with its picture, starting from the blank type: header, window 1,
// window 2 when `nserr` is above 0, and for an opaque type its layers in `Posizione` order; a row
// without thickness gives no layer, so the used layers are 1..n. Nothing changes unless the record
// was found and read whole, and every value of it is one the project's reader takes (else `rifiuto`
// says which). The section drawing is cleared.
EsitoPrelievo PrelevaStrutturaDaArchivio(ConnessioneSQL &c, qint64 id, StrutturaEdiliziaTipo &tipo,
                                         QByteArray &immagine, QByteArray &schema);
// The type as a new archive structure with its picture and its used layers (numbered from 1 without
// gaps), all in one transaction. The new key, or no value with the reason in `errore`.
std::optional<qint64> InserisciStrutturaInArchivio(ConnessioneSQL &c, const StrutturaEdiliziaTipo &tipo,
                                                    const QByteArray &immagine, QString *errore);

// Archive bridge `id` into `tipo` with its picture, from the blank bridge type.
EsitoPrelievo PrelevaPonteDaArchivio(ConnessioneSQL &c, qint64 id, PonteTermicoTipo &tipo, QByteArray &immagine);
std::optional<qint64> InserisciPonteInArchivio(ConnessioneSQL &c, const PonteTermicoTipo &tipo,
                                                const QByteArray &immagine, QString *errore);

// The project window's commands on the archive connection of the run, with their questions and
// messages. The takes act on slot n and answer true when the slot changed (the caller shows it); the
// stores change nothing of the project and answer true when the archive took the record (the caller
// refreshes an open archive window).
bool PrelevaStrutturaEdiliziaArchivio(int id, int n);
bool InserisciStrutturaEdiliziaArchivio(int n);
bool PrelevaPonteTermicoArchivio(int id, int n);
bool InserisciPonteTermicoArchivio(int n);
// Layer `strato` of structure type n as a new archive material.
bool InserisciMaterialeArchivio(int n, int strato);
