#include "archives/ui/finestra_strutture.h"

#include "archives/archivio_strutture.h"
#include "archives/scheda_archivio.h"

#include "archive_db/base_dati.h"
#include "platform/valori.h"
#include "servizi_finestre/sottosistemi.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// The layer table's shown columns: key, header, width in twips, pattern.
const struct {
    const char *chiave, *intestazione;
    int larghezza;
    const char16_t *formato;
} ColonneStrati[] = {
    {"Posizione", "Strato", 700, nullptr},
    {"Descrizione", "Descrizione", 3000, nullptr},
    {"Spessore", "Spessore [m]", 1200, u"###,###,##0.000"},
    {"conducibilità", "Conducibilità [W/m K]", 2000, u"###,###,##0.000"},
    {"conduttanza", "Conduttanza [W/m² K]", 2000, u"###,###,##0.000"},
    {"densità", "Densità [kg/m³]", 1200, u"###,###,##0.0"},
    {"capacità_termica", "Cap.term. [kJ/kg K]", 2000, u"###,###,##0.00"},
    {"resistenza_termica", "Resistenza [m² K/W]", 2000, u"###,###,##0.000"},
};

const char *const RigheSerramenti[] = {"Area vetro [m²]",       "Trasm.vetro [W/m² K]",     "Area telaio [m²]",
                                       "Trasm.telaio [W/m² K]", "Perimetro vetro [m]",      "Trasm.lin. vetro [W/m K]",
                                       "Area pannello [m²]",    "Trasm.pannello [W/m² K]",  "Trasm.lin.pannello [W/m K]",
                                       "Perimetro pannello [m]"};

QTableWidgetItem *Cella(const QString &testo, Qt::Alignment allineamento = Qt::AlignRight | Qt::AlignVCenter)
{
    auto *c = new QTableWidgetItem(testo);
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    c->setTextAlignment(allineamento);
    return c;
}

} // namespace

FinestraStrutture::FinestraStrutture() : FinestraArchivio(ArchivioStrutture(), SchedaStrutture()) {}

FinestraStrutture::~FinestraStrutture() = default;

bool FinestraStrutture::ApriStrutture(ConnessioneSQL &connessione)
{
    connessione_ = &connessione;
    return Apri(connessione);
}

int FinestraStrutture::CostruisciExtra(QWidget *contenuto, int alto)
{
    auto *tipo = new QGroupBox(QStringLiteral("Tipo"), contenuto);
    tipo->setObjectName(QStringLiteral("FrameTipo"));
    tipo->setGeometry(Px(120), Px(alto + 60), Px(3000), Px(600));
    Option11 = new QButtonGroup(this);
    const char *const tipi[] = {"Opaca", "Vetrata"};
    for (int i = 0; i < 2; ++i) {
        auto *o = new QRadioButton(S(tipi[i]), tipo);
        o->setObjectName(QStringLiteral("Option11(%1)").arg(i));
        o->setGeometry(Px(120 + 1400 * i), Px(300), Px(1300), Px(240));
        Option11->addButton(o, i);
    }
    connect(Option11, &QButtonGroup::idClicked, this, [this](int i) { SceltaTipo(i); });
    alto += 780;

    const int larghezza = 7200, altezza = 4800;
    vsIndexTab1 = new QTabWidget(contenuto);
    vsIndexTab1->setObjectName(QStringLiteral("vsIndexTab1"));
    vsIndexTab1->setGeometry(Px(120), Px(alto), Px(larghezza), Px(altezza));
    Grid1 = new QTableWidget(0, int(std::size(ColonneStrati)));
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int i = 0; i < int(std::size(ColonneStrati)); ++i) {
        Grid1->setHorizontalHeaderItem(i, new QTableWidgetItem(S(ColonneStrati[i].intestazione)));
        Grid1->setColumnWidth(i, Px(ColonneStrati[i].larghezza));
    }
    Grid1->verticalHeader()->hide();
    vsIndexTab1->addTab(Grid1, QStringLiteral("Composizione"));
    const char *const pagine[] = {"Temperature", "Glaser"};
    for (int i = 0; i < 2; ++i) {
        auto *l = new QLabel;
        l->setObjectName(QStringLiteral("Picture1(%1)").arg(i + 3));
        l->setAlignment(Qt::AlignCenter);
        // The diagram fills its page whatever the page's size.
        l->setScaledContents(true);
        l->setStyleSheet(QStringLiteral("background: white"));
        diagrammiMostrati_[std::size_t(i)] = l;
        vsIndexTab1->addTab(l, S(pagine[i]));
    }

    vsIndexTab1V = new QTabWidget(contenuto);
    vsIndexTab1V->setObjectName(QStringLiteral("vsIndexTab1V"));
    vsIndexTab1V->setGeometry(vsIndexTab1->geometry());
    VSFlexGrid3 = new QTableWidget(10, 2);
    VSFlexGrid3->setObjectName(QStringLiteral("VSFlexGrid3"));
    VSFlexGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    VSFlexGrid3->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("1")));
    VSFlexGrid3->setHorizontalHeaderItem(1, new QTableWidgetItem(QStringLiteral("2")));
    for (int r = 0; r < 10; ++r)
        VSFlexGrid3->setVerticalHeaderItem(r, new QTableWidgetItem(S(RigheSerramenti[r])));
    VSFlexGrid3->setColumnWidth(0, Px(720));
    VSFlexGrid3->setColumnWidth(1, Px(720));
    vsIndexTab1V->addTab(VSFlexGrid3, QStringLiteral("Serramento"));
    vsIndexTab1V->hide();
    return alto + altezza;
}

