#include "archive_db/scambio_archivio.h"

#include "archive_db/base_dati.h"
#include "archive_db/schema_archivio.h"
#include "model/immagini.h"
#include "model/input.h"
#include "model/libreria.h"
#include "model/messaggi.h"
#include "model/orologio.h"
#include "platform/valori.h"
#include "platform/file_sicuro.h"
#include "platform/testo_xml.h"
#include "model/immagini_xml.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <pugixml.hpp>

#include <cerrno>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <iterator>

int NumeroRecordImportati = 0;

namespace {

constexpr int RecordPerFile = 60;
const char *const AttributoTipoNs = "xmlns:dt";
const char *const ValoreTipoNs = "urn:schemas-microsoft-com:datatypes";

QString Id(const QString &n) { return IdentificatoreSQL(n); }

// The five tables that have exchange files.
bool TabellaDiScambio(const QString &tabella)
{
    return tabella == QLatin1String("Materiali") || tabella == QLatin1String("DatiClimatici") ||
           tabella == QLatin1String("StruttureEdilizie") || tabella == QLatin1String("PontiTermici") ||
           tabella == QLatin1String("Generatori");
}

QStringView SenzaSpazi(QStringView testo)
{
    qsizetype inizio = 0, fine = testo.size();
    while (inizio < fine && testo[inizio] == QLatin1Char(' '))
        ++inizio;
    while (fine > inizio && testo[fine - 1] == QLatin1Char(' '))
        --fine;
    return testo.mid(inizio, fine - inizio);
}

QString SenzaSpazi(const QString &testo)
{
    return SenzaSpazi(QStringView(testo)).toString();
}

QString NomeFile(const QString &base, int numero)
{
    return base + QLatin1Char('_') + QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0')) + QStringLiteral(".xml");
}

// ---- writing ----------------------------------------------------------------------------------------

void ScriviColonna(pugi::xml_node padre, const ColonnaArchivio &c, const QVariant &v)
{
    const QByteArray nome = c.nome.toUtf8();
    pugi::xml_node e = padre.append_child(nome.constData());
    if (c.tipo == TipoColonna::Immagine) {
        e.append_attribute(AttributoTipoNs) = ValoreTipoNs;
        e.append_attribute("dt:dt") = "bin.base64";
        if (!v.isNull())
            e.text().set(v.toByteArray().toBase64().constData());
        return;
    }
    if (v.isNull())
        return;
    QString testo;
    switch (c.tipo) {
    case TipoColonna::Contatore:
    case TipoColonna::Intero: testo = TestoNumero(v.toLongLong()); break;
    case TipoColonna::Reale: testo = TestoNumero(float(v.toDouble())); break;
    case TipoColonna::SiNo: testo = TestoBooleano(v.toDouble() != 0); break;
    case TipoColonna::Testo:
    case TipoColonna::Memo: testo = SenzaSpazi(v.toString()); break;
    case TipoColonna::Immagine: break;
    }
    e.text().set(Utf8PerXml(testo).constData());
}

struct ScrittoreStringa : pugi::xml_writer {
    QByteArray dati;
    void write(const void *data, size_t size) override { dati.append(static_cast<const char *>(data), qsizetype(size)); }
};

QByteArray TestoDocumento(const pugi::xml_document &doc)
{
    ScrittoreStringa w;
    doc.save(w, "\t", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    return w.dati;
}

// Files written so far under temporary names, moved into place only when all are written.
class InsiemeFile {
public:
    explicit InsiemeFile(QString base) : base_(std::move(base)) {}
    ~InsiemeFile()
    {
        for (const QString &t : provvisori_)
            QFile::remove(t);
    }

    bool Aggiungi(const QByteArray &contenuto, QString &errore)
    {
        const QString finale = NomeFile(base_, int(provvisori_.size()) + 1);
        QTemporaryFile file(finale + QStringLiteral(".XXXXXX"));
        file.setAutoRemove(false);
        if (!file.open()) {
            errore = QStringLiteral("Impossibile creare il file \"%1\": %2").arg(QDir::toNativeSeparators(finale), file.errorString());
            return false;
        }
        provvisori_ << file.fileName();
        errno = 0;
        if (file.write(contenuto) != contenuto.size() || !file.flush()) {
            errore = QStringLiteral("Impossibile scrivere il file \"%1\": %2")
                         .arg(QDir::toNativeSeparators(finale), MotivoErroreScrittura(file, errno));
            return false;
        }
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                            QFileDevice::ReadOther);
        return true;
    }

    // Renames every file into place over any earlier file of the name, then removes the files of an
    // earlier, longer set.
    bool Conferma(QString &errore)
    {
        for (int i = 0; i < provvisori_.size(); ++i) {
            const QString finale = NomeFile(base_, i + 1);
            if (std::rename(QFile::encodeName(provvisori_[i]).constData(), QFile::encodeName(finale).constData()) != 0) {
                errore = QStringLiteral("Impossibile scrivere il file \"%1\".").arg(QDir::toNativeSeparators(finale));
                return false;
            }
            provvisori_[i].clear();
        }
        const int scritti = int(provvisori_.size());
        provvisori_.clear();
        const QFileInfo info(base_);
        const QRegularExpression numerato(QStringLiteral("^%1_(\\d{3,})\\.xml$").arg(QRegularExpression::escape(info.fileName())));
        for (const QString &nome : info.absoluteDir().entryList(QDir::Files)) {
            const auto m = numerato.match(nome);
            if (!m.hasMatch())
                continue;
            const int n = m.captured(1).toInt();
            if (n > scritti && NomeFile(info.fileName(), n) == nome)
                QFile::remove(info.absoluteDir().filePath(nome));
        }
        return true;
    }

private:
    QString base_;
    QStringList provvisori_;
};

// ---- reading ----------------------------------------------------------------------------------------

// Columns whose empty text becomes "-". Never the postcode: a "-" there is no postcode, and the
// certificate's files refuse it.
bool TrattinoSeVuoto(const QString &tabella, const QString &colonna)
{
    static const QHash<QString, QStringList> colonne = {
        {QStringLiteral("Materiali"), {QStringLiteral("tipologia"), QStringLiteral("Descrizione")}},
        {QStringLiteral("PontiTermici"), {QStringLiteral("tipologia"), QStringLiteral("Descrizione")}},
        {QStringLiteral("Generatori"), {QStringLiteral("Marca"), QStringLiteral("Modello")}},
        {QStringLiteral("StruttureEdilizie"), {QStringLiteral("tipologia"), QStringLiteral("Descrizione")}},
        {QStringLiteral("Strati"), {QStringLiteral("tipologia"), QStringLiteral("Descrizione")}},
        {QStringLiteral("DatiClimatici"),
         {QStringLiteral("Comune"), QStringLiteral("Provincia"), QStringLiteral("regione"), QStringLiteral("CodiceCatasto"),
          QStringLiteral("ProvinciaRiferimento1"), QStringLiteral("ProvinciaRiferimento2"),
          QStringLiteral("ZonaClimatica")}},
    };
    return colonne.value(tabella).contains(colonna);
}

// Whole-number columns read in 16 bits, as the records that take them hold them.
bool Intero16(const QString &colonna)
{
    static const QStringList colonne = {
        "Tipo", "TipoCombustione", "TipoCombustibile", "TipologiaGenerazione", "FluidoTermovettore", "TipoPompaCalore",
        "TipologiaSistema", "nserr", "n_vetri1", "n_vetri2", "tipo_telaio1", "tipo_telaio2", "tipo_vetrata1", "tipo_vetrata2", "tipo_emiss1",
        "tipo_emiss2", "tipo_dimensioni1", "tipo_dimensioni2", "tipo_gas1", "tipo_gas2"};
    return colonne.contains(colonna);
}

// A yes/no or number column's value from its text, blanks at the ends taken off.
QVariant LeggiNumero(const ColonnaArchivio &c, QStringView testo)
{
    switch (c.tipo) {
    case TipoColonna::SiNo: return ValoreVerita(testo).value_or(0) != 0 ? 1 : 0;
    case TipoColonna::Reale: {
        // An empty element is a missing value, as the export writes it.
        if (testo.trimmed().isEmpty())
            return NullNumero();
        return RealePerArchivio(NumeroInizialeSingle(testo));
    }
    case TipoColonna::Contatore:
    case TipoColonna::Intero: {
        if (testo.trimmed().isEmpty())
            return NullNumero();
        const std::optional<int> n = Intero16(c.nome) ? NumeroIntero(testo) : NumeroInteroLungo(testo);
        return n ? QVariant(*n) : NullNumero();
    }
    default: return {};
    }
}

QVariant LeggiValore(const TabellaArchivio &t, const ColonnaArchivio &c, pugi::xml_node e)
{
    if (c.tipo == TipoColonna::Immagine) {
        // The export writes the column's own bytes, with no 0 byte after them as project files add:
        // all of them are kept (a bitmap usually ends with a 0 of its own).
        const QByteArray bytes = DecodificaBase64(e.child_value());
        return ImmagineValida(bytes) ? QVariant(bytes) : NullBinario();
    }
    if (c.tipo != TipoColonna::Testo && c.tipo != TipoColonna::Memo) {
        // A number's text is short and ASCII: read from a buffer of its own, without a QString.
        const char *valore = e.child_value();
        const std::size_t n = std::strlen(valore);
        char16_t buffer[64];
        bool ascii = n <= std::size(buffer);
        for (std::size_t i = 0; ascii && i < n; ++i) {
            ascii = static_cast<unsigned char>(valore[i]) < 0x80;
            buffer[i] = char16_t(static_cast<unsigned char>(valore[i]));
        }
        if (ascii)
            return LeggiNumero(c, SenzaSpazi(QStringView(buffer, qsizetype(n))));
    }
    const QString testo = SenzaSpazi(QString::fromUtf8(e.child_value()));
    switch (c.tipo) {
    case TipoColonna::Testo:
    case TipoColonna::Memo: {
        QString v = testo;
        if (v.isEmpty()) {
            if (!TrattinoSeVuoto(t.nome, c.nome))
                return NullTesto();
            v = QStringLiteral("-");
        }
        return c.tipo == TipoColonna::Testo ? TagliaTesto(v, c.lunghezza) : v;
    }
    case TipoColonna::SiNo:
    case TipoColonna::Reale:
    case TipoColonna::Contatore:
    case TipoColonna::Intero: return LeggiNumero(c, testo);
    case TipoColonna::Immagine: break;
    }
    return {};
}

// The columns of a table by their UTF-8 name as the export writes it, and by lower-case name for
// element names whose letter case differs.
struct IndiceColonne {
    explicit IndiceColonne(const TabellaArchivio &t) : colonne(t.colonne.data())
    {
        for (const ColonnaArchivio &c : t.colonne) {
            esatti.insert(c.nome.toUtf8(), &c);
            minuscoli.insert(c.nome.toLower(), &c);
            nomi.push_back(c.nome.toUtf8());
        }
    }
    // As cerca, trying first the column after `precedente` (the export writes them in the table's
    // order): the same column, found without hashing the name.
    const ColonnaArchivio *cercaDopo(const char *nome, const ColonnaArchivio *precedente) const
    {
        const std::size_t prossima = precedente ? std::size_t(precedente - colonne) + 1 : 0;
        if (prossima < nomi.size() && std::strcmp(nome, nomi[prossima].constData()) == 0)
            return colonne + prossima;
        return cerca(nome);
    }
    const ColonnaArchivio *colonne;
    std::vector<QByteArray> nomi;
    const ColonnaArchivio *cerca(const char *nome) const
    {
        if (const ColonnaArchivio *c = esatti.value(QByteArray::fromRawData(nome, qsizetype(std::strlen(nome)))))
            return c;
        return minuscoli.value(QString::fromUtf8(nome).toLower());
    }
    QHash<QByteArray, const ColonnaArchivio *> esatti;
    QHash<QString, const ColonnaArchivio *> minuscoli;
};

// Names of the elements of a record (or layer) that are no column of the table.
void ColonneSconosciute(const TabellaArchivio &t, const IndiceColonne &indice, pugi::xml_node record, QStringList &sconosciute)
{
    const ColonnaArchivio *precedente = nullptr;
    for (pugi::xml_node e = record.first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element)
            continue;
        if (const ColonnaArchivio *c = indice.cercaDopo(e.name(), precedente)) {
            precedente = c;
            continue;
        }
        const QString nome = QString::fromUtf8(e.name());
        if (!(t.nome == QLatin1String("StruttureEdilizie") && nome == QLatin1String("strato")) && !sconosciute.contains(nome))
            sconosciute << nome;
    }
}

