#include "documents/dettaglio_analitico/dettaglio_analitico.h"

#include "documents/celle.h"
#include "documents/dettaglio_analitico/unita_energia.h"
#include "documents/documento.h"
#include "documents/tabelle.h"
#include "engine/freddo_pdc.h"
#include "engine/nomi_risultati.h"
#include "engine/vista_risultati.h"
#include "engine/stato_fabbisogno.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"
#include "platform/valori.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using C = ControlloTesto;
using ValoreMese = std::function<double(int)>;

const QString FAreaHtr = QStringLiteral("###,###,##0.00");
const QString FU = QStringLiteral("##0.000");
const QString FAree = QStringLiteral("###,##0.000;###,##0.000;\\.");
const QString FFlussi = QStringLiteral("###,##0.0;###,##0.0;\\.");
const QString FGiorni = QStringLiteral("###0;###0;\\-");
const QString FFattori = QStringLiteral("###0.00;-###0.00;\\-");
const QString FClima = QStringLiteral("###0.0;-###0.0;\\-");
const QString FPeriodici = QStringLiteral("###,##0.000;###,##0.000;\\.");

const QString DueACapo = QStringLiteral("\r\n\r\n");

// ---- Project tables ----

bool Usato(const QString &flag) { return flag == QLatin1String("S"); }

const StrutturaEdiliziaTipo *TipoDi(const StrutturaEdilizia &s)
{
    if (s.struttura_tipo < 1 || s.struttura_tipo > MaxStruttureEdilizieTipo)
        return nullptr;
    return &StruttureEdilizieTipo[std::size_t(s.struttura_tipo)];
}

bool DiGenere(const StrutturaEdilizia &s, const char *tipos)
{
    const StrutturaEdiliziaTipo *t = TipoDi(s);
    return t && t->tipos == QLatin1String(tipos);
}

// A structure type or bridge type slot without data gives 0; a structure with a U of its own (the
// reference building's, in a full library) gives that.
float TrasmittanzaTipo(const StrutturaEdilizia &s)
{
    const StrutturaEdiliziaTipo *t = TipoDi(s);
    return t ? TrasmittanzaStruttura(s, *t) : 0;
}

// btr of the unheated zone a structure faces, 1 for any other adjacency.
float Btr(int adiacenza)
{
    const int k = adiacenza - 2000;
    if (adiacenza > 2000 && adiacenza < 3000 && k <= MaxZoneNRCalcolo)
        return VistaRisultati().TraPassi().BtrU[std::size_t(k)];
    return 1;
}

int GiorniMese(int m) { return VistaRisultati().GiorniAcs()[std::size_t(m)]; }
double DiZona(const MesiZone &s, int m, int z) { return s[std::size_t(m)][std::size_t(z)]; }

// ---- Plain tables ----

void TitoloSezione(C &ctl, const QString &titolo)
{
    ctl.SetGrassetto(true);
    ctl.SetDimensioneFont(10);
    ctl.InserisciTesto(titolo + QStringLiteral("\r\n"));
    ctl.SetDimensioneFont(8);
    ctl.SetGrassetto(false);
}

void Intestazione(C &ctl, const QString &testo)
{
    ctl.SetGrassetto(true);
    ctl.SetDimensioneFont(12);
    ctl.SetAllineamento(0);
    ctl.InserisciTesto(testo + DueACapo);
}

// A column of a plain table: a negative width is the printable width less its magnitude.
struct Colonna {
    const char *intestazione;
    int larghezza;
    int allineamento;   // 0 left, 1 right, 2 centred
};

void ApriTabella(C &ctl, const std::vector<Colonna> &colonne, bool intestazione)
{
    const int n = int(colonne.size());
    IniziaTabellaColonne(ctl, n);
    const int W = ctl.LarghezzaStampabile();
    for (int c = 1; c <= n; ++c) {
        const Colonna &k = colonne[std::size_t(c - 1)];
        DatiDocumento.LarghezzeColonne[c] = k.larghezza >= 0 ? k.larghezza : W + k.larghezza;
        DatiDocumento.AllineamentiColonne[c] = k.allineamento;
        DatiDocumento.CelleRiga[c] = QString::fromUtf8(k.intestazione).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    }
    if (intestazione)
        ScriviRigaTabella(ctl, n, true, false);
}

void Riga(C &ctl, const QStringList &celle, bool grassetto = false)
{
    for (int c = 1; c <= int(celle.size()); ++c)
        DatiDocumento.CelleRiga[c] = celle[c - 1];
    ScriviRigaTabella(ctl, int(celle.size()), false, grassetto);
}

void Chiudi(C &ctl, int colonne)
{
    ChiudiTabellaColonne(ctl, colonne);
    ctl.InserisciTesto(DueACapo);
}

// The one-row table after each transmission table.
void TabellaTotale(C &ctl, double totale)
{
    ApriTabella(ctl, {{"", -1000, 0}, {"", 1000, 1}}, false);
    Riga(ctl, {QStringLiteral("Totale"), FormatoValore(totale, FAreaHtr)}, true);
    Chiudi(ctl, 2);
}

