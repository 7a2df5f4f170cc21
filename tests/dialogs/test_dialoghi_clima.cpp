// The climate archive's reference dialogs: the gradients and the altitude correction, and the two
// locality pickers over a small SQLite climate archive, with the search box and the list of several
// rows answered by a scripted provider.
#include "dialogs/dialoghi_clima.h"

#include "archive_db/archivio_prova.h"
#include "archive_db/base_dati.h"
#include "archives/archivio_dati_climatici.h"
#include "archives/dialoghi_copione.h"
#include "common/locale_prova.h"
#include "common/quando_aperto.h"
#include "common/registro_messaggi.h"
#include "dialogs/supporto_dialoghi.h"
#include "dialogs/ui/finestre_acs.h"
#include "model/input.h"
#include "servizi_finestre/frm_msg_box.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

TEST(TemperatureEsterne, GradientsAndTheAltitudeCorrection)
{
    const std::pair<const char *, double> attesi[] = {{"Italia settentrionale transpadana", 178},
                                                      {"Italia settentrionale cispadana", 200},
                                                      {"Italia centrale e meridionale", 147},
                                                      {"Sicilia", 174},
                                                      {"Sardegna", 192}};
    ASSERT_EQ(GradientiTermiciVerticali.size(), std::size(attesi));
    for (std::size_t i = 0; i < std::size(attesi); ++i) {
        EXPECT_STREQ(GradientiTermiciVerticali[i].voce, attesi[i].first);
        EXPECT_DOUBLE_EQ(GradientiTermiciVerticali[i].delta, attesi[i].second);
    }
    RegistroMessaggi registro;
    EsitoDialogo.clear();
    ControlloreTemperatureEsterne d;
    d.Carica();
    EXPECT_EQ(d.Titolo(), "Calcolo delle temperature esterne");
    EXPECT_FALSE(d.Controllo(QStringLiteral("Ok")).abilitato);
    // A locality alone, then blanks after a zone: Ok stays off.
    d.Cambia(QStringLiteral("Text1"), QStringLiteral("Roma"));
    EXPECT_FALSE(d.Controllo(QStringLiteral("Ok")).abilitato);
    d.Scegli(QStringLiteral("Option1"), 2);
    EXPECT_TRUE(d.Controllo(QStringLiteral("Ok")).abilitato);
    d.Cambia(QStringLiteral("Text1"), QStringLiteral("   "));
    EXPECT_FALSE(d.Controllo(QStringLiteral("Ok")).abilitato);
    d.Cambia(QStringLiteral("Text1"), QStringLiteral("Sant'Oreste "));
    d.Scegli(QStringLiteral("Check1"), 1);
    d.Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, "Sant'Oreste ");
    EXPECT_TRUE(CorrispondenzaEsatta);
    EXPECT_FLOAT_EQ(GradienteTermicoVerticale, 1.0f / 147);
    // A reference at 100 m with 8.0 °C, a municipality at 394 m: 8.0 - 294 / 147.
    EXPECT_DOUBLE_EQ(TemperaturaDaRiferimento(8.0, GradienteTermicoVerticale, 394, 100), 6.0);
    EXPECT_DOUBLE_EQ(TemperaturaDaRiferimento(-45.0, GradienteTermicoVerticale, 1100, 0), -50);
    EXPECT_DOUBLE_EQ(TemperaturaDaRiferimento(48.0, 1.0 / 178, 0, 1000), 50);
    CorrispondenzaEsatta = false;

    ControlloreTemperatureEsterne a;
    a.Carica();
    a.Scegli(QStringLiteral("Option1"), 0);
    a.Cambia(QStringLiteral("Text1"), QStringLiteral("Roma"));
    a.Premi(QStringLiteral("Annulla"));
    EXPECT_EQ(EsitoDialogo, "");
}

TEST(LocalitaRiferimento, DegreesAndMinutesOfALatitude)
{
    EXPECT_EQ(LatitudineGradiPrimi(45.28), "45° 28'");
    EXPECT_EQ(LatitudineGradiPrimi(41.53), "41° 53'");
    EXPECT_EQ(LatitudineGradiPrimi(38.07), "38° 07'");
    EXPECT_EQ(LatitudineGradiPrimi(9.0), "09° 00'");
}

