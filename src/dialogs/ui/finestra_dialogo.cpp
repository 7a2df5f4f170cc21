#include "dialogs/ui/finestra_dialogo.h"

#include "dialogs/dialogo_input.h"
#include "model/input.h"
#include "model/ui/centra_form.h"
#include "platform/ui/genitore_dialoghi.h"
#include "platform/ui/legatore.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>

FinestraDialogo::FinestraDialogo(ControlloreDialogo &controllore, QWidget *parent)
    : QDialog(parent ? parent : GenitoreDialoghi()), c_(controllore)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

FinestraDialogo::FinestraDialogo(std::unique_ptr<ControlloreDialogo> controllore, QWidget *parent)
    : QDialog(parent ? parent : GenitoreDialoghi()), proprio_(std::move(controllore)), c_(*proprio_)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

FinestraDialogo::~FinestraDialogo()
{
    // The children go after the controller: nothing they send on their way may reach it.
    for (auto it = nomi_.cbegin(); it != nomi_.cend(); ++it)
        it.key()->removeEventFilter(this);
}

void FinestraDialogo::Registra(const QString &nome, QWidget *w)
{
    w->setObjectName(nome);
    widget_.insert(nome, w);
    nomi_.insert(w, nome);
}

QLineEdit *FinestraDialogo::Casella(const QString &nome)
{
    auto *e = new QLineEdit(this);
    Registra(nome, e);
    e->installEventFilter(this);
    connect(e, &QLineEdit::textEdited, this, [this, nome](const QString &t) {
        if (sincronizzando_)
            return;
        c_.Cambia(nome, t);
        DopoEvento();
    });
    return e;
}

QPlainTextEdit *FinestraDialogo::CasellaMultiriga(const QString &nome)
{
    auto *e = new QPlainTextEdit(this);
    Registra(nome, e);
    e->installEventFilter(this);
    connect(e, &QPlainTextEdit::textChanged, this, [this, nome, e] {
        if (sincronizzando_)
            return;
        c_.Cambia(nome, e->toPlainText());
        DopoEvento();
    });
    return e;
}

QLabel *FinestraDialogo::Etichetta(const QString &nome)
{
    auto *l = new QLabel(this);
    l->setWordWrap(true);
    Registra(nome, l);
    l->installEventFilter(this);
    return l;
}

QComboBox *FinestraDialogo::Lista(const QString &nome)
{
    auto *l = new QComboBox(this);
    Registra(nome, l);
    connect(l, &QComboBox::activated, this, [this, nome](int i) {
        c_.Scegli(nome, i);
        DopoEvento();
    });
    return l;
}

QCheckBox *FinestraDialogo::Spunta(const QString &nome)
{
    auto *s = new QCheckBox(this);
    Registra(nome, s);
    connect(s, &QCheckBox::clicked, this, [this, nome](bool si) {
        c_.Scegli(nome, si ? 1 : 0);
        DopoEvento();
    });
    return s;
}

QPushButton *FinestraDialogo::Pulsante(const QString &nome)
{
    auto *p = new QPushButton(this);
    p->setAutoDefault(false);
    Registra(nome, p);
    connect(p, &QPushButton::clicked, this, [this, nome] {
        c_.Premi(nome);
        DopoEvento();
    });
    return p;
}

QGroupBox *FinestraDialogo::Cornice(const QString &nome)
{
    auto *g = new QGroupBox(this);
    Registra(nome, g);
    return g;
}

QTabWidget *FinestraDialogo::Schede(const QString &nome)
{
    auto *t = new QTabWidget(this);
    Registra(nome, t);
    return t;
}

std::vector<QRadioButton *> FinestraDialogo::Opzioni(const QString &nome)
{
    std::vector<QRadioButton *> v;
    const QStringList voci = c_.Controllo(nome).elementi;
    for (int i = 0; i < voci.size(); ++i) {
        auto *r = new QRadioButton(voci.at(i), this);
        r->setAutoExclusive(false);
        r->setObjectName(QStringLiteral("%1(%2)").arg(nome).arg(i));
        nomi_.insert(r, nome);
        connect(r, &QRadioButton::clicked, this, [this, nome, i] {
            c_.Scegli(nome, i);
            DopoEvento();
        });
        v.push_back(r);
    }
    opzioni_.insert(nome, v);
    return v;
}

QLabel *FinestraDialogo::Immagine(const QString &nome, int icona)
{
    auto *l = new QLabel(this);
    Registra(nome, l);
    l->setPixmap(style()->standardIcon(static_cast<QStyle::StandardPixmap>(icona)).pixmap(32, 32));
    return l;
}

QBoxLayout *FinestraDialogo::PulsantiOkAnnulla()
{
    auto *riga = new QHBoxLayout;
    riga->addStretch();
    QPushButton *ok = Pulsante(QStringLiteral("Ok"));
    QPushButton *annulla = Pulsante(QStringLiteral("Annulla"));
    riga->addWidget(ok);
    riga->addWidget(annulla);
    // Annulla holds the focus when the dialog opens.
    setTabOrder(annulla, ok);
    annulla->setFocus();
    return riga;
}

namespace {

// A control the controller hid comes back when it shows it again; one the layout hid stays hidden.
void MostraSeVisibile(QWidget *w, bool visibile)
{
    static const char *const nascosto = "nascostoDalControllore";
    if (!visibile) {
        w->hide();
        w->setProperty(nascosto, true);
    } else if (w->property(nascosto).toBool()) {
        w->setProperty(nascosto, false);
        w->show();
    }
}

} // namespace

