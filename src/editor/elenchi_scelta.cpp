#include "editor/elenchi_scelta.h"

#include "dialogs/fornitore_dialoghi.h"
#include "model/messaggi.h"
#include "model/progetto.h"
#include "platform/valori.h"
#include "servizi_finestre/frm_msg_box.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QVariantList>

int16_t IndiceEsitoDialogo = 0;
int16_t NumeroEsitoDialogo = 0;
std::vector<int16_t> ElencoRicerca(MaxStruttureEdilizie + 1, 0);

namespace {

QString TestoZona(float temperatura, float volume)
{
    return QStringLiteral("Temperatura: ") + Formato(temperatura, u"##0.0") + QStringLiteral(" [°C] - Volume: ") +
           Formato(volume, u"###,###,##0.0") + QStringLiteral(" [m³]");
}

QString TestoVolume(float volume)
{
    return QStringLiteral("Volume: ") + Formato(volume, u"###,###,##0.0") + QStringLiteral(" [m³]");
}

struct Righe {
    QString didascalia;
    QString vuoto;                 // the message of an empty table; empty: silent
    bool apreVuoto = false;        // the type lists open with no rows
    QStringList codici, descrizioni;
};

template <typename Tabella, typename Testo>
void Raccogli(Righe &r, const Tabella &t, int massimo, const char *prefisso, Testo testo)
{
    for (int n = 1; n <= massimo; ++n) {
        const auto *riga = testo(t[n], n);
        if (!riga)
            continue;
        ElencoRicerca[std::size_t(r.codici.size() + 1)] = int16_t(n);
        r.codici << QString::fromLatin1(prefisso) + Formato(n, u"####0");
        r.descrizioni << *riga;
    }
}

Righe Prepara(ElencoProgetto elenco)
{
    Righe r;
    QString testo;
    const auto se = [&testo](bool usato, QString t) -> const QString * {
        if (!usato)
            return nullptr;
        testo = std::move(t);
        return &testo;
    };
    switch (elenco) {
    case ElencoProgetto::ZoneTermiche:
        r.didascalia = QStringLiteral("Lista zone termiche");
        r.vuoto = QStringLiteral("Definire almeno una zona termica");
        Raccogli(r, ZoneTermiche, MaxZoneTermiche, "", [&](const ZonaTermica &z, int) {
            return se(SlotUsato(z.usato), TestoZona(z.temperatura_interna, z.volume));
        });
        break;
    case ElencoProgetto::ZoneTemperaturaCostante:
        r.didascalia = QStringLiteral("Lista zone a temperatura costante");
        r.vuoto = QStringLiteral("Definire almeno una zona a temperatura costante");
        Raccogli(r, ZoneATemperaturaCostante, MaxZoneATemperaturaCostante, "", [&](const ZonaATemperaturaCostante &z, int) {
            return se(SlotUsato(z.usato), TestoZona(z.temperatura_interna, z.volume));
        });
        break;
    case ElencoProgetto::ZoneNonRiscaldate:
        r.didascalia = QStringLiteral("Lista zone non riscaldate");
        r.vuoto = QStringLiteral("Definire almeno una zona non riscaldata");
        Raccogli(r, ZoneNonRiscaldate, MaxZoneNonRiscaldate, "", [&](const ZonaNonRiscaldata &z, int) {
            return se(SlotUsato(z.usato), TestoVolume(z.volume));
        });
        break;
    case ElencoProgetto::StruttureDisperdenti:
        r.didascalia = QStringLiteral("Lista strutture edilizie disperdenti");
        Raccogli(r, StruttureEdilizie, MaxStruttureEdilizie, "", [&](const StrutturaEdilizia &s, int) {
            if (!SlotUsato(s.usato))
                return se(false, {});
            QString t = s.Note.trimmed();
            if (t.isEmpty() && s.struttura_tipo >= 1 && s.struttura_tipo <= MaxStruttureEdilizieTipo)
                t = StruttureEdilizieTipo[s.struttura_tipo].descrizione.trimmed();
            return se(true, t);
        });
        break;
    case ElencoProgetto::StruttureOpache:
    case ElencoProgetto::StruttureVetrate: {
        const bool vetrata = elenco == ElencoProgetto::StruttureVetrate;
        r.didascalia = vetrata ? QStringLiteral("Lista strutture edilizie vetrate di progetto")
                               : QStringLiteral("Lista strutture edilizie opache di progetto");
        r.apreVuoto = true;
        const QString tipo = vetrata ? QStringLiteral("V") : QStringLiteral("O");
        Raccogli(r, StruttureEdilizieTipo, MaxStruttureEdilizieTipo, "S", [&](const StrutturaEdiliziaTipo &t, int) {
            return se(SlotUsato(t.usato) && t.tipos == tipo, t.descrizione.trimmed());
        });
        break;
    }
    case ElencoProgetto::PontiTipo:
        r.didascalia = QStringLiteral("Lista ponti termici di progetto");
        r.apreVuoto = true;
        Raccogli(r, PontiTermiciTipo, MaxPontiTermiciTipo, "P", [&](const PonteTermicoTipo &t, int) {
            return se(SlotUsato(t.usato), t.descrizione.trimmed());
        });
        break;
    }
    return r;
}

} // namespace