// The columns a record (or a layer) writes: every column but the counter and those in `esclusi`.
struct ColonneScritte {
    ColonneScritte(const TabellaArchivio &t, const QStringList &esclusi)
    {
        for (std::size_t i = 0; i < t.colonne.size(); ++i) {
            const ColonnaArchivio &c = t.colonne[i];
            if (c.tipo == TipoColonna::Contatore || esclusi.contains(c.nome))
                continue;
            nomi << c.nome;
            posizioni.push_back(i);
        }
    }
    QStringList nomi;
    std::vector<std::size_t> posizioni; // in the table's columns
};

// The values of a record (or of a layer) for the written columns, missing elements as empty ones.
void LeggiRecord(const TabellaArchivio &t, const IndiceColonne &indice, const ColonneScritte &scritte,
                 pugi::xml_node record, std::vector<pugi::xml_node> &elementi, QVariantList &valori)
{
    elementi.assign(t.colonne.size(), pugi::xml_node());
    const ColonnaArchivio *precedente = nullptr;
    for (pugi::xml_node e = record.first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element)
            continue;
        if (const ColonnaArchivio *c = indice.cercaDopo(e.name(), precedente)) {
            precedente = c;
            pugi::xml_node &posto = elementi[std::size_t(c - t.colonne.data())];
            if (!posto)
                posto = e;
        }
    }
    valori.clear();
    for (const std::size_t i : scritte.posizioni)
        valori << LeggiValore(t, t.colonne[i], elementi[i]);
}

