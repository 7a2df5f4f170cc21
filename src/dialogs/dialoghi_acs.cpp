/*
 * Runs the dialogs for hot water and its plant: storage tanks, distribution pumps, daily and peak
 * consumption, shower heat recovery, heat pump, cogeneration curves and the photovoltaic factor.
 * Each controller ties named controls to named project elements through tables, fills them in
 * AlCaricamento and confirms in Ok. The tank, shower and curve dialogs edit their numbers in a
 * working copy, lavoro_, which Ok writes to DatiProgetto; the others change the project while the
 * user works. Those need their snapshot, taken with Fotografa, before the first write, since a
 * cancel goes back to it.
 */
#include "dialogs/dialoghi_acs.h"

#include "dialogs/dialoghi_serramenti.h"
#include "dialogs/fornitore_dialoghi.h"
#include "model/limiti_campi.h"
#include "engine/stato_servizi.h"
#include "model/abitazioni.h"
#include "model/campi.h"
#include "model/dati_progetto.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "model/progetto.h"
#include "model/voci_generazione.h"
#include "model/zone.h"
#include "platform/valori.h"
#include "servizi_finestre/frm_msg_box.h"

#include <cmath>
#include <deque>
#include <span>
#include <string>
#include <unordered_set>

namespace {

using B = Bersaglio;

QString T(const char *t) { return QString::fromUtf8(t); }
QString L(const char *t) { return QString::fromLatin1(t); }

template <std::size_t N> QStringList Voci(const std::array<const char *, N> &voci)
{
    QStringList l;
    for (const char *v : voci)
        l << T(v);
    return l;
}

QString Indice(const char *nome, int i) { return QStringLiteral("%1(%2)").arg(L(nome)).arg(i); }

// Selects a list item from code as the user would; nothing for an index that is not an item.
void Seleziona(ControlloreDialogo &d, const QString &lista, int indice)
{
    // A valid position goes through Scegli and so is handled like a click, which lets AlClic write
    // it to the project. An invalid one just clears the selection, and the stored position stays
    // as it was.
    if (indice >= 0 && indice < d.Controllo(lista).elementi.size())
        d.Scegli(lista, indice);
    else
        d.Controllo(lista).indice = -1;
}

} // namespace

// Gives a name built at run time a C string that stays valid until the program ends, because the
// field tables keep bare pointers. The deque owns the texts: adding at its end never moves the
// existing strings, whereas a growing vector could move them and leave earlier pointers dangling.
// The set answers whether a name is already known, and a repeated name gets the pointer it had
// before, so reopening a dialog does not make the pool grow.
const char *NomeStabile(const QString &nome)
{
    static std::deque<std::string> pool;
    static std::unordered_set<std::string> presenti;
    const std::string s = nome.toStdString();
    if (!presenti.contains(s)) {
        presenti.insert(s);
        pool.push_back(s);
        return pool.back().c_str();
    }
    for (const std::string &p : pool)
        if (p == s)
            return p.c_str();
    return "";
}

// ---- Storage tanks ---------------------------------------------------------------------------------------

const std::array<SerbatoioAccumulo, 3> SerbatoiAccumulo{{
    {TipoAccumulo::Biomassa, "frmAccumulatoreBio", "Serbatoio di accumulo inerziale", "biomasse_acqua_calda_accumulo_",
     "Conduttività delo strato isolante [W/m K]", 0},
    {TipoAccumulo::ACS, "frmAccumulatore", "Serbatoio di accumulo", "acqua_calda_accumulo_",
     "Conduttività dello strato isolante [W/m K]", 1},
    {TipoAccumulo::Cogenerazione, "frmAccumulatoreCoge", "Serbatoio di accumulo", "cogenerazione_acqua_calda_accumulo_",
     "Conduttività dello strato isolante [W/m K]", 1},
}};

// A kind that has no row in the table falls back to the first row, the biomass tank, so the
// reference returned is always valid.
const SerbatoioAccumulo &Serbatoio(TipoAccumulo tipo)
{
    for (const SerbatoioAccumulo &s : SerbatoiAccumulo)
        if (s.tipo == tipo)
            return s;
    return SerbatoiAccumulo[0];
}

// K boll takes -0.001 as its minimum: 0 means "not given, use S x lambda / d" and must pass unchanged.
const std::array<CampoAccumulo, 6> CampiAccumulo{{
    {"Superficie esterna [m²]", "S", limiti::SuperficieAccumulo.minimo, limiti::SuperficieAccumulo.massimo, "Superficie esterna", 0, "###,###,##0.00"},
    {"Spessore dello strato isolante [m]", "d", limiti::SpessoreIsolanteAccumulo.minimo,
     limiti::SpessoreIsolanteAccumulo.massimo, "Spessore dello strato isolante", 0, "##0.000"},
    {"", "lambda", limiti::ConduttivitaIsolanteAccumulo.minimo, limiti::ConduttivitaIsolanteAccumulo.massimo, "Conduttività termica dello strato isolante", 1, "##0.000"},
    {"Temperatura media nel serbatoio [°C]", "theta_s", limiti::TemperaturaAccumulo.minimo,
     limiti::TemperaturaAccumulo.massimo, "Temperatura media nel serbatoio", 1, "##0.0"},
    {"Temperatura dell'ambiente [°C]", "theta_a", limiti::TemperaturaAmbienteAccumulo.minimo,
     limiti::TemperaturaAmbienteAccumulo.massimo, "Temperatura dell'ambiente", 1, "##0.0"},
    {"Coefficiente di dispersione del serbatoio di accumulo (K boll) [W/K]", "Kboll", limiti::KbollAccumulo.minimo,
     limiti::KbollAccumulo.massimo,
     "Coefficiente di dispersione del serbatoio di accumulo (K boll)", 0, "##0.000"},
}};

ControlloreAccumulo::ControlloreAccumulo(TipoAccumulo tipo) : serbatoio_(Serbatoio(tipo))
{
    titolo_ = T(serbatoio_.titolo);
    // Closing from the title bar counts as Ok here, so the edited tank data are stored.
    chiusura_ = ChiusuraDialogo::ComeOk;
    // The boxes Text1(0) to Text1(5) are bound to v0 to v5 of the working copy rather than to the
    // project. The first one, the surface, takes its genere from the tank's row; the others take
    // it from the field table. Limits and formats are the same for the three tanks.
    for (std::size_t i = 0; i < CampiAccumulo.size(); ++i) {
        const CampoAccumulo &f = CampiAccumulo[i];
        CampoDialogo c{NomeStabile(Indice("Text1", int(i))), NomeStabile(QStringLiteral("v%1").arg(i)), B::Lavoro,
                       f.minimo, f.massimo, f.nomeMessaggio, i == 0 ? serbatoio_.genereSuperficie : f.genere, f.modello};
        c.ricalcola = false;
        campi_.push_back(c);
    }
    ImpostaCampi(campi_);
}

// Publishes lavoro_.v under the names v0 to v5 that the constructor used for its fields; the two
// must stay in step. One static table can serve every instance, since it holds a pointer to member
// and no object's address.
const TabellaCampi *ControlloreAccumulo::TabellaLavoro()
{
    static const TabellaCampi t{"LavoroAccumulo", {campoVettore<&Lavoro::v, float>("v", 0, 6, "%d", Vuoto::Invariato())}};
    return &t;
}

void ControlloreAccumulo::AlCaricamento()
{
    Controllo(QStringLiteral("Frame1")).testo.clear();
    for (std::size_t i = 0; i < CampiAccumulo.size(); ++i) {
        const QString nome = Indice("Text1", int(i));
        Controllo(QStringLiteral("Etichetta_") + nome).testo =
            T(i == 2 ? serbatoio_.etichettaConducibilita : CampiAccumulo[i].etichetta);
        // The project element is the tank's prefix followed by the field's suffix:
        // "acqua_calda_accumulo_" and "Kboll" give acqua_calda_accumulo_Kboll. Ok builds the names
        // the same way, so each value returns to where it was read.
        const QByteArray e = (L(serbatoio_.prefisso) + L(CampiAccumulo[i].suffisso)).toUtf8();
        lavoro_.v[i] = float(Valore(B::DatiProgetto, e.constData()));
        // The project's six fields, for the modified flag of the frame.
        const SceltaDialogo s{campi_[i].casella, NomeStabile(QString::fromUtf8(e)), B::DatiProgetto};
        Fotografa(std::span<const SceltaDialogo>(&s, 1));
    }
    // Ok may empty these three texts, so they belong to the snapshot as well. They have no control
    // in the dialog, hence the empty names.
    if (serbatoio_.tipo == TipoAccumulo::ACS) {
        static const SceltaDialogo marca[] = {{"", "acqua_calda_marca", B::DatiProgetto},
                                              {"", "acqua_calda_modello", B::DatiProgetto},
                                              {"", "acqua_calda_descrizione", B::DatiProgetto}};
        Fotografa(marca);
    }
    // Copied after the conversion to float, so that a tank nobody touched compares equal in Ok and
    // keeps its make and model.
    caricato_ = lavoro_;
    MostraCampi(true);
    EsitoDialogo.clear();
}

