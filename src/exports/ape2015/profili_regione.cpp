#include "exports/ape2015/profili_regione.h"

#include <vector>

QString ProfiloRegione::SiNo(bool si) const
{
    if (siNoNumerici)
        return si ? QStringLiteral("1") : QStringLiteral("0");
    return si ? QStringLiteral("true") : QStringLiteral("false");
}

namespace {

using C = ProfiloRegione::CodiceRegione;
using X = VarianteDatiExtra;

struct Riga {
    const char *chiave;
    C codice;
    const char *istat;
    bool numerici;
    const char *gasolio;   // the gas-oil element where the schema names it its own way, else the carrier table's
    bool denominazione;
    const char *dichiarazione;
    const char *semplificato;
    X extra;
};

// key, region code, numeric yes/no, gas-oil element of its own, denominazione,
// dichiarazioneIndipendenza, calcoloSemplificato, datiExtra.
constexpr Riga Righe[] = {
    {"veneto", C::Fisso, "05", true, "", false, "0", "0", X::Regionale},
    {"umbria", C::Fisso, "10", true, "", true, "0", "0", X::Regionale},
    {"marche", C::Fisso, "11", true, "", false, "0", "0", X::Regionale},
    {"basilicata", C::Fisso, "17", true, "", false, "0", "0", X::Regionale},
    {"toscana", C::Fisso, "09", false, "", false, "0", "false", X::Regionale},
    {"trentino alto adige", C::Assente, "", false, "gasolioOlioCombustibile", false, "2", "false", X::Trentino},
    {"calabria", C::Fisso, "18", true, "", true, "0", "0", X::Regionale},
    {"puglia", C::Fisso, "16", true, "", true, "0", "0", X::Regionale},
    {"lazio", C::Fisso, "12", false, "", false, "0", "false", X::Regionale},
    {"campania", C::Fisso, "15", true, "", true, "0", "0", X::Regionale},
    {"sardegna", C::Fisso, "20", true, "", true, "0", "0", X::Regionale},
    {"abruzzo", C::Fisso, "13", true, "", true, "0", "0", X::Regionale},
    {"sicilia", C::Fisso, "19", true, "", true, "0", "0", X::Regionale},
    {"cti", C::DalSito, "", true, "", true, "0", "0", X::Regionale},
};

ProfiloRegione DaRiga(const Riga &r)
{
    ProfiloRegione p;
    p.chiave = QString::fromUtf8(r.chiave);
    p.codiceRegione = r.codice;
    p.codiceISTAT = QString::fromUtf8(r.istat);
    p.siNoNumerici = r.numerici;
    p.nomeGasolio = QString::fromUtf8(r.gasolio);
    p.denominazione = r.denominazione;
    p.dichiarazioneIndipendenza = QString::fromUtf8(r.dichiarazione);
    p.calcoloSemplificato = QString::fromUtf8(r.semplificato);
    p.datiExtra = r.extra;
    p.schemaNazionale = r.extra != X::Trentino;
    return p;
}

const std::vector<ProfiloRegione> &Profili()
{
    static const std::vector<ProfiloRegione> p = [] {
        std::vector<ProfiloRegione> v;
        for (const Riga &r : Righe)
            v.push_back(DaRiga(r));
        return v;
    }();
    return p;
}

struct CodiceRegioneIstat {
    const char *nome;
    const char *codice;
};

constexpr CodiceRegioneIstat CodiciIstat[] = {
    {"Abruzzo", "13"}, {"Aosta", "02"}, {"Basilicata", "17"}, {"Calabria", "18"},
    {"Campania", "15"}, {"Emilia Romagna", "08"}, {"Friuli Venezia Giulia", "06"}, {"Lazio", "12"},
    {"Liguria", "07"}, {"Lombardia", "03"}, {"Marche", "11"}, {"Molise", "14"},
    {"Piemonte", "01"}, {"Puglia", "16"}, {"Sardegna", "20"}, {"Sicilia", "19"},
    {"Toscana", "09"}, {"Trentino Alto Adige", "04"}, {"Umbria", "10"}, {"Veneto", "05"},
};

} // namespace

const QStringList &ChiaviRegioneAPE2015()
{
    static const QStringList chiavi = [] {
        QStringList l;
        for (const ProfiloRegione &p : Profili())
            l << p.chiave;
        return l;
    }();
    return chiavi;
}

const ProfiloRegione *ProfiloRegioneAPE2015(const QString &chiave)
{
    for (const ProfiloRegione &p : Profili())
        if (p.chiave == chiave)
            return &p;
    return nullptr;
}

ProfiloRegione ProfiloDocumentoAPE2015(const QString &regione)
{
    const QString r = regione.toLower();
    ProfiloRegione p;
    p.codiceRegione = ProfiloRegione::CodiceRegione::DalSito;
    const bool indipendenza = r == QLatin1String("liguria") || r == QLatin1String("aosta") ||
                              r == QLatin1String("friuli venezia giulia");
    p.dichiarazioneIndipendenza = indipendenza ? QStringLiteral("0") : QStringLiteral("2");
    p.calcoloSemplificato = QStringLiteral("false");
    p.datiExtra = VarianteDatiExtra::Documento;
    p.schemaNazionale = false;
    return p;
}

QString RicavaCodiceISTATRegione(const QString &regione)
{
    for (const CodiceRegioneIstat &c : CodiciIstat)
        if (regione == QLatin1String(c.nome))
            return QString::fromLatin1(c.codice);
    return {};
}
