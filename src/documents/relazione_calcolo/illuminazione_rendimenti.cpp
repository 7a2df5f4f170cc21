// The lighting detail of the lighting zones with their own system, and the monthly efficiencies of
// the heating subsystems.
#include "documents/relazione_calcolo/relazione_calcolo.h"
#include "documents/relazione_calcolo/voci.h"

#include "documents/celle.h"
#include "documents/documento.h"
#include "documents/tabelle.h"
#include "engine/nomi_risultati.h"
#include "engine/stato_servizi.h"
#include "engine/vista_risultati.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"

#include <array>
#include <vector>

namespace {

const QString CRLF = QStringLiteral("\r\n");
using Mesi = std::array<float, 13>;

void Intestazione(ControlloTesto &ctl, const char *testo) { relazione::IntestazioneCapitolo(ctl, QString::fromUtf8(testo)); }

void Titolo(ControlloTesto &ctl, const QString &testo)
{
    ctl.SetGrassetto(true);
    ctl.SetDimensioneFont(10);
    ctl.InserisciTesto(testo + CRLF);
    ctl.SetGrassetto(false);
}

void RigaEnergia(ControlloTesto &ctl, const Mesi &v, const QString &etichetta, bool grassetto)
{
    QString formato;
    ScriviRigaValoriMensili(ctl, v, etichetta, grassetto, formato, false);
}

Mesi Colonna(const MesiZone &s, int z)
{
    Mesi v{};
    for (size_t m = 1; m <= 12; ++m)
        v[m] = s[m][size_t(z)];
    return v;
}

bool Partecipa(const ZonaIlluminazione &z)
{
    return z.usato == QLatin1String("S") && z.impianto_installato_illuminazione == 1;
}

// One table of a lighting zone quantity: a row per zone that takes part and the section's total.
void TabellaZone(ControlloTesto &ctl, const QString &titolo, const MesiZone &serie, const QString &totale, Mesi &generale)
{
    Titolo(ctl, titolo);
    IniziaTabellaMensileConLarghezza(ctl, 1600);
    Mesi sezione{};
    for (int i = 1; i <= MaxZoneIlluminazione; ++i) {
        const ZonaIlluminazione &z = ZoneIlluminazione[size_t(i)];
        if (!Partecipa(z))
            continue;
        const Mesi riga = Colonna(serie, i);
        for (size_t m = 1; m <= 12; ++m) {
            sezione[m] += riga[m];
            generale[m] += riga[m];
        }
        RigaEnergia(ctl, riga, QString::number(i) + QStringLiteral(": ") + z.descrizione, false);
    }
    RigaEnergia(ctl, sezione, totale, true);
    ChiudiTabellaStagione(ctl);
    ctl.InserisciTesto(CRLF);
}

void TabellaRendimento(ControlloTesto &ctl, const QString &titolo, const SerieMesi &serie)
{
    Titolo(ctl, titolo);
    IniziaTabellaMensileSenzaTotale(ctl);
    QString formato;
    ScriviRigaValoriMensiliSemplice(ctl, serie, QStringLiteral("Globale"), false, formato);
    ChiudiTabellaStagioneSenzaTotale(ctl);
    ctl.InserisciTesto(CRLF);
}

void TabellaRendimentoZone(ControlloTesto &ctl, const char *titolo, const MesiZone &serie)
{
    Titolo(ctl, QString::fromUtf8(titolo));
    IniziaTabellaMensileSenzaTotale(ctl);
    std::vector<int> zone;
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        if (ZoneTermiche[size_t(z)].usato == QLatin1String("S"))
            zone.push_back(z);
    ctl.PrevediRighe(DatiDocumento.IdTabellaCorrente, int(zone.size()));
    for (const int z : zone) {
        QString formato;
        ScriviRigaValoriMensiliSemplice(ctl, Colonna(serie, z), QStringLiteral("Zona ") + QString::number(z), false,
                                        formato);
        Salta([&] { ctl.InserisciTesto(CRLF); });
    }
    ChiudiTabellaStagioneSenzaTotale(ctl);
    ctl.InserisciTesto(CRLF);
}

} // namespace

