// The project's heat generator and a small generator archive made by the archive's own routines: the
// search with its exact option and chooser, the row read into a record, the copy into the project,
// taking, pasting and removing.
#include "editor/generatore_archivio.h"
#include "documents/controllore_raccomandazioni.h"

#include "archive_db/archivio_prova.h"
#include "archive_db/base_dati.h"
#include "archive_db/ricerca_generatori.h"
#include "model/dati_progetto.h"
#include "model/generatore_progetto.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/record_archivio.h"
#include "model/stato_progetto.h"

#include "archives/dialoghi_copione.h"
#include "common/registro_messaggi.h"
#include "editor/progetto_prova.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class GeneratoreArchivioProva : public ::testing::Test {
protected:
    void SetUp() override
    {
        RICHIEDI_ARCHIVIO(archivio);
        ASSERT_TRUE(archivio.Apri());
        QImage figura(8, 6, QImage::Format_RGB32);
        figura.fill(Qt::red);
        png = Png(figura);
        struct Riga {
            QVariant marca, modello;
            int nascosto, tipo, tipologia;
            double potenza;
            QVariant immagine;
        };
        const Riga righe[] = {
            {QStringLiteral("Termo Nord"), QStringLiteral("ABC"), 0, 0, 2, 24, png},
            {QStringLiteral("Termo Nord"), QStringLiteral("ABC 24"), 0, 0, 9, 24, {}},
            {QStringLiteral("Fabbrica ABC"), QStringLiteral("Z 10"), 0, 1, 0, 10, {}},
            {QStringLiteral("Nascosta ABC"), QStringLiteral("ABC"), 1, 0, 1, 30, {}},
            {QStringLiteral("Calor d'Italia"), QVariant(QMetaType(QMetaType::QString)), 0, 0, 12, 18.5, {}},
            {QStringLiteral("Sud"), QStringLiteral("K 50% eco"), 0, 0, 1, 50, {}},
            {QStringLiteral("Sud"), QStringLiteral("K 500 eco"), 0, 0, 1, 50, {}},
        };
        for (const Riga &r : righe) {
            const auto id = ConnessioneArchivio().Inserisci(
                QStringLiteral("Generatori"),
                {QStringLiteral("Marca"), QStringLiteral("Modello"), QStringLiteral("nascondi"), QStringLiteral("Tipo"),
                 QStringLiteral("TipologiaGenerazione"), QStringLiteral("PotenzaNom"), QStringLiteral("Rend100"),
                 QStringLiteral("Rend30"), QStringLiteral("TipoCombustione"), QStringLiteral("TipoCombustibile"),
                 QStringLiteral("FluidoTermovettore"), QStringLiteral("TipoPompaCalore"), QStringLiteral("COP"),
                 QStringLiteral("immagine")},
                {r.marca, r.modello, r.nascosto, r.tipo, r.tipologia, r.potenza, 0.93, 1.01, 2, 1, 0, 1, 3.8,
                 r.immagine},
                QStringLiteral("ID_generatore"));
            ASSERT_TRUE(id);
            chiavi << *id;
        }
        RiempiCasaProva();
        DatiProgetto.descrizione_generatore.clear();
        RicercaPerGeneratoreSostitutivo = false;
        IdGeneratoreSostitutivo = 0;
        ProgettoModificato = false;
    }
    void TearDown() override
    {
        ProgettoModificato = false;
        GeneratoreSelezionato = {};
        GeneratoreAppunti = {};
        RicercaPerGeneratoreSostitutivo = false;
        ChiudiBaseDati();
    }
    QStringList Modelli(const char *testo, bool esatta)
    {
        QStringList m;
        const auto righe = CercaGeneratori(QString::fromUtf8(testo), esatta);
        EXPECT_TRUE(righe.has_value());
        for (const RigaArchivio &r : righe.value_or(std::vector<RigaArchivio>{}))
            m << r.value(QStringLiteral("Marca")).toString() + QLatin1Char('/') + r.value(QStringLiteral("Modello")).toString();
        return m;
    }

    ArchivioProva archivio{Modo::File};
    RegistroMessaggi registro;
    DialoghiCopione dialoghi;
    QList<qint64> chiavi;
    QByteArray png;
};

} // namespace

