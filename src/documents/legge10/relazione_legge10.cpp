// The report's frame and its sections 1 to 4: general information, typology, climate and the
// building's technical data with the envelope checks.
#include "documents/legge10/relazione_legge10.h"

#include "documents/documento.h"
#include "engine/ambiente_calcolo.h"
#include "engine/indici_verifiche.h"
#include "engine/nomi_risultati.h"
#include "engine/regole_legge.h"
#include "engine/vista_risultati.h"
#include "engine/verifiche_componenti.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"
#include "platform/valori.h"
#include "project_file/scrittura_valori.h"

#include <algorithm>
#include <initializer_list>

namespace {

const QString Segnaposto = QStringLiteral("______________________________");

QString OSegnaposto(const QString &testo)
{
    const QString t = testo.trimmed();
    return t.isEmpty() ? Segnaposto : t;
}

QString N(float v, const char *modello) { return Formato(v, QString::fromLatin1(modello)); }

float MediaPositivi(float (*valore)(const ZonaTermica &))
{
    float somma = 0;
    int conta = 0;
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        const ZonaTermica &zona = ZoneTermiche[std::size_t(z)];
        if (!SlotUsato(zona.usato) || valore(zona) <= 0)
            continue;
        somma += valore(zona);
        ++conta;
    }
    return conta ? somma / float(conta) : 0;
}

void SezioneInformazioniGenerali(const StatoRelazione &r)
{
    using F = StatoRelazione;
    const TipoDatiProgetto &d = DatiProgetto;
    r.Titolo(QStringLiteral("1. INFORMAZIONI GENERALI "));
    r.Blocco(QStringLiteral("Comune di ") + d.DatiClimatici.comune.trimmed() + QStringLiteral(" Provincia ") +
             d.DatiClimatici.provincia.trimmed());
    r.Blocco(QStringLiteral("Progetto per la realizzazione di ") + d.progetto.trimmed());
    r.Blocco(QStringLiteral("Edificio pubblico "), F::StessaRiga);
    r.Blocco(d.EdificioPubblico == 1 ? QStringLiteral(" <X> sì <> no") : QStringLiteral("<> sì <X> no"));
    r.Blocco(QStringLiteral("Sito in ") + d.immobile_comune_catasto.trimmed(), F::UnaRiga);
    r.Blocco(QStringLiteral("Sezione: ") + d.immobile_codice_catastale.trimmed(), F::UnaRiga);
    r.Blocco(QStringLiteral("Foglio: ") + d.immobile_foglio.trimmed(), F::UnaRiga);
    r.Blocco(QStringLiteral("Particella: ") + d.immobile_particella.trimmed(), F::UnaRiga);
    QString sub = d.immobile_sub.trimmed();
    for (const QString *s : {&d.immobile_sub2, &d.immobile_sub3, &d.immobile_sub4})
        if (!s->trimmed().isEmpty())
            sub += QLatin1Char('/') + s->trimmed();
    r.Blocco(QStringLiteral("Subalterni: ") + sub, F::UnaRiga);
    r.Blocco(QStringLiteral("Richiesta Permesso di Costruire: n. ____ del _______________"), F::UnaRiga);
    r.Blocco(QStringLiteral("Richiesta Permesso di Costruire / DIA  / SCIA / CIL o CIA n. ______ del _______________"),
             F::UnaRiga);
    r.Blocco(QStringLiteral("Variante Permesso di Costruire / DIA / SCIA / CIL o CIA n. ______ del _______________"));
    r.Blocco(r.Regionale(PassaggioRegionale::Classificazione));
    r.Blocco(d.categoria.trimmed());
    r.Blocco(QStringLiteral("Numero delle unità immobiliari ") + TestoNumeroFile(d.numero_appartamenti));
    r.Blocco(QStringLiteral("Committente(i) ") + d.committente.trimmed());
    r.Blocco(QStringLiteral("Progettista(i) degli impianti di climatizzazione (invernale ed estiva - specificare se "
                            "differenti), dell’isolamento termico e del sistema di ricambio dell’aria dell'edificio"));
    r.Blocco(OSegnaposto(d.progettista));
    r.Blocco(QStringLiteral("Direttore(i) dei lavori degli impianti di climatizzazione (invernale ed estiva - specificare "
                            "se differenti), dell’isolamento termico e del sistema di ricambio dell’aria dell'edificio"));
    r.Blocco(OSegnaposto(d.direttore));
    r.Blocco(QStringLiteral("Progettista(i) dei sistemi di illuminazione dell'edificio ") + Segnaposto);
    r.Blocco(QStringLiteral("Tecnico incaricato per la redazione dell’Attestato di Prestazione Energetica (APE)"));
    const DatiApe &a = d.datiApe;
    QString tecnico = a.Certificazione.trimmed();
    if (tecnico.isEmpty()) {
        tecnico = Segnaposto;
    } else {
        const std::pair<const char *, const QString *> altri[] = {
            {" - ", &a.Certificazione_Indirizzo}, {" Telefono: ", &a.Certificazione_Telefono}, {" Email: ", &a.Certificazione_Email}};
        for (const auto &[etichetta, valore] : altri)
            if (!valore->trimmed().isEmpty())
                tecnico += QLatin1String(etichetta) + valore->trimmed();
    }
    r.Blocco(tecnico);
}

