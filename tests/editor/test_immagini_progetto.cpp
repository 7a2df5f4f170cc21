// The project's pictures: which slots the picture commands act on by the pages shown and the climate
// picture whose menu was opened, what load, paste, copy and delete leave in the project, its controls,
// the clipboard and the climate archive.
#include "editor/immagini_progetto.h"

#include "archive_db/archivio_prova.h"
#include "archive_db/base_dati.h"
#include "editor/menu_progetto.h"
#include "editor/progetto.h"
#include "model/finestra_progetto.h"
#include "editor/struttura_tipo.h"
#include "editor/ui/pagina_struttura.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/dati_progetto.h"
#include "model/immagini.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/flex_grid.h"

#include "archives/dialoghi_copione.h"
#include "common/registro_messaggi.h"
#include "editor/progetto_prova.h"
#include "editor/struttura_tipo_prova.h"
#include "shell/prova_finestra.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

using S = SlotImmagine;

// ---- The slot rules -------------------------------------------------------------------------------

struct CasoSlot {
    const char *descrizione;
    std::vector<std::pair<const char *, int>> pagine;
    std::vector<const char *> visibili;
    int immagineAttiva;
    std::vector<S> caricaIncollaCopia;
    std::vector<S> cancella;
};

const std::vector<std::pair<const char *, int>> Scheda{{"vsIndexTab1", 1}, {"vsIndexTab2", 2}, {"vsIndexTab7", 0}, {"C1Tab1(0)", 1}};

std::vector<std::pair<const char *, int>> Con(std::vector<std::pair<const char *, int>> p,
                                              std::vector<std::pair<const char *, int>> altre)
{
    p.insert(p.end(), altre.begin(), altre.end());
    return p;
}

const CasoSlot CasiSlot[] = {
    {"building's general page", {{"vsIndexTab1", 1}, {"vsIndexTab2", 0}}, {}, 10, {S::Progetto}, {S::Progetto}},
    {"opaque picture tab", Con(Scheda, {{"C1Tab2", 1}}), {"C1Tab2"}, -1, {S::StrutturaOpaca}, {S::StrutturaOpaca}},
    // The section is only deleted.
    {"opaque section tab", Con(Scheda, {{"C1Tab2", 2}}), {"C1Tab2"}, -1, {}, {S::SezioneStruttura}},
    {"layer card", Con(Scheda, {{"C1Tab2", 0}, {"C1Tab2m", 1}}), {"C1Tab2"}, -1, {S::Materiale}, {S::Materiale}},
    {"layer list", Con(Scheda, {{"C1Tab2", 0}, {"C1Tab2m", 0}}), {"C1Tab2"}, -1, {}, {}},
    // The glazed card's picture tab has the index of the opaque one, but C1Tab2 is hidden.
    {"glazed picture tab", Con(Scheda, {{"C1Tab2", 1}, {"C1Tab3", 1}}), {"C1Tab3"}, -1, {S::StrutturaVetrata}, {S::StrutturaVetrata}},
    {"structure list", {{"vsIndexTab1", 1}, {"vsIndexTab2", 2}, {"vsIndexTab7", 0}, {"C1Tab1(0)", 0}, {"C1Tab2", 1}}, {"C1Tab2"}, -1, {}, {}},
    {"bridge card", {{"vsIndexTab1", 1}, {"vsIndexTab2", 2}, {"vsIndexTab7", 1}, {"C1Tab1(1)", 1}}, {}, -1, {S::Ponte}, {S::Ponte}},
    {"municipality menu", {{"vsIndexTab1", 0}}, {}, 2, {S::Comune}, {S::Comune}},
    {"province menu", {{"vsIndexTab1", 0}}, {}, 1, {S::Provincia}, {S::Provincia}},
    {"region menu", {{"vsIndexTab1", 0}}, {}, 0, {S::Regione}, {S::Regione}},
    // A climate menu left open over another picture page: both, in the visiting order.
    {"region menu over the bridge card", {{"vsIndexTab1", 1}, {"vsIndexTab2", 2}, {"vsIndexTab7", 1}, {"C1Tab1(1)", 1}}, {}, 0,
     {S::Ponte, S::Regione}, {S::Ponte, S::Regione}},
    {"no picture page", {{"vsIndexTab1", 2}}, {}, -1, {}, {}},
};

