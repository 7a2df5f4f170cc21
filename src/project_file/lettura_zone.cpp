#include "model/progetto.h"
#include "project_file/lettura_sezioni.h"

namespace {

const QString SezioneZone = QStringLiteral("Zone termiche");

// The blank thermal zone a freshly read zone starts from.
ZonaTermica ZonaVuota()
{
    ZonaTermica z;
    ApplicaVuoto(CampiZonaTermica, &z);
    ApplicaVuoto(CampiZonaTermicaCoda, &z);
    for (int k = 1; k <= MaxSpaziZona; ++k)
        ApplicaVuoto(CampiSpazio, &z.spazi[k]);
    return z;
}

// Elements the reader sets itself rather than through the tables.
const QSet<QString> &SaltatiRecord()
{
    static const QSet<QString> s{QStringLiteral("usato")};
    return s;
}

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
        LeggiCampi(CampiSpazio, &sp, figli, ctx, {nullptr, &SaltatiRecord()});
        SegnalaNonLetti(figli, ctx, QStringLiteral("spazio"));
    }
    mappa = std::move(e.mappa);
}

} // namespace

void LeggiZoneTermiche(StatoLettura &s)
{
    ContestoLettura &ctx = s.ctx;
    ctx.sezione = SezioneZone;
    s.radice.Trova("ZoneTermiche");
    const ZonaTermica vuota = ZonaVuota();
    SelezioniZonaTermica scelteVuote;
    ApplicaVuoto(CampiSelezioniZonaTermica, &scelteVuote);
    s.p.ZoneTermiche[0] = ZonaTermica{};
    s.p.SelezioniZoneTermiche[0] = SelezioniZonaTermica{};
    for (int i = 1; i <= MaxZoneTermiche; ++i) {
        s.p.ZoneTermiche[i] = vuota;
        s.p.SelezioniZoneTermiche[i] = scelteVuote;
    }

    ElencoLetto e = RaccogliElenco(s.nodoRadice, "ZoneTermiche", "ZonaTermica", MaxZoneTermiche, ctx);
    for (const auto &[slot, nodo] : e.record) {
        ZonaTermica &z = s.p.ZoneTermiche[slot];
        IndiceFigli figli(nodo);
        figli.Trova("Numero");
        z.usato = QStringLiteral("S");
        LeggiCampi(CampiZonaTermica, &z, figli, ctx, {nullptr, &SaltatiRecord()});
        LeggiCampi(CampiZonaTermicaCoda, &z, figli, ctx, {nullptr, &SaltatiRecord()});
        LeggiCampi(CampiSelezioniZonaTermica, &s.p.SelezioniZoneTermiche[slot], figli, ctx);
        // A zone without an emission type is read as type 1; a regulation efficiency of 0 marks it
        // as not given.
        if (z.tipo_erogazione == 0)
            z.tipo_erogazione = 1;
        if (z.etac == 0)
            z.etac = -1;
        figli.Trova("spazi");
        LeggiSpazi(nodo, z, s.mappe.spazi[slot], ctx);
        SegnalaNonLetti(figli, ctx, QStringLiteral("ZonaTermica %1").arg(slot));
    }
    s.mappe.zone = std::move(e.mappa);
}
