// The certificate's detail tables: the building (volume, surface and envelope indices) and the plants
// (a row for every service, with the conventional certificate's units under the building's rows).
#include "documents/ape/certificato_ape.h"
#include "documents/ape/figure_certificato.h"

#include "documents/classi/disegni_classi.h"
#include "documents/documento.h"
#include "documents/tabelle.h"
#include "engine/indici_verifiche.h"
#include "engine/letture_bilancio.h"
#include "engine/servizi_presenti.h"
#include "engine/vista_risultati.h"
#include "engine/stato_indici.h"
#include "engine/stato_servizi.h"
#include "model/ape_convenzionale.h"
#include "model/calcoli.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include <algorithm>

namespace {

using C = ControlloTesto;
constexpr int Nero = 0;
constexpr int BiancoCella = ColoreRGB(255, 255, 255);
constexpr int VerdeChiaro = ColoreRGB(214, 224, 204);
constexpr int VerdeIntestazione = ColoreRGB(173, 194, 153);
const QString Acapo = QStringLiteral("\r\n");

void Distanze2mm(ControlloTesto &ctl, int id)
{
    for (int a : {C::DistanzaSopra, C::DistanzaSotto, C::DistanzaSinistra, C::DistanzaDestra})
        ctl.SetAttributoCella(id, 0, 0, a, ConvertiMillimetriInTwips(2));
}

QString N(float v, const char *modello) { return Formato(v, QString::fromLatin1(modello)); }
QString N(double v, const char *modello) { return Formato(v, QString::fromLatin1(modello)); }
// An index: one decimal, its sign kept, zero as a dash.
QString EP(float v) { return FormatoValore(v, QStringLiteral("###0.0;-###0.0;\\-")); }
QString Anno(int anno) { return Formato(anno, u"####"); }

// Codes of the plant texts.
QString TipoMacchina(int codice)
{
    static const char *const tipi[] = {
        "Ad espansione diretta \"aria-aria\" (raffreddate ad aria)",
        "Ad espansione diretta \"acqua-aria\" (raffreddate ad acqua)",
        "Sistemi idronici \"aria-acqua\" (raffreddati ad aria)",
        "Sistemi idronici \"acqua-acqua\" (raffreddati ad acqua)",
    };
    return codice >= 0 && codice <= 3 ? QString::fromLatin1(tipi[codice]) : QString();
}

QString Azionamento(int codice) { return codice == 0 ? QStringLiteral("Elettricità") : QStringLiteral("Gas"); }

struct Apparecchio {
    const char *tipo, *vettore;
};
Apparecchio ApparecchioAcs(int codice)
{
    static const Apparecchio tabella[] = {
        {"Generatore a gas di tipo istantaneo tipo B con pilota", "Gas naturale"},
        {"Generatore a gas di tipo istantaneo tipo B senza pilota", "Gas naturale"},
        {"Generatore a gas di tipo istantaneo tipo C senza pilota", "Gas naturale"},
        {"Generatore a gas ad accumulo tipo B con pilota", "Gas naturale"},
        {"Generatore a gas ad accumulo tipo B senza pilota", "Gas naturale"},
        {"Generatore a gas ad accumulo tipo C senza pilota", "Gas naturale"},
        {"Bollitore elettrico ad accumulo", "Elettricità"},
        {"Bollitori ad accumulo a fuoco diretto a camera aperta", "Gas naturale"},
        {"Bollitori ad accumulo a fuoco diretto a condensazione", "Gas naturale"},
        {"Impianto solare", ""},
        {"", ""},
        {"Pompa di calore per ACS", "Elettricità"},
        {"Generatore a GPL di tipo istantaneo tipo C senza pilota", "GPL"},
    };
    return codice >= 0 && codice <= 12 ? tabella[codice] : Apparecchio{"", ""};
}

QString TipoAscensore(int codice)
{
    static const char *const tipi[] = {"Elettrico a fune con contrappeso", "Elettrico a fune ad argano agganciato", "Idraulico"};
    return codice >= 0 && codice <= 2 ? QString::fromLatin1(tipi[codice]) : QString();
}

// A row of the service only; `trattini` puts "-" in the two index columns.
QStringList SoloServizio(const char *servizio, bool trattini)
{
    QStringList r(9);
    r[0] = QString::fromUtf8(servizio);
    if (trattini)
        r[7] = r[8] = QStringLiteral("-");
    return r;
}

using Unita = UnitaImmobiliareApeConvenzionale;

} // namespace

