#include "documents/relazione_calcolo/relazione_calcolo.h"

#include "documents/relazione_calcolo/schede.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"

#include <cmath>

DimensioniTwips DimensioniPlanimetria(float dx, float dy)
{
    DimensioniTwips d;
    // The longer side takes 12000 twips; the other follows the drawing's proportions.
    if (dy > dx) {
        d.altezza = 12000;
        if (dy > 0)
            d.larghezza = double(dx) * d.altezza / double(dy);
    } else {
        d.larghezza = 12000;
        if (dx > 0)
            d.altezza = double(dy) * d.larghezza / double(dx);
    }
    return d;
}

std::optional<RiquadroImmagine> RiquadroPlanimetria(int w, int h, int W, int H)
{
    if (w <= 0 || h <= 0 || W <= 0 || H <= 0)
        return std::nullopt;
    const double altezzaAPienaLarghezza = double(W) * h / w;
    if (H < altezzaAPienaLarghezza)
        return RiquadroImmagine{int(std::lround(double(H) * w / h)), H};
    return RiquadroImmagine{W, int(std::lround(altezzaAPienaLarghezza))};
}

namespace {

bool Usato(const QString &usato) { return usato == QLatin1String("S"); }
bool Trattino(const QString &t) { return t.trimmed() == QLatin1String("-"); }

} // namespace

void ScriviCapitoloStrutture(ControlloTesto &ctl)
{
    int n = 0;
    for (int i = 1; i <= MaxStruttureEdilizieTipo; ++i)
        n += Usato(StruttureEdilizieTipo[size_t(i)].usato) ? 1 : 0;
    if (n == 0)
        return;
    ctl.InserisciTesto(QStringLiteral("\f"));
    for (int i = 1; i <= n; ++i) {
        const StrutturaEdiliziaTipo &s = StruttureEdilizieTipo[size_t(i)];
        if (!Usato(s.usato) || Trattino(s.descrizione) || Trattino(s.categoria))
            continue;
        // The sheet prints the project's type itself; the archive window's selection stays the user's.
        ScriviSchedaStruttura(ctl, i);
        if (i < n)
            ctl.InserisciTesto(QStringLiteral("\f"));
    }
}

void ScriviCapitoloPontiTermici(ControlloTesto &ctl)
{
    int n = 0;
    for (int i = 1; i <= MaxPontiTermiciTipo; ++i)
        n += Usato(PontiTermiciTipo[size_t(i)].usato) ? 1 : 0;
    if (n == 0)
        return;
    ctl.InserisciTesto(QStringLiteral("\f"));
    for (int i = 1; i <= n; ++i) {
        const PonteTermicoTipo &p = PontiTermiciTipo[size_t(i)];
        if (!Usato(p.usato) || Trattino(p.descrizione) || Trattino(p.tipologia))
            continue;
        ScriviSchedaPonteTermico(ctl, i);
        if (i < n)
            ctl.InserisciTesto(QStringLiteral("\r\n\r\n"));
    }
}
