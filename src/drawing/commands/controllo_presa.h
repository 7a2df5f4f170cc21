// The picking controller of the project's plan: it completes the drawing commands that the main
// window's menus arm in StatoComandoDisegno, from the plan's mouse events in drawing units. One pick
// is dispatched in a fixed order of the waiting flags; two-point commands, polygons and typed chains
// share one protocol; the elements drawn enter the project with their entity and leave it with it.
// Windowless: the plan control, the dialogs and the project window are reached through the
// interfaces below, which the project window fills and tests replace.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class PlanixDisplay;
class PlanixDrawing;

// What the controller asks of the plan control beyond its view and drawing.
class SuperficiePresa {
public:
    virtual ~SuperficiePresa() = default;
    virtual PlanixDisplay &Vista() = 0;
    virtual PlanixDrawing &Disegno() = 0;
    // 0 default, 2 cross.
    virtual void ImpostaPuntatore(int32_t puntatore) = 0;
    // Rubber bands on the surface (each erases the band shown before) and a line drawn on the
    // surface only, in a colour of the palette.
    virtual void RubberBox(float X1, float Y1, float X2, float Y2) = 0;
    virtual void RubberLine(float X1, float Y1, float X2, float Y2) = 0;
    virtual void LineaSuperficie(float X1, float Y1, float X2, float Y2, int32_t colore) = 0;
    // The entity under a point on a visible layer (0 none) and, after it, the entity picked inside an INSERT.
    virtual int32_t EntitaSotto(float X, float Y) = 0;
    virtual int32_t EntitaNelBlocco() = 0;
    // The main window's Disegno menu at the pointer.
    virtual void MenuDisegno(float X, float Y) = 0;
    // The check item "Input manuale".
    virtual bool InputManuale() = 0;
};

// The dialogs and windows the commands reach; each unset one counts as cancelled / skipped.
struct DialoghiPresa {
    // The typed-coordinates dialog: true for Ok, with the point in PuntoDigitatoX/Y.
    std::function<bool(const QString &etichetta)> ChiediCoordinate;
    // The number box with its picture: the trimmed answer, empty for Annulla.
    std::function<QString(const QString &etichetta, const QString &testo)> ChiediValore;
    // The project's type lists: the chosen type, nothing for Annulla.
    std::function<std::optional<int>(bool vetrata)> SceltaStruttura;
    std::function<std::optional<int>()> SceltaPonte;
    // The project window's deletes of a placed structure (with its bridges, no question) and of a
    // bridge (asks first).
    std::function<void(int slot)> CancellaStruttura;
    std::function<void(int slot)> CancellaPonte;
    // Zone column `slot` of the sheet of kind `tipo` (0 thermal, 3 constant-temperature, 4 unheated)
    // written from the record, or emptied.
    std::function<void(int tipo, int slot)> ScriviColonnaZona;
    std::function<void()> VisualizzaProgetto;
};

// The text of a value in the drawing's units: the coordinate format for LUNITS 1 and 2, the
// fractional text for 5, nothing for any other.
QString TestoValorePiano(const PlanixDrawing &d, float v);

class ControlloPresa {
public:
    ControlloPresa(SuperficiePresa &superficie, DialoghiPresa dialoghi);

    DialoghiPresa &Dialoghi() { return dialoghi_; }

    // ---- the plan's events
    // One pick; X and Y come back snapped. A typed chain (each typed point asking the next) runs in
    // this one call.
    void Planix1_MouseUp(int16_t &Button, int16_t &Shift, float &X, float &Y);
    void MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    // Rubber bands of the command in progress and the text of panel 2 (returned as well).
    QString MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void DblClick();
    // Progress of a read ("Caricamento di '<file>'...") or of a plot.
    static void Avanzamento(const QString &testo, int32_t totale, int32_t fatti);

    // ---- the delete of one entity with the element tied to it
    void CancellaEntita(int32_t NumEnt);

    // ---- snap and origin
    // Moves (X, Y) onto the snap point of ModoSnap, or leaves it.
    void AgganciaPunto(float &X, float &Y);
    void RiposizionaOrigine(float X, float Y);

    int16_t UltimoPulsante = 0, UltimoShift = 0;
    float UltimoX = 0, UltimoY = 0;

private:
    struct Evento {
        int16_t pulsante, shift;
        float x, y;
    };
    // One dispatch; the next typed event of the chain, if any.
    std::optional<Evento> passo(Evento &e);
    std::optional<Evento> primoPunto(Evento &e, int16_t &inizio, int16_t &fine, const QString &mouse,
                                     const QString &digitato);
    void fineComando();
    std::optional<Evento> puntoPoligono(Evento &e, bool area);
    void chiudiArea();
    void chiudiPoligono();
    bool chiedi(const QString &etichetta);

    void limiti();
    void nordSud();
    void struttura(bool vetrata);
    void scala();
    void origine(float x, float y);
    void eliminaDaPunto(float x, float y);

    int32_t poliliniaChiusa(bool chiusa, const QString &layer, float elev);

    SuperficiePresa &s_;
    DialoghiPresa dialoghi_;
    std::vector<int16_t *> daAbbassare_;
};