TEST(SlotImmagini, TheCommandsActOnTheSlotsOfThePagesShownInTheirOrder)
{
    for (const CasoSlot &c : CasiSlot) {
        PagineImmagini p;
        p.pagina = [&c](const char *schede) {
            for (const auto &[s, n] : c.pagine)
                if (qstrcmp(s, schede) == 0)
                    return n;
            return -1;
        };
        p.visibili = [&c](const char *schede) {
            for (const char *v : c.visibili)
                if (qstrcmp(v, schede) == 0)
                    return true;
            return false;
        };
        p.immagineAttiva = c.immagineAttiva;
        SCOPED_TRACE(c.descrizione);
        for (const char *comando : {"image", "imagepaste", "imagecopy"})
            EXPECT_EQ(SlotImmaginiAttivi(QString::fromLatin1(comando), p), c.caricaIncollaCopia) << comando;
        EXPECT_EQ(SlotImmaginiAttivi(QStringLiteral("imagedel"), p), c.cancella);
        EXPECT_TRUE(SlotImmaginiAttivi(QStringLiteral("image2"), p).empty());
    }
}

// ---- The commands in the project window -----------------------------------------------------------

QByteArray Codifica(const QImage &i, const char *formato, int qualita = -1)
{
    QByteArray b;
    QBuffer buffer(&b);
    buffer.open(QIODevice::WriteOnly);
    i.save(&buffer, formato, qualita);
    return b;
}

QImage Tinta(QColor c, int w = 12, int h = 8)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(c);
    return i;
}

class ImmaginiProgetto : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        RICHIEDI_ARCHIVIO(archivio);
        ASSERT_TRUE(archivio.Apri());
        ConnessioneSQL &c = ConnessioneArchivio();
        const auto comune = c.Inserisci(QStringLiteral("DatiClimatici"), {QStringLiteral("Comune"), QStringLiteral("Provincia")},
                                        {QStringLiteral("Saint-Rhémy-en-Bosses"), QStringLiteral("AO")}, QStringLiteral("ID"));
        ASSERT_TRUE(comune);
        idComune = *comune;
        const auto regione = c.Inserisci(QStringLiteral("TabellaRegioni"), {QStringLiteral("Regione")},
                                         {QStringLiteral("Valle d'Aosta prova")}, QStringLiteral("ID_regione"));
        ASSERT_TRUE(regione);
        idRegione = *regione;
        RiempiCasaProva();
        StruttureEdilizieTipo[1].Strati[1] = StratoProva(0.2f, 0.5f, "Laterizio", 1);
        StruttureEdilizieTipo[1].Strati[2] = StratoProva(0.1f, 0.04f, "Isolante", 2);
        TipoDatiClimatici &d = DatiProgetto.DatiClimatici;
        d.comune = QStringLiteral("Saint-Rhémy-en-Bosses");
        d.provincia = QStringLiteral("AO");
        d.regione = QStringLiteral("Valle d'Aosta prova");
        Impostazioni.OpenImageDir = cartella.path();
        Impostazioni.OpenImageExt = QStringLiteral("bmp");
        w = std::make_unique<progetto>();
        w->resize(1200, 800);
        p = PaginaStrutturaDi(*w);
        ASSERT_NE(p, nullptr);
        w->VisualizzaProgetto();
        ProgettoModificato = false;
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        w.reset();
        ProgettoModificato = false;
        ChiudiBaseDati();
    }
    // The page of the project window, by its tabs.
    void Pagine(std::initializer_list<std::pair<const char *, int>> pagine)
    {
        for (const auto &[s, n] : pagine)
            w->Schede(QString::fromLatin1(s))->SetCurrTab(n);
    }
    void SchedaStruttura(int riga, int sottoscheda)
    {
        w->AttivaNodo(QStringLiteral("StruttureGeneraliStrutture"));
        Pagine({{"vsIndexTab7", 0}});
        w->Griglia(QStringLiteral("VSFlexGrid1"))->SetRow(riga);
        Pagine({{"C1Tab1(0)", 1}});
        w->Schede(StruttureEdilizieTipo[std::size_t(riga)].tipos == QLatin1String("O") ? QStringLiteral("C1Tab2")
                                                                                       : QStringLiteral("C1Tab3"))
            ->SetCurrTab(sottoscheda);
    }
    // A picture file the open dialog answers with.
    QString File(const QByteArray &byte, const char *nome)
    {
        const QString f = cartella.filePath(QString::fromLatin1(nome));
        QFile file(f);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(byte);
        return f;
    }
    void Scegli(const QString &file) { dialoghi.risposte.push_back({true, {{QStringLiteral("percorso"), file}}}); }
    QVariant ImmagineArchivio(const char *tabella, const char *chiave, qint64 id)
    {
        return ConnessioneArchivio().Valore(
            QStringLiteral("SELECT \"immagine\" FROM \"%1\" WHERE \"%2\" = ?").arg(QLatin1String(tabella), QLatin1String(chiave)),
            {id});
    }
    static bool Mostra(const QLabel *l) { return l && !l->pixmap().isNull(); }

    QTemporaryDir cartella;
    ArchivioProva archivio{Modo::File};
    RegistroMessaggi registro;
    DialoghiCopione dialoghi;
    std::unique_ptr<progetto> w;
    PaginaStruttura *p = nullptr;
    qint64 idComune = 0, idRegione = 0;
};

