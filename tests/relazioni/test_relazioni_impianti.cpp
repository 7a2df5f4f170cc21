// Relations of the plant and of the windows over generated projects: a zone cut into two identical
// halves, a generator typed and taken from the archive, a window's U typed and given by its sash.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"
#include "generatore_progetti.h"
#include "progetti_prova.h"
#include "relazioni.h"
#include "trasformazioni.h"

#include "editor/generatore_archivio.h"
#include "engine/nomi_risultati.h"
#include "engine/stato_calcolo.h"
#include "engine/valutazione_intervento.h"
#include "model/calcoli.h"
#include "model/generatore_progetto.h"
#include "model/progetto.h"
#include "model/valori_predefiniti.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The figures no dwelling's rule touches: the envelope's transmission, ventilation and sun, and the
// checks on them.
const QStringList FigureDellInvolucro = {QStringLiteral("QH,tr"), QStringLiteral("QH,ve"), QStringLiteral("QH,sol"),
                                         QStringLiteral("H'T"), QStringLiteral("H'T limite"),
                                         QStringLiteral("Asol,est"), QStringLiteral("E el FV")};

// A zone cut into two identical halves, each with half the zone's areas, volumes, plant and circuit:
// every figure of the building is the whole's within 0.1 %. The whole is described with the structures
// of its halves, each structure and bridge listed as two halves in the one zone: the program keeps each
// structure's monthly equivalent solar area to three decimals, and a structure listed as two halves is
// rounded twice, which moves the figures the sun drives a little and, where a month sits at the edge of
// a season, a limit by up to half a percent (seed 3: EPH,nd's 81.89 against 81.49 kWh/m²). Listed so, only H'T and its limit must hold against the
// zone as generated. Where the cut changes what the project says of its dwellings the relation cannot
// hold either: the project gives only their number, and with as many dwellings as zones each zone is
// one dwelling of its own area, otherwise the dwellings are of equal area (UNI/TS 11300-1 gives the
// gains, UNI/TS 11300-2 the hot water, per dwelling by its area): two zones of three dwellings cut into
// three zones become three dwellings of their own areas, two of two become two dwellings of equal area.
// There the envelope's figures must still hold.
TEST(RelazioniMetamorfiche, UnaZonaInDueMetaUgualiDaLeCifreDellIntera)
{
    const QStringList trasmissione = {QStringLiteral("H'T"), QStringLiteral("H'T limite")};
    for (int seme = 1; seme <= ProgettiPerRelazione; ++seme) {
        {
            AmbienteProva ambiente;
            const ProgettoGenerato p = GeneraProgetto(ambiente, std::uint64_t(seme));
            Calcola();
            Cifre generata = CifreCalcolo();
            const QByteArray file = FileProgetto();
            DividiStruttureZona(1, false);
            Calcola();
            Cifre elencata = CifreCalcolo();
            for (Cifre *c : {&generata, &elencata}) {
                std::erase_if(c->numeri, [&](const auto &v) { return !trasmissione.contains(v.first); });
                c->esiti.clear();
            }
            const QStringList righe = Differenze(generata, elencata, 1e-5);
            if (!righe.isEmpty())
                SegnalaRottura("strutture_in_meta", p, righe, file, FileProgetto());
        }
        AmbienteProva ambiente;
        const ProgettoGenerato p = GeneraProgetto(ambiente, std::uint64_t(seme));
        DividiStruttureZona(1, false);
        Calcola();
        Cifre intera = CifreCalcolo();
        const QByteArray file = FileProgetto();
        // The same cut, now into two zones.
        GeneraProgetto(ambiente, std::uint64_t(seme));
        DividiZona(1);
        Calcola();
        Cifre divisa = CifreCalcolo();
        const int n = std::max(DatiProgetto.numero_appartamenti, 1);
        const bool abitazioniCambiate = p.zone >= 2 && (n == p.zone || n == p.zone + 1);
        if (abitazioniCambiate)
            for (Cifre *c : {&intera, &divisa}) {
                std::erase_if(c->numeri, [](const auto &v) { return !FigureDellInvolucro.contains(v.first); });
                c->esiti.clear();
            }
        QStringList righe = Differenze(intera, divisa, 1e-3);
        if (!righe.isEmpty()) {
            if (abitazioniCambiate)
                righe.prepend(QStringLiteral("the envelope's figures, the dwellings being read anew"));
            SegnalaRottura("zona_divisa", p, righe, file, FileProgetto());
        }
    }
}

// The archive's code of generation typology whose project entry the typed generator takes.
constexpr int TipologiaArchivio = 2;

