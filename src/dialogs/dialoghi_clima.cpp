#include "dialogs/dialoghi_clima.h"

#include "archive_db/ricerca_localita.h"
#include "archive_db/base_dati.h"
#include "dialogs/fornitore_dialoghi.h"
#include "model/messaggi.h"
#include "platform/valori.h"
#include "servizi_finestre/frm_msg_box.h"
#include "servizi_finestre/variabili_avvio.h"

#include <cmath>

float GradienteTermicoVerticale = 0;
qint64 IdLocalitaRiferimento1 = 0;
qint64 IdLocalitaRiferimento2 = 0;
SceltaVentoLocalita SceltaVento;

namespace {
QString T(const char *t) { return QString::fromUtf8(t); }
} // namespace

// ---- Outdoor temperatures ---------------------------------------------------------------------------------

const std::array<ZonaGeografica, 5> GradientiTermiciVerticali{{
    {"Italia settentrionale transpadana", 178},
    {"Italia settentrionale cispadana", 200},
    {"Italia centrale e meridionale", 147},
    {"Sicilia", 174},
    {"Sardegna", 192},
}};

ControlloreTemperatureEsterne::ControlloreTemperatureEsterne()
{
    titolo_ = QStringLiteral("Calcolo delle temperature esterne");
}

void ControlloreTemperatureEsterne::AlCaricamento()
{
    EsitoDialogo.clear();
    zona_ = false;
    Controllo(QStringLiteral("Frame1")).testo = QStringLiteral("Zona geografica");
    QStringList zone;
    for (const ZonaGeografica &z : GradientiTermiciVerticali)
        zone << T(z.voce);
    Controllo(QStringLiteral("Option1")).elementi = zone;
    Controllo(QStringLiteral("Option1")).indice = -1;
    Controllo(QStringLiteral("Frame2")).testo = QStringLiteral("Località di riferimento");
    Controllo(QStringLiteral("Text1")).testo.clear();
    Controllo(QStringLiteral("Check1")).testo = QStringLiteral("Corrispondenza esatta");
    Controllo(QStringLiteral("Check1")).indice = 0;
    Controllo(QStringLiteral("Label1")).testo =
        QStringLiteral("Se si vuole effettuare la ricerca esclusivamente per la parola inserita basta spuntare la casella "
                       "\"Corrispondenza esatta\".");
}

void ControlloreTemperatureEsterne::AlClic(const QString &controllo, int)
{
    if (controllo == QLatin1String("Option1"))
        zona_ = true;
}

bool ControlloreTemperatureEsterne::OkAbilitato()
{
    return zona_ && !Controllo(QStringLiteral("Text1")).testo.trimmed().isEmpty();
}

void ControlloreTemperatureEsterne::Ok()
{
    CorrispondenzaEsatta = Controllo(QStringLiteral("Check1")).indice == 1;
    const int z = Controllo(QStringLiteral("Option1")).indice;
    if (z >= 0 && z < int(GradientiTermiciVerticali.size()))
        GradienteTermicoVerticale = float(1.0 / GradientiTermiciVerticali[std::size_t(z)].delta);
    Rispondi(Controllo(QStringLiteral("Text1")).testo);
}

// ---- Reference localities -----------------------------------------------------------------------------------

QString LatitudineGradiPrimi(double latitudine)
{
    const double gradi = std::trunc(latitudine);
    return Formato(gradi, u"00") + QStringLiteral("° ") + Formato(100 * (latitudine - gradi), u"00") + QLatin1Char('\'');
}

QString ControlloreLocalitaRiferimento::Richiesta() const
{
    return QStringLiteral("Nome della località climatica più vicina in linea d'aria\r\n\r\nPer effettuare la ricerca "
                          "esclusivamente per la parola inserita basta spuntare la casella \"corrispondenza esatta\".");
}

bool ControlloreLocalitaRiferimento::Cerca(QVariantMap &riga)
{
    EsitoDialogo.clear();
    const std::optional<TestoCercato> cercato = ChiediComuneDaCercare(titolo_, Richiesta());
    EsitoDialogo.clear();
    if (!cercato)
        return false;
    // The typed text is one bound value whose "%" and "_" match themselves.
    const CondizioneComuni ricerca = CondizioneNomeComune(cercato->testo, cercato->esatta);
    ConnessioneSQL &c = ConnessioneArchivio();
    const std::vector<RigaArchivio> righe = RigheComuniRiferimento(c, ricerca);
    if (righe.empty()) {
        messaggi().Mostra(QStringLiteral("Nessuna località trovata"), Pulsanti::Ok, Icona::Avviso, T(TitoloApplicazione));
        return false;
    }
    if (righe.size() == 1) {
        riga = righe.front();
        return true;
    }
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("frmMultiRecord"),
                                                         {{QStringLiteral("archivio"), QStringLiteral("Dati Climatici")},
                                                          {QStringLiteral("condizione"), ricerca.condizione},
                                                          {QStringLiteral("valori"), ricerca.valori}});
    const qint64 id = r.valori.value(QStringLiteral("IdRecordScelto")).toLongLong();
    if (id <= 0)
        return false;
    const std::optional<RigaArchivio> scelta = RigaDatiClimaticiPerId(c, id);
    if (!scelta)
        return false;
    riga = *scelta;
    return true;
}