const std::vector<Colonna> ColonneStrutture = {
    {"N.Strutt.", 800, 2}, {"Codice", 700, 0},    {"Zona", 800, 0},     {"S [m²]", 700, 1},
    {"U [W/m² K]", 1000, 1}, {"b tr,x", 1000, 1}, {"Esp.", 700, 2},     {"Adiacenza", 1000, 0},
    {"Note descrittive", -7700, 0}, {"Htr [W/K]", 1000, 1}};

// The glazed (`vetri`) or opaque table of zone n and its total.
void TabellaStrutture(C &ctl, int n, bool vetri)
{
    TitoloSezione(ctl, vetri ? QStringLiteral("Trasmissione dei componenti trasparenti")
                             : QStringLiteral("Trasmissione dei componenti opachi"));
    ApriTabella(ctl, ColonneStrutture, true);
    double totale = 0;
    for (int j = 1; j <= MaxStruttureEdilizie; ++j) {
        const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(j)];
        if (!Usato(s.usato) || s.zona_termica != n || !DiGenere(s, vetri ? "V" : "O") ||
            s.adiacenza >= (vetri ? 3000 : 4000))
            continue;
        double U = TrasmittanzaTipo(s);
        if (vetri) {
            // Weighted mean of the window with its shutter closed and open.
            const StrutturaEdiliziaTipo *t = TipoDi(s);
            const double U0 = U;
            const double chiusa = U0 > 0 ? 1 / (1 / U0 + (t ? t->resistenza_tapparella : 0)) : 0;
            U = 0.6 * chiusa + (1 - 0.6) * U0;
        } else if (s.adiacenza == 3000) {
            U = s.trasm_pavi;
        }
        const double b = Btr(s.adiacenza);
        const double htr = U * s.superficie * b;
        totale += htr;
        Riga(ctl, {vetri ? NumeroConSegno(j) : QString::number(j), QStringLiteral("S") + Formato(s.struttura_tipo, u"##0"),
                   EtichettaZona(s.zona_termica), FormatoValore(s.superficie, FAreaHtr), FormatoValore(U, FU),
                   FormatoValore(b, FU), s.esposizione, EtichettaAdiacenza(s.adiacenza), s.Note.trimmed(),
                   FormatoValore(htr, FAreaHtr)});
    }
    Chiudi(ctl, 10);
    TabellaTotale(ctl, totale);
}

void TabellaPonti(C &ctl, int n)
{
    TitoloSezione(ctl, QStringLiteral("Trasmissione dei ponti termici"));
    ApriTabella(ctl,
                {{"N.Pt.Term.", 1000, 2}, {"Codice", 700, 0}, {"Struttura", 800, 0}, {"L [m]", 700, 1},
                 {"K [W/m K]", 1000, 1}, {"b tr,x", 1000, 1}, {"Note descrittive", -6200, 0}, {"Htr [W/K]", 1000, 1}},
                true);
    double totale = 0;
    for (int k = 1; k <= MaxPontiTermici; ++k) {
        const PonteTermico &p = PontiTermici[std::size_t(k)];
        if (!Usato(p.usato) || p.struttura_edilizia < 1 || p.struttura_edilizia > MaxStruttureEdilizie)
            continue;
        // The carrying structure's flag is not looked at; one inside is left out. The ground's bridges
        // are in Htr,adj (with b 1), so they are listed too and the table adds up to it.
        const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(p.struttura_edilizia)];
        if (s.zona_termica != n || s.adiacenza > 3000)
            continue;
        const double psi = p.ponte_tipo >= 1 && p.ponte_tipo <= MaxPontiTermiciTipo
                               ? PontiTermiciTipo[std::size_t(p.ponte_tipo)].trasm_lin
                               : 0.0f;
        const double b = Btr(s.adiacenza);
        const double htr = p.lunghezza * psi * b;
        totale += htr;
        Riga(ctl, {NumeroConSegno(k), QStringLiteral("P") + Formato(p.ponte_tipo, u"##0"), NumeroConSegno(p.struttura_edilizia),
                   FormatoValore(p.lunghezza, FAreaHtr), FormatoValore(psi, FU), FormatoValore(b, FU), p.Note.trimmed(),
                   FormatoValore(htr, FAreaHtr)});
    }
    Chiudi(ctl, 8);
    TabellaTotale(ctl, totale);
}

// ---- Monthly tables ----

enum class Totale {
    Nessuno,   // no total column
    Vuoto,     // an empty total cell
    Somma,     // the sum of the twelve values in the row's pattern
    Energia,   // the sum of the twelve megajoule values, divided once
};

struct RigaMese {
    QString etichetta;
    ValoreMese valore;
    QString formato;       // empty: the chapter's energy pattern and divisor
    Totale totale = Totale::Nessuno;
    bool grassetto = false;
};

