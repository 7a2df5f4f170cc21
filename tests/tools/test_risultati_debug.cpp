// The developer dump "risultati.csv": a calculation of a test project in developer mode, the number
// forms of its cells, and a folder that cannot be written.
#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "progetti_prova.h"

#include "engine/calcolo.h"
#include "engine/nomi_risultati.h"
#include "tools/risultati_debug.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const char *const Titoli[] = {
    "Energia dispersa per trasmissione e ventilazione ",
    "Apporti energetici ",
    "Fabbisogno energetico per il riscaldamento H ",
    "Fabbisogno energetico per l'acqua calda sanitaria W ",
    "Fabbisogno energetico per la ventilazione V ",
    "Fabbisogno energetico per l'illuminazione L ",
    "Fabbisogno energetico per il trasporto di persone o cose T ",
};

const std::vector<std::vector<const char *>> Etichette = {
    {"QH,D", "QH,v", "QH,g", "QH,u", "QH,a", "Trasm.", "Extraflusso", "Extrafl.da U", "Qsol,op", "QH,tr"},
    {"Qint", "Qsol,op", "Qsol,w"},
    {"QH,nd", "Qlrh,W", "Q'H", "QH,l,e", "QH,l,rg", "QH,d,out", "QHl,d", "QH,d,in", "QH,gn,out", "QH,l,gn",
     "QH,gn,in", "QH+W,gn,in", "EH,aux", "EH,ph,in"},
    {"QW,nd", "QW,r", "Q'W,nd", "QW,l,er", "QW,l,d", "QW,l,s", "QW,gn,out", "QW,sol,out", "Q'W,gn,out", "QW,l,gn",
     "QW,gn,in", "QW,lrh", "EW,aux"},
    {"Eve,rip", "Eve,man", "Eve,el"},
    {"Energia per illuminazione interna", "Energia parassita interna", "Fabbisogno energ. di ill. interna",
     "Fabbisogno energ. di ill. esterna", "Fabbisogno energ. per l'illuminazione"},
    {"EA", "EH", "EG", "ES", "EM", "ET"},
};

double Cella(const QString &t) { return t == QLatin1String("-") || t.isEmpty() ? 0 : t.toDouble(); }

