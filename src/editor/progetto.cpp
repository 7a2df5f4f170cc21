#include "editor/progetto.h"

#include "drawing/commands/stato_comandi.h"
#include "drawing/ui/disegni_progetto.h"
#include "drawing/ui/planix.h"
#include "editor/pagine/caselle.h"
#include "engine/calcolo.h"
#include "engine/riferimento.h"
#include "editor/pagine/griglie.h"
#include "editor/pagine/liste_fisse.h"
#include "editor/pagine/pagine.h"
#include "editor/pagine/schede.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/albero_progetto.h"
#include "model/dati_progetto.h"
#include "model/finestre.h"
#include "model/finestra_progetto.h"
#include "model/input.h"
#include "model/legami.h"
#include "model/messaggi.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "model/zone.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/legatore.h"
#include "platform/ui/vs_viewport.h"
#include "project_file/scrittura.h"
#include "servizi_finestre/caselle_testo.h"
#include "servizi_finestre/comandi.h"
#include "servizi_finestre/finestra_principale.h"
#include "servizi_finestre/sottosistemi.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>

ServiziPagineProgetto &serviziPagineProgetto()
{
    static ServiziPagineProgetto s;
    return s;
}

namespace {

constexpr int LarghezzaDivisore = 60;
const char *const NomeCorrente = "deruvodSchedePagina";

FinestraPrincipale *Principale()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = dynamic_cast<FinestraPrincipale *>(w))
            return p;
    return nullptr;
}

// The main window's commands that follow the pages, by id and by menu name.
void EseguiComando(const char *id) { instradatore().Esegui(QString::fromLatin1(id)); }

void MostraVoce(const char *nome, bool visibile)
{
    if (FinestraPrincipale *p = Principale())
        if (QAction *a = p->Voce(QString::fromLatin1(nome)))
            a->setVisible(visibile);
}

// Icons of the tree from the desktop's theme, by the tree's icon keys; a standard picture where the
// theme has none.
QIcon IconaNodo(const QString &chiave, QStyle *stile)
{
    struct Voce {
        const char *chiave;
        const char *tema;
        QStyle::StandardPixmap riserva;
    };
    static const Voce voci[] = {
        {"sole", "weather-clear", QStyle::SP_DirHomeIcon},
        {"doc9", "text-x-generic", QStyle::SP_FileIcon},
        {"office", "go-home", QStyle::SP_DirHomeIcon},
        {"italiatrico", "applications-internet", QStyle::SP_DriveNetIcon},
        {"mondo", "applications-internet", QStyle::SP_DriveNetIcon},
        {"cloud", "weather-overcast", QStyle::SP_FileIcon},
        {"wind2", "weather-storm", QStyle::SP_FileIcon},
        {"termo", "temperature", QStyle::SP_FileIcon},
        {"frame", "folder", QStyle::SP_DirIcon},
        {"casa2", "go-home", QStyle::SP_DirHomeIcon},
        {"ponte", "insert-link", QStyle::SP_FileLinkIcon},
        {"cubo", "folder", QStyle::SP_DirIcon},
        {"dis3", "applications-graphics", QStyle::SP_DesktopIcon},
        {"zona2", "folder", QStyle::SP_DirIcon},
        {"zona", "folder-open", QStyle::SP_DirOpenIcon},
        {"termometro", "temperature", QStyle::SP_FileIcon},
        {"freddo", "weather-snow", QStyle::SP_FileIcon},
        {"dispers", "folder", QStyle::SP_DirIcon},
        {"impianti", "preferences-system", QStyle::SP_ComputerIcon},
        {"heating", "weather-clear", QStyle::SP_FileIcon},
        {"snow", "weather-snow", QStyle::SP_FileIcon},
        {"tap", "weather-showers", QStyle::SP_FileIcon},
        {"fan2", "weather-storm", QStyle::SP_FileIcon},
        {"lamp", "dialog-information", QStyle::SP_MessageBoxInformation},
        {"trasp", "go-up", QStyle::SP_ArrowUp},
        {"tree", "folder", QStyle::SP_DirIcon},
        {"gira", "weather-clear", QStyle::SP_FileIcon},
        {"fv", "battery", QStyle::SP_FileIcon},
        {"fire", "dialog-warning", QStyle::SP_FileIcon},
        {"net", "network-wired", QStyle::SP_DriveNetIcon},
        {"coge", "preferences-system", QStyle::SP_ComputerIcon},
        {"ape", "folder-documents", QStyle::SP_DirIcon},
        {"certi", "text-x-generic", QStyle::SP_FileDialogDetailedView},
        {"docmed", "text-x-generic", QStyle::SP_FileDialogInfoView},
        {"interno", "folder-open", QStyle::SP_DirOpenIcon},
        {"struttura", "text-x-generic", QStyle::SP_FileIcon},
        {"vetrata", "image-x-generic", QStyle::SP_FileDialogContentsView},
        {"ponte_o", "insert-link", QStyle::SP_FileLinkIcon},
    };
    // Looked up once per key: a rebuild adds thousands of nodes with a handful of icons.
    static QHash<QString, QIcon> trovate;
    if (const auto it = trovate.constFind(chiave); it != trovate.cend())
        return *it;
    QIcon icona = stile->standardIcon(QStyle::SP_FileIcon);
    for (const Voce &v : voci)
        if (chiave == QLatin1String(v.chiave)) {
            QIcon i = QIcon::fromTheme(QString::fromLatin1(v.tema));
            icona = i.isNull() ? stile->standardIcon(v.riserva) : i;
        }
    trovate.insert(chiave, icona);
    return icona;
}

