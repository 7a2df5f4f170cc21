#include "tools/sorgenti_odbc.h"

#include <sql.h>
#include <sqlext.h>

QStringList SorgentiDatiODBC()
{
    QStringList elenco{QStringLiteral("(None)")};
    SQLHENV ambiente = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &ambiente)))
        return elenco;
    SQLSetEnvAttr(ambiente, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLUSMALLINT direzione = SQL_FETCH_FIRST;
    for (;;) {
        SQLCHAR nome[1024] = {}, descrizione[1024] = {};
        SQLSMALLINT lunghezzaNome = 0, lunghezzaDescrizione = 0;
        const SQLRETURN r = SQLDataSources(ambiente, direzione, nome, sizeof nome, &lunghezzaNome, descrizione,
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
    SQLFreeHandle(SQL_HANDLE_ENV, ambiente);
    return elenco;
}
