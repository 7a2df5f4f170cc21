#include "tools/anteprima.h"

#include <algorithm>
#include <cmath>

namespace {
int Tondo(double v) { return int(std::lround(v)); }
} // namespace

ComandiAnteprima AggiornaComandiAnteprima(int pagina, int pagine, int livello)
{
    ComandiAnteprima c;
    c.successiva = pagina < pagine;
    c.precedente = pagina > 1;
    c.duePagine = livello == 0 && pagine > 1;
    c.zoomIn = livello < 2;
    c.zoomOut = livello > 0;
    c.etichetta = QStringLiteral("Pagina %1 di %2").arg(pagina).arg(pagine);
    return c;
}

int AdattaZoomPagina(int larghezzaBox, int altezzaBox, int larghezzaPagina, int altezzaPagina)
{
    if (larghezzaPagina <= 0 || altezzaPagina <= 0)
        return 0;
    const int verticale = Tondo(100.0 * altezzaBox / altezzaPagina);
    const int orizzontale = Tondo(100.0 * larghezzaBox / larghezzaPagina);
    const int zoom = std::min(verticale, orizzontale);
    return zoom < 10 ? 0 : zoom;
}

DisposizioneAnteprima DisponiAnteprima(const MisureAnteprima &m, int livello, bool duePagine, int posizioneH,
                                       int posizioneV, const DisposizioneAnteprima &precedente)
{
    DisposizioneAnteprima d;
    d.pagina1 = precedente.pagina1;
    d.pagina2 = precedente.pagina2;
    d.area = {0, m.altezzaPulsanti, m.larghezzaInterna, std::max(0, m.altezzaInterna - m.altezzaPulsanti)};
    const double pw = m.larghezzaPagina, ph = m.altezzaPagina;
    if (pw <= 0 || ph <= 0)
        return d;
    const int W = d.area.w, H = d.area.h;
    if (livello == 0) {
        d.secondaPagina = duePagine;
        if (!duePagine) {
            int h = Tondo(H - 300.0), w = Tondo(h * pw / ph);
            int x = 0, y = 0;
            if (W - 300 >= w) {
                y = 100;
                x = Tondo((W - w) / 2.0);
            } else {
                w = Tondo(W - 300.0);
                h = Tondo(w * ph / pw);
                x = 100;
                y = Tondo((H - h) / 2.0);
            }
            if (w > 0 && h > 0)
                d.pagina1 = {x, y, w, h};
            else
                d.pagina1.x = x, d.pagina1.y = y;
        } else {
            int w = Tondo((W - 400.0) / 2.0), h = Tondo(w * ph / pw);
            int x1 = 0, x2 = 0, y = 0;
            if (H - 300 >= h) {
                x1 = 100;
                x2 = w + 200;
                y = Tondo((H - h) / 2.0);
            } else {
                h = Tondo(H - 300.0);
                w = Tondo(h * pw / ph);
                y = 100;
                const int spazio = Tondo((W - 2.0 * w) / 3.0);
                x1 = spazio;
                x2 = 2 * spazio + w;
            }
            if (w > 0 && h > 0) {
                d.pagina1 = {x1, y, w, h};
                d.pagina2 = {x2, y, w, h};
            }
        }
        return d;
    }
    // Levels 1 and 2: one box at the level's scale, scrolled.
    const double scala = livello == 1 ? 0.75 : 1.0;
    d.pagina1.w = Tondo(pw * scala);
    d.pagina1.h = Tondo(ph * scala);
    d.orizzontale.visibile = d.verticale.visibile = true;
    const auto Barra = [](BarraScorrimento &b, int box, int visibile) {
        b.massimo = std::max(0, box + 200 - visibile);
        if (box + 200 > visibile) {
            b.passoGrande = Tondo(double(b.massimo) * visibile / (box + 200));
            b.passoPiccolo = Tondo(0.2 * b.massimo);
        }
    };
    Barra(d.orizzontale, d.pagina1.w, W);
    Barra(d.verticale, d.pagina1.h, H);
    d.area.w = std::max(0, W - m.larghezzaBarraV);
    d.area.h = std::max(0, H - m.altezzaBarraH);
    const int cx = Tondo((d.area.w - d.pagina1.w) / 2.0), cy = Tondo((d.area.h - d.pagina1.h) / 2.0);
    // Centred where it fits with room to spare, else placed by its scroll bar.
    const auto Colloca = [](int &bordo, BarraScorrimento &b, int centro, int posizione) {
        b.abilitata = centro <= 99;
        bordo = b.abilitata ? 100 - std::clamp(posizione, 0, b.massimo) : centro;
    };
    Colloca(d.pagina1.x, d.orizzontale, cx, posizioneH);
    Colloca(d.pagina1.y, d.verticale, cy, posizioneV);
    return d;
}

bool ClicSuPagina(const StatoClic &s, ClicAnteprima &esito)
{
    esito.livello = s.livello;
    esito.pagina = s.pagina;
    esito.frazioneX = s.larghezzaBox > 0 ? double(s.x) / s.larghezzaBox : 0;
    esito.frazioneY = s.altezzaBox > 0 ? double(s.y) / s.altezzaBox : 0;
    if (s.secondaBox) {
        if (s.pagina >= s.pagine || s.maiuscolo)
            return false;
        esito.pagina = s.pagina + 1;
        esito.livello = 1;
    } else if (s.maiuscolo) {
        if (s.livello == 0)
            return false;
        esito.livello = s.livello - 1;
    } else {
        if (s.livello == 2)
            return false;
        esito.livello = s.livello + 1;
    }
    esito.scorri = esito.livello > 0;
    return true;
}