void SezioniTipologiaClima(const StatoRelazione &r)
{
    const TipoDatiClimatici &c = DatiProgetto.DatiClimatici;
    r.Titolo(QStringLiteral("2. FATTORI TIPOLOGICI DELL’EDIFICIO (O DEL COMPLESSO DI EDIFICI)"));
    r.Blocco(QStringLiteral("Gli elementi tipologici da fornire, al solo scopo di supportare la presente relazione "
                            "tecnica, sono costituiti dai primi tre allegati obbligatori di cui al punto 8 della presente "
                            "relazione."));
    r.Titolo(QStringLiteral("3. PARAMETRI CLIMATICI DELLA LOCALITA'"));
    r.Blocco(QStringLiteral("Gradi giorno (della zona d'insediamento, determinati in base al DPR 412/93) GG: ") +
             TestoNumeroFile(c.gradi_giorno));
    // The temperatures are stored in degrees Celsius and written so.
    r.Blocco(QStringLiteral("Temperatura minima di progetto (dell'aria esterna secondo norma UNI 5364 e successivi "
                            "aggiornamenti) °C: ") + N(c.temprif, "#0.0"));
    // No Italian site has a summer design temperature at or below 0 °C: that is a value never set, and
    // gets the blank the design temperatures never set get.
    r.Blocco(QStringLiteral("Temperatura massima estiva di progetto dell'aria esterna secondo norma °C ") +
             (c.temperatura_max_estiva > 0 ? N(c.temperatura_max_estiva, "#0.0") : QStringLiteral("______")));
}

QString Segno(float v, float limite) { return v < limite ? QStringLiteral("<") : v > limite ? QStringLiteral(">") : QStringLiteral("="); }

QString TestoLimiteYie(float limite)
{
    return QLatin1Char(' ') + QString::number(double(limite), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) +
           QStringLiteral(" W/m2°K");
}

// The engine's verdict of one structure: the mass alternative, the limit of the calculation's date,
// no verdict where Yie was never computed.
void RigaYie(const StatoRelazione &r, const RigaParametriDinamici &p)
{
    const QString parete = TestoNumeroFile(p.slot);
    QString riga = QStringLiteral("Valore del modulo della trasmittanza termica periodica YIE  parete ") + parete +
                   QLatin1Char(' ');
    if (p.Yie > 0)
        riga += N(p.Yie, "###,##0.000;-###,##0.000;\\.") + QLatin1Char(' ') + Segno(p.Yie, p.limite) +
                TestoLimiteYie(p.limite);
    else
        riga += QStringLiteral("Non calcolabile");
    r.Blocco(riga);
    QString esito;
    switch (p.esito) {
    case EsitoVerifica::Si: esito = r.Verdetto(true); break;
    case EsitoVerifica::No: esito = r.Verdetto(false); break;
    case EsitoVerifica::NonCalcolabile: esito = QStringLiteral("Non calcolabile"); break;
    case EsitoVerifica::NonRichiesta: esito = QStringLiteral("Verifica non richiesta"); break;
    }
    r.Blocco(QStringLiteral("Verifica parete ") + parete + QStringLiteral(": ") + esito);
}

