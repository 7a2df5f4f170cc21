// Where the user's archive lives, as the program starts: in the user's data folder, never beside the
// program; an archive that earlier versions kept beside the program is carried over once, whole; an
// archive that cannot be written is opened read only and said so once.
#include "prova_finestra.h"

#include "archive_db/base_dati.h"
#include "archive_db/origine_dati.h"
#include "platform/connessione_sql.h"
#include "platform/impostazioni.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <sys/mount.h>
#include <unistd.h>

namespace {

QByteArray Impronta(const QString &file)
{
    QFile f(file);
    QCryptographicHash h(QCryptographicHash::Sha256);
    return f.open(QIODevice::ReadOnly) && h.addData(&f) ? h.result() : QByteArray();
}

const QString NomeArchivio = QString::fromLatin1(NomeFileArchivio);

// The program folder and the user's data folder apart, as on an installed system.
class CartellaArchivio : public ProvaFinestra {
protected:
    void SetUp() override
    {
        ProvaFinestra::SetUp();
        ASSERT_TRUE(dati.isValid());
        ImpostaCartellaDatiUtente(dati.path());
    }
    void TearDown() override
    {
        ProvaFinestra::TearDown();
        ChiudiBaseDati();
        ImpostaCartellaDatiUtente(QString());
    }
    QString NelProgramma() const { return cartella.filePath(NomeArchivio); }
    QString NeiDati() const { return dati.filePath(NomeArchivio); }

    // An archive with a record of the user's, where earlier versions made it: beside the program.
    void ArchivioPrecedente()
    {
        ASSERT_TRUE(CreaArchivioVuoto(NelProgramma()));
        ConnessioneSQL c;
        ASSERT_TRUE(c.ApriSQLite(NelProgramma()));
        ASSERT_TRUE(c.Inserisci("Materiali", {"tipologia", "Descrizione", "densità", "conducibilità", "nascondi"},
                                {"Isolanti", QStringLiteral("Lana di roccia del cliente"), 100, 0.035, 0}, "ID_materiale"));
    }

    QTemporaryDir dati;   // stands for ~/.local/share/<organisation>/<application>
};

TEST_F(CartellaArchivio, AFreshUsersArchiveIsMadeInTheDataFolderNotBesideTheProgram)
{
    ASSERT_TRUE(Avvia());
    EXPECT_TRUE(registro->box.empty()) << registro->testiBox().join('|').toStdString();
    EXPECT_EQ(PercorsoArchivioAperto(), NeiDati());
    EXPECT_TRUE(QFileInfo(NeiDati()).isFile());
    EXPECT_FALSE(QFileInfo::exists(NelProgramma()));
    ASSERT_TRUE(Chiudi());
    EXPECT_EQ(LeggiImpostazione("OrigineDati", "DatabaseName"), NeiDati());
}

TEST_F(CartellaArchivio, AnArchiveBesideTheProgramIsCopiedOnceWholeAndTheOriginalStays)
{
    ArchivioPrecedente();
    // Earlier versions wrote the file beside the program into the settings at exit.
    ScriviImpostazione("OrigineDati", "DatabaseName", NelProgramma());
    const QByteArray originale = Impronta(NelProgramma());
    ASSERT_FALSE(originale.isEmpty());

    ASSERT_TRUE(Avvia());
    ASSERT_EQ(registro->box.size(), 1u) << registro->testiBox().join('|').toStdString();
    const QString &testo = registro->box[0].testo;
    EXPECT_TRUE(testo.contains(NelProgramma())) << testo.toStdString();
    EXPECT_TRUE(testo.contains(NeiDati())) << testo.toStdString();
    EXPECT_EQ(registro->box[0].icona, Icona::Informazione);
    EXPECT_EQ(PercorsoArchivioAperto(), NeiDati());
    EXPECT_EQ(LeggiImpostazione("OrigineDati", "DatabaseName"), NeiDati());
    EXPECT_EQ(Impronta(NelProgramma()), originale);
    EXPECT_EQ(ConnessioneArchivio()
                  .Valore(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\" WHERE \"Descrizione\" = ?"),
                          {QStringLiteral("Lana di roccia del cliente")})
                  .toInt(),
              1);
    ASSERT_TRUE(Chiudi());

    // Once: the next start says nothing and keeps the copy, also with the old file still there.
    Ricrea();
    ASSERT_TRUE(Avvia());
    EXPECT_TRUE(registro->box.empty()) << registro->testiBox().join('|').toStdString();
    EXPECT_EQ(PercorsoArchivioAperto(), NeiDati());
    EXPECT_EQ(Impronta(NelProgramma()), originale);
}

