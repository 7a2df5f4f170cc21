#include "documents/celle.h"

#include "documents/documento.h"

void SelezionaCella(ControlloTesto &ctl, int riga, int colonna)
{
    ctl.SelezionaTestoCella(DatiDocumento.IdTabellaCorrente, riga, colonna);
}

void OltreCella(ControlloTesto &ctl) { ctl.SetSelStart(ctl.SelStart() + ctl.SelLength() + 1); }

void EliminaRigheNonScritte(ControlloTesto &ctl)
{
    const int id = DatiDocumento.IdTabellaCorrente;
    const int righe = ctl.NumeroRigheTabella(id);
    const int prima = std::max(DatiDocumento.RigaTabellaCorrente, 1);
    for (int r = righe; r >= prima; --r) {
        ctl.SetSelStart(ctl.InizioCella(id, r, 1) - 1);
        ctl.SetSelLength(0);
        ctl.EliminaRighe();
    }
}

void AttributiChiusura(ControlloTesto &ctl, int colonne, const int *larghezze, bool salta)
{
    AttributiChiusura(ctl, DatiDocumento.IdTabellaCorrente, colonne, larghezze, salta);
}

void AttributiChiusura(ControlloTesto &ctl, int id, int colonne, const int *larghezze, bool salta)
{
    auto passo = [&](auto f) {
        if (salta)
            Salta(f);
        else
            f();
    };
    using C = ControlloTesto;
    passo([&] { ctl.SetAttributoCella(id, 0, 0, C::AllineamentoVerticale, 1); });
    passo([&] { ctl.SetAttributoCella(id, 0, 0, C::DistanzaSopra, 57); });
    passo([&] { ctl.SetAttributoCella(id, 0, 0, C::DistanzaSotto, 57); });
    passo([&] { ctl.SetAttributoCella(id, 0, 0, C::BordoTutti, 0); });
    for (int c = 1; c <= colonne; ++c)
        passo([&] { ctl.SetAttributoCella(id, 0, c, C::LarghezzaColonna, larghezze[c]); });
    passo([&] { ctl.SetAttributoCella(id, 0, 0, C::DistanzaSotto, 0); });
    passo([&] { ctl.SetAttributoCella(id, 0, 0, C::DistanzaSopra, 0); });
    passo([&] { ctl.SetAttributoCella(id, 0, 0, C::DistanzaDestra, 113); });
}