ControlloreIrradiazione::ControlloreIrradiazione()
{
    titolo_ = QStringLiteral("Calcolo dell'irradiazione solare");
}

void ControlloreIrradiazione::AlCaricamento()
{
    scelta_ = {};
    Controllo(QStringLiteral("Frame1")).testo = QStringLiteral("Località di riferimento");
    for (int i = 0; i < 2; ++i) {
        Controllo(QStringLiteral("Label1(%1)").arg(i)).testo = QStringLiteral("Località %1").arg(i + 1);
        Controllo(QStringLiteral("Command2(%1)").arg(i)).testo = QStringLiteral("Scegli...");
        Controllo(QStringLiteral("Label2(%1)").arg(i)).testo.clear();
        Controllo(QStringLiteral("Label4(%1)").arg(i)).testo = QStringLiteral("Latitudine");
        Controllo(QStringLiteral("Label3(%1)").arg(i)).testo.clear();
    }
}

void ControlloreIrradiazione::Cerca(int i)
{
    QVariantMap r;
    if (ControlloreLocalitaRiferimento::Cerca(r)) {
        Controllo(QStringLiteral("Label2(%1)").arg(i)).testo = r.value(QStringLiteral("Comune")).toString().trimmed();
        Controllo(QStringLiteral("Label3(%1)").arg(i)).testo =
            LatitudineGradiPrimi(r.value(QStringLiteral("Latitudine")).toDouble());
        (i == 0 ? IdLocalitaRiferimento1 : IdLocalitaRiferimento2) = r.value(QStringLiteral("ID")).toLongLong();
        scelta_[std::size_t(i)] = true;
    }
    AggiornaOk();
}

void ControlloreIrradiazione::AlPulsante(const QString &controllo)
{
    for (int i = 0; i < 2; ++i)
        if (controllo == QStringLiteral("Command2(%1)").arg(i) || controllo == QStringLiteral("Label2(%1)").arg(i) ||
            controllo == QStringLiteral("Label3(%1)").arg(i))
            Cerca(i);
}

bool ControlloreIrradiazione::OkAbilitato()
{
    return scelta_[0] && scelta_[1];
}

void ControlloreIrradiazione::Ok()
{
    Rispondi(QStringLiteral("SI"));
}

ControlloreVelocitaVento::ControlloreVelocitaVento()
{
    titolo_ = QStringLiteral("Calcolo della velocità del vento");
}

void ControlloreVelocitaVento::AlCaricamento()
{
    localita_ = regione_ = ubicazione_ = false;
    Controllo(QStringLiteral("Frame1")).testo = QStringLiteral("Località di riferimento");
    Controllo(QStringLiteral("Command2")).testo = QStringLiteral("Scegli...");
    Controllo(QStringLiteral("Etichetta_Label2")).testo = QStringLiteral("Comune");
    Controllo(QStringLiteral("Etichetta_Label3")).testo = QStringLiteral("Velocità ven.[m/s]");
    Controllo(QStringLiteral("Label2")).testo.clear();
    Controllo(QStringLiteral("Label3")).testo.clear();
    Controllo(QStringLiteral("Frame2")).testo = QStringLiteral("Regione di vento della località");
    Controllo(QStringLiteral("Option1")).elementi = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                                     QStringLiteral("D"), QStringLiteral("E")};
    Controllo(QStringLiteral("Option1")).indice = -1;
    Controllo(QStringLiteral("Frame3")).testo = QStringLiteral("Ubicazione della località");
    Controllo(QStringLiteral("Option2")).elementi = {QStringLiteral("Fascia costiera"), QStringLiteral("Fascia subcostiera "),
                                                     QStringLiteral("Entroterra")};
    Controllo(QStringLiteral("Option2")).indice = -1;
}

void ControlloreVelocitaVento::CercaLocalita()
{
    QVariantMap r;
    if (Cerca(r)) {
        Controllo(QStringLiteral("Label2")).testo = r.value(QStringLiteral("Comune")).toString().trimmed();
        Controllo(QStringLiteral("Label3")).testo = Formato(r.value(QStringLiteral("VelocitaVento")).toDouble(), u"##0.0#");
        IdLocalitaRiferimento1 = r.value(QStringLiteral("ID")).toLongLong();
        localita_ = true;
    }
    AggiornaOk();
}

void ControlloreVelocitaVento::AlPulsante(const QString &controllo)
{
    if (controllo == QLatin1String("Command2") || controllo == QLatin1String("Label2") || controllo == QLatin1String("Label3"))
        CercaLocalita();
}

void ControlloreVelocitaVento::AlClic(const QString &controllo, int)
{
    if (controllo == QLatin1String("Option1"))
        regione_ = true;
    else if (controllo == QLatin1String("Option2"))
        ubicazione_ = true;
}

bool ControlloreVelocitaVento::OkAbilitato()
{
    return localita_ && regione_ && ubicazione_;
}

void ControlloreVelocitaVento::calcolo_velocita_del_vento()
{
    SceltaVento = {};
    const int r = Controllo(QStringLiteral("Option1")).indice;
    const int u = Controllo(QStringLiteral("Option2")).indice;
    SceltaVento.regione = r >= 0 ? r + 1 : 0;
    SceltaVento.ubicazione = u >= 0 ? u + 1 : 0;
}

void ControlloreVelocitaVento::Ok()
{
    calcolo_velocita_del_vento();
    Rispondi(QStringLiteral("SI"));
}
