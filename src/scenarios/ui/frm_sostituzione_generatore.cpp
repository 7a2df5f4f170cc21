#include "scenarios/ui/frm_sostituzione_generatore.h"
#include "scenarios/ui/pagina_generatore_sostitutivo.h"

#include "dialogs/dialoghi_acs.h"
#include "dialogs/fornitore_dialoghi.h"
#include "editor/pagine/caselle.h"
#include "editor/pagine/caselle_impianti.h"
#include "editor/pagine/liste_fisse.h"
#include "editor/regole_impianti.h"
#include "editor/regole_pdc.h"
#include "model/dati_progetto.h"
#include "model/input.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "model/zone.h"
#include "platform/ui/legatore.h"
#include "platform/valori.h"
#include "scenarios/sostituzione_generatore.h"
#include "servizi_finestre/caselle_testo.h"
#include "servizi_finestre/finestra_principale.h"
#include "platform/ui/genitore_dialoghi.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace {

int Px(int twips) { return twips / 15; }
QString N(const char *n) { return QString::fromUtf8(n); }

QStringList Voci(const char *lista)
{
    QStringList v;
    if (const ListaFissa *l = TrovaListaFissa(lista))
        for (const char *t : l->voci)
            v << QString::fromUtf8(t);
    return v;
}

// A tab strip offers the pages its caption names, in order.
void ImpostaSchede(QTabWidget *t, const QString &didascalia)
{
    const QStringList nomi = didascalia.split(QLatin1Char('|'));
    for (int i = 0; i < t->count(); ++i) {
        t->setTabVisible(i, i < nomi.size());
        if (i < nomi.size())
            t->setTabText(i, nomi[i]);
    }
}

QGroupBox *Cornice(const char *nome, const QString &titolo, QWidget *padre)
{
    auto *g = new QGroupBox(titolo, padre);
    g->setObjectName(N(nome));
    return g;
}

QLabel *Etichetta(const QString &nome, const QString &testo, QWidget *padre)
{
    auto *l = new QLabel(testo, padre);
    l->setObjectName(nome);
    return l;
}

// The chart area: painted by the heat-pump page's painter when one is installed.
class GraficoEERWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (serviziSostituzioneGeneratore().TracciaGraficoEER)
            serviziSostituzioneGeneratore().TracciaGraficoEER(p, QRectF(rect()), DatiProgetto.miglioramenti.dati11300);
    }
};

// The captions of the hot-water rows that the heat-pump appliance hides with their fields.
const char *const EtichetteNascostePompaACS[] = {"Label1(111)", "Label1(112)", "Label1(99)",  "Label1(110)",
                                                 "Label1(160)", "Label1(161)", "Label1(163)", "Label1(164)"};

// The captions of the heating page whose right click opens the generator menu; on the hot-water page
// only the three rows named here do.
const char *const DidascalieMenu[] = {
    "Rendimento termico utile al 100% della potenza utile nominale", "Tipologia", "Potenza al focolare [kW]",
    "Potenza degli ausiliari elettrici [kW]", "Potenza utile nominale [kW]", "Potenza nominale [kW]",
    "COP riferito alla temp. est. nominale", "Pot. elettr. ausiliari a pieno carico [W]",
    "Rendimento termico utile al 30% della potenza utile nominale", "Descrizione", "Fluido termovettore",
    "Pot. elettr. ausiliari a carico parz. [W]", "Pot. elettr. ausiliari a carico nullo [W]",
    "Categorizzazione del generatore", "Esponente della curva caratteristica", "Rendimento di combustione",
    "Temperatura esterna nominale [°C]", "Temperatura di set point [°C]", "Combustibile", "Marca", "Modello",
    "Zona termica", "Temperatura di mandata di progetto [°C]", "Potere calorifico inferiore [MJ/m³ (kg)]",
    "Potere calorifico superiore [MJ/m³ (kg)]", "Tipo caldaia"};
const char *const EtichetteMenuACS[] = {"Label1(31)", "Label1(40)", "Label1(61)"};

} // namespace

frmSostituzioneGeneratore::frmSostituzioneGeneratore(QWidget *parent)
    : QDialog(parent), stato_(std::make_unique<StatoAperturaSostituzione>())
{
    setObjectName(QStringLiteral("frmSostituzioneGeneratore"));
    setWindowTitle(QStringLiteral("Sostituzione generatore"));
    setFixedSize(Px(14670), Px(11370));
    Costruisci();
    // The loading order: the heat pump, the generator with its zone, the hot water and installation data.
    riscaldamento_->MostraPagina();
    MostraACS();
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

frmSostituzioneGeneratore::~frmSostituzioneGeneratore() = default;

QWidget *frmSostituzioneGeneratore::Controllo(const QString &nome) const
{
    return findChild<QWidget *>(nome);
}

void frmSostituzioneGeneratore::MostraGeneratoreSostitutivo() { riscaldamento_->MostraGeneratoreSostitutivo(); }
void frmSostituzioneGeneratore::MostraPompaCaloreSostitutiva() { riscaldamento_->MostraPompaCaloreSostitutiva(); }
QImage frmSostituzioneGeneratore::GraficoEER() const { return riscaldamento_->GraficoEER(); }
QWidget *frmSostituzioneGeneratore::Casella(const Legame &legame, QWidget *padre)
{
    return riscaldamento_->Casella(legame, padre);
}
QComboBox *frmSostituzioneGeneratore::Lista(const char *nome, const QStringList &voci, QWidget *padre)
{
    return riscaldamento_->Lista(nome, voci, padre);
}
void frmSostituzioneGeneratore::Applica(const EffettiControlli &e, bool dallUtente) { riscaldamento_->Applica(e, dallUtente); }

QWidget *PaginaGeneratoreSostitutivo::Casella(const Legame &legame, QWidget *padre)
{
    QWidget *c = nullptr;
    if (legame.multiriga || (legame.famiglia == FamigliaCasella::Text1 && (legame.indice == 14 || legame.indice == 60))) {
        auto *m = new QPlainTextEdit(padre);
        m->setMaximumHeight(Px(1035));
        c = m;
    } else {
        c = new QLineEdit(padre);
    }
    const char *famiglia = legame.famiglia == FamigliaCasella::TextAPE ? "TextAPE" : "Text1";
    c->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(famiglia)).arg(legame.indice));
    ComportamentoCasella comp;
    comp.filtro = legame.filtro == FiltroLegame::SenzaSegno ? FiltroTasti::SenzaSegno
                  : legame.filtro == FiltroLegame::ConSegno ? FiltroTasti::ConSegno
                                                            : FiltroTasti::Nessuno;
    // Numbers take at most 10 characters, makes and models 200.
    const bool marcaModello = legame.famiglia == FamigliaCasella::Text1 &&
                              (legame.indice == 30 || legame.indice == 31 || legame.indice == 59 || legame.indice == 56);
    comp.lunghezzaMassima = legame.lunghezzaMassima ? legame.lunghezzaMassima
                            : marcaModello          ? 200
                            : legame.tipo == TipoLegame::Testo ? 0
                                                               : 10;
    if (legame.allineamento == AllineamentoLegame::Destra)
        comp.allineamento = Qt::AlignRight | Qt::AlignVCenter;
    comp.spegniPulsanti = legame.famiglia == FamigliaCasella::Text1;
    const Legame *l = &legame;
    comp.conferma = [this, l](const QString &testo) {
        const EsitoConferma e = ConfermaCasellaEsito(*l, testo);
        if (e.memorizzato && (e.ridisegno & RidisegnaPompaCalore)) {
            if (l->indice == 11 && PrestazioniPDCCaricate) {
                PrestazioniPDCCaricate = false;
                MostraPompaCaloreSostitutiva();
            } else if (l->indice == 93) {
                MostraPompaCaloreSostitutiva();
            }
            if (QWidget *g = Controllo(QStringLiteral("PictureEER")))
                g->update();
        }
        return e.testo;
    };
    legatore_->Attacca(c, std::move(comp));
    legatore_->Riempi(c, TestoCasella(legame));
    return c;
}

