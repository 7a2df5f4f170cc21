#include "shell/messaggi_qt.h"
#include "platform/ui/genitore_dialoghi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <vector>

MessaggiQt::MessaggiQt(QWidget *finestra, std::array<QLabel *, 3> pannelli, QObject *parent)
    : QObject(parent), finestra_(finestra), timer_(new QTimer(this))
{
    for (int i = 0; i < 3; ++i)
        pannelli_[i] = pannelli[i];
    // The tick clears panel 1 and the timer keeps running, so a later message is cleared in turn.
    connect(timer_, &QTimer::timeout, this, [this] { ScriviPannello(1, QString()); });
}

MessaggiQt::~MessaggiQt()
{
    while (clessidre_ > 0)
        Clessidra(false);
}

Risposta MessaggiQt::Mostra(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo,
                            int predefinito)
{
    return MostraConDettagli(testo, QString(), pulsanti, icona, titolo, predefinito);
}

Risposta MessaggiQt::MostraConDettagli(const QString &testo, const QString &dettagli, Pulsanti pulsanti, Icona icona,
                                       const QString &titolo, int predefinito)
{
    QMessageBox box(GenitoreDialoghi(finestra_));
    // Texts come from files and servers too: never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(testo);
    if (!dettagli.trimmed().isEmpty())
        box.setDetailedText(dettagli.trimmed());
    box.setWindowTitle(titolo.isEmpty() ? QCoreApplication::applicationName() : titolo);
    switch (icona) {
    case Icona::Nessuna: box.setIcon(QMessageBox::NoIcon); break;
    case Icona::Informazione: box.setIcon(QMessageBox::Information); break;
    case Icona::Avviso: box.setIcon(QMessageBox::Warning); break;
    case Icona::Critico: box.setIcon(QMessageBox::Critical); break;
    case Icona::Domanda: box.setIcon(QMessageBox::Question); break;
    }
    std::vector<std::pair<QString, Risposta>> voci;
    switch (pulsanti) {
    case Pulsanti::Ok: voci = {{"OK", Risposta::Ok}}; break;
    case Pulsanti::OkAnnulla: voci = {{"OK", Risposta::Ok}, {"Annulla", Risposta::Annulla}}; break;
    case Pulsanti::SiNo: voci = {{"Sì", Risposta::Si}, {"No", Risposta::No}}; break;
    case Pulsanti::SiNoAnnulla:
        voci = {{"Sì", Risposta::Si}, {"No", Risposta::No}, {"Annulla", Risposta::Annulla}};
        break;
    case Pulsanti::RiprovaAnnulla: voci = {{"Riprova", Risposta::Riprova}, {"Annulla", Risposta::Annulla}}; break;
    case Pulsanti::InterrompiRiprovaIgnora:
        voci = {{"Interrompi", Risposta::Interrompi}, {"Riprova", Risposta::Riprova}, {"Ignora", Risposta::Ignora}};
        break;
    }
    std::vector<QPushButton *> bottoni;
    for (const auto &[etichetta, risposta] : voci) {
        const bool rinuncia = risposta == Risposta::Annulla || risposta == Risposta::No;
        bottoni.push_back(box.addButton(etichetta, rinuncia ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    }
    if (predefinito >= 0 && predefinito < static_cast<int>(bottoni.size()))
        box.setDefaultButton(bottoni[predefinito]);
    // Escape answers the cancelling button, or the only one.
    for (std::size_t i = 0; i < voci.size(); ++i)
        if (voci[i].second == Risposta::Annulla || voci.size() == 1)
            box.setEscapeButton(bottoni[i]);

    // A box must be usable even while the hourglass is up.
    const bool conClessidra = clessidre_ > 0;
    if (conClessidra)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    if (conClessidra)
        QApplication::restoreOverrideCursor();

    for (std::size_t i = 0; i < bottoni.size(); ++i)
        if (box.clickedButton() == bottoni[i])
            return voci[i].second;
    // Closed from the title bar: the cancelling answer when there is one.
    for (const auto &v : voci)
        if (v.second == Risposta::Annulla)
            return v.second;
    return voci.back().second;
}

void MessaggiQt::ScriviPannello(int pannello, const QString &testo)
{
    if (pannello >= 1 && pannello <= 3 && pannelli_[pannello - 1])
        pannelli_[pannello - 1]->setText(testo);
}

QString MessaggiQt::TestoPannello(int pannello) const
{
    if (pannello >= 1 && pannello <= 3 && pannelli_[pannello - 1])
        return pannelli_[pannello - 1]->text();
    return {};
}

int MessaggiQt::LarghezzaPannelloTwips(int pannello) const
{
    if (pannello < 1 || pannello > 3 || !pannelli_[pannello - 1])
        return 0;
    QLabel *l = pannelli_[pannello - 1];
    const qreal dpi = l->screen() ? l->screen()->logicalDotsPerInchX() : 96.0;
    return static_cast<int>(l->width() * 1440.0 / dpi);
}

void MessaggiQt::RiavviaTimerMessaggio(int millisecondi)
{
    timer_->stop();
    timer_->setInterval(millisecondi);
    timer_->start();
}

void MessaggiQt::Beep() { QApplication::beep(); }

void MessaggiQt::Clessidra(bool attiva)
{
    if (attiva) {
        ++clessidre_;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (clessidre_ > 0) {
        --clessidre_;
        QApplication::restoreOverrideCursor();
    }
}

void MessaggiQt::ElaboraEventi()
{
    QCoreApplication::processEvents(inputSospeso_ > 0 ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}

void MessaggiQt::SospendiInputUtente(bool sospendi)
{
    if (sospendi)
        ++inputSospeso_;
    else if (inputSospeso_ > 0)
        --inputSospeso_;
}

bool InstallaTraduzioneQt(const QLocale &locale)
{
    // One for the whole run, owned by the application.
    auto *traduzione = new QTranslator(QCoreApplication::instance());
    if (!traduzione->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduzione;
        return false;
    }
    return QCoreApplication::installTranslator(traduzione);
}
