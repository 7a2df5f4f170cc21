/*
 * Checks the values a new project starts with and the default heat pump tables. A map from element
 * name to expected value is built for one fixed date, and Confronta walks the same field tables
 * that describe the project, comparing each field it visits with the map or with zero or empty
 * when the name is absent. The remaining cases cover dates, climate, repeated creation and the
 * scaling of heat pump grids. They work on process-wide records, so each test plants its own
 * leftovers and the fixture resets the globals afterwards.
 */
#include "model/progetto.h"
#include "model/valori_predefiniti.h"

#include <QDate>
#include <QSet>
#include <QVariant>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using Attesi = std::map<QString, QVariant>;

// Numbers the names upward from `primo`: stem "dati11300_3_EER" with primo 1 and four values gives
// EER1 = 2.35 up to EER4 = 2.83. The numbers must match the index the field tables put in the
// element name.
void Aggiungi(Attesi &a, const QString &stem, int primo, std::initializer_list<double> valori)
{
    int i = primo;
    for (double v : valori)
        a[stem + QString::number(i++)] = v;
}

void AggiungiImpianto(Attesi &a, const QString &p3, const QString &p4)
{
    // These values are shared by three plants: the project's own, the improvement scenario's and
    // the hot-water one. A default that differs between them, such as FattoreCc, belongs in the
    // caller.
    a[p3 + "ComboTipologiaSistema"] = 2;
    a[p3 + "ComboFattoreSporcamento"] = 1;
    a[p3 + "percentuale_portata_nominale_interna"] = 100;
    a[p3 + "percentuale_portata_nominale_esterna"] = 100;
    a[p3 + "lunghezza_equivalente"] = 7.5;
    a[p3 + "percentuale_portata_acqua"] = 100;
    a[p3 + "differenza_temperatura_riferimento"] = 5;
    Aggiungi(a, p3 + "EER", 1, {2.35, 2.66, 2.94, 2.83});
    a[p4 + "TempProgettoMandata"] = 45;
    a[p4 + "TempProgettoRitorno"] = 40;
    a[p4 + "CaricoMinimoDiModulazione"] = 0.5;
    a[p4 + "FattoreCd"] = 0.25;
}

