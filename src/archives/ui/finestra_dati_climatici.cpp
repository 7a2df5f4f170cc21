#include "archives/ui/finestra_dati_climatici.h"

#include "archives/archivio_dati_climatici.h"
#include "archives/scheda_archivio.h"

#include "archive_db/base_dati.h"
#include "dialogs/fornitore_dialoghi.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/dati_climatici.h"
#include "model/grafici_dati_climatici.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "platform/connessione_sql.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/controllo_grafico.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/legatore.h"
#include "platform/valori.h"
#include "servizi_finestre/comandi.h"
#include "servizi_finestre/finestra_principale.h"
#include "servizi_finestre/finestra_figlia.h"
#include "servizi_finestre/sottosistemi.h"
#include "servizi_finestre/variabili_avvio.h"
#include "tools/georeferenziazione.h"
#include "tools/ui/modulo_mappa.h"
#include "tools/ui/vista_mappa.h"
#include "platform/ui/genitore_dialoghi.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QPointer<FinestraDatiClimatici> finestraAperta;

const char *const Intestazioni[10] = {"", "Te", "Hbh", "Hdh", "Hs", "Hso/se", "He/o", "Hno/ne", "Hn", "Press."};


QString TestoMese(int m)
{
    const QString n = NomiMesi[std::size_t(m)];
    return n.isEmpty() ? S(std::array{"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto",
                                      "settembre", "ottobre", "novembre", "dicembre"}[std::size_t(m - 1)])
                       : n;
}

} // namespace

FinestraDatiClimatici::FinestraDatiClimatici() : FinestraArchivio(DescrizioneDatiClimatici(), SchedaDatiClimatici())
{
    finestraAperta = this;
}

