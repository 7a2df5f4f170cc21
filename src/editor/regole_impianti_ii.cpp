#include "editor/regole_impianti_ii.h"

#include "dialogs/fornitore_dialoghi.h"
#include "editor/regole_impianti.h"
#include "model/elenco_zone.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "model/progetto.h"
#include "platform/valori.h"
#include "servizi_finestre/frm_msg_box.h"
#include "servizi_finestre/variabili_avvio.h"

#include <algorithm>
#include <cmath>

bool AggiornamentoZoneBiomasse = false;

namespace {

// The answer of a dialog that answers through its result text: empty when cancelled.
QString Esito(const RispostaDialogo &r)
{
    const QString e = r.valori.value(QStringLiteral("esito")).toString();
    return r.confermata ? e : QString();
}

bool ZonaInUso(int n)
{
    return n >= 1 && n <= MaxZoneTermiche && ZoneTermiche[std::size_t(n)].usato == QLatin1String("S");
}

} // namespace

EffettiControlli RegolaMetodoDistribuzione(int indice, bool dallUtente)
{
    EffettiControlli e;
    const bool analitico = indice == 2;
    e.Mostra(QStringLiteral("C1Tab6Distribuzione"), analitico);
    if (analitico) {
        e.seguiti.push_back(QStringLiteral("MostraGrigliaRete"));
        e.seguiti.push_back(QStringLiteral("MostraGrigliaReteACS"));
    }
    if (dallUtente) {
        DatiProgetto.tipo_calcolo_etad = indice;
        SegnalaProgettoModificato();
    }
    return e;
}

EffettiControlli SceltaRendimentoDistribuzione()
{
    EffettiControlli e;
    const QString risposta = Esito(fornitoreDialoghi().Mostra(QStringLiteral("frmDistribuzione"), {}));
    if (risposta.isEmpty())
        return e;
    const std::optional<double> v = LeggiNumero(risposta);
    if (!v)
        return e;
    DatiProgetto.etad_11300_2 = float(*v);
    e.Testo(QStringLiteral("Text1(41)"), Formato(DatiProgetto.etad_11300_2, u"0.000"));
    SegnalaProgettoModificato();
    return e;
}

std::optional<int> ContaZoneIlluminazioneDaRisposta(const QString &risposta)
{
    if (risposta.trimmed().isEmpty())
        return 0;
    const std::optional<double> v = LeggiNumero(risposta);
    if (!v)
        return std::nullopt;
    if (*v < 0) {
        MostraMessaggioStato(QStringLiteral("Il numero delle zone non può essere negativo"));
        return std::nullopt;
    }
    // A half goes to the even neighbour, as every whole number typed into the program: 2,5 gives 2.
    const double arrotondato = ArrotondaInteroPari(*v);
    return arrotondato > MaxZoneIlluminazione ? MaxZoneIlluminazione : int(arrotondato);
}

bool ElencoZoneIlluminazione()
{
    if (ContaZoneTermiche() == 0) {
        messaggi().Mostra(QStringLiteral("Occorre definire almeno una zona termica"), Pulsanti::Ok, Icona::Avviso,
                          QString::fromLatin1(TitoloApplicazione));
        return false;
    }
    const QString offerta = QString::number(DatiProgetto.numero_zone_illuminazione);
    EsitoDialogo = offerta;
    QVariantMap in{{QStringLiteral("esito"), offerta},
                   {QStringLiteral("testo"), offerta},
                   {QStringLiteral("etichetta"), QStringLiteral("Numero delle zone per l'illuminazione interna")},
                   {QStringLiteral("titolo"), QString::fromLatin1(TitoloApplicazione)}};
    const QString risposta = Esito(fornitoreDialoghi().Mostra(QStringLiteral("inboxs"), in));
    const std::optional<int> n = ContaZoneIlluminazioneDaRisposta(risposta);
    if (!n)
        return false;
    DatiProgetto.numero_zone_illuminazione = *n;
    if (*n == 0)
        return false;
    fornitoreDialoghi().Mostra(QStringLiteral("frmZoneIlluminazione"), {});
    return true;
}

EffettiControlli SceltaFattorePicco()
{
    EffettiControlli e;
    EsitoDialogo.clear();
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("frmFotovPicco"), {});
    if (Esito(r).isEmpty() || !r.valori.contains(QStringLiteral("ValoreEsitoDialogo")))
        return e;
    DatiProgetto.rinnovabili_fv_Kpv = r.valori.value(QStringLiteral("ValoreEsitoDialogo")).toFloat();
    e.Testo(QStringLiteral("Text1(72)"), Formato(DatiProgetto.rinnovabili_fv_Kpv, u"#####0.000"));
    SegnalaProgettoModificato();
    return e;
}

std::vector<CasellaZonaBiomasse> CaselleZoneBiomasse()
{
    std::vector<CasellaZonaBiomasse> v;
    for (int n = 1; n <= MaxZoneTermiche; ++n)
        if (ZonaInUso(n))
            v.push_back({n, QStringLiteral("Zona %1 - %2").arg(n).arg(ZoneTermiche[std::size_t(n)].Note.trimmed())});
    return v;
}

std::vector<int> ZoneBiomasseServite(const QString &elenco)
{
    std::vector<int> v;
    for (const int n : NumeriElencoZone(elenco))
        if (ZonaInUso(n) && std::find(v.begin(), v.end(), n) == v.end())
            v.push_back(n);
    std::sort(v.begin(), v.end());
    return v;
}

QString ElencoZoneBiomasse(const std::vector<int> &spuntate)
{
    QString s;
    for (int n = 1; n <= MaxZoneTermiche; ++n)
        if (ZonaInUso(n) && std::find(spuntate.begin(), spuntate.end(), n) != spuntate.end())
            s += QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
    return s;
}

EffettiControlli RegolaFunzionamentoCogenerazione(int modo)
{
    EffettiControlli e;
    if (modo != 0 && modo != 1)
        return e;
    const bool variabile = modo == 1;
    e.Mostra(QStringLiteral("PictureReseCoge"), variabile);
    e.Mostra(QStringLiteral("LabelGraficoCoge"), variabile);
    e.Abilita(QStringLiteral("ComboCogeTipoCurve"), variabile);
    e.Abilita(QStringLiteral("CommandCalcola(7)"), variabile);
    if (variabile)
        e.seguiti.push_back(QStringLiteral("DisegnaCurveCogeneratore"));
    return e;
}
