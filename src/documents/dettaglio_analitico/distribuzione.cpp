#include "documents/dettaglio_analitico/distribuzione.h"

#include "documents/celle.h"
#include "documents/dettaglio_analitico/dettaglio_analitico.h"
#include "documents/dettaglio_analitico/unita_energia.h"
#include "documents/documento.h"
#include "documents/tabelle.h"
#include "engine/vista_risultati.h"
#include "engine/stato_acs_rinnovabili.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"
#include "platform/valori.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

using C = ControlloTesto;
using Mesi = std::array<float, 13>;

const QString FTemperature = QStringLiteral("###0.0;-###0.0;\\-");
const QString FCarico = QStringLiteral("###0.00;-###0.00;\\-");
const QString FSpessori = QStringLiteral("##0.000;##0.000;\\-");
const QString FLunghezze = QStringLiteral("##########0.00;##########0.00;\\-");

QString Codice(int v, std::initializer_list<const char *> testi)
{
    if (v < 0 || v >= int(testi.size()))
        return {};
    return QString::fromUtf8(*(testi.begin() + v));
}

QString TipoTubazione(int v)
{
    return Codice(v, {"Non isolata corrente in aria all'esterno dell'edificio",
                      "Non isolata corrente in aria all'interno dell'edificio",
                      "Isolata corrente in aria all'esterno dell'edificio",
                      "Isolata corrente in aria all'interno dell'edificio",
                      "Singola isolata, incassata nella muratura o nel terreno ",
                      "Doppia isolata, incassata nella muratura o nel terreno "});
}

QString TipoTerminali(int v)
{
    return Codice(v, {"Radiatori, convettori, ventilconvettori, strisceradianti ed aria calda",
                      "Pannelli integrati nelle strutture edilizie e disaccoppiati termicamente",
                      "Pannelli annegati nelle strutture edilizie e non disaccoppiati termicamente"});
}

QString TipoRegolazione(int v)
{
    return Codice(v, {"Solo Climatica (compensazione con sonda esterna)", "Solo ambiente con regolatore",
                      "Climatica + ambiente con regolatore", "Solo zona con regolatore", "Climatica + zona con regolatore"});
}

void RigaDati(C &ctl, const char *etichetta, QString valore)
{
    ScriviRigaDueColonne(ctl, QString::fromUtf8(etichetta), valore);
}

void DatiTratto(C &ctl, const Tubazione &t)
{
    const int zona = t.temp_fluido_tipo_regolazione > 0 ? std::min(t.temp_fluido_tipo_regolazione, MaxZoneTermiche) : 1;
    const SelezioniZonaTermica &sel = SelezioniZoneTermiche[std::size_t(zona)];
    IniziaTabellaDueColonnePiccola(ctl);
    RigaDati(ctl, "Tipologia di tubazione", TipoTubazione(t.trasmittanza_lineica_tipo));
    RigaDati(ctl, "Lunghezza del tratto di tubazione [m]", FormatoValore(t.lunghezza, FLunghezze));
    RigaDati(ctl, "Diametro interno dell'i-esimo tratto di tubazione [m]", FormatoValore(t.trasmittanza_lineica_di, FSpessori));
    RigaDati(ctl, "Spessore del primo isolante [m]", FormatoValore(t.trasmittanza_lineica_spes1, FSpessori));
    RigaDati(ctl, "Conduttività del primo isolante [W/m K]", FormatoValore(t.trasmittanza_lineica_lambda1, FSpessori));
    RigaDati(ctl, "Spessore del secondo isolante [m]", FormatoValore(t.trasmittanza_lineica_spes2, FSpessori));
    RigaDati(ctl, "Conduttività del secondo isolante [W/m K]", FormatoValore(t.trasmittanza_lineica_lambda2, FSpessori));
    RigaDati(ctl, "Spessore del terzo isolante [m]", FormatoValore(t.trasmittanza_lineica_spes3, FSpessori));
    RigaDati(ctl, "Conduttività del terzo isolante [W/m K]", FormatoValore(t.trasmittanza_lineica_lambda3, FSpessori));
    RigaDati(ctl, "Conduttività del materiale o del terreno attorno alla tubazione [W/m K]",
             FormatoValore(t.trasmittanza_lineica_lambdaG, FSpessori));
    RigaDati(ctl, "Profondità dell'incasso (z) [m]", FormatoValore(t.trasmittanza_lineica_z, FLunghezze));
    RigaDati(ctl, "Interasse fra le tubazioni (E) [m]", FormatoValore(t.trasmittanza_lineica_E, FLunghezze));
    RigaDati(ctl, "Trasmittanza termica lineica del tratto [W/m K]", Formato(t.trasmittanza_lineica, u"##########0.000"));
    RigaDati(ctl, "Coefficiente di recuperabilità", Formato(t.coefficiente_recuperabilita, u"##########0.000"));
    if (t.temp_fluido_tipo == 5) {
        RigaDati(ctl, "Tipologia di terminali", TipoTerminali(sel.RegolazioneTipoTerminale11300));
        RigaDati(ctl, "Esponente della curva caratteristica dei terminali",
                 Formato(t.temp_fluido_esponente_curva_caratteristica, u"######0.0000"));
        RigaDati(ctl,
                 "Potenza complessiva dei terminali dell'edificio (potenza di progetto/di riferimento alle temperature di "
                 "progetto) [kW]",
                 Formato(t.temp_fluido_potenza_nominale_terminali, u"###,###,##0.00"));
        RigaDati(ctl, "Temperatura di progetto di mandata dell'acqua [°C]", Formato(t.temp_fluido_temperatura_mandata, u"######0.0"));
        RigaDati(ctl, "Temperatura di progetto di ritorno dell'acqua [°C]", Formato(t.temp_fluido_temperatura_ritorno, u"######0.0"));
        RigaDati(ctl, "Modalità di regolazione", TipoRegolazione(sel.RegolazioneTipo11300));
        RigaDati(ctl, "Temperatura di set-point ambiente dove sono installati i terminali [°C]",
                 Formato(t.temp_fluido_temperatura_setpoint, u"######0.0"));
        RigaDati(ctl, "Portata d'acqua nei terminali (totale per l'intero edificio) [kg/h]", Formato(t.portata_acqua, u"#########0"));
    }
    ChiudiTabellaDueColonne(ctl);
}

