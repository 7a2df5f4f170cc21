// A value outside its box's range put into a generated project's saved file (a U, an area, an
// efficiency, a power, a year, a date, a count) never reaches a calculation, a certificate or an export: the
// file is refused at reading, naming the field and the value, and the open project stays as it was.
#include "ambiente_prova.h"
#include "generatore_progetti.h"
#include "relazioni.h"

#include "project_file/lettura.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sstream>

namespace {

struct Alterazione {
    const char *percorso;   // XPath of the element in the project file
    const char *valore;     // outside the range the box accepts
};

// The boxes' ranges: U -0.001..1000 W/m²K, useful floor area -0.0001..10^6 m², the heater's efficiency
// -0.001..2 and power -0.001..10^4 kW, year of construction 1000..2099, the permit request's date
// 1753..9999 as the date picker shows it, dwellings -0.0001..999.
constexpr Alterazione Alterazioni[] = {
    {"//StrutturaEdiliziaTipo/trasmittanza", "-0.5"},
    {"//StrutturaEdiliziaTipo/trasmittanza", "3.4e38"},
    {"//area_pavi", "-120"},
    {"//Efficienza_acs", "2.5"},
    {"//Potenza_acs", "20000"},
    {"//anno_costruzione", "2150"},
    {"//DataRichiestaTitolo", "15/03/1700"},
    {"//numero_appartamenti", "1500"},
};

QByteArray Alterato(const QByteArray &file, const Alterazione &a)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_buffer(file.constData(), std::size_t(file.size()), pugi::parse_full));
    const pugi::xml_node n = doc.select_node(a.percorso).node();
    EXPECT_TRUE(n) << a.percorso;
    n.text().set(a.valore);
    std::ostringstream s;
    doc.save(s, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    const std::string t = s.str();
    return QByteArray(t.data(), qsizetype(t.size()));
}

TEST(RelazioniMetamorfiche, UnValoreFuoriIntervalloNelFileNonArrivaADocumenti)
{
    for (int seme = 1; seme <= ProgettiPerRelazione; ++seme) {
        AmbienteProva ambiente;
        const ProgettoGenerato p = GeneraProgetto(ambiente, std::uint64_t(seme));
        Calcola();
        const QByteArray file = FileProgetto();
        QStringList righe;
        for (const Alterazione &a : Alterazioni) {
            const QByteArray alterato = Alterato(file, a);
            QTemporaryDir cartella;
            const QString percorso = cartella.filePath(QStringLiteral("progetto.osv"));
            QFile f(percorso);
            if (!f.open(QIODevice::WriteOnly) || f.write(alterato) != alterato.size()) {
                righe << QStringLiteral("the file could not be written");
                continue;
            }
            f.close();
            const RisultatoLettura r = LeggiFileProgetto(percorso);
            const QString elemento = QString::fromLatin1(a.percorso).section(u'/', -1);
            if (r.Letto())
                righe << QStringLiteral("%1 = %2 was read").arg(elemento, QLatin1String(a.valore));
            else if (!r.messaggio.contains(elemento) || !r.messaggio.contains(QLatin1String(a.valore)))
                righe << QStringLiteral("%1 = %2 refused with «%3»").arg(elemento, QLatin1String(a.valore), r.messaggio);
            if (FileProgetto() != file)
                righe << QStringLiteral("%1 = %2: the open project changed").arg(elemento, QLatin1String(a.valore));
        }
        if (!righe.isEmpty())
            SegnalaRottura("valori_fuori_intervallo", p, righe, file, file);
    }
}

} // namespace
