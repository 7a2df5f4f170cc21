#include "drawing/dxf_support.h"
#include "drawing/piano_disegno.h"
#include "drawing/planix_class.h"
#include "drawing/ui/disegni_progetto.h"
#include "drawing/ui/planix.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "project_file/lettura.h"
#include "project_file/scrittura.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QString testoPiano()
{
    const QByteArray dxf =
        Section("HEADER", Dxf({{9, "$ACADVER"}, {1, "AC1015"}, {9, "$DWGCODEPAGE"}, {3, "ANSI_1252"}, {9, "$EXTMIN"},
                               {10, "0"}, {20, "0"}, {30, "0"}, {9, "$EXTMAX"}, {10, "40"}, {20, "20"}, {30, "0"},
                               {9, "$LIMMIN"}, {10, "0"}, {20, "0"}, {9, "$LIMMAX"}, {10, "40"}, {20, "20"}})) +
        Section("TABLES", Dxf({{0, "TABLE"}, {2, "LAYER"}, {0, "LAYER"}, {2, "0"}, {70, "0"}, {62, "7"},
                               {6, "CONTINUOUS"}, {0, "LAYER"}, {2, "NORD"}, {70, "0"}, {62, "1"}, {6, "CONTINUOUS"},
                               {0, "LAYER"}, {2, "STRUTTUR"}, {70, "0"}, {62, "1"}, {6, "CONTINUOUS"},
                               {0, "ENDTAB"}})) +
        Section("ENTITIES", Dxf({{0, "LINE"}, {8, "STRUTTUR"}, {10, "0"}, {20, "0"}, {11, "40"}, {21, "0"},
                                 {0, "LINE"}, {8, "NORD"}, {10, "5"}, {20, "2"}, {11, "5"}, {21, "12"},
                                 {0, "LINE"}, {8, "NORD"}, {10, "9"}, {20, "9"}, {11, "1"}, {21, "1"}})) +
        Eof();
    return QString::fromLatin1(dxf);
}

// What a user sees of a drawing: every entity's kind, place, layer, colour, text and vertices.
QStringList modello(const PlanixDrawing &d)
{
    QStringList out;
    for (const auto &e : d.Entities) {
        QString s = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                        .arg(e->EntityType(), e->LayerName())
                        .arg(e->X0()).arg(e->Y0()).arg(e->X1()).arg(e->Y1()).arg(e->g40()).arg(e->Color())
                        .arg(e->Text());
        for (const auto &v : e->Vertexes)
            s += QStringLiteral(" v(%1,%2,%3)").arg(v->X0()).arg(v->Y0()).arg(v->g42());
        out << s;
    }
    return out;
}

}   // namespace

