// The scenario's structure substitutions over the project's types, and the renewables rows laid
// onto the scenario group.
#include "scenarios/rinnovabili_intervento.h"
#include "scenarios/sostituzione_strutture.h"

#include "dialogs/fornitore_dialoghi.h"
#include "model/dati_progetto.h"
#include "model/libreria.h"
#include "model/progetto.h"
#include "project_file/lettura.h"
#include "project_file/scrittura.h"

#include "editor/progetto_prova.h"
#include "scenarios/rilettura_prova.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace {

void Tipo(int slot, const char *descrizione, const char *tipos, const char *usato = "S")
{
    StruttureEdilizieTipo[std::size_t(slot)].usato = QString::fromLatin1(usato);
    StruttureEdilizieTipo[std::size_t(slot)].descrizione = QString::fromUtf8(descrizione);
    StruttureEdilizieTipo[std::size_t(slot)].tipos = QString::fromLatin1(tipos);
}

class SostituzioniProva : public ::testing::Test {
protected:
    void SetUp() override
    {
        SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
        NuovoProgetto();
        for (auto &t : StruttureEdilizieTipo)
            t = StrutturaEdiliziaTipo{};
        DatiProgetto.miglioramenti.Matrice_sostituzioni_strutture = {};
        Tipo(1, " Muro esterno ", "O");
        Tipo(2, "Muro isolato", "O");
        Tipo(3, "Cappotto 12 cm", "O");
        Tipo(4, "Finestra doppio vetro", "V");
        Tipo(5, "Finestra triplo vetro", "V");
        Tipo(6, "Muro non usato", "O", "");
    }
    auto &Matrice() { return DatiProgetto.miglioramenti.Matrice_sostituzioni_strutture; }
};

} // namespace

TEST_F(SostituzioniProva, CandidatesAreTheOtherTypesOfTheSameKindInUse)
{
    struct Caso {
        QChar tipo;
        int slot;
        std::vector<int> attesi;
    };
    const Caso casi[] = {{QLatin1Char('O'), 2, {1, 3}},
                         {QLatin1Char('O'), 1, {2, 3}},
                         {QLatin1Char('V'), 4, {5}},
                         {QLatin1Char('V'), 0, {4, 5}}};
    for (const Caso &c : casi)
        EXPECT_EQ(CandidatiSostituzioneStruttura(c.tipo, c.slot), c.attesi) << c.slot;
}

TEST_F(SostituzioniProva, SetReplaceAndClearByKind)
{
    EXPECT_TRUE(SostituisciStruttura(2, 3));
    EXPECT_EQ(Matrice()[2], 3);
    EXPECT_TRUE(SostituisciStruttura(2, 1));   // a second choice replaces the first
    EXPECT_EQ(Matrice()[2], 1);
    EXPECT_TRUE(SostituisciStruttura(4, 5));
    // Never by itself, by another kind, by a type not in use, or outside the table.
    EXPECT_FALSE(SostituisciStruttura(3, 3));
    EXPECT_FALSE(SostituisciStruttura(3, 4));
    EXPECT_FALSE(SostituisciStruttura(3, 6));
    EXPECT_FALSE(SostituisciStruttura(0, 1));
    EXPECT_FALSE(SostituisciStruttura(201, 1));
    EXPECT_EQ(Matrice()[3], 0);

    const auto righe = RigheSostituzioniStrutture(QLatin1Char('O'));
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0].codice, QStringLiteral("S1"));
    EXPECT_EQ(righe[0].descrizione, QStringLiteral("Muro esterno"));
    EXPECT_EQ(righe[1].freccia, QStringLiteral("-->"));
    EXPECT_EQ(righe[1].codiceSostituto, QStringLiteral("S1"));
    EXPECT_EQ(righe[1].descrizioneSostituto, QStringLiteral("Muro esterno"));
    EXPECT_TRUE(righe[2].codiceSostituto.isEmpty());

    AnnullaSostituzioniStrutture(QLatin1Char('O'));
    EXPECT_EQ(Matrice()[2], 0);
    EXPECT_EQ(Matrice()[4], 5);   // the glazed substitution stays
}

TEST_F(SostituzioniProva, TheListDialogOffersTheCandidatesAndItsCancelChangesNothing)
{
    QVariantMap visto;
    int risposta = 2;
    RegistraDialogo(QStringLiteral("ricerca"), [&](const QVariantMap &in) {
        visto = in;
        return RispostaDialogo{risposta > 0, {{QStringLiteral("indice"), risposta}}};
    });
    EXPECT_EQ(ScegliStrutturaSostitutiva(QLatin1Char('O'), 2), std::optional<int>(3));
    EXPECT_EQ(visto.value(QStringLiteral("didascalia")).toString(), QStringLiteral("Lista strutture edilizie di progetto"));
    EXPECT_EQ(visto.value(QStringLiteral("modo")).toString(), QStringLiteral("edilizie lt"));
    EXPECT_EQ(visto.value(QStringLiteral("codici")).toStringList(), (QStringList{"S1", "S3"}));
    EXPECT_EQ(visto.value(QStringLiteral("descrizioni")).toStringList(), (QStringList{"Muro esterno", "Cappotto 12 cm"}));
    risposta = 0;
    EXPECT_EQ(ScegliStrutturaSostitutiva(QLatin1Char('O'), 2), std::nullopt);
    RegistraDialogo(QStringLiteral("ricerca"), {});
}

