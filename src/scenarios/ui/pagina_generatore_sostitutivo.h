// The heating page of the replacement generator ("Riscaldamento H"): kind, identity, archive search,
// combustion generator and its efficiency method, heat pump with its cooling data and EER chart, and
// the zone served, over the scenario group of the project. One page for every window of the
// improvement scenario: the window that holds it puts its hot-water controls beside it, and the
// kind's rules reach them by name through the holding window.
#pragma once

#include <QImage>
#include <QScrollArea>
#include <QString>
#include <QStringList>

class QComboBox;
class Legatore;
struct EffettiControlli;
struct Legame;

class PaginaGeneratoreSostitutivo : public QScrollArea {
    Q_OBJECT
public:
    explicit PaginaGeneratoreSostitutivo(QWidget *parent = nullptr);
    ~PaginaGeneratoreSostitutivo() override;

    // The heat pump, then the generator with its zone, as the window's loading shows them.
    void MostraPagina();
    // The stored replacement generator shown on the page, in the order of its display.
    void MostraGeneratoreSostitutivo();
    // The heat pump's boxes, lists and cells shown again from the scenario's data.
    void MostraPompaCaloreSostitutiva();
    // What the EER chart shows now (empty when no painter is installed).
    QImage GraficoEER() const;

    // A control by name, in the holding window first ("Text1(10)", "CheckACSinRisc", ...).
    QWidget *Controllo(const QString &nome) const;
    // What a rule gives, applied to the controls by name; a follow-up by name runs after.
    void Applica(const EffettiControlli &e, bool dallUtente);
    // A bound box over `legame`, and a list with its items, as the page makes them (for the holding
    // window's own boxes).
    QWidget *Casella(const Legame &legame, QWidget *padre);
    QComboBox *Lista(const char *nome, const QStringList &voci, QWidget *padre);
    // The generator menu opened by a right click on `w`.
    void AttaccaMenuGeneratore(QWidget *w);
    Legatore *Legatore_() const { return legatore_; }

private:
    // Whether the holding window shows the hot-water tick.
    bool ConACS() const;
    void RiempiZone();
    void MostraZona(int posizione);
    void MenuGeneratore(const QPoint &dove);
    void MenuGrafico(const QPoint &dove);

    Legatore *legatore_ = nullptr;
};
