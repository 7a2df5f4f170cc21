// What an archive card's boxes accept must be what the project's reader accepts in the fields a take
// copies the column into: else a row the card let in gives a project the reader refuses once saved.
// Every checked number box and every list of the cards whose rows enter a project is either traced to
// the project's fields here or said not to enter a bounded one.
#include "archives/archivio_dati_climatici.h"
#include "archives/archivio_generatori.h"
#include "archives/archivio_ponti_termici.h"
#include "archives/archivio_strutture.h"
#include "archives/scheda_archivio.h"
#include "archives/strati_struttura.h"
#include "model/limiti_campi.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using D = DoveCampo;

struct Destinazione {
    D dove;
    const char *campo;
};

struct Copia {
    const char *scheda;
    const char *colonna;
    std::vector<Destinazione> campi;
};

// The takes: the generator into an intervention's copy (its first), the plant's page and the scenario's
// substitute; the climate record into the site card; the structure type, its layers and the bridge type
// into their library slots.
const std::vector<Copia> Copie = {
    {"generatori", "PotenzaNom", {{D::DatiProgetto, "datiApe_GeneratoreNew_PotenzaNom1"}, {D::DatiProgetto, "resa"},
                                  {D::DatiProgetto, "potenza_utile"}, {D::DatiProgetto, "miglioramenti_resa"},
                                  {D::DatiProgetto, "miglioramenti_generatoreCombustione_potenza_utile"}}},
    {"generatori", "Rend100", {{D::DatiProgetto, "datiApe_GeneratoreNew_Rend1001"}, {D::DatiProgetto, "RendUtile100"},
                               {D::DatiProgetto, "miglioramenti_generatoreCombustione_RendUtile100"}}},
    {"generatori", "Rend30", {{D::DatiProgetto, "datiApe_GeneratoreNew_Rend301"}, {D::DatiProgetto, "RendUtile30"},
                              {D::DatiProgetto, "miglioramenti_generatoreCombustione_RendUtile30"}}},
    {"generatori", "Pd", {{D::DatiProgetto, "datiApe_GeneratoreNew_pd1"}}},
    {"generatori", "Pf", {{D::DatiProgetto, "datiApe_GeneratoreNew_pf1"}}},
    {"generatori", "Pfbs", {{D::DatiProgetto, "datiApe_GeneratoreNew_pfbs1"}}},
    {"generatori", "TempFluido", {{D::DatiProgetto, "datiApe_GeneratoreNew_TempFluido1"}}},
    {"generatori", "COP", {{D::DatiProgetto, "datiApe_GeneratoreNew_COP1"}, {D::DatiProgetto, "COP"},
                           {D::DatiProgetto, "miglioramenti_COP"}}},
    {"generatori", "Tipo", {{D::DatiProgetto, "datiApe_GeneratoreNew_tipo1"}}},
    {"generatori", "FluidoTermovettore", {{D::DatiProgetto, "datiApe_GeneratoreNew_FluidoTermovettore1"}}},
    {"generatori", "TipoCombustione", {{D::DatiProgetto, "datiApe_GeneratoreNew_TipoCombustione1"},
                                       {D::DatiProgetto, "TipoCaldaia"}}},
    {"generatori", "TipoPompaCalore", {{D::DatiProgetto, "datiApe_GeneratoreNew_TipoPompaCalore1"}}},
    {"generatori", "TipologiaGenerazione", {{D::DatiProgetto, "datiApe_GeneratoreNew_TipologiaGenerazione1"}}},
    {"generatori", "TipologiaSistema", {{D::DatiProgetto, "datiApe_GeneratoreNew_TipologiaSistema1"}}},
    {"clima", "Altitudine", {{D::DatiProgetto, "altezza_slm"}}},
    {"clima", "GradiGiorno", {{D::DatiProgetto, "gradi_giorno"}}},
    {"clima", "PeriodoRiscaldamento", {{D::DatiProgetto, "periodo_riscaldamento"}}},
    {"clima", "TemperaturaEsterna", {{D::DatiProgetto, "temprif"}}},
    {"clima", "VelocitaVento", {{D::DatiProgetto, "velocità_del_vento"}}},
    {"strutture", "resistenza_termica_sup_interna", {{D::StrutturaSelezionata, "resistenza_termica_sup_interna"}}},
    {"strutture", "resistenza_termica_sup_esterna", {{D::StrutturaSelezionata, "resistenza_termica_sup_esterna"}}},
    {"strutture", "trasmittanza", {{D::StrutturaSelezionata, "trasmittanza"}}},
    {"strutture", "spessore_totale", {{D::StrutturaSelezionata, "spessore_totale"}}},
    {"strutture", "massa_frontale", {{D::StrutturaSelezionata, "massa_frontale"}}},
    {"strutture", "resistenza_termica", {{D::StrutturaSelezionata, "resistenza_termica"}}},
    {"strutture", "Ci", {{D::StrutturaSelezionata, "Ci"}}},
    {"strutture", "Yie", {{D::StrutturaSelezionata, "Yie"}}},
    {"strati", "Spessore", {{D::Strato, "spessore"}}},
    {"strati", "densità", {{D::Strato, "densità"}}},
    {"strati", "capacità_termica", {{D::Strato, "capacità_termica"}}},
    {"strati", "maggiorazione", {{D::Strato, "maggiorazione"}}},
    {"strati", "resistenza_vapore", {{D::Strato, "resistenza_vapore"}}},
    {"strati", "permeabilità1", {{D::Strato, "permeabilità1"}}},
    {"strati", "permeabilità2", {{D::Strato, "permeabilità2"}}},
    {"strati", "conducibilità", {{D::Strato, "conducibilità"}}},
    {"ponti", "trasm_lin", {{D::PonteSelezionato, "trasm_lin"}}},
};

