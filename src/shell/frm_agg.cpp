/*
 * Fetches the setup of an update while showing its progress and letting the user stop it. Scarica
 * runs the transfer and returns when it ends; meanwhile the button and the window's close only set
 * annullato_, whose address the transfer receives. Progress comes back through a callback into
 * DownloadProgress.
 */
#include "shell/frm_agg.h"

#include "model/messaggi.h"
#include "shell/servizi_online.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

frmAgg::frmAgg(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmAgg"));
    setWindowTitle(QString::fromUtf8(TitoloApplicazione));
    setFixedSize(420, 132);
    Label1 = new QLabel(QStringLiteral("Scaricamento dell'aggiornamento in corso..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 12, 396, 24);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setGeometry(12, 48, 396, 24);
    Command1 = new QPushButton(QStringLiteral("Annulla"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(308, 88, 100, 30);
    connect(Command1, &QPushButton::clicked, this, [this] { annullato_ = true; });
}

void frmAgg::closeEvent(QCloseEvent *evento)
{
    annullato_ = true;
    // The close is refused because Scarica may still be running in this window; setting the flag
    // is what asks the transfer to stop.
    evento->ignore();
}

void frmAgg::DownloadProgress(const QString &intPercent)
{
    bool ok = false;
    const int n = intPercent.trimmed().toInt(&ok);
    // Text that is not a whole number leaves the bar as it was; "150" shows as 100 and "-5" as 0.
    if (ok)
        ProgressBar1->setValue(std::clamp(n, 0, 100));
}

bool frmAgg::Scarica(const QString &percorso, QString *errore)
{
    if (const QScreen *schermo = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(schermo->availableGeometry().center());
        move(r.topLeft());
    }
    // Modal while it runs: the download takes input for its Annulla button, and no other command starts.
    setWindowModality(Qt::ApplicationModal);
    // Cleared for each run: a cancel left from an earlier one would still be set when this
    // transfer starts.
    annullato_ = false;
    show();
    QFile::remove(percorso);
    ClessidraAttiva clessidra;
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);
    const bool ok = ScaricaFileVerificato(QString::fromLatin1(PercorsoSetup), percorso, MassimoSetup,
                                          [this](int percento) { DownloadProgress(QString::number(percento)); }, errore,
                                          &annullato_);
    // Only the bar is hidden here; the window itself is still shown on return.
    ProgressBar1->setVisible(false);
    return ok;
}
