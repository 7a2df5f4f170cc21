// The climate-data archive window: the framework's window with the card's four lists, the inner tabs
// with the monthly grid `Grid1`, the three charts and the map page, the four calculations of the
// Calcolo menu, and the filter dialog frmFiltroDatiCli.
#pragma once

#include "archives/ui/finestra_archivio.h"

#include <QDialog>

#include <array>

class ControlloGrafico;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class VistaPaginaMappa;

class FinestraDatiClimatici final : public FinestraArchivio {
    Q_OBJECT
public:
    FinestraDatiClimatici();

    // The main window's Calcolo items, on the record shown.
    void CalcoloGradiGiorno() override;
    void CalcoloTemperatureEsterne() override;
    void CalcoloIrradiazioni() override;
    void CalcoloVelocitaVento() override;
    int PaginaSchede(const QString &schede) const override;

    // The three charts drawn from the record shown.
    void vediGraph();
    std::array<QImage, 3> ImmaginiGrafici() const;
    // The window pictures: the charts "FWGraphBar1" to "FWGraphBar3".
    QImage ImmagineControllo(const QString &controllo) const override;
    // A click or Enter on a value cell of the monthly grid: the prompt, then the value stored.
    void ModificaCella(int riga, int colonna);
    // The program's map page at the record's position.
    QString IndirizzoMappa() const;
    // How long the map tab waits for its page before it says the map did not arrive.
    int AttesaMappaMs = 20000;
    // Whether the map page asked last arrived: 1 yes, 0 no (failed or too late), -1 still loading.
    int EsitoMappa() const { return esitoMappa_; }

    QComboBox *Combo1 = nullptr;   // provinces
    QComboBox *Combo2 = nullptr;   // climatic zones
    QComboBox *Combo3 = nullptr;   // wind zones
    QComboBox *Combo4 = nullptr;   // regions
    C1Tab *vsIndexTab1 = nullptr;
    C1Tab *vsIndexTab2 = nullptr;
    FlexGrid *Grid1 = nullptr;
    std::array<ControlloGrafico *, 3> FWGraphBar{};
    QWidget *WebBrowser1 = nullptr;

protected:
    int CostruisciExtra(QWidget *contenuto, int alto) override;
    void MostraExtra() override;
    void AttivazioneExtra(bool attiva) override;
    void DopoConferma(const CasellaArchivio &casella) override;

private:
    // The reference found by name (the search, "Nessuna località trovata", the pick of several).
    std::optional<RigaArchivio> CercaRiferimento(const QString &testo, bool esatta);
    // The reference's numeric columns, or the status text naming the first empty one.
    bool ColonneRiferimento(const RigaArchivio &riga, const QStringList &colonne);
    void DopoCalcolo();
    // A picture command of the main window ("mnuEditCopiaImg", "mnuEditSalvaImg") on this window.
    void ComandoImmagine(const QString &comando);
    void AggiornaPulsanteCopia();
    void MostraMappa();

    void MappaArrivata(bool riuscita);

    QLabel *mappaTesto_ = nullptr;
    VistaPaginaMappa *vistaMappa_ = nullptr;
    QTimer *attesaMappa_ = nullptr;
    QString coordinateMappa_, paginaMappa_;
    int esitoMappa_ = -1;
    int richiestaMappa_ = 0;
    bool mostrando_ = false;
    int cellaRiga_ = -1;
    int cellaColonna_ = -1;
};

// frmFiltroDatiCli: region, province, capitals or name; its answer is a predicate.
class DialogoFiltroDatiClimatici : public QDialog {
    Q_OBJECT
public:
    DialogoFiltroDatiClimatici(const QStringList &province, QWidget *parent = nullptr);
    std::optional<Predicato> Risposta() const { return risposta_; }

    QRadioButton *Option1[4]{};
    QComboBox *Combo4 = nullptr;
    QComboBox *Combo1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Ok = nullptr;
    QPushButton *Annulla = nullptr;

private:
    std::optional<Predicato> risposta_;
};

// The window's creator under "DatiClimatici" and the filter dialog, with the provider.
void RegistraFinestraDatiClimatici();
