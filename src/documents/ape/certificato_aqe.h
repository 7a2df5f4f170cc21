// The energy qualification certificate (AQE): the driver, its page header and its own sections. It
// shares the certificate's page design and writers, always as the ordinary certificate (variant 0).
#pragma once

#include <QString>

class ControlloTesto;
class SuperficieDisegno;
struct ContestoGeneratore;
struct StatoCertificato;

// The banner "headerAQE", the region picture, the certificate's code and its validity.
void DisegnaIntestazioneAQE(SuperficieDisegno &superficie, StatoCertificato &s);
// "SOFTWARE UTILIZZATO": the program, its producer, its declaration.
void ScriviSezioneSoftwareUtilizzato(ControlloTesto &ctl, StatoCertificato &s);
// "DATI ENERGETICI GENERALI": the three global indices of the certified object and the exported energy.
void ScriviSezioneDatiEnergeticiGenerali(ControlloTesto &ctl, StatoCertificato &s);
// "DATI DI DETTAGLIO DEL FABBRICATO" of this certificate: five tables, two halves and a band.
void ScriviSezioneDettaglioFabbricatoAQE(ControlloTesto &ctl, StatoCertificato &s);

// The whole certificate into a control, with the caller's surface for the page header.
void ScriviCertificatoAQE(ControlloTesto &ctl, SuperficieDisegno &superficie, StatoCertificato &s);
void GeneraAQE(ContestoGeneratore &contesto);