namespace {

class LocalitaRiferimentoArchivio : public ::testing::Test {
protected:
    void SetUp() override
    {
        RICHIEDI_ARCHIVIO(archivio);
        ASSERT_TRUE(archivio.Apri());
        SeparatoreDecimale = QStringLiteral(",");
        SeparatoreMigliaia = QStringLiteral(".");
        struct C {
            const char *nome;
            double latitudine;
            double vento;
        };
        const C comuni[] = {{"ROMA", 41.53, 3.456},
                            {"Romano di Lombardia", 45.31, 4},
                            {"Castel Romano", 41.45, 2.1},
                            {"Sant'Angelo Lodigiano", 45.14, 2.5},
                            {"Borgo 50%", 44.5, 1},
                            {"Borgo 500", 44.6, 1}};
        for (const C &c : comuni) {
            const auto id = ConnessioneArchivio().Inserisci(
                QStringLiteral("DatiClimatici"),
                {QStringLiteral("Comune"), QStringLiteral("Provincia"), QStringLiteral("Latitudine"),
                 QStringLiteral("VelocitaVento")},
                {QString::fromUtf8(c.nome), QStringLiteral("ZZ"), c.latitudine, c.vento}, QStringLiteral("ID"));
            ASSERT_TRUE(id);
            chiavi << *id;
        }
        IdLocalitaRiferimento1 = IdLocalitaRiferimento2 = 0;
        EsitoDialogo.clear();
    }
    void TearDown() override { ChiudiBaseDati(); }

    ArchivioProva archivio{Modo::File};
    RegistroMessaggi registro;
    DialoghiCopione dialoghi;
    LocaleProva locale{"it_IT.UTF-8"};
    QList<qint64> chiavi;   // ROMA, Romano di Lombardia, Castel Romano, Sant'Angelo Lodigiano, Borgo 50%, Borgo 500
};

} // namespace

TEST_F(LocalitaRiferimentoArchivio, IrradiationNeedsBothRowsFoundAsTyped)
{
    ControlloreIrradiazione d;
    d.Carica();
    EXPECT_EQ(d.Titolo(), "Calcolo dell'irradiazione solare");
    EXPECT_FALSE(d.Controllo(QStringLiteral("Ok")).abilitato);
    // An apostrophe: one row, taken at once.
    dialoghi.Trova(QStringLiteral("Sant'Angelo"));
    d.Premi(QStringLiteral("Command2(0)"));
    EXPECT_EQ(dialoghi.chiamate.back().first, "inboxs");
    EXPECT_EQ(dialoghi.chiamate.back().second.value("titolo").toString(), "Calcolo dell'irradiazione solare");
    EXPECT_EQ(d.Testo(QStringLiteral("Label2(0)")), "Sant'Angelo Lodigiano");
    EXPECT_EQ(d.Testo(QStringLiteral("Label3(0)")), "45° 14'");
    EXPECT_EQ(IdLocalitaRiferimento1, chiavi[3]);
    EXPECT_FALSE(d.Controllo(QStringLiteral("Ok")).abilitato);
    // "%" is a plain character: "Borgo 500" does not hold "50%".
    dialoghi.Trova(QStringLiteral("50%"));
    d.Premi(QStringLiteral("Command2(1)"));
    EXPECT_EQ(d.Testo(QStringLiteral("Label2(1)")), "Borgo 50%");
    EXPECT_EQ(IdLocalitaRiferimento2, chiavi[4]);
    EXPECT_TRUE(d.Controllo(QStringLiteral("Ok")).abilitato);
    // Containing "roma": three rows, the list picks one.
    dialoghi.Trova(QStringLiteral("roma"));
    dialoghi.risposte.push_back({true, {{"IdRecordScelto", chiavi[2]}}});
    d.Premi(QStringLiteral("Command2(1)"));
    EXPECT_EQ(dialoghi.chiamate.back().first, "frmMultiRecord");
    EXPECT_EQ(dialoghi.chiamate.back().second.value("archivio").toString(), "Dati Climatici");
    EXPECT_EQ(RigheLocalita(ConnessioneArchivio(), {dialoghi.chiamate.back().second.value("condizione").toString(),
                                                    dialoghi.chiamate.back().second.value("valori").toList()})
                  .size(),
              3u);
    EXPECT_EQ(d.Testo(QStringLiteral("Label2(1)")), "Castel Romano");
    EXPECT_EQ(IdLocalitaRiferimento2, chiavi[2]);
    // Exactly "roma": one row; the same locality may stand in both rows.
    const std::size_t chiamate = dialoghi.chiamate.size();
    dialoghi.Trova(QStringLiteral("roma"), true);
    d.Premi(QStringLiteral("Command2(1)"));
    EXPECT_EQ(dialoghi.chiamate.size(), chiamate + 1);
    EXPECT_EQ(d.Testo(QStringLiteral("Label2(1)")), "ROMA");
    EXPECT_EQ(d.Testo(QStringLiteral("Label3(1)")), "41° 53'");
    // A search that finds nothing, and one cancelled, keep the row.
    dialoghi.Trova(QStringLiteral("Nessun posto"));
    d.Premi(QStringLiteral("Command2(1)"));
    EXPECT_EQ(registro.box.back().testo, "Nessuna località trovata");
    d.Premi(QStringLiteral("Command2(1)"));
    EXPECT_EQ(d.Testo(QStringLiteral("Label2(1)")), "ROMA");
    EXPECT_EQ(IdLocalitaRiferimento2, chiavi[0]);
    EXPECT_TRUE(d.Controllo(QStringLiteral("Ok")).abilitato);
    d.Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, "SI");
    EXPECT_EQ(IdLocalitaRiferimento1, chiavi[3]);
}