Qt::Alignment Allineamento(AllineamentoLegame a)
{
    switch (a) {
    case AllineamentoLegame::Destra: return Qt::AlignRight | Qt::AlignVCenter;
    case AllineamentoLegame::Centro: return Qt::AlignHCenter | Qt::AlignVCenter;
    case AllineamentoLegame::Sinistra: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

FiltroTasti Filtro(FiltroLegame f)
{
    switch (f) {
    case FiltroLegame::SenzaSegno: return FiltroTasti::SenzaSegno;
    case FiltroLegame::ConSegno: return FiltroTasti::ConSegno;
    case FiltroLegame::Nessuno: break;
    }
    return FiltroTasti::Nessuno;
}

// A picture box that redraws what it shows when it is resized.
class CasellaImmagine final : public QFrame {
public:
    explicit CasellaImmagine(QWidget *padre) : QFrame(padre) { setFrameShape(QFrame::StyledPanel); }
    std::function<void()> alRidimensionamento;

protected:
    void resizeEvent(QResizeEvent *e) override
    {
        QFrame::resizeEvent(e);
        if (alRidimensionamento)
            alRidimensionamento();
    }
};

// The picture of `immagine` fitted into `contenitore` by the smaller of the two ratios, at the top
// left, centred on the axis it does not fill. Nothing to show leaves the image empty.
void AdattaImmagine(QLabel *immagine, const QWidget *contenitore, const QImage &figura)
{
    if (figura.isNull() || figura.width() <= 0 || figura.height() <= 0) {
        immagine->clear();
        return;
    }
    const QRect interno = contenitore->contentsRect();
    const double s = std::min(double(interno.height()) / figura.height(), double(interno.width()) / figura.width());
    const int w = static_cast<int>(std::lround(figura.width() * s));
    const int h = static_cast<int>(std::lround(figura.height() * s));
    int x = interno.left(), y = interno.top();
    if (w == interno.width())
        y += (interno.height() - h) / 2;
    if (h == interno.height())
        x += (interno.width() - w) / 2;
    immagine->setGeometry(x, y, w, h);
    immagine->setPixmap(QPixmap::fromImage(figura).scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// The window the porter made, while it lives.
QPointer<progetto> finestraAperta;

// Makes the window in the main window's frame, where it installs itself as the project window.
void CreaFinestra()
{
    if (finestraAperta)
        return;
    auto *f = new progetto;
    if (FinestraPrincipale *p = Principale(); p && p->mdiArea()) {
        QMdiSubWindow *s = p->mdiArea()->addSubWindow(f);
        s->setAttribute(Qt::WA_DeleteOnClose);
        f->setAttribute(Qt::WA_DeleteOnClose);
        // A window is made only for a project being created or opened.
        s->show();
    }
}

int SlotSelezionato(DoveCampo dove)
{
    if (!finestraAperta)
        return 0;
    switch (dove) {
    case DoveCampo::StrutturaSelezionata: return finestraAperta->StrutturaSelezionata;
    case DoveCampo::PonteSelezionato: return finestraAperta->PonteSelezionato;
    default: return 0;
    }
}

} // namespace

void RegistraFinestraProgetto() { ImpostaCreatoreFinestraProgetto(&CreaFinestra); }

// ---- Set-up ---------------------------------------------------------------------------------------

progetto::progetto(QWidget *parent) : QWidget(parent), legatore_(std::make_unique<Legatore>(this))
{
    setObjectName(QStringLiteral("progetto"));
    finestraAperta = this;
    InstallaFinestraProgetto(this);
    ImpostaSlotCorrentiLegami({&SlotSelezionato});
    // The bound boxes mark the project modified even where no main window installed the text-box
    // protocol (it installs the clipboard buttons too).
    if (!ganciCaselle().tastoPremuto)
        InstallaGanciCaselleLegate({});
    Imposta();
}

progetto::~progetto()
{
    // The plan control is the main window's drawings' own.
    if (piano_)
        piano_->setParent(nullptr);
    qApp->removeEventFilter(this);
    if (finestraAperta == this)
        finestraAperta = nullptr;
    if (&finestraProgetto() == this)
        InstallaFinestraProgetto(nullptr);
    FinestraProgettoAperta = false;
}

int progetto::Px(int twips) const
{
    const qreal dpi = screen() ? screen()->logicalDotsPerInchX() : 96.0;
    return static_cast<int>(std::lround(twips * (dpi > 0 ? dpi : 96.0) / 1440.0));
}

int progetto::Twips(int px) const
{
    const qreal dpi = screen() ? screen()->logicalDotsPerInchX() : 96.0;
    return static_cast<int>(std::lround(px * 1440.0 / (dpi > 0 ? dpi : 96.0)));
}

void progetto::Imposta()
{
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    connect(TreeView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *n) { AttivaNodo(n->data(0, Qt::UserRole).toString()); });
    picVert = new QFrame(this);
    picVert->setObjectName(QStringLiteral("picVert"));
    picVert->setCursor(Qt::SplitHCursor);
    picVert->setFrameShape(QFrame::VLine);
    picVert->installEventFilter(this);

    CreaSchede();
    // Set-up in its order: the lists, the selections, the grids, the caption, the viewports.
    CreaListe();
    PonteSelezionato = 0;
    StrutturaSelezionata = 0;
    setWindowTitle(QString());
    FinestraProgettoAperta = true;
    CreaGriglie();
    CreaSpunte();
    // Every page's bound boxes, in the order of the page tables (the order of the commit too).
    for (const DescrizionePagina &p : PagineProgetto())
        if (!p.percorso.empty())
            for (const Legame &l : p.caselle)
                AggiungiCasella(l, Pagina(p.percorso.back().schede, p.percorso.back().pagina));
    FormattaGriglieProgetto();
    setWindowTitle(TitoloProgetto);
    NodoCorrente.clear();
    AggiornaEstensioniViewPort();
    // Steps 1 and 20 size the window and the layer sheet within the main window's frame.
    if (FinestraPrincipale *p = Principale(); p && p->mdiArea()) {
        const QSize c = p->mdiArea()->size();
        resize(static_cast<int>(c.width() * 0.7), static_cast<int>(c.height() * 0.8));
    } else {
        resize(Px(17598), Px(11208));
    }
    // Esc is seen by the window before its controls.
    qApp->installEventFilter(this);
}

void progetto::CreaSchede()
{
    for (const ControlloSchede &c : ControlliSchedeProgetto()) {
        QWidget *padre = this;
        if (*c.padre)
            padre = Pagina(c.padre, c.paginaPadre);
        auto *t = new C1Tab(padre);
        const QString nome = QString::fromLatin1(c.nome);
        t->setObjectName(nome);
        QStringList titoli;
        for (const PaginaScheda &p : c.pagine)
            titoli << QString::fromUtf8(p.titolo);
        t->SetCaption(titoli.join(QLatin1Char('|')));
        for (int i = 0; i < static_cast<int>(c.pagine.size()); ++i) {
            t->SetTabKey(i, QString::fromUtf8(c.pagine[static_cast<std::size_t>(i)].chiave));
            auto *l = new QVBoxLayout(t->Pagina(i));
            // A page's own controls stand in a scrolling viewport above its inner tab control.
            auto *vp = new VSViewPort(t->Pagina(i));
            vp->setObjectName(nome + QStringLiteral("_%1").arg(i));
            vp->setWidgetResizable(true);
            auto *form = new QFormLayout(vp->Contenuto());
            form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
            l->addWidget(vp);
            vp->hide();
        }
        if (*c.padre) {
            auto *l = static_cast<QVBoxLayout *>(padre->layout());
            l->addWidget(t, 1);
        }
        schede_.insert(nome, t);
        connect(t, &C1Tab::Click, this, [this, nome] { CambioPagina(nome); });
        if (nome == QLatin1String("vsIndexTab8"))
            connect(t, &C1Tab::Switch, this, [this](int, int nuova, bool *) {
                if (attivandoNodo_)
                    return;
                EseguiComando(nuova == 0 ? "AttivaToolbarDisegno" : "DisattivaToolbarDisegno");
            });
        if (nome == QLatin1String("C1Tab6"))
            connect(t, &C1Tab::Switch, this, [](int, int nuova, bool *) {
                if (nuova == 2 && serviziPagineProgetto().TracciaGraficoEER)
                    serviziPagineProgetto().TracciaGraficoEER();
            });
    }
    // The plan page hosts the project's plan control.
    if (FinestraPrincipale *p = Principale(); p && p->Disegni()) {
        Planix &piano = p->Disegni()->Piano1();
        piano_ = &piano;
        QWidget *pagina = Pagina("vsIndexTab8", 0);
        piano.setParent(pagina);
        static_cast<QVBoxLayout *>(pagina->layout())->addWidget(&piano, 1);
        piano.show();
    }
}

QWidget *progetto::Pagina(const char *schede, int pagina) const
{
    C1Tab *t = schede_.value(QString::fromLatin1(schede));
    return t ? t->Pagina(pagina) : nullptr;
}

void progetto::CreaListe()
{
    for (const ListaFissa &f : ListeFisseProgetto()) {
        QWidget *pagina = Pagina(f.pagina.schede, f.pagina.pagina);
        if (!pagina)
            continue;
        auto *vp = pagina->findChild<VSViewPort *>(QString(), Qt::FindDirectChildrenOnly);
        auto *form = static_cast<QFormLayout *>(vp->Contenuto()->layout());
        auto *c = new QComboBox(vp->Contenuto());
        const QString nome = QString::fromLatin1(f.lista);
        c->setObjectName(nome);
        // Emptied first, so a second window duplicates nothing.
        c->clear();
        for (const char *v : f.voci)
            c->addItem(QString::fromUtf8(v));
        // No item is chosen until the project is shown.
        c->setCurrentIndex(-1);
        if (f.suggerimento)
            c->setToolTip(QString::fromUtf8(f.suggerimento));
        form->addRow(QString::fromUtf8(f.etichetta), c);
        vp->show();
        liste_.insert(nome, c);
        const LegameScelta legame = f.legame;
        if (legame.elemento)
            connect(c, &QComboBox::activated, this, [legame](int i) { ConfermaScelta(legame, i, true); });
    }
    if (QComboBox *c = liste_.value(QStringLiteral("Combo1m"))) {
        // Positions 2 to 20 show the program's hatches 1 to 19 (the built-in ones before start-up reads them).
        const ElencoRetini retini = ImageListRetini.Conta() > 0 ? ImageListRetini : RetiniPredefiniti();
        for (int i = 2; i < c->count() && i - 1 <= retini.Conta(); ++i) {
            const QImage immagine = QImage::fromData(retini.Immagine(i - 1).immagine);
            if (!immagine.isNull())
                c->setItemIcon(i, QIcon(QPixmap::fromImage(immagine)));
        }
        c->setCurrentIndex(0);
    }
}

void progetto::CreaSpunte()
{
    const struct {
        std::span<const SpuntaPagina> spunte;
        const char *schede;
        int pagina;
    } gruppi[] = {{SpunteEdificioGenerali(), "vsIndexTab2", 0}, {SpunteCertificazione(), "C1Tab5", 0}};
    for (const auto &g : gruppi) {
        auto *vp = Pagina(g.schede, g.pagina)->findChild<VSViewPort *>(QString(), Qt::FindDirectChildrenOnly);
        auto *form = static_cast<QFormLayout *>(vp->Contenuto()->layout());
        for (const SpuntaPagina &s : g.spunte) {
            auto *c = new QCheckBox(QString::fromUtf8(s.didascalia), vp->Contenuto());
            const QString nome = QString::fromLatin1(s.legame.controllo);
            c->setObjectName(nome);
            form->addRow(QString(), c);
            spunte_.insert(nome, c);
            const LegameScelta *l = &s.legame;
            // Only a user's click stores and marks the project modified; the display's setting does not.
            connect(c, &QCheckBox::clicked, this, [this, l](bool v) {
                ConfermaScelta(*l, v ? 1 : 0, true);
                if (std::strcmp(l->controllo, "CheckAPE(0)") == 0)
                    AbilitaComandiApeConvenzionale();
            });
        }
        vp->show();
    }
    // The zone of the certificate, beside its object.
    auto *vp = Pagina("C1Tab5", 0)->findChild<VSViewPort *>(QString(), Qt::FindDirectChildrenOnly);
    auto *form = static_cast<QFormLayout *>(vp->Contenuto()->layout());
    ComboZonaTermicaAttestato = new QComboBox(vp->Contenuto());
    ComboZonaTermicaAttestato->setObjectName(QStringLiteral("ComboZonaTermicaAttestato"));
    form->addRow(QStringLiteral("Zona termica"), ComboZonaTermicaAttestato);
    ComboZonaTermicaAttestato->hide();
    form->labelForField(ComboZonaTermicaAttestato)->hide();
    connect(ComboZonaTermicaAttestato, &QComboBox::activated, this,
            [](int i) { ConfermaScelta(LegameZonaAttestato(), i, true); });
    if (QComboBox *oggetto = liste_.value(QStringLiteral("ComboOggettoAttestato")))
        connect(oggetto, &QComboBox::activated, this, [this] { MostraOggettoAttestato(); });
    if (QComboBox *categoria = liste_.value(QStringLiteral("Combo1")))
        connect(categoria, &QComboBox::activated, this, [this] { CategoriaCambiata(); });
    auto *command6 = new QPushButton(QStringLiteral("Dati delle altre unità immobiliari..."), vp->Contenuto());
    command6->setObjectName(QStringLiteral("Command6"));
    command6->setEnabled(false);
    form->addRow(QString(), command6);
    connect(command6, &QPushButton::clicked, this, [this] { DatiAltreUnita(); });
    // The heading of the interventions' index column.
    auto *vr = Pagina("C1Tab5", 1)->findChild<VSViewPort *>(QString(), Qt::FindDirectChildrenOnly);
    LabelAPE20 = new QLabel(vr->Contenuto());
    LabelAPE20->setObjectName(QStringLiteral("LabelAPE(20)"));
    auto *formR = static_cast<QFormLayout *>(vr->Contenuto()->layout());
    formR->addRow(LabelAPE20);
    for (int k = 1; k <= 6; ++k) {
        auto *calcola = new QPushButton(QStringLiteral("Calcola..."), vr->Contenuto());
        calcola->setObjectName(QStringLiteral("CommandCalcolaClasse(%1)").arg(k - 1));
        auto *cancella = new QPushButton(QStringLiteral("Cancella"), vr->Contenuto());
        cancella->setObjectName(QStringLiteral("CommandCancellaClasse(%1)").arg(k - 1));
        auto *riga = new QHBoxLayout;
        riga->addWidget(calcola);
        riga->addWidget(cancella);
        riga->addStretch(1);
        formR->addRow(QStringLiteral("Intervento %1: comandi").arg(k), riga);
        connect(calcola, &QPushButton::clicked, this, [this, k] { CalcolaIntervento(k); });
        connect(cancella, &QPushButton::clicked, this, [this, k] { CancellaIntervento(k); });
    }
    vr->show();
}

namespace {

// The index and payback boxes of the six rows, and the reachable performance, from their fields.
void RiscriviNumeriInterventi(progetto &p)
{
    for (const Legame &l : CaselleRaccomandazioni())
        if (l.tipo != TipoLegame::Testo)
            p.RiempiCaselle(std::span<const Legame>(&l, 1));
}

} // namespace

void progetto::DatiAltreUnita()
{
    if (!serviziPagineProgetto().ApeConvenzionale) {
        messaggi().Mostra(QStringLiteral("I dati delle altre unità immobiliari non sono disponibili in questa versione."),
                          Pulsanti::Ok, Icona::Informazione, QString());
        return;
    }
    EseguiCalcolo();
    if (serviziPagineProgetto().ApeConvenzionale())
        SegnalaProgettoModificato();
}

void progetto::CalcolaIntervento(int k)
{
    auto &ape = DatiProgetto.datiApe;
    if (!serviziPagineProgetto().RaccomandazioniIntervento) {
        messaggi().Mostra(QStringLiteral("Il calcolo degli interventi migliorativi non è disponibile in questa versione."),
                          Pulsanti::Ok, Icona::Informazione, QString());
        return;
    }
    float epgl = ape.InterventoEpi[static_cast<std::size_t>(k)];
    float anni = ape.InterventoAnni[static_cast<std::size_t>(k)];
    if (!serviziPagineProgetto().RaccomandazioniIntervento(k, epgl, anni))
        return;
    SegnalaProgettoModificato();
    ape.InterventoEpi[static_cast<std::size_t>(k)] = epgl;
    ape.InterventoAnni[static_cast<std::size_t>(k)] = anni;
    {
        ClessidraAttiva clessidra;
        CalcolaClasseGeneratoreSostitutivo();
    }
    DatiProgetto.prestazione_energetica_raggiungibile = prestazione_raggiungibile;
    DatiProgetto.prestazione_energetica_raggiungibile_anni = tempo_ritorno_interventi;
    RiscriviNumeriInterventi(*this);
}

void progetto::CancellaIntervento(int k)
{
    if (messaggi().Mostra(QStringLiteral("Si vuole cancellare l'intervento ") + QString::number(k), Pulsanti::SiNo,
                          Icona::Avviso, QString(), 1) != Risposta::Si)
        return;
    ClessidraAttiva clessidra;
    auto &ape = DatiProgetto.datiApe;
    const auto i = static_cast<std::size_t>(k);
    ape.InterventoEpi[i] = 0;
    ape.InterventoAnni[i] = 0;
    ape.Matrice_sostituzioni[i].fill(0);
    ape.NuovoID_generatore[i] = 0;
    ape.Tipo_intervento[i] = 0;
    ape.Costo_investimento[i] = 0;
    ape.Extra_costo_manutenzione[i] = 0;
    ape.Costo_energia_prima[i] = 0;
    ape.Costo_energia_dopo[i] = 0;
    ape.risparmio_costo_combustibile_annuo[i] = 0;
    ape.RistrutturazioneImportante[i] = 0;
    CalcolaClasseGeneratoreSostitutivo();
    // The description goes with the box's next commit, as a typed change. Emptied after the
    // calculation: that commits the boxes inside its own restore of the project, which would bring
    // the description back and leave the box clean.
    const int testo[] = {0, 17, 20, 23, 26, 29, 62};
    if (QLineEdit *c = Casella(static_cast<int>(FamigliaCasella::TextAPE), testo[k]))
        c->setText(QString());
    bool anni = false;
    for (int r = 1; r <= 6; ++r)
        anni = anni || ape.InterventoAnni[static_cast<std::size_t>(r)] > 0;
    DatiProgetto.prestazione_energetica_raggiungibile = anni ? prestazione_raggiungibile : 0;
    DatiProgetto.prestazione_energetica_raggiungibile_anni = anni ? tempo_ritorno_interventi : 0;
    RiscriviNumeriInterventi(*this);
    SegnalaProgettoModificato();
}

QCheckBox *progetto::Spunta(const QString &nome) const { return spunte_.value(nome); }

void progetto::AbilitaComandiApeConvenzionale()
{
    // The commands of the conventional certificate come with their windows; their enabling follows
    // the tick even now.
    const bool on = DatiProgetto.datiApe.ApeConvenzionale == 1;
    for (const char *n : {"Command6", "Command7"})
        if (auto *b = findChild<QPushButton *>(QString::fromLatin1(n)))
            b->setEnabled(on);
}

void progetto::MostraOggettoAttestato()
{
    QComboBox *z = ComboZonaTermicaAttestato;
    const bool unita = DatiProgetto.datiApe.oggetto_attestato == 1;
    z->setVisible(unita);
    if (auto *f = qobject_cast<QFormLayout *>(z->parentWidget()->layout()))
        if (QWidget *e = f->labelForField(z))
            e->setVisible(unita);
    if (!unita)
        return;
    z->clear();
    for (int n = 1; n <= MaxZoneTermiche; ++n) {
        const ZonaTermica &zona = ZoneTermiche[static_cast<std::size_t>(n)];
        if (zona.usato != QLatin1String("S"))
            continue;
        QString voce = QStringLiteral("Zona termica ") + QString::number(n);
        if (!zona.Note.trimmed().isEmpty())
            voce += QStringLiteral(" - ") + zona.Note.trimmed();
        z->addItem(voce);
    }
    // A stored zone the list cannot take shows no selection and stays as stored.
    const int p = DatiProgetto.datiApe.zona_termica_attestato;
    z->setCurrentIndex(p >= 0 && p < z->count() ? p : -1);
}

void progetto::CategoriaCambiata()
{
    AggiornaUnitaIndicePrestazione();
    if (LabelAPE20)
        LabelAPE20->setText(QStringLiteral("EPgl,nren ") + UnitaIndicePrestazione);
}

void progetto::CreaGriglie()
{
    const struct {
        const char *nome;
        const char *schede;
        int pagina;
        int righe;
    } griglie[] = {
        {"VSFlexGrid1", "C1Tab1(0)", 0, 201},   {"VSFlexGrid2", "C1Tab1(1)", 0, 201},
        {"VSGrid1(0)", "vsIndexTab5", 0, 11},   {"VSGrid1(3)", "vsIndexTab5", 1, 7},
        {"VSGrid1(4)", "vsIndexTab5", 2, 7},    {"VSFlexGrid3(1)", "vsIndexTab6", 0, 9},
        {"VSFlexGrid3(2)", "vsIndexTab6", 1, 6},
    };
    for (const auto &g : griglie) {
        QWidget *pagina = Pagina(g.schede, g.pagina);
        auto *grid = new FlexGrid(pagina);
        grid->setObjectName(QString::fromLatin1(g.nome));
        grid->SetRows(g.righe);
        grid->SetFixedRows(1);
        grid->SetFixedCols(1);
        static_cast<QVBoxLayout *>(pagina->layout())->addWidget(grid, 1);
        griglie_.insert(grid->objectName(), grid);
        // A click in a zone or element sheet passes its element's key to the tree.
        const QString nome = grid->objectName();
        const char *prefisso = nome == QLatin1String("VSGrid1(0)")       ? PrefissoZonaTermica
                               : nome == QLatin1String("VSGrid1(3)")     ? PrefissoZonaTCost
                               : nome == QLatin1String("VSGrid1(4)")     ? PrefissoZonaNR
                               : nome == QLatin1String("VSFlexGrid3(1)") ? PrefissoStruttura
                               : nome == QLatin1String("VSFlexGrid3(2)") ? PrefissoPonte
                                                                          : nullptr;
        if (prefisso)
            connect(grid, &FlexGrid::Click, this, [this, grid, prefisso] {
                if (grid->Col() >= 1)
                    sincronizza_albero(ChiaveElemento(prefisso, grid->Col()));
            });
    }
    // The picture boxes that redraw on resize; what they draw comes with their pages.
    const struct {
        const char *nome;
        const char *schede;
        int pagina;
        const char *immagine;
    } caselle[] = {{"Picture2", "C1Tab2", 1, "Image2"},   {"Picture5", "C1Tab3", 1, "Image5"},
                   {"Picture4", "vsIndexTab2", 0, "Image4"}, {"Picture6", "C1Tab2", 2, nullptr},
                   {"PictureEER", "C1Tab6", 2, nullptr}};
    for (const auto &c : caselle) {
        QWidget *pagina = Pagina(c.schede, c.pagina);
        auto *box = new CasellaImmagine(pagina);
        box->setObjectName(QString::fromLatin1(c.nome));
        box->setMinimumHeight(Px(2000));
        static_cast<QVBoxLayout *>(pagina->layout())->addWidget(box, 1);
        QLabel *img = nullptr;
        if (c.immagine) {
            img = new QLabel(box);
            img->setObjectName(QString::fromLatin1(c.immagine));
        }
        const QString nome = box->objectName();
        if (nome == QLatin1String("Picture2") || nome == QLatin1String("Picture5"))
            box->alRidimensionamento = [this, box, img] {
                const bool slot = StrutturaSelezionata >= 1 && StrutturaSelezionata <= MaxStruttureEdilizieTipo;
                AdattaImmagine(img, box,
                               slot ? QImage::fromData(ImmaginiStruttureTipo[static_cast<std::size_t>(StrutturaSelezionata)])
                                    : QImage());
            };
        else if (nome == QLatin1String("Picture4"))
            // The building picture is fitted again, not reloaded.
            box->alRidimensionamento = [box, img] {
                if (!img->pixmap().isNull())
                    AdattaImmagine(img, box, img->pixmap().toImage());
            };
        else if (nome == QLatin1String("Picture6"))
            box->alRidimensionamento = [] {
                if (serviziPagineProgetto().DisegnaSezioneStruttura)
                    serviziPagineProgetto().DisegnaSezioneStruttura();
            };
        else
            box->alRidimensionamento = [] {
                if (serviziPagineProgetto().TracciaGraficoEER)
                    serviziPagineProgetto().TracciaGraficoEER();
            };
    }

    // The per-zone cooling buttons of the cooling page; element 0 is the template of their place.
    QWidget *raff = Pagina("C1TabImpianti", 1);
    auto *vp = raff->findChild<VSViewPort *>(QString(), Qt::FindDirectChildrenOnly);
    vp->show();
    auto *modello = new QPushButton(vp->Contenuto());
    modello->setObjectName(QStringLiteral("CommandRaffrescamentoZonaTermica(0)"));
    modello->setGeometry(Px(120), Px(120), Px(5200), Px(400));
    modello->hide();
    raffrescamento_.assign(101, nullptr);
    raffrescamento_[0] = modello;
}

// ---- Tabs -----------------------------------------------------------------------------------------

C1Tab *progetto::Schede(const QString &nome) const { return schede_.value(nome); }
FlexGrid *progetto::Griglia(const QString &nome) const { return griglie_.value(nome); }
QComboBox *progetto::Lista(const QString &nome) const { return liste_.value(nome); }

int progetto::PaginaSchede(const QString &schede) const
{
    const C1Tab *t = schede_.value(schede);
    return t ? t->CurrTab() : -1;
}

bool progetto::SchedeVisibili(const QString &schede) const
{
    const C1Tab *t = schede_.value(schede);
    return t && t->isVisibleTo(const_cast<progetto *>(this));
}

QPushButton *progetto::CommandRaffrescamentoZonaTermica(int i) const
{
    return i >= 0 && i < static_cast<int>(raffrescamento_.size()) ? raffrescamento_[static_cast<std::size_t>(i)].data()
                                                                  : nullptr;
}

void progetto::CambioPagina(const QString &nome)
{
    if (attivandoNodo_)
        return;
    const ControlloSchede *c = TrovaControlloSchede(nome);
    C1Tab *t = schede_.value(nome);
    if (!c || !t)
        return;
    if (c->navigazione && t->CurrTab() >= 0)
        sincronizza_albero(t->TabKey(t->CurrTab()));
    if (c->comandi)
        AllineaComandi();
}

void progetto::AllineaComandi()
{
    const StatoComandiPagina s = ComandiDiPagina(
        [](const char *schede, const void *contesto) {
            return static_cast<const progetto *>(contesto)->PaginaSchede(QString::fromLatin1(schede));
        },
        this);
    for (const char *m : {MenuEditSepFile, MenuPopUpStruttura, MenuPopUpPonte, MenuPopUpDatiCli, MenuPopUpGeneratore})
        MostraVoce(m, false);
    MostraVoce(MenuPopUpStruttura, s.struttura);
    MostraVoce(MenuPopUpPonte, s.ponte);
    MostraVoce(MenuPopUpDatiCli, s.datiClimatici);
    MostraVoce(MenuPopUpGeneratore, s.generatore);
    MostraVoce(MenuEditSepFile, s.separatore);
    EseguiComando(s.disegno ? "AttivaToolbarDisegno" : "DisattivaToolbarDisegno");
}

void progetto::SpegniComandi()
{
    for (const char *m : {MenuEditSepFile, MenuPopUpStruttura, MenuPopUpPonte, MenuPopUpDatiCli, MenuPopUpGeneratore})
        MostraVoce(m, false);
    EseguiComando("DisattivaToolbarDisegno");
}

bool progetto::PaginaPianoVisibile()
{
    return PaginaSchede(QStringLiteral("vsIndexTab1")) == 1 && PaginaSchede(QStringLiteral("vsIndexTab2")) == 3 &&
           PaginaSchede(QStringLiteral("vsIndexTab8")) == 0;
}

// ---- Tree and navigation --------------------------------------------------------------------------

void progetto::carica_albero()
{
    TreeView1->setUpdatesEnabled(false);
    TreeView1->clear();
    nodi_.clear();
    // The nodes are built detached and handed to the tree at once, root and all.
    QTreeWidgetItem *radice = nullptr;
    for (const NodoAlbero &n : NodiAlberoProgetto()) {
        QTreeWidgetItem *padre = nodi_.value(n.padre);
        auto *item = new QTreeWidgetItem;
        item->setText(0, n.testo);
        item->setData(0, Qt::UserRole, n.chiave);
        item->setIcon(0, IconaNodo(n.icona, style()));
        if (padre)
            padre->addChild(item);
        else if (!radice)
            radice = item;
        nodi_.insert(n.chiave, item);
    }
    if (radice)
        TreeView1->addTopLevelItem(radice);
    TreeView1->setUpdatesEnabled(true);
    if (!NodoCorrente.isEmpty())
        if (QTreeWidgetItem *n = nodi_.value(NodoCorrente)) {
            TreeView1->setCurrentItem(n);
            TreeView1->scrollToItem(n);
        }
    if (serviziPagineProgetto().CreaCaselleZoneBiomasse)
        serviziPagineProgetto().CreaCaselleZoneBiomasse();
}

void progetto::sincronizza_albero(const QString &chiave)
{
    if (QTreeWidgetItem *n = nodi_.value(chiave)) {
        TreeView1->setCurrentItem(n);
        TreeView1->scrollToItem(n);
    }
    NodoCorrente = chiave;
}

void progetto::AttivaNodo(const QString &chiave)
{
    NodoCorrente = chiave;
    const DestinazioneNodo d = DestinazioneDiNodo(chiave);
    if (d.trovato) {
        // The pages' own switch handling stays out of the way: the key passed is the node shown.
        attivandoNodo_ = true;
        for (const PassoSchede &p : d.percorso)
            if (C1Tab *t = schede_.value(QString::fromLatin1(p.schede)))
                t->SetCurrTab(p.pagina);
        attivandoNodo_ = false;
        if (d.griglia)
            if (FlexGrid *g = griglie_.value(QString::fromLatin1(d.griglia))) {
                // The sheet just shown takes its size first, or the scroll lands beyond the column.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                g->SetTopRow(1);
                g->SetLeftCol(d.colonna);
            }
        AllineaComandi();
        if (d.disegno)
            EseguiComando("AttivaToolbarDisegno");
    }
    if (!chiave.trimmed().isEmpty())
        if (QTreeWidgetItem *n = nodi_.value(chiave)) {
            TreeView1->setCurrentItem(n);
            TreeView1->scrollToItem(n);
        }
}

void progetto::AggiornaEstensioniViewPort()
{
    for (VSViewPort *v : findChildren<VSViewPort *>())
        v->SetVirtualExtent();
}

// ---- Display --------------------------------------------------------------------------------------

namespace {

void Passo22(void *f) { static_cast<progetto *>(f)->metodo_ponti_termici(); }
void Passo31(void *f) { static_cast<progetto *>(f)->RiempiGrigliaStruttureDisperdenti(); }
void Passo37(void *f) { static_cast<progetto *>(f)->carica_albero(); }

} // namespace

void progetto::RiempiElenco(FlexGrid &g, const TabellaGriglia &t)
{
    g.Clear();
    g.SetRow(0);
    g.SetRows(t.slot + 1);
    g.SetCols(static_cast<int>(t.colonne.size()));
    for (const ColonnaGriglia &c : t.colonne) {
        g.SetColWidth(c.posizione, c.larghezza);
        g.SetFixedAlignment(c.posizione, FlexGrid::flexAlignCenterCenter);
        g.SetTextMatrix(0, c.posizione, QString::fromUtf8(c.intestazione));
    }
    g.SetColAlignment(1, FlexGrid::flexAlignLeftTop);
    g.SetColAlignment(2, FlexGrid::flexAlignRightBottom);
    for (int i = 1; i <= t.slot; ++i) {
        g.SetRowHeight(i, 600);
        for (const CellaGriglia &c : CelleSlot(t, i))
            g.SetTextMatrix(i, c.posizione, c.testo);
    }
}

void progetto::VisualizzaProgetto()
{
    static const PassoVisualizzazione passi[] = {
        {1, "VisualizzazioneProgettoInCorso", nullptr},
        {3, "testi generali e del committente",
         [](void *f) { static_cast<progetto *>(f)->RiempiCaselle(CaselleDatiGenerali()); }},
        {6, "pagine dell'attestato",
         [](void *f) {
             auto *p = static_cast<progetto *>(f);
             for (auto righe : {CaselleApeImpiantoH(), CaselleApeImpiantoC(), CaselleApeImpiantoW(),
                                CaselleApeImpiantoV(), CaselleApeImpiantoL(), CaselleApeImpiantoT(),
                                CaselleRaccomandazioni(), CaselleCertificazione(), CaselleApeSolare(),
                                CaselleApeFotovoltaico(), CaselleApeBiomasse(), CaselleApeTeleriscaldamento(),
                                CaselleApeCogenerazione()})
                 p->RiempiCaselle(righe);
             if (QComboBox *c = p->Lista(QStringLiteral("ComboOggettoAttestato")))
                 c->setCurrentIndex(PosizioneScelta(TrovaListaFissa("ComboOggettoAttestato")->legame));
             p->MostraOggettoAttestato();
             for (const SpuntaPagina &s : SpunteCertificazione())
                 p->Spunta(QString::fromLatin1(s.legame.controllo))->setChecked(PosizioneScelta(s.legame) == 1);
             p->AbilitaComandiApeConvenzionale();
         }},
        {7, "CheckEdificioPubblico",
         [](void *f) {
             auto *p = static_cast<progetto *>(f);
             for (const SpuntaPagina &s : SpunteEdificioGenerali())
                 p->Spunta(QString::fromLatin1(s.legame.controllo))->setChecked(PosizioneScelta(s.legame) == 1);
         }},
        {10, "dati dell'edificio e catastali",
         [](void *f) { static_cast<progetto *>(f)->RiempiCaselle(CaselleEdificioGenerali()); }},
        {13, "Combo1",
         [](void *f) {
             NormalizzaCategoria();
             // An unknown code shows no selection and stays as stored.
             if (QComboBox *c = static_cast<progetto *>(f)->Lista(QStringLiteral("Combo1")))
                 c->setCurrentIndex(PosizioneScelta(TrovaListaFissa("Combo1")->legame));
         }},
        {14, "UnitaIndicePrestazione", [](void *) { AggiornaUnitaIndicePrestazione(); }},
        {16, "ComboAmbito2015",
         [](void *f) {
             if (QComboBox *c = static_cast<progetto *>(f)->Lista(QStringLiteral("ComboAmbito2015")))
                 c->setCurrentIndex(PosizioneScelta(TrovaListaFissa("ComboAmbito2015")->legame));
             ApplicaAmbitoIntervento();
         }},
        {17, "LabelAPE(20)",
         [](void *f) {
             static_cast<progetto *>(f)->LabelAPE20->setText(QStringLiteral("EPgl,nren ") + UnitaIndicePrestazione);
         }},
        {22, "metodo_ponti_termici", &Passo22},
        {28, "VSFlexGrid1 e VSFlexGrid2",
         [](void *f) {
             auto *p = static_cast<progetto *>(f);
             p->RiempiElenco(*p->Griglia(QStringLiteral("VSFlexGrid1")), GrigliaStruttureTipo);
             p->RiempiElenco(*p->Griglia(QStringLiteral("VSFlexGrid2")), GrigliaPontiTipo);
         }},
        {29, "fogli delle zone",
         [](void *f) {
             auto *p = static_cast<progetto *>(f);
             for (const char *n : {"VSGrid1(3)", "VSGrid1(4)", "VSGrid1(0)", "VSFlexGrid3(1)", "VSFlexGrid3(2)"})
                 p->Griglia(QString::fromLatin1(n))->Clear();
             p->FormattaGriglieProgetto();
             for (const char *n : {"VSGrid1(3)", "VSGrid1(4)", "VSGrid1(0)"}) {
                 FlexGrid *g = p->Griglia(QString::fromLatin1(n));
                 for (int r = 1; r < g->Rows(); ++r)
                     for (int c = 1; c < g->Cols(); ++c)
                         g->SetTextMatrix(r, c, QString());
             }
             p->MostraPulsantiRaffrescamento();
         }},
        {31, "RiempiGrigliaStruttureDisperdenti", &Passo31},
        {37, "carica_albero", &Passo37},
        {38, "VisualizzazioneProgettoInCorso", nullptr},
    };
    EseguiPassiVisualizzazione(passi, this);
}

void progetto::MostraPulsantiRaffrescamento()
{
    const struct Foglio {
        const char *griglia;
        const TabellaGriglia *tabella;
    } fogli[] = {{"VSGrid1(0)", &GrigliaZoneTermiche},
                 {"VSGrid1(3)", &GrigliaZoneTempCostante},
                 {"VSGrid1(4)", &GrigliaZoneNonRiscaldate}};
    QPushButton *modello = raffrescamento_[0];
    for (int i = 1; i <= 100; ++i) {
        // The button of a zone not in use goes (it would open the cooling plant of no zone).
        if (raffrescamento_[static_cast<std::size_t>(i)])
            delete raffrescamento_[static_cast<std::size_t>(i)].data();
        raffrescamento_[static_cast<std::size_t>(i)] = nullptr;
        for (const Foglio &f : fogli) {
            if (!f.tabella->usato(i))
                continue;
            FlexGrid *g = Griglia(QString::fromLatin1(f.griglia));
            for (const CellaGriglia &c : CelleSlot(*f.tabella, i))
                g->SetTextMatrix(c.posizione, i, c.testo);
            if (f.tabella != &GrigliaZoneTermiche)
                continue;
            auto *b = new QPushButton(modello->parentWidget());
            b->setObjectName(QStringLiteral("CommandRaffrescamentoZonaTermica(%1)").arg(i));
            b->setGeometry(modello->x(), modello->y() + Px(480 * (i - 1)), modello->width(), modello->height());
            b->setText(QStringLiteral("Impianto di raffrescamento Zona termica n. ") + QString::number(i));
            connect(b, &QPushButton::clicked, this, [i] {
                if (serviziPagineProgetto().RaffrescamentoZona)
                    serviziPagineProgetto().RaffrescamentoZona(i);
            });
            b->show();
            raffrescamento_[static_cast<std::size_t>(i)] = b;
        }
    }
    AggiornaEstensioniViewPort();
}

void progetto::FormattaGriglieProgetto()
{
    for (const TabellaGriglia *t : {&GrigliaZoneTermiche, &GrigliaZoneTempCostante, &GrigliaZoneNonRiscaldate,
                                    &GrigliaStruttureDisperdenti, &GrigliaPontiDisperdenti}) {
        FlexGrid *g = Griglia(QString::fromLatin1(t->griglia));
        const IntestazioniFoglio &h = IntestazioniDi(*t);
        g->SetRedraw(false);
        g->SetCols(t->slot + 1);
        g->SetRow(0);
        if (t == &GrigliaZoneTermiche)
            g->SetRows(h.righe);
        for (int c = 1; c <= t->slot; ++c) {
            g->SetColAlignment(c, FlexGrid::flexAlignRightCenter);
            g->SetFixedAlignment(c, FlexGrid::flexAlignCenterCenter);
            g->SetTextMatrix(0, c, QString::number(c));
            g->SetColWidth(c, h.larghezzaSlot);
        }
        g->SetColWidth(0, h.larghezzaTitoli);
        g->SetRow(0);
        g->SetCol(0);
        if (*h.angolo)
            g->SetTextMatrix(0, 0, QString::fromUtf8(h.angolo));
        for (const ColonnaGriglia &r : t->colonne)
            if (r.posizione < g->Rows())
                g->SetTextMatrix(r.posizione, 0, QString::fromUtf8(r.intestazione));
        g->SetRedraw(true);
    }
}

void progetto::RiempiGrigliaStruttureDisperdenti()
{
    for (const TabellaGriglia *t : {&GrigliaStruttureDisperdenti, &GrigliaPontiDisperdenti}) {
        FlexGrid *g = Griglia(QString::fromLatin1(t->griglia));
        g->SetRedraw(false);
        for (int s = 1; s <= t->slot; ++s)
            for (const CellaGriglia &c : CelleSlot(*t, s)) {
                g->SetTextMatrix(c.posizione, s, c.testo);
                if (c.stile == StileCella::Grassetto)
                    g->SetCellFontBold(c.posizione, s, true);
                if (c.sfondo != NessunoSfondo)
                    g->SetCellBackColor(c.posizione, s, QColor::fromRgb(static_cast<QRgb>(c.sfondo)));
            }
        g->SetRedraw(true);
    }
}

void progetto::metodo_ponti_termici()
{
    // Bridges one by one (the method of every project at run time).
    Schede(QStringLiteral("vsIndexTab7"))->SetCaption(QStringLiteral("Strutture edilizie|Ponti termici"));
    Schede(QStringLiteral("vsIndexTab6"))->SetCaption(QStringLiteral("Strutture edilizie|Ponti termici"));
    Schede(QStringLiteral("C1Tab1(1)"))->show();
    Griglia(QStringLiteral("VSFlexGrid3(2)"))->show();
    Griglia(QStringLiteral("VSFlexGrid3(1)"))->SetRows(9);
}

// ---- Typed fields ---------------------------------------------------------------------------------

QLineEdit *progetto::AggiungiCasella(const Legame &legame, QWidget *pagina)
{
    auto *vp = pagina ? pagina->findChild<VSViewPort *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    QWidget *dove = vp ? vp->Contenuto() : pagina;
    auto *c = new QLineEdit(dove);
    const char *famiglia = legame.famiglia == FamigliaCasella::TextAPE ? "TextAPE" : "Text1";
    c->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(famiglia)).arg(legame.indice));
    if (vp) {
        const char *didascalia = legame.didascalia ? legame.didascalia : legame.etichetta;
        static_cast<QFormLayout *>(vp->Contenuto()->layout())->addRow(QString::fromUtf8(didascalia), c);
        vp->show();
    }
    ComportamentoCasella comp;
    comp.filtro = Filtro(legame.filtro);
    comp.lunghezzaMassima = legame.lunghezzaMassima;
    comp.allineamento = Allineamento(legame.allineamento);
    const bool clima = legame.famiglia == FamigliaCasella::TextDatiClimatici;
    comp.annulla = !clima;
    comp.pulsanti = !clima;
    comp.spegniPulsanti = legame.famiglia == FamigliaCasella::Text1;
    const Legame *l = &legame;
    comp.conferma = [this, l](const QString &testo) {
        const EsitoConferma e = ConfermaCasellaEsito(*l, testo);
        if (e.ridisegno & RidisegnaStruttureDisperdenti)
            RiempiGrigliaStruttureDisperdenti();
        return e.testo;
    };
    legatore_->Attacca(c, std::move(comp));
    caselle_.push_back({&legame, c});
    legatore_->Riempi(c, ::TestoCasella(legame));
    return c;
}