void ControlloreAccumulo::Ok()
{
    // The six values are written whether they changed or not; the comparison below concerns just
    // the appliance's identity.
    for (std::size_t i = 0; i < CampiAccumulo.size(); ++i) {
        const QByteArray e = (L(serbatoio_.prefisso) + L(CampiAccumulo[i].suffisso)).toUtf8();
        ScriviValore(B::DatiProgetto, e.constData(), lavoro_.v[i]);
    }
    // The make, model and description name the appliance whose tank this was: they go only when the
    // tank's data changed.
    if (serbatoio_.tipo == TipoAccumulo::ACS && lavoro_.v != caricato_.v) {
        DatiProgetto.acqua_calda_marca.clear();
        DatiProgetto.acqua_calda_modello.clear();
        DatiProgetto.acqua_calda_descrizione.clear();
    }
    memorizzato_ = true;
    EsitoDialogo.clear();
    Chiudi();
}

// Nothing has to be put back, because until Ok the edits live in the working copy.
void ControlloreAccumulo::Annulla()
{
    EsitoDialogo.clear();
    Chiudi();
}

// ---- Distribution pump of a heat pump ---------------------------------------------------------------------

namespace {

// The three circuits have the same controls, limits and formats and differ in the element prefix
// alone, which is why one controller can serve them. A control added to one pair of tables must be
// added to the other two.
const CampoDialogo CampiAusiliariPDC[] = {
    {"Text3", "dati11300_4_ausiliari_distribuzione_potenza_elettrica", B::DatiProgetto,
     limiti::PotenzaPompaDistribuzionePDC.minimo, limiti::PotenzaPompaDistribuzionePDC.massimo, "Valore", 0,
     "######0", "########0"},
};
// The combos are not fields, so they have a table of their own. It serves twice: Fotografa copies
// these elements at load, and AlClic looks up in it where to write the chosen position.
const SceltaDialogo ScelteAusiliariPDC[] = {
    {"Combo4", "dati11300_4_ausiliari_distribuzione_modalita_funzionamento", B::DatiProgetto},
    {"Combo1", "dati11300_4_ausiliari_distribuzione_velocita_funzionamento", B::DatiProgetto},
};
const CampoDialogo CampiAusiliariPDCACS[] = {
    {"Text3", "dati11300_4_ACS_ausiliari_distribuzione_potenza_elettrica", B::DatiProgetto,
     limiti::PotenzaPompaDistribuzionePDC.minimo, limiti::PotenzaPompaDistribuzionePDC.massimo, "Valore", 0,
     "######0", "########0"},
};
const SceltaDialogo ScelteAusiliariPDCACS[] = {
    {"Combo4", "dati11300_4_ACS_ausiliari_distribuzione_modalita_funzionamento", B::DatiProgetto},
    {"Combo1", "dati11300_4_ACS_ausiliari_distribuzione_velocita_funzionamento", B::DatiProgetto},
};

// The replacement generator's heat pump: the scenario's own copy, so that its window never changes the
// plant the certificate is computed on.
const CampoDialogo CampiAusiliariPDCSostituzione[] = {
    {"Text3", "miglioramenti_dati11300_4_ausiliari_distribuzione_potenza_elettrica", B::DatiProgetto,
     limiti::PotenzaPompaDistribuzionePDC.minimo, limiti::PotenzaPompaDistribuzionePDC.massimo, "Valore", 0,
     "######0", "########0"},
};
const SceltaDialogo ScelteAusiliariPDCSostituzione[] = {
    {"Combo4", "miglioramenti_dati11300_4_ausiliari_distribuzione_modalita_funzionamento", B::DatiProgetto},
    {"Combo1", "miglioramenti_dati11300_4_ausiliari_distribuzione_velocita_funzionamento", B::DatiProgetto},
};

// Must pick the same circuit as the constructor does for the text box; otherwise the power and the
// two combos would be stored in different plants. The heating circuit is also the result for a
// value outside the enumeration.
std::span<const SceltaDialogo> ScelteAusiliari(CircuitoPDC circuito)
{
    switch (circuito) {
    case CircuitoPDC::AcquaCalda: return ScelteAusiliariPDCACS;
    case CircuitoPDC::Sostituzione: return ScelteAusiliariPDCSostituzione;
    case CircuitoPDC::Riscaldamento: break;
    }
    return ScelteAusiliariPDC;
}

} // namespace

ControlloreAusiliariPDC::ControlloreAusiliariPDC(CircuitoPDC circuito) : circuito_(circuito)
{
    const bool acquaCalda = circuito == CircuitoPDC::AcquaCalda;
    titolo_ = acquaCalda ? QStringLiteral("Ausiliari dei sottosistemi di distr. PDC per ACS")
                         : QStringLiteral("Ausiliari dei sottosistemi di distribuzione PDC");
    if (acquaCalda)
        ImpostaCampi(CampiAusiliariPDCACS);
    else if (circuito == CircuitoPDC::Sostituzione)
        ImpostaCampi(CampiAusiliariPDCSostituzione);
    else
        ImpostaCampi(CampiAusiliariPDC);
}

void ControlloreAusiliariPDC::AlCaricamento()
{
    Controllo(QStringLiteral("Frame1")).testo = QStringLiteral("Pompa del circuito di distribuzione secondaria idronica");
    Controllo(QStringLiteral("Etichetta_Text3")).testo = QStringLiteral("Potenza elettrica totale [W]");
    Controllo(QStringLiteral("Etichetta_Combo4")).testo = QStringLiteral("Modalità di funzionamento");
    Controllo(QStringLiteral("Etichetta_Combo1")).testo = QStringLiteral("Velocità di funzionamento");
    // The lists the reader holds the file's positions to.
    auto voci = [](std::span<const char *const> testi) {
        QStringList l;
        for (const char *t : testi)
            l << QString::fromUtf8(t);
        return l;
    };
    Controllo(QStringLiteral("Combo4")).elementi = voci(VociModalitaPompaDistribuzione);
    Controllo(QStringLiteral("Combo1")).elementi = voci(VociVelocitaPompaDistribuzione);
    // Both snapshots come before Seleziona, whose simulated click reaches AlClic and writes to the
    // project.
    Fotografa(ScelteAusiliari(circuito_));
    FotografaCampi();
    // The positions are read from the structure of the chosen circuit, so that the combos open on
    // the same data that AlClic will write.
    const DatiPompaCalore &p = circuito_ == CircuitoPDC::AcquaCalda     ? DatiProgetto.dati11300_ACS.pompa_calore
                               : circuito_ == CircuitoPDC::Sostituzione ? DatiProgetto.miglioramenti.dati11300.pompa_calore
                                                                        : DatiProgetto.dati11300.pompa_calore;
    Seleziona(*this, QStringLiteral("Combo4"), p.ausiliari_distribuzione_modalita_funzionamento);
    Seleziona(*this, QStringLiteral("Combo1"), p.ausiliari_distribuzione_velocita_funzionamento);
    MostraCampi(true);
}

// The position in the list is what the project stores, so reordering the entries of a list would
// change the meaning of data already saved.
void ControlloreAusiliariPDC::AlClic(const QString &controllo, int indice)
{
    for (const SceltaDialogo &s : ScelteAusiliari(circuito_))
        if (controllo == L(s.controllo))
            ScriviValore(s.bersaglio, s.elemento, indice);
}

// Text box and combos have already written to the project by now, so closing is enough.
void ControlloreAusiliariPDC::Ok()
{
    Chiudi();
}

// ---- Daily hot-water volume ---------------------------------------------------------------------------------

const std::array<UsoAcquaCalda, 17> UsiAcquaCalda{{
    {"Dormitori, Residence e B&B", 40, false},
    {"Hotel fino a tre stelle", 60, false},
    {"Hotel quattro stelle e oltre", 80, false},
    {"Attività ospedaliera con pernotto", 80, false},
    {"Attività ospedaliera day hospital (senza pernotto)", 15, false},
    {"Scuole e istruzione", 0, true},
    {"Scuole materne e asili nido", 8, false},
    {"Attività sportive/palestre", 50, false},
    {"Spogliatoi di stabilimenti", 10, false},
    {"Uffici", 0, true},
    {"Esercizio Commerciale senza obbligo di servizi igienici", 0, false},
    {"Esercizio Commerciale con obbligo di servizi igienici", 0, true},
    {"Ristoranti, Caffetterie", 65, false},
    {"Catering, Self service, Bar", 25, false},
    {"Servizio lavanderia", 50, false},
    {"Centri benessere", 200, false},
    {"Altro", 0, false},
}};

