#include "app/composizione.h"
#include "app/servizi_principale.h"
#include "platform/caratteri_programma.h"
#include "servizi_finestre/variabili_avvio.h"
#include "shell/messaggi_qt.h"

#include "archives/ui/finestra_archivio.h"
#include "archives/ui/finestra_strutture.h"
#include "dialogs/ui/dialoghi_input.h"
#include "dialogs/ui/finestre_acs.h"
#include "dialogs/ui/finestre_serramenti.h"
#include "dialogs/dialoghi_impianti_zona.h"
#include "dialogs/ui/finestre_impianti_zona.h"
#include "documents/ui/frm_relazione_calcolo.h"
#include "documents/ui/frm_ape_convenzionale.h"
#include "documents/ui/frm_classe_a.h"
#include "drawing/commands/ui/comandi_disegno.h"
#include "drawing/commands/ui/dialogo_vetrata.h"
#include "editor/ui/piano_progetto.h"
#include "drawing/ui/disegni_progetto.h"
#include "editor/progetto.h"
#include "editor/regole_pdc.h"
#include "editor/ui/fogli_progetto.h"
#include "editor/ui/pagine_impianti_ii.h"
#include "exports/ui/frm_msg_box_cened.h"
#include "exports/ui/frm_xml_regioni.h"
#include "model/finestre.h"
#include "model/messaggi.h"
#include "project_file/scrittura.h"
#include "results/ui/frm_dispersioni.h"
#include "servizi_finestre/comandi.h"
#include "shell/frm_main.h"
#include "tools/ui/registra_strumenti.h"
// The charts window and the georeferencing map.
#include "tools/ui/frm_browser2.h"
#include "tools/ui/vista_mappa.h"
#include "tools/ui/frm_grafici.h"
// The generator replacement window.
#include "model/dati_progetto.h"
#include "scenarios/sostituzione_generatore.h"
#include "scenarios/ui/frm_interventi.h"
#include "scenarios/ui/frm_sostituzione_generatore.h"
#include "platform/ui/genitore_dialoghi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QRectF>

namespace {

// The generator-replacement window's heat pump: groups A-H, EER5..EER10 and the EER chart are the
// project window's own rules, applied to the scenario's record.
void InstallaPompaCaloreSostitutiva()
{
    ServiziSostituzioneGeneratore &s = serviziSostituzioneGeneratore();
    s.ControlliPDC = [](const DatiImpianto11300 &r) { return AccendiSpegniControlliPDC(r).abilitati; };
    s.DerivaEER = [](DatiImpianto11300 &r) { EstendiEER(r); };
    s.TracciaGraficoEER = [](QPainter &p, const QRectF &riquadro, const DatiImpianto11300 &r) {
        const QSize dimensione = riquadro.size().toSize();
        if (dimensione.isEmpty())
            return;
        // Drawn from a copy: the chart extends EER5..EER10, which the record takes only when stored.
        DatiImpianto11300 copia = r;
        QImage immagine(dimensione, QImage::Format_RGB32);
        immagine.fill(Qt::white);
        TracciaGraficoEER(copia, immagine);
        p.drawImage(riquadro.topLeft(), immagine);
    };
}

} // namespace

void CollegaPagineProgetto()
{
    ServiziPagineProgetto &s = serviziPagineProgetto();
    // The conventional certificate's other units and the recommendations window of each
    // intervention, from the certificate page.
    s.ApeConvenzionale = [] { return ApriFinestraUnitaApe(0, GenitoreDialoghi()); };
    s.RaccomandazioniIntervento = [](int k, float &epgl, float &anni) {
        return ApriFinestraRaccomandazioni(k, epgl, anni, GenitoreDialoghi());
    };
    // The cooling buttons of the zones.
    s.RaffrescamentoZona = [](int zona) { ApriRaffrescamentoZona(zona); };
}

