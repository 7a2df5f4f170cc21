// The main window's Disegno menu on the project's plan: insert commands that arm the picking state,
// origin, scale, North-South direction, limits, layers, view switches, zoom and pan, measuring,
// deletes, snaps, plot, and the DXF and picture import and export. Each menu item's command is
// registered by name in the main window's command table; the dialogs can be replaced by tests.
#pragma once

#include "platform/ui/dialogo_file.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class FinestraPrincipale;
class Planix;
class QAction;

// What the commands ask of the project window that hosts the plan: its mouse handler (which
// completes every picking command), the delete of one entity with the element tied to it, and the
// take-off of structures and zones after a DXF import. Elements are tied to their entities through
// CollegaEntita and found through StrutturaDellEntita / PonteDellEntita (stato_comandi.h); an entity
// leaves the plan only through EliminaEntitaPiano (elimina_entita.h), which brings every link up to date.
class FinestraPianoProgetto {
public:
    virtual ~FinestraPianoProgetto() = default;
    virtual void Planix1_MouseUp(int16_t &Button, int16_t &Shift, float &X, float &Y) = 0;
    virtual void CancellaEntita(int32_t NumEnt) = 0;
    virtual void TrovaStrutture() = 0;
};
// The installed project window (not owned); nullptr when none is open.
FinestraPianoProgetto *FinestraPiano();
void InstallaFinestraPiano(FinestraPianoProgetto *f);

class ComandiDisegno : public QObject {
    Q_OBJECT
public:
    ComandiDisegno(FinestraPrincipale &main, Planix &piano);
    ~ComandiDisegno() override;

    Planix &Piano() const { return piano_; }

    // ---- dialogs (tests replace them)
    // The input box of a numeric prompt; answers the trimmed text, empty for Annulla.
    std::function<QString(const QString &etichetta, const QString &testo, bool selezionaTutto)> ChiediValore;
    // The typed-coordinates dialog: leaves "ok" in EsitoDialogo and the point in PuntoDigitatoX/Y.
    std::function<void(const QString &etichetta)> ChiediCoordinate;
    // The layers dialog on the plan: leaves "Ok" in EsitoDialogo when it changed the drawing.
    std::function<void()> DialogoPiani;
    // The glazed-wall dialog: EsitoDialogo (h), QuotaVetrataTesto (a), StrutturaOspiteVetrata.
    std::function<void()> DialogoVetrata;
    // The plot dialog after the preview.
    std::function<void()> DialogoPlot;
    // File dialogs: title, filters, initial folder, proposed name, the 1-based filter to preselect (0
    // leaves it); the chosen path (empty for a cancel) and the 1-based filter chosen.
    using SceltaFile = ::SceltaFile;
    using DialogoFile = std::function<SceltaFile(const QString &titolo, const QStringList &filtri,
                                                 const QString &cartella, const QString &nome, int filtro)>;
    DialogoFile DialogoApri, DialogoSalva;

    // ---- Inserisci
    void mnuEditDisegnoInserisci_Click(int Index);
    static bool VerificaStruttureDefinite(bool vetrata);
    static bool VerificaPontiDefiniti();

    // ---- edit commands
    void mnuDisegno_Click();
    void mnuDisPlanimetria_Click();
    void mnuEditElimina_Click();
    void mnuEditDisegnoOrigine_Click();
    void mnuEditDisegnoScalaFattore_Click();
    void mnuEditDisegnoScalaPunti_Click();
    void mnuEditDisegnoDefinisciNordSud_Click();
    void mnuEditDisegnoDefinisciLimiti_Click();
    void mnuDisegnoPiani_Click();
    void mnuDisegnoInputManuale_Click();
    void mnuDisegnoRidisegna_Click();
    void mnuDisegnoRigenera_Click();
    void mnuDisegnoInformazioniDistanza_Click();
    void mnuDisegnoInformazioniArea_Click();
    void mnuEditDeselezionaTutto_Click();
    void mnuEditEliminaDrawing_Click();
    void mnuEditEliminaEntita_Click();
    void mnuEditEliminaOOPS_Click();
    void mnuDisegnoPlot_Click();
    void Snap_Click(int modo);

    // ---- reset, format, labels
    void PreparaNuovoDisegno();
    // The standard layers the plan lacks, with the view-menu checks of those created.
    void AggiungiLayerPiano();
    void SpuntaViste(const std::vector<QString> &voci);
    // The plan of a new project: reset, the standard layers, new and unchanged.
    void NuovoDisegno();
    void DisegnaEtichetteStrutture();
    void MostraModoSnap();

    // ---- import and export
    void ImportaDXF();
    void ImportaImmagine();
    void EsportaDXF();
    void EsportaImmagine();

    // ---- view
    void Viste_Click(const QString &voce);
    void ImpostaVisibilitaLayers();
    void ControllaLayers();
    void mnuShowGrid_Click();
    void MostraInterruttore_Click(const QString &voce);
    void mnuViewPan_Click();
    void mnuViewZoomWindow_Click();

    bool InputManuale() const;
    // The Disegno menu as a pop-up at the pointer (a right click on the plan without a command).
    void MostraMenuDisegno();

private:
    QAction *voce(const QString &nome) const;
    void registra();
    // The picking commands' shared pattern: arm `campo`, then a mouse prompt or a typed first point
    // (cleared again once the typed point has been served).
    void armaEPrendi(int16_t &campo, const QString &mouse, const QString &manuale, bool sempreMouse = false);
    // The typed point to the project window's mouse handler.
    void punto();
    bool serve(bool presente);
    void ricordaCartella(const QString &percorso, QString &cartella, const char *chiave);
    void entraCartella(const QString &cartella);
    void PianoImportato();

    FinestraPrincipale &main_;
    Planix &piano_;
    bool clessidraImport_ = false;
    bool importInCorso_ = false;   // the hourglass of a DXF import, released once
};

// The DXF versions of the export, in the order of its filter, and the filter texts.
struct VersioneEsportazione {
    const char *testo;
    int16_t versione;
    const char *acadver;
};
extern const VersioneEsportazione VersioniEsportazione[9];
// The 1-based entry of a drawing version ("AC1009" gives 6); 0 for one that matches no entry.
int VoceVersione(const QString &ACADVersion);
// The folder of a chosen file: the path before the file's bare name, less the separator before it.
QString CartellaDelFile(const QString &percorso, const QString &nomeFile);
