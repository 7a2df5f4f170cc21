// The zone and element property sheets as a controller without widgets: a click on a cell (column =
// element, row = property) becomes the edit of that property through its dialog, checked and stored
// in the project table at once; deletes and pastes go through the table service. The window gives the
// cell clicked and the services below; a test gives scripted dialogs and nothing else.
#pragma once

#include <QString>

#include <functional>
#include <utility>
#include <vector>

enum class Foglio {
    ZoneTermiche,             // VSGrid1(0)
    ZoneTemperaturaCostante,  // VSGrid1(3)
    ZoneNonRiscaldate,        // VSGrid1(4)
    StruttureDisperdenti,     // VSFlexGrid3(1)
    PontiDisperdenti,         // VSFlexGrid3(2)
};

// A pop-up of the main window with its items (by name) enabled or not.
struct MenuFoglio {
    QString menu;
    std::vector<std::pair<QString, bool>> voci;
};

// What the sheets ask of the window; each is skipped while unset.
struct ServiziFogli {
    std::function<void(const QString &chiave)> SincronizzaAlbero;
    std::function<void()> CaricaAlbero;
    std::function<void()> VisualizzaProgetto;
    std::function<void()> RiempiFogliElementi;      // both dispersing sheets from the tables
    std::function<void()> RiempiFoglio;             // the sheet clicked, after a zone edit
    std::function<void()> RiempiElencoZone;         // Combo9 of the heating page
    std::function<void()> PulsantiRaffrescamento;   // the cooling page's zone buttons
    std::function<void(const MenuFoglio &)> MostraMenu;
    // Removes a structure's entity from the plan (through the plan's one entity delete) and regenerates.
    std::function<void(int numeroEntita)> RimuoviEntita;
    std::function<void()> Ridisegna;
};
ServiziFogli &serviziFogli();

// A click on cell (riga, colonna) of a sheet; `pulsante` 1 left, 2 right. Column 0 is the label column,
// row 0 the heading.
void ClicFoglio(Foglio foglio, int colonna, int riga, int pulsante = 1);

// The operations of the zone pop-up, the element pop-ups and the key rows; each asks its questions.
void CopiaZonaTermica();
void IncollaZonaTermica();
void CancellaZonaTermica();
void InserisciStrutturaDisperdente(int codice);
void InserisciPonteDisperdente(int codice);
void IncollaEdificioStrutturaEdilizia();
void IncollaEdificioPonteTermico();
void CopiaStrutturaDisperdente();
void CopiaPonteDisperdente();
// Deletes structure n with its bridges; unless noMsg it asks first and removes its plan entity.
void CancellaStrutturaDisperdente(int n, bool noMsg = false);
void CancellaPonteDisperdente();
// Deletes bridge n; unless noMsg it asks first.
void CancellaPonteTermicoDisp(int n, bool noMsg = false);
// The pop-up items that choose a type from the project's list first.
void InserisciStrutturaDaElenco();
void InserisciPonteDaElenco();

// The items of the three pop-ups that the sheets open, with what each runs: the main window's menus
// call them by id.
struct VoceMenuFoglio {
    const char *id;
    const char *didascalia;
    void (*esegui)();
};
extern const VoceMenuFoglio VociMenuFogli[11];
// The item of an id; nullptr for another id.
const VoceMenuFoglio *VoceMenuFoglioDi(const QString &id);
