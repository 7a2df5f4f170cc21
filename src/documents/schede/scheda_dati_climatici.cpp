#include "documents/schede/scheda_dati_climatici.h"

#include "documents/documento.h"
#include "documents/immagini_documento.h"
#include "documents/tabelle.h"
#include "documents/tabelle_archivio.h"
#include "model/dati_climatici.h"
#include "platform/controllo_testo.h"
#include "platform/valori.h"

#include <cmath>

namespace {

void Riga(ControlloTesto &ctl, const char *etichetta, QString valore, const QImage &immagine = QImage())
{
    ScriviRigaDueColonne(ctl, QString::fromUtf8(etichetta), valore, immagine);
}

QString F(double v, const char16_t *formato) { return FormatoValore(v, QString::fromUtf16(formato)); }

} // namespace

QString GradiPrimi(double v)
{
    const double gradi = std::floor(v);
    return Formato(gradi, u"00") + QStringLiteral("° ") + Formato(std::round((v - gradi) * 100), u"00") + QLatin1Char('\'');
}

void ScriviSchedaDatiClimaticiRecord(ControlloTesto &ctl, const TipoDatiClimatici &d, const GraficiDatiClimatici &grafici)
{
    const bool archivio = d.ID > 0;
    if (!archivio)
        ctl.InserisciTesto(QStringLiteral("\f"));
    ctl.SetAllineamento(2);
    ctl.SetDimensioneFont(14);
    ctl.SetGrassetto(true);
    ctl.InserisciTesto(QStringLiteral("Scheda dati climatici\r\n"));
    ctl.SetGrassetto(false);
    ctl.SetDimensioneFont(10);
    ctl.InserisciTesto(QStringLiteral("\r\n"));
    ctl.SetAllineamento(0);

    IniziaTabellaDueColonne(ctl);
    Riga(ctl, "Comune", d.comune.trimmed());
    Riga(ctl, "Provincia", d.provincia.trimmed());
    Riga(ctl, "Regione", d.regione.trimmed());
    Riga(ctl, "Codice catasto", d.CodiceCatasto.trimmed());
    Riga(ctl, "Codice ISTAT", d.Istat.trimmed());
    Riga(ctl, "CAP", d.CAP.trimmed());
    Riga(ctl, "Altezza sul livello del mare [m]", F(d.altezza_slm, u"###,##0"));
    Riga(ctl, "Latitudine", GradiPrimi(d.latitudine));
    Riga(ctl, "Longitudine", GradiPrimi(d.longitudine));
    Riga(ctl, "Gradi giorno [GG]", F(d.gradi_giorno, u"###,##0"));
    Riga(ctl, "Zona climatica", d.zona_climatica);
    Riga(ctl, "Periodo convenzionale di riscaldamento [giorni]", F(d.periodo_riscaldamento, u"###,##0"));
    Riga(ctl, "Velocità media del vento [m/s]", F(d.velocita_del_vento, u"###,##0.0##"));
    Riga(ctl, "Zona di vento", d.zona_ventosa);
    Riga(ctl, "Temperatura esterna di riferimento [°C]", F(d.temprif, u"#0.0"));
    Riga(ctl, "Latitudine GIS", F(d.lat, u"####0.0000"));
    Riga(ctl, "Longitudine GIS", F(d.lng, u"####0.0000"));
    double somma = 0;
    for (int m = 1; m <= 12; ++m)
        somma += d.temperature_esterne[std::size_t(m)];
    Riga(ctl, "Temperatura esterna media annuale [°C]", F(std::round(somma / 12 * 10) / 10, u"#0.0"));
    ChiudiTabellaDueColonne(ctl);

    ctl.SetDimensioneFont(8);
    ctl.InserisciTesto(QStringLiteral("\r\nTabelle della temp. media mensile dell'aria, dell 'irradiazione su sup. orizzontali e "
                                      "verticali e delle pressioni parziali del vapore d 'acqua\r\n"));
    ctl.SetDimensioneFont(10);
    IniziaTabellaCinqueColonne(ctl);
    ScriviIntestazioneTabellaDatiClimatici(ctl);
    ChiudiTabellaDatiClimatici(ctl);
    IniziaTabellaUndiciColonne(ctl);
    ScriviIntestazioneTabellaIrradiazioni(ctl);
    const IrraggiamentiMensili &I = d.irraggiamenti;
    for (int m = 1; m <= 12; ++m) {
        const auto irr = [&](int tipo) { return double(I[std::size_t(m)][std::size_t(tipo)]); };
        std::array<QString, 11> t;
        t[0] = IntestazioneMese(m);
        t[1] = F(d.temperature_esterne[std::size_t(m)], u"#0.0");
        t[2] = F(irr(2), u"#0.0");
        t[3] = F(irr(1), u"#0.0");
        t[4] = F(irr(1) + irr(2), u"#0.0");
        for (int k = 3; k <= 7; ++k)
            t[std::size_t(k + 2)] = F(irr(k), u"#0.0");
        t[10] = F(d.pressioni[std::size_t(m)], u"########0");
        ScriviRigaIrradiazioni(ctl, t);
    }
    ChiudiTabellaIrradiazioni(ctl);

    ctl.InserisciTesto(QStringLiteral("\r\n"));
    IniziaTabellaDueColonne(ctl);
    Riga(ctl, " ", QStringLiteral(" "));
    if (archivio) {
        Riga(ctl, "Grafico temperature", QString(), grafici.temperature);
        Riga(ctl, "Grafico irradiazioni", QString(), grafici.irradiazioni);
        Riga(ctl, "Grafico pressioni", QString(), grafici.pressioni);
    }
    ChiudiTabellaDueColonne(ctl);

    if (!d.mappa.isEmpty()) {
        ctl.SetAllineamento(0);
        // Two thirds of the printable width in twips, as the other scaled pictures of the documents
        // give their boxes (in hundredths of a millimetre the map came out wider than the page).
        const int w = int(std::lround(ctl.LarghezzaStampabile() * 2.0 / 3.0));
        const QImage mappa = QImage::fromData(d.mappa);
        if (mappa.width() > 0)
            InserisciImmagineScalata(ctl, mappa, w, int(std::lround(double(mappa.height()) * w / mappa.width())));
        ctl.InserisciTesto(QStringLiteral("\r\n\r\n\r\n"));
    }
}
