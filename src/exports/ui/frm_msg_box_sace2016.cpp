#include "exports/ui/frm_msg_box_sace2016.h"

#include "exports/sace/sace.h"
#include "exports/ui/pulsanti_dialogo.h"
#include "model/ui/centra_form.h"
#include "servizi_finestre/frm_msg_box.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmMsgBoxSACE2016::frmMsgBoxSACE2016(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMsgBoxSACE2016"));
    setModal(true);
    auto *colonna = new QVBoxLayout(this);
    Frame2 = new QGroupBox(QStringLiteral("Proprietario"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *griglia = new QGridLayout(Frame2);
    struct Riga {
        int casella, lunghezza;
        const char *etichetta;
    };
    const Riga righe[] = {{5, 200, "Cognome"}, {4, 200, "Nome"}, {3, 16, "Codice Fiscale"}};
    for (int r = 0; r < 3; ++r) {
        auto *l = new QLabel(QString::fromUtf8(righe[r].etichetta), Frame2);
        l->setObjectName(QStringLiteral("Label1_%1").arg(r));
        auto *casella = new QLineEdit(Frame2);
        casella->setObjectName(QStringLiteral("TextAPECened_%1").arg(righe[r].casella));
        casella->setMaxLength(righe[r].lunghezza);
        casella->installEventFilter(this);
        l->setBuddy(casella);
        griglia->addWidget(l, r, 0);
        griglia->addWidget(casella, r, 1);
        Label1[std::size_t(r)] = l;
        TextAPECened[std::size_t(righe[r].casella)] = casella;
    }
    griglia->setColumnStretch(1, 1);
    colonna->addWidget(Frame2);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    Command1 = PulsantiOkAnnulla(this, pulsanti, [this](int i) { Command1_Click(i); });
    colonna->addLayout(pulsanti);
    // Annulla first, then Ok, then the three boxes: the dialog opens on Annulla.
    setTabOrder(Command1[1], Command1[0]);
    setTabOrder(Command1[0], TextAPECened[5]);
    setTabOrder(TextAPECened[5], TextAPECened[4]);
    setTabOrder(TextAPECened[4], TextAPECened[3]);
    Command1[1]->setFocus();
    setMinimumWidth(480);
}

void frmMsgBoxSACE2016::Form_Load()
{
    setWindowTitle(QString::fromUtf8(TitoloApplicazione) + QStringLiteral(" - Ulteriori dati per l'export per SACE"));
    EsitoDialogo.clear();
    CentraForm(this);
    const ValoriDialogoSACE v = CaricaDialogoSACE();
    TextAPECened[5]->setText(v.cognome);
    TextAPECened[4]->setText(v.nome);
    TextAPECened[3]->setText(v.codiceFiscale);
    Command1[1]->setFocus();
}

void frmMsgBoxSACE2016::Command1_Click(int indice)
{
    if (indice != 0) {
        reject();
        return;
    }
    ConfermaDialogoSACE({TextAPECened[5]->text(), TextAPECened[4]->text(), TextAPECened[3]->text()});
    EsitoDialogo = QStringLiteral("ok");
    accept();
}

void frmMsgBoxSACE2016::reject()
{
    EsitoDialogo.clear();
    QDialog::reject();
}

bool frmMsgBoxSACE2016::eventFilter(QObject *o, QEvent *e)
{
    SelezionaTestoAlFuoco(o, e);
    return QDialog::eventFilter(o, e);
}
