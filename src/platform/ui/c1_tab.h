// The tab control of the windows: pages numbered from 0 in the order of their captions, given as one
// text with "|" between the pages; each page may carry a key string. Pages left out of a shorter
// caption are hidden, not destroyed, so what they hold comes back with a longer caption.
#pragma once

#include <QString>
#include <QTabWidget>

class C1Tab : public QTabWidget {
    Q_OBJECT
public:
    explicit C1Tab(QWidget *parent = nullptr);

    // "Elenco|Scheda": page 0 "Elenco", page 1 "Scheda".
    QString Caption() const;
    void SetCaption(const QString &didascalie);
    int NumTabs() const { return numero_; }
    QString TabCaption(int pagina) const;
    // The current page, -1 with none. Setting it from code raises Switch and Click as a click does.
    int CurrTab() const;
    void SetCurrTab(int pagina);
    // The widget of a page, where its controls go; nullptr beyond the pages.
    QWidget *Pagina(int pagina) const;
    QString TabKey(int pagina) const;
    void SetTabKey(int pagina, const QString &chiave);
    // The page of a key, compared exactly; -1 when none has it.
    int TabDaChiave(const QString &chiave) const;
    bool TabVisible(int pagina) const;
    void SetTabVisible(int pagina, bool visibile);
    bool TabEnabled(int pagina) const;
    void SetTabEnabled(int pagina, bool attivo);

signals:
    // Before the switch from OldTab to NewTab; *Cancel = true stays on OldTab.
    void Switch(int OldTab, int NewTab, bool *Cancel);
    // After the current page changed.
    void Click();

private:
    void Cambiata(int pagina);

    int numero_ = 0;
    int corrente_ = -1;
    bool riporta_ = false;
    QStringList chiavi_;
    std::vector<bool> visibili_;
};
