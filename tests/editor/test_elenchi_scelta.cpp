// The project's pick lists in the list dialog: rows, codes, the chosen slot and the shared answers.
#include "editor/dialoghi_fogli.h"
#include "editor/elenchi_scelta.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "servizi_finestre/frm_msg_box.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"

#include <gtest/gtest.h>

namespace {

class ElenchiScelta : public ::testing::Test {
protected:
    void SetUp() override { NuovoProgetto(); }
    RegistroMessaggi registro;
    DialoghiFogli dialoghi;
};

TEST_F(ElenchiScelta, ThermalZonesListedByNumberWithTheirTemperatureAndVolume)
{
    LocaleProva it("it_IT.UTF-8");
    for (int n = 1; n <= 3; ++n) {
        ZoneTermiche[n].usato = QStringLiteral("S");
        ZoneTermiche[n].temperatura_interna = 20;
        ZoneTermiche[n].volume = 1234.5f;
    }
    dialoghi.Riga(2);
    const std::optional<int> z = SelezionaZonaTermica();
    ASSERT_EQ(dialoghi.Ultimo(), "ricerca");
    const QVariantMap in = dialoghi.Ingresso(0);
    EXPECT_EQ(in.value("didascalia").toString(), "Lista zone termiche");
    EXPECT_EQ(in.value("codici").toStringList(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(in.value("descrizioni").toStringList().at(0), "Temperatura: 20,0 [°C] - Volume: 1.234,5 [m³]");
    EXPECT_EQ(in.value("modo").toString(), "zonet");
    ASSERT_TRUE(z);
    EXPECT_EQ(*z, 2);
    EXPECT_EQ(IndiceEsitoDialogo, 2);
    EXPECT_EQ(ElencoRicerca[2], 2);
    EXPECT_FALSE(EsitoDialogo.isEmpty());
}

TEST_F(ElenchiScelta, EmptyTablesOpenNoDialogAndGiveNoSlot)
{
    struct Caso {
        std::optional<int> (*elenco)();
        const char *messaggio;   // nullptr: silent
    };
    const Caso casi[] = {
        {&SelezionaZonaTermica, "Definire almeno una zona termica"},
        {&SelezionaZonaTemperaturaCostante, "Definire almeno una zona a temperatura costante"},
        {&SelezionaZonaNonRiscaldata, "Definire almeno una zona non riscaldata"},
        {&SelezionaStrutturaDisperdente, nullptr},
    };
    for (const Caso &c : casi) {
        registro.box.clear();
        IndiceEsitoDialogo = 7;   // left by an earlier list
        EXPECT_FALSE(c.elenco());
        EXPECT_EQ(EsitoDialogo, "1");
        EXPECT_EQ(IndiceEsitoDialogo, 0);
        if (c.messaggio) {
            ASSERT_EQ(registro.box.size(), 1u);
            EXPECT_EQ(registro.box[0].testo, c.messaggio);
            EXPECT_EQ(registro.box[0].icona, Icona::Avviso);
        } else {
            EXPECT_TRUE(registro.box.empty());
        }
    }
    EXPECT_TRUE(dialoghi.chiamate.empty());
}

TEST_F(ElenchiScelta, PlacedStructuresShowTheirTrimmedNoteOrTheirTypesDescription)
{
    StruttureEdilizieTipo[4].usato = QStringLiteral("S");
    StruttureEdilizieTipo[4].descrizione = QStringLiteral("  Muro esterno ");
    for (int i = 1; i <= 2; ++i) {
        StruttureEdilizie[i].usato = QStringLiteral("S");
        StruttureEdilizie[i].struttura_tipo = 4;
    }
    StruttureEdilizie[1].Note = QStringLiteral("   ");
    StruttureEdilizie[2].Note = QStringLiteral("  Parete nord  ");
    dialoghi.Annulla();
    EsitoDialogo = QStringLiteral("prima");
    EXPECT_FALSE(SelezionaStrutturaDisperdente());
    EXPECT_TRUE(EsitoDialogo.isEmpty());
    const QVariantMap in = dialoghi.Ingresso(0);
    EXPECT_EQ(in.value("didascalia").toString(), "Lista strutture edilizie disperdenti");
    EXPECT_EQ(in.value("descrizioni").toStringList(), (QStringList{"Muro esterno", "Parete nord"}));
}

TEST_F(ElenchiScelta, TypeListsFilterByKindAndAnswerTheCodesNumber)
{
    const char *tipi[] = {"O", "V", "O"};
    for (int n = 1; n <= 3; ++n) {
        StruttureEdilizieTipo[n].usato = QStringLiteral("S");
        StruttureEdilizieTipo[n].tipos = QString::fromLatin1(tipi[n - 1]);
        StruttureEdilizieTipo[n].descrizione = QStringLiteral(" tipo %1 ").arg(n);
    }
    StruttureEdilizieTipo[12].usato = QStringLiteral("S");
    StruttureEdilizieTipo[12].tipos = QStringLiteral("V");
    dialoghi.Riga(2);
    const std::optional<int> opaca = RicercaStrutturaProgetto(false);
    QVariantMap in = dialoghi.Ingresso(0);
    EXPECT_EQ(in.value("didascalia").toString(), "Lista strutture edilizie opache di progetto");
    EXPECT_EQ(in.value("codici").toStringList(), (QStringList{"S1", "S3"}));
    EXPECT_EQ(in.value("descrizioni").toStringList(), (QStringList{"tipo 1", "tipo 3"}));
    EXPECT_EQ(in.value("modo").toString(), "edilizie lt");
    ASSERT_TRUE(opaca);
    EXPECT_EQ(*opaca, 3);
    EXPECT_EQ(IndiceEsitoDialogo, 2);
    EXPECT_EQ(NumeroEsitoDialogo, 3);
    EXPECT_EQ(ElencoRicerca[2], 3);

    dialoghi.Riga(2);
    EXPECT_EQ(RicercaStrutturaProgetto(true), 12);
    in = dialoghi.Ingresso(1);
    EXPECT_EQ(in.value("didascalia").toString(), "Lista strutture edilizie vetrate di progetto");
    EXPECT_EQ(in.value("codici").toStringList(), (QStringList{"S2", "S12"}));

    // No bridge type: the list opens empty and only cancelling is possible.
    dialoghi.Annulla();
    EXPECT_FALSE(RicercaPonteProgetto());
    in = dialoghi.Ingresso(2);
    EXPECT_EQ(in.value("didascalia").toString(), "Lista ponti termici di progetto");
    EXPECT_TRUE(in.value("codici").toStringList().isEmpty());
    EXPECT_TRUE(EsitoDialogo.isEmpty());
    EXPECT_TRUE(registro.box.empty());
}

} // namespace
