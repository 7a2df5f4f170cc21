/*
 * Exercises loading, storing, saving, fitting and tiling of pictures, plus the small rules for
 * archive lists, on real files in temporary folders and on images in memory. Bitmap encodes a tiny
 * picture and FileImmagine pads it to an exact byte count, so a test can sit right on a size
 * limit. RegistroMessaggi is not passed to the functions yet receives their messages, so it has to
 * exist before the first call. It keeps the boxes in box and takes answers from risposte; a
 * question with no answer queued gets No.
 */
#include "model/immagini.h"

#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

QByteArray Bitmap(int w = 4, int h = 3)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::red);
    return CodificaImmagine(img);
}

// A valid picture file padded to exactly `dimensione` bytes.
QString FileImmagine(const QTemporaryDir &dir, const QString &nome, qint64 dimensione, bool valida = true)
{
    QByteArray b = valida ? Bitmap() : QByteArray("non è un'immagine");
    // The zero bytes go after the picture data, where they change the file size without stopping
    // the picture from loading. Padding can only lengthen, so dimensione must be at least the size
    // of the content.
    b.append(QByteArray(dimensione - b.size(), '\0'));
    const QString p = dir.filePath(nome);
    // QFile does not create folders, so names such as img/a.jpg need theirs made before the file
    // is opened.
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(b);
    return p;
}

} // namespace

