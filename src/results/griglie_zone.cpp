#include "results/griglie_zone.h"

#include "engine/nomi_risultati.h"
#include "engine/stagione_zona.h"
#include "engine/stato_acs_rinnovabili.h"
#include "engine/vista_risultati.h"
#include "engine/stato_fabbisogno.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include <functional>
#include <vector>

namespace {

const char *const F1 = "####0.00;####0.00;\\-";
const char *const F2 = "###0.00;-###0.00;\\-";
const char *const F3 = "###0.0;-###0.0;\\-";
const char *const F4 = "###0;###0;\\-";

using Valore = std::function<float(int m)>;

enum class Tot {
    Somma,      // the twelve undivided months summed, divided once, in the energy format
    Anno,       // a yearly value of the store, divided, in the energy format
    SommaF,     // the sum of the twelve shown values in the row's own format
    Trattino,   // "-"
    Nessuno,
};

struct Riga {
    QString etichetta;   // "%1" stands for the unit
    Valore valore;
    bool energia = true;       // divided by the unit's divisor, in its energy format
    QString formato;           // otherwise
    Tot totale = Tot::Somma;
    std::function<float()> anno;
    bool grassetto = false;    // label and months
    bool etichettaGrassetto = false;
};

struct Blocco {
    QString titolo;    // empty: rows in place from row 1 on
    int riga = -1;     // the title's row; -1 two rows below the last
    std::vector<Riga> righe;
};

Valore Di(const MesiZone &s, int z) { return [&s, z](int m) { return s[std::size_t(m)][std::size_t(z)]; }; }
// The glazing's solar gains of the heating days, kept [zone][month].
Valore SolareVetri(int z) { return [z](int m) { return VistaRisultati().Fabbisogno().Q_sol_w_risc[std::size_t(z)][std::size_t(m)]; }; }
Valore Nulla() { return [](int) { return 0.0f; }; }

Riga E(const char *etichetta, Valore v, Tot t = Tot::Somma)
{
    Riga r;
    r.etichetta = QString::fromUtf8(etichetta);
    r.valore = std::move(v);
    r.totale = t;
    return r;
}
Riga N(const char *etichetta, Valore v, const char *formato, Tot t = Tot::Nessuno)
{
    Riga r = E(etichetta, std::move(v), t);
    r.energia = false;
    r.formato = QString::fromLatin1(formato);
    return r;
}
Riga Anno(const char *etichetta, Valore v, const PerZona &anno, int z)
{
    Riga r = E(etichetta, std::move(v), Tot::Anno);
    r.anno = [&anno, z] { return anno[std::size_t(z)]; };
    return r;
}
Riga Grassetta(Riga r)
{
    r.grassetto = true;
    return r;
}

// The mean irradiance of the day, W/m², of the month's mean daily irradiation in MJ/m².
float Irradianza(float H) { return H / 24 * 1000 / 3.6f; }

void Scrivi(ContenutoGriglia &g, int riga, const Riga &r, const UnitaRisultati &u)
{
    if (riga >= g.Righe())
        g.ImpostaRighe(riga + 1);
    g.ImpostaTesto(riga, 0, r.etichetta.contains(QLatin1String("%1")) ? r.etichetta.arg(u.u_misura) : r.etichetta);
    g.ImpostaGrassetto(riga, 0, r.grassetto || r.etichettaGrassetto);
    const float divisore = r.energia ? u.DivisoreEnergia : 1;
    const QString formato = r.energia ? u.FormatoEnergia : r.formato;
    float somma = 0, sommaMostrata = 0;
    for (int m = 1; m <= 12; ++m) {
        const float v = r.valore(m);
        g.ImpostaTesto(riga, m, Formato(v / divisore, formato));
        g.ImpostaGrassetto(riga, m, r.grassetto);
        somma += v;
        sommaMostrata += v / divisore;
    }
    QString totale;
    switch (r.totale) {
    case Tot::Somma: totale = Formato(somma / divisore, u.FormatoEnergia); break;
    case Tot::Anno: totale = Formato(r.anno() / u.DivisoreEnergia, u.FormatoEnergia); break;
    case Tot::SommaF: totale = Formato(sommaMostrata, formato); break;
    case Tot::Trattino: totale = QStringLiteral("-"); break;
    case Tot::Nessuno: return;
    }
    g.ImpostaTesto(riga, 13, totale);
    g.ImpostaGrassetto(riga, 13, true);
}

ContenutoGriglia Riempi(const std::vector<Blocco> &blocchi, const UnitaRisultati &u)
{
    ContenutoGriglia g;
    ImpostaGrigliaMensile(g);
    int ultima = 0;
    for (const Blocco &b : blocchi) {
        int riga = b.riga >= 0 ? b.riga : ultima + 2;
        if (!b.titolo.isEmpty()) {
            if (riga >= g.Righe())
                g.ImpostaRighe(riga + 1);
            g.ImpostaTesto(riga, 0, b.titolo);
            g.ImpostaGrassetto(riga, 0, true);
        } else {
            riga = 0;
        }
        for (const Riga &r : b.righe)
            Scrivi(g, ++riga, r, u);
        ultima = riga;
    }
    g.ImpostaRighe(ultima + 1);
    return g;
}

// Month m counts in the season when its value is above 0.
Valore InStagione(std::function<bool(int)> stagione, Valore v)
{
    return [stagione = std::move(stagione), v = std::move(v)](int m) { return stagione(m) ? v(m) : 0.0f; };
}

std::vector<Riga> Clima(int z, const std::function<bool(int)> &stagione)
{
    const IrraggiamentiMensili &I = DatiProgetto.DatiClimatici.irraggiamenti;
    const auto Tipo = [&I](int t) { return [&I, t](int m) { return Irradianza(I[std::size_t(m)][std::size_t(t)]); }; };
    return {
        N("T est. [°C]", InStagione(stagione, Di(VistaRisultati().PompeCalore().temperature_esterne_effettive_zona, z)), F3),
        N("S [W/m²]", InStagione(stagione, Tipo(3)), F3),
        N("SE/SO [W/m²]", InStagione(stagione, Tipo(4)), F3),
        N("E/O [W/m²]", InStagione(stagione, Tipo(5)), F3),
        N("NE/NO [W/m²]", InStagione(stagione, Tipo(6)), F3),
        N("N [W/m²]", InStagione(stagione, Tipo(7)), F3),
        // The two horizontal parts are added before the conversion.
        N("Orizzontale [W/m²]",
          InStagione(stagione, [&I](int m) { return Irradianza(I[std::size_t(m)][1] + I[std::size_t(m)][2]); }), F3),
    };
}

Valore Limite(float a)
{
    const float limite = a != 0 ? (a + 1) / a : 0;
    return [limite](int) { return limite; };
}

Valore Megasecondi(Valore giorni) { return [g = std::move(giorni)](int m) { return g(m) * 0.0864f; }; }

} // namespace

