// The archive the archive tests work on: made by the program's own creation routine in a private
// folder, opened with the search columns kept, its materials emptied.
#pragma once

#include "archive_db/base_dati.h"
#include "archive_db/schema_archivio.h"
#include "platform/connessione_sql.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

inline void ApriArchivioProva(const QTemporaryDir &cartella, ConnessioneSQL &c)
{
    ASSERT_TRUE(cartella.isValid());
    const QString file = cartella.filePath("archivio.mdb.sqlite");
    QString errore;
    ASSERT_TRUE(CreaArchivioVuoto(file, &errore)) << errore.toStdString();
    ASSERT_TRUE(c.ApriSQLite(file));
    c.ImpostaSchemaScrittura(SchemaScritturaArchivio({"Materiali.Descrizione_ricerca"}));
    ASSERT_TRUE(c.Esegui("DELETE FROM \"Materiali\""));
}
