#include "drawing/dxf_lines.h"
#include "drawing/shared_routines.h"
#include "common/stampa_qstring.h"

#include <QFontDatabase>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <vector>
#include <memory>

#include <string>

TEST(DxfLines, NumbersFollowTheLineRule)
{
    struct C {
        const char *line;
        double value;
    };
    for (const C &c : {C{"1.5E+2", 150}, C{"12,5", 12}, C{"abc", 0}, C{"", 0}, C{"  -3.25  ", -3.25},
                       C{"1 000", 1000}, C{"2D3", 2000}, C{"+7", 7}, C{".5", 0.5}, C{"4E", 4}, C{"1e-2x", 0.01},
                       C{"inf", 0}, C{"-INF", 0}, C{"nan", 0}, C{"+infinity", 0}})
        EXPECT_DOUBLE_EQ(DxfNumber(std::string_view(c.line)), c.value) << c.line;
}

TEST(DxfLines, IntegersRoundHalvesToEvenAndSafeIntegerRefusesWhatDoesNotFit)
{
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    struct C {
        double in;
        int out;
    };
    for (const C &c : {C{32767.4, 32767}, C{32767.5, 0}, C{32768, 0}, C{40000, 0}, C{-32768, -32768},
                       C{-32768.4, 0}, C{2.5, 2}, C{3.5, 4}})
        EXPECT_EQ(SafeInteger(c.in), c.out) << c.in;
}

TEST(DxfLines, VersionTableAndTrimming)
{
    EXPECT_EQ(DxfVersionNumberOf("AC1015"), 2000);
    EXPECT_EQ(DxfVersionNumberOf(" AC1009  "), 12);
    EXPECT_EQ(DxfVersionNumberOf("AC1021"), 2007);
    EXPECT_EQ(DxfVersionNumberOf("AC2000"), 0);
    EXPECT_EQ(DxfTrim(std::string_view("  0   ")), "0");
    EXPECT_EQ(DxfTrim(std::string_view("\tx ")), "\tx");
}

TEST(DxfLines, LinesEndAtCarriageReturnLineFeedOrBoth)
{
    const std::string data = "a\r\nb\rc\nd";
    DxfLineSource src(data.data(), qint64(data.size()));
    std::string_view line;
    std::string got;
    while (src.next(line))
        got += std::string(line) + "|";
    EXPECT_EQ(got, "a|b|c|d|");
}

// Line ends found a block of bytes at a time: every line end at every offset from the start and from
// the end of the buffer, against the rule spelled out byte by byte.
TEST(DxfLines, LineEndsAtEveryOffset)
{
    const char alfabeto[] = {'a', '0', ' ', '\r', '\n', '\t', char(0xE9)};
    unsigned seme = 12345;
    for (int prova = 0; prova < 3000; ++prova) {
        std::string data(size_t(prova % 70), ' ');
        for (char &c : data) {
            seme = seme * 1103515245u + 12345u;
            // Mostly text, as in a file; a line end now and then.
            const unsigned k = (seme >> 16) % 20;
            c = alfabeto[k < 14 ? k % 3 : k < 17 ? 3 + (k - 14) % 2 : 5 + (k - 17) % 2];
        }
        std::vector<std::string> attese;
        for (size_t i = 0; i < data.size();) {
            size_t j = i;
            while (j < data.size() && data[j] != '\r' && data[j] != '\n')
                ++j;
            attese.emplace_back(data, i, j - i);
            if (j < data.size())
                j += data[j] == '\r' && j + 1 < data.size() && data[j + 1] == '\n' ? 2 : 1;
            i = j;
        }
        // The buffer's own bytes only: a copy that ends where the data ends.
        const std::unique_ptr<char[]> copia(new char[data.size() + 1]);
        std::copy(data.begin(), data.end(), copia.get());
        DxfLineSource src(copia.get(), qint64(data.size()));
        std::vector<std::string> lette;
        std::string_view line;
        while (src.next(line))
            lette.emplace_back(line);
        ASSERT_EQ(lette, attese) << "prova " << prova;
        ASSERT_EQ(src.lineNumber(), int(attese.size()));
    }
}

