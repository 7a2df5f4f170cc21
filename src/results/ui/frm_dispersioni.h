// The results window: the child window of kind "dispersioni" in which the user reads the results of
// the calculation. Every activation recalculates the project and refills every page from the store;
// the window keeps no result of its own. The grids are built in core (results/) and only shown here.
#pragma once

#include "results/strumenti_griglia.h"
#include "servizi_finestre/finestra_figlia.h"

#include <QHash>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class C1Tab;
class ContenutoGriglia;
class FlexGrid;
class FrameVerifiche;
class QLabel;
class QMdiSubWindow;
class QStatusBar;
class SuperficieDisegno;

class frmDispersioni : public QWidget, public FinestraFiglia {
    Q_OBJECT
public:
    explicit frmDispersioni(QWidget *parent = nullptr);
    ~frmDispersioni() override;

    QString Tag() const override { return QStringLiteral("dispersioni"); }
    int PaginaSchede(const QString &schede) const override;
    bool SchedeVisibili(const QString &schede) const override;

    // The activation sequence: the charts window closed, the unit, the calculation, every filler. An
    // activation asked while one runs (a message shown during it) is ignored.
    void Attiva();
    // How many activations ran the calculation.
    int Attivazioni() const { return attivazioni_; }

    // The class picture with its caption (public: the report may ask for it).
    void mostra_disegni();

    // The window's grids and tab sets by name ("GridFabbisogno", "vsIndexTab2"); null for none.
    FlexGrid *Griglia(const QString &nome) const { return griglie_.value(nome); }
    C1Tab *Schede(const QString &nome) const { return schede_.value(nome); }
    QLabel *LabelIndicazioneAPE() const { return labelAPE_; }
    // The frame of the verdict grid with the class scale under it.
    FrameVerifiche *FrameScala() const { return frame2_; }
    const QImage &ImmaginePrestazione() const { return immagine_; }
    QStatusBar *StatusBar1() const { return statusBar_; }
    const UnitaRisultati &Unita() const { return unita_; }

    // The right-click menu of the class picture, shown at the pointer; tests replace how it is shown.
    std::function<void(class QMenu &menu)> mostraMenu;

    // The fillers of the pages that other parts of the results window bring (legal checks, U values,
    // dynamic parameters, windows' solar transmittance, per-zone detail, analytic detail, heat-pump
    // bins); an empty entry leaves its page empty. The pages built so far are there from the start.
    struct Riempitori {
        std::function<void(frmDispersioni &)> RiempiGriglieVerifiche, RiempiGrigliaTrasmittanze, RiempiGrigliaGlSh;
        std::function<void(frmDispersioni &)> RiempiDettaglioAnalitico, RiempiGrigliaParametriDinamici;
        std::function<void(frmDispersioni &)> RiempiDettaglioZone, RiempiGriglieBinPDC, RiempiGriglieBinPDCACS;
    };
    static Riempitori &riempitori();

    // Shows a content on a grid: one pass with the painting held.
    void MostraContenuto(FlexGrid &griglia, const ContenutoGriglia &contenuto) const;
    // The window pictures: the caption of a tab's page, and the class picture "PicPrestazioneGlobale2015".
    QString TitoloPaginaSchede(const QString &schede) const override;
    QImage ImmagineControllo(const QString &controllo) const override;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void ImpostaTitolo();
    void Costruisci();
    C1Tab *NuoveSchede(const QString &nome, const QString &didascalie, const QStringList &pagine);
    FlexGrid *NuovaGriglia(const QString &nome);
    void Metti(C1Tab *schede, int pagina, QWidget *contenuto);
    QMdiSubWindow *Sottofinestra() const;
    void ChiudiGrafici();
    // Runs one filler; the first failure of an activation is reported, the others are not.
    void Passo(const char *nome, const std::function<void()> &passo);
    void RiempiGriglieRisultati();
    void RiempiRinnovabili(const struct SchedeRisultati &s);
    void PagineFabbisogno(const struct SchedeRisultati &s);
    void Riempi(const QString &griglia);
    void AbilitaCopiaRisultati();
    void MenuDiagramma(const QPoint &dove);

    QHash<QString, FlexGrid *> griglie_;
    QHash<QString, C1Tab *> schede_;
    QWidget *riserva_ = nullptr;        // holds the renewables grids that have no page
    QLabel *labelAPE_ = nullptr;
    QLabel *picPrestazione_ = nullptr;
    QWidget *frame1_ = nullptr;
    FrameVerifiche *frame2_ = nullptr;
    QStatusBar *statusBar_ = nullptr;
    QLabel *pannello_ = nullptr;
    std::unique_ptr<SuperficieDisegno> picTMP_;
    QImage immagine_;
    UnitaRisultati unita_;
    bool inAttivazione_ = false;
    bool collegata_ = false;
    bool erroreSegnalato_ = false;
    int attivazioni_ = 0;
};

// Puts the results window into the program: the child window of kind "dispersioni" and the copy of
// its class picture by the main window's Copy.
void RegistraFinestraRisultati();
