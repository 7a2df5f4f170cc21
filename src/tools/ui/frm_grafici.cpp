#include "tools/ui/frm_grafici.h"

#include "engine/calcolo.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/immagini.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "model/stato_progetto.h"
#include "platform/colori_ole.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/controllo_grafico.h"
#include "project_file/scrittura.h"
#include "results/grafici_risultati.h"
#include "servizi_finestre/comandi.h"
#include "servizi_finestre/finestra_principale.h"
#include "servizi_finestre/sottosistemi.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QPointer<frmGrafici> finestraAperta;

// The window's size at load, in twips; the project file's charts when the window is closed take
// the size of the window's pages at that size.
constexpr int LarghezzaIniziale = 10425, AltezzaIniziale = 6330;

ContestoGrafici Contesto(const QString &u_misura, const QString &unitaIndici)
{
    ContestoGrafici c;
    c.u_misura = u_misura;
    c.mesi = NomiMesi;
    c.unitaIndici = unitaIndici;
    return c;
}

long long Maniglia(const ControlloGrafico *g) { return static_cast<long long>(reinterpret_cast<quintptr>(g)); }

void Riempi(QWidget *pagina, QWidget *contenuto)
{
    auto *l = qobject_cast<QVBoxLayout *>(pagina->layout());
    if (!l) {
        l = new QVBoxLayout(pagina);
        l->setContentsMargins(0, 0, 0, 0);
    }
    contenuto->setParent(pagina);
    l->addWidget(contenuto);
    contenuto->show();
}

void Mostra(ControlloGrafico *g, const Grafico &modello)
{
    g->Dati() = modello;
    // An undrawable chart holds only its title, which is what it shows.
    g->Draw();
}

} // namespace

frmGrafici::frmGrafici(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmGrafici"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    vsIndexTab1 = new C1Tab(this);
    vsIndexTab1->setObjectName(QStringLiteral("vsIndexTab1"));
    vsIndexTab1->SetCaption(QStringLiteral("Dispersioni|Apporti|Temperature|Fabbisogni|Energie rinnovabili|Verifiche di Legge"));
    l->addWidget(vsIndexTab1);

    vsIndexTab2 = new C1Tab;
    vsIndexTab2->setObjectName(QStringLiteral("vsIndexTab2"));
    vsIndexTab2->SetCaption(QStringLiteral("Globali|Strutture generali|Strutture disperdenti|Esposizione"));
    Riempi(vsIndexTab1->Pagina(0), vsIndexTab2);
    FWGraphPie1 = NuovoGrafico(QStringLiteral("FWGraphPie1"), 1, vsIndexTab2->Pagina(0));
    FWGraphBar1 = NuovoGrafico(QStringLiteral("FWGraphBar1"), 0, vsIndexTab2->Pagina(1));
    C1TabScambiTermiciZoneTermiche = new C1Tab;
    C1TabScambiTermiciZoneTermiche->setObjectName(QStringLiteral("C1TabScambiTermiciZoneTermiche"));
    Riempi(vsIndexTab2->Pagina(2), C1TabScambiTermiciZoneTermiche);
    // The hidden template of the zone charts.
    zone_.push_back(NuovoGrafico(QStringLiteral("FWGraphBar2"), 0, this));
    zone_[0]->hide();
    FWGraphBar3 = NuovoGrafico(QStringLiteral("FWGraphBar3"), 0, vsIndexTab2->Pagina(3));
    FWGraphPie2 = NuovoGrafico(QStringLiteral("FWGraphPie2"), 1, vsIndexTab1->Pagina(1));
    FWGraphBar4 = NuovoGrafico(QStringLiteral("FWGraphBar4"), 0, vsIndexTab1->Pagina(2));
    FWGraphBar4->setToolTip(QString::fromUtf8(NotaTemperatureGrafici));
    C1Tab1 = new C1Tab;
    C1Tab1->setObjectName(QStringLiteral("C1Tab1"));
    C1Tab1->SetCaption(QStringLiteral("Fabbisogni totali|Apporti termici utili e fabbisogno termico"));
    Riempi(vsIndexTab1->Pagina(3), C1Tab1);
    FWGraphBar5 = NuovoGrafico(QStringLiteral("FWGraphBar5"), 0, C1Tab1->Pagina(0));
    FWGraphBar13 = NuovoGrafico(QStringLiteral("FWGraphBar13"), 0, C1Tab1->Pagina(1));
    C1TabRinnovabili = new C1Tab;
    C1TabRinnovabili->setObjectName(QStringLiteral("C1TabRinnovabili"));
    C1TabRinnovabili->SetCaption(QStringLiteral("Solare termico|Fotovoltaico"));
    Riempi(vsIndexTab1->Pagina(4), C1TabRinnovabili);
    FWGraphBarSolareTermico = NuovoGrafico(QStringLiteral("FWGraphBarSolareTermico"), 0, C1TabRinnovabili->Pagina(0));
    FWGraphBarFotovoltaico = NuovoGrafico(QStringLiteral("FWGraphBarFotovoltaico"), 0, C1TabRinnovabili->Pagina(1));
    Picture3 = new QWidget;
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setAutoFillBackground(true);
    Riempi(vsIndexTab1->Pagina(5), Picture3);
    for (std::size_t i = 0; i < verifiche_.size(); ++i) {
        verifiche_[i] = new ControlloGrafico(Grafico::Tipo::Barre, Picture3);
        verifiche_[i]->setObjectName(QString::fromLatin1(NomiGraficiVerifiche[i]));
        Installa(verifiche_[i]);
    }
    Picture3->installEventFilter(this);

    connect(vsIndexTab1, &C1Tab::Click, this, [this] {
        if (vsIndexTab1->CurrTab() == 2)
            MostraMessaggioStato(QString::fromUtf8(NotaTemperatureGrafici));
    });

    // Load.
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    resize(PixelDaTwips(LarghezzaIniziale, dpi), PixelDaTwips(AltezzaIniziale, dpi));
    FinestraGraficiAperta = true;
    finestraAperta = this;
    setWindowTitle(TitoloProgetto + QStringLiteral(" - ") + QStringLiteral("Grafici"));
}

