// The map's web view lives in a module of its own (a plugin loaded on first use), so that the program
// and its windows link no web engine and a start-up loads none. The windows see only this interface.
#pragma once

#include <QWidget>
#include <QtPlugin>

#include <functional>

class QString;
class QUrl;
class QVariant;

// A web view on the map page, made by the module.
class PaginaWebMappa : public QWidget {
public:
    using QWidget::QWidget;
    // Loads `pagina` without waiting; `arrivata` is called once with the outcome of the load of the
    // page asked last (a load cut short by a newer one says nothing).
    virtual void Carica(const QUrl &pagina, std::function<void(bool riuscita)> arrivata) = 0;
    // Runs a script in the page and hands its result to `fatto`.
    virtual void EseguiScript(const QString &script, std::function<void(const QVariant &)> fatto) = 0;
};

class ModuloMappa {
public:
    virtual ~ModuloMappa() = default;
    // A web view on an off-the-record profile of its own (nothing kept on disk) whose every request
    // goes through `consentita`; it shows no error pages, opens no windows, keeps the page's script
    // messages out of sight and navigates only to local files. Its page sees one object, "ponte",
    // with the tile address `tessere` and the slot `Punto(lat, lng)` that calls `punto` (when given).
    virtual PaginaWebMappa *CreaPagina(const QString &tessere, std::function<bool(const QUrl &)> consentita,
                                       std::function<void(double, double)> punto, QWidget *padre) = 0;
};

#define ModuloMappa_iid "it.morvek.deruvod.ModuloMappa/1"
Q_DECLARE_INTERFACE(ModuloMappa, ModuloMappa_iid)

// The module, loaded at the first call; nullptr when it is not installed or does not load.
ModuloMappa *CaricaModuloMappa();
// Where the module is looked for: "moduli/deruvod_mappa.so" beside the program, unless set.
QString PercorsoModuloMappa();
// Sets the module's path (the tests point at the build's module or at a missing file). A module
// already loaded stays loaded; the next `CaricaModuloMappa` looks at the new path.
void ImpostaPercorsoModuloMappa(const QString &percorso);
// The text shown where the map would be when the module is missing.
QString AvvisoMappaNonDisponibile();
