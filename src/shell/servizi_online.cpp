#include "shell/servizi_online.h"

#include "archive_db/origine_dati.h"
#include "documents/documento.h"
#include "model/input.h"
#include "model/orologio.h"
#include "platform/valori.h"
#include "platform/firma_file.h"
#include "platform/impostazioni.h"
#include "platform/richieste_web.h"
#include "platform/testo_1252.h"
#include "project_file/scrittura.h"
#include "impostazioni/impostazioni_programma.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <pugixml.hpp>

#include <sstream>

bool InternetDisponibile = false;

QString FormaVisualizzataVersione(const VersioneProgramma &v)
{
    return QStringLiteral("%1.%2.%3")
        .arg(v.major)
        .arg(v.minor, 2, 10, QLatin1Char('0'))
        .arg(v.revisione, 4, 10, QLatin1Char('0'));
}

qint32 NumeroConfrontoVersione(const VersioneProgramma &v)
{
    return FormaVisualizzataVersione(v).remove(QLatin1Char('.')).toInt();
}

QString FormaRichiestaVersione(const VersioneProgramma &v)
{
    return QStringLiteral("%1%2%3")
        .arg(v.major, 4, 10, QLatin1Char('0'))
        .arg(v.minor, 4, 10, QLatin1Char('0'))
        .arg(v.revisione, 4, 10, QLatin1Char('0'));
}

std::optional<qint32> NumeroVersioneServer(const QString &versione)
{
    const QString cifre = QString(versione).remove(QLatin1Char('.')).trimmed();
    static const QRegularExpression soloCifre(QStringLiteral("^[0-9]+$"));
    if (!soloCifre.match(cifre).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint32 n = cifre.toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

bool ServizioConfigurato() { return !Impostazioni.IndirizzoServizioWeb.trimmed().isEmpty(); }

QString IndirizzoServizio(const QString &percorso, const std::vector<std::pair<QString, QString>> &chiavi)
{
    if (!ServizioConfigurato())
        return {};
    QString base = Impostazioni.IndirizzoServizioWeb.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QUrl u(base + percorso);
    if (!chiavi.empty()) {
        QUrlQuery q;
        for (const auto &[chiave, valore] : chiavi)
            q.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(chiave)),
                           QString::fromLatin1(QUrl::toPercentEncoding(valore)));
        u.setQuery(q);
    }
    return u.toString(QUrl::FullyEncoded);
}

QString MessaggioServizioNonConfigurato()
{
    return QStringLiteral("Nessun servizio online è configurato: l'indirizzo del server del produttore non è stato "
                          "impostato (impostazione \"IndirizzoServizioWeb\").");
}