frmGrafici::~frmGrafici()
{
    FinestraGraficiAperta = false;
    AbilitaCopia(false);
}

ControlloGrafico *frmGrafici::NuovoGrafico(const QString &nome, int tipo, QWidget *pagina)
{
    auto *g = new ControlloGrafico(tipo == 1 ? Grafico::Tipo::Torta : Grafico::Tipo::Barre);
    g->setObjectName(nome);
    if (pagina == this)
        g->setParent(this);
    else
        Riempi(pagina, g);
    Installa(g);
    return g;
}

void frmGrafici::Installa(ControlloGrafico *g)
{
    connect(g, &ControlloGrafico::Premuto, this, [this, g](Qt::MouseButton b) { Premuto(g, b); });
    // The pop-up's copy and save are the main window's, on this window: the press has just made the
    // pressed chart the one they take (the chart of the page shown, or on the last page the one chosen).
    connect(g, &ControlloGrafico::CopiaImmagineRichiesta, this, [this] { ComandoImmagine(QStringLiteral("mnuEditCopiaImg")); });
    connect(g, &ControlloGrafico::SalvaImmagineRichiesta, this, [this] { ComandoImmagine(QStringLiteral("mnuEditSalvaImg")); });
}

void frmGrafici::ComandoImmagine(const QString &comando)
{
    if (QMdiSubWindow *s = Sottofinestra(); s && s->mdiArea() && s->mdiArea()->currentSubWindow() != s)
        s->mdiArea()->setActiveSubWindow(s);
    instradatore().Esegui(comando, this);
}

void frmGrafici::Premuto(ControlloGrafico *g, Qt::MouseButton pulsante)
{
    if (pulsante == Qt::LeftButton)
        for (ControlloGrafico *v : verifiche_)
            v->SetMarcato(false);
    GraficoSelezionato = Maniglia(g);
    if (pulsante == Qt::LeftButton)
        for (ControlloGrafico *v : verifiche_)
            if (v == g) {
                v->SetMarcato(true);
                break;
            }
}

ControlloGrafico *frmGrafici::Grafico(const QString &nome) const
{
    if (nome.startsWith(QLatin1String("FWGraphBar2(")) && nome.endsWith(QLatin1Char(')'))) {
        bool ok = false;
        const int z = nome.mid(12, nome.size() - 13).toInt(&ok);
        return ok && z >= 0 && z < int(zone_.size()) ? zone_[std::size_t(z)] : nullptr;
    }
    if (nome == QLatin1String("FWGraphBar2"))
        return zone_[0];
    return findChild<ControlloGrafico *>(nome);
}

C1Tab *frmGrafici::Schede(const QString &nome) const
{
    if (nome == QLatin1String("vsIndexTab1"))
        return vsIndexTab1;
    return findChild<C1Tab *>(nome);
}

int frmGrafici::PaginaSchede(const QString &schede) const
{
    const C1Tab *t = Schede(schede);
    return t ? t->CurrTab() : -1;
}

bool frmGrafici::SchedeVisibili(const QString &schede) const
{
    const C1Tab *t = Schede(schede);
    return t && t->isVisibleTo(const_cast<frmGrafici *>(this));
}

QString frmGrafici::TitoloPaginaSchede(const QString &schede) const
{
    const C1Tab *t = Schede(schede);
    return t && t->CurrTab() >= 0 ? t->TabCaption(t->CurrTab()) : QString();
}