std::unique_ptr<frmMain> ComponiFinestraPrincipale()
{
    auto f = std::make_unique<frmMain>();
    f->Affida(ServiziFinestraPrincipale(*f));
    auto disegni = std::make_unique<DisegniProgetto>();
    auto comandi = std::make_unique<ComandiDisegno>(*f, disegni->Piano1());
    InstallaDialogoVetrata(*comandi);
    // The project window's take-off and the sheet column of the structures made from the plan.
    InstallaPianoProgetto(*comandi);
    f->ImpostaDisegni(std::move(disegni), std::move(comandi));
    // The drawings answer the plan's share of the subsystems and the writer's plan.
    f->Affida(CollegamentiPiano(*f));
    // The drawing commands that the project window switches with its pages.
    frmMain *m = f.get();
    instradatore().Registra(m, QString::fromLatin1(TipoPrincipale), QStringLiteral("AttivaToolbarDisegno"),
                            [m] { m->AttivaToolbarDisegno(); });
    instradatore().Registra(m, QString::fromLatin1(TipoPrincipale), QStringLiteral("DisattivaToolbarDisegno"),
                            [m] { m->DisattivaToolbarDisegno(); });
    // The Edit menu's rule, which a child window asks for again when what it shows changes.
    instradatore().Registra(m, QString::fromLatin1(TipoPrincipale), QStringLiteral("mnuEdit"),
                            [m] { m->mnuEdit_Click(); });
    return f;
}

void PreparaApplicazione()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Morvek"));
    QCoreApplication::setApplicationName(QString::fromUtf8(TitoloApplicazione));
    // An Italian program: Qt's own texts in Italian whatever the machine's language.
    InstallaTraduzioneQt(QLocale(QLocale::Italian, QLocale::Italy));
}

void AvviaProgramma(frmMain &finestra, const QStringList &argomenti)
{
    QObject::connect(&finestra, &frmMain::AvvioConcluso, qApp, [](bool riuscito) {
        if (!riuscito)
            QCoreApplication::exit(1);
    });
    // The first window draws no text in the program's family: its faces load after the paint, before
    // any project or picture can ask for them.
    finestra.AvviaEMostra(argomenti, [] { InstallaCaratteriProgramma(); });
}

std::unique_ptr<frmMain> ComponiProgramma()
{
    // The child windows that the main window opens by kind.
    RegistraFinestraRelazione();
    RegistraFinestraRisultati();
    RegistraFinestraProgetto();
    RegistraPagineImpiantiII();   // plant pages II, and the calculation report's EER chart
    // The input dialogs that the sheets and the archive windows open by name.
    RegistraDialoghiInput();
    RegistraDialoghiSerramenti();
    RegistraDialoghiAcs();
    RegistraDialoghiImpiantiZona();
    RegistraDialogoCened();
    RegistraFinestreArchivi();
    RegistraFinestraStrutture();
    // The windows the project window's pages open through their hooks.
    CollegaPagineProgetto();
    auto principale = ComponiFinestraPrincipale();
    // The options dialog, the developer folder and the calculation's monthly dump.
    RegistraStrumenti(principale.get());
    // The regional, ITACA and previous-version exports of the File menu.
    RegistraComandiEsportazione(principale.get());
    // The zone and element sheets, their pick lists and the plan a deleted structure leaves.
    RegistraFogliProgetto(principale->Disegni() ? &principale->Disegni()->Piano1() : nullptr);
    // The charts window, its copy and the project file's charts; the georeferencing map dialog.
    RegistraFinestraGrafici();
    RegistraDialogoMappa();
    // The map view the climate archive's map tab shows.
    RegistraVistaMappa();
    // The generator replacement window "frmSostituzioneGeneratore".
    RegistraDialoghiSostituzioneGeneratore();
    // Its heat-pump page uses the project window's heat-pump rules and chart on the scenario's record.
    InstallaPompaCaloreSostitutiva();
    RegistraDialoghiInterventi();   // the interventions window and its command
    return principale;
}
