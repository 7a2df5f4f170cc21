/*
 * Checks the tables that tie the project record to its element names in the file, by walking them
 * in memory without reading or writing a file. One group of helpers spells out the expected names
 * by hand, and Sequenza derives the same lists from the tables so that the two can be compared.
 * PercorriTutto walks the whole record and hands each field it meets to a callback, which the
 * other tests use to fill, check or alter values. Those tests work on heap records of their own;
 * the snapshot test uses the global DatiProgetto and has to leave an empty project behind.
 */
#include "model/progetto.h"
#include "model/valori_predefiniti.h"

#include <QDate>
#include <QSet>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

using Visita = std::function<void(const Campo &, const QString &, void *, int)>;

// Every table that DatiProgetto's fields reach the file through: the runs, their special elements
// and the elements only older files carry.
std::vector<const TabellaCampi *> TutteLeTabelle()
{
    std::vector<const TabellaCampi *> t;
    // A run's own table is taken as present, so r.campi is pushed and later dereferenced untested.
    // A special may have no table, which is why that pointer is checked before use.
    for (const RunDatiProgetto &r : RunFileDatiProgetto) {
        t.push_back(r.campi);
        for (const ElementoSpeciale &s : r.speciali)
            if (s.campi)
                t.push_back(s.campi);
    }
    // The loop does not reach this table, so it is added by hand. PercorriTutto visits its fields
    // too; left out here, they would keep their test values in the blanking test and the
    // comparison with a fresh record would fail.
    t.push_back(&CampiDatiProgettoSoloLettura);
    return t;
}

// Visits every field with its path from the root: a run held in a container gets its name before.
void PercorriTutto(TipoDatiProgetto &d, const Visita &f)
{
    // Must cover the same tables as TutteLeTabelle, since one test fills fields through this walk
    // and blanks them through that list. Specials without a table are passed over, so whatever
    // they stand for is neither written nor checked here.
    for (const RunDatiProgetto &r : RunFileDatiProgetto) {
        // The prefix keeps equal names apart: "immagine" occurs both in run 19 and in the climate
        // run, and the second one is reported as "DatiClimatici/immagine". Runs without a
        // container get an empty prefix.
        const QString contenitore = r.contenitore ? QString::fromUtf8(r.contenitore) + QLatin1Char('/') : QString();
        // Wraps the caller's callback so that only the name changes; field, record pointer and
        // index pass through untouched. It captures by reference, which is fine because it is used
        // within this turn of the loop only.
        auto g = [&](const Campo &c, const QString &nome, void *rec, int i) { f(c, contenitore + nome, rec, i); };
        PercorriCampi(*r.campi, &d, g);
        for (const ElementoSpeciale &s : r.speciali)
            if (s.campi)
                PercorriCampi(*s.campi, &d, g);
    }
    // These fields go to f directly, so their names carry no container prefix.
    PercorriCampi(CampiDatiProgettoSoloLettura, &d, f);
}

// The names of a run in file order, its special elements at their places (a special without fields
// of its own appears under its `elemento`). Counts how often each special's anchor was met.
QStringList Sequenza(const RunDatiProgetto &run, std::vector<int> &ancore)
{
    // PercorriCampi needs a record to walk, but the callbacks below only collect names and never
    // write to it. One instance can therefore serve all calls.
    static const auto d = std::make_unique<TipoDatiProgetto>();
    // One counter per special, at the same index as in run.speciali. The caller relies on this
    // match to name the special whose count is wrong.
    ancore.assign(run.speciali.size(), 0);
    QStringList nomi;
    // Appends the specials placed after the element `dopo`, or those placed before the first field
    // when `dopo` is null. Specials that share an anchor follow in the order of run.speciali.
    auto aggiungiSpeciali = [&](const char *dopo) {
        for (std::size_t k = 0; k < run.speciali.size(); ++k) {
            const ElementoSpeciale &s = run.speciali[k];
            // Skips the special when just one of the two anchors is null, or when both are set and
            // their texts differ. Two nulls match. The text is compared, not the pointer, because
            // `dopo` points into a temporary buffer made from the field's name.
            if ((dopo == nullptr) != (s.dopo == nullptr) || (dopo && QString::fromUtf8(s.dopo) != QString::fromUtf8(dopo)))
                continue;
            // An anchor that names no field of the run leaves the count at 0, and one that matches
            // two fields brings it to 2. The test accepts only 1, so a misspelt anchor cannot drop
            // an element unnoticed.
            ++ancore[k];
            if (s.campi)
                PercorriCampi(*s.campi, d.get(), [&](const Campo &, const QString &n, void *, int) { nomi << n; });
            else
                nomi << QString::fromUtf8(s.elemento);
        }
    };
    // Has to run before the walk, so that specials with a null anchor come ahead of the first
    // field.
    aggiungiSpeciali(nullptr);
    // Each field is appended first and its specials right after it. The names a special brings in
    // are not looked up as anchors themselves, so a special has to be anchored on a field of the
    // run's own table.
    PercorriCampi(*run.campi, d.get(), [&](const Campo &, const QString &n, void *, int) {
        nomi << n;
        // Owns the UTF-8 bytes that constData() points to while the specials are compared.
        const QByteArray u = n.toUtf8();
        aggiungiSpeciali(u.constData());
    });
    return nomi;
}

// Adds the suffix with no separator, so a name that needs one must bring it along: with suffix
// "1", "datiApe_InterventoCO2_" becomes "datiApe_InterventoCO2_1", while "datiApe_Intervento"
// becomes "datiApe_Intervento1".
QStringList Con(const QStringList &nomi, const QString &suffisso)
{
    QStringList r;
    for (const QString &n : nomi)
        r << n + suffisso;
    return r;
}

