// The results sections of the project file: what the calculation that ran just before the write left
// in the result store, in the unit the store holds it (energies in MJ).
#include "project_file/scrittura.h"
#include "project_file/scrittura_xml.h"

#include "engine/freddo_pdc.h"
#include "engine/stato_acs_rinnovabili.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_servizi.h"
#include "model/calcoli.h"
#include "model/dati_progetto.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "model/vettori_file.h"
#include "platform/valori_esatti.h"



namespace {

// Month as two digits, so 3 gives "03" and 12 gives "12". It is the tail of the monthly element
// names below, so a change here renames those elements. Grandezza, which puts the month in an
// attribute, writes it unpadded instead.
QString Mese(int m) { return QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')); }

// Results are written with the digits that give back the computed Single, so that a reopened file
// shows what the calculation showed.
void Valore(NodoXml padre, const QString &nome, float v) { AggiungiTesto(padre, nome, TestoNumeroEsatto(v)); }
// Overload for whole numbers such as day counts, formatted by TestoNumeroFile instead of the
// Single text. The argument's type picks the overload, and a double converts equally well to float
// and int, so that call would not compile: a caller holding a double has to cast it first.
void Valore(NodoXml padre, const QString &nome, int v) { AggiungiTesto(padre, nome, TestoNumeroFile(v)); }

// The value is copied when the list is built. Brace initialisation refuses a narrowing conversion,
// so a double variable put into a list fails to compile instead of losing digits unnoticed.
struct Voce {
    const char *nome;
    float valore;
};

// Writes the elements in the order of the list, so reordering a list at a call reorders the file.
// The element names are the strings given there, independent of the variables' names.
void Voci(NodoXml padre, std::initializer_list<Voce> voci)
{
    for (const Voce &v : voci)
        Valore(padre, QString::fromLatin1(v.nome), v.valore);
}

// Month-major: every series of the block for January, then for February, and so on.
struct SerieNominata {
    const char *prefisso;
    // A pointer, so that naming a series copies no months. The series has to outlive the call; the
    // callers pass the result store's own tables.
    const SerieMesi *serie;
};
// Given Qt_Mese and Qv_Mese it writes Qt_Mese01, Qv_Mese01, Qt_Mese02, Qv_Mese02 and so on. Serie,
// further down, runs the other way: twelve months of one quantity before the next quantity.
void MesiPerMese(NodoXml padre, std::initializer_list<SerieNominata> serie)
{
    // Months count from 1, and the index goes into the series unshifted: January is slot 1 and
    // slot 0 is left out of the file here.
    for (int m = 1; m <= MesiAnno; ++m)
        for (const SerieNominata &s : serie)
            Valore(padre, QString::fromLatin1(s.prefisso) + Mese(m), (*s.serie)[std::size_t(m)]);
}

// One series of day counts. Its entries are integers, so they reach the int overload of Valore.
void Giorni(NodoXml padre, const char *prefisso, const SerieMesiInt &giorni)
{
    for (int m = 1; m <= MesiAnno; ++m)
        Valore(padre, QString::fromLatin1(prefisso) + Mese(m), giorni[std::size_t(m)]);
}

// The slot is 1-based, and the match is exact: an empty text, a lower-case "s" or anything else
// but "S" counts as not in use. The two per-zone loops of the file both ask this function, so they
// pick the same slots.
bool ZonaInUso(int z) { return ZoneTermiche[std::size_t(z)].usato == QLatin1String("S"); }

// One efficiency group: a Zona per zone in use, with its slot and twelve monthly values.
template <class F> void GruppoZone(NodoXml padre, const char *gruppo, const char *prefisso, F valore)
{
    // The group is added before the zones are looked at, so a project with no zone in use still
    // gets the group, as an empty element.
    NodoXml g = padre.Aggiungi(gruppo);
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaInUso(z))
            continue;
        // Adding the next Zona to the group ends this one in the writer, so everything that
        // belongs to a zone has to be written within its own pass of the loop.
        NodoXml zona = g.Aggiungi("Zona");
        // The number is the slot itself, gaps included: with slots 1 and 3 in use the file reads 1
        // and 3. DatiCalcolati11300 numbers the same zones 1 and 2, so the two numbers cannot be
        // matched directly.
        AggiungiTesto(zona, "Numero", QString::number(z));
        for (int m = 1; m <= MesiAnno; ++m) {
            // Month first, then zone, like the engine's monthly tables. Both are plain ints, so a
            // function with the two swapped would compile and read the wrong cells.
            const std::optional<float> v = valore(m, z);
            // A month without a value still gets its element, with an empty text, so a zone holds
            // twelve monthly elements whatever the method.
            AggiungiTesto(zona, QString::fromLatin1(prefisso) + Mese(m), v ? TestoNumeroEsatto(*v) : QString());
        }
    }
}