void FinestraDialogo::Sincronizza()
{
    DalleCaselle();
    sincronizzando_ = true;
    setWindowTitle(c_.Titolo());
    for (auto it = widget_.cbegin(); it != widget_.cend(); ++it) {
        const StatoControllo &s = c_.Controllo(it.key());
        QWidget *w = it.value();
        w->setEnabled(s.abilitato);
        MostraSeVisibile(w, s.visibile);
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            if (e->text() != s.testo)
                e->setText(s.testo);
        } else if (auto *e = qobject_cast<QPlainTextEdit *>(w)) {
            if (e->toPlainText() != s.testo)
                e->setPlainText(s.testo);
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            if (l->pixmap().isNull() && l->text() != s.testo)
                l->setText(s.testo);
        } else if (auto *l = qobject_cast<QComboBox *>(w)) {
            QStringList attuali;
            for (int i = 0; i < l->count(); ++i)
                attuali << l->itemText(i);
            if (attuali != s.elementi) {
                l->clear();
                l->addItems(s.elementi);
            }
            if (l->currentIndex() != s.indice)
                l->setCurrentIndex(s.indice < l->count() ? s.indice : -1);
        } else if (auto *b = qobject_cast<QCheckBox *>(w)) {
            b->setText(s.testo);
            b->setChecked(s.indice == 1);
        } else if (auto *p = qobject_cast<QPushButton *>(w)) {
            p->setText(s.testo);
            p->setDefault(s.predefinito);
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            g->setTitle(s.testo);
        } else if (auto *t = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < t->count() && i < s.elementi.size(); ++i)
                t->setTabText(i, s.elementi.at(i));
        }
    }
    for (auto it = opzioni_.cbegin(); it != opzioni_.cend(); ++it) {
        const StatoControllo &s = c_.Controllo(it.key());
        for (std::size_t i = 0; i < it.value().size(); ++i) {
            QRadioButton *r = it.value()[i];
            r->setChecked(s.indice == int(i));
            r->setEnabled(s.abilitato);
            MostraSeVisibile(r, s.visibile);
        }
    }
    sincronizzando_ = false;
}

void FinestraDialogo::DopoEvento()
{
    if (c_.Chiuso()) {
        if (isVisible())
            done(QDialog::Accepted);
        return;
    }
    Sincronizza();
}

void FinestraDialogo::Prepara()
{
    c_.Carica();
    if (componi_) {
        componi_(*this);
        componi_ = nullptr;
    }
    Sincronizza();
    adjustSize();
    CentraForm(this);
}

int FinestraDialogo::Esegui()
{
    Prepara();
    if (c_.Chiuso())
        return QDialog::Accepted;
    return exec();
}

void FinestraDialogo::reject()
{
    // Esc presses the cancel button.
    if (!c_.Chiuso())
        c_.Premi(annulla_);
    if (c_.Chiuso())
        QDialog::reject();
    else
        Sincronizza();
}

void FinestraDialogo::closeEvent(QCloseEvent *e)
{
    if (!c_.Chiuso())
        c_.ChiudiDaTitolo();
    e->accept();
    QDialog::closeEvent(e);
}

bool FinestraDialogo::eventFilter(QObject *o, QEvent *e)
{
    const QString nome = nomi_.value(o);
    if (nome.isEmpty() || c_.Chiuso())
        return QDialog::eventFilter(o, e);
    auto *w = static_cast<QWidget *>(o);
    switch (e->type()) {
    case QEvent::FocusIn:
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)) {
            c_.Entra(nome);
            Sincronizza();
            // After the box's own handling of the click that gave it the focus.
            QTimer::singleShot(0, w, [w] {
                if (auto *r = qobject_cast<QLineEdit *>(w))
                    r->selectAll();
            });
        }
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(e)->reason();
        if (motivo == Qt::PopupFocusReason || motivo == Qt::ActiveWindowFocusReason)
            break;
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)) {
            c_.Esci(nome);
            DopoEvento();
        }
        break;
    }
    case QEvent::KeyPress: {
        if (!qobject_cast<QLineEdit *>(w))
            break;
        DalleCaselle();
        const int filtro = c_.Controllo(nome).filtro;
        if (filtro == 0)
            break;
        // The separator LeggiNumero reads.
        return FiltraTastoCasella(w, static_cast<QKeyEvent *>(e),
                                  filtro == 2 ? FiltroTasti::ConSegno : FiltroTasti::SenzaSegno,
                                  SeparatoreDecimale.isEmpty() ? QLatin1Char('.') : SeparatoreDecimale.at(0));
    }
    case QEvent::MouseButtonPress:
        if (qobject_cast<QLabel *>(w) && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
            c_.ClicEtichetta(nome);
        break;
    default: break;
    }
    return QDialog::eventFilter(o, e);
}

const VoceDialogo *CercaVoceDialogo(const std::vector<VoceDialogo> &voci, const QString &nome)
{
    for (const VoceDialogo &d : voci)
        if (nome == QLatin1String(d.nome))
            return &d;
    return nullptr;
}

std::unique_ptr<FinestraDialogo> CreaFinestraVoce(const VoceDialogo *voce, ControlloreDialogo &c, QWidget *parent)
{
    if (!voce)
        return nullptr;
    auto f = std::make_unique<FinestraDialogo>(c, parent);
    f->setObjectName(QString::fromLatin1(voce->nome));
    f->ImpostaComposizione(voce->componi);
    return f;
}
