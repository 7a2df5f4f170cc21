// Start-up to the idle main window, timed: once with the archive created (a first start), then with
// the archive present, whose upgrade has nothing left to do. Settings, secrets and the archive live
// in a private temporary folder; the window is drawn offscreen.
#include "model/stato_progetto.h"
#include "platform/percorsi.h"
#include "shell/frm_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double Avvio(bool &riuscito)
{
    QElapsedTimer t;
    t.start();
    frmMain f;
    riuscito = f.Avvia({});
    f.show();
    QCoreApplication::processEvents();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    ProgettoModificato = false;
    f.close();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir casa;
    qputenv("HOME", casa.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (casa.path() + "/config").toUtf8());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Morvek"));
    QCoreApplication::setApplicationName(QString::fromUtf8(TitoloApplicazione));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, casa.path() + "/config");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, casa.path() + "/config");
    ImpostaCartellaAccantoProgramma(casa.path());

    bool ok = false;
    const double primo = Avvio(ok);
    if (!ok)
        return 1;
    std::vector<double> seguenti;
    for (int i = 0; i < 7; ++i) {
        seguenti.push_back(Avvio(ok));
        if (!ok)
            return 1;
    }
    std::sort(seguenti.begin(), seguenti.end());
    std::printf("archive created: %.0f ms\n", primo);
    std::printf("archive present: best %.0f ms, median %.0f ms (of %zu)\n", seguenti.front(),
                seguenti[seguenti.size() / 2], seguenti.size());
    return 0;
}
