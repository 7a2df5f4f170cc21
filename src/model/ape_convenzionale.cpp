/*
 * Describes the fields of each building unit of the conventional APE as tables that pair a name
 * with access to a member, a form and a default. The unit number is part of each field name, so
 * every unit has its own table. The tables are built together on the first request and then shared
 * for the rest of the run. A separate test recognises, by name alone, a small group of text fields
 * whatever their unit number.
 */
#include "model/ape_convenzionale.h"

#include "model/campi_supporto.h"

#include <cstring>

using namespace campi_supporto;

namespace {

using U = UnitaImmobiliareApeConvenzionale;

// The file lists the services H, C, W, T, L, V, TOTALE; the arrays hold H, C, W, V, L, T, TOTALE.
constexpr std::pair<const char *, int> ServiziFile[7] = {{"H", 0}, {"C", 1}, {"W", 2}, {"T", 5},
                                                          {"L", 4}, {"V", 3}, {"TOTALE", 6}};

// Base names without the unit number, as UnitaTestoComeSta compares them. The last six are the
// plant register codes that CreaCampiUnita composes from a base and a suffix, so a change to those
// names has to be made in both places.
const char *const ComeStanno[] = {
    "datiApe_ApeConvenzionale_combustibile_raffrescamento", "datiApe_ApeConvenzionale_combustibile_acs",
    "datiApe_ApeConvenzionale_codice_catasto_impianti",     "datiApe_ApeConvenzionale_codice_catasto_impiantiC",
    "datiApe_ApeConvenzionale_codice_catasto_impiantiW",    "datiApe_ApeConvenzionale_codice_catasto_impiantiV",
    "datiApe_ApeConvenzionale_codice_catasto_impiantiL",    "datiApe_ApeConvenzionale_codice_catasto_impiantiT",
};

// Builds the table of unit `u`. Fields are appended in a deliberate sequence: general data, the
// three per-service groups, cooling and hot-water generators, then the register codes.
TabellaCampi CreaCampiUnita(int u)
{
    const QByteArray n = QByteArray::number(u);
    // The number goes last: for unit 2 the base "datiApe_ApeConvenzionale_volume" gives
    // "datiApe_ApeConvenzionale_volume2". The joined text is a temporary, so it passes through
    // Interna before a field takes it as its name.
    auto nome = [&](const char *base) { return Interna(QByteArray(base) + n); };
    std::vector<Campo> c{
        campo<&U::datiApe_ApeConvenzionaleDescrizione>(nome("datiApe_ApeConvenzionaleDescrizione"), ""),
        campo<&U::datiApe_ApeConvenzionaleSuperficie>(nome("datiApe_ApeConvenzionaleSuperficie"), 0),
        campo<&U::EdatiApe_ApeConvenzionaleEPgl_nren>(nome("EdatiApe_ApeConvenzionaleEPgl_nren"), 0),
        campo<&U::EdatiApe_ApeConvenzionaleEPgl_ren>(nome("EdatiApe_ApeConvenzionaleEPgl_ren"), 0),
        campo<&U::EdatiApe_ApeConvenzionaleEPgl_nren_edi_rif>(nome("EdatiApe_ApeConvenzionaleEPgl_nren_edi_rif"), 0),
        campo<&U::datiApe_ApeConvenzionale_volume>(nome("datiApe_ApeConvenzionale_volume"), 0),
        campo<&U::datiApe_ApeConvenzionale_superficie_disperdente>(nome("datiApe_ApeConvenzionale_superficie_disperdente"), 0),
        campo<&U::datiApe_ApeConvenzionale_EPHnd>(nome("datiApe_ApeConvenzionale_EPHnd"), 0),
        campo<&U::datiApe_ApeConvenzionale_Asol_su_Asup>(nome("datiApe_ApeConvenzionale_Asol_su_Asup"), 0),
        campo<&U::datiApe_ApeConvenzionale_Yie>(nome("datiApe_ApeConvenzionale_Yie"), 0),
        campo<&U::datiApe_ApeConvenzionale_ssuv>(nome("datiApe_ApeConvenzionale_ssuv"), 0),
        campo<&U::datiApe_ApeConvenzionale_co2>(nome("datiApe_ApeConvenzionale_co2"), 0),
        campo<&U::datiApe_ApeConvenzionale_Energia_elettrica_da_rete>(nome("datiApe_ApeConvenzionale_Energia_elettrica_da_rete"), 0),
        campo<&U::datiApe_ApeConvenzionale_consumo_combustibile>(nome("datiApe_ApeConvenzionale_consumo_combustibile"), 0),
        campo<&U::datiApe_ApeConvenzionale_kg_di_biomassa>(nome("datiApe_ApeConvenzionale_kg_di_biomassa"), 0),
        campo<&U::datiApe_ApeConvenzionale_E_el_pv_out_tot>(nome("datiApe_ApeConvenzionale_E_el_pv_out_tot"), 0),
        campo<&U::datiApe_ApeConvenzionale_Q_sol_out_tot>(nome("datiApe_ApeConvenzionale_Q_sol_out_tot"), 0),
        campo<&U::datiApe_ApeConvenzionale_descrizione_generatore>(nome("datiApe_ApeConvenzionale_descrizione_generatore"), ""),
        campo<&U::datiApe_ApeConvenzionale_TipoCombustibile>(nome("datiApe_ApeConvenzionale_TipoCombustibile"), 0),
        campo<&U::datiApe_ApeConvenzionale_tipog>(nome("datiApe_ApeConvenzionale_tipog"), ""),
        campo<&U::datiApe_ApeConvenzionale_anno_riscaldamento>(nome("datiApe_ApeConvenzionale_anno_riscaldamento"), 0),
        campo<&U::datiApe_ApeConvenzionale_potenza_utile>(nome("datiApe_ApeConvenzionale_potenza_utile"), 0),
        campo<&U::datiApe_ApeConvenzionale_resa>(nome("datiApe_ApeConvenzionale_resa"), 0),
    };
    // Adds seven fields for one quantity, in the file's service order, while `k` picks the element
    // in the array's order. The fourth field is therefore T and reads element 5, not 3. The
    // service letter stands before the unit number, as in "datiApe_ApeConvenzionale_myEpi_renT2".
    auto servizi = [&](const char *base, Accesso (*accesso)(std::size_t)) {
        for (const auto &[lettera, k] : ServiziFile)
            c.push_back(Campo{Interna(QByteArray(base) + lettera + n), Forma::Single, accesso(std::size_t(k)), Vuoto(0)});
    };
    // All seven services of one quantity come before the next quantity starts; they are not
    // interleaved by service.
    servizi("datiApe_ApeConvenzionale_myEpi_ren", &AccessoIndice<&U::datiApe_ApeConvenzionale_myEpi_ren>);
    servizi("datiApe_ApeConvenzionale_myEpi_nren", &AccessoIndice<&U::datiApe_ApeConvenzionale_myEpi_nren>);
    servizi("datiApe_ApeConvenzionale_eta_2105", &AccessoIndice<&U::datiApe_ApeConvenzionale_eta_2105>);
    for (Campo f : {
             campo<&U::datiApe_ApeConvenzionale_descrizione_generatore_raffrescamento>(
                 nome("datiApe_ApeConvenzionale_descrizione_generatore_raffrescamento"), ""),
             campo<&U::datiApe_ApeConvenzionale_anno_raffrescamento>(nome("datiApe_ApeConvenzionale_anno_raffrescamento"), 0),
             campo<&U::datiApe_ApeConvenzionale_potenza_raffrescamento>(nome("datiApe_ApeConvenzionale_potenza_raffrescamento"), 0),
             campo<&U::datiApe_ApeConvenzionale_combustibile_raffrescamento>(
                 nome("datiApe_ApeConvenzionale_combustibile_raffrescamento"), ""),
             campo<&U::datiApe_ApeConvenzionale_descrizione_generatore_acs>(nome("datiApe_ApeConvenzionale_descrizione_generatore_acs"), ""),
             campo<&U::datiApe_ApeConvenzionale_anno_acs>(nome("datiApe_ApeConvenzionale_anno_acs"), 0),
             campo<&U::datiApe_ApeConvenzionale_Potenza_acs>(nome("datiApe_ApeConvenzionale_Potenza_acs"), 0),
             campo<&U::datiApe_ApeConvenzionale_combustibile_acs>(nome("datiApe_ApeConvenzionale_combustibile_acs"), ""),
         })
        c.push_back(f);
    // Here `k` indexes both the suffixes and the array, so the two must share one order and
    // ServiziFile plays no part. There are six codes because the total has none.
    for (int k = 0; k < 6; ++k)
        c.push_back(Campo{Interna(QByteArray("datiApe_ApeConvenzionale_codice_catasto_impianti") + SuffissiCatastoImpianti[k] + n),
                          Forma::Testo, AccessoIndice<&U::datiApe_ApeConvenzionale_codice_catasto_impianti>(std::size_t(k)),
                          Vuoto("")});
    return {"UnitaImmobiliareApeConvenzionale", std::move(c)};
}

} // namespace

