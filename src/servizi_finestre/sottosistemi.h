// What the main window calls in parts of the program that are built apart from it: the calculation
// engine, the update check, the plan's drawing control, the archive, results, charts and report
// windows. The project window has its own interface (model/finestra_progetto.h). The composition root
// fills the entries; an empty one is skipped. Menu commands go through the command router instead
// (comandi.h).
#pragma once

#include <QHash>
#include <QString>

#include <functional>

class AmbienteScrittura;
class QWidget;
struct PianoProgetto;

struct Sottosistemi {
    // Takes the place of the main window's own update check at start (0 is the silent check).
    std::function<void(int)> ControllaAggiornamenti;

    // The plan's share, filled by the composition root from the project's drawings. The plan's
    // control: its drawing changed since it was read or written.
    std::function<bool()> DisegnoProgettoModificato;
    // Marks that drawing unchanged, so that the project window does not ask again while it closes.
    std::function<void()> AzzeraStatoDisegnoProgetto;
    // Hands a loaded project's plan (DXF text and pictures, in memory) to the drawing control, which
    // shows it, sets DirezioneNord from the first line of layer "NORD" and marks the drawing unchanged.
    std::function<void(const PianoProgetto &)> CaricaPianoProgetto;
    // A new project's plan: an empty drawing (settings, standard layers, zoom to the limits), new and
    // unchanged.
    std::function<void()> NuovoPianoProgetto;
    // The main window's save-changes question, asked when the project's data or its plan changed;
    // false when the project must stay open.
    std::function<bool()> OffriSalvataggioProgetto;

    // What the project file writer asks of the charts window and the calculation; the shell answers
    // the settings and the recent list itself, the drawing the plan (its provider), the project window
    // its own part (finestra_progetto.h).
    AmbienteScrittura *scritturaProgetto = nullptr;

    // The child windows that the Archivi and Calcolo menus open, by kind ("Materiali", "Edilizie",
    // "PontiTermici", "DatiClimatici", "Generatori", "dispersioni", "Grafici"): each creates its window,
    // a widget that implements FinestraFiglia, which the main window puts in its frame.
    QHash<QString, std::function<QWidget *()>> finestreFiglie;
    // The archive identifier of the material on the program's material clipboard, 0 when it is empty.
    std::function<int()> IdAppuntiMateriale;
    // A window outside the picture table (servizi_finestre/immagini_finestre.h) may still put the picture
    // it shows on the clipboard here; called only when the table found nothing to copy.
    std::function<void()> CopiaImmagineFinestra;
};

Sottosistemi &sottosistemi();
