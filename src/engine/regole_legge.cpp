#include "engine/regole_legge.h"

#include "engine/ambiente_calcolo.h"
#include "engine/calcolo.h"
#include "engine/indici_verifiche.h"
#include "engine/nomi_risultati.h"
#include "engine/riferimento.h"
#include "engine/slot_in_uso.h"
#include "engine/stato_calcolo.h"
#include "engine/verifiche_componenti.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include <QLocale>

#include <algorithm>

namespace {

QDate Giorno(int aaaammgg) { return QDate(aaaammgg / 10000, aaaammgg / 100 % 100, aaaammgg % 100); }

QString TestoData(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// Renewable obligations, one row per period of permit requests (days inclusive). Shares as
// fractions; the power is P = S / K where K is given, else P = k S.
struct RegolaRinnovabili {
    int dal, al;
    const char *decreto;
    float acs_nuovo, totale_nuovo;         // new buildings (and, before D.Lgs. 5/2026, relevant renovations)
    float acs_primo, totale_primo;         // first-level major renovations
    float clima_secondo;                   // second-level renovations and plant renovations: heating + cooling
    float K;                               // P = S / K
    float k_nuovo, k_esistente;            // P = k S
    // Public buildings: a factor on the shares, then points added to them, and a factor on P.
    float fattore_pubblici, punti_pubblici, potenza_pubblici;
    // D.Lgs. 28/2011 All. 3: the shares "non possono essere assolti tramite impianti da fonti
    // rinnovabili che producano esclusivamente energia elettrica la quale alimenti, a sua volta,
    // dispositivi o impianti per la produzione di acqua calda sanitaria, il riscaldamento e il
    // raffrescamento": the on-site PV's electricity does not count toward them.
    bool fotovoltaico_escluso = false;
    // D.Lgs. 28/2011 All. 3: the shares are not asked of a building on a district network, read as the
    // network giving the whole heat of its heating and hot water.
    bool esonero_teleriscaldamento = false;
    // D.Lgs. 28/2011 art. 11 c. 1: in the zones A of DM 1444/1968 "le soglie percentuali di cui
    // all'Allegato 3 sono ridotte del 50 per cento"; the power is not a percentage and stays.
    bool dimezzate_centro_storico = false;
};

constexpr RegolaRinnovabili TabellaRinnovabili[] = {
    // D.Lgs. 28/2011 Allegato 3 § 1 a) and § 3 a): titles requested from 31/5/2012 to 31/12/2013. § 6:
    // for public buildings the obligations "sono incrementati del 10%".
    {20120531, 20131231, "D.Lgs. 28/2011 All. 3", 0.50f, 0.20f, 0.50f, 0.20f, 0, 80, 0, 0, 1.10f, 0, 1.10f,
     true, true, true},
    // § 1 b) and § 3 b): from 1/1/2014 to 31/12/2016.
    {20140101, 20161231, "D.Lgs. 28/2011 All. 3", 0.50f, 0.35f, 0.50f, 0.35f, 0, 65, 0, 0, 1.10f, 0, 1.10f,
     true, true, true},
    // DL 244/2016 (L. 19/2017) moved the 50 % step of § 1 c) from 1/1/2017 to 1/1/2018; the power's
    // step of § 3 c) stayed at 1/1/2017.
    {20170101, 20171231, "D.Lgs. 28/2011 All. 3 (DL 244/2016)", 0.50f, 0.35f, 0.50f, 0.35f, 0, 50, 0, 0, 1.10f, 0,
     1.10f, true, true, true},
    // § 1 c) and § 3 c): from 1/1/2018 to the day before D.Lgs. 199/2021 All. III applies.
    {20180101, 20220612, "D.Lgs. 28/2011 All. 3", 0.50f, 0.50f, 0.50f, 0.50f, 0, 50, 0, 0, 1.10f, 0, 1.10f,
     true, true, true},
    // D.Lgs. 199/2021 Allegato III § 1-3: titles requested 180 days after 15/12/2021; public buildings
    // 65 % and 65 %, and a power 10 % higher. Its own words on the electricity that may not meet the
    // shares, and on the district networks ("efficiente", which the project does not say), are not
    // applied here: the on-site PV counts and a district-heated building is asked the shares. Its
    // art. 26 c. 1-5 carry no halving of the shares in the zones A of DM 1444/1968, and no other text
    // of it that halves them could be read: from this date a building there is asked the whole shares.
    {20220613, 20260802, "D.Lgs. 199/2021 All. III", 0.60f, 0.60f, 0.60f, 0.60f, 0, 0, 0.05f, 0.025f, 1, 0.05f, 1.10f},
    // D.Lgs. 199/2021 Allegato III as replaced by D.Lgs. 5/2026 art. 29 (Sezione B § 1 a-d, § 3, § 5):
    // titles requested 180 days after 4/2/2026.
    {20260803, 99991231, "D.Lgs. 199/2021 All. III (D.Lgs. 5/2026)", 0.60f, 0.60f, 0.40f, 0.40f, 0.15f, 0, 0.05f,
     0.025f, 1, 0.05f, 1.10f},
};

const RegolaRinnovabili *RegolaPerData(const QDate &data)
{
    if (!data.isValid())
        return nullptr;
    for (const RegolaRinnovabili &r : TabellaRinnovabili)
        if (data >= Giorno(r.dal) && data <= Giorno(r.al))
            return &r;
    return nullptr;
}

bool Pubblico() { return DatiProgetto.EdificioPubblico == 1; }

bool EspostaAlPunto(const QString &esposizione)
{
    static const QString punti[] = {QStringLiteral("N"),  QStringLiteral("NE"), QStringLiteral("E"),
                                    QStringLiteral("SE"), QStringLiteral("S"),  QStringLiteral("SO"),
                                    QStringLiteral("O"),  QStringLiteral("NO")};
    const QString e = esposizione.trimmed();
    return std::find(std::begin(punti), std::end(punti), e) != std::end(punti);
}

// The regions' own shares for buildings bound as new (new buildings and relevant renovations), one
// row per period of permit requests (days inclusive).
struct QuotaRegionale {
    RegioneRegole regione;
    int dal, al;
    float acs, totale;
    bool solo_nuove_costruzioni = false;   // not a relevant renovation
    bool non_secondo_livello = false;      // not a relevant renovation of the second level
};

constexpr QuotaRegionale QuoteRegionali[] = {
    // Lombardia: DGR X/3868/2015 puts the nearly-zero-energy requirements in force from 1/1/2016 for
    // new buildings and first-level renovations, so the shares of D.Lgs. 28/2011 All. 3 § 1 c) that
    // DM 26/06/2015 All. 1 § 3.4 b) names. The region's note of 12/1/2017 keeps DL 244/2016's delay of
    // the 50 % "unicamente nei casi di ristrutturazione di edifici con superficie utile superiore a
    // 1.000 mq che non ricadono anche nella definizione di ristrutturazione importante di primo
    // livello": such a renovation keeps the national shares of the date.
    {RegioneRegole::Lombardia, 20160101, 99991231, 0.50f, 0.50f, false, true},
    // Emilia-Romagna, Atto di coordinamento (DGR 1366/2011, 1577/2014, 967/2015, 1715/2016 B.7.1): 35 %
    // of the total from 31/5/2012, 50 % from 1/1/2017 (DL 244/2016 not applied in the region);
    // DGR 1261/2022 from 28/7/2022: 60 % and 60 % to 31/12/2023, 70 % and 70 % from 1/1/2024. Its
    // further 80 % step is not applied: its date could not be read.
    {RegioneRegole::EmiliaRomagna, 20120531, 20161231, 0.50f, 0.35f},
    {RegioneRegole::EmiliaRomagna, 20170101, 20220727, 0.50f, 0.50f},
    {RegioneRegole::EmiliaRomagna, 20220728, 20231231, 0.60f, 0.60f},
    {RegioneRegole::EmiliaRomagna, 20240101, 99991231, 0.70f, 0.70f},
    // Provincia autonoma di Trento, the building regulation in force from 1/10/2022: for new buildings
    // the share of the heat needs "si alza dal 50% al 65%", read as the total's (hot water, heating and
    // cooling); the hot water's own share is not named, the national one stays.
    {RegioneRegole::ProvinciaTrento, 20221001, 99991231, 0, 0.65f, true},
};

const QuotaRegionale *QuotaRegionalePerData(RegioneRegole regione, const QDate &data)
{
    if (regione == RegioneRegole::Nazionale || !data.isValid())
        return nullptr;
    for (const QuotaRegionale &q : QuoteRegionali)
        if (q.regione == regione && data >= Giorno(q.dal) && data <= Giorno(q.al))
            return &q;
    return nullptr;
}

} // namespace

RegioneRegole RegioneRegoleDaNome(const QString &nome)
{
    QString n = nome.trimmed().toLower();
    n.replace(QLatin1Char('-'), QLatin1Char(' '));
    if (n == QLatin1String("lombardia"))
        return RegioneRegole::Lombardia;
    if (n == QLatin1String("emilia romagna"))
        return RegioneRegole::EmiliaRomagna;
    return RegioneRegole::Nazionale;
}

RegioneRegole RegioneRegoleProgetto()
{
    const QString provincia = DatiProgetto.DatiClimatici.provincia.trimmed().toUpper();
    if (provincia == QLatin1String("TN"))
        return RegioneRegole::ProvinciaTrento;
    return RegioneRegoleDaNome(ambienteCalcolo().LeggiRegioneProvincia(DatiProgetto.DatiClimatici.provincia));
}

DataRegole DataRegoleLegge()
{
    // As typed and kept by the project file ("1/1/2014" as well as "01/01/2014"), always day first.
    const std::optional<QDate> richiesta =
        DataDaTesto(DatiProgetto.DataRichiestaTitolo, QLocale(QLocale::Italian, QLocale::Italy));
    if (richiesta && richiesta->isValid())
        return {*richiesta, true};
    return {DataCalcoloInUso(), false};
}

bool RegoleDM28102025(const QDate &data)
{
    // DM 28/10/2025 (GU SG n. 283 of 5/12/2025) replaces Allegati 1 and 2 for titles requested from its
    // entry into force on 3/6/2026.
    return data.isValid() && data >= QDate(2026, 6, 3);
}

QString TestoDataVerifiche()
{
    const DataRegole d = DataRegoleLegge();
    QString testo = d.richiestaTitolo
                        ? QStringLiteral("Verifiche di legge alla data di richiesta del titolo edilizio ")
                        : QStringLiteral("Verifiche di legge alla data del calcolo (data di richiesta del titolo "
                                         "edilizio non indicata) ");
    testo += TestoData(d.data);
    // The decree governs titles requested from 1/10/2015; the program has no other set of requirements:
    // an earlier title is told its regime, and that the checks shown are not that regime's.
    if (RegimeDPR59(d.data))
        testo += QStringLiteral(": regime D.Lgs. 192/2005 e DPR 59/2009, verifiche non eseguite; indici calcolati "
                                "con i requisiti DM 26/06/2015 (decreto applicabile ai titoli richiesti dal 01/10/2015)");
    else
        testo += QStringLiteral(": requisiti DM 26/06/2015");
    const RegolaRinnovabili *r = RegolaPerData(d.data);
    testo += r ? QStringLiteral(", fonti rinnovabili ") + QString::fromUtf8(r->decreto)
               : QStringLiteral(", nessun obbligo di fonti rinnovabili per la data");
    // A building in a historic centre: whether the shares asked are halved, as the report's renewables
    // section says it.
    if (const QString storico = TestoCentroStorico(ObblighiRinnovabiliProgetto(1)); !storico.isEmpty())
        testo += QStringLiteral(". ") + storico;
    return testo;
}

QString TestoCentroStorico(const ObblighiRinnovabili &o)
{
    if (DatiProgetto.centro_storico != 1 || o.decreto.isEmpty())
        return {};
    return o.dimezzate_centro_storico
               ? QStringLiteral("Edificio in zona A (DM 1444/1968): quote percentuali ridotte del 50% (D.Lgs. 28/2011 "
                                "art. 11 c. 1); la potenza elettrica non è ridotta")
               : QStringLiteral("Edificio in zona A (DM 1444/1968): quote percentuali non ridotte (la riduzione del 50% "
                                "del D.Lgs. 28/2011 art. 11 c. 1 non si applica ai titoli richiesti dal 13/06/2022, "
                                "D.Lgs. 199/2021 art. 26)");
}

QString AvvisoDM28102025()
{
    if (!RegoleDM28102025(DataRegoleLegge().data))
        return {};
    return QStringLiteral("Attenzione: per i titoli edilizi richiesti dal 03/06/2026 i requisiti dell'Allegato 1 sono "
                          "quelli del DM 28/10/2025 (GU SG n. 283 del 05/12/2025), le cui tabelle il programma non "
                          "contiene: le verifiche qui riportate sono eseguite con le regole del DM 26/06/2015 e non "
                          "attestano il rispetto del DM 28/10/2025.");
}

bool RegimeDPR59(const QDate &data)
{
    return data.isValid() && data < InizioDM26062015;
}

bool ProvinciaBolzano()
{
    return DatiProgetto.DatiClimatici.provincia.trimmed().toUpper() == QLatin1String("BZ");
}

QString AvvisoProvinciaBolzano()
{
    if (!ProvinciaBolzano())
        return {};
    return QStringLiteral("Attenzione: l'edificio si trova nella Provincia autonoma di Bolzano, dove si applicano le "
                          "norme provinciali (DPP 20 aprile 2020, n. 16): le verifiche e le prestazioni qui riportate sono "
                          "quelle delle norme nazionali, fornite a solo titolo di riferimento.");
}

QStringList AvvisiVerifiche()
{
    QStringList avvisi;
    const QDate data = DataRegoleLegge().data;
    if (RegimeDPR59(data))
        avvisi << QStringLiteral("Attenzione: per i titoli edilizi richiesti prima del 01/10/2015 si applicano il D.Lgs. "
                                 "192/2005 e il DPR 59/2009, le cui verifiche il programma non esegue: le verifiche qui "
                                 "riportate sono quelle del DM 26/06/2015 e non attestano il rispetto del DPR 59/2009.");
    if (const QString bz = AvvisoProvinciaBolzano(); !bz.isEmpty())
        avvisi << bz;
    if (const QString dm = AvvisoDM28102025(); !dm.isEmpty())
        avvisi << dm;
    if (DatiProgetto.edificio_vincolato == 1 && RegolaPerData(data))
        avvisi << QStringLiteral("Edificio vincolato (D.Lgs. 42/2004): gli obblighi di integrazione delle fonti "
                                 "rinnovabili non si applicano ove il progettista evidenzi che il loro rispetto "
                                 "comporta un'alterazione incompatibile con il carattere o l'aspetto dell'edificio (") +
                  ArticoloDerogaVincolo(data) +
                  QStringLiteral("); le verifiche non soddisfatte sono indicate come derogate su dichiarazione del "
                                 "progettista.");
    return avvisi;
}

QString ArticoloDerogaVincolo(const QDate &data)
{
    // D.Lgs. 199/2021 art. 26 replaces D.Lgs. 28/2011 art. 11 for titles from 13/6/2022.
    return data >= QDate(2022, 6, 13) ? QStringLiteral("D.Lgs. 199/2021 art. 26 c. 2")
                                      : QStringLiteral("D.Lgs. 28/2011 art. 11 c. 2");
}

bool DerogaEdificioVincolato(ControlloLegge controllo)
{
    using C = ControlloLegge;
    const bool rinnovabili = controllo == C::QuotaRinnovabileAcs || controllo == C::QuotaRinnovabileTotale ||
                             controllo == C::QuotaRinnovabileClimatizzazione || controllo == C::PotenzaRinnovabile;
    return rinnovabili && DatiProgetto.edificio_vincolato == 1 && RegolaPerData(DataRegoleLegge().data);
}

QString TestoDerogaVincolo()
{
    return QStringLiteral("DEROGA (") + ArticoloDerogaVincolo(DataRegoleLegge().data) + QLatin1Char(')');
}

bool RistrutturazioneRilevante()
{
    const TipoDatiProgetto &d = DatiProgetto;
    return d.area_pavi > 1000 && d.involucro_ristrutturato == 1;
}

GruppoRinnovabili GruppoRinnovabiliAmbito(int ambito2015)
{
    switch (ambito2015) {
    case 0: // Nuova costruzione
    case 3: // Demolizione e ricostruzione: a new building (DM 26/06/2015 § 1.3 a)
    case 4: // Ampliamento: the new part is a new building (§ 1.3 b)
        return GruppoRinnovabili::Nuovo;
    case 5: return GruppoRinnovabili::PrimoLivello;
    case 6: return GruppoRinnovabili::SecondoLivello;
    case 11: return GruppoRinnovabili::ImpiantoTermico;
    case 1: case 2: case 7: case 8: case 9: case 10: return GruppoRinnovabili::Nessuno;
    default: return GruppoRinnovabili::Nuovo;   // no kind chosen: nothing is waived
    }
}

ObblighiRinnovabili ObblighiRinnovabiliPerData(const QDate &data, GruppoRinnovabili gruppo, bool pubblico, float S,
                                               RegioneRegole regione, bool centro_storico)
{
    ObblighiRinnovabili o;
    const RegolaRinnovabili *r = RegolaPerData(data);
    if (!r || gruppo == GruppoRinnovabili::Nessuno)
        return o;
    const bool riforma = r->clima_secondo > 0;   // D.Lgs. 5/2026: the renovations' own shares
    bool come_nuovo = false;   // bound by the new buildings' shares
    // Lombardia binds a first-level renovation that is no relevant renovation to D.Lgs. 28/2011 All. 3
    // all the same (DGR X/3868/2015 from 1/1/2016, DGR XI/2480/2019): its shares and P = S / 50.
    bool primo_livello_lombardia = false;
    switch (gruppo) {
    case GruppoRinnovabili::Nuovo:
        o.acs = r->acs_nuovo;
        o.totale = r->totale_nuovo;
        come_nuovo = true;
        break;
    case GruppoRinnovabili::PrimoLivello:
    case GruppoRinnovabili::SecondoLivello:
        if (!riforma) {
            // Before D.Lgs. 5/2026 a renovation is bound only as a "ristrutturazione rilevante"
            // (D.Lgs. 28/2011 art. 2 c. 1 m: more than 1000 m² with the whole envelope renovated, which
            // either level can be), and then as a new building is (art. 11 c. 1).
            if (RistrutturazioneRilevante()) {
                o.acs = r->acs_nuovo;
                o.totale = r->totale_nuovo;
            } else if (gruppo == GruppoRinnovabili::PrimoLivello && regione == RegioneRegole::Lombardia &&
                       data >= QDate(2016, 1, 1)) {
                primo_livello_lombardia = true;
                o.acs = 0.50f;   // All. 3 § 1 c), whatever the national rule of the date
                o.totale = 0.50f;
            } else {
                return o;
            }
            come_nuovo = true;
        } else if (gruppo == GruppoRinnovabili::PrimoLivello) {
            o.acs = r->acs_primo;
            o.totale = r->totale_primo;
        } else {
            o.climatizzazione = r->clima_secondo;
        }
        break;
    case GruppoRinnovabili::ImpiantoTermico:
        if (!riforma)
            return o;   // before D.Lgs. 5/2026 these works carried no renewable obligation
        o.climatizzazione = r->clima_secondo;
        break;
    case GruppoRinnovabili::Nessuno: break;
    }
    // The national shares of the kind and date, before a region raises them.
    const float nazionali[3] = {o.acs, o.totale, o.climatizzazione};
    // A region's own shares where they ask more than the national rule of the date, public building
    // or not: a region may raise the obligation, never lower it.
    bool regionale = false;
    const QuotaRegionale *q = come_nuovo ? QuotaRegionalePerData(regione, data) : nullptr;
    if (q && q->solo_nuove_costruzioni && gruppo != GruppoRinnovabili::Nuovo)
        q = nullptr;
    if (q && q->non_secondo_livello && gruppo == GruppoRinnovabili::SecondoLivello)
        q = nullptr;
    if (q && (o.acs < q->acs || o.totale < q->totale)) {
        o.acs = std::max(o.acs, q->acs);
        o.totale = std::max(o.totale, q->totale);
        regionale = true;
    }
    if (pubblico) {
        // D.Lgs. 28/2011 All. 3 § 6: "per gli edifici pubblici gli obblighi ... sono incrementati del
        // 10%": the obligation that binds the building, the region's where it asks more (and where the
        // region binds the works to that Allegato). D.Lgs. 199/2021 All. III sets the public buildings'
        // own shares (65 %), which a region's higher share for every building does not raise.
        const float fattore = primo_livello_lombardia ? 1.10f : r->fattore_pubblici;
        const float punti = primo_livello_lombardia ? 0 : r->punti_pubblici;
        float *quote[3] = {&o.acs, &o.totale, &o.climatizzazione};
        for (int i = 0; i < 3; ++i) {
            if (!(*quote[i] > 0))
                continue;
            *quote[i] *= fattore;
            if (punti > 0 && nazionali[i] > 0)
                *quote[i] = std::max(*quote[i], nazionali[i] + punti);
        }
    }
    // D.Lgs. 28/2011 art. 11 c. 1: halved in a historic centre, the regions' shares too, which are
    // the same Allegato's raised. From 13/6/2022 D.Lgs. 199/2021 art. 26 replaces art. 11 with no
    // halving: whatever a region binds the works to, the shares of a building there are whole.
    const bool dimezzate = centro_storico && r->dimezzate_centro_storico;
    if (dimezzate)
        for (float *p : {&o.acs, &o.totale, &o.climatizzazione})
            *p *= 0.5f;
    const bool nuovo = gruppo == GruppoRinnovabili::Nuovo;
    if (primo_livello_lombardia)
        o.K = 50;   // the national rule of the date does not bind it: the region's formula alone
    else if (r->K > 0)
        o.K = r->K;
    else
        o.k = nuovo ? r->k_nuovo : r->k_esistente;
    o.potenza = o.K > 0 ? S / o.K : o.k * S;
    // Lombardia's P = S / 50 where it asks more than the national rule of the date: a region may raise
    // the national obligation, never lower it (from D.Lgs. 199/2021 All. III the national 0.05 S of a
    // new building is the higher).
    if (regione == RegioneRegole::Lombardia && (o.K > 50 || (o.K == 0 && o.k < 1.0f / 50))) {
        o.K = 50;
        o.k = 0;
        o.potenza = S / 50;
        regionale = true;
    }
    if (pubblico) {
        o.fattore = r->potenza_pubblici;
        o.potenza *= o.fattore;
    }
    o.dimezzate_centro_storico = dimezzate;
    o.decreto = QString::fromUtf8(r->decreto);
    if (primo_livello_lombardia)
        o.decreto = QStringLiteral("D.Lgs. 28/2011 All. 3 per disposizione della Regione Lombardia (DGR X/3868/2015, "
                                   "DGR XI/2480/2019)");
    else if (regionale)
        o.decreto += regione == RegioneRegole::Lombardia       ? QStringLiteral(" e disposizioni della Regione Lombardia")
                     : regione == RegioneRegole::EmiliaRomagna ? QStringLiteral(" e disposizioni della Regione Emilia-Romagna")
                                                               : QStringLiteral(" e disposizioni della Provincia autonoma di Trento");
    return o;
}

ObblighiRinnovabili ObblighiRinnovabiliProgetto(float S)
{
    const TipoDatiProgetto &d = DatiProgetto;
    return ObblighiRinnovabiliPerData(DataRegoleLegge().data, GruppoRinnovabiliAmbito(d.ambito2015), Pubblico(), S,
                                      RegioneRegoleProgetto(), d.centro_storico == 1);
}

EsitoRinnovabili EsitoObblighiRinnovabili()
{
    using C = ControlloLegge;
    const int ambito = DatiProgetto.ambito2015;
    const struct {
        C controllo;
        bool verificato;
    } verdetti[] = {
        {C::QuotaRinnovabileAcs, QuotaPerVerifica(QuotaRinnovabile::Acs) >= rinno_perc_acs_lim},
        {C::QuotaRinnovabileTotale, QuotaPerVerifica(QuotaRinnovabile::Totale) >= rinno_perc_tot_lim},
        {C::QuotaRinnovabileClimatizzazione, QuotaPerVerifica(QuotaRinnovabile::Climatizzazione) >= rinno_perc_clima_lim},
        {C::PotenzaRinnovabile, rinno_P_installata >= rinno_P_installata_lim},
    };
    bool dovuti = false, derogati = false;
    for (const auto &v : verdetti) {
        if (!ControlloDovuto(ambito, v.controllo))
            continue;
        dovuti = true;
        if (v.verificato)
            continue;
        if (!DerogaEdificioVincolato(v.controllo))
            return EsitoRinnovabili::NonRispettati;
        derogati = true;
    }
    return derogati ? EsitoRinnovabili::DerogatiVincolo
           : dovuti ? EsitoRinnovabili::Rispettati
                    : EsitoRinnovabili::NessunObbligo;
}

QString DisposizioneRinnovabili(const QDate &data, bool lettera)
{
    const RegolaRinnovabili *r = RegolaPerData(data);
    if (!r)
        return {};
    if (r->clima_secondo > 0)   // the renovations' own shares: D.Lgs. 5/2026
        return QStringLiteral("all’Allegato III del decreto legislativo 8 novembre 2021, n. 199, come sostituito dal "
                              "decreto legislativo 9 gennaio 2026, n. 5");
    if (r->K == 0)   // P = k S: D.Lgs. 199/2021
        return QStringLiteral("all’Allegato III del decreto legislativo 8 novembre 2021, n. 199");
    if (!lettera)
        return QStringLiteral("all'Allegato 3 del decreto legislativo 3 marzo 2011, n. 28");
    // D.Lgs. 28/2011 All. 3 § 1: a) to 31/12/2013, b) from 1/1/2014 (to 31/12/2017 by DL 244/2016), c) after.
    const QString l = data < QDate(2014, 1, 1)   ? QStringLiteral("a)")
                      : data < QDate(2018, 1, 1) ? QStringLiteral("b)")
                                                 : QStringLiteral("c)");
    return QStringLiteral("all’allegato 3, paragrafo 1, lettera ") + l +
           QStringLiteral(", del decreto legislativo 3 marzo 2011, n. 28");
}

bool FotovoltaicoEsclusoDalleQuote(const QDate &data)
{
    const RegolaRinnovabili *r = RegolaPerData(data);
    return r && r->fotovoltaico_escluso;
}

bool EsoneroTeleriscaldamento(const QDate &data)
{
    const RegolaRinnovabili *r = RegolaPerData(data);
    return r && r->esonero_teleriscaldamento;
}

bool ReteCopreInteroFabbisognoCalore()
{
    if (!(energia_teleriscaldamento[0].H > 0))
        return false;
    // The ambient heat of a heat pump and the sun's heat are in the months only.
    float ambiente_H = 0, ambiente_W = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        ambiente_H += energia_primaria_ren_termica_onsite[m].H;
        ambiente_W += energia_primaria_ren_termica_onsite[m].W;
    }
    if (energia_fossile_nearby[0].H > 0 || energia_biomassa[0].H > 0 || ambiente_H > 0)
        return false;
    if (!(Qh_W_tot > 0))
        return true;
    return energia_teleriscaldamento[0].W > 0 && !(energia_fossile_nearby[0].W > 0) &&
           !(energia_biomassa[0].W > 0) && !(ambiente_W > 0);
}

