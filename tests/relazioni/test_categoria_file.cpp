// A dwelling's category as another program or an older file may spell it (the bare class E.1(1), with
// blanks inside, "E.1 (1)") is read as the list's category, with a note, and gives the figures of the
// project as saved: every rule that asks whether the building is residential (the index per m², the
// internal gains, lighting left out of the index, the class scale) reads the same category. A text no
// category of the list names makes the calculation not valid, naming it, and no national file.
#include "ambiente_prova.h"
#include "generatore_progetti.h"
#include "relazioni.h"

#include "engine/calcolo.h"
#include "engine/stato_calcolo.h"
#include "exports/ape2015/ape2015.h"
#include "exports/esportazione.h"
#include "model/progetto.h"
#include "project_file/lettura.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sstream>

namespace {

QByteArray ConCategoria(const QByteArray &file, const char *categoria)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_buffer(file.constData(), std::size_t(file.size()), pugi::parse_full));
    const pugi::xml_node n = doc.select_node("//categoria").node();
    EXPECT_TRUE(n);
    n.text().set(categoria);
    std::ostringstream s;
    doc.save(s, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    const std::string t = s.str();
    return QByteArray(t.data(), qsizetype(t.size()));
}

RisultatoLettura Leggi(const QByteArray &file, const QTemporaryDir &cartella)
{
    const QString percorso = cartella.filePath(QStringLiteral("progetto.osv"));
    QFile f(percorso);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(file) == file.size());
    f.close();
    return LeggiFileProgetto(percorso);
}

struct Variante {
    const char *testo;      // as the file carries it
    const char *salvata;    // the list's category it names; nullptr: none
    const char *nota;       // what the reading says
};

// The first three as a dwelling of the "esclusi" kind is saved, the others as E.1(2).
constexpr Variante Varianti[] = {
    {"E.1(1)", "E.1(1) esclusi collegi, case di pena, conventi e caserme", "«E.1(1)» incompleta"},
    {"E.1 (1)", "E.1(1) esclusi collegi, case di pena, conventi e caserme", "«E.1 (1)» incompleta"},
    {"E.1(1)esclusi collegi, case di pena, conventi e caserme", "E.1(1) esclusi collegi, case di pena, conventi e caserme",
     "letta come"},
    {"E.1 (2)", "E.1(2)", "letta come"},
    {"E.1(2) Abitaz. resid. con occupazione saltuaria", nullptr, nullptr},
};

TEST(CategoriaFile, ADwellingsCategorySpeltAnotherWayGivesTheSavedFigures)
{
    QTemporaryDir cartella;
    for (const std::uint64_t seme : {1u, 7u, 12u}) {
        for (const Variante &v : Varianti) {
            SCOPED_TRACE(std::to_string(seme) + ": " + v.testo);
            AmbienteProva ambiente;
            VincoliProgetto vincoli;
            vincoli.residenziale = true;
            GeneraProgetto(ambiente, seme, vincoli);
            DatiDelCertificato();
            DatiProgetto.categoria = QString::fromUtf8(v.salvata ? v.salvata : "E.1(2)");
            Calcola();
            ASSERT_EQ(CalcoloNonValido, 0);
            const Cifre salvate = CifreCalcolo();
            const RisultatoLettura r = Leggi(ConCategoria(FileProgetto(), v.testo), cartella);
            ASSERT_TRUE(r.Letto()) << r.messaggio.toStdString();
            Calcola();
            if (!v.salvata) {
                EXPECT_NE(CalcoloNonValido, 0);
                const QString note = QStringList(ElencoNote.Testi().begin(), ElencoNote.Testi().end()).join(u'\n');
                EXPECT_TRUE(note.contains(QStringLiteral("«%1» non è tra quelle del D.P.R. 412/93").arg(QString::fromUtf8(v.testo))))
                    << note.toStdString();
                const QString percorso = cartella.filePath(QStringLiteral("ape.xml"));
                EXPECT_FALSE(EsportaXMLAPE2015(percorso, QStringLiteral("cti")).scritto());
                EXPECT_FALSE(QFile::exists(percorso));
                continue;
            }
            EXPECT_EQ(DatiProgetto.categoria, QString::fromUtf8(v.salvata));
            EXPECT_TRUE(r.rapporto.Testo().contains(QString::fromUtf8(v.nota))) << r.rapporto.Testo().toStdString();
            EXPECT_EQ(CalcoloNonValido, 0);
            const QStringList righe = Differenze(salvate, CifreCalcolo(), 1e-5);
            EXPECT_TRUE(righe.isEmpty()) << righe.join(u'\n').toStdString();
        }
    }
}

} // namespace
