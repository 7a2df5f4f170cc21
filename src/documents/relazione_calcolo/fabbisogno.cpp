// The energy-need chapter: the building's monthly exchanges, gains and heating chain, the sections of
// the other services, the legends, the heating and cooling balance of every zone, the renewable plants
// and, through the sheets, the energy balance and the primary energy. It reads the last calculation
// under the names the results window reads, so both show one series under one symbol.
#include "documents/relazione_calcolo/relazione_calcolo.h"
#include "documents/relazione_calcolo/schede.h"
#include "documents/relazione_calcolo/voci.h"

#include "documents/celle.h"
#include "documents/documento.h"
#include "documents/tabelle.h"
#include "engine/indici_verifiche.h"
#include "engine/letture_bilancio.h"
#include "engine/servizi_presenti.h"
#include "engine/nomi_risultati.h"
#include "engine/stagione_zona.h"
#include "engine/stato_acs_rinnovabili.h"
#include "engine/stato_fabbisogno.h"
#include "engine/stato_servizi.h"
#include "engine/vista_risultati.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"

#include <span>

namespace {

// One service's monthly auxiliary electricity, as the balance by service holds it.
SerieMesi AusiliariServizio(float ValoriServizi::*servizio)
{
    SerieMesi s{};
    for (std::size_t m = 1; m <= 12; ++m)
        s[m] = VistaRisultati().EnergiaPrimaria().fabbisogno_elettrico_ausiliari[m].*servizio;
    return s;
}

const QString CRLF = QStringLiteral("\r\n");
using Mesi = std::array<float, 13>;

const char *const FormatoTempo = "####0.00;####0.00;\\-";
// Outside temperatures and gains-to-losses ratios keep their sign, as in the results window.
const char *const FormatoTemperatura = "####0.0;-####0.0;\\-";
const char *const FormatoGamma = "####0.00;-####0.00;\\-";
const char *const FormatoFattore = "####0.00;####0.00;\\-";

QString U(const char *testo)
{
    return QString::fromUtf8(testo) + ambienteDocumenti().u_misura() + QLatin1Char(']');
}

// A bold 10-point title followed by the energy unit and a line break.
void TitoloTabella(ControlloTesto &ctl, const char *testo)
{
    ctl.SetGrassetto(true);
    ctl.SetDimensioneFont(10);
    ctl.InserisciTesto(QString::fromUtf8(testo) + DatiDocumento.EtichettaEnergiaDocumento + CRLF);
    ctl.SetGrassetto(false);
}

void Intestazione(ControlloTesto &ctl, const char *testo) { relazione::IntestazioneCapitolo(ctl, QString::fromUtf8(testo)); }

// A row in the energy format (empty pattern) or in a pattern of its own; a total or "-".
void Riga(ControlloTesto &ctl, std::span<const float> v, const QString &etichetta, bool grassetto = false,
          const char *formato = "", bool trattino = false)
{
    QString f = QString::fromLatin1(formato);
    ScriviRigaValoriMensili(ctl, v, etichetta, grassetto, f, trattino);
}

void Riga(ControlloTesto &ctl, std::span<const float> v, const char *etichetta, bool grassetto = false)
{
    Riga(ctl, v, QString::fromUtf8(etichetta), grassetto);
}

void ApriTabella(ControlloTesto &ctl) { IniziaTabellaMensileConLarghezza(ctl, 1000); }

void ChiudiTabella(ControlloTesto &ctl)
{
    ChiudiTabellaStagione(ctl);
    ctl.InserisciTesto(CRLF);
}

Mesi Colonna(const MesiZone &s, int z)
{
    Mesi v{};
    for (int m = 1; m <= 12; ++m)
        v[size_t(m)] = s[size_t(m)][size_t(z)];
    return v;
}

Mesi Righe(const ZoneMesi &s, int z)
{
    Mesi v{};
    for (int m = 1; m <= 12; ++m)
        v[size_t(m)] = s[size_t(z)][size_t(m)];
    return v;
}

template <class G> Mesi Megasecondi(G giorni)
{
    Mesi v{};
    for (int m = 1; m <= 12; ++m)
        v[size_t(m)] = float(giorni(m)) * 0.0864f;
    return v;
}

// Legend lines: the symbol bold, two tabs, the description and a line break.
void VoceLegenda(ControlloTesto &ctl, const QString &simbolo, const QString &descrizione)
{
    ctl.SetGrassetto(true);
    ctl.InserisciTesto(simbolo + QStringLiteral("\t\t"));
    ctl.SetGrassetto(false);
    ctl.InserisciTesto(descrizione + CRLF);
}

struct Voce {
    const char *simbolo, *descrizione;
};

void ApriLegenda(ControlloTesto &ctl)
{
    ctl.SetAllineamento(0);
    ctl.SetInterlinea(100);
    ctl.SetDimensioneFont(8);
    ctl.InserisciTesto(CRLF + QStringLiteral("Legenda") + CRLF);
}

void Legenda(ControlloTesto &ctl, std::span<const Voce> voci, bool tabulazione = false)
{
    ApriLegenda(ctl);
    if (tabulazione) {
        ctl.SetNumeroTabulazione(1);
        ctl.SetPosizioneTabulazione(ConvertiMillimetriInTwips(20));
    }
    for (const Voce &v : voci)
        VoceLegenda(ctl, QString::fromUtf8(v.simbolo), QString::fromUtf8(v.descrizione));
}

// A legend table of the calculation: entries from `primo` to its last.
template <size_t N>
void GruppoLegenda(ControlloTesto &ctl, const char *titolo, const std::array<QString, N> &simboli,
                   const std::array<QString, N> &descrizioni, size_t primo)
{
    ctl.InserisciTesto(CRLF + QString::fromUtf8(titolo) + CRLF);
    for (size_t i = primo; i < N; ++i)
        VoceLegenda(ctl, simboli[i], descrizioni[i]);
}

const Voce LegendaEdificio[] = {
    {"QH,D", "Energia termica scambiata per trasmissione con l'ambiente esterno"},
    {"QH,v", "Energia termica scambiata per ventilazione"},
    {"QH,g", "Energia termica scambiata per trasmissione con il terreno"},
    {"QH,u", "Energia termica scambiata per trasmissione con ambienti adiacenti non riscaldati"},
    {"QH,a", "Energia termica scambiata per trasmissione e ventilazione con zone a temperatura costante"},
    {"Trasm.", "Energia termica totale scambiata per trasmissione e ventilazione"},
    {"Extraflusso", "Extra flusso termico dovuto alla radiazione infrarossa verso la volta celeste"},
    {"Extrafl. da U", "Extra flusso termico dovuto alla radiazione infrarossa verso la volta celeste dai componenti "
                      "edilizi degli ambienti non climatizzati"},
    {"Qsol,op", "Apporti di energia termica dovuti alla radiazione solare incidente sui componenti opachi"},
    {"QH,tr", "Energia termica totale scambiata per trasmissione e irraggiamento nel caso di riscaldamento"},
    {"Qint", "Apporti energetici interni"},
    {"Qsol,w", "Apporti di energia termica dovuti alla radiazione solare incidente sui componenti vetrati"},
};

const Voce LegendaRiscaldamento[] = {
    {"t", "Tempo"},
    {"t.est", "Temperature esterne effettive"},
    {"QH,tr", "Energia termica totale scambiata per trasmissione "},
    {"QH,ve", "Energia termica totale scambiata per ventilazione "},
    {"Qint", "Apporti energetici interni"},
    {"Qsol,w", "Apporti di energia termica dovuti alla radiazione solare incidente sui componenti vetrati"},
    {"gamma H", "Rapporto apporti/dispersioni per il calcolo del fabbisogno di riscaldamento"},
    {"eta H,gn", "Fattore di utilizzazione degli apporti termici per il calcolo del fabbisogno di riscaldamento"},
    {"QH,nd", "Fabbisogno ideale per il riscaldamento"},
};

const Voce LegendaRaffrescamento[] = {
    {"t", "Tempo"},
    {"t.est", "Temperature esterne effettive"},
    {"QC,tr", "Energia termica totale scambiata per trasmissione "},
    {"QC,ve", "Energia termica totale scambiata per ventilazione "},
    {"Qint", "Apporti energetici interni"},
    {"Qsol,w", "Apporti di energia termica dovuti alla radiazione solare incidente sui componenti vetrati"},
    {"gamma C", "Rapporto apporti/dispersioni per il calcolo del fabbisogno di raffrescamento"},
    {"eta C,ls", "Fattore di utilizzazione dello scambio di energia termica per il calcolo del fabbisogno di "
                 "raffrescamento"},
    {"QC,nd", "Fabbisogno ideale per il raffrescamento"},
};

bool ZonaInUso(int z) { return ZoneTermiche[size_t(z)].usato == QLatin1String("S"); }

void IntestazioneZona(ControlloTesto &ctl, int z)
{
    ctl.SetGrassetto(true);
    ctl.SetDimensioneFont(10);
    ctl.InserisciTesto(QStringLiteral("Zona termica ") + QString::number(z) + CRLF);
    ctl.SetGrassetto(false);
}

// The total exchanged by transmission and radiation, as the calculation holds it.
Mesi TotaleTrasmissioneIrraggiamento()
{
    const SerieMesi &s = VistaRisultati().AcsRinnovabili().Q_scambio_netto_edificio;
    Mesi v{};
    for (size_t m = 1; m <= 12; ++m)
        v[m] = s[m];
    return v;
}

void TabelleEdificio(ControlloTesto &ctl)
{
    TitoloTabella(ctl, "Energia dispersa per trasmissione e ventilazione ");
    ApriTabella(ctl);
    Riga(ctl, VistaRisultati().Riepilogo().QD_Mese, "QH,D");
    Riga(ctl, VistaRisultati().Riepilogo().Qv_Mese, "QH,v");
    Riga(ctl, VistaRisultati().Riepilogo().Qg_Mese, "QH,g");
    Riga(ctl, VistaRisultati().Riepilogo().Qu_Mese, "QH,u");
    Riga(ctl, VistaRisultati().Riepilogo().Qa_Mese, "QH,a");
    Riga(ctl, VistaRisultati().Riepilogo().Ql_Mese, "Trasm.", true);
    Riga(ctl, VistaRisultati().AcsRinnovabili().Q_r_zona_edificio, "Extraflusso");
    Riga(ctl, VistaRisultati().AcsRinnovabili().Q_r_znr_edificio, "Extrafl.da U");
    Riga(ctl, VistaRisultati().Fabbisogno().Q_sol_op_risc_edificio, "Qsol,op");
    Riga(ctl, TotaleTrasmissioneIrraggiamento(), "QH,tr", true);
    ChiudiTabella(ctl);

    TitoloTabella(ctl, "Apporti energetici ");
    ApriTabella(ctl);
    Riga(ctl, VistaRisultati().Riepilogo().Qi_Mese, "Qint");
    Riga(ctl, VistaRisultati().Fabbisogno().Q_sol_op_risc_edificio, "Qsol,op");
    Riga(ctl, VistaRisultati().Fabbisogno().Q_sol_w_risc_edificio, "Qsol,w");
    ChiudiTabella(ctl);

    TitoloTabella(ctl, "Fabbisogno energetico per il riscaldamento H ");
    ApriTabella(ctl);
    // The auxiliaries as the balance by service splits them between heating and hot water.
    const SerieMesi ausiliari = AusiliariServizio(&ValoriServizi::H);
    // The generators' heat, losses and input are the heating's own in the balance record: a generator
    // that also makes the hot water has the rest in the hot water's table.
    constexpr ServizioBilancio H = ServizioBilancio::Riscaldamento;
    const SerieMesi uscita = VistaRisultati().CaloreGenerazione(H), perdite = VistaRisultati().PerditeGenerazione(H),
                    ingresso = VistaRisultati().IngressoGenerazione(H),
                    pompa = VistaRisultati().IngressoGenerazione(H, TipoGeneratoreBilancio::PompaCalore);
    const SerieMesi *catena[] = {&VistaRisultati().Riscaldamento().Q_H_edificio_tot_mese,   &VistaRisultati().Acs().Qlrh_W_Mese,  &VistaRisultati().Impianto().Q_primo_H_Mese, &VistaRisultati().AcsRinnovabili().Q_l_e_mese,   &VistaRisultati().AcsRinnovabili().Q_l_rg_mese,
                                 &VistaRisultati().Impianto().Qd_out_Mese,  &VistaRisultati().AcsRinnovabili().Q_l_d_mese,  &VistaRisultati().AcsRinnovabili().Qgn_out_Mese_positivo,       &uscita,        &perdite,
                                 &ingresso,     &VistaRisultati().Impianto().Qgn_in_HW, &ausiliari,    &pompa};
    for (size_t i = 1; i < VistaRisultati().Servizi().legende.DescrizioniBilancioRiscaldamento.size(); ++i)
        Riga(ctl, *catena[i - 1], VistaRisultati().Servizi().legende.SimboliBilancioRiscaldamento[i]);
    ChiudiTabella(ctl);
}

void DettaglioRiscaldamento(ControlloTesto &ctl)
{
    Intestazione(ctl, "Fabbisogno energetico -  Dettaglio riscaldamento");
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaInUso(z))
            continue;
        // The zone's own heating days and their outdoor temperature, as its balance takes them.
        const Mesi tempo = Megasecondi([z](int m) { return VistaRisultati().Stagione().GGme_zona[size_t(m)][size_t(z)]; });
        Mesi temperatura{};
        for (int m = 1; m <= 12; ++m)
            temperatura[size_t(m)] = VistaRisultati().Stagione().GGme_zona[size_t(m)][size_t(z)] > 0 ? TemperaturaGiorniRiscaldamentoZona(z, m) : 0.0f;
        IntestazioneZona(ctl, z);
        ApriTabella(ctl);
        Riga(ctl, tempo, QStringLiteral("t [Ms]"), false, FormatoTempo);
        Riga(ctl, temperatura, QStringLiteral("t est. [°C]"), false, FormatoTemperatura, true);
        Riga(ctl, Colonna(VistaRisultati().Riscaldamento().Qh_tr_mese, z), U("QH,tr ["));
        Riga(ctl, Colonna(VistaRisultati().Riscaldamento().Qh_ve_mese, z), U("QH,ve ["));
        Riga(ctl, Colonna(VistaRisultati().Riscaldamento().Qh_int_mese, z), U("Qint ["));
        // The glazing's gains of the heating days, which the results window's zone grid shows.
        Riga(ctl, Righe(VistaRisultati().Fabbisogno().Q_sol_w_risc, z), U("Qsol,w ["));
        Riga(ctl, Colonna(VistaRisultati().Riscaldamento().gamma_H_mese, z), QStringLiteral("gamma H"), false, FormatoGamma, true);
        Riga(ctl, Colonna(VistaRisultati().Riscaldamento().eta_H_gn_mese, z), QStringLiteral("eta H,gn"), false, FormatoFattore, true);
        Riga(ctl, Colonna(VistaRisultati().Riscaldamento().Q_H_mese, z), U("QH,nd ["), true);
        ChiudiTabella(ctl);
    }
    Legenda(ctl, LegendaRiscaldamento);
}

