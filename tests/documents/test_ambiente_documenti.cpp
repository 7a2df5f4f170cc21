// The documents answer from the settings record of the run: the designer and the company that the
// user keeps in the settings reach the page header, and the developer mode the energy format, under
// every locale the program runs in.
#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"
#include "documents/documento.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/stato_progetto.h"
#include "platform/controllo_testo.h"
#include "platform/impostazioni.h"
#include "platform/percorsi.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <iostream>

namespace {

using C = ControlloTesto;

class AmbienteDocumentiProgramma : public ::testing::Test {
protected:
    void SetUp() override
    {
        ImpostaCartellaAccantoProgramma(cartella.path());
        ImpostaCartellaDatiUtente(cartella.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, cartella.filePath("sistema"));
        QSettings().clear();
        contesto.oggi = QDate(2026, 3, 1);
    }
    void TearDown() override
    {
        ModalitaDebug = false;
        QSettings().clear();
        Impostazioni = ImpostazioniPredefinite(contesto);
        ImpostaCartellaAccantoProgramma(QString());
        ImpostaCartellaDatiUtente(QString());
    }

    QTemporaryDir cartella;
    ContestoImpostazioni contesto;
    RegistroMessaggi registro;
};

TEST_F(AmbienteDocumentiProgramma, HeaderAndDeveloperFormatFollowTheSettingsUnderEveryLocale)
{
    for (const char *nome : {"C", "en_US.UTF-8", "de_DE.UTF-8", "it_IT.UTF-8"}) {
        SCOPED_TRACE(nome);
        LocaleProva locale(nome);
        if (!locale.attivo()) {
            std::cout << "[  SKIPPED ] locale " << nome << " is not installed\n";
            continue;
        }
        QSettings().clear();
        // As the options dialog leaves them and the next start reads them back.
        LeggiImpostazioni(contesto);
        Impostazioni.ProgettistaIntestazione = QStringLiteral("Mario Rossi");
        Impostazioni.SocietaIntestazione = QStringLiteral("Studio Rossi");
        Impostazioni.StampaProgettista = 1;
        Impostazioni.u_misura = QStringLiteral("kWh");
        ASSERT_TRUE(SalvaImpostazioni());
        Impostazioni = {};
        LeggiImpostazioni(contesto);

        TitoloProgetto = QStringLiteral("Casa");
        ModalitaDebug = false;
        ControlloTesto ctl;
        IniziaDocumento(ctl);
        EXPECT_EQ(ctl.Documento(C::Intestazione)->toPlainText(),
                  QStringLiteral("Progettista: Mario Rossi Società: Studio Rossi - Casa\n"));
        EXPECT_EQ(DatiDocumento.EtichettaEnergiaDocumento, QStringLiteral("[kWh]"));
        EXPECT_EQ(DatiDocumento.FormatoEnergiaDocumento, FormatoEnergiaKWh);
        ConcludiDocumento(ctl);

        ModalitaDebug = true;
        ControlloTesto debug;
        IniziaDocumento(debug);
        EXPECT_EQ(DatiDocumento.FormatoEnergiaDocumento, FormatoEnergiaDebug);
        ConcludiDocumento(debug);
        ModalitaDebug = false;

        // Printing of the designer switched off in the settings: no header line.
        Impostazioni.StampaProgettista = 0;
        ControlloTesto senza;
        IniziaDocumento(senza);
        EXPECT_EQ(senza.Documento(C::Intestazione)->toPlainText().trimmed(), QString());
        ConcludiDocumento(senza);
    }
}

TEST_F(AmbienteDocumentiProgramma, PageMarginsComeFromTheSettingsRecordInEitherForm)
{
    // The page setup stores twips in the locale's form: a comma in Italian, a point in C.
    QSettings().clear();
    ScriviImpostazione(QStringLiteral("Settings"), QStringLiteral("MarginLeft"), QStringLiteral("1135,5"));
    ScriviImpostazione(QStringLiteral("Settings"), QStringLiteral("MarginTop"), QStringLiteral("850.5"));
    ScriviImpostazione(QStringLiteral("Settings"), QStringLiteral("MarginRight"), QStringLiteral("1417.25"));
    LeggiImpostazioni(contesto);
    // The store changes after the start: the record is what counts.
    QSettings().clear();
    TitoloProgetto = QStringLiteral("Casa");
    ControlloTesto ctl;
    IniziaDocumento(ctl);
    // Rounded half to even: 1135.5 -> 1136, 850.5 -> 850; a missing margin is 1 cm (567 twips).
    EXPECT_EQ(ctl.PageMarginL(), 1136);
    EXPECT_EQ(ctl.PageMarginT(), 850);
    EXPECT_EQ(ctl.PageMarginR(), 1417);
    EXPECT_EQ(ctl.PageMarginB(), 567);
    ConcludiDocumento(ctl);
}

} // namespace
