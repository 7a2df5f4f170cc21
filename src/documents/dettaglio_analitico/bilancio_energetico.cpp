#include "documents/dettaglio_analitico/bilancio_energetico.h"

#include "documents/celle.h"
#include "documents/dettaglio_analitico/dettaglio_analitico.h"
#include "documents/dettaglio_analitico/distribuzione.h"
#include "documents/dettaglio_analitico/unita_energia.h"
#include "documents/documento.h"
#include "documents/relazione_calcolo/schede.h"
#include "documents/tabelle.h"
#include "engine/letture_bilancio.h"
#include "engine/nomi_risultati.h"
#include "engine/vista_risultati.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

namespace {

using C = ControlloTesto;
using ValoreMese = std::function<float(int)>;

const QString KWhInteri = QStringLiteral("###,###,###,###,##0;-###,###,###,###,##0;#\\-");
const QString FormatoIndici = QStringLiteral("###0.0;-###0.0;\\-");
const QString FormatoIndiciDebug = QStringLiteral("###0.00;-###0.00;\\-");

ValoreMese Di(const SerieMesi &s) { return [&s](int m) { return s[std::size_t(m)]; }; }

bool PompaDiCalore()
{
    return DatiProgetto.tipog == QLatin1String("P") || DatiProgetto.tipog == QLatin1String("T");
}

// One row of a monthly balance table: the months divided and formatted, the total from the sum of
// the undivided months.
void RigaBilancio(C &ctl, const UnitaEnergia &u, const QString &etichetta, const ValoreMese &v)
{
    DatiDocumento.CelleRiga[1] = etichetta;
    float somma = 0;
    for (int m = 1; m <= 12; ++m) {
        const float x = v(m);
        DatiDocumento.CelleRiga[m + 1] = FormatoValore(x / u.divisore, u.formato);
        somma += x;
    }
    DatiDocumento.CelleRiga[14] = FormatoValore(somma / u.divisore, u.formato);
    ScriviRigaMensile(ctl, true, false, false);
}

struct RigaTabella {
    QString etichetta;
    ValoreMese valore;
};

void TabellaBilancio(C &ctl, const UnitaEnergia &u, const QString &titolo, const std::vector<RigaTabella> &righe)
{
    IniziaTabellaMensile(ctl, titolo, QString(), true, -1);
    for (const RigaTabella &r : righe)
        RigaBilancio(ctl, u, r.etichetta, r.valore);
    ChiudiTabellaMensile(ctl, true);
    ctl.InserisciTesto(QStringLiteral("\r\n\r\n"));
}

// A reading of the balance record, month by month.
ValoreMese Copia(SerieMesi s) { return [s](int m) { return s[std::size_t(m)]; }; }

constexpr ServizioBilancio H = ServizioBilancio::Riscaldamento, W = ServizioBilancio::AcquaCalda;

// The generators' heat and input by service as the balance record holds them: a generator making both
// services has each service's share, a heat pump (with its resistance, on electricity) and the boiler
// behind it each their own, a pellet boiler beside them on the boiler's thermal rows.
std::vector<RigaTabella> RigheUscita()
{
    std::vector<RigaTabella> r;
    if (PompaDiCalore()) {
        r.push_back({QStringLiteral("H (caldaia)(termica)"), Copia(VistaRisultati().CaloreTermico(H))});
        r.push_back({QStringLiteral("H (PDC)(elettrica)"), Copia(VistaRisultati().CaloreGenerazione(H, VettoreBilancio::Elettricita))});
    } else {
        r.push_back({QStringLiteral("H (termica)"), Di(VistaRisultati().Impianto().Qgn_out_Mese)});
    }
    r.push_back({QStringLiteral("W (termica)"), Di(VistaRisultati().TraPassi().fab_ACS_out)});
    r.push_back({QStringLiteral("H+W (termica)"), Di(VistaRisultati().TraPassi().Qd_outHW)});
    r.push_back({QStringLiteral("C (termica)"), Di(VistaRisultati().PompeCalore().QC_r)});
    return r;
}

std::vector<RigaTabella> RigheIngresso()
{
    std::vector<RigaTabella> r;
    const SerieMesi h = VistaRisultati().IngressoTermico(H), w = VistaRisultati().IngressoTermico(W);
    if (PompaDiCalore()) {
        r.push_back({QStringLiteral("H (caldaia)(termica)"), Copia(h)});
        r.push_back({QStringLiteral("H (PDC)(elettrica)"), Copia(VistaRisultati().IngressoGenerazione(H, VettoreBilancio::Elettricita))});
    } else {
        r.push_back({QStringLiteral("H (termica)"), Copia(h)});
    }
    r.push_back({QStringLiteral("W (termica)"), Copia(w)});
    r.push_back({QStringLiteral("H+W (termica)"), [h, w](int m) { return h[std::size_t(m)] + w[std::size_t(m)]; }});
    r.push_back({QStringLiteral("C (elettrica)"), Di(VistaRisultati().PompeCalore().Qe_l)});
    return r;
}

void Risultati(C &ctl, const ServiziMesi &v, const QString &titolo, bool percento = false)
{
    ScriviTabellaMensileRisultati(ctl, std::span<const ValoriServizi>(v), titolo, percento);
}

// The narrowest column that shows `caratteri` characters at the tables' 8 points: 0.6 em a character
// (wider than any digit, sign or letter of the figures and headings) and the cell's own margins.
int LarghezzaMinimaColonna(int caratteri) { return caratteri * 96 + 120; }

// The tables of the indices by zone: the label column, zones 1..N and the building. Columns too many
// for the page's width at a legible size go into groups, one table each, every group with the label
// column, the last with the building's total.
void TabellaIndici(C &ctl, const ServiziZone &v, int zone, const QString &formato)
{
    static const char *const servizi[] = {"H", "C", "W", "V", "L", "T", "Totale"};
    // Column k (1..zone, zone + 1 the total): its heading and its seven figures.
    const int n = zone + 1;
    std::vector<QStringList> colonne(std::size_t(n) + 1);
    int caratteri = 0;
    for (int k = 1; k <= n; ++k) {
        const ValoriServizi &x = k <= zone ? v[std::size_t(std::min(k, MaxZoneCalcolo))] : v[0];
        const float campi[] = {x.H, x.C, x.W, x.V, x.L, x.T, x.Totale};
        QStringList &c = colonne[std::size_t(k)];
        c << (k <= zone ? QStringLiteral("Zona ") + QString::number(k) : QStringLiteral("Totale"));
        for (float f : campi)
            c << FormatoValore(f, formato);
        for (const QString &t : c)
            caratteri = std::max(caratteri, int(t.size()));
    }
    constexpr int Etichette = 800;
    const int disponibile = ctl.LarghezzaStampabile() - Etichette;
    const int perGruppo = std::max(1, std::min(n, disponibile / LarghezzaMinimaColonna(caratteri)));
    const int w = int(std::lround(double(disponibile) / perGruppo));
    for (int inizio = 1; inizio <= n; inizio += perGruppo) {
        const int quante = std::min(perGruppo, n - inizio + 1);
        const int numero = quante + 1;
        if (inizio > 1)
            ctl.InserisciTesto(QStringLiteral("\r\n"));
        IniziaTabellaColonne(ctl, numero);
        DatiDocumento.LarghezzeColonne[1] = Etichette;
        DatiDocumento.AllineamentiColonne[1] = 0;
        for (int c = 2; c <= numero; ++c) {
            DatiDocumento.LarghezzeColonne[c] = w;
            DatiDocumento.AllineamentiColonne[c] = 1;
        }
        for (int r = 0; r <= 7; ++r) {
            DatiDocumento.CelleRiga[1] = r == 0 ? QString() : QString::fromLatin1(servizi[r - 1]);
            for (int c = 0; c < quante; ++c)
                DatiDocumento.CelleRiga[c + 2] = colonne[std::size_t(inizio + c)][r];
            ScriviRigaTabella(ctl, numero, r == 0, r == 7);
        }
        ChiudiTabellaColonne(ctl, numero);
    }
}

void Titolo16(C &ctl, const QString &testo, int allineamento)
{
    ctl.SetGrassetto(true);
    ctl.SetAllineamento(allineamento);
    ctl.SetDimensioneFont(16);
    ctl.InserisciTesto(testo + QStringLiteral("\r\n\r\n"));
}

} // namespace