int FinestraDatiClimatici::CostruisciExtra(QWidget *contenuto, int alto)
{
    struct Lista {
        QComboBox **lista;
        const char *nome;
        const char *didascalia;
    };
    const Lista liste[] = {{&Combo1, "Combo1", "Provincia"},
                           {&Combo2, "Combo2", "Zona climatica"},
                           {&Combo3, "Combo3", "Zona di vento"},
                           {&Combo4, "Combo4", "Regione"}};
    // Beside the numeric boxes, right of the card's one-column layout.
    int y = Casella(2) ? Casella(2)->y() * 15 : 495;
    for (const Lista &l : liste) {
        auto *e = new QLabel(S(l.didascalia), contenuto);
        e->setGeometry(Px(5180), Px(y), Px(1400), Px(315));
        auto *c = new QComboBox(contenuto);
        c->setObjectName(S(l.nome));
        c->setGeometry(Px(6580), Px(y), Px(1520), Px(315));
        *l.lista = c;
        y += 375;
    }
    y = alto;
    for (const char *z : {"A", "B", "C", "D", "E", "F"})
        Combo2->addItem(S(z));
    for (const char *z : {"1", "2", "3", "4"})
        Combo3->addItem(S(z));
    Combo4->addItems(RegioniDatiClimatici());
    // The provinces come from the archive at the window's load (Apri).
    auto scelta = [this](QComboBox *c, const char *colonna) {
        connect(c, &QComboBox::activated, this, [this, c, colonna](int) {
            if (mostrando_ || Controllore().NumeroRecord() == 0)
                return;
            const QString t = c->currentText();
            if (c == Combo3)
                Controllore().ImpostaValore(S(colonna), t.toInt());
            else
                Controllore().ImpostaValore(S(colonna), t);
            if (c == Combo1 && Controllore().Connessione()) {
                const QString regione = RegioneCapoluogo(*Controllore().Connessione(), t);
                if (!regione.isEmpty()) {
                    Controllore().ImpostaValore(QStringLiteral("regione"), regione);
                    Combo4->setCurrentIndex(Combo4->findText(regione));
                }
            }
        });
    };
    scelta(Combo1, "Provincia");
    scelta(Combo2, "ZonaClimatica");
    scelta(Combo3, "ZonaVento");
    scelta(Combo4, "regione");

    vsIndexTab1 = new C1Tab(contenuto);
    vsIndexTab1->setObjectName(QStringLiteral("vsIndexTab1"));
    vsIndexTab1->SetCaption(QStringLiteral("Temperature, Irradiazioni e Press. parz.|Grafici|Mappa"));
    vsIndexTab1->setGeometry(Px(120), Px(y + 120), Px(8360 - 480), Px(4900));

    Grid1 = new FlexGrid(vsIndexTab1->Pagina(0));
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->SetCols(10);
    Grid1->SetRows(14);
    Grid1->SetFixedRows(2);
    Grid1->SetFixedCols(1);
    Grid1->SetColWidth(0, 1000);
    for (int c = 1; c < 10; ++c) {
        Grid1->SetColWidth(c, 740);
        Grid1->SetColAlignment(c, FlexGrid::flexAlignRightCenter);
        Grid1->SetFixedAlignment(c, FlexGrid::flexAlignCenterCenter);
        Grid1->SetTextMatrix(0, c, S(Intestazioni[c]));
        Grid1->SetTextMatrix(1, c, c == 1 ? QStringLiteral("[°C]") : c == 9 ? QStringLiteral("[Pa]") : QStringLiteral("[MJ/m²]"));
    }
    Grid1->SetTextMatrix(1, 0, QStringLiteral("Mese"));
    for (int m = 1; m <= 12; ++m)
        Grid1->SetTextMatrix(m + 1, 0, TestoMese(m));
    Grid1->setMouseTracking(true);
    auto *g = new QVBoxLayout(vsIndexTab1->Pagina(0));
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(Grid1);
    // A click on a value cell, found from the grid's own rows and columns, edits it.
    connect(Grid1, &FlexGrid::MouseDown, this, [this](int pulsante, int, float, float) {
        if (pulsante == 1)
            ModificaCella(Grid1->MouseRow(), Grid1->MouseCol());
    });
    connect(Grid1, &FlexGrid::KeyPress, this, [this](int *tasto) {
        if (*tasto == 13)
            ModificaCella(Grid1->Row(), Grid1->Col());
    });
    connect(Grid1, &FlexGrid::MouseMove, this, [this](int, int, float, float) {
        const int r = Grid1->MouseRow(), c = Grid1->MouseCol();
        if (r == cellaRiga_ && c == cellaColonna_)
            return;
        cellaRiga_ = r;
        cellaColonna_ = c;
        QString t;
        if (c == 1 && r >= 2 && r <= 13)
            t = QStringLiteral("Escursione: ") +
                Formato(Controllore().Valore(ColonnaMensile("Escursione_", r - 1)).toDouble(), u"#0.0") +
                QStringLiteral(" [°C]");
        Grid1->setToolTip(t);
    });

    vsIndexTab2 = new C1Tab(vsIndexTab1->Pagina(1));
    vsIndexTab2->setObjectName(QStringLiteral("vsIndexTab2"));
    vsIndexTab2->SetCaption(QStringLiteral("Temperature|Irradiazioni|Pressioni parziali vapore d'acqua"));
    auto *gr = new QVBoxLayout(vsIndexTab1->Pagina(1));
    gr->setContentsMargins(0, 0, 0, 0);
    gr->addWidget(vsIndexTab2);
    for (int i = 0; i < 3; ++i) {
        FWGraphBar[std::size_t(i)] = new ControlloGrafico(Grafico::Tipo::Barre, vsIndexTab2->Pagina(i));
        FWGraphBar[std::size_t(i)]->setObjectName(QStringLiteral("FWGraphBar%1").arg(i + 1));
        auto *l = new QVBoxLayout(vsIndexTab2->Pagina(i));
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(FWGraphBar[std::size_t(i)]);
        // The chart's pop-up runs the main window's copy and save on this window, which take the chart
        // of the page shown: the one pressed.
        connect(FWGraphBar[std::size_t(i)], &ControlloGrafico::CopiaImmagineRichiesta, this,
                [this] { ComandoImmagine(QStringLiteral("mnuEditCopiaImg")); });
        connect(FWGraphBar[std::size_t(i)], &ControlloGrafico::SalvaImmagineRichiesta, this,
                [this] { ComandoImmagine(QStringLiteral("mnuEditSalvaImg")); });
    }

    // The map page: the program's map, made when the tab is first shown; without the map library only
    // the coordinates.
    WebBrowser1 = new QWidget(vsIndexTab1->Pagina(2));
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    auto *mp = new QVBoxLayout(vsIndexTab1->Pagina(2));
    mp->setContentsMargins(0, 0, 0, 0);
    mp->addWidget(WebBrowser1);
    auto *ml = new QVBoxLayout(WebBrowser1);
    ml->setContentsMargins(0, 0, 0, 0);
    mappaTesto_ = new QLabel(WebBrowser1);
    mappaTesto_->setObjectName(QStringLiteral("TestoMappa"));
    ml->addWidget(mappaTesto_);
    attesaMappa_ = new QTimer(this);
    attesaMappa_->setSingleShot(true);
    connect(attesaMappa_, &QTimer::timeout, this, [this] { MappaArrivata(false); });

    connect(vsIndexTab1, &C1Tab::Click, this, [this] {
        if (vsIndexTab1->CurrTab() == 1)
            vediGraph();
        if (vsIndexTab1->CurrTab() == 2)
            MostraMappa();
        AggiornaPulsanteCopia();
    });
    connect(C1Tab1, &C1Tab::Click, this, [this] { AggiornaPulsanteCopia(); });
    return y + 120 + 4900;
}

