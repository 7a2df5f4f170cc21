#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/immagini_xml.h"
#include "project_file/lettura_sezioni.h"
#include "project_file/lettura_valori.h"

void LeggiReti(StatoLettura &s)
{
    s.ctx.sezione = QStringLiteral("Tubazioni");
    LeggiElencoTabella(s, "elementi_rete", "Tubazione", s.p.elementi_rete, CampiTubazione, Tubazione{});
    s.ctx.sezione = QStringLiteral("Tubazioni dell'acqua calda");
    LeggiElencoTabella(s, "elementi_reteACS", "Tubazione", s.p.elementi_reteACS, CampiTubazioneACS, Tubazione{});
    s.ctx.sezione = QStringLiteral("Condotte");
    s.mappe.condotte =
        LeggiElencoTabella(s, "elementi_condotte", "Condotta", s.p.elementi_condotte, CampiCondotta, Condotta{}).mappa;
}

namespace {

void LeggiStrati(StrutturaEdiliziaTipo &t, IndiceFigli &tipo, ContestoLettura &ctx, int slot)
{
    for (Strato &st : t.Strati)
        st = Strato{};
    int k = 0;
    for (const pugi::xml_node &c : tipo.Tutti("Strati"))
        for (pugi::xml_node e = c.child("Strato"); e; e = e.next_sibling("Strato")) {
            // The program keeps, computes and saves twelve layers: one further layer kept here would
            // count in the condensation check and not in the wall's U, and the next save would drop it.
            if (++k > MaxStratiTipo)
                continue;
            Strato &st = t.Strati[k];
            IndiceFigli figli(e);
            st.materiale.usato = QStringLiteral("S");
            ctx.record = QStringLiteral("strato %1 della StrutturaEdiliziaTipo %2").arg(k).arg(slot);
            LeggiCampi(CampiStrato, &st, figli, ctx);
            ctx.record.clear();
            // Layers are kept in file order; a layer without its own order key takes its place.
            if (st.posizione == 0)
                st.posizione = k;
            const pugi::xml_node motivo = figli.Trova("customPattern");
            if (st.pattern == 1) {
                bool scartata = false;
                st.customPattern = LeggiImmagineDaElemento(motivo, &scartata);
                if (scartata)
                    ctx.Segnala(QStringLiteral("StrutturaEdiliziaTipo %1, strato %2: il retino non è un'immagine, "
                                               "scartato").arg(slot).arg(k));
            }
            SegnalaNonLetti(figli, ctx, [&] {
                return QStringLiteral("strato %1 della StrutturaEdiliziaTipo %2").arg(k).arg(slot);
            });
        }
    if (k > MaxStratiTipo) {
        const QString quali = k == MaxStratiTipo + 1
                                  ? QStringLiteral("lo strato %1 è stato tralasciato").arg(k)
                                  : QStringLiteral("gli strati da %1 a %2 sono stati tralasciati").arg(MaxStratiTipo + 1).arg(k);
        ctx.Segnala(QStringLiteral("Tipo di struttura S%1 «%2»: il file ne porta %3 strati, il programma ne tiene al "
                                   "massimo %4: %5; trasmittanza e verifica di condensa contano i primi %4")
                        .arg(QString::number(slot), t.descrizione.trimmed(), QString::number(k),
                             QString::number(MaxStratiTipo), quali));
    }
}

void LeggiSerramenti(StrutturaEdiliziaTipo &t, IndiceFigli &tipo, ContestoLettura &ctx, int slot)
{
    int k = 0;
    for (const pugi::xml_node &c : tipo.Tutti("Serramenti"))
        for (pugi::xml_node e = c.child("Serramento"); e; e = e.next_sibling("Serramento")) {
            ++k;
            if (k > t.nserr + 1 || k > MaxSerramentiTipo) {
                ctx.Segnala(QStringLiteral("StrutturaEdiliziaTipo %1: serramento %2 in più, scartato").arg(slot).arg(k));
                continue;
            }
            IndiceFigli figli(e);
            ctx.record = QStringLiteral("serramento %1 della StrutturaEdiliziaTipo %2").arg(k).arg(slot);
            LeggiCampi(CampiSerramento, &t.Serramenti[k], figli, ctx);
            LeggiCampi(CampiPannelloSerramento, &t.Pannelli[k], figli, ctx);
            ctx.record.clear();
            SegnalaNonLetti(figli, ctx, [&] {
                return QStringLiteral("serramento %1 della StrutturaEdiliziaTipo %2").arg(k).arg(slot);
            });
        }
}

} // namespace

