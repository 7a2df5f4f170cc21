#include "archives/archivio_ponti_termici.h"
#include "archives/scheda_archivio.h"

#include "archive_db/record_fissi.h"
#include "model/record_archivio.h"
#include "servizi_finestre/variabili_avvio.h"

namespace {

const char *const Apertura[] = {"tipologia", "Descrizione", "ID_ponte_termico"};
const char *const Elenco[] = {"tipologia", "Descrizione", "trasm_lin"};
const char *const SpareggioId[] = {"ID_ponte_termico"};
const char *const SpareggioDescrizione[] = {"Descrizione", "ID_ponte_termico"};
const VoceOrdinamento Ordinamenti[] = {
    {"tipologia", SpareggioDescrizione},
    {"Descrizione", SpareggioId},
    {"trasm_lin", SpareggioDescrizione},
};

void Azzera(RigaArchivio &riga)
{
    riga.insert(QStringLiteral("tipologia"), QStringLiteral("-"));
    riga.insert(QStringLiteral("Descrizione"), QStringLiteral("-"));
    riga.insert(QStringLiteral("trasm_lin"), 0.0);
}

void PrimaDelSalvataggio(RigaArchivio &riga)
{
    TrattinoSeVuoto(riga, {"tipologia", "Descrizione"});
}

void Pubblica(const RigaArchivio *riga)
{
    // Closing withdraws the bridge; the rest of the record stays as it was.
    if (!riga)
        PonteTermicoSelezionato.ID = 0;
    else
        PonteTermicoSelezionato = PonteTermicoDaRiga(*riga);
}

void Appunti(const RigaArchivio *riga)
{
    if (!riga)
        PonteTermicoAppunti.ID = 0;
    else
        PonteTermicoAppunti = PonteTermicoDaRiga(*riga);
}

const ColonnaElenco Colonne[] = {
    {"tipologia", 2000, 0, "", "Tipologia"},
    {"Descrizione", 0, 3400, "", "Descrizione"},
    {"trasm_lin", 1000, 0, "###,###,###,##0.000", "K [W/m K]"},
};

const CasellaArchivio Caselle[] = {
    {0, "tipologia", "Tipologia", TipoLegame::Testo, ControlloLegame::Nessuno, 0, 0, "", 1, "", FiltroLegame::Nessuno,
     50},
    {1, "Descrizione", "Descrizione", TipoLegame::Testo, ControlloLegame::Nessuno, 0, 0, "", 1, "",
     FiltroLegame::Nessuno, 0, RegolaCasella::Nessuna, true},
    {2, "trasm_lin", "Trasmittanza lineica [W/m K]", TipoLegame::Numero, ControlloLegame::Semplice, -10, 10,
     "Trasmittanza lineica del ponte termico", 1, "##0.000", FiltroLegame::ConSegno, 10},
};

const VoceLegendaPonti Legenda[] = {
    {0, "Parete", 128, 128, 0},
    {1, "Parete leggera (comprese muratura leggera e parete intelaiata in legno)", 255, 255, 0},
    {2, "Strato isolante", 128, 0, 128},
    {3, "Soletta/Pilastro", 128, 128, 128},
    {4, "Telaio", 128, 64, 0},
    {5, "Parti in metallo", 255, 0, 0},
};

// The thermal-bridge file of the program's versions 2 and 3: 144-byte records.
using F = TipoCampoFisso;
const CampoFisso CampiQob[] = {
    {0, 1, F::Testo, nullptr},      {1, 100, F::Testo, "Descrizione"}, {101, 3, F::Testo, nullptr},
    {104, 4, F::Reale, "R_parete1"}, {108, 4, F::Reale, "R_parete2"},  {112, 4, F::Reale, "s1"},
    {116, 4, F::Reale, "s2"},        {120, 4, F::Reale, "l1"},         {124, 4, F::Reale, "l2"},
    {128, 4, F::Reale, "trasm_lin"}, {132, 4, F::Reale, "A"},          {136, 4, F::Reale, "cond_met"},
    {140, 4, F::Reale, "spes_met"},
};
const TracciatoFisso Qob{144, CampiQob};

bool RigaQob(const RecordFissoArchivio &r, QStringList &colonne, QVariantList &valori)
{
    if (!RigaDaRecordFisso(r, "Descrizione", colonne, valori))
        return false;
    colonne << QStringLiteral("tipologia");
    valori << QStringLiteral("-");
    return true;
}

} // namespace

const DescrizioneArchivio &ArchivioPontiTermici()
{
    static const DescrizioneArchivio d{
        "Archivio ponti termici",
        "PontiTermici",
        "PontiTermici",
        "ID_ponte_termico",
        Apertura,
        Elenco,
        Ordinamenti,
        "Descrizione",
        "Per trovare i dati desiderati occorre scrivere una stringa di ricerca relativa alla descrizione del "
        "ponte termico nella casella sottostante e premere il tasto \"Ok\".",
        "frmFiltroMateriali",
        "Descrizione",
        {},
        true,
        Azzera,
        PrimaDelSalvataggio,
        Pubblica,
        Appunti,
        &ArchivioPontiTermiciAperto,
        nullptr,
        "qob",
        &Qob,
        RigaQob,
    };
    return d;
}

const SchedaArchivio &SchedaPontiTermici()
{
    static const SchedaArchivio s{7620, 5850, Colonne, Caselle};
    return s;
}

RecordPonteTermico PonteTermicoDaRiga(const RigaArchivio &riga)
{
    RecordPonteTermico p;
    p.ID = riga.value(QStringLiteral("ID_ponte_termico")).toInt();
    p.descrizione = riga.value(QStringLiteral("Descrizione")).toString();
    if (riga.value(QStringLiteral("Descrizione")).isNull())
        p.descrizione = QStringLiteral("-");
    p.tipologia = riga.value(QStringLiteral("tipologia")).toString();
    p.trasm_lin = riga.value(QStringLiteral("trasm_lin")).toFloat();
    p.immagine = riga.value(QStringLiteral("immagine")).toByteArray();
    return p;
}

std::span<const VoceLegendaPonti> LegendaPontiTermici()
{
    return Legenda;
}
