// The project tree as data: every node of the project window's tree (key, text, icon key, parent) in
// the order it is added, built from the project tables, so that the tree is checked without a window.
#pragma once

#include <QString>

#include <vector>

struct NodoAlbero {
    QString chiave;
    QString testo;
    QString icona;
    QString padre;                     // "" for the root
};

// Key prefixes of the element nodes; the slot follows as six digits.
inline constexpr const char *PrefissoZonaTermica = "EdificioDatiGeometriciLocale";
inline constexpr const char *PrefissoZonaTCost = "EdificioDatiGeometriciZonaTCOST";
inline constexpr const char *PrefissoZonaNR = "EdificioDatiGeometriciZonaNR";
inline constexpr const char *PrefissoStruttura = "EdificioDatiGeometriciLocaleStruttura";
inline constexpr const char *PrefissoPonte = "EdificioDatiGeometriciLocaleStrutturaPonte";

// `prefisso` followed by `slot` as six digits with leading zeros.
QString ChiaveElemento(const char *prefisso, int slot);

// Every node of the open project's tree, parents before children, siblings in display order. The two
// "Ponti termici" group nodes exist only while `metodo_pt` is 0.
std::vector<NodoAlbero> NodiAlberoProgetto();