void VerificheParete(const StatoRelazione &r)
{
    const std::vector<RigaParametriDinamici> righe = VerificheParametriDinamici();
    const auto piana = [](const RigaParametriDinamici &p) { return !p.tipo.startsWith(QLatin1String("verticale")); };
    r.Blocco(QStringLiteral("Tutte le pareti opache verticali ad eccezione di quelle comprese nel quadrante "
                            "nord-ovest/nord/nord-est:"));
    for (const RigaParametriDinamici &p : righe) {
        // Walls facing north carry no limit.
        if (piana(p) || p.limite == 0)
            continue;
        if (p.massa > 0)
            r.Blocco(QStringLiteral("Valore della massa superficiale parete ") + TestoNumeroFile(p.slot) +
                     QStringLiteral(" MS: ") + N(p.massa, "###,###,##0.00") + QLatin1Char(' ') +
                     Segno(p.massa, MassaSuperficialeMinima) + QStringLiteral(" 230 kg/m²"));
        RigaYie(r, p);
    }
    r.Blocco(QStringLiteral("Tutte le pareti opache orizzontali ed inclinate:"));
    for (const RigaParametriDinamici &p : righe)
        if (piana(p))
            RigaYie(r, p);
}

// The shares and the power the rules of the title's date ask, beside those the building reaches, each
// with the verdict the results window gives.
void ObblighiRinnovabiliDelTitolo(const StatoRelazione &r)
{
    const VistaRisultati ris;
    using C = ControlloLegge;
    const ObblighiRinnovabili o = ObblighiRinnovabiliProgetto(ris.Vettori().rinno_S_pianta);
    r.Blocco(QStringLiteral("Obblighi alla data ") + DataRegoleLegge().data.toString(QStringLiteral("dd/MM/yyyy")) +
             QStringLiteral(": ") +
             (o.decreto.isEmpty() ? QStringLiteral("nessun obbligo di integrazione delle fonti rinnovabili") : o.decreto));
    if (const QString storico = TestoCentroStorico(o); !storico.isEmpty())
        r.Blocco(storico);
    const auto limite = [](float v, const char *modello) { return v > 0 ? N(v, modello) : QStringLiteral("-"); };
    const auto quota = [&](const QString &etichetta, QuotaRinnovabile q, float raggiunta, float richiesta, C controllo) {
        r.Blocco(etichetta + N(raggiunta * 100, "##0.00") + QStringLiteral(" - valore minimo (%): ") +
                 limite(richiesta * 100, "##0.00") + QStringLiteral(" - Verifica: ") +
                 r.Verdetto(controllo, QuotaPerVerifica(q) >= richiesta));
    };
    r.Blocco(QStringLiteral("Produzione di energia termica"));
    r.Blocco(QStringLiteral("Indicare la % di copertura tramite il ricorso ad energia prodotta da impianti alimentati da "
                            "fonti rinnovabili, dei consumi previsti per:"));
    quota(QStringLiteral("- acqua calda sanitaria (%): "), QuotaRinnovabile::Acs, ris.Vettori().rinno_perc_acs, ris.Vettori().rinno_perc_acs_lim, C::QuotaRinnovabileAcs);
    quota(QStringLiteral("- acqua calda sanitaria, climatizzazione invernale, climatizzazione estiva (%): "), QuotaRinnovabile::Totale, ris.Vettori().rinno_perc_tot,
          ris.Vettori().rinno_perc_tot_lim, C::QuotaRinnovabileTotale);
    if (ControlloDovuto(DatiProgetto.ambito2015, C::QuotaRinnovabileClimatizzazione))
        quota(QStringLiteral("- climatizzazione invernale, climatizzazione estiva (%): "), QuotaRinnovabile::Climatizzazione,
              ris.Vettori().rinno_perc_clima,
              ris.Vettori().rinno_perc_clima_lim, C::QuotaRinnovabileClimatizzazione);
    r.Blocco(QStringLiteral("Produzione di energia elettrica"));
    r.Blocco(QStringLiteral("Indicare la potenza elettrica degli impianti fotovoltaici (kW): ") +
             N(ris.Vettori().rinno_P_installata, "#####0.0"));
    r.Blocco(QStringLiteral("- superficie in pianta dell'edificio a livello del terreno S (m²): ") +
             N(ris.Vettori().rinno_S_pianta, "#####0.00"));
    QString formula = o.K > 0 ? QStringLiteral("P=(1/K)*S, K = ") + N(o.K, "##0")
                              : QStringLiteral("P=k*S, k = ") + N(o.k, "0.000");
    if (o.fattore != 1)
        formula += QStringLiteral(", incrementata del ") + N((o.fattore - 1) * 100, "##0") +
                   QStringLiteral("% per gli edifici pubblici");
    r.Blocco(QStringLiteral("- potenza elettrica ") + (o.decreto.isEmpty() ? QString() : formula + QLatin1Char(' ')) +
             QStringLiteral("(kW): ") + limite(ris.Vettori().rinno_P_installata_lim, "#####0.0") + QStringLiteral(" - Verifica: ") +
             r.Verdetto(C::PotenzaRinnovabile, ris.Vettori().rinno_P_installata >= ris.Vettori().rinno_P_installata_lim));
}

} // namespace

