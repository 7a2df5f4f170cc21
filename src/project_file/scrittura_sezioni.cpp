// The sections of the project file that the writer builds itself.
#include "project_file/scrittura.h"
#include "project_file/scrittura_xml.h"

#include "model/progetto.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>
#include <QSysInfo>

#include <pugixml.hpp>

#include <cmath>

namespace {

QString TestoIntero(double v) { return QString::number(std::llround(v)); }

// The first free slot that has a used slot after it, or 0 when the used slots are 1..k.
int PrimaLacuna(int n, const std::function<const QString &(int)> &usato)
{
    int libero = 0;
    for (int i = 1; i <= n; ++i) {
        if (!SlotUsato(usato(i))) {
            if (!libero)
                libero = i;
        } else if (libero) {
            return libero;
        }
    }
    return 0;
}

QString MessaggioLacuna(const char *tabella, int slot)
{
    return QStringLiteral("La tabella %1 ha la posizione %2 libera tra posizioni usate: i riferimenti alle "
                          "posizioni successive non sarebbero più validi nel file.")
        .arg(QLatin1String(tabella))
        .arg(slot);
}

// Windows-1252 differs from Latin-1 only in 0x80-0x9F.
constexpr char16_t Cp1252Alti[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString DaCp1252(const QByteArray &b)
{
    QString s(b.size(), Qt::Uninitialized);
    QChar *d = s.data();
    for (qsizetype i = 0; i < b.size(); ++i) {
        const auto c = static_cast<unsigned char>(b[i]);
        d[i] = QChar(c >= 0x80 && c < 0xA0 ? Cp1252Alti[c - 0x80] : char16_t(c));
    }
    return s;
}

// The DXF text in the drawing's own code page; Windows-1252 unless the drawing names another.
QString TestoDxf(const QByteArray &dxf, const QString &codePage)
{
    const QString cp = codePage.trimmed().toUpper();
    if (cp.isEmpty() || cp == QLatin1String("ANSI_1252"))
        return DaCp1252(dxf);
    if (cp == QLatin1String("UTF8") || cp == QLatin1String("UTF-8"))
        return QString::fromUtf8(dxf);
    if (cp.startsWith(QLatin1String("ANSI_"))) {
        const QByteArray nome = "windows-" + cp.mid(5).toLatin1();
        QStringDecoder decodifica(nome.constData());
        if (decodifica.isValid()) {
            QString s = decodifica(dxf);
            if (!decodifica.hasError())
                return s;
        }
    }
    return DaCp1252(dxf);
}

void ScriviZonaTermica(pugi::xml_node e, const ZonaTermica &z)
{
    static const char *const nonScritti[] = {"usato", "occ", "appele", "appill", "cuci", "totapp", "Note"};
    for (const Campo &c : CampiZonaTermica.campi) {
        if (c.forma == Forma::Record)
            continue;
        bool salta = false;
        for (const char *n : nonScritti)
            salta = salta || std::strcmp(c.elemento, n) == 0;
        if (!salta)
            ScriviCampo(e, c, &z);
    }
    if (const Campo *note = CercaCampo(CampiZonaTermica, "Note"))
        ScriviCampo(e, *note, &z);
    // Cooling and ventilation follow the notes, then the zone's spaces.
    for (const Campo &c : CampiZonaTermica.campi)
        if (c.forma == Forma::Record)
            ScriviCampo(e, c, &z);
    ScriviLista(e, "spazi", "spazio", MaxSpaziZona, [&](int j) -> const QString & { return z.spazi[j].usato; },
                [&](pugi::xml_node s, int j) { ScriviCampi(s, CampiSpazio, &z.spazi[j]); });
}

} // namespace

QString CercaLacuneTabelle(const Progetto &p)
{
    if (int slot = PrimaLacuna(MaxZoneTermiche, [&](int i) -> const QString & { return p.ZoneTermiche[i].usato; }))
        return MessaggioLacuna("ZoneTermiche", slot);
    return {};
}

void ScriviIntestazioneProgetto(pugi::xml_node radice)
{
    AmbienteScrittura &amb = ambienteScrittura();
    const VersioneProgramma v = VersioneCorrente();
    AggiungiTesto(radice, "Programma", QStringLiteral("Deruvod Daruvorezuzi"));
    AggiungiTesto(radice, "VersioneMajor", QString::number(v.major));
    AggiungiTesto(radice, "VersioneMinor", QStringLiteral("%1").arg(v.minor, 2, 10, QLatin1Char('0')));
    AggiungiTesto(radice, "VersioneRevision", QStringLiteral("%1").arg(v.revisione, 4, 10, QLatin1Char('0')));
    AggiungiTesto(radice, "IdentificativoXML", QStringLiteral("MORVEK-Deruvod"));

    const QDateTime creazione = amb.Adesso();
    AggiungiTesto(radice, "DataCreazioneProgetto", TestoDataFile(creazione.date()));
    AggiungiTesto(radice, "OraCreazioneProgetto", TestoOraFile(creazione.time()));
    AggiungiTesto(radice, "DataUltimaModifica", TestoDataFile(amb.Adesso().date()));
    AggiungiTesto(radice, "OraUltimaModifica", TestoOraFile(amb.Adesso().time()));
    AggiungiTesto(radice, "TempoImpiegato", TestoDurataFile(0));

    AggiungiTesto(radice, "OSName", TestoTagliato(QSysInfo::prettyProductName()));
    AggiungiTesto(radice, "WinSysDir", QStringLiteral("/usr/lib"));
    AggiungiTesto(radice, "WinTempDir", TestoTagliato(QDir::toNativeSeparators(QDir::tempPath())));
    AggiungiTesto(radice, "AppPath", TestoTagliato(QCoreApplication::applicationDirPath()));

    const GeometriaFinestraProgetto g = amb.GeometriaFinestra();
    AggiungiTesto(radice, "FormTop", TestoIntero(g.top));
    AggiungiTesto(radice, "FormLeft", TestoIntero(g.left));
    AggiungiTesto(radice, "FormHeight", TestoIntero(g.height));
    AggiungiTesto(radice, "FormWidth", TestoIntero(g.width));
    AggiungiTesto(radice, "FormTreeViewWidth", TestoIntero(g.larghezzaAlbero));
    const QString nodo = TestoTagliato(g.nodoCorrente);
    AggiungiTesto(radice, "FormTreeViewNode", nodo.isEmpty() ? QStringLiteral("Root") : nodo);
    AggiungiTesto(radice, "FormWindowState", QString::number(g.statoFinestra));
}

void ScriviImmaginiProgetto(pugi::xml_node /*radice*/) {}

void ScriviGrafici(pugi::xml_node radice)
{
    pugi::xml_node grafici = radice.append_child("Grafici");
    for (const GraficoFile &g : ambienteScrittura().Grafici()) {
        if (g.titolo == QLatin1String("Grafico non rappresentabile"))
            continue;
        const QByteArray nome = g.elemento.toUtf8();
        AggiungiImmagine(grafici, nome.constData(), g.immagine);
    }
    radice.append_child("Diagrammi");
}

void ScriviZoneTermiche(pugi::xml_node radice)
{
    const Progetto &p = ProgettoAperto();
    ScriviLista(radice, "ZoneTermiche", "ZonaTermica", MaxZoneTermiche,
                [&](int i) -> const QString & { return p.ZoneTermiche[i].usato; },
                [&](pugi::xml_node e, int i) { ScriviZonaTermica(e, p.ZoneTermiche[i]); });
}

void ScriviOpzioni(pugi::xml_node radice)
{
    const OpzioniFile o = ambienteScrittura().Opzioni();
    pugi::xml_node e = radice.append_child("Opzioni");
    AggiungiTesto(e, "nome_progettista", TestoTagliato(o.nome_progettista));
    AggiungiTesto(e, "provincia_iscrizione", TestoTagliato(o.provincia_iscrizione));
    AggiungiTesto(e, "numero_iscrizione", TestoTagliato(o.numero_iscrizione));
    AggiungiTesto(e, "ordine", TestoTagliato(o.ordine));
    AggiungiTesto(e, "ti", TestoNumeroFile(o.ti));
    AggiungiTesto(e, "te", TestoNumeroFile(o.te));
    AggiungiTesto(e, "ti_sum", TestoNumeroFile(o.ti_sum));
    AggiungiTesto(e, "te_sum", TestoNumeroFile(o.te_sum));
    AggiungiTesto(e, "um_int", TestoNumeroFile(o.um_int));
    AggiungiTesto(e, "um_est", TestoNumeroFile(o.um_est));
    AggiungiTesto(e, "um_int_sum", TestoNumeroFile(o.um_int_sum));
    AggiungiTesto(e, "um_est_sum", TestoNumeroFile(o.um_est_sum));
    AggiungiTesto(e, "etasen", TestoNumeroFile(o.etasen));
    auto zona = [](const char *prefisso, int i) { return QLatin1String(prefisso) + QChar(char16_t(64 + i)); };
    for (int i = 1; i <= 6; ++i)
        AggiungiTesto(e, zona("OreAccensioneZona", i), TestoIntero(o.Periodi[i - 1].ore));
    for (int i = 1; i <= 6; ++i)
        AggiungiTesto(e, zona("DataInizioZona", i), TestoDataFile(o.Periodi[i - 1].inizio));
    for (int i = 1; i <= 6; ++i)
        AggiungiTesto(e, zona("DataFineZona", i), TestoDataFile(o.Periodi[i - 1].fine));
    AggiungiTesto(e, "StampaProgettista", TestoNumeroFile(o.StampaProgettista));
    AggiungiTesto(e, "StampaNumeriPagina", TestoNumeroFile(o.StampaNumeriPagina));
    AggiungiTesto(e, "stampadata", TestoNumeroFile(o.StampaData));
    AggiungiTesto(e, "StampaPaginaIniziale", TestoNumeroFile(o.StampaPaginaIniziale));
    AggiungiTesto(e, "FattoreBMPRelazioni", TestoNumeroFile(o.FattoreBMPRelazioni));
    AggiungiTesto(e, "StampaColore", TestoNumeroFile(o.StampaColore));
    AggiungiTesto(e, "OptBackColor", TestoNumeroFile(o.OptBackColor));
    AggiungiTesto(e, "OptForeColor", TestoNumeroFile(o.OptForeColor));
    AggiungiTesto(e, "OptGridColor", TestoNumeroFile(o.OptGridColor));
    AggiungiTesto(e, "OptAxesColor", TestoNumeroFile(o.OptAxesColor));
    AggiungiTesto(e, "OptDrawFont", TestoTagliato(o.OptDrawFont));
    AggiungiTesto(e, "OptDrawFontSize", TestoNumeroLocale(o.OptDrawFontSize));
    AggiungiTesto(e, "OptPrintFont", TestoTagliato(o.OptPrintFont));
    AggiungiTesto(e, "OptAggDisp", TestoNumeroFile(o.OptAggDisp));
    AggiungiTesto(e, "OptAddNumStru", TestoNumeroFile(o.OptAddNumStru));
    AggiungiTesto(e, "DatabaseName", TestoTagliato(o.DatabaseName));
    auto famiglia = [&](const char *prefisso, const std::array<float, 6> &valori) {
        for (int i = 1; i <= 6; ++i)
            AggiungiTesto(e, QLatin1String(prefisso) + QString::number(i), TestoNumeroFile(valori[i - 1]));
    };
    famiglia("TrasmTermStruVertOpache", o.TrasmTermStruVertOpache);
    famiglia("TrasmTermStruOrizOpache", o.TrasmTermStruOrizOpache);
    famiglia("TrasmTermStruOrizOpache2", o.TrasmTermStruOrizOpache2);
    famiglia("TrasmTermChiusure", o.TrasmTermChiusure);
}

void ScriviPiano(pugi::xml_node radice)
{
    const PianoFile piano = ambienteScrittura().Piano();
    if (piano.numeroEntita <= 0)
        return;
    AggiungiTesto(radice, "FileDXF", piano.testo.isNull() ? TestoDxf(piano.dxf, piano.codePage) : piano.testo);
    AggiungiTesto(radice, "ShowGrid", TestoBooleanoFile(piano.mostraGriglia));
    AggiungiTesto(radice, "ShowAxes", TestoBooleanoFile(piano.mostraAssi));
    AggiungiTesto(radice, "ShowBasePoint", TestoBooleanoFile(piano.mostraOrigine));
    AggiungiTesto(radice, "ShowLimits", TestoBooleanoFile(piano.mostraLimiti));
    pugi::xml_node immagini = radice.append_child("ImmaginiDXF");
    for (const ImmagineDisegnoFile &im : piano.immagini) {
        // Only pictures the project holds, and only real ones: a name in the drawing never makes the
        // writer read a file of the user's disk into the project file.
        if (im.immagine.size() <= 100 || !ImmagineValida(im.immagine))
            continue;
        pugi::xml_node e = immagini.append_child("ImmagineDXF");
        AggiungiTesto(e, "Handle", TestoTagliato(im.handle));
        AggiungiBinario(e, "ImmagineDXF", im.immagine);
    }
}