QString DidascalieZoneTermiche(int zone)
{
    QStringList d;
    for (int i = 1; i <= zone; ++i)
        d << QStringLiteral("Zona termica %1").arg(i);
    return d.join(QLatin1Char('|'));
}

ContenutoGriglia GrigliaScambiZona(int z, const UnitaRisultati &u)
{
    // The zone's own heating days and their outdoor temperature, as its balance takes them.
    const Valore giorni = [z](int m) { return VistaRisultati().Stagione().GGme_zona[std::size_t(m)][std::size_t(z)]; };
    const Valore calendario = [](int m) { return float(VistaRisultati().GiorniAcs()[std::size_t(m)]); };
    const auto riscaldato = [z](int m) { return VistaRisultati().Stagione().GGme_zona[std::size_t(m)][std::size_t(z)] > 0; };
    Riga t = N("t [Ms]", Megasecondi(giorni), F1, Tot::SommaF);
    Riga te = N("t est. [°C]",
                [z](int m) { return VistaRisultati().Stagione().GGme_zona[std::size_t(m)][std::size_t(z)] > 0 ? TemperaturaGiorniRiscaldamentoZona(z, m) : 0.0f; },
                F3, Tot::Trattino);
    Riga nd = Anno("QH,nd [%1]", Di(VistaRisultati().Riscaldamento().Q_H_mese, z), VistaRisultati().Riscaldamento().Q_H_tot, z);
    nd.etichettaGrassetto = true;
    const std::vector<Blocco> blocchi = {
        {QStringLiteral("Fabbisogni"), 1,
         {t, te, Anno("QH,tr [%1]", Di(VistaRisultati().Riscaldamento().Qh_tr_mese, z), VistaRisultati().Riscaldamento().Qh_tr_tot, z), Anno("QH,ve [%1]", Di(VistaRisultati().Riscaldamento().Qh_ve_mese, z), VistaRisultati().Riscaldamento().Qh_ve_tot, z),
          Anno("Qint [%1]", Di(VistaRisultati().Riscaldamento().Qh_int_mese, z), VistaRisultati().Riscaldamento().Qh_int_tot, z), Anno("Qsol,w [%1]", SolareVetri(z), VistaRisultati().Fabbisogno().Q_sol_w_risc_tot, z),
          N("gamma H", Di(VistaRisultati().Riscaldamento().gamma_H_mese, z), F2, Tot::Trattino), N("eta H,gn", Di(VistaRisultati().Riscaldamento().eta_H_gn_mese, z), F1, Tot::Trattino),
          nd}},
        {QStringLiteral("Apporti"), 12,
         {N("gg", calendario, F4, Tot::SommaF), N("h", [](int m) { return float(VistaRisultati().GiorniAcs()[std::size_t(m)] * 24); }, F4, Tot::SommaF),
          E("Apporti int. [%1]", Di(VistaRisultati().Riscaldamento().Qh_int_mese_intero, z)),
          // The engine forms no internal gains of the unheated zones.
          E("Apporti int. da U [%1]", Nulla()), E("Apporti sol. da W [%1]", Di(VistaRisultati().Fabbisogno().Q_sol_w_mese, z)),
          E("Apporti sol. da U [%1]", Di(VistaRisultati().Fabbisogno().Q_sol_znr_mese, z)), E("Totale guadagni [%1]", Di(VistaRisultati().Fabbisogno().Q_gn_mese_intero, z))}},
        {QStringLiteral("Dispersioni"), 21,
         {E("Qsol,op [%1]", Di(VistaRisultati().Fabbisogno().Q_sol_op_mese, z)), E("Trasmissioni [%1]", Di(VistaRisultati().Fabbisogno().Q_tr_base_convenzionale, z)),
          E("Trasmissioni-Qsol,op [%1]", Di(VistaRisultati().Fabbisogno().Q_tr_netto_convenzionale, z)),
          E("Extraflusso [%1]", Di(VistaRisultati().Fabbisogno().Q_r_zona_convenzionale, z)), E("Extraflusso da U [%1]", Di(VistaRisultati().Fabbisogno().Q_r_znr_convenzionale, z)),
          E("Ventilazione [%1]", Di(VistaRisultati().Fabbisogno().Q_ve_convenzionale, z)), E("Totale dispersioni [%1]", Di(VistaRisultati().Fabbisogno().Q_ls_convenzionale, z))}},
        {QStringLiteral("Calcolo periodo"), 30,
         {N("Gamma H", Di(VistaRisultati().PompeCalore().rapporto_H_mese, z), F2), N("Gamma H lim", Limite(VistaRisultati().Fabbisogno().a_H[std::size_t(z)]), F2),
          N("Gamma H inizio mese", Di(VistaRisultati().PompeCalore().rapporto_H_inizio_mese, z), F2), N("Gamma H fine mese", Di(VistaRisultati().PompeCalore().rapporto_H_fine_mese, z), F2),
          N("Gamma H1", Di(VistaRisultati().PompeCalore().rapporto_H_minore, z), F2), N("Gamma H2", Di(VistaRisultati().PompeCalore().rapporto_H_maggiore, z), F2),
          N("f H", Di(VistaRisultati().PompeCalore().FH_zona, z), F2), N("GG H reali", Di(VistaRisultati().PompeCalore().giorni_riscaldamento_zona, z), F2),
          N("GG arrotondati", Di(VistaRisultati().PompeCalore().giorni_riscaldamento_zona_interi, z), F2), N("GG di calcolo", Di(VistaRisultati().Stagione().GGme_zona, z), F2)}},
        {QStringLiteral("Dati climatici per i periodi di attivazione"), 42, Clima(z, riscaldato)},
        {QStringLiteral("Fabbisogno energetico"), 51,
         {N("gg", Di(VistaRisultati().Stagione().GGme_zona, z), F4, Tot::Somma),
          N("h", InStagione(riscaldato, [z](int m) { return VistaRisultati().Stagione().GGme_zona[std::size_t(m)][std::size_t(z)] * 24; }), F4,
            Tot::Somma),
          E("App. int [%1]", Di(VistaRisultati().Riscaldamento().Qh_int_mese, z)), E("App. int da U [%1]", Nulla()),
          E("App. sol da W [%1]", SolareVetri(z)),
          E("App. sol da U", [z](int m) { return VistaRisultati().Fabbisogno().Q_sol_znr_risc[std::size_t(z)][std::size_t(m)]; }),
          Grassetta(E("Totale guadagni [%1]", Di(VistaRisultati().Fabbisogno().Q_gn_H, z))), E("Qsol,op [%1]", Di(VistaRisultati().Fabbisogno().Q_sol_op_risc, z)),
          E("Trasmissioni [%1]", Di(VistaRisultati().Fabbisogno().Q_tr_base_zona, z)), E("Trasmissioni-Qsol,op [%1]", Di(VistaRisultati().Fabbisogno().Q_tr_netto_zona, z)),
          E("Extraflusso [%1]", Di(VistaRisultati().Fabbisogno().Q_r_zona, z)), E("Extraflusso da U [%1]", Di(VistaRisultati().Fabbisogno().Q_r_znr, z)),
          E("Ventilazione [%1]", Di(VistaRisultati().Riscaldamento().Qh_ve_mese, z)), Grassetta(E("Totale dispersioni [%1]", Di(VistaRisultati().Fabbisogno().Q_ls_H, z))),
          N("Gamma H", Di(VistaRisultati().Riscaldamento().gamma_H_mese, z), F2), N("Fatt. util. apporti", Di(VistaRisultati().Riscaldamento().eta_H_gn_mese, z), F2),
          E("Energ. term. ut. QH,nd [%1]", Di(VistaRisultati().Riscaldamento().Q_H_mese, z)),
          Grassetta(E("Energ. term. ut. effettiva QH,nd eff [%1]", Di(VistaRisultati().Riscaldamento().Q_H_impianto_mese, z))),
          E("Q'H [%1]", Di(VistaRisultati().Impianto().Q_H_netto_zona, z)), E("QH,l,e [%1]", Di(VistaRisultati().Impianto().Q_l_e_zona, z)),
          E("QH,l,rg [%1]", Di(VistaRisultati().Impianto().Q_l_rg_zona, z)), E("QH,d,out [%1]", Di(VistaRisultati().Impianto().Q_e_in, z)),
          E("QH,l,d [%1]", Di(VistaRisultati().Impianto().Q_l_d_zona, z)), E("QH,d,in [%1]", Di(VistaRisultati().Impianto().Q_d_in_catena, z))}},
    };
    return Riempi(blocchi, u);
}