// The generation efficiency of the method the project uses. The precalculated and the Directive
// methods keep no per-zone table in the engine, so each of their elements reads 0; any other method
// leaves the elements without text.
std::optional<float> RendimentoGenerazione(int m, int z)
{
    switch (DatiProgetto.tipo_calcolo_rendimento_generazione) {
    case 0: case 1: return 0.0f;
    // Method 2 is the one case that reads the engine's table. An empty result differs from 0 in
    // the file: 0 is written as a number, an empty result as an element with no text.
    case 2: return rendimento_generazione_zona[std::size_t(m)][std::size_t(z)];
    default: return std::nullopt;
    }
}

QString Data(const QDate &d) { return TestoDataFile(d); }

// The order of the statements is the order of the file. The writer keeps open just the path to the
// last element, so a group must be complete before its sibling is added: once `apporti` exists,
// writing into `dispersa` throws.
void ScriviSezioneDatiCalcolati(NodoXml radice)
{
    const TipoDatiProgetto &d = DatiProgetto;
    NodoXml sezione = radice.Aggiungi("DatiCalcolati");
    NodoXml fabbisogno = sezione.Aggiungi("FabbisognoEnergetico");

    NodoXml dispersa = fabbisogno.Aggiungi("EnergiaTermicaDispersa");
    Voci(dispersa, {{"Qt_Totale", Qt_Totale}, {"Qv_Totale", Qv_Totale}, {"Qg_Totale", Qg_Totale},
                    {"Qu_Totale", Qu_Totale}, {"Qa_Totale", Qa_Totale}, {"Ql_Totale", Ql_Totale}});
    MesiPerMese(dispersa, {{"Qt_Mese", &Qt_Mese}, {"Qv_Mese", &Qv_Mese}, {"Qg_Mese", &Qg_Mese},
                           {"Qu_Mese", &Qu_Mese}, {"Qa_Mese", &Qa_Mese}, {"Ql_Mese", &Ql_Mese}});

    NodoXml apporti = fabbisogno.Aggiungi("ApportiEnergetici");
    Voci(apporti, {{"Qi_Totale", Qi_Totale}, {"Qs_Totale", Qs_Totale}, {"Qut_Totale", Qut_Totale}});
    MesiPerMese(apporti, {{"Qi_Mese", &Qi_Mese}, {"Qs_Mese", &Qs_Mese}, {"Qut_Mese", &Qut_Mese}});

    NodoXml risc = fabbisogno.Aggiungi("FabbisogniEnergeticiRiscaldamento");
    // No step of the calculation produces the recovered distribution losses: the element holds 0.
    const float Qdnr_Totale = 0;
    Voci(risc, {{"Q_H_edificio_totale", Q_H_edificio_totale}, {"Q_primo_H_tot", Q_primo_H_tot},
                {"Qd_out_tot", Qd_out_tot}, {"Qdnr_Totale", Qdnr_Totale}, {"Qgn_out_tot", Qgn_out_tot},
                {"Qgn_in_tot", Qgn_in_tot}, {"Qaux_d_tot", Qaux_d_tot}, {"Qp_H_tot", Qp_H_tot},
                {"Q_C_edificio_totale", Q_C_edificio_totale}, {"Qp_H_rip_tot", Qp_H_rip_tot},
                {"FabbisognoCombustibile", FabbisognoCombustibile},
                {"FabbisognoCombustibile_acs", FabbisognoCombustibile_acs}});
    // The first element ends in "_Mese" with a capital. The 11300 section writes the same series
    // once more as "Q_H_edificio_tot_mese"; XML names are case-sensitive, so these are distinct
    // names and neither spelling may be tidied to match the other.
    MesiPerMese(risc, {{"Q_H_edificio_tot_Mese", &Q_H_edificio_tot_mese}, {"Q_primo_H_Mese", &Q_primo_H_Mese},
                       {"Qd_out_Mese", &Qd_out_Mese}, {"Qgn_out_Mese", &Qgn_out_Mese}, {"Qgn_in_Mese", &Qgn_in_Mese},
                       {"Qaux_d_Mese", &Qaux_d_Mese}, {"Qp_H_Mese", &Qp_H_Mese}, {"Qp_H_rip_Mese", &Qp_H_rip_Mese}});
    Giorni(risc, "GGme", GGme);

    NodoXml acs = fabbisogno.Aggiungi("FabbisogniEnergeticiACS");
    Voci(acs, {{"Qh_W_tot", Qh_W_tot}, {"QW_er_tot", QW_er_tot}, {"QW_d_tot", QW_d_tot}, {"QW_s_tot", QW_s_tot},
               {"QW_gn_tot", QW_gn_tot}, {"Qp_W_tot", Qp_W_tot}, {"Qp_W_rip_tot", Qp_W_rip_tot},
               {"Qlrh_W_tot", Qlrh_W_tot}});
    // "Qp_W_rip" carries no "_Mese", so its elements are Qp_W_rip01 to Qp_W_rip12. They differ
    // from the yearly Qp_W_rip_tot above by their ending alone.
    MesiPerMese(acs, {{"Qh_W_Mese", &Qh_W_Mese}, {"QW_er_Mese", &QW_er_Mese}, {"QW_d_Mese", &QW_d_Mese},
                      {"QW_s_Mese", &QW_s_Mese}, {"QW_gn_Mese", &QW_gn_Mese}, {"Qp_W_Mese", &Qp_W_Mese},
                      {"Qp_W_rip", &Qp_W_rip}, {"Qlrh_W_Mese", &Qlrh_W_Mese}});
    Giorni(acs, "GGme_acs", GGme_acs);

    NodoXml rendimenti = sezione.Aggiungi("RendimentiTermici");
    GruppoZone(rendimenti, "RendimentoDiEmissione", "rendimento_emissioneMese",
               [](int m, int z) -> std::optional<float> { return rendimento_emissioneMese[std::size_t(m)][std::size_t(z)]; });
    GruppoZone(rendimenti, "RendimentoDiRegolazione", "rendimento_regolazioneMese",
               [](int m, int z) -> std::optional<float> { return rendimento_regolazioneMese[std::size_t(m)][std::size_t(z)]; });
    GruppoZone(rendimenti, "RendimentoDiDistribuzione", "rendimento_distribuzioneMese",
               [](int m, int z) -> std::optional<float> { return rendimento_distribuzioneMese[std::size_t(m)][std::size_t(z)]; });
    // The choice by calculation method sits in RendimentoGenerazione, which is asked again for
    // each month and zone; the other groups read their tables directly.
    GruppoZone(rendimenti, "RendimentoDiGenerazione", "rendimento_generazioneMese", &RendimentoGenerazione);
    // The table has no zone index, so the zones in use all repeat the same twelve values.
    GruppoZone(rendimenti, "COP", "COPMese", [](int m, int) -> std::optional<float> { return COPMese[std::size_t(m)]; });

    NodoXml verifiche = sezione.Aggiungi("VerificheDiLegge");
    NodoXml calcolati = verifiche.Aggiungi("ValoriCalcolati");
    // RendUtile100 and RendUtile30 are taken from the project data, not from the result store;
    // they stand here beside the computed values.
    Voci(calcolati, {{"EPi", EPi}, {"EPe", EPe}, {"EPiInv", EPiInv}, {"Ep_acs", Ep_acs}, {"EPgl", EPgl},
                     {"Ep_gl_nren_edi_rif2019_2021", Ep_gl_nren_edi_rif2019_2021}, {"etag", etag},
                     {"RendUtile100", d.RendUtile100}, {"RendUtile30", d.RendUtile30}, {"ssuv", ssuv},
                     {"CO2_equivalenti", CO2_equivalenti}});
    // Slot 0 holds the year. The store is in MJ and 1 kWh is 3.6 MJ, so 360 in the store is
    // written as 100. The division is done in double and the result goes through TestoNumeroFile,
    // not through the Single text that Valore uses.
    AggiungiTesto(calcolati, "Energia_elettrica_da_rete",
                  TestoNumeroFile(double(energia_elettrica_nearby[0].Totale) / 3.6));
    // The fuel of the year as the certificate gives it (VoceCombustibileFile), so that a unit's quantity
    // added to a conventional certificate is in the same unit as the project's.
    Valore(calcolati, QStringLiteral("consumo_combustibile"),
           float(QuantitaCombustibile(d.TipoCombustibile, energia_fossile_nearby[0].Totale)));
    Valore(calcolati, QStringLiteral("kg_di_biomassa"), kg_di_biomassa);
    Valore(calcolati, QStringLiteral("Yie"), Yie);
    Voci(calcolati, {{"prestazione_estiva", prestazione_estiva}, {"EP_H_nd", EP_H_nd}});
    // Ventilation and the whole have no seasonal efficiency of their own: their elements hold 0.
    struct Servizio {
        const char *lettera;
        const float *eta;
        // Pointer to member: it picks one service's field out of whichever ValoriServizi it is
        // applied to, so one row of the table serves both EPI_ren and EPI_nren.
        float ValoriServizi::*campo;
    };
    // Something for the rows without an efficiency to point at, so the loop can read through `eta`
    // without testing for null.
    static const float nessuno = 0;
    const Servizio servizi[] = {
        {"H", &eta_2105_H, &ValoriServizi::H},  {"C", &eta_2105_C, &ValoriServizi::C},
        {"W", &eta_2105_W, &ValoriServizi::W},  {"L", &eta_2105_L, &ValoriServizi::L},
        {"V", &nessuno, &ValoriServizi::V},     {"T", &eta_2105_T, &ValoriServizi::T},
        {"TOTALE", &nessuno, &ValoriServizi::Totale},
    };
    // The three elements of a service stand together: eta_2105_H, myEpi_ren_H, myEpi_nren_H, then
    // the same for C. The letter goes into the names as it stands, so the last row gives
    // eta_2105_TOTALE. Slot 0 of the EPI tables is the one the last section writes as zona 0.
    for (const Servizio &s : servizi) {
        const QString l = QString::fromLatin1(s.lettera);
        Valore(calcolati, QStringLiteral("eta_2105_") + l, *s.eta);
        Valore(calcolati, QStringLiteral("myEpi_ren_") + l, EPI_ren[0].*s.campo);
        Valore(calcolati, QStringLiteral("myEpi_nren_") + l, EPI_nren[0].*s.campo);
    }
    AggiungiTesto(calcolati, "primo_giorno_raffrescamento", Data(primo_giorno_raffrescamento));
    AggiungiTesto(calcolati, "ultimo_giorno_raffrescamento", Data(ultimo_giorno_raffrescamento));
    // The three classes are worked out here from the indices, not read from the store, so a change
    // to the class functions changes the saved file even when the computed indices stay the same.
    // trimmed() drops blanks around the class text.
    AggiungiTesto(calcolati, "ClassePrestazioneEnergetica", CalcolaClasseEnergetica(EPi).trimmed());
    AggiungiTesto(calcolati, "ClassePrestazioneEnergeticaACS", CalcolaClasseEnergeticaACS(Ep_acs).trimmed());
    AggiungiTesto(calcolati, "ClassePrestazioneEnergeticaGlobale", CalcolaClasseEnergeticaGlobale(EPgl).trimmed());

    NodoXml limiti = verifiche.Aggiungi("LimitiDiLegge");
    Voci(limiti, {{"EPi_lim", EPi_lim}, {"EPe_lim", EPe_lim}, {"Ep_acs_lim", Ep_acs_lim}, {"etag_lim", etag_lim},
                  {"eta100", eta100}, {"eta30", eta30}, {"rinno_perc_acs", rinno_perc_acs},
                  {"rinno_perc_tot", rinno_perc_tot}, {"rinno_P_installata", rinno_P_installata},
                  {"rinno_perc_acs_lim", rinno_perc_acs_lim}, {"rinno_perc_tot_lim", rinno_perc_tot_lim},
                  {"rinno_P_installata_lim", rinno_P_installata_lim}});
}

