#include "engine/valutazione_intervento.h"
#include "model/generatore_progetto.h"
#include "model/limiti_campi.h"

#include "engine/ambiente_calcolo.h"
#include "engine/calcolo.h"
#include "engine/riferimento.h"
#include "engine/stato_acs_rinnovabili.h"
#include "engine/stato_calcolo.h"
#include "model/calcoli.h"
#include "model/finestra_progetto.h"
#include "model/progetto.h"
#include "model/valori_predefiniti.h"
#include "model/voci_generazione.h"
#include "platform/valori.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>

namespace {

// Above these years the window says so beside the figure; the figure itself is never held.
constexpr float TempoRitornoSegnalato = 20;

// The project comes back whole on every exit path, also after an error.
class ProgettoRimesso {
public:
    ProgettoRimesso() : copia_(std::make_unique<Progetto>(ProgettoAperto())) {}
    ~ProgettoRimesso() { ProgettoAperto() = *copia_; }
    ProgettoRimesso(const ProgettoRimesso &) = delete;
    ProgettoRimesso &operator=(const ProgettoRimesso &) = delete;
    const Progetto &Copia() const { return *copia_; }

private:
    std::unique_ptr<Progetto> copia_;
};

// The project window answers as itself, but its boxes are not committed again: the window's opening
// committed them before its own calculation, and a commit now would undo what the intervention set
// (the generator's powers and efficiencies, a substituted type shown on its card).
class FinestraSenzaConferma final : public FinestraProgetto {
public:
    explicit FinestraSenzaConferma(FinestraProgetto &f) : f_(f) {}
    void ConfermaCampiProgetto() override {}
    std::optional<QString> TestoCasella(int indice) override { return f_.TestoCasella(indice); }
    std::optional<QDate> DataRichiestaTitolo() override { return f_.DataRichiestaTitolo(); }
    void SvuotaCaselleTestoProgetto() override { f_.SvuotaCaselleTestoProgetto(); }
    void CaricaFormProgetto() override { f_.CaricaFormProgetto(); }
    void MostraFinestraProgetto() override { f_.MostraFinestraProgetto(); }
    void VisualizzaProgetto() override { f_.VisualizzaProgetto(); }
    void AbilitaInterventiMigliorativi(bool a) override { f_.AbilitaInterventiMigliorativi(a); }
    GeometriaFinestraProgetto GeometriaFinestra() override { return f_.GeometriaFinestra(); }
    void DisponiFinestraProgetto(const DisposizioneFinestraProgetto &d) override { f_.DisponiFinestraProgetto(d); }
    void RipristinaLayoutFinestraProgetto(const LayoutFinestraLetta &l) override { f_.RipristinaLayoutFinestraProgetto(l); }
    void AttivaNodo(const QString &n) override { f_.AttivaNodo(n); }
    void ImpostaTitoloFinestraProgetto(const QString &t) override { f_.ImpostaTitoloFinestraProgetto(t); }
    void ImpostaSchedeGeneratore(const QString &s) override { f_.ImpostaSchedeGeneratore(s); }
    void RimuoviImmagineFinestraProgetto() override { f_.RimuoviImmagineFinestraProgetto(); }
    bool PaginaPianoVisibile() override { return f_.PaginaPianoVisibile(); }
    void NuovoDisegnoProgetto() override { f_.NuovoDisegnoProgetto(); }
    void AggiornaPaginaImpianto(PaginaImpianto p) override { f_.AggiornaPaginaImpianto(p); }

private:
    FinestraProgetto &f_;
};

class CalcoloSenzaConferma {
public:
    CalcoloSenzaConferma() : installata_(FinestraProgettoInstallata()), prima_(finestraProgetto()), ponte_(prima_)
    {
        InstallaFinestraProgetto(&ponte_);
    }
    ~CalcoloSenzaConferma() { InstallaFinestraProgetto(installata_ ? &prima_ : nullptr); }
    CalcoloSenzaConferma(const CalcoloSenzaConferma &) = delete;
    CalcoloSenzaConferma &operator=(const CalcoloSenzaConferma &) = delete;

private:
    bool installata_;
    FinestraProgetto &prima_;
    FinestraSenzaConferma ponte_;
};

int ElementoCertificato()
{
    const DatiApe &ape = DatiProgetto.datiApe;
    const int z = ape.zona_termica_attestato + 1;
    return ape.oggetto_attestato == 1 && z >= 1 && z <= MaxZoneCalcolo ? z : 0;
}

// A column of the archive row by its name whatever its case; nothing when absent or empty.
std::optional<QVariant> Colonna(const QVariantMap &riga, const char *nome)
{
    const QString n = QString::fromLatin1(nome);
    for (auto it = riga.cbegin(); it != riga.cend(); ++it)
        if (it.key().compare(n, Qt::CaseInsensitive) == 0) {
            const QVariant &v = it.value();
            if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()))
                return std::nullopt;
            return v;
        }
    return std::nullopt;
}

