// "Sottosistema di distribuzione": the building's distribution balance and a block per pipe section
// of the heating network, as the last calculation left them.
#pragma once

class ControlloTesto;

void GeneraDocumentoDistribuzione(ControlloTesto &ctl);