// Every default of a new project created on 31 December 2025 that is not 0, empty or blank, by element
// name; the climate record is checked on its own.
Attesi DefaultDel31Dicembre2025()
{
    // Values are stored loosely typed and converted to the field's form only when compared, so an
    // integer literal may stand for a float field. Listing a zero, as for fp_ren_tele, still has a
    // use: Confronta then also requires that a field of that name exists. The text "0" of a fuel
    // field is a real value, different from the empty text an absent name stands for.
    Attesi a{
        {"marca_generatore", "da definire"}, {"modello_generatore", "da definire"},
        {"categoria", "E.1(1) esclusi collegi, case di pena, conventi e caserme"},
        {"numero_piani", 1}, {"numero_appartamenti", 1}, {"anno_costruzione", 2025},
        {"tipog", "A"}, {"tipo_pompa", "E"}, {"fluido", "H"},
        {"potenza_utile", 23}, {"potenza_focolare", 25}, {"potenza_ausiliari", 0.1},
        {"COP", 1}, {"etatu", 1}, {"PCI", 34.02}, {"PCS", 35.16},
        {"generatore_temperatura_mandata", 80}, {"generatore_temperatura_ritorno", 60}, {"generatore_teta_gn_w", 48},
        {"etatu_depliant", 1}, {"etad_11300_2", 1}, {"rend_generazione", 1}, {"rend_generazione_tipo_generatore", 9},
        {"ubicazione_generatore", 2}, {"tempo_attivazione", 24},
        {"deltateta", 50}, {"pf", 7.5}, {"pd", 1.14}, {"pfbs", 0.6}, {"ta", 12},
        {"RendUtile100", 0.92}, {"RendUtile30", 0.9}, {"TestNom", 7},
        {"Condensazione_c30", 0.8}, {"Condensazione_c50", 0.1}, {"Condensazione_temp_ritorno", 20},
        // Hot water, air handling.
        {"Progetto_TempRete", 15}, {"Progetto_TempErog", 40}, {"Volume_acqua_calda_giorni_anno", 200},
        {"litriOra_numero_allogi", 1}, {"litriOra_numero_vani", 3}, {"litriOra_numero_persone", 4},
        {"litriOra_quantità", 250}, {"litriOra_tipologia_prevalente", 1}, {"litriOra_tenore_vita", 2},
        {"litriOra_Tf", 15}, {"litriOra_Tm", 40}, {"litriOra_Tc", 60}, {"litriOra_dp", 2}, {"litriOra_Pr", 1},
        {"acqua_calda_accumulo_theta_s", 60}, {"acqua_calda_accumulo_theta_a", 20},
        {"UTA_efficenza_nominale_recuperatore", 0.5}, {"UTA_percentuale_portata_nominale_ripresa", 85},
        {"UTA_percentuale_portata_nominale_mandata", 85},
        // Renewables and primary-energy factors (district heat: the national factors of 2015).
        {"rinnovabili_tipo_superficie", -1}, {"rinnovabili_fv_tipo_superficie", -1},
        {"rinnovabili_fv_Kpv_scelta", -1}, {"rinnovabili_fv_tipo_ventilazione", -1},
        {"rinnovabili_st_tipo_sistema", -1}, {"rinnovabili_st_tipo_collettore", -1},
        {"rinnovabili_st_tipo_superficie", -1}, {"rinnovabili_st_temp_accumulo", 60}, {"rinnovabili_numero_pannelli", 1},
        {"fp_ren_ele", 0.47}, {"fp_n_ren_ele", 1.95}, {"fp_tot_ele", 2.42},
        {"fp_n_ren_fossile", 1.05}, {"fp_tot_fossile", 1.05},
        {"fp_ren_bio", 0.8}, {"fp_n_ren_bio", 0.2}, {"fp_tot_bio", 1},
        {"fp_ren_tele", 0}, {"fp_n_ren_tele", 1.5}, {"fp_tot_tele", 1.5},
        {"fp_ren_sole", 1}, {"fp_tot_sole", 1}, {"fp_ren_foto", 1}, {"fp_tot_foto", 1},
        // Improvement scenario.
        {"miglioramenti_rinnovabili_fv_tipo_superficie", -1}, {"miglioramenti_rinnovabili_fv_Kpv_scelta", -1},
        {"miglioramenti_rinnovabili_fv_tipo_ventilazione", -1}, {"miglioramenti_rinnovabili_st_tipo_sistema", -1},
        {"miglioramenti_rinnovabili_st_tipo_collettore", -1}, {"miglioramenti_rinnovabili_st_tipo_superficie", -1},
        {"miglioramenti_rinnovabili_st_temp_accumulo", 60}, {"miglioramenti_rinnovabili_numero_pannelli", 1},
        {"miglioramenti_fp_ren_sole", 1}, {"miglioramenti_fp_tot_sole", 1},
        {"miglioramenti_fp_ren_foto", 1}, {"miglioramenti_fp_tot_foto", 1},
        {"miglioramenti_tipog", "A"}, {"miglioramenti_RendUtile100", 0.92}, {"miglioramenti_RendUtile30", 0.9},
        {"miglioramenti_Condensazione_c30", 0.8}, {"miglioramenti_Condensazione_c50", 0.1},
        {"miglioramenti_Condensazione_temp_ritorno", 20}, {"miglioramenti_progettovTestNom", 7},
        {"miglioramenti_generatoreCombustione_tipo_pompa", "E"},
        {"miglioramenti_generatoreCombustione_potenza_utile", 23},
        {"miglioramenti_generatoreCombustione_potenza_ausiliari", 0.1},
        {"miglioramenti_generatoreCombustione_potenza_focolare", 25},
        {"miglioramenti_generatoreCombustione_PCI", 34.02}, {"miglioramenti_generatoreCombustione_Pcs", 35.16},
        {"miglioramenti_generatoreCombustione_RendUtile100", 0.92},
        {"miglioramenti_generatoreCombustione_RendUtile30", 0.9},
        {"miglioramenti_generatoreCombustione_generatore_temperatura_mandata", 80},
        {"miglioramenti_generatoreCombustione_generatore_temperatura_ritorno", 60},
        {"miglioramenti_generatoreCombustione_generatore_teta_gn_w", 48},
        {"miglioramenti_generatoreCombustione_etatu_depliant", 1},
        {"miglioramenti_generatoreCombustione_etad_11300_2", 1},
        {"miglioramenti_generatoreCombustione_tipo_calcolo_rendimento_generazione", 1},
        {"miglioramenti_generatoreCombustione_pf", 7.5}, {"miglioramenti_generatoreCombustione_pd", 1.14},
        {"miglioramenti_generatoreCombustione_deltateta", 50},
        {"miglioramenti_generatoreCombustione_combustibile", "0"},
        {"miglioramenti_generatoreCombustione_fluido", "H"},
        {"miglioramenti_generatoreCombustione_rend_generazione_tipo_generatore", 9},
        // Certificate.
        {"datiApe_zona_termica_attestato", -1}, {"datiApe_anni_validita", 10},
        {"datiApe_scadenza_validita", "31/12/2035"}, {"datiApe_datiCENED_StatoProprietario", "ITALIA"},
        {"datiApe_Dichiarazione_indipendenza",
         QString::fromUtf8("Consapevole delle responsabilità assunte in relazione ai contenuti del presente attestato di "
                           "prestazione energetica, dichiaro di poter svolgere con indipendenza ed imparzialità di "
                           "giudizio, l'attività di soggetto certificatore per il sistema edificio/impianto di cui al "
                           "punto 1 \"informazioni generali\" in quanto estraneo alle attività elencate all’art.1, "
                           "comma 1 del D.P.R. del 16 aprile 2013, n. 75.")},
        // Lifts.
        {"trasporto_spegnimento_durante_la_sosta", 1}, {"trasporto_tipo_illuminazione_cabina", 4},
        {"trasporto_portata", 480}, {"trasporto_tipo_comando", 1}, {"trasporto_altezza_media_lorda", 3},
        {"trasporto_anno_installazione", 2025},
        // Biomass and cogeneration.
        {"biomasse_acqua_calda_accumulo_theta_s", 60}, {"biomasse_acqua_calda_accumulo_theta_a", 20},
        {"cogenerazione_rendimento_elettrico", 0.3}, {"cogenerazione_rendimento_temico", 0.6},
        {"cogenerazione_acqua_calda_accumulo_theta_s", 60}, {"cogenerazione_acqua_calda_accumulo_theta_a", 20},
        // Hot-water heat pump.
        {"resaACS", 8}, {"COPACS", 3.5}, {"TestNomACS", 30},
        {"dati11300_4_ACS_TlimSorgFredda", -10}, {"dati11300_4_ACS_TlimPozzoCaldo", 70},
        {"dati11300_4_ACS_FattoreCc", 1}, {"dati11300_4_ACS_temperaturePozzoCaldo1", 55},
    };
    // These years all follow the creation date, like anno_costruzione above.
    for (const char *anno : {"illuminazione", "riscaldamento", "acs", "raffrescamento", "rinno",
                             "installazione_solare_termico", "installazione_fotovoltaico", "installazione_biomasse",
                             "installazione_teleriscaldamento", "installazione_cogenerazione"})
        a[QStringLiteral("datiApe_anno_") + QLatin1String(anno)] = 2025;
    // The element names count from 1 but the codes from 0, so codiciREN1 is 0 and codiciREN6 is 5.
    for (int i = 1; i <= 6; ++i) {
        a[QStringLiteral("datiApe_codiciREN%1").arg(i)] = i - 1;
        a[QStringLiteral("datiApe_GeneratoreNew_TipologiaSistema%1").arg(i)] = -1;
        a[QStringLiteral("datiApe_Tipo_intervento%1").arg(i)] = -1;
    }
    // The field holds a date with a time, so the expected value has to be midnight of the creation
    // day.
    for (int k = 1; k <= 3; ++k)
        a[QStringLiteral("datiApe_DataSopralluogo%1").arg(k)] = QDateTime(QDate(2025, 12, 31), QTime(0, 0));
    // The improvement scenario starts from the same plant as the project itself, under a longer
    // prefix. Six hot-side and eight source temperatures are filled, numbered from 1.
    for (const QString &p : {QStringLiteral(""), QStringLiteral("miglioramenti_")}) {
        AggiungiImpianto(a, p + "dati11300_3_", p + "dati11300_4_");
        Aggiungi(a, p + "dati11300_4_temperaturePozzoCaldo", 1, {30, 35, 40, 45, 50, 55});
        Aggiungi(a, p + "dati11300_4_temperatureSorgenteFredda", 1, {-7, -2, 2, 7, 12, 15, 20, 35});
        a[p + "dati11300_4_TlimPozzoCaldo"] = 20;
        a[p + "dati11300_4_FattoreCc"] = 0.9;
    }
    // The hot-water heat pump has its own smaller table: four source temperatures and a single row
    // of powers and COPs. The 1 inside "potenze_termiche_1_" is the row, and the number added by
    // Aggiungi is the column.
    AggiungiImpianto(a, "dati11300_3_ACS_", "dati11300_4_ACS_");
    Aggiungi(a, "dati11300_4_ACS_temperatureSorgenteFredda", 1, {7, 15, 20, 35});
    Aggiungi(a, "dati11300_4_ACS_potenze_termiche_1_", 1, {6.8, 7.72, 7.82, 6.28});
    Aggiungi(a, "dati11300_4_ACS_COP_1_", 1, {2.81, 3.31, 3.31, 4.45});
    return a;
}

