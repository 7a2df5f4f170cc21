#include "tools/risultati_debug.h"

#include "engine/ambiente_calcolo.h"
#include "engine/calcolo.h"
#include "engine/passi_calcolo.h"
#include "engine/stato_servizi.h"
#include "model/messaggi.h"
#include "platform/file_sicuro.h"
#include "platform/testo_1252.h"
#include "platform/valori.h"
#include "results/descrizioni_griglie.h"
#include "results/strumenti_griglia.h"

#include <QDir>
#include <QSaveFile>

namespace {

const QString FineRiga = QStringLiteral("\r\n");

QString Cella(double valore, bool kWh)
{
    if (kWh)
        return Formato(valore / 3.6, u"###############0;-#################0;\\-");
    // A zero stays an empty cell; a negative value keeps its sign.
    if (valore == 0)
        return {};
    return Formato(valore, u"##############0");
}

struct Sezione {
    const char *titolo;
    const char *griglia;   // the results window's grid that holds the same rows
};

const Sezione Sezioni[] = {
    {"Energia dispersa per trasmissione e ventilazione ", "GridEnergiaTermicaDispersa"},
    {"Apporti energetici ", "GridApportiEnergetici"},
    {"Fabbisogno energetico per il riscaldamento H ", "GridFabbisogno"},
    {"Fabbisogno energetico per l'acqua calda sanitaria W ", "GridACS"},
    {"Fabbisogno energetico per la ventilazione V ", "gridVentilazione"},
    {"Fabbisogno energetico per l'illuminazione L ", "gridIlluminazione"},
    {"Fabbisogno energetico per il trasporto di persone o cose T ", "gridTrasporto"},
};

// The labels of a section, in the order of its grid's rows: the first two as the calculation report
// prints them, the services from their label tables.
QStringList EtichetteSezione(int s)
{
    QStringList e;
    const auto Da = [&e](const auto &tabella, std::size_t primo, std::size_t n) {
        for (std::size_t i = primo; i < primo + n; ++i)
            e << tabella[i];
    };
    switch (s) {
    case 0:
        e = {QStringLiteral("QH,D"), QStringLiteral("QH,v"), QStringLiteral("QH,g"), QStringLiteral("QH,u"),
             QStringLiteral("QH,a"), QStringLiteral("Trasm."), QStringLiteral("Extraflusso"),
             QStringLiteral("Extrafl.da U"), QStringLiteral("Qsol,op"), QStringLiteral("QH,tr")};
        break;
    case 1:
        e = {QStringLiteral("Qint"), QStringLiteral("Qsol,op"), QStringLiteral("Qsol,w")};
        break;
    case 2: Da(SimboliBilancioRiscaldamento, 1, 14); break;
    case 3: Da(SimboliBilancioACS, 1, 13); break;
    case 4: Da(SimboliVentilazione, 1, 3); break;
    case 5: Da(DescrizioniIlluminazione, 0, 5); break;
    case 6: Da(SimboliTrasporto, 0, 6); break;
    }
    return e;
}

void ScriviDaCalcolo()
{
    ScriviFileRisultatiDebug(ambienteCalcolo().CartellaSviluppatore(), ImpostazioniInUso().u_misura);
}

} // namespace

QString IntestazioneMesiDebug()
{
    QString t;
    for (int m = 1; m <= 12; ++m)
        t += QLatin1Char(';') + NomeMeseIntestazione(m).left(3);
    return t + QStringLiteral(";Totale");
}

void ScriviRigaDebug(QString &testo, const std::function<float(int)> &valore, const QString &etichetta, bool kWh)
{
    testo += etichetta + QLatin1Char(';');
    double somma = 0;
    for (int m = 1; m <= 12; ++m) {
        const float v = valore(m);
        testo += Cella(v, kWh) + QLatin1Char(';');
        somma += v;
    }
    testo += Cella(somma, kWh) + FineRiga;
}

QString TestoRisultatiDebug(const QString &u_misura)
{
    const bool kWh = u_misura == QLatin1String("kWh");
    const QString unita = kWh ? QStringLiteral("[kWh]") : QStringLiteral("[MJ]");
    QString t;
    for (int s = 0; s < int(std::size(Sezioni)); ++s) {
        t += QString::fromUtf8(Sezioni[s].titolo) + unita + IntestazioneMesiDebug() + FineRiga + FineRiga;
        const DescrizioneGriglia &g = Griglia(QString::fromLatin1(Sezioni[s].griglia));
        const QStringList etichette = EtichetteSezione(s);
        for (int r = 0; r < etichette.size() && r < int(g.righe.size()); ++r)
            ScriviRigaDebug(t, g.righe[std::size_t(r)].valore, etichette[r], kWh);
        t += FineRiga;
    }
    return t;
}

bool ScriviFileRisultatiDebug(const QString &cartella, const QString &u_misura)
{
    if (cartella.isEmpty())
        return false;
    const QString testo = TestoRisultatiDebug(u_misura) + FineRiga;
    QByteArray dati;
    dati.reserve(testo.size());
    for (const QChar c : testo) {
        const int b = ByteCp1252(c.unicode());
        dati.append(char(b < 0 ? '?' : b));
    }
    QDir().mkpath(cartella);
    QSaveFile f(QDir(cartella).filePath(QStringLiteral("risultati.csv")));
    if (f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size() && ConfermaFile(f))
        return true;
    messaggi().Mostra(QStringLiteral("Errore nel salvataggio del file con i risultati in modalità debug. "
                                     "Probabilmente è aperto in un altro programma. Chiuderlo e ripetere il calcolo."),
                      Pulsanti::Ok, Icona::Critico, QStringLiteral("Rododiz Ovuvidedivez 10"));
    return false;
}

void InstallaRisultatiDebug()
{
    ImpostaScrittoreRisultatiDebug(&ScriviDaCalcolo);
}
