// Windows metafiles of our own: an ordinary metafile recorded in memory (the records a drawing
// painter writes and that another metafile can replay) and the placeable metafile file, a 22-byte
// header with the bounding box and the resolution followed by the ordinary metafile.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

class MetafileWindows {
public:
    // Function numbers of the records written here.
    enum Funzione : std::uint16_t {
        FineMetafile = 0x0000,
        ImpostaModoMappatura = 0x0103,
        SelezionaOggetto = 0x012D,
        EliminaOggetto = 0x01F0,
        ImpostaOrigineFinestra = 0x020B,
        ImpostaEstensioneFinestra = 0x020C,
        LineaA = 0x0213,
        MuoviA = 0x0214,
        CreaPenna = 0x02FA,
        Spezzata = 0x0325,
        Ellisse = 0x0418,
        Rettangolo = 0x041B,
    };
    static constexpr std::int16_t MappaturaAnisotropa = 8;

    // One record: its function and its parameter words as they stand in the file.
    void AggiungiRecord(std::uint16_t funzione, const std::vector<std::int16_t> &parametri);

    void SetMapMode(std::int16_t modo) { AggiungiRecord(ImpostaModoMappatura, {modo}); }
    void SetWindowOrg(std::int16_t x, std::int16_t y) { AggiungiRecord(ImpostaOrigineFinestra, {y, x}); }
    void SetWindowExt(std::int16_t x, std::int16_t y) { AggiungiRecord(ImpostaEstensioneFinestra, {y, x}); }
    void MoveTo(std::int16_t x, std::int16_t y) { AggiungiRecord(MuoviA, {y, x}); }
    void LineTo(std::int16_t x, std::int16_t y) { AggiungiRecord(LineaA, {y, x}); }
    void Polyline(const std::vector<QPoint> &punti);
    void Rectangle(std::int16_t sinistra, std::int16_t alto, std::int16_t destra, std::int16_t basso)
    {
        AggiungiRecord(Rettangolo, {basso, destra, alto, sinistra});
    }
    void Ellipse(std::int16_t sinistra, std::int16_t alto, std::int16_t destra, std::int16_t basso)
    {
        AggiungiRecord(Ellisse, {basso, destra, alto, sinistra});
    }
    // A pen (style 0 solid, width in logical units, colour 0x00BBGGRR) in the lowest free slot of the
    // object table; returns that slot.
    int CreatePenIndirect(std::int16_t stile, std::int16_t larghezza, std::uint32_t colore);
    void SelectObject(int oggetto) { AggiungiRecord(SelezionaOggetto, {std::int16_t(oggetto)}); }
    void DeleteObject(int oggetto);

    // Plays every record of `altro` into this metafile, as a recording device context would.
    void Riproduci(const MetafileWindows &altro);

    // The standard metafile: its 18-byte header, the records and the end record.
    QByteArray Bits() const;

    // Number of records recorded so far (the end record excluded).
    int NumeroRecord() const { return record_; }

private:
    int OccupaOggetto();

    std::vector<std::uint16_t> parole_;   // records, as 16-bit words
    std::uint32_t recordMassimo_ = 3;     // words of the largest record (the end record has 3)
    int record_ = 0;
    std::vector<bool> oggetti_;           // object table: slot in use
    int oggettiMassimi_ = 0;
};

// Writes `nomeFile` as a placeable metafile of the view `metafile` at the size `larghezza` x `altezza`
// (bounding box from `sinistra`, `alto` to `larghezza` + 1, `altezza` + 1, 1000 units per inch): the
// file is created empty first; a null metafile leaves it empty. Returns false when it could not be
// written (the caller may ignore it).
bool SalvaMetafilePiazzabile(const QString &nomeFile, const MetafileWindows *metafile, int larghezza, int altezza,
                             int sinistra, int alto);