// The real numbers of a record just read whose text is no whole finite number (read by the leading
// number, as the rule of these files is), the texts cut to their column's length and the whole numbers
// their column cannot hold: each is named in `note` with what was stored. A real number that lies
// outside the range `intervalli` gives its column (the archive card's box), or a text that is no number
// read as a value that box would refuse, leaves the record out: false, with the reason in `scarto`, so
// that no project takes from the archive a value its own box refuses.
bool ControllaNumeri(const TabellaArchivio &t, const ColonneScritte &scritte, const std::vector<pugi::xml_node> &elementi,
                     const QVariantList &valori, std::span<const IntervalloColonna> intervalli, const QString &dove,
                     QStringList &note, QString &scarto)
{
    const auto intervallo = [&intervalli](const QString &colonna) -> const IntervalloColonna * {
        for (const IntervalloColonna &r : intervalli)
            if (r.colonna.compare(colonna, Qt::CaseInsensitive) == 0)
                return &r;
        return nullptr;
    };
    for (std::size_t k = 0; k < scritte.posizioni.size(); ++k) {
        const std::size_t i = scritte.posizioni[k];
        const ColonnaArchivio &c = t.colonne[i];
        if (!elementi[i])
            continue;
        const QString testo = SenzaSpazi(QString::fromUtf8(elementi[i].child_value()));
        if (testo.trimmed().isEmpty())
            continue;
        // A text longer than its column and a whole number beyond what its column holds are named too.
        if (c.tipo == TipoColonna::Testo && c.lunghezza > 0 && TagliaTesto(testo, c.lunghezza) != testo) {
            note << QStringLiteral("%1, %2: testo di %3 caratteri, tagliato a %4")
                        .arg(dove, c.nome)
                        .arg(testo.toUcs4().size())
                        .arg(c.lunghezza);
            continue;
        }
        if (c.tipo == TipoColonna::Intero && valori[qsizetype(k)].isNull()) {
            note << QStringLiteral("%1, %2: «%3» non è un numero intero valido per la colonna, lasciato vuoto")
                        .arg(dove, c.nome, testo.left(40));
            continue;
        }
        if (c.tipo != TipoColonna::Reale)
            continue;
        const std::optional<double> v = NumeroConSeparatori(testo, u".", u"");
        const IntervalloColonna *r = intervallo(c.nome);
        if (!v || !std::isfinite(float(*v))) {
            const QVariant &scritto = valori[qsizetype(k)];
            if (r && !scritto.isNull() && !(scritto.toDouble() >= r->minimo && scritto.toDouble() <= r->massimo)) {
                scarto = QStringLiteral("%1, %2: «%3» non è un numero (la casella dell'archivio accetta da %4 a %5)")
                             .arg(dove, c.nome, testo.left(40))
                             .arg(r->minimo)
                             .arg(r->massimo);
                return false;
            }
            note << QStringLiteral("%1, %2: «%3» non è un numero finito, %4")
                        .arg(dove, c.nome, testo.left(40),
                             scritto.isNull() ? QStringLiteral("lasciato vuoto")
                                              : QStringLiteral("letto come %1").arg(scritto.toDouble()));
            continue;
        }
        if (r && !(*v >= r->minimo && *v <= r->massimo)) {
            scarto = QStringLiteral("%1, %2 = %3: fuori dall'intervallo da %4 a %5 che la casella dell'archivio accetta")
                         .arg(dove, c.nome, testo.left(40))
                         .arg(r->minimo)
                         .arg(r->massimo);
            return false;
        }
    }
    return true;
}

// One file of the set, parsed, with its records.
struct FileDaLeggere {
    pugi::xml_document documento;
    std::vector<pugi::xml_node> record;
};

// Reads one file of the set; the reason of the failure in `motivo` (empty when the file holds no data
// for the table).
bool LeggiFile(const QString &percorso, const QString &tabella, FileDaLeggere &l, QString &motivo)
{
    l.record.clear();
    const pugi::xml_parse_result r = l.documento.load_file(QFile::encodeName(percorso).constData());
    if (!r) {
        motivo = QStringLiteral("Il file non è un file XML valido (%1).").arg(MotivoXmlNonValido(r));
        return false;
    }
    if (!TabellaDiScambio(tabella))
        return true;
    // Every "Record" element whose parent is the table's element, in document order, wherever that
    // element stands (as "//<table>/Record" selects them).
    const QByteArray nomeTabella = tabella.toUtf8();
    bool tabellaTrovata = false;
    pugi::xml_node n = l.documento.first_child();
    while (n) {
        if (n.type() == pugi::node_element) {
            if (!tabellaTrovata && std::strcmp(n.name(), nomeTabella.constData()) == 0)
                tabellaTrovata = true;
            if (std::strcmp(n.name(), "Record") == 0 && std::strcmp(n.parent().name(), nomeTabella.constData()) == 0)
                l.record.push_back(n);
        }
        if (pugi::xml_node figlio = n.first_child()) {
            n = figlio;
            continue;
        }
        while (n && !n.next_sibling())
            n = n.parent();
        if (n)
            n = n.next_sibling();
    }
    if (!tabellaTrovata) {
        motivo.clear();
        return false;
    }
    return true;
}