QComboBox *PaginaGeneratoreSostitutivo::Lista(const char *nome, const QStringList &voci, QWidget *padre)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(N(nome));
    c->addItems(voci);
    c->setCurrentIndex(-1);
    return c;
}

void frmSostituzioneGeneratore::Costruisci()
{
    schede_ = new QTabWidget(this);
    schede_->setObjectName(QStringLiteral("C1TabImpianti"));
    schede_->setGeometry(Px(180), Px(120), Px(14385), Px(10620));
    riscaldamento_ = new PaginaGeneratoreSostitutivo;
    schede_->addTab(riscaldamento_, QStringLiteral("Riscaldamento H"));
    schede_->addTab(PaginaRaffrescamento(), QStringLiteral("Raffrescamento C"));
    schede_->addTab(PaginaACS(), QStringLiteral("Acqua calda sanitaria W"));

    auto *ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("Command1(2)"));
    ok->setGeometry(Px(12180), Px(10860), Px(1095), Px(375));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &frmSostituzioneGeneratore::accept);
    auto *annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("Command1(1)"));
    annulla->setGeometry(Px(13440), Px(10860), Px(1095), Px(375));
    connect(annulla, &QPushButton::clicked, this, &frmSostituzioneGeneratore::reject);

    // The generator menu on the hot-water page's own three captions.
    for (const char *n : EtichetteMenuACS)
        if (auto *l = findChild<QLabel *>(N(n)))
            riscaldamento_->AttaccaMenuGeneratore(l);
}

// The main window's generator commands of the Edit menu and the separator before them: hidden, or
// shown when `mostra`.
static void ComandiGeneratoreProgetto(bool mostra)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = dynamic_cast<FinestraPrincipale *>(w)) {
            for (const char *nome : {"mnuPopUpGeneratore", "mnuEditSepFile"})
                if (QAction *a = p->Voce(QString::fromLatin1(nome)))
                    a->setVisible(mostra);
            return;
        }
}