QLineEdit *progetto::Casella(int famiglia, int indice) const
{
    for (const auto &[l, c] : caselle_)
        if (c && static_cast<int>(l->famiglia) == famiglia && l->indice == indice)
            return c;
    return nullptr;
}

void progetto::RiempiCaselle(std::span<const Legame> righe)
{
    for (const auto &[l, c] : caselle_)
        if (c && l >= righe.data() && l < righe.data() + righe.size())
            legatore_->Riempi(c, ::TestoCasella(*l));
}

void progetto::ConfermaCampiProgetto()
{
    // Only boxes the user changed since they were filled, and never a disabled one: a stored value is
    // never read back from its rounded display text.
    std::vector<std::pair<const Legame *, QString>> coppie;
    std::vector<QLineEdit *> quali;
    for (const auto &[l, c] : caselle_) {
        if (!c || !c->isEnabled() || !legatore_->Modificata(c))
            continue;
        coppie.emplace_back(l, c->text());
        quali.push_back(c);
    }
    if (coppie.empty())
        return;
    const std::vector<QString> testi = ConfermaCampi(coppie);
    for (std::size_t i = 0; i < quali.size(); ++i)
        legatore_->Riempi(quali[i], testi[i]);
    RiempiGrigliaStruttureDisperdenti();
}

