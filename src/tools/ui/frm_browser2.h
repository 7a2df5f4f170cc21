// The georeferencing dialog: the building's position by its address (the geocoding service), by
// typed coordinates or by a click on the program's own map page, shown in the map module's web view.
// Without the module the dialog still takes the address and the coordinates, and says where the map
// would be.
#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class PaginaWebMappa;

class frmBrowser2 : public QDialog {
    Q_OBJECT
public:
    explicit frmBrowser2(QWidget *parent = nullptr);
    ~frmBrowser2() override;

    QLineEdit *TextIndirizzo = nullptr, *TextLat = nullptr, *TextLng = nullptr;
    QPushButton *CommandGeoreferenziazione = nullptr, *CommandTovaCoordinate = nullptr;
    QPushButton *Ok = nullptr, *Annulla = nullptr;

    // The current position: what the map shows and Ok stores.
    double Latitudine() const { return lat_; }
    double Longitudine() const { return lng_; }

    // The address to the geocoding service; on success the boxes and the position change.
    bool GeoreferenziaIndirizzo();
    // The map page at the current position.
    void CaricaMappa();
    // The boxes read into the position, held to the bounds (a box beyond them shows the bound).
    void LeggiCaselleCoordinate();
    // The coordinates button: the boxes read, clamped and the map reloaded.
    void CommandTovaCoordinate_Click();
    void Ok_Click();
    void Annulla_Click();
    // A point picked on the map (the page's channel object calls it): both boxes written and the
    // coordinates button run.
    void PuntoMappa(double latitudine, double longitudine);

    // The page last asked, and whether its load finished well; -1 while loading.
    QUrl PaginaRichiesta() const { return pagina_; }
    int EsitoCaricamento() const { return esitoCaricamento_; }
    // Runs a script in the page and hands its result to `fatto` (tests and the developer); without the
    // map module `fatto` is not called.
    void EseguiScript(const QString &script, std::function<void(const QVariant &)> fatto);
    // The map's view, or the label that stands in its place without the map module.
    QWidget *Vista() const;

signals:
    void MappaCaricata(bool riuscita);
    // A point of the map reached the dialog.
    void PuntoScelto(double latitudine, double longitudine);

private:
    void Carica();

    PaginaWebMappa *WebBrowser1 = nullptr;
    QLabel *senzaMappa_ = nullptr;
    double lat_ = 0, lng_ = 0;
    QUrl pagina_;
    int esitoCaricamento_ = -1;
};

// Registers the dialog "frmBrowser2" in the dialog registry: it opens on the open project and answers
// confirmed when Ok stored a position.
void RegistraDialogoMappa();
