// The structure archive's window over the framework: the card's kind ("Opaca", "Vetrata"), the opaque
// card's tabs with the layer table and the two diagrams, and the glazed card's window grid, all filled
// from the structure record and its stored layers through the core routines.
#pragma once

#include "archives/ui/finestra_archivio.h"

class QButtonGroup;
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

    // The structure shown, with its layers, as the card and the diagrams show it.
    const StrutturaEdiliziaArchivio &StrutturaCorrente() const { return struttura_; }
    // The two diagrams last drawn (PNG), empty for a glazed structure.
    QByteArray DiagrammaTemperature() const { return diagrammi_[0]; }
    QByteArray DiagrammaGlaser() const { return diagrammi_[1]; }

    QButtonGroup *Option11 = nullptr;
    QTabWidget *vsIndexTab1 = nullptr;
    QTabWidget *vsIndexTab1V = nullptr;
    QTableWidget *Grid1 = nullptr;
    QTableWidget *VSFlexGrid3 = nullptr;

protected:
    int CostruisciExtra(QWidget *contenuto, int alto) override;
    void MostraExtra() override;

private:
    void SceltaTipo(int indice);
    void MostraStrati();
    void MostraSerramenti();

    ConnessioneSQL *connessione_ = nullptr;
    StrutturaEdiliziaArchivio struttura_;
    std::array<QByteArray, 2> diagrammi_;
    std::array<QLabel *, 2> diagrammiMostrati_{};
    bool mostrando_ = false;
};

// The window's creator by kind "Edilizie", wired by the composition root.
void RegistraFinestraStrutture();
