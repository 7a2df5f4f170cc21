#include "app/composizione.h"
#include "shell/frm_main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The map's web view shares its graphics context with the windows; set before the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    PreparaApplicazione();
    const std::unique_ptr<frmMain> finestra = ComponiProgramma();
    // The window shows first; the archive, the project named on the command line and the rest of
    // the start follow its first paint. Without an archive the program ends.
    QObject::connect(finestra.get(), &frmMain::AvvioConcluso, &app, [](bool riuscito) {
        if (!riuscito)
            QCoreApplication::exit(1);
    });
    finestra->AvviaEMostra(QCoreApplication::arguments().mid(1));
    return app.exec();
}
