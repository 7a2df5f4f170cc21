// The exposure, adjacency, owner-zone and code boxes, with a scripted provider behind their lists and
// the ground dialog, and the sheet's reading of their answers.
#include "dialogs/caselle_scelta.h"

#include "common/registro_messaggi.h"
#include "dialogs/fornitore_dialoghi.h"
#include "model/libreria.h"
#include "model/progetto.h"
#include "model/strutture.h"
#include "model/zone.h"
#include "servizi_finestre/frm_msg_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

class FornitoreScritto final : public FornitoreDialoghi {
public:
    FornitoreScritto() { InstallaFornitoreDialoghi(this); }
    ~FornitoreScritto() override { InstallaFornitoreDialoghi(nullptr); }
    RispostaDialogo Mostra(const QString &nome, const QVariantMap &ingresso) override
    {
        chiamate.push_back({nome, ingresso});
        const auto r = risposte.find(nome);
        return r != risposte.end() ? r->second(ingresso) : RispostaDialogo{};
    }
    std::map<QString, std::function<RispostaDialogo(const QVariantMap &)>> risposte;
    std::vector<std::pair<QString, QVariantMap>> chiamate;
};

// A list that answers its row `riga` (1-based) with `esito`.
std::function<RispostaDialogo(const QVariantMap &)> Riga(int riga, const QString &esito)
{
    return [=](const QVariantMap &) {
        EsitoDialogo = esito;
        return RispostaDialogo{!esito.isEmpty(), {{QStringLiteral("esito"), esito}, {QStringLiteral("indice"), riga}}};
    };
}

class CaselleScelta : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 1; i <= 8; ++i) {
            ztc_[i] = ZoneATemperaturaCostante[i];
            znr_[i] = ZoneNonRiscaldate[i];
            tipi_[i] = StruttureEdilizieTipo[i];
        }
        struttura_ = StruttureEdilizie[7];
        for (int i = 1; i <= 8; ++i) {
            ZoneATemperaturaCostante[i].usato = QString();
            ZoneNonRiscaldate[i].usato = QString();
            StruttureEdilizieTipo[i].usato = QString();
        }
        ZoneATemperaturaCostante[5].usato = QStringLiteral("S");
        ZoneATemperaturaCostante[5].zona_termica = 4;
        ZoneNonRiscaldate[7].usato = QStringLiteral("S");
        StruttureEdilizie[7].zona_termica = 3;
    }
    void TearDown() override
    {
        for (int i = 1; i <= 8; ++i) {
            ZoneATemperaturaCostante[i] = ztc_[i];
            ZoneNonRiscaldate[i] = znr_[i];
            StruttureEdilizieTipo[i] = tipi_[i];
        }
        StruttureEdilizie[7] = struttura_;
    }
    template <class C> std::unique_ptr<C> Apri(const QString &esito)
    {
        EsitoDialogo = esito;
        auto c = std::make_unique<C>();
        c->slotStruttura = 7;
        c->Carica();
        return c;
    }

    RegistroMessaggi registro_;
    FornitoreScritto fornitore_;
    std::array<ZonaATemperaturaCostante, 9> ztc_;
    std::array<ZonaNonRiscaldata, 9> znr_;
    std::array<StrutturaEdiliziaTipo, 9> tipi_;
    StrutturaEdilizia struttura_;
};

// The structure sheet shows an exposure answer so.
QString CellaEsposizione(const QString &esito)
{
    return esito == QLatin1String("NS") ? QString() : esito == QLatin1String("OZ") ? QStringLiteral("orizz.") : esito;
}

} // namespace

TEST_F(CaselleScelta, ExposureAnswersItsCodes)
{
    const std::pair<int, const char *> attese[] = {{0, "NS"}, {1, ""},  {2, "N"},  {3, "S"},  {4, "O"},  {5, "E"},
                                                   {6, "NE"}, {7, "NO"}, {8, "SO"}, {9, "SE"}, {11, "OZ"}};
    for (const auto &[indice, esito] : attese) {
        auto d = Apri<ControlloreEsposizione>(QStringLiteral("N "));
        d->Premi(NomePulsante(indice));
        EXPECT_TRUE(d->Chiuso());
        EXPECT_EQ(EsitoDialogo, QString::fromLatin1(esito)) << indice;
    }
    auto d = Apri<ControlloreEsposizione>(QStringLiteral("SE"));
    EXPECT_EQ(d->Testo(NomePulsante(11)), "Superficie orizzontale");
    EXPECT_TRUE(d->Controllo(NomePulsante(0)).predefinito);
    // The close box answers the exposure passed in.
    d->ChiudiDaTitolo();
    EXPECT_EQ(EsitoDialogo, "SE");
    EXPECT_EQ(CellaEsposizione(QStringLiteral("OZ")), "orizz.");
    EXPECT_EQ(CellaEsposizione(QStringLiteral("NS")), QString());
}