Mesi Serie(const std::function<float(int)> &v, float divisore = 1)
{
    Mesi r{};
    for (int m = 1; m <= 12; ++m)
        r[std::size_t(m)] = v(m) / divisore;
    return r;
}

void RigaMesi(C &ctl, const QString &etichetta, const Mesi &v, QString formato, bool trattino)
{
    ScriviRigaValoriMensili(ctl, v, etichetta, false, formato, trattino);
}

void MesiTratto(C &ctl, int s, const Tubazione &t, const UnitaEnergia &u)
{
    IniziaTabellaMensileConLarghezza(ctl, 1000);
    std::vector<int> zone;
    if (t.temp_fluido_tipo_regolazione != 0)
        for (int z = 1; z <= MaxZoneTermiche; ++z)
            if (SlotUsato(ZoneTermiche[std::size_t(z)].usato))
                zone.push_back(z);
    const ImpiantoRiscaldamento &i = VistaRisultati().Impianto();
    const auto temperatura = [&](const TuboZonaMese &v, int z) { return Serie([&](int m) { return v(s, z, m); }); };
    if (!zone.empty()) {
        for (int z : zone) {
            const QString verso = QStringLiteral(" verso z. term. ") + NumeroConSegno(z) + QStringLiteral(" [°C]");
            RigaMesi(ctl, QStringLiteral("T. media del fluido") + verso, temperatura(i.T_media_tubo, z), FTemperature, true);
            RigaMesi(ctl, QStringLiteral("T. di ritorno all'i-esimo tratto") + verso, temperatura(i.T_ritorno_tubo, z), FTemperature, true);
            RigaMesi(ctl, QStringLiteral("T. di mandata all'i-esimo tratto") + verso, temperatura(i.T_mandata_tubo, z), FTemperature, true);
            RigaMesi(ctl, QStringLiteral("T. nell'ambiente di passaggio") + verso, temperatura(i.T_ambiente_tubo, z), FTemperature, true);
        }
    } else {
        RigaMesi(ctl, QStringLiteral("T. media del fluido [°C]"), temperatura(i.T_media_tubo, 1), FTemperature, true);
        RigaMesi(ctl, QStringLiteral("T. di ritorno all'i-esimo tratto [°C]"), temperatura(i.T_ritorno_tubo, 1), FTemperature, true);
        RigaMesi(ctl, QStringLiteral("T. di mandata all'i-esimo tratto [°C]"), temperatura(i.T_mandata_tubo, 1), FTemperature, true);
        RigaMesi(ctl, QStringLiteral("T. nell'ambiente di passaggio [°C]"), temperatura(i.T_ambiente_tubo, 1), FTemperature, true);
    }
    const auto diTubo = [&](const TubiMesi &v) { return [&v, s](int m) { return v[std::size_t(s)][std::size_t(m)]; }; };
    RigaMesi(ctl, QStringLiteral("Diff. di temperatura eff. tra mandata e ritorno [°C]"), Serie(diTubo(i.DT_tubo)), FTemperature, true);
    if (t.temp_fluido_tipo != 5)
        return;
    const auto energia = [&](const QString &etichetta, const std::function<float(int)> &v) {
        RigaMesi(ctl, etichetta, Serie(v, u.divisore), u.formato, false);
    };
    const QString unita = QLatin1Char(' ') + u.etichetta;
    if (!zone.empty()) {
        for (int z : zone) {
            const QString verso = QStringLiteral(" verso z.t. ") + NumeroConSegno(z) + unita;
            const auto perTubo = [&](const TuboZonaMese &v) { return [&v, s, z](int m) { return v(s, z, m); }; };
            energia(QStringLiteral("Qd,out") + verso, [&i, z](int m) { return i.Q_e_in[std::size_t(m)][std::size_t(z)]; });
            energia(QStringLiteral("Qd,l") + verso, perTubo(i.Qd_l_tubo_zona));
            energia(QStringLiteral("Qd,l,rb") + verso, perTubo(i.Qd_l_rb_tubo_zona));
            energia(QStringLiteral("Qd,l,rh") + verso, perTubo(i.Qd_l_rh_tubo_zona));
            RigaMesi(ctl, QStringLiteral("FC u,e,x verso z.t.") + NumeroConSegno(z) + QLatin1Char(' '),
                     Serie(diTubo(i.FC_uex_tubo)), FCarico, true);
        }
    } else {
        energia(QStringLiteral("Qd,out") + unita, [&i](int m) { return i.Qd_out_Mese[std::size_t(m)]; });
        energia(QStringLiteral("Qd,l") + unita, diTubo(i.Qd_l_tubo));
        energia(QStringLiteral("Qd,l,rb") + unita, diTubo(i.Qd_l_rb_tubo));
        energia(QStringLiteral("Qd,l,rh") + unita, diTubo(i.Qd_l_rh_tubo));
        RigaMesi(ctl, QStringLiteral("FC u,e,x"), Serie(diTubo(i.FC_uex_tubo)), FCarico, true);
    }
}

