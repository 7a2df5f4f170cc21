#include "model/calcoli.h"
#include "model/dati_progetto.h"
#include "model/orologio.h"
#include "model/progetto.h"
#include "model/immagini_xml.h"
#include "model/abitazioni.h"
#include "project_file/lettura_sezioni.h"
#include "project_file/lettura_valori.h"

#include <QDate>

namespace {

// Texts of the general data that are read as they stand; every other text is trimmed.
const QSet<QString> &TestiComeStanno()
{
    static const QSet<QString> s{
        QStringLiteral("direttore"), QStringLiteral("DataRichiestaTitolo"), QStringLiteral("committente"),
        QStringLiteral("committente_indirizzo"), QStringLiteral("committente_telefono"),
        QStringLiteral("committente_email"), QStringLiteral("descrizione_generatore"),
        QStringLiteral("marca_generatore"), QStringLiteral("modello_generatore"), QStringLiteral("progetto"),
        QStringLiteral("progettista"), QStringLiteral("edificio"), QStringLiteral("categoria"),
        QStringLiteral("immobile_indirizzo"), QStringLiteral("immobile_civico"), QStringLiteral("immobile_interno"),
        QStringLiteral("immobile_piano"), QStringLiteral("immobile_codice_catastale"),
        QStringLiteral("immobile_comune_catasto"), QStringLiteral("immobile_foglio"),
        QStringLiteral("immobile_particella"), QStringLiteral("immobile_sub"), QStringLiteral("immobile_sub2"),
        QStringLiteral("immobile_sub3"), QStringLiteral("immobile_sub4"), QStringLiteral("descrizione_UTA")};
    return s;
}

void CorreggiPompa(DatiImpianto11300 &d, float fattoreCc)
{
    // A stored zero in the part-load values would stop the heat pump's calculation: the usual values.
    DatiPompaCalore &pc = d.pompa_calore;
    if (pc.CaricoMinimoDiModulazione == 0)
        pc.CaricoMinimoDiModulazione = 0.3f;
    if (pc.FattoreCc == 0)
        pc.FattoreCc = fattoreCc;
    if (pc.FattoreCd == 0)
        pc.FattoreCd = 0.25f;
}

void AzzeraFamiglie(DatiImpianto11300 &d)
{
    // The indexed families hold only what the file carries, never a default.
    d.EER.fill(0);
    d.pompa_calore.temperaturePozzoCaldo.fill(0);
    d.pompa_calore.temperatureSorgenteFredda.fill(0);
    for (auto &r : d.pompa_calore.potenze_termiche_)
        r.fill(0);
    for (auto &r : d.pompa_calore.COP_)
        r.fill(0);
}

} // namespace

