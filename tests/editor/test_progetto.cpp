#include "drawing/commands/stato_comandi.h"
#include "editor/pagine/griglie.h"
#include "editor/pagine/liste_fisse.h"
#include "editor/pagine/pagine.h"
#include "editor/pagine/schede.h"
#include "editor/progetto.h"
#include "model/albero_progetto.h"
#include "model/dati_progetto.h"
#include "model/input.h"
#include "model/legami.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/legatore.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"
#include "editor/progetto_prova.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

class Finestra : public ::testing::Test {
protected:
    void SetUp() override
    {
        RiempiCasaProva();
        ProgettoModificato = false;
        w = std::make_unique<progetto>();
    }
    void TearDown() override { w.reset(); }
    int Pag(const char *schede) const { return w->PaginaSchede(QString::fromLatin1(schede)); }
    QString Cella(const char *griglia, int r, int c) const
    {
        return w->Griglia(QString::fromLatin1(griglia))->TextMatrix(r, c);
    }
    QString Selezionato() const
    {
        const QTreeWidgetItem *n = w->TreeView1->currentItem();
        return n ? n->data(0, Qt::UserRole).toString() : QString();
    }
    RegistroMessaggi registro;
    std::unique_ptr<progetto> w;
};

// ---- Tree ----

TEST(Albero, NodesOfAHouseWithThreeZones)
{
    LocaleProva it("it_IT.UTF-8");
    RiempiCasaProva();
    const std::vector<NodoAlbero> nodi = NodiAlberoProgetto();
    std::map<QString, NodoAlbero> per;
    std::vector<QString> ordine;
    for (const NodoAlbero &n : nodi) {
        EXPECT_FALSE(per.count(n.chiave)) << n.chiave.toStdString();
        per[n.chiave] = n;
        ordine.push_back(n.chiave);
    }
    EXPECT_EQ(nodi.front().chiave, QStringLiteral("Root"));
    EXPECT_EQ(nodi.front().icona, QStringLiteral("sole"));
    EXPECT_EQ(per[QStringLiteral("EdificioDati Generali")].padre, QStringLiteral("Edificio"));
    EXPECT_EQ(per[QStringLiteral("EdificioLocalitàTemperature")].testo, QStringLiteral("Temperature ed irradiazioni"));
    EXPECT_EQ(per[QStringLiteral("ImpiantiW")].testo, QStringLiteral("ACS W"));
    EXPECT_EQ(per[QStringLiteral("APERaccomandazioni")].icona, QStringLiteral("docmed"));
    EXPECT_TRUE(per.count(QStringLiteral("StruttureGeneraliPonti")));

    const QString z1 = QStringLiteral("EdificioDatiGeometriciLocale000001");
    const QString z3 = QStringLiteral("EdificioDatiGeometriciLocale000003");
    EXPECT_EQ(per[z1].testo, QStringLiteral("Soggiorno"));
    EXPECT_EQ(per[QStringLiteral("EdificioDatiGeometriciLocale000002")].testo, QStringLiteral("Zona termica 2")); // blank note
    EXPECT_EQ(per[z3].testo, QStringLiteral("Camere"));
    EXPECT_EQ(per[z1].icona, QStringLiteral("interno"));
    EXPECT_EQ(per[QStringLiteral("EdificioDatiGeometriciZonaTCOST000001")].testo,
              QStringLiteral("Zona a temperatura costante 1"));
    EXPECT_EQ(per[QStringLiteral("EdificioDatiGeometriciZonaNR000002")].testo, QStringLiteral("Zona non riscaldata 2"));

    const QString s1 = QStringLiteral("EdificioDatiGeometriciLocaleStruttura000001");
    const QString s12 = QStringLiteral("EdificioDatiGeometriciLocaleStruttura000012");
    EXPECT_EQ(per[s1].padre, z1);
    EXPECT_EQ(per[s1].testo, QStringLiteral("Struttura 1 - Muro in laterizio isolato - K = 0,283 [W/m² K]"));
    EXPECT_EQ(per[s1].icona, QStringLiteral("struttura"));
    const QString s2 = QStringLiteral("EdificioDatiGeometriciLocaleStruttura000002");
    EXPECT_EQ(per[s2].testo, QStringLiteral("Struttura 2 - Finestra sud - K = 1,500 [W/m² K]"));
    EXPECT_EQ(per[s2].icona, QStringLiteral("vetrata"));
    // Owned by a constant-temperature and an unheated zone; 1000 owns nothing.
    EXPECT_EQ(per[QStringLiteral("EdificioDatiGeometriciLocaleStruttura000006")].padre,
              QStringLiteral("EdificioDatiGeometriciZonaTCOST000001"));
    EXPECT_EQ(per[QStringLiteral("EdificioDatiGeometriciLocaleStruttura000007")].padre,
              QStringLiteral("EdificioDatiGeometriciZonaNR000002"));
    EXPECT_FALSE(per.count(QStringLiteral("EdificioDatiGeometriciLocaleStruttura000005")));
    const QString p3 = QStringLiteral("EdificioDatiGeometriciLocaleStrutturaPonte000003");
    EXPECT_EQ(per[p3].padre, s12);
    EXPECT_EQ(per[p3].testo, QStringLiteral("Ponte termico 3 - Angolo tra pareti - K = 0,050 [W/m K]"));
    EXPECT_EQ(per[p3].icona, QStringLiteral("ponte_o"));
    EXPECT_FALSE(per.count(QStringLiteral("EdificioDatiGeometriciLocaleStrutturaPonte000005")));
    // Structures in slot order under their zone, the zone's after every fixed node.
    const auto pos = [&](const QString &k) { return std::find(ordine.begin(), ordine.end(), k) - ordine.begin(); };
    EXPECT_LT(pos(s1), pos(s2));
    EXPECT_LT(pos(s2), pos(s12));
    EXPECT_LT(pos(QStringLiteral("APERaccomandazioni")), pos(z1));

    DatiProgetto.metodo_pt = 1;
    std::map<QString, NodoAlbero> senza;
    for (const NodoAlbero &n : NodiAlberoProgetto())
        senza[n.chiave] = n;
    EXPECT_FALSE(senza.count(QStringLiteral("StruttureGeneraliPonti")));
    EXPECT_FALSE(senza.count(QStringLiteral("EdificioDatiGeometriciStruttureDisperdentiPonti")));
    EXPECT_TRUE(senza.count(p3));
}

