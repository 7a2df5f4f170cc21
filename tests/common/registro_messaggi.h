// A recorder of the messages interface for tests: it keeps every box, status text and progress step,
// and answers boxes from a queue of scripted answers (the box's default button when the queue is
// empty). Installed for its lifetime.
#pragma once

#include "model/messaggi.h"

#include <QString>
#include <QStringList>

#include <array>
#include <deque>
#include <functional>
#include <vector>

class RegistroMessaggi final : public Messaggi {
public:
    struct Box {
        QString testo;
        Pulsanti pulsanti;
        Icona icona;
        QString titolo;
        Risposta risposta;
        QString dettagli;   // shown on request under the text
    };

    RegistroMessaggi();
    ~RegistroMessaggi() override;

    Risposta Mostra(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo,
                    int predefinito) override;
    Risposta MostraConDettagli(const QString &testo, const QString &dettagli, Pulsanti pulsanti, Icona icona,
                               const QString &titolo, int predefinito) override
    {
        const Risposta r = Mostra(testo, pulsanti, icona, titolo, predefinito);
        box.back().dettagli = dettagli;
        return r;
    }
    void ScriviPannello(int pannello, const QString &testo) override;
    QString TestoPannello(int pannello) const override;
    int LarghezzaPannelloTwips(int pannello) const override;
    void RiavviaTimerMessaggio(int millisecondi) override;
    void Beep() override { ++beep; }
    void Clessidra(bool attiva) override;
    void ElaboraEventi() override
    {
        ++eventiElaborati;
        if (alElaborare)
            alElaborare();
    }
    // Runs where the code under test yields to the event loop.
    std::function<void()> alElaborare;

    // Scripted answers, used in order.
    std::deque<Risposta> risposte;
    std::vector<Box> box;
    // Every text written into each panel, in order (empty texts included).
    std::array<QStringList, 3> scritture;
    int larghezzaPannello3 = 5000;
    int riavviiTimer = 0;
    int ultimoIntervalloTimer = 0;
    int beep = 0;
    int clessidra = 0;          // current depth
    int clessidraMassima = 0;
    int eventiElaborati = 0;

    QStringList testiBox() const;

private:
    std::array<QString, 3> pannelli_;
    Messaggi *precedente_;
};