// Quantity-major: the twelve months of a series, then its year where it has one.
void Serie(NodoXml padre, const char *stelo, const SerieMesi &s, const char *anno = nullptr,
           const float *totale = nullptr)
{
    // For the stem "Q_d_in" this gives Q_d_in01 to Q_d_in12, followed by Q_d_in_tot when a year
    // name was passed.
    for (int m = 1; m <= MesiAnno; ++m)
        Valore(padre, QString::fromLatin1(stelo) + Mese(m), s[std::size_t(m)]);
    // The name and the total go together: a name without a total would dereference a null pointer.
    // The total is the store's own figure, not a sum of the months just written.
    if (anno)
        Valore(padre, QString::fromLatin1(anno), *totale);
}

// Serie for one column of a month-by-zone table: the zone stays fixed while the months run, and
// the year comes from the same zone's slot. The pairing rule for `anno` and `totale` is the same.
void SerieZona(NodoXml padre, const char *stelo, const MesiZone &s, int z, const char *anno = nullptr,
               const PerZona *totale = nullptr)
{
    for (int m = 1; m <= MesiAnno; ++m)
        Valore(padre, QString::fromLatin1(stelo) + Mese(m), s[std::size_t(m)][std::size_t(z)]);
    if (anno)
        Valore(padre, QString::fromLatin1(anno), (*totale)[std::size_t(z)]);
}

