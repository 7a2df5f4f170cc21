#include "model/limiti_campi.h"
#include "platform/valori.h"
#include "project_file/lettura_valori.h"
#include "model/immagini_xml.h"
#include "project_file/lettura_xml.h"
#include "project_file/scrittura.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>
#include <utility>

namespace {

// Whether the document's name `a`, which ends at its 0, is `b`; the comparison stops at that 0.
bool StessoNome(const char *a, std::string_view b)
{
    return std::strncmp(a, b.data(), b.size()) == 0 && a[b.size()] == '\0';
}

// Two bit positions of the filter for one name's print.
std::pair<unsigned, unsigned> BitHash(std::uint32_t h) { return {h & 4095u, (h >> 12) & 4095u}; }

std::uint32_t ImprontaC(const char *nome)
{
    std::uint32_t h = 2166136261u;
    for (; *nome; ++nome)
        h = (h ^ std::uint8_t(*nome)) * 16777619u;
    return h;
}

} // namespace

// FNV-1a of the name; a name of the document ends at its 0.
std::uint32_t IndiceFigli::Impronta(std::string_view nome)
{
    std::uint32_t h = 2166136261u;
    for (const char c : nome)
        h = (h ^ std::uint8_t(c)) * 16777619u;
    return h;
}

IndiceFigli::IndiceFigli(const pugi::xml_node &padre)
{
    voci_.reserve(128);
    // With the reader's options the tree holds no processing instruction, declaration or comment, so
    // the children with a name are the elements (texts have none): one call into pugixml fewer for
    // each of them.
    for (pugi::xml_node c = padre.first_child(); c; c = c.next_sibling())
        if (const char *nome = c.name(); *nome != '\0')
            voci_.push_back({c, nome});
}

void IndiceFigli::Passa(std::size_t ultimo, std::uint32_t impronta)
{
    // The element looked up has the name asked for, whose print is known; only those skipped over
    // are hashed.
    auto segna = [this](std::uint32_t h) {
        const auto [a, b] = BitHash(h);
        passati_[a / 64] |= std::uint64_t(1) << (a % 64);
        passati_[b / 64] |= std::uint64_t(1) << (b % 64);
    };
    for (; cursore_ < ultimo; ++cursore_)
        segna(ImprontaC(voci_[cursore_].nome));
    segna(impronta);
    cursore_ = ultimo + 1;
}

bool IndiceFigli::ForsePassato(std::uint32_t impronta) const
{
    const auto [a, b] = BitHash(impronta);
    return (passati_[a / 64] >> (a % 64) & 1) && (passati_[b / 64] >> (b % 64) & 1);
}

void IndiceFigli::Ordina()
{
    // By the names' prints, then by position: integers to compare, and the elements of one name
    // stay in document order among those of the same print.
    if (ordinati_.empty() && !voci_.empty()) {
        ordinati_.resize(voci_.size());
        for (std::size_t i = 0; i < voci_.size(); ++i)
            ordinati_[i] = {ImprontaC(voci_[i].nome), std::uint32_t(i)};
        std::sort(ordinati_.begin(), ordinati_.end());
    }
}

std::size_t IndiceFigli::PrimoOrdinato(std::uint32_t impronta)
{
    Ordina();
    const std::pair<std::uint32_t, std::uint32_t> primo{impronta, 0};
    const auto it = std::lower_bound(ordinati_.begin(), ordinati_.end(), primo);
    return std::size_t(it - ordinati_.begin());
}

std::size_t IndiceFigli::Cerca(std::string_view nome, std::uint32_t impronta)
{
    for (std::size_t k = PrimoOrdinato(impronta); k < ordinati_.size() && ordinati_[k].first == impronta; ++k)
        if (StessoNome(voci_[ordinati_[k].second].nome, nome))
            return ordinati_[k].second;
    return voci_.size();
}

