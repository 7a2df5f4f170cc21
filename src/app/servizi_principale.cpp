/*
 * Adapts the main window to the interfaces through which the model, the project file writer and
 * the message code reach the shell. One window part owns the adapter objects and installs their
 * addresses when it is built; the other fills the plan's entries in the shared subsystems with
 * lambdas over the window's drawings. Both take their installations back in their destructors, so
 * the globals point at them only during their lives. Questions that the writer's adapter cannot
 * answer from the window go to a second environment held by the subsystems, or to the base class's
 * defaults when there is none.
 */
#include "app/servizi_principale.h"

#include "archive_db/origine_dati.h"
#include "drawing/commands/ui/comandi_disegno.h"
#include "documents/relazione_calcolo/relazione_calcolo.h"
#include "drawing/ui/disegni_progetto.h"
#include "drawing/ui/planix.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/calcoli.h"
#include "model/finestre.h"
#include "model/piano_progetto.h"
#include "project_file/scrittura.h"
#include "servizi_finestre/sottosistemi.h"
#include "shell/messaggi_qt.h"

#include <QAction>

namespace {

// The windows interface of the model, over the main window's menus and buttons.
class FinestreMain final : public Finestre {
public:
    explicit FinestreMain(frmMain *f) : f_(f) {}

    void AbilitaComando(Comando c, bool abilitato) override
    {
        // The command's name is the key to its menu entry; a command for which the window has no
        // entry is passed over in silence.
        if (QAction *a = f_->Voce(QString::fromLatin1(NomeComando(c))))
            a->setEnabled(abilitato);
    }
    bool ComandoAbilitato(Comando c) const override
    {
        const QAction *a = f_->Voce(QString::fromLatin1(NomeComando(c)));
        // A command without an entry counts as disabled.
        return a && a->isEnabled();
    }
    void SpuntaComando(Comando c, bool spunta) override
    {
        if (QAction *a = f_->Voce(QString::fromLatin1(NomeComando(c))))
            a->setChecked(spunta);
    }
    void AggiornaPulsantiAppunti() override { f_->AggiornaPulsantiAppunti(); }

private:
    // Borrowed: the adapter never deletes the window, whose part holds the adapter.
    frmMain *f_;
};

// What the project file writer asks of the shell.
class AmbienteScritturaMain final : public AmbienteScrittura {
public:
    explicit AmbienteScritturaMain(frmMain *f) : f_(f) {}

    void AggiungiFileRecente(const QString &percorso) override { f_->AggiungiFileRecente(percorso); }

    // The charts window and the calculation answer the rest once they exist.
    std::vector<GraficoFile> Grafici() override { return altri() ? altri()->Grafici() : std::vector<GraficoFile>{}; }
    // The default is called by its qualified name: an unqualified call would come back to this
    // override and never end.
    bool EseguiCalcolo() override { return altri() ? altri()->EseguiCalcolo() : AmbienteScrittura::EseguiCalcolo(); }
    void ScriviDatiCalcolati(NodoXml radice) override
    {
        if (auto *a = altri())
            a->ScriviDatiCalcolati(radice);
        else
            AmbienteScrittura::ScriviDatiCalcolati(radice);
    }
    void ScriviDatiApe(NodoXml radice) override
    {
        if (auto *a = altri())
            a->ScriviDatiApe(radice);
        else
            AmbienteScrittura::ScriviDatiApe(radice);
    }
    void ScriviDatiMiglioramenti(NodoXml radice) override
    {
        if (auto *a = altri())
            a->ScriviDatiMiglioramenti(radice);
        else
            AmbienteScrittura::ScriviDatiMiglioramenti(radice);
    }
    PianoFile Piano() override { return altri() ? altri()->Piano() : AmbienteScrittura::Piano(); }
    void PianoSalvato() override
    {
        // The entry is empty while no drawing is wired in, and an empty function must not be
        // called, so it is tested first.
        if (sottosistemi().AzzeraStatoDisegnoProgetto)
            sottosistemi().AzzeraStatoDisegnoProgetto();
    }

