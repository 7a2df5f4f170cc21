// The generator, material and thermal-bridge sheets over records made for each case, read back
// through the control's two-column table under C and it_IT.
#include "ambiente_documenti_prova.h"
#include "common/locale_prova.h"
#include "costruttore_progetto.h"
#include "tabelle_lette.h"

#include "documents/documento.h"
#include "documents/genera_documento.h"
#include "documents/relazione_calcolo/schede.h"
#include "documents/schede/scheda_dati_climatici.h"
#include "documents/schede/scheda_struttura.h"
#include "model/dati_climatici.h"
#include "testo_pagine.h"
#include "documents/schede/schede_archivio.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/dati_progetto.h"
#include "model/progetto.h"
#include "model/record_archivio.h"

#include <QBuffer>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A small but real PNG, encoded in memory through a buffer that writes into b, for the fields and
// parameters that take picture bytes.
QByteArray Png()
{
    QImage im(40, 20, QImage::Format_RGB32);
    im.fill(Qt::gray);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    im.save(&buf, "PNG");
    return b;
}

// Labels (first line of each label cell) and values of table 11.
QList<std::pair<QString, QString>> Righe(const ControlloTesto &ctl)
{
    QList<std::pair<QString, QString>> r;
    for (int i = 1; i <= ctl.NumeroRigheTabella(11); ++i)
        r.append({ctl.TestoCella(11, i, 1).section(QLatin1Char('\n'), 0, 0), ctl.TestoCella(11, i, 2)});
    return r;
}
// Tests compare this whole list or look a label up in it, so a row too many, a missing row or a
// changed order shows as a difference.
QStringList Etichette(const ControlloTesto &ctl)
{
    QStringList l;
    for (const auto &r : Righe(ctl))
        l << r.first;
    return l;
}
// Returns the value of the first row with this label. The marker for a missing row differs from an
// empty string, so a test can tell an absent row from one whose value cell is empty.
QString Valore(const ControlloTesto &ctl, const QString &etichetta)
{
    for (const auto &[e, v] : Righe(ctl))
        if (e == etichetta)
            return v;
    return QStringLiteral("<assente>");
}
// Counts image fragments through all blocks of the body. Qt keeps the text of table cells in the
// same chain of blocks, so pictures inside the tables are counted too.
int Immagini(const ControlloTesto &ctl)
{
    int n = 0;
    const QTextDocument *doc = ctl.Documento(ControlloTesto::Corpo);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            n += it.fragment().charFormat().isImageFormat() ? 1 : 0;
    return n;
}

// SetUp opens the document for the first sheet of a test. Every further sheet needs its own
// IniziaDocumento, otherwise table 11 would not be that sheet's table.
class SchedeArchivio : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override { IniziaDocumento(ctl); }
    void TearDown() override { ConcludiDocumento(ctl); }
    LocaleProva locale{GetParam()};
    bool it = QByteArray(GetParam()).startsWith("it");
    AmbienteDocumentiProva documenti;
    ControlloTesto ctl;
};

