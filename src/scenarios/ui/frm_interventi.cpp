#include "scenarios/ui/frm_interventi.h"
#include "scenarios/ui/pagina_generatore_sostitutivo.h"

#include "dialogs/fornitore_dialoghi.h"
#include "editor/pagine/caselle.h"
#include "editor/pagine/liste_fisse.h"
#include "model/dati_climatici.h"
#include "model/dati_progetto.h"
#include "model/input.h"
#include "model/libreria.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "platform/ui/legatore.h"
#include "platform/valori.h"
#include "scenarios/rinnovabili_intervento.h"
#include "scenarios/sostituzione_generatore.h"
#include "scenarios/sostituzione_strutture.h"
#include "scenarios/terminali_intervento.h"
#include "servizi_finestre/comandi.h"
#include "servizi_finestre/frm_msg_box.h"
#include "platform/ui/genitore_dialoghi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

int Px(int twips) { return twips / 15; }
const QChar TipiGriglia[2] = {QLatin1Char('O'), QLatin1Char('V')};

QString Didascalia(const Legame &l) { return QString::fromUtf8(l.didascalia ? l.didascalia : l.etichetta); }

// The plants' lists and the scenario field each shows, by its position.
struct ListaRinnovabile {
    const char *nome;
    const char *didascalia;
    bool solare;
    int DatiRinnovabili::*campo;
};
const ListaRinnovabile ListeRinnovabili[] = {
    {"Combo33", "Tipo di sistema", true, &DatiRinnovabili::st_tipo_sistema},
    {"Combo36", "Caratteristiche dei pannelli solari", true, &DatiRinnovabili::st_tipo_collettore},
    {"Combo37", "Tipo di superficie dell'ambiente circostante", true, &DatiRinnovabili::st_tipo_superficie},
    {"Combo34", "Tipo di superficie dell'ambiente circostante", false, &DatiRinnovabili::fv_tipo_superficie},
    {"Combo35", "Tipologia di ventilazione dei moduli", false, &DatiRinnovabili::fv_tipo_ventilazione},
};

bool EFattore(const Legame &l) { return l.elemento && QByteArray(l.elemento).contains("_fp_"); }

} // namespace

frmInterventi2::frmInterventi2(QWidget *parent)
    : QDialog(parent), stato_(std::make_unique<StatoAperturaSostituzione>())
{
    setObjectName(QStringLiteral("frmInterventi2"));
    setWindowTitle(QStringLiteral("Interventi migliorativi per il superbonus 110%"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Px(14745), Px(11790));

    auto *esterno = new QTabWidget(this);
    esterno->setObjectName(QStringLiteral("vsIndexTab1"));
    esterno->setGeometry(Px(120), Px(120), Px(14505), Px(11010));

    auto *impianti = new QTabWidget;
    impianti->setObjectName(QStringLiteral("C1TabImpianti"));
    riscaldamento_ = new PaginaGeneratoreSostitutivo;
    impianti->addTab(riscaldamento_, QStringLiteral("Riscaldamento H"));
    esterno->addTab(impianti, QStringLiteral("Impianti"));

    auto *rinnovabili = new QTabWidget;
    rinnovabili->setObjectName(QStringLiteral("C1Tab4"));
    rinnovabili->addTab(PaginaRinnovabile(true), QStringLiteral("Solare termico"));
    rinnovabili->addTab(PaginaRinnovabile(false), QStringLiteral("Fotovoltaico"));
    // The installed-tick rule is applied again whenever a plant's page is shown.
    connect(rinnovabili, &QTabWidget::currentChanged, this, [this](int i) { SeguiSpunta(i == 0); });
    esterno->addTab(rinnovabili, QStringLiteral("Energie rinnovabili"));

    auto *strutture = new QTabWidget;
    strutture->setObjectName(QStringLiteral("C1Tab1"));
    strutture->addTab(PaginaSostituzioni(0), QStringLiteral("Sostituzione strutture opache"));
    strutture->addTab(PaginaSostituzioni(1), QStringLiteral("Sostituzione strutture vetrate"));
    esterno->addTab(strutture, QStringLiteral("Strutture disperdenti"));

    auto *ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("Command1(2)"));
    ok->setGeometry(Px(12180), Px(11250), Px(1095), Px(375));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &frmInterventi2::accept);
    auto *annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("Command1(1)"));
    annulla->setGeometry(Px(13440), Px(11250), Px(1095), Px(375));
    connect(annulla, &QPushButton::clicked, this, &frmInterventi2::reject);

    // The zone's five terminal values are typed here into the project's zone served.
    for (int i = 9; i <= 13; ++i) {
        auto *t = findChild<QLineEdit *>(QStringLiteral("TextTubo(%1)").arg(i));
        const RigaTerminaleZona *r = TrovaTerminaleZona(i);
        if (!t || !r)
            continue;
        t->setReadOnly(false);
        ComportamentoCasella comp;
        comp.filtro = r->conSegno ? FiltroTasti::ConSegno : FiltroTasti::SenzaSegno;
        comp.lunghezzaMassima = 10;
        comp.allineamento = Qt::AlignRight | Qt::AlignVCenter;
        comp.annulla = false;
        comp.pulsanti = false;
        comp.spegniPulsanti = false;
        // Every key marks the project modified through the boxes' hook, also one the filter drops.
        comp.conferma = [this, i](const QString &testo) {
            const auto *zona = findChild<QComboBox *>(QStringLiteral("Combo9"));
            return ConfermaTerminaleZona(i, zona ? zona->currentIndex() : -1, testo);
        };
        riscaldamento_->Legatore_()->Attacca(t, std::move(comp));
    }

    // Loading: the grids, the renewables, then the heat pump and the generator with its zone.
    RiempiGriglieSostituzioni();
    MostraRinnovabiliIntervento();
    riscaldamento_->MostraPagina();
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

