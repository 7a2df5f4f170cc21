// The archive windows' one Qt window: a child of the main window over a ControlloreArchivio, with the
// record toolbar `Toolbar1` holding the counter `Text2`, the tabs `C1Tab1` ("Elenco|Scheda"), the list
// `VSFlexGrid1` bound to the controller's list rows, and the card in `VSViewPort1` laid out from the
// archive's card table, its boxes attached through the binder. Each archive adds its own controls.
#pragma once

#include "archives/controllore_archivio.h"
#include "model/record_archivio.h"
#include "servizi_finestre/finestra_figlia.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class BarraStrumenti;
struct CasellaArchivio;
struct SchedaArchivio;
class C1Tab;
class ConnessioneSQL;
class FlexGrid;
class Legatore;
class ListaImmagini;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QMenu;
class VSViewPort;

class FinestraArchivio : public QWidget, public FinestraFiglia, public ElencoArchivioAperto {
    Q_OBJECT
public:
    FinestraArchivio(const DescrizioneArchivio &descrizione, const SchedaArchivio &scheda, QWidget *parent = nullptr);
    ~FinestraArchivio() override;

    // The window's load on a connection: the list read, the first row shown. False, with the reason
    // told to the user, when the query fails (the window then shows an empty list).
    bool Apri(ConnessioneSQL &connessione);

    // ---- What the main window calls on the active child ----------------------------------------
    QString Tag() const override;
    void Funzioni(const QString &comando) override;
    QString ImportaTabella(const QString &file) override;
    QString EsportaTabella(const QString &file) override;
    QString EsportaRecordCorrente(const QString &file) override;
    void RiaggiornaRecADO() override;
    void FormattaGriglia() override;
    void AggiornaSchedeArchivio() override;
    bool PulsanteIncollaAbilitato() const override;
    void SegnaRecordModificato() override;
    QString ConservaModificheNonMemorizzate(const QString &cartella) override;
    int PaginaSchede(const QString &schede) const override;
    bool SchedeVisibili(const QString &schede) const override;

    // F3: the next row of the last find.
    void TrovaSuccessivo();
    // The list's heading sort by a grid column (order 2 or an even code: descending).
    void OrdinaColonna(int colonna, int ordine);

    ControlloreArchivio &Controllore() { return k_; }
    const ControlloreArchivio &Controllore() const { return k_; }
    // Text1(indice); nullptr for a box the card does not have. The list of a column.
    QWidget *Casella(int indice) const;
    QComboBox *Lista(const QString &colonna) const;
    // ---- What the report's archive sheets read while the window is open -------------------------
    std::vector<QVariant> ChiaviElenco() const override { return k_.ChiaviElenco(); }
    std::optional<QVariantMap> RigaPerChiave(const QVariant &chiave) const override { return k_.LeggiRiga(chiave); }
    QByteArray ImmagineScheda() const override;
    // ... and what the report's lists and batch sheets read and move.
    bool FiltroApplicato() const override { return k_.FiltroAttivo(); }
    QVariant ChiaveCorrente() const override;
    bool MostraChiave(const QVariant &chiave) override;
    // While a batch runs the moves go through MostraLotto; at its end the row is shown in full.
    void LottoInCorso(bool lotto) override;
    // The menu that a right click opens, shown instead by a test (nullptr: QMenu at the mouse).
    std::function<void(QMenu &menu)> mostraMenu;

    BarraStrumenti *Toolbar1 = nullptr;
    QLineEdit *Text2 = nullptr;
    C1Tab *C1Tab1 = nullptr;
    FlexGrid *VSFlexGrid1 = nullptr;
    VSViewPort *VSViewPort1 = nullptr;
    QFrame *Picture1 = nullptr;
    QLabel *Image1 = nullptr;

protected:
    // The frame of the card that holds the boxes of `cornice` (created on the first call, at the top
    // `alto` in twips that the card has reached).
    virtual QWidget *Cornice(int cornice, QWidget *contenuto, int alto)
    {
        (void)cornice;
        (void)alto;
        return contenuto;
    }
    // A box of the card committed into the record (other boxes may show what it changed).
    virtual void DopoConferma(const CasellaArchivio &casella) { (void)casella; }
    // A list of the card was set by the user (after its column was stored).
    virtual void DopoScelta(const CasellaArchivio &casella) { (void)casella; }
    // The archive's own controls on the card, from `alto` (twips) down; answers the bottom edge.
    virtual int CostruisciExtra(QWidget *contenuto, int alto) { (void)contenuto; return alto; }
    // The archive's own controls filled from the shown record.
    virtual void MostraExtra() {}
    // Whether the card shows the record's picture in the box "Schema" beside its boxes.
    virtual bool SchemaNellaScheda() const { return true; }
    // A row shown during a batch: the window publishes what the sheets read and leaves its own
    // display; false when it has no lighter display than the full one (the row is shown in full).
    virtual bool MostraLotto() { return false; }
    // The window became the active child (true) or stopped being it: the archive's own menu items.
    virtual void AttivazioneExtra(bool attiva) { (void)attiva; }
    // Whether the record toolbar's picture buttons act, the card being shown or not (a window whose
    // picture has a page of its own narrows it).
    virtual bool PulsantiImmagineAttivi(bool scheda) const { return scheda; }
    // The picture shown when the record has none (the materials' hatch).
    virtual QImage ImmagineSostitutiva() const { return {}; }
    // The card's text boxes, committed when the user changed them since they were filled.
    void ConfermaCaselle();
    void MostraScheda();
    // The toolbar, the counter, the tabs and the list after a command.
    void Aggiorna();
    static int Px(int twips);
    // The picture pop-up ("Carica immagine da file...", ...), its words passed to Funzioni.
    void MenuImmagine();
    // The main window's "Copia" pop-up (copy or save the picture shown) over a chart or a diagram; false
    // when there is no main window to carry it out.
    bool MenuCopiaImmagine(const QPoint &dove);

    void closeEvent(QCloseEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

    ControlloreArchivio k_;
    const SchedaArchivio &s_;
    Legatore *legatore_ = nullptr;

private:
    void Costruisci();
    void CostruisciScheda();
    void MenuElenco();
    void Attivata(QMdiSubWindow *finestra);
    void MostraMenuPrincipale(bool visibile);
    void AdattaImmagine();

    std::unique_ptr<ListaImmagini> immagini_;
    std::vector<std::pair<const CasellaArchivio *, QWidget *>> caselle_;
    std::vector<std::pair<const CasellaArchivio *, QComboBox *>> liste_;
    QPixmap immagine_;
    QHash<QWidget *, int> altezze_;   // the next free top (twips) in each container of the card
    bool schedaCostruita_ = false;
    bool attiva_ = false;
    bool collegata_ = false;
    bool chiusa_ = false;
    bool lotto_ = false;
};

// The archive window of a kind ("Materiali", "PontiTermici", "Generatori") opened on a connection;
// nullptr for another kind.
FinestraArchivio *CreaFinestraArchivio(const QString &tag, ConnessioneSQL &connessione);

// The three windows' creators by kind, the program's material clipboard key and the filter dialogs,
// wired by the composition root.
void RegistraFinestreArchivi();