TEST_F(GeneratoreArchivioProva, TheSearchMatchesModelAndMakeAsTyped)
{
    // Containment on both, letter case ignored; hidden rows never.
    EXPECT_EQ(Modelli("abc", false),
              (QStringList{"Fabbrica ABC/Z 10", "Termo Nord/ABC", "Termo Nord/ABC 24"}));
    // Exact: the model only when equal, the make still by containment.
    EXPECT_EQ(Modelli("ABC", true), (QStringList{"Fabbrica ABC/Z 10", "Termo Nord/ABC"}));
    // An apostrophe is plain text, and so are "%" and "_".
    EXPECT_EQ(Modelli("d'ital", false), (QStringList{"Calor d'Italia/"}));
    EXPECT_EQ(Modelli("50%", false), (QStringList{"Sud/K 50% eco"}));
    EXPECT_EQ(Modelli("K 50_ eco", false), QStringList{});
    // The chooser is given the same search as a description with its bound values.
    const CondizioneGeneratori c = CondizioneRicercaGeneratori(QStringLiteral(" 50% "), false);
    EXPECT_FALSE(c.condizione.contains(QStringLiteral("50")));
    EXPECT_EQ(c.valori.front().toString(), QStringLiteral("%50!%%"));
}

TEST_F(GeneratoreArchivioProva, OneHitIsTakenWithoutTheChooserIntoTheProject)
{
    dialoghi.Trova("z 10");
    RicercaGeneratore();
    ASSERT_EQ(dialoghi.chiamate.size(), 1u);
    EXPECT_EQ(dialoghi.chiamate.front().first, QStringLiteral("inboxs"));
    EXPECT_EQ(dialoghi.chiamate.front().second.value(QStringLiteral("titolo")).toString(),
              QStringLiteral("Ricerca generatore di calore"));
    // No description: no question.
    EXPECT_TRUE(registro.box.empty());
    EXPECT_EQ(DatiProgetto.tipog, QStringLiteral("P"));
    EXPECT_EQ(DatiProgetto.descrizione_generatore, QStringLiteral("Pompa di calore "));
    EXPECT_EQ(DatiProgetto.marca_generatore, QStringLiteral("Fabbrica ABC"));
    EXPECT_FLOAT_EQ(DatiProgetto.resa, 10);
    EXPECT_FLOAT_EQ(DatiProgetto.COP, 3.8f);
    EXPECT_EQ(DatiProgetto.tipo_pompa, QStringLiteral("C"));
    EXPECT_EQ(DatiProgetto.fluido, QStringLiteral("H"));
    EXPECT_EQ(DatiProgetto.TipoCaldaia, 2);
    EXPECT_FLOAT_EQ(DatiProgetto.PCI, 49.4f);   // GPL
    EXPECT_EQ(DatiProgetto.rend_generazione_tipo_generatore, 10);
    EXPECT_TRUE(ProgettoModificato);
}

TEST_F(GeneratoreArchivioProva, SeveralHitsGoThroughTheChooserAndItsPickIsReadAgain)
{
    DatiProgetto.descrizione_generatore = QStringLiteral("Vecchia caldaia");
    dialoghi.Trova("ABC", true);
    dialoghi.risposte.push_back({true, {{QStringLiteral("IdRecordScelto"), chiavi[0]}}});
    registro.risposte.push_back(Risposta::Si);
    RicercaGeneratore();
    ASSERT_EQ(dialoghi.chiamate.size(), 2u);
    const QVariantMap &scelta = dialoghi.chiamate[1].second;
    EXPECT_EQ(dialoghi.chiamate[1].first, QStringLiteral("frmMultiRecord"));
    EXPECT_EQ(scelta.value(QStringLiteral("archivio")).toString(), QStringLiteral("Generatori di calore"));
    EXPECT_EQ(scelta.value(QStringLiteral("valori")).toList().front().toString(), QStringLiteral("abc"));
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_EQ(registro.box[0].testo,
              QStringLiteral("Sostituire il generatore di calore del progetto con quello selezionato dall'archivio?"));
    EXPECT_EQ(DatiProgetto.modello_generatore, QStringLiteral("ABC"));
    EXPECT_EQ(DatiProgetto.tipog, QStringLiteral("C"));
    // 24 / 0.9 = 26.666...
    EXPECT_FLOAT_EQ(DatiProgetto.potenza_focolare, 26.7f);
    EXPECT_EQ(DatiProgetto.rend_generazione_tipo_generatore, 0);
    // The picture comes from the archive's bytes.
    EXPECT_EQ(immagineGeneratore, png);

    // A cancelled chooser, or a No, leaves the project as it is.
    const auto prima = DatiProgetto;
    dialoghi.Trova("ABC", true);
    dialoghi.risposte.push_back({false, {{QStringLiteral("IdRecordScelto"), 0}}});
    RicercaGeneratore();
    dialoghi.Trova("z 10");
    registro.risposte.push_back(Risposta::No);
    RicercaGeneratore();
    EXPECT_EQ(DatiProgetto, prima);
}

