// A map that only shows a position, for the windows that have one (the climate archive's map tab).
// The web view comes from the map module (tools/ui/modulo_mappa.h); nothing here sees the web engine.
#pragma once

#include <QWidget>

#include <functional>

class QUrl;

// A map that only shows: it loads a page of the map and tells when it arrived. Its page is told the
// tile address and nothing else, so a click on it reaches no window.
class VistaPaginaMappa : public QWidget {
public:
    using QWidget::QWidget;
    // Loads `pagina` without waiting; `arrivata` is called once with the outcome of the load.
    virtual void Carica(const QUrl &pagina, std::function<void(bool riuscita)> arrivata) = 0;
};

// How a window makes such a map; empty where the map is not wired, and returning nullptr when the map
// module is missing (the window then shows the coordinates only, and why).
inline std::function<VistaPaginaMappa *(QWidget *padre)> &CreatoreVistaMappa()
{
    static std::function<VistaPaginaMappa *(QWidget *)> creatore;
    return creatore;
}
// Sets `CreatoreVistaMappa` to a view of the map module, with the settings' tile address.
void RegistraVistaMappa();
