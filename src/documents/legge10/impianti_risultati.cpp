// Sections 5 and 6 of the report: the plants, then the results of the calculation beside their limits.
#include "documents/legge10/relazione_legge10.h"

#include "documents/documento.h"
#include "documents/relazione_calcolo/relazione_calcolo.h"
#include "documents/schede/testi_termoigrometrici.h"
#include "documents/tabelle.h"
#include "engine/ambiente_calcolo.h"
#include "engine/indici_verifiche.h"
#include "engine/letture_bilancio.h"
#include "engine/nomi_risultati.h"
#include "engine/passi_calcolo.h"
#include "engine/regole_legge.h"
#include "engine/vista_risultati.h"
#include "engine/stato_indici.h"
#include "engine/valutazione_intervento.h"
#include "engine/verifiche_componenti.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"
#include "platform/valori.h"
#include "project_file/scrittura_valori.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <array>
#include <vector>

namespace {

using F = StatoRelazione;

QString N(float v, const char *modello) { return Formato(v, QString::fromLatin1(modello)); }

QString TipologiaTubazione(int codice)
{
    static const char *nomi[] = {"Non isolata corrente in aria all'esterno dell'edificio",
                                 "Non isolata corrente in aria all'interno dell'edificio",
                                 "Isolata corrente in aria all'esterno dell'edificio",
                                 "Isolata corrente in aria all'interno dell'edificio",
                                 "Singola isolata, incassata nella muratura o nel terreno ",
                                 "Doppia isolata, incassata nella muratura o nel terreno "};
    return codice >= 0 && codice <= 5 ? QString::fromUtf8(nomi[codice]) : QString();
}

bool PompaDiCalore()
{
    const QString t = DatiProgetto.tipog.trimmed();
    return t == QLatin1String("P") || t == QLatin1String("T");
}

void BloccoTubazione(const StatoRelazione &r, const Tubazione &t)
{
    // A negative value keeps its sign; zero reads as a hyphen.
    const char *lunghezze = "##########0.00;-##########0.00;\\-";
    const char *spessori = "##0.000;-##0.000;\\-";
    const std::pair<const char *, QString> righe[] = {
        {"Tratto di tubazione: ", t.descrizione},
        {"Tipologia di tubazione: ", TipologiaTubazione(t.trasmittanza_lineica_tipo)},
        {"Lunghezza del tratto di tubazione [m]: ", N(t.lunghezza, lunghezze)},
        {"Diametro interno dell'i-esimo tratto di tubazione [m]: ", N(t.trasmittanza_lineica_di, spessori)},
        {"Spessore del primo isolante [m]: ", N(t.trasmittanza_lineica_spes1, spessori)},
        {"Conduttività del primo isolante [W/m K]: ", N(t.trasmittanza_lineica_lambda1, spessori)},
        {"Spessore del secondo isolante [m]: ", N(t.trasmittanza_lineica_spes2, spessori)},
        {"Conduttività del secondo isolante [W/m K]: ", N(t.trasmittanza_lineica_lambda2, spessori)},
        {"Spessore del terzo isolante [m]: ", N(t.trasmittanza_lineica_spes3, spessori)},
        {"Conduttività del terzo isolante [W/m K]: ", N(t.trasmittanza_lineica_lambda3, spessori)},
        {"Conduttività del materiale o del terreno attorno alla tubazione [W/m K]: ",
         N(t.trasmittanza_lineica_lambdaG, spessori)},
        {"Profondità dell'incasso (z) [m]: ", N(t.trasmittanza_lineica_z, lunghezze)},
        {"Interasse fra le tubazioni (E) [m]: ", N(t.trasmittanza_lineica_E, lunghezze)},
        {"Trasmittanza termica lineica del tratto [W/m K]: ", N(t.trasmittanza_lineica, "##########0.000")},
        {"Coefficiente di recuperabilità: ", N(t.coefficiente_recuperabilita, "##########0.000")},
    };
    for (const auto &[etichetta, valore] : righe)
        r.Blocco(QString::fromUtf8(etichetta) + valore, F::UnaRiga);
    r.ctl.InserisciTesto(QStringLiteral("\r\n"));
}

void Fissi(const StatoRelazione &r, std::initializer_list<const char *> testi)
{
    for (const char *t : testi)
        r.Blocco(QString::fromUtf8(t));
}

// eta: the Greek letter itself in the body font, which every reader of every output shows.
void Eta(const StatoRelazione &r) { r.ctl.InserisciTesto(QStringLiteral("η")); }

void T(const StatoRelazione &r, const QString &testo) { r.ctl.InserisciTesto(testo); }
void Sub(const StatoRelazione &r, const char *testo) { ScriviPedice(r.ctl, QString::fromUtf8(testo)); }
const QString DueRighe = QStringLiteral("\r\n\r\n");

void QuasiZero(const StatoRelazione &r)
{
    T(r, QStringLiteral("Si dichiara che l’edificio oggetto della presente relazione può essere definito “edificio ad "
                        "energia quasi zero” in quanto sono contemporaneamente rispettati:\r\n"));
    T(r, r.Regionale(PassaggioRegionale::RequisitiQuasiZero) + QStringLiteral("\r\n"));
    T(r, r.Regionale(PassaggioRegionale::RinnovabiliQuasiZero) + DueRighe);
}

// A component row's verdict, in the report's words.
QString TestoEsito(const StatoRelazione &r, EsitoVerifica esito)
{
    switch (esito) {
    case EsitoVerifica::Si: return r.Verdetto(true);
    case EsitoVerifica::No: return r.Verdetto(false);
    case EsitoVerifica::NonCalcolabile: return QStringLiteral("Non calcolabile");
    case EsitoVerifica::NonRichiesta: return QStringLiteral("Verifica non richiesta");
    }
    return {};
}

// The components of one family of App. B's tables, each with its U (bridges included), limit and
// verdict, as the calculation report lists them.
void ComponentiTabella(const StatoRelazione &r, const std::vector<ElementoInvolucro> &elementi)
{
    bool alcuno = false;
    for (const RigaTrasmittanza &c : VerificheTrasmittanze()) {
        const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(c.slot)];
        if (s.adiacenza == AdiacenzaInterno)
            continue;
        const ElementoInvolucro e = ClassificaStruttura(s).elemento;
        if (std::find(elementi.begin(), elementi.end(), e) == elementi.end())
            continue;
        alcuno = true;
        const QString esito = TestoEsito(r, c.esito);
        const QString U = c.esito == EsitoVerifica::NonCalcolabile ? QStringLiteral("non calcolata")
                                                                   : N(c.U, "##0.000") + QStringLiteral(" W/m²K");
        T(r, QStringLiteral("- struttura ") + TestoNumeroFile(c.slot) + QStringLiteral(" (S") +
                 TestoNumeroFile(c.struttura_tipo) + QStringLiteral(", ZT") + TestoNumeroFile(c.zona) +
                 QStringLiteral("): U = ") + U + QStringLiteral(", U limite = ") + N(c.limite, "##0.000") +
                 QStringLiteral(" W/m²K: ") + esito + QStringLiteral("\r\n"));
    }
    if (!alcuno)
        T(r, QStringLiteral("- nessun componente\r\n"));
    else if (DatiProgetto.metodo_pt == 1
             && std::find(elementi.begin(), elementi.end(), ElementoInvolucro::Chiusura) == elementi.end())
        T(r, QString::fromUtf8(AvvisoPontiPercentuali) + QStringLiteral(".\r\n"));
    T(r, QStringLiteral("\r\n"));
}