TEST_F(GeneratoreArchivioProva, NoHitAndTheReplacementSearch)
{
    dialoghi.Trova("inesistente");
    RicercaGeneratore();
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_EQ(registro.box[0].testo, QStringLiteral("Nessun generatore trovato"));

    // For the energy-class window: the key only, no question and no field.
    DatiProgetto.descrizione_generatore = QStringLiteral("Caldaia");
    const auto prima = DatiProgetto;
    RicercaPerGeneratoreSostitutivo = true;
    dialoghi.Trova("z 10");
    RicercaGeneratore();
    EXPECT_EQ(IdGeneratoreSostitutivo, chiavi[2]);
    EXPECT_EQ(DatiProgetto, prima);
    EXPECT_EQ(registro.box.size(), 1u);
}

TEST_F(GeneratoreArchivioProva, ARowReadsIntoTheRecordAsTheArchiveHoldsIt)
{
    const GeneratoreArchivio nullo = GeneratoreDaRigaRicerca(RigaGeneratorePerId(chiavi[4]).value());
    EXPECT_EQ(nullo.modello, QStringLiteral("-"));
    EXPECT_FLOAT_EQ(nullo.pd, 0);
    EXPECT_TRUE(nullo.immagine.isEmpty());
    EXPECT_EQ(TipologiaGenerazioneDaArchivio(nullo.TipologiaGenerazione), 9);
    // Every typology of the archive lands on the project's entry of the same kind, read off the two
    // lists by hand; a number outside the archive's list is "Tipologia non schematizzata".
    const std::pair<int, int> tipologie[] = {{0, 10}, {1, 11}, {2, 0}, {3, 1},  {4, 2},  {5, 3},  {6, 4}, {7, 5},
                                             {8, 6},  {9, 7},  {10, 8}, {11, 9}, {12, 9}, {-1, 9}, {99, 9}};
    for (const auto &[a, t] : tipologie)
        EXPECT_EQ(TipologiaGenerazioneDaArchivio(a), t) << a;
    // Bytes that are no picture give none.
    EXPECT_TRUE(ImmagineGeneratoreLetta(QByteArray("non un'immagine")).isEmpty());
    EXPECT_EQ(ImmagineGeneratoreLetta(png), png);
    EXPECT_FLOAT_EQ(PotenzaFocolareDaNominale(24), 26.7f);

    // A kind that is neither empties the description and keeps the generation kind.
    GeneratoreArchivio altro = nullo;
    altro.tipo = 5;
    DatiProgetto.tipog = QStringLiteral("T");
    DatiProgetto.descrizione_generatore = QStringLiteral("x");
    ScriviGeneratoreNelProgetto(altro, {});
    EXPECT_TRUE(DatiProgetto.descrizione_generatore.isEmpty());
    EXPECT_EQ(DatiProgetto.tipog, QStringLiteral("T"));
}

