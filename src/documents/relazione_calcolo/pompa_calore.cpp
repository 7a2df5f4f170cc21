// The heat pumps in the report: the space-heating and hot-water sections with the declared grids, and
// the bin calculation of each as tables of bins by month.
#include "documents/relazione_calcolo/relazione_calcolo.h"
#include "documents/relazione_calcolo/voci.h"

#include "documents/celle.h"
#include "documents/documento.h"
#include "documents/immagini_documento.h"
#include "documents/tabelle.h"
#include "engine/freddo_pdc.h"
#include "engine/vista_risultati.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

namespace relazione {

// Fixed texts: the decimal comma of the fouling factors stays whatever the locale.
const Elenco SistemiMacchina = {"Ad espansione diretta \"aria-aria\" (raffreddate ad aria)",
                                "Ad espansione diretta \"acqua-aria\" (raffreddate ad acqua)",
                                "Sistemi idronici \"aria-acqua\" (raffreddati ad aria)",
                                "Sistemi idronici \"acqua-acqua\" (raffreddati ad acqua)"};
const Elenco TipiMacchina = {"A compressione di vapore", "A motore endotermico"};
const Elenco Azionamenti = {"Elettrico", "A gas"};
const Elenco VelocitaVentilatore = {"Alta (nominale)", "Media", "Bassa"};
const Elenco FattoriSporcamento = {"0,02202", "0,04403", "0,08806", "0,13209", "0,17612"};

} // namespace relazione

using namespace relazione;

