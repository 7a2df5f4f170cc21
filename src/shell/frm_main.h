// The main window: a multiple-document frame with its menus, toolbar and three-panel status bar. Its
// start-up (Avvia) and its close are the program's start and end; it owns the project commands, the
// recent-projects list and the enabled states of menus and buttons.
#pragma once

#include "platform/ui/dialogo_file.h"

#include "servizi_finestre/finestra_principale.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QHash>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <vector>

enum class Abilitazione : unsigned char;
struct AmbienteImmagini;
class ComandiDisegno;
class DisegniProgetto;
class FinestraFiglia;
class ProtocolloCaselle;
class QLabel;
class QMdiSubWindow;
class QMarginsF;
class QMdiArea;
class QMenu;
class QToolBar;
class QUrl;
class frmMsgBox;

class frmMain : public QMainWindow, public FinestraPrincipale {
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // The drawings the window hands its commands to; the composition root builds them.
    void ImpostaDisegni(std::unique_ptr<DisegniProgetto> disegni, std::unique_ptr<ComandiDisegno> comandi);
    // A part the composition root wires to this window (its services, the plan's share). The window
    // destroys its parts first as it goes, last given first, so each takes its wiring back while
    // what it points at still lives.
    struct Parte {
        virtual ~Parte() = default;
    };
    void Affida(std::unique_ptr<Parte> parte);

    // The start-up, in order. False when no archive could be opened: the program then ends.
    // `argomenti` are the command-line arguments after the program name.
    bool Avvia(const QStringList &argomenti);
    // The start-up as the program's main() runs it: the window's own share (settings, geometry, the
    // menus' states) and the show now, the rest of Avvia (the archive opened and brought up to date,
    // the project named on the command line, the recovery copy, the update check) once the window's
    // first paint is over, or before the first input reaches any window. AvvioConcluso tells when
    // the rest has run; where no archive opened (false) the window has gone and the program ends.
    // `primaDelResto` runs first in the share after the paint (the program's fonts, which the first
    // window does not draw).
    void AvviaEMostra(const QStringList &argomenti, std::function<void()> primaDelResto = {});

    QMdiArea *mdiArea() const override { return mdi_; }
    DisegniProgetto *Disegni() const override { return disegni_.get(); }
    QWidget *Finestra() override { return this; }
    QMenuBar *BarraMenuPrincipale() override { return menuBar(); }
    QStatusBar *BarraStatoPrincipale() override { return statusBar(); }
    // The Disegno menu's commands on the project's plan.
    ComandiDisegno *ComandiPiano() const { return comandiDisegno_.get(); }
    QLabel *pannelloStato(int pannello) const { return pannelli_.at(std::size_t(pannello - 1)); }
    QToolBar *tbToolBar() const { return toolbar_; }
    // Menu items by name ("menu_salva", "mnuFileMRU3", "mnuDisegno" for a whole menu); toolbar buttons
    // by key ("Save", "Sepa1"). Null for an unknown name.
    QAction *Voce(const QString &nome) const override { return voci_.value(nome); }
    QAction *Pulsante(const QString &chiave) const override { return pulsanti_.value(chiave); }

    // The file dialogs of the project commands; tests replace them. An empty path is a cancel.
    using SceltaFile = ::SceltaFile;
    using DialogoFile = std::function<SceltaFile(const QString &titolo, const QStringList &filtri,
                                                 const QString &cartella, const QString &nome)>;
    void ImpostaDialoghi(DialogoFile apri, DialogoFile salva);

    // File menu.
    void menu_nuovo_Click();
    void mnuFileOpen_Click();
    void menu_salva_Click();
    void menu_salvan_Click();
    void mnuFileExit_Click();
    void mnuFileMRU_Click(int indice);

    // Loads a project file as the open project. 0 when it was loaded or rejected with a message,
    // otherwise an error number; on any failure the open project, its path, its title and the recent
    // list stay as they were.
    int CaricaProgetto(const QString &percorso);
    void AggiungiFileRecente(const QString &percorso);

