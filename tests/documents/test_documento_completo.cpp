// A document with every element the generators use, looked at as a person would: saved as rich text,
// converted to PDF by LibreOffice, its text and page count read back with pdftotext and pdfinfo and
// its first page kept as a picture in the build folder; the same document printed to PDF by our
// paginator must have as many pages. Skipped with a message when the tools are absent.
#include "ambiente_prova.h"

#include "common/registro_messaggi.h"
#include "documents/documento.h"
#include "documents/immagini_documento.h"
#include "documents/tabelle.h"
#include "documents/tabelle_archivio.h"
#include "model/stato_progetto.h"
#include "platform/controllo_testo.h"
#include "platform/impaginazione.h"

#include <QCoreApplication>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QString Esegui(const QString &programma, const QStringList &argomenti, int *codice = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programma, argomenti);
    if (!p.waitForFinished(180000)) {
        p.kill();
        p.waitForFinished();
    }
    if (codice)
        *codice = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

int PagineDi(const QString &pdf)
{
    const QString info = Esegui(QStringLiteral("pdfinfo"), {pdf});
    for (const QString &riga : info.split(QLatin1Char('\n')))
        if (riga.startsWith(QLatin1String("Pages:")))
            return riga.mid(6).trimmed().toInt();
    return -1;
}