UnitaEnergia UnitaEnergiaDocumento()
{
    const AmbienteDocumenti &a = ambienteDocumenti();
    if (a.u_misura() == QLatin1String("kWh"))
        return {QStringLiteral("[kWh]"), 3.6f, a.ModalitaDebug() ? FormatoEnergiaDebug : KWhInteri};
    return {QStringLiteral("[MJ]"), 1, FormatoEnergiaMJ};
}

void ScriviLegendaServizi(ControlloTesto &ctl)
{
    ctl.InserisciTesto(QStringLiteral("\r\n\r\n"));
    ctl.SetAllineamento(0);
    ctl.SetInterlinea(100);
    ctl.SetDimensioneFont(8);
    ctl.SetGrassetto(false);
    ctl.InserisciTesto(QStringLiteral("\r\nLegenda\r\n"));
    ctl.SetNumeroTabulazione(1);
    ctl.SetPosizioneTabulazione(ConvertiMillimetriInTwips(20));
    ctl.SetDimensioneFont(8);
    static const char *const voci[][2] = {{"H", "Riscaldamento"},
                                          {"C", "Raffrescamento"},
                                          {"W", "Acqua calda sanitaria"},
                                          {"V", "Ventilazione"},
                                          {"T", "Trasporto di persone o cose"},
                                          {"L", "Illuminazione"}};
    for (const auto &v : voci) {
        ctl.SetGrassetto(true);
        ctl.InserisciTesto(QString::fromLatin1(v[0]) + QLatin1Char('\t'));
        ctl.SetGrassetto(false);
        ctl.InserisciTesto(QString::fromLatin1(v[1]) + QStringLiteral("\r\n"));
    }
}