// Numbers a stem from `da` to `a`, both included; if `a` is below `da` the list is empty. `cifre`
// is a minimum width filled with zeros: Serie("pressioni/Mese", 1, 12, 2) runs from
// "pressioni/Mese01" to "pressioni/Mese12". With the default 0 the numbers stay unpadded, and
// longer numbers are not cut.
QStringList Serie(const QString &stem, int da, int a, int cifre = 0)
{
    QStringList r;
    for (int i = da; i <= a; ++i)
        r << stem + QString::number(i).rightJustified(cifre, QLatin1Char('0'));
    return r;
}

// The layout of one cooling and heat-pump record under its two prefixes.
QStringList Impianto11300(const QString &p3, const QString &p4)
{
    // Serves three runs that differ in their prefixes alone, so a change here alters the expected
    // order of runs 9, 10 and 17 together. The first 15 names and the EER series take p3, and all
    // that follows takes p4.
    QStringList r;
    for (const char *n : {"ComboTipologiaSistema", "ComboTipologiaMacchina", "ComboTipologiaAzionamento",
                          "PotenzaMacchinaFrigorifera", "ComboVelocitaVentilatore", "ComboFattoreSporcamento",
                          "percentuale_portata_nominale_interna", "percentuale_portata_nominale_esterna",
                          "lunghezza_equivalente", "percentuale_portata_acqua", "percentuale_portata_glicole",
                          "differenza_temperatura_riferimento", "valvola_press_term", "impianto_installato",
                          "acqua_condensazione_portata_fissa"})
        r << p3 + QLatin1String(n);
    r << Serie(p3 + "EER", 1, 10) << Serie(p4 + "temperaturePozzoCaldo", 1, 6)
      << Serie(p4 + "temperatureSorgenteFredda", 1, 8);
    // The two quantities alternate cell by cell, with j running fastest: potenze_termiche_1_1,
    // COP_1_1, potenze_termiche_1_2, COP_1_2 and so on, 96 names in all. Two separate series would
    // give the wrong order. The prefix is filled in first by arg(), so it must not contain a %
    // marker of its own.
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 8; ++j)
            r << QStringLiteral("%1potenze_termiche_%2_%3").arg(p4).arg(i).arg(j)
              << QStringLiteral("%1COP_%2_%3").arg(p4).arg(i).arg(j);
    for (const char *n : {"TlimSorgFredda", "TlimPozzoCaldo", "Tbivalente", "TlimDisRisc", "TlimDisACS",
                          "TempProgettoMandata", "TempProgettoRitorno", "CheckPDC_raffrescamento",
                          "ausiliari_distribuzione_potenza_elettrica", "ausiliari_distribuzione_modalita_funzionamento",
                          "ausiliari_distribuzione_velocita_funzionamento", "CaricoMinimoDiModulazione", "FattoreCc",
                          "FattoreCd", "sorgente_fredda_modalita", "sorgente_fredda_temperatura"})
        r << p4 + QLatin1String(n);
    r << Serie(p4 + "sorgente_fredda_temperature_mese", 1, 12) << p4 + "sorgente_fredda_pompa_potenza_elettrica"
      << p4 + "modalita_bivalente";
    return r;
}

