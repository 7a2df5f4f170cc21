#include "app/composizione.h"
#include "shell/frm_main.h"
#include "shell/messaggi_qt.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Morvek"));
    QCoreApplication::setApplicationName(QString::fromUtf8(TitoloApplicazione));

    InstallaTraduzioneQt(QLocale());
    const std::unique_ptr<frmMain> finestra = ComponiProgramma();
    if (!finestra->Avvia(QCoreApplication::arguments().mid(1)))
        return 1;
    finestra->show();
    return app.exec();
}