PaginaGeneratoreSostitutivo::PaginaGeneratoreSostitutivo(QWidget *parent)
    : QScrollArea(parent), legatore_(new Legatore(this))
{
    if (!ganciCaselle().tastoPremuto)
        InstallaGanciCaselleLegate({});
    QScrollArea *area = this;
    area->setObjectName(QStringLiteral("VSViewPortRiscaldamento"));
    area->setWidgetResizable(true);
    auto *contenuto = new QWidget;
    auto *v = new QVBoxLayout(contenuto);
    area->setWidget(contenuto);

    auto *tab3 = new QTabWidget(contenuto);
    tab3->setObjectName(QStringLiteral("vsIndexTab3"));
    v->addWidget(tab3);
    auto *tab33 = new QTabWidget;
    tab33->setObjectName(QStringLiteral("vsIndexTab33"));
    tab3->addTab(tab33, QStringLiteral("Generatore"));
    // A tab switch hides the main window's generator commands of the Edit menu and the separator
    // before them: they act on the project's own generator, not on this page's. A holding window with
    // an outer tab strip shows them again only on its third page with both strips here on their first.
    for (QTabWidget *t : {tab3, tab33})
        connect(t, &QTabWidget::currentChanged, this, [this, tab3, tab33] {
            const auto *esterno = qobject_cast<QTabWidget *>(window()->findChild<QWidget *>(QStringLiteral("vsIndexTab1")));
            ComandiGeneratoreProgetto(esterno && esterno->currentIndex() == 2 && tab3->currentIndex() == 0 &&
                                      tab33->currentIndex() == 0);
        });

    // General data.
    auto *generali = Cornice("Frame1(3)", QString(), tab33);
    auto *fg = new QFormLayout(generali);
    auto *tipo = Lista("ComboGeneratore(5)", {QStringLiteral("Non sostituito"), QStringLiteral("Generatore a combustione"),
                                              QStringLiteral("Pompa di calore")},
                       generali);
    fg->addRow(Etichetta(QStringLiteral("Label1(57)"), QStringLiteral("Tipologia"), generali), tipo);
    connect(tipo, &QComboBox::activated, this, [this](int i) { Applica(RegolaTipoSostitutivo(i, true, ConACS()), true); });
    const std::span<const Legame> gen = CaselleSostitutivoGenerali();
    const char *etichetteGen[] = {"Label1(18)", "Label1(58)", "Label1(59)"};
    for (std::size_t i = 0; i < gen.size(); ++i) {
        QWidget *c = Casella(gen[i], generali);
        if (gen[i].indice == 14)
            c->setToolTip(QStringLiteral("Descrizione del generatore. Per andare a capo premere il tasto Invio"));
        else
            c->setToolTip(gen[i].indice == 30 ? QStringLiteral("Marca del generatore")
                                              : QStringLiteral("Modello del generatore"));
        fg->addRow(Etichetta(N(i < 3 ? etichetteGen[i] : ""), N(gen[i].didascalia), generali), c);
    }
    auto *fluido = Lista("ComboGeneratore(6)", Voci("ComboGeneratore(6)"), generali);
    fg->addRow(Etichetta(QStringLiteral("Label1(30)"), QStringLiteral("Fluido termovettore"), generali), fluido);
    connect(fluido, &QComboBox::activated, this, [this](int i) { Applica(RegolaFluidoSostitutivo(i, true), true); });
    auto *cerca = new QPushButton(QStringLiteral("Ricerca generatore di calore nell'archivio..."), generali);
    cerca->setObjectName(QStringLiteral("Command1(0)"));
    fg->addRow(cerca);
    connect(cerca, &QPushButton::clicked, this, [this] {
        if (RicercaGeneratoreSostitutivo()) {
            MostraGeneratoreSostitutivo();
            MostraPompaCaloreSostitutiva();   // a heat pump from the archive may bring the default grid
        }
    });
    tab33->addTab(generali, QStringLiteral("Dati Generali"));

    auto *tab10 = new QTabWidget;
    tab10->setObjectName(QStringLiteral("vsIndexTab10"));
    tab33->addTab(tab10, QStringLiteral("Caratteristiche"));

    // The combustion generator and, in the same place, the heat pump.
    auto *pagina0 = new QWidget;
    auto *v0 = new QVBoxLayout(pagina0);
    auto *comb = Cornice("Frame2(0)", QString(), pagina0);
    auto *fc = new QFormLayout(comb);
    auto *caldaia = Lista("ComboGeneratore(7)", Voci("ComboGeneratore(7)"), comb);
    fc->addRow(QStringLiteral("Tipo caldaia"), caldaia);
    connect(caldaia, &QComboBox::activated, this, [](int i) { RegolaTipoCaldaiaSostitutivo(i, true); });
    for (const Legame &l : CaselleSostitutivoCombustione()) {
        QWidget *c = Casella(l, comb);
        const QString et = l.indice == 20 ? QStringLiteral("Label1(4)")
                           : l.indice == 21 ? QStringLiteral("Label1(17)")
                           : l.indice == 22 ? QStringLiteral("Label1(38)")
                                            : QString();
        QWidget *campo = c;
        if (l.indice == 9) {
            auto *riga = new QWidget(comb);
            auto *h = new QHBoxLayout(riga);
            h->setContentsMargins(0, 0, 0, 0);
            c->setParent(riga);
            h->addWidget(c);
            auto *calcola = new QPushButton(QStringLiteral("Calcola"), riga);
            calcola->setObjectName(QStringLiteral("CommandCalcola(0)"));
            h->addWidget(calcola);
            connect(calcola, &QPushButton::clicked, this, [this] {
                DatiProgetto.miglioramenti.generatoreCombustione.potenza_ausiliari = CalcolaPotenzaAusiliariNuovoGeneratore();
                legatore_->Riempi(Controllo(QStringLiteral("Text1(9)")),
                                  Formato(DatiProgetto.miglioramenti.generatoreCombustione.potenza_ausiliari,
                                          u"#####0.0##"));
            });
            campo = riga;
        }
        fc->addRow(Etichetta(et, N(l.didascalia), comb), campo);
        if (l.indice == 22) {
            auto *comb4 = Lista("ComboGeneratore(4)", Voci("ComboGeneratore(4)"), comb);
            fc->addRow(QStringLiteral("Combustibile"), comb4);
            connect(comb4, &QComboBox::activated, this,
                    [this](int i) { Applica(RegolaCombustibileSostitutivo(i, true), true); });
        }
    }
    v0->addWidget(comb);

    auto *pdc = Cornice("Frame2(1)", QString(), pagina0);
    auto *fp = new QFormLayout(pdc);
    for (const Legame &l : CaselleSostitutivoPompaCalore())
        if (l.indice == 11 || l.indice == 23 || l.indice == 12)
            fp->addRow(Etichetta(l.indice == 11   ? QStringLiteral("Label1(13)")
                                 : l.indice == 12 ? QStringLiteral("Label1(14)")
                                                  : QString(),
                                 N(l.didascalia), pdc),
                       Casella(l, pdc));
    v0->addWidget(pdc);

    auto *tab6 = new QTabWidget(pagina0);
    tab6->setObjectName(QStringLiteral("C1Tab6"));
    tab6->setMinimumHeight(Px(7800));
    // The long captions wrap; the tab scrolls.
    auto *scorriDati = new QScrollArea;
    scorriDati->setWidgetResizable(true);
    auto *dati = new QWidget;
    scorriDati->setWidget(dati);
    auto *fd = new QFormLayout(dati);
    for (const Legame &l : CaselleSostitutivoPompaCalore())
        if (l.indice != 11 && l.indice != 23 && l.indice != 12) {
            auto *e = Etichetta(QString(), N(l.didascalia), dati);
            e->setWordWrap(true);
            e->setMinimumWidth(Px(6000));
            fd->addRow(e, Casella(l, dati));
        }
    // The cooling machine's lists over the scenario group; the system type derives the EER again.
    int riga = 0;
    for (const char *nome : ListePompaCaloreSostitutiva) {
        const LegameScelta *s = SceltaPompaCaloreSostitutiva(nome);
        const ListaFissa *f = TrovaListaFissa(nome);
        if (!s || !f)
            continue;
        auto *c = Lista(nome, Voci(nome), dati);
        // System, machine and drive first; fan speed and fouling after the temperature difference.
        if (std::strcmp(nome, "ComboVelocitaVentilatore") == 0)
            if (QWidget *d88 = dati->findChild<QWidget *>(QStringLiteral("Text1(88)"))) {
                QFormLayout::ItemRole ruolo{};
                fd->getWidgetPosition(d88, &riga, &ruolo);
                ++riga;
            }
        fd->insertRow(riga++, N(f->etichetta), c);
        connect(c, &QComboBox::activated, this, [this, s](int i) {
            ConfermaScelta(*s, i, true);
            MostraPompaCaloreSostitutiva();
            if (QWidget *g = Controllo(QStringLiteral("PictureEER")))
                g->update();
        });
    }
    auto *estate = new QCheckBox(QStringLiteral("Provvede anche al raffrescamento estivo"), dati);
    estate->setObjectName(QStringLiteral("CheckPDC_raffrescamento"));
    fd->insertRow(fd->rowCount() > 3 ? 3 : 0, estate);
    connect(estate, &QCheckBox::clicked, this, [this](bool v) {
        DatiProgetto.miglioramenti.dati11300.pompa_calore.CheckPDC_raffrescamento = v ? 1 : 0;
        SegnalaProgettoModificato();
        MostraPompaCaloreSostitutiva();
    });
    auto *aux = new QPushButton(QStringLiteral("Ausiliari distribuzione..."), dati);
    aux->setObjectName(QStringLiteral("Command10"));
    fd->addRow(aux);
    // The scenario's heat pump's pump: the plant's own stays as the certificate computes it.
    connect(aux, &QPushButton::clicked, this,
            [] { fornitoreDialoghi().Mostra(QStringLiteral("frmAuxDistrPDCSostituzione"), {}); });
    tab6->addTab(scorriDati, QStringLiteral("Dati generali"));

    // The full-load table over the scenario's heat pump, and the EER table.
    auto *prestazioni = new QWidget;
    auto *vp = new QVBoxLayout(prestazioni);
    auto *tabella = Cornice("FramePrestazioni", QStringLiteral("Prestazioni a pieno carico"), prestazioni);
    auto *gt = new QGridLayout(tabella);
    gt->addWidget(new QLabel(QStringLiteral("Temperature di pozzo caldo [°]"), tabella), 0, 1, 1, 12, Qt::AlignCenter);
    gt->addWidget(new QLabel(QStringLiteral("Tsf"), tabella), 2, 0);
    // Each cell edits the scenario's heat pump by the project window's own cell rules.
    auto cella = [this](QLineEdit *w, ArrayPDC a, int k) {
        connect(w, &QLineEdit::editingFinished, this, [w, a, k] {
            bool cambiato = false;
            w->setText(ConfermaCellaPDC(DatiProgetto.miglioramenti.dati11300.pompa_calore, a, k, w->text(), &cambiato));
            if (cambiato)
                SegnalaProgettoModificato();
        });
    };
    for (int k = 1; k <= 6; ++k) {
        auto *pc = new QLineEdit(tabella);
        pc->setObjectName(QStringLiteral("TextPC(%1)").arg(k - 1));
        cella(pc, ArrayPDC::TextPC, k - 1);
        gt->addWidget(pc, 1, 2 * k - 1, 1, 2);
        gt->addWidget(new QLabel(QStringLiteral("P"), tabella), 2, 2 * k - 1);
        gt->addWidget(new QLabel(QStringLiteral("COP"), tabella), 2, 2 * k);
    }
    for (int i = 0; i < 48; ++i) {
        const CellaPDC c = CellaTabellaPDC(i);
        auto *p = new QLineEdit(tabella);
        p->setObjectName(QStringLiteral("TextP(%1)").arg(i));
        cella(p, ArrayPDC::TextP, i);
        auto *cop = new QLineEdit(tabella);
        cop->setObjectName(QStringLiteral("TextCOP(%1)").arg(i));
        cella(cop, ArrayPDC::TextCOP, i);
        gt->addWidget(p, c.riga + 2, 2 * c.colonna - 1);
        if (c.colonna == 1) {
            auto *sf = new QLineEdit(tabella);
            sf->setObjectName(QStringLiteral("TextSF(%1)").arg(c.riga - 1));
            cella(sf, ArrayPDC::TextSF, c.riga - 1);
            gt->addWidget(sf, c.riga + 2, 0);
        }
        gt->addWidget(cop, c.riga + 2, 2 * c.colonna);
    }
    vp->addWidget(new QLabel(QStringLiteral("P -  Potenze termiche dichiarate [kW]"), prestazioni));
    vp->addWidget(tabella);
    vp->addWidget(new QLabel(QStringLiteral("Tsf - Temperature di sorgente fredda [°C]"), prestazioni));
    auto *eer = Cornice("FrameEER", QStringLiteral("EER in condizioni di riferimento"), prestazioni);
    auto *ge = new QGridLayout(eer);
    ge->addWidget(new QLabel(QStringLiteral("EER"), eer), 0, 0);
    ge->addWidget(new QLabel(QStringLiteral("T. aria est. bulbo secco [°C]"), eer), 0, 1);
    ge->addWidget(new QLabel(QStringLiteral("Fattore di carico [%]"), eer), 0, 2);
    int r = 1;
    for (const Legame &l : CaselleSostitutivoEER()) {
        ge->addWidget(Casella(l, eer), r, 0);
        // The fixed condition cells beside it (temperature index - 1... as the table gives them).
        const int temperatura = l.indice + 1, carico = l.indice + 2;
        for (const CasellaFissa &f : CaselleFisseEER())
            if (f.indice == temperatura || f.indice == carico) {
                auto *t = new QLineEdit(QString::fromUtf8(f.testo), eer);
                t->setObjectName(QStringLiteral("Text1(%1)").arg(f.indice));
                t->setEnabled(false);
                ge->addWidget(t, r, f.indice == temperatura ? 1 : 2);
            }
        ++r;
    }
    vp->addWidget(eer);
    tab6->addTab(prestazioni, QStringLiteral("Prestazioni in condizioni di riferimento (UNI/TS 11300 3-4)"));
    auto *grafico = new GraficoEERWidget;
    grafico->setObjectName(QStringLiteral("PictureEER"));
    grafico->setMinimumSize(Px(9000), Px(4500));
    grafico->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grafico, &QWidget::customContextMenuRequested, this,
            [this, grafico](const QPoint &p) { MenuGrafico(grafico->mapToGlobal(p)); });
    tab6->addTab(grafico, QStringLiteral("Grafico EER"));
    connect(tab6, &QTabWidget::currentChanged, this, [grafico](int i) {
        if (i == 2)
            grafico->update();
    });
    v0->addWidget(tab6);
    v0->addStretch();
    tab10->addTab(pagina0, QStringLiteral("Generatore a combustione"));

    // Generation efficiency.
    // The panel stands inside its tab page, so that showing it never shows it over the other page.
    auto *pagina1 = new QWidget;
    auto *v1 = new QVBoxLayout(pagina1);
    v1->setContentsMargins(0, 0, 0, 0);
    auto *f5 = Cornice("Frame5", QString(), pagina1);
    v1->addWidget(f5);
    auto *v5 = new QVBoxLayout(f5);
    auto *f12 = Cornice("Frame12", QStringLiteral("Metodo di calcolo"), f5);
    auto *v12 = new QVBoxLayout(f12);
    auto *gruppo = new QButtonGroup(f12);
    const char *const metodi[] = {"UNI/TS 11300-02 App. B2 - Direttiva 92/42/CEE ",
                                  "UNI/TS 11300-02 App. B3 - Metodo analitico"};
    for (int i = 1; i <= 2; ++i) {
        auto *o = new QRadioButton(N(metodi[i - 1]), f12);
        o->setObjectName(QStringLiteral("OptionGen(%1)").arg(i));
        gruppo->addButton(o, i);
        v12->addWidget(o);
    }
    connect(gruppo, &QButtonGroup::idClicked, this, [this](int i) { Applica(RegolaMetodoSostitutivo(i, true), true); });
    v5->addWidget(f12);
    auto *f13 = Cornice("Frame13", QString(), f5);
    auto *v13 = new QVBoxLayout(f13);
    // 120 twips from the frame's outer edge: the frame's own border counts.
    const QMargins bordo = f13->contentsMargins();
    v13->setContentsMargins(std::max(0, Px(120) - bordo.left()), std::max(0, Px(120) - bordo.top()),
                            std::max(0, Px(120) - bordo.right()), std::max(0, Px(120) - bordo.bottom()));
    v13->setSpacing(0);
    auto *f14 = Cornice("Frame14", QStringLiteral("Dati relativi alle zone termiche alimentate"), f13);
    auto *f14l = new QFormLayout(f14);
    auto *zone = Lista("Combo9", {}, f14);
    f14l->addRow(QStringLiteral("Zona termica"), zone);
    connect(zone, &QComboBox::activated, this, [this](int i) {
        DatiProgetto.zona_termica_servita = i + 1;
        MostraZona(i);
        SegnalaProgettoModificato();
    });
    auto *terminali = Lista("Combo20", Voci("Combo20"), f14);
    terminali->setEnabled(false);
    f14l->addRow(QStringLiteral("Tipologia dei terminali"), terminali);
    const std::pair<int, const char *> tubi[] = {
        {12, "Temperatura di mandata di progetto [°C]"},
        {13, "Temperatura di ritorno di progetto [°C]"},
        {11, "Temperatura di set point [°C]"},
        {10, "Esponente della curva caratteristica"},
        {9, "Potenza termica di progetto delle unità terminali [kW]"}};
    for (const auto &[i, didascalia] : tubi) {
        auto *t = new QLineEdit(f14);
        t->setObjectName(QStringLiteral("TextTubo(%1)").arg(i));
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        f14l->addRow(N(didascalia), t);
    }
    // The burner and the location at the top of the block, in the band above the auxiliaries' frame.
    auto *liste = new QWidget(f13);
    liste->setFixedHeight(Px(1020 - 120));
    auto *f13l = new QFormLayout(liste);
    f13l->setContentsMargins(0, 0, 0, 0);
    auto *bruciatore = Lista("Combo18", Voci("Combo18"), f13);
    f13l->addRow(QStringLiteral("Tipologia del bruciatore"), bruciatore);
    // The scenario's own burner: the one the auxiliaries' rule reads.
    connect(bruciatore, &QComboBox::activated, this, [](int i) {
        DatiProgetto.miglioramenti.generatoreCombustione.tipo_bruciatore = i;
        SegnalaProgettoModificato();
    });
    auto *ubicazione = Lista("Combo19", Voci("Combo19"), f13);
    f13l->addRow(QStringLiteral("Ubicazione del generatore"), ubicazione);
    connect(ubicazione, &QComboBox::activated, this, [](int i) {
        DatiProgetto.ubicazione_generatore = i;
        SegnalaProgettoModificato();
    });
    v13->addWidget(liste);
    auto *f16 = Cornice("Frame16", QString(), f13);
    auto *f16l = new QFormLayout(f16);
    auto *f17 = Cornice("Frame17", QString(), f13);
    auto *f17l = new QFormLayout(f17);
    struct Analitico {
        const char *lista;
        const char *etichetta;
        int GeneratoreCombustione::*campo;
    };
    const Analitico analitici[] = {
        {"Combo21", "Categorizzazione del generatore", &GeneratoreCombustione::categorizzazione},
        {"Combo22", "Tipologia del generatore", &GeneratoreCombustione::tipo_pareti},
        {"Combo23", "Tipo di isolamento del mantello", &GeneratoreCombustione::tipo_mantello},
        {"Combo24", "Tipo circolazione", &GeneratoreCombustione::tipo_circolazione},
        {"Combo25", "Tipo scarico", &GeneratoreCombustione::tipo_scarico}};
    for (const Analitico &a : analitici) {
        auto *c = Lista(a.lista, Voci(a.lista), f17);
        f17l->addRow(N(a.etichetta), c);
        connect(c, &QComboBox::activated, this, [campo = a.campo](int i) {
            DatiProgetto.miglioramenti.generatoreCombustione.*campo = i;
            SegnalaProgettoModificato();
        });
    }
    for (const Legame &l : CaselleSostitutivoRendimento()) {
        const bool analitico = l.indice == 19 || l.indice == 17;
        QWidget *padre = analitico ? f17 : f16;
        (analitico ? f17l : f16l)->addRow(N(l.didascalia), Casella(l, padre));
    }
    // The auxiliaries' powers (method B2) and the analytical method's data (B3) take turns in one
    // place, 120 twips from the block's left and 1020 from its top, on the button face's colour.
    auto *posto = new QGridLayout;
    posto->addWidget(f16, 0, 0);
    posto->addWidget(f17, 0, 0);
    v13->addLayout(posto);
    for (QGroupBox *f : {f16, f17}) {
        f->setAutoFillBackground(true);
        QPalette colori = f->palette();
        colori.setColor(QPalette::Window, colori.color(QPalette::Button));
        f->setPalette(colori);
    }
    v13->addSpacing(Px(120));
    v13->addWidget(f14);
    v5->addWidget(f13);
    v5->addStretch();
    tab10->addTab(pagina1, QStringLiteral("Rendimento di generazione"));

    // The generator menu on its captions.
    QStringList didascalie;
    for (const char *d : DidascalieMenu)
        didascalie << N(d);
    for (QLabel *l : findChildren<QLabel *>())
        if (didascalie.contains(l->text()))
            AttaccaMenuGeneratore(l);
}

