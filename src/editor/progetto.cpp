#include "editor/progetto.h"
#include "editor/elenco_reti.h"
#include "editor/struttura_tipo.h"
#include "editor/ui/pagina_struttura.h"
#include "editor/immagini_progetto.h"
#include "editor/localita.h"
#include "editor/menu_progetto.h"
#include "editor/generatore_archivio.h"
#include "editor/regole_impianti.h"
#include "editor/pagina_localita.h"

#include "drawing/commands/stato_comandi.h"
#include "drawing/ui/disegni_progetto.h"
#include "drawing/ui/planix.h"
#include "editor/libreria_tipi.h"
#include "editor/pagine/caselle.h"
#include "editor/pagine/caselle_impianti.h"
#include "engine/calcolo.h"
#include "engine/riferimento.h"
#include "editor/pagine/griglie.h"
#include "editor/pagine/liste_fisse.h"
#include "editor/pagine/pagine.h"
#include "editor/pagine/schede.h"
#include "dialogs/fornitore_dialoghi.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/albero_progetto.h"
#include "model/dati_progetto.h"
#include "model/finestre.h"
#include "model/finestra_progetto.h"
#include "model/immagini.h"
#include "model/input.h"
#include "model/legami.h"
#include "model/messaggi.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "model/zone.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/flex_grid.h"
#include "platform/percorsi.h"
#include "platform/ui/legatore.h"
#include "platform/ui/selettore_data.h"
#include "platform/ui/vs_viewport.h"
#include "platform/valori.h"
#include "project_file/scrittura.h"
#include "servizi_finestre/caselle_testo.h"
#include "servizi_finestre/comandi.h"
#include "servizi_finestre/finestra_principale.h"
#include "servizi_finestre/sottosistemi.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>
#include <type_traits>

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
    const QRect interno = contenitore->contentsRect();
    const std::optional<QRectF> r =
        figura.isNull() ? std::nullopt
                        : RettangoloAdattato(figura.width(), figura.height(), interno.width(), interno.height());
    if (!r || r->width() < 1 || r->height() < 1) {
        immagine->clear();
        return;
    }
    const QRect dove = r->toRect().translated(interno.topLeft());
    immagine->setGeometry(dove);
    immagine->setPixmap(
        QPixmap::fromImage(figura).scaled(dove.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// Places of the interventions' row controls in twips: left and width; rows 480 apart from top 300.
struct Colonna {
    int sinistra, larghezza;
};
constexpr Colonna ColonnaCodice{120, 900}, ColonnaTesto{1080, 3600}, ColonnaSpunta{4740, 660},
    ColonnaIndice{5460, 1845}, ColonnaAnni{7380, 1485}, ColonnaCalcola{8940, 1140}, ColonnaCancella{10140, 1140};
constexpr int AltezzaRiga = 315;
constexpr int AltoRiga(int r) { return 300 + 480 * r; }

int TwipsInPx(const QWidget *w, int twips)
{
    const qreal dpi = w->screen() ? w->screen()->logicalDotsPerInchX() : 96.0;
    return static_cast<int>(std::lround(twips * (dpi > 0 ? dpi : 96.0) / 1440.0));
}

// Element r of a row control made as a copy of element 0: beside it, at the top of row r.
template <class T> T *CopiaRiga(T *modello, int r)
{
    auto *c = new T(modello->parentWidget());
    if constexpr (std::is_base_of_v<QAbstractButton, T>)
        c->setText(modello->text());
    QString nome = modello->objectName();
    nome.replace(QStringLiteral("(0)"), QStringLiteral("(%1)").arg(r));
    c->setObjectName(nome);
    c->setGeometry(modello->x(), modello->y() + TwipsInPx(modello, AltoRiga(r) - AltoRiga(0)), modello->width(),
                   modello->height());
    return c;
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
        // A new project's size and tree, which a file that keeps no layout of its own leaves in place.
        f->DisponiFinestraProgetto(DisposizioneFinestraProgetto{});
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
    case DoveCampo::Strato: return SlotStratoCorrente();
    // The zone chosen in the generator page's zone list; none while nothing is chosen.
    case DoveCampo::ZonaCombo9:
        if (QComboBox *c = finestraAperta->Lista(QStringLiteral("Combo9")))
            return c->currentIndex() + 1;
        return 0;
    // The network cards' current records.
    case DoveCampo::Tubazione: return tubazione_corrente;
    case DoveCampo::TubazioneACS: return tubazione_correnteACS;
    case DoveCampo::Condotta: return condotta_corrente;
    default: return 0;
    }
}

} // namespace

void RegistraFinestraProgetto()
{
    ImpostaCreatoreFinestraProgetto(&CreaFinestra);
    RegistraComandiMenuProgetto();
    RegistraMenuLocalita();
    RegistraMenuGeneratore();
}

// ---- Set-up ---------------------------------------------------------------------------------------

