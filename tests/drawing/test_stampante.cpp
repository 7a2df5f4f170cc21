#include "drawing/ui/stampante.h"

#include <QPrinter>

#include <gtest/gtest.h>

TEST(PlotPrinter, PaperCodesAndAMissingPrinter)
{
    EXPECT_EQ(FormatoCartaDaCodice(9)->id(), QPageSize::A4);
    EXPECT_EQ(FormatoCartaDaCodice(8)->id(), QPageSize::A3);
    EXPECT_EQ(FormatoCartaDaCodice(1)->id(), QPageSize::Letter);
    EXPECT_FALSE(FormatoCartaDaCodice(999).has_value());
    QPrinter printer;
    const int copies = printer.copyCount();
    EXPECT_FALSE(ImpostaStampante(QStringLiteral("nessuna stampante con questo nome"), printer, 2, 8, 3));
    EXPECT_EQ(printer.copyCount(), copies) << "a refused set-up leaves the printer alone";
}
