#include "model/record_archivio.h"

StrutturaEdiliziaArchivio StrutturaEdiliziaSelezionata;
RecordPonteTermico PonteTermicoSelezionato;
