// The generation chapter: the space-heating generator by its kind, then the hot-water production.
#include "documents/relazione_calcolo/relazione_calcolo.h"
#include "documents/relazione_calcolo/voci.h"

#include "documents/tabelle.h"
#include "engine/vista_risultati.h"
#include "engine/servizi_presenti.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"

#include <QImage>

#include <vector>

using namespace relazione;

namespace {

const QString CRLF = QStringLiteral("\r\n");

const Elenco Caldaie = {"Standard", "a bassa temperatura", "a condensazione"};
const Elenco Combustibili = {"Metano", "GPL",    "Gasolio",        "Carbone",    "Legna secca", "Butano",
                             "Benzina", "Alcool etilico", "Trementina", "Pellet", "Altro"};
const Elenco Pompe = {"Pompa a velocità costante", "Pompa a velocità variabile"};
const Elenco SistemiACS = {"Installati prima dell'entrata in vigore della legge 373/76",
                           "Inst. dopo L. 373/76 rete distr. parz. in amb. climatizzato",
                           "Inst. dopo L. 373/76 rete distr. in amb. tot. climatizzato"};
const Elenco Apparecchi = {"Generatore a gas di tipo istantaneo tipo B con pilota",
                           "Generatore a gas di tipo istantaneo tipo B senza pilota",
                           "Generatore a gas di tipo istantaneo tipo C senza pilota",
                           "Generatore a gas ad accumulo tipo B con pilota",
                           "Generatore a gas ad accumulo tipo B senza pilota",
                           "Generatore a gas ad accumulo tipo C senza pilota",
                           "Bollitore elettrico ad accumulo",
                           "Bollitori ad accumulo a fuoco diretto a camera aperta",
                           "Bollitori ad accumulo a fuoco diretto a condensazione",
                           "Impianto solare per ACS",
                           "Integrato nel sistema di cogenerazione",
                           "Pompa di calore per ACS",
                           "Generatore a GPL di tipo istantaneo tipo C senza pilota"};
const Elenco Accumuli = {"All'interno del generatore", "All'esterno del generatore"};
const Elenco Ubicazioni = {"All'interno dell'ambiente riscaldato", "All'esterno dell'ambiente riscaldato"};

// The hot-water heat pump among the appliances.
constexpr int ApparecchioPompaCaloreACS = 11;

void SezioneACS(ControlloTesto &ctl)
{
    const TipoDatiProgetto &d = DatiProgetto;
    ctl.InserisciTesto(CRLF);
    ctl.SetGrassetto(true);
    ctl.SetAllineamento(0);
    ctl.SetDimensioneFont(12);
    ctl.InserisciTesto(CRLF + QStringLiteral("Produzione di acqua calda sanitaria"));
    IniziaTabellaDueColonne(ctl);
    Riga(ctl, "Tipo sistema",
         d.ACSInRisc == 1 ? QStringLiteral("Integrato nel generatore per il riscaldamento")
                          : QStringLiteral("Non integrato nel generatore per il riscaldamento"));
    Riga(ctl, "Temperatura acqua di rete [°C]", F(d.Progetto_TempRete, "##0.0"));
    Riga(ctl, "Temperatura di erogazione [°C]", F(d.Progetto_TempErog, "##0.0"));
    Riga(ctl, "Acqua calda richiesta [l/giorno]", F(VistaRisultati().VolumeAcquaCalda(), "###########0"));
    if (d.acqua_calda_tipo_apparecchio != ApparecchioPompaCaloreACS)
        Riga(ctl, "Tipologia del sistema", Voce(SistemiACS, d.acqua_calda_tipo_sistema));
    Riga(ctl, "Tipo di apparecchio", Voce(Apparecchi, d.acqua_calda_tipo_apparecchio));
    Riga(ctl, "Serbatoio di accumulo", Voce(Accumuli, d.acqua_calda_accumulo));
    Riga(ctl, "Ubicazione del serbatoio", Voce(Ubicazioni, d.ubicazione_serbatoio_accumulo));
    Riga(ctl, "Produzione mediante fonti rinnovabili [%]", F(VistaRisultati().AcsRinnovabili().Q_sol_out_cope_tot, "##0.0%"));
    ChiudiTabellaDueColonne(ctl);
    if (d.acqua_calda_tipo_apparecchio == ApparecchioPompaCaloreACS) {
        ScriviSezionePompaCaloreACS(ctl);
        ScriviCalcoloBinPompaCaloreACS(ctl);
    }
}

} // namespace

void ScriviRigheIdentitaGeneratore(ControlloTesto &ctl)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const QString fluido = d.fluido.trimmed();
    Riga(ctl, "Marca", d.marca_generatore.trimmed());
    Riga(ctl, "Modello", d.modello_generatore.trimmed());
    Riga(ctl, "Descrizione", d.descrizione_generatore.trimmed());
    Riga(ctl, "Fluido termovettore", fluido == QLatin1String("H")   ? QStringLiteral("acqua")
                                     : fluido == QLatin1String("N") ? QStringLiteral("aria")
                                                                    : QString());
}

void ScriviSezioneGeneratoreAssente(ControlloTesto &ctl)
{
    IniziaTabellaDueColonne(ctl);
    Riga(ctl, "Tipo generatore", QStringLiteral("assente"));
    ChiudiTabellaDueColonne(ctl);
}

