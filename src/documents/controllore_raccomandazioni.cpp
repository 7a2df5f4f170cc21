#include "documents/controllore_raccomandazioni.h"

#include "engine/ambiente_calcolo.h"
#include "engine/calcolo.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_acs_rinnovabili.h"   // after the store it extends
#include "impostazioni/impostazioni_programma.h"
#include "model/calcoli.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "model/voci_generazione.h"
#include "platform/impostazioni.h"
#include "platform/valori.h"

#include <algorithm>
#include <cmath>

namespace {

using R = DatiRinnovabili;

constexpr const char *ModelloRisultato = ModelloRisultatoIntervento;
constexpr const char *ModelloCosto = "0.00";

// A numeric box of the window: a cost (0..3) or a field of the intervention's renewables record.
struct CasellaRacc {
    int indice;
    int costo = -1;                    // 0 investment, 1 maintenance, 2 unit cost before, 3 after
    float R::*singolo = nullptr;
    int R::*intero = nullptr;
    double minimo = 0, massimo = 0;
    const char *etichetta = "";
    int genere = 0;
    const char *modelloCarica = "";
    const char *modelloModifica = "";
    bool conSegno = false;
};

const std::vector<CasellaRacc> &Caselle()
{
    static const std::vector<CasellaRacc> c = {
        {0, 0, nullptr, nullptr, -0.000001, 10000000, "Valore", 0, ModelloCosto, ModelloCosto},
        {1, 1, nullptr, nullptr, -0.000001, 10000000, "Valore", 0, ModelloCosto, ModelloCosto},
        {2, 2, nullptr, nullptr, -0.000001, 10000000, "Valore", 0, ModelloCosto, ModelloCosto},
        {3, 3, nullptr, nullptr, -0.000001, 10000000, "Valore", 0, ModelloCosto, ModelloCosto},
        // Solar thermal.
        {68, -1, &R::st_sup_tot, nullptr, -0.0001, 99999.000001, "Superficie", 1, "#####0.00", "#####0.00"},
        {66, -1, nullptr, &R::numero_pannelli, -0.0001, 100000, "Numero dei pannelli", 0, "##########0", "##########0"},
        {69, -1, &R::st_inclinazione, nullptr, -0.0001, 90.000001, "Inclinazione", 1, "#####0.0", "#####0.0", true},
        {74, -1, &R::st_azimut, nullptr, -90.000001, 90.000001, "Azimut", 0, "#####0.0", "#####0.0", true},
        {76, -1, &R::st_V_nom, nullptr, -0.0001, 99999.000001, "Volume", 0, "#####0.0", "#####0.0"},
        {75, -1, &R::st_f_aux, nullptr, -0.0001, 1, "Frazione", 1, "#####0.00", "#####0.0"},
        {77, -1, &R::st_temp_accumulo, nullptr, 30, 100, "Temperatura", 1, "#####0.0", "##0.0", true},
        {78, -1, &R::st_temp_accumulo_locali, nullptr, 0, 100, "Temperatura", 1, "#####0.0", "##0.0", true},
        {79, -1, &R::st_coeff_accumulo, nullptr, -10, 10, "Coefficiente di dispersione", 0, "#####0.000", "##0.000"},
        {81, -1, &R::st_potenza_elettrica_circolo, nullptr, -0.0001, 10000, "Potenza elettrica", 1, "#####0.0", "#####0.0"},
        // Photovoltaic.
        {71, -1, &R::fv_inclinazione, nullptr, -0.0001, 90.000001, "Inclinazione", 1, "#####0.0", "#####0.0"},
        {70, -1, &R::fv_azimut, nullptr, -90.000001, 90.000001, "Azimut", 0, "#####0.0", "#####0.0"},
        {72, -1, &R::fv_Kpv, nullptr, -0.0001, 10.000001, "Fattore di potenza di picco", 0, "#####0.000", "#####0.000"},
        {73, -1, &R::fv_sup_tot, nullptr, -0.0001, 99999.000001, "Superficie complessiva", 1, "#####0.00", "#####0.00"},
    };
    return c;
}

QString NomeCasella(int i) { return QStringLiteral("Text1(%1)").arg(i); }

const CasellaRacc *CercaCasella(const QString &nome)
{
    for (const CasellaRacc &c : Caselle())
        if (NomeCasella(c.indice) == nome)
            return &c;
    return nullptr;
}

struct ListaRacc {
    const char *nome;
    int R::*campo;
    QStringList (*voci)();
};

QStringList VociSistema()
{
    return {QStringLiteral("Sistema collegato ad accumulo"), QStringLiteral("Sistema diretto (riscaldamento a pannelli)")};
}
QStringList VociCollettore()
{
    return {QStringLiteral("Collettori a tubi sottovuoto con assorbitore piano"),
            QStringLiteral("Collettori a tubi sottovuoto con assorbitore circolare"),
            QStringLiteral("Collettori piani vetrati"), QStringLiteral("Collettori non vetrati")};
}
QStringList VociVentilazione()
{
    return {QStringLiteral("Moduli non ventilati"), QStringLiteral("Moduli moderatamente ventilati"),
            QStringLiteral("Moduli molto ventilati o con ventilazione forzata")};
}

const ListaRacc Liste[] = {
    {"Combo33", &R::st_tipo_sistema, VociSistema},
    {"Combo36", &R::st_tipo_collettore, VociCollettore},
    {"Combo37", &R::st_tipo_superficie, VociSuperficieCircostante},
    {"Combo34", &R::fv_tipo_superficie, VociSuperficieCircostante},
    {"Combo35", &R::fv_tipo_ventilazione, VociVentilazione},
};

double Valuta(double v) { return std::nearbyint(v * 10000.0) / 10000.0; }

// The project's generation kind in the archive's numbering: kinds 0..9 are the archive's 2..11,
// kinds 10 and 11 its 0 and 1.
int TipoArchivio(int r) { return r <= 9 ? r + 2 : r - 10; }

// The labels of the new generator, in the order MostraGeneratoreIntervento fills them.
const char *const EtichetteNuovoGeneratore[5] = {"Label3(5)", "Label3(6)", "Label3(9)", "Label3(7)", "Label3(8)"};

const char *const Intestazioni[5] = {"Strutture opache", "Strutture vetrate", "Generatore di calore",
                                     "Impianto solare termico", "Impianto fotovoltaico"};

} // namespace