TEST_F(ImmaginiProgetto, CaricaImmagineOnTheBuildingPageTakesASmallFileAndRefusesALargeOne)
{
    Pagine({{"vsIndexTab1", 1}, {"vsIndexTab2", 0}});
    // About 40 KB of JPEG: no question.
    QImage rumore(200, 200, QImage::Format_RGB32);
    QRandomGenerator g(7);
    for (int y = 0; y < rumore.height(); ++y)
        for (int x = 0; x < rumore.width(); ++x)
            rumore.setPixel(x, y, g.generate() | 0xff000000u);
    QByteArray jpeg = Codifica(rumore, "JPG", 85);
    ASSERT_GT(jpeg.size(), 20000);
    ASSERT_LT(jpeg.size(), 51200);
    const QString sottocartella = cartella.filePath(QStringLiteral("foto"));
    ASSERT_TRUE(QDir().mkpath(sottocartella));
    const QString file = sottocartella + QStringLiteral("/casa.jpg");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(jpeg);
    }
    Scegli(file);
    w->Funzioni(QStringLiteral("image"));
    EXPECT_EQ(DatiProgetto.immagine, jpeg);
    EXPECT_TRUE(Mostra(w->Image4));
    EXPECT_TRUE(ProgettoModificato);
    EXPECT_TRUE(registro.box.empty());
    EXPECT_EQ(dialoghi.chiamate.back().second.value(QStringLiteral("cartella")).toString(), cartella.path());
    EXPECT_EQ(QDir::fromNativeSeparators(Impostazioni.OpenImageDir), sottocartella);
    EXPECT_EQ(Impostazioni.OpenImageExt, QStringLiteral("jpg"));

    // Over 250,000 bytes: refused, nothing changes.
    ProgettoModificato = false;
    Scegli(File(Codifica(Tinta(Qt::red, 300, 300), "BMP"), "grande.bmp"));
    w->Funzioni(QStringLiteral("image"));
    EXPECT_EQ(DatiProgetto.immagine, jpeg);
    EXPECT_FALSE(ProgettoModificato);
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_TRUE(registro.box[0].testo.startsWith(QStringLiteral("Attenzione! Le dimensioni dell'immagine sono superiori a 250KB.")));
    // A cancelled dialog: nothing either.
    w->Funzioni(QStringLiteral("image"));
    EXPECT_FALSE(ProgettoModificato);
}

