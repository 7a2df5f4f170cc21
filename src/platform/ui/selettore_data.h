// The date picker: a date typed or chosen from a calendar, shown in the locale's short form.
#pragma once

#include <QDate>
#include <QDateEdit>

class DTPicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DTPicker(QWidget *parent = nullptr);

    QDate Value() const { return date(); }
    // Setting the date from code raises Change too, as it always did.
    void SetValue(const QDate &data);

signals:
    void Change();
};
