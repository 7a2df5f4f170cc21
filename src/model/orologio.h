// The clock that gives "now" and "today" to the model and to the files it writes and reads. It is the
// system clock until someone installs another: tests install a fixed one, so that nothing they check
// depends on the day they run.
#pragma once

#include <QDate>
#include <QDateTime>

class Orologio {
public:
    virtual ~Orologio() = default;
    virtual QDateTime Adesso() const = 0;
};

// The installed clock's date and time, and its date.
QDateTime OraAttuale();
QDate DataOdierna();

// Installs `o` (not owned); nullptr puts back the system clock.
void InstallaOrologio(const Orologio *o);
