#include "results/pagine_risultati.h"

#include "engine/vista_risultati.h"
#include "model/calcoli.h"
#include "model/progetto.h"

namespace {
bool Tipog(const char *codice) { return DatiProgetto.tipog.trimmed() == QLatin1String(codice); }
} // namespace

SchedeRisultati CalcolaSchede()
{
    const TipoDatiProgetto &d = DatiProgetto;
    SchedeRisultati s;
    s.principale = QStringLiteral("Fabbisogno energetico|Rendimenti|Verifiche|Note");
    s.rendimenti = Tipog("P") ? QStringLiteral("COP") : QStringLiteral("emissione|regolazione|distribuzione|generazione");
    const int presenti[] = {d.rinnovabili_solare_termico, d.rinnovabili_fotovoltaico, d.rinnovabili_biomasse,
                            d.rinnovabili_teleriscaldamento, d.rinnovabili_cogenerazione};
    const char *const didascalie[] = {"Solare Termico ACS", "Fotovoltaico", "Biomasse", "Teleriscaldamento",
                                      "Cogenerazione"};
    QStringList pagine;
    for (int i = 0; i < 5; ++i)
        if (presenti[i] == 1) {
            s.rinnovabiliPresenti[std::size_t(i)] = true;
            pagine << QString::fromLatin1(didascalie[i]);
        }
    s.rinnovabili = pagine.join(QLatin1Char('|'));
    if (!pagine.isEmpty())
        s.principale += QStringLiteral("|Energie rinnovabili");
    s.fabbisogno = QStringLiteral("Energia termica dispersa|Apporti energetici|Fabbisogno energetico|Bilancio "
                                  "energetico|Dettaglio riscaldamento|Dettaglio raffrescamento|Dettaglio analitico");
    s.pdc = Tipog("T") || Tipog("P");
    s.pdcACS = d.acqua_calda != 0 && d.acqua_calda_tipo_apparecchio == 11;
    if (s.pdc)
        s.fabbisogno += QStringLiteral("|PDC");
    if (s.pdcACS)
        s.fabbisogno += QStringLiteral("|PDC ACS");
    return s;
}

ContenutoGriglia GrigliaNote()
{
    ContenutoGriglia g;
    const int n = VistaRisultati().Note().Conteggio();
    g.ImpostaColonne(1);
    g.ImpostaRigheFisse(0);
    g.ImpostaLarghezza(0, LarghezzaIntera);
    if (n == 0) {
        g.ImpostaRighe(1);
        g.ImpostaTesto(0, 0, QStringLiteral("Nessuna"));
        return g;
    }
    g.ImpostaRighe(n);
    for (int i = 0; i < n; ++i) {
        CellaGriglia &c = g.Cella(i, 0);
        c.testo = VistaRisultati().Note().Testo(i + 1);
        c.sfondo = i % 2 == 0 ? ColoreTestoEvidenziato : ColoreFacciaPulsante;
    }
    return g;
}

QString AvvisoNote()
{
    // The figures of a calculation that stopped at its checks are no results.
    if (VistaRisultati().NonValido())
        return QStringLiteral("Attenzione! Calcolo non valido, i valori mostrati non sono risultati: controllare la "
                              "sezione 'Note'");
    return VistaRisultati().Note().Conteggio() > 0 ? QStringLiteral("Attenzione! Controllare la sezione 'Note'") : QString();
}

std::optional<QString> DidascaliaAPE()
{
    const TipoDatiProgetto &d = DatiProgetto;
    switch (d.datiApe.oggetto_attestato) {
    case 0:
        return QStringLiteral("Intero edificio");
    case 1: {
        const int z = d.datiApe.zona_termica_attestato + 1;
        QString testo = QStringLiteral("Zona termica %1").arg(z);
        if (z >= 1 && z <= MaxZoneTermiche) {
            const QString nota = ZoneTermiche[std::size_t(z)].Note.trimmed();
            if (!nota.isEmpty())
                testo += QStringLiteral(" - ") + nota;
        }
        return testo;
    }
    case 2:
        return QStringLiteral("Gruppo di unità immobiliari");
    default:
        return std::nullopt;
    }
}

QString EtichettaUnitaIndici()
{
    return VerificaCategoriaE1Calcolo() ? QStringLiteral("[kWh/m² anno]") : QStringLiteral("[kWh/m³ anno]");
}
