// A recommended intervention that replaces the generator is computed on the project's own copy of the
// archive's row: the row kept, deleted, or put under its key for another machine, the intervention's
// index is the same, alone and with the other interventions. A heat pump keeps its system (its source
// and sink) through the copy, since the grid it runs on is of that system.
#include "ambiente_prova.h"
#include "generatore_progetti.h"
#include "relazioni.h"

#include "engine/calcolo.h"
#include "engine/stato_calcolo.h"
#include "engine/valutazione_intervento.h"
#include "engine/riferimento.h"
#include "exports/ape2015/ape2015.h"
#include "exports/esportazione.h"
#include "model/progetto.h"
#include "project_file/lettura.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// A water-water heat pump of 9 kW, COP 4.4, as an archive row: its system (3) is another than the
// plant's own, so that a copy losing it computes another machine.
const QVariantMap PompaAcquaAcqua{{"ID_generatore", 61}, {"Marca", "Prova"}, {"Modello", "PDC acqua-acqua"},
                                  {"Tipo", 1}, {"TipologiaGenerazione", 2}, {"PotenzaNom", 9.0},
                                  {"COP", 4.4}, {"TipologiaSistema", 3}, {"FluidoTermovettore", 0},
                                  {"TipoPompaCalore", 0}, {"TipoCombustibile", 11}, {"Combustibile", "Energia elettrica"}};

float IndiceDopo()
{
    EseguiCalcolo();
    const SituazionePrima prima = SituazioneDaCalcolo();
    CostiIntervento costi{1000, 0, 1, 1, 0};
    const EsitoIntervento e = CalcolaIntervento(2, prima, costi, {});
    EXPECT_TRUE(e.calcolabile) << e.motivo.toStdString();
    return e.EPglNrenDopo;
}

// The index the interventions reach together.
float IndiceRaggiungibile()
{
    CalcolaClasseGeneratoreSostitutivo();
    return prestazione_raggiungibile;
}

TEST(GeneratoreIntervento, AHeatPumpFromTheProjectsCopyIsTheArchivesMachine)
{
    for (const std::uint64_t seme : {3u, 8u, 21u}) {
        SCOPED_TRACE(seme);
        AmbienteProva ambiente;
        GeneraProgetto(ambiente, seme);
        ambiente.generatori[61] = PompaAcquaAcqua;
        DatiApe &a = DatiProgetto.datiApe;
        a.Tipo_intervento[2] = 2;
        a.NuovoID_generatore[2] = 61;
        // The first evaluation takes the copy from the archive's row.
        const float conRiga = IndiceDopo();
        a.InterventoEpi[2] = conRiga;
        const float insiemeConRiga = IndiceRaggiungibile();
        ASSERT_EQ(DatiProgetto.datiApe.GeneratoreNew_[2].id, 61);
        ASSERT_EQ(DatiProgetto.datiApe.GeneratoreNew_[2].TipologiaSistema, 3);
        ASSERT_GT(conRiga, 0);
        EXPECT_FLOAT_EQ(insiemeConRiga, conRiga) << "the one intervention";
        EXPECT_FLOAT_EQ(IndiceDopo(), conRiga) << "the copy, the row still there";
        ambiente.generatori.erase(61);
        EXPECT_FLOAT_EQ(IndiceDopo(), conRiga) << "the row deleted";
        EXPECT_FLOAT_EQ(IndiceRaggiungibile(), insiemeConRiga) << "the row deleted";
        ambiente.generatori[61] = QVariantMap{{"ID_generatore", 61}, {"Tipo", 0}, {"PotenzaNom", 35.0},
                                              {"Rend100", 0.86}, {"TipoCombustibile", 0}, {"TipologiaGenerazione", 1}};
        EXPECT_FLOAT_EQ(IndiceDopo(), conRiga) << "a boiler under the key";
        EXPECT_FLOAT_EQ(IndiceRaggiungibile(), insiemeConRiga) << "a boiler under the key";
    }
}