// The windows facing east to west with their ggl+sh against the limit, as the U rows above them.
void VetriTabella(const StatoRelazione &r)
{
    const std::vector<RigaGglSh> righe = VerificheGglSh(ambienteCalcolo());
    for (const RigaGglSh &c : righe) {
        const QString esito = TestoEsito(r, c.esito);
        T(r, QStringLiteral("- struttura ") + TestoNumeroFile(c.slot) + QStringLiteral(" (S") +
                 TestoNumeroFile(c.struttura_tipo) + QStringLiteral(", ZT") + TestoNumeroFile(c.zona) +
                 QStringLiteral(", esposizione ") + c.esposizione.trimmed() + QStringLiteral("): ggl+sh = ") +
                 N(c.ggl_sh, "##0.000") + QStringLiteral(", ggl+sh limite = ") + N(LimiteGglSh, "##0.000") +
                 QStringLiteral(": ") + esito +
                 (c.schermaturaMancante ? QStringLiteral(" (schermatura mobile mancante)") : QString()) +
                 QStringLiteral("\r\n"));
    }
    if (righe.empty())
        T(r, QStringLiteral("- nessun componente\r\n"));
    T(r, QStringLiteral("\r\n"));
}

void RigheSchema2(const StatoRelazione &r)
{
    using E = ElementoInvolucro;
    struct Riga {
        const char *testo;
        std::vector<ElementoInvolucro> elementi;   // empty: no list of components
        bool vetri = false;                        // the windows' ggl+sh follow
    };
    const Riga righe[] = {
        {"Specificare per ogni elemento edilizio: ", {}},
        {"- Tipo involucro (solaio/copertura/parete perimetrale esterna/parete verticale disperdente su sottotetto non "
         "riscaldato/ ambiente non riscaldato/terreno) ", {}},
        {"- Caratteristiche del materiale isolante ", {}},
        {"inserimento [ ] cappotto esterno [ ] cappotto interno [ ] intercapedine spessore (cm) __________  tipo "
         "__________________", {}},
        {"- Trasmittanza ante operam ……………………… (W/m²K) ", {}},
        {"- Trasmittanza post operam ……………………… (W/m²K) ", {}},
        {"- Trasmittanza periodica Yie (p.o.) ……………… (W/m²K) ", {}},
        {"Caratteristiche termiche, igrometriche e di massa superficiale dei componenti verticali opachi dell'involucro "
         "edilizio interessati all'intervento ", {}},
        {"Confronto con i valori limite riportati nella tabella 1 dell'appendice B all'Allegato 1 del decreto di cui "
         "all'articolo 4, comma 1 del decreto legislativo 192/2005:", {E::Parete}},
        {"Caratteristiche termiche, igrometriche e di massa superficiale dei componenti orizzontali od inclinati opachi "
         "dell'involucro edilizio interessati all'intervento, confrontati con i valori limite riportati nelle tabelle 2 "
         "e 3 dell'appendice B all'Allegato 1 del medesimo decreto:", {E::Copertura, E::Pavimento}},
        {"Caratteristiche termiche delle chiusure tecniche trasparenti, apribili ed assimilabili dell'involucro edilizio "
         "interessati all 'intervento", {}},
        {"Confronto con i valori limite riportati nella tabella 4 dell'appendice B all'Allegato 1 del decreto di cui "
         "all'articolo 4, comma 1 del decreto legislativo 192/2005:", {E::Chiusura}},
        {"Classe di permeabilità all'aria dei serramenti esterni Vedi allegati alla presente relazione ", {}},
        {"Caratteristiche termiche delle chiusure tecniche opache, apribili ed assimilabili dell'involucro edilizio ", {}},
        {"Confronto con i valori limite riportati nella tabella 4 dell'appendice B all'Allegato 1 del decreto di cui "
         "all'articolo 4, comma 1 del decreto legislativo 192/2005 ", {}},
        {"Classe di permeabilità all'aria dei serramenti esterni Vedi allegati alla presente relazione ", {}},
        {"Valore del Fattore di trasmissione solare totale (ggl+sh) della componente finestrata esposta da Ovest a Sud ad "
         "Est, confrontato con il valore limite riportato nella tabella 5 dell'appendice B all'Allegato 1 del decreto "
         "di cui all'articolo 4, comma 1 del decreto legislativo 192/2005: ", {}, true},
    };
    for (const Riga &riga : righe) {
        if (riga.vetri) {
            T(r, QString::fromUtf8(riga.testo) + QStringLiteral("\r\n"));
            VetriTabella(r);
            continue;
        }
        if (riga.elementi.empty()) {
            T(r, QString::fromUtf8(riga.testo) + DueRighe);
            continue;
        }
        T(r, QString::fromUtf8(riga.testo) + QStringLiteral("\r\n"));
        ComponentiTabella(r, riga.elementi);
    }
    T(r, DueRighe);
}