QStringList Ape()
{
    // Names are compared character by character, so irregular spellings are part of what is
    // checked: "datiApetipologia_telaio_2015" has no underscore after "datiApe", unlike its
    // neighbours.
    QStringList r{"datiApe_codice_catasto_impianti", "datiApe_codice_catasto_impiantiC", "datiApe_codice_catasto_impiantiW",
                  "datiApe_codice_catasto_impiantiV", "datiApe_codice_catasto_impiantiL", "datiApe_codice_catasto_impiantiT",
                  "datiApe_tipologia_vetro_2015", "datiApe_tipologia_copertura_2015", "datiApe_tipologia_struttura_2015",
                  "datiApetipologia_telaio_2015", "datiApe_tipologia_ombreggiatura_2015", "datiApe_quasi_zero",
                  "datiApe_ApeConvenzionale", "datiApe_oggetto_attestato", "datiApe_zona_termica_attestato",
                  "datiApe_Ente_pubblico", "datiApe_Energy_Manager", "datiApe_Tecnico_abilitato",
                  "datiApe_Organismo_Societa", "datiApe_Certificazione", "datiApe_Certificazione_Indirizzo",
                  "datiApe_Certificazione_Telefono", "datiApe_Certificazione_Email", "datiApe_Certificazione_Titolo",
                  "datiApe_Certificazione_Ordine", "datiApe_Dichiarazione_indipendenza",
                  "datiApe_Informazioni_aggiuntive"};
    // Stems for one of the six numbered blocks; Con adds the number at the end. Those ending in an
    // underscore keep it before the number, as in "datiApe_Interventoetag_3".
    const QStringList propri{"datiApe_Intervento", "datiApe_InterventoEpi", "datiApe_InterventoAnni",
                             "datiApe_InterventoCO2_", "datiApe_Interventoetag_", "datiApe_Tipo_intervento",
                             "datiApe_Costo_investimento", "datiApe_Extra_costo_manutenzione",
                             "datiApe_Costo_energia_prima", "datiApe_Costo_energia_dopo",
                             "datiApe_risparmio_costo_combustibile_annuo", "datiApe_NuovoID_generatore",
                             "datiApe_RistrutturazioneImportante", "datiApe_codiciREN"};
    // Here the block number comes after the member name, not after "GeneratoreNew_": the first
    // block has "datiApe_GeneratoreNew_id1".
    const QStringList generatore{
        "datiApe_GeneratoreNew_id", "datiApe_GeneratoreNew_PotenzaNom", "datiApe_GeneratoreNew_TipoCombustione",
        "datiApe_GeneratoreNew_TipoCombustibile", "datiApe_GeneratoreNew_TipologiaGenerazione",
        "datiApe_GeneratoreNew_FluidoTermovettore", "datiApe_GeneratoreNew_TipoPompaCalore", "datiApe_GeneratoreNew_tipo",
        "datiApe_GeneratoreNew_Rend30", "datiApe_GeneratoreNew_Rend100", "datiApe_GeneratoreNew_modello",
        "datiApe_GeneratoreNew_marca", "datiApe_GeneratoreNew_Combustibile",
        "datiApe_GeneratoreNew_PotenzaAusiliariElettrici", "datiApe_GeneratoreNew_pd", "datiApe_GeneratoreNew_pf",
        "datiApe_GeneratoreNew_pfbs", "datiApe_GeneratoreNew_COP", "datiApe_GeneratoreNew_TempFluido",
        "datiApe_GeneratoreNew_TipologiaSistema"};
    const QStringList rinnovabili{
        "datiApe_rinnovabili_inclinazione", "datiApe_rinnovabili_azimut", "datiApe_rinnovabili_tipo_superficie",
        "datiApe_rinnovabili_fv_inclinazione", "datiApe_rinnovabili_fv_azimut", "datiApe_rinnovabili_fv_tipo_superficie",
        "datiApe_rinnovabili_fv_Kpv", "datiApe_rinnovabili_fv_Kpv_scelta", "datiApe_rinnovabili_fv_tipo_ventilazione",
        "datiApe_rinnovabili_fv_sup_tot", "datiApe_rinnovabili_solare_termico", "datiApe_rinnovabili_fotovoltaico",
        "datiApe_rinnovabili_biomasse", "datiApe_rinnovabili_cogenerazione", "datiApe_rinnovabili_teleriscaldamento",
        "datiApe_rinnovabili_st_inclinazione", "datiApe_rinnovabili_st_azimut", "datiApe_rinnovabili_st_tipo_sistema",
        "datiApe_rinnovabili_st_tipo_collettore", "datiApe_rinnovabili_st_sup_tot", "datiApe_rinnovabili_st_V_nom",
        "datiApe_rinnovabili_st_f_aux", "datiApe_rinnovabili_st_potenza_elettrica_circolo",
        "datiApe_rinnovabili_st_tipo_superficie", "datiApe_rinnovabili_st_temp_accumulo",
        "datiApe_rinnovabili_st_temp_accumulo_locali", "datiApe_rinnovabili_st_coeff_accumulo",
        "datiApe_rinnovabili_numero_pannelli", "datiApe_usaFotovoltaico"};
    // The file goes block by block, not name by name: everything numbered 1 comes before anything
    // numbered 2. Each pass adds 14 + 20 + 29 stems and 200 matrix entries, 263 names, so the six
    // passes give 1578. In the matrix names the block comes first and the entry second:
    // "datiApe_Matrice_sostituzioni2_1" is entry 1 of block 2.
    for (int i = 1; i <= 6; ++i) {
        const QString n = QString::number(i);
        r << Con(propri, n) << Con(generatore, n) << Con(rinnovabili, n)
          << Serie(QStringLiteral("datiApe_Matrice_sostituzioni%1_").arg(i), 1, 200);
    }
    // The two names alternate (Sopralluogo1, DataSopralluogo1, Sopralluogo2, ...), so two calls to
    // Serie would not give this order.
    for (int k = 1; k <= 3; ++k)
        r << QStringLiteral("datiApe_Sopralluogo%1").arg(k) << QStringLiteral("datiApe_DataSopralluogo%1").arg(k);
    r << QStringList{
        "datiApe_Note", "datiApe_anno_illuminazione", "datiApe_anno_riscaldamento", "datiApe_anno_acs",
        "datiApe_anno_raffrescamento", "datiApe_anno_installazione_solare_termico",
        "datiApe_anno_installazione_fotovoltaico", "datiApe_anno_installazione_biomasse",
        "datiApe_anno_installazione_teleriscaldamento", "datiApe_anno_installazione_cogenerazione", "datiApe_anno_rinno",
        "datiApe_EPgl_nren_simili_nuovi", "datiApe_EPgl_nren_simili_esistenti", "datiApe_anni_validita",
        "datiApe_scadenza_validita", "datiApe_codice_certificato", "datiApe_codice_certificatore",
        "datiApe_area_telaio2015", "datiApe_area_vetro2015", "datiApe_area_ombreggiatura2015",
        "datiApe_datiCENED_NomeCertificatore", "datiApe_datiCENED_CognomeCertificatore",
        "datiApe_datiCENED_CodiceFiscaleCertificatore", "datiApe_datiCENED_idTitolo", "datiApe_datiCENED_idAlbo",
        "datiApe_datiCENED_NomeProprietario", "datiApe_datiCENED_CognomeProprietario",
        "datiApe_datiCENED_CodiceFiscaleProprietario", "datiApe_datiCENED_CivicoProprietario",
        "datiApe_datiCENED_CAPProprietario", "datiApe_datiCENED_ComuneProprietario",
        "datiApe_datiCENED_IndirizzoProprietario", "datiApe_datiCENED_ProvinciaProprietario",
        "datiApe_datiCENED_StatoProprietario", "datiApe_datiSACE_NomeProprietario",
        "datiApe_datiSACE_CognomeProprietario", "datiApe_datiSACE_CodiceFiscaleProprietario"};
    return r;
}

