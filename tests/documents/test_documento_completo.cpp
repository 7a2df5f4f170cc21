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
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Runs a program to its end and returns what it printed. Standard output and standard error are
// merged, so an assertion can show a tool's complaints next to its result. codice, when given,
// gets the exit code, or -1 when the program crashed or had to be killed.
QString Esegui(const QString &programma, const QStringList &argomenti, int *codice = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programma, argomenti);
    // The limit is three minutes, since an office program can be slow to start on a new profile.
    // The wait after kill() lets the process really end before its status and output are read.
    if (!p.waitForFinished(180000)) {
        p.kill();
        p.waitForFinished();
    }
    if (codice)
        *codice = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

// Reads the page count from the "Pages:" line of pdfinfo: mid(6) drops the six characters of the
// label, so "Pages:   3" gives 3. Without such a line, as when the PDF can't be opened, the result
// is -1, which no expected count equals.
int PagineDi(const QString &pdf)
{
    const QString info = Esegui(QStringLiteral("pdfinfo"), {pdf});
    for (const QString &riga : info.split(QLatin1Char('\n')))
        if (riga.startsWith(QLatin1String("Pages:")))
            return riga.mid(6).trimmed().toInt();
    return -1;
}

// A small picture drawn in code, so the tests need no image file: a green disc on the left and a
// red rectangle on the right, twice as wide as it is high.
QImage Emblema()
{
    QImage img(240, 120, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the ground is painted before the shapes.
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
    // The project's title is global state, not an argument. The test looks for it on every page,
    // after the designer's name.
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
    // v3 stays empty because its row carries the picture instead of a text.
    QString v1 = QStringLiteral("Comune di Prova"), v2 = QStringLiteral("1234,5 m³"), v3;
    ScriviRigaDueColonne(ctl, QStringLiteral("Ubicazione"), v1);
    ScriviRigaDueColonne(ctl, QStringLiteral("Volume lordo"), v2);
    ScriviRigaDueColonne(ctl, QStringLiteral("Immagine"), v3, Emblema());
    ChiudiTabellaDueColonne(ctl);
    ctl.InserisciTesto(QStringLiteral("\r\n"));

    ctl.SetDimensioneFont(9);
    IniziaTabellaColonne(ctl, 4);
    // Columns are counted from 1 here, so four columns use indexes 1 to 4. CelleRiga is shared
    // state: the cells are filled first, then ScriviRigaTabella writes them as a row.
    DatiDocumento.AllineamentiColonne[2] = DatiDocumento.AllineamentiColonne[3] = DatiDocumento.AllineamentiColonne[4] = 1;
    DatiDocumento.CelleRiga[1] = QStringLiteral("Struttura");
    DatiDocumento.CelleRiga[2] = QStringLiteral("U [W/m<sub>2</sub>K]");
    DatiDocumento.CelleRiga[3] = QStringLiteral("Area [m²]");
    DatiDocumento.CelleRiga[4] = QStringLiteral("<symbol>l</symbol>");
    // The third argument is true for the heading row alone, the last one for the closing row alone
    // (i == 5 below).
    ScriviRigaTabella(ctl, 4, true, false);
    for (int i = 1; i <= 5; ++i) {
        DatiDocumento.CelleRiga[1] = QStringLiteral("Parete %1").arg(i);
        DatiDocumento.CelleRiga[2] = QStringLiteral("0,%1").arg(20 + i);
        DatiDocumento.CelleRiga[3] = QString::number(10 * i);
        DatiDocumento.CelleRiga[4] = QStringLiteral("0,04");
        ScriviRigaTabella(ctl, 4, false, i == 5);
    }
    // The id is taken while the table is still the current one, because the joined cells and the
    // border below are set after it is closed.
    const int idUnita = DatiDocumento.IdTabellaCorrente;
    ChiudiTabellaColonne(ctl, 4);
    // Row 6 is the last one: the heading plus five walls. Its second and third cells are joined,
    // so "Parete 5" in the first cell stays whole and the test can look for it.
    ctl.UnisciCelle(idUnita, 6, 2, 1, 2);
    ctl.SetAttributoCella(idUnita, 1, 0, ControlloTesto::BordoSotto, 20);
    ctl.InserisciTesto(QStringLiteral("\r\nFine della prima pagina"));

    // A form feed starts a new page. There are two in this document, here and before "TERZA
    // PAGINA", and they give the three pages the test expects.
    ctl.InserisciTesto(QStringLiteral("\f"));
    ctl.SetDimensioneFont(12);
    ctl.SetGrassetto(true);
    ctl.InserisciTesto(QStringLiteral("SECONDA PAGINA\r\n"));
    ctl.SetGrassetto(false);
    // Thirteen places, so that the index is the number of the month; place 0 stays zero. Each
    // month is a multiple of 360 because 360 MJ are 100 kWh: December's 4320 divided by 3.6 is
    // 1200, the number the test looks for on page two.
    std::array<float, 13> q{};
    for (int m = 1; m <= 12; ++m)
        q[m] = float(m * 360);
    IniziaTabellaMensileConLarghezza(ctl, 1400);
    QString formato;
    ScriviRigaValoriMensili(ctl, q, QStringLiteral("Qh,nd"), false, formato, false);
    // Emptied again, so the second row starts from the same format as the first, whatever the
    // first call left in it.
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

// The folder stands beside the test program and is not a temporary one, so the documents and
// pictures can still be opened after the run. mkpath also succeeds when the folder is already
// there.
QString CartellaUscite()
{
    const QString d = QCoreApplication::applicationDirPath() + QStringLiteral("/documenti_prova");
    QDir().mkpath(d);
    return d;
}

// Checks one document along three roads: our paginator's own count, the rich text read back by our
// control, and LibreOffice's conversions of the rich text, the doc and the HTML. The first two
// need no outside tool and come before the skip, so they run on every machine.
TEST(DocumentoCompleto, LibreOfficeLoLeggeComeIlNostroImpaginatore)
{
    AmbienteProva ambiente;
    // The designer's data must be in place before the document is written: with the title they
    // make the line "Progettista: Ing. Prova - Villa Prova" that each page is searched for.
    ambiente.stampaProgettista = 1;
    ambiente.progettista = QStringLiteral("Ing. Prova");
    RegistroMessaggi registro;
    ControlloTesto ctl;
    ScriviDocumentoCompleto(ctl);
    const QString cartella = CartellaUscite();
    const QString rtf = cartella + QStringLiteral("/completo.rtf");
    ctl.save(rtf, FormatoDocumento::Rtf);
    ctl.save(cartella + QStringLiteral("/completo.htm"), FormatoDocumento::Html);
    // The doc file has a base name of its own because LibreOffice names its output after the
    // input: completo.rtf and completo_word.doc go to the same folder, and with one base name the
    // second PDF would replace the first.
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
    // The saved file is loaded into a fresh control, so nothing of the first one's state can hide
    // something lost in writing or reading.
    ASSERT_TRUE(letto.Load(rtf, FormatoDocumento::Rtf, false));
    EXPECT_EQ(letto.Testo(), ctl.Testo());
    EXPECT_EQ(letto.CurrentPages(), 3);

    // Gives the bare name when soffice is on the path, otherwise the full path of libreoffice. The
    // string is empty only when neither is found, so one isEmpty() below covers both.
    const QString soffice = !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()
                                ? QStringLiteral("soffice")
                                : QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (soffice.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) or poppler-utils (pdftotext, pdfinfo) not installed: "
                        "the document is not checked by a second program";

    // Our own PDF is counted by pdfinfo as well: imp.Pagine() tells what the paginator laid out,
    // this tells what the file really holds.
    EXPECT_EQ(PagineDi(nostro), 3);
    // LibreOffice gets a profile of its own, removed at the end of the test, so the conversion
    // doesn't depend on the user's settings or collide with an office already open on the usual
    // profile. The option wants a file URL, hence fromLocalFile.
    QTemporaryDir profilo;
    int codice = 0;
    const QString uscita = Esegui(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profilo.path()).toString(QUrl::FullyEncoded),
                                            QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                            QStringLiteral("pdf"), QStringLiteral("--outdir"), cartella, rtf,
                                            cartella + QStringLiteral("/completo_word.doc")},
                                  &codice);
    const QString pdf = cartella + QStringLiteral("/completo.pdf");
    // The conversion is judged by the file it should leave. What LibreOffice printed goes into the
    // message, as it is the only clue when the file is missing.
    ASSERT_TRUE(QFileInfo::exists(pdf)) << uscita.toStdString();
    EXPECT_EQ(PagineDi(pdf), imp.Pagine()) << "LibreOffice and our paginator agree on the pages";

    // pdftotext counts pages from 1, and the same number for -f and -l extracts just that page.
    // -layout keeps the lines as they stand on the paper, which the check on the last line needs;
    // "-" sends the text to standard output.
    for (int pagina = 1; pagina <= 3; ++pagina) {
        const QString testo = Esegui(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(pagina),
                                      QStringLiteral("-l"), QString::number(pagina), pdf, QStringLiteral("-")});
        EXPECT_TRUE(testo.contains(QStringLiteral("Progettista: Ing. Prova - Villa Prova"))) << pagina;
        EXPECT_TRUE(testo.contains(QStringLiteral("Report generato da: Rododiz Ovuvidedivez 10 - 17/12/2026 10:20:30")))
            << pagina;
        const QStringList righe = testo.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList piene;
        // pdftotext ends a page with a form feed. Lines that are blank or begin with it are
        // dropped, so that last() is the last printed line, where the page number must be.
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
            // December's 1200 kWh, accepted with either set of separators.
            EXPECT_TRUE(testo.contains(QStringLiteral("1.200,0")) || testo.contains(QStringLiteral("1,200.0")));
        } else {
            EXPECT_TRUE(testo.contains(QStringLiteral("Laterizio forato")));
            EXPECT_TRUE(testo.contains(QStringLiteral("Strati componenti la struttura")));
        }
    }
    EXPECT_EQ(PagineDi(cartella + QStringLiteral("/completo_word.pdf")), 3) << "the doc file is the same document";

    // The HTML page opens whole: LibreOffice's own text of it holds every part of the body.
    const QString lo = cartella + QStringLiteral("/libreoffice");
    // A separate folder, because the control has already saved its own completo.txt in the other
    // one: LibreOffice's text of completo.htm gets the same name and would replace it.
    QDir().mkpath(lo);
    Esegui(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profilo.path()).toString(QUrl::FullyEncoded),
                     QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("txt:Text"),
                     QStringLiteral("--outdir"), lo, cartella + QStringLiteral("/completo.htm")});
    QFile testoHtml(lo + QStringLiteral("/completo.txt"));
    ASSERT_TRUE(testoHtml.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(testoHtml.readAll());
    // The texts come from all three pages, and "Qc,nd" from the second row of the monthly table,
    // so an HTML page cut short at any of them is noticed.
    for (const char *t : {"RELAZIONE DI PROVA", "Comune di Prova", "Parete 5", "SECONDA PAGINA", "Qc,nd", "Laterizio forato"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(t))) << t;

    // This picture is only for a person to look at. No check reads it, and pdftoppm is not among
    // the tools required above: without it the test goes on.
    Esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                        QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                        QStringLiteral("1"), pdf, cartella + QStringLiteral("/completo_libreoffice")});
}