void ScriviTabelleEnergiaPrimariaRelazione(ControlloTesto &ctl)
{
    ctl.SetAllineamento(0);
    ctl.InserisciTesto(QStringLiteral("\f"));
    Titolo16(ctl, QStringLiteral("Fabbisogno energetico - Energia primaria"), 0);
    ctl.SetGrassetto(false);
    Risultati(ctl, VistaRisultati().Vettori().energia_primaria_ren, QStringLiteral("Rinnovabile"));
    Risultati(ctl, VistaRisultati().Vettori().energia_primaria_nren, QStringLiteral("Non rinnovabile"));
    Risultati(ctl, VistaRisultati().Vettori().energia_primaria_tot, QStringLiteral("Totale"));
    Risultati(ctl, VistaRisultati().Vettori().QR, QStringLiteral("Percentuale energia rinnovabile su totale"), true);
    ScriviLegendaServizi(ctl);

    ctl.InserisciTesto(QStringLiteral("\f"));
    Titolo16(ctl, QStringLiteral("Fabbisogno energetico -  Indici di prestazione energetica"), 0);
    ctl.SetGrassetto(false);
    ctl.SetAllineamento(0);
    ctl.SetDimensioneFont(10);
    const int zone = std::max(ContaZoneTermiche(), 1);
    const QString formato = ambienteDocumenti().ModalitaDebug() ? FormatoIndiciDebug : FormatoIndici;
    const std::pair<const char *, const ServiziZone *> tabelle[] = {
        {"Rinnovabile [kWh/m² anno]", &VistaRisultati().Vettori().EPI_ren}, {"Non rinnovabile [kWh/m² anno]", &VistaRisultati().Vettori().EPI_nren}, {"Totale [kWh/m² anno]", &VistaRisultati().Vettori().EPI_tot}};
    bool prima = true;
    for (const auto &[didascalia, v] : tabelle) {
        if (!prima)
            ctl.InserisciTesto(QStringLiteral("\r\n\r\n"));
        prima = false;
        ctl.SetGrassetto(true);
        ctl.SetDimensioneFont(10);
        ctl.InserisciTesto(QString::fromUtf8(didascalia) + QStringLiteral("\r\n"));
        ctl.SetDimensioneFont(8);
        ctl.SetGrassetto(false);
        TabellaIndici(ctl, *v, zone, formato);
    }
    ScriviLegendaServizi(ctl);
}

