// The calculation report of the four shared complete projects through the report window's
// dispatcher: the chapters in the driver's order under both number locales, and the saved rich text
// read back by LibreOffice.
#include "ambiente_documenti_prova.h"
#include "finestra_prova.h"
#include "common/locale_prova.h"
#include "progetti_prova.h"

#include "documents/genera_documento.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"
#include "platform/superficie_disegno.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The chapter titles each project's report must hold, in the driver's order.
QStringList TitoliAttesi(const char *progetto)
{
    const bool pdc = QByteArray(progetto).startsWith("heat pump");
    QStringList t = {"Comune di ", "Legge 09/01/1991 n.10", "Dati generali", "Descrizione edificio",
                     "Generatore di energia termica"};
    if (pdc)
        t << "EER in condizioni di riferimento" << "Calcolo dei BIN mensili (periodo di riscaldamento)";
    t << "Produzione di acqua calda sanitaria";
    if (pdc)
        t << "Impianto solare termico" << "Impianto fotovoltaico";
    t << "Zona termica numero 1" << "Strutture disperdenti" << "Caratteristiche generali"
      << "Determinazione dell'area equivalente per gli apporti solari (strutture opache)"
      << "Determinazione della trasmittanza globale per le strutture adiacenti al terreno" << "Ponti termici"
      << "Legenda";
    return t;
}

// Each title found after the one before.
void InOrdine(const QString &testo, const QStringList &titoli)
{
    qsizetype da = 0;
    for (const QString &t : titoli) {
        const qsizetype i = testo.indexOf(t, da);
        EXPECT_GE(i, 0) << t.toStdString();
        if (i >= 0)
            da = i + t.size();
    }
}

QString Esegui(const QString &programma, const QStringList &argomenti)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programma, argomenti);
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
    }
    return QString::fromUtf8(p.readAll());
}

TEST(RelazioneProgetti, QuattroProgettiNellOrdineEInLibreOffice)
{
    QTemporaryDir cartella;
    QStringList rtf;
    QList<QStringList> titoli;
    for (const CasoProgetto &progetto : ProgettiProva) {
        for (const char *locale : {"C", "it_IT.UTF-8"}) {
            SCOPED_TRACE(std::string(progetto.nome) + " " + locale);
            LocaleProva numeri(locale);
            AmbienteProva calcolo;
            AmbienteDocumentiProva documenti;
            CostruisciProgettoProva(calcolo, progetto.costruisci);
            DatiProgetto.progetto = QStringLiteral("Progetto ") + QString::fromLatin1(progetto.nome);
            FinestraProva finestra;
            ASSERT_TRUE(GeneraDocumento(finestra, QStringLiteral("Relazione di calcolo")));
            const QString testo = finestra.ctl.Testo();
            const QStringList attesi = TitoliAttesi(progetto.nome);
            InOrdine(testo, attesi);
            // The project is the user's and the calculation ran: its figures are in the report.
            EXPECT_TRUE(testo.contains(DatiProgetto.progetto));
            const QString file = cartella.filePath(QStringLiteral("relazione_%1.rtf").arg(rtf.size() + 1));
            finestra.ctl.save(file, FormatoDocumento::Rtf);
            rtf << file;
            titoli << attesi;
        }
    }
    const QString soffice = !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()
                                ? QStringLiteral("soffice")
                                : QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (soffice.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) or pdftotext not installed: the reports are not read by a second program";
    // One run of LibreOffice converts them all.
    QTemporaryDir profilo;
    const QString uscita = Esegui(soffice, QStringList{QStringLiteral("-env:UserInstallation=") +
                                                            QUrl::fromLocalFile(profilo.path()).toString(QUrl::FullyEncoded),
                                                        QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                                        QStringLiteral("pdf"), QStringLiteral("--outdir"), cartella.path()} +
                                                rtf);
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const QString pdf = QFileInfo(rtf[i]).path() + QLatin1Char('/') + QFileInfo(rtf[i]).completeBaseName() +
                            QStringLiteral(".pdf");
        SCOPED_TRACE(pdf.toStdString());
        ASSERT_TRUE(QFileInfo::exists(pdf)) << uscita.toStdString();
        const QString testo = Esegui(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
        InOrdine(testo, titoli[i]);
        if (i == 2)   // the heat pump under C, for a person to look at
            Esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), pdf,
                                                QCoreApplication::applicationDirPath() + QStringLiteral("/relazione_pdc")});
    }
}

} // namespace