RicercaGeneratoreRaccomandazioni &ricercaGeneratoreRaccomandazioni()
{
    static RicercaGeneratoreRaccomandazioni r;
    return r;
}

QStringList VociTipoIntervento()
{
    return {QStringLiteral("Sostituzione strutture opache"), QStringLiteral("Sostituzione strutture vetrate"),
            QStringLiteral("Sostituzione generatore di calore"), QStringLiteral("Installazione impianto solare termico"),
            QStringLiteral("Installazione impianto fotovoltaico")};
}

QStringList VociSuperficieCircostante()
{
    return {QStringLiteral("Neve (caduta di fresco o con film di ghiaccio)"),
            QStringLiteral("Superfici acquose"),
            QStringLiteral("Suolo (creta, marne)"),
            QStringLiteral("Strade sterrate"),
            QStringLiteral("Bosco di conifere d'inverno"),
            QStringLiteral("Bosco in autunno/campi con raccolti maturi e piante"),
            QStringLiteral("Asfalto invecchiato"),
            QStringLiteral("Calcestruzzo invecchiato"),
            QStringLiteral("Foglie morte"),
            QStringLiteral("Erba secca"),
            QStringLiteral("Erba verde"),
            QStringLiteral("Tetti o terrazzi in bitume"),
            QStringLiteral("Pietrisco"),
            QStringLiteral("Superfici scure di edifici (mattoni scuri, vernici scure, ecc.)"),
            QStringLiteral("Superfici chiare di edifici (mattoni chiari, vernici chiare, ecc.)")};
}

ControlloreRaccomandazioni::ControlloreRaccomandazioni(int k, float &epIntervento, float &anniRitorno,
                                                       ServiziRaccomandazioni servizi)
    : k_(std::clamp(k, 1, NumeroInterventiApe)), ep_(epIntervento), anni_(anniRitorno), servizi_(std::move(servizi))
{
}

DatiRinnovabili &ControlloreRaccomandazioni::Rinnovabili() { return DatiProgetto.datiApe.rinnovabili[std::size_t(k_)]; }