const TabellaCampi &CampiUnitaApeConvenzionale(int u)
{
    // Built once, on the first call, for all units; C++ makes this initialisation thread-safe. The
    // references handed out stay valid until the program ends.
    static const std::array<TabellaCampi, NumeroUnitaApeConvenzionale> tabelle = [] {
        std::array<TabellaCampi, NumeroUnitaApeConvenzionale> t;
        for (int i = 0; i < NumeroUnitaApeConvenzionale; ++i)
            t[std::size_t(i)] = CreaCampiUnita(i);
        return t;
    }();
    // A number outside the units throws std::out_of_range; a negative one becomes a huge index in
    // the cast and is caught too.
    return tabelle.at(std::size_t(u));
}

// `elemento` must be a valid null-terminated string.
bool UnitaTestoComeSta(const char *elemento)
{
    // The name carries the unit's digits after the base name.
    const std::size_t n = std::strlen(elemento);
    // Moves back over the trailing digits, however many there are:
    // "datiApe_ApeConvenzionale_combustibile_acs12" is compared without its "12". A name without
    // digits is compared whole, and one made only of digits matches nothing.
    std::size_t fine = n;
    while (fine > 0 && elemento[fine - 1] >= '0' && elemento[fine - 1] <= '9')
        --fine;
    // The lengths must agree as well, since one base is the beginning of others: "..._impianti"
    // also starts "..._impiantiC". Without that check a longer base would not be told from a
    // shorter one by a prefix comparison alone.
    for (const char *base : ComeStanno)
        if (std::strlen(base) == fine && std::strncmp(base, elemento, fine) == 0)
            return true;
    return false;
}


// One set of values for the whole program, not one per unit. The field tables above do not reach
// these variables, so reading or writing a unit through its table leaves them as they are.
QString UnitaCaricataDescrizione;
float UnitaCaricataSuperficie = 0;
float UnitaCaricataEPi = 0;
float UnitaCaricataEPren = 0;
float UnitaCaricataEPglnrenRif = 0;