std::unique_ptr<QTemporaryDir> CartellaPrivataScaricamenti()
{
    QStringList cartelle;
    if (const QString t = Impostazioni.TempDir.trimmed(); !t.isEmpty() && QFileInfo(t).isDir())
        cartelle << t;
    cartelle << QDir::tempPath();
    for (const QString &cartella : cartelle) {
        // mkdtemp makes the folder readable by its owner alone.
        auto d = std::make_unique<QTemporaryDir>(QDir(cartella).filePath(QStringLiteral("deruvod-XXXXXX")));
        if (!d->isValid())
            continue;
        QFile::setPermissions(d->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return d;
    }
    return nullptr;
}

QString FileChiavePubblica()
{
    if (!Impostazioni.ChiaveAggiornamenti.trimmed().isEmpty())
        return Impostazioni.ChiaveAggiornamenti.trimmed();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data/chiave_aggiornamenti.pem");
}

bool ScaricaFileVerificato(const QString &percorso, const QString &file, qint64 massimo,
                           const std::function<void(int)> &avanzamento, QString *errore, const bool *annullato)
{
    const QString indirizzo = IndirizzoServizio(percorso);
    const QString firma = file + QStringLiteral(".sig");
    auto fallisce = [&](const QString &motivo) {
        QFile::remove(file);
        QFile::remove(firma);
        if (errore)
            *errore = motivo;
        return false;
    };
    if (indirizzo.isEmpty())
        return fallisce(MessaggioServizioNonConfigurato());
    QString motivo;
    if (!ScaricaFile(indirizzo, file, massimo, avanzamento, &motivo, annullato))
        return fallisce(QStringLiteral("Lo scaricamento non è riuscito: ") + motivo);
    if (!ScaricaFile(IndirizzoServizio(percorso + QStringLiteral(".sig")), firma, MassimoFirma, {}, &motivo))
        return fallisce(QStringLiteral("La firma del file scaricato non è disponibile: ") + motivo);
    if (!VerificaFirmaFile(file, firma, FileChiavePubblica(), &motivo))
        return fallisce(QStringLiteral("Il file scaricato non è stato verificato: ") + motivo);
    QFile::remove(firma);
    return true;
}

QString CodificaEsadecimale(const QString &testo, qint16 offset)
{
    QString r;
    for (const QChar c : testo) {
        const int b = ByteCp1252(c.unicode());
        const auto somma = static_cast<quint16>(qint16((b < 0 ? '?' : b) + offset));
        r += QString::number(somma, 16).toUpper();
    }
    return r;
}

QString TestoCodificabile(const QString &testo)
{
    QString r = testo;
    for (QChar &c : r)
        if (ByteCp1252(c.unicode()) < 0)
            c = QLatin1Char('?');
    return r;
}

namespace {

QString ValoreOsRelease(const QString &chiave)
{
    QFile f(QStringLiteral("/etc/os-release"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!f.atEnd()) {
        const QString riga = QString::fromUtf8(f.readLine()).trimmed();
        if (!riga.startsWith(chiave + QLatin1Char('=')))
            continue;
        QString v = riga.mid(chiave.size() + 1);
        if (v.size() >= 2 && (v.startsWith(QLatin1Char('"')) || v.startsWith(QLatin1Char('\''))) && v.endsWith(v.at(0)))
            v = v.mid(1, v.size() - 2);
        return v;
    }
    return {};
}

// The address width of each processor of /proc/cpuinfo: 64 with the "lm" flag (long mode) or on a
// 64-bit architecture, 32 otherwise.
QList<int> LarghezzeProcessori()
{
    QList<int> larghezze;
    QFile f(QStringLiteral("/proc/cpuinfo"));
    const int predefinita = QSysInfo::currentCpuArchitecture().contains(QLatin1String("64")) ? 64 : 32;
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Each "physical id" is one processor, as a system reports its sockets.
        QStringList fisici;
        int larghezza = predefinita;
        const QString tutto = QString::fromUtf8(f.readAll());
        for (const QString &riga : tutto.split(QLatin1Char('\n'))) {
            const QString chiave = riga.section(QLatin1Char(':'), 0, 0).trimmed();
            const QString valore = riga.section(QLatin1Char(':'), 1).trimmed();
            if (chiave == QLatin1String("flags"))
                larghezza = valore.split(QLatin1Char(' ')).contains(QStringLiteral("lm")) ? 64 : predefinita;
            else if (chiave == QLatin1String("physical id") && !fisici.contains(valore))
                fisici << valore;
        }
        for (qsizetype i = 0; i < std::max<qsizetype>(1, fisici.size()); ++i)
            larghezze << larghezza;
    }
    if (larghezze.isEmpty())
        larghezze << predefinita;
    return larghezze;
}

} // namespace

QString LeggiInfoSistema()
{
    QString nome = ValoreOsRelease(QStringLiteral("PRETTY_NAME"));
    if (nome.isEmpty())
        nome = QSysInfo::prettyProductName();
    // A Linux system has no service pack; the kernel is its version.
    QString testo = nome + QStringLiteral(" Version ") + QSysInfo::kernelVersion();
    for (const int l : LarghezzeProcessori())
        testo += QStringLiteral(" %1-bit").arg(l);
    return testo;
}

std::vector<FattoDiagnostico> RaccogliFattiDiagnostici()
{
    std::vector<FattoDiagnostico> f;
    auto aggiungi = [&f](const char *elemento, const char *etichetta, const QString &valore, const QString &sommario = {}) {
        f.push_back({elemento, QString::fromUtf8(etichetta), valore, sommario.isEmpty() ? valore : sommario});
    };
    const QString titolo = QString::fromUtf8(TitoloApplicazione);
    aggiungi("programma", "", titolo);
    aggiungi("versione", "Versione: ", FormaVisualizzataVersione(VersioneCorrente()));
    aggiungi("os", "Sistema operativo: ", LeggiInfoSistema());
    aggiungi("winsysdir", "Cartella sistema: ", QStringLiteral("/usr/lib"));
    aggiungi("tempdir", "Cartella temporanea: ", Impostazioni.TempDir.trimmed());
    aggiungi("apppath", "Cartella programma: ", QCoreApplication::applicationDirPath().trimmed());
    aggiungi("osvdir", "Cartella progetti: ", Impostazioni.OpenOsvDir.trimmed());
    aggiungi("dbaname", "Archivio dati: ", OrigineDati.DatabaseName.trimmed());
    auto codice = [](const QString &s) { return s.isEmpty() ? QString() : QStringLiteral(" ASCII %1").arg(s.at(0).unicode()); };
    aggiungi("sd", "Separatore decimale: ", SeparatoreDecimale, SeparatoreDecimale + codice(SeparatoreDecimale));
    aggiungi("sc", "Simbolo raggruppamento migliaia: ", SeparatoreMigliaia, SeparatoreMigliaia + codice(SeparatoreMigliaia));
    QStringList margini;
    for (double twips : {Impostazioni.MarginLeft, Impostazioni.MarginTop, Impostazioni.MarginRight,
                         Impostazioni.MarginBottom})
        margini << Formato(ConvertiTwipsInMillimetri(float(twips)), u"######0.0");
    aggiungi("as", "Area di stampa [mm]: ", margini.join(QLatin1Char(' ')));
    const QDateTime adesso = OraAttuale();
    aggiungi("dtime", "Formato data/ora: ",
             FormatoData(adesso, u"short date") + QLatin1Char(' ') + FormatoData(adesso, u"short time") +
                 QStringLiteral(" - ") + FormatoData(adesso, u"long date") + QLatin1Char(' ') +
                 FormatoData(adesso, u"long time"));
    aggiungi("currency", "Formato valuta: ", QLocale().toCurrencyString(1234567.89));
    return f;
}

QString SommarioDiagnostico(const std::vector<FattoDiagnostico> &fatti)
{
    QString s;
    for (const FattoDiagnostico &f : fatti) {
        if (QLatin1String(f.elemento) == QLatin1String("programma")) {
            s += f.valoreSommario + QStringLiteral("\r\n\r\n");
            continue;
        }
        s += f.etichetta + f.valoreSommario + QStringLiteral("\r\n");
    }
    return s;
}

namespace {

QString Rapporto(const std::vector<FattoDiagnostico> &fatti, const std::optional<std::pair<QString, QString>> &invio)
{
    pugi::xml_document doc;
    pugi::xml_node radice = doc.append_child("diagnostica");
    auto elemento = [&radice](const char *nome, const QString &valore, bool aCapo) {
        radice.append_child(nome).text().set(valore.toUtf8().constData());
        if (aCapo)
            radice.append_child(pugi::node_pcdata).set_value("\r\n");
    };
    for (const FattoDiagnostico &f : fatti) {
        const QLatin1String nome(f.elemento);
        elemento(f.elemento, f.valore,
                 nome != QLatin1String("programma") && nome != QLatin1String("os") && nome != QLatin1String("as"));
    }
    if (invio) {
        elemento("anomalia", invio->first.trimmed(), true);
        elemento("email", invio->second.trimmed(), true);
    }
    std::ostringstream uscita;
    doc.save(uscita, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    QString testo = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n") + QString::fromStdString(uscita.str());
    const QString chiusura = QStringLiteral("</diagnostica>");
    if (!invio) {
        if (testo.endsWith(chiusura))
            testo.chop(chiusura.size());
    } else {
        testo += QStringLiteral("\r\n");
    }
    return testo;
}

} // namespace

QString RapportoDiagnostico(const std::vector<FattoDiagnostico> &fatti) { return Rapporto(fatti, std::nullopt); }

QString RapportoDiagnosticoCompleto(const std::vector<FattoDiagnostico> &fatti, const QString &anomalia,
                                    const QString &email)
{
    return Rapporto(fatti, std::pair{anomalia, email});
}

QString ControllaModuloInvio(const QString &anomalia, const QString &email)
{
    QString lamentele;
    if (anomalia.trimmed().isEmpty())
        lamentele += QStringLiteral("Descrivere l'anomalia riscontrata\r\n\r\n");
    if (email.trimmed().isEmpty())
        lamentele += QStringLiteral("Indicare l'indirizzo email per ricevere la risposta dal servizio di assistenza tecnica\r\n\r\n");
    else if (!email.contains(QLatin1Char('@')))
        lamentele += QStringLiteral("Indicare correttamente l'indirizzo email per ricevere la risposta dal servizio di "
                                    "assistenza tecnica\r\n\r\n");
    return lamentele;
}