progetto::progetto(QWidget *parent)
    : QWidget(parent),
      ComboREN([this](int r) { return CopiaRiga(ComboREN(0), r); }),
      CheckRistrutturazioneImportante([this](int r) { return CopiaRiga(CheckRistrutturazioneImportante(0), r); }),
      CommandCalcolaClasse([this](int r) { return CopiaRiga(CommandCalcolaClasse(0), r); }),
      CommandCancellaClasse([this](int r) { return CopiaRiga(CommandCancellaClasse(0), r); }),
      legatore_(std::make_unique<Legatore>(this))
{
    setObjectName(QStringLiteral("progetto"));
    finestraAperta = this;
    InstallaFinestraProgetto(this);
    ImpostaSlotCorrentiLegami({&SlotSelezionato});
    // The bound boxes mark the project modified even where no main window installed the text-box
    // protocol (it installs the clipboard buttons too).
    if (!ganciCaselle().tastoPremuto)
        InstallaGanciCaselleLegate({});
    apri_ = [this](const QString &titolo, const QStringList &filtri, const QString &cartella, const QString &nome) {
        return MostraDialogoFile(this, false, titolo, filtri, cartella, nome, 1, true);
    };
    Imposta();
    libreria::InstallaLibreriaTipi(*this);
    CostruisciPaginaLocalita(*this);
    CollegaMenuProgetto(*this);
    CollegaImmaginiProgetto(*this);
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

int progetto::Px(int twips) const { return TwipsInPx(this, twips); }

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
    // Every caption whole: the column as wide as the widest, scrolled sideways in a narrow pane.
    TreeView1->header()->setStretchLastSection(false);
    TreeView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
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
    CreaControlliImpianti();
    CreaSelettoriData();
    // Every page's bound boxes, in the order of the page tables (the order of the commit too).
    for (const DescrizionePagina &p : PagineProgetto())
        if (!p.percorso.empty())
            for (const Legame &l : p.caselle)
                AggiungiCasella(l, Pagina(p.percorso.back().schede, p.percorso.back().pagina));
    // The plant pages' frames gather their boxes, once every box stands on its page.
    {
        const IndiceNomi indice(*this);
        CostruisciPagineImpianti();
    }
    // The cooling page's zone buttons below its boxes.
    if (QWidget *colonna = raffrescamento_[0] ? raffrescamento_[0]->parentWidget() : nullptr)
        if (auto *form = qobject_cast<QFormLayout *>(colonna->parentWidget()->layout()))
            form->addRow(colonna);
    // Box 0 stands beside "Anno di installazione" on the ventilation page; the project holds no such
    // year, so it takes nothing typed.
    if (auto *vp = Pagina("C1TabImpianti", 3)->findChild<VSViewPort *>(QString(), Qt::FindDirectChildrenOnly)) {
        auto *anno = new QLineEdit(vp->Contenuto());
        anno->setObjectName(QStringLiteral("TextAPE(%1)").arg(CasellaAnnoVentilazione));
        anno->setEnabled(false);
        // The page's installed-plant tick leaves it disabled too.
        anno->setProperty("senzaCampo", true);
        static_cast<QFormLayout *>(vp->Contenuto()->layout())->addRow(QStringLiteral("Anno di installazione"), anno);
        vp->show();
    }
    InstallaPaginaStruttura(*this);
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
        // The plant pages' lists store through their own table (editor/regole_impianti).
        if (legame.elemento && !SceltaImpiantoDi(nome))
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
    const struct {
        const char *nome;
        const char *didascalia;
        void (progetto::*comando)();
    } comandi[] = {{"Command6", "Dati delle altre unità immobiliari...", &progetto::DatiAltreUnita},
                   {"Command7", "Carica progetto post intervento...", &progetto::CaricaProgettoPostIntervento}};
    for (const auto &c : comandi) {
        auto *b = new QPushButton(QString::fromUtf8(c.didascalia), vp->Contenuto());
        b->setObjectName(QString::fromLatin1(c.nome));
        b->setEnabled(false);
        form->addRow(QString(), b);
        connect(b, &QPushButton::clicked, this, [this, f = c.comando] { (this->*f)(); });
    }
    // The AQE data stand in their frame, shown once the page is laid out by the guidelines.
    FrameAQE2015 = new QGroupBox(QStringLiteral("Dati per AQE"), vp->Contenuto());
    FrameAQE2015->setObjectName(QStringLiteral("FrameAQE2015"));
    new QFormLayout(FrameAQE2015);
    form->addRow(FrameAQE2015);
    FrameAQE2015->hide();

    // "Interventi migliorativi..." beside the kind of intervention on the project's general page.
    auto *vg = Pagina("vsIndexTab1", 0)->findChild<VSViewPort *>(QString(), Qt::FindDirectChildrenOnly);
    auto *interventi = new QPushButton(QStringLiteral("Interventi migliorativi..."), vg->Contenuto());
    interventi->setObjectName(QStringLiteral("CommandInterventiMigliorativi"));
    static_cast<QFormLayout *>(vg->Contenuto()->layout())->addRow(QString(), interventi);
    connect(interventi, &QPushButton::clicked, this, [this] { InterventiMigliorativi(); });
    // "Interventi superbonus 110%..." beside it: the interventions window, by its command id.
    auto *superbonus = new QPushButton(QStringLiteral("Interventi superbonus 110%..."), vg->Contenuto());
    superbonus->setObjectName(QStringLiteral("CommandInterventiSuperbonus"));
    static_cast<QFormLayout *>(vg->Contenuto()->layout())->addRow(QString(), superbonus);
    connect(superbonus, &QPushButton::clicked, this,
            [this] { instradatore().Esegui(QStringLiteral("InterventiSuperbonus"), this); });
    vg->show();

    CreaRigheInterventi();
}

