#include "documents/relazione_calcolo/relazione_calcolo.h"
#include "documents/relazione_calcolo/voci.h"

#include "documents/tabelle.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"

#include <cmath>
#include <initializer_list>
#include <vector>

using namespace relazione;

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The texts of the zone's list choices, by code; an empty text is a code without one.
const Elenco Terminali = {"Ventilconvettori idronici", "Terminali ad esp. diretta, unità int. sistemi split, ecc.",
                          "Armadi autonomi, ventilconvettori industriali, travi fredde",
                          "Bocchette in sist. ad aria can., anemostati, diff. a soff., ecc.",
                          "Pannelli isolati annegati a pavimento", "Pannelli isolati annegati a soffitto"};
const Elenco Regolazioni = {"Regolazione centralizzata ON-OFF", "Regolazione centralizzata modulante",
                            "Controllori zona - regolazione ON-OFF", "Controllori zona - regolazione modulante banda 2°C",
                            "Controllori zona - regolazione modulante banda 1°C", "Controllo sing. ambiente - regolazione ON-OFF",
                            "Controllo sing. ambiente - regolazione mod. banda 2°C",
                            "Controllo sing. ambiente - regolazione mod. banda 1°C"};
const Elenco ControlliIlluminazione = {
    "Senza sensore di occ.: acc. e spegn. manuale - Foc=1",
    "Senza sens. di occ.: acc. e speg. manuale con spegn..o gener. autom. - Foc=0.95",
    "Con sensore di occ.: acc. autom. e spegn. in dimming - Foc=0.95",
    "Con sensore di occ.: acc. e spegn. autom. - Foc=0.9",
    "Con sensore di occ.: acc. manuale e spegn. in dimming - Foc=0.9",
    "Con sensore di occ.: acc. manuale e spegn. in autom. - Foc=0.8"};
const Elenco TipologieIlluminazione = {
    "Ufficio 1 persona - Fa=0.4", "Ufficio 2-6 persone - Fa=0.3", "Open space con densità > 6 persone/30 m² - Fa=0",
    "Open space con densità > 6 persone/10 m² - Fa=0.2", "Corridoi - Fa=0.4", "Entrate, hall - Fa=0",
    "Showroom - Fa=0.6", "Bathroom - Fa=0.9", "Restroom - Fa=0.5", "Storage room/CED - Fa=0.9",
    "Locali tecnologici - Fa=0.98", "Fotocopie - Fa=0.5", "Sale conferenze - Fa=0.5", "", "Archivi - Fa=0.98"};
const Elenco Penetrazioni = {"Debole", "Media", "Forte"};
const Elenco ControlliLuce = {"Manuale", "Automatico"};

void Intestazione(ControlloTesto &ctl, const QString &titolo, int n)
{
    ctl.SetGrassetto(true);
    ctl.SetAllineamento(0);
    ctl.SetDimensioneFont(12);
    ctl.InserisciTesto(titolo + F(n, "##0") + CRLF);
}