QStringList Miglioramenti()
{
    // The matrix entries come first, and the number follows the stem directly:
    // "miglioramenti_Matrice_sostituzioni_strutture1" up to 200.
    QStringList r = Serie("miglioramenti_Matrice_sostituzioni_strutture", 1, 200);
    for (const char *n : {"inclinazione", "azimut", "tipo_superficie", "fv_inclinazione", "fv_azimut",
                          "fv_tipo_superficie", "fv_Kpv", "fv_Kpv_scelta", "fv_tipo_ventilazione", "fv_sup_tot",
                          "solare_termico", "fotovoltaico", "biomasse", "cogenerazione", "teleriscaldamento",
                          "st_inclinazione", "st_azimut", "st_tipo_sistema", "st_tipo_collettore", "st_sup_tot",
                          "st_V_nom", "st_f_aux", "st_potenza_elettrica_circolo", "st_tipo_superficie",
                          "st_temp_accumulo", "st_temp_accumulo_locali", "st_coeff_accumulo", "numero_pannelli"})
        r << QStringLiteral("miglioramenti_rinnovabili_") + QLatin1String(n);
    // Stands between two groups and lacks the "rinnovabili_" part of the names before it, so it is
    // added by itself at this place.
    r << "miglioramenti_usaFotovoltaico";
    for (const char *n : {"fp_ren_foto", "fp_n_ren_foto", "fp_tot_foto", "fp_ren_sole", "fp_n_ren_sole", "fp_tot_sole",
                          "tipog", "marca_generatore", "modello_generatore", "descrizione_generatore", "RendUtile100",
                          "resa", "COP", "RendUtile30", "RendComb", "Condensazione_c_max", "Condensazione_c30",
                          "Condensazione_c50", "Condensazione_temp_ritorno", "progettovTestNom", "progettovTestNomACS",
                          "progettovTipoCaldaia"})
        r << QStringLiteral("miglioramenti_") + QLatin1String(n);
    // The longer prefix matters for uniqueness: "RendUtile100", "RendUtile30" and
    // "progettovTipoCaldaia" are also in the group before, where they carry "miglioramenti_"
    // alone.
    for (const char *n :
         {"tipo_pompa", "potenza_utile", "potenza_focolare", "potenza_ausiliari", "acqua_calda", "TipoCombustibile",
          "PCI", "Pcs", "RendUtile100", "RendUtile30", "generatore_temperatura_mandata", "generatore_temperatura_ritorno",
          "generatore_teta_gn_w", "ACSInRisc", "etatu_depliant", "tipo_calcolo_etatu", "etad_11300_2",
          "tipo_calcolo_etad", "tipo_calcolo_rendimento_generazione", "tipo_bruciatore", "pf", "pfbs", "pd",
          "deltateta", "combustibile", "fluido", "progettovTipoCaldaia", "rend_generazione_tipo_generatore",
          "potenza_aux_ele_carico_intermedio", "potenza_aux_ele_carico_nullo", "theta_Pint",
          "potenza_aux_ele_pieno_carico", "tempo_attivazione", "tempo_attesa_bruciatore", "categorizzazione",
          "tipo_pareti", "tipo_mantello", "tipo_circolazione", "tipo_scarico"})
        r << QStringLiteral("miglioramenti_generatoreCombustione_") + QLatin1String(n);
    return r;
}

QStringList BiomasseTeleriscaldamentoCogenerazione()
{
    // Three consecutive groups, told apart by their prefixes. The list stops just before the curve
    // values, which are numbered and have to come between the cogeneration yields and its storage
    // data.
    QStringList r{
        "biomasse_tipologia_generatore", "biomasse_installazione_esterno", "biomasse_camino_max_10_m",
        "biomasse_temperatura_max_65_C", "biomasse_generatore_monostadio", "biomasse_serbatoio_inerziale",
        "biomasse_camino_max_10_m_no_chiusura", "biomasse_temperatura_ritorno", "biomasse_potenza_ele_ausiliari_carico_pieno",
        "biomasse_potenza_ele_ausiliari_carico_parziale", "biomasse_potenza_ele_ausiliari_carico_nullo",
        "biomasse_volume_serbatoio_inerziale", "biomasse_serbatoio_accumulo_inerziale", "biomasse_rendimento_dichiarato",
        "biomasse_zone_servite", "biomasse_potenza_utile_nominale", "biomasse_acqua_calda_accumulo_S",
        "biomasse_acqua_calda_accumulo_d", "biomasse_acqua_calda_accumulo_lambda", "biomasse_acqua_calda_accumulo_theta_s",
        "biomasse_acqua_calda_accumulo_theta_a", "biomasse_acqua_calda_accumulo_Kboll",
        "teleriscaldamento_temperatura_media_rif", "teleriscaldamento_ubicazione_sottostazione",
        "teleriscaldamento_tipo_combustibile", "teleriscaldamento_tipo_rete",
        "teleriscaldamento_temperatura_media_sottostazione", "teleriscaldamento_potenza_nominale_sottostazione",
        "teleriscaldamento_fattore_perdita_sottostazione", "teleriscaldamento_potenza_ausiliari_ele",
        "cogenerazione_tipo_coge", "cogenerazione_tipo_coge_funzionamento", "cogenerazione_tipo_curve",
        "cogenerazione_potenza_ele_sezione_coge", "cogenerazione_potenza_termica_sezione_coge",
        "cogenerazione_tipo_funzionamento_ausiliari_elettrici", "cogenerazione_potenza_elettrica_ausiliari",
        "cogenerazione_capacita_accumulo_inerziale", "cogenerazione_temperatura_mandata",
        "cogenerazione_temperatura_ritorno", "cogenerazione_sistema_assorbimento", "cogenerazione_rendimento_elettrico",
        "cogenerazione_rendimento_temico"};
    // Gamma and delta alternate for each n from 1 to 10, giving 20 names in pairs.
    for (int n = 1; n <= 10; ++n)
        r << QStringLiteral("cogenerazione_curva_prestazionale_gamma_%1").arg(n)
          << QStringLiteral("cogenerazione_curva_prestazionale_delta_%1").arg(n);
    r << QStringList{"cogenerazione_acqua_calda_accumulo_S", "cogenerazione_acqua_calda_accumulo_d",
                     "cogenerazione_acqua_calda_accumulo_lambda", "cogenerazione_acqua_calda_accumulo_theta_s",
                     "cogenerazione_acqua_calda_accumulo_theta_a", "cogenerazione_acqua_calda_accumulo_Kboll"};
    return r;
}

