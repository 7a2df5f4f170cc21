#include "platform/ui/barra_strumenti.h"

#include "platform/lista_immagini.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>

BarraStrumenti::BarraStrumenti(QWidget *parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
}

void BarraStrumenti::SetImageList(const ListaImmagini *immagini)
{
    immagini_ = immagini;
    for (auto &[chiave, p] : pulsanti_)
        MostraImmagine(p);
}

void BarraStrumenti::MostraImmagine(Pulsante &p)
{
    const QImage immagine = immagini_ ? immagini_->Immagine(p.immagine) : QImage();
    p.azione->setIcon(immagine.isNull() ? QIcon() : QIcon(QPixmap::fromImage(immagine)));
    // A button without its picture still shows what it does.
    p.azione->setText(immagine.isNull() ? p.azione->toolTip() : QString());
}

bool BarraStrumenti::AggiungiPulsante(const QString &chiave, const QString &suggerimento, Stile stile,
                                      const QString &immagine)
{
    if (stile == tbrSeparator) {
        AggiungiSeparatore();
        return true;
    }
    if (chiave.isEmpty() || Esiste(chiave))
        return false;
    QAction *a = addAction(QString());
    a->setToolTip(suggerimento);
    a->setCheckable(stile == tbrCheck);
    connect(a, &QAction::triggered, this, [this, chiave] { emit ButtonClick(chiave); });
    Pulsante &p = pulsanti_[chiave] = {a, immagine.isEmpty() ? chiave : immagine};
    MostraImmagine(p);
    return true;
}

void BarraStrumenti::AggiungiSeparatore() { addSeparator(); }

QAction *BarraStrumenti::Azione(const QString &chiave) const
{
    const auto i = pulsanti_.find(chiave);
    return i == pulsanti_.end() ? nullptr : i->second.azione;
}

bool BarraStrumenti::Enabled(const QString &chiave) const
{
    const QAction *a = Azione(chiave);
    return a && a->isEnabled();
}

void BarraStrumenti::SetEnabled(const QString &chiave, bool attivo)
{
    if (QAction *a = Azione(chiave))
        a->setEnabled(attivo);
}

int BarraStrumenti::Value(const QString &chiave) const
{
    const QAction *a = Azione(chiave);
    return a && a->isChecked() ? tbrPressed : tbrUnpressed;
}

void BarraStrumenti::SetValue(const QString &chiave, int valore)
{
    if (QAction *a = Azione(chiave); a && a->isCheckable())
        a->setChecked(valore == tbrPressed);
}

QString BarraStrumenti::Image(const QString &chiave) const
{
    const auto i = pulsanti_.find(chiave);
    return i == pulsanti_.end() ? QString() : i->second.immagine;
}

void BarraStrumenti::SetImage(const QString &chiave, const QString &immagine)
{
    const auto i = pulsanti_.find(chiave);
    if (i == pulsanti_.end())
        return;
    i->second.immagine = immagine;
    MostraImmagine(i->second);
}

QString BarraStrumenti::ToolTipText(const QString &chiave) const
{
    const QAction *a = Azione(chiave);
    return a ? a->toolTip() : QString();
}

void BarraStrumenti::SetToolTipText(const QString &chiave, const QString &testo)
{
    const auto i = pulsanti_.find(chiave);
    if (i == pulsanti_.end())
        return;
    i->second.azione->setToolTip(testo);
    MostraImmagine(i->second);
}

bool BarraStrumenti::ButtonVisible(const QString &chiave) const
{
    const QAction *a = Azione(chiave);
    return a && a->isVisible();
}

void BarraStrumenti::SetButtonVisible(const QString &chiave, bool visibile)
{
    if (QAction *a = Azione(chiave))
        a->setVisible(visibile);
}
