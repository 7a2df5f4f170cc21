// The baseline of the start-up: an empty main window started and ended as bench_avvio_processo is.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow finestra;
    finestra.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