RigaMese Energia(const char *etichetta, ValoreMese v, bool grassetto = false)
{
    return {QString::fromUtf8(etichetta), std::move(v), QString(), Totale::Energia, grassetto};
}
RigaMese Fattore(const char *etichetta, ValoreMese v, Totale t = Totale::Vuoto)
{
    return {QString::fromUtf8(etichetta), std::move(v), FFattori, t, false};
}

void TabellaMesi(C &ctl, const QString &titolo, const QString &intestazione, bool totale, int larghezza,
                 const std::vector<RigaMese> &righe, const UnitaEnergia *u)
{
    IniziaTabellaMensile(ctl, titolo, intestazione, totale, larghezza);
    for (const RigaMese &r : righe) {
        const bool energia = r.formato.isEmpty() && u;
        const QString &formato = energia ? u->formato : r.formato;
        const double divisore = energia ? u->divisore : 1;
        DatiDocumento.CelleRiga[1] = r.etichetta;
        float somma = 0;
        for (int m = 1; m <= 12; ++m) {
            const double v = r.valore(m);
            somma += float(v);
            DatiDocumento.CelleRiga[m + 1] = FormatoValore(v / divisore, formato);
        }
        if (totale)
            DatiDocumento.CelleRiga[14] = r.totale == Totale::Vuoto || r.totale == Totale::Nessuno
                                              ? QString()
                                              : FormatoValore(somma / divisore, formato);
        ScriviRigaMensile(ctl, totale, false, r.grassetto);
    }
    ChiudiTabellaMensile(ctl, totale);
    ctl.InserisciTesto(DueACapo);
}

QString TitoloZona(const char *testo, int n) { return QString::fromUtf8(testo) + QString::number(n); }
QString TitoloEnergia(const char *testo, const UnitaEnergia &u, int n)
{
    return QString::fromUtf8(testo) + u.etichetta + QStringLiteral("  dove non diversamente indicato) - Zona termica ") +
           QString::number(n);
}

ValoreMese Di(const MesiZone &s, int z) { return [&s, z](int m) { return DiZona(s, m, z); }; }
ValoreMese DiZonaMese(const ZoneMesi &s, int z) { return [&s, z](int m) { return double(s[std::size_t(z)][std::size_t(m)]); }; }
ValoreMese Zero() { return [](int) { return 0.0; }; }
ValoreMese Costante(double v) { return [v](int) { return v; }; }
double Limite(float a) { return a != 0 ? (double(a) + 1) / a : 0.0; }

// Structures of zone n of a kind that face the outside or a constant-temperature zone.
std::vector<int> ComponentiSolari(int n, const char *tipos)
{
    std::vector<int> v;
    for (int j = 1; j <= MaxStruttureEdilizie; ++j) {
        const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(j)];
        if (Usato(s.usato) && s.zona_termica == n && s.adiacenza < 2000 && DiGenere(s, tipos))
            v.push_back(j);
    }
    return v;
}

void TabellaComponenti(C &ctl, const QString &titolo, const std::vector<int> &strutture,
                       const std::function<double(int j, int m)> &valore, const QString &formato, bool totali)
{
    std::vector<RigaMese> righe;
    for (int j : strutture)
        righe.push_back({QString::number(j), [&valore, j](int m) { return valore(j, m); }, formato});
    if (totali)
        righe.push_back({QStringLiteral("Totali"),
                         [&strutture, &valore](int m) {
                             float s = 0;
                             for (int j : strutture)
                                 s += float(valore(j, m));
                             return double(s);
                         },
                         formato, Totale::Nessuno, true});
    TabellaMesi(ctl, titolo, QStringLiteral("N.Strutt."), false, 800, righe, nullptr);
}

void ScriviZona(C &ctl, int n, int N, const UnitaEnergia &u)
{
    Salta([&] {
        ctl.SetGrassetto(true);
        ctl.SetDimensioneFont(14);
        ctl.SetAllineamento(0);
        QString titolo = QStringLiteral("Zona termica ") + QString::number(n);
        const QString nota = ZoneTermiche[std::size_t(n)].Note.trimmed();
        if (!nota.isEmpty())
            titolo += QStringLiteral(" - ") + nota;
        ctl.InserisciTesto(titolo + DueACapo);
    });
    Salta([&] { ScriviTrasmissioneZona(ctl, n); });
    Salta([&] { ScriviFlussiSolariZona(ctl, n); });
    Salta([&] { ScriviParametriDinamiciZona(ctl, n); });
    Salta([&] { Intestazione(ctl, TitoloZona("Periodi di attivazione di riscaldamento e raffrescamento - Zona termica ", n)); });
    Salta([&] { ScriviApportiDispersioniZona(ctl, n, u); });
    Salta([&] { ScriviPeriodiZona(ctl, n); });
    Salta([&] { ScriviClimaPeriodiZona(ctl, n); });
    Salta([&] { ScriviFabbisogniZona(ctl, n, u); });
    // The count of used zones against the slot: zones are dense, so every zone but the last.
    if (n < N)
        Salta([&] { ctl.InserisciTesto(QStringLiteral("\f")); });
}

} // namespace

