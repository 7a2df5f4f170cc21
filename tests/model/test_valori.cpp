/*
 * Pins how numbers, truth values, dates and times become text and are read back. The file forms,
 * TestoNumero on the way out and NumeroIniziale on the way in, must give the same results under a
 * C and an Italian locale, while Formato and FormatoData take separators or a locale from the
 * caller, or else the default locale. Readers differ in strictness: the leading-number ones take
 * what they can and fall back to 0, the separator-aware ones return nullopt unless the whole text
 * is a number. Rounding differs too, to even in some functions and away from zero in others, so
 * the expected values are not interchangeable.
 */
#include "platform/valori.h"

#include "common/locale_prova.h"
#include "common/stampa_qstring.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The file forms must not move with the locale: every case runs under both.
class ValoriFile : public ::testing::TestWithParam<const char *> {
protected:
    // A skip raised in SetUp keeps the test body from running, so a machine without the Italian
    // locale reports skipped cases instead of failures.
    void SetUp() override
    {
        locale_ = std::make_unique<LocaleProva>(GetParam());
        if (!locale_->attivo())
            GTEST_SKIP() << "locale " << GetParam() << " not installed";
    }
    void TearDown() override { locale_.reset(); }
    std::unique_ptr<LocaleProva> locale_;
};

// Each TEST_P of this fixture runs once per name listed here; a further locale needs only another
// value.
INSTANTIATE_TEST_SUITE_P(Locali, ValoriFile, ::testing::Values("C", "it_IT.UTF-8"));

// The decimal separator comes first and the grouping one second; swapped, 1234.5 would come out as
// "1,234.50".
const SeparatoriNumero Italiani{QStringLiteral(","), QStringLiteral(".")};

} // namespace

