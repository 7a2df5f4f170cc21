// The main window: a multiple-document frame with its menu bar and three-panel status bar.
#pragma once

#include <QMainWindow>

#include <array>
#include <memory>

class QLabel;
class QMdiArea;
class MessaggiQt;

extern const char *const TitoloApplicazione;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    QMdiArea *mdiArea() const { return mdi_; }
    QLabel *pannelloStato(int pannello) const { return pannelli_.at(pannello - 1); }

private:
    QMdiArea *mdi_;
    std::array<QLabel *, 3> pannelli_{};
    std::unique_ptr<MessaggiQt> messaggi_;
};
