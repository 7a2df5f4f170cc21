#include "model/dati_progetto.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "project_file/lettura_sezioni.h"
#include "project_file/lettura_valori.h"

namespace {

void LeggiSpazi(const pugi::xml_node &zona, ZonaTermica &z, std::map<int, int> &mappa, ContestoLettura &ctx)
{
    std::vector<pugi::xml_node> elementi;
    for (pugi::xml_node c = zona.child("spazi"); c; c = c.next_sibling("spazi"))
        for (pugi::xml_node r = c.child("spazio"); r; r = r.next_sibling("spazio"))
            elementi.push_back(r);
    ElencoLetto e = RaccogliRecord(elementi, MaxSpaziZona, ctx, QStringLiteral("spazio"));
    for (const auto &[slot, nodo] : e.record) {
        Spazio &sp = z.spazi[slot];
        IndiceFigli figli(nodo);
        figli.Trova("Numero");
        sp.usato = QStringLiteral("S");
        LeggiCampi(CampiSpazio, &sp, figli, ctx);
        SegnalaNonLetti(figli, ctx, QStringLiteral("spazio"));
    }
    mappa = std::move(e.mappa);
}

} // namespace

void LeggiZoneTermiche(StatoLettura &s)
{
    ContestoLettura &ctx = s.ctx;
    ctx.sezione = QStringLiteral("Zone termiche");
    s.radice.Trova("ZoneTermiche");
    PreparaZonaTermicaVuota();
    s.p.ZoneTermiche[0] = ZonaTermica{};
    s.p.SelezioniZoneTermiche[0] = SelezioniZonaTermica{};
    for (int i = 1; i <= MaxZoneTermiche; ++i) {
        s.p.ZoneTermiche[i] = ZonaTermicaVuota;
        s.p.SelezioniZoneTermiche[i] = SelezioniZonaTermicaVuota;
    }

    ElencoLetto e = RaccogliElenco(s.radice, "ZoneTermiche", "ZonaTermica", MaxZoneTermiche, ctx);
    for (const auto &[slot, nodo] : e.record) {
        ZonaTermica &z = s.p.ZoneTermiche[slot];
        IndiceFigli figli(nodo);
        figli.Trova("Numero");
        z.usato = QStringLiteral("S");
        // Named by the file's own number, as the other records.
        ctx.record = QStringLiteral("ZonaTermica %1").arg(QString::fromUtf8(nodo.child("Numero").child_value()).trimmed());
        LeggiCampi(CampiZonaTermica, &z, figli, ctx);
        LeggiCampi(CampiSelezioniZonaTermica, &s.p.SelezioniZoneTermiche[slot], figli, ctx);
        LeggiCampi(CampiZonaTermicaCoda, &z, figli, ctx);
        ctx.record.clear();
        // A zone without an emission type is read as type 1; a regulation efficiency of 0 marks it
        // as not given.
        if (z.tipo_erogazione == 0)
            z.tipo_erogazione = 1;
        if (z.etac == 0)
            z.etac = -1;
        figli.Trova("spazi");
        LeggiSpazi(nodo, z, s.mappe.spazi[slot], ctx);
        // A plain copy: clang 14 cannot capture a structured binding.
        const int numero = slot;
        SegnalaNonLetti(figli, ctx, [&] { return QStringLiteral("ZonaTermica %1").arg(numero); });
    }
    s.mappe.zone = std::move(e.mappa);
}

void LeggiZoneConfinanti(StatoLettura &s)
{
    s.ctx.sezione = QStringLiteral("Zone a temperatura costante");
    // A record without its air-change rate holds the format's 0, not the 0.5 a new zone is given.
    const ZonaATemperaturaCostante zero{};
    s.mappe.zoneCostanti = LeggiElencoTabella(s, "ZoneATemperaturaCostante", "ZonaATemperaturaCostante",
                                              s.p.ZoneATemperaturaCostante, CampiZonaATemperaturaCostante,
                                              ZonaATemperaturaCostanteVuota, {}, &zero).mappa;
}

