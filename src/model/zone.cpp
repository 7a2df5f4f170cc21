#include "model/zone.h"

// Fields the slot flag and the computed or historical values aside, each table follows the order of
// the project file's element, so that the writer can walk it as it stands.

using R = RaffrescamentoZona;
const TabellaCampi CampiRaffrescamentoZona{"RaffrescamentoZona", {
    campo<&R::temperatura_raffrescamento>("temperatura_raffrescamento", 26),
    campo<&R::ComboTipologiaTerminali>("ComboTipologiaTerminali", -1),
    campo<&R::ComboTipologiaRegolazione>("ComboTipologiaRegolazione", -1),
    campo<&R::ComboTipologiaSistema>("ComboTipologiaSistema", -1),
    campo<&R::ComboTipologiaMacchina>("ComboTipologiaMacchina", 0),
    campo<&R::ComboTipologiaAzionamento>("ComboTipologiaAzionamento", 0),
    campo<&R::PotenzaMacchinaFrigorifera>("PotenzaMacchinaFrigorifera", 0),
    campo<&R::ComboVelocitaVentilatore>("ComboVelocitaVentilatore", 0),
    campo<&R::ComboFattoreSporcamento>("ComboFattoreSporcamento", 1),
    campo<&R::percentuale_portata_nominale_interna>("percentuale_portata_nominale_interna", 100),
    campo<&R::percentuale_portata_nominale_esterna>("percentuale_portata_nominale_esterna", 100),
    campo<&R::lunghezza_equivalente>("lunghezza_equivalente", 7.5),
    campo<&R::percentuale_portata_acqua>("percentuale_portata_acqua", 100),
    campo<&R::percentuale_portata_glicole>("percentuale_portata_glicole", 0),
    campo<&R::differenza_temperatura_riferimento>("differenza_temperatura_riferimento", 5),
    campo<&R::valvola_press_term>("valvola_press_term", 0),
    campo<&R::impianto_installato>("impianto_installato", 0),
    campo<&R::acqua_condensazione_portata_fissa>("acqua_condensazione_portata_fissa", 0),
    campo<&R::EER1>("EER1", 2.35),
    campo<&R::EER2>("EER2", 2.66),
    campo<&R::EER3>("EER3", 2.94),
    campo<&R::EER4>("EER4", 2.83),
}};

using V = VentilazioneZona;
const TabellaCampi CampiVentilazioneZona{"VentilazioneZona", {
    campo<&V::ventilazione_naturale_tasso_minimo>("ventilazione_naturale_tasso_minimo", 0),
    campo<&V::ventilazione_naturale_tipo_ambiente>("ventilazione_naturale_tipo_ambiente", 0),
    campo<&V::ventilazione_naturale_destinazione_uso>("ventilazione_naturale_destinazione_uso", 0),
    campo<&V::ventilazione_naturale_Fve_t>("ventilazione_naturale_Fve_t", 1),
    campo<&V::ventilazione_meccanica_Qve_op>("ventilazione_meccanica_Qve_op", 0),
    campo<&V::ventilazione_meccanica_Qve_os>("ventilazione_meccanica_Qve_os", 0),
    campo<&V::ventilazione_meccanica_ns>("ventilazione_meccanica_ns", 0.06),
    campo<&V::ventilazione_meccanica_destinazione_uso>("ventilazione_meccanica_destinazione_uso", 0),
    campo<&V::ventilazione_meccanica_Fve_t>("ventilazione_meccanica_Fve_t", 1),
    campo<&V::ventilazione_meccanica_Qve_0>("ventilazione_meccanica_Qve_0", 0),
    campo<&V::ventilazione_meccanica_FCve>("ventilazione_meccanica_FCve", 1),
    campo<&V::ventilazione_meccanica_tipo_sensore>("ventilazione_meccanica_tipo_sensore", 0),
    campo<&V::ventilazione_meccanica_tipo_costruzione>("ventilazione_meccanica_tipo_costruzione", 0),
    campo<&V::ventilazione_meccanica_permeabilita>("ventilazione_meccanica_permeabilita", 0),
    campo<&V::ventilazione_meccanica_schermatura>("ventilazione_meccanica_schermatura", 0),
    campo<&V::ventilazione_meccanica_ventilatore>("ventilazione_meccanica_ventilatore", 0),
    campo<&V::ventilazione_meccanica_free_cooling>("ventilazione_meccanica_free_cooling", 0),
}};

