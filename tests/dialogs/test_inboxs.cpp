// The general input box: its text from EsitoDialogo, the numeric key filter, Ok and Annulla.
#include "dialogs/inboxs.h"

#include "model/input.h"
#include "servizi_finestre/frm_msg_box.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

void Digita(QLineEdit *box, const QString &testo)
{
    for (const QChar ch : testo) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(box, &k);
    }
}

} // namespace

TEST(Inboxs, TakesTheAnswerTextAndFiltersNumericKeys)
{
    SeparatoreDecimale = QStringLiteral(",");
    EsitoDialogo = QStringLiteral("2,5");
    inboxs box;
    box.Carica();
    EXPECT_EQ(box.Text1->text(), "2,5");
    EXPECT_EQ(EsitoDialogo, "");
    EXPECT_TRUE(box.Command1[0]->isEnabled());
    box.Text1->clear();
    EXPECT_FALSE(box.Command1[0]->isEnabled());
    Digita(box.Text1, QStringLiteral("1a.-5"));
    EXPECT_EQ(box.Text1->text(), "1,5");   // no letters, no sign, "." as the decimal separator
    box.AmmettiNegativi = true;
    Digita(box.Text1, QStringLiteral("-"));
    EXPECT_EQ(box.Text1->text(), "1,5-");
    EXPECT_EQ(box.Text1->maxLength(), 15);
    box.Text1->setText(QStringLiteral("  7,25 "));
    box.Ok();
    EXPECT_EQ(EsitoDialogo, "7,25");

    inboxs altra;
    EsitoDialogo = QStringLiteral("x");
    altra.Carica();
    altra.Annulla();
    EXPECT_EQ(EsitoDialogo, "");
    SeparatoreDecimale = QStringLiteral(",");
}
