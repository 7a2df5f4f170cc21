// Relations of the generators over generated projects: a heat pump from the archive rated by its own
// declared COP, and no generator giving more than its power over its hours, nor burning more than the
// heat it gives asks.
#include "ambiente_prova.h"
#include "generatore_progetti.h"
#include "relazioni.h"

#include "editor/generatore_archivio.h"
#include "engine/bilancio_servizi.h"
#include "engine/stato_calcolo.h"
#include "model/calcoli.h"
#include "model/generatore_progetto.h"
#include "model/progetto.h"
#include "model/verifica_termoigrometrica.h"

#include <QDate>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

double EPglNren() { return EPI_nren[0].Totale; }

// The plant's generator replaced by the archive's heat pump of power `potenza`, COP `cop` and kind
// `tipologia`, as the project window copies it.
void PompaDallArchivio(AmbienteProva &a, float potenza, float cop, int tipologia)
{
    const QVariantMap riga = {{"ID_generatore", 61}, {"Marca", "Prova"}, {"Modello", "PDC"}, {"Tipo", 1},
                              {"TipologiaGenerazione", 2}, {"PotenzaNom", double(potenza)}, {"COP", double(cop)},
                              {"TipologiaSistema", tipologia}, {"FluidoTermovettore", 0}, {"TipoPompaCalore", 0},
                              {"TipoCombustibile", DatiProgetto.TipoCombustibile},
                              {"Combustibile", DatiProgetto.combustibile}};
    a.generatori[61] = riga;
    RigaArchivio r;
    for (auto it = riga.cbegin(); it != riga.cend(); ++it)
        r[it.key()] = it.value();
    DatiProgetto.rinnovabili_teleriscaldamento = 0;
    DatiProgetto.rinnovabili_cogenerazione = 0;
    CopiaGeneratoreInProgetto(GeneratoreDaRigaRicerca(r), {});
}

// The same heat pump from the archive declared at a COP a fifth lower: the project's EP never falls,
// and where the pump gives heat it rises (UNI/TS 11300-4 rates the machine by its declared data).
TEST(RelazioniGeneratori, UnCOPDichiaratoMinoreNonAbbassaLEP)
{
    for (int seme = 1; seme <= ProgettiPerRelazione; seme += 2) {
        AmbienteProva ambiente;
        const ProgettoGenerato p = GeneraProgetto(ambiente, std::uint64_t(seme));
        const float potenza = std::max(6.0f, float(std::nearbyint(DatiProgetto.area_pavi * 0.08f)));
        const float cop = 3.0f + 0.15f * float(seme % 10);
        const int tipologia = seme % 4 == 1 ? 3 : 2;
        PompaDallArchivio(ambiente, potenza, cop, tipologia);
        Calcola();
        const double alto = EPglNren();
        float calore = 0;
        for (int m = 1; m <= MesiAnno; ++m)
            calore += BilancioMese(ServizioBilancio::Riscaldamento, m).generatori[bilancio::Principale].calore;
        const QByteArray file = FileProgetto();
        PompaDallArchivio(ambiente, potenza, cop * 0.8f, tipologia);
        Calcola();
        const double basso = EPglNren();
        const bool rotta = calore > 1 ? !(basso > alto * (1 + 1e-4)) : basso < alto * (1 - 1e-6);
        if (rotta)
            SegnalaRottura("cop_dichiarato", p,
                           {QStringLiteral("EPgl,nren %1 kWh/m² at COP %2, %3 at COP %4 (heat pump %5 MJ)")
                                .arg(alto, 0, 'f', 3)
                                .arg(double(cop))
                                .arg(basso, 0, 'f', 3)
                                .arg(double(cop * 0.8f))
                                .arg(double(calore), 0, 'f', 0)},
                           file, FileProgetto());
    }
}

// A note beginning `inizio` that names month m among its months.
bool NotaNomina(const QString &inizio, int m)
{
    const QRegularExpression mese(QStringLiteral("\\b%1\\b").arg(NomeMese(m - 1)));
    for (const QString &t : ElencoNote.Testi())
        if (t.startsWith(inizio) && t.contains(mese))
            return true;
    return false;
}

