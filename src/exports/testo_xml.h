// The one way the element-text files (CENED+1, ITACA) add an element: its text in UTF-8, none for an
// empty text. Included by the writers' sources only.
#pragma once

#include <QString>

#include <pugixml.hpp>

inline pugi::xml_node ElementoTesto(pugi::xml_node padre, const char *nome, const QString &testo)
{
    pugi::xml_node n = padre.append_child(nome);
    if (!testo.isEmpty())
        n.text().set(testo.toUtf8().constData());
    return n;
}