TEST_F(CaselleScelta, AdjacencyOfAThermalZoneStructure)
{
    for (const auto &[indice, esito] : {std::pair{3, "esterno"}, std::pair{5, "interno"}, std::pair{1, ""}}) {
        auto d = Apri<ControlloreAdiacenza>(QStringLiteral("vecchia"));
        d->Premi(NomePulsante(indice));
        EXPECT_EQ(EsitoDialogo, QString::fromLatin1(esito));
    }
    // The close box answers nothing, whatever an earlier dialog left.
    auto d = Apri<ControlloreAdiacenza>(QStringLiteral("vecchia"));
    EXPECT_EQ(d->Titolo(), "Rododiz Ovuvidedivez 10");
    EXPECT_EQ(d->Testo(QStringLiteral("Label1")), "Struttura adiacente con");
    d->ChiudiDaTitolo();
    EXPECT_EQ(EsitoDialogo, QString());

    // Unheated zone 7.
    fornitore_.risposte[QStringLiteral("SelezionaZonaNonRiscaldata")] = Riga(7, QStringLiteral("OK"));
    d = Apri<ControlloreAdiacenza>(QString());
    d->Premi(NomePulsante(4));
    EXPECT_TRUE(d->Chiuso());
    EXPECT_EQ(EsitoDialogo, "ZNR07");

    // Constant-temperature zone 5 borders zone 4, not zone 3: refused, the box stays open.
    fornitore_.risposte[QStringLiteral("SelezionaZonaTemperaturaCostante")] = Riga(5, QStringLiteral("OK"));
    d = Apri<ControlloreAdiacenza>(QString());
    d->Premi(NomePulsante(2));
    EXPECT_FALSE(d->Chiuso());
    EXPECT_EQ(registro_.scritture[0].last(), "Numero zona a temperatura costante non valido");
    StruttureEdilizie[7].zona_termica = 4;
    d->Premi(NomePulsante(2));
    EXPECT_EQ(EsitoDialogo, "ZTC05");
    // A cancelled list keeps the box open.
    fornitore_.risposte[QStringLiteral("SelezionaZonaNonRiscaldata")] = Riga(0, QString());
    d = Apri<ControlloreAdiacenza>(QString());
    d->Premi(NomePulsante(4));
    EXPECT_FALSE(d->Chiuso());
    // An unused unheated zone is refused.
    fornitore_.risposte[QStringLiteral("SelezionaZonaNonRiscaldata")] = Riga(6, QStringLiteral("OK"));
    d->Premi(NomePulsante(4));
    EXPECT_FALSE(d->Chiuso());
    EXPECT_EQ(registro_.scritture[0].last(), "Numero zona non riscaldata non valido");
}

TEST_F(CaselleScelta, AdjacencyOfAConstantTemperatureZoneStructureAndTheGround)
{
    StruttureEdilizie[7].zona_termica = 1002;
    auto d = Apri<ControlloreAdiacenza>(QString());
    for (int i : {2, 4, 5})
        EXPECT_FALSE(d->Controllo(NomePulsante(i)).abilitato) << i;
    for (int i : {0, 1, 3})
        EXPECT_TRUE(d->Controllo(NomePulsante(i)).abilitato) << i;
    d->Premi(NomePulsante(2));
    EXPECT_TRUE(fornitore_.chiamate.empty());

    // "Terreno..." passes the ground dialog's answer on: Annulla there answers empty.
    fornitore_.risposte[QStringLiteral("terreno")] = [](const QVariantMap &in) {
        EXPECT_EQ(in.value(QStringLiteral("struttura")).toInt(), 7);
        EsitoDialogo.clear();
        return RispostaDialogo{false, {{QStringLiteral("esito"), QString()}}};
    };
    d->Premi(NomePulsante(0));
    EXPECT_TRUE(d->Chiuso());
    EXPECT_EQ(EsitoDialogo, QString());
    fornitore_.risposte[QStringLiteral("terreno")] = [](const QVariantMap &) {
        EsitoDialogo = QStringLiteral("terreno");
        return RispostaDialogo{true, {{QStringLiteral("esito"), EsitoDialogo}}};
    };
    d = Apri<ControlloreAdiacenza>(QString());
    d->Premi(NomePulsante(0));
    EXPECT_EQ(EsitoDialogo.left(3), "ter");
}

TEST_F(CaselleScelta, OwnerZoneBox)
{
    for (const auto &[indice, scelta] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 0}}) {
        SceltaTipoZona = 0;
        auto d = Apri<ControlloreZonaAppartenenza>(QString());
        d->Premi(NomePulsante(indice));
        EXPECT_TRUE(d->Chiuso());
        EXPECT_EQ(SceltaTipoZona, scelta);
    }
}