// A heat pump's data sheet typed into its grid: the default table's shape for its power, every
// capacity and COP scaled so that A7/W35 (W10/W35 for a water-water machine) reads the declared power
// and COP. The rating points written out from the default tables: below 10 kW 6.42 kW and COP 3.69 at
// 7 °C, 7.25 kW and 4.12 at 12 °C; from 10 kW 16.18 kW and 3.97 at 7 °C, 18.74 kW and 4.46 at 12 °C;
// water at 10 °C three fifths of the way from 7 to 12.
void SchedaDigitata(float potenza, float cop, bool acqua)
{
    CaricaGrigliaPDCPredefinita(potenza);
    const bool piccola = potenza < 10;
    const float p7 = piccola ? 6.42f : 16.18f, p12 = piccola ? 7.25f : 18.74f;
    const float c7 = piccola ? 3.69f : 3.97f, c12 = piccola ? 4.12f : 4.46f;
    const float p0 = acqua ? p7 + (p12 - p7) * 0.6f : p7, c0 = acqua ? c7 + (c12 - c7) * 0.6f : c7;
    DatiPompaCalore &g = DatiProgetto.dati11300.pompa_calore;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 7; ++j) {
            g.potenze_termiche_[std::size_t(i)][std::size_t(j)] *= potenza / p0;
            g.COP_[std::size_t(i)][std::size_t(j)] *= cop / c0;
        }
    DatiProgetto.dati11300.ComboTipologiaSistema = acqua ? 3 : 2;
}

// The project's generator typed by hand as its card holds it: a heat pump of the seed's power and COP,
// its data sheet typed into the grid, or a boiler described by its efficiencies; with the fields the
// archive's row also carries typed as that row gives them.
void GeneratoreDigitato(int seme)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.rinnovabili_teleriscaldamento = 0;
    const float potenza = std::max(6.0f, float(std::nearbyint(d.area_pavi * 0.08f)));
    if (seme % 2) {
        d.tipog = QStringLiteral("P");
        d.resa = potenza;
        d.COP = 2.6f + 0.2f * float(seme % 12);
        SchedaDigitata(potenza, d.COP, seme % 3 == 0);
    } else {
        d.tipog = QStringLiteral("C");
        CaldaiaDescritta(1 + seme % 4 / 2, seme % 3);
        d.resa = potenza;
        // Its own data sheet drawn by the seed, none of its figures a new card's (0.92 and 0.90, 0.1 kW,
        // 7.5, 1.14 and 0.6 %, 50 K): an efficiency the archive's copy left at the card's breaks the
        // relation; the losses' shares and the water's rise ride along, read by no step of these methods.
        d.RendUtile100 = 0.875f + 0.01f * float(seme % 9);
        d.RendUtile30 = d.TipoCaldaia == 2 ? 1.015f + 0.01f * float(seme % 6) : 0.855f + 0.01f * float(seme % 5);
        d.potenza_ausiliari = 0.035f + 0.01f * float(seme % 8);
        d.pf = 0.45f + 0.1f * float(seme % 7);
        d.pd = 0.25f + 0.05f * float(seme % 5);
        d.pfbs = 0.15f + 0.05f * float(seme % 6);
        d.deltateta = 15.0f + 3.0f * float(seme % 7);
    }
    d.potenza_utile = potenza;
    d.potenza_focolare = PotenzaFocolareDaNominale(potenza);
    d.fluido = QStringLiteral("H");
    d.tipo_pompa = QStringLiteral("E");
    d.rend_generazione_tipo_generatore = TipologiaGenerazioneDaArchivio(TipologiaArchivio);
}

// The archive's row of the generator the card holds.
QVariantMap RigaDelGeneratore()
{
    const TipoDatiProgetto &d = DatiProgetto;
    return {{"ID_generatore", 41}, {"Marca", "Prova"}, {"Modello", "G1"},
            {"Tipo", d.tipog == QLatin1String("P") ? 1 : 0}, {"TipologiaGenerazione", TipologiaArchivio},
            {"PotenzaNom", double(d.potenza_utile)}, {"COP", double(d.COP)},
            {"Rend100", double(d.RendUtile100)}, {"Rend30", double(d.RendUtile30)},
            {"PotenzaAusiliariElettrici", double(d.potenza_ausiliari)}, {"Pf", double(d.pf)}, {"Pd", double(d.pd)},
            {"Pfbs", double(d.pfbs)}, {"TempFluido", double(d.deltateta)}, {"TipoCombustione", d.TipoCaldaia},
            {"TipoCombustibile", d.TipoCombustibile}, {"Combustibile", d.combustibile},
            {"FluidoTermovettore", 0}, {"TipoPompaCalore", 0},
            {"TipologiaSistema", d.dati11300.ComboTipologiaSistema}};
}

RigaArchivio Riga(const QVariantMap &m)
{
    RigaArchivio r;
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        r[it.key()] = it.value();
    return r;
}

