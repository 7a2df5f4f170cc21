// The structure archive's window over the framework: the card's kind ("Opaca", "Vetrata"), the opaque
// card's tabs with the layer table and the two diagrams, and the glazed card's window grid, all filled
// from the structure record and its stored layers through the core routines.
#pragma once

#include "archives/strati_struttura.h"
#include "archives/ui/finestra_archivio.h"

#include <QSize>

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QTabWidget;
class QTableWidget;

class FinestraStrutture final : public FinestraArchivio {
public:
    FinestraStrutture();
    ~FinestraStrutture() override;

    // The window's load on a connection (the layers and the diagrams read through it).
    bool ApriStrutture(ConnessioneSQL &connessione);

    int PaginaSchede(const QString &schede) const override;
    bool SchedeVisibili(const QString &schede) const override;
    QString TitoloPaginaSchede(const QString &schede) const override;
    // The window pictures: the temperature diagram "Picture1(3)" and the Glaser diagram "Picture1(4)".
    QImage ImmagineControllo(const QString &controllo) const override;
    // The record commands with the structure's own steps (the layers travel with the clipboards, "save"
    // stores the layer and recomputes first, the picture commands act on the layer's own hatch when
    // they come from the layer toolbar).
    void Funzioni(const QString &comando) override;
    void Funzioni2(const QString &comando) override;
    void IncollaMateriale() override { strati_.IncollaMateriale(); }
    void InserisciMaterialeArchivio() override { strati_.InserisciMaterialeArchivio(); }

    // The layers of the structure shown, with the current layer the card edits.
    ControlloreStrati &Strati() { return strati_; }

    // The structure shown, with its layers, as the card and the diagrams show it.
    const StrutturaEdiliziaArchivio &StrutturaCorrente() const { return struttura_; }
    // The two diagrams last drawn (PNG), empty for a glazed structure.
    QByteArray DiagrammaTemperature() const { return Png(0); }
    QByteArray DiagrammaGlaser() const { return Png(1); }
    std::vector<QByteArray> DiagrammiScheda() const override { return {Png(0), Png(1)}; }
    std::vector<QImage> ImmaginiDiagrammiScheda() const override;
    // The diagram of the page shown ("Temperature" or "Glaser"), null on another page.
    QImage DiagrammaMostrato() const;

    QButtonGroup *Option11 = nullptr;
    QTabWidget *vsIndexTab1 = nullptr;
    QTabWidget *vsIndexTab1V = nullptr;
    QTableWidget *Grid1 = nullptr;
    QTableWidget *VSFlexGrid3 = nullptr;
    // The layer toolbar, the layer tabs ("Lista dei materiali", "Scheda materiale") and the layer card.
    BarraStrumenti *Toolbar2 = nullptr;
    QTabWidget *C1Tab2 = nullptr;
    QGroupBox *Frame6 = nullptr;
    QLabel *Label4 = nullptr;
    std::array<QWidget *, 10> Text3{};
    QButtonGroup *Option1 = nullptr;
    QCheckBox *Check1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QLabel *Image2 = nullptr;
    // The glazed card's arrangement, its two resistances and their "Scegli..." buttons (Command1(4), (5)).
    QButtonGroup *Option2 = nullptr;
    std::array<QWidget *, 2> TextF{};
    std::array<QWidget *, 2> Command1{};

protected:
    int CostruisciExtra(QWidget *contenuto, int alto) override;
    void MostraExtra() override;
    bool SchemaNellaScheda() const override { return false; }
    // A batch reads the record with its layers and the two diagrams; the layer table, the window grid,
    // the pictures and the section are left for the row the batch ends on.
    bool MostraLotto() override;
    void DopoConferma(const CasellaArchivio &casella) override;
    void AttivazioneExtra(bool attiva) override;
    bool PulsantiImmagineAttivi(bool scheda) const override;
    // The card follows the window's size, unless the window is narrower than the record counter needs.
    void resizeEvent(QResizeEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void SceltaTipo(int indice);
    void MostraStrati();
    void MostraSerramenti();
    QWidget *CostruisciComposizione();
    QWidget *CostruisciSchedaStrato();
    QWidget *CostruisciSerramento();
    // A press on a value cell of the window grid (row 1..10, sash 1..2), and what follows an edit.
    void ModificaSerramento(int riga, int serramento);
    void DopoModificaSerramento();
    void SceltaDisposizione(int indice);
    // The current layer on the card (MostraStrato), the card's boxes into it, the hatch preview.
    void MostraStrato();
    void ConfermaSchedaStrato();
    void MostraRetino();
    void SceltaRetino(int indice);
    // The card page exists only while the structure has layers.
    void AggiornaSchedeStrati();
    // A stored layer: the structure recomputed from its stored layers and marked changed.
    void DopoStratoMemorizzato();
    // The recompute's results into the shown record.
    void RiportaRicalcolo();
    // Both diagrams drawn again from the stored layers at the size of their pages.
    void DisegnaDiagrammi();
    // The size the diagrams are drawn at: their page's, 600 x 300 before it has one.
    QSize DimensioneDiagrammi() const;
    // A diagram's PNG file, made when first asked for.
    const QByteArray &Png(std::size_t i) const;
    void ImmagineStrato(const QString &comando);
    void MenuStrati(const QPoint &dove);
    void MenuDiagramma(int indice, const QPoint &dove);
    // The structure's picture on the "Immagine" pages; the record toolbar's picture buttons by the page.
    void MostraImmagineStruttura();
    void EseguiFunzione(const QString &comando);
    void AggiornaPulsantiSchedaStruttura();
    void RiempiAppuntiStrati(const StrutturaEdiliziaArchivio &copiata, const std::vector<RigaArchivio> &righe);

    ControlloreStrati strati_;
    std::vector<RigaArchivio> stratiAppunti_;   // the layers of the structure on the window's clipboard
    std::unique_ptr<ListaImmagini> immaginiStrati_;
    bool salvataggioStratoInCorso_ = false;
    bool mostrandoStrato_ = false;
    bool attiva_ = false;
    bool immagineSuStruttura_ = true;
    QString cartellaImmagini_;

    ConnessioneSQL *connessione_ = nullptr;
    StrutturaEdiliziaArchivio struttura_;
    std::array<QImage, 2> diagrammi_;
    mutable std::array<QByteArray, 2> png_;
    mutable std::array<bool, 2> pngFatto_{};
    std::array<QLabel *, 2> diagrammiMostrati_{};
    QSize dimensioneDiagrammi_;
    std::array<QLabel *, 2> immaginiStruttura_{};
    bool mostrando_ = false;
};

// The window's creator by kind "Edilizie", wired by the composition root.
void RegistraFinestraStrutture();
