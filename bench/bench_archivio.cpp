// The archive at start-up and in its heaviest exchange: creating a new archive file, importing 8,000
// climate records from exchange files, and opening an archive whose upgrade has nothing left to do.
// Everything runs on SQLite files in a private temporary folder.
// As a user meets the import, in a cold process: `bench_archivio --prepara DIR` writes into DIR the
// exchange files of the 8,000 records ("comuni_001.xml" on), an empty archive ("vuoto.db") and the same
// rows as the import stores them, as CSV with a heading ("comuni.csv", for sqlite3's `.import --csv`
// into a copy of the empty archive); `bench_archivio --importa ARCHIVE FILE` opens the archive, imports
// the set of FILE into its climate table and ends.
#include "archive_db/base_dati.h"
#include "archive_db/origine_dati.h"
#include "archive_db/scambio_archivio.h"
#include "archive_db/schema_archivio.h"
#include "platform/percorsi.h"

#include "comuni_prova.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int ComuniDiProva = 8000;

QTemporaryDir &Cartella()
{
    static QTemporaryDir cartella;
    return cartella;
}

bool Apri(const QString &file)
{
    OrigineDati = ImpostazioniOrigineDatiPredefinite();
    OrigineDati.DatabaseName = file;
    return ApriBaseDati();
}

// An archive with 8,000 municipalities, every climate column filled, exported once to exchange files.
const QString &FileComuni()
{
    static const QString file = [] {
        const QString archivio = Cartella().filePath(QStringLiteral("comuni.db"));
        Apri(archivio);
        RiempiComuniDiProva(ComuniDiProva, 100);
        const TabellaArchivio &t = *TabellaArchivioDaNome(QStringLiteral("DatiClimatici"));
        EsportaArchivioXML(Cartella().filePath(QStringLiteral("comuni.xml")), t.nome, 0);
        ChiudiBaseDati();
        return Cartella().filePath(QStringLiteral("comuni_001.xml"));
    }();
    return file;
}

void CreaArchivio(benchmark::State &stato)
{
    int n = 0;
    for (auto _ : stato) {
        const QString file = Cartella().filePath(QStringLiteral("nuovo%1.db").arg(++n));
        if (!CreaArchivioVuoto(file))
            stato.SkipWithError("creation failed");
        stato.PauseTiming();
        QFile::remove(file);
        stato.ResumeTiming();
    }
}
BENCHMARK(CreaArchivio)->Unit(benchmark::kMillisecond);

void ImportaComuni(benchmark::State &stato)
{
    const QString file = FileComuni();
    int n = 0;
    for (auto _ : stato) {
        stato.PauseTiming();
        const QString archivio = Cartella().filePath(QStringLiteral("importa%1.db").arg(++n));
        Apri(archivio);
        stato.ResumeTiming();
        if (ImportaArchivioXML(file, QStringLiteral("DatiClimatici")) != 0 || NumeroRecordImportati != ComuniDiProva)
            stato.SkipWithError("import failed");
        stato.PauseTiming();
        ChiudiBaseDati();
        QFile::remove(archivio);
        stato.ResumeTiming();
    }
    stato.SetItemsProcessed(int64_t(stato.iterations()) * ComuniDiProva);
}
BENCHMARK(ImportaComuni)->Unit(benchmark::kMillisecond);

void ApriArchivioAggiornato(benchmark::State &stato)
{
    FileComuni();
    const QString archivio = Cartella().filePath(QStringLiteral("comuni.db"));
    for (auto _ : stato) {
        if (!Apri(archivio))
            stato.SkipWithError("opening failed");
        ChiudiBaseDati();
    }
}
BENCHMARK(ApriArchivioAggiornato)->Unit(benchmark::kMillisecond);

QByteArray CampoCsv(const QVariant &v)
{
    if (v.isNull())
        return {};
    QByteArray testo = v.toString().toUtf8();
    if (testo.contains(',') || testo.contains('"') || testo.contains('\n') || testo.contains('\r'))
        testo = '"' + testo.replace('"', "\"\"") + '"';
    return testo;
}

int Prepara(const QString &cartella)
{
    const QDir dir(cartella);
    const QString sorgente = dir.filePath(QStringLiteral("sorgente.db"));
    const QString vuoto = dir.filePath(QStringLiteral("vuoto.db"));
    const QString importato = dir.filePath(QStringLiteral("importato.db"));
    for (const QString &f : {sorgente, vuoto, importato})
        QFile::remove(f);
    const TabellaArchivio &t = *TabellaArchivioDaNome(QStringLiteral("DatiClimatici"));
    if (!Apri(sorgente) || !RiempiComuniDiProva(ComuniDiProva, 100) ||
        !EsportaArchivioXML(dir.filePath(QStringLiteral("comuni.xml")), t.nome, 0))
        return 1;
    ChiudiBaseDati();
    if (!Apri(vuoto))
        return 1;
    ChiudiBaseDati();
    if (!QFile::copy(vuoto, importato) || !Apri(importato) ||
        ImportaArchivioXML(dir.filePath(QStringLiteral("comuni_001.xml")), t.nome) != 0 ||
        NumeroRecordImportati != ComuniDiProva)
        return 1;
    QFile csv(dir.filePath(QStringLiteral("comuni.csv")));
    if (!csv.open(QIODevice::WriteOnly))
        return 1;
    CursoreSQL righe(ConnessioneArchivio(), QStringLiteral("SELECT * FROM \"DatiClimatici\""));
    const QStringList colonne = righe.Colonne();
    QByteArrayList riga;
    for (const QString &c : colonne)
        riga << CampoCsv(c);
    csv.write(riga.join(',') + '\n');
    int n = 0;
    while (righe.Avanti()) {
        riga.clear();
        for (int i = 0; i < colonne.size(); ++i)
            riga << CampoCsv(righe.Valore(i));
        csv.write(riga.join(',') + '\n');
        ++n;
    }
    ChiudiBaseDati();
    std::printf("%d rows of %lld columns\n", n, static_cast<long long>(colonne.size()));
    return n == ComuniDiProva ? 0 : 1;
}

int Importa(const QString &archivio, const QString &file)
{
    if (!Apri(archivio) || ImportaArchivioXML(file, QStringLiteral("DatiClimatici")) != 0) {
        std::fprintf(stderr, "import failed\n");
        return 1;
    }
    std::printf("%d records\n", NumeroRecordImportati);
    ChiudiBaseDati();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--prepara") == 0) {
        ImpostaCartellaAccantoProgramma(QString::fromLocal8Bit(argv[2]));
        return Prepara(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 4 && std::strcmp(argv[1], "--importa") == 0) {
        ImpostaCartellaAccantoProgramma(Cartella().path());
        return Importa(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    ImpostaCartellaAccantoProgramma(Cartella().path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
