// The heat pump's page without widgets: the performance cells over a heat-pump record, the cooling
// correction groups A-H and their enabling by system typology, the EER extended to low loads and the EER
// chart painted into a picture. Each takes the record it works on, so the project's page and any other
// window that repeats these controls share them.
#pragma once

#include <QRectF>
#include <QString>

#include <array>
#include <span>
#include <vector>

class QImage;
struct DatiImpianto11300;
struct DatiPompaCalore;
struct EffettiControlli;

// ---- Performance cells ------------------------------------------------------------------------------

// The four box arrays of the full-load table: powers and COPs 0..47 (source k div 6 + 1, sink
// k mod 6 + 1), sink temperatures 0..5, source temperatures 0..7.
enum class ArrayPDC : unsigned char { TextP, TextCOP, TextPC, TextSF };

struct LimitiArrayPDC {
    ArrayPDC array;
    const char *nome;          // "TextP"
    int caselle;               // boxes in the array
    double minimo;
    double massimo;
    bool conSegno;             // a typed sign is accepted
};
std::span<const LimitiArrayPDC> ArrayTabellaPDC();
const LimitiArrayPDC &LimitiPDC(ArrayPDC a);

// The sink i (1..6) and source j (1..8) of box k; for TextPC only i, for TextSF only j is meaningful.
struct PosizioneCellaPDC {
    int pozzo;
    int sorgente;
};
PosizioneCellaPDC PosizioneCella(ArrayPDC a, int k);

double ValoreCellaPDC(const DatiPompaCalore &p, ArrayPDC a, int k);
void ScriviCellaPDC(DatiPompaCalore &p, ArrayPDC a, int k, double v);
// What box k shows: powers "######0.0" above 100, else "######0.00"; COPs "######0.00"; both empty when
// the value is not above 0; temperatures "######0".
QString TestoCellaPDC(const DatiPompaCalore &p, ArrayPDC a, int k);
// Leaving box k: the text read (a text that is no number keeps the value), held within the array's range
// with the "Valore" messages, stored, and the box's new text returned. True in `cambiato` when the stored
// value differs from what it was.
QString ConfermaCellaPDC(DatiPompaCalore &p, ArrayPDC a, int k, const QString &testo, bool *cambiato = nullptr);

// ---- Cooling correction data ------------------------------------------------------------------------

struct GruppoCorrezionePDC {
    char lettera;              // 'A' .. 'H'
    const char *controllo;     // "Text1(92)", "ComboVelocitaVentilatore"
    const char *didascalia;
};
std::span<const GruppoCorrezionePDC> GruppiCorrezionePDC();
// Which of A..H are enabled for the cooling check and the system typology (any value).
std::array<bool, 8> GruppiAbilitatiPDC(int raffrescamento, int tipologiaSistema);
// accendiSpegniControlliPDC: the groups' inputs enabled or disabled from the record (captions follow).
EffettiControlli AccendiSpegniControlliPDC(const DatiImpianto11300 &r);

// The outdoor-temperature texts of the EER table's rows 100, 75, 50, 25 % as the page fills them, and as
// typology 3 rewrites them; the boxes Text1(103), (100), (97), (94).
std::array<const char *, 4> TemperatureTabellaEER(int tipologiaSistema);
std::array<const char *, 4> CaselleTemperatureEER();
// A typology chosen: typology 3 rewrites the temperature texts; the others leave them.
EffettiControlli RegolaTipologiaSistemaEER(int tipologiaSistema);

// ---- EER at low loads and the chart ----------------------------------------------------------------

// The load factors of EER1..EER10, %.
inline constexpr std::array<int, 11> CarichiGraficoEER{0, 100, 75, 50, 25, 20, 15, 10, 5, 2, 1};
// EER5..EER10 from EER4 by the system typology (-1..1 and 2..3 each their factors; others unchanged).
void EstendiEER(DatiImpianto11300 &r);
// EER5..EER10 extended into `r`, then the chart "Valori di EER in funzione del fattore di carico" drawn
// over the whole picture in user units -10..110 on both axes. Gives where the title and then the ten
// value labels were written, in pixels (none for a null picture).
std::vector<QRectF> TracciaGraficoEER(DatiImpianto11300 &r, QImage &immagine);
// The chart of the open project's heating heat pump at the given size, drawn from a copy of its record
// (no project field changes): what the calculation report prints.
QImage GraficoEERProgetto(int larghezza = 960, int altezza = 720);
// Installs the chart into the calculation report.
void InstallaGraficoEERRelazione();