void ScriviCapitoloIlluminazione(ControlloTesto &ctl)
{
    const QString u = ambienteDocumenti().u_misura() + QLatin1Char(']');
    Mesi generale{};
    Salta([&] { Intestazione(ctl, "Fabbisogno energetico -  Dettaglio illuminazione"); });
    Salta([&] {
        TabellaZone(ctl, QStringLiteral("Illuminazione artificiale Qa [") + u, VistaRisultati().Servizi().illuminazione.EnergiaIlluminazioneZone,
                    QStringLiteral("Totale Qa"), generale);
    });
    Salta([&] {
        TabellaZone(ctl, QStringLiteral("Illuminazione parassita Qp [") + u, VistaRisultati().Servizi().illuminazione.EnergiaParassitaZone,
                    QStringLiteral("Totale Qp"), generale);
    });
    Salta([&] {
        Titolo(ctl, QStringLiteral("Illuminazione esterna Qe [") + u);
        IniziaTabellaMensileConLarghezza(ctl, 1600);
        Mesi esterna{};
        for (size_t m = 1; m <= 12; ++m) {
            esterna[m] = VistaRisultati().Servizi().illuminazione.EnergiaIlluminazioneEsterna[m];
            generale[m] += esterna[m];
        }
        RigaEnergia(ctl, esterna, QStringLiteral("Esterno"), false);
        ChiudiTabellaStagione(ctl);
        ctl.InserisciTesto(CRLF);
    });
    Salta([&] {
        Titolo(ctl, QStringLiteral("Illuminazione totale [") + u);
        IniziaTabellaMensileConLarghezza(ctl, 1600);
        RigaEnergia(ctl, generale, QStringLiteral("Qa+Qp+Qe"), true);
        ChiudiTabellaStagione(ctl);
        ctl.InserisciTesto(CRLF);
    });
}

QString TitoloRendimentoGenerazione(const QString &tipog, int metodo, bool rinnovabili, bool *scrivi)
{
    const QString t = tipog.trimmed();
    *scrivi = true;
    if (t == QLatin1String("C")) {
        switch (metodo) {
        case 0: return QStringLiteral("Rendimento di generazione - UNI/TS 11300-02:2014 (Valori precalcolati)");
        case 1: return QStringLiteral("Rendimento di generazione - UNI/TS 11300-02:2014 Appendice B2 (Direttiva 93/42/CEE)");
        case 2: return QStringLiteral("Rendimento di generazione - UNI/TS 11300-02:2014 Appendice B3");
        default: return {};
        }
    }
    if (t == QLatin1String("P") || t == QLatin1String("T"))
        return QStringLiteral("COP Pompa di calore");
    if ((t == QLatin1String("A") || t == QLatin1String("B")) && rinnovabili)
        return QStringLiteral("Rendimento di generazione");
    *scrivi = false;
    return {};
}

void ScriviCapitoloRendimenti(ControlloTesto &ctl)
{
    const auto &d = DatiProgetto;
    Salta([&] { Intestazione(ctl, "Rendimenti termici"); });
    Salta([&] { TabellaRendimentoZone(ctl, "Rendimento di emissione", VistaRisultati().Impianto().rendimento_emissioneMese); });
    Salta([&] { TabellaRendimentoZone(ctl, "Rendimento di regolazione", VistaRisultati().Impianto().rendimento_regolazioneMese); });
    Salta([&] { TabellaRendimento(ctl, QStringLiteral("Rendimento di distribuzione"), VistaRisultati().AcsRinnovabili().rendimento_distribuzione_mese_riepilogo); });
    const bool rinnovabili =
        d.rinnovabili_teleriscaldamento != 0 || d.rinnovabili_biomasse != 0 || d.rinnovabili_cogenerazione != 0;
    bool scrivi = false;
    const QString titolo = TitoloRendimentoGenerazione(d.tipog, d.tipo_calcolo_rendimento_generazione, rinnovabili, &scrivi);
    if (!scrivi)
        return;
    const QString t = d.tipog.trimmed();
    const bool pompa = t == QLatin1String("P") || t == QLatin1String("T");
    Salta([&] { TabellaRendimento(ctl, titolo, pompa ? VistaRisultati().PompeCalore().pdc.COP_medio_mensile : VistaRisultati().Impianto().rendimento_generazione_mese); });
}
