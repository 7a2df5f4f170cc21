// The library's walls, roof, floor, windows and thermal bridges typed against the same types taken from
// the structures' archive: each generated type, its layers and sashes drawn by the seed, stored as an archive record and
// taken back into its slot from a blank type (a window's U computed again from its sash, as its card
// does), gives every figure the same: the layers' materials reach the heat capacity and the sashes the
// window's U.
#include "ambiente_prova.h"
#include "archivio_prova.h"
#include "costruttore_progetto.h"
#include "generatore_progetti.h"
#include "relazioni.h"

#include "archive_db/base_dati.h"
#include "archive_db/trasferimenti_libreria.h"
#include "common/registro_messaggi.h"
#include "model/calcoli.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"

#include <gtest/gtest.h>

TEST(RelazioniMetamorfiche, UnaStrutturaDigitataOPresaDallArchivio)
{
    RegistroMessaggi registro;
    ArchivioProva archivio(Modo::File);
    RICHIEDI_ARCHIVIO(archivio);
    ASSERT_TRUE(archivio.Apri());
    ConnessioneSQL &c = ConnessioneArchivio();
    for (int seme = 1; seme <= ProgettiPerRelazione; ++seme) {
        AmbienteProva ambiente;
        const ProgettoGenerato p = GeneraProgetto(ambiente, std::uint64_t(seme));
        Calcola();
        const Cifre digitate = CifreCalcolo();
        const QByteArray file = FileProgetto();
        QStringList righe;
        PreparaStrutturaEdiliziaVuota();
        PreparaPonteTermicoVuoto();
        for (const int n : {p.muro, p.tetto, p.pavimento, p.finestre[0], p.finestre[1]}) {
            StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(n)];
            QString errore;
            const auto id = InserisciStrutturaInArchivio(c, t, {}, &errore);
            if (!id) {
                righe << QStringLiteral("type %1 not stored: %2").arg(n).arg(errore);
                continue;
            }
            t = StrutturaEdiliziaVuota;
            QByteArray immagine, schema;
            const EsitoPrelievo e = PrelevaStrutturaDaArchivio(c, *id, t, immagine, schema);
            if (!e.riuscito || !e.trovato)
                righe << QStringLiteral("type %1 not taken: %2").arg(n).arg(e.errore);
            // A window's U as its card computes it again from the sash it took.
            if (t.tipos == QLatin1String("V"))
                CalcolaTrasmittanzaSerramento(n);
        }
        // The thermal bridges' types, each its psi drawn by the seed, the same way.
        for (int n = 1; n <= MaxPontiTermiciTipo; ++n) {
            PonteTermicoTipo &t = PontiTermiciTipo[std::size_t(n)];
            if (!SlotUsato(t.usato))
                continue;
            QString errore;
            const auto id = InserisciPonteInArchivio(c, t, {}, &errore);
            if (!id) {
                righe << QStringLiteral("bridge %1 not stored: %2").arg(n).arg(errore);
                continue;
            }
            t = PonteTermicoVuoto;
            QByteArray immagine;
            const EsitoPrelievo e = PrelevaPonteDaArchivio(c, *id, t, immagine);
            if (!e.riuscito || !e.trovato)
                righe << QStringLiteral("bridge %1 not taken: %2").arg(n).arg(e.errore);
        }
        CostruttoreProgetto::DerivaAreeSolariProgetto();
        Calcola();
        righe << Differenze(digitate, CifreCalcolo(), 0);
        if (!righe.isEmpty())
            SegnalaRottura("struttura_archivio", p, righe, file, FileProgetto());
    }
    ChiudiBaseDati();
}
