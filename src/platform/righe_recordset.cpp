#include "platform/righe_recordset.h"

#include "platform/recordset.h"

bool LeggiRigaRecordSet(RecordSet &rs, int riga, QVariantList &valori)
{
    if (!rs.IsOpen() || riga < 0 || riga >= rs.RecordCount() || rs.EditMode())
        return false;
    // The record set offers only its current row, so the row is visited and the position restored.
    const int posizione = rs.AbsolutePosition();
    const bool primaDelPrimo = posizione == 0 && rs.Bof();
    if (!rs.SetAbsolutePosition(riga + 1))
        return false;
    const QStringList campi = rs.Fields();
    valori.clear();
    valori.reserve(campi.size());
    for (const QString &campo : campi)
        valori << rs.Value(campo);
    if (posizione > 0) {
        rs.SetAbsolutePosition(posizione);
    } else if (primaDelPrimo) {
        rs.MoveFirst();
        rs.MovePrevious();
    } else {
        rs.MoveLast();
        rs.MoveNext();
    }
    return true;
}
