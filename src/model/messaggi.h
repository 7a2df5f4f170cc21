// How core code talks to the user. Core code never opens a window: it goes through this interface,
// which the shell implements over Qt at start and tests replace with a recorder.
#pragma once

#include <QString>

enum class Pulsanti { Ok, OkAnnulla, SiNo, SiNoAnnulla, RiprovaAnnulla, InterrompiRiprovaIgnora };
enum class Icona { Nessuna, Informazione, Avviso, Critico, Domanda };
enum class Risposta { Ok, Annulla, Si, No, Riprova, Interrompi, Ignora };

class Messaggi {
public:
    virtual ~Messaggi() = default;

    // Modal message box; `predefinito` is the 0-based button that Enter presses.
    virtual Risposta Mostra(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo,
                            int predefinito = 0) = 0;

    // The same box with `dettagli` kept apart from the text, shown on request: what a database or a
    // server said in its own words. An implementation without details shows the text alone.
    virtual Risposta MostraConDettagli(const QString &testo, const QString &dettagli, Pulsanti pulsanti,
                                       Icona icona, const QString &titolo, int predefinito = 0)
    {
        (void)dettagli;
        return Mostra(testo, pulsanti, icona, titolo, predefinito);
    }

    // Status bar: panel 1 holds messages, panel 3 the progress bars; panels are numbered 1 to 3.
    virtual void ScriviPannello(int pannello, const QString &testo) = 0;
    virtual QString TestoPannello(int pannello) const = 0;
    virtual int LarghezzaPannelloTwips(int pannello) const = 0;
    // Restarts the timer that clears panel 1 after `millisecondi`.
    virtual void RiavviaTimerMessaggio(int millisecondi) = 0;

    virtual void Beep() = 0;
    // Hourglass cursor; calls nest, each `true` is matched by a `false`.
    virtual void Clessidra(bool attiva) = 0;
    // Lets the user interface process pending events during long work.
    virtual void ElaboraEventi() = 0;
};

// The installed implementation; a silent one (every box answers its default button) until the shell
// or a test installs another.
Messaggi &messaggi();
// Installs `m` (not owned); nullptr puts back the silent implementation.
void InstallaMessaggi(Messaggi *m);

// Holds the hourglass for the lifetime of the object, so every exit path releases it.
class ClessidraAttiva {
public:
    ClessidraAttiva() { messaggi().Clessidra(true); }
    ~ClessidraAttiva() { messaggi().Clessidra(false); }
    ClessidraAttiva(const ClessidraAttiva &) = delete;
    ClessidraAttiva &operator=(const ClessidraAttiva &) = delete;
};
