#include "results/strumenti_griglia.h"

#include "documents/documento.h"
#include "engine/regole_legge.h"
#include "engine/verifiche_legge.h"
#include "platform/valori.h"

#include <array>

namespace {

const char *const NomiMesiMinuscoli[] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                         "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};

// The cells of a monthly row after the append; `valore(m)` gives month m undivided.
template <class Valore>
void ScriviMesi(ContenutoGriglia &g, const QString &etichetta, Valore valore, float divisore, const QString &formato,
                bool totale, const UnitaRisultati &u)
{
    AggiungiRiga(g);
    const int r = g.Riga();
    g.ImpostaTesto(r, 0, etichetta);
    float somma = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        const float v = valore(m);
        g.ImpostaTesto(r, m, Formato(v / divisore, formato));
        somma += v;
    }
    if (totale) {
        g.ImpostaTesto(r, 13, Formato(somma / divisore, u.FormatoEnergia));
        g.ImpostaGrassetto(r, 13, true);
    }
}

} // namespace

UnitaRisultati ScegliUnita(const QString &u_misura, bool debug)
{
    UnitaRisultati u;
    u.u_misura = u_misura;
    u.ModalitaDebug = debug;
    u.DivisoreEnergia = 1;
    u.FormatoEnergia = QStringLiteral("###,###,###,###,##0;-###,###,###,###,##0;\\-");
    if (u_misura == QLatin1String("kWh")) {
        u.DivisoreEnergia = 3.6f;
        u.FormatoEnergia = QStringLiteral("###,###,###,###,##0.0;-###,###,###,###,##0.0;\\-");
    }
    return u;
}

QString NomeMeseIntestazione(int mese)
{
    return CapitalizzaParole(QString::fromLatin1(NomiMesiMinuscoli[mese - 1]));
}

void ImpostaGrigliaMensile(ContenutoGriglia &g, int larghezzaEtichette)
{
    if (g.Righe() < 1)
        g.ImpostaRighe(1);
    g.ImpostaColonne(14);
    g.ImpostaRigheFisse(1);
    g.ImpostaLarghezza(0, larghezzaEtichette);
    g.ImpostaTesto(0, 0, QString());
    for (int c = 1; c <= 13; ++c) {
        g.ImpostaLarghezza(c, 960);
        g.ImpostaAllineamentoColonna(c, AllineaDestraAlto);
        g.ImpostaAllineamentoFisso(c, AllineaCentroAlto);
        g.ImpostaTesto(0, c, c <= 12 ? NomeMeseIntestazione(c) : QStringLiteral("Totale"));
    }
    g.ImpostaGrassetto(0, 13, true);
    g.ImpostaRiga(0);
    g.ImpostaColonna(0);
}

void AggiungiRiga(ContenutoGriglia &g)
{
    g.ImpostaRighe(g.Righe() + 1);
    g.ImpostaRiga(g.Riga() + 1);
    g.ImpostaColonna(0);
}

void AggiungiRigaTesto(ContenutoGriglia &g, const QString &etichetta, const QString &valore, ColoreGriglia sfondo,
                       bool grassetto)
{
    AggiungiRiga(g);
    const int r = g.Riga();
    CellaGriglia &a = g.Cella(r, 0);
    a.testo = etichetta;
    a.sfondo = sfondo;
    a.grassetto = grassetto;
    CellaGriglia &b = g.Cella(r, 1);
    b.testo = valore;
    b.allineamento = AllineaDestraCentro;
    b.grassetto = grassetto;
    b.sfondo = sfondo;
}

void AggiungiRigaMensile(ContenutoGriglia &g, const QString &etichetta, const SerieMesi &valori, float divisore,
                         const QString &formato, bool totale, bool grassetto, const UnitaRisultati &u)
{
    ScriviMesi(g, etichetta, [&](int m) { return valori[std::size_t(m)]; }, divisore, formato, totale, u);
    for (int c = 0; c <= 12; ++c)
        g.ImpostaGrassetto(g.Riga(), c, grassetto);
}

void AggiungiRigaMensileZona(ContenutoGriglia &g, const QString &etichetta, const MesiZone &valori, int indice,
                             float divisore, const QString &formato, bool totale, bool grassetto,
                             const UnitaRisultati &u)
{
    ScriviMesi(g, etichetta, [&](int m) { return valori[std::size_t(m)][std::size_t(indice)]; }, divisore, formato,
               totale, u);
    if (grassetto)
        for (int c = 0; c <= 12; ++c)
            g.ImpostaGrassetto(g.Riga(), c, true);
}

void AggiungiRigaMensileColonna(ContenutoGriglia &g, const QString &etichetta, const MesiZone &valori, int indice,
                                float divisore, const QString &formato, bool totale, const UnitaRisultati &u)
{
    ScriviMesi(g, etichetta, [&](int m) { return valori[std::size_t(m)][std::size_t(indice)]; }, divisore, formato,
               totale, u);
}