TEST(Albero, ElementNodesUnderTheirOwnersInSlotOrder)
{
    LocaleProva it("it_IT.UTF-8");
    RiempiCasaProva();
    // Owners given out of slot order, bridges on a structure with a lower slot than theirs and the
    // other way round, bridges on a free slot and beyond the table.
    auto struttura = [](int s, int zona) {
        StruttureEdilizie[s].usato = QStringLiteral("S");
        StruttureEdilizie[s].zona_termica = zona;
        StruttureEdilizie[s].struttura_tipo = 1;
    };
    auto ponte = [](int v, int s) {
        PontiTermici[v].usato = QStringLiteral("S");
        PontiTermici[v].struttura_edilizia = s;
        PontiTermici[v].ponte_tipo = 1;
    };
    struttura(8, 2);
    struttura(MaxStruttureEdilizie, 1001);
    StruttureEdilizie[10].zona_termica = 1; // a free slot
    ponte(2, 12);
    ponte(8, 1);
    ponte(6, 10);
    ponte(9, MaxStruttureEdilizie + 1);
    ponte(MaxPontiTermici, 3);
    const auto breve = [](const QString &chiave) {
        QString k = chiave;
        for (const auto &[prefisso, sigla] : {std::pair{PrefissoPonte, "P"}, {PrefissoStruttura, "S"},
                                               {PrefissoZonaTermica, "Z"}, {PrefissoZonaTCost, "C"},
                                               {PrefissoZonaNR, "N"}})
            if (k.startsWith(QLatin1String(prefisso)))
                return QLatin1String(sigla) + QString::number(k.mid(static_cast<int>(qstrlen(prefisso))).toInt());
        return k.remove(QStringLiteral("EdificioDatiGeometrici"));
    };
    QStringList elementi;
    bool dopoFissi = false;
    for (const NodoAlbero &n : NodiAlberoProgetto()) {
        if (dopoFissi)
            elementi << breve(n.chiave) + QStringLiteral(" in ") + breve(n.padre);
        dopoFissi = dopoFissi || n.chiave == QLatin1String("APERaccomandazioni");
    }
    const QStringList attesi = {
        "Z1 in ZoneTermiche", "S1 in Z1", "P1 in S1", "P8 in S1", "S2 in Z1", "S12 in Z1", "P2 in S12", "P3 in S12",
        "Z2 in ZoneTermiche", "S3 in Z2", "P2000 in S3", "S8 in Z2", "Z3 in ZoneTermiche", "S4 in Z3",
        "C1 in ZoneTempCostante", "S6 in C1", "S2000 in C1", "N2 in ZoneNonRiscaldate", "S7 in N2", "P4 in S7",
    };
    EXPECT_EQ(elementi, attesi);
}

TEST_F(Finestra, TheTreeReselectsTheCurrentNodeAfterARebuild)
{
    w->carica_albero();
    w->AttivaNodo(QStringLiteral("EdificioDatiGeometriciLocale000002"));
    EXPECT_EQ(Selezionato(), QStringLiteral("EdificioDatiGeometriciLocale000002"));
    w->carica_albero();
    EXPECT_EQ(Selezionato(), QStringLiteral("EdificioDatiGeometriciLocale000002"));
    ZoneTermiche[2].usato = QStringLiteral("N");
    w->carica_albero();
    EXPECT_EQ(Selezionato(), QString());
}

// The window's lookup of a control by name answers what a walk of the window answers, also after the
// window changed since its index was made: a control made, renamed, deleted or taken out of the
// window, a name two controls bear, a control of another kind under the name.
TEST_F(Finestra, AControlByNameIsTheOneTheWalkFinds)
{
    const progetto::IndiceNomi indice(*w);
    const auto cammino = [&](const char *nome) { return w->findChild<QWidget *>(QString::fromLatin1(nome)); };
    const auto perNome = [&](const char *nome) { return w->Controllo(QString::fromLatin1(nome)); };
    QWidget *c10 = perNome("Combo10");
    ASSERT_NE(c10, nullptr);
    EXPECT_EQ(c10, cammino("Combo10"));
    QWidget *pagina = c10->parentWidget();

    c10->setObjectName(QStringLiteral("Combo10b"));
    EXPECT_EQ(perNome("Combo10"), nullptr);
    EXPECT_EQ(perNome("Combo10b"), c10);
    c10->setObjectName(QStringLiteral("Combo10"));
    EXPECT_EQ(perNome("Combo10"), c10);
    // The index's Combo18 renamed and another control renamed Combo18: the other one.
    QWidget *c18 = perNome("Combo18");
    ASSERT_NE(c18, nullptr);
    c18->setObjectName(QStringLiteral("Combo18b"));
    c10->setObjectName(QStringLiteral("Combo18"));
    EXPECT_EQ(perNome("Combo18"), c10);
    EXPECT_EQ(perNome("Combo10"), nullptr);
    c10->setObjectName(QStringLiteral("Combo10"));
    c18->setObjectName(QStringLiteral("Combo18"));

    auto *nuova = new QLineEdit(pagina);
    nuova->setObjectName(QStringLiteral("CasellaNuova"));
    EXPECT_EQ(perNome("CasellaNuova"), nuova);
    delete nuova;
    EXPECT_EQ(perNome("CasellaNuova"), nullptr);

    auto fuori = std::make_unique<QLineEdit>(pagina);
    fuori->setObjectName(QStringLiteral("CasellaFuori"));
    EXPECT_EQ(perNome("CasellaFuori"), fuori.get());
    fuori->setParent(nullptr);
    EXPECT_EQ(perNome("CasellaFuori"), nullptr);

    // Two controls under one name: the one the walk meets first, and the other once the first goes.
    auto *prima = new QLineEdit(pagina);
    prima->setObjectName(QStringLiteral("Doppia"));
    EXPECT_EQ(perNome("Doppia"), prima);
    auto *seconda = new QLineEdit(w->Pagina("vsIndexTab1", 0));
    seconda->setObjectName(QStringLiteral("Doppia"));
    EXPECT_EQ(perNome("Doppia"), cammino("Doppia"));
    cammino("Doppia")->setObjectName(QStringLiteral("Rinominata"));
    EXPECT_EQ(perNome("Doppia"), cammino("Doppia"));
    EXPECT_NE(perNome("Doppia"), nullptr);

    // A caption and a box under one name: each kind finds its own.
    auto *etichetta = new QLabel(pagina);
    etichetta->setObjectName(QStringLiteral("Stessa"));
    auto *casella = new QLineEdit(pagina);
    casella->setObjectName(QStringLiteral("Stessa"));
    EXPECT_EQ(w->PerNome<QLineEdit>(QStringLiteral("Stessa")), casella);
    EXPECT_EQ(w->PerNome<QLabel>(QStringLiteral("Stessa")), etichetta);
    EXPECT_EQ(w->PerNome<QPushButton>(QStringLiteral("Stessa")), nullptr);
}

