#include "archive_db/stock_comuni.h"

#include "archive_db/aggiornamento_archivio.h"
#include "archive_db/dati_iniziali.h"
#include "model/dati_climatici.h"
#include "platform/connessione_sql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace {

// ---- sources ---------------------------------------------------------------------------------------

using RigaCsv = QHash<QString, QString>;

// Splits one line of a comma-separated file; a field in double quotes may hold commas and doubled
// quotes.
QStringList CampiCsv(const QString &riga)
{
    QStringList campi;
    QString campo;
    bool traVirgolette = false;
    for (int i = 0; i < riga.size(); ++i) {
        const QChar ch = riga[i];
        if (traVirgolette) {
            if (ch == QLatin1Char('"')) {
                if (i + 1 < riga.size() && riga[i + 1] == QLatin1Char('"')) {
                    campo += ch;
                    ++i;
                } else {
                    traVirgolette = false;
                }
            } else {
                campo += ch;
            }
        } else if (ch == QLatin1Char('"')) {
            traVirgolette = true;
        } else if (ch == QLatin1Char(',')) {
            campi << campo;
            campo.clear();
        } else {
            campo += ch;
        }
    }
    campi << campo;
    return campi;
}

// Rows of a UTF-8 file with a header line, by column name; `colonne` must all be in the header.
std::optional<std::vector<RigaCsv>> LeggiCsv(const QString &file, const QStringList &colonne, QString &errore)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        errore = QStringLiteral("Impossibile leggere \"%1\" (%2).").arg(QDir::toNativeSeparators(file), f.errorString());
        return std::nullopt;
    }
    QStringList righe = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString &r : righe)
        if (r.endsWith(QLatin1Char('\r')))
            r.chop(1);
    while (!righe.isEmpty() && righe.back().isEmpty())
        righe.removeLast();
    if (righe.isEmpty()) {
        errore = QStringLiteral("\"%1\" è vuoto.").arg(QDir::toNativeSeparators(file));
        return std::nullopt;
    }
    const QStringList intestazione = CampiCsv(righe.front());
    for (const QString &c : colonne)
        if (!intestazione.contains(c)) {
            errore = QStringLiteral("\"%1\" non ha la colonna %2.").arg(QDir::toNativeSeparators(file), c);
            return std::nullopt;
        }
    std::vector<RigaCsv> risultato;
    for (int n = 1; n < righe.size(); ++n) {
        const QStringList campi = CampiCsv(righe[n]);
        if (campi.size() != intestazione.size()) {
            errore = QStringLiteral("\"%1\", riga %2: %3 campi invece di %4.")
                         .arg(QDir::toNativeSeparators(file))
                         .arg(n + 1)
                         .arg(campi.size())
                         .arg(intestazione.size());
            return std::nullopt;
        }
        RigaCsv r;
        for (int i = 0; i < campi.size(); ++i)
            r.insert(intestazione[i], campi[i].trimmed());
        risultato.push_back(std::move(r));
    }
    return risultato;
}

