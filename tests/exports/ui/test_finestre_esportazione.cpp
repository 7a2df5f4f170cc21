// The region chooser and the SACE owner dialog offscreen: the preselection, Ok enabled only with a
// selection, the extended flag from either button and clear at each opening, Annulla and the title
// bar's close; the owner dialog's copy that Annulla drops and Ok stores; pictures in the build folder.
#include "exports/supporto_esportazioni.h"

#include "exports/comandi/comandi_esportazione.h"
#include "exports/ui/frm_msg_box_sace2016.h"
#include "exports/ui/frm_xml_regioni.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "servizi_finestre/frm_msg_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

// Keys typed into a box as the user types them.
void Digita(QWidget *w, const QString &testo)
{
    for (const QChar c : testo) {
        QKeyEvent giu(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &giu);
        QKeyEvent su(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &su);
    }
}

int Selezionata(const frmXMLRegioni &f)
{
    for (std::size_t i = 0; i < f.Option1.size(); ++i)
        if (f.Option1[i]->isChecked())
            return int(i);
    return -1;
}

} // namespace

TEST(FinestraRegioni, PreselectionAndOkOnlyWithASelection)
{
    const std::pair<const char *, int> casi[] = {{"Lombardia", 0}, {"abbruzzo", 6}, {"Molise", -1}, {"", -1}};
    for (const auto &[regione, opzione] : casi) {
        frmXMLRegioni f;
        f.Form_Load(QString::fromUtf8(regione));
        EXPECT_EQ(Selezionata(f), opzione) << regione;
        EXPECT_EQ(f.Command1[0]->isEnabled(), opzione >= 0) << regione;
        EXPECT_EQ(EsitoDialogo, QString());
    }
    frmXMLRegioni f;
    f.Form_Load(QStringLiteral("Molise"));
    f.show();
    f.Option1[15]->click();
    EXPECT_TRUE(f.Command1[0]->isEnabled());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Esporta file per le Regioni"));
    EXPECT_EQ(f.Label1[2]->text(), QStringLiteral("Regione Emilia Romagna"));
    EXPECT_EQ(f.Label2[2]->text(), QStringLiteral("File XML per SACE"));
    // Without the pictures of the target systems, every caption ends in words of its own.
    EXPECT_EQ(f.Label2[7]->text(), QStringLiteral("File XML per APE Umbria"));
    for (int i = 0; i <= 19; ++i) {
        const QString t = f.Label2[std::size_t(i)]->text();
        EXPECT_FALSE(t.isEmpty() || t.endsWith(QLatin1String(" per")) || t.endsWith(QLatin1String(" per "))) << i << " " << t.toStdString();
    }
    EXPECT_TRUE(f.Command1[0]->isDefault());
    EXPECT_EQ(f.Check1->text(), QStringLiteral("Versione estesa 5"));
    EXPECT_FALSE(f.Check1->isChecked());
    const QImage immagine = f.grab().toImage();
    EXPECT_TRUE(immagine.save(CartellaUscite() + QStringLiteral("/frmXMLRegioni.png")));
}

TEST(FinestraRegioni, ButtonsTheExtendedFlagAndTheTitleBarClose)
{
    // Ok with the box ticked: the code, "SI" and the flag.
    {
        frmXMLRegioni f;
        f.Form_Load(QStringLiteral("Veneto"));
        f.show();
        f.Check1->setChecked(true);
        f.Command1[0]->click();
        EXPECT_EQ(RegioneEsportazione, QStringLiteral("veneto"));
        EXPECT_EQ(EsitoDialogo, QStringLiteral("SI"));
        EXPECT_TRUE(VersioneEstesa5);
        EXPECT_FALSE(f.isVisible());
    }
    // The next opening clears the flag; Annulla with the box ticked sets it and empties the region.
    {
        frmXMLRegioni f;
        f.Form_Load(QStringLiteral("Veneto"));
        EXPECT_FALSE(VersioneEstesa5);
        f.show();
        f.Check1->setChecked(true);
        f.Command1[1]->click();
        EXPECT_EQ(RegioneEsportazione, QString());
        EXPECT_EQ(EsitoDialogo, QString());
        EXPECT_TRUE(VersioneEstesa5);
    }
    // The title bar's close leaves the region as it was and the answer empty.
    {
        RegioneEsportazione = QStringLiteral("marche");
        frmXMLRegioni f;
        f.Form_Load(QStringLiteral("Veneto"));
        f.show();
        f.Check1->setChecked(true);
        f.close();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(RegioneEsportazione, QStringLiteral("marche"));
        EXPECT_EQ(EsitoDialogo, QString());
        EXPECT_FALSE(VersioneEstesa5);
    }
}