void progetto::CreaRigheInterventi()
{
    // The first row of the interventions and the headings; rows 2 to 6 follow from the guidelines.
    auto *vr = Pagina("C1Tab5", 1)->findChild<VSViewPort *>(QString(), Qt::FindDirectChildrenOnly);
    righeInterventi_ = new QWidget(vr->Contenuto());
    righeInterventi_->setObjectName(QStringLiteral("righeInterventi"));
    righeInterventi_->setMinimumSize(Px(ColonnaCancella.sinistra + ColonnaCancella.larghezza + 120),
                                     Px(AltoRiga(5) + AltezzaRiga + 120));
    // The headings stand above the rows, on two lines where they need them.
    auto *intestazioni = new QWidget(vr->Contenuto());
    intestazioni->setMinimumSize(righeInterventi_->minimumWidth(), Px(520));
    auto *formR = static_cast<QFormLayout *>(vr->Contenuto()->layout());
    formR->addRow(intestazioni);
    formR->addRow(righeInterventi_);
    const auto intestazione = [this, intestazioni](const QString &testo, const Colonna &c) {
        auto *l = new QLabel(testo, intestazioni);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        l->setGeometry(Px(c.sinistra), 0, Px(c.larghezza), Px(520));
        return l;
    };
    intestazione(QStringLiteral("Codice"), ColonnaCodice);
    intestazione(QStringLiteral("Intervento"), ColonnaTesto);
    intestazione(QStringLiteral("Ristr. imp."), {ColonnaSpunta.sinistra, ColonnaIndice.sinistra - ColonnaSpunta.sinistra});
    LabelAPE20 = intestazione(QStringLiteral("EPi [kWh/m² anno]"), ColonnaIndice);
    LabelAPE20->setObjectName(QStringLiteral("LabelAPE(20)"));
    intestazione(QStringLiteral("Anni"), ColonnaAnni);

    const int alto = Px(AltoRiga(0)), altezza = Px(AltezzaRiga);
    auto *codice = new QComboBox(righeInterventi_);
    codice->setObjectName(QStringLiteral("ComboREN(0)"));
    codice->setGeometry(Px(ColonnaCodice.sinistra), alto, Px(ColonnaCodice.larghezza), altezza);
    ComboREN.Aggiungi(0, codice);
    auto *spunta = new QCheckBox(righeInterventi_);
    spunta->setObjectName(QStringLiteral("CheckRistrutturazioneImportante(0)"));
    spunta->setGeometry(Px(ColonnaSpunta.sinistra + 180), alto, Px(ColonnaSpunta.larghezza - 180), altezza);
    CheckRistrutturazioneImportante.Aggiungi(0, spunta);
    auto *calcola = new QPushButton(QStringLiteral("Calcola..."), righeInterventi_);
    calcola->setObjectName(QStringLiteral("CommandCalcolaClasse(0)"));
    calcola->setGeometry(Px(ColonnaCalcola.sinistra), alto, Px(ColonnaCalcola.larghezza), altezza);
    CommandCalcolaClasse.Aggiungi(0, calcola);
    auto *cancella = new QPushButton(QStringLiteral("Cancella"), righeInterventi_);
    cancella->setObjectName(QStringLiteral("CommandCancellaClasse(0)"));
    cancella->setGeometry(Px(ColonnaCancella.sinistra), alto, Px(ColonnaCancella.larghezza), altezza);
    CommandCancellaClasse.Aggiungi(0, cancella);
    CollegaRigaIntervento(0);
    vr->show();
}

void progetto::impostaProgettoInBaseAlleLineeGuida()
{
    AggiornaUnitaIndicePrestazione();
    // Rows that exist already are not made again.
    for (int r = 1; r <= 5; ++r)
        if (ComboREN.Load(r)) {
            CheckRistrutturazioneImportante.Load(r);
            CommandCalcolaClasse.Load(r);
            CommandCancellaClasse.Load(r);
            CollegaRigaIntervento(r);
        }
    for (int r = 0; r <= 5; ++r) {
        QComboBox *c = ComboREN(r);
        c->clear();
        for (const char *v : {"REN1", "REN2", "REN3", "REN4", "REN5", "REN6"})
            c->addItem(QString::fromLatin1(v));
        c->show();
        CheckRistrutturazioneImportante(r)->show();
        CommandCalcolaClasse(r)->show();
        CommandCancellaClasse(r)->show();
    }
    MostraCodiciInterventi();
    // Every row's boxes under the columns of the first row, at the top of the row's code list.
    const Colonna colonne[] = {ColonnaTesto, ColonnaIndice, ColonnaAnni};
    for (int r = 0; r <= 5; ++r)
        for (int c = 0; c < 3; ++c)
            if (QWidget *box = CasellaTesto(static_cast<int>(FamigliaCasella::TextAPE), CasellaIntervento(r + 1, c))) {
                const Colonna &col = colonne[c];
                box->setGeometry(Px(col.sinistra), ComboREN(r)->y(), Px(col.larghezza), ComboREN(r)->height());
                box->show();
            }
    FrameAQE2015->show();
    LabelAPE20->setText(QStringLiteral("EPgl,nren ") + UnitaIndicePrestazione);
}

void progetto::CollegaRigaIntervento(int r)
{
    const int k = r + 1;
    connect(ComboREN(r), &QComboBox::activated, this, [k](int i) { ConfermaScelta(LegameCodiceREN(k), i, true); });
    connect(CheckRistrutturazioneImportante(r), &QCheckBox::clicked, this,
            [k](bool v) { ConfermaScelta(LegameRistrutturazioneImportante(k), v ? 1 : 0, true); });
    connect(CommandCalcolaClasse(r), &QPushButton::clicked, this, [this, k] { CalcolaIntervento(k); });
    connect(CommandCancellaClasse(r), &QPushButton::clicked, this, [this, k] { CancellaIntervento(k); });
}