QString TitoloFontiRinnovabili(const StatoRelazione &r)
{
    const QString disposizione = DisposizioneRinnovabili(DataRegoleLegge().data, false);
    if (r.regione == RegioneRelazione::Lombardia || disposizione.isEmpty())
        return r.Regionale(PassaggioRegionale::FontiRinnovabili);
    return QStringLiteral("Utilizzazione di fonti di energia rinnovabili per la copertura dei consumi di energia termica "
                          "ed elettrica, secondo i principi minimi di integrazione, le modalità e le decorrenze di cui ") +
           disposizione + QLatin1Char('.');
}

namespace {

// Emilia-Romagna's acts by the title's date: DAL 156/2008 (its renewables by DGR 1366/2011) before
// 1/10/2015, DGR 967/2015 from then, as DGR 1261/2022 amended it from 28/7/2022.
QString AttiEmiliaRomagna(const QDate &data)
{
    if (RegimeDPR59(data))
        return QStringLiteral("della deliberazione dell'Assemblea legislativa regionale n. 156/2008, come modificata dalla "
                              "DGR n. 1366/2011");
    if (data >= QDate(2022, 7, 28))
        return QStringLiteral("della DGR n. 967/2015, come modificata dalla DGR n. 1261/2022");
    return QStringLiteral("della DGR n. 967/2015");
}

} // namespace

QString DichiarazioneRispondenza(const StatoRelazione &r)
{
    const QDate data = DataRegoleLegge().data;
    const QString progetto = QStringLiteral("il progetto relativo alle opere di cui sopra è rispondente alle prescrizioni ");
    // The act in force where the building stands at the title's date: the province of Bolzano's own;
    // before 1/10/2015 DPR 59/2009 (in Lombardia DGR VIII/8745/2008); Emilia-Romagna's DGR.
    if (ProvinciaBolzano())
        return progetto + QStringLiteral("contenute nel decreto del Presidente della Provincia autonoma di Bolzano 20 "
                                         "aprile 2020, n. 16;");
    if (RegimeDPR59(data)) {
        if (r.regione == RegioneRelazione::Lombardia)
            return progetto + QStringLiteral("contenute nella DGR VIII/8745/2008 e successive modifiche;");
        if (r.regione == RegioneRelazione::EmiliaRomagna)
            return progetto + QStringLiteral("contenute nel decreto legislativo 192/2005 e nell'atto di indirizzo ") +
                   AttiEmiliaRomagna(data) + QLatin1Char(';');
        return progetto + QStringLiteral("contenute nel decreto legislativo 192/2005 e nel decreto del Presidente della "
                                         "Repubblica 2 aprile 2009, n. 59;");
    }
    if (r.regione == RegioneRelazione::EmiliaRomagna)
        return progetto + QStringLiteral("dell'atto di coordinamento tecnico regionale ") + AttiEmiliaRomagna(data) +
               QLatin1Char(';');
    return r.Regionale(PassaggioRegionale::DichiarazioneA);
}