TEST_P(ValoriFile, SingleNumberText)
{
    // Singles are written with seven significant digits and no zero before the point. Plain
    // notation reaches 1234567, and 1e7 switches to an exponent; on the small side .0001 is still
    // plain and 0.00001 is not. The literal 9999999.5f is already 10000000, because floats of that
    // size are whole numbers, hence "1E+07". Negative zero loses its sign.
    const struct {
        float v;
        const char *testo;
    } casi[] = {
        {0.5f, ".5"}, {-0.5f, "-.5"}, {3, "3"}, {0, "0"}, {-0.0f, "0"}, {-12, "-12"}, {0.1f, ".1"},
        {1.0f / 3, ".3333333"}, {45.3f, "45.3"}, {1234567, "1234567"}, {1e7f, "1E+07"},
        {12345678, "1.234568E+07"}, {2.5e-20f, "2.5E-20"}, {-2.5e-20f, "-2.5E-20"}, {0.0001f, ".0001"},
        {0.00001f, "1E-05"}, {-0.25f, "-.25"}, {100, "100"}, {0.3f, ".3"}, {9999999.5f, "1E+07"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(TestoNumero(c.v), QString::fromLatin1(c.testo)) << c.testo;
}

TEST_P(ValoriFile, DoubleIntegerBooleanAndCountText)
{
    // Doubles carry fifteen digits, so the fifteen-digit integer stays plain while 1e15 needs an
    // exponent. The same limit hides binary noise: 0.1 + 0.2 is 0.30000000000000004 and prints
    // ".3".
    EXPECT_EQ(TestoNumero(1e16), "1E+16");
    EXPECT_EQ(TestoNumero(1e15), "1E+15");
    EXPECT_EQ(TestoNumero(123456789012345.0), "123456789012345");
    EXPECT_EQ(TestoNumero(1.0 / 3), ".333333333333333");
    EXPECT_EQ(TestoNumero(0.1 + 0.2), ".3");
    EXPECT_EQ(TestoNumero(-2.5e-20), "-2.5E-20");
    EXPECT_EQ(TestoNumero(-1234.5), "-1234.5");
    EXPECT_EQ(TestoNumero(-32768), "-32768");
    EXPECT_EQ(TestoNumero(2147483647), "2147483647");
    EXPECT_EQ(TestoBooleano(true), "True");
    EXPECT_EQ(TestoBooleano(false), "False");
    EXPECT_EQ(TestoConteggio(0LL), "0");
    EXPECT_EQ(TestoConteggio(-5LL), "-5");
    EXPECT_EQ(TestoConteggio(1234567LL), "1234567");
    // Counts round halves away from zero, 2.5 to 3 and -2.5 to -3, whereas NumeroIntero reads
    // "2.5" as 2.
    EXPECT_EQ(TestoConteggio(2.5), "3");
    EXPECT_EQ(TestoConteggio(-2.5), "-3");
    EXPECT_EQ(TestoConteggio(12345.4), "12345");
}

TEST_P(ValoriFile, NonFiniteValuesKeepTheirMagnitudeThroughTheReader)
{
    // The text written for an infinity is not fixed here, only that the reader turns it back into
    // an infinity of the same sign. NaN has no magnitude to keep and becomes "0".
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(std::isinf(NumeroInizialeSingle(TestoNumero(inf))));
    EXPECT_LT(NumeroInizialeSingle(TestoNumero(-inf)), 0);
    EXPECT_TRUE(std::isinf(NumeroIniziale(TestoNumero(std::numeric_limits<double>::infinity()))));
    EXPECT_EQ(TestoNumero(std::numeric_limits<double>::quiet_NaN()), "0");
}

TEST_P(ValoriFile, LeadingNumberValue)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char *testo;
        // Blanks, tabs and newlines are skipped even between digits, so "1 2 3" is 123, but a
        // carriage return ends the number and "7\r8" is 7. A comma also ends it, and an exponent
        // without digits is ignored. Range is judged on the whole value, not on the exponent
        // alone: 1000E-330 is 1E-327, below the smallest double, and gives 0.
        double v;
    } casi[] = {
        {"", 0}, {".25", 0.25}, {"-.5", -0.5}, {"1,95", 1}, {" 1.95 ", 1.95}, {"1E+16", 1e16},
        {"1e-05", 1e-5}, {"True", 0}, {"abc", 0}, {"1 2 3", 123}, {"\t-\n5", -5}, {"12.5abc", 12.5},
        {"1E", 1}, {"1E+", 1}, {"-", 0}, {".", 0}, {"+3", 3}, {"1.2.3", 1.2}, {"1E400", inf},
        {"-1E400", -inf}, {"1E-400", 0}, {"0.000000000000000000001E330", inf}, {"1000E-330", 0},
        {"7\r8", 7}, {"1,5E3", 1},
    };
    for (const auto &c : casi) {
        const double v = NumeroIniziale(QString::fromLatin1(c.testo));
        // Infinities need exact equality: EXPECT_DOUBLE_EQ accepts neighbours within four units in
        // the last place, and the largest finite double is next to infinity.
        if (std::isinf(c.v))
            EXPECT_EQ(v, c.v) << c.testo;
        else
            EXPECT_DOUBLE_EQ(v, c.v) << c.testo;
    }
    // 1E39 is an ordinary double but exceeds the largest float, about 3.4E38, so the single reader
    // gives infinity.
    EXPECT_TRUE(std::isinf(NumeroInizialeSingle(u"1E39")));
    EXPECT_FLOAT_EQ(NumeroInizialeSingle(u".1"), 0.1f);
}

TEST_P(ValoriFile, NumberTextReadsBack)
{
    // Fifteen digits do not always restore the exact double. 1/3 comes back as .333333333333333,
    // off by about one part in 1E15, which the relative tolerance of 1E-14 admits.
    for (double v : {0.1, -1234.5678, 1e16, 2.5e-20, 1.0 / 3, 6372.795477598, -0.0001})
        EXPECT_NEAR(NumeroIniziale(TestoNumero(v)), v, std::fabs(v) * 1e-14) << v;
    for (float v : {0.1f, -1234.567f, 1e7f, 2.5e-20f, 1.0f / 3, 45.3f})
        EXPECT_FLOAT_EQ(NumeroInizialeSingle(TestoNumero(v)), v) << v;
}

