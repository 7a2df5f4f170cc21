/*
 * Feeds hand-picked and random input to the readers of numbers, text files and embedded pictures,
 * and compares the results with exact expected values. The numeric tests go from a text to its
 * leading number, then to integers, single-precision values and truth values held within their
 * ranges. The text tests work on strings in memory and then on files in a temporary folder. The
 * picture test builds an XML tree and reads each child back, telling an absent picture from a
 * discarded one.
 */
#include "model/campi.h"
#include "model/immagini_xml.h"
#include "project_file/lettura_testo.h"
#include "project_file/lettura_valori.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

TEST(LetturaValori, NumeroInizialeComeLoScriveIlProgramma)
{
    // completo is true when nothing but the number and blanks was in the text, so an empty text
    // counts as a complete 0 while "abc" gives an incomplete 0.
    struct Caso {
        const char *testo;
        double valore;
        bool completo;
    };
    // Blanks are skipped even inside a number, so "1 2\t3" is 123 and "2 E 3" is 2000. D works as
    // an exponent letter like E. An exponent without digits is left out of the value: "1e+" gives
    // 1, incomplete. The no-break space in "4\xc2\xa0" is not a blank and ends the number.
    const Caso casi[] = {
        {".25", 0.25, true},       {"-.5", -0.5, true},      {"1E+16", 1e16, true},  {"-2.5E-20", -2.5e-20, true},
        {" 1.95 ", 1.95, true},    {"1,95", 1, false},       {"12,5", 12, false},    {"3 piani", 3, false},
        {"abc", 0, false},         {"", 0, true},            {"   ", 0, true},        {"1 2\t3", 123, true},
        {"1e", 1, false},          {"+7", 7, true},          {"5.", 5, true},        {".", 0, false},
        {"True", 0, false},        {"02", 2, true},          {"1D2", 100, true},     {"2.5d-1", .25, true},
        {"1D", 1, false},          {"+", 0, false},          {"1e+", 1, false},      {"1.2.3", 1.2, false},
        {"\t-3 \n", -3, true},     {"1\r2", 1, true},        {"2 E 3", 2000, true},  {"12\xc3\xa9", 12, false},
        {"\xc3\xa9", 0, false},    {"4\xc2\xa0", 4, false},  {"-", 0, false},       {"e5", 0, false},
    };
    // The UTF-16 text of the program's strings and the UTF-8 text of the parsed document read alike.
    for (const Caso &c : casi) {
        // The checks in this loop share their source lines, so the trace is what names the failing
        // text.
        SCOPED_TRACE(c.testo);
        const NumeroLetto n = LeggiNumeroIniziale(QString::fromUtf8(c.testo));
        EXPECT_DOUBLE_EQ(n.valore, c.valore);
        EXPECT_EQ(n.completo, c.completo);
        const NumeroLetto u = LeggiNumeroInizialeUtf8(c.testo);
        EXPECT_DOUBLE_EQ(u.valore, c.valore);
        EXPECT_EQ(u.completo, c.completo);
    }
    EXPECT_TRUE(std::isinf(LeggiNumeroIniziale(u"1E999").valore));
    EXPECT_EQ(LeggiNumeroIniziale(u"1E-999").valore, 0.0);
}

// A text as pugixml gives it, ending at its 0, reads as the same text given with its length: the
// value to the bit (sign of zero, overflow included) and whether it held only the number.
TEST(LetturaValori, NumeroInizialeDelTestoCheFinisceAlloZero)
{
    // The fixed seed repeats the same texts on every run, so a failure can be reproduced.
    std::mt19937 caso(11);
    // Points and minus signs appear twice to be drawn more often. The array also holds its closing
    // 0, which the "sizeof alfabeto - 1" below keeps out of the texts; inside one it would make
    // the two readings differ in length.
    const char alfabeto[] = "0123456789..--+eEdD \t\nx";
    std::vector<std::string> testi = {"1E999", "-1E999", "1E-999", "-0", "-0.0", "0", ".9", "-.5", "5.", "1e5",
                                      "1E-05", "1e+5", "00012", "999999999999999", "-9007199254740993", "123456789012345678901234567890",
                                      "9.9E307", "-"};
    for (int i = 0; i < 200000; ++i) {
        std::string t;
        for (int n = int(caso() % 9); n > 0; --n)
            t += alfabeto[caso() % (sizeof alfabeto - 1)];
        testi.push_back(t);
    }
    for (const std::string &t : testi) {
        const NumeroLetto zero = LeggiNumeroInizialeUtf8(t.c_str());
        const NumeroLetto lungo = LeggiNumeroInizialeUtf8(std::string_view(t));
        // Comparing bits tells -0 from 0, which == on doubles would take as equal.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(zero.valore), std::bit_cast<std::uint64_t>(lungo.valore)) << t;
        ASSERT_EQ(zero.completo, lungo.completo) << t;
    }
    EXPECT_TRUE(std::isinf(LeggiNumeroInizialeUtf8("1E999").valore));
    EXPECT_TRUE(std::signbit(LeggiNumeroInizialeUtf8("-0").valore));
}