TEST_F(LocalitaRiferimentoArchivio, WindSpeedLocalityRegionAndBand)
{
    ControlloreVelocitaVento d;
    d.Carica();
    EXPECT_EQ(d.Titolo(), "Calcolo della velocità del vento");
    EXPECT_EQ(d.Controllo(QStringLiteral("Option2")).elementi,
              (QStringList{"Fascia costiera", "Fascia subcostiera ", "Entroterra"}));
    d.Scegli(QStringLiteral("Option1"), 2);
    EXPECT_FALSE(d.Controllo(QStringLiteral("Ok")).abilitato);
    dialoghi.Trova(QStringLiteral("ROMA"), true);
    d.Premi(QStringLiteral("Command2"));
    EXPECT_EQ(d.Testo(QStringLiteral("Label2")), "ROMA");
    EXPECT_EQ(d.Testo(QStringLiteral("Label3")), "3,46");
    EXPECT_FALSE(d.Controllo(QStringLiteral("Ok")).abilitato);
    d.Scegli(QStringLiteral("Option2"), 2);
    EXPECT_TRUE(d.Controllo(QStringLiteral("Ok")).abilitato);
    d.Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, "SI");
    EXPECT_EQ(IdLocalitaRiferimento1, chiavi[0]);
    EXPECT_EQ(SceltaVento.regione, 3);
    EXPECT_EQ(SceltaVento.ubicazione, 3);

    ControlloreVelocitaVento a;
    a.Carica();
    dialoghi.Trova(QStringLiteral("Romano di"));
    a.Premi(QStringLiteral("Command2"));
    EXPECT_EQ(a.Testo(QStringLiteral("Label3")), "4,0");
    a.Scegli(QStringLiteral("Option2"), 0);
    a.Scegli(QStringLiteral("Option1"), 0);
    a.calcolo_velocita_del_vento();
    EXPECT_EQ(SceltaVento.regione, 1);
    EXPECT_EQ(SceltaVento.ubicazione, 1);
    EXPECT_TRUE(a.Controllo(QStringLiteral("Ok")).abilitato);
    a.Premi(QStringLiteral("Annulla"));
    EXPECT_EQ(EsitoDialogo, "");
}

TEST_F(LocalitaRiferimentoArchivio, WindPickerThroughTheProviderAnswersWhatTheClimateArchiveReads)
{
    // The real windows through the registry; the search box answers as a user typing "ROMA", exact.
    InstallaFornitoreDialoghi(nullptr);
    RegistraDialoghiAcs();
    RegistraDialogo(QStringLiteral("inboxs"), [](const QVariantMap &) {
        return RispostaDialogo{true, {{"testo", "ROMA"}, {"corrispondenzaEsatta", true}}};
    });
    QuandoAperto([](QWidget *w) {
        EXPECT_EQ(w->objectName(), "calcolo_velven");
        // A double click on the name searches, as "Scegli..." does.
        QLabel *nome = w->findChild<QLabel *>(QStringLiteral("Label2"));
        QMouseEvent doppio(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(nome, &doppio);
        EXPECT_EQ(nome->text(), "ROMA");
        EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("Label3"))->text(), "3,46");
        w->findChild<QRadioButton *>(QStringLiteral("Option1(2)"))->click();
        EXPECT_FALSE(w->findChild<QPushButton *>(QStringLiteral("Ok"))->isEnabled());
        w->findChild<QRadioButton *>(QStringLiteral("Option2(2)"))->click();
        w->findChild<QPushButton *>(QStringLiteral("Ok"))->click();
    });
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("calcolo_velven"), {});
    for (const char *n : {"calcolo_te", "frmInputCurveCoge", "frmAccumulatoreBio", "frmAccumulatore", "frmAccumulatoreCoge",
                          "frmAuxDistrPDC", "frmAuxDistrPDCACS", "frmAuxDistrPDCSostituzione", "litrigiorno", "litriora", "calcolo_irr", "calcolo_velven", "frmFotovPicco",
                          "frmRecuperoDocce", "frmPDCACS", "inboxs"})
        RegistraDialogo(QString::fromLatin1(n), {});
    InstallaFornitoreDialoghi(&dialoghi);
    ASSERT_TRUE(r.confermata);
    EXPECT_EQ(r.valori.value(QStringLiteral("esito")).toString(), "SI");
    EXPECT_EQ(r.valori.value(QStringLiteral("IdLocalitaRiferimento1")).toLongLong(), chiavi[0]);
    EXPECT_EQ(r.valori.value(QStringLiteral("RegioneVentoLocalita")).toInt(), 3);
    EXPECT_EQ(r.valori.value(QStringLiteral("UbicazioneLocalita")).toInt(), 3);
}
