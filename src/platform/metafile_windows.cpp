#include "platform/metafile_windows.h"

#include "platform/file_sicuro.h"

#include <QSaveFile>

#include <algorithm>

namespace {

constexpr std::uint32_t ChiavePiazzabile = 0x9AC6CDD7u;
constexpr std::uint16_t UnitaPerPollice = 1000;
constexpr std::uint16_t ParoleIntestazioneMetafile = 9;
constexpr std::uint16_t VersioneMetafile = 0x0300;
constexpr std::uint16_t MetafileInMemoria = 1;

void Parola(QByteArray &b, std::uint16_t v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

void DoppiaParola(QByteArray &b, std::uint32_t v)
{
    Parola(b, std::uint16_t(v & 0xFFFF));
    Parola(b, std::uint16_t(v >> 16));
}

QByteArray IntestazionePiazzabile(std::int16_t sinistra, std::int16_t alto, std::int16_t destra, std::int16_t basso)
{
    QByteArray b;
    DoppiaParola(b, ChiavePiazzabile);
    Parola(b, 0);   // metafile handle, always 0 in a file
    Parola(b, std::uint16_t(sinistra));
    Parola(b, std::uint16_t(alto));
    Parola(b, std::uint16_t(destra));
    Parola(b, std::uint16_t(basso));
    Parola(b, UnitaPerPollice);
    DoppiaParola(b, 0);
    std::uint16_t somma = 0;
    for (int i = 0; i < b.size(); i += 2)
        somma ^= std::uint16_t(std::uint8_t(b[i]) | (std::uint8_t(b[i + 1]) << 8));
    Parola(b, somma);
    return b;
}

} // namespace

void MetafileWindows::AggiungiRecord(std::uint16_t funzione, const std::vector<std::int16_t> &parametri)
{
    const std::uint32_t parole = std::uint32_t(3 + parametri.size());
    parole_.push_back(std::uint16_t(parole & 0xFFFF));
    parole_.push_back(std::uint16_t(parole >> 16));
    parole_.push_back(funzione);
    for (std::int16_t p : parametri)
        parole_.push_back(std::uint16_t(p));
    recordMassimo_ = std::max(recordMassimo_, parole);
    ++record_;
}

void MetafileWindows::Polyline(const std::vector<QPoint> &punti)
{
    std::vector<std::int16_t> p;
    p.reserve(1 + 2 * punti.size());
    p.push_back(std::int16_t(punti.size()));
    for (const QPoint &q : punti) {
        p.push_back(std::int16_t(q.x()));
        p.push_back(std::int16_t(q.y()));
    }
    AggiungiRecord(Spezzata, p);
}

int MetafileWindows::OccupaOggetto()
{
    const auto libero = std::find(oggetti_.begin(), oggetti_.end(), false);
    const int n = int(libero - oggetti_.begin());
    if (libero == oggetti_.end())
        oggetti_.push_back(true);
    else
        *libero = true;
    oggettiMassimi_ = std::max(oggettiMassimi_, int(oggetti_.size()));
    return n;
}

int MetafileWindows::CreatePenIndirect(std::int16_t stile, std::int16_t larghezza, std::uint32_t colore)
{
    AggiungiRecord(CreaPenna, {stile, larghezza, 0, std::int16_t(colore & 0xFFFF), std::int16_t(colore >> 16)});
    return OccupaOggetto();
}

void MetafileWindows::DeleteObject(int oggetto)
{
    AggiungiRecord(EliminaOggetto, {std::int16_t(oggetto)});
    if (oggetto >= 0 && oggetto < int(oggetti_.size()))
        oggetti_[std::size_t(oggetto)] = false;
}

void MetafileWindows::Riproduci(const MetafileWindows &altro)
{
    // The object slots of a replay start from this metafile's free ones; a fresh metafile has none in
    // use, so the indices of the records stay valid as they are.
    parole_.insert(parole_.end(), altro.parole_.begin(), altro.parole_.end());
    record_ += altro.record_;
    recordMassimo_ = std::max(recordMassimo_, altro.recordMassimo_);
    if (oggetti_.size() < altro.oggetti_.size())
        oggetti_.resize(altro.oggetti_.size(), false);
    for (std::size_t i = 0; i < altro.oggetti_.size(); ++i)
        oggetti_[i] = oggetti_[i] || altro.oggetti_[i];
    oggettiMassimi_ = std::max({oggettiMassimi_, altro.oggettiMassimi_, int(oggetti_.size())});
}

QByteArray MetafileWindows::Bits() const
{
    const std::uint32_t totale = ParoleIntestazioneMetafile + std::uint32_t(parole_.size()) + 3;
    QByteArray b;
    b.reserve(int(totale * 2));
    Parola(b, MetafileInMemoria);
    Parola(b, ParoleIntestazioneMetafile);
    Parola(b, VersioneMetafile);
    DoppiaParola(b, totale);
    Parola(b, std::uint16_t(oggettiMassimi_));
    DoppiaParola(b, recordMassimo_);
    Parola(b, 0);   // unused parameter count
    for (std::uint16_t w : parole_)
        Parola(b, w);
    DoppiaParola(b, 3);
    Parola(b, FineMetafile);
    return b;
}

bool SalvaMetafilePiazzabile(const QString &nomeFile, const MetafileWindows *metafile, int larghezza, int altezza,
                             int sinistra, int alto)
{
    // The whole file is prepared first and replaces the old one only when completely written.
    QByteArray contenuto;
    if (metafile != nullptr) {
        contenuto = IntestazionePiazzabile(std::int16_t(sinistra), std::int16_t(alto), std::int16_t(larghezza + 1),
                                           std::int16_t(altezza + 1));
        // The view replayed at the requested size.
        MetafileWindows nuovo;
        nuovo.SetWindowExt(std::int16_t(larghezza + 1), std::int16_t(altezza + 1));
        nuovo.SetMapMode(MetafileWindows::MappaturaAnisotropa);
        nuovo.Riproduci(*metafile);
        contenuto += nuovo.Bits();
    }
    QSaveFile f(nomeFile);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(contenuto) != contenuto.size()) {
        f.cancelWriting();
        return false;
    }
    return ConfermaFile(f);
}
