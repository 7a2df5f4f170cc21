// The blank records and the field tables of the project tables.
#include "model/nuovo_progetto.h"
#include "model/progetto.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QSet>
#include <QVariant>

#include <map>
#include <vector>

namespace {

// One expected blank. The value is a QVariant so that a single list can mix numbers and texts;
// VerificaVuoto converts it to the form of the field, so a plain 0 serves for a float, a double or
// an int field alike.
struct Atteso {
    QString nome;
    QVariant valore;   // a number, or a text
};
using Attesi = std::vector<Atteso>;

// Builds the twelve expected entries of a monthly array, numbered from 1 and zero-padded to two
// digits: Mensili("aree_equivalenti_Mese", 0) gives aree_equivalenti_Mese01 to
// aree_equivalenti_Mese12. The names must match the element names of the table letter for letter,
// so the padding matters: Mese1 would be reported as no field at all.
Attesi Mensili(const char *radice, double valore)
{
    Attesi a;
    for (int m = 1; m <= 12; ++m)
        a.push_back({QString("%1%2").arg(radice).arg(m, 2, 10, QChar('0')), valore});
    return a;
}

// Joins two expected lists. The left one is taken by value, so a shared constant list stays as it
// is and only the copy grows. Duplicates are not removed here; VerificaVuoto stops on them.
Attesi operator+(Attesi a, const Attesi &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Walks `tabelle` over `record` and checks every leaf field against its expected blank value; every
// field must have one and every expected name must be a field of the tables.
void VerificaVuoto(std::initializer_list<const TabellaCampi *> tabelle, const void *record, const Attesi &attesi)
{
    // Indexed by name because the expected lists follow no particular order, while the tables are
    // walked in their own.
    std::map<QString, QVariant> atteso;
    for (const Atteso &a : attesi) {
        // A name listed twice would let the later value silently replace the earlier one. The
        // ASSERT leaves only this function, so the calling test still goes on with its next
        // record.
        ASSERT_FALSE(atteso.count(a.nome)) << "expected twice: " << a.nome.toStdString();
        atteso[a.nome] = a.valore;
    }
    // Collects the names met in all the tables of the call, so that a record described by two
    // tables is judged as a whole once both are walked.
    QSet<QString> visti;
    for (const TabellaCampi *t : tabelle) {
        // PercorriCampi hands out a writable record pointer, hence the const_cast; the callback
        // only reads through it. The value must be fetched with the r and i given to the callback,
        // not with `record`, since i picks the element of a field that is an array.
        PercorriCampi(*t, const_cast<void *>(record), [&](const Campo &c, const QString &nome, void *r, int i) {
            SCOPED_TRACE(std::string(t->record) + "." + nome.toStdString());
            visti.insert(nome);
            const auto it = atteso.find(nome);
            // Must come before the use of it->second, which would otherwise dereference the end
            // iterator. The ASSERT returns from the lambda, not from VerificaVuoto, so one unknown
            // field does not end the check; for this the lambda must return void.
            ASSERT_NE(it, atteso.end()) << "field without an expected blank";
            const QVariant &v = it->second;
            switch (c.forma) {
            // The expected number is narrowed to float before an exact comparison. A stored 2.35f
            // equals 2.35 converted to float, but not the double 2.35, so comparing without
            // toFloat() would fail for values with no exact binary form.
            case Forma::Single: EXPECT_EQ(c.rif<float>(r, i), v.toFloat()); break;
            case Forma::Double: EXPECT_EQ(c.rif<double>(r, i), v.toDouble()); break;
            // These three forms are all read as int, so a record member described by one of them
            // has to be an int; rif<int> on another type would read it wrongly.
            case Forma::Integer: case Forma::Long: case Forma::Booleano: EXPECT_EQ(c.rif<int>(r, i), v.toInt()); break;
            // Both kinds of text are compared in full, trailing blanks included: "N" and "N " are
            // different values here.
            case Forma::Testo: case Forma::TestoFisso: EXPECT_EQ(c.rif<QString>(r, i), v.toString()); break;
            case Forma::Immagine: EXPECT_EQ(c.rif<QByteArray>(r, i), v.toByteArray()); break;
            // A form with no case above fails loudly instead of passing unchecked. When a form is
            // added to a blank record's table, it needs a case here too.
            default: ADD_FAILURE() << "unexpected form"; break;
            }
        });
    }
    // The reverse check: an expected name that no table produced is a misspelling or a field taken
    // out of the tables. Without it such an entry would go unnoticed, since the walk only looks up
    // names that exist.
    for (const auto &[nome, valore] : atteso)
        EXPECT_TRUE(visti.contains(nome)) << "not a field of the tables: " << nome.toStdString();
}

// Covers CampiZonaTermica and CampiZonaTermicaCoda together, so the two tables must be walked in
// one call. Both -1 and 0 occur as blanks of the type and combo fields (tipo_intonaco is -1,
// tipo_parete is 0), so the blank of one such field can't be inferred from another.
const Attesi attesiZonaTermica{
    {"usato", "N"}, {"temperatura_interna", 0}, {"volume", 0}, {"numero_ricambi_aria", 0.5}, {"superficie", 0},
    {"tipo_erogazione", 1}, {"occ", 0}, {"appele", 0}, {"appill", 0}, {"cuci", 0}, {"totapp", 0},
    {"capacità_termica", 0}, {"nf", 0}, {"no", 0}, {"nx", 0}, {"tac", 0}, {"etav", 0}, {"tipo_ventilazione", 0},
    {"tipof", "C"}, {"nag", 0}, {"ndg", 0}, {"tla", 0}, {"etae", 1}, {"etac", 1}, {"numeroEnt", 0}, {"Note", ""},
    {"tipo_terminale_erogazione", 0}, {"tipo_parete", 0}, {"temp_mandata_min_65", 0}, {"tipo_altezza_interna", 0},
    {"fattore_correzione_pannelli_radianti", 1}, {"volume_lordo", 0}, {"superfice_utile", 0},
    {"rendimento_emissione", 0}, {"tipo_rendimento_emissione", 0}, {"tipo_capacita_termica", 0},
    {"tipo_intonaco", -1}, {"tipo_isolamento", -1}, {"tipo_pareti_esterne", -1}, {"tipo_pavimentazione", -1},
    {"potenza_ausiliari_pannelli_radianti", 0}, {"potenza_totale_pannelli_radianti", 0},
    {"modalita_funzionamento_ausiliari_pannelli_radianti", 0}, {"tipo_terminale", 0}, {"temp_mandata", 80},
    {"temp_ritorno", 60}, {"potenza_termica_progetto_terminali", 0}, {"esponente_curva_caratteristica", 1.3},
    {"temperatura_set_point", 0}, {"litri_giorno_acs", 0}, {"potenza_elettrica_illuminazione", 0},
    {"sistema_controllo_illuminazione", 0}, {"tipologia_zona_illuminazione", 0},
    {"penetrazione_luce_illuminazione", 1}, {"controllo_luce_illuminazione", 0},
    {"impianto_installato_illuminazione", 0}, {"lx_illuminazione", 500}, {"Foc", 1}, {"Fa", 0.8},
    {"raffrescamento_impianto_installato", 0}, {"raffrescamento_temperatura_raffrescamento", 26},
    {"raffrescamento_ComboTipologiaTerminali", -1}, {"raffrescamento_ComboTipologiaRegolazione", -1},
    {"raffrescamento_ComboTipologiaSistema", -1}, {"raffrescamento_ComboTipologiaMacchina", 0},
    {"raffrescamento_ComboTipologiaAzionamento", 0}, {"raffrescamento_PotenzaMacchinaFrigorifera", 0},
    {"raffrescamento_ComboVelocitaVentilatore", 0}, {"raffrescamento_ComboFattoreSporcamento", 1},
    {"raffrescamento_lunghezza_equivalente", 7.5}, {"raffrescamento_percentuale_portata_nominale_interna", 100},
    {"raffrescamento_percentuale_portata_nominale_esterna", 100}, {"raffrescamento_percentuale_portata_acqua", 100},
    {"raffrescamento_percentuale_portata_glicole", 0}, {"raffrescamento_differenza_temperatura_riferimento", 5},
    {"raffrescamento_valvola_press_term", 0}, {"raffrescamento_acqua_condensazione_portata_fissa", 0},
    {"raffrescamento_EER1", 2.35}, {"raffrescamento_EER2", 2.66}, {"raffrescamento_EER3", 2.94},
    {"raffrescamento_EER4", 2.83},
    {"ventilazione_naturale_tasso_minimo", 0}, {"ventilazione_naturale_tipo_ambiente", 0},
    {"ventilazione_naturale_destinazione_uso", 0}, {"ventilazione_naturale_Fve_t", 1},
    {"ventilazione_meccanica_Qve_op", 0}, {"ventilazione_meccanica_Qve_os", 0}, {"ventilazione_meccanica_ns", 0.06},
    {"ventilazione_meccanica_destinazione_uso", 0}, {"ventilazione_meccanica_Fve_t", 1},
    {"ventilazione_meccanica_Qve_0", 0}, {"ventilazione_meccanica_tipo_sensore", 0},
    {"ventilazione_meccanica_tipo_costruzione", 0}, {"ventilazione_meccanica_permeabilita", 0},
    {"ventilazione_meccanica_schermatura", 0}, {"ventilazione_meccanica_ventilatore", 0},
    {"ventilazione_meccanica_FCve", 1}, {"ventilazione_meccanica_free_cooling", 0},
};

// Holds for the space slots from 1 up. Slot 0 does not fit this list, because its usato is empty
// rather than "N".
const Attesi attesiSpazio{
    {"usato", "N"}, {"zona_termica", 0}, {"superficie", 0}, {"altezza", 0}, {"descrizione", ""}, {"piano", 0},
    {"servizio_presente_H", 0}, {"servizio_presente_C", 0}, {"servizio_presente_W", 0},
    {"servizio_presente_V", 0}, {"servizio_presente_L", 0}, {"servizio_presente_T", 0},
};

// This record has no usato entry, unlike the zone it accompanies. Its blanks also mix -1 and 0
// within one group: RegolazioneSistema is 0 while RegolazioneTipo11300 is -1.
const Attesi attesiSelezioni{
    {"MassaTermicaIntonaco", -1}, {"MassaTermicaIsolamento", -1}, {"MassaTermicaPareti", -1},
    {"MassaTermicaPavimentazione", -1}, {"CapacitaTermica", 0}, {"Emissione", -1}, {"RegolazioneSistema", 0},
    {"RegolazioneTipologia", 0}, {"RegolazioneOttimizzatore", 0}, {"VentilazioneTipoEdificio", -1},
    {"VentilazioneFacciate", -1}, {"VentilazionePermeabilità", -1}, {"VentilazioneClasse", -1},
    {"RegolazioneTipo11300", -1}, {"RegolazioneCaratteristiche11300", -1}, {"RegolazioneTipoTerminale11300", -1},
};

const Attesi attesiZonaATemperaturaCostante{
    {"usato", "N"}, {"temperatura_interna", 0}, {"volume", 0}, {"numero_ricambi_aria", 0.5},
    {"numero_ricambi_aria_zt", 0}, {"zona_termica", 0}, {"numeroEnt", 0}, {"Note", ""},
};

const Attesi attesiZonaNonRiscaldata{
    {"usato", "N"}, {"volume", 0}, {"numero_ricambi_aria", 0.5}, {"numero_ricambi_aria_zt", 0},
    {"zona_termica", 0}, {"numeroEnt", 0}, {"Note", ""}, {"tipo_calcolo", 0}, {"Btrx", 0},
};

// The explicit Attesi before the brace is needed, as a bare braced list can't be an operand of +.
// The blank esposizione is two spaces, not an empty text, and the comparison tells them apart.
const Attesi attesiStrutturaEdilizia = Attesi{
    {"usato", "N"}, {"zona_termica", 0}, {"locale", 0}, {"superficie", 0}, {"struttura_tipo", 1},
    {"trasmittanza_totale", 0}, {"esposizione", "  "}, {"adiacenza", 1}, {"areaeq", 0}, {"colore", 0},
    {"Fer", 0}, {"Ft", 1}, {"g", 0}, {"Fc", 0}, {"angolo", 0}, {"dsub", 0}, {"csub", 0}, {"bsuh", 0},
    {"asuh", 0}, {"angoloOrizz", 0}, {"angoloVert", 0}, {"tipo_terreno", 0}, {"localizzazione", 0},
    {"tipo_isolamento", 0}, {"collocazione", 0}, {"p", 0}, {"lambda_ter", 0}, {"w", 0}, {"D", 0}, {"dis", 0},
    {"lambda_is", 0}, {"z", 0}, {"Uw", 0}, {"epsilon", 0}, {"trasm_pavi", 0}, {"fv", 0}, {"inclinata", 0},
    {"trascurabile", 0}, {"tipovetro", 0}, {"tipomuro", 0}, {"handleDXF", 0}, {"tipoAreaequivalente", 0},
    {"NumeroEntita", 0}, {"Fpt", 0}, {"Note", ""}, {"terreno_metodo_calcolo", 0},
    {"terreno_ambiente_confinante", 0}, {"Rf", -1}, {"Rsi", -1}, {"Rse", -1}, {"Rn", 0}, {"dn", 0},
    {"superficie_lorda", 0}, {"H", 0}, {"Eps", 0}, {"Rg", 0}, {"Uf", 0}, {"capacita_interna", 0},
    {"capacita_esterna", 0}, {"falda", 0}, {"volume_aria_piano_interrato", 0}, {"trasmittanza_periodica", 0},
    {"fattore_attenuazione", 0}, {"sfasamento", 0}, {"contribuisceH_primo_T", 1},
} + Mensili("aree_equivalenti_Mese", 0);

const Attesi attesiPonteTermico{
    {"usato", "N"}, {"lunghezza", 0}, {"trasmittanza", 0}, {"struttura_edilizia", 0}, {"ponte_tipo", 1},
    {"locale", 0}, {"Note", ""}, {"handleDXF", 0}, {"NumeroEntita", 0},
};

// Must stay above attesiStrato, which copies it while the globals are being initialised; within
// one source file they are built in order of definition, so moved below it would still be empty
// when copied. The two texts are fixed-length fields, blank at their full 100 and 25 characters.
const Attesi attesiMateriale{
    {"usato", "N"}, {"descrizione", QString(100, ' ')}, {"tipologia", QString(25, ' ')}, {"densità", 0},
    {"permeabilità1", 0}, {"permeabilità2", 0}, {"conducibilità", 0}, {"capacità_termica", 0},
    {"resistenza_vapore", 0}, {"maggiorazione", 0}, {"conduttanza", 0},
};

// A blank layer: thickness 0 and the blank material; the rest untouched.
const Attesi attesiStrato = Attesi{
    {"spessore", 0}, {"calcola_massa_superficiale", 0}, {"posizione", 0}, {"pattern", 0},
    {"customPattern", QByteArray()},
} + attesiMateriale;

// The surface values go in reciprocal pairs: 1 / 0.13 is about 7.692 for the inner side and 1 /
// 0.04 is 25 for the outer one. A change to one blank calls for the same change to its partner.
// The blank descrizione is a single space here, not a padded text as in the material.
const Attesi attesiStrutturaEdiliziaTipo{
    {"usato", "N"}, {"descrizione", " "}, {"categoria", " "}, {"adduttanza_interna", 7.692},
    {"adduttanza_esterna", 25}, {"trasmittanza", 0}, {"resistenza_termica", 0}, {"spessore_totale", 0},
    {"tipos", "O"}, {"emissività", 0}, {"nserr", 0}, {"resistenza_interspazio", 0}, {"resistenza_tapparella", 0},
    {"massa_frontale", 0}, {"resistenza_termica_sup_interna", 0.13}, {"resistenza_termica_sup_esterna", 0.04},
    {"Ci", 0}, {"Yie", 0}, {"isolamento_interno", 0},
};

// Used twice: for the stand-alone SerramentoVuoto and for each window slot inside the blank type,
// which must therefore have the same blanks. n_vetri starts at 1, not 0.
const Attesi attesiSerramento{
    {"area_vetro", 0}, {"spessore_vetro", 0}, {"trasm_vetro", 0}, {"area_telaio", 0}, {"spessore_telaio", 0},
    {"trasm_telaio", 0}, {"res_inter", 0}, {"n_vetri", 1}, {"perimetro_vetro", 0}, {"trasm_lineica", 0},
    {"trasmittanza_vetrata", 0}, {"tipo_telaio", -1}, {"tipo_vetrata", -1}, {"tipo_emiss", -1},
    {"tipo_dimensioni", -1}, {"tipo_gas", -1},
};

const Attesi attesiPannello{
    {"area_pannello", 0}, {"trasm_pannello", 0}, {"perimetro_pannello", 0}, {"trasm_lineica_pannello", 0},
};

// The blank tipologia is the text "000". It is compared as text, so a 0 would not match.
const Attesi attesiPonteTermicoTipo{
    {"usato", "N"}, {"descrizione", " "}, {"tipologia", "000"}, {"R_parete1", 0}, {"R_parete2", 0}, {"s1", 0},
    {"s2", 0}, {"l1", 0}, {"l2", 0}, {"trasm_lin", 0}, {"A", 0}, {"cond_met", 0}, {"spes_met", 0},
};

// A table with a record of its type to walk it over.
struct Voce {
    // The record is an untyped pointer, so the compiler can't tell whether it fits the table;
    // whoever builds a Voce must pair them correctly. Neither pointer is owned, and both must stay
    // valid while the Voce is in use.
    const TabellaCampi *tabella;
    void *record;
};

// Element names of the fields carried as `file` says, in table order.
QStringList Nomi(std::initializer_list<Voce> voci, NelFile file = NelFile::Si)
{
    // The names come out entry by entry, then in table order within each entry. The order of
    // `voci` is thus part of the result, which is how a table can be placed between two parts of
    // another record.
    QStringList nomi;
    for (const Voce &v : voci)
        PercorriCampi(*v.tabella, v.record, [&](const Campo &c, const QString &nome, void *, int) {
            // Keeps the fields with exactly the requested file status. The callback ignores the
            // record and index, so the result depends on the tables alone and not on the values
            // held in the record.
            if (c.file == file)
                nomi << nome;
        });
    return nomi;
}

// Splits a list of names written as one literal. Repeated blanks do no harm, but adjacent literals
// are joined with nothing between them, so each continued line must end in a blank or two names
// fuse into one. The text is read as UTF-8 because some names have accents, such as
// capacità_termica.
QStringList Parole(const char *testo) { return QString::fromUtf8(testo).split(' ', Qt::SkipEmptyParts); }

} // namespace

TEST(RecordVuoti, FollowTheBlankColumns)
{
    // The blank records are globals shared by the tests. Preparing them comes before any check, so
    // that this test gives the same result when run alone or in another order.
    PreparaZonaTermicaVuota();
    PreparaStrutturaDisperdenteVuota();
    PreparaPonteDisperdenteVuoto();
    PreparaStrutturaEdiliziaVuota();
    PreparaPonteTermicoVuoto();

    // Both tables go in one call against one list. Split into two calls, each would report the
    // fields of the other table as missing.
    VerificaVuoto({&CampiZonaTermica, &CampiZonaTermicaCoda}, &ZonaTermicaVuota, attesiZonaTermica);
    VerificaVuoto({&CampiSelezioniZonaTermica}, &SelezioniZonaTermicaVuota, attesiSelezioni);
    VerificaVuoto({&CampiZonaATemperaturaCostante}, &ZonaATemperaturaCostanteVuota, attesiZonaATemperaturaCostante);
    VerificaVuoto({&CampiZonaNonRiscaldata}, &ZonaNonRiscaldataVuota, attesiZonaNonRiscaldata);
    VerificaVuoto({&CampiStrutturaEdilizia}, &StrutturaDisperdenteVuota, attesiStrutturaEdilizia);
    // The monthly names run from 01 to 12 and the walk accepts no name outside the list, so
    // element 0 of the array is never reached by it and has to be checked directly.
    EXPECT_EQ(StrutturaDisperdenteVuota.aree_equivalenti_Mese[0], 0.f);
    VerificaVuoto({&CampiPonteTermico}, &PonteDisperdenteVuoto, attesiPonteTermico);
    VerificaVuoto({&CampiMaterialeStrato}, &MaterialeStratoVuoto, attesiMateriale);
    VerificaVuoto({&CampiSerramento}, &SerramentoVuoto, attesiSerramento);
    VerificaVuoto({&CampiStrutturaEdiliziaTipo}, &StrutturaEdiliziaVuota, attesiStrutturaEdiliziaTipo);
    VerificaVuoto({&CampiPonteTermicoTipo}, &PonteTermicoVuoto, attesiPonteTermicoTipo);
}

TEST(RecordVuoti, NestedSlotsOfTheBlankZoneAndType)
{
    PreparaZonaTermicaVuota();
    PreparaStrutturaEdiliziaVuota();
    // Space slot 0 is erased, every other space is a blank space.
    EXPECT_TRUE(ZonaTermicaVuota.spazi[0].usato.isEmpty());
    // Slots are numbered from 1 and the last one is included, so the array holds MaxSpaziZona + 1
    // elements. The trace puts the slot number in the failure message, as the field names are the
    // same for every slot.
    for (int j = 1; j <= MaxSpaziZona; ++j) {
        SCOPED_TRACE(j);
        VerificaVuoto({&CampiSpazio}, &ZonaTermicaVuota.spazi[j], attesiSpazio);
    }
    // Every layer slot a type uses is the same blank layer: none is treated apart.
    for (int k = 1; k <= MaxStratiTipo; ++k) {
        SCOPED_TRACE(k);
        VerificaVuoto({&CampiStrato}, &StrutturaEdiliziaVuota.Strati[k], attesiStrato);
    }
    // Slots 0 and 13 are compared with a default-constructed Strato instead of attesiStrato:
    // preparing the type must leave them as they were built. The comparison uses the equality
    // operator of Strato.
    EXPECT_EQ(StrutturaEdiliziaVuota.Strati[0], Strato{});
    EXPECT_EQ(StrutturaEdiliziaVuota.Strati[13], Strato{});
    // Windows and panels are parallel arrays: the same index j gives the two halves of one
    // element, which is also how they are written, one after the other.
    for (int j = 1; j <= MaxSerramentiTipo; ++j) {
        VerificaVuoto({&CampiSerramento}, &StrutturaEdiliziaVuota.Serramenti[j], attesiSerramento);
        VerificaVuoto({&CampiPannelloSerramento}, &StrutturaEdiliziaVuota.Pannelli[j], attesiPannello);
    }
}

TEST(RecordVuoti, BlankingAChangedRecordKeepsOnlyTheUnchangedFields)
{
    ZonaTermica z;
    // The values set here all differ from the blanks, so each check below shows whether
    // ApplicaVuoto wrote the field. attesiZonaTermica expects 0 for these first two fields, yet
    // that 0 does not come from ApplicaVuoto, which leaves 77 and 3 in place.
    z.numeroEnt = 77;                 // not set by the blank routine
    z.tipo_rendimento_emissione = 3;  // not set either
    z.Note = "vecchia nota";
    z.raffrescamento.EER3 = 9;
    // Both tables are needed to blank a zone. Note and the raffrescamento fields belong to the
    // second, as the written order below shows, so with the first call alone "vecchia nota" and 9
    // would survive.
    ApplicaVuoto(CampiZonaTermica, &z);
    ApplicaVuoto(CampiZonaTermicaCoda, &z);
    EXPECT_EQ(z.numeroEnt, 77);
    EXPECT_EQ(z.tipo_rendimento_emissione, 3);
    EXPECT_TRUE(z.Note.isEmpty());
    EXPECT_FLOAT_EQ(z.raffrescamento.EER3, 2.94f);

    // Fixed-length texts are padded or cut to their length.
    MaterialeStrato m;
    // Longer than the field on purpose: the result has to lose the old letters and also shrink
    // from 150 to exactly 100 characters.
    m.descrizione = QString(150, 'a');
    ApplicaVuoto(CampiMaterialeStrato, &m);
    EXPECT_EQ(m.descrizione, QString(100, ' '));
    // Padding is added on the right and cutting keeps the left part: "N" becomes "N " and "NNE"
    // becomes "NN" at length 2.
    EXPECT_EQ(TestoLunghezzaFissa("N", 2), "N ");
    EXPECT_EQ(TestoLunghezzaFissa("NNE", 2), "NN");
}

// The generic writer walks the tables as they stand: the element names must come in the order of the
// file, which often differs from the order of the record.
TEST(CampiTabelle, WrittenElementsFollowTheFileOrder)
{
    // `elemento` serves only as a label in failure messages. An initializer_list does not own its
    // elements; they live as long as `casi` because Caso is an aggregate filled straight from
    // braces. With a constructor added to Caso, the lists would dangle.
    struct Caso {
        const char *elemento;
        std::initializer_list<Voce> voci;
        const char *ordine;
    };
    // The entries below point into this project, so it must outlive the loop at the end. Its
    // contents don't matter, as Nomi reads only the tables.
    auto p = NuovaIstanzaProgetto();
    ZonaTermica *zona = &p->ZoneTermiche[1];
    StrutturaEdiliziaTipo *tipo = &p->StruttureEdilizieTipo[1];
    // In the zone row the selections sit between the two zone tables, so their elements land
    // between temperatura_set_point and Note. In the layer row the material's fields fall between
    // spessore and calcola_massa_superficiale. The two pipe tables are not interchangeable: the
    // ACS one has no portata_acqua and puts posizione_tubazione last instead of after
    // temp_ambiente_tipo.
    const Caso casi[] = {
        {"ZonaTermica",
         {{&CampiZonaTermica, zona}, {&CampiSelezioniZonaTermica, &p->SelezioniZoneTermiche[1]},
          {&CampiZonaTermicaCoda, zona}},
         "temperatura_interna volume numero_ricambi_aria superficie numeroEnt tipo_erogazione "
         "tipo_terminale_erogazione tipo_parete temp_mandata_min_65 tipo_altezza_interna "
         "fattore_correzione_pannelli_radianti rendimento_emissione potenza_ausiliari_pannelli_radianti "
         "potenza_totale_pannelli_radianti modalita_funzionamento_ausiliari_pannelli_radianti "
         "tipo_rendimento_emissione potenza_elettrica_illuminazione Foc Fa sistema_controllo_illuminazione "
         "tipologia_zona_illuminazione penetrazione_luce_illuminazione impianto_installato_illuminazione "
         "controllo_luce_illuminazione lx_illuminazione volume_lordo capacità_termica nf superfice_utile no tac "
         "etav nx tipo_ventilazione tipof nag ndg tla etae etac tipo_capacita_termica tipo_intonaco "
         "tipo_pareti_esterne tipo_pavimentazione tipo_isolamento tipo_terminale temp_mandata temp_ritorno "
         "esponente_curva_caratteristica litri_giorno_acs potenza_termica_progetto_terminali "
         "temperatura_set_point MassaTermicaIntonaco CapacitaTermica MassaTermicaIsolamento MassaTermicaPareti "
         "MassaTermicaPavimentazione Emissione RegolazioneSistema RegolazioneTipo11300 "
         "RegolazioneCaratteristiche11300 RegolazioneTipoTerminale11300 RegolazioneTipologia "
         "RegolazioneOttimizzatore VentilazioneTipoEdificio VentilazioneFacciate VentilazionePermeabilità "
         "VentilazioneClasse Note raffrescamento_temperatura_raffrescamento raffrescamento_ComboTipologiaTerminali "
         "raffrescamento_ComboTipologiaRegolazione raffrescamento_ComboTipologiaSistema "
         "raffrescamento_ComboTipologiaMacchina raffrescamento_ComboTipologiaAzionamento "
         "raffrescamento_PotenzaMacchinaFrigorifera raffrescamento_ComboVelocitaVentilatore "
         "raffrescamento_ComboFattoreSporcamento raffrescamento_percentuale_portata_nominale_interna "
         "raffrescamento_percentuale_portata_nominale_esterna raffrescamento_lunghezza_equivalente "
         "raffrescamento_percentuale_portata_acqua raffrescamento_percentuale_portata_glicole "
         "raffrescamento_differenza_temperatura_riferimento raffrescamento_valvola_press_term "
         "raffrescamento_impianto_installato raffrescamento_acqua_condensazione_portata_fissa raffrescamento_EER1 "
         "raffrescamento_EER2 raffrescamento_EER3 raffrescamento_EER4 ventilazione_naturale_tasso_minimo "
         "ventilazione_naturale_tipo_ambiente ventilazione_naturale_destinazione_uso ventilazione_naturale_Fve_t "
         "ventilazione_meccanica_Qve_op ventilazione_meccanica_Qve_os ventilazione_meccanica_ns "
         "ventilazione_meccanica_destinazione_uso ventilazione_meccanica_Fve_t ventilazione_meccanica_Qve_0 "
         "ventilazione_meccanica_FCve ventilazione_meccanica_tipo_sensore ventilazione_meccanica_tipo_costruzione "
         "ventilazione_meccanica_permeabilita ventilazione_meccanica_schermatura ventilazione_meccanica_ventilatore "
         "ventilazione_meccanica_free_cooling"},
        {"spazio", {{&CampiSpazio, &zona->spazi[1]}},
         "zona_termica superficie altezza descrizione piano servizio_presente_H servizio_presente_C "
         "servizio_presente_W servizio_presente_V servizio_presente_L servizio_presente_T"},
        {"ZonaATemperaturaCostante", {{&CampiZonaATemperaturaCostante, &p->ZoneATemperaturaCostante[1]}},
         "temperatura_interna volume numero_ricambi_aria numero_ricambi_aria_zt zona_termica numeroEnt Note"},
        {"ZonaNonRiscaldata", {{&CampiZonaNonRiscaldata, &p->ZoneNonRiscaldate[1]}},
         "volume numero_ricambi_aria numero_ricambi_aria_zt zona_termica numeroEnt Note tipo_calcolo Btrx"},
        {"ZonaIlluminazione", {{&CampiZonaIlluminazione, &p->ZoneIlluminazione[1]}},
         "superfice zona_termica potenza_elettrica_illuminazione sistema_controllo_illuminazione "
         "tipologia_zona_illuminazione penetrazione_luce_illuminazione controllo_luce_illuminazione "
         "impianto_installato_illuminazione lx_illuminazione descrizione Foc Fa"},
        {"StrutturaEdiliziaTipo", {{&CampiStrutturaEdiliziaTipo, tipo}},
         "descrizione categoria adduttanza_interna resistenza_termica_sup_esterna resistenza_termica_sup_interna "
         "Ci Yie adduttanza_esterna trasmittanza resistenza_termica spessore_totale tipos emissività nserr "
         "resistenza_interspazio resistenza_tapparella massa_frontale isolamento_interno"},
        {"Strato", {{&CampiStrato, &tipo->Strati[1]}},
         "spessore descrizione tipologia densità permeabilità1 permeabilità2 conducibilità capacità_termica "
         "resistenza_vapore maggiorazione conduttanza calcola_massa_superficiale posizione pattern"},
        {"Serramento", {{&CampiSerramento, &tipo->Serramenti[1]}, {&CampiPannelloSerramento, &tipo->Pannelli[1]}},
         "area_vetro spessore_vetro trasm_vetro area_telaio spessore_telaio trasm_telaio res_inter n_vetri "
         "perimetro_vetro trasm_lineica trasmittanza_vetrata tipo_dimensioni tipo_emiss tipo_gas tipo_telaio "
         "tipo_vetrata area_pannello perimetro_pannello trasm_lineica_pannello trasm_pannello"},
        {"PonteTermicoTipo", {{&CampiPonteTermicoTipo, &p->PontiTermiciTipo[1]}}, "descrizione tipologia trasm_lin"},
        {"StrutturaEdilizia", {{&CampiStrutturaEdilizia, &p->StruttureEdilizie[1]}},
         "zona_termica superficie struttura_tipo trasmittanza_totale esposizione adiacenza areaeq "
         "aree_equivalenti_Mese01 aree_equivalenti_Mese02 aree_equivalenti_Mese03 aree_equivalenti_Mese04 "
         "aree_equivalenti_Mese05 aree_equivalenti_Mese06 aree_equivalenti_Mese07 aree_equivalenti_Mese08 "
         "aree_equivalenti_Mese09 aree_equivalenti_Mese10 aree_equivalenti_Mese11 aree_equivalenti_Mese12 "
         "colore Fer Ft g Fc angolo angoloOrizz angoloVert dsub csub bsuh asuh tipo_terreno localizzazione "
         "tipoAreaequivalente Fpt handleDXF NumeroEntita tipo_isolamento collocazione p lambda_ter falda "
         "volume_aria_piano_interrato Rn dn w D lambda_is z Uw H Eps Rg Uf trasm_pavi terreno_metodo_calcolo Rf "
         "superficie_lorda contribuisceH_primo_T Rsi Rse locale terreno_ambiente_confinante fv inclinata "
         "trascurabile tipovetro tipomuro Note"},
        {"PonteTermico", {{&CampiPonteTermico, &p->PontiTermici[1]}},
         "lunghezza trasmittanza struttura_edilizia ponte_tipo locale Note handleDXF NumeroEntita"},
        {"Tubazione (elementi_rete)", {{&CampiTubazione, &p->elementi_rete[1]}},
         "lunghezza trasmittanza_lineica trasmittanza_lineica_tipo trasmittanza_lineica_di "
         "trasmittanza_lineica_deltatetafa trasmittanza_lineica_spes1 trasmittanza_lineica_lambda1 "
         "trasmittanza_lineica_spes2 trasmittanza_lineica_lambda2 trasmittanza_lineica_spes3 "
         "trasmittanza_lineica_lambda3 trasmittanza_lineica_lambdaG tipo_tubo trasmittanza_lineica_z "
         "trasmittanza_lineica_E temp_ambiente_tipo posizione_tubazione locale_non_riscaldato_tipo "
         "coefficiente_recuperabilita temp_fluido_tipo temp_fluido_temperatura_mandata "
         "temp_fluido_temperatura_ritorno portata_acqua temp_fluido_temperatura_setpoint "
         "temp_fluido_esponente_curva_caratteristica temp_fluido_potenza_nominale_terminali "
         "temp_fluido_costante_B temp_fluido_differenza_temperatura_progetto temp_fluido_tipo_regolazione "
         "descrizione"},
        {"Tubazione (elementi_reteACS)", {{&CampiTubazioneACS, &p->elementi_reteACS[1]}},
         "lunghezza trasmittanza_lineica trasmittanza_lineica_tipo trasmittanza_lineica_di "
         "trasmittanza_lineica_deltatetafa trasmittanza_lineica_spes1 trasmittanza_lineica_lambda1 "
         "trasmittanza_lineica_spes2 trasmittanza_lineica_lambda2 trasmittanza_lineica_spes3 "
         "trasmittanza_lineica_lambda3 trasmittanza_lineica_lambdaG tipo_tubo trasmittanza_lineica_z "
         "trasmittanza_lineica_E temp_ambiente_tipo locale_non_riscaldato_tipo coefficiente_recuperabilita "
         "temp_fluido_tipo temp_fluido_temperatura_mandata temp_fluido_temperatura_ritorno "
         "temp_fluido_temperatura_setpoint temp_fluido_esponente_curva_caratteristica "
         "temp_fluido_potenza_nominale_terminali temp_fluido_costante_B "
         "temp_fluido_differenza_temperatura_progetto temp_fluido_tipo_regolazione descrizione "
         "posizione_tubazione"},
        {"Condotta", {{&CampiCondotta, &p->elementi_condotte[1]}},
         "lunghezza trasmittanza_lineica_isolante inizia fine ubicazione spessore_isolante l1 l2 tipologia "
         "descrizione zone_servite"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.elemento);
        // Whole lists are compared, so a missing, extra or swapped name fails the row. EXPECT lets
        // the remaining rows run after a failure.
        EXPECT_EQ(Nomi(c.voci), Parole(c.ordine));
    }
}

TEST(CampiTabelle, OlderAndUnsavedFieldsStayOutOfTheWrittenFile)
{
    auto p = NuovaIstanzaProgetto();
    const Voce zona{&CampiZonaTermica, &p->ZoneTermiche[1]};
    const Voce struttura{&CampiStrutturaEdilizia, &p->StruttureEdilizie[1]};
    // Fields marked SoloLettura are absent from the written order above but still have a blank
    // value: all five names are in attesiZonaTermica too.
    EXPECT_EQ(Nomi({zona}, NelFile::SoloLettura), Parole("occ appele appill cuci totapp"));
    EXPECT_EQ(Nomi({struttura}, NelFile::SoloLettura), Parole("dis epsilon"));
    EXPECT_EQ(Nomi({struttura}, NelFile::No),
              Parole("usato capacita_interna capacita_esterna trasmittanza_periodica fattore_attenuazione sfasamento"));
    // Of the thirteen fields of this record three are written and these nine are SoloLettura,
    // which leaves only usato outside both lists.
    EXPECT_EQ(Nomi({{&CampiPonteTermicoTipo, &p->PontiTermiciTipo[1]}}, NelFile::SoloLettura),
              Parole("R_parete1 R_parete2 s1 s2 l1 l2 A cond_met spes_met"));
    // The ACS table still describes portata_acqua but keeps it out of the file, whereas
    // CampiTubazione writes it. Giving both the same status would change one of the two written
    // elements.
    EXPECT_EQ(Nomi({{&CampiTubazioneACS, &p->elementi_reteACS[1]}}, NelFile::No), Parole("usato portata_acqua"));
    // usato comes from the material's fields nested in the layer, and customPattern from the layer
    // itself; the nested fields come first in the table.
    EXPECT_EQ(Nomi({{&CampiStrato, &p->StruttureEdilizieTipo[1].Strati[1]}}, NelFile::No),
              Parole("usato customPattern"));
}

TEST(CodiciZona, OwnerAndAdjacencyCodes)
{
    using T = TipoCodiceZona;
    // One code is read in two ways, as the zone that owns an element and as what lies on its other
    // side, so each row states both results. An empty {} means that the code has no meaning in
    // that reading, and its text is then empty.
    struct Caso {
        int codice;
        CodiceZona proprietaria;
        CodiceZona adiacenza;
        const char *testo;
    };
    // The rows sit on the range limits. As owner, 1 to 100 are thermal zones; 1003 is 1000 + 3,
    // while 1000 itself, 101 and 2101 name nothing. 3000 and 4000 are valid only as adjacency, and
    // 100 only as owner. Numbers in the text take at least two digits and are not cut: 3 gives
    // ZTC03, 100 gives ZTC100.
    const Caso casi[] = {
        {1, {T::ZonaTermica, 1}, {T::Esterno, 0}, "esterno"},   // same number, two meanings
        {100, {T::ZonaTermica, 100}, {}, ""},
        {0, {}, {}, ""},
        {101, {}, {}, ""},
        {1000, {}, {}, ""},
        {1003, {T::TemperaturaCostante, 3}, {T::TemperaturaCostante, 3}, "ZTC03"},
        {1100, {T::TemperaturaCostante, 100}, {T::TemperaturaCostante, 100}, "ZTC100"},
        {2012, {T::NonRiscaldata, 12}, {T::NonRiscaldata, 12}, "ZNR12"},
        {2101, {}, {}, ""},
        {3000, {}, {T::Terreno, 0}, "terreno"},
        {4000, {}, {T::Interno, 0}, "interno"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.codice);
        EXPECT_EQ(DecodificaZonaProprietaria(c.codice), c.proprietaria);
        EXPECT_EQ(DecodificaAdiacenza(c.codice), c.adiacenza);
        EXPECT_EQ(TestoAdiacenza(c.codice), c.testo);
    }
    // The opposite direction, from a zone's number to its code: 1000 + 3 and 2000 + 3. The first
    // result is the code decoded to zone 3 in the rows above, so encoding and decoding must change
    // together.
    EXPECT_EQ(CodiceZonaTemperaturaCostante(3), 1003);
    EXPECT_EQ(CodiceZonaNonRiscaldata(3), 2003);
}