// These tables are indexed zone first, then component, the reverse of the monthly tables, where
// the zone comes second.
void Componenti(NodoXml padre, const char *gruppo, const ZoneComponenti &h, const PerZona &tot, int z)
{
    // Names count from 0 and components from 1, hence k - 1: for "H_D", k = 2 gives
    // H_D_opachi_terreno. The list needs a name for each component up to ComponentiTrasmissione,
    // in the order of the engine's indices; a larger constant would read past its end.
    static const char *const nomi[] = {"trasp", "opachi_terreno", "opachi_znr", "ponti_termici"};
    for (int k = 1; k <= ComponentiTrasmissione; ++k)
        Valore(padre, QStringLiteral("%1_%2").arg(QLatin1String(gruppo), QLatin1String(nomi[k - 1])),
               h[std::size_t(z)][std::size_t(k)]);
    Valore(padre, QStringLiteral("%1_tot").arg(QLatin1String(gruppo)), tot[std::size_t(z)]);
}

void ScriviSezioneDatiCalcolati11300(NodoXml radice)
{
    NodoXml sezione = radice.Aggiungi("DatiCalcolati11300");
    int numero = 0;
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaInUso(z))
            continue;
        NodoXml e = sezione.Aggiungi("ZonaTermica");
        // Counts the zones written, not the slots, so the numbers run 1, 2, 3 without gaps. The
        // tables below are still read with the slot z.
        AggiungiTesto(e, "Numero", QString::number(++numero));
        Valore(e, QStringLiteral("volume"), ZoneTermiche[std::size_t(z)].volume);
        Componenti(e, "H_D", H_D, H_D_tot, z);
        Componenti(e, "H_g", H_g, H_g_tot, z);
        Componenti(e, "H_a", H_a, H_a_tot, z);
        Componenti(e, "H_u", H_u, H_u_tot, z);
        Componenti(e, "H_tr_adj", H_tr_adj, H_tr_adj_tot, z);
        Valore(e, QStringLiteral("H_ve_adj"), H_ve_adj[std::size_t(z)]);
        SerieZona(e, "Qh_tr_mese", Qh_tr_mese, z, "Qh_tr_tot", &Qh_tr_tot);
        SerieZona(e, "Qh_ve_mese", Qh_ve_mese, z, "Qh_ve_tot", &Qh_ve_tot);
        SerieZona(e, "Qh_int_mese", Qh_int_mese, z, "Qh_int_tot", &Qh_int_tot);
        SerieZona(e, "Qh_sol_mese", Qh_sol_mese, z, "Qh_sol_tot", &Qh_sol_tot);
        SerieZona(e, "Q_H_mese", Q_H_mese, z, "Q_H_tot", &Q_H_tot);
        // Without the year arguments just the twelve months are written; the gamma, eta and
        // rendimento series of the zone have no yearly element.
        SerieZona(e, "gamma_H_mese", gamma_H_mese, z);
        SerieZona(e, "eta_H_gn_mese", eta_H_gn_mese, z);
        SerieZona(e, "rendimento_regolazione_mese", rendimento_regolazioneMese, z);
        SerieZona(e, "rendimento_distribuzione_mese", rendimento_distribuzioneMese, z);
        // The engine keeps no table for the Directive method: its elements read 0.
        static const MesiZone direttiva{};
        SerieZona(e, "rendimento_generazione_92_42_CEE_mese", direttiva, z);
        SerieZona(e, "Qc_tr_mese", Qc_tr_mese, z, "Qc_tr_tot", &Qc_tr_tot);
        SerieZona(e, "Qc_ve_mese", Qc_ve_mese, z, "Qc_ve_tot", &Qc_ve_tot);
        SerieZona(e, "Qh_int_c_mese", Qh_int_c_mese, z, "Qh_int_c_tot", &Qh_int_c_tot);
        SerieZona(e, "Qh_sol_c_mese", Qh_sol_c_mese, z, "Qh_sol_c_tot", &Qh_sol_c_tot);
        SerieZona(e, "gamma_C_mese", gamma_C_mese, z);
        SerieZona(e, "eta_C_ls_mese", eta_C_ls_mese, z);
        SerieZona(e, "Q_C_mese", Q_C_mese, z, "Q_C_tot", &Q_C_tot);
    }
    // From here on the values belong to the section itself. Adding the first of them ends the last
    // ZonaTermica, so zone values have to be written inside the loop above.
    Serie(sezione, "Q_H_edificio_tot_mese", Q_H_edificio_tot_mese);
    Serie(sezione, "temperature_esterne_effettive_mese", temperature_esterne_effettive_mese);
    Serie(sezione, "temperature_esterne_effettive_rafrescamento", temperature_esterne_effettive_rafrescamento);
    // Written by its own loop because the table has a second index, fixed at 1 here, and Serie
    // takes a series with the month alone.
    for (int m = 1; m <= MesiAnno; ++m)
        Valore(sezione, QStringLiteral("GGme_raffrescamento") + Mese(m), GGme_raffrescamento[std::size_t(m)][1]);
    Serie(sezione, "Q_d_in", Q_d_in, "Q_d_in_tot", &Q_d_in_tot);
    Serie(sezione, "Q_l_W_s", Q_l_W_s, "Q_l_W_s_tot", &Q_l_W_s_tot);
    Serie(sezione, "Q_gn_out", Q_gn_out, "Q_gn_out_tot", &Q_gn_out_tot);
    Serie(sezione, "Irradiazione_media_mensile_giornaliera_H_st", Irradiazione_media_mensile_giornaliera_H_st,
          "Irradiazione_media_mensile_giornaliera_H_st_tot", &Irradiazione_media_mensile_giornaliera_H_st_tot);
    Serie(sezione, "Q_sol_out", Q_sol_out, "Q_sol_out_tot", &Q_sol_out_tot);
    Serie(sezione, "Q_sol_out_cope", Q_sol_out_cope, "Q_sol_out_cope_tot", &Q_sol_out_cope_tot);
    Serie(sezione, "Irradiazione_media_mensile_giornaliera_H_fv", Irradiazione_media_mensile_giornaliera_H_fv,
          "Irradiazione_media_mensile_giornaliera_H_fv_tot", &Irradiazione_media_mensile_giornaliera_H_fv_tot);
    Serie(sezione, "E_el_pv_out", E_el_pv_out, "E_el_pv_out_tot", &E_el_pv_out_tot);
    Serie(sezione, "E_el_pv_out_prim", E_el_pv_out_prim, "E_el_pv_out_prim_tot", &E_el_pv_out_prim_tot);
}

