/*
 * Holds the accepted ranges of the numeric fields in one table of place, name pattern and
 * interval, and tests stored values against it. A record's field table is turned into a place, the
 * walk over its fields gives names and values, and the lookup by place and name finds the
 * interval. The same path serves the lists of values to report and the guard on rows copied from
 * an archive, which keeps a copy of the project's data and puts it back on a refusal. A field with
 * no interval is held only to being a finite number.
 */
#include "model/limiti_campi.h"

#include "model/campi.h"
#include "model/dati_progetto.h"
#include "model/libreria.h"
#include "model/strutture.h"
#include "model/voci_generazione.h"
#include "model/zone.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// One row of the table. A field is found by place and name together, since one name recurs under
// several places with other bounds: "lunghezza" runs from 0 to 1000 for a pipe and from -1 to
// 100000 for a placed bridge.
struct LimiteCampo {
    DoveCampo dove;
    // Compared byte for byte, so case and accents count: a row such as "conducibilità" must have
    // the same UTF-8 bytes as the name it is compared with. A "#" covers a number, which lets the
    // one row "dati11300_4_COP_#_#" bound a whole grid.
    const char *elemento;
    // Minimum, maximum and a signal value accepted besides them: {0.5, 1, -1} takes 0.5 to 1 and
    // also -1. A signal of 0 counts as none in ValoreAmmesso.
    Intervallo intervallo;
};

using D = DoveCampo;

// The positions of a list of `voci` items, -1 for none chosen.
constexpr Intervallo Lista(std::size_t voci) { return {0, double(voci) - 1, -1}; }