// The files an import reads. A name "<base>_<number>.xml" belongs to a numbered set only when the
// set's first file, "<base>_001.xml", is there; the set is then every file of that name, spelt as the
// chosen file is on disk, from 001 on, none missing. Any other file is read alone.
bool FileDellInsieme(const QString &percorso, QStringList &file, QString &errore)
{
    const QFileInfo info(percorso);
    static const QRegularExpression numerato(QStringLiteral("^(.*)_(\\d{3,})(\\.xml)$"), QRegularExpression::CaseInsensitiveOption);
    const auto m = numerato.match(info.fileName());
    const QDir cartella = info.absoluteDir();
    const QString base = m.captured(1), estensione = m.captured(3);
    auto nomeMembro = [&](int n) { return base + QLatin1Char('_') + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')) + estensione; };
    if (!m.hasMatch() || !QFileInfo(cartella.filePath(nomeMembro(1))).isFile()) {
        file << percorso;
        return true;
    }
    const QRegularExpression membri(
        QStringLiteral("^%1_(\\d{3,})%2$").arg(QRegularExpression::escape(base), QRegularExpression::escape(estensione)));
    int ultimo = 0;
    for (const QString &nome : cartella.entryList(QDir::Files)) {
        const auto f = membri.match(nome);
        // Only the numbers as the export writes them: "x_0002.xml" is no member of the set of "x".
        if (f.hasMatch() && nomeMembro(f.captured(1).toInt()) == nome)
            ultimo = std::max(ultimo, f.captured(1).toInt());
    }
    for (int n = 1; n <= ultimo; ++n) {
        const QString nome = cartella.filePath(nomeMembro(n));
        if (!QFileInfo(nome).isFile()) {
            errore = QStringLiteral("Manca il file \"%1\" della serie di file esportati.").arg(QDir::toNativeSeparators(nome));
            return false;
        }
        file << nome;
    }
    return true;
}

// A row as the comparison of an import sees it: its values in the given column order, numbers to
// the single precision the archive keeps (an empty number reads as 0, as the materials' rule stores
// a 0 as empty), pictures by their digest. Two rows with the same text hold the same data.
QString ImprontaRiga(const TabellaArchivio &t, const QStringList &colonne, const QVariantList &valori)
{
    QString impronta;
    for (qsizetype i = 0; i < colonne.size(); ++i) {
        const ColonnaArchivio *c = t.colonna(colonne[i]);
        const QVariant &v = valori.value(i);
        if (!c || c->nome.compare(QLatin1String("nascondi"), Qt::CaseInsensitive) == 0)
            continue;
        switch (c->tipo) {
        case TipoColonna::Reale:
        case TipoColonna::Intero:
        case TipoColonna::SiNo:
        case TipoColonna::Contatore:
            impronta += QString::number(v.isNull() ? 0.0 : v.toDouble(), 'g', 7);
            break;
        case TipoColonna::Immagine:
            impronta += v.isNull() ? QString()
                                   : QString::fromLatin1(QCryptographicHash::hash(v.toByteArray(), QCryptographicHash::Sha1).toHex());
            break;
        case TipoColonna::Testo:
        case TipoColonna::Memo:
            impronta += v.isNull() ? QStringLiteral("\x1e") : v.toString();
            break;
        }
        impronta += QChar(0x1f);
    }
    return impronta;
}

// The rows the archive holds now, by their print, each with how many times it is there; a structure's
// print carries its layers in their order. nullopt when the archive did not answer.
std::optional<QHash<QString, int>> RigheInArchivio(ConnessioneSQL &c, const TabellaArchivio &t, const QStringList &colonne,
                                                   const TabellaArchivio *strati, const QStringList &colonneStrato)
{
    QStringList scelte;
    for (const QString &n : colonne)
        scelte << Id(n);
    QHash<qint64, QString> stratiDi;
    if (strati) {
        QStringList s{Id(QStringLiteral("ID_struttura_edilizia"))};
        for (const QString &n : colonneStrato)
            s << Id(n);
        const RisultatoSQL r = c.Interroga(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3, %4")
                                               .arg(s.join(QLatin1Char(',')), Id(strati->nome),
                                                    Id(QStringLiteral("ID_struttura_edilizia")), Id(QStringLiteral("Posizione"))));
        if (!r.riuscito)
            return std::nullopt;
        for (const QVariantList &riga : r.righe)
            stratiDi[riga.value(0).toLongLong()] += QChar(0x1d) + ImprontaRiga(*strati, colonneStrato, riga.mid(1));
    }
    const RisultatoSQL r = c.Interroga(QStringLiteral("SELECT %1, %2 FROM %3").arg(Id(t.chiave), scelte.join(QLatin1Char(',')), Id(t.nome)));
    if (!r.riuscito)
        return std::nullopt;
    QHash<QString, int> righe;
    for (const QVariantList &riga : r.righe)
        ++righe[ImprontaRiga(t, colonne, riga.mid(1)) + stratiDi.value(riga.value(0).toLongLong())];
    return righe;
}

// ---- completing a card of the same town ---------------------------------------------------------

// A value that says nothing: none, an empty text or the "-" an empty text is read as, no picture.
bool ValoreAssente(const ColonnaArchivio &c, const QVariant &v)
{
    if (v.isNull())
        return true;
    switch (c.tipo) {
    case TipoColonna::Testo:
    case TipoColonna::Memo: {
        const QString t = v.toString().trimmed();
        return t.isEmpty() || t == QLatin1String("-");
    }
    case TipoColonna::Immagine: return v.toByteArray().isEmpty();
    default: return false;
    }
}

bool StessoValore(const ColonnaArchivio &c, const QVariant &a, const QVariant &b)
{
    switch (c.tipo) {
    case TipoColonna::Testo:
    case TipoColonna::Memo: return a.toString().trimmed().compare(b.toString().trimmed(), Qt::CaseInsensitive) == 0;
    // Both went through the archive's single precision.
    case TipoColonna::Reale: return float(a.toDouble()) == float(b.toDouble());
    case TipoColonna::SiNo: return (a.toLongLong() != 0) == (b.toLongLong() != 0);
    case TipoColonna::Immagine: return a.toByteArray() == b.toByteArray();
    case TipoColonna::Contatore:
    case TipoColonna::Intero: return a.toLongLong() == b.toLongLong();
    }
    return false;
}

// "Te_" for "Te_gen": the series a monthly column belongs to; empty for any other column.
QString SerieMensile(const QString &colonna)
{
    static const QStringList mesi = {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};
    if (colonna.size() > 4 && colonna[colonna.size() - 4] == QLatin1Char('_') && mesi.contains(colonna.right(3)))
        return colonna.chopped(3);
    return {};
}

// What an imported record adds to a card the archive holds of the same town: the columns the card
// has empty, with the file's values. A monthly series all empty or all 0 on the card is no data
// (the calculation takes it as missing) and is taken whole. A column both hold with different values
// is the card's own and is never overwritten: then `diversi` names it and the record goes in as a
// second card.
struct Completamento {
    QStringList colonne;
    QVariantList valori;
    QStringList diversi;
};

Completamento CompletaScheda(const TabellaArchivio &t, const ColonneScritte &scritte, const std::vector<pugi::xml_node> &elementi,
                             const QVariantList &valori, const QVariantList &scheda)
{
    QHash<QString, bool> serieVuota;
    for (qsizetype k = 0; k < scritte.nomi.size(); ++k) {
        const QString serie = SerieMensile(scritte.nomi[k]);
        if (serie.isEmpty())
            continue;
        const QVariant &v = scheda.value(k);
        const bool vuoto = v.isNull() || v.toDouble() == 0;
        serieVuota[serie] = serieVuota.value(serie, true) && vuoto;
    }
    Completamento esito;
    for (qsizetype k = 0; k < scritte.nomi.size(); ++k) {
        const QString &nome = scritte.nomi[k];
        if (nome == QLatin1String("Comune") || nome == QLatin1String("Provincia") || nome == QLatin1String("nascondi"))
            continue;
        const std::size_t posizione = scritte.posizioni[std::size_t(k)];
        const ColonnaArchivio &c = t.colonne[posizione];
        // An element the file does not have says nothing (a missing yes/no reads as no).
        if (!elementi[posizione] || ValoreAssente(c, valori.value(k)))
            continue;
        const QString serie = SerieMensile(nome);
        const bool vuota = ValoreAssente(c, scheda.value(k)) || (!serie.isEmpty() && serieVuota.value(serie));
        if (vuota) {
            esito.colonne << nome;
            esito.valori << valori.value(k);
        } else if (!StessoValore(c, scheda.value(k), valori.value(k))) {
            esito.diversi << nome;
        }
    }
    return esito;
}

QString MessaggioErrore(const QString &percorso, const QString &tabella, const QString &motivo = {})
{
    QString testo = QStringLiteral("Errore nell'importazione del file '%1'\r\n\r\n").arg(QDir::toNativeSeparators(percorso));
    testo += motivo.isEmpty() ? QStringLiteral("Il file selezionato non contiene dati per l'archivio ") + tabella : motivo;
    return testo;
}

} // namespace

