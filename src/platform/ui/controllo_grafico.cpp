#include "platform/ui/controllo_grafico.h"

#include "platform/colori_ole.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

ControlloGrafico::ControlloGrafico(Grafico::Tipo tipo, QWidget *parent) : QWidget(parent), grafico_(tipo), mostrato_(tipo)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The right press opens the chart's own pop-up; no second menu on release.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

std::function<void(QMenu &, const QPoint &)> &ControlloGrafico::MostraMenuCopia()
{
    static std::function<void(QMenu &, const QPoint &)> mostra = [](QMenu &menu, const QPoint &dove) { menu.exec(dove); };
    return mostra;
}

void ControlloGrafico::SetMarcato(bool marcato)
{
    if (marcato_ == marcato)
        return;
    marcato_ = marcato;
    update();
}

void ControlloGrafico::mousePressEvent(QMouseEvent *e)
{
    const Qt::MouseButton b = e->button();
    if (b != Qt::LeftButton && b != Qt::RightButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    e->accept();
    emit Premuto(b);
    if (b == Qt::RightButton)
        MenuCopia(e->globalPosition().toPoint());
}

void ControlloGrafico::MenuCopia(const QPoint &dove)
{
    QMenu menu(QStringLiteral("Copia"), this);
    menu.setObjectName(QStringLiteral("mnuEditCopia"));
    QAction *copia = menu.addAction(QStringLiteral("Copia immagine negli appunti"));
    copia->setObjectName(QStringLiteral("mnuEditCopiaImg"));
    QAction *salva = menu.addAction(QStringLiteral("Salva immagine"));
    salva->setObjectName(QStringLiteral("mnuEditSalvaImg"));
    connect(copia, &QAction::triggered, this, [this] {
        if (isSignalConnected(QMetaMethod::fromSignal(&ControlloGrafico::CopiaImmagineRichiesta)))
            emit CopiaImmagineRichiesta();
        else if (QClipboard *c = QGuiApplication::clipboard())
            c->setImage(Picture());
    });
    salva->setEnabled(isSignalConnected(QMetaMethod::fromSignal(&ControlloGrafico::SalvaImmagineRichiesta)));
    connect(salva, &QAction::triggered, this, &ControlloGrafico::SalvaImmagineRichiesta);
    if (const auto &mostra = MostraMenuCopia())
        mostra(menu, dove);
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
    if (marcato_) {
        // The mark: a frame inside the edge.
        p.setPen(QPen(QColor(0, 0, 160), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}
