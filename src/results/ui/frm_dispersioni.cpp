#include "results/ui/frm_dispersioni.h"

#include "documents/classi/scala_classi.h"
#include "engine/calcolo.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "model/stato_progetto.h"
#include "platform/colori_ole.h"
#include "platform/superficie_disegno.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/flex_grid.h"
#include "results/descrizioni_griglie.h"
#include "results/pagine_risultati.h"
#include "results/ui/pagina_verifiche.h"
#include "results/ui/pagine_pdc.h"
#include "results/ui/pagine_zone.h"
#include "results/ui/pagina_analitica.h"
#include "servizi_finestre/comandi.h"
#include "servizi_finestre/finestra_principale.h"
#include "servizi_finestre/sottosistemi.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMdiArea>
#include <QStatusBar>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <exception>

namespace {

QString Testo(const char *t) { return QString::fromUtf8(t); }

} // namespace

frmDispersioni::Riempitori &frmDispersioni::riempitori()
{
    static Riempitori r = [] {
        Riempitori p;
        p.RiempiGriglieVerifiche = &::RiempiGriglieVerifiche;
        p.RiempiGrigliaTrasmittanze = &::RiempiGrigliaTrasmittanze;
        p.RiempiGrigliaParametriDinamici = &::RiempiGrigliaParametriDinamici;
        p.RiempiGrigliaGlSh = &::RiempiGrigliaGlSh;
        p.RiempiGriglieBinPDC = &::RiempiGriglieBinPDC;
        p.RiempiDettaglioZone = &::RiempiDettaglioZone;
        p.RiempiDettaglioAnalitico = &::RiempiDettaglioAnalitico;
        p.RiempiGriglieBinPDCACS = &::RiempiGriglieBinPDCACS;
        return p;
    }();
    return r;
}

frmDispersioni::frmDispersioni(QWidget *parent) : QWidget(parent), picTMP_(std::make_unique<SuperficieDisegno>())
{
    setObjectName(QStringLiteral("dispersioni"));
    Costruisci();
    // Load.
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    resize(PixelDaTwips(17200, dpi), PixelDaTwips(11850, dpi));
    picTMP_->SetDimensioni(10000, 10000);
    FinestraRisultatiAperta = true;
    schede_.value(QStringLiteral("C1Tab4"))->SetCaption(QStringLiteral("Solare Termico ACS|Fotovoltaico"));
    ImpostaTitolo();
}

// The open project's name: the window is refilled for whichever project is open when it comes forward.
void frmDispersioni::ImpostaTitolo()
{
    setWindowTitle(TitoloProgetto + QStringLiteral(" - ") + QStringLiteral("Fabbisogno energetico e verifiche di Legge"));
}

frmDispersioni::~frmDispersioni()
{
    FinestraRisultatiAperta = false;
    ChiudiGrafici();
}

// ---- The tab tree ----

FlexGrid *frmDispersioni::NuovaGriglia(const QString &nome)
{
    auto *g = new FlexGrid(this);
    g->setObjectName(nome);
    g->SetEditable(FlexGrid::flexEDNone);
    griglie_.insert(nome, g);
    return g;
}

C1Tab *frmDispersioni::NuoveSchede(const QString &nome, const QString &didascalie, const QStringList &pagine)
{
    auto *t = new C1Tab(this);
    t->setObjectName(nome);
    t->SetCaption(didascalie);
    schede_.insert(nome, t);
    for (int i = 0; i < pagine.size(); ++i) {
        const QString &p = pagine[i];
        if (p.isEmpty())
            continue;
        QWidget *contenuto = schede_.contains(p) ? static_cast<QWidget *>(schede_.value(p))
                             : griglie_.contains(p) ? static_cast<QWidget *>(griglie_.value(p))
                                                    : NuovaGriglia(p);
        Metti(t, i, contenuto);
    }
    return t;
}

void frmDispersioni::Metti(C1Tab *schede, int pagina, QWidget *contenuto)
{
    QWidget *p = schede->Pagina(pagina);
    auto *l = qobject_cast<QVBoxLayout *>(p->layout());
    if (!l) {
        l = new QVBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
    }
    while (QLayoutItem *i = l->takeAt(0))
        delete i;
    contenuto->setParent(p);
    l->addWidget(contenuto);
    contenuto->show();
}