float Numero(const QVariantMap &r, const char *nome) { return Colonna(r, nome).value_or(QVariant(0)).toFloat(); }
int Intero(const QVariantMap &r, const char *nome) { return Colonna(r, nome).value_or(QVariant(0)).toInt(); }
QString Testo(const QVariantMap &r, const char *nome, const QString &vuoto)
{
    const auto v = Colonna(r, nome);
    return v ? v->toString() : vuoto;
}
std::optional<int> InteroOpzionale(const QVariantMap &r, const char *nome)
{
    const auto v = Colonna(r, nome);
    return v ? std::optional<int>(v->toInt()) : std::nullopt;
}

GeneratoreArchivio RecordDaArchivio(const QVariantMap &r, GeneratoreArchivio g)
{
    if (const auto id = InteroOpzionale(r, "ID_generatore"))
        g.id = *id;
    g.PotenzaNom = Numero(r, "PotenzaNom");
    g.Rend100 = Numero(r, "Rend100");
    g.Rend30 = Numero(r, "Rend30");
    g.PotenzaAusiliariElettrici = Numero(r, "PotenzaAusiliariElettrici");
    g.COP = Numero(r, "COP");
    g.TempFluido = Numero(r, "TempFluido");
    g.pd = Numero(r, "Pd");
    g.pf = Numero(r, "Pf");
    g.pfbs = Numero(r, "Pfbs");
    g.tipo = Intero(r, "Tipo");
    g.TipoCombustione = Intero(r, "TipoCombustione");
    g.TipoCombustibile = Intero(r, "TipoCombustibile");
    g.TipologiaGenerazione = Intero(r, "TipologiaGenerazione");
    g.FluidoTermovettore = Intero(r, "FluidoTermovettore");
    g.TipoPompaCalore = Intero(r, "TipoPompaCalore");
    g.TipologiaSistema = InteroOpzionale(r, "TipologiaSistema").value_or(-1);
    g.modello = Testo(r, "Modello", QStringLiteral("-"));
    g.marca = Testo(r, "Marca", QString());
    g.Combustibile = Testo(r, "Combustibile", QString());
    return g;
}

