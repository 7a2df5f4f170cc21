// The main window: a multiple-document frame with its menus, toolbar and three-panel status bar. Its
// start-up (Avvia) and its close are the program's start and end; it owns the project commands, the
// recent-projects list and the enabled states of menus and buttons.
#pragma once

#include "shell/variabili_avvio.h"

#include <QHash>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;
class MessaggiQt;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // The start-up, in order. False when no archive could be opened: the program then ends.
    // `argomenti` are the command-line arguments after the program name.
    bool Avvia(const QStringList &argomenti);

    QMdiArea *mdiArea() const { return mdi_; }
    QLabel *pannelloStato(int pannello) const { return pannelli_.at(std::size_t(pannello - 1)); }
    QToolBar *tbToolBar() const { return toolbar_; }
    // Menu items by name ("menu_salva", "mnuFileMRU3", "mnuDisegno" for a whole menu); toolbar buttons
    // by key ("Save", "Sepa1"). Null for an unknown name.
    QAction *Voce(const QString &nome) const { return voci_.value(nome); }
    QAction *Pulsante(const QString &chiave) const { return pulsanti_.value(chiave); }

    // The file dialogs of the project commands; tests replace them. An empty path is a cancel.
    struct SceltaFile {
        QString percorso;
        int filtro = 1;   // 1-based index of the filter chosen
    };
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

protected:
    void closeEvent(QCloseEvent *evento) override;
    bool event(QEvent *evento) override;

private:
    class FinestreMain;
    class AmbienteScritturaMain;

    void CostruisciMenu();
    void CostruisciToolbar();
    void ImpostaBarraStato();
    QAction *NuovaVoce(QMenu *menu, const QString &nome, const QString &testo, const QString &scorciatoia = {});
    QMenu *NuovoMenu(QMenu *padre, const QString &nome, const QString &testo);
    void CollegaComando(QAction *azione, const QString &nome);
    void ComandoAltrui(const QString &nome, const QString &testo);

    // The save-changes question and its answer. False when the command that asked must stop.
    bool OffriSalvataggio();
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

    QMdiArea *mdi_;
    QToolBar *toolbar_ = nullptr;
    std::array<QLabel *, 3> pannelli_{};
    QHash<QString, QAction *> voci_;
    QHash<QString, QAction *> pulsanti_;
    std::unique_ptr<MessaggiQt> messaggi_;
    std::unique_ptr<FinestreMain> finestre_;
    std::unique_ptr<AmbienteScritturaMain> ambiente_;
    DialogoFile apri_, salva_;
    bool chiusa_ = false;
    QString ultimoAiuto_;   // the help text panel 1 shows, if any
};