void frmDispersioni::Costruisci()
{
    riserva_ = new QWidget(this);
    riserva_->hide();
    // Pages that other parts of the window fill stand here empty until then.
    for (const char *vuota : {"C1TabScambiTermiciZoneTermiche", "C1TabScambiTermiciZoneTermicheRaff",
                              "C1Tab2DettaglioAnalitico", "C1TabPDC", "C1TabPDCACS"})
        NuoveSchede(QString::fromLatin1(vuota), QString(), {});
    NuoveSchede(QStringLiteral("C1Tab6"), QStringLiteral("Rinnovabile|Non rinnovabile|TOTALE"),
                {QStringLiteral("GridRipartizioneIndiciRinnovabile"), QStringLiteral("GridRipartizioneIndiciNonRinnovabile"),
                 QStringLiteral("GridRipartizioneIndiciTOTALE")});
    NuoveSchede(QStringLiteral("C1Tab5"),
                QStringLiteral(" Ripartizione %|Rinnovabile|Non rinnovabile|Totale|Indici di prestazione energetica"),
                {QStringLiteral("GridRipartizionePerc"), QStringLiteral("GridRipartizioneRinnovabile"),
                 QStringLiteral("GridRipartizioneNonRinnovabile"), QStringLiteral("GridRipartizioneTotale"),
                 QStringLiteral("C1Tab6")});
    NuoveSchede(QStringLiteral("TabEnergiaPrimaria"),
                QStringLiteral("Rinnovabile|Non rinnovabile|Totale|Percentuale energia rinnovabile su "
                               "totale|Ripartizione per zone termiche"),
                {QStringLiteral("GridEnergiaPrimariaRinnovabile"), QStringLiteral("GridEnergiaPrimariaNonRinnovabile"),
                 QStringLiteral("GridEnergiaPrimariaTotale"), QStringLiteral("GridEnergiaPrimariaQR"),
                 QStringLiteral("C1Tab5")});
    NuoveSchede(QStringLiteral("vsIndexTab_fab"),
                QStringLiteral("Riscaldamento H|Raffrescamento C|Acqua calda sanitaria W|Ventilazione V|Illuminazione "
                               "L|Trasporto di persone o cose T|Energia primaria"),
                {QStringLiteral("GridFabbisogno"), QStringLiteral("gridFabbisognoRaffrescamento"),
                 QStringLiteral("GridACS"), QStringLiteral("gridVentilazione"), QStringLiteral("gridIlluminazione"),
                 QStringLiteral("gridTrasporto"), QStringLiteral("TabEnergiaPrimaria")});
    // Nine pages, two of them for the heat-pump tables, which take their page when they have one.
    C1Tab *t1 = NuoveSchede(QStringLiteral("vsIndexTab1"), QStringLiteral("||||||||"),
                            {QStringLiteral("GridEnergiaTermicaDispersa"), QStringLiteral("GridApportiEnergetici"),
                             QStringLiteral("vsIndexTab_fab"), QStringLiteral("gridBilancio"),
                             QStringLiteral("C1TabScambiTermiciZoneTermiche"),
                             QStringLiteral("C1TabScambiTermiciZoneTermicheRaff"),
                             QStringLiteral("C1Tab2DettaglioAnalitico"), QStringLiteral("C1TabPDC"),
                             QStringLiteral("C1TabPDCACS")});
    t1->SetCaption(CalcolaSchede().fabbisogno.section(QLatin1Char('|'), 0, 6));
    NuoveSchede(QStringLiteral("vsIndexTab3"), QStringLiteral("emissione|regolazione|distribuzione|generazione"),
                {QStringLiteral("Grid_rendimenti_emissione"), QStringLiteral("Grid_rendimenti_regolazione"),
                 QStringLiteral("Grid_rendimenti_distribuzione"), QStringLiteral("Grid_rendimenti_generazione")});
    NuoveSchede(QStringLiteral("C1Tab1"),
                QStringLiteral("Generali|Strutture|Parametri dinamici strutture opache|Trasmissione solare strutture vetrate"),
                {QStringLiteral("GridVerificheLegge"), QStringLiteral("GridU"), QStringLiteral("GridParametriDinamici"),
                 QStringLiteral("GrigGLpiuSH")});
    {
        // "Generali": the verdict grid with the class scale under it, scrolled when the page is small.
        C1Tab *t = schede_.value(QStringLiteral("C1Tab1"));
        auto *scorri = new QScrollArea(this);
        scorri->setObjectName(QStringLiteral("Frame2"));
        scorri->setFrameShape(QFrame::NoFrame);
        frame2_ = new FrameVerifiche(griglie_.value(QStringLiteral("GridVerificheLegge")), scorri);
        scorri->setWidget(frame2_);
        scorri->setWidgetResizable(true);
        Metti(t, 0, scorri);
    }

    // The class picture with its caption.
    frame1_ = new QWidget(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    auto *lf = new QVBoxLayout(frame1_);
    labelAPE_ = new QLabel(QStringLiteral("Indicazione"), frame1_);
    labelAPE_->setObjectName(QStringLiteral("LabelIndicazioneAPE"));
    QFont f = labelAPE_->font();
    f.setBold(true);
    labelAPE_->setFont(f);
    lf->addWidget(labelAPE_);
    auto *scorri = new QScrollArea(frame1_);
    picPrestazione_ = new QLabel;
    picPrestazione_->setObjectName(QStringLiteral("PicPrestazioneGlobale2015"));
    picPrestazione_->installEventFilter(this);
    scorri->setWidget(picPrestazione_);
    scorri->setWidgetResizable(true);
    picPrestazione_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lf->addWidget(scorri, 1);

    C1Tab *t4 = NuoveSchede(QStringLiteral("vsIndexTab4"),
                            QStringLiteral("Valori calcolati|Limiti di Legge|Verifiche di Legge|Prestazione energetica globale"),
                            {QStringLiteral("GridValoriCalcolati"), QStringLiteral("GridLimitiLegge"), QStringLiteral("C1Tab1")});
    Metti(t4, 3, frame1_);

    NuoveSchede(QStringLiteral("C1Tab4"), QStringLiteral("||||"), {});
    for (const char *g : GriglieRinnovabili)
        NuovaGriglia(QString::fromLatin1(g))->setParent(riserva_);

    NuovaGriglia(QStringLiteral("GridNote"));
    C1Tab *t2 = NuoveSchede(QStringLiteral("vsIndexTab2"),
                            QStringLiteral("Fabbisogno energetico|Rendimenti|Verifiche|Note|Energie rinnovabili"),
                            {QStringLiteral("vsIndexTab1"), QStringLiteral("vsIndexTab3"), QStringLiteral("vsIndexTab4"),
                             QStringLiteral("GridNote"), QStringLiteral("C1Tab4")});
    t2->SetCaption(QStringLiteral("Fabbisogno energetico|Rendimenti|Verifiche|Note"));

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar_->setSizeGripEnabled(false);
    pannello_ = new QLabel(statusBar_);
    statusBar_->addWidget(pannello_, 1);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(t2, 1);
    l->addWidget(statusBar_);

    // The Copy state follows the two tab sets that lead to the class picture.
    for (const char *n : {"vsIndexTab2", "vsIndexTab4"})
        connect(schede_.value(QString::fromLatin1(n)), &C1Tab::Click, this, [this] { AbilitaCopiaRisultati(); });
    // The cooling grid is shown only: a press beyond the labels says so.
    connect(griglie_.value(QStringLiteral("gridFabbisognoRaffrescamento")), &FlexGrid::MouseDown, this,
            [](int, int, float X, float) {
                if (X > 1700)
                    MostraMessaggioStato(QStringLiteral("Griglia non editabile"));
            });
}

int frmDispersioni::PaginaSchede(const QString &schede) const
{
    const C1Tab *t = schede_.value(schede);
    return t ? t->CurrTab() : -1;
}

bool frmDispersioni::SchedeVisibili(const QString &schede) const
{
    const C1Tab *t = schede_.value(schede);
    return t && t->isVisibleTo(const_cast<frmDispersioni *>(this));
}

// ---- Activation ----

QMdiSubWindow *frmDispersioni::Sottofinestra() const { return qobject_cast<QMdiSubWindow *>(parentWidget()); }

void frmDispersioni::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    QMdiSubWindow *s = Sottofinestra();
    if (collegata_ || !s || !s->mdiArea())
        return;
    collegata_ = true;
    connect(s->mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *attiva) {
        if (attiva && attiva == Sottofinestra())
            Attiva();
    });
    if (s->mdiArea()->activeSubWindow() == s)
        Attiva();
}