TEST_P(ValoriFile, WholeNumbersAndTruthValues)
{
    // Halves go to the even neighbour before the 16-bit range is checked, so 32767.5 becomes 32768
    // and is refused. Text without a number is 0, not nullopt; here nullopt means out of range.
    EXPECT_EQ(NumeroIntero(u"1.5"), 2);
    EXPECT_EQ(NumeroIntero(u"2.5"), 2);
    EXPECT_EQ(NumeroIntero(u"-2.5"), -2);
    EXPECT_EQ(NumeroIntero(u"abc"), 0);
    EXPECT_EQ(NumeroIntero(u"32767"), 32767);
    EXPECT_EQ(NumeroIntero(u"-32768"), -32768);
    EXPECT_EQ(NumeroIntero(u"32767.5"), std::nullopt);
    EXPECT_EQ(NumeroIntero(u"40000"), std::nullopt);
    EXPECT_EQ(NumeroInteroLungo(u"40000"), 40000);
    EXPECT_EQ(NumeroInteroLungo(u"2147483648"), std::nullopt);
    EXPECT_EQ(NumeroInteroLungo(u"1E400"), std::nullopt);

    // True is -1, not 1, and a nonzero number such as 2 is reduced to -1 as well. Empty text is no
    // truth value, although the number readers take it as 0.
    EXPECT_EQ(ValoreVerita(u"True"), -1);
    EXPECT_EQ(ValoreVerita(u"tRUE"), -1);
    EXPECT_EQ(ValoreVerita(u"FALSE"), 0);
    EXPECT_EQ(ValoreVerita(u" 0 "), 0);
    EXPECT_EQ(ValoreVerita(u"-1"), -1);
    EXPECT_EQ(ValoreVerita(u"2"), -1);
    EXPECT_EQ(ValoreVerita(u"si"), std::nullopt);
    EXPECT_EQ(ValoreVerita(u""), std::nullopt);
}