QImage frmGrafici::ImmagineControllo(const QString &controllo) const
{
    const ControlloGrafico *g = Grafico(controllo);
    return g && g != zone_[0] ? g->Picture() : QImage();
}

QString frmGrafici::ControlloSelezionato() const
{
    if (GraficoSelezionato == 0)
        return {};
    for (const ControlloGrafico *g : findChildren<ControlloGrafico *>())
        if (Maniglia(g) == GraficoSelezionato)
            return g->objectName();
    return {};
}

// ---- Activation ----

QMdiSubWindow *frmGrafici::Sottofinestra() const { return qobject_cast<QMdiSubWindow *>(parentWidget()); }

void frmGrafici::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    QMdiSubWindow *s = Sottofinestra();
    if (collegata_ || !s || !s->mdiArea())
        return;
    collegata_ = true;
    // Three quarters of the main window's client area, once the frame has placed the window.
    QTimer::singleShot(0, s, [s] {
        if (!(s->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) && s->mdiArea() &&
            s->mdiArea()->viewport()) {
            const QSize area = s->mdiArea()->viewport()->size();
            s->resize(int(area.width() * 0.75), int(area.height() * 0.75));
        }
    });
    connect(s->mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *attiva) {
        if (attiva && attiva == Sottofinestra())
            Attiva();
    });
    // Deactivate: the frame deactivates this window before it activates the next, which may enable
    // the button again for itself.
    connect(s, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates prima, Qt::WindowStates ora) {
        if ((prima & Qt::WindowActive) && !(ora & Qt::WindowActive))
            AbilitaCopia(false);
    });
    if (s->mdiArea()->activeSubWindow() == s)
        Attiva();
}

void frmGrafici::AbilitaCopia(bool abilita)
{
    if (FinestraPrincipale *m = FinestraPrincipaleDi(this))
        if (QAction *copia = m->Pulsante(QStringLiteral("Copy")))
            copia->setEnabled(abilita);
}

void frmGrafici::Attiva()
{
    if (inAttivazione_)
        return;
    inAttivazione_ = true;
    ++attivazioni_;
    unitaIndici_ = UnitaIndiciGrafici();
    AbilitaCopia(true);
    u_misura_ = Impostazioni.u_misura;
    vsIndexTab1->SetCaption(QStringLiteral("Dispersioni|Apporti|Temperature|Fabbisogni|Energie rinnovabili|Verifiche di Legge"));
    try {
        EseguiCalcolo();
    } catch (const std::exception &e) {
        messaggi().Mostra(QStringLiteral("Errore durante il calcolo:\r\n%1").arg(QString::fromUtf8(e.what())),
                          Pulsanti::Ok, Icona::Critico, QString::fromUtf8(TitoloApplicazione));
    }
    Picture3->setVisible(true);
    MostraGrafici(1);
    inAttivazione_ = false;
}

void frmGrafici::MostraGrafici(int colore)
{
    ClessidraAttiva clessidra;
    const ContestoGrafici c = Contesto(u_misura_, unitaIndici_);
    const int n = ZoneGrafici();
    if (n > 0)
        C1TabScambiTermiciZoneTermiche->SetCaption(DidascalieZoneGrafici(n));
    Mostra(FWGraphPie1, GraficoDispersioniGlobali());
    Mostra(FWGraphBar1, GraficoDispersioniTipologie());
    Mostra(zone_[0], GraficoNonRappresentabile());
    for (int z = 1; z <= n; ++z) {
        if (z >= int(zone_.size()))
            zone_.push_back(NuovoGrafico(QStringLiteral("FWGraphBar2(%1)").arg(z), 0, C1TabScambiTermiciZoneTermiche->Pagina(z - 1)));
        zone_[std::size_t(z)]->setVisible(true);
        Mostra(zone_[std::size_t(z)], GraficoDispersioniZona(z));
    }
    Mostra(FWGraphBar3, GraficoDispersioniEsposizione());
    Mostra(FWGraphPie2, GraficoApporti());
    Mostra(FWGraphBar4, GraficoTemperature(c));
    Mostra(FWGraphBar5, GraficoFabbisogni(c));
    Mostra(FWGraphBar13, GraficoApportiFabbisogno(c));
    mostra_grafici_rinnovabili(colore);
    mostra_grafici_2015(colore);
}

void frmGrafici::mostra_grafici_rinnovabili(int)
{
    const ContestoGrafici c = Contesto(u_misura_, unitaIndici_);
    Mostra(FWGraphBarSolareTermico, GraficoSolareTermico(c));
    Mostra(FWGraphBarFotovoltaico, GraficoFotovoltaico(c));
}