void DettaglioRaffrescamento(ControlloTesto &ctl)
{
    Intestazione(ctl, "Fabbisogno energetico -  Dettaglio raffrescamento");
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaInUso(z))
            continue;
        DatiDocumento.ZonaTabellaMesi = z;
        IntestazioneZona(ctl, z);
        IniziaTabellaMensileTotaleFabbisogno(ctl);
        const auto R = [&ctl](std::span<const float> v, const QString &etichetta, bool grassetto = false,
                              const char *formato = "", bool trattino = false) {
            QString f = QString::fromLatin1(formato);
            ScriviRigaValoriMensiliFabbisogno(ctl, v, etichetta, grassetto, f, trattino);
        };
        R(Megasecondi([z](int m) { return VistaRisultati().Raffrescamento().GGme_raffrescamento[size_t(m)][size_t(z)]; }), QStringLiteral("t [Ms]"), false,
          FormatoTempo);
        R(VistaRisultati().Raffrescamento().temperature_esterne_effettive_rafrescamento, QStringLiteral("t est. [°C]"), false, FormatoTemperatura, true);
        R(Colonna(VistaRisultati().Raffrescamento().Qc_tr_mese, z), U("QC,tr ["));
        R(Colonna(VistaRisultati().Raffrescamento().Qc_ve_mese, z), U("QC,ve ["));
        R(Colonna(VistaRisultati().Raffrescamento().Qh_int_c_mese, z), U("Qint ["));
        R(Colonna(VistaRisultati().Raffrescamento().Qh_sol_c_mese, z), U("Qsol,w ["));
        R(Colonna(VistaRisultati().Raffrescamento().gamma_C_mese, z), QStringLiteral("gamma C"), false, FormatoGamma, true);
        R(Colonna(VistaRisultati().Raffrescamento().eta_C_ls_mese, z), QStringLiteral("eta C,ls"), false, FormatoFattore, true);
        R(Colonna(VistaRisultati().Raffrescamento().Q_C_mese, z), U("QC,nd ["), true);
        ChiudiTabellaMesiNonNulli(ctl);
        ctl.InserisciTesto(CRLF);
    }
    Legenda(ctl, LegendaRaffrescamento);
}

