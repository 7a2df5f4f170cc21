// The check of an exported document against the public schema of its format, in memory, before the
// file is written. Only the program's own output and the schemas it ships are parsed: no network, no
// entities, schemas read only from the program's data/schemas folder.
#pragma once

#include <QByteArray>
#include <QString>

enum class SchemaXML {
    APEx2015_v12,         // the national APE 2015 file, root ape2015
    APE2015completo_v5,   // the complete document, root documento
};

// The schema's file name without its extension ("APEx2015_v12").
QString NomeSchema(SchemaXML schema);

struct EsitoControlloSchema {
    enum class Stato { Valido, NonValido, SchemaNonDisponibile };
    Stato stato = Stato::Valido;
    // The first fault: the element's path from the root ("ape2015/datiAttestato/dataScadenza"), the
    // schema's reason in Italian, the element's text, and the plant code of the `impianto` that holds
    // it (empty outside a plant). For SchemaNonDisponibile `motivo` says why.
    QString percorso;
    QString motivo;
    QString valore;
    QString tipoImpianto;

    bool valido() const { return stato == Stato::Valido; }
};

EsitoControlloSchema ControllaSchema(const QByteArray &documento, SchemaXML schema);

// The folder of the shipped schemas: data/schemas beside the program. Tests point it elsewhere; an
// empty path puts back the rule.
QString CartellaSchemi();
void ImpostaCartellaSchemi(const QString &cartella);
