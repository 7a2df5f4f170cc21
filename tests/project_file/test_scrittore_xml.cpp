// The project file's streaming writer against pugixml: a tree written element by element must give
// the bytes pugixml's raw save gives for the same tree built as a document, the form the project
// file has always had.
#include "project_file/scrittore_xml.h"

#include "platform/testo_xml.h"

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

namespace {

struct Memoria final : pugi::xml_writer {
    std::string dati;
    void write(const void *data, size_t size) override { dati.append(static_cast<const char *>(data), size); }
};

std::string SalvaPugixml(const pugi::xml_document &doc)
{
    Memoria m;
    doc.save(m, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return m.dati;
}

// The document replayed into the streaming writer in document order, as the project writer walks.
void Ripeti(const pugi::xml_node &elemento, NodoXml in)
{
    NodoXml e = in.Aggiungi(elemento.name());
    for (pugi::xml_attribute a : elemento.attributes())
        e.Attributo(a.name(), a.value());
    for (pugi::xml_node c : elemento.children()) {
        if (c.type() == pugi::node_pcdata)
            e.TestoUtf8(c.value(), std::strlen(c.value()));
        else
            Ripeti(c, e);
    }
}

std::string SalvaStreaming(const pugi::xml_document &doc)
{
    ScrittoreXml xml;
    for (pugi::xml_node c : doc.children()) {
        if (c.type() == pugi::node_comment)
            xml.Commento(c.value());
        else
            Ripeti(c, xml.Documento());
    }
    const QByteArray b = xml.Concludi();
    return std::string(b.constData(), std::size_t(b.size()));
}

// Equal bytes, or where they first differ (a diff of two long files would take the test's time).
::testing::AssertionResult StessiByte(const std::string &scritti, const std::string &attesi)
{
    if (scritti == attesi)
        return ::testing::AssertionSuccess();
    std::size_t i = 0;
    while (i < scritti.size() && i < attesi.size() && scritti[i] == attesi[i])
        ++i;
    const std::size_t da = i < 40 ? 0 : i - 40;
    return ::testing::AssertionFailure() << "first difference at byte " << i << " of " << scritti.size() << " and "
                                         << attesi.size() << ":\n  written  " << scritti.substr(da, 80)
                                         << "\n  pugixml  " << attesi.substr(da, 80);
}

TEST(ScrittoreXml, EveryKindOfContentAsPugixmlSavesIt)
{
    pugi::xml_document doc;
    doc.append_child(pugi::node_comment).set_value("XML File generated -- by a test on 18/12/2026 -");
    pugi::xml_node r = doc.append_child("ProgettoDeruvod");
    r.append_child("Vuoto");
    r.append_child("TestoVuoto").append_child(pugi::node_pcdata).set_value("");
    r.append_child("Riservati").text().set("a & b < c > d \"e\" 'f' ]]>");
    r.append_child("Controlli").text().set("tab\tcr\rlf\n bell\x07 esc\x1b us\x1f");
    r.append_child("Utf8").text().set("perché 25 °C € 𝄞");
    r.append_child("").text().set("senza nome");
    pugi::xml_node a = r.append_child("Immagine");
    a.append_attribute("xmlns:dt").set_value("urn:schemas-microsoft-com:datatypes");
    a.append_attribute("dt:dt").set_value("bin.base64");
    a.append_attribute("strano").set_value("& < > \" ' \t \n \r \x01");
    a.append_attribute("").set_value("anonimo");
    a.text().set("AA==");
    r.append_child("W").append_attribute("mese").set_value(-12);
    // Text and elements mixed, as a container reached again after its own text.
    pugi::xml_node m = r.append_child("Misto");
    m.append_child(pugi::node_pcdata).set_value("prima");
    m.append_child("figlio").append_child("nipote");
    m.append_child(pugi::node_pcdata).set_value("dopo");
    m.append_child("ultimo");
    // A long text that makes the output grow several times, escapes spread through it.
    std::string lungo;
    for (int i = 0; i < 40000; ++i)
        lungo += i % 97 == 0 ? "&<>" : "  0\r\nLINE\r\n";
    r.append_child("FileDXF").text().set(lungo.c_str());

    EXPECT_TRUE(StessiByte(SalvaStreaming(doc), SalvaPugixml(doc)));
}

// Random trees of a fixed seed: names, depths, empty elements, texts of every byte, attributes.
TEST(ScrittoreXml, RandomTreesAsPugixmlSavesThem)
{
    std::mt19937 caso(20261218);
    auto testo = [&] {
        std::string t;
        const int n = int(caso() % 12);
        for (int i = 0; i < n; ++i) {
            const char c = char(caso() % 255 + 1);
            // Only whole UTF-8 sequences, as the writer gives: bytes above ASCII as "é".
            if (static_cast<unsigned char>(c) >= 0x80)
                t += "\xc3\xa9";
            else
                t += c;
        }
        return t;
    };
    for (int prova = 0; prova < 200; ++prova) {
        pugi::xml_document doc;
        doc.append_child(pugi::node_comment).set_value(testo().c_str());
        pugi::xml_node radice = doc.append_child("radice");
        std::vector<pugi::xml_node> aperti{radice};
        const int passi = int(caso() % 60);
        for (int i = 0; i < passi; ++i) {
            pugi::xml_node dove = aperti[caso() % aperti.size()];
            switch (caso() % 4) {
            case 0: case 1: {
                static const char *const nomi[] = {"", "e0", "e1", "e2", "e3", "e4"};
                pugi::xml_node e = dove.append_child(nomi[caso() % 10 ? 1 + caso() % 5 : 0]);
                static const char *const attributi[] = {"a0", "a1", "a2"};
                if (caso() % 3 == 0)
                    e.append_attribute(attributi[caso() % 3]).set_value(testo().c_str());
                aperti.push_back(e);
                break;
            }
            default:
                dove.append_child(pugi::node_pcdata).set_value(testo().c_str());
            }
        }
        ASSERT_TRUE(StessiByte(SalvaStreaming(doc), SalvaPugixml(doc))) << "tree " << prova;
    }
}

// Texts given as UTF-16 come out as pugixml writes what the old path gave it: the UTF-8 of the text
// without what XML cannot carry.
TEST(ScrittoreXml, TextsFromUtf16AsTheirXmlUtf8)
{
    const QString testi[] = {
        QStringLiteral("semplice"),
        QStringLiteral("a & b < c > d"),
        QStringLiteral("&&&<<<>>>"),
        QStringLiteral("tab\tcr\rlf\n"),
        QStringLiteral("perché"),
        QStringLiteral("x < y perché"),
        QString::fromUtf16(u"astrale \U0001D11E fine"),
        QString::fromUtf16(u"controlli \x01\x1f via"),
        QString::fromUtf16(u"non caratteri \xFFFE\xFFFF via"),
        QString::fromUtf16(u"surrogato solo \xD800 qui"),
        QString(QChar(0)) + QStringLiteral("dopo lo zero"),
        QString(300, QLatin1Char('&')),
        QString::fromUtf16(u"\x01"),
    };
    for (const QString &t : testi) {
        ScrittoreXml xml;
        xml.Documento().Aggiungi("r").Aggiungi("e").Testo(t);
        const QByteArray scritti = xml.Concludi();

        pugi::xml_document doc;
        const QByteArray utf8 = Utf8PerXml(t);
        doc.append_child("r").append_child("e").append_child(pugi::node_pcdata).set_value(utf8.constData());
        EXPECT_TRUE(StessiByte(std::string(scritti.constData(), std::size_t(scritti.size())), SalvaPugixml(doc)))
            << t.toStdString();
    }
}

TEST(ScrittoreXml, LastChildAndComingBack)
{
    ScrittoreXml xml;
    NodoXml radice = xml.Documento().Aggiungi("r");
    EXPECT_FALSE(radice.UltimoFiglio());
    NodoXml c = radice.Aggiungi("contenitore");
    c.Aggiungi("a").Testo(QStringLiteral("1"));
    // The container is still the root's last child and takes more children.
    NodoXml ultimo = radice.UltimoFiglio();
    ASSERT_TRUE(ultimo);
    EXPECT_TRUE(ultimo.HaNome("contenitore", 11));
    EXPECT_FALSE(ultimo.HaNome("contenitor", 10));
    ultimo.Aggiungi("b");
    // Everything written into the root after the mark goes away again; the container stays whole.
    const ScrittoreXml::Segno segno = xml.Segna(radice);
    radice.Aggiungi("x").Aggiungi("y").Testo(QStringLiteral("via"));
    radice.Aggiungi("z");
    xml.TornaA(segno);
    radice.Aggiungi("fine").Testo(QStringLiteral("True"));
    const QByteArray b = xml.Concludi();
    EXPECT_EQ(b.toStdString(), "<r><contenitore><a>1</a><b/></contenitore><fine>True</fine></r>");

    // A mark on an element without content yet gives back its empty form.
    ScrittoreXml vuoto;
    NodoXml e = vuoto.Documento().Aggiungi("e");
    const ScrittoreXml::Segno inizio = vuoto.Segna(e);
    e.Aggiungi("figlio");
    vuoto.TornaA(inizio);
    EXPECT_EQ(vuoto.Concludi().toStdString(), "<e/>");
}

TEST(ScrittoreXml, WritingIntoAnEndedElementThrows)
{
    ScrittoreXml xml;
    NodoXml radice = xml.Documento().Aggiungi("r");
    NodoXml primo = radice.Aggiungi("primo");
    radice.Aggiungi("secondo");
    EXPECT_THROW(primo.Aggiungi("tardi"), std::logic_error);
    EXPECT_THROW(primo.Testo(QStringLiteral("tardi")), std::logic_error);
    NodoXml e = radice.Aggiungi("terzo");
    e.Testo(QStringLiteral("testo"));
    EXPECT_THROW(e.Attributo("a", "1"), std::logic_error);
    // Nothing of the refused writes is in the file.
    EXPECT_EQ(xml.Concludi().toStdString(), "<r><primo/><secondo/><terzo>testo</terzo></r>");
}

TEST(ScrittoreXml, AZeroByteEndsAText)
{
    ScrittoreXml xml;
    xml.Documento().Aggiungi("e").TestoUtf8("prima\0dopo", 10);
    EXPECT_EQ(xml.Concludi().toStdString(), "<e>prima</e>");
}

} // namespace
