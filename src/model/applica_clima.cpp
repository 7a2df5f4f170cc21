/*
 * Builds a fresh site record from the source, completes it with two archive pictures, moves it
 * into the global project and only then asks whether the project can hold it. A refusal ends in a
 * message and false; the project window is redrawn only on acceptance.
 */
#include "model/applica_clima.h"

#include "model/clima.h"
#include "model/dati_climatici.h"
#include "model/finestra_progetto.h"
#include "model/limiti_campi.h"
#include "model/messaggi.h"
#include "model/progetto.h"

bool ApplicaDatiClimatici(const TipoDatiClimatici &s)
{
    // Filled field by field rather than copied whole, so whatever is not listed below keeps its
    // default instead of following the source into the project.
    TipoDatiClimatici n;
    n.comune = s.comune;
    n.provincia = s.provincia;
    n.regione = s.regione;
    n.Istat = s.Istat;
    n.CodiceCatasto = s.CodiceCatasto;
    n.CAP = s.CAP;
    n.altezza_slm = s.altezza_slm;
    n.gradi_giorno = s.gradi_giorno;
    n.periodo_riscaldamento = s.periodo_riscaldamento;
    n.latitudine = s.latitudine;
    n.longitudine = s.longitudine;
    n.lat = s.lat;
    n.lng = s.lng;
    n.zona_climatica = s.zona_climatica;
    n.velocita_del_vento = s.velocita_del_vento;
    n.direzione_del_vento = s.direzione_del_vento;
    n.zona_ventosa = s.zona_ventosa;
    n.temprif = s.temprif;
    n.temperatura_max_estiva = s.temperatura_max_estiva;
    n.ampiezza_max_estiva = s.ampiezza_max_estiva;
    // Months and irradiation rows count from 1; element 0 of each table is left at its default.
    for (std::size_t m = 1; m <= 12; ++m) {
        n.temperature_esterne[m] = s.temperature_esterne[m];
        n.pressioni[m] = s.pressioni[m];
        n.escursioni[m] = s.escursioni[m];
        for (std::size_t r = 1; r <= 7; ++r)
            n.irraggiamenti[m][r] = s.irraggiamenti[m][r];
    }
    n.immagine = s.immagine;
    // Without an archive the two pictures stay at their defaults and the record is still applied.
    if (ArchivioDatiClimatici *a = archivioDatiClimatici()) {
        // Bound values: a region such as "Valle d'Aosta" needs no quoting.
        n.immagineRegione = a->ImmagineRegione(n.regione.trimmed()).toByteArray();
        n.immagineProvincia = a->ImmagineProvincia(n.provincia.trimmed()).toByteArray();
    }
    // A record the project could not hold stays out of it: the saved file would not open again.
    CopiaDaArchivio controllo;
    // Nothing below puts the previous record back, so leaving the project unchanged on refusal
    // rests on controllo, which has to exist before this assignment.
    DatiProgetto.DatiClimatici = std::move(n);
    // The label is made from s because n has just been moved from.
    if (const std::optional<QString> rifiuto =
            controllo.Rifiuto(QStringLiteral("dei dati climatici"),
                              QStringLiteral("«%1» (Istat %2)").arg(s.comune.trimmed(), s.Istat.trimmed()))) {
        messaggi().Mostra(*rifiuto, Pulsanti::Ok, Icona::Critico, QString());
        return false;
    }
    finestraProgetto().VisualizzaProgetto();
    return true;
}