// The boxes' ranges by field: the text boxes' rows, the property sheets and the window grid take theirs
// from here, the reader holds files to them. A field no box bounds is not listed (the scan of the
// reader's fields keeps the list of those).
constexpr LimiteCampo Limiti[] = {
    {D::StrutturaSelezionata, "trasmittanza", limiti::Trasmittanza},
    {D::StrutturaSelezionata, "resistenza_termica", limiti::ResistenzaTermica},
    {D::StrutturaSelezionata, "massa_frontale", limiti::MassaFrontale},
    {D::StrutturaSelezionata, "spessore_totale", limiti::Spessore},
    {D::StrutturaSelezionata, "resistenza_termica_sup_interna", limiti::ResistenzaSuperficiale},
    {D::StrutturaSelezionata, "resistenza_termica_sup_esterna", limiti::ResistenzaSuperficiale},
    {D::PonteSelezionato, "trasm_lin", limiti::TrasmittanzaLineica},
    {D::DatiProgetto, "volume", limiti::VolumeEdificio},
    {D::DatiProgetto, "superficie", limiti::SuperficieEdificio},
    {D::DatiProgetto, "area_pavi", limiti::SuperficieEdificio},
    {D::DatiProgetto, "numero_piani", limiti::NumeroPiani},
    {D::DatiProgetto, "numero_appartamenti", limiti::NumeroUnita},
    {D::DatiProgetto, "anno_costruzione", limiti::AnnoCostruzione},
    {D::DatiProgetto, "Potenza_acs", limiti::PotenzaAcquaCalda},
    {D::DatiProgetto, "Efficienza_acs", limiti::EfficienzaAcquaCalda},
    {D::DatiProgetto, "rend_generazione", limiti::RendimentoGenerazione},
    {D::DatiProgetto, "RendUtile100", limiti::RendimentoUtile},
    {D::DatiProgetto, "RendUtile30", limiti::RendimentoUtile},
    {D::DatiProgetto, "RendComb", limiti::RendimentoCombustione},
    {D::DatiProgetto, "etad_11300_2", limiti::RendimentoDistribuzione},
    {D::DatiProgetto, "PCI", limiti::PotereCalorifico},
    {D::DatiProgetto, "PCS", limiti::PotereCalorifico},
    {D::DatiProgetto, "generatore_temperatura_mandata", limiti::TemperaturaGeneratore},
    {D::DatiProgetto, "generatore_temperatura_ritorno", limiti::TemperaturaGeneratore},
    {D::DatiProgetto, "generatore_teta_gn_w", limiti::TemperaturaGeneratore},
    // The generator's combustion data.
    {D::DatiProgetto, "potenza_utile", {-0.0001, 100000}},
    {D::DatiProgetto, "potenza_focolare", {-0.0001, 100000}},
    // The generator's efficiency page.
    {D::DatiProgetto, "potenza_aux_ele_pieno_carico", {-0.001, 100000}},
    {D::DatiProgetto, "potenza_aux_ele_carico_intermedio", {-0.001, 100000}},
    {D::DatiProgetto, "potenza_aux_ele_carico_nullo", {-0.001, 100000}},
    {D::ThetaPint, "theta_Pint", {-0.001, 100000}},
    {D::DatiProgetto, "tempo_attivazione", {-0.0001, 24.00001}},
    {D::DatiProgetto, "tempo_attesa_bruciatore", {-0.0001, 24.00001}},
    // The heat pump.
    {D::DatiProgetto, "resa", limiti::PotenzaNominalePDC},
    {D::DatiProgetto, "TestNom", {-30, 30}},
    {D::DatiProgetto, "COP", limiti::COPNominale},
    // The heat pump's full-load grid, of heating and of hot water.
    {D::DatiProgetto, "dati11300_4_potenze_termiche_#_#", limiti::PotenzaGrigliaPDC},
    {D::DatiProgetto, "dati11300_4_COP_#_#", limiti::COPGrigliaPDC},
    {D::DatiProgetto, "dati11300_4_temperaturePozzoCaldo#", limiti::TemperaturaGrigliaPDC},
    {D::DatiProgetto, "dati11300_4_temperatureSorgenteFredda#", limiti::TemperaturaGrigliaPDC},
    {D::DatiProgetto, "dati11300_4_ACS_potenze_termiche_#_#", limiti::PotenzaGrigliaPDC},
    {D::DatiProgetto, "dati11300_4_ACS_COP_#_#", limiti::COPGrigliaPDC},
    {D::DatiProgetto, "dati11300_4_ACS_temperaturePozzoCaldo#", limiti::TemperaturaGrigliaPDC},
    {D::DatiProgetto, "dati11300_4_ACS_temperatureSorgenteFredda#", limiti::TemperaturaGrigliaPDC},
    // The hot-water heat pump's general data.
    {D::DatiProgetto, "resaACS", limiti::PotenzaNominalePDC},
    {D::DatiProgetto, "COPACS", limiti::COPNominale},
    {D::DatiProgetto, "TestNomACS", limiti::TemperaturaNominalePDCACS},
    {D::DatiProgetto, "dati11300_4_ACS_TlimSorgFredda", limiti::TemperaturaLimitePDC},
    {D::DatiProgetto, "dati11300_4_ACS_TlimPozzoCaldo", limiti::TemperaturaLimitePDC},
    {D::DatiProgetto, "dati11300_4_ACS_TempProgettoMandata", limiti::TemperaturaLimitePDC},
    {D::DatiProgetto, "dati11300_4_ACS_TempProgettoRitorno", limiti::TemperaturaLimitePDC},
    {D::DatiProgetto, "dati11300_4_ACS_CaricoMinimoDiModulazione", limiti::CaricoMinimoModulazionePDC},
    {D::DatiProgetto, "dati11300_4_ACS_FattoreCc", limiti::FattoreCcCdPDC},
    {D::DatiProgetto, "dati11300_4_ACS_FattoreCd", limiti::FattoreCcCdPDC},
    // The distribution pump of the heating and of the hot-water heat pump.
    {D::DatiProgetto, "dati11300_4_ausiliari_distribuzione_potenza_elettrica", limiti::PotenzaPompaDistribuzionePDC},
    {D::DatiProgetto, "dati11300_4_ACS_ausiliari_distribuzione_potenza_elettrica", limiti::PotenzaPompaDistribuzionePDC},
    {D::DatiProgetto, "dati11300_4_ausiliari_distribuzione_modalita_funzionamento", Lista(std::size(VociModalitaPompaDistribuzione))},
    {D::DatiProgetto, "dati11300_4_ausiliari_distribuzione_velocita_funzionamento", Lista(std::size(VociVelocitaPompaDistribuzione))},
    {D::DatiProgetto, "dati11300_4_ACS_ausiliari_distribuzione_modalita_funzionamento", Lista(std::size(VociModalitaPompaDistribuzione))},
    {D::DatiProgetto, "dati11300_4_ACS_ausiliari_distribuzione_velocita_funzionamento", Lista(std::size(VociVelocitaPompaDistribuzione))},
    // An intervention's new generator, the project's copy of the archive's row: the archive card's boxes
    // and lists. But for the auxiliaries (their box's maximum is read from the row's power) and the fuel
    // (rows bring codes beyond the card's list).
    {D::DatiProgetto, "datiApe_GeneratoreNew_PotenzaNom#", limiti::PotenzaGeneratoreArchivio},
    {D::DatiProgetto, "datiApe_GeneratoreNew_Rend100#", limiti::RendimentoUtile},
    {D::DatiProgetto, "datiApe_GeneratoreNew_Rend30#", limiti::RendimentoUtile},
    {D::DatiProgetto, "datiApe_GeneratoreNew_pd#", limiti::PerditaGeneratoreArchivio},
    {D::DatiProgetto, "datiApe_GeneratoreNew_pf#", limiti::PerditaGeneratoreArchivio},
    {D::DatiProgetto, "datiApe_GeneratoreNew_pfbs#", limiti::PerditaGeneratoreArchivio},
    {D::DatiProgetto, "datiApe_GeneratoreNew_TempFluido#", limiti::TemperaturaFluidoGeneratoreArchivio},
    {D::DatiProgetto, "datiApe_GeneratoreNew_COP#", limiti::COPNominale},
    {D::DatiProgetto, "datiApe_GeneratoreNew_tipo#", Lista(2)},
    {D::DatiProgetto, "datiApe_GeneratoreNew_FluidoTermovettore#", Lista(2)},
    {D::DatiProgetto, "datiApe_GeneratoreNew_TipoCombustione#", Lista(3)},
    {D::DatiProgetto, "datiApe_GeneratoreNew_TipoPompaCalore#", Lista(2)},
    {D::DatiProgetto, "datiApe_GeneratoreNew_TipologiaGenerazione#", Lista(std::size(VociGenerazioneArchivio))},
    {D::DatiProgetto, "datiApe_GeneratoreNew_TipologiaSistema#", Lista(std::size(VociTipologiaPompaCalore))},
    // The project's climate card, as the climate archive's boxes take it.
    {D::DatiProgetto, "temperature_esterne/Mese#", limiti::TemperaturaEsterna},
    {D::DatiProgetto, "temprif", limiti::TemperaturaEsterna},
    {D::DatiProgetto, "altezza_slm", limiti::Altitudine},
    {D::DatiProgetto, "gradi_giorno", limiti::GradiGiorno},
    {D::DatiProgetto, "periodo_riscaldamento", limiti::PeriodoRiscaldamento},
    {D::DatiProgetto, "velocità_del_vento", limiti::VelocitaVento},
    {D::DatiProgetto, "irraggiamenti/Tipo#Mese#", limiti::Irradiazione},
    {D::DatiProgetto, "pressioni/Mese#", limiti::PressioneVapore},
    {D::DatiProgetto, "dati11300_3_lunghezza_equivalente", limiti::LunghezzaEquivalente},
    {D::DatiProgetto, "dati11300_3_percentuale_portata_nominale_interna", limiti::PortataCanali},
    {D::DatiProgetto, "dati11300_3_percentuale_portata_nominale_esterna", limiti::PortataCanali},
    {D::DatiProgetto, "dati11300_3_percentuale_portata_acqua", limiti::PortataAcqua},
    {D::DatiProgetto, "dati11300_3_percentuale_portata_glicole", limiti::Glicole},
    {D::DatiProgetto, "dati11300_3_differenza_temperatura_riferimento", limiti::DifferenzaTemperaturaRiferimento},
    {D::DatiProgetto, "dati11300_4_TlimSorgFredda", {-30, 100}},
    {D::DatiProgetto, "dati11300_4_TlimPozzoCaldo", {-30, 100}},
    {D::DatiProgetto, "dati11300_4_Tbivalente", {-30, 100}},
    {D::DatiProgetto, "dati11300_4_TlimDisRisc", {-30, 100}},
    {D::DatiProgetto, "dati11300_4_TlimDisACS", {-30, 100}},
    {D::DatiProgetto, "dati11300_4_TempProgettoMandata", {-30, 100}},
    {D::DatiProgetto, "dati11300_4_TempProgettoRitorno", {-30, 100}},
    {D::DatiProgetto, "dati11300_4_CaricoMinimoDiModulazione", {0.01, 0.6}},
    {D::DatiProgetto, "dati11300_4_FattoreCc", {0.1, 1}},
    {D::DatiProgetto, "dati11300_4_FattoreCd", {0.1, 1}},
    {D::DatiProgetto, "dati11300_4_sorgente_fredda_modalita", {0, 2}},
    {D::DatiProgetto, "dati11300_4_sorgente_fredda_temperatura", {-30, 40}},
    {D::DatiProgetto, "dati11300_4_sorgente_fredda_temperature_mese1", {-30, 40}},
    {D::DatiProgetto, "dati11300_4_sorgente_fredda_temperature_mese2", {-30, 40}},
    {D::DatiProgetto, "dati11300_4_sorgente_fredda_temperature_mese3", {-30, 40}},
    {D::DatiProgetto, "dati11300_4_sorgente_fredda_temperature_mese4", {-30, 40}},
    {D::DatiProgetto, "dati11300_4_sorgente_fredda_temperature_mese5", {-30, 40}},
    {D::DatiProgetto, "dati11300_4_sorgente_fredda_temperature_mese6", {-30, 40}},
    {D::DatiProgetto, "dati11300_4_sorgente_fredda_temperature_mese7", {-30, 40}},
    {D::DatiProgetto, "dati11300_4_sorgente_fredda_temperature_mese8", {-30, 40}},
    {D::DatiProgetto, "dati11300_4_sorgente_fredda_temperature_mese9", {-30, 40}},
    {D::DatiProgetto, "dati11300_4_sorgente_fredda_temperature_mese10", {-30, 40}},
    {D::DatiProgetto, "dati11300_4_sorgente_fredda_temperature_mese11", {-30, 40}},
    {D::DatiProgetto, "dati11300_4_sorgente_fredda_temperature_mese12", {-30, 40}},
    {D::DatiProgetto, "dati11300_4_modalita_bivalente", {0, 1}},
    {D::DatiProgetto, "dati11300_4_sorgente_fredda_pompa_potenza_elettrica", {0, 10000}},
    // The heat pump's reference EER.
    {D::DatiProgetto, "dati11300_3_EER1", limiti::EERRiferimento},
    {D::DatiProgetto, "dati11300_3_EER2", limiti::EERRiferimento},
    {D::DatiProgetto, "dati11300_3_EER3", limiti::EERRiferimento},
    {D::DatiProgetto, "dati11300_3_EER4", limiti::EERRiferimento},
    // Distribution.
    {D::DatiProgetto, "potenza_elettrica_distribuzione", {-0.0001, 100000}},
    // Hot water.
    {D::DatiProgetto, "Progetto_TempRete", {4, 20}},
    {D::DatiProgetto, "Progetto_TempErog", {4, 150}},
    {D::DatiProgetto, "Volume_acqua_calda", {-0.001, 1000000}},
    {D::DatiProgetto, "acqua_calda_pompa_ricircolo_watt", {-0.00001, 10000}},
    {D::DatiProgetto, "acqua_calda_pompa_collegamento_watt", {-0.00001, 10000}},
    {D::DatiProgetto, "acqua_calda_pompa_collegamento_termica", {-0.00001, 100000}},
    // The storage tanks' dialog, the need's dialogs, the showers' heat recovery.
    {D::DatiProgetto, "acqua_calda_accumulo_S", limiti::SuperficieAccumulo},
    {D::DatiProgetto, "acqua_calda_accumulo_d", limiti::SpessoreIsolanteAccumulo},
    {D::DatiProgetto, "acqua_calda_accumulo_lambda", limiti::ConduttivitaIsolanteAccumulo},
    {D::DatiProgetto, "acqua_calda_accumulo_theta_s", limiti::TemperaturaAccumulo},
    {D::DatiProgetto, "acqua_calda_accumulo_theta_a", limiti::TemperaturaAmbienteAccumulo},
    {D::DatiProgetto, "acqua_calda_accumulo_Kboll", limiti::KbollAccumulo},
    {D::DatiProgetto, "biomasse_acqua_calda_accumulo_S", limiti::SuperficieAccumulo},
    {D::DatiProgetto, "biomasse_acqua_calda_accumulo_d", limiti::SpessoreIsolanteAccumulo},
    {D::DatiProgetto, "biomasse_acqua_calda_accumulo_lambda", limiti::ConduttivitaIsolanteAccumulo},
    {D::DatiProgetto, "biomasse_acqua_calda_accumulo_theta_s", limiti::TemperaturaAccumulo},
    {D::DatiProgetto, "biomasse_acqua_calda_accumulo_theta_a", limiti::TemperaturaAmbienteAccumulo},
    {D::DatiProgetto, "biomasse_acqua_calda_accumulo_Kboll", limiti::KbollAccumulo},
    {D::DatiProgetto, "cogenerazione_acqua_calda_accumulo_S", limiti::SuperficieAccumulo},
    {D::DatiProgetto, "cogenerazione_acqua_calda_accumulo_d", limiti::SpessoreIsolanteAccumulo},
    {D::DatiProgetto, "cogenerazione_acqua_calda_accumulo_lambda", limiti::ConduttivitaIsolanteAccumulo},
    {D::DatiProgetto, "cogenerazione_acqua_calda_accumulo_theta_s", limiti::TemperaturaAccumulo},
    {D::DatiProgetto, "cogenerazione_acqua_calda_accumulo_theta_a", limiti::TemperaturaAmbienteAccumulo},
    {D::DatiProgetto, "cogenerazione_acqua_calda_accumulo_Kboll", limiti::KbollAccumulo},
    {D::DatiProgetto, "Volume_acqua_calda_presenze", limiti::UtilizzatoriAcquaCalda},
    {D::DatiProgetto, "Volume_acqua_calda_giorni_anno", limiti::GiorniUsoAcquaCalda},
    {D::DatiProgetto, "litriOra_numero_allogi", limiti::AlloggiLitriOra},
    {D::DatiProgetto, "litriOra_numero_vani", limiti::VaniLitriOra},
    {D::DatiProgetto, "litriOra_numero_persone", limiti::PersoneLitriOra},
    {D::DatiProgetto, "litriOra_quantità", limiti::QuantitaLitriOra},
    {D::DatiProgetto, "acqua_calda_docce_recupero_efficenza", limiti::EfficienzaRecuperoDocce},
    {D::DatiProgetto, "acqua_calda_docce_recupero_numero_docce_con", limiti::NumeroDocce},
    {D::DatiProgetto, "acqua_calda_docce_recupero_numero_docce_senza", limiti::NumeroDocce},
    {D::DatiProgetto, "acqua_calda_docce_recupero_numero_vasche", limiti::NumeroDocce},
    // Outdoor lighting.
    {D::DatiProgetto, "ill_est_potenza", {-0.0001, 1000000}},
    // Lifts.
    {D::DatiProgetto, "trasporto_potenza_nominale", {0, 20000}},
    {D::DatiProgetto, "trasporto_portata", {100, 20000}},
    {D::DatiProgetto, "trasporto_altezza_media_lorda", {2, 20}},
    {D::DatiProgetto, "trasporto_E_altri_d", {-0.0001, 1000}},
    {D::DatiProgetto, "trasporto_anno_installazione", {1900, 2100}},
    // Solar thermal.
    {D::DatiProgetto, "rinnovabili_st_sup_tot", {-0.0001, 99999.000001}},
    {D::DatiProgetto, "rinnovabili_numero_pannelli", {-0.0001, 100000}},
    {D::DatiProgetto, "rinnovabili_st_azimut", {-90.000001, 90.000001}},
    {D::DatiProgetto, "rinnovabili_st_inclinazione", {-0.0001, 90.000001}},
    {D::DatiProgetto, "rinnovabili_st_V_nom", {-0.0001, 99999.000001}},
    {D::DatiProgetto, "rinnovabili_st_f_aux", {-0.0001, 1}},
    {D::DatiProgetto, "rinnovabili_st_temp_accumulo", {30, 100}},
    {D::DatiProgetto, "rinnovabili_st_temp_accumulo_locali", {0, 100}},
    {D::DatiProgetto, "rinnovabili_st_coeff_accumulo", {-10, 10}},
    {D::DatiProgetto, "rinnovabili_st_potenza_elettrica_circolo", {-0.0001, 10000}},
    {D::DatiProgetto, "fp_ren_sole", {-0.0001, 3}},
    {D::DatiProgetto, "fp_n_ren_sole", {-0.0001, 3}},
    {D::DatiProgetto, "fp_tot_sole", {-0.0001, 3}},
    // Photovoltaic.
    {D::DatiProgetto, "rinnovabili_fv_Kpv", {-0.0001, 10.000001}},
    {D::DatiProgetto, "rinnovabili_fv_sup_tot", {-0.0001, 99999.000001}},
    {D::DatiProgetto, "rinnovabili_fv_azimut", {-90.000001, 90.000001}},
    {D::DatiProgetto, "rinnovabili_fv_inclinazione", {-0.0001, 90.000001}},
    {D::DatiProgetto, "fp_ren_foto", {-0.0001, 3}},
    {D::DatiProgetto, "fp_n_ren_foto", {-0.0001, 3}},
    {D::DatiProgetto, "fp_tot_foto", {-0.0001, 3}},
    // Biomass.
    {D::DatiProgetto, "biomasse_potenza_utile_nominale", {-0.0001, 100000}},
    {D::DatiProgetto, "biomasse_rendimento_dichiarato", {0.1, 2}},
    {D::DatiProgetto, "biomasse_potenza_ele_ausiliari_carico_pieno", {-0.0001, 100000}},
    {D::DatiProgetto, "biomasse_potenza_ele_ausiliari_carico_parziale", {-0.0001, 100000}},
    {D::DatiProgetto, "biomasse_potenza_ele_ausiliari_carico_nullo", {-0.0001, 100000}},
    {D::DatiProgetto, "biomasse_volume_serbatoio_inerziale", {-0.0001, 100000}},
    {D::DatiProgetto, "fp_ren_bio", {-0.0001, 3}},
    {D::DatiProgetto, "fp_n_ren_bio", {-0.0001, 3}},
    {D::DatiProgetto, "fp_tot_bio", {-0.0001, 3}},
    // District heating.
    {D::DatiProgetto, "teleriscaldamento_temperatura_media_sottostazione", {-0.0001, 100000}},
    {D::DatiProgetto, "teleriscaldamento_potenza_nominale_sottostazione", {-0.0001, 100000}},
    {D::DatiProgetto, "teleriscaldamento_fattore_perdita_sottostazione", {-0.0001, 100}},
    {D::DatiProgetto, "teleriscaldamento_potenza_ausiliari_ele", {-0.0001, 100000}},
    {D::DatiProgetto, "fp_ren_tele", {-0.0001, 3}},
    {D::DatiProgetto, "fp_n_ren_tele", {-0.0001, 3}},
    {D::DatiProgetto, "fp_tot_tele", {-0.0001, 3}},
    // Cogeneration.
    {D::DatiProgetto, "cogenerazione_potenza_ele_sezione_coge", {-0.0001, 100000}},
    {D::DatiProgetto, "cogenerazione_potenza_termica_sezione_coge", {-0.0001, 100000}},
    {D::DatiProgetto, "cogenerazione_rendimento_elettrico", {0, 1}},
    {D::DatiProgetto, "cogenerazione_rendimento_temico", {0, 1}},
    {D::DatiProgetto, "cogenerazione_capacita_accumulo_inerziale", {-0.0001, 100000}},
    {D::DatiProgetto, "cogenerazione_temperatura_mandata", {-0.0001, 1000}},
    {D::DatiProgetto, "cogenerazione_temperatura_ritorno", {-0.0001, 1000}},
    {D::DatiProgetto, "cogenerazione_potenza_elettrica_ausiliari", {-0.0001, 100000}},
    {D::DatiProgetto, "fp_ren_coge", {-0.0001, 3}},
    {D::DatiProgetto, "fp_n_ren_coge", {-0.0001, 3}},
    {D::DatiProgetto, "fp_tot_coge", {-0.0001, 3}},
    // The structure type's card.
    {D::StrutturaSelezionata, "Ci", {-0.001, 1000}},
    {D::StrutturaSelezionata, "Yie", {-0.0001, 1000}},
    {D::StrutturaSelezionata, "resistenza_interspazio", {-0.001, 1000}},
    {D::StrutturaSelezionata, "resistenza_tapparella", {-0.001, 1000}},
    // The layer card, then the ventilation unit.
    {D::Strato, "spessore", {0, 2}},
    {D::Strato, "conduttanza", {-0.0001, 500}},
    {D::Strato, "conducibilità", {-0.0001, 500}},
    {D::Strato, "densità", {-0.0001, 20000}},
    {D::Strato, "capacità_termica", {-0.0001, 10}},
    {D::Strato, "maggiorazione", {-1, 100}},
    {D::Strato, "resistenza_vapore", {-1, 100000000}},
    {D::Strato, "permeabilità1", limiti::PermeabilitaStrato},
    {D::Strato, "permeabilità2", limiti::PermeabilitaStrato},
    {D::DatiProgetto, "UTA_potenza_collegamento_combustione", {0, 100000}},
    {D::DatiProgetto, "UTA_potenza_collegamento_PDC", {0, 100000}},
    {D::DatiProgetto, "UTA_portata_nominale_ripresa", {0, 100000}},
    {D::DatiProgetto, "UTA_potenza_nominale_ripresa", {0, 100000}},
    {D::DatiProgetto, "UTA_portata_nominale_mandata", {0, 100000}},
    {D::DatiProgetto, "UTA_potenza_nominale_mandata", {0, 100000}},
    {D::DatiProgetto, "UTA_portata_nominale_recuperatore", {0, 100000}},
    {D::DatiProgetto, "UTA_efficenza_nominale_recuperatore", {0, 1}},
    {D::DatiProgetto, "UTA_percentuale_portata_nominale_mandata", {0, 100}},
    {D::DatiProgetto, "UTA_percentuale_portata_nominale_ripresa", {0, 100}},
    // The pipes of heating and hot water, the ducts.
    {D::Tubazione, "lunghezza", {0, 1000}},
    {D::Tubazione, "trasmittanza_lineica", {-0.0001, 20}},
    {D::Tubazione, "temp_fluido_temperatura_mandata", {-5, 200}},
    {D::Tubazione, "temp_fluido_temperatura_ritorno", {-5, 200}},
    {D::Tubazione, "temp_fluido_temperatura_setpoint", {-5, 200}},
    {D::Tubazione, "temp_fluido_esponente_curva_caratteristica", {-0.0001, 200}},
    {D::Tubazione, "temp_fluido_potenza_nominale_terminali", {-0.0001, 20000}},
    {D::Tubazione, "temp_fluido_costante_B", {-0.01, 200}},
    {D::Tubazione, "portata_acqua", {0, 1000000}},
    {D::Tubazione, "coefficiente_recuperabilita", {0, 1}},
    {D::TubazioneACS, "lunghezza", {0, 1000}},
    {D::TubazioneACS, "trasmittanza_lineica", {-0.0001, 20}},
    {D::TubazioneACS, "coefficiente_recuperabilita", {0, 1}},
    // The linear transmittance dialog of a pipe of either network.
    {D::Tubazione, "trasmittanza_lineica_di", limiti::DiametroTubazione},
    {D::Tubazione, "trasmittanza_lineica_deltatetafa", limiti::DifferenzaTemperaturaTubazione},
    {D::Tubazione, "trasmittanza_lineica_spes#", limiti::StratoTubazione},
    {D::Tubazione, "trasmittanza_lineica_lambda#", limiti::StratoTubazione},
    {D::Tubazione, "trasmittanza_lineica_lambdaG", limiti::StratoTubazione},
    {D::Tubazione, "trasmittanza_lineica_E", limiti::StratoTubazione},
    {D::Tubazione, "trasmittanza_lineica_z", limiti::StratoTubazione},
    {D::TubazioneACS, "trasmittanza_lineica_di", limiti::DiametroTubazione},
    {D::TubazioneACS, "trasmittanza_lineica_deltatetafa", limiti::DifferenzaTemperaturaTubazione},
    {D::TubazioneACS, "trasmittanza_lineica_spes#", limiti::StratoTubazione},
    {D::TubazioneACS, "trasmittanza_lineica_lambda#", limiti::StratoTubazione},
    {D::TubazioneACS, "trasmittanza_lineica_lambdaG", limiti::StratoTubazione},
    {D::TubazioneACS, "trasmittanza_lineica_E", limiti::StratoTubazione},
    {D::TubazioneACS, "trasmittanza_lineica_z", limiti::StratoTubazione},
    {D::Condotta, "lunghezza", {-0.00001, 1000}},
    {D::Condotta, "l1", {-0.00001, 200}},
    {D::Condotta, "l2", {-0.00001, 200}},
    {D::Condotta, "trasmittanza_lineica_isolante", {-0.00001, 20}},
    {D::Condotta, "spessore_isolante", {-0.00001, 200}},
    // The zone's emitters on the generator page.
    {D::ZonaCombo9, "potenza_termica_progetto_terminali", limiti::PotenzaTerminali},
    {D::ZonaCombo9, "esponente_curva_caratteristica", limiti::EsponenteTerminali},
    {D::ZonaCombo9, "temperatura_set_point", limiti::TemperaturaTerminali},
    {D::ZonaCombo9, "temp_mandata", limiti::TemperaturaTerminali},
    {D::ZonaCombo9, "temp_ritorno", limiti::TemperaturaTerminali},
    // The project window's fixed lists, each field a position of its list's items (-1 none chosen);
    // but for the fuel (older files and the archive's generators bring codes beyond the page's three)
    // and a layer's pattern (older files hold codes below 0 for the user's own picture).
    {D::DatiProgetto, "datiApe_oggetto_attestato", Lista(3)},
    {D::DatiProgetto, "acqua_calda_pompa_ricircolo_tipo", Lista(3)},
    {D::DatiProgetto, "ubicazione_serbatoio_accumulo", Lista(2)},
    {D::DatiProgetto, "tipo_pompa_elettrica_distribuzione", Lista(2)},
    {D::DatiProgetto, "cogenerazione_tipo_funzionamento_ausiliari_elettrici", Lista(2)},
    {D::ZonaCombo9, "tipo_terminale", Lista(6)},
    {D::DatiProgetto, "tipo_bruciatore", Lista(2)},
    {D::DatiProgetto, "ubicazione_generatore", Lista(3)},
    {D::DatiProgetto, "TipoCaldaia", Lista(3)},
    {D::TubazioneACS, "tipo_tubo", Lista(2)},
    {D::Tubazione, "locale_non_riscaldato_tipo", Lista(13)},
    {D::TubazioneACS, "locale_non_riscaldato_tipo", Lista(13)},
    {D::Tubazione, "temp_fluido_tipo", Lista(6)},
    {D::DatiProgetto, "acqua_calda_tipo_sistema", Lista(3)},
    {D::DatiProgetto, "acqua_calda_tipo_apparecchio", Lista(13)},
    {D::DatiProgetto, "acqua_calda_accumulo", Lista(2)},
    {D::DatiProgetto, "biomasse_serbatoio_accumulo_inerziale", Lista(2)},
    {D::DatiProgetto, "rinnovabili_fv_tipo_superficie", Lista(15)},
    {D::DatiProgetto, "rinnovabili_fv_tipo_ventilazione", Lista(3)},
    {D::DatiProgetto, "rinnovabili_st_tipo_sistema", Lista(2)},
    {D::DatiProgetto, "rinnovabili_st_tipo_collettore", Lista(4)},
    {D::DatiProgetto, "rinnovabili_st_tipo_superficie", Lista(15)},
    {D::DatiProgetto, "dati11300_3_ComboTipologiaSistema", Lista(4)},
    {D::DatiProgetto, "dati11300_3_ComboTipologiaMacchina", Lista(2)},
    {D::DatiProgetto, "dati11300_3_ComboTipologiaAzionamento", Lista(2)},
    {D::DatiProgetto, "dati11300_3_ComboVelocitaVentilatore", Lista(3)},
    {D::DatiProgetto, "dati11300_3_ComboFattoreSporcamento", Lista(5)},
    {D::DatiProgetto, "UTA_modalita_collegamento_combustione", Lista(2)},
    {D::DatiProgetto, "UTA_modalita_collegamento_PDC", Lista(2)},
    {D::DatiProgetto, "UTA_velocita_collegamento_combustione", Lista(2)},
    {D::DatiProgetto, "UTA_velocita_collegamento_PDC", Lista(2)},
    {D::Condotta, "tipologia", Lista(2)},
    {D::DatiProgetto, "biomasse_tipologia_generatore", Lista(6)},
    {D::DatiProgetto, "biomasse_temperatura_ritorno", Lista(4)},
    {D::DatiProgetto, "teleriscaldamento_tipo_combustibile", Lista(5)},
    {D::DatiProgetto, "teleriscaldamento_ubicazione_sottostazione", Lista(3)},
    {D::DatiProgetto, "teleriscaldamento_tipo_rete", Lista(3)},
    {D::DatiProgetto, "ill_est_sistema_controllo", Lista(2)},
    {D::DatiProgetto, "cogenerazione_tipo_coge", Lista(3)},
    {D::DatiProgetto, "cogenerazione_tipo_coge_funzionamento", Lista(2)},
    {D::DatiProgetto, "cogenerazione_tipo_curve", Lista(2)},
    {D::DatiProgetto, "trasporto_tipo_illuminazione_cabina", Lista(5)},
    {D::DatiProgetto, "trasporto_numero_ascensori", Lista(20)},
    {D::DatiProgetto, "trasporto_tipo_comando", Lista(2)},
    {D::DatiProgetto, "trasporto_tipo_ascensore", Lista(3)},
    // The certificate, its recommendations and the primary-energy factors.
    {D::DatiProgetto, "ambito2015", limiti::AmbitoIntervento},
    {D::DatiProgetto, "prestazione_energetica_raggiungibile", {0, 1000}},
    {D::DatiProgetto, "prestazione_energetica_raggiungibile_anni", {0, 9999}},
    {D::DatiProgetto, "datiApe_anni_validita", {0, 10}},
    {D::DatiProgetto, "datiApe_area_telaio2015", {0, 10000}},
    {D::DatiProgetto, "datiApe_area_vetro2015", {0, 10000}},
    {D::DatiProgetto, "datiApe_area_ombreggiatura2015", {0, 10000}},
    {D::DatiProgetto, "datiApe_EPgl_nren_simili_esistenti", {0, 20000}},
    {D::DatiProgetto, "fp_ren_ele", {-0.0001, 3}},
    {D::DatiProgetto, "fp_n_ren_ele", {-0.0001, 3}},
    {D::DatiProgetto, "fp_tot_ele", {-0.0001, 3}},
    {D::DatiProgetto, "fp_ren_fossile", {-0.0001, 3}},
    {D::DatiProgetto, "fp_n_ren_fossile", {-0.0001, 3}},
    {D::DatiProgetto, "fp_tot_fossile", {-0.0001, 3}},
    {D::DatiProgetto, "datiApe_anno_riscaldamento", {0, 2099}},
    {D::DatiProgetto, "datiApe_anno_raffrescamento", {0, 2099}},
    {D::DatiProgetto, "datiApe_anno_acs", {0, 2099}},
    {D::DatiProgetto, "datiApe_anno_illuminazione", {0, 2099}},
    {D::DatiProgetto, "datiApe_anno_installazione_solare_termico", {1900, 2100}},
    {D::DatiProgetto, "datiApe_anno_installazione_fotovoltaico", {1900, 2100}},
    {D::DatiProgetto, "datiApe_anno_installazione_biomasse", {1900, 2100}},
    {D::DatiProgetto, "datiApe_anno_installazione_teleriscaldamento", {1900, 2100}},
    {D::DatiProgetto, "datiApe_anno_installazione_cogenerazione", {1900, 2100}},
    {D::DatiProgetto, "datiApe_InterventoEpi1", {0, 1000}},
    {D::DatiProgetto, "datiApe_InterventoAnni1", {0, 9999}},
    {D::DatiProgetto, "datiApe_InterventoEpi2", {0, 1000}},
    {D::DatiProgetto, "datiApe_InterventoAnni2", {0, 9999}},
    {D::DatiProgetto, "datiApe_InterventoEpi3", {0, 1000}},
    {D::DatiProgetto, "datiApe_InterventoAnni3", {0, 9999}},
    {D::DatiProgetto, "datiApe_InterventoEpi4", {0, 1000}},
    {D::DatiProgetto, "datiApe_InterventoAnni4", {0, 9999}},
    {D::DatiProgetto, "datiApe_InterventoEpi5", {0, 1000}},
    {D::DatiProgetto, "datiApe_InterventoAnni5", {0, 9999}},
    {D::DatiProgetto, "datiApe_InterventoEpi6", {0, 1000}},
    {D::DatiProgetto, "datiApe_InterventoAnni6", {0, 9999}},
    // The property sheets of the zones, the placed structures and bridges, and the window grid of a
    // structure type. The placed structure's equivalent area has a maximum read from its surface, the
    // generator's auxiliaries one read from its power: neither is listed.
    {D::ZonaCombo9, "temperatura_interna", limiti::TemperaturaZonaTermica},
    // A zone's own cooling plant, as its dialog takes it.
    {D::ZonaCombo9, "raffrescamento_temperatura_raffrescamento", limiti::TemperaturaRaffrescamento},
    {D::ZonaCombo9, "raffrescamento_PotenzaMacchinaFrigorifera", limiti::PotenzaFrigorifera},
    {D::ZonaCombo9, "raffrescamento_lunghezza_equivalente", limiti::LunghezzaEquivalente},
    {D::ZonaCombo9, "raffrescamento_percentuale_portata_nominale_interna", limiti::PortataCanali},
    {D::ZonaCombo9, "raffrescamento_percentuale_portata_nominale_esterna", limiti::PortataCanali},
    {D::ZonaCombo9, "raffrescamento_percentuale_portata_acqua", limiti::PortataAcqua},
    {D::ZonaCombo9, "raffrescamento_percentuale_portata_glicole", limiti::Glicole},
    {D::ZonaCombo9, "raffrescamento_differenza_temperatura_riferimento", limiti::DifferenzaTemperaturaRiferimento},
    {D::ZonaCombo9, "raffrescamento_EER1", limiti::EERRiferimento},
    {D::ZonaCombo9, "raffrescamento_EER2", limiti::EERRiferimento},
    {D::ZonaCombo9, "raffrescamento_EER3", limiti::EERRiferimento},
    {D::ZonaCombo9, "raffrescamento_EER4", limiti::EERRiferimento},
    // Its mechanical ventilation, as the ventilation dialog takes it.
    {D::ZonaCombo9, "ventilazione_meccanica_Qve_op", limiti::PortataVentilazione},
    {D::ZonaCombo9, "ventilazione_meccanica_Qve_os", limiti::PortataVentilazione},
    {D::ZonaCombo9, "ventilazione_meccanica_ns", limiti::FrazioneVentilazione},
    {D::ZonaCombo9, "ventilazione_meccanica_FCve", limiti::FrazioneVentilazione},
    {D::ZonaCombo9, "ventilazione_meccanica_Fve_t", limiti::FattoreVentilazioneRiferimento},
    // Its lighting, kept by older files: the reader carries it into a lighting zone, whose dialog's
    // ranges it must then meet.
    {D::ZonaCombo9, "potenza_elettrica_illuminazione", limiti::PotenzaIlluminazione},
    {D::ZonaCombo9, "lx_illuminazione", limiti::IlluminamentoProgetto},
    {D::ZonaCombo9, "Foc", limiti::FattoreIlluminazione},
    {D::ZonaCombo9, "Fa", limiti::FattoreIlluminazione},
    {D::ZonaTemperaturaCostante, "temperatura_interna", limiti::TemperaturaZonaCostante},
    {D::ZonaCombo9, "volume", {0, 10000000}},
    {D::ZonaCombo9, "volume_lordo", {0, 10000000}},
    {D::ZonaCombo9, "superfice_utile", {0, 10000000}},
    {D::ZonaCombo9, "superficie", {-1, 10000000}},
    {D::ZonaCombo9, "numero_ricambi_aria", {0, 10}},
    {D::ZonaCombo9, "capacità_termica", {0, 300, -1000}},
    {D::ZonaCombo9, "rendimento_emissione", {-0.0001, 1}},
    {D::ZonaCombo9, "etac", {0.5, 1, -1}},   // -1: not given, what the reader makes of a 0
    {D::ZonaTemperaturaCostante, "volume", {0, 10000000}},
    {D::ZonaTemperaturaCostante, "numero_ricambi_aria", {-1, 10}},
    {D::ZonaTemperaturaCostante, "numero_ricambi_aria_zt", {-1, 10}},
    {D::ZonaNonRiscaldata, "volume", {0, 10000000}},
    {D::ZonaNonRiscaldata, "numero_ricambi_aria", {-1, 10}},
    {D::ZonaNonRiscaldata, "numero_ricambi_aria_zt", {-1, 10}},
    {D::ZonaNonRiscaldata, "Btrx", {-0.001, 1}},
    {D::StrutturaDisperdente, "superficie", {-1, 100000}},
    {D::StrutturaDisperdente, "angolo", limiti::AngoloOstruzione},
    {D::StrutturaDisperdente, "angoloOrizz", limiti::AngoloAggetto},
    {D::StrutturaDisperdente, "angoloVert", limiti::AngoloAggetto},
    {D::StrutturaDisperdente, "g", limiti::FattoreApportiSolari},
    {D::StrutturaDisperdente, "Fc", limiti::FattoreApportiSolari},
    {D::StrutturaDisperdente, "Ft", limiti::FattoreApportiSolari},
    // The ground dialog of a placed structure; but for the walls' thickness w, which older files hold
    // negative and the reader brings to 0 with a note.
    {D::StrutturaDisperdente, "lambda_ter", limiti::ConducibilitaTerreno},
    {D::StrutturaDisperdente, "fv", limiti::FattoreProtezioneVento},
    {D::StrutturaDisperdente, "Rf", limiti::ResistenzaTerreno},
    {D::StrutturaDisperdente, "Rsi", limiti::ResistenzaTerreno},
    {D::StrutturaDisperdente, "Rse", limiti::ResistenzaTerreno},
    {D::StrutturaDisperdente, "Rg", limiti::ResistenzaVespaio},
    {D::StrutturaDisperdente, "superficie_lorda", limiti::SuperficieLordaPavimento},
    {D::StrutturaDisperdente, "p", limiti::PerimetroTerreno},
    {D::StrutturaDisperdente, "dn", limiti::SpessoreTerreno},
    {D::StrutturaDisperdente, "z", limiti::ProfonditaInterrato},
    {D::StrutturaDisperdente, "volume_aria_piano_interrato", limiti::VolumeInterrato},
    {D::StrutturaDisperdente, "H", limiti::AltezzaPavimento},
    {D::StrutturaDisperdente, "Uw", limiti::TrasmittanzaPartiTerreno},
    {D::StrutturaDisperdente, "Uf", limiti::TrasmittanzaPartiTerreno},
    {D::StrutturaDisperdente, "Eps", limiti::AperturaVentilazione},
    {D::StrutturaDisperdente, "D", limiti::ProfonditaIsolamentoPerimetrale},
    {D::StrutturaDisperdente, "Rn", limiti::ResistenzaIsolamentoPerimetrale},
    {D::StrutturaDisperdente, "trasm_pavi", limiti::TrasmittanzaTerreno},
    // The solar gains dialog's colour: the absorption factor of its three options (0.3, 0.6, 0.9).
    {D::StrutturaDisperdente, "colore", limiti::ColoreStruttura},
    // The forfeit surcharge of U for the bridges (metodo_pt 1), a percentage no box edits that the
    // calculation reads: held to what a percentage of U can be.
    {D::StrutturaDisperdente, "Fpt", limiti::MaggiorazionePonti},
    {D::PonteDisperdente, "lunghezza", {-1, 100000}},
    {D::Serramento, "area_vetro", {0, 1000}},
    {D::Serramento, "trasmittanza_vetrata", limiti::TrasmittanzaVetro},
    // The glass's own U, brought by the archive and written to the national file: no box edits it; the
    // range of the window's glass U.
    {D::Serramento, "trasm_vetro", limiti::TrasmittanzaVetro},
    {D::Serramento, "area_telaio", {0, 1000}},
    {D::Serramento, "trasm_telaio", {0.0001, 1000}},
    {D::Serramento, "perimetro_vetro", {-1, 1000}},
    {D::Serramento, "trasm_lineica", {0.0001, 100}},
    {D::PannelloSerramento, "area_pannello", {0, 1000}},
    {D::PannelloSerramento, "trasm_pannello", {0, 100}},
    {D::PannelloSerramento, "trasm_lineica_pannello", {0, 100}},
    {D::PannelloSerramento, "perimetro_pannello", {0, 1000}},
    {D::ZonaIlluminazione, "superfice", limiti::SuperficieIlluminazione},
    {D::ZonaIlluminazione, "potenza_elettrica_illuminazione", limiti::PotenzaIlluminazione},
    {D::ZonaIlluminazione, "lx_illuminazione", limiti::IlluminamentoProgetto},
    {D::ZonaIlluminazione, "Foc", limiti::FattoreIlluminazione},
    {D::ZonaIlluminazione, "Fa", limiti::FattoreIlluminazione},
    {D::UnitaApeConvenzionale, "datiApe_ApeConvenzionaleSuperficie#", limiti::ValoreUnitaApe},
    {D::UnitaApeConvenzionale, "EdatiApe_ApeConvenzionaleEPgl_nren#", limiti::ValoreUnitaApe},
    {D::UnitaApeConvenzionale, "EdatiApe_ApeConvenzionaleEPgl_ren#", limiti::ValoreUnitaApe},
    {D::UnitaApeConvenzionale, "EdatiApe_ApeConvenzionaleEPgl_nren_edi_rif#", limiti::ValoreUnitaApe},
};

