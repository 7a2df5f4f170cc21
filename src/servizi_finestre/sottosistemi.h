// What the main window calls in parts of the program that are built apart from it: the calculation
// engine, the update check, the project window and its drawing control, the archive, results, charts
// and report windows. Each part fills its entries when it is linked in; an empty start-up step is
// skipped. Menu commands go through the command router instead (comandi.h).
#pragma once

#include <QHash>
#include <QString>

#include <functional>

class AmbienteScrittura;
class QWidget;
class Finestre;
struct LayoutFinestraLetta;
struct PianoProgetto;

struct Sottosistemi {
    // Takes the place of the main window's own update check at start (0 is the silent check).
    std::function<void(int)> ControllaAggiornamenti;

    // The project window's drawing control: its drawing changed since it was read or written.
    std::function<bool()> DisegnoProgettoModificato;
    // Marks that drawing unchanged, so that the project window does not ask again while it closes.
    std::function<void()> AzzeraStatoDisegnoProgetto;
    // Hands a loaded project's plan (DXF text and pictures, in memory) to the drawing control, which
    // shows it, sets DirezioneNord from the first line of layer "NORD" and marks the drawing unchanged.
    std::function<void(const PianoProgetto &)> CaricaPianoProgetto;
    // The project window shows its plan page.
    std::function<bool()> PaginaPianoVisibile;
    // Project loading: shows the project window (creating it when needed); enables or disables its
    // button "Interventi migliorativi..." while a file loads; gives it the position, size and tree
    // width that the file saved.
    std::function<void()> MostraFinestraProgetto;
    std::function<void(bool)> AbilitaInterventiMigliorativi;
    std::function<void(const LayoutFinestraLetta &)> RipristinaLayoutFinestraProgetto;

    // The project window's share of the windows interface (text boxes, tree, captions, drawing).
    Finestre *finestraProgetto = nullptr;

    // What the project file writer asks of the project window, the charts window and the calculation;
    // the shell answers the settings and the recent list itself, the drawing the plan (its provider).
    AmbienteScrittura *scritturaProgetto = nullptr;

    // The child windows that the Archivi and Calcolo menus open, by kind ("Materiali", "Edilizie",
    // "PontiTermici", "DatiClimatici", "Generatori", "dispersioni", "Grafici"): each creates its window,
    // a widget that implements FinestraFiglia, which the main window puts in its frame.
    QHash<QString, std::function<QWidget *()>> finestreFiglie;
    // The archive identifier of the material on the program's material clipboard, 0 when it is empty.
    std::function<int()> IdAppuntiMateriale;
    // Puts the picture that the active child window shows (chart, diagram, plan) on the clipboard.
    std::function<void()> CopiaImmagineFinestra;
};

Sottosistemi &sottosistemi();
