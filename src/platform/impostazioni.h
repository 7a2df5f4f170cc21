// The per-user settings store: one group per section of the settings, under the organisation and
// application names of the program. Secrets (passwords, keys) never go there: they live in a file of
// their own beside it that only its owner can read (mode 0600).
#pragma once

#include <QString>

QString LeggiImpostazione(const QString &sezione, const QString &chiave, const QString &predefinito = QString());
void ScriviImpostazione(const QString &sezione, const QString &chiave, const QString &valore);
void RimuoviImpostazione(const QString &sezione, const QString &chiave);

// While one lives, the store is one object for every read and write, and the writes reach the disk
// together, in one sync when the outermost ends (at the close, the whole of the settings). Outside it
// each write is synced at once, so that it survives a crash; a write that changes nothing is skipped.
class LottoImpostazioni {
public:
    LottoImpostazioni();
    ~LottoImpostazioni();
    LottoImpostazioni(const LottoImpostazioni &) = delete;
    LottoImpostazioni &operator=(const LottoImpostazioni &) = delete;
};

// A secret absent from the secrets file reads as `predefinito`.
QString LeggiSegreto(const QString &sezione, const QString &chiave, const QString &predefinito = QString());
// Rewrites the secrets file whole (a new file renamed over the old one), so a failure leaves the old
// file as it was. False when the file could not be written.
bool ScriviSegreto(const QString &sezione, const QString &chiave, const QString &valore);
// False when the file could not be written; a secret that is not there is no failure.
bool RimuoviSegreto(const QString &sezione, const QString &chiave);

// Full path of the secrets file, in the folder of the settings store.
QString PercorsoFileSegreti();