// The project's main generator from the archive row, empty columns counting as 0.
void GeneratorePrincipaleDaArchivio(const QVariantMap &r)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.rend_generazione_tipo_generatore = TipoGenerazioneDaArchivio(InteroOpzionale(r, "TipologiaGenerazione"));
    if (d.tipog.trimmed() == QLatin1String("A")) {
        d.tipo_calcolo_etad = 0;
        d.etad_11300_2 = 0.82f;
    }
    if (const auto tipo = InteroOpzionale(r, "Tipo")) {
        if (*tipo == 0)
            d.tipog = QStringLiteral("C");
        else if (*tipo == 1)
            d.tipog = QStringLiteral("P");
    }
    const float potenza = Numero(r, "PotenzaNom");
    d.potenza_focolare = float(ArrotondaPari(double(potenza) / 0.9, 1));
    d.potenza_ausiliari = Numero(r, "PotenzaAusiliariElettrici");
    d.potenza_utile = potenza;
    d.resa = potenza;
    d.COP = Numero(r, "COP");
    d.RendUtile100 = Numero(r, "Rend100");
    d.RendUtile30 = Numero(r, "Rend30");
    d.pf = Numero(r, "Pf");
    d.pfbs = Numero(r, "Pfbs");
    d.pd = Numero(r, "Pd");
    d.deltateta = Numero(r, "TempFluido");
    d.combustibile = Testo(r, "Combustibile", QString());
    const int combustibile_prima = d.TipoCombustibile;
    d.TipoCombustibile = Intero(r, "TipoCombustibile");
    d.TipoCaldaia = Intero(r, "TipoCombustione");
    // Its heat carrier, water or air, as the project's own copy from the archive takes it.
    if (const auto fluido = InteroOpzionale(r, "FluidoTermovettore"))
        d.fluido = *fluido != 0 ? QStringLiteral("N") : QStringLiteral("H");
    // A generator on another fuel burns it at that fuel's primary-energy factors.
    if (d.TipoCombustibile != combustibile_prima)
        ImpostaFattoriCombustibile(d.TipoCombustibile);
    // A heat pump from it runs on the grid of its own declared point, not on the replaced machine's.
    if (InteroOpzionale(r, "Tipo") == 1)
        PompaCaloreDaArchivio(d.dati11300, d.resa, d.COP, InteroOpzionale(r, "TipologiaSistema").value_or(-1));
}

// The project's copy of an archive generator as the archive's row gives it to the plant.
QVariantMap RigaDaCopia(const GeneratoreArchivio &g)
{
    QVariantMap riga{{QStringLiteral("ID_generatore"), g.id},
            {QStringLiteral("Tipo"), g.tipo},
            {QStringLiteral("PotenzaNom"), g.PotenzaNom},
            {QStringLiteral("Rend100"), g.Rend100},
            {QStringLiteral("Rend30"), g.Rend30},
            {QStringLiteral("PotenzaAusiliariElettrici"), g.PotenzaAusiliariElettrici},
            {QStringLiteral("COP"), g.COP},
            {QStringLiteral("TempFluido"), g.TempFluido},
            {QStringLiteral("Pd"), g.pd},
            {QStringLiteral("Pf"), g.pf},
            {QStringLiteral("Pfbs"), g.pfbs},
            {QStringLiteral("TipoCombustione"), g.TipoCombustione},
            {QStringLiteral("TipoCombustibile"), g.TipoCombustibile},
            {QStringLiteral("TipologiaGenerazione"), g.TipologiaGenerazione},
            {QStringLiteral("FluidoTermovettore"), g.FluidoTermovettore},
            {QStringLiteral("TipoPompaCalore"), g.TipoPompaCalore},
            {QStringLiteral("Modello"), g.modello},
            {QStringLiteral("Marca"), g.marca},
            {QStringLiteral("Combustibile"), g.Combustibile}};
    // A heat pump's grid is of its system (source and sink): the row's, where it gave one.
    if (g.TipologiaSistema >= 0)
        riga.insert(QStringLiteral("TipologiaSistema"), g.TipologiaSistema);
    return riga;
}

// The slot number after a code's first character ("S12" gives 12); 0 when no digits follow.
int SlotDaCodice(const QString &codice)
{
    const QString t = codice.trimmed().mid(1);
    int n = 0;
    qsizetype i = 0;
    while (i < t.size() && t[i].isDigit() && n < 100000)
        n = n * 10 + t[i++].digitValue();
    return n;
}

// Substitutions from the grid, each from the types as they were before the run: they never chain.
bool SostituisciStrutture(const Progetto &copia, const std::vector<RigaSostituzione> &griglia)
{
    bool sostituito = false;
    for (const RigaSostituzione &r : griglia) {
        if (r.sostituto.trimmed().size() <= 1)
            continue;
        const int m = SlotDaCodice(r.sostituto);
        const int n = SlotDaCodice(r.sostituita);
        if (m <= 0 || m > MaxStruttureEdilizieTipo || n <= 0 || n > MaxStruttureEdilizieTipo)
            continue;
        StruttureEdilizieTipo[std::size_t(n)] = copia.StruttureEdilizieTipo[std::size_t(m)];
        sostituito = true;
    }
    RicalcolaGrandezzeSolariStrutture();
    return sostituito;
}

