// A record set in the manner of the archive windows: the rows of a query held in memory with a current
// position, read and edited field by field, and written back by the table's key. Edits of the current
// row (or of a new row after AddNew) are pending until Update.
#pragma once

#include "platform/sorgente_griglia.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <vector>

class ConnessioneSQL;

class RecordSet : public SorgenteGriglia {
public:
    RecordSet() = default;

    // Runs `sql` with its parameters. `tabella` and `chiave` name the table and its key column when the
    // record set is to be edited; the query must then return the key column.
    bool Open(ConnessioneSQL &connessione, const QString &sql, const QVariantList &parametri = {},
              const QString &tabella = {}, const QString &chiave = {});
    // Runs the query again and moves to the first row.
    bool Requery();
    void Close();
    bool IsOpen() const override { return connessione_ != nullptr; }

    int RecordCount() const override { return int(righe_.size()); }
    bool Bof() const { return posizione_ < 0 || righe_.empty(); }
    bool Eof() const { return posizione_ >= int(righe_.size()) || righe_.empty(); }
    // 1-based position of the current row; 0 before the first and after the last.
    int AbsolutePosition() const override { return Bof() || Eof() ? 0 : posizione_ + 1; }
    bool SetAbsolutePosition(int posizione) override;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();

    QStringList Fields() const override { return colonne_; }
    // Value of a column of the current row (pending edits included), letter case of the name ignored;
    // a null QVariant when there is no current row or no such column.
    QVariant Value(const QString &colonna) const;
    bool SetValue(const QString &colonna, const QVariant &valore);

    // Starts a new row; Update inserts it and makes it the current row.
    void AddNew();
    bool EditMode() const { return nuovo_ || !modifiche_.empty(); }
    // Writes the pending edits. A text longer than its column's set length (by the schema of the
    // connection) is cut to it, in every engine alike, and named in TestiTagliati; columns derived from
    // the edited ones are written with them.
    bool Update();
    // The columns whose text the last Update cut, as "colonna (n caratteri)"; empty when none.
    QStringList TestiTagliati() const { return tagliati_; }
    void CancelUpdate();
    // Deletes the current row from the table and from the set; the position stays on the next row.
    bool Delete();

    QString LastError() const { return errore_; }
    // The grid's row read: the record set offers only its current row, so it visits the row and comes
    // back (LeggiRigaRecordSet).
    bool LeggiRiga(int riga, QVariantList &valori) override;

private:
    int Indice(const QString &colonna) const;

    ConnessioneSQL *connessione_ = nullptr;
    QString sql_;
    QVariantList parametri_;
    QString tabella_;
    QString chiave_;
    QStringList colonne_;
    std::vector<QVariantList> righe_;
    int posizione_ = -1;
    bool nuovo_ = false;
    std::map<int, QVariant> modifiche_;
    QString errore_;
    QStringList tagliati_;
};