// Returns the daily litres of the building and of each zone, with v.zone in the order of
// superficiZone. Type 0 is a dwelling: the zones are computed first and added up. For other types
// the row of UsiAcquaCalda decides between litres by floor area and litres by user. An index
// outside that table, such as -1 for nothing chosen, leaves the volumes at zero.
VolumiAcquaCalda CalcolaVolumiAcquaCalda(int tipoEdificio, int uso, float utenti, float superficieEdificio,
                                         const std::vector<float> &superficiZone, int appartamenti)
{
    VolumiAcquaCalda v;
    v.zone.assign(superficiZone.size(), 0.0f);
    if (tipoEdificio == 0) {
        // The volume and its ceiling are a dwelling's: each zone the sum over the dwellings it holds,
        // the dwellings over the zones' own floor area.
        const std::vector<AbitazioniZona> abitazioni = AbitazioniZone(superficiZone, appartamenti, 0);
        for (std::size_t z = 0; z < superficiZone.size(); ++z) {
            v.zone[z] = SommaSuAbitazioni(abitazioni[z], VolumeAbitazione);
            // Here the building is the sum of its zones, the reverse of the per-user case below,
            // where the building comes first and is divided.
            v.edificio += v.zone[z];
        }
        return v;
    }
    if (uso < 0 || uso >= int(UsiAcquaCalda.size()))
        return v;
    const UsoAcquaCalda &u = UsiAcquaCalda[std::size_t(uso)];
    if (u.perArea) {
        // 0.2 litres a day for each square metre: 500 m² give 100 l. The building's figure comes
        // from its own area, not from adding up the zones.
        v.edificio = 0.2f * superficieEdificio;
        for (std::size_t z = 0; z < superficiZone.size(); ++z)
            v.zone[z] = 0.2f * superficiZone[z];
        return v;
    }
    // Twelve users at 40 litres each give 480 l a day. A row whose litri is 0 gives 0 whatever the
    // number of users, and the dialog then keeps Ok disabled.
    v.edificio = utenti * float(u.litri);
    // The building's users are shared among its zones, so that the zones add up to the building.
    double totale = 0;
    // A negative area counts as 0, here and in the share below, so that no zone gets a negative
    // volume and the shares still add up to 1.
    for (float s : superficiZone)
        totale += std::max(0.0f, s);
    for (std::size_t z = 0; z < superficiZone.size(); ++z) {
        // Areas of 60 and 40 m² divide 500 l into 300 and 200. If no zone has an area, each gets
        // an equal share, which avoids a division by zero and keeps the whole volume. The loop
        // does not run without zones, so size() is at least 1 here.
        const double quota = totale > 0 ? std::max(0.0f, superficiZone[z]) / totale : 1.0 / double(superficiZone.size());
        v.zone[z] = float(double(v.edificio) * quota);
    }
    return v;
}

namespace {

const CampoDialogo CampiLitriGiorno[] = {
    {"Text2", "Volume_acqua_calda_presenze", B::DatiProgetto, limiti::UtilizzatoriAcquaCalda.minimo,
     limiti::UtilizzatoriAcquaCalda.massimo, "Numero utilizzatori", 0, "#################0",
     "##############0"},
    {"Text3", "Volume_acqua_calda_giorni_anno", B::DatiProgetto, limiti::GiorniUsoAcquaCalda.minimo,
     limiti::GiorniUsoAcquaCalda.massimo, "Numero giorni di utilizzo in un anno", 0,
     "#################0", "##############0", ControlloCampo::Semplice, false, false, false},
};

// Everything the dialog writes into the building's data; the zones' volumes are taken beside it.
const SceltaDialogo ScritteLitriGiorno[] = {
    {"", "Volume_acqua_calda", B::DatiProgetto},
    {"", "Volume_acqua_calda_tipo_edificio", B::DatiProgetto},
    {"", "Volume_acqua_calda_tipo_edificio_diverso", B::DatiProgetto},
    {"", "Volume_acqua_calda_presenze", B::DatiProgetto},
    {"", "Volume_acqua_calda_giorni_anno", B::DatiProgetto},
    {"", "Volume_acqua_calda_sup_lorda", B::DatiProgetto},
};

// Lists the numbers of the zones marked "S" in ascending order, starting from 1 and skipping slot
// 0. Ricalcola depends on this order, because it matches areas and results by their position in
// the list.
std::vector<int> ZoneInUso()
{
    std::vector<int> z;
    for (int n = 1; n < int(ZoneTermiche.size()); ++n)
        if (ZoneTermiche[std::size_t(n)].usato == QLatin1String("S"))
            z.push_back(n);
    return z;
}

} // namespace

ControlloreLitriGiorno::ControlloreLitriGiorno()
{
    titolo_ = QStringLiteral("Calcolo volume giornaliero fabbisogno ACS");
    ImpostaCampi(CampiLitriGiorno);
}

void ControlloreLitriGiorno::AlCaricamento()
{
    // Holds Ricalcola back until the controls are filled. It reads Option1 and Combo2 and writes
    // volumes into the project, so running it halfway through loading would store figures computed
    // from an unfinished choice.
    caricamento_ = true;
    Controllo(QStringLiteral("Frame1")).testo = QStringLiteral("Destinazione d'uso dell'edificio");
    Controllo(QStringLiteral("Option1")).elementi = {QStringLiteral("Abitazione"), QStringLiteral("Diversa")};
    Controllo(QStringLiteral("Etichetta_Combo2")).testo = QStringLiteral("Tipologia");
    Controllo(QStringLiteral("Etichetta_Text2")).testo = QStringLiteral("Numero utilizzatori Nu");
    Controllo(QStringLiteral("Etichetta_Text3")).testo = QStringLiteral("Giorni di utilizzo  [giorni/anno]");
    Controllo(QStringLiteral("Etichetta_csLabel1")).testo = QStringLiteral("Acqua calda richiesta [l/giorno]");
    Controllo(QStringLiteral("csLabel1")).calcolato = true;
    // Annulla puts back everything the dialog wrote: the building's data and every zone's volume.
    Fotografa(ScritteLitriGiorno);
    // The zones are not elements of DatiProgetto, so their volumes need this separate list of zone
    // number and old value. It must be filled before the Ricalcola at the end of loading, which
    // overwrites them.
    fotoZone_.clear();
    for (int n : ZoneInUso())
        fotoZone_.push_back({n, ZoneTermiche[std::size_t(n)].litri_giorno_acs});
    // Any stored value other than 1 opens the dialog on "Abitazione".
    Controllo(QStringLiteral("Option1")).indice = DatiProgetto.Volume_acqua_calda_tipo_edificio == 1 ? 1 : 0;
    // The building's floor area stands in for an area that was never given. As this comes after
    // the snapshot, Annulla brings the zero back.
    if (DatiProgetto.Volume_acqua_calda_sup_lorda == 0)
        DatiProgetto.Volume_acqua_calda_sup_lorda = DatiProgetto.area_pavi;
    QStringList usi;
    for (const UsoAcquaCalda &u : UsiAcquaCalda)
        usi << T(u.voce);
    Controllo(QStringLiteral("Combo2")).elementi = usi;
    const int uso = DatiProgetto.Volume_acqua_calda_tipo_edificio_diverso;
    // The index is set directly, without going through Scegli, and a stored position that is not
    // in the list shows as no choice.
    Controllo(QStringLiteral("Combo2")).indice = uso >= 0 && uso < usi.size() ? uso : -1;
    MostraCampi(true);
    caricamento_ = false;
    Ricalcola();
}

// The chosen use is passed on through the control itself: Ricalcola reads it from Combo2, and the
// project receives it in Ok.
void ControlloreLitriGiorno::AlClic(const QString &controllo, int indice)
{
    if (controllo == QLatin1String("Option1"))
        DatiProgetto.Volume_acqua_calda_tipo_edificio = indice == 1 ? 1 : 0;
    if (controllo == QLatin1String("Option1") || controllo == QLatin1String("Combo2"))
        Ricalcola();
}

