// Building blocks of the project file writer: elements with text, runs of a field table, list sections
// and picture elements. Used by the writer's own .cpp files only.
#pragma once

#include "model/campi.h"
#include "model/progetto.h"
#include "project_file/scrittore_xml.h"
#include "project_file/scrittura_valori.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <initializer_list>

// Appends a child element with the given text.
NodoXml AggiungiTesto(NodoXml padre, const char *nome, const QString &testo);
NodoXml AggiungiTesto(NodoXml padre, const QString &nome, const QString &testo);

// Picture element: the held picture bytes, with one 0 byte after them, in base64 and typed bin.base64.
// A picture that is absent or does not decode as an image gives the single 0 byte.
NodoXml AggiungiImmagine(NodoXml padre, const char *nome, const QByteArray &immagine);
// Base64 element of raw bytes (the 0 byte appended), without the image check.
NodoXml AggiungiBinario(NodoXml padre, const char *nome, const QByteArray &byte);

// Text of one leaf field in its value form (Immagine and Record excluded).
QString TestoCampo(const Campo &c, const void *record, int indice);

// Appends one field of `record` (an array as one element per index, a nested record expanded with its
// prefix) to `padre`. `dopoElemento`, when given, runs after each element with its name, so that
// elements of other kinds can be placed right after a named one.
void ScriviCampo(NodoXml padre, const Campo &c, const void *record,
                 const std::function<void(const char *)> &dopoElemento = {});
const Campo *CercaCampo(const TabellaCampi &tabella, const char *elemento);

// Appends every leaf field of `tabella` (nested records expanded) to `padre`, in table order. Fields
// named in `esclusi` and the used flag "usato" are left out; pictures become picture elements.
void ScriviCampi(NodoXml padre, const TabellaCampi &tabella, const void *record,
                 std::initializer_list<const char *> esclusi = {});


// A list section: container `contenitore`, one `record` element per slot 1..n whose flag is exactly "S",
// each starting with `Numero` (the running count) and filled by `riempi(elemento, slot)`. The container
// is appended also when empty.
NodoXml ScriviLista(NodoXml padre, const char *contenitore, const char *record, int n,
                           const std::function<const QString &(int)> &usato,
                           const std::function<void(NodoXml, int)> &riempi);

// Writers of the root's runs, in scrittura_sezioni.cpp.
void ScriviIntestazioneProgetto(NodoXml radice);
void ScriviZoneTermiche(NodoXml radice);
void ScriviDatiGenerali(NodoXml radice);          // runs 2 to 6
void ScriviGruppiImpianti(NodoXml radice);        // runs 9 to 18
void ScriviRunDatiProgetto(NodoXml radice, int numero);   // one run with its special elements
void ScriviImmaginiProgetto(NodoXml radice);
void ScriviDatiClimatici(NodoXml radice);
void ScriviLibreriaEStrutture(NodoXml radice);    // runs 23 to 27
void ScriviGrafici(NodoXml radice);
void ScriviPiano(NodoXml radice);
void ScriviOpzioni(NodoXml radice);

// The first table with a free slot between used ones, as a message for the user; empty when every
// table whose slots other records name is dense.
QString CercaLacuneTabelle(const Progetto &p);
