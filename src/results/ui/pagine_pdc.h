// The heat-pump pages: the bin grids of the space-heating and the hot-water heat pump, each grid made
// when its page first needs it and kept while the window lives.
#pragma once

class frmDispersioni;

void RiempiGriglieBinPDC(frmDispersioni &finestra);
void RiempiGriglieBinPDCACS(frmDispersioni &finestra);