QStringList Clima()
{
    // Names are given without the "DatiClimatici/" container, because Sequenza does not add it;
    // PercorriTutto does. "velocità_del_vento" has a non-ASCII letter and QString reads these
    // literals as UTF-8, so the source must stay saved in that encoding.
    QStringList r{"comune", "provincia", "regione", "CodiceCatasto", "CAP", "altezza_slm", "gradi_giorno",
                  "periodo_riscaldamento", "latitudine", "longitudine", "zona_climatica", "velocità_del_vento",
                  "direzione_del_vento", "zona_ventosa", "ampiezza_max_estiva", "temperatura_max_estiva", "temprif",
                  "Istat", "immagine", "immagineRegione", "immagineProvincia", "mappa"};
    // The part before the slash belongs to the field name as the table reports it, unlike the
    // container of the run. Months are padded to two digits.
    r << Serie("temperature_esterne/Mese", 1, 12, 2) << Serie("pressioni/Mese", 1, 12, 2)
      << Serie("escursioni/Mese", 1, 12, 2);
    // Both numbers have two digits, from "irraggiamenti/Tipo01Mese01" to
    // "irraggiamenti/Tipo07Mese12". The months of one type stay together, 84 names in all.
    for (int t = 1; t <= 7; ++t)
        r << Serie(QStringLiteral("irraggiamenti/Tipo%1Mese").arg(t, 2, 10, QLatin1Char('0')), 1, 12, 2);
    // The second number starts at 6, not 1: each type has fifteen entries, from Ora06 to Ora20,
    // which makes 150 names.
    for (int t = 1; t <= 10; ++t)
        r << Serie(QStringLiteral("irradianza_estiva/Tipo%1Ora").arg(t, 2, 10, QLatin1Char('0')), 6, 20, 2);
    return r;
}

