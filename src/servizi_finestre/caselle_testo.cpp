#include "servizi_finestre/caselle_testo.h"

#include "servizi_finestre/variabili_avvio.h"

#include "model/input.h"
#include "platform/ui/legatore.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

CasellaTesto CasellaTesto::Di(QWidget *w)
{
    CasellaTesto c;
    if (!w)
        return c;
    // Editors of grids, combo boxes and spin boxes are not text boxes.
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QAbstractItemView *>(p) || qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractSpinBox *>(p))
            return c;
    if (auto *r = qobject_cast<QLineEdit *>(w); r && !r->isReadOnly())
        c.riga_ = r;
    else if (auto *pt = qobject_cast<QPlainTextEdit *>(w); pt && !pt->isReadOnly())
        c.piano_ = pt;
    else if (auto *rt = qobject_cast<QTextEdit *>(w); rt && !rt->isReadOnly())
        c.ricco_ = rt;
    return c;
}

QWidget *CasellaTesto::Widget() const
{
    if (riga_)
        return riga_;
    if (piano_)
        return piano_;
    return ricco_;
}

QString CasellaTesto::Testo() const
{
    if (riga_)
        return riga_->text();
    if (piano_)
        return piano_->toPlainText();
    return ricco_ ? ricco_->toPlainText() : QString();
}

void CasellaTesto::ImpostaTesto(const QString &testo)
{
    // Through the editing path, so the box's own change handling runs as for typed text.
    SelezionaTutto();
    SostituisciSelezione(testo);
}

QString CasellaTesto::Selezione() const
{
    QString s;
    if (riga_)
        s = riga_->selectedText();
    else if (piano_)
        s = piano_->textCursor().selectedText();
    else if (ricco_)
        s = ricco_->textCursor().selectedText();
    // Multi-line selections carry paragraph separators in place of line breaks.
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return s;
}

void CasellaTesto::SostituisciSelezione(const QString &testo)
{
    if (riga_) {
        riga_->insert(testo);
        return;
    }
    if (piano_) {
        piano_->textCursor().insertText(testo);
        return;
    }
    if (ricco_)
        ricco_->textCursor().insertText(testo);
}

void CasellaTesto::SelezionaTutto()
{
    if (riga_)
        riga_->selectAll();
    else if (piano_)
        piano_->selectAll();
    else if (ricco_)
        ricco_->selectAll();
}

ProtocolloCaselle::ProtocolloCaselle(QWidget *area, AggiornaPulsanti pulsanti, std::function<void()> azzera)
    : area_(area), pulsanti_(std::move(pulsanti)), azzera_(std::move(azzera))
{
    qApp->installEventFilter(this);
    InstallaGanciCaselleLegate([p = pulsanti_](QWidget *w) {
        const CasellaTesto c = CasellaTesto::Di(w);
        p(c ? &c : nullptr);
    });
}

ProtocolloCaselle::~ProtocolloCaselle()
{
    qApp->removeEventFilter(this);
    InstallaGanciCaselleLegate({});
}

void InstallaGanciCaselleLegate(std::function<void(QWidget *)> pulsanti)
{
    GanciCaselle g;
    g.tastoPremuto = [] { SegnalaProgettoModificato(); };
    g.annullaInizio = [](const QString &testo) { TestoAnnulla = testo; };
    g.annullaFine = [] {
        TestoAnnulla.clear();
        TestoRipeti.clear();
    };
    g.pulsanti = std::move(pulsanti);
    g.decimale = [] { return SeparatoreDecimale.isEmpty() ? QChar(u'.') : SeparatoreDecimale.at(0); };
    InstallaGanciCaselle(std::move(g));
}

bool ProtocolloCaselle::eventFilter(QObject *oggetto, QEvent *evento)
{
    const auto tipo = evento->type();
    if (tipo != QEvent::FocusIn && tipo != QEvent::FocusOut)
        return false;
    auto *w = qobject_cast<QWidget *>(oggetto);
    if (!w || !area_->isAncestorOf(w))
        return false;
    // A bound box follows its binder.
    if (w->property(Legatore::Proprieta()).toBool())
        return false;
    const CasellaTesto casella = CasellaTesto::Di(w);
    if (!casella)
        return false;
    // Opening a menu or switching to another window is not leaving the box.
    const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
    if (motivo == Qt::PopupFocusReason || motivo == Qt::ActiveWindowFocusReason || motivo == Qt::MenuBarFocusReason)
        return false;
    if (tipo == QEvent::FocusIn) {
        TestoAnnulla = casella.Testo();
        azzera_();
        // After the box's own handling, which places the cursor where the mouse pressed.
        CasellaTesto c = casella;
        c.SelezionaTutto();
        pulsanti_(&c);
    } else {
        TestoAnnulla.clear();
        TestoRipeti.clear();
        azzera_();
        pulsanti_(nullptr);
    }
    return false;
}