ColoreEsito Confronto(float dopo, float prima)
{
    return dopo < prima ? ColoreEsito::Blu : dopo > prima ? ColoreEsito::Rosso : ColoreEsito::Nero;
}

double Valuta(double v) { return std::nearbyint(v * 10000.0) / 10000.0; }

} // namespace

void ApplicaSolareTermicoIntervento(const DatiRinnovabili &r)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.rinnovabili_solare_termico = 1;
    d.rinnovabili_st_inclinazione = r.st_inclinazione;
    d.rinnovabili_st_azimut = r.st_azimut;
    d.rinnovabili_st_tipo_sistema = r.st_tipo_sistema;
    d.rinnovabili_st_tipo_collettore = r.st_tipo_collettore;
    d.rinnovabili_st_sup_tot = r.st_sup_tot;
    d.rinnovabili_st_V_nom = r.st_V_nom;
    d.rinnovabili_st_f_aux = r.st_f_aux;
    d.rinnovabili_st_potenza_elettrica_circolo = r.st_potenza_elettrica_circolo;
    d.rinnovabili_st_tipo_superficie = r.st_tipo_superficie;
    d.rinnovabili_st_temp_accumulo = r.st_temp_accumulo;
    d.rinnovabili_st_temp_accumulo_locali = r.st_temp_accumulo_locali;
    d.rinnovabili_st_coeff_accumulo = r.st_coeff_accumulo;
    d.rinnovabili_numero_pannelli = r.numero_pannelli;
}

void ApplicaFotovoltaicoIntervento(const DatiRinnovabili &r)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.rinnovabili_fotovoltaico = 1;
    d.rinnovabili_fv_inclinazione = r.fv_inclinazione;
    d.rinnovabili_fv_azimut = r.fv_azimut;
    d.rinnovabili_fv_tipo_superficie = r.fv_tipo_superficie;
    d.rinnovabili_fv_Kpv = r.fv_Kpv;
    d.rinnovabili_fv_tipo_ventilazione = r.fv_tipo_ventilazione;
    d.rinnovabili_fv_sup_tot = r.fv_sup_tot;
    d.usaFotovoltaico = r.usaFotovoltaico;
}

namespace {

// The archive row taken as intervention k's copy: the refusal's text, the project unchanged, when a
// value of it is one the project cannot hold; the copy kept only when `tieni`.
std::optional<QString> RifiutoCopiaIntervento(int k, const QVariantMap &riga, bool tieni)
{
    GeneratoreArchivio &copia = DatiProgetto.datiApe.GeneratoreNew_[std::size_t(k)];
    CopiaDaArchivio controllo;
    copia = RecordDaArchivio(riga, copia);
    std::optional<QString> rifiuto = controllo.Rifiuto(NomeArchivioGeneratori, NomeRigaGeneratore(copia));
    if (!tieni)
        controllo.Ripristina();
    return rifiuto;
}

} // namespace

std::optional<QVariantMap> GeneratoreInterventoDelProgetto(int k)
{
    if (k < 1 || k > NumeroInterventiApe)
        return std::nullopt;
    DatiApe &ape = DatiProgetto.datiApe;
    const int id = ape.NuovoID_generatore[std::size_t(k)];
    if (id <= 0)
        return std::nullopt;
    GeneratoreArchivio &copia = ape.GeneratoreNew_[std::size_t(k)];
    // The generator the certificate names is the one the project keeps: the archive may have lost the
    // row, or hold another generator under its key.
    if (copia.id == id) {
        // The copy of an older file kept no heat pump's system: a heat pump's row under the key gives it,
        // once, as the row gave it before the copy kept it.
        if (copia.tipo == 1 && copia.TipologiaSistema < 0)
            if (const std::optional<QVariantMap> riga = ambienteCalcolo().RigaGeneratore(id);
                riga && InteroOpzionale(*riga, "Tipo") == 1) {
                // A system beyond the card's list stays out of the copy, which then runs on the plant's.
                CopiaDaArchivio controllo;
                copia.TipologiaSistema = InteroOpzionale(*riga, "TipologiaSistema").value_or(-1);
                (void)controllo.Rifiuto(NomeArchivioGeneratori, NomeRigaGeneratore(copia));
            }
        return RigaDaCopia(copia);
    }
    // A project older than its copy takes it from the archive's row, once; a row the project could not
    // hold is no generator to compute on.
    const std::optional<QVariantMap> riga = ambienteCalcolo().RigaGeneratore(id);
    if (riga && RifiutoCopiaIntervento(k, *riga, true))
        return std::nullopt;
    return riga;
}

