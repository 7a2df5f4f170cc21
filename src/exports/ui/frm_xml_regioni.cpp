#include "exports/ui/frm_xml_regioni.h"

#include "archive_db/base_dati.h"
#include "dialogs/fornitore_dialoghi.h"
#include "exports/comandi/comandi_esportazione.h"
#include "exports/ui/frm_msg_box_sace2016.h"
#include "exports/ui/pulsanti_dialogo.h"
#include "model/progetto.h"
#include "model/ui/centra_form.h"
#include "platform/ui/dialogo_file.h"
#include "platform/ui/genitore_dialoghi.h"
#include "servizi_finestre/comandi.h"
#include "servizi_finestre/frm_msg_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The lines the table leaves to a picture or to a wording of our own: each ends in words.
QString TestoSistema(const OpzioneRegione &o)
{
    if (QLatin1String(o.codice) == QLatin1String("umbria"))
        return QStringLiteral("File XML per APE Umbria");
    if (QLatin1String(o.codice) == QLatin1String("marche"))
        return QStringLiteral("File XML per il portale APE della Regione Marche");
    return QString::fromUtf8(o.sistema);
}

} // namespace

frmXMLRegioni::frmXMLRegioni(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmXMLRegioni"));
    setWindowTitle(QStringLiteral("Esporta file per le Regioni"));
    setModal(true);
    auto *colonna = new QVBoxLayout(this);
    auto *griglia = new QGridLayout;
    gruppo_ = new QButtonGroup(this);
    gruppo_->setExclusive(true);
    QFont regione(QStringLiteral("Arial"));
    regione.setPointSizeF(14.25);
    regione.setBold(true);
    QFont sistema = font();
    sistema.setPointSizeF(9.75);
    for (const OpzioneRegione &o : OpzioniRegioni()) {
        const std::size_t i = std::size_t(o.indice);
        auto *cella = new QWidget(this);
        auto *riga = new QHBoxLayout(cella);
        riga->setContentsMargins(4, 4, 4, 4);
        Option1[i] = new QRadioButton(cella);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(o.indice));
        gruppo_->addButton(Option1[i], o.indice);
        Image1[i] = new QLabel(cella);
        Image1[i]->setObjectName(QStringLiteral("Image1_%1").arg(o.indice));
        Image1[i]->setFixedSize(40, 40);
        auto *testi = new QVBoxLayout;
        Label1[i] = new QLabel(QString::fromUtf8(o.regione), cella);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(o.indice));
        Label1[i]->setFont(regione);
        Label2[i] = new QLabel(TestoSistema(o), cella);
        Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(o.indice));
        Label2[i]->setFont(sistema);
        testi->addWidget(Label1[i]);
        testi->addWidget(Label2[i]);
        riga->addWidget(Option1[i]);
        riga->addWidget(Image1[i]);
        riga->addLayout(testi, 1);
        griglia->addWidget(cella, o.riga - 1, o.colonna - 1);
    }
    connect(gruppo_, &QButtonGroup::idClicked, this, [this](int id) { Option1_Click(id); });
    colonna->addLayout(griglia);

    Check1 = new QCheckBox(QStringLiteral("Versione estesa 5"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    auto *sotto = new QHBoxLayout;
    sotto->addStretch(2);
    auto *terza = new QVBoxLayout;
    terza->addWidget(Check1);
    auto *pulsanti = new QHBoxLayout;
    Command1 = PulsantiOkAnnulla(this, pulsanti, [this](int i) { Command1_Click(i); });
    terza->addLayout(pulsanti);
    sotto->addLayout(terza, 1);
    colonna->addLayout(sotto);
}

void frmXMLRegioni::Form_Load(const QString &regioneProvincia)
{
    CentraForm(this);
    VersioneEstesa5 = false;
    Check1->setChecked(false);
    gruppo_->setExclusive(false);
    for (QRadioButton *o : Option1)
        o->setChecked(false);
    gruppo_->setExclusive(true);
    const int scelta = OpzionePreselezionata(regioneProvincia);
    if (scelta >= 0)
        Option1[std::size_t(scelta)]->setChecked(true);
    EsitoDialogo.clear();
    Command1[0]->setEnabled(gruppo_->checkedId() >= 0);
}

void frmXMLRegioni::Option1_Click(int) { Command1[0]->setEnabled(gruppo_->checkedId() >= 0); }

void frmXMLRegioni::Command1_Click(int indice)
{
    RegioneEsportazione.clear();
    if (Check1->isChecked())
        VersioneEstesa5 = true;
    const int scelta = gruppo_->checkedId();
    if (indice == 0 && scelta >= 0) {
        RegioneEsportazione = QString::fromUtf8(OpzioniRegioni()[std::size_t(scelta)].codice);
        EsitoDialogo = QStringLiteral("SI");
        accept();
        return;
    }
    EsitoDialogo.clear();
    QDialog::reject();
}

// Esc is the Annulla button.
void frmXMLRegioni::reject() { Command1_Click(1); }

// The title bar's close runs none of the buttons' steps.
void frmXMLRegioni::closeEvent(QCloseEvent *e)
{
    e->accept();
    QDialog::done(QDialog::Rejected);
}

void InstallaDialoghiEsportazione()
{
    DialoghiEsportazione d;
    d.scegliRegione = [] {
        const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("frmXMLRegioni"), {});
        AgganciEsportazione::Scelta s;
        s.confermata = r.confermata;
        s.regione = r.valori.value(QStringLiteral("RegioneEsportazione")).toString();
        s.versioneEstesa = r.valori.value(QStringLiteral("VersioneEstesa5")).toBool();
        return s;
    };
    d.conferma = [](const QString &nome) { return fornitoreDialoghi().Mostra(nome, {}).confermata; };
    ImpostaDialoghiEsportazione(std::move(d));
    RipristinaAgganciEsportazione();
}

void RegistraComandiEsportazione(QWidget *principale)
{
    RegistraDialogo(QStringLiteral("frmXMLRegioni"), [](const QVariantMap &) {
        frmXMLRegioni finestra(GenitoreDialoghi());
        finestra.Form_Load(LeggiRegioneProvincia(DatiProgetto.DatiClimatici.provincia));
        finestra.exec();
        RispostaDialogo r;
        r.confermata = EsitoDialogo == QLatin1String("SI");
        r.valori.insert(QStringLiteral("RegioneEsportazione"), RegioneEsportazione);
        r.valori.insert(QStringLiteral("VersioneEstesa5"), VersioneEstesa5);
        return r;
    });
    RegistraDialogo(QStringLiteral("frmMsgBoxSACE2016"), [](const QVariantMap &) {
        frmMsgBoxSACE2016 finestra(GenitoreDialoghi());
        finestra.Form_Load();
        finestra.exec();
        RispostaDialogo r;
        r.confermata = EsitoDialogo == QLatin1String("ok");
        return r;
    });
    InstallaDialoghiEsportazione();
    agganciEsportazione().scegliFile = [padre = QPointer<QWidget>(principale)](const RichiestaFile &r) {
        return MostraDialogoFile(padre, true, r.titolo, r.filtri, r.cartella, r.nome, 1, true).percorso;
    };
    const QString tipo = QString::fromLatin1(TipoPrincipale);
    instradatore().Registra(principale, tipo, QStringLiteral("mnuFileExportRegioni"), [] { EsportaFileRegioni(); });
    instradatore().Registra(principale, tipo, QStringLiteral("mnuFileExportITACA"), [] { EsportaFileItaca(); });
    instradatore().Registra(principale, tipo, QStringLiteral("mnuFileExportDeruvod"), [] { EsportaVersionePrecedente(); });
}
