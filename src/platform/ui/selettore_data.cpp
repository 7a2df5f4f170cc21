#include "platform/ui/selettore_data.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QLocale>

namespace {

// The day before the first date a user may choose stands for "no date", shown as one blank.
const QDate NessunaData(1752, 12, 31);

} // namespace

DTPicker::DTPicker(QWidget *parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    // Four-digit years whatever the locale's short form says.
    QString forma = QLocale().dateFormat(QLocale::ShortFormat);
    if (!forma.contains(QLatin1String("yyyy")))
        forma.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    setDisplayFormat(forma);
    setMinimumDate(NessunaData);
    setSpecialValueText(QStringLiteral(" "));
    setDate(QDate::currentDate());
    connect(this, &QDateEdit::dateChanged, this, [this] { emit Change(); });
    // An empty picker opens its calendar on this month, not on the date that stands for none.
    if (QCalendarWidget *c = calendarWidget())
        c->installEventFilter(this);
}

void DTPicker::SetValue(const QDate &data)
{
    if (data.isValid() && data > NessunaData)
        setDate(data);
}

void DTPicker::Svuota() { setDate(NessunaData); }

bool DTPicker::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::Show && oggetto == calendarWidget() && Vuoto()) {
        const QDate oggi = QDate::currentDate();
        calendarWidget()->setCurrentPage(oggi.year(), oggi.month());
    }
    return QDateEdit::eventFilter(oggetto, evento);
}
