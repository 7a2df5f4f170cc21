#include "platform/ui/vs_viewport.h"

#include "platform/colori_ole.h"

#include <QScrollBar>

VSViewPort::VSViewPort(QWidget *parent) : QScrollArea(parent), contenuto_(new QWidget)
{
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    contenuto_->resize(1, 1);
    setWidget(contenuto_);
}

double VSViewPort::TwipsPerPixel() const
{
    const int dpi = logicalDpiX();
    return TwipsPerPollice / (dpi > 0 ? dpi : 96);
}

int VSViewPort::VirtualWidth() const { return int(std::lround(contenuto_->width() * TwipsPerPixel())); }
int VSViewPort::VirtualHeight() const { return int(std::lround(contenuto_->height() * TwipsPerPixel())); }

void VSViewPort::SetVirtualWidth(int twips)
{
    contenuto_->resize(std::max(1, int(std::lround(twips / TwipsPerPixel()))), contenuto_->height());
}

void VSViewPort::SetVirtualHeight(int twips)
{
    contenuto_->resize(contenuto_->width(), std::max(1, int(std::lround(twips / TwipsPerPixel()))));
}

void VSViewPort::SetVirtualExtent()
{
    QRect area;
    for (QObject *o : contenuto_->children())
        if (auto *w = qobject_cast<QWidget *>(o); w && !w->isHidden())
            area = area.united(w->geometry());
    contenuto_->resize(std::max(1, area.right() + 1), std::max(1, area.bottom() + 1));
}

int VSViewPort::ScrollX() const { return int(std::lround(horizontalScrollBar()->value() * TwipsPerPixel())); }
int VSViewPort::ScrollY() const { return int(std::lround(verticalScrollBar()->value() * TwipsPerPixel())); }

void VSViewPort::SetScroll(int xTwips, int yTwips)
{
    horizontalScrollBar()->setValue(int(std::lround(xTwips / TwipsPerPixel())));
    verticalScrollBar()->setValue(int(std::lround(yTwips / TwipsPerPixel())));
}