// Recomputes the volumes and writes them at once into the project and the zones, so what the user
// sees is already stored and Annulla has to undo it. It also decides which controls are enabled,
// since that depends on the same two choices.
void ControlloreLitriGiorno::Ricalcola()
{
    if (caricamento_)
        return;
    const bool diversa = Controllo(QStringLiteral("Option1")).indice == 1;
    DatiProgetto.Volume_acqua_calda_tipo_edificio = diversa ? 1 : 0;
    const int uso = Controllo(QStringLiteral("Combo2")).indice;
    const std::vector<int> zone = ZoneInUso();
    // Built in the order of zone, so that v.zone[i] belongs to zone[i] when the results are handed
    // back.
    std::vector<float> superfici;
    for (int n : zone)
        superfici.push_back(ZoneTermiche[std::size_t(n)].superfice_utile);
    const VolumiAcquaCalda v = CalcolaVolumiAcquaCalda(diversa ? 1 : 0, uso, DatiProgetto.Volume_acqua_calda_presenze,
                                                       DatiProgetto.area_pavi, superfici, DatiProgetto.numero_appartamenti);
    DatiProgetto.Volume_acqua_calda = v.edificio;
    for (std::size_t i = 0; i < zone.size(); ++i)
        ZoneTermiche[std::size_t(zone[i])].litri_giorno_acs = v.zone[i];
    // For a dwelling the use, the users and the days are disabled, because the calculation does
    // not read the use or the users in that case.
    Abilita({"Frame1(0)", "Etichetta_Combo2", "Combo2", "Etichetta_Text2", "Text2", "Etichetta_Text3", "Text3"}, diversa);
    if (diversa) {
        const bool perArea = uso >= 0 && uso < int(UsiAcquaCalda.size()) && UsiAcquaCalda[std::size_t(uso)].perArea;
        // Must follow the call above, which enables the users box for every use other than a
        // dwelling: a use counted by area has no need for the number of users.
        Abilita({"Etichetta_Text2", "Text2"}, !perArea);
    }
    Controllo(QStringLiteral("csLabel1")).testo = Formato(DatiProgetto.Volume_acqua_calda, u"#############0.0");
}

// A volume of 0 cannot be confirmed. That is the case when "Diversa" is selected with no use
// chosen, or with a use such as "Altro", whose litres per user are 0.
bool ControlloreLitriGiorno::OkAbilitato()
{
    return DatiProgetto.Volume_acqua_calda != 0;
}

void ControlloreLitriGiorno::Ok()
{
    DatiProgetto.Volume_acqua_calda_tipo_edificio_diverso = Controllo(QStringLiteral("Combo2")).indice;
    // Compares the zones with the values taken at load, as the project's own snapshot does not
    // cover them. One difference is enough to mark the project as modified, hence the break.
    for (const auto &[n, litri] : fotoZone_)
        if (ZoneTermiche[std::size_t(n)].litri_giorno_acs != litri) {
            SegnalaProgettoModificato();
            break;
        }
    Rispondi(QStringLiteral("ok"));
}

void ControlloreLitriGiorno::Annulla()
{
    // The zones are put back here because the base class knows just the elements given to
    // Fotografa; it takes care of those in the call that follows.
    for (const auto &[n, litri] : fotoZone_)
        ZoneTermiche[std::size_t(n)].litri_giorno_acs = litri;
    ControlloreDialogo::Annulla();
}

// ---- Peak hourly hot-water consumption ------------------------------------------------------------------------

const std::array<TipologiaPrevalente, 8> TipologiePrevalenti{{
    {"Case di abitazione con alloggi sino a 4 vani", 2},
    {"Case di abitazione con alloggi oltre 4 vani", 3},
    {"Alberghi e pensioni con camere con servizi dotati di vasca o doccia", 2.5f},
    {"Alberghi e pensioni con camere con lavabo e bidet", 3},
    {"Uffici", 1},
    {"Ospedali e cliniche", 3},
    {"Centri sportivi", 1},
    {"Spogliatoi", 1},
}};

const std::array<TenoreVita, 5> TenoriVita{{
    {"Basso", 0.8f}, {"Modesto", 0.9f}, {"Normale", 1.0f}, {"Buono", 1.1f}, {"Elevato", 1.2f},
}};

// The bands are made for whole numbers, so the caller rounds first: 4 rooms give 1.0 and 5 give
// 1.1, but 2.5 would match no band and fall through to the 1.5 meant for more than 12 rooms.
float FattoreVani(float n)
{
    if (n == 0)
        return 0;
    if (n == 1)
        return 0.8f;
    if (n == 2)
        return 0.9f;
    if (n >= 3 && n <= 4)
        return 1.0f;
    if (n >= 5 && n <= 6)
        return 1.1f;
    if (n >= 7 && n <= 8)
        return 1.2f;
    if (n >= 9 && n <= 10)
        return 1.3f;
    if (n > 10 && n <= 12)
        return 1.4f;
    return 1.5f;
}

// The factor falls as the number of dwellings grows: 1 gives 1.15, 10 give 0.47 and 60 give 0.31.
// A number that matches no row gives 0, which makes the whole consumption 0. The caller rounds
// first, since 30.5 would lie between two bands.
float FattoreContemporaneita(float N)
{
    // Whole numbers 1..25 one by one (two at a time from 13), closed intervals from 26.
    static const float finoA25[26] = {0,     1.15f, 0.86f, 0.73f, 0.65f, 0.60f, 0.56f, 0.53f, 0.50f,
                                      0.48f, 0.47f, 0.46f, 0.45f, 0.44f, 0.44f, 0.43f, 0.43f, 0.42f,
                                      0.42f, 0.41f, 0.41f, 0.40f, 0.40f, 0.39f, 0.39f, 0.38f};
    struct Banda {
        float da, a, e;
    };
    static const Banda bande[] = {{26, 30, 0.36f},   {31, 35, 0.35f},   {36, 40, 0.34f},   {41, 45, 0.33f},
                                  {46, 50, 0.32f},   {51, 60, 0.31f},   {61, 70, 0.30f},   {71, 90, 0.29f},
                                  {91, 100, 0.28f},  {101, 125, 0.27f}, {126, 150, 0.26f}, {151, 200, 0.25f},
                                  {201, 300, 0.24f}, {301, 400, 0.23f}};
    // The range is tested before the conversion to int, so the index stays within the 26 entries;
    // entry 0 is just a filler that lets N index the table directly.
    if (N >= 1 && N <= 25 && std::floor(N) == N)
        return finoA25[int(N)];
    for (const Banda &b : bande)
        if (N >= b.da && N <= b.a)
            return b.e;
    return 0;
}

// Ten dwellings of 4 rooms at 250 l, with the first building type (g = 2) and the standard
// "Normale" (1.0), give 250 * 10 * 0.47 * 1.0 * 1.0 / 2 = 587.5. A type or a standard outside its
// table gives 0.
float ConsumoMassimoOrario(int tipologia, int tenore, float alloggi, float vani, float quantita)
{
    const float g = tipologia >= 0 && tipologia < int(TipologiePrevalenti.size())
                        ? TipologiePrevalenti[std::size_t(tipologia)].g
                        : 0.0f;
    // Written as a negation so that NaN is stopped too; beyond this point the division by g is
    // well defined.
    if (!(g > 0))
        return 0;
    const float a = tenore >= 0 && tenore < int(TenoriVita.size()) ? TenoriVita[std::size_t(tenore)].a : 0.0f;
    // Counts, taken as the whole numbers the dialog shows (a value of an older file may have a fraction).
    alloggi = std::round(alloggi);
    vani = std::round(vani);
    return quantita * alloggi * FattoreContemporaneita(alloggi) * FattoreVani(vani) * a / g;
}

namespace {

const CampoDialogo CampiLitriOra[] = {
    // Dwellings, rooms and users are counts: the number used is the whole number the box shows.
    {"Text2", "litriOra_numero_allogi", B::DatiProgetto, limiti::AlloggiLitriOra.minimo, limiti::AlloggiLitriOra.massimo, "Numero di alloggi o unità di riferimento", 0,
     "#################0", nullptr, ControlloCampo::Semplice, false, false, true, true},
    {"Text3", "litriOra_numero_vani", B::DatiProgetto, limiti::VaniLitriOra.minimo, limiti::VaniLitriOra.massimo, "Numero di vani per alloggio o unità di riferimento", 0,
     "#################0", nullptr, ControlloCampo::Semplice, false, false, true, true},
    {"Text1", "litriOra_numero_persone", B::DatiProgetto, limiti::PersoneLitriOra.minimo, limiti::PersoneLitriOra.massimo,
     "Numero medio di utilizzatori per alloggio o unità di riferimento", 0, "#################0", nullptr,
     ControlloCampo::Semplice, false, false, true, true},
    {"Text4", "litriOra_quantità", B::DatiProgetto, limiti::QuantitaLitriOra.minimo, limiti::QuantitaLitriOra.massimo,
     "quantità di acqua calda consumata dagli apparecchi ad ogni utilizzo", 1, "#################0"},
};
const SceltaDialogo NumeriLitriOra[] = {
    {"Text2", "litriOra_numero_allogi", B::DatiProgetto},
    {"Text3", "litriOra_numero_vani", B::DatiProgetto},
    {"Text1", "litriOra_numero_persone", B::DatiProgetto},
    {"Text4", "litriOra_quantità", B::DatiProgetto},
    {"csLabel1", "litriOra_consumo_massimo_orario", B::DatiProgetto},
};

} // namespace