QString DichiarazioneRinnovabili(const StatoRelazione &r)
{
    const QString progetto = QStringLiteral("il progetto relativo alle opere di cui sopra ");
    const QString obblighi = QStringLiteral("gli obblighi di integrazione delle fonti rinnovabili");
    if (r.calcoloNonValido)
        return QStringLiteral("il rispetto degli obblighi di integrazione delle fonti rinnovabili non è verificabile: il "
                              "calcolo non è stato effettuato;");
    const EsitoRinnovabili esito = EsitoObblighiRinnovabili();
    if (esito == EsitoRinnovabili::NessunObbligo)
        return progetto + QStringLiteral("non è soggetto agli obblighi di integrazione delle fonti rinnovabili alla data "
                                         "di richiesta del titolo edilizio;");
    const QDate data = DataRegoleLegge().data;
    if (ProvinciaBolzano())
        return QStringLiteral("il rispetto degli obblighi di integrazione delle fonti rinnovabili è da verificare secondo "
                              "le norme della Provincia autonoma di Bolzano (DPP 20 aprile 2020, n. 16): le verifiche "
                              "della presente relazione sono quelle nazionali, fornite a solo titolo di riferimento;");
    // Emilia-Romagna's shares where they are the ones asked (the region's above the national ones).
    const bool regionaliER = r.regione == RegioneRelazione::EmiliaRomagna &&
                             ObblighiRinnovabiliProgetto(1).decreto.contains(QStringLiteral("Emilia-Romagna"));
    const QString disposizione =
        r.regione == RegioneRelazione::Lombardia
            ? QStringLiteral("secondo i principi minimi contenuti nel decreto attuativo della DGR 3868 del 17.7.2015")
        : regionaliER ? QStringLiteral("secondo i requisiti minimi e le decorrenze ") + AttiEmiliaRomagna(data)
                      : QStringLiteral("secondo i principi minimi e le decorrenze di cui ") + DisposizioneRinnovabili(data);
    if (esito == EsitoRinnovabili::DerogatiVincolo)
        return progetto + QStringLiteral("è soggetto agli obblighi di integrazione delle fonti rinnovabili ") + disposizione +
               QStringLiteral(": trattandosi di edificio vincolato ai sensi del D.Lgs. 42/2004, gli obblighi non "
                              "soddisfatti non si applicano per l'incompatibilità con il carattere o l'aspetto "
                              "dell'edificio illustrata dal progettista nella sezione 7 (") +
               ArticoloDerogaVincolo(data) + QStringLiteral(");");
    if (esito == EsitoRinnovabili::Rispettati)
        return progetto + QStringLiteral("rispetta ") + obblighi + QLatin1Char(' ') + disposizione + QLatin1Char(';');
    return progetto + QStringLiteral("non rispetta ") + obblighi + QLatin1Char(' ') + disposizione +
           QStringLiteral(": le verifiche delle fonti rinnovabili della presente relazione non sono soddisfatte;");
}

namespace {

void ParteSchema1(const StatoRelazione &r)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const char *fissi[] = {
        "Adozione di misuratori d’energia (Energy Meter) <> sì <> no",
        "Se “sì” descrizione e caratteristiche principali",
        "______________________________",
        "Adozione di sistemi di contabilizzazione diretta del calore <> sì <> no",
        "Adozione di sistemi di contabilizzazione diretta del freddo <> sì <> no",
        "Adozione di sistemi di contabilizzazione diretta dell’A.C.S. <> sì <> no",
        "Se “no” riportare le ragioni tecnico-economiche che hanno portato al non utilizzo e definire quale sistema di "
        "contabilizzazione è stato utilizzato:",
        "______________________________",
    };
    for (const char *t : fissi)
        r.Blocco(QString::fromUtf8(t));
    r.Blocco(TitoloFontiRinnovabili(r));
    ObblighiRinnovabiliDelTitolo(r);
    const bool fv = d.rinnovabili_fotovoltaico == 1;
    const QString vuoto = QStringLiteral("__________");
    r.Blocco(QStringLiteral("- superficie complessiva dei moduli S (m²): ") + (fv ? N(d.rinnovabili_fv_sup_tot, "#####0.00") : vuoto));
    r.Blocco(QStringLiteral("- fattore di potenza di picco (kW/m²) : ") + (fv ? N(d.rinnovabili_fv_Kpv, "#####0.000") : vuoto));
    r.Blocco(QStringLiteral("- potenza elettrica (kW) : ") +
             (fv ? N(d.rinnovabili_fv_Kpv * d.rinnovabili_fv_sup_tot, "#####0.0") : vuoto));
    const char *altri[] = {
        "Descrizione e potenza degli impianti alimentati da fonti rinnovabili: ",
        "______________________________",
        "Adozione sistemi di regolazione automatica della temperatura ambiente singoli locali o nelle zone termiche "
        "servite da impianti di climatizzazione invernale <> sì <> no",
        "Adozione sistemi di compensazione climatica nella regolazione automatica della temperatura ambiente singoli "
        "locali o nelle zone termiche servite da impianti di climatizzazione invernale <> sì <> no",
        "Se “no” documentare le ragioni tecniche che hanno portato alla non utilizzazione:",
        "______________________________",
        "Valutazione sull’efficacia dei sistemi schermanti delle superfici vetrate sia esterni che interni presenti:",
        "______________________________",
    };
    for (const char *t : altri)
        r.Blocco(QString::fromUtf8(t));
    r.Blocco(r.Regionale(PassaggioRegionale::PrimeVerificheInvolucro));
    VerificheParete(r);
    r.Blocco(r.Regionale(PassaggioRegionale::SecondeVerificheInvolucro));
}