std::optional<double> Numero(const QString &testo)
{
    bool ok = false;
    const double v = testo.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// ---- data of the join ------------------------------------------------------------------------------

// Provinces of DPR 412/93 (1993) where a municipality of today's province may be listed when its own
// province has no row of that name: the provinces it was split from, the province of a municipality
// that moved since, and one misspelt code of the source ("MR" for Matera).
const std::map<QString, QStringList> &ProvincePrecedenti()
{
    static const std::map<QString, QStringList> p = {
        {"BI", {"VC"}},        {"VB", {"NO"}},        {"LC", {"CO", "BG"}},  {"LO", {"MI"}},
        {"MB", {"MI"}},        {"RN", {"FO", "PS"}},  {"FC", {"FO"}},        {"PU", {"PS"}},
        {"PO", {"FI"}},        {"FM", {"AP"}},        {"BT", {"BA", "FG"}},  {"KR", {"CZ"}},
        {"VV", {"CZ"}},        {"MT", {"MR"}},        {"UD", {"BL"}},        {"SU", {"CA", "OR", "NU"}},
        {"SS", {"NU"}},        {"NU", {"OR"}},        {"OR", {"NU", "CA"}},  {"CA", {"OR"}},
    };
    return p;
}

// Provinces whose capital the 1977 design-temperature table does not list (created later, or left out
// of it), with the province of the listed capital nearest in a straight line.
const std::map<QString, QString> &RiferimentiTemperatura()
{
    static const std::map<QString, QString> r = {
        {"BI", "VC"}, {"VB", "VA"}, {"LC", "CO"}, {"LO", "MI"}, {"MB", "MI"}, {"RN", "PU"},
        {"PO", "FI"}, {"PT", "FI"}, {"FM", "MC"}, {"BT", "BA"}, {"KR", "CZ"}, {"VV", "CZ"},
        {"IS", "CB"}, {"OR", "NU"}, {"CI", "CA"}, {"VS", "CA"}, {"OT", "NU"}, {"OG", "NU"},
    };
    return r;
}

// The sub-zones of the design-temperature table that name their municipalities: one municipality, or
// a province outside its capital (`comune` null). Their value is that of each of those municipalities
// as the table lists it. The other sub-zones (Alta valle cuneese, Bassa Carnia, ...) name areas whose
// municipalities the decree does not list.
struct SottozonaComuni {
    const char *provincia;
    const char *localita;   // as the table names it
    const char *comune;
};
constexpr SottozonaComuni SottozoneComuni[] = {
    {"UD", "Tarvisio", "TARVISIO"},
    {"CO", "Provincia di Como", nullptr},
    {"PC", "Provincia di Piacenza", nullptr},
};

// The regions of the ISTAT list under the names of the archive's region table.
std::optional<QString> RegioneArchivio(const QString &regioneIstat)
{
    const QString chiave = ChiaveNomeComune(regioneIstat.section(QLatin1Char('/'), 0, 0));
    if (chiave == ChiaveNomeComune(QStringLiteral("Valle d'Aosta")))
        return QStringLiteral("Aosta");
    for (const RegioneIniziale &r : RegioniIniziali())
        if (ChiaveNomeComune(QString::fromUtf8(r.regione)) == chiave)
            return QString::fromUtf8(r.regione);
    return std::nullopt;
}

// The keys of an ISTAT name: the whole name and, for a name in two languages ("Bolzano/Bozen"), its
// first part.
QStringList ChiaviIstat(const QString &nome)
{
    QStringList chiavi{ChiaveNomeComune(nome)};
    if (nome.contains(QLatin1Char('/'))) {
        const QString prima = ChiaveNomeComune(nome.section(QLatin1Char('/'), 0, 0));
        if (!chiavi.contains(prima))
            chiavi << prima;
    }
    return chiavi;
}

struct RigaDpr {
    QString provincia;
    QString comune;
    QString zona;
    double gradiGiorno = 0;
    double altitudine = 0;
    bool usata = false;
    QString nomeOggi;       // today's name, where the decree's list misspells it or has an old one
};

QString ZonaDaGradiGiorno(double gg)
{
    // DPR 412/93 art. 2; the archive recomputes the zone the same way at every opening.
    if (gg <= 600) return QStringLiteral("A");
    if (gg <= 900) return QStringLiteral("B");
    if (gg <= 1400) return QStringLiteral("C");
    if (gg <= 2100) return QStringLiteral("D");
    if (gg <= 3000) return QStringLiteral("E");
    return QStringLiteral("F");
}

QString Testo(double v) { return QString::number(v, 'g', 10); }

class Unione {
public:
    explicit Unione(const QString &cartella) : cartella_(cartella) {}
    EsitoUnioneStock Esegui();

private:
    QString File(const char *nome) const { return cartella_ + QLatin1Char('/') + QLatin1String(nome); }
    bool Comuni();
    bool Sardegna();
    bool Capoluoghi();
    bool Dpr412();
    bool Temperature();
    bool Fallisce(const QString &motivo)
    {
        esito_.errore = motivo;
        return false;
    }

    QString cartella_;
    EsitoUnioneStock esito_;
    std::vector<QString> provinciaIstat_;                 // today's province as the ISTAT list has it
    std::vector<QStringList> chiavi_;
    std::map<QString, int> capoluogoDi_;                  // province -> index of its capital
};

bool Unione::Comuni()
{
    const auto righe = LeggiCsv(File("comuni-istat.csv"),
                                {"codice_istat", "nome", "sigla_provincia", "regione", "codice_catastale"}, esito_.errore);
    if (!righe)
        return false;
    for (const RigaCsv &r : *righe) {
        ComuneStock c;
        c.istat = r.value(QStringLiteral("codice_istat"));
        // A name in two languages ("Bolzano/Bozen") keeps its Italian part, the name the decrees use.
        c.comune = r.value(QStringLiteral("nome")).section(QLatin1Char('/'), 0, 0).trimmed().toUpper();
        c.provincia = r.value(QStringLiteral("sigla_provincia"));
        c.codiceCatasto = r.value(QStringLiteral("codice_catastale"));
        const auto regione = RegioneArchivio(r.value(QStringLiteral("regione")));
        if (!regione)
            return Fallisce(QStringLiteral("Regione sconosciuta nell'elenco ISTAT: %1").arg(r.value(QStringLiteral("regione"))));
        c.regione = *regione;
        if (c.istat.size() != 6 || c.comune.isEmpty() || c.codiceCatasto.size() != 4)
            return Fallisce(QStringLiteral("Riga non valida nell'elenco ISTAT: %1 %2").arg(c.istat, c.comune));
        provinciaIstat_.push_back(c.provincia);
        chiavi_.push_back(ChiaviIstat(r.value(QStringLiteral("nome"))));
        esito_.comuni.push_back(std::move(c));
    }
    return true;
}

// Sardinia's provinces of 2016 on are not those of the archive's table (the eight of 2005-2016): each
// municipality gets back the province it had then.
bool Unione::Sardegna()
{
    const auto righe = LeggiCsv(File("sardegna-2005-2016.csv"), {"sigla", "comune"}, esito_.errore);
    if (!righe)
        return false;
    QHash<QString, QString> provincia;
    for (const RigaCsv &r : *righe)
        provincia.insert(ChiaveNomeComune(r.value(QStringLiteral("comune"))), r.value(QStringLiteral("sigla")));
    QSet<QString> trovati;
    for (std::size_t i = 0; i < esito_.comuni.size(); ++i) {
        ComuneStock &c = esito_.comuni[i];
        if (c.regione != QLatin1String("Sardegna"))
            continue;
        const auto it = provincia.constFind(chiavi_[i].front());
        if (it != provincia.constEnd()) {
            c.provincia = it.value();
            trovati.insert(it.key());
        } else if (c.provincia == QLatin1String("SU")) {
            c.provincia = QStringLiteral("CA");
        }
    }
    for (auto it = provincia.constBegin(); it != provincia.constEnd(); ++it)
        if (!trovati.contains(it.key()))
            return Fallisce(QStringLiteral("Comune sardo non trovato nell'elenco ISTAT: %1").arg(it.key()));
    QSet<QString> sigle;
    for (const ProvinciaIniziale &p : ProvinceIniziali())
        sigle.insert(QString::fromLatin1(p.sigla));
    for (const ComuneStock &c : esito_.comuni)
        if (!sigle.contains(c.provincia))
            return Fallisce(QStringLiteral("Provincia %1 di %2 assente dalla tabella delle province").arg(c.provincia, c.comune));
    return true;
}

bool Unione::Capoluoghi()
{
    const auto righe = LeggiCsv(File("capoluoghi.csv"), {"sigla", "comune"}, esito_.errore);
    if (!righe)
        return false;
    for (const RigaCsv &r : *righe) {
        const QString sigla = r.value(QStringLiteral("sigla"));
        const QString chiave = ChiaveNomeComune(r.value(QStringLiteral("comune")));
        int trovato = -1;
        for (std::size_t i = 0; i < esito_.comuni.size(); ++i)
            if (esito_.comuni[i].provincia == sigla && chiavi_[i].contains(chiave)) {
                if (trovato >= 0)
                    return Fallisce(QStringLiteral("Capoluogo ambiguo: %1 (%2)").arg(r.value(QStringLiteral("comune")), sigla));
                trovato = int(i);
            }
        if (trovato < 0)
            return Fallisce(QStringLiteral("Capoluogo non trovato: %1 (%2)").arg(r.value(QStringLiteral("comune")), sigla));
        if (capoluogoDi_.count(sigla))
            return Fallisce(QStringLiteral("Due capoluoghi per la provincia %1").arg(sigla));
        capoluogoDi_[sigla] = trovato;
        esito_.comuni[std::size_t(trovato)].capoluogo = true;
    }
    for (const ProvinciaIniziale &p : ProvinceIniziali())
        if (!capoluogoDi_.count(QString::fromLatin1(p.sigla)))
            return Fallisce(QStringLiteral("Manca il capoluogo della provincia %1").arg(QString::fromLatin1(p.sigla)));
    return true;
}

bool Unione::Dpr412()
{
    const auto righe = LeggiCsv(File("dpr412-gradi-giorno.csv"), {"pr", "z", "gr-g", "alt", "comune"}, esito_.errore);
    if (!righe)
        return false;
    std::vector<RigaDpr> dpr;
    dpr.reserve(righe->size());
    for (const RigaCsv &r : *righe) {
        const auto gg = Numero(r.value(QStringLiteral("gr-g")));
        const auto alt = Numero(r.value(QStringLiteral("alt")));
        if (!gg || !alt)
            return Fallisce(QStringLiteral("Riga non valida nel DPR 412/93: %1").arg(r.value(QStringLiteral("comune"))));
        dpr.push_back({r.value(QStringLiteral("pr")), r.value(QStringLiteral("comune")), r.value(QStringLiteral("z")), *gg, *alt, false, {}});
    }
    // Rows of the decree's list that carry a misspelt or an old name of a municipality that is still
    // the same one: each is read under today's name, and must be there.
    const auto nomi = LeggiCsv(File("dpr412-nomi.csv"), {"pr", "comune_dpr", "comune_oggi", "motivo"}, esito_.errore);
    if (!nomi)
        return false;
    QStringList letti;
    for (const RigaCsv &n : *nomi) {
        const QString chiave = ChiaveNomeComune(n.value(QStringLiteral("comune_dpr")));
        std::vector<RigaDpr *> trovate;
        for (RigaDpr &d : dpr)
            if (d.provincia == n.value(QStringLiteral("pr")) && ChiaveNomeComune(d.comune) == chiave)
                trovate.push_back(&d);
        if (trovate.size() != 1)
            return Fallisce(QStringLiteral("dpr412-nomi.csv: %1 (%2) non è una sola riga del DPR 412/93")
                                .arg(n.value(QStringLiteral("comune_dpr")), n.value(QStringLiteral("pr"))));
        trovate.front()->nomeOggi = n.value(QStringLiteral("comune_oggi"));
        letti << QStringLiteral("%1 %2: letto come %3 (%4)")
                     .arg(n.value(QStringLiteral("pr")), n.value(QStringLiteral("comune_dpr")),
                          n.value(QStringLiteral("comune_oggi")).toUpper(), n.value(QStringLiteral("motivo")));
    }
    // Province -> name key -> rows.
    QHash<QString, QHash<QString, std::vector<int>>> indice;
    for (std::size_t i = 0; i < dpr.size(); ++i)
        indice[dpr[i].provincia][ChiaveNomeComune(dpr[i].nomeOggi.isEmpty() ? dpr[i].comune : dpr[i].nomeOggi)].push_back(int(i));

    QStringList senzaDati, ambigui, zoneDiverse;
    for (std::size_t i = 0; i < esito_.comuni.size(); ++i) {
        ComuneStock &c = esito_.comuni[i];
        QStringList province{provinciaIstat_[i]};
        const auto precedenti = ProvincePrecedenti().find(provinciaIstat_[i]);
        if (precedenti != ProvincePrecedenti().end())
            province << precedenti->second;
        std::vector<int> candidati;
        for (const QString &p : province) {
            const auto perNome = indice.constFind(p);
            if (perNome == indice.constEnd())
                continue;
            for (const QString &k : chiavi_[i])
                for (int n : perNome->value(k))
                    if (std::find(candidati.begin(), candidati.end(), n) == candidati.end())
                        candidati.push_back(n);
            if (!candidati.empty())
                break;
        }
        const QString chi = QStringLiteral("%1 %2 (%3)").arg(c.istat, c.comune, c.provincia);
        if (candidati.empty()) {
            senzaDati << QStringLiteral("%1: nessuna riga con questo nome nelle province %2 (comune istituito, fuso o "
                                        "rinominato dopo il 1993)")
                             .arg(chi, province.join(QStringLiteral(", ")));
            continue;
        }
        bool diversi = false;
        for (int n : candidati) {
            dpr[std::size_t(n)].usata = true;
            const RigaDpr &a = dpr[std::size_t(candidati.front())], &b = dpr[std::size_t(n)];
            diversi |= a.gradiGiorno != b.gradiGiorno || a.altitudine != b.altitudine;
        }
        if (diversi) {
            QStringList valori;
            for (int n : candidati)
                valori << QStringLiteral("%1 %2 GG %3 m").arg(dpr[std::size_t(n)].provincia, Testo(dpr[std::size_t(n)].gradiGiorno),
                                                              Testo(dpr[std::size_t(n)].altitudine));
            ambigui << QStringLiteral("%1: righe con lo stesso nome e valori diversi (%2)").arg(chi, valori.join(QStringLiteral("; ")));
            continue;
        }
        const RigaDpr &d = dpr[std::size_t(candidati.front())];
        c.gradiGiorno = d.gradiGiorno;
        c.altitudine = d.altitudine;
        c.zonaClimatica = ZonaDaGradiGiorno(d.gradiGiorno);
        c.periodoRiscaldamento = GiorniRiscaldamentoZona(c.zonaClimatica);
        if (d.zona != c.zonaClimatica)
            zoneDiverse << QStringLiteral("%1: zona %2 nell'allegato, %3 dai %4 gradi giorno (scritta %3)")
                               .arg(chi, d.zona, c.zonaClimatica, Testo(d.gradiGiorno));
    }
    QStringList nonUsate;
    for (const RigaDpr &d : dpr)
        if (!d.usata)
            nonUsate << QStringLiteral("%1 %2: %3 GG, %4 m").arg(d.provincia, d.comune, Testo(d.gradiGiorno), Testo(d.altitudine));

    esito_.senzaDatiDpr412 = int(senzaDati.size() + ambigui.size());
    QStringList &r = esito_.rapporto;
    r << QStringLiteral("Comuni senza dati del DPR 412/93 (zona, gradi giorno e altitudine lasciati vuoti): %1")
             .arg(esito_.senzaDatiDpr412);
    r << QString() << QStringLiteral("== Nessuna riga del DPR 412/93 con lo stesso nome (%1)").arg(senzaDati.size()) << senzaDati;
    r << QString() << QStringLiteral("== Più righe del DPR 412/93 con lo stesso nome e valori diversi (%1)").arg(ambigui.size())
      << ambigui;
    r << QString() << QStringLiteral("== Righe del DPR 412/93 lette con il nome di oggi (%1: dpr412-nomi.csv)").arg(letti.size())
      << letti;
    r << QString() << QStringLiteral("== Zona dell'allegato diversa da quella dei gradi giorno (%1)").arg(zoneDiverse.size())
      << zoneDiverse;
    r << QString()
      << QStringLiteral("== Righe del DPR 412/93 che nessun comune dell'elenco ISTAT ha preso (%1: comuni fusi, soppressi "
                        "o rinominati)")
             .arg(nonUsate.size())
      << nonUsate;
    return true;
}

bool Unione::Temperature()
{
    const auto righe = LeggiCsv(File("design-winter-temperatures.csv"), {"province", "location", "kind", "design_temp_c"},
                                esito_.errore);
    if (!righe)
        return false;
    std::map<QString, std::optional<double>> elencate;   // province -> value of its listed capital
    for (const RigaCsv &r : *righe)
        if (r.value(QStringLiteral("kind")) == QLatin1String("capoluogo"))
            elencate[r.value(QStringLiteral("province"))] = Numero(r.value(QStringLiteral("design_temp_c")));

    QStringList riferimenti, senza;
    std::map<QString, QString> riferimento;   // province -> province of the listed capital it uses
    for (const ProvinciaIniziale &p : ProvinceIniziali()) {
        const QString sigla = QString::fromLatin1(p.sigla);
        if (elencate.count(sigla)) {
            riferimento[sigla] = sigla;
            continue;
        }
        const auto it = RiferimentiTemperatura().find(sigla);
        if (it == RiferimentiTemperatura().end() || !elencate.count(it->second))
            return Fallisce(QStringLiteral("Nessun capoluogo di riferimento per la temperatura di progetto della provincia %1").arg(sigla));
        riferimento[sigla] = it->second;
        const ComuneStock &cap = esito_.comuni[std::size_t(capoluogoDi_.at(it->second))];
        riferimenti << QStringLiteral("%1: dal capoluogo elencato più vicino, %2 (%3)").arg(sigla, cap.comune, it->second);
    }
    struct ValoreSottozona {
        const SottozonaComuni *z;
        double valore;
        int comuni = 0;
    };
    std::vector<ValoreSottozona> sottozone;
    for (const SottozonaComuni &z : SottozoneComuni) {
        std::optional<double> valore;
        for (const RigaCsv &r : *righe)
            if (r.value(QStringLiteral("kind")) == QLatin1String("sottozona") &&
                r.value(QStringLiteral("province")) == QLatin1String(z.provincia) &&
                r.value(QStringLiteral("location")) == QString::fromUtf8(z.localita))
                valore = Numero(r.value(QStringLiteral("design_temp_c")));
        if (!valore)
            return Fallisce(QStringLiteral("design-winter-temperatures.csv: nessun valore per la sottozona %1 (%2)")
                                .arg(QString::fromUtf8(z.localita), QLatin1String(z.provincia)));
        sottozone.push_back({&z, *valore});
    }
    auto sottozonaDi = [&sottozone](const ComuneStock &c) -> ValoreSottozona * {
        for (ValoreSottozona &v : sottozone)
            if (c.provincia == QLatin1String(v.z->provincia) &&
                (v.z->comune ? c.comune == QLatin1String(v.z->comune) : !c.capoluogo))
                return &v;
        return nullptr;
    };
    for (ComuneStock &c : esito_.comuni) {
        if (ValoreSottozona *v = sottozonaDi(c)) {
            c.temperaturaEsterna = v->valore;
            ++v->comuni;
            continue;
        }
        const QString &rif = riferimento.at(c.provincia);
        const std::optional<double> valore = elencate.at(rif);
        const ComuneStock &cap = esito_.comuni[std::size_t(capoluogoDi_.at(rif))];
        if (&cap == &c) {
            c.temperaturaEsterna = valore;
        } else if (valore && c.altitudine && cap.altitudine) {
            c.temperaturaEsterna = TemperaturaCorretta(*valore, *c.altitudine, *cap.altitudine);
        }
        if (!c.temperaturaEsterna) {
            ++esito_.senzaTemperatura;
            senza << QStringLiteral("%1 %2 (%3): %4").arg(c.istat, c.comune, c.provincia,
                                                          !valore ? QStringLiteral("il riferimento %1 non ha valore").arg(cap.comune)
                                                          : !c.altitudine ? QStringLiteral("altitudine sconosciuta")
                                                                          : QStringLiteral("altitudine del riferimento sconosciuta"));
        }
    }
    QStringList righeSottozone;
    for (const ValoreSottozona &v : sottozone) {
        if (v.comuni == 0)
            return Fallisce(QStringLiteral("Nessun comune per la sottozona %1 (%2)")
                                .arg(QString::fromUtf8(v.z->localita), QLatin1String(v.z->provincia)));
        righeSottozone << QStringLiteral("%1 (%2): %3 a %4 comuni").arg(QString::fromUtf8(v.z->localita),
                                                                        QLatin1String(v.z->provincia), Testo(v.valore)).arg(v.comuni);
    }
    QStringList &r = esito_.rapporto;
    r << QString() << QStringLiteral("== Temperatura esterna di progetto (DPR 1052/77): sottozone che nominano i loro comuni (%1)")
                          .arg(righeSottozone.size())
      << righeSottozone;
    r << QString() << QStringLiteral("== Temperatura esterna di progetto (DPR 1052/77): province senza capoluogo nella tabella (%1)")
                          .arg(riferimenti.size())
      << riferimenti;
    r << QString() << QStringLiteral("== Comuni senza temperatura esterna di progetto (%1)").arg(senza.size()) << senza;
    return true;
}

EsitoUnioneStock Unione::Esegui()
{
    if (Comuni() && Sardegna() && Capoluoghi() && Dpr412() && Temperature()) {
        esito_.rapporto.prepend(QString());
        esito_.rapporto.prepend(QStringLiteral("Comuni dell'elenco ISTAT: %1").arg(esito_.comuni.size()));
    }
    return std::move(esito_);
}

QString Id(const char *nome) { return IdentificatoreSQL(QString::fromUtf8(nome)); }

QVariant Reale(const std::optional<double> &v) { return v ? RealePerArchivio(float(*v)) : NullNumero(); }
QVariant TestoONull(const QString &t) { return t.isEmpty() ? NullTesto() : QVariant(t); }

bool ScriviComuni(ConnessioneSQL &c, const std::vector<ComuneStock> &comuni, QString &errore)
{
    static const char *const colonne[] = {"Comune", "Provincia", "regione", "Capoluogo", "CodiceCatasto",
                                          "Altitudine", "ZonaClimatica", "PeriodoRiscaldamento", "GradiGiorno",
                                          "TemperaturaEsterna", "nascondi", "Istat"};
    QStringList nomi, segnaposti;
    for (const char *n : colonne) {
        nomi << Id(n);
        segnaposti << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO \"DatiClimatici\" (%1) VALUES (%2)")
                            .arg(nomi.join(QStringLiteral(", ")), segnaposti.join(QStringLiteral(", ")));
    TransazioneSQL transazione(c);
    if (!transazione.Iniziata()) {
        errore = c.UltimoErrore();
        return false;
    }
    for (const ComuneStock &m : comuni)
        if (!c.Esegui(sql, {m.comune, m.provincia, m.regione, SiNoPerArchivio(m.capoluogo), m.codiceCatasto,
                            Reale(m.altitudine), TestoONull(m.zonaClimatica), Reale(m.periodoRiscaldamento),
                            Reale(m.gradiGiorno), Reale(m.temperaturaEsterna), SiNoPerArchivio(false), m.istat})) {
            errore = QStringLiteral("%1: %2").arg(m.comune, c.UltimoErrore());
            return false;
        }
    if (!transazione.Conferma()) {
        errore = c.UltimoErrore();
        return false;
    }
    return true;
}

bool ScriviTesto(const QString &file, const QString &testo, QString &errore)
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(testo.toUtf8()) < 0 || !f.flush()) {
        errore = QStringLiteral("Impossibile scrivere \"%1\" (%2).").arg(QDir::toNativeSeparators(file), f.errorString());
        return false;
    }
    return true;
}

} // namespace

