// Sections 7 to 9 of the report: derogations, the attachments to tick by hand and the declaration.
#include "documents/legge10/relazione_legge10.h"

#include "documents/celle.h"
#include "documents/documento.h"
#include "engine/regole_legge.h"
#include "model/progetto.h"
#include "model/verifica_termoigrometrica.h"
#include "platform/controllo_testo.h"

#include <algorithm>

namespace {

// The ids of the two tables: no other table precedes them in the report's body.
constexpr int IdAllegati = 14;
constexpr int IdDichiarazione = 15;

void FormattaCella(ControlloTesto &ctl, int id, int riga, int colonna)
{
    ctl.SetSelStart(ctl.InizioCella(id, riga, colonna) - 1);
    ctl.SetSelLength(ctl.LunghezzaCella(id, riga, colonna));
    ctl.SetDimensioneFont(10);
    ctl.SetInterlinea(120);
    ctl.SetForeColor(0);
    ctl.SetGrassetto(false);
    ctl.SetAllineamento(3);
    ctl.SetSelStart(ctl.SelStart() + ctl.SelLength() + 1);
}

// The cells written, then formatted one by one: the caret ends after the table.
void Tabella(ControlloTesto &ctl, int id, const QStringList &lettere, const QStringList &testi)
{
    ctl.TableInsert(int(testi.size()), 2, -1, id);
    for (int r = 1; r <= testi.size(); ++r)
        ctl.SetTestoCella(id, r, 1, lettere.at(r - 1));
    for (int r = 1; r <= testi.size(); ++r)
        ctl.SetTestoCella(id, r, 2, testi.at(r - 1));
    for (int r = 1; r <= testi.size(); ++r) {
        FormattaCella(ctl, id, r, 1);
        FormattaCella(ctl, id, r, 2);
    }
}

// The look of the two-column tables, with a narrow first column; a page too narrow for it still
// leaves the text column 200 twips.
void Larghezze(ControlloTesto &ctl, int id, int larghezza)
{
    const int larghezze[3] = {0, 400, std::max(larghezza - 400, 200)};
    AttributiChiusura(ctl, id, 2, larghezze, false);
}

} // namespace

void ScriviSezioniConclusive(const StatoRelazione &r)
{
    ControlloTesto &ctl = r.ctl;
    const QString dueRighe = QStringLiteral("\r\n\r\n");
    r.Titolo(QStringLiteral("7. ELEMENTI SPECIFICI CHE MOTIVANO EVENTUALI DEROGHE A NORME FISSATE DALLA NORMATIVA VIGENTE"));
    r.Blocco(QStringLiteral("Nei casi in cui la normativa vigente consente di derogare ad obblighi generalmente validi, in "
                            "questa sezione vanno adeguatamente illustrati i motivi che giustificano la deroga nel caso "
                            "specifico. "));
    // A listed building's renewable obligation yields only on the designer's statement, given here.
    if (DatiProgetto.edificio_vincolato == 1 && r.schema == 1)
        r.Blocco(QStringLiteral("Edificio vincolato ai sensi del D.Lgs. 42/2004 (Parte II, art. 136 c. 1 lettere b e c): ") +
                 QStringLiteral("illustrare l'incompatibilità degli obblighi di integrazione delle fonti rinnovabili con "
                                "il carattere o l'aspetto dell'edificio (") +
                 ArticoloDerogaVincolo(DataRegoleLegge().data) + QStringLiteral("): ______________________________"));

    r.Titolo(QStringLiteral("8. DOCUMENTAZIONE ALLEGATA (obbligatoria)"));
    const QStringList allegati{
        QStringLiteral("Piante di ciascun piano degli edifici con orientamento e indicazione d'uso prevalente dei singoli "
                       "locali e definizione degli elementi costruttivi "),
        QStringLiteral("Prospetti e sezioni degli edifici con evidenziazione dei sistemi fissi di protezione solare e "
                       "definizione degli elementi costruttivi "),
        QStringLiteral("Elaborati grafici relativi ad eventuali sistemi solari passivi specificatamente progettati per "
                       "favorire lo sfruttamento degli apporti solari"),
        QStringLiteral("Schemi funzionali degli impianti contenenti gli elementi di cui all'analoga voce del paragrafo "
                       "'Dati relativi agli impianti punto 5.1 lettera i’ e dei punti 5.2, 5.3, 5.4, 5.5"),
        QStringLiteral("Tabelle con indicazione delle caratteristiche termiche, termo igrometriche e della massa efficace "
                       "dei componenti opachi dell'involucro edilizio, con verifica dell'assenza di rischio di formazione "
                       "di muffe e di condensazioni interstiziali"),
        QStringLiteral("Tabelle con indicazione delle caratteristiche termiche dei componenti finestrati dell'involucro "
                       "edilizio e della loro permeabilità all’aria"),
        QStringLiteral("Schede con indicazione della valutazione della fattibilità tecnica, ambientale ed economica per "
                       "l’inserimento di sistemi alternativi ad alta efficienza"),
    };
    QStringList caselle;
    for (int i = 0; i < allegati.size(); ++i)
        caselle << QStringLiteral("[ ]");
    // The hygrothermal tables are the report's own when every structure could be checked.
    const std::vector<VerificaTipo> verifiche = VerificheTermoigrometricheProgetto();
    if (!verifiche.empty() && std::all_of(verifiche.begin(), verifiche.end(),
                                          [](const VerificaTipo &v) { return v.verifica.calcolabile; }))
        caselle[4] = QStringLiteral("[X]");
    Tabella(ctl, IdAllegati, caselle, allegati);
    // Read once, after the first table's cells, for both tables.
    const int larghezza = ctl.pageWidth() - ctl.PageMarginL() - ctl.PageMarginR();
    Larghezze(ctl, IdAllegati, larghezza);
    ctl.InserisciTesto(dueRighe + QStringLiteral("Altri eventuali allegati non obbligatori") + dueRighe);

    r.Titolo(QStringLiteral("9. DICHIARAZIONE DI RISPONDENZA"));
    r.Blocco(r.Regionale(PassaggioRegionale::DichiarazioneApertura));
    // The renewables obligation is a requirement of the new buildings' schema only.
    const QString b = r.schema == 1 ? DichiarazioneRinnovabili(r) : QString();
    Tabella(ctl, IdDichiarazione, {QStringLiteral("a)"), QStringLiteral("b)"), QStringLiteral("c)")},
            {DichiarazioneRispondenza(r), b,
             QStringLiteral("i dati e le informazioni contenuti nella relazione tecnica sono conformi a quanto contenuto "
                            "o desumibile dagli elaborati progettuali.")});
    Larghezze(ctl, IdDichiarazione, larghezza);
    ctl.InserisciTesto(dueRighe + QStringLiteral("Data") + QString(7, QLatin1Char('\t')) + QStringLiteral("Firma") +
                       dueRighe + dueRighe);
    // The program holds no certificate of conformity: no plaque follows.
    ctl.SetAllineamento(2);
}
