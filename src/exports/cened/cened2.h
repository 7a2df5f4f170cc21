// The Lombardy CENED+2 calculation file of the open project: the climate data, the four dictionaries
// made from the project's envelope and zones, the registry data, the building with its unit, zones,
// owner, plants and inspections, and the certificate fields.
#pragma once

#include "exports/esportazione.h"

#include <QString>

namespace pugi {
class xml_document;
class xml_node;
}

// Writes the file at `percorso` inside the export frame (preparation, calculation, save).
EsitoEsportazione EsportaXMLCened2(const QString &percorso, const OpzioniEsportazione &opzioni = {});

// The document of the open project as it stands, without preparation or save.
void CostruisciDocumentoCened2(pugi::xml_document &doc);

// The five namespace declarations of the root, host from the settings.
void DichiaraNamespaceCened(pugi::xml_node radice);
