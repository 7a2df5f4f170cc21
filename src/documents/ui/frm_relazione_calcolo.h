// The report window: the child window of the main window in which every document is chosen, built,
// shown, edited, saved and printed. It holds the one text control of the program with its ruler,
// button bar and status bar, the list of document types, the drawing surfaces of the generators and
// its own menus.
#pragma once

#include "documents/genera_documento.h"
#include "servizi_finestre/finestra_figlia.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class ControlloTesto;
class QAction;
class QComboBox;
class QLabel;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QMimeData;
class QPrinter;
class QTabBar;
class QToolBar;
class RighelloTesto;
class SuperficieDisegno;
class VistaTesto;
class FinestraPrincipale;

class frmRelazioneCalcolo : public QWidget, public FinestraFiglia, public FinestraGenerazione {
    Q_OBJECT
public:
    explicit frmRelazioneCalcolo(QWidget *parent = nullptr);
    ~frmRelazioneCalcolo() override;

    QString Tag() const override { return QStringLiteral("TX"); }

    // The window becomes or stops being the active child of the main window.
    void Attiva();
    void Disattiva();

    // The user chose a document type in the list.
    void Combo1_Click();
    // The document was changed since it was built or saved.
    bool DocumentoModificato() const;
    void SegnaDocumentoIntatto();

    // Saving: the document under a full path in the format of its ending (the caption then shows the
    // path); the save dialog, which answers "" on a cancel.
    void SaveFile(QString &filename);
    QString GetSaveFileName(const QString &fn);
    void EsportaDocumento();

    // Printing and preview through the paginator.
    void mnuFile_Print_Click() override;
    void mnuFile_PrintPreview_Click() override;
    void StampaDocumento();

    // Paste of the clipboard (or of dragged data): a picture, rich text, HTML or text at the caret.
    void Incolla(const QMimeData *dati);

    // Menu items by name ("mnuEdit_Paste", "mnuTable_GridLines", ...); null for an unknown name.
    QAction *Voce(const QString &nome) const { return voci_.value(nome); }
    QMenu *Menu(const QString &nome) const { return menu_.value(nome); }
    // Applies the opening rule of a menu ("mnuEdit", "mnuView", "mnuInsert", "mnuTable").
    void AggiornaMenu(const QString &nome);

    ControlloTesto &TXTextControl1() { return *ctl_; }
    VistaTesto *Vista() const { return vista_; }
    QComboBox *Combo1 = nullptr;
    int HeaderFooterActive = 0;

    // Dialogs that tests replace. A file dialog answers "" on a cancel; the print dialog false.
    using DialogoFile = std::function<QString(const QString &titolo, const QString &filtro, const QString &cartella,
                                              const QString &nome)>;
    DialogoFile dialogoSalva, dialogoApri;
    std::function<bool(QPrinter &stampante, int pagine)> dialogoStampa;
    std::function<std::optional<int>(int colore, const QString &titolo)> dialogoColore;
    std::function<void(QWidget *dialogo)> mostraDialogo;   // shows a modal dialog (exec by default)

    // FinestraGenerazione
    ControlloTesto &Controllo() override { return *ctl_; }
    std::array<SuperficieDisegno *, 4> Superfici() override;
    void ImpostaTitolo(const QString &titolo) override;
    bool ConfermaGenerazioneLunga() override;
    void FocusElenco() override;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void CostruisciMenu();
    void CostruisciBarraPulsanti();
    // Registers with the router the commands this window handles.
    void RegistraComandi();
    void RiempiElenco();
    void AggiornaRecenti();
    FinestraPrincipale *Principale() const;
    QMdiSubWindow *Sottofinestra() const;
    void PulsantiStampa(bool visibili);
    // While the window is active its menus stand in the main window's menu bar.
    void MenuNellaBarraPrincipale(bool propri);
    void ChiudiGrafici();
    // Runs a command on the control with the view's caret, then shows the control's caret; the
    // control's error 380 is never shown, others are.
    void SulControllo(const std::function<void()> &f);
    // The control's caret becomes the view's (they share the document shown).
    void PrendiCursoreVista();
    template <class Dialogo> void DialogoSulControllo();
    void MostraParte();
    void AggiornaStato();
    int Esegui(QWidget *dialogo);

    // Commands.
    void IntestazioniPiePagina();
    void NumeroPagina();
    void InserisciTesto();
    void InserisciImmagine();
    void SelezionaTutto();
    void Trova(bool sostituisci);
    // Opens an http or https address of the settings record; `chiave` names its setting in the message.
    void ApriSitoWeb(const QString &indirizzo, const char *chiave);
    void Colore(bool sfondo);
    void Carattere();
    void Paragrafo();
    void LivelloElenco(int d);
    void Numerazione(int stile);
    void Bordi();
    void DialogoTabella();
    void ProprietaTabella();
    void AttributiElenco();
    void SelezionaTabella();
    void SelezionaRigaTabella();
    void SelezionaCellaTabella();

    std::unique_ptr<ControlloTesto> ctl_;
    std::array<std::unique_ptr<SuperficieDisegno>, 4> picture_;
    QMenuBar *barraMenu_ = nullptr;
    QLabel *Text1 = nullptr;
    VistaTesto *vista_ = nullptr;
    RighelloTesto *righello_ = nullptr;
    QToolBar *pulsanti_ = nullptr;
    QLabel *stato_ = nullptr;
    QTabBar *parti_ = nullptr;
    QHash<QString, QAction *> voci_;
    QHash<QString, QMenu *> menu_;
    bool grigliaTabelle_ = false;
    bool caratteriControllo_ = false;
    bool attiva_ = false;
    bool collegata_ = false;
    QPointer<QMenuBar> barraPrincipale_;
    QList<QAction *> menuPrincipali_;
};

// The status bar's note for rich text pasted (or inserted from a file) whose tables lost rows to the
// bound of the control's layout.
QString AvvisoTabelleTagliate(const ControlloTesto &ctl, bool incollato);

// Puts the report window into the program: the child window of kind "TX" and the main window's
// command that opens it.
void RegistraFinestraRelazione();

// Prints the pages of `ctl` through the printer dialog (`dialogoStampa` in its place when given):
// the page range and the copies chosen, page by page; a printer that cannot be opened and a print
// cut off are reported. The report window and its preview both print through it.
void StampaImpaginata(const ControlloTesto &ctl, QWidget *padre,
                      const std::function<bool(QPrinter &stampante, int pagine)> &dialogoStampa);

// The preview the report window shows modally: a new dialog over its control, with its print
// routine. Without one the window shows Qt's preview.
using AperturaAnteprima = std::function<QWidget *(QWidget *padre, const ControlloTesto &ctl, std::function<void()> stampa)>;
void ImpostaAnteprimaStampa(AperturaAnteprima apertura);