// ---- Navigation ----

TEST_F(Finestra, EveryTreeKeyShowsItsPage)
{
    w->carica_albero();
    // Every node of the tree, fixed or element, names a page the window can show, and the pages'
    // keys are the tree's.
    for (const NodoAlbero &n : NodiAlberoProgetto()) {
        if (n.chiave == QLatin1String("Root"))
            continue;
        EXPECT_TRUE(DestinazioneDiNodo(n.chiave).trovato) << n.chiave.toStdString();
    }
    struct Caso {
        const char *chiave;
        std::vector<std::pair<const char *, int>> pagine;
    };
    const Caso casi[] = {
        {"EdificioDati Generali", {{"vsIndexTab1", 1}, {"vsIndexTab2", 0}}},
        {"EdificioLocalitàVenti", {{"vsIndexTab1", 1}, {"vsIndexTab2", 1}, {"vsIndexTab4", 2}}},
        {"StruttureGeneraliPonti", {{"vsIndexTab2", 2}, {"vsIndexTab7", 1}}},
        {"EdificioDatiGeometriciZoneNonRiscaldate", {{"vsIndexTab2", 3}, {"vsIndexTab8", 1}, {"vsIndexTab5", 2}}},
        {"EdificioDatiGeometriciStruttureDisperdentiPonti", {{"vsIndexTab8", 2}, {"vsIndexTab6", 1}}},
        {"ImpiantiT", {{"vsIndexTab1", 2}, {"C1TabImpianti", 5}}},
        {"ImpiantoTermicoTubazioni", {{"vsIndexTab1", 2}, {"vsIndexTab3", 1}}},
        {"EnergieRinnovabiliCogenerazione", {{"vsIndexTab1", 3}, {"C1Tab4", 4}}},
        {"APERaccomandazioni", {{"vsIndexTab1", 4}, {"C1Tab5", 1}}},
        {"Dati generali", {{"vsIndexTab1", 0}}},
    };
    for (const Caso &c : casi) {
        const QString k = QString::fromUtf8(c.chiave);
        w->AttivaNodo(k);
        for (const auto &[schede, pagina] : c.pagine)
            EXPECT_EQ(Pag(schede), pagina) << c.chiave << " " << schede;
        EXPECT_EQ(w->NodoCorrente, k);
        if (k != QLatin1String("ImpiantoTermicoTubazioni")) {
            EXPECT_EQ(Selezionato(), k);
        }
    }
    // "Edificio" keeps the inner page last left.
    w->AttivaNodo(QStringLiteral("EdificioLocalità"));
    w->AttivaNodo(QStringLiteral("Dati generali"));
    w->AttivaNodo(QStringLiteral("Edificio"));
    EXPECT_EQ(Pag("vsIndexTab1"), 1);
    EXPECT_EQ(Pag("vsIndexTab2"), 1);
}

TEST_F(Finestra, ThePageTablesAgreeWithTheTabsAndTheTree)
{
    std::set<QString> pagine;
    for (const DescrizionePagina &p : PagineProgetto()) {
        const QString chiave = QString::fromUtf8(p.chiave);
        pagine.insert(chiave);
        // The way to the page ends on a tab that carries its key, on the list or card of a library tab,
        // or on an inner tab without keys of a keyed page on the way.
        const PassoSchede &ultimo = p.percorso.back();
        const QString chiaveTab = w->Schede(QString::fromLatin1(ultimo.schede))->TabKey(ultimo.pagina);
        bool sulPercorso = false;
        for (const PassoSchede &passo : p.percorso)
            sulPercorso |= w->Schede(QString::fromLatin1(passo.schede))->TabKey(passo.pagina) == chiave;
        EXPECT_TRUE(chiaveTab == chiave || chiaveTab == chiave + QStringLiteral("Elenco") ||
                    chiaveTab == chiave + QStringLiteral("Scheda") || (chiaveTab.isEmpty() && sulPercorso))
            << p.chiave;
        // AttivaNodo takes the same way.
        const DestinazioneNodo d = DestinazioneDiNodo(chiave);
        ASSERT_TRUE(d.trovato) << p.chiave;
        for (std::size_t i = 0; i < d.percorso.size(); ++i) {
            EXPECT_STREQ(d.percorso[i].schede, p.percorso[i].schede) << p.chiave;
            EXPECT_EQ(d.percorso[i].pagina, p.percorso[i].pagina) << p.chiave;
        }
        for (const Legame &l : p.caselle) {
            EXPECT_TRUE(ElementoRisolto(l.dove, l.elemento)) << p.chiave << " " << l.indice;
        }
    }
    RiempiCasaProva();
    DatiProgetto.metodo_pt = 0;
    std::set<QString> albero;
    for (const NodoAlbero &n : NodiAlberoProgetto())
        if (!n.chiave.startsWith(QLatin1String("EdificioDatiGeometriciLocale")) &&
            !n.chiave.startsWith(QLatin1String("EdificioDatiGeometriciZona")))
            albero.insert(n.chiave);
    albero.erase(QStringLiteral("Root"));
    EXPECT_EQ(albero, pagine);
}

