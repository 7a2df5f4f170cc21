/*
 * Checks an XML document against one of two schemas and reports the first error in Italian, with
 * the element path, the value and the plant type around it. ControllaSchema first has the libxml2
 * functions resolved at run time, then blocks external loading, takes the parsed schema from a
 * cache and validates the document with a callback that fills the result. The function table, the
 * schema cache and the folder setting are statics that last for the whole run. Nothing may go
 * through X() before CaricaXml has succeeded, because the pointers are null until then.
 */
#include "exports/controllo_schema.h"

#include "librerie_differite.h"
#include "platform/libreria_differita.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <memory>

namespace {

// libxml2's functions, taken from the library the first time a document is checked.
#define FUNZIONI_XML(F)                                                                                 \
    F(xmlFreeDoc) F(xmlGetExternalEntityLoader) F(xmlInitParser) F(xmlNodeGetContent) F(xmlReadMemory)  \
    F(xmlSchemaFreeParserCtxt) F(xmlSchemaNewDocParserCtxt) F(xmlSchemaNewValidCtxt) F(xmlSchemaParse)   \
    F(xmlSchemaSetParserStructuredErrors) F(xmlSchemaSetValidStructuredErrors) F(xmlSchemaValidateDoc)   \
    F(xmlSetExternalEntityLoader) F(xmlSetGenericErrorFunc) F(xmlSchemaFreeValidCtxt)

// One pointer per name in the list, typed from the libxml2 headers. decltype does not evaluate its
// operand, so naming a function here creates no link-time reference to it.
struct FunzioniXml {
#define DICHIARA(nome) decltype(&::nome) nome = nullptr;
    FUNZIONI_XML(DICHIARA)
#undef DICHIARA
    xmlFreeFunc *libera = nullptr;   // the library's own deallocator, a variable of it
    // Text allocated by libxml2 has to go back through its own deallocator; delete or another
    // runtime's free could corrupt the heap.
    void Libera(void *p) const { (*libera)(p); }
};

FunzioniXml &Funzioni()
{
    static FunzioniXml f;
    return f;
}

// Success is remembered, failure is not, so a later call tries again. The && chain stops at the
// first name that does not resolve, so no later lookup touches motivo.
bool CaricaXml(QString &motivo)
{
    static bool caricata = false;
    if (caricata)
        return true;
    FunzioniXml &f = Funzioni();
    bool tutte = true;
#define RISOLVI(nome)                                                                                   \
    tutte = tutte && PrendiFunzione(f.nome, DERUVOD_LIBRERIA_XML, #nome, &motivo);
    FUNZIONI_XML(RISOLVI)
#undef RISOLVI
    // xmlFree is a variable holding the deallocator, not a function.
    tutte = tutte && (f.libera = static_cast<xmlFreeFunc *>(FunzioneDifferita(DERUVOD_LIBRERIA_XML, "xmlFree", &motivo)));
    caricata = tutte;
    return tutte;
}

// The functions, once CaricaXml has answered true.
const FunzioniXml &X() { return Funzioni(); }

} // namespace

namespace {

QString &CartellaImpostata()
{
    static QString c;
    return c;
}

// Nothing the check parses may reach outside: every external entity or document is refused.
xmlParserInputPtr NessunCaricamentoEsterno(const char *, const char *, xmlParserCtxtPtr)
{
    return nullptr;
}

// Swaps the process-wide entity loader for the refusing one and puts the previous one back on
// destruction, on every return path. Copying is disabled because a second destructor would restore
// the loader again.
class CaricatoreBloccato {
public:
    CaricatoreBloccato() : precedente_(X().xmlGetExternalEntityLoader()) { X().xmlSetExternalEntityLoader(NessunCaricamentoEsterno); }
    ~CaricatoreBloccato() { X().xmlSetExternalEntityLoader(precedente_); }
    CaricatoreBloccato(const CaricatoreBloccato &) = delete;
    CaricatoreBloccato &operator=(const CaricatoreBloccato &) = delete;

private:
    xmlExternalEntityLoader precedente_;
};

void Silenzio(void *, const char *, ...) {}
void SilenzioStrutturato(void *, xmlErrorPtr) {}

struct SchemaCaricato {
    xmlSchemaPtr schema = nullptr;
    QString errore;
};

// Parsed once per folder and schema for the whole run.
const SchemaCaricato &Schema(SchemaXML quale)
{
    // The key is the full path, so after a change of folder the same schema is read again from the
    // new place. Failures are stored too: a file missing at the first check stays reported as
    // missing for that path. The returned reference points into the hash and should be used before
    // another schema is inserted.
    static QHash<QString, SchemaCaricato> caricati;
    const QString percorso = CartellaSchemi() + QLatin1Char('/') + NomeSchema(quale) + QStringLiteral(".xsd");
    auto it = caricati.find(percorso);
    if (it != caricati.end())
        return *it;
    SchemaCaricato c;
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) {
        c.errore = QStringLiteral("lo schema %1 non si apre (%2)").arg(percorso, f.errorString());
        return *caricati.insert(percorso, c);
    }
    const QByteArray testo = f.readAll();
    // No encoding is passed, so the schema's own declaration decides.
    xmlDocPtr doc = X().xmlReadMemory(testo.constData(), int(testo.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc) {
        xmlSchemaParserCtxtPtr ctx = X().xmlSchemaNewDocParserCtxt(doc);
        X().xmlSchemaSetParserStructuredErrors(ctx, SilenzioStrutturato, nullptr);
        c.schema = X().xmlSchemaParse(ctx);
        X().xmlSchemaFreeParserCtxt(ctx);
        // The parsed schema keeps pointers into its document, which therefore lives as long.
        if (!c.schema)
            X().xmlFreeDoc(doc);
    }
    if (!c.schema)
        c.errore = QStringLiteral("lo schema %1 non è leggibile").arg(percorso);
    return *caricati.insert(percorso, c);
}

QString Testo(const xmlChar *t)
{
    return t ? QString::fromUtf8(reinterpret_cast<const char *>(t)) : QString();
}

bool HaFigliElemento(xmlNodePtr n)
{
    for (xmlNodePtr c = n->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            return true;
    return false;
}

QString TestoNodo(xmlNodePtr n)
{
    xmlChar *t = X().xmlNodeGetContent(n);
    const QString s = Testo(t);
    X().Libera(t);
    return s;
}

// The order of the tests matters: an empty leaf that also fails a type check is reported as
// "valore vuoto", not as valore "" non ammesso. Messages that match no case are passed on trimmed,
// in libxml2's wording.
QString Motivo(const QString &messaggio, xmlNodePtr nodo, const QString &valore)
{
    if (messaggio.contains(QLatin1String("This element is not expected")))
        return QStringLiteral("elemento non previsto in questa posizione");
    if (messaggio.contains(QLatin1String("Missing child element")))
        return QStringLiteral("manca un elemento richiesto");
    if (nodo && !HaFigliElemento(nodo) && valore.trimmed().isEmpty())
        return QStringLiteral("valore vuoto");
    if (messaggio.contains(QLatin1String("is not a valid value")) || messaggio.contains(QLatin1String("facet")))
        return QStringLiteral("valore \"%1\" non ammesso").arg(valore);
    return messaggio.trimmed();
}

struct PrimoErrore {
    bool trovato = false;
    EsitoControlloSchema esito;
};

// Called by libxml2 for each problem found. Warnings and everything after the first error are
// ignored. The node belongs to the document being checked, so its texts are copied here, while it
// is still alive.
void RegistraErrore(void *dati, xmlErrorPtr e)
{
    auto *p = static_cast<PrimoErrore *>(dati);
    if (p->trovato || !e || e->level < XML_ERR_ERROR)
        return;
    p->trovato = true;
    EsitoControlloSchema &r = p->esito;
    r.stato = EsitoControlloSchema::Stato::NonValido;
    auto *nodo = static_cast<xmlNodePtr>(e->node);
    QStringList parti;
    // Climbs from the faulty element to the root, prepending names: an error on c inside b inside
    // a gives "a/b/c". On the way, the nearest impianto with a non-blank tipoImpianto supplies the
    // plant type.
    for (xmlNodePtr n = nodo; n && n->type == XML_ELEMENT_NODE; n = n->parent) {
        parti.prepend(Testo(n->name));
        if (r.tipoImpianto.isEmpty() && Testo(n->name) == QLatin1String("impianto"))
            for (xmlNodePtr c = n->children; c; c = c->next)
                if (c->type == XML_ELEMENT_NODE && Testo(c->name) == QLatin1String("tipoImpianto"))
                    r.tipoImpianto = TestoNodo(c).trimmed();
    }
    r.percorso = parti.join(QLatin1Char('/'));
    // Only a leaf has a value worth showing; the content of a container would be the joined text
    // of all its descendants.
    if (nodo && nodo->type == XML_ELEMENT_NODE && !HaFigliElemento(nodo))
        r.valore = TestoNodo(nodo);
    r.motivo = Motivo(QString::fromUtf8(e->message ? e->message : ""), nodo, r.valore);
}

} // namespace

QString NomeSchema(SchemaXML schema)
{
    switch (schema) {
    case SchemaXML::APEx2015_v12: return QStringLiteral("APEx2015_v12");
    case SchemaXML::APE2015completo_v5: return QStringLiteral("APE2015completo-schema-v5.0.0");
    }
    return {};
}

QString CartellaSchemi()
{
    if (!CartellaImpostata().isEmpty())
        return CartellaImpostata();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data/schemas");
}

// An empty string brings back the default folder beside the executable.
void ImpostaCartellaSchemi(const QString &cartella)
{
    CartellaImpostata() = cartella;
}

EsitoControlloSchema ControllaSchema(const QByteArray &documento, SchemaXML quale)
{
    QString motivo;
    // A library that does not load gives the same state as an unreadable schema; only the reason
    // tells them apart.
    if (!CaricaXml(motivo)) {
        EsitoControlloSchema esito;
        esito.stato = EsitoControlloSchema::Stato::SchemaNonDisponibile;
        esito.motivo = motivo;
        return esito;
    }
    X().xmlInitParser();
    // Must come before Schema(), so that the parsing of the schema itself is also kept from
    // loading external files.
    CaricatoreBloccato bloccato;
    X().xmlSetGenericErrorFunc(nullptr, Silenzio);
    const SchemaCaricato &s = Schema(quale);
    EsitoControlloSchema esito;
    if (!s.schema) {
        esito.stato = EsitoControlloSchema::Stato::SchemaNonDisponibile;
        esito.motivo = s.errore;
        return esito;
    }
    // The explicit "UTF-8" overrides whatever encoding the document declares.
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
        X().xmlReadMemory(documento.constData(), int(documento.size()), nullptr, "UTF-8",
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        X().xmlFreeDoc);
    if (!doc) {
        esito.stato = EsitoControlloSchema::Stato::NonValido;
        esito.motivo = QStringLiteral("il documento non è XML ben formato");
        return esito;
    }
    // Declared after doc, so it is destroyed first and never outlives the document it validated.
    std::unique_ptr<xmlSchemaValidCtxt, void (*)(xmlSchemaValidCtxtPtr)> ctx(X().xmlSchemaNewValidCtxt(s.schema),
                                                                            X().xmlSchemaFreeValidCtxt);
    PrimoErrore primo;
    X().xmlSchemaSetValidStructuredErrors(ctx.get(), RegistraErrore, &primo);
    const int r = X().xmlSchemaValidateDoc(ctx.get(), doc.get());
    if (r == 0)
        return esito;
    // A nonzero result with no recorded error, such as the negative code of an internal failure,
    // falls through to the generic message with its number.
    if (primo.trovato)
        return primo.esito;
    esito.stato = EsitoControlloSchema::Stato::NonValido;
    esito.motivo = QStringLiteral("errore interno del controllo (%1)").arg(r);
    return esito;
}