TEST(DxfLines, TextIsDecodedAsTheFileSays)
{
    DxfTextDecoder d;
    EXPECT_EQ(d.decode("perch\xe9 \x80"), QString::fromUtf8("perché €"));
    EXPECT_EQ(d.decode("\\U+00E8 ok"), QString::fromUtf8("è ok"));
    d.setCodePage(QStringLiteral("ANSI_1251"));
    EXPECT_EQ(d.decode("\xc4\xe0"), QString::fromUtf8("Да"));
    d.setUtf8(true);
    EXPECT_EQ(d.decode("perch\xc3\xa9"), QString::fromUtf8("perché"));
    // An escape means its character in a UTF-8 file too, so that a plan written to an older
    // version and read back holds the same text.
    EXPECT_EQ(d.decode("\\U+00E8"), QString::fromUtf8("è"));
    d.setUtf8(false);
    d.setCodePage(QStringLiteral("dos850"));
    EXPECT_EQ(d.decode("Caff\x8a \x85 citt\x85"), QString::fromUtf8("Caffè à città"));
    d.setCodePage(QStringLiteral("dos437"));
    EXPECT_EQ(d.decode("Caff\x8a"), QString::fromUtf8("Caffè"));
}

TEST(SharedRoutines, NumberTextBinaryDigitsAndVersion)
{
    EXPECT_EQ(SostituisciVirgolaPunto(QStringLiteral("12,5")), QStringLiteral("12.5"));
    EXPECT_EQ(SostituisciVirgolaPunto(QStringLiteral("1,234,5")), QStringLiteral("1.234,5"));
    EXPECT_EQ(SostituisciVirgolaPunto(QStringLiteral("7")), QStringLiteral("7"));
    EXPECT_EQ(ConvertiInBinario(1), QString(16, u'0') + QStringLiteral("1"));
    EXPECT_EQ(ConvertiInBinario(6), QString(16, u'0') + QStringLiteral("110"));
    EXPECT_EQ(ConvertiInBinario(5), QString(16, u'0') + QStringLiteral("101"));
    EXPECT_EQ(ConvertiInBinario(0), QString(17, u'0'));
    EXPECT_TRUE(ComponiVersione().contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d{2}\\.\\d{4}$"))));
}

TEST(SharedRoutines, UniformKnotsAndBasisPartitionOfUnity)
{
    BSplineUniforme s{3, 4};
    std::vector<int> knots;
    for (int16_t i = 0; i <= 7; ++i)
        knots.push_back(s.CalcolaNodoUniforme(i));
    EXPECT_EQ(knots, (std::vector<int>{0, 0, 0, 1, 2, 3, 3, 3}));
    for (double t = 0; t < 3; t += 0.125) {
        double sum = 0;
        for (int16_t i = 0; i <= 4; ++i)
            sum += s.CalcolaBaseBSpline(i, 3, t);
        EXPECT_NEAR(sum, 1.0, 1e-12) << t;
    }
}

TEST(SharedRoutines, FontNameComesFromInstalledFamiliesAndNeverFromTheFile)
{
    EXPECT_EQ(LeggiNomeFontTrueType(QStringLiteral("/etc/passwd")), QString());
    EXPECT_EQ(LeggiNomeFontTrueType(QStringLiteral("C:\\Windows\\Fonts\\nosuchfont.ttf")), QString());
    const QStringList families = QFontDatabase::families();
    if (families.isEmpty())
        GTEST_SKIP() << "nessun font installato";
    QString name = families.front();
    name.remove(u' ');
    EXPECT_EQ(LeggiNomeFontTrueType(QStringLiteral("C:\\Fonts\\") + name.toLower() + QStringLiteral(".ttf")),
              families.front());
}