// The directive's method takes the water of every month from one zone's terminals: which zone, and that
// it holds for all the zones the generator serves.
void RigheZonaServita(ControlloTesto &ctl)
{
    const int zs = ZonaServitaGeneratore();
    int zone = 0;
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        zone += SlotUsato(ZoneTermiche[std::size_t(z)].usato) ? 1 : 0;
    Riga(ctl, "Zona termica i cui terminali fissano la temperatura dell'acqua", QStringLiteral("Zona %1").arg(zs));
    if (zone >= 2)
        Riga(ctl, "Nota",
             QStringLiteral("La temperatura dell'acqua nel generatore di ogni mese è calcolata dai terminali della "
                            "zona %1 e vale per tutte le %2 zone servite (metodo della direttiva): con un'altra zona "
                            "scelta cambiano il rendimento di generazione e l'energia primaria.")
                 .arg(zs)
                 .arg(zone));
}

void ScriviSezioneGeneratoreCombustione(ControlloTesto &ctl)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const bool acqua = d.fluido.trimmed() == QLatin1String("H");
    IniziaTabellaDueColonne(ctl);
    Riga(ctl, "Tipo generatore", QStringLiteral("a combustione"));
    ScriviRigheIdentitaGeneratore(ctl);
    Riga(ctl, "Potenza termica al focolare [kW]", F(d.potenza_focolare, "###,###,##0.0##"));
    Riga(ctl, "Potenza elettrica degli ausiliari [kW]", F(d.potenza_ausiliari, "###,###,##0.0##"));
    Riga(ctl, "Potenza termica utile [kW]", F(d.potenza_utile, "###,###,##0.0##"));
    if (acqua) {
        Riga(ctl, "Tipo caldaia", Voce(Caldaie, d.TipoCaldaia));
        Riga(ctl, "Rendimento termico utile al 100% della potenza utile nominale", F(d.RendUtile100, "0.000"));
        Riga(ctl, "Rendimento termico utile al 30% della potenza utile nominale", F(d.RendUtile30, "0.000"));
    } else {
        Riga(ctl, "Rendimento di combustione", F(d.RendComb, "0.000"));
    }
    Riga(ctl, "Combustibile utilizzato", Voce(Combustibili, d.TipoCombustibile));
    Riga(ctl, "Potere calorifico inferiore [MJ/m³ (kg)]", F(d.PCI, "#######0.00"));
    Riga(ctl, "Potere calorifico superiore [MJ/m³ (kg)]", F(d.PCS, "#######0.00"));
    Riga(ctl, "Temperatura di mandata di progetto [°C]", F(d.generatore_temperatura_mandata, "#######0.0"));
    Riga(ctl, "Temperatura di ritorno di progetto [°C]", F(d.generatore_temperatura_ritorno, "#######0.0"));
    Riga(ctl, "Temperatura media dell'acqua nel generatore [°C]", F(d.generatore_teta_gn_w, "#######0.0"));
    if (AcquaGeneratoreDaZonaServita())
        RigheZonaServita(ctl);
    if (d.tipo_calcolo_etad == 0) {
        Riga(ctl, "Metodo di calcolo del rendimento di distribuzione",
             QStringLiteral("UNI/TS 11300-02:2014 (metodo semplificato)"));
        Riga(ctl, "Rendimento di distribuzione tabellato", F(d.etad_11300_2, "########0.000"));
        Riga(ctl, "Potenza degli ausiliari elettrici [W]", F(d.potenza_elettrica_distribuzione, "######0.0##"));
        Riga(ctl, "Tipo funzionamento ausiliari elettrici", Voce(Pompe, d.tipo_pompa_elettrica_distribuzione));
    } else if (d.tipo_calcolo_etad == 2) {
        Riga(ctl, "Metodo di calcolo del rendimento di distribuzione",
             QStringLiteral("UNI/TS 11300-02:2014 Appendice A (metodo analitico)"));
    }
    if (!immagineGeneratore.isEmpty()) {
        const QImage immagine = QImage::fromData(immagineGeneratore);
        if (!immagine.isNull())
            Riga(ctl, "Immagine generatore", QString(), immagine);
    }
    ChiudiTabellaDueColonne(ctl);
}

void ScriviCapitoloGeneratore(ControlloTesto &ctl)
{
    const TipoDatiProgetto &d = DatiProgetto;
    ctl.SetGrassetto(true);
    ctl.SetAllineamento(0);
    ctl.SetDimensioneFont(12);
    ctl.InserisciTesto(QStringLiteral("Generatore di energia termica"));
    const QString tipo = d.tipog.trimmed();
    if (tipo == QLatin1String("C")) {
        ScriviSezioneGeneratoreCombustione(ctl);
    } else if (tipo == QLatin1String("P")) {
        ScriviSezionePompaCalore(ctl);
        ScriviCalcoloBinPompaCalore(ctl);
    } else if (tipo == QLatin1String("A")) {
        ScriviSezioneGeneratoreAssente(ctl);
    } else if (tipo == QLatin1String("T")) {
        ScriviSezionePompaCalore(ctl);
        ScriviCalcoloBinPompaCalore(ctl);
        ctl.InserisciTesto(CRLF + CRLF);
        ScriviSezioneGeneratoreCombustione(ctl);
    }
    // "B" and "L": their own chapters describe them.
    if (d.acqua_calda == 1)
        SezioneACS(ctl);
}
