#include "tools/ui/frm_browser2.h"

#include "dialogs/fornitore_dialoghi.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "platform/colori_ole.h"
#include "servizi_finestre/frm_msg_box.h"
#include "servizi_finestre/variabili_avvio.h"
#include "tools/georeferenziazione.h"
#include "tools/ui/modulo_mappa.h"
#include "platform/ui/genitore_dialoghi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString Titolo() { return QString::fromUtf8(TitoloApplicazione) + QStringLiteral(" - Georeferenziazione"); }

// The coordinate boxes take the keys of signed numbers; "," and "." become the decimal separator.
class FiltroCoordinate final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *casella = qobject_cast<QLineEdit *>(o);
        if (casella && e->type() == QEvent::FocusIn)
            QTimer::singleShot(0, casella, &QLineEdit::selectAll);
        if (!casella || e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        const QString t = k->text();
        if (t.size() != 1 || !t[0].isPrint() || (k->modifiers() & Qt::ControlModifier))
            return false;
        const int originale = t[0].unicode();
        int codice = originale;
        FiltraTastoNumericoConSegno(codice);
        if (codice == originale)
            return false;
        if (codice != 0)
            casella->insert(QString(QChar(codice)));
        return true;
    }
};

class SelezionaTutto final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (auto *c = qobject_cast<QLineEdit *>(o); c && e->type() == QEvent::FocusIn)
            QTimer::singleShot(0, c, &QLineEdit::selectAll);
        return false;
    }
};

} // namespace

frmBrowser2::frmBrowser2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBrowser2"));
    setWindowTitle(QStringLiteral("Georeferenziazione immobile"));
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    resize(PixelDaTwips(12000, dpi), PixelDaTwips(9000, dpi));

    auto *l = new QVBoxLayout(this);
    auto *campi = new QGridLayout;
    l->addLayout(campi);
    TextIndirizzo = new QLineEdit(this);
    TextIndirizzo->setObjectName(QStringLiteral("TextIndirizzo"));
    TextLat = new QLineEdit(this);
    TextLat->setObjectName(QStringLiteral("TextLat"));
    TextLng = new QLineEdit(this);
    TextLng->setObjectName(QStringLiteral("TextLng"));
    CommandGeoreferenziazione = new QPushButton(QStringLiteral("Effettua georeferenziazione tramite indirizzo"), this);
    CommandGeoreferenziazione->setObjectName(QStringLiteral("CommandGeoreferenziazione"));
    CommandTovaCoordinate = new QPushButton(QStringLiteral("Effettua georeferenziazione tramite coordinate"), this);
    CommandTovaCoordinate->setObjectName(QStringLiteral("CommandTovaCoordinate"));
    campi->addWidget(new QLabel(QStringLiteral("Indirizzo"), this), 0, 0);
    campi->addWidget(TextIndirizzo, 0, 1, 1, 3);
    campi->addWidget(CommandGeoreferenziazione, 0, 4);
    campi->addWidget(new QLabel(QStringLiteral("Latitudine"), this), 1, 0);
    campi->addWidget(TextLat, 1, 1);
    campi->addWidget(new QLabel(QStringLiteral("Longitudine"), this), 1, 2);
    campi->addWidget(TextLng, 1, 3);
    campi->addWidget(CommandTovaCoordinate, 1, 4);
    auto *tutto = new SelezionaTutto(this);
    TextIndirizzo->installEventFilter(tutto);
    auto *filtro = new FiltroCoordinate(this);
    TextLat->installEventFilter(filtro);
    TextLng->installEventFilter(filtro);

    // The module's web view on a profile of its own that keeps nothing on disk and filters every
    // request; a click on the page comes back as a point.
    if (ModuloMappa *modulo = CaricaModuloMappa()) {
        const QString tessere = Impostazioni.IndirizzoMappa;
        WebBrowser1 = modulo->CreaPagina(
            tessere, [tessere](const QUrl &u) { return RichiestaMappaConsentita(u, tessere); },
            [this](double latitudine, double longitudine) { PuntoMappa(latitudine, longitudine); }, this);
        WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
        l->addWidget(WebBrowser1, 1);
    } else {
        senzaMappa_ = new QLabel(AvvisoMappaNonDisponibile(), this);
        senzaMappa_->setObjectName(QStringLiteral("WebBrowser1"));
        senzaMappa_->setAlignment(Qt::AlignCenter);
        senzaMappa_->setWordWrap(true);
        senzaMappa_->setFrameShape(QFrame::StyledPanel);
        l->addWidget(senzaMappa_, 1);
    }

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    Ok = new QPushButton(QStringLiteral("Ok"), this);
    Ok->setObjectName(QStringLiteral("Command1(2)"));
    Ok->setDefault(true);
    Annulla = new QPushButton(QStringLiteral("Annulla"), this);
    Annulla->setObjectName(QStringLiteral("Command1(1)"));
    pulsanti->addWidget(Ok);
    pulsanti->addWidget(Annulla);
    l->addLayout(pulsanti);

    connect(CommandGeoreferenziazione, &QPushButton::clicked, this, [this] {
        GeoreferenziaIndirizzo();
        CaricaMappa();
    });
    connect(CommandTovaCoordinate, &QPushButton::clicked, this, &frmBrowser2::CommandTovaCoordinate_Click);
    connect(Ok, &QPushButton::clicked, this, &frmBrowser2::Ok_Click);
    connect(Annulla, &QPushButton::clicked, this, &frmBrowser2::Annulla_Click);

    Carica();
}

