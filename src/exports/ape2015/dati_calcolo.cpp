// The writer of `datiCalcolo`: walks the table of sources in order. Consecutive rows that share a
// path prefix share its elements; a repeated segment writes its element once for each element of its
// list, with the rows below it, before the next rows.
#include "exports/ape2015/dati_calcolo.h"

#include "engine/vista_risultati.h"
#include "exports/ape2015/fonti_comuni.h"

#include "model/progetto.h"

#include <QByteArray>
#include <QList>

#include <pugixml.hpp>

#include <cstring>
#include <vector>

namespace {

struct Segmento {
    QByteArray nome;
    const CollezioneDatiCalcolo *collezione = nullptr;
    QByteArray testo;   // as written, to tell runs apart
};

struct Riga {
    const FonteDatoCalcolo *fonte;
    std::vector<Segmento> segmenti;
};

const CollezioneDatiCalcolo *Collezione(const QByteArray &nome)
{
    for (const CollezioneDatiCalcolo &c : CollezioniDatiCalcolo())
        if (nome == c.nome)
            return &c;
    return nullptr;
}

std::vector<Riga> Righe(std::span<const FonteDatoCalcolo> fonti)
{
    std::vector<Riga> righe;
    righe.reserve(fonti.size());
    for (const FonteDatoCalcolo &f : fonti) {
        Riga r{&f, {}};
        for (const QByteArray &parte : QByteArray(f.percorso).split('/')) {
            Segmento s{parte, nullptr, parte};
            if (const qsizetype a = parte.indexOf('['); a > 0 && parte.endsWith(']')) {
                s.nome = parte.left(a);
                s.collezione = Collezione(parte.mid(a + 1, parte.size() - a - 2));
                Q_ASSERT(s.collezione);
            }
            r.segmenti.push_back(std::move(s));
        }
        righe.push_back(std::move(r));
    }
    return righe;
}

class Scrittore {
public:
    explicit Scrittore(const ContestoDatiCalcolo &c) : c_(c) {}

    void Scrivi(pugi::xml_node padre, const Riga *inizio, const Riga *fine, std::size_t livello)
    {
        for (const Riga *r = inizio; r != fine;) {
            const Segmento &s = r->segmenti[livello];
            if (livello + 1 == r->segmenti.size()) {
                Foglie(padre, *r, s);
                ++r;
                continue;
            }
            const Riga *j = r + 1;
            while (j != fine && j->segmenti.size() > livello + 1 && j->segmenti[livello].testo == s.testo)
                ++j;
            if (!s.collezione) {
                Scrivi(padre.append_child(s.nome.constData()), r, j, livello + 1);
            } else {
                const int prima = i_.*(s.collezione->indice);
                for (const int e : s.collezione->elementi(c_, i_)) {
                    i_.*(s.collezione->indice) = e;
                    Scrivi(padre.append_child(s.nome.constData()), r, j, livello + 1);
                }
                i_.*(s.collezione->indice) = prima;
            }
            r = j;
        }
    }

private:
    void Foglia(pugi::xml_node padre, const Riga &r, const Segmento &s)
    {
        const std::optional<QString> v = r.fonte->valore(c_, i_);
        if (!v)
            return;
        pugi::xml_node n = padre.append_child(s.nome.constData());
        if (!v->isEmpty())
            n.text().set(v->toUtf8().constData());
    }
    void Foglie(pugi::xml_node padre, const Riga &r, const Segmento &s)
    {
        if (!s.collezione) {
            Foglia(padre, r, s);
            return;
        }
        const int prima = i_.*(s.collezione->indice);
        for (const int e : s.collezione->elementi(c_, i_)) {
            i_.*(s.collezione->indice) = e;
            Foglia(padre, r, s);
        }
        i_.*(s.collezione->indice) = prima;
    }

    const ContestoDatiCalcolo &c_;
    IndiciDatiCalcolo i_;
};

void ScriviFonti(pugi::xml_node padre, std::span<const FonteDatoCalcolo> fonti, const QString &chiave)
{
    const VistaRisultati risultati;
    const ContestoDatiCalcolo c{DatiProgetto, risultati, chiave, 0, {}};
    const std::vector<Riga> righe = Righe(fonti);
    fonti_calcolo::AzzeraIndiceStrutture();
    Scrittore(c).Scrivi(padre, righe.data(), righe.data() + righe.size(), 0);
    fonti_calcolo::AzzeraIndiceStrutture();
}

} // namespace

std::span<const FonteDatoCalcolo> FontiDatiCalcolo()
{
    static const std::vector<FonteDatoCalcolo> tutte = [] {
        std::vector<FonteDatoCalcolo> v;
        for (auto s : {FontiDatiGeneraliCalcolo(), FontiFabbricatoCalcolo(), FontiImpiantiCalcolo(), FontiZoneCalcolo(),
                       FontiComponentiCalcolo(), FontiRisultatiCalcolo()})
            v.insert(v.end(), s.begin(), s.end());
        return v;
    }();
    return tutte;
}

void ScriviZoneDatiCalcolo(pugi::xml_node datiCalcolo, const QString &chiave)
{
    ScriviFonti(datiCalcolo, FontiZoneCalcolo(), chiave);
}

void ScriviComponentiDatiCalcolo(pugi::xml_node datiCalcolo, const QString &chiave)
{
    ScriviFonti(datiCalcolo, FontiComponentiCalcolo(), chiave);
}

void ScriviRisultatiDatiCalcolo(pugi::xml_node datiCalcolo, const QString &chiave)
{
    ScriviFonti(datiCalcolo, FontiRisultatiCalcolo(), chiave);
}

void ScriviDatiCalcoloAPE2015(pugi::xml_node genitore, const QString &chiave)
{
    // Built apart and attached whole, as every section is.
    pugi::xml_document lavoro;
    pugi::xml_node radice = lavoro.append_child("datiCalcolo");
    ScriviFonti(radice, FontiDatiGeneraliCalcolo(), chiave);
    ScriviFonti(radice, FontiFabbricatoCalcolo(), chiave);
    ScriviFonti(radice, FontiImpiantiCalcolo(), chiave);
    ScriviZoneDatiCalcolo(radice, chiave);
    ScriviComponentiDatiCalcolo(radice, chiave);
    ScriviRisultatiDatiCalcolo(radice, chiave);
    genitore.append_copy(radice);
}