    // Enabled sets of menus and toolbar.
    void AbilitaMenuProgetto();
    void DisabilitaMenuProgetto();
    void AttivaToolbarDisegno();
    void DisattivaToolbarDisegno();
    void AggiornaPulsantiAppunti();
    void inizializza_toolbar();

    // The active child window and its frame; null when no child window is open.
    QMdiSubWindow *SottofinestraAttiva() const;
    FinestraFiglia *FiglioAttivo() const;
    // Adds a child window (a widget implementing FinestraFiglia) to the frame and shows it.
    QMdiSubWindow *AggiungiFiglio(QWidget *finestra);
    // Opens the child window of a kind by the show-or-restore rule.
    void MostraFinestraFiglia(const QString &tag, const QString &voce);
    // The report window by that rule: made when missing, shown in front; only restored when
    // minimised; left alone when maximised.
    void MostraFinestraElaborati();

    // Edit menu, its Archivio and Strato submenus and the toolbar's Save, Print and Preview.
    void mnuEdit_Click();
    void mnuEditFile_Click();
    void mnuStrato_Click();
    void ElencoFinestre(QMenu &menu);
    void mnuEditUndo_Click();
    void mnuEditRedo_Click();
    void mnuEditCut_Click();
    void mnuEditCopy_Click();
    void mnuEditPaste_Click();
    void PulsanteSalva_Click();
    void PulsanteStampa_Click(bool anteprima);
    // The Edit menu's "Copia" submenu: the picture the active child window shows, put on the clipboard
    // or saved to a bitmap file.
    void mnuEditCopiaImg_Click();
    void mnuEditSalvaImg_Click();

    // Archive maintenance on the active archive window.
    void mnuEditFileDeleteAll_Click();
    void mnuEditFileImportXML_Click();
    void mnuEditFileXML_Click();
    void mnuEditFileRefresh_Click();

    // Page setup of documents; the dialog works on the four margins in hundredths of a millimetre
    // and answers false on a cancel. Tests replace it.
    using DialogoPagina = std::function<bool(QMarginsF &margini)>;
    void ImpostaDialogoPagina(DialogoPagina dialogo) { dialogoPagina_ = std::move(dialogo); }
    void menu_imposta_Click();
    void AffiancaFinestre(bool orizzontale);
    void DisponiIcone();
    // Opens a help document of the program folder with the desktop's viewer.
    void ApriDocumentoGuida(const QString &nomeFile);

    // Online services: the update check (0 silent at start, -1 from the menu), the probe of the
    // maker's home page, the web site, the diagnostic report, the archive restore by archive window
    // kind and for the active archive window.
    void ControllaAggiornamenti(int modo);
    bool VerificaConnessioneInternet();
    void mnuHelpMorvek_Click();
    void mnuHelpDiagnostica_Click();
    void RipristinaArchivio(const QString &tag);
    void mnuEditFileRestoreAll_Click();
    // The offer dialog of an update (shown modally) and the desktop's opening of a verified package
    // or of the web site; tests replace them.
    using DialogoOfferta = std::function<void(frmMsgBox &)>;
    using AperturaDesktop = std::function<bool(const QUrl &)>;
    void ImpostaServiziDesktop(DialogoOfferta offerta, AperturaDesktop apertura);