TEST(PianoProgettoDisegno, PlanSurvivesSaveAndLoadThroughTheControl)
{
    SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
    DisegniProgetto disegni;
    // The writer asks the plan of the drawing through its provider, as the composition root wires it.
    InstallaFornitorePiano([&disegni] { return disegni.Piano(); });
    struct Togli {
        ~Togli() { InstallaFornitorePiano({}); }
    } togli;
    PianoProgetto &piano = ProgettoAperto().PianoDisegno;
    piano.FileDXF = testoPiano();
    piano.ShowAxes = true;

    DirezioneNord = {};
    ASSERT_TRUE(disegni.CaricaPiano(piano));
    Planix &c = disegni.Piano1();
    EXPECT_EQ(c.drawing().Entities.Count(), 3);
    EXPECT_TRUE(c.ShowAxes());
    EXPECT_FALSE(disegni.DisegnoModificato());
    // The first line of layer NORD, South end first.
    EXPECT_EQ(DirezioneNord.X0, 5);
    EXPECT_EQ(DirezioneNord.Y0, 2);
    EXPECT_EQ(DirezioneNord.X1, 5);
    EXPECT_EQ(DirezioneNord.Y1, 12);

    // Edits through the control: a zone outline with an arc, a label with an accent, a picture.
    PlanixClass &g = Geometria();
    const int32_t zona = g.AddPolyLine(c, true, 0, 256, {}, QStringLiteral("0"));
    g.AddVertex(c, 0, 0, 0, zona);
    g.AddVertex(c, 10, 0, 0, zona);
    c.drawing().Entities.Item(zona)->Vertexes.Last()->setg42(0.5f);
    g.AddVertex(c, 10, 10, 0, zona);
    g.AddText(c, QStringLiteral("Cucina è € – ok"), 2, 2, 0, 0, 0, 0, 1, 0, 256, {}, {}, QStringLiteral("0"));
    QImage foto(30, 20, QImage::Format_RGB32);
    foto.fill(QColor(10, 120, 200));
    g.AddImage(c, 96, 96, foto, 20, 5, 0, 30, 12, 0, {}, QStringLiteral("0"));
    EXPECT_TRUE(disegni.DisegnoModificato());
    const QStringList prima = modello(c.drawing());

    QString errore;
    const QByteArray file = CostruisciFileProgetto(false, &errore);
    ASSERT_FALSE(file.isEmpty()) << errore.toStdString();
    // A write for the project file leaves the drawing changed (the project is not saved yet).
    EXPECT_TRUE(disegni.DisegnoModificato());

    auto letto = NuovaIstanzaProgetto();
    ASSERT_EQ(LeggiDocumentoProgetto(file, *letto).codice, 0);
    const PianoProgetto &pianoLetto = letto->PianoDisegno;
    ASSERT_TRUE(pianoLetto.Presente());
    EXPECT_EQ(pianoLetto.ShowAxes, std::optional<bool>(true));
    ASSERT_EQ(pianoLetto.ImmaginiDXF.size(), 1u);

    DisegniProgetto altro;
    ASSERT_TRUE(altro.CaricaPiano(pianoLetto));
    EXPECT_EQ(modello(altro.Piano1().drawing()), prima);
    // The picture comes back under its handle, and its definition names the file of that handle.
    const auto &img = *altro.Piano1().drawing().Entities.Last();
    ASSERT_EQ(img.EntityType(), QStringLiteral("IMAGE"));
    const QByteArray &bytes = altro.Piano1().ImmaginiDisegno.at(img.g340().toUpper());
    EXPECT_EQ(QImage::fromData(bytes).pixelColor(3, 3), QColor(10, 120, 200));
    bool definizione = false;
    for (const auto &o : altro.Piano1().drawing().Objects)
        if (o->ObjectType() == QLatin1String("IMAGEDEF") && o->Handle() == img.g340()) {
            definizione = true;
            EXPECT_EQ(o->g1(), NomeFileImmagineDisegno(img.g340()));
        }
    EXPECT_TRUE(definizione);

    // The report's copy shows the same plan.
    const QImage relazione = altro.ImmaginePiano(400, 200);
    ASSERT_FALSE(relazione.isNull());
    relazione.save(QStringLiteral("piano_relazione.png"));   // to look at
    // The picture is painted, not only its frame.
    bool blu = false;
    for (int y = 0; y < relazione.height() && !blu; ++y)
        for (int x = 0; x < relazione.width() && !blu; ++x)
            blu = relazione.pixelColor(x, y) == QColor(10, 120, 200);
    EXPECT_TRUE(blu);
    EXPECT_EQ(altro.PianoRelazione().drawing().Entities.Count(), altro.Piano1().drawing().Entities.Count());
    SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
}

