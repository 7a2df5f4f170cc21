#include "model/record_archivio.h"

StrutturaEdiliziaArchivio StrutturaEdiliziaSelezionata;
RecordPonteTermico PonteTermicoSelezionato;
int IdMaterialeSelezionato = 0;
MaterialeArchivio MaterialeSelezionato;
MaterialeArchivio MaterialeAppunti;
