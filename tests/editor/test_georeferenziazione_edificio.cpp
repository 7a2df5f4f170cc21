// The locality page's "Georeferenziazione...": the connection check against the tests' server
// (none without a service, none in developer mode), the map dialog reached by name, and the project
// marked modified only when the dialog stored a position.
#include "common/registro_messaggi.h"
#include "common/server_http_prova.h"

#include "dialogs/fornitore_dialoghi.h"
#include "editor/pagina_localita.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/stato_progetto.h"

#include <gtest/gtest.h>

namespace {

class GeoreferenziazioneEdificio : public testing::Test {
protected:
    void SetUp() override
    {
        salvate = Impostazioni;
        InstallaMessaggi(&registro);
        RegistraDialogo(QStringLiteral("frmBrowser2"), [this](const QVariantMap &) {
            ++aperture;
            return RispostaDialogo{conferma, {}};
        });
        ProgettoModificato = false;
        ModalitaDebug = false;
    }
    void TearDown() override
    {
        RegistraDialogo(QStringLiteral("frmBrowser2"), {});
        InstallaMessaggi(nullptr);
        Impostazioni = salvate;
        ModalitaDebug = false;
        ProgettoModificato = false;
    }

    RegistroMessaggi registro;
    ImpostazioniProgramma salvate;
    int aperture = 0;
    bool conferma = true;
};

TEST_F(GeoreferenziazioneEdificio, TheConnectionCheckStopsItWithoutAnAnswer)
{
    ServerHttpProva server;
    server.Imposta("/", 200, "  \r\n ");
    // No service set: no request, the warning, no dialog.
    Impostazioni.IndirizzoServizioWeb.clear();
    EXPECT_FALSE(GeoreferenziaEdificio());
    EXPECT_EQ(aperture, 0);
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_EQ(registro.box[0].testo, QStringLiteral("Connessione Internet non disponibile.\r\n\r\nPer potere utilizzare "
                                                    "questa funzionalità occorre disporre della connessione Internet attiva"));
    EXPECT_EQ(registro.box[0].icona, Icona::Avviso);
    EXPECT_TRUE(registro.box[0].titolo.endsWith(QStringLiteral(" - Georeferenziazione")));
    EXPECT_TRUE(server.richieste.empty());
    // A blank answer counts as none.
    Impostazioni.IndirizzoServizioWeb = server.Base() + QStringLiteral("/");
    EXPECT_FALSE(GeoreferenziaEdificio());
    EXPECT_EQ(server.richieste.size(), 1u);
    EXPECT_EQ(aperture, 0);
    EXPECT_FALSE(ProgettoModificato);
    // An answer: the dialog; "ok" marks the project, a cancel does not.
    server.Imposta("/", 200, "<html>ok</html>");
    EXPECT_TRUE(GeoreferenziaEdificio());
    EXPECT_EQ(aperture, 1);
    EXPECT_TRUE(ProgettoModificato);
    ProgettoModificato = false;
    conferma = false;
    EXPECT_FALSE(GeoreferenziaEdificio());
    EXPECT_EQ(aperture, 2);
    EXPECT_FALSE(ProgettoModificato);
}

TEST_F(GeoreferenziazioneEdificio, DeveloperModeSkipsTheCheck)
{
    ServerHttpProva server;
    Impostazioni.IndirizzoServizioWeb = server.Base();
    ModalitaDebug = true;
    EXPECT_TRUE(GeoreferenziaEdificio());
    EXPECT_TRUE(server.richieste.empty());
    EXPECT_EQ(aperture, 1);
    EXPECT_TRUE(registro.box.empty());
}

} // namespace