QString NumeroConSegno(int n) { return n >= 0 ? QLatin1Char(' ') + QString::number(n) : QString::number(n); }

QString EtichettaZona(int c)
{
    if (c >= 1 && c <= 999)
        return QStringLiteral("ZT") + Formato(c, u"#00");
    if (c >= 1001 && c <= 1999)
        return QStringLiteral("ZTC") + Formato(c - 1000, u"#00");
    if (c >= 2001 && c <= 2999)
        return QStringLiteral("ZNR") + Formato(c - 2000, u"#00");
    return {};
}

QString EtichettaAdiacenza(int a)
{
    if (a == 1)
        return QStringLiteral("esterno");
    if (a == 3000)
        return QStringLiteral("terreno");
    if (a == 4000)
        return QStringLiteral("interno");
    if (a >= 1001 && a <= 2999 && a != 2000)
        return EtichettaZona(a);
    return {};
}

void ScriviTrasmissioneZona(ControlloTesto &ctl, int n)
{
    Salta([&] { TabellaStrutture(ctl, n, true); });
    Salta([&] { TabellaStrutture(ctl, n, false); });
    Salta([&] { TabellaPonti(ctl, n); });
    Salta([&] {
        ctl.InserisciTesto(QStringLiteral("Il coefficiente globale di scambio termico per trasmissione Htr,adj, corretto per "
                                          "tenere conto della differenza di temperatura interno-esterno, è pari a ") +
                           Formato(VistaRisultati().Involucro().H_tr_adj_tot[std::size_t(n)], u"##########0.0") + QStringLiteral(" [W/K].") + DueACapo);
    });
    Salta([&] {
        ctl.InserisciTesto(QStringLiteral("Il coefficiente globale di scambio termico per ventilazione Hve,adj, corretto per "
                                          "tenere conto della differenza di temperatura interno-esterno, è pari a ") +
                           Formato(VistaRisultati().Involucro().H_ve_adj[std::size_t(n)], u"##########0.0") + QStringLiteral(" [W/K].") + DueACapo);
    });
}

void ScriviFlussiSolariZona(ControlloTesto &ctl, int n)
{
    const std::vector<int> vetri = ComponentiSolari(n, "V"), opachi = ComponentiSolari(n, "O");
    const auto area = [](int j, int m) { return double(StruttureEdilizie[std::size_t(j)].aree_equivalenti_Mese[std::size_t(m)]); };
    const auto sole = [](int j, int m) { return double(VistaRisultati().Fabbisogno().Q_sol_struttura[std::size_t(j)][std::size_t(m)]); };
    const auto cielo = [](int j, int m) { return double(VistaRisultati().Fabbisogno().Phi_r_struttura[std::size_t(j)][std::size_t(m)]); };
    Salta([&] { TabellaComponenti(ctl, TitoloZona("Aree solari dei componenti trasparenti [m²] - Zona termica ", n), vetri, area, FAree, false); });
    Salta([&] {
        TabellaComponenti(ctl, TitoloZona("Flusso termico solare da componenti trasparenti Phi sol [W] - Zona termica ", n), vetri,
                          sole, FFlussi, true);
    });
    Salta([&] { TabellaComponenti(ctl, TitoloZona("Aree solari dei componenti opachi [m²] - Zona termica ", n), opachi, area, FAree, false); });
    Salta([&] {
        TabellaComponenti(ctl, TitoloZona("Flusso termico solare da componenti opachi Phi sol [W] - Zona termica ", n), opachi, sole,
                          FFlussi, true);
    });
    Salta([&] {
        TabellaMesi(ctl, TitoloZona("Flusso termico solare da zone non climatizzate [W] - Zona termica ", n), QString(), false, 800,
                    {{QStringLiteral("Phi sol,u"), Di(VistaRisultati().Fabbisogno().Q_sol_znr_zona, n), FFlussi}}, nullptr);
    });
    Salta([&] {
        TabellaComponenti(ctl,
                          TitoloZona("Extraflusso termico verso la volta celeste da componenti trasparenti [W] - Zona termica ", n),
                          vetri, cielo, FFlussi, true);
    });
    Salta([&] {
        TabellaComponenti(ctl, TitoloZona("Extraflusso termico verso la volta celeste da componenti opachi [W] - Zona termica ", n),
                          opachi, cielo, FFlussi, true);
    });
    Salta([&] {
        TabellaMesi(ctl, TitoloZona("Extraflusso termico solare da zone non climatizzate [W] - Zona termica ", n), QString(), false,
                    2000, {{QStringLiteral("Phi sol,u extra"), Di(VistaRisultati().Fabbisogno().Phi_r_znr_zona, n), FFlussi}}, nullptr);
    });
}

