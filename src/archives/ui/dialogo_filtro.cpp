#include "archives/ui/dialogo_filtro.h"

#include "dialogs/fornitore_dialoghi.h"
#include "platform/ui/genitore_dialoghi.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

DialogoFiltroArchivio::DialogoFiltroArchivio(const OpzioniFiltro &opzioni, QWidget *parent)
    : QDialog(parent), o_(opzioni)
{
    setWindowTitle(QStringLiteral("Filtro in base a selezione"));
    auto *strato = new QVBoxLayout(this);
    auto *cornice = new QGroupBox(QStringLiteral("Filtra per"), this);
    cornice->setObjectName(QStringLiteral("Frame1"));
    auto *griglia = new QGridLayout(cornice);
    // The option of row 0 types into Text1(1), the one of row 1 into Text1(0).
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(QString::fromUtf8(opzioni.didascalie[i]), cornice);
        Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Text1[1 - i] = new QLineEdit(cornice);
        Text1[1 - i]->setObjectName(QStringLiteral("Text1(%1)").arg(1 - i));
        Text1[1 - i]->setEnabled(false);
        griglia->addWidget(Option1[i], i, 0);
        griglia->addWidget(Text1[1 - i], i, 1);
    }
    Text1[1]->setMaxLength(50);
    Text1[0]->installEventFilter(this);
    Text1[1]->installEventFilter(this);
    strato->addWidget(cornice);
    auto *pulsanti = new QHBoxLayout;
    Ok = new QPushButton(QStringLiteral("Ok"), this);
    Ok->setObjectName(QStringLiteral("Command1(0)"));
    Ok->setDefault(true);
    Ok->setEnabled(false);
    Annulla = new QPushButton(QStringLiteral("Annulla"), this);
    Annulla->setObjectName(QStringLiteral("Command1(1)"));
    pulsanti->addStretch();
    pulsanti->addWidget(Ok);
    pulsanti->addWidget(Annulla);
    strato->addLayout(pulsanti);

    for (int i = 0; i < 2; ++i) {
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] {
            Ok->setEnabled(false);
            Text1[0]->setEnabled(false);
            Text1[1]->setEnabled(false);
            Text1[1 - i]->setEnabled(true);
            Text1[1 - i]->setFocus();
            Text1[1 - i]->selectAll();
        });
        connect(Text1[i], &QLineEdit::textChanged, this,
                [this] { Ok->setEnabled(OkFiltroAbilitato(Text1[0]->text(), Text1[1]->text())); });
    }
    connect(Ok, &QPushButton::clicked, this, [this] {
        const int opzione = Option1[0]->isChecked() ? 0 : Option1[1]->isChecked() ? 1 : -1;
        risposta_ = opzione < 0 ? std::nullopt : RispostaFiltro(o_, opzione, Text1[1 - opzione]->text());
        accept();
    });
    connect(Annulla, &QPushButton::clicked, this, [this] {
        risposta_.reset();
        reject();
    });
}

bool DialogoFiltroArchivio::eventFilter(QObject *o, QEvent *e)
{
    // Entering a box selects its whole text, however the focus came; after the click's own press,
    // which would otherwise place the caret over the selection.
    if (e->type() == QEvent::FocusIn)
        if (auto *box = qobject_cast<QLineEdit *>(o))
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
    return QDialog::eventFilter(o, e);
}

void RegistraDialoghiFiltro()
{
    const std::pair<const char *, const OpzioniFiltro *> dialoghi[] = {
        {"frmFiltroMateriali", &OpzioniFiltroMateriali()},
        {"frmFiltroGeneratori", &OpzioniFiltroGeneratori()},
    };
    for (const auto &[nome, opzioni] : dialoghi) {
        const OpzioniFiltro *o = opzioni;
        RegistraDialogo(QString::fromLatin1(nome), [o](const QVariantMap &) {
            DialogoFiltroArchivio d(*o, GenitoreDialoghi());
            d.exec();
            const std::optional<Predicato> p = d.Risposta();
            return p ? RispostaDialogo{true, ValoriDaPredicato(*p)} : RispostaDialogo{};
        });
    }
}