using S = Spazio;
const TabellaCampi CampiSpazio{"spazio", {
    FuoriDalFile(campo<&S::usato>("usato", Forma::TestoFisso, "N", 1)),
    campo<&S::zona_termica>("zona_termica", 0),
    campo<&S::superficie>("superficie", 0),
    campo<&S::altezza>("altezza", 0),
    campo<&S::descrizione>("descrizione", ""),
    campo<&S::piano>("piano", 0),
    campo<&S::servizio_presente_H>("servizio_presente_H", 0),
    campo<&S::servizio_presente_C>("servizio_presente_C", 0),
    campo<&S::servizio_presente_W>("servizio_presente_W", 0),
    campo<&S::servizio_presente_V>("servizio_presente_V", 0),
    campo<&S::servizio_presente_L>("servizio_presente_L", 0),
    campo<&S::servizio_presente_T>("servizio_presente_T", 0),
}};

using Z = ZonaTermica;
const TabellaCampi CampiZonaTermica{"ZonaTermica", {
    FuoriDalFile(campo<&Z::usato>("usato", Forma::TestoFisso, "N", 1)),
    campo<&Z::temperatura_interna>("temperatura_interna", 0),
    campo<&Z::volume>("volume", 0),
    campo<&Z::numero_ricambi_aria>("numero_ricambi_aria", 0.5),
    campo<&Z::superficie>("superficie", 0),
    campo<&Z::numeroEnt>("numeroEnt", Forma::Long, Vuoto::Invariato()),
    campo<&Z::tipo_erogazione>("tipo_erogazione", 1),
    campo<&Z::tipo_terminale_erogazione>("tipo_terminale_erogazione", 0),
    campo<&Z::tipo_parete>("tipo_parete", 0),
    campo<&Z::temp_mandata_min_65>("temp_mandata_min_65", 0),
    campo<&Z::tipo_altezza_interna>("tipo_altezza_interna", 0),
    campo<&Z::fattore_correzione_pannelli_radianti>("fattore_correzione_pannelli_radianti", 1),
    campo<&Z::rendimento_emissione>("rendimento_emissione", 0),
    campo<&Z::potenza_ausiliari_pannelli_radianti>("potenza_ausiliari_pannelli_radianti", 0),
    campo<&Z::potenza_totale_pannelli_radianti>("potenza_totale_pannelli_radianti", 0),
    campo<&Z::modalita_funzionamento_ausiliari_pannelli_radianti>("modalita_funzionamento_ausiliari_pannelli_radianti", 0),
    campo<&Z::tipo_rendimento_emissione>("tipo_rendimento_emissione", Vuoto::Invariato()),
    campo<&Z::potenza_elettrica_illuminazione>("potenza_elettrica_illuminazione", 0),
    campo<&Z::Foc>("Foc", 1),
    campo<&Z::Fa>("Fa", 0.8),
    campo<&Z::sistema_controllo_illuminazione>("sistema_controllo_illuminazione", 0),
    campo<&Z::tipologia_zona_illuminazione>("tipologia_zona_illuminazione", 0),
    campo<&Z::penetrazione_luce_illuminazione>("penetrazione_luce_illuminazione", 1),
    campo<&Z::impianto_installato_illuminazione>("impianto_installato_illuminazione", 0),
    campo<&Z::controllo_luce_illuminazione>("controllo_luce_illuminazione", 0),
    campo<&Z::lx_illuminazione>("lx_illuminazione", 500),
    campo<&Z::volume_lordo>("volume_lordo", 0),
    campo<&Z::capacita_termica>("capacità_termica", 0),
    campo<&Z::nf>("nf", 0),
    campo<&Z::superfice_utile>("superfice_utile", 0),
    campo<&Z::no>("no", 0),
    campo<&Z::tac>("tac", 0),
    campo<&Z::etav>("etav", 0),
    campo<&Z::nx>("nx", 0),
    campo<&Z::tipo_ventilazione>("tipo_ventilazione", 0),
    campo<&Z::tipof>("tipof", Forma::TestoFisso, "C", 1),
    campo<&Z::nag>("nag", 0),
    campo<&Z::ndg>("ndg", 0),
    campo<&Z::tla>("tla", 0),
    campo<&Z::etae>("etae", 1),
    campo<&Z::etac>("etac", 1),
    campo<&Z::tipo_capacita_termica>("tipo_capacita_termica", 0),
    campo<&Z::tipo_intonaco>("tipo_intonaco", -1),
    campo<&Z::tipo_pareti_esterne>("tipo_pareti_esterne", -1),
    campo<&Z::tipo_pavimentazione>("tipo_pavimentazione", -1),
    campo<&Z::tipo_isolamento>("tipo_isolamento", -1),
    campo<&Z::tipo_terminale>("tipo_terminale", 0),
    campo<&Z::temp_mandata>("temp_mandata", 80),
    campo<&Z::temp_ritorno>("temp_ritorno", 60),
    campo<&Z::esponente_curva_caratteristica>("esponente_curva_caratteristica", 1.3),
    campo<&Z::litri_giorno_acs>("litri_giorno_acs", 0),
    campo<&Z::potenza_termica_progetto_terminali>("potenza_termica_progetto_terminali", 0),
    campo<&Z::temperatura_set_point>("temperatura_set_point", 0),
    // Data of the older zone model that only older files carry.
    SoloInLettura(campo<&Z::occ>("occ", 0)),
    SoloInLettura(campo<&Z::appele>("appele", 0)),
    SoloInLettura(campo<&Z::appill>("appill", 0)),
    SoloInLettura(campo<&Z::cuci>("cuci", 0)),
    SoloInLettura(campo<&Z::totapp>("totapp", 0)),
}};

