// The page structure of the project window as data: every tab control with the page it stands on, its
// pages' captions and keys; the keys of the tree and the pages they show; the page-dependent commands
// of the main window as rules over the tab state. No widgets: the window builds itself from these.
#pragma once

#include "model/legami.h"

#include <QString>

#include <span>
#include <vector>

struct PaginaScheda {
    const char *titolo;
    const char *chiave;                // "" for a page without a key
};

struct ControlloSchede {
    const char *nome;                  // "vsIndexTab1", "C1Tab1(0)"
    const char *padre;                 // tab control it stands on, "" for the window
    int paginaPadre;
    std::vector<PaginaScheda> pagine;
    bool navigazione;                  // a page switch selects the tree node of the page's key
    bool comandi;                      // a page switch brings the page-dependent commands in line
};

// Outermost first, every parent before its children.
const std::vector<ControlloSchede> &ControlliSchedeProgetto();
const ControlloSchede *TrovaControlloSchede(const QString &nome);

// A tree key and the pages it shows, outermost first.
struct NodoPagine {
    const char *chiave;
    std::vector<PassoSchede> percorso;
    bool disegno = false;              // also turns the drawing commands on
};
const std::vector<NodoPagine> &NodiPagineProgetto();

// Element keys: prefix and length; the last six characters are the slot, acting only within 1..massimo.
struct NodoElemento {
    const char *prefisso;
    int lunghezza;
    int massimo;
    std::vector<PassoSchede> percorso;
    const char *griglia;               // the sheet brought into view at the element's column
};
const std::vector<NodoElemento> &NodiElementiProgetto();

// What AttivaNodo does with a key: the pages to set, the sheet and column to bring into view, whether
// the drawing commands go on. `trovato` is false for a key that changes no page.
struct DestinazioneNodo {
    bool trovato = false;
    std::vector<PassoSchede> percorso;
    bool disegno = false;
    const char *griglia = nullptr;
    int colonna = 0;
};
DestinazioneNodo DestinazioneDiNodo(const QString &chiave);

// The page-dependent commands of the main window, as rules over the tab state.
struct StatoComandiPagina {
    bool disegno = false;              // drawing commands on
    bool struttura = false;            // Edit submenus
    bool ponte = false;
    bool datiClimatici = false;
    bool generatore = false;
    bool separatore = false;
};
using PaginaCorrente = int (*)(const char *schede, const void *contesto);
StatoComandiPagina ComandiDiPagina(PaginaCorrente pagina, const void *contesto);
// Names of the four Edit submenus and of their separator, as the command table names them.
inline constexpr const char *MenuPopUpStruttura = "mnuPopUpStruttura";
inline constexpr const char *MenuPopUpPonte = "mnuPopUpPonte";
inline constexpr const char *MenuPopUpDatiCli = "mnuPopUpDatiCli";
inline constexpr const char *MenuPopUpGeneratore = "mnuPopUpGeneratore";
inline constexpr const char *MenuEditSepFile = "mnuEditSepFile";
