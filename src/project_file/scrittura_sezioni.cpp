// The sections of the project file that the writer builds itself.
#include "project_file/scrittura.h"
#include "project_file/scrittura_xml.h"

#include "model/ape_convenzionale.h"
#include "model/dati_progetto.h"
#include "model/finestra_progetto.h"
#include "model/immagini.h"
#include "model/libreria.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "model/strutture.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>
#include <QSysInfo>


#include <cmath>

namespace {

// Rounds to the nearest whole number with halves away from zero: 2.5 becomes "3" and -2.5 becomes
// "-3".
QString TestoIntero(double v) { return QString::number(std::llround(v)); }

// The first free slot that has a used slot after it, or 0 when the used slots are 1..k.
int PrimaLacuna(int n, const std::function<const QString &(int)> &usato)
{
    // Keeps the first free slot seen and does not move afterwards. With slots 1, 2 and 4 in use it
    // becomes 3, and reaching slot 4 returns 3; with just 1 and 2 in use no used slot follows and
    // the result is 0. Slots count from 1, so 0 cannot be mistaken for a slot.
    int libero = 0;
    for (int i = 1; i <= n; ++i) {
        if (!SlotUsato(usato(i))) {
            if (!libero)
                libero = i;
        } else if (libero) {
            return libero;
        }
    }
    return 0;
}

// ScriviLista numbers the records it writes 1, 2, 3 and so on, whatever their slots. With slot 3
// free, the record of slot 4 would get Numero 3 while other records still name 4; this message
// tells the user so.
QString MessaggioLacuna(const char *tabella, int slot)
{
    return QStringLiteral("La tabella %1 ha la posizione %2 libera tra posizioni usate: i riferimenti alle "
                          "posizioni successive non sarebbero più validi nel file.")
        .arg(QLatin1String(tabella))
        .arg(slot);
}

// Windows-1252 differs from Latin-1 only in 0x80-0x9F.
constexpr char16_t Cp1252Alti[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// One byte becomes one UTF-16 unit, so the size is known beforehand and the decoding cannot fail,
// which lets TestoDxf fall back on it. 0x80 gives 0x20AC through the table, 0xE8 stays 0xE8, and
// bytes the code page leaves undefined, such as 0x81, keep their own value.
QString DaCp1252(const QByteArray &b)
{
    QString s(b.size(), Qt::Uninitialized);
    QChar *d = s.data();
    for (qsizetype i = 0; i < b.size(); ++i) {
        // The unsigned cast is needed because plain char may be signed: byte 0x80 would then be
        // -128, miss the range test and skip the table.
        const auto c = static_cast<unsigned char>(b[i]);
        d[i] = QChar(c >= 0x80 && c < 0xA0 ? Cp1252Alti[c - 0x80] : char16_t(c));
    }
    return s;
}

// The DXF text in the drawing's own code page; Windows-1252 unless the drawing names another.
QString TestoDxf(const QByteArray &dxf, const QString &codePage)
{
    // Trimmed and upper-cased so that " ansi_1252" or "dos850" meets the comparisons below, which
    // are written in capitals.
    const QString cp = codePage.trimmed().toUpper();
    if (cp.isEmpty() || cp == QLatin1String("ANSI_1252"))
        return DaCp1252(dxf);
    if (cp == QLatin1String("UTF8") || cp == QLatin1String("UTF-8"))
        return QString::fromUtf8(dxf);
    // Names to try, in order: "ANSI_1250" gives "windows-1250" and then "cp1250", "dos850" gives
    // "IBM850" and then "cp850". A code page of neither form leaves the list empty, and the bytes
    // go to the Windows-1252 decoding at the end.
    QList<QByteArray> nomi;
    if (cp.startsWith(QLatin1String("ANSI_")))
        nomi << "windows-" + cp.mid(5).toLatin1() << "cp" + cp.mid(5).toLatin1();
    else if (cp.startsWith(QLatin1String("DOS")))   // "dos850", "dos437": the IBM code pages
        nomi << "IBM" + cp.mid(3).toLatin1() << "cp" + cp.mid(3).toLatin1();
    for (const QByteArray &nome : nomi) {
        // Which legacy code pages the decoder knows depends on how Qt was built, so an unknown
        // name is passed over instead of ending the search.
        QStringDecoder decodifica(nome.constData());
        if (!decodifica.isValid())
            continue;
        // The decoder returns a lazy object; storing it in a QString runs the conversion, and
        // hasError can report on the text only after that. A text that does not decode is dropped
        // and the next name is tried.
        QString s = decodifica(dxf);
        if (!decodifica.hasError())
            return s;
    }
    return DaCp1252(dxf);
}

// True when the plan's bytes are ASCII that XML carries as they stand, in a code page that reads ASCII
// as itself: decoded and written as UTF-8 they would come out the same.
bool DxfAsciiComeSta(const QByteArray &dxf, const QString &codePage)
{
    // Normalised as in TestoDxf, so that both judge the same code page. Any page but these,
    // "dos850" for example, answers false even for pure ASCII bytes, and ScriviPiano then decodes
    // the text.
    const QString cp = codePage.trimmed().toUpper();
    if (!cp.isEmpty() && cp != QLatin1String("ANSI_1252") && cp != QLatin1String("UTF8") && cp != QLatin1String("UTF-8"))
        return false;
    return SoloAsciiSemplice(dxf.constData(), std::size_t(dxf.size()));
}

void ScriviZonaTermica(NodoXml e, const Progetto &p, int i)
{
    // The zone's own fields are split over two tables because the selections, kept in a parallel
    // array under the same index, go between them. Swapping the three calls would change the order
    // of the elements in the file.
    const ZonaTermica &z = p.ZoneTermiche[i];
    ScriviCampi(e, CampiZonaTermica, &z);
    ScriviCampi(e, CampiSelezioniZonaTermica, &p.SelezioniZoneTermiche[i]);
    ScriviCampi(e, CampiZonaTermicaCoda, &z);
    // The explicit reference return type matters: without it the lambda would return a copy, and
    // the reference passed on by std::function would point to a destroyed string. The same holds
    // for the other lambdas that return usato.
    ScriviLista(e, "spazi", "spazio", MaxSpaziZona, [&](int j) -> const QString & { return z.spazi[j].usato; },
                [&](NodoXml s, int j) { ScriviCampi(s, CampiSpazio, &z.spazi[j]); });
}

// A list section whose records are written by walking one field table.
template <class T, std::size_t N>
void ScriviListaTabella(NodoXml padre, const char *contenitore, const char *record,
                        const std::array<T, N> &tabella, const TabellaCampi &campi)
{
    // Entry 0 of the array is not looked at: N entries hold the slots 1 to N - 1, so an array
    // needs one entry more than its slots.
    ScriviLista(padre, contenitore, record, int(N) - 1, [&](int i) -> const QString & { return tabella[i].usato; },
                [&](NodoXml e, int i) { ScriviCampi(e, campi, &tabella[i]); });
}

void ScriviStrutturaTipo(NodoXml e, const Progetto &p, int i)
{
    const StrutturaEdiliziaTipo &t = p.StruttureEdilizieTipo[i];
    // The table is walked by hand instead of through ScriviCampi because two elements need their
    // own rule and must still keep their place among the others.
    for (const Campo &c : CampiStrutturaEdiliziaTipo.campi) {
        if (std::strcmp(c.elemento, "tipos") == 0)
            AggiungiTesto(e, "tipos", t.tipos == QLatin1String("O") ? QStringLiteral("O") : QStringLiteral("V"));
        else if (std::strcmp(c.elemento, "isolamento_interno") == 0) {
            // A zero leaves the element out altogether instead of writing a 0.
            if (t.isolamento_interno != 0)
                ScriviCampo(e, c, &t);
        } else
            ScriviCampo(e, c, &t);
    }
    // The picture sits in a parallel array, so i must be the slot of the type and not its number
    // in the file.
    AggiungiImmagine(e, "immagine", p.ImmaginiStruttureTipo[i]);
    NodoXml strati = e.Aggiungi("Strati");
    for (int k = 1; k <= MaxStratiTipo; ++k) {
        // A skipped layer leaves no placeholder: if just layers 1 and 3 qualify, they become the
        // first and second Strato. A layer not marked "S" still goes out when its thickness is not
        // zero.
        const Strato &st = t.Strati[k];
        // A layer in use is kept even without a thickness (a conductance layer needs none).
        if (st.materiale.usato != QLatin1String("S") && st.spessore == 0)
            continue;
        NodoXml s = strati.Aggiungi("Strato");
        ScriviCampi(s, CampiStrato, &st);
        if (st.pattern == 1)
            AggiungiImmagine(s, "customPattern", st.customPattern);
    }
    // The count written is nserr + 1: 0 gives one Serramento and 1 gives two. From 2 upwards the
    // whole Serramenti container is left out.
    if (t.nserr < 2) {
        NodoXml serramenti = e.Aggiungi("Serramenti");
        for (int j = 1; j <= t.nserr + 1; ++j) {
            NodoXml s = serramenti.Aggiungi("Serramento");
            ScriviCampi(s, CampiSerramento, &t.Serramenti[j]);
            // The panel of the same index shares the element with its Serramento, after the
            // latter's fields.
            ScriviCampi(s, CampiPannelloSerramento, &t.Pannelli[j]);
        }
    }
}

const RunDatiProgetto &Run(int numero)
{
    for (const RunDatiProgetto &r : RunFileDatiProgetto)
        if (r.numero == numero)
            return r;
    Q_ASSERT_X(false, "Run", "run of the project file missing");
    // Reached where assertions are compiled out. The object is static because the function returns
    // a reference, which has to outlive the call.
    static const RunDatiProgetto vuoto{};
    return vuoto;
}

// The 60 units of the conventional certificate, each in full whether filled or empty.
void ScriviUnitaApe(NodoXml radice)
{
    const TabellaUnitaApeConvenzionale &righe = ProgettoAperto().RigheApeConvenzionale;
    // Units count from 0, unlike the slot tables, and no test for use is made, so the number of
    // units written does not depend on the data.
    for (int u = 0; u < NumeroUnitaApeConvenzionale; ++u) {
        const UnitaImmobiliareApeConvenzionale &r = righe[std::size_t(u)];
        // An element for which UnitaTestoComeSta holds must be a QString field; its text is copied
        // untouched, outer blanks included. The others go through TestoCampo, which trims texts
        // and formats numbers.
        for (const Campo &c : CampiUnitaApeConvenzionale(u).campi)
            AggiungiTesto(radice, c.elemento,
                          UnitaTestoComeSta(c.elemento) ? c.rif<QString>(&r) : TestoCampo(c, &r, 0));
    }
}

// The elements of a run that are no plain field, at their place.
void ScriviSpeciale(NodoXml radice, const ElementoSpeciale &sp)
{
    // The tests below run from top to bottom, and entries that carry a table reach the strcmp ones
    // too, so they also need a non-null elemento. An entry that matches no name and has no table
    // writes nothing.
    const TipoDatiProgetto &d = ProgettoAperto().DatiProgetto;
    if (sp.elemento == ElementoUnitaApe) {
        ScriviUnitaApe(radice);
    } else if (sp.campi == &CampiAmbitoMetodo) {
        // PercorriCampi takes a writable record, hence the const_cast; the callback just reads.
        // The fields of this table must be int, and their texts keep the leading blank: 3 is
        // written as " 3".
        PercorriCampi(CampiAmbitoMetodo, const_cast<TipoDatiProgetto *>(&d),
                      [&](const Campo &c, const QString &nome, void *r, int i) {
                          AggiungiTesto(radice, nome, TestoNumeroNonTagliato(c.rif<int>(r, i)));
                      });
    } else if (std::strcmp(sp.elemento, "theta_Pint") == 0) {
        // The value comes from a separate variable and not from the record d, so no field table
        // can supply it.
        AggiungiTesto(radice, "theta_Pint", TestoNumeroFile(theta_Pint));
    } else if (std::strcmp(sp.elemento, "immagineGeneratore") == 0) {
        AggiungiImmagine(radice, "immagineGeneratore", ProgettoAperto().immagineGeneratore);
    } else if (sp.campi) {
        // The certificate's new generators and the substitution tables: a generator only when an
        // intervention names one, a substitution only where a type is chosen.
        for (int i = 1; i <= NumeroInterventiApe; ++i)
            if (sp.campi == &CampiGeneratoreNewApe[i]) {
                // The table is recognised by its address, which gives the intervention number i.
                // An id of 0 or less leaves out all the fields of that generator.
                if (d.datiApe.GeneratoreNew_[std::size_t(i)].id > 0)
                    ScriviCampi(radice, *sp.campi, &d);
                // Returns even when nothing was written; otherwise the generator's fields would
                // fall through to the rule below, which reads them as int.
                return;
            }
        // The tables left here are judged field by field: a value of 0 or less writes no element,
        // while a 2 is written.
        PercorriCampi(*sp.campi, const_cast<TipoDatiProgetto *>(&d),
                      [&](const Campo &c, const QString &nome, void *r, int i) {
                          if (c.rif<int>(r, i) > 0)
                              AggiungiTesto(radice, nome, TestoCampo(c, r, i));
                      });
    }
}

// One run of DatiProgetto: its table walked in order, the special elements at their places.
void ScriviRun(NodoXml radice, int numero)
{
    const RunDatiProgetto &r = Run(numero);
    // Leaving before the container is created means that a run without a table adds nothing at
    // all, not even an empty element.
    if (!r.campi)
        return;
    NodoXml padre = r.contenitore ? radice.Aggiungi(r.contenitore) : radice;
    const TipoDatiProgetto &d = ProgettoAperto().DatiProgetto;
    // An entry without dopo goes at the head of the run, the others after the element they name.
    // Entries with the same anchor come out in the order of r.speciali. What ScriviSpeciale writes
    // does not come back through here, so one special element cannot be the anchor of another.
    auto speciali = [&](const char *dopo) {
        for (const ElementoSpeciale &sp : r.speciali)
            if ((!dopo && !sp.dopo) || (dopo && sp.dopo && std::strcmp(dopo, sp.dopo) == 0))
                ScriviSpeciale(padre, sp);
    };
    speciali(nullptr);
    // ScriviCampo calls speciali after each element with the last part of its name: the anchor for
    // "a/b" is "b", and the special element then goes into padre, not into the container a.
    for (const Campo &c : r.campi->campi)
        ScriviCampo(padre, c, &d, speciali);
}

// Pairs the number of a box with a pointer to a member, so that one loop can fill different
// fields.
struct CasellaCampo {
    int indice;
    QString TipoDatiProgetto::*campo;
};

// The texts of the project window's boxes go into their fields first, untrimmed, as the user left them.
void PrendiCaselle(std::initializer_list<CasellaCampo> caselle)
{
    // A box that gives no value leaves its field as it was; an empty text is a value and does
    // clear the field.
    for (const CasellaCampo &c : caselle)
        if (std::optional<QString> t = finestraProgetto().TestoCasella(c.indice))
            DatiProgetto.*c.campo = *t;
}

} // namespace

// N is deduced from the array, so the number of slots searched cannot drift from the size of the
// table.
template <class T, std::size_t N> int LacunaDi(const std::array<T, N> &t)
{
    return PrimaLacuna(int(N) - 1, [&](int i) -> const QString & { return t[i].usato; });
}

QString CercaLacuneTabelle(const Progetto &p)
{
    // The lighting zones may keep free slots by design and nothing names them by slot: they are
    // written renumbered. Every other table is named by slot from other records.
    const std::pair<const char *, int> tabelle[] = {
        {"ZoneTermiche", LacunaDi(p.ZoneTermiche)},
        {"ZoneATemperaturaCostante", LacunaDi(p.ZoneATemperaturaCostante)},
        {"ZoneNonRiscaldate", LacunaDi(p.ZoneNonRiscaldate)},
        {"StruttureEdilizieTipo", LacunaDi(p.StruttureEdilizieTipo)},
        {"PontiTermiciTipo", LacunaDi(p.PontiTermiciTipo)},
        {"StruttureEdilizie", LacunaDi(p.StruttureEdilizie)},
        {"PontiTermici", LacunaDi(p.PontiTermici)},
        {"elementi_rete", LacunaDi(p.elementi_rete)},
        {"elementi_reteACS", LacunaDi(p.elementi_reteACS)},
        {"elementi_condotte", LacunaDi(p.elementi_condotte)},
    };
    // Stops at the first table with a gap, in the order listed, so the user is told of one gap at
    // a time.
    for (const auto &[nome, slot] : tabelle)
        if (slot)
            return MessaggioLacuna(nome, slot);
    // The empty text tells the caller that the records can be numbered in sequence without
    // breaking a reference.
    return {};
}

void ScriviIntestazioneProgetto(NodoXml radice)
{
    AmbienteScrittura &amb = ambienteScrittura();
    const VersioneProgramma v = VersioneCorrente();
    AggiungiTesto(radice, "Programma", QStringLiteral("Deruvod Daruvorezuzi"));
    AggiungiTesto(radice, "VersioneMajor", QString::number(v.major));
    // Padded with zeros, unlike the major number: minor 5 gives "05" and revision 12 gives "0012".
    AggiungiTesto(radice, "VersioneMinor", QStringLiteral("%1").arg(v.minor, 2, 10, QLatin1Char('0')));
    AggiungiTesto(radice, "VersioneRevision", QStringLiteral("%1").arg(v.revisione, 4, 10, QLatin1Char('0')));
    AggiungiTesto(radice, "IdentificativoXML", QStringLiteral("MORVEK-Deruvod"));

    const Progetto &p = ProgettoAperto();
    AggiungiTesto(radice, "DataCreazioneProgetto", TestoDataFile(p.DataCreazioneProgetto.date()));
    AggiungiTesto(radice, "OraCreazioneProgetto", TestoOraFile(p.DataCreazioneProgetto.time()));
    AggiungiTesto(radice, "DataUltimaModifica", TestoDataFile(amb.Adesso().date()));
    AggiungiTesto(radice, "OraUltimaModifica", TestoOraFile(amb.Adesso().time()));
    // The whole working time, days included: the stored time plus this session's.
    const qint64 sessione = InizioSessione.isValid() ? std::max<qint64>(0, InizioSessione.secsTo(amb.Adesso())) : 0;
    // TempoImpiegato is not changed here, so writing twice in a session does not count the session
    // twice. A clock set back before the start counts as 0. A stored 3600 seconds and a session of
    // 90000 give 93600, written as "26:00:00".
    AggiungiTesto(radice, "TempoImpiegato", TestoDurataFile(p.TempoImpiegato + sessione));

    AggiungiTesto(radice, "OSName", TestoTagliato(QSysInfo::prettyProductName()));
    // A constant text, while the two paths below are asked of the running system.
    AggiungiTesto(radice, "WinSysDir", QStringLiteral("/usr/lib"));
    AggiungiTesto(radice, "WinTempDir", TestoTagliato(QDir::toNativeSeparators(QDir::tempPath())));
    AggiungiTesto(radice, "AppPath", TestoTagliato(QCoreApplication::applicationDirPath()));

    const GeometriaFinestraProgetto g = finestraProgetto().GeometriaFinestra();
    AggiungiTesto(radice, "FormTop", TestoIntero(g.top));
    AggiungiTesto(radice, "FormLeft", TestoIntero(g.left));
    AggiungiTesto(radice, "FormHeight", TestoIntero(g.height));
    AggiungiTesto(radice, "FormWidth", TestoIntero(g.width));
    AggiungiTesto(radice, "FormTreeViewWidth", TestoIntero(g.larghezzaAlbero));
    // Trimmed before the test, so a node name made of blanks counts as empty and becomes "Root".
    const QString nodo = TestoTagliato(g.nodoCorrente);
    AggiungiTesto(radice, "FormTreeViewNode", nodo.isEmpty() ? QStringLiteral("Root") : nodo);
    AggiungiTesto(radice, "FormWindowState", QString::number(g.statoFinestra));
}

void ScriviDatiGenerali(NodoXml radice)
{
    // ScriviRun takes its texts from the project data and not from the window, so the boxes are
    // stored first. A new box belongs in a batch that comes before the run writing its field.
    PrendiCaselle({{0, &TipoDatiProgetto::progetto}, {1, &TipoDatiProgetto::committente},
                   {65, &TipoDatiProgetto::committente_indirizzo}, {64, &TipoDatiProgetto::committente_telefono},
                   {80, &TipoDatiProgetto::committente_email}, {2, &TipoDatiProgetto::progettista},
                   {4, &TipoDatiProgetto::edificio}, {14, &TipoDatiProgetto::descrizione_generatore},
                   {30, &TipoDatiProgetto::marca_generatore}, {31, &TipoDatiProgetto::modello_generatore},
                   {29, &TipoDatiProgetto::combustibile}, {28, &TipoDatiProgetto::direttore}});
    // The date is stored as dd/MM/yyyy text. With no date from the window the earlier text stays;
    // an invalid date would store an empty one.
    if (std::optional<QDate> data = finestraProgetto().DataRichiestaTitolo())
        DatiProgetto.DataRichiestaTitolo = TestoDataFile(*data);
    ScriviRun(radice, 2);
    ScriviRun(radice, 3);
    PrendiCaselle({{303, &TipoDatiProgetto::immobile_indirizzo}, {304, &TipoDatiProgetto::immobile_civico},
                   {305, &TipoDatiProgetto::immobile_interno}, {157, &TipoDatiProgetto::immobile_piano},
                   {307, &TipoDatiProgetto::immobile_codice_catastale},
                   {306, &TipoDatiProgetto::immobile_comune_catasto}, {308, &TipoDatiProgetto::immobile_foglio},
                   {309, &TipoDatiProgetto::immobile_particella}, {310, &TipoDatiProgetto::immobile_sub},
                   {154, &TipoDatiProgetto::immobile_sub2}, {155, &TipoDatiProgetto::immobile_sub3},
                   {156, &TipoDatiProgetto::immobile_sub4}, {158, &TipoDatiProgetto::descrizione_UTA}});
    ScriviRun(radice, 4);
    ScriviRun(radice, 5);
    ScriviRun(radice, 6);
}

void ScriviGruppiImpianti(NodoXml radice)
{
    const Progetto &p = ProgettoAperto();
    // The calls stand in the order of the file. Two lists take the places between runs 12 and 14
    // and between 14 and 16, because their records are arrays of the project and not fields of
    // DatiProgetto.
    ScriviRun(radice, 9);
    ScriviRun(radice, 10);
    ScriviRun(radice, 11);
    ScriviRun(radice, 12);
    ScriviListaTabella(radice, "elementi_condotte", "Condotta", p.elementi_condotte, CampiCondotta);
    ScriviRun(radice, 14);
    // Free slots vanish in the numbering: zones in slots 1 and 3 come out as Numero 1 and 2.
    ScriviListaTabella(radice, "ZoneIlluminazione", "ZonaIlluminazione", p.ZoneIlluminazione, CampiZonaIlluminazione);
    ScriviRun(radice, 16);
    ScriviRun(radice, 17);
    ScriviRun(radice, 18);
}

// ScriviRun is local to this source file; callers elsewhere reach a single run through this
// function.
void ScriviRunDatiProgetto(NodoXml radice, int numero) { ScriviRun(radice, numero); }

void ScriviImmaginiProgetto(NodoXml radice) { ScriviRun(radice, 19); }

void ScriviDatiClimatici(NodoXml radice) { ScriviRun(radice, 21); }

void ScriviLibreriaEStrutture(NodoXml radice)
{
    const Progetto &p = ProgettoAperto();
    // The types need their own filler because layers, Serramenti and the picture go beyond what
    // one field table can describe.
    ScriviLista(radice, "StruttureEdilizieTipo", "StrutturaEdiliziaTipo", MaxStruttureEdilizieTipo,
                [&](int i) -> const QString & { return p.StruttureEdilizieTipo[i].usato; },
                [&](NodoXml e, int i) { ScriviStrutturaTipo(e, p, i); });
    ScriviLista(radice, "PontiTermiciTipo", "PonteTermicoTipo", MaxPontiTermiciTipo,
                [&](int i) -> const QString & { return p.PontiTermiciTipo[i].usato; },
                [&](NodoXml e, int i) {
                    // Here i is the slot, not the Numero written, so the fields and the picture
                    // from the parallel array belong to the same record.
                    ScriviCampi(e, CampiPonteTermicoTipo, &p.PontiTermiciTipo[i]);
                    AggiungiImmagine(e, "immagine", p.ImmaginiPontiTipo[i]);
                });
    ScriviListaTabella(radice, "StruttureEdilizie", "StrutturaEdilizia", p.StruttureEdilizie, CampiStrutturaEdilizia);
    ScriviListaTabella(radice, "PontiTermici", "PonteTermico", p.PontiTermici, CampiPonteTermico);
    // Both pipe lists call their records Tubazione; the container and the field table tell them
    // apart.
    ScriviListaTabella(radice, "elementi_rete", "Tubazione", p.elementi_rete, CampiTubazione);
    ScriviListaTabella(radice, "elementi_reteACS", "Tubazione", p.elementi_reteACS, CampiTubazioneACS);
}

void ScriviGrafici(NodoXml radice)
{
    NodoXml grafici = radice.Aggiungi("Grafici");
    for (const GraficoFile &g : ambienteScrittura().Grafici()) {
        // The title is compared as a whole, so a chart is left out just when it carries exactly
        // this text.
        if (g.titolo == QLatin1String("Grafico non rappresentabile"))
            continue;
        // The chart itself supplies the element name, which therefore has to be a valid XML name.
        // A picture that is not valid still gets its element.
        const QByteArray nome = g.elemento.toUtf8();
        AggiungiImmagine(grafici, nome.constData(), g.immagine);
    }
    radice.Aggiungi("Diagrammi");
}

void ScriviZoneTermiche(NodoXml radice)
{
    const Progetto &p = ProgettoAperto();
    // The filler gets the slot instead of the record because ScriviZonaTermica reads two arrays at
    // that index.
    ScriviLista(radice, "ZoneTermiche", "ZonaTermica", MaxZoneTermiche,
                [&](int i) -> const QString & { return p.ZoneTermiche[i].usato; },
                [&](NodoXml e, int i) { ScriviZonaTermica(e, p, i); });
    ScriviListaTabella(radice, "ZoneATemperaturaCostante", "ZonaATemperaturaCostante", p.ZoneATemperaturaCostante,
                       CampiZonaATemperaturaCostante);
    ScriviListaTabella(radice, "ZoneNonRiscaldate", "ZonaNonRiscaldata", p.ZoneNonRiscaldate, CampiZonaNonRiscaldata);
}

void ScriviOpzioni(NodoXml radice)
{
    const OpzioniFile o = ambienteScrittura().Opzioni();
    NodoXml e = radice.Aggiungi("Opzioni");
    AggiungiTesto(e, "nome_progettista", TestoTagliato(o.nome_progettista));
    AggiungiTesto(e, "provincia_iscrizione", TestoTagliato(o.provincia_iscrizione));
    AggiungiTesto(e, "numero_iscrizione", TestoTagliato(o.numero_iscrizione));
    AggiungiTesto(e, "ordine", TestoTagliato(o.ordine));
    AggiungiTesto(e, "ti", TestoNumeroFile(o.ti));
    AggiungiTesto(e, "te", TestoNumeroFile(o.te));
    AggiungiTesto(e, "ti_sum", TestoNumeroFile(o.ti_sum));
    AggiungiTesto(e, "te_sum", TestoNumeroFile(o.te_sum));
    AggiungiTesto(e, "um_int", TestoNumeroFile(o.um_int));
    AggiungiTesto(e, "um_est", TestoNumeroFile(o.um_est));
    AggiungiTesto(e, "um_int_sum", TestoNumeroFile(o.um_int_sum));
    AggiungiTesto(e, "um_est_sum", TestoNumeroFile(o.um_est_sum));
    AggiungiTesto(e, "etasen", TestoNumeroFile(o.etasen));
    // 64 + i turns 1 into 'A' and 6 into 'F', so the first name is "OreAccensioneZonaA". Periodi
    // counts from 0, hence the i - 1 below.
    auto zona = [](const char *prefisso, int i) { return QLatin1String(prefisso) + QChar(char16_t(64 + i)); };
    // Three loops instead of one keep the grouping of the file: six hours, then six start dates,
    // then six end dates.
    for (int i = 1; i <= 6; ++i)
        AggiungiTesto(e, zona("OreAccensioneZona", i), TestoIntero(o.Periodi[i - 1].ore));
    for (int i = 1; i <= 6; ++i)
        AggiungiTesto(e, zona("DataInizioZona", i), TestoDataFile(o.Periodi[i - 1].inizio));
    for (int i = 1; i <= 6; ++i)
        AggiungiTesto(e, zona("DataFineZona", i), TestoDataFile(o.Periodi[i - 1].fine));
    AggiungiTesto(e, "StampaProgettista", TestoNumeroFile(o.StampaProgettista));
    AggiungiTesto(e, "StampaNumeriPagina", TestoNumeroFile(o.StampaNumeriPagina));
    AggiungiTesto(e, "stampadata", TestoNumeroFile(o.StampaData));
    AggiungiTesto(e, "StampaPaginaIniziale", TestoNumeroFile(o.StampaPaginaIniziale));
    AggiungiTesto(e, "FattoreBMPRelazioni", TestoNumeroFile(o.FattoreBMPRelazioni));
    AggiungiTesto(e, "StampaColore", TestoNumeroFile(o.StampaColore));
    AggiungiTesto(e, "OptBackColor", TestoNumeroFile(o.OptBackColor));
    AggiungiTesto(e, "OptForeColor", TestoNumeroFile(o.OptForeColor));
    AggiungiTesto(e, "OptGridColor", TestoNumeroFile(o.OptGridColor));
    AggiungiTesto(e, "OptAxesColor", TestoNumeroFile(o.OptAxesColor));
    AggiungiTesto(e, "OptDrawFont", TestoTagliato(o.OptDrawFont));
    // With a comma as the locale's separator 8.25 is written "8,25"; the other numbers of this
    // section do not follow the locale.
    AggiungiTesto(e, "OptDrawFontSize", TestoNumeroLocale(o.OptDrawFontSize));
    AggiungiTesto(e, "OptPrintFont", TestoTagliato(o.OptPrintFont));
    AggiungiTesto(e, "OptAggDisp", TestoNumeroFile(o.OptAggDisp));
    AggiungiTesto(e, "OptAddNumStru", TestoNumeroFile(o.OptAddNumStru));
    AggiungiTesto(e, "DatabaseName", TestoTagliato(o.DatabaseName));
    // The names end in 1 to 6 while the array counts from 0, so valori[0] goes into the element
    // ending in 1.
    auto famiglia = [&](const char *prefisso, const std::array<float, 6> &valori) {
        for (int i = 1; i <= 6; ++i)
            AggiungiTesto(e, QLatin1String(prefisso) + QString::number(i), TestoNumeroFile(valori[i - 1]));
    };
    famiglia("TrasmTermStruVertOpache", o.TrasmTermStruVertOpache);
    famiglia("TrasmTermStruOrizOpache", o.TrasmTermStruOrizOpache);
    // This prefix already ends in 2, so its names run from "TrasmTermStruOrizOpache21" to
    // "TrasmTermStruOrizOpache26" and do not clash with "TrasmTermStruOrizOpache2", the second
    // name of the family above.
    famiglia("TrasmTermStruOrizOpache2", o.TrasmTermStruOrizOpache2);
    famiglia("TrasmTermChiusure", o.TrasmTermChiusure);
}

void ScriviPiano(NodoXml radice)
{
    const PianoFile piano = ambienteScrittura().Piano();
    // A plan without entities leaves out the four view flags and the pictures as well.
    if (piano.numeroEntita <= 0)
        return;
    // Null, not empty, is the test: a testo that is set, even to an empty text, is taken as the
    // plan and wins over the bytes.
    if (piano.testo.isNull() && DxfAsciiComeSta(piano.dxf, piano.codePage)) {
        // Its bytes are already the file's: no round trip through a decoded copy of the megabytes.
        NodoXml e = radice.Aggiungi("FileDXF");
        // Without bytes FileDXF stays in the file as an empty element.
        if (!piano.dxf.isEmpty())
            e.TestoUtf8(piano.dxf.constData(), std::size_t(piano.dxf.size()));
    } else {
        AggiungiTesto(radice, "FileDXF", piano.testo.isNull() ? TestoDxf(piano.dxf, piano.codePage) : piano.testo);
    }
    AggiungiTesto(radice, "ShowGrid", TestoBooleanoFile(piano.mostraGriglia));
    AggiungiTesto(radice, "ShowAxes", TestoBooleanoFile(piano.mostraAssi));
    AggiungiTesto(radice, "ShowBasePoint", TestoBooleanoFile(piano.mostraOrigine));
    AggiungiTesto(radice, "ShowLimits", TestoBooleanoFile(piano.mostraLimiti));
    // Created before the pictures are checked, so it is there, empty, even when none of them
    // passes.
    NodoXml immagini = radice.Aggiungi("ImmaginiDXF");
    for (const ImmagineDisegnoFile &im : piano.immagini) {
        // Only pictures the project holds, and only real ones: a name in the drawing never makes the
        // writer read a file of the user's disk into the project file.
        if (im.immagine.size() <= 100 || !ImmagineValida(im.immagine))
            continue;
        // The record and the picture inside it have the same name, one nested in the other.
        NodoXml e = immagini.Aggiungi("ImmagineDXF");
        AggiungiTesto(e, "Handle", TestoTagliato(im.handle));
        AggiungiBinario(e, "ImmagineDXF", im.immagine);
    }
}
