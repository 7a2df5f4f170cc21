// The program's start-up as a process, for a timer outside it (bench/avvio.sh): main()'s steps to the
// idle main window, then the process ends at the event loop's first turn. With a project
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
    QStringList argomenti = QCoreApplication::arguments().mid(1);
    // `--completo`: the process ends once the share of the start left for after the first paint
    // (the archive, the project of the command line) has run, not at the first turn of the loop.
    const bool completo = argomenti.value(0) == QLatin1String("--completo");
    if (completo)
        argomenti.removeFirst();
    PreparaApplicazione();
    const std::unique_ptr<frmMain> finestra = ComponiProgramma();
    auto fine = [&] {
        ProgettoModificato = false;
        finestra->close();
        QCoreApplication::quit();
    };
    if (completo)
        QObject::connect(finestra.get(), &frmMain::AvvioConcluso, &app, [&](bool riuscito) {
            if (riuscito)
                QTimer::singleShot(0, &app, fine);
        });
    AvviaProgramma(*finestra, argomenti);
    if (!completo)
        QTimer::singleShot(0, &app, fine);
    return app.exec();
}
