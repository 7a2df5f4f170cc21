#include "project_file/lettura_sezioni.h"

#include "model/progetto.h"

void PreparaProgettoDaLeggere(Progetto &p)
{
    // A fresh instance holds empty tables; each list section sets its table's records itself.
    (void)p;
}

void LeggiSezioni(StatoLettura &s)
{
    LeggiZoneTermiche(s);
}

namespace {

// The slot a reference to `numero` goes to now; 0 (no reference) stays 0, a number the file did not
// keep becomes 0 with a note.
int Rimappa(int numero, const std::map<int, int> &mappa, ContestoLettura &ctx, const QString &dove)
{
    if (numero == 0)
        return 0;
    const auto it = mappa.find(numero);
    if (it != mappa.end())
        return it->second;
    ctx.Segnala(QStringLiteral("%1: riferimento a %2, che non esiste, tolto").arg(dove).arg(numero));
    return 0;
}

} // namespace

void ConcludiSezioni(StatoLettura &s)
{
    s.ctx.sezione = QStringLiteral("Riferimenti");
    // Spaces name their own zone.
    for (int i = 1; i <= MaxZoneTermiche; ++i) {
        ZonaTermica &z = s.p.ZoneTermiche[i];
        if (!SlotUsato(z.usato))
            continue;
        for (int k = 1; k <= MaxSpaziZona; ++k) {
            Spazio &sp = z.spazi[k];
            if (SlotUsato(sp.usato) && sp.zona_termica != 0)
                sp.zona_termica = Rimappa(sp.zona_termica, s.mappe.zone, s.ctx,
                                          QStringLiteral("spazio %1 della zona %2").arg(k).arg(i));
        }
    }
}
