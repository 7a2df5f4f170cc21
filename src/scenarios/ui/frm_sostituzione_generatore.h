// The modal window "Sostituzione generatore": the generator that would replace the project's own, on
// three tabs (heating, cooling, hot water), over the scenario group of the project and, for the hot
// water, the zone served and the installation data, over the project's own fields. Every value is
// stored as its box is left or its list chosen; Annulla puts back the project as it was at opening.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <memory>

class QComboBox;
class QTabWidget;
class PaginaGeneratoreSostitutivo;
struct EffettiControlli;
struct Legame;
class StatoAperturaSostituzione;

class frmSostituzioneGeneratore : public QDialog {
    Q_OBJECT
public:
    explicit frmSostituzioneGeneratore(QWidget *parent = nullptr);
    ~frmSostituzioneGeneratore() override;

    // A control by its name ("Text1(10)", "ComboGeneratore(5)", "Frame16", ...), nullptr when none.
    QWidget *Controllo(const QString &nome) const;
    // The stored replacement generator shown on the page, in the order of its display.
    void MostraGeneratoreSostitutivo();
    // The heat pump's boxes and cells shown again from the scenario's data.
    void MostraPompaCaloreSostitutiva();
    // What the EER chart shows now (empty when no painter is installed).
    QImage GraficoEER() const;

    void accept() override;
    void reject() override;

private:
    void Costruisci();
    QWidget *PaginaRaffrescamento();
    QWidget *PaginaACS();
    QWidget *Casella(const Legame &legame, QWidget *padre);
    QComboBox *Lista(const char *nome, const QStringList &voci, QWidget *padre);
    void Applica(const EffettiControlli &e, bool dallUtente);
    void MostraACS();

    std::unique_ptr<StatoAperturaSostituzione> stato_;
    PaginaGeneratoreSostitutivo *riscaldamento_ = nullptr;
    QTabWidget *schede_ = nullptr;
};

// "frmSostituzioneGeneratore" in the dialog registry: the window shown modally over the active window.
void RegistraDialoghiSostituzioneGeneratore();