// Compares every field the tables reach with `attesi` (absent: 0, empty, blank, no picture) and fails
// for a name of `attesi` that no table has.
void Confronta(TipoDatiProgetto &d, const Attesi &attesi)
{
    // Names met during the walk, needed at the end to find expectations that matched no field.
    QSet<QString> visti;
    auto verifica = [&](const Campo &c, const QString &nome, void *r, int i) {
        visti.insert(nome);
        const auto it = attesi.find(nome);
        // An absent name yields an invalid QVariant, which converts to 0, empty text or an invalid
        // date. One comparison thus serves both listed and unlisted fields, and an unexpected
        // nonzero default fails without being listed.
        const QVariant v = it == attesi.end() ? QVariant() : it->second;
        // All comparisons share the few lines of the switch, so without the trace a failure would
        // not tell which field it concerns.
        SCOPED_TRACE(nome.toStdString());
        switch (c.forma) {
        // Truth values are stored as int, like the whole numbers, and are compared as such.
        case Forma::Integer: case Forma::Long: case Forma::Booleano: EXPECT_EQ(c.rif<int>(r, i), v.toInt()); break;
        // The expected double is narrowed first: 0.1 as a double and 0.1f are different numbers.
        case Forma::Single: EXPECT_FLOAT_EQ(c.rif<float>(r, i), static_cast<float>(v.toDouble())); break;
        case Forma::Double: EXPECT_DOUBLE_EQ(c.rif<double>(r, i), v.toDouble()); break;
        case Forma::Testo: EXPECT_EQ(c.rif<QString>(r, i), v.toString()); break;
        // Fixed-length text is compared with the expectation brought to the field's own length, so
        // the map can hold the short form, and an absent name stands for a blank field.
        case Forma::TestoFisso: EXPECT_EQ(c.rif<QString>(r, i), TestoLunghezzaFissa(v.toString(), c.lunghezza)); break;
        case Forma::Data: EXPECT_EQ(c.rif<QDateTime>(r, i), v.toDateTime()); break;
        // A picture is required to be empty whatever the map says.
        case Forma::Immagine: EXPECT_TRUE(c.rif<QByteArray>(r, i).isEmpty()); break;
        // Nothing is compared for the record as such, so expectations belong on its fields.
        case Forma::Record: break;
        }
    };
    for (const RunDatiProgetto &run : RunFileDatiProgetto) {
        // The climate table is recognised by its address, not by name.
        // WithoutAnArchiveTheClimateIsBlank checks that record as a whole.
        if (run.campi == &CampiSezioneDatiClimatici)
            continue;
        PercorriCampi(*run.campi, &d, verifica);
        // A special element may have no field table, in which case there is nothing to walk.
        for (const ElementoSpeciale &s : run.speciali)
            if (s.campi)
                PercorriCampi(*s.campi, &d, verifica);
    }
    // These fields are outside the runs above and need a walk of their own; otherwise their names
    // would be reported as unknown below.
    PercorriCampi(CampiDatiProgettoSoloLettura, &d, verifica);
    // Without this check a misspelt or renamed key would go unnoticed whenever the real field
    // happened to be zero, since the key itself would never be looked up.
    for (const auto &[nome, v] : attesi)
        EXPECT_TRUE(visti.contains(nome)) << "no field is named " << nome.toStdString();
}

