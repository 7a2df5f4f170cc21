#include "editor/pagina_localita.h"

#include "archives/archivio_dati_climatici.h"
#include "dialogs/fornitore_dialoghi.h"
#include "editor/localita.h"
#include "editor/menu_progetto.h"
#include "editor/progetto.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/clima.h"
#include "model/dati_climatici.h"
#include "model/input.h"
#include "model/legami.h"
#include "model/messaggi.h"
#include "model/stato_progetto.h"
#include "model/progetto.h"
#include "platform/ui/flex_grid.h"
#include "platform/richieste_web.h"
#include "platform/valori.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr Legame Codice(int indice, const char *elemento, const char *didascalia)
{
    Legame l;
    l.famiglia = FamigliaCasella::TextDatiClimatici;
    l.indice = indice;
    l.elemento = elemento;
    l.dove = DoveCampo::DatiClimatici;
    l.tipo = TipoLegame::Testo;
    l.controllo = ControlloLegame::Nessuno;
    l.lunghezzaMassima = 10;
    l.didascalia = didascalia;
    return l;
}

constexpr Legame CodiciLocalita[] = {Codice(0, "CAP", "CAP"), Codice(1, "Istat", "Codice ISTAT"),
                                     Codice(2, "CodiceCatasto", "Codice catastale")};
const char *const SuggerimentiCodici[] = {"CAP dell'immobile in esame - Campo editabile",
                                          "Codice ISTAT del Comune - Campo editabile",
                                          "Codice catastale del Comune - Campo editabile"};

// A value label and the caption beside it, by page.
struct ValoreLocalita {
    int pagina;          // of vsIndexTab4
    int etichetta;       // Label1 index of the caption, -1 for a caption without one
    const char *didascalia;
    int valore;          // Label2 index
};
const ValoreLocalita Valori[] = {
    {0, 5, "Comune", 0},           {0, 56, "Provincia", 15},
    {0, -1, "Regione", 13},        {0, 29, "Altezza sul livello del mare [m]", 11},
    {0, 28, "Latitudine", 4},      {0, 27, "Longitudine", 5},
    {1, 23, "Zona Climatica", 6},  {1, 24, "Temp. esterna di riferimento [°C]", 8},
    {1, 25, "Periodo di riscaldamento [G]", 10}, {1, 26, "Gradi Giorno [GG]", 3},
    {2, 20, "Zona di vento", 7},   {2, 21, "Velocità [m/s]", 9},
};

const char *const SuggerimentiEmblemi[] = {
    "Simbolo della Regione: cliccare con il tasto destro del mouse per modificarlo e/o inserirlo",
    "Simbolo della Provincia: cliccare con il tasto destro del mouse per modificarlo e/o inserirlo",
    "Simbolo del Comune: cliccare con il tasto destro del mouse per modificarlo e/o inserirlo"};

QString S(const char *t) { return QString::fromUtf8(t); }

template <class T>
T *Figlio(const progetto &p, const QString &nome)
{
    return p.PerNome<T>(nome);
}

QLabel *Valore(const progetto &p, int i) { return Figlio<QLabel>(p, QStringLiteral("Label2(%1)").arg(i)); }

// The page's own area: a widget in the page's layout (one is made when the page has none).
QWidget *Area(progetto &p, int pagina)
{
    QWidget *w = p.Pagina("vsIndexTab4", pagina);
    if (!w)
        return nullptr;
    if (!w->layout())
        new QVBoxLayout(w);
    // Scrolled in a page narrower than what it holds, rather than squeezed until its captions are cut.
    auto *scorri = new QScrollArea(w);
    scorri->setFrameShape(QFrame::NoFrame);
    scorri->setWidgetResizable(true);
    auto *area = new QWidget;
    area->setObjectName(QStringLiteral("PaginaLocalita%1").arg(pagina));
    scorri->setWidget(area);
    w->layout()->addWidget(scorri);
    return area;
}

// The right-click and left-press rules of the page's controls.
class ClicLocalita final : public QObject {
public:
    ClicLocalita(progetto &p) : QObject(&p), p_(p) {}

    void Menu(QWidget *w, const QString &menu, int immagine = -2)
    {
        w->installEventFilter(this);
        w->setProperty("menuLocalita", menu);
        w->setProperty("immagineAttiva", immagine);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w)
            return false;
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton &&
            w->objectName().startsWith(QLatin1String("Label2("))) {
            MostraMessaggioStato(QStringLiteral("Campo non editabile"));
            return false;
        }
        if (e->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent *>(e)->button() != Qt::RightButton)
            return false;
        const QString menu = w->property("menuLocalita").toString();
        if (menu.isEmpty())
            return false;
        if (const int i = w->property("immagineAttiva").toInt(); i >= -1)
            p_.ImmagineAttiva = i;
        ApriMenuProgetto(p_, menu);
        return true;
    }