// The element orders of the runs as the file gives them.
std::map<int, QStringList> RunAttese()
{
    // Keyed by RunDatiProgetto::numero. The numbers have gaps (13, 15 and 20 have no entry), so a
    // map is used and the position in RunFileDatiProgetto must not be taken as the key. A new run
    // needs an entry here and in the number list of the first test.
    std::map<int, QStringList> a;
    a[2] = {"progetto", "committente", "committente_indirizzo", "committente_telefono", "committente_email",
            "progettista", "codice_località", "edificio", "descrizione_generatore", "marca_generatore",
            "modello_generatore", "combustibile", "TipoCombustibile", "acqua_calda", "rinnovabili_solare_termico",
            "rinnovabili_fotovoltaico", "rinnovabili_biomasse", "rinnovabili_cogenerazione",
            "rinnovabili_teleriscaldamento", "direttore", "DataRichiestaTitolo", "volume", "superficie", "categoria",
            "ambito2015", "metodo_pt", "numero_appartamenti", "anno_costruzione", "numero_zone_illuminazione",
            "latitudine_effettiva", "longitudine_effettiva", "numero_piani"};
    a[3] = {"tipo_tubi", "tipo_tubi_inst", "D1", "spes_isol", "p", "E", "L", "lambda_isol", "deltatetafa", "deltateta",
            "tipog", "nuovo", "fluido", "tipo_pompa", "potenza_utile", "potenza_ausiliari", "potenza_focolare", "etatu",
            "area_pavi", "resa", "resaACS", "PCI", "generatore_temperatura_mandata", "generatore_temperatura_ritorno",
            "generatore_teta_gn_w", "ACSInRisc", "PCS", "etatu_depliant", "rend_generazione", "tipo_calcolo_etatu",
            "tipo_calcolo_etad", "tipo_calcolo_rendimento_generazione", "tipo_bruciatore", "zona_termica_servita",
            "ubicazione_generatore", "potenza_aux_ele_pieno_carico", "potenza_aux_ele_carico_intermedio",
            "potenza_aux_ele_carico_nullo", "theta_Pint", "categorizzazione", "tipo_pareti", "tipo_mantello",
            "tipo_scarico", "tipo_circolazione", "tempo_attivazione", "potenza_elettrica_distribuzione",
            "tipo_pompa_elettrica_distribuzione", "ubicazione_serbatoio_accumulo", "tempo_attesa_bruciatore"};
    a[4] = {"immobile_indirizzo", "immobile_civico", "immobile_interno", "immobile_piano", "immobile_codice_catastale",
            "immobile_comune_catasto", "immobile_foglio", "immobile_particella", "immobile_sub", "immobile_sub2",
            "immobile_sub3", "immobile_sub4", "descrizione_UTA"};
    // Sequenza applies no condition when it adds a special, so an element that is written only in
    // some cases still has one fixed place in the expected order.
    a[5] = {"modo_intermittente", "massa_effettiva", "regione_certificazione", "inattivita_notturna", "periodo_ripresa",
            "calo_temperatura", "fattore_ripresa", "numero_tubazioni", "numero_condotte", "numero_tubazioniACS",
            "etad_11300_2", "prestazione_energetica_raggiungibile", "prestazione_energetica_raggiungibile_anni",
            "rend_generazione_tipo_generatore", "rend_generazione_F1", "rend_generazione_F2", "rend_generazione_F3",
            "rend_generazione_F4", "rend_generazione_F5", "rend_generazione_F6", "rend_generazione_F7",
            "EdificioPubblico", "involucro_ristrutturato", "centro_storico", "edificio_vincolato" /* only when ticked */, "rend_distr_11300_2_prosp_21_1", "rend_distr_11300_2_prosp_21_2",
            "rend_distr_11300_2_prosp_21_3", "rend_distr_11300_2_prosp_21_4", "categoria2", "TestNom", "TestNomACS",
            "TipoCaldaia"};
    a[6] = {"Progetto_TempRete", "Progetto_TempErog", "Progetto_Portata", "Progetto_Giornaliero", "Volume_acqua_calda",
            "Volume_acqua_calda_giorni_anno", "Percentuale_acs_rinnovabile", "Potenza_acs", "Efficienza_acs",
            "Volume_acqua_calda_tipo_edificio", "Volume_acqua_calda_sup_lorda", "Volume_acqua_calda_bagni",
            "Volume_acqua_calda_tipo_edificio_diverso", "Volume_acqua_calda_presenze", "litriOra_numero_allogi",
            "litriOra_numero_vani", "litriOra_quantità", "litriOra_numero_persone", "litriOra_consumo_massimo_orario",
            "litriOra_tipologia_prevalente", "litriOra_Tf", "litriOra_tenore_vita", "litriOra_Tm", "litriOra_Tc",
            "litriOra_dp", "litriOra_Pr", "acqua_calda_pompa_ricircolo_watt", "acqua_calda_pompa_collegamento_watt",
            "acqua_calda_pompa_collegamento_termica", "acqua_calda_pompa_ricircolo_tipo", "acqua_calda_tipo_sistema",
            "acqua_calda_tipo_apparecchio", "acqua_calda_accumulo", "acqua_calda_accumulo_S", "acqua_calda_accumulo_d",
            "acqua_calda_accumulo_lambda", "acqua_calda_accumulo_theta_s", "acqua_calda_accumulo_theta_a",
            "acqua_calda_accumulo_Kboll", "acqua_calda_marca", "acqua_calda_modello", "acqua_calda_descrizione",
            "acqua_calda_docce_recupero", "acqua_calda_docce_recupero_efficenza",
            "acqua_calda_docce_recupero_numero_docce_con", "acqua_calda_docce_recupero_numero_docce_senza",
            "acqua_calda_docce_recupero_numero_vasche"};
    // The last entry is a label, not an element name. It stands for a whole group handled by a
    // special without a table, which Sequenza reports through its `elemento` text, so the two
    // texts must agree exactly.
    a[7] = Ape() << "the conventional-certificate units 0..59";
    a[8] = Miglioramenti();
    a[9] = Impianto11300("dati11300_3_", "dati11300_4_");
    a[10] = Impianto11300("dati11300_3_ACS_", "dati11300_4_ACS_");
    a[11] = BiomasseTeleriscaldamentoCogenerazione();
    a[12] = {"UTA", "UTA_modalita_collegamento_combustione", "UTA_potenza_collegamento_combustione",
             "UTA_velocita_collegamento_combustione", "UTA_potenza_collegamento_PDC", "UTA_modalita_collegamento_PDC",
             "UTA_velocita_collegamento_PDC", "UTA_potenza_nominale_ripresa", "UTA_portata_nominale_ripresa",
             "UTA_potenza_nominale_mandata", "UTA_portata_nominale_mandata", "UTA_portata_nominale_recuperatore",
             "UTA_efficenza_nominale_recuperatore", "UTA_percentuale_portata_nominale_ripresa",
             "UTA_percentuale_portata_nominale_mandata"};
    a[14] = {"rinnovabili_tipo_superficie", "rinnovabili_azimut", "rinnovabili_inclinazione",
             "rinnovabili_fv_tipo_superficie", "rinnovabili_st_tipo_superficie", "rinnovabili_fv_azimut",
             "rinnovabili_fv_inclinazione", "rinnovabili_fv_Kpv", "rinnovabili_fv_Kpv_scelta",
             "rinnovabili_fv_tipo_ventilazione", "rinnovabili_fv_sup_tot", "rinnovabili_st_sup_tot",
             "rinnovabili_numero_pannelli", "rinnovabili_st_V_nom", "rinnovabili_st_potenza_elettrica_circolo",
             "rinnovabili_st_f_aux", "rinnovabili_st_temp_accumulo", "rinnovabili_st_temp_accumulo_locali",
             "rinnovabili_st_coeff_accumulo", "rinnovabili_st_tipo_collettore", "rinnovabili_st_tipo_sistema",
             "rinnovabili_st_inclinazione", "rinnovabili_st_azimut", "ill_est_sistema_controllo", "ill_est_potenza",
             "fp_ren_ele", "fp_n_ren_ele", "fp_tot_ele", "fp_ren_fossile", "fp_n_ren_fossile", "fp_tot_fossile",
             "fp_ren_bio", "fp_n_ren_bio", "fp_tot_bio", "fp_ren_tele", "fp_n_ren_tele", "fp_tot_tele", "fp_ren_coge",
             "fp_n_ren_coge", "fp_tot_coge", "fp_ren_foto", "fp_n_ren_foto", "fp_tot_foto", "fp_ren_sole",
             "fp_n_ren_sole", "fp_tot_sole", "usaFotovoltaico"};
    a[16] = {"trasporto_impianto_installato", "trasporto_tipo_illuminazione_cabina",
             "trasporto_spegnimento_durante_la_sosta", "trasporto_numero_ascensori", "trasporto_collegamento_in_gruppo",
             "trasporto_E_altri_d", "trasporto_portata", "trasporto_tipo_comando", "trasporto_inverter",
             "trasporto_tipo_ascensore", "trasporto_altezza_media_lorda", "trasporto_potenza_nominale",
             "trasporto_massa_bilanciamento", "trasporto_Gearless", "trasporto_anno_installazione"};
    a[17] = Impianto11300("miglioramenti_dati11300_3_", "miglioramenti_dati11300_4_");
    // These names carry no prefix. Several recur in run 8 behind "miglioramenti_", and that prefix
    // is what keeps the two sets distinct.
    a[18] = {"RendUtile100", "RendUtile30", "RendComb", "Condensazione_c_max", "Condensazione_c30", "Condensazione_c50",
             "Condensazione_temp_ritorno", "COP", "COPACS"};
    a[19] = {"immagineGeneratore", "immagine"};
    a[21] = Clima();
    return a;
}

} // namespace

