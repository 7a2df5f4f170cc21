// frmMultiRecord: the records that a search found, in a list to pick one from; and ricerca, the list
// of project items to pick one from. Both are registered with the dialog provider under their names.
#pragma once

#include "archives/scelta_record.h"
#include "platform/recordset.h"

#include <QDialog>

class FlexGrid;
class QPushButton;

class frmMultiRecord : public QDialog {
    Q_OBJECT
public:
    frmMultiRecord(const RicercaScelta &ricerca, ConnessioneSQL &connessione, QWidget *parent = nullptr);

    // The key of the record picked; 0 when cancelled or for an unknown archive.
    int IdRecordScelto() const { return scelto_; }
    // A heading sort request on a grid column.
    void Ordina(int colonna);

    FlexGrid *VSFlexGrid1 = nullptr;
    QPushButton *Ok = nullptr;
    QPushButton *Annulla = nullptr;

private:
    void Leggi(const QString &campoOrdine, bool discendente);
    void FormattaGriglia();
    void Scegli();

    const ArchivioScelta *a_;
    RicercaScelta ricerca_;
    ConnessioneSQL &connessione_;
    RecordSet rs_;
    int scelto_ = 0;
};

class frmRicerca : public QDialog {
    Q_OBJECT
public:
    // `codici` and `descrizioni` are the list's two columns, `slot` the slot number of each row.
    frmRicerca(const QString &didascalia, const QStringList &codici, const QStringList &descrizioni,
               QWidget *parent = nullptr);

    // After a pick: the 1-based row; the number of the last clicked row's code.
    int Indice() const { return indice_; }
    int NumeroCodice() const { return numeroCodice_; }
    bool Scelto() const { return scelto_; }
    void Clicca(int riga);
    void Conferma();

    FlexGrid *Lista = nullptr;
    QPushButton *Ok = nullptr;
    QPushButton *Annulla = nullptr;

private:
    int indice_ = -1;
    int numeroCodice_ = 0;
    bool scelto_ = false;
};

void RegistraDialoghiScelta();