void ScriviParametriDinamiciZona(ControlloTesto &ctl, int n)
{
    Salta([&] { Intestazione(ctl, QStringLiteral("Parametri dinamici")); });
    Salta([&] {
        TitoloSezione(ctl, QStringLiteral("Dettaglio di calcolo della capacità termica"));
        ApriTabella(ctl,
                    {{"N.Strutt.", 800, 0}, {"Tipo", 500, 0}, {"Componente", -7700, 0}, {"U\n[W/m²K]", 800, 1},
                     {"S [m²]", 800, 1}, {"Ci\n[kJ/m²K]", 800, 1}, {"SxCi\n[kJ/K]", 800, 1}, {"Ce\n[kJ/m²K]", 800, 1},
                     {"Yie\n[W/m²K]", 800, 1}, {"f", 800, 1}, {"Sfas.\n[h]", 800, 1}},
                    true);
        double sommaSCi = 0, sommaCi = 0;
        int righe = 0;
        for (int j = 1; j <= MaxStruttureEdilizie; ++j) {
            const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(j)];
            const int a = s.adiacenza;
            if (!Usato(s.usato) || s.zona_termica != n || !DiGenere(s, "O") ||
                !(a == 1 || (a > 1000 && a <= 3000) || a == 4000))
                continue;
            const double SCi = double(s.superficie) * s.capacita_interna;
            sommaSCi += SCi;
            sommaCi += s.capacita_interna;
            ++righe;
            Riga(ctl, {QString::number(j), QStringLiteral("S") + Formato(s.struttura_tipo, u"#######0"), s.Note.trimmed(),
                       Formato(TrasmittanzaTipo(s), u"##0.000"), Formato(s.superficie, u"####0.00"),
                       Formato(s.capacita_interna, u"####0.00"), Formato(SCi, u"######0"), Formato(s.capacita_esterna, u"####0.00"),
                       FormatoValore(s.trasmittanza_periodica, FPeriodici),
                       FormatoValore(s.fattore_attenuazione, FPeriodici),
                       FormatoValore(s.sfasamento, QStringLiteral("###,##0.00;###,##0.00;\\."))});
        }
        if (righe > 0) {
            QStringList chiusura(11);
            chiusura[2] = QStringLiteral("Totale/medie");
            chiusura[5] = Formato(sommaCi / righe, u"####0.00");
            chiusura[6] = Formato(sommaSCi, u"#################0");
            Riga(ctl, chiusura, true);
        }
        Chiudi(ctl, 11);
    });
    Salta([&] {
        TitoloSezione(ctl, QStringLiteral("Parametri dinamici"));
        ApriTabella(ctl, {{"", 5000, 0}, {"", 2000, 1}}, false);
        const float aH = VistaRisultati().Fabbisogno().a_H[std::size_t(n)], aC = VistaRisultati().PompeCalore().a_C[std::size_t(n)];
        const auto valore = [](double v) { return Formato(v, u"#########0.00"); };
        Riga(ctl, {QStringLiteral("Capacità termica della zona Cm [KJ/K]"), valore(VistaRisultati().Fabbisogno().Cm[std::size_t(n)])});
        Riga(ctl, {QStringLiteral("Costante di tempo della zona Tau [h]"), valore(VistaRisultati().Fabbisogno().tau_H[std::size_t(n)])});
        Riga(ctl, {QStringLiteral("aH"), valore(aH)});
        Riga(ctl, {QStringLiteral("aC"), valore(aC)});
        if (aH != 0)
            Riga(ctl, {QStringLiteral("H lim"), valore(Limite(aH))});
        if (aC != 0)
            Riga(ctl, {QStringLiteral("C lim"), valore(Limite(aC))});
        Chiudi(ctl, 2);
    });
    Salta([&] { Intestazione(ctl, QStringLiteral("Coefficienti di correzione dello scambio termico verso zone non climatizzate")); });
    for (int k = 1; k <= MaxZoneNonRiscaldate; ++k) {
        if (!Usato(ZoneNonRiscaldate[std::size_t(k)].usato))
            continue;
        Salta([&] {
            ctl.SetGrassetto(true);
            ctl.SetDimensioneFont(10);
            ctl.InserisciTesto(QStringLiteral("Zona non riscaldata ") + NumeroConSegno(k) + QStringLiteral("\r\n"));
            ctl.SetDimensioneFont(8);
            ctl.SetGrassetto(false);
            ApriTabella(ctl, {{"", 5000, 0}, {"", 2000, 1}}, false);
            const std::size_t i = std::size_t(std::min(k, MaxZoneNRCalcolo));
            Riga(ctl, {QStringLiteral("Hiu [W/K]"), Formato(VistaRisultati().Involucro().Hiu[i], u"#########0.0")});
            Riga(ctl, {QStringLiteral("Hue [W/K]"), Formato(VistaRisultati().Involucro().H_ue[i], u"#########0.0")});
            Riga(ctl, {QStringLiteral("Btr,x"), Formato(VistaRisultati().TraPassi().BtrU[i], u"#########0.000")});
            Chiudi(ctl, 2);
        });
    }
}

