/*
 * Describes how the project record is laid out in the project file: tables of fields, each with an
 * element name, a form and a default, listed in the order of the elements. Small tables describe
 * the nested records and are hung under the project record by an access path and a name prefix,
 * which may be empty when the names are already complete. Tables whose names carry an
 * intervention, point or cell number are built in loops by functions; the others are plain lists.
 * The list of runs at the end puts the tables in file order and tells where the elements written
 * on a condition, or in a form of their own, are inserted. All the tables are constants filled
 * during static initialisation, and a nested table is defined before the one that hangs it.
 */
#include "model/dati_progetto.h"

#include "model/campi_supporto.h"

using namespace campi_supporto;

// The reference is bound once and nothing here frees the record, so it stays usable until the
// process ends. Assigning to it overwrites the shared contents and does not rebind it. The
// starting values are those the type gives its own members, since new is used without an
// initialiser.
TipoDatiProgetto &DatiProgettoPredefiniti = *new TipoDatiProgetto;   // large: kept on the heap

namespace {

using T = TipoDatiProgetto;
using DI = DatiImpianto11300;
using PC = DatiPompaCalore;
using RN = DatiRinnovabili;
using GA = GeneratoreArchivio;
using GC = GeneratoreCombustione;
using AP = DatiApe;
using MG = DatiMiglioramenti;
using BM = DatiBiomasse;
using TL = DatiTeleriscaldamento;
using CG = DatiCogenerazione;
using TR = DatiTrasporto;

// Decimal text without padding, so intervention 3 gives "3" and a name ends in "codiciREN3". The
// climate table pads its kinds to two digits ("Tipo03"); the two styles are part of the element
// names and cannot be exchanged.
QByteArray Numero(int n) { return QByteArray::number(n); }

// An amount of money: fixed point with four decimals.
Campo Importo(Campo c)
{
    // For an amount this member holds the number of decimals, where a fixed text uses a length for
    // its width in characters. The field comes in by value, so the change touches this copy and
    // the caller has to use the returned one.
    c.lunghezza = 4;
    return c;
}

// --- Records used in several places --------------------------------------------------------------

TabellaCampi CreaCampiRaffrescamento11300()
{
    // The file's order, which is not the record's.
    return {"DatiImpianto11300", {
        campo<&DI::ComboTipologiaSistema>("ComboTipologiaSistema", 0),
        campo<&DI::ComboTipologiaMacchina>("ComboTipologiaMacchina", 0),
        campo<&DI::ComboTipologiaAzionamento>("ComboTipologiaAzionamento", 0),
        campo<&DI::PotenzaMacchinaFrigorifera>("PotenzaMacchinaFrigorifera", 0),
        campo<&DI::ComboVelocitaVentilatore>("ComboVelocitaVentilatore", 0),
        campo<&DI::ComboFattoreSporcamento>("ComboFattoreSporcamento", 0),
        campo<&DI::percentuale_portata_nominale_interna>("percentuale_portata_nominale_interna", 0),
        campo<&DI::percentuale_portata_nominale_esterna>("percentuale_portata_nominale_esterna", 0),
        campo<&DI::lunghezza_equivalente>("lunghezza_equivalente", 0),
        campo<&DI::percentuale_portata_acqua>("percentuale_portata_acqua", 0),
        campo<&DI::percentuale_portata_glicole>("percentuale_portata_glicole", 0),
        campo<&DI::differenza_temperatura_riferimento>("differenza_temperatura_riferimento", 0),
        campo<&DI::valvola_press_term>("valvola_press_term", 0),
        campo<&DI::impianto_installato>("impianto_installato", 0),
        campo<&DI::acqua_condensazione_portata_fissa>("acqua_condensazione_portata_fissa", 0),
        campoVettore<&DI::EER, float>("EER", 1, 10, "%d", 0),
    }};
}

// The heat pump's table cannot be one plain list, because two matrices are interleaved in the
// middle of it. It holds 2 axis series, 6 x 8 cells with two entries each, and 19 closing entries:
// 2 + 96 + 19 = 117. The names have no scenario prefix; the three runs that nest the table add
// their own.
TabellaCampi CreaCampiPompaCalore()
{
    // The two axes of the matrices below: six hot-side temperatures, matching the loop over i, and
    // eight cold-source temperatures, matching the loop over j. A change in the size of an axis
    // has to be made in its loop as well. The element type is given explicitly and differs between
    // the two, float for the first and double for the second, following the record.
    std::vector<Campo> c{
        campoVettore<&PC::temperaturePozzoCaldo, float>("temperaturePozzoCaldo", 1, 6, "%d", 0),
        campoVettore<&PC::temperatureSorgenteFredda, double>("temperatureSorgenteFredda", 1, 8, "%d", 0),
    };
    // Output and COP of one cell stand side by side, the cold-source index running fastest.
    for (int i = 1; i <= 6; ++i) {
        // Everything of the name except the cold-source index, which the "%d" of the entry adds.
        // The text depends on i alone, so it is made once per row and shared by the eight entries
        // of that row.
        const char *potenza = Interna("potenze_termiche_" + Numero(i) + "_");
        const char *cop = Interna("COP_" + Numero(i) + "_");
        for (int j = 1; j <= 8; ++j) {
            // One entry per cell, with a count of 1: a single series of eight would put all the
            // outputs of a row before its first COP. For i = 2 and j = 3 the name is
            // "potenze_termiche_2_3" and the value is element 3 of row 2, three floats past the
            // start of the row; "COP_2_3" follows at once.
            c.push_back(Serie(potenza, Forma::Single, AccessoIndice<&PC::potenze_termiche_>(i), j, 1, "%d", sizeof(float), 0));
            c.push_back(Serie(cop, Forma::Single, AccessoIndice<&PC::COP_>(i), j, 1, "%d", sizeof(float), 0));
        }
    }
    // The closing fields are added after the matrices because they come after them in the file.
    // Putting them into the first list would be shorter but would change the order of the
    // elements.
    for (Campo f : {
             campo<&PC::TlimSorgFredda>("TlimSorgFredda", 0),
             campo<&PC::TlimPozzoCaldo>("TlimPozzoCaldo", 0),
             campo<&PC::Tbivalente>("Tbivalente", 0),
             campo<&PC::TlimDisRisc>("TlimDisRisc", 0),
             campo<&PC::TlimDisACS>("TlimDisACS", 0),
             campo<&PC::TempProgettoMandata>("TempProgettoMandata", 0),
             campo<&PC::TempProgettoRitorno>("TempProgettoRitorno", 0),
             campo<&PC::CheckPDC_raffrescamento>("CheckPDC_raffrescamento", 0),
             campo<&PC::ausiliari_distribuzione_potenza_elettrica>("ausiliari_distribuzione_potenza_elettrica", 0),
             campo<&PC::ausiliari_distribuzione_modalita_funzionamento>("ausiliari_distribuzione_modalita_funzionamento", 0),
             campo<&PC::ausiliari_distribuzione_velocita_funzionamento>("ausiliari_distribuzione_velocita_funzionamento", 0),
             campo<&PC::CaricoMinimoDiModulazione>("CaricoMinimoDiModulazione", 0),
             campo<&PC::FattoreCc>("FattoreCc", 0),
             campo<&PC::FattoreCd>("FattoreCd", 0),
             campo<&PC::sorgente_fredda_modalita>("sorgente_fredda_modalita", 0),
             campo<&PC::sorgente_fredda_temperatura>("sorgente_fredda_temperatura", 0),
             campoVettore<&PC::sorgente_fredda_temperature_mese, float>("sorgente_fredda_temperature_mese", 1, 12, "%d", 0),
             campo<&PC::sorgente_fredda_pompa_potenza_elettrica>("sorgente_fredda_pompa_potenza_elettrica", 0),
             campo<&PC::modalita_bivalente>("modalita_bivalente", 0),
         })
        c.push_back(f);
    // The vector is moved into the table, so c must not be used after this point.
    return {"DatiPompaCalore", std::move(c)};
}

// The renewables block under the names of one scenario: `prefisso` + member + `suffisso`, except the
// last member, which takes `prefissoUsaFotovoltaico` in place of `prefisso`.
TabellaCampi CreaCampiRinnovabili(const QByteArray &prefisso, const QByteArray &prefissoUsaFotovoltaico,
                                  const QByteArray &suffisso)
{
    // Puts the scenario's prefix and suffix around a member name. For intervention 3 the member
    // azimut becomes "datiApe_rinnovabili_azimut3"; for the improvement scenario, whose suffix is
    // empty, it becomes "miglioramenti_rinnovabili_azimut". The lambda refers to the function's
    // parameters and is used before the function returns.
    auto n = [&](const char *membro) { return Interna(prefisso + membro + suffisso); };
    // The record label is the same for every scenario and only the element names differ.
    // usaFotovoltaico has to stay last: for an intervention its element,
    // "datiApe_usaFotovoltaico3" for number 3, is the one the list of special elements names as
    // the place after which the substitution cells go.
    return {"DatiRinnovabili", {
        campo<&RN::inclinazione>(n("inclinazione"), 0),
        campo<&RN::azimut>(n("azimut"), 0),
        campo<&RN::tipo_superficie>(n("tipo_superficie"), 0),
        campo<&RN::fv_inclinazione>(n("fv_inclinazione"), 0),
        campo<&RN::fv_azimut>(n("fv_azimut"), 0),
        campo<&RN::fv_tipo_superficie>(n("fv_tipo_superficie"), 0),
        campo<&RN::fv_Kpv>(n("fv_Kpv"), 0),
        campo<&RN::fv_Kpv_scelta>(n("fv_Kpv_scelta"), 0),
        campo<&RN::fv_tipo_ventilazione>(n("fv_tipo_ventilazione"), 0),
        campo<&RN::fv_sup_tot>(n("fv_sup_tot"), 0),
        campo<&RN::solare_termico>(n("solare_termico"), 0),
        campo<&RN::fotovoltaico>(n("fotovoltaico"), 0),
        campo<&RN::biomasse>(n("biomasse"), 0),
        campo<&RN::cogenerazione>(n("cogenerazione"), 0),
        campo<&RN::teleriscaldamento>(n("teleriscaldamento"), 0),
        campo<&RN::st_inclinazione>(n("st_inclinazione"), 0),
        campo<&RN::st_azimut>(n("st_azimut"), 0),
        campo<&RN::st_tipo_sistema>(n("st_tipo_sistema"), 0),
        campo<&RN::st_tipo_collettore>(n("st_tipo_collettore"), 0),
        campo<&RN::st_sup_tot>(n("st_sup_tot"), 0),
        campo<&RN::st_V_nom>(n("st_V_nom"), 0),
        campo<&RN::st_f_aux>(n("st_f_aux"), 0),
        campo<&RN::st_potenza_elettrica_circolo>(n("st_potenza_elettrica_circolo"), 0),
        campo<&RN::st_tipo_superficie>(n("st_tipo_superficie"), 0),
        campo<&RN::st_temp_accumulo>(n("st_temp_accumulo"), 0),
        campo<&RN::st_temp_accumulo_locali>(n("st_temp_accumulo_locali"), 0),
        campo<&RN::st_coeff_accumulo>(n("st_coeff_accumulo"), 0),
        campo<&RN::numero_pannelli>(n("numero_pannelli"), 0),
        campo<&RN::usaFotovoltaico>(Interna(prefissoUsaFotovoltaico + "usaFotovoltaico" + suffisso), 0),
    }};
}

// The new generator of intervention i, in the file's order ("datiApe_GeneratoreNew_" + member + i).
TabellaCampi CreaCampiGeneratoreNew(int i)
{
    // The number stands after the member, as in "datiApe_GeneratoreNew_PotenzaNom2". A nesting
    // prefix can only add text in front, so one shared table would not do and each intervention
    // gets a table with its complete names.
    auto n = [&](const char *membro) { return Interna(QByteArray("datiApe_GeneratoreNew_") + membro + Numero(i)); };
    // Twenty fields of the archive record. The id is given the form Long explicitly, while the
    // other fields leave the form to campo. The id also decides whether these elements are written
    // at all: the list of special elements asks for an id greater than 0.
    return {"GeneratoreArchivio", {
        campo<&GA::id>(n("id"), Forma::Long, 0),
        campo<&GA::PotenzaNom>(n("PotenzaNom"), 0),
        campo<&GA::TipoCombustione>(n("TipoCombustione"), 0),
        campo<&GA::TipoCombustibile>(n("TipoCombustibile"), 0),
        campo<&GA::TipologiaGenerazione>(n("TipologiaGenerazione"), 0),
        campo<&GA::FluidoTermovettore>(n("FluidoTermovettore"), 0),
        campo<&GA::TipoPompaCalore>(n("TipoPompaCalore"), 0),
        campo<&GA::tipo>(n("tipo"), 0),
        campo<&GA::Rend30>(n("Rend30"), 0),
        campo<&GA::Rend100>(n("Rend100"), 0),
        campo<&GA::modello>(n("modello"), ""),
        campo<&GA::marca>(n("marca"), ""),
        campo<&GA::Combustibile>(n("Combustibile"), ""),
        campo<&GA::PotenzaAusiliariElettrici>(n("PotenzaAusiliariElettrici"), 0),
        campo<&GA::pd>(n("pd"), 0),
        campo<&GA::pf>(n("pf"), 0),
        campo<&GA::pfbs>(n("pfbs"), 0),
        campo<&GA::COP>(n("COP"), 0),
        campo<&GA::TempFluido>(n("TempFluido"), 0),
        // A heat pump's system, whose grid the intervention runs on; an older file has none (-1).
        campo<&GA::TipologiaSistema>(n("TipologiaSistema"), -1),
    }};
}

// The combustion generator of the improvement scenario. The names are relative: CampiMiglioramenti
// nests the table under "miglioramenti_generatoreCombustione_", so PCI is stored as
// "miglioramenti_generatoreCombustione_PCI" and does not collide with the project's own "PCI". The
// project's generator table has many fields of the same name but not always of the same form:
// fluido is free text here and a single character there.
const TabellaCampi CampiGeneratoreCombustione{"GeneratoreCombustione", {
    campo<&GC::tipo_pompa>("tipo_pompa", Forma::TestoFisso, " ", 1),
    campo<&GC::potenza_utile>("potenza_utile", 0),
    campo<&GC::potenza_focolare>("potenza_focolare", 0),
    campo<&GC::potenza_ausiliari>("potenza_ausiliari", 0),
    campo<&GC::acqua_calda>("acqua_calda", 0),
    campo<&GC::TipoCombustibile>("TipoCombustibile", 0),
    campo<&GC::PCI>("PCI", 0),
    campo<&GC::Pcs>("Pcs", 0),
    campo<&GC::RendUtile100>("RendUtile100", 0),
    campo<&GC::RendUtile30>("RendUtile30", 0),
    campo<&GC::generatore_temperatura_mandata>("generatore_temperatura_mandata", 0),
    campo<&GC::generatore_temperatura_ritorno>("generatore_temperatura_ritorno", 0),
    campo<&GC::generatore_teta_gn_w>("generatore_teta_gn_w", 0),
    campo<&GC::ACSInRisc>("ACSInRisc", 0),
    campo<&GC::etatu_depliant>("etatu_depliant", 0),
    campo<&GC::tipo_calcolo_etatu>("tipo_calcolo_etatu", 0),
    campo<&GC::etad_11300_2>("etad_11300_2", 0),
    campo<&GC::tipo_calcolo_etad>("tipo_calcolo_etad", 0),
    campo<&GC::tipo_calcolo_rendimento_generazione>("tipo_calcolo_rendimento_generazione", 0),
    campo<&GC::tipo_bruciatore>("tipo_bruciatore", 0),
    campo<&GC::pf>("pf", 0),
    campo<&GC::pfbs>("pfbs", 0),
    campo<&GC::pd>("pd", 0),
    campo<&GC::deltateta>("deltateta", 0),
    campo<&GC::combustibile>("combustibile", ""),
    campo<&GC::fluido>("fluido", ""),
    campo<&GC::progettovTipoCaldaia>("progettovTipoCaldaia", 0),
    campo<&GC::rend_generazione_tipo_generatore>("rend_generazione_tipo_generatore", 0),
    campo<&GC::potenza_aux_ele_carico_intermedio>("potenza_aux_ele_carico_intermedio", 0),
    campo<&GC::potenza_aux_ele_carico_nullo>("potenza_aux_ele_carico_nullo", 0),
    campo<&GC::theta_Pint>("theta_Pint", 0),
    campo<&GC::potenza_aux_ele_pieno_carico>("potenza_aux_ele_pieno_carico", 0),
    campo<&GC::tempo_attivazione>("tempo_attivazione", 0),
    campo<&GC::tempo_attesa_bruciatore>("tempo_attesa_bruciatore", 0),
    campo<&GC::categorizzazione>("categorizzazione", 0),
    campo<&GC::tipo_pareti>("tipo_pareti", 0),
    campo<&GC::tipo_mantello>("tipo_mantello", 0),
    campo<&GC::tipo_circolazione>("tipo_circolazione", 0),
    campo<&GC::tipo_scarico>("tipo_scarico", 0),
}};

// Relative names again, completed by the prefix "datiApe_datiCENED_". The fixed texts have a
// default of blanks as long as their width, 16 for the tax codes and 5 for the postal code; when a
// width changes, its default has to change with it. The owner's province is free text here, unlike
// the two-character province of the climate record.
const TabellaCampi CampiCENED{"DatiCENED", {
    campo<&DatiCENED::NomeCertificatore>("NomeCertificatore", ""),
    campo<&DatiCENED::CognomeCertificatore>("CognomeCertificatore", ""),
    campo<&DatiCENED::CodiceFiscaleCertificatore>("CodiceFiscaleCertificatore", Forma::TestoFisso, "                ", 16),
    campo<&DatiCENED::idTitolo>("idTitolo", 0),
    campo<&DatiCENED::idAlbo>("idAlbo", 0),
    campo<&DatiCENED::NomeProprietario>("NomeProprietario", ""),
    campo<&DatiCENED::CognomeProprietario>("CognomeProprietario", ""),
    campo<&DatiCENED::CodiceFiscaleProprietario>("CodiceFiscaleProprietario", Forma::TestoFisso, "                ", 16),
    campo<&DatiCENED::CivicoProprietario>("CivicoProprietario", ""),
    campo<&DatiCENED::CAPProprietario>("CAPProprietario", Forma::TestoFisso, "     ", 5),
    campo<&DatiCENED::ComuneProprietario>("ComuneProprietario", ""),
    campo<&DatiCENED::IndirizzoProprietario>("IndirizzoProprietario", ""),
    campo<&DatiCENED::ProvinciaProprietario>("ProvinciaProprietario", ""),
    campo<&DatiCENED::StatoProprietario>("StatoProprietario", ""),
}};

// With the prefix "datiApe_datiSACE_" the last field becomes
// "datiApe_datiSACE_CodiceFiscaleProprietario". SpecialiApe gives that name as the place after
// which the units' elements follow, so a field added below it, or a new name for it, has to be
// reflected there.
const TabellaCampi CampiSACE{"DatiSACE", {
    campo<&DatiSACE::NomeProprietario>("NomeProprietario", ""),
    campo<&DatiSACE::CognomeProprietario>("CognomeProprietario", ""),
    campo<&DatiSACE::CodiceFiscaleProprietario>("CodiceFiscaleProprietario", Forma::TestoFisso, "                ", 16),
}};

// One table per intervention 1..6; element 0 stays an empty table.
template <class F> PerIntervento<TabellaCampi> PerOgniIntervento(F crea)
{
    // The array is indexed by intervention number, so it has a slot 0 that crea is never asked to
    // fill. The loop below gives every slot an empty record label first; slots 1 and up are then
    // replaced by complete tables, and slot 0 keeps the label and no fields.
    PerIntervento<TabellaCampi> t{};
    for (TabellaCampi &x : t)
        x.record = "";
    // Starts at 1 so that t[i] describes element i of the matching array in the certificate
    // record. Nothing has to be shifted by one where the tables and the data are used together.
    for (int i = 1; i <= NumeroInterventiApe; ++i)
        t[i] = crea(i);
    return t;
}

// The general prefix is "datiApe_rinnovabili_", while usaFotovoltaico takes the shorter
// "datiApe_". For i = 4 this gives "datiApe_rinnovabili_fotovoltaico4" and
// "datiApe_usaFotovoltaico4".
const PerIntervento<TabellaCampi> CampiRinnovabiliApe = PerOgniIntervento(
    [](int i) { return CreaCampiRinnovabili("datiApe_rinnovabili_", "datiApe_", Numero(i)); });

// The function takes the intervention number as its one argument, so it can be passed directly,
// without a lambda to supply prefixes.
const PerIntervento<TabellaCampi> CampiGeneratoreNew = PerOgniIntervento(&CreaCampiGeneratoreNew);

// --- The certificate group, in file order -----------------------------------------------------------

TabellaCampi CreaCampiApe()
{
    // The names are complete, with "datiApe_" written out, because the run hangs this table under
    // the project with an empty prefix. They are literals and are not derived from the members, so
    // renaming a member leaves the file unchanged, while editing a literal changes the element
    // that is looked for.
    std::vector<Campo> c{
        campo<&AP::codice_catasto_impianti>("datiApe_codice_catasto_impianti", ""),
        campo<&AP::codice_catasto_impiantiC>("datiApe_codice_catasto_impiantiC", ""),
        campo<&AP::codice_catasto_impiantiW>("datiApe_codice_catasto_impiantiW", ""),
        campo<&AP::codice_catasto_impiantiV>("datiApe_codice_catasto_impiantiV", ""),
        campo<&AP::codice_catasto_impiantiL>("datiApe_codice_catasto_impiantiL", ""),
        campo<&AP::codice_catasto_impiantiT>("datiApe_codice_catasto_impiantiT", ""),
        campo<&AP::tipologia_vetro_2015>("datiApe_tipologia_vetro_2015", ""),
        campo<&AP::tipologia_copertura_2015>("datiApe_tipologia_copertura_2015", ""),
        campo<&AP::tipologia_struttura_2015>("datiApe_tipologia_struttura_2015", ""),
        campo<&AP::tipologia_telaio_2015>("datiApetipologia_telaio_2015", ""),
        campo<&AP::tipologia_ombreggiatura_2015>("datiApe_tipologia_ombreggiatura_2015", ""),
        campo<&AP::quasi_zero>("datiApe_quasi_zero", 0),
        campo<&AP::ApeConvenzionale>("datiApe_ApeConvenzionale", 0),
        campo<&AP::oggetto_attestato>("datiApe_oggetto_attestato", 0),
        campo<&AP::zona_termica_attestato>("datiApe_zona_termica_attestato", 0),
        campo<&AP::Ente_pubblico>("datiApe_Ente_pubblico", 0),
        campo<&AP::Energy_Manager>("datiApe_Energy_Manager", 0),
        campo<&AP::Tecnico_abilitato>("datiApe_Tecnico_abilitato", 0),
        campo<&AP::Organismo_Societa>("datiApe_Organismo_Societa", 0),
        campo<&AP::Certificazione>("datiApe_Certificazione", ""),
        campo<&AP::Certificazione_Indirizzo>("datiApe_Certificazione_Indirizzo", ""),
        campo<&AP::Certificazione_Telefono>("datiApe_Certificazione_Telefono", ""),
        campo<&AP::Certificazione_Email>("datiApe_Certificazione_Email", ""),
        campo<&AP::Certificazione_Titolo>("datiApe_Certificazione_Titolo", ""),
        campo<&AP::Certificazione_Ordine>("datiApe_Certificazione_Ordine", ""),
        campo<&AP::Dichiarazione_indipendenza>("datiApe_Dichiarazione_indipendenza", ""),
        campo<&AP::Informazioni_aggiuntive>("datiApe_Informazioni_aggiuntive", ""),
    };
    // Everything of one intervention before the next: its own fields, then (special) its new
    // generator, its renewables, then (special) its substitutions.
    for (int i = 1; i <= NumeroInterventiApe; ++i) {
        // Each vector contributes one element per turn: it starts at i and has a count of 1. A
        // count covering all the interventions would place the six titles together, then the six
        // indices, and lose the grouping by intervention. Fourteen entries are added here and the
        // renewables below make fifteen, so six interventions give 90 entries.
        for (Campo f : {
                 // Where the literal ends in an underscore, the number follows it: the CO2 saving
                 // of intervention 3 is "datiApe_InterventoCO2_3", while its title is
                 // "datiApe_Intervento3". The money fields go through Importo, the others keep the
                 // form campoVettore gives them, except the generator id, which asks for Long.
                 // codiciREN closes the group because the new generator's elements are inserted
                 // right after it.
                 campoVettore<&AP::Intervento, QString>("datiApe_Intervento", i, 1, "%d", ""),
                 campoVettore<&AP::InterventoEpi, float>("datiApe_InterventoEpi", i, 1, "%d", 0),
                 campoVettore<&AP::InterventoAnni, float>("datiApe_InterventoAnni", i, 1, "%d", 0),
                 campoVettore<&AP::InterventoCO2_, float>("datiApe_InterventoCO2_", i, 1, "%d", 0),
                 campoVettore<&AP::Interventoetag_, float>("datiApe_Interventoetag_", i, 1, "%d", 0),
                 campoVettore<&AP::Tipo_intervento, int>("datiApe_Tipo_intervento", i, 1, "%d", 0),
                 Importo(campoVettore<&AP::Costo_investimento, double>("datiApe_Costo_investimento", i, 1, "%d", 0)),
                 Importo(campoVettore<&AP::Extra_costo_manutenzione, double>("datiApe_Extra_costo_manutenzione", i, 1, "%d", 0)),
                 Importo(campoVettore<&AP::Costo_energia_prima, double>("datiApe_Costo_energia_prima", i, 1, "%d", 0)),
                 Importo(campoVettore<&AP::Costo_energia_dopo, double>("datiApe_Costo_energia_dopo", i, 1, "%d", 0)),
                 Importo(campoVettore<&AP::risparmio_costo_combustibile_annuo, double>("datiApe_risparmio_costo_combustibile_annuo", i, 1, "%d", 0)),
                 campoVettore<&AP::NuovoID_generatore, int>("datiApe_NuovoID_generatore", i, 1, "%d", 0, Forma::Long),
                 campoVettore<&AP::RistrutturazioneImportante, int>("datiApe_RistrutturazioneImportante", i, 1, "%d", 0),
                 campoVettore<&AP::codiciREN, int>("datiApe_codiciREN", i, 1, "%d", 0),
             })
            c.push_back(f);
        // The prefix is empty because the table of intervention i already carries prefix and
        // number in its names. The same i must select both the record and the table; with
        // different ones the values of one intervention would be stored under the names of
        // another.
        c.push_back(Annidato("", AccessoIndice<&AP::rinnovabili>(i), CampiRinnovabiliApe[i]));
    }
    // The visits have a count of their own, independent of the number of interventions. Text and
    // date of one visit stand together: "datiApe_Sopralluogo1", "datiApe_DataSopralluogo1", then
    // the pair of visit 2.
    for (int k = 1; k <= NumeroSopralluoghiApe; ++k) {
        c.push_back(campoVettore<&AP::Sopralluogo, QString>("datiApe_Sopralluogo", k, 1, "%d", ""));
        c.push_back(campoVettore<&AP::DataSopralluogo, QDateTime>("datiApe_DataSopralluogo", k, 1, "%d", 0));
    }
    // The single fields that follow the numbered groups, closed by the two nested owner and
    // certifier records. Here the nested tables do have prefixes, since their own names are
    // relative. datiSACE has to remain the last entry, because the units' elements are placed
    // after its last field.
    for (Campo f : {
             campo<&AP::Note>("datiApe_Note", ""),
             campo<&AP::anno_illuminazione>("datiApe_anno_illuminazione", 0),
             campo<&AP::anno_riscaldamento>("datiApe_anno_riscaldamento", 0),
             campo<&AP::anno_acs>("datiApe_anno_acs", 0),
             campo<&AP::anno_raffrescamento>("datiApe_anno_raffrescamento", 0),
             campo<&AP::anno_installazione_solare_termico>("datiApe_anno_installazione_solare_termico", 0),
             campo<&AP::anno_installazione_fotovoltaico>("datiApe_anno_installazione_fotovoltaico", 0),
             campo<&AP::anno_installazione_biomasse>("datiApe_anno_installazione_biomasse", 0),
             campo<&AP::anno_installazione_teleriscaldamento>("datiApe_anno_installazione_teleriscaldamento", 0),
             campo<&AP::anno_installazione_cogenerazione>("datiApe_anno_installazione_cogenerazione", 0),
             campo<&AP::anno_rinno>("datiApe_anno_rinno", 0),
             campo<&AP::EPgl_nren_simili_nuovi>("datiApe_EPgl_nren_simili_nuovi", 0),
             campo<&AP::EPgl_nren_simili_esistenti>("datiApe_EPgl_nren_simili_esistenti", 0),
             campo<&AP::anni_validita>("datiApe_anni_validita", 0),
             campo<&AP::scadenza_validita>("datiApe_scadenza_validita", ""),
             campo<&AP::codice_certificato>("datiApe_codice_certificato", ""),
             campo<&AP::codice_certificatore>("datiApe_codice_certificatore", ""),
             campo<&AP::area_telaio2015>("datiApe_area_telaio2015", 0),
             campo<&AP::area_vetro2015>("datiApe_area_vetro2015", 0),
             campo<&AP::area_ombreggiatura2015>("datiApe_area_ombreggiatura2015", 0),
             sottorecord<&AP::datiCENED>("datiApe_datiCENED_", CampiCENED),
             sottorecord<&AP::datiSACE>("datiApe_datiSACE_", CampiSACE),
         })
        c.push_back(f);
    // The label names the certificate record, the one the member pointers above refer to; the step
    // from the project down to that record is added later, in CampiDatiApe.
    return {"DatiApe", std::move(c)};
}

// The new generators and the substitution cells of the interventions are left out of this table on
// purpose of order: they depend on conditions, have tables of their own, and SpecialiApe tells
// where they belong.
const TabellaCampi CampiApe = CreaCampiApe();

// --- The improvement group, in file order -----------------------------------------------------------

const TabellaCampi CampiRinnovabiliMiglioramenti =
    CreaCampiRinnovabili("miglioramenti_rinnovabili_", "miglioramenti_", "");

// The renewables are nested with an empty prefix because their table was built with complete
// names, while the combustion generator needs its prefix because its names are relative. Two
// members of the record are absent: dati11300 is stored by run 17 under its own prefixes, and
// Matrice_sostituzioni_strutture is a special element of run 8, since just its entries greater
// than 0 are written.
const TabellaCampi CampiMiglioramenti{"DatiMiglioramenti", {
    sottorecord<&MG::rinnovabili>("", CampiRinnovabiliMiglioramenti),
    campo<&MG::fp_ren_foto>("miglioramenti_fp_ren_foto", 0),
    campo<&MG::fp_n_ren_foto>("miglioramenti_fp_n_ren_foto", 0),
    campo<&MG::fp_tot_foto>("miglioramenti_fp_tot_foto", 0),
    campo<&MG::fp_ren_sole>("miglioramenti_fp_ren_sole", 0),
    campo<&MG::fp_n_ren_sole>("miglioramenti_fp_n_ren_sole", 0),
    campo<&MG::fp_tot_sole>("miglioramenti_fp_tot_sole", 0),
    campo<&MG::tipog>("miglioramenti_tipog", ""),
    campo<&MG::marca_generatore>("miglioramenti_marca_generatore", ""),
    campo<&MG::modello_generatore>("miglioramenti_modello_generatore", ""),
    campo<&MG::descrizione_generatore>("miglioramenti_descrizione_generatore", ""),
    campo<&MG::RendUtile100>("miglioramenti_RendUtile100", 0),
    campo<&MG::resa>("miglioramenti_resa", 0),
    campo<&MG::COP>("miglioramenti_COP", 0),
    campo<&MG::RendUtile30>("miglioramenti_RendUtile30", 0),
    campo<&MG::RendComb>("miglioramenti_RendComb", 0),
    campo<&MG::Condensazione_c_max>("miglioramenti_Condensazione_c_max", 0),
    campo<&MG::Condensazione_c30>("miglioramenti_Condensazione_c30", 0),
    campo<&MG::Condensazione_c50>("miglioramenti_Condensazione_c50", 0),
    campo<&MG::Condensazione_temp_ritorno>("miglioramenti_Condensazione_temp_ritorno", 0),
    campo<&MG::progettovTestNom>("miglioramenti_progettovTestNom", 0),
    campo<&MG::progettovTestNomACS>("miglioramenti_progettovTestNomACS", 0),
    campo<&MG::progettovTipoCaldaia>("miglioramenti_progettovTipoCaldaia", 0),
    sottorecord<&MG::generatoreCombustione>("miglioramenti_generatoreCombustione_", CampiGeneratoreCombustione),
}};

// --- Biomass, district heating, cogeneration, lifts ----------------------------------------------------

const TabellaCampi CampiBiomasse{"DatiBiomasse", {
    campo<&BM::tipologia_generatore>("tipologia_generatore", 0),
    campo<&BM::installazione_esterno>("installazione_esterno", 0),
    campo<&BM::camino_max_10_m>("camino_max_10_m", 0),
    campo<&BM::temperatura_max_65_C>("temperatura_max_65_C", 0),
    campo<&BM::generatore_monostadio>("generatore_monostadio", 0),
    campo<&BM::serbatoio_inerziale>("serbatoio_inerziale", 0),
    campo<&BM::camino_max_10_m_no_chiusura>("camino_max_10_m_no_chiusura", 0),
    campo<&BM::temperatura_ritorno>("temperatura_ritorno", 0),
    campo<&BM::potenza_ele_ausiliari_carico_pieno>("potenza_ele_ausiliari_carico_pieno", 0),
    campo<&BM::potenza_ele_ausiliari_carico_parziale>("potenza_ele_ausiliari_carico_parziale", 0),
    campo<&BM::potenza_ele_ausiliari_carico_nullo>("potenza_ele_ausiliari_carico_nullo", 0),
    campo<&BM::volume_serbatoio_inerziale>("volume_serbatoio_inerziale", 0),
    campo<&BM::serbatoio_accumulo_inerziale>("serbatoio_accumulo_inerziale", 0),
    campo<&BM::rendimento_dichiarato>("rendimento_dichiarato", 0),
    campo<&BM::zone_servite>("zone_servite", ""),
    campo<&BM::potenza_utile_nominale>("potenza_utile_nominale", 0),
    campo<&BM::acqua_calda_accumulo_S>("acqua_calda_accumulo_S", 0),
    campo<&BM::acqua_calda_accumulo_d>("acqua_calda_accumulo_d", 0),
    campo<&BM::acqua_calda_accumulo_lambda>("acqua_calda_accumulo_lambda", 0),
    campo<&BM::acqua_calda_accumulo_theta_s>("acqua_calda_accumulo_theta_s", 0),
    campo<&BM::acqua_calda_accumulo_theta_a>("acqua_calda_accumulo_theta_a", 0),
    campo<&BM::acqua_calda_accumulo_Kboll>("acqua_calda_accumulo_Kboll", 0),
}};

// Run 11 adds "teleriscaldamento_", so tipo_rete is stored as "teleriscaldamento_tipo_rete".
// Without the prefix, names such as tipo_combustibile would say nothing of the record they come
// from.
const TabellaCampi CampiTeleriscaldamento{"DatiTeleriscaldamento", {
    campo<&TL::temperatura_media_rif>("temperatura_media_rif", 0),
    campo<&TL::ubicazione_sottostazione>("ubicazione_sottostazione", 0),
    campo<&TL::tipo_combustibile>("tipo_combustibile", 0),
    campo<&TL::tipo_rete>("tipo_rete", 0),
    campo<&TL::temperatura_media_sottostazione>("temperatura_media_sottostazione", 0),
    campo<&TL::potenza_nominale_sottostazione>("potenza_nominale_sottostazione", 0),
    campo<&TL::fattore_perdita_sottostazione>("fattore_perdita_sottostazione", 0),
    campo<&TL::potenza_ausiliari_ele>("potenza_ausiliari_ele", 0),
}};

// A function is needed because the ten points of the performance curve alternate between two
// arrays. The table holds 13 fields, 10 x 2 curve entries and 6 storage fields, 39 in all, in this
// order.
TabellaCampi CreaCampiCogenerazione()
{
    // These names are relative as well. temperatura_ritorno, for example, also occurs in the
    // biomass table, and it is the prefix of run 11 that keeps "cogenerazione_temperatura_ritorno"
    // and "biomasse_temperatura_ritorno" apart.
    std::vector<Campo> c{
        campo<&CG::tipo_coge>("tipo_coge", 0),
        campo<&CG::tipo_coge_funzionamento>("tipo_coge_funzionamento", 0),
        campo<&CG::tipo_curve>("tipo_curve", 0),
        campo<&CG::potenza_ele_sezione_coge>("potenza_ele_sezione_coge", 0),
        campo<&CG::potenza_termica_sezione_coge>("potenza_termica_sezione_coge", 0),
        campo<&CG::tipo_funzionamento_ausiliari_elettrici>("tipo_funzionamento_ausiliari_elettrici", 0),
        campo<&CG::potenza_elettrica_ausiliari>("potenza_elettrica_ausiliari", 0),
        campo<&CG::capacita_accumulo_inerziale>("capacita_accumulo_inerziale", 0),
        campo<&CG::temperatura_mandata>("temperatura_mandata", 0),
        campo<&CG::temperatura_ritorno>("temperatura_ritorno", 0),
        campo<&CG::sistema_assorbimento>("sistema_assorbimento", 0),
        campo<&CG::rendimento_elettrico>("rendimento_elettrico", 0),
        campo<&CG::rendimento_temico>("rendimento_temico", 0),
    };
    // Gamma and delta of one point stand side by side.
    for (int n = 1; n <= 10; ++n) {
        // The first index is n and the count 1, so point 4 gives "curva_prestazionale_gamma_4"
        // from element 4, followed by the delta of the same point. Element 0 of either array is
        // never described and so is not saved. The bound 10 is a literal used for both arrays, so
        // they have to keep the same number of points.
        c.push_back(campoVettore<&CG::curva_prestazionale_gamma_, float>("curva_prestazionale_gamma_", n, 1, "%d", 0));
        c.push_back(campoVettore<&CG::curva_prestazionale_delta_, float>("curva_prestazionale_delta_", n, 1, "%d", 0));
    }
    // The six storage fields have the same member names in the biomass record and in the project's
    // hot water data. They end up as "cogenerazione_acqua_calda_accumulo_S",
    // "biomasse_acqua_calda_accumulo_S" and plain "acqua_calda_accumulo_S".
    for (Campo f : {
             campo<&CG::acqua_calda_accumulo_S>("acqua_calda_accumulo_S", 0),
             campo<&CG::acqua_calda_accumulo_d>("acqua_calda_accumulo_d", 0),
             campo<&CG::acqua_calda_accumulo_lambda>("acqua_calda_accumulo_lambda", 0),
             campo<&CG::acqua_calda_accumulo_theta_s>("acqua_calda_accumulo_theta_s", 0),
             campo<&CG::acqua_calda_accumulo_theta_a>("acqua_calda_accumulo_theta_a", 0),
             campo<&CG::acqua_calda_accumulo_Kboll>("acqua_calda_accumulo_Kboll", 0),
         })
        c.push_back(f);
    // As in the other builders the vector is given away here; c is left without usable contents.
    return {"DatiCogenerazione", std::move(c)};
}

// Built once and then shared as a constant; the table of run 11 is the place that hangs it under
// the project.
const TabellaCampi CampiCogenerazione = CreaCampiCogenerazione();

// The lift data, nested by run 16 under "trasporto_". portata asks for the form Long explicitly;
// the remaining fields take the form campo chooses. The names are short and common, such as
// tipo_comando or inverter, and depend on the prefix to be unique among the project's elements.
const TabellaCampi CampiTrasporto{"DatiTrasporto", {
    campo<&TR::impianto_installato>("impianto_installato", 0),
    campo<&TR::tipo_illuminazione_cabina>("tipo_illuminazione_cabina", 0),
    campo<&TR::spegnimento_durante_la_sosta>("spegnimento_durante_la_sosta", 0),
    campo<&TR::numero_ascensori>("numero_ascensori", 0),
    campo<&TR::collegamento_in_gruppo>("collegamento_in_gruppo", 0),
    campo<&TR::E_altri_d>("E_altri_d", 0),
    campo<&TR::portata>("portata", Forma::Long, 0),
    campo<&TR::tipo_comando>("tipo_comando", 0),
    campo<&TR::inverter>("inverter", 0),
    campo<&TR::tipo_ascensore>("tipo_ascensore", 0),
    campo<&TR::altezza_media_lorda>("altezza_media_lorda", 0),
    campo<&TR::potenza_nominale>("potenza_nominale", 0),
    campo<&TR::massa_bilanciamento>("massa_bilanciamento", 0),
    campo<&TR::Gearless>("Gearless", 0),
    campo<&TR::anno_installazione>("anno_installazione", 0),
}};

// The special elements of one intervention, reached from DatiApe.
const PerIntervento<TabellaCampi> CampiGeneratoreNewInApe = PerOgniIntervento([](int i) {
    // The inner of two steps: from the certificate record to its new generator number i.
    // CampiGeneratoreNewApe adds the outer step, from the project to the certificate record. Both
    // prefixes are empty because CreaCampiGeneratoreNew has already made the names complete.
    return TabellaCampi{"DatiApe", {Annidato("", AccessoIndice<&AP::GeneratoreNew_>(i), CampiGeneratoreNew[i])}};
});

// One table per intervention and not one for the whole matrix, because the cells of intervention i
// are inserted after that intervention's renewables and before the fields of the next.
const PerIntervento<TabellaCampi> CampiMatriceInApe = PerOgniIntervento([](int i) {
    // Row i is the intervention and the running index the structure type, from 1 to
    // MaxTipiSostituzione. The fifth type of intervention 2 is "datiApe_Matrice_sostituzioni2_5".
    // The table describes every cell of the row, also those holding 0; leaving those out is the
    // rule noted in SpecialiApe, not something the table expresses.
    return TabellaCampi{"DatiApe", {
        Serie(Interna("datiApe_Matrice_sostituzioni" + Numero(i) + "_"), Forma::Integer,
              AccessoIndice<&AP::Matrice_sostituzioni>(i), 1, MaxTipiSostituzione, "%d", sizeof(int), 0)}};
});

// A single row here, since the improvement scenario is not split into interventions. The type
// number follows the name without an underscore, as in
// "miglioramenti_Matrice_sostituzioni_strutture5", unlike the cells of the certificate matrix.
const TabellaCampi CampiMatriceStruttureInMiglioramenti{"DatiMiglioramenti", {
    campoVettore<&MG::Matrice_sostituzioni_strutture, int>("miglioramenti_Matrice_sostituzioni_strutture", 1,
                                                           MaxTipiSostituzione, "%d", 0),
}};

} // namespace

