#include "tools/ui/frm_options.h"

#include "archive_db/base_dati.h"
#include "dialogs/fornitore_dialoghi.h"
#include "documents/ui/frm_relazione_calcolo.h"
#include "model/immagini.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "model/orologio.h"
#include "model/stato_progetto.h"
#include "platform/colori_ole.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/selettore_data.h"
#include "platform/valori.h"
#include "servizi_finestre/finestra_figlia.h"
#include "servizi_finestre/finestra_principale.h"
#include "servizi_finestre/frm_msg_box.h"
#include "servizi_finestre/variabili_avvio.h"
#include "tools/sorgenti_odbc.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString Titolo() { return QString::fromUtf8(TitoloApplicazione); }

// The archive windows, by kind.
const QStringList TipiArchivi = {QStringLiteral("DatiClimatici"), QStringLiteral("Materiali"), QStringLiteral("Edilizie"),
                                 QStringLiteral("PontiTermici"), QStringLiteral("Generatori")};

QLineEdit *Casella(QWidget *padre, const QString &nome)
{
    auto *e = new QLineEdit(padre);
    e->setObjectName(nome);
    return e;
}

QString Numero(float v, const char16_t *modello)
{
    return Formato(v, modello, SeparatoriLocale());
}

// The answer of the input box for a cell; empty when cancelled.
QString ChiediCella(const QString &prompt, const QString &testo)
{
    const RispostaDialogo r = fornitoreDialoghi().Mostra(
        QStringLiteral("inboxs"), {{QStringLiteral("etichetta"), prompt},
                                   {QStringLiteral("testo"), testo},
                                   {QStringLiteral("immagine"), 1}});
    return r.confermata ? r.valori.value(QStringLiteral("testo")).toString() : QString();
}

// The frame "Carattere predefinito": the font's name and its chooser button.
QGroupBox *RiquadroCarattere(QWidget *padre, QLabel *&nome, QPushButton *&scegli, const QString &oggetto)
{
    auto *g = new QGroupBox(QStringLiteral("Carattere predefinito"), padre);
    auto *h = new QHBoxLayout(g);
    nome = new QLabel(g);
    nome->setObjectName(oggetto);
    scegli = new QPushButton(QStringLiteral("Scegli..."), g);
    h->addWidget(nome, 1);
    h->addWidget(scegli);
    return g;
}

FlexGrid *Griglia(QWidget *padre, const QString &nome, int righe, int colonne)
{
    auto *g = new FlexGrid(padre);
    g->setObjectName(nome);
    g->SetRows(righe);
    g->SetCols(colonne);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    return g;
}

} // namespace

frmOptions::frmOptions(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOptions"));
    setModal(true);
    Costruisci();

    // The load, in its order.
    Command8->setVisible(ModalitaDebug);
    setWindowTitle(Titolo() + QStringLiteral(" - Opzioni"));
    Combo4->clear();
    Combo4->addItems({QStringLiteral("W"), QStringLiteral("kcal/h")});
    Combo3->clear();
    Combo3->addItems({QStringLiteral("MJ"), QStringLiteral("kWh")});
    copia_ = CopiaOpzioniCorrenti();
    DatabaseNameIniziale = copia_.origine.DatabaseName;
    DataRelazioni = DataDocumento.isValid() ? DataDocumento.date() : DataOdierna();
    GetDSNsAndDrivers();
    MostraImpostazioni();
    Combo2->clear();
    Combo2->addItems(TipologieRetini());
    Combo2->setCurrentIndex(-1);
    Command1->setEnabled(false);
    for (FlexGrid *g : {VSFlexGrid4, VSFlexGrid3}) {
        g->SetTextMatrix(1, 0, QStringLiteral("0,2"));
        g->SetTextMatrix(2, 0, QStringLiteral("0,9"));
    }
    Text1[8]->setText(copia_.impostazioni.ProgettistaIntestazione);
    Text1[9]->setText(copia_.impostazioni.SocietaIntestazione);
}

frmOptions::~frmOptions() = default;