namespace {

const QString CRLF = QStringLiteral("\r\n");

const Elenco Modalita = {"Continua", "Intermittente"};
const Elenco Velocita = {"Costante", "Non costante"};

// Alignments of the control.
constexpr int Sinistra = 0, Destra = 1, Centro = 2;
// Width of a value column of the declared grids, and the least the first column keeps.
constexpr int LarghezzaColonnaGriglia = 2000;
constexpr int MinimaColonnaSorgente = 1500;

void Testo(ControlloTesto &ctl, const QString &t) { ctl.InserisciTesto(t); }

void TitoloPiccolo(ControlloTesto &ctl, const QString &titolo)
{
    ctl.SetDimensioneFont(10);
    ctl.SetGrassetto(false);
    Testo(ctl, titolo + CRLF);
}

// The rows common to both heat pumps: the seven temperatures.
void RigheTemperature(ControlloTesto &ctl, const DatiPompaCalore &p)
{
    Riga(ctl, "Temperatura limite di funzionamento della sorgente fredda Theta cutoff,min [°C]",
         F(p.TlimSorgFredda, "######0.0"));
    Riga(ctl, "Temperatura limite di funzionamento del pozzo caldo Theta cutoff,max [°C]",
         F(p.TlimPozzoCaldo, "######0.0"));
    Riga(ctl, "Temperatura bivalente (intervento di integrazione termica) Theta bival [°C]",
         F(p.Tbivalente, "######0.0"));
    Riga(ctl, "Funzionamento bivalente", p.modalita_bivalente == 1
                                             ? QStringLiteral("alternativo (sotto la temperatura bivalente solo l'integrazione)")
                                             : QStringLiteral("parallelo (sotto la temperatura bivalente la pompa di calore "
                                                              "lavora con l'integrazione)"));
    Riga(ctl, "Temperatura limite di disattivazione del riscaldamento Theta H,off [°C]", F(p.TlimDisRisc, "######0.0"));
    Riga(ctl, "Temperatura limite di disatt. ACS Theta W,off [°C]", F(p.TlimDisACS, "######0.0"));
    Riga(ctl, "Temperatura di progetto di mandata [°C]", F(p.TempProgettoMandata, "######0.0"));
    Riga(ctl, "Temperatura di progetto di ritorno [°C]", F(p.TempProgettoRitorno, "######0.0"));
}

// The cold source of the water-air and water-water kinds: the temperature the pump is rated at and
// where it comes from, and the source-side pump.
void RigheSorgenteFredda(ControlloTesto &ctl, const DatiPompaCalore &p, int sistema)
{
    if (sistema != 1 && sistema != 3)
        return;
    const auto &te = DatiProgetto.DatiClimatici.temperature_esterne;
    if (p.sorgente_fredda_modalita == 2) {
        static const char *const mesi[] = {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};
        QString t;
        for (int m = 1; m <= 12; ++m)
            t += (m > 1 ? QStringLiteral("; ") : QString()) + QLatin1String(mesi[m - 1]) + QLatin1Char(' ') +
                 F(p.sorgente_fredda_temperature_mese[std::size_t(m)], "######0.0");
        Riga(ctl, "Temperatura della sorgente fredda per mese (indicata dal progettista) [°C]", t);
    } else if (p.sorgente_fredda_modalita == 1) {
        Riga(ctl, "Temperatura della sorgente fredda (costante, indicata dal progettista) [°C]",
             F(p.sorgente_fredda_temperatura, "######0.0"));
    } else {
        float media = 0;
        for (int m = 1; m <= 12; ++m)
            media += te[std::size_t(m)] / 12.0f;
        Riga(ctl,
             "Temperatura della sorgente fredda (predefinita: media annua delle temperature esterne mensili della "
             "località, temperatura indisturbata del terreno e della falda) [°C]",
             F(media, "######0.0"));
    }
    Riga(ctl, "Potenza elettrica della pompa lato sorgente [W]", F(p.sorgente_fredda_pompa_potenza_elettrica, "########0"));
}

void TabellaAusiliari(ControlloTesto &ctl, const DatiPompaCalore &p, const QString &titolo)
{
    TitoloPiccolo(ctl, titolo);
    IniziaTabellaDueColonne(ctl);
    Riga(ctl, "Potenza elettrica [W]", F(p.ausiliari_distribuzione_potenza_elettrica, "########0"));
    Riga(ctl, "Modalità di funzionamento", Voce(Modalita, p.ausiliari_distribuzione_modalita_funzionamento));
    Riga(ctl, "Velocità di funzionamento", Voce(Velocita, p.ausiliari_distribuzione_velocita_funzionamento));
    ChiudiTabellaDueColonne(ctl);
}

// ---- Declared grids ----

// The rows (cold sources) and columns (hot sinks) of the declared capacity grid that hold a
// capacity above 0, from the first to the last.
struct Estensione {
    int primaRiga = 0, ultimaRiga = -1, primaColonna = 0, ultimaColonna = -1;
    bool Vuota() const { return ultimaRiga < primaRiga || ultimaColonna < primaColonna; }
    int Colonne() const { return Vuota() ? 0 : ultimaColonna - primaColonna + 1; }
};

Estensione EstensioneGriglia(const DatiPompaCalore &p)
{
    Estensione e;
    bool trovata = false;
    for (int j = 1; j <= 6; ++j)
        for (int i = 1; i <= 8; ++i) {
            if (!(p.potenze_termiche_[size_t(j)][size_t(i)] > 0))
                continue;
            if (!trovata) {
                e = {i, i, j, j};
                trovata = true;
            }
            e.primaRiga = std::min(e.primaRiga, i);
            e.ultimaRiga = std::max(e.ultimaRiga, i);
            e.primaColonna = std::min(e.primaColonna, j);
            e.ultimaColonna = std::max(e.ultimaColonna, j);
        }
    return e;
}

// The value columns take 2000 twips each; when they would leave the first column less than its
// least, they share what is left after it.
int LarghezzaColonneValori(const ControlloTesto &ctl, int n)
{
    const int P = ctl.LarghezzaStampabile();
    if (n * LarghezzaColonnaGriglia <= P - MinimaColonnaSorgente)
        return LarghezzaColonnaGriglia;
    return std::max((P - MinimaColonnaSorgente) / n, 1);
}

// The heading strip and the grid of `valori` over the extent of the declared capacities.
void TabelleGriglia(ControlloTesto &ctl, const DatiPompaCalore &p, const GrigliaValoriPDC &valori,
                    const QString &formato)
{
    const Estensione e = EstensioneGriglia(p);
    if (e.Vuota())
        return;
    const int n = e.Colonne();
    const int w = LarghezzaColonneValori(ctl, n);
    const int W = n * w;
    const int prima = ctl.LarghezzaStampabile() - W;

    IniziaTabellaColonne(ctl, 2);
    DatiDocumento.LarghezzeColonne[1] = prima;
    DatiDocumento.LarghezzeColonne[2] = W;
    DatiDocumento.AllineamentiColonne[1] = Sinistra;
    DatiDocumento.AllineamentiColonne[2] = Destra;
    DatiDocumento.CelleRiga[1] = QString();
    DatiDocumento.CelleRiga[2] = QStringLiteral("Temperature di pozzo caldo [°]");
    ScriviRigaTabella(ctl, 2, true, false);
    ChiudiTabellaColonne(ctl, 2);

    IniziaTabellaColonne(ctl, n + 1);
    DatiDocumento.LarghezzeColonne[1] = prima;
    DatiDocumento.AllineamentiColonne[1] = Centro;
    for (int c = 2; c <= n + 1; ++c) {
        DatiDocumento.LarghezzeColonne[c] = w;
        DatiDocumento.AllineamentiColonne[c] = Destra;
    }
    DatiDocumento.CelleRiga[1] = QStringLiteral("Temp. di sorgente fredda [°C]");
    for (int j = e.primaColonna; j <= e.ultimaColonna; ++j)
        DatiDocumento.CelleRiga[j - e.primaColonna + 2] = F(p.temperaturePozzoCaldo[size_t(j)], "######0");
    ScriviRigaTabella(ctl, n + 1, true, false);
    for (int i = e.primaRiga; i <= e.ultimaRiga; ++i) {
        DatiDocumento.CelleRiga[1] = F(p.temperatureSorgenteFredda[size_t(i)], "######0");
        for (int j = e.primaColonna; j <= e.ultimaColonna; ++j)
            DatiDocumento.CelleRiga[j - e.primaColonna + 2] = FormatoValore(valori[size_t(j)][size_t(i)], formato);
        ScriviRigaTabella(ctl, n + 1, false, false);
    }
    ChiudiTabellaColonne(ctl, n + 1);
}

std::function<QImage()> &graficoEER()
{
    static std::function<QImage()> g;
    return g;
}

// ---- Bin tables ----

const QString FormatoEnergiaMeseMJ = QStringLiteral("###,###,###,###,##0;###,###,###,###,##0;\\-");
const QString FormatoEnergiaMeseKWh = QStringLiteral("###,###,###,###,##0.0;###,###,###,###,##0.0;#\\-");
const QString FormatoEnergiaMeseDebug = QStringLiteral("###############0;-#################0;\\-");
const QString FormatoQuota = QStringLiteral("###0.0%;-###0.0%;\\ ");
const QString FormatoCOP = QStringLiteral("#####0.00;-#####0.00;\\ ");
const QString FormatoOre = QStringLiteral("###0;###0;\\-");
const QString FormatoEnergiaBin = QStringLiteral("##############0.0;##############0.0;#\\");

struct Unita {
    QString etichetta;
    float divisore = 1;
    QString formato;
};

Unita UnitaDocumento(bool riscaldamento)
{
    const AmbienteDocumenti &a = ambienteDocumenti();
    if (a.u_misura() == QLatin1String("kWh"))
        return {QStringLiteral("[kWh]"), 3.6f,
                riscaldamento && a.ModalitaDebug() ? FormatoEnergiaMeseDebug : FormatoEnergiaMeseKWh};
    return {QStringLiteral("[MJ]"), 1, FormatoEnergiaMeseMJ};
}

// Bin k (from 0) is k - 5 degC.
QString EtichettaBin(int k) { return QString::number(k + TemperaturaPrimoBinPDC) + QStringLiteral(" [°C]"); }

// A month table: the heading row of the months, then the rows that `righe` writes; the caller closes.
constexpr int ColonnaEtichetta = 1500;
class TabellaMesi {
public:
    explicit TabellaMesi(ControlloTesto &ctl) : ctl_(ctl)
    {
        ctl.SetDimensioneFont(8);
        IniziaTabellaColonne(ctl, 13);
        // The label column holds the labels' longest word ("sottosistema") whole at 8 points.
        const int mese = int(std::lround((ctl.LarghezzaStampabile() - ColonnaEtichetta) / 12.0));
        DatiDocumento.LarghezzeColonne[1] = ColonnaEtichetta;
        DatiDocumento.CelleRiga[1] = QString();
        for (int m = 1; m <= 12; ++m) {
            DatiDocumento.LarghezzeColonne[m + 1] = mese;
            DatiDocumento.CelleRiga[m + 1] = IntestazioneMese(m);
        }
        ScriviRigaTabella(ctl, 13, true, false);
        DatiDocumento.AllineamentiColonne[1] = Sinistra;
        for (int m = 1; m <= 12; ++m)
            DatiDocumento.AllineamentiColonne[m + 1] = Destra;
    }
    void Riga(const QString &etichetta, const std::function<QString(int mese)> &cella)
    {
        DatiDocumento.CelleRiga[1] = etichetta;
        for (int m = 1; m <= 12; ++m)
            DatiDocumento.CelleRiga[m + 1] = cella(m);
        ScriviRigaTabella(ctl_, 13, false, false);
    }
    void Valori(const QString &etichetta, const SerieMesi &v, const QString &formato, float divisore = 1)
    {
        Riga(etichetta, [&](int m) { return FormatoValore(v[size_t(m)] / divisore, formato); });
    }
    template <size_t N> void Bin(const std::array<SerieMesi, N> &righe, const QString &formato)
    {
        for (size_t k = 0; k < N; ++k)
            Valori(EtichettaBin(int(k)), righe[k], formato);
    }
    void Chiudi() { ChiudiTabellaColonne(ctl_, 13); }

private:
    ControlloTesto &ctl_;
};

float SommaAnno(const SerieMesi &v)
{
    float s = 0;
    for (int m = 1; m <= 12; ++m)
        s += v[size_t(m)];
    return s;
}

struct TabellaBin {
    const char *titolo;
    bool kwh;   // the title ends with "[kWh]" whatever the unit
    const char *formato;
};

template <int N>
void TabelleBin(ControlloTesto &ctl, const TabellaBin &t, const typename CalcoloBinPDC<N>::SerieBin &valori,
                const std::function<void(TabellaMesi &)> &righeAggiunte, const std::function<void()> &totali)
{
    ctl.SetDimensioneFont(10);
    QString titolo = QString::fromUtf8(t.titolo);
    if (t.kwh)
        titolo += QStringLiteral("[kWh]");
    Testo(ctl, titolo + CRLF);
    TabellaMesi tab(ctl);
    tab.Bin(valori, QString::fromLatin1(t.formato));
    if (righeAggiunte)
        righeAggiunte(tab);
    tab.Chiudi();
    if (totali)
        totali();
    Testo(ctl, CRLF + CRLF);
}

QString Quota(float num, float den) { return den > 0 ? FormatoValore(num / den, FormatoQuota) : QStringLiteral("-"); }

} // namespace