void FinestraDatiClimatici::MostraExtra()
{
    if (Combo1->count() == 0 && Controllore().Connessione())
        Combo1->addItems(ProvinceDatiClimatici(*Controllore().Connessione()));
    mostrando_ = true;
    const RigaArchivio &r = Controllore().Mostrato();
    // A NULL province, zone, wind zone or region shows no entry and is written back as it was.
    auto imposta = [&r](QComboBox *c, const QString &colonna, bool numero) {
        const QVariant v = r.value(colonna);
        QString t = v.isNull() ? QString() : numero ? QString::number(v.toInt()) : v.toString().trimmed();
        if (c->objectName() == QLatin1String("Combo4"))
            t = RegioneMostrata(t);
        c->setCurrentIndex(t.isEmpty() ? -1 : c->findText(t));
    };
    imposta(Combo1, QStringLiteral("Provincia"), false);
    imposta(Combo2, QStringLiteral("ZonaClimatica"), false);
    imposta(Combo3, QStringLiteral("ZonaVento"), true);
    imposta(Combo4, QStringLiteral("regione"), false);
    mostrando_ = false;

    if (QWidget *c = Casella(1))
        c->setToolTip(r.isEmpty() ? QString()
                                  : QStringLiteral("CAP: ") + r.value(QStringLiteral("CAP")).toString().trimmed() +
                                        QStringLiteral(" Codice catasto: ") +
                                        r.value(QStringLiteral("CodiceCatasto")).toString().trimmed() +
                                        QStringLiteral(" Codice ISTAT: ") + r.value(QStringLiteral("Istat")).toString().trimmed());
    if (QWidget *c = Casella(4))
        c->setToolTip(QStringLiteral("Latitudine GIS: ") +
                      Formato(r.value(QStringLiteral("lat")).toDouble(), u"#################0.0000"));
    if (QWidget *c = Casella(5))
        c->setToolTip(QStringLiteral("Longitudine GIS: ") +
                      Formato(r.value(QStringLiteral("lng")).toDouble(), u"#################0.0000"));

    for (int m = 1; m <= 12; ++m)
        for (int c = 1; c <= 9; ++c) {
            const double v = r.value(ColonnaCellaMensile(c, m)).toDouble();
            Grid1->SetTextMatrix(m + 1, c, r.isEmpty() ? QString() : Formato(v, c == 9 ? u"#######0" : u"#0.0"));
        }
    MostraMappa();
    if (vsIndexTab1->CurrTab() == 1)
        vediGraph();
}

