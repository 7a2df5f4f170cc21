#include "shell/frm_msg_box_diagnostica.h"

#include "model/messaggi.h"
#include "platform/richieste_web.h"
#include "servizi_finestre/frm_msg_box.h"
#include "impostazioni/impostazioni_programma.h"
#include "servizi_finestre/variabili_avvio.h"
#include "shell/servizi_online.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QUrlQuery>

namespace {

QString Titolo() { return QString::fromUtf8(TitoloApplicazione); }

QPushButton *Pulsante(QWidget *padre, const char *nome, const QString &testo, const QRect &posto)
{
    auto *p = new QPushButton(testo, padre);
    p->setObjectName(QString::fromLatin1(nome));
    p->setGeometry(posto);
    return p;
}

QLabel *Etichetta(QWidget *padre, const char *nome, const QString &testo, const QRect &posto)
{
    auto *l = new QLabel(testo, padre);
    l->setObjectName(QString::fromLatin1(nome));
    l->setGeometry(posto);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

frmMsgBoxDiagnostica::frmMsgBoxDiagnostica(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMsgBoxDiagnostica"));
    setModal(true);
    setWindowTitle(Titolo() + QStringLiteral(" - Informazioni diagnostiche"));
    setFixedSize(620, 430);

    Label1 = Etichetta(this, "Label1", QString(), QRect(12, 12, 596, 360));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Command3 = Pulsante(this, "Command3", QStringLiteral("Invia i dati al servizio assistenza tecnica"), QRect(12, 386, 300, 30));
    Command2 = Pulsante(this, "Command2", QStringLiteral("Copia i dati"), QRect(376, 386, 112, 30));
    Command1[0] = Pulsante(this, "Command1_0", QStringLiteral("Ok"), QRect(496, 386, 112, 30));
    Command1[0]->setDefault(true);
    // Enter on opening is Ok: the other buttons never take Enter for themselves, and Ok has the focus.
    Command2->setAutoDefault(false);
    Command3->setAutoDefault(false);
    Command1[0]->setFocus();

    Label2 = Etichetta(this, "Label2", QStringLiteral("Anomalia riscontrata"), QRect(12, 12, 596, 20));
    Text1_0 = new QPlainTextEdit(this);
    Text1_0->setObjectName(QStringLiteral("Text1_0"));
    Text1_0->setGeometry(12, 36, 596, 220);
    Label3 = Etichetta(this, "Label3",
                       QStringLiteral("Indirizzo email per ricevere la risposta dal servizio di assistenza tecnica"),
                       QRect(12, 266, 596, 20));
    Text1_1 = new QLineEdit(this);
    Text1_1->setObjectName(QStringLiteral("Text1_1"));
    Text1_1->setGeometry(12, 290, 596, 26);
    Label4 = Etichetta(this, "Label4", QStringLiteral("(controllare la corretta digitazione)"), QRect(12, 320, 596, 20));
    Command4 = Pulsante(this, "Command4", QStringLiteral("Invia"), QRect(0, 0, 112, 30));
    Command5 = Pulsante(this, "Command5", QStringLiteral("Annulla"), QRect(0, 0, 112, 30));
    for (QWidget *w : std::initializer_list<QWidget *>{Label2, Text1_0, Label3, Text1_1, Label4, Command4, Command5})
        w->hide();

    connect(Command1[0], &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });

    if (const QScreen *schermo = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(schermo->availableGeometry().center());
        move(r.topLeft());
    }
    ClessidraAttiva clessidra;
    fatti_ = RaccogliFattiDiagnostici();
    sommario_ = SommarioDiagnostico(fatti_);
    rapporto_ = RapportoDiagnostico(fatti_);
    Label1->setText(sommario_);
}

void frmMsgBoxDiagnostica::Command1_Click(int indice)
{
    if (indice != 0)
        return;
    EsitoDialogo = QStringLiteral("ok");
    accept();
}

void frmMsgBoxDiagnostica::Command2_Click()
{
    QClipboard *appunti = QGuiApplication::clipboard();
    appunti->clear();
    appunti->setText(rapporto_);
    messaggi().Mostra(QStringLiteral("Informazioni diagnostiche copiate negli appunti"), Pulsanti::Ok,
                      Icona::Informazione, Titolo());
}

void frmMsgBoxDiagnostica::Command3_Click()
{
    for (QWidget *w : std::initializer_list<QWidget *>{Command3, Command2, Command1[0], Label1})
        w->hide();
    Command4->setGeometry(Command2->geometry());
    Command5->setGeometry(Command1[0]->geometry());
    for (QWidget *w : std::initializer_list<QWidget *>{Label2, Text1_0, Text1_1, Label3, Label4})
        w->move(Label1->x(), w->y());
    for (QWidget *w : std::initializer_list<QWidget *>{Command4, Command5, Label2, Text1_0, Text1_1, Label3, Label4})
        w->show();
    Command4->setDefault(true);
    Text1_0->setFocus();
}

void frmMsgBoxDiagnostica::Command4_Click()
{
    const QString anomalia = Text1_0->toPlainText();
    const QString email = Text1_1->text();
    const QString lamentele = ControllaModuloInvio(anomalia, email);
    if (!lamentele.isEmpty()) {
        messaggi().Mostra(lamentele, Pulsanti::Ok, Icona::Critico, Titolo());
        return;
    }
    const QString titoloInvio = Titolo() + QStringLiteral(" - Invio dati diagnostici al servizio di assistenza tecnica");
    if (!ServizioConfigurato()) {
        messaggi().Mostra(MessaggioServizioNonConfigurato(), Pulsanti::Ok, Icona::Avviso, titoloInvio);
        accept();
        return;
    }
    const QString completo = RapportoDiagnosticoCompleto(fatti_, anomalia, email);
    // The user sees exactly what leaves the computer: the encoding carries Windows-1252 characters,
    // any other arrives as "?", and is shown so.
    if (messaggi().Mostra(QStringLiteral("Verranno inviati al servizio di assistenza tecnica i dati seguenti:\r\n\r\n") +
                              TestoCodificabile(completo),
                          Pulsanti::OkAnnulla, Icona::Domanda, titoloInvio) != Risposta::Ok)
        return;
    QString risposta;
    if (InternetDisponibile) {
        ClessidraAttiva clessidra;
        QUrlQuery corpo;
        corpo.addQueryItem(QStringLiteral("s"), QString::fromLatin1(QUrl::toPercentEncoding(Impostazioni.NumeroServizio)));
        corpo.addQueryItem(QStringLiteral("s1c"), CodificaEsadecimale(completo, OffsetCodificaAssistenza));
        risposta = InviaModuloUrl(IndirizzoServizio(QString::fromLatin1(PercorsoAssistenza)),
                                  corpo.toString(QUrl::FullyEncoded).toLatin1());
    }
    if (EstraiValoreTag(risposta, QStringLiteral("res")) == QLatin1String("OK"))
        messaggi().Mostra(QStringLiteral("Informazioni diagnostiche inviate al servizio di assistenza tecnica"),
                          Pulsanti::Ok, Icona::Informazione, Titolo());
    else
        messaggi().Mostra(QStringLiteral("Connessione Internet non disponibile."), Pulsanti::Ok, Icona::Avviso, titoloInvio);
    accept();
}

void frmMsgBoxDiagnostica::Command5_Click() { reject(); }
