#include "platform/ui/legatore.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

GanciCaselle ganci;

QChar Decimale()
{
    if (ganci.decimale)
        return ganci.decimale();
    const QString d = QLocale().decimalPoint();
    return d.isEmpty() ? QLatin1Char('.') : d.at(0);
}

} // namespace

int FiltraCarattere(int codice, FiltroTasti filtro, QChar decimale)
{
    if (filtro == FiltroTasti::Nessuno)
        return codice;
    if (codice == ',' || codice == '.')
        return decimale.unicode();
    if ((codice >= '0' && codice <= '9') || codice == 8)
        return codice;
    if (filtro == FiltroTasti::SenzaSegno)
        return codice == 3 || codice == 22 || codice == 24 ? codice : 0;
    return codice == '+' || codice == '-' ? codice : 0;
}

bool FiltraTastoCasella(QWidget *casella, QKeyEvent *k, FiltroTasti filtro)
{
    return FiltraTastoCasella(casella, k, filtro, Decimale());
}

bool FiltraTastoCasella(QWidget *casella, QKeyEvent *k, FiltroTasti filtro, QChar decimale)
{
    if (filtro == FiltroTasti::Nessuno)
        return false;
    int originale = 0;
    if (k->key() == Qt::Key_Backspace)
        originale = 8;
    else if (k->matches(QKeySequence::Copy))
        originale = 3;
    else if (k->matches(QKeySequence::Paste))
        originale = 22;
    else if (k->matches(QKeySequence::Cut))
        originale = 24;
    else if (k->text().size() == 1 && k->text().at(0).unicode() >= 32)
        originale = k->text().at(0).unicode();
    else
        return false; // arrows, Tab, Delete, Home, End and the like
    const int codice = FiltraCarattere(originale, filtro, decimale);
    if (codice == 0)
        return true;
    if (codice == originale)
        return false;
    const QString testo(QChar(static_cast<char16_t>(codice)));
    if (auto *riga = qobject_cast<QLineEdit *>(casella))
        riga->insert(testo);
    else if (auto *piano = qobject_cast<QPlainTextEdit *>(casella))
        piano->textCursor().insertText(testo);
    return true;
}

void InstallaGanciCaselle(GanciCaselle g) { ganci = std::move(g); }

const GanciCaselle &ganciCaselle() { return ganci; }

Legatore::Legatore(QObject *parent) : QObject(parent) {}

Legatore::~Legatore() = default;

const char *Legatore::Proprieta() { return "deruvodCasellaLegata"; }

void Legatore::Attacca(QWidget *casella, ComportamentoCasella comportamento)
{
    if (!casella || Attaccata(casella))
        return;
    casella->setProperty(Proprieta(), true);
    if (auto *riga = qobject_cast<QLineEdit *>(casella)) {
        if (comportamento.lunghezzaMassima > 0)
            riga->setMaxLength(comportamento.lunghezzaMassima);
        riga->setAlignment(comportamento.allineamento);
        connect(riga, &QLineEdit::textChanged, this, [this, riga] { AlCambio(riga); });
    } else if (auto *piano = qobject_cast<QPlainTextEdit *>(casella)) {
        connect(piano, &QPlainTextEdit::textChanged, this, [this, piano] {
            // The multi-line box has no length of its own: the limit is kept here.
            const Voce *v = Trova(piano);
            if (!scrivendo_ && v && v->comportamento.lunghezzaMassima > 0 &&
                piano->toPlainText().size() > v->comportamento.lunghezzaMassima) {
                QTextCursor c = piano->textCursor();
                scrivendo_ = true;
                piano->setPlainText(piano->toPlainText().left(v->comportamento.lunghezzaMassima));
                scrivendo_ = false;
                c.movePosition(QTextCursor::End);
                piano->setTextCursor(c);
            }
            AlCambio(piano);
        });
    } else {
        return;
    }
    casella->installEventFilter(this);
    indice_.insert(casella, voci_.size());
    voci_.push_back({casella, std::move(comportamento), false});
    connect(casella, &QObject::destroyed, this, [this](QObject *o) {
        const auto it = indice_.find(o);
        if (it != indice_.end()) {
            voci_[*it].casella = nullptr;
            indice_.erase(it);
        }
    });
}

bool Legatore::Attaccata(const QWidget *casella) const { return indice_.contains(casella); }

std::vector<QWidget *> Legatore::Caselle() const
{
    std::vector<QWidget *> c;
    for (const Voce &v : voci_)
        if (v.casella)
            c.push_back(v.casella);
    return c;
}

Legatore::Voce *Legatore::Trova(const QObject *o)
{
    const auto it = indice_.find(o);
    return it == indice_.end() ? nullptr : &voci_[*it];
}