QString ChiaveNomeComune(const QString &nome)
{
    // Accents go with their letter's decomposition; every other mark (apostrophe, point, hyphen,
    // blank, slash) only separates words.
    const QString scomposto = nome.normalized(QString::NormalizationForm_D).toUpper();
    QStringList parole;
    QString parola;
    for (const QChar ch : scomposto) {
        if (ch.category() == QChar::Mark_NonSpacing)
            continue;
        if (ch.isLetterOrNumber()) {
            parola += ch;
        } else if (!parola.isEmpty()) {
            parole << parola;
            parola.clear();
        }
    }
    if (!parola.isEmpty())
        parole << parola;
    for (QString &p : parole) {
        if (p == QLatin1String("S") || p == QLatin1String("SANTA") || p == QLatin1String("SANTO") ||
            p == QLatin1String("SANT"))
            p = QStringLiteral("SAN");
        else if (p == QLatin1String("D"))
            p = QStringLiteral("DI");
        // The old spelling of the same sound: "BAJARDO" is "BAIARDO", "JONICO" is "IONICO".
        p.replace(QLatin1Char('J'), QLatin1Char('I'));
    }
    return parole.join(QString());
}

std::optional<double> GiorniRiscaldamentoZona(const QString &zona)
{
    // The zone's conventional season (DPR 412/93 art. 9; zone F by UNI/TS 11300-1).
    const QString z = zona.trimmed().toUpper();
    if (z.size() != 1 || z[0] < QLatin1Char('A') || z[0] > QLatin1Char('F'))
        return std::nullopt;
    return double(StagioneConvenzionaleZona(z[0].unicode() - 'A' + 1).giorni);
}

