// The date picker: a date typed or chosen from a calendar, shown in the locale's short form. It may also
// show no date at all (a field that holds none), until a date is set or chosen.
#pragma once

#include <QDate>
#include <QDateEdit>

class DTPicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DTPicker(QWidget *parent = nullptr);

    // The date shown; an invalid date while the picker shows none.
    QDate Value() const { return Vuoto() ? QDate() : date(); }
    // Setting the date from code raises Change too, as it always did. An invalid date changes nothing.
    void SetValue(const QDate &data);
    // Shows no date; raises Change when a date was shown.
    void Svuota();
    bool Vuoto() const { return date() == minimumDate(); }

signals:
    void Change();

protected:
    void childEvent(QChildEvent *e) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
};
