#include "attesi_confinanti.h"

#include "engine/stato_calcolo.h"
#include "engine/stato_fabbisogno.h"
#include "exports/codici_categoria.h"
#include "model/progetto.h"

#include <algorithm>

Foglie AttesiAmbientiConfinanti()
{
    const TipoDatiProgetto &d = DatiProgetto;
    Foglie f;
    auto A = [&](const QString &p, const QString &v) {
        f.emplace_back(QStringLiteral("datiCalcolo/altriAmbientiConfinanti") + p, v);
    };
    bool alcuno = false;
    for (int j = 1; j <= MaxZoneNonRiscaldate; ++j) {
        const ZonaNonRiscaldata &u = ZoneNonRiscaldate[std::size_t(j)];
        if (u.usato != "S")
            continue;
        alcuno = true;
        const QString p = "/ambientiNonClimatizzati/ambiente/";
        A(p + "identificativo/id", QStringLiteral("U%1").arg(j));
        A(p + "identificativo/descrizione", u.Note.trimmed().isEmpty() ? QStringLiteral("Zona non riscaldata %1").arg(j)
                                                                       : u.Note.trimmed());
        A(p + "serra", "false");
        // The factor computed by the calculation, or the one the user gives.
        const float btr = std::clamp(u.tipo_calcolo == 0 ? BtrU[std::size_t(j)] : u.Btrx, 0.0f, 1.0f);
        A(p + "btr", F(btr, 4));
        A(p + "fonteBtr", u.tipo_calcolo == 0 ? "1" : "0");
        const int z = u.zona_termica >= 1 && u.zona_termica <= MaxZoneTermiche ? u.zona_termica : 1;
        const float ti = ZoneTermiche[std::size_t(z)].temperatura_interna;
        float solare = 0, extra = 0;
        for (int m = 1; m <= 12; ++m) {
            const float te = d.DatiClimatici.temperature_esterne[std::size_t(m)];
            // W through the month's heating days, in kWh.
            const float s = Q_sol_znr[std::size_t(m)][std::size_t(j)] * float(GGme[m]) * 24 / 1000;
            const float e = Phi_r_znr[std::size_t(j)][std::size_t(m)] * float(GGme[m]) * 24 / 1000;
            solare += s;
            extra += e;
            A(p + "valoriMensili/mese/temperatura", F(ti - btr * (ti - te), 2));
            A(p + "valoriMensili/mese/apportiSolari", F(s, 2));
            A(p + "valoriMensili/mese/extraFlusso", F(e, 2));
            A(p + "valoriMensili/mese/apportiInterniSensibili", "0");
        }
        A(p + "valoreAnnuale/extraFlusso", F(extra, 2));
        A(p + "valoreAnnuale/apportiSolari", F(solare, 2));
        A(p + "valoreAnnuale/apportiInterniSensibili", "0");
    }
    for (int j = 1; j <= MaxZoneATemperaturaCostante; ++j) {
        const ZonaATemperaturaCostante &t = ZoneATemperaturaCostante[std::size_t(j)];
        if (t.usato != "S")
            continue;
        alcuno = true;
        const QString p = "/ambientiClimatizzati/ambiente/";
        A(p + "identificativo/id", QStringLiteral("T%1").arg(j));
        A(p + "identificativo/descrizione", t.Note.trimmed().isEmpty() ? QStringLiteral("Zona a temperatura costante %1").arg(j)
                                                                       : t.Note.trimmed());
        A(p + "classificazioneDPR412", QString::number(RicavaIndiceCategoriaDPR412(d.categoria)));
        A(p + "temperature/estiva", F(t.temperatura_interna, 2));
        A(p + "temperature/invernale", F(t.temperatura_interna, 2));
    }
    if (!alcuno)
        A("", "");
    return f;
}