// Shared by the cooling runs 9, 10 and 17, each of which adds its own prefix and its own path to a
// DatiImpianto11300. A field added here therefore appears three times in the file. The record's
// pompa_calore member is not described by this table; the runs reach it through the next one.
const TabellaCampi CampiRaffrescamento11300 = CreaCampiRaffrescamento11300();
// Also used by three runs. Its record lives inside DatiImpianto11300, but it is kept as a separate
// table because its elements have a different prefix ("dati11300_4_" against "dati11300_3_").
const TabellaCampi CampiPompaCalore = CreaCampiPompaCalore();

// --- Runs ---------------------------------------------------------------------------------------------

// The writer first stores the project window's text boxes (and the permit-date picker) into the texts
// of this run; the elements then carry the fields.
const TabellaCampi CampiDatiGenerali{"TipoDatiProgetto", {
    campo<&T::progetto>("progetto", ""),
    campo<&T::committente>("committente", ""),
    campo<&T::committente_indirizzo>("committente_indirizzo", ""),
    campo<&T::committente_telefono>("committente_telefono", ""),
    campo<&T::committente_email>("committente_email", ""),
    campo<&T::progettista>("progettista", ""),
    campo<&T::codice_localita>("codice_località", 0),
    campo<&T::edificio>("edificio", ""),
    campo<&T::descrizione_generatore>("descrizione_generatore", ""),
    campo<&T::marca_generatore>("marca_generatore", ""),
    campo<&T::modello_generatore>("modello_generatore", ""),
    campo<&T::combustibile>("combustibile", ""),
    campo<&T::TipoCombustibile>("TipoCombustibile", 0),
    campo<&T::acqua_calda>("acqua_calda", 0),
    campo<&T::rinnovabili_solare_termico>("rinnovabili_solare_termico", 0),
    campo<&T::rinnovabili_fotovoltaico>("rinnovabili_fotovoltaico", 0),
    campo<&T::rinnovabili_biomasse>("rinnovabili_biomasse", 0),
    campo<&T::rinnovabili_cogenerazione>("rinnovabili_cogenerazione", 0),
    campo<&T::rinnovabili_teleriscaldamento>("rinnovabili_teleriscaldamento", 0),
    campo<&T::direttore>("direttore", ""),
    campo<&T::DataRichiestaTitolo>("DataRichiestaTitolo", ""),
    campo<&T::volume>("volume", 0),
    campo<&T::superficie>("superficie", 0),
    campo<&T::categoria>("categoria", ""),
    // ambito2015, metodo_pt: special, see the run.
    campo<&T::numero_appartamenti>("numero_appartamenti", 0),
    campo<&T::anno_costruzione>("anno_costruzione", 0),
    campo<&T::numero_zone_illuminazione>("numero_zone_illuminazione", 0),
    campo<&T::latitudine_effettiva>("latitudine_effettiva", 0),
    campo<&T::longitudine_effettiva>("longitudine_effettiva", 0),
    campo<&T::numero_piani>("numero_piani", 0),
}};

