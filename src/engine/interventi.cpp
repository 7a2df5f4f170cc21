// Recommended interventions: applied one after the other on the project in memory, each calculated,
// giving the index the building can reach and the simple payback of the interventions.

#include "engine/riferimento.h"
#include "engine/valutazione_intervento.h"

#include "engine/ambiente_calcolo.h"
#include "engine/calcolo.h"
#include "model/calcoli.h"
#include "model/progetto.h"
#include "model/valori_predefiniti.h"
#include "platform/valori.h"

#include <QVariant>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

bool InUso(int n, const TabellaStruttureEdilizieTipo &t)
{
    return n >= 1 && n <= MaxStruttureEdilizieTipo && SlotUsato(t[std::size_t(n)].usato);
}

// The project comes back whole on every exit path, also after an error.
class ProgettoRipristinato {
public:
    ProgettoRipristinato() : copia_(std::make_unique<Progetto>(ProgettoAperto())) {}
    ~ProgettoRipristinato() { ProgettoAperto() = *copia_; }
    ProgettoRipristinato(const ProgettoRipristinato &) = delete;
    ProgettoRipristinato &operator=(const ProgettoRipristinato &) = delete;

private:
    std::unique_ptr<Progetto> copia_;
};

class CorsaIntervento {
public:
    explicit CorsaIntervento(int intervento)
    {
        CalcoloInterventoRinnovabili = -1;
        InterventoRinnovabiliCorrente = intervento;
    }
    ~CorsaIntervento()
    {
        CalcoloInterventoRinnovabili = 0;
        InterventoRinnovabiliCorrente = 0;
    }
    CorsaIntervento(const CorsaIntervento &) = delete;
    CorsaIntervento &operator=(const CorsaIntervento &) = delete;
};

class Clessidra {
public:
    Clessidra() { ambienteCalcolo().Clessidra(true); }
    ~Clessidra() { ambienteCalcolo().Clessidra(false); }
    Clessidra(const Clessidra &) = delete;
    Clessidra &operator=(const Clessidra &) = delete;
};

int ElementoCertificato()
{
    const DatiApe &ape = DatiProgetto.datiApe;
    const int z = ape.zona_termica_attestato + 1;
    return ape.oggetto_attestato == 1 && z >= 1 && z <= MaxZoneCalcolo ? z : 0;
}

float IndiceRaggiunto() { return EPI_nren[std::size_t(ElementoCertificato())].Totale; }

bool Codice(const QString &campo, const char *codice) { return campo.trimmed() == QLatin1String(codice); }

// Generator kind of the plant data from the archive's generation kind.
int TipoGeneratoreDaArchivio(int tipologia)
{
    if (tipologia == 0)
        return 10;
    if (tipologia == 1)
        return 11;
    if (tipologia >= 2 && tipologia <= 9)
        return tipologia - 2;
    return 9;
}

// An empty archive value leaves the project's field as it is.
void Numero(const QVariantMap &riga, const char *colonna, float &campo)
{
    const QVariant v = riga.value(QLatin1String(colonna));
    if (!v.isNull())
        campo = v.toFloat();
}

void Intero(const QVariantMap &riga, const char *colonna, int &campo)
{
    const QVariant v = riga.value(QLatin1String(colonna));
    if (!v.isNull())
        campo = v.toInt();
}

// The generator of the intervention, as an archive row (the project's copy of it).
void SostituisciGeneratore(const QVariantMap &riga)
{
    MessaggioGeneratoreSostitutivo.clear();
    TipoDatiProgetto &d = DatiProgetto;
    d.rend_generazione_tipo_generatore = 9;
    const QVariant tipologia = riga.value(QStringLiteral("TipologiaGenerazione"));
    if (tipologia.isNull())
        MessaggioGeneratoreSostitutivo = QStringLiteral(
            "Occorre definire la tipologia di generazione per il generatore sostituito nell'ambito delle raccomandazioni");
    else
        d.rend_generazione_tipo_generatore = TipoGeneratoreDaArchivio(tipologia.toInt());
    if (Codice(d.tipog, "A")) {
        d.tipo_calcolo_etad = 0;
        d.etad_11300_2 = 0.82f;
    }
    const QVariant tipo = riga.value(QStringLiteral("Tipo"));
    if (!tipo.isNull() && tipo.toInt() == 0)
        d.tipog = QStringLiteral("C");
    else if (!tipo.isNull() && tipo.toInt() == 1)
        d.tipog = QStringLiteral("P");
    const QVariant potenza = riga.value(QStringLiteral("PotenzaNom"));
    if (!potenza.isNull()) {
        d.potenza_utile = potenza.toFloat();
        d.resa = d.potenza_utile;
        d.potenza_focolare = float(ArrotondaPari(potenza.toDouble() / 0.9, 1));
    }
    Numero(riga, "PotenzaAusiliariElettrici", d.potenza_ausiliari);
    Numero(riga, "COP", d.COP);
    Numero(riga, "Rend100", d.RendUtile100);
    Numero(riga, "Rend30", d.RendUtile30);
    // The archive's own column names: a row's map is keyed by them as they are spelt.
    Numero(riga, "Pf", d.pf);
    Numero(riga, "Pfbs", d.pfbs);
    Numero(riga, "Pd", d.pd);
    Numero(riga, "TempFluido", d.deltateta);
    const QVariant combustibile = riga.value(QStringLiteral("Combustibile"));
    if (!combustibile.isNull())
        d.combustibile = combustibile.toString();
    const int combustibile_prima = d.TipoCombustibile;
    Intero(riga, "TipoCombustibile", d.TipoCombustibile);
    Intero(riga, "TipoCombustione", d.TipoCaldaia);
    // Its heat carrier, water or air, as the project's own copy from the archive takes it.
    const QVariant fluido = riga.value(QStringLiteral("FluidoTermovettore"));
    if (!fluido.isNull())
        d.fluido = fluido.toInt() != 0 ? QStringLiteral("N") : QStringLiteral("H");
    ImpostaDatiCombustibile(d.TipoCombustibile);
    // A generator on another fuel burns it at that fuel's primary-energy factors.
    if (d.TipoCombustibile != combustibile_prima)
        ImpostaFattoriCombustibile(d.TipoCombustibile);
    // A heat pump from it runs on the grid of its own declared point, not on the replaced machine's.
    if (!tipo.isNull() && tipo.toInt() == 1) {
        const QVariant sistema = riga.value(QStringLiteral("TipologiaSistema"));
        PompaCaloreDaArchivio(d.dati11300, d.resa, d.COP, sistema.isNull() ? -1 : sistema.toInt());
    }
}

} // namespace