void FinestraDatiClimatici::DopoConferma(const CasellaArchivio &casella)
{
    // The degree days set the zone and the heating period.
    if (casella.indice != 3)
        return;
    for (const CasellaArchivio &c : SchedaDatiClimatici().caselle)
        if (c.indice == 6)
            legatore_->Riempi(Casella(6), TestoCasellaArchivio(c, Controllore().Mostrato()));
    mostrando_ = true;
    Combo2->setCurrentIndex(Combo2->findText(Controllore().Valore(QStringLiteral("ZonaClimatica")).toString()));
    mostrando_ = false;
}

void FinestraDatiClimatici::MostraMappa()
{
    // The tab is there while a map service gives the tiles, as the georeferencing map.
    const bool conMappa = !Impostazioni.IndirizzoMappa.trimmed().isEmpty();
    const QString tre = QStringLiteral("Temperature, Irradiazioni e Press. parz.|Grafici|Mappa");
    const QString due = QStringLiteral("Temperature, Irradiazioni e Press. parz.|Grafici");
    if (vsIndexTab1->Caption() != (conMappa ? tre : due))
        vsIndexTab1->SetCaption(conMappa ? tre : due);
    const RigaArchivio &r = Controllore().Mostrato();
    coordinateMappa_ = QStringLiteral("Latitudine GIS: %1\nLongitudine GIS: %2")
                           .arg(Formato(r.value(QStringLiteral("lat")).toDouble(), u"##0.0000"),
                                Formato(r.value(QStringLiteral("lng")).toDouble(), u"##0.0000"));
    if (!conMappa || vsIndexTab1->CurrTab() != 2 || r.isEmpty()) {
        mappaTesto_->setText(coordinateMappa_);
        return;
    }
    const QString pagina = IndirizzoMappa();
    bool senzaModulo = false;
    if (!vistaMappa_ && CreatoreVistaMappa()) {
        vistaMappa_ = CreatoreVistaMappa()(WebBrowser1);
        if (vistaMappa_)
            WebBrowser1->layout()->addWidget(vistaMappa_);
        else
            senzaModulo = true;
    }
    if (!vistaMappa_) {
        // Without the map module the tab says where the map would be.
        mappaTesto_->setText(senzaModulo ? coordinateMappa_ + QStringLiteral("\n\n") + AvvisoMappaNonDisponibile()
                                         : coordinateMappa_);
        return;
    }
    if (pagina == paginaMappa_ && esitoMappa_ == 1)
        return;
    // The page loads while the window goes on; the time limit ends the wait.
    paginaMappa_ = pagina;
    esitoMappa_ = -1;
    mappaTesto_->setText(QStringLiteral("Caricamento della mappa in corso..."));
    mappaTesto_->show();
    vistaMappa_->show();
    const int richiesta = ++richiestaMappa_;
    attesaMappa_->start(AttesaMappaMs);
    vistaMappa_->Carica(QUrl(pagina), [this, richiesta](bool riuscita) {
        if (richiesta == richiestaMappa_)
            MappaArrivata(riuscita);
    });
}

void FinestraDatiClimatici::MappaArrivata(bool riuscita)
{
    if (esitoMappa_ != -1)
        return;
    attesaMappa_->stop();
    esitoMappa_ = riuscita ? 1 : 0;
    if (riuscita) {
        mappaTesto_->hide();
        vistaMappa_->show();
    } else {
        vistaMappa_->hide();
        mappaTesto_->setText(QStringLiteral("La mappa non è arrivata.\n") + coordinateMappa_);
    }
}

QString FinestraDatiClimatici::IndirizzoMappa() const
{
    const RigaArchivio &r = Controllore().Mostrato();
    return IndirizzoPaginaMappa(PercorsoPaginaMappa(), r.value(QStringLiteral("lat")).toDouble(),
                                r.value(QStringLiteral("lng")).toDouble(), false)
        .toString();
}

void FinestraDatiClimatici::vediGraph()
{
    ClessidraAttiva clessidra;
    const TipoDatiClimatici d = DatiClimaticiDaRiga(Controllore().Mostrato());
    PreparaGraficiDatiClimatici(d, FWGraphBar[0]->Dati(), FWGraphBar[1]->Dati(), FWGraphBar[2]->Dati());
    for (ControlloGrafico *g : FWGraphBar)
        g->Draw();
}