namespace {

class FinestraSACE : public testing::Test {
protected:
    void SetUp() override
    {
        DatiProgetto = TipoDatiProgetto{};
        DatiProgetto.committente = QStringLiteral("Bianchi Anna Maria");
        ProgettoModificato = false;
    }
    void TearDown() override
    {
        DatiProgetto = TipoDatiProgetto{};
        ProgettoModificato = false;
    }
};

} // namespace

TEST_F(FinestraSACE, AnnullaAfterTypingStoresNothingAndThePrefillStaysInTheBoxes)
{
    frmMsgBoxSACE2016 f;
    f.Form_Load();
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Rododiz Ovuvidedivez 10 - Ulteriori dati per l'export per SACE"));
    EXPECT_EQ(f.TextAPECened[5]->text(), QStringLiteral("Bianchi"));
    EXPECT_EQ(f.TextAPECened[4]->text(), QStringLiteral("Anna"));
    EXPECT_EQ(f.TextAPECened[3]->maxLength(), 16);
    EXPECT_EQ(f.TextAPECened[5]->maxLength(), 200);
    EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget() : f.focusWidget(), f.Command1[1]);
    Digita(f.TextAPECened[3], QStringLiteral("BNCNMR80A41A944X"));
    EXPECT_EQ(f.TextAPECened[3]->text(), QStringLiteral("BNCNMR80A41A944X"));
    const QImage immagine = f.grab().toImage();
    EXPECT_TRUE(immagine.save(CartellaUscite() + QStringLiteral("/frmMsgBoxSACE2016.png")));
    f.Command1[1]->click();
    EXPECT_EQ(EsitoDialogo, QString());
    EXPECT_EQ(DatiProgetto.datiApe.datiSACE, DatiSACE{});
    EXPECT_FALSE(ProgettoModificato);
}

TEST_F(FinestraSACE, OkStoresTheTrimmedTextsAndMarksTheProjectOnlyOnAChange)
{
    DatiProgetto.datiApe.datiSACE.CognomeProprietario = QStringLiteral(" Verdi ");
    frmMsgBoxSACE2016 f;
    f.Form_Load();
    // Stored data are shown trimmed and nothing comes from the client.
    EXPECT_EQ(f.TextAPECened[5]->text(), QStringLiteral("Verdi"));
    EXPECT_EQ(f.TextAPECened[4]->text(), QString());
    f.TextAPECened[4]->setText(QStringLiteral("  Luca "));
    f.TextAPECened[3]->setText(QStringLiteral(" VRDLCU80A01A944 "));
    f.Command1_Click(0);
    EXPECT_EQ(EsitoDialogo, QStringLiteral("ok"));
    const DatiSACE &s = DatiProgetto.datiApe.datiSACE;
    EXPECT_EQ(s.CognomeProprietario, QStringLiteral("Verdi"));
    EXPECT_EQ(s.NomeProprietario, QStringLiteral("Luca"));
    EXPECT_EQ(s.CodiceFiscaleProprietario, QStringLiteral("VRDLCU80A01A944 "));
    EXPECT_EQ(s.CodiceFiscaleProprietario.size(), 16);
    EXPECT_TRUE(ProgettoModificato);

    // Ok again on the same values changes nothing.
    ProgettoModificato = false;
    frmMsgBoxSACE2016 g;
    g.Form_Load();
    EXPECT_EQ(g.TextAPECened[3]->text(), QStringLiteral("VRDLCU80A01A944"));
    g.Command1_Click(0);
    EXPECT_FALSE(ProgettoModificato);
    EXPECT_EQ(DatiProgetto.datiApe.datiSACE.CodiceFiscaleProprietario, QStringLiteral("VRDLCU80A01A944 "));
}
