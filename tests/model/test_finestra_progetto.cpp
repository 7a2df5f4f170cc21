// The project window's one interface: a default that has nothing typed and does nothing, an installed
// window that answers, nullptr that puts the default back, and the creator that brings a window into
// being when one is first asked to load or show.
#include "model/finestra_progetto.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

class FinestraRegistrata final : public FinestraProgetto {
public:
    void ConfermaCampiProgetto() override { chiamate << "Conferma"; }
    std::optional<QString> TestoCasella(int indice) override { return QStringLiteral(" casella %1 ").arg(indice); }
    std::optional<QDate> DataRichiestaTitolo() override { return QDate(2023, 3, 5); }
    GeometriaFinestraProgetto GeometriaFinestra() override
    {
        GeometriaFinestraProgetto g;
        g.width = 9000;
        g.nodoCorrente = QStringLiteral("Zone");
        return g;
    }
    bool PaginaPianoVisibile() override { return true; }
    void CaricaFormProgetto() override { chiamate << "Carica"; }
    void MostraFinestraProgetto() override { chiamate << "Mostra"; }

    QStringList chiamate;
};

struct Ripristina {
    ~Ripristina()
    {
        InstallaFinestraProgetto(nullptr);
        ImpostaCreatoreFinestraProgetto({});
    }
};

} // namespace

TEST(FinestraProgetto, TheDefaultHasNothingTypedAndTheInstalledWindowAnswers)
{
    Ripristina ripristina;
    EXPECT_FALSE(FinestraProgettoInstallata());
    FinestraProgetto &predefinita = finestraProgetto();
    EXPECT_EQ(predefinita.TestoCasella(0), std::nullopt);
    EXPECT_EQ(predefinita.DataRichiestaTitolo(), std::nullopt);
    EXPECT_FALSE(predefinita.PaginaPianoVisibile());
    EXPECT_EQ(predefinita.GeometriaFinestra().width, 0);
    EXPECT_TRUE(predefinita.GeometriaFinestra().nodoCorrente.isEmpty());

    FinestraRegistrata finestra;
    InstallaFinestraProgetto(&finestra);
    EXPECT_TRUE(FinestraProgettoInstallata());
    finestraProgetto().ConfermaCampiProgetto();
    EXPECT_EQ(finestra.chiamate, QStringList{"Conferma"});
    EXPECT_EQ(finestraProgetto().TestoCasella(4), QStringLiteral(" casella 4 "));
    EXPECT_EQ(finestraProgetto().DataRichiestaTitolo(), QDate(2023, 3, 5));
    EXPECT_EQ(finestraProgetto().GeometriaFinestra().nodoCorrente, "Zone");
    EXPECT_TRUE(finestraProgetto().PaginaPianoVisibile());

    // Taken back, the default answers again and the window hears nothing more.
    InstallaFinestraProgetto(nullptr);
    EXPECT_FALSE(FinestraProgettoInstallata());
    EXPECT_EQ(&finestraProgetto(), &predefinita);
    finestraProgetto().ConfermaCampiProgetto();
    EXPECT_EQ(finestraProgetto().TestoCasella(4), std::nullopt);
    EXPECT_EQ(finestra.chiamate, QStringList{"Conferma"});
}

TEST(FinestraProgetto, LoadingOrShowingCreatesTheWindowThroughTheCreator)
{
    Ripristina ripristina;
    // Without a creator there is no window to create: nothing happens.
    finestraProgetto().CaricaFormProgetto();
    finestraProgetto().MostraFinestraProgetto();
    EXPECT_FALSE(FinestraProgettoInstallata());

    FinestraRegistrata finestra;
    int create = 0;
    ImpostaCreatoreFinestraProgetto([&] {
        ++create;
        InstallaFinestraProgetto(&finestra);
    });
    finestraProgetto().MostraFinestraProgetto();
    // Once it exists the window itself answers; it is not created twice.
    finestraProgetto().CaricaFormProgetto();
    finestraProgetto().MostraFinestraProgetto();
    EXPECT_EQ(create, 1);
    EXPECT_EQ(finestra.chiamate, (QStringList{"Mostra", "Carica", "Mostra"}));

    // A creator that makes no window leaves the default, which does nothing.
    InstallaFinestraProgetto(nullptr);
    ImpostaCreatoreFinestraProgetto([&] { ++create; });
    finestraProgetto().CaricaFormProgetto();
    EXPECT_EQ(create, 2);
    EXPECT_FALSE(FinestraProgettoInstallata());
    EXPECT_EQ(finestra.chiamate.size(), 3);
}