private:
    progetto &p_;
};

void ImpostaGriglia(FlexGrid &g)
{
    g.SetRows(14);
    g.SetCols(10);
    g.SetFixedRows(2);
    g.SetFixedCols(1);
}

} // namespace

std::optional<QString> IndirizzoMappaCatastale(const QString &base, const QString &codice)
{
    const QString b = base.trimmed();
    const QString c = codice.trimmed();
    static const QRegularExpression forma(QStringLiteral("^[A-Za-z][0-9]{3}$"));
    if (b.isEmpty() || !forma.match(c).hasMatch())
        return std::nullopt;
    return b + (b.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + QStringLiteral("maps/") +
           QString::fromLatin1(QUrl::toPercentEncoding(c)) + QStringLiteral("_mapqo10.jpg");
}

QString TestoGradiPrimiLocalita(float valore) { return TestoGradiPrimi(double(valore)); }

QString MenuEtichettaProgetto(int indice)
{
    if (indice < 4 || indice > 66)
        return {};
    static const int clima[] = {5, 20, 21, 23, 24, 25, 26, 27, 28, 29, 56};
    static const int nessuno[] = {6, 7, 8, 16, 19, 22, 35, 37, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 60};
    for (int i : clima)
        if (i == indice)
            return QStringLiteral("mnuPopUpDatiCli");
    for (int i : nessuno)
        if (i == indice)
            return {};
    return QStringLiteral("mnuPopUpGeneratore");
}

void CostruisciPaginaLocalita(progetto &p)
{
    auto *clic = new ClicLocalita(p);
    const QString clima = QStringLiteral("mnuPopUpDatiCli");
    QGridLayout *griglie[3] = {};
    for (int pagina = 0; pagina < 3; ++pagina)
        if (QWidget *a = Area(p, pagina)) {
            griglie[pagina] = new QGridLayout(a);
            griglie[pagina]->setColumnStretch(1, 1);
        }
    int righe[3] = {};
    for (const ValoreLocalita &v : Valori) {
        QGridLayout *g = griglie[v.pagina];
        if (!g)
            continue;
        auto *didascalia = new QLabel(S(v.didascalia), g->parentWidget());
        if (v.etichetta >= 0) {
            didascalia->setObjectName(QStringLiteral("Label1(%1)").arg(v.etichetta));
            clic->Menu(didascalia, MenuEtichettaProgetto(v.etichetta));
        }
        auto *valore = new QLabel(g->parentWidget());
        valore->setObjectName(QStringLiteral("Label2(%1)").arg(v.valore));
        valore->setFrameShape(QFrame::StyledPanel);
        valore->setMinimumWidth(160);
        clic->Menu(valore, clima);
        g->addWidget(didascalia, righe[v.pagina], 0);
        g->addWidget(valore, righe[v.pagina], 1);
        ++righe[v.pagina];
    }
    if (QGridLayout *g = griglie[0]) {
        for (std::size_t i = 0; i < std::size(CodiciLocalita); ++i) {
            QWidget *box = p.AggiungiCasella(CodiciLocalita[i], g->parentWidget());
            box->setToolTip(S(SuggerimentiCodici[i]));
            g->addWidget(new QLabel(S(CodiciLocalita[i].didascalia), g->parentWidget()), righe[0], 0);
            g->addWidget(box, righe[0]++, 1);
        }
        auto *emblemi = new QGroupBox(g->parentWidget());
        auto *he = new QGridLayout(emblemi);
        for (int i = 0; i < 3; ++i) {
            auto *cornice = new QLabel(emblemi);
            cornice->setObjectName(QStringLiteral("Image6(%1)").arg(i));
            cornice->setFixedSize(96, 112);
            cornice->setAlignment(Qt::AlignCenter);
            cornice->setFrameShape(QFrame::StyledPanel);
            cornice->setToolTip(S(SuggerimentiEmblemi[i]));
            clic->Menu(cornice, QStringLiteral("mnuPopUpImage"), i);
            he->addWidget(cornice, 0, i);
        }
        g->addWidget(emblemi, 0, 2, 4, 1);
        auto *mappa = new QLabel(g->parentWidget());
        mappa->setObjectName(QStringLiteral("ImageMap"));
        mappa->setFixedSize(300, 200);
        mappa->setAlignment(Qt::AlignCenter);
        mappa->setFrameShape(QFrame::StyledPanel);
        g->addWidget(mappa, 4, 2, 5, 1);
        auto *cerca = new QPushButton(QStringLiteral("Ricerca dati climatici nell'archivio..."), g->parentWidget());
        cerca->setObjectName(QStringLiteral("Command2"));
        QObject::connect(cerca, &QPushButton::clicked, &p, [] { TrovaDatiClimatici(); });
        clic->Menu(cerca, clima);
        g->addWidget(cerca, righe[0]++, 0, 1, 2);
        auto *georeferenzia = new QPushButton(QStringLiteral("Georeferenziazione..."), g->parentWidget());
        georeferenzia->setObjectName(QStringLiteral("CommandGeoreferenziazione"));
        QObject::connect(georeferenzia, &QPushButton::clicked, &p, [] { GeoreferenziaEdificio(); });
        g->addWidget(georeferenzia, righe[0]++, 0, 1, 2);
        g->setRowStretch(righe[0], 1);
    }
    for (int pagina = 1; pagina < 3; ++pagina)
        if (griglie[pagina])
            griglie[pagina]->setRowStretch(righe[pagina], 1);
    if (QWidget *a = Area(p, 3)) {
        auto *l = new QVBoxLayout(a);
        // Stays in view while the site's monthly data or coordinates are missing.
        auto *avviso = new QLabel(a);
        avviso->setObjectName(QStringLiteral("AvvisoDatiClimatici"));
        avviso->setWordWrap(true);
        avviso->setFrameShape(QFrame::StyledPanel);
        avviso->setStyleSheet(QStringLiteral("QLabel { background: #fff4c8; padding: 6px; }"));
        avviso->hide();
        l->addWidget(avviso);
        auto *g = new FlexGrid(a);
        g->setObjectName(QStringLiteral("Grid1"));
        ImpostaGriglia(*g);
        clic->Menu(g->viewport(), clima);
        l->addWidget(g);
    }
}

void MostraPaginaLocalita(progetto &p, int passo)
{
    const TipoDatiClimatici &d = DatiProgetto.DatiClimatici;
    auto scrivi = [&p](int i, const QString &t) {
        if (QLabel *l = Valore(p, i))
            l->setText(t);
    };
    if (passo == 8) {
        scrivi(0, d.comune);
        scrivi(15, d.provincia);
        return;
    }
    if (passo == 11) {
        const QByteArray *figure[3] = {&d.immagineRegione, &d.immagineProvincia, &d.immagine};
        for (int i = 0; i < 3; ++i)
            if (QLabel *l = Figlio<QLabel>(p, QStringLiteral("Image6(%1)").arg(i))) {
                l->clear();
                const QImage im = QImage::fromData(*figure[i]);
                if (!im.isNull())
                    l->setPixmap(QPixmap::fromImage(im.scaled(l->contentsRect().size(), Qt::KeepAspectRatio,
                                                              Qt::SmoothTransformation)));
            }
        return;
    }
    if (passo == 12) {
        QLabel *l = Figlio<QLabel>(p, QStringLiteral("ImageMap"));
        if (!l)
            return;
        auto mostra = [l](const QByteArray &dati) {
            const QImage im = QImage::fromData(dati);
            if (!im.isNull())
                l->setPixmap(QPixmap::fromImage(im.scaled(l->contentsRect().size(), Qt::KeepAspectRatio)));
            return !im.isNull();
        };
        l->clear();
        if (!d.mappa.isEmpty()) {
            mostra(d.mappa);
            return;
        }
        // Asked once per address while the window lives, without holding the display: the map
        // shows when it arrives; any failure leaves it empty.
        const std::optional<QString> indirizzo = IndirizzoMappaCatastale(Impostazioni.IndirizzoMappeLocalita, d.CodiceCatasto);
        if (!indirizzo || l->property("mappaRichiesta").toString() == *indirizzo)
            return;
        l->setProperty("mappaRichiesta", *indirizzo);
        const QString codice = d.CodiceCatasto.trimmed();
        // The hourglass over the map while it travels.
        l->setCursor(Qt::WaitCursor);
        ScaricaDatiUrlAsincrono(*indirizzo, l, [l, mostra, codice](const QByteArray &dati) {
            l->unsetCursor();
            TipoDatiClimatici &attuale = DatiProgetto.DatiClimatici;
            // The project may have moved on while the map travelled.
            if (attuale.CodiceCatasto.trimmed() != codice || !attuale.mappa.isEmpty())
                return;
            if (mostra(dati))
                attuale.mappa = dati;
        });
        return;
    }
    if (passo != 27)
        return;
    scrivi(13, d.regione);
    scrivi(11, Formato(d.altezza_slm, u"########0"));
    scrivi(10, Formato(d.periodo_riscaldamento, u"###0"));
    scrivi(3, Formato(d.gradi_giorno, u"####0"));
    scrivi(4, TestoGradiPrimiLocalita(d.latitudine));
    scrivi(5, TestoGradiPrimiLocalita(d.longitudine));
    scrivi(9, Formato(d.velocita_del_vento, u"##0.0#"));
    scrivi(8, Formato(d.temprif, u"#0.0"));
    scrivi(7, d.zona_ventosa);
    scrivi(6, d.zona_climatica);
    if (QLabel *l = Valore(p, 4))
        l->setToolTip(QStringLiteral("Latitudine del comune come al D.M. 7.10.91 - Valore GIS ") +
                      Formato(DatiProgetto.latitudine_effettiva, u"####0.0000"));
    if (QLabel *l = Valore(p, 5))
        l->setToolTip(QStringLiteral("Longitudine del comune come al D.M. 7.10.91 - Valore GIS ") +
                      Formato(DatiProgetto.longitudine_effettiva, u"####0.0000"));
    p.RiempiCaselle(CodiciLocalita);
    if (QLabel *avviso = Figlio<QLabel>(p, QStringLiteral("AvvisoDatiClimatici"))) {
        const QString testo = AvvisoDatiClimaticiAssenti(d);
        avviso->setText(QString(testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        avviso->setVisible(!testo.isEmpty());
    }

    FlexGrid *g = Figlio<FlexGrid>(p, QStringLiteral("Grid1"));
    if (!g)
        return;
    g->Clear();
    ImpostaGriglia(*g);
    g->SetColWidth(0, 1000);
    for (int c = 1; c <= 9; ++c) {
        g->SetColWidth(c, c == 9 ? 800 : 740);
        g->SetColAlignment(c, FlexGrid::flexAlignRightCenter);
        g->SetFixedAlignment(c, FlexGrid::flexAlignCenterCenter);
    }
    g->SetTextMatrix(1, 0, QStringLiteral("Mese"));
    const char *const intestazioni[] = {"Te", "Hbh", "Hdh", "Hs", "Hso/se", "He/o", "Hno/ne", "Hn", "Pv,e"};
    for (int c = 1; c <= 9; ++c) {
        g->SetTextMatrix(0, c, S(intestazioni[c - 1]));
        g->SetTextMatrix(1, c, c == 1 ? QStringLiteral("[°C]") : c == 9 ? QStringLiteral("[Pa]") : QStringLiteral("[MJ/m²]"));
    }
    for (int m = 1; m <= 12; ++m) {
        const int r = m + 1;
        g->SetTextMatrix(r, 0, NomiMesi[std::size_t(m)]);
        g->SetTextMatrix(r, 1, Formato(d.temperature_esterne[m], u"#0.0"));
        // Row 1 of the data is the direct irradiation (Hbh), row 2 the diffuse (Hdh).
        for (int k = 1; k <= 7; ++k)
            g->SetTextMatrix(r, k + 1, Formato(d.irraggiamenti[m][k], u"#0.0"));
        g->SetTextMatrix(r, 9, Formato(d.pressioni[m], u"#######0"));
    }
}

bool GeoreferenziaEdificio()
{
    const QString titolo = QString::fromUtf8(TitoloApplicazione) + QStringLiteral(" - Georeferenziazione");
    if (!ModalitaDebug) {
        QString risposta;
        QString base = Impostazioni.IndirizzoServizioWeb.trimmed();
        while (base.endsWith(QLatin1Char('/')))
            base.chop(1);
        if (!base.isEmpty()) {
            ClessidraAttiva clessidra;
            risposta = ScaricaTestoUrl(base + QLatin1Char('/'));
        }
        if (risposta.trimmed().isEmpty()) {
            messaggi().Mostra(QStringLiteral("Connessione Internet non disponibile.\r\n\r\nPer potere utilizzare questa "
                                             "funzionalità occorre disporre della connessione Internet attiva"),
                              Pulsanti::Ok, Icona::Avviso, titolo);
            return false;
        }
    }
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("frmBrowser2"), {});
    if (!r.confermata)
        return false;
    SegnalaProgettoModificato();
    return true;
}
