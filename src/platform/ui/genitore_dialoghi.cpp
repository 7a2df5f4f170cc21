#include "platform/ui/genitore_dialoghi.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

QWidget *GenitoreDialoghi(QWidget *altrimenti)
{
    if (QWidget *m = QApplication::activeModalWidget())
        return m;
    if (altrimenti)
        return altrimenti;
    if (QWidget *a = QApplication::activeWindow())
        return a;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(w) && w->isVisible())
            return w;
    return nullptr;
}
