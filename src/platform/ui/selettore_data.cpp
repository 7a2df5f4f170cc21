#include "platform/ui/selettore_data.h"

#include "platform/data_odierna.h"
#include "platform/valori.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

namespace {

// The day before the first date a user may choose stands for "no date", shown as one blank.
const QDate NessunaData(PrimoAnnoData - 1, 12, 31);

} // namespace

DTPicker::DTPicker(QWidget *parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    // Italian dates, day/month/four-digit year, and an Italian calendar whatever the machine's locale.
    setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setMinimumDate(NessunaData);
    setMaximumDate(QDate(UltimoAnnoData, 12, 31));
    setSpecialValueText(QStringLiteral(" "));
    setDate(OggiPiattaforma());
    connect(this, &QDateEdit::dateChanged, this, [this] {
        digitato_.clear();   // a date chosen in the calendar ends any typing
        emit Change();
    });
}

void DTPicker::childEvent(QChildEvent *e)
{
    // The calendar's popup is made when first opened or asked for, not with the picker: a window
    // holds dozens of pickers that are never opened. It is watched from when it is made.
    if (e->added() && e->child()->isWidgetType())
        e->child()->installEventFilter(this);
    QDateEdit::childEvent(e);
}

void DTPicker::SetValue(const QDate &data)
{
    if (data.isValid() && data > NessunaData) {
        digitato_.clear();
        setDate(data);
    }
}

void DTPicker::Svuota()
{
    digitato_.clear();
    setDate(NessunaData);
    MostraDigitato();
}

bool DTPicker::eventFilter(QObject *oggetto, QEvent *evento)
{
    // An empty picker opens its calendar on this month, not on the date that stands for none.
    if (evento->type() == QEvent::Show && oggetto->isWidgetType() && static_cast<QWidget *>(oggetto)->isWindow() &&
        Vuoto()) {
        if (const QDate oggi = OggiPiattaforma(); oggi.isValid())
            calendarWidget()->setCurrentPage(oggi.year(), oggi.month());
    }
    return QDateEdit::eventFilter(oggetto, evento);
}

QDate DTPicker::DataDigitata(const QString &testo)
{
    static const QRegularExpression separati(QStringLiteral("^\\s*(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4})\\s*$"));
    static const QRegularExpression cifre(QStringLiteral("^\\s*(\\d{2})(\\d{2})(\\d{4})\\s*$"));
    QRegularExpressionMatch m = separati.match(testo);
    if (!m.hasMatch())
        m = cifre.match(testo);
    if (!m.hasMatch())
        return {};
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return d.isValid() && d > NessunaData ? d : QDate();
}

void DTPicker::MostraDigitato()
{
    lineEdit()->setText(digitato_.isEmpty() ? specialValueText() : digitato_);
    lineEdit()->setCursorPosition(int(digitato_.size()));
}

void DTPicker::ConcludiDigitazione()
{
    const QString testo = digitato_;
    digitato_.clear();
    if (const QDate d = DataDigitata(testo); d.isValid()) {
        setDate(d);
        return;
    }
    MostraDigitato();
    if (!testo.trimmed().isEmpty())
        emit DataNonLeggibile(testo);
}

void DTPicker::keyPressEvent(QKeyEvent *e)
{
    if (!Vuoto() && digitato_.isEmpty()) {
        QDateEdit::keyPressEvent(e);
        return;
    }
    const QString t = e->text();
    const bool carattere = t.size() == 1 && (t[0].isDigit() || QStringLiteral("/-.").contains(t[0]));
    if (carattere) {
        if (digitato_.size() < 10)
            digitato_ += t;
        MostraDigitato();
        // A whole date in the picker's own form is taken at once; the eight-digit form and a shorter
        // day or month wait for Enter or the leaving of the picker.
        if (digitato_.size() == 10)
            if (const QDate d = DataDigitata(digitato_); d.isValid()) {
                digitato_.clear();
                setDate(d);
            }
        e->accept();
        return;
    }
    switch (e->key()) {
    case Qt::Key_Backspace:
        digitato_.chop(1);
        MostraDigitato();
        e->accept();
        return;
    case Qt::Key_Escape:
        if (!digitato_.isEmpty()) {
            digitato_.clear();
            MostraDigitato();
            e->accept();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!digitato_.isEmpty()) {
            ConcludiDigitazione();
            e->accept();
            return;
        }
        break;
    default:
        if (!digitato_.isEmpty() && !t.isEmpty()) {
            e->accept();   // a letter is no part of a date
            return;
        }
        if (!digitato_.isEmpty())
            ConcludiDigitazione();
        break;
    }
    QDateEdit::keyPressEvent(e);
}

void DTPicker::focusOutEvent(QFocusEvent *e)
{
    if (!digitato_.isEmpty())
        ConcludiDigitazione();
    QDateEdit::focusOutEvent(e);
}

QValidator::State DTPicker::validate(QString &input, int &pos) const
{
    if (!digitato_.isEmpty())
        return QValidator::Intermediate;
    return QDateEdit::validate(input, pos);
}

void DTPicker::fixup(QString &input) const
{
    if (digitato_.isEmpty())
        QDateEdit::fixup(input);
}
