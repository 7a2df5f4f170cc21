// The command router: a command goes to the window whose item sent it, else to the active child's
// kind, else to the main window; a window's commands go with the window.
#include "servizi_finestre/comandi.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Prova : ::testing::Test {
    QString attivo;
    QStringList eseguiti;
    QObject principale, relazione, archivio;
    InstradatoreComandi r;

    void SetUp() override
    {
        r.ImpostaTipoAttivo([this] { return attivo; });
        r.Registra(&principale, TipoPrincipale, "mnuFilePrint", [this] { eseguiti << "principale"; });
        r.Registra(&relazione, "TX", "mnuFilePrint", [this] { eseguiti << "relazione"; });
        r.Registra(&archivio, "Materiali", "mnuEditFileFirst", [this] { eseguiti << "archivio"; });
    }
};

TEST_F(Prova, AChildKindHandlesWhatItRegisteredTheMainWindowTheRest)
{
    const struct {
        const char *attivo, *comando;
        bool gestito;
        const char *atteso;
    } casi[] = {
        {"", "mnuFilePrint", true, "principale"},
        {"TX", "mnuFilePrint", true, "relazione"},
        {"Materiali", "mnuFilePrint", true, "principale"},   // the archive does not print
        {"Materiali", "mnuEditFileFirst", true, "archivio"},
        {"TX", "mnuEditFileFirst", false, nullptr},          // a receiver that lacks it: nothing
        {"", "menu_esercizio", false, nullptr},
    };
    for (const auto &c : casi) {
        attivo = QString::fromLatin1(c.attivo);
        eseguiti.clear();
        EXPECT_EQ(r.Esegui(c.comando), c.gestito) << c.attivo << " " << c.comando;
        EXPECT_EQ(eseguiti, c.atteso ? QStringList{c.atteso} : QStringList{}) << c.attivo << " " << c.comando;
    }
}

TEST_F(Prova, AWindowsOwnItemRunsInThatWindowWhateverIsActive)
{
    attivo = QString();
    EXPECT_TRUE(r.Esegui("mnuFilePrint", &relazione));
    // An item of the window that the window does not handle goes the usual way.
    EXPECT_TRUE(r.Esegui("mnuFilePrint", &archivio));
    EXPECT_EQ(eseguiti, (QStringList{"relazione", "principale"}));
}

TEST_F(Prova, AClosedWindowsCommandsAreGoneAndALaterRegistrationReplaces)
{
    {
        QObject finestra;
        r.Registra(&finestra, "Progetto", "Funzioni", [this] { eseguiti << "prima"; });
        r.Registra(&finestra, "Progetto", "Funzioni", [this] { eseguiti << "seconda"; });
        attivo = "Progetto";
        EXPECT_TRUE(r.Esegui("Funzioni"));
        EXPECT_TRUE(r.Gestito("Funzioni"));
    }
    EXPECT_FALSE(r.Esegui("Funzioni"));
    EXPECT_FALSE(r.Gestito("Funzioni"));
    EXPECT_EQ(eseguiti, QStringList{"seconda"});
    r.Rimuovi(&relazione);
    attivo = "TX";
    EXPECT_TRUE(r.Esegui("mnuFilePrint"));
    EXPECT_EQ(eseguiti.last(), "principale");
}

} // namespace
