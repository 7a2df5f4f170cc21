#include "platform/ui/selettore_data.h"

#include <QLocale>

DTPicker::DTPicker(QWidget *parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    // Four-digit years whatever the locale's short form says.
    QString forma = QLocale().dateFormat(QLocale::ShortFormat);
    if (!forma.contains(QLatin1String("yyyy")))
        forma.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    setDisplayFormat(forma);
    setMinimumDate(QDate(1753, 1, 1));
    setDate(QDate::currentDate());
    connect(this, &QDateEdit::dateChanged, this, [this] { emit Change(); });
}

void DTPicker::SetValue(const QDate &data)
{
    if (data.isValid())
        setDate(data);
}