void frmDispersioni::ChiudiGrafici()
{
    if (!FinestraGraficiAperta)
        return;
    if (FinestraPrincipale *m = FinestraPrincipaleDi(this))
        for (QMdiSubWindow *s : m->mdiArea()->subWindowList())
            if (auto *f = dynamic_cast<FinestraFiglia *>(s->widget()); f && f->Tag() == QLatin1String("Grafici"))
                s->close();
}

void frmDispersioni::Passo(const char *nome, const std::function<void()> &passo)
{
    try {
        passo();
    } catch (const std::exception &e) {
        if (erroreSegnalato_)
            return;
        erroreSegnalato_ = true;
        messaggi().Mostra(QStringLiteral("Errore durante %1:\r\n%2").arg(Testo(nome), QString::fromUtf8(e.what())),
                          Pulsanti::Ok, Icona::Critico, Testo(TitoloApplicazione));
    }
}

void frmDispersioni::Attiva()
{
    if (inAttivazione_)
        return;
    inAttivazione_ = true;
    erroreSegnalato_ = false;
    ++attivazioni_;
    ImpostaTitolo();
    ChiudiGrafici();
    unita_ = ScegliUnita(Impostazioni.u_misura, ModalitaDebug);
    const Riempitori &r = riempitori();
    const auto Aggiunto = [this](const std::function<void(frmDispersioni &)> &f) {
        if (f)
            f(*this);
    };
    Passo("il calcolo", [] {
        ClessidraAttiva clessidra;
        EseguiCalcolo();
    });
    Passo("le verifiche di legge", [&] { Aggiunto(r.RiempiGriglieVerifiche); });
    RiempiGriglieRisultati();
    Passo("il dettaglio analitico", [&] { Aggiunto(r.RiempiDettaglioAnalitico); });
    Passo("i parametri dinamici", [&] { Aggiunto(r.RiempiGrigliaParametriDinamici); });
    Passo("il dettaglio delle zone", [&] { Aggiunto(r.RiempiDettaglioZone); });
    Passo("il bilancio energetico", [this] { Riempi(QStringLiteral("gridBilancio")); });
    frame1_->hide();
    frame1_->show();
    const SchedeRisultati s = CalcolaSchede();
    PagineFabbisogno(s);
    if (s.pdc)
        Passo("le griglie della pompa di calore", [&] { Aggiunto(r.RiempiGriglieBinPDC); });
    if (s.pdcACS)
        Passo("le griglie della pompa di calore ACS", [&] { Aggiunto(r.RiempiGriglieBinPDCACS); });
    AbilitaCopiaRisultati();
    inAttivazione_ = false;
}

