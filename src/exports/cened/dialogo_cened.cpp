/*
 * Moves the twelve text entries, the title position and the format choice between the open project
 * and the export dialog. CaricaDialogoCened reads the stored fields and fills empty owner entries
 * with proposals from the site and the client, without writing to the project.
 * ConfermaDialogoCened walks the same field table the other way and stores what was entered. The
 * field table and the index names share one order, so a box must change place in both. The format
 * lives in a global for the run, outside the project data.
 */
#include "exports/cened/dialogo_cened.h"

#include "model/input.h"
#include "model/progetto.h"

int VersioneCened = 1;

// The position in this list is what idTitolo holds, so a title inserted before others would change
// the meaning of positions already stored.
const QStringList &TitoliCertificatoreCened()
{
    static const QStringList titoli = {
        QStringLiteral("Laurea magistrale in ingegneria"),
        QStringLiteral("Diploma di laurea in ingegneria"),
        QStringLiteral("Laurea magistrale in scienze ambientali"),
        QStringLiteral("Diploma di geometra"),
        QStringLiteral("Laurea magistrale in architettura"),
        QStringLiteral("Diploma di laurea in architettura"),
        QStringLiteral("Laurea magistrale in scienze chimiche"),
        QStringLiteral("Diploma di perito industriale"),
        QStringLiteral("Laurea magistrale in scienze e tecnologie agrarie"),
        QStringLiteral("Laurea magistrale in scienze e tecnologie forestali e ambientali"),
        QStringLiteral("Diploma di perito agrario"),
        QStringLiteral("Diploma di laurea in scienze e tecnologie dell'edilizia"),
        QStringLiteral("Diploma di laurea in scienze e tecnologie fisiche"),
        QStringLiteral("Diploma di laurea in scienze geologiche"),
        QStringLiteral("Laurea magistrale in fisica"),
        QStringLiteral("Laurea magistrale in pianificazione territoriale ed urbanistica"),
        QStringLiteral("Laurea magistrale in scienze della natura"),
        QStringLiteral("Laurea magistrale in scienze e tecnologie geologiche"),
        QStringLiteral("Diploma di laurea in scienze della pianificazione territoriale"),
        QStringLiteral("Diploma di laurea in scienze e tecnologie agrarie e forestali"),
        QStringLiteral("Diploma di laurea in scienze e tecnologie per l'ambiente e la natura"),
        QStringLiteral("Diploma di laurea in scienze matematiche"),
        QStringLiteral("Laurea magistrale in matematica"),
        QStringLiteral("Laurea magistrale in scienze geologiche"),
        QStringLiteral("Diploma di laurea in scienze e tecnologie agrarie"),
        QStringLiteral("Agrotecnico"),
    };
    return titoli;
}

QString AdattaLunghezza(const QString &testo, int lunghezza)
{
    // leftJustified pads but does not cut by default, so left comes first: with length 5, "201"
    // gains two blanks and "2010099" becomes "20100". An empty text becomes all blanks.
    return testo.left(lunghezza).leftJustified(lunghezza, QLatin1Char(' '));
}

namespace {

// The project field of each box, with its fixed length (0: free text).
struct CampoCened {
    QString DatiCENED::*campo;
    int lunghezza;
};
const std::array<CampoCened, CampiDialogoCened> Campi = {{
    {&DatiCENED::CognomeCertificatore, 0},
    {&DatiCENED::NomeCertificatore, 0},
    {&DatiCENED::CodiceFiscaleCertificatore, 16},
    {&DatiCENED::CodiceFiscaleProprietario, 16},
    {&DatiCENED::NomeProprietario, 0},
    {&DatiCENED::CognomeProprietario, 0},
    {&DatiCENED::StatoProprietario, 0},
    {&DatiCENED::CAPProprietario, 5},
    {&DatiCENED::ComuneProprietario, 0},
    {&DatiCENED::ProvinciaProprietario, 0},
    {&DatiCENED::CivicoProprietario, 0},
    {&DatiCENED::IndirizzoProprietario, 0},
}};

enum Casella { CognomeCert = 0, NomeCert, CfCert, CfProp, NomeProp, CognomeProp, Stato, Cap, Comune, Provincia, Civico, Indirizzo };

} // namespace

ValoriDialogoCened CaricaDialogoCened()
{
    ValoriDialogoCened v;
    v.versione = VersioneCened;
    const DatiCENED &c = DatiProgetto.datiApe.datiCENED;
    for (int i = 0; i < CampiDialogoCened; ++i) {
        const QString &testo = c.*Campi[std::size_t(i)].campo;
        // The certifier's boxes show the fields as stored; the owner's, trimmed.
        v.testi[std::size_t(i)] = i <= CfCert ? testo : testo.trimmed();
    }
    v.titolo = c.idTitolo;

    auto &t = v.testi;
    const TipoDatiClimatici &clima = DatiProgetto.DatiClimatici;
    if (t[Comune].isEmpty())
        t[Comune] = clima.comune;
    if (t[Provincia].isEmpty())
        t[Provincia] = clima.provincia.left(2);
    // The trim in the loop matters here: a postcode stored as five blanks counts as empty and
    // takes the proposal.
    if (t[Cap].isEmpty())
        t[Cap] = clima.CAP;
    // Both name boxes must be empty, so that a stored surname is never paired with a first name
    // taken from the client.
    if (t[NomeProp].isEmpty() && t[CognomeProp].isEmpty() && !DatiProgetto.committente.trimmed().isEmpty()) {
        // Split at every blank: two blanks in a row make an empty part.
        const QStringList parti = DatiProgetto.committente.split(QLatin1Char(' '));
        // With three parts the first two form the name: "A B C" gives "A B" and "C". Any other
        // count leaves both boxes empty.
        if (parti.size() == 2) {
            t[NomeProp] = parti[0];
            t[CognomeProp] = parti[1];
        } else if (parti.size() == 3) {
            t[NomeProp] = parti[0] + QLatin1Char(' ') + parti[1];
            t[CognomeProp] = parti[2];
        }
    }
    if (t[Indirizzo].isEmpty() && t[Civico].isEmpty() && !DatiProgetto.committente_indirizzo.trimmed().isEmpty()) {
        const QStringList parti = DatiProgetto.committente_indirizzo.split(QLatin1Char(','));
        // Text without a comma gives no proposal. From "Via X, 12" the number box gets " 12", and
        // Ok trims the blank.
        if (parti.size() >= 2) {
            t[Indirizzo] = parti.first();
            t[Civico] = parti.last();
        }
    }
    return v;
}

bool ConfermaDialogoCened(const ValoriDialogoCened &valori)
{
    // Any value but 0 selects CENED+2. The choice takes effect before the comparison below and is
    // not part of it, so changing only the format returns false.
    VersioneCened = valori.versione == 0 ? 0 : 1;
    DatiCENED &c = DatiProgetto.datiApe.datiCENED;
    // Taken before the loop overwrites the group, as the comparison needs the earlier values.
    const DatiCENED prima = c;
    for (int i = 0; i < CampiDialogoCened; ++i) {
        const CampoCened &campo = Campi[std::size_t(i)];
        const QString testo = valori.testi[std::size_t(i)].trimmed();
        c.*campo.campo = campo.lunghezza > 0 ? AdattaLunghezza(testo, campo.lunghezza) : testo;
    }
    c.idTitolo = valori.titolo;
    if (c == prima)
        return false;
    SegnalaProgettoModificato();
    return true;
}
