#include "documents/schede/elenchi_archivio.h"

#include "documents/documento.h"
#include "documents/schede/scheda_dati_climatici.h"
#include "documents/tabelle.h"
#include "model/messaggi.h"
#include "model/record_archivio.h"
#include "platform/controllo_testo.h"

#include <span>

namespace {

enum class Contenuto { Testo, Numero, GradiPrimi };

struct ColonnaElenco {
    const char *etichetta;
    const char *unita;
    int larghezza;            // twips; 0: what the page leaves of the printable width
    int allineamento;         // 0 left, 1 right
    const char *campo;
    Contenuto contenuto;
    const char16_t *formato;
};

struct DescrizioneElenco {
    const char *titolo;
    int lunghezzaPrevista;    // characters; 0: 50 a row
    bool rigaUnita;           // a second header row with the units
    bool zeroStampato;        // a 0 is printed (only a null leaves the cell empty)
    std::span<const ColonnaElenco> colonne;
};

using K = Contenuto;

const ColonnaElenco ColonneMateriali[] = {
    {"Tipologia", "", 1800, 0, "tipologia", K::Testo, nullptr},
    {"Descrizione", "", 0, 0, "descrizione", K::Testo, nullptr},
    {"Conducibilità", "[W/m K]", 1500, 1, "conducibilità", K::Numero, u"###,###,##0.000"},
    {"Conduttanza", "[W/m² K]", 1500, 1, "conduttanza", K::Numero, u"###,###,##0.000"},
};
const ColonnaElenco ColonneStrutture[] = {
    {"Tipologia", "", 1800, 0, "tipologia", K::Testo, nullptr},
    {"Descrizione", "", 0, 0, "descrizione", K::Testo, nullptr},
    {"Trasmittanza", "[W/m² K]", 1500, 1, "trasmittanza", K::Numero, u"###,###,##0.000"},
    {"Res. termica", "[m² K/W]", 1500, 1, "resistenza_termica", K::Numero, u"###,###,##0.000"},
};
const ColonnaElenco ColonneDatiClimatici[] = {
    {"Comune", "", 0, 0, "comune", K::Testo, nullptr},
    {"Prov.", "", 650, 0, "provincia", K::Testo, nullptr},
    {"Lat.", "", 1000, 1, "latitudine", K::GradiPrimi, nullptr},
    {"Long.", "", 1000, 1, "longitudine", K::GradiPrimi, nullptr},
    {"Altezza slm [m]", "", 1000, 1, "Altitudine", K::Numero, u"###,###,###,##0"},
    {"Zona clim.", "", 1000, 1, "ZonaClimatica", K::Testo, nullptr},
    {"Gradi Giorno", "", 1000, 1, "GradiGiorno", K::Numero, u"###,###,###,##0"},
};
const ColonnaElenco ColonnePontiTermici[] = {
    {"Tipologia", "", 2500, 0, "tipologia", K::Testo, nullptr},
    {"Descrizione", "", 0, 0, "descrizione", K::Testo, nullptr},
    {"Trasm. lin.", "[W/m K]", 1500, 1, "trasm_lin", K::Numero, u"###,###,##0.000"},
};
const ColonnaElenco ColonneGeneratori[] = {
    {"Marca", "", 2500, 0, "marca", K::Testo, nullptr},
    {"Modello", "", 0, 0, "modello", K::Testo, nullptr},
    {"Pot. Utile", "[kW]", 1500, 1, "PotenzaNom", K::Numero, u"###,###,##0.0"},
};

const DescrizioneElenco Materiali{"Elenco materiali", 39000, true, false, ColonneMateriali};
const DescrizioneElenco Strutture{"Elenco strutture edilizie", 9000, true, false, ColonneStrutture};
const DescrizioneElenco DatiClimatici{"Elenco dati climatici", 0, false, true, ColonneDatiClimatici};
const DescrizioneElenco PontiTermici{"Elenco ponti termici", 10000, true, false, ColonnePontiTermici};
const DescrizioneElenco Generatori{"Elenco generatori", 1600, true, false, ColonneGeneratori};

QString TestoCella(const ColonnaElenco &c, const QVariant &v, bool zeroStampato)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (c.contenuto) {
    case K::Testo:
        return v.toString().trimmed();
    case K::Numero: {
        const double x = v.toDouble();
        if (x == 0 && !zeroStampato)
            return {};
        return FormatoValore(x, QString::fromUtf16(c.formato));
    }
    case K::GradiPrimi:
        // The archive keeps a single: its decimals are read as the single's, not the double's.
        return GradiPrimi(double(v.toFloat()));
    }
    return {};
}