frmBrowser2::~frmBrowser2() = default;

QWidget *frmBrowser2::Vista() const
{
    if (WebBrowser1)
        return WebBrowser1;
    return senzaMappa_;
}

void frmBrowser2::Carica()
{
    EsitoDialogo.clear();
    const TipoDatiProgetto &d = DatiProgetto;
    TextIndirizzo->setText((d.immobile_indirizzo + QLatin1Char(' ') + d.immobile_civico + QLatin1Char(' ') +
                            d.DatiClimatici.comune).trimmed());
    lat_ = d.latitudine_effettiva;
    lng_ = d.longitudine_effettiva;
    TextLat->setText(TestoCoordinata(lat_));
    TextLng->setText(TestoCoordinata(lng_));
    if (d.latitudine_effettiva == 0 && d.longitudine_effettiva == 0)
        GeoreferenziaIndirizzo();
    CaricaMappa();
}

bool frmBrowser2::GeoreferenziaIndirizzo()
{
    EsitoGeocodifica esito;
    {
        ClessidraAttiva clessidra;
        esito = GeocodificaIndirizzo(Impostazioni.IndirizzoGeocodifica, TextIndirizzo->text(), Impostazioni.ChiaveGeocodifica);
    }
    if (!esito.riuscita) {
        messaggi().Mostra(esito.messaggio, Pulsanti::Ok, Icona::Avviso, Titolo());
        return false;
    }
    lat_ = esito.latitudine;
    lng_ = esito.longitudine;
    TextLat->setText(TestoCoordinata(lat_));
    TextLng->setText(TestoCoordinata(lng_));
    return true;
}

void frmBrowser2::CaricaMappa()
{
    pagina_ = IndirizzoPaginaMappa(PercorsoPaginaMappa(), lat_, lng_, ModalitaDebug);
    if (!WebBrowser1) {
        esitoCaricamento_ = 0;
        return;
    }
    esitoCaricamento_ = -1;
    setCursor(Qt::WaitCursor);
    WebBrowser1->Carica(pagina_, [this](bool ok) {
        esitoCaricamento_ = ok ? 1 : 0;
        unsetCursor();
        emit MappaCaricata(ok);
    });
}

void frmBrowser2::LeggiCaselleCoordinate()
{
    lat_ = LeggiCoordinata(TextLat->text());
    lng_ = LeggiCoordinata(TextLng->text());
    const auto [latMossa, lngMossa] = LimitaCoordinate(lat_, lng_);
    if (latMossa)
        TextLat->setText(TestoCoordinata(lat_));
    if (lngMossa)
        TextLng->setText(TestoCoordinata(lng_));
}

void frmBrowser2::CommandTovaCoordinate_Click()
{
    LeggiCaselleCoordinate();
    CaricaMappa();
}

void frmBrowser2::PuntoMappa(double latitudine, double longitudine)
{
    if (!std::isfinite(latitudine) || !std::isfinite(longitudine) || (latitudine == 0 && longitudine == 0))
        return;
    emit PuntoScelto(latitudine, longitudine);
    TextLat->setText(TestoCoordinata(latitudine));
    TextLng->setText(TestoCoordinata(longitudine));
    CommandTovaCoordinate_Click();
}

void frmBrowser2::Ok_Click()
{
    // The project takes the point the boxes show, typed, geocoded or clicked, held to the same bounds
    // as the coordinates button.
    LeggiCaselleCoordinate();
    bool memorizza = PosizioneInItalia(lat_, lng_);
    if (!memorizza)
        memorizza = messaggi().Mostra(QStringLiteral("Attenzione! Le coordinate GIS selezionate sono esterne ai confini "
                                                     "dell'Italia. Si vogliono utilizzare egualmente questi dati?"),
                                      Pulsanti::SiNo, Icona::Avviso, QString::fromUtf8(TitoloApplicazione)) == Risposta::Si;
    if (memorizza) {
        EsitoDialogo = QStringLiteral("ok");
        DatiProgetto.latitudine_effettiva = float(lat_);
        DatiProgetto.longitudine_effettiva = float(lng_);
    }
    accept();
}

void frmBrowser2::Annulla_Click()
{
    EsitoDialogo.clear();
    reject();
}

void frmBrowser2::EseguiScript(const QString &script, std::function<void(const QVariant &)> fatto)
{
    if (WebBrowser1)
        WebBrowser1->EseguiScript(script, std::move(fatto));
}

void RegistraDialogoMappa()
{
    RegistraDialogo(QStringLiteral("frmBrowser2"), [](const QVariantMap &) {
        frmBrowser2 d(GenitoreDialoghi());
        d.exec();
        return RispostaDialogo{EsitoDialogo == QLatin1String("ok"), {}};
    });
}