// The archive's heat pump (Z 10, 10 kW, COP 3.8, no kind in its row: the project's air-water) runs on
// the grid of its own declared point: the default table's shape scaled to 10 kW and COP 3.8 at A7/W35
// (6.53894 kW at 45 °C on -7 °C air, COP 3.52242 at 55 °C on 35 °C, tests/engine/mano/
// pompa_dichiarata_mano.py), with or without a grid in the project; taken over an old machine's grid,
// the same grid again.
TEST_F(GeneratoreArchivioProva, AHeatPumpTakenRunsOnTheGridOfItsDeclaredPoint)
{
    DatiPompaCalore &p = DatiProgetto.dati11300.pompa_calore;
    p.potenze_termiche_ = {};
    p.COP_ = {};
    GeneratoreSelezionato = GeneratoreDaRigaRicerca(RigaGeneratorePerId(chiavi[2]).value());
    PrelevaGeneratoreArchivio();
    EXPECT_EQ(DatiProgetto.tipog, QStringLiteral("P"));
    EXPECT_EQ(DatiProgetto.dati11300.ComboTipologiaSistema, 2);
    EXPECT_FLOAT_EQ(p.temperaturePozzoCaldo[1], 35);
    EXPECT_FLOAT_EQ(p.temperatureSorgenteFredda[3], 7);
    EXPECT_FLOAT_EQ(p.potenze_termiche_[1][3], 10);
    EXPECT_FLOAT_EQ(p.COP_[1][3], 3.8f);
    EXPECT_NEAR(p.potenze_termiche_[2][1], 6.53894f, 1e-4f);
    EXPECT_NEAR(p.COP_[3][7], 3.52242f, 1e-4f);
    p.potenze_termiche_[1][3] = 5;
    p.COP_[2][1] = 1.5f;
    registro.risposte.push_back(Risposta::Si);
    PrelevaGeneratoreArchivio();
    EXPECT_FLOAT_EQ(p.potenze_termiche_[1][3], 10);
    EXPECT_NEAR(p.COP_[2][1], 2.32f * 3.8f / 3.97f, 1e-4f);
}

TEST_F(GeneratoreArchivioProva, TakePasteAndRemove)
{
    // The archive window closed: the two-part warning, nothing changed.
    const auto prima = DatiProgetto;
    PrelevaGeneratoreArchivio();
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_TRUE(registro.box[0].testo.startsWith(QStringLiteral("La finestra 'Generatori di calore' è chiusa")));
    EXPECT_TRUE(registro.box[0].testo.contains(QStringLiteral("\r\n\r\nAprire l'archivio generatori")));
    EXPECT_EQ(DatiProgetto, prima);

    GeneratoreSelezionato = GeneratoreDaRigaRicerca(RigaGeneratorePerId(chiavi[1]).value());
    ImmagineGeneratoreSelezionato = png;
    PrelevaGeneratoreArchivio();
    EXPECT_EQ(DatiProgetto.modello_generatore, QStringLiteral("ABC 24"));
    EXPECT_EQ(immagineGeneratore, png);
    EXPECT_TRUE(ProgettoModificato);

    GeneratoreAppunti = GeneratoreDaRigaRicerca(RigaGeneratorePerId(chiavi[2]).value());
    registro.risposte.push_back(Risposta::Si);
    IncollaGeneratore();
    EXPECT_EQ(registro.box.back().testo,
              QStringLiteral("Sostituire il generatore di calore del progetto con quello presente negli appunti?"));
    EXPECT_EQ(DatiProgetto.modello_generatore, QStringLiteral("Z 10"));
    EXPECT_TRUE(immagineGeneratore.isEmpty());

    // Removing: both pipe lists emptied, the hot water off, what is not listed kept.
    DatiProgetto.numero_tubazioni = 3;
    DatiProgetto.numero_tubazioniACS = 2;
    DatiProgetto.acqua_calda = 1;
    DatiProgetto.ACSInRisc = 1;
    DatiProgetto.Potenza_acs = 24;
    DatiProgetto.Potenza_acs = 24;
    theta_Pint = 5;
    immagineGeneratore = png;
    registro.risposte.push_back(Risposta::No);
    CancellaGeneratore();
    EXPECT_EQ(DatiProgetto.numero_tubazioni, 3);
    registro.risposte.push_back(Risposta::Si);
    ProgettoModificato = false;
    CancellaGeneratore();
    EXPECT_EQ(registro.box.back().testo, QStringLiteral("Cancellare il generatore dal progetto?"));
    EXPECT_EQ(DatiProgetto.numero_tubazioni, 0);
    EXPECT_EQ(DatiProgetto.numero_tubazioniACS, 0);
    EXPECT_EQ(DatiProgetto.acqua_calda, 0);
    EXPECT_EQ(DatiProgetto.ACSInRisc, 0);
    EXPECT_TRUE(DatiProgetto.modello_generatore.isEmpty());
    EXPECT_EQ(DatiProgetto.tipog, QStringLiteral("C"));
    EXPECT_FLOAT_EQ(DatiProgetto.PCI, 34.02f) << "natural gas with its own heating values";
    EXPECT_FLOAT_EQ(DatiProgetto.PCS, 35.16f);
    EXPECT_FLOAT_EQ(DatiProgetto.etad_11300_2, 1);
    EXPECT_EQ(DatiProgetto.rend_distr_11300_2_prosp_21_3, -1);
    EXPECT_EQ(DatiProgetto.rend_generazione_tipo_generatore, 9);
    EXPECT_FLOAT_EQ(DatiProgetto.litriOra_quantita, 250);
    EXPECT_FLOAT_EQ(theta_Pint, 0);
    EXPECT_TRUE(immagineGeneratore.isEmpty());
    EXPECT_FLOAT_EQ(DatiProgetto.Potenza_acs, 24);
    EXPECT_TRUE(ProgettoModificato);
}