// Compares the order derived from the tables with the hand-written one, run by run. Moving, adding
// or renaming a field in a table therefore calls for the same change in the expected lists.
TEST(RunFileDatiProgetto, EveryRunCarriesItsElementsInFileOrder)
{
    const auto attese = RunAttese();
    std::vector<int> numeri;
    for (const RunDatiProgetto &run : RunFileDatiProgetto) {
        SCOPED_TRACE("run " + std::to_string(run.numero));
        // The loop sees only runs that are present, so a run dropped from the table would go
        // unnoticed inside it. The collected numbers are compared as a whole afterwards, which
        // catches missing, extra and reordered runs.
        numeri.push_back(run.numero);
        std::vector<int> ancore;
        const QStringList nomi = Sequenza(run, ancore);
        // Has to be fatal: at() below would throw for a run number that the map does not hold.
        ASSERT_EQ(attese.count(run.numero), 1u);
        const QStringList &atteso = attese.at(run.numero);
        qsizetype i = 0;
        // Stops at the first difference and reports that one alone, since a single missing element
        // shifts all those after it. If the third name of a run were missing, i would stop at 2.
        while (i < std::min(nomi.size(), atteso.size()) && nomi[i] == atteso[i])
            ++i;
        if (i < std::min(nomi.size(), atteso.size()))
            ADD_FAILURE() << "element " << i << ": " << nomi[i].toStdString() << ", expected " << atteso[i].toStdString();
        // Needed beside the loop above: when one list is merely the beginning of the other, no
        // pair differs and only the sizes show it.
        EXPECT_EQ(nomi.size(), atteso.size());
        for (std::size_t k = 0; k < ancore.size(); ++k)
            EXPECT_EQ(ancore[k], 1) << run.speciali[k].elemento << " must have exactly one place";
    }
    // The runs stand in the order of the root's children.
    EXPECT_EQ(numeri, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 17, 18, 19, 21}));
    // The climate run comes last, and its container name is the prefix that PercorriTutto puts
    // before its fields.
    EXPECT_STREQ(RunFileDatiProgetto.back().contenitore, "DatiClimatici");
}

// Works in two full walks: the first writes a value derived from the entry's position, the second
// reads them all back. Checking right after each write would miss overlaps, because the damage is
// done by an entry written later.
TEST(RunFileDatiProgetto, NamesAreUniqueAndEveryFieldHasAPlaceOfItsOwn)
{
    // A distinct value written through every entry must read back intact: two entries sharing a member
    // (or overlapping one) would overwrite each other.
    auto d = std::make_unique<TipoDatiProgetto>();
    QSet<QString> nomi;
    int n = 0;
    // Writes (or checks) the distinct value k through entry c.
    auto valore = [](const Campo &c, int k, void *r, int i, bool scrivi) -> bool {
        // Writes v if asked to, then compares in both modes. The writing walk ignores the result;
        // the checking walk depends on it.
        auto tratta = [&](auto &campo, auto v) {
            if (scrivi)
                campo = v;
            return campo == v;
        };
        switch (c.forma) {
        case Forma::Integer: case Forma::Long: case Forma::Booleano: return tratta(c.rif<int>(r, i), k);
        // The fraction .5 here, and .25 for doubles, is exact in binary at these small counts, so
        // comparing with == is reliable.
        case Forma::Single: return tratta(c.rif<float>(r, i), static_cast<float>(k) + 0.5f);
        case Forma::Double: return tratta(c.rif<double>(r, i), k + 0.25);
        // Uses one character per entry, starting at U+4E00: k = 5 gives U+4E05. A count of a few
        // thousand stays within a single 16-bit QChar. Fixed-length fields get the character
        // padded with blanks to their own length, so for length 2 it is followed by one blank.
        case Forma::Testo: case Forma::TestoFisso:
            return tratta(c.rif<QString>(r, i),
                          TestoLunghezzaFissa(QString(QChar(0x4E00 + k)), c.forma == Forma::Testo ? 1 : c.lunghezza));
        // One day per entry counted from 1 January 2000, so k = 31 gives 1 February 2000.
        case Forma::Data: return tratta(c.rif<QDateTime>(r, i), QDateTime(QDate(2000, 1, 1).addDays(k), QTime(0, 0)));
        case Forma::Immagine: return tratta(c.rif<QByteArray>(r, i), QByteArray::number(k));
        // A record has no single value to write or compare. Should the walk hand one over, the
        // result is false and the checking walk reports it.
        case Forma::Record: break;
        }
        return false;
    };
    const char *inizio = reinterpret_cast<const char *>(d.get());
    PercorriTutto(*d, [&](const Campo &c, const QString &nome, void *r, int i) {
        EXPECT_FALSE(nomi.contains(nome)) << "twice: " << nome.toStdString();
        nomi.insert(nome);
        // Finds the address of element i as the accessor's base plus i steps of `passo` bytes. The
        // start must lie inside this record; an accessor leading to some other object would
        // otherwise pass the read-back test.
        const char *a = static_cast<const char *>(c.accesso(r)) + c.passo * i;
        EXPECT_TRUE(a >= inizio && a < inizio + sizeof(TipoDatiProgetto)) << nome.toStdString();
        valore(c, n++, r, i, true);
    });
    // The count must restart at 0 and the second walk must visit the entries in the same order,
    // since the position alone tells which value to expect.
    n = 0;
    PercorriTutto(*d, [&](const Campo &c, const QString &nome, void *r, int i) {
        EXPECT_TRUE(valore(c, n++, r, i, false)) << "overwritten: " << nome.toStdString();
    });
    // Guards against a walk that visits little or nothing, in which case the checks above would
    // pass without proving anything. If fields are removed on purpose, this bound may have to come
    // down.
    EXPECT_GT(n, 1900);
}

// Fills fields with non-blank values through the walk, blanks them through the tables and compares
// the whole record with a new one. It fails if a table's blank value differs from the member's
// initial value, so the two must be changed together.
TEST(RunFileDatiProgetto, BlankValuesAreThoseOfAFreshRecord)
{
    auto d = std::make_unique<TipoDatiProgetto>();
    int k = 0;
    PercorriTutto(*d, [&](const Campo &c, const QString &, void *r, int i) {
        // Incremented before use, so integers start at 1 and none is written as 0.
        ++k;
        switch (c.forma) {
        case Forma::Integer: case Forma::Long: c.rif<int>(r, i) = k; break;
        case Forma::Single: c.rif<float>(r, i) = 1.5f; break;
        case Forma::Double: c.rif<double>(r, i) = 2.5; break;
        case Forma::Testo: case Forma::TestoFisso: c.rif<QString>(r, i) = "x"; break;
        case Forma::Data: c.rif<QDateTime>(r, i) = QDateTime(QDate(2024, 3, 5), QTime(9, 0)); break;
        case Forma::Immagine: c.rif<QByteArray>(r, i) = "png"; break;
        default: break;
        }
    });
    for (const TabellaCampi *t : TutteLeTabelle())
        ApplicaVuoto(*t, d.get());
    EXPECT_TRUE(*d == TipoDatiProgetto{});
    // A blank fixed-length text is a run of spaces of the full length, not an empty string: 16
    // here and 2 for the province.
    EXPECT_EQ(d->datiApe.datiCENED.CodiceFiscaleProprietario, QString(16, ' '));
    EXPECT_EQ(d->DatiClimatici.provincia, "  ");
}