void ScriviApportiDispersioniZona(ControlloTesto &ctl, int n, const UnitaEnergia &u)
{
    const auto giorni = [](int m) { return double(GiorniMese(m)); };
    const auto ore = [](int m) { return 24.0 * GiorniMese(m); };
    Salta([&] {
        TabellaMesi(ctl, TitoloEnergia("Calcolo di apporti e dispersioni mensili (", u, n), QString(), true, -1,
                    {{QStringLiteral("gg"), giorni, FGiorni, Totale::Vuoto},
                     {QStringLiteral("h"), ore, FGiorni, Totale::Vuoto},
                     Energia("Apporti int.", Di(VistaRisultati().Riscaldamento().Qh_int_mese_intero, n)),
                     // The calculation forms no internal gains of the unheated zones.
                     Energia("Apporti int. da U", Zero()),
                     Energia("Apporti sol. da W", Di(VistaRisultati().Fabbisogno().Q_sol_w_mese, n)),
                     Energia("Apporti sol. da U", Di(VistaRisultati().Fabbisogno().Q_sol_znr_mese, n)),
                     Energia("Totale guadagni", Di(VistaRisultati().Fabbisogno().Q_gn_mese_intero, n), true)},
                    &u);
    });
    const auto dispersioni = [&](const char *titolo, const MesiZone &trasmissione, const MesiZone &ventilazione,
                                 const MesiZone &totale) {
        TabellaMesi(ctl, TitoloEnergia(titolo, u, n), QString(), true, -1,
                    {Energia("Qsol,op", Di(VistaRisultati().Fabbisogno().Q_sol_op_mese, n)), Energia("Trasmissioni", Di(trasmissione, n)),
                     Energia("Trasmissioni-Qsol,op",
                             [&trasmissione, n](int m) {
                                 return double(float(DiZona(trasmissione, m, n)) - float(DiZona(VistaRisultati().Fabbisogno().Q_sol_op_mese, m, n)));
                             }),
                     Energia("Extraflusso", Di(VistaRisultati().Fabbisogno().Q_r_zona_convenzionale, n)), Energia("Extraflusso da U", Di(VistaRisultati().Fabbisogno().Q_r_znr_convenzionale, n)),
                     Energia("Ventilazione", Di(ventilazione, n)), Energia("Totale dispersioni", Di(totale, n), true)},
                    &u);
    };
    Salta([&] { dispersioni("Riscaldamento (", VistaRisultati().Fabbisogno().Q_tr_base_convenzionale, VistaRisultati().Fabbisogno().Q_ve_convenzionale, VistaRisultati().Fabbisogno().Q_ls_convenzionale); });
    Salta([&] { dispersioni("Raffrescamento (", VistaRisultati().PompeCalore().Qc_tr_mese_intero, VistaRisultati().PompeCalore().Qc_ve_mese_intero, VistaRisultati().PompeCalore().Q_ht_C_mese_intero); });
}

void ScriviPeriodiZona(ControlloTesto &ctl, int n)
{
    Salta([&] {
        TabellaMesi(ctl, TitoloZona("Calcolo periodo di riscaldamento - Zona termica ", n), QString(), false, -1,
                    {Fattore("Gamma H", Di(VistaRisultati().PompeCalore().rapporto_H_mese, n), Totale::Nessuno),
                     Fattore("Gamma H lim", Costante(Limite(VistaRisultati().Fabbisogno().a_H[std::size_t(n)])), Totale::Nessuno),
                     Fattore("Gamma H inizio mese", Di(VistaRisultati().PompeCalore().rapporto_H_inizio_mese, n), Totale::Nessuno),
                     Fattore("Gamma H fine mese", Di(VistaRisultati().PompeCalore().rapporto_H_fine_mese, n), Totale::Nessuno),
                     Fattore("Gamma H1", Di(VistaRisultati().PompeCalore().rapporto_H_minore, n), Totale::Nessuno),
                     Fattore("Gamma H2", Di(VistaRisultati().PompeCalore().rapporto_H_maggiore, n), Totale::Nessuno),
                     Fattore("f H", Di(VistaRisultati().PompeCalore().FH_zona, n), Totale::Nessuno),
                     Fattore("GG H reali", Di(VistaRisultati().PompeCalore().giorni_riscaldamento_zona, n), Totale::Nessuno),
                     Fattore("GG arrot", Di(VistaRisultati().PompeCalore().giorni_riscaldamento_zona_interi, n), Totale::Nessuno),
                     Fattore("GG di calcolo", Di(VistaRisultati().Stagione().GGme_zona, n), Totale::Nessuno)},
                    nullptr);
    });
    Salta([&] {
        TabellaMesi(ctl, TitoloZona("Calcolo periodo di raffrescamento - Zona termica ", n), QString(), false, -1,
                    {Fattore("1/Gamma C", Di(VistaRisultati().PompeCalore().rapporto_C_mese, n), Totale::Nessuno),
                     Fattore("1/Gamma C lim", Costante(Limite(VistaRisultati().PompeCalore().a_C[std::size_t(n)])), Totale::Nessuno),
                     Fattore("1/Gamma C inizio mese", Di(VistaRisultati().PompeCalore().rapporto_C_inizio_mese, n), Totale::Nessuno),
                     Fattore("1/Gamma C fine mese", Di(VistaRisultati().PompeCalore().rapporto_C_fine_mese, n), Totale::Nessuno),
                     Fattore("1/Gamma C1", Di(VistaRisultati().PompeCalore().rapporto_C_minore, n), Totale::Nessuno),
                     Fattore("1/Gamma C2", Di(VistaRisultati().PompeCalore().rapporto_C_maggiore, n), Totale::Nessuno),
                     Fattore("f C", Di(VistaRisultati().PompeCalore().FC_zona, n), Totale::Nessuno),
                     Fattore("GG raff", Di(VistaRisultati().Raffrescamento().GGme_raffrescamento, n), Totale::Nessuno),
                     Fattore("GG C", [n](int m) { return GiorniMese(m) * DiZona(VistaRisultati().PompeCalore().FC_zona, m, n); }, Totale::Nessuno),
                     Fattore("GG di calcolo", Di(VistaRisultati().Raffrescamento().GGme_raffrescamento, n), Totale::Nessuno)},
                    nullptr);
    });
}