TEST_F(Finestra, EdgeCasesOfTheKeys)
{
    w->resize(1200, 800);
    w->show();
    QApplication::processEvents();
    w->carica_albero();
    w->AttivaNodo(QStringLiteral("APECertificazione"));
    // A key that names no page changes no page and is the current node all the same; the tree shows
    // its node, or none.
    const auto fermo = [&](const char *chiave, const char *nodo = "") {
        w->AttivaNodo(QStringLiteral("APECertificazione"));
        w->AttivaNodo(QString::fromUtf8(chiave));
        EXPECT_EQ(Pag("vsIndexTab1"), 4) << chiave;
        EXPECT_EQ(w->NodoCorrente, QString::fromUtf8(chiave));
        EXPECT_EQ(Selezionato(), QString::fromUtf8(nodo)) << chiave;
    };
    fermo("");
    fermo("Root", "Root");
    fermo("edificio");
    fermo("EdificioDatiGeometriciLocale000000");
    fermo("EdificioDatiGeometriciLocale000101");               // beyond the 100 zones
    fermo("EdificioDatiGeometriciLocaleStruttura002001");      // beyond the 2000 structures
    fermo("EdificioDatiGeometriciLocaleStrutturaPonte0000x1");
    // A thermal zone shows its sheet with its column in view and selects its node.
    w->AttivaNodo(QStringLiteral("EdificioDatiGeometriciLocale000003"));
    EXPECT_EQ(Pag("vsIndexTab5"), 0);
    EXPECT_EQ(w->Griglia(QStringLiteral("VSGrid1(0)"))->LeftCol(), 3);
    EXPECT_EQ(Selezionato(), QStringLiteral("EdificioDatiGeometriciLocale000003"));
    // Chosen: constant-temperature and unheated zones show theirs the same way.
    w->AttivaNodo(QStringLiteral("EdificioDatiGeometriciZonaNR000002"));
    EXPECT_EQ(Pag("vsIndexTab5"), 2);
    EXPECT_EQ(Selezionato(), QStringLiteral("EdificioDatiGeometriciZonaNR000002"));
    w->AttivaNodo(QStringLiteral("EdificioDatiGeometriciLocaleStruttura000012"));
    EXPECT_EQ(Pag("vsIndexTab6"), 0);
    EXPECT_EQ(w->Griglia(QStringLiteral("VSFlexGrid3(1)"))->LeftCol(), 12);
    // The plant group only, for the key that asks a page vsIndexTab3 does not have.
    w->AttivaNodo(QStringLiteral("ImpiantiL"));
    w->AttivaNodo(QStringLiteral("ImpiantoTermicoUTA"));
    EXPECT_EQ(Pag("vsIndexTab1"), 2);
    EXPECT_EQ(Pag("C1TabImpianti"), 4);
}

TEST_F(Finestra, ATabSwitchSelectsItsNode)
{
    w->carica_albero();
    w->AttivaNodo(QStringLiteral("EnergieRinnovabili"));
    w->Schede(QStringLiteral("C1Tab4"))->SetCurrTab(2);
    EXPECT_EQ(w->NodoCorrente, QStringLiteral("EnergieRinnovabiliBiomasse"));
    EXPECT_EQ(Selezionato(), QStringLiteral("EnergieRinnovabiliBiomasse"));
    // The list and card tabs of the library take no part.
    w->AttivaNodo(QStringLiteral("StruttureGeneraliStrutture"));
    w->Schede(QStringLiteral("C1Tab1(0)"))->SetCurrTab(1);
    EXPECT_EQ(w->NodoCorrente, QStringLiteral("StruttureGeneraliStrutture"));
    // A click in the unheated-zone sheet selects the zone's node.
    FlexGrid *g = w->Griglia(QStringLiteral("VSGrid1(4)"));
    g->SetCol(2);
    emit g->Click();
    EXPECT_EQ(Selezionato(), QStringLiteral("EdificioDatiGeometriciZonaNR000002"));
    // A page's key that names no page is the current node too, its node or none selected.
    for (const auto &[chiave, nodo] : {std::pair{"Root", "Root"}, std::pair{"", ""}, std::pair{"Nessuna", ""}}) {
        w->sincronizza_albero(QStringLiteral("ImpiantiH"));
        w->sincronizza_albero(QString::fromLatin1(chiave));
        EXPECT_EQ(w->NodoCorrente, QString::fromLatin1(chiave));
        EXPECT_EQ(Selezionato(), QString::fromLatin1(nodo)) << chiave;
    }
}

