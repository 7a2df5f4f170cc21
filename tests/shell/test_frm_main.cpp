#include "model/messaggi.h"
#include "shell/frm_main.h"

#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>

#include <gtest/gtest.h>

TEST(frmMain, StartsWithTitleFrameAndStatusPanels)
{
    frmMain f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "Rododiz Ovuvidedivez 10");
    ASSERT_NE(f.mdiArea(), nullptr);
    EXPECT_EQ(f.centralWidget(), f.mdiArea());

    // The shell installs its messages implementation: status texts reach panel 1.
    messaggi().ScriviPannello(1, "Pronto");
    EXPECT_EQ(f.pannelloStato(1)->text(), "Pronto");
    EXPECT_EQ(messaggi().TestoPannello(1), "Pronto");
}
