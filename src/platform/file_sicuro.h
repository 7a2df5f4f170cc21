// Completing a QSaveFile. commit() does not report a failure of the flush it makes before the rename,
// so a disk that fills up on the last buffered bytes would put a short file in place of the old one:
// the buffer is flushed, and checked, first.
#pragma once

class QFileDevice;
class QSaveFile;
class QString;

// Flushes and commits `f`; on any failure the temporary file is discarded, the target stays as it was
// and false comes back, with the reason (see MotivoErroreScrittura) in `motivo`.
bool ConfermaFile(QSaveFile &f, QString *motivo = nullptr);

// Why a write to `f` failed, in the system's words; `numeroErrore` is errno as the failed call left
// it. Qt gives no reason for a short write (the way a full disk usually shows: "Unknown error"), so
// the error number's text stands in then; a full disk reads "spazio su disco esaurito".
QString MotivoErroreScrittura(const QFileDevice &f, int numeroErrore);
