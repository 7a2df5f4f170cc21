#include "documents/ui/dialoghi_relazione.h"

#include "model/messaggi.h"
#include "model/ui/centra_form.h"
#include "platform/valori.h"
#include "platform/controllo_testo.h"
#include "impostazioni/impostazioni_programma.h"
#include "platform/impostazioni.h"
#include "servizi_finestre/frm_msg_box.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

ControlloTesto *ControlloTestoCorrente = nullptr;

namespace {

QString Titolo() { return QString::fromUtf8(TitoloApplicazione); }

QComboBox *CasellaNumeri(QWidget *padre, const QString &nome)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(nome);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// The leading number of a count box: nullopt when the text does not begin with a number.
std::optional<int> Conteggio(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t.isEmpty() || !(t.at(0).isDigit() || ((t.at(0) == QLatin1Char('+') || t.at(0) == QLatin1Char('.')) && t.size() > 1)))
        return std::nullopt;
    const double v = NumeroIniziale(t);
    if (!std::isfinite(v) || std::abs(v) > 1e9)
        return std::nullopt;
    return int(ArrotondaInteroPari(v));
}

} // namespace

// ---- Table dialog ----

frmTableDlg::frmTableDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTableDlg"));
    setWindowTitle(QStringLiteral("Attributi della tabella"));
    setModal(true);
    cboRows = CasellaNumeri(this, QStringLiteral("cboRows"));
    cboColumns = CasellaNumeri(this, QStringLiteral("cboColumns"));
    for (int i = 1; i <= 12; ++i)
        cboColumns->addItem(QString::number(i));
    for (int i = 1; i <= 100; ++i)
        cboRows->addItem(QString::number(i));
    cboColumns->setCurrentIndex(1);
    cboRows->setCurrentIndex(1);
    btnOK = new QPushButton(QStringLiteral("Ok"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Annulla"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Righe:"), cboRows);
    form->addRow(QStringLiteral("Colonne:"), cboColumns);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(btnOK);
    pulsanti->addWidget(btnCancel);
    auto *l = new QVBoxLayout(this);
    l->addLayout(form);
    l->addLayout(pulsanti);
    connect(btnOK, &QPushButton::clicked, this, &frmTableDlg::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    CentraForm(this);
}

void frmTableDlg::btnOK_Click()
{
    const std::optional<int> righe = Conteggio(cboRows->currentText());
    const std::optional<int> colonne = Conteggio(cboColumns->currentText());
    if (!righe || *righe < 1 || *righe > 100) {
        messaggi().Mostra(QStringLiteral("Il numero di righe deve essere un numero da 1 a 100."), Pulsanti::Ok,
                          Icona::Avviso, Titolo());
        cboRows->setFocus();
        return;
    }
    if (!colonne || *colonne < 1 || *colonne > 12) {
        messaggi().Mostra(QStringLiteral("Il numero di colonne deve essere un numero da 1 a 12."), Pulsanti::Ok,
                          Icona::Avviso, Titolo());
        cboColumns->setFocus();
        return;
    }
    if (ControlloTestoCorrente) {
        try {
            // The user's tables take ids that no table of the document uses.
            int id = 1;
            while (ControlloTestoCorrente->EsisteTabella(id))
                ++id;
            ControlloTestoCorrente->TableInsert(*righe, *colonne, -1, id);
        } catch (const ErroreControllo &e) {
            messaggi().Mostra(QStringLiteral("Non è possibile inserire la tabella: ") + QString::fromUtf8(e.what()),
                              Pulsanti::Ok, Icona::Avviso, Titolo());
            return;
        }
    }
    accept();
}

// ---- Border dialog ----

int ParolaStileCornice(bool sinistra, bool destra, bool sopra, bool sotto, bool tabulazioni, bool doppie, bool unite)
{
    int parola = 0;
    const bool linee[] = {sinistra, destra, sopra, sotto, tabulazioni};
    for (int i = 0; i < 5; ++i)
        parola |= linee[i] ? (1 << i) : (1 << (i + 8));
    if (unite)
        parola |= 128;
    parola |= doppie ? 64 : 32;
    return parola;
}

int NumeroCasella(const QString &testo, int minimo, int massimo)
{
    const QLocale locale;
    const QString decimale = locale.decimalPoint();
    QString numero;
    bool virgola = false;
    qsizetype i = 0;
    while (i < testo.size() && testo.at(i).isSpace())
        ++i;
    if (i < testo.size() && (testo.at(i) == QLatin1Char('-') || testo.at(i) == QLatin1Char('+')))
        numero += testo.at(i++);
    for (; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (c.isDigit()) {
            numero += c;
        } else if (!virgola && QStringView(testo).mid(i).startsWith(decimale)) {
            numero += QLatin1Char('.');
            virgola = true;
            i += decimale.size() - 1;
        } else {
            break;
        }
    }
    bool ok = false;
    const double v = numero.toDouble(&ok);
    const double arrotondato = ok && std::isfinite(v) ? ArrotondaInteroPari(v) : 0.0;
    return int(std::clamp(arrotondato, double(minimo), double(massimo)));
}

