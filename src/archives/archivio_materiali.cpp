/*
 * Supplies the materials archive with its tables, row hooks and the layout for importing
 * fixed-length records. The rule running through it is that a material has either a conductivity
 * or a conductance. While a row is edited, ScegliConduttanza writes the chosen value and sets the
 * other to 0, and the save then turns a 0 into NULL; imported records get the same treatment. On
 * reading, the choice is worked out again from the values. MaterialeDaRiga converts a row into the
 * record that the selection and clipboard globals hold.
 */
#include "archives/archivio_materiali.h"
#include "archives/scheda_archivio.h"

#include "archive_db/record_fissi.h"
#include "dialogs/fornitore_dialoghi.h"
#include "model/input.h"
#include "model/record_archivio.h"
#include "servizi_finestre/variabili_avvio.h"

#include <cmath>

namespace {

// The column names include accented ones such as "densità", so the bytes must be decoded as UTF-8;
// another decoding would give a key that does not match the one in the row.
QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const char *const Apertura[] = {"tipologia", "ID_materiale"};
const char *const Elenco[] = {"tipologia", "Descrizione", "densità", "conducibilità", "conduttanza"};
// Both tie-break lists end with the key, so equal materials keep a fixed order. Sorting by the two
// conducts, where many rows may share a value, goes through the description first.
const char *const SpareggioId[] = {"ID_materiale"};
const char *const SpareggioDescrizione[] = {"Descrizione", "ID_materiale"};
const VoceOrdinamento Ordinamenti[] = {
    {"tipologia", SpareggioId},
    {"Descrizione", SpareggioId},
    {"conducibilità", SpareggioDescrizione},
    {"conduttanza", SpareggioDescrizione},
};
// These columns still live in the row: Azzera sets "pattern" and MaterialeDaRiga reads it back.
const char *const NonScritte[] = {"pattern", "customPattern"};
const char *const Numeri[] = {"densità", "permeabilità1", "permeabilità2", "conducibilità", "capacità_termica",
                              "resistenza_vapore", "maggiorazione", "conduttanza"};

// Starts a new material with both conducts at 0.0, that is with neither chosen;
// PrimaDelSalvataggio turns whichever is still 0 into NULL.
void Azzera(RigaArchivio &riga)
{
    riga.insert(QStringLiteral("tipologia"), QStringLiteral("-"));
    riga.insert(QStringLiteral("Descrizione"), QStringLiteral("-"));
    for (const char *n : Numeri)
        riga.insert(S(n), 0.0);
    riga.insert(QStringLiteral("pattern"), 0);
}

void PrimaDelSalvataggio(RigaArchivio &riga)
{
    TrattinoSeVuoto(riga, {"tipologia", "Descrizione"});
    // A material carries one of the two conducts; the other is stored NULL.
    for (const char *c : {"conducibilità", "conduttanza"})
        if (riga.value(S(c)).toDouble() == 0)
            riga.insert(S(c), QVariant(QMetaType(QMetaType::Double)));
}

// The card's option: the conductivity while the material has one, the conductance otherwise.
void Letta(RigaArchivio &riga)
{
    // The option is derived from the values and replaces whatever the row held under that name. A
    // conductivity of 0.04 gives false; a NULL or 0 conductivity gives true, even when the
    // conductance is missing as well.
    riga.insert(S(ColonnaUsaConduttanza), !(riga.value(QStringLiteral("conducibilità")).toDouble() > 0));
}

// Keeps two globals in step: the whole record and its id alone. Without a row both ids become 0
// and the other fields of the record stay as they were.
void Pubblica(const RigaArchivio *riga)
{
    if (!riga) {
        IdMaterialeSelezionato = 0;
        MaterialeSelezionato.ID_materiale = 0;
        return;
    }
    MaterialeSelezionato = MaterialeDaRiga(*riga);
    IdMaterialeSelezionato = MaterialeSelezionato.ID_materiale;
}

// Touches only the clipboard record, so copying a material leaves the current selection unchanged.
void Appunti(const RigaArchivio *riga)
{
    if (!riga)
        MaterialeAppunti.ID_materiale = 0;
    else
        MaterialeAppunti = MaterialeDaRiga(*riga);
}

} // namespace