const Legatore::Voce *Legatore::Trova(const QObject *o) const
{
    const auto it = indice_.find(o);
    return it == indice_.end() ? nullptr : &voci_[*it];
}

QString Legatore::Testo(const QWidget *casella)
{
    if (auto *riga = qobject_cast<const QLineEdit *>(casella))
        return riga->text();
    if (auto *piano = qobject_cast<const QPlainTextEdit *>(casella))
        return piano->toPlainText();
    return {};
}

void Legatore::ImpostaTesto(QWidget *casella, const QString &testo)
{
    if (auto *riga = qobject_cast<QLineEdit *>(casella))
        riga->setText(testo);
    else if (auto *piano = qobject_cast<QPlainTextEdit *>(casella))
        piano->setPlainText(testo);
}

void Legatore::Scrivi(Voce &v, const QString &testo)
{
    scrivendo_ = true;
    if (Testo(v.casella) != testo)
        ImpostaTesto(v.casella, testo);
    scrivendo_ = false;
    v.modificata = false;
}

void Legatore::AlCambio(QObject *o)
{
    // Typing, paste, cut and the Edit menu's undo and redo all change the text from outside the
    // binder's own writes.
    if (scrivendo_)
        return;
    if (Voce *v = Trova(o))
        v->modificata = true;
}

void Legatore::Riempi(QWidget *casella, const QString &testo)
{
    if (Voce *v = Trova(casella))
        Scrivi(*v, testo);
    else
        ImpostaTesto(casella, testo);
}

bool Legatore::Modificata(const QWidget *casella) const
{
    const Voce *v = Trova(casella);
    return v && v->modificata;
}

void Legatore::Conferma(QWidget *casella)
{
    Voce *v = Trova(casella);
    if (!v)
        return;
    const ComportamentoCasella &c = v->comportamento;
    if (c.annulla && ganci.annullaFine)
        ganci.annullaFine();
    // A box the user did not change keeps its field: the value is never read back from its rounded
    // display text.
    if (v->modificata && c.conferma) {
        const QString mostrato = c.conferma(Testo(casella));
        v = Trova(casella); // the commit's follow-up may have attached further boxes
        if (v)
            Scrivi(*v, mostrato);
    }
    if (v && v->comportamento.spegniPulsanti && ganci.pulsanti)
        ganci.pulsanti(nullptr);
}

bool Legatore::eventFilter(QObject *oggetto, QEvent *evento)
{
    auto *casella = qobject_cast<QWidget *>(oggetto);
    Voce *v = casella ? Trova(casella) : nullptr;
    if (!v)
        return false;
    switch (evento->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
        if (motivo == Qt::PopupFocusReason || motivo == Qt::ActiveWindowFocusReason)
            return false;
        if (v->comportamento.annulla && ganci.annullaInizio)
            ganci.annullaInizio(Testo(casella));
        if (v->comportamento.testoIngresso && !v->modificata)
            Scrivi(*v, v->comportamento.testoIngresso());
        // After the box's own handling of the click that gave it the focus.
        QMetaObject::invokeMethod(
            this,
            [this, p = QPointer<QWidget>(casella)] {
                if (!p)
                    return;
                if (auto *riga = qobject_cast<QLineEdit *>(p.data()))
                    riga->selectAll();
                else if (auto *piano = qobject_cast<QPlainTextEdit *>(p.data()))
                    piano->selectAll();
                const Voce *w = Trova(p.data());
                if (w && w->comportamento.pulsanti && ganci.pulsanti)
                    ganci.pulsanti(p.data());
            },
            Qt::QueuedConnection);
        return false;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
        // Opening a menu or switching to another application is not leaving the box.
        if (motivo == Qt::PopupFocusReason || motivo == Qt::ActiveWindowFocusReason ||
            motivo == Qt::MenuBarFocusReason)
            return false;
        Conferma(casella);
        return false;
    }
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (v->comportamento.tastoPremuto) {
            const bool invio = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            const QChar decimale = ganci.decimale ? ganci.decimale() : QLocale().decimalPoint().at(0);
            if (!k->text().isEmpty() && !invio &&
                FiltraCarattere(k->text().at(0).unicode(), v->comportamento.filtro, decimale) != 0)
                v->comportamento.tastoPremuto();
        } else if (ganci.tastoPremuto && !k->text().isEmpty()) {
            ganci.tastoPremuto();
        }
        return FiltraTastoCasella(casella, k, v->comportamento.filtro);
    }
    case QEvent::MouseButtonRelease:
        if (v->comportamento.pulsanti && ganci.pulsanti)
            ganci.pulsanti(casella);
        return false;
    default:
        return false;
    }
}