void ControlloreRaccomandazioni::Carica()
{
    DatiApe &ape = DatiProgetto.datiApe;
    const auto k = std::size_t(k_);
    // Everything the window or a search may change in the intervention, for "Annulla".
    copia_.tipo = ape.Tipo_intervento[k];
    copia_.investimento = ape.Costo_investimento[k];
    copia_.manutenzione = ape.Extra_costo_manutenzione[k];
    copia_.prima = ape.Costo_energia_prima[k];
    copia_.dopo = ape.Costo_energia_dopo[k];
    copia_.risparmio = ape.risparmio_costo_combustibile_annuo[k];
    copia_.rinnovabili = ape.rinnovabili[k];
    copia_.matrice = ape.Matrice_sostituzioni[k];
    copia_.nuovoId = ape.NuovoID_generatore[k];
    copia_.generatore = ape.GeneratoreNew_[k];
    copia_.co2 = ape.InterventoCO2_[k];
    copia_.etag = ape.Interventoetag_[k];
    copia_.modificato = ProgettoModificato;

    epSalvato_ = ep_;
    anniSalvati_ = anni_;
    const QString unita = VerificaCategoriaE1Calcolo() ? QStringLiteral("[kWh/m² anno]") : QStringLiteral("[kWh/m³ anno]");
    Controllo("Label1(9)").testo = unita;
    Controllo("Label1(10)").testo = unita;
    strutturaDaSostituire_ = -1;
    rigaCorrente_ = -1;
    esito_.clear();
    chiuso_ = false;
    Controllo("Label1(3)").testo = QStringLiteral("EPgl,nren prima dell'intervento");
    Controllo("Label1(4)").testo = QStringLiteral("EPgl,nren dopo l'intervento");

    EseguiCalcolo();
    prima_ = SituazioneDaCalcolo();
    Controllo("LabelPrima").testo = Formato(prima_.EPglNren, QString::fromLatin1(ModelloRisultato));
    Controllo("LabelDopo").testo.clear();
    Controllo("LabelAnni").testo.clear();
    Controllo("LabelCO2prima").testo = QStringLiteral("-");
    Controllo("LabelCO2dopo").testo = QStringLiteral("-");

    Controllo("ComboTipologiaIntervento").elementi = VociTipoIntervento();
    for (const char *n : {"VSFlexGrid1", "CommandSost", "CommandAnnullaSost"})
        Controllo(QString::fromLatin1(n)).visibile = true;
    Controllo("CommandSost").abilitato = false;
    Controllo("CommandAnnullaSost").abilitato = false;

    QString cornice = QStringLiteral("Intervento n. ") + QString::number(k_);
    if (ape.oggetto_attestato == 0)
        cornice += QStringLiteral(" - Intero edificio");
    else if (ape.oggetto_attestato == 1)
        cornice += QStringLiteral(" - Unità immobiliare: Zona termica ") + QString::number(ape.zona_termica_attestato + 1);
    else if (ape.oggetto_attestato == 2)
        cornice += QStringLiteral(" - Gruppo di unità immobiliari");
    Controllo("Frame2").testo = cornice;

    MostraGeneratoreEsistente();
    if (ape.NuovoID_generatore[k] > 0) {
        std::array<QString, 5> etichette;
        for (int i = 0; i < 5; ++i)
            etichette[std::size_t(i)] = Testo(QString::fromLatin1(EtichetteNuovoGeneratore[i]));
        if (MostraGeneratoreIntervento(k_, ape.NuovoID_generatore[k], etichette))
            for (int i = 0; i < 5; ++i)
                Controllo(QString::fromLatin1(EtichetteNuovoGeneratore[i])).testo = etichette[std::size_t(i)];
    }

    // Each price by default that of its own carrier, in its own unit: before, the carrier the intervention
    // is priced in; after, the new generator's where the intervention replaces it.
    const int prezzatoPrima = CombustibilePrezzoIntervento(ape.Tipo_intervento[k]);
    const int prezzatoDopo = CarrierDopo();
    MostraUnitaPrezzi(prezzatoPrima, prezzatoDopo);
    costoPredefinito_ = float(PrezzoPredefinito(prezzatoPrima));
    if (ape.Costo_energia_dopo[k] == 0)
        ape.Costo_energia_dopo[k] = Valuta(PrezzoPredefinito(prezzatoDopo));
    if (ape.Costo_energia_prima[k] == 0)
        ape.Costo_energia_prima[k] = Valuta(PrezzoPredefinito(prezzatoPrima));
    costi_ = {ape.Costo_investimento[k], ape.Extra_costo_manutenzione[k], ape.Costo_energia_prima[k],
              ape.Costo_energia_dopo[k], ape.risparmio_costo_combustibile_annuo[k]};

    // A stored type outside the list selects nothing and stays as stored.
    const int tipo = ape.Tipo_intervento[k];
    Controllo("ComboTipologiaIntervento").indice = tipo >= 0 && tipo <= 4 ? tipo : -1;
    if (tipo >= 0 && tipo <= 4)
        CambiaTipo(tipo);
    else
        Controllo("Label1(2)").testo.clear();

    for (const ListaRacc &l : Liste) {
        StatoControlloRacc &s = Controllo(QString::fromLatin1(l.nome));
        s.elementi = l.voci();
        const int v = Rinnovabili().*l.campo;
        s.indice = v >= 0 && v < s.elementi.size() ? v : -1;
    }
    Controllo("CheckUsaFoto").indice = Rinnovabili().usaFotovoltaico != 0 ? 1 : 0;
    MostraCaselle();
    modificate_.clear();
}

