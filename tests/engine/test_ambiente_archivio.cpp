// The calculation's environment of the running program: its archive queries on a real archive file
// and the settings it reads from the settings store.
#include "engine/ambiente_archivio.h"

#include "archive_db/base_dati.h"
#include "archive_db/origine_dati.h"
#include "common/registro_messaggi.h"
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

    // One date that does not read puts all twelve back to their defaults.
    ScriviImpostazione("Periodi", "Periodi35", "mai");
    EXPECT_EQ(a.Impostazioni().Periodi, PeriodiRiscaldamentoPredefiniti());
    QSettings().clear();
}

} // namespace
