// Reading the tables of a document back through the control: the table after a title, its rows as
// cell texts, the body as text.
#pragma once

#include "platform/controllo_testo.h"

#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

// Id of the first table after the `volta`-th occurrence of `titolo` in the body; -1 when none.
inline int TabellaDopo(ControlloTesto &ctl, const QString &titolo, int volta = 1)
{
    QTextDocument *doc = ctl.Documento(ControlloTesto::Corpo);
    QTextCursor c(doc);
    for (int i = 0; i < volta; ++i) {
        c = doc->find(titolo, c, QTextDocument::FindCaseSensitively);
        if (c.isNull())
            return -1;
    }
    int migliore = -1, posizione = 0;
    for (const auto &[id, t] : ctl.TabelleDi(doc))
        if (t->firstPosition() > c.position() && (migliore < 0 || t->firstPosition() < posizione)) {
            migliore = id;
            posizione = t->firstPosition();
        }
    return migliore;
}

inline QStringList RigaTabella(const ControlloTesto &ctl, int id, int riga)
{
    QStringList l;
    for (int c = 1; c <= ctl.NumeroColonneTabella(id); ++c)
        l << ctl.TestoCella(id, riga, c);
    return l;
}

// The row whose first cell is `etichetta` (trimmed); empty when none.
inline QStringList RigaEtichetta(const ControlloTesto &ctl, int id, const QString &etichetta)
{
    for (int r = 1; r <= ctl.NumeroRigheTabella(id); ++r)
        if (ctl.TestoCella(id, r, 1).trimmed() == etichetta.trimmed())
            return RigaTabella(ctl, id, r);
    return {};
}

inline QStringList PrimaColonna(const ControlloTesto &ctl, int id)
{
    QStringList l;
    for (int r = 1; r <= ctl.NumeroRigheTabella(id); ++r)
        l << ctl.TestoCella(id, r, 1);
    return l;
}

// Column widths in twips as the table holds them.
inline QList<int> LarghezzeTabella(const ControlloTesto &ctl, int id)
{
    QList<int> l;
    for (int c = 1; c <= ctl.NumeroColonneTabella(id); ++c)
        l << ctl.AttributoCella(id, 1, c, ControlloTesto::LarghezzaColonna);
    return l;
}
