// The view of the report window's text control: a text editor over one part of the control's
// document (body, header or footer) in normal, page or centred page layout, and the ruler above it.
#pragma once

#include <QImage>
#include <QTextEdit>
#include <QWidget>

#include <functional>

class ControlloTesto;

class VistaTesto : public QTextEdit {
    Q_OBJECT
public:
    explicit VistaTesto(ControlloTesto &ctl, QWidget *parent = nullptr);
    ~VistaTesto() override;

    // 0 normal (the text wraps at the window), 1 page layout, 2 page layout centred in the window.
    int ModoVista() const { return modo_; }
    void SetModoVista(int modo);
    // Percent of the page's natural size on the screen.
    int Zoom() const { return zoom_; }
    void SetZoom(int percento);
    // Follows a change of page size or margins, or of the part shown.
    void AggiornaPagina();
    // Dotted lines around the cells of tables, on the screen only.
    bool Griglia() const { return griglia_; }
    void SetGriglia(bool v);

    // What a paste puts at the caret: a picture, rich text or text of the clipboard's data.
    std::function<void(const QMimeData *)> incolla;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    ControlloTesto &ctl_;
    // The device the view's layout measures on: 96 dots per inch times the zoom, so fonts, table
    // widths, pictures and margins all scale alike.
    QImage dispositivo_;
    int modo_ = 2;
    int zoom_ = 100;
    bool griglia_ = false;
};

// A ruler in centimetres over the printable width of the page, with the margins shaded.
class RighelloTesto : public QWidget {
    Q_OBJECT
public:
    RighelloTesto(const ControlloTesto &ctl, const VistaTesto &vista, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    const ControlloTesto &ctl_;
    const VistaTesto &vista_;
};