void progetto::MostraCodiciInterventi()
{
    const auto &ape = DatiProgetto.datiApe;
    for (int r = 0; r <= 5; ++r) {
        // A code outside the list shows no selection and stays as stored.
        const int codice = ape.codiciREN[static_cast<std::size_t>(r + 1)];
        if (QComboBox *c = ComboREN(r))
            c->setCurrentIndex(codice >= 0 && codice < c->count() ? codice : -1);
        if (QCheckBox *t = CheckRistrutturazioneImportante(r))
            t->setChecked(ape.RistrutturazioneImportante[static_cast<std::size_t>(r + 1)] == 1);
    }
}

void progetto::CreaSelettoriData()
{
    const struct {
        DTPicker **selettore;
        const char *nome;
        const char *didascalia;
        const char *schede;
        int pagina;
    } selettori[] = {
        {&DTPickerRichiestaTitolo, "DTPickerRichiestaTitolo", "Data di richiesta del titolo edilizio", "vsIndexTab1", 0},
        {&DTPickerDataSopralluogo, "DTPickerDataSopralluogo", "Data sopralluogo", "C1Tab5", 0},
        {&DTPickerDataScadenzaAPE, "DTPickerDataScadenzaAPE", "o valido sino al", "C1Tab5", 0},
    };
    for (const auto &s : selettori) {
        auto *vp = Pagina(s.schede, s.pagina)->findChild<VSViewPort *>(QString(), Qt::FindDirectChildrenOnly);
        auto *d = new DTPicker(vp->Contenuto());
        d->setObjectName(QString::fromLatin1(s.nome));
        static_cast<QFormLayout *>(vp->Contenuto()->layout())->addRow(QString::fromUtf8(s.didascalia), d);
        *s.selettore = d;
        connect(d, &DTPicker::Change, this, [this, d] { DataCambiata(d); });
        // A typed text that is no date is said, never taken as none in silence.
        connect(d, &DTPicker::DataNonLeggibile, this, [didascalia = QString::fromUtf8(s.didascalia)](const QString &testo) {
            messaggi().Mostra(QStringLiteral("«%1» non è una data valida: scrivere la data come giorno/mese/anno, "
                                             "per esempio 15/06/2023.")
                                  .arg(testo.trimmed()),
                              Pulsanti::Ok, Icona::Avviso, didascalia);
        });
        vp->show();
    }
    // Nothing shown until a project is.
    DTPickerRichiestaTitolo->Svuota();
    DTPickerDataSopralluogo->Svuota();
    DTPickerDataScadenzaAPE->Svuota();
}

void progetto::DataCambiata(DTPicker *selettore)
{
    // Only a user's choice stores and marks the project modified; the display's own setting does not.
    if (VisualizzazioneProgettoInCorso || impostandoDate_)
        return;
    const QDate d = selettore->Value();
    if (!d.isValid())
        return;
    const QString testo = FormatoData(QDateTime(d, QTime(0, 0)), u"dd/MM/yyyy");
    if (selettore == DTPickerRichiestaTitolo) {
        ConfermaDataScelta(LegameRichiestaTitolo(), testo, true);
    } else if (selettore == DTPickerDataScadenzaAPE) {
        // The validity in years stays as it is.
        ConfermaDataScelta(LegameScadenzaValidita(), testo, true);
    } else if (selettore == DTPickerDataSopralluogo) {
        DatiProgetto.datiApe.DataSopralluogo[1] = QDateTime(d, QTime(0, 0));
        SegnalaProgettoModificato();
    }
}

namespace {

// Dates of the project are written day first whatever the locale, and read back the same way.
std::optional<QDate> DataProgetto(const QString &testo)
{
    return DataDaTesto(testo, QLocale(QLocale::Italian, QLocale::Italy));
}

} // namespace

void progetto::MostraDataRichiestaTitolo()
{
    const QScopedValueRollback<bool> impostando(impostandoDate_, true);
    // A title date nobody typed shows none: a date shown would be saved, and its rules would apply in
    // place of the calculation date's.
    const std::optional<QDate> d = DataProgetto(DatiProgetto.DataRichiestaTitolo);
    if (d && d->isValid())
        DTPickerRichiestaTitolo->SetValue(*d);
    else
        DTPickerRichiestaTitolo->Svuota();
}

void progetto::MostraDateAttestato()
{
    const QScopedValueRollback<bool> impostando(impostandoDate_, true);
    const QDateTime &sopralluogo = DatiProgetto.datiApe.DataSopralluogo[1];
    // A survey never dated shows no date, not a day of 1899.
    if (sopralluogo.isValid() && sopralluogo.date() > QDate(1899, 12, 30))
        DTPickerDataSopralluogo->SetValue(sopralluogo.date());
    else
        DTPickerDataSopralluogo->Svuota();
    // An expiry that is empty, or no date, shows none (and stays as stored).
    const std::optional<QDate> scadenza = DatiProgetto.datiApe.scadenza_validita.trimmed().isEmpty()
                                              ? std::nullopt
                                              : DataProgetto(DatiProgetto.datiApe.scadenza_validita);
    if (scadenza)
        DTPickerDataScadenzaAPE->SetValue(*scadenza);
    else
        DTPickerDataScadenzaAPE->Svuota();
}