QString TestoControlloNonDovuto(ControlloLegge controllo)
{
    using C = ControlloLegge;
    const bool quota = controllo == C::QuotaRinnovabileAcs || controllo == C::QuotaRinnovabileTotale ||
                       controllo == C::QuotaRinnovabileClimatizzazione;
    if (quota && rinno_quote_non_applicabili)
        return QStringLiteral("Obbligo non applicabile: edificio allacciato a rete di teleriscaldamento");
    return QStringLiteral("Verifica non richiesta");
}

ObblighiRinnovabili QuoteRinnovabiliQuasiZero(const QDate &data)
{
    // DM 26/06/2015 Allegato 1 § 3.4 b): "gli obblighi di integrazione delle fonti rinnovabili nel
    // rispetto dei principi minimi di cui all'Allegato 3, paragrafo 1, lettera c)" of D.Lgs. 28/2011,
    // 50 % and 50 %, whatever the date of the title; from D.Lgs. 199/2021 the new buildings' shares of
    // the date. § 6's 10 % more for public buildings is that paragraph's, which § 3.4 does not name: it
    // raises a public building's own obligation, not the definition of a nearly-zero-energy building.
    ObblighiRinnovabili o = ObblighiRinnovabiliPerData(data, GruppoRinnovabili::Nuovo, false, 0, RegioneRegole::Nazionale);
    const ObblighiRinnovabili c = ObblighiRinnovabiliPerData(QDate(2018, 1, 1), GruppoRinnovabili::Nuovo, false, 0,
                                                             RegioneRegole::Nazionale);
    o.acs = std::max(o.acs, c.acs);
    o.totale = std::max(o.totale, c.totale);
    o.potenza = 0;
    return o;
}

