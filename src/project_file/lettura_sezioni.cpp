#include "project_file/lettura_sezioni.h"

#include "model/calcoli.h"
#include "model/dati_progetto.h"
#include "model/orologio.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/strutture.h"
#include "model/valori_predefiniti.h"

#include <QDateTime>

void PreparaProgettoDaLeggere(Progetto &p)
{
    // What a new project holds; each list section then resets its own table. The defaults' routine
    // clears the open project's theta_Pint too: a file refused after this must leave it as it was.
    const float thetaAperto = theta_Pint;
    ImpostaValoriPredefiniti();
    theta_Pint = thetaAperto;
    p.theta_Pint = 0;
    p.DatiProgetto = DatiProgettoPredefiniti;
    p.DataCreazioneProgetto = OraAttuale();
    p.TempoImpiegato = 0;
}

void LeggiSezioni(StatoLettura &s, bool RipristinaFinestra)
{
    LeggiDatiProgetto(s);
    LeggiZoneTermiche(s);
    LeggiZoneConfinanti(s);
    LeggiReti(s);
    LeggiZoneIlluminazione(s);
    LeggiZoneNonRiscaldate(s);
    LeggiTipiStruttura(s);
    LeggiStrutture(s);
    LeggiPonti(s);
    if (RipristinaFinestra)
        LeggiImmaginiTipi(s);
}

namespace {

class Rimappa {
public:
    Rimappa(ContestoLettura &ctx) : ctx_(ctx) {}

    // The slot a reference to `numero` goes to now: 0 (no reference) stays 0, a number the file did
    // not keep becomes 0 with a note. Maps without a change are skipped by the callers.
    int operator()(int numero, const std::map<int, int> &mappa, const QString &dove)
    {
        if (numero <= 0)
            return numero;
        const auto it = mappa.find(numero);
        if (it != mappa.end())
            return it->second;
        ctx_.Segnala(QStringLiteral("%1: riferimento a %2, che il file non ha, tolto").arg(dove).arg(numero));
        return 0;
    }

private:
    ContestoLettura &ctx_;
};

bool Invariata(const std::map<int, int> &m)
{
    for (const auto &[a, b] : m)
        if (a != b)
            return false;
    return true;
}

// An owner or adjacency code of a bordering zone carried through its map: 1000 + n and 2000 + n; other
// codes (the thermal zones' among them, carried with every other reference to a thermal zone) stay.
int RimappaCodiceConfinante(int codice, const MappeSlot &m, Rimappa &r, const QString &dove)
{
    if (codice > BaseCodiceZonaNonRiscaldata && codice < BaseCodiceZonaNonRiscaldata + 1000) {
        const int n = r(codice - BaseCodiceZonaNonRiscaldata, m.zoneNonRiscaldate, dove);
        return n ? BaseCodiceZonaNonRiscaldata + n : 0;
    }
    if (codice > BaseCodiceZonaTemperaturaCostante && codice < BaseCodiceZonaNonRiscaldata) {
        const int n = r(codice - BaseCodiceZonaTemperaturaCostante, m.zoneCostanti, dove);
        return n ? BaseCodiceZonaTemperaturaCostante + n : 0;
    }
    return codice;
}

} // namespace

