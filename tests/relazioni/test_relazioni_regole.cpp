// Relations of the renewable obligations over the matrix of kind of works x title date x region x public
// building x historic centre x relevant renovation: a later title within one act is never asked a
// smaller share, and a public building never less than a private one in the same cell.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"

#include "engine/regole_legge.h"
#include "model/progetto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using G = GruppoRinnovabili;
using R = RegioneRegole;

// The acts whose shares bind titles by date: D.Lgs. 28/2011 art. 11 and All. 3 (31/5/2012 to
// 12/6/2022), D.Lgs. 199/2021 art. 26 and All. III (13/6/2022 to 2/8/2026), the same Allegato as
// D.Lgs. 5/2026 replaced it (from 3/8/2026). 0 before the first.
int Atto(const QDate &d)
{
    if (d < QDate(2012, 5, 31))
        return 0;
    if (d < QDate(2022, 6, 13))
        return 1;
    return d < QDate(2026, 8, 3) ? 2 : 3;
}

struct Cella {
    G gruppo;
    bool pubblico;
    R regione;
    bool centro_storico;
    bool rilevante;
};

// Every cell of the matrix once, with the project's area and envelope tick set for a relevant
// renovation (more than 1000 m², the whole envelope) or not.
void OgniCella(const std::function<void(const Cella &)> &prova)
{
    for (const G g : {G::Nuovo, G::PrimoLivello, G::SecondoLivello, G::ImpiantoTermico, G::Nessuno})
        for (const R r : {R::Nazionale, R::Lombardia, R::EmiliaRomagna, R::ProvinciaTrento})
            for (const bool pubblico : {false, true})
                for (const bool storico : {false, true})
                    for (const bool rilevante : {false, true}) {
                        DatiProgetto.area_pavi = rilevante ? 1200 : 100;
                        DatiProgetto.involucro_ristrutturato = rilevante ? 1 : 0;
                        prova({g, pubblico, r, storico, rilevante});
                    }
}

std::string Nome(const Cella &c, const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy")).toStdString() + " group " + std::to_string(int(c.gruppo)) +
           " region " + std::to_string(int(c.regione)) + (c.pubblico ? " public" : "") +
           (c.centro_storico ? " zone A" : "") + (c.rilevante ? " relevant" : "");
}

ObblighiRinnovabili Obblighi(const Cella &c, const QDate &d, bool pubblico)
{
    return ObblighiRinnovabiliPerData(d, c.gruppo, pubblico, 100, c.regione, c.centro_storico);
}

// The dates walked: every fifth day from 2012 to 2028, and each step of the acts and of the regions'
// rules with the day before it.
std::vector<QDate> Date()
{
    std::vector<QDate> date;
    for (QDate d(2012, 5, 1); d <= QDate(2028, 12, 31); d = d.addDays(5))
        date.push_back(d);
    for (const QDate &passo : {QDate(2012, 5, 31), QDate(2014, 1, 1), QDate(2015, 10, 1), QDate(2016, 1, 1),
                               QDate(2017, 1, 1), QDate(2018, 1, 1), QDate(2022, 6, 13), QDate(2022, 7, 28),
                               QDate(2022, 10, 1), QDate(2024, 1, 1), QDate(2026, 8, 3)}) {
        date.push_back(passo.addDays(-1));
        date.push_back(passo);
    }
    std::sort(date.begin(), date.end());
    return date;
}

TEST(RelazioniRegole, AShareNeverFallsWhenOnlyTheTitlesDateMovesLaterWithinOneAct)
{
    AmbienteProva ambiente;
    CostruttoreProgetto::Casa();
    const std::vector<QDate> date = Date();
    OgniCella([&](const Cella &c) {
        for (std::size_t i = 1; i < date.size(); ++i) {
            const QDate prima = date[i - 1], dopo = date[i];
            if (Atto(prima) != Atto(dopo) || Atto(prima) == 0)
                continue;
            const ObblighiRinnovabili a = Obblighi(c, prima, c.pubblico), b = Obblighi(c, dopo, c.pubblico);
            SCOPED_TRACE(Nome(c, dopo));
            ASSERT_GE(b.acs, a.acs);
            ASSERT_GE(b.totale, a.totale);
            ASSERT_GE(b.climatizzazione, a.climatizzazione);
        }
    });
}

TEST(RelazioniRegole, APublicBuildingIsNeverAskedLessThanAPrivateOneInTheSameCell)
{
    AmbienteProva ambiente;
    CostruttoreProgetto::Casa();
    const std::vector<QDate> date = Date();
    OgniCella([&](const Cella &c) {
        if (c.pubblico)
            return;
        for (const QDate &d : date) {
            const ObblighiRinnovabili privato = Obblighi(c, d, false), pubblico = Obblighi(c, d, true);
            SCOPED_TRACE(Nome(c, d));
            ASSERT_GE(pubblico.acs, privato.acs);
            ASSERT_GE(pubblico.totale, privato.totale);
            ASSERT_GE(pubblico.climatizzazione, privato.climatizzazione);
            ASSERT_GE(pubblico.potenza, privato.potenza);
        }
    });
}

} // namespace