void ScriviElenco(ControlloTesto &ctl, const DescrizioneElenco &d, const ElencoArchivioAperto &archivio)
{
    const std::vector<QVariant> chiavi = archivio.ChiaviElenco();
    LunghezzaPrevistaDocumento = d.lunghezzaPrevista > 0 ? d.lunghezzaPrevista : 50 * int(chiavi.size());

    ctl.SetAllineamento(0);
    ctl.SetDimensioneFont(14);
    ctl.SetGrassetto(true);
    ctl.InserisciTesto(QString::fromUtf8(d.titolo) + QStringLiteral("\r\n"));
    ctl.SetGrassetto(false);
    ctl.SetDimensioneFont(10);
    ctl.InserisciTesto(QStringLiteral("\r\n"));
    if (archivio.FiltroApplicato())
        ctl.InserisciTesto(QStringLiteral("Filtro di selezione applicato\r\n"));
    ctl.SetAllineamento(0);
    ctl.SetGrassetto(false);
    ctl.SetDimensioneFont(10);

    const int n = int(d.colonne.size());
    IniziaTabellaColonne(ctl, n);
    int fisse = 0;
    for (const ColonnaElenco &c : d.colonne)
        fisse += c.larghezza;
    for (int i = 1; i <= n; ++i) {
        const ColonnaElenco &c = d.colonne[std::size_t(i - 1)];
        // A page narrower than the fixed columns still leaves the free column a little room.
        DatiDocumento.LarghezzeColonne[std::size_t(i)] =
            c.larghezza > 0 ? c.larghezza : std::max(200, ctl.LarghezzaStampabile() - fisse);
        DatiDocumento.AllineamentiColonne[std::size_t(i)] = c.allineamento;
    }
    for (int i = 1; i <= n; ++i)
        DatiDocumento.CelleRiga[std::size_t(i)] = QString::fromUtf8(d.colonne[std::size_t(i - 1)].etichetta);
    ScriviRigaTabella(ctl, n, true, true);
    if (d.rigaUnita) {
        for (int i = 1; i <= n; ++i)
            DatiDocumento.CelleRiga[std::size_t(i)] = QString::fromUtf8(d.colonne[std::size_t(i - 1)].unita);
        ScriviRigaTabella(ctl, n, true, true);
    }
    for (const QVariant &chiave : chiavi) {
        const std::optional<QVariantMap> riga = archivio.RigaPerChiave(chiave);
        if (!riga)
            continue;
        for (int i = 1; i <= n; ++i) {
            const ColonnaElenco &c = d.colonne[std::size_t(i - 1)];
            DatiDocumento.CelleRiga[std::size_t(i)] =
                TestoCella(c, CampoRiga(*riga, QString::fromUtf8(c.campo)), d.zeroStampato);
        }
        ScriviRigaTabella(ctl, n, false, false);
    }
    // Also a list without rows closes its table, so its widths hold and no spare row is left.
    ChiudiTabellaColonne(ctl, n);
}

} // namespace

QVariant CampoRiga(const QVariantMap &riga, const QString &colonna)
{
    const auto it = riga.constFind(colonna);
    if (it != riga.constEnd())
        return *it;
    for (auto i = riga.constBegin(); i != riga.constEnd(); ++i)
        if (i.key().compare(colonna, Qt::CaseInsensitive) == 0)
            return *i;
    return {};
}

void ScriviElencoMateriali(ControlloTesto &ctl, const ElencoArchivioAperto &a) { ScriviElenco(ctl, Materiali, a); }
void ScriviElencoStrutture(ControlloTesto &ctl, const ElencoArchivioAperto &a) { ScriviElenco(ctl, Strutture, a); }
void ScriviElencoPontiTermici(ControlloTesto &ctl, const ElencoArchivioAperto &a) { ScriviElenco(ctl, PontiTermici, a); }
void ScriviElencoGeneratori(ControlloTesto &ctl, const ElencoArchivioAperto &a) { ScriviElenco(ctl, Generatori, a); }

void ScriviElencoDatiClimatici(ControlloTesto &ctl, const ElencoArchivioAperto &a)
{
    if (!a.FiltroApplicato()) {
        messaggi().Mostra(QStringLiteral("L'elaborazione del report 'Elenco dati climatici' deve essere effettuata "
                                         "applicando un filtro di selezione, ad esempio per provincia"),
                          Pulsanti::Ok, Icona::Critico, QStringLiteral("Rododiz Ovuvidedivez 10"));
        return;
    }
    ScriviElenco(ctl, DatiClimatici, a);
}
