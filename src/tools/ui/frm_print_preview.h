// The print preview of a report document: one or two pages fitted to the window, or one page at
// 75 % or 100 % with scroll bars; pages drawn by the paginator, printing through the report window's
// print routine.
#pragma once

#include "tools/anteprima.h"

#include <QDialog>

#include <functional>
#include <memory>

class ControlloTesto;
class Impaginazione;
class QLabel;
class QPushButton;
class QScrollBar;
class frmPrintPreview;

// A page box: paints its page of the preview at the zoom that fits it.
class BoxPagina : public QWidget {
    Q_OBJECT
public:
    BoxPagina(frmPrintPreview &anteprima, bool seconda, QWidget *parent);
    // The page it painted last (0: blank) and the zoom it used.
    int paginaDisegnata = 0, zoomDisegnato = 0;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    frmPrintPreview &anteprima_;
    bool seconda_;
};

class frmPrintPreview : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintPreview(QWidget *parent = nullptr);
    ~frmPrintPreview() override;

    // Takes the pages of `tx` and the print routine, then shows the window modally.
    void ShowPreview(const ControlloTesto &tx, std::function<void()> stampa);
    // The same without showing it (the first part of ShowPreview).
    void Prepara(const ControlloTesto &tx, std::function<void()> stampa);

    void ImpostaLivelloZoom(int livello);
    void btnNext_Click();
    void btnPrevious_Click();
    void btnPages_Click();
    void btnPrint_Click();
    // A left click released over a page box at `x`, `y` (pixels in the box).
    void ClicPagina(bool seconda, int x, int y, bool maiuscolo);

    int Pagina() const { return pagina_; }
    int Livello() const { return livello_; }
    bool DuePagine() const { return duePagine_; }
    const Impaginazione *Pagine() const { return pagine_.get(); }
    // The layout in twips as last applied.
    const DisposizioneAnteprima &Disposizione() const { return disposizione_; }
    double TwipsPerPixel() const;

    QWidget *Frame1 = nullptr, *picMain = nullptr;
    QPushButton *btnPrint = nullptr, *btnNext = nullptr, *btnPrevious = nullptr, *btnPages = nullptr;
    QPushButton *btnZoomIn = nullptr, *btnZoomOut = nullptr, *btnClose = nullptr;
    QLabel *lblPage = nullptr;
    BoxPagina *picPage1 = nullptr, *picPage2 = nullptr;
    QScrollBar *scrollH = nullptr, *scrollV = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void AggiornaComandi();
    void Disponi();
    void RidisegnaPagine();

    std::unique_ptr<Impaginazione> pagine_;
    std::function<void()> stampa_;
    int pagina_ = 1, livello_ = 0;
    bool duePagine_ = false;
    DisposizioneAnteprima disposizione_;
};

// Makes the report window open this preview.
void InstallaAnteprimaStampa();