std::optional<QDate> progetto::DataRichiestaTitolo()
{
    const QDate d = DTPickerRichiestaTitolo->Value();
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

void progetto::AbilitaInterventiMigliorativi(bool abilita)
{
    if (auto *b = findChild<QPushButton *>(QStringLiteral("CommandInterventiMigliorativi")))
        b->setEnabled(abilita);
    if (auto *b = findChild<QPushButton *>(QStringLiteral("CommandInterventiSuperbonus")))
        b->setEnabled(abilita);
}

void progetto::RimuoviImmagineFinestraProgetto()
{
    immagineEdificio_ = QImage();
    if (Image4)
        Image4->clear();
}

void progetto::MostraImmagineEdificio()
{
    Image4->clear();
    immagineEdificio_ = DatiProgetto.immagine.isEmpty() ? QImage() : QImage::fromData(DatiProgetto.immagine);
    if (!immagineEdificio_.isNull())
        AdattaImmagine(Image4, Image4->parentWidget(), immagineEdificio_);
}

void progetto::MostraPiano()
{
    if (auto *p = qobject_cast<Planix *>(piano_.data())) {
        p->ZoomExtents();
        p->Refresh();
    }
}

void progetto::CaricaProgettoPostIntervento()
{
    // The folder of the projects, or the program's own when it cannot be entered.
    const QString cartella = !Impostazioni.OpenOsvDir.isEmpty() && QDir(Impostazioni.OpenOsvDir).exists()
                                 ? Impostazioni.OpenOsvDir
                                 : CartellaAccantoProgramma();
    const QStringList filtri = {QStringLiteral("Progetti (*.osv)"), QStringLiteral("Tutti (*.*)")};
    const SceltaFile scelta = apri_(QStringLiteral("Apri progetto"), filtri, cartella, QString());
    if (scelta.percorso.isEmpty())
        return;
    // Nothing of the chosen file reaches this project, nor the next one opened.
    messaggi().Mostra(QStringLiteral("Questa versione del programma non legge i progetti post intervento: il "
                                     "file scelto non è stato caricato e il progetto non è cambiato."),
                      Pulsanti::Ok, Icona::Informazione, QString());
}

void progetto::InterventiMigliorativi()
{
    // The generator replacement window; it answers nothing this page reads.
    fornitoreDialoghi().Mostra(QStringLiteral("frmSostituzioneGeneratore"), {});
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
    if (QLineEdit *c = Casella(static_cast<int>(FamigliaCasella::TextAPE), CasellaIntervento(k, 0)))
        c->setText(QString());
    if (QCheckBox *t = CheckRistrutturazioneImportante(k - 1))
        t->setChecked(false);
    // The rows that remain, computed again: a row without costs has no payback but still an index.
    bool restanti = false;
    for (int r = 1; r <= 6; ++r)
        restanti = restanti || ape.InterventoEpi[static_cast<std::size_t>(r)] > 0;
    DatiProgetto.prestazione_energetica_raggiungibile = restanti ? prestazione_raggiungibile : 0;
    DatiProgetto.prestazione_energetica_raggiungibile_anni = restanti ? tempo_ritorno_interventi : 0;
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
        if (prefisso) {
            connect(grid, &FlexGrid::Click, this, [this, grid, prefisso] {
                if (!serviziPagineProgetto().ClicFoglio && grid->Col() >= 1)
                    sincronizza_albero(ChiaveElemento(prefisso, grid->Col()));
            });
            // Either button, on the cell under the pointer.
            connect(grid, &FlexGrid::MouseUp, this, [this, grid, nome](int pulsante, int, float, float) {
                if (serviziPagineProgetto().ClicFoglio && (pulsante == 1 || pulsante == 2))
                    serviziPagineProgetto().ClicFoglio(*this, nome, grid->MouseCol(), grid->MouseRow(), pulsante);
            });
        }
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
            if (std::strcmp(c.immagine, "Image4") == 0)
                Image4 = img;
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
            // The building picture is fitted again from the picture as shown, not reloaded.
            box->alRidimensionamento = [this, box, img] {
                if (!immagineEdificio_.isNull())
                    AdattaImmagine(img, box, immagineEdificio_);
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

    // The per-zone cooling buttons of the cooling page, one under the other in a column of their own
    // that stands in the page's layout below its boxes (placed at fixed points they covered them);
    // element 0 is the hidden template of their size.
    QWidget *raff = Pagina("C1TabImpianti", 1);
    auto *vp = raff->findChild<VSViewPort *>(QString(), Qt::FindDirectChildrenOnly);
    vp->show();
    auto *colonna = new QWidget(vp->Contenuto());
    colonna->setObjectName(QStringLiteral("PulsantiRaffrescamentoZone"));
    auto *strato = new QVBoxLayout(colonna);
    strato->setContentsMargins(0, Px(120), 0, 0);
    strato->setSpacing(Px(80));
    auto *modello = new QPushButton(colonna);
    modello->setObjectName(QStringLiteral("CommandRaffrescamentoZonaTermica(0)"));
    modello->setFixedSize(Px(5200), Px(400));
    modello->hide();
    strato->addWidget(modello, 0, Qt::AlignLeft);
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

void progetto::Funzioni2(const QString &comando)
{
    if (PaginaStruttura *s = PaginaStrutturaDi(*this))
        ::Funzioni2(comando, *s);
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

// The tree shows the key's node, or none: a node left selected from before would name a page
// that is no longer shown.
void progetto::mostraNodo(const QString &chiave)
{
    QTreeWidgetItem *n = chiave.trimmed().isEmpty() ? nullptr : nodi_.value(chiave);
    TreeView1->setCurrentItem(n);
    if (n)
        TreeView1->scrollToItem(n);
    else
        TreeView1->clearSelection();
}

void progetto::sincronizza_albero(const QString &chiave)
{
    mostraNodo(chiave);
    NodoCorrente = chiave;
}

void progetto::AttivaNodo(const QString &chiave)
{
    // The key is the current node whether or not it names a page ("Root", empty): the file then
    // keeps the node the user last chose, not an earlier one.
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
    mostraNodo(chiave);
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
template <int N> void PassoImpianti(void *f) { static_cast<progetto *>(f)->MostraPassoImpianti(N); }
progetto *P(void *f) { return static_cast<progetto *>(f); }
void Abilita(progetto *p, const char *nome, bool abilita)
{
    if (QWidget *w = p->Controllo(QString::fromLatin1(nome)))
        w->setEnabled(abilita);
}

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
        for (const CellaSlot &c : CelleSlot(t, i))
            g.SetTextMatrix(i, c.posizione, c.testo);
    }
}

void progetto::VisualizzaProgetto()
{
    static const PassoVisualizzazione passi[] = {
        {1, "VisualizzazioneProgettoInCorso", nullptr},
        {2, "Combo16, Text1(26), Text1(57)",
         [](void *f) {
             for (const char *n : {"Combo16", "Text1(26)", "Text1(57)"})
                 Abilita(P(f), n, false);
         }},
        {3, "testi generali e del committente",
         [](void *f) { static_cast<progetto *>(f)->RiempiCaselle(CaselleDatiGenerali()); }},
        {3, "numeri e testi del generatore", &PassoImpianti<3>},
        {4, "DTPickerRichiestaTitolo", [](void *f) { static_cast<progetto *>(f)->MostraDataRichiestaTitolo(); }},
        {4, "rendimento di generazione", &PassoImpianti<4>},
        {5, "impostaProgettoInBaseAlleLineeGuida",
         [](void *f) { static_cast<progetto *>(f)->impostaProgettoInBaseAlleLineeGuida(); }},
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
             p->MostraCodiciInterventi();
             p->MostraDateAttestato();
         }},
        {7, "CheckEdificioPubblico",
         [](void *f) {
             auto *p = static_cast<progetto *>(f);
             for (const SpuntaPagina &s : SpunteEdificioGenerali())
                 p->Spunta(QString::fromLatin1(s.legame.controllo))->setChecked(PosizioneScelta(s.legame) == 1);
         }},
        {7, "tipologia precalcolata e CheckOpt",
         [](void *f) {
             P(f)->MostraPassoImpianti(7);
             P(f)->CheckOpt(DatiProgetto.rend_generazione_tipo_generatore);
         }},
        {8, "pompa di calore, acqua calda, generatore", &PassoImpianti<8>},
        {9, "CheckACSinRisc",
         [](void *f) {
             P(f)->MostraPassoImpianti(9);
             Abilita(P(f), "CheckACSinRisc", DatiProgetto.acqua_calda_tipo_apparecchio != 11);
             for (const char *n : {"Combo16", "Text1(26)", "Text1(57)"})
                 Abilita(P(f), n, DatiProgetto.ACSInRisc != 1);
         }},
        {8, "Label2(0), Label2(15)", [](void *f) { MostraPaginaLocalita(*P(f), 8); }},
        {10, "dati dell'edificio e catastali",
         [](void *f) { static_cast<progetto *>(f)->RiempiCaselle(CaselleEdificioGenerali()); }},
        {10, "distribuzione e ventilazione", &PassoImpianti<10>},
        {11, "Image4", [](void *f) { static_cast<progetto *>(f)->MostraImmagineEdificio(); }},
        {11, "Image6", [](void *f) { MostraPaginaLocalita(*P(f), 11); }},
        {12, "ImageMap", [](void *f) { MostraPaginaLocalita(*P(f), 12); }},
        {13, "Combo1",
         [](void *f) {
             NormalizzaCategoria();
             // An unknown code shows no selection and stays as stored.
             if (QComboBox *c = static_cast<progetto *>(f)->Lista(QStringLiteral("Combo1")))
                 c->setCurrentIndex(PosizioneScelta(TrovaListaFissa("Combo1")->legame));
         }},
        {14, "UnitaIndicePrestazione", [](void *) { AggiornaUnitaIndicePrestazione(); }},
        // A fuel the list does not hold (a pellet boiler from the generator archive) shows no selection
        // and stays as stored: its CO2 factor and the reference efficiency depend on it.
        {15, "ComboGeneratore(4)", [](void *f) { P(f)->MostraPassoImpianti(15); }},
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
        {18, "metodi di distribuzione e di generazione",
         [](void *f) {
             NormalizzaMetodoDistribuzione();
             P(f)->MostraPassoImpianti(18);
         }},
        {19, "solare, fotovoltaico, illuminazione esterna, fattori", &PassoImpianti<19>},
        {20, "acqua calda",
         [](void *f) {
             AzzeraDatiACSPompaCalore();
             P(f)->MostraPassoImpianti(20);
         }},
        {21, "solare termico", &PassoImpianti<21>},
        {22, "metodo_ponti_termici", &Passo22},
        {23, "generatore",
         [](void *f) {
             Abilita(P(f), "CheckACSinRisc", true);
             P(f)->MostraPassoImpianti(23);
             if (DatiProgetto.tipog == QLatin1String("A"))
                 Abilita(P(f), "CheckACSinRisc", false);
         }},
        {24, "impianti installati",
         [](void *f) {
             P(f)->MostraPassoImpianti(24);
             static constexpr PaginaImpianto pagine[] = {
                 PaginaImpianto::SolareTermico, PaginaImpianto::Fotovoltaico, PaginaImpianto::Cogenerazione,
                 PaginaImpianto::Biomasse, PaginaImpianto::Teleriscaldamento, PaginaImpianto::UTA, PaginaImpianto::ACS};
             P(f)->ImpiantiInstallatiCambiati(pagine, false);
         }},
        {25, "CommandCalcola(3)",
         [](void *f) { Abilita(P(f), "CommandCalcola(3)", DatiProgetto.acqua_calda_accumulo == 1); }},
        {26, "trasporto",
         [](void *f) {
             P(f)->MostraPassoImpianti(26);
             P(f)->ImpiantoInstallatoCambiato(PaginaImpianto::Trasporto, false);
         }},
        {27, "pagina della località e Grid1", [](void *f) { MostraPaginaLocalita(*P(f), 27); }},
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
        {30, "ausiliari della distribuzione", &PassoImpianti<30>},
        {31, "RiempiGrigliaStruttureDisperdenti", &Passo31},
        {32, "Combo9", [](void *f) { P(f)->MostraZonaServita(); }},
        // One rule for the hot-water page, whatever the steps before left.
        {33, "pagina dell'acqua calda", [](void *f) { P(f)->AbilitaPaginaACS(); }},
        {35, "Planix1", [](void *f) { static_cast<progetto *>(f)->MostraPiano(); }},
        {36, "MostraDatiPDC e MostraDatiRinnovabili", [](void *f) {
             if (serviziPagineProgetto().MostraPagineImpiantiII)
                 serviziPagineProgetto().MostraPagineImpiantiII(*P(f));
             P(f)->ApplicaEffetti(RegolaSorgenteFredda(DatiProgetto.dati11300.pompa_calore.sorgente_fredda_modalita),
                                  false);
             P(f)->MostraDatiRinnovabili();
         }},
        {37, "carica_albero", &Passo37},
        {38, "VisualizzazioneProgettoInCorso", nullptr},
    };
    const IndiceNomi indice(*this);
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
            for (const CellaSlot &c : CelleSlot(*f.tabella, i))
                g->SetTextMatrix(c.posizione, i, c.testo);
            if (f.tabella != &GrigliaZoneTermiche)
                continue;
            auto *b = new QPushButton(modello->parentWidget());
            b->setObjectName(QStringLiteral("CommandRaffrescamentoZonaTermica(%1)").arg(i));
            b->setFixedSize(modello->size());
            static_cast<QVBoxLayout *>(modello->parentWidget()->layout())->addWidget(b, 0, Qt::AlignLeft);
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
        }
        // Every slot column at once; the label column takes its own width below.
        g->SetColWidth(-1, h.larghezzaSlot);
        g->SetRow(0);
        g->SetCol(0);
        if (*h.angolo)
            g->SetTextMatrix(0, 0, QString::fromUtf8(h.angolo));
        // The label column takes its widest label in the grid's own font, whatever that font is.
        const QFontMetrics m(g->font());
        int titoli = m.horizontalAdvance(QString::fromUtf8(h.angolo));
        for (const ColonnaGriglia &r : t->colonne)
            if (r.posizione < g->Rows()) {
                const QString testo = QString::fromUtf8(r.intestazione);
                g->SetTextMatrix(r.posizione, 0, testo);
                titoli = std::max(titoli, m.horizontalAdvance(testo));
            }
        g->SetColWidth(0, std::max(h.larghezzaTitoli, int(std::ceil((titoli + 8) * g->TwipsPerPixel()))));
        g->SetRedraw(true);
    }
}

