// The energy performance certificate (APE) of the 2015 national model in its four variants: the
// driver, and the writers that the qualification certificate of the technical report shares with it.
// Every writer writes at the caret of the control and takes its table ids from the one state.
#pragma once

#include "platform/controllo_testo.h"

#include <QString>
#include <QStringList>

#include <functional>

class QImage;
class SuperficieDisegno;
struct ContestoGeneratore;

// Heading colour of the certificate: the title bars, the footer band, the legend headings.
inline constexpr int ColoreIntestazioniAPE = ColoreRGB(51, 102, 0);
inline constexpr int GrigioSezioneConvenzionale = ColoreRGB(128, 128, 128);

// What every writer of one certificate shares.
struct StatoCertificato {
    int variante = 0;            // 0 the certificate, 1..3 the conventional ones
    int contatoreTabelle = 11;   // id of the last table inserted
    int coloreIntestazioni = ColoreIntestazioniAPE;
    int rigaTabella = 2;         // the row the next row writer fills
    bool noHeader = false;
    bool noPictures = false;

    bool Convenzionale() const { return variante != 0; }
    // Raises the counter and inserts a table of that id at the caret.
    int NuovaTabella(ControlloTesto &ctl, int righe, int colonne);
};

// The text formats a writer sets on a cell; what is not given keeps the caret's format.
struct FormatoCella {
    QString font = QStringLiteral("Arial");
    int grassetto = -1;   // -1 kept, 0 no, 1 yes
    int allineamento = -1;
    int colore = -1;
    double punti = 0;     // 0 kept
};

// The printable width: the page width less the left and right margins, as the control holds them.
int LarghezzaTestoAPE(const ControlloTesto &ctl);
// Selects the cell's text, gives it the format and puts the caret past the cell.
void FormattaCella(ControlloTesto &ctl, int id, int riga, int colonna, const FormatoCella &f);
// Writes `testo` into the cell, selects it, formats it and puts the caret past the cell.
void ScriviCella(ControlloTesto &ctl, int id, int riga, int colonna, const QString &testo, const FormatoCella &f);
// A tick box: the cell's single blank replaced by "riquadroOK" or "riquadro" at its own size.
void ScriviCasella(ControlloTesto &ctl, int id, int riga, int colonna, bool spuntata);
// A picture stretched to exactly `w` x `h` twips, whatever the report's picture scale setting.
void InserisciImmagineRiquadro(ControlloTesto &ctl, const QImage &immagine, int w, int h);

// The page-header picture, on a surface the caller has sized to 183 x 40 mm.
void ScriviIntestazioneAPE(SuperficieDisegno &superficie, const StatoCertificato &s);
// Points of the certificate's code in the APE and AQE banners, by its length without outer blanks:
// shorter codes print larger; past the 23 characters that fit the box at 8 pt (a digit is 0.56 em)
// the type shrinks so that the code stays in it.
float DimensioneCodiceIntestazione(const QString &codice);
// One title bar: a thin band and the title, two tables.
void ScriviTitoloSezione(ControlloTesto &ctl, StatoCertificato &s, const QString &titolo);
// The page footer; the caller has made the footer the edit target.
void ScriviPiePaginaAPE(ControlloTesto &ctl, StatoCertificato &s);
// The notes box.
void ScriviRiquadroNote(ControlloTesto &ctl, StatoCertificato &s);
// A text in a framed box, bold.
void ScriviRigaRiquadrata(ControlloTesto &ctl, StatoCertificato &s, const QString &testo);
// The certifier's kind: three tick boxes with their labels.
void ScriviTabellaTipoCertificatore(ControlloTesto &ctl, StatoCertificato &s);
// The certifier table; `layoutAQE` for the qualification certificate.
void ScriviSezioneSoggettoCertificatore(ControlloTesto &ctl, StatoCertificato &s, bool layoutAQE);
// One question with its answer.
void ScriviRigaDomandaRisposta(ControlloTesto &ctl, StatoCertificato &s, const QString &domanda, const QString &risposta);
// The answer of the survey row: the first survey date, or a blank date for the certifier to fill in.
QString RispostaSopralluogo();
// What the certificate lacks that the certifier must complete (empty when nothing).
QString MancanzeCertificato();

// The body of "PRESTAZIONE ENERGETICA GLOBALE E DEL FABBRICATO": the three class pictures in their
// cells, drawn on `superficie`.
void ScriviSezionePrestazioneGlobale(ControlloTesto &ctl, SuperficieDisegno &superficie, StatoCertificato &s);

// "DATI GENERALI": use, object and reason, identification, cadastral data and the energy services.
// Shared with the qualification certificate, which passes a state of variant 0.
void ScriviSezioneDatiGenerali(ControlloTesto &ctl, StatoCertificato &s);
// "PRESTAZIONE ENERGETICA DEGLI IMPIANTI E CONSUMI STIMATI": the carriers with their quantities and
// the indices and emissions beside them.
void ScriviSezionePrestazioneImpianti(ControlloTesto &ctl, StatoCertificato &s);
// One carrier row of that table, row s.rigaTabella of table s.contatoreTabelle; then the next row.
void ScriviRigaFonteEnergetica(ControlloTesto &ctl, StatoCertificato &s, const QString &vettore,
                               const QString &quantita, const QString &indice, bool usato);
// The recommendations: the heading and the table of the six interventions.
void ScriviTabellaRaccomandazioni(ControlloTesto &ctl, StatoCertificato &s);
// One intervention row (1..6) of that table, as `descrizione` says it (the stored one, or "-" in the
// conventional certificates); then the next row.
void ScriviRigaRaccomandazione(ControlloTesto &ctl, StatoCertificato &s, int intervento, const QString &descrizione);
// "ALTRI DATI ENERGETICI GENERALI": the electricity exported, always in kWh.
void ScriviRiquadroEnergiaEsportata(ControlloTesto &ctl, StatoCertificato &s);
// "ALTRI DATI DI DETTAGLIO DEL FABBRICATO" of this certificate (the qualification certificate has a
// building detail of its own).
void ScriviSezioneDettaglioFabbricato(ControlloTesto &ctl, StatoCertificato &s);
// "DATI DI DETTAGLIO DEGLI IMPIANTI": a row for every service. Shared with the qualification certificate.
void ScriviSezioneDettaglioImpianti(ControlloTesto &ctl, StatoCertificato &s);
// One row of the plant table: the nine texts in column order; the efficiency (column 7) only in the
// certificate proper. Then the next row.
void ScriviRigaDettaglioImpianti(ControlloTesto &ctl, StatoCertificato &s, const QStringList &testi);

// The legend pages of the certificate.
void ScriviLegendaAPE(ControlloTesto &ctl, StatoCertificato &s);

// The frame of a certificate document: table ids from 12, the expected length, 15 mm margins, Arial,
// and (unless s.noHeader) the page header that `intestazione` draws on the 183 x 40 mm surface with the
// page footer.
void ApriCertificato(ControlloTesto &ctl, SuperficieDisegno &superficie, StatoCertificato &s, int lunghezza,
                     const std::function<void()> &intestazione);

// The certificate, from the dispatcher's VarianteAPE and the context's flags, on its first surface.
void GeneraAPE(ContestoGeneratore &contesto);
// The certificate into a control for a given state (the caller's surface for the page header).
void ScriviCertificatoAPE(ControlloTesto &ctl, SuperficieDisegno &superficie, StatoCertificato &s);