// A program folder that cannot be written (a system install): the archive beside it is no longer lost
// from view behind a fresh one; its copy in the user's folder is the archive, and can be written.
TEST_F(CartellaArchivio, AnArchiveBesideAReadOnlyProgramFolderIsCarriedOverToo)
{
    ArchivioPrecedente();
    QTemporaryDir installato;
    if (geteuid() != 0 || mount("tmpfs", installato.path().toLocal8Bit().constData(), "tmpfs", 0, "size=8m") != 0)
        GTEST_SKIP() << "cannot mount a filesystem here";
    struct Smonta {
        QByteArray punto;
        ~Smonta() { umount2(punto.constData(), MNT_DETACH); }
    } smonta{installato.path().toLocal8Bit()};
    const QString vecchio = installato.filePath(NomeArchivio);
    ASSERT_TRUE(QFile::copy(NelProgramma(), vecchio));
    ASSERT_EQ(mount("tmpfs", installato.path().toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    ImpostaCartellaAccantoProgramma(installato.path());

    ASSERT_TRUE(Avvia());
    ASSERT_EQ(registro->box.size(), 1u) << registro->testiBox().join('|').toStdString();
    EXPECT_TRUE(registro->box[0].testo.contains(vecchio)) << registro->box[0].testo.toStdString();
    EXPECT_EQ(PercorsoArchivioAperto(), NeiDati());
    EXPECT_FALSE(ArchivioInSolaLettura());
    EXPECT_EQ(ConnessioneArchivio()
                  .Valore(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\" WHERE \"Descrizione\" = ?"),
                          {QStringLiteral("Lana di roccia del cliente")})
                  .toInt(),
              1);
    ASSERT_TRUE(Chiudi());
}

TEST_F(CartellaArchivio, AnArchiveSourceChosenInTheSettingsStaysAsChosen)
{
    ArchivioPrecedente();
    QTemporaryDir altrove;
    const QString scelto = altrove.filePath(QStringLiteral("archivio dello studio.db"));
    ASSERT_TRUE(QFile::copy(NelProgramma(), scelto));
    struct Caso {
        const char *nome;
        int tipo;
        QString file;
    };
    const Caso casi[] = {{"a file elsewhere", TipoDatiFile, scelto},
                         {"an ODBC source", TipoDatiODBC, NelProgramma()},
                         {"a server", TipoDatiServer, NelProgramma()}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        OrigineDati = ImpostazioniOrigineDatiPredefinite();
        OrigineDati.TipoDati = c.tipo;
        OrigineDati.DatabaseName = c.file;
        const ImpostazioniOrigineDati prima = OrigineDati;
        registro->box.clear();
        TrasferisciArchivioPrecedente();
        EXPECT_TRUE(registro->box.empty());
        EXPECT_EQ(OrigineDati, prima);
        EXPECT_FALSE(QFileInfo::exists(NeiDati()));
    }
}

// A read-only archive: opened read only on purpose and said once, in Italian; nothing of the
// upgrade's failures, and the commands that would write it say why they refuse.
TEST_F(CartellaArchivio, AReadOnlyArchiveIsOpenedReadOnlyAndSaidOnce)
{
    if (geteuid() != 0 || mount("tmpfs", dati.path().toLocal8Bit().constData(), "tmpfs", 0, "size=8m") != 0)
        GTEST_SKIP() << "cannot mount a filesystem here";
    struct Smonta {
        QByteArray punto;
        ~Smonta() { umount2(punto.constData(), MNT_DETACH); }
    } smonta{dati.path().toLocal8Bit()};
    // An archive of the user's, on a disk that became read only.
    ASSERT_TRUE(CreaArchivioVuoto(NeiDati()));
    ASSERT_EQ(mount("tmpfs", dati.path().toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    const QByteArray prima = Impronta(NeiDati());

    ASSERT_TRUE(Avvia());
    ASSERT_EQ(registro->box.size(), 1u) << registro->testiBox().join('|').toStdString();
    const RegistroMessaggi::Box &b = registro->box[0];
    EXPECT_EQ(b.titolo, "Archivio in sola lettura");
    EXPECT_TRUE(b.testo.contains(NeiDati())) << b.testo.toStdString();
    EXPECT_TRUE(b.testo.contains("si usano nei progetti")) << b.testo.toStdString();
    EXPECT_FALSE(b.testo.contains("readonly")) << b.testo.toStdString();
    EXPECT_TRUE(ArchivioInSolaLettura());

    // A write still tried somewhere says so in Italian.
    registro->box.clear();
    EXPECT_FALSE(ConnessioneArchivio().Esegui(QStringLiteral("DELETE FROM \"Materiali\"")));
    EXPECT_EQ(ConnessioneArchivio().UltimoErrore(), "l'archivio è in sola lettura e non può essere modificato");
    // The archive's own maintenance commands refuse before they ask anything.
    EXPECT_TRUE(RifiutaArchivioSolaLettura("Prova"));
    ASSERT_EQ(registro->box.size(), 1u);
    EXPECT_TRUE(registro->box[0].testo.contains("sola lettura"));
    ASSERT_TRUE(Chiudi());
    EXPECT_EQ(Impronta(NeiDati()), prima);
}

} // namespace