void ControlloreRaccomandazioni::MostraGeneratoreEsistente()
{
    const TipoDatiProgetto &d = DatiProgetto;
    for (int i = 0; i <= 4; ++i)
        Controllo(QStringLiteral("Label3(%1)").arg(i)).testo.clear();
    // The fuel table is read aside: the project's PCI and PCS stay as they are.
    prima_.PCI = PCICombustibile(d.TipoCombustibile);
    const QString tipog = d.tipog.trimmed();
    if (tipog == QLatin1String("A")) {
        Controllo("Label3(0)").testo = QStringLiteral("Assente");
        prima_.PCI = PCICombustibile(0);
    } else if (tipog == QLatin1String("C") || tipog == QLatin1String("T")) {
        Controllo("Label3(0)").testo = QStringLiteral("Generatore a combustione");
        Controllo("Label3(1)").testo = d.marca_generatore;
        Controllo("Label3(2)").testo = d.modello_generatore;
        const int r = d.rend_generazione_tipo_generatore;
        if (r >= 0 && r < 12)
            Controllo("Label3(4)").testo = QString::fromUtf8(VociGenerazioneArchivio[TipoArchivio(r)]);
        static const char *const caldaie[] = {"Standard", "A bassa temperatura", "A condensazione "};
        if (d.TipoCaldaia >= 0 && d.TipoCaldaia < 3)
            Controllo("Label3(3)").testo = QString::fromLatin1(caldaie[d.TipoCaldaia]);
    } else if (tipog == QLatin1String("P")) {
        Controllo("Label3(0)").testo = QStringLiteral("Pompa di calore");
        Controllo("Label3(1)").testo = d.marca_generatore;
        Controllo("Label3(2)").testo = d.modello_generatore;
        prima_.PCI = PCICombustibile(d.dati11300.ComboTipologiaAzionamento == 0 ? 11 : 0);
    }
}

void ControlloreRaccomandazioni::CambiaTipo(int tipo)
{
    for (const char *n : {"VSViewPortRinnoST", "VSViewPortRinnoFV", "VSFlexGrid1", "Command2"})
        Controllo(QString::fromLatin1(n)).visibile = false;
    for (int i = 12; i <= 21; ++i)
        Controllo(QStringLiteral("Label1(%1)").arg(i)).visibile = false;
    for (int i = 0; i <= 9; ++i)
        Controllo(QStringLiteral("Label3(%1)").arg(i)).visibile = false;
    if (tipo < 0 || tipo > 4)
        return;
    DatiProgetto.datiApe.Tipo_intervento[std::size_t(k_)] = tipo;
    for (const char *n : {"VSFlexGrid1", "CommandSost", "CommandAnnullaSost"})
        Controllo(QString::fromLatin1(n)).visibile = true;
    auto nascondiGriglia = [this] {
        for (const char *n : {"VSFlexGrid1", "CommandSost", "CommandAnnullaSost"})
            Controllo(QString::fromLatin1(n)).visibile = false;
    };
    // A project that has its solar thermal plant already gets the photovoltaic panel.
    if (tipo == 3 && DatiProgetto.rinnovabili_solare_termico == 1)
        tipo = 4;
    Controllo("Label1(2)").testo = QString::fromUtf8(Intestazioni[tipo]);
    switch (tipo) {
    case 0:
    case 1:
        RiempiGriglia(tipo);
        break;
    case 2:
        nascondiGriglia();
        Controllo("Command2").visibile = true;
        for (int i = 12; i <= 21; ++i)
            Controllo(QStringLiteral("Label1(%1)").arg(i)).visibile = true;
        for (int i = 0; i <= 9; ++i)
            Controllo(QStringLiteral("Label3(%1)").arg(i)).visibile = true;
        break;
    case 3:
        nascondiGriglia();
        Controllo("VSViewPortRinnoST").visibile = true;
        break;
    case 4:
        nascondiGriglia();
        Controllo("VSViewPortRinnoFV").visibile = true;
        break;
    }
}