void ScriviClimaPeriodiZona(ControlloTesto &ctl, int n)
{
    const IrraggiamentiMensili &I = DatiProgetto.DatiClimatici.irraggiamenti;
    // Mean daily irradiation in MJ/m² as the mean irradiance of the 24 hours, W/m².
    const auto irradianza = [&I](int m, int t) { return double(I[std::size_t(m)][std::size_t(t)]) / 24 * 1000 / 3.6; };
    const auto righe = [&](std::function<bool(int)> mostrato) {
        const auto in = [mostrato](ValoreMese v) { return [mostrato, v](int m) { return mostrato(m) ? v(m) : 0.0; }; };
        std::vector<RigaMese> r = {{QStringLiteral("T est. [°C]"), in(Di(VistaRisultati().PompeCalore().temperature_esterne_effettive_zona, n)), FClima}};
        const std::pair<const char *, int> esposizioni[] = {
            {"S [W/m²]", 3}, {"SE/SO [W/m²]", 4}, {"E/O [W/m²]", 5}, {"NE/NO [W/m²]", 6}, {"N [W/m²]", 7}};
        for (const auto &esposizione : esposizioni) {
            const int t = esposizione.second;
            r.push_back({QString::fromUtf8(esposizione.first), in([irradianza, t](int m) { return irradianza(m, t); }), FClima});
        }
        r.push_back({QStringLiteral("Orizz. [W/m²]"), in([irradianza](int m) { return irradianza(m, 1) + irradianza(m, 2); }), FClima});
        return r;
    };
    Salta([&] {
        TabellaMesi(ctl, TitoloZona("Dati climatici per i periodi di attivazione di riscaldamento - Zona termica ", n), QString(),
                    false, -1, righe([n](int m) { return VistaRisultati().Stagione().GGme_zona[std::size_t(m)][std::size_t(n)] > 0; }), nullptr);
    });
    Salta([&] {
        TabellaMesi(ctl, TitoloZona("Dati climatici per i periodi di attivazione di raffrescamento - Zona termica ", n), QString(),
                    false, -1, righe([n](int m) { return DiZona(VistaRisultati().Raffrescamento().GGme_raffrescamento, m, n) > 0; }), nullptr);
    });
}

