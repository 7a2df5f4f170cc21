// The writer's bytes do not change: each fixture project read and saved again, a project whose texts
// hold what XML cannot carry, and the large block of the benchmarks, against the digests of the bytes an
// earlier version of the writer produced for the same projects. A mismatch leaves the bytes written beside the test program.
#include "project_file/scrittura_prova.h"

#include "../bench/progetto_grande.h"
#include "model/progetto.h"
#include "project_file/lettura.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray LeggiFile(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compares the digest of what was written with the expected one, keeping the bytes when they differ.
void ConfrontaCon(const QByteArray &scritti, const QString &nome, const char *atteso)
{
    const QByteArray digest = QCryptographicHash::hash(scritti, QCryptographicHash::Sha256).toHex();
    if (digest == atteso)
        return;
    QFile f(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("scritto_") + nome));
    if (f.open(QIODevice::WriteOnly))
        f.write(scritti);
    ADD_FAILURE() << nome.toStdString() << ": " << scritti.size() << " bytes with digest " << digest.toStdString()
                  << ", expected " << atteso << "; written to " << f.fileName().toStdString();
}

class ScritturaIdentica : public ::testing::Test {
protected:
    void SetUp() override { SostituisciProgettoAperto(Progetto{}); }
    void TearDown() override { SostituisciProgettoAperto(Progetto{}); }

    QByteArray Scrivi()
    {
        QString errore;
        const QByteArray b = CostruisciFileProgetto(false, &errore);
        EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
        return b;
    }

    AmbienteProva ambiente;
    FinestreProva finestre;
};

TEST_F(ScritturaIdentica, EachFixtureProjectReadAndSavedAgain)
{
    finestre.calcoloAbilitato = true;
    struct Caso {
        const char *nome, *digest;
    };
    const Caso casi[] = {
        {"progetto_nuovo.osv", "5830efca0f5e97a31b1d7dd3008e2577e4addb84c42b25037117fa27b7aba39d"},
        {"versione_4_50.osv", "aed28f4bcbb2012c46931df16cd6ca6ca7f5661d659bdbf6e5592d9c0bcbc242"},
        {"versione_6_18.osv", "22231bf3992b6e7a4b28645cb37ec89fecebc33a3a878aabca7481c4a4c52114"},
        {"versione_9_02.osv", "22a89dfda1c57cd3445d421e43f49bca32fcd5faadcc6e9493094f566a0d8b93"},
        {"gemello.osv", "67f0b91bd37c38a112bf388567013bdbaf02cca28bdd6e7814ce7eee962bd9d9"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const RisultatoLettura r = LeggiFileProgetto(QStringLiteral(DERUVOD_FIXTURES "/project_file/") + QString::fromLatin1(c.nome));
        ASSERT_TRUE(r.Letto()) << r.messaggio.toStdString();
        ConfrontaCon(Scrivi(), QString::fromLatin1(c.nome), c.digest);
    }
}

// Texts with accents, a character beyond the basic plane, characters XML cannot carry (dropped), a lone
// surrogate, markup characters and line ends; a plan given as text and one given in its code page, with
// a picture.
TEST_F(ScritturaIdentica, TextsWithWhatXmlCannotCarryAndAPlanWithAPicture)
{
    ASSERT_TRUE(LeggiFileProgetto(QStringLiteral(DERUVOD_FIXTURES "/project_file/progetto_nuovo.osv")).Letto());
    DatiProgetto.immobile_indirizzo = QStringLiteral("Via dell'Università 3/B & <C> \"d\" \u00e8\u00e0 ") +
                                      QChar(0x01) + QStringLiteral("x") + QChar(0xFFFE) + QChar(0xFFFF) +
                                      QStringLiteral("\U0001F600") + QChar(0xD800) + QStringLiteral("\tfine\r\n");
    DatiProgetto.immobile_civico = QString(QChar(0x1F)) + QChar(0x0B);
    // A picture of its own, so that its bytes do not depend on the machine's PNG encoder.
    const QByteArray png = LeggiFile(QStringLiteral(DERUVOD_FIXTURES "/project_file/salvati/immagine.png"));
    ASSERT_GT(png.size(), 100);
    ambiente.piano.numeroEntita = 3;
    ambiente.piano.testo = QStringLiteral("  0\r\nTEXT\r\n  1\r\nPi\u00f9 \u20ac") + QChar(0x02) + QStringLiteral("\r\n");
    ambiente.piano.mostraAssi = true;
    ambiente.piano.immagini.push_back({QStringLiteral("2A"), png});
    const QByteArray b = Scrivi();
    // What is kept and what is dropped, as the bytes show it.
    EXPECT_TRUE(b.contains("<immobile_indirizzo>Via dell'Universit\xc3\xa0 3/B &amp; &lt;C&gt; \"d\" \xc3\xa8\xc3\xa0 "
                           "x\xf0\x9f\x98\x80?\tfine\r\n</immobile_indirizzo>"));
    EXPECT_TRUE(b.contains("<immobile_civico></immobile_civico>"));
    EXPECT_TRUE(b.contains("Pi\xc3\xb9 \xe2\x82\xac\r\n</FileDXF>"));
    ConfrontaCon(b, QStringLiteral("testi_e_piano.osv"), "0aafc0e4278439e4aa6676fe45df681613df897668346649bf8cec4dab833162");

    ambiente.piano.testo.clear();
    ambiente.piano.dxf = "  0\r\nTEXT\r\n  1\r\nCitt\xe0 \x80\x03\r\n";
    ambiente.piano.codePage = QStringLiteral("ANSI_1252");
    ConfrontaCon(Scrivi(), QStringLiteral("piano_codepage.osv"), "c1d6f746743b39941dab7d4fb0a5f4200dac440e6cd5d998ee5192180cad2caa");
}

// The large block of the benchmarks, its 5 MB plan included; the comment carries the clock's time and
// is left out of the digest.
TEST(ScritturaIdenticaGrande, TheLargeProject)
{
    FinestreProva finestre;
    bench::RiempiProgetto();
    bench::AmbienteGrande ambiente;
    InstallaAmbienteScrittura(&ambiente);
    const QByteArray file = CostruisciFileProgetto(false);
    InstallaAmbienteScrittura(nullptr);
    SostituisciProgettoAperto(Progetto{});
    const qsizetype fine = file.indexOf("-->");
    ASSERT_GT(fine, 0);
    const QByteArray corpo = file.mid(fine + 3);
    EXPECT_EQ(corpo.size(), 12425518);
    ConfrontaCon(corpo, QStringLiteral("grande.osv"), "8cab8235584034c9fdbd62b7f10a2791f2711c695ed91c9d1b9dda97256b2dee");
}

} // namespace
