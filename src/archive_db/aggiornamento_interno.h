// Shared by the migrations of the archive upgrade; not for other code.
#pragma once

#include "platform/connessione_sql.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace aggiornamento {

// What a migration works with: the connection, the first failure, the notes for the user.
struct Contesto {
    ConnessioneSQL &c;
    QString errore;
    QStringList avvisi;

    // Runs a statement; on failure records the reason and answers false, so a migration can stop at
    // its first failure and be rolled back whole.
    bool Esegui(const QString &sql, const QVariantList &parametri = {});
    // First column of the first row (null when there is no row); no value when the query failed.
    std::optional<QVariant> Valore(const QString &sql, const QVariantList &parametri = {});
    std::optional<RisultatoSQL> Interroga(const QString &sql, const QVariantList &parametri = {});
};

enum class Esito { Applicata, NonNecessaria, Fallita };

// The corrections of old stock data.
Esito RicalcolaDatiUNI2016Prato(Contesto &x);
Esito CorreggiCoordinateComuni(Contesto &x);
Esito AggiornaProprietaMateriali(Contesto &x);
Esito CorreggiStratiEMateriali(Contesto &x);
Esito RimuoviVecchieIntercapedini(Contesto &x);
Esito InserisciIntercapedini(Contesto &x);

} // namespace aggiornamento