class ValoriPredefiniti : public ::testing::Test {
protected:
    // Both default records and the open project outlive a test, so they are put back to fresh
    // values here. The climate record is separate from the one inside the project defaults and
    // needs its own reset.
    void TearDown() override
    {
        DatiClimaticiPredefiniti = TipoDatiClimatici{};
        DatiProgettoPredefiniti = TipoDatiProgetto{};
        SostituisciProgettoAperto(Progetto{});
    }
};

} // namespace

TEST_F(ValoriPredefiniti, NewProjectHasEveryDefault)
{
    // Leftovers of an earlier project must not survive.
    DatiProgettoPredefiniti.datiApe.Matrice_sostituzioni[3][17] = 5;
    // The planted cells are missing from the expected map, so Confronta demands that they are back
    // to 0.
    DatiProgettoPredefiniti.cogenerazione.curva_prestazionale_delta_[4] = 2;
    DatiProgettoPredefiniti.dati11300.pompa_calore.COP_[2][7] = 3;
    // These two globals lie outside the project record; the field walk cannot see them, hence the
    // separate checks at the end.
    theta_Pint = 12;
    BloccoEventiZoneBiomasse = -1;

    // The day is passed in, so the expected years and expiry do not depend on when the test runs.
    ImpostaValoriPredefiniti(QDate(2025, 12, 31));

    Confronta(DatiProgettoPredefiniti, DefaultDel31Dicembre2025());
    EXPECT_EQ(theta_Pint, 0);
    EXPECT_EQ(BloccoEventiZoneBiomasse, 0);
}

