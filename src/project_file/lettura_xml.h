// Shared pieces of the project file reader's units: lookups of child elements and the walk of a
// field table over a record element. Included by the reader's .cpp files only.
#pragma once

#include "model/campi.h"
#include "model/limiti_campi.h"
#include "project_file/lettura_rapporto.h"

#include <pugixml.hpp>

#include <QSet>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// What one reading carries from step to step besides the project: the report and the section whose
// notes are being written.
struct ContestoLettura {
    RapportoCaricamento &rapporto;
    QString sezione;
    // The record being read, for a refusal's message ("StrutturaEdiliziaTipo 3"); empty for the project's
    // own data.
    QString record = {};

    void Segnala(const QString &testo) { rapporto.Segnala(sezione, testo); }
};

// The first child element of each name, in document order, with a mark of those looked up, so that
// the elements nobody read can be reported. Lookups mostly come in the document's order (the writer
// writes a record's fields in the order the reader asks for them), so each one first looks where the
// last one ended, with a filter of the names already passed telling when an earlier element may hold
// the name; a lookup out of that order searches the elements in a row, or after a few such lookups
// through the names sorted once. For trees parsed with the reader's options (no processing
// instructions, declarations or comments) or built of elements and texts.
class IndiceFigli {
public:
    explicit IndiceFigli(const pugi::xml_node &padre);
    pugi::xml_node Trova(std::string_view nome) { return Trova(nome, Impronta(nome)); }
    // The same with the name's `Impronta` already worked out (the field tables keep it).
    pugi::xml_node Trova(std::string_view nome, std::uint32_t impronta);
    // Names of child elements never looked up, in document order.
    QStringList NonUsati() const;
    // The first child element of the name and every one of it in document order, as pugixml's
    // child and next_sibling give them, without marking them looked up.
    pugi::xml_node Primo(std::string_view nome);
    std::vector<pugi::xml_node> Tutti(std::string_view nome);

    static std::uint32_t Impronta(std::string_view nome);

private:
    struct Voce {
        pugi::xml_node nodo;
        const char *nome;
        bool usato = false;
    };
    // Passes the elements up to `ultimo`, whose name's print is `impronta`.
    void Passa(std::size_t ultimo, std::uint32_t impronta);
    bool ForsePassato(std::uint32_t impronta) const;
    std::size_t Cerca(std::string_view nome, std::uint32_t impronta);
    void Ordina();
    std::size_t PrimoOrdinato(std::uint32_t impronta);   // in ordinati_

    std::vector<Voce> voci_;   // every child element, in document order
    std::size_t cursore_ = 0;  // the elements before it are in the filter
    int fuoriOrdine_ = 0;      // lookups out of order so far
    std::array<std::uint64_t, 64> passati_{};
    // (print of the name, position) of every element, sorted; made when first needed.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ordinati_;
};

// Text of an element as QString (UTF-8 in the document).
inline QString TestoNodo(const pugi::xml_node &n) { return QString::fromUtf8(n.child_value()); }

// How the walk of a table reads texts: trimmed, unless the element is named in `comeSta`.
struct OpzioniCampi {
    const QSet<QString> *comeSta = nullptr;
    // Element names the walk skips (special cases read by explicit code beside the table).
    const QSet<QString> *saltati = nullptr;
};

// Reads every leaf field of `tabella` present among the children in `figli` into `record`, by the
// field's form; an absent element leaves its field as it is. What does not convert, or converts only
// in part, is reported.
void LeggiCampi(const TabellaCampi &tabella, void *record, IndiceFigli &figli, ContestoLettura &ctx,
                const OpzioniCampi &opzioni = {});

// Refuses the file for a number outside its field's range, naming the field, the record read and the
// text the file holds.
void RifiutaFuoriIntervallo(ContestoLettura &ctx, const QString &nome, const QString &testo, const Intervallo &intervallo);
// Refuses the file for a numeric field whose text is no number (or more than one), as above.
void RifiutaNonNumero(ContestoLettura &ctx, const QString &nome, const QString &testo);

// Told of every field of a table the reader walks, read or absent from the file (nullptr: none).
using OsservatoreCampiLetti = void (*)(const TabellaCampi &tabella, const std::string &nome, Forma forma);
void ImpostaOsservatoreCampiLetti(OsservatoreCampiLetti o);

// Reads one value of form `forma` from `el` into `destinazione` (int, float, double, QString or
// QByteArray as the form says). False when nothing was stored.
bool LeggiValore(Forma forma, int lunghezza, const pugi::xml_node &el, void *destinazione, bool rifila,
                 const QString &nome, ContestoLettura &ctx);

// The records of a list section with the slots they go to. Records whose `Numero` cannot be read, is
// 0, lies beyond `massimo` or repeats an earlier one are left out and reported; the others are given
// the slots 1..k in the order of their numbers, so a list with gaps is compacted; `mappa` takes each
// accepted number of the file to its slot.
struct ElencoLetto {
    std::vector<std::pair<int, pugi::xml_node>> record;   // slot, element
    std::map<int, int> mappa;
};
ElencoLetto RaccogliElenco(IndiceFigli &radice, const char *contenitore, const char *nomeRecord, int massimo,
                           ContestoLettura &ctx);
// The same over the record elements of one container element.
ElencoLetto RaccogliRecord(const std::vector<pugi::xml_node> &elementi, int massimo, ContestoLettura &ctx,
                           const QString &nomeRecord);

// The first element at the path ("A/B/C") below `da`; where several elements match a step, a later
// one is searched when an earlier one holds no match.
pugi::xml_node TrovaPercorso(const pugi::xml_node &da, const char *percorso);

// True when the root marks the file as saved without a completed calculation: whatever results
// sections it may hold are not taken.
bool FileSenzaRisultati(const pugi::xml_node &radice);

// Children of the root no section looked up, except those other readers take.
QStringList ElementiRadiceNonLetti(IndiceFigli &radice);

// Reports the children of a record that no step read; `dove` gives the record's name for the notes,
// made only when there is one.
void SegnalaNonLetti(const IndiceFigli &figli, ContestoLettura &ctx, const QString &dove);
template <class Dove>
    requires std::is_invocable_r_v<QString, Dove>
void SegnalaNonLetti(const IndiceFigli &figli, ContestoLettura &ctx, Dove &&dove)
{
    const QStringList nomi = figli.NonUsati();
    if (nomi.isEmpty())
        return;
    const QString d = dove();
    for (const QString &n : nomi)
        ctx.Segnala(QStringLiteral("elemento sconosciuto «%1» in %2, ignorato").arg(n, d));
}
