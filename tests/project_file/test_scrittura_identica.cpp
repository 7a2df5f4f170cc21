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
// The program's folder, which the file records, is the one part that depends on where the tests run:
// it is left out of the digest.
void ConfrontaCon(const QByteArray &scritti, const QString &nome, const char *atteso)
{
    QByteArray senzaCartella = scritti;
    const qsizetype inizio = senzaCartella.indexOf("<AppPath>");
    if (inizio >= 0) {
        const qsizetype dopo = inizio + qsizetype(sizeof "<AppPath>") - 1;
        const qsizetype fine = senzaCartella.indexOf("</AppPath>", dopo);
        if (fine >= 0)
            senzaCartella.remove(dopo, fine - dopo);
    }
    const QByteArray digest = QCryptographicHash::hash(senzaCartella, QCryptographicHash::Sha256).toHex();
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
        // A new project's hot-water network after Law 373/76 (acqua_calda_tipo_sistema 1).
        {"progetto_nuovo.osv", "a7e8ac21fce9a6eda3b85a767cae0bd9aaaffe46a4d7e653a969142ab9e4ddac"},
        // The two older files keep their three lighting zones beside the two rebuilt from their thermal
        // zones (every other byte as before).
        {"versione_4_50.osv", "6e62af8b6b8bc8fed7b8ee0f8584f42811fb9da30b3fce06e537ed9b2fb7fd33"},
        {"versione_6_18.osv", "1322b9c3327477fbb89050891a15e316c881780d998173d6fc117883c599e8cd"},
        {"versione_9_02.osv", "c993a37c031f869e546680a0cc3ce9fc9a5e87bdf8a6d462e5c5e5d530bee363"},
        {"gemello.osv", "3abdbd822fa0c529d00dc843c3d49530f82cd3c3909d46686459904ee785ec22"},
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
    ConfrontaCon(b, QStringLiteral("testi_e_piano.osv"), "af957a47e15935b72a7e20bc1f093ac697e3935a4429a6618a0e9c929e3e8a31");

    ambiente.piano.testo.clear();
    ambiente.piano.dxf = "  0\r\nTEXT\r\n  1\r\nCitt\xe0 \x80\x03\r\n";
    ambiente.piano.codePage = QStringLiteral("ANSI_1252");
    ConfrontaCon(Scrivi(), QStringLiteral("piano_codepage.osv"), "046d3cb795e6afbc37555791f431b55ddad61ee511bec25953f32fb0cd309efe");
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
    // Its size without the program's folder it records.
    EXPECT_EQ(corpo.size() - QCoreApplication::applicationDirPath().toUtf8().size(), 12430552);
    ConfrontaCon(corpo, QStringLiteral("grande.osv"), "f020104437a1088f131942ad422cacf9852e38bbce9263c8c595be4a68783c6e");
}

} // namespace
