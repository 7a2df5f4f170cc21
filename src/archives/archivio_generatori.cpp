/*
 * Supplies the generator archive with its column lists, orderings, boxes and row hooks, gathered
 * into two static tables handed out by reference. The hooks work on a RigaArchivio: one fills a
 * new row, one completes a row that was read, one prepares a row for saving. Two others turn a row
 * into a GeneratoreArchivio through GeneratoreDaRiga and leave it in shared globals, one for the
 * selection and one for the clipboard. The code in "Tipo" splits the card: 0 is a combustion
 * generator and any other value a heat pump. That test decides which power caption is used and
 * feeds the predicates attached to the boxes of each kind.
 */
#include "archives/archivio_generatori.h"
#include "archives/scheda_archivio.h"

#include "model/dati_progetto.h"
#include "model/limiti_campi.h"
#include "model/record_archivio.h"
#include "model/voci_generazione.h"
#include "servizi_finestre/variabili_avvio.h"

namespace {

// Needed where a column name arrives as a pointer from an array, since QStringLiteral accepts only
// a literal written in place.
QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const char *const Apertura[] = {"Marca", "Modello", "ID_generatore"};
const char *const Elenco[] = {"Marca", "Modello", "PotenzaNom"};
// Each tie-break list ends with "ID_generatore", the key column named in the description, so that
// rows equal in the other columns still have a fixed order.
const char *const SpareggioMarca[] = {"Modello", "ID_generatore"};
const char *const SpareggioModello[] = {"Marca", "ID_generatore"};
const char *const SpareggioPotenza[] = {"Marca", "Modello", "ID_generatore"};
const VoceOrdinamento Ordinamenti[] = {
    {"Marca", SpareggioMarca},
    {"Modello", SpareggioModello},
    {"PotenzaNom", SpareggioPotenza},
};

// The columns Azzera starts at 0.0. A new real column belongs here too, or a new row would have no
// value for it.
const char *const Reali[] = {"PotenzaNom", "Rend100", "Rend30", "PotenzaAusiliariElettrici", "Pd", "Pf", "Pfbs",
                             "COP", "TempFluido"};

// Fills a new row in place. The text, code and number columns get definite values, so the null
// tests in Letta and GeneratoreDaRiga do not replace them later.
void Azzera(RigaArchivio &riga)
{
    for (const char *c : Reali)
        riga.insert(S(c), 0.0);
    riga.insert(QStringLiteral("Modello"), QStringLiteral("-"));
    riga.insert(QStringLiteral("Marca"), QStringLiteral("-"));
    // Code 0 makes a new row a combustion generator, since "Tipo" 0 is what Combustione tests.
    // "TipologiaGenerazione" also starts at 0 here, while a row that lacks it is read as 11.
    for (const char *c : {"Tipo", "TipoCombustibile", "TipoCombustione", "TipoPompaCalore", "TipologiaGenerazione"})
        riga.insert(S(c), 0);
    riga.insert(QStringLiteral("Combustibile"), QString());
    // A new heat pump is an air-water one, as a new project's.
    riga.insert(QStringLiteral("TipologiaSistema"), 2);
    // A new row keeps the fluid of the row shown before it, the one published.
    riga.insert(QStringLiteral("FluidoTermovettore"), GeneratoreSelezionato.FluidoTermovettore);
}

// Covers the same two text columns that Azzera starts with "-", in case the user has emptied them.
void PrimaDelSalvataggio(RigaArchivio &riga)
{
    TrattinoSeVuoto(riga, {"Marca", "Modello"});
}

// A missing code reads as the first entry of its list, a missing typology as "Tipologia non
// schematizzata".
void Letta(RigaArchivio &riga)
{
    // Only null or absent values are replaced, so a stored code is kept whatever it is.
    // "TipologiaSistema" is deliberately not in the list: GeneratoreDaRiga reports its absence as
    // -1.
    for (const char *c : {"Tipo", "FluidoTermovettore", "TipoCombustione", "TipoPompaCalore", "TipoCombustibile"})
        if (riga.value(S(c)).isNull())
            riga.insert(S(c), 0);
    if (riga.value(QStringLiteral("TipologiaGenerazione")).isNull())
        riga.insert(QStringLiteral("TipologiaGenerazione"), 11);
}

// Makes the row the current generator for the rest of the program. With no row only the id becomes
// 0, so the id is what tells a reader that nothing is selected; the other fields keep the values
// of the last row. Azzera relies on this, as it takes the fluid of a new row from that record.
void Pubblica(const RigaArchivio *riga)
{
    if (!riga) {
        GeneratoreSelezionato.id = 0;
        return;
    }
    GeneratoreSelezionato = GeneratoreDaRiga(*riga);
    // Must follow the assignment above, because the image is taken from the record just built and
    // would otherwise belong to the previous generator.
    ImmagineGeneratoreSelezionato = GeneratoreSelezionato.immagine;
}

// Clipboard counterpart of Pubblica, using the same conversion, so a copied generator has the same
// defaults for missing columns as a selected one.
void Appunti(const RigaArchivio *riga)
{
    if (!riga) {
        GeneratoreAppunti.id = 0;
        ImmagineGeneratoreAppunti.clear();
        ImmagineGeneratoreSelezionato.clear();
        return;
    }
    GeneratoreAppunti = GeneratoreDaRiga(*riga);
    ImmagineGeneratoreAppunti = GeneratoreAppunti.immagine;
}

// A missing or null "Tipo" converts to 0 and therefore counts as combustion, in agreement with
// Letta.
bool Combustione(const RigaArchivio &r)
{
    return r.value(QStringLiteral("Tipo")).toInt() == 0;
}

// Defined as the negation of Combustione so that exactly one of the two holds for a row, even with
// an unexpected code such as 5.
bool Pompa(const RigaArchivio &r)
{
    return !Combustione(r);
}

// Computed from the row at each call, so the limit follows a change of the nominal power. With 24
// kW it is 24 x 5 / 100 = 1.2 kW; a missing power gives 0. Because the division is done in float,
// the result widened to double is about 1.20000005 and not exactly 1.2.
double MassimoAusiliari(const RigaArchivio &r)
{
    // 5 % of the nominal power held in the record, in single precision.
    return double(r.value(QStringLiteral("PotenzaNom")).toFloat() * 5.0f / 100.0f);
}

// In this and the following lists the position of an entry is the code kept in the row, counted
// from 0. Inserting or reordering entries would change the meaning of rows already stored, and
// here also the test in Combustione.
const char *const VociTipo[] = {"Generatore a combustione", "Pompa di calore"};
const char *const VociFluido[] = {"Acqua", "Aria"};
const char *const VociCaldaia[] = {"Standard", "A bassa temperatura", "A condensazione "};
const char *const VociPompa[] = {"Elettrica", "A combustione"};
// Codes run from 0 for "Metano" to 10 for "Altro", so "Pellet" is 9. A new fuel can only go after
// the last entry without shifting existing codes.
const char *const VociCombustibile[] = {"Metano", "GPL",          "Gasolio",        "Carbone",    "Legna secca", "Butano",
                                        "Benzina", "Alcool etilico", "Trementina", "Pellet",      "Altro"};

const ColonnaElenco Colonne[] = {
    {"Marca", 2000, 0, "", "Marca"},
    {"Modello", 0, 3400, "", "Modello"},
    {"PotenzaNom", 1000, 0, "###,###,###,##0.0", "P.Nom [kW]"},
};

using T = TipoLegame;
using K = ControlloLegame;
// Short names for the values repeated in the box table below, where the fields are positional and
// a skipped one would shift those after it.
constexpr auto N = FiltroLegame::Nessuno;
constexpr auto P = FiltroLegame::SenzaSegno;
constexpr auto R = RegolaCasella::Nessuna;

// Lists are rows with entries: their index is the list's number (Combo1..Combo6).
const CasellaArchivio Caselle[] = {
    {0, "Marca", "Marca", T::Testo, K::Nessuno, 0, 0, "", 1, "", N, 50},
    {1, "Modello", "Modello", T::Testo, K::Nessuno, 0, 0, "", 1, "", N, 50},
    {101, "Tipo", "Tipologia", T::Intero, K::Nessuno, 0, 0, "", 1, "", N, 0, R, false, nullptr, VociTipo},
    {102, "FluidoTermovettore", "Fluido termovettore", T::Intero, K::Nessuno, 0, 0, "", 1, "", N, 0, R, false,
     nullptr, VociFluido},
    {2, "PotenzaNom", "Potenza utile nominale [kW]", T::Numero, K::Semplice,
     limiti::PotenzaGeneratoreArchivio.minimo, limiti::PotenzaGeneratoreArchivio.massimo,
     "Potenza utile del generatore", 1, "########0.0##", P, 10, R, false, nullptr, {}, 0, nullptr, nullptr,
     "########0.0##"},
    {5, "PotenzaAusiliariElettrici", "Potenza ausiliari elettrici [kW]", T::Numero, K::ConSegnale, -0.001, 0,
     "Potenza degli ausiliari elettrici", 1, "##0.0##", P, 10, R, false, nullptr, {}, 0, MassimoAusiliari, nullptr,
     "########0.0##"},
    {106, "TipologiaGenerazione", "Tipologia generazione", T::Intero, K::Nessuno, 0, 0, "", 1, "", N, 0, R, false,
     nullptr, VociGenerazioneArchivio, CorniceCombustione},
    {105, "TipoCombustibile", "Combustibile", T::Intero, K::Nessuno, 0, 0, "", 1, "", N, 0, R, false, nullptr,
     VociCombustibile, CorniceCombustione},
    {103, "TipoCombustione", "Tipo caldaia", T::Intero, K::Nessuno, 0, 0, "", 1, "", N, 0, R, false, nullptr,
     VociCaldaia, CorniceCombustione},
    {3, "Rend100", "Rendimento utile al 100% Pn", T::Numero, K::ConSegnale, limiti::RendimentoUtile.minimo,
     limiti::RendimentoUtile.massimo,
     "Rendimento termico utile al 100% Pn", 0, "0.000", P, 10, R, false, nullptr, {}, CorniceCombustione, nullptr,
     Combustione, "0.000"},
    {4, "Rend30", "Rendimento utile al 30% Pn", T::Numero, K::ConSegnale, limiti::RendimentoUtile.minimo,
     limiti::RendimentoUtile.massimo,
     "Rendimento termico utile al 30% Pn", 0, "0.000", P, 10, R, false, nullptr, {}, CorniceCombustione, nullptr,
     Combustione, "0.000"},
    {6, "Pd", "Perdite involucro [%]", T::Numero, K::ConSegnale, limiti::PerditaGeneratoreArchivio.minimo,
     limiti::PerditaGeneratoreArchivio.massimo,
     "Perdita verso l'ambiente attraverso l'involucro", 1, "##0.0##", P, 10, R, false, nullptr, {},
     CorniceCombustione, nullptr, Combustione, "########0.0#"},
    {7, "Pf", "Perdite camino bruc. acceso [%]", T::Numero, K::ConSegnale,
     limiti::PerditaGeneratoreArchivio.minimo, limiti::PerditaGeneratoreArchivio.massimo,
     "Perdita al camino con bruciatore funzionante", 1, "##0.0##", P, 10, R, false, nullptr, {}, CorniceCombustione,
     nullptr, Combustione, "########0.0#"},
    {8, "Pfbs", "Perdite camino bruc. spento [%]", T::Numero, K::ConSegnale,
     limiti::PerditaGeneratoreArchivio.minimo, limiti::PerditaGeneratoreArchivio.massimo,
     "Perdita al camino con bruciatore spento", 1, "##0.0##", P, 10, R, false, nullptr, {}, CorniceCombustione,
     nullptr, Combustione, "########0.0#"},
    {11, "TempFluido", "Temperatura fluido [°C]", T::Numero, K::Semplice,
     limiti::TemperaturaFluidoGeneratoreArchivio.minimo, limiti::TemperaturaFluidoGeneratoreArchivio.massimo,
     "Differenza di temperatura tra fluido nel gen. e ambiente", 1, "#0.0#", FiltroLegame::ConSegno, 10, R, false,
     nullptr, {}, CorniceCombustione, nullptr, Combustione, "#0.0"},
    {104, "TipoPompaCalore", "Tipo pompa di calore", T::Intero, K::Nessuno, 0, 0, "", 1, "", N, 0, R, false, nullptr,
     VociPompa, CornicePompa},
    {107, "TipologiaSistema", "Tipologia di sistema", T::Intero, K::Nessuno, 0, 0, "", 1, "", N, 0, R, false, nullptr,
     VociTipologiaPompaCalore, CornicePompa},
    {10, "COP", "COP", T::Numero, K::ConSegnale, limiti::COPNominale.minimo, limiti::COPNominale.massimo,
     "Potenza assorbita dalla pompa di calore", 1, "#0.00", P, 10,
     R, false, nullptr, {}, CornicePompa, nullptr, Pompa, "#0.0#"},
};

} // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Its fields are positional: the empty braces stand where the materials archive gives
// its list of unwritten columns, and the fixed-record import fields at the end are left at their
// defaults.
const DescrizioneArchivio &ArchivioGeneratori()
{
    static const DescrizioneArchivio d{
        "Archivio generatori di calore",
        "Generatori",
        "Generatori",
        "ID_generatore",
        Apertura,
        Elenco,
        Ordinamenti,
        "Modello",
        "Per trovare i dati desiderati occorre scrivere una stringa di ricerca relativa alla modello del "
        "generatore nella casella sottostante e premere il tasto \"Ok\".",
        "frmFiltroGeneratori",
        "Modello",
        {},
        true,
        Azzera,
        PrimaDelSalvataggio,
        Pubblica,
        Appunti,
        &ArchivioGeneratoriAperto,
        Letta,
    };
    return d;
}

