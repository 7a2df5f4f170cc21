// The project window: the tree of the project on the left, the splitter, and the nested tab pages of
// every part of the project, built from the page tables of editor/pagine. It answers the rest of the
// program as the one FinestraProgetto and the main window's commands as the child of kind "Progetto".
#pragma once

#include "model/finestra_progetto.h"
#include "platform/ui/array_controlli.h"
#include "platform/ui/dialogo_file.h"
#include "servizi_finestre/finestra_figlia.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <span>
#include <vector>

class C1Tab;
class DTPicker;
class QCheckBox;
class QFormLayout;
class QGroupBox;
class FlexGrid;
class Legatore;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
struct EffettiControlli;
struct Legame;
struct TabellaGriglia;

class progetto;

// Operations of the pages that later parts of the window bring; each is called by name when present
// and skipped while it is not.
struct ServiziPagineProgetto {
    std::function<void()> CreaCaselleZoneBiomasse;   // the biomass page's per-zone ticks
    std::function<void()> TracciaGraficoEER;         // the heat pump's EER chart
    std::function<void()> DisegnaSezioneStruttura;   // the section of the selected structure type
    std::function<void(int zona)> RaffrescamentoZona; // click of a zone's cooling button
    // The recommendations window for intervention k (1..6), shown modally with the row's index and
    // payback, which it gives back computed; true when the user confirmed with "OK".
    std::function<bool(int k, float &epgl, float &anni)> RaccomandazioniIntervento;
    // The conventional certificate's window of the other units, shown modally; true on "OK".
    std::function<bool()> ApeConvenzionale;
    // The heat pump's performance grid shown again after its defaults were loaded.
    std::function<void()> MostraPrestazioniPDC;
    // The totals of the structure type on its card, after a surface resistance changed.
    std::function<void()> RicalcolaStrutturaSelezionata;
    // "Dati..." of the hot-water storage tank.
    std::function<void()> DatiAccumuloACS;
    // The structure-type library and its editor; each page fills its own.
    std::function<void()> MostraStrutturaEdiliziaTipo;      // the card of StrutturaSelezionata
    std::function<void()> RiempiGrigliaStrati;              // GridMat1 from the shown type's layers
    std::function<void()> AggiornaSchedaMateriale;          // the layer card's tabs
    std::function<bool(int id)> PrelevaStrutturaEdiliziaArchivio; // archive structure id into the slot
    std::function<bool(int id)> PrelevaPonteTermicoArchivio;      // archive bridge id into the slot
    // A click on a zone or element sheet: the grid's name, the cell under the pointer and the button
    // (1 left, 2 right). While unset a click only selects the element's node in the tree.
    std::function<void(progetto &finestra, const QString &griglia, int colonna, int riga, int pulsante)> ClicFoglio;
    // Plant pages II: their share of the display, and their boxes committed before a save.
    std::function<void(progetto &finestra)> MostraPagineImpiantiII;
    std::function<void(progetto &finestra)> ConfermaCaselleImpiantiII;
};
ServiziPagineProgetto &serviziPagineProgetto();

class progetto : public QWidget, public FinestraFiglia, public FinestraProgetto {
    Q_OBJECT
public:
    explicit progetto(QWidget *parent = nullptr);
    ~progetto() override;

    QString Tag() const override { return QStringLiteral("Progetto"); }
    int PaginaSchede(const QString &schede) const override;
    bool SchedeVisibili(const QString &schede) const override;
    // The layer menu's entries on the selected layer of the shown structure type.
    void IncollaMateriale() override;
    void InserisciMaterialeArchivio() override;
    // The layer commands of the structure page ("first" ... "down").
    void Funzioni2(const QString &comando) override;

    // ---- Public variables ----
    QString NodoCorrente;
    int StrutturaSelezionata = 0;
    int PonteSelezionato = 0;
    // The picture the picture commands act on: -1 none, 0..2 region, province, municipality, 10 building.
    int ImmagineAttiva = -1;