std::array<QImage, 3> FinestraDatiClimatici::ImmaginiGrafici() const
{
    return {FWGraphBar[0]->Picture(), FWGraphBar[1]->Picture(), FWGraphBar[2]->Picture()};
}

QImage FinestraDatiClimatici::ImmagineControllo(const QString &controllo) const
{
    for (std::size_t i = 0; i < FWGraphBar.size(); ++i)
        if (controllo == QStringLiteral("FWGraphBar%1").arg(i + 1))
            return FWGraphBar[i]->Picture();
    return {};
}

void FinestraDatiClimatici::ComandoImmagine(const QString &comando)
{
    if (auto *s = qobject_cast<QMdiSubWindow *>(parentWidget()); s && s->mdiArea() && s->mdiArea()->currentSubWindow() != s)
        s->mdiArea()->setActiveSubWindow(s);
    instradatore().Esegui(comando, this);
}

int FinestraDatiClimatici::PaginaSchede(const QString &schede) const
{
    if (schede == QLatin1String("vsIndexTab1"))
        return C1Tab1->CurrTab() == 1 ? vsIndexTab1->CurrTab() : -1;
    if (schede == QLatin1String("vsIndexTab2"))
        return vsIndexTab2->CurrTab();
    return FinestraArchivio::PaginaSchede(schede);
}

void FinestraDatiClimatici::AggiornaPulsanteCopia()
{
    if (FinestraPrincipale *p = FinestraPrincipaleDi(this))
        if (QAction *a = p->Pulsante(QStringLiteral("Copy")))
            a->setEnabled(C1Tab1->CurrTab() == 1 && vsIndexTab1->CurrTab() == 1);
}

void FinestraDatiClimatici::AttivazioneExtra(bool attiva)
{
    FinestraPrincipale *p = FinestraPrincipaleDi(this);
    if (!p)
        return;
    for (const char *voce : {"menu_calcoloSep1", "menu_calcoloGG", "menu_calcoloTe", "menu_calcoloIrr", "menu_calcoloVv"})
        if (QAction *a = p->Voce(S(voce)))
            a->setVisible(attiva);
    if (attiva)
        AggiornaPulsanteCopia();
}

void FinestraDatiClimatici::ModificaCella(int riga, int colonna)
{
    if (Controllore().NumeroRecord() == 0 || riga < 2 || riga > 13 || colonna < 1 || colonna > 9)
        return;
    const int mese = riga - 1;
    MostraMessaggioStato(QString());
    const CellaMensile c = RichiestaCella(colonna, TestoMese(mese));
    const QString colonnaRiga = ColonnaCellaMensile(colonna, mese);
    const RispostaDialogo r = fornitoreDialoghi().Mostra(
        QStringLiteral("inboxs"), {{QStringLiteral("etichetta"), c.richiesta},
                                   {QStringLiteral("testo"), TestoNumero(Controllore().Valore(colonnaRiga).toDouble())},
                                   {QStringLiteral("immagine"), c.immagine},
                                   {QStringLiteral("ammettiNegativi"), c.negativi}});
    if (!r.confermata)
        return;
    const EsitoCella e = ValoreCella(colonna, r.valori.value(QStringLiteral("testo")).toString());
    if (!e.valore) {
        if (!e.messaggio.isEmpty())
            MostraMessaggioStato(e.messaggio);
        return;
    }
    Controllore().ImpostaValore(colonnaRiga, *e.valore);
    Grid1->SetTextMatrix(riga, colonna, Formato(*e.valore, colonna == 9 ? u"########0" : u"#0.0"));
    update();
}