void ParteSchema2(const StatoRelazione &r)
{
    const char *fissi[] = {
        "Adozione di valvole termostatiche o altro sistema di termoregolazione per singolo ambiente o singola unità "
        "immobiliare <> sì <> no",
        "Se “sì” descrizione e caratteristiche principali",
        "______________________________",
        "Adozione sistemi di termoregolazione con compensazione climatica nella regolazione automatica della "
        "temperatura ambiente dei singoli locali o delle zone termiche servite da impianti centralizzati di "
        "climatizzazione invernale <> sì <> no",
        "Se “no” documentare le ragioni tecniche che hanno portato alla non utilizzazione",
    };
    for (const char *t : fissi)
        r.Blocco(QString::fromUtf8(t));
}

} // namespace

int SchemaRelazione(int ambito2015, float potenzaGeneratore, bool cambioTipoOCombustibile)
{
    // D.Lgs. 192/2005 art. 8 c. 1 (as L. 90/2013 replaced it): the report "non [è] dovut[a] in caso di
    // sostituzione del generatore di calore dell'impianto di climatizzazione avente potenza inferiore
    // alla soglia" of DM 37/2008 art. 5 c. 2, 50 kW; at that power and above it is, as a
    // requalification of the plant. Below it the obligations stay where the fuel or the kind of
    // generator changes (DM 26/06/2015 All. 1 § 2.2): the requalification's report then too.
    constexpr float SogliaSostituzione = 50;
    if (ambito2015 == 9)
        return potenzaGeneratore >= SogliaSostituzione || cambioTipoOCombustibile ? 2 : 0;
    static constexpr int schemi[] = {1, 0, 0, 1, 1, 1, 2, 2, 0, 0, 2, 2};
    return ambito2015 >= 0 && ambito2015 < 12 ? schemi[ambito2015] : 0;
}

bool CambioTipoOCombustibileGeneratore()
{
    const TipoDatiProgetto &d = DatiProgetto;
    // The project's generator is the one replaced: combustion ("C", with its fuel) or heat pump ("P").
    const QString tipo = d.tipog.trimmed();
    const bool combustione = tipo == QLatin1String("C"), pompa = tipo == QLatin1String("P");
    if (!combustione && !pompa)
        return false;
    const auto cambia = [&](bool nuovoPompa, int nuovoCombustibile) {
        return nuovoPompa != pompa || (combustione && nuovoCombustibile != d.TipoCombustibile);
    };
    // The replacement generator of the scenario, where one is described.
    const DatiMiglioramenti &m = d.miglioramenti;
    const QString nuovo = m.tipog.trimmed();
    if ((nuovo == QLatin1String("C") || nuovo == QLatin1String("P")) &&
        cambia(nuovo == QLatin1String("P"), m.generatoreCombustione.TipoCombustibile))
        return true;
    // The interventions' new generators (0 combustion, 1 heat pump).
    for (int k = 1; k <= NumeroInterventiApe; ++k) {
        const GeneratoreArchivio &g = d.datiApe.GeneratoreNew_[std::size_t(k)];
        if (g.id != 0 && cambia(g.tipo == 1, g.TipoCombustibile))
            return true;
    }
    return false;
}

float PotenzaGeneratoreRelazione()
{
    const TipoDatiProgetto &d = DatiProgetto;
    const QString tipo = d.tipog.trimmed();
    const float combustione = d.potenza_focolare > 0 ? d.potenza_focolare : d.potenza_utile;
    if (tipo == QLatin1String("C"))
        return combustione;
    if (tipo == QLatin1String("P"))
        return d.resa;
    if (tipo == QLatin1String("T"))
        return std::max(combustione, d.resa);
    return 0;
}