ControlloreLitriOra::ControlloreLitriOra()
{
    titolo_ = QStringLiteral("Calcolo consumo massimo orario acqua calda sanitaria");
    ImpostaCampi(CampiLitriOra);
}

void ControlloreLitriOra::AlCaricamento()
{
    Controllo(QStringLiteral("Etichetta_Combo2")).testo = QStringLiteral("Tipologia prevalente");
    Controllo(QStringLiteral("Etichetta_Text2")).testo = QStringLiteral("Numero di alloggi o unità di riferimento");
    Controllo(QStringLiteral("Etichetta_Text3")).testo = QStringLiteral("Numero di vani per alloggio o unità di riferimento");
    Controllo(QStringLiteral("Etichetta_Text1")).testo =
        QStringLiteral("Numero medio di utilizzatori per alloggio o unità di riferimento");
    Controllo(QStringLiteral("Etichetta_Combo1")).testo = QStringLiteral("Tenore di vita degli utilizzatori");
    Controllo(QStringLiteral("Etichetta_Text4")).testo =
        QStringLiteral("Quantità di acqua calda consumata dagli apparecchi ad ogni utilizzo [l]");
    Controllo(QStringLiteral("Etichetta_csLabel1")).testo = QStringLiteral("Consumo massimo orario corretto [l/h]");
    Controllo(QStringLiteral("csLabel1")).calcolato = true;
    QStringList tenori, tipologie;
    for (const TenoreVita &t : TenoriVita)
        tenori << T(t.voce);
    for (const TipologiaPrevalente &t : TipologiePrevalenti)
        tipologie << T(t.voce);
    Controllo(QStringLiteral("Combo1")).elementi = tenori;
    Controllo(QStringLiteral("Combo2")).elementi = tipologie;
    // Taken before the default quantity is filled in and before Ricalcola runs, so that Annulla
    // restores both the old quantity and the old result.
    Fotografa(NumeriLitriOra);
    // The lists are remembered choices, not put back by Annulla.
    liste_ = {DatiProgetto.litriOra_tipologia_prevalente, DatiProgetto.litriOra_tenore_vita};
    Seleziona(*this, QStringLiteral("Combo2"), DatiProgetto.litriOra_tipologia_prevalente);
    Seleziona(*this, QStringLiteral("Combo1"), DatiProgetto.litriOra_tenore_vita);
    // A quantity the user confirmed stays; 250 l is the usual value for one that was never given.
    if (DatiProgetto.litriOra_quantita == 0)
        DatiProgetto.litriOra_quantita = 250;
    MostraCampi(true);
    // The clicks made by Seleziona may already have computed a result from half-loaded data; this
    // last call works on the complete set and gives the figure that is shown.
    Ricalcola();
}

void ControlloreLitriOra::AlEntrare(const QString &controllo)
{
    // The quantity box takes any key.
    if (controllo == QLatin1String("Text4"))
        Controllo(controllo).filtro = 0;
}

// The position is stored first and the result recomputed afterwards. Clicks on other controls
// leave before the recalculation.
void ControlloreLitriOra::AlClic(const QString &controllo, int indice)
{
    if (controllo == QLatin1String("Combo1"))
        DatiProgetto.litriOra_tenore_vita = indice;
    else if (controllo == QLatin1String("Combo2"))
        DatiProgetto.litriOra_tipologia_prevalente = indice;
    else
        return;
    Ricalcola();
}

// Type and standard are read from the lists, the numbers from the project, where the boxes have
// already stored them. The result goes straight into the project, which is also where OkAbilitato
// looks.
void ControlloreLitriOra::Ricalcola()
{
    TipoDatiProgetto &d = DatiProgetto;
    d.litriOra_consumo_massimo_orario = 0;
    d.litriOra_consumo_massimo_orario =
        ConsumoMassimoOrario(Controllo(QStringLiteral("Combo2")).indice, Controllo(QStringLiteral("Combo1")).indice,
                             d.litriOra_numero_allogi, d.litriOra_numero_vani, d.litriOra_quantita);
    // The display has no decimals, while the project keeps the fraction: a result of 587.5 is
    // stored as it is.
    Controllo(QStringLiteral("csLabel1")).testo = Formato(d.litriOra_consumo_massimo_orario, u"#############0");
}

// Ok needs a result, so a missing type, standard, number of dwellings, number of rooms or quantity
// keeps it disabled: any one of them makes the product 0.
bool ControlloreLitriOra::OkAbilitato()
{
    return DatiProgetto.litriOra_consumo_massimo_orario != 0;
}

// The lists are left out of the snapshot, so a change in them has to be reported here. Both Ok and
// Annulla call this, because a changed list stays changed either way.
void ControlloreLitriOra::ListeCambiate()
{
    if (liste_ != std::array<int, 2>{DatiProgetto.litriOra_tipologia_prevalente, DatiProgetto.litriOra_tenore_vita})
        SegnalaProgettoModificato();
}

void ControlloreLitriOra::Ok()
{
    ListeCambiate();
    Rispondi(QStringLiteral("ok"));
}

void ControlloreLitriOra::Annulla()
{
    ListeCambiate();
    ControlloreDialogo::Annulla();
}

// ---- Shower drain heat recovery ------------------------------------------------------------------------------

namespace {

// The four boxes edit v0 to v3 of the working copy. The order is shared with ElementiDocce and
// EtichetteDocce: position 1, for instance, is the number of showers with recovery in all three.
const CampoDialogo CampiDocce[] = {
    {"Text1(0)", "v0", B::Lavoro, limiti::EfficienzaRecuperoDocce.minimo, limiti::EfficienzaRecuperoDocce.massimo, "Valore", 0, "###########0.00", "##########0.00"},
    {"Text1(1)", "v1", B::Lavoro, limiti::NumeroDocce.minimo, limiti::NumeroDocce.massimo, "Valore", 0, "######0", "##########0"},
    {"Text1(2)", "v2", B::Lavoro, limiti::NumeroDocce.minimo, limiti::NumeroDocce.massimo, "Valore", 0, "######0", "##########0"},
    {"Text1(3)", "v3", B::Lavoro, limiti::NumeroDocce.minimo, limiti::NumeroDocce.massimo, "Valore", 0, "######0", "##########0"},
};
const char *const ElementiDocce[] = {"acqua_calda_docce_recupero_efficenza", "acqua_calda_docce_recupero_numero_docce_con",
                                     "acqua_calda_docce_recupero_numero_docce_senza",
                                     "acqua_calda_docce_recupero_numero_vasche"};
const char *const EtichetteDocce[] = {"Efficienza media annuale dello scambiatore", "Numero delle docce con recupero del calore",
                                      "Numero delle docce senza recupero del calore", "Numero delle vasche da bagno"};
// The tick is written to the project as soon as it is clicked, the four numbers not before Ok; the
// snapshot covers both kinds, so that a cancel restores the tick as well.
const SceltaDialogo ScelteDocce[] = {
    {"CheckImpianto", "acqua_calda_docce_recupero", B::DatiProgetto},
    {"Text1(0)", "acqua_calda_docce_recupero_efficenza", B::DatiProgetto},
    {"Text1(1)", "acqua_calda_docce_recupero_numero_docce_con", B::DatiProgetto},
    {"Text1(2)", "acqua_calda_docce_recupero_numero_docce_senza", B::DatiProgetto},
    {"Text1(3)", "acqua_calda_docce_recupero_numero_vasche", B::DatiProgetto},
};

} // namespace

ControlloreRecuperoDocce::ControlloreRecuperoDocce()
{
    titolo_ = QStringLiteral("Recupero calore dai reflui di scarico delle docce");
    ImpostaCampi(CampiDocce);
}

// Gives the four numbers the names v0 to v3 used in CampiDocce.
const TabellaCampi *ControlloreRecuperoDocce::TabellaLavoro()
{
    static const TabellaCampi t{"LavoroDocce", {campoVettore<&Lavoro::v, float>("v", 0, 4, "%d", Vuoto::Invariato())}};
    return &t;
}

