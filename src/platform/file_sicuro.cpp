#include "platform/file_sicuro.h"

#include <QSaveFile>

bool ConfermaFile(QSaveFile &f)
{
    if (!f.flush()) {
        // Not committed: the temporary file goes with `f`, and errorString() keeps the flush's error.
        f.cancelWriting();
        return false;
    }
    return f.commit();
}