void StatoRelazione::Blocco(const QString &testo, Fine fine, bool grassetto) const
{
    if (grassetto)
        ctl.SetGrassetto(true);
    ctl.InserisciTesto(testo);
    if (grassetto)
        ctl.SetGrassetto(false);
    if (fine == DueRighe)
        ctl.InserisciTesto(QStringLiteral("\r\n\r\n"));
    else if (fine == UnaRiga)
        ctl.InserisciTesto(QStringLiteral("\r\n"));
}

QString StatoRelazione::Verdetto(bool verifica) const
{
    if (calcoloNonValido)
        return QStringLiteral("NON VERIFICABILE");
    return verifica ? QStringLiteral("VERIFICA") : QStringLiteral("NON VERIFICA");
}

QString StatoRelazione::Verdetto(ControlloLegge controllo, bool verifica) const
{
    if (!ControlloDovuto(DatiProgetto.ambito2015, controllo))
        return TestoControlloNonDovuto(controllo);
    if (!verifica && !calcoloNonValido && DerogaEdificioVincolato(controllo))
        return TestoDerogaVincolo();
    return Verdetto(verifica);
}

QString StatoRelazione::VerdettoNonCalcolabile(ControlloLegge controllo) const
{
    if (!ControlloDovuto(DatiProgetto.ambito2015, controllo))
        return QStringLiteral("Verifica non richiesta");
    return QStringLiteral("NON VERIFICABILE");
}

float TemperaturaProgettoInvernale()
{
    return MediaPositivi([](const ZonaTermica &z) { return z.temperatura_interna; });
}

float TemperaturaProgettoEstiva()
{
    return MediaPositivi([](const ZonaTermica &z) { return z.raffrescamento.temperatura_raffrescamento; });
}

void ScriviSezioneDatiEdificio(const StatoRelazione &r)
{
    const VistaRisultati ris;
    const TipoDatiProgetto &d = DatiProgetto;
    r.Titolo(QStringLiteral("4. DATI TECNICI E COSTRUTTIVI DELL’EDIFICIO (O DEL COMPLESSO DI EDIFICI) E DELLE RELATIVE "
                            "STRUTTURE"));
    const QString volume = QStringLiteral("Volume delle parti di edificio climatizzate al lordo delle strutture che li "
                                          "delimitano (V) m³ ") + N(d.volume, "###########0.0");
    const QString superficie = QStringLiteral("Superficie disperdente che delimita il volume climatizzato (S) m² ") +
                               N(d.superficie, "###########0.00");
    const QString area = QStringLiteral("Superficie utile climatizzata dell’edificio m² ") + N(d.area_pavi, "###########0.0");
    const QString contabilizzazione = QStringLiteral("Presenza sistema di contabilizzazione del calore <> sì <> no");
    const QString metodo = QStringLiteral("specificare se con metodo diretto o indiretto ") + Segnaposto;
    auto temperatura = [](const char *etichetta, float t) {
        return QString::fromUtf8(etichetta) + (t > 0 ? N(t, "###########0.0") : QStringLiteral("______"));
    };

    r.Titolo(QStringLiteral("Climatizzazione invernale"));
    r.Blocco(volume);
    r.Blocco(superficie);
    r.Blocco(QStringLiteral("Rapporto S/V 1/m ") + N(ris.Verifiche().ssuv, "###########0.00"));
    r.Blocco(area);
    r.Blocco(temperatura("Valore di progetto della temperatura interna invernale °C ", TemperaturaProgettoInvernale()));
    r.Blocco(QStringLiteral("Valore di progetto dell'umidità relativa interna invernale % ") +
             N(Impostazioni.um_int, "###########0"));
    r.Blocco(contabilizzazione);
    r.Blocco(metodo);

    r.Titolo(QStringLiteral("Climatizzazione estiva"));
    r.Blocco(volume);
    r.Blocco(superficie);
    r.Blocco(area);
    r.Blocco(temperatura("Valore di progetto della temperatura interna estiva °C ", TemperaturaProgettoEstiva()));
    r.Blocco(QStringLiteral("Valore di progetto dell'umidità relativa interna estiva % ") +
             N(Impostazioni.um_int_sum, "###########0"));
    r.Blocco(contabilizzazione);
    r.Blocco(metodo);

    r.Titolo(QStringLiteral("Informazioni generali e prescrizioni"));
    if (r.schema == 1) {
        r.Blocco(QStringLiteral("Presenza di reti di teleriscaldamento/raffreddamento a meno di 1000 m <> sì <> no"));
        r.Blocco(QStringLiteral("Se “sì” descrivere le opere edili ed impiantistiche previste necessarie al collegamento "
                                "alle reti. Se non sono state predisposte opere inserire la motivazione: ") + Segnaposto);
        r.Blocco(QStringLiteral("Livello di automazione per il controllo la regolazione e la gestione delle tecnologie "
                                "dell’edificio e degli impianti termici (BACS), classe: ______ (min = classe B norma UNI "
                                "EN 15232)"));
    }
    const char *fissi[] = {
        "Adozione di materiali ad elevata riflettenza solare per le coperture <> sì <> no",
        "Se “sì” descrizione e caratteristiche principali:",
        "______________________________",
        "Valore di riflettenza solare = ______ > 0.65 per coperture piane",
        "Valore di riflettenza solare = ______ > 0.30 per coperture a falda",
        "Se “no” riportare le ragioni tecnico-economiche che hanno portato al non utilizzo dei materiali riflettenti:",
        "______________________________",
        "Adozione di tecnologie di climatizzazione passiva per le coperture <> sì <> no",
        "Se “no” riportare le ragioni tecnico-economiche che hanno portato al non utilizzo:",
        "______________________________",
    };
    for (const char *t : fissi)
        r.Blocco(QString::fromUtf8(t));
    if (r.schema == 1)
        ParteSchema1(r);
    else
        ParteSchema2(r);
    r.Blocco(Segnaposto);
}

