// The program's map page in a web view, for the map dialog and for the windows that only show a
// position. Only the map library's sources see the web engine: this header forward-declares it, and
// the windows outside that library reach the view through `CreatoreVistaMappa`.
#pragma once

#include <QWidget>

#include <functional>

class QString;
class QUrl;
class QWebEngineView;

// A web view on an off-the-record profile of its own (nothing kept on disk) whose every request
// goes through `RichiestaMappaConsentita` with the tile address `tessere`; it shows no error pages,
// opens no windows, keeps the page's script messages out of sight and navigates only to local files.
// The caller attaches the page's channel, if any.
QWebEngineView *CreaVistaMappa(const QString &tessere, QWidget *padre);

// A map that only shows: it loads a page of the map and tells when it arrived. Its page is told the
// tile address and nothing else, so a click on it reaches no window.
class VistaPaginaMappa : public QWidget {
public:
    using QWidget::QWidget;
    // Loads `pagina` without waiting; `arrivata` is called once with the outcome of the load.
    virtual void Carica(const QUrl &pagina, std::function<void(bool riuscita)> arrivata) = 0;
};

// How a window makes such a map; empty where the map library is not wired (the window then shows the
// coordinates only).
inline std::function<VistaPaginaMappa *(QWidget *padre)> &CreatoreVistaMappa()
{
    static std::function<VistaPaginaMappa *(QWidget *)> creatore;
    return creatore;
}
// Sets `CreatoreVistaMappa` to the web view above, with the settings' tile address.
void RegistraVistaMappa();