TEST_P(SchedeArchivio, Generatori)
{
    GeneratoreArchivio g;
    g.marca = QStringLiteral(" Marca ");
    g.modello = QStringLiteral("M1");
    g.tipo = 1;
    g.PotenzaNom = 12.5f;
    g.COP = 3.85f;
    // Type 1 is a heat pump: its rows include the COP, and the picture row appears because bytes
    // are passed.
    ScriviSchedaGeneratore(ctl, g, Png());
    EXPECT_EQ(Etichette(ctl), QStringList({"Marca", "Modello", "Tipologia", "Tipo pompa di calore", "Potenza nominale [kW]",
                                           "COP", "Immagine"}));
    EXPECT_EQ(Valore(ctl, QStringLiteral("Marca")), QStringLiteral("Marca"));
    EXPECT_EQ(Valore(ctl, QStringLiteral("Tipo pompa di calore")), QStringLiteral("Elettrica"));
    EXPECT_EQ(Valore(ctl, QStringLiteral("COP")), it ? QStringLiteral("3,85") : QStringLiteral("3.85"));
    EXPECT_TRUE(ctl.Testo().startsWith(QStringLiteral("Scheda generatore di calore\n")));
    // Type 0 is a combustion generator. The COP is still 3.85 in the record, so its missing row
    // shows that the type chooses the rows, not the value.
    g.tipo = 0;
    g.TipoCombustione = 3;
    g.TipoCombustibile = 11;
    IniziaDocumento(ctl);
    ScriviSchedaGeneratore(ctl, g, {});
    const QStringList e = Etichette(ctl);
    EXPECT_FALSE(e.contains(QStringLiteral("Tipo caldaia")));
    EXPECT_FALSE(e.contains(QStringLiteral("Immagine")));
    EXPECT_FALSE(e.contains(QStringLiteral("COP")));
    // Code 11 has no fuel name: the row is printed with an empty value. Code 3 for the combustion
    // type, by contrast, removes the "Tipo caldaia" row altogether.
    EXPECT_EQ(Valore(ctl, QStringLiteral("Combustibile utilizzato")), QString());
    EXPECT_EQ(Valore(ctl, QStringLiteral("Tipologia")), QStringLiteral("Generatore a combustione"));
    g.TipoCombustione = 2;
    g.TipoCombustibile = 9;
    IniziaDocumento(ctl);
    ScriviSchedaGeneratore(ctl, g, {});
    EXPECT_EQ(Valore(ctl, QStringLiteral("Tipo caldaia")), QStringLiteral("A condensazione"));
    EXPECT_EQ(Valore(ctl, QStringLiteral("Combustibile utilizzato")), QStringLiteral("Pellet"));
}

TEST_P(SchedeArchivio, Materiali)
{
    MaterialeArchivio m;
    // Only the conductance is set, so its row appears and the one for conductivity does not. With
    // both at zero, as in the second sheet, neither row is written.
    m.conduttanza = 1.25f;
    m.maggiorazione = 5;
    ScriviSchedaMateriale(ctl, m);
    EXPECT_EQ(Valore(ctl, QStringLiteral("Conduttanza [W/m² K]")), it ? QStringLiteral("1,250") : QStringLiteral("1.250"));
    EXPECT_FALSE(Etichette(ctl).contains(QStringLiteral("Conducibilità [W/m K]")));
    EXPECT_EQ(Valore(ctl, QStringLiteral("Maggiorazione percentuale m")), it ? QStringLiteral("5,00%") : QStringLiteral("5.00%"));
    m.conduttanza = 0;
    IniziaDocumento(ctl);
    ScriviSchedaMateriale(ctl, m);
    EXPECT_FALSE(Etichette(ctl).contains(QStringLiteral("Conduttanza [W/m² K]")));
    EXPECT_FALSE(Etichette(ctl).contains(QStringLiteral("Conducibilità [W/m K]")));
    EXPECT_FALSE(Etichette(ctl).contains(QStringLiteral("Immagine")));
    // Without a picture of its own, a record with a hatch shows the hatch, as its window does; the
    // codes "Nessuno" and "Utente" have none.
    const ElencoRetini prima = ImageListRetini;
    // The hatch list is shared by the whole program, so it is saved, replaced by the predefined
    // one and put back at the end. The checks in the loop are EXPECT, which do not leave the test,
    // so the restore is reached even when one fails.
    ImageListRetini = ElencoRetini::Predefinito();
    for (const auto &[codice, riga] : {std::pair{7, true}, {0, false}, {1, false}}) {
        m.pattern = codice;
        IniziaDocumento(ctl);
        ScriviSchedaMateriale(ctl, m);
        EXPECT_EQ(Etichette(ctl).contains(QStringLiteral("Immagine")), riga) << codice;
        EXPECT_EQ(Immagini(ctl), riga ? 1 : 0) << codice;
    }
    ImageListRetini = prima;
}

