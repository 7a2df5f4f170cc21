// The index of a record's children: each lookup gives the first child of that name, whatever the order
// of the lookups (in the document's order, out of it, again, for an absent name), and the children
// never looked up are reported once per name, in document order. pugixml's own first-child search is
// the reference.
#include "project_file/lettura_xml.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(IndiceFigli, IlPrimoDiOgniNomeInOgniOrdineDiRicerca)
{
    std::mt19937 caso(7);
    for (int prova = 0; prova < 400; ++prova) {
        // 1 to 40 children named from a small set, so names repeat, far apart or side by side.
        const int n = 1 + int(caso() % 40);
        const int nomi = 1 + int(caso() % 30);
        pugi::xml_document doc;
        pugi::xml_node padre = doc.append_child("r");
        for (int i = 0; i < n; ++i) {
            padre.append_child(QStringLiteral("e%1").arg(caso() % nomi).toStdString().c_str());
            if (caso() % 5 == 0)
                padre.append_child(pugi::node_pcdata).set_value("testo");
        }
        IndiceFigli indice(padre);
        std::set<std::string> cercati;
        // Mostly in the document's order, as the reader asks, with jumps, repeats and absent names.
        std::vector<std::string> ricerche;
        for (pugi::xml_node c = padre.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element && caso() % 4 != 0)
                ricerche.push_back(c.name());
        for (int k = 0; k < 8; ++k)
            ricerche.insert(ricerche.begin() + std::ptrdiff_t(caso() % (ricerche.size() + 1)),
                            QStringLiteral("e%1").arg(caso() % (nomi + 3)).toStdString());
        for (const std::string &nome : ricerche) {
            SCOPED_TRACE(nome);
            EXPECT_EQ(indice.Trova(nome), padre.child(nome.c_str()));
            cercati.insert(nome);
        }
        QStringList attesi;
        std::set<std::string> visti;
        for (pugi::xml_node c = padre.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element && visti.insert(c.name()).second && !cercati.count(c.name()))
                attesi << QString::fromUtf8(c.name());
        EXPECT_EQ(indice.NonUsati(), attesi);
    }
}

// Many children and lookups in any order (the root's case, searched through the sorted prints), and
// the lookups that mark nothing: each as pugixml's child and next_sibling give it.
TEST(IndiceFigli, MoltiFigliInOgniOrdine)
{
    std::mt19937 caso(3);
    for (int prova = 0; prova < 20; ++prova) {
        const int n = 1 + int(caso() % 1200);
        const int nomi = 1 + int(caso() % 400);
        pugi::xml_document doc;
        pugi::xml_node padre = doc.append_child("r");
        for (int i = 0; i < n; ++i)
            padre.append_child(QStringLiteral("e%1").arg(caso() % nomi).toStdString().c_str());
        IndiceFigli indice(padre);
        std::set<std::string> cercati;
        for (int k = 0; k < 300; ++k) {
            const std::string nome = QStringLiteral("e%1").arg(caso() % (nomi + 5)).toStdString();
            SCOPED_TRACE(nome);
            if (caso() % 3 == 0) {
                EXPECT_EQ(indice.Primo(nome), padre.child(nome.c_str()));
                std::vector<pugi::xml_node> attesi;
                for (pugi::xml_node c = padre.child(nome.c_str()); c; c = c.next_sibling(nome.c_str()))
                    attesi.push_back(c);
                EXPECT_EQ(indice.Tutti(nome), attesi);
            } else {
                EXPECT_EQ(indice.Trova(nome), padre.child(nome.c_str()));
                cercati.insert(nome);
            }
        }
        QStringList attesi;
        std::set<std::string> visti;
        for (pugi::xml_node c = padre.first_child(); c; c = c.next_sibling())
            if (visti.insert(c.name()).second && !cercati.count(c.name()))
                attesi << QString::fromUtf8(c.name());
        EXPECT_EQ(indice.NonUsati(), attesi);
    }
}

} // namespace
