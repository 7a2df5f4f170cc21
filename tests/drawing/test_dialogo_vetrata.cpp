// The glazed insert with its sizes dialog through the dialog provider, and the opaque structure chosen
// there losing the glazed area once the take-off has created the glazed structure.
#include "drawing/commands/ui/dialogo_vetrata.h"

#include "dialogs/fornitore_dialoghi.h"
#include "drawing/commands/strutture_da_piano.h"
#include "drawing/prova_comandi.h"
#include "model/input.h"
#include "model/libreria.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "model/strutture.h"

#include <gtest/gtest.h>

namespace {

class DialogoVetrataScritto final : public FornitoreDialoghi {
public:
    DialogoVetrataScritto() { InstallaFornitoreDialoghi(this); }
    ~DialogoVetrataScritto() override { InstallaFornitoreDialoghi(nullptr); }
    RispostaDialogo Mostra(const QString &nome, const QVariantMap &in) override
    {
        EXPECT_EQ(nome, "frmInputVetrata");
        ingresso = in;
        return risposta;
    }
    QVariantMap ingresso;
    RispostaDialogo risposta;
};

class InserimentoVetrata : public ProvaComandi {
protected:
    void SetUp() override
    {
        ProvaComandi::SetUp();
        InstallaDialogoVetrata(*c);
        // The dialog answers what the user typed, with the separator of the locale.
        SeparatoreDecimale = QStringLiteral(",");
        SeparatoreMigliaia = QStringLiteral(".");
        DirezioneNord.X0 = 1;
        for (int t : {1, 2}) {
            StruttureEdilizieTipo[t].usato = QStringLiteral("S");
            StruttureEdilizieTipo[t].tipos = t == 1 ? QStringLiteral("O") : QStringLiteral("V");
        }
        StrutturaEdilizia &o = StruttureEdilizie[3];
        o.usato = QStringLiteral("S");
        o.struttura_tipo = 1;
        o.superficie = 12.5f;
        StrutturaEdilizia &v = StruttureEdilizie[4];
        v.usato = QStringLiteral("S");
        v.struttura_tipo = 2;
    }
    DialogoVetrataScritto dialogo;
};

} // namespace

TEST_F(InserimentoVetrata, SizesAndOpaqueStructureFromTheDialog)
{
    AltezzaCorrente = 1.4f;
    QuotaVetrata = 0.9f;
    dialogo.risposta = {true,
                        {{"esito", "2,2"}, {"larghezza", "1,2"}, {"strutturaOpaca", 3}}};
    Esegui("mnuEditDisegnoInserisci1");
    EXPECT_EQ(dialogo.ingresso.value("esito").toString(), "1.4");
    EXPECT_EQ(dialogo.ingresso.value("larghezza").toString(), "0.9");
    EXPECT_FLOAT_EQ(AltezzaCorrente, 2.2f);
    EXPECT_FLOAT_EQ(QuotaVetrata, 1.2f);
    EXPECT_EQ(StrutturaOspiteVetrata, 3);
    EXPECT_EQ(StatoComandoDisegno.AttesaVetrataInizio, -1);

    // The take-off has made the glazed structure of 2.2 x 1.2: the opaque one loses it.
    StruttureEdilizie[4].superficie = 2.64f;
    EXPECT_TRUE(RiduciStrutturaOspite(4));
    EXPECT_NEAR(StruttureEdilizie[3].superficie, 12.5f - 2.64f, 1e-5);
    EXPECT_EQ(StrutturaOspiteVetrata, -1);
    EXPECT_TRUE(registro->box.empty());

    // Larger than what is left of a small wall: refused with the error box, nothing subtracted.
    StrutturaOspiteVetrata = 3;
    StruttureEdilizie[3].superficie = 2;
    EXPECT_FALSE(RiduciStrutturaOspite(4));
    EXPECT_FLOAT_EQ(StruttureEdilizie[3].superficie, 2);
    EXPECT_EQ(registro->testiBox(),
              QStringList{"Attenzione! La superficie della struttura opaca dalla quale sottrarre il valore della "
                          "superficie vetrata appena inserita è inferiore alla stessa"});
    EXPECT_EQ(StrutturaOspiteVetrata, -1);
}

TEST_F(InserimentoVetrata, CancelledOrNoOpaqueStructure)
{
    // Annulla: the command stops.
    dialogo.risposta = {false, {{"esito", ""}, {"larghezza", "0.9"}, {"strutturaOpaca", -1}}};
    Esegui("mnuEditDisegnoInserisci1");
    EXPECT_FALSE(StatoComandoDisegno.Armato());
    // Ok with no row: the glazed structure goes in, nothing is reduced.
    dialogo.risposta = {true, {{"esito", "1.5"}, {"larghezza", "1"}, {"strutturaOpaca", -1}}};
    Esegui("mnuEditDisegnoInserisci1");
    EXPECT_EQ(StatoComandoDisegno.AttesaVetrataInizio, -1);
    StruttureEdilizie[4].superficie = 1.5f;
    EXPECT_FALSE(RiduciStrutturaOspite(4));
    EXPECT_FLOAT_EQ(StruttureEdilizie[3].superficie, 12.5f);
    EXPECT_TRUE(registro->box.empty());
}

// The glazed element made from the plan after the dialog: its area leaves the host chosen there.
TEST_F(InserimentoVetrata, TheStructureFromThePlanLeavesItsHost)
{
    dialogo.risposta = {true, {{"esito", "2"}, {"larghezza", "1"}, {"strutturaOpaca", 3}}};
    Esegui("mnuEditDisegnoInserisci1");
    ASSERT_EQ(StrutturaOspiteVetrata, 3);
    const int s = InserisciStrutturaDaSegmento(disegno(), 0, 0, 1.5f, 0, 2);
    EXPECT_FLOAT_EQ(StruttureEdilizie[s].superficie, 3);
    EXPECT_FLOAT_EQ(StruttureEdilizie[3].superficie, 9.5f);
    EXPECT_EQ(StrutturaOspiteVetrata, -1);
    // The next wall takes nothing from anyone.
    InserisciStrutturaDaSegmento(disegno(), 0, 5, 4, 5, 1);
    EXPECT_FLOAT_EQ(StruttureEdilizie[3].superficie, 9.5f);
}