ContenutoGriglia GrigliaScambiZonaRaff(int z, const UnitaRisultati &u)
{
    const Valore giorni = Di(VistaRisultati().Raffrescamento().GGme_raffrescamento, z);
    const auto raffrescato = [z](int m) { return VistaRisultati().Raffrescamento().GGme_raffrescamento[std::size_t(m)][std::size_t(z)] > 0; };
    Riga nd = Anno("QC,nd [%1]", Di(VistaRisultati().Raffrescamento().Q_C_mese, z), VistaRisultati().Raffrescamento().Q_C_tot, z);
    nd.etichettaGrassetto = true;
    const std::vector<Blocco> blocchi = {
        {QString(), 0,
         {N("t [Ms]", Megasecondi(giorni), F1, Tot::SommaF),
          N("t est. [°C]", [](int m) { return VistaRisultati().Raffrescamento().temperature_esterne_effettive_rafrescamento[std::size_t(m)]; }, F3,
            Tot::Trattino),
          Anno("QC,tr [%1]", Di(VistaRisultati().Raffrescamento().Qc_tr_mese, z), VistaRisultati().Raffrescamento().Qc_tr_tot, z), Anno("QC,ve [%1]", Di(VistaRisultati().Raffrescamento().Qc_ve_mese, z), VistaRisultati().Raffrescamento().Qc_ve_tot, z),
          Anno("Qint [%1]", Di(VistaRisultati().Raffrescamento().Qh_int_c_mese, z), VistaRisultati().Raffrescamento().Qh_int_c_tot, z), Anno("Qsol,w [%1]", Di(VistaRisultati().Raffrescamento().Qh_sol_c_mese, z), VistaRisultati().Raffrescamento().Qh_sol_c_tot, z),
          N("gamma C", Di(VistaRisultati().Raffrescamento().gamma_C_mese, z), F2, Tot::Trattino), N("eta C,ls", Di(VistaRisultati().Raffrescamento().eta_C_ls_mese, z), F1, Tot::Trattino),
          nd}},
        {QStringLiteral("Calcolo periodo"), 11,
         {N("1/Gamma C", Di(VistaRisultati().PompeCalore().rapporto_C_mese, z), F2), N("1/Gamma C lim", Limite(VistaRisultati().PompeCalore().a_C[std::size_t(z)]), F2),
          N("1/Gamma C inizio mese", Di(VistaRisultati().PompeCalore().rapporto_C_inizio_mese, z), F2),
          N("1/Gamma C fine mese", Di(VistaRisultati().PompeCalore().rapporto_C_fine_mese, z), F2), N("1/Gamma C1", Di(VistaRisultati().PompeCalore().rapporto_C_minore, z), F2),
          N("1/Gamma C2", Di(VistaRisultati().PompeCalore().rapporto_C_maggiore, z), F2), N("f C", Di(VistaRisultati().PompeCalore().FC_zona, z), F2),
          N("GG C Reali", [z](int m) { return float(VistaRisultati().GiorniAcs()[std::size_t(m)]) * VistaRisultati().PompeCalore().FC_zona[std::size_t(m)][std::size_t(z)]; }, F2),
          N("GG C arrotondati", giorni, F2), N("GG C di calcolo", giorni, F2)}},
        {QStringLiteral("Dati climatici per i periodi di attivazione"), 23, Clima(z, raffrescato)},
        {QStringLiteral("Fabbisogno energetico"), 32,
         {N("gg", giorni, F4, Tot::Somma), N("h", [giorni](int m) { return giorni(m) * 24; }, F4, Tot::Somma),
          E("App. int [%1]", Di(VistaRisultati().Raffrescamento().Qh_int_c_mese, z)), E("App. int da U [%1]", Nulla()),
          E("App. sol da W [%1]", Di(VistaRisultati().PompeCalore().Q_sol_w_raffrescamento, z)), E("App. sol da U", Di(VistaRisultati().Fabbisogno().Q_sol_znr_raff, z)),
          E("Totale guadagni [%1]", Di(VistaRisultati().PompeCalore().Q_gn_C, z)), E("Qsol,op [%1]", Di(VistaRisultati().TraPassi().Q_sol_op_raffrescamento, z)),
          E("Trasmissioni [%1]", Di(VistaRisultati().Raffrescamento().Qc_tr_mese, z)), E("Trasmissioni-Qsol,op [%1]", Di(VistaRisultati().PompeCalore().Qc_tr_netto, z)),
          E("Extraflusso [%1]", Di(VistaRisultati().AcsRinnovabili().Q_r_zona_raffrescamento, z)), E("Extraflusso da U [%1]", Di(VistaRisultati().AcsRinnovabili().Q_r_znr_raffrescamento, z)),
          E("Ventilazione [%1]", Di(VistaRisultati().Raffrescamento().Qc_ve_mese, z)), E("Totale dispersioni [%1]", Di(VistaRisultati().PompeCalore().Q_ht_C, z)),
          N("Gamma C", Di(VistaRisultati().Raffrescamento().gamma_C_mese, z), F2), N("Fatt. util. dispersioni", Di(VistaRisultati().PompeCalore().eta_C_bilancio, z), F2),
          E("Energ. term. ut. QC,nd [%1]", Di(VistaRisultati().Raffrescamento().Q_C_mese, z)),
          E("Energ. term. ut. effettiva QC,nd eff [%1]", Di(VistaRisultati().PompeCalore().Q_C_impianto, z))}},
    };
    return Riempi(blocchi, u);
}
