#include "archive_db/schema_archivio.h"

#include "platform/connessione_sql.h"

namespace {

using T = TipoColonna;

void Mensili(std::vector<ColonnaArchivio> &c, const QString &prefisso)
{
    for (const QString &mese : ChiaviMesi())
        c.push_back({prefisso + mese, T::Reale});
}

void Reali(std::vector<ColonnaArchivio> &c, std::initializer_list<const char *> nomi)
{
    for (const char *n : nomi)
        c.push_back({QString::fromUtf8(n), T::Reale});
}

void Interi(std::vector<ColonnaArchivio> &c, std::initializer_list<const char *> nomi)
{
    for (const char *n : nomi)
        c.push_back({QString::fromUtf8(n), T::Intero});
}

ColonnaArchivio C(const char *nome, TipoColonna tipo, int lunghezza = 0)
{
    return {QString::fromUtf8(nome), tipo, lunghezza};
}

TabellaArchivio DatiClimatici()
{
    TabellaArchivio t{QStringLiteral("DatiClimatici"), QStringLiteral("ID"), {}};
    auto &c = t.colonne;
    c = {C("ID", T::Contatore), C("Comune", T::Testo, 255), C("Provincia", T::Testo, 2), C("regione", T::Testo, 50),
         C("Capoluogo", T::SiNo), C("CodiceCatasto", T::Testo, 4), C("Altitudine", T::Reale),
         C("ZonaClimatica", T::Testo, 1)};
    Reali(c, {"PeriodoRiscaldamento", "GradiGiorno", "TemperaturaEsterna", "UmRelEst", "VelocitaVento", "Latitudine",
              "Longitudine"});
    for (const char *p : {"Te_", "Pres_", "Irr_dif_", "Irr_dir_", "Irr_S_", "Irr_SO-SE_", "Irr_E-O_", "Irr_NO-NE_",
                          "Irr_N_"})
        Mensili(c, QString::fromLatin1(p));
    Reali(c, {"TemperaturaMassimaEstiva", "AmpiezzaMassimaEstiva", "ZonaVento"});
    c.push_back(C("RegioneVento", T::Testo, 1));
    Reali(c, {"Popolazione"});
    c.push_back(C("ProvinciaRiferimento1", T::Testo, 2));
    c.push_back(C("ProvinciaRiferimento2", T::Testo, 2));
    c.push_back(C("ZonaGeografica", T::Intero));
    c.push_back(C("CAP", T::Testo, 5));
    c.push_back(C("immagine", T::Immagine));
    c.push_back(C("nascondi", T::SiNo));
    c.push_back(C("Istat", T::Testo, 6));
    Reali(c, {"TemperaturaEsternaMediaAnnuale"});
    Mensili(c, QStringLiteral("Escursione_"));
    c.push_back(C("SiglaProvinciaVicina", T::Testo, 2));
    Reali(c, {"Gradiente_temperatura", "Te_media_annua", "lat", "lng", "lat_UNI2016", "lng_UNI2016",
              "lat_UNI2016_gradi", "lat_UNI2016_minuti", "lat_UNI2016_secondi", "lng_UNI2016_gradi",
              "lng_UNI2016_minuti", "lng_UNI2016_secondi", "Altitudine_UNI2016"});
    Mensili(c, QStringLiteral("VelVen_"));
    Reali(c, {"VelVen_media", "VelVen_zona"});
    c.push_back(C("VelVen_direzione", T::Testo, 4));
    return t;
}

// The material columns shared by `Materiali` and `Strati`.
void ProprietaMateriale(std::vector<ColonnaArchivio> &c)
{
    Reali(c, {"densità", "permeabilità1", "permeabilità2", "conducibilità", "capacità_termica", "resistenza_vapore",
              "maggiorazione", "conduttanza"});
}

TabellaArchivio Materiali()
{
    TabellaArchivio t{QStringLiteral("Materiali"), QStringLiteral("ID_materiale"), {}};
    auto &c = t.colonne;
    c = {C("ID_materiale", T::Contatore), C("tipologia", T::Testo, 50), C("Descrizione", T::Memo)};
    ProprietaMateriale(c);
    c.push_back(C("immagine", T::Immagine));
    c.push_back(C("pattern", T::Intero));
    c.push_back(C("customPattern", T::Immagine));
    c.push_back(C("nascondi", T::SiNo));
    return t;
}

TabellaArchivio Strati()
{
    TabellaArchivio t{QStringLiteral("Strati"), QStringLiteral("ID_strato"), {}};
    auto &c = t.colonne;
    c = {C("ID_strato", T::Contatore), C("ID_struttura_edilizia", T::Intero), C("Posizione", T::Intero),
         C("Spessore", T::Reale), C("resistenza_termica", T::Reale), C("tipologia", T::Testo, 50),
         C("Descrizione", T::Memo)};
    ProprietaMateriale(c);
    c.push_back(C("pattern", T::Intero));
    c.push_back(C("customPattern", T::Immagine));
    c.push_back(C("calcola_massa_superficiale", T::SiNo));
    return t;
}

void Serramento(std::vector<ColonnaArchivio> &c, int n)
{
    const QString s = QString::number(n);
    for (const char *nome : {"area_vetro", "spessore_vetro", "trasm_vetro", "area_telaio", "spessore_telaio",
                             "trasm_telaio", "res_inter", "n_vetri", "perimetro_vetro", "trasm_lineica"})
        c.push_back({QString::fromLatin1(nome) + s, qstrcmp(nome, "n_vetri") == 0 ? T::Intero : T::Reale});
}

TabellaArchivio StruttureEdilizie()
{
    TabellaArchivio t{QStringLiteral("StruttureEdilizie"), QStringLiteral("ID_struttura_edilizia"), {}};
    auto &c = t.colonne;
    c = {C("ID_struttura_edilizia", T::Contatore), C("tipologia", T::Testo, 50), C("Descrizione", T::Memo)};
    Reali(c, {"adduttanza_interna", "adduttanza_esterna", "trasmittanza", "resistenza_termica", "massa_frontale",
              "spessore_totale"});
    c.push_back(C("tipos", T::Testo, 1));
    Reali(c, {"emissività"});
    Interi(c, {"nserr"});
    Reali(c, {"resistenza_interspazio", "resistenza_tapparella"});
    Serramento(c, 1);
    Serramento(c, 2);
    Reali(c, {"area_pannello1", "area_pannello2", "trasm_pannello1", "trasm_pannello2", "trasm_lin_pannello1",
              "trasm_lin_pannello2", "perimetro_pannello1", "perimetro_pannello2"});
    c.push_back(C("immagine", T::Immagine));
    c.push_back(C("nascondi", T::SiNo));
    Reali(c, {"trasmittanza_vetrata1", "trasmittanza_vetrata2"});
    Interi(c, {"tipo_telaio1", "tipo_telaio2", "tipo_vetrata1", "tipo_vetrata2", "tipo_emiss1", "tipo_emiss2",
               "tipo_dimensioni1", "tipo_dimensioni2", "tipo_gas1", "tipo_gas2"});
    Reali(c, {"resistenza_termica_sup_esterna", "resistenza_termica_sup_interna", "Ci", "Yie"});
    return t;
}

TabellaArchivio PontiTermici()
{
    TabellaArchivio t{QStringLiteral("PontiTermici"), QStringLiteral("ID_ponte_termico"), {}};
    auto &c = t.colonne;
    c = {C("ID_ponte_termico", T::Contatore), C("tipologia", T::Testo, 50), C("Descrizione", T::Memo)};
    Reali(c, {"R_parete1", "R_parete2", "s1", "s2", "l1", "l2", "trasm_lin", "A", "cond_met", "spes_met"});
    c.push_back(C("nascondi", T::SiNo));
    c.push_back(C("immagine", T::Immagine));
    return t;
}

TabellaArchivio Generatori()
{
    TabellaArchivio t{QStringLiteral("Generatori"), QStringLiteral("ID_generatore"), {}};
    auto &c = t.colonne;
    c = {C("ID_generatore", T::Contatore), C("Marca", T::Testo, 50), C("Modello", T::Memo)};
    Interi(c, {"Tipo", "TipoCombustione"});
    Reali(c, {"PotenzaNom", "Pd", "Pf", "Pfbs", "Rend100", "Rend30", "PotenzaAusiliariElettrici", "TempFluido", "COP"});
    Interi(c, {"FluidoTermovettore", "TipoPompaCalore"});
    c.push_back(C("Combustibile", T::Testo, 50));
    c.push_back(C("nascondi", T::SiNo));
    c.push_back(C("immagine", T::Immagine));
    Interi(c, {"TipologiaGenerazione", "TipoCombustibile"});
    // A heat pump's kind, which rates its declared point; an archive without it gains it empty.
    Interi(c, {"TipologiaSistema"});
    return t;
}

std::vector<TabellaArchivio> CostruisciTabelle()
{
    std::vector<TabellaArchivio> t;
    t.push_back(DatiClimatici());
    t.push_back(Materiali());
    t.push_back(StruttureEdilizie());
    t.push_back(Strati());
    t.push_back(PontiTermici());
    t.push_back(Generatori());
    t.push_back({QStringLiteral("TabellaRegioni"), QStringLiteral("ID_regione"),
                 {C("ID_regione", T::Contatore), C("Regione", T::Testo, 200), C("immagine", T::Immagine)}});
    t.push_back({QStringLiteral("TabellaProvince"), QStringLiteral("ID_provincia"),
                 {C("ID_provincia", T::Contatore), C("Provincia", T::Testo, 200), C("Sigla", T::Testo, 2),
                  C("immagine", T::Immagine)}});
    return t;
}

} // namespace

