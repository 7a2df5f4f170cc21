// Pictures of projects and archive records, held as the bytes of an encoded picture file (BMP, PNG,
// JPEG, GIF, or a Windows metafile kept as it is), and the small list rules of the archive windows.
// Nothing here opens a window: the dialogs pass the chosen paths in and show what comes back.
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QImage;
class QPainter;
class QVariant;

// ---- Picture bytes -----------------------------------------------------------------------------

// True when the bytes are a picture the program can keep: one Qt can decode, or a Windows
// metafile (placeable WMF or EMF), which is kept as it is even where it cannot be shown.
bool ImmagineValida(const QByteArray &byte);
// The decoded picture (a null image for metafiles and invalid bytes).
QImage DecodificaImmagine(const QByteArray &byte);
// A picture encoded as a file in memory; "BMP" unless another Qt format name is given.
QByteArray CodificaImmagine(const QImage &immagine, const char *formato = "BMP");

// Base64 text of a picture element; an empty picture is written as a single zero byte.
QString ImmagineInBase64(const QByteArray &byte);
// The picture of a base64 text; empty when there is no content or the bytes are not a picture.
QByteArray ImmagineDaBase64(QStringView testo);

// ---- Picture columns of the archive ------------------------------------------------------------

// Stores a picture in a column value. No picture (nullptr): false, column untouched. Otherwise the
// column becomes NULL first; an empty picture leaves it NULL (false); else it takes the bytes (true).
bool SalvaImmagineInCampo(const QByteArray *immagine, QVariant &campo);
// The picture of a column value: empty for NULL and for bytes that are not a picture.
QByteArray CaricaImmagineDaCampo(const QVariant &campo);

// ---- Picture files -----------------------------------------------------------------------------

inline constexpr qint64 LimiteImmagineRifiutata = 250000;  // "250KB": larger files are refused
inline constexpr qint64 LimiteImmagineDaConfermare = 51200; // "50KB": larger files need a Yes

struct FiltroImmagini {
    QString descrizione;
    QStringList modelli;
};
// The seven filters of the picture open dialog, in order (filter 1 first).
const std::vector<FiltroImmagini> &FiltriImmagini();
// The 1-based filter to preselect for the last extension used (2 bmp/dib, 3 wmf, 4 emf, 5 gif,
// 6 jpg); 0 for any other extension: the dialog keeps the filter it had.
int FiltroImmaginePredefinito(const QString &estensione);

// Loads the picture file the user chose in the open dialog: refuses files above 250000 bytes, asks
// before taking one above 51200 bytes, reports a file that is not a picture. After a load attempt
// (also a failed one) `cartella` becomes the file's folder and `estensione` the last three
// characters of its name in lower case, for the caller to store in the settings.
std::optional<QByteArray> CaricaImmagineDaPercorso(const QString &percorso, QString &cartella, QString &estensione);

// Writes a picture to the file chosen in the save dialog (a bitmap; a metafile as it is). On failure
// says "Errore nel salvataggio dell'immagine" and returns false; on success `cartella` becomes the
// file's folder.
bool SalvaImmagineSuFile(const QByteArray &immagine, const QString &percorso, QString &cartella);

// The clipboard picture may be taken: true when it is at most 5 "megaunits" (width × height in
// hundredths of a millimetre / 1048576 / 100) or the user answers Yes to the question.
bool ConfermaImmagineGrande(const QImage &appunti);

// ---- Geometry ---------------------------------------------------------------------------------------

// Where a picture of size w × h goes in a container of W × H keeping its proportions: at the top
// left, scaled by the smaller ratio, sizes rounded to whole units, centred along the axis it does
// not fill. nullopt for a picture without size.
std::optional<QRectF> RettangoloAdattato(double w, double h, double W, double H);

// One tile of a picture laid over a rectangle: offset from the rectangle's corner and size, in the
// surface's units (negative along an axis that runs backwards).
struct TesseraImmagine {
    double x, y, larghezza, altezza;
};
// The tiles of a picture pw × ph over a rectangle larghezza × altezza: whole tiles from the corner,
// the last of each row and column cut to what is left; tiles 0.3 units or thinner are left out.
std::vector<TesseraImmagine> TessereAffiancate(double pw, double ph, double larghezza, double altezza);
// Paints `immagine` tiled at its size pw × ph (surface units) over the rectangle from (sinistra, alto).
void AffiancaImmagine(QPainter &superficie, const QImage &immagine, double sinistra, double alto, double larghezza,
                      double altezza, double pw, double ph);

// ---- Lists of the archive windows -------------------------------------------------------------

// How an archive window shows its list and record card for a record count.
struct SchedeArchivio {
    QString titoli;          // tab captions separated by "|"
    bool schedaVisibile;     // record card container shown
    bool azzeraElenco;       // empty the search box and go back to the list tab
};
SchedeArchivio StatoSchedeArchivio(long long numeroRecord);

// The query of the provinces list; the codes it returns fill the combo box trimmed, in order, or
// leave it as it was when there are none (nullopt).
inline constexpr const char *QueryProvince = "SELECT sigla FROM TabellaProvince ORDER BY sigla";
std::optional<QStringList> ElencoProvince(const QStringList &sigle);
// The twenty regions in the order of the regions list.
const QStringList &ElencoRegioni();