void ControlloreRecuperoDocce::AlCaricamento()
{
    Fotografa(ScelteDocce);
    Controllo(QStringLiteral("Frame2")).testo = QStringLiteral("Zona termica n.");
    Controllo(QStringLiteral("CheckImpianto")).testo = QStringLiteral("Docce dotate di sistema di recupero del calore");
    for (int i = 0; i < 4; ++i) {
        Controllo(QStringLiteral("Etichetta_") + Indice("Text1", i)).testo = T(EtichetteDocce[i]);
        lavoro_.v[std::size_t(i)] = float(Valore(B::DatiProgetto, ElementiDocce[i]));
    }
    MostraCampi(true);
    EsitoDialogo.clear();
    Controllo(QStringLiteral("CheckImpianto")).indice = DatiProgetto.acqua_calda_docce_recupero == 1 ? 1 : 0;
    // The line above sets the tick directly and raises no click, so the state of the boxes has to
    // be brought into line here.
    Impianto();
}

// Changes just whether boxes and labels are enabled. The numbers remain in the working copy, so
// clearing the tick and setting it again loses nothing.
void ControlloreRecuperoDocce::Impianto()
{
    const bool si = Controllo(QStringLiteral("CheckImpianto")).indice == 1;
    for (int i = 0; i < 4; ++i) {
        Controllo(Indice("Text1", i)).abilitato = si;
        Controllo(QStringLiteral("Etichetta_") + Indice("Text1", i)).abilitato = si;
    }
}

void ControlloreRecuperoDocce::AlClic(const QString &controllo, int indice)
{
    if (controllo != QLatin1String("CheckImpianto"))
        return;
    DatiProgetto.acqua_calda_docce_recupero = indice == 1 ? 1 : 0;
    Impianto();
}

void ControlloreRecuperoDocce::DopoConferma(const CampoDialogo &c)
{
    // Ok stores what the box shows: 2.6 showers are 3.
    const std::optional<double> mostrato = LeggiNumero(Testo(L(c.casella)));
    // A box without a readable number leaves the working value as it is.
    if (mostrato)
        ScriviValore(B::Lavoro, c.elemento, *mostrato);
}

// With the tick cleared, the four numbers are not written and the project keeps its earlier ones.
// AlClic has already stored the tick itself. In that case the dialog closes without "ok", and
// EsitoDialogo was emptied at load.
void ControlloreRecuperoDocce::Ok()
{
    if (Controllo(QStringLiteral("CheckImpianto")).indice == 1) {
        for (int i = 0; i < 4; ++i)
            ScriviValore(B::DatiProgetto, ElementiDocce[i], lavoro_.v[std::size_t(i)]);
        Rispondi(QStringLiteral("ok"));
        return;
    }
    Chiudi();
}

// ---- Hot-water heat pump ----------------------------------------------------------------------------------------

const std::array<const char *, 4> VociTipologiaSistemaPDC{
    "Ad espansione diretta \"aria-aria\" (raffreddate ad aria)", "Ad espansione diretta \"acqua-aria\" (raffreddate ad acqua)",
    "Sistemi idronici \"aria-acqua\" (raffreddati ad aria)", "Sistemi idronici \"acqua-acqua\" (raffreddati ad acqua)"};
const std::array<const char *, 2> VociTipologiaMacchinaPDC{"A compressione di vapore", "A motore endotermico"};
const std::array<const char *, 2> VociTipologiaAzionamentoPDC{"Elettrico", "A gas"};

// Splits a box number from 0 to 47 into two numbers from 1, the first up to 8 and the second up to
// 6: i = 13 gives 13 / 6 + 1 = 3 and 13 % 6 + 1 = 2.
CellaPDC CellaTabellaPDC(int i)
{
    return {i / 6 + 1, i % 6 + 1};
}

// The element name carries colonna before riga. ElementoCOPPDC follows the same order, so the
// power and the COP with the same box number describe the same operating point.
QString ElementoPotenzaPDC(const char *prefisso, int i)
{
    const CellaPDC c = CellaTabellaPDC(i);
    return QStringLiteral("%1potenze_termiche_%2_%3").arg(L(prefisso)).arg(c.colonna).arg(c.riga);
}

QString ElementoCOPPDC(const char *prefisso, int i)
{
    const CellaPDC c = CellaTabellaPDC(i);
    return QStringLiteral("%1COP_%2_%3").arg(L(prefisso)).arg(c.colonna).arg(c.riga);
}

// Zero, negative values and NaN give an empty text, so that an unfilled cell looks blank instead
// of showing 0.00. Above 100 one decimal is enough; exactly 100 still gets two.
QString TestoPotenzaPDC(float p)
{
    if (!(p > 0))
        return {};
    return Formato(p, p > 100 ? u"######0.0" : u"######0.00");
}

// Blank for the same values as the powers, but with two decimals whatever the size.
QString TestoCOPPDC(float cop)
{
    return cop > 0 ? Formato(cop, u"######0.00") : QString();
}

// Builds the fields of a performance table for any element prefix: 48 cells with a power and a COP
// each, 6 hot-side and 8 cold-side temperatures, 110 fields in all. The names are composed here,
// so they go through NomeStabile; a pointer into a temporary string would be invalid as soon as
// the statement ended.
std::vector<CampoDialogo> CampiTabellaPDC(const char *prefisso)
{
    std::vector<CampoDialogo> v;
    for (int i = 0; i < 48; ++i) {
        v.push_back({NomeStabile(Indice("TextP", i)), NomeStabile(ElementoPotenzaPDC(prefisso, i)), B::DatiProgetto,
                     limiti::PotenzaGrigliaPDC.minimo, limiti::PotenzaGrigliaPDC.massimo, "Valore", 0, "######0.00"});
        v.push_back({NomeStabile(Indice("TextCOP", i)), NomeStabile(ElementoCOPPDC(prefisso, i)), B::DatiProgetto,
                     limiti::COPGrigliaPDC.minimo, limiti::COPGrigliaPDC.massimo, "Valore", 0, "######0.00"});
    }
    // The boxes count from 0 and the elements from 1: TextPC(0) edits temperaturePozzoCaldo1. The
    // same holds for TextSF below.
    for (int j = 0; j < 6; ++j)
        v.push_back({NomeStabile(Indice("TextPC", j)),
                     NomeStabile(QStringLiteral("%1temperaturePozzoCaldo%2").arg(L(prefisso)).arg(j + 1)), B::DatiProgetto,
                     limiti::TemperaturaGrigliaPDC.minimo, limiti::TemperaturaGrigliaPDC.massimo, "Valore", 0, "######0"});
    for (int j = 0; j < 8; ++j) {
        CampoDialogo c{NomeStabile(Indice("TextSF", j)),
                       NomeStabile(QStringLiteral("%1temperatureSorgenteFredda%2").arg(L(prefisso)).arg(j + 1)),
                       B::DatiProgetto, limiti::TemperaturaGrigliaPDC.minimo, limiti::TemperaturaGrigliaPDC.massimo, "Valore",
                       0, "######0"};
        // Cold sources can be below zero, so these boxes accept a minus sign.
        c.conSegno = true;
        v.push_back(c);
    }
    for (CampoDialogo &c : v)
        c.ricalcola = false;
    return v;
}

