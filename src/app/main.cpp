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
    AvviaProgramma(*finestra, QCoreApplication::arguments().mid(1));
    return app.exec();
}