namespace {

using T = TipoLegame;
using K = ControlloLegame;
constexpr auto Positivo = FiltroLegame::SenzaSegno;
const char *const PerDieci12 = "x 10^12";

const ColonnaElenco ColonneMateriali[] = {
    {"tipologia", 1700, 0, "", "Tipologia"},
    {"Descrizione", 0, 5200, "", "Descrizione"},
    {"conducibilità", 1000, 0, "###,###,##0.000", "C [W/m K]"},
    {"conduttanza", 1000, 0, "###,###,###,##0.000", "C [W/m² K]"},
    {"densità", 1100, 0, "###,###,###,##0.0", "Dens. [kg/m³]"},
};

// There is one box for the two conducts, the last one, tied to "conducibilità" and with an empty
// caption. ScegliConduttanza handles the switch to "conduttanza" and decides which column receives
// the number.
const CasellaArchivio CaselleMateriali[] = {
    {0, "tipologia", "Tipologia", T::Testo, K::Nessuno, 0, 0, "", 1, "", FiltroLegame::Nessuno, 50},
    {1, "Descrizione", "Descrizione", T::Testo, K::Nessuno, 0, 0, "", 1, "", FiltroLegame::Nessuno, 0,
     RegolaCasella::Nessuna, true},
    {2, "densità", "Densità [kg/m³]", T::Numero, K::Semplice, 0.01, 20000, "Densità del materiale", 1, "######0.0",
     Positivo, 10},
    {3, "capacità_termica", "Cap.term. spec. [kJ/kg K]", T::Numero, K::Semplice, -0.001, 10000,
     "Capacità termica specifica del materiale", 1, "0.00", Positivo, 10},
    {4, "maggiorazione", "Maggior. m [%]", T::Numero, K::Semplice, -1, 100, "Maggiorazione percentuale del materiale", 1,
     "0.00%", Positivo, 10, RegolaCasella::Percentuale},
    {5, "resistenza_vapore", "Coeff.res. al vapore", T::Numero, K::Semplice, -1, 100000000,
     "Resistenza al vapore del materiale", 1, "########0", Positivo, 10},
    {6, "permeabilità1", "Perm. [kg/ms Pa] δa", T::Numero, K::Semplice, -0.001, 300,
     "Permeabilità in campo asciutto del materiale", 1, "##0.000", Positivo, 10, RegolaCasella::Nessuna, false,
     PerDieci12},
    {7, "permeabilità2", "Perm. [kg/ms Pa] δu", T::Numero, K::Semplice, -0.001, 300,
     "Permeabilità in campo umido del materiale", 1, "##0.000", Positivo, 10, RegolaCasella::Nessuna, false,
     PerDieci12},
    {8, "conducibilità", "", T::Numero, K::Semplice, -0.0001, 500, "", 1, "##0.000", Positivo, 10,
     RegolaCasella::Conduttanza, false, nullptr, {}, 0, nullptr, nullptr, nullptr, "###,##0.000"},
};

// The materials file of the program's versions 2 and 3: 158-byte records.
using F = TipoCampoFisso;
// Each entry gives offset, length, type and column. The fields are contiguous: 1 byte without a
// column, 100 for the description, 25 for the type, then eight 4-byte reals from 126 to 158.
// Changing one length means moving all the offsets after it and the record size below.
const CampoFisso CampiQom[] = {
    {0, 1, F::Testo, nullptr},
    {1, 100, F::Testo, "Descrizione"},
    {101, 25, F::Testo, "tipologia"},
    {126, 4, F::Reale, "densità"},
    {130, 4, F::Reale, "permeabilità1"},
    {134, 4, F::Reale, "permeabilità2"},
    {138, 4, F::Reale, "conducibilità"},
    {142, 4, F::Reale, "capacità_termica"},
    {146, 4, F::Reale, "resistenza_vapore"},
    {150, 4, F::Reale, "maggiorazione"},
    {154, 4, F::Reale, "conduttanza"},
};
// The size must equal the end of the last field, 154 + 4 = 158; with another value each record
// after the first would be read from the wrong position.
const TracciatoFisso Qom{158, CampiQom};

// Turns one fixed record into parallel lists, where valori[i] belongs to colonne[i]. Only values
// are replaced, so the lists stay aligned. A record refused by RigaDaRecordFisso is refused here
// as well.
bool RigaQom(const RecordFissoArchivio &r, QStringList &colonne, QVariantList &valori)
{
    if (!RigaDaRecordFisso(r, "Descrizione", colonne, valori))
        return false;
    // A material carries one of its two conducts; a 0 is none.
    for (qsizetype i = 0; i < colonne.size(); ++i)
        if ((colonne[i] == QStringLiteral("conducibilità") || colonne[i] == QStringLiteral("conduttanza")) &&
            valori[i].toDouble() == 0)
            valori[i] = QVariant(QMetaType(QMetaType::Double));
    return true;
}

} // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const SchedaArchivio &SchedaMateriali()
{
    static const SchedaArchivio s{9360, 5055, ColonneMateriali, CaselleMateriali};
    return s;
}

