#include "project_file/lettura_ape_convenzionale.h"

#include "model/ape_convenzionale.h"
#include "model/limiti_campi.h"
#include "model/messaggi.h"
#include "model/progetto.h"
#include "project_file/lettura.h"
#include "project_file/lettura_testo.h"
#include "project_file/lettura_valori.h"
#include "project_file/lettura_xml.h"

#include <QFile>

#include <cstring>

namespace {

const char Calcolati[] = "DatiCalcolati/VerificheDiLegge/ValoriCalcolati/";

class Documento {
public:
    explicit Documento(const pugi::xml_node &radice) : radice_(radice), senzaRisultati_(FileSenzaRisultati(radice)) {}

    // The results of a file saved without a completed calculation are not taken.
    pugi::xml_node Nodo(const QByteArray &percorso) const
    {
        if (senzaRisultati_ && percorso.startsWith("DatiCalcolati"))
            return {};
        return TrovaPercorso(radice_, percorso.constData());
    }

    std::optional<double> Numero(const QByteArray &percorso) const { return NumeroDi(Nodo(percorso), percorso); }
    // The number of an element: a text that is no number alone ("12 kW", "nan") is never read as the
    // number it begins with; it stops the unit's loading, named in Errore().
    std::optional<double> NumeroDi(const pugi::xml_node &n, const QByteArray &nome) const
    {
        if (!n)
            return std::nullopt;
        const NumeroLetto l = LeggiNumeroIniziale(TestoNodo(n));
        if (!l.completo) {
            Sbaglia(QStringLiteral("il campo «%1» vale «%2», che non è un numero").arg(QString::fromUtf8(nome), Breve(n)));
            return std::nullopt;
        }
        return DoppioDaNumero(l.valore);
    }
    void Singolo(const QByteArray &percorso, float &dest) const
    {
        if (const auto v = Numero(percorso))
            if (const auto f = SingoloDaNumero(*v))
                dest = *f;
    }
    // A value that goes into a box of the unit's row: held to the range that box accepts.
    void Limitato(const QByteArray &percorso, float &dest, const Intervallo &i) const
    {
        const auto v = Numero(percorso);
        if (!v)
            return;
        const auto f = SingoloDaNumero(*v);
        if (!f || !ValoreAmmesso(i, *f, true)) {
            Sbaglia(QStringLiteral("il campo «%1» vale «%2», fuori dall'intervallo da %3 a %4 che la sua casella accetta")
                        .arg(QString::fromUtf8(percorso), Breve(Nodo(percorso)), QString::number(i.minimo),
                             QString::number(i.massimo)));
            return;
        }
        dest = *f;
    }
    const QString &Errore() const { return errore_; }
    void Intero(const QByteArray &percorso, int &dest) const
    {
        if (const auto v = Numero(percorso))
            if (const auto i = InteroDaNumero(*v))
                dest = *i;
    }
    void Testo(const QByteArray &percorso, QString &dest, bool rifila) const
    {
        const pugi::xml_node n = Nodo(percorso);
        if (n)
            dest = rifila ? TestoNodo(n).trimmed() : TestoNodo(n);
    }

private:
    static QString Breve(const pugi::xml_node &n)
    {
        const QString t = TestoNodo(n).trimmed();
        return t.size() > 40 ? t.left(40) + QStringLiteral("…") : t;
    }
    // The first fault found is the one told.
    void Sbaglia(const QString &testo) const
    {
        if (errore_.isEmpty())
            errore_ = testo;
    }

