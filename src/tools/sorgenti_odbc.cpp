#include "tools/sorgenti_odbc.h"

#include "librerie_differite.h"
#include "platform/libreria_differita.h"

#include <sql.h>
#include <sqlext.h>

namespace {

// The driver manager's functions, taken from it the first time the sources are listed.
struct FunzioniOdbc {
    decltype(&::SQLAllocHandle) SQLAllocHandle = nullptr;
    decltype(&::SQLSetEnvAttr) SQLSetEnvAttr = nullptr;
    decltype(&::SQLDataSources) SQLDataSources = nullptr;
    decltype(&::SQLFreeHandle) SQLFreeHandle = nullptr;
};

// nullptr when the driver manager is missing: the list then holds no source.
const FunzioniOdbc *Odbc()
{
    static const FunzioniOdbc *caricate = [] () -> const FunzioniOdbc * {
        static FunzioniOdbc f;
        const auto prendi = [](auto &funzione, const char *nome) {
            return PrendiFunzione(funzione, DERUVOD_LIBRERIA_ODBC, nome, nullptr);
        };
        const bool tutte = prendi(f.SQLAllocHandle, "SQLAllocHandle") && prendi(f.SQLSetEnvAttr, "SQLSetEnvAttr") &&
                           prendi(f.SQLDataSources, "SQLDataSources") && prendi(f.SQLFreeHandle, "SQLFreeHandle");
        return tutte ? &f : nullptr;
    }();
    return caricate;
}

} // namespace

QStringList SorgentiDatiODBC()
{
    QStringList elenco{QStringLiteral("(None)")};
    const FunzioniOdbc *odbc = Odbc();
    if (!odbc)
        return elenco;
    const FunzioniOdbc &f = *odbc;
    SQLHENV ambiente = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(f.SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &ambiente)))
        return elenco;
    f.SQLSetEnvAttr(ambiente, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLUSMALLINT direzione = SQL_FETCH_FIRST;
    for (;;) {
        SQLCHAR nome[1024] = {}, descrizione[1024] = {};
        SQLSMALLINT lunghezzaNome = 0, lunghezzaDescrizione = 0;
        const SQLRETURN r = f.SQLDataSources(ambiente, direzione, nome, sizeof nome, &lunghezzaNome, descrizione,
                                           sizeof descrizione, &lunghezzaDescrizione);
        if (!SQL_SUCCEEDED(r))
            break;
        direzione = SQL_FETCH_NEXT;
        const QString n = QString::fromLocal8Bit(reinterpret_cast<const char *>(nome),
                                                 std::min<int>(lunghezzaNome, int(sizeof nome) - 1));
        if (!n.trimmed().isEmpty())
            elenco << n;
    }
    // The environment is not needed once the list is built.
    f.SQLFreeHandle(SQL_HANDLE_ENV, ambiente);
    return elenco;
}
