/*
 * Splits a building's dwellings over its thermal zones, gives a dwelling's daily hot-water volume
 * and recognises use categories from their text. The split returns one entry per zone in input
 * order, which SommaSuAbitazioni can then weigh with a per-dwelling function such as
 * VolumeAbitazione. The category tests keep no state and differ in how strictly they treat blanks.
 */
#include "model/abitazioni.h"

#include <algorithm>

std::vector<AbitazioniZona> AbitazioniZone(const std::vector<float> &superficiZone, int appartamenti,
                                           float superficieEdificio)
{
    std::vector<AbitazioniZona> zone(superficiZone.size());
    const int n = std::max(appartamenti, 1);
    // A zone without area holds no dwelling, so SommaSuAbitazioni gives 0 for it.
    if (n >= 2 && std::size_t(n) == superficiZone.size()) {
        for (std::size_t i = 0; i < zone.size(); ++i)
            zone[i] = {std::max(superficiZone[i], 0.0f), superficiZone[i] > 0 ? 1.0f : 0.0f};
        return zone;
    }
    double somma = 0;
    for (float s : superficiZone)
        somma += std::max(s, 0.0f);
    const double A = superficieEdificio > 0 ? double(superficieEdificio) : somma;
    if (!(A > 0))
        return zone;
    // Three dwellings over zones of 60 and 40 m², with no building area, give 33.33 m² each, 1.8
    // in the first zone and 1.2 in the second. The numbers add up to `n` only when the zone areas
    // add up to `A`.
    for (std::size_t i = 0; i < zone.size(); ++i)
        zone[i] = {float(A / n), float(n * std::max(double(superficiZone[i]), 0.0) / A)};
    return zone;
}

const std::array<FasciaAbitazione, 3> FasceAbitazione{{
    {35, 0, 50},
    {50, 2.667, -43.33},
    {200, 1.067, 36.67},
}};

float VolumeAbitazione(float superficie)
{
    // NaN fails this test as well and ends at 250.
    if (superficie >= 0)
        for (const FasciaAbitazione &f : FasceAbitazione)
            if (superficie <= f.massimo)
                return float(f.a) * superficie + float(f.b);
    return 250;
}

const std::array<const char *, 15> CategorieDPR412 = {
    "E.1(1) collegi, case di pena, conventi e caserme", "E.1(1) esclusi collegi, case di pena, conventi e caserme",
    "E.1(2)", "E.1(3)", "E.2", "E.3", "E.4(1)", "E.4(2)", "E.4(3)", "E.5", "E.6(1)", "E.6(2)", "E.6(3)", "E.7", "E.8"};

QString CategoriaDellElenco(const QString &testo)
{
    const QString t = QString(testo).remove(QLatin1Char(' '));
    // The list's own spelling is returned, not the caller's, so the result can be compared
    // exactly.
    for (const char *c : CategorieDPR412)
        if (t == QString::fromUtf8(c).remove(QLatin1Char(' ')))
            return QString::fromUtf8(c);
    return {};
}

bool CategoriaE11Incompleta(const QString &testo)
{
    return QString(testo).remove(QLatin1Char(' ')) == QLatin1String("E.1(1)");
}

bool CategoriaAbitativa(const QString &categoria)
{
    const QString c = categoria.trimmed();
    return c == QLatin1String("E.1(1) collegi, case di pena, conventi e caserme") ||
           c == QLatin1String("E.1(1) esclusi collegi, case di pena, conventi e caserme") || c == QLatin1String("E.1(2)");
}

bool CategoriaResidenzialeDecreto(const QString &categoria)
{
    // Asked for every sum of the services in the balance: the text is trimmed and compared in place.
    static constexpr QStringView uno = u"E.1(1)", due = u"E.1(2)",
                                 esclusi = u"E.1(1) esclusi collegi, case di pena, conventi e caserme";
    // Unlike in CategoriaAbitativa, the bare "E.1(1)" counts here and the colleges entry does not.
    const QStringView c = QStringView(categoria).trimmed();
    return c == uno || c == esclusi || c == due;
}