TEST_F(ValoriPredefiniti, DistrictHeatIsNonRenewable)
{
    ImpostaValoriPredefiniti(QDate(2025, 1, 1));
    EXPECT_FLOAT_EQ(DatiProgettoPredefiniti.fp_ren_tele, 0);
    EXPECT_FLOAT_EQ(DatiProgettoPredefiniti.fp_n_ren_tele, 1.5f);
    // The total is the sum of the two parts, 0 + 1.5.
    EXPECT_FLOAT_EQ(DatiProgettoPredefiniti.fp_tot_tele, 1.5f);
}

TEST_F(ValoriPredefiniti, WithoutAnArchiveTheClimateIsBlank)
{
    // Nothing of an earlier municipality survives when the one used last cannot be reloaded.
    DatiClimaticiPredefiniti.comune = "Torino";
    DatiClimaticiPredefiniti.irradianza_estiva[15][10] = 812;
    ImpostaValoriPredefiniti(QDate(2025, 1, 1));
    // Both copies must be blank: the climate inside the new project and the separate default
    // record that was dirtied above.
    EXPECT_TRUE(DatiProgettoPredefiniti.DatiClimatici == TipoDatiClimatici{});
    EXPECT_TRUE(DatiClimaticiPredefiniti == TipoDatiClimatici{});
}