// Hot water before cooling, each element with its own service's value.
constexpr std::pair<const char *, float ValoriServizi::*> ServiziFile[] = {
    {"H", &ValoriServizi::H}, {"W", &ValoriServizi::W}, {"C", &ValoriServizi::C}, {"V", &ValoriServizi::V},
    {"L", &ValoriServizi::L}, {"T", &ValoriServizi::T}, {"Totale", &ValoriServizi::Totale},
};

// `valori` must point at ultimo + 1 entries or more, since `ultimo` is the last index and is
// included. Services form the outer loop: H for index 0 to ultimo, then W, and so on. With twelve
// months that is 13 elements for each of 7 services, 91 in all.
void Grandezza(NodoXml sezione, const char *nome, const ValoriServizi *valori, int ultimo, const char *attributo)
{
    NodoXml q = sezione.Aggiungi(nome);
    for (const auto &[servizio, campo] : ServiziFile)
        for (int i = 0; i <= ultimo; ++i) {
            // The attribute stands in the start tag, before the text.
            NodoXml e = q.Aggiungi(servizio);
            e.Attributo(attributo, i);
            const QString testo = TestoNumeroEsatto(valori[i].*campo);
            // With no text, nothing is written into the element, which then carries its attribute
            // and no content.
            if (!testo.isEmpty())
                e.Testo(testo);
        }
}