void progetto::RiempiGrigliaStruttureDisperdenti()
{
    for (const TabellaGriglia *t : {&GrigliaStruttureDisperdenti, &GrigliaPontiDisperdenti}) {
        FlexGrid *g = Griglia(QString::fromLatin1(t->griglia));
        g->SetRedraw(false);
        for (int s = 1; s <= t->slot; ++s)
            for (const CellaSlot &c : CelleSlot(*t, s)) {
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

QWidget *progetto::AggiungiCasella(const Legame &legame, QWidget *pagina)
{
    if (legame.famiglia == FamigliaCasella::TextAPE && righeInterventi_)
        for (int k = 1; k <= 6; ++k)
            for (int c = 0; c < 3; ++c)
                if (CasellaIntervento(k, c) == legame.indice) {
                    // Rows 2 to 6 show once the guidelines lay them out; the first row is in place.
                    QWidget *box = AttaccaCasella(legame, righeInterventi_, nullptr);
                    const Colonna &col = c == 0 ? ColonnaTesto : c == 1 ? ColonnaIndice : ColonnaAnni;
                    box->setGeometry(Px(col.sinistra), Px(AltoRiga(k - 1)), Px(col.larghezza), Px(AltezzaRiga));
                    box->setVisible(k == 1);
                    return box;
                }
    // The AQE data stand in their frame.
    if (legame.famiglia == FamigliaCasella::TextAPE && legame.indice >= 66 && legame.indice <= 73 && FrameAQE2015)
        return AttaccaCasella(legame, FrameAQE2015, static_cast<QFormLayout *>(FrameAQE2015->layout()));
    auto *vp = pagina ? pagina->findChild<VSViewPort *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    QWidget *c = AttaccaCasella(legame, vp ? vp->Contenuto() : pagina,
                                vp ? static_cast<QFormLayout *>(vp->Contenuto()->layout()) : nullptr);
    if (vp)
        vp->show();
    return c;
}

QWidget *progetto::AttaccaCasella(const Legame &legame, QWidget *dove, QFormLayout *form)
{
    QWidget *c = nullptr;
    if (legame.multiriga) {
        auto *m = new QPlainTextEdit(dove);
        // Tab moves to the next box, as in every other box of the page.
        m->setTabChangesFocus(true);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m->setMinimumHeight(Px(900));
        c = m;
    } else {
        c = new QLineEdit(dove);
    }
    const char *famiglia = legame.famiglia == FamigliaCasella::TextAPE             ? "TextAPE"
                           : legame.famiglia == FamigliaCasella::TextDatiClimatici ? "TextDatiClimatici"
                                                                                   : "Text1";
    c->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(famiglia)).arg(legame.indice));
    if (form) {
        const char *didascalia = legame.didascalia ? legame.didascalia : legame.etichetta;
        form->addRow(QString::fromUtf8(didascalia), c);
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
        if (e.memorizzato && (e.ridisegno & RidisegnaStrutturaSelezionata) &&
            serviziPagineProgetto().RicalcolaStrutturaSelezionata)
            serviziPagineProgetto().RicalcolaStrutturaSelezionata();
        // The heat pump's default grid was loaded: the page shows it and its chart again.
        if (e.memorizzato && (e.ridisegno & RidisegnaPompaCalore) && PrestazioniPDCCaricate) {
            PrestazioniPDCCaricate = false;
            if (serviziPagineProgetto().MostraPrestazioniPDC)
                serviziPagineProgetto().MostraPrestazioniPDC();
            if (serviziPagineProgetto().TracciaGraficoEER)
                serviziPagineProgetto().TracciaGraficoEER();
        }
        // The cold source's mode opens the boxes of its temperatures.
        if (e.memorizzato && (e.ridisegno & RidisegnaSorgenteFredda))
            ApplicaEffetti(RegolaSorgenteFredda(DatiProgetto.dati11300.pompa_calore.sorgente_fredda_modalita), true);
        // The validity moved the expiry: the picker shows it.
        if (e.memorizzato && l->seguito.azione == &AggiornaScadenzaValidita)
            MostraDateAttestato();
        return e.testo;
    };
    legatore_->Attacca(c, std::move(comp));
    caselle_.push_back({&legame, c});
    legatore_->Riempi(c, ::TestoCasella(legame));
    return c;
}

QLineEdit *progetto::Casella(int famiglia, int indice) const
{
    return qobject_cast<QLineEdit *>(CasellaTesto(famiglia, indice));
}

QWidget *progetto::CasellaTesto(int famiglia, int indice) const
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
    if (PaginaStruttura *s = PaginaStrutturaDi(*this))
        s->ConfermaScheda();
    if (serviziPagineProgetto().ConfermaCaselleImpiantiII)
        serviziPagineProgetto().ConfermaCaselleImpiantiII(*this);
    std::vector<std::pair<const Legame *, QString>> coppie;
    std::vector<QWidget *> quali;
    for (const auto &[l, c] : caselle_) {
        if (!c || !c->isEnabled() || !legatore_->Modificata(c))
            continue;
        coppie.emplace_back(l, Legatore::Testo(c));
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
    if (QWidget *c = CasellaTesto(static_cast<int>(FamigliaCasella::Text1), indice))
        return Legatore::Testo(c);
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

namespace {

// The main window's frame has no scroll bars: a project window larger than the frame is sized to it,
// or its bottom rows and scroll bars could not be reached.
void TieniNellaCornice(QWidget *w)
{
    auto *s = qobject_cast<QMdiSubWindow *>(w);
    // A frame not yet on screen has no size of its own to go by.
    if (!s || !s->mdiArea() || !s->mdiArea()->isVisible() || s->isMaximized())
        return;
    const QRect area = s->mdiArea()->viewport()->rect();
    QRect g = s->geometry();
    if (area.isEmpty() || area.contains(g))
        return;
    g.setWidth(std::min(g.width(), area.width()));
    g.setHeight(std::min(g.height(), area.height()));
    g.moveTo(std::clamp(g.x(), 0, area.width() - g.width()), std::clamp(g.y(), 0, area.height() - g.height()));
    s->setGeometry(g);
}

} // namespace

void progetto::DisponiFinestraProgetto(const DisposizioneFinestraProgetto &d)
{
    QWidget *w = qobject_cast<QMdiSubWindow *>(parentWidget()) ? parentWidget() : this;
    w->setGeometry(Px(d.sinistra), Px(d.alto), Px(d.larghezza), Px(d.altezza));
    TieniNellaCornice(w);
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
    else
        TieniNellaCornice(w);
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
    ImmagineAttiva = -1;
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
    const bool chiude = !sottosistemi().OffriSalvataggioProgetto || sottosistemi().OffriSalvataggioProgetto();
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
