// How each region key of the national APE2015 writer, and the document writer, shape the certificate:
// one row per key, read by every section instead of tests of the key scattered through the code.
#pragma once

#include <QString>
#include <QStringList>

enum class VarianteDatiExtra {
    Regionale,   // EPglnrenRifStandard, codiceEdificioScolastico and the two typology codes
    Trentino,    // epglnrRif, ending with proprietaEdificio
    Documento,   // EPglnrenRifStandard and the typology codes, no school code
};

struct ProfiloRegione {
    QString chiave;
    // The region code written in datiAttestato; for "cti" and the document writer the code of the
    // site's region; absent for "trentino alto adige".
    enum class CodiceRegione { Fisso, DalSito, Assente } codiceRegione = CodiceRegione::Fisso;
    QString codiceISTAT;
    // Yes/no as "1"/"0" (and the lifts service always "0"); "true"/"false" otherwise.
    bool siNoNumerici = false;
    // The gas-oil quantity's element where the region's schema names it its own way (one element for gas
    // oil and fuel oil); empty: the carrier table's (VoceCombustibileFile).
    QString nomeGasolio;
    bool denominazione = false;
    QString dichiarazioneIndipendenza;
    QString calcoloSemplificato;
    VarianteDatiExtra datiExtra = VarianteDatiExtra::Regionale;
    // The file is checked against APEx2015_v12 (every national key but "trentino alto adige").
    bool schemaNazionale = true;

    QString SiNo(bool si) const;
};

// The fourteen keys that reach the national writer, in the order of the region chooser's routing.
const QStringList &ChiaviRegioneAPE2015();
// The row of a key; nullptr for a key that does not reach the national writer.
const ProfiloRegione *ProfiloRegioneAPE2015(const QString &chiave);
// The document writer's row, by the site's region (`regione` as the climate archive spells it).
ProfiloRegione ProfiloDocumentoAPE2015(const QString &regione);

// The two-digit ISTAT code of a region as the climate archive spells it ("Aosta" "02"); exact
// comparison, the empty text for any other name.
QString RicavaCodiceISTATRegione(const QString &regione);
