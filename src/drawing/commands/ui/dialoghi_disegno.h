// The small dialogs of the drawing commands: the typed coordinates of one point (frmInputCoords),
// the layers of the plan (LayerSelection) and the list of line types that it opens (LineTypeSelection).
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class FlexGrid;
class Planix;
class PlanixDrawing;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// One point typed in X and Y. Opening proposes PuntoDigitatoX/Y in the drawing's units; Ok stores
// the typed point there and "ok" in EsitoDialogo; Annulla leaves EsitoDialogo empty.
class frmInputCoords : public QDialog {
    Q_OBJECT
public:
    explicit frmInputCoords(const PlanixDrawing &disegno, QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr;
    std::array<QPushButton *, 2> Command1{};

    void Ok();
    void Annulla();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
};

// Shows the dialog modally with `etichetta` as its prompt; the answer is in EsitoDialogo.
void MostraInputCoords(const PlanixDrawing &disegno, const QString &etichetta, QWidget *parent = nullptr);

// The list of the drawing's line types; TipoLineaScelto holds the answer.
class LineTypeSelection : public QDialog {
    Q_OBJECT
public:
    explicit LineTypeSelection(QWidget *parent = nullptr);
    QComboBox *Combo2 = nullptr;
    std::array<QPushButton *, 2> Command{};
    void Ok();
    void Annulla();
};

// The layers of the plan on a working copy: line type, colour, on, frozen and the current layer.
// Ok writes them to the drawing and leaves "Ok" in EsitoDialogo; Annulla leaves it empty.
class LayerSelection : public QDialog {
    Q_OBJECT
public:
    explicit LayerSelection(Planix &piano, QWidget *parent = nullptr);

    FlexGrid *Grid2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;

    // The line-type list: names in order, the one to select (-1 none); answers TipoLineaScelto.
    // Tests replace it.
    std::function<QString(const QStringList &nomi, int selezionato)> DialogoTipoLinea;

    void RiempiGrigliaPiani();
    // The activation of the grid's current cell.
    void AttivaCella(int riga, int colonna);
    void Grid2_MouseDown(float X, float Y);
    void Ok();
    void Annulla();

    int RigaMarcata() const { return marcata_; }
    int RigaScelta() const { return scelta_; }

private:
    Planix &piano_;
    std::vector<int16_t> colore_;
    std::vector<bool> acceso_, congelato_;
    std::vector<QString> tipoLinea_;
    int marcata_ = 0, scelta_ = 0;
    float pressioneX_ = 0, pressioneY_ = 0;
};