// The fields are positional, so the order of the hooks matters. The last three add the import: the
// "qom" extension, the record layout and the function that converts each record.
const DescrizioneArchivio &ArchivioMateriali()
{
    static const DescrizioneArchivio d{
        "Archivio materiali",
        "Materiali",
        "Materiali",
        "ID_materiale",
        Apertura,
        Elenco,
        Ordinamenti,
        "Descrizione",
        "Per trovare i dati desiderati occorre scrivere una stringa di ricerca relativa alla descrizione del "
        "materiale nella casella sottostante e premere il tasto \"Ok\".",
        "frmFiltroMateriali",
        "Descrizione",
        NonScritte,
        true,
        Azzera,
        PrimaDelSalvataggio,
        Pubblica,
        Appunti,
        &ArchivioMaterialiAperto,
        Letta,
        "qom",
        &Qom,
        RigaQom,
    };
    return d;
}

// Gives code outside this file the same layout object that the description points to, so the two
// cannot diverge.
const TracciatoFisso &TracciatoQom()
{
    return Qom;
}

// Missing or null columns become 0 or empty text, so a conduct stored as NULL arrives here as 0.
// Real values are narrowed to float.
MaterialeArchivio MaterialeDaRiga(const RigaArchivio &riga)
{
    auto f = [&](const char *c) { return riga.value(S(c)).toFloat(); };
    MaterialeArchivio m;
    m.ID_materiale = riga.value(QStringLiteral("ID_materiale")).toInt();
    m.descrizione = riga.value(QStringLiteral("Descrizione")).toString();
    m.tipologia = riga.value(QStringLiteral("tipologia")).toString();
    m.densita = f("densità");
    m.permeabilita1 = f("permeabilità1");
    m.permeabilita2 = f("permeabilità2");
    m.conducibilita = f("conducibilità");
    m.capacita_termica = f("capacità_termica");
    m.resistenza_vapore = f("resistenza_vapore");
    m.maggiorazione = f("maggiorazione");
    m.conduttanza = f("conduttanza");
    // Worked out from the two values, not from the option column, so it also holds for a row that
    // Letta has not seen. The result is -1 only with a zero conductivity and a positive
    // conductance: 0 and 5 give -1, 0.04 and 5 give 0, and two zeros give 0, unlike the option set
    // by Letta.
    m.usa_conduttanza = m.conducibilita == 0 && m.conduttanza > 0 ? -1 : 0;
    m.pattern = riga.value(QStringLiteral("pattern")).toInt();
    m.immagine = riga.value(QStringLiteral("immagine")).toByteArray();
    return m;
}

// Applies the option chosen on the card to the row and returns the value stored, so the caller can
// show it in the box. The text in the box is kept as a number and moved to the newly chosen
// column; no conversion between the two quantities takes place.
double ScegliConduttanza(RigaArchivio &riga, bool conduttanza, const QString &testoCasella)
{
    // A refused box keeps the value stored under the option that was chosen.
    const bool prima = riga.value(S(ColonnaUsaConduttanza)).toBool();
    // Has to be read before the inserts below, which overwrite both columns and the option.
    const double precedente =
        riga.value(prima ? QStringLiteral("conduttanza") : QStringLiteral("conducibilità")).toDouble();
    // The sign is dropped before the range check. If the text cannot be read, the old value is
    // used: with 0.04 stored as conductivity and a switch to conductance, 0.04 is what goes on to
    // the check.
    const double letto = std::abs(LeggiNumero(testoCasella).value_or(precedente));
    const double v = ControllaIntervallo(letto, 0.0001, 500,
                                         conduttanza ? QStringLiteral("Conduttanza del recordcorrente")
                                                     : QStringLiteral("Conducibilità del recordcorrente"),
                                         1);
    riga.insert(conduttanza ? QStringLiteral("conduttanza") : QStringLiteral("conducibilità"), v);
    // Clearing the other column keeps a single conduct in the row. Without it a leftover
    // conductivity would make Letta choose that option again at the next reading.
    riga.insert(conduttanza ? QStringLiteral("conducibilità") : QStringLiteral("conduttanza"), 0.0);
    riga.insert(S(ColonnaUsaConduttanza), conduttanza);
    return v;
}