// The page footer as the certificates write it: a thin band, then "Pag. " and the page number in the
// right-hand cell of a row.
void PiePaginaCertificato(ControlloTesto &ctl)
{
    // Sends what follows to the footer. The last line of the function turns back to the body,
    // without which the caller's text would go on into the footer.
    ctl.ImpostaDestinazioneModifica(ControlloTesto::PiePagina);
    ctl.SetDimensioneFont(8);
    ctl.TableInsert(1, 1, -1, 1);
    ctl.SetAttributoCella(1, 0, 0, ControlloTesto::Sfondo, ColoreRGB(51, 102, 0));
    ctl.SetAttributoCella(1, 0, 1, ControlloTesto::LarghezzaColonna, ctl.LarghezzaStampabile());
    ctl.TableInsert(1, 2, -1, 2);
    // The two widths add up to the printable width, so the number's cell ends at the right margin.
    // The caller sets the margins before calling this function, since they decide that width.
    ctl.SetAttributoCella(2, 0, 1, ControlloTesto::LarghezzaColonna, ctl.LarghezzaStampabile() - 1000);
    ctl.SetAttributoCella(2, 0, 2, ControlloTesto::LarghezzaColonna, 1000);
    ctl.SetTestoCella(2, 1, 1, QStringLiteral("Documento di prova del piede"));
    // Puts the caret at the start of the second cell: "Pag. " and the field are written at the
    // caret, not through SetTestoCella as the first cell is.
    ctl.SetSelStart(ctl.InizioCella(2, 1, 2) - 1);
    ctl.InserisciTesto(QStringLiteral("Pag. "));
    ctl.FieldInsert(QString());
    // The type is given to the field at the caret, so this must directly follow the insertion. As
    // a page number field it shows a different number on each page, and the test expects "Pag. 1"
    // to "Pag. 5".
    ctl.SetFieldType(ctl.FieldCurrent(), ControlloTesto::CampoNumeroPagina);
    ctl.ImpostaDestinazioneModifica(ControlloTesto::Corpo);
}

