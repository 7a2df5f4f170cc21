// The CENED export dialog offscreen: the proposals for empty owner boxes, the fitted fixed-length
// fields, the title list, Ok that stores and marks the project changed only after a real change, and
// Annulla or closing that store nothing; a picture of the window in the build folder.
#include "exports/supporto_esportazioni.h"

#include "common/stampa_qstring.h"
#include "dialogs/fornitore_dialoghi.h"
#include "exports/cened/dialogo_cened.h"
#include "exports/ui/frm_msg_box_cened.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "servizi_finestre/frm_msg_box.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

enum { CognomeCert = 0, NomeCert, CfCert, CfProp, NomeProp, CognomeProp, Stato, Cap, Comune, Provincia, Civico, Indirizzo };

class DialogoCened : public testing::Test {
protected:
    void SetUp() override
    {
        DatiProgetto = TipoDatiProgetto{};
        DatiProgetto.DatiClimatici.comune = QStringLiteral("MILANO");
        DatiProgetto.DatiClimatici.provincia = QStringLiteral("MI");
        DatiProgetto.DatiClimatici.CAP = QStringLiteral("20121");
        ProgettoModificato = false;
        VersioneCened = 1;
    }
    void TearDown() override
    {
        DatiProgetto = TipoDatiProgetto{};
        ProgettoModificato = false;
        VersioneCened = 1;
    }
};

} // namespace

TEST_F(DialogoCened, ProposalsForTheOwnerFromTheClientAndTheSite)
{
    struct Caso {
        const char *committente;
        const char *nome, *cognome;
    };
    const Caso casi[] = {
        {"Mario Rossi", "Mario", "Rossi"},
        {"Anna Maria Rossi", "Anna Maria", "Rossi"},
        {"Rossi", "", ""},
        {"Anna Maria De Rossi", "", ""},
        // Two blanks in a row make an empty part: three parts.
        {"Mario  Rossi", "Mario ", "Rossi"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.committente);
        DatiProgetto.committente = QString::fromUtf8(c.committente);
        const ValoriDialogoCened v = CaricaDialogoCened();
        EXPECT_EQ(v.testi[NomeProp], QString::fromUtf8(c.nome));
        EXPECT_EQ(v.testi[CognomeProp], QString::fromUtf8(c.cognome));
        EXPECT_EQ(v.testi[Comune], QStringLiteral("MILANO"));
        EXPECT_EQ(v.testi[Provincia], QStringLiteral("MI"));
        EXPECT_EQ(v.testi[Cap], QStringLiteral("20121"));
    }
    DatiProgetto.committente_indirizzo = QStringLiteral("Via Roma, 12");
    ValoriDialogoCened v = CaricaDialogoCened();
    EXPECT_EQ(v.testi[Indirizzo], QStringLiteral("Via Roma"));
    EXPECT_EQ(v.testi[Civico], QStringLiteral(" 12"));
    DatiProgetto.committente_indirizzo = QStringLiteral("Via Roma 12");
    v = CaricaDialogoCened();
    EXPECT_EQ(v.testi[Indirizzo], QString());
    EXPECT_EQ(v.testi[Civico], QString());
    // A stored owner is shown, trimmed, and nothing is proposed over it.
    DatiProgetto.committente = QStringLiteral("Mario Rossi");
    DatiProgetto.datiApe.datiCENED.CognomeProprietario = QStringLiteral(" Verdi ");
    DatiProgetto.datiApe.datiCENED.CAPProprietario = QStringLiteral("22100");
    v = CaricaDialogoCened();
    EXPECT_EQ(v.testi[NomeProp], QString());
    EXPECT_EQ(v.testi[CognomeProp], QStringLiteral("Verdi"));
    EXPECT_EQ(v.testi[Cap], QStringLiteral("22100"));
}

TEST_F(DialogoCened, OkStoresTrimmedAndFittedFieldsAndMarksOnlyARealChange)
{
    ValoriDialogoCened v = CaricaDialogoCened();
    // Nothing edited, and the stored fields already hold what the boxes show: no change.
    v.testi[Comune].clear();
    v.testi[Provincia].clear();
    v.testi[Cap].clear();
    EXPECT_FALSE(ConfermaDialogoCened(v));
    EXPECT_FALSE(ProgettoModificato);

    v.versione = 0;
    v.testi[CfCert] = QStringLiteral("RSSMRA70A01");
    v.testi[CfProp] = QStringLiteral(" BNCNMR80A41F205XYZ ");
    v.testi[Cap] = QStringLiteral(" 201234");
    v.testi[Civico] = QStringLiteral(" 12");
    v.testi[NomeCert] = QStringLiteral(" Mario ");
    v.titolo = 3;
    EXPECT_TRUE(ConfermaDialogoCened(v));
    EXPECT_TRUE(ProgettoModificato);
    EXPECT_EQ(VersioneCened, 0);
    const DatiCENED &c = DatiProgetto.datiApe.datiCENED;
    EXPECT_EQ(c.CodiceFiscaleCertificatore, QStringLiteral("RSSMRA70A01     "));
    EXPECT_EQ(c.CodiceFiscaleProprietario, QStringLiteral("BNCNMR80A41F205X"));
    EXPECT_EQ(c.CAPProprietario, QStringLiteral("20123"));
    EXPECT_EQ(c.CivicoProprietario, QStringLiteral("12"));
    EXPECT_EQ(c.NomeCertificatore, QStringLiteral("Mario"));
    EXPECT_EQ(c.idTitolo, 3);
    // Shown again: the certifier's tax code whole, the owner's trimmed.
    const ValoriDialogoCened dopo = CaricaDialogoCened();
    EXPECT_EQ(dopo.versione, 0);
    EXPECT_EQ(dopo.testi[CfCert], QStringLiteral("RSSMRA70A01     "));
    EXPECT_EQ(dopo.testi[CfProp], QStringLiteral("BNCNMR80A41F205X"));
    // The same entries a second time change nothing (the site's proposals for the two boxes left
    // empty above put aside).
    ProgettoModificato = false;
    ValoriDialogoCened ancora = dopo;
    ancora.testi[Comune].clear();
    ancora.testi[Provincia].clear();
    EXPECT_FALSE(ConfermaDialogoCened(ancora));
    EXPECT_FALSE(ProgettoModificato);
}

