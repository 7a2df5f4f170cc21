#include "documents/ui/frm_classe_a.h"

#include "dialogs/fornitore_dialoghi.h"
#include "documents/controllore_raccomandazioni.h"
#include "model/regole_menu_progetto.h"
#include "model/ui/centra_form.h"
#include "platform/ui/legatore.h"
#include "servizi_finestre/comandi.h"
#include "servizi_finestre/frm_msg_box.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Twips of the grid's column widths, at 15 twips a pixel.
constexpr int LarghezzeGriglia[5] = {500, 3000, 300, 500, 3000};

const char *const TooltipLocale =
    "temperatura media dell’aria dell’ambiente in cui l’accumulo è installato, nel periodo di calcolo considerato";

ServiziRaccomandazioni ServiziFinestra()
{
    ServiziRaccomandazioni s;
    s.ScegliStruttura = [](const QString &didascalia, const QStringList &codici, const QStringList &descrizioni,
                           const QString &modo) -> std::optional<int> {
        const RispostaDialogo r = fornitoreDialoghi().Mostra(
            QStringLiteral("ricerca"), {{QStringLiteral("didascalia"), didascalia},
                                        {QStringLiteral("codici"), codici},
                                        {QStringLiteral("descrizioni"), descrizioni},
                                        {QStringLiteral("modo"), modo}});
        const int indice = r.valori.value(QStringLiteral("indice"), 0).toInt();
        if (!r.confermata || indice < 1)
            return std::nullopt;
        return indice;
    };
    s.FattorePiccoFotovoltaico = []() -> std::optional<double> {
        EsitoDialogo.clear();
        const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("frmFotovPicco"), {});
        if (!r.confermata)
            return std::nullopt;
        return r.valori.value(QStringLiteral("ValoreEsitoDialogo")).toDouble();
    };
    return s;
}

QColor Colore(ColoreEsito c)
{
    switch (c) {
    case ColoreEsito::Blu: return QColor(0, 0, 255);
    case ColoreEsito::Rosso: return QColor(255, 0, 0);
    default: return QColor(0, 0, 0);
    }
}

} // namespace

frmMsgBoxRaccomandazioni::frmMsgBoxRaccomandazioni(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMsgBoxRaccomandazioni"));
    setWindowTitle(QString::fromUtf8(TitoloApplicazione) + QStringLiteral(" - Elaborazione Report"));
    auto *l = new QLabel(QStringLiteral("Attenzione! Per visualizzare l'incidenza degli interventi migliorativi in base "
                                        "ai dati inseriti occorre cliccare sul tasto 'Calcola'."),
                         this);
    l->setWordWrap(true);
    Check1 = new QCheckBox(QStringLiteral("Non visualizzare più questo messaggio"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Command1 = new QPushButton(QStringLiteral("Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1(0)"));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] {
        ControlloreRaccomandazioni::ConfermaAvviso(Check1->isChecked());
        EsitoDialogo = QStringLiteral("ok");
        accept();
    });
    auto *v = new QVBoxLayout(this);
    v->addWidget(l);
    v->addWidget(Check1);
    auto *h = new QHBoxLayout;
    h->addStretch(1);
    h->addWidget(Command1);
    v->addLayout(h);
    resize(460, 150);
    CentraForm(this);
}

template <class T> T *frmClasseA::Registra(const QString &nome, T *w)
{
    w->setObjectName(nome);
    controlli_.insert(nome, w);
    return w;
}