QStringList InterventiSenzaGeneratore()
{
    QStringList note;
    const DatiApe &ape = DatiProgetto.datiApe;
    // The conventional certificates carry no recommendation.
    if (ape.ApeConvenzionale == 1)
        return note;
    for (int k = 1; k <= NumeroInterventiApe; ++k) {
        const int id = ape.NuovoID_generatore[std::size_t(k)];
        if (!(ape.InterventoEpi[std::size_t(k)] > 0) || id <= 0 || ape.GeneratoreNew_[std::size_t(k)].id == id)
            continue;
        const std::optional<QVariantMap> riga = ambienteCalcolo().RigaGeneratore(id);
        if (!riga || RifiutoCopiaIntervento(k, *riga, false))
            note << GeneratoreInterventoMancante(k);
    }
    return note;
}

QString GeneratoreInterventoMancante(int k)
{
    const int id = k >= 1 && k <= NumeroInterventiApe ? DatiProgetto.datiApe.NuovoID_generatore[std::size_t(k)] : 0;
    if (const std::optional<QVariantMap> riga = id > 0 ? ambienteCalcolo().RigaGeneratore(id) : std::nullopt)
        if (const std::optional<QString> rifiuto = RifiutoCopiaIntervento(k, *riga, false))
            return QStringLiteral("Raccomandazione %1: l'intervento non può essere calcolato. %2").arg(k).arg(*rifiuto);
    return QStringLiteral("Raccomandazione %1: il nuovo generatore non è nel progetto né nell'archivio dei generatori "
                          "(codice %2): l'intervento non può essere calcolato; sceglierlo di nuovo")
        .arg(k)
        .arg(DatiProgetto.datiApe.NuovoID_generatore[std::size_t(k)]);
}

int TipoGenerazioneDaArchivio(std::optional<int> tipologia)
{
    return TipologiaGenerazioneDaArchivio(tipologia.value_or(-1));
}

EnergiaConsegnata EnergiaConsegnataCalcolo()
{
    return {energia_fossile_nearby[0].Totale, energia_elettrica_nearby[0].Totale, energia_biomassa[0].Totale,
            energia_teleriscaldamento[0].Totale};
}

int CombustibileConfronto()
{
    const TipoDatiProgetto &d = DatiProgetto;
    const QString tipog = d.tipog.trimmed();
    // The same test the balance makes to charge the generator's heat to the district network.
    if (d.rinnovabili_teleriscaldamento == 1 && (tipog == QLatin1String("L") || tipog == QLatin1String("A")))
        return CodiceTeleriscaldamento;
    if (tipog == QLatin1String("P"))
        return d.dati11300.ComboTipologiaAzionamento == 0 ? 11 : 0;
    if (tipog == QLatin1String("A"))
        return 0;
    return d.TipoCombustibile;
}

int CombustibilePrezzoIntervento(int tipo)
{
    return tipo == 4 ? 11 : CombustibileConfronto();
}