PaginaGeneratoreSostitutivo::~PaginaGeneratoreSostitutivo() = default;

QWidget *PaginaGeneratoreSostitutivo::Controllo(const QString &nome) const
{
    // The kind's rules reach the hot-water page of the window that holds this page.
    if (QWidget *w = window() ? window()->findChild<QWidget *>(nome) : nullptr)
        return w;
    return findChild<QWidget *>(nome);
}

bool PaginaGeneratoreSostitutivo::ConACS() const
{
    return Controllo(QStringLiteral("CheckACSinRisc")) != nullptr;
}

void PaginaGeneratoreSostitutivo::AttaccaMenuGeneratore(QWidget *w)
{
    w->setProperty("menuGeneratore", true);
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint &p) { MenuGeneratore(w->mapToGlobal(p)); });
}

void PaginaGeneratoreSostitutivo::MostraPagina()
{
    MostraPompaCaloreSostitutiva();
    MostraGeneratoreSostitutivo();
}

QWidget *frmSostituzioneGeneratore::PaginaRaffrescamento()
{
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("VSViewPortRaffrescamento"));
    area->setWidgetResizable(true);
    auto *contenuto = new QWidget;
    auto *f = new QFormLayout(contenuto);
    area->setWidget(contenuto);
    // The year first, then the plant code.
    std::vector<const Legame *> righe;
    for (const Legame &l : CaselleApeImpiantoC())
        righe.push_back(&l);
    std::stable_sort(righe.begin(), righe.end(),
                     [](const Legame *a, const Legame *b) { return (a->indice == 46) > (b->indice == 46); });
    for (const Legame *l : righe)
        f->addRow(Etichetta(QStringLiteral("LabelAPE(%1)").arg(l->indice), N(l->didascalia ? l->didascalia : l->etichetta),
                            contenuto),
                  Casella(*l, contenuto));
    return area;
}

