#include "model/libreria.h"

using M = MaterialeStrato;
const TabellaCampi CampiMaterialeStrato{"MaterialeStrato", {
    FuoriDalFile(campo<&M::usato>("usato", Forma::TestoFisso, "N", 1)),
    campo<&M::descrizione>("descrizione", Forma::TestoFisso, "", LunghezzaDescrizioneMateriale),
    campo<&M::tipologia>("tipologia", Forma::TestoFisso, "", LunghezzaTipologiaMateriale),
    campo<&M::densita>("densità", 0),
    campo<&M::permeabilita1>("permeabilità1", 0),
    campo<&M::permeabilita2>("permeabilità2", 0),
    campo<&M::conducibilita>("conducibilità", 0),
    campo<&M::capacita_termica>("capacità_termica", 0),
    campo<&M::resistenza_vapore>("resistenza_vapore", 0),
    campo<&M::maggiorazione>("maggiorazione", 0),
    campo<&M::conduttanza>("conduttanza", 0),
}};

using St = Strato;
const TabellaCampi CampiStrato{"Strato", {
    campo<&St::spessore>("spessore", 0),
    sottorecord<&St::materiale>("", CampiMaterialeStrato),
    campo<&St::calcola_massa_superficiale>("calcola_massa_superficiale", Forma::Booleano, Vuoto::Invariato()),
    campo<&St::posizione>("posizione", Vuoto::Invariato()),
    campo<&St::pattern>("pattern", Vuoto::Invariato()),
    FuoriDalFile(campo<&St::customPattern>("customPattern", Vuoto::Invariato())),
}};

using Se = Serramento;
const TabellaCampi CampiSerramento{"Serramento", {
    campo<&Se::area_vetro>("area_vetro", 0),
    campo<&Se::spessore_vetro>("spessore_vetro", 0),
    campo<&Se::trasm_vetro>("trasm_vetro", 0),
    campo<&Se::area_telaio>("area_telaio", 0),
    campo<&Se::spessore_telaio>("spessore_telaio", 0),
    campo<&Se::trasm_telaio>("trasm_telaio", 0),
    campo<&Se::res_inter>("res_inter", 0),
    campo<&Se::n_vetri>("n_vetri", 1),
    campo<&Se::perimetro_vetro>("perimetro_vetro", 0),
    campo<&Se::trasm_lineica>("trasm_lineica", 0),
    campo<&Se::trasmittanza_vetrata>("trasmittanza_vetrata", 0),
    campo<&Se::tipo_dimensioni>("tipo_dimensioni", -1),
    campo<&Se::tipo_emiss>("tipo_emiss", -1),
    campo<&Se::tipo_gas>("tipo_gas", -1),
    campo<&Se::tipo_telaio>("tipo_telaio", -1),
    campo<&Se::tipo_vetrata>("tipo_vetrata", -1),
}};

using Pa = PannelloSerramento;
const TabellaCampi CampiPannelloSerramento{"PannelloSerramento", {
    campo<&Pa::area_pannello>("area_pannello", 0),
    campo<&Pa::perimetro_pannello>("perimetro_pannello", 0),
    campo<&Pa::trasm_lineica_pannello>("trasm_lineica_pannello", 0),
    campo<&Pa::trasm_pannello>("trasm_pannello", 0),
}};

using T = StrutturaEdiliziaTipo;
const TabellaCampi CampiStrutturaEdiliziaTipo{"StrutturaEdiliziaTipo", {
    FuoriDalFile(campo<&T::usato>("usato", Forma::TestoFisso, "N", 1)),
    campo<&T::descrizione>("descrizione", " "),
    campo<&T::categoria>("categoria", " "),
    campo<&T::adduttanza_interna>("adduttanza_interna", 7.692),
    campo<&T::resistenza_termica_sup_esterna>("resistenza_termica_sup_esterna", 0.04),
    campo<&T::resistenza_termica_sup_interna>("resistenza_termica_sup_interna", 0.13),
    campo<&T::Ci>("Ci", 0),
    campo<&T::Yie>("Yie", 0),
    campo<&T::adduttanza_esterna>("adduttanza_esterna", 25),
    campo<&T::trasmittanza>("trasmittanza", 0),
    campo<&T::resistenza_termica>("resistenza_termica", 0),
    campo<&T::spessore_totale>("spessore_totale", 0),
    // The file writes "O" when the field holds exactly "O" and "V" for anything else.
    campo<&T::tipos>("tipos", Forma::TestoFisso, "O", 1),
    campo<&T::emissivita>("emissività", 0),
    campo<&T::nserr>("nserr", 0),
    campo<&T::resistenza_interspazio>("resistenza_interspazio", 0),
    campo<&T::resistenza_tapparella>("resistenza_tapparella", 0),
    campo<&T::massa_frontale>("massa_frontale", Vuoto::Invariato()),
    // Written only when ticked, so files without it read as not ticked.
    campo<&T::isolamento_interno>("isolamento_interno", Forma::Booleano, 0),
}};

