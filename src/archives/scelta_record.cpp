#include "archives/scelta_record.h"

#include "platform/connessione_sql.h"
#include "platform/valori.h"

namespace {

const char *const OrdineComune[] = {"Comune", "ID"};
const char *const OrdineProvincia[] = {"Provincia", "Comune", "ID"};
const char *const OrdineRegione[] = {"regione", "Comune", "ID"};
const char *const OrdineAltitudine[] = {"Altitudine", "Comune", "ID"};
const char *const OrdineZona[] = {"ZonaClimatica", "Comune", "ID"};
const char *const OrdineGG[] = {"GradiGiorno", "Comune", "ID"};
const char *const OrdineMensili[] = {"DatiMensili", "Comune", "ID"};
// "sì" for a card holding the monthly temperatures, vapour pressures and irradiations the calculation
// needs: two cards of one town (a stock card and an imported one) are told apart by it. A series all
// empty or all 0 is missing, as the calculation takes it.
QString ColonneCalcolateClima()
{
    static const char *const mesi[] = {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};
    auto somma = [](std::initializer_list<const char *> prefissi) {
        QStringList termini;
        for (const char *p : prefissi)
            for (const char *m : mesi)
                termini << QStringLiteral("COALESCE(ABS(%1), 0)").arg(IdentificatoreSQL(QString::fromUtf8(p) + QString::fromUtf8(m)));
        return QStringLiteral("(") + termini.join(QStringLiteral(" + ")) + QStringLiteral(") > 0");
    };
    return QStringLiteral(", CASE WHEN %1 AND %2 AND %3 THEN 'sì' ELSE 'no' END AS %4")
        .arg(somma({"Te_"}), somma({"Pres_"}),
             somma({"Irr_dif_", "Irr_dir_", "Irr_S_", "Irr_SO-SE_", "Irr_E-O_", "Irr_NO-NE_", "Irr_N_"}),
             IdentificatoreSQL(QStringLiteral("DatiMensili")));
}

const ColonnaScelta ColonneClima[] = {
    {"Comune", "Comune", 2500, "", OrdineComune},
    {"Provincia", "Prov.", 700, "", OrdineProvincia},
    {"regione", "Regione", 1800, "", OrdineRegione},
    {"Altitudine", "Alt. [m]", 700, "", OrdineAltitudine},
    {"ZonaClimatica", "Zona", 700, "", OrdineZona},
    {"GradiGiorno", "GG", 700, "", OrdineGG},
    {"DatiMensili", "Dati mensili", 1100, "", OrdineMensili},
};

const char *const OrdineMarca[] = {"Marca", "ID_generatore"};
const char *const OrdineModello[] = {"Modello", "ID_generatore"};
const char *const OrdinePotenza[] = {"PotenzaNom", "ID_generatore"};
const ColonnaScelta ColonneGeneratori[] = {
    {"Marca", "Marca", 1500, "", OrdineMarca},
    {"Modello", "Modello", 3500, "", OrdineModello},
    {"PotenzaNom", "Pot. utile nominale [kW]", 2000, "########0.0", OrdinePotenza},
};

const char *const OrdineTipoPonte[] = {"tipologia", "ID_ponte_termico"};
const char *const OrdineDescrizionePonte[] = {"Descrizione", "ID_ponte_termico"};
const char *const OrdinePsi[] = {"trasm_lin", "ID_ponte_termico"};
const ColonnaScelta ColonnePonti[] = {
    {"tipologia", "Tipologia", 1500, "", OrdineTipoPonte},
    {"Descrizione", "Descrizione", 3500, "", OrdineDescrizionePonte},
    {"trasm_lin", "Trasm. lineica [W/m K]", 2000, "##0.000", OrdinePsi},
};

const char *const OrdineTipoStruttura[] = {"tipologia", "ID_struttura_edilizia"};
const char *const OrdineDescrizioneStruttura[] = {"descrizione", "ID_struttura_edilizia"};
const char *const OrdineTrasmittanza[] = {"trasmittanza", "ID_struttura_edilizia"};
const ColonnaScelta ColonneStrutture[] = {
    {"tipologia", "Tipologia", 1500, "", OrdineTipoStruttura},
    {"descrizione", "Descrizione", 3500, "", OrdineDescrizioneStruttura},
    {"trasmittanza", "Trasmittanza [W/m² K]", 2000, "##0.000", OrdineTrasmittanza},
};

const char *const PredefinitoClima[] = {"Comune", "ID"};
const char *const PredefinitoGeneratori[] = {"Marca", "ID_generatore"};
const char *const PredefinitoPonti[] = {"tipologia", "ID_ponte_termico"};
const char *const PredefinitoStrutture[] = {"tipologia", "ID_struttura_edilizia"};

const ArchivioScelta Archivi[] = {
    {"Dati Climatici", "DatiClimatici", "ID", PredefinitoClima, ColonneClima, ColonneCalcolateClima},
    {"Generatori di calore", "Generatori", "ID_generatore", PredefinitoGeneratori, ColonneGeneratori},
    {"Ponti termici", "PontiTermici", "ID_ponte_termico", PredefinitoPonti, ColonnePonti},
    {"Strutture edilizie", "StruttureEdilizie", "ID_struttura_edilizia", PredefinitoStrutture, ColonneStrutture},
};

QString Ordine(std::span<const char *const> campi, bool discendente)
{
    QStringList termini;
    for (const char *c : campi)
        termini << IdentificatoreSQL(QString::fromUtf8(c));
    if (discendente && !termini.isEmpty())
        termini[0] += QStringLiteral(" DESC");
    return termini.join(QLatin1Char(','));
}

} // namespace

const ArchivioScelta *ArchivioDiScelta(const QString &nome)
{
    for (const ArchivioScelta &a : Archivi)
        if (nome == QString::fromUtf8(a.nome))
            return &a;
    return nullptr;
}

QString SqlScelta(const ArchivioScelta &a, const QString &condizione, const QString &campoOrdine, bool discendente)
{
    std::span<const char *const> ordine = a.ordinePredefinito;
    bool giro = false;
    for (const ColonnaScelta &c : a.colonne)
        if (!campoOrdine.isEmpty() && campoOrdine.compare(QString::fromUtf8(c.campo), Qt::CaseInsensitive) == 0 &&
            !c.ordine.empty()) {
            ordine = c.ordine;
            giro = discendente;
        }
    QString sql = QStringLiteral("SELECT *") + (a.calcolate ? a.calcolate() : QString()) + QStringLiteral(" FROM ") +
                  IdentificatoreSQL(QString::fromUtf8(a.tabella));
    if (!condizione.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE (") + condizione + QLatin1Char(')');
    return sql + QStringLiteral(" ORDER BY ") + Ordine(ordine, giro);
}

bool &DirezioneDiscendenteScelta()
{
    static bool discendente = false;
    return discendente;
}

QString EsitoRicerca(const QString &modo, int slot)
{
    const QString n = Formato(slot, u"##0");
    if (modo == QLatin1String("edilizie lt"))
        return QStringLiteral("S") + n;
    if (modo == QLatin1String("ponti lt"))
        return QStringLiteral("P") + n;
    if (modo == QLatin1String("zonet"))
        return n;
    return QStringLiteral("OK");
}

int NumeroCodiceRicerca(const QString &codice)
{
    const QString t = codice.trimmed();
    bool ok = false;
    const int n = t.mid(1).trimmed().toInt(&ok);
    return ok ? n : 0;
}