float SuperficieInPianta(QString *origine)
{
    // The floors on the ground give the projection of the building's outline; the walls toward the
    // ground (exposed to a compass point) do not.
    float S = 0;
    for (int i = 1; i <= MaxStruttureEdilizie; ++i) {
        const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(i)];
        if (StrutturaInUso(i) && s.adiacenza == AdiacenzaTerreno && !EspostaAlPunto(s.esposizione))
            S += s.superficie;
    }
    if (S > 0) {
        if (origine)
            *origine = QStringLiteral("strutture verso il terreno");
        return S;
    }
    const TipoDatiProgetto &d = DatiProgetto;
    if (d.numero_piani > 1) {
        if (origine)
            *origine = QStringLiteral("superficie utile divisa per il numero di piani");
        return d.area_pavi / float(d.numero_piani);
    }
    if (origine)
        *origine = QStringLiteral("superficie utile");
    return d.area_pavi;
}

bool ControlloDovuto(int ambito2015, ControlloLegge controllo)
{
    using C = ControlloLegge;
    switch (controllo) {
    case C::QuotaRinnovabileAcs:
    case C::QuotaRinnovabileTotale:
    case C::QuotaRinnovabileClimatizzazione:
    case C::PotenzaRinnovabile: {
        // By the renewable rules of the date, which ask different shares of different kinds.
        // A region raises the national shares and power, and Lombardia binds first-level renovations the
        // national rule does not: asked of the archive only there.
        const QDate data = DataRegoleLegge().data;
        const GruppoRinnovabili gruppo = GruppoRinnovabiliAmbito(ambito2015);
        const bool storico = DatiProgetto.centro_storico == 1;
        ObblighiRinnovabili o = ObblighiRinnovabiliPerData(data, gruppo, Pubblico(), 1, RegioneRegole::Nazionale, storico);
        if (o.decreto.isEmpty() && gruppo == GruppoRinnovabili::PrimoLivello)
            o = ObblighiRinnovabiliPerData(data, gruppo, Pubblico(), 1, RegioneRegoleProgetto(), storico);
        // The district-heated building is not asked the shares; the power stays asked.
        if (controllo != C::PotenzaRinnovabile && rinno_quote_non_applicabili)
            return false;
        if (controllo == C::QuotaRinnovabileAcs)
            return o.acs > 0;
        if (controllo == C::QuotaRinnovabileTotale)
            return o.totale > 0;
        if (controllo == C::QuotaRinnovabileClimatizzazione)
            return o.climatizzazione > 0;
        return o.potenza > 0;
    }
    case C::AreaSolareEstiva:
        // DM 26/06/2015 Allegato 1 App. A Tab. 11 binds titles requested from 1/10/2015; the rules before
        // it (DPR 59/2009) set no limit on the summer solar area.
        return DataRegoleLegge().data >= InizioDM26062015 && ControlloRichiesto(ambito2015, controllo);
    case C::EfficienzaAcs:
        // A plant that is not there has no efficiency to check.
        return ControlloRichiesto(ambito2015, controllo) && DatiProgetto.acqua_calda == 1;
    case C::EfficienzaRaffrescamento:
        return ControlloRichiesto(ambito2015, controllo) && VerificaImpiantoRaffrescamento();
    default:
        return ControlloRichiesto(ambito2015, controllo);
    }
}