void CalcolaClasseGeneratoreSostitutivo()
{
    const Clessidra clessidra;
    QStringList note;
    double sommaInvestimenti = 0, sommaManutenzione = 0, risparmio = 0;
    bool attivo = false, generatoreMancante = false;
    float indiceIniziale = 0;
    {
        const ProgettoRipristinato ripristino;
        EseguiCalcolo();
        const EnergiaConsegnata consegnataPrima = EnergiaConsegnataCalcolo();
        const int combustibilePrima = CombustibileConfronto();
        const int fuelPrima = DatiProgetto.TipoCombustibile;
        // Each intervention's prices are of the carriers it is priced in on its own: before, the
        // project's (grid electricity for a PV plant); after, the new generator's, or the same.
        std::vector<PrezzoVettore> prezziPrima, prezziDopo;
        indiceIniziale = IndiceRaggiunto();

        // The types as they are now (free slots as empty records): substitutions take from these.
        const auto tipi = std::make_unique<TabellaStruttureEdilizieTipo>();
        for (int j = 1; j <= MaxStruttureEdilizieTipo; ++j)
            if (SlotUsato(StruttureEdilizieTipo[std::size_t(j)].usato))
                (*tipi)[std::size_t(j)] = StruttureEdilizieTipo[std::size_t(j)];

        const DatiApe ape = DatiProgetto.datiApe;
        for (int i = 1; i <= NumeroInterventiApe; ++i) {
            if (!(ape.InterventoEpi[std::size_t(i)] > 0))
                continue;
            attivo = true;
            // Changes of earlier interventions stay in force.
            for (int j = 1; j <= MaxStruttureEdilizieTipo && j <= MaxTipiSostituzione; ++j) {
                const int e = ape.Matrice_sostituzioni[std::size_t(i)][std::size_t(j)];
                if (e <= 0)
                    continue;
                if (!InUso(e, *tipi)) {
                    // Taking a free slot would leave the structures of type j without a type.
                    note << QStringLiteral("Raccomandazione %1: la struttura tipo %2 non è stata sostituita perché "
                                           "la struttura tipo %3 indicata al suo posto non è in uso")
                                .arg(i)
                                .arg(j)
                                .arg(e);
                    continue;
                }
                StruttureEdilizieTipo[std::size_t(j)] = (*tipi)[std::size_t(e)];
            }
            RicalcolaGrandezzeSolariStrutture();
            if (ape.NuovoID_generatore[std::size_t(i)] > 0) {
                if (const std::optional<QVariantMap> riga = GeneratoreInterventoDelProgetto(i)) {
                    SostituisciGeneratore(*riga);
                } else {
                    // Without its generator the interventions' result would be another building's.
                    note << GeneratoreInterventoMancante(i);
                    generatoreMancante = true;
                }
            }
            {
                const CorsaIntervento corsa(i);
                EseguiCalcolo();
            }
            prestazione_raggiungibile = IndiceRaggiunto();
            const int tipo = ape.Tipo_intervento[std::size_t(i)];
            const int prezzatoPrima = tipo == 4 ? 11 : combustibilePrima;
            const int prezzatoDopo = tipo == 4 ? 11 : tipo == 2 ? CombustibileConfronto() : combustibilePrima;
            prezziPrima.push_back({prezzatoPrima, ape.Costo_energia_prima[std::size_t(i)]});
            prezziDopo.push_back({prezzatoDopo, ape.Costo_energia_dopo[std::size_t(i)]});
            sommaInvestimenti += ape.Costo_investimento[std::size_t(i)];
            sommaManutenzione += ape.Extra_costo_manutenzione[std::size_t(i)];
        }
        // The costs are of the energy bought, every carrier in its own unit, from the building as it is
        // to the building after the last active intervention.
        if (attivo)
            risparmio = RisparmioAnnuo(consegnataPrima, fuelPrima, EnergiaConsegnataCalcolo(),
                                       DatiProgetto.TipoCombustibile, prezziPrima, prezziDopo);
    }
    // The extra maintenance is a cost of the interventions: it lowers the yearly saving.
    const double netto = risparmio - sommaManutenzione;
    // The years as computed: the certificate asks for them and sets no bound.
    tempo_ritorno_interventi = netto > 0 ? float(std::max(sommaInvestimenti / netto, 0.0)) : 0.f;
    if (!attivo) {
        tempo_ritorno_interventi = 0;
        prestazione_raggiungibile = indiceIniziale;
    }
    // No reachable index is shown for interventions one of which could not be computed.
    if (generatoreMancante)
        prestazione_raggiungibile = tempo_ritorno_interventi = 0;
    // After the last calculation, so that they stand beside the results the store holds.
    for (const QString &n : note)
        ElencoNote.Aggiungi(n);
}