std::optional<QString> progetto::TestoCasella(int indice)
{
    if (QLineEdit *c = Casella(static_cast<int>(FamigliaCasella::Text1), indice))
        return c->text();
    return std::nullopt;
}

void progetto::SvuotaCaselleTestoProgetto()
{
    for (const auto &[l, c] : caselle_)
        if (c)
            legatore_->Riempi(c, QString());
}

// ---- Window life --------------------------------------------------------------------------------

void progetto::MostraFinestraProgetto()
{
    if (QMdiSubWindow *s = qobject_cast<QMdiSubWindow *>(parentWidget()))
        s->show();
    show();
}

GeometriaFinestraProgetto progetto::GeometriaFinestra()
{
    GeometriaFinestraProgetto g;
    const QWidget *w = qobject_cast<QMdiSubWindow *>(parentWidget()) ? parentWidget() : this;
    g.top = Twips(w->y());
    g.left = Twips(w->x());
    g.height = Twips(w->height());
    g.width = Twips(w->width());
    g.larghezzaAlbero = larghezzaAlbero_;
    g.statoFinestra = w->isMinimized() ? 1 : w->isMaximized() ? 2 : 0;
    g.nodoCorrente = NodoCorrente;
    return g;
}

void progetto::DisponiFinestraProgetto(const DisposizioneFinestraProgetto &d)
{
    QWidget *w = qobject_cast<QMdiSubWindow *>(parentWidget()) ? parentWidget() : this;
    w->setGeometry(Px(d.sinistra), Px(d.alto), Px(d.larghezza), Px(d.altezza));
    larghezzaAlbero_ = d.larghezzaAlbero;
    Disponi();
}