frmClasseA::frmClasseA(int k, float &epIntervento, float &anniRitorno, QWidget *parent)
    : QDialog(parent), c_(std::make_unique<ControlloreRaccomandazioni>(k, epIntervento, anniRitorno, ServiziFinestra()))
{
    setObjectName(QStringLiteral("frmClasseA"));
    setWindowTitle(QStringLiteral("Raccomandazioni/Interventi migliorativi"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    legatore_ = new Legatore(this);
    Costruisci();
    c_->Carica();
    EsitoDialogo.clear();
    Mostra();
    CentraForm(this);
}

frmClasseA::~frmClasseA() = default;

QLineEdit *frmClasseA::Casella(int indice) const
{
    return qobject_cast<QLineEdit *>(controlli_.value(QStringLiteral("Text1(%1)").arg(indice)));
}

void frmClasseA::Costruisci()
{
    auto etichetta = [this](const QString &nome, const QString &testo) {
        return Registra(nome, new QLabel(testo, this));
    };
    auto casella = [this](int i) {
        const QString nome = QStringLiteral("Text1(%1)").arg(i);
        auto *e = Registra(nome, new QLineEdit(this));
        e->setFixedWidth(100);
        ComportamentoCasella comp;
        comp.allineamento = Qt::AlignRight | Qt::AlignVCenter;
        comp.filtro = (i == 69 || i == 74 || i == 77 || i == 78) ? FiltroTasti::ConSegno : FiltroTasti::SenzaSegno;
        // Typing marks nothing: the caller marks the project after "OK".
        comp.tastoPremuto = [] {};
        comp.conferma = [this, nome](const QString &testo) {
            c_->Cambia(nome, testo);
            c_->Esci(nome);
            return c_->Testo(nome);
        };
        legatore_->Attacca(e, comp);
        return e;
    };
    auto lista = [this](const QString &nome) {
        auto *cb = Registra(nome, new QComboBox(this));
        cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cb->setMinimumContentsLength(28);
        connect(cb, &QComboBox::activated, this, [this, nome](int i) {
            c_->Scegli(nome, i);
            Mostra();
        });
        return cb;
    };

    auto *frame2 = Registra(QStringLiteral("Frame2"), new QGroupBox(this));
    auto *g = new QVBoxLayout(frame2);

    auto *tipo = new QHBoxLayout;
    tipo->addWidget(etichetta(QStringLiteral("Label1(1)"), QStringLiteral("Tipologia di intervento")));
    tipo->addWidget(lista(QStringLiteral("ComboTipologiaIntervento")), 1);
    g->addLayout(tipo);

    auto *risultati = new QGridLayout;
    const struct {
        const char *et, *testo, *valore, *unita, *testoUnita;
    } righe[] = {
        {"Label1(3)", "EPgl,nren prima dell'intervento", "LabelPrima", "Label1(9)", ""},
        {"Label1(4)", "EPgl,nren dopo l'intervento", "LabelDopo", "Label1(10)", ""},
        {"Label1(0)", "Tempo di ritorno", "LabelAnni", "Label1(11)", "[anni]"},
        {"Label1(25)", "Emissioni CO2 prima dell'intervento", "LabelCO2prima", "Label1(26)", "[kg/anno]"},
        {"Label1(24)", "Emissioni CO2 dopo l'intervento", "LabelCO2dopo", "Label1(27)", "[kg/anno]"},
    };
    int r = 0;
    for (const auto &x : righe) {
        risultati->addWidget(etichetta(QString::fromLatin1(x.et), QString::fromUtf8(x.testo)), r, 0);
        auto *v = etichetta(QString::fromLatin1(x.valore), QString());
        v->setFrameShape(QFrame::Panel);
        v->setFrameShadow(QFrame::Sunken);
        v->setMinimumWidth(90);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        risultati->addWidget(v, r, 1);
        risultati->addWidget(etichetta(QString::fromLatin1(x.unita), QString::fromUtf8(x.testoUnita)), r, 2);
        ++r;
    }
    auto *frame1 = Registra(QStringLiteral("Frame1"), new QGroupBox(QStringLiteral("Analisi costi benefici"), this));
    auto *costi = new QFormLayout(frame1);
    const char *const etichetteCosti[] = {"Costo investimento [€]", "Extra costo manutenzione annuale [€]",
                                          "Costo unitario vettore energetico prima dell'intervento [€]",
                                          "Costo unitario vettore energetico dopo l'intervento [€]"};
    for (int i = 0; i < 4; ++i)
        costi->addRow(etichetta(QStringLiteral("Label2(%1)").arg(i), QString::fromUtf8(etichetteCosti[i])), casella(i));
    auto *alto = new QHBoxLayout;
    alto->addLayout(risultati);
    alto->addWidget(frame1);
    g->addLayout(alto);

    auto *intestazione = etichetta(QStringLiteral("Label1(2)"), QString());
    QFont f = intestazione->font();
    f.setBold(true);
    intestazione->setFont(f);
    g->addWidget(intestazione);

    // Structure substitutions.
    griglia_ = Registra(QStringLiteral("VSFlexGrid1"), new QTableWidget(0, 5, this));
    griglia_->horizontalHeader()->hide();
    griglia_->verticalHeader()->hide();
    griglia_->setSelectionBehavior(QAbstractItemView::SelectRows);
    griglia_->setSelectionMode(QAbstractItemView::SingleSelection);
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < 5; ++i)
        griglia_->setColumnWidth(i, LarghezzeGriglia[i] / 15);
    griglia_->setMinimumHeight(160);
    connect(griglia_, &QTableWidget::cellClicked, this, [this](int riga, int) {
        c_->SelezionaRiga(riga);
        Mostra();
    });
    g->addWidget(griglia_);
    auto *sost = new QHBoxLayout;
    auto *bSost = Registra(QStringLiteral("CommandSost"), new QPushButton(QStringLiteral("Sostituisci struttura con..."), this));
    auto *bAnnSost = Registra(QStringLiteral("CommandAnnullaSost"), new QPushButton(QStringLiteral("Annulla sostituzioni"), this));
    connect(bSost, &QPushButton::clicked, this, [this] {
        c_->Sostituisci();
        Mostra();
    });
    connect(bAnnSost, &QPushButton::clicked, this, [this] {
        c_->AnnullaSostituzioni();
        Mostra();
    });
    sost->addWidget(bSost);
    sost->addWidget(bAnnSost);
    sost->addStretch(1);
    g->addLayout(sost);

    // Replacement generator.
    auto *gen = new QGridLayout;
    auto *b2 = Registra(QStringLiteral("Command2"), new QPushButton(QStringLiteral("Sostituito con..."), this));
    b2->installEventFilter(this);
    connect(b2, &QPushButton::clicked, this, [this] {
        c_->SostituitoCon();
        Mostra();
    });
    const char *const campi[5] = {"Tipologia", "Marca", "Modello", "Tipo caldaia", "Tipologia generazione"};
    const int esistenti[5] = {0, 1, 2, 3, 4};
    const int nuovi[5] = {9, 8, 7, 6, 5};
    const int etEsistenti[5] = {12, 13, 14, 15, 16};
    const int etNuovi[5] = {21, 20, 19, 18, 17};
    for (int i = 0; i < 5; ++i) {
        gen->addWidget(etichetta(QStringLiteral("Label1(%1)").arg(etEsistenti[i]), QString::fromLatin1(campi[i])), i, 0);
        auto *v = etichetta(QStringLiteral("Label3(%1)").arg(esistenti[i]), QString());
        v->setWordWrap(true);
        v->setMinimumWidth(220);
        gen->addWidget(v, i, 1);
    }
    gen->addWidget(b2, 5, 0, 1, 2);
    for (int i = 0; i < 5; ++i) {
        gen->addWidget(etichetta(QStringLiteral("Label1(%1)").arg(etNuovi[i]), QString::fromLatin1(campi[i])), 6 + i, 0);
        auto *v = etichetta(QStringLiteral("Label3(%1)").arg(nuovi[i]), QString());
        v->setWordWrap(true);
        gen->addWidget(v, 6 + i, 1);
    }
    g->addLayout(gen);

    // Solar thermal plant.
    auto *st = Registra(QStringLiteral("VSViewPortRinnoST"), new QScrollArea(this));
    auto *stDentro = new QWidget;
    auto *stForm = new QFormLayout(stDentro);
    stForm->addRow(etichetta(QStringLiteral("Label1(150)"), QStringLiteral("Tipo di sistema")), lista(QStringLiteral("Combo33")));
    stForm->addRow(etichetta(QStringLiteral("Label1(151)"), QStringLiteral("Caratteristiche dei pannelli solari")),
                   lista(QStringLiteral("Combo36")));
    const struct {
        int casella;
        const char *testo;
    } campiST[] = {{68, "Superficie del singolo pannello [m²]"},
                   {66, "Numero dei pannelli"},
                   {69, "Angolo di tilt [°]"},
                   {74, "Angolo azimutale [°]"}};
    for (const auto &x : campiST)
        stForm->addRow(etichetta(QStringLiteral("LabelST(%1)").arg(x.casella), QString::fromUtf8(x.testo)), casella(x.casella));
    stForm->addRow(etichetta(QStringLiteral("Label1(152)"), QStringLiteral("Tipo di superficie dell'ambiente circostante")),
                   lista(QStringLiteral("Combo37")));
    const struct {
        int casella;
        const char *testo;
    } campiST2[] = {{76, "Volume nominale di accumulo [l]"},
                    {75, "Frazione del volume di accumulo per ausiliari"},
                    {77, "Temperatura media di accumulo [°C]"}};
    for (const auto &x : campiST2)
        stForm->addRow(etichetta(QStringLiteral("LabelST(%1)").arg(x.casella), QString::fromUtf8(x.testo)), casella(x.casella));
    {
        auto *riga = new QHBoxLayout;
        auto *e78 = casella(78);
        e78->setToolTip(QString::fromUtf8(TooltipLocale));
        riga->addWidget(e78);
        auto *b9 = Registra(QStringLiteral("Command9"), new QPushButton(QStringLiteral("Calcola"), this));
        connect(b9, &QPushButton::clicked, this, [this] {
            c_->CalcolaTemperaturaLocale();
            Mostra();
        });
        riga->addWidget(b9);
        auto *l157 = etichetta(QStringLiteral("Label1(157)"), QStringLiteral("Temp. media del locale tecnico [°C]"));
        l157->setToolTip(QString::fromUtf8(TooltipLocale));
        stForm->addRow(l157, riga);
    }
    stForm->addRow(etichetta(QStringLiteral("LabelST(79)"), QStringLiteral("Coeff. dispersione serbatoio accumulo [W/K]")),
                   casella(79));
    stForm->addRow(etichetta(QStringLiteral("LabelST(81)"), QStringLiteral("Potenza elettrica pompa circuito [W]")), casella(81));
    st->setWidget(stDentro);
    st->setWidgetResizable(true);
    st->setMinimumHeight(260);
    g->addWidget(st);

    // Photovoltaic plant.
    auto *fv = Registra(QStringLiteral("VSViewPortRinnoFV"), new QScrollArea(this));
    auto *fvDentro = new QWidget;
    auto *fvForm = new QFormLayout(fvDentro);
    fvForm->addRow(etichetta(QStringLiteral("LabelFV(71)"), QStringLiteral("Angolo di tilt [°]")), casella(71));
    fvForm->addRow(etichetta(QStringLiteral("LabelFV(70)"), QStringLiteral("Angolo azimutale [°]")), casella(70));
    fvForm->addRow(etichetta(QStringLiteral("Label1(153)"), QStringLiteral("Tipo di superficie dell'ambiente circostante")),
                   lista(QStringLiteral("Combo34")));
    {
        auto *riga = new QHBoxLayout;
        riga->addWidget(casella(72));
        auto *b3 = Registra(QStringLiteral("Command3(0)"), new QPushButton(QStringLiteral("Scegli..."), this));
        connect(b3, &QPushButton::clicked, this, [this] {
            c_->ScegliFattorePicco();
            Mostra();
        });
        riga->addWidget(b3);
        fvForm->addRow(etichetta(QStringLiteral("LabelFV(72)"), QStringLiteral("Fattore di potenza di picco [kW/m²]")), riga);
    }
    fvForm->addRow(etichetta(QStringLiteral("LabelFV(73)"), QStringLiteral("Superficie complessiva dei moduli [m²]")),
                   casella(73));
    fvForm->addRow(etichetta(QStringLiteral("Label1(154)"), QStringLiteral("Tipologia di ventilazione dei moduli")),
                   lista(QStringLiteral("Combo35")));
    auto *usa = Registra(QStringLiteral("CheckUsaFoto"),
                         new QCheckBox(QStringLiteral("Utilizzo dell'energia prodotta per gli ausiliari"), this));
    connect(usa, &QCheckBox::clicked, this, [this](bool si) {
        c_->Scegli(QStringLiteral("CheckUsaFoto"), si ? 1 : 0);
        Mostra();
    });
    fvForm->addRow(usa);
    fv->setWidget(fvDentro);
    fv->setWidgetResizable(true);
    fv->setMinimumHeight(200);
    g->addWidget(fv);
    g->addStretch(1);

    auto *pulsanti = new QHBoxLayout;
    auto *b4 = Registra(QStringLiteral("Command4"), new QPushButton(QStringLiteral("Calcola"), this));
    b4->setAutoDefault(false);
    connect(b4, &QPushButton::clicked, this, [this] {
        // What is being typed counts.
        for (QWidget *w : legatore_->Caselle())
            if (legatore_->Modificata(w))
                legatore_->Conferma(w);
        c_->Calcola();
        Mostra();
    });
    auto *ok = Registra(QStringLiteral("Command1(0)"), new QPushButton(QStringLiteral("Ok"), this));
    auto *annulla = Registra(QStringLiteral("Command1(1)"), new QPushButton(QStringLiteral("Annulla"), this));
    ok->setDefault(true);
    annulla->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] { Chiudi(true); });
    connect(annulla, &QPushButton::clicked, this, [this] { Chiudi(false); });
    pulsanti->addWidget(b4);
    pulsanti->addStretch(1);
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);

    // The intervention's fields scroll inside a window that fits the screen; the buttons stay below them.
    scorrimento_ = Registra(QStringLiteral("Scorrimento"), new QScrollArea(this));
    scorrimento_->setFrameShape(QFrame::NoFrame);
    scorrimento_->setWidgetResizable(true);
    scorrimento_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scorrimento_->setWidget(frame2);
    auto *v = new QVBoxLayout(this);
    v->addWidget(scorrimento_, 1);
    v->addLayout(pulsanti);
}