namespace {

enum class Vettore { Fossile, Elettrico, Biomassa, Teleriscaldamento };

Vettore VettoreDi(int combustibile)
{
    if (combustibile == CodiceTeleriscaldamento)
        return Vettore::Teleriscaldamento;
    if (combustibile == 11)
        return Vettore::Elettrico;
    if (combustibile == 4 || combustibile == 9)
        return Vettore::Biomassa;
    return Vettore::Fossile;
}

double Consegnata(const EnergiaConsegnata &e, Vettore v)
{
    switch (v) {
    case Vettore::Elettrico: return e.elettrica;
    case Vettore::Biomassa: return e.biomassa;
    case Vettore::Teleriscaldamento: return e.teleriscaldamento;
    case Vettore::Fossile: break;
    }
    return e.fossile;
}

// MJ in one priced unit: the heating value of a fuel, 3.6 for a kWh of electricity or of district
// heat (the fuel table's figure for electricity is a primary-energy equivalent, not what the meter
// counts).
double MJPerUnita(int combustibile)
{
    const Vettore v = VettoreDi(combustibile);
    return v == Vettore::Elettrico || v == Vettore::Teleriscaldamento ? 3.6 : double(PCICombustibile(combustibile));
}

} // namespace

QuantitaConfronto QuantitaAcquistate(const EnergiaConsegnata &prima, int combustibilePrima,
                                     const EnergiaConsegnata &dopo, int combustibileDopo)
{
    const double uPrima = MJPerUnita(combustibilePrima), uDopo = MJPerUnita(combustibileDopo);
    if (!(uPrima > 0) || !(uDopo > 0))
        return {};
    const Vettore a = VettoreDi(combustibilePrima), b = VettoreDi(combustibileDopo);
    if (a == b)
        return {Consegnata(prima, a) / uPrima, Consegnata(dopo, b) / uDopo};
    return {(Consegnata(prima, a) - Consegnata(dopo, a)) / uPrima,
            (Consegnata(dopo, b) - Consegnata(prima, b)) / uDopo};
}

double PrezzoPredefinito(int combustibile)
{
    switch (combustibile) {
    case 0: return 0.9;     // natural gas, per Sm3
    case 1: return 0.74;    // LPG
    case 2: return 1.4;     // gas oil
    case 3: return 0.28;    // coal
    case 4: return 0.15;    // wood
    case 5: return 1.0;     // butane
    case 6: return 1.6;     // petrol
    case 9: return 0.22;    // pellets
    // Grid electricity per kWh: ARERA's reference price for the typical household in the protected
    // service from 1/10/2025, 27.97 c/kWh taxes included, to two decimals as the others.
    case 11: return 0.28;
    default: return 0;      // district heat, fuels without a heating value
    }
}

namespace {

// The fuel code that names a carrier's unit in a state of the building whose fuel is `fuel`.
int CodiceVettore(Vettore v, int fuel)
{
    switch (v) {
    case Vettore::Elettrico: return 11;
    case Vettore::Teleriscaldamento: return CodiceTeleriscaldamento;
    case Vettore::Biomassa: return fuel == 4 || fuel == 9 ? fuel : 9;
    case Vettore::Fossile: break;
    }
    // A project without a fuel of its own (a heat pump, no generator) burns natural gas, if anything.
    return VettoreDi(fuel) == Vettore::Fossile && PCICombustibile(fuel) > 0 ? fuel : 0;
}

std::optional<double> PrimoPrezzo(const std::vector<PrezzoVettore> &prezzi, Vettore v)
{
    for (const PrezzoVettore &p : prezzi)
        if (VettoreDi(p.combustibile) == v)
            return p.prezzo;
    return std::nullopt;
}

std::optional<double> UltimoPrezzo(const std::vector<PrezzoVettore> &prezzi, Vettore v)
{
    for (auto it = prezzi.rbegin(); it != prezzi.rend(); ++it)
        if (VettoreDi(it->combustibile) == v)
            return it->prezzo;
    return std::nullopt;
}

} // namespace