void frmDispersioni::PagineFabbisogno(const SchedeRisultati &s)
{
    // The heat-pump tables take pages 7 and 8 in this order, whichever of them the project has.
    C1Tab *t1 = schede_.value(QStringLiteral("vsIndexTab1"));
    C1Tab *pdc = schede_.value(QStringLiteral("C1TabPDC"));
    C1Tab *acs = schede_.value(QStringLiteral("C1TabPDCACS"));
    pdc->setParent(riserva_);
    acs->setParent(riserva_);
    int pagina = 7;
    if (s.pdc)
        Metti(t1, pagina++, pdc);
    if (s.pdcACS)
        Metti(t1, pagina, acs);
    t1->SetCaption(s.fabbisogno);
}

void frmDispersioni::Riempi(const QString &griglia)
{
    MostraContenuto(*griglie_.value(griglia), RiempiGriglia(griglia, unita_));
}

void frmDispersioni::RiempiGriglieRisultati()
{
    const SchedeRisultati s = CalcolaSchede();
    const Riempitori &r = riempitori();
    schede_.value(QStringLiteral("TabEnergiaPrimaria"))->setVisible(true);
    // The main captions at once, with "Energie rinnovabili" when a plant is there, so that a user on
    // that page stays on it.
    schede_.value(QStringLiteral("vsIndexTab2"))->SetCaption(s.principale);
    schede_.value(QStringLiteral("vsIndexTab3"))->SetCaption(s.rendimenti);
    Passo("la scala delle classi", [this] { mostra_disegni(); });
    for (const char *g : {"GridEnergiaTermicaDispersa", "GridApportiEnergetici", "GridACS", "gridIlluminazione",
                          "gridVentilazione", "gridTrasporto", "Grid_rendimenti_emissione", "Grid_rendimenti_regolazione",
                          "Grid_rendimenti_distribuzione", "Grid_rendimenti_generazione"})
        Passo(g, [this, g] { Riempi(QString::fromLatin1(g)); });
    Passo("le trasmittanze", [&] {
        if (r.RiempiGrigliaTrasmittanze)
            r.RiempiGrigliaTrasmittanze(*this);
    });
    pannello_->clear();
    Passo("le note", [this] {
        MostraContenuto(*griglie_.value(QStringLiteral("GridNote")), GrigliaNote());
        pannello_->setText(AvvisoNote());
    });
    RiempiRinnovabili(s);
    for (const char *g : {"GridFabbisogno", "gridFabbisognoRaffrescamento", "GridEnergiaPrimariaRinnovabile",
                          "GridEnergiaPrimariaNonRinnovabile", "GridEnergiaPrimariaTotale", "GridEnergiaPrimariaQR",
                          "GridRipartizioneRinnovabile", "GridRipartizioneNonRinnovabile", "GridRipartizioneTotale",
                          "GridRipartizionePerc", "GridRipartizioneIndiciRinnovabile",
                          "GridRipartizioneIndiciNonRinnovabile", "GridRipartizioneIndiciTOTALE"})
        Passo(g, [this, g] { Riempi(QString::fromLatin1(g)); });
    Passo("la trasmissione solare delle strutture vetrate", [&] {
        if (r.RiempiGrigliaGlSh)
            r.RiempiGrigliaGlSh(*this);
    });
}

