// What the APE2015 certificate of the open project must hold, leaf by leaf in document order, written
// from the element tables (element path -> project field, store member or fixed code, with its form)
// and not read from the writer.
#pragma once

#include "supporto_esportazioni.h"

#include <QString>

// The variant points of one region key, as the tables of the national writer give them.
struct RegioneAttesa {
    const char *chiave;
    const char *istat;          // "sito": from the site's region; "": no element
    bool numerici;              // yes/no "1"/"0", numeric flag pair
    const char *gasolio;
    bool denominazione;
    const char *dichiarazione;
    const char *semplificato;
    bool trentino;              // epglnrRif, no school code, no typologies
};

// The fourteen keys.
const std::vector<RegioneAttesa> &RegioniAttese();
const RegioneAttesa &RegioneAttesaDi(const char *chiave);

// The leaves of `ape2015` (paths from "ape2015") for the national writer with `regione`, or for the
// document writer when `regione` is nullptr; `numeroCertificato` is the text of its element.
Foglie AttesiAPE2015(const RegioneAttesa *regione, const QString &numeroCertificato);