    // ---- Tree and navigation ----
    void carica_albero();
    void AttivaNodo(const QString &chiave) override;
    void sincronizza_albero(const QString &chiave);
    void AggiornaEstensioniViewPort();
    // Drawing commands and Edit submenus in line with the pages shown; all off.
    void AllineaComandi();
    void SpegniComandi();

    // ---- Display and commit ----
    void VisualizzaProgetto() override;
    void FormattaGriglieProgetto();
    void RiempiGrigliaStruttureDisperdenti();
    // A library list (VSFlexGrid1, VSFlexGrid2) rebuilt from its table.
    void RiempiElenco(FlexGrid &g, const TabellaGriglia &t);
    void metodo_ponti_termici();
    void ConfermaCampiProgetto() override;
    std::optional<QString> TestoCasella(int indice) override;
    void SvuotaCaselleTestoProgetto() override;
    std::optional<QDate> DataRichiestaTitolo() override;
    void AbilitaInterventiMigliorativi(bool abilita) override;
    void RimuoviImmagineFinestraProgetto() override;
    void AggiornaPaginaImpianto(PaginaImpianto pagina) override;

    // ---- Plant, renewable and library-card pages ----
    // A control of the window by its name ("CheckF2", "Text1(40)", "Option1(3)").
    QWidget *Controllo(const QString &nome) const;
    // The control findChild() finds by the name (the first of kind T). While an IndiceNomi lives, through
    // an index of the window's controls by name, made by one walk: for the set-up and the display, which
    // ask for hundreds of names. A control made under a name another control already bore when the
    // index was made is not seen until the index ends.
    QWidget *PerNome(const QString &nome) const;
    class IndiceNomi {
    public:
        explicit IndiceNomi(const progetto &finestra);
        ~IndiceNomi();
        IndiceNomi(const IndiceNomi &) = delete;
        IndiceNomi &operator=(const IndiceNomi &) = delete;

    private:
        const progetto &finestra_;
        bool proprio_;
    };
    template <class T>
    T *PerNome(const QString &nome) const
    {
        QWidget *w = PerNome(nome);
        if (!w)
            return nullptr;
        // A control of another kind under the name: the first of this kind, as findChild() gives it.
        T *t = qobject_cast<T *>(w);
        return t ? t : findChild<T *>(nome);
    }
    // The controls of display step `passo` from the project: boxes, lists, ticks and options.
    void MostraPassoImpianti(int passo);
    // The correction checks, Combo10 and Text1(40) enabled as the precalculated typology allows.
    void CheckOpt(int tipologia);
    // The handler of an "Impianto installato" tick: stores it and enables or disables its page; a
    // user's click also marks the project modified (not the ventilation unit's).
    void ImpiantoInstallatoCambiato(PaginaImpianto pagina, bool dallUtente);
    // The same for several pages in their order, over one walk of the window's controls.
    void ImpiantiInstallatiCambiati(std::span<const PaginaImpianto> pagine, bool dallUtente);
    // The hot-water page's enabling, one rule for the display, the load and the user's changes.
    void AbilitaPaginaACS();
    // The biomass, district-heating and cogeneration data, then the cogeneration curves.
    void MostraDatiRinnovabili();
    // Combo9 from the thermal zones in use, on the served zone.
    void MostraZonaServita();

    // ---- FinestraProgetto ----
    void CaricaFormProgetto() override {}
    void MostraFinestraProgetto() override;
    GeometriaFinestraProgetto GeometriaFinestra() override;
    void DisponiFinestraProgetto(const DisposizioneFinestraProgetto &d) override;
    void RipristinaLayoutFinestraProgetto(const LayoutFinestraLetta &l) override;
    void ImpostaTitoloFinestraProgetto(const QString &titolo) override;
    void ImpostaSchedeGeneratore(const QString &schede) override;
    bool PaginaPianoVisibile() override;