void TabellaZonaTermica(ControlloTesto &ctl, const ZonaTermica &z)
{
    const RaffrescamentoZona &r = z.raffrescamento;
    IniziaTabellaDueColonne(ctl);
    Riga(ctl, "Temperatura interna [°C]", F(z.temperatura_interna, "#0.0"));
    Riga(ctl, "Volume netto [m³]", F(z.volume, "###,###,##0.0##"));
    Riga(ctl, "Volume lordo riscaldato [m³]", F(z.volume_lordo, "###,###,##0.0##"));
    Riga(ctl, "Superficie interna [m²]", F(z.superficie, "###,###,##0.00#"));
    Riga(ctl, "Superficie utile di pavimento [m²]", F(z.superfice_utile, "###,###,##0.0##"));
    Riga(ctl, z.tipo_ventilazione == 1 ? "Numero ricambi d'aria equivalenti [1/h]: " : "Numero ricambi d'aria [1/h]: ",
         F(z.numero_ricambi_aria, "#0.0"));
    Riga(ctl, "Capacità termica specifica [kJ/m² K]",
         z.capacita_termica == -1000.0f ? QStringLiteral("Calcolata") : F(z.capacita_termica, "###,###,###,##0.0"));
    Riga(ctl, "Rendimento di emissione",
         z.tipo_rendimento_emissione == 1 ? F(z.rendimento_emissione, "##0.0##") : QStringLiteral("Calcolato"));
    Riga(ctl, "Rendimento di regolazione", z.etac > 0 ? F(z.etac, "##0.0##") : QStringLiteral("Calcolato"));
    Riga(ctl, "Note descrittive", z.Note.trimmed());
    Riga(ctl, "Temperatura di raffrescamento [°C]", F(r.temperatura_raffrescamento, "##0.0"));

    if (r.ComboTipologiaTerminali >= 0) {
        Riga(ctl, "", QStringLiteral("Impianto di raffrescamento"));
        Riga(ctl, "Tipologia dei terminali", Voce(Terminali, r.ComboTipologiaTerminali));
        Riga(ctl, "Tipologia di regolazione", Voce(Regolazioni, r.ComboTipologiaRegolazione));
        // A heat pump that also cools describes the machine in its own section.
        if (DatiProgetto.dati11300.pompa_calore.CheckPDC_raffrescamento == 0) {
            Riga(ctl, "Potenza nominale [kW]", F(r.PotenzaMacchinaFrigorifera, "###,###,##0.0##"));
            Riga(ctl,
                 "Lunghezza equivalente della tubazione di aspirazione per il collegamento fra unità interna ed "
                 "unità esterna [m]",
                 F(r.lunghezza_equivalente, "######0.0"));
            Riga(ctl, "Percentuale della portata nominale dei canali dell'unità interna [%]",
                 F(r.percentuale_portata_nominale_interna, "######0"));
            Riga(ctl, "Percentuale della portata nominale dei canali dell'unità esterna [%]",
                 F(r.percentuale_portata_nominale_esterna, "######0"));
            Riga(ctl, "Percentuale portata acqua rispetto alla nominale [%]", F(r.percentuale_portata_acqua, "######0"));
            Riga(ctl, "Percentuale di glicole aggiunto all'acqua [%]", F(r.percentuale_portata_glicole, "######0"));
            Riga(ctl,
                 "Differenza di temperatura di riferimento fra acqua in ingresso ed in uscita all'evaporatore o al "
                 "condensatore [°C]",
                 F(r.differenza_temperatura_riferimento, "######0"));
            Riga(ctl, "Tipologia di sistema", Voce(SistemiMacchina, r.ComboTipologiaSistema));
            Riga(ctl, "Tipologia di macchina", Voce(TipiMacchina, r.ComboTipologiaMacchina));
            Riga(ctl, "Tipologia di azionamento", Voce(Azionamenti, r.ComboTipologiaAzionamento));
            Riga(ctl, "Velocità del ventilatore", Voce(VelocitaVentilatore, r.ComboVelocitaVentilatore));
            Riga(ctl, "Fattore di sporcamento [m²K/kW]", Voce(FattoriSporcamento, r.ComboFattoreSporcamento));
        }
    }

    // The power rounded to whole watts, halves to the even neighbour.
    if (z.impianto_installato_illuminazione != 0 && std::nearbyint(double(z.potenza_elettrica_illuminazione)) != 0) {
        Riga(ctl, "", QStringLiteral("Impianto di illuminazione"));
        Riga(ctl, "Potenza elettrica installata [W]", F(z.potenza_elettrica_illuminazione, "###########0.0"));
        Riga(ctl, "Illuminazione media di progetto [lx]", F(z.lx_illuminazione, "######0"));
        Riga(ctl, "Sistema di controllo", Voce(ControlliIlluminazione, z.sistema_controllo_illuminazione));
        Riga(ctl, "Tipologia di zona per l'illuminazione", Voce(TipologieIlluminazione, z.tipologia_zona_illuminazione));
        Riga(ctl, "Penetrazione di luce naturale", Voce(Penetrazioni, z.penetrazione_luce_illuminazione));
        Riga(ctl, "Sistema di controllo  luce naturale", Voce(ControlliLuce, z.controllo_luce_illuminazione));
    }
    ChiudiTabellaDueColonne(ctl);
    ctl.InserisciTesto(CRLF);
}

} // namespace

void ScriviCapitoloZoneTermiche(ControlloTesto &ctl)
{
    bool prima = true;
    for (int n = 1; n <= MaxZoneTermiche; ++n) {
        const ZonaTermica &z = ZoneTermiche[size_t(n)];
        if (z.usato != QLatin1String("S"))
            continue;
        if (prima)
            ctl.InserisciTesto(QStringLiteral("\f"));
        prima = false;
        Intestazione(ctl, QStringLiteral("Zona termica numero "), n);
        TabellaZonaTermica(ctl, z);
    }
    for (int n = 1; n <= MaxZoneNonRiscaldate; ++n) {
        const ZonaNonRiscaldata &z = ZoneNonRiscaldate[size_t(n)];
        if (z.usato != QLatin1String("S"))
            continue;
        Intestazione(ctl, QStringLiteral("Zona non riscaldata numero "), n);
        IniziaTabellaDueColonne(ctl);
        Riga(ctl, "Zona termica adiacente", F(z.zona_termica, "##0"));
        Riga(ctl, "Volume interno [m³]", F(z.volume, "###,###,##0.0##"));
        Riga(ctl, "Numero ricambi d'aria con l'esterno [1/h]", F(z.numero_ricambi_aria, "#0.0"));
        Riga(ctl, "Numero ricambi d'aria con la zona termica [1/h]", F(z.numero_ricambi_aria_zt, "#0.0"));
        Riga(ctl, "Fattore di correzione Btrx", F(z.Btrx, "####0.00"));
        Riga(ctl, "Note descrittive", z.Note.trimmed());
        ChiudiTabellaDueColonne(ctl);
        ctl.InserisciTesto(CRLF);
    }
    for (int n = 1; n <= MaxZoneATemperaturaCostante; ++n) {
        const ZonaATemperaturaCostante &z = ZoneATemperaturaCostante[size_t(n)];
        if (z.usato != QLatin1String("S"))
            continue;
        Intestazione(ctl, QStringLiteral("Zona a temperatura costante numero "), n);
        IniziaTabellaDueColonne(ctl);
        Riga(ctl, "Zona termica adiacente", F(z.zona_termica, "##0"));
        Riga(ctl, "Temperatura interna [°C]", F(z.temperatura_interna, "#0.0"));
        Riga(ctl, "Volume interno [m³]", F(z.volume, "###,###,##0.0##"));
        Riga(ctl, "Numero ricambi d'aria con l'esterno [1/h]", F(z.numero_ricambi_aria, "#0.0"));
        Riga(ctl, "Numero ricambi d'aria con la zona termica [1/h]", F(z.numero_ricambi_aria_zt, "#0.0"));
        Riga(ctl, "Note descrittive", z.Note.trimmed());
        ChiudiTabellaDueColonne(ctl);
        ctl.InserisciTesto(CRLF);
    }
}