void InstallaGraficoEER(std::function<QImage()> grafico) { graficoEER() = std::move(grafico); }

void ScriviSezionePompaCalore(ControlloTesto &ctl)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const DatiImpianto11300 &r = d.dati11300;
    const DatiPompaCalore &p = r.pompa_calore;
    const int sistema = r.ComboTipologiaSistema;
    const bool raffresca = p.CheckPDC_raffrescamento != 0;

    IniziaTabellaDueColonne(ctl);
    Riga(ctl, "Tipo generatore", QStringLiteral("pompa di calore"));
    // Make, model, description and fluid belong to the heat pump that this section describes.
    ScriviRigheIdentitaGeneratore(ctl);
    Riga(ctl, "Potenza nominale [kW]", F(d.resa, "###,###,##0.0##"));
    Riga(ctl, "Temperatura esterna nominale [°C]", F(d.TestNom, "###,###,##0.0"));
    Riga(ctl, "COP riferito alla temperatura esterna nominale", F(d.COP, "#0.0##"));
    if (raffresca) {
        const auto lunghezza = [&] {
            Riga(ctl,
                 "Lunghezza equivalente della tubazione di aspirazione per il collegamento fra unità interna ed "
                 "unità esterna [m]",
                 F(r.lunghezza_equivalente, "######0.0"));
        };
        const auto interna = [&] {
            Riga(ctl, "Percentuale della portata nominale dei canali dell'unità interna [%]",
                 F(r.percentuale_portata_nominale_interna, "######0"));
        };
        const auto acqua = [&] {
            Riga(ctl, "Percentuale portata acqua rispetto alla nominale [%]", F(r.percentuale_portata_acqua, "######0"));
        };
        const auto glicole = [&] {
            Riga(ctl, "Percentuale di glicole aggiunto all'acqua [%]", F(r.percentuale_portata_glicole, "######0"));
        };
        const auto differenza = [&] {
            Riga(ctl,
                 "Differenza di temperatura di riferimento fra acqua in ingresso ed in uscita all'evaporatore o al "
                 "condensatore [°C]",
                 F(r.differenza_temperatura_riferimento, "######0"));
        };
        switch (sistema) {
        case 0: lunghezza(), interna(); break;
        case 1: lunghezza(), interna(), acqua(), glicole(); break;
        case 2: lunghezza(), acqua(), glicole(), differenza(); break;
        case 3: glicole(), differenza(); break;
        default: break;
        }
    }
    Riga(ctl, "Tipologia di sistema", Voce(SistemiMacchina, sistema));
    Riga(ctl, "Tipologia di macchina", Voce(TipiMacchina, r.ComboTipologiaMacchina));
    Riga(ctl, "Tipologia di azionamento", Voce(Azionamenti, r.ComboTipologiaAzionamento));
    if (!raffresca || sistema < 2)
        Riga(ctl, "Velocità del ventilatore", Voce(VelocitaVentilatore, r.ComboVelocitaVentilatore));
    if (p.CheckPDC_raffrescamento == 1 && sistema > 0)
        Riga(ctl, "Fattore di sporcamento [m²K/kW]", Voce(FattoriSporcamento, r.ComboFattoreSporcamento));
    RigheTemperature(ctl, p);
    RigheSorgenteFredda(ctl, p, sistema);
    Riga(ctl, "Carico minimo di modulazione", F(p.CaricoMinimoDiModulazione, "######0.00"));
    Riga(ctl, "Fattore Cc.", F(p.FattoreCc, "######0.00"));
    Riga(ctl, "Fattore Cd", F(p.FattoreCd, "######0.00"));
    if (p.CheckPDC_raffrescamento == 1)
        Riga(ctl, "", QStringLiteral("Provvede anche al raffrescamento estivo"));
    ChiudiTabellaDueColonne(ctl);

    Testo(ctl, CRLF + CRLF);
    if (p.ausiliari_distribuzione_potenza_elettrica > 0)
        TabellaAusiliari(ctl, p, QStringLiteral("Ausiliari dei sottosistemi di distribuzione della Pompa di Calore"));
    Testo(ctl, CRLF + CRLF);

    // Reference EER.
    TitoloPiccolo(ctl, QStringLiteral("EER in condizioni di riferimento"));
    IniziaTabellaColonne(ctl, 3);
    const int terzo = int(std::lround(ctl.LarghezzaStampabile() / 3.0));
    for (int c = 1; c <= 3; ++c) {
        DatiDocumento.LarghezzeColonne[c] = terzo;
        DatiDocumento.AllineamentiColonne[c] = Destra;
    }
    DatiDocumento.CelleRiga[1] = QStringLiteral("Fattore di carico [%]");
    DatiDocumento.CelleRiga[2] = QStringLiteral("T. aria est. bulbo secco [°C]");
    DatiDocumento.CelleRiga[3] = QStringLiteral("EER");
    ScriviRigaTabella(ctl, 3, true, false);
    const char *const carichi[] = {"100", "75", "50", "25"};
    const char *const aria[] = {"35", "30", "25", "20"};
    const char *const acqua[] = {"30/35", "26", "22", "18"};
    for (int k = 0; k < 4; ++k) {
        DatiDocumento.CelleRiga[1] = QString::fromLatin1(carichi[k]);
        DatiDocumento.CelleRiga[2] = QString::fromLatin1(sistema == 3 ? acqua[k] : aria[k]);
        DatiDocumento.CelleRiga[3] = F(r.EER[size_t(k + 1)], "######0.00");
        ScriviRigaTabella(ctl, 3, false, false);
    }
    ChiudiTabellaColonne(ctl, 3);

    Testo(ctl, CRLF + CRLF + QStringLiteral("Potenza dichiarata della Pompa di Calore [kW]") + CRLF);
    TabelleGriglia(ctl, p, p.potenze_termiche_, QStringLiteral("######0.00"));
    Testo(ctl, CRLF + CRLF + QStringLiteral("COP dichiarato della Pompa di Calore") + CRLF);
    TabelleGriglia(ctl, p, p.COP_, QStringLiteral("######0.00"));
    Testo(ctl, CRLF + CRLF + CRLF + CRLF);

    // The chart, when the plant pages can draw it; the report changes no project field for it.
    if (graficoEER()) {
        const QImage grafico = graficoEER()();
        if (!grafico.isNull() && grafico.width() > 0) {
            const int larghezza = ctl.LarghezzaStampabile();
            const int altezza = int(std::lround(double(grafico.height()) * larghezza / grafico.width()));
            InserisciImmagineScalata(ctl, grafico, RiquadroSullaPagina(larghezza), RiquadroSullaPagina(altezza));
        }
    }
}