std::optional<RigaArchivio> FinestraDatiClimatici::CercaRiferimento(const QString &testo, bool esatta)
{
    if (!Controllore().Connessione())
        return std::nullopt;
    ConnessioneSQL &c = *Controllore().Connessione();
    const RicercaLocalita ricerca = CondizioneLocalita(testo, esatta);
    const std::vector<RigaArchivio> righe = RigheLocalita(c, ricerca);
    if (righe.empty()) {
        messaggi().Mostra(QStringLiteral("Nessuna località trovata"), Pulsanti::Ok, Icona::Avviso, S(TitoloApplicazione));
        return std::nullopt;
    }
    if (righe.size() == 1)
        return righe.front();
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("frmMultiRecord"),
                                                         {{QStringLiteral("archivio"), QStringLiteral("Dati Climatici")},
                                                          {QStringLiteral("condizione"), ricerca.condizione},
                                                          {QStringLiteral("valori"), ricerca.valori}});
    const int id = r.valori.value(QStringLiteral("IdRecordScelto")).toInt();
    if (id <= 0)
        return std::nullopt;
    return RigaDatiClimatici(c, id);
}

bool FinestraDatiClimatici::ColonneRiferimento(const RigaArchivio &riga, const QStringList &colonne)
{
    for (const QString &c : colonne)
        if (riga.value(c).isNull()) {
            MostraMessaggioStato(QStringLiteral("Calcolo non eseguito: nella località di riferimento %1 manca il dato \"%2\"")
                                     .arg(riga.value(QStringLiteral("Comune")).toString().trimmed(), c));
            return false;
        }
    return true;
}

void FinestraDatiClimatici::DopoCalcolo()
{
    Controllore().SegnaRecordModificato();
    MostraScheda();
}

void FinestraDatiClimatici::CalcoloGradiGiorno()
{
    if (Controllore().NumeroRecord() == 0)
        return;
    ConfermaCaselle();
    const std::optional<TestoCercato> cercato = ChiediComuneDaCercare(
        QStringLiteral("Calcolo dei gradi giorno."),
        QStringLiteral("Nome della località climatica più vicina in linea d'aria\r\n\r\nPer effettuare la ricerca "
                       "esclusivamente per la parola inserita basta spuntare la casella \"corrispondenza esatta\"."));
    if (!cercato)
        return;
    const std::optional<RigaArchivio> rif = CercaRiferimento(cercato->testo, cercato->esatta);
    if (!rif || !ColonneRiferimento(*rif, {QStringLiteral("GradiGiorno"), QStringLiteral("PeriodoRiscaldamento"),
                                           QStringLiteral("Altitudine")}))
        return;
    RigaArchivio &s = Controllore().Scheda();
    s.insert(QStringLiteral("GradiGiorno"),
             GradiGiornoDaRiferimento(rif->value(QStringLiteral("GradiGiorno")).toDouble(),
                                      rif->value(QStringLiteral("PeriodoRiscaldamento")).toDouble(),
                                      s.value(QStringLiteral("Altitudine")).toDouble(),
                                      rif->value(QStringLiteral("Altitudine")).toDouble()));
    ApplicaZonaRiscaldamento(s);
    DopoCalcolo();
}

void FinestraDatiClimatici::CalcoloTemperatureEsterne()
{
    if (Controllore().NumeroRecord() == 0)
        return;
    ConfermaCaselle();
    // In: nothing. Out: esito (the locality's name), corrispondenzaEsatta, gradiente (°C per metre).
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("calcolo_te"), {});
    const QString testo = r.confermata ? r.valori.value(QStringLiteral("esito")).toString().trimmed() : QString();
    if (testo.isEmpty())
        return;
    const double gradiente = r.valori.value(QStringLiteral("gradiente")).toDouble();
    const std::optional<RigaArchivio> rif = CercaRiferimento(testo, r.valori.value(QStringLiteral("corrispondenzaEsatta")).toBool());
    QStringList colonne{QStringLiteral("Altitudine"), QStringLiteral("TemperaturaEsterna")};
    for (int m = 1; m <= 12; ++m)
        colonne << ColonnaMensile("Te_", m);
    if (!rif || !ColonneRiferimento(*rif, colonne))
        return;
    RigaArchivio &s = Controllore().Scheda();
    const double alt = s.value(QStringLiteral("Altitudine")).toDouble();
    const double altRif = rif->value(QStringLiteral("Altitudine")).toDouble();
    for (int m = 1; m <= 12; ++m)
        s.insert(ColonnaMensile("Te_", m),
                 TemperaturaDaRiferimento(rif->value(ColonnaMensile("Te_", m)).toDouble(), gradiente, alt, altRif));
    s.insert(QStringLiteral("TemperaturaEsterna"),
             TemperaturaDaRiferimento(rif->value(QStringLiteral("TemperaturaEsterna")).toDouble(), gradiente, alt, altRif));
    DopoCalcolo();
}