QString CommentoFileXML()
{
    const QDateTime adesso = OraAttuale();
    return QStringLiteral("XML File generated by Deruvod Daruvorezuzi on ") + FormatoData(adesso, u"short date") +
           QLatin1Char(' ') + FormatoData(adesso, u"short time");
}

bool EsportaArchivioXML(const QString &percorso, const QString &tabella, int chiave)
{
    if (!TabellaDiScambio(tabella))
        return false;
    const TabellaArchivio &t = *TabellaArchivioDaNome(tabella);
    const TabellaArchivio &strati = *TabellaArchivioDaNome(QStringLiteral("Strati"));
    ConnessioneSQL &c = ConnessioneArchivio();

    ClessidraAttiva clessidra;
    MostraAvanzamento(0);
    messaggi().ElaboraEventi();

    QString filtro;
    QVariantList parametri;
    if (chiave >= 1) {
        filtro = QStringLiteral(" WHERE %1 = ?").arg(Id(t.chiave));
        parametri << chiave;
    }
    auto fallisce = [&](const QString &motivo) {
        CancellaAvanzamento();
        messaggi().Mostra(QStringLiteral("Attenzione! Esportazione non riuscita.\r\n\r\n") + motivo, Pulsanti::Ok,
                          Icona::Critico, QStringLiteral("Esporta dati"));
        return false;
    };
    bool ok = false;
    const int totale = c.Valore(QStringLiteral("SELECT COUNT(*) FROM ") + Id(t.nome) + filtro, parametri, &ok).toInt();
    if (!ok)
        return fallisce(c.UltimoErrore());
    if (totale == 0) {
        CancellaAvanzamento();
        return true;
    }

    CursoreSQL righe(c,
                     QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4")
                         .arg(ElencoIdentificatoriSQL(t.nomiColonne()), Id(t.nome), filtro, Id(t.chiave)),
                     parametri);
    if (!righe.Riuscito())
        return fallisce(righe.Errore());
    const QString queryStrati = QStringLiteral("SELECT %1 FROM \"Strati\" WHERE \"ID_struttura_edilizia\" = ? ORDER BY \"Posizione\"")
                                    .arg(ElencoIdentificatoriSQL(strati.nomiColonne()));
    const bool strutture = t.nome == QLatin1String("StruttureEdilizie");
    const int colonnaTipos = strutture ? int(t.nomiColonne().indexOf(QStringLiteral("tipos"))) : -1;
    const QByteArray radice = t.nome.toUtf8();

    InsiemeFile insieme(percorso.left(percorso.size() - 4));
    QString errore;
    pugi::xml_document doc;
    pugi::xml_node elementoTabella;
    int esportati = 0, posizione = 0;
    auto salva = [&]() {
        if (!insieme.Aggiungi(TestoDocumento(doc), errore))
            return false;
        doc.reset();
        posizione = 0;
        return true;
    };
    while (righe.Avanti()) {
        if (posizione == 0) {
            doc.append_child(pugi::node_comment).set_value(CommentoFileXML().toUtf8().constData());
            elementoTabella = doc.append_child(radice.constData());
        }
        pugi::xml_node record = elementoTabella.append_child("Record");
        for (int i = 0; i < int(t.colonne.size()); ++i)
            ScriviColonna(record, t.colonne[std::size_t(i)], righe.Valore(i));
        if (strutture && righe.Valore(colonnaTipos).toString() == QLatin1String("O")) {
            const RisultatoSQL r = c.Interroga(queryStrati, {righe.Valore(0)});
            if (!r.riuscito)
                return fallisce(r.errore);
            for (const QVariantList &strato : r.righe) {
                pugi::xml_node s = record.append_child("strato");
                for (int i = 0; i < int(strati.colonne.size()); ++i)
                    ScriviColonna(s, strati.colonne[std::size_t(i)], strato.value(i));
            }
        }
        ++esportati;
        if (++posizione == RecordPerFile && !salva())
            return fallisce(errore);
        MostraAvanzamento(float(100.0 * esportati / totale));
    }
    if (!righe.Riuscito())
        return fallisce(righe.Errore());
    if (posizione > 0 && !salva())
        return fallisce(errore);
    if (!insieme.Conferma(errore))
        return fallisce(errore);

    MostraAvanzamento(100);
    CancellaAvanzamento();
    MostraMessaggioStato(QStringLiteral("Esportazione dati terminata. Numero record esportati: ") +
                         Formato(esportati, u"###,###,###,###,##0"));
    return true;
}

QString ScriviRecordScambioXML(const QString &percorso, const QString &tabella, const QVariantMap &riga)
{
    if (!TabellaDiScambio(tabella))
        return QStringLiteral("Tabella dell'archivio sconosciuta");
    const TabellaArchivio &t = *TabellaArchivioDaNome(tabella);
    pugi::xml_document doc;
    doc.append_child(pugi::node_comment).set_value(CommentoFileXML().toUtf8().constData());
    const QByteArray radice = t.nome.toUtf8();
    pugi::xml_node record = doc.append_child(radice.constData()).append_child("Record");
    for (const ColonnaArchivio &c : t.colonne)
        ScriviColonna(record, c, riga.value(c.nome));
    const QByteArray contenuto = TestoDocumento(doc);
    QSaveFile file(percorso);
    QString motivo;
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(contenuto) != contenuto.size())
        motivo = MotivoErroreScrittura(file, errno);
    else if (ConfermaFile(file, &motivo))
        return {};
    return QStringLiteral("Impossibile scrivere il file \"%1\": %2").arg(QDir::toNativeSeparators(percorso), motivo);
}