void ControlloreRaccomandazioni::RiempiGriglia(int tipo)
{
    griglia_.clear();
    rigaCorrente_ = -1;
    const QString tipos = tipo == 0 ? QStringLiteral("O") : QStringLiteral("V");
    const auto &matrice = DatiProgetto.datiApe.Matrice_sostituzioni[std::size_t(k_)];
    for (int j = 1; j <= MaxStruttureEdilizieTipo; ++j) {
        const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(j)];
        if (!SlotUsato(t.usato) || t.tipos != tipos)
            continue;
        RigaGrigliaSostituzioni r{QStringLiteral("S%1").arg(j), t.descrizione.trimmed(), QStringLiteral("-->"), {}, {}};
        const int m = j <= MaxTipiSostituzione ? matrice[std::size_t(j)] : 0;
        if (m > 0 && m <= MaxStruttureEdilizieTipo) {
            r[3] = QStringLiteral("S%1").arg(m);
            r[4] = StruttureEdilizieTipo[std::size_t(m)].descrizione.trimmed();
        }
        griglia_.push_back(r);
    }
}

void ControlloreRaccomandazioni::MostraCasella(const QString &nome, bool caricamento)
{
    const CasellaRacc *c = CercaCasella(nome);
    if (!c)
        return;
    const QString m = QString::fromLatin1(caricamento ? c->modelloCarica : c->modelloModifica);
    StatoControlloRacc &s = Controllo(nome);
    s.filtro = c->conSegno ? 2 : 1;
    if (c->costo >= 0) {
        const double v[] = {costi_.investimento, costi_.manutenzione, costi_.costoPrima, costi_.costoDopo};
        s.testo = Formato(v[c->costo], m);
    } else if (c->singolo) {
        s.testo = Formato(Rinnovabili().*c->singolo, m);
    } else {
        s.testo = Formato(Rinnovabili().*c->intero, m);
    }
}

void ControlloreRaccomandazioni::MostraCaselle()
{
    for (const CasellaRacc &c : Caselle())
        MostraCasella(NomeCasella(c.indice), true);
}

void ControlloreRaccomandazioni::Cambia(const QString &casella, const QString &testo)
{
    // A box that loses the focus as the window closes stores nothing over Annulla's copy.
    if (chiuso_)
        return;
    Controllo(casella).testo = testo;
    modificate_[casella] = true;
}

void ControlloreRaccomandazioni::Esci(const QString &casella)
{
    const CasellaRacc *c = CercaCasella(casella);
    if (!c || chiuso_)
        return;
    modificate_.erase(casella);
    const std::optional<double> letto = LeggiNumero(Controllo(casella).testo);
    if (letto) {
        const double v = ControllaIntervallo(*letto, c->minimo, c->massimo, QString::fromUtf8(c->etichetta), c->genere);
        if (c->costo >= 0) {
            double *campi[] = {&costi_.investimento, &costi_.manutenzione, &costi_.costoPrima, &costi_.costoDopo};
            *campi[c->costo] = Valuta(v);
        } else if (c->singolo) {
            Rinnovabili().*c->singolo = float(v);
        } else {
            // A 16-bit field: held to its width after the check, rounded half to even.
            Rinnovabili().*c->intero = int(std::clamp(std::nearbyint(v), -32768.0, 32767.0));
        }
    }
    MostraCasella(casella, false);
}

void ControlloreRaccomandazioni::Scegli(const QString &controllo, int indice)
{
    StatoControlloRacc &s = Controllo(controllo);
    if (controllo == QLatin1String("ComboTipologiaIntervento")) {
        if (indice < 0 || indice >= s.elementi.size())
            return;
        s.indice = indice;
        CambiaTipo(indice);
        return;
    }
    if (controllo == QLatin1String("CheckUsaFoto")) {
        s.indice = indice != 0 ? 1 : 0;
        Rinnovabili().usaFotovoltaico = s.indice;
        return;
    }
    for (const ListaRacc &l : Liste)
        if (controllo == QLatin1String(l.nome) && indice >= 0 && indice < s.elementi.size()) {
            s.indice = indice;
            Rinnovabili().*l.campo = indice;
        }
}

void ControlloreRaccomandazioni::SelezionaRiga(int riga)
{
    if (riga < 0 || riga >= int(griglia_.size()))
        return;
    rigaCorrente_ = riga;
    const QString codice = griglia_[std::size_t(riga)][0].trimmed();
    if (!codice.isEmpty())
        strutturaDaSostituire_ = codice.mid(1).toInt();
    Controllo("CommandSost").abilitato = strutturaDaSostituire_ > 0;
}