void frmDispersioni::RiempiRinnovabili(const SchedeRisultati &s)
{
    C1Tab *t = schede_.value(QStringLiteral("C1Tab4"));
    int pagina = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        FlexGrid *g = griglie_.value(QString::fromLatin1(GriglieRinnovabili[i]));
        if (s.rinnovabiliPresenti[i])
            Metti(t, pagina++, g);
        else
            g->setParent(riserva_);
    }
    t->SetCaption(s.rinnovabili);
    if (pagina == 0)
        return;
    // Every plant's grid is filled, shown or not.
    for (const char *g : GriglieRinnovabili)
        Passo(g, [this, g] { Riempi(QString::fromLatin1(g)); });
}

void frmDispersioni::mostra_disegni()
{
    DisegnaScalaClassi(*picTMP_);
    immagine_ = picTMP_->Image();
    picPrestazione_->setPixmap(QPixmap::fromImage(immagine_));
    if (const std::optional<QString> d = DidascaliaAPE())
        labelAPE_->setText(*d);
}

// ---- Showing a content ----

void frmDispersioni::MostraContenuto(FlexGrid &g, const ContenutoGriglia &c) const
{
    const auto Colore = [&g](ColoreGriglia v) -> QColor {
        if (v == ColoreNonImpostato)
            return {};
        // The system colours come from the palette.
        switch (v) {
        case ColoreFacciaPulsante: return g.palette().color(QPalette::Button);
        case ColoreTestoEvidenziato: return g.palette().color(QPalette::HighlightedText);
        case 0x8000000C: return g.palette().color(QPalette::Mid);
        default: return ColoreOLE(std::uint32_t(v));
        }
    };
    g.SetRedraw(false);
    g.Clear();
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    g.SetRows(c.Righe());
    g.SetCols(c.Colonne());
    g.SetFixedRows(std::min(c.RigheFisse(), c.Righe()));
    g.SetFixedCols(c.Colonne() > 1 && c.RigheFisse() > 0 ? 1 : 0);
    // A column of the grid's whole width holds running text (the notes): it follows the grid's width
    // whenever the page is shown, and its texts wrap in it.
    const bool intera = c.Colonne() > 0 && c.Larghezza(c.Colonne() - 1) == LarghezzaIntera;
    g.SetExtendLastCol(intera);
    g.SetWordWrap(intera);
    for (int col = 0; col < c.Colonne(); ++col) {
        const int w = c.Larghezza(col);
        g.SetColWidth(col, w == LarghezzaIntera ? -1 : w);
        g.SetColAlignment(col, c.AllineamentoColonna(col) == AllineamentoNonImpostato ? FlexGrid::flexAlignGeneral
                                                                                     : c.AllineamentoColonna(col));
        g.SetFixedAlignment(col, c.AllineamentoFisso(col));
    }
    for (int r = 0; r < c.Righe(); ++r)
        for (int col = 0; col < c.Colonne(); ++col) {
            const CellaGriglia &cella = c.Cella(r, col);
            if (!cella.testo.isEmpty())
                g.SetTextMatrix(r, col, cella.testo);
            if (cella.grassetto)
                g.SetCellFontBold(r, col, true);
            if (cella.coloreTesto != ColoreNonImpostato)
                g.SetCellForeColor(r, col, Colore(cella.coloreTesto));
            if (cella.sfondo != ColoreNonImpostato)
                g.SetCellBackColor(r, col, Colore(cella.sfondo));
            if (cella.allineamento != AllineamentoNonImpostato)
                g.SetCellAlignment(r, col, cella.allineamento);
        }
    g.SetRedraw(true);
}