void ElementiDivisori(const StatoRelazione &r)
{
    T(r, QStringLiteral("Trasmittanza termica (U) degli elementi divisori tra alloggi o unità immobiliari confinanti "
                        "(distinguendo pareti verticali e solai):") + DueRighe);
    T(r, QStringLiteral("Confronto con il valore limite pari a 0,8 W/m2K: ") + DueRighe);
    for (int i = 1; i <= MaxStruttureEdilizie; ++i) {
        const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(i)];
        if (!SlotUsato(s.usato) || s.adiacenza != 4000 || s.struttura_tipo < 1 || s.struttura_tipo > MaxStruttureEdilizieTipo)
            continue;
        const StrutturaEdiliziaTipo &tipo = StruttureEdilizieTipo[std::size_t(s.struttura_tipo)];
        if (tipo.tipos != QLatin1String("O"))
            continue;
        T(r, QStringLiteral("Trasmittanza termica (U) degli elementi divisori tra alloggi o unità immobiliari confinanti "
                            "(distinguendo pareti verticali e solai) parete ") + TestoNumeroFile(i) + QStringLiteral(" :") +
                 N(tipo.trasmittanza, "###,###,##0.000") + QStringLiteral(" - Confronto con il valore limite pari a 0,8 W/m²K: ") +
                 (VerificaDivisoriRichiesta() ? r.Verdetto(!(tipo.trasmittanza > LimiteUInterna))
                                              : QStringLiteral("Verifica non richiesta")) +
                 DueRighe);
    }
    T(r, QStringLiteral("Verifica termoigrometrica\r\n(Vedi allegati alla presente relazione)") + DueRighe);
    T(r, TestoCondizioniTermoigrometriche() + DueRighe);
    const std::vector<VerificaTipo> verifiche = VerificheTermoigrometricheProgetto();
    if (verifiche.empty())
        T(r, QStringLiteral("Nessuna struttura opaca verso l'esterno o verso ambienti non riscaldati") + DueRighe);
    for (const VerificaTipo &v : verifiche)
        T(r, TestoVerificaTipo(v) + QStringLiteral(" - ") +
                 (v.verifica.calcolabile ? r.Verdetto(v.verifica.verificata()) : QStringLiteral("NON VERIFICABILE")) + DueRighe);
}

void RicambiAria(const StatoRelazione &r)
{
    T(r, QStringLiteral("Numeri di ricambi d'aria (media nelle 24 ore) - specificare per le diverse zone:") + DueRighe);
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        const ZonaTermica &zona = ZoneTermiche[std::size_t(z)];
        if (!SlotUsato(zona.usato) || zona.tipo_ventilazione != 1)
            continue;
        const VentilazioneZona &v = zona.ventilazione;
        T(r, QStringLiteral("Zona ") + TestoNumeroFile(z) + DueRighe);
        T(r, QStringLiteral("Portata d 'aria di ricambio (G) solo nei casi di ventilazione meccanica controllata: ") +
                 N(v.ventilazione_meccanica_Qve_0, "####0.00") + QStringLiteral(" m³/h") + DueRighe);
        T(r, QStringLiteral("Portata dell 'aria circolante attraverso apparecchiature di recupero del calore disperso "
                            "(solo se previste dal progetto): ") + N(v.ventilazione_meccanica_Qve_os, "####0.00") +
                 QStringLiteral(" m³/h") + DueRighe);
        T(r, QStringLiteral("Efficienza delle apparecchiature di recupero del calore disperso (solo se previste dal "
                            "progetto): ") + N(v.ventilazione_meccanica_Fve_t, "####0.00") + DueRighe);
    }
    T(r, DueRighe);
}