TEST_F(SostituzioniProva, AnOnlyTypeOfItsKindOpensAnEmptyListThatCanOnlyBeCancelled)
{
    Tipo(5, "Finestra triplo vetro", "V", "");   // S4 is the only glazed type in use
    QStringList offerti{QStringLiteral("prima")};
    for (const int risposta : {0, 1}) {
        SCOPED_TRACE(risposta);
        // Whatever row the dialog answers, the empty list has none to take.
        RegistraDialogo(QStringLiteral("ricerca"), [&](const QVariantMap &in) {
            offerti = in.value(QStringLiteral("codici")).toStringList();
            return RispostaDialogo{risposta > 0, {{QStringLiteral("indice"), risposta}}};
        });
        EXPECT_EQ(ScegliStrutturaSostitutiva(QLatin1Char('V'), 4), std::nullopt);
        EXPECT_TRUE(offerti.isEmpty());
        EXPECT_EQ(Matrice()[4], 0);
    }
    RegistraDialogo(QStringLiteral("ricerca"), {});
}

TEST_F(SostituzioniProva, TheFileHoldsTheEntriesAboveZeroAndReadsThemBack)
{
    ASSERT_TRUE(SostituisciStruttura(2, 3));
    ASSERT_TRUE(SostituisciStruttura(5, 4));
    const QByteArray doc = SalvaERileggiProgetto();
    // One element per entry above 0.
    EXPECT_EQ(doc.count("<miglioramenti_Matrice_sostituzioni_strutture"), 2);
    EXPECT_TRUE(doc.contains("<miglioramenti_Matrice_sostituzioni_strutture2>3<"));
    EXPECT_EQ(Matrice()[2], 3);
    EXPECT_EQ(Matrice()[5], 4);
    EXPECT_EQ(Matrice()[1], 0);
}

TEST(RinnovabiliIntervento, TheRowsAreTheScenarioFieldsOfTheTwoPlants)
{
    struct Riga {
        int indice;
        const char *elemento;
        double minimo, massimo;
        const char *modello;
    };
    const Riga solare[] = {
        {68, "miglioramenti_rinnovabili_st_sup_tot", -0.0001, 99999.000001, "#####0.00"},
        {66, "miglioramenti_rinnovabili_numero_pannelli", -0.0001, 100000, "##########0"},
        {74, "miglioramenti_rinnovabili_st_azimut", -90.000001, 90.000001, "#####0.0"},
        {69, "miglioramenti_rinnovabili_st_inclinazione", -0.0001, 90.000001, "#####0.0"},
        {76, "miglioramenti_rinnovabili_st_V_nom", -0.0001, 99999.000001, "#####0.0"},
        {75, "miglioramenti_rinnovabili_st_f_aux", -0.0001, 1, "#####0.0"},
        {77, "miglioramenti_rinnovabili_st_temp_accumulo", 30, 100, "##0.0"},
        {78, "miglioramenti_rinnovabili_st_temp_accumulo_locali", 0, 100, "##0.0"},
        {79, "miglioramenti_rinnovabili_st_coeff_accumulo", -10, 10, "##0.000"},
        {81, "miglioramenti_rinnovabili_st_potenza_elettrica_circolo", -0.0001, 10000, "#####0.0"},
        {148, "miglioramenti_fp_ren_sole", -0.0001, 3, nullptr},
        {149, "miglioramenti_fp_n_ren_sole", -0.0001, 3, nullptr},
        {150, "miglioramenti_fp_tot_sole", -0.0001, 3, nullptr},
    };
    const Riga foto[] = {
        {72, "miglioramenti_rinnovabili_fv_Kpv", -0.0001, 10.000001, "#####0.000"},
        {73, "miglioramenti_rinnovabili_fv_sup_tot", -0.0001, 99999.000001, "#####0.00"},
        {70, "miglioramenti_rinnovabili_fv_azimut", -90.000001, 90.000001, "#####0.0"},
        {71, "miglioramenti_rinnovabili_fv_inclinazione", -0.0001, 90.000001, "#####0.0"},
        {153, "miglioramenti_fp_ren_foto", -0.0001, 3, nullptr},
        {152, "miglioramenti_fp_n_ren_foto", -0.0001, 3, nullptr},
        {151, "miglioramenti_fp_tot_foto", -0.0001, 3, nullptr},
    };
    const auto confronta = [](std::span<const Legame> tabella, std::span<const Riga> attese) {
        ASSERT_EQ(tabella.size(), attese.size());
        for (std::size_t i = 0; i < attese.size(); ++i) {
            const Legame &l = tabella[i];
            const Riga &r = attese[i];
            EXPECT_EQ(l.indice, r.indice);
            EXPECT_STREQ(l.elemento, r.elemento);
            EXPECT_DOUBLE_EQ(l.minimo, r.minimo) << r.elemento;
            EXPECT_DOUBLE_EQ(l.massimo, r.massimo) << r.elemento;
            if (r.modello) {
                EXPECT_STREQ(l.modello, r.modello) << r.elemento;
            }
            EXPECT_TRUE(ElementoRisolto(DoveCampo::DatiProgetto, l.elemento)) << r.elemento;
        }
    };
    confronta(CaselleSolareIntervento(), solare);
    confronta(CaselleFotovoltaicoIntervento(), foto);
    // The panels' count holds in its 16-bit field.
    ASSERT_NE(CaselleSolareIntervento()[1].massimoDaDati, nullptr);
    EXPECT_DOUBLE_EQ(CaselleSolareIntervento()[1].massimoDaDati(), 32767);
}