using PT = PonteTermicoTipo;
const TabellaCampi CampiPonteTermicoTipo{"PonteTermicoTipo", {
    FuoriDalFile(campo<&PT::usato>("usato", Forma::TestoFisso, "N", 1)),
    campo<&PT::descrizione>("descrizione", " "),
    campo<&PT::tipologia>("tipologia", "000"),
    campo<&PT::trasm_lin>("trasm_lin", 0),
    // Values copied from the thermal-bridge archive; only older files carry them.
    SoloInLettura(campo<&PT::R_parete1>("R_parete1", 0)),
    SoloInLettura(campo<&PT::R_parete2>("R_parete2", 0)),
    SoloInLettura(campo<&PT::s1>("s1", 0)),
    SoloInLettura(campo<&PT::s2>("s2", 0)),
    SoloInLettura(campo<&PT::l1>("l1", 0)),
    SoloInLettura(campo<&PT::l2>("l2", 0)),
    SoloInLettura(campo<&PT::A>("A", 0)),
    SoloInLettura(campo<&PT::cond_met>("cond_met", 0)),
    SoloInLettura(campo<&PT::spes_met>("spes_met", 0)),
}};

// Pipes, ducts and lighting zones have no blank record: a new project erases their tables.
namespace {

using Tu = Tubazione;
const Vuoto nessuno = Vuoto::Invariato();

// Order of the heating network's elements.
std::vector<Campo> CampiTubazioneRiscaldamento()
{
    return {
        FuoriDalFile(campo<&Tu::usato>("usato", Forma::TestoFisso, nessuno, 1)),
        campo<&Tu::lunghezza>("lunghezza", nessuno),
        campo<&Tu::trasmittanza_lineica>("trasmittanza_lineica", nessuno),
        campo<&Tu::trasmittanza_lineica_tipo>("trasmittanza_lineica_tipo", nessuno),
        campo<&Tu::trasmittanza_lineica_di>("trasmittanza_lineica_di", nessuno),
        campo<&Tu::trasmittanza_lineica_deltatetafa>("trasmittanza_lineica_deltatetafa", nessuno),
        campo<&Tu::trasmittanza_lineica_spes1>("trasmittanza_lineica_spes1", nessuno),
        campo<&Tu::trasmittanza_lineica_lambda1>("trasmittanza_lineica_lambda1", nessuno),
        campo<&Tu::trasmittanza_lineica_spes2>("trasmittanza_lineica_spes2", nessuno),
        campo<&Tu::trasmittanza_lineica_lambda2>("trasmittanza_lineica_lambda2", nessuno),
        campo<&Tu::trasmittanza_lineica_spes3>("trasmittanza_lineica_spes3", nessuno),
        campo<&Tu::trasmittanza_lineica_lambda3>("trasmittanza_lineica_lambda3", nessuno),
        campo<&Tu::trasmittanza_lineica_lambdaG>("trasmittanza_lineica_lambdaG", nessuno),
        campo<&Tu::tipo_tubo>("tipo_tubo", nessuno),
        campo<&Tu::trasmittanza_lineica_z>("trasmittanza_lineica_z", nessuno),
        campo<&Tu::trasmittanza_lineica_E>("trasmittanza_lineica_E", nessuno),
        campo<&Tu::temp_ambiente_tipo>("temp_ambiente_tipo", nessuno),
        campo<&Tu::posizione_tubazione>("posizione_tubazione", nessuno),
        campo<&Tu::locale_non_riscaldato_tipo>("locale_non_riscaldato_tipo", nessuno),
        campo<&Tu::coefficiente_recuperabilita>("coefficiente_recuperabilita", nessuno),
        campo<&Tu::temp_fluido_tipo>("temp_fluido_tipo", nessuno),
        campo<&Tu::temp_fluido_temperatura_mandata>("temp_fluido_temperatura_mandata", nessuno),
        campo<&Tu::temp_fluido_temperatura_ritorno>("temp_fluido_temperatura_ritorno", nessuno),
        campo<&Tu::portata_acqua>("portata_acqua", nessuno),
        campo<&Tu::temp_fluido_temperatura_setpoint>("temp_fluido_temperatura_setpoint", nessuno),
        campo<&Tu::temp_fluido_esponente_curva_caratteristica>("temp_fluido_esponente_curva_caratteristica", nessuno),
        campo<&Tu::temp_fluido_potenza_nominale_terminali>("temp_fluido_potenza_nominale_terminali", nessuno),
        campo<&Tu::temp_fluido_costante_B>("temp_fluido_costante_B", nessuno),
        campo<&Tu::temp_fluido_differenza_temperatura_progetto>("temp_fluido_differenza_temperatura_progetto", nessuno),
        campo<&Tu::temp_fluido_tipo_regolazione>("temp_fluido_tipo_regolazione", nessuno),
        campo<&Tu::descrizione>("descrizione", nessuno),
    };
}

// The hot-water network writes the same elements but `posizione_tubazione` last, and never
// `portata_acqua` (which it neither writes nor reads).
std::vector<Campo> CampiTubazioneAcquaCalda()
{
    std::vector<Campo> campi = CampiTubazioneRiscaldamento();
    std::vector<Campo> risultato;
    Campo posizione{}, portata{};
    for (const Campo &c : campi) {
        if (qstrcmp(c.elemento, "posizione_tubazione") == 0)
            posizione = c;
        else if (qstrcmp(c.elemento, "portata_acqua") == 0)
            portata = c;
        else
            risultato.push_back(c);
    }
    risultato.push_back(posizione);
    risultato.push_back(FuoriDalFile(portata));
    return risultato;
}

} // namespace