double RisparmioAnnuo(const EnergiaConsegnata &prima, int fuelPrima, const EnergiaConsegnata &dopo, int fuelDopo,
                      const std::vector<PrezzoVettore> &prezziPrima, const std::vector<PrezzoVettore> &prezziDopo)
{
    double risparmio = 0;
    for (Vettore v : {Vettore::Fossile, Vettore::Elettrico, Vettore::Biomassa, Vettore::Teleriscaldamento}) {
        const int codicePrima = CodiceVettore(v, fuelPrima), codiceDopo = CodiceVettore(v, fuelDopo);
        const double pPrima = PrimoPrezzo(prezziPrima, v)
                                  .value_or(PrimoPrezzo(prezziDopo, v).value_or(PrezzoPredefinito(codicePrima)));
        const double pDopo = UltimoPrezzo(prezziDopo, v)
                                 .value_or(UltimoPrezzo(prezziPrima, v).value_or(PrezzoPredefinito(codiceDopo)));
        const double uPrima = MJPerUnita(codicePrima), uDopo = MJPerUnita(codiceDopo);
        if (uPrima > 0)
            risparmio += pPrima * Consegnata(prima, v) / uPrima;
        if (uDopo > 0)
            risparmio -= pDopo * Consegnata(dopo, v) / uDopo;
    }
    return risparmio;
}

SituazionePrima SituazioneDaCalcolo()
{
    SituazionePrima s;
    s.EPglNren = EPI_nren[std::size_t(ElementoCertificato())].Totale;
    s.CO2 = CO2_equivalenti_totali;
    s.combustibile = CombustibileConfronto();
    s.fuel = DatiProgetto.TipoCombustibile;
    s.PCI = PCICombustibile(s.combustibile);
    s.consegnata = EnergiaConsegnataCalcolo();
    return s;
}

void TempoRitornoIntervento(float EPglPrima, float EPglDopo, double risparmio, CostiIntervento &costi, float &anni,
                            QString &testo)
{
    costi.risparmio = Valuta(risparmio);
    // The extra maintenance is a cost of the intervention: it lowers the saving.
    const double netto = costi.risparmio - costi.manutenzione;
    testo.clear();
    anni = 0;
    if (netto > 0) {
        anni = std::max(float(costi.investimento / netto), 0.f);
        testo = Formato(anni, QString::fromLatin1(ModelloRisultatoIntervento));
        if (anni > TempoRitornoSegnalato)
            testo += QStringLiteral(" (> 20)");
    }
    // No improvement, no payback.
    if (EPglDopo >= EPglPrima) {
        testo.clear();
        anni = 0;
    }
}

