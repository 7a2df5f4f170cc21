// The program's own font: whatever "Arial" resolves to on the machine, the program draws it with the
// family it loads, in the pictures, the text control and the plan; without the files it starts anyway.
// ctest runs these once more under a configuration that gives Liberation Serif for "Arial".
#include "drawing/shared_routines.h"
#include "platform/caratteri_programma.h"
#include "platform/controllo_testo.h"

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

const QString Programma = QString::fromLatin1(FamigliaProgramma);

// What "Arial" resolves to on this machine without the program's substitution (a size no other test
// asks for, so no font made before answers).
QString ArialDellaMacchina()
{
    QFont::removeSubstitutions(QStringLiteral("Arial"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(37.25);
    const QString famiglia = QFontInfo(f).family();
    InstallaCaratteriProgramma();
    return famiglia;
}

QImage Scritta(const QFont &font)
{
    QImage i(420, 40, QImage::Format_RGB32);
    i.fill(Qt::white);
    QPainter p(&i);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, 420, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("PRESTAZIONE ENERGETICA kWh/m² anno"));
    return i;
}

TEST(CaratteriProgramma, ArialSiDisegnaColCarattereCaricato)
{
    ASSERT_EQ(InstallaCaratteriProgramma(), QString()) << "scripts/setup-deps installs fonts-liberation2";
    const QString macchina = ArialDellaMacchina();
    ASSERT_EQ(AvvisoCaratteriProgramma(), QString());
    // The ctest entry with another family for "Arial" names it: there the machine must really give it.
    if (const QString attesa = qEnvironmentVariable("DERUVOD_ARIAL_DELLA_MACCHINA"); !attesa.isEmpty()) {
        ASSERT_EQ(macchina, attesa);
    }

    // Every face of "Arial" the documents ask for comes from the loaded family, pixel for pixel.
    struct Faccia { bool grassetto, corsivo; };
    for (const Faccia c : {Faccia{false, false}, Faccia{true, false}, Faccia{false, true}, Faccia{true, true}}) {
        SCOPED_TRACE(testing::Message() << "grassetto " << c.grassetto << " corsivo " << c.corsivo);
        QFont arial(QStringLiteral("Arial"), 10);
        arial.setBold(c.grassetto);
        arial.setItalic(c.corsivo);
        const QFontInfo info(arial);
        EXPECT_EQ(info.family(), Programma);
        EXPECT_EQ(info.bold(), c.grassetto);
        EXPECT_EQ(info.italic(), c.corsivo);
        QFont propria = arial;
        propria.setFamily(Programma);
        EXPECT_EQ(Scritta(arial), Scritta(propria));
        if (macchina != Programma) {
            QFont altra = arial;
            altra.setFamily(macchina);
            EXPECT_NE(Scritta(arial), Scritta(altra));
        }
    }

    // The text control's default font and a plan text whose style names arial.ttf.
    ControlloTesto ctl;
    EXPECT_EQ(QFontInfo(ctl.Documento(ControlloTesto::Corpo)->defaultFont()).family(), Programma);
    const QString piano = LeggiNomeFontTrueType(QStringLiteral("C:\\Windows\\Fonts\\arial.ttf"));
    EXPECT_EQ(piano.toLower(), QStringLiteral("arial"));
    EXPECT_EQ(QFontInfo(QFont(piano, 12)).family(), Programma);
}

TEST(CaratteriProgramma, SenzaIFileIlProgrammaLoDice)
{
    QTemporaryDir vuota;
    ASSERT_TRUE(vuota.isValid());
    const QString avviso = InstallaCaratteriProgramma(vuota.path());
    EXPECT_TRUE(avviso.contains(Programma)) << avviso.toStdString();
    EXPECT_TRUE(avviso.contains(QStringLiteral("fonts-liberation2"))) << avviso.toStdString();
    EXPECT_EQ(AvvisoCaratteriProgramma(), avviso);
    EXPECT_TRUE(QFont::substitutes(QStringLiteral("Arial")).isEmpty());

    // Installed again, the substitution is back and the message gone.
    EXPECT_EQ(InstallaCaratteriProgramma(), QString());
    EXPECT_EQ(QFont::substitute(QStringLiteral("Arial")).toLower(), Programma.toLower());
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"), 10)).family(), Programma);
}

} // namespace