void frmGrafici::mostra_grafici_2015(int)
{
    const ContestoGrafici c = Contesto(u_misura_, unitaIndici_);
    for (std::size_t i = 0; i < verifiche_.size(); ++i)
        Mostra(verifiche_[i], GraficoVerifica(int(i), c));
}

// ---- Layout ----

bool frmGrafici::eventFilter(QObject *o, QEvent *e)
{
    if (o == Picture3 && e->type() == QEvent::Resize)
        DisponiVerifiche();
    return QWidget::eventFilter(o, e);
}

void frmGrafici::DisponiVerifiche()
{
    // Thirds of the page: three rows of three, the ninth cell empty.
    const int W = Picture3->width() / 3, H = Picture3->height() / 3;
    for (std::size_t i = 0; i < verifiche_.size(); ++i)
        verifiche_[i]->setGeometry(int(i % 3) * W, int(i / 3) * H, W, H);
}

// ---- Registration ----

namespace {

// The project file's charts: the open window's as they stand, or else the models of the last
// calculation at the size of the window's pages, without opening it.
class AmbienteScritturaGrafici final : public AmbienteScrittura {
public:
    explicit AmbienteScritturaGrafici(AmbienteScrittura *altri) : altri_(altri) {}

    std::vector<GraficoFile> Grafici() override
    {
        std::vector<GraficoFile> r;
        if (frmGrafici *f = finestraAperta) {
            for (const char *nome : {"FWGraphPie1", "FWGraphPie2", "FWGraphBar1", "FWGraphBar2", "FWGraphBar3",
                                     "FWGraphBar4", "FWGraphBar5", "FWGraphBar13"}) {
                const ControlloGrafico *g = f->Grafico(QString::fromLatin1(nome));
                r.push_back({QString::fromLatin1(nome), g->Dati().Titolo(), CodificaImmagine(g->Picture())});
            }
            return r;
        }
        const QSize dimensioni = DimensioniGraficoFile();
        ContestoGrafici c;
        c.u_misura = Impostazioni.u_misura;
        c.mesi = NomiMesi;
        c.unitaIndici = UnitaIndiciGrafici();
        for (const GraficoNominato &g : GraficiFileProgetto(c))
            r.push_back({g.nome, g.grafico.Titolo(),
                         CodificaImmagine(g.grafico.Immagine(dimensioni.width(), dimensioni.height()))});
        return r;
    }
    bool EseguiCalcolo() override { return altri_ ? altri_->EseguiCalcolo() : AmbienteScrittura::EseguiCalcolo(); }
    void ScriviDatiCalcolati(NodoXml radice) override
    {
        altri_ ? altri_->ScriviDatiCalcolati(radice) : AmbienteScrittura::ScriviDatiCalcolati(radice);
    }
    void ScriviDatiApe(NodoXml radice) override
    {
        altri_ ? altri_->ScriviDatiApe(radice) : AmbienteScrittura::ScriviDatiApe(radice);
    }
    void ScriviDatiMiglioramenti(NodoXml radice) override
    {
        altri_ ? altri_->ScriviDatiMiglioramenti(radice) : AmbienteScrittura::ScriviDatiMiglioramenti(radice);
    }
    PianoFile Piano() override { return altri_ ? altri_->Piano() : AmbienteScrittura::Piano(); }

    // A chart page of the window at its load size: the window less its two rows of tabs.
    static QSize DimensioniGraficoFile()
    {
        const int w = PixelDaTwips(LarghezzaIniziale, 96), h = PixelDaTwips(AltezzaIniziale, 96);
        return {w - 8, h - 60};
    }

private:
    AmbienteScrittura *altri_;
};

} // namespace

void RegistraFinestraGrafici()
{
    Sottosistemi &s = sottosistemi();
    s.finestreFiglie.insert(QStringLiteral("Grafici"), [] { return new frmGrafici; });
    static bool registrata = false;
    if (registrata)
        return;
    registrata = true;
    static AmbienteScritturaGrafici ambiente(s.scritturaProgetto);
    s.scritturaProgetto = &ambiente;
    // The main window's picture commands find this window's charts in the picture table. When they
    // find none to copy (the last page before a check chart was chosen, a zone page without its chart),
    // the clipboard stays as it was and the status bar says so.
    auto prima = s.CopiaImmagineFinestra;
    s.CopiaImmagineFinestra = [prima] {
        frmGrafici *f = finestraAperta;
        auto *sub = f ? qobject_cast<QMdiSubWindow *>(f->parentWidget()) : nullptr;
        if (sub && sub->mdiArea() && sub->mdiArea()->currentSubWindow() == sub) {
            MostraMessaggioStato(QStringLiteral("Nessun grafico selezionato"));
            return;
        }
        if (prima)
            prima();
    };
}
