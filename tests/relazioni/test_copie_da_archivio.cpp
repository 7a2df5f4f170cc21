// A row copied from an archive into the project with a value the project's reader refuses (an archive
// card wider than the project's box, a row never held to its card) never enters it: the pick is refused
// naming the archive, the row, the field and the value, the project stays as it was, and the file saved
// afterwards opens again. The calculation's one-time take of an intervention's generator counts such a
// row as a generator that cannot be used.
#include "ambiente_prova.h"
#include "common/registro_messaggi.h"
#include "generatore_progetti.h"
#include "relazioni.h"

#include "editor/generatore_archivio.h"
#include "engine/calcolo.h"
#include "engine/stato_calcolo.h"
#include "engine/valutazione_intervento.h"
#include "model/applica_clima.h"
#include "model/dati_climatici.h"
#include "model/generatore_progetto.h"
#include "model/progetto.h"
#include "project_file/lettura.h"
#include "scenarios/sostituzione_generatore.h"


#include <functional>

#include <gtest/gtest.h>

namespace {

// A condensing boiler of 24 kW whose efficiency at full load, 3, lies beyond the 0.1..1.5 the
// project's box takes.
const QVariantMap CaldaiaFuoriIntervallo{{"ID_generatore", 77}, {"Marca", "Prova"}, {"Modello", "Caldaia 24"},
                                         {"Tipo", 0}, {"TipologiaGenerazione", 1}, {"PotenzaNom", 24.0},
                                         {"Rend100", 3.0}, {"Rend30", 1.05}, {"TipoCombustione", 2},
                                         {"TipoCombustibile", 0}, {"Combustibile", "Gas naturale"}};

RigaArchivio Riga(const QVariantMap &m)
{
    RigaArchivio r;
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        r[it.key()] = it.value();
    return r;
}

// Each pick from the user's archive: refused with the archive's row, its field and value named, the
// saved project the same as before, and still one the reader opens.
TEST(CopieDaArchivio, ARowOutsideTheProjectsRangesIsRefusedAndTheFileStillOpens)
{
    TipoDatiClimatici clima;
    clima.comune = QStringLiteral("Paese di prova");
    clima.Istat = QStringLiteral("099999");
    clima.gradi_giorno = 2100;
    for (std::size_t m = 1; m <= 12; ++m)
        clima.temperature_esterne[m] = 8;
    // July at 80 °C, beyond the climate card's -50..50.
    clima.temperature_esterne[7] = 80;
    const GeneratoreArchivio caldaia = GeneratoreDaRigaRicerca(Riga(CaldaiaFuoriIntervallo));
    const struct {
        const char *percorso;
        std::function<bool()> copia;
        const char *campo;
        const char *valore;
    } casi[] = {
        {"the plant's generator", [&] { return CopiaGeneratoreInProgetto(caldaia, {}); }, "RendUtile100", "3"},
        {"the scenario's substitute", [&] { return CopiaGeneratoreSostitutivo(caldaia); },
         "miglioramenti_generatoreCombustione_RendUtile100", "3"},
        {"the climate card", [&] { return ApplicaDatiClimatici(clima); }, "temperature_esterne/Mese07", "80"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.percorso);
        AmbienteProva ambiente;
        GeneraProgetto(ambiente, 4);
        RegistroMessaggi messaggi;
        const QByteArray prima = FileProgetto();
        EXPECT_FALSE(c.copia());
        const QString testo = messaggi.box.empty() ? QString() : messaggi.box.back().testo;
        EXPECT_TRUE(testo.contains(QString::fromUtf8(c.campo)) && testo.contains(QStringLiteral(" %1,").arg(QString::fromUtf8(c.valore))) &&
                    testo.contains(QStringLiteral("Correggere il valore nell'archivio")))
            << testo.toStdString();
        EXPECT_TRUE(testo.contains(c.percorso == std::string_view("the climate card") ? QStringLiteral("«Paese di prova»")
                                                                                       : QStringLiteral("«Prova Caldaia 24» (codice 77)")))
            << testo.toStdString();
        const QByteArray dopo = FileProgetto();
        EXPECT_TRUE(dopo == prima) << "the project changed";
        EXPECT_TRUE(Riapri(dopo));
    }
}

// An older project whose intervention has no copy yet takes the archive's row once: a row the project
// cannot hold gives the intervention as not computable, with the row's field named, and no copy.
TEST(CopieDaArchivio, AnInterventionsRowOutsideTheRangesIsAGeneratorThatCannotBeUsed)
{
    AmbienteProva ambiente;
    GeneraProgetto(ambiente, 4);
    ambiente.generatori[77] = CaldaiaFuoriIntervallo;
    DatiApe &a = DatiProgetto.datiApe;
    a.Tipo_intervento[2] = 2;
    a.NuovoID_generatore[2] = 77;
    a.InterventoEpi[2] = 50;
    EseguiCalcolo();
    const SituazionePrima prima = SituazioneDaCalcolo();
    CostiIntervento costi{1000, 0, 1, 1, 0};
    const EsitoIntervento e = CalcolaIntervento(2, prima, costi, {});
    EXPECT_FALSE(e.calcolabile);
    EXPECT_TRUE(e.motivo.contains(QStringLiteral("Raccomandazione 2: l'intervento non può essere calcolato")) &&
                e.motivo.contains(QStringLiteral("datiApe_GeneratoreNew_Rend1002")) && e.motivo.contains(QStringLiteral("(codice 77)")))
        << e.motivo.toStdString();
    EXPECT_NE(a.GeneratoreNew_[2].id, 77) << "the copy taken";
    EseguiCalcolo();
    const QString note = QStringList(ElencoNote.Testi().begin(), ElencoNote.Testi().end()).join(u'\n');
    EXPECT_TRUE(note.contains(QStringLiteral("Raccomandazione 2: l'intervento non può essere calcolato"))) << note.toStdString();
    EXPECT_NE(CalcoloNonValido, 0);
    EXPECT_NE(a.GeneratoreNew_[2].id, 77) << "the copy taken";
    EXPECT_TRUE(Riapri(FileProgetto()));
}

} // namespace