class DumpSviluppatore : public testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        CostruisciProgettoProva(ambiente, CasaPompaCalore);
        ambiente.impostazioni.ModalitaDebug = -1;
        ambiente.impostazioni.u_misura = QStringLiteral("kWh");
        ambiente.cartella = cartella.path();
        InstallaRisultatiDebug();
    }
    QString Leggi() const
    {
        QFile f(cartella.filePath(QStringLiteral("risultati.csv")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    LocaleProva locale{GetParam()};
    QTemporaryDir cartella;
    AmbienteProva ambiente;
    RegistroMessaggi registro;
};

TEST_P(DumpSviluppatore, SevenSectionsOfFourteenCellsWithTheirLabelsAndTotals)
{
    EseguiCalcolo();
    const QString testo = Leggi();
    ASSERT_FALSE(testo.isEmpty());
    EXPECT_TRUE(testo.endsWith(QStringLiteral("\r\n\r\n\r\n")));
    EXPECT_FALSE(testo.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    const QStringList righe = testo.split(QStringLiteral("\r\n"));
    int r = 0;
    for (int s = 0; s < 7; ++s) {
        const QStringList titolo = righe[r++].split(QLatin1Char(';'));
        ASSERT_EQ(titolo.size(), 14) << s;
        EXPECT_EQ(titolo[0], QString::fromUtf8(Titoli[s]) + QStringLiteral("[kWh]"));
        EXPECT_EQ(titolo[1], QStringLiteral("Gen"));
        EXPECT_EQ(titolo[5], QStringLiteral("Mag"));
        EXPECT_EQ(titolo[12], QStringLiteral("Dic"));
        EXPECT_EQ(titolo[13], QStringLiteral("Totale"));
        EXPECT_TRUE(righe[r++].isEmpty());
        for (const char *etichetta : Etichette[std::size_t(s)]) {
            const QStringList celle = righe[r++].split(QLatin1Char(';'));
            ASSERT_EQ(celle.size(), 14) << etichetta;
            EXPECT_EQ(celle[0], QString::fromUtf8(etichetta));
            double somma = 0;
            for (int m = 1; m <= 12; ++m)
                somma += Cella(celle[m]);
            // Each month is rounded on its own; the total from the undivided sum.
            EXPECT_LE(std::fabs(Cella(celle[13]) - somma), 6.0) << etichetta;
        }
        EXPECT_TRUE(righe[r++].isEmpty());
    }
    // A row read against the store it names: the heating need of January in kWh.
    const int riga = int(righe.indexOf(QRegularExpression(QStringLiteral("^QH,nd;.*"))));
    ASSERT_EQ(riga, 2 + 10 + 2 + 2 + 3 + 2);
    const QStringList fabbisogno = righe[riga].split(QLatin1Char(';'));
    ASSERT_GT(QH_nd_Mese[1], 1000.f);
    EXPECT_EQ(fabbisogno[1].toLongLong(), std::llround(double(QH_nd_Mese[1]) / 3.6));
    // The lighting row of the internal need is the sum of the two before it.
    const int luce = int(righe.indexOf(QRegularExpression(QStringLiteral("^Energia per illuminazione interna;.*"))));
    ASSERT_GT(luce, 0);
    const QStringList a = righe[luce].split(QLatin1Char(';')), b = righe[luce + 1].split(QLatin1Char(';')),
                      c = righe[luce + 2].split(QLatin1Char(';'));
    for (int m = 1; m <= 13; ++m)
        EXPECT_LE(std::fabs(Cella(c[m]) - Cella(a[m]) - Cella(b[m])), 1.0) << m;
}

TEST_P(DumpSviluppatore, NoFileOutsideDeveloperMode)
{
    ambiente.impostazioni.ModalitaDebug = 0;
    EseguiCalcolo();
    EXPECT_FALSE(QFile::exists(cartella.filePath(QStringLiteral("risultati.csv"))));
    EXPECT_TRUE(ambiente.stato.filter(QStringLiteral("Tempo impiegato")).isEmpty());
}

TEST_P(DumpSviluppatore, AFolderThatCannotBeWrittenGivesTheMessageAndTheSameResults)
{
    EseguiCalcolo();
    const float prima = QH_nd_Mese[1];
    // A folder under a plain file cannot be made, whoever runs the test.
    QFile ostacolo(cartella.filePath(QStringLiteral("file")));
    ASSERT_TRUE(ostacolo.open(QIODevice::WriteOnly));
    ostacolo.close();
    ambiente.cartella = cartella.filePath(QStringLiteral("file/sviluppatore"));
    EseguiCalcolo();
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_EQ(registro.box[0].testo,
              QStringLiteral("Errore nel salvataggio del file con i risultati in modalità debug. Probabilmente è "
                             "aperto in un altro programma. Chiuderlo e ripetere il calcolo."));
    EXPECT_EQ(registro.box[0].icona, Icona::Critico);
    EXPECT_EQ(QH_nd_Mese[1], prima);
}

INSTANTIATE_TEST_SUITE_P(Locali, DumpSviluppatore, testing::Values("C", "it_IT.UTF-8"));

TEST(RigaDebug, NumberFormsOfBothUnits)
{
    struct Caso {
        float valore;
        bool kWh;
        const char *cella;
    };
    const Caso casi[] = {{-12.4f, false, "-12"}, {0.f, false, ""}, {12.5f, false, "13"}, {1234567.f, false, "1234567"},
                         {-12.4f, true, "-3"},   {0.f, true, "-"},  {36.f, true, "10"},   {3.6e6f, true, "1000000"}};
    for (const Caso &c : casi) {
        QString t;
        ScriviRigaDebug(t, [&](int m) { return m == 1 ? c.valore : 0.f; }, QStringLiteral("X"), c.kWh);
        const QStringList celle = t.chopped(2).split(QLatin1Char(';'));
        ASSERT_EQ(celle.size(), 14);
        EXPECT_EQ(celle[1], QString::fromLatin1(c.cella)) << c.valore << c.kWh;
        EXPECT_EQ(celle[13], QString::fromLatin1(c.cella)) << "total " << c.valore;
        EXPECT_EQ(celle[2], c.kWh ? QStringLiteral("-") : QString());
        EXPECT_TRUE(t.endsWith(QStringLiteral("\r\n")));
    }
}

TEST(RigaDebug, OnlyTheExactKWhSpellingCountsAsKilowattHours)
{
    EXPECT_TRUE(TestoRisultatiDebug(QStringLiteral("kWh")).startsWith(QStringLiteral("Energia dispersa per trasmissione e ventilazione [kWh];Gen;")));
    for (const char *u : {"KWH", "kwh", "MJ", ""})
        EXPECT_TRUE(TestoRisultatiDebug(QString::fromLatin1(u)).startsWith(QStringLiteral("Energia dispersa per trasmissione e ventilazione [MJ];Gen;"))) << u;
}

} // namespace
