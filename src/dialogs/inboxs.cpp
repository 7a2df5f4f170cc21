#include "dialogs/inboxs.h"

#include "dialogs/caselle_scelta.h"
#include "model/ui/centra_form.h"
#include "servizi_finestre/frm_msg_box.h"
#include "platform/ui/genitore_dialoghi.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

ControlloreInboxs &Ctrl(FinestraDialogo &f)
{
    return static_cast<ControlloreInboxs &>(f.Controllore());
}

} // namespace

inboxs::inboxs(QWidget *parent) : FinestraDialogo(std::make_unique<ControlloreInboxs>(), parent)
{
    setObjectName(QStringLiteral("inboxs"));
    auto *griglia = new QGridLayout(this);
    // The window takes the size its texts ask, whatever the caller writes in the prompt after loading
    // it: a wrapped prompt gets the lines it needs.
    griglia->setSizeConstraint(QLayout::SetFixedSize);
    for (std::size_t i = 0; i < Image1.size(); ++i) {
        Image1[i] = Immagine(QStringLiteral("Image1_%1").arg(i),
                             i == 1 ? QStyle::SP_MessageBoxQuestion : QStyle::SP_FileDialogDetailedView);
        Image1[i]->hide();
        griglia->addWidget(Image1[i], 0, 0, 2, 1, Qt::AlignTop);
    }
    Label1 = Etichetta(QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("Stringa da ricercare"));
    griglia->addWidget(Label1, 0, 1);
    Text1 = Casella(QStringLiteral("Text1"));
    Text1->setMaxLength(15);
    griglia->addWidget(Text1, 1, 1);
    Check1 = Spunta(QStringLiteral("Check1"));
    Check1->hide();
    griglia->addWidget(Check1, 2, 1);
    // A tick of the window alone: the box's rules do not read it, its caller does.
    CheckHT = new QCheckBox(QStringLiteral("La struttura è oggetto di verifica H'T"), this);
    CheckHT->setObjectName(QStringLiteral("CheckHT"));
    CheckHT->hide();
    griglia->addWidget(CheckHT, 3, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (std::size_t i = 0; i < Command1.size(); ++i) {
        Command1[i] = Pulsante(NomePulsante(int(i)));
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        pulsanti->addWidget(Command1[i]);
    }
    griglia->addLayout(pulsanti, 4, 0, 1, 2);
    ImpostaAnnulla(NomePulsante(1));
    // The callers set the text and the tick directly, not only through the keys.
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (Controllore().Testo(QStringLiteral("Text1")) != t) {
            Controllore().Cambia(QStringLiteral("Text1"), t);
            Sincronizza();
        }
    });
    connect(Check1, &QCheckBox::toggled, this,
            [this](bool si) { Controllore().Controllo(QStringLiteral("Check1")).indice = si ? 1 : 0; });
}

void inboxs::DalleCaselle()
{
    if (!windowTitle().isEmpty())
        Controllore().ImpostaTitolo(windowTitle());
    Controllore().Controllo(QStringLiteral("Label1")).testo = Label1->text();
    Ctrl(*this).ImpostaModo(!Check1->isHidden(), AmmettiNegativi);
    Controllore().Controllo(QStringLiteral("Check1")).indice = Check1->isChecked() ? 1 : 0;
    for (std::size_t i = 0; i < Image1.size(); ++i)
        Controllore().Controllo(QStringLiteral("Image1_%1").arg(i)).visibile = !Image1[i]->isHidden();
}

void inboxs::showEvent(QShowEvent *e)
{
    // Centred in the size its prompt gave it, which the callers set after the load had centred it.
    CentraForm(this);
    FinestraDialogo::showEvent(e);
}

void inboxs::Carica()
{
    Prepara();
}

void inboxs::Ok()
{
    Command1[0]->click();
}

void inboxs::Annulla()
{
    Command1[1]->click();
}

QString MostraInboxsNumerico(const QString &etichetta, const QString &testo, bool selezionaTutto, QWidget *parent)
{
    inboxs box(parent ? parent : GenitoreDialoghi());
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
