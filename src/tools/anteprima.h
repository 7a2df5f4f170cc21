// The print preview's rules without a window: the buttons and the page label, the fitted zoom of a
// page box, and the layout of the page boxes and scroll bars in twips for the three zoom levels
// (0 fitted to the window, 1 at 75 %, 2 at 100 %).
#pragma once

#include <QString>

struct ComandiAnteprima {
    bool successiva = false, precedente = false, duePagine = false, zoomIn = false, zoomOut = false;
    QString etichetta;   // "Pagina n di m"
};
ComandiAnteprima AggiornaComandiAnteprima(int pagina, int pagine, int livello);

// The zoom factor (per cent) at which a page fills a box: the smaller of the two ratios, each
// rounded; 0 when the box is under 10 % (it stays blank).
int AdattaZoomPagina(int larghezzaBox, int altezzaBox, int larghezzaPagina, int altezzaPagina);

struct RettangoloTwips {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const RettangoloTwips &) const = default;
};

struct BarraScorrimento {
    bool visibile = false, abilitata = false;
    int massimo = 0, passoGrande = 0, passoPiccolo = 0;
};

struct DisposizioneAnteprima {
    RettangoloTwips area;              // picMain, after giving up the bars' room
    RettangoloTwips pagina1, pagina2;  // pagina2 only in two-page mode at level 0
    bool secondaPagina = false;
    BarraScorrimento orizzontale, verticale;
};

struct MisureAnteprima {
    int larghezzaInterna = 0, altezzaInterna = 0;   // the window's inner size
    int altezzaPulsanti = 0;                        // the button bar across the top
    int larghezzaBarraV = 0, altezzaBarraH = 0;     // the scroll bars' thickness
    int larghezzaPagina = 0, altezzaPagina = 0;     // the document's page
};

// `posizioneH` and `posizioneV` are the scroll bars' positions (levels 1 and 2). The boxes keep
// `precedente`'s sizes where the fitted size would not be above 0.
DisposizioneAnteprima DisponiAnteprima(const MisureAnteprima &m, int livello, bool duePagine, int posizioneH,
                                       int posizioneV, const DisposizioneAnteprima &precedente = {});

// A left click released over a page box: the new level and page, and the scroll positions that
// bring the clicked spot into view; nothing when the click changes nothing.
struct ClicAnteprima {
    int livello = 0, pagina = 1;
    bool scorri = false;       // the scroll positions below apply
    double frazioneX = 0, frazioneY = 0;   // click position / box size before the change
};
struct StatoClic {
    int livello = 0, pagina = 1, pagine = 1;
    bool maiuscolo = false;
    bool secondaBox = false;   // the click is on the right page
    int x = 0, y = 0, larghezzaBox = 1, altezzaBox = 1;
};
bool ClicSuPagina(const StatoClic &s, ClicAnteprima &esito);