void ScriviTabelleBilancioComuni(ControlloTesto &ctl)
{
    const UnitaEnergia u = UnitaEnergiaDocumento();
    const QString dove = QStringLiteral("  dove non diversamente indicato)");
    Salta([&] { TabellaBilancio(ctl, u, QStringLiteral("Fabbisogno in uscita dai generatori (") + u.etichetta + dove, RigheUscita()); });
    Salta([&] {
        TabellaBilancio(ctl, u, QStringLiteral("Fabbisogno in ingresso ai generatori (") + u.etichetta + dove, RigheIngresso());
    });
    Salta([&] { Risultati(ctl, VistaRisultati().EnergiaPrimaria().fabbisogno_elettrico_ausiliari, QStringLiteral("Fabbisogno di energia elettrica degli ausiliari")); });
    Salta([&] {
        Risultati(ctl, VistaRisultati().EnergiaPrimaria().fabbisogno_elettrico_totale, QStringLiteral("Fabbisogno totale di energia elettrica (ausiliari+generatori)"));
    });
    Salta([&] {
        Risultati(ctl, VistaRisultati().TraPassi().ripartizione_fabbisogno_elettrico,
                  QStringLiteral("Fabbisogno totale di energia elettrica (ausiliari+generatori) ripartizione percentuale"), true);
    });
    Salta([&] {
        TabellaBilancio(ctl, u, QStringLiteral("Producibilità di impianti in situ ") + u.etichetta,
                        {{QStringLiteral("Ener. term. da solare term."), Di(VistaRisultati().FontiRinnovabili().Q_sol_out)},
                         {QStringLiteral("Ener. elettrica. da fotovoltaico"), Di(VistaRisultati().FontiRinnovabili().E_el_pv_out)},
                         {QStringLiteral("Ener. estratta da PDC"), Di(VistaRisultati().EnergiaPrimaria().energia_estratta_PDC)},
                         {QStringLiteral("Energia elettrica da cogenerazione"), Di(VistaRisultati().Servizi().cogenerazione.CogenerazioneEnergiaElettrica)}});
    });
    Salta([&] { Risultati(ctl, VistaRisultati().EnergiaPrimaria().produzione_in_situ_servizi, QStringLiteral("Producibilità di impianti in situ divise per servizio")); });
    Salta([&] { Risultati(ctl, VistaRisultati().EnergiaPrimaria().energia_elettrica_utilizzata, QStringLiteral("Energia elettrica immediatamente utilizzata")); });
    Salta([&] { Risultati(ctl, VistaRisultati().EnergiaPrimaria().energia_elettrica_eccesso, QStringLiteral("Energia elettrica in eccesso")); });
    Salta([&] { Risultati(ctl, VistaRisultati().EnergiaPrimaria().energia_elettrica_da_integrare, QStringLiteral("Energia elettrica da integrare con la rete")); });
}

void ScriviTabelleBilancioEnergeticoRelazione(ControlloTesto &ctl)
{
    Salta([&] {
        ctl.SetGrassetto(true);
        ctl.SetAllineamento(0);
        ctl.InserisciTesto(QStringLiteral("\f"));
    });
    Salta([&] {
        Titolo16(ctl, QStringLiteral("Fabbisogno energetico -  Bilancio energetico"), 0);
        ctl.SetGrassetto(false);
        ctl.SetAllineamento(0);
        ctl.SetDimensioneFont(10);
    });
    ScriviTabelleBilancioComuni(ctl);
    if (DatiProgetto.rinnovabili_cogenerazione == 1)
        Salta([&] { Risultati(ctl, VistaRisultati().Servizi().cogenerazione.AllocazioneUsiTermiciCogeneratore, QStringLiteral("Allocazione per usi termici del cogeneratore")); });
    Salta([&] { Risultati(ctl, VistaRisultati().Vettori().energia_fossile_nearby, QStringLiteral("Nearby fossile")); });
    Salta([&] { Risultati(ctl, VistaRisultati().Vettori().energia_elettrica_nearby, QStringLiteral("Nearby elettrica")); });
}