namespace {

// One row of the general data: what a CampoDialogo needs, plus the label that AlCaricamento puts
// beside the box. Keeping both in one table means a new box needs one new row.
struct GeneralePDC {
    const char *casella;
    const char *elemento;
    const char *etichetta;
    double minimo, massimo;
    const char *nome;
    int genere;
    const char *modelloCarica;
    const char *modello;
    // Rows get the simple range check unless they say otherwise; a row that opts out needs its own
    // check in DopoConferma, as the COP has.
    ControlloCampo controllo = ControlloCampo::Semplice;
};

const GeneralePDC GeneraliPDCACS[] = {
    {"Text1(11)", "resaACS", "Potenza nominale [kW]", limiti::PotenzaNominalePDC.minimo, limiti::PotenzaNominalePDC.massimo,
     "Potenza nominale della pompa di calore", 1,
     "########0.0##", "#####0.0#"},
    // Checked with signals after it is read (DopoConferma).
    {"Text1(12)", "COPACS", "COP riferito alla temp. est. nominale", limiti::COPNominale.minimo, limiti::COPNominale.massimo,
     "COP riferito alla temperatura esterna nominale", 0,
     "#0.00", "#0.00", ControlloCampo::Nessuno},
    {"Text1(23)", "TestNomACS", "Temperatura esterna nominale [°C]", limiti::TemperaturaNominalePDCACS.minimo, limiti::TemperaturaNominalePDCACS.massimo, "Temperatura esterna nominale", 1, "##0.0",
     "##0.0"},
    {"Text1(105)", "dati11300_4_ACS_TlimSorgFredda",
     "Temperatura limite di funzionamento della sorgente fredda Theta cutoff,min [°C]", limiti::TemperaturaLimitePDC.minimo, limiti::TemperaturaLimitePDC.massimo, "Valore", 0, "######0.0",
     "######0.0"},
    {"Text1(106)", "dati11300_4_ACS_TlimPozzoCaldo",
     "Temperatura limite di funzionamento del pozzo caldo Theta cutoff,max [°C]", limiti::TemperaturaLimitePDC.minimo, limiti::TemperaturaLimitePDC.massimo, "Valore", 0, "######0.0",
     "######0.0"},
    {"Text1(110)", "dati11300_4_ACS_TempProgettoMandata", "Temp. di prog. di mandata [°C]", limiti::TemperaturaLimitePDC.minimo, limiti::TemperaturaLimitePDC.massimo, "Valore", 0,
     "######0.0", "######0.0"},
    {"Text1(111)", "dati11300_4_ACS_TempProgettoRitorno", "Temp. di prog. di ritorno [°C]", limiti::TemperaturaLimitePDC.minimo, limiti::TemperaturaLimitePDC.massimo, "Valore", 0,
     "######0.0", "######0.0"},
    {"Text1(0)", "dati11300_4_ACS_CaricoMinimoDiModulazione", "Carico minimo di modulazione", limiti::CaricoMinimoModulazionePDC.minimo, limiti::CaricoMinimoModulazionePDC.massimo, "Valore", 0,
     "######0.00", "######0.00"},
    {"Text1(1)", "dati11300_4_ACS_FattoreCc", "Fattore CC", limiti::FattoreCcCdPDC.minimo, limiti::FattoreCcCdPDC.massimo, "Valore", 0, "######0.00", "######0.00"},
    {"Text1(2)", "dati11300_4_ACS_FattoreCd", "Fattore CD", limiti::FattoreCcCdPDC.minimo, limiti::FattoreCcCdPDC.massimo, "Valore", 0, "######0.00", "######0.00"},
};

// These combos are not fields; AlClic finds in this table the element that takes the chosen
// position.
const SceltaDialogo CombiPDCACS[] = {
    {"ComboTipologiaSistema", "dati11300_3_ACS_ComboTipologiaSistema", B::DatiProgetto},
    {"ComboTipologiaMacchina", "dati11300_3_ACS_ComboTipologiaMacchina", B::DatiProgetto},
    {"ComboTipologiaAzionamento", "dati11300_3_ACS_ComboTipologiaAzionamento", B::DatiProgetto},
};

// Every field of the hot-water heat pump's two groups and its three nominal values: what Annulla puts back.
const std::vector<SceltaDialogo> &CopiaPDCACS()
{
    // Built once, at the first opening. It holds names and no values, so it stays valid whatever
    // the project contains later. Walking the field tables means that a field added to either
    // group is restored by Annulla without a change here.
    static const std::vector<SceltaDialogo> v = [] {
        std::vector<SceltaDialogo> l;
        DatiImpianto11300 &d = DatiProgetto.dati11300_ACS;
        auto aggiungi = [&l](const QString &nome) { l.push_back({"", NomeStabile(nome), B::DatiProgetto}); };
        PercorriCampi(CampiRaffrescamento11300, &d, [&](const Campo &, const QString &n, void *, int) {
            aggiungi(QStringLiteral("dati11300_3_ACS_") + n);
        });
        PercorriCampi(CampiPompaCalore, &d.pompa_calore, [&](const Campo &, const QString &n, void *, int) {
            aggiungi(QStringLiteral("dati11300_4_ACS_") + n);
        });
        // These three lie outside the two groups walked above, so they have to be named one by
        // one.
        for (const char *e : {"resaACS", "TestNomACS", "COPACS"})
            aggiungi(L(e));
        return l;
    }();
    return v;
}

} // namespace

ControllorePDCACS::ControllorePDCACS()
{
    titolo_ = T(TitoloPDCACS);
    for (const GeneralePDC &g : GeneraliPDCACS) {
        // CampoDialogo takes modello before modelloCarica, while GeneralePDC declares them the
        // other way round. Members are therefore passed by name, and copying the order of the
        // struct would swap the two formats.
        CampoDialogo c{g.casella, g.elemento, B::DatiProgetto, g.minimo, g.massimo, g.nome, g.genere, g.modello,
                       g.modelloCarica, g.controllo};
        c.conSegno = true;
        // Nothing shown in this dialog is computed from the boxes, so confirming one does not ask
        // for a recalculation.
        c.ricalcola = false;
        campi_.push_back(c);
    }
    for (const CampoDialogo &c : CampiTabellaPDC("dati11300_4_ACS_"))
        campi_.push_back(c);
    ImpostaCampi(campi_);
}

void ControllorePDCACS::AlCaricamento()
{
    // Has to come first: the Seleziona calls below act like clicks and write the combos' positions
    // to the project.
    Fotografa(CopiaPDCACS());
    Controllo(QStringLiteral("C1Tab6")).elementi = {QStringLiteral("Dati generali"),
                                                    QStringLiteral("Prestazioni in condizioni di riferimento (UNI/TS 11300 3-4)")};
    for (const GeneralePDC &g : GeneraliPDCACS)
        Controllo(QStringLiteral("Etichetta_") + L(g.casella)).testo = T(g.etichetta);
    Controllo(QStringLiteral("Etichetta_ComboTipologiaSistema")).testo = QStringLiteral("Tipologia di sistema");
    Controllo(QStringLiteral("Etichetta_ComboTipologiaMacchina")).testo = QStringLiteral("Tipologia di macchina");
    Controllo(QStringLiteral("Etichetta_ComboTipologiaAzionamento")).testo = QStringLiteral("Tipologia di azionamento");
    Controllo(QStringLiteral("Command10")).testo = QStringLiteral("Ausiliari distribuzione...");
    Controllo(QStringLiteral("FramePrestazioni")).testo = QStringLiteral("Prestazioni a pieno carico");
    Controllo(QStringLiteral("LabelP")).testo = QStringLiteral("P -  Potenze termiche dichiarate [kW]");
    Controllo(QStringLiteral("LabelPC")).testo = QStringLiteral("Temperature di pozzo caldo [°]");
    Controllo(QStringLiteral("LabelTsf")).testo = QStringLiteral("Tsf");
    Controllo(QStringLiteral("LabelSF")).testo = QStringLiteral("Tsf - Temperature di sorgente fredda [°C]");
    Controllo(QStringLiteral("ComboTipologiaSistema")).elementi = Voci(VociTipologiaSistemaPDC);
    Controllo(QStringLiteral("ComboTipologiaMacchina")).elementi = Voci(VociTipologiaMacchinaPDC);
    Controllo(QStringLiteral("ComboTipologiaAzionamento")).elementi = Voci(VociTipologiaAzionamentoPDC);
    const DatiImpianto11300 &d = DatiProgetto.dati11300_ACS;
    Seleziona(*this, QStringLiteral("ComboTipologiaSistema"), d.ComboTipologiaSistema);
    Seleziona(*this, QStringLiteral("ComboTipologiaMacchina"), d.ComboTipologiaMacchina);
    Seleziona(*this, QStringLiteral("ComboTipologiaAzionamento"), d.ComboTipologiaAzionamento);
    MostraCampi(true);
    // Must follow MostraCampi, which fills the cells with their ordinary format. This pass
    // replaces those texts, so that empty cells are blank and powers above 100 have one decimal.
    for (const CampoDialogo &c : campi_)
        MostraCella(c);
}

// Recognises a cell by the start of its control's name. The parenthesis is part of the test:
// without it, "TextP" would also match the temperature boxes TextPC. Boxes outside the grid are
// left untouched.
void ControllorePDCACS::MostraCella(const CampoDialogo &c)
{
    const QString nome = L(c.casella);
    if (nome.startsWith(QLatin1String("TextP(")))
        Controllo(nome).testo = TestoPotenzaPDC(float(Valore(c.bersaglio, c.elemento)));
    else if (nome.startsWith(QLatin1String("TextCOP(")))
        Controllo(nome).testo = TestoCOPPDC(float(Valore(c.bersaglio, c.elemento)));
}

void ControllorePDCACS::DopoConferma(const CampoDialogo &c)
{
    // The signalling check of the COP leaves the panel as it is: the box empties it first, as every other
    // box of the dialog does.
    if (QLatin1String(c.casella) == QLatin1String("Text1(12)")) {
        messaggi().ScriviPannello(1, QString());
        // The check may return a different value from the one typed, so its result is stored and
        // the box redrawn from the project; otherwise the screen and the data could disagree.
        ScriviValore(c.bersaglio, c.elemento,
                     ControllaIntervalloConSegnale(Valore(c.bersaglio, c.elemento), limiti::COPNominale.minimo,
                                                   limiti::COPNominale.massimo,
                                                   QStringLiteral("COP riferito alla temperatura esterna nominale"), 0));
        MostraCampo(c);
    }
    // Runs after every confirmed box, since the ordinary display does not know the blank and
    // one-decimal rules of the cells.
    MostraCella(c);
}