TEST_F(CaselleScelta, CodeBoxWithItsList)
{
    StruttureEdilizieTipo[1].usato = QStringLiteral("S");
    StruttureEdilizieTipo[1].descrizione = QStringLiteral("  Muro esterno ");
    StruttureEdilizieTipo[2].usato = QStringLiteral("S");
    StruttureEdilizieTipo[2].descrizione = QStringLiteral("Solaio");
    fornitore_.risposte[QStringLiteral("ricerca")] = Riga(2, QStringLiteral("S2"));
    EsitoDialogo = QStringLiteral("S1");
    ControlloreCodici d;
    d.Controllo(QStringLiteral("Image1(3)")).visibile = true;
    d.Controllo(NomePulsante(3)).abilitato = false;
    d.Carica();
    EXPECT_EQ(d.Titolo(), "Rododiz Ovuvidedivez 10");
    EXPECT_EQ(d.Testo(QStringLiteral("Text1")), "S1");
    EXPECT_EQ(EsitoDialogo, "S1"); // not emptied
    EXPECT_FALSE(d.Controllo(NomePulsante(0)).abilitato); // until the field gets the focus
    EXPECT_EQ(d.TipoLista(), 3);
    EXPECT_EQ(d.Controllo(QStringLiteral("Text1")).filtro, 1);
    d.Entra(QStringLiteral("Text1"));
    EXPECT_TRUE(d.Controllo(NomePulsante(0)).abilitato);
    d.Premi(NomePulsante(4));
    ASSERT_EQ(fornitore_.chiamate.size(), 1u);
    const QVariantMap &in = fornitore_.chiamate[0].second;
    EXPECT_EQ(in.value(QStringLiteral("didascalia")).toString(), "Lista strutture edilizie di progetto");
    EXPECT_EQ(in.value(QStringLiteral("modo")).toString(), "edilizie lt");
    EXPECT_EQ(in.value(QStringLiteral("codici")).toStringList(), (QStringList{"S1", "S2"}));
    EXPECT_EQ(in.value(QStringLiteral("descrizioni")).toStringList(), (QStringList{"Muro esterno", "Solaio"}));
    EXPECT_EQ(in.value(QStringLiteral("slot")).toList(), (QVariantList{1, 2}));
    EXPECT_FALSE(d.Chiuso());
    EXPECT_EQ(d.Testo(QStringLiteral("Text1")), "S2");
    // The focus refills the field from the code last taken from the list.
    d.Cambia(QStringLiteral("Text1"), QStringLiteral("9"));
    d.Entra(QStringLiteral("Text1"));
    EXPECT_EQ(d.Testo(QStringLiteral("Text1")), "S2");
    d.Premi(NomePulsante(3)); // disabled, and it would do nothing
    EXPECT_FALSE(d.Chiuso());
    d.Premi(NomePulsante(0));
    EXPECT_EQ(EsitoDialogo, "S2");

    // Cancella answers its word whatever the field holds; Annulla empties.
    for (const auto &[indice, esito] : {std::pair{2, "cancella"}, std::pair{1, ""}}) {
        EsitoDialogo = QStringLiteral("12");
        ControlloreCodici c;
        c.Carica();
        c.Cambia(QStringLiteral("Text1"), QStringLiteral("77"));
        c.Premi(NomePulsante(indice));
        EXPECT_EQ(EsitoDialogo, QString::fromLatin1(esito));
    }
    // Signed keys only in the constant-temperature context.
    ControlloreCodici t;
    t.Carica();
    t.ImpostaAmmettiNegativi(true);
    EXPECT_EQ(t.Controllo(QStringLiteral("Text1")).filtro, 2);
    // The close box leaves the value passed in.
    EsitoDialogo = QStringLiteral("20");
    ControlloreCodici chiusa;
    chiusa.Carica();
    chiusa.ChiudiDaTitolo();
    EXPECT_EQ(EsitoDialogo, "20");
}

TEST_F(CaselleScelta, TheTextBoxAnswersAnEmptyTextAndItsCancelWord)
{
    EsitoDialogo = QStringLiteral("Nota vecchia");
    ControlloreTestoLibero t;
    t.Carica();
    EXPECT_EQ(t.Testo(QStringLiteral("Text1")), "Nota vecchia");
    EXPECT_EQ(EsitoDialogo, QString());
    t.Cambia(QStringLiteral("Text1"), QString());
    t.Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, QString());
    ControlloreTestoLibero a;
    a.Carica();
    a.Premi(QStringLiteral("Annulla"));
    EXPECT_EQ(EsitoDialogo, "canccccella");
}

TEST(FornitoreDialoghiRegistro, ADialogNotBuiltSaysSoAndAnswersCancelled)
{
    RegistroMessaggi registro;
    EsitoDialogo = QStringLiteral("x");
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("frmInesistente"), {});
    EXPECT_FALSE(r.confermata);
    EXPECT_TRUE(r.valori.isEmpty());
    ASSERT_FALSE(registro.scritture[0].isEmpty());
    EXPECT_EQ(registro.scritture[0].last(),
              "Finestra \"frmInesistente\" non ancora disponibile in questa versione del programma");
}