using Sel = SelezioniZonaTermica;
const TabellaCampi CampiSelezioniZonaTermica{"SelezioniZonaTermica", {
    campo<&Sel::MassaTermicaIntonaco>("MassaTermicaIntonaco", -1),
    campo<&Sel::CapacitaTermica>("CapacitaTermica", 0),
    campo<&Sel::MassaTermicaIsolamento>("MassaTermicaIsolamento", -1),
    campo<&Sel::MassaTermicaPareti>("MassaTermicaPareti", -1),
    campo<&Sel::MassaTermicaPavimentazione>("MassaTermicaPavimentazione", -1),
    campo<&Sel::Emissione>("Emissione", -1),
    campo<&Sel::RegolazioneSistema>("RegolazioneSistema", 0),
    campo<&Sel::RegolazioneTipo11300>("RegolazioneTipo11300", -1),
    campo<&Sel::RegolazioneCaratteristiche11300>("RegolazioneCaratteristiche11300", -1),
    campo<&Sel::RegolazioneTipoTerminale11300>("RegolazioneTipoTerminale11300", -1),
    campo<&Sel::RegolazioneTipologia>("RegolazioneTipologia", 0),
    campo<&Sel::RegolazioneOttimizzatore>("RegolazioneOttimizzatore", 0),
    campo<&Sel::VentilazioneTipoEdificio>("VentilazioneTipoEdificio", -1),
    campo<&Sel::VentilazioneFacciate>("VentilazioneFacciate", -1),
    campo<&Sel::VentilazionePermeabilita>("VentilazionePermeabilità", -1),
    campo<&Sel::VentilazioneClasse>("VentilazioneClasse", -1),
}};

const TabellaCampi CampiZonaTermicaCoda{"ZonaTermica", {
    campo<&Z::Note>("Note", ""),
    sottorecord<&Z::raffrescamento>("raffrescamento_", CampiRaffrescamentoZona),
    sottorecord<&Z::ventilazione>("", CampiVentilazioneZona),
}};

using ZTC = ZonaATemperaturaCostante;
const TabellaCampi CampiZonaATemperaturaCostante{"ZonaATemperaturaCostante", {
    FuoriDalFile(campo<&ZTC::usato>("usato", Forma::TestoFisso, "N", 1)),
    campo<&ZTC::temperatura_interna>("temperatura_interna", 0),
    campo<&ZTC::volume>("volume", 0),
    campo<&ZTC::numero_ricambi_aria>("numero_ricambi_aria", 0.5),
    campo<&ZTC::numero_ricambi_aria_zt>("numero_ricambi_aria_zt", 0),
    campo<&ZTC::zona_termica>("zona_termica", 0),
    campo<&ZTC::numeroEnt>("numeroEnt", Forma::Long, Vuoto::Invariato()),
    campo<&ZTC::Note>("Note", ""),
}};

using ZNR = ZonaNonRiscaldata;
const TabellaCampi CampiZonaNonRiscaldata{"ZonaNonRiscaldata", {
    FuoriDalFile(campo<&ZNR::usato>("usato", Forma::TestoFisso, "N", 1)),
    campo<&ZNR::volume>("volume", 0),
    campo<&ZNR::numero_ricambi_aria>("numero_ricambi_aria", 0.5),
    campo<&ZNR::numero_ricambi_aria_zt>("numero_ricambi_aria_zt", 0),
    campo<&ZNR::zona_termica>("zona_termica", 0),
    campo<&ZNR::numeroEnt>("numeroEnt", Forma::Long, Vuoto::Invariato()),
    campo<&ZNR::Note>("Note", ""),
    campo<&ZNR::tipo_calcolo>("tipo_calcolo", 0),
    campo<&ZNR::Btrx>("Btrx", 0),
}};
