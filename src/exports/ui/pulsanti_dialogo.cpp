#include "exports/ui/pulsanti_dialogo.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

std::array<QPushButton *, 2> PulsantiOkAnnulla(QWidget *finestra, QBoxLayout *riga, std::function<void(int)> clic)
{
    std::array<QPushButton *, 2> p{};
    for (int i = 0; i < 2; ++i) {
        p[std::size_t(i)] = new QPushButton(i == 0 ? QStringLiteral("Ok") : QStringLiteral("Annulla"), finestra);
        p[std::size_t(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        QObject::connect(p[std::size_t(i)], &QPushButton::clicked, finestra, [clic, i] { clic(i); });
        riga->addWidget(p[std::size_t(i)]);
    }
    p[0]->setDefault(true);
    return p;
}

void SelezionaTestoAlFuoco(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn) {
        if (auto *casella = qobject_cast<QLineEdit *>(o))
            QTimer::singleShot(0, casella, &QLineEdit::selectAll);
    }
}