frmInterventi2::~frmInterventi2() = default;

QWidget *frmInterventi2::Controllo(const QString &nome) const { return findChild<QWidget *>(nome); }

QWidget *frmInterventi2::PaginaRinnovabile(bool solare)
{
    auto *pagina = new QWidget;
    pagina->setObjectName(solare ? QStringLiteral("PaginaSolare") : QStringLiteral("PaginaFotovoltaico"));
    auto *v = new QVBoxLayout(pagina);
    auto *spunta = new QCheckBox(pagina);
    spunta->setObjectName(solare ? QStringLiteral("Check_solare_termico") : QStringLiteral("Check_fotovoltaico"));
    v->addWidget(spunta);
    connect(spunta, &QCheckBox::clicked, this, [this, solare](bool s) {
        int &campo = solare ? DatiProgetto.miglioramenti.rinnovabili.solare_termico
                            : DatiProgetto.miglioramenti.rinnovabili.fotovoltaico;
        campo = s ? 1 : 0;
        SegnalaProgettoModificato();
        SeguiSpunta(solare);
    });
    auto *dati = new QWidget(pagina);
    dati->setObjectName(solare ? QStringLiteral("DatiSolare") : QStringLiteral("DatiFotovoltaico"));
    auto *form = new QFormLayout(dati);
    auto *fattori = new QGroupBox(QStringLiteral("Coefficienti di conversione in energia primaria"), pagina);
    fattori->setObjectName(solare ? QStringLiteral("FattoriSolare") : QStringLiteral("FattoriFotovoltaico"));
    auto *formF = new QFormLayout(fattori);
    if (!solare) {
        auto *usa = new QCheckBox(QStringLiteral("Utilizzo dell'energia prodotta per gli ausiliari"), dati);
        usa->setObjectName(QStringLiteral("CheckUsaFoto"));
        connect(usa, &QCheckBox::clicked, this, [](bool s) {
            DatiProgetto.miglioramenti.rinnovabili.usaFotovoltaico = s ? 1 : 0;
            SegnalaProgettoModificato();
        });
        form->addRow(usa);
    }
    for (const Legame &l : solare ? CaselleSolareIntervento() : CaselleFotovoltaicoIntervento()) {
        QFormLayout *f = EFattore(l) ? formF : form;
        QWidget *casella = riscaldamento_->Casella(l, EFattore(l) ? static_cast<QWidget *>(fattori) : dati);
        auto *riga = new QWidget;
        auto *h = new QHBoxLayout(riga);
        h->setContentsMargins(0, 0, 0, 0);
        casella->setParent(riga);
        h->addWidget(casella);
        if (solare && l.indice == 78) {
            auto *calcola = new QPushButton(QStringLiteral("Calcola"), riga);
            calcola->setObjectName(QStringLiteral("CommandCalcola(4)"));
            connect(calcola, &QPushButton::clicked, this, &frmInterventi2::CalcolaTemperaturaLocale);
            h->addWidget(calcola);
        }
        if (!solare && l.indice == 72) {
            auto *scegli = new QPushButton(QStringLiteral("Scegli..."), riga);
            scegli->setObjectName(QStringLiteral("Command3(0)"));
            connect(scegli, &QPushButton::clicked, this, &frmInterventi2::ScegliKpv);
            h->addWidget(scegli);
        }
        f->addRow(Didascalia(l), riga);
    }
    for (const ListaRinnovabile &l : ListeRinnovabili) {
        if (l.solare != solare)
            continue;
        auto *c = new QComboBox(dati);
        c->setObjectName(QString::fromLatin1(l.nome));
        if (const ListaFissa *f = TrovaListaFissa(l.nome))
            for (const char *t : f->voci)
                c->addItem(QString::fromUtf8(t));
        connect(c, &QComboBox::activated, this, [campo = l.campo](int i) {
            DatiProgetto.miglioramenti.rinnovabili.*campo = i;
            SegnalaProgettoModificato();
        });
        form->addRow(QString::fromUtf8(l.didascalia), c);
    }
    v->addWidget(dati);
    v->addWidget(fattori);
    v->addStretch(1);
    return pagina;
}

