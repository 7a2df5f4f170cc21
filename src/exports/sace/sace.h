// The Emilia-Romagna certificate file (SACE): root `Cert2016` with the certificate `Certificato`, its
// cadastral data, technician, interventions and the heating and hot-water building-plant systems,
// followed by the APE2015 calculation section in its Emilia-Romagna form. The owner dialog's data.
#pragma once

#include "exports/esportazione.h"

#include <QString>

class QDate;
namespace pugi {
class xml_document;
}

// Writes the file at `percorso` inside the export frame (preparation, calculation, save). Refused,
// with nothing written, while the namespace setting is empty, when the code table beside the program
// is missing, or when it holds no code for the site's cadastral code.
EsitoEsportazione EsportaXMLSACE(const QString &percorso, const OpzioniEsportazione &opzioni = {});

// The document of the open project and the results in memory, without preparation or save; refused
// as EsportaXMLSACE is (the document is then left empty).
EsitoEsportazione CostruisciDocumentoSACE(pugi::xml_document &doc);

// The regional identifier of the class of `EP` against the reference building's index: 18 for "A4"
// to 27 for "G", 0 for no class.
int CodiceClasseSACE(float EP);

// "yyyy-MM-ddT00:00:00+hh:mm", the offset of that midnight in the user's time zone; empty for an
// invalid date.
QString DataOraSACE(const QDate &data);

// The messages of a refused file.
QString MessaggioNamespaceSACE();
QString MessaggioTabellaCodiciSACE();
QString MessaggioCodiceCatastaleSACE(const QString &codice);

// What the owner dialog shows and stores: the owner's surname, name and fiscal code.
struct ValoriDialogoSACE {
    QString cognome, nome, codiceFiscale;
};
// The values as the dialog opens: the stored fields trimmed; when surname and name are both empty,
// the proposal from the client's name (the stored fields are not touched).
ValoriDialogoSACE CaricaDialogoSACE();
// The proposal from a client's name: two words give the surname, three the surname and name, four or
// more the first two words as surname and the third as name; one word or none gives nothing.
ValoriDialogoSACE PropostaProprietarioSACE(const QString &committente);
// Ok: the trimmed texts stored (the fiscal code fitted to 16 characters). The project is marked
// changed only when a stored value changes; true then.
bool ConfermaDialogoSACE(const ValoriDialogoSACE &valori);
