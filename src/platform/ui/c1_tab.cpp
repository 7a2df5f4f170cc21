#include "platform/ui/c1_tab.h"

#include <QTabBar>

C1Tab::C1Tab(QWidget *parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, &C1Tab::Cambiata);
}

QString C1Tab::Caption() const
{
    QStringList parti;
    for (int i = 0; i < numero_; ++i)
        parti << tabText(i);
    return parti.join(QLatin1Char('|'));
}

void C1Tab::SetCaption(const QString &didascalie)
{
    const QStringList parti = didascalie.split(QLatin1Char('|'));
    const int prima = corrente_;
    riporta_ = true;
    while (count() < parti.size()) {
        auto *pagina = new QWidget(this);
        addTab(pagina, QString());
    }
    while (chiavi_.size() < count())
        chiavi_ << QString();
    visibili_.resize(std::size_t(count()), true);
    numero_ = int(parti.size());
    for (int i = 0; i < count(); ++i) {
        if (i < numero_)
            setTabText(i, parti[i]);
        QTabWidget::setTabVisible(i, i < numero_ && visibili_[std::size_t(i)]);
    }
    if (currentIndex() >= numero_ || (currentIndex() >= 0 && !isTabVisible(currentIndex())))
        setCurrentIndex(0);
    riporta_ = false;
    corrente_ = currentIndex();
    // A page taken away moves the control to another one: the window hears of it as of a switch,
    // which it cannot refuse.
    if (prima >= 0 && corrente_ != prima) {
        bool annulla = false;
        emit Switch(prima, corrente_, &annulla);
        emit Click();
    }
}

QString C1Tab::TabCaption(int pagina) const
{
    return pagina >= 0 && pagina < numero_ ? tabText(pagina) : QString();
}

int C1Tab::CurrTab() const { return numero_ > 0 ? currentIndex() : -1; }

void C1Tab::SetCurrTab(int pagina)
{
    if (pagina < 0 || pagina >= numero_ || pagina == currentIndex())
        return;
    setCurrentIndex(pagina);
}

void C1Tab::Cambiata(int pagina)
{
    if (riporta_ || pagina == corrente_)
        return;
    bool annulla = false;
    emit Switch(corrente_, pagina, &annulla);
    if (annulla && corrente_ >= 0 && corrente_ < count()) {
        riporta_ = true;
        setCurrentIndex(corrente_);
        riporta_ = false;
        return;
    }
    corrente_ = pagina;
    emit Click();
}

QWidget *C1Tab::Pagina(int pagina) const { return pagina >= 0 && pagina < count() ? widget(pagina) : nullptr; }

QString C1Tab::TabKey(int pagina) const
{
    return pagina >= 0 && pagina < chiavi_.size() ? chiavi_[pagina] : QString();
}

void C1Tab::SetTabKey(int pagina, const QString &chiave)
{
    if (pagina >= 0 && pagina < chiavi_.size())
        chiavi_[pagina] = chiave;
}

int C1Tab::TabDaChiave(const QString &chiave) const
{
    for (int i = 0; i < numero_; ++i)
        if (chiavi_[i] == chiave)
            return i;
    return -1;
}

bool C1Tab::TabVisible(int pagina) const
{
    return pagina >= 0 && pagina < numero_ && visibili_[std::size_t(pagina)];
}

void C1Tab::SetTabVisible(int pagina, bool visibile)
{
    if (pagina < 0 || pagina >= numero_)
        return;
    visibili_[std::size_t(pagina)] = visibile;
    QTabWidget::setTabVisible(pagina, visibile);
}

bool C1Tab::TabEnabled(int pagina) const { return pagina >= 0 && pagina < numero_ && isTabEnabled(pagina); }

void C1Tab::SetTabEnabled(int pagina, bool attivo)
{
    if (pagina >= 0 && pagina < numero_)
        setTabEnabled(pagina, attivo);
}
