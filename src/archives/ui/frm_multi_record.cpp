#include "archives/ui/frm_multi_record.h"

#include "archive_db/base_dati.h"
#include "dialogs/fornitore_dialoghi.h"
#include "model/messaggi.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/genitore_dialoghi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// "Ok" and "Annulla" in the tab order Annulla, Ok, list: the dialog opens on "Annulla", so an Enter
// pressed at once cancels.
void PulsantiScelta(QDialog *d, QVBoxLayout *strato, QPushButton *&ok, QPushButton *&annulla)
{
    auto *riga = new QHBoxLayout;
    ok = new QPushButton(QStringLiteral("Ok"), d);
    annulla = new QPushButton(QStringLiteral("Annulla"), d);
    ok->setDefault(true);
    riga->addStretch();
    riga->addWidget(ok);
    riga->addWidget(annulla);
    strato->addLayout(riga);
    QWidget::setTabOrder(annulla, ok);
}

} // namespace

frmMultiRecord::frmMultiRecord(const RicercaScelta &ricerca, ConnessioneSQL &connessione, QWidget *parent)
    : QDialog(parent), a_(ArchivioDiScelta(ricerca.archivio)), ricerca_(ricerca), connessione_(connessione)
{
    setWindowTitle(QStringLiteral("Archivio ") + ricerca.archivio);
    // Wide enough for the climate list's seven columns, the monthly data's beside the town's name.
    resize(660, 338);
    auto *strato = new QVBoxLayout(this);
    auto *cornice = new QGroupBox(this);
    auto *dentro = new QVBoxLayout(cornice);
    auto *etichetta = new QLabel(QStringLiteral("Sono state trovate più occorrenze per la stringa inserita. Selezionare il "
                                                "record desiderato nella lista sottostante"),
                                 cornice);
    etichetta->setWordWrap(true);
    dentro->addWidget(etichetta);
    VSFlexGrid1 = new FlexGrid(cornice);
    VSFlexGrid1->setObjectName(QStringLiteral("VSFlexGrid1"));
    VSFlexGrid1->SetSelectionMode(FlexGrid::flexSelectionByRow);
    VSFlexGrid1->SetSortOnHeader(true);
    dentro->addWidget(VSFlexGrid1);
    strato->addWidget(cornice);
    PulsantiScelta(this, strato, Ok, Annulla);
    QWidget::setTabOrder(Ok, VSFlexGrid1);
    connect(Ok, &QPushButton::clicked, this, &frmMultiRecord::Scegli);
    connect(Annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(VSFlexGrid1, &FlexGrid::DblClick, this, &frmMultiRecord::Scegli);
    connect(VSFlexGrid1, &FlexGrid::BeforeSort, this, [this](int colonna, int *ordine) {
        Ordina(colonna);
        *ordine = 0;
    });
    Leggi({}, false);
    Annulla->setFocus();
}

void frmMultiRecord::Leggi(const QString &campoOrdine, bool discendente)
{
    // Another archive lists nothing.
    if (!a_) {
        VSFlexGrid1->SetCols(0);
        return;
    }
    ClessidraAttiva clessidra;
    rs_.Close();
    rs_.Open(connessione_, SqlScelta(*a_, ricerca_.condizione, campoOrdine, discendente), ricerca_.valori);
    rs_.MoveFirst();
    VSFlexGrid1->SetDataSource(&rs_);
    FormattaGriglia();
}

void frmMultiRecord::FormattaGriglia()
{
    FlexGrid *g = VSFlexGrid1;
    for (int c = 0; c < g->Cols(); ++c) {
        g->SetColWidth(c, 700);
        g->SetColHidden(c, true);
    }
    if (!a_)
        return;
    for (const ColonnaScelta &colonna : a_->colonne) {
        const int c = g->ColIndex(S(colonna.campo));
        if (c < 0)
            continue;
        g->SetColHidden(c, false);
        g->SetColWidth(c, colonna.larghezza);
        g->SetTextMatrix(0, c, S(colonna.intestazione));
        g->SetColFormat(c, S(colonna.formato));
    }
}

void frmMultiRecord::Ordina(int colonna)
{
    bool &discendente = DirezioneDiscendenteScelta();
    if (a_ && colonna >= 0 && colonna < rs_.Fields().size()) {
        const QString campo = rs_.Fields().at(colonna);
        for (const ColonnaScelta &c : a_->colonne)
            if (!c.ordine.empty() && campo.compare(S(c.campo), Qt::CaseInsensitive) == 0)
                Leggi(campo, discendente);
    }
    // Every request flips the direction, also one on a column without an order.
    discendente = !discendente;
}

void frmMultiRecord::Scegli()
{
    if (a_)
        scelto_ = rs_.Value(S(a_->chiave)).toInt();
    accept();
}

frmRicerca::frmRicerca(const QString &didascalia, const QStringList &codici, const QStringList &descrizioni,
                       QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(didascalia.isEmpty() ? QStringLiteral("Ricerca") : didascalia);
    resize(472, 262);
    auto *strato = new QVBoxLayout(this);
    Lista = new FlexGrid(this);
    Lista->setObjectName(QStringLiteral("VSFlexGrid1"));
    Lista->SetSelectionMode(FlexGrid::flexSelectionByRow);
    Lista->SetFixedRows(0);
    Lista->SetFixedCols(0);
    Lista->SetCols(2);
    Lista->SetRows(int(codici.size()));
    Lista->SetColWidth(0, 500);
    Lista->SetColWidth(1, 6000);
    for (int r = 0; r < codici.size(); ++r) {
        Lista->SetTextMatrix(r, 0, codici[r]);
        Lista->SetTextMatrix(r, 1, descrizioni.value(r));
    }
    strato->addWidget(Lista);
    PulsantiScelta(this, strato, Ok, Annulla);
    QWidget::setTabOrder(Ok, Lista);
    Ok->setEnabled(false);
    // The row made current is the answer however it became so: a click, or the arrow and page keys.
    connect(Lista, &FlexGrid::Click, this, [this] { Clicca(Lista->Row()); });
    connect(Lista, &FlexGrid::RowColChange, this, [this] { Clicca(Lista->Row()); });
    connect(Lista, &FlexGrid::DblClick, this, [this] {
        const int r = Lista->MouseRow();
        if (r < 0)
            return;
        Clicca(r);
        Conferma();
    });
    connect(Ok, &QPushButton::clicked, this, &frmRicerca::Conferma);
    connect(Annulla, &QPushButton::clicked, this, &QDialog::reject);
    Annulla->setFocus();
}

void frmRicerca::Clicca(int riga)
{
    if (riga < 0 || riga >= Lista->Rows())
        return;
    indice_ = riga;
    const QString codice = Lista->TextMatrix(riga, 0);
    if (!codice.trimmed().isEmpty())
        numeroCodice_ = NumeroCodiceRicerca(codice);
    Ok->setEnabled(true);
}

void frmRicerca::Conferma()
{
    if (indice_ < 0)
        return;
    scelto_ = true;
    accept();
}

void RegistraDialoghiScelta()
{
    // In: archivio, condizione, valori. Answer: IdRecordScelto (0 when cancelled).
    RegistraDialogo(QStringLiteral("frmMultiRecord"), [](const QVariantMap &in) {
        RicercaScelta r{in.value(QStringLiteral("archivio")).toString(), in.value(QStringLiteral("condizione")).toString(),
                        in.value(QStringLiteral("valori")).toList()};
        frmMultiRecord d(r, ConnessioneArchivio(), GenitoreDialoghi());
        d.exec();
        return RispostaDialogo{d.IdRecordScelto() > 0, {{QStringLiteral("IdRecordScelto"), d.IdRecordScelto()}}};
    });
    // In: didascalia, codici, descrizioni, slot (the slot number of each row), modo (the answer's form,
    // given with each call). Answer: esito ("OK", "S12", "P3", "5"), indice (1-based), numeroCodice.
    RegistraDialogo(QStringLiteral("ricerca"), [](const QVariantMap &in) {
        frmRicerca d(in.value(QStringLiteral("didascalia")).toString(), in.value(QStringLiteral("codici")).toStringList(),
                     in.value(QStringLiteral("descrizioni")).toStringList(), GenitoreDialoghi());
        d.exec();
        if (!d.Scelto())
            return RispostaDialogo{false, {{QStringLiteral("indice"), d.Indice()}}};
        const QVariantList slot = in.value(QStringLiteral("slot")).toList();
        const int n = slot.value(d.Indice()).toInt();
        return RispostaDialogo{true,
                               {{QStringLiteral("esito"), EsitoRicerca(in.value(QStringLiteral("modo")).toString(), n)},
                                {QStringLiteral("indice"), d.Indice() + 1},
                                {QStringLiteral("numeroCodice"), d.NumeroCodice()}}};
    });
}