void frmOptions::Costruisci()
{
    auto *radice = new QVBoxLayout(this);
    vsIndexTab1 = new QTabWidget(this);
    vsIndexTab1->setObjectName(QStringLiteral("vsIndexTab1"));
    radice->addWidget(vsIndexTab1);
    for (int i = 0; i < 21; ++i)
        Text1[std::size_t(i)] = Casella(this, QStringLiteral("Text1(%1)").arg(i));
    for (int i = 0; i < 4; ++i)
        CSText1[std::size_t(i)] = Casella(this, QStringLiteral("CSText1(%1)").arg(i));

    // "Dati generali".
    {
        auto *p = new QWidget;
        auto *f = new QFormLayout(p);
        f->addRow(QStringLiteral("Progettista"), CSText1[0]);
        Combo1 = new QComboBox(p);
        Combo1->setObjectName(QStringLiteral("Combo1"));
        Combo1->setEditable(true);
        f->addRow(QStringLiteral("Ordine professionale"), Combo1);
        f->addRow(QStringLiteral("Provincia di iscrizione"), CSText1[1]);
        f->addRow(QStringLiteral("Numero iscrizione"), CSText1[2]);
        Combo3 = new QComboBox(p);
        Combo3->setObjectName(QStringLiteral("Combo3"));
        f->addRow(new QLabel(QStringLiteral("Unità di misura per la rappresentazione del fabbisogno energetico"), p));
        f->addRow(Combo3);
        // The power unit and the conversion factor are kept but never shown.
        Combo4 = new QComboBox(p);
        Combo4->setObjectName(QStringLiteral("Combo4"));
        Combo4->hide();
        Label1_13 = new QLabel(QStringLiteral("Fattore di conversione tra energia elettrica ed energia primaria (valore di "
                                              "riferimento definito con provvedimento dell'AEEG)"), p);
        Label1_13->hide();
        CSText1[3]->setParent(p);
        CSText1[3]->hide();
        auto *cartella = new QHBoxLayout;
        cartella->addWidget(Text1[10]);
        Command7 = new QPushButton(QStringLiteral("Sfoglia..."), p);
        Command7->setObjectName(QStringLiteral("Command7"));
        cartella->addWidget(Command7);
        f->addRow(new QLabel(QStringLiteral("Cartella di memorizzazione dei file temporanei"), p));
        f->addRow(cartella);
        CheckAggDisp = new QCheckBox(QStringLiteral("Controlla disponibilità aggiornamenti all'avvio del programma"), p);
        CheckAggDisp->setObjectName(QStringLiteral("CheckAggDisp"));
        f->addRow(CheckAggDisp);
        vsIndexTab1->addTab(p, QStringLiteral("Dati generali"));
        connect(Command7, &QPushButton::clicked, this, &frmOptions::Command7_Click);
    }
    // "Periodi".
    {
        auto *p = new QWidget;
        auto *l = new QVBoxLayout(p);
        Grid1 = Griglia(p, QStringLiteral("Grid1"), 7, 4);
        l->addWidget(Grid1);
        vsIndexTab1->addTab(p, QStringLiteral("Periodi"));
        connect(Grid1, &FlexGrid::Click, this, &frmOptions::Grid1_Click);
    }
    // "Condizioni al contorno".
    {
        auto *p = new QWidget;
        auto *l = new QVBoxLayout(p);
        l->addWidget(new QLabel(QStringLiteral("Condizioni al contorno per la verifica termoigrometrica"), p));
        const auto Riquadro = [&](const QString &titolo, int ti, int te, int ui, int ue) {
            auto *g = new QGroupBox(titolo, p);
            auto *f = new QFormLayout(g);
            f->addRow(QStringLiteral("Temperatura interna [°C]"), Text1[std::size_t(ti)]);
            f->addRow(QStringLiteral("Temperatura esterna [°C]"), Text1[std::size_t(te)]);
            f->addRow(QStringLiteral("Umidità relativa interna [%]"), Text1[std::size_t(ui)]);
            f->addRow(QStringLiteral("Umidità relativa esterna [%]"), Text1[std::size_t(ue)]);
            l->addWidget(g);
        };
        Riquadro(QStringLiteral("Condizioni invernali"), 2, 3, 0, 1);
        Riquadro(QStringLiteral("Condizioni estive"), 5, 4, 6, 7);
        CheckGlaserProgetto = new QCheckBox(QStringLiteral("Diagrammi di Glaser alle condizioni invernali qui indicate "
                                                           "(altrimenti nel mese critico del sito, UNI EN ISO 13788)"),
                                            p);
        l->addWidget(CheckGlaserProgetto);
        l->addStretch();
        vsIndexTab1->addTab(p, QStringLiteral("Condizioni al contorno"));
    }
    // "Archivi".
    {
        auto *p = new QWidget;
        auto *f = new QFormLayout(p);
        const char *tipi[] = {"File SQLite", "ODBC", "Server PostgreSQL"};
        auto *scelte = new QHBoxLayout;
        for (int i = 0; i < 3; ++i) {
            Option1[std::size_t(i)] = new QRadioButton(QString::fromLatin1(tipi[i]), p);
            Option1[std::size_t(i)]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
            scelte->addWidget(Option1[std::size_t(i)]);
            connect(Option1[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        }
        f->addRow(scelte);
        auto *file = new QHBoxLayout;
        file->addWidget(Text1[20]);
        Command6 = new QPushButton(QStringLiteral("Sfoglia..."), p);
        Command6->setObjectName(QStringLiteral("Command6"));
        file->addWidget(Command6);
        f->addRow(QStringLiteral("Database"), file);
        Command8 = new QPushButton(QStringLiteral("Archivio di sviluppo"), p);
        Command8->setObjectName(QStringLiteral("Command8"));
        f->addRow(Command8);
        cboDSNList = new QComboBox(p);
        cboDSNList->setObjectName(QStringLiteral("cboDSNList"));
        cboDSNList->setEditable(true);
        f->addRow(QStringLiteral("DNS"), cboDSNList);
        f->addRow(QStringLiteral("Server"), Text1[14]);
        f->addRow(QStringLiteral("Database"), Text1[15]);
        f->addRow(QStringLiteral("Utente"), Text1[13]);
        Text1[12]->setEchoMode(QLineEdit::Password);
        Text1[12]->setPlaceholderText(QStringLiteral("(invariata)"));
        f->addRow(QStringLiteral("Password"), Text1[12]);
        vsIndexTab1->addTab(p, QStringLiteral("Archivi"));
        connect(Command6, &QPushButton::clicked, this, &frmOptions::Command6_Click);
        connect(Command8, &QPushButton::clicked, this, &frmOptions::Command8_Click);
    }
    // "Stampa".
    {
        auto *p = new QWidget;
        auto *f = new QFormLayout(p);
        Check3D3 = new QCheckBox(QStringLiteral("Stampa Progettista e Società su ogni pagina:"), p);
        Check3D3->setObjectName(QStringLiteral("Check3D3"));
        f->addRow(Check3D3);
        f->addRow(QStringLiteral("Progettista"), Text1[8]);
        f->addRow(QStringLiteral("Società"), Text1[9]);
        Check3D4 = new QCheckBox(QStringLiteral("Stampa numeri pagina a partire da pagina"), p);
        Check3D4->setObjectName(QStringLiteral("Check3D4"));
        CSLong1 = Casella(p, QStringLiteral("CSLong1"));
        f->addRow(Check3D4, CSLong1);
        Check3D5 = new QCheckBox(QStringLiteral("Stampa a colori"), p);
        Check3D5->setObjectName(QStringLiteral("Check3D5"));
        f->addRow(Check3D5);
        Check3D6 = new QCheckBox(QStringLiteral("Stampa la data nelle relazioni:"), p);
        Check3D6->setObjectName(QStringLiteral("Check3D6"));
        DTPicker1 = new DTPicker(p);
        DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
        f->addRow(Check3D6, DTPicker1);
        Text2 = Casella(p, QStringLiteral("Text2"));
        f->addRow(QStringLiteral("Fattore di scala delle immagini nelle relazioni"), Text2);
        f->addRow(RiquadroCarattere(p, Label4, Command4, QStringLiteral("Label4")));
        vsIndexTab1->addTab(p, QStringLiteral("Stampa"));
        connect(Command4, &QPushButton::clicked, this, &frmOptions::Command4_Click);
        connect(Text2, &QLineEdit::editingFinished, this, &frmOptions::Text2_LostFocus);
    }
    // "Disegno".
    {
        auto *p = new QWidget;
        auto *l = new QVBoxLayout(p);
        auto *retini = new QGroupBox(QStringLiteral("Grafica retini"), p);
        auto *r = new QFormLayout(retini);
        Combo2 = new QComboBox(retini);
        Combo2->setObjectName(QStringLiteral("Combo2"));
        r->addRow(QStringLiteral("Tipologia"), Combo2);
        Image2 = new QLabel(retini);
        Image2->setObjectName(QStringLiteral("Image2"));
        Image2->setFixedSize(96, 96);
        Image2->setFrameShape(QFrame::Box);
        Command1 = new QPushButton(QStringLiteral("Scegli immagine..."), retini);
        r->addRow(Image2, Command1);
        l->addWidget(retini);
        Check1 = new QCheckBox(QStringLiteral("Inserisci i numeri delle strutture nel disegno"), p);
        Check1->setObjectName(QStringLiteral("Check1"));
        l->addWidget(Check1);
        l->addWidget(RiquadroCarattere(p, Label3, Command3, QStringLiteral("Label3")));
        auto *colori = new QGroupBox(QStringLiteral("Colori"), p);
        auto *c = new QFormLayout(colori);
        const char *nomi[] = {"Sfondo", "Linee", "Griglia", "Assi"};
        for (int i = 0; i < 4; ++i) {
            auto *riga = new QHBoxLayout;
            Label7[std::size_t(i)] = new QLabel(colori);
            Label7[std::size_t(i)]->setObjectName(QStringLiteral("Label7(%1)").arg(i));
            Label7[std::size_t(i)]->setFixedSize(60, 20);
            Label7[std::size_t(i)]->setAutoFillBackground(true);
            Label7[std::size_t(i)]->setFrameShape(QFrame::Box);
            Command2[std::size_t(i)] = new QPushButton(QStringLiteral("Scegli..."), colori);
            riga->addWidget(Label7[std::size_t(i)]);
            riga->addWidget(Command2[std::size_t(i)]);
            riga->addStretch();
            c->addRow(QString::fromLatin1(nomi[i]), riga);
            connect(Command2[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
        }
        l->addWidget(colori);
        l->addStretch();
        vsIndexTab1->addTab(p, QStringLiteral("Disegno"));
        connect(Combo2, &QComboBox::activated, this, &frmOptions::Combo2_Click);
        connect(Command1, &QPushButton::clicked, this, &frmOptions::Command1_Click);
        connect(Command3, &QPushButton::clicked, this, &frmOptions::Command3_Click);
    }
    // "Limiti di Legge": filled and taken back, reached by no tab.
    {
        PaginaLimiti = new QWidget(this);
        PaginaLimiti->setObjectName(QStringLiteral("PaginaLimiti"));
        PaginaLimiti->hide();
        auto *l = new QVBoxLayout(PaginaLimiti);
        vsIndexTab2 = new QTabWidget(PaginaLimiti);
        vsIndexTab2->setObjectName(QStringLiteral("vsIndexTab2"));
        l->addWidget(vsIndexTab2);
        auto *epi = new QWidget;
        auto *le = new QVBoxLayout(epi);
        VSFlexGrid3 = Griglia(epi, QStringLiteral("VSFlexGrid3"), 3, 9);
        VSFlexGrid4 = Griglia(epi, QStringLiteral("VSFlexGrid4"), 3, 9);
        le->addWidget(new QLabel(QStringLiteral("Edifici classe E1 esclusi collegi, case di pena, conventi e caserme [kWh/m²]"), epi));
        le->addWidget(VSFlexGrid3);
        le->addWidget(new QLabel(QStringLiteral("Tutti gli altri edifici [kWh/m³]"), epi));
        le->addWidget(VSFlexGrid4);
        vsIndexTab2->addTab(epi, QStringLiteral("EPi limite"));
        connect(VSFlexGrid3, &FlexGrid::Click, this, [this] { VSFlexGridEPi_Click(3); });
        connect(VSFlexGrid4, &FlexGrid::Click, this, [this] { VSFlexGridEPi_Click(4); });
        auto *u = new QWidget;
        auto *lu = new QGridLayout(u);
        const char *etichette[] = {
            "Valori limite della trasmittanza termica U delle strutture opache verticali [W/m² K]",
            "Valori limite della trasmittanza termica U delle strutture opache orizzontali o inclinate di copertura [W/m² K]",
            "Valori limite della trasmittanza termica U delle strutture opache orizzontali o inclinate di pavimento [W/m² K]",
            "Valori limite della trasmittanza termica U delle chiusure trasparenti comprensive degl infissi [W/m² K]"};
        for (int t = 0; t < 4; ++t) {
            auto *e = new QLabel(QString::fromUtf8(etichette[t]), u);
            e->setWordWrap(true);
            VSFlexGridU[std::size_t(t)] = Griglia(u, QStringLiteral("VSFlexGridU%1").arg(t + 1), 7, 2);
            lu->addWidget(e, 0, t);
            lu->addWidget(VSFlexGridU[std::size_t(t)], 1, t);
            connect(VSFlexGridU[std::size_t(t)], &FlexGrid::Click, this, [this, t] { VSFlexGridU_Click(t + 1); });
        }
        vsIndexTab2->addTab(u, QStringLiteral("Trasmittanze"));
        auto *targa = new QWidget;
        auto *lt = new QVBoxLayout(targa);
        const char *schemi[] = {
            "Classificazioni energetiche del Decreto Ministeriale 26/6/2009 - Ministero dello Sviluppo Economico",
            "Classificazioni energetiche in base alla Deliberazione n° VIII/8745 della Regione Lombardia",
            "Classificazioni energetiche in base alla Deliberazione della Giunta Regionale 4 agosto 2009, n. 43-11965 "
            "della Regione Piemonte",
            "Classificazioni energetiche in base alla Deliberazione 156/2008 della Regione Emilia Romagna"};
        for (int i = 0; i < 4; ++i) {
            Option2[std::size_t(i)] = new QRadioButton(QString::fromUtf8(schemi[i]), targa);
            Option2[std::size_t(i)]->setObjectName(QStringLiteral("Option2(%1)").arg(i));
            lt->addWidget(Option2[std::size_t(i)]);
        }
        vsIndexTab2->addTab(targa, QStringLiteral("Targa energetica"));
    }

    auto *pulsanti = new QHBoxLayout;
    Command5 = new QPushButton(QStringLiteral("Ripristina"), this);
    Command5->setObjectName(QStringLiteral("Command5"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Annulla"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    pulsanti->addWidget(Command5);
    pulsanti->addStretch();
    pulsanti->addWidget(cmdOK);
    pulsanti->addWidget(cmdCancel);
    radice->addLayout(pulsanti);
    connect(Command5, &QPushButton::clicked, this, &frmOptions::Command5_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);

    // The key filters of the numeric fields: the humidities, the factors and the page number
    // unsigned, the temperatures signed.
    for (QLineEdit *e : {Text1[0], Text1[1], Text1[6], Text1[7], CSText1[3], CSLong1, Text2})
        e->setProperty("filtroNumerico", 1);
    for (int i = 2; i <= 5; ++i)
        Text1[std::size_t(i)]->setProperty("filtroNumerico", 2);
    // Every field selects its text as it takes the focus.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->installEventFilter(this);
    // The boxes of the array that no page holds.
    for (int i : {11, 16, 17, 18, 19})
        Text1[std::size_t(i)]->hide();
    resize(620, 520);
}

bool frmOptions::eventFilter(QObject *o, QEvent *e)
{
    auto *casella = qobject_cast<QLineEdit *>(o);
    if (!casella)
        return QDialog::eventFilter(o, e);
    if (e->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, casella, &QLineEdit::selectAll);
    } else if (e->type() == QEvent::KeyPress) {
        // Only the numeric fields filter their keys: names, folders, servers and users take any text.
        const int filtro = casella->property("filtroNumerico").toInt();
        const QString testo = static_cast<QKeyEvent *>(e)->text();
        if (filtro != 0 && testo.size() == 1 && testo[0] >= QLatin1Char(' ') && testo[0].unicode() != 127) {
            int codice = testo[0].unicode();
            if (filtro == 2)
                FiltraTastoNumericoConSegno(codice);
            else
                FiltraTastoNumerico(codice);
            if (codice == 0)
                return true;
            if (codice != testo[0].unicode()) {
                casella->insert(QString(QChar(codice)));
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void frmOptions::GetDSNsAndDrivers()
{
    cboDSNList->clear();
    cboDSNList->addItems(SorgentiDatiODBC());
    cboDSNList->setCurrentIndex(0);
}

void frmOptions::MostraColore(int i)
{
    QPalette p = Label7[std::size_t(i)]->palette();
    p.setColor(QPalette::Window, ColoreOLE(std::uint32_t(colori_[std::size_t(i)])));
    Label7[std::size_t(i)]->setPalette(p);
}

namespace {

// The texts the boxes show their values with: boundary temperatures (boxes 2 to 5) to a tenth,
// humidities whole; the picture scale to a hundredth.
QString TestoContorno(int casella, float v) { return Numero(v, (casella >= 2 && casella <= 5) ? u"#0.0" : u"##0"); }
QString TestoFattoreImmagini(float v) { return Numero(v, u"############0.00"); }

} // namespace

void frmOptions::MostraImpostazioni()
{
    const ImpostazioniProgramma &p = copia_.impostazioni;
    CSText1[0]->setText(p.nome_progettista);
    Combo1->clear();
    Combo1->addItems({QStringLiteral("Ingegneri"), QStringLiteral("Geometri"), QStringLiteral("Architetti"),
                      QStringLiteral("Periti")});
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(p.ordine);
    CSText1[1]->setText(p.provincia_iscrizione);
    CSText1[2]->setText(p.numero_iscrizione);
    Combo3->setCurrentIndex(p.u_misura == QLatin1String("MJ") ? 0 : p.u_misura == QLatin1String("kWh") ? 1 : -1);
    Combo4->setCurrentIndex(p.u_misura_teldo == QLatin1String("W") ? 0 : p.u_misura_teldo == QLatin1String("kcal/h") ? 1 : -1);
    CSText1[3]->setText(TestoFattoreConversione(p.etasen));
    Text1[10]->setText(p.TempDir);
    CheckAggDisp->setChecked(p.OptAggDisp != 0);
    const std::pair<int, float> contorno[] = {{2, p.ti}, {3, p.te}, {5, p.ti_sum}, {4, p.te_sum},
                                              {0, p.um_int}, {1, p.um_est}, {6, p.um_int_sum}, {7, p.um_est_sum}};
    for (const auto &[i, v] : contorno)
        Text1[std::size_t(i)]->setText(TestoContorno(i, v));
    CheckGlaserProgetto->setChecked(p.GlaserCondizioniProgetto != 0);
    Check3D3->setChecked(p.StampaProgettista != 0);
    Check3D4->setChecked(p.StampaNumeriPagina != 0);
    CSLong1->setText(TestoPaginaIniziale(p.StampaPaginaIniziale));
    Check3D5->setChecked(p.StampaColore != 0);
    Check3D6->setChecked(p.StampaData != 0);
    DTPicker1->setDate(DataRelazioni);
    Text2->setText(TestoFattoreImmagini(p.FattoreBMPRelazioni));
    Label4->setText(p.OptPrintFont);
    Check1->setChecked(p.OptAddNumStru != 0);
    Label3->setText(p.OptDrawFont);
    colori_ = {p.OptBackColor, p.OptForeColor, p.OptGridColor, p.OptAxesColor};
    for (int i = 0; i < 4; ++i)
        MostraColore(i);

    RiempiGrigliaPeriodi();
    RiempiGriglieLimiti();

    const ImpostazioniOrigineDati &o = copia_.origine;
    cboDSNList->setEditText(o.DNSString);
    Text1[14]->setText(o.ServerSQL);
    Text1[15]->setText(o.DataBaseSQL);
    Text1[13]->setText(o.UserSQLServer);
    // The stored password never reaches the box.
    Text1[12]->clear();
    Text1[20]->setText(o.DatabaseName);
    if (o.TipoDati >= 0 && o.TipoDati <= 2) {
        Option1[std::size_t(o.TipoDati)]->setChecked(true);
        Option1_Click(o.TipoDati);
    }
}

void frmOptions::RiempiGrigliaPeriodi()
{
    FlexGrid *g = Grid1;
    g->SetTextMatrix(0, 1, QStringLiteral("Ore giorn."));
    g->SetTextMatrix(0, 2, QStringLiteral("Data inizio"));
    g->SetTextMatrix(0, 3, QStringLiteral("Data fine"));
    g->SetColWidth(0, 800);
    for (int c = 1; c <= 3; ++c)
        g->SetColWidth(c, 1200);
    for (int z = 1; z <= 6; ++z) {
        const PeriodoRiscaldamento &p = copia_.impostazioni.Periodi[std::size_t(z)];
        g->SetTextMatrix(z, 0, QStringLiteral("Zona ") + QChar(u'@' + z));
        g->SetTextMatrix(z, 1, Formato(p.ore, u"#0"));
        g->SetTextMatrix(z, 2, p.inizio.toString(QStringLiteral("dd/MM/yyyy")));
        g->SetTextMatrix(z, 3, p.fine.toString(QStringLiteral("dd/MM/yyyy")));
    }
}

void frmOptions::RiempiGriglieLimiti()
{
    for (FlexGrid *g : {VSFlexGrid3, VSFlexGrid4}) {
        g->SetColWidth(0, 510);
        g->SetTextMatrix(0, 0, QStringLiteral("S/V"));
        const char *gradi[] = {"601", "900", "901", "1400", "1401", "2100", "2101", "3000"};
        for (int c = 1; c <= 8; ++c) {
            g->SetColWidth(c, 765);
            g->SetTextMatrix(0, c, QString::fromLatin1(gradi[c - 1]));
        }
    }
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 2; ++r)
            VSFlexGrid3->SetTextMatrix(r, c, Numero(copia_.EPi[std::size_t(c)][std::size_t(r)], u"#######0.0"));
    VSFlexGrid3->SetRow(0), VSFlexGrid3->SetCol(0);
    for (int t = 0; t < 4; ++t) {
        FlexGrid *g = VSFlexGridU[std::size_t(t)];
        g->SetColWidth(0, 510);
        g->SetColWidth(1, 765);
        g->SetTextMatrix(0, 0, QStringLiteral("Zona"));
        g->SetTextMatrix(0, 1, QStringLiteral("U"));
        for (int z = 1; z <= 6; ++z) {
            g->SetTextMatrix(z, 0, QString(QChar(u'@' + z)));
            g->SetTextMatrix(z, 1, Numero(copia_.U[std::size_t(t)][std::size_t(z)], t == 3 ? u"#######0.0" : u"#######0.00"));
        }
        g->SetRow(0), g->SetCol(0);
    }
    const int targa = copia_.impostazioni.TipoTarga;
    if (targa >= 0 && targa <= 3)
        Option2[std::size_t(targa)]->setChecked(true);
}

void frmOptions::Option1_Click(int indice)
{
    const CampiOrigine c = CampiAbilitati(indice);
    Text1[20]->setEnabled(c.file);
    Command6->setEnabled(c.file);
    cboDSNList->setEnabled(c.odbc);
    for (int i = 12; i <= 15; ++i)
        Text1[std::size_t(i)]->setEnabled(c.server);
}

void frmOptions::Command6_Click()
{
    const QString scelto = dialogoArchivio ? dialogoArchivio(Text1[20]->text())
                                           : QFileDialog::getSaveFileName(this, QStringLiteral("Database"), Text1[20]->text(),
                                                                          QStringLiteral("Archivio (*.db);;Tutti (*.*)"), nullptr,
                                                                          QFileDialog::DontConfirmOverwrite);
    if (scelto.isEmpty())
        return;
    QString percorso = scelto;
    if (QFileInfo(percorso).suffix().isEmpty())
        percorso += QStringLiteral(".db");
    Text1[20]->setText(percorso);
}

void frmOptions::Command8_Click()
{
    Text1[20]->setText(PercorsoArchivioPredefinito());
}

void frmOptions::Command2_Click(int i)
{
    const QColor iniziale = ColoreOLE(std::uint32_t(colori_[std::size_t(i)]));
    std::optional<QColor> c;
    if (dialogoColore)
        c = dialogoColore(iniziale);
    else if (const QColor s = QColorDialog::getColor(iniziale, this); s.isValid())
        c = s;
    if (!c)
        return;
    colori_[std::size_t(i)] = int(ValoreOLE(*c));
    MostraColore(i);
}

std::optional<QFont> frmOptions::ScegliCarattere(const QFont &iniziale)
{
    // Both choosers have always carried the drawing's title.
    const QString titolo = QStringLiteral("Carattere predefinito per il disegno");
    if (dialogoCarattere)
        return dialogoCarattere(iniziale, titolo);
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, iniziale, this, titolo);
    return ok ? std::optional<QFont>(f) : std::nullopt;
}

void frmOptions::Command3_Click()
{
    const auto f = ScegliCarattere(QFont(Label3->text(), int(copia_.impostazioni.OptDrawFontSize)));
    if (!f)
        return;
    Label3->setText(f->family());
    copia_.impostazioni.OptDrawFontSize = float(f->pointSizeF());
}

void frmOptions::Command4_Click()
{
    if (const auto f = ScegliCarattere(QFont(Label4->text())))
        Label4->setText(f->family());
}

void frmOptions::Command7_Click()
{
    const QString prompt = QStringLiteral("Cartella per i file temporanei");
    const QString c = dialogoCartella ? dialogoCartella(prompt) : QFileDialog::getExistingDirectory(this, prompt, Text1[10]->text());
    if (!c.trimmed().isEmpty())
        Text1[10]->setText(c);
}

void frmOptions::Combo2_Click()
{
    const int i = Combo2->currentIndex();
    Command1->setEnabled(i >= 0);
    if (i < 0 || i >= copia_.retini.Conta()) {
        Image2->clear();
        return;
    }
    QImage img;
    img.loadFromData(copia_.retini.Immagine(i + 1).immagine);
    Image2->setPixmap(QPixmap::fromImage(img).scaled(Image2->size(), Qt::KeepAspectRatio));
}

void frmOptions::Command1_Click()
{
    const int i = Combo2->currentIndex();
    if (i < 0)
        return;
    const QString percorso = dialogoImmagine ? dialogoImmagine()
                                             : QFileDialog::getOpenFileName(this, QStringLiteral("Seleziona immagine"),
                                                                            copia_.impostazioni.OpenImageDir,
                                                                            QStringLiteral("Immagini (*.bmp *.dib *.gif *.jpg *.png)"));
    if (percorso.isEmpty())
        return;
    const auto dati = CaricaImmagineDaPercorso(percorso, copia_.impostazioni.OpenImageDir, copia_.impostazioni.OpenImageExt);
    if (!dati)
        return;
    // The working copy keeps its keys; OK gives the list the keys of the kinds.
    ElencoRetini nuovo;
    for (int k = 1; k <= copia_.retini.Conta(); ++k)
        nuovo.Aggiungi(k, copia_.retini.Immagine(k).chiave, k == i + 1 ? *dati : copia_.retini.Immagine(k).immagine);
    copia_.retini = nuovo;
    copia_.RetiniModificati = true;
    Combo2_Click();
}

void frmOptions::Text2_LostFocus()
{
    copia_.impostazioni.FattoreBMPRelazioni = FattoreImmaginiDaTesto(Text2->text(), copia_.impostazioni.FattoreBMPRelazioni);
    Text2->setText(Numero(copia_.impostazioni.FattoreBMPRelazioni, u"#####0.00"));
}

void frmOptions::Grid1_Click()
{
    const int zona = Grid1->Row(), colonna = Grid1->Col();
    if (zona < 1 || zona > 6)
        return;
    PeriodoRiscaldamento &p = copia_.impostazioni.Periodi[std::size_t(zona)];
    std::optional<QString> errore;
    if (colonna == 1) {
        const QString r = ChiediCella(DomandaOre(zona), Formato(p.ore, u"##"));
        errore = ModificaOre(copia_, zona, r);
        if (!errore && !r.isEmpty())
            Grid1->SetTextMatrix(zona, 1, Formato(p.ore, u"##"));
    } else if (colonna == 2) {
        const QString r = ChiediCella(DomandaInizio(zona, DataOdierna()), p.inizio.toString(QStringLiteral("dd/MM/yyyy")));
        errore = ModificaInizio(copia_, zona, r);
        Grid1->SetTextMatrix(zona, 2, p.inizio.toString(QStringLiteral("dd/MM/yyyy")));
    } else if (colonna == 3) {
        const QString r = ChiediCella(DomandaFine(zona), p.fine.toString(QStringLiteral("dd/MM/yyyy")));
        errore = ModificaFine(copia_, zona, r);
        Grid1->SetTextMatrix(zona, 3, p.fine.toString(QStringLiteral("dd/MM/yyyy")));
    }
    if (errore)
        MostraMessaggioStato(*errore);
}

void frmOptions::VSFlexGridU_Click(int tabella)
{
    FlexGrid *g = VSFlexGridU[std::size_t(tabella - 1)];
    const int riga = g->Row();
    if (riga < 1 || riga > 6 || g->Col() != 1)
        return;
    const QString r = ChiediCella(DomandaLimiteU(tabella, riga), g->TextMatrix(riga, 1));
    if (!r.isEmpty())
        g->SetTextMatrix(riga, 1, r);
}

void frmOptions::VSFlexGridEPi_Click(int griglia)
{
    FlexGrid *g = griglia == 3 ? VSFlexGrid3 : VSFlexGrid4;
    const int riga = g->Row(), colonna = g->Col();
    if (riga < 1 || colonna < 1)
        return;
    const QString r = ChiediCella(DomandaLimiteEPi(griglia, colonna, riga), g->TextMatrix(riga, colonna));
    if (!r.isEmpty())
        g->SetTextMatrix(riga, colonna, r);
}

void frmOptions::Command5_Click()
{
    if (messaggi().Mostra(QStringLiteral("Si vogliono ripristinare le opzioni di default?"), Pulsanti::SiNo,
                          Icona::Domanda, Titolo(), 1) != Risposta::Si)
        return;
    // The header texts keep what is typed in them.
    const QString progettista = Text1[8]->text(), societa = Text1[9]->text();
    RipristinaOpzioni(copia_, DataOdierna());
    MostraImpostazioni();
    Text1[8]->setText(progettista);
    Text1[9]->setText(societa);
    Combo2->clear();
    Combo2->addItems(TipologieRetini());
    Combo2->setCurrentIndex(-1);
    Command1->setEnabled(false);
    Image2->clear();
}

void frmOptions::cmdCancel_Click()
{
    EsitoDialogo.clear();
    reject();
}

bool frmOptions::ApplicaOrigine()
{
    ImpostazioniOrigineDati pagina = copia_.origine;
    for (int i = 0; i < 3; ++i)
        if (Option1[std::size_t(i)]->isChecked())
            pagina.TipoDati = i;
    pagina.DNSString = cboDSNList->currentText();
    pagina.ServerSQL = Text1[14]->text();
    pagina.DataBaseSQL = Text1[15]->text();
    pagina.UserSQLServer = Text1[13]->text();
    pagina.DatabaseName = Text1[20]->text();
    ImpostazioniOrigineDati nuova = OrigineDati;
    const bool cambiato = OrigineDaPagina(nuova, pagina, Text1[12]->text(), DatabaseNameIniziale);
    if (!cambiato) {
        copia_.origine = nuova;
        return true;
    }
    // The new archive is opened aside first: a source that fails leaves the archive as it was.
    if (const auto errore = ProvaOrigineDati(nuova)) {
        messaggi().Mostra(QStringLiteral("L'archivio indicato non può essere aperto:\r\n") + *errore +
                              QStringLiteral("\r\n\r\nLe impostazioni dell'archivio restano quelle precedenti."),
                          Pulsanti::Ok, Icona::Avviso, Titolo());
        copia_.origine = OrigineDati;
        return false;
    }
    // An archive window that stays open (its record not given up) would be left over a closed
    // connection: the archive is then not changed.
    if (!ClosedByKind(TipiArchivi)) {
        messaggi().Mostra(QStringLiteral("L'archivio non è stato cambiato perché una finestra degli archivi è rimasta "
                                         "aperta.\r\n\r\nLe impostazioni dell'archivio restano quelle precedenti."),
                          Pulsanti::Ok, Icona::Avviso, Titolo());
        copia_.origine = OrigineDati;
        return false;
    }
    copia_.origine = nuova;
    OrigineDati = nuova;
    ChiudiBaseDati();
    ApriBaseDati();
    return true;
}

bool frmOptions::ClosedByKind(const QStringList &tipi)
{
    FinestraPrincipale *m = FinestraPrincipaleDi(this);
    if (!m)
        m = FinestraPrincipaleDi(parentWidget());
    if (!m || !m->mdiArea())
        return true;
    bool tutte = true;
    for (QMdiSubWindow *s : m->mdiArea()->subWindowList())
        if (auto *f = dynamic_cast<FinestraFiglia *>(s->widget()); f && tipi.contains(f->Tag()))
            tutte = s->close() && tutte;
    return tutte;
}

bool frmOptions::ChiudiFinestreDopoOK()
{
    ClosedByKind({QStringLiteral("dispersioni")});
    FinestraPrincipale *m = FinestraPrincipaleDi(this);
    if (!m)
        m = FinestraPrincipaleDi(parentWidget());
    if (!m || !m->mdiArea())
        return true;
    for (QMdiSubWindow *s : m->mdiArea()->subWindowList()) {
        auto *r = qobject_cast<frmRelazioneCalcolo *>(s->widget());
        if (!r)
            continue;
        if (r->DocumentoModificato() &&
            messaggi().Mostra(QStringLiteral("Le modifiche al documento della finestra delle relazioni andranno perse. "
                                             "Chiudere la finestra?"),
                              Pulsanti::SiNo, Icona::Domanda, Titolo(), 1) != Risposta::Si)
            continue;
        s->close();
    }
    return true;
}

void frmOptions::cmdOK_Click()
{
    ImpostazioniProgramma &p = copia_.impostazioni;
    if (Combo3->currentIndex() == 0)
        p.u_misura = QStringLiteral("MJ");
    else if (Combo3->currentIndex() == 1)
        p.u_misura = QStringLiteral("kWh");
    if (Combo4->currentIndex() == 0)
        p.u_misura_teldo = QStringLiteral("W");
    else if (Combo4->currentIndex() == 1)
        p.u_misura_teldo = QStringLiteral("kcal/h");
    // A box left as it was shown keeps its value as read, not as its rounded text reads back.
    p.etasen = FattoreConversioneAllOK(CSText1[3]->text(), p.etasen);
    const auto contorno = [&](int i, float &v, float (*leggi)(const QString &, float, const QLocale &)) {
        v = ValoreCasella(Text1[std::size_t(i)]->text(), TestoContorno(i, v), v,
                          [&](const QString &t) { return leggi(t, v, QLocale()); });
    };
    contorno(2, p.ti, TemperaturaContorno);
    contorno(3, p.te, TemperaturaContorno);
    contorno(5, p.ti_sum, TemperaturaContorno);
    contorno(4, p.te_sum, TemperaturaContorno);
    contorno(0, p.um_int, UmiditaContorno);
    contorno(1, p.um_est, UmiditaContorno);
    contorno(6, p.um_int_sum, UmiditaContorno);
    contorno(7, p.um_est_sum, UmiditaContorno);
    p.GlaserCondizioniProgetto = CheckGlaserProgetto->isChecked() ? 1 : 0;
    p.nome_progettista = CSText1[0]->text();
    p.provincia_iscrizione = CSText1[1]->text();
    p.numero_iscrizione = CSText1[2]->text();
    p.ordine = Combo1->currentText();
    p.StampaColore = Check3D5->isChecked() ? 1 : 0;
    p.StampaProgettista = Check3D3->isChecked() ? 1 : 0;
    p.StampaNumeriPagina = Check3D4->isChecked() ? 1 : 0;
    p.StampaData = Check3D6->isChecked() ? 1 : 0;
    p.StampaPaginaIniziale = PaginaInizialeDaTesto(CSLong1->text());
    p.FattoreBMPRelazioni = ValoreCasella(Text2->text(), TestoFattoreImmagini(p.FattoreBMPRelazioni), p.FattoreBMPRelazioni,
                                          [&](const QString &t) { return FattoreImmaginiDaTesto(t, p.FattoreBMPRelazioni); });
    DataRelazioni = DTPicker1->date();
    p.OptBackColor = colori_[0];
    p.OptForeColor = colori_[1];
    p.OptGridColor = colori_[2];
    p.OptAxesColor = colori_[3];
    p.OptDrawFont = Label3->text();
    p.OptAddNumStru = Check1->isChecked() ? 1 : 0;
    p.OptAggDisp = CheckAggDisp->isChecked() ? 1 : 0;
    p.OptPrintFont = Label4->text();
    p.TempDir = Text1[10]->text();
    EsitoDialogo = QStringLiteral("ok");
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 2; ++r) {
            float &epi = copia_.EPi[std::size_t(c)][std::size_t(r)];
            epi = float(LeggiNumero(VSFlexGrid3->TextMatrix(r, c)).value_or(epi));
        }
    for (int i = 0; i < 4; ++i)
        if (Option2[std::size_t(i)]->isChecked())
            p.TipoTarga = i;
    ApplicaOrigine();
    for (int t = 0; t < 4; ++t)
        for (int z = 1; z <= 6; ++z)
            copia_.U[std::size_t(t)][std::size_t(z)] = float(LeggiNumero(VSFlexGridU[std::size_t(t)]->TextMatrix(z, 1))
                                                                   .value_or(copia_.U[std::size_t(t)][std::size_t(z)]));
    p.ProgettistaIntestazione = Text1[8]->text().trimmed();
    p.SocietaIntestazione = Text1[9]->text().trimmed();

    ApplicaCopiaOpzioni(copia_);
    DataDocumento = QDateTime(DataRelazioni, DataDocumento.isValid() ? DataDocumento.time() : QTime(0, 0));
    if (!SalvaImpostazioni())
        messaggi().Mostra(QStringLiteral("Le password dell'archivio non sono state salvate: il file riservato delle "
                                         "impostazioni non può essere scritto."),
                          Pulsanti::Ok, Icona::Avviso, Titolo());
    if (copia_.RetiniModificati)
        SalvaRetini(PercorsoFileRetini(), ImageListRetini);
    accept();
    ChiudiFinestreDopoOK();
}

void MostraOpzioni(QWidget *parent)
{
    frmOptions f(parent);
    f.exec();
}
