// The one way the CENED+2 writers add an attribute: name as written, value in UTF-8. Included by the
// writers' sources only.
#pragma once

#include <QString>

#include <pugixml.hpp>

inline void Attributo(pugi::xml_node nodo, const char *nome, const QString &valore)
{
    nodo.append_attribute(nome).set_value(valore.toUtf8().constData());
}

inline void Attributo(pugi::xml_node nodo, const char *nome, const char *valore)
{
    nodo.append_attribute(nome).set_value(valore);
}

inline void Attributo(pugi::xml_node nodo, const char *nome, bool valore)
{
    nodo.append_attribute(nome).set_value(valore ? "true" : "false");
}

inline void Attributo(pugi::xml_node nodo, const char *nome, int valore)
{
    nodo.append_attribute(nome).set_value(QByteArray::number(valore).constData());
}
