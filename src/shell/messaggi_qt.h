// The Qt implementation of the messages interface, over the main window's status bar.
#pragma once

#include "model/messaggi.h"

#include <QObject>
#include <QPointer>

#include <array>

class QLabel;
class QLocale;
class QStatusBar;
class QTimer;
class QWidget;

class MessaggiQt final : public QObject, public Messaggi {
    Q_OBJECT
public:
    // `finestra` parents the message boxes; the three labels are the status panels.
    MessaggiQt(QWidget *finestra, std::array<QLabel *, 3> pannelli, QObject *parent = nullptr);
    ~MessaggiQt() override;

    Risposta Mostra(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo,
                    int predefinito) override;
    Risposta MostraConDettagli(const QString &testo, const QString &dettagli, Pulsanti pulsanti, Icona icona,
                               const QString &titolo, int predefinito) override;
    void ScriviPannello(int pannello, const QString &testo) override;
    QString TestoPannello(int pannello) const override;
    int LarghezzaPannelloTwips(int pannello) const override;
    void RiavviaTimerMessaggio(int millisecondi) override;
    void Beep() override;
    void Clessidra(bool attiva) override;
    void ElaboraEventi() override;
    // While suspended (calls nest), processing pending events takes no user input: work that holds
    // a transaction open yields to paint, and no command can start inside it.
    void SospendiInputUtente(bool sospendi);

private:
    QPointer<QWidget> finestra_;
    std::array<QPointer<QLabel>, 3> pannelli_;
    QTimer *timer_;
    int clessidre_ = 0;
    int inputSospeso_ = 0;
};

// Qt's own dialogs (files, printing, colours, fonts) and buttons speak the language of `locale`:
// loads and installs Qt's translation for it. False when none is installed for that language.
bool InstallaTraduzioneQt(const QLocale &locale);
