#include "results/griglie_analitiche.h"

#include "engine/nomi_risultati.h"
#include "engine/vista_risultati.h"
#include "engine/stato_fabbisogno.h"
#include "model/progetto.h"
#include "platform/valori.h"
#include "results/strumenti_griglia.h"

#include <algorithm>
#include <cmath>

namespace {

const char *const FArea = "###,###,##0.00";
const char *const FU = "##0.000";
const char *const FAreeSolari = "###,##0.000;###,##0.000;\\.";
const char *const FFlusso = "###,##0.0;###,##0.0;\\.";

bool Usata(const StrutturaEdilizia &s) { return s.usato == QLatin1String("S"); }

const StrutturaEdiliziaTipo *Tipo(const StrutturaEdilizia &s)
{
    if (s.struttura_tipo < 1 || s.struttura_tipo > MaxStruttureEdilizieTipo)
        return nullptr;
    return &StruttureEdilizieTipo[std::size_t(s.struttura_tipo)];
}

bool DiTipo(const StrutturaEdilizia &s, const char *tipos)
{
    const StrutturaEdiliziaTipo *t = Tipo(s);
    return t && t->tipos == QLatin1String(tipos);
}

// The adjacency as the tables write it, and its correction factor.
QString Adiacenza(int a)
{
    if (a == 1)
        return QStringLiteral("esterno");
    if (a > 1000 && a < 2000)
        return QStringLiteral("ZTC") + Formato(a - 1000, u"#00");
    if (a > 2000 && a < 3000)
        return QStringLiteral("ZNR") + Formato(a - 2000, u"#00");
    if (a == 3000)
        return QStringLiteral("terreno");
    if (a == 4000)
        return QStringLiteral("interno");
    return {};
}

float Btrx(int a)
{
    const int n = a - 2000;
    if (n >= 1 && n < 1000 && n <= MaxZoneNRCalcolo)
        return VistaRisultati().TraPassi().BtrU[std::size_t(n)];
    return 1;
}

ContenutoGriglia Trasmissione(const std::vector<const char *> &titoli, int larghezzaFinestra, bool ponti)
{
    ContenutoGriglia g;
    g.ImpostaColonne(int(titoli.size()));
    g.ImpostaRighe(1);
    for (int c = 0; c < g.Colonne(); ++c) {
        g.ImpostaLarghezza(c, 1200);
        g.ImpostaAllineamentoFisso(c, AllineaCentroAlto);
        g.ImpostaTesto(0, c, QString::fromUtf8(titoli[std::size_t(c)]));
    }
    g.ImpostaLarghezza(2, LarghezzaDescrizioneAnalitica(larghezzaFinestra, ponti));
    g.ImpostaRiga(0);
    return g;
}

void Totale(ContenutoGriglia &g, int colonna, float htr)
{
    AggiungiRiga(g);
    const int r = g.Riga();
    g.ImpostaTesto(r, 0, QStringLiteral("Totale"));
    g.ImpostaTesto(r, colonna, Formato(htr, QString::fromLatin1(FArea)));
    g.ImpostaGrassetto(r, 0, true);
    g.ImpostaGrassetto(r, colonna, true);
}

const std::vector<const char *> TitoliStrutture = {"Struttura", "Codice",       "Descrizione", "S [m²]",   "U [W/m² K]",
                                                   "b tr,x",    "Esposizione", "Adiacenza",   "Htr [W/K]"};

template <class Trasmittanza>
ContenutoGriglia Strutture(int z, int larghezzaFinestra, const char *tipos, int adiacenzaMassima, Trasmittanza trasmittanza)
{
    ContenutoGriglia g = Trasmissione(TitoliStrutture, larghezzaFinestra, false);
    float totale = 0;
    for (int i = 1; i <= MaxStruttureEdilizie; ++i) {
        const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(i)];
        if (!Usata(s) || s.zona_termica != z || !DiTipo(s, tipos) || s.adiacenza >= adiacenzaMassima)
            continue;
        const float U = trasmittanza(s, *Tipo(s));
        const float b = Btrx(s.adiacenza);
        const float htr = U * s.superficie * b;
        totale += htr;
        AggiungiRiga(g);
        const int r = g.Riga();
        g.ImpostaTesto(r, 0, QString::number(i));
        g.ImpostaTesto(r, 1, QStringLiteral("S") + Formato(s.struttura_tipo, u"##0"));
        g.ImpostaTesto(r, 2, s.Note.trimmed());
        g.ImpostaTesto(r, 3, Formato(s.superficie, QString::fromLatin1(FArea)));
        g.ImpostaTesto(r, 4, Formato(U, QString::fromLatin1(FU)));
        g.ImpostaTesto(r, 5, Formato(b, QString::fromLatin1(FU)));
        g.ImpostaTesto(r, 6, s.esposizione);
        g.ImpostaTesto(r, 7, Adiacenza(s.adiacenza));
        g.ImpostaTesto(r, 8, Formato(htr, QString::fromLatin1(FArea)));
    }
    Totale(g, 8, totale);
    return g;
}

