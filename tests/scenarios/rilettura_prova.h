// The open project saved to a temporary file and read back into a new project.
#pragma once

#include "model/progetto.h"
#include "project_file/lettura.h"
#include "project_file/scrittura.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The document written, for the caller's own checks; empty when saving failed (the test fails too).
inline QByteArray SalvaERileggiProgetto()
{
    QString errore;
    const QByteArray doc = CostruisciFileProgetto(false, &errore);
    EXPECT_FALSE(doc.isEmpty()) << errore.toStdString();
    if (doc.isEmpty())
        return doc;
    QTemporaryDir d;
    const QString file = d.filePath(QStringLiteral("p.osv"));
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(doc);
    f.close();
    NuovoProgetto();
    EXPECT_EQ(LeggiFileProgetto(file, false).codice, 0);
    return doc;
}