const ColonnaArchivio *TabellaArchivio::colonna(const QString &nome) const
{
    for (const ColonnaArchivio &c : colonne)
        if (c.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QStringList TabellaArchivio::nomiColonne() const
{
    QStringList nomi;
    for (const ColonnaArchivio &c : colonne)
        nomi << c.nome;
    return nomi;
}

const std::vector<TabellaArchivio> &TabelleArchivio()
{
    static const std::vector<TabellaArchivio> tabelle = CostruisciTabelle();
    return tabelle;
}

const TabellaArchivio *TabellaArchivioDaNome(const QString &nome)
{
    for (const TabellaArchivio &t : TabelleArchivio())
        if (t.nome == nome)
            return &t;
    return nullptr;
}

const QStringList &ChiaviMesi()
{
    static const QStringList mesi = {"gen", "feb", "mar", "apr", "mag", "giu",
                                     "lug", "ago", "set", "ott", "nov", "dic"};
    return mesi;
}

const std::vector<ColonnaRicerca> &ColonneRicerca()
{
    static const std::vector<ColonnaRicerca> colonne = {
        {QStringLiteral("DatiClimatici"), QStringLiteral("Comune_ricerca"), QStringLiteral("Comune")},
        {QStringLiteral("Materiali"), QStringLiteral("Descrizione_ricerca"), QStringLiteral("Descrizione")},
    };
    return colonne;
}

namespace {

// Latin letters whose mark is no combining character of their own (a stroke, a bar) and ligatures.
QString LetteraSemplice(char16_t c)
{
    switch (c) {
    case u'Ø': case u'ø': return QStringLiteral("o");
    case u'Đ': case u'đ': case u'Ð': case u'ð': return QStringLiteral("d");
    case u'Ł': case u'ł': case u'Ŀ': case u'ŀ': return QStringLiteral("l");
    case u'Ħ': case u'ħ': return QStringLiteral("h");
    case u'Ŧ': case u'ŧ': return QStringLiteral("t");
    case u'ı': return QStringLiteral("i");
    case u'ß': return QStringLiteral("ss");
    case u'Æ': case u'æ': return QStringLiteral("ae");
    case u'Œ': case u'œ': return QStringLiteral("oe");
    default: return {};
    }
}

qsizetype Posizione(const QStringList &nomi, const QString &nome)
{
    for (qsizetype i = 0; i < nomi.size(); ++i)
        if (nomi[i].compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

class SchemaArchivio final : public SchemaScrittura {
public:
    explicit SchemaArchivio(const QStringList &derivate)
    {
        for (const ColonnaRicerca &r : ColonneRicerca())
            if (derivate.contains(r.tabella + QLatin1Char('.') + r.colonna))
                derivate_.push_back(r);
    }

    int LunghezzaTesto(const QString &tabella, const QString &colonna) const override
    {
        for (const TabellaArchivio &t : TabelleArchivio())
            if (t.nome.compare(tabella, Qt::CaseInsensitive) == 0) {
                const ColonnaArchivio *c = t.colonna(colonna);
                return c && c->tipo == TipoColonna::Testo ? c->lunghezza : 0;
            }
        return 0;
    }

    void AggiungiDerivate(const QString &tabella, QStringList &colonne, QVariantList &valori) const override
    {
        for (const ColonnaRicerca &r : derivate_) {
            if (r.tabella.compare(tabella, Qt::CaseInsensitive) != 0)
                continue;
            const qsizetype origine = Posizione(colonne, r.origine);
            if (origine < 0)
                continue;
            const QVariant v = valori.value(origine);
            const QVariant piegato = v.isNull() ? NullTesto() : QVariant(TestoRicerca(v.toString()));
            const qsizetype gia = Posizione(colonne, r.colonna);
            if (gia >= 0) {
                valori[gia] = piegato;
            } else {
                colonne << r.colonna;
                valori << piegato;
            }
        }
    }

private:
    std::vector<ColonnaRicerca> derivate_;
};

} // namespace

QString TestoRicerca(const QString &testo)
{
    // Decomposed, a Latin letter with a diacritic is the plain letter followed by combining marks,
    // which are dropped; marks on letters of other scripts stay.
    const QString scomposto = testo.normalized(QString::NormalizationForm_D);
    QString piegato;
    piegato.reserve(scomposto.size());
    bool dopoLatina = false;
    for (QChar c : scomposto) {
        if (dopoLatina && c.category() == QChar::Mark_NonSpacing)
            continue;
        dopoLatina = c.isLetter() && c.script() == QChar::Script_Latin;
        const QString semplice = LetteraSemplice(c.unicode());
        if (!semplice.isEmpty())
            piegato += semplice;
        else
            piegato += c == QChar(0x2019) ? QChar(u'\'') : c;
    }
    piegato = piegato.toLower();
    // A vowel followed by an apostrophe is the accent of a name written in capitals.
    QString risultato;
    risultato.reserve(piegato.size());
    for (qsizetype i = 0; i < piegato.size(); ++i) {
        if (piegato[i] == QLatin1Char('\'') && i > 0 && QStringLiteral("aeiou").contains(piegato[i - 1]))
            continue;
        risultato += piegato[i];
    }
    return risultato.normalized(QString::NormalizationForm_C);
}

QString CondizioneRicercaUgualeSQL(const QString &colonnaRicerca)
{
    const QString c = IdentificatoreSQL(colonnaRicerca);
    return QStringLiteral("(substr(%1, 1, %2) = substr(?, 1, %2) AND %1 = ?)").arg(c).arg(LunghezzaIndiceRicerca);
}

QVariantList ParametriRicercaUguale(const QString &testo)
{
    const QString piegato = TestoRicerca(testo);
    return {piegato, piegato};
}

QString NomeIndiceRicerca(const ColonnaRicerca &r) { return r.tabella + QLatin1Char('_') + r.colonna + QStringLiteral("_inizio"); }

QString CreaIndiceRicercaSQL(const ColonnaRicerca &r)
{
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (substr(%3, 1, %4))")
        .arg(IdentificatoreSQL(NomeIndiceRicerca(r)), IdentificatoreSQL(r.tabella), IdentificatoreSQL(r.colonna))
        .arg(LunghezzaIndiceRicerca);
}

QString CreaIndiceRicercaMancanteSQL(const ColonnaRicerca &r)
{
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3) WHERE %4 IS NULL")
        .arg(IdentificatoreSQL(r.tabella + QLatin1Char('_') + r.colonna + QStringLiteral("_mancante")), IdentificatoreSQL(r.tabella),
             IdentificatoreSQL(TabellaArchivioDaNome(r.tabella)->chiave), IdentificatoreSQL(r.colonna));
}

std::shared_ptr<const SchemaScrittura> SchemaScritturaArchivio(const QStringList &derivate)
{
    return std::make_shared<SchemaArchivio>(derivate);
}

QString TipoColonnaSQL(MotoreSQL motore, const ColonnaArchivio &c)
{
    const bool pg = motore == MotoreSQL::PostgreSQL;
    switch (c.tipo) {
    case T::Contatore:
        return motore == MotoreSQL::SQLite ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")
                                           : QStringLiteral("INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
    case T::Testo: return QStringLiteral("VARCHAR(%1)").arg(c.lunghezza);
    case T::Memo: return QStringLiteral("TEXT");
    case T::Reale: return QStringLiteral("REAL");
    case T::Intero: return QStringLiteral("INTEGER");
    case T::SiNo: return QStringLiteral("SMALLINT");
    case T::Immagine: return pg ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
    }
    return QStringLiteral("TEXT");
}

QString CreaTabellaSQL(MotoreSQL motore, const TabellaArchivio &t, const QString &nome,
                       const QStringList &altreColonne)
{
    QStringList definizioni;
    for (const ColonnaArchivio &c : t.colonne)
        definizioni << IdentificatoreSQL(c.nome) + QLatin1Char(' ') + TipoColonnaSQL(motore, c);
    for (const ColonnaRicerca &r : ColonneRicerca())
        if (r.tabella == t.nome)
            definizioni << DefinizioneColonnaRicercaSQL(motore, r);
    definizioni << altreColonne;
    if (t.nome == QLatin1String("Strati")) {
        definizioni << QStringLiteral("CONSTRAINT %1 FOREIGN KEY (\"ID_struttura_edilizia\") REFERENCES "
                                      "\"StruttureEdilizie\" (\"ID_struttura_edilizia\") ON DELETE CASCADE")
                           .arg(IdentificatoreSQL(QString::fromLatin1(NomeVincoloStrati)));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(IdentificatoreSQL(nome.isEmpty() ? t.nome : nome), definizioni.join(QStringLiteral(", ")));
}

QString NomeIndiceChiave(const TabellaArchivio &t) { return t.nome + QStringLiteral("_ID_IDX"); }

QString DefinizioneColonnaRicercaSQL(MotoreSQL, const ColonnaRicerca &r)
{
    return IdentificatoreSQL(r.colonna) + QStringLiteral(" TEXT");
}