TEST(LetturaValori, IgnoraIlSeparatoreDelLocale)
{
    const char *prima = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the string the pointer refers to.
    const std::string salvato = prima ? prima : "C";
    // A refused setlocale leaves the locale unchanged, so skipping here needs no restoring.
    if (!std::setlocale(LC_ALL, "it_IT.UTF-8"))
        GTEST_SKIP() << "it_IT.UTF-8 locale not installed";
    // Qt keeps its own default locale apart from the C library's, so both are switched.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_DOUBLE_EQ(LeggiNumeroIniziale(u"12.5").valore, 12.5);
    EXPECT_FALSE(LeggiNumeroIniziale(u"12,5").completo);
    EXPECT_EQ(InteroLocaleDaTesto(u" 7 "), 7);
    // Unlike the number reader two lines up, the integer reader follows the locale: the comma is a
    // decimal sign and the text is accepted.
    EXPECT_EQ(InteroLocaleDaTesto(u"2,5"), 2);
    // Both locales are process-wide and would leak into later tests. The checks above are EXPECT,
    // not ASSERT, so a failed one still gets here.
    std::setlocale(LC_ALL, salvato.c_str());
    QLocale::setDefault(QLocale::c());
}

TEST(LetturaValori, InteriArrotondatiAlPariEEntroIlCampo)
{
    // Halves go to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    EXPECT_EQ(InteroDaNumero(2.5), 2);
    EXPECT_EQ(InteroDaNumero(3.5), 4);
    EXPECT_EQ(InteroDaNumero(1995.5), 1996);
    EXPECT_EQ(InteroDaNumero(1994.5), 1994);
    EXPECT_EQ(InteroDaNumero(-32768), -32768);
    // Rounding comes before the range check: 32767.4 is above the 16-bit maximum but rounds to
    // 32767 and is accepted.
    EXPECT_EQ(InteroDaNumero(32767.4), 32767);
    EXPECT_FALSE(InteroDaNumero(40000));
    EXPECT_FALSE(InteroDaNumero(-32769));
    // The second argument widens the range to 32 bits: 40000 now passes, while 3e9 exceeds
    // 2147483647 and is refused.
    EXPECT_EQ(InteroDaNumero(40000, true), 40000);
    EXPECT_FALSE(InteroDaNumero(3e9, true));
    EXPECT_FALSE(InteroDaNumero(INFINITY));
    // The largest float is about 3.4e38, so 1e39 gives no value instead of infinity.
    EXPECT_FALSE(SingoloDaNumero(1e39));
    EXPECT_FALSE(SingoloDaNumero(INFINITY));
    EXPECT_EQ(SingoloDaNumero(0.1), 0.1f);
}

TEST(LetturaValori, VeritaEInteriLocaliETestiFissi)
{
    // True is -1, not 1, and a nonzero number such as "1" gives -1 too.
    EXPECT_EQ(VeritaDaTesto(u"True"), -1);
    EXPECT_EQ(VeritaDaTesto(u"fALSE"), 0);
    EXPECT_EQ(VeritaDaTesto(u"1"), -1);
    EXPECT_EQ(VeritaDaTesto(u"0.0"), 0);
    EXPECT_FALSE(VeritaDaTesto(u"sì"));
    EXPECT_FALSE(VeritaDaTesto(u""));
    EXPECT_EQ(InteroLocaleDaTesto(u" 7 "), 7);
    EXPECT_FALSE(InteroLocaleDaTesto(u"3 piani"));
    EXPECT_FALSE(InteroLocaleDaTesto(u"abc"));
    EXPECT_FALSE(InteroLocaleDaTesto(u""));
    EXPECT_FALSE(InteroLocaleDaTesto(u"70000"));
    // Longer texts are cut at the end and shorter ones filled with spaces, so the result has
    // exactly the length asked for.
    EXPECT_EQ(TestoLunghezzaFissa("201001", 5), "20100");
    EXPECT_EQ(TestoLunghezzaFissa("MI", 2), "MI");
    EXPECT_EQ(TestoLunghezzaFissa("A", 2), "A ");
    EXPECT_EQ(TestoLunghezzaFissa("", 1), " ");
}

TEST(LetturaTesto, ContaCaratteriFinoAlTag)
{
    // The count runs backwards from the given position: from 5, "d" and "c" come before "<" is
    // met, giving 2; from 3 the preceding character is "<" itself, giving 0.
    EXPECT_EQ(ContaCaratteriFinoAlTag("ab<cd", 5), 2);
    EXPECT_EQ(ContaCaratteriFinoAlTag("ab<cd", 3), 0);
}

