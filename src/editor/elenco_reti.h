// One record-list controller for the three networks of the project: the heating pipes, the hot-water
// pipes and the air ducts. It runs the eight record commands over the list's table, its count and its
// current slot, keeps the copy of the record shown for "cancel", and tells the window by callbacks when
// to commit the card, refill the grid and show the card again. No widgets here.
#pragma once

#include <QString>

#include <functional>
#include <memory>

enum class ListaRete : unsigned char { Tubazioni, TubazioniACS, Condotte };

// The slot shown in each card (0 while none).
extern int tubazione_corrente;
extern int tubazione_correnteACS;
extern int condotta_corrente;

inline constexpr int MaxElementiRete = 100;

// What a duct's start code names: 1..99 a thermal zone, 1000 + m duct m, -1 none.
inline constexpr int BaseInizioCondotta = 1000;

class ControlloreListaRete {
public:
    explicit ControlloreListaRete(ListaRete lista);

    ListaRete Lista() const { return lista_; }
    int Numero() const;
    int &Corrente() const;

    // What the window does for the commands (each may be left empty).
    std::function<void()> confermaScheda;  // the card's boxes committed ("save")
    std::function<void()> riempiGriglia;   // the grid refilled, its current cell on the current row
    std::function<void()> mostraScheda;    // the card shown from the current slot
    std::function<void()> aggiornaSchede;  // the tab captions (the card's tab only while there are records)
    QString didascaliaFinestra;            // the window's caption, for the delete question's title

    // The card shows the current slot: the copy for "cancel" taken.
    void SchedaMostrata();
    // "first", "prev", "next", "last", "new", "delete", "save", "cancel"; another key does nothing. True
    // when the command acted.
    bool Comando(const QString &chiave);

private:
    bool Salva();
    bool Nuovo();
    bool Cancella();
    bool Annulla();
    bool Vai(int slot);

    ListaRete lista_;
    struct Copia;
    std::shared_ptr<Copia> copia_;
};

// Before the grid shows the list: a slot within the count that is not flagged "S" (a file from elsewhere)
// has its values reset, its flag left as it is.
void AzzeraSlotNonUsati(ListaRete lista);

// A duct's start codes after duct `cancellata` was deleted and the later ones moved down: a start naming
// it becomes -1, one naming a later duct names it one lower, a zone's code stays.
int InizioDopoCancellazione(int inizio, int cancellata);
