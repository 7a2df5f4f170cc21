#include "engine/vista_risultati.h"

#include "engine/moduli_acs_rinnovabili.h"
#include "engine/nomi_risultati.h"
#include "engine/servizi_presenti.h"
#include "engine/stato_servizi.h"

VistaRisultati::VistaRisultati() : s_(Stato()) {}

BilancioServizioMese VistaRisultati::Anno(ServizioBilancio servizio) const
{
    BilancioServizioMese anno;
    for (int m = 1; m <= MesiBilancio; ++m)
        anno.Aggiungi(Mese(servizio, m));
    return anno;
}

const BilancioServizioMese &VistaRisultati::Mese(ServizioBilancio servizio, int mese) const
{
    return s_.bilancio_servizi.mese[std::size_t(servizio)][std::size_t(mese)];
}

BilancioServizioMese VistaRisultati::Servizio(ServizioBilancio servizio, int mese) const
{
    return mese > 0 ? Mese(servizio, mese) : Anno(servizio);
}

QuotaGeneratoreBilancio VistaRisultati::Macchina(TipoGeneratoreBilancio tipo, int generatore, int mese) const
{
    return ::Macchina(tipo, generatore, mese);
}

std::optional<float> VistaRisultati::SPFPompeCalore() const { return ::SPFPompeCalore(); }

float VistaRisultati::CaloreUtileGenerazione(ServizioBilancio servizio) const
{
    const BilancioServizioMese anno = Anno(servizio);
    // The hot water's store takes what the generators and the sun give (the generation subsystem's
    // output is what is left to the generators after the sun); heating has no sun and no store.
    return servizio == ServizioBilancio::AcquaCalda ? anno.Sottosistema(bilancio::Sottosistema::Accumulo).ingresso
                                                    : anno.Sottosistema(bilancio::Sottosistema::Generazione).uscita;
}

float VistaRisultati::CO2Servizio(float ValoriServizi::*servizio) const { return ::CO2Servizio(servizio); }

FattoriEnergiaPrimaria VistaRisultati::FattoriVettore(VettoreBilancio vettore, int combustibile) const
{
    return FattoriVettoreBilancio(vettore, combustibile);
}

float VistaRisultati::FattoreCO2Vettore(VettoreBilancio vettore, int combustibile) const
{
    return FattoreCO2VettoreBilancio(vettore, combustibile);
}

float VistaRisultati::PotenzaNominaleRaffrescamento() const { return PotenzaNominaleRaffrescamentoBilancio(); }

float VistaRisultati::CaloreRinnovabileInSito() const { return CaloreRinnovabileInSitoBilancio(); }

float VistaRisultati::PotenzaMediaMassima(TipoGeneratoreBilancio tipo, int generatore) const
{
    return ::PotenzaMediaMassima(tipo, generatore);
}

bool VistaRisultati::IlluminazioneAutonomaCalcolata() const { return ::IlluminazioneAutonomaCalcolata(); }

float VistaRisultati::FotovoltaicoUtilizzatoAnno() const { return ::FotovoltaicoUtilizzatoAnno(); }

SerieMesi VistaRisultati::CaloreGenerazione(ServizioBilancio servizio, TipoGeneratoreBilancio tipo) const
{
    return CaloreGenerazioneBilancio(servizio, tipo);
}

SerieMesi VistaRisultati::CaloreGenerazione(ServizioBilancio servizio, VettoreBilancio vettore) const
{
    return CaloreGenerazioneBilancio(servizio, vettore);
}

SerieMesi VistaRisultati::CaloreTermico(ServizioBilancio servizio) const { return CaloreTermicoBilancio(servizio); }

SerieMesi VistaRisultati::IngressoGenerazione(ServizioBilancio servizio, TipoGeneratoreBilancio tipo) const
{
    return IngressoGenerazioneBilancio(servizio, tipo);
}

SerieMesi VistaRisultati::IngressoGenerazione(ServizioBilancio servizio, VettoreBilancio vettore) const
{
    return IngressoGenerazioneBilancio(servizio, vettore);
}

SerieMesi VistaRisultati::IngressoTermico(ServizioBilancio servizio) const { return IngressoTermicoBilancio(servizio); }

SerieMesi VistaRisultati::PerditeGenerazione(ServizioBilancio servizio) const { return PerditeGenerazioneBilancio(servizio); }

SerieMesi VistaRisultati::PerditaCatena(ServizioBilancio servizio, bilancio::Perdita perdita) const
{
    return PerditaBilancio(servizio, perdita);
}

float VistaRisultati::VolumeAcquaCalda() const { return VolumeAcquaCaldaCalcolo(); }

float VistaRisultati::ApportiSolariOpachi() const { return Qsol_op_Totale(); }

float VistaRisultati::ApportiSolariVetrati() const { return Qsol_w_Totale(); }