TEST_F(DialogoCened, TheWindowThroughItsBoxes)
{
    DatiProgetto.committente = QStringLiteral("Anna Maria Rossi");
    DatiProgetto.committente_indirizzo = QStringLiteral("Via Verdi, 7");
    DatiProgetto.datiApe.datiCENED.idTitolo = 3;
    frmMsgBoxCened f;
    EsitoDialogo = QStringLiteral("vecchio");
    f.Form_Load();
    EXPECT_EQ(EsitoDialogo, QString());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Rododiz Ovuvidedivez 10 - Ulteriori dati per l'export per CENED"));
    EXPECT_TRUE(f.Option1[1]->isChecked());
    ASSERT_EQ(f.ComboTitoloCertificatoreCened->count(), 26);
    EXPECT_EQ(f.ComboTitoloCertificatoreCened->currentText(), QStringLiteral("Diploma di geometra"));
    EXPECT_EQ(f.ComboTitoloCertificatoreCened->itemText(25), QStringLiteral("Agrotecnico"));
    EXPECT_EQ(f.TextAPECened[NomeProp]->text(), QStringLiteral("Anna Maria"));
    EXPECT_EQ(f.TextAPECened[Civico]->text(), QStringLiteral(" 7"));
    f.TextAPECened[CognomeCert]->setText(QStringLiteral("Bianchi"));
    f.show();
    const QImage immagine = f.grab().toImage();
    EXPECT_TRUE(immagine.save(CartellaUscite() + QStringLiteral("/frmMsgBoxCened.png")));

    // Annulla and closing store nothing and keep the version.
    f.Option1[0]->setChecked(true);
    f.Command1[1]->click();
    EXPECT_EQ(EsitoDialogo, QString());
    EXPECT_EQ(VersioneCened, 1);
    EXPECT_EQ(DatiProgetto.datiApe.datiCENED.CognomeCertificatore, QString());
    EXPECT_FALSE(ProgettoModificato);
    frmMsgBoxCened chiusa;
    chiusa.Form_Load();
    chiusa.show();
    chiusa.Option1[0]->setChecked(true);
    chiusa.close();
    EXPECT_EQ(EsitoDialogo, QString());
    EXPECT_EQ(VersioneCened, 1);
    EXPECT_FALSE(ProgettoModificato);

    // Ok stores the entries and the chosen version.
    frmMsgBoxCened ok;
    ok.Form_Load();
    ok.Option1[0]->setChecked(true);
    ok.TextAPECened[CognomeCert]->setText(QStringLiteral("Bianchi"));
    ok.ComboTitoloCertificatoreCened->setCurrentIndex(-1);
    ok.Command1[0]->click();
    EXPECT_EQ(EsitoDialogo, QStringLiteral("ok"));
    EXPECT_EQ(VersioneCened, 0);
    const DatiCENED &c = DatiProgetto.datiApe.datiCENED;
    EXPECT_EQ(c.CognomeCertificatore, QStringLiteral("Bianchi"));
    EXPECT_EQ(c.NomeProprietario, QStringLiteral("Anna Maria"));
    EXPECT_EQ(c.CivicoProprietario, QStringLiteral("7"));
    EXPECT_EQ(c.CAPProprietario, QStringLiteral("20121"));
    EXPECT_EQ(c.idTitolo, -1);
    EXPECT_TRUE(ProgettoModificato);
    // The next dialog starts with the last choice.
    frmMsgBoxCened dopo;
    dopo.Form_Load();
    EXPECT_TRUE(dopo.Option1[0]->isChecked());
}

TEST_F(DialogoCened, TheProviderAnswersByTheDialogsName)
{
    RegistraDialogoCened();
    // The modal window answers Ok as soon as it shows.
    QTimer::singleShot(0, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<frmMsgBoxCened *>(w); f && f->isVisible())
                f->Command1[0]->click();
    });
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("frmMsgBoxCened"), {});
    EXPECT_TRUE(r.confermata);
    EXPECT_EQ(r.valori.value(QStringLiteral("VersioneCened")).toInt(), 1);
    EXPECT_EQ(DatiProgetto.datiApe.datiCENED.ComuneProprietario, QStringLiteral("MILANO"));
}
