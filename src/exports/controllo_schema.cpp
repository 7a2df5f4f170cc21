#include "exports/controllo_schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <memory>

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

class CaricatoreBloccato {
public:
    CaricatoreBloccato() : precedente_(xmlGetExternalEntityLoader()) { xmlSetExternalEntityLoader(NessunCaricamentoEsterno); }
    ~CaricatoreBloccato() { xmlSetExternalEntityLoader(precedente_); }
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
    xmlDocPtr doc = xmlReadMemory(testo.constData(), int(testo.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc) {
        xmlSchemaParserCtxtPtr ctx = xmlSchemaNewDocParserCtxt(doc);
        xmlSchemaSetParserStructuredErrors(ctx, SilenzioStrutturato, nullptr);
        c.schema = xmlSchemaParse(ctx);
        xmlSchemaFreeParserCtxt(ctx);
        // The parsed schema keeps pointers into its document, which therefore lives as long.
        if (!c.schema)
            xmlFreeDoc(doc);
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
    xmlChar *t = xmlNodeGetContent(n);
    const QString s = Testo(t);
    xmlFree(t);
    return s;
}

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
    for (xmlNodePtr n = nodo; n && n->type == XML_ELEMENT_NODE; n = n->parent) {
        parti.prepend(Testo(n->name));
        if (r.tipoImpianto.isEmpty() && Testo(n->name) == QLatin1String("impianto"))
            for (xmlNodePtr c = n->children; c; c = c->next)
                if (c->type == XML_ELEMENT_NODE && Testo(c->name) == QLatin1String("tipoImpianto"))
                    r.tipoImpianto = TestoNodo(c).trimmed();
    }
    r.percorso = parti.join(QLatin1Char('/'));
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

void ImpostaCartellaSchemi(const QString &cartella)
{
    CartellaImpostata() = cartella;
}

EsitoControlloSchema ControllaSchema(const QByteArray &documento, SchemaXML quale)
{
    xmlInitParser();
    CaricatoreBloccato bloccato;
    xmlSetGenericErrorFunc(nullptr, Silenzio);
    const SchemaCaricato &s = Schema(quale);
    EsitoControlloSchema esito;
    if (!s.schema) {
        esito.stato = EsitoControlloSchema::Stato::SchemaNonDisponibile;
        esito.motivo = s.errore;
        return esito;
    }
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
        xmlReadMemory(documento.constData(), int(documento.size()), nullptr, "UTF-8",
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (!doc) {
        esito.stato = EsitoControlloSchema::Stato::NonValido;
        esito.motivo = QStringLiteral("il documento non è XML ben formato");
        return esito;
    }
    std::unique_ptr<xmlSchemaValidCtxt, void (*)(xmlSchemaValidCtxtPtr)> ctx(xmlSchemaNewValidCtxt(s.schema),
                                                                            xmlSchemaFreeValidCtxt);
    PrimoErrore primo;
    xmlSchemaSetValidStructuredErrors(ctx.get(), RegistraErrore, &primo);
    const int r = xmlSchemaValidateDoc(ctx.get(), doc.get());
    if (r == 0)
        return esito;
    if (primo.trovato)
        return primo.esito;
    esito.stato = EsitoControlloSchema::Stato::NonValido;
    esito.motivo = QStringLiteral("errore interno del controllo (%1)").arg(r);
    return esito;
}