void FinestraDatiClimatici::CalcoloIrradiazioni()
{
    if (Controllore().NumeroRecord() == 0 || !Controllore().Connessione())
        return;
    ConfermaCaselle();
    // Out: IdLocalitaRiferimento1, IdLocalitaRiferimento2 (the two reference rows).
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("calcolo_irr"), {});
    const int id1 = r.valori.value(QStringLiteral("IdLocalitaRiferimento1")).toInt();
    const int id2 = r.valori.value(QStringLiteral("IdLocalitaRiferimento2")).toInt();
    if (!r.confermata || id1 <= 0 || id2 <= 0)
        return;
    const std::optional<RigaArchivio> a = RigaDatiClimatici(*Controllore().Connessione(), id1);
    const std::optional<RigaArchivio> b = RigaDatiClimatici(*Controllore().Connessione(), id2);
    if (!a || !b)
        return;
    QStringList colonne{QStringLiteral("Latitudine")};
    for (int k = 1; k <= 7; ++k)
        for (int m = 1; m <= 12; ++m)
            colonne << ColonnaIrradiazione(k, m);
    if (!ColonneRiferimento(*a, colonne) || !ColonneRiferimento(*b, colonne))
        return;
    RigaArchivio &s = Controllore().Scheda();
    if (s.value(QStringLiteral("Latitudine")).isNull()) {
        MostraMessaggioStato(QStringLiteral("Calcolo non eseguito: manca la latitudine della località"));
        return;
    }
    const double phi = s.value(QStringLiteral("Latitudine")).toDouble();
    const double phiA = a->value(QStringLiteral("Latitudine")).toDouble();
    const double phiB = b->value(QStringLiteral("Latitudine")).toDouble();
    for (int k = 1; k <= 7; ++k)
        for (int m = 1; m <= 12; ++m) {
            const QString c = ColonnaIrradiazione(k, m);
            s.insert(c, IrradiazioneInterpolata(a->value(c).toDouble(), b->value(c).toDouble(), phi, phiA, phiB));
        }
    DopoCalcolo();
}

void FinestraDatiClimatici::CalcoloVelocitaVento()
{
    if (Controllore().NumeroRecord() == 0 || !Controllore().Connessione())
        return;
    ConfermaCaselle();
    // Out: IdLocalitaRiferimento1, RegioneVentoLocalita (1..5), UbicazioneLocalita (1..3).
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("calcolo_velven"), {});
    const int id = r.valori.value(QStringLiteral("IdLocalitaRiferimento1")).toInt();
    if (!r.confermata || id <= 0)
        return;
    const std::optional<RigaArchivio> rif = RigaDatiClimatici(*Controllore().Connessione(), id);
    if (!rif || !ColonneRiferimento(*rif, {QStringLiteral("VelocitaVento"), QStringLiteral("ZonaVento")}))
        return;
    RigaArchivio &s = Controllore().Scheda();
    const int classe = ClasseVentoLocalita(r.valori.value(QStringLiteral("RegioneVentoLocalita")).toInt(),
                                           r.valori.value(QStringLiteral("UbicazioneLocalita")).toInt(),
                                           s.value(QStringLiteral("Altitudine")).toDouble());
    const QVariant zona = rif->value(QStringLiteral("ZonaVento"));
    const std::optional<double> v =
        VelocitaVentoDaRiferimento(rif->value(QStringLiteral("VelocitaVento")).toDouble(), classe, zona.toString());
    if (!v) {
        MostraMessaggioStato(QStringLiteral("Calcolo non eseguito: la zona di vento della località di riferimento %1 "
                                            "non è tra 1 e 4")
                                 .arg(rif->value(QStringLiteral("Comune")).toString().trimmed()));
        return;
    }
    s.insert(QStringLiteral("VelocitaVento"), *v);
    DopoCalcolo();
}