EsitoIntervento CalcolaIntervento(int k, const SituazionePrima &prima, CostiIntervento &costi,
                                  const std::vector<RigaSostituzione> &griglia)
{
    EsitoIntervento e;
    if (k < 1 || k > NumeroInterventiApe)
        return e;
    std::optional<GeneratoreArchivio> nuovo;
    int combustibileDopo = -1, fuelDopo = 0;
    EnergiaConsegnata consegnataDopo;
    const int tipoIntervento = DatiProgetto.datiApe.Tipo_intervento[std::size_t(k)];
    {
        const ProgettoRimesso rimesso;
        const int tipo = DatiProgetto.datiApe.Tipo_intervento[std::size_t(k)];
        const DatiRinnovabili rinnovabili = DatiProgetto.datiApe.rinnovabili[std::size_t(k)];
        if (tipo == 0 || tipo == 1) {
            e.sostituzioni = SostituisciStrutture(rimesso.Copia(), griglia);
        } else if (tipo == 2) {
            const std::optional<QVariantMap> riga = GeneratoreInterventoDelProgetto(k);
            if (!riga) {
                // Computed without it, the building as it is would read as the intervention's result.
                e.calcolabile = false;
                e.motivo = GeneratoreInterventoMancante(k);
                e.testoDopo = QStringLiteral("Non calcolabile");
                costi.risparmio = 0;
                return e;
            }
            nuovo = DatiProgetto.datiApe.GeneratoreNew_[std::size_t(k)];
            GeneratorePrincipaleDaArchivio(*riga);
        } else if (tipo == 3) {
            ApplicaSolareTermicoIntervento(rinnovabili);
        } else if (tipo == 4) {
            ApplicaFotovoltaicoIntervento(rinnovabili);
        }
        // Only this intervention's plant: the other interventions' renewables stay out of the run.
        CalcoloInterventoRinnovabili = 0;
        {
            const CalcoloSenzaConferma senzaConferma;
            EseguiCalcolo();
        }
        e.EPglNrenDopo = EPI_nren[std::size_t(ElementoCertificato())].Totale;
        e.EtagDopo = etag;
        e.EnergiaPrimariaNrenDopo = energia_primaria_nren[0].Totale;
        combustibileDopo = CombustibilePrezzoIntervento(tipo);
        e.PCIDopo = PCICombustibile(combustibileDopo);
        consegnataDopo = EnergiaConsegnataCalcolo();
        fuelDopo = DatiProgetto.TipoCombustibile;
        e.CO2Dopo = CO2_equivalenti_totali;
    }
    // The three values the evaluation keeps in the project.
    DatiApe &ape = DatiProgetto.datiApe;
    if (nuovo)
        ape.GeneratoreNew_[std::size_t(k)] = *nuovo;
    ape.InterventoCO2_[std::size_t(k)] = e.CO2Dopo;
    ape.Interventoetag_[std::size_t(k)] = e.EtagDopo;

    const QString modello = QString::fromLatin1(ModelloRisultatoIntervento);
    e.testoDopo = Formato(e.EPglNrenDopo, modello);
    e.coloreDopo = Confronto(e.EPglNrenDopo, prima.EPglNren);
    // The costs are of the energy bought, every carrier in its own unit: never of primary energy. The
    // intervention's two prices are those of the carrier it is priced in before and after.
    const int combustibilePrima = tipoIntervento == 4 ? 11 : prima.combustibile;
    const double risparmio =
        RisparmioAnnuo(prima.consegnata, prima.fuel, consegnataDopo, fuelDopo, {{combustibilePrima, costi.costoPrima}},
                       {{combustibileDopo, costi.costoDopo}});
    TempoRitornoIntervento(prima.EPglNren, e.EPglNrenDopo, risparmio, costi, e.anni, e.testoAnni);
    e.testoCO2Prima = Formato(prima.CO2, modello);
    e.testoCO2Dopo = Formato(e.CO2Dopo, modello);
    e.coloreCO2 = Confronto(e.CO2Dopo, prima.CO2);
    return e;
}

bool MostraGeneratoreIntervento(int k, int id, std::array<QString, 5> &etichette)
{
    if (k < 1 || k > NumeroInterventiApe || id <= 0)
        return false;
    // The project's copy, which the evaluation computes on, for the key it holds.
    const GeneratoreArchivio &copia = DatiProgetto.datiApe.GeneratoreNew_[std::size_t(k)];
    const std::optional<QVariantMap> riga =
        copia.id == id ? std::optional<QVariantMap>(RigaDaCopia(copia)) : ambienteCalcolo().RigaGeneratore(id);
    if (!riga)
        return false;
    static const char *const caldaie[] = {"Standard", "A bassa temperatura", "A condensazione "};
    static const char *const tipi[] = {"Generatore a combustione", "Pompa di calore"};
    auto codificata = [&](QString &etichetta, const char *colonna, const char *const *testi, int n) {
        const auto v = InteroOpzionale(*riga, colonna);
        if (!v)
            etichetta.clear();
        else if (*v >= 0 && *v < n)
            etichetta = QString::fromUtf8(testi[*v]);
    };
    codificata(etichette[0], "TipologiaGenerazione", VociGenerazioneArchivio, int(std::size(VociGenerazioneArchivio)));
    codificata(etichette[1], "TipoCombustione", caldaie, 3);
    codificata(etichette[2], "Tipo", tipi, 2);
    // A heat pump has no boiler kind nor combustion generation: its row's boiler columns say nothing.
    if (InteroOpzionale(*riga, "Tipo") == 1) {
        etichette[0].clear();
        etichette[1].clear();
    }
    etichette[3] = Testo(*riga, "Modello", QString());
    etichette[4] = Testo(*riga, "Marca", QString());
    DatiProgetto.datiApe.NuovoID_generatore[std::size_t(k)] = id;
    return true;
}
