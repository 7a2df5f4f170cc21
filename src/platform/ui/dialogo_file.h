// The file dialog of the program's commands, behind the hooks that tests replace.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The chosen path (empty for a cancel) and the 1-based index of the filter chosen.
struct SceltaFile {
    QString percorso;
    int filtro = 1;
};

// Title, filters, initial folder and proposed name; `filtro` is the 1-based filter to preselect (0
// leaves the first). With `suffissoDelPrimo` a name typed without extension takes the first filter's
// ("osv" when the first filter names none).
SceltaFile MostraDialogoFile(QWidget *padre, bool salva, const QString &titolo, const QStringList &filtri,
                             const QString &cartella, const QString &nome, int filtro, bool suffissoDelPrimo);