namespace {
// Points shown in a box: the locale's form, no grouping, then " pt".
QString TestoPunti(int twips)
{
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(twips / 20.0, 'g', 10) + QStringLiteral(" pt");
}
} // namespace

frmFramesDlg::frmFramesDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFramesDlg"));
    setWindowTitle(QStringLiteral("Bordi del paragrafo"));
    setModal(true);
    auto casella = [this](const char *nome, const char *testo) {
        auto *c = new QCheckBox(QString::fromUtf8(testo), this);
        c->setObjectName(QString::fromLatin1(nome));
        return c;
    };
    chkLeft = casella("chkLeft", "Sinistra");
    chkRight = casella("chkRight", "Destra");
    chkTop = casella("chkTop", "Sopra");
    chkBottom = casella("chkBottom", "Sotto");
    chkTabLines = casella("chkTabLines", "Tabulazioni");
    chkDoubleLines = casella("chkDoubleLines", "Linee doppie");
    chkConnectedFrames = casella("chkConnectedFrames", "Riquadri uniti");
    cboLineWidth = CasellaNumeri(this, QStringLiteral("cboLineWidth"));
    cboTextDistance = CasellaNumeri(this, QStringLiteral("cboTextDistance"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Annulla"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *posizione = new QGroupBox(QStringLiteral("Posizione"), this);
    auto *lp = new QVBoxLayout(posizione);
    for (QCheckBox *c : {chkLeft, chkRight, chkTop, chkBottom, chkTabLines})
        lp->addWidget(c);
    auto *stili = new QGroupBox(QStringLiteral("Stili"), this);
    auto *ls = new QVBoxLayout(stili);
    ls->addWidget(chkDoubleLines);
    ls->addWidget(chkConnectedFrames);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Larghezza della linea"), cboLineWidth);
    form->addRow(QStringLiteral("Distanza del testo"), cboTextDistance);
    ls->addLayout(form);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(cmdOK);
    pulsanti->addWidget(cmdCancel);
    auto *griglia = new QGridLayout(this);
    griglia->addWidget(posizione, 0, 0);
    griglia->addWidget(stili, 0, 1);
    griglia->addLayout(pulsanti, 1, 0, 1, 2);
    connect(cmdOK, &QPushButton::clicked, this, &frmFramesDlg::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    int larghezza = -1, distanza = -1, stile = 0;
    if (ControlloTestoCorrente) {
        larghezza = ControlloTestoCorrente->FrameLineWidth();
        distanza = ControlloTestoCorrente->FrameDistance();
        stile = std::max(ControlloTestoCorrente->FrameStyle(), 0);
    }
    const std::pair<QCheckBox *, int> bit[] = {{chkLeft, 1},         {chkRight, 2},          {chkTop, 4},
                                               {chkBottom, 8},       {chkTabLines, 16},      {chkConnectedFrames, 128},
                                               {chkDoubleLines, 64}};
    for (const auto &[c, b] : bit)
        c->setChecked((stile & b) != 0);
    for (int i = 1; i <= 12; ++i)
        cboLineWidth->addItem(QStringLiteral(" %1 pt").arg(i));
    for (int i = 0; i <= 12; ++i)
        cboTextDistance->addItem(QStringLiteral(" %1 pt").arg(i));
    cboLineWidth->setCurrentIndex(-1);
    cboTextDistance->setCurrentIndex(-1);
    cboLineWidth->setEditText(larghezza == -1 ? QString() : TestoPunti(larghezza));
    cboTextDistance->setEditText(distanza == -1 ? QString() : TestoPunti(distanza));
    larghezzaMostrata_ = cboLineWidth->currentText();
    distanzaMostrata_ = cboTextDistance->currentText();
    CentraForm(this);
}

void frmFramesDlg::cmdOK_Click()
{
    if (ControlloTestoCorrente) {
        try {
            ControlloTestoCorrente->SetFrameStyle(ParolaStileCornice(
                chkLeft->isChecked(), chkRight->isChecked(), chkTop->isChecked(), chkBottom->isChecked(),
                chkTabLines->isChecked(), chkDoubleLines->isChecked(), chkConnectedFrames->isChecked()));
            // A box left as it was shown keeps the paragraphs' value: its text is a rounded view of it.
            const QString larghezza = cboLineWidth->currentText();
            if (!larghezza.isEmpty() && larghezza != larghezzaMostrata_)
                ControlloTestoCorrente->SetFrameLineWidth(NumeroCasella(larghezza, 1, 12) * 20);
            const QString distanza = cboTextDistance->currentText();
            if (!distanza.isEmpty() && distanza != distanzaMostrata_)
                ControlloTestoCorrente->SetFrameDistance(NumeroCasella(distanza, 0, 12) * 20);
        } catch (const ErroreControllo &) {
            // The control refused a value: the paragraphs keep what they had.
        }
    }
    accept();
}

// ---- The question before a long document ----

frmMsgBoxCheck::frmMsgBoxCheck(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMsgBoxCheck"));
    setModal(true);
    setWindowTitle(Titolo() + QStringLiteral(" - Elaborazione Report"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Check1 = new QCheckBox(QStringLiteral("Non visualizzare più questo messaggio"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    const char *const testi[] = {"Si", "No"};
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(testi[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        pulsanti->addWidget(Command1[i]);
    }
    Command1[0]->setDefault(true);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(Check1);
    l->addLayout(pulsanti);
    resize(520, 180);
    CentraForm(this);
}

void frmMsgBoxCheck::Command1_Click(int indice)
{
    if (indice == 0) {
        Impostazioni.noMsgReportGen = Check1->isChecked() ? 1 : 0;
        ScriviImpostazione(QStringLiteral("Settings"), QStringLiteral("noMsgReportGen"),
                           QString::number(Impostazioni.noMsgReportGen));
        EsitoDialogo = QStringLiteral("ok");
        accept();
    } else {
        EsitoDialogo.clear();
        reject();
    }
}

// ---- Find and replace ----

DialogoTrova::DialogoTrova(ControlloTesto &ctl, bool sostituisci, QWidget *parent) : QDialog(parent), ctl_(ctl)
{
    setObjectName(QStringLiteral("DialogoTrova"));
    setWindowTitle(sostituisci ? QStringLiteral("Sostituisci") : QStringLiteral("Trova"));
    testo = new QLineEdit(this);
    nuovo = new QLineEdit(this);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Trova:"), testo);
    if (sostituisci)
        form->addRow(QStringLiteral("Sostituisci con:"), nuovo);
    else
        nuovo->hide();
    auto *bottoni = new QDialogButtonBox(this);
    QPushButton *trova = bottoni->addButton(QStringLiteral("Trova successivo"), QDialogButtonBox::ActionRole);
    trova->setDefault(true);
    connect(trova, &QPushButton::clicked, this, [this] {
        if (!TrovaSuccessivo())
            messaggi().Mostra(QStringLiteral("Testo non trovato."), Pulsanti::Ok, Icona::Informazione, Titolo());
    });
    if (sostituisci) {
        connect(bottoni->addButton(QStringLiteral("Sostituisci"), QDialogButtonBox::ActionRole), &QPushButton::clicked,
                this, [this] { Sostituisci(); });
        connect(bottoni->addButton(QStringLiteral("Sostituisci tutto"), QDialogButtonBox::ActionRole),
                &QPushButton::clicked, this, [this] {
                    const int n = SostituisciTutto();
                    messaggi().Mostra(QStringLiteral("Sostituzioni eseguite: %1.").arg(n), Pulsanti::Ok,
                                      Icona::Informazione, Titolo());
                });
    }
    connect(bottoni->addButton(QStringLiteral("Chiudi"), QDialogButtonBox::RejectRole), &QPushButton::clicked, this,
            &QDialog::reject);
    auto *l = new QVBoxLayout(this);
    l->addLayout(form);
    l->addWidget(bottoni);
}

bool DialogoTrova::TrovaSuccessivo()
{
    if (testo->text().isEmpty())
        return false;
    QTextCursor &c = ctl_.Cursore();
    QTextCursor trovato = c.document()->find(testo->text(), c.selectionEnd());
    if (trovato.isNull())
        return false;
    c = trovato;
    emit selezioneCambiata();
    return true;
}

bool DialogoTrova::Sostituisci()
{
    QTextCursor &c = ctl_.Cursore();
    if (c.hasSelection() && c.selectedText().compare(testo->text(), Qt::CaseInsensitive) == 0)
        c.insertText(nuovo->text());
    return TrovaSuccessivo();
}

int DialogoTrova::SostituisciTutto()
{
    if (testo->text().isEmpty())
        return 0;
    int n = 0;
    QTextCursor &c = ctl_.Cursore();
    c.beginEditBlock();
    QTextCursor k = c.document()->find(testo->text(), 0);
    while (!k.isNull()) {
        k.insertText(nuovo->text());
        ++n;
        k = c.document()->find(testo->text(), k.position());
    }
    c.endEditBlock();
    emit selezioneCambiata();
    return n;
}