void ScriviFabbisogniZona(ControlloTesto &ctl, int n, const UnitaEnergia &u)
{
    Salta([&] {
        TabellaMesi(ctl, TitoloEnergia("Fabbisogno di riscaldamento (", u, n), QString(), true, -1,
                    {{QStringLiteral("gg"), Di(VistaRisultati().Stagione().GGme_zona, n), FGiorni, Totale::Somma},
                     {QStringLiteral("h"), [n](int m) { return DiZona(VistaRisultati().Stagione().GGme_zona, m, n) * 24; }, FGiorni, Totale::Somma},
                     Energia("App. int", Di(VistaRisultati().Riscaldamento().Qh_int_mese, n)),
                     Energia("App. int da U", Zero()),
                     Energia("App. sol da W", DiZonaMese(VistaRisultati().Fabbisogno().Q_sol_w_risc, n)),
                     Energia("App. sol da U", DiZonaMese(VistaRisultati().Fabbisogno().Q_sol_znr_risc, n)),
                     Energia("Totale guadagni", Di(VistaRisultati().Fabbisogno().Q_gn_H, n), true),
                     Energia("Qsol,op", Di(VistaRisultati().Fabbisogno().Q_sol_op_risc, n)),
                     Energia("Trasmissioni", Di(VistaRisultati().Fabbisogno().Q_tr_base_zona, n)),
                     Energia("Trasmissioni-Qsol,op", Di(VistaRisultati().Fabbisogno().Q_tr_netto_zona, n)),
                     Energia("Extraflusso", Di(VistaRisultati().Fabbisogno().Q_r_zona, n)),
                     Energia("Extraflusso da U", Di(VistaRisultati().Fabbisogno().Q_r_znr, n)),
                     Energia("Ventilazione", Di(VistaRisultati().Riscaldamento().Qh_ve_mese, n)),
                     Energia("Totale dispersioni", Di(VistaRisultati().Fabbisogno().Q_ls_H, n), true),
                     Fattore("Gamma H", Di(VistaRisultati().Riscaldamento().gamma_H_mese, n)),
                     Fattore("Fatt. util. apporti", Di(VistaRisultati().Riscaldamento().eta_H_gn_mese, n)),
                     Energia("Fabb. di energ. term. ut. QH,nd", Di(VistaRisultati().Riscaldamento().Q_H_mese, n)),
                     Energia("Fabb. di energ. term. ut. effett. QH,nd eff", Di(VistaRisultati().Riscaldamento().Q_H_impianto_mese, n), true),
                     Energia("Q'H", Di(VistaRisultati().Impianto().Q_H_netto_zona, n)),
                     Energia("Qh,l,e", Di(VistaRisultati().Impianto().Q_l_e_zona, n)),
                     Energia("Qh,l,rg", Di(VistaRisultati().Impianto().Q_l_rg_zona, n)),
                     Energia("Qgn,out", Di(VistaRisultati().Impianto().Q_d_in_catena, n))},
                    &u);
    });
    // Months without cooling days count 0 in these rows, also in their totals.
    const auto raffrescato = [n](const MesiZone &s) {
        return [&s, n](int m) { return DiZona(VistaRisultati().Raffrescamento().GGme_raffrescamento, m, n) > 0 ? DiZona(s, m, n) : 0.0; };
    };
    Salta([&] {
        TabellaMesi(ctl, TitoloEnergia("Fabbisogno di raffrescamento (", u, n), QString(), true, -1,
                    {{QStringLiteral("gg"), Di(VistaRisultati().Raffrescamento().GGme_raffrescamento, n), FGiorni, Totale::Somma},
                     {QStringLiteral("h"), [n](int m) { return DiZona(VistaRisultati().Raffrescamento().GGme_raffrescamento, m, n) * 24; }, FGiorni, Totale::Somma},
                     Energia("App. int", Di(VistaRisultati().Raffrescamento().Qh_int_c_mese, n)),
                     Energia("App. int da U", Zero()),
                     Energia("App. sol da W", Di(VistaRisultati().PompeCalore().Q_sol_w_raffrescamento, n)),
                     Energia("App. sol da U", raffrescato(VistaRisultati().Fabbisogno().Q_sol_znr_raff)),
                     Energia("Totale guadagni", Di(VistaRisultati().PompeCalore().Q_gn_C, n), true),
                     Energia("Qsol,op", raffrescato(VistaRisultati().TraPassi().Q_sol_op_raffrescamento)),
                     Energia("Trasmissioni", Di(VistaRisultati().Raffrescamento().Qc_tr_mese, n)),
                     Energia("Trasmissioni-Qsol,op", Di(VistaRisultati().PompeCalore().Qc_tr_netto, n)),
                     Energia("Extraflusso", Di(VistaRisultati().AcsRinnovabili().Q_r_zona_raffrescamento, n)),
                     Energia("Extraflusso da U", Di(VistaRisultati().AcsRinnovabili().Q_r_znr_raffrescamento, n)),
                     Energia("Ventilazione", Di(VistaRisultati().Raffrescamento().Qc_ve_mese, n)),
                     Energia("Totale dispersioni", Di(VistaRisultati().PompeCalore().Q_ht_C, n), true),
                     Fattore("Gamma C", Di(VistaRisultati().Raffrescamento().gamma_C_mese, n)),
                     Fattore("Fatt. util. dispersioni", Di(VistaRisultati().Raffrescamento().eta_C_ls_mese, n)),
                     Energia("Fabb. di energ. term. ut. QC,nd", Di(VistaRisultati().Raffrescamento().Q_C_mese, n)),
                     Energia("Fabb. di energ. term. ut. effett. QC,nd eff", Di(VistaRisultati().PompeCalore().Q_C_impianto, n), true)},
                    &u);
    });
}

void ScriviDettaglioAnalitico(ControlloTesto &ctl)
{
    LunghezzaPrevistaDocumento = 22000;
    const UnitaEnergia u = UnitaEnergiaDocumento();
    IniziaDocumento(ctl);
    const int N = std::max(ContaZoneTermiche(), 1);
    Salta([&] {
        ctl.SetGrassetto(true);
        ctl.SetInterlinea(100);
        ctl.SetAllineamento(2);
        ctl.SetDimensioneFont(16);
        ctl.InserisciTesto(QStringLiteral("Fabbisogno di riscaldamento e raffrescamento per le zone") + DueACapo);
        ctl.SetGrassetto(false);
        ctl.SetDimensioneFont(10);
    });
    for (int n = 1; n <= MaxZoneTermiche; ++n)
        if (Usato(ZoneTermiche[std::size_t(n)].usato))
            ScriviZona(ctl, n, N, u);
    ConcludiDocumento(ctl);
}