TEST_F(ImmaginiProgetto, PasteOnTheOpaquePictureTabShowsInBothViewsAndDeleteOnTheSectionTabClearsTheDrawing)
{
    SchedaStruttura(1, 1);
    const QImage rossa = Tinta(Qt::red);
    QGuiApplication::clipboard()->setImage(rossa);
    w->Funzioni(QStringLiteral("imagepaste"));
    EXPECT_EQ(DecodificaImmagine(ImmaginiStruttureTipo[1]).pixel(0, 0), rossa.pixel(0, 0));
    EXPECT_TRUE(Mostra(w->findChild<QLabel *>(QStringLiteral("Image2"))));
    EXPECT_TRUE(ProgettoModificato);
    // The glazed view of the same type shows the same stored picture.
    p->Option11_Click(1);
    EXPECT_TRUE(Mostra(w->findChild<QLabel *>(QStringLiteral("Image5"))));
    p->Option11_Click(0);

    // The section tab: load and paste act on nothing; delete clears the stored drawing after its Yes.
    SchedaStruttura(1, 2);
    ASSERT_FALSE(SchemiStruttureTipo[1].isEmpty());
    EXPECT_TRUE(Mostra(w->Image3));
    const QByteArray sezione = SchemiStruttureTipo[1];
    const QByteArray foto = ImmaginiStruttureTipo[1];
    QGuiApplication::clipboard()->setImage(Tinta(Qt::blue));
    w->Funzioni(QStringLiteral("imagepaste"));
    w->Funzioni(QStringLiteral("image"));
    EXPECT_EQ(ImmaginiStruttureTipo[1], foto);
    EXPECT_EQ(SchemiStruttureTipo[1], sezione);
    EXPECT_TRUE(dialoghi.chiamate.empty()) << "no slot, no dialog";
    registro.risposte.push_back(Risposta::No);
    w->Funzioni(QStringLiteral("imagedel"));
    EXPECT_EQ(SchemiStruttureTipo[1], sezione);
    registro.risposte.push_back(Risposta::Si);
    ProgettoModificato = false;
    w->Funzioni(QStringLiteral("imagedel"));
    EXPECT_TRUE(SchemiStruttureTipo[1].isEmpty());
    EXPECT_FALSE(Mostra(w->Image3));
    EXPECT_EQ(ImmaginiStruttureTipo[1], foto);
    EXPECT_TRUE(ProgettoModificato);
    ASSERT_EQ(registro.box.size(), 2u);
    EXPECT_EQ(registro.box[1].testo, QStringLiteral("Cancellare l'immagine?"));
    EXPECT_EQ(registro.box[1].pulsanti, Pulsanti::SiNo);
}

TEST_F(ImmaginiProgetto, ClimatePicturesGoIntoTheProjectAndTheArchiveRowThatExists)
{
    // The municipality's menu, the municipality in the archive: both take the loaded picture.
    const QByteArray bmp = Codifica(Tinta(Qt::darkGreen), "BMP");
    w->ImmagineAttiva = 2;
    Scegli(File(bmp, "stemma.bmp"));
    w->Funzioni(QStringLiteral("image"));
    EXPECT_EQ(DatiProgetto.DatiClimatici.immagine, bmp);
    EXPECT_EQ(ImmagineArchivio("DatiClimatici", "ID", idComune).toByteArray(), bmp);
    EXPECT_EQ(w->ImmagineAttiva, -1);
    EXPECT_TRUE(Mostra(w->findChild<QLabel *>(QStringLiteral("Image6(2)"))));

    // Pasting stores the pasted bitmap, not the one loaded before.
    w->ImmagineAttiva = 2;
    QGuiApplication::clipboard()->setImage(Tinta(Qt::yellow));
    w->Funzioni(QStringLiteral("imagepaste"));
    EXPECT_EQ(DecodificaImmagine(DatiProgetto.DatiClimatici.immagine).pixel(0, 0), QColor(Qt::yellow).rgb());
    EXPECT_EQ(DecodificaImmagine(ImmagineArchivio("DatiClimatici", "ID", idComune).toByteArray()).pixel(0, 0),
              QColor(Qt::yellow).rgb());

    // The region, whose name has an apostrophe, then deleted: the project's only.
    w->ImmagineAttiva = 0;
    Scegli(File(bmp, "regione.bmp"));
    w->Funzioni(QStringLiteral("image"));
    EXPECT_EQ(ImmagineArchivio("TabellaRegioni", "ID_regione", idRegione).toByteArray(), bmp);
    QGuiApplication::clipboard()->setText(QStringLiteral("appunti"));
    w->ImmagineAttiva = 0;
    registro.risposte.push_back(Risposta::Si);
    w->Funzioni(QStringLiteral("imagedel"));
    EXPECT_TRUE(DatiProgetto.DatiClimatici.immagineRegione.isEmpty());
    EXPECT_FALSE(Mostra(w->findChild<QLabel *>(QStringLiteral("Image6(0)"))));
    EXPECT_EQ(ImmagineArchivio("TabellaRegioni", "ID_regione", idRegione).toByteArray(), bmp);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("appunti"));

    // A municipality the archive does not have: the project only, nothing said.
    DatiProgetto.DatiClimatici.comune = QStringLiteral("Altrove");
    w->ImmagineAttiva = 2;
    const QByteArray altro = Codifica(Tinta(Qt::cyan), "BMP");
    Scegli(File(altro, "altro.bmp"));
    w->Funzioni(QStringLiteral("image"));
    EXPECT_EQ(DatiProgetto.DatiClimatici.immagine, altro);
    EXPECT_EQ(DecodificaImmagine(ImmagineArchivio("DatiClimatici", "ID", idComune).toByteArray()).pixel(0, 0),
              QColor(Qt::yellow).rgb());
    EXPECT_EQ(registro.testiBox(), QStringList{QStringLiteral("Cancellare l'immagine?")});
}