// Kept out of CampiDatiGenerali because the two numbers are written in another form: a value that
// is not negative is preceded by a blank, so 3 becomes " 3" while -1 stays "-1". Run 2 lists them
// as a special element after "categoria", which is also the place marked in the table above.
const TabellaCampi CampiAmbitoMetodo{"TipoDatiProgetto", {
    campo<&T::ambito2015>("ambito2015", 0),
    campo<&T::metodo_pt>("metodo_pt", 0),
}};

// Three flags that are written just when ticked, so in a project without them the elements are
// absent and the default 0 stands for "not ticked". Run 5 places them after "EdificioPubblico".
// Its special entry is labelled with the first name, but the table it points to has all three.
const TabellaCampi CampiInvolucroRistrutturato{"TipoDatiProgetto", {
    campo<&T::involucro_ristrutturato>("involucro_ristrutturato", 0),
    campo<&T::centro_storico>("centro_storico", 0),
    campo<&T::edificio_vincolato>("edificio_vincolato", 0),
}};

// The generator and distribution data of the project record itself, hence names without a prefix.
// tipog, nuovo, fluido and tipo_pompa are single characters with a blank default. tipog is free
// text in the improvement table, so a value cannot be assumed to have the same form on both sides.
// The place of theta_Pint is fixed by the name "potenza_aux_ele_carico_nullo" in run 3; renaming
// that element means changing the run too.
const TabellaCampi CampiDatiGeneratore{"TipoDatiProgetto", {
    campo<&T::tipo_tubi>("tipo_tubi", 0),
    campo<&T::tipo_tubi_inst>("tipo_tubi_inst", 0),
    campo<&T::D1>("D1", 0),
    campo<&T::spes_isol>("spes_isol", 0),
    campo<&T::p>("p", 0),
    campo<&T::E>("E", 0),
    campo<&T::L>("L", 0),
    campo<&T::lambda_isol>("lambda_isol", 0),
    campo<&T::deltatetafa>("deltatetafa", 0),
    campo<&T::deltateta>("deltateta", 0),
    campo<&T::tipog>("tipog", Forma::TestoFisso, " ", 1),
    campo<&T::nuovo>("nuovo", Forma::TestoFisso, " ", 1),
    campo<&T::fluido>("fluido", Forma::TestoFisso, " ", 1),
    campo<&T::tipo_pompa>("tipo_pompa", Forma::TestoFisso, " ", 1),
    campo<&T::potenza_utile>("potenza_utile", 0),
    campo<&T::potenza_ausiliari>("potenza_ausiliari", 0),
    campo<&T::potenza_focolare>("potenza_focolare", 0),
    campo<&T::etatu>("etatu", 0),
    campo<&T::area_pavi>("area_pavi", 0),
    campo<&T::resa>("resa", 0),
    campo<&T::resaACS>("resaACS", 0),
    campo<&T::PCI>("PCI", 0),
    campo<&T::generatore_temperatura_mandata>("generatore_temperatura_mandata", 0),
    campo<&T::generatore_temperatura_ritorno>("generatore_temperatura_ritorno", 0),
    campo<&T::generatore_teta_gn_w>("generatore_teta_gn_w", 0),
    campo<&T::ACSInRisc>("ACSInRisc", 0),
    campo<&T::PCS>("PCS", 0),
    campo<&T::etatu_depliant>("etatu_depliant", 0),
    campo<&T::rend_generazione>("rend_generazione", 0),
    campo<&T::tipo_calcolo_etatu>("tipo_calcolo_etatu", 0),
    campo<&T::tipo_calcolo_etad>("tipo_calcolo_etad", 0),
    campo<&T::tipo_calcolo_rendimento_generazione>("tipo_calcolo_rendimento_generazione", 0),
    campo<&T::tipo_bruciatore>("tipo_bruciatore", 0),
    campo<&T::zona_termica_servita>("zona_termica_servita", 0),
    campo<&T::ubicazione_generatore>("ubicazione_generatore", 0),
    campo<&T::potenza_aux_ele_pieno_carico>("potenza_aux_ele_pieno_carico", 0),
    campo<&T::potenza_aux_ele_carico_intermedio>("potenza_aux_ele_carico_intermedio", 0),
    campo<&T::potenza_aux_ele_carico_nullo>("potenza_aux_ele_carico_nullo", 0),
    // theta_Pint: special, see the run.
    campo<&T::categorizzazione>("categorizzazione", 0),
    campo<&T::tipo_pareti>("tipo_pareti", 0),
    campo<&T::tipo_mantello>("tipo_mantello", 0),
    campo<&T::tipo_scarico>("tipo_scarico", 0),
    campo<&T::tipo_circolazione>("tipo_circolazione", 0),
    campo<&T::tempo_attivazione>("tempo_attivazione", 0),
    campo<&T::potenza_elettrica_distribuzione>("potenza_elettrica_distribuzione", 0),
    campo<&T::tipo_pompa_elettrica_distribuzione>("tipo_pompa_elettrica_distribuzione", 0),
    campo<&T::ubicazione_serbatoio_accumulo>("ubicazione_serbatoio_accumulo", 0),
    campo<&T::tempo_attesa_bruciatore>("tempo_attesa_bruciatore", 0),
}};

