// The opening rules of the project's pop-up menus: which items each opening enables or disables, from
// the open project, the records the archive windows publish and the selection of the project window.
// No widgets: the window applies the answer to its menus.
#pragma once

#include <QString>

#include <vector>

// One item's state as an opening sets it. Items an opening does not name keep their state.
struct StatoVoceMenu {
    QString voce;
    bool abilitata;
    bool operator==(const StatoVoceMenu &) const = default;
};

struct AperturaMenu {
    std::vector<StatoVoceMenu> voci;   // in the order the rule sets them; a later entry wins
    bool svuotaPannello = false;       // the first status-bar panel is cleared
};

// What an opening reads besides the project and the published records.
struct ContestoMenuProgetto {
    int strutturaSelezionata = 0;      // S: slot of the structure type selected, 0 none
    int ponteSelezionato = 0;          // P: slot of the bridge type selected, 0 none
    bool appuntiImmagine = false;      // the system clipboard holds a picture
};

// True when no placed structure, in use or not, names type n.
bool StrutturaTipoNonUtilizzata(int n);
// The highest used slot of the project's structure and bridge types (0 for an empty table).
int UltimaStrutturaTipo();
int UltimoPonteTipo();

// The opening of menu `menu` ("mnuPopUpStruttura", "mnuPopUpPonte", "mnuPopUpDatiCli",
// "mnuPopUpGeneratore", "mnuPopUpImage"); nothing for a menu without an opening rule.
AperturaMenu AperturaMenuProgetto(const QString &menu, const ContestoMenuProgetto &contesto);