void progetto::RipristinaLayoutFinestraProgetto(const LayoutFinestraLetta &l)
{
    QWidget *w = qobject_cast<QMdiSubWindow *>(parentWidget()) ? parentWidget() : this;
    if (l.Left && l.Top)
        w->move(Px(static_cast<int>(*l.Left)), Px(static_cast<int>(*l.Top)));
    if (l.Width && l.Height && *l.Width > 0 && *l.Height > 0)
        w->resize(Px(static_cast<int>(*l.Width)), Px(static_cast<int>(*l.Height)));
    if (l.LarghezzaAlbero && *l.LarghezzaAlbero >= 0)
        larghezzaAlbero_ = static_cast<int>(*l.LarghezzaAlbero);
    if (l.WindowState && *l.WindowState == 2)
        w->showMaximized();
    Disponi();
}

void progetto::ImpostaTitoloFinestraProgetto(const QString &titolo) { setWindowTitle(titolo); }

void progetto::ImpostaSchedeGeneratore(const QString &schede)
{
    // The characteristics of the generator kind: the pages not named are hidden, not lost.
    Schede(QStringLiteral("vsIndexTab10"))->SetCaption(schede);
}

int progetto::LarghezzaAlberoTwips() const { return larghezzaAlbero_; }

void progetto::Disponi()
{
    const int W = width(), H = height();
    const int albero = Px(larghezzaAlbero_);
    TreeView1->setGeometry(0, 0, albero, H);
    C1Tab *t1 = schede_.value(QStringLiteral("vsIndexTab1"));
    t1->setGeometry(albero + Px(LarghezzaDivisore), 0, std::max(0, W - albero - Px(LarghezzaDivisore)), H);
    picVert->setGeometry(albero, 0, Px(LarghezzaDivisore), H);
    // The plan keeps the window of drawing units it showed.
    if (PaginaPianoVisibile() && piano_)
        if (auto *p = qobject_cast<Planix *>(piano_.data()))
            p->ZoomWindow(p->MinX(), p->MinY(), p->MaxX(), p->MaxY());
}