    // ---- Controls, by the names of the pages ----
    C1Tab *Schede(const QString &nome) const;
    FlexGrid *Griglia(const QString &nome) const;
    QComboBox *Lista(const QString &nome) const;
    QWidget *Pagina(const char *schede, int pagina) const;
    QTreeWidget *TreeView1 = nullptr;
    QFrame *picVert = nullptr;
    QPushButton *CommandRaffrescamentoZonaTermica(int i) const;
    Legatore &legatore() const { return *legatore_; }
    // A text box bound to `legame`, on `pagina` (the page tables' boxes, added by their pages): a
    // QLineEdit, or a QPlainTextEdit for a multi-line binding.
    QWidget *AggiungiCasella(const Legame &legame, QWidget *pagina);
    QLineEdit *Casella(int famiglia, int indice) const;
    // The box of either kind.
    QWidget *CasellaTesto(int famiglia, int indice) const;
    // The display fills the boxes of these rows from their fields (dirty flags cleared).
    void RiempiCaselle(std::span<const Legame> righe);
    // Ticks of the building and certificate pages, by control name ("CheckAPE(0)").
    QCheckBox *Spunta(const QString &nome) const;
    QLabel *LabelAPE20 = nullptr;      // heading of the interventions' index column
    QComboBox *ComboZonaTermicaAttestato = nullptr;
    DTPicker *DTPickerRichiestaTitolo = nullptr;
    DTPicker *DTPickerDataScadenzaAPE = nullptr;
    DTPicker *DTPickerDataSopralluogo = nullptr;
    QGroupBox *FrameAQE2015 = nullptr;   // "Dati per AQE"
    QLabel *Image4 = nullptr;            // the building's picture
    // The row controls of the recommended interventions, element r for row r + 1; element 0 is made
    // with the window, 1..5 by impostaProgettoInBaseAlleLineeGuida.
    ArrayControlli<QComboBox> ComboREN;
    ArrayControlli<QCheckBox> CheckRistrutturazioneImportante;
    ArrayControlli<QPushButton> CommandCalcolaClasse;
    ArrayControlli<QPushButton> CommandCancellaClasse;
    // Lays out the recommendations page: rows 2 to 6 made (once), the code lists filled and set from
    // the project, the frame "Dati per AQE" shown, the heading of the index column with its unit.
    void impostaProgettoInBaseAlleLineeGuida();
    // The object of the certificate as the list shows it: the zone list shown and rebuilt for a unit
    // ("Zona termica " n, " - " and the zone's note), the stored zone selected or none.
    void MostraOggettoAttestato();
    // The category list's click: the unit of the indices and the heading that shows it.
    void CategoriaCambiata();
    // Command6 and Command7 enabled exactly while the conventional-certificate tick is on.
    void AbilitaComandiApeConvenzionale();
    // The row commands of the recommended interventions, k 1..6.
    void CalcolaIntervento(int k);
    void CancellaIntervento(int k);
    // "Dati delle altre unità immobiliari...": the calculation brought up to date, then the window.
    void DatiAltreUnita();
    // "Carica progetto post intervento...": the file chosen, then the answer that it is not read.
    void CaricaProgettoPostIntervento();
    // "Interventi migliorativi...": the generator replacement window.
    void InterventiMigliorativi();
    // The open-file dialog of Command7 (title, filters, folder, name); tests replace it.
    using DialogoApri = std::function<SceltaFile(const QString &titolo, const QStringList &filtri,
                                                 const QString &cartella, const QString &nome)>;
    void ImpostaDialogoApri(DialogoApri apri) { apri_ = std::move(apri); }
    // The permit-date picker from the project: the stored date, or 1 January of this year when the
    // text is no date.
    void MostraDataRichiestaTitolo();
    // The certificate's pickers from the project: the survey date and the expiry, each showing no
    // date when the project holds none.
    void MostraDateAttestato();