void frmClasseA::Adatta()
{
    QWidget *contenuto = scorrimento_->widget();
    if (contenuto->layout())
        contenuto->layout()->activate();
    const QSize voluta = contenuto->sizeHint();
    const QMargins m = layout()->contentsMargins();
    // The scroll bar and its spacing, with room to spare so that no label is cut when it shows.
    const int barra = scorrimento_->verticalScrollBar()->sizeHint().width() +
                      style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing) + 16;
    const int pulsanti = controlli_.value(QStringLiteral("Command4"))->sizeHint().height();
    int alto = m.top() + voluta.height() + layout()->spacing() + pulsanti + m.bottom();
    const int largo = m.left() + voluta.width() + barra + m.right();
    // The screen's room, less the frame the window manager adds (the title bar above all).
    if (QScreen *schermo = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const int cornice = std::max(frameGeometry().height() - height(), 40);
        alto = std::min(alto, schermo->availableGeometry().height() - cornice);
    }
    setFixedSize(largo, alto);
}

void frmClasseA::Mostra()
{
    if (mostrando_)
        return;
    mostrando_ = true;
    for (const auto &[nome, s] : c_->Controlli()) {
        QWidget *w = controlli_.value(nome);
        if (!w)
            continue;
        w->setVisible(s.visibile);
        w->setEnabled(s.abilitato);
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            if (!legatore_->Modificata(e) && e->text() != s.testo)
                legatore_->Riempi(e, s.testo);
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            // Labels of fixed text keep it; the controller's own labels show what it holds.
            static const QStringList proprie = {"LabelPrima", "LabelDopo", "LabelAnni", "LabelCO2prima", "LabelCO2dopo",
                                                "Label1(2)", "Label1(3)", "Label1(4)", "Label1(9)", "Label1(10)",
                                                "Label2(2)", "Label2(3)"};
            if (proprie.contains(nome) || nome.startsWith(QLatin1String("Label3(")))
                l->setText(s.testo);
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, Colore(s.colore));
            l->setPalette(p);
        } else if (auto *cb = qobject_cast<QComboBox *>(w)) {
            if (cb->count() != s.elementi.size()) {
                cb->clear();
                cb->addItems(s.elementi);
            }
            cb->setCurrentIndex(s.indice);
        } else if (auto *ck = qobject_cast<QCheckBox *>(w)) {
            ck->setChecked(s.indice == 1);
        } else if (auto *gb = qobject_cast<QGroupBox *>(w)) {
            if (!s.testo.isEmpty())
                gb->setTitle(s.testo);
        }
    }
    MostraGriglia();
    Adatta();
    mostrando_ = false;
}