TEST(Immagini, SizeLimitsOfPictureFiles)
{
    QTemporaryDir dir;
    RegistroMessaggi reg;
    QString cartella = QStringLiteral("prima"), estensione = QStringLiteral("bmp");

    // Both limits are inclusive but count KB differently: 250 x 1000 = 250000 still gets the
    // question while 250001 is refused, and 50 x 1024 = 51200 loads silently while 51201 asks.
    EXPECT_EQ(CaricaImmagineDaPercorso(FileImmagine(dir, "a.bmp", 250001), cartella, estensione), std::nullopt);
    ASSERT_EQ(reg.box.size(), 1u);
    EXPECT_TRUE(reg.box[0].testo.startsWith("Attenzione! Le dimensioni dell'immagine sono superiori a 250KB."));
    EXPECT_EQ(reg.box[0].icona, Icona::Critico);
    EXPECT_EQ(cartella, "prima"); // refused before loading: nothing to remember

    // 250000 bytes get the question; No is the default answer.
    EXPECT_EQ(CaricaImmagineDaPercorso(FileImmagine(dir, "b.bmp", 250000), cartella, estensione), std::nullopt);
    ASSERT_EQ(reg.box.size(), 2u);
    EXPECT_TRUE(reg.box[1].testo.contains("superiori a 50KB."));
    EXPECT_EQ(reg.box[1].pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(reg.box[1].risposta, Risposta::No);

    // Queued before the call because the question is answered while the load runs; the next load
    // finds the queue empty again.
    reg.risposte.push_back(Risposta::Si);
    EXPECT_TRUE(CaricaImmagineDaPercorso(FileImmagine(dir, "c.bmp", 51201), cartella, estensione).has_value());
    EXPECT_EQ(reg.box.size(), 3u);

    const auto caricata = CaricaImmagineDaPercorso(FileImmagine(dir, "d.bmp", 51200), cartella, estensione);
    ASSERT_TRUE(caricata.has_value());
    EXPECT_EQ(caricata->size(), 51200);
    EXPECT_EQ(reg.box.size(), 3u); // no question at exactly 50KB
    EXPECT_EQ(reg.clessidra, 0);
}

TEST(Immagini, RemembersFolderAndExtensionOfTheChosenFile)
{
    QTemporaryDir dir;
    RegistroMessaggi reg;
    QString cartella, estensione;
    CaricaImmagineDaPercorso(FileImmagine(dir, "img/a.jpg", 100), cartella, estensione);
    EXPECT_EQ(cartella, QDir::toNativeSeparators(dir.filePath("img")));
    EXPECT_EQ(estensione, "jpg");
    CaricaImmagineDaPercorso(FileImmagine(dir, "x.JPEG", 100), cartella, estensione);
    // The expected value is the last three characters in lower case, so JPEG gives peg, which
    // matches no filter and selects 0.
    EXPECT_EQ(estensione, "peg");
    EXPECT_EQ(FiltroImmaginePredefinito(estensione), 0);
    // The folder is the file's own, also when the file name occurs earlier in the path.
    CaricaImmagineDaPercorso(FileImmagine(dir, "a.bmp.d/a.bmp", 100), cartella, estensione);
    EXPECT_EQ(cartella, QDir::toNativeSeparators(dir.filePath("a.bmp.d")));
    // A failed load would have added a box, so the same bitmap bytes were accepted under jpg, JPEG
    // and bmp names: the content decides, not the extension.
    EXPECT_TRUE(reg.box.empty());
}

TEST(Immagini, AFileThatIsNotAPictureIsReported)
{
    QTemporaryDir dir;
    RegistroMessaggi reg;
    // Text is put in panel 1 first, so that finding it empty later proves it was cleared and not
    // merely never written.
    reg.ScriviPannello(1, QStringLiteral("messaggio"));
    QString cartella, estensione;
    EXPECT_EQ(CaricaImmagineDaPercorso(FileImmagine(dir, "f/z.gif", 500, false), cartella, estensione), std::nullopt);
    ASSERT_EQ(reg.box.size(), 1u);
    EXPECT_EQ(reg.box[0].testo, "Attenzione! Errore nella lettura del file immagine o file non valido");
    EXPECT_EQ(reg.TestoPannello(1), QString());
    EXPECT_EQ(cartella, QDir::toNativeSeparators(dir.filePath("f"))); // remembered after a failed load too
    EXPECT_EQ(estensione, "gif");
    EXPECT_EQ(CaricaImmagineDaPercorso(dir.filePath("manca.bmp"), cartella, estensione), std::nullopt);
    EXPECT_EQ(reg.box.size(), 2u);
}

TEST(Immagini, FiltersOfTheOpenDialog)
{
    ASSERT_EQ(FiltriImmagini().size(), 7u);
    EXPECT_EQ(FiltriImmagini()[5].descrizione, "File di interscambio JPEG (*.jpg;*.jpeg)");
    EXPECT_EQ(FiltriImmagini()[5].modelli, (QStringList{"*.jpg", "*.jpeg"}));
    // Filter numbers count from 1, with 0 for no match: jpg gives 6 although its entry is at index
    // 5 of FiltriImmagini. Case is ignored.
    const struct {
        const char *e;
        int filtro;
    } casi[] = {{"bmp", 2}, {"DIB", 2}, {"wmf", 3}, {"emf", 4}, {"gif", 5}, {"jpg", 6}, {"png", 0}, {"", 0}};
    for (const auto &c : casi)
        EXPECT_EQ(FiltroImmaginePredefinito(QString::fromLatin1(c.e)), c.filtro) << c.e;
}

TEST(Immagini, ColumnsHoldExactlyThePictureBytes)
{
    const QByteArray b = Bitmap();
    QVariant campo = QStringLiteral("vecchio");
    // Returning false has two meanings: a null pointer leaves the column as it was, while an empty
    // array sets it to null.
    EXPECT_FALSE(SalvaImmagineInCampo(nullptr, campo));
    EXPECT_EQ(campo.toString(), "vecchio");
    const QByteArray vuota;
    EXPECT_FALSE(SalvaImmagineInCampo(&vuota, campo));
    EXPECT_TRUE(campo.isNull());
    EXPECT_TRUE(SalvaImmagineInCampo(&b, campo));
    EXPECT_EQ(campo.toByteArray(), b);
    EXPECT_EQ(CaricaImmagineDaCampo(campo), b);
    EXPECT_EQ(DecodificaImmagine(CaricaImmagineDaCampo(campo)).size(), QSize(4, 3));
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(CaricaImmagineDaCampo(QVariant(QMetaType(QMetaType::QByteArray))).isEmpty());
    EXPECT_TRUE(CaricaImmagineDaCampo(QVariant(QByteArray("xyz"))).isEmpty());
}

TEST(Immagini, Base64AndMetafiles)
{
    const QByteArray b = Bitmap();
    EXPECT_EQ(ImmagineDaBase64(ImmagineInBase64(b)), b);
    // AA== is the Base64 form of a single zero byte. An empty picture is written that way and must
    // read back as empty, not as one byte of data.
    EXPECT_EQ(ImmagineInBase64(QByteArray()), "AA==");
    EXPECT_TRUE(ImmagineDaBase64(u"AA==").isEmpty());
    EXPECT_TRUE(ImmagineDaBase64(u"").isEmpty());
    // A placeable metafile is kept although it cannot be shown.
    QByteArray wmf = QByteArray::fromHex("d7cdc69a0000000000000010001000000000") + QByteArray(40, '\0');
    EXPECT_TRUE(ImmagineValida(wmf));
    // A true from ImmagineValida therefore does not promise an image from DecodificaImmagine; code
    // that draws must still check for a null one.
    EXPECT_TRUE(DecodificaImmagine(wmf).isNull());
    EXPECT_EQ(ImmagineDaBase64(ImmagineInBase64(wmf)), wmf);
}

TEST(Immagini, SavingAPictureFile)
{
    QTemporaryDir dir;
    RegistroMessaggi reg;
    QString cartella;
    EXPECT_TRUE(SalvaImmagineSuFile(CodificaImmagine(QImage(5, 5, QImage::Format_RGB32), "PNG"),
                                    dir.filePath("s/p.bmp"), cartella) == false);
    ASSERT_EQ(reg.box.size(), 1u); // the folder s does not exist
    EXPECT_EQ(reg.box[0].testo, "Errore nel salvataggio dell'immagine");
    // Unlike loading, saving remembers the folder only when it succeeds.
    EXPECT_TRUE(cartella.isEmpty());
    EXPECT_TRUE(SalvaImmagineSuFile(Bitmap(), dir.filePath("p.bmp"), cartella));
    EXPECT_EQ(cartella, QDir::toNativeSeparators(dir.path()));
    EXPECT_EQ(QImage(dir.filePath("p.bmp"), "BMP").size(), QSize(4, 3));
}

TEST(Immagini, VeryLargeClipboardPicturesNeedAYes)
{
    RegistroMessaggi reg;
    EXPECT_TRUE(ConfermaImmagineGrande(QImage(800, 600, QImage::Format_RGB32)));
    EXPECT_TRUE(reg.box.empty());
    const QImage grande(2000, 2000, QImage::Format_RGB32);
    // 800 x 600 passes unasked and 2000 x 2000 asks; the exact threshold between them is not
    // pinned here.
    EXPECT_FALSE(ConfermaImmagineGrande(grande));
    ASSERT_EQ(reg.box.size(), 1u);
    EXPECT_TRUE(reg.box[0].testo.startsWith("Attenzione! Le dimensioni dell'immagine sono molto grandi."));
    reg.risposte.push_back(Risposta::Si);
    EXPECT_TRUE(ConfermaImmagineGrande(grande));
}

TEST(Immagini, FittingAndTiling)
{
    const auto largo = RettangoloAdattato(200, 100, 100, 100);
    ASSERT_TRUE(largo);
    // The smaller ratio sets the scale and the spare space is halved: 200 x 100 in a 100 square
    // scales by 0.5 to 100 x 50, with 25 above. Small pictures are enlarged too, as 30 x 30
    // becomes 60 x 60 below.
    EXPECT_EQ(*largo, QRectF(0, 25, 100, 50));
    EXPECT_EQ(*RettangoloAdattato(100, 200, 100, 100), QRectF(25, 0, 50, 100));
    EXPECT_EQ(*RettangoloAdattato(30, 30, 90, 60), QRectF(15, 0, 60, 60));
    EXPECT_EQ(RettangoloAdattato(0, 10, 100, 100), std::nullopt);

    // 2.5 tiles wide: two whole tiles and a half one in each row; an upward axis with a final
    // sliver of zero height left out.
    const auto t = TessereAffiancate(10, -10, 25, -80);
    // Three columns, at x 0, 10 and 20, times eight rows, at y 0 down to -70, make 24.
    ASSERT_EQ(t.size(), 24u);
    EXPECT_EQ(t[0].larghezza, 10);
    EXPECT_EQ(t[0].altezza, -10);
    EXPECT_EQ(t.back().x, 20);
    EXPECT_EQ(t.back().larghezza, 5);
    EXPECT_EQ(t.back().y, -70);
    // Steps of +10 can never reach -80, and a zero width never advances, so both give no tiles.
    EXPECT_TRUE(TessereAffiancate(10, 10, 25, -80).empty());
    EXPECT_TRUE(TessereAffiancate(0, 10, 25, 80).empty());
    EXPECT_EQ(TessereAffiancate(10, 10, 20.2, 10).size(), 2u); // a 0.2 sliver is skipped

    QImage tela(30, 30, QImage::Format_RGB32);
    tela.fill(Qt::white);
    QImage tessera(10, 10, QImage::Format_RGB32);
    tessera.fill(Qt::red);
    {
        // The inner block destroys the painter, ending the painting before the pixels are read.
        QPainter p(&tela);
        AffiancaImmagine(p, tessera, 0, 0, 25, 25, 10, 10);
    }
    EXPECT_EQ(tela.pixelColor(24, 24), QColor(Qt::red));
    // An uncut third tile would cover 20 to 29, so white at 27 shows that it was clipped at 25.
    EXPECT_EQ(tela.pixelColor(27, 5), QColor(Qt::white));
    EXPECT_EQ(tela.pixelColor(5, 27), QColor(Qt::white));
}

TEST(Immagini, ArchiveListRules)
{
    const SchedeArchivio vuoto = StatoSchedeArchivio(0);
    EXPECT_EQ(vuoto.titoli, "Elenco");
    EXPECT_FALSE(vuoto.schedaVisibile);
    EXPECT_TRUE(vuoto.azzeraElenco);
    const SchedeArchivio pieno = StatoSchedeArchivio(12);
    EXPECT_EQ(pieno.titoli, "Elenco|Scheda");
    EXPECT_TRUE(pieno.schedaVisibile);
    EXPECT_FALSE(pieno.azzeraElenco);

    // No provinces gives nullopt rather than an empty list, so a caller must test the result
    // before using it.
    EXPECT_EQ(ElencoProvince({}), std::nullopt);
    EXPECT_EQ(ElencoProvince({"AG ", " TO"}), (QStringList{"AG", "TO"}));
    ASSERT_EQ(ElencoRegioni().size(), 20);
    EXPECT_EQ(ElencoRegioni().front(), "Abruzzo");
    EXPECT_EQ(ElencoRegioni()[5], "Emilia Romagna");
    EXPECT_EQ(ElencoRegioni().back(), "Veneto");
}