struct Indice {
    const char *s, *l;
    float valore, limite;
    const char *descrizione, *riferimento;
    ControlloLegge controllo;
};

void GruppoEP(const StatoRelazione &r, const Indice &i)
{
    T(r, QStringLiteral("- EP"));
    Sub(r, i.s);
    T(r, QStringLiteral(": ") + N(i.valore, "########0.00") + QString::fromUtf8(i.descrizione) + DueRighe);
    T(r, QStringLiteral("EP"));
    Sub(r, i.l);
    T(r, QStringLiteral(": ") + N(i.limite, "########0.00") + QString::fromUtf8(i.riferimento) + DueRighe);
    T(r, QStringLiteral("Verifica EP"));
    Sub(r, i.s);
    T(r, QStringLiteral(" < EP"));
    Sub(r, i.l);
    T(r, QStringLiteral(": ") + r.Verdetto(i.controllo, i.valore <= i.limite) + DueRighe);
}

void GruppoEta(const StatoRelazione &r, const Indice &i)
{
    T(r, QStringLiteral("- "));
    Eta(r);
    Sub(r, i.s);
    // +infinity: the service takes no non-renewable primary energy.
    const QString valore = std::isinf(i.valore) ? QStringLiteral("illimitata") : N(i.valore, "########0.000");
    T(r, QStringLiteral(": ") + valore + QString::fromUtf8(i.descrizione) + DueRighe);
    Eta(r);
    Sub(r, i.l);
    const QString limite = std::isinf(i.limite) ? QStringLiteral("illimitata") : N(i.limite, "########0.000");
    T(r, QStringLiteral(": ") + limite + QString::fromUtf8(i.riferimento) + DueRighe);
    T(r, QStringLiteral("Verifica "));
    Eta(r);
    Sub(r, i.s);
    T(r, QStringLiteral(" > "));
    Eta(r);
    Sub(r, i.l);
    T(r, QStringLiteral(": ") + r.Verdetto(i.controllo, i.valore >= i.limite) + DueRighe);
}

void Trasmissione(const StatoRelazione &r, const QString &riferimento)
{
    const VistaRisultati ris;
    T(r, QStringLiteral("- H’"));
    Sub(r, "T");
    const bool calcolabile = H_primo_T_Calcolabile();
    T(r, QStringLiteral(": ") + (calcolabile ? N(ris.Prestazione().H_primo_T, "########0.00") + QStringLiteral(" W/m²K")
                                             : QStringLiteral("non calcolabile (superficie disperdente nulla)")) +
             QStringLiteral(" coefficiente medio globale di scambio termico per trasmissione per unità di superficie "
                            "disperdente  (UNI EN ISO 13789);") + DueRighe);
    T(r, QStringLiteral("H’"));
    Sub(r, "T,L");
    T(r, QStringLiteral(": ") + N(ris.Prestazione().H_primo_T_lim, "########0.00") +
             QStringLiteral(" W/m²K coefficiente medio globale limite di scambio termico per trasmissione per unità di "
                            "superficie disperdente (Tabella 10 ") + riferimento + QStringLiteral(");") + DueRighe);
    T(r, QStringLiteral("Verifica H’"));
    Sub(r, "T");
    T(r, QStringLiteral(" < H’"));
    Sub(r, "T,L");
    T(r, QStringLiteral(": ") +
             (calcolabile ? r.Verdetto(ControlloLegge::TrasmissioneHT, ris.Prestazione().H_primo_T <= ris.Prestazione().H_primo_T_lim)
                          : r.VerdettoNonCalcolabile(ControlloLegge::TrasmissioneHT)) +
             DueRighe);
}

void Asol(const StatoRelazione &r)
{
    T(r, QStringLiteral("A"));
    Sub(r, "sol,est");
    T(r, QStringLiteral("/A"));
}

void AreaSolare(const StatoRelazione &r, const QString &riferimento)
{
    const VistaRisultati ris;
    T(r, QStringLiteral("- "));
    Asol(r);
    Sub(r, "sup utile");
    const bool calcolabile = AreaSolareEstivaCalcolabile();
    T(r, QStringLiteral(" = ") +
             (calcolabile ? N(ris.Verifiche().prestazione_estiva, "########0.000") : TestoAreaSolareEstivaNonCalcolabile()) +
             QStringLiteral(" ("));
    Asol(r);
    Sub(r, "sup utile");
    T(r, QStringLiteral(")limite = ") + N(ris.Prestazione().prestazione_estiva_lim, "########0.000") + QStringLiteral(" (Tabella 11 ") +
             riferimento + QStringLiteral(")") + DueRighe);
    T(r, QStringLiteral("Verifica "));
    Asol(r);
    Sub(r, "sup utile");
    T(r, QStringLiteral(" < ("));
    Asol(r);
    Sub(r, "sup utile");
    T(r, QStringLiteral(")limite: ") +
             (calcolabile ? r.Verdetto(ControlloLegge::AreaSolareEstiva, ris.Verifiche().prestazione_estiva <= ris.Prestazione().prestazione_estiva_lim)
                          : r.VerdettoNonCalcolabile(ControlloLegge::AreaSolareEstiva)) +
             DueRighe);
}