// ---- frmFiltroDatiCli ---------------------------------------------------------------------------------

DialogoFiltroDatiClimatici::DialogoFiltroDatiClimatici(const QStringList &province, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFiltroDatiCli"));
    setWindowTitle(QStringLiteral("Filtro in base a selezione"));
    auto *strato = new QVBoxLayout(this);
    auto *cornice = new QGroupBox(QStringLiteral("Filtra per"), this);
    auto *griglia = new QGridLayout(cornice);
    const char *const didascalie[4] = {"Regione", "Provincia", "Capoluoghi", "Comune"};
    for (int i = 0; i < 4; ++i) {
        Option1[i] = new QRadioButton(S(didascalie[i]), cornice);
        Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        griglia->addWidget(Option1[i], i, 0);
    }
    Combo4 = new QComboBox(cornice);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Combo4->addItems(RegioniDatiClimatici());
    Combo4->setCurrentIndex(-1);
    Combo1 = new QComboBox(cornice);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems(province);
    Combo1->setCurrentIndex(province.isEmpty() ? -1 : 0);
    Text1 = new QLineEdit(cornice);
    Text1->setObjectName(QStringLiteral("Text1(0)"));
    Text1->setMaxLength(255);
    griglia->addWidget(Combo4, 0, 1);
    griglia->addWidget(Combo1, 1, 1);
    griglia->addWidget(Text1, 3, 1);
    for (QWidget *w : {static_cast<QWidget *>(Combo4), static_cast<QWidget *>(Combo1), static_cast<QWidget *>(Text1)})
        w->setEnabled(false);
    strato->addWidget(cornice);
    auto *pulsanti = new QHBoxLayout;
    Ok = new QPushButton(QStringLiteral("Ok"), this);
    Ok->setObjectName(QStringLiteral("Command1(0)"));
    Ok->setDefault(true);
    Ok->setEnabled(false);
    Annulla = new QPushButton(QStringLiteral("Annulla"), this);
    Annulla->setObjectName(QStringLiteral("Command1(1)"));
    pulsanti->addStretch();
    pulsanti->addWidget(Ok);
    pulsanti->addWidget(Annulla);
    strato->addLayout(pulsanti);

    for (int i = 0; i < 4; ++i)
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] {
            Ok->setEnabled(true);
            Combo4->setEnabled(i == 0);
            Combo1->setEnabled(i == 1);
            Text1->setEnabled(i == 3);
            if (i == 3)
                Ok->setEnabled(!Text1->text().trimmed().isEmpty());
        });
    connect(Text1, &QLineEdit::textChanged, this, [this] { Ok->setEnabled(!Text1->text().trimmed().isEmpty()); });
    connect(Ok, &QPushButton::clicked, this, [this] {
        int opzione = -1;
        for (int i = 0; i < 4; ++i)
            if (Option1[i]->isChecked())
                opzione = i;
        const QString testo = opzione == 0 ? Combo4->currentText() : opzione == 1 ? Combo1->currentText() : Text1->text();
        risposta_ = FiltroDatiClimatici(opzione, testo);
        accept();
    });
    connect(Annulla, &QPushButton::clicked, this, [this] {
        risposta_.reset();
        reject();
    });
}

void RegistraFinestraDatiClimatici()
{
    Sottosistemi &s = sottosistemi();
    s.finestreFiglie.insert(QStringLiteral("DatiClimatici"), []() -> QWidget * {
        auto *f = new FinestraDatiClimatici;
        f->Apri(ConnessioneArchivio());
        return f;
    });
    RegistraDialogo(QStringLiteral("frmFiltroDatiCli"), [](const QVariantMap &) {
        ConnessioneSQL *c = finestraAperta ? finestraAperta->Controllore().Connessione() : nullptr;
        DialogoFiltroDatiClimatici d(ProvinceDatiClimatici(c ? *c : ConnessioneArchivio()), GenitoreDialoghi());
        d.exec();
        const std::optional<Predicato> p = d.Risposta();
        return p ? RispostaDialogo{true, ValoriDaPredicato(*p)} : RispostaDialogo{};
    });
}