void ScriviRigaDettaglioImpianti(ControlloTesto &ctl, StatoCertificato &s, const QStringList &testi)
{
    const int id = s.contatoreTabelle, r = s.rigaTabella;
    for (int c = 1; c <= 9; ++c) {
        // Efficiencies belong to the certificate proper; the conventional ones leave the column as it is.
        if (c != 7 || !s.Convenzionale())
            ctl.SetTestoCella(id, r, c, c <= testi.size() ? testi[c - 1] : QString());
        FormatoCella f{QStringLiteral("Arial"), c >= 8 ? 1 : 0, c <= 2 ? 0 : 2, Nero, c <= 2 ? 8.0 : c <= 7 ? 7.0 : 10.0};
        FormattaCella(ctl, id, r, c, f);
    }
    ++s.rigaTabella;
}

void ScriviSezioneDettaglioFabbricato(ControlloTesto &ctl, StatoCertificato &s)
{
    const FigureFabbricato f = CalcolaFigureFabbricato(s.variante);
    const int id = s.NuovaTabella(ctl, 6, 3);
    const QString unitaEP = VerificaCategoriaE1Calcolo() ? QStringLiteral("kWh/m² anno") : QStringLiteral("kWh/m³ anno");
    const QString yie = f.YieCalcolato ? N(f.Yie, "#############0.000") : QStringLiteral("Non calcolabile");
    struct Riga {
        QString etichetta, valore, unita;
        std::vector<std::pair<int, int>> pedici;   // from the 0-based character, that many: 6 pt
    };
    const Riga righe[] = {
        // One or two decimals: the volume as the certificate's detail table gives it.
        {QStringLiteral("V - Volume riscaldato"), N(f.V, "#################0.0#"), QStringLiteral("m³"), {}},
        {QStringLiteral("S - Superficie disperdente"), N(f.S, "#################0.00"), QStringLiteral("m²"), {}},
        {QStringLiteral("Rapporto S/V"), f.SVCalcolato ? N(f.SV, "#############0.00") : QString(), QStringLiteral("1/m"), {}},
        {QStringLiteral("EPH,nd"), N(f.EPHnd, "#############0.00"), unitaEP, {{2, 4}}},
        {QStringLiteral("Asol,est/Asup utile"), N(f.Asol, "#############0.000"), QStringLiteral("-"), {{1, 7}, {10, 10}}},
        {QStringLiteral("YIE"), yie, QStringLiteral("W/m² K"), {{1, 2}}},
    };
    const FormatoCella etichetta{QStringLiteral("Arial"), 1, 0, Nero, 8};
    int r = 0;
    for (const Riga &k : righe) {
        ++r;
        if (k.pedici.empty()) {
            ScriviCella(ctl, id, r, 1, k.etichetta, etichetta);
        } else {
            ctl.SetTestoCella(id, r, 1, k.etichetta);
            const int inizio = ctl.InizioCella(id, r, 1) - 1;
            // The lead letters 8 pt, the subscripts 6 pt.
            ctl.SetSelStart(inizio);
            ctl.SetSelLength(r == 5 ? int(k.etichetta.size()) : k.pedici.front().first);
            ctl.SetAllineamento(0);
            ctl.SetForeColor(Nero);
            ctl.SetDimensioneFont(8);
            ctl.SetGrassetto(true);
            for (const auto &[da, quanti] : k.pedici) {
                ctl.SetSelStart(inizio + da);
                ctl.SetSelLength(std::min(quanti, int(k.etichetta.size()) - da));
                ctl.SetNomeFont(QStringLiteral("Arial"));
                ctl.SetAllineamento(0);
                ctl.SetForeColor(Nero);
                ctl.SetDimensioneFont(6);
                ctl.SetGrassetto(true);
            }
            ctl.SetSelStart(ctl.SelStart() + ctl.SelLength() + 1);
        }
        // Without a volume the conventional certificate has no S/V: the cell stays empty, formatted.
        ScriviCella(ctl, id, r, 2, k.valore, {QStringLiteral("Arial"), 1, 2, Nero, 8});
        ScriviCella(ctl, id, r, 3, k.unita, {QStringLiteral("Arial"), -1, 2, Nero, 8});
    }
    ctl.SetAttributoCella(id, 0, 0, C::Sfondo, BiancoCella);
    ctl.SetAttributoCella(id, 0, 1, C::Sfondo, VerdeChiaro);
    ctl.SetAttributoCella(id, 0, 3, C::Sfondo, VerdeChiaro);
    Distanze2mm(ctl, id);
    ctl.SetAttributoCella(id, 0, 0, C::BordoTutti, 1);
    ctl.SetAttributoCella(id, 0, 0, C::AllineamentoVerticale, 1);
    ctl.SetAttributoCella(id, 0, 1, C::LarghezzaColonna, ConvertiMillimetriInTwips(110));
    ctl.SetAttributoCella(id, 0, 2, C::LarghezzaColonna, LarghezzaTestoAPE(ctl) - ConvertiMillimetriInTwips(141));
    ctl.SetAttributoCella(id, 0, 3, C::LarghezzaColonna, ConvertiMillimetriInTwips(31));
    ctl.InserisciTesto(Acapo);
}