void EPGlobale(const StatoRelazione &r)
{
    T(r, QStringLiteral("- EP"));
    Sub(r, "gl");
    for (const char *s : {"H", "W", "V", "C", "L", "T"}) {
        T(r, QString::fromUtf8(*s == 'H' ? " = EP" : " + EP"));
        Sub(r, s);
    }
    T(r, QStringLiteral(": indice della prestazione energetica globale dell’edificio (Energia primaria) Questo indice "
                        "può essere espresso in energia primaria totale (EP"));
    Sub(r, "gl,tot");
    T(r, QStringLiteral(") e in energia primaria non rinnovabile (EP"));
    Sub(r, "gl,nren");
    T(r, QStringLiteral(")") + DueRighe);
}

void ConsuntivoEnergia(const StatoRelazione &r)
{
    const VistaRisultati ris;
    const bool kwh = ambienteDocumenti().u_misura() == QLatin1String("kWh");
    const QString unita = kwh ? QStringLiteral("[kWh]") : QStringLiteral("[MJ]");
    const float divisore = kwh ? 3.6f : 1.0f;
    // The papers' one rule: thousands grouped, a negative energy with its sign, zero as a dash.
    const QString formato = ModelloEnergia(0);
    auto valore = [&](float mj) { return Formato(mj / divisore, formato) + QLatin1Char(' ') + unita; };
    r.Titolo(QStringLiteral("e) Consuntivo energia"));
    // What the building takes in of every carrier: fuels, grid electricity, biomass, district heat.
    const EnergiaConsegnata q = EnergiaConsegnataCalcolo();
    T(r, QStringLiteral("- energia consegnata o fornita (Q"));
    Sub(r, ",del");
    T(r, QStringLiteral("): ") + valore(q.fossile + q.elettrica + q.biomassa + q.teleriscaldamento) +
             QStringLiteral("\r\n- energia rinnovabile (Q"));
    Sub(r, "Pgl,ren");
    T(r, QStringLiteral("): ") + valore(ris.Vettori().energia_primaria_ren[0].Totale) + QStringLiteral("\r\n- energia esportata (Q"));
    Sub(r, "exp");
    // What leaves the building (every carrier's export of the balance), and the PV electricity it uses.
    const float esportata = ris.Vettori().energia_elettrica_exported[0].Totale + ris.Vettori().energia_termica_exported[0].Totale;
    // Produced on site: the PV electricity the building uses, the collectors' heat and the heat pumps'
    // ambient heat, as the balance record holds them.
    T(r, QStringLiteral("): ") + valore(esportata) + QStringLiteral("\r\n- energia rinnovabile in situ: ") +
             valore(ris.FotovoltaicoUtilizzatoAnno() + ris.CaloreRinnovabileInSito()) +
             QStringLiteral("\r\n- fabbisogno annuale globale di energia primaria (Q"));
    Sub(r, "Pgl,tot");
    T(r, QStringLiteral("): ") + valore(ris.Vettori().energia_primaria_tot[0].Totale) + DueRighe + DueRighe);
}

} // namespace

QString ElencoSistemiEmissione()
{
    QStringList nomi;
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        const ZonaTermica &zona = ZoneTermiche[std::size_t(z)];
        if (!SlotUsato(zona.usato) || zona.temperatura_interna <= 0)
            continue;
        const QString n = NomeTerminaleEmissione(zona.tipo_terminale_erogazione, zona.tipo_altezza_interna > 0);
        if (!n.isEmpty() && !nomi.contains(n) && nomi.size() < 10)
            nomi << n;
    }
    return nomi.join(QStringLiteral(", "));
}

