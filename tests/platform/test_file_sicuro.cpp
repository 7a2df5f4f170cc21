// Completing a file written through a temporary file when the disk fills up on its last bytes.
#include "platform/file_sicuro.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(ConfermaFile, UnDiscoPienoLasciaIlFileDiPrimaELoDice)
{
    // A few kilobytes stay in QSaveFile's buffer until the commit: a file-size limit below them makes
    // that last flush fail, as a full disk would. The old file must stay whole and the failure be told.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progetto.osv"));
    const QByteArray vecchio = "<Progetto>vecchio</Progetto>\n";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(vecchio);
    }
    const rlim_t limite = 2048;
    const QByteArray prova = dir.filePath(QStringLiteral("prova")).toLocal8Bit();
    const pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit rl{};
        if (getrlimit(RLIMIT_FSIZE, &rl) != 0)
            _exit(77);
        rl.rlim_cur = limite;
        if (setrlimit(RLIMIT_FSIZE, &rl) != 0)
            _exit(77);
        const int fd = ::open(prova.constData(), O_WRONLY | O_CREAT, 0600);
        const bool ferma = fd >= 0 && pwrite(fd, "x", 1, off_t(limite)) == -1 && errno == EFBIG;
        if (fd >= 0)
            ::close(fd);
        if (!ferma)
            _exit(77);
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            _exit(4);
        const QByteArray nuovo(6000, 'x');
        if (f.write(nuovo) != nuovo.size())
            _exit(5);   // refused at once: not the case under test
        QString motivo;
        if (ConfermaFile(f, &motivo))
            _exit(1);
        // The short write has a reason of its own, the system's, not Qt's "Unknown error".
        _exit(motivo == QString::fromLocal8Bit(std::strerror(EFBIG)) ? 0 : 2);
    }
    int stato = 0;
    ASSERT_EQ(waitpid(pid, &stato, 0), pid);
    ASSERT_TRUE(WIFEXITED(stato));
    if (WEXITSTATUS(stato) == 77 || WEXITSTATUS(stato) == 5)
        GTEST_SKIP() << "limite alla dimensione dei file non disponibile: controllo del disco pieno saltato";
    EXPECT_EQ(WEXITSTATUS(stato), 0) << "1: a short file was put in place and reported as written; 2: no reason given";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vecchio);
    QFile::remove(QString::fromLocal8Bit(prova));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("progetto.osv")});
}

// A full disk is named as such: a write to the system's always-full device, and a failure whose only
// trace is the error number (Qt's text then is its "Unknown error").
TEST(MotivoErroreScrittura, UnDiscoPienoDiceSpazioSuDiscoEsaurito)
{
    QFile pieno(QStringLiteral("/dev/full"));
    if (!pieno.open(QIODevice::WriteOnly))
        GTEST_SKIP() << "/dev/full non disponibile";
    pieno.write(QByteArray(100, 'x'));
    errno = 0;
    EXPECT_FALSE(pieno.flush());
    EXPECT_EQ(MotivoErroreScrittura(pieno, errno), QStringLiteral("spazio su disco esaurito"));

    const QFile senzaMotivo;
    EXPECT_EQ(MotivoErroreScrittura(senzaMotivo, ENOSPC), QStringLiteral("spazio su disco esaurito"));
    EXPECT_EQ(MotivoErroreScrittura(senzaMotivo, EACCES), QString::fromLocal8Bit(std::strerror(EACCES)));
}