TEST_P(ValoriFile, NumbersWithSeparators)
{
    const struct {
        const char *testo;
        std::optional<double> v;
    } casi[] = {
        {"1.234,5", 1234.5}, {"3,5", 3.5}, {",5", 0.5}, {"-,5", -0.5}, {"1234,5", 1234.5},
        {"-1.234.567,25", -1234567.25}, {"  7  ", 7}, {"+4", 4}, {"1e3", 1000}, {"2,5E-3", 0.0025},
        {"1.5", std::nullopt}, {"12.34", std::nullopt}, {"1.2345", std::nullopt}, {"1234.567", std::nullopt},
        {".500", std::nullopt}, {"1,2,3", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
        {"   ", std::nullopt}, {"12%", std::nullopt}, {"1e", std::nullopt}, {"- 5", std::nullopt},
        {"1E400", std::nullopt},
    };
    for (const auto &c : casi)
        EXPECT_EQ(NumeroConSeparatori(QString::fromLatin1(c.testo), u",", u"."), c.v) << c.testo;
    EXPECT_EQ(NumeroConSeparatori(u"1,234.5", u".", u","), 1234.5);
    EXPECT_EQ(NumeroConSeparatori(u"1,5", u".", u","), std::nullopt);
}

TEST_P(ValoriFile, LocaleNumbersFollowTheLocale)
{
    const QLocale it(QLocale::Italian, QLocale::Italy), en(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(NumeroLocale(u"1.234,5", it), 1234.5);
    EXPECT_EQ(NumeroLocale(u"1,234.5", en), 1234.5);
    // Both halves land on the even number, 2,5 on 2 and 3,5 on 4. The 16-bit limit holds here too,
    // but unlike in NumeroIntero empty text is refused.
    EXPECT_EQ(NumeroInteroLocale(u"2,5", it), 2);
    EXPECT_EQ(NumeroInteroLocale(u"3,5", it), 4);
    EXPECT_EQ(NumeroInteroLocale(u"3.5", it), std::nullopt);
    EXPECT_EQ(NumeroInteroLocale(u"40000", it), std::nullopt);
    EXPECT_EQ(NumeroInteroLocale(u"", it), std::nullopt);
}

TEST_P(ValoriFile, RoundingHalvesToEven)
{
    const struct {
        double v, r;
    } interi[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {-0.4, -0.0}, {7, 7}};
    // Zero and negative zero compare equal, so the -0.4 row checks the value and not its sign.
    for (const auto &c : interi)
        EXPECT_EQ(ArrotondaInteroPari(c.v), c.r) << c.v;
    // 0.125 and 0.375 are exact in binary and therefore true halves: 12.5 goes to 12 and 37.5 to
    // 38.
    EXPECT_DOUBLE_EQ(ArrotondaPari(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(ArrotondaPari(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(ArrotondaPari(2.675, 2), 2.67); // the binary value lies below the half
    EXPECT_DOUBLE_EQ(ArrotondaPari(-1.0005, 3), -1.0);
    EXPECT_FLOAT_EQ(ArrotondaPari(0.0625f, 3), 0.062f);
    EXPECT_FLOAT_EQ(ArrotondaPari(0.1875f, 3), 0.188f);
    EXPECT_FLOAT_EQ(ArrotondaPari(1.3254f, 3), 1.325f);
    EXPECT_FLOAT_EQ(ArrotondaPari(12.0f, 3), 12.0f);
}

TEST(Formato, PatternsWithSections)
{
    // Sections separated by semicolons serve positive, negative and zero values. A negative
    // section writes no minus of its own, so -3 shows "3" under "###0;###0;\\-", but an empty one
    // falls back to the first section with a minus. Halves go away from zero on the decimal
    // digits: 2.675 gives "2,68" where ArrotondaPari gives 2.67. A trailing comma divides by a
    // thousand, so 1500 becomes 1.5 and prints "2".
    const struct {
        double v;
        const char *modello;
        const char *testo;
    } casi[] = {
        {1234.5, "###,###,##0.00", "1.234,50"},
        {0, "###,###,##0.00", "0,00"},
        {-1234.5, "###,###,##0.00", "-1.234,50"},
        {1234567.891, "###,###,###,###,##0", "1.234.568"},
        {999.5, "###,###,##0", "1.000"},
        {2.675, "0.00", "2,68"},
        {0.125, "0.00", "0,13"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {-0.001, "0.00", "0,00"},
        {0.5, "#.00", ",50"},
        {0, "##", ""},
        {5, "00", "05"},
        {5, "0000", "0005"},
        {12345, "00", "12345"},
        {1.5, "#0.0#", "1,5"},
        {1.25, "#0.0#", "1,25"},
        {1, "#0.0#", "1,0"},
        {1.257, "#0.0#", "1,26"},
        {3.14159, "##0.000", "3,142"},
        {0.456, "##0.0%", "45,6%"},
        {1, "##0%", "100%"},
        {-3, "###0;###0;\\-", "3"},
        {0, "###0;###0;\\-", "-"},
        {7, "###0;###0;\\-", "7"},
        {-3.456, "###0.00;-###0.00;\\-", "-3,46"},
        {0, "#####0.0;#####0.0;\\ ", " "},
        {0, "###,###,###,###,##0.0;###,###,###,###,##0.0;#\\-", "-"},
        {-2, "###,##0.000;;\\ ", "-2,000"},
        {0, "###,##0.000;###,##0.000;\\.", "."},
        {1234.5, "0.00E+00", "1,23E+03"},
        {0.000123, "0.00E+00", "1,23E-04"},
        {9.999, "0.00E+00", "1,00E+01"},
        {0, "0.00E+00", "0,00E+00"},
        {1234.5, "0.0E-00", "1,2E03"},
        {1500, "#,##0,", "2"},
        {12345.6789, "#############0", "12346"},
        {5, "\\$0 \"m²\"", "$5 m²"},
        {10, "0.", "10,"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(Formato(c.v, QString::fromUtf8(c.modello), Italiani), QString::fromUtf8(c.testo))
            << c.v << " " << c.modello;
}

// A value that is not a number has no text on any paper or file: no "1.#INF", "-1.#IND" or "nan" a
// reader could take for a figure, in any pattern, float or double.
TEST(Formato, AValueNotFiniteHasNoText)
{
    for (const double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()})
        for (const char *modello : {"", "#############0.0", "0.00E+00", "###0;###0;\\-"}) {
            EXPECT_EQ(Formato(v, QString::fromUtf8(modello), Italiani), QString()) << v << " " << modello;
            // The cast selects the float overload; NaN and both infinities survive the narrowing.
            EXPECT_EQ(Formato(float(v), QString::fromUtf8(modello), Italiani), QString()) << v << " " << modello;
        }
    EXPECT_EQ(TestoGenerale(std::numeric_limits<float>::quiet_NaN(), u","), QString());
}

TEST(Formato, FloatsUseTheirOwnDigits)
{
    // 2.675f is 2.67499995...; its seven digits read 2.675000, which rounds up.
    EXPECT_EQ(Formato(2.675f, u"0.00", Italiani), "2,68");
    EXPECT_EQ(Formato(0.1f * 3, u"0.0000000000", Italiani), "0,3000000000");
    // Widened to double, the same value shows its fifteen digits, 2.67499995..., and rounds down.
    EXPECT_EQ(Formato(static_cast<double>(2.675f), u"0.00", Italiani), "2,67");
    // A null takes the fourth section; a pattern without one gives empty text.
    EXPECT_EQ(FormatoNullo(u"#;#;#;\\-"), "-");
    EXPECT_EQ(FormatoNullo(u"0.0"), "");
    // An empty pattern gives general text, which keeps the leading zero that TestoNumero drops.
    EXPECT_EQ(Formato(0.5, u"", Italiani), "0,5");
    EXPECT_EQ(Formato(-0.25f, u"", Italiani), "-0,25");
    EXPECT_EQ(TestoGenerale(45.3f, u"."), "45.3");
    EXPECT_EQ(TestoGenerale(0.0f, u"."), "0");
}

TEST_P(ValoriFile, DisplayPatternsUseTheLocaleSeparators)
{
    // The expectation comes from the default QLocale, because that is where Formato finds its
    // separators when none are passed.
    const bool italiano = QLocale().decimalPoint() == QLatin1String(",");
    EXPECT_EQ(Formato(1234.5, u"#,##0.0"), italiano ? "1.234,5" : "1,234.5");
    EXPECT_EQ(Formato(3, u"##0.000"), italiano ? "3,000" : "3.000");
    EXPECT_EQ(Formato(1234, u"###,###,###,###,##0"), italiano ? "1.234" : "1,234");
    // Count text and the invariant separators never move.
    EXPECT_EQ(TestoConteggio(1234.0), "1234");
    EXPECT_EQ(Formato(1234.5, u"###,##0.00", SeparatoriInvarianti()), "1234.50");
}

TEST(Formato, FollowsTheDefaultLocaleWhenItChanges)
{
    const QLocale prima;
    // The second round adds a switch from English back to Italian, so separators remembered from
    // an earlier call would be caught.
    for (int giro = 0; giro < 2; ++giro) {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        EXPECT_EQ(Formato(1234.5, u"#,##0.00"), "1.234,50");
        EXPECT_EQ(FormatoNullo(u"0.0;-0.0;0;\"n.d.\""), "n.d.");
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(Formato(1234.5, u"#,##0.00"), "1,234.50");
        EXPECT_EQ(Formato(-0.25f, u"0.0;(0.0)"), "(0.3)");
    }
    // The default locale belongs to the whole process and would otherwise leak into later tests.
    QLocale::setDefault(prima);
}

TEST(FormatoData, NamedAndCustomPatterns)
{
    const QLocale it(QLocale::Italian, QLocale::Italy), en(QLocale::English, QLocale::UnitedStates);
    // Day 4 and month 12 are both valid as either part, so a swapped order gives a different date
    // rather than an error; the single-digit time parts reveal missing padding.
    const QDateTime t(QDate(2026, 12, 4), QTime(9, 5, 7));
    EXPECT_EQ(FormatoData(t, u"short date", it), "04/12/2026");
    EXPECT_EQ(FormatoData(t, u"short date", en), "12/4/2026");
    EXPECT_EQ(FormatoData(t, u"short time", it), "09:05");
    EXPECT_EQ(FormatoData(t, u"long time", it), "09:05:07");
    EXPECT_EQ(FormatoData(t, u"dd/MM/yyyy", it), "04/12/2026");
    // "mm" means the month here and minutes after "hh:", so its meaning depends on its neighbours.
    // The slash stands for the locale's date separator, which is why German prints dots.
    EXPECT_EQ(FormatoData(t, u"dd/mm/yyyy", it), "04/12/2026");
    EXPECT_EQ(FormatoData(t, u"yyyy-MM-dd", it), "2026-12-04");
    EXPECT_EQ(FormatoData(t, u"hh:mm:ss", it), "09:05:07");
    EXPECT_EQ(FormatoData(t, u"h:nn", it), "9:05");
    EXPECT_EQ(FormatoData(t, u"d mmmm yyyy", it), "4 dicembre 2026");
    EXPECT_EQ(FormatoData(t, u"\"ore\" hh", it), "ore 09");
    EXPECT_EQ(FormatoData(t, u"dd/MM/yyyy", QLocale(QLocale::German, QLocale::Germany)), "04.12.2026");
}

TEST(FormatoData, ReadingDatesAndTimes)
{
    const QLocale it(QLocale::Italian, QLocale::Italy), en(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(DataDaTesto(u"04/12/2026", it), QDate(2026, 12, 4));
    // Two-digit years are split between centuries: 26 is read as 2026 and 45 as 1945.
    EXPECT_EQ(DataDaTesto(u" 4-12-26 ", it), QDate(2026, 12, 4));
    EXPECT_EQ(DataDaTesto(u"4/12/45", it), QDate(1945, 12, 4));
    EXPECT_EQ(DataDaTesto(u"12/4/2026", en), QDate(2026, 12, 4));
    EXPECT_EQ(DataDaTesto(u"2026-12-04", it), QDate(2026, 12, 4));
    // A day the month lacks is refused, not carried over into March.
    EXPECT_EQ(DataDaTesto(u"31/02/2026", it), std::nullopt);
    EXPECT_EQ(DataDaTesto(u"abc", it), std::nullopt);
    EXPECT_EQ(DataDaTesto(u"", it), std::nullopt);
    EXPECT_EQ(DataDaTesto(FormatoData(QDateTime(QDate(2024, 2, 29), QTime()), u"short date", it), it),
              QDate(2024, 2, 29));
    EXPECT_EQ(OraDaTesto(u"21:30:05"), QTime(21, 30, 5));
    EXPECT_EQ(OraDaTesto(u"9:05"), QTime(9, 5));
    EXPECT_EQ(OraDaTesto(u"25:00"), std::nullopt);
    EXPECT_EQ(OraDaTesto(u"ore 9"), std::nullopt);
}