// Five pages: a picture at the caret with text after it, shaded and joined cells, symbols, a list,
// a monthly table, the climate tables, then text that flows over the last pages by itself.
void ScriviDocumentoCinquePagine(ControlloTesto &ctl)
{
    TitoloProgetto = QStringLiteral("Villa Prova");
    // This document doesn't go through IniziaDocumento, so the table counter, the margins and the
    // header and footer are prepared by hand. The counter starts at 11, away from the ids 1 and 2
    // that the footer's tables use.
    DatiDocumento.IdTabellaCorrente = 11;
    ctl.Cancella();
    ctl.SetPageMarginL(1134);
    ctl.SetPageMarginR(1134);
    ctl.SetPageMarginT(1134);
    ctl.SetPageMarginB(1134);
    ctl.ImpostaPartiIntestazione(ControlloTesto::ParteIntestazione | ControlloTesto::PartePiePagina);
    ctl.ImpostaDestinazioneModifica(ControlloTesto::Intestazione);
    ctl.SetDimensioneFont(8);
    ctl.InserisciTesto(QStringLiteral("Intestazione della prova - Villa Prova"));
    PiePaginaCertificato(ctl);
    // Opens the edit that ChiudiModificaUnica closes on the last line; the two calls must stay
    // paired, so no return may come between them.
    ctl.ApriModificaUnica();

    ctl.SetNomeFont(QStringLiteral("Arial"));
    ctl.SetDimensioneFont(16);
    ctl.SetGrassetto(true);
    ctl.SetAllineamento(2);
    ctl.InserisciTesto(QStringLiteral("RELAZIONE IN CINQUE PAGINE\r\n"));
    ctl.SetGrassetto(false);
    ctl.SetDimensioneFont(10);
    // The emblem measures 240 by 120 and the space 4000 by 2000: both are two to one, so the
    // picture can fill it without being stretched. The text inserted next shows that the caret is
    // left after the picture.
    InserisciImmagineAdattata(ctl, Emblema(), 4000, 2000, 0);
    ctl.InserisciTesto(QStringLiteral("\r\nTesto dopo l'emblema, scritto al cursore.\r\n"));
    ctl.SetAllineamento(0);
    IniziaTabellaDueColonne(ctl);
    QString v1 = QStringLiteral("Comune di Prova"), v2 = QStringLiteral("1234,5 m³"), v3;
    ScriviRigaDueColonne(ctl, QStringLiteral("Ubicazione"), v1);
    ScriviRigaDueColonne(ctl, QStringLiteral("Volume lordo"), v2);
    ScriviRigaDueColonne(ctl, QStringLiteral("Pianta"), v3, Emblema());
    ChiudiTabellaDueColonne(ctl);
    ctl.InserisciTesto(QStringLiteral("\r\nFine della pagina uno\f"));

    ctl.SetDimensioneFont(9);
    IniziaTabellaColonne(ctl, 4);
    DatiDocumento.CelleRiga[1] = QStringLiteral("Struttura");
    DatiDocumento.CelleRiga[2] = QStringLiteral("U [W/m<sub>2</sub>K]");
    // The symbol markup turns a letter into the Greek one of the same key: the test looks for "λ
    // [W/mK]" from this cell and "ψ [W/mK]" from the next.
    DatiDocumento.CelleRiga[3] = QStringLiteral("<symbol>l</symbol> [W/mK]");
    DatiDocumento.CelleRiga[4] = QStringLiteral("<symbol>y</symbol> [W/mK]");
    ScriviRigaTabella(ctl, 4, true, false);
    for (int i = 1; i <= 8; ++i) {
        DatiDocumento.CelleRiga[1] = QStringLiteral("Parete %1").arg(i);
        DatiDocumento.CelleRiga[2] = QStringLiteral("0,%1").arg(20 + i);
        DatiDocumento.CelleRiga[3] = QStringLiteral("0,04%1").arg(i);
        DatiDocumento.CelleRiga[4] = QStringLiteral("0,1%1").arg(i);
        ScriviRigaTabella(ctl, 4, false, i == 8);
    }
    const int idPareti = DatiDocumento.IdTabellaCorrente;
    ChiudiTabellaColonne(ctl, 4);
    // Row 9 is the last: the heading plus eight walls.
    ctl.UnisciCelle(idPareti, 9, 2, 1, 2);
    ctl.InserisciTesto(QStringLiteral("\r\nPunti da verificare:\r\nprimo punto dell'elenco"));
    // The list type acts on the paragraph that holds the caret, so the text is inserted first,
    // without a closing line break. The next break carries the bullet on to "secondo punto" and
    // "fuori dall'elenco", and NessunElenco then takes only the latter out.
    ctl.SetTipoElenco(ControlloTesto::ElencoPuntato);
    ctl.InserisciTesto(QStringLiteral("\r\nsecondo punto dell'elenco\r\nfuori dall'elenco"));
    ctl.SetTipoElenco(ControlloTesto::NessunElenco);
    ctl.InserisciTesto(QStringLiteral("\r\nprimo numerato"));
    ctl.SetTipoElenco(ControlloTesto::ElencoNumerato);
    ctl.InserisciTesto(QStringLiteral("\r\nsecondo numerato\r\nFine della pagina due"));
    ctl.SetTipoElenco(ControlloTesto::NessunElenco);
    // Inserted apart from the text before it: had the form feed been in that string, the caret
    // would already be on the new page and NessunElenco would have missed "Fine della pagina due".
    ctl.InserisciTesto(QStringLiteral("\f"));

    ctl.SetDimensioneFont(10);
    ctl.InserisciTesto(QStringLiteral("Dati climatici del comune\r\n"));
    IniziaTabellaCinqueColonne(ctl);
    ScriviIntestazioneTabellaDatiClimatici(ctl);
    ChiudiTabellaDatiClimatici(ctl);
    IniziaTabellaUndiciColonne(ctl);
    ScriviIntestazioneTabellaIrradiazioni(ctl);
    for (int m = 1; m <= 12; ++m) {
        // Place 0 is the month's name, places 1 to 10 its values, different in each cell of a row:
        // December's last one is "120,10".
        std::array<QString, 11> t;
        t[0] = IntestazioneMese(m);
        for (int k = 1; k < 11; ++k)
            t[k] = QStringLiteral("%1,%2").arg(m * k).arg(k);
        ScriviRigaIrradiazioni(ctl, t);
    }
    ChiudiTabellaIrradiazioni(ctl);
    ctl.InserisciTesto(QStringLiteral("\r\n"));
    std::array<float, 13> q{};
    for (int m = 1; m <= 12; ++m)
        q[m] = float(m * 360);
    IniziaTabellaMensileConLarghezza(ctl, 1400);
    QString formato;
    ScriviRigaValoriMensili(ctl, q, QStringLiteral("Qh,nd"), false, formato, false);
    ChiudiTabellaStagione(ctl);
    ctl.SetDimensioneFont(10);
    ctl.InserisciTesto(QStringLiteral("\r\nFine della pagina tre\f"));

    // Lines that flow over pages four and five by themselves.
    ctl.SetDimensioneFont(10);
    ctl.SetAllineamento(0);
    // The third form feed has opened page four, and no other follows. These lines are more than
    // one page holds, so the break before page five is the paginator's own choice, which the test
    // compares with LibreOffice's.
    for (int i = 1; i <= 110; ++i)
        ctl.InserisciTesto(QStringLiteral("Riga %1 del testo che scorre da sola tra le pagine\r\n").arg(i));
    ctl.InserisciTesto(QStringLiteral("Ultima riga del documento"));
    ctl.ChiudiModificaUnica();
}