std::optional<int> ScegliDaElenco(ElencoProgetto elenco, const QString &modo)
{
    EsitoDialogo.clear();
    std::fill(ElencoRicerca.begin(), ElencoRicerca.end(), int16_t(0));
    const Righe r = Prepara(elenco);
    const int n = int(r.codici.size());
    if (n == 0 && !r.apreVuoto) {
        EsitoDialogo = QStringLiteral("1");
        // No row to pick, so no slot: a caller reading the index gets nothing stale.
        IndiceEsitoDialogo = 0;
        if (!r.vuoto.isEmpty())
            messaggi().Mostra(r.vuoto, Pulsanti::Ok, Icona::Avviso, QString::fromUtf8(TitoloApplicazione));
        return std::nullopt;
    }
    QVariantList slot;
    for (int k = 1; k <= n; ++k)
        slot << int(ElencoRicerca[std::size_t(k)]);
    const RispostaDialogo risposta =
        fornitoreDialoghi().Mostra(QStringLiteral("ricerca"), {{QStringLiteral("didascalia"), r.didascalia},
                                                               {QStringLiteral("codici"), r.codici},
                                                               {QStringLiteral("descrizioni"), r.descrizioni},
                                                               {QStringLiteral("slot"), slot},
                                                               {QStringLiteral("modo"), modo}});
    const int indice = risposta.valori.value(QStringLiteral("indice"), 0).toInt();
    if (!risposta.confermata || indice < 1 || indice > n) {
        EsitoDialogo.clear();
        return std::nullopt;
    }
    EsitoDialogo = risposta.valori.value(QStringLiteral("esito")).toString();
    if (EsitoDialogo.isEmpty())
        EsitoDialogo = QStringLiteral("OK");
    IndiceEsitoDialogo = int16_t(indice);
    NumeroEsitoDialogo = int16_t(risposta.valori.value(QStringLiteral("numeroCodice"), 0).toInt());
    return int(ElencoRicerca[std::size_t(indice)]);
}

std::optional<int> SelezionaZonaTermica() { return ScegliDaElenco(ElencoProgetto::ZoneTermiche, QStringLiteral("zonet")); }
std::optional<int> SelezionaZonaTemperaturaCostante()
{
    return ScegliDaElenco(ElencoProgetto::ZoneTemperaturaCostante, QStringLiteral("zonet"));
}
std::optional<int> SelezionaZonaNonRiscaldata()
{
    return ScegliDaElenco(ElencoProgetto::ZoneNonRiscaldate, QStringLiteral("zonet"));
}
std::optional<int> SelezionaStrutturaDisperdente() { return ScegliDaElenco(ElencoProgetto::StruttureDisperdenti); }
std::optional<int> RicercaStrutturaProgetto(bool vetrata)
{
    return ScegliDaElenco(vetrata ? ElencoProgetto::StruttureVetrate : ElencoProgetto::StruttureOpache,
                          QStringLiteral("edilizie lt"));
}
std::optional<int> RicercaPonteProgetto() { return ScegliDaElenco(ElencoProgetto::PontiTipo, QStringLiteral("ponti lt")); }

void RegistraElenchiProgetto()
{
    const auto registra = [](const char *nome, std::optional<int> (*elenco)()) {
        RegistraDialogo(QString::fromLatin1(nome), [elenco](const QVariantMap &) {
            const std::optional<int> slot = elenco();
            if (!slot)
                return RispostaDialogo{false, {{QStringLiteral("esito"), QString()}}};
            return RispostaDialogo{true, {{QStringLiteral("esito"), EsitoDialogo}, {QStringLiteral("indice"), *slot}}};
        });
    };
    registra("SelezionaZonaTermica", &SelezionaZonaTermica);
    registra("SelezionaZonaTemperaturaCostante", &SelezionaZonaTemperaturaCostante);
    registra("SelezionaZonaNonRiscaldata", &SelezionaZonaNonRiscaldata);
    registra("SelezionaStrutturaDisperdente", &SelezionaStrutturaDisperdente);
}
