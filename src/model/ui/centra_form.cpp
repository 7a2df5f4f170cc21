#include "model/ui/centra_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentraForm(QWidget *finestra)
{
    if (!finestra)
        return;
    QScreen *schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    const QRect area = schermo->geometry();
    const QSize dimensione = finestra->frameGeometry().size();
    finestra->move(area.x() + (area.width() - dimensione.width()) / 2,
                   area.y() + (area.height() - dimensione.height()) / 2);
}
