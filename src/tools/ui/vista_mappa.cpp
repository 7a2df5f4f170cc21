#include "tools/ui/vista_mappa.h"

#include "impostazioni/impostazioni_programma.h"
#include "tools/georeferenziazione.h"

#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <utility>

namespace {

// The page reaches its own files and the tile host, nothing else.
class FiltroMappa final : public QWebEngineUrlRequestInterceptor {
public:
    FiltroMappa(const QString &tessere, QObject *padre) : QWebEngineUrlRequestInterceptor(padre), tessere_(tessere) {}
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (!RichiestaMappaConsentita(info.requestUrl(), tessere_))
            info.block(true);
    }

private:
    QString tessere_;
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

// The view owns its profile and lets its page go first, as the engine asks.
class VistaWeb final : public QWebEngineView {
public:
    VistaWeb(const QString &tessere, QWidget *padre) : QWebEngineView(padre)
    {
        auto *profilo = new QWebEngineProfile(this);
        profilo->setUrlRequestInterceptor(new FiltroMappa(tessere, profilo));
        profilo->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        auto *pagina = new PaginaMappa(profilo, this);
        pagina->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        pagina->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        pagina->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        setPage(pagina);
        setContextMenuPolicy(Qt::NoContextMenu);
    }
    ~VistaWeb() override { delete page(); }
};

// The one thing the page of a map that only shows is told: where its tiles come from.
class TessereMappa final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString tessere READ tessere CONSTANT)
public:
    TessereMappa(const QString &tessere, QObject *padre) : QObject(padre), tessere_(tessere) {}
    QString tessere() const { return tessere_; }

private:
    QString tessere_;
};

class VistaSoloMappa final : public VistaPaginaMappa {
public:
    explicit VistaSoloMappa(QWidget *padre) : VistaPaginaMappa(padre)
    {
        const QString tessere = Impostazioni.IndirizzoMappa.trimmed();
        vista_ = CreaVistaMappa(tessere, this);
        vista_->setObjectName(QStringLiteral("VistaMappa"));
        auto *canale = new QWebChannel(this);
        canale->registerObject(QStringLiteral("ponte"), new TessereMappa(tessere, canale));
        vista_->page()->setWebChannel(canale);
        auto *l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(vista_);
        // Only the end of the page asked last counts: a load it cut short says nothing.
        connect(vista_->page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
            if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus || info.url() != pagina_)
                return;
            if (auto a = std::exchange(arrivata_, {}))
                a(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
        });
    }
    ~VistaSoloMappa() override
    {
        arrivata_ = {};
        delete vista_;
    }

    void Carica(const QUrl &pagina, std::function<void(bool)> arrivata) override
    {
        pagina_ = pagina;
        arrivata_ = std::move(arrivata);
        vista_->load(pagina);
    }

private:
    QWebEngineView *vista_ = nullptr;
    QUrl pagina_;
    std::function<void(bool)> arrivata_;
};

} // namespace

QWebEngineView *CreaVistaMappa(const QString &tessere, QWidget *padre) { return new VistaWeb(tessere, padre); }

void RegistraVistaMappa()
{
    CreatoreVistaMappa() = [](QWidget *padre) -> VistaPaginaMappa * { return new VistaSoloMappa(padre); };
}

#include "vista_mappa.moc"