// Saved and opened again with the archive's row deleted, the copy alone gives the heat pump and its
// system: the intervention's index is the one before saving. A file older than the copy's system (its
// element dropped) takes it from a heat pump's row under the key, as before; with no row it is still
// read and computed, on the plant's own system.
TEST(GeneratoreIntervento, AHeatPumpsCopySavedAndOpenedAgainKeepsItsSystem)
{
    AmbienteProva ambiente;
    GeneraProgetto(ambiente, 8);
    ambiente.generatori[61] = PompaAcquaAcqua;
    DatiApe &a = DatiProgetto.datiApe;
    a.Tipo_intervento[2] = 2;
    a.NuovoID_generatore[2] = 61;
    const float prima = IndiceDopo();
    a.InterventoEpi[2] = prima;
    ASSERT_EQ(a.GeneratoreNew_[2].TipologiaSistema, 3);
    const QByteArray salvato = FileProgetto();
    ASSERT_TRUE(salvato.contains("<datiApe_GeneratoreNew_TipologiaSistema2>3</datiApe_GeneratoreNew_TipologiaSistema2>"));

    ambiente.generatori.erase(61);
    ASSERT_TRUE(Riapri(salvato));
    EXPECT_EQ(DatiProgetto.datiApe.GeneratoreNew_[2].TipologiaSistema, 3);
    EXPECT_FLOAT_EQ(IndiceDopo(), prima) << "the copy alone";

    QByteArray vecchio = salvato;
    vecchio.replace("<datiApe_GeneratoreNew_TipologiaSistema2>3</datiApe_GeneratoreNew_TipologiaSistema2>", "");
    ambiente.generatori[61] = PompaAcquaAcqua;
    ASSERT_TRUE(Riapri(vecchio));
    EXPECT_EQ(DatiProgetto.datiApe.GeneratoreNew_[2].TipologiaSistema, -1);
    EXPECT_FLOAT_EQ(IndiceDopo(), prima) << "an older file, the row there";
    EXPECT_EQ(DatiProgetto.datiApe.GeneratoreNew_[2].TipologiaSistema, 3);

    ambiente.generatori.erase(61);
    ASSERT_TRUE(Riapri(vecchio));
    const float sistemaDelProgetto = IndiceDopo();
    EXPECT_GT(sistemaDelProgetto, 0);
    // The fixture's machine is of another system than the plant's: losing it shows.
    EXPECT_GT(std::abs(sistemaDelProgetto - prima), 1) << "an older file, no row";
}

// Neither the copy nor the archive holds a recommended intervention's generator (a project older than
// the copy, the row deleted): the calculation says which intervention cannot be computed and is not
// valid, so that neither the certificate nor a file prints the building as it is, or the best class of
// an index of 0, as what the interventions reach.
TEST(GeneratoreIntervento, WithoutTheCopyOrTheRowNoFileIsWritten)
{
    AmbienteProva ambiente;
    GeneraProgetto(ambiente, 5);
    DatiApe &a = DatiProgetto.datiApe;
    a.Tipo_intervento[2] = 2;
    a.NuovoID_generatore[2] = 61;
    a.InterventoEpi[2] = 42;
    a.InterventoAnni[2] = 6;
    a.Intervento[2] = QStringLiteral("Pompa di calore acqua-acqua");
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("ape.xml"));
    for (const bool riga : {true, false}) {
        SCOPED_TRACE(riga ? "the archive's row" : "no row, no copy");
        a.GeneratoreNew_[2] = GeneratoreArchivio{};
        if (riga)
            ambiente.generatori[61] = PompaAcquaAcqua;
        else
            ambiente.generatori.erase(61);
        EseguiCalcolo();
        const QString note = QStringList(ElencoNote.Testi().begin(), ElencoNote.Testi().end()).join(u'\n');
        const bool nota = note.contains(QStringLiteral("Raccomandazione 2: il nuovo generatore"));
        EXPECT_EQ(nota, !riga) << note.toStdString();
        EXPECT_EQ(CalcoloNonValido != 0, !riga);
        if (!riga) {
            QFile::remove(percorso);
            const EsitoEsportazione e = EsportaXMLAPE2015(percorso, QStringLiteral("cti"));
            EXPECT_FALSE(e.scritto());
            EXPECT_TRUE(e.messaggio.contains(QStringLiteral("Raccomandazione 2"))) << e.messaggio.toStdString();
            EXPECT_FALSE(QFile::exists(percorso));
        }
    }
}

} // namespace