namespace {

using C = ControlloLegge;
// The labels of the verdict grid, compared exactly, and the check each names.
const std::pair<QString, C> ControlliGriglia[] = {
    {QStringLiteral("Coefficiente medio globale di scambio termico per trasmissione H'T [W/m² K]"), C::TrasmissioneHT},
    {QStringLiteral("Asol,est/Asup utile"), C::AreaSolareEstiva},
    {QStringLiteral("EPH,nd"), C::FabbisognoRiscaldamento},
    {QStringLiteral("EtaH"), C::EfficienzaRiscaldamento},
    {QStringLiteral("EtaW"), C::EfficienzaAcs},
    {QStringLiteral("EPC,nd"), C::FabbisognoRaffrescamento},
    {QStringLiteral("EtaC"), C::EfficienzaRaffrescamento},
    {QStringLiteral("EPgl (tot)"), C::PrestazioneGlobale},
    {QStringLiteral("Copertura ACS tramite impianti alimentati da fonti rinnovabili [%]"), C::QuotaRinnovabileAcs},
    {QStringLiteral("Copertura risc.+ACS+raff. tramite impianti alim. da fonti rinnovabili [%]"),
     C::QuotaRinnovabileTotale},
    {QStringLiteral("Copertura risc.+raff. tramite impianti alim. da fonti rinnovabili [%]"),
     C::QuotaRinnovabileClimatizzazione},
    {QStringLiteral("Potenza elettrica di impianti alimentati da fonti rinnovabili [kW]"), C::PotenzaRinnovabile},
    {QStringLiteral("Rendimento termico utile al 100% della potenza utile nominale"), C::RendimentoGeneratore},
    {QStringLiteral("COP riferito alla temp. est. nominale"), C::RendimentoGeneratore},
    {QStringLiteral("Esito sostituzione generatore (DM 26/06/2015 All. 1 § 5.3.1)"), C::RendimentoGeneratore},
};

// The check a row of the grid names; none for a row of no check of the decree.
const C *ControlloRiga(const QString &etichetta)
{
    for (const auto &[testo, controllo] : ControlliGriglia)
        if (testo == etichetta)
            return &controllo;
    return nullptr;
}

// What the verdict's cell of a row not asked reads.
QString TestoNonRichiesta(const QString &etichetta)
{
    const C *controllo = ControlloRiga(etichetta);
    return controllo ? TestoControlloNonDovuto(*controllo) : QStringLiteral("Verifica non richiesta");
}

} // namespace

bool VerificaRichiesta(int ambito2015, const QString &etichetta)
{
    if (const C *controllo = ControlloRiga(etichetta))
        return ControlloDovuto(ambito2015, *controllo);
    // A row that names no check of the decree is required only where the kind waives nothing.
    return ambito2015 < 0 || ambito2015 >= NumeroAmbitiIntervento;
}

bool LimiteRispettato(float valore, float limite, int senso)
{
    return senso == 1 ? valore <= limite : valore >= limite;
}

namespace {

// A new row of the checks: the label, and the verdict's cell (centred, on the same background) for the
// caller to fill.
CellaGriglia &RigaVerdetto(ContenutoGriglia &g, const QString &etichetta, ColoreGriglia sfondo)
{
    AggiungiRiga(g);
    const int r = g.Riga();
    CellaGriglia &a = g.Cella(r, 0);
    a.testo = etichetta;
    a.sfondo = sfondo;
    CellaGriglia &b = g.Cella(r, 1);
    b.allineamento = AllineaCentroCentro;
    b.sfondo = sfondo;
    return b;
}

} // namespace

void AggiungiRigaVerifica(ContenutoGriglia &g, const QString &etichetta, float valore, float limite,
                          ColoreGriglia sfondo, int senso, int ambito2015)
{
    const bool fallita = !LimiteRispettato(valore, limite, senso);
    CellaGriglia &b = RigaVerdetto(g, etichetta, sfondo);
    b.testo = fallita ? QStringLiteral("NON VERIFICA") : QStringLiteral("VERIFICA");
    b.coloreTesto = fallita ? ColoreRosso : ColoreNero;
    // A listed building's renewable obligation not met yields on the designer's statement.
    if (const C *controllo = ControlloRiga(etichetta); fallita && controllo && DerogaEdificioVincolato(*controllo)) {
        b.testo = TestoDerogaVincolo();
        b.coloreTesto = ColoreNero;
    }
    if (!VerificaRichiesta(ambito2015, etichetta)) {
        b.testo = TestoNonRichiesta(etichetta);
        b.coloreTesto = ColoreNero;
    }
}

void AggiungiRigaNonCalcolabile(ContenutoGriglia &g, const QString &etichetta, ColoreGriglia sfondo, int ambito2015)
{
    CellaGriglia &b = RigaVerdetto(g, etichetta, sfondo);
    const bool richiesta = VerificaRichiesta(ambito2015, etichetta);
    b.testo = richiesta ? QStringLiteral("NON CALCOLABILE") : TestoNonRichiesta(etichetta);
    b.coloreTesto = richiesta ? ColoreRosso : ColoreNero;
}

float SommaMesi(const SerieMesi &valori)
{
    float s = 0;
    for (int m = 1; m <= MesiAnno; ++m)
        s += valori[std::size_t(m)];
    return s;
}

float SommaMesi(const MesiZone &valori, int indice)
{
    float s = 0;
    for (int m = 1; m <= MesiAnno; ++m)
        s += valori[std::size_t(m)][std::size_t(indice)];
    return s;
}

bool CopiaRisultatiAbilitata(int paginaPrincipale, int paginaVerifiche)
{
    return paginaPrincipale == 2 && paginaVerifiche == 3;
}
