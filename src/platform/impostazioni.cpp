#include "platform/impostazioni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <utility>

namespace {

using MappaSegreti = std::map<std::pair<QString, QString>, QString>;

constexpr QFileDevice::Permissions SoloProprietario = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// One line per secret: section, key and value, each base64 of its UTF-8 text, separated by blanks.
// Base64 keeps any character of a password (newlines, '=', '[') out of the file's own syntax.
MappaSegreti LeggiFileSegreti()
{
    MappaSegreti segreti;
    QFile file(PercorsoFileSegreti());
    if (!file.open(QIODevice::ReadOnly))
        return segreti;
    // A file left readable by others (copied by hand, restored from a backup) is tightened at once.
    if (file.permissions() & ~(SoloProprietario | QFileDevice::ReadUser | QFileDevice::WriteUser))
        file.setPermissions(SoloProprietario);
    const QList<QByteArray> righe = file.readAll().split('\n');
    for (QByteArray riga : righe) {
        // No trimming: an empty secret is an empty third field, whose blank before it must stay.
        if (riga.endsWith('\r'))
            riga.chop(1);
        const QList<QByteArray> parti = riga.split(' ');
        if (parti.size() != 3)
            continue;
        auto testo = [](const QByteArray &b) { return QString::fromUtf8(QByteArray::fromBase64(b)); };
        segreti[{testo(parti[0]), testo(parti[1])}] = testo(parti[2]);
    }
    return segreti;
}

bool ScriviFileSegreti(const MappaSegreti &segreti)
{
    const QString percorso = PercorsoFileSegreti();
    QDir().mkpath(QFileInfo(percorso).absolutePath());

    QByteArray contenuto;
    for (const auto &[chiave, valore] : segreti) {
        contenuto += chiave.first.toUtf8().toBase64() + ' ' + chiave.second.toUtf8().toBase64() + ' ' +
                     valore.toUtf8().toBase64() + '\n';
    }

    // mkstemp creates the file with mode 0600, so the secret is never readable by others, not even
    // for the moment between writing and renaming.
    QByteArray modello = QFile::encodeName(percorso) + ".XXXXXX";
    const int fd = ::mkstemp(modello.data());
    if (fd < 0)
        return false;
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    bool ok = true;
    qsizetype scritti = 0;
    while (ok && scritti < contenuto.size()) {
        const ssize_t n = ::write(fd, contenuto.constData() + scritti, size_t(contenuto.size() - scritti));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ok = false;
        else
            scritti += n;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(modello.constData(), QFile::encodeName(percorso).constData()) == 0;
    if (!ok)
        ::unlink(modello.constData());
    return ok;
}

} // namespace

namespace {

// The store of the open batch, if any, and how many batches are open.
QSettings *ArchivioLotto = nullptr;
int LottiAperti = 0;

// Runs `f` on the batch's store, or on a store of its own that is synced when `scrive` says so.
template <typename F>
auto ConArchivio(bool scrive, F f)
{
    if (ArchivioLotto)
        return f(*ArchivioLotto);
    QSettings impostazioni;
    struct Sync {
        QSettings &s;
        bool scrive;
        ~Sync()
        {
            if (scrive)
                s.sync();
        }
    } sync{impostazioni, scrive};
    return f(impostazioni);
}

QString Percorso(const QString &sezione, const QString &chiave) { return sezione + QLatin1Char('/') + chiave; }

} // namespace

LottoImpostazioni::LottoImpostazioni()
{
    if (LottiAperti++ == 0)
        ArchivioLotto = new QSettings;
}

LottoImpostazioni::~LottoImpostazioni()
{
    if (--LottiAperti == 0) {
        ArchivioLotto->sync();
        delete std::exchange(ArchivioLotto, nullptr);
    }
}

QString LeggiImpostazione(const QString &sezione, const QString &chiave, const QString &predefinito)
{
    return ConArchivio(false, [&](QSettings &s) { return s.value(Percorso(sezione, chiave), predefinito).toString(); });
}

void ScriviImpostazione(const QString &sezione, const QString &chiave, const QString &valore)
{
    const QString percorso = Percorso(sezione, chiave);
    // Nothing is written (nor synced) for a value the store already holds as that text.
    const bool uguale = ConArchivio(false, [&](QSettings &s) {
        const QVariant v = s.value(percorso);
        return v.isValid() && v.typeId() == QMetaType::QString && v.toString() == valore;
    });
    if (uguale)
        return;
    ConArchivio(true, [&](QSettings &s) { s.setValue(percorso, valore); });
}

void RimuoviImpostazione(const QString &sezione, const QString &chiave)
{
    const QString percorso = Percorso(sezione, chiave);
    if (!ConArchivio(false, [&](QSettings &s) { return s.contains(percorso); }))
        return;
    ConArchivio(true, [&](QSettings &s) { s.remove(percorso); });
}

QString LeggiSegreto(const QString &sezione, const QString &chiave, const QString &predefinito)
{
    const MappaSegreti segreti = LeggiFileSegreti();
    const auto trovato = segreti.find({sezione, chiave});
    return trovato == segreti.end() ? predefinito : trovato->second;
}

bool ScriviSegreto(const QString &sezione, const QString &chiave, const QString &valore)
{
    MappaSegreti segreti = LeggiFileSegreti();
    // The file is not rewritten for a secret it already holds.
    if (const auto it = segreti.find({sezione, chiave}); it != segreti.end() && it->second == valore)
        return true;
    segreti[{sezione, chiave}] = valore;
    return ScriviFileSegreti(segreti);
}

bool RimuoviSegreto(const QString &sezione, const QString &chiave)
{
    MappaSegreti segreti = LeggiFileSegreti();
    if (segreti.erase({sezione, chiave}) == 0)
        return true;
    return ScriviFileSegreti(segreti);
}

QString PercorsoFileSegreti()
{
    const QFileInfo impostazioni(ArchivioLotto ? ArchivioLotto->fileName() : QSettings().fileName());
    return impostazioni.absolutePath() + QLatin1Char('/') + impostazioni.completeBaseName() +
           QStringLiteral(".segreti");
}