pugi::xml_node IndiceFigli::Trova(std::string_view nome, std::uint32_t impronta)
{
    const std::size_t n = voci_.size();
    std::size_t trovato = n;
    // In the document's order: the element at the cursor or one of the next few, when no element
    // before the cursor may hold the name. A lookup out of that order leaves the cursor where it is,
    // so the lookups after it still go in order.
    const bool forsePrima = ForsePassato(impronta);
    if (!forsePrima) {
        const std::size_t fine = std::min(n, cursore_ + 4);
        for (std::size_t i = cursore_; i < fine; ++i)
            if (StessoNome(voci_[i].nome, nome)) {
                trovato = i;
                Passa(i, impronta);
                break;
            }
        // A name absent from the record (a field an older file lacks) once every element is passed.
        if (trovato == n && fine == n)
            return {};
    }
    if (trovato == n) {
        // Out of order: a few such lookups search the elements in a row, more of them the names
        // sorted once.
        if (n <= 8 || (ordinati_.empty() && ++fuoriOrdine_ <= 16)) {
            for (std::size_t i = 0; i < n && trovato == n; ++i)
                if (StessoNome(voci_[i].nome, nome))
                    trovato = i;
        } else {
            trovato = Cerca(nome, impronta);
        }
        if (trovato == n)
            return {};
    }
    voci_[trovato].usato = true;
    return voci_[trovato].nodo;
}

std::vector<pugi::xml_node> IndiceFigli::Tutti(std::string_view nome)
{
    std::vector<pugi::xml_node> r;
    if (ordinati_.empty() && voci_.size() <= 512) {
        for (const Voce &v : voci_)
            if (StessoNome(v.nome, nome))
                r.push_back(v.nodo);
        return r;
    }
    // Those of one print are sorted by position, so in document order.
    const std::uint32_t impronta = Impronta(nome);
    for (std::size_t k = PrimoOrdinato(impronta); k < ordinati_.size() && ordinati_[k].first == impronta; ++k)
        if (StessoNome(voci_[ordinati_[k].second].nome, nome))
            r.push_back(voci_[ordinati_[k].second].nodo);
    return r;
}

pugi::xml_node IndiceFigli::Primo(std::string_view nome)
{
    // A record's elements in a row; the many of the root through its sorted names.
    if (ordinati_.empty() && voci_.size() <= 512) {
        for (const Voce &v : voci_)
            if (StessoNome(v.nome, nome))
                return v.nodo;
        return {};
    }
    const std::size_t i = Cerca(nome, Impronta(nome));
    return i < voci_.size() ? voci_[i].nodo : pugi::xml_node();
}

QStringList IndiceFigli::NonUsati() const
{
    QStringList r;
    for (std::size_t i = 0; i < voci_.size(); ++i) {
        if (voci_[i].usato)
            continue;
        // A later element of a name already seen is not the one of its name.
        const std::string_view nome(voci_[i].nome);
        bool ripetuto = false;
        for (std::size_t k = 0; k < i && !ripetuto; ++k)
            ripetuto = StessoNome(voci_[k].nome, nome);
        if (!ripetuto)
            r << QString::fromUtf8(nome.data(), qsizetype(nome.size()));
    }
    return r;
}