void ScriviSezionePompaCaloreACS(ControlloTesto &ctl)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const DatiImpianto11300 &r = d.dati11300_ACS;
    const DatiPompaCalore &p = r.pompa_calore;
    IniziaTabellaDueColonne(ctl);
    Riga(ctl, "Tipo generatore", QStringLiteral("pompa di calore ACS"));
    Riga(ctl, "Marca", d.acqua_calda_marca.trimmed());
    Riga(ctl, "Modello", d.acqua_calda_modello.trimmed());
    Riga(ctl, "Descrizione", d.acqua_calda_descrizione.trimmed());
    Riga(ctl, "Potenza nominale [kW]", F(d.resaACS, "###,###,##0.0##"));
    Riga(ctl, "Temperatura esterna nominale [°C]", F(d.TestNomACS, "###,###,##0.0"));
    Riga(ctl, "COP riferito alla temperatura esterna nominale", F(d.COPACS, "#0.0##"));
    Riga(ctl, "Tipologia di sistema", Voce(SistemiMacchina, r.ComboTipologiaSistema));
    Riga(ctl, "Tipologia di macchina", Voce(TipiMacchina, r.ComboTipologiaMacchina));
    Riga(ctl, "Tipologia di azionamento", Voce(Azionamenti, r.ComboTipologiaAzionamento));
    Riga(ctl, "Velocità del ventilatore", Voce(VelocitaVentilatore, r.ComboVelocitaVentilatore));
    RigheTemperature(ctl, p);
    RigheSorgenteFredda(ctl, p, r.ComboTipologiaSistema);
    ChiudiTabellaDueColonne(ctl);
    Testo(ctl, CRLF + CRLF);
    if (p.ausiliari_distribuzione_potenza_elettrica > 0) {
        TabellaAusiliari(ctl, p,
                         QStringLiteral("Ausiliari dei sottosistemi di distribuzione della Pompa di Calore per ACS"));
        Testo(ctl, CRLF + CRLF);
    }
}