// The generator's card as a new project has it, before a generator is chosen.
void CartaGeneratoreNuova()
{
    TipoDatiProgetto &d = DatiProgetto;
    const TipoDatiProgetto &n = DatiProgettoPredefiniti;
    d.tipog = n.tipog;
    d.resa = n.resa;
    d.COP = n.COP;
    d.potenza_utile = n.potenza_utile;
    d.potenza_focolare = n.potenza_focolare;
    d.potenza_ausiliari = n.potenza_ausiliari;
    d.RendUtile100 = n.RendUtile100;
    d.RendUtile30 = n.RendUtile30;
    d.pf = n.pf;
    d.pd = n.pd;
    d.pfbs = n.pfbs;
    d.deltateta = n.deltateta;
    d.TipoCaldaia = n.TipoCaldaia;
    d.rend_generazione_tipo_generatore = n.rend_generazione_tipo_generatore;
    d.dati11300.pompa_calore = n.dati11300.pompa_calore;
    d.dati11300.ComboTipologiaSistema = n.dati11300.ComboTipologiaSistema;
}

// The generator typed into the project against the same generator taken from the archive, for the plant
// and for an intervention that replaces the plant's: the same figures.
TEST(RelazioniMetamorfiche, UnGeneratoreDigitatoOPresoDallArchivio)
{
    for (int seme = 1; seme <= ProgettiPerRelazione; ++seme) {
        AmbienteProva ambiente;
        const ProgettoGenerato p = GeneraProgetto(ambiente, std::uint64_t(seme));
        GeneratoreDigitato(seme);
        Calcola();
        const Cifre digitato = CifreCalcolo();
        const QByteArray file = FileProgetto();
        const QVariantMap riga = RigaDelGeneratore();
        ambiente.generatori[41] = riga;
        const auto progetto = std::make_unique<Progetto>(ProgettoAperto());

        // The project window's copy of the archive's row into the plant.
        CartaGeneratoreNuova();
        CopiaGeneratoreInProgetto(GeneratoreDaRigaRicerca(Riga(riga)), {});
        Calcola();
        QStringList righe = Differenze(digitato, CifreCalcolo(), 1e-6);
        if (!righe.isEmpty()) {
            righe.prepend(QStringLiteral("the plant's generator from the archive"));
            SegnalaRottura("generatore_archivio", p, righe, file, FileProgetto());
        }

        // The recommended replacement of an old standard boiler, rated as the typed one, by the archive's.
        ProgettoAperto() = *progetto;
        CartaGeneratoreNuova();
        DatiProgetto.tipog = QStringLiteral("C");
        DatiProgetto.potenza_utile = DatiProgetto.resa = 30;
        DatiProgetto.RendUtile100 = 0.86f;
        DatiProgetto.RendUtile30 = 0.84f;
        DatiProgetto.TipoCaldaia = 0;
        DatiProgetto.datiApe.Tipo_intervento[1] = 2;
        DatiProgetto.datiApe.NuovoID_generatore[1] = 41;
        Calcola();
        const SituazionePrima prima = SituazioneDaCalcolo();
        const QByteArray primaFile = FileProgetto();
        CostiIntervento costi{1000, 0, 1, 1, 0};
        const EsitoIntervento e = CalcolaIntervento(1, prima, costi, {});
        Cifre a, b;
        for (const auto &[nome, valore] : digitato.numeri)
            if (nome == QLatin1String("EPI nren totale") || nome == QLatin1String("CO2"))
                a.numeri.emplace_back(nome, valore);
        b.numeri = {{QStringLiteral("EPI nren totale"), e.EPglNrenDopo}, {QStringLiteral("CO2"), e.CO2Dopo}};
        righe = Differenze(a, b, 1e-6);
        if (!righe.isEmpty()) {
            righe.prepend(QStringLiteral("the intervention's generator from the archive"));
            SegnalaRottura("generatore_archivio_intervento", p, righe, file, primaFile);
        }
    }
}

// Every window type's card set to "Non indicato" with the U its sash gave typed, the sash's data still
// in the record, and the card committed as the window commits it: the windows lose what they lost by the
// sash, and every figure is the same.
TEST(RelazioniMetamorfiche, UnaFinestraConLaUDigitataOCalcolataDalSerramento)
{
    for (int seme = 1; seme <= ProgettiPerRelazione; ++seme) {
        AmbienteProva ambiente;
        const ProgettoGenerato p = GeneraProgetto(ambiente, std::uint64_t(seme));
        Calcola();
        const Cifre serramento = CifreCalcolo();
        const QByteArray file = FileProgetto();
        for (const int f : p.finestre) {
            StruttureEdilizieTipo[std::size_t(f)].nserr = 2;
            CalcolaTrasmittanzaSerramento(f);
        }
        Calcola();
        const QStringList righe = Differenze(serramento, CifreCalcolo(), 0);
        if (!righe.isEmpty())
            SegnalaRottura("finestra_digitata", p, righe, file, FileProgetto());
    }
}

} // namespace
