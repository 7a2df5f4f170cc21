// The calculation's results as the files and papers read them: one read-only view over the result
// store and its balance record, handed to every writer. A writer reads each figure here, whole, as the
// calculation left it; what a file needs and the store does not hold as one term (the useful heat of a
// service's generation, the factors a carrier was charged at) is a reading of the record given here,
// so that no writer forms it for itself.
#pragma once

#include "engine/letture_bilancio.h"
#include "engine/stato_calcolo.h"

class VistaRisultati {
public:
    // The last calculation's results (the one store the engine fills).
    VistaRisultati();

    // Whether the last calculation ran to its end, and the notes it left.
    bool Valido() const { return s_.CalcoloNonValido == 0; }
    bool NonValido() const { return !Valido(); }
    const ElencoMessaggi &Note() const { return s_.ElencoNote; }

    // The store's records, each as the calculation filled it.
    const CoefficientiInvolucro &Involucro() const { return s_.involucro; }
    const BilancioRiscaldamento &Riscaldamento() const { return s_.riscaldamento; }
    const StagioneRiscaldamento &Stagione() const { return s_.stagione; }
    const BilancioRaffrescamento &Raffrescamento() const { return s_.raffrescamento; }
    const ImpiantoRiscaldamento &Impianto() const { return s_.impianto; }
    const AcquaCalda &Acs() const { return s_.acs; }
    const RiepilogoEdificio &Riepilogo() const { return s_.riepilogo; }
    const IndiciVerifiche &Verifiche() const { return s_.indici; }
    const Rinnovabili &FontiRinnovabili() const { return s_.rinnovabili; }
    const BilancioVettori &Vettori() const { return s_.vettori; }
    const ApportiFabbisogno &Fabbisogno() const { return s_.fabbisogno; }
    const ModuliServizi &Servizi() const { return s_.servizi; }
    const RisultatiACSRinnovabili &AcsRinnovabili() const { return s_.acs_rinnovabili; }
    const RisultatiRiferimento &Riferimento() const { return s_.riferimento; }
    const BilancioEnergiaPrimaria &EnergiaPrimaria() const { return s_.energia_primaria; }
    const IndiciPrestazione &Prestazione() const { return s_.indici_prestazione; }
    const BilancioPerZona &Zone() const { return s_.bilancio_zone; }
    const FreddoPompeCalore &PompeCalore() const { return s_.freddo_pdc; }
    const LavoroGenerazione &Generazione() const { return s_.generazione; }
    // What one pass of the run leaves the next, as the last pass left it.
    const GrandezzeTraPassi &TraPassi() const { return s_.tra_passi; }
    // The calendar days of each month the hot water is drawn over.
    const SerieMesiInt &GiorniAcs() const { return s_.GGme_acs; }
    // The building's global non-renewable index EPgl,nren, kWh/m2 year.
    const float &EPglNren() const { return s_.vettori.EPI_nren[0].Totale; }
    // The reference building's global non-renewable index the classes are set against, kWh/m2 year.
    const float &EpGlNrenRiferimento() const { return s_.Ep_gl_nren_edi_rif2019_2021; }

    // ---- The balance record ----
    // A service's year (its twelve months, term by term) or one month (1..12).
    BilancioServizioMese Anno(ServizioBilancio servizio) const;
    const BilancioServizioMese &Mese(ServizioBilancio servizio, int mese) const;
    // A month (1..12) or, with 0, the year.
    BilancioServizioMese Servizio(ServizioBilancio servizio, int mese) const;
    // One machine's month or year over heating and hot water, by its kind and number (Macchina).
    QuotaGeneratoreBilancio Macchina(TipoGeneratoreBilancio tipo, int generatore, int mese) const;
    // The heat pumps' year over heating and hot water; nullopt without one.
    std::optional<float> SPFPompeCalore() const;
    // The heat a service's generation gives its chain in the year, MJ: the heating's generation output;
    // the hot water's generators' and the sun's heat, what enters the store (UNI/TS 11300-2: Qgn,out
    // with the solar heat used, ahead of the storage and distribution losses it covers).
    float CaloreUtileGenerazione(ServizioBilancio servizio) const;
    // The service's CO2 emissions, kg/m2 year, as the calculation charged its carriers.
    float CO2Servizio(float ValoriServizi::*servizio) const;
    // The readers of letture_bilancio.h and of the store's headers, as they are (they read the one store
    // this view is over).
    FattoriEnergiaPrimaria FattoriVettore(VettoreBilancio vettore, int combustibile = -1) const;
    float FattoreCO2Vettore(VettoreBilancio vettore, int combustibile = -1) const;
    float PotenzaNominaleRaffrescamento() const;
    float CaloreRinnovabileInSito() const;
    SerieMesi CaloreGenerazione(ServizioBilancio servizio, TipoGeneratoreBilancio tipo = TipoGeneratoreBilancio::Nessuno) const;
    SerieMesi CaloreGenerazione(ServizioBilancio servizio, VettoreBilancio vettore) const;
    SerieMesi CaloreTermico(ServizioBilancio servizio) const;
    SerieMesi IngressoGenerazione(ServizioBilancio servizio, TipoGeneratoreBilancio tipo = TipoGeneratoreBilancio::Nessuno) const;
    SerieMesi IngressoGenerazione(ServizioBilancio servizio, VettoreBilancio vettore) const;
    SerieMesi IngressoTermico(ServizioBilancio servizio) const;
    SerieMesi PerditeGenerazione(ServizioBilancio servizio) const;
    SerieMesi PerditaCatena(ServizioBilancio servizio, bilancio::Perdita perdita) const;
    // The hot water drawn in the year, m3, and the solar gains of the heating days, MJ (nomi_risultati.h).
    float VolumeAcquaCalda() const;
    float ApportiSolariOpachi() const;
    float ApportiSolariVetrati() const;
    float PotenzaMediaMassima(TipoGeneratoreBilancio tipo, int generatore) const;
    // What of the year's PV production the building uses (production less export), MJ.
    float FotovoltaicoUtilizzatoAnno() const;
    // Whether the lighting step computes the autonomous lighting zones (else the thermal zones' plants).
    bool IlluminazioneAutonomaCalcolata() const;

private:
    const StatoCalcolo &s_;
};
