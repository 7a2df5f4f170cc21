// The layout of documents whose text would never finish laying out: a table cell of glyphs taller
// than the page (a small rich-text file from outside), a document of more pages than the layout can
// place. Each must be laid out within a bound of pages; the test's ctest timeout guards the rest.
#include "common/stampa_qstring.h"
#include "platform/controllo_testo.h"
#include "platform/impaginazione.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// A two-cell table whose first cell holds 1,000 letters without a break in a font of 10,567 points.
QByteArray CellaEnorme(const QByteArray &dimensione = "21134")
{
    QFile f(QStringLiteral(DERUVOD_FIXTURES "/platform/cella_carattere_enorme.rtf"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll().replace("\\fs21134", "\\fs" + dimensione);
}

double DimensioneMassima(const ControlloTesto &c)
{
    double massimo = 0;
    for (QTextBlock b = c.Documento(ControlloTesto::Corpo)->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            massimo = std::max(massimo, it.fragment().charFormat().fontPointSize());
    return massimo;
}

const QString Lettere = QString::fromLatin1(QByteArray("Sollevamento").repeated(100).left(1000));

TEST(TestoEsterno, UnaCellaDiCaratteriEnormiIncollataHaCaratteriDaSettantaduePunti)
{
    for (const QByteArray dimensione : {"21134", "3276"}) {
        SCOPED_TRACE(dimensione.constData());
        ControlloTesto c;
        bool ridotte = false;
        ASSERT_TRUE(c.IncollaRtf(CellaEnorme(dimensione), &ridotte));
        EXPECT_TRUE(ridotte);
        EXPECT_EQ(DimensioneMassima(c), 72);
        EXPECT_TRUE(c.Documento(ControlloTesto::Corpo)->toPlainText().contains(Lettere));
        // 1,000 letters of 72 points in a column of 1.4 inches: tens of pages, laid out whole.
        const Impaginazione pagine(c);
        EXPECT_FALSE(pagine.Troncata());
        EXPECT_GT(pagine.Pagine(), 10);
        EXPECT_LT(pagine.Pagine(), 200);
    }
    // Sizes the window offers come in as they are.
    ControlloTesto c;
    bool ridotte = true;
    ASSERT_TRUE(c.IncollaRtf(CellaEnorme("144"), &ridotte));
    EXPECT_FALSE(ridotte);
    EXPECT_EQ(DimensioneMassima(c), 72);
}

// The same file read as a document of the program keeps its 1,638-point letters (the largest the
// control takes): the layout cuts the cell where it could no longer place it, and ends.
TEST(Impaginazione, UnaCellaTroppoAltaVieneTagliataEImpaginata)
{
    ControlloTesto c;
    ASSERT_TRUE(c.CaricaRtf(CellaEnorme(), false));
    EXPECT_EQ(DimensioneMassima(c), 1638);
    const Impaginazione pagine(c);
    EXPECT_TRUE(pagine.Troncata());
    EXPECT_GE(pagine.Pagine(), 10);
    EXPECT_LE(pagine.Pagine(), Impaginazione::MassimoPagine);
    // The document itself is untouched; a PDF of the pages can be written.
    EXPECT_TRUE(c.Documento(ControlloTesto::Corpo)->toPlainText().contains(Lettere));
    EXPECT_EQ(c.CurrentPages(), pagine.Pagine());
}

// A long cell of ordinary text wraps into pages of lines: it is laid out whole.
TEST(Impaginazione, UnaCellaLungaDiTestoComuneRestaIntera)
{
    QByteArray r = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\trowd\\cellx4000\\cellx8000\\pard\\intbl\\f0\\fs20 ";
    r += QByteArray("parola ").repeated(20000);
    r += "fine\\cell\\pard\\intbl accanto\\cell\\row\\pard\\par}";
    ControlloTesto c;
    ASSERT_TRUE(c.CaricaRtf(r, false));
    const Impaginazione pagine(c);
    EXPECT_FALSE(pagine.Troncata());
    EXPECT_GT(pagine.Pagine(), 10);
}

// A document longer than the pages a layout makes ends at the last of them (beyond about 2,400 pages
// Qt's layout wraps its positions and counted one page); a long one within them is whole.
TEST(Impaginazione, UnDocumentoOltreIlMassimoFinisceAllUltimaPagina)
{
    const auto documento = [](int paragrafi) {
        QByteArray r = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ";
        for (int i = 0; i < paragrafi; ++i)
            r += "\\pard Riga " + QByteArray::number(i) + " del documento lungo\\par\n";
        return r + "}";
    };
    ControlloTesto lungo;
    ASSERT_TRUE(lungo.CaricaRtf(documento(140000), false));
    const Impaginazione oltre(lungo);
    EXPECT_TRUE(oltre.Troncata());
    EXPECT_EQ(oltre.Pagine(), Impaginazione::MassimoPagine);

    ControlloTesto medio;
    ASSERT_TRUE(medio.CaricaRtf(documento(20000), false));
    const Impaginazione dentro(medio);
    EXPECT_FALSE(dentro.Troncata());
    EXPECT_GT(dentro.Pagine(), 300);
    EXPECT_LT(dentro.Pagine(), Impaginazione::MassimoPagine);
}

} // namespace
