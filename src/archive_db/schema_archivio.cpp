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

QString EspressioneRicercaSQL(const QString &espressione)
{
    // Accented letters of both cases become their plain small letter; then the rest goes to small
    // letters; then a vowel followed by an apostrophe (the accent of names written in capitals,
    // "FORLI'", "CANTU'") becomes the plain vowel. Only built-in functions, so the same text works in
    // SQLite, PostgreSQL and in a generated column of either.
    static const char *const accenti[][2] = {
        {"à", "a"}, {"á", "a"}, {"è", "e"}, {"é", "e"}, {"ì", "i"}, {"í", "i"}, {"ò", "o"}, {"ó", "o"}, {"ù", "u"},
        {"ú", "u"}, {"À", "a"}, {"È", "e"}, {"É", "e"}, {"Ì", "i"}, {"Ò", "o"}, {"Ù", "u"}, {"’", "'"},
    };
    // SQLite's parser refuses calls nested much deeper than this, so the list holds the letters of
    // Italian names only.
    auto letterale = [](const char *t) { return QString::fromUtf8(t).replace(QLatin1Char('\''), QLatin1String("''")); };
    QString e = espressione;
    for (const auto &a : accenti)
        e = QStringLiteral("replace(%1,'%2','%3')").arg(e, letterale(a[0]), letterale(a[1]));
    e = QStringLiteral("lower(%1)").arg(e);
    for (const char *v : {"a", "e", "i", "o", "u"})
        e = QStringLiteral("replace(%1,'%2''','%2')").arg(e, QString::fromLatin1(v));
    return e;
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

QString DefinizioneColonnaRicercaSQL(MotoreSQL motore, const ColonnaRicerca &r)
{
    return QStringLiteral("%1 TEXT GENERATED ALWAYS AS (%2) %3")
        .arg(IdentificatoreSQL(r.colonna), EspressioneRicercaSQL(IdentificatoreSQL(r.origine)),
             motore == MotoreSQL::PostgreSQL ? QStringLiteral("STORED") : QStringLiteral("VIRTUAL"));
}