// The gate to pass before Valore: it lets through just the forms Valore can read. A Record, or
// another form that got past it, would be read there as an int.
bool Numerica(Forma f) { return f == Forma::Single || f == Forma::Double || f == Forma::Integer || f == Forma::Long; }

// Reads the field through the table's typed reference and widens it to double, which loses nothing
// for a float or a 32-bit int. A float keeps its own rounding: 0.6 held as a float arrives as
// about 0.600000024, which is why ValoreAmmesso must be told the field's form. `record` is the
// record that directly holds the field, a nested one included, and `indice` the element of an
// array field.
double Valore(const Campo &c, void *record, int indice)
{
    switch (c.forma) {
    case Forma::Single: return c.rif<float>(record, indice);
    case Forma::Double: return c.rif<double>(record, indice);
    // Integer and Long share this branch, both being read as an int. A form added to Numerica with
    // another storage type needs a case of its own above, or its bytes would be misread here.
    default: return c.rif<int>(record, indice);
    }
}

} // namespace

namespace {

// Whether `nome` is the row's name, each "#" of it standing for one or more digits.
bool NomeDellaRiga(std::string_view riga, std::string_view nome)
{
    // i walks the row and j the name, both only forward. With the row "dati11300_4_COP_#_#" and
    // the name "dati11300_4_COP_2_10" the plain characters match one by one, the first "#" takes
    // "2", the "_" matches, the second "#" takes "10", and both strings end together.
    std::size_t i = 0, j = 0;
    for (; i < riga.size(); ++i) {
        // The length of the name is tested before its character is read, so a name shorter than
        // the row, "resa" against "resaACS", is turned down without reading past its end.
        if (riga[i] != '#') {
            if (j >= nome.size() || nome[j] != riga[i])
                return false;
            ++j;
            continue;
        }
        const std::size_t da = j;
        // Takes as many digits as there are and gives none back. A row must therefore not put a
        // digit or a second "#" right after a "#": with a row ending in "#5" the name's "125"
        // would be used up by the "#", and the "5" would find nothing.
        while (j < nome.size() && nome[j] >= '0' && nome[j] <= '9')
            ++j;
        // No digit at all is no match: "datiApe_GeneratoreNew_pd" without a number does not take
        // the range of "datiApe_GeneratoreNew_pd#".
        if (j == da)
            return false;
    }
    // The name must end where the row ends. Without this "trasmittanza_lineica_di" would match the
    // row "trasmittanza_lineica", which it merely begins with, and be held to the wrong bounds.
    return j == nome.size();
}

} // namespace