// Boxes whose column enters no bounded field of the project: the auxiliaries' power (the page's box has
// its maximum from the power); the fuel, whose codes reach beyond the page's list; the position and
// the outdoor humidity the site card does not bound or take. A layer's conductance has a box of its own
// rule, unbounded; the furnace power the plant's page derives from the nominal power (/0.9) is another
// quantity: a take holds both to the project's ranges when the row is copied.
const QSet<QString> SenzaCampoLimitato = {
    "generatori/PotenzaAusiliariElettrici", "generatori/TipoCombustibile", "clima/Latitudine", "clima/Longitudine",
    "clima/UmRelEst",
};

std::span<const CasellaArchivio> Caselle(const QString &scheda)
{
    if (scheda == QLatin1String("generatori"))
        return SchedaGeneratori().caselle;
    if (scheda == QLatin1String("clima"))
        return SchedaDatiClimatici().caselle;
    if (scheda == QLatin1String("strutture"))
        return SchedaStrutture().caselle;
    if (scheda == QLatin1String("strati"))
        return CaselleStrato();
    return SchedaPontiTermici().caselle;
}

// The range a box accepts: a list's positions, or a checked number box's bounds; none for a free box.
std::optional<Intervallo> IntervalloCasella(const CasellaArchivio &c)
{
    if (!c.voci.empty())
        return Intervallo{0, double(c.voci.size()) - 1};
    if (c.tipo != TipoLegame::Testo && c.controllo != ControlloLegame::Nessuno && c.massimo > c.minimo)
        return Intervallo{c.minimo, c.massimo};
    return std::nullopt;
}

TEST(IntervalliCopie, TheProjectsFieldTakesWhatTheArchiveCardTakes)
{
    QSet<QString> tracciate;
    for (const Copia &copia : Copie) {
        const QString chiave = QStringLiteral("%1/%2").arg(QString::fromUtf8(copia.scheda), QString::fromUtf8(copia.colonna));
        tracciate.insert(chiave);
        const CasellaArchivio *casella = nullptr;
        for (const CasellaArchivio &c : Caselle(QString::fromUtf8(copia.scheda)))
            if (QString::fromUtf8(c.colonna) == QString::fromUtf8(copia.colonna))
                casella = &c;
        ASSERT_NE(casella, nullptr) << chiave.toStdString();
        const std::optional<Intervallo> archivio = IntervalloCasella(*casella);
        ASSERT_TRUE(archivio) << chiave.toStdString() << ": the box is not bounded";
        for (const Destinazione &d : copia.campi) {
            const std::optional<Intervallo> progetto = IntervalloCampo(d.dove, d.campo);
            ASSERT_TRUE(progetto) << chiave.toStdString() << " -> " << d.campo << ": no range";
            EXPECT_TRUE(progetto->minimo <= archivio->minimo && archivio->massimo <= progetto->massimo)
                << chiave.toStdString() << " [" << archivio->minimo << ", " << archivio->massimo << "] -> " << d.campo
                << " [" << progetto->minimo << ", " << progetto->massimo << "]";
        }
    }
    // No bounded box of these cards is left out.
    for (const char *scheda : {"generatori", "clima", "strutture", "strati", "ponti"})
        for (const CasellaArchivio &c : Caselle(QString::fromUtf8(scheda))) {
            const QString chiave = QStringLiteral("%1/%2").arg(QString::fromUtf8(scheda), QString::fromUtf8(c.colonna));
            if (IntervalloCasella(c) || c.massimoDaRiga)
                EXPECT_TRUE(tracciate.contains(chiave) || SenzaCampoLimitato.contains(chiave)) << chiave.toStdString();
        }
}

} // namespace