void frmClasseA::MostraGriglia()
{
    const auto &righe = c_->Griglia();
    griglia_->setRowCount(int(righe.size()));
    for (int r = 0; r < int(righe.size()); ++r)
        for (int c = 0; c < 5; ++c) {
            QTableWidgetItem *it = griglia_->item(r, c);
            if (!it) {
                it = new QTableWidgetItem;
                griglia_->setItem(r, c, it);
            }
            it->setText(righe[std::size_t(r)][std::size_t(c)]);
        }
}

bool frmClasseA::eventFilter(QObject *o, QEvent *e)
{
    if (o == controlli_.value(QStringLiteral("Command2")) && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(e)->button() == Qt::RightButton) {
        MenuGeneratore();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void frmClasseA::MenuGeneratore()
{
    // The project window's generator commands, by id, with the search in its intervention mode.
    const RicercaGeneratoreRaccomandazioni &r = ricercaGeneratoreRaccomandazioni();
    if (r.ModoIntervento)
        r.ModoIntervento(true);
    QMenu menu(this);
    for (const VoceComando &v : TabellaComandi())
        if (v.tipo == TipoVoce::Voce && QLatin1String(v.menu) == QLatin1String("mnuPopUpGeneratore")) {
            const QString comando = v.Comando();
            QAction *a = menu.addAction(QString::fromUtf8(v.testo));
            a->setObjectName(QString::fromLatin1(v.nome));
            a->setEnabled(instradatore().Gestito(comando));
            connect(a, &QAction::triggered, this, [comando] { instradatore().Esegui(comando); });
        }
    // The items' states as the project window's own pop-up opens them.
    for (const StatoVoceMenu &v : AperturaMenuProgetto(QStringLiteral("mnuPopUpGeneratore"), {}).voci)
        for (QAction *a : menu.actions())
            if (a->objectName() == v.voce)
                a->setEnabled(v.abilitata && a->isEnabled());
    menu.exec(QCursor::pos());
    if (r.ModoIntervento)
        r.ModoIntervento(false);
    Mostra();
}

void frmClasseA::Chiudi(bool ok)
{
    if (!ok) {
        reject();
        return;
    }
    if (c_->Chiuso())
        return;
    for (QWidget *w : legatore_->Caselle())
        if (legatore_->Modificata(w))
            legatore_->Conferma(w);
    c_->Ok();
    // An intervention that lowers nothing is not stored: the window stays open.
    if (!c_->Chiuso())
        return;
    EsitoDialogo = c_->Esito();
    QDialog::accept();
}

// Annulla, Esc and the close box alike put the intervention back.
void frmClasseA::reject()
{
    if (!c_->Chiuso()) {
        c_->Annulla();
        EsitoDialogo = c_->Esito();
    }
    QDialog::reject();
}

void frmClasseA::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (avvisoPronto_)
        return;
    avvisoPronto_ = true;
    // Once per opening, after the window is on the screen.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || !c_->AvvisoDaMostrare())
            return;
        frmMsgBoxRaccomandazioni avviso(this);
        avviso.exec();
    });
}

bool ApriFinestraRaccomandazioni(int k, float &epgl, float &anni, QWidget *parent)
{
    frmClasseA w(k, epgl, anni, parent);
    w.exec();
    return !EsitoDialogo.isEmpty() && w.Controllore().Esito() == QLatin1String("OK");
}
