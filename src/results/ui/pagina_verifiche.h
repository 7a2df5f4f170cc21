// The page "Generali" of the legal checks: the verdict grid with the class scale of the reference
// building under it, laid out in twips as the form places them; the rows of the scale are made at the
// first filling and kept.
#pragma once

#include "platform/ui/array_controlli.h"

#include <QLabel>
#include <QWidget>

class FlexGrid;
class frmDispersioni;

class FrameVerifiche : public QWidget {
public:
    FrameVerifiche(FlexGrid *griglia, QWidget *parent);

    // Places the grid and the ten rows of the scale with their captions from the last calculation.
    void DisponiScala();

    FlexGrid *GridVerificheLegge() const { return griglia_; }
    QLabel *LabelScala() const { return labelScala_; }
    // The date and decrees of the verdicts, and the notice for titles under DM 28/10/2025.
    QLabel *LabelRegole() const { return labelRegole_; }
    ArrayControlli<QLabel> ShapeClasse, LabelClasse, Image02, LabelLimite, LabelkW;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    QLabel *Nuova(const QString &nome, int indice);
    int Px(double twips) const;
    FlexGrid *griglia_;
    QLabel *labelScala_;
    QLabel *labelRegole_;
};

// The filler of the page "Verifiche": the three grids and the class scale.
void RiempiGriglieVerifiche(frmDispersioni &finestra);
// The component checks: "Strutture", "Parametri dinamici strutture opache" and "Trasmissione solare
// strutture vetrate".
void RiempiGrigliaTrasmittanze(frmDispersioni &finestra);
void RiempiGrigliaParametriDinamici(frmDispersioni &finestra);
void RiempiGrigliaGlSh(frmDispersioni &finestra);