TEST(LetturaTesto, CopiaSenzaElementiBinari)
{
    const QByteArray m(MarcatoreElementoBinario);
    // An element between two others: they follow each other directly in the copy.
    EXPECT_EQ(TestoSenzaElementiBinari("<a>1</a><immagine " + m + ">QUJD</immagine><b>2</b>"),
              QByteArray("<a>1</a><b>2</b>"));
    // Another attribute before the marker, an empty element, two elements.
    EXPECT_EQ(TestoSenzaElementiBinari("<r><x k=\"v\" " + m + ">QUJD</x><y>z</y><w " + m + "/><v " + m +
                                       ">AA==</v></r>"),
              QByteArray("<r><y>z</y></r>"));
    EXPECT_FALSE(TestoSenzaElementiBinari("<r><a>1</a></r>"));
}

TEST(LetturaTesto, FileDiTestoInWindows1252)
{
    QTemporaryDir dir;
    const QString nome = dir.filePath("t.txt");
    EXPECT_FALSE(LeggiFileTesto(nome));
    // This longer text goes first so that the next write must replace it whole; leftover bytes
    // would show in the readAll check.
    ASSERT_TRUE(ScriviFileTesto(nome, QStringLiteral("primo testo lungo")));
    ASSERT_TRUE(ScriviFileTesto(nome, QStringLiteral("€ àè")));
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One byte per character; the euro sign at 0x80 is what sets Windows-1252 apart from Latin-1.
    EXPECT_EQ(f.readAll(), QByteArray("\x80 \xE0\xE8"));
    EXPECT_EQ(LeggiFileTesto(nome), QStringLiteral("€ àè"));

    const QString progetto = dir.filePath("p.osv");
    const QString copia = dir.filePath("copia.xml");
    ASSERT_TRUE(ScriviFileTesto(progetto, QStringLiteral("<r><a>1</a></r>")));
    // True means success even when no copy was made, so a caller must look for the copy before
    // using it. A missing source gives false.
    EXPECT_TRUE(RimuoviElementiBinari(progetto, copia));
    EXPECT_FALSE(QFile::exists(copia));   // nothing marked: no copy
    EXPECT_FALSE(RimuoviElementiBinari(dir.filePath("manca.osv"), copia));
}

namespace {

QByteArray Png()
{
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray b;
    // The buffer writes straight into b, which therefore has to outlive it.
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

} // namespace

TEST(LetturaImmagini, ElementoInBase64)
{
    const QByteArray png = Png();
    pugi::xml_document doc;
    auto r = doc.append_child("r");
    r.append_child("buona").text().set(png.toBase64().constData());
    // Line breaks and a space inside the base64 text must not change the decoded bytes.
    r.append_child("a_righe").text().set(("\n" + png.toBase64(QByteArray::Base64Encoding) .insert(8, "\r\n ")).constData());
    r.append_child("vuota");
    r.append_child("zero").text().set("AA==");
    r.append_child("con_zero").text().set((png + QByteArray(1, '\0')).toBase64().constData());
    // Valid base64 whose decoded bytes are no picture, so only a check of the content can reject
    // it.
    r.append_child("non_immagine").text().set(QByteArray("solo testo, nessuna immagine").toBase64().constData());
    r.append_child("non_base64").text().set("@@@###");

    // Starts as true so that the first check proves the reader clears the flag itself.
    bool scartata = true;
    EXPECT_EQ(LeggiImmagineDaElemento(r.child("buona"), &scartata), png);
    EXPECT_FALSE(scartata);
    EXPECT_EQ(LeggiImmagineDaElemento(r.child("a_righe")), png);
    EXPECT_TRUE(LeggiImmagineDaElemento(r.child("vuota"), &scartata).isEmpty());
    EXPECT_FALSE(scartata);
    // The files' own form: the picture followed by one 0 byte, or that byte alone for none.
    EXPECT_EQ(LeggiImmagineDaElemento(r.child("con_zero")), png);
    EXPECT_TRUE(LeggiImmagineDaElemento(r.child("zero"), &scartata).isEmpty());
    EXPECT_FALSE(scartata);
    // pugixml returns a null node for a child that does not exist; it reads as no picture, with
    // nothing discarded.
    EXPECT_TRUE(LeggiImmagineDaElemento(r.child("assente"), &scartata).isEmpty());
    EXPECT_FALSE(scartata);
    // The result is empty here as for "vuota"; only the flag tells that data was present and
    // dropped.
    EXPECT_TRUE(LeggiImmagineDaElemento(r.child("non_immagine"), &scartata).isEmpty());
    EXPECT_TRUE(scartata);
    EXPECT_TRUE(LeggiImmagineDaElemento(r.child("non_base64"), &scartata).isEmpty());
    EXPECT_TRUE(scartata);
}