int ImportaArchivioXML(const QString &percorso, const QString &tabella, std::span<const IntervalloColonna> intervalli)
{
    QStringList note, gemelli, completate, scartati;
    MostraAvanzamento(0);
    MostraAvanzamento(25);
    ClessidraAttiva clessidra;
    NumeroRecordImportati = 0;
    // Records of the file the archive already holds with the same data: left out, or taken anyway.
    int saltati = 0, giaPresenti = 0;

    auto errore = [&](const QString &file, const QString &motivo = {}) {
        CancellaAvanzamento();
        messaggi().Mostra(MessaggioErrore(file, tabella, motivo), Pulsanti::Ok, Icona::Critico,
                          QStringLiteral("Importa dati"));
        return 10;
    };
    auto fine = [&]() {
        MostraAvanzamento(100);
        CancellaAvanzamento();
        QString testo = QStringLiteral("Importazione dati nella tabella '%1' terminata. Numero record importati: %2")
                            .arg(tabella, Formato(NumeroRecordImportati, u"###,###,###,###,##0"));
        if (saltati > 0)
            testo += QStringLiteral("\r\n\r\nRecord già presenti nell'archivio con gli stessi dati, non importati: %1")
                         .arg(Formato(saltati, u"###,###,###,###,##0"));
        else if (giaPresenti > 0)
            testo += QStringLiteral("\r\n\r\nDi questi, %1 erano già presenti nell'archivio con gli stessi dati.")
                         .arg(Formato(giaPresenti, u"###,###,###,###,##0"));
        if (!completate.isEmpty())
            testo += QStringLiteral("\r\n\r\nLocalità già presenti nell'archivio, completate con i dati del file solo "
                                    "dove la scheda era vuota (nessun valore della scheda è stato cambiato):\r\n") +
                     completate.join(QStringLiteral("\r\n"));
        if (!gemelli.isEmpty())
            testo += QStringLiteral("\r\n\r\nLocalità già presenti nell'archivio, importate come nuove schede accanto a "
                                    "quelle esistenti per non cambiarne i dati "
                                    "(nell'elenco compaiono due volte: la scheda importata ha il numero più alto; "
                                    "la colonna \"Dati mensili\" dice quale ha i dati mensili):\r\n") +
                     gemelli.join(QStringLiteral("\r\n"));
        if (!scartati.isEmpty()) {
            constexpr qsizetype Elencati = 20;
            testo += QStringLiteral("\r\n\r\nRecord non importati perché un loro numero non è valido per l'archivio "
                                    "(gli altri record sono stati importati): %1")
                         .arg(Formato(scartati.size(), u"###,###,###,###,##0"));
            for (qsizetype i = 0; i < std::min(scartati.size(), Elencati); ++i)
                testo += QStringLiteral("\r\n- ") + scartati[i];
            if (scartati.size() > Elencati)
                testo += QStringLiteral("\r\n... e altri %1").arg(scartati.size() - Elencati);
        }
        if (!note.isEmpty()) {
            constexpr qsizetype Elencati = 20;
            testo += QStringLiteral("\r\n\r\nValori da controllare:");
            for (qsizetype i = 0; i < std::min(note.size(), Elencati); ++i)
                testo += QStringLiteral("\r\n") + note[i];
            if (note.size() > Elencati)
                testo += QStringLiteral("\r\n... e altri %1").arg(note.size() - Elencati);
        }
        messaggi().Mostra(testo, Pulsanti::Ok, note.isEmpty() && scartati.isEmpty() ? Icona::Informazione : Icona::Avviso,
                          QStringLiteral("Importa dati"));
        return 0;
    };

    QStringList file;
    QString motivo;
    if (!FileDellInsieme(percorso, file, motivo))
        return errore(percorso, motivo);

    const bool scambio = TabellaDiScambio(tabella);
    FileDaLeggere l;
    if (!scambio) {
        for (const QString &f : file)
            if (!LeggiFile(f, tabella, l, motivo))
                return errore(f, motivo);
        return fine();
    }

    // The files are read one at a time, each checked before its records go in, all of them in one
    // transaction: a file that fails leaves the archive as it was.
    const TabellaArchivio &t = *TabellaArchivioDaNome(tabella);
    const TabellaArchivio &strati = *TabellaArchivioDaNome(QStringLiteral("Strati"));
    const IndiceColonne indice(t);
    const IndiceColonne indiceStrati(strati);
    ConnessioneSQL &c = ConnessioneArchivio();
    // Unknown columns mean a file of another kind or of another version: nothing is imported from it.
    auto colonneSconosciute = [&]() {
        QStringList sconosciute;
        for (pugi::xml_node record : l.record) {
            ColonneSconosciute(t, indice, record, sconosciute);
            for (pugi::xml_node s = record.child("strato"); s; s = s.next_sibling("strato"))
                ColonneSconosciute(strati, indiceStrati, s, sconosciute);
        }
        return sconosciute.isEmpty() ? QString()
                                     : QStringLiteral("Il file contiene colonne che l'archivio %1 non ha: %2.")
                                           .arg(tabella, sconosciute.join(QStringLiteral(", ")));
    };
    if (!LeggiFile(file.front(), tabella, l, motivo))
        return errore(file.front(), motivo);
    if (const QString sconosciute = colonneSconosciute(); !sconosciute.isEmpty())
        return errore(file.front(), sconosciute);

    const QStringList esclusiStrato = {QStringLiteral("ID_struttura_edilizia"), QStringLiteral("Posizione")};
    const bool climatici = t.nome == QLatin1String("DatiClimatici");
    const bool strutture = t.nome == QLatin1String("StruttureEdilizie");
    const ColonneScritte colonne(t, {});
    const ColonneScritte colonneStrato(strati, esclusiStrato);
    std::vector<pugi::xml_node> elementi;
    QVariantList valori, valoriStrato;

    // The records of the set the archive already holds with the same data (a file imported twice):
    // found before anything is written, told, and left out unless the user wants them again.
    std::vector<std::vector<bool>> presenti(std::size_t(file.size()));
    {
        const SchemaScrittura *schema = c.Schema();
        // The columns as a write stores them, derived ones included.
        auto comeScritte = [&](const QString &tabellaScritta, QStringList nomi, QVariantList &v) {
            if (schema)
                schema->AggiungiDerivate(tabellaScritta, nomi, v);
            return nomi;
        };
        QVariantList vuoti;
        for (qsizetype i = 0; i < colonne.nomi.size(); ++i)
            vuoti << QVariant();
        const QStringList confronto = comeScritte(t.nome, colonne.nomi, vuoti);
        QVariantList vuotiStrato;
        for (qsizetype i = 0; i < colonneStrato.nomi.size(); ++i)
            vuotiStrato << QVariant();
        const QStringList confrontoStrato = comeScritte(strati.nome, colonneStrato.nomi, vuotiStrato);
        std::optional<QHash<QString, int>> archivio =
            RigheInArchivio(c, t, confronto, strutture ? &strati : nullptr, confrontoStrato);
        if (!archivio)
            return errore(percorso, QStringLiteral("L'archivio non ha risposto alla lettura dei record già presenti (%1).")
                                        .arg(c.MotivoUltimoErrore()));
        auto impronta = [&](const TabellaArchivio &tab, const QStringList &nomi, const QStringList &attese,
                            QVariantList v) {
            const QStringList scritte = comeScritte(tab.nome, nomi, v);
            if (scritte == attese)
                return ImprontaRiga(tab, attese, v);
            QVariantList allineati;
            for (const QString &n : attese)
                allineati << v.value(scritte.indexOf(n));
            return ImprontaRiga(tab, attese, allineati);
        };
        FileDaLeggere altro;
        for (qsizetype f = 0; f < file.size(); ++f) {
            const FileDaLeggere *letto = &l;
            if (f > 0) {
                if (!LeggiFile(file[f], tabella, altro, motivo))
                    return errore(file[f], motivo);
                letto = &altro;
            }
            for (const pugi::xml_node record : letto->record) {
                if (climatici && presenti[std::size_t(f)].size() % 200 == 0)
                    messaggi().ElaboraEventi();
                LeggiRecord(t, indice, colonne, record, elementi, valori);
                QString chiave = impronta(t, colonne.nomi, confronto, valori);
                if (strutture)
                    for (pugi::xml_node st = record.child("strato"); st; st = st.next_sibling("strato")) {
                        LeggiRecord(strati, indiceStrati, colonneStrato, st, elementi, valoriStrato);
                        chiave += QChar(0x1d) + impronta(strati, colonneStrato.nomi, confrontoStrato, valoriStrato);
                    }
                const auto k = archivio->find(chiave);
                const bool tenuto = k != archivio->end() && k.value() > 0;
                if (tenuto)
                    --k.value();
                presenti[std::size_t(f)].push_back(tenuto);
                giaPresenti += tenuto;
            }
        }
    }
    int totaleFile = 0;
    for (const std::vector<bool> &p : presenti)
        totaleFile += int(p.size());
    bool salta = false;
    if (giaPresenti > 0) {
        const Risposta r = messaggi().Mostra(
            (giaPresenti == 1 ? QStringLiteral("Dei %1 record del file, 1 è già presente nell'archivio con gli stessi dati.")
                                    .arg(totaleFile)
                              : QStringLiteral("Dei %1 record del file, %2 sono già presenti nell'archivio con gli stessi dati.")
                                    .arg(totaleFile)
                                    .arg(giaPresenti)) +
                QStringLiteral("\r\n\r\nSi vogliono saltare i record già presenti?\r\n\r\n"
                               "Sì: si importano solo i %1 record nuovi.\r\n"
                               "No: si importano tutti i record, anche quelli già presenti.\r\n"
                               "Annulla: non si importa nulla.")
                    .arg(totaleFile - giaPresenti),
            Pulsanti::SiNoAnnulla, Icona::Domanda, QStringLiteral("Importa dati"), 0);
        if (r != Risposta::Si && r != Risposta::No) {
            MostraAvanzamento(100);
            CancellaAvanzamento();
            return 0;
        }
        salta = r == Risposta::Si;
    }

    // Bridges and structures: a question when the first description is already in the archive (and
    // not the same record, which the question above has told).
    if (giaPresenti == 0 && (t.nome == QLatin1String("PontiTermici") || t.nome == QLatin1String("StruttureEdilizie"))) {
        const pugi::xml_node primo = l.record.empty() ? pugi::xml_node() : l.record.front();
        const pugi::xml_node descrizione = primo.child("Descrizione");
        bool ok = false;
        int presenti = 0;
        if (descrizione) {
            // Letter case is ignored, and ignored alike in every engine: the engine narrows the rows
            // down by length and the comparison is made here.
            const QString cercata = SenzaSpazi(QString::fromUtf8(descrizione.child_value()));
            const RisultatoSQL r = c.Interroga(
                QStringLiteral("SELECT \"Descrizione\" FROM %1 WHERE LENGTH(\"Descrizione\") = ?").arg(Id(t.nome)),
                {int(cercata.toUcs4().size())});
            ok = r.riuscito;
            for (const QVariantList &riga : r.righe)
                presenti += riga.value(0).toString().compare(cercata, Qt::CaseInsensitive) == 0;
        }
        if (!ok || presenti > 0) {
            const Risposta r = messaggi().Mostra(
                QStringLiteral("I dati in corso di inserimento sono stati probabilmente già caricati in precedenza. "
                               "Si vuole procedere con l'inserimento?"),
                Pulsanti::SiNo, Icona::Domanda, QStringLiteral("Importa dati"), 1);
            if (r != Risposta::Si) {
                MostraAvanzamento(100);
                CancellaAvanzamento();
                return 0;
            }
        }
    }

    // One statement each for the records and the layers, prepared once for the whole set, before the
    // transaction and released after it (a server refuses to release them in a transaction that failed).
    // Imported rows are shown in the archive's lists whatever the file says: its hidden flag is not taken.
    const qsizetype posizioneNascondi = colonne.nomi.indexOf(QStringLiteral("nascondi"));
    InserimentoSQL inserimento(c, t.nome, colonne.nomi, t.chiave);
    std::optional<InserimentoSQL> inserimentoStrato;
    if (strutture)
        inserimentoStrato.emplace(c, strati.nome, colonneStrato.nomi + esclusiStrato, strati.chiave);
    // The towns the archive has a card of already, by name and province: an imported record of the
    // same town completes the first card shown in the lists that it can complete without changing a
    // value the card holds; otherwise it is a second card beside it, and the import says so.
    QHash<QString, qint64> schede;
    QHash<QString, QList<qint64>> completabili;
    const qsizetype posizioneComune = colonne.nomi.indexOf(QStringLiteral("Comune"));
    const qsizetype posizioneProvincia = colonne.nomi.indexOf(QStringLiteral("Provincia"));
    auto chiaveLocalita = [](const QVariant &comune, const QVariant &provincia) {
        return comune.toString().trimmed().toUpper() + QChar(0x1f) + provincia.toString().trimmed().toUpper();
    };
    if (climatici && posizioneComune >= 0 && posizioneProvincia >= 0) {
        const RisultatoSQL r = c.Interroga(QStringLiteral("SELECT %1, %2, %3, %4 FROM %5 ORDER BY %1")
                                               .arg(Id(t.chiave), Id(QStringLiteral("Comune")), Id(QStringLiteral("Provincia")),
                                                    Id(QStringLiteral("nascondi")), Id(t.nome)));
        for (const QVariantList &riga : r.righe) {
            const QString chiave = chiaveLocalita(riga.value(1), riga.value(2));
            if (!schede.contains(chiave))
                schede.insert(chiave, riga.value(0).toLongLong());
            if (riga.value(3).toLongLong() == 0)
                completabili[chiave] << riga.value(0).toLongLong();
        }
    }
    QStringList colonneScheda;
    for (const QString &n : colonne.nomi)
        colonneScheda << Id(n);
    const QString leggiScheda = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                    .arg(colonneScheda.join(QLatin1Char(',')), Id(t.nome), Id(t.chiave));
    TransazioneSQL transazione(c);
    if (!transazione.Iniziata())
        return errore(percorso, QStringLiteral("L'archivio non può essere modificato (%1).").arg(c.UltimoErrore()));
    QStringList troppiStrati;
    for (qsizetype f = 0; f < file.size(); ++f) {
        if (f > 0) {
            const bool letto = LeggiFile(file[f], tabella, l, motivo);
            if (letto)
                motivo = colonneSconosciute();
            if (!letto || !motivo.isEmpty()) {
                NumeroRecordImportati = 0;
                return errore(file[f], motivo);
            }
        }
        for (std::size_t i = 0; i < l.record.size(); ++i) {
            MostraAvanzamento(float(25 + 75.0 * (double(f) + double(i) / double(l.record.size())) / double(file.size())));
            if (climatici)
                messaggi().ElaboraEventi();
            if (salta && presenti[std::size_t(f)].at(i)) {
                ++saltati;
                continue;
            }
            auto rifiuta = [&](const QString &causa) {
                NumeroRecordImportati = 0;
                // A full disk or a locked file is the archive's, not the record's.
                if (c.UltimoErroreDellArchivio())
                    return errore(file[f], QStringLiteral("L'archivio non può essere scritto: %1.\r\n"
                                                          "L'importazione è stata annullata: l'archivio non è cambiato.")
                                               .arg(causa));
                return errore(file[f], QStringLiteral("Il record n. %1 del file non può essere inserito (%2).\r\n"
                                                      "L'importazione è stata annullata: l'archivio non è cambiato.")
                                           .arg(i + 1)
                                           .arg(causa));
            };
            // A structure keeps every layer, those without thickness too (a conductance or an air gap
            // has its own resistance): one with more layers than the archive holds is left out whole,
            // so that no stored resistance disagrees with its layers.
            if (strutture) {
                const auto conta = std::distance(l.record[i].children("strato").begin(), l.record[i].children("strato").end());
                if (conta > MaxStratiTipo) {
                    troppiStrati << QStringLiteral("«%1» (%2 strati)")
                                        .arg(QString::fromUtf8(l.record[i].child("Descrizione").child_value()).trimmed())
                                        .arg(conta);
                    continue;
                }
            }
            LeggiRecord(t, indice, colonne, l.record[i], elementi, valori);
            if (posizioneNascondi >= 0)
                valori[posizioneNascondi] = 0;
            const QString dove = file.size() > 1 ? QStringLiteral("file %1, record %2").arg(f + 1).arg(i + 1)
                                                 : QStringLiteral("record %1").arg(i + 1);
            QString scarto;
            if (!ControllaNumeri(t, colonne, elementi, valori, intervalli, dove, note, scarto)) {
                scartati << scarto;
                continue;
            }
            // A structure's layers are read and checked before it is stored: one refused layer leaves the
            // whole structure out.
            std::vector<QVariantList> stratiLetti;
            if (strutture) {
                std::vector<pugi::xml_node> elementiStrato;
                int posizione = 1;
                for (pugi::xml_node s = l.record[i].child("strato"); s && scarto.isEmpty(); s = s.next_sibling("strato")) {
                    LeggiRecord(strati, indiceStrati, colonneStrato, s, elementiStrato, valoriStrato);
                    if (ControllaNumeri(strati, colonneStrato, elementiStrato, valoriStrato, intervalli,
                                        QStringLiteral("%1, strato %2").arg(dove).arg(posizione), note, scarto))
                        stratiLetti.push_back(valoriStrato);
                    ++posizione;
                }
                if (!scarto.isEmpty()) {
                    scartati << scarto;
                    continue;
                }
            }
            const bool localita = climatici && posizioneComune >= 0 && posizioneProvincia >= 0;
            const QString chiave =
                localita ? chiaveLocalita(valori.value(posizioneComune), valori.value(posizioneProvincia)) : QString();
            const QString nomeLocalita = localita ? QStringLiteral("%1 (%2)").arg(valori.value(posizioneComune).toString().trimmed(),
                                                                                 valori.value(posizioneProvincia).toString().trimmed())
                                                  : QString();
            QStringList diversi;
            bool completata = false;
            // A record the archive holds already, taken again on the user's word, goes in as it is.
            const QList<qint64> candidate = presenti[std::size_t(f)].at(i) ? QList<qint64>() : completabili.value(chiave);
            for (const qint64 scheda : candidate) {
                const RisultatoSQL r = c.Interroga(leggiScheda, {scheda});
                if (!r.riuscito)
                    return rifiuta(c.UltimoErrore());
                if (r.righe.empty())
                    continue;
                const Completamento completamento = CompletaScheda(t, colonne, elementi, valori, r.righe.front());
                if (!completamento.diversi.isEmpty()) {
                    if (diversi.isEmpty())
                        diversi = completamento.diversi;
                    continue;
                }
                if (!completamento.colonne.isEmpty()) {
                    QStringList assegnazioni;
                    for (const QString &n : completamento.colonne)
                        assegnazioni << Id(n) + QStringLiteral(" = ?");
                    if (!c.Esegui(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                      .arg(Id(t.nome), assegnazioni.join(QStringLiteral(", ")), Id(t.chiave)),
                                  completamento.valori + QVariantList{scheda}))
                        return rifiuta(c.UltimoErrore());
                }
                completate << (completamento.colonne.isEmpty()
                                   ? QStringLiteral("- %1: scheda n. %2, che conteneva già tutti i dati del file")
                                         .arg(nomeLocalita)
                                         .arg(scheda)
                                   : QStringLiteral("- %1: scheda n. %2, %3 valori aggiunti")
                                         .arg(nomeLocalita)
                                         .arg(scheda)
                                         .arg(completamento.colonne.size()));
                completata = true;
                break;
            }
            if (completata) {
                ++NumeroRecordImportati;
                continue;
            }
            const std::optional<qint64> id = inserimento.Esegui(valori);
            if (!id)
                return rifiuta(c.UltimoErrore());
            ++NumeroRecordImportati;
            if (localita) {
                if (const auto g = schede.constFind(chiave); g != schede.constEnd()) {
                    QString gemello = QStringLiteral("- %1: scheda n. %2, accanto alla n. %3").arg(nomeLocalita).arg(*id).arg(*g);
                    if (!diversi.isEmpty()) {
                        constexpr qsizetype Nominati = 6;
                        gemello += QStringLiteral(" (valori diversi da quelli della scheda: %1%2)")
                                       .arg(diversi.mid(0, Nominati).join(QStringLiteral(", ")),
                                            diversi.size() > Nominati ? QStringLiteral("...") : QString());
                    }
                    gemelli << gemello;
                }
            }
            if (!strutture)
                continue;
            int posizione = 1;
            for (QVariantList &strato : stratiLetti) {
                strato << *id << posizione++;
                if (!inserimentoStrato->Esegui(strato))
                    return rifiuta(c.UltimoErrore());
            }
        }
    }
    if (t.nome == QLatin1String("Materiali") &&
        (!c.Esegui(QString::fromUtf8("UPDATE \"Materiali\" SET \"conduttanza\" = NULL WHERE \"conduttanza\" = 0")) ||
         !c.Esegui(QString::fromUtf8("UPDATE \"Materiali\" SET \"conducibilità\" = NULL WHERE \"conducibilità\" = 0")))) {
        NumeroRecordImportati = 0;
        return errore(percorso, c.UltimoErrore());
    }
    if (!transazione.Conferma()) {
        NumeroRecordImportati = 0;
        return errore(percorso, QStringLiteral("L'archivio non ha accettato i dati (%1): non è cambiato.").arg(c.UltimoErrore()));
    }
    if (!troppiStrati.isEmpty())
        messaggi().Mostra(QStringLiteral("Strutture non importate perché hanno più dei %1 strati che l'archivio può "
                                         "contenere: %2.")
                              .arg(MaxStratiTipo)
                              .arg(troppiStrati.join(QStringLiteral(", "))),
                          Pulsanti::Ok, Icona::Avviso, QStringLiteral("Importa dati"));
    return fine();
}