void GeneraRelazioneTecnicaLegge10(ControlloTesto &ctl)
{
    const VistaRisultati ris;
    StatoRelazione r{ctl};
    r.schema = SchemaRelazione(DatiProgetto.ambito2015, PotenzaGeneratoreRelazione(), CambioTipoOCombustibileGeneratore());
    r.regione = RegioneDaNome(ambienteCalcolo().LeggiRegioneProvincia(DatiProgetto.DatiClimatici.provincia));
    r.calcoloNonValido = ris.NonValido();

    IniziaDocumento(ctl);
    ctl.SetInterlinea(100);
    ctl.SetNumeroTabulazione(1);
    ctl.SetTipoTabulazione(0);
    ctl.SetPosizioneTabulazione(ConvertiMillimetriInTwips(10));
    ctl.SetDimensioneFont(14);
    ctl.SetAllineamento(3);
    ctl.SetGrassetto(true);
    ctl.InserisciTesto(r.Regionale(PassaggioRegionale::Titolo) + QStringLiteral("\r\n\r\n\r\n"));
    if (r.schema == 0) {
        ctl.InserisciTesto(QStringLiteral("Relazione non necessaria per l'ambito di intervento selezionato \r\n\r\n"));
        ctl.SetDimensioneFont(10);
        ctl.SetGrassetto(false);
        ConcludiDocumento(ctl);
        return;
    }
    ctl.InserisciTesto((r.schema == 1 ? QStringLiteral("Nuove costruzioni, ristrutturazioni importanti di primo livello, "
                                                       "edifici ad energia quasi zero")
                                      : QStringLiteral("Riqualificazione energetica e ristrutturazioni importanti di "
                                                       "secondo livello. Costruzioni esistenti con riqualificazione "
                                                       "dell'involucro edilizio e di impianti termici")) +
                       QStringLiteral("\r\n\r\n"));
    ctl.SetDimensioneFont(10);
    ctl.SetGrassetto(false);
    r.Blocco(r.Regionale(r.schema == 1 ? PassaggioRegionale::DefinizioneSchema1 : PassaggioRegionale::DefinizioneSchema2));

    SezioneInformazioniGenerali(r);
    SezioniTipologiaClima(r);
    ScriviSezioneDatiEdificio(r);
    ScriviSezioneImpianti(r);
    ScriviSezioneRisultati(r);
    ScriviSezioniConclusive(r);
    ConcludiDocumento(ctl);
}
