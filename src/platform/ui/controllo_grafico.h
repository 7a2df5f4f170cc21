// The chart control of the windows: the chart painter shown on a widget. What Draw paints stays on
// screen until the next Draw, whatever the chart's data do in between, and Picture gives it.
#pragma once

#include "platform/grafico.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QMenu;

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

    // Whether the chart carries the look of the chart marked for copying.
    bool Marcato() const { return marcato_; }
    void SetMarcato(bool marcato);

    // How the "Copia" pop-up of a right press is shown; tests replace it. By default at the pointer.
    static std::function<void(QMenu &menu, const QPoint &dove)> &MostraMenuCopia();

signals:
    // A press of the left or the right button, before the right one's pop-up.
    void Premuto(Qt::MouseButton pulsante);
    // The pop-up's "Copia immagine negli appunti". When nothing is connected, the chart puts its
    // picture on the clipboard itself.
    void CopiaImmagineRichiesta();
    // The pop-up's "Salva immagine": the window that shows the chart saves it (the main window's save
    // of the picture the window shows, which the press has just made this chart). The item is
    // disabled when nothing is connected.
    void SalvaImmagineRichiesta();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    Grafico grafico_;
    Grafico mostrato_;
    void MenuCopia(const QPoint &dove);

    bool disegnato_una_volta_ = false;
    bool marcato_ = false;
    QImage disegnato_;
};
