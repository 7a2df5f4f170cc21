#include "shell/frm_agg.h"

#include "model/messaggi.h"
#include "shell/servizi_online.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

frmAgg::frmAgg(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmAgg"));
    setWindowTitle(QString::fromUtf8(TitoloApplicazione));
    setFixedSize(420, 96);
    Label1 = new QLabel(QStringLiteral("Scaricamento dell'aggiornamento in corso..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 12, 396, 24);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setGeometry(12, 48, 396, 24);
}

void frmAgg::DownloadProgress(const QString &intPercent)
{
    bool ok = false;
    const int n = intPercent.trimmed().toInt(&ok);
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
    show();
    QFile::remove(percorso);
    ClessidraAttiva clessidra;
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);
    const bool ok = ScaricaFileVerificato(QString::fromLatin1(PercorsoSetup), percorso,
                                          [this](int percento) { DownloadProgress(QString::number(percento)); }, errore);
    ProgressBar1->setVisible(false);
    return ok;
}
