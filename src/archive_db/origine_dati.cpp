#include "archive_db/origine_dati.h"

#include "platform/connessione_sql.h"
#include "platform/impostazioni.h"
#include "platform/percorsi.h"

ImpostazioniOrigineDati OrigineDati;

namespace {

const QString Sezione = QStringLiteral("OrigineDati");
const QString ChiaveODBC = QStringLiteral("DNSString");

// An ODBC string that carries a password lives in the secrets file, whole; any other in the settings.
QString LeggiStringaODBC()
{
    const QString inChiaro = LeggiImpostazione(Sezione, ChiaveODBC);
    if (StringaODBCConPassword(inChiaro)) {
        // Written in clear by an earlier version: moved now, and left where it was only when the
        // secrets file cannot take it.
        if (ScriviSegreto(Sezione, ChiaveODBC, inChiaro))
            RimuoviImpostazione(Sezione, ChiaveODBC);
        return inChiaro;
    }
    const QString segreta = LeggiSegreto(Sezione, ChiaveODBC);
    return segreta.isEmpty() ? inChiaro : segreta;
}

bool SalvaStringaODBC(const QString &stringa)
{
    if (StringaODBCConPassword(stringa)) {
        if (!ScriviSegreto(Sezione, ChiaveODBC, stringa))
            return false;
        RimuoviImpostazione(Sezione, ChiaveODBC);
        return true;
    }
    ScriviImpostazione(Sezione, ChiaveODBC, stringa);
    return RimuoviSegreto(Sezione, ChiaveODBC);
}

} // namespace

QString PercorsoArchivioPredefinito()
{
    return CartellaDatiUtente() + QLatin1Char('/') + QString::fromLatin1(NomeFileArchivio);
}

QString PercorsoArchivioPrecedente()
{
    return CartellaDelProgramma() + QLatin1Char('/') + QString::fromLatin1(NomeFileArchivio);
}

ImpostazioniOrigineDati ImpostazioniOrigineDatiPredefinite()
{
    ImpostazioniOrigineDati p;
    p.TipoDati = TipoDatiFile;
    p.DatabaseName = PercorsoArchivioPredefinito();
    p.PwdArchivio = QStringLiteral("vortupa");
    p.ServerSQL = QStringLiteral("(local)");
    // No built-in user name: the server's administrator account is never assumed.
    return p;
}

ImpostazioniOrigineDati LeggiImpostazioniOrigineDati()
{
    const ImpostazioniOrigineDati d = ImpostazioniOrigineDatiPredefinite();
    ImpostazioniOrigineDati p;
    bool ok = false;
    p.TipoDati = LeggiImpostazione(Sezione, QStringLiteral("TipoDati"), QString::number(d.TipoDati)).toInt(&ok);
    if (!ok)
        p.TipoDati = d.TipoDati;
    p.DatabaseName = LeggiImpostazione(Sezione, QStringLiteral("DatabaseName"), d.DatabaseName);
    p.DNSString = LeggiStringaODBC();
    p.ServerSQL = LeggiImpostazione(Sezione, QStringLiteral("ServerSQL"), d.ServerSQL);
    p.DataBaseSQL = LeggiImpostazione(Sezione, QStringLiteral("DataBaseSQL"), d.DataBaseSQL);
    p.UserSQLServer = LeggiImpostazione(Sezione, QStringLiteral("UserSQLServer"), d.UserSQLServer);
    p.PwdArchivio = LeggiSegreto(Sezione, QStringLiteral("PwdArchivio"), d.PwdArchivio);
    p.PwdSQLServer = LeggiSegreto(Sezione, QStringLiteral("PwdSQLServer"), d.PwdSQLServer);
    return p;
}

bool SalvaImpostazioniOrigineDati(const ImpostazioniOrigineDati &p)
{
    ScriviImpostazione(Sezione, QStringLiteral("TipoDati"), QString::number(p.TipoDati));
    ScriviImpostazione(Sezione, QStringLiteral("DatabaseName"), p.DatabaseName);
    ScriviImpostazione(Sezione, QStringLiteral("ServerSQL"), p.ServerSQL);
    ScriviImpostazione(Sezione, QStringLiteral("DataBaseSQL"), p.DataBaseSQL);
    ScriviImpostazione(Sezione, QStringLiteral("UserSQLServer"), p.UserSQLServer);
    bool ok = ScriviSegreto(Sezione, QStringLiteral("PwdArchivio"), p.PwdArchivio);
    ok = ScriviSegreto(Sezione, QStringLiteral("PwdSQLServer"), p.PwdSQLServer) && ok;
    ok = SalvaStringaODBC(p.DNSString) && ok;
    return ok;
}