double TemperaturaCorretta(double temperaturaRiferimento, double altitudine, double altitudineRiferimento)
{
    const double differenza = altitudine - altitudineRiferimento;
    const double gradi = std::floor(std::fabs(differenza) / 200);
    return differenza >= 0 ? temperaturaRiferimento - gradi : temperaturaRiferimento + gradi;
}

EsitoUnioneStock UnisciFontiStock(const QString &cartella) { return Unione(cartella).Esegui(); }

bool GeneraArchivioStock(const QString &cartella, const QString &file, const QString &fileRapporto, QString &errore)
{
    const EsitoUnioneStock unione = UnisciFontiStock(cartella);
    if (!unione.errore.isEmpty()) {
        errore = unione.errore;
        return false;
    }
    const QFileInfo info(file);
    if (!QDir().mkpath(info.absolutePath())) {
        errore = QStringLiteral("Impossibile creare la cartella \"%1\".").arg(QDir::toNativeSeparators(info.absolutePath()));
        return false;
    }
    const QString provvisorio = info.absoluteFilePath() + QStringLiteral(".generazione");
    QFile::remove(provvisorio);
    QFile::remove(provvisorio + QStringLiteral("-journal"));
    {
        ConnessioneSQL c;
        if (!c.ApriSQLite(provvisorio, ConnessioneSQL::ModoFile::Crea)) {
            errore = c.UltimoErrore();
            return false;
        }
        // The schema, regions, provinces and air gaps of a new archive, at the current version.
        EsitoAggiornamento esito = AggiornaArchivio(c);
        bool ok = esito.riuscito();
        if (ok)
            ok = ScriviComuni(c, unione.comuni, errore);
        if (ok) {
            // The invariants of every opening, which must find nothing to correct in what was written.
            esito = AggiornaArchivio(c);
            ok = esito.riuscito();
        }
        if (!esito.riuscito())
            errore = esito.fallite.join(QStringLiteral("; "));
        if (ok && !c.Esegui(QStringLiteral("VACUUM"))) {
            errore = c.UltimoErrore();
            ok = false;
        }
        c.Chiudi();
        if (!ok) {
            QFile::remove(provvisorio);
            return false;
        }
    }
    // Replaces the previous stock in one step, so a reader never sees a partial file.
    std::error_code e;
    std::filesystem::rename(provvisorio.toStdString(), info.absoluteFilePath().toStdString(), e);
    if (e) {
        QFile::remove(provvisorio);
        errore = QStringLiteral("Impossibile scrivere \"%1\".").arg(QDir::toNativeSeparators(file));
        return false;
    }
    return fileRapporto.isEmpty() || ScriviTesto(fileRapporto, unione.rapporto.join(QLatin1Char('\n')) + QLatin1Char('\n'), errore);
}
