// The locality search of the project window over the climate archive: municipalities whose name
// contains, or equals, the text typed, compared on the folded names (letter case, accents and the
// capitals' apostrophe make no difference), hidden rows left out.
#pragma once

#include "model/clima.h"

#include <QVariantList>

#include <optional>
#include <vector>

struct RisultatoSQL;

// The rows of a query on DatiClimatici as the model's records of rows (column name -> value).
std::vector<RigaArchivio> RigheArchivio(const RisultatoSQL &r);

// The text with "%", "_" and the escape "!" itself escaped by "!", for a LIKE ... ESCAPE '!'.
QString TestoSenzaJolly(const QString &testo);

// A condition on the folded municipality name with its bound values: "%" and "_" in the text are plain
// characters. The climate archive's reference search uses it as it stands (hidden rows included); the
// project's search adds the hidden flag.
struct CondizioneComuni {
    QString condizione;
    QVariantList valori;
};
CondizioneComuni CondizioneNomeComune(const QString &testo, bool esatta);
// The project's search: the name's condition on the rows not hidden.
CondizioneComuni CondizioneComuniDatiClimatici(const QString &testo, bool esatta);

struct OrdineRicercaComuni {
    QString colonna = QStringLiteral("Comune"); // a column of DatiClimatici; any other text: "Comune"
    bool discendente = false;
};

// Every column of the rows found, sorted by the column given, then by ID. The text is one bound
// parameter whose "%" and "_" are plain characters. nullopt when the archive cannot answer.
// The row of DatiClimatici with key `id`, every column; nullopt when there is none or the query fails.
class ConnessioneSQL;
std::optional<RigaArchivio> RigaDatiClimaticiPerId(ConnessioneSQL &connessione, const QVariant &id);
// The rows of DatiClimatici that meet the condition, every column, by `Comune` and `ID` (the climate
// archive's reference search: hidden rows included).
std::vector<RigaArchivio> RigheComuniRiferimento(ConnessioneSQL &connessione, const CondizioneComuni &condizione);

std::optional<std::vector<RigaArchivio>> CercaComuniDatiClimatici(const QString &testo, bool esatta,
                                                                 const OrdineRicercaComuni &ordine = {});

// Stores a site record as a new row of DatiClimatici (RigaArchivioDaDatiClimatici), in one transaction,
// and answers the key the insertion gave it; nullopt when the archive refused it, with the reason in
// `errore`, and then nothing is written.
std::optional<qint64> InserisciDatiClimaticiArchivio(const TipoDatiClimatici &record, QString *errore = nullptr);