TEST(Comandi, PageDependentCommandsOverTabStates)
{
    using Stato = std::map<std::string, int>;
    struct Caso {
        Stato pagine;
        bool disegno, struttura, ponte, clima, generatore;
    };
    const Caso casi[] = {
        {{{"vsIndexTab1", 1}, {"vsIndexTab2", 3}, {"vsIndexTab8", 0}}, true, false, false, false, false},
        {{{"vsIndexTab1", 1}, {"vsIndexTab2", 2}, {"vsIndexTab8", 0}, {"vsIndexTab7", 0}}, false, true, false, false, false},
        {{{"vsIndexTab1", 1}, {"vsIndexTab2", 2}, {"vsIndexTab7", 1}}, false, false, true, false, false},
        {{{"vsIndexTab1", 1}, {"vsIndexTab2", 1}, {"vsIndexTab7", 1}}, false, false, false, true, false},
        {{{"vsIndexTab1", 3}, {"vsIndexTab2", 1}}, false, false, false, false, false},
        {{{"vsIndexTab1", 2}, {"vsIndexTab3", 0}, {"vsIndexTab33", 0}, {"C1TabImpianti", 4}}, false, false, false, false, true},
        {{{"vsIndexTab1", 2}, {"vsIndexTab3", 0}, {"vsIndexTab33", 1}}, false, false, false, false, false},
        {{{"vsIndexTab1", 0}, {"vsIndexTab2", 3}, {"vsIndexTab8", 0}}, false, false, false, false, false},
    };
    for (const Caso &c : casi) {
        const StatoComandiPagina s = ComandiDiPagina(
            [](const char *schede, const void *ctx) {
                const Stato &st = *static_cast<const Stato *>(ctx);
                const auto it = st.find(schede);
                return it == st.end() ? -1 : it->second;
            },
            &c.pagine);
        EXPECT_EQ(s.disegno, c.disegno);
        EXPECT_EQ(s.struttura, c.struttura);
        EXPECT_EQ(s.ponte, c.ponte);
        EXPECT_EQ(s.datiClimatici, c.clima);
        EXPECT_EQ(s.generatore, c.generatore);
        EXPECT_EQ(s.separatore, c.struttura || c.ponte || c.clima || c.generatore);
    }
}

// ---- Fixed lists ----

QStringList Voci(const QComboBox *c)
{
    QStringList v;
    for (int i = 0; i < c->count(); ++i)
        v << c->itemText(i);
    return v;
}

TEST_F(Finestra, FixedListsHoldTheirItemsExactly)
{
    for (const ListaFissa &f : ListeFisseProgetto()) {
        const QComboBox *c = w->Lista(QString::fromLatin1(f.lista));
        ASSERT_NE(c, nullptr) << f.lista;
        EXPECT_EQ(c->count(), static_cast<int>(f.voci.size())) << f.lista;
        if (f.legame.elemento) {
            EXPECT_TRUE(ElementoRisolto(f.legame.dove, f.legame.elemento)) << f.lista << " " << f.legame.elemento;
        }
    }
    const auto voce = [&](const char *lista, int i) { return w->Lista(QString::fromLatin1(lista))->itemText(i); };
    EXPECT_EQ(voce("ComboGeneratore(7)", 2), QStringLiteral("A condensazione "));
    EXPECT_EQ(voce("ComboTele(0)", 1), QStringLiteral("Olio combustibile "));
    EXPECT_EQ(voce("Combo12", 7), QStringLiteral("Sottotetto: altro tetto non isolato "));
    EXPECT_EQ(voce("ComboGeneratoreBiomasse", 5), QStringLiteral("A caricamento automatico con ventilatore  - Fluido term. aria"));
    EXPECT_EQ(voce("ComboAmbito2015", 5), QStringLiteral("Ristrutturazione importante di \"I livello\""));
    EXPECT_EQ(voce("ComboTipologiaSistema", 2), QStringLiteral("Sistemi idronici \"aria-acqua\" (raffreddati ad aria)"));
    EXPECT_EQ(voce("Combo24", 1), QStringLiteral("Interr. della circol. a temp. ambiente raggiunta "));
    EXPECT_EQ(voce("Combo10", 3), QStringLiteral("> 60"));
    EXPECT_EQ(voce("ComboGeneratoreBiomasseTemp", 3), QStringLiteral(">60"));
    EXPECT_EQ(voce("ComboFattoreSporcamento", 0), QStringLiteral("0,02202"));
    EXPECT_EQ(voce("Combo1", 14), QStringLiteral("E.8 Attività industriali ed artigianali e assimilabili"));
    EXPECT_EQ(voce("Combo16", 12), QStringLiteral("Generatore a GPL di tipo istantaneo tipo C senza pilota"));
    EXPECT_EQ(voce("Combo1m", 20), QStringLiteral("Vetro"));
    EXPECT_EQ(w->Lista(QStringLiteral("Combo1m"))->currentText(), QStringLiteral("Nessuno"));
    EXPECT_TRUE(w->Lista(QStringLiteral("Combo1m"))->itemIcon(0).isNull());
    EXPECT_FALSE(w->Lista(QStringLiteral("Combo1m"))->itemIcon(2).isNull());
    EXPECT_FALSE(w->Lista(QStringLiteral("Combo1m"))->itemIcon(20).isNull());
    EXPECT_EQ(w->Lista(QStringLiteral("ComboAmbito2015"))->currentIndex(), -1);
    const QStringList ascensori = Voci(w->Lista(QStringLiteral("ComboAscensore(1)")));
    ASSERT_EQ(ascensori.size(), 20);
    EXPECT_EQ(ascensori.front(), QStringLiteral("1"));
    EXPECT_EQ(ascensori.back(), QStringLiteral("20"));
    EXPECT_EQ(Voci(w->Lista(QStringLiteral("Combo34"))), Voci(w->Lista(QStringLiteral("Combo37"))));
    EXPECT_EQ(w->Lista(QStringLiteral("Combo34"))->count(), 15);
    EXPECT_EQ(Voci(w->Lista(QStringLiteral("Combo12"))), Voci(w->Lista(QStringLiteral("Combo12ACS"))));
    EXPECT_EQ(w->Lista(QStringLiteral("Combo12"))->count(), 13);
    EXPECT_EQ(w->Lista(QStringLiteral("Combo1"))->toolTip(),
              QStringLiteral("Classificazione generale dell'edificio come all'art 3 del D.P.R. 412/93"));
    // A second window duplicates nothing.
    w.reset();
    w = std::make_unique<progetto>();
    EXPECT_EQ(w->Lista(QStringLiteral("Combo21"))->count(), 4);
    EXPECT_EQ(w->Lista(QStringLiteral("ComboAscensore(1)"))->count(), 20);
}