void LeggiTipiStruttura(StatoLettura &s)
{
    s.ctx.sezione = QStringLiteral("Strutture tipo");
    PreparaStrutturaEdiliziaVuota();
    s.mappe.tipiStruttura = LeggiElencoTabella<StrutturaEdiliziaTipo>(
        s, "StruttureEdilizieTipo", "StrutturaEdiliziaTipo", s.p.StruttureEdilizieTipo, CampiStrutturaEdiliziaTipo,
        StrutturaEdiliziaVuota,
        [&s](StrutturaEdiliziaTipo &t, int slot, const pugi::xml_node &, IndiceFigli &figli) {
            // Files older than the surface resistances carry only the conductances: the resistance
            // follows from them. A resistance the file holds, 0 included, is the user's and stays.
            const auto completa = [&](const char *resistenza, float &r, const char *adduttanza, float g) {
                if (!figli.Primo(resistenza) && figli.Primo(adduttanza) && g > 0)
                    r = 1.0f / g;
            };
            completa("resistenza_termica_sup_interna", t.resistenza_termica_sup_interna, "adduttanza_interna",
                     t.adduttanza_interna);
            completa("resistenza_termica_sup_esterna", t.resistenza_termica_sup_esterna, "adduttanza_esterna",
                     t.adduttanza_esterna);
            figli.Trova("Strati");
            figli.Trova("Serramenti");
            figli.Trova("immagine");
            figli.Trova("schema");
            LeggiStrati(t, figli, s.ctx, slot);
            LeggiSerramenti(t, figli, s.ctx, slot);
        })
                                  .mappa;
}

void LeggiStrutture(StatoLettura &s)
{
    s.ctx.sezione = QStringLiteral("Strutture disperdenti");
    PreparaStrutturaDisperdenteVuota();
    const bool primaDi902 = s.r.VersioneFile < 9.02f;
    s.mappe.strutture = LeggiElencoTabella<StrutturaEdilizia>(
        s, "StruttureEdilizie", "StrutturaEdilizia", s.p.StruttureEdilizie, CampiStrutturaEdilizia,
        StrutturaDisperdenteVuota,
        [primaDi902, &s](StrutturaEdilizia &st, int slot, const pugi::xml_node &, IndiceFigli &) {
            if (st.w < 0) {
                s.ctx.Segnala(QStringLiteral("StrutturaEdilizia %1: w negativo (%2) portato a 0").arg(slot).arg(st.w));
                st.w = 0;
            }
            // Older files counted every structure in the first heating term.
            if (primaDi902) {
                if (st.contribuisceH_primo_T != 1)
                    s.ctx.Segnala(QStringLiteral("StrutturaEdilizia %1: contribuisceH_primo_T «%2» del file convertito come "
                                                 "nei file delle versioni precedenti, ora 1")
                                      .arg(slot)
                                      .arg(st.contribuisceH_primo_T));
                st.contribuisceH_primo_T = 1;
            }
        })
                            .mappa;
}

void LeggiPonti(StatoLettura &s)
{
    s.ctx.sezione = QStringLiteral("Ponti termici tipo");
    PreparaPonteTermicoVuoto();
    s.mappe.tipiPonte = LeggiElencoTabella<PonteTermicoTipo>(
        s, "PontiTermiciTipo", "PonteTermicoTipo", s.p.PontiTermiciTipo, CampiPonteTermicoTipo, PonteTermicoVuoto,
        [](PonteTermicoTipo &, int, const pugi::xml_node &, IndiceFigli &figli) { figli.Trova("immagine"); })
                            .mappa;
    s.ctx.sezione = QStringLiteral("Ponti termici");
    PreparaPonteDisperdenteVuoto();
    LeggiElencoTabella(s, "PontiTermici", "PonteTermico", s.p.PontiTermici, CampiPonteTermico, PonteDisperdenteVuoto);
}

void LeggiImmaginiTipi(StatoLettura &s)
{
    s.ctx.sezione = QStringLiteral("Immagini");
    auto immagine = [&](const pugi::xml_node &el, QByteArray &dest, const QString &dove) {
        bool scartata = false;
        dest = LeggiImmagineDaElemento(el, &scartata);
        if (scartata)
            s.ctx.Segnala(QStringLiteral("%1: il contenuto non è un'immagine, scartato").arg(dove));
    };
    // Each picture goes to the slot its record was given, with the numbers checked as for the lists.
    // (their notes were made when the lists were read).
    RapportoCaricamento giaSegnalato;
    ContestoLettura muto{giaSegnalato, QString()};
    const ElencoLetto ponti = RaccogliElenco(s.radice, "PontiTermiciTipo", "PonteTermicoTipo", MaxPontiTermiciTipo, muto);
    for (const auto &[slot, nodo] : ponti.record)
        immagine(nodo.child("immagine"), s.p.ImmaginiPontiTipo[slot], QStringLiteral("PonteTermicoTipo %1").arg(slot));
    const ElencoLetto tipi =
        RaccogliElenco(s.radice, "StruttureEdilizieTipo", "StrutturaEdiliziaTipo", MaxStruttureEdilizieTipo, muto);
    for (const auto &[slot, nodo] : tipi.record) {
        immagine(nodo.child("immagine"), s.p.ImmaginiStruttureTipo[slot], QStringLiteral("StrutturaEdiliziaTipo %1").arg(slot));
        immagine(nodo.child("schema"), s.p.SchemiStruttureTipo[slot],
                 QStringLiteral("schema della StrutturaEdiliziaTipo %1").arg(slot));
    }
}