TEST_F(ValoriPredefiniti, DatesFollowTheDay)
{
    struct Caso {
        QDate oggi;
        const char *scadenza;
    };
    // Validity runs ten years. From 29 February 2024 it would end on a day that 2034 does not
    // have, so it falls back to the 28th; 5 March shows that day and month keep their leading
    // zeros.
    for (const Caso &c : {Caso{QDate(2025, 12, 31), "31/12/2035"}, Caso{QDate(2024, 2, 29), "28/02/2034"},
                          Caso{QDate(2026, 3, 5), "05/03/2036"}}) {
        SCOPED_TRACE(c.scadenza);
        ImpostaValoriPredefiniti(c.oggi);
        const TipoDatiProgetto &d = DatiProgettoPredefiniti;
        EXPECT_EQ(d.anno_costruzione, c.oggi.year());
        EXPECT_EQ(d.trasporto.anno_installazione, c.oggi.year());
        EXPECT_EQ(d.datiApe.anno_installazione_cogenerazione, c.oggi.year());
        EXPECT_EQ(d.datiApe.scadenza_validita, c.scadenza);
        // Only the day is compared, because the field also carries a time.
        EXPECT_EQ(d.datiApe.DataSopralluogo[3].date(), c.oggi);
    }
}

TEST_F(ValoriPredefiniti, TwoNewProjectsAreIdenticalAndTheOpenOneIsUntouched)
{
    // Values unlike the defaults are written to the open project, so that a new project spilling
    // into it would be noticed.
    DatiProgetto.resa = 12;
    DatiProgetto.dati11300.pompa_calore.potenze_termiche_[1][1] = 4.5f;
    DatiProgetto.miglioramenti.dati11300.pompa_calore.COP_[3][3] = 2.5f;
    // The copy is taken after those changes and kept on the heap, sparing the stack a whole
    // project record.
    const auto aperto = std::make_unique<TipoDatiProgetto>(DatiProgetto);

    ImpostaValoriPredefiniti(QDate(2025, 6, 1));
    const auto primo = std::make_unique<TipoDatiProgetto>(DatiProgettoPredefiniti);
    // The change between the two calls proves that the second one really writes: were it to leave
    // existing values alone, the comparison with the first result would fail.
    DatiProgettoPredefiniti.progetto = "modificato";
    ImpostaValoriPredefiniti(QDate(2025, 6, 1));

    EXPECT_TRUE(DatiProgettoPredefiniti == *primo);
    EXPECT_TRUE(DatiProgetto == *aperto);
}

TEST_F(ValoriPredefiniti, DefaultGridFollowsTheNominalPower)
{
    struct Caso {
        float potenza;
        float p_35_meno7, cop_55_35;
    };
    // The nominal power picks one of two tables and 10 kW already belongs to the larger: 9.99
    // still gives 3.88 at the first cell, 10 gives 11.2.
    for (const Caso &c : {Caso{8, 3.88f, 2.69f}, Caso{9.99f, 3.88f, 2.69f}, Caso{10, 11.2f, 3.68f}}) {
        SCOPED_TRACE(c.potenza);
        // The last cell of the grid lies beyond the rows and columns the default fills, so only a
        // full clear removes it.
        DatiProgetto.dati11300.pompa_calore.potenze_termiche_[6][8] = 1;   // cleared first
        DatiProgetto.dati11300.pompa_calore.temperaturePozzoCaldo[6] = 55;
        CaricaGrigliaPDCPredefinita(c.potenza);
        const DatiPompaCalore &p = DatiProgetto.dati11300.pompa_calore;
        // Index 0 is unused in both arrays. Rows 1 to 3 are the hot side at 35, 45 and 55 °C,
        // columns 1 to 7 the source from -7 to 35 °C; cell [1][1] is therefore 35 / -7 and cell
        // [3][7] is 55 / 35.
        EXPECT_EQ(p.temperaturePozzoCaldo, (std::array<float, 7>{0, 35, 45, 55, 0, 0, 0}));
        EXPECT_EQ(p.temperatureSorgenteFredda, (std::array<double, 9>{0, -7, 2, 7, 12, 15, 20, 35, 0}));
        EXPECT_FLOAT_EQ(p.potenze_termiche_[1][1], c.p_35_meno7);
        EXPECT_FLOAT_EQ(p.COP_[3][7], c.cop_55_35);
        EXPECT_EQ(p.potenze_termiche_[6][8], 0);
        EXPECT_EQ(p.COP_[1][8], 0);
        EXPECT_EQ(p.potenze_termiche_[4][1], 0);
    }
    // The variant for the improvement scenario fills that scenario's grid instead. 12 kW selects
    // the larger table, and [2][5] is the cell for 45 °C hot side and 15 °C source.
    CaricaGrigliaPDCInterventoPredefinita(12);
    EXPECT_FLOAT_EQ(DatiProgetto.miglioramenti.dati11300.pompa_calore.COP_[2][5], 3.77f);
}

