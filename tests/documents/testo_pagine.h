// The body of a text control as plain text with "\f" where a page begins, for the report tests.
#pragma once

#include "platform/controllo_testo.h"

#include <QTextBlock>
#include <QTextDocument>

inline QString TestoConPagine(const ControlloTesto &ctl)
{
    QString t;
    const QTextDocument *doc = ctl.Documento(ControlloTesto::Corpo);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (b != doc->begin())
            t += QLatin1Char('\n');
        const auto regola = b.blockFormat().pageBreakPolicy();
        if (regola & QTextFormat::PageBreak_AlwaysBefore)
            t += QLatin1Char('\f');
        t += b.text();
        if (regola & QTextFormat::PageBreak_AlwaysAfter)
            t += QLatin1Char('\f');
    }
    return t;
}