QWidget *frmSostituzioneGeneratore::PaginaACS()
{
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("VSViewPortACS"));
    auto *c = new QWidget;
    c->setObjectName(QStringLiteral("ContenutoACS"));
    c->resize(Px(13800), Px(9600));
    area->setWidget(c);

    const int sinistra = Px(120), colonna = Px(4200), larghezza = Px(3000), alto = Px(315);
    const auto Riga = [&](QWidget *w, int top, int largo = 0) {
        w->setGeometry(colonna, Px(top), largo ? largo : larghezza, alto);
    };
    const auto Lab = [&](const QString &nome, const QString &testo, int top) {
        auto *l = Etichetta(nome, testo, c);
        l->setGeometry(sinistra, Px(top), colonna - sinistra - Px(60), alto);
        return l;
    };

    auto *installato = new QCheckBox(QStringLiteral("Impianto installato"), c);
    installato->setObjectName(QStringLiteral("Check2"));
    installato->setGeometry(sinistra, Px(60), Px(3000), alto);
    connect(installato, &QCheckBox::clicked, this, [this](bool v) {
        std::vector<ControlloDiPagina> controlli;
        for (QWidget *w : findChild<QWidget *>(QStringLiteral("ContenutoACS"))->findChildren<QWidget *>(
                 QString(), Qt::FindDirectChildrenOnly)) {
            TipoControlloPagina t = qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)
                                        ? TipoControlloPagina::Casella
                                    : qobject_cast<QLabel *>(w)       ? TipoControlloPagina::Etichetta
                                    : qobject_cast<QPushButton *>(w)  ? TipoControlloPagina::Pulsante
                                    : qobject_cast<QCheckBox *>(w)    ? TipoControlloPagina::Spunta
                                    : qobject_cast<QComboBox *>(w)    ? TipoControlloPagina::Lista
                                                                      : TipoControlloPagina::Altro;
            controlli.push_back({w->objectName(), QStringLiteral("VSViewPortACS"), t});
        }
        EffettiControlli e = RegolaImpiantoInstallato(PaginaImpianto::ACS, v, controlli, true);
        Applica(e, true);
        MostraACS();
    });

    // Rows by the page's layout, each box from the project window's hot-water table.
    const auto BoxACS = [&](int indice) -> QWidget * {
        for (const Legame &l : CaselleACS())
            if (l.indice == indice)
                return Casella(l, c);
        return nullptr;
    };
    Lab(QStringLiteral("Label1(40)"), QStringLiteral("Temperatura di ingresso [°C]"), 360);
    if (QWidget *b = BoxACS(25))
        Riga(b, 300, Px(1500));
    const auto Calcola = [&](int indice, const QString &testo, int left, int top, int largo) {
        auto *p = new QPushButton(testo, c);
        p->setObjectName(QStringLiteral("CommandCalcola(%1)").arg(indice));
        p->setGeometry(left, Px(top), largo, alto);
        connect(p, &QPushButton::clicked, this, [this, indice] { Applica(EseguiCommandCalcola(indice), false); });
        return p;
    };
    Calcola(1, QStringLiteral("Calcola"), colonna + Px(1600), 300, Px(1200));
    Lab(QStringLiteral("Label1(31)"), QStringLiteral("Temperatura di erogazione [°C]"), 780);
    if (QWidget *b = BoxACS(24))
        Riga(b, 720, Px(1500));
    Lab(QStringLiteral("Label1(61)"), QStringLiteral("Acqua calda richiesta [l/giorno]"), 1200);
    if (QWidget *b = BoxACS(32))
        Riga(b, 1140, Px(1500));
    Calcola(2, QStringLiteral("Calcola..."), colonna + Px(1600), 1140, Px(1200));
    Calcola(9, QStringLiteral("Recupero calore per le docce..."), colonna + Px(2900), 1140, Px(3000));

    auto *integrato = new QCheckBox(QStringLiteral("Sistema integrato nel generatore per il riscaldamento"), c);
    integrato->setObjectName(QStringLiteral("CheckACSinRisc"));
    integrato->setGeometry(sinistra, Px(1560), Px(6000), alto);
    connect(integrato, &QCheckBox::clicked, this, [this](bool v) { Applica(RegolaACSinRisc(v, true), true); });

    Lab(QStringLiteral("Label1(97)"), QStringLiteral("Tipologia del sistema"), 1860);
    auto *sistema = Lista("Combo15", Voci("Combo15"), c);
    Riga(sistema, 1800, Px(6000));
    connect(sistema, &QComboBox::activated, this, [](int i) {
        SegnalaProgettoModificato();
        DatiProgetto.acqua_calda_tipo_sistema = i;
    });
    Lab(QStringLiteral("Label1(98)"), QStringLiteral("Tipo di apparecchio"), 2280);
    auto *apparecchio = Lista("Combo16", Voci("Combo16"), c);
    Riga(apparecchio, 2220, Px(6000));
    connect(apparecchio, &QComboBox::activated, this, [this](int i) {
        SegnalaProgettoModificato();
        DatiProgetto.acqua_calda_tipo_apparecchio = i;
        Applica(RegolaApparecchioACS(i, true), true);
    });
    Calcola(10, QStringLiteral("Dati PDC ACS..."), colonna + Px(6100), 2220, Px(2000))->hide();

    Lab(QStringLiteral("Label1(111)"), QStringLiteral("Potenza nominale [kW]"), 2700);
    if (QWidget *b = BoxACS(26))
        Riga(b, 2640, Px(1500));
    Lab(QStringLiteral("Label1(112)"), QStringLiteral("Efficienza media stagionale"), 3120);
    if (QWidget *b = BoxACS(57))
        Riga(b, 3060, Px(1500));
    Lab(QStringLiteral("Label1(99)"), QStringLiteral("Serbatoio di accumulo"), 3540);
    auto *accumulo = Lista("Combo17", Voci("Combo17"), c);
    Riga(accumulo, 3480);
    connect(accumulo, &QComboBox::activated, this, [this](int i) {
        SegnalaProgettoModificato();
        DatiProgetto.acqua_calda_accumulo = i;
        Applica(RegolaAccumuloACS(i), true);
    });
    Calcola(3, QStringLiteral("Dati..."), colonna + Px(3100), 3480, Px(1200));
    Lab(QStringLiteral("Label1(110)"), QStringLiteral("Ubicazione del serbatoio "), 3960);
    auto *ubicazione = Lista("Combo27", Voci("Combo27"), c);
    Riga(ubicazione, 3900);
    connect(ubicazione, &QComboBox::activated, this, [](int i) {
        SegnalaProgettoModificato();
        DatiProgetto.ubicazione_serbatoio_accumulo = i;
    });
    Lab(QStringLiteral("Label1(160)"), QStringLiteral("Pot. elettrica pompa ricircolo [W]"), 4380);
    if (QWidget *b = BoxACS(67))
        Riga(b, 4320, Px(1500));
    Lab(QStringLiteral("Label1(161)"), QStringLiteral("Tipo pompa ricircolo"), 4800);
    auto *ricircolo = Lista("Combo3", Voci("Combo3"), c);
    Riga(ricircolo, 4740, Px(5000));
    connect(ricircolo, &QComboBox::activated, this, [](int i) {
        SegnalaProgettoModificato();
        DatiProgetto.acqua_calda_pompa_ricircolo_tipo = i;
    });
    Lab(QStringLiteral("Label1(163)"), QStringLiteral("Pot. elettrica pompa colleg. [W]"), 5220);
    if (QWidget *b = BoxACS(82))
        Riga(b, 5160, Px(1500));
    Lab(QStringLiteral("Label1(164)"), QStringLiteral("Pot. term. scamb. pom. colleg.[W]"), 5640);
    if (QWidget *b = BoxACS(83))
        Riga(b, 5580, Px(1500));

    // The last five rows, which the heat-pump appliance moves up.
    Lab(QStringLiteral("Label:Anno di installazione"), QStringLiteral("Anno di installazione"), 6060);
    Lab(QStringLiteral("Label:Marca"), QStringLiteral("Marca"), 6420);
    Lab(QStringLiteral("Label:Modello"), QStringLiteral("Modello"), 6840);
    Lab(QStringLiteral("Label:Descrizione"), QStringLiteral("Descrizione"), 7320);
    Lab(QStringLiteral("Label:Codice catasto"), QStringLiteral("Codice catasto"), 8460);
    for (const Legame &l : CaselleApeImpiantoW())
        Riga(Casella(l, c), l.indice == 45 ? 6000 : 8400, Px(1500));
    if (QWidget *b = BoxACS(59)) {
        Riga(b, 6420, Px(6000));
        b->setToolTip(QStringLiteral("Marca del generatore"));
    }
    if (QWidget *b = BoxACS(56)) {
        Riga(b, 6840, Px(6000));
        b->setToolTip(QStringLiteral("Modello del generatore"));
    }
    if (QWidget *b = BoxACS(60)) {
        b->setGeometry(colonna, Px(7260), Px(6000), Px(1035));
        b->setToolTip(QStringLiteral("Descrizione del generatore. Per andare a capo premere il tasto Invio"));
    }
    return area;
}