void ControlloreRaccomandazioni::Sostituisci()
{
    StatoControlloRacc &pulsante = Controllo("CommandSost");
    const int tipo = DatiProgetto.datiApe.Tipo_intervento[std::size_t(k_)];
    if ((tipo != 0 && tipo != 1) || rigaCorrente_ < 0 || rigaCorrente_ >= int(griglia_.size())) {
        pulsante.abilitato = false;
        return;
    }
    const QString tipos = tipo == 0 ? QStringLiteral("O") : QStringLiteral("V");
    std::vector<int> elenco;
    QStringList codici, descrizioni;
    for (int j = 1; j <= MaxStruttureEdilizieTipo; ++j) {
        const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(j)];
        if (!SlotUsato(t.usato) || t.tipos != tipos || j == strutturaDaSostituire_)
            continue;
        elenco.push_back(j);
        codici << QStringLiteral("S%1").arg(j);
        descrizioni << t.descrizione.trimmed();
    }
    const std::optional<int> scelta =
        servizi_.ScegliStruttura ? servizi_.ScegliStruttura(QStringLiteral("Lista strutture edilizie di progetto"), codici,
                                                            descrizioni, QStringLiteral("edilizie lt"))
                                 : std::nullopt;
    pulsante.abilitato = false;
    if (!scelta || *scelta < 1 || *scelta > int(elenco.size()))
        return;
    const int m = elenco[std::size_t(*scelta - 1)];
    RigaGrigliaSostituzioni &r = griglia_[std::size_t(rigaCorrente_)];
    r[3] = QStringLiteral("S%1").arg(m);
    r[4] = StruttureEdilizieTipo[std::size_t(m)].descrizione.trimmed();
    const int n = r[0].trimmed().mid(1).toInt();
    strutturaDaSostituire_ = n;
    if (n >= 1 && n <= MaxTipiSostituzione)
        DatiProgetto.datiApe.Matrice_sostituzioni[std::size_t(k_)][std::size_t(n)] = m;
}

void ControlloreRaccomandazioni::AnnullaSostituzioni()
{
    for (RigaGrigliaSostituzioni &r : griglia_) {
        r[3].clear();
        r[4].clear();
    }
    auto &riga = DatiProgetto.datiApe.Matrice_sostituzioni[std::size_t(k_)];
    for (int j = 1; j <= MaxTipiSostituzione; ++j)
        riga[std::size_t(j)] = 0;
}

void ControlloreRaccomandazioni::SostituitoCon()
{
    const RicercaGeneratoreRaccomandazioni &r = ricercaGeneratoreRaccomandazioni();
    if (!r.CercaGeneratore) {
        messaggi().Mostra(QStringLiteral("La ricerca del generatore di calore nell'archivio non è disponibile in questa "
                                         "versione: il generatore dell'intervento non è cambiato."),
                          Pulsanti::Ok, Icona::Informazione, QString());
        return;
    }
    const int id = r.CercaGeneratore();
    if (id <= 0)
        return;
    std::array<QString, 5> etichette;
    for (int i = 0; i < 5; ++i)
        etichette[std::size_t(i)] = Testo(QString::fromLatin1(EtichetteNuovoGeneratore[i]));
    const int primaDellaScelta = CarrierDopo();
    // A generator picked in the archive is its row as it is now, even under the key of the project's copy.
    GeneratoreArchivio &copia = DatiProgetto.datiApe.GeneratoreNew_[std::size_t(k_)];
    const int tenuto = copia.id;
    if (copia.id == id)
        copia.id = 0;
    if (!MostraGeneratoreIntervento(k_, id, etichette)) {
        copia.id = tenuto;
        return;
    }
    for (int i = 0; i < 5; ++i)
        Controllo(QString::fromLatin1(EtichetteNuovoGeneratore[i])).testo = etichette[std::size_t(i)];
    // The price after is of the new generator's carrier, in its unit, as soon as it is picked: a price
    // of the old carrier would be of another unit.
    const int dopo = CarrierDopo();
    MostraUnitaPrezzi(CombustibilePrezzoIntervento(DatiProgetto.datiApe.Tipo_intervento[std::size_t(k_)]), dopo);
    if (dopo != primaDellaScelta) {
        costi_.costoDopo = Valuta(PrezzoPredefinito(dopo));
        MostraCasella(QStringLiteral("Text1(3)"), true);
    }
}

