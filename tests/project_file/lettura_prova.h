// The project reader's test helpers: a file read as the shell reads it, and the checks of a refusal.
#pragma once

#include "project_file/lettura.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

// Writes `contenuto` to a file and reads it as the shell does.
inline RisultatoLettura LeggiDaFile(const QByteArray &contenuto)
{
    QTemporaryDir dir;
    const QString nome = dir.filePath("progetto.osv");
    QFile f(nome);
    f.open(QIODevice::WriteOnly);
    f.write(contenuto);
    f.close();
    return LeggiFileProgetto(nome);
}

// The file refused for what it holds (code 10), the message naming each of `parti`.
inline void AttesoRifiuto(const RisultatoLettura &r, std::initializer_list<const char *> parti)
{
    EXPECT_FALSE(r.Letto());
    EXPECT_EQ(r.codice, 10);
    for (const char *parte : parti)
        EXPECT_TRUE(r.messaggio.contains(QString::fromUtf8(parte))) << parte << " in " << r.messaggio.toStdString();
}
