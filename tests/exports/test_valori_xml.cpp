// The value forms of the certificate files, the region codes, the use-category codes and the photo,
// each as a table of cases; number forms under the C locale and under it_IT.UTF-8.
#include "supporto_esportazioni.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "exports/ape2015/foto_edificio.h"
#include "exports/ape2015/profili_regione.h"
#include "exports/codici_categoria.h"
#include "exports/valori_xml.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Compares what the export helpers return with literal strings, codes and bytes. The number and
// date cases run once for each locale in the parameter list, with LocaleProva alive for the whole
// test body; the other tests take no parameter. The photo tests encode the test image first, pass
// those bytes to the Base64 step, and use a RegistroMessaggi created beforehand to see whether a
// message was raised.
class FormeNumeri : public testing::TestWithParam<const char *> {};

TEST_P(FormeNumeri, FixedDecimalsAndPlainTextIgnoreTheLocale)
{
    LocaleProva locale(GetParam());
    struct Caso {
        float valore;
        int decimali;
        const char *atteso;
    };
    // Halves round away from zero: 0.5 gives 1 and -2.5 gives -3, where rounding to even would
    // give 0 and -2. The float nearest 2.675 lies slightly below it, so rounding its exact binary
    // value would give 2.67 and not the 2.68 expected here. A negative that rounds to zero loses
    // its sign, as -0.001 does.
    const Caso casi[] = {
        {3.5f, 1, "3.5"},          {1234567.0f, 0, "1234567"}, {0.4f, 0, "0"},       {0.5f, 0, "1"},
        {-7.25f, 1, "-7.3"},       {1234.5678f, 2, "1234.57"}, {0.0f, 2, "0.00"},    {41.9027f, 4, "41.9027"},
        {12.4f, 0, "12"},          {2.675f, 2, "2.68"},        {0.125f, 2, "0.13"},  {2.5f, 0, "3"},
        {-2.5f, 0, "-3"},          {45.0703f, 4, "45.0703"},   {0.0f, 4, "0.0000"},  {-0.001f, 2, "0.00"},
        {15.08f, 1, "15.1"},       {0.25f, 1, "0.3"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(FormattaNumeroXML(c.valore, c.decimali), QString::fromLatin1(c.atteso))
            << c.valore << " with " << c.decimali;

    // This form takes no count of decimals; it drops the zero before the point, and 1e7 turns to
    // an exponent of two digits.
    const std::pair<float, const char *> testi[] = {
        {0.5f, ".5"}, {-0.25f, "-.25"}, {12.0f, "12"}, {1e7f, "1E+07"}, {2000.0f, "2000"}, {2617.5f, "2617.5"}};
    for (const auto &[v, t] : testi)
        EXPECT_EQ(TestoNumeroXML(v), QString::fromLatin1(t)) << v;
    // A value that is not a number has no text in a file: neither the project file's "0" nor "1E+39".
    for (const float v : {std::nanf(""), HUGE_VALF, -HUGE_VALF}) {
        EXPECT_EQ(TestoNumeroXML(v), QString()) << v;
        EXPECT_EQ(FormattaNumeroXML(v, 1), QString()) << v;
    }
    EXPECT_EQ(TestoDataXML(QDate(2026, 3, 5)), QStringLiteral("2026-03-05"));
    EXPECT_EQ(TestoDataXML(QDate()), QString());
}

// Italian writes a decimal comma, so a conversion that followed the locale would give "3,5" for
// the first case.
INSTANTIATE_TEST_SUITE_P(Locali, FormeNumeri, testing::Values("C", "it_IT.UTF-8"));

TEST(CodiciRegione, IstatCodeByTheArchiveSpellingOnly)
{
    // The match is exact in case and blanks, unlike the category texts below; codes are text
    // because of their leading zero.
    const std::pair<const char *, const char *> casi[] = {
        {"Abruzzo", "13"}, {"Aosta", "02"}, {"Basilicata", "17"}, {"Calabria", "18"}, {"Campania", "15"},
        {"Emilia Romagna", "08"}, {"Friuli Venezia Giulia", "06"}, {"Lazio", "12"}, {"Liguria", "07"},
        {"Lombardia", "03"}, {"Marche", "11"}, {"Molise", "14"}, {"Piemonte", "01"}, {"Puglia", "16"},
        {"Sardegna", "20"}, {"Sicilia", "19"}, {"Toscana", "09"}, {"Trentino Alto Adige", "04"},
        {"Umbria", "10"}, {"Veneto", "05"},
        {"veneto", ""}, {"Valle d'Aosta", ""}, {"", ""}, {" Lombardia ", ""},
    };
    for (const auto &[nome, codice] : casi)
        EXPECT_EQ(RicavaCodiceISTATRegione(QString::fromUtf8(nome)), QString::fromLatin1(codice)) << nome;
}

TEST(CodiciCategoria, FifteenTextsComparedTrimmed)
{
    struct Caso {
        const char *categoria;
        int cened;
        int indice;
    };
    const Caso casi[] = {
        {"E.1(1) collegi, case di pena, conventi e caserme", 2, 1},
        {"E.1(1) esclusi collegi, case di pena, conventi e caserme", 3, 0},
        {"E.1(2)", 5, 2}, {"E.1(3)", 6, 3}, {"E.2", 7, 4}, {"E.3", 8, 5}, {"E.4(1)", 9, 6},
        {"E.4(2)", 10, 7}, {"E.4(3)", 11, 8}, {"E.5", 12, 9}, {"E.6(1)", 13, 10}, {"E.6(2)", 14, 11},
        {"E.6(3)", 15, 12}, {"E.7", 16, 13}, {"E.8", 17, 14},
        // Blanks around the text name no other category; letters stay case-sensitive.
        {"E.2 ", 7, 4}, {" E.1(2)", 5, 2}, {"e.2", 0, 0}, {"E.1(1)", 0, 0}, {"", 0, 0},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(RicavaCodiceDestinazioneCened(QString::fromUtf8(c.categoria)), c.cened) << c.categoria;
        // Index 0 belongs both to the "esclusi collegi" text and to an unknown one, so it cannot
        // tell them apart; the other code can, with 3 against 0. The two codes also order the
        // E.1(1) pair differently: 2 and 3 against 1 and 0.
        EXPECT_EQ(RicavaIndiceCategoriaDPR412(QString::fromUtf8(c.categoria)), c.indice) << c.categoria;
    }
}

TEST(FotoEdificio, JpegOfQualityEightyInBase64BelowTheLimit)
{
    const QByteArray jpeg = CodificaFotoJPEG(ImmagineProva());
    ASSERT_FALSE(jpeg.isEmpty());
    QBuffer b;
    b.setData(jpeg);
    QImageReader r(&b);
    EXPECT_EQ(r.format(), QByteArray("jpeg"));
    EXPECT_EQ(r.size(), QSize(64, 48));

    // A missing photo and bytes that are no picture are both refused silently, unlike an oversized
    // one.
    RegistroMessaggi registro;
    EXPECT_EQ(FotoEdificioBase64(jpeg), std::optional<QByteArray>(jpeg.toBase64()));
    EXPECT_EQ(FotoEdificioBase64(QByteArray()), std::nullopt);
    EXPECT_TRUE(CodificaFotoJPEG(QByteArray("not a picture")).isEmpty());
    EXPECT_TRUE(registro.box.empty());
}

TEST(FotoEdificio, SizeLimitOnTheEncodedBytes)
{
    // A real JPEG padded after its end marker to the sizes around the limit: readers ignore the tail.
    const QByteArray jpeg = CodificaFotoJPEG(ImmagineProva());
    // The limit is exclusive and counts the JPEG bytes, not their Base64 text: 255999 bytes pass
    // although they become 341332 characters.
    for (const qsizetype n : {qsizetype(255999), qsizetype(256000)}) {
        RegistroMessaggi registro;
        const QByteArray grande = jpeg + QByteArray(n - jpeg.size(), '\0');
        ASSERT_EQ(grande.size(), n);
        // Shows that the padded bytes still decode, so the refusal at 256000 comes from the size
        // and not from a broken picture.
        ASSERT_FALSE(QImage::fromData(grande).isNull());
        const auto foto = FotoEdificioBase64(grande);
        if (n < 256000) {
            ASSERT_TRUE(foto.has_value());
            EXPECT_EQ(QByteArray::fromBase64(*foto), grande);
            EXPECT_TRUE(registro.box.empty());
        } else {
            EXPECT_FALSE(foto.has_value());
            ASSERT_EQ(registro.box.size(), 1u);
            EXPECT_EQ(registro.box[0].testo,
                      QStringLiteral("Immagine descrittiva di dimensioni elevate. Non esportata nel file XML"));
            EXPECT_EQ(registro.box[0].icona, Icona::Avviso);
        }
    }
}

} // namespace