TEST_F(Finestra, AUsersChoiceStoresItsForm)
{
    QComboBox *tipo = w->Lista(QStringLiteral("ComboGeneratore(5)"));
    tipo->setCurrentIndex(3);
    emit tipo->activated(3);
    EXPECT_EQ(DatiProgetto.tipog, QStringLiteral("T"));
    EXPECT_TRUE(ProgettoModificato);
    QComboBox *cat = w->Lista(QStringLiteral("Combo1"));
    emit cat->activated(1);
    EXPECT_EQ(DatiProgetto.categoria, QStringLiteral("E.1(1) esclusi collegi, case di pena, conventi e caserme"));
}

// ---- Sheets ----

class Fogli : public Finestra, public ::testing::WithParamInterface<const char *> {};

TEST_P(Fogli, LibraryListsAndSheetsOfTheHouse)
{
    LocaleProva locale(GetParam());
    const QString sep = QString(QLocale().decimalPoint());
    const auto n = [&](const char *t) { return QString::fromLatin1(t).replace(QLatin1Char('.'), sep); };
    w->VisualizzaProgetto();
    EXPECT_FALSE(VisualizzazioneProgettoInCorso);
    // Library lists: every code, data only in the rows of types in use.
    EXPECT_EQ(Cella("VSFlexGrid1", 0, 2), QStringLiteral("K [W/m² K]"));
    EXPECT_EQ(Cella("VSFlexGrid1", 1, 0), QStringLiteral("S1"));
    EXPECT_EQ(Cella("VSFlexGrid1", 200, 0), QStringLiteral("S200"));
    EXPECT_EQ(Cella("VSFlexGrid1", 1, 1), QStringLiteral("Muro in laterizio isolato"));
    EXPECT_EQ(Cella("VSFlexGrid1", 1, 2), n("0.283"));
    EXPECT_EQ(Cella("VSFlexGrid1", 2, 2), n("1.500"));
    EXPECT_EQ(Cella("VSFlexGrid1", 4, 1), QString());
    EXPECT_EQ(Cella("VSFlexGrid2", 0, 2), QStringLiteral("K [W/m K]"));
    EXPECT_EQ(Cella("VSFlexGrid2", 7, 0), QStringLiteral("P7"));
    EXPECT_EQ(Cella("VSFlexGrid2", 1, 2), n("0.050"));
    EXPECT_EQ(w->Griglia(QStringLiteral("VSFlexGrid1"))->Rows(), 201);
    // Thermal zones.
    EXPECT_EQ(Cella("VSGrid1(0)", 0, 37), QStringLiteral("37"));
    EXPECT_EQ(Cella("VSGrid1(0)", 2, 1), QStringLiteral("12346"));
    EXPECT_EQ(Cella("VSGrid1(0)", 2, 2), n("850.3"));
    EXPECT_EQ(Cella("VSGrid1(0)", 5, 1), n("850.25"));
    EXPECT_EQ(Cella("VSGrid1(0)", 7, 1), QStringLiteral("Calcolata"));
    EXPECT_EQ(Cella("VSGrid1(0)", 7, 2), n("-999.0"));
    EXPECT_EQ(Cella("VSGrid1(0)", 8, 1), QStringLiteral("Calcolato"));
    EXPECT_EQ(Cella("VSGrid1(0)", 8, 2), n("0.930"));
    EXPECT_EQ(Cella("VSGrid1(0)", 9, 1), QStringLiteral("Calcolato"));
    EXPECT_EQ(Cella("VSGrid1(0)", 9, 2), n("0.970"));
    EXPECT_EQ(Cella("VSGrid1(0)", 10, 1), QStringLiteral("Soggiorno"));
    EXPECT_EQ(Cella("VSGrid1(0)", 10, 2), QString());
    EXPECT_EQ(Cella("VSGrid1(0)", 1, 4), QString());
    EXPECT_EQ(Cella("VSGrid1(0)", 10, 0), QStringLiteral("Note descrittive"));
    // Constant-temperature zone next to zone 0; unheated zone with its factor given.
    EXPECT_EQ(Cella("VSGrid1(3)", 1, 1), n("18.0"));
    EXPECT_EQ(Cella("VSGrid1(3)", 2, 1), QString());
    EXPECT_EQ(Cella("VSGrid1(4)", 2, 2), n("0.80"));
    EXPECT_EQ(Cella("VSGrid1(4)", 3, 2), QString());
    EXPECT_EQ(Cella("VSGrid1(4)", 5, 2), QString());
    EXPECT_EQ(Cella("VSGrid1(4)", 1, 2), QStringLiteral("1"));
    // Placed structures.
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 0, 0), QStringLiteral("Strutture"));
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 0, 1999), QStringLiteral("1999"));
    EXPECT_EQ(w->Griglia(QStringLiteral("VSFlexGrid3(1)"))->Rows(), 9);
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 1, 1), QStringLiteral("S1"));
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 1, 7), QStringLiteral("S"));
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 2, 1), QStringLiteral("ZT01"));
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 2, 6), QStringLiteral("ZTC01"));
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 2, 7), QStringLiteral("ZNR02"));
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 2, 5), QString());      // owner 1000
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 3, 1), QStringLiteral("12346"));
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 3, 2), n("12.30"));
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 4, 2), n("1.500"));
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 6, 1), QStringLiteral("esterno"));
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 6, 4), QStringLiteral("terreno"));
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 6, 6), QString());      // adjacency 500
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 6, 12), QStringLiteral("ZTC02"));
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 8, 2), QStringLiteral("Finestra sud"));
    FlexGrid *s = w->Griglia(QStringLiteral("VSFlexGrid3(1)"));
    EXPECT_TRUE(s->CellFontBold(1, 1));
    EXPECT_EQ(s->CellBackColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(s->CellBackColor(1, 2), QColor(0, 255, 255));
    // Exposure: recomputed and shown; "NS" and blank keep the stored area and their cells.
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 5, 1), QStringLiteral("S "));
    EXPECT_NE(StruttureEdilizie[1].areaeq, 99.0f);
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 7, 1), FormatoDimensione(StruttureEdilizie[1].areaeq, "####0.00"));
    EXPECT_NE(StruttureEdilizie[2].areaeq, 99.0f);
    EXPECT_FLOAT_EQ(StruttureEdilizie[3].areaeq, 99.0f);
    EXPECT_FLOAT_EQ(StruttureEdilizie[4].areaeq, 99.0f);
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 5, 3), QString());
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 7, 4), QString());
    // Placed bridges.
    EXPECT_EQ(Cella("VSFlexGrid3(2)", 0, 0), QStringLiteral("Ponti termici"));
    EXPECT_EQ(Cella("VSFlexGrid3(2)", 1, 1), QStringLiteral("P1"));
    EXPECT_EQ(Cella("VSFlexGrid3(2)", 1, 4), QStringLiteral("P"));
    EXPECT_EQ(Cella("VSFlexGrid3(2)", 2, 4), QStringLiteral("7"));
    EXPECT_EQ(Cella("VSFlexGrid3(2)", 2, 5), QString());
    EXPECT_EQ(Cella("VSFlexGrid3(2)", 3, 1), n("12.50"));
    EXPECT_EQ(Cella("VSFlexGrid3(2)", 4, 1), n("0.050"));
    // Both tab sets offer the bridges.
    EXPECT_EQ(w->Schede(QStringLiteral("vsIndexTab7"))->NumTabs(), 2);
    EXPECT_EQ(w->Schede(QStringLiteral("vsIndexTab6"))->NumTabs(), 2);
}