bool ImpiantiRinnovabili()
{
    const auto &d = DatiProgetto;
    return d.rinnovabili_solare_termico == 1 || d.rinnovabili_fotovoltaico == 1 || d.rinnovabili_biomasse == 1 ||
           d.rinnovabili_cogenerazione == 1 || d.rinnovabili_teleriscaldamento == 1;
}

// ---- Service sections ----

// Alignment, spacing, the bold title with its line breaks, the monthly table opened.
void ApriSezione(ControlloTesto &ctl, const QString &titolo)
{
    ctl.SetAllineamento(0);
    ctl.SetInterlinea(100);
    ctl.SetGrassetto(true);
    ctl.SetDimensioneFont(10);
    ctl.InserisciTesto(titolo);
    ctl.SetGrassetto(false);
    IniziaTabellaMensileTotale(ctl);
}

void ChiudiSezione(ControlloTesto &ctl)
{
    ChiudiTabellaMensileTotale(ctl);
    ctl.InserisciTesto(CRLF);
}

QString TitoloServizio(const char *testo, int acapo)
{
    return QString::fromUtf8(testo) + DatiDocumento.EtichettaEnergiaDocumento + CRLF.repeated(acapo);
}

template <size_t N>
void RigheLegenda(ControlloTesto &ctl, const std::array<QString, N> &simboli, size_t primo,
                  std::span<const SerieMesi *const> serie)
{
    for (size_t i = primo; i < N && i - primo < serie.size(); ++i)
        ScriviRigaSerieMensile(ctl, *serie[i - primo], simboli[i], false);
}