void ScriviSezioneDettaglioImpianti(ControlloTesto &ctl, StatoCertificato &s)
{
    const VistaRisultati ris;
    const TipoDatiProgetto &d = DatiProgetto;
    const DatiApe &a = d.datiApe;
    const std::size_t k = std::size_t(ElementoOggettoCertificato());
    const ValoriServizi &ren = ris.Vettori().EPI_ren[k], &nren = ris.Vettori().EPI_nren[k];

    const int R = (d.rinnovabili_solare_termico == 1) + (d.rinnovabili_fotovoltaico == 1) + (d.rinnovabili_biomasse == 1) +
                  (d.rinnovabili_cogenerazione == 1) + TeleriscaldamentoRinnovabile();
    int U = 0;
    if (s.Convenzionale())
        for (const Unita &u : RigheApeConvenzionale)
            for (const QString *t : {&u.datiApe_ApeConvenzionale_descrizione_generatore,
                                     &u.datiApe_ApeConvenzionale_descrizione_generatore_raffrescamento,
                                     &u.datiApe_ApeConvenzionale_descrizione_generatore_acs})
                U += !t->trimmed().isEmpty();

    const int id = s.NuovaTabella(ctl, R > 0 ? U + R + 8 : U + 9, 9);
    const QString efficienza = QStringLiteral("Efficienza\r\nmedia\r\nstagionale") +
                               (s.Convenzionale() ? QStringLiteral("\r\nNON RICHIESTA") : QString());
    const QString intestazioni[] = {QStringLiteral("Servizio\r\nenergetico"),
                                    QStringLiteral("Tipo di impianto"),
                                    QStringLiteral("Anno di\r\ninstallazione"),
                                    QStringLiteral("Codice\r\ncatasto\r\nregionale\r\nimpianti\r\ntermici"),
                                    QStringLiteral("Vettore\r\nenergetico\r\nutilizzato"),
                                    QStringLiteral("Potenza\r\nNominale\r\nkW"),
                                    efficienza,
                                    QStringLiteral("EPren"),
                                    QStringLiteral("EPnren")};
    for (int c = 1; c <= 9; ++c)
        ScriviCella(ctl, id, 1, c, intestazioni[c - 1],
                    {QStringLiteral("Arial"), 0, 2, Nero, c <= 2 ? 8.0 : c <= 7 ? 7.0 : 10.0});

    s.rigaTabella = 2;
    auto riga = [&](const QStringList &t) { ScriviRigaDettaglioImpianti(ctl, s, t); };
    const QString eff = QStringLiteral("########0.000");
    const QString D = d.descrizione_generatore.trimmed();
    auto oppure = [&](const char *altro) { return D.isEmpty() ? QString::fromUtf8(altro) : D; };

    // Heating; a heat pump's carrier and power also serve the hot water it makes.
    QString vettorePompa, potenzaPompa;
    {
        const QString invernale = QStringLiteral("Climatizzazione invernale");
        const QString anno = Anno(a.anno_riscaldamento), codice = a.codice_catasto_impianti;
        const QString etaH = TestoEfficienza(ServizioEfficienza::Riscaldamento, eff);
        const QString t = d.tipog;
        // The service's seasonal efficiency ηH for every generator, a biomass one's too (not its declared
        // generation efficiency): the figure the Law 10 report and the files give.
        QString tipo, vettore, potenza, rendimento = etaH;
        bool scrivi = true;
        if (t == QLatin1String("A")) {
            tipo = QStringLiteral("Impianto assente: si simula un impianto virtuale alimentato a gas naturale "
                                  "(DM 26.6.2015 - Par. 5.1 - Tab. 1)");
        } else if (t == QLatin1String("C")) {
            tipo = oppure("Generatore a combustione");
            vettore = NomeCombustibile(d.TipoCombustibile);
            potenza = N(d.potenza_utile, "#####0.0");
        } else if (t == QLatin1String("B")) {
            tipo = oppure("Generatore a biomasse");
            vettore = QStringLiteral("Biomasse");
            potenza = N(d.biomasse.potenza_utile_nominale, "#####0.0");
        } else if (t == QLatin1String("L")) {
            // The substation's power; the efficiency is the calculation's, as for the other generators.
            tipo = oppure("Teleriscaldamento");
            vettore = QStringLiteral("Teleriscaldamento");
            potenza = N(d.teleriscaldamento.potenza_nominale_sottostazione, "#####0.0");
        } else if (t == QLatin1String("P")) {
            tipo = oppure("Pompa di calore");
            vettore = Azionamento(d.dati11300.ComboTipologiaAzionamento);
            potenza = N(d.resa, "########0.0##");
        } else if (t == QLatin1String("T")) {
            tipo = QStringLiteral("Pompa di calore - ") + TipoMacchina(d.dati11300.ComboTipologiaSistema) + QLatin1Char('/') + D;
            vettore = Azionamento(d.dati11300.ComboTipologiaAzionamento);
            if (d.TipoCombustibile >= 0 && d.TipoCombustibile <= 10)
                vettore += QLatin1Char('/') + NomeCombustibile(d.TipoCombustibile);
            potenza = N(d.resa, "#####0.0") + QLatin1Char('/') + N(d.potenza_utile, "#####0.0");
        } else {
            scrivi = false;
        }
        if (scrivi)
            riga({invernale, tipo, anno, codice, vettore, potenza, rendimento, EP(ren.H), EP(nren.H)});
        if (t == QLatin1String("P") || t == QLatin1String("T")) {
            vettorePompa = vettore;
            potenzaPompa = potenza;
        }
    }
    const QString t = d.tipog;
    const QString vettoreRiscaldamento =
        t == QLatin1String("C") ? NomeCombustibile(d.TipoCombustibile)
        : t == QLatin1String("B") ? QStringLiteral("Biomasse")
        : t == QLatin1String("L") ? QStringLiteral("Teleriscaldamento")
                                  : QString();
    if (s.Convenzionale())
        for (const Unita &u : RigheApeConvenzionale) {
            if (u.datiApe_ApeConvenzionale_descrizione_generatore.trimmed().isEmpty())
                continue;
            QString vettore, potenza;
            if (u.datiApe_ApeConvenzionale_tipog == QLatin1String("C")) {
                vettore = NomeCombustibile(u.datiApe_ApeConvenzionale_TipoCombustibile);
                potenza = N(u.datiApe_ApeConvenzionale_potenza_utile, "#####0.0");
            } else if (u.datiApe_ApeConvenzionale_tipog == QLatin1String("P")) {
                vettore = QStringLiteral("Elettricità");
                potenza = N(u.datiApe_ApeConvenzionale_resa, "#####0.0");
            }
            riga({QString(), u.datiApe_ApeConvenzionale_descrizione_generatore,
                  Anno(u.datiApe_ApeConvenzionale_anno_riscaldamento), u.datiApe_ApeConvenzionale_codice_catasto_impianti[0],
                  vettore, potenza, QString(), EP(u.datiApe_ApeConvenzionale_myEpi_ren[0]),
                  EP(u.datiApe_ApeConvenzionale_myEpi_nren[0])});
        }

    // Cooling: the kind and drive of the heat pump that cools, else of the first cooled zone's machine;
    // the power the plant's, every machine together (the balance record's).
    {
        const char *estiva = "Climatizzazione estiva";
        QString tipo, vettore;
        bool presente = false;
        if (d.dati11300.pompa_calore.CheckPDC_raffrescamento == 1) {
            presente = true;
            tipo = QStringLiteral("Pompa di calore - ") + TipoMacchina(d.dati11300.ComboTipologiaSistema);
            vettore = Azionamento(d.dati11300.ComboTipologiaAzionamento);
        } else {
            for (int z = 1; z <= MaxZoneTermiche; ++z) {
                const ZonaTermica &zona = ZoneTermiche[std::size_t(z)];
                if (SlotUsato(zona.usato) && zona.raffrescamento.impianto_installato == 1) {
                    presente = true;
                    tipo = QStringLiteral("Pompa di calore - ") + TipoMacchina(zona.raffrescamento.ComboTipologiaSistema);
                    vettore = Azionamento(zona.raffrescamento.ComboTipologiaAzionamento);
                    break;
                }
            }
        }
        const QString potenza = N(ris.PotenzaNominaleRaffrescamento(), "########0.0##");
        if (presente)
            riga({QString::fromUtf8(estiva), tipo, Anno(a.anno_raffrescamento), a.codice_catasto_impiantiC, vettore, potenza,
                  TestoEfficienza(ServizioEfficienza::Raffrescamento, eff), EP(ren.C), EP(nren.C)});
        else
            riga(SoloServizio(estiva, true));
    }
    if (s.Convenzionale())
        for (const Unita &u : RigheApeConvenzionale)
            if (!u.datiApe_ApeConvenzionale_descrizione_generatore_raffrescamento.trimmed().isEmpty())
                riga({QString(), u.datiApe_ApeConvenzionale_descrizione_generatore_raffrescamento,
                      Anno(u.datiApe_ApeConvenzionale_anno_raffrescamento), u.datiApe_ApeConvenzionale_codice_catasto_impianti[1],
                      u.datiApe_ApeConvenzionale_combustibile_raffrescamento,
                      N(u.datiApe_ApeConvenzionale_potenza_raffrescamento, "#####0.0"), QString(),
                      EP(u.datiApe_ApeConvenzionale_myEpi_ren[1]), EP(u.datiApe_ApeConvenzionale_myEpi_nren[1])});

    // Hot water.
    if (d.acqua_calda != 0) {
        const Apparecchio app = ApparecchioAcs(d.acqua_calda_tipo_apparecchio);
        QString tipo = QString::fromUtf8(app.tipo), vettore = QString::fromUtf8(app.vettore);
        float potenza = d.Potenza_acs;
        QString potenzaTesto;
        if (d.ACSInRisc == 1) {
            tipo = QStringLiteral("Integrato nel generatore per il riscaldamento");
            vettore = vettoreRiscaldamento;
            potenza = PotenzaGeneratoreRiscaldamento();
            if (t == QLatin1String("P") || t == QLatin1String("T")) {
                vettore = vettorePompa;
                potenzaTesto = potenzaPompa;
            }
        }
        if (d.acqua_calda_tipo_apparecchio == 11) {
            potenza = d.resaACS;
            potenzaTesto.clear();
        }
        if (potenzaTesto.isEmpty())
            potenzaTesto = N(potenza, "##########0.0");
        riga({QStringLiteral("Prod. acqua calda sanitaria"), tipo, Anno(a.anno_acs), a.codice_catasto_impiantiW, vettore,
              potenzaTesto, TestoEfficienza(ServizioEfficienza::AcquaCalda, eff), EP(ren.W), EP(nren.W)});
    } else {
        riga(SoloServizio("Prod. acqua calda sanitaria", false));
    }
    if (s.Convenzionale())
        for (const Unita &u : RigheApeConvenzionale)
            if (!u.datiApe_ApeConvenzionale_descrizione_generatore_acs.trimmed().isEmpty())
                riga({QString(), u.datiApe_ApeConvenzionale_descrizione_generatore_acs,
                      Anno(u.datiApe_ApeConvenzionale_anno_acs), u.datiApe_ApeConvenzionale_codice_catasto_impianti[2],
                      u.datiApe_ApeConvenzionale_combustibile_acs, N(u.datiApe_ApeConvenzionale_Potenza_acs, "#####0.0"),
                      QString(), EP(u.datiApe_ApeConvenzionale_myEpi_ren[2]), EP(u.datiApe_ApeConvenzionale_myEpi_nren[2])});

    riga(SoloServizio("Impianti combinati", false));

    // Renewable production: a row for each plant, or one row of the service.
    const char *rinnovabili = "Produzione da fonti rinnovabili";
    if (R == 0) {
        riga(SoloServizio(rinnovabili, false));
    } else {
        auto rinnovabile = [&](const char *tipo, int anno, const QString &vettore, const QString &potenza, const QString &eta,
                               bool termico = true) {
            // A photovoltaic plant is no thermal plant: the thermal plants' registry has no code for it.
            riga({QString::fromUtf8(rinnovabili), QString::fromUtf8(tipo), Anno(anno),
                  termico ? a.codice_catasto_impianti : QString(), vettore, potenza, eta, QStringLiteral("-"),
                  QStringLiteral("-")});
        };
        if (d.rinnovabili_solare_termico == 1)
            rinnovabile("Solare termico", a.anno_installazione_solare_termico, QStringLiteral("Solare termico"), {}, {});
        if (d.rinnovabili_fotovoltaico == 1)
            rinnovabile("Solare fotovoltaico", a.anno_installazione_fotovoltaico, QStringLiteral("Solare f.voltaico"),
                        N(d.rinnovabili_fv_Kpv * d.rinnovabili_fv_sup_tot, "#####0.0"), {}, false);
        if (d.rinnovabili_biomasse == 1)
            rinnovabile("Biomasse", a.anno_installazione_biomasse, {}, N(d.biomasse.potenza_utile_nominale, "########0.0"),
                        Formato(d.biomasse.rendimento_dichiarato, eff));
        if (d.rinnovabili_cogenerazione == 1)
            rinnovabile("Cogenerazione", a.anno_installazione_cogenerazione, {},
                        N(d.cogenerazione.potenza_termica_sezione_coge, "##########0.00"), {});
        // The network is a renewable source only as far as its supplier declares a renewable share.
        if (TeleriscaldamentoRinnovabile())
            rinnovabile("Teleriscaldamento", a.anno_installazione_teleriscaldamento, QStringLiteral("Teleriscaldamento"),
                        N(d.teleriscaldamento.potenza_nominale_sottostazione, "########0.0"), {});
    }

    riga({QStringLiteral("Ventilazione meccanica"), d.UTA == 1 ? d.descrizione_UTA : QString(), {}, {}, {}, {}, {},
          EP(ren.V), EP(nren.V)});

    if (IlluminazionePresente())
        riga({QStringLiteral("Illuminazione"), QStringLiteral("Impianto di illuminazione"), Anno(a.anno_illuminazione),
              a.codice_catasto_impiantiL, QStringLiteral("Elettricità"), N(PotenzaIlluminazionePresente() / 1000, "#####0.0"),
              {}, EP(ren.L), EP(nren.L)});
    else
        riga(SoloServizio("Illuminazione", true));

    if (d.trasporto.impianto_installato != 0)
        riga({QStringLiteral("Trasporto di persone o cose"), TipoAscensore(d.trasporto.tipo_ascensore),
              Anno(d.trasporto.anno_installazione), {}, QStringLiteral("Elettricità"),
              N(d.trasporto.potenza_nominale, "#############0.0"), Formato(ris.Servizi().trasporto.eta_2105_T, eff), EP(ren.T), EP(nren.T)});
    else
        riga(SoloServizio("Trasporto di persone o cose", false));

    ctl.SetAttributoCella(id, 0, 0, C::Sfondo, BiancoCella);
    ctl.SetAttributoCella(id, 0, 1, C::Sfondo, VerdeChiaro);
    ctl.SetAttributoCella(id, 1, 0, C::Sfondo, VerdeIntestazione);
    Distanze2mm(ctl, id);
    ctl.SetAttributoCella(id, 0, 0, C::BordoTutti, 1);
    ctl.SetAttributoCella(id, 0, 0, C::AllineamentoVerticale, 1);
    const int W = LarghezzaTestoAPE(ctl);
    const float mm[] = {28, 0, 19, 15, 16, 15, 20, 16, 16};
    for (int c = 1; c <= 9; ++c)
        ctl.SetAttributoCella(id, 0, c, C::LarghezzaColonna,
                              c == 2 ? W - ConvertiMillimetriInTwips(145) : ConvertiMillimetriInTwips(mm[c - 1]));
    const int righe = ctl.NumeroRigheTabella(id);
    ctl.SetSelStart(ctl.InizioCella(id, righe, 9) - 1 + ctl.LunghezzaCella(id, righe, 9) + 1);
    ctl.InserisciTesto(Acapo);
}