void ScriviSezioneImpianti(const StatoRelazione &r)
{
    const VistaRisultati ris;
    const TipoDatiProgetto &d = DatiProgetto;
    r.Titolo(QStringLiteral("5. DATI RELATIVI AGLI IMPIANTI"));
    r.Blocco(QStringLiteral("5.1 Impianti termici"));
    r.Blocco(QStringLiteral("Impianto tecnologico destinato ai servizi di climatizzazione invernale e/o estiva e/o "
                            "produzione di acqua calda sanitaria, indipendentemente dal vettore energetico utilizzato."));
    r.Blocco(QStringLiteral("a) Descrizione impianto"));
    Fissi(r, {"Tipologia, Sistemi di generazione, Sistemi di termoregolazione, Sistemi di contabilizzazione dell’energia "
              "termica, Sistemi di distribuzione del vettore termico, Sistemi di ventilazione forzata: tipologie, Sistemi "
              "di accumulo termico: tipologie, Sistemi di produzione e di distribuzione dell’acqua calda sanitaria",
              "Trattamento di condizionamento chimico per l’acqua (norma UNI 8065) <> sì <> no",
              "Durezza totale dell'acqua di alimentazione dei generatori di calore per potenza installata maggiore o "
              "uguale a 100 kW gradi francesi __________",
              "Filtro di sicurezza <> sì <> no", "b) Specifiche dei generatori di energia",
              "Installazione di un contatore del volume di acqua calda sanitaria <> sì <> no",
              "Installazione di un contatore del volume di acqua di reintegro dell’impianto <> sì <> no"});
    r.Titolo(QStringLiteral("Caldaia/Generatore di aria calda"));
    r.Blocco(d.rinnovabili_biomasse == 1 ? QStringLiteral("Generatore di calore a biomassa <X> si <> no")
                                         : QStringLiteral("Generatore di calore a biomassa <> si <X> no"));
    r.Blocco(QStringLiteral("Se “sì” verificare il rispetto del valore del rendimento termico utile nominale in relazione "
                            "alle classi minime di cui alle pertinenti norme UNI-EN di prodotto."));
    r.Blocco(QStringLiteral("Combustibile utilizzato: "), F::StessaRiga);
    r.Blocco(NomeCombustibile(d.TipoCombustibile));
    r.Blocco(QStringLiteral("Fluido termovettore: "), F::StessaRiga);
    const QString fluido = d.fluido.trimmed();
    r.Blocco(fluido == QLatin1String("H") ? QStringLiteral("acqua") : fluido == QLatin1String("N") ? QStringLiteral("aria") : QString());
    r.Blocco(QStringLiteral("Sistema di emissione (specificare bocchette/pannelli radianti/ radiatori/ strisce radianti/ "
                            "termoconvettori/ travi fredde/ ventilconvettori/ altro): ") + ElencoSistemiEmissione());
    r.Blocco(QStringLiteral("Valore nominale della potenza termica utile kW ") + N(d.potenza_utile, "###,###,##0.0##"));
    // The efficiencies are stored as fractions and read as percentages.
    r.Blocco(QStringLiteral("Rendimento termico utile (o di combustione per generatori ad aria calda) al 100% Pn"));
    // A combustion generator's efficiency at full load beside its minimum (90 + 2 log Pn) and the verdict
    // the results window gives it.
    QString rendimento = QStringLiteral("Valore di progetto % ") + N(d.RendUtile100 * 100, "##0.0");
    if (d.tipog.trimmed() == QLatin1String("C"))
        rendimento += QStringLiteral(" - valore minimo % ") + N(ris.Riepilogo().eta100 * 100, "##0.0") + QStringLiteral(" - Verifica: ") +
                      r.Verdetto(ControlloLegge::RendimentoGeneratore, d.RendUtile100 >= ris.Riepilogo().eta100);
    r.Blocco(rendimento);
    // A replaced generator: the generator's own route (§ 5.3.1 d) and the seasonal efficiency's (a), and
    // the verdict of either.
    if (SostituzioneGeneratoreDueVie(d.ambito2015) &&
        (d.tipog.trimmed() == QLatin1String("C") || d.tipog.trimmed() == QLatin1String("P"))) {
        const SostituzioneGeneratore e = EsitoSostituzioneGeneratore();
        r.Blocco(QStringLiteral("Sostituzione del generatore (DM 26/06/2015 All. 1 § 5.3.1): ") +
                 (d.tipog.trimmed() == QLatin1String("C") ? QStringLiteral("rendimento termico utile al 100% Pn ")
                                                           : QStringLiteral("COP ")) +
                 r.Verdetto(e.generatore) + QStringLiteral(" (lettera d); efficienza media stagionale ηH ") +
                 r.Verdetto(e.etaH) + QStringLiteral(" (lettera a); esito: ") + r.Verdetto(e.verifica));
    }
    r.Blocco(QStringLiteral("Rendimento termico utile al 30% Pn"));
    r.Blocco(QStringLiteral("Valore di progetto % ") + N(d.RendUtile30 * 100, "##0.0"));
    r.Blocco(QStringLiteral("Nel caso di generatori che utilizzino più di un combustibile indicare i tipi e le percentuali "
                            "di utilizzo dei singoli combustibili"));
    const bool pdc = PompaDiCalore();
    r.Blocco(!pdc ? QStringLiteral("Pompa di calore : <> elettrica <> a gas")
             : d.dati11300.ComboTipologiaAzionamento == 0 ? QStringLiteral("Pompa di calore : <X> elettrica <> a gas")
                                                          : QStringLiteral("Pompa di calore : <> elettrica <X> a gas"),
             F::DueRighe, true);
    Fissi(r, {"Tipo di pompa di calore (ambiente esterno/interno)",
              "Lato esterno (specificare aria/acqua/suolo - sonde orizzontali/ suolo - sonde verticali/altro):",
              "Fluido lato utenze (specificare aria/acqua/altro):"});
    // The heat pump's nominal power is its useful heating power.
    r.Blocco(QStringLiteral("Potenza termica utile riscaldamento") +
             (pdc ? QStringLiteral(" kW ") + N(d.resa, "#####0.0#") : QString()));
    r.Blocco(QStringLiteral("Potenza elettrica assorbita "));
    r.Blocco(QStringLiteral("Coefficiente di prestazione (COP) ") + (pdc ? N(d.COP, "#0.00") : QString()));
    r.Blocco(QStringLiteral("Indice di efficienza energetica (EER) ") + (pdc ? N(d.dati11300.EER[1], "######0.00") : QString()));
    r.Titolo(QStringLiteral("Impianti di micro-cogenerazione"));
    r.Blocco(QStringLiteral("Rendimento energetico delle unità di produzione PES: _________"), F::StessaRiga);
    r.Blocco(QStringLiteral(". 0 (0,15 per impianti di cogenerazione)"));
    r.Blocco(QStringLiteral("Procedura di calcolo del PES: _____________________"));
    r.Titolo(QStringLiteral("Teleriscaldamento/teleraffrescamento"));
    r.Blocco(QStringLiteral("Certificazione atta a comprovare i fattori di conversione in energia primaria in energia "
                            "termica fornita al punto di consegna dell’edificio: <> sì <> no"));
    r.Blocco(QStringLiteral("Se sì indicare il protocollo "), F::StessaRiga);
    r.Blocco(QStringLiteral("e i fattori di conversione"));
    Fissi(r, {"Valore nominale della potenza termica utile dello scambiatore di calore kW",
              "Per gli impianti termici con o senza produzione di acqua calda sanitaria, che utilizzano macchine diverse "
              "da quelle sopra descritte, le prestazioni di dette macchine sono fornite utilizzando le caratteristiche "
              "fisiche della specifica apparecchiatura e applicando, ove esistenti, le vigenti norme tecniche."});
    r.Titolo(QStringLiteral("c) Specifiche relative ai sistemi di regolazione dell'impianto termico"));
    Fissi(r, {"Tipo di conduzione invernale prevista:", "Tipo di conduzione estiva prevista:",
              "Sistema di gestione dell'impianto termico:",
              "Sistema di regolazione climatica in centrale termica (solo per impianti centralizzati)",
              "Centralina climatica, Numero dei livelli di programmazione della temperatura nelle 24 ore ",
              "Regolatori climatici e dispositivi per la regolazione automatica della temperatura ambiente nei singoli "
              "locali o nelle singole zone o unità immobiliari",
              "Numero di apparecchi, Descrizione sintetica delle funzioni, Numero dei livelli di programmazione della "
              "temperatura nelle 24 ore"});
    r.Titolo(QStringLiteral("d) Dispositivi per la contabilizzazione del calore/freddo nelle singole unità immobiliari "
                            "(solo per impianti centralizzati)"));
    r.Blocco(QStringLiteral("Numero di apparecchi, Descrizione sintetica del dispositivo"));
    r.Titolo(QStringLiteral("e) Terminali di erogazione dell'energia termica"));
    r.Blocco(QStringLiteral("Numero di apparecchi (quando applicabile), Tipo, Potenza termica nominale (quando applicabile)"));
    r.Titolo(QStringLiteral("f) Condotti di evacuazione dei prodotti della combustione"));
    r.Blocco(QStringLiteral("Descrizione e caratteristiche principali (indicare con quale norma è stato eseguito il "
                            "dimensionamento)"));
    r.Titolo(QStringLiteral("g) Sistemi di trattamento dell'acqua (tipo di trattamento)"));
    r.Blocco(QStringLiteral("Descrizione e caratteristiche principali"));
    r.Titolo(QStringLiteral("h) Specifiche dell’isolamento termico della rete di distribuzione"));
    r.Blocco(QStringLiteral("(Tipologia, conduttività termica, spessore)"));
    for (int t = 1; t <= MaxTubazioni; ++t)
        if (SlotUsato(elementi_rete[std::size_t(t)].usato))
            BloccoTubazione(r, elementi_rete[std::size_t(t)]);
    r.Titolo(QStringLiteral("i) Schemi funzionali degli impianti termici"));
    for (const char *t : {"(In allegato inserire schema unifilare degli impianti termici con specificato:",
                          "- il posizionamento e la potenze dei terminali di erogazione;",
                          "- il posizionamento e tipo dei generatori;",
                          "- il posizionamento e tipo degli elementi di distribuzione,",
                          "- il posizionamento e tipo degli elementi di controllo;"})
        r.Blocco(QString::fromUtf8(t), F::UnaRiga);
    r.Blocco(QStringLiteral("- il posizionamento e tipo degli elementi di sicurezza."));
    const QString descrizione = QStringLiteral("Descrizione con caratteristiche tecniche e schemi funzionali in allegato");
    for (const char *t : {"5.2 Impianti fotovoltaici", "5.3 Impianti solari termici", "5.4 Impianti di illuminazione"}) {
        r.Titolo(QString::fromUtf8(t));
        r.Blocco(descrizione);
    }
    r.Titolo(QStringLiteral("5.5 Altri impianti"));
    r.Blocco(QStringLiteral("Descrizione e caratteristiche tecniche di apparecchiature, sistemi e impianti di rilevante "
                            "importanza funzionali e schemi funzionali in allegato."));
    r.Blocco(QStringLiteral("Livello minimo di efficienza dei motori elettrici per ascensori e scale mobili:"), F::StessaRiga);
    T(r, DueRighe + DueRighe);
}

