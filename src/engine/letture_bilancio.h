// What the documents and the results window read of the balance record: a service's terms and the sums
// the record itself gives of its main generator and back-up, month by month as the record holds them,
// the year (element 0) the twelve months. Nothing here is computed again: a figure that is not a term
// of the record or one of its sums has no reading.
#pragma once

#include "engine/bilancio_servizi.h"
#include "engine/stato_calcolo.h"
#include "model/calcoli.h"

// Heat the generation's generators (main, back-up, one beside them) give the service (solar and
// cogenerator apart), of one kind of generator or, with Nessuno, of all.
SerieMesi CaloreGenerazioneBilancio(ServizioBilancio servizio, TipoGeneratoreBilancio tipo = TipoGeneratoreBilancio::Nessuno);
// The heat of those of them that take in one carrier (a heat pump and its resistance: electricity).
SerieMesi CaloreGenerazioneBilancio(ServizioBilancio servizio, VettoreBilancio vettore);
// The heat of those of them on the carriers burnt or bought as heat (a boiler, a biomass generator, a
// substation): every carrier but electricity, the heat IngressoTermicoBilancio is the input of.
SerieMesi CaloreTermicoBilancio(ServizioBilancio servizio);
// What they take in, of one kind or of both, every carrier.
SerieMesi IngressoGenerazioneBilancio(ServizioBilancio servizio, TipoGeneratoreBilancio tipo = TipoGeneratoreBilancio::Nessuno);
// What they take in of one carrier.
SerieMesi IngressoGenerazioneBilancio(ServizioBilancio servizio, VettoreBilancio vettore);
// What they take in of the carriers burnt or bought as heat (fuel, biomass, district heat): every
// carrier but electricity.
SerieMesi IngressoTermicoBilancio(ServizioBilancio servizio);
// Their generation losses.
SerieMesi PerditeGenerazioneBilancio(ServizioBilancio servizio);
// One loss of the service's chain.
SerieMesi PerditaBilancio(ServizioBilancio servizio, bilancio::Perdita perdita);
// A machine's largest mean power over a month's heating hours (its heat of the month over them), kW:
// the rating of the resistance behind a heat pump, which the project does not size.
float PotenzaMediaMassima(TipoGeneratoreBilancio tipo, int generatore);

// The primary-energy factors the calculation charges a carrier at (the project's, DM 26/06/2015 All. 1
// Tab. 1 by default): a fuel at the main generator's fuel's factors, or at its own fuel's (`combustibile`,
// a code of DatiCombustibile) when it is another fuel the table has a row for.
FattoriEnergiaPrimaria FattoriVettoreBilancio(VettoreBilancio vettore, int combustibile = -1);
// The CO2 factor the emissions charge a carrier at, kg per kWh delivered (a fuel by its code, -1 the
// main generator's); 0 for the sun.
float FattoreCO2VettoreBilancio(VettoreBilancio vettore, int combustibile = -1);
// The cooling plant's nominal power, kW: the zones' own machines and the heat pump that cools the zones
// without one, together, as the record's cooling slots hold them; 0 without cooling.
float PotenzaNominaleRaffrescamentoBilancio();
// The renewable heat the plants take on site in the year, MJ: the solar collectors' heat to heating and
// hot water, and the ambient heat the heat pumps of those services take beside their electricity.
float CaloreRinnovabileInSitoBilancio();
