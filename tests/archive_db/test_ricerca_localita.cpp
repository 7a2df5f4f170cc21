// The locality search over a small climate archive, in each mode.
#include "archivio_prova.h"

#include "archive_db/base_dati.h"
#include "archive_db/ricerca_localita.h"
#include "common/registro_messaggi.h"

#include <gtest/gtest.h>

namespace {

// A handful of municipalities is inserted into the archive of the current mode, and then
// CercaComuniDatiClimatici is called with different texts, exact or partial, and different sort
// orders. The results are compared as one joined string, so a wrong order fails just like a wrong
// row.
class RicercaLocalita : public ::testing::TestWithParam<Modo> {};

TEST_P(RicercaLocalita, FindsByFoldedNameWithTheWildcardsAsPlainCharacters)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    RegistroMessaggi registro;
    ASSERT_TRUE(a.Apri());
    ConnessioneSQL &c = ConnessioneArchivio();
    // Romagnano is hidden and contains "rom", so it must be absent from the results. Santangelo
    // lacks the apostrophe and must not answer a search for Sant'Angelo.
    const struct {
        const char *comune;
        const char *provincia;
        int nascosto;
    } comuni[] = {
        {"ROMA", "RM", 0},          {"Romano di Lombardia", "BG", 0}, {"Castel Romano", "RM", 0},
        {"Romagnano", "NO", 1},     {"FORLI'", "FC", 0},             {"Sant'Angelo Lodigiano", "LO", 0},
        {"Santangelo", "XX", 0},    {"Milano", "MI", 0},
    };
    for (const auto &r : comuni)
        ASSERT_TRUE(c.Inserisci(QStringLiteral("DatiClimatici"),
                                {QStringLiteral("Comune"), QStringLiteral("Provincia"), QStringLiteral("nascondi")},
                                {QString::fromUtf8(r.comune), QString::fromLatin1(r.provincia), r.nascosto},
                                QStringLiteral("ID")));
    // An empty result string means that the search ran and found nothing; a search that failed is
    // caught by has_value. In ordine the second member set to true means descending: sorting by
    // Provincia puts RM before BG.
    auto trova = [](const char *testo, bool esatta, OrdineRicercaComuni ordine = {}) {
        const auto righe = CercaComuniDatiClimatici(QString::fromUtf8(testo), esatta, ordine);
        EXPECT_TRUE(righe.has_value());
        QStringList nomi;
        for (const RigaArchivio &r : righe.value_or(std::vector<RigaArchivio>{}))
            nomi << r.value(QStringLiteral("Comune")).toString();
        return nomi.join(QLatin1Char('|')).toStdString();
    };
    EXPECT_EQ(trova("rom", false), "Castel Romano|ROMA|Romano di Lombardia");
    // An exact search compares the whole name, so Castel Romano drops out; case and outer blanks
    // still do not count.
    EXPECT_EQ(trova("roma", true), "ROMA");
    EXPECT_EQ(trova(" Roma ", true), "ROMA");
    EXPECT_EQ(trova("100%", false), "");
    EXPECT_EQ(trova("%", false), "");
    EXPECT_EQ(trova("_", false), "");
    EXPECT_EQ(trova("Sant'Angelo", false), "Sant'Angelo Lodigiano");
    EXPECT_EQ(trova("forli", false), "FORLI'");
    EXPECT_EQ(trova("Forlì", true), "FORLI'");
    // A heading sort as a column and a direction; a name that is no column sorts by municipality.
    EXPECT_EQ(trova("rom", false, {QStringLiteral("Provincia"), true}), "ROMA|Castel Romano|Romano di Lombardia");
    EXPECT_EQ(trova("rom", false, {QStringLiteral("Comune; DROP TABLE x"), false}),
              "Castel Romano|ROMA|Romano di Lombardia");
    ChiudiBaseDati();
}

INSTANTIATE_TEST_SUITE_P(Modi, RicercaLocalita, ::testing::Values(Modo::File, Modo::ODBC, Modo::Server),
                         [](const auto &info) { return NomeModo(info.param); });

} // namespace
