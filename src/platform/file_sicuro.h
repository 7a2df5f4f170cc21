// Completing a QSaveFile. commit() does not report a failure of the flush it makes before the rename,
// so a disk that fills up on the last buffered bytes would put a short file in place of the old one:
// the buffer is flushed, and checked, first.
#pragma once

class QSaveFile;

// Flushes and commits `f`; on any failure the temporary file is discarded, the target stays as it was
// and false comes back (f.errorString() says why).
bool ConfermaFile(QSaveFile &f);