// The lines of each page of a PDF, as pdftotext lays them out from top to bottom (a table row is one
// line, whatever order the PDF holds its cells in), with their spaces squeezed.
QList<QStringList> RigheDellePagine(const QString &pdf, int pagine)
{
    QList<QStringList> r;
    for (int pagina = 1; pagina <= pagine; ++pagina) {
        const QString testo = Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(pagina),
                                                                  QStringLiteral("-l"), QString::number(pagina), pdf, QStringLiteral("-")});
        QStringList righe;
        for (const QString &riga : testo.split(QLatin1Char('\n')))
            if (!riga.trimmed().isEmpty() && !riga.trimmed().startsWith(QLatin1Char('\f')))
                righe += riga.simplified();
        // Adds one entry for each page, even when no line was found, so entry n is page n + 1.
        r += righe;
    }
    return r;
}

// Counts the rows of type "image" in the list of pdfimages. The spaces around the word keep out
// the heading and the masks, which are listed under another type, so a picture with a mask counts
// once.
int ImmaginiDi(const QString &pdf)
{
    const QStringList righe = Esegui(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'));
    int n = 0;
    for (const QString &riga : righe)
        if (riga.contains(QLatin1String(" image ")))
            ++n;
    return n;
}

// A table whose rows each hold a lowered index (EP with "W,nd" below it), at the reports' 0.9 line
// spacing: a word processor makes such a line taller, and LibreOffice breaks the pages where our
// paginator does. The same rows without the index take fewer pages in both.
TEST(DocumentoCompleto, RigheConIndiciComeInLibreOffice)
{
    const QString soffice = !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()
                                ? QStringLiteral("soffice")
                                : QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (soffice.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) or pdfinfo not installed: the pages are not checked by a second program";
    const QString cartella = CartellaUscite();
    // The two lists run in step: place 0 is the document with the index, place 1 the one without.
    QStringList rtf;
    QList<int> nostre;
    for (const bool indice : {true, false}) {
        QByteArray corpo = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n";
        for (int r = 1; r <= 140; ++r) {
            // Each row repeats its full definition, as rich text requires. The \cellx values are
            // right edges, not widths: the first column is 7572 wide, the second 10772 - 7572 =
            // 3200.
            corpo += "\\trowd\\trgaph0\\trleft0\\clpadt0\\clpadft3\\clpadl0\\clpadfl3\\clpadr113\\clpadfr3\\clpadb0\\clpadfb3\\cellx7572"
                     "\\clpadt0\\clpadft3\\clpadl0\\clpadfl3\\clpadr113\\clpadfr3\\clpadb0\\clpadfb3\\cellx10772\n";
            // \sl216 with \slmult1 is a multiple of the single line's 240: 216 / 240 = 0.9.
            corpo += "\\pard\\plain\\intbl\\ql\\sl216\\slmult1 {\\f0\\fs20 Riga " + QByteArray::number(r) + " EP}";
            // The same letters in both cases: 8 points and lowered by 1.5 with the index, 10
            // points on the line without it. The difference in pages therefore comes from the
            // index, not from the text.
            corpo += indice ? "{\\f0\\fs16\\dn3 W,nd}" : "{\\f0\\fs20 W,nd}";
            corpo += "{\\f0\\fs20\\cell}\\pard\\plain\\intbl\\qr\\sl216\\slmult1 {\\f0\\fs20 15.90}{\\f0\\fs20\\cell}\\row\n";
        }
        corpo += "}";
        ControlloTesto ctl;
        ASSERT_TRUE(ctl.CaricaRtf(corpo, false));
        rtf << cartella + (indice ? QStringLiteral("/righe_con_indici.rtf") : QStringLiteral("/righe_senza_indici.rtf"));
        // LibreOffice is given the file our control writes, not the text built above, so both
        // programs lay out the same document.
        ctl.save(rtf.back(), FormatoDocumento::Rtf);
        nostre << Impaginazione(ctl).Pagine();
    }
    QTemporaryDir profilo;
    const QString uscita = Esegui(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profilo.path()).toString(QUrl::FullyEncoded),
                                            QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                                            QStringLiteral("--outdir"), cartella, rtf[0], rtf[1]});
    QList<int> loro;
    for (const QString &f : rtf) {
        const QString pdf = QFileInfo(f).path() + QLatin1Char('/') + QFileInfo(f).completeBaseName() + QStringLiteral(".pdf");
        ASSERT_TRUE(QFileInfo::exists(pdf)) << uscita.toStdString();
        loro << PagineDi(pdf);
    }
    EXPECT_EQ(nostre, loro);
    // Without this check the test would also pass if the index changed nothing in either program.
    EXPECT_GT(loro[0], loro[1]) << "the rows must be enough for the index to matter";
}