// A label with the energy unit between the brackets: "testo [" U coda.
QString ConUnita(const char *testo, const char *coda = "]")
{
    return QString::fromUtf8(testo) + ambienteDocumenti().u_misura() + QString::fromUtf8(coda);
}

} // namespace

void ScriviRigaSerieMensile(ControlloTesto &ctl, std::span<const float> serie, const QString &etichetta, bool grassetto)
{
    QString formato;
    ScriviRigaValoriMensili(ctl, serie, etichetta, grassetto, formato, false);
}

void ScriviRigaSerieMensileFormato(ControlloTesto &ctl, std::span<const float> serie, const QString &etichetta,
                                   const QString &formato, const std::optional<QString> &totale)
{
    QString f = formato;
    ScriviRigaValoriMensili(ctl, serie, etichetta, false, f, false);
    ctl.SetTestoCella(DatiDocumento.IdTabellaCorrente, DatiDocumento.RigaTabellaCorrente - 1, 14, totale.value_or(QString()));
}

QString TotaleEnergiaDocumento(std::span<const float> serie)
{
    float somma = 0;
    for (int m = 1; m <= 12 && m < int(serie.size()); ++m)
        somma += serie[size_t(m)];
    return FormatoValore(somma, DatiDocumento.FormatoEnergiaDocumento);
}