namespace {

// The generator page's field that a field of the improvement scenario's substitute generator copies:
// the scenario's boxes are the page's own rows laid onto these names (scenarios/sostituzione_generatore),
// so they take the page's ranges. Empty for any other field.
std::string_view OrigineSostitutivo(std::string_view e)
{
    // The result is a view, either of a literal or of the characters passed in `e`, so it can be
    // used only while the caller's name is alive. An empty view means that the field copies
    // nothing, and the caller tests for it before the lookup.
    constexpr std::string_view scenario = "miglioramenti_";
    if (!e.starts_with(scenario))
        return {};
    e.remove_prefix(scenario.size());
    // Names that differ from the page's by more than a prefix are translated one by one, ahead of
    // the general rules. "miglioramenti_progettovTestNom" becomes "TestNom" and so is held to
    // -30..30.
    if (e == "progettovTestNom")
        return "TestNom";
    // Must stay ahead of the combustion prefix below: stripped there, the name would become "Pcs",
    // which does not match the row "PCS" because case counts, and the field would be left without
    // a range.
    if (e == "generatoreCombustione_Pcs")
        return "PCS";
    constexpr std::string_view combustione = "generatoreCombustione_";
    if (e.starts_with(combustione)) {
        // What remains after the second prefix is taken as the page's name:
        // "miglioramenti_generatoreCombustione_tempo_attivazione" becomes "tempo_attivazione",
        // held to -0.0001..24.00001. Whether such a row exists is not checked here; if there is
        // none the later lookup answers nullopt and the field is unbounded.
        e.remove_prefix(combustione.size());
        // The scenario page has no distribution-efficiency box (41).
        return e == "etad_11300_2" ? std::string_view{} : e;
    }
    // The renewables intervention's boxes are the plant page's own rows laid onto the scenario's names;
    // but for the number of panels, whose maximum the scenario's field sets.
    if (e.starts_with("rinnovabili_"))
        return e == "rinnovabili_numero_pannelli" ? std::string_view{} : e;
    // These names are the same on both sides once the scenario's prefix is gone:
    // "miglioramenti_dati11300_4_FattoreCc" gets the 0.1..1 of "dati11300_4_FattoreCc". The list
    // is closed on purpose of the lookup: a scenario field outside it gets no range, even if the
    // rest of its name equals that of a project field.
    if (e == "resa" || e == "COP" || e == "RendComb" || e.starts_with("dati11300_3_") || e.starts_with("dati11300_4_"))
        return e;
    return {};
}

// Reads the table from the top and stops at the first row that fits, so if a plain name and a "#"
// pattern could both fit, the earlier row decides. The place is compared first, which spares the
// character walk on the rows of other records. nullopt means that no row exists, which the checks
// here take as unbounded and not as refused.
std::optional<Intervallo> IntervalloRiga(DoveCampo dove, std::string_view elemento)
{
    for (const LimiteCampo &l : Limiti)
        if (l.dove == dove && NomeDellaRiga(l.elemento, elemento))
            return l.intervallo;
    return std::nullopt;
}

} // namespace

