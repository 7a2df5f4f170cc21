// The map module: the one part of the program that links the web engine. The program loads it when a
// map is first shown.
#include "tools/ui/modulo_mappa.h"

#include <QObject>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>
#include <QWebChannel>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <utility>

namespace {

// The page reaches only what the program allows.
class FiltroMappa final : public QWebEngineUrlRequestInterceptor {
public:
    FiltroMappa(std::function<bool(const QUrl &)> consentita, QObject *padre)
        : QWebEngineUrlRequestInterceptor(padre), consentita_(std::move(consentita))
    {
    }
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (!consentita_ || !consentita_(info.requestUrl()))
            info.block(true);
    }

private:
    std::function<bool(const QUrl &)> consentita_;
};

// The page's script errors and boxes stay out of sight.
class PaginaMappa final : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int, const QString &) override {}
    void javaScriptAlert(const QUrl &, const QString &) override {}
    bool javaScriptConfirm(const QUrl &, const QString &) override { return false; }
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        // Only the program's own page is ever shown.
        return !isMainFrame || url.isLocalFile();
    }
};

// The one object the page sees: the tile address, and the slot its click calls.
class PonteMappa final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString tessere READ tessere CONSTANT)
public:
    PonteMappa(const QString &tessere, std::function<void(double, double)> punto, QObject *padre)
        : QObject(padre), tessere_(tessere), punto_(std::move(punto))
    {
    }
    QString tessere() const { return tessere_; }

public slots:
    void Punto(double latitudine, double longitudine)
    {
        if (punto_)
            punto_(latitudine, longitudine);
    }

private:
    QString tessere_;
    std::function<void(double, double)> punto_;
};

class PaginaWeb final : public PaginaWebMappa {
public:
    PaginaWeb(const QString &tessere, std::function<bool(const QUrl &)> consentita,
              std::function<void(double, double)> punto, QWidget *padre)
        : PaginaWebMappa(padre)
    {
        vista_ = new QWebEngineView(this);
        vista_->setObjectName(QStringLiteral("VistaWeb"));
        // The view's profile is its own and keeps nothing on disk.
        profilo_ = new QWebEngineProfile(this);
        profilo_->setUrlRequestInterceptor(new FiltroMappa(std::move(consentita), profilo_));
        profilo_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        auto *pagina = new PaginaMappa(profilo_, this);
        pagina->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        pagina->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        pagina->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        auto *canale = new QWebChannel(this);
        canale->registerObject(QStringLiteral("ponte"), new PonteMappa(tessere, std::move(punto), canale));
        pagina->setWebChannel(canale);
        vista_->setPage(pagina);
        vista_->setContextMenuPolicy(Qt::NoContextMenu);
        auto *l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(vista_);
        connect(pagina, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
            if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus || info.url() != pagina_)
                return;
            if (auto a = std::exchange(arrivata_, {}))
                a(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
        });
    }
    ~PaginaWeb() override
    {
        arrivata_ = {};
        // The page goes before its profile, as the engine asks.
        QWebEnginePage *pagina = vista_->page();
        delete vista_;
        delete pagina;
    }

    void Carica(const QUrl &pagina, std::function<void(bool)> arrivata) override
    {
        pagina_ = pagina;
        arrivata_ = std::move(arrivata);
        vista_->load(pagina);
    }

    void EseguiScript(const QString &script, std::function<void(const QVariant &)> fatto) override
    {
        vista_->page()->runJavaScript(script, [fatto = std::move(fatto)](const QVariant &v) {
            if (fatto)
                fatto(v);
        });
    }

private:
    QWebEngineView *vista_ = nullptr;
    QWebEngineProfile *profilo_ = nullptr;
    QUrl pagina_;
    std::function<void(bool)> arrivata_;
};

class ModuloMappaWeb final : public QObject, public ModuloMappa {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ModuloMappa_iid)
    Q_INTERFACES(ModuloMappa)
public:
    PaginaWebMappa *CreaPagina(const QString &tessere, std::function<bool(const QUrl &)> consentita,
                               std::function<void(double, double)> punto, QWidget *padre) override
    {
        return new PaginaWeb(tessere, std::move(consentita), std::move(punto), padre);
    }
};

} // namespace

#include "modulo_mappa_web.moc"