void frmInterventi2::SeguiSpunta(bool solare)
{
    const DatiRinnovabili &r = DatiProgetto.miglioramenti.rinnovabili;
    const bool attivo = (solare ? r.solare_termico : r.fotovoltaico) == 1;
    // Every control of the plant's page and of its factors' frame follows the box; the box stays on.
    static const char *const Solare[] = {"DatiSolare", "FattoriSolare"};
    static const char *const Fotovoltaico[] = {"DatiFotovoltaico", "FattoriFotovoltaico"};
    for (const char *n : solare ? Solare : Fotovoltaico)
        if (QWidget *w = Controllo(QString::fromLatin1(n)))
            for (QWidget *c : w->findChildren<QWidget *>())
                c->setEnabled(attivo);
}

void frmInterventi2::MostraRinnovabiliIntervento()
{
    const DatiRinnovabili &r = DatiProgetto.miglioramenti.rinnovabili;
    const auto spunta = [this](const char *nome, bool installatoNelProgetto, bool valore) {
        if (auto *k = findChild<QCheckBox *>(QString::fromLatin1(nome))) {
            const QSignalBlocker b(k);
            k->setText(installatoNelProgetto ? QStringLiteral("Sostituzione impianto")
                                             : QStringLiteral("Installazione impianto"));
            k->setChecked(valore);
        }
    };
    spunta("Check_solare_termico", DatiProgetto.rinnovabili_solare_termico == 1, r.solare_termico == 1);
    spunta("Check_fotovoltaico", DatiProgetto.rinnovabili_fotovoltaico == 1, r.fotovoltaico == 1);
    // A stored position beyond a list's items selects nothing.
    for (const ListaRinnovabile &l : ListeRinnovabili)
        if (auto *c = findChild<QComboBox *>(QString::fromLatin1(l.nome))) {
            const QSignalBlocker b(c);
            const int p = r.*l.campo;
            c->setCurrentIndex(p >= 0 && p < c->count() ? p : -1);
        }
    if (auto *k = findChild<QCheckBox *>(QStringLiteral("CheckUsaFoto"))) {
        const QSignalBlocker b(k);
        k->setChecked(r.usaFotovoltaico == 1);
    }
    SeguiSpunta(true);
    SeguiSpunta(false);
}

void frmInterventi2::CalcolaTemperaturaLocale()
{
    double somma = 0;
    for (int m = 1; m <= 12; ++m)
        somma += DatiProgetto.DatiClimatici.temperature_esterne[std::size_t(m)];
    DatiProgetto.miglioramenti.rinnovabili.st_temp_accumulo_locali = float(somma / 12);
    if (auto *t = findChild<QLineEdit *>(QStringLiteral("Text1(78)")))
        riscaldamento_->Legatore_()->Riempi(t, Formato(DatiProgetto.miglioramenti.rinnovabili.st_temp_accumulo_locali, u"##0.0"));
}

void frmInterventi2::ScegliKpv()
{
    EsitoDialogo.clear();
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("frmFotovPicco"), {});
    if (!r.confermata || !r.valori.contains(QStringLiteral("ValoreEsitoDialogo")))
        return;
    DatiProgetto.miglioramenti.rinnovabili.fv_Kpv = r.valori.value(QStringLiteral("ValoreEsitoDialogo")).toFloat();
    if (auto *t = findChild<QLineEdit *>(QStringLiteral("Text1(72)")))
        riscaldamento_->Legatore_()->Riempi(t, Formato(DatiProgetto.miglioramenti.rinnovabili.fv_Kpv, u"#####0.000"));
    SegnalaProgettoModificato();
}

