// The structure page of the project window: the sheet of a structure type (opaque with its layer list,
// layer card, toolbar and section; glazed with its window grid), the bridge sheet, and the two library
// lists with their row change and right button. The rules live in editor/struttura_tipo; this page
// only mirrors them into its controls.
#pragma once

#include "editor/struttura_tipo.h"

#include <QObject>
#include <QPointer>

#include <array>

class FlexGrid;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolBar;
class progetto;

class PaginaStruttura final : public QObject, public PaginaStrutturaTipo {
    Q_OBJECT
public:
    explicit PaginaStruttura(progetto &finestra);
    ~PaginaStruttura() override;

    // ---- PaginaStrutturaTipo ----
    int StrutturaSelezionata() const override;
    QString Didascalia() const override;
    void LasciaScheda() override;
    void RiempiGrigliaStrati() override;
    void SelezionaRiga(int riga) override;
    void AggiornaSchedaMateriale() override;
    void SchedaCambiata() override;

    // The sheet of StrutturaSelezionata.
    void MostraStrutturaEdiliziaTipo();
    // Totals of the shown type, its fields and its section.
    void AggiornaTotaliStruttura();
    void DisegnaSezioneStruttura();
    // The bridge type's picture in Image1, and the layer's hatch preview in Image2m with the picture
    // buttons of Toolbar2 (enabled on the card with "Utente" chosen).
    void MostraImmaginePonte();
    void Anteprima();
    // The layer card's boxes typed in, committed (the project window's commit-all).
    void ConfermaScheda();
    // The layer card's boxes typed in since they were filled, into the current layer, with the type's
    // U and R recomputed; false when there was nothing to commit.
    bool ConfermaSchedaStrato();
    // Option11 and Option2 clicked by the user.
    void Option11_Click(int indice);
    void Option2_Click(int indice);
    // A press on a value cell of the window grid.
    void PremiGriglia(int riga, int colonna);
    void Command5_Click(int indice);
    // The lists' row change and right button.
    void CambioRigaStrutture();
    void CambioRigaPonti();
    void TastoDestroElenco(bool ponti);
    // The pop-ups' archive searches, taking the record found into the selected slot.
    void RicercaStruttura();
    void RicercaPonte();
    // The tab switch of C1Tab1(i).
    void CambioSchedaElenco(int i);

    // Shows the pop-up of a list; tests replace it.
    std::function<void(QMenu *menu)> mostraMenu;

    QLabel *Label9 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label4m = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Image2m = nullptr;
    QLabel *Image6 = nullptr;
    std::array<QRadioButton *, 2> Option11{};
    std::array<QRadioButton *, 3> Option2{};
    std::array<QRadioButton *, 2> Option1m{};
    std::array<QPushButton *, 2> Command5{};
    std::array<QLineEdit *, 10> Text3{};
    QCheckBox *Check1m = nullptr;
    QCheckBox *CheckIsolamentoInterno = nullptr;
    QToolBar *Toolbar2 = nullptr;
    FlexGrid *GridMat1 = nullptr;
    FlexGrid *VSFlexGrid33 = nullptr;

private:
    void CreaScheda();
    void CreaSchedaStrato();
    void CreaSerramenti();
    void CreaPonte();
    void CollegaElenchi();
    void RiempiSerramenti(const StrutturaEdiliziaTipo &t);
    void ColonnaSerramento(const StrutturaEdiliziaTipo &t, int j);
    void AbilitaInterspazio(bool abilita);
    void StatoTipo(bool opaca);
    // Box 3's caption after the conductivity/conductance option.
    void EtichettaConducibilita();
    QLineEdit *Casella(int indice) const;

    progetto &w_;
    bool VisualizzazioneInCorso = false;
};

// The page of the window, made with it.
PaginaStruttura *PaginaStrutturaDi(const progetto &finestra);
void InstallaPaginaStruttura(progetto &finestra);