void PaginaGeneratoreSostitutivo::Applica(const EffettiControlli &e, bool dallUtente)
{
    // The hot-water appliance's rule shows or hides its rows' fields: their captions follow.
    if (const auto v = e.Visibile(QStringLiteral("Combo17")))
        for (const char *n : EtichetteNascostePompaACS)
            if (QWidget *w = Controllo(N(n)))
                w->setVisible(*v);
    for (const auto &[nome, v] : e.visibili)
        if (QWidget *w = Controllo(nome))
            w->setVisible(v);
    for (const auto &[nome, v] : e.abilitati)
        if (QWidget *w = Controllo(nome))
            w->setEnabled(v);
    for (const auto &[nome, t] : e.testi)
        if (QWidget *w = Controllo(nome))
            legatore_->Riempi(w, t);
    for (const auto &[nome, t] : e.schede)
        if (auto *s = qobject_cast<QTabWidget *>(Controllo(nome)))
            ImpostaSchede(s, t);
    for (const auto &[nome, alto] : e.alti)
        if (QWidget *w = Controllo(nome))
            w->move(w->x(), Px(alto));
    for (const auto &[nome, p] : e.posizioni) {
        if (auto *s = qobject_cast<QTabWidget *>(Controllo(nome)))
            s->setCurrentIndex(p);
        else if (auto *c = qobject_cast<QComboBox *>(Controllo(nome))) {
            const QSignalBlocker b(c);
            c->setCurrentIndex(p < c->count() ? p : -1);
        } else if (auto *k = qobject_cast<QCheckBox *>(Controllo(nome))) {
            const QSignalBlocker b(k);
            k->setChecked(p == 1);
        }
    }
    for (const QString &s : e.seguiti)
        // A window without the hot-water tick (the interventions window) leaves the project's own
        // hot-water setting as it is.
        if (s == QLatin1String("CheckACSinRisc") && Controllo(s))
            Applica(RegolaACSinRisc(false, dallUtente), dallUtente);
}

