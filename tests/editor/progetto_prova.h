// A small house for the project window's tests: three thermal zones with their walls, windows and
// bridges, a constant-temperature zone and an unheated zone, two structure types and a bridge type, on
// the defaults of a new project (boiler, hot water, site climate).
#pragma once

#include "model/dati_progetto.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"

#include <QBuffer>
#include <QImage>

// A picture as the project stores it: PNG bytes.
inline QByteArray Png(const QImage &figura)
{
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    figura.save(&b, "PNG");
    return png;
}

inline void RiempiCasaProva()
{
    SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
    NuovoProgetto();
    DatiProgetto.metodo_pt = 0;
    // Site irradiation, so that the equivalent solar areas are not zero.
    for (int m = 1; m <= 12; ++m)
        for (int k = 1; k <= 7; ++k)
            DatiProgetto.DatiClimatici.irraggiamenti[m][k] = 4.0f + m % 6 + k;
    DatiProgetto.DatiClimatici.latitudine = 45.04f;

    auto tipo = [](int i, const char *descrizione, float u, const char *tipos) {
        StruttureEdilizieTipo[i].usato = QStringLiteral("S");
        StruttureEdilizieTipo[i].descrizione = QString::fromUtf8(descrizione);
        StruttureEdilizieTipo[i].trasmittanza = u;
        StruttureEdilizieTipo[i].tipos = QString::fromLatin1(tipos);
    };
    tipo(1, "  Muro in laterizio isolato  ", 0.2834f, "O");
    tipo(2, "Finestra doppio vetro", 1.5f, "V");
    tipo(3, "Solaio su cantina", 0.61f, "O");
    PontiTermiciTipo[1].usato = QStringLiteral("S");
    PontiTermiciTipo[1].descrizione = QStringLiteral("Angolo tra pareti");
    PontiTermiciTipo[1].trasm_lin = 0.05f;

    const char *note[] = {"", "Soggiorno", "   ", "Camere"};
    const float volumi[] = {0, 12345.6f, 850.26f, 300};
    for (int z = 1; z <= 3; ++z) {
        ZonaTermica &t = ZoneTermiche[z];
        t.usato = QStringLiteral("S");
        t.Note = QString::fromUtf8(note[z]);
        t.temperatura_interna = 20;
        t.volume = volumi[z];
        t.volume_lordo = volumi[z] * 1.2f;
        t.superfice_utile = 280.4f;
        t.superficie = 850.25f;
        t.numero_ricambi_aria = 0.5f;
        t.capacita_termica = z == 1 ? -1000.0f : -999.0f;
        t.tipo_rendimento_emissione = z == 2 ? 1 : 0;
        t.rendimento_emissione = 0.93f;
        t.etac = z == 2 ? 0.97f : 0;
    }
    ZoneATemperaturaCostante[1].usato = QStringLiteral("S");
    ZoneATemperaturaCostante[1].temperatura_interna = 18;
    ZoneATemperaturaCostante[1].zona_termica = 0;
    ZoneATemperaturaCostante[1].volume = 120;
    ZoneNonRiscaldate[2].usato = QStringLiteral("S");
    ZoneNonRiscaldate[2].tipo_calcolo = 1;
    ZoneNonRiscaldate[2].Btrx = 0.8f;
    ZoneNonRiscaldate[2].zona_termica = 1;
    ZoneNonRiscaldate[2].volume = 55;

    auto struttura = [](int s, int zona, int tipoSlot, float area, const char *esposizione, int adiacenza,
                        const char *nota) {
        StrutturaEdilizia &e = StruttureEdilizie[s];
        e.usato = QStringLiteral("S");
        e.zona_termica = zona;
        e.struttura_tipo = tipoSlot;
        e.superficie = area;
        e.esposizione = QString::fromLatin1(esposizione);
        e.adiacenza = adiacenza;
        e.Note = QString::fromUtf8(nota);
        e.areaeq = 99;
    };
    struttura(1, 1, 1, 12345.6f, "S ", 1, "");
    struttura(2, 1, 2, 12.3f, "SO", 1, "Finestra sud");
    struttura(3, 2, 1, 40, "NS", 1, "");
    struttura(4, 3, 3, 60, "  ", 3000, "");
    struttura(5, 1000, 1, 10, "N ", 0, "");
    struttura(6, 1001, 1, 15, "E ", 500, "");
    struttura(7, 2002, 0, 20, "O ", 2002, "");
    struttura(12, 1, 1, 30, "E ", 1002, "");
    auto ponte = [](int v, int s, int tipoSlot, float l) {
        PontiTermici[v].usato = QStringLiteral("S");
        PontiTermici[v].struttura_edilizia = s;
        PontiTermici[v].ponte_tipo = tipoSlot;
        PontiTermici[v].lunghezza = l;
    };
    ponte(1, 1, 1, 12.5f);
    ponte(3, 12, 1, 4);
    ponte(4, 7, 0, 3);
    ponte(5, 0, 1, 2);
}