int ControlloreRaccomandazioni::CarrierDopo() const
{
    const DatiApe &ape = DatiProgetto.datiApe;
    const auto k = std::size_t(k_);
    if (ape.Tipo_intervento[k] != 2 || ape.NuovoID_generatore[k] <= 0)
        return CombustibilePrezzoIntervento(ape.Tipo_intervento[k]);
    // The project's copy of the generator picked, which the evaluation computes on, whatever the archive now
    // holds under its key; the archive's row for a generator just picked, not copied yet.
    const GeneratoreArchivio &g = ape.GeneratoreNew_[k];
    if (g.id != ape.NuovoID_generatore[k])
        if (const std::optional<QVariantMap> riga = ambienteCalcolo().RigaGeneratore(ape.NuovoID_generatore[k])) {
            if (riga->value(QStringLiteral("Tipo")).toInt() == 1)
                return 11;
            return riga->value(QStringLiteral("TipoCombustibile")).toInt();
        }
    return g.tipo == 1 ? 11 : g.TipoCombustibile;
}

void ControlloreRaccomandazioni::MostraUnitaPrezzi(int prima, int dopo)
{
    auto unita = [](int codice) {
        if (codice == 11 || codice == CodiceTeleriscaldamento)
            return QStringLiteral("[€/kWh]");
        return codice == 0 ? QStringLiteral("[€/Sm³]") : QStringLiteral("[€/kg]");
    };
    Controllo("Label2(2)").testo = QStringLiteral("Costo unitario vettore energetico prima dell'intervento ") + unita(prima);
    Controllo("Label2(3)").testo = QStringLiteral("Costo unitario vettore energetico dopo l'intervento ") + unita(dopo);
}

void ControlloreRaccomandazioni::ScegliFattorePicco()
{
    if (!servizi_.FattorePiccoFotovoltaico)
        return;
    const std::optional<double> kpv = servizi_.FattorePiccoFotovoltaico();
    if (!kpv)
        return;
    Rinnovabili().fv_Kpv = float(*kpv);
    Controllo("Text1(72)").testo = Formato(Rinnovabili().fv_Kpv, QStringLiteral("#####0.000"));
}

void ControlloreRaccomandazioni::CalcolaTemperaturaLocale()
{
    const auto &t = DatiProgetto.DatiClimatici.temperature_esterne;
    float somma = 0;
    for (int m = 1; m <= 12; ++m)
        somma += t[std::size_t(m)];
    Rinnovabili().st_temp_accumulo_locali = somma / 12;
    Controllo("Text1(78)").testo = Formato(Rinnovabili().st_temp_accumulo_locali, QStringLiteral("##0.0"));
}

QString ControlloreRaccomandazioni::CosaManca() const
{
    const DatiApe &ape = DatiProgetto.datiApe;
    const int tipo = ape.Tipo_intervento[std::size_t(k_)];
    if (controlli_.count(QStringLiteral("ComboTipologiaIntervento")) == 0 ||
        controlli_.at(QStringLiteral("ComboTipologiaIntervento")).indice < 0 || tipo < 0 || tipo > 4)
        return QStringLiteral("Scegliere la tipologia di intervento prima di calcolarne l'effetto.");
    if (tipo == 2 && ape.NuovoID_generatore[std::size_t(k_)] <= 0)
        return QStringLiteral("Scegliere il generatore che sostituisce quello esistente (\"Sostituito con...\") prima "
                              "di calcolare l'effetto dell'intervento.");
    if (tipo == 0 || tipo == 1) {
        const bool sostituita =
            std::any_of(griglia_.begin(), griglia_.end(), [](const RigaGrigliaSostituzioni &r) { return !r[3].isEmpty(); });
        if (!sostituita)
            return QStringLiteral("Indicare almeno una struttura da sostituire (\"Sostituisci struttura con...\") prima "
                                  "di calcolare l'effetto dell'intervento.");
    }
    return {};
}

