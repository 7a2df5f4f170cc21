#include "model/limiti_campi.h"

#include "model/campi.h"
#include "model/dati_progetto.h"
#include "model/libreria.h"
#include "model/strutture.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include <cmath>

namespace {

struct LimiteCampo {
    DoveCampo dove;
    const char *elemento;
    Intervallo intervallo;
};

using D = DoveCampo;

// The boxes' ranges by field. A field the editor leaves unbounded, or one older files fill with a flag
// of their own, is not listed.
constexpr LimiteCampo Limiti[] = {
    {D::StrutturaSelezionata, "trasmittanza", limiti::Trasmittanza},
    {D::StrutturaSelezionata, "resistenza_termica", limiti::ResistenzaTermica},
    {D::StrutturaSelezionata, "massa_frontale", limiti::MassaFrontale},
    {D::StrutturaSelezionata, "spessore_totale", limiti::Spessore},
    {D::StrutturaSelezionata, "resistenza_termica_sup_interna", limiti::ResistenzaSuperficiale},
    {D::StrutturaSelezionata, "resistenza_termica_sup_esterna", limiti::ResistenzaSuperficiale},
    {D::PonteSelezionato, "trasm_lin", limiti::TrasmittanzaLineica},
    {D::DatiProgetto, "volume", limiti::VolumeEdificio},
    {D::DatiProgetto, "superficie", limiti::SuperficieEdificio},
    {D::DatiProgetto, "area_pavi", limiti::SuperficieEdificio},
    {D::DatiProgetto, "numero_piani", limiti::NumeroPiani},
    {D::DatiProgetto, "numero_appartamenti", limiti::NumeroUnita},
    {D::DatiProgetto, "anno_costruzione", limiti::AnnoCostruzione},
    {D::DatiProgetto, "Potenza_acs", limiti::PotenzaAcquaCalda},
    {D::DatiProgetto, "Efficienza_acs", limiti::EfficienzaAcquaCalda},
    {D::DatiProgetto, "rend_generazione", limiti::RendimentoGenerazione},
    {D::DatiProgetto, "RendUtile100", limiti::RendimentoUtile},
    {D::DatiProgetto, "RendUtile30", limiti::RendimentoUtile},
    {D::DatiProgetto, "RendComb", limiti::RendimentoCombustione},
    {D::DatiProgetto, "etad_11300_2", limiti::RendimentoDistribuzione},
    {D::DatiProgetto, "PCI", limiti::PotereCalorifico},
    {D::DatiProgetto, "PCS", limiti::PotereCalorifico},
    {D::DatiProgetto, "generatore_temperatura_mandata", limiti::TemperaturaGeneratore},
    {D::DatiProgetto, "generatore_temperatura_ritorno", limiti::TemperaturaGeneratore},
    {D::DatiProgetto, "generatore_teta_gn_w", limiti::TemperaturaGeneratore},
};

bool Numerica(Forma f) { return f == Forma::Single || f == Forma::Double || f == Forma::Integer || f == Forma::Long; }

double Valore(const Campo &c, void *record, int indice)
{
    switch (c.forma) {
    case Forma::Single: return c.rif<float>(record, indice);
    case Forma::Double: return c.rif<double>(record, indice);
    default: return c.rif<int>(record, indice);
    }
}

} // namespace

std::optional<Intervallo> IntervalloCampo(DoveCampo dove, std::string_view elemento)
{
    for (const LimiteCampo &l : Limiti)
        if (l.dove == dove && elemento == l.elemento)
            return l.intervallo;
    return std::nullopt;
}

std::optional<DoveCampo> DoveDiTabella(const TabellaCampi &tabella)
{
    if (&tabella == &CampiStrutturaEdiliziaTipo)
        return D::StrutturaSelezionata;
    if (&tabella == &CampiPonteTermicoTipo)
        return D::PonteSelezionato;
    for (const RunDatiProgetto &run : RunFileDatiProgetto) {
        if (run.campi == &tabella)
            return D::DatiProgetto;
        for (const ElementoSpeciale &s : run.speciali)
            if (s.campi == &tabella)
                return D::DatiProgetto;
    }
    return std::nullopt;
}

bool ValoreAmmesso(const Intervallo &i, double valore, bool singolo)
{
    if (valore == 0)
        return true;
    if (singolo)
        return valore >= double(float(i.minimo)) && valore <= double(float(i.massimo));
    return valore >= i.minimo && valore <= i.massimo;
}

QStringList ValoriFuoriIntervalloProgetto()
{
    QStringList r;
    auto controlla = [&r](const TabellaCampi &t, void *record, const QString &dove) {
        const std::optional<DoveCampo> d = DoveDiTabella(t);
        PercorriCampi(t, record, [&](const Campo &c, const QString &nome, void *rec, int i) {
            if (!Numerica(c.forma) || c.file == NelFile::No)
                return;
            const double v = Valore(c, rec, i);
            const std::optional<Intervallo> iv = d ? IntervalloCampo(*d, nome.toStdString()) : std::nullopt;
            if (!std::isfinite(v) || (iv && !ValoreAmmesso(*iv, v, c.forma == Forma::Single)))
                r << QStringLiteral("%1 di %2 = %3")
                         .arg(nome, dove,
                              std::isfinite(v) ? TestoGenerale(v, QStringLiteral(",")) : QStringLiteral("non numerico"));
        });
    };
    for (const RunDatiProgetto &run : RunFileDatiProgetto)
        controlla(*run.campi, &DatiProgetto, QStringLiteral("dati del progetto"));
    for (int n = 1; n <= MaxStruttureEdilizieTipo; ++n)
        if (SlotUsato(StruttureEdilizieTipo[std::size_t(n)].usato))
            controlla(CampiStrutturaEdiliziaTipo, &StruttureEdilizieTipo[std::size_t(n)],
                      QStringLiteral("struttura tipo S%1").arg(n));
    for (int n = 1; n <= MaxPontiTermiciTipo; ++n)
        if (SlotUsato(PontiTermiciTipo[std::size_t(n)].usato))
            controlla(CampiPonteTermicoTipo, &PontiTermiciTipo[std::size_t(n)], QStringLiteral("ponte termico tipo %1").arg(n));
    for (int n = 1; n <= MaxStruttureEdilizie; ++n)
        if (SlotUsato(StruttureEdilizie[std::size_t(n)].usato))
            controlla(CampiStrutturaEdilizia, &StruttureEdilizie[std::size_t(n)],
                      QStringLiteral("struttura disperdente n. %1").arg(n));
    return r;
}
