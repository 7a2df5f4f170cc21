#include "shell/frm_main.h"

#include "shell/messaggi_qt.h"

#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>

const char *const TitoloApplicazione = "Rododiz Ovuvidedivez 10";

frmMain::frmMain(QWidget *parent) : QMainWindow(parent), mdi_(new QMdiArea(this))
{
    setWindowTitle(QString::fromUtf8(TitoloApplicazione));
    setCentralWidget(mdi_);
    menuBar();

    // Panel 1: messages; panel 2: unused here; panel 3: progress bars.
    for (int i = 0; i < 3; ++i) {
        pannelli_[i] = new QLabel(this);
        pannelli_[i]->setObjectName(QStringLiteral("pannello%1").arg(i + 1));
    }
    pannelli_[2]->setMinimumWidth(200);
    statusBar()->addWidget(pannelli_[0], 1);
    statusBar()->addPermanentWidget(pannelli_[1]);
    statusBar()->addPermanentWidget(pannelli_[2]);

    messaggi_ = std::make_unique<MessaggiQt>(this, pannelli_);
    InstallaMessaggi(messaggi_.get());
}

frmMain::~frmMain()
{
    if (&messaggi() == messaggi_.get())
        InstallaMessaggi(nullptr);
}