// The field's own row wins, and a range is borrowed only when there is none; adding a row for a
// scenario field or a hot-water pipe field thus overrides what it would borrow. Borrowed names go
// to IntervalloRiga and not back through this method, so borrowing is a single step and cannot
// loop. The interval is returned by value and does not depend on the life of the name passed in.
std::optional<Intervallo> IntervalloCampo(DoveCampo dove, std::string_view elemento)
{
    if (const std::optional<Intervallo> i = IntervalloRiga(dove, elemento))
        return i;
    // A hot-water pipe is the heating pipe's record: its emitters' data, which no box of its own network
    // edits, hold to the heating pipe's boxes (what the program puts there comes from them or from the
    // generator page's flow and return).
    if (dove == D::TubazioneACS && elemento.starts_with("temp_fluido_"))
        return IntervalloRiga(D::Tubazione, elemento);
    // Among the page's fields theta_Pint has its row under a place of its own, so the place has to
    // change along with the name. "miglioramenti_generatoreCombustione_theta_Pint" is looked up as
    // "theta_Pint" under D::ThetaPint and gets -0.001..100000; under D::DatiProgetto it would find
    // nothing.
    if (dove == D::DatiProgetto)
        if (const std::string_view origine = OrigineSostitutivo(elemento); !origine.empty())
            return IntervalloRiga(origine == "theta_Pint" ? D::ThetaPint : D::DatiProgetto, origine);
    return std::nullopt;
}