void TabellaEdificio(C &ctl, const UnitaEnergia &u)
{
    IniziaTabellaMensile(ctl, QStringLiteral("Fabbisogno energetico (") + u.etichetta + QStringLiteral("  dove non diversamente indicato)"),
                         QString(), true, -1);
    const ImpiantoRiscaldamento &i = VistaRisultati().Impianto();
    // Only the network calculation has a loss of its own; with the tabulated efficiency the loss is the
    // one that efficiency implies, the same the net row shows.
    const bool rete = DatiProgetto.tipo_calcolo_etad == 2;
    const std::pair<const char *, const SerieMesi *> righe[] = {
        {"Fabbisogno in uscita alla distribuzione Qd,out", &i.Qd_out_Mese},
        {"Perdite di distribuzione Qd,l", rete ? &i.Qd_l_mese : &VistaRisultati().AcsRinnovabili().Q_l_d_mese},
        {"Perdite di distribuzione recuperate Qd,l,rh", &i.Qd_l_rh_mese},
        {"Perdite recuperate dagli aux di distribuzione Qd,l,rh,aux", &VistaRisultati().TraPassi().Ene_ele_pompa_collegamento_recuperata},
        {"Perdite di distribuzione nette Qd,rh", &i.Qd_rh_netto}};
    for (const auto &[etichetta, v] : righe) {
        DatiDocumento.CelleRiga[1] = QString::fromUtf8(etichetta);
        float somma = 0;
        for (int m = 1; m <= 12; ++m) {
            DatiDocumento.CelleRiga[m + 1] = FormatoValore((*v)[std::size_t(m)] / u.divisore, u.formato);
            somma += (*v)[std::size_t(m)];
        }
        DatiDocumento.CelleRiga[14] = FormatoValore(somma / u.divisore, u.formato);
        ScriviRigaMensile(ctl, true, false, false);
    }
    ChiudiTabellaMensile(ctl, true);
    ctl.InserisciTesto(QStringLiteral("\r\n\r\n"));
}

} // namespace

void GeneraDocumentoDistribuzione(ControlloTesto &ctl)
{
    LunghezzaPrevistaDocumento = 22000;
    const UnitaEnergia u = UnitaEnergiaDocumento();
    IniziaDocumento(ctl);
    Salta([&] {
        ctl.SetGrassetto(true);
        ctl.SetInterlinea(100);
        ctl.SetAllineamento(2);
        ctl.SetDimensioneFont(16);
        ctl.InserisciTesto(QStringLiteral("Sottosistema di distribuzione\r\n\r\n"));
        ctl.SetGrassetto(false);
        ctl.SetDimensioneFont(10);
        ctl.SetAllineamento(0);
    });
    Salta([&] { TabellaEdificio(ctl, u); });
    for (int s = 1; s <= MaxTubazioni; ++s) {
        const Tubazione &t = elementi_rete[std::size_t(s)];
        if (!SlotUsato(t.usato))
            continue;
        Salta([&] {
            ctl.SetGrassetto(true);
            ctl.SetDimensioneFont(10);
            ctl.InserisciTesto(QStringLiteral("Tratto di tubazione ") + NumeroConSegno(s) + QStringLiteral(" - ") + t.descrizione +
                               QStringLiteral("\r\n"));
            ctl.SetGrassetto(false);
        });
        Salta([&] { DatiTratto(ctl, t); });
        Salta([&] {
            MesiTratto(ctl, s, t, u);
            ChiudiTabellaStagione(ctl);
            ctl.InserisciTesto(QStringLiteral("\r\n"));
        });
    }
    ConcludiDocumento(ctl);
}