void LeggiZoneNonRiscaldate(StatoLettura &s)
{
    s.ctx.sezione = QStringLiteral("Zone non riscaldate");
    const ZonaNonRiscaldata zero{};
    s.mappe.zoneNonRiscaldate = LeggiElencoTabella(s, "ZoneNonRiscaldate", "ZonaNonRiscaldata", s.p.ZoneNonRiscaldate,
                                                   CampiZonaNonRiscaldata, ZonaNonRiscaldataVuota, {}, &zero).mappa;
}

void LeggiZoneIlluminazione(StatoLettura &s)
{
    s.ctx.sezione = QStringLiteral("Zone di illuminazione");
    LeggiElencoTabella(s, "ZoneIlluminazione", "ZonaIlluminazione", s.p.ZoneIlluminazione, CampiZonaIlluminazione,
                       ZonaIlluminazione{});

    // Files before major version 8 kept the lighting in the thermal zones: each zone in use with a
    // lighting plant becomes a lighting zone.
    const pugi::xml_node major = s.nodoRadice.child("VersioneMajor");
    if (major && LeggiNumeroIniziale(TestoNodo(major)).valore >= 8)
        return;
    const auto &zt = s.p.ZoneTermiche;
    bool trovata = false;
    for (int i = 1; i <= MaxZoneTermiche && !trovata; ++i)
        trovata = SlotUsato(zt[i].usato) && zt[i].impianto_installato_illuminazione == 1;
    if (!trovata)
        return;
    // The zones have their slots already, while the lighting zones' references still hold the file's
    // numbers until every list is in: a rebuilt one names its zone by the number the file gave it.
    std::map<int, int> numeroNelFile;
    for (const auto &[numero, slot] : s.mappe.zone)
        numeroNelFile[slot] = numero;
    // The file's own lighting zones keep their slots; the rebuilt ones follow them.
    int n = 0;
    for (int i = 1; i <= MaxZoneIlluminazione; ++i)
        if (SlotUsato(s.p.ZoneIlluminazione[i].usato))
            n = i;
    const int proprie = n;
    for (int i = 1; i <= MaxZoneTermiche; ++i) {
        const ZonaTermica &z = zt[i];
        if (!SlotUsato(z.usato) || z.impianto_installato_illuminazione != 1)
            continue;
        if (n == MaxZoneIlluminazione) {
            s.ctx.Segnala(QStringLiteral("ZonaTermica %1: illuminazione non ricavata, già %2 zone di illuminazione")
                              .arg(numeroNelFile.count(i) ? numeroNelFile[i] : i)
                              .arg(MaxZoneIlluminazione));
            continue;
        }
        ZonaIlluminazione &l = s.p.ZoneIlluminazione[++n];
        l = ZonaIlluminazione{};
        l.usato = QStringLiteral("S");
        l.superfice = z.superfice_utile;
        l.potenza_elettrica_illuminazione = z.potenza_elettrica_illuminazione;
        const auto numero = numeroNelFile.find(i);
        l.zona_termica = (numero != numeroNelFile.end() ? numero->second : i) - 1;
        l.sistema_controllo_illuminazione = z.sistema_controllo_illuminazione;
        l.tipologia_zona_illuminazione = z.tipologia_zona_illuminazione;
        l.penetrazione_luce_illuminazione = z.penetrazione_luce_illuminazione;
        l.descrizione = z.Note;
        l.controllo_luce_illuminazione = z.controllo_luce_illuminazione;
        l.impianto_installato_illuminazione = 1;
        l.lx_illuminazione = z.lx_illuminazione;
        l.Foc = z.Foc;
        l.Fa = z.Fa;
    }
    s.p.DatiProgetto.numero_zone_illuminazione = n;
    s.ctx.Segnala(QStringLiteral("%1 zone di illuminazione ricavate dalle zone termiche (file di una versione "
                                 "precedente)").arg(n - proprie));
}