// Recognises a table by its address and not by its content, so callers must pass the table object
// itself: a copy of it gets nullopt. The answer decides how much is checked afterwards. On nullopt
// CampoFuoriIntervallo reports no refusal, and the walk for the lists tests only whether the
// numbers are finite. A new table whose fields have rows in Limiti needs its line here.
std::optional<DoveCampo> DoveDiTabella(const TabellaCampi &tabella)
{
    if (&tabella == &CampiStrutturaEdiliziaTipo)
        return D::StrutturaSelezionata;
    if (&tabella == &CampiPonteTermicoTipo)
        return D::PonteSelezionato;
    if (&tabella == &CampiStrato)
        return D::Strato;
    if (&tabella == &CampiTubazione)
        return D::Tubazione;
    if (&tabella == &CampiTubazioneACS)
        return D::TubazioneACS;
    if (&tabella == &CampiCondotta)
        return D::Condotta;
    // A zone's fields are split over two tables, and both must lead to the same place, since the
    // rows of Limiti do not tell which of the two a field comes from.
    if (&tabella == &CampiZonaTermica || &tabella == &CampiZonaTermicaCoda)
        return D::ZonaCombo9;
    if (&tabella == &CampiZonaATemperaturaCostante)
        return D::ZonaTemperaturaCostante;
    if (&tabella == &CampiZonaNonRiscaldata)
        return D::ZonaNonRiscaldata;
    if (&tabella == &CampiStrutturaEdilizia)
        return D::StrutturaDisperdente;
    if (&tabella == &CampiPonteTermico)
        return D::PonteDisperdente;
    if (&tabella == &CampiSerramento)
        return D::Serramento;
    if (&tabella == &CampiPannelloSerramento)
        return D::PannelloSerramento;
    if (&tabella == &CampiZonaIlluminazione)
        return D::ZonaIlluminazione;
    // Each unit index has a table of its own, so the addresses are compared one by one from 0;
    // they share one place and with it the same rows. This relies on CampiUnitaApeConvenzionale
    // giving the same object each time it is asked for the same index.
    for (int u = 0; u < NumeroUnitaApeConvenzionale; ++u)
        if (&tabella == &CampiUnitaApeConvenzionale(u))
            return D::UnitaApeConvenzionale;
    // The project's data is described by several tables: those of the runs and those of their
    // special elements. All answer the same place, so two fields with the same name in different
    // tables would share one range. A special element with no table holds a null pointer, which
    // never equals the address of `tabella`.
    for (const RunDatiProgetto &run : RunFileDatiProgetto) {
        if (run.campi == &tabella)
            return D::DatiProgetto;
        for (const ElementoSpeciale &s : run.speciali)
            if (s.campi == &tabella)
                return D::DatiProgetto;
    }
    return std::nullopt;
}

