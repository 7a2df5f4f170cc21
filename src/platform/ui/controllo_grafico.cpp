#include "platform/ui/controllo_grafico.h"

#include "platform/colori_ole.h"

#include <QPainter>

ControlloGrafico::ControlloGrafico(Grafico::Tipo tipo, QWidget *parent) : QWidget(parent), grafico_(tipo), mostrato_(tipo)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ControlloGrafico::Move(int sinistra, int alto, int larghezza, int altezza)
{
    const int dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    setGeometry(PixelDaTwips(sinistra, dpi), PixelDaTwips(alto, dpi), std::max(1, PixelDaTwips(larghezza, dpi)),
                std::max(1, PixelDaTwips(altezza, dpi)));
}

void ControlloGrafico::Draw()
{
    mostrato_ = grafico_;
    disegnato_una_volta_ = true;
    disegnato_ = mostrato_.Immagine(width(), height());
    update();
}

void ControlloGrafico::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (disegnato_una_volta_)
        disegnato_ = mostrato_.Immagine(width(), height());
}

void ControlloGrafico::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (disegnato_una_volta_)
        p.drawImage(0, 0, disegnato_);
    else
        p.fillRect(rect(), grafico_.BackColor());
}
