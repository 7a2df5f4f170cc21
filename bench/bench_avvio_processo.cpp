// The program's start-up as a process, for a timer outside it (bench/avvio.sh): main()'s steps to the
// idle main window, then the process ends once the event loop has nothing left to do. With a project
// file as argument the project opens from the command line as part of the start-up. `scrivi FILE`
// writes the large project of the saving benchmark to FILE first.
#include "app/composizione.h"
#include "progetto_grande.h"
#include "shell/frm_main.h"
#include "model/stato_progetto.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

int main(int argc, char *argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "scrivi") {
        QCoreApplication app(argc, argv);
        bench::RiempiProgetto();
        bench::AmbienteGrande ambiente;
        InstallaAmbienteScrittura(&ambiente);
        const QByteArray file = CostruisciFileProgetto(false);
        InstallaAmbienteScrittura(nullptr);
        QFile f(QString::fromLocal8Bit(argv[2]));
        return !file.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(file) == file.size() ? 0 : 1;
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    PreparaApplicazione();
    const std::unique_ptr<frmMain> finestra = ComponiProgramma();
    if (!finestra->Avvia(QCoreApplication::arguments().mid(1)))
        return 1;
    finestra->show();
    QTimer::singleShot(0, &app, [&] {
        ProgettoModificato = false;
        finestra->close();
        QCoreApplication::quit();
    });
    return app.exec();
}
