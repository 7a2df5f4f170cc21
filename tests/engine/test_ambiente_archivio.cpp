// The calculation's environment of the running program: its archive queries on a real archive file
// and the settings it reads from the settings store.
#include "engine/ambiente_archivio.h"

#include "archive_db/base_dati.h"
#include "archive_db/origine_dati.h"
#include "common/registro_messaggi.h"
#include "model/calcoli.h"
#include "platform/impostazioni.h"

#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(AmbienteArchivio, QueriesOfTheCalculationOnAnArchiveFile)
{
    RegistroMessaggi registro;
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    OrigineDati = ImpostazioniOrigineDatiPredefinite();
    OrigineDati.DatabaseName = cartella.filePath("archivio.db");
    ASSERT_TRUE(ApriBaseDati());
    ConnessioneSQL &c = ConnessioneArchivio();
    ASSERT_TRUE(c.Esegui("INSERT INTO \"DatiClimatici\" (\"Comune\", \"Provincia\", \"regione\", \"Capoluogo\", "
                         "\"Irr_dif_lug\", \"Irr_dir_lug\") VALUES ('ROMA', 'RM', 'Lazio', -1, 9.5, 15.25), "
                         "('FIUMICINO', 'RM', 'Lazio', 0, 1, 1), ('MILANO', 'MI', ' Lombardia ', -1, 8, 12)"));
    ASSERT_TRUE(c.Esegui("INSERT INTO \"Generatori\" (\"ID_generatore\", \"PotenzaNom\", \"Tipo\") VALUES (7, 24.5, 0)"));

    AmbienteCalcoloArchivio a;
    EXPECT_FLOAT_EQ(a.IrradiazioneLuglioRoma(), 24.75f);
    EXPECT_EQ(a.LeggiRegioneProvincia("MI"), "Lombardia");
    EXPECT_EQ(a.LeggiRegioneProvincia("  "), "");
    EXPECT_EQ(a.ContaGeneratori(7), 1);
    EXPECT_EQ(a.ContaGeneratori(8), 0);
    const auto riga = a.RigaGeneratore(7);
    ASSERT_TRUE(riga);
    EXPECT_FLOAT_EQ(riga->value("PotenzaNom").toFloat(), 24.5f);
    EXPECT_FALSE(a.RigaGeneratore(8));
    ChiudiBaseDati();
}

TEST(AmbienteArchivio, SettingsOfTheCalculation)
{
    QSettings().clear();
    AmbienteCalcoloArchivio a;
    const ImpostazioniCalcolo predefinite = a.Impostazioni();
    EXPECT_EQ(predefinite.Periodi, PeriodiRiscaldamentoPredefiniti());
    EXPECT_FLOAT_EQ(predefinite.etasen, 0.36f);
    EXPECT_EQ(predefinite.u_misura, "kWh");
    EXPECT_EQ(predefinite.TipoTarga, 0);

    for (int z = 1; z <= 6; ++z) {
        ScriviImpostazione("Periodi", QString("Periodi2%1").arg(z), QString("0%1/11/2026").arg(z));
        ScriviImpostazione("Periodi", QString("Periodi3%1").arg(z), QString("1%1/04/2027").arg(z));
    }
    ScriviImpostazione("Parametri", "Parametri010", QLocale().toString(0.41));
    ScriviImpostazione("Parametri", "u_misura", "MJ");
    ScriviImpostazione("TipoTarga", "TipoTarga", "2");
    ScriviImpostazione("EpiLim", "TabellaPrestazioneEnergetica103", "55.5");
    ImpostazioniCalcolo s = a.Impostazioni();
    EXPECT_EQ(s.Periodi[3].inizio, QDate(2026, 11, 3));
    EXPECT_EQ(s.Periodi[3].fine, QDate(2027, 4, 13));
    EXPECT_FLOAT_EQ(s.etasen, 0.41f);
    EXPECT_EQ(s.u_misura, "MJ");
    EXPECT_EQ(s.TipoTarga, 2);
    EXPECT_FLOAT_EQ(s.TabellaPrestazioneEnergetica1[3], 55.5f);

    // The limits of dates up to 2014, zone by zone: A in entry 1 and F in entry 6 on both sides.
    const auto tabelle = std::array{&TrasmTermStruVertOpache, &TrasmTermStruOrizOpache, &TrasmTermStruOrizOpache2,
                                    &TrasmTermChiusure};
    const auto salvate = std::array{*tabelle[0], *tabelle[1], *tabelle[2], *tabelle[3]};
    *tabelle[0] = {0, 0.62f, 0.48f, 0.40f, 0.36f, 0.34f, 0.33f};
    *tabelle[1] = {0, 0.38f, 0.38f, 0.38f, 0.32f, 0.30f, 0.29f};
    *tabelle[2] = {0, 0.65f, 0.49f, 0.42f, 0.36f, 0.33f, 0.32f};
    *tabelle[3] = {0, 4.6f, 3.0f, 2.6f, 2.4f, 2.2f, 2.0f};
    s = a.Impostazioni();
    for (std::size_t z = 1; z <= 6; ++z) {
        EXPECT_FLOAT_EQ(s.TrasmTermStruVertOpache[z], (*tabelle[0])[z]) << z;
        EXPECT_FLOAT_EQ(s.TrasmTermStruOrizOpache[z], (*tabelle[1])[z]) << z;
        EXPECT_FLOAT_EQ(s.TrasmTermStruOrizOpache2[z], (*tabelle[2])[z]) << z;
        EXPECT_FLOAT_EQ(s.TrasmTermChiusure[z], (*tabelle[3])[z]) << z;
    }
    for (std::size_t t = 0; t < tabelle.size(); ++t)
        *tabelle[t] = salvate[t];

    // One date that does not read puts all twelve back to their defaults.
    ScriviImpostazione("Periodi", "Periodi35", "mai");
    EXPECT_EQ(a.Impostazioni().Periodi, PeriodiRiscaldamentoPredefiniti());
    QSettings().clear();
}

} // namespace