void PaginaGeneratoreSostitutivo::MostraGeneratoreSostitutivo()
{
    const DatiMiglioramenti &m = DatiProgetto.miglioramenti;
    const GeneratoreCombustione &g = m.generatoreCombustione;
    const auto Seleziona = [this](const char *nome, int p) {
        if (auto *c = findChild<QComboBox *>(N(nome))) {
            const QSignalBlocker b(c);
            c->setCurrentIndex(p >= 0 && p < c->count() ? p : -1);
        }
    };
    // 1. The kind lays the page out.
    const int tipo = m.tipog == QLatin1String("C") ? 1 : m.tipog == QLatin1String("P") ? 2 : m.tipog == QLatin1String("A") ? 0 : -1;
    Seleziona("ComboGeneratore(5)", tipo);
    Applica(RegolaTipoSostitutivo(tipo, false, ConACS()), false);
    // 3-6, 10. The boxes from the stored values (the heating values as stored: no fuel re-derived).
    Applica(TestiGeneratoreSostitutivo(), false);
    Seleziona("ComboGeneratore(7)", m.progettovTipoCaldaia);
    Seleziona("ComboGeneratore(4)", g.TipoCombustibile);
    // 7. Fluid.
    const int fluido = g.fluido == QLatin1String("H") ? 0 : g.fluido == QLatin1String("N") ? 1 : -1;
    Seleziona("ComboGeneratore(6)", fluido);
    if (fluido >= 0)
        Applica(RegolaFluidoSostitutivo(fluido, false), false);
    // 8. Method.
    const int metodo = g.tipo_calcolo_rendimento_generazione;
    for (int i = 1; i <= 2; ++i)
        if (auto *o = findChild<QRadioButton *>(QStringLiteral("OptionGen(%1)").arg(i))) {
            const QSignalBlocker b(o);
            o->setAutoExclusive(false);
            o->setChecked(i == metodo);
            o->setAutoExclusive(true);
        }
    Applica(RegolaMetodoSostitutivo(metodo, false), false);
    // 9. Burner (the scenario's) and location (the project's).
    Seleziona("Combo18", g.tipo_bruciatore);
    Seleziona("Combo19", DatiProgetto.ubicazione_generatore);
    // 11. The zone served.
    RiempiZone();
    // 12. The analytical method's lists.
    Seleziona("Combo21", g.categorizzazione);
    Seleziona("Combo22", g.tipo_pareti);
    Seleziona("Combo23", g.tipo_mantello);
    Seleziona("Combo24", g.tipo_circolazione);
    Seleziona("Combo25", g.tipo_scarico);
}

void PaginaGeneratoreSostitutivo::MostraPompaCaloreSostitutiva()
{
    const DatiPompaCalore &p = DatiProgetto.miglioramenti.dati11300.pompa_calore;
    for (int i = 0; i < 48; ++i) {
        const CellaPDC c = CellaTabellaPDC(i);
        const auto k = static_cast<std::size_t>(c.colonna), s = static_cast<std::size_t>(c.riga);
        if (auto *w = findChild<QLineEdit *>(QStringLiteral("TextP(%1)").arg(i)))
            w->setText(TestoPotenzaPDC(p.potenze_termiche_[k][s]));
        if (auto *w = findChild<QLineEdit *>(QStringLiteral("TextCOP(%1)").arg(i)))
            w->setText(TestoCOPPDC(p.COP_[k][s]));
    }
    for (int s = 1; s <= 8; ++s)
        if (auto *w = findChild<QLineEdit *>(QStringLiteral("TextSF(%1)").arg(s - 1)))
            w->setText(QString::number(p.temperatureSorgenteFredda[static_cast<std::size_t>(s)]));
    for (int k = 1; k <= 6; ++k)
        if (auto *w = findChild<QLineEdit *>(QStringLiteral("TextPC(%1)").arg(k - 1)))
            w->setText(QString::number(p.temperaturePozzoCaldo[static_cast<std::size_t>(k)]));
    for (const char *nome : ListePompaCaloreSostitutiva)
        if (const LegameScelta *s = SceltaPompaCaloreSostitutiva(nome))
            if (auto *c = findChild<QComboBox *>(N(nome))) {
                const QSignalBlocker b(c);
                const int i = PosizioneScelta(*s);
                c->setCurrentIndex(i < c->count() ? i : -1);
            }
    if (auto *k = findChild<QCheckBox *>(QStringLiteral("CheckPDC_raffrescamento"))) {
        const QSignalBlocker b(k);
        k->setChecked(p.CheckPDC_raffrescamento == 1);
    }
    for (std::span<const Legame> t : {CaselleSostitutivoPompaCalore(), CaselleSostitutivoEER()})
        for (const Legame &l : t)
            if (QWidget *w = Controllo(QStringLiteral("Text1(%1)").arg(l.indice)))
                legatore_->Riempi(w, TestoCasella(l));
    // The groups of controls the heat-pump page switches, when it is wired.
    if (serviziSostituzioneGeneratore().ControlliPDC)
        for (const auto &[nome, v] : serviziSostituzioneGeneratore().ControlliPDC(DatiProgetto.miglioramenti.dati11300))
            if (QWidget *w = Controllo(nome))
                w->setEnabled(v);
}

