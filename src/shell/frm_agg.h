// The download window of an update: a progress bar, its caption and a button that cancels, shown
// while the package is fetched.
#pragma once

#include <QWidget>

class QCloseEvent;
class QLabel;
class QProgressBar;
class QPushButton;

class frmAgg : public QWidget {
    Q_OBJECT
public:
    explicit frmAgg(QWidget *parent = nullptr);

    QProgressBar *ProgressBar1;
    QLabel *Label1;
    // Stops the download; the window is modal while it runs, so this is the one control the user reaches.
    QPushButton *Command1;

    // Sets the bar to the whole percentage written in `intPercent` (0 to 100).
    void DownloadProgress(const QString &intPercent);

    // Shows the window centred and downloads the setup into `percorso` (an earlier file there is
    // removed first), checking its signature; hides the bar when done. False with the reason.
    bool Scarica(const QString &percorso, QString *errore);

protected:
    // Closing the window stops the download, as Annulla does.
    void closeEvent(QCloseEvent *evento) override;

private:
    bool annullato_ = false;
};