void LeggiDatiProgetto(StatoLettura &s)
{
    ContestoLettura &ctx = s.ctx;
    ctx.sezione = QStringLiteral("Dati del progetto");
    TipoDatiProgetto &d = s.p.DatiProgetto;
    AzzeraFamiglie(d.dati11300);
    AzzeraFamiglie(d.dati11300_ACS);
    AzzeraFamiglie(d.miglioramenti.dati11300);
    PreparaLetturaApe(d);

    // Two whole numbers are read as the user's locale writes them, whole text or nothing.
    static const QSet<QString> locali{QStringLiteral("ambito2015"), QStringLiteral("categoria2")};
    const OpzioniCampi opzioni{&TestiComeStanno(), &locali};
    for (const RunDatiProgetto &run : RunFileDatiProgetto) {
        if (!run.contenitore) {
            LeggiCampi(*run.campi, &d, s.radice, ctx, opzioni);
        } else {
            for (const pugi::xml_node &c : s.radice.Tutti(run.contenitore)) {
                IndiceFigli figli(c);
                LeggiCampi(*run.campi, &d, figli, ctx, opzioni);
                SegnalaNonLetti(figli, ctx, QString::fromUtf8(run.contenitore));
            }
            s.radice.Trova(run.contenitore);
        }
        for (const ElementoSpeciale &e : run.speciali)
            if (e.campi)
                LeggiCampi(*e.campi, &d, s.radice, ctx, opzioni);
    }
    LeggiCampi(CampiDatiProgettoSoloLettura, &d, s.radice, ctx, opzioni);
    ConcludiLetturaApe(s);
    ctx.sezione = QStringLiteral("Dati del progetto");
    for (const auto &[nome, campo] : {std::pair<const char *, int *>{"ambito2015", &d.ambito2015},
                                      std::pair<const char *, int *>{"categoria2", &d.categoria2}})
        if (const pugi::xml_node el = s.radice.Trova(nome)) {
            // As every number box's: a text that is no whole number refuses the file, a code outside its
            // list too.
            const QString testo = TestoNodo(el).trimmed();
            const auto v = InteroLocaleDaTesto(testo);
            if (!v) {
                RifiutaNonNumero(ctx, QLatin1String(nome), testo);
                continue;
            }
            *campo = *v;
            const std::optional<Intervallo> i = IntervalloCampo(DoveCampo::DatiProgetto, nome);
            if (i && !ValoreAmmesso(*i, *v))
                RifiutaFuoriIntervallo(ctx, QLatin1String(nome), testo, *i);
        }

    // Beside the record: the generator's picture and theta_Pint.
    bool scartata = false;
    s.p.immagineGeneratore = LeggiImmagineDaElemento(s.radice.Trova("immagineGeneratore"), &scartata);
    if (scartata)
        ctx.Segnala(QStringLiteral("immagineGeneratore: il contenuto non è un'immagine, scartato"));
    if (const pugi::xml_node t = s.radice.Trova("theta_Pint")) {
        const NumeroLetto n = LeggiNumeroIniziale(TestoNodo(t));
        if (!n.completo)
            ctx.rapporto.Rifiuta(QStringLiteral("il campo «theta_Pint» dei dati del progetto vale «%1», che non è un numero: "
                                                "la sua casella accetta solo numeri")
                                     .arg(TestoNodo(t).trimmed().left(40)));
        else if (const std::optional<Intervallo> i = IntervalloCampo(DoveCampo::ThetaPint, "theta_Pint");
                 const auto v = SingoloDaNumero(n.valore)) {
            s.p.theta_Pint = *v;
            if (i && !ValoreAmmesso(*i, *v, true))
                RifiutaFuoriIntervallo(ctx, QStringLiteral("theta_Pint"), TestoNodo(t).trimmed(), *i);
        } else if (i) {
            // Beyond a single (the writer's "1E+39" for an infinite value): outside the box's range.
            RifiutaFuoriIntervallo(ctx, QStringLiteral("theta_Pint"), TestoNodo(t).trimmed(), *i);
        }
    }

    // Values a file may hold that the program does not keep.
    if (d.categoria.trimmed() == QLatin1String("E.1(1) esc"))
        d.categoria = QStringLiteral("E.1(1) esclusi collegi, case di pena, conventi e caserme");
    // DPR 412/93 art. 3: E.1(1) is a dwelling lived in all year, of the residential group; a file that
    // names only the class is read as the editor's list names it, the user told.
    // Older files write it "E.1 (1)". Every other category is the list's, whatever blanks the file put in
    // it: each rule reads the category as the list spells it, and would read another spelling its own way.
    if (CategoriaE11Incompleta(d.categoria)) {
        const QString letta = d.categoria.trimmed();
        d.categoria = QStringLiteral("E.1(1) esclusi collegi, case di pena, conventi e caserme");
        ctx.Segnala(QStringLiteral("categoria: «%1» incompleta, letta come «%2» (residenziale, DPR 412/93 art. 3): "
                                   "controllare la categoria nei dati generali").arg(letta, d.categoria));
    } else if (const QString elenco = CategoriaDellElenco(d.categoria); !elenco.isEmpty() && elenco != d.categoria.trimmed()) {
        ctx.Segnala(QStringLiteral("categoria: «%1» letta come «%2»").arg(d.categoria.trimmed(), elenco));
        d.categoria = elenco;
    }
    if (d.metodo_pt != 0)
        ctx.Segnala(QStringLiteral("metodo_pt: «%1» non conservato, ora 0").arg(d.metodo_pt));
    d.metodo_pt = 0;
    if (!d.nuovo.trimmed().isEmpty())
        ctx.Segnala(QStringLiteral("nuovo: «%1» non conservato, ora vuoto").arg(d.nuovo));
    d.nuovo = QStringLiteral(" ");
    CorreggiPompa(d.dati11300, 0.9f);
    CorreggiPompa(d.dati11300_ACS, 1.0f);
    if (d.DatiClimatici.regione == QLatin1String("Abbruzzo"))
        d.DatiClimatici.regione = QStringLiteral("Abruzzo");

    // Older files (and those of other programs, which carry no version of ours). Every value a
    // conversion changes is named in the report with the value the file held.
    const float v = s.r.VersioneFile;
    const auto cambiato = [&](const char *campo, const QString &prima, const QString &dopo) {
        if (prima != dopo)
            s.ctx.Segnala(QStringLiteral("%1: «%2» del file convertito come nei file delle versioni precedenti, ora %3")
                              .arg(QString::fromLatin1(campo), prima, dopo));
    };
    const auto numero = [](double x) { return QString::number(x, 'g', 7); };
    if (v < 6.18f) {
        cambiato("acqua_calda", QString::number(d.acqua_calda), QStringLiteral("1"));
        d.acqua_calda = 1;
    }
    if (v < 4.6f) {
        if (d.Volume_acqua_calda == 0) {
            const float volume = d.Progetto_Portata * d.Progetto_Giornaliero;
            cambiato("Volume_acqua_calda", numero(d.Volume_acqua_calda), numero(volume));
            d.Volume_acqua_calda = volume;
        }
        const QString nome = d.combustibile.toLower();
        int codice = 0;
        if (!nome.isEmpty()) {
            codice = 10;
            const std::pair<const char *, int> parole[] = {{"gasolio", 2}, {"carbone", 3}, {"legn", 4},
                                                           {"butan", 5},   {"benzina", 6}, {"alcool", 7},
                                                           {"trement", 8}, {"pellet", 9},  {"gpl", 1},
                                                           {"metano", 0}};
            for (const auto &[parola, c] : parole)
                if (nome.contains(QLatin1String(parola)))
                    codice = c;
        }
        if (codice != d.TipoCombustibile)
            cambiato("TipoCombustibile", QString::number(d.TipoCombustibile),
                     QStringLiteral("%1 (dal nome «%2»)").arg(codice).arg(d.combustibile));
        d.TipoCombustibile = codice;
        // The heating values follow the code (0 and 0 for "other fuel").
        const float pci = d.PCI, pcs = d.PCS;
        DatiCombustibile(codice, d.PCI, d.PCS);
        cambiato("PCI", numero(pci), numero(d.PCI));
        cambiato("PCS", numero(pcs), numero(d.PCS));
    }
}

QStringList ElementiRadiceNonLetti(IndiceFigli &radice)
{
    QStringList r;
    for (const QString &n : radice.NonUsati())
        r << n;
    return r;
}