// ---- Monthly tables ----

ContenutoGriglia Mensile(int larghezzaFinestra, const QString &colonna0)
{
    ContenutoGriglia g;
    g.ImpostaColonne(13);
    g.ImpostaRighe(1);
    g.ImpostaLarghezza(0, std::max(LarghezzaMinimaDescrizione, larghezzaFinestra - 800 - 14400 - 300));
    g.ImpostaTesto(0, 0, colonna0);
    for (int m = 1; m <= 12; ++m) {
        g.ImpostaLarghezza(m, 1200);
        g.ImpostaAllineamentoFisso(m, AllineaCentroAlto);
        g.ImpostaTesto(0, m, NomeMeseIntestazione(m));
    }
    g.ImpostaRiga(0);
    return g;
}

void RigaMesi(ContenutoGriglia &g, const QString &etichetta, const std::function<float(int)> &v, const char *formato,
              bool grassetto = false)
{
    AggiungiRiga(g);
    const int r = g.Riga();
    g.ImpostaTesto(r, 0, etichetta);
    g.ImpostaGrassetto(r, 0, grassetto);
    for (int m = 1; m <= 12; ++m) {
        g.ImpostaTesto(r, m, Formato(v(m), QString::fromLatin1(formato)));
        g.ImpostaGrassetto(r, m, grassetto);
    }
}

// The structures of the zone of a kind towards the outside or constant-temperature zones.
std::vector<int> StruttureFlussi(int z, const char *tipos)
{
    std::vector<int> slot;
    for (int i = 1; i <= MaxStruttureEdilizie; ++i) {
        const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(i)];
        if (Usata(s) && s.zona_termica == z && DiTipo(s, tipos) && s.adiacenza < 2000)
            slot.push_back(i);
    }
    return slot;
}

ContenutoGriglia Aree(const std::vector<int> &slot, int larghezzaFinestra)
{
    ContenutoGriglia g = Mensile(larghezzaFinestra, QStringLiteral("Struttura"));
    for (const int i : slot) {
        const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(i)];
        RigaMesi(g, QString::number(i), [&s](int m) { return s.aree_equivalenti_Mese[std::size_t(m)]; }, FAreeSolari);
    }
    return g;
}

ContenutoGriglia Flussi(const std::vector<int> &slot, const StruttureMesi &flusso, int larghezzaFinestra)
{
    ContenutoGriglia g = Mensile(larghezzaFinestra, QStringLiteral("Struttura"));
    std::array<float, 13> totali{};
    for (const int i : slot) {
        const auto &f = flusso[std::size_t(i)];
        RigaMesi(g, QString::number(i), [&f](int m) { return f[std::size_t(m)]; }, FFlusso);
        for (int m = 1; m <= 12; ++m)
            totali[std::size_t(m)] += f[std::size_t(m)];
    }
    RigaMesi(g, QStringLiteral("Totali"), [&totali](int m) { return totali[std::size_t(m)]; }, FFlusso, true);
    return g;
}

ContenutoGriglia Zona(const MesiZone &s, int z, const char *etichetta, int larghezzaFinestra)
{
    ContenutoGriglia g = Mensile(larghezzaFinestra, QString());
    RigaMesi(g, QString::fromLatin1(etichetta), [&s, z](int m) { return s[std::size_t(m)][std::size_t(z)]; }, FFlusso);
    return g;
}

} // namespace

int LarghezzaDescrizioneAnalitica(int larghezzaFinestra, bool ponti)
{
    const int altre = ponti ? 7 * 1200 : 8 * 1200;
    return std::max(LarghezzaMinimaDescrizione, larghezzaFinestra - 800 - 300 - altre);
}

ContenutoGriglia GrigliaAnaliticaTrasparenti(int zona, int larghezzaFinestra)
{
    return Strutture(zona, larghezzaFinestra, "V", 3000, [](const StrutturaEdilizia &, const StrutturaEdiliziaTipo &t) {
        const float U = t.trasmittanza;
        // Shutters count for 60 % of the time.
        const float conChiusura = U > 0 ? 1 / (1 / U + t.resistenza_tapparella) : 0.0f;
        return 0.6f * conChiusura + 0.4f * U;
    });
}

ContenutoGriglia GrigliaAnaliticaOpachi(int zona, int larghezzaFinestra)
{
    return Strutture(zona, larghezzaFinestra, "O", 4000, [](const StrutturaEdilizia &s, const StrutturaEdiliziaTipo &t) {
        return s.adiacenza == 3000 ? s.trasm_pavi : t.trasmittanza;
    });
}

