// The options dialog over the settings of the run: every page shown and taken back, the copy dropped
// by Annulla, the defaults, the hatch pictures, the periods through the input box, the archive page
// with its password and a source that cannot be opened, and a picture of each page.
#include "common/locale_prova.h"
#include "common/quando_aperto.h"
#include "common/registro_messaggi.h"

#include "archive_db/base_dati.h"
#include "archive_db/retini.h"
#include "dialogs/fornitore_dialoghi.h"
#include "engine/passi_calcolo.h"
#include "documents/ui/frm_relazione_calcolo.h"
#include "platform/controllo_testo.h"
#include "servizi_finestre/finestra_figlia.h"
#include "servizi_finestre/finestra_principale.h"
#include "model/input.h"
#include "model/stato_progetto.h"
#include "platform/impostazioni.h"
#include "platform/percorsi.h"
#include "platform/ui/flex_grid.h"
#include "servizi_finestre/frm_msg_box.h"
#include "tools/ui/frm_options.h"
#include "tools/ui/registra_strumenti.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

namespace {

// The input box answers from a queue and records its prompts.
class RisposteInboxs final : public FornitoreDialoghi {
public:
    RisposteInboxs() { InstallaFornitoreDialoghi(this); }
    ~RisposteInboxs() override { InstallaFornitoreDialoghi(nullptr); }
    RispostaDialogo Mostra(const QString &nome, const QVariantMap &ingresso) override
    {
        domande << nome + QLatin1Char(':') + ingresso.value(QStringLiteral("etichetta")).toString();
        iniziali << ingresso.value(QStringLiteral("testo")).toString();
        RispostaDialogo r;
        if (risposte.empty())
            return r;
        const QString t = risposte.front();
        risposte.pop_front();
        r.confermata = !t.isEmpty();
        r.valori = {{QStringLiteral("testo"), t}};
        return r;
    }
    std::deque<QString> risposte;
    QStringList domande, iniziali;
};

class ProvaOpzioni : public testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        RilevaSeparatori();
        ImpostaCartellaAccantoProgramma(cartella.path());
        ImpostaCartellaDatiUtente(cartella.path());
        QSettings().clear();
        prima = Impostazioni;
        originePrima = OrigineDati;
        retiniPrima = ImageListRetini;
        uPrima = TrasmTermStruVertOpache;
        ModalitaDebug = false;
        ImpostazioniProgramma &p = Impostazioni;
        p = ImpostazioniProgramma{};
        p.nome_progettista = QStringLiteral("Mario Rossi");
        p.ordine = QStringLiteral("Ingegneri");
        p.provincia_iscrizione = QStringLiteral("TO");
        p.numero_iscrizione = QStringLiteral("1234");
        p.u_misura = QStringLiteral("kWh");
        p.u_misura_teldo = QStringLiteral("W");
        p.etasen = 0.36f;
        p.TempDir = QStringLiteral("/tmp/lavoro");
        p.OptAggDisp = 0;
        p.ti = 21.5f;
        p.te = -7;
        p.um_int = 55;
        p.um_est = 85;
        p.ti_sum = 26;
        p.te_sum = 32;
        p.um_int_sum = 60;
        p.um_est_sum = 65;
        p.StampaProgettista = 1;
        p.StampaNumeriPagina = 0;
        p.StampaPaginaIniziale = 0;
        p.StampaColore = 0;
        p.StampaData = 1;
        p.FattoreBMPRelazioni = 1.25f;
        p.OptPrintFont = QStringLiteral("Liberation Serif");
        p.OptDrawFont = QStringLiteral("DejaVu Sans");
        p.OptAddNumStru = 1;
        p.OptAxesColor = 0x0000FF;
        p.OptBackColor = int(0x80000005u);
        p.TipoTarga = 1;
        p.ProgettistaIntestazione = QStringLiteral("Studio Rossi");
        for (int z = 1; z <= 6; ++z)
            p.Periodi[std::size_t(z)] = PeriodoPredefinito(z, 2025);
        TrasmTermStruVertOpache = {0, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
        OrigineDati = ImpostazioniOrigineDati{};
        OrigineDati.DatabaseName = cartella.filePath(QStringLiteral("a.db"));
        OrigineDati.PwdSQLServer = QStringLiteral("parola-riservata");
    }
    void TearDown() override
    {
        ChiudiBaseDati();
        Impostazioni = prima;
        OrigineDati = originePrima;
        ImageListRetini = retiniPrima;
        TrasmTermStruVertOpache = uPrima;
        ModalitaDebug = false;
        ImpostaCartellaAccantoProgramma(QString());
        ImpostaCartellaDatiUtente(QString());
        QSettings().clear();
    }
    QString FileImpostazioni() const
    {
        QFile f(QSettings().fileName());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QString D(const char *testo) const
    {
        QString t = QString::fromLatin1(testo);
        return t.replace(QLatin1Char('.'), QLocale().decimalPoint());
    }

    LocaleProva locale{GetParam()};
    QTemporaryDir cartella;
    RegistroMessaggi registro;
    ImpostazioniProgramma prima;
    ImpostazioniOrigineDati originePrima;
    ElencoRetini retiniPrima;
    TabellaTrasmittanzeLimite uPrima;
};

TEST_P(ProvaOpzioni, EverySettingShownAndTakenBack)
{
    frmOptions f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Rododiz Ovuvidedivez 10 - Opzioni"));
    ASSERT_EQ(f.vsIndexTab1->count(), 6);
    const QStringList pagine = {"Dati generali", "Periodi", "Condizioni al contorno", "Archivi", "Stampa", "Disegno"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(f.vsIndexTab1->tabText(i), pagine[i]);
    EXPECT_EQ(f.vsIndexTab2->count(), 3);

    EXPECT_EQ(f.CSText1[0]->text(), QStringLiteral("Mario Rossi"));
    EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("Ingegneri"));
    EXPECT_EQ(f.Combo1->count(), 4);
    EXPECT_EQ(f.CSText1[1]->text(), QStringLiteral("TO"));
    EXPECT_EQ(f.CSText1[2]->text(), QStringLiteral("1234"));
    EXPECT_EQ(f.Combo3->currentIndex(), 1);
    EXPECT_TRUE(f.Combo4->isHidden());
    EXPECT_TRUE(f.CSText1[3]->isHidden());
    EXPECT_EQ(f.CSText1[3]->text(), D("2.7778"));
    EXPECT_EQ(f.Text1[10]->text(), QStringLiteral("/tmp/lavoro"));
    EXPECT_FALSE(f.CheckAggDisp->isChecked());
    EXPECT_EQ(f.Text1[2]->text(), D("21.5"));
    EXPECT_EQ(f.Text1[3]->text(), D("-7.0"));
    EXPECT_EQ(f.Text1[0]->text(), QStringLiteral("55"));
    EXPECT_EQ(f.Text1[1]->text(), QStringLiteral("85"));
    EXPECT_EQ(f.Text1[5]->text(), D("26.0"));
    EXPECT_EQ(f.Text1[4]->text(), D("32.0"));
    EXPECT_EQ(f.Text1[6]->text(), QStringLiteral("60"));
    EXPECT_EQ(f.Text1[7]->text(), QStringLiteral("65"));
    EXPECT_FALSE(f.CheckGlaserProgetto->isChecked());
    EXPECT_TRUE(f.Check3D3->isChecked());
    EXPECT_FALSE(f.Check3D4->isChecked());
    EXPECT_EQ(f.CSLong1->text(), QString());
    EXPECT_FALSE(f.Check3D5->isChecked());
    EXPECT_TRUE(f.Check3D6->isChecked());
    EXPECT_EQ(f.Text2->text(), D("1.25"));
    EXPECT_EQ(f.Label4->text(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(f.Label3->text(), QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(f.Check1->isChecked());
    EXPECT_EQ(f.Label7[3]->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(f.Text1[8]->text(), QStringLiteral("Studio Rossi"));
    EXPECT_EQ(f.Grid1->TextMatrix(0, 1), QStringLiteral("Ore giorn."));
    EXPECT_EQ(f.Grid1->TextMatrix(3, 0), QStringLiteral("Zona C"));
    EXPECT_EQ(f.Grid1->TextMatrix(3, 1), QStringLiteral("10"));
    EXPECT_EQ(f.Grid1->TextMatrix(3, 2), QStringLiteral("15/11/2025"));
    EXPECT_EQ(f.Grid1->TextMatrix(3, 3), QStringLiteral("31/03/2026"));
    EXPECT_EQ(f.VSFlexGridU[0]->TextMatrix(2, 1), D("0.50"));
    EXPECT_EQ(f.VSFlexGrid3->TextMatrix(1, 0), QStringLiteral("0,2"));
    EXPECT_EQ(f.VSFlexGrid3->TextMatrix(1, 1), D("0.0"));
    EXPECT_TRUE(f.Option2[1]->isChecked());
    EXPECT_TRUE(f.Option1[0]->isChecked());
    EXPECT_TRUE(f.Text1[20]->isEnabled());
    EXPECT_FALSE(f.Text1[14]->isEnabled());
    EXPECT_FALSE(f.cboDSNList->isEnabled());

    f.CSText1[0]->setText(QStringLiteral("Anna Verdi"));
    f.Combo1->setEditText(QStringLiteral("Chimici"));
    f.Combo3->setCurrentIndex(0);
    f.Text1[2]->setText(QStringLiteral("45"));
    f.Text1[3]->setText(QStringLiteral("-40"));
    f.Text1[0]->setText(QStringLiteral("150"));
    f.Text1[4]->clear();   // no number: the setting stays
    f.CSLong1->setText(QStringLiteral("3"));
    f.Text2->setText(D("2.5"));
    f.Check3D5->setChecked(true);
    f.CheckAggDisp->setChecked(true);
    f.CheckGlaserProgetto->setChecked(true);
    f.Text1[9]->setText(QStringLiteral("  Società Srl  "));
    f.VSFlexGridU[0]->SetTextMatrix(2, 1, D("0.45"));
    f.VSFlexGrid3->SetTextMatrix(2, 8, D("12.5"));
    f.Option2[3]->setChecked(true);
    f.cmdOK_Click();

    const ImpostazioniProgramma &p = Impostazioni;
    EXPECT_EQ(EsitoDialogo, QStringLiteral("ok"));
    EXPECT_EQ(p.nome_progettista, QStringLiteral("Anna Verdi"));
    EXPECT_EQ(p.ordine, QStringLiteral("Chimici"));
    EXPECT_EQ(p.u_misura, QStringLiteral("MJ"));
    EXPECT_EQ(p.etasen, 0.36f);   // its box, shown as 2.7778, was left as it was
    EXPECT_EQ(p.ti, 30.f);
    EXPECT_EQ(p.te, -30.f);
    EXPECT_EQ(p.um_int, 100.f);
    EXPECT_EQ(p.te_sum, 32.f);
    EXPECT_EQ(p.StampaPaginaIniziale, 3);
    EXPECT_EQ(p.FattoreBMPRelazioni, 1.5f);
    EXPECT_EQ(p.StampaColore, 1);
    EXPECT_EQ(p.OptAggDisp, 1);
    EXPECT_EQ(p.GlaserCondizioniProgetto, 1);
    EXPECT_TRUE(FileImpostazioni().contains(QStringLiteral("GlaserCondizioniProgetto=1")));
    EXPECT_EQ(p.OptAxesColor, 0x0000FF);
    EXPECT_EQ(p.SocietaIntestazione, QStringLiteral("Società Srl"));
    EXPECT_EQ(p.TipoTarga, 3);
    EXPECT_FLOAT_EQ(TrasmTermStruVertOpache[2], 0.45f);
    EXPECT_FLOAT_EQ(TabellaEPiLimite[8][2], 12.5f);
    // Written once, at OK.
    const QString file = FileImpostazioni();
    EXPECT_TRUE(file.contains(QStringLiteral("Anna Verdi"))) << file.toStdString();
    EXPECT_FALSE(file.contains(QStringLiteral("parola-riservata")));
    EXPECT_EQ(LeggiSegreto(QStringLiteral("OrigineDati"), QStringLiteral("PwdSQLServer")), QStringLiteral("parola-riservata"));
    TabellaEPiLimite = {};
}

TEST_P(ProvaOpzioni, TheChoosersChangeTheCopyAndACancelChangesNothing)
{
    Impostazioni.OptDrawFontSize = 10;
    {
        frmOptions f;
        f.dialogoCarattere = [](const QFont &, const QString &titolo) {
            EXPECT_EQ(titolo, QStringLiteral("Carattere predefinito per il disegno"));
            return std::optional<QFont>(QFont(QStringLiteral("Courier"), 14));
        };
        f.Command3_Click();
        EXPECT_EQ(f.Label3->text(), QStringLiteral("Courier"));
        f.cmdCancel_Click();
    }
    EXPECT_EQ(Impostazioni.OptDrawFontSize, 10.f);
    EXPECT_EQ(Impostazioni.OptDrawFont, QStringLiteral("DejaVu Sans"));

    frmOptions f;
    f.dialogoColore = [](const QColor &) { return std::optional<QColor>(); };
    f.Command2_Click(0);
    f.dialogoColore = [](const QColor &iniziale) {
        EXPECT_EQ(iniziale, QColor(255, 0, 0));
        return std::optional<QColor>(QColor(0, 255, 0));
    };
    f.Command2_Click(3);
    f.dialogoCarattere = [](const QFont &iniziale, const QString &) {
        EXPECT_EQ(iniziale.family(), QStringLiteral("Liberation Serif"));
        return std::optional<QFont>(QFont(QStringLiteral("Courier"), 16));
    };
    f.Command4_Click();
    f.dialogoCarattere = [](const QFont &, const QString &) { return std::optional<QFont>(QFont(QStringLiteral("Courier"), 14)); };
    f.Command3_Click();
    f.dialogoCartella = [](const QString &prompt) {
        EXPECT_EQ(prompt, QStringLiteral("Cartella per i file temporanei"));
        return QString();
    };
    f.Command7_Click();
    EXPECT_EQ(f.Text1[10]->text(), QStringLiteral("/tmp/lavoro"));
    f.dialogoCartella = [](const QString &) { return QStringLiteral("/srv/temporanei"); };
    f.Command7_Click();
    f.cmdOK_Click();
    EXPECT_EQ(Impostazioni.OptBackColor, int(0x80000005u));   // still the system colour's reference
    EXPECT_EQ(Impostazioni.OptAxesColor, 0x00FF00);
    EXPECT_EQ(Impostazioni.OptPrintFont, QStringLiteral("Courier"));
    EXPECT_EQ(Impostazioni.OptDrawFont, QStringLiteral("Courier"));
    EXPECT_EQ(Impostazioni.OptDrawFontSize, 14.f);
    EXPECT_EQ(Impostazioni.TempDir, QStringLiteral("/srv/temporanei"));
}

// Boxes show rounded texts (1 / 0.36 as 2.7778, 21.27 as 21.3): an OK that changed none of them writes
// every value back as it was, and a typed text is read as typed.
TEST_P(ProvaOpzioni, AnOkWithoutChangesWritesTheSameValuesBack)
{
    Impostazioni.ti = 21.27f;
    Impostazioni.um_est = 84.6f;
    Impostazioni.FattoreBMPRelazioni = 1.2345f;
    {
        frmOptions f;
        EXPECT_EQ(f.CSText1[3]->text(), D("2.7778"));
        f.cmdOK_Click();
    }
    EXPECT_EQ(Impostazioni.etasen, 0.36f);
    EXPECT_EQ(Impostazioni.ti, 21.27f);
    EXPECT_EQ(Impostazioni.um_est, 84.6f);
    EXPECT_EQ(Impostazioni.FattoreBMPRelazioni, 1.2345f);
    EXPECT_EQ(QSettings().value(QStringLiteral("Parametri/Parametri010")).toString(), D("0.36"));
    {
        frmOptions f;
        f.CSText1[3]->setText(D("2.5"));
        f.Text1[2]->setText(D("21.4"));
        f.cmdOK_Click();
    }
    EXPECT_EQ(Impostazioni.etasen, 0.4f);
    EXPECT_EQ(Impostazioni.ti, 21.4f);
}

TEST_P(ProvaOpzioni, AnotherUnitIsLeftAsItIs)
{
    Impostazioni.u_misura = QStringLiteral("GJ");
    frmOptions f;
    EXPECT_EQ(f.Combo3->currentIndex(), -1);
    f.cmdOK_Click();
    EXPECT_EQ(Impostazioni.u_misura, QStringLiteral("GJ"));
}

TEST_P(ProvaOpzioni, RipristinaThenAnnullaLeavesEverySettingAsItWas)
{
    const ImpostazioniProgramma inizio = Impostazioni;
    const TabellaTrasmittanzeLimite u = TrasmTermStruVertOpache;
    const ImpostazioniOrigineDati origine = OrigineDati;
    {
        frmOptions f;
        registro.risposte = {Risposta::No, Risposta::Si, Risposta::Si};
        f.Command5_Click();
        EXPECT_EQ(f.CSText1[0]->text(), QStringLiteral("Mario Rossi"));
        f.Command5_Click();
        f.Command5_Click();
        EXPECT_EQ(registro.box.back().testo, QStringLiteral("Si vogliono ripristinare le opzioni di default?"));
        EXPECT_EQ(registro.box.back().pulsanti, Pulsanti::SiNo);
        EXPECT_EQ(f.CSText1[0]->text(), QString());
        EXPECT_EQ(f.Combo1->count(), 4);
        EXPECT_EQ(f.Text1[2]->text(), D("20.0"));
        EXPECT_EQ(f.Text1[1]->text(), QStringLiteral("90"));
        EXPECT_EQ(f.VSFlexGridU[0]->TextMatrix(1, 1), D("0.62"));
        EXPECT_EQ(f.Label3->text(), QStringLiteral("Arial"));
        EXPECT_EQ(f.Text1[8]->text(), QStringLiteral("Studio Rossi"));
        f.Text1[20]->setText(cartella.filePath(QStringLiteral("altro.db")));
        f.Text2->setText(QStringLiteral("0.7"));
        f.Text2_LostFocus();
        f.cmdCancel_Click();
        EXPECT_EQ(EsitoDialogo, QString());
    }
    EXPECT_EQ(Impostazioni, inizio);
    EXPECT_EQ(TrasmTermStruVertOpache, u);
    EXPECT_EQ(OrigineDati, origine);
    EXPECT_TRUE(FileImpostazioni().isEmpty());
}

TEST_P(ProvaOpzioni, PatternsAreWrittenOnlyWhenAPictureWasChosen)
{
    const QString retini = PercorsoFileRetini();
    QFile::remove(retini);
    {
        frmOptions f;
        registro.risposte = {Risposta::Si};
        f.Command5_Click();
        f.cmdOK_Click();
    }
    EXPECT_FALSE(QFile::exists(retini));

    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::blue);
    const QString png = cartella.filePath(QStringLiteral("blu.png"));
    ASSERT_TRUE(img.save(png));
    {
        frmOptions f;
        f.dialogoImmagine = [&] { return png; };
        f.Combo2->setCurrentIndex(2);
        f.Combo2_Click();
        EXPECT_TRUE(f.Command1->isEnabled());
        f.Command1_Click();
        f.cmdOK_Click();
    }
    ASSERT_TRUE(QFile::exists(retini));
    ElencoRetini letti;
    CaricaRetini(retini, letti);
    ASSERT_EQ(letti.Conta(), 19);
    EXPECT_EQ(letti.Immagine(1).chiave, QStringLiteral("Acqua"));
    EXPECT_EQ(letti.Immagine(3).chiave, QStringLiteral("Aria"));
    EXPECT_EQ(letti.Immagine(19).chiave, QStringLiteral("Vetro"));
    QImage aria;
    ASSERT_TRUE(aria.loadFromData(letti.Immagine(3).immagine));
    EXPECT_EQ(aria.pixelColor(4, 4), QColor(Qt::blue));
}

TEST_P(ProvaOpzioni, PeriodsThroughTheInputBoxOnTheCopy)
{
    RisposteInboxs box;
    const ImpostazioniProgramma inizio = Impostazioni;
    {
        frmOptions f;
        box.risposte = {QStringLiteral("25"), D("24.4"), QStringLiteral("01/12/2025")};
        f.Grid1->SetRow(2);
        f.Grid1->SetCol(1);
        f.Grid1_Click();
        EXPECT_EQ(registro.TestoPannello(1), QStringLiteral("Numero di ore non valido"));
        EXPECT_EQ(f.Grid1->TextMatrix(2, 1), QStringLiteral("8"));
        f.Grid1_Click();
        EXPECT_EQ(f.Grid1->TextMatrix(2, 1), QStringLiteral("24"));
        EXPECT_DOUBLE_EQ(f.Copia().impostazioni.Periodi[2].ore, 24.4);
        f.Grid1->SetCol(2);
        f.Grid1_Click();
        EXPECT_EQ(f.Grid1->TextMatrix(2, 2), QStringLiteral("01/12/2025"));
        ASSERT_EQ(box.domande.size(), 3);
        EXPECT_EQ(box.domande[0], QStringLiteral("inboxs:Ore di accensione giornaliere per la zona  B"));
        EXPECT_EQ(box.iniziali[0], QStringLiteral("8"));
        f.cmdCancel_Click();
    }
    EXPECT_EQ(Impostazioni, inizio);
}

TEST_P(ProvaOpzioni, TheDevelopmentArchiveButtonOnlyInDeveloperMode)
{
    {
        frmOptions f;
        EXPECT_TRUE(f.Command8->isHidden());
    }
    ModalitaDebug = true;
    frmOptions f;
    EXPECT_FALSE(f.Command8->isHidden());
    f.Command8_Click();
    EXPECT_EQ(f.Text1[20]->text(), PercorsoArchivioPredefinito());
}

// A frame of child windows standing in for the main window.
class Principale final : public QMainWindow, public FinestraPrincipale {
public:
    Principale() : mdi_(new QMdiArea(this)) { setCentralWidget(mdi_); }
    QWidget *Finestra() override { return this; }
    QAction *Voce(const QString &) const override { return nullptr; }
    QAction *Pulsante(const QString &) const override { return nullptr; }
    QMdiArea *mdiArea() const override { return mdi_; }
    QMenuBar *BarraMenuPrincipale() override { return menuBar(); }
    QStatusBar *BarraStatoPrincipale() override { return statusBar(); }
    DisegniProgetto *Disegni() const override { return nullptr; }

private:
    QMdiArea *mdi_;
};

// A child window of a given kind that records its closing.
class Figlia final : public QWidget, public FinestraFiglia {
public:
    explicit Figlia(QString tag) : tag_(std::move(tag)) {}
    QString Tag() const override { return tag_; }
    bool chiusa = false;
    bool rifiuta = false;   // a record being edited that the user does not give up

protected:
    void closeEvent(QCloseEvent *e) override
    {
        if (rifiuta) {
            e->ignore();
            return;
        }
        chiusa = true;
        QWidget::closeEvent(e);
    }

private:
    QString tag_;
};

TEST_P(ProvaOpzioni, ANewArchiveFileReopensTheArchiveOnIt)
{
    ASSERT_TRUE(ApriBaseDati());
    const QString nuovo = cartella.filePath(QStringLiteral("b.db"));
    frmOptions f;
    f.dialogoArchivio = [&](const QString &iniziale) {
        EXPECT_EQ(iniziale, cartella.filePath(QStringLiteral("a.db")));
        return cartella.filePath(QStringLiteral("b"));
    };
    f.Command6_Click();
    EXPECT_EQ(f.Text1[20]->text(), nuovo);
    f.cmdOK_Click();
    EXPECT_EQ(OrigineDati.DatabaseName, nuovo);
    EXPECT_EQ(PercorsoArchivioAperto(), QFileInfo(nuovo).absoluteFilePath());
    EXPECT_TRUE(QFile::exists(nuovo));
}

TEST_P(ProvaOpzioni, ANewArchiveFileClosesTheArchiveWindowsOnly)
{
    ASSERT_TRUE(ApriBaseDati());
    Principale m;
    auto *materiali = new Figlia(QStringLiteral("Materiali"));
    auto *progetto = new Figlia(QStringLiteral("Progetto"));
    for (QWidget *w : {static_cast<QWidget *>(materiali), static_cast<QWidget *>(progetto)})
        m.mdiArea()->addSubWindow(w)->setAttribute(Qt::WA_DeleteOnClose, false);
    m.show();
    {
        // The same path with blanks around it is no change.
        frmOptions f(&m);
        f.Text1[20]->setText(QStringLiteral("  ") + OrigineDati.DatabaseName + QStringLiteral(" "));
        f.cmdOK_Click();
    }
    EXPECT_FALSE(materiali->chiusa);
    {
        frmOptions f(&m);
        f.Text1[20]->setText(cartella.filePath(QStringLiteral("nuovo.db")));
        f.cmdOK_Click();
    }
    EXPECT_TRUE(materiali->chiusa);
    EXPECT_FALSE(progetto->chiusa);
    EXPECT_EQ(PercorsoArchivioAperto(), QFileInfo(cartella.filePath(QStringLiteral("nuovo.db"))).absoluteFilePath());
    EXPECT_TRUE(registro.box.empty());

    // An archive window that will not close keeps the archive it works on.
    auto *edilizie = new Figlia(QStringLiteral("Edilizie"));
    edilizie->rifiuta = true;
    m.mdiArea()->addSubWindow(edilizie)->setAttribute(Qt::WA_DeleteOnClose, false);
    edilizie->show();
    const ImpostazioniOrigineDati origine = OrigineDati;
    const QString aperto = PercorsoArchivioAperto();
    {
        frmOptions f(&m);
        f.Text1[20]->setText(cartella.filePath(QStringLiteral("altro.db")));
        f.cmdOK_Click();
    }
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_TRUE(registro.box[0].testo.startsWith(QStringLiteral("L'archivio non è stato cambiato")));
    EXPECT_EQ(OrigineDati, origine);
    EXPECT_EQ(PercorsoArchivioAperto(), aperto);
    EXPECT_TRUE(ConnessioneArchivio().Aperta());
}

TEST_P(ProvaOpzioni, AServerThatCannotBeReachedLeavesTheArchiveAsItWas)
{
    ASSERT_TRUE(ApriBaseDati());
    const QString aperto = PercorsoArchivioAperto();
    const ImpostazioniOrigineDati origine = OrigineDati;
    frmOptions f;
    EXPECT_TRUE(f.Text1[12]->text().isEmpty());
    f.Option1[2]->setChecked(true);
    f.Option1_Click(2);
    EXPECT_TRUE(f.Text1[14]->isEnabled());
    EXPECT_FALSE(f.Text1[20]->isEnabled());
    f.Text1[14]->setText(QStringLiteral("127.0.0.1:1"));
    f.Text1[15]->setText(QStringLiteral("archivi"));
    f.Text1[13]->setText(QStringLiteral("utente"));
    f.Text1[12]->setText(QStringLiteral("altra-parola"));
    f.Text1[20]->setText(cartella.filePath(QStringLiteral("c.db")));
    f.cmdOK_Click();
    ASSERT_FALSE(registro.box.empty());
    EXPECT_TRUE(registro.box[0].testo.startsWith(QStringLiteral("L'archivio indicato non può essere aperto:")))
        << registro.box[0].testo.toStdString();
    EXPECT_TRUE(registro.box[0].testo.contains(QStringLiteral("127.0.0.1:1")));
    EXPECT_FALSE(registro.box[0].testo.contains(QStringLiteral("altra-parola")));
    EXPECT_EQ(OrigineDati, origine);
    EXPECT_EQ(PercorsoArchivioAperto(), aperto);
    EXPECT_TRUE(ConnessioneArchivio().Aperta());
    EXPECT_FALSE(FileImpostazioni().contains(QStringLiteral("altra-parola")));
}

// Another kind of source with the file path left as it was is a new archive too: it is tried, a source
// that fails is said and the archive in use stays, one that opens is reopened on at once.
TEST_P(ProvaOpzioni, AnotherSourceWithThePathUnchangedIsTriedAndReopened)
{
    ASSERT_TRUE(ApriBaseDati());
    const QString file = cartella.filePath(QStringLiteral("a.db"));
    const ImpostazioniOrigineDati origine = OrigineDati;
    const QString aperto = PercorsoArchivioAperto();
    const struct {
        int tipo;
        const char *campo;   // the server, or the ODBC connection string
    } guasti[] = {{TipoDatiServer, "127.0.0.1:1"}, {TipoDatiODBC, "Driver=NessunDriverOdbc;Database=x;"}};
    for (const auto &g : guasti) {
        SCOPED_TRACE(g.campo);
        registro.box.clear();
        frmOptions f;
        ASSERT_EQ(f.Text1[20]->text(), file);
        f.Option1[std::size_t(g.tipo)]->setChecked(true);
        f.Option1_Click(g.tipo);
        if (g.tipo == TipoDatiServer) {
            f.Text1[14]->setText(QString::fromLatin1(g.campo));
            f.Text1[15]->setText(QStringLiteral("archivi"));
        } else {
            f.cboDSNList->setEditText(QString::fromLatin1(g.campo));
        }
        f.cmdOK_Click();
        ASSERT_EQ(registro.box.size(), 1u) << registro.testiBox().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(registro.box[0].testo.startsWith(QStringLiteral("L'archivio indicato non può essere aperto:")))
            << registro.box[0].testo.toStdString();
        EXPECT_EQ(OrigineDati, origine);
        EXPECT_EQ(PercorsoArchivioAperto(), aperto);
        EXPECT_TRUE(ConnessioneArchivio().Aperta());
        // Shown again, the dialog says the source in use.
        frmOptions g2;
        EXPECT_TRUE(g2.Option1[0]->isChecked());
    }

    QFile driver(QStringLiteral("/etc/odbcinst.ini"));
    if (!driver.open(QIODevice::ReadOnly) || !driver.readAll().contains("[SQLite3]"))
        GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
    // The driver passes the archive's accented column names through the locale's character set.
    if (QByteArray(GetParam()) == "C")
        GTEST_SKIP() << "the SQLite ODBC driver reads accented column names under a UTF-8 locale only";
    registro.box.clear();
    const QString sorgente = QStringLiteral("Driver=SQLite3;Database=%1;").arg(file);
    {
        frmOptions f;
        f.Option1[1]->setChecked(true);
        f.Option1_Click(1);
        f.cboDSNList->setEditText(sorgente);
        f.cmdOK_Click();
    }
    EXPECT_TRUE(registro.box.empty()) << registro.testiBox().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(OrigineDati.TipoDati, TipoDatiODBC);
    EXPECT_EQ(OrigineDati.DNSString, sorgente);
    EXPECT_TRUE(ConnessioneArchivio().Descrizione().startsWith(QStringLiteral("ODBC: ")))
        << ConnessioneArchivio().Descrizione().toStdString();
    EXPECT_TRUE(ConnessioneArchivio().Aperta());
    // And back to the file, the path still unchanged.
    {
        frmOptions f;
        EXPECT_TRUE(f.Option1[1]->isChecked());
        f.Option1[0]->setChecked(true);
        f.Option1_Click(0);
        f.cmdOK_Click();
    }
    EXPECT_EQ(OrigineDati.TipoDati, TipoDatiFile);
    EXPECT_EQ(PercorsoArchivioAperto(), QFileInfo(file).absoluteFilePath());
    EXPECT_EQ(ConnessioneArchivio().Descrizione(), PercorsoArchivioAperto());
}

TEST_P(ProvaOpzioni, APasswordTypedReplacesTheStoredOneInTheSecretsFileOnly)
{
    frmOptions f;
    f.Text1[12]->setText(QStringLiteral("nuova-parola"));
    f.cmdOK_Click();
    EXPECT_EQ(OrigineDati.PwdSQLServer, QStringLiteral("nuova-parola"));
    EXPECT_EQ(LeggiSegreto(QStringLiteral("OrigineDati"), QStringLiteral("PwdSQLServer")), QStringLiteral("nuova-parola"));
    EXPECT_FALSE(FileImpostazioni().contains(QStringLiteral("nuova-parola")));
    frmOptions g;
    EXPECT_TRUE(g.Text1[12]->text().isEmpty());
}

// Typed key by key, as the user types: the names, the server, the database and the user take any
// text; the numeric fields keep their filters (a humidity takes no letter, a temperature its sign).
TEST_P(ProvaOpzioni, TheTextFieldsTakeTextAndOnlyTheNumericOnesFilterTheirKeys)
{
    frmOptions f;
    const auto Digita = [](QLineEdit *casella, const QString &testo) {
        casella->clear();
        for (const QChar c : testo) {
            QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(casella, &e);
        }
        return casella->text();
    };
    EXPECT_EQ(Digita(f.CSText1[0], "Mario Rossi"), QStringLiteral("Mario Rossi"));
    EXPECT_EQ(Digita(f.Text1[8], "Ing. Nuovo"), QStringLiteral("Ing. Nuovo"));
    EXPECT_EQ(Digita(f.Text1[9], "Studio Rossi & C."), QStringLiteral("Studio Rossi & C."));
    f.Option1[2]->click();   // the server's boxes open with the server chosen
    EXPECT_EQ(Digita(f.Text1[14], "127.0.0.1:5432"), QStringLiteral("127.0.0.1:5432"));
    EXPECT_EQ(Digita(f.Text1[15], "archivio_energia"), QStringLiteral("archivio_energia"));
    EXPECT_EQ(Digita(f.Text1[13], "tecnico"), QStringLiteral("tecnico"));
    EXPECT_EQ(Digita(f.Text1[0], "6x5"), QStringLiteral("65"));
    EXPECT_EQ(Digita(f.Text1[2], "-5"), QStringLiteral("-5"));
}

TEST_P(ProvaOpzioni, OKAsksBeforeClosingAChangedReportDocument)
{
    Principale m;
    auto *relazione = new frmRelazioneCalcolo;
    QMdiSubWindow *s = m.mdiArea()->addSubWindow(relazione);
    s->setAttribute(Qt::WA_DeleteOnClose, false);
    m.show();
    s->show();
    relazione->TXTextControl1().InserisciTesto(QStringLiteral("Relazione modificata a mano"));
    ASSERT_TRUE(relazione->DocumentoModificato());
    {
        frmOptions f(&m);
        registro.risposte = {Risposta::No};
        f.cmdOK_Click();
    }
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_EQ(registro.box[0].testo, QStringLiteral("Le modifiche al documento della finestra delle relazioni andranno "
                                                    "perse. Chiudere la finestra?"));
    EXPECT_TRUE(s->isVisible());
    {
        frmOptions f(&m);
        registro.risposte = {Risposta::Si};
        f.cmdOK_Click();
    }
    EXPECT_EQ(registro.box.size(), 2u);
    EXPECT_FALSE(s->isVisible());

    // An unchanged document closes without a question.
    s->show();
    relazione->SegnaDocumentoIntatto();
    {
        frmOptions f(&m);
        f.cmdOK_Click();
    }
    EXPECT_EQ(registro.box.size(), 2u);
    EXPECT_FALSE(s->isVisible());
}

TEST_P(ProvaOpzioni, TheReportWindowsItemOpensTheDialogByItsCommand)
{
    Principale m;
    RegistraStrumenti(&m);
    auto *relazione = new frmRelazioneCalcolo;
    m.mdiArea()->addSubWindow(relazione);
    m.show();
    QAction *voce = relazione->Voce(QStringLiteral("mnuStrumentiOpzioni"));
    ASSERT_NE(voce, nullptr);
    QString titolo;
    QuandoAperto([&](QWidget *w) {
        titolo = w->windowTitle();
        if (auto *f = qobject_cast<frmOptions *>(w))
            f->cmdCancel_Click();
        else
            w->close();
    });
    voce->trigger();
    EXPECT_EQ(titolo, QString::fromUtf8(TitoloApplicazione) + QStringLiteral(" - Opzioni"));
    EXPECT_EQ(EsitoDialogo, QString());
    ImpostaAnteprimaStampa({});
    ImpostaScrittoreRisultatiDebug(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Locali, ProvaOpzioni, testing::Values("C", "it_IT.UTF-8"));

TEST(FotoOpzioni, EveryPage)
{
    LocaleProva locale("it_IT.UTF-8");
    RegistroMessaggi registro;
    frmOptions f;
    f.resize(640, 560);
    f.show();
    const QString cartella = QCoreApplication::applicationDirPath();
    for (int i = 0; i < f.vsIndexTab1->count(); ++i) {
        f.vsIndexTab1->setCurrentIndex(i);
        QCoreApplication::processEvents();
        const QString nome = QStringLiteral("opzioni_%1.png").arg(i);
        EXPECT_TRUE(f.grab().save(QDir(cartella).filePath(nome)));
    }
    f.cmdCancel_Click();
}

} // namespace