void progetto::TrascinaDivisore(int pulsante, int xTwips)
{
    if (pulsante != 1)
        return;
    const int sinistra = larghezzaAlbero_ + xTwips;
    larghezzaAlbero_ = std::max(0, sinistra);
    Disponi();
}

void progetto::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    Disponi();
}

void progetto::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (auto *s = qobject_cast<QMdiSubWindow *>(parentWidget()); s && !s->property(NomeCorrente).isValid()) {
        s->setProperty(NomeCorrente, true);
        connect(s, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates prima, Qt::WindowStates ora) {
            if ((ora & Qt::WindowActive) && !(prima & Qt::WindowActive))
                Attivazione();
            else if (!(ora & Qt::WindowActive) && (prima & Qt::WindowActive))
                Disattivazione();
        });
    }
    Disponi();
}

void progetto::Attivazione()
{
    attiva_ = true;
    if (auto *s = qobject_cast<QMdiSubWindow *>(parentWidget()); s && !s->isMaximized() && !s->isMinimized())
        s->move(std::max(0, s->x()), std::max(0, s->y()));
    FinestraProgettoAperta = true;
    carica_albero();
    AllineaComandi();
}

void progetto::Disattivazione()
{
    attiva_ = false;
    SpegniComandi();
}

void progetto::Esc()
{
    AzzeraStatoComandoDisegno();
    messaggi().ScriviPannello(1, QString());
    if (auto *p = qobject_cast<Planix *>(piano_.data())) {
        p->setMousePointer(0);
        p->Refresh();
    }
}