    // ---- Plant pages: the rules of editor/regole_impianti applied by control name ----
    // The frames, buttons and boxes the rules name, made once with the window.
    void CostruisciPagineImpianti();
    // Applies a rule's effects; a user's choice also rebuilds the tree when the rule asks.
    void ApplicaEffetti(const EffettiControlli &e, bool dallUtente);
    // A plant combo, check or option was set to `valore`: stored (a user's change, marking the
    // project modified) and its follow-up run.
    void SceltaImpiantoCambiata(const QString &controllo, int valore, bool dallUtente);
    // The CommandCalcola(indice) buttons of the plant pages.
    void CommandCalcola(int indice);
    // Follow-ups by name that other pages bring ("ComboTipologiaSistema", ...); skipped while unset.
    using SeguitoImpianto = std::function<void(progetto &finestra, int valore, bool dallUtente)>;
    static void RegistraSeguitoImpianto(const QString &nome, SeguitoImpianto seguito);
    // A control by the name the rules use ("Frame2(0)", "Text1(26)", "CommandCalcola(7)").
    QWidget *ControlloImpianto(const QString &nome) const;
    // The right-click menus of the generator captions, the distribution method and the building
    // picture, "Carica immagine..." and the click on the cogeneration curves.
    void CollegaMenuDestri();

    // Width of the tree in twips, and the splitter rule for a mouse move over the bar (X in twips).
    int LarghezzaAlberoTwips() const;
    void TrascinaDivisore(int pulsante, int xTwips);

    // ---- Pictures (editor/immagini_progetto.cpp) ----
    // "imagecopy", "imagepaste", "image", "imagedel" on the picture slots the pages shown select.
    void Funzioni(const QString &comando) override;
    // The window pictures of the Edit menu: the plan "Planix1" and the heat pump's chart "PictureEER".
    QString TitoloPaginaSchede(const QString &schede) const override;
    QImage ImmagineControllo(const QString &controllo) const override;
    // The form's holder of the stored section drawing of the opaque type shown; never on screen.
    QLabel *Image3 = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Imposta();
    void CreaSchede();
    void CreaListe();
    void CreaGriglie();
    void CreaSpunte();
    void CreaSelettoriData();
    void CreaRigheInterventi();
    void CreaControlliImpianti();
    void AbilitaConEtichetta(QWidget *w, bool abilita);
    QWidget *AttaccaCasella(const Legame &legame, QWidget *padre, QFormLayout *form);
    void MostraImmagineEdificio();
    void MostraPiano();
    void MostraCodiciInterventi();
    // The code list, tick and commands of row r + 1 reach their fields and commands.
    void CollegaRigaIntervento(int r);
    void DataCambiata(DTPicker *selettore);
    void Disponi();
    void Attivazione();
    void Disattivazione();
    void CambioPagina(const QString &nome);
    void Esc();
    void MostraPulsantiRaffrescamento();
    int Px(int twips) const;
    int Twips(int px) const;

    QHash<QString, C1Tab *> schede_;
    QHash<QString, FlexGrid *> griglie_;
    QHash<QString, QComboBox *> liste_;
    QHash<QString, QCheckBox *> spunte_;
    QHash<QString, QTreeWidgetItem *> nodi_;
    std::vector<QPointer<QPushButton>> raffrescamento_;
    std::vector<std::pair<const Legame *, QPointer<QWidget>>> caselle_;
    QWidget *righeInterventi_ = nullptr;  // the rows of the interventions, placed in twips
    QImage immagineEdificio_;             // the building's picture as stored, refitted on resize
    DialogoApri apri_;
    bool impostandoDate_ = false;
    std::unique_ptr<Legatore> legatore_;
    QPointer<QWidget> piano_;
    int larghezzaAlbero_ = 3255;
    bool attivandoNodo_ = false;
    void mostraNodo(const QString &chiave);
    bool chiusuraConfermata_ = false;
    bool attiva_ = false;
    struct VoceNome {
        QPointer<QWidget> controllo;
        bool condiviso = false;  // two controls bear the name: the walk decides
    };
    mutable QHash<QString, VoceNome> perNome_;
    mutable bool indiceNomi_ = false;
};

// Installs, once at start-up, the project window's share of the program: it creates the window in the
// main window's frame when something first asks for it.
void RegistraFinestraProgetto();