    OpzioniFile Opzioni() override
    {
        const ImpostazioniProgramma &i = Impostazioni;
        OpzioniFile o;
        o.nome_progettista = i.nome_progettista;
        o.provincia_iscrizione = i.provincia_iscrizione;
        o.numero_iscrizione = i.numero_iscrizione;
        o.ordine = i.ordine;
        o.ti = i.ti, o.te = i.te, o.ti_sum = i.ti_sum, o.te_sum = i.te_sum;
        o.um_int = i.um_int, o.um_est = i.um_est, o.um_int_sum = i.um_int_sum, o.um_est_sum = i.um_est_sum;
        o.etasen = i.etasen;
        // The program's tables count from 1 to 6 and the file's arrays from 0 to 5: entry 1 goes
        // to element 0, entry 6 to element 5. The periods come from the settings object, the four
        // transmittance tables from globals outside it.
        for (int z = 1; z <= 6; ++z) {
            o.Periodi[std::size_t(z - 1)] = {i.Periodi[z].ore, i.Periodi[z].inizio, i.Periodi[z].fine};
            o.TrasmTermStruVertOpache[std::size_t(z - 1)] = TrasmTermStruVertOpache[std::size_t(z)];
            o.TrasmTermStruOrizOpache[std::size_t(z - 1)] = TrasmTermStruOrizOpache[std::size_t(z)];
            o.TrasmTermStruOrizOpache2[std::size_t(z - 1)] = TrasmTermStruOrizOpache2[std::size_t(z)];
            o.TrasmTermChiusure[std::size_t(z - 1)] = TrasmTermChiusure[std::size_t(z)];
        }
        o.StampaProgettista = i.StampaProgettista, o.StampaNumeriPagina = i.StampaNumeriPagina;
        o.StampaData = i.StampaData, o.StampaPaginaIniziale = i.StampaPaginaIniziale;
        o.FattoreBMPRelazioni = i.FattoreBMPRelazioni, o.StampaColore = i.StampaColore;
        o.OptBackColor = i.OptBackColor, o.OptForeColor = i.OptForeColor;
        o.OptGridColor = i.OptGridColor, o.OptAxesColor = i.OptAxesColor;
        o.OptDrawFont = i.OptDrawFont, o.OptDrawFontSize = i.OptDrawFontSize, o.OptPrintFont = i.OptPrintFont;
        o.OptAggDisp = i.OptAggDisp, o.OptAddNumStru = i.OptAddNumStru;
        o.DatabaseName = OrigineDati.DatabaseName;
        return o;
    }

private:
    // Looked up at each call rather than kept, so an environment registered or withdrawn while the
    // window is open takes effect at once. Null means that the defaults answer.
    static AmbienteScrittura *altri() { return sottosistemi().scritturaProgetto; }
    frmMain *f_;
};

class Servizi final : public frmMain::Parte {
public:
    explicit Servizi(frmMain &f)
        : pannelli_({f.pannelloStato(1), f.pannelloStato(2), f.pannelloStato(3)}), finestre_(&f), ambiente_(&f),
          messaggiQt_(&f, pannelli_)
    {
        // The globals receive the addresses of members, so this object must not move once built;
        // the factory below creates it on the heap for that reason to hold.
        InstallaMessaggi(&messaggiQt_);
        InstallaFinestre(&finestre_);
        InstallaAmbienteScrittura(&ambiente_);
    }
    // The body runs before the members are destroyed, so the globals are cleared while the objects
    // they name still exist.
    ~Servizi() override
    {
        // Another installed since (a test's recorder) stays.
        if (&messaggi() == &messaggiQt_)
            InstallaMessaggi(nullptr);
        if (&finestre() == &finestre_)
            InstallaFinestre(nullptr);
        if (&ambienteScrittura() == &ambiente_)
            InstallaAmbienteScrittura(nullptr);
    }

private:
    // Must stay declared before messaggiQt_, which is built from it: members are initialised in
    // the order of declaration, whatever the order of the constructor's list.
    std::array<QLabel *, 3> pannelli_;
    FinestreMain finestre_;
    AmbienteScritturaMain ambiente_;
    MessaggiQt messaggiQt_;
};

class Piano final : public frmMain::Parte {
public:
    explicit Piano(frmMain &f)
    {
        // Either pointer may be null. Without drawings the load, changed and reset entries and the
        // two providers are left as they were; without plan commands the entry for a new drawing
        // is.
        DisegniProgetto *d = f.Disegni();
        ComandiDisegno *c = f.ComandiPiano();
        Sottosistemi &s = sottosistemi();
        if (d) {
            // The lambdas hold the bare pointer, so they are valid only as long as the drawings
            // object; the destructor empties them.
            s.CaricaPianoProgetto = [d](const PianoProgetto &p) { d->CaricaPiano(p); };
            s.DisegnoProgettoModificato = [d] { return d->DisegnoModificato(); };
            s.AzzeraStatoDisegnoProgetto = [d] { d->AzzeraStatoDisegno(); };
            InstallaFornitorePiano([d] { return d->Piano(); });
            // The report's plan chapter runs when the project's drawing holds something.
            InstallaStatoDisegnoRelazione([d] { return int(d->Piano1().FileStatus()); });
        }
        if (c)
            s.NuovoPianoProgetto = [c] { c->NuovoDisegno(); };
    }
    // Clears every entry and provider, whether or not the constructor set it and without asking
    // who holds it now, so nobody else may install theirs while this part lives.
    ~Piano() override
    {
        Sottosistemi &s = sottosistemi();
        s.CaricaPianoProgetto = nullptr;
        s.DisegnoProgettoModificato = nullptr;
        s.AzzeraStatoDisegnoProgetto = nullptr;
        s.NuovoPianoProgetto = nullptr;
        InstallaFornitorePiano({});
        InstallaStatoDisegnoRelazione({});
    }
};

} // namespace

std::unique_ptr<frmMain::Parte> ServiziFinestraPrincipale(frmMain &f) { return std::make_unique<Servizi>(f); }

std::unique_ptr<frmMain::Parte> CollegamentiPiano(frmMain &f) { return std::make_unique<Piano>(f); }