// Both ends of the range are accepted. `singolo` says that the value was stored as a float before
// it was widened, and must come from the field's form. A NaN fails every comparison here and is
// refused.
bool ValoreAmmesso(const Intervallo &i, double valore, bool singolo)
{
    // Zero passes whatever the range says: "trasporto_portata", bounded 100..20000, accepts 0 and
    // refuses 50. The signal value is compared without rounding, so for a float field it must be a
    // number that a float holds exactly, as -1 and -1000 are.
    if (valore == 0 || (i.segnale != 0 && valore == i.segnale))
        return true;
    // The bounds are rounded to float just as the stored value was. With a maximum of 0.6, a float
    // holding 0.6 is about 0.600000024 and would be refused against the double 0.6; against
    // float(0.6) it is equal and passes. The same happens at a minimum of 0.01, whose float lies
    // slightly below the double.
    if (singolo)
        return valore >= double(float(i.minimo)) && valore <= double(float(i.massimo));
    // For whole positions in a list of three items, {0, 2, -1}, this accepts 1 and 2 and refuses
    // 3; the 0 and the -1 have already been accepted above.
    return valore >= i.minimo && valore <= i.massimo;
}

// A null date passes and stands for no date given. It has to be tested by itself, because a null
// QDate is not valid either and would fail the second half. Both end days are accepted: 1 January
// of PrimoAnnoData and 31 December of UltimoAnnoData.
bool DataAmmessa(const QDate &data)
{
    return data.isNull() || (data.isValid() && data >= QDate(PrimoAnnoData, 1, 1) && data <= QDate(UltimoAnnoData, 12, 31));
}

// The names are compared whole, without "#", and only under the project's data: the same name
// under another place answers false.
bool CampoDataInTesto(DoveCampo dove, std::string_view elemento)
{
    // The permit request's date and the certificate's expiry.
    return dove == D::DatiProgetto && (elemento == "DataRichiestaTitolo" || elemento == "datiApe_scadenza_validita");
}

namespace {
// The walk behind both lists: the ranges are looked up only when they are asked for, since the check
// for values that are no number runs after every calculation.
QStringList ValoriDaSegnalareProgetto(bool ancheFuoriIntervallo)
{
    QStringList r;
    // Walks one table over one record and appends a line for each value to report; `dove` is the
    // text that tells the user which record it is. It writes into `r` by reference, so the lines
    // come out in the order of the calls below.
    auto controlla = [&r, ancheFuoriIntervallo](const TabellaCampi &t, void *record, const QString &dove) {
        // The place is worked out once per table and holds for the whole walk: a field of a nested
        // record is looked up under the place of `t`, with the name the walk gives it. When ranges
        // are not asked for it stays empty, and the lookup below is skipped for each field.
        const std::optional<DoveCampo> d = ancheFuoriIntervallo ? DoveDiTabella(t) : std::nullopt;
        PercorriCampi(t, record, [&](const Campo &c, const QString &nome, void *rec, int i) {
            // Passes over fields that are no numbers and those the file does not hold.
            // RaccogliNumeri leaves out the same fields of the file, and the two must stay in
            // step, since the quick check built on it decides whether this walk runs for
            // non-numbers.
            if (!Numerica(c.forma) || c.file == NelFile::No)
                return;
            const double v = Valore(c, rec, i);
            // Tested in both modes and ahead of the range, because a field without a row would
            // otherwise let a NaN or an infinity through. The return keeps it to one line per
            // value.
            if (!std::isfinite(v)) {
                r << QStringLiteral("%1 di %2 = non numerico").arg(nome, dove);
                return;
            }
            // toStdString gives UTF-8, the encoding the accented names in Limiti are compared in.
            // The temporary string lasts until the end of the statement, which is enough because
            // the interval comes back as a copy.
            const std::optional<Intervallo> iv = d ? IntervalloCampo(*d, nome.toStdString()) : std::nullopt;
            if (iv && !ValoreAmmesso(*iv, v, c.forma == Forma::Single))
                r << QStringLiteral("%1 di %2 = %3").arg(nome, dove, TestoGenerale(v, QStringLiteral(",")));
        });
    };
    // The runs' tables describe parts of one object, so each is walked over the same DatiProgetto.
    for (const RunDatiProgetto &run : RunFileDatiProgetto)
        controlla(*run.campi, &DatiProgetto, QStringLiteral("dati del progetto"));
    // Slots are numbered from 1: entry 0 is not read, and the number shown to the user is the
    // index itself. Unused slots are skipped, so whatever numbers they still hold are not
    // reported. The two loops below follow the same rule.
    for (int n = 1; n <= MaxStruttureEdilizieTipo; ++n)
        if (SlotUsato(StruttureEdilizieTipo[std::size_t(n)].usato))
            controlla(CampiStrutturaEdiliziaTipo, &StruttureEdilizieTipo[std::size_t(n)],
                      QStringLiteral("struttura tipo S%1").arg(n));
    for (int n = 1; n <= MaxPontiTermiciTipo; ++n)
        if (SlotUsato(PontiTermiciTipo[std::size_t(n)].usato))
            controlla(CampiPonteTermicoTipo, &PontiTermiciTipo[std::size_t(n)], QStringLiteral("ponte termico tipo %1").arg(n));
    for (int n = 1; n <= MaxStruttureEdilizie; ++n)
        if (SlotUsato(StruttureEdilizie[std::size_t(n)].usato))
            controlla(CampiStrutturaEdilizia, &StruttureEdilizie[std::size_t(n)],
                      QStringLiteral("struttura disperdente n. %1").arg(n));
    return r;
}

// The floats and doubles of a table the file holds, by their place in the record: what the check for
// values that are no number reads. The check runs after every calculation and nearly always finds
// none, so it makes no names; the slot tables reach their fields as members of the record, at the
// same place in every slot.
struct NumeriRecord {
    // Byte offsets from the start of the outermost record. Floats and doubles are kept apart
    // because reading one back takes its size and type. Integer fields are not collected, since an
    // int can hold neither a NaN nor an infinity.
    std::vector<std::ptrdiff_t> singoli, doppi;
};

// Appends to `n` and calls itself for nested records. `record` moves inward with each call while
// `base` stays at the outermost record, so the offsets add up: a float 8 bytes into a record that
// itself begins 40 bytes in is noted as 48.
void RaccogliNumeri(const TabellaCampi &t, void *record, const char *base, NumeriRecord &n)
{
    for (const Campo &c : t.campi) {
        // Must come before the next test: a Record is neither a Single nor a Double, so that test
        // would drop it together with the numbers inside it.
        if (c.forma == Forma::Record) {
            RaccogliNumeri(*c.sotto, c.accesso(record), base, n);
            continue;
        }
        if ((c.forma != Forma::Single && c.forma != Forma::Double) || c.file == NelFile::No)
            continue;
        // A `conteggio` above 0 marks an array whose first index is `primo`; otherwise the field
        // is a single value, visited once with index 0. With primo 1 and conteggio 12 the index
        // runs from 1 to 12; with conteggio 0 the end is 1, only index 0 is visited and `primo`
        // plays no part.
        const int primo = c.conteggio > 0 ? c.primo : 0;
        const int fine = primo + (c.conteggio > 0 ? c.conteggio : 1);
        for (int i = primo; i < fine; ++i) {
            // The element's address less `base` is the offset. It can be used on other records
            // only because the element lies inside the record: a field kept in separately
            // allocated memory would give a distance that means nothing for the next slot.
            const char *v = c.forma == Forma::Single ? reinterpret_cast<const char *>(&c.rif<float>(record, i))
                                                     : reinterpret_cast<const char *>(&c.rif<double>(record, i));
            (c.forma == Forma::Single ? n.singoli : n.doppi).push_back(v - base);
        }
    }
}

// Starts the collection with the record as its own base. The record must be a live object of the
// type the table describes, because the table's accessors are applied to it.
NumeriRecord NumeriDi(const TabellaCampi &t, void *record)
{
    NumeriRecord n;
    RaccogliNumeri(t, record, static_cast<const char *>(record), n);
    return n;
}

// Applies offsets collected earlier to a record and stops at the first NaN or infinity. The record
// must have the same type as the one the offsets came from; with another type unrelated bytes
// would be read as numbers.
bool NonNumerico(const NumeriRecord &n, const void *record)
{
    const char *base = static_cast<const char *>(record);
    for (const std::ptrdiff_t o : n.singoli) {
        float v;
        // Copies the bytes out instead of casting the char pointer to a float pointer, which keeps
        // the read within the language's aliasing and alignment rules whatever the offset is.
        std::memcpy(&v, base + o, sizeof v);
        if (!std::isfinite(v))
            return true;
    }
    for (const std::ptrdiff_t o : n.doppi) {
        double v;
        std::memcpy(&v, base + o, sizeof v);
        if (!std::isfinite(v))
            return true;
    }
    return false;
}

// The offsets are collected at the first used slot and serve for all the later ones, so the table
// is gone through at most once per call, and not at all when no slot is used. `ultimo` must be
// lower than N, because slots 1..ultimo are read and entry 0 is left out.
template <class R, std::size_t N>
bool NonNumericoSlot(const TabellaCampi &t, std::array<R, N> &slot, int ultimo)
{
    std::optional<NumeriRecord> numeri;
    for (int n = 1; n <= ultimo; ++n) {
        R &r = slot[std::size_t(n)];
        if (!SlotUsato(r.usato))
            continue;
        if (!numeri)
            numeri = NumeriDi(t, &r);
        if (NonNumerico(*numeri, &r))
            return true;
    }
    return false;
}

// The quick yes or no that runs ahead of the walk with names, ending at the first value found. It
// has to cover the same tables and slots as ValoriDaSegnalareProgetto: a table added only there
// could hold a NaN that ValoriNonNumericiProgetto does not report, because this check would have
// answered false.
bool ValoriNonNumericiPresenti()
{
    for (const RunDatiProgetto &run : RunFileDatiProgetto)
        if (NonNumerico(NumeriDi(*run.campi, &DatiProgetto), &DatiProgetto))
            return true;
    return NonNumericoSlot(CampiStrutturaEdiliziaTipo, StruttureEdilizieTipo, MaxStruttureEdilizieTipo) ||
           NonNumericoSlot(CampiPonteTermicoTipo, PontiTermiciTipo, MaxPontiTermiciTipo) ||
           NonNumericoSlot(CampiStrutturaEdilizia, StruttureEdilizie, MaxStruttureEdilizie);
}
} // namespace