TEST_F(ImmaginiProgetto, AReadOnlyArchiveKeepsThePictureInTheProjectAndSaysSo)
{
    ChiudiBaseDati();
    ASSERT_TRUE(ConnessioneArchivio().ApriSQLite(archivio.fileSQLite, ConnessioneSQL::ModoFile::SoloLettura));
    w->ImmagineAttiva = 2;
    const QByteArray bmp = Codifica(Tinta(Qt::darkGreen), "BMP");
    Scegli(File(bmp, "stemma.bmp"));
    w->Funzioni(QStringLiteral("image"));
    EXPECT_EQ(DatiProgetto.DatiClimatici.immagine, bmp);
    EXPECT_TRUE(ImmagineArchivio("DatiClimatici", "ID", idComune).isNull());
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_TRUE(registro.box[0].testo.startsWith(QStringLiteral("Attenzione! Non è stato possibile salvare l'immagine")));
}

TEST_F(ImmaginiProgetto, ACancelledClimateLoadLeavesNoMenuBehindAndCopyWithoutASlotKeepsTheClipboard)
{
    w->ImmagineAttiva = 2;
    w->Funzioni(QStringLiteral("image"));
    EXPECT_EQ(w->ImmagineAttiva, -1);
    // Then a load from the structure picture's menu changes the structure picture only.
    SchedaStruttura(1, 1);
    const QByteArray bmp = Codifica(Tinta(Qt::magenta), "BMP");
    Scegli(File(bmp, "tipo.bmp"));
    const QByteArray comune = DatiProgetto.DatiClimatici.immagine;
    w->Funzioni(QStringLiteral("image"));
    EXPECT_EQ(ImmaginiStruttureTipo[1], bmp);
    EXPECT_EQ(DatiProgetto.DatiClimatici.immagine, comune);
    EXPECT_TRUE(ImmagineArchivio("DatiClimatici", "ID", idComune).isNull());

    // Copy puts the slot's picture on the clipboard; on a page without pictures the clipboard stays.
    w->Funzioni(QStringLiteral("imagecopy"));
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixel(0, 0), QColor(Qt::magenta).rgb());
    QGuiApplication::clipboard()->setText(QStringLiteral("testo"));
    Pagine({{"vsIndexTab1", 2}});
    ProgettoModificato = false;
    w->Funzioni(QStringLiteral("imagecopy"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("testo"));
    EXPECT_FALSE(ProgettoModificato);
}

TEST_F(ImmaginiProgetto, TheLayerToolbarLoadsAndDeletesTheCurrentLayersOwnHatch)
{
    SchedaStruttura(1, 0);
    Pagine({{"C1Tab2m", 1}});
    ASSERT_EQ(SlotStratoCorrente(), 1);
    QComboBox *retino = w->Lista(QStringLiteral("Combo1m"));
    retino->setCurrentIndex(1);
    QAction *carica = nullptr, *cancella = nullptr;
    for (QAction *a : p->Toolbar2->actions()) {
        if (a->objectName() == QLatin1String("image"))
            carica = a;
        if (a->objectName() == QLatin1String("imagedel"))
            cancella = a;
    }
    ASSERT_TRUE(carica && cancella);
    ASSERT_TRUE(carica->isEnabled());
    const QByteArray bmp = Codifica(Tinta(Qt::darkRed), "BMP");
    Scegli(File(bmp, "retino.bmp"));
    ProgettoModificato = false;
    carica->trigger();
    EXPECT_EQ(StruttureEdilizieTipo[1].Strati[1].customPattern, bmp);
    EXPECT_TRUE(StruttureEdilizieTipo[1].Strati[2].customPattern.isEmpty());
    EXPECT_TRUE(Mostra(p->Image2m));
    EXPECT_TRUE(ProgettoModificato);
    registro.risposte.push_back(Risposta::Si);
    cancella->trigger();
    EXPECT_TRUE(StruttureEdilizieTipo[1].Strati[1].customPattern.isEmpty());
    EXPECT_FALSE(Mostra(p->Image2m));
}

