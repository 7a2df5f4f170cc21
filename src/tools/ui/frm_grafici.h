// The charts window: the child window of kind "Grafici" that shows the results of the calculation as
// bar and pie charts. It keeps no data: every activation recalculates the project and redraws every
// chart from the models of results/grafici_risultati.h.
#pragma once

#include "servizi_finestre/finestra_figlia.h"

#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class C1Tab;
class ControlloGrafico;
class QMdiSubWindow;

class frmGrafici : public QWidget, public FinestraFiglia {
    Q_OBJECT
public:
    explicit frmGrafici(QWidget *parent = nullptr);
    ~frmGrafici() override;

    QString Tag() const override { return QStringLiteral("Grafici"); }
    int PaginaSchede(const QString &schede) const override;
    bool SchedeVisibili(const QString &schede) const override;

    // The activation: the unit, the toolbar's Copy, the captions, the calculation, every chart. One
    // asked while another runs (a message shown by the calculation) is ignored.
    void Attiva();
    int Attivazioni() const { return attivazioni_; }

    // Draws every chart from the last calculation.
    void MostraGrafici(int colore = 1);
    void mostra_grafici_rinnovabili(int colore = 1);
    void mostra_grafici_2015(int colore = 1);

    // A chart by its control name ("FWGraphPie1", "FWGraphBarEtaC"); "FWGraphBar2(3)" is the chart of
    // zone 3, "FWGraphBar2" its hidden template. Null for none.
    ControlloGrafico *Grafico(const QString &nome) const;
    C1Tab *Schede(const QString &nome) const;
    // The zone charts created so far (element z is zone z; element 0 is the template).
    int GraficiZonaCreati() const { return int(zone_.size()) - 1; }

    // What the Edit menu's picture commands ask (servizi_finestre/immagini_finestre.h): the caption of
    // a tab control's page, the picture of a chart by its control name (null for the zone charts'
    // template and for a chart not drawn yet), and the chart last pressed in this window.
    QString TitoloPaginaSchede(const QString &schede) const override;
    QImage ImmagineControllo(const QString &controllo) const override;
    QString ControlloSelezionato() const override;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    ControlloGrafico *NuovoGrafico(const QString &nome, int tipo, QWidget *pagina);
    void Installa(ControlloGrafico *g);
    void Premuto(ControlloGrafico *g, Qt::MouseButton pulsante);
    void ComandoImmagine(const QString &comando);
    void DisponiVerifiche();
    void AbilitaCopia(bool abilita);
    QMdiSubWindow *Sottofinestra() const;

    C1Tab *vsIndexTab1 = nullptr, *vsIndexTab2 = nullptr, *C1TabScambiTermiciZoneTermiche = nullptr;
    C1Tab *C1Tab1 = nullptr, *C1TabRinnovabili = nullptr;
    QWidget *Picture3 = nullptr;
    ControlloGrafico *FWGraphPie1 = nullptr, *FWGraphBar1 = nullptr, *FWGraphBar3 = nullptr, *FWGraphPie2 = nullptr;
    ControlloGrafico *FWGraphBar4 = nullptr, *FWGraphBar5 = nullptr, *FWGraphBar13 = nullptr;
    ControlloGrafico *FWGraphBarSolareTermico = nullptr, *FWGraphBarFotovoltaico = nullptr;
    std::array<ControlloGrafico *, 8> verifiche_{};
    std::vector<ControlloGrafico *> zone_;   // FWGraphBar2: 0 the template, z the chart of zone z
    QString u_misura_;
    QString unitaIndici_;
    bool inAttivazione_ = false;
    bool collegata_ = false;
    int attivazioni_ = 0;
};

// Puts the charts window into the program: the child window of kind "Grafici", the main window's
// Copy while it is active and the charts the project file stores.
void RegistraFinestraGrafici();