// ---- Copy and the class picture's menu ----

void frmDispersioni::AbilitaCopiaRisultati()
{
    FinestraPrincipale *m = FinestraPrincipaleDi(this);
    if (!m)
        return;
    if (QAction *copia = m->Pulsante(QStringLiteral("Copy")))
        copia->setEnabled(CopiaRisultatiAbilitata(PaginaSchede(QStringLiteral("vsIndexTab2")),
                                                  PaginaSchede(QStringLiteral("vsIndexTab4"))));
    // The Edit menu's Copy follows the same rule, which the main window applies.
    instradatore().Esegui(QStringLiteral("mnuEdit"), this);
}

QString frmDispersioni::TitoloPaginaSchede(const QString &schede) const
{
    const C1Tab *t = schede_.value(schede);
    return t ? t->TabCaption(t->CurrTab()) : QString();
}

QImage frmDispersioni::ImmagineControllo(const QString &controllo) const
{
    return controllo == QLatin1String("PicPrestazioneGlobale2015") ? immagine_ : QImage();
}

bool frmDispersioni::eventFilter(QObject *o, QEvent *e)
{
    if (o == picPrestazione_ && e->type() == QEvent::MouseButtonRelease) {
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() == Qt::RightButton)
            MenuDiagramma(m->globalPosition().toPoint());
    }
    return QWidget::eventFilter(o, e);
}

void frmDispersioni::MenuDiagramma(const QPoint &dove)
{
    QMenu menu(QStringLiteral("Copia"), this);
    menu.setObjectName(QStringLiteral("mnuEditCopia"));
    QAction *a = menu.addAction(QStringLiteral("Copia immagine negli appunti"));
    a->setObjectName(QStringLiteral("mnuEditCopiaImg"));
    connect(a, &QAction::triggered, this, [this] { instradatore().Esegui(QStringLiteral("mnuEditCopiaImg"), this); });
    if (mostraMenu)
        mostraMenu(menu);
    else
        menu.exec(dove);
}

// ---- Registration ----

void RegistraFinestraRisultati()
{
    sottosistemi().finestreFiglie.insert(QStringLiteral("dispersioni"), [] { return new frmDispersioni; });
}

