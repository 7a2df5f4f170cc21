// What a list grid bound to rows reads of them: the field names, the row count, the current row and
// any row's values. A record set is one such source; an archive window's list rows are another.
#pragma once

#include <QStringList>
#include <QVariantList>

class SorgenteGriglia {
public:
    virtual ~SorgenteGriglia() = default;

    virtual bool IsOpen() const = 0;
    virtual QStringList Fields() const = 0;
    virtual int RecordCount() const = 0;
    // 1-based position of the current row; 0 when there is none.
    virtual int AbsolutePosition() const = 0;
    // The grid's current row moved to `posizione` (1-based).
    virtual bool SetAbsolutePosition(int posizione) = 0;
    // The values of row `riga` (from 0) in the order of Fields(), without moving the current row.
    virtual bool LeggiRiga(int riga, QVariantList &valori) = 0;
};