QWidget *frmInterventi2::PaginaSostituzioni(int k)
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    auto *g = new QTableWidget(0, 5, pagina);
    g->setObjectName(k == 0 ? QStringLiteral("VSFlexGrid1") : QStringLiteral("VSFlexGrid2"));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    const int larghezze[] = {500, 6000, 300, 500, 6000};
    for (int c = 0; c < 5; ++c)
        g->setColumnWidth(c, Px(larghezze[c]));
    connect(g, &QTableWidget::cellClicked, this, [this, k](int riga, int) { ClicRiga(k, riga); });
    griglie_[k] = g;
    v->addWidget(g);
    auto *h = new QHBoxLayout;
    auto *sost = new QPushButton(QStringLiteral("Sostituisci struttura con..."), pagina);
    sost->setObjectName(QStringLiteral("CommandSost(%1)").arg(k));
    sost->setEnabled(false);
    connect(sost, &QPushButton::clicked, this, [this, k] { Sostituisci(k); });
    auto *annulla = new QPushButton(QStringLiteral("Annulla sostituzioni"), pagina);
    annulla->setObjectName(QStringLiteral("CommandAnnullaSost(%1)").arg(k));
    connect(annulla, &QPushButton::clicked, this, [this, k] { AnnullaSostituzioni(k); });
    h->addWidget(sost);
    h->addWidget(annulla);
    h->addStretch(1);
    v->addLayout(h);
    return pagina;
}

void frmInterventi2::RiempiGriglieSostituzioni()
{
    for (int k = 0; k < 2; ++k) {
        QTableWidget *g = griglie_[k];
        const auto righe = RigheSostituzioniStrutture(TipiGriglia[k]);
        g->setRowCount(int(righe.size()));
        for (int r = 0; r < int(righe.size()); ++r) {
            const auto &s = righe[std::size_t(r)];
            const QString celle[] = {s.codice, s.descrizione, s.freccia, s.codiceSostituto, s.descrizioneSostituto};
            for (int c = 0; c < 5; ++c) {
                auto *it = new QTableWidgetItem(celle[c]);
                if (c == 0)
                    it->setData(Qt::UserRole, s.slot);
                g->setItem(r, c, it);
            }
        }
    }
}

void frmInterventi2::ClicRiga(int k, int riga)
{
    const QTableWidgetItem *it = griglie_[k]->item(riga, 0);
    // An empty cell keeps the slot of the last row clicked.
    if (it && it->data(Qt::UserRole).toInt() > 0)
        selezionato_[k] = it->data(Qt::UserRole).toInt();
    griglie_[k]->setCurrentCell(riga, 0);
    if (QWidget *b = Controllo(QStringLiteral("CommandSost(%1)").arg(k)))
        b->setEnabled(selezionato_[k] > 0);
}

void frmInterventi2::Sostituisci(int k)
{
    const int n = selezionato_[k];
    if (n <= 0)
        return;
    const std::optional<int> m = ScegliStrutturaSostitutiva(TipiGriglia[k], n);
    if (!m || !SostituisciStruttura(n, *m))
        return;
    // The row of the slot chosen shows its substitute.
    QTableWidget *g = griglie_[k];
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 0) && g->item(r, 0)->data(Qt::UserRole).toInt() == n) {
            g->setItem(r, 3, new QTableWidgetItem(QStringLiteral("S%1").arg(*m)));
            g->setItem(r, 4, new QTableWidgetItem(StruttureEdilizieTipo[std::size_t(*m)].descrizione.trimmed()));
            g->setCurrentCell(r, 0);
        }
}

void frmInterventi2::AnnullaSostituzioni(int k)
{
    QTableWidget *g = griglie_[k];
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 3; c <= 4; ++c)
            g->setItem(r, c, new QTableWidgetItem);
    AnnullaSostituzioniStrutture(TipiGriglia[k]);
    // No row is chosen until the next click.
    selezionato_[k] = 0;
    g->clearSelection();
    if (QWidget *b = Controllo(QStringLiteral("CommandSost(%1)").arg(k)))
        b->setEnabled(false);
}

void frmInterventi2::accept()
{
    // The box being edited commits first, as leaving it would.
    if (QWidget *f = focusWidget(); f && riscaldamento_->Legatore_()->Attaccata(f))
        riscaldamento_->Legatore_()->Conferma(f);
    ProgettoModificato = true;
    QDialog::accept();
}

void frmInterventi2::reject()
{
    stato_->Ripristina();
    QDialog::reject();
}

void RegistraDialoghiInterventi()
{
    RegistraDialogo(QStringLiteral("frmInterventi2"), [](const QVariantMap &) {
        frmInterventi2 f(GenitoreDialoghi());
        RispostaDialogo r;
        r.confermata = f.exec() == QDialog::Accepted;
        return r;
    });
    instradatore().Registra(nullptr, QString::fromLatin1(TipoPrincipale), QStringLiteral("InterventiSuperbonus"),
                            [] { fornitoreDialoghi().Mostra(QStringLiteral("frmInterventi2"), {}); });
}
