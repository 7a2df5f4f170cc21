// Reading any row of a record set for a list bound to it, without disturbing its current row.
#pragma once

#include <QVariantList>

class RecordSet;

// The values of row `riga` (from 0) of `rs` in the order of its fields. The record set is back on
// the row it was on (also before the first or after the last) when this returns. False, with nothing
// read, when the row does not exist or the current row has pending edits (a move would drop them).
bool LeggiRigaRecordSet(RecordSet &rs, int riga, QVariantList &valori);