ContenutoGriglia GrigliaAnaliticaPonti(int zona, int larghezzaFinestra)
{
    ContenutoGriglia g = Trasmissione(
        {"Struttura", "Codice", "Descrizione", "L [m]", "K [W/m K]", "b tr,x", "Struttura", "Htr [W/K]"}, larghezzaFinestra,
        true);
    float totale = 0;
    for (int i = 1; i <= MaxPontiTermici; ++i) {
        const PonteTermico &p = PontiTermici[std::size_t(i)];
        if (p.usato != QLatin1String("S") || p.struttura_edilizia < 1 || p.struttura_edilizia > MaxStruttureEdilizie)
            continue;
        const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(p.struttura_edilizia)];
        // The ground's bridges are in Htr,adj (with b 1): listed, so that the table adds up to it.
        if (s.zona_termica != zona || s.adiacenza > 3000)
            continue;
        const float psi = p.ponte_tipo >= 1 && p.ponte_tipo <= MaxPontiTermiciTipo
                              ? PontiTermiciTipo[std::size_t(p.ponte_tipo)].trasm_lin
                              : 0.0f;
        const float b = Btrx(s.adiacenza);
        const float htr = p.lunghezza * psi * b;
        totale += htr;
        AggiungiRiga(g);
        const int r = g.Riga();
        g.ImpostaTesto(r, 0, QString::number(i));
        g.ImpostaTesto(r, 1, QStringLiteral("P") + Formato(p.ponte_tipo, u"##0"));
        g.ImpostaTesto(r, 2, p.Note.trimmed());
        g.ImpostaTesto(r, 3, Formato(p.lunghezza, QString::fromLatin1(FArea)));
        g.ImpostaTesto(r, 4, Formato(psi, QString::fromLatin1(FU)));
        g.ImpostaTesto(r, 5, Formato(b, QString::fromLatin1(FU)));
        g.ImpostaTesto(r, 6, QString::number(p.struttura_edilizia));
        g.ImpostaTesto(r, 7, Formato(htr, QString::fromLatin1(FArea)));
    }
    Totale(g, 7, totale);
    return g;
}

QString RiepilogoHtrAdj(int zona)
{
    return QStringLiteral("Il coefficiente globale di scambio termico per trasmissione Htr,adj, corretto per tenere "
                          "conto della differenza di temperatura interno-esterno, è pari a ") +
           Formato(VistaRisultati().Involucro().H_tr_adj_tot[std::size_t(zona)], u"##########0.0") + QStringLiteral(" [W/K]");
}

QString RiepilogoHveAdj(int zona)
{
    return QStringLiteral("Il coefficiente globale di scambio termico per ventilazione Hve,adj, corretto per tenere "
                          "conto della differenza di temperatura interno-esterno, è pari a ") +
           Formato(VistaRisultati().Involucro().H_ve_adj[std::size_t(zona)], u"##########0.0") + QStringLiteral(" [W/K]");
}

std::array<TabellaFlussi, 8> TabelleFlussi(int z, int larghezzaFinestra)
{
    const std::vector<int> vetrate = StruttureFlussi(z, "V"), opache = StruttureFlussi(z, "O");
    const auto T = [](const char *t) { return QString::fromUtf8(t); };
    return {{
        {T("Aree solari dei componenti trasparenti [m²]"), Aree(vetrate, larghezzaFinestra)},
        {T("Flusso termico solare da componenti trasparenti Phi sol [W]"), Flussi(vetrate, VistaRisultati().Fabbisogno().Q_sol_struttura, larghezzaFinestra)},
        {T("Aree solari dei componenti opachi [m²]"), Aree(opache, larghezzaFinestra)},
        {T("Flusso termico solare da componenti opachi Phi sol [W]"), Flussi(opache, VistaRisultati().Fabbisogno().Q_sol_struttura, larghezzaFinestra)},
        {T("Flusso termico solare da zone non climatizzate [W]"),
         Zona(VistaRisultati().Fabbisogno().Q_sol_znr_zona, z, "Phi sol,u", larghezzaFinestra)},
        {T("Extraflusso termico verso la volta celeste da componenti trasparenti [W]"),
         Flussi(vetrate, VistaRisultati().Fabbisogno().Phi_r_struttura, larghezzaFinestra)},
        {T("Extraflusso termico verso la volta celeste da componenti opachi [W]"),
         Flussi(opache, VistaRisultati().Fabbisogno().Phi_r_struttura, larghezzaFinestra)},
        {T("Extraflusso termico solare da zone non climatizzate [W]"),
         Zona(VistaRisultati().Fabbisogno().Phi_r_znr_zona, z, "Phi sol,u extra", larghezzaFinestra)},
    }};
}
