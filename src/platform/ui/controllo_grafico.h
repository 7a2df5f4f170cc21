// The chart control of the windows: the chart painter shown on a widget. What Draw paints stays on
// screen until the next Draw, whatever the chart's data do in between, and Picture gives it.
#pragma once

#include "platform/grafico.h"

#include <QImage>
#include <QWidget>

class ControlloGrafico : public QWidget {
    Q_OBJECT
public:
    explicit ControlloGrafico(Grafico::Tipo tipo = Grafico::Tipo::Barre, QWidget *parent = nullptr);

    // The chart's data; changes show at the next Draw.
    Grafico &Dati() { return grafico_; }
    const Grafico &Dati() const { return grafico_; }

    // Position and size in twips within the parent.
    void Move(int sinistra, int alto, int larghezza, int altezza);
    // Paints the chart as it is now.
    void Draw();
    // The chart as last drawn, at the control's size; a null image before the first Draw.
    QImage Picture() const { return disegnato_; }

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    Grafico grafico_;
    Grafico mostrato_;
    bool disegnato_una_volta_ = false;
    QImage disegnato_;
};
