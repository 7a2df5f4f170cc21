#include "model/record_archivio.h"

#include <QHash>
#include <QImage>

StrutturaEdiliziaArchivio StrutturaEdiliziaSelezionata;
StrutturaEdiliziaArchivio StrutturaEdiliziaAppunti;
std::array<StratoArchivio, MaxStratiTipo + 1> StratiAppunti{};
RecordPonteTermico PonteTermicoSelezionato;
RecordPonteTermico PonteTermicoAppunti;
TipoDatiClimatici DatiClimaticiSelezionati;
TipoDatiClimatici DatiClimaticiAppunti;
int IdMaterialeSelezionato = 0;
MaterialeArchivio MaterialeSelezionato;
MaterialeArchivio MaterialeAppunti;
GeneratoreArchivio GeneratoreSelezionato;
GeneratoreArchivio GeneratoreAppunti;
QByteArray ImmagineGeneratoreSelezionato;
QByteArray ImmagineGeneratoreAppunti;

namespace {

template <class A, class B> void CopiaNumeriMateriale(A &a, const B &b)
{
    a.densita = b.densita;
    a.permeabilita1 = b.permeabilita1;
    a.permeabilita2 = b.permeabilita2;
    a.conducibilita = b.conducibilita;
    a.capacita_termica = b.capacita_termica;
    a.resistenza_vapore = b.resistenza_vapore;
    a.maggiorazione = b.maggiorazione;
    a.conduttanza = b.conduttanza;
}

} // namespace

void CopiaValoriMateriale(MaterialeArchivio &a, const MaterialeStrato &m)
{
    a.descrizione = m.descrizione;
    a.tipologia = m.tipologia;
    CopiaNumeriMateriale(a, m);
}

void CopiaValoriMateriale(MaterialeStrato &m, const MaterialeArchivio &a)
{
    m.descrizione = a.descrizione.left(LunghezzaDescrizioneMateriale);
    m.tipologia = a.tipologia.left(LunghezzaTipologiaMateriale);
    CopiaNumeriMateriale(m, a);
}

std::vector<QImage> ElencoArchivioAperto::ImmaginiDiagrammiScheda() const
{
    std::vector<QImage> immagini;
    for (const QByteArray &d : DiagrammiScheda())
        immagini.push_back(d.isEmpty() ? QImage() : QImage::fromData(d));
    return immagini;
}

namespace {

QHash<QString, ElencoArchivioAperto *> &ArchiviAperti()
{
    static QHash<QString, ElencoArchivioAperto *> a;
    return a;
}

} // namespace

ElencoArchivioAperto *ArchivioAperto(const QString &tag)
{
    return ArchiviAperti().value(tag, nullptr);
}

void RegistraArchivioAperto(const QString &tag, ElencoArchivioAperto *archivio)
{
    if (archivio)
        ArchiviAperti().insert(tag, archivio);
    else
        ArchiviAperti().remove(tag);
}