void ChiudiTabellaMensileTotale(ControlloTesto &ctl) { ChiudiTabellaMensile(ctl, true); }

void ScriviSezioneFabbisognoACS(ControlloTesto &ctl)
{
    ApriSezione(ctl, TitoloServizio("Fabbisogno energetico per l'acqua calda sanitaria W ", 1));
    // The store's loss and the generators' heat, losses and input (every carrier, a heat pump's back-up
    // too) as the balance record holds them, also with a hot-water heat pump.
    constexpr ServizioBilancio W = ServizioBilancio::AcquaCalda;
    const SerieMesi ausiliari = AusiliariServizio(&ValoriServizi::W);
    const SerieMesi accumulo = VistaRisultati().PerditaCatena(W, bilancio::Accumulo), uscita = VistaRisultati().CaloreGenerazione(W),
                    perdite = VistaRisultati().PerditeGenerazione(W), ingresso = VistaRisultati().IngressoGenerazione(W);
    const SerieMesi *serie[] = {&VistaRisultati().Acs().Qh_W_Mese,     &VistaRisultati().AcsRinnovabili().QW_recupero_docce, &VistaRisultati().AcsRinnovabili().QW_netto_recupero,    &VistaRisultati().Acs().QW_er_Mese, &VistaRisultati().Acs().QW_d_Mese,
                                &accumulo,      &VistaRisultati().TraPassi().QW_gn_out,    &VistaRisultati().FontiRinnovabili().Q_sol_out,            &uscita,
                                &perdite,       &ingresso,          &VistaRisultati().Acs().Qlrh_W_Mese,          &ausiliari};
    RigheLegenda(ctl, VistaRisultati().Servizi().legende.SimboliBilancioACS, 1, serie);
    ChiudiSezione(ctl);
}