TEST_P(SchedeArchivio, PontiTermici)
{
    RecordPonteTermico p;
    p.descrizione = QStringLiteral("Angolo");
    p.trasm_lin = 0.125f;
    // Without picture bytes there is neither a diagram row nor a legend row.
    ScriviSchedaPonteTermicoRecord(ctl, p, 0);
    EXPECT_EQ(Etichette(ctl), QStringList({"Tipologia", "Descrizione", "Trasmittanza lineica [W/m K]"}));
    EXPECT_EQ(Valore(ctl, QStringLiteral("Trasmittanza lineica [W/m K]")), it ? QStringLiteral("0,125") : QStringLiteral("0.125"));
    p.immagine = Png();
    IniziaDocumento(ctl);
    // Code 0 writes the archive's form, with diagram and legend in two rows of their own.
    ScriviSchedaPonteTermicoRecord(ctl, p, 0);
    EXPECT_EQ(Etichette(ctl).mid(3), QStringList({"Schema", "Legenda"}));
    EXPECT_EQ(Immagini(ctl), 2);
    IniziaDocumento(ctl);
    // A code other than 0 gives the project's title and the compact form: the legend shares the
    // "Schema" row, so there is one label fewer but still two pictures.
    ScriviSchedaPonteTermicoRecord(ctl, p, 12);
    EXPECT_TRUE(ctl.Testo().startsWith(QStringLiteral("Ponte termico di progetto Codice P12\n")));
    EXPECT_EQ(Etichette(ctl).mid(3), QStringList({"Schema"}));
    EXPECT_EQ(Immagini(ctl), 2) << "the diagram and the legend in one row";
    IniziaDocumento(ctl);
    // The untitled form has the diagram only, hence one picture.
    ScriviSchedaPonteTermicoSenzaTitolo(ctl, p);
    EXPECT_EQ(Etichette(ctl).mid(3), QStringList({"Schema"}));
    EXPECT_EQ(Immagini(ctl), 1);
    EXPECT_FALSE(ctl.Testo().contains(QStringLiteral("Scheda ponte termico")));
}

TEST_P(SchedeArchivio, DatiClimatici)
{
    TipoDatiClimatici d;
    // A nonzero ID marks an archive record, which gets chart rows and no page break; ID 0 further
    // down is the project's own.
    d.ID = 7;
    d.comune = QStringLiteral(" TORINO ");
    d.latitudine = 45.28f;
    d.longitudine = 7.5f;
    // Months are stored from index 1. Temperatures 1 to 12 add up to 78, and 78 / 12 gives the
    // yearly mean of 6.5 expected below.
    for (int m = 1; m <= 12; ++m) {
        d.temperature_esterne[std::size_t(m)] = float(m);
        d.irraggiamenti[std::size_t(m)][1] = 1.04f;
        d.irraggiamenti[std::size_t(m)][2] = 2.04f;
    }
    GraficiDatiClimatici g;
    g.temperature = g.irradiazioni = g.pressioni = QImage::fromData(Png());
    ScriviSchedaDatiClimaticiRecord(ctl, d, g);
    EXPECT_FALSE(TestoConPagine(ctl).contains(QLatin1Char('\f')));
    EXPECT_EQ(Valore(ctl, QStringLiteral("Comune")), QStringLiteral("TORINO"));
    // The decimals of the coordinate are read as minutes and not converted: 45.28 is 45° 28',
    // where a conversion would give about 17 minutes. In the same way 7.5 becomes 07° 50', with
    // two digits on both sides.
    EXPECT_EQ(Valore(ctl, QStringLiteral("Latitudine")), QStringLiteral("45° 28'"));
    EXPECT_EQ(Valore(ctl, QStringLiteral("Longitudine")), QStringLiteral("07° 50'"));
    EXPECT_EQ(Valore(ctl, QStringLiteral("Temperatura esterna media annuale [°C]")), it ? QStringLiteral("6,5") : QStringLiteral("6.5"));
    // Monthly table (the third table): the global irradiation from the unrounded parts, 1.04 + 2.04.
    const QStringList gennaio = RigaTabella(ctl, 13, 2);
    // The cells are month, temperature, irradiation from index 2, then from index 1, then their
    // sum. 3.08 prints as 3.1, while adding the rounded parts would give 3.0.
    EXPECT_EQ(gennaio.mid(0, 5), QStringList({"Gen", it ? "1,0" : "1.0", it ? "2,0" : "2.0", it ? "1,0" : "1.0", it ? "3,1" : "3.1"}));
    // Skips the heading row and cuts each cell after its first line, so that only the chart titles
    // are compared.
    EXPECT_EQ(PrimaColonna(ctl, 14).mid(1).replaceInStrings(QRegularExpression(QStringLiteral("\n.*")), QString()),
              QStringList({"Grafico temperature", "Grafico irradiazioni", "Grafico pressioni"}));
    // The project's record: a page break first, no chart rows; a map that reads no picture.
    d.ID = 0;
    d.mappa = QByteArray("non un'immagine");
    IniziaDocumento(ctl);
    // The same three charts are passed again, so the single row left in table 14 follows from the
    // ID and not from missing pictures.
    ScriviSchedaDatiClimaticiRecord(ctl, d, g);
    const QString pagine = TestoConPagine(ctl);
    EXPECT_LT(pagine.indexOf(QLatin1Char('\f')), pagine.indexOf(QStringLiteral("Scheda dati climatici")));
    EXPECT_EQ(ctl.NumeroRigheTabella(14), 1);
    EXPECT_EQ(Immagini(ctl), 0);
    EXPECT_TRUE(pagine.endsWith(QStringLiteral("\n\n\n"))) << "three line breaks for the map";
    QImage mappa(1000, 500, QImage::Format_RGB32);
    mappa.fill(Qt::darkGreen);
    QBuffer buffer(&d.mappa);
    // Emptied before the buffer is opened, so the PNG replaces the unreadable bytes. The buffer
    // writes straight into the record's field.
    d.mappa.clear();
    buffer.open(QIODevice::WriteOnly);
    mappa.save(&buffer, "PNG");
    IniziaDocumento(ctl);
    ScriviSchedaDatiClimaticiRecord(ctl, d, g);
    EXPECT_EQ(Immagini(ctl), 1);
    // The map stays within the printable width (a pixel is 15 twips).
    for (QTextBlock b = ctl.Documento(ControlloTesto::Corpo)->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                // This is the width set in the text's format, not the width of the source picture.
                // Unscaled, 1000 pixels would be 15000 twips. Inside these loops "it" is the
                // iterator and hides the fixture's locale flag.
                const double larghezza = it.fragment().charFormat().toImageFormat().width() * 15;
                EXPECT_GT(larghezza, ctl.LarghezzaStampabile() / 2);
                EXPECT_LT(larghezza, ctl.LarghezzaStampabile());
            }
}