// The writer first stores the project window's text boxes into these texts.
const TabellaCampi CampiDatiImmobile{"TipoDatiProgetto", {
    campo<&T::immobile_indirizzo>("immobile_indirizzo", ""),
    campo<&T::immobile_civico>("immobile_civico", ""),
    campo<&T::immobile_interno>("immobile_interno", ""),
    campo<&T::immobile_piano>("immobile_piano", ""),
    campo<&T::immobile_codice_catastale>("immobile_codice_catastale", ""),
    campo<&T::immobile_comune_catasto>("immobile_comune_catasto", ""),
    campo<&T::immobile_foglio>("immobile_foglio", ""),
    campo<&T::immobile_particella>("immobile_particella", ""),
    campo<&T::immobile_sub>("immobile_sub", ""),
    campo<&T::immobile_sub2>("immobile_sub2", ""),
    campo<&T::immobile_sub3>("immobile_sub3", ""),
    campo<&T::immobile_sub4>("immobile_sub4", ""),
    campo<&T::descrizione_UTA>("descrizione_UTA", ""),
}};

// The factors F1 to F7 are separate members, not a vector, so each needs a line of its own, and so
// do the four rend_distr values. EdificioPubblico is the element after which run 5 inserts the
// three renovation flags; moving it in this list moves them with it.
const TabellaCampi CampiDatiIntermittenza{"TipoDatiProgetto", {
    campo<&T::modo_intermittente>("modo_intermittente", 0),
    campo<&T::massa_effettiva>("massa_effettiva", 0),
    campo<&T::regione_certificazione>("regione_certificazione", 0),
    campo<&T::inattivita_notturna>("inattivita_notturna", 0),
    campo<&T::periodo_ripresa>("periodo_ripresa", 0),
    campo<&T::calo_temperatura>("calo_temperatura", 0),
    campo<&T::fattore_ripresa>("fattore_ripresa", 0),
    campo<&T::numero_tubazioni>("numero_tubazioni", 0),
    campo<&T::numero_condotte>("numero_condotte", 0),
    campo<&T::numero_tubazioniACS>("numero_tubazioniACS", 0),
    campo<&T::etad_11300_2>("etad_11300_2", 0),
    campo<&T::prestazione_energetica_raggiungibile>("prestazione_energetica_raggiungibile", 0),
    campo<&T::prestazione_energetica_raggiungibile_anni>("prestazione_energetica_raggiungibile_anni", 0),
    campo<&T::rend_generazione_tipo_generatore>("rend_generazione_tipo_generatore", 0),
    campo<&T::rend_generazione_F1>("rend_generazione_F1", 0),
    campo<&T::rend_generazione_F2>("rend_generazione_F2", 0),
    campo<&T::rend_generazione_F3>("rend_generazione_F3", 0),
    campo<&T::rend_generazione_F4>("rend_generazione_F4", 0),
    campo<&T::rend_generazione_F5>("rend_generazione_F5", 0),
    campo<&T::rend_generazione_F6>("rend_generazione_F6", 0),
    campo<&T::rend_generazione_F7>("rend_generazione_F7", 0),
    campo<&T::EdificioPubblico>("EdificioPubblico", 0),
    campo<&T::rend_distr_11300_2_prosp_21_1>("rend_distr_11300_2_prosp_21_1", 0),
    campo<&T::rend_distr_11300_2_prosp_21_2>("rend_distr_11300_2_prosp_21_2", 0),
    campo<&T::rend_distr_11300_2_prosp_21_3>("rend_distr_11300_2_prosp_21_3", 0),
    campo<&T::rend_distr_11300_2_prosp_21_4>("rend_distr_11300_2_prosp_21_4", 0),
    campo<&T::categoria2>("categoria2", 0),
    campo<&T::TestNom>("TestNom", 0),
    campo<&T::TestNomACS>("TestNomACS", 0),
    campo<&T::TipoCaldaia>("TipoCaldaia", 0),
}};

