// A small archive of the document tests: one table in an SQLite file, read through a record set as an
// archive window holds it (under a filter, in an order), offered to the lists and batches as the open
// window of its kind. Showing a row publishes it as the window would.
#pragma once

#include "model/record_archivio.h"
#include "platform/connessione_sql.h"
#include "platform/recordset.h"
#include "platform/righe_recordset.h"

#include <QTemporaryDir>

#include <functional>

class ArchivioSQLiteProva final : public ElencoArchivioAperto {
public:
    // `crea` is the table's CREATE statement.
    ArchivioSQLiteProva(const QString &tabella, const QString &chiave, const QString &crea) : tabella_(tabella), chiave_(chiave)
    {
        ok = c.ApriSQLite(cartella.filePath(QStringLiteral("archivio.sqlite")), ConnessioneSQL::ModoFile::Crea) && c.Esegui(crea);
    }

    bool Inserisci(const QVariantMap &riga)
    {
        QStringList colonne, segni;
        QVariantList valori;
        for (auto it = riga.constBegin(); it != riga.constEnd(); ++it) {
            colonne << QLatin1Char('"') + it.key() + QLatin1Char('"');
            segni << QStringLiteral("?");
            valori << *it;
        }
        return c.Esegui(QStringLiteral("INSERT INTO ") + tabella_ + QStringLiteral(" (") + colonne.join(u',') +
                            QStringLiteral(") VALUES (") + segni.join(u',') + QLatin1Char(')'),
                        valori);
    }

    // The window's record set: its filter (an SQL condition of the test, empty for none) and order.
    bool Apri(const QString &filtro, const QString &ordine)
    {
        filtro_ = !filtro.isEmpty();
        return rs.Open(c, QStringLiteral("SELECT * FROM ") + tabella_ + (filtro.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filtro) +
                              QStringLiteral(" ORDER BY ") + ordine);
    }

    std::vector<QVariant> ChiaviElenco() const override
    {
        std::vector<QVariant> k;
        for (int i = 0; i < rs.RecordCount(); ++i)
            if (const auto r = Riga(i))
                k.push_back(r->value(chiave_));
        return k;
    }
    std::optional<QVariantMap> RigaPerChiave(const QVariant &chiave) const override
    {
        for (int i = 0; i < rs.RecordCount(); ++i)
            if (const auto r = Riga(i); r && r->value(chiave_).toString() == chiave.toString())
                return r;
        return std::nullopt;
    }
    QByteArray ImmagineScheda() const override { return {}; }
    bool FiltroApplicato() const override { return filtro_; }
    QVariant ChiaveCorrente() const override { return rs.Value(chiave_); }
    bool MostraChiave(const QVariant &chiave) override
    {
        for (int i = 0; i < rs.RecordCount(); ++i)
            if (const auto r = Riga(i); r && r->value(chiave_).toString() == chiave.toString()) {
                rs.SetAbsolutePosition(i + 1);
                ++mostrate;
                if (pubblica)
                    pubblica(*r);
                return true;
            }
        return false;
    }
    std::vector<QByteArray> DiagrammiScheda() const override { return {}; }

    QTemporaryDir cartella;
    ConnessioneSQL c;
    mutable RecordSet rs;
    bool ok = false;
    int mostrate = 0;
    std::function<void(const QVariantMap &)> pubblica;

private:
    std::optional<QVariantMap> Riga(int i) const
    {
        QVariantList v;
        if (!LeggiRigaRecordSet(rs, i, v))
            return std::nullopt;
        QVariantMap m;
        const QStringList campi = rs.Fields();
        for (int k = 0; k < campi.size() && k < v.size(); ++k)
            m.insert(campi[k], v[k]);
        return m;
    }

    QString tabella_, chiave_;
    bool filtro_ = false;
};