    // The copy of a changed project that a close by the system leaves beside the settings, offered
    // at the next start.
    static QString PercorsoCopiaRecupero();

signals:
    // The silent update check at start has ended (its reply, or its deadline, and what followed).
    void ControlloAggiornamentiConcluso();
    // The share of AvviaEMostra left for after the first paint has run; false when no archive opened.
    void AvvioConcluso(bool riuscito);

protected:
    void closeEvent(QCloseEvent *evento) override;
    bool event(QEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    // Avvia's two shares: what the first window shows (giving back the arguments left once the
    // developer option is taken out), and the rest.
    QStringList AvviaFinestra(const QStringList &argomenti);
    bool CompletaAvvio(const QStringList &argomenti);
    void CompletaAvvioRinviato();
    void CostruisciMenu();
    void CollegaComandiFiglie(QHash<QString, std::function<void()>> &propri);
    void CollegaComandiOnline(QHash<QString, std::function<void()>> &propri);
    bool RipristinoConfermato(const QString &tag);
    void EseguiRipristino(const QString &tag);
    void CostruisciToolbar();
    void ImpostaBarraStato();
    // Enables or disables the items of an enabled set of the command table.
    void AbilitaVoci(Abilitazione regola, bool abilitate);
    // Registers with the router the commands the main window handles.
    void RegistraComandi();
    // Sends a command to the router; one that nothing handles is not available yet.
    void Comanda(const QString &comando, const QString &testo);
    void ComandoAltrui(const QString &testo);
    // The clipboard, menus, focused selection and save dialog the window-picture commands use.
    AmbienteImmagini AmbienteImmaginiPrincipale();
    // The picture file dialogs of the dialog registry ("CaricaImmagineDaFile", "SalvaImmagineSuFile"),
    // registered while this window lives.
    void RegistraDialoghiImmagini(bool registra);

    // The one save-changes question of every way the open project goes (New, Open, a recent project,
    // the close of the project window or of this window, an update), asked when the project's data
    // or its plan changed. Annullato when the command that asked must stop.
    enum class EsitoSalvataggio { Invariato, Salvato, Scartato, Annullato };
    EsitoSalvataggio OffriSalvataggio();
    // The "Sì" answer: Save, or Save As for a project without a file. False when nothing was written.
    bool SalvaDopoSi();
    void VerificaDisegnoModificato();
    void AzzeraProgetto(bool conMessaggio);
    void ApriProgetto();
    void SalvaProgettoConNome();
    void ImpostaCartellaProgetti();
    void AggiornaVociRecenti();
    void ScriviFileRecente(int n);
    void ApplicaGeometria();
    void Chiusura();
    // What follows the server's reply to an update check; the silent one waits for a free moment.
    void EsitoControlloAggiornamenti(bool interattivo, const QString &risposta);
    void EsitoControlloSilenzioso(const QString &risposta);
    // A close by the system (SIGTERM) asks nothing: a changed project goes to the recovery copy,
    // the settings are written and the program ends.
    void InstallaChiusuraDiSistema();
    void ChiusuraDiSistema();
    bool ScriviCopiaRecupero();
    void OffriCopiaRecupero();
    void AvvisaCopieArchivi();

    QMdiArea *mdi_;
    QToolBar *toolbar_ = nullptr;
    std::array<QLabel *, 3> pannelli_{};
    QHash<QString, QAction *> voci_;   // menu items and menus by name, for the enabled states
    QHash<QString, QAction *> pulsanti_;
    std::unique_ptr<DisegniProgetto> disegni_;   // the project's plan and the report's copy
    std::unique_ptr<ComandiDisegno> comandiDisegno_;
    DialogoFile apri_, salva_;
    std::unique_ptr<ProtocolloCaselle> protocollo_;
    DialogoPagina dialogoPagina_;
    DialogoOfferta offerta_;
    AperturaDesktop apertura_;
    QString nomeEsportazione_;   // the export dialog proposes the name of its last use
    bool annullato_ = false;     // the last undo command was Annulla: a second one redoes
    bool chiusa_ = false;
    std::vector<std::unique_ptr<Parte>> parti_;
    bool ripristinoInCorso_ = false;   // an archive restore holds its transaction open
    QString ultimoAiuto_;   // the help text panel 1 shows, if any
    QStringList argomentiRinviati_;   // AvviaEMostra's arguments, for the share after the first paint
    std::function<void()> primaDelResto_;
    bool avvioInAttesa_ = false;
    bool avvioAccodato_ = false;
};