// Element names and member names differ in one place: the element is "litriOra_quantità", with the
// accent, and the member litriOra_quantita. The accented form is the one in the file, so the
// literal must not be adapted to the member. The storage fields near the end have the same names
// as those nested for biomass and cogeneration, but stand here without a prefix.
const TabellaCampi CampiDatiAcquaCalda{"TipoDatiProgetto", {
    campo<&T::Progetto_TempRete>("Progetto_TempRete", 0),
    campo<&T::Progetto_TempErog>("Progetto_TempErog", 0),
    campo<&T::Progetto_Portata>("Progetto_Portata", 0),
    campo<&T::Progetto_Giornaliero>("Progetto_Giornaliero", 0),
    campo<&T::Volume_acqua_calda>("Volume_acqua_calda", 0),
    campo<&T::Volume_acqua_calda_giorni_anno>("Volume_acqua_calda_giorni_anno", 0),
    campo<&T::Percentuale_acs_rinnovabile>("Percentuale_acs_rinnovabile", 0),
    campo<&T::Potenza_acs>("Potenza_acs", 0),
    campo<&T::Efficienza_acs>("Efficienza_acs", 0),
    campo<&T::Volume_acqua_calda_tipo_edificio>("Volume_acqua_calda_tipo_edificio", 0),
    campo<&T::Volume_acqua_calda_sup_lorda>("Volume_acqua_calda_sup_lorda", 0),
    campo<&T::Volume_acqua_calda_bagni>("Volume_acqua_calda_bagni", 0),
    campo<&T::Volume_acqua_calda_tipo_edificio_diverso>("Volume_acqua_calda_tipo_edificio_diverso", 0),
    campo<&T::Volume_acqua_calda_presenze>("Volume_acqua_calda_presenze", 0),
    campo<&T::litriOra_numero_allogi>("litriOra_numero_allogi", 0),
    campo<&T::litriOra_numero_vani>("litriOra_numero_vani", 0),
    campo<&T::litriOra_quantita>("litriOra_quantità", 0),
    campo<&T::litriOra_numero_persone>("litriOra_numero_persone", 0),
    campo<&T::litriOra_consumo_massimo_orario>("litriOra_consumo_massimo_orario", 0),
    campo<&T::litriOra_tipologia_prevalente>("litriOra_tipologia_prevalente", 0),
    campo<&T::litriOra_Tf>("litriOra_Tf", 0),
    campo<&T::litriOra_tenore_vita>("litriOra_tenore_vita", 0),
    campo<&T::litriOra_Tm>("litriOra_Tm", 0),
    campo<&T::litriOra_Tc>("litriOra_Tc", 0),
    campo<&T::litriOra_dp>("litriOra_dp", 0),
    campo<&T::litriOra_Pr>("litriOra_Pr", 0),
    campo<&T::acqua_calda_pompa_ricircolo_watt>("acqua_calda_pompa_ricircolo_watt", 0),
    campo<&T::acqua_calda_pompa_collegamento_watt>("acqua_calda_pompa_collegamento_watt", 0),
    campo<&T::acqua_calda_pompa_collegamento_termica>("acqua_calda_pompa_collegamento_termica", 0),
    campo<&T::acqua_calda_pompa_ricircolo_tipo>("acqua_calda_pompa_ricircolo_tipo", 0),
    campo<&T::acqua_calda_tipo_sistema>("acqua_calda_tipo_sistema", 0),
    campo<&T::acqua_calda_tipo_apparecchio>("acqua_calda_tipo_apparecchio", 0),
    campo<&T::acqua_calda_accumulo>("acqua_calda_accumulo", 0),
    campo<&T::acqua_calda_accumulo_S>("acqua_calda_accumulo_S", 0),
    campo<&T::acqua_calda_accumulo_d>("acqua_calda_accumulo_d", 0),
    campo<&T::acqua_calda_accumulo_lambda>("acqua_calda_accumulo_lambda", 0),
    campo<&T::acqua_calda_accumulo_theta_s>("acqua_calda_accumulo_theta_s", 0),
    campo<&T::acqua_calda_accumulo_theta_a>("acqua_calda_accumulo_theta_a", 0),
    campo<&T::acqua_calda_accumulo_Kboll>("acqua_calda_accumulo_Kboll", 0),
    campo<&T::acqua_calda_marca>("acqua_calda_marca", ""),
    campo<&T::acqua_calda_modello>("acqua_calda_modello", ""),
    campo<&T::acqua_calda_descrizione>("acqua_calda_descrizione", ""),
    campo<&T::acqua_calda_docce_recupero>("acqua_calda_docce_recupero", 0),
    campo<&T::acqua_calda_docce_recupero_efficenza>("acqua_calda_docce_recupero_efficenza", 0),
    campo<&T::acqua_calda_docce_recupero_numero_docce_con>("acqua_calda_docce_recupero_numero_docce_con", 0),
    campo<&T::acqua_calda_docce_recupero_numero_docce_senza>("acqua_calda_docce_recupero_numero_docce_senza", 0),
    campo<&T::acqua_calda_docce_recupero_numero_vasche>("acqua_calda_docce_recupero_numero_vasche", 0),
}};

