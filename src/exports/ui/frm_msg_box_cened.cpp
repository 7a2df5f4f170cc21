#include "exports/ui/frm_msg_box_cened.h"

#include "dialogs/fornitore_dialoghi.h"
#include "exports/cened/dialogo_cened.h"
#include "exports/ui/pulsanti_dialogo.h"
#include "model/ui/centra_form.h"
#include "platform/ui/genitore_dialoghi.h"
#include "servizi_finestre/frm_msg_box.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Box index, label index and caption of the certifier's and the owner's boxes, in the order shown.
struct Riga {
    int casella;
    const char *etichetta;
};
constexpr Riga RigheCertificatore[] = {{0, "Cognome"}, {1, "Nome"}, {2, "Codice Fiscale"}};
constexpr Riga RigheProprietario[] = {{5, "Cognome"}, {4, "Nome"},          {3, "Codice Fiscale"},
                                      {11, "Indirizzo"}, {10, "Numero civico"}, {7, "CAP"},
                                      {8, "Comune"},   {9, "Provincia"},     {6, "Stato"}};

} // namespace

frmMsgBoxCened::frmMsgBoxCened(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMsgBoxCened"));
    setModal(true);
    auto *colonna = new QVBoxLayout(this);

    Frame1 = new QGroupBox(QStringLiteral("Selezionare la versione CENED+"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *opzioni = new QHBoxLayout(Frame1);
    for (int i = 0; i < 2; ++i) {
        Option1[std::size_t(i)] = new QRadioButton(i == 0 ? QStringLiteral("CENED+1") : QStringLiteral("CENED+2"), Frame1);
        Option1[std::size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        opzioni->addWidget(Option1[std::size_t(i)]);
    }
    colonna->addWidget(Frame1);

    for (int i = 0; i < 12; ++i) {
        TextAPECened[std::size_t(i)] = new QLineEdit(this);
        TextAPECened[std::size_t(i)]->setObjectName(QStringLiteral("TextAPECened_%1").arg(i));
        TextAPECened[std::size_t(i)]->installEventFilter(this);
    }
    int etichetta = 0;
    const auto riquadro = [&](int indice, const QString &titolo, const Riga *righe, int n, bool conTitolo) {
        auto *f = new QGroupBox(titolo, this);
        f->setObjectName(QStringLiteral("Frame2_%1").arg(indice));
        auto *griglia = new QGridLayout(f);
        for (int r = 0; r < n; ++r) {
            auto *l = new QLabel(QString::fromUtf8(righe[r].etichetta), f);
            l->setObjectName(QStringLiteral("LabelAPECened_%1").arg(etichetta));
            LabelAPECened[std::size_t(etichetta++)] = l;
            QLineEdit *casella = TextAPECened[std::size_t(righe[r].casella)];
            casella->setParent(f);
            l->setBuddy(casella);
            griglia->addWidget(l, r, 0);
            griglia->addWidget(casella, r, 1);
        }
        if (conTitolo) {
            auto *l = new QLabel(QStringLiteral("Titolo di studio"), f);
            l->setObjectName(QStringLiteral("LabelAPECened_%1").arg(etichetta));
            LabelAPECened[std::size_t(etichetta++)] = l;
            ComboTitoloCertificatoreCened = new QComboBox(f);
            ComboTitoloCertificatoreCened->setObjectName(QStringLiteral("ComboTitoloCertificatoreCened"));
            l->setBuddy(ComboTitoloCertificatoreCened);
            griglia->addWidget(l, n, 0);
            griglia->addWidget(ComboTitoloCertificatoreCened, n, 1);
        }
        griglia->setColumnStretch(1, 1);
        Frame2[std::size_t(indice)] = f;
        return f;
    };
    auto *riquadri = new QHBoxLayout;
    riquadri->addWidget(riquadro(0, QStringLiteral("Certificatore"), RigheCertificatore, 3, true), 0, Qt::AlignTop);
    riquadri->addWidget(riquadro(1, QStringLiteral("Proprietario"), RigheProprietario, 9, false));
    colonna->addLayout(riquadri);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    Command1 = PulsantiOkAnnulla(this, pulsanti, [this](int i) { Command1_Click(i); });
    colonna->addLayout(pulsanti);
    setMinimumWidth(720);
}

void frmMsgBoxCened::Form_Load()
{
    setWindowTitle(QString::fromUtf8(TitoloApplicazione) + QStringLiteral(" - Ulteriori dati per l'export per CENED"));
    EsitoDialogo.clear();
    adjustSize();
    CentraForm(this);
    const ValoriDialogoCened v = CaricaDialogoCened();
    Option1[v.versione == 0 ? 0 : 1]->setChecked(true);
    ComboTitoloCertificatoreCened->clear();
    ComboTitoloCertificatoreCened->addItems(TitoliCertificatoreCened());
    ComboTitoloCertificatoreCened->setCurrentIndex(v.titolo >= 0 && v.titolo < ComboTitoloCertificatoreCened->count() ? v.titolo : -1);
    for (int i = 0; i < CampiDialogoCened; ++i)
        TextAPECened[std::size_t(i)]->setText(v.testi[std::size_t(i)]);
}

void frmMsgBoxCened::Command1_Click(int indice)
{
    if (indice != 0) {
        reject();
        return;
    }
    ValoriDialogoCened v;
    v.versione = Option1[0]->isChecked() ? 0 : 1;
    for (int i = 0; i < CampiDialogoCened; ++i)
        v.testi[std::size_t(i)] = TextAPECened[std::size_t(i)]->text();
    v.titolo = ComboTitoloCertificatoreCened->currentIndex();
    ConfermaDialogoCened(v);
    EsitoDialogo = QStringLiteral("ok");
    accept();
}

void frmMsgBoxCened::reject()
{
    EsitoDialogo.clear();
    QDialog::reject();
}

bool frmMsgBoxCened::eventFilter(QObject *o, QEvent *e)
{
    SelezionaTestoAlFuoco(o, e);
    return QDialog::eventFilter(o, e);
}

void RegistraDialogoCened()
{
    RegistraDialogo(QStringLiteral("frmMsgBoxCened"), [](const QVariantMap &) {
        frmMsgBoxCened finestra(GenitoreDialoghi());
        finestra.Form_Load();
        finestra.exec();
        RispostaDialogo r;
        r.confermata = EsitoDialogo == QLatin1String("ok");
        r.valori.insert(QStringLiteral("VersioneCened"), VersioneCened);
        return r;
    });
}