// ---- The heat pump's chart through the main window's "Copia" ------------------------------------

class GraficoEERNelProgramma : public ProvaFinestra {
protected:
    void SetUp() override
    {
        ProvaFinestra::SetUp();
        RegistraFinestraProgetto();
        ASSERT_TRUE(Avvia());
        f->resize(1400, 900);
        Esegui("menu_nuovo");
        w = dynamic_cast<progetto *>(&finestraProgetto());
        ASSERT_NE(w, nullptr);
        ImpostaMostraMenuProgetto([this](QMenu &m) { mostrati << m.objectName(); });
        traccia = serviziPagineProgetto().TracciaGraficoEER;
    }
    void TearDown() override
    {
        serviziPagineProgetto().TracciaGraficoEER = traccia;
        ImpostaMostraMenuProgetto({});
        ProgettoModificato = false;
        if (QMdiArea *m = f ? f->mdiArea() : nullptr)
            for (QMdiSubWindow *s : m->subWindowList())
                delete s;
        ProvaFinestra::TearDown();
    }
    // A heat pump beside a combustion generator: the generator shows its three pages.
    void PaginaEER()
    {
        // Chosen as the user does, so that the generator's kind lays out its pages where it does so.
        if (auto *tipo = w->findChild<QComboBox *>(QStringLiteral("ComboGeneratore(5)")); tipo && tipo->count() > 3) {
            tipo->setCurrentIndex(3);
            emit tipo->activated(3);
        }
        w->ImpostaSchedeGeneratore(QStringLiteral("Generatore a combustione|Rendimento di generazione|Pompa di calore"));
        for (const auto &[s, n] : {std::pair{"vsIndexTab1", 2}, {"C1TabImpianti", 0}, {"vsIndexTab3", 0},
                                   {"vsIndexTab33", 1}, {"vsIndexTab10", 2}, {"C1Tab6", 2}})
            w->Schede(QString::fromLatin1(s))->SetCurrTab(n);
        QApplication::processEvents();
    }
    progetto *w = nullptr;
    QStringList mostrati;
    std::function<void()> traccia;
};

TEST_F(GraficoEERNelProgramma, TheChartIsCopiedAndSavedFromItsPopUp)
{
    QWidget *box = w->findChild<QWidget *>(QStringLiteral("PictureEER"));
    ASSERT_NE(box, nullptr);
    // The chart's painter draws into its box.
    auto *disegno = new QLabel(box);
    serviziPagineProgetto().TracciaGraficoEER = [disegno] {
        disegno->setPixmap(QPixmap::fromImage(Tinta(Qt::darkBlue, 80, 50)));
        disegno->resize(80, 50);
    };
    PaginaEER();
    serviziPagineProgetto().TracciaGraficoEER();
    QMouseEvent destro(QEvent::MouseButtonRelease, QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &destro);
    EXPECT_EQ(mostrati, QStringList{QStringLiteral("mnuEditCopia")});

    QGuiApplication::clipboard()->setText(QStringLiteral("prima"));
    Esegui("mnuEditCopiaImg");
    const QImage copiata = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copiata.isNull());
    EXPECT_EQ(copiata.size(), box->size());
    EXPECT_EQ(copiata.pixel(10, 10), QColor(Qt::darkBlue).rgb());
    EXPECT_EQ(registro->TestoPannello(1), QStringLiteral("Grafico copiato negli appunti"));
    salva.push_back({Percorso(QStringLiteral("eer.bmp")), 1});
    Esegui("mnuEditSalvaImg");
    EXPECT_EQ(QImage(Percorso(QStringLiteral("eer.bmp"))).size(), box->size());
    EXPECT_EQ(registro->TestoPannello(1), QStringLiteral("Immagine salvata"));

    // On another generator page the chart is not there to copy: the clipboard keeps what it had.
    w->Schede(QStringLiteral("vsIndexTab10"))->SetCurrTab(0);
    QGuiApplication::clipboard()->setText(QStringLiteral("prima"));
    Esegui("mnuEditCopiaImg");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("prima"));
}

} // namespace