void ControlloreRaccomandazioni::Calcola()
{
    // An intervention not yet described would give the building as it is: say what is missing.
    if (const QString manca = CosaManca(); !manca.isEmpty()) {
        messaggi().Mostra(manca, Pulsanti::Ok, Icona::Informazione, QString());
        return;
    }
    std::vector<RigaSostituzione> righe;
    righe.reserve(griglia_.size());
    for (const RigaGrigliaSostituzioni &r : griglia_)
        righe.push_back({r[0], r[3]});
    const EsitoIntervento e = CalcolaIntervento(k_, prima_, costi_, righe);
    StatoControlloRacc &dopo = Controllo("LabelDopo");
    dopo.testo = e.testoDopo;
    dopo.colore = e.coloreDopo;
    Controllo("LabelAnni").testo = e.testoAnni;
    Controllo("LabelCO2prima").testo = e.testoCO2Prima;
    StatoControlloRacc &co2 = Controllo("LabelCO2dopo");
    co2.testo = e.testoCO2Dopo;
    co2.colore = e.coloreCO2;
    Controllo("CommandAnnullaSost").abilitato = e.sostituzioni;
    ep_ = e.EPglNrenDopo;
    anni_ = e.anni;
    motivoNonCalcolabile_ = e.calcolabile ? QString() : e.motivo;
    if (!e.calcolabile) {
        calcolato_ = peggiora_ = false;
        messaggi().Mostra(e.motivo, Pulsanti::Ok, Icona::Avviso, QStringLiteral("Raccomandazioni"));
        return;
    }
    // A recommendation is an improvement of the index: one that raises it, or leaves it, is none.
    calcolato_ = true;
    peggiora_ = !(e.EPglNrenDopo < prima_.EPglNren);
    if (peggiora_ || e.testoAnni.isEmpty())
        Controllo("LabelAnni").testo = QString::fromUtf8(TestoNessunRitorno);
    if (peggiora_)
        messaggi().Mostra(AvvisoNessunMiglioramento(), Pulsanti::Ok, Icona::Avviso, QString());
}

QString ControlloreRaccomandazioni::AvvisoNessunMiglioramento() const
{
    const QString m = QString::fromLatin1(ModelloRisultato);
    return QStringLiteral("L'intervento non riduce l'indice EPgl,nren (prima %1, dopo %2): non è un intervento "
                          "migliorativo e non può essere indicato tra gli interventi raccomandati. Modificare "
                          "l'intervento oppure premere \"Annulla\".")
        .arg(Formato(prima_.EPglNren, m).trimmed(), Formato(ep_, m).trimmed());
}

void ControlloreRaccomandazioni::Ok()
{
    // An intervention that cannot be computed has no index to store: 0 would print as the best class.
    if (!motivoNonCalcolabile_.isEmpty()) {
        messaggi().Mostra(motivoNonCalcolabile_, Pulsanti::Ok, Icona::Avviso, QStringLiteral("Raccomandazioni"));
        return;
    }
    // Never stored as a recommendation: the window stays open for a change or "Annulla".
    if (calcolato_ && peggiora_) {
        messaggi().Mostra(AvvisoNessunMiglioramento(), Pulsanti::Ok, Icona::Avviso, QString());
        return;
    }
    DatiApe &ape = DatiProgetto.datiApe;
    const auto k = std::size_t(k_);
    ape.Costo_investimento[k] = costi_.investimento;
    ape.Extra_costo_manutenzione[k] = costi_.manutenzione;
    ape.Costo_energia_prima[k] = costi_.costoPrima;
    ape.Costo_energia_dopo[k] = costi_.costoDopo;
    ape.risparmio_costo_combustibile_annuo[k] = costi_.risparmio;
    esito_ = QStringLiteral("OK");
    chiuso_ = true;
}

void ControlloreRaccomandazioni::Annulla()
{
    DatiApe &ape = DatiProgetto.datiApe;
    const auto k = std::size_t(k_);
    ape.Tipo_intervento[k] = copia_.tipo;
    ape.Costo_investimento[k] = copia_.investimento;
    ape.Extra_costo_manutenzione[k] = copia_.manutenzione;
    ape.Costo_energia_prima[k] = copia_.prima;
    ape.Costo_energia_dopo[k] = copia_.dopo;
    ape.risparmio_costo_combustibile_annuo[k] = copia_.risparmio;
    ape.rinnovabili[k] = copia_.rinnovabili;
    ape.Matrice_sostituzioni[k] = copia_.matrice;
    ape.NuovoID_generatore[k] = copia_.nuovoId;
    ape.GeneratoreNew_[k] = copia_.generatore;
    ape.InterventoCO2_[k] = copia_.co2;
    ape.Interventoetag_[k] = copia_.etag;
    ProgettoModificato = copia_.modificato;
    ep_ = epSalvato_;
    anni_ = anniSalvati_;
    esito_.clear();
    chiuso_ = true;
}

bool ControlloreRaccomandazioni::AvvisoDaMostrare()
{
    if (avvisoMostrato_ || Impostazioni.noMsgRaccomandazioni != 0)
        return false;
    avvisoMostrato_ = true;
    return true;
}

void ControlloreRaccomandazioni::ConfermaAvviso(bool nonMostrarePiu)
{
    Impostazioni.noMsgRaccomandazioni = nonMostrarePiu ? 1 : 0;
    ScriviImpostazione(QStringLiteral("Settings"), QStringLiteral("noMsgRaccomandazioni"),
                       nonMostrarePiu ? QStringLiteral("1") : QStringLiteral("0"));
}