// Built once, like the description, from the column and box tables above. The box table holds
// pointers to functions of this file, such as MassimoAusiliari, which receive the row when called.
const SchedaArchivio &SchedaGeneratori()
{
    static const SchedaArchivio s{7620, 8550, Colonne, Caselle};
    return s;
}

// The caption for 0 is the same text the power box has in the table, so it needs changing only
// when a heat pump is shown. Any code other than 0 gets the shorter caption, matching Pompa.
QString DidascaliaPotenza(int tipo)
{
    return tipo == 0 ? QStringLiteral("Potenza utile nominale [kW]") : QStringLiteral("Potenza nominale [kW]");
}

// Builds the record from the row alone, without touching the globals, so it can serve both
// Pubblica and Appunti. It does not depend on Letta having run: the defaults that matter are
// repeated here.
GeneratoreArchivio GeneratoreDaRiga(const RigaArchivio &riga)
{
    // For both helpers a missing or null column converts to 0. Real values are narrowed to float,
    // so they may differ slightly from the doubles in the row.
    auto f = [&](const char *c) { return riga.value(S(c)).toFloat(); };
    auto i = [&](const char *c) { return riga.value(S(c)).toInt(); };
    GeneratoreArchivio g;
    g.id = i("ID_generatore");
    // A null model becomes "-", as in a new row, while a null brand below becomes an empty string.
    g.modello = riga.value(QStringLiteral("Modello")).isNull() ? QStringLiteral("-")
                                                                : riga.value(QStringLiteral("Modello")).toString();
    g.marca = riga.value(QStringLiteral("Marca")).toString();
    g.tipo = i("Tipo");
    g.PotenzaNom = f("PotenzaNom");
    g.Rend100 = f("Rend100");
    g.Rend30 = f("Rend30");
    g.PotenzaAusiliariElettrici = f("PotenzaAusiliariElettrici");
    g.pd = f("Pd");
    g.pf = f("Pf");
    g.pfbs = f("Pfbs");
    g.TipoCombustione = i("TipoCombustione");
    g.COP = f("COP");
    g.FluidoTermovettore = i("FluidoTermovettore");
    g.TipoPompaCalore = i("TipoPompaCalore");
    g.Combustibile = riga.value(QStringLiteral("Combustibile")).toString();
    g.TipoCombustibile = i("TipoCombustibile");
    g.TempFluido = f("TempFluido");
    g.immagine = riga.value(QStringLiteral("immagine")).toByteArray();
    // Same default as in Letta, needed for rows that reach this function without passing through
    // it. Without the null test a missing typology would read as 0, which is a valid entry of its
    // own.
    g.TipologiaGenerazione = riga.value(QStringLiteral("TipologiaGenerazione")).isNull() ? 11 : i("TipologiaGenerazione");
    // -1 keeps "no system typology stored" distinct from code 0, which toInt would also give for a
    // null.
    g.TipologiaSistema = riga.value(QStringLiteral("TipologiaSistema")).isNull() ? -1 : i("TipologiaSistema");
    return g;
}
