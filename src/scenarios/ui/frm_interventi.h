// The modal window "Interventi migliorativi per il superbonus 110%": the heating generator that the
// intervention puts in (the replacement window's heating page), the solar thermal and photovoltaic
// plants it installs or replaces, and the structure types it substitutes, all over the scenario group
// of the project. Every value is stored as its box is left; Annulla puts back the project as it was.
#pragma once

#include <QDialog>

#include <memory>

class QTableWidget;
class PaginaGeneratoreSostitutivo;
class StatoAperturaSostituzione;
struct Legame;

class frmInterventi2 : public QDialog {
    Q_OBJECT
public:
    explicit frmInterventi2(QWidget *parent = nullptr);
    ~frmInterventi2() override;

    QWidget *Controllo(const QString &nome) const;
    // The two substitution grids from the stored matrix.
    void RiempiGriglieSostituzioni();
    // The two plants' boxes, captions and ticks from the stored data.
    void MostraRinnovabiliIntervento();
    // A row of grid k (0 opaque, 1 glazed) clicked: its slot becomes the one to substitute.
    void ClicRiga(int k, int riga);
    // "Sostituisci struttura con..." and "Annulla sostituzioni" of grid k.
    void Sostituisci(int k);
    void AnnullaSostituzioni(int k);
    // "Calcola" of the technical room's temperature, "Scegli..." of the peak-power factor.
    void CalcolaTemperaturaLocale();
    void ScegliKpv();

    void accept() override;
    void reject() override;

private:
    QWidget *PaginaRinnovabile(bool solare);
    QWidget *PaginaSostituzioni(int k);
    void SeguiSpunta(bool solare);

    std::unique_ptr<StatoAperturaSostituzione> stato_;
    PaginaGeneratoreSostitutivo *riscaldamento_ = nullptr;
    QTableWidget *griglie_[2] = {nullptr, nullptr};
    int selezionato_[2] = {0, 0};
};

// "frmInterventi2" in the dialog registry, and the command "InterventiSuperbonus" that shows it.
void RegistraDialoghiInterventi();