void ScriviSezioneFabbisognoVentilazione(ControlloTesto &ctl)
{
    ApriSezione(ctl, TitoloServizio("Fabbisogno energetico per la ventilazione V ", 2));
    SerieMesi elettrica{};
    for (size_t m = 1; m <= 12; ++m)
        elettrica[m] = VistaRisultati().EnergiaPrimaria().fabbisogno_elettrico_ausiliari[m].V;
    const SerieMesi *serie[] = {&VistaRisultati().Servizi().uta.EnergiaVentilatoreRipresa, &VistaRisultati().Servizi().uta.EnergiaVentilatoreMandata, &elettrica};
    RigheLegenda(ctl, VistaRisultati().Servizi().uta.SimboliVentilazione, 1, serie);
    ChiudiSezione(ctl);
}

void ScriviSezioneFabbisognoIlluminazione(ControlloTesto &ctl)
{
    ApriSezione(ctl, TitoloServizio("Fabbisogno energetico per l'illuminazione L ", 2));
    const SerieMesi *serie[] = {&VistaRisultati().Servizi().illuminazione.EnergiaIlluminazioneInterna, &VistaRisultati().Servizi().illuminazione.EnergiaParassitaInterna,
                                &VistaRisultati().Servizi().illuminazione.EnergiaInternaEParassita,
                                &VistaRisultati().Servizi().illuminazione.EnergiaIlluminazioneEsterna, &VistaRisultati().Servizi().illuminazione.FabbisognoIlluminazione};
    RigheLegenda(ctl, VistaRisultati().Servizi().illuminazione.SimboliIlluminazione, 0, serie);
    ChiudiSezione(ctl);
}

void ScriviSezioneFabbisognoTrasporto(ControlloTesto &ctl)
{
    ApriSezione(ctl, TitoloServizio("Fabbisogno energetico per il trasporto di persone o cose T ", 2));
    const SerieMesi *serie[] = {&VistaRisultati().Servizi().trasporto.FabbisognoAscensori,   &VistaRisultati().Servizi().trasporto.FabbisognoPiattaforme,        &VistaRisultati().Servizi().trasporto.FabbisognoMontacarichi,
                                &VistaRisultati().Servizi().trasporto.FabbisognoScaleMobili, &VistaRisultati().Servizi().trasporto.FabbisognoMarciapiediMobili, &VistaRisultati().Servizi().trasporto.FabbisognoTrasporto};
    std::array<QString, 6> simboli = VistaRisultati().Servizi().trasporto.SimboliTrasporto;
    for (std::size_t r = 0; r < simboli.size(); ++r)
        simboli[r] = EtichettaRigaTrasporto(r, simboli[r]);
    RigheLegenda(ctl, simboli, 0, serie);
    ChiudiSezione(ctl);
}

// ---- Renewable plants ----

void ScriviSezioneSolareTermico(ControlloTesto &ctl)
{
    ApriSezione(ctl, QStringLiteral("Impianto solare termico") + CRLF + CRLF);
    ScriviRigaSerieMensile(ctl, VistaRisultati().AcsRinnovabili().Q_d_in, ConUnita("Fabb. in entrata alla distribuzione QW,d,in ["), false);
    ScriviRigaSerieMensile(ctl, VistaRisultati().Acs().Q_l_W_s, ConUnita("Perdite del serbatoio di accumulo QW,l,s ["), false);
    ScriviRigaSerieMensile(ctl, VistaRisultati().TraPassi().QW_gn_out, ConUnita("Fabbisogno applicato QW,gn,out ["), false);
    ScriviRigaSerieMensile(ctl, VistaRisultati().FontiRinnovabili().Irradiazione_media_mensile_giornaliera_H_st,
                           ConUnita("Energia irradiata sul piano dei pannelli [", "/m²]"), false);
    ScriviRigaSerieMensile(ctl, VistaRisultati().FontiRinnovabili().Q_sol_out, ConUnita("Energia prodotta dell'impianto QW,sol,out ["), false);
    // The yearly coverage, not the sum of twelve monthly shares.
    const QString copertura = QStringLiteral("##0.0%");
    ScriviRigaSerieMensileFormato(ctl, VistaRisultati().FontiRinnovabili().Q_sol_out_cope, QStringLiteral("Copertura del fabbisogno applicato [%]"), copertura,
                                  FormatoValore(VistaRisultati().AcsRinnovabili().Q_sol_out_cope_tot, copertura));
    ScriviRigaSerieMensile(ctl, VistaRisultati().AcsRinnovabili().QW_eccesso_solare, ConUnita("Fabbisogno in eccesso ["), false);
    ScriviRigaSerieMensile(ctl, VistaRisultati().TraPassi().QW_integrazione, ConUnita("Fabbisogno di integrazione ["), false);
    ChiudiSezione(ctl);
}