// No generator gives more than its power over the hours it serves: a boiler's heat to heating and hot
// water together at most Pn × 24 h × the month's days unless the calculation's notes name that month
// as undersized; a heat pump's at most its bins' capacity, the rest its back-up's. A boiler burns for
// the heat it gives: its fuel at most that heat over 0.8 (losses at load well inside 20 %) plus a
// tenth of its power over the month (the stand-by losses, chimney and shell, a few per cent of Pn by
// UNI/TS 11300-2's tables), never its full power all month for a small load.
// The bounds of one calculation: the lines that break them, none when they hold.
QStringList FuoriDallaPotenza()
{
    QStringList righe;
    const TipoDatiProgetto &d = DatiProgetto;
    for (int m = 1; m <= MesiAnno; ++m) {
        const float ore = 24.0f * float(QDate(2023, m, 1).daysInMonth());
        float caldaia = 0, combustibile = 0;
        for (const ServizioBilancio s : {ServizioBilancio::Riscaldamento, ServizioBilancio::AcquaCalda}) {
            for (const QuotaGeneratoreBilancio &g : BilancioMese(s, m).generatori) {
                if (g.tipo == TipoGeneratoreBilancio::Caldaia && g.generatore == 1) {
                    caldaia += g.calore;
                    combustibile += g.ingresso;
                } else if (g.tipo == TipoGeneratoreBilancio::PompaCalore && g.capacita > 0 &&
                           g.calore > g.capacita * (1 + 1e-4f) + 1) {
                    righe << QStringLiteral("%1: heat pump %2 MJ over its capacity %3 MJ")
                                 .arg(NomeMese(m - 1))
                                 .arg(double(g.calore), 0, 'f', 1)
                                 .arg(double(g.capacita), 0, 'f', 1);
                }
            }
        }
        if (d.tipog.trimmed() != QLatin1String("C") || !(d.potenza_utile > 0))
            continue;
        const float potenza = d.potenza_utile * ore * 3.6f;
        if (caldaia > potenza * (1 + 1e-4f) + 1 && !NotaNomina(QStringLiteral("Il generatore di calore non ha potenza sufficiente"), m))
            righe << QStringLiteral("%1: boiler %2 MJ over Pn × h %3 MJ, and no note says it")
                         .arg(NomeMese(m - 1))
                         .arg(double(caldaia), 0, 'f', 1)
                         .arg(double(potenza), 0, 'f', 1);
        if (caldaia > 0 && combustibile > caldaia / 0.8f + 0.1f * potenza)
            righe << QStringLiteral("%1: boiler burns %2 MJ for %3 MJ at %4 kW")
                         .arg(NomeMese(m - 1))
                         .arg(double(combustibile), 0, 'f', 1)
                         .arg(double(caldaia), 0, 'f', 1)
                         .arg(double(d.potenza_utile));
    }
    return righe;
}

// No generator gives more than its power over the hours it serves: a boiler's heat to heating and hot
// water together at most Pn × 24 h × the month's days unless the calculation's notes name that month
// as undersized; a heat pump's at most its bins' capacity, the rest its back-up's. A boiler burns for
// the heat it gives: its fuel at most that heat over 0.8 (losses at load well inside 20 %) plus a
// tenth of its power over the month (the stand-by losses, chimney and shell, a few per cent of Pn by
// UNI/TS 11300-2's tables), never its full power all month for a small load. The small dwellings on
// an analytic boiler are taken again kept at 12 °C, where their mild months ask it least.
TEST(RelazioniGeneratori, NessunGeneratoreOltreLaSuaPotenzaNeLaCombustioneOltreIlCalore)
{
    for (int seme = 1; seme <= 4 * ProgettiPerRelazione; ++seme) {
        AmbienteProva ambiente;
        const ProgettoGenerato p = GeneraProgetto(ambiente, std::uint64_t(seme));
        Calcola();
        QStringList righe = FuoriDallaPotenza();
        if (p.caldaiaSovradimensionata) {
            for (int z = 1; z <= p.zone; ++z)
                ZoneTermiche[std::size_t(z)].temperatura_interna = 12;
            Calcola();
            for (const QString &r : FuoriDallaPotenza())
                righe << QStringLiteral("at 12 °C, ") + r;
        }
        if (!righe.isEmpty())
            SegnalaRottura("potenza_generatori", p, righe, FileProgetto(), FileProgetto());
    }
}

} // namespace