INSTANTIATE_TEST_SUITE_P(Locali, Fogli, ::testing::Values("C", "it_IT.UTF-8"));

TEST_F(Finestra, CoolingButtonsFollowTheZonesInUse)
{
    w->VisualizzaProgetto();
    QPushButton *zero = w->CommandRaffrescamentoZonaTermica(0);
    QPushButton *tre = w->CommandRaffrescamentoZonaTermica(3);
    ASSERT_NE(tre, nullptr);
    EXPECT_EQ(tre->text(), QStringLiteral("Impianto di raffrescamento Zona termica n. 3"));
    EXPECT_EQ(tre->size(), zero->size());
    EXPECT_EQ(tre->parentWidget(), zero->parentWidget());
    EXPECT_EQ(w->CommandRaffrescamentoZonaTermica(4), nullptr);
    int zonaCliccata = 0;
    serviziPagineProgetto().RaffrescamentoZona = [&](int z) { zonaCliccata = z; };
    tre->click();
    EXPECT_EQ(zonaCliccata, 3);
    serviziPagineProgetto().RaffrescamentoZona = nullptr;
    // A zone no longer in use loses its button at the next display.
    ZoneTermiche[3].usato = QStringLiteral("N");
    w->VisualizzaProgetto();
    EXPECT_EQ(w->CommandRaffrescamentoZonaTermica(3), nullptr);
    EXPECT_NE(w->CommandRaffrescamentoZonaTermica(2), nullptr);
}

// What a user sees of the cooling page at the window's usual sizes (the main window's 70 % of a
// 1280 x 1000 screen, a large one, a small one): the three zone buttons, the cadastral code and the
// installation year with their captions, no two of them on one another.
TEST_F(Finestra, TheCoolingPageZoneButtonsCoverNoBox)
{
    LocaleProva it("it_IT.UTF-8");
    w->show();
    w->VisualizzaProgetto();
    w->AttivaNodo(QStringLiteral("ImpiantiC"));
    QWidget *pagina = w->CommandRaffrescamentoZonaTermica(1)->parentWidget()->parentWidget();
    QWidget *catasto = pagina->findChild<QWidget *>(QStringLiteral("TextAPE(6)"));
    QWidget *anno = pagina->findChild<QWidget *>(QStringLiteral("TextAPE(46)"));
    ASSERT_NE(catasto, nullptr);
    ASSERT_NE(anno, nullptr);
    for (const QSize dimensione : {QSize(896, 800), QSize(1400, 1000), QSize(640, 480)}) {
        SCOPED_TRACE(dimensione.width());
        w->resize(dimensione);
        QApplication::processEvents();
        std::vector<std::pair<QString, QRect>> visti;
        for (QWidget *c : pagina->findChildren<QWidget *>()) {
            const bool controllo = qobject_cast<QLineEdit *>(c) || qobject_cast<QPushButton *>(c) || qobject_cast<QLabel *>(c) ||
                                   qobject_cast<QComboBox *>(c);
            if (controllo && c->isVisibleTo(pagina))
                visti.emplace_back(c->objectName().isEmpty() ? c->property("text").toString() : c->objectName(),
                                   QRect(c->mapTo(pagina, QPoint(0, 0)), c->size()));
        }
        // The two boxes, their two captions and the three buttons.
        ASSERT_GE(visti.size(), 7u);
        for (std::size_t i = 0; i < visti.size(); ++i)
            for (std::size_t j = i + 1; j < visti.size(); ++j)
                EXPECT_FALSE(visti[i].second.intersects(visti[j].second))
                    << visti[i].first.toStdString() << " su " << visti[j].first.toStdString();
        EXPECT_TRUE(catasto->isVisibleTo(pagina));
        EXPECT_TRUE(anno->isVisibleTo(pagina));
        if (dimensione.width() == 896)
            w->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/pagina_raffrescamento.png"));
    }
}