// Fills a record, copies it, then alters the original and checks that the copy kept its values.
// Equality right after copying is not enough, since two records sharing storage would also compare
// equal.
TEST(DatiProgetto, CopyIsAFullValueCopy)
{
    auto originale = std::make_unique<TipoDatiProgetto>();
    // Texts and images receive their own path, so a value copied into the wrong member shows up.
    // None of them is left empty, which the later writes to element [0] require.
    PercorriTutto(*originale, [](const Campo &c, const QString &nome, void *r, int i) {
        switch (c.forma) {
        case Forma::Testo: c.rif<QString>(r, i) = nome; break;
        case Forma::TestoFisso: c.rif<QString>(r, i) = TestoLunghezzaFissa(nome, c.lunghezza); break;
        case Forma::Immagine: c.rif<QByteArray>(r, i) = nome.toUtf8(); break;
        case Forma::Single: c.rif<float>(r, i) = 7.25f; break;
        case Forma::Integer: case Forma::Long: c.rif<int>(r, i) = 3; break;
        default: break;
        }
    });
    originale->datiApe.GeneratoreNew_[4].immagine = "jpeg";   // never saved, still copied
    originale->dati11300.temperatura_raffrescamento = 4;
    auto copia = std::make_unique<TipoDatiProgetto>(*originale);
    EXPECT_TRUE(*copia == *originale);

    // Changes the first character in place and does not assign a new string. Assignment would
    // merely replace the original's value, whereas an in-place write would also show in the copy
    // if the characters were truly shared; Qt's implicit sharing detaches first.
    PercorriTutto(*originale, [](const Campo &c, const QString &, void *r, int i) {
        switch (c.forma) {
        case Forma::Testo: case Forma::TestoFisso: c.rif<QString>(r, i)[0] = QLatin1Char('#'); break;
        case Forma::Immagine: c.rif<QByteArray>(r, i)[0] = '#'; break;
        case Forma::Single: c.rif<float>(r, i) = -1; break;
        case Forma::Integer: case Forma::Long: c.rif<int>(r, i) = -1; break;
        default: break;
        }
    });
    // The same in-place change for the image set by hand above, which the walk does not alter.
    originale->datiApe.GeneratoreNew_[4].immagine[0] = 'J';
    // Paths begin with a letter, so a leading '#' in the copy could only have come from the
    // original. Images are compared in full, numbers with the value written before the copy.
    PercorriTutto(*copia, [](const Campo &c, const QString &nome, void *r, int i) {
        switch (c.forma) {
        case Forma::Testo: case Forma::TestoFisso: EXPECT_NE(c.rif<QString>(r, i)[0], QLatin1Char('#')) << nome.toStdString(); break;
        case Forma::Immagine: EXPECT_EQ(c.rif<QByteArray>(r, i), nome.toUtf8()); break;
        case Forma::Single: EXPECT_EQ(c.rif<float>(r, i), 7.25f) << nome.toStdString(); break;
        case Forma::Integer: case Forma::Long: EXPECT_EQ(c.rif<int>(r, i), 3) << nome.toStdString(); break;
        default: break;
        }
    });
    EXPECT_EQ(copia->datiApe.GeneratoreNew_[4].immagine, "jpeg");
}

// Works on the global DatiProgetto. The values set first are the state the snapshot must bring
// back, one in a text and one in an image.
TEST(DatiProgetto, ProjectSnapshotRestoresTheScalarData)
{
    DatiProgetto.datiApe.Intervento[2] = "Cappotto";
    DatiProgetto.DatiClimatici.immagine = "gif";
    {
        // Takes the snapshot when constructed and puts it back when destroyed, so the inner braces
        // are essential: the checks have to come after `copia` has gone out of scope.
        CopiaProgetto copia;
        DatiProgetto.datiApe.Intervento[2] = "Caldaia";
        DatiProgetto.DatiClimatici.immagine.clear();
        // The last cell of the 6 by 8 table, indexed from 1 as in the element names. Expecting 0
        // afterwards assumes that nothing earlier in the process left another value there.
        DatiProgetto.dati11300_ACS.pompa_calore.COP_[6][8] = 9;
    }
    EXPECT_EQ(DatiProgetto.datiApe.Intervento[2], "Cappotto");
    EXPECT_EQ(DatiProgetto.DatiClimatici.immagine, "gif");
    EXPECT_EQ(DatiProgetto.dati11300_ACS.pompa_calore.COP_[6][8], 0);
    // Replaces the open project with an empty one, so that "Cappotto" and "gif" do not stay in the
    // global state for tests that run later in the same process.
    SostituisciProgettoAperto(Progetto{});
}

// Covers both directions: too long a text loses its end, so the 17th character goes at length 16,
// and too short a one is filled with blanks on the right. Empty input also yields the full length,
// which is why a blank fixed field holds spaces.
TEST(AdattaTestoFisso, CutsOrPadsToTheLength)
{
    EXPECT_EQ(TestoLunghezzaFissa("TORI", 2), "TO");
    EXPECT_EQ(TestoLunghezzaFissa("T", 2), "T ");
    EXPECT_EQ(TestoLunghezzaFissa("", 1), " ");
    EXPECT_EQ(TestoLunghezzaFissa("RSSMRA80A01H501UX", 16), "RSSMRA80A01H501U");
}