// Where the bins lie far outside the declared source temperatures, the report says so after the tables.
void ScriviAvvisiFuoriDatiDichiarati(ControlloTesto &ctl, std::initializer_list<PompaCaloreBin> pompe)
{
    for (PompaCaloreBin pompa : pompe) {
        const QString avviso = AvvisoPDCFuoriDatiDichiarati(pompa);
        if (!avviso.isEmpty())
            Testo(ctl, CRLF + CRLF + avviso);
    }
}

void ScriviCalcoloBinPompaCalore(ControlloTesto &ctl)
{
    const VistaRisultati s;
    const CalcoloBinPDC<BinPDCRiscaldamento> &b = s.PompeCalore().pdc;
    // What the heat pump is asked: the heating (less a biomass generator's part), with the hot water
    // when it makes that too (its totals below hold both), as the calculation loads it.
    const SerieMesi &richiesta = b.richiesta;
    const DatiPompaCalore &p = DatiProgetto.dati11300.pompa_calore;
    const Unita u = UnitaDocumento(true);
    constexpr int N = BinPDCRiscaldamento;

    Testo(ctl, QStringLiteral("\f"));
    TitoloPiccolo(ctl, QStringLiteral("COP max teorico della PDC"));
    TabelleGriglia(ctl, p, b.COP_max_griglia, QStringLiteral("###0.00;###0.00;\\-"));
    Testo(ctl, CRLF + CRLF + QStringLiteral("Rendimento secondo principio") + CRLF);
    TabelleGriglia(ctl, p, b.rendimento_II_griglia, QStringLiteral("###0.00000;###0.00000;\\-"));
    Testo(ctl, CRLF + CRLF);
    ctl.SetDimensioneFont(10);
    Testo(ctl, QStringLiteral("Calcolo dei BIN mensili (periodo di riscaldamento)") + CRLF);
    {
        TabellaMesi tab(ctl);
        tab.Riga(QStringLiteral("h"), [](int m) {
            return FormatoValore(double(ambienteDocumenti().GiorniRiscaldamentoMese(m)) * 24, FormatoOre);
        });
        tab.Bin(b.ore_bin, QStringLiteral("#####0;-#####0;\\ "));
        tab.Chiudi();
    }
    Testo(ctl, CRLF + CRLF);

    const auto TotaleQuota = [&](const char *etichetta, const SerieMesi &v) {
        const float anno = SommaAnno(v), den = SommaAnno(richiesta);
        Testo(ctl, QString::fromUtf8(etichetta) + u.etichetta + QStringLiteral(": ") +
                       FormatoValore(anno / u.divisore, u.formato) + QStringLiteral(" (") +
                       FormatoValore(den > 0 ? anno / den : 0.0f, FormatoQuota) + QStringLiteral(")") + CRLF);
    };
    const TabellaBin tabelle[] = {
        {"Kbin,mese", false, "#####0.00000;-#####0.00000;\\ "},
        {"Gradi ora dei BIN mensili", false, "#####0;-#####0;\\ "},
        {"Distribuzione del fabbisogno applicato sui BIN", false, "#####0;-#####0;\\ "},
        {"Controllo TOL e T cut off", false, "##############0.0;##############0.0;#\\"},
        {"Potenza [kW]", false, "#####0.0;-#####0.0;\\ "},
        {"Fabbisogno che può essere soddisfatto dalla pompa di calore in funzione della sua potenza ", true,
         "##############0.0;##############0.0;#\\"},
        {"Fattore di carico effettivo", false, "#####0.00;-#####0.00;\\ "},
        {"Rendimenti secondo principio effettivi", false, "#####0.000;-#####0.000;\\ "},
        {"Calcolo del COP massimo", false, "#####0.00;-#####0.00;\\ "},
        {"Calcolo del COP effettivo", false, "#####0.00;-#####0.00;\\ "},
        {"COP effettivo corretto tenendo conto del fattore di carico effettivo", false, "#####0.00;-#####0.00;\\ "},
        {"Fabbisogno di energia in ingresso ", true, "##############0.0;##############0.0;#\\"},
    };
    const typename CalcoloBinPDC<N>::SerieBin *valori[] = {
        &b.Kbin_mese,         &b.gradi_ora_bin,         &b.fabbisogno_bin,      &b.fabbisogno_bin_limiti,
        &b.potenza_PDC_bin,   &b.fabbisogno_soddisfacibile_bin, &b.fattore_carico_bin, &b.rendimento_II_bin,
        &b.COP_max_bin,       &b.COP_effettivo_bin,     &b.COP_corretto_bin,    &b.energia_ingresso_bin};
    for (int t = 0; t < 12; ++t) {
        std::function<void(TabellaMesi &)> righe;
        std::function<void()> totali;
        if (t == 5) {
            righe = [&](TabellaMesi &tab) {
                tab.Valori(QStringLiteral("Fabbisogno soddisfatto dalla PDC ") + u.etichetta, b.Q_soddisfatto, u.formato,
                           u.divisore);
                tab.Riga(QString(), [&](int m) { return Quota(b.Q_soddisfatto[size_t(m)], richiesta[size_t(m)]); });
                tab.Valori(QStringLiteral("Fabbisogno da integrare con altro sottosistema di generazione ") + u.etichetta,
                           b.Q_integrazione, u.formato, u.divisore);
                tab.Riga(QString(), [&](int m) { return Quota(b.Q_integrazione[size_t(m)], richiesta[size_t(m)]); });
            };
            totali = [&] {
                Testo(ctl, CRLF);
                TotaleQuota("Totale fabbisogno soddisfatto dalla PDC ", b.Q_soddisfatto);
                TotaleQuota("Totale fabbisogno da integrare con altro sottosistema di generazione ", b.Q_integrazione);
            };
        } else if (t == 11) {
            righe = [&](TabellaMesi &tab) {
                tab.Valori(QStringLiteral("Fabbisogno di energia in ingresso alla PDC ") + u.etichetta, b.E_ingresso,
                           u.formato, u.divisore);
                tab.Valori(QStringLiteral("COP medio mensile"), b.COP_medio_mensile, FormatoCOP);
                tab.Valori(QStringLiteral("Fabbisogno di energia primaria in ingresso alla PDC ") + u.etichetta,
                           b.E_primaria, u.formato, u.divisore);
            };
            totali = [&] {
                // The mean over the months with a COP.
                float somma = 0;
                int mesi = 0;
                for (int m = 1; m <= 12; ++m) {
                    somma += b.COP_medio_mensile[size_t(m)];
                    mesi += b.COP_medio_mensile[size_t(m)] > 0 ? 1 : 0;
                }
                Testo(ctl, CRLF + QStringLiteral("Totale fabbisogno di energia in ingresso alla PDC ") + u.etichetta +
                               QStringLiteral(": ") + FormatoValore(SommaAnno(b.E_ingresso) / u.divisore, u.formato) + CRLF);
                Testo(ctl, QStringLiteral("Totale COP medio mensile: ") +
                               FormatoValore(mesi > 0 ? somma / float(mesi) : 0.0f, FormatoCOP) + CRLF);
                Testo(ctl, QStringLiteral("Totale fabbisogno di energia primaria in ingresso alla PDC ") + u.etichetta +
                               QStringLiteral(": ") + FormatoValore(SommaAnno(b.E_primaria) / u.divisore, u.formato));
            };
        }
        TabelleBin<N>(ctl, tabelle[t], *valori[t], righe, totali);
    }
    ScriviAvvisiFuoriDatiDichiarati(ctl, {PompaCaloreBin::Riscaldamento, PompaCaloreBin::ACSRiscaldamento});
}

