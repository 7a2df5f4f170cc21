// The functions of a library opened when first used: found in a library of the system, refused with
// the library's or the function's name when either is missing.
#include "platform/libreria_differita.h"

#include <cstring>

#include <gtest/gtest.h>

TEST(LibreriaDifferita, TrovaLaFunzioneOSpiegaCosaManca)
{
    QString errore;
    auto *lunghezza = reinterpret_cast<decltype(&std::strlen)>(FunzioneDifferita("libc.so.6", "strlen", &errore));
    ASSERT_NE(lunghezza, nullptr) << errore.toStdString();
    EXPECT_EQ(lunghezza("deruvod"), 7u);
    EXPECT_TRUE(errore.isEmpty());

    EXPECT_EQ(FunzioneDifferita("libc.so.6", "funzione_che_non_esiste", &errore), nullptr);
    EXPECT_TRUE(errore.contains(QStringLiteral("libc.so.6")) && errore.contains(QStringLiteral("funzione_che_non_esiste")))
        << errore.toStdString();

    errore.clear();
    EXPECT_EQ(FunzioneDifferita("libdeapertura_mancante.so.9", "strlen", &errore), nullptr);
    EXPECT_TRUE(errore.contains(QStringLiteral("libdeapertura_mancante.so.9"))) << errore.toStdString();
    EXPECT_EQ(FunzioneDifferita("libdeapertura_mancante.so.9", "strlen", nullptr), nullptr);
}