void ScriviSezioneRisultati(const StatoRelazione &r)
{
    const VistaRisultati ris;
    r.Titolo(QStringLiteral("6. PRINCIPALI RISULTATI DEI CALCOLI"));
    if (r.calcoloNonValido)
        T(r, QStringLiteral("Attenzione! Calcolo non effettuato. Controllare la sezione note.") + DueRighe);
    T(r, TestoDataVerifiche() + DueRighe);
    for (const QString &avviso : AvvisiVerifiche())
        r.Blocco(avviso, StatoRelazione::DueRighe, true);
    // The declaration stands only where the building meets the decree's definition; the project holds
    // no declaration of its own to set against it (its certificate flag is the public-building one).
    if (r.schema == 1 && EdificioQuasiZero())
        QuasiZero(r);
    r.Titolo(QStringLiteral("a) Involucro edilizio e ricambi d’aria"));
    if (r.schema == 2)
        RigheSchema2(r);
    ElementiDivisori(r);
    RicambiAria(r);
    r.Titolo(QStringLiteral("b) Indici di prestazione energetica per la climatizzazione invernale ed estiva, per la "
                            "produzione di acqua calda sanitaria, per la ventilazione e l’illuminazione"));
    T(r, r.Regionale(PassaggioRegionale::IntroduzioneIndici) + DueRighe);
    // Emilia Romagna cites the national limits here.
    const QString riferimento = r.regione == RegioneRelazione::Lombardia
                                    ? TestoRegionale(PassaggioRegionale::RiferimentoLimiti, RegioneRelazione::Lombardia)
                                    : TestoRegionale(PassaggioRegionale::RiferimentoLimiti, RegioneRelazione::Nazionale);
    Trasmissione(r, riferimento);
    if (r.schema == 1) {
        AreaSolare(r, riferimento);
        GruppoEP(r, {"H,nd", "H,nd,limite", ris.Verifiche().EP_H_nd, ris.Riferimento().EP_H_nd_rif,
                     " indice di prestazione termica utile per la climatizzazione invernale dell’edificio;",
                     " indice di prestazione termica utile per la climatizzazione invernale calcolato nell’edificio di "
                     "riferimento;", ControlloLegge::FabbisognoRiscaldamento});
        GruppoEP(r, {"C,nd", "C,nd,limite", ris.Prestazione().EP_C_nd, ris.Riferimento().EP_C_nd_rif,
                     " indice di prestazione termica utile per la climatizzazione estiva dell’edificio (compreso "
                     "l’eventuale controllo dell’umidità);",
                     " indice di prestazione termica utile per la climatizzazione estiva calcolato nell’edificio di "
                     "riferimento (compreso l’eventuale controllo dell’umidità);", ControlloLegge::FabbisognoRaffrescamento});
        EPGlobale(r);
        GruppoEP(r, {"gl,tot", "gl,tot,limite", ris.Vettori().EPI_tot[0].Totale, std::max(ris.Riferimento().EP_tot_rif.Totale, 0.0f),
                     " indice della prestazione energetica globale dell’edificio (Energia primaria totale);",
                     " indice della prestazione energetica globale dell’edificio calcolato nell’edificio di riferimento "
                     "(Energia primaria totale );", ControlloLegge::PrestazioneGlobale});
    }
    GruppoEta(r, {"H", "H,limite", EfficienzaPerVerifica(ServizioEfficienza::Riscaldamento), LimiteEfficienza(ServizioEfficienza::Riscaldamento),
                  " efficienza media stagionale dell’impianto di riscaldamento;",
                  " efficienza media stagionale dell’impianto di riscaldamento calcolato nell’edificio di riferimento;", ControlloLegge::EfficienzaRiscaldamento});
    GruppoEta(r, {"W", "W,limite", EfficienzaPerVerifica(ServizioEfficienza::AcquaCalda), LimiteEfficienza(ServizioEfficienza::AcquaCalda),
                  " efficienza media stagionale dell’impianto di produzione dell’acqua calda sanitaria;",
                  " efficienza media stagionale dell’impianto di produzione dell’acqua calda sanitaria calcolato "
                  "nell’edificio di riferimento;", ControlloLegge::EfficienzaAcs});
    GruppoEta(r, {"C", "C,limite", EfficienzaPerVerifica(ServizioEfficienza::Raffrescamento), LimiteEfficienza(ServizioEfficienza::Raffrescamento),
                  " efficienza media stagionale dell’impianto di raffrescamento (compreso l’eventuale controllo "
                  "dell’umidità);",
                  " efficienza media stagionale dell’impianto di raffrescamento calcolato nell’edificio di riferimento "
                  "(compreso l’eventuale controllo dell’umidità);", ControlloLegge::EfficienzaRaffrescamento});

    r.Titolo(QStringLiteral("c) Impianti solari termici per la produzione di acqua calda sanitaria"));
    for (const char *t : {"- tipo collettore (specificare non vetrato/ vetrato/ sottovuoto/ altro): ",
                          "- tipo installazione (specificare integrati/ parzialmente integrati/ altro): ",
                          "- tipo supporto (specificare su supporto metallico/su pensilina/parete esterna verticale/ "
                          "altro):  ",
                          "- inclinazione (°) e orientamento: ", "- capacità accumulo/scambiatore: "})
        T(r, QString::fromUtf8(t) + QStringLiteral("\r\n"));
    T(r, QStringLiteral("Impianto integrazione (specificare tipo e alimentazione): ") + DueRighe);
    const QString potenza = QStringLiteral("Potenza installata e percentuale di copertura del fabbisogno annuo:");
    T(r, potenza + DueRighe + DueRighe);
    r.Titolo(QStringLiteral("d) Impianti fotovoltaici"));
    for (const char *t : {"- connessione impianto (specificare grid connected/ stand alone):  ",
                          "- tipo moduli (specificare silicio monocristallino/ silicio policristallino/ film sottile/ "
                          "altro): ",
                          "- tipo installazione (specificare integrati/ parzialmente integrati/ altro):  ",
                          "- tipo supporto (specificare supporto metallico/su pensilina/parete esterna verticale/ "
                          "altro): ",
                          "- inclinazione (°) e orientamento: "})
        T(r, QString::fromUtf8(t) + QStringLiteral("\r\n"));
    T(r, potenza + DueRighe + DueRighe);
    ConsuntivoEnergia(r);
    r.Titolo(QStringLiteral("f) Valutazione della fattibilità tecnica, ambientale ed economica per l’inserimento di "
                            "sistemi ad alta efficienza"));
    T(r, QStringLiteral("Schede in allegato ") + DueRighe);
}