const TabellaCampi CampiTubazione{"Tubazione", CampiTubazioneRiscaldamento()};
const TabellaCampi CampiTubazioneACS{"Tubazione", CampiTubazioneAcquaCalda()};

using C = Condotta;
const TabellaCampi CampiCondotta{"Condotta", {
    FuoriDalFile(campo<&C::usato>("usato", Forma::TestoFisso, Vuoto::Invariato(), 1)),
    campo<&C::lunghezza>("lunghezza", Vuoto::Invariato()),
    campo<&C::trasmittanza_lineica_isolante>("trasmittanza_lineica_isolante", Vuoto::Invariato()),
    campo<&C::inizia>("inizia", Vuoto::Invariato()),
    campo<&C::fine>("fine", Vuoto::Invariato()),
    campo<&C::ubicazione>("ubicazione", Vuoto::Invariato()),
    campo<&C::spessore_isolante>("spessore_isolante", Vuoto::Invariato()),
    campo<&C::l1>("l1", Vuoto::Invariato()),
    campo<&C::l2>("l2", Vuoto::Invariato()),
    campo<&C::tipologia>("tipologia", Vuoto::Invariato()),
    campo<&C::descrizione>("descrizione", Vuoto::Invariato()),
    campo<&C::zone_servite>("zone_servite", Vuoto::Invariato()),
}};

using ZI = ZonaIlluminazione;
const TabellaCampi CampiZonaIlluminazione{"ZonaIlluminazione", {
    FuoriDalFile(campo<&ZI::usato>("usato", Forma::TestoFisso, Vuoto::Invariato(), 1)),
    campo<&ZI::superfice>("superfice", Vuoto::Invariato()),
    campo<&ZI::zona_termica>("zona_termica", Vuoto::Invariato()),
    campo<&ZI::potenza_elettrica_illuminazione>("potenza_elettrica_illuminazione", Vuoto::Invariato()),
    campo<&ZI::sistema_controllo_illuminazione>("sistema_controllo_illuminazione", Vuoto::Invariato()),
    campo<&ZI::tipologia_zona_illuminazione>("tipologia_zona_illuminazione", Vuoto::Invariato()),
    campo<&ZI::penetrazione_luce_illuminazione>("penetrazione_luce_illuminazione", Vuoto::Invariato()),
    campo<&ZI::controllo_luce_illuminazione>("controllo_luce_illuminazione", Vuoto::Invariato()),
    campo<&ZI::impianto_installato_illuminazione>("impianto_installato_illuminazione", Vuoto::Invariato()),
    campo<&ZI::lx_illuminazione>("lx_illuminazione", Vuoto::Invariato()),
    campo<&ZI::descrizione>("descrizione", Vuoto::Invariato()),
    campo<&ZI::Foc>("Foc", Vuoto::Invariato()),
    campo<&ZI::Fa>("Fa", Vuoto::Invariato()),
}};