void frmSostituzioneGeneratore::MostraACS()
{
    const auto Seleziona = [this](const char *nome, int p) {
        if (auto *c = findChild<QComboBox *>(N(nome))) {
            const QSignalBlocker b(c);
            c->setCurrentIndex(p >= 0 && p < c->count() ? p : -1);
        }
    };
    // The stored lists and ticks, with the project window's enabling.
    Seleziona("Combo15", DatiProgetto.acqua_calda_tipo_sistema);
    Seleziona("Combo16", DatiProgetto.acqua_calda_tipo_apparecchio);
    Seleziona("Combo17", DatiProgetto.acqua_calda_accumulo);
    Seleziona("Combo27", DatiProgetto.ubicazione_serbatoio_accumulo);
    Seleziona("Combo3", DatiProgetto.acqua_calda_pompa_ricircolo_tipo);
    if (auto *k = findChild<QCheckBox *>(QStringLiteral("Check2"))) {
        const QSignalBlocker b(k);
        k->setChecked(DatiProgetto.acqua_calda == 1);
    }
    if (auto *k = findChild<QCheckBox *>(QStringLiteral("CheckACSinRisc"))) {
        const QSignalBlocker b(k);
        k->setChecked(DatiProgetto.ACSInRisc == 1);
    }
    Applica(RegolaApparecchioACS(DatiProgetto.acqua_calda_tipo_apparecchio, false), false);
    const bool installato = DatiProgetto.acqua_calda == 1;
    if (QWidget *pagina = findChild<QWidget *>(QStringLiteral("ContenutoACS")))
        for (QWidget *w : pagina->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w->objectName() != QLatin1String("Check2"))
                w->setEnabled(installato);
    if (!installato)
        return;
    const bool integrato = DatiProgetto.ACSInRisc == 1;
    for (const char *n : {"Combo16", "Text1(26)", "Text1(57)"})
        if (QWidget *w = Controllo(N(n)))
            w->setEnabled(!integrato);
    const QString &tipog = DatiProgetto.miglioramenti.tipog;
    if (QWidget *w = Controllo(QStringLiteral("CheckACSinRisc")))
        w->setEnabled(tipog != QLatin1String("A") && tipog != QLatin1String("P") &&
                      DatiProgetto.acqua_calda_tipo_apparecchio != 11);
    if (QWidget *w = Controllo(QStringLiteral("CommandCalcola(3)")))
        w->setEnabled(DatiProgetto.acqua_calda_accumulo == 1);
}

void PaginaGeneratoreSostitutivo::RiempiZone()
{
    auto *c = findChild<QComboBox *>(QStringLiteral("Combo9"));
    if (!c)
        return;
    const QSignalBlocker b(c);
    c->clear();
    c->addItems(RiempiElencoZone());
    // Showing selects without storing; a zone beyond those defined selects nothing.
    const int servita = DatiProgetto.zona_termica_servita;
    const int p = servita < 2 ? 0 : servita - 1;
    c->setCurrentIndex(c->count() > 0 && p < c->count() ? p : -1);
    MostraZona(c->currentIndex());
}

void PaginaGeneratoreSostitutivo::MostraZona(int posizione)
{
    auto *terminali = findChild<QComboBox *>(QStringLiteral("Combo20"));
    const int z = posizione + 1;
    const bool esiste = posizione >= 0 && z <= MaxZoneTermiche;
    const ZonaTermica zona = esiste ? ZoneTermiche[static_cast<std::size_t>(z)] : ZonaTermica{};
    if (terminali)
        terminali->setCurrentIndex(esiste && zona.tipo_terminale >= 0 && zona.tipo_terminale < terminali->count()
                                       ? zona.tipo_terminale
                                       : -1);
    const std::pair<int, QString> valori[] = {
        {12, Formato(zona.temp_mandata, u"##0.0")},
        {13, Formato(zona.temp_ritorno, u"##0.0")},
        {10, Formato(zona.esponente_curva_caratteristica, u"##0.0000")},
        {9, Formato(zona.potenza_termica_progetto_terminali, u"###,###,##0.0")},
        {11, Formato(zona.temperatura_set_point, u"###,###,##0.0")}};
    for (const auto &[i, t] : valori)
        if (auto *w = findChild<QLineEdit *>(QStringLiteral("TextTubo(%1)").arg(i)))
            w->setText(esiste ? t : QString());
}

QImage PaginaGeneratoreSostitutivo::GraficoEER() const
{
    auto *g = findChild<QWidget *>(QStringLiteral("PictureEER"));
    if (!g || !serviziSostituzioneGeneratore().TracciaGraficoEER)
        return {};
    QImage img(g->size().expandedTo(QSize(Px(9000), Px(4500))), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    serviziSostituzioneGeneratore().TracciaGraficoEER(p, QRectF(img.rect()), DatiProgetto.miglioramenti.dati11300);
    return img;
}

void PaginaGeneratoreSostitutivo::MenuGeneratore(const QPoint &dove)
{
    QMenu menu(this);
    menu.setTitle(QStringLiteral("Progetto"));
    QAction *cerca = menu.addAction(QStringLiteral("Ricerca generatore di calore nell'archivio..."));
    QAction *preleva = menu.addAction(QStringLiteral("Preleva generatore di calore dall'archivio"));
    QAction *incolla = menu.addAction(QStringLiteral("Incolla generatore di calore dagli appunti"));
    QAction *cancella = menu.addAction(QStringLiteral("Cancella generatore di calore"));
    QAction *scelta = menu.exec(dove);
    bool cambiato = false;
    if (scelta == cerca)
        cambiato = RicercaGeneratoreSostitutivo();
    else if (scelta == preleva)
        cambiato = PrelevaGeneratoreSostitutivo();
    else if (scelta == incolla)
        cambiato = IncollaGeneratoreSostitutivo();
    else if (scelta == cancella)
        cambiato = CancellaGeneratoreSostitutivo();
    if (cambiato) {
        MostraGeneratoreSostitutivo();
        MostraPompaCaloreSostitutiva();   // a heat pump from the archive may bring the default grid
    }
}

void PaginaGeneratoreSostitutivo::MenuGrafico(const QPoint &dove)
{
    const QImage img = GraficoEER();
    QMenu menu(this);
    menu.setTitle(QStringLiteral("Copia"));
    QAction *copia = menu.addAction(QStringLiteral("Copia immagine negli appunti"));
    QAction *salva = menu.addAction(QStringLiteral("Salva immagine"));
    copia->setEnabled(!img.isNull());
    salva->setEnabled(!img.isNull());
    QAction *scelta = menu.exec(dove);
    if (scelta == copia)
        QApplication::clipboard()->setImage(img);
    else if (scelta == salva) {
        const QString nome = QFileDialog::getSaveFileName(this, QStringLiteral("Salva grafico"), QString(),
                                                          QStringLiteral("Immagini PNG (*.png)"));
        if (!nome.isEmpty())
            img.save(nome, "PNG");
    }
}

void frmSostituzioneGeneratore::accept()
{
    // The box being edited commits first, as leaving it would.
    if (QWidget *f = focusWidget(); f && riscaldamento_->Legatore_()->Attaccata(f))
        riscaldamento_->Legatore_()->Conferma(f);
    ProgettoModificato = true;
    QDialog::accept();
}

void frmSostituzioneGeneratore::reject()
{
    stato_->Ripristina();
    QDialog::reject();
}

void RegistraDialoghiSostituzioneGeneratore()
{
    RegistraDialogo(QStringLiteral("frmSostituzioneGeneratore"), [](const QVariantMap &) {
        frmSostituzioneGeneratore f(GenitoreDialoghi());
        RispostaDialogo r;
        r.confermata = f.exec() == QDialog::Accepted;
        return r;
    });
}