    const pugi::xml_node &radice_;
    bool senzaRisultati_;
    mutable QString errore_;
};

QString TestoSistemaRaffrescamento(double codice)
{
    if (codice == 0) return QStringLiteral("Ad espansione diretta \"aria-aria\" (raffreddate ad aria)");
    if (codice == 1) return QStringLiteral("Ad espansione diretta \"acqua-aria\" (raffreddate ad acqua)");
    if (codice == 2) return QStringLiteral("Sistemi idronici \"aria-acqua\" (raffreddati ad aria)");
    if (codice == 3) return QStringLiteral("Sistemi idronici \"acqua-acqua\" (raffreddati ad acqua)");
    return {};
}

struct AcquaCalda {
    double codice;
    const char *descrizione;
    const char *vettore;
};
const AcquaCalda Apparecchi[] = {
    {0, "Generatore a gas di tipo istantaneo tipo B con pilota", "Gas naturale"},
    {1, "Generatore a gas di tipo istantaneo tipo B senza pilota", "Gas naturale"},
    {2, "Generatore a gas di tipo istantaneo tipo C senza pilota", "Gas naturale"},
    {3, "Generatore a gas ad accumulo tipo B con pilota", "Gas naturale"},
    {4, "Generatore a gas ad accumulo tipo B senza pilota", "Gas naturale"},
    {5, "Generatore a gas ad accumulo tipo C senza pilota", "Gas naturale"},
    {6, "Bollitore elettrico ad accumulo", "Elettricità"},
    {7, "Bollitori ad accumulo a fuoco diretto a camera aperta", "Gas naturale"},
    {8, "Bollitori ad accumulo a fuoco diretto a condensazione", "Gas naturale"},
    {9, "Impianto solare", ""},
    {11, "Pompa di calore per ACS", "Elettricità"},
    {12, "Generatore a GPL di tipo istantaneo tipo C senza pilota", "GPL"},
};

void LeggiRaffrescamento(const Documento &d, const pugi::xml_node &radice, UnitaImmobiliareApeConvenzionale &u)
{
    auto vettore = [](std::optional<double> azionamento) {
        return azionamento.value_or(0) != 0 ? QStringLiteral("Gas") : QStringLiteral("Elettricità");
    };
    const auto pdc = d.Numero("dati11300_4_CheckPDC_raffrescamento");
    if (pdc && InteroDaNumero(*pdc) == 1) {
        u.datiApe_ApeConvenzionale_descrizione_generatore_raffrescamento =
            QStringLiteral("Pompa di calore - ") +
            TestoSistemaRaffrescamento(d.Numero("dati11300_3_ComboTipologiaSistema").value_or(-1));
        d.Intero("datiApe_anno_raffrescamento", u.datiApe_ApeConvenzionale_anno_raffrescamento);
        d.Singolo("resa", u.datiApe_ApeConvenzionale_potenza_raffrescamento);
        u.datiApe_ApeConvenzionale_combustibile_raffrescamento =
            vettore(d.Numero("dati11300_3_ComboTipologiaAzionamento"));
        return;
    }
    bool raffrescata = false;
    for (pugi::xml_node c = radice.child("ZoneTermiche"); c && !raffrescata; c = c.next_sibling("ZoneTermiche"))
        for (pugi::xml_node z = c.child("ZonaTermica"); z; z = z.next_sibling("ZonaTermica")) {
            const char *const installato = "raffrescamento_impianto_installato";
            const auto n = d.NumeroDi(z.child(installato), installato);
            if (n && InteroDaNumero(*n) == 1) {
                raffrescata = true;
                break;
            }
        }
    if (!raffrescata)
        return;
    u.datiApe_ApeConvenzionale_descrizione_generatore_raffrescamento =
        QStringLiteral("Pompa di calore - ") +
        TestoSistemaRaffrescamento(d.Numero("ZoneTermiche/ZonaTermica/raffrescamento_ComboTipologiaSistema").value_or(0));
    d.Intero("datiApe_anno_raffrescamento", u.datiApe_ApeConvenzionale_anno_raffrescamento);
    d.Singolo("ZoneTermiche/ZonaTermica/raffrescamento_PotenzaMacchinaFrigorifera",
              u.datiApe_ApeConvenzionale_potenza_raffrescamento);
    u.datiApe_ApeConvenzionale_combustibile_raffrescamento =
        vettore(d.Numero("ZoneTermiche/ZonaTermica/raffrescamento_ComboTipologiaAzionamento"));
}

void LeggiAcquaCalda(const Documento &d, UnitaImmobiliareApeConvenzionale &u)
{
    // A step whose element is missing counts as passed, as for the other tests of this reader.
    const auto acqua = d.Numero("acqua_calda");
    if (acqua && *acqua == 0)
        return;
    QString descrizione, vettore;
    const double apparecchio = d.Numero("acqua_calda_tipo_apparecchio").value_or(0);
    for (const AcquaCalda &a : Apparecchi)
        if (a.codice == apparecchio) {
            descrizione = QString::fromUtf8(a.descrizione);
            vettore = QString::fromUtf8(a.vettore);
        }
    const auto acsInRisc = d.Numero("ACSInRisc");
    const bool integrato = !acsInRisc || *acsInRisc == 1;
    if (integrato)
        descrizione = QStringLiteral("Integrato nel generatore per il riscaldamento");
    float potenza = 0;
    d.Singolo("Potenza_acs", potenza);
    if (integrato) {
        d.Singolo("potenza_utile", potenza);
        const auto tipo = d.Numero("acqua_calda_tipo_apparecchio");
        if (!tipo || *tipo == 11)
            d.Singolo("resaACS", potenza);
    }
    u.datiApe_ApeConvenzionale_descrizione_generatore_acs = descrizione;
    d.Intero("datiApe_anno_acs", u.datiApe_ApeConvenzionale_anno_acs);
    u.datiApe_ApeConvenzionale_Potenza_acs = potenza;
    u.datiApe_ApeConvenzionale_combustibile_acs = vettore;
}

} // namespace