void ScriviSezioneFotovoltaico(ControlloTesto &ctl)
{
    ApriSezione(ctl, QStringLiteral("Impianto fotovoltaico") + CRLF + CRLF);
    ScriviRigaSerieMensile(ctl, VistaRisultati().FontiRinnovabili().Irradiazione_media_mensile_giornaliera_H_fv,
                           ConUnita("Energia irradiata sul piano dei moduli [", "/m²]"), false);
    ScriviRigaSerieMensile(ctl, VistaRisultati().FontiRinnovabili().E_el_pv_out, ConUnita("Producibilità di energia elettrica ["), false);
    ChiudiSezione(ctl);
}

void ScriviSezioneBiomasse(ControlloTesto &ctl)
{
    ApriSezione(ctl, QStringLiteral("Impianto a biomasse") + CRLF + CRLF);
    // The need the biomass generator covers, as the results window's biomass grid shows it.
    ScriviRigaSerieMensile(ctl, VistaRisultati().Impianto().Q_gn_out_bio, ConUnita("Energia termica utile richiesta Qgn,out ["), false);
    ScriviRigaSerieMensile(ctl, VistaRisultati().Impianto().Q_bio_l, ConUnita("Perdite di generazione Ql,gn ["), false);
    ScriviRigaSerieMensile(ctl, VistaRisultati().Impianto().Q_bio_accumulo, ConUnita("Perdite di accumulo Ql,gn,s ["), false);
    ChiudiSezione(ctl);
}

void ScriviSezioneTeleriscaldamento(ControlloTesto &ctl)
{
    ApriSezione(ctl, QStringLiteral("Teleriscaldamento") + CRLF + CRLF);
    ScriviRigaSerieMensile(ctl, VistaRisultati().Impianto().Q_tele_in, ConUnita("Energia termica in entrata alla sottostazione Qss,in ["), false);
    ScriviRigaSerieMensile(ctl, VistaRisultati().Impianto().Q_tele_l, ConUnita("Energia termica dispersa dalla sottostazione Qll,ss,env ["), false);
    ChiudiSezione(ctl);
}

void ScriviSezioneCogeneratore(ControlloTesto &ctl)
{
    ApriSezione(ctl, QStringLiteral("Cogeneratore") + CRLF + CRLF);
    const QString due = QStringLiteral("###,###,###,###,##0.00;###,###,###,###,##0.00;#\\-");
    const QString ore = QStringLiteral("###0;###0;#\\-");
    ScriviRigaSerieMensile(ctl, VistaRisultati().AcsRinnovabili().Qgn_out_Mese_positivo, ConUnita("QH,d,out ["), false);
    ScriviRigaSerieMensile(ctl, VistaRisultati().Servizi().cogenerazione.CogenerazioneFabbisognoACS, ConUnita("QW,d,out ["), false);
    ScriviRigaSerieMensile(ctl, VistaRisultati().Servizi().cogenerazione.CogenerazionePerditeAccumulo, ConUnita("Ql,CG,s ["), false);
    ScriviRigaSerieMensile(ctl, VistaRisultati().Servizi().cogenerazione.CogenerazioneFabbisognoTotale, ConUnita("QCG,ter,out ["), false);
    ScriviRigaSerieMensile(ctl, VistaRisultati().Servizi().cogenerazione.CogenerazioneAccumuloRichiesto, ConUnita("QCG,s,design ["), false);
    ScriviRigaSerieMensileFormato(ctl, VistaRisultati().Servizi().cogenerazione.CogenerazioneRapportoAccumulo, QStringLiteral("alpha"), due, std::nullopt);
    ScriviRigaSerieMensileFormato(ctl, VistaRisultati().Servizi().cogenerazione.CogenerazioneFattoreCarico, QStringLiteral("Fattore di carico"), due, std::nullopt);
    ScriviRigaSerieMensileFormato(ctl, VistaRisultati().Servizi().cogenerazione.CogenerazioneOreEquivalenti, QStringLiteral("Ore di funzionamento effettive [h]"), ore,
                                  TotaleEnergiaDocumento(VistaRisultati().Servizi().cogenerazione.CogenerazioneOreEquivalenti));
    ScriviRigaSerieMensile(ctl, VistaRisultati().Servizi().cogenerazione.CogenerazioneEnergiaElettrica, ConUnita("Energia elettrica prodotta ["), false);
    ScriviRigaSerieMensile(ctl, VistaRisultati().Servizi().cogenerazione.CogenerazioneEnergiaTermica, ConUnita("Energia termica in uscita dal cogeneratore ["),
                           false);
    ScriviRigaSerieMensile(ctl, VistaRisultati().TraPassi().Q_H_residuo_cogenerazione, ConUnita("Energia da integrare ["), false);
    ScriviRigaSerieMensile(ctl, VistaRisultati().Servizi().cogenerazione.CogenerazioneEnergiaCombustibileNominale, ConUnita("Fabbisogno di energia di combustione ["), false);
    ScriviRigaSerieMensile(ctl, VistaRisultati().TraPassi().Qaux_d_coge, ConUnita("Fabbisogno di energia elettrica per ausiliari ["), false);
    ChiudiSezione(ctl);
}

