// What the biomass, district-heating and cogeneration pages show of the project: each control's value
// in the page's order, and the enabling rules of their two buttons. The page applies them and then
// draws the cogeneration chart (DisegnaCurveCogeneratore).
#pragma once

#include <QString>

#include <optional>
#include <vector>

struct ValoreControlloRinnovabili {
    enum Tipo { Elenco, Casella, Testo };
    QString controllo;     // the control's name, e.g. "Text1"
    int indice;            // its index in a control array, -1 for a single control
    Tipo tipo;
    int scelta;            // selected index of a list, value of a check box
    QString testo;         // a text box's text, formatted with the locale's separators
};

// The controls in the order the page sets them, from the current project.
std::vector<ValoreControlloRinnovabili> ValoriControlliRinnovabili();

struct StatoPulsantiRinnovabili {
    bool datiAccumuloBiomasse;               // "Dati..." of the biomass storage
    std::optional<bool> curveCostruttore;    // "Imposta..." of the manufacturer's curves; none: unchanged
};
StatoPulsantiRinnovabili StatoPulsantiDatiRinnovabili();