int LeggiUnitaApeConvenzionale(const QByteArray &contenuto, UnitaImmobiliareApeConvenzionale &riga,
                               UnitaCaricata &caricata)
{
    const unsigned int opzioni = pugi::parse_default & ~pugi::parse_eol;
    pugi::xml_document doc;
    if (!doc.load_buffer(contenuto.constData(), size_t(contenuto.size()), opzioni)) {
        // A file damaged inside its pictures may still give its values without them.
        doc.reset();
        const auto senza = TestoSenzaElementiBinari(contenuto);
        if (!senza || !doc.load_buffer(senza->constData(), size_t(senza->size()), opzioni))
            return 10;
    }
    const pugi::xml_node radice = doc.find_node([](const pugi::xml_node &n) {
        return n.type() == pugi::node_element && std::strcmp(n.name(), "ProgettoDeruvod") == 0;
    });
    // The version first: files of older versions are told apart from files of other programs.
    const Documento d(radice);
    const auto major = radice ? d.Numero("VersioneMajor") : std::nullopt;
    if (!major || *major < 10) {
        messaggi().Mostra(QStringLiteral("Attenzione! E' possibile importare solamente file di progetto salvati con "
                                         "Deruvod Daruvorezuzi versione 10 o superiore."),
                          Pulsanti::Ok, Icona::Avviso, QString());
        return -10;
    }
    const pugi::xml_node id = radice.child("IdentificativoXML");
    if (!id || std::strcmp(id.child_value(), IdentificativoProgetto) != 0)
        return 10;

    // Everything goes into copies, handed over only once the whole unit is read.
    UnitaImmobiliareApeConvenzionale u = riga;
    UnitaCaricata c = caricata;
    const QByteArray calc(Calcolati);

    d.Testo("edificio", c.descrizione, false);
    // The four values of the unit's row boxes.
    d.Limitato("area_pavi", c.superficie, limiti::ValoreUnitaApe);
    d.Limitato("DatiCalcolati11300_2015/EPI_nren/Totale", c.EPi, limiti::ValoreUnitaApe);
    d.Limitato("DatiCalcolati11300_2015/EPI_ren/Totale", c.EPren, limiti::ValoreUnitaApe);
    d.Limitato(calc + "Ep_gl_nren_edi_rif2019_2021", c.EPglnrenRif, limiti::ValoreUnitaApe);

    d.Singolo("volume", u.datiApe_ApeConvenzionale_volume);
    d.Singolo("superficie", u.datiApe_ApeConvenzionale_superficie_disperdente);
    d.Singolo(calc + "EP_H_nd", u.datiApe_ApeConvenzionale_EPHnd);
    d.Singolo(calc + "prestazione_estiva", u.datiApe_ApeConvenzionale_Asol_su_Asup);
    d.Singolo(calc + "Yie", u.datiApe_ApeConvenzionale_Yie);
    d.Singolo(calc + "ssuv", u.datiApe_ApeConvenzionale_ssuv);
    d.Singolo(calc + "CO2_equivalenti", u.datiApe_ApeConvenzionale_co2);
    d.Singolo(calc + "Energia_elettrica_da_rete", u.datiApe_ApeConvenzionale_Energia_elettrica_da_rete);
    d.Singolo(calc + "consumo_combustibile", u.datiApe_ApeConvenzionale_consumo_combustibile);
    d.Singolo(calc + "kg_di_biomassa", u.datiApe_ApeConvenzionale_kg_di_biomassa);
    d.Singolo("DatiCalcolati11300/E_el_pv_out_tot", u.datiApe_ApeConvenzionale_E_el_pv_out_tot);
    // The solar heat the unit's hot water uses, as its calculation delivered it on site: what its
    // collectors make beyond a month's need is not used, and the certificate's row is the energy used.
    // A file without that figure gives its collectors' output.
    d.Singolo("DatiCalcolati11300/Q_sol_out_tot", u.datiApe_ApeConvenzionale_Q_sol_out_tot);
    d.Singolo("DatiCalcolati11300_2015/energia_termica_onsite/W", u.datiApe_ApeConvenzionale_Q_sol_out_tot);
    d.Testo("descrizione_generatore", u.datiApe_ApeConvenzionale_descrizione_generatore, false);
    d.Intero("TipoCombustibile", u.datiApe_ApeConvenzionale_TipoCombustibile);
    d.Intero("datiApe_anno_riscaldamento", u.datiApe_ApeConvenzionale_anno_riscaldamento);
    d.Testo("tipog", u.datiApe_ApeConvenzionale_tipog, true);
    d.Singolo("potenza_utile", u.datiApe_ApeConvenzionale_potenza_utile);
    d.Singolo("resa", u.datiApe_ApeConvenzionale_resa);
    for (int k = 0; k < 7; ++k) {
        const QByteArray x(ServiziApeConvenzionale[k]);
        d.Singolo(calc + "myEpi_ren_" + x, u.datiApe_ApeConvenzionale_myEpi_ren[k]);
        d.Singolo(calc + "myEpi_nren_" + x, u.datiApe_ApeConvenzionale_myEpi_nren[k]);
        d.Singolo(calc + "eta_2105_" + x, u.datiApe_ApeConvenzionale_eta_2105[k]);
    }
    for (int k = 0; k < 6; ++k)
        d.Testo(QByteArray("datiApe_codice_catasto_impianti") + SuffissiCatastoImpianti[k],
                u.datiApe_ApeConvenzionale_codice_catasto_impianti[k], true);
    LeggiRaffrescamento(d, radice, u);
    LeggiAcquaCalda(d, u);
    if (!d.Errore().isEmpty()) {
        messaggi().Mostra(QStringLiteral("Attenzione! Il file non può essere caricato: ") + d.Errore() + QStringLiteral("."),
                          Pulsanti::Ok, Icona::Critico, QString());
        return -11;
    }

    riga = std::move(u);
    caricata = std::move(c);
    return 0;
}

int CaricaDatiProgettoApeConvenzionale(const QString &path, int row)
{
    if (row < 0 || row >= NumeroUnitaApeConvenzionale)
        return -1;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    UnitaCaricata c{UnitaCaricataDescrizione, UnitaCaricataSuperficie, UnitaCaricataEPi, UnitaCaricataEPren,
                    UnitaCaricataEPglnrenRif};
    const int esito = LeggiUnitaApeConvenzionale(f.readAll(), RigheApeConvenzionale[row], c);
    if (esito == 0) {
        UnitaCaricataDescrizione = c.descrizione;
        UnitaCaricataSuperficie = c.superficie;
        UnitaCaricataEPi = c.EPi;
        UnitaCaricataEPren = c.EPren;
        UnitaCaricataEPglnrenRif = c.EPglnrenRif;
    }
    return esito;
}