void ScriviCalcoloBinPompaCaloreACS(ControlloTesto &ctl)
{
    const VistaRisultati s;
    const CalcoloBinPDC<BinPDCACS> &b = s.PompeCalore().pdc_acs;
    const Unita u = UnitaDocumento(false);
    constexpr int N = BinPDCACS;

    // The need distributed on the bins and what the heat pump covers of it, month by month (MJ).
    const SerieMesi &fabbisogno = s.PompeCalore().fabbisogno_ACS_distribuito;
    const SerieMesi &soddisfatto = b.Q_soddisfatto;

    Testo(ctl, QStringLiteral("\f"));
    TitoloPiccolo(ctl, QStringLiteral("Calcolo dei BIN mensili"));
    {
        TabellaMesi tab(ctl);
        tab.Riga(QStringLiteral("h"),
                 [&](int m) { return FormatoValore(double(s.GiorniAcs()[size_t(m)]) * 24, FormatoOre); });
        tab.Bin(b.ore_bin, QStringLiteral("#####0;-#####0;\\ "));
        tab.Chiudi();
    }
    Testo(ctl, CRLF + CRLF);

    const TabellaBin tabelle[] = {
        {"Kbin,mese ACS", false, "#####0.00000;-#####0.00000;\\ "},
        {"Distribuzione del fabbisogno applicato sui BIN ACS ", true, "##############0.0;##############0.0;#\\"},
        {"Controllo TOL e T cut off ACS", false, "##############0.0;##############0.0;#\\"},
        {"Potenza pompa di calore ACS [kW]", false, "#####0.0;-#####0.0;\\ "},
        {"Fabbisogno che può essere soddisfatto dalla pompa di calore ACS in funzione della sua potenza ", true,
         "##############0.0;##############0.0;#\\"},
        {"Calcolo del COP effettivo ACS", false, "#####0.00;-#####0.00;\\ "},
        {"Fabbisogno di energia per ACS in ingresso ", true, "##############0.0;##############0.0;#\\"},
    };
    const typename CalcoloBinPDC<N>::SerieBin *valori[] = {
        &b.Kbin_mese, &b.fabbisogno_bin, &b.fabbisogno_bin_limiti, &b.potenza_PDC_bin, &b.fabbisogno_soddisfacibile_bin,
        &b.COP_effettivo_bin, &b.energia_ingresso_bin};
    for (int t = 0; t < 7; ++t) {
        std::function<void(TabellaMesi &)> righe;
        std::function<void()> totali;
        if (t == 4) {
            righe = [&](TabellaMesi &tab) {
                tab.Valori(QStringLiteral("Fabbisogno soddisfatto dalla PDC ACS ") + u.etichetta, b.Q_soddisfatto,
                           u.formato, u.divisore);
                tab.Riga(QStringLiteral("% dell'energia necessaria"), [&](int m) {
                    return fabbisogno[size_t(m)] != 0
                               ? FormatoValore(soddisfatto[size_t(m)] / fabbisogno[size_t(m)], FormatoQuota)
                               : QStringLiteral("-");
                });
                tab.Valori(QStringLiteral("Fabbisogno da integrare con altro sottosistema di generazione ACS ") +
                               u.etichetta,
                           b.Q_integrazione, u.formato, u.divisore);
            };
            totali = [&] {
                // Both yearly shares are fractions of the need distributed on the bins (in MJ).
                const float necessario = SommaAnno(fabbisogno);
                const auto quota = [&](float v) {
                    return FormatoValore(necessario > 0 ? v / necessario : 0.0f, FormatoQuota);
                };
                const float coperto = SommaAnno(b.Q_soddisfatto), integrazione = SommaAnno(b.Q_integrazione);
                Testo(ctl, CRLF + QStringLiteral("Totale fabbisogno soddisfatto dalla PDC ACS ") + u.etichetta +
                               QStringLiteral(": ") + FormatoValore(coperto / u.divisore, u.formato) +
                               QStringLiteral(" (") + quota(coperto) + QStringLiteral(")") + CRLF);
                Testo(ctl, QStringLiteral("Totale fabbisogno da integrare con altro sottosistema di generazione ") +
                               u.etichetta + QStringLiteral(": ") + FormatoValore(integrazione / u.divisore, u.formato) +
                               QStringLiteral(" (") + quota(integrazione) + QStringLiteral(")") + CRLF);
            };
        } else if (t == 6) {
            righe = [&](TabellaMesi &tab) {
                tab.Valori(QStringLiteral("Fabbisogno di energia in ingresso alla PDC ACS ") + u.etichetta, b.E_ingresso,
                           u.formato, u.divisore);
                tab.Valori(QStringLiteral("COP medio mensile ACS"), b.COP_medio_mensile, FormatoCOP);
                tab.Valori(QStringLiteral("Fabbisogno di energia primaria in ingresso alla PDC ACS ") + u.etichetta,
                           b.E_primaria, u.formato, u.divisore);
            };
            totali = [&] {
                Testo(ctl, CRLF + QStringLiteral("Totale fabbisogno di energia in ingresso alla PDC ACS ") + u.etichetta +
                               QStringLiteral(": ") + FormatoValore(SommaAnno(b.E_ingresso) / u.divisore, u.formato) + CRLF);
                // Hot water averages over the twelve months.
                Testo(ctl, QStringLiteral("Totale COP medio mensile: ") +
                               FormatoValore(SommaAnno(b.COP_medio_mensile) / 12, FormatoCOP) + CRLF);
                Testo(ctl, QStringLiteral("Totale fabbisogno di energia primaria in ingresso alla PDC ACS ") +
                               u.etichetta + QStringLiteral(": ") +
                               FormatoValore(SommaAnno(b.E_primaria) / u.divisore, u.formato));
            };
        }
        TabelleBin<N>(ctl, tabelle[t], *valori[t], righe, totali);
    }
    ScriviAvvisiFuoriDatiDichiarati(ctl, {PompaCaloreBin::ACS});
}

void GeneraDocumentoPompaCalore(ControlloTesto &ctl)
{
    LunghezzaPrevistaDocumento = 30000;
    IniziaDocumento(ctl);
    ScriviSezionePompaCalore(ctl);
    ScriviCalcoloBinPompaCalore(ctl);
    ConcludiDocumento(ctl);
}

void GeneraDocumentoPompaCaloreACS(ControlloTesto &ctl)
{
    LunghezzaPrevistaDocumento = 10000;
    IniziaDocumento(ctl);
    ScriviSezionePompaCaloreACS(ctl);
    ConcludiDocumento(ctl);
}