namespace {

// A leaf of a field table with nested records expanded: the chain of nested records that holds it,
// the field, the array index and the full element name.
struct Foglia {
    std::vector<const Campo *> percorso;
    const Campo *campo;
    int indice;
    std::string nome;
    QString nomeQ;
    std::size_t barra = std::string::npos;   // where a name with a path ("lista/figlio") divides
    std::uint32_t impronta = 0;               // of the name looked up among the record's children
};

void Completa(Foglia &f)
{
    f.barra = f.nome.find('/');
    f.impronta = IndiceFigli::Impronta(std::string_view(f.nome).substr(0, f.barra));
}

// The index suffix of an element name as Campo::nome writes it: the two forms the tables use
// written here, any other through the same printf-style formatting.
void AggiungiIndice(std::string &nome, const char *formato, int indice)
{
    char cifre[16];
    const bool due = std::strcmp(formato, "%02d") == 0;
    if (indice >= 0 && (due || std::strcmp(formato, "%d") == 0)) {
        const auto r = std::to_chars(cifre, cifre + sizeof cifre, indice);
        if (due && r.ptr - cifre == 1)
            nome += '0';
        nome.append(cifre, r.ptr);
        return;
    }
    nome += QString::asprintf(formato, indice).toStdString();
}

// The leaf's name is built in UTF-8 as the table writes it (the elements' names are UTF-8 texts);
// its QString is made once from it.
void AggiungiFoglia(const std::vector<const Campo *> &percorso, const Campo &c, int indice, const std::string &prefisso,
                    std::vector<Foglia> &out)
{
    std::string nome = prefisso;
    nome += c.elemento;
    if (c.conteggio > 0 && c.formatoIndice)
        AggiungiIndice(nome, c.formatoIndice, indice);
    QString nomeQ = QString::fromStdString(nome);
    out.push_back({percorso, &c, indice, std::move(nome), std::move(nomeQ)});
    Completa(out.back());
}

void Espandi(const TabellaCampi &t, std::vector<const Campo *> &percorso, std::string &prefisso,
             std::vector<Foglia> &out)
{
    for (const Campo &c : t.campi) {
        if (c.forma == Forma::Record) {
            if (c.file == NelFile::No)
                continue;
            percorso.push_back(&c);
            const std::size_t lunghezza = prefisso.size();
            prefisso += c.elemento;
            Espandi(*c.sotto, percorso, prefisso, out);
            prefisso.resize(lunghezza);
            percorso.pop_back();
        } else if (c.conteggio > 0) {
            for (int i = 0; i < c.conteggio; ++i)
                AggiungiFoglia(percorso, c, c.primo + i, prefisso, out);
        } else {
            AggiungiFoglia(percorso, c, 0, prefisso, out);
        }
    }
}

const std::vector<Foglia> &Foglie(const TabellaCampi &t)
{
    // The records of a list walk one table after another: the last one is kept at hand, without the
    // lock (the leaves, once made, stay where they are).
    thread_local const TabellaCampi *ultima = nullptr;
    thread_local const std::vector<Foglia> *sueFoglie = nullptr;
    if (ultima == &t)
        return *sueFoglie;
    static std::mutex guardia;
    static std::unordered_map<const TabellaCampi *, std::vector<Foglia>> cache;
    std::lock_guard<std::mutex> lock(guardia);
    auto it = cache.find(&t);
    if (it == cache.end()) {
        std::vector<Foglia> f;
        std::vector<const Campo *> percorso;
        std::string prefisso;
        Espandi(t, percorso, prefisso, f);
        it = cache.emplace(&t, std::move(f)).first;
    }
    ultima = &t;
    sueFoglie = &it->second;
    return it->second;
}

QString Breve(const QString &t)
{
    return t.size() > 40 ? t.left(40) + QStringLiteral("…") : t;
}

QString DoveRecord(const ContestoLettura &ctx)
{
    return ctx.record.isEmpty() ? QStringLiteral("dei dati del progetto") : QStringLiteral("di ") + ctx.record;
}

std::optional<QDateTime> DataOra(const QString &t)
{
    const QString s = t.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    // The program writes dates as day/month/year; a time may follow in other files.
    // Day first also without leading zeros, before any locale form could take "5/3/2024" as 3 May.
    QDate soloData = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
    if (!soloData.isValid())
        soloData = QDate::fromString(s, QStringLiteral("d/M/yyyy"));
    if (soloData.isValid())
        return QDateTime(soloData, QTime(0, 0));
    QDateTime d = QDateTime::fromString(s, Qt::ISODate);
    if (!d.isValid())
        d = QLocale().toDateTime(s, QLocale::ShortFormat);
    if (!d.isValid())
        d = QLocale().toDateTime(s, QLocale::LongFormat);
    if (!d.isValid())
        d = QDateTime::fromString(s, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (!d.isValid())
        if (const auto data = DataDaTesto(s, QLocale()))
            d = QDateTime(*data, QTime(0, 0));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

} // namespace

bool LeggiValore(Forma forma, int lunghezza, const pugi::xml_node &el, void *destinazione, bool rifila,
                 const QString &nome, ContestoLettura &ctx)
{
    // Numbers are read from the document's own UTF-8 text; the text is made a QString only where it
    // is kept or reported.
    const char *grezzo = el.child_value();
    // A number box holds nothing but a number: any other text ("nan", "inf", "12 kW") refuses the file
    // rather than being read as the number it begins with.
    bool nonNumero = false;
    auto numero = [&]() {
        const NumeroLetto n = LeggiNumeroInizialeUtf8(grezzo);
        if (!n.completo) {
            nonNumero = true;
            RifiutaNonNumero(ctx, nome, QString::fromUtf8(grezzo).trimmed());
        }
        return n.valore;
    };
    auto fuori = [&]() {
        if (!nonNumero)
            ctx.Segnala(QStringLiteral("%1: valore «%2» fuori intervallo, ignorato").arg(nome, Breve(QString::fromUtf8(grezzo))));
        return false;
    };
    // The writer puts "1E+39" ("1E+309") for an infinite value: read back as the infinity it stands for,
    // so that a bounded field refuses it and the calculation finds it, rather than keeping the field's
    // default in its place.
    auto infinito = [](double v) { return std::isinf(v) || (std::isfinite(v) && std::fabs(v) > double(std::numeric_limits<float>::max())); };
    const bool numerico = forma == Forma::Integer || forma == Forma::Long || forma == Forma::Single ||
                          forma == Forma::Double || forma == Forma::Immagine;
    const QString testo = numerico ? QString() : QString::fromUtf8(grezzo);
    switch (forma) {
    case Forma::Integer:
    case Forma::Long: {
        const auto v = InteroDaNumero(numero(), forma == Forma::Long);
        if (nonNumero || !v)
            return fuori();
        *static_cast<int *>(destinazione) = *v;
        return true;
    }
    case Forma::Booleano: {
        const auto v = VeritaDaTesto(testo);
        if (!v) {
            ctx.Segnala(QStringLiteral("%1: «%2» non è un valore vero o falso, ignorato").arg(nome, Breve(testo)));
            return false;
        }
        *static_cast<int *>(destinazione) = *v;
        return true;
    }
    case Forma::Single: {
        const double x = numero();
        if (nonNumero)
            return false;
        if (infinito(x)) {
            *static_cast<float *>(destinazione) = std::copysign(std::numeric_limits<float>::infinity(), float(x));
            return true;
        }
        const auto v = SingoloDaNumero(x);
        if (!v)
            return fuori();
        *static_cast<float *>(destinazione) = *v;
        return true;
    }
    case Forma::Double: {
        const double x = numero();
        if (nonNumero)
            return false;
        if (lunghezza == 0 && std::isinf(x)) {
            *static_cast<double *>(destinazione) = x;
            return true;
        }
        const auto v = lunghezza > 0 ? ImportoDaNumero(x, lunghezza) : DoppioDaNumero(x);
        if (!v)
            return fuori();
        *static_cast<double *>(destinazione) = *v;
        return true;
    }
    case Forma::Testo:
        *static_cast<QString *>(destinazione) = rifila ? TestoTagliato(testo) : testo;
        return true;
    case Forma::TestoFisso: {
        const QString t = TestoTagliato(testo);
        if (t.size() > lunghezza)
            ctx.Segnala(QStringLiteral("%1: «%2» tagliato a %3 caratteri").arg(nome, Breve(t)).arg(lunghezza));
        *static_cast<QString *>(destinazione) = TestoLunghezzaFissa(t, lunghezza);
        return true;
    }
    case Forma::Data: {
        // An empty element is a date never set.
        if (testo.trimmed().isEmpty()) {
            *static_cast<QDateTime *>(destinazione) = QDateTime();
            return true;
        }
        const auto d = DataOra(testo);
        if (!d) {
            ctx.Segnala(QStringLiteral("%1: «%2» non è una data, ignorata").arg(nome, Breve(testo)));
            return false;
        }
        *static_cast<QDateTime *>(destinazione) = *d;
        return true;
    }
    case Forma::Immagine: {
        bool scartata = false;
        *static_cast<QByteArray *>(destinazione) = LeggiImmagineDaElemento(el, &scartata);
        if (scartata)
            ctx.Segnala(QStringLiteral("%1: il contenuto non è un'immagine, scartato").arg(nome));
        return true;
    }
    case Forma::Record:
        break;
    }
    return false;
}

namespace {

void RifiutaDataFuoriIntervallo(ContestoLettura &ctx, const QString &nome, const QString &testo)
{
    ctx.rapporto.Rifiuta(QStringLiteral("il campo «%1» %2 vale «%3», una data fuori dall'intervallo dal 01/01/%4 al "
                                        "31/12/%5 che la sua casella accetta")
                             .arg(nome, DoveRecord(ctx), Breve(testo))
                             .arg(PrimoAnnoData)
                             .arg(UltimoAnnoData));
}

OsservatoreCampiLetti osservatore = nullptr;

} // namespace

void ImpostaOsservatoreCampiLetti(OsservatoreCampiLetti o) { osservatore = o; }

void LeggiCampi(const TabellaCampi &tabella, void *record, IndiceFigli &figli, ContestoLettura &ctx,
                const OpzioniCampi &opzioni)
{
    // The ranges the boxes accept hold for what a file brings too.
    const std::optional<DoveCampo> dove = DoveDiTabella(tabella);
    for (const Foglia &f : Foglie(tabella)) {
        if (f.campo->file == NelFile::No)
            continue;
        if (opzioni.saltati && opzioni.saltati->contains(f.nomeQ))
            continue;
        if (osservatore)
            osservatore(tabella, f.nome, f.campo->forma);
        // A name with a path ("temperature_esterne/Mese01") is a child of a list element.
        pugi::xml_node el;
        const std::size_t barra = f.barra;
        if (barra == std::string::npos) {
            el = figli.Trova(f.nome, f.impronta);
        } else if (const pugi::xml_node lista = figli.Trova(std::string_view(f.nome).substr(0, barra), f.impronta)) {
            el = TrovaPercorso(lista, f.nome.c_str() + barra + 1);
        }
        if (!el) {
            // A picture element absent from the file leaves no picture.
            if (f.campo->forma != Forma::Immagine)
                continue;
        }
        void *titolare = record;
        for (const Campo *c : f.percorso)
            titolare = c->accesso(titolare);
        void *dest = static_cast<char *>(f.campo->accesso(titolare)) + f.campo->passo * f.indice;
        const bool rifila = !(opzioni.comeSta && opzioni.comeSta->contains(f.nomeQ));
        if (!LeggiValore(f.campo->forma, f.campo->lunghezza, el, dest, rifila, f.nomeQ, ctx))
            continue;
        const auto testo = [&el] { return QString::fromUtf8(el.child_value()).trimmed(); };
        if (f.campo->forma == Forma::Data) {
            if (!DataAmmessa(static_cast<const QDateTime *>(dest)->date()))
                RifiutaDataFuoriIntervallo(ctx, f.nomeQ, testo());
            continue;
        }
        if (!dove)
            continue;
        if (CampoDataInTesto(*dove, f.nome)) {
            // The day before the first the picker takes is its own "no date".
            const QString t = testo();
            if (const std::optional<QDate> d = DataDaTesto(t, QLocale(QLocale::Italian, QLocale::Italy)))
                if (!DataAmmessa(*d) && *d != QDate(PrimoAnnoData - 1, 12, 31))
                    RifiutaDataFuoriIntervallo(ctx, f.nomeQ, t);
            continue;
        }
        if (const std::optional<Intervallo> iv = IntervalloCampo(*dove, f.nome))
            if (const double v = ValoreCampoLegato({dest, f.campo->forma}); !ValoreAmmesso(*iv, v, f.campo->forma == Forma::Single))
                RifiutaFuoriIntervallo(ctx, f.nomeQ, testo(), *iv);
    }
}

void RifiutaFuoriIntervallo(ContestoLettura &ctx, const QString &nome, const QString &testo, const Intervallo &intervallo)
{
    ctx.rapporto.Rifiuta(QStringLiteral("il campo «%1» %2 vale «%3», fuori dall'intervallo da %4 a %5 che la sua "
                                        "casella accetta")
                             .arg(nome, DoveRecord(ctx), Breve(testo), QString::number(intervallo.minimo),
                                  QString::number(intervallo.massimo)));
}

void RifiutaNonNumero(ContestoLettura &ctx, const QString &nome, const QString &testo)
{
    ctx.rapporto.Rifiuta(QStringLiteral("il campo «%1» %2 vale «%3», che non è un numero: la sua casella accetta "
                                        "solo numeri")
                             .arg(nome, DoveRecord(ctx), Breve(testo)));
}

ElencoLetto RaccogliRecord(const std::vector<pugi::xml_node> &elementi, int massimo, ContestoLettura &ctx,
                           const QString &nomeRecord)
{
    // The records kept, with their numbers; the numbers seen so far by a flag each.
    std::vector<std::pair<int, pugi::xml_node>> perNumero;
    perNumero.reserve(elementi.size());
    std::vector<char> visto(std::size_t(std::max(massimo, 0)) + 1, 0);
    int posizione = 0;
    for (const pugi::xml_node &r : elementi) {
        ++posizione;
        const pugi::xml_node n = r.child("Numero");
        const char *grezzo = n.child_value();
        // The text as a QString only for a note or for what is not a plain number.
        const NumeroLetto letto = LeggiNumeroInizialeUtf8(grezzo);
        // Only a number, and not only blanks: the text is not blank once trimmed.
        const bool semplice = letto.completo && !std::strchr(" \t\n\r", *grezzo);
        const QString testo = semplice ? QString() : TestoNodo(n);
        std::optional<int> numero;
        if (n && (semplice || !testo.trimmed().isEmpty())) {
            // A text that does not begin with a number is unreadable, not slot 0.
            if (letto.completo || letto.valore != 0)
                numero = InteroDaNumero(letto.valore);
            if (numero && !letto.completo)
                ctx.Segnala(QStringLiteral("%1: numero «%2» letto come %3").arg(nomeRecord, Breve(testo)).arg(*numero));
        }
        if (!numero) {
            ctx.Segnala(QStringLiteral("%1 n. %2 dell'elenco scartato: numero «%3» non leggibile")
                            .arg(nomeRecord).arg(posizione).arg(Breve(semplice ? TestoNodo(n) : testo)));
            continue;
        }
        if (*numero < 1 || *numero > massimo) {
            ctx.Segnala(QStringLiteral("%1 con numero %2 scartato: fuori dall'intervallo 1-%3")
                            .arg(nomeRecord).arg(*numero).arg(massimo));
            continue;
        }
        if (std::exchange(visto[std::size_t(*numero)], 1)) {
            ctx.Segnala(QStringLiteral("%1 con numero %2 ripetuto: tenuto il primo, scartati i successivi")
                            .arg(nomeRecord).arg(*numero));
            continue;
        }
        perNumero.emplace_back(*numero, r);
    }
    // In the order of their numbers (each number appears once).
    std::sort(perNumero.begin(), perNumero.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    ElencoLetto e;
    e.record.reserve(perNumero.size());
    int slot = 0;
    for (const auto &[numero, nodo] : perNumero) {
        ++slot;
        if (slot != numero)
            ctx.Segnala(QStringLiteral("%1 con numero %2 spostato al posto %3 per chiudere i vuoti dell'elenco")
                            .arg(nomeRecord).arg(numero).arg(slot));
        e.record.emplace_back(slot, nodo);
        e.mappa.emplace_hint(e.mappa.end(), numero, slot);
    }
    return e;
}

ElencoLetto RaccogliElenco(IndiceFigli &radice, const char *contenitore, const char *nomeRecord, int massimo,
                           ContestoLettura &ctx)
{
    std::vector<pugi::xml_node> elementi;
    for (const pugi::xml_node &c : radice.Tutti(contenitore))
        for (pugi::xml_node r = c.child(nomeRecord); r; r = r.next_sibling(nomeRecord))
            elementi.push_back(r);
    return RaccogliRecord(elementi, massimo, ctx, QString::fromUtf8(nomeRecord));
}

void SegnalaNonLetti(const IndiceFigli &figli, ContestoLettura &ctx, const QString &dove)
{
    for (const QString &n : figli.NonUsati())
        ctx.Segnala(QStringLiteral("elemento sconosciuto «%1» in %2, ignorato").arg(n, dove));
}

namespace {

pugi::xml_node TrovaPassi(const pugi::xml_node &da, const QList<QByteArray> &passi, int i)
{
    if (i == passi.size())
        return da;
    for (pugi::xml_node c = da.child(passi[i].constData()); c; c = c.next_sibling(passi[i].constData()))
        if (pugi::xml_node r = TrovaPassi(c, passi, i + 1))
            return r;
    return {};
}

} // namespace

pugi::xml_node TrovaPercorso(const pugi::xml_node &da, const char *percorso)
{
    return TrovaPassi(da, QByteArray(percorso).split('/'), 0);
}

bool FileSenzaRisultati(const pugi::xml_node &radice)
{
    const pugi::xml_node n = radice.child(ElementoCalcoloNonRiuscito);
    if (!n)
        return false;
    const auto v = VeritaDaTesto(TestoNodo(n));
    return !v || *v != 0;
}
