#include "dialogs/inboxs.h"

#include "model/input.h"
#include "platform/ui/legatore.h"
#include "model/ui/centra_form.h"
#include "servizi_finestre/frm_msg_box.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

inboxs::inboxs(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("inboxs"));
    setWindowTitle(QString::fromUtf8(TitoloApplicazione));
    auto *griglia = new QGridLayout(this);
    for (std::size_t i = 0; i < Image1.size(); ++i) {
        Image1[i] = new QLabel(this);
        Image1[i]->setObjectName(QStringLiteral("Image1_%1").arg(i));
        Image1[i]->setPixmap(style()->standardIcon(i == 1 ? QStyle::SP_MessageBoxQuestion : QStyle::SP_FileDialogDetailedView)
                                 .pixmap(32, 32));
        Image1[i]->hide();
        griglia->addWidget(Image1[i], 0, 0, 2, 1, Qt::AlignTop);
    }
    Label1 = new QLabel(QStringLiteral("Stringa da ricercare"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    griglia->addWidget(Label1, 0, 1);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(15);
    Text1->installEventFilter(this);
    griglia->addWidget(Text1, 1, 1);
    Check1 = new QCheckBox(QStringLiteral("Corrispondenza esatta"), this);
    Check1->hide();
    griglia->addWidget(Check1, 2, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    const char *testi[] = {"Ok", "Annulla"};
    for (std::size_t i = 0; i < Command1.size(); ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(testi[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        pulsanti->addWidget(Command1[i]);
    }
    Command1[0]->setDefault(true);
    griglia->addLayout(pulsanti, 3, 0, 1, 2);
    connect(Command1[0], &QPushButton::clicked, this, &inboxs::Ok);
    connect(Command1[1], &QPushButton::clicked, this, &inboxs::Annulla);
    connect(Text1, &QLineEdit::textChanged, this,
            [this](const QString &t) { Command1[0]->setEnabled(!t.trimmed().isEmpty()); });
    Command1[0]->setEnabled(false);
}

void inboxs::Carica()
{
    CentraForm(this);
    Text1->setText(EsitoDialogo);
    EsitoDialogo.clear();
}

void inboxs::Ok()
{
    if (Text1->text().trimmed().isEmpty())
        return;
    EsitoDialogo = Text1->text().trimmed();
    accept();
}

void inboxs::Annulla()
{
    EsitoDialogo.clear();
    reject();
}

bool inboxs::eventFilter(QObject *o, QEvent *e)
{
    if (o == Text1 && e->type() == QEvent::KeyPress && !Check1->isVisible())
        return FiltraTastoCasella(Text1, static_cast<QKeyEvent *>(e),
                                  AmmettiNegativi ? FiltroTasti::ConSegno : FiltroTasti::SenzaSegno,
                                  SeparatoreDecimale.isEmpty() ? QLatin1Char('.') : SeparatoreDecimale.at(0));
    return QDialog::eventFilter(o, e);
}

QString MostraInboxsNumerico(const QString &etichetta, const QString &testo, bool selezionaTutto, QWidget *parent)
{
    inboxs box(parent ? parent : QApplication::activeWindow());
    EsitoDialogo = testo;
    box.Carica();
    box.Label1->setText(etichetta);
    box.Image1[0]->show();
    if (selezionaTutto)
        box.Text1->selectAll();
    if (box.exec() != QDialog::Accepted)
        EsitoDialogo.clear();
    return EsitoDialogo;
}