// A single nested entry turns the certificate table into one that starts from the project record,
// as the run list requires of its tables. The empty prefix leaves the names as they are, since
// CampiApe spells them out.
const TabellaCampi CampiDatiApe{"TipoDatiProgetto", {sottorecord<&T::datiApe>("", CampiApe)}};

// The improvement group is lifted to the project record in the same way. The scenario's cooling
// plant is not part of it and comes nine runs later by number, in run 17.
const TabellaCampi CampiDatiMiglioramenti{"TipoDatiProgetto", {sottorecord<&T::miglioramenti>("", CampiMiglioramenti)}};

// Catena gives the path from the project to the nested record: one member for the plant, two for
// the heat pump inside it. In the file the two are neighbours, not parent and child: the whole
// plant comes first, as in "dati11300_3_EER4", then the heat pump, as in "dati11300_4_COP_2_3".
const TabellaCampi CampiRaffrescamentoPompaCalore{"TipoDatiProgetto", {
    Annidato("dati11300_3_", Catena<&T::dati11300>, CampiRaffrescamento11300),
    Annidato("dati11300_4_", Catena<&T::dati11300, &DI::pompa_calore>, CampiPompaCalore),
}};

// The same two tables applied to the hot water plant, dati11300_ACS. "ACS_" goes at the end of the
// prefix, in front of the field: "dati11300_4_ACS_COP_2_3". The path and the prefix have to change
// together, otherwise the hot water values would be stored under the names of run 9.
const TabellaCampi CampiRaffrescamentoPompaCaloreACS{"TipoDatiProgetto", {
    Annidato("dati11300_3_ACS_", Catena<&T::dati11300_ACS>, CampiRaffrescamento11300),
    Annidato("dati11300_4_ACS_", Catena<&T::dati11300_ACS, &DI::pompa_calore>, CampiPompaCalore),
}};