// ---- Typed fields ----

TEST_F(Finestra, OnlyChangedEnabledBoxesAreCommitted)
{
    LocaleProva it("it_IT.UTF-8");
    SeparatoreDecimale = QStringLiteral(",");
    static Legame pompa;
    pompa.indice = 9061;
    pompa.elemento = "acqua_calda_pompa_collegamento_watt";
    pompa.minimo = -1;
    pompa.massimo = 10000;
    pompa.etichetta = "Pot. elettrica pompa colleg.";
    pompa.genere = 1;
    pompa.modello = "#########0";
    pompa.filtro = FiltroLegame::SenzaSegno;
    static Legame anno;
    anno = pompa;
    anno.indice = 9062;
    anno.elemento = "potenza_utile";
    DatiProgetto.acqua_calda_pompa_collegamento_watt = 1.5f;
    DatiProgetto.potenza_utile = 24;
    QWidget *pagina = w->Pagina("C1TabImpianti", 2);
    auto *a = qobject_cast<QLineEdit *>(w->AggiungiCasella(pompa, pagina));
    auto *b = qobject_cast<QLineEdit *>(w->AggiungiCasella(anno, pagina));
    EXPECT_EQ(a->text(), QStringLiteral("2"));
    w->ConfermaCampiProgetto();
    EXPECT_FLOAT_EQ(DatiProgetto.acqua_calda_pompa_collegamento_watt, 1.5f);
    a->setText(QStringLiteral("3"));
    w->ConfermaCampiProgetto();
    EXPECT_FLOAT_EQ(DatiProgetto.acqua_calda_pompa_collegamento_watt, 3);
    b->setText(QStringLiteral("40"));
    b->setEnabled(false);
    w->ConfermaCampiProgetto();
    EXPECT_FLOAT_EQ(DatiProgetto.potenza_utile, 24);
    EXPECT_EQ(w->TestoCasella(9061), std::optional<QString>(QStringLiteral("3")));
    EXPECT_EQ(w->TestoCasella(9999), std::nullopt);
    EXPECT_FALSE(ConfermaCampiInCorso);
}

TEST_F(Finestra, PictureBoxesRedrawWhenResized)
{
    QImage figura(100, 50, QImage::Format_RGB32);
    figura.fill(Qt::darkRed);
    ImmaginiStruttureTipo[1] = Png(figura);
    w->StrutturaSelezionata = 1;
    w->resize(1200, 900);
    w->show();
    w->AttivaNodo(QStringLiteral("StruttureGeneraliStrutture"));
    w->Schede(QStringLiteral("C1Tab1(0)"))->SetCurrTab(1);
    w->Schede(QStringLiteral("C1Tab2"))->SetCurrTab(1);
    QApplication::processEvents();
    QWidget *box = w->findChild<QWidget *>(QStringLiteral("Picture2"));
    ASSERT_NE(box, nullptr);
    box->setMinimumHeight(0);
    box->setFixedSize(402, 102);   // 400 x 100 inside the frame
    QApplication::processEvents();
    const QLabel *img = box->findChild<QLabel *>(QStringLiteral("Image2"));
    const QRect dentro = box->contentsRect();
    // The height limits: 200 x 100, centred across.
    EXPECT_EQ(img->height(), dentro.height());
    EXPECT_EQ(img->width(), 2 * dentro.height());
    EXPECT_EQ(img->x(), dentro.left() + (dentro.width() - img->width()) / 2);
    int grafici = 0;
    serviziPagineProgetto().TracciaGraficoEER = [&] { ++grafici; };
    w->AttivaNodo(QStringLiteral("ImpiantiH"));
    w->Schede(QStringLiteral("vsIndexTab33"))->SetCurrTab(1);
    w->Schede(QStringLiteral("vsIndexTab10"))->SetCurrTab(2);
    w->Schede(QStringLiteral("C1Tab6"))->SetCurrTab(2);   // the switch to the chart draws it
    EXPECT_GE(grafici, 1);
    const int prima = grafici;
    w->findChild<QWidget *>(QStringLiteral("PictureEER"))->setFixedSize(300, 200);
    QApplication::processEvents();
    EXPECT_GT(grafici, prima);
    serviziPagineProgetto().TracciaGraficoEER = nullptr;
}

// ---- Esc ----

TEST_F(Finestra, EscClearsThePendingPlanCommandAndThePanel)
{
    w->show();
    registro.ScriviPannello(1, QStringLiteral("Selezionare il primo punto"));
    StatoComandoDisegno.ComandoPan = -1;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::ShiftModifier);
    QApplication::sendEvent(w->Lista(QStringLiteral("ComboAmbito2015")), &esc);
    EXPECT_EQ(StatoComandoDisegno.ComandoPan, 0);
    EXPECT_EQ(registro.TestoPannello(1), QString());
}

// ---- Layout ----

TEST_F(Finestra, TheSplitterFollowsTheLeftButtonOnly)
{
    w->resize(1000, 600);
    w->show();
    const int prima = w->LarghezzaAlberoTwips();
    w->TrascinaDivisore(2, 500);
    EXPECT_EQ(w->LarghezzaAlberoTwips(), prima);
    w->TrascinaDivisore(1, -100000);
    EXPECT_EQ(w->LarghezzaAlberoTwips(), 0);
    EXPECT_EQ(w->Schede(QStringLiteral("vsIndexTab1"))->x(), w->picVert->width());
    w->TrascinaDivisore(1, 1000000);
    EXPECT_EQ(w->Schede(QStringLiteral("vsIndexTab1"))->width(), 0);
}

} // namespace
