#include "model/record_archivio.h"

#include <QHash>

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