void ScriviCapitoloRinnovabili(ControlloTesto &ctl)
{
    const auto &d = DatiProgetto;
    Intestazione(ctl, "Energie rinnovabili");
    if (d.rinnovabili_solare_termico == 1)
        ScriviSezioneSolareTermico(ctl);
    if (d.rinnovabili_fotovoltaico == 1)
        ScriviSezioneFotovoltaico(ctl);
    if (d.rinnovabili_biomasse == 1)
        ScriviSezioneBiomasse(ctl);
    if (d.rinnovabili_teleriscaldamento == 1)
        ScriviSezioneTeleriscaldamento(ctl);
    if (d.rinnovabili_cogenerazione == 1)
        ScriviSezioneCogeneratore(ctl);
}

void ScriviCapitoloFabbisogno(ControlloTesto &ctl)
{
    const auto &d = DatiProgetto;
    // Each part on its own: a failing call of the control leaves that part out.
    Salta([&] { Intestazione(ctl, "Fabbisogno energetico"); });
    Salta([&] { TabelleEdificio(ctl); });
    Salta([&] { ScriviSezioneFabbisognoACS(ctl); });
    Salta([&] { ctl.InserisciTesto(QStringLiteral("\f")); });
    if (d.UTA == 1)
        Salta([&] { ScriviSezioneFabbisognoVentilazione(ctl); });
    // The lighting need the calculation counts, of the lighting zones or of the thermal zones.
    if (IlluminazionePresente())
        Salta([&] { ScriviSezioneFabbisognoIlluminazione(ctl); });
    if (d.trasporto.impianto_installato == 1)
        Salta([&] { ScriviSezioneFabbisognoTrasporto(ctl); });
    Salta([&] {
        Legenda(ctl, LegendaEdificio, true);
        GruppoLegenda(ctl, "Riscaldamento", VistaRisultati().Servizi().legende.SimboliBilancioRiscaldamento, VistaRisultati().Servizi().legende.DescrizioniBilancioRiscaldamento, 1);
        GruppoLegenda(ctl, "Acqua calda sanitaria", VistaRisultati().Servizi().legende.SimboliBilancioACS, VistaRisultati().Servizi().legende.DescrizioniBilancioACS, 1);
        GruppoLegenda(ctl, "Ventilazione", VistaRisultati().Servizi().uta.SimboliVentilazione, VistaRisultati().Servizi().uta.DescrizioniVentilazione, 1);
        GruppoLegenda(ctl, "Illuminazione", VistaRisultati().Servizi().illuminazione.SimboliIlluminazione, VistaRisultati().Servizi().illuminazione.DescrizioniIlluminazione, 0);
        GruppoLegenda(ctl, "Trasporto di persone o cose", VistaRisultati().Servizi().trasporto.SimboliTrasporto, VistaRisultati().Servizi().trasporto.DescrizioniTrasporto, 0);
    });
    Salta([&] { DettaglioRiscaldamento(ctl); });
    Salta([&] { DettaglioRaffrescamento(ctl); });
    if (ImpiantiRinnovabili())
        Salta([&] { ScriviCapitoloRinnovabili(ctl); });
    Salta([&] { ScriviTabelleBilancioEnergetico(ctl); });
    Salta([&] { ScriviTabelleEnergiaPrimaria(ctl); });
}

void GeneraDocumentoFabbisogno(ControlloTesto &ctl)
{
    LunghezzaPrevistaDocumento = LunghezzaRelazioneCalcolo;
    IniziaDocumento(ctl);
    ScriviCapitoloFabbisogno(ctl);
    ConcludiDocumento(ctl);
}
