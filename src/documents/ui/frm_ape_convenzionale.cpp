#include "documents/ui/frm_ape_convenzionale.h"

#include "documents/unita_ape_convenzionale.h"
#include "model/messaggi.h"
#include "platform/ui/dialogo_file.h"
#include "platform/ui/legatore.h"
#include "servizi_finestre/frm_msg_box.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const char *const Intestazioni[5] = {"Unità immobiliari", "Superficie utile [m²]", "EPgl,nren [kWh/m² anno]",
                                     "EPgl,ren [kWh/m² anno]", "EPgl,nren ed. rif. [kWh/m² anno]"};
const char *const NomiCaselle[5] = {"TextAPEConvenzionale", "TextAPEConvenzionaleSuperficie",
                                    "TextAPEConvenzionaleEPi", "TextAPEConvenzionaleEPren",
                                    "TextAPEConvenzionaleEPglnrenRif"};
const char *const NomiEtichetteProgetto[5] = {"LabelUnita1", "LabelSup1", "LabelEpglnren1", "LabelEpglren1",
                                              "LabelEpglnren1edrif"};

} // namespace

frmAPEConvenzionale::frmAPEConvenzionale(int base, QWidget *parent)
    : QDialog(parent), c_(std::make_unique<ControlloreUnitaApe>(base))
{
    setObjectName(base == 0 ? QStringLiteral("frmAPEConvenzionale9")
                            : base == 20 ? QStringLiteral("frmAPEConvenzionale29") : QStringLiteral("frmAPEConvenzionale39"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setWindowTitle(c_->Titolo());
    legatore_ = new Legatore(this);

    auto *griglia = new QGridLayout;
    griglia->setHorizontalSpacing(4);
    griglia->setVerticalSpacing(2);
    for (int k = 0; k < 5; ++k) {
        auto *l = new QLabel(QString::fromUtf8(Intestazioni[k]), this);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        griglia->addWidget(l, 0, k);
    }
    int riga0 = 1;
    if (c_->HaRigaProgetto()) {
        for (int k = 0; k < 5; ++k) {
            auto *l = new QLabel(this);
            l->setObjectName(QString::fromLatin1(NomiEtichetteProgetto[k]));
            l->setFrameShape(QFrame::Panel);
            l->setFrameShadow(QFrame::Sunken);
            l->setAlignment(k == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            progetto_[std::size_t(k)] = l;
            griglia->addWidget(l, 1, k);
        }
        riga0 = 2;
    }
    for (int r = 0; r < RigheFinestraUnita; ++r) {
        for (int k = 0; k < 5; ++k) {
            auto *e = new QLineEdit(this);
            e->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(NomiCaselle[k])).arg(r));
            if (k == 0)
                e->setMinimumWidth(220);
            else
                e->setFixedWidth(110);
            ComportamentoCasella comp;
            comp.allineamento = k == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter;
            // Typing marks nothing: the callers mark the project after the window's "OK".
            comp.tastoPremuto = [] {};
            const auto col = static_cast<ColonnaUnita>(k);
            comp.conferma = [this, r, col](const QString &testo) {
                c_->Cambia(r, col, testo);
                c_->Esci(r, col);
                return c_->Testo(r, col);
            };
            legatore_->Attacca(e, comp);
            caselle_[std::size_t(r)][std::size_t(k)] = e;
            griglia->addWidget(e, riga0 + r, k);
        }
        auto *carica = new QPushButton(QStringLiteral("Carica dati da progetto..."), this);
        carica->setObjectName(QStringLiteral("CommandCaricaOsv(%1)").arg(r));
        carica->setAutoDefault(false);
        connect(carica, &QPushButton::clicked, this, [this, r] { CommandCaricaOsv_Click(r); });
        auto *cancella = new QPushButton(QStringLiteral("Cancella"), this);
        cancella->setObjectName(QStringLiteral("CommandCancellaDatiAPEConvenzionale(%1)").arg(r));
        cancella->setAutoDefault(false);
        connect(cancella, &QPushButton::clicked, this, [this, r] { CommandCancellaDatiAPEConvenzionale_Click(r); });
        carica_[std::size_t(r)] = carica;
        cancella_[std::size_t(r)] = cancella;
        griglia->addWidget(carica, riga0 + r, 5);
        griglia->addWidget(cancella, riga0 + r, 6);
    }

    auto *pulsanti = new QHBoxLayout;
    if (c_->HaRigaProgetto()) {
        esporta_ = new QPushButton(QStringLiteral("Esporta dati"), this);
        esporta_->setObjectName(QStringLiteral("CommandEsporta"));
        esporta_->setAutoDefault(false);
        connect(esporta_, &QPushButton::clicked, this, &frmAPEConvenzionale::CommandEsporta_Click);
        pulsanti->addWidget(esporta_);
    }
    if (c_->HaSuccessiva()) {
        successiva_ = new QPushButton(QStringLiteral("Ulteriori unità immobiliari..."), this);
        successiva_->setObjectName(QStringLiteral("Command2"));
        successiva_->setAutoDefault(false);
        connect(successiva_, &QPushButton::clicked, this, &frmAPEConvenzionale::Command2_Click);
        pulsanti->addWidget(successiva_);
    }
    pulsanti->addStretch(1);
    ok_ = new QPushButton(QStringLiteral("Ok"), this);
    ok_->setObjectName(QStringLiteral("Command1(0)"));
    ok_->setDefault(true);
    annulla_ = new QPushButton(QStringLiteral("Annulla"), this);
    annulla_->setObjectName(QStringLiteral("Command1(1)"));
    annulla_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(annulla_, &QPushButton::clicked, this, [this] { Command1_Click(1); });
    pulsanti->addWidget(ok_);
    pulsanti->addWidget(annulla_);

    auto *v = new QVBoxLayout(this);
    v->addLayout(griglia);
    v->addLayout(pulsanti);
    v->setSizeConstraint(QLayout::SetFixedSize);

    // The opening.
    c_->Carica();
    if (c_->HaRigaProgetto())
        for (int k = 0; k < 5; ++k)
            progetto_[std::size_t(k)]->setText(c_->RigaProgetto()[std::size_t(k)]);
    if (esporta_)
        esporta_->setVisible(c_->EsportaVisibile());
    for (int r = 0; r < RigheFinestraUnita; ++r)
        MostraRiga(r);
}

frmAPEConvenzionale::~frmAPEConvenzionale() = default;

frmAPEConvenzionale::DialogoFile &frmAPEConvenzionale::dialogoFile()
{
    static DialogoFile d = [](QWidget *padre, bool salva, const QString &titolo, const QStringList &filtri,
                              const QString &cartella, const QString &nome) {
        return MostraDialogoFile(padre, salva, titolo, filtri, cartella, nome, 1, true);
    };
    return d;
}

void frmAPEConvenzionale::MostraRiga(int r)
{
    for (int k = 0; k < 5; ++k)
        legatore_->Riempi(caselle_[std::size_t(r)][std::size_t(k)], c_->Testo(r, static_cast<ColonnaUnita>(k)));
}

void frmAPEConvenzionale::ConfermaCaselleModificate()
{
    for (auto &riga : caselle_)
        for (QLineEdit *e : riga)
            if (legatore_->Modificata(e))
                legatore_->Conferma(e);
}

void frmAPEConvenzionale::Command1_Click(int indice)
{
    if (indice != 0) {
        reject();
        return;
    }
    if (c_->Chiuso())
        return;
    ConfermaCaselleModificate();
    c_->Ok();
    EsitoDialogo = c_->Esito();
    QDialog::accept();
}

// Annulla, Esc and the close box alike put the twenty units back.
void frmAPEConvenzionale::reject()
{
    if (!c_->Chiuso()) {
        c_->Annulla();
        EsitoDialogo = c_->Esito();
    }
    QDialog::reject();
}

void frmAPEConvenzionale::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (centrata_)
        return;
    centrata_ = true;
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void frmAPEConvenzionale::Command2_Click()
{
    ConfermaCaselleModificate();
    c_->Successiva([this](int base) { return ApriFinestraUnitaApe(base, this); });
}

void frmAPEConvenzionale::CommandCaricaOsv_Click(int riga)
{
    const QString t = QString::fromUtf8(TitoloApplicazione);
    const QStringList filtri = {QStringLiteral("Progetto ") + t + QStringLiteral(" (*.osv)"),
                                QStringLiteral("Progetto ") + t + QStringLiteral(" senza disegno (*.osv)"),
                                QStringLiteral("Tutti (*.*)")};
    const SceltaFile scelta = dialogoFile()(this, false, QStringLiteral("Apri progetto"), filtri,
                                            ControlloreUnitaApe::CartellaApri(), QString());
    if (scelta.percorso.isEmpty())
        return;
    c_->CaricaDaFile(riga, scelta.percorso);
    MostraRiga(riga);
}

void frmAPEConvenzionale::CommandCancellaDatiAPEConvenzionale_Click(int riga)
{
    c_->Cancella(riga);
    MostraRiga(riga);
}

void frmAPEConvenzionale::CommandEsporta_Click()
{
    ConfermaCaselleModificate();
    const SceltaFile scelta = dialogoFile()(this, true, QStringLiteral("Esporta dati"),
                                            {QStringLiteral("File CSV (*.csv)"), QStringLiteral("Tutti (*.*)")},
                                            ControlloreUnitaApe::CartellaApri(), QString::fromLatin1(NomeFileUnitaCsv));
    if (scelta.percorso.isEmpty())
        return;
    QString errore;
    if (!EsportaUnitaCsv(scelta.percorso, &errore))
        messaggi().Mostra(QStringLiteral("Impossibile scrivere il file '") + QDir::toNativeSeparators(scelta.percorso) +
                              QStringLiteral("': ") + errore,
                          Pulsanti::Ok, Icona::Critico, QString());
}

bool ApriFinestraUnitaApe(int base, QWidget *parent)
{
    frmAPEConvenzionale f(base, parent);
    EsitoDialogo.clear();
    f.exec();
    return EsitoDialogo == QLatin1String("OK");
}
