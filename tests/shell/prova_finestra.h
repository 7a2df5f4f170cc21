// A main window started as the program starts it, in a private folder with empty settings, with
// scripted message boxes and file dialogs.
#pragma once

#include "app/composizione.h"
#include "common/registro_messaggi.h"
#include "model/stato_progetto.h"
#include "platform/impostazioni.h"
#include "platform/percorsi.h"
#include "servizi_finestre/sottosistemi.h"
#include "shell/frm_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <deque>
#include <memory>

inline void SvuotaImpostazioni()
{
    QSettings s;
    s.clear();
    s.sync();
    QFile::remove(PercorsoFileSegreti());
    QFile::remove(frmMain::PercorsoCopiaRecupero());
}

class ProvaFinestra : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        ImpostaCartellaAccantoProgramma(cartella.path());
        ImpostaCartellaDatiUtente(cartella.path());
        SvuotaImpostazioni();
        apri.clear();
        salva.clear();
        titoliDialoghi.clear();
        Ricrea();
    }

    // A new main window, as at the next start of the program.
    void Ricrea()
    {
        chiusa = false;
        registro.reset();
        f.reset();
        f = ComponiFinestraPrincipale();
        registro = std::make_unique<RegistroMessaggi>();
        auto scelta = [](std::deque<frmMain::SceltaFile> &coda, QStringList &titoli) {
            return [&coda, &titoli](const QString &titolo, const QStringList &, const QString &, const QString &) {
                titoli << titolo;
                if (coda.empty())
                    return frmMain::SceltaFile{};
                const frmMain::SceltaFile s = coda.front();
                coda.pop_front();
                return s;
            };
        };
        f->ImpostaDialoghi(scelta(apri, titoliDialoghi), scelta(salva, titoliDialoghi));
    }

    // The window goes, and the recorder before it: the recorder puts back what it found installed,
    // which is the window's own message boxes.
    void Distruggi()
    {
        registro.reset();
        f.reset();
    }

    void TearDown() override
    {
        if (f && !chiusa) {
            // A change left by the test is no question for the close.
            ProgettoModificato = false;
            if (sottosistemi().AzzeraStatoDisegnoProgetto)
                sottosistemi().AzzeraStatoDisegnoProgetto();
            f->close();
        }
        registro.reset();
        f.reset();
        ImpostaCartellaAccantoProgramma(QString());
        ImpostaCartellaDatiUtente(QString());
    }

    bool Avvia(const QStringList &argomenti = {})
    {
        const bool ok = f->Avvia(argomenti);
        f->show();
        return ok;
    }
    bool Chiudi()
    {
        chiusa = f->close();
        return chiusa;
    }
    // The system ends the program (SIGTERM): true once the window has gone, within ten seconds.
    bool ChiudiDalSistema()
    {
        if (::raise(SIGTERM) != 0)
            return false;
        QElapsedTimer tempo;
        tempo.start();
        while (f->isVisible() && tempo.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        chiusa = true;
        return !f->isVisible();
    }
    void Esegui(const char *voce) { f->Voce(QString::fromLatin1(voce))->trigger(); }
    QString Percorso(const QString &nome) const { return cartella.filePath(nome); }

    QTemporaryDir cartella;
    std::unique_ptr<frmMain> f;
    std::unique_ptr<RegistroMessaggi> registro;
    std::deque<frmMain::SceltaFile> apri, salva;
    QStringList titoliDialoghi;
    bool chiusa = false;
};