void ScriviBilancioEnergeticoEdificio(ControlloTesto &ctl)
{
    IniziaDocumento(ctl);
    Salta([&] {
        ctl.SetInterlinea(100);
        Titolo16(ctl, QStringLiteral("BILANCIO ENERGETICO DELL'EDIFICIO"), 2);
        ctl.SetGrassetto(false);
        ctl.SetAllineamento(0);
        ctl.SetDimensioneFont(10);
    });
    ScriviTabelleBilancioComuni(ctl);
    Salta([&] {
        ctl.InserisciTesto(QStringLiteral("\f"));
        ctl.SetInterlinea(100);
        Titolo16(ctl, QStringLiteral("BILANCIO FINALE DELL'EDIFICIO"), 2);
        ctl.SetAllineamento(0);
        ctl.SetDimensioneFont(12);
        ctl.InserisciTesto(QStringLiteral("Bilancio finale dell'edificio\r\n\r\n"));
    });
    const QString termica = QStringLiteral("Energia termica da solare termico o altro");
    const QString fotovoltaico = QStringLiteral("Energia elettrica da fotovoltaico");
    const struct {
        const char *gruppo;
        QString titolo1;
        const ServiziMesi *v1;
        QString titolo2;
        const ServiziMesi *v2;
    } gruppi[] = {
        {"Delivered", termica, &VistaRisultati().EnergiaPrimaria().energia_primaria_nren_termica_onsite, fotovoltaico, &VistaRisultati().EnergiaPrimaria().energia_primaria_nren_elettrica_onsite},
        {"Nearby", QStringLiteral("Fossile"), &VistaRisultati().EnergiaPrimaria().energia_primaria_nren_fossile_nearby, QStringLiteral("Energia elettrica da rete"),
         &VistaRisultati().EnergiaPrimaria().energia_primaria_nren_elettrica_nearby},
        {"Exported", termica, &VistaRisultati().EnergiaPrimaria().energia_primaria_nren_termica_exported, fotovoltaico, &VistaRisultati().EnergiaPrimaria().energia_primaria_nren_elettrica_exported},
    };
    for (const auto &g : gruppi) {
        Salta([&] {
            ctl.SetDimensioneFont(10);
            ctl.InserisciTesto(QString::fromLatin1(g.gruppo) + QStringLiteral("\r\n"));
        });
        Salta([&] { Risultati(ctl, *g.v1, g.titolo1); });
        Salta([&] { Risultati(ctl, *g.v2, g.titolo2); });
    }
    Salta([&] { ScriviTabelleEnergiaPrimariaRelazione(ctl); });
    ConcludiDocumento(ctl);
}

QHash<QString, GeneratoreDocumento> GeneratoriDettaglioAnalitico()
{
    InstallaTabelleBilancioEnergetico(ScriviTabelleBilancioEnergeticoRelazione);
    InstallaTabelleEnergiaPrimaria(ScriviTabelleEnergiaPrimariaRelazione);
    return {{QStringLiteral("ScriviDettaglioAnalitico"), [](ContestoGeneratore &c) { ScriviDettaglioAnalitico(c.ctl); }},
            {QStringLiteral("ScriviBilancioEnergeticoEdificio"),
             [](ContestoGeneratore &c) { ScriviBilancioEnergeticoEdificio(c.ctl); }},
            {QStringLiteral("GeneraDocumentoDistribuzione"), [](ContestoGeneratore &c) { GeneraDocumentoDistribuzione(c.ctl); }}};
}