void FinestraStrutture::MostraExtra()
{
    mostrando_ = true;
    const RigaArchivio &r = Controllore().Mostrato();
    struttura_ = StrutturaDaRiga(r, struttura_);
    struttura_.immagine = r.value(QStringLiteral("immagine")).toByteArray();
    if (connessione_ && !r.isEmpty())
        LeggiStratiRecord(*connessione_, struttura_);
    const bool vetrata = struttura_.tipos == QLatin1String("V");
    if (QAbstractButton *b = Option11->button(vetrata ? 1 : 0))
        b->setChecked(true);
    vsIndexTab1->setVisible(!r.isEmpty() && !vetrata);
    vsIndexTab1V->setVisible(!r.isEmpty() && vetrata);
    MostraStrati();
    MostraSerramenti();
    diagrammi_ = {};
    if (connessione_ && !r.isEmpty()) {
        const DiagrammiStruttura d = DisegnaDiagrammiStruttura(*connessione_, struttura_, 600, 300);
        diagrammi_ = {d.temperature, d.glaser};
    }
    for (std::size_t i = 0; i < 2; ++i)
        diagrammiMostrati_[i]->setPixmap(QPixmap::fromImage(QImage::fromData(diagrammi_[i])));
    if (!r.isEmpty())
        StrutturaEdiliziaSelezionata = struttura_;
    mostrando_ = false;
}

void FinestraStrutture::MostraStrati()
{
    const std::vector<RigaArchivio> righe = connessione_ && struttura_.ID_struttura_edilizia > 0
                                                ? RigheStrati(*connessione_, struttura_.ID_struttura_edilizia)
                                                : std::vector<RigaArchivio>{};
    Grid1->setRowCount(int(righe.size()));
    for (int i = 0; i < int(righe.size()); ++i)
        for (int j = 0; j < int(std::size(ColonneStrati)); ++j) {
            const QVariant v = righe[std::size_t(i)].value(S(ColonneStrati[j].chiave));
            const QString testo = ColonneStrati[j].formato && !v.isNull()
                                      ? Formato(v.toDouble(), ColonneStrati[j].formato)
                                      : v.toString();
            Grid1->setItem(i, j, Cella(testo, j == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter));
        }
}

void FinestraStrutture::MostraSerramenti()
{
    VSFlexGrid3->clearContents();
    if (struttura_.nserr != 0 && struttura_.nserr != 1)
        return;
    for (int n = 1; n <= struttura_.nserr + 1; ++n) {
        const Serramento &s = struttura_.Serramenti[std::size_t(n)];
        const PannelloSerramento &p = struttura_.Pannelli[std::size_t(n)];
        const std::pair<float, const char16_t *> valori[] = {
            {s.area_vetro, u"##0.00"},   {s.trasmittanza_vetrata, u"#0.000"}, {s.area_telaio, u"##0.00"},
            {s.trasm_telaio, u"#0.000"}, {s.perimetro_vetro, u"##0.0##"},     {s.trasm_lineica, u"#0.000"},
            {p.area_pannello, u"##0.00"}, {p.trasm_pannello, u"#0.000"},      {p.trasm_lineica_pannello, u"#0.000"},
            {p.perimetro_pannello, u"##0.0##"},
        };
        for (int r = 0; r < 10; ++r)
            VSFlexGrid3->setItem(r, n - 1, Cella(Formato(valori[r].first, valori[r].second)));
    }
}

void FinestraStrutture::SceltaTipo(int indice)
{
    if (mostrando_ || Controllore().NumeroRecord() == 0)
        return;
    const QString tipos = indice == 1 ? QStringLiteral("V") : QStringLiteral("O");
    if (struttura_.tipos != tipos && connessione_) {
        // The card's boxes commit into the row; the recompute starts from what they hold.
        struttura_ = StrutturaDaRiga(Controllore().Scheda(), struttura_);
        struttura_.tipos = tipos;
        RicalcolaStruttura(*connessione_, struttura_);
        RigaArchivio &riga = Controllore().Scheda();
        riga.insert(QStringLiteral("tipos"), tipos);
        riga.insert(QStringLiteral("trasmittanza"), double(struttura_.trasmittanza));
        riga.insert(QStringLiteral("resistenza_termica"), double(struttura_.resistenza_termica));
        riga.insert(QStringLiteral("spessore_totale"), double(struttura_.spessore_totale));
        riga.insert(QStringLiteral("massa_frontale"), double(struttura_.massa_frontale));
        Controllore().SegnaRecordModificato();
    }
    MostraScheda();
}

int FinestraStrutture::PaginaSchede(const QString &schede) const
{
    if (schede == QLatin1String("vsIndexTab1"))
        return vsIndexTab1->isVisibleTo(const_cast<FinestraStrutture *>(this)) ? vsIndexTab1->currentIndex() : -1;
    return FinestraArchivio::PaginaSchede(schede);
}

bool FinestraStrutture::SchedeVisibili(const QString &schede) const
{
    if (schede == QLatin1String("vsIndexTab1"))
        return vsIndexTab1->isVisible();
    return FinestraArchivio::SchedeVisibili(schede);
}

void RegistraFinestraStrutture()
{
    sottosistemi().finestreFiglie.insert(QStringLiteral("Edilizie"), []() -> QWidget * {
        auto *f = new FinestraStrutture;
        f->ApriStrutture(ConnessioneArchivio());
        return f;
    });
}
