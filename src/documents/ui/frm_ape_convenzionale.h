// The three windows of the further units of a conventional certificate (units 0-19, 20-39, 40-59),
// one class over the units controller: each modal, the first two opening the next one.
#pragma once

#include "platform/ui/dialogo_file.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class ControlloreUnitaApe;
class Legatore;
class QLabel;
class QLineEdit;
class QPushButton;

class frmAPEConvenzionale : public QDialog {
    Q_OBJECT
public:
    // `base` 0 is frmAPEConvenzionale9, 20 frmAPEConvenzionale29, 40 frmAPEConvenzionale39.
    explicit frmAPEConvenzionale(int base, QWidget *parent = nullptr);
    ~frmAPEConvenzionale() override;

    ControlloreUnitaApe &Controllore() { return *c_; }

    // Row r's boxes: TextAPEConvenzionale, ...Superficie, ...EPi, ...EPren, ...EPglnrenRif.
    QLineEdit *Casella(int riga, int colonna) const { return caselle_[std::size_t(riga)][std::size_t(colonna)]; }
    QPushButton *CommandCaricaOsv(int riga) const { return carica_[std::size_t(riga)]; }
    QPushButton *CommandCancella(int riga) const { return cancella_[std::size_t(riga)]; }
    QLabel *EtichettaProgetto(int i) const { return progetto_[std::size_t(i)]; }
    QPushButton *Ok() const { return ok_; }
    QPushButton *Annulla() const { return annulla_; }
    QPushButton *Command2() const { return successiva_; }
    QPushButton *CommandEsporta() const { return esporta_; }

    void Command1_Click(int indice);
    void Command2_Click();
    void CommandCaricaOsv_Click(int riga);
    void CommandCancellaDatiAPEConvenzionale_Click(int riga);
    void CommandEsporta_Click();

    void reject() override;

    // The file dialog of "Carica dati da progetto..." and "Esporta dati" (MostraDialogoFile); tests
    // answer it in its place.
    using DialogoFile = std::function<SceltaFile(QWidget *padre, bool salva, const QString &titolo,
                                                 const QStringList &filtri, const QString &cartella,
                                                 const QString &nome)>;
    static DialogoFile &dialogoFile();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void MostraRiga(int riga);
    void ConfermaCaselleModificate();

    std::unique_ptr<ControlloreUnitaApe> c_;
    Legatore *legatore_ = nullptr;
    std::array<std::array<QLineEdit *, 5>, 20> caselle_{};
    std::array<QPushButton *, 20> carica_{};
    std::array<QPushButton *, 20> cancella_{};
    std::array<QLabel *, 5> progetto_{};
    QPushButton *ok_ = nullptr;
    QPushButton *annulla_ = nullptr;
    QPushButton *successiva_ = nullptr;
    QPushButton *esporta_ = nullptr;
    bool centrata_ = false;
};

// Shows the window of units base..base+19 modally; true when it answered "OK" (EsitoDialogo).
bool ApriFinestraUnitaApe(int base, QWidget *parent);
// The project window's button of the other units opens the first window through its hook, which the
// composition root fills.