// Each case runs once with a decimal point and once with a comma, which is why the expected
// numbers above depend on the flag.
INSTANTIATE_TEST_SUITE_P(Locali, SchedeArchivio, ::testing::Values("C", "it_IT.UTF-8"));

// The report's entry point prints the project's type; the archive's record stays the user's.
TEST(SchedeArchivioRelazione, PonteDiProgetto)
{
    AmbienteDocumentiProva documenti;
    CostruttoreProgetto c;
    // TipoPonte returns the index of the new type, used both to name it and to print it. The
    // archive's selection gets a different description, so the sheet shows which record was read.
    const int t = c.TipoPonte(0.2f);
    PontiTermiciTipo[std::size_t(t)].descrizione = QStringLiteral("Balcone");
    RecordPonteTermico scelto;
    scelto.ID = 9;
    scelto.descrizione = QStringLiteral("Dell'archivio");
    PonteTermicoSelezionato = scelto;
    ASSERT_TRUE(GeneratoreDisponibile(QStringLiteral("ScriviSchedaPonteTermico")));
    GeneratoriSchede();   // a test before may have taken the entry point's writer away
    ControlloTesto ctl;
    IniziaDocumento(ctl);
    ScriviSchedaPonteTermico(ctl, t);
    EXPECT_EQ(Valore(ctl, QStringLiteral("Descrizione")), QStringLiteral("Balcone"));
    // The entry point has to leave the selection as it was, since it is global and belongs to the
    // archive's window.
    EXPECT_TRUE(PonteTermicoSelezionato == scelto);
    EXPECT_FALSE(ImmagineLegendaPonti().isNull());
    // There is no fixture here to conclude the document, so the test does it itself.
    ConcludiDocumento(ctl);
}

} // namespace