// Here the path begins with miglioramenti, so reaching the heat pump takes three members. The
// prefix starts with "miglioramenti_" and otherwise follows run 9, giving
// "miglioramenti_dati11300_4_COP_2_3".
const TabellaCampi CampiRaffrescamentoPompaCaloreMiglioramenti{"TipoDatiProgetto", {
    Annidato("miglioramenti_dati11300_3_", Catena<&T::miglioramenti, &MG::dati11300>, CampiRaffrescamento11300),
    Annidato("miglioramenti_dati11300_4_", Catena<&T::miglioramenti, &MG::dati11300, &DI::pompa_calore>, CampiPompaCalore),
}};

// Three independent records in one run, biomass before district heating before cogeneration. All
// three tables have relative names, some of them equal, so none of the prefixes can be dropped.
const TabellaCampi CampiBiomasseTeleriscaldamentoCogenerazione{"TipoDatiProgetto", {
    sottorecord<&T::biomasse>("biomasse_", CampiBiomasse),
    sottorecord<&T::teleriscaldamento>("teleriscaldamento_", CampiTeleriscaldamento),
    sottorecord<&T::cogenerazione>("cogenerazione_", CampiCogenerazione),
}};

// The ventilation unit's values are members of the project record itself, so "UTA_" is part of
// each literal and not a nesting prefix. UTA, the first entry, is a number like the others. The
// unit's description, descrizione_UTA, is stored apart, among the texts of run 4.
const TabellaCampi CampiDatiUTA{"TipoDatiProgetto", {
    campo<&T::UTA>("UTA", 0),
    campo<&T::UTA_modalita_collegamento_combustione>("UTA_modalita_collegamento_combustione", 0),
    campo<&T::UTA_potenza_collegamento_combustione>("UTA_potenza_collegamento_combustione", 0),
    campo<&T::UTA_velocita_collegamento_combustione>("UTA_velocita_collegamento_combustione", 0),
    campo<&T::UTA_potenza_collegamento_PDC>("UTA_potenza_collegamento_PDC", 0),
    campo<&T::UTA_modalita_collegamento_PDC>("UTA_modalita_collegamento_PDC", 0),
    campo<&T::UTA_velocita_collegamento_PDC>("UTA_velocita_collegamento_PDC", 0),
    campo<&T::UTA_potenza_nominale_ripresa>("UTA_potenza_nominale_ripresa", 0),
    campo<&T::UTA_portata_nominale_ripresa>("UTA_portata_nominale_ripresa", 0),
    campo<&T::UTA_potenza_nominale_mandata>("UTA_potenza_nominale_mandata", 0),
    campo<&T::UTA_portata_nominale_mandata>("UTA_portata_nominale_mandata", 0),
    campo<&T::UTA_portata_nominale_recuperatore>("UTA_portata_nominale_recuperatore", 0),
    campo<&T::UTA_efficenza_nominale_recuperatore>("UTA_efficenza_nominale_recuperatore", 0),
    campo<&T::UTA_percentuale_portata_nominale_ripresa>("UTA_percentuale_portata_nominale_ripresa", 0),
    campo<&T::UTA_percentuale_portata_nominale_mandata>("UTA_percentuale_portata_nominale_mandata", 0),
}};

// The project's own renewables are plain members, not a DatiRinnovabili record, so
// CreaCampiRinnovabili cannot serve. The order differs too: here tipo_superficie comes before
// azimut and inclinazione, there inclinazione comes first. The flags telling which sources are
// present are stored in run 2. The primary energy factors follow in groups of three per carrier
// (ren, n_ren, tot), and usaFotovoltaico closes the run, without the "rinnovabili_" prefix.
const TabellaCampi CampiDatiRinnovabili{"TipoDatiProgetto", {
    campo<&T::rinnovabili_tipo_superficie>("rinnovabili_tipo_superficie", 0),
    campo<&T::rinnovabili_azimut>("rinnovabili_azimut", 0),
    campo<&T::rinnovabili_inclinazione>("rinnovabili_inclinazione", 0),
    campo<&T::rinnovabili_fv_tipo_superficie>("rinnovabili_fv_tipo_superficie", 0),
    campo<&T::rinnovabili_st_tipo_superficie>("rinnovabili_st_tipo_superficie", 0),
    campo<&T::rinnovabili_fv_azimut>("rinnovabili_fv_azimut", 0),
    campo<&T::rinnovabili_fv_inclinazione>("rinnovabili_fv_inclinazione", 0),
    campo<&T::rinnovabili_fv_Kpv>("rinnovabili_fv_Kpv", 0),
    campo<&T::rinnovabili_fv_Kpv_scelta>("rinnovabili_fv_Kpv_scelta", 0),
    campo<&T::rinnovabili_fv_tipo_ventilazione>("rinnovabili_fv_tipo_ventilazione", 0),
    campo<&T::rinnovabili_fv_sup_tot>("rinnovabili_fv_sup_tot", 0),
    campo<&T::rinnovabili_st_sup_tot>("rinnovabili_st_sup_tot", 0),
    campo<&T::rinnovabili_numero_pannelli>("rinnovabili_numero_pannelli", 0),
    campo<&T::rinnovabili_st_V_nom>("rinnovabili_st_V_nom", 0),
    campo<&T::rinnovabili_st_potenza_elettrica_circolo>("rinnovabili_st_potenza_elettrica_circolo", 0),
    campo<&T::rinnovabili_st_f_aux>("rinnovabili_st_f_aux", 0),
    campo<&T::rinnovabili_st_temp_accumulo>("rinnovabili_st_temp_accumulo", 0),
    campo<&T::rinnovabili_st_temp_accumulo_locali>("rinnovabili_st_temp_accumulo_locali", 0),
    campo<&T::rinnovabili_st_coeff_accumulo>("rinnovabili_st_coeff_accumulo", 0),
    campo<&T::rinnovabili_st_tipo_collettore>("rinnovabili_st_tipo_collettore", 0),
    campo<&T::rinnovabili_st_tipo_sistema>("rinnovabili_st_tipo_sistema", 0),
    campo<&T::rinnovabili_st_inclinazione>("rinnovabili_st_inclinazione", 0),
    campo<&T::rinnovabili_st_azimut>("rinnovabili_st_azimut", 0),
    campo<&T::ill_est_sistema_controllo>("ill_est_sistema_controllo", 0),
    campo<&T::ill_est_potenza>("ill_est_potenza", 0),
    campo<&T::fp_ren_ele>("fp_ren_ele", 0),
    campo<&T::fp_n_ren_ele>("fp_n_ren_ele", 0),
    campo<&T::fp_tot_ele>("fp_tot_ele", 0),
    campo<&T::fp_ren_fossile>("fp_ren_fossile", 0),
    campo<&T::fp_n_ren_fossile>("fp_n_ren_fossile", 0),
    campo<&T::fp_tot_fossile>("fp_tot_fossile", 0),
    campo<&T::fp_ren_bio>("fp_ren_bio", 0),
    campo<&T::fp_n_ren_bio>("fp_n_ren_bio", 0),
    campo<&T::fp_tot_bio>("fp_tot_bio", 0),
    campo<&T::fp_ren_tele>("fp_ren_tele", 0),
    campo<&T::fp_n_ren_tele>("fp_n_ren_tele", 0),
    campo<&T::fp_tot_tele>("fp_tot_tele", 0),
    campo<&T::fp_ren_coge>("fp_ren_coge", 0),
    campo<&T::fp_n_ren_coge>("fp_n_ren_coge", 0),
    campo<&T::fp_tot_coge>("fp_tot_coge", 0),
    campo<&T::fp_ren_foto>("fp_ren_foto", 0),
    campo<&T::fp_n_ren_foto>("fp_n_ren_foto", 0),
    campo<&T::fp_tot_foto>("fp_tot_foto", 0),
    campo<&T::fp_ren_sole>("fp_ren_sole", 0),
    campo<&T::fp_n_ren_sole>("fp_n_ren_sole", 0),
    campo<&T::fp_tot_sole>("fp_tot_sole", 0),
    campo<&T::usaFotovoltaico>("usaFotovoltaico", 0),
}};