TEST(PianoProgettoDisegno, AnotherProjectsPlanIsNeverWritten)
{
    SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
    DisegniProgetto disegni;
    PianoProgetto piano;
    piano.FileDXF = testoPiano();
    ASSERT_TRUE(disegni.CaricaPiano(piano));
    // The open project has no plan: the control's drawing belongs to the project read before.
    EXPECT_EQ(disegni.Piano().numeroEntita, 0);
    // A plan without a North line leaves no direction behind from the plan before it.
    PianoProgetto senzaNord;
    senzaNord.FileDXF = testoPiano().replace(QStringLiteral("NORD"), QStringLiteral("ALTRO"));
    ASSERT_TRUE(disegni.CaricaPiano(senzaNord));
    EXPECT_EQ(DirezioneNord.X1, 0);
    EXPECT_EQ(DirezioneNord.Y1, 0);
    ASSERT_TRUE(disegni.CaricaPiano(piano));
    // A text that is no drawing is refused and the plan shown stays.
    PianoProgetto rotto;
    rotto.FileDXF = QStringLiteral("non un disegno");
    EXPECT_FALSE(disegni.CaricaPiano(rotto));
    EXPECT_EQ(disegni.Piano1().drawing().Entities.Count(), 3);
}

// A plan without a code page whose characters are their own byte in code page 1252 goes back to
// those bytes; one character without a byte, wherever it stands in the megabytes, takes its DXF
// escape and leaves every other character its byte.
TEST(PianoProgettoDisegno, TextBytesOfALongPlanWithOneCharacterAnywhere)
{
    const QString base = QString(QStringLiteral("  0\nLINE\n  8\nMuro\n")).repeated(40);   // 760 characters
    for (const qsizetype posto : {qsizetype(0), qsizetype(255), qsizetype(256), qsizetype(300), base.size() - 1}) {
        QString latino = base;
        latino[posto] = QChar(0xE9);
        EXPECT_EQ(BytesDxfDaTesto(latino), latino.toLatin1()) << posto;

        QString cirillico = base;
        cirillico[posto] = QChar(0x436);
        const QByteArray b = BytesDxfDaTesto(cirillico);
        EXPECT_EQ(b, base.left(posto).toLatin1() + "\\U+0436" + base.mid(posto + 1).toLatin1()) << posto;
    }
    // The edges of the characters that are their own byte, at every offset of a block of eight and
    // in the tail: U+0080, U+009F and U+0100 take their escape, U+007F, U+00A0 and U+00FF are bytes.
    const struct {
        char16_t c;
        const char *atteso;
    } bordi[] = {{0x80, "\\U+0080"}, {0x9F, "\\U+009F"}, {0x100, "\\U+0100"}, {0xA0, "\xA0"}, {0xFF, "\xFF"}, {0x7F, "\x7F"}};
    for (const auto &b : bordi)
        for (qsizetype posto = 0; posto < 40; ++posto)
            for (const qsizetype lunghezza : {qsizetype(300), qsizetype(517)}) {
                QString t = base.left(lunghezza);
                const qsizetype dove = posto < 20 ? posto : lunghezza - 1 - (posto - 20);
                t[dove] = QChar(b.c);
                EXPECT_EQ(BytesDxfDaTesto(t), t.left(dove).toLatin1() + b.atteso + t.mid(dove + 1).toLatin1())
                    << int(b.c) << " a " << dove << " di " << lunghezza;
            }
}

TEST(PianoProgettoDisegno, TextBytesFollowTheCodePage)
{
    const QString t = QStringLiteral("  9\n$DWGCODEPAGE\n  3\nANSI_1252\n  1\nè€ж\n");
    const QByteArray b = BytesDxfDaTesto(t);
    EXPECT_TRUE(b.contains("\xE8\x80"));
    EXPECT_TRUE(b.contains("\\U+0436"));
    PianoProgetto p;
    p.FileDXF = testoPiano();
    p.ImmaginiDXF.push_back({QStringLiteral("../../etc"), QByteArray(200, 'x')});
    PlanixDrawing d;
    PlanixDisplay v(d);
    ASSERT_TRUE(CaricaPianoDisegno(v, p));
    EXPECT_TRUE(v.ImmaginiDisegno.empty());   // a handle that is no handle names no file
}