void ScriviSezioneDatiCalcolati2015(NodoXml radice)
{
    NodoXml sezione = radice.Aggiungi("DatiCalcolati11300_2015");
    // The order of this table is the order of the elements in the file, and the strings are their
    // names, so a new quantity takes one row. The rows hold pointers, so the tables are not
    // copied.
    const std::pair<const char *, const ServiziMesi *> mesi[] = {
        {"energia_termica_onsite", &energia_termica_onsite},
        {"energia_elettrica_onsite", &energia_elettrica_onsite},
        {"energia_fossile_nearby", &energia_fossile_nearby},
        {"energia_elettrica_nearby", &energia_elettrica_nearby},
        {"energia_termica_exported", &energia_termica_exported},
        {"energia_elettrica_exported", &energia_elettrica_exported},
        {"energia_primaria_ren_termica_onsite", &energia_primaria_ren_termica_onsite},
        {"energia_primaria_ren_elettrica_onsite", &energia_primaria_ren_elettrica_onsite},
        {"energia_primaria_ren_fossile_nearby", &energia_primaria_ren_fossile_nearby},
        {"energia_primaria_ren_elettrica_nearby", &energia_primaria_ren_elettrica_nearby},
        {"energia_primaria_ren_termica_exported", &energia_primaria_ren_termica_exported},
        {"energia_primaria_ren_elettrica_exported", &energia_primaria_ren_elettrica_exported},
        {"energia_primaria_nren_termica_onsite", &energia_primaria_nren_termica_onsite},
        {"energia_primaria_nren_elettrica_onsite", &energia_primaria_nren_elettrica_onsite},
        {"energia_primaria_nren_fossile_nearby", &energia_primaria_nren_fossile_nearby},
        {"energia_primaria_nren_elettrica_nearby", &energia_primaria_nren_elettrica_nearby},
        {"energia_primaria_nren_termica_exported", &energia_primaria_nren_termica_exported},
        {"energia_primaria_nren_elettrica_exported", &energia_primaria_nren_elettrica_exported},
        {"energia_primaria_tot_termica_onsite", &energia_primaria_tot_termica_onsite},
        {"energia_primaria_tot_elettrica_onsite", &energia_primaria_tot_elettrica_onsite},
        {"energia_primaria_tot_fossile_nearby", &energia_primaria_tot_fossile_nearby},
        {"energia_primaria_tot_elettrica_nearby", &energia_primaria_tot_elettrica_nearby},
        {"energia_primaria_tot_termica_exported", &energia_primaria_tot_termica_exported},
        {"energia_primaria_tot_elettrica_exported", &energia_primaria_tot_elettrica_exported},
        {"energia_primaria_ren", &energia_primaria_ren},
        {"energia_primaria_nren", &energia_primaria_nren},
        {"energia_primaria_tot", &energia_primaria_tot},
        {"QR", &QR},
    };
    // Index 0 is written too, as mese="0"; it is the slot that the first section reads as the
    // year. The months follow as 1 to 12.
    for (const auto &[nome, serie] : mesi)
        Grandezza(sezione, nome, serie->data(), MesiAnno, "mese");
    // This is a count, not a list of slots: with two zones the tables below are written for zona
    // 0, 1 and 2, without asking ZonaInUso.
    const int n = ContaZoneTermiche();
    const std::pair<const char *, const ServiziZone *> zone[] = {
        {"percentuali_ripartizioni_energia_primaria", &percentuali_ripartizioni_energia_primaria},
        {"ripartizioni_energia_primaria_ren", &ripartizioni_energia_primaria_ren},
        {"ripartizioni_energia_primaria_nren", &ripartizioni_energia_primaria_nren},
        {"ripartizioni_energia_primaria_tot", &ripartizioni_energia_primaria_tot},
        {"EPI_ren", &EPI_ren},
        {"EPI_nren", &EPI_nren},
        {"EPI_tot", &EPI_tot},
    };
    // The clamp keeps the last index inside tables that end at MaxZoneCalcolo. With a count of 0
    // only zona 0 is written.
    for (const auto &[nome, serie] : zone)
        Grandezza(sezione, nome, serie->data(), std::clamp(n, 0, MaxZoneCalcolo), "zona");
}

} // namespace

// Each call appends one section to the root, and adding the next section ends the one before. The
// root must still be open in the writer, and the calculation has to have run already, because the
// figures are read from the store as they stand at this moment.
void ScriviSezioniRisultati(NodoXml radice)
{
    ScriviSezioneDatiCalcolati(radice);
    ScriviSezioneDatiCalcolati11300(radice);
    ScriviSezioneDatiCalcolati2015(radice);
}