bool progetto::eventFilter(QObject *o, QEvent *e)
{
    if (o == picVert && e->type() == QEvent::MouseMove) {
        auto *m = static_cast<QMouseEvent *>(e);
        TrascinaDivisore(m->buttons() == Qt::LeftButton ? 1 : 0, Twips(static_cast<int>(m->position().x())));
        return true;
    }
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && (w == this || isAncestorOf(w)))
            Esc();
    }
    return QWidget::eventFilter(o, e);
}

void progetto::closeEvent(QCloseEvent *e)
{
    FinestraProgettoAperta = false;
    const bool pianoCambiato = sottosistemi().DisegnoProgettoModificato && sottosistemi().DisegnoProgettoModificato();
    bool chiude = true;
    if (pianoCambiato || ProgettoModificato) {
        const Risposta r = messaggi().Mostra(QStringLiteral("Il progetto \"") + TitoloProgetto +
                                                 QStringLiteral("\" è cambiato.\r\n\r\nSalvare i cambiamenti?"),
                                             Pulsanti::SiNoAnnulla, Icona::Avviso, QString());
        if (r == Risposta::Si) {
            if (ProgettoSenzaNome) {
                SalvataggioEseguito = false;
                EseguiComando("menu_salvan");
                chiude = SalvataggioEseguito;
            } else {
                // A failed write keeps the window, and with it the changes.
                chiude = SalvaProgetto(PercorsoProgetto, false);
            }
        } else if (r == Risposta::No) {
            ProgettoModificato = false;
        } else {
            chiude = false;
        }
    }
    if (chiude) {
        if (sottosistemi().AzzeraStatoDisegnoProgetto)
            sottosistemi().AzzeraStatoDisegnoProgetto();
        finestre().AggiornaPulsantiAppunti();
        // The plan control belongs to the main window's drawings: it leaves with the window, not in it.
        if (piano_) {
            piano_->hide();
            piano_->setParent(nullptr);
        }
        e->accept();
    } else {
        FinestraProgettoAperta = true;
        e->ignore();
    }
    SpegniComandi();
}
