// The cooling button of a zone in the project window, wired as the program wires it, through the real
// cooling dialog: the temperature shown, confirmed or typed in the user's locale, and kept as it was
// when the dialog is cancelled.
#include "app/composizione.h"
#include "dialogs/fornitore_dialoghi.h"
#include "dialogs/ui/finestre_impianti_zona.h"
#include "editor/progetto.h"
#include "model/progetto.h"
#include "model/input.h"
#include "model/stato_progetto.h"

#include "dialogs/supporto_finestre.h"
#include "editor/pagine_prova.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

const char *const DialoghiZona[] = {"forzata2",          "frmRaffrescamento", "frmZoneIlluminazione",
                                    "frmIlluminazione2", "frmIlluminazionePenetrazione", "frmDistribuzione",
                                    "frmTubazioni",      "frmTubazioniACS",   "isolanti_cond"};

class RaffrescamentoZona : public ProvaPagine {
protected:
    static constexpr int Zona = 2;
    void SetUp() override
    {
        ProvaPagine::SetUp();
        RegistraDialoghiImpiantiZona();
        CollegaPagineProgetto();
        ZoneTermiche[Zona].raffrescamento.impianto_installato = 1;
        w->resize(1400, 1000);
        w->show();
        w->VisualizzaProgetto();
        ProgettoModificato = false;
    }
    void TearDown() override
    {
        w.reset();
        for (const char *n : DialoghiZona)
            RegistraDialogo(QString::fromLatin1(n), {});
        serviziPagineProgetto().RaffrescamentoZona = nullptr;
        serviziPagineProgetto().ApeConvenzionale = nullptr;
        serviziPagineProgetto().RaccomandazioniIntervento = nullptr;
        ProvaPagine::TearDown();
    }
};

TEST_P(RaffrescamentoZona, TheTemperatureOfTheDialogReachesTheZone)
{
    const struct {
        const char *caso;
        float prima;
        const char *digitato;   // null: confirmed as shown
        const char *pulsante;
        float dopo;
        bool modificato;
    } casi[] = {
        {"26.5 confirmed as shown", 26.5f, nullptr, "Ok", 26.5f, true},
        {"26,5 typed over 24", 24.0f, "26,5", "Ok", 26.5f, true},
        {"26,5 typed, then cancelled", 24.0f, "26,5", "Annulla", 24.0f, false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        ZoneTermiche[Zona].raffrescamento.temperatura_raffrescamento = c.prima;
        ProgettoModificato = false;
        QPushButton *pulsante = w->CommandRaffrescamentoZonaTermica(Zona);
        ASSERT_NE(pulsante, nullptr);
        QString mostrato, titolo;
        QuandoAperto([&](QWidget *d) {
            titolo = Trova<QGroupBox>(*d, QStringLiteral("Frame2"))->title();
            QLineEdit *t = Trova<QLineEdit>(*d, QStringLiteral("Text1(0)"));
            mostrato = t->text();
            if (c.digitato)
                Digita(t, L(c.digitato));
            Trova<QPushButton>(*d, QString::fromLatin1(c.pulsante))->click();
        });
        pulsante->click();
        EXPECT_EQ(titolo, QStringLiteral("Zona termica n. 2"));
        EXPECT_EQ(mostrato, c.prima == 24.0f ? L("24,0") : L("26,5"));
        EXPECT_FLOAT_EQ(ZoneTermiche[Zona].raffrescamento.temperatura_raffrescamento, c.dopo);
        EXPECT_EQ(ProgettoModificato, c.modificato);
    }
}

INSTANTIATE_TEST_SUITE_P(Locali, RaffrescamentoZona, ::testing::Values("C", "it_IT.UTF-8"));

} // namespace
