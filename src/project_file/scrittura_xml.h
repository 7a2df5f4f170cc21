// Building blocks of the project file writer: elements with text, runs of a field table, list sections
// and picture elements. Used by the writer's own .cpp files only; the callers include pugixml.
#pragma once

#include "model/campi.h"
#include "model/immagini_xml.h"
#include "model/progetto.h"
#include "project_file/scrittura_valori.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <initializer_list>

namespace pugi {
class xml_node;
}


// Appends a child element with the given text.
pugi::xml_node AggiungiTesto(pugi::xml_node padre, const char *nome, const QString &testo);
pugi::xml_node AggiungiTesto(pugi::xml_node padre, const QString &nome, const QString &testo);

// Text of one leaf field in its value form (Immagine and Record excluded).
QString TestoCampo(const Campo &c, const void *record, int indice);

// Appends one field of `record` (an array as one element per index, a nested record expanded with its
// prefix) to `padre`. `dopoElemento`, when given, runs after each element with its name, so that
// elements of other kinds can be placed right after a named one.
void ScriviCampo(pugi::xml_node padre, const Campo &c, const void *record, const QString &prefisso = {},
                 const std::function<void(const char *)> &dopoElemento = {});
const Campo *CercaCampo(const TabellaCampi &tabella, const char *elemento);

// Appends every leaf field of `tabella` (nested records expanded) to `padre`, in table order. Fields
// named in `esclusi` and the used flag "usato" are left out; pictures become picture elements.
void ScriviCampi(pugi::xml_node padre, const TabellaCampi &tabella, const void *record,
                 std::initializer_list<const char *> esclusi = {});


// A list section: container `contenitore`, one `record` element per slot 1..n whose flag is exactly "S",
// each starting with `Numero` (the running count) and filled by `riempi(elemento, slot)`. The container
// is appended also when empty.
pugi::xml_node ScriviLista(pugi::xml_node padre, const char *contenitore, const char *record, int n,
                           const std::function<const QString &(int)> &usato,
                           const std::function<void(pugi::xml_node, int)> &riempi);

// Writers of the root's runs, in scrittura_sezioni.cpp.
void ScriviIntestazioneProgetto(pugi::xml_node radice);
void ScriviZoneTermiche(pugi::xml_node radice);
void ScriviDatiGenerali(pugi::xml_node radice);          // runs 2 to 6
void ScriviGruppiImpianti(pugi::xml_node radice);        // runs 9 to 18
void ScriviRunDatiProgetto(pugi::xml_node radice, int numero);   // one run with its special elements
void ScriviImmaginiProgetto(pugi::xml_node radice);
void ScriviDatiClimatici(pugi::xml_node radice);
void ScriviLibreriaEStrutture(pugi::xml_node radice);    // runs 23 to 27
void ScriviGrafici(pugi::xml_node radice);
void ScriviPiano(pugi::xml_node radice);
void ScriviOpzioni(pugi::xml_node radice);

// The first table with a free slot between used ones, as a message for the user; empty when every
// table whose slots other records name is dense.
QString CercaLacuneTabelle(const Progetto &p);