QImage Emblema()
{
    QImage img(240, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setBrush(QColor(51, 102, 0));
    p.drawEllipse(10, 10, 100, 100);
    p.fillRect(130, 20, 100, 80, QColor(200, 30, 30));
    return img;
}

// Three pages: title, two-column data with a picture, a column table with markup, joined cells; a
// monthly table; the layers table of a structure sheet.
void ScriviDocumentoCompleto(ControlloTesto &ctl)
{
    TitoloProgetto = QStringLiteral("Villa Prova");
    IniziaDocumento(ctl);
    ctl.SetDimensioneFont(16);
    ctl.SetGrassetto(true);
    ctl.SetAllineamento(2);
    ctl.InserisciTesto(QStringLiteral("RELAZIONE DI PROVA\r\n"));
    ctl.SetDimensioneFont(10);
    ctl.SetGrassetto(false);
    ctl.SetCorsivo(true);
    ctl.SetAllineamento(3);
    ctl.InserisciTesto(QStringLiteral("Testo in corsivo giustificato con lettere accentate: è à ù ò, m² e °C.\r\n"));
    ctl.SetCorsivo(false);
    ctl.SetForeColor(ColoreRGB(51, 102, 0));
    ctl.InserisciTesto(QStringLiteral("Riga colorata\r\n"));
    ctl.SetForeColor(0);
    ctl.SetAllineamento(0);

    IniziaTabellaDueColonne(ctl);
    QString v1 = QStringLiteral("Comune di Prova"), v2 = QStringLiteral("1234,5 m³"), v3;
    ScriviRigaDueColonne(ctl, QStringLiteral("Ubicazione"), v1);
    ScriviRigaDueColonne(ctl, QStringLiteral("Volume lordo"), v2);
    ScriviRigaDueColonne(ctl, QStringLiteral("Immagine"), v3, Emblema());
    ChiudiTabellaDueColonne(ctl);
    ctl.InserisciTesto(QStringLiteral("\r\n"));

    ctl.SetDimensioneFont(9);
    IniziaTabellaColonne(ctl, 4);
    DatiDocumento.AllineamentiColonne[2] = DatiDocumento.AllineamentiColonne[3] = DatiDocumento.AllineamentiColonne[4] = 1;
    DatiDocumento.CelleRiga[1] = QStringLiteral("Struttura");
    DatiDocumento.CelleRiga[2] = QStringLiteral("U [W/m<sub>2</sub>K]");
    DatiDocumento.CelleRiga[3] = QStringLiteral("Area [m²]");
    DatiDocumento.CelleRiga[4] = QStringLiteral("<symbol>l</symbol>");
    ScriviRigaTabella(ctl, 4, true, false);
    for (int i = 1; i <= 5; ++i) {
        DatiDocumento.CelleRiga[1] = QStringLiteral("Parete %1").arg(i);
        DatiDocumento.CelleRiga[2] = QStringLiteral("0,%1").arg(20 + i);
        DatiDocumento.CelleRiga[3] = QString::number(10 * i);
        DatiDocumento.CelleRiga[4] = QStringLiteral("0,04");
        ScriviRigaTabella(ctl, 4, false, i == 5);
    }
    const int idUnita = DatiDocumento.IdTabellaCorrente;
    ChiudiTabellaColonne(ctl, 4);
    ctl.UnisciCelle(idUnita, 6, 2, 1, 2);
    ctl.SetAttributoCella(idUnita, 1, 0, ControlloTesto::BordoSotto, 20);
    ctl.InserisciTesto(QStringLiteral("\r\nFine della prima pagina"));

    ctl.InserisciTesto(QStringLiteral("\f"));
    ctl.SetDimensioneFont(12);
    ctl.SetGrassetto(true);
    ctl.InserisciTesto(QStringLiteral("SECONDA PAGINA\r\n"));
    ctl.SetGrassetto(false);
    std::array<float, 13> q{};
    for (int m = 1; m <= 12; ++m)
        q[m] = float(m * 360);
    IniziaTabellaMensileConLarghezza(ctl, 1400);
    QString formato;
    ScriviRigaValoriMensili(ctl, q, QStringLiteral("Qh,nd"), false, formato, false);
    formato.clear();
    ScriviRigaValoriMensili(ctl, q, QStringLiteral("Qc,nd"), true, formato, false);
    ChiudiTabellaStagione(ctl);

    ctl.InserisciTesto(QStringLiteral("\fTERZA PAGINA\r\n"));
    IniziaTabellaSeiColonne(ctl);
    ScriviIntestazioneTabellaStrati(ctl);
    ScriviRigaStrato(ctl, QStringLiteral("1"), QStringLiteral("Intonaco"), QStringLiteral("0,700"), QStringLiteral("0,021"),
                     QStringLiteral("0,015"), DatiDocumento.ColoreRigaCorrente);
    ScriviRigaStrato(ctl, QStringLiteral("2"), QStringLiteral("Laterizio forato"), QStringLiteral("0,360"),
                     QStringLiteral("0,694"), QStringLiteral("0,250"), DatiDocumento.ColoreRigaCorrente);
    ChiudiTabellaStrati(ctl);
    ConcludiDocumento(ctl);
}

QString CartellaUscite()
{
    const QString d = QCoreApplication::applicationDirPath() + QStringLiteral("/documenti_prova");
    QDir().mkpath(d);
    return d;
}

TEST(DocumentoCompleto, LibreOfficeLoLeggeComeIlNostroImpaginatore)
{
    AmbienteProva ambiente;
    ambiente.stampaProgettista = 1;
    ambiente.progettista = QStringLiteral("Ing. Prova");
    RegistroMessaggi registro;
    ControlloTesto ctl;
    ScriviDocumentoCompleto(ctl);
    const QString cartella = CartellaUscite();
    const QString rtf = cartella + QStringLiteral("/completo.rtf");
    ctl.save(rtf, FormatoDocumento::Rtf);
    ctl.save(cartella + QStringLiteral("/completo.htm"), FormatoDocumento::Html);
    ctl.save(cartella + QStringLiteral("/completo_word.doc"), FormatoDocumento::Word);
    ctl.save(cartella + QStringLiteral("/completo.txt"), FormatoDocumento::Testo);

    // Our paginator: three pages, each with its number in the footer.
    Impaginazione imp(ctl);
    ASSERT_EQ(imp.Pagine(), 3);
    const QString nostro = cartella + QStringLiteral("/completo_impaginatore.pdf");
    ASSERT_TRUE(imp.ScriviPdf(nostro, 300));
    imp.ImmaginePagina(1, 80).save(cartella + QStringLiteral("/completo_impaginatore_p1.png"));

    // Read back, the same document lays out the same.
    ControlloTesto letto;
    ASSERT_TRUE(letto.Load(rtf, FormatoDocumento::Rtf, false));
    EXPECT_EQ(letto.Testo(), ctl.Testo());
    EXPECT_EQ(letto.CurrentPages(), 3);

    const QString soffice = !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()
                                ? QStringLiteral("soffice")
                                : QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (soffice.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) or poppler-utils (pdftotext, pdfinfo) not installed: "
                        "the document is not checked by a second program";

    EXPECT_EQ(PagineDi(nostro), 3);
    QTemporaryDir profilo;
    int codice = 0;
    const QString uscita = Esegui(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profilo.path()).toString(QUrl::FullyEncoded),
                                            QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                            QStringLiteral("pdf"), QStringLiteral("--outdir"), cartella, rtf,
                                            cartella + QStringLiteral("/completo_word.doc")},
                                  &codice);
    const QString pdf = cartella + QStringLiteral("/completo.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf)) << uscita.toStdString();
    EXPECT_EQ(PagineDi(pdf), imp.Pagine()) << "LibreOffice and our paginator agree on the pages";

    for (int pagina = 1; pagina <= 3; ++pagina) {
        const QString testo = Esegui(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(pagina),
                                      QStringLiteral("-l"), QString::number(pagina), pdf, QStringLiteral("-")});
        EXPECT_TRUE(testo.contains(QStringLiteral("Progettista: Ing. Prova - Villa Prova"))) << pagina;
        EXPECT_TRUE(testo.contains(QStringLiteral("Report generato da: Rododiz Ovuvidedivez 10 - 17/12/2026 10:20:30")))
            << pagina;
        const QStringList righe = testo.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList piene;
        for (const QString &r : righe)
            if (!r.trimmed().isEmpty() && !r.startsWith(QLatin1Char('\f')))
                piene += r.trimmed();
        ASSERT_FALSE(piene.isEmpty());
        EXPECT_EQ(piene.last(), QString::number(pagina)) << "the page number closes the page";
        if (pagina == 1) {
            for (const char *t : {"RELAZIONE DI PROVA", "è à ù ò, m² e °C", "Comune di Prova", "1234,5 m³",
                                  "Parete 5", "Fine della prima pagina"})
                EXPECT_TRUE(testo.contains(QString::fromUtf8(t))) << t;
        } else if (pagina == 2) {
            EXPECT_TRUE(testo.contains(QStringLiteral("SECONDA PAGINA")));
            EXPECT_TRUE(testo.contains(QStringLiteral("Gen"))) << testo.toStdString();
            EXPECT_TRUE(testo.contains(QStringLiteral("1.200,0")) || testo.contains(QStringLiteral("1,200.0")));
        } else {
            EXPECT_TRUE(testo.contains(QStringLiteral("Laterizio forato")));
            EXPECT_TRUE(testo.contains(QStringLiteral("Strati componenti la struttura")));
        }
    }
    EXPECT_EQ(PagineDi(cartella + QStringLiteral("/completo_word.pdf")), 3) << "the doc file is the same document";

    // The HTML page opens whole: LibreOffice's own text of it holds every part of the body.
    const QString lo = cartella + QStringLiteral("/libreoffice");
    QDir().mkpath(lo);
    Esegui(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profilo.path()).toString(QUrl::FullyEncoded),
                     QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("txt:Text"),
                     QStringLiteral("--outdir"), lo, cartella + QStringLiteral("/completo.htm")});
    QFile testoHtml(lo + QStringLiteral("/completo.txt"));
    ASSERT_TRUE(testoHtml.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(testoHtml.readAll());
    for (const char *t : {"RELAZIONE DI PROVA", "Comune di Prova", "Parete 5", "SECONDA PAGINA", "Qc,nd", "Laterizio forato"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(t))) << t;

    Esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                        QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                        QStringLiteral("1"), pdf, cartella + QStringLiteral("/completo_libreoffice")});
}

} // namespace
