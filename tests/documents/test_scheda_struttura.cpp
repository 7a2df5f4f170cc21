// The building-structure sheet over records made for each case and over project types, read back
// through the control's tables under C and it_IT.
#include "ambiente_documenti_prova.h"
#include "common/locale_prova.h"
#include "costruttore_progetto.h"
#include "tabelle_lette.h"
#include "testo_pagine.h"

#include "documents/documento.h"
#include "documents/genera_documento.h"
#include "documents/relazione_calcolo/schede.h"
#include "documents/schede/scheda_struttura.h"
#include "model/progetto.h"
#include "model/record_archivio.h"

#include <gtest/gtest.h>

namespace {

// Expected numbers are written once with a point; under an Italian locale every point becomes a
// comma, so "4.000" is compared as "4,000". Text with other points in it must not pass through
// here.
QString N(const char *c, bool it)
{
    QString s = QString::fromLatin1(c);
    if (it)
        s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

// Runs each case once per locale name. The tests read tables by fixed number: 11 holds label and
// value pairs, 12 the layers or the window frames, 13 the diagrams.
class SchedaStruttura : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override { IniziaDocumento(ctl); }
    void TearDown() override { ConcludiDocumento(ctl); }
    // Starts a new document before each sheet, so a test can change the record and write again
    // while the table numbers still refer to the latest sheet.
    void Scrivi(const StrutturaEdiliziaArchivio &r, IntestazioneSchedaStruttura t = IntestazioneSchedaStruttura::Archivio)
    {
        IniziaDocumento(ctl);
        ScriviSchedaStrutturaRecord(ctl, r, t, 0, {});
    }
    QString Valore(const char *etichetta) { return RigaEtichetta(ctl, 11, QString::fromUtf8(etichetta)).value(1); }

    LocaleProva locale{GetParam()};
    bool it = QByteArray(GetParam()).startsWith("it");
    AmbienteDocumentiProva documenti;
    ControlloTesto ctl;
};

// An opaque record with both surface resistances set. The internal conductance 7.69 differs on
// purpose from 1 / 0.13 = 7.692, which at three decimals shows which of the two fields was
// printed. The spaces around the description let a test see the trimming.
StrutturaEdiliziaArchivio Opaca()
{
    StrutturaEdiliziaArchivio r;
    r.descrizione = QStringLiteral("  Muro  ");
    r.tipos = QStringLiteral("O");
    r.trasmittanza = 0.3f;
    r.adduttanza_interna = 7.69f;
    r.adduttanza_esterna = 25;
    r.resistenza_termica_sup_interna = 0.13f;
    r.resistenza_termica_sup_esterna = 0.04f;
    return r;
}

// Fills one layer slot and marks it as used. Tests pass either lambda, from which the conductance
// follows with the thickness, or C, which is taken as it is; zero means not given.
void Strato(StrutturaEdiliziaArchivio &r, int slot, const char *nome, float lambda, float s, float C)
{
    StratoArchivio &x = r.Strati[std::size_t(slot)];
    x.materiale.usato = QStringLiteral("S");
    x.materiale.descrizione = QString::fromLatin1(nome);
    x.materiale.conducibilita = lambda;
    x.materiale.conduttanza = C;
    x.spessore = s;
}

TEST_P(SchedaStruttura, ConduttanzeSuperficiali)
{
    StrutturaEdiliziaArchivio r = Opaca();
    Scrivi(r);
    EXPECT_EQ(Valore("Descrizione"), QStringLiteral("Muro"));
    EXPECT_EQ(Valore("Conduttanza superficiale interna [W/m² K]"), N("7.690", it));
    EXPECT_EQ(Valore("Conduttanza superficiale esterna [W/m² K]"), N("25.000", it));
    // The resistance decides whether the conductance is shown, although adduttanza_interna is
    // still 7.69. Each side depends on its own resistance, so the external value stays.
    r.resistenza_termica_sup_interna = 0;
    Scrivi(r);
    EXPECT_EQ(Valore("Conduttanza superficiale interna [W/m² K]"), QStringLiteral("n.d."));
    EXPECT_EQ(Valore("Conduttanza superficiale esterna [W/m² K]"), N("25.000", it)) << "he follows Rse";
    r.resistenza_termica_sup_esterna = 0;
    Scrivi(r);
    EXPECT_EQ(Valore("Conduttanza superficiale esterna [W/m² K]"), QStringLiteral("n.d."));
}

TEST_P(SchedaStruttura, StratiInOrdineDiSlot)
{
    StrutturaEdiliziaArchivio r = Opaca();
    // Slots 0 and 2 stay empty: the sheet skips them but prints the slot number, not a running
    // count. The first layer gives 0.8 / 0.2 = 4.000 and a resistance of 1 / 4 = 0.250.
    Strato(r, 1, "Laterizio", 0.8f, 0.2f, 0);
    Strato(r, 3, "Intercapedine", 0, 0.05f, 5);
    Strato(r, 4, "Ignoto", 0, 0.01f, 0);
    Scrivi(r);
    // One heading row and three layers.
    ASSERT_EQ(ctl.NumeroRigheTabella(12), 4);
    EXPECT_EQ(RigaTabella(ctl, 12, 2).mid(1), QStringList({"1", "Laterizio", N("4.000", it), N("0.250", it), N("0.200", it)}));
    EXPECT_EQ(RigaTabella(ctl, 12, 3).mid(1), QStringList({"3", "Intercapedine", N("5.000", it), N("0.200", it), N("0.050", it)}));
    // With neither lambda nor C both results are 0.000, so the resistance is not taken as 1 / 0.
    // Only four cells are compared, which leaves the thickness out.
    EXPECT_EQ(RigaTabella(ctl, 12, 4).mid(1, 4), QStringList({"4", "Ignoto", N("0.000", it), N("0.000", it)}));
    // The archive's record with layers: one row of the two diagrams.
    EXPECT_EQ(PrimaColonna(ctl, 13).value(0).split(QLatin1Char('\n')).mid(0, 2),
              QStringList({"Diagramma delle temperature", "Diagramma di glaser"}));
    EXPECT_FALSE(ctl.Testo().contains(QStringLiteral("Legenda")));
}

TEST_P(SchedaStruttura, VetrataESpeciale)
{
    StrutturaEdiliziaArchivio r;
    r.tipos = QStringLiteral("V");
    r.trasmittanza = 2.0f;
    r.resistenza_tapparella = 0.15f;
    r.Serramenti[1].area_vetro = 1.2f;
    Scrivi(r);
    // The shutter's resistance is added to the window's: 1 / (1 / 2.0 + 0.15) = 1 / 0.65 = 1.538.
    EXPECT_EQ(Valore("Trasmittanza termica della finestra e della chiusura oscurante insieme [W/m² K]"), N("1.538", it));
    // The reduced value weighs the two states, 0.6 * 1.538 + 0.4 * 2.000 = 1.723.
    EXPECT_EQ(Valore("Trasmittanza termica ridotta della finestra e della chiusura oscurante [W/m² K]"), N("1.723", it));
    EXPECT_TRUE(ctl.Testo().contains(QStringLiteral("Legenda\nAg\tArea vetro\n")));
    r.resistenza_tapparella = 0;
    Scrivi(r);
    // Without a shutter resistance the row remains with a dash, and the combined value falls back
    // to the window's own 2.000.
    EXPECT_EQ(Valore("Resistenza termica addizionale della chiusura oscurante [m² K/W]"), QStringLiteral("-"));
    EXPECT_EQ(Valore("Trasmittanza termica della finestra e della chiusura oscurante insieme [W/m² K]"), N("2.000", it));
    // Rows of table 12 expected for each nserr, heading included. The count does not simply grow
    // with nserr: 2 leaves the heading alone. Naming the pair type in the first element is enough
    // for the whole list.
    for (const auto &[nserr, righe] : {std::pair{0, 2}, {1, 3}, {2, 1}}) {
        r.nserr = nserr;
        Scrivi(r);
        EXPECT_EQ(ctl.NumeroRigheTabella(12), righe) << nserr;
    }
    r.nserr = 0;
    Scrivi(r);
    EXPECT_EQ(RigaTabella(ctl, 12, 2).value(2), N("1.20", it));
    // Type S drops the legend even though the glass area is still in the record.
    r.tipos = QStringLiteral("S");
    Scrivi(r);
    EXPECT_EQ(ctl.NumeroRigheTabella(12), 2);
    EXPECT_FALSE(ctl.Testo().contains(QStringLiteral("Legenda")));
}

INSTANTIATE_TEST_SUITE_P(Locali, SchedaStruttura, ::testing::Values("C", "it_IT.UTF-8"));

TEST(SchedaStrutturaIntestazioni, ProgettoArchivioLotto)
{
    AmbienteDocumentiProva documenti;
    CostruttoreProgetto c;
    // The types are numbered from 1, so type 7 comes from i = 6 and has a transmittance of 0.3 +
    // 0.6 = 0.9, the 0.900 expected below.
    for (int i = 0; i < 7; ++i)
        c.Tipo(QStringLiteral("O"), 0.3f + 0.1f * i);
    StruttureEdilizieTipo[7].descrizione = QStringLiteral("Parete nord");
    StrutturaEdiliziaArchivio scelta = Opaca();
    scelta.ID_struttura_edilizia = 42;
    StrutturaEdiliziaSelezionata = scelta;
    // Asked before GeneratoriSchede runs, so that call cannot be what makes it true. It also comes
    // before the document is opened, so a failed assertion leaves none to conclude.
    ASSERT_TRUE(GeneratoreDisponibile(QStringLiteral("ScriviSchedaStruttura")));
    GeneratoriSchede();   // a test before may have taken the entry point's writer away
    ControlloTesto ctl;
    IniziaDocumento(ctl);
    // The report's entry point prints the project's type and leaves the archive's record alone.
    ScriviSchedaStruttura(ctl, 7);
    EXPECT_TRUE(ctl.Testo().startsWith(QStringLiteral("Struttura edilizia di progetto Codice S7\n")));
    EXPECT_EQ(RigaEtichetta(ctl, 11, QStringLiteral("Descrizione")).value(1), QStringLiteral("Parete nord"));
    EXPECT_EQ(RigaEtichetta(ctl, 11, QStringLiteral("Trasmittanza termica [W/m² K]")).value(1), QStringLiteral("0.900"));
    EXPECT_TRUE(StrutturaEdiliziaSelezionata == scelta);
    IniziaDocumento(ctl);
    // With code 0 the sheet takes StrutturaEdiliziaSelezionata, hence the plain title and the
    // description "Muro" from Opaca.
    ScriviSchedaStrutturaProgetto(ctl, 0);
    EXPECT_TRUE(ctl.Testo().startsWith(QStringLiteral("Scheda struttura edilizia\n")));
    EXPECT_EQ(RigaEtichetta(ctl, 11, QStringLiteral("Descrizione")).value(1), QStringLiteral("Muro"));
    IniziaDocumento(ctl);
    ScriviSchedaStrutturaArchivio(ctl, {});
    const QString pagine = TestoConPagine(ctl);
    // indexOf gives -1 when the page break is missing, which would satisfy the next comparison;
    // this check rules that out.
    EXPECT_GE(pagine.indexOf(QLatin1Char('\f')), 0);
    EXPECT_LT(pagine.indexOf(QLatin1Char('\f')), pagine.indexOf(QStringLiteral("Descrizione")));
    EXPECT_FALSE(ctl.Testo().contains(QStringLiteral("Scheda struttura edilizia")));
    ConcludiDocumento(ctl);
}

} // namespace