namespace {

// The same search on each archive engine: letter case never matters, hidden rows never show.
class RicercaGeneratoriMotori : public ::testing::TestWithParam<Modo> {
protected:
    void SetUp() override
    {
        RICHIEDI_ARCHIVIO(archivio);
        ASSERT_TRUE(archivio.Apri());
        const char *const righe[][3] = {{"Termo Nord", "ABC", "0"}, {"Termo Nord", "abc 24", "0"},
                                        {"FABBRICA abc", "Z", "0"}, {"Altra aBc", "ABC", "1"}};
        for (const auto &r : righe)
            ASSERT_TRUE(ConnessioneArchivio().Inserisci(
                QStringLiteral("Generatori"), {QStringLiteral("Marca"), QStringLiteral("Modello"), QStringLiteral("nascondi")},
                {QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2]).toInt()},
                QStringLiteral("ID_generatore")));
    }
    void TearDown() override { ChiudiBaseDati(); }
    QStringList Trovati(const char *testo, bool esatta)
    {
        QStringList m;
        const auto righe = CercaGeneratori(QString::fromLatin1(testo), esatta);
        EXPECT_TRUE(righe.has_value());
        for (const RigaArchivio &r : righe.value_or(std::vector<RigaArchivio>{}))
            m << r.value(QStringLiteral("Modello")).toString();
        return m;
    }
    ArchivioProva archivio{GetParam()};
};

} // namespace

TEST_P(RicercaGeneratoriMotori, LetterCaseNeverMatters)
{
    EXPECT_EQ(Trovati("aBc", false), (QStringList{"Z", "ABC", "abc 24"}));
    EXPECT_EQ(Trovati("Abc", true), (QStringList{"Z", "ABC"}));
}

INSTANTIATE_TEST_SUITE_P(Modi, RicercaGeneratoriMotori, ::testing::Values(Modo::File, Modo::ODBC, Modo::Server),
                         [](const auto &info) { return NomeModo(info.param); });

TEST_F(GeneratoreArchivioProva, TheRecommendationsWindowSearchesForTheKeyOnly)
{
    // The start-up wiring of the generator items also gives the recommendations window its search.
    RegistraMenuGeneratore();
    const RicercaGeneratoreRaccomandazioni &r = ricercaGeneratoreRaccomandazioni();
    ASSERT_TRUE(r.CercaGeneratore);
    ASSERT_TRUE(r.ModoIntervento);
    DatiProgetto.descrizione_generatore = QStringLiteral("Caldaia");
    const auto prima = DatiProgetto;
    IdGeneratoreSostitutivo = 99;
    dialoghi.Trova("z 10");
    EXPECT_EQ(r.CercaGeneratore(), chiavi[2]);
    EXPECT_EQ(DatiProgetto, prima);
    EXPECT_FALSE(RicercaPerGeneratoreSostitutivo);
    // Nothing found: no key, not the one of an earlier search.
    dialoghi.Trova("inesistente");
    EXPECT_EQ(r.CercaGeneratore(), 0);

    // While its pop-up is open the menu's search item keeps that mode.
    r.ModoIntervento(true);
    dialoghi.Trova("z 10");
    RicercaGeneratore();
    EXPECT_EQ(IdGeneratoreSostitutivo, chiavi[2]);
    EXPECT_EQ(DatiProgetto, prima);
    r.ModoIntervento(false);
    EXPECT_FALSE(RicercaPerGeneratoreSostitutivo);
}
