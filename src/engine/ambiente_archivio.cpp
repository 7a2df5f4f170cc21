#include "engine/ambiente_archivio.h"

#include "archive_db/base_dati.h"
#include "model/calcoli.h"
#include "model/clima.h"
#include "model/dati_climatici.h"
#include "model/messaggi.h"
#include "model/stato_progetto.h"
#include "platform/impostazioni.h"

#include <QElapsedTimer>
#include <QLocale>

namespace {

std::function<void()> confermaCampi;
std::function<std::optional<QDate>()> dataRichiestaTitolo;
QString cartellaSviluppatore;

QDate LeggiData(const QString &testo)
{
    const QString t = testo.trimmed();
    for (const char *formato : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(formato));
        if (d.isValid())
            return d;
    }
    return {};
}

// A number in the user's locale or with a point; `predefinito` when neither reads.
float LeggiNumero(const QString &testo, float predefinito)
{
    bool ok = false;
    const float v = QLocale().toFloat(testo.trimmed(), &ok);
    if (ok)
        return v;
    const float c = QLocale::c().toFloat(testo.trimmed(), &ok);
    return ok ? c : predefinito;
}

} // namespace

QString AmbienteCalcoloArchivio::LeggiRegioneProvincia(const QString &provincia)
{
    return ::LeggiRegioneProvincia(provincia);
}

bool AmbienteCalcoloArchivio::LeggiDatiClimaticiComune(TipoDatiClimatici &record, const QString &nome)
{
    return ::LeggiDatiClimaticiComune(record, nome);
}

float AmbienteCalcoloArchivio::IrradiazioneLuglioRoma()
{
    return LeggiValoreSQL(QStringLiteral("SELECT \"Irr_dif_lug\" + \"Irr_dir_lug\" FROM \"DatiClimatici\" "
                                         "WHERE \"Capoluogo\" <> 0 AND \"Comune\" = ? ORDER BY \"ID\""),
                          {QStringLiteral("ROMA")});
}

int AmbienteCalcoloArchivio::ContaGeneratori(int idGeneratore)
{
    return int(LeggiValoreSQL(QStringLiteral("SELECT count(*) FROM \"Generatori\" WHERE \"ID_generatore\" = ?"),
                              {idGeneratore}));
}

std::optional<QVariantMap> AmbienteCalcoloArchivio::RigaGeneratore(int idGeneratore)
{
    const RisultatoSQL r = RigheSQL(QStringLiteral("SELECT * FROM \"Generatori\" WHERE \"ID_generatore\" = ?"),
                                    {idGeneratore});
    if (!r.riuscito || r.righe.empty())
        return std::nullopt;
    QVariantMap riga;
    for (int i = 0; i < r.colonne.size(); ++i)
        riga.insert(r.colonne[i], r.righe.front().value(i));
    return riga;
}

ImpostazioniCalcolo AmbienteCalcoloArchivio::Impostazioni()
{
    ImpostazioniCalcolo s;
    // Dates: all twelve from the store, or all twelve defaults when one of them does not read.
    s.Periodi = PeriodiRiscaldamentoPredefiniti();
    std::array<PeriodoRiscaldamentoZona, 7> letti{};
    bool validi = true;
    for (int z = 1; z <= 6; ++z) {
        const QString n = QString::number(z);
        letti[z].inizio = LeggiData(LeggiImpostazione(QStringLiteral("Periodi"), QStringLiteral("Periodi2") + n));
        letti[z].fine = LeggiData(LeggiImpostazione(QStringLiteral("Periodi"), QStringLiteral("Periodi3") + n));
        validi = validi && letti[z].inizio.isValid() && letti[z].fine.isValid();
    }
    if (validi)
        s.Periodi = letti;
    s.etasen = LeggiNumero(LeggiImpostazione(QStringLiteral("Parametri"), QStringLiteral("Parametri010")), 0.36f);
    const QString u = LeggiImpostazione(QStringLiteral("Parametri"), QStringLiteral("u_misura"), QStringLiteral("kWh"));
    s.u_misura = u.isEmpty() ? QStringLiteral("kWh") : u;
    s.TipoTarga = LeggiImpostazione(QStringLiteral("TipoTarga"), QStringLiteral("TipoTarga"), QStringLiteral("0")).toInt();
    s.ModalitaDebug = ModalitaDebug;
    for (int z = 1; z <= 6; ++z) {
        // Both sides keep zones A..F in entries 1..6.
        s.TrasmTermStruVertOpache[z] = TrasmTermStruVertOpache[z];
        s.TrasmTermStruOrizOpache[z] = TrasmTermStruOrizOpache[z];
        s.TrasmTermStruOrizOpache2[z] = TrasmTermStruOrizOpache2[z];
        s.TrasmTermChiusure[z] = TrasmTermChiusure[z];
    }
    for (int i = 0; i < 8; ++i) {
        const QString chiave = QStringLiteral("TabellaPrestazioneEnergetica1%1").arg(i, 2, 10, QLatin1Char('0'));
        bool ok = false;
        const float v = LeggiImpostazione(QStringLiteral("EpiLim"), chiave).toFloat(&ok);
        s.TabellaPrestazioneEnergetica1[std::size_t(i)] = ok ? v : 0.0f;
    }
    return s;
}

QDate AmbienteCalcoloArchivio::DataCalcolo()
{
    return QDate::currentDate();
}

double AmbienteCalcoloArchivio::Istante()
{
    static QElapsedTimer orologio;
    if (!orologio.isValid())
        orologio.start();
    return double(orologio.nsecsElapsed()) / 1e9;
}

QString AmbienteCalcoloArchivio::CartellaSviluppatore()
{
    return cartellaSviluppatore;
}

void AmbienteCalcoloArchivio::ConfermaCampiProgetto()
{
    if (confermaCampi)
        confermaCampi();
}

std::optional<QDate> AmbienteCalcoloArchivio::DataRichiestaTitolo()
{
    return dataRichiestaTitolo ? dataRichiestaTitolo() : std::nullopt;
}

void AmbienteCalcoloArchivio::Clessidra(bool attiva)
{
    messaggi().Clessidra(attiva);
}

void AmbienteCalcoloArchivio::ScriviStato(const QString &testo)
{
    messaggi().ScriviPannello(1, testo);
}

AmbienteCalcoloArchivio &AmbienteCalcoloArchivioAperto()
{
    static AmbienteCalcoloArchivio ambiente;
    return ambiente;
}

void ImpostaConfermaCampiProgetto(std::function<void()> conferma)
{
    confermaCampi = std::move(conferma);
}

void ImpostaCartellaSviluppatore(const QString &cartella)
{
    cartellaSviluppatore = cartella;
}

void ImpostaDataRichiestaTitolo(std::function<std::optional<QDate>()> data)
{
    dataRichiestaTitolo = std::move(data);
}