namespace {
// A value copied into a field: refused when it is no number or lies outside the field's range.
std::optional<CampoRifiutato> Rifiutato(DoveCampo dove, const Campo &c, const QString &nome, double v)
{
    // The interval is fetched before the value is judged because it is needed twice: for the test
    // and, on a refusal, for the bounds in the message.
    const std::optional<Intervallo> iv = IntervalloCampo(dove, nome.toStdString());
    // The finite test stands apart from the range because a field without a row skips
    // ValoreAmmesso altogether, and a NaN would then be accepted. A finite value in such a field
    // is always accepted.
    if (std::isfinite(v) && (!iv || ValoreAmmesso(*iv, v, c.forma == Forma::Single)))
        return std::nullopt;
    // The 0 to 0 interval is used only for a non-number in a field that has no row: a finite value
    // gets this far only after failing a range it does have.
    return CampoRifiutato{nome, v, iv.value_or(Intervallo{0, 0})};
}
} // namespace

// Asks for both kinds, non-numbers and values outside their range, and so pays for a lookup by
// name at each numeric field the walk visits.
QStringList ValoriFuoriIntervalloProgetto() { return ValoriDaSegnalareProgetto(true); }

// When the quick check finds nothing, the answer is an empty list and no name is built. Otherwise
// the data is gone through a second time to name the fields, without looking at ranges.
QStringList ValoriNonNumericiProgetto() { return ValoriNonNumericiPresenti() ? ValoriDaSegnalareProgetto(false) : QStringList{}; }

// Answers with the first refused field in the order of the walk, or nullopt when the record can be
// accepted. It only reads the record; keeping it out of the project is up to the caller.
std::optional<CampoRifiutato> CampoFuoriIntervallo(const TabellaCampi &tabella, void *record)
{
    std::optional<CampoRifiutato> r;
    // A table without a place gives nullopt before the record is read, so that answer does not
    // mean its numbers were looked at.
    const std::optional<DoveCampo> d = DoveDiTabella(tabella);
    if (!d)
        return r;
    PercorriCampi(tabella, record, [&](const Campo &c, const QString &nome, void *rec, int i) {
        // The callback returns nothing with which to end the walk, so after the first refusal the
        // remaining calls leave at once. Without the test on `r` a later accepted field would
        // overwrite the refusal with nullopt.
        if (r || !Numerica(c.forma) || c.file == NelFile::No)
            return;
        r = Rifiutato(*d, c, nome, Valore(c, rec, i));
    });
    return r;
}

// Builds the message for the user from the refusal alone and reads nothing from the project, so it
// can be called after the data has been put back.
QString TestoCopiaRifiutata(const QString &archivio, const QString &riga, const CampoRifiutato &c)
{
    // A NaN or an infinity is given in words, because it has no figure to set beside the two
    // bounds.
    const QString valore = std::isfinite(c.valore) ? TestoGenerale(c.valore, QStringLiteral(",")) : QStringLiteral("non numerico");
    // The row fills %1 and the archive %2, the reverse of the parameters' order. The texts are all
    // given in one arg call, which replaces the markers in a single pass: a "%3" inside a row's or
    // archive's name stays as text, whereas chained calls would take it for a marker.
    return QStringLiteral("Il record %1 dell'archivio %2 dà al campo «%3» il valore %4, fuori dall'intervallo da %5 a %6 "
                          "che il progetto accetta: il record non è stato copiato nel progetto, che non è cambiato. "
                          "Correggere il valore nell'archivio e ripetere l'operazione.")
        .arg(riga, archivio, c.campo, valore, TestoGenerale(c.intervallo.minimo, QStringLiteral(",")),
             TestoGenerale(c.intervallo.massimo, QStringLiteral(",")));
}

// Copies the whole of DatiProgetto at this moment, so the object must be created before the
// archive's row is written into the project; created later, it would take the new values for the
// old ones and find no difference. The copy is held on the heap rather than inside this object.
CopiaDaArchivio::CopiaDaArchivio() : prima_(std::make_unique<TipoDatiProgetto>(DatiProgetto)) {}

// Defaulted here, where TipoDatiProgetto is a complete type, as deleting it through the unique_ptr
// requires. It frees the copy and puts nothing back: without a refusal or a call to Ripristina the
// new data stays.
CopiaDaArchivio::~CopiaDaArchivio() = default;

// Puts back the whole of DatiProgetto, so any other change made to it since the construction is
// lost too. Data held outside that object is not touched. The copy is kept, and a second call
// gives the same result.
void CopiaDaArchivio::Ripristina() { DatiProgetto = *prima_; }

// Called after the row has been written into DatiProgetto. It compares the numeric fields with the
// copy and judges only those that changed, so a value that was already outside its range does not
// stop an unrelated copy. nullopt means that the new data stays; otherwise the data has already
// been put back when the text is returned.
std::optional<QString> CopiaDaArchivio::Rifiuto(const QString &archivio, const QString &riga)
{
    std::optional<CampoRifiutato> r;
    // The two objects have the same type and layout, so they are handled as bytes: a distance
    // measured from `ora` leads to the same field when added to `prima`.
    char *ora = reinterpret_cast<char *>(&DatiProgetto);
    const char *prima = reinterpret_cast<const char *>(prima_.get());
    // The runs' tables and their special elements' (an intervention's generator copy among them), all
    // over the project's data.
    std::vector<const TabellaCampi *> tabelle;
    for (const RunDatiProgetto &run : RunFileDatiProgetto) {
        tabelle.push_back(run.campi);
        // A special element may come without a table; its null pointer must be left out, since the
        // loop below dereferences each entry.
        for (const ElementoSpeciale &e : run.speciali)
            if (e.campi)
                tabelle.push_back(e.campi);
    }
    for (const TabellaCampi *t : tabelle) {
        PercorriCampi(*t, &DatiProgetto, [&](const Campo &c, const QString &nome, void *rec, int i) {
            // Only the first refusal is kept, since one is enough to undo the copy and the message
            // names a single field.
            if (r || !Numerica(c.forma) || c.file == NelFile::No)
                return;
            // The same field of the data as they were, at the same place in the record.
            const std::ptrdiff_t dove = static_cast<char *>(rec) - ora;
            // A record that lies outside DatiProgetto has no counterpart in the copy, so adding
            // its distance to `prima` would read beyond the copy's memory. Such a record is passed
            // over. The sign is tested first because a negative distance turned into size_t would
            // become a huge number.
            if (dove < 0 || std::size_t(dove) >= sizeof(TipoDatiProgetto))
                return;
            // `rec` is the record that directly holds the field, possibly a nested one, so the
            // distance leads to the same nested record in the copy and the index `i` is used
            // unchanged on both sides.
            const double v = Valore(c, rec, i);
            // The const_cast is there only because Valore takes a plain void pointer; it reads
            // through it, and the copy stays as it was.
            const double v0 = Valore(c, const_cast<char *>(prima) + dove, i);
            // An unchanged value is not judged. If a field held 500 against a maximum of 100
            // before the copy and still does, it is left alone; if the row changed it from 50 to
            // 500, it goes on to Rifiutato.
            if (v == v0)
                return;
            // Gives nullopt for an accepted value, which leaves `r` empty and lets the walk go on
            // to the next changed field.
            r = Rifiutato(DoveCampo::DatiProgetto, c, nome, v);
        });
    }
    if (!r)
        return std::nullopt;
    // Putting the data back does not disturb the message: `r` holds its own name, value and
    // interval, so the text still shows the refused value and not the one now restored.
    Ripristina();
    return TestoCopiaRifiutata(archivio, riga, *r);
}