void ControllorePDCACS::AlClic(const QString &controllo, int indice)
{
    for (const SceltaDialogo &s : CombiPDCACS)
        if (controllo == L(s.controllo))
            ScriviValore(s.bersaglio, s.elemento, indice);
}

void ControllorePDCACS::AlPulsante(const QString &controllo)
{
    if (controllo == QLatin1String("Command10"))
        fornitoreDialoghi().Mostra(QStringLiteral("frmAuxDistrPDCACS"), {});
}

// Boxes and combos have written to the project along the way, so there is nothing left to store.
void ControllorePDCACS::Ok()
{
    Rispondi(QStringLiteral("ok"));
}

// ---- Manufacturer's cogeneration curves ---------------------------------------------------------------------------

ControlloreCurveCogeneratore::ControlloreCurveCogeneratore()
{
    titolo_ = QStringLiteral("Curve prestazionali fornite dal costruttore");
    for (const char *serie : {"Text1", "Text2"})
        for (int i = 0; i < 10; ++i) {
            // The fifth character of the control's name tells the curves apart: '1' in "Text1"
            // means gamma, '2' in "Text2" means delta. Renaming the controls would break this.
            const bool gamma = serie[4] == '1';
            // Box 0 edits element 1, so Text1(0) is gamma_1 and Text2(9) is delta_10. Values lie
            // between 0 and 1, and the third section of the format shows a zero as blank.
            CampoDialogo c{NomeStabile(Indice(serie, i)), NomeStabile(QString::fromLatin1(gamma ? "gamma_%1" : "delta_%1").arg(i + 1)),
                           B::Lavoro, 0, 1, "Valore", 0, "###0.000;###0.000;\\ "};
            c.ricalcola = false;
            campi_.push_back(c);
        }
    ImpostaCampi(campi_);
}

// The arrays are used from position 1 to 10, to match the numbering of the project's elements;
// position 0 is not published.
const TabellaCampi *ControlloreCurveCogeneratore::TabellaLavoro()
{
    static const TabellaCampi t{"LavoroCurve",
                                {campoVettore<&Lavoro::gamma, float>("gamma_", 1, 10, "%d", Vuoto::Invariato()),
                                 campoVettore<&Lavoro::delta, float>("delta_", 1, 10, "%d", Vuoto::Invariato())}};
    return &t;
}

void ControlloreCurveCogeneratore::AlCaricamento()
{
    EsitoDialogo.clear();
    const DatiCogenerazione &cg = DatiProgetto.cogenerazione;
    std::vector<SceltaDialogo> progetto;
    bool dati = false;
    for (int k = 1; k <= 10; ++k) {
        lavoro_.gamma[std::size_t(k)] = cg.curva_prestazionale_gamma_[std::size_t(k)];
        lavoro_.delta[std::size_t(k)] = cg.curva_prestazionale_delta_[std::size_t(k)];
        // One positive value in either curve is enough to count as data from the manufacturer, and
        // the standard set is then not used at all, not even for the points left at 0.
        dati = dati || lavoro_.gamma[std::size_t(k)] > 0 || lavoro_.delta[std::size_t(k)] > 0;
        progetto.push_back({"", NomeStabile(QStringLiteral("cogenerazione_curva_prestazionale_gamma_%1").arg(k)), B::DatiProgetto});
        progetto.push_back({"", NomeStabile(QStringLiteral("cogenerazione_curva_prestazionale_delta_%1").arg(k)), B::DatiProgetto});
    }
    Fotografa(progetto);
    // Empty curves start from the standard set of the engine's kind; a Stirling engine has none, so its
    // boxes stay blank rather than show whatever an earlier calculation left in the working set.
    if (const CurveStandardCoge *standard = CurveStandardCogeneratore(cg.tipo_coge); !dati && standard) {
        // The standard arrays start at 0 and the working ones at 1, hence the k - 1. The values go
        // into the working copy, so they reach the project if the user confirms.
        for (std::size_t k = 1; k <= 10; ++k) {
            lavoro_.gamma[k] = standard->gamma[k - 1];
            lavoro_.delta[k] = standard->delta[k - 1];
        }
    }
    Controllo(QStringLiteral("Frame1")).testo.clear();
    // The load falls as the index grows: the first row, 100%, is element 1 of both curves and the
    // last, 10%, is element 10.
    static const char *const righe[] = {"100%", "90%", "80%", "70%", "60%", "50%", "40%", "30%", "20%", "10%"};
    for (int i = 0; i < 10; ++i)
        Controllo(Indice("Label1", i)).testo = L(righe[i]);
    MostraCampi(true);
}

// Stores both curves as they stand, so confirming an untouched dialog that opened on the standard
// set makes that set the project's own. The next opening then finds data and shows them.
void ControlloreCurveCogeneratore::Ok()
{
    DatiCogenerazione &cg = DatiProgetto.cogenerazione;
    for (std::size_t k = 1; k <= 10; ++k) {
        cg.curva_prestazionale_gamma_[k] = lavoro_.gamma[k];
        cg.curva_prestazionale_delta_[k] = lavoro_.delta[k];
    }
    Rispondi(QStringLiteral("ok"));
}

// ---- Photovoltaic peak-power factor ------------------------------------------------------------------------------

const std::array<ModuloFotovoltaico, 6> ModuliFotovoltaici{{
    {"Silicio mono cristallino", 0.150},
    {"Silicio multi cristallino", 0.130},
    {"Film sottile di silicio amorfo", 0.060},
    {"Altri strati di film sottile", 0.035},
    {"Film sottile di diseleniuro di indio-rame-gallio (CIGS)", 0.105},
    {"Film sottile di telluro di cadmio (CdTe)", 0.095},
}};

ControlloreFotovPicco::ControlloreFotovPicco()
{
    titolo_ = QStringLiteral("Valori del fattore di potenza di picco Kpv");
    risultato_ = QStringLiteral("Label2");
    // Closing from the title bar puts the module type back, as Annulla does.
    chiusura_ = ChiusuraDialogo::ComeAnnulla;
}

void ControlloreFotovPicco::AlCaricamento()
{
    static const SceltaDialogo scelta[] = {{"Combo1", "rinnovabili_fv_Kpv_scelta", B::DatiProgetto}};
    Fotografa(scelta);
    Controllo(QStringLiteral("Etichetta_Combo1")).testo = QStringLiteral("Tipo di modulo fotovoltaico");
    Controllo(QStringLiteral("Etichetta_Label2")).testo = QStringLiteral("Fattore di potenza di picco [kW/m²]");
    QStringList voci;
    for (const ModuloFotovoltaico &m : ModuliFotovoltaici)
        voci << T(m.voce);
    Controllo(QStringLiteral("Combo1")).elementi = voci;
    Controllo(QStringLiteral("Combo1")).indice = -1;
    // Kept as stored, without a range check, so that Annulla gives back exactly what was there.
    sceltaIniziale_ = DatiProgetto.rinnovabili_fv_Kpv_scelta;
    // Starts from the number passed in as text, or from 0 if there was none. It must be read
    // before anything replaces EsitoDialogo; from then on, choosing a module is what changes it.
    kpv_ = EsitoDialogo.isEmpty() ? 0 : LeggiNumeroScambio(EsitoDialogo);
    Controllo(QStringLiteral("Label2")).testo.clear();
    Controllo(QStringLiteral("Label2")).calcolato = true;
}

// Takes the factor of the chosen module, shows it and stores the position at once: the first entry
// gives 0.150 and position 0. An index outside the table leaves kpv_ as it was, while the project
// still receives that index.
void ControlloreFotovPicco::scegli_Kpv()
{
    const int i = Controllo(QStringLiteral("Combo1")).indice;
    if (i >= 0 && i < int(ModuliFotovoltaici.size()))
        kpv_ = ModuliFotovoltaici[std::size_t(i)].Kpv;
    DatiProgetto.rinnovabili_fv_Kpv_scelta = i;
    Controllo(QStringLiteral("Label2")).testo = kpv_ > 0 ? Formato(kpv_, u"##0.000") : QString();
}

void ControlloreFotovPicco::AlClic(const QString &controllo, int)
{
    if (controllo == QLatin1String("Combo1"))
        scegli_Kpv();
}

void ControlloreFotovPicco::Ok()
{
    // The answer goes out twice: as a number, for callers that calculate with it, and as the text
    // on the label. The number does not pass through the label's format.
    ValoreEsitoDialogo = float(kpv_);
    Rispondi(Testo(QStringLiteral("Label2")));
}

// The choice was written while the user was trying modules, so the position saved at load is put
// back before the base class completes the cancel.
void ControlloreFotovPicco::Annulla()
{
    DatiProgetto.rinnovabili_fv_Kpv_scelta = sceltaIniziale_;
    ControlloreDialogo::Annulla();
}