void ConcludiSezioni(StatoLettura &s)
{
    s.ctx.sezione = QStringLiteral("Riferimenti");
    Progetto &p = s.p;
    const MappeSlot &m = s.mappe;
    Rimappa r(s.ctx);
    const bool zone = !Invariata(m.zone);
    const bool confinanti = !Invariata(m.zoneCostanti) || !Invariata(m.zoneNonRiscaldate);

    if (zone)
        RimappaRiferimentiZoneTermiche(
            p,
            [&m](int n) {
                const auto it = m.zone.find(n);
                return it != m.zone.end() ? it->second : 0;
            },
            [&s](const QString &dove, int n) {
                s.ctx.Segnala(
                    QStringLiteral("%1: riferimento alla zona termica %2, che il file non ha, tolto").arg(dove).arg(n));
            });
    if (confinanti || !Invariata(m.tipiStruttura))
        for (auto &st : p.StruttureEdilizie) {
            if (!SlotUsato(st.usato))
                continue;
            const QString dove = QStringLiteral("struttura disperdente");
            st.zona_termica = RimappaCodiceConfinante(st.zona_termica, m, r, dove);
            st.adiacenza = RimappaCodiceConfinante(st.adiacenza, m, r, dove);
            st.struttura_tipo = r(st.struttura_tipo, m.tipiStruttura, dove);
        }
    if (!Invariata(m.tipiStruttura)) {
        // The substitutions name structure types both by their place and by their value.
        auto rimappaRiga = [&](std::array<int, MaxTipiSostituzione + 1> &riga, const QString &dove) {
            std::array<int, MaxTipiSostituzione + 1> nuova{};
            for (int j = 1; j <= MaxTipiSostituzione; ++j) {
                if (riga[std::size_t(j)] == 0)
                    continue;
                const int da = r(j, m.tipiStruttura, dove);
                if (da > 0 && da <= MaxTipiSostituzione)
                    nuova[std::size_t(da)] = r(riga[std::size_t(j)], m.tipiStruttura, dove);
            }
            riga = nuova;
        };
        DatiApe &ape = p.DatiProgetto.datiApe;
        for (int i = 1; i <= NumeroInterventiApe; ++i)
            rimappaRiga(ape.Matrice_sostituzioni[std::size_t(i)], QStringLiteral("sostituzione dell'intervento %1").arg(i));
        rimappaRiga(p.DatiProgetto.miglioramenti.Matrice_sostituzioni_strutture, QStringLiteral("sostituzione dei miglioramenti"));
    }
    if (!Invariata(m.condotte))
        for (auto &c : p.elementi_condotte)
            if (SlotUsato(c.usato) && c.inizia > 1000) {
                const int n = r(c.inizia - 1000, m.condotte, QStringLiteral("condotta"));
                c.inizia = n ? 1000 + n : 0;
            }
    if (!Invariata(m.zoneNonRiscaldate))
        for (auto *rete : {&p.elementi_rete, &p.elementi_reteACS})
            for (auto &t : *rete)
                if (SlotUsato(t.usato) && t.posizione_tubazione > BasePosizioneTubazioneZonaNonRiscaldata) {
                    const int n = r(t.posizione_tubazione - BasePosizioneTubazioneZonaNonRiscaldata,
                                    m.zoneNonRiscaldate, QStringLiteral("tubazione"));
                    t.posizione_tubazione = n ? BasePosizioneTubazioneZonaNonRiscaldata + n : 0;
                }
    if (!Invariata(m.strutture) || !Invariata(m.tipiPonte))
        for (auto &pt : p.PontiTermici)
            if (SlotUsato(pt.usato)) {
                pt.struttura_edilizia = r(pt.struttura_edilizia, m.strutture, QStringLiteral("ponte termico"));
                pt.ponte_tipo = r(pt.ponte_tipo, m.tipiPonte, QStringLiteral("ponte termico"));
            }

    // Files before 5.02 stored the U value of glazed types with a shutter as it was computed then:
    // recompute it from the windows.
    if (s.r.VersioneFile < 5.02f)
        for (int t = 1; t <= MaxStruttureEdilizieTipo; ++t) {
            StrutturaEdiliziaTipo &tipo = p.StruttureEdilizieTipo[std::size_t(t)];
            if (SlotUsato(tipo.usato) && tipo.tipos.trimmed() == QLatin1String("V") && tipo.resistenza_tapparella > 0) {
                const float prima = tipo.trasmittanza;
                CalcolaTrasmittanzaSerramento(tipo);
                if (tipo.trasmittanza != prima)
                    s.ctx.Segnala(QStringLiteral("StrutturaEdiliziaTipo %1: trasmittanza «%2» del file ricalcolata come nei "
                                                 "file delle versioni precedenti, ora %3")
                                      .arg(t)
                                      .arg(QString::number(prima, 'g', 7), QString::number(tipo.trasmittanza, 'g', 7)));
            }
        }
}