// Compares the paginator with LibreOffice more closely than by page count: every page must begin
// with the same line of body text in both. Before the outside tools are looked for, it also checks
// that the rich text survives being read back.
TEST(DocumentoCompleto, CinquePagineComeLeStampaLibreOffice)
{
    AmbienteProva ambiente;
    RegistroMessaggi registro;
    ControlloTesto ctl;
    ScriviDocumentoCinquePagine(ctl);
    const QString cartella = CartellaUscite();
    const QString rtf = cartella + QStringLiteral("/cinque.rtf"), doc = cartella + QStringLiteral("/cinque_word.doc");
    ctl.save(rtf, FormatoDocumento::Rtf);
    ctl.save(doc, FormatoDocumento::Word);
    const QByteArray scritto = ctl.Rtf();
    EXPECT_EQ(scritto.count("{\\pict"), 2) << "the emblem, the picture of the table and nothing more";

    Impaginazione imp(ctl);
    ASSERT_EQ(imp.Pagine(), 5);
    const QString nostro = cartella + QStringLiteral("/cinque_impaginatore.pdf");
    ASSERT_TRUE(imp.ScriviPdf(nostro, 300));

    // Read back, the same document.
    ControlloTesto letto;
    ASSERT_TRUE(letto.Load(rtf, FormatoDocumento::Rtf, false));
    EXPECT_EQ(letto.Testo(), ctl.Testo());
    EXPECT_EQ(letto.Documento(ControlloTesto::PiePagina)->toPlainText(), ctl.Documento(ControlloTesto::PiePagina)->toPlainText());
    // Stronger than comparing texts: written again after reading, the document must give the same
    // bytes, so a format, width or picture changed on the way shows too.
    EXPECT_EQ(letto.Rtf(), scritto);
    {
        // Kept beside cinque.rtf, so the two can be compared by hand when the bytes differ. The
        // braces close the file at once.
        QFile f(cartella + QStringLiteral("/cinque_riletto.rtf"));
        f.open(QIODevice::WriteOnly);
        f.write(letto.Rtf());
    }
    EXPECT_EQ(letto.CurrentPages(), 5);

    const QString soffice = !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()
                                ? QStringLiteral("soffice")
                                : QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    for (const char *strumento : {"pdftotext", "pdfinfo", "pdfimages"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(strumento)).isEmpty())
            GTEST_SKIP() << strumento << " (poppler-utils) not installed: the document is not checked by a second program";
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) not installed: the document is not checked by a second program";

    QTemporaryDir profilo;
    const QString uscita = Esegui(soffice, {QStringLiteral("-env:UserInstallation=") +
                                                QUrl::fromLocalFile(profilo.path()).toString(QUrl::FullyEncoded),
                                            QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                                            QStringLiteral("--outdir"), cartella, rtf, doc});
    const QList<QStringList> nostre = RigheDellePagine(nostro, 5);
    for (const QString &pdf : {cartella + QStringLiteral("/cinque.pdf"), cartella + QStringLiteral("/cinque_word.pdf")}) {
        ASSERT_TRUE(QFileInfo::exists(pdf)) << uscita.toStdString();
        // Stops here on a different count, because the page by page comparison below would then
        // set unlike pages side by side.
        ASSERT_EQ(PagineDi(pdf), 5) << pdf.toStdString() << ": LibreOffice and our paginator agree on the pages";
        EXPECT_EQ(ImmaginiDi(pdf), 2) << pdf.toStdString() << ": no picture repeated";
        const QList<QStringList> loro = RigheDellePagine(pdf, 5);
        // The pages are joined into one text, since these words only have to be present; where the
        // pages break is checked in the loop below.
        const QString tutto = [&] {
            QStringList t;
            for (const QStringList &p : loro)
                t += p;
            return t.join(QLatin1Char('\n'));
        }();
        for (const char *t : {"RELAZIONE IN CINQUE PAGINE", "Testo dopo l'emblema, scritto al cursore.", "Comune di Prova",
                              "1234,5 m³", "Fine della pagina uno", "λ [W/mK]", "ψ [W/mK]", "Parete 8",
                              "primo punto dell'elenco", "secondo numerato", "Fine della pagina due", "Irradiazione",
                              "Diffusa", "Dic", "Qh,nd", "Fine della pagina tre", "Riga 110 del testo",
                              "Ultima riga del documento"})
            EXPECT_TRUE(tutto.contains(QString::fromUtf8(t))) << pdf.toStdString() << ": " << t;
        for (int pagina = 0; pagina < 5; ++pagina) {
            const QStringList &l = loro.at(pagina);
            // Pages are counted from 0 in the lists and from 1 on paper. With five pages, "Pag. 1"
            // can't be found by mistake inside a longer number such as "Pag. 10".
            const QString numero = QStringLiteral("Pag. %1").arg(pagina + 1);
            EXPECT_TRUE(l.join(QLatin1Char(' ')).contains(QStringLiteral("Intestazione della prova - Villa Prova"))) << pagina + 1;
            EXPECT_TRUE(l.join(QLatin1Char(' ')).contains(numero)) << pdf.toStdString() << " page " << pagina + 1;
            EXPECT_TRUE(nostre.at(pagina).join(QLatin1Char(' ')).contains(numero)) << "ours, page " << pagina + 1;
            // The first line of the body of each page, after the header line.
            ASSERT_GE(l.size(), 2);
            // at(1) needs two lines at least; the check stops the test before reading past the
            // end.
            ASSERT_GE(nostre.at(pagina).size(), 2);
            EXPECT_EQ(l.at(1), nostre.at(pagina).at(1)) << pdf.toStdString() << " page " << pagina + 1;
        }
    }
}

} // namespace