bool EdificioQuasiZero()
{
    if (CalcoloNonValido != 0)
        return false;
    // § 3.3 point 2 b): H'T by Tab. 10 for new buildings, Asol,est/Asup utile by Tab. 11, EPH,nd,
    // EPC,nd and EPgl,tot below the reference building's, the efficiencies above its own; § 3.4 a)
    // takes the reference building "con i valori vigenti dal 1° gennaio 2019 per gli edifici pubblici e
    // dal 1° gennaio 2021 per tutti gli altri edifici" whatever the date of the title: the requirements'
    // reference (the building's own plant kinds) on that column, not the class's standard plants.
    const float HT_lim = LimiteH_primo_T(ssuv, DatiProgetto.DatiClimatici.zona_climatica, 0);
    // A ratio over a denominator of 0 has no value and meets no limit.
    if (!(HT_lim > 0) || !H_primo_T_Calcolabile() || H_primo_T > HT_lim)
        return false;
    if (!AreaSolareEstivaCalcolabile() || prestazione_estiva > prestazione_estiva_lim)
        return false;
    if (EP_H_nd > EP_H_nd_rif_qz || EP_C_nd > EP_C_nd_rif_qz || EPI_tot[0].Totale > EP_gl_tot_rif_qz)
        return false;
    if (!EfficienzaVerificata(ServizioEfficienza::Riscaldamento, LimiteEfficienzaQuasiZero(ServizioEfficienza::Riscaldamento)))
        return false;
    if (DatiProgetto.acqua_calda == 1 && !EfficienzaVerificata(ServizioEfficienza::AcquaCalda, LimiteEfficienzaQuasiZero(ServizioEfficienza::AcquaCalda)))
        return false;
    if (VerificaImpiantoRaffrescamento() && !EfficienzaVerificata(ServizioEfficienza::Raffrescamento, LimiteEfficienzaQuasiZero(ServizioEfficienza::Raffrescamento)))
        return false;
    // § 3.4 b): the renewable shares, met where the obligation does not apply to a building on a
    // district network.
    if (rinno_quote_non_applicabili)
        return true;
    const ObblighiRinnovabili q = QuoteRinnovabiliQuasiZero(DataRegoleLegge().data);
    return QuotaPerVerifica(QuotaRinnovabile::Acs) >= q.acs && QuotaPerVerifica(QuotaRinnovabile::Totale) >= q.totale;
}