// One nested record makes up the whole run; the prefix turns numero_ascensori into
// "trasporto_numero_ascensori".
const TabellaCampi CampiDatiTrasporto{"TipoDatiProgetto", {sottorecord<&T::trasporto>("trasporto_", CampiTrasporto)}};

// Efficiency figures of the project's generator, stored apart from the bulk of its data in run 3.
// Most of these names also occur in the improvement table, where "miglioramenti_" is written into
// the literal, so "COP" is the project's and "miglioramenti_COP" the scenario's.
const TabellaCampi CampiRendimentiGeneratore{"TipoDatiProgetto", {
    campo<&T::RendUtile100>("RendUtile100", 0),
    campo<&T::RendUtile30>("RendUtile30", 0),
    campo<&T::RendComb>("RendComb", 0),
    campo<&T::Condensazione_c_max>("Condensazione_c_max", 0),
    campo<&T::Condensazione_c30>("Condensazione_c30", 0),
    campo<&T::Condensazione_c50>("Condensazione_c50", 0),
    campo<&T::Condensazione_temp_ritorno>("Condensazione_temp_ritorno", 0),
    campo<&T::COP>("COP", 0),
    campo<&T::COPACS>("COPACS", 0),
}};

// The project picture alone. The generator's picture belongs to the same run but is kept outside
// the project record, so no table can reach it and run 19 lists it as a special element without
// one.
const TabellaCampi CampiImmagineProgetto{"TipoDatiProgetto", {
    campo<&T::immagine>("immagine", Forma::Immagine, ""),
}};

// The prefix is empty because run 21 names a section, "DatiClimatici", and the elements are
// children of it. Names such as "Istat" therefore need no mark of origin. The monthly names with a
// slash go one level deeper, into containers inside that section.
const TabellaCampi CampiSezioneDatiClimatici{"TipoDatiProgetto", {sottorecord<&T::DatiClimatici>("", CampiDatiClimatici)}};

// The outer step for the new generators, from the project to the certificate record. It is done
// for each intervention separately so that SpecialiApe can refer to the table of one generator and
// have it written or left out on its own.
const PerIntervento<TabellaCampi> CampiGeneratoreNewApe = PerOgniIntervento([](int i) {
    return TabellaCampi{"TipoDatiProgetto", {sottorecord<&T::datiApe>("", CampiGeneratoreNewInApe[i])}};
});

// The same outer step for the substitution cells. Slot 0 stays without fields, so a table for a
// real intervention is found at indices from 1.
const PerIntervento<TabellaCampi> CampiMatriceSostituzioniApe = PerOgniIntervento([](int i) {
    return TabellaCampi{"TipoDatiProgetto", {sottorecord<&T::datiApe>("", CampiMatriceInApe[i])}};
});

// Brings the improvement scenario's row of substitutions to the project record, the starting point
// shared by the tables in the run list. Run 8 refers to it as a special element.
const TabellaCampi CampiMatriceSostituzioniStrutture{"TipoDatiProgetto", {
    sottorecord<&T::miglioramenti>("", CampiMatriceStruttureInMiglioramenti),
}};

// No run in RunFileDatiProgetto refers to this table, so its six values have no position in the
// file order described there. pf, pd and pfbs also exist for the combustion generator and the new
// generators, but with prefixes; the bare names are the project's own.
const TabellaCampi CampiDatiProgettoSoloLettura{"TipoDatiProgetto", {
    campo<&T::pf>("pf", 0),
    campo<&T::pd>("pd", 0),
    campo<&T::pfbs>("pfbs", 0),
    campo<&T::ta>("ta", 0),
    campo<&T::PerditeAmbiente>("PerditeAmbiente", 0),
    campo<&T::PerditeCamino>("PerditeCamino", 0),
}};

// A description used in place of an element name, for a group whose elements are not described by
// any table here. It must not be looked up in the file as if it were an element.
const char ElementoUnitaApe[] = "the conventional-certificate units 0..59";

namespace {

// The insertions of the certificate run. Each entry gives a label, the element after which the
// insertion goes, the table that describes it and the condition for writing it. With six
// interventions there are 6 x 2 + 1 = 13 entries. The table pointers refer to elements of
// constants defined at namespace scope, so they remain valid for as long as the run list does.
std::vector<ElementoSpeciale> SpecialiApe()
{
    std::vector<ElementoSpeciale> s;
    // Within an intervention the generator comes before the substitutions, the same order as in
    // the file: codiciREN ends the intervention's own fields, the renewables follow, and
    // usaFotovoltaico ends those.
    for (int i = 1; i <= NumeroInterventiApe; ++i) {
        // "<membro>" stands for each field name of the table and is not literal text in the file.
        // For i = 3 the label is "datiApe_GeneratoreNew_<membro>3" and the elements go after
        // "datiApe_codiciREN3", that is, before the renewables of intervention 3.
        s.push_back({Interna("datiApe_GeneratoreNew_<membro>" + Numero(i)), Interna("datiApe_codiciREN" + Numero(i)),
                     &CampiGeneratoreNewApe[i], "only when the generator's id is greater than 0"});
        // "<tipo>" stands for the structure type. For i = 3 the cells go after
        // "datiApe_usaFotovoltaico3", the last renewables element. If types 2 and 5 are the only
        // ones above 0, two elements are written, "datiApe_Matrice_sostituzioni3_2" and then
        // "datiApe_Matrice_sostituzioni3_5".
        s.push_back({Interna("datiApe_Matrice_sostituzioni" + Numero(i) + "_<tipo>"),
                     Interna("datiApe_usaFotovoltaico" + Numero(i)), &CampiMatriceSostituzioniApe[i],
                     "only the cells greater than 0, by increasing structure type"});
    }
    // Added after the loop because it occurs once, behind the last field of the whole certificate
    // table. The table pointer is null since the units are not reached from the project record;
    // code going through the list has to check for that before using it.
    s.push_back({ElementoUnitaApe, "datiApe_datiSACE_CodiceFiscaleProprietario", nullptr,
                 "the units' own elements; they are not part of DatiProgetto"});
    return s;
}

} // namespace

// The file order of the project data. Each row has a run number, the name of the writing routine,
// the section element or nullptr, the table, and the special elements to insert. The numbers have
// gaps (12 is followed by 14), so a number is not an index into the vector. ScriviFileProgetto
// appears in several rows, with the runs of other routines between them. In a special element the
// second value is the element it follows, or nullptr when none is named; the third may be null
// too, as for theta_Pint, which is a global and not a field of the record.
const std::vector<RunDatiProgetto> RunFileDatiProgetto{
    {2, "ScriviFileProgetto", nullptr, &CampiDatiGenerali,
     {{"ambito2015, metodo_pt", "categoria", &CampiAmbitoMetodo,
       "number text keeping the blank before a value that is not negative (\" 3\", \"-1\")"}}},
    {3, "ScriviFileProgetto", nullptr, &CampiDatiGeneratore,
     {{"theta_Pint", "potenza_aux_ele_carico_nullo", nullptr, "number text of the global theta_Pint, Single"}}},
    {4, "ScriviDatiImmobile", nullptr, &CampiDatiImmobile, {}},
    {5, "ScriviFileProgetto", nullptr, &CampiDatiIntermittenza,
     {{"involucro_ristrutturato", "EdificioPubblico", &CampiInvolucroRistrutturato, "only when ticked (1)"}}},
    {6, "ScriviDatiAcquaCalda", nullptr, &CampiDatiAcquaCalda, {}},
    {7, "ScriviDatiApe", nullptr, &CampiDatiApe, SpecialiApe()},
    {8, "ScriviDatiMiglioramenti", nullptr, &CampiDatiMiglioramenti,
     {{"miglioramenti_Matrice_sostituzioni_strutture<tipo>", nullptr, &CampiMatriceSostituzioniStrutture,
       "only the entries greater than 0, by increasing structure type"}}},
    {9, "ScriviDatiRaffrescamentoPompaCalore", nullptr, &CampiRaffrescamentoPompaCalore, {}},
    {10, "ScriviDatiRaffrescamentoPompaCaloreACS", nullptr, &CampiRaffrescamentoPompaCaloreACS, {}},
    {11, "ScriviDatiBiomasseTeleriscaldamentoCogenerazione", nullptr, &CampiBiomasseTeleriscaldamentoCogenerazione, {}},
    {12, "ScriviDatiUTA", nullptr, &CampiDatiUTA, {}},
    {14, "ScriviDatiRinnovabili", nullptr, &CampiDatiRinnovabili, {}},
    {16, "ScriviDatiTrasporto", nullptr, &CampiDatiTrasporto, {}},
    {17, "ScriviDatiRaffrescamentoPompaCaloreMiglioramenti", nullptr, &CampiRaffrescamentoPompaCaloreMiglioramenti, {}},
    {18, "ScriviFileProgetto", nullptr, &CampiRendimentiGeneratore, {}},
    {19, "ScriviFileProgetto", nullptr, &CampiImmagineProgetto,
     {{"immagineGeneratore", nullptr, nullptr, "picture element of the generator's picture, kept beside DatiProgetto"}}},
    {21, "ScriviFileProgetto", "DatiClimatici", &CampiSezioneDatiClimatici, {}},
};
