#include "documents/relazione_calcolo/relazione_calcolo.h"

#include "documents/celle.h"
#include "documents/documento.h"
#include "model/messaggi.h"
#include "platform/controllo_testo.h"

#include <algorithm>

namespace {

// The technical standards the calculation follows, as the introduction cites them.
const char *const Norme[] = {
    "Norma UNI TS 11300 Prestazioni energetiche degli edifici - Parte 1 2014: Prestazioni energetiche degli edifici: Determinazione del fabbisogno di energia termica dell'edificio per la climatizzazione estiva ed invernale",
    "Norma UNI TS 11300 Prestazioni energetiche degli edifici - Parte 2 2014: Prestazioni energetiche degli edifici: Determinazione del fabbisogno di energia primaria e dei rendimenti per la climatizzazione invernale, per la produzione di acqua calda sanitaria, per la ventilazione e per l'illuminazione in edifici non residenziali",
    "Norma UNI TS 11300 Prestazioni energetiche degli edifici - Parte 3 2010: Prestazioni energetiche degli edifici: Determinazione del fabbisogno di energia primaria e dei rendimenti per la climatizzazione estiva",
    "Norma UNI TS 11300 Prestazioni energetiche degli edifici - Parte 4 2016: Prestazioni energetiche degli edifici: Utilizzo di energie rinnovabili e di altri metodi di generazione per la climatizzazione invernale e per la produzione di acqua calda sanitaria",
    "Norma UNI TS 11300 Prestazioni energetiche degli edifici - Parte 5 2016: Prestazioni energetiche degli edifici: Calcolo dell'energia primaria e della quota di energia da fonti rinnovabili",
    "Norma UNI TS 11300 Prestazioni energetiche degli edifici - Parte 6 2016: Prestazioni energetiche degli edifici: Determinazione del fabbisogno di energia per ascensori, scale mobili e marciapiedi mobili",
    "Norma UNI EN ISO 13790 - 2008 Prestazione energetica degli edifici - Calcolo del fabbisogno di energia per il riscaldamento e il raffrescamento",
    "Norma UNI EN ISO 6946 - Componenti ed elementi per edilizia - Resistenza termica e trasmittanza termica - Metodo di calcolo",
    "UNI 10349-1:2016 -  Riscaldamento e raffrescamento degli edifici – Dati climatici – Parte 1: Medie mensili per la valutazione della prestazione termo-energetica dell’edificio e metodi per ripartire l’irradianza solare nella frazione diretta e diffusa e per calcolare l’irradianza solare su di una superficie inclinata",
    "UNI 10349-2:2016 -  Riscaldamento e raffrescamento degli edifici – Dati climatici – Parte 2: Dati di progetto",
    "Norma UNI 10379-05 - Riscaldamento degli edifici - fabbisogno energetico convenzionale normalizzato - metodo di calcolo, attuativa dell'art.8 comma 3",
    "Norma UNI EN ISO 10077-1 - Prestazione termica di finestre, porte e chiusure - Calcolo della trasmittanza termica - Metodo semplificato",
    "Norma UNI EN ISO 13370 - Prestazione termica degli edifici - Trasferimento di calore attraverso il terreno - Metodi di calcolo",
    "Norma UNI 10351 - Materiali da costruzione - valori della conduttività e permeabilità al vapore",
    "Norma UNI 10355 - Murature e solai - valori della resistenza termica e metodo di calcolo",
    "Norma UNI EN ISO 14683 - Coefficiente di trasmissione termica lineica - Metodi semplificati e valori di riferimento",
};

// The laws and decrees of the introduction.
const char *const Leggi[] = {
    "Decreto del Presidente della Repubblica 26 agosto 1993, n.412 (GU 96 del 14/10/1993),  Regolamento recante norme per la progettazione, l'installazione, l'esercizio e la manutenzione degli impianti termici degli edifici ai fini del contenimento dei consumi di energia, in attuazione dell'art. 4, comma 4, della legge 9 gennaio 1991, n.10",
    "Decreto del 6 agosto 1994 (GU 203 del 31/08/1994), Modificazioni ed integrazioni alla tabella relativa alle zone climatiche di appartenenza dei comuni italiani allegata al decreto del Presidente della Repubblica 26 agosto 1993, n.412, concernente il contenimento dei consumi di energia degli impianti termici negli edifici",
    "Decreto del 16 maggio 1995 (GU 119 del 24/05/1995), Modificazioni ed integrazioni  alla  tabella relativa alle zone climatiche di appartenenza dei comuni italiani allegata al decreto del  Presidente  della  Repubblica  n. 412/1993,  concernente il contenimento dei consumi di energia degli impianti termici degli edifici",
    "Decreto del Presidente della Repubblica 15 novembre 1996, n.660 (GU 302 del 27/12/1996),  Regolamento per l'attuazione della direttiva 92/42/CEE concernente i requisiti di rendimento delle  nuove caldaie ad acqua calda, alimentate con combustibili liquidi o gassosi",
    "Decreto del Presidente della Repubblica 21 dicembre 1999, n.551 (GU 81 del 06/04/2000),  Regolamento recante modifiche al decreto del Presidente della Repubblica 26 agosto 1993 n. 412, in materia di progettazione, installazione, esercizio e manutenzione degli impianti termici degli edifici, ai fini del contenimenti dei consumi di energia",
    "Decreto Legislativo 19 Agosto 2005, n. 192 attuazione della direttiva 2002/91/CE  (GU n. 222 del 23-9-2005- Suppl.to Ordinario n. 158),  al rendimento energetico nell'edilizia",
    "Decreto Legislativo 29 dicembre 2006, n. 311 Disposizioni correttive ed integrative al decreto legislativo 19 agosto 2005, n. 192, recante attuazione della direttiva 2002/91/CE, relativa al rendimento energetico nell'edilizia",
    "Decreto Legislativo 30/05/2008 n.115 - Attuazione della direttiva 2006/32/CE relativa all'efficienza degli usi finali dell'energia e i servizi energetici e abrogazione della direttiva 93/76/CEE",
    "Decreto del Presidente della Repubblica 2 aprile 2009 , n. 59 - Regolamento di attuazione dell'articolo 4, comma 1, lettere a) e b) del decreto legislativo 19 agosto 2005, n. 192, concernente l'attuazione della direttiva2002/91/CE sul rendimento energetico in edilizia",
    "Legge 3 agosto 2013, n. 90 - Conversione in legge, con modifi cazioni, del decreto-legge 4 giugno 2013, n. 63, recante disposizioni urgenti per il recepimento della Direttiva 2010/31/UE del Parlamento europeo e del Consiglio del 19 maggio 2010, sulla prestazione  energetica nell’edilizia per la defi nizione delle procedure d’infrazione avviate dalla Commissione europea, nonché altre disposizioni in materia di coesione sociale (GURI 3 agosto 2013, n. 181)",
    "Decreto del Ministero dello Sviluppo Economico del 26 giugno 2015 - Applicazione delle metodologie di calcolo delle prestazioni energetiche e defi nizione delle prescrizioni e dei requisiti minimi degli edifici (GURI 15 luglio 2015, n. 162)",
    "Decreto del Ministero dello Sviluppo Economico del 26 giugno 2015 - Schemi e modalità di riferimento per la compilazione della relazione tecnica di progetto ai fi ni dell’applicazione delle prescrizioni e dei requisiti minimi di prestazione energetica negli edifici (GURI 15 luglio 2015, n. 162)",
    "Decreto del Ministero dello Sviluppo Economico del 26 giugno 2015 Adeguamento del decreto del Ministro dello sviluppo economico, 26 giugno 2009 - Linee guida nazionali per la certificazione energetica degli edifici (GURI 15 luglio 2015, n. 162)",
    "Decreto Legislativo 10 giugno 2020, n. 48 “Attuazione della direttiva (UE) 2018/844 del Parlamento europeo e del Consiglio, del 30 maggio 2018, che modifica la direttiva 2010/31/UE sulla prestazione energetica nell’edilizia e la direttiva 2012/27/UE sull’efficienza energetica.",
};

// A bulleted list: "-" in column 1, the texts in column 2, closed as the two-column tables are.
void ScriviElenco(ControlloTesto &ctl, std::span<const char *const> testi, int punti)
{
    const int id = DatiDocumento.IdTabellaCorrente;
    const int righe = int(testi.size());
    ctl.TableInsert(righe, 2, -1, id);
    for (int r = 1; r <= righe; ++r) {
        ctl.SetTestoCella(id, r, 1, QStringLiteral("-"));
        ctl.SetTestoCella(id, r, 2, QString::fromUtf8(testi[r - 1]));
    }
    for (int r = 1; r <= righe; ++r) {
        Salta([&] {
            ctl.SelezionaTestoCella(id, r, 2);
            ctl.SetDimensioneColoreGrassetto(punti, 0, false);
            ctl.SetInterlineaAllineamento(90, 3);
        });
    }
    int larghezze[3] = {0, 200, 200};
    Salta([&] { larghezze[2] = std::max(ctl.LarghezzaStampabile() - 200, 200); });
    AttributiChiusura(ctl, 2, larghezze, true);
    // The caret past the last cell: after the table, where the text goes on.
    Salta([&] {
        ctl.SelezionaTestoCella(id, righe, 2);
        OltreCella(ctl);
    });
    ++DatiDocumento.IdTabellaCorrente;
    messaggi().ElaboraEventi();
}

} // namespace

std::span<const char *const> TestiElencoNorme() { return Norme; }
std::span<const char *const> TestiElencoLeggi() { return Leggi; }

void ScriviElencoNorme(ControlloTesto &ctl) { ScriviElenco(ctl, Norme, 8); }
void ScriviElencoLeggi(ControlloTesto &ctl) { ScriviElenco(ctl, Leggi, 10); }