// A declared point scales the default table's shape: A7/W35 for the air kinds, W10/W35 (between the
// 7 and 12 °C columns) for the water kinds; the kind the row gives is the plant's, none keeps the
// plant's (tests/engine/mano/pompa_dichiarata_mano.py).
TEST_F(ValoriPredefiniti, ADeclaredPointScalesTheDefaultGrid)
{
    // `tipologia` is the kind the row declares, `attesa` the one the plant must have afterwards;
    // `i` and `j` address the capacity cell that is checked.
    struct Caso {
        float potenza, cop;
        int tipologia, attesa;
        int i, j;
        float p, c;   // capacity at (i, j), COP at (3, 7)
    };
    // The order of the rows matters: the third declares no kind and expects 3, which the second
    // row left in the plant.
    const Caso casi[] = {
        {12, 3.6f, 2, 2, 2, 1, 7.84672f, 3.33703f},
        {12, 3.6f, 3, 3, 2, 1, 7.16640f, 3.10694f},
        {12, 3.6f, -1, 3, 2, 1, 7.16640f, 3.10694f},   // no kind in the row: the plant's, water-water
        {5, 4.0f, 0, 0, 1, 1, 3.02181f, 4.0f * 2.69f / 3.69f},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.potenza << " kW, kind " << c.tipologia);
        DatiImpianto11300 &r = DatiProgetto.dati11300;
        // A false reference cell shows whether the default table is reloaded before scaling.
        // Scaling from the leftover would give a COP factor of 3.6 / 9 = 0.4.
        r.pompa_calore.COP_[1][3] = 9;
        PompaCaloreDaArchivio(r, c.potenza, c.cop, c.tipologia);
        EXPECT_EQ(r.ComboTipologiaSistema, c.attesa);
        // The expected figures are written to five decimals, so the tolerance is absolute rather
        // than the few last-place units of EXPECT_FLOAT_EQ.
        EXPECT_NEAR(r.pompa_calore.potenze_termiche_[std::size_t(c.i)][std::size_t(c.j)], c.p, 1e-4f);
        // In the first row the declared 3.6 is set against the table's 3.97 at 7 / 35, and the
        // 3.68 of this cell becomes 3.68 x 3.6 / 3.97 = 3.33703. For the water kind the reference
        // is read at 10 °C, three fifths of the way from the 7 to the 12 °C column, where the COP
        // is higher; the factor and the result, 3.10694, are therefore lower.
        EXPECT_NEAR(r.pompa_calore.COP_[3][7], c.c, 1e-4f);
    }
    // Without a COP or a power the default table stays.
    DatiPompaCalore p;
    // The COP of 0 counts as not declared. The grid is a local one, so the result owes nothing to
    // the plant used in the loop.
    CaricaGrigliaPDCDichiarata(p, 12, 0, 2);
    EXPECT_FLOAT_EQ(p.COP_[1][3], 3.97f);
    EXPECT_FLOAT_EQ(p.potenze_termiche_[1][3], 12);
}
