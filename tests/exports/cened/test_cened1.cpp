// The older Lombardy file CENED+1: the complete projects' files compared leaf by leaf with a table
// written here from the project and the results, each zone with its own envelope only, and the lists,
// layers, windows, index and number texts at and beyond their ranges.
#include "exports/matrice_impianti.h"
#include "exports/supporto_esportazioni.h"

#include "ambiente_prova.h"
#include "archive_db/archivio_prova.h"
#include "costruttore_progetto.h"
#include "progetti_prova.h"

#include "archive_db/base_dati.h"
#include "common/locale_prova.h"
#include "engine/calcolo.h"
#include "engine/letture_bilancio.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_fabbisogno.h"
#include "exports/cened/cened1.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/progetto.h"
#include "model/versione.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>

namespace {

const char *const Mesi[] = {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};

// Builds the expected leaves in document order; a path ending in "/" is an element left empty.
class Attese {
public:
    void operator()(const QString &percorso, const QString &valore = {}) { f.emplace_back(base + percorso, valore); }
    QString base = QStringLiteral("dati/");
    Foglie f;
};

QString I(int v) { return QString::number(v); }
QString ND(const QString &t) { return t.trimmed().isEmpty() ? QStringLiteral("N.D.") : t.trimmed(); }
QString Capitalizzato(const QString &t)
{
    QString s = t.toLower();
    for (int i = 0; i < s.size(); ++i)
        if (i == 0 || s[i - 1] == QLatin1Char(' '))
            s[i] = s[i].toUpper();
    return s;
}

void Accumulo(Attese &a, const QString &dove, bool completo)
{
    const TipoDatiProgetto &d = DatiProgetto;
    for (const char *n : {"anno_installazione", "dispersione_termica", "temperatura_media"})
        a(dove + n);
    a(dove + "ubicazione", d.acqua_calda_accumulo ? "esterno" : "interno");
    for (int m = 0; m < 12; ++m)
        a(dove + "temp_" + Mesi[m], Piano(d.DatiClimatici.temperature_esterne[std::size_t(m + 1)]));
    a(dove + "superficie_serbatoio", Piano(d.acqua_calda_accumulo_S));
    a(dove + "spessore_isolante", Piano(d.acqua_calda_accumulo_d));
    a(dove + "conduttivita_isolante", Piano(d.acqua_calda_accumulo_lambda));
    a(dove + "volume");
    a(dove + "coefficiente_perdita");
    if (completo) {
        a(dove + "resistenza_back_up", "assente");
        a(dove + "potenza_elettrica");
    }
}

void Schermi(Attese &a, const QString &e)
{
    for (const char *n : {"d", "h", "x"})
        a(e + "ostruzioni/" + n);
    for (const char *n : {"d", "h", "a"})
        a(e + "aggetti_orizzontali/" + n);
    for (const char *n : {"d", "h", "b"})
        a(e + "aggetti_verticali/" + n);
}

// Every leaf of the file of the open project: the project field, the result or the constant it holds.
Foglie AtteseCened1(const QString &capitale, const QString &codicePosizione)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const TipoDatiClimatici &c = d.DatiClimatici;
    const VersioneProgramma v = VersioneCorrente();
    Attese a;
    a("software/nome", QStringLiteral("Rododiz Ovuvidedivez 10"));
    a("software/versione", QString::asprintf("%d.%02d.%04d", v.major, v.minor, v.revisione));
    a("software/cod_posizione", codicePosizione);
    a("cod_certificatore", d.datiApe.codice_certificatore);
    a("rif_procedura");
    a("protocollo");
    a("provincia", capitale);
    a("comune", Capitalizzato(c.comune));
    a("codice_istat", c.Istat);
    a("indirizzo", d.immobile_indirizzo.trimmed());
    a("ncivico", d.immobile_civico.trimmed());
    a("sezione_amministrativa");
    a("sezione_urbana");
    a("foglio", d.immobile_foglio.trimmed());
    a("particella", d.immobile_particella.trimmed());
    a("proprietario/nome");
    a("proprietario/cognome");
    a("proprietario/ragione_sociale", d.committente.trimmed());
    a("responsabile/nome", "N.D.");
    a("responsabile/cognome", "N.D.");
    a("responsabile/ragione_sociale", ND(d.direttore));
    a("tipo_ace", "1");
    a("progettista_architettonico", "N.D.");
    a("progettista_impianto_climatizzazione", ND(d.progettista));
    a("direttore_lavori", "N.D.");
    a("costruttore", "N.D.");
    a("anno_di_costruzione", d.anno_costruzione ? I(d.anno_costruzione) : QStringLiteral("N.D."));
    a("numero_piani", I(d.numero_piani));
    for (const char *n : {"interventi_dopo_1976", "calcolo_ponte_termico", "calcolo_ft", "calcolo_capacita", "note_involucro",
                          "note_impianti", "note_fonti_rinnovabili", "note_specifiche"})
        a(n);
    a("zone_ambiente_circostante/zona/numero", "1");
    for (int m = 0; m < 12; ++m)
        a(QStringLiteral("zone_ambiente_circostante/zona/t_ambiente_circostante_") + Mesi[m],
          Piano(c.temperature_esterne[std::size_t(m + 1)]));
    a("zone_ambiente_circostante/zona/descrizione_zona");

    const QString sub = QStringLiteral("ace/subalterni/dati_subalterno/");
    a(sub + "subalterno", "S1");
    bool zone = false;
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        const ZonaTermica &zt = ZoneTermiche[std::size_t(z)];
        if (zt.usato != QLatin1String("S"))
            continue;
        zone = true;
        const QString dz = sub + "zone_termiche/dati_zona_termica/";
        a(dz + "codice_posizione", "9_9_9");
        a(dz + "cod_zona_termica", I(z));
        a(dz + "zona_termica", zt.Note.trimmed());
        const QString en = dz + "energia_netta/";
        a(en + "destinazione_uso", d.categoria.trimmed());
        a(en + "pubblico", "0");
        const QStringList altezze = {"fino a 4", "da 4 a 6", "da 6 a 10", "da 10 a 14"};
        a(en + "altezza_media_netta", zt.tipo_rendimento_emissione == 0 ? altezze.value(zt.tipo_altezza_interna) : QString());
        const bool tab = zt.tipo_capacita_termica == 0;
        a(en + "intonaco", tab ? QStringList{"Gesso", "Malta"}.value(zt.tipo_intonaco) : QString());
        a(en + "isolamento", tab ? QStringList{"Interno", "Assente/Esterno"}.value(zt.tipo_isolamento) : QString());
        a(en + "parete_esterna", tab ? QStringList{"Leggere/Blocchi", "Medie", "Pesanti"}.value(zt.tipo_pareti_esterne) : QString());
        a(en + "pavimento", tab ? QStringList{"Tessile", "Legno", "Piastrelle"}.value(zt.tipo_pavimentazione) : QString());
        a(en + "capacita_termica_areica", Piano(capacita_termica_areica[std::size_t(z)]));
        a(en + "area_totale", Piano(zt.superfice_utile));
        a(en + "ambienti_riscaldati/superficie_utile", Piano(zt.superfice_utile));
        a(en + "ambienti_riscaldati/superficie_lorda");
        a(en + "ambienti_riscaldati/volume_netto", Piano(zt.volume));
        a(en + "ambienti_riscaldati/volume_lordo", Piano(zt.volume_lordo));
        for (const char *n : {"superficie_utile", "superficie_lorda", "volume_netto", "volume_lordo"})
            a(en + "ambienti_raffrescati/" + n);
        a(en + "fattore_di_occupazione");
        a(en + "valore_globale_apporti_interni", Piano(Qh_int_tot[std::size_t(z)]));
        const QString ve = en + "ventilazione/";
        a(ve + "tipo", zt.tipo_ventilazione == 0 ? "Naturale" : "Meccanica");
        a(ve + "sottotipo", zt.tipo_ventilazione != 1 ? QString()
                            : zt.no != 0            ? QStringLiteral("Sistema a portata variabile")
                                                    : QStringLiteral("Sistema a portata fissa"));
        for (const char *n : {"controllo_umidita", "temperatura_di_immissione", "alimentazione_batteria", "perc_portata_aria_esterna"})
            a(ve + n);
        a(ve + "ricambi_orari", Piano(zt.numero_ricambi_aria));
        a(ve + "portata_di_rinnovo");
        a(ve + "efficienza_recuperatore", Piano(zt.etav));
        a(ve + "tipo_recuperatore");
        a(ve + "temp_acqua_atomizzatore");

        int numeroTipo = 0;
        bool pareti = false;
        for (int t = 1; t <= MaxStruttureEdilizieTipo; ++t) {
            const StrutturaEdiliziaTipo &tt = StruttureEdilizieTipo[std::size_t(t)];
            if (tt.usato != QLatin1String("S"))
                continue;
            ++numeroTipo;
            if (tt.tipos.trimmed() == QLatin1String("O")) {
                pareti = true;
                const QString p = en + "pareti/parete_opaca/";
                a(p + "numero", I(numeroTipo));
                a(p + "descrizione_parete", tt.descrizione.trimmed());
                a(p + "tipologia_componente");
                a(p + "tipo_parete");
                a(p + "grado_finitura");
                const QString su = p + "strutture/struttura_utente/";
                a(su + "codice", I(t));
                a(su + "tipologia", tt.categoria.trimmed());
                a(su + "descrizione", tt.descrizione.trimmed());
                a(su + "trasmittanza", Piano(tt.trasmittanza));
                a(su + "spessore", Piano(tt.spessore_totale));
                bool strati = false;
                for (int k = 1; k <= 12; ++k) {
                    const Strato &l = tt.Strati[std::size_t(k)];
                    if (l.materiale.usato != QLatin1String("S"))
                        continue;
                    strati = true;
                    const MaterialeStrato &m = l.materiale;
                    const float r = m.conducibilita != 0 ? l.spessore / m.conducibilita
                                    : m.conduttanza != 0 ? 1 / m.conduttanza
                                                         : 0.0f;
                    const float lambda = m.conducibilita != 0 ? m.conducibilita : l.spessore * m.conduttanza;
                    const QString ms = su + "materiali/materiale_st/";
                    a(ms + "posizione", I(l.posizione));
                    a(ms + "codice", I(k));
                    a(ms + "nome_prodotto", m.descrizione.trimmed());
                    a(ms + "produttore");
                    a(ms + "spessore_materiale", Piano(l.spessore));
                    a(ms + "lambda", Piano(lambda));
                    a(ms + "resistenza", Piano(r));
                    a(ms + "permeabilita", Piano(m.permeabilita1));
                    a(ms + "cp", Piano(m.capacita_termica));
                    a(ms + "densita", Piano(m.densita));
                }
                if (!strati)
                    a(su + "materiali");
            } else if (tt.tipos.trimmed() == QLatin1String("V")) {
                pareti = true;
                const Serramento &s = tt.Serramenti[1];
                const QString p = en + "pareti/parete_trasparente/";
                a(p + "numero", I(numeroTipo));
                a(p + "descrizione_parete", tt.descrizione.trimmed());
                a(p + "distanziatore");
                a(p + "fattore_solare");
                a(p + "superficie_serramento", Piano(s.area_telaio + s.area_vetro + tt.Pannelli[1].area_pannello));
                a(p + "perimetro_vetro", Piano(s.perimetro_vetro));
                a(p + "cassonetto");
                a(p + "trasmittanza_cassonetto");
                a(p + "superficie_cassonetto");
                a(p + "telaio/tipo", TestoTelaioCened1(s.tipo_telaio));
                a(p + "telaio/ut", Piano(s.trasm_telaio));
                a(p + "vetro/tipo", TestoVetroCened1(s.tipo_vetrata));
                a(p + "vetro/ug", Piano(s.trasmittanza_vetrata));
                a(p + "strutture");
            }
        }
        if (!pareti)
            a(en + "pareti");

        int numero = 0;
        bool elementi = false;
        for (int s = 1; s <= MaxStruttureEdilizie; ++s) {
            const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
            if (st.usato != QLatin1String("S"))
                continue;
            ++numero;
            const QString k = StruttureEdilizieTipo[std::size_t(st.struttura_tipo)].tipos.trimmed();
            if (st.zona_termica != z || (k != QLatin1String("O") && k != QLatin1String("V")))
                continue;
            elementi = true;
            const bool opaco = k == QLatin1String("O");
            const QString e = en + (opaco ? "elementi/elemento_opaco/" : "elementi/elemento_trasparente_singolo/");
            a(e + "numero", I(numero));
            a(e + "quantita", "1");
            a(e + "parete", I(st.struttura_tipo));
            a(e + "superficie", Piano(st.superficie));
            a(e + "esposizione", st.esposizione.trimmed());
            if (opaco) {
                a(e + "inclinazione", I(st.inclinata));
                a(e + "ambiente_circostante");
                a(e + "zona_ambiente_circostante");
                bool ponti = false;
                for (int b = 1; b <= MaxPontiTermici && d.metodo_pt == 0; ++b) {
                    const PonteTermico &pt = PontiTermici[std::size_t(b)];
                    if (pt.struttura_edilizia != s)
                        continue;
                    ponti = true;
                    const QString p = e + "ponti_termici/ponte_termico/";
                    a(p + "numero_pt", I(b));
                    a(p + "codice_pt", I(pt.ponte_tipo));
                    a(p + "trasmittanza_lineica", Piano(PontiTermiciTipo[std::size_t(pt.ponte_tipo)].trasm_lin));
                    a(p + "lunghezza", Piano(pt.lunghezza));
                }
                if (!ponti)
                    a(e + "ponti_termici");
            } else {
                for (const char *n : {"grado_trasparenza", "colore", "tipo_schermo", "trasm_solare", "rifl_solare",
                                      "fattore_solare_scherm_diretto", "fattore_solare_scherm_diffuso"})
                    a(e + "schermi_solari/" + n);
            }
            Schermi(a, e);
        }
        if (!elementi)
            a(en + "elementi");
        a(en + "congruenza_dest_catasto_stato_fatto");
    }
    if (!zone)
        a(sub + "zone_termiche");

    const QString ct = QStringLiteral("ace/centrali_termiche/dati_centrale_termica/");
    a("ace/centrali_combinate");
    a(ct + "centrale_termica", "1");
    a(ct + "descrizione", d.descrizione_generatore.trimmed());
    a(ct + "riscaldamento", "1");
    a(ct + "climatizzazione_invernale", "1");
    for (const char *n : {"climatizzazione_estiva", "ventilazione_pre_riscaldamento", "raffrescamento", "ventilazione_pre_raffrescamento"})
        a(ct + n, "0");
    a(ct + "acqua_calda_sanitaria", I(d.acqua_calda));
    Accumulo(a, ct + "accumulo/", true);
    for (const char *n : {"tipo_funzionamento_generatori", "funzionamento_parallelo", "volume_totale", "fabbisogno_totale"})
        a(ct + n);
    const bool condensazione = d.TipoCaldaia == 2;
    const QString g = ct + (condensazione ? "generatori/generatore_condensazione/" : "generatori/generatore_tradizionale/");
    a(g + "codice_generatore", "1");
    a(g + "indice", "1");
    a(g + "descrizione", d.descrizione_generatore.trimmed());
    if (condensazione) {
        a(g + "combustibile", I(d.TipoCombustibile));
        a(g + "installazione_generatore", I(d.ubicazione_generatore));
    }
    a(g + "rendimento", Piano(d.RendUtile100));
    a(g + "potenza_termica_nominale", Piano(d.potenza_utile));
    a(g + "potenza_totale_elettrica_bruciatori", Piano(d.potenza_ausiliari));
    if (d.acqua_calda == 1) {
        a(ct + "generatori/generatore_acs/codice_generatore", "1");
        a(ct + "generatori/generatore_acs/indice", "1");
        a(ct + "generatori/generatore_acs/descrizione", d.descrizione_generatore.trimmed());
    }
    const QString si = QStringLiteral("ace/sistemi_impiantistici/dati_sistema_impiantistico/");
    a(si + "sistema_impiantistico", "1");
    a(si + "descrizione");
    a(si + "servizio", "1");
    for (const char *n : {"emissione", "controllo", "distribuzione"})
        a(si + n);
    Accumulo(a, si + "accumulo/", false);
    a(si + "tratti_rete");
    for (const char *n : {"ramificazioni", "associazioni_zone_termiche", "superficie_utile_servita_collettori",
                          "collettori_solari", "superficie_utile_servita_pannelli", "esportazione_rete_nazionale",
                          "pannelli_solari"})
        a(QStringLiteral("ace/") + n);
    const QString r = QStringLiteral("ace/risultati/");
    a(r + "eph", Piano(EPI_tot[0].H));
    a(r + "epw", Piano(EPI_tot[0].W));
    for (const char *n : {"epl", "egh", "egw", "egl", "eghw"})
        a(r + n);
    a(r + "eth", Piano(EPiInv));
    // The calculation takes its E.1 branch for every category: per m² of useful floor area.
    a(r + "etw", Piano(d.area_pavi > 0 ? float(double(Qh_W_tot) / d.area_pavi / 3.6) : 0.0f));
    a(r + "etc", Piano(EPe));
    for (const char *n : {"solare_riscaldamento", "solare_acs", "solare_fotovoltaico", "classe", "key"})
        a(r + n);
    a(r + "co2", Piano(CO2_equivalenti));
    a(r + "superficieutile", Piano(d.area_pavi));
    a(r + "superficieinvolucro", Piano(d.superficie));
    a(r + "volumelordo", Piano(d.volume));
    a(r + "rapportosv", Piano(ssuv));
    a("ace/interventi_migliorativi");
    return a.f;
}

// The archive's climate table with the capitals of the provinces the projects stand in (none for AT).
void CapoluoghiInArchivio()
{
    const QStringList colonne = {QStringLiteral("Comune"), QStringLiteral("Provincia"), QStringLiteral("Capoluogo")};
    for (const auto &[comune, provincia, capoluogo] :
         {std::tuple{"MONCALIERI", "TO", 0}, std::tuple{" TORINO ", "TO", 1}, std::tuple{"MILANO", "MI", 1},
          std::tuple{"SAN DONATO MILANESE", "MI", 0}})
        ASSERT_TRUE(ConnessioneArchivio()
                        .Inserisci(QStringLiteral("DatiClimatici"), colonne,
                                   {QString::fromLatin1(comune), QString::fromLatin1(provincia), capoluogo}, QStringLiteral("ID"))
                        .has_value());
}

struct CasoCened1 {
    const char *nome;
    void (*costruisci)(AmbienteProva &);
    const char *locale;
    // Applied after the certificate is filled.
    void (*dopo)(AmbienteProva &) = nullptr;
};

// The house on a Lombardy site that is not its province's capital, with a condensing boiler, the
// storage outside it and a layered type.
void Lombarda(AmbienteProva &a)
{
    TipoDatiClimatici &c = DatiProgetto.DatiClimatici;
    ASSERT_TRUE(a.LeggiDatiClimaticiComune(c, QStringLiteral("MILANO")));
    c.comune = QStringLiteral("SAN DONATO MILANESE");
    c.Istat = QStringLiteral("015192");
    DatiProgetto.TipoCaldaia = 2;
    DatiProgetto.direttore = QStringLiteral("  ");
    DatiProgetto.progettista = QStringLiteral(" Ing. Verdi ");
    DatiProgetto.acqua_calda_accumulo = 1;
    DatiProgetto.acqua_calda_accumulo_S = 2.5f;
    DatiProgetto.acqua_calda_accumulo_d = 0.05f;
    DatiProgetto.acqua_calda_accumulo_lambda = 0.04f;
    // A layered type, in use though not placed, beside the types given by their U alone.
    int libero = 1;
    while (StruttureEdilizieTipo[std::size_t(libero)].usato == QLatin1String("S"))
        ++libero;
    StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(libero)];
    t.usato = QStringLiteral("S");
    t.tipos = QStringLiteral("O");
    t.descrizione = QStringLiteral(" Muro in laterizio ");
    t.categoria = QStringLiteral("Parete");
    t.trasmittanza = 0.9f;
    t.Strati[1].materiale.usato = QStringLiteral("S");
    t.Strati[1].materiale.descrizione = QStringLiteral(" Laterizio ").leftJustified(100);
    t.Strati[1].spessore = 0.25f;
    t.Strati[1].posizione = 2;
    t.Strati[1].materiale.conducibilita = 0.4f;
    t.Strati[1].materiale.densita = 800;
    t.Strati[1].materiale.capacita_termica = 0.84f;
    t.Strati[1].materiale.permeabilita1 = 20;
    t.Strati[3].materiale.usato = QStringLiteral("S");
    t.Strati[3].materiale.descrizione = QStringLiteral("Intercapedine");
    t.Strati[3].spessore = 0.04f;
    t.Strati[3].posizione = 1;
    t.Strati[3].materiale.conduttanza = 5;
    t.spessore_totale = 0.29f;
}

std::vector<CasoCened1> CasiCened1()
{
    std::vector<CasoCened1> v;
    for (const char *l : {"C", "it_IT.UTF-8"}) {
        for (const ProgettoEsportato &p : Progetti)
            v.push_back({p.nome, p.costruisci, l});
        v.push_back({"lombarda", CasaCaldaia, l, Lombarda});
    }
    return v;
}

class CodicePosizione {
public:
    explicit CodicePosizione(const QString &codice) : prima_(Impostazioni) { Impostazioni.CodicePosizioneCened = codice; }
    ~CodicePosizione() { Impostazioni = prima_; }

private:
    ImpostazioniProgramma prima_;
};

} // namespace

class FileCened1 : public testing::TestWithParam<CasoCened1> {};

TEST_P(FileCened1, EveryLeafFromItsFieldResultOrConstant)
{
    const CasoCened1 &caso = GetParam();
    LocaleProva locale(caso.locale);
    ArchivioProva archivio(Modo::File);
    ASSERT_TRUE(archivio.Apri());
    CapoluoghiInArchivio();
    AmbienteProva ambiente;
    CodicePosizione codice(QStringLiteral("2_2_1_S1_1"));
    Costruisci(ambiente, caso.costruisci);
    if (caso.dopo)
        caso.dopo(ambiente);

    const QString nome = QStringLiteral("cened1_%1_%2").arg(QString::fromLatin1(caso.nome),
                                                             QString::fromLatin1(caso.locale).section(QLatin1Char('.'), 0, 0));
    const QString percorso = CartellaUscite() + QLatin1Char('/') + nome + QStringLiteral(".xml");
    const EsitoEsportazione e = EsportaXMLCened(percorso);
    ASSERT_TRUE(e.scritto()) << e.messaggio.toStdString();
    EXPECT_GT(ambiente.conferme, 0);
    const QByteArray testo = LeggiFile(percorso);
    EXPECT_TRUE(testo.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><!--XML File generated by Deruvod Daruvorezuzi "));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(testo.constData(), std::size_t(testo.size())));
    ASSERT_STREQ(doc.document_element().name(), "dati");

    const QString provincia = DatiProgetto.DatiClimatici.provincia.trimmed();
    const QString capitale = provincia == QLatin1String("TO")   ? QStringLiteral("Torino")
                             : provincia == QLatin1String("MI") ? QStringLiteral("Milano")
                                                                : QString();
    EXPECT_EQ(RigheFoglie(FoglieDi(doc.document_element())), RigheFoglie(AtteseCened1(capitale, QStringLiteral("2_2_1_S1_1"))));
    // The heating index is the certificate's EPren,H + EPnren,H of a house that burns or pumps for heat.
    const double eph = QString::fromUtf8(doc.document_element().first_element_by_path("ace/risultati/eph").text().get()).toDouble();
    EXPECT_GT(eph, 1);
    EXPECT_NEAR(eph, double(EPI_ren[0].H) + double(EPI_nren[0].H), 1e-3 * eph);
}

INSTANTIATE_TEST_SUITE_P(Progetti, FileCened1, testing::ValuesIn(CasiCened1()),
                         [](const testing::TestParamInfo<CasoCened1> &i) {
                             QString n = QString::fromLatin1(i.param.nome) + QLatin1Char('_') + QString::fromLatin1(i.param.locale);
                             n.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
                             return n.toStdString();
                         });

// The hot water's index is its primary energy per floor area as the certificate gives it (EPren,W +
// EPnren,W): never less than the record's generators at the decree's factors (DM 26/06/2015 All. 1
// Tab. 1: grid electricity's fP,tot 2.42 and a heat pump's ambient heat at 1, natural gas 1.05, the
// district heat's declared 1.2), whatever makes the hot water; not 0 for a heat pump, nor the bare fuel.
TEST(IndiciCened1, TheHotWatersIndexIsItsPrimaryEnergyPerFloorArea)
{
    for (const char *nome : {"PompaCalorePompaCaloreAccumulo", "SottostazioneCombinataAccumulo", "Caldaia0Combinata"}) {
        SCOPED_TRACE(nome);
        const CasoMatrice *caso = nullptr;
        for (const CasoMatrice &c : CasiMatrice)
            if (std::string(c.nome) == nome)
                caso = &c;
        ASSERT_TRUE(caso);
        AmbienteProva ambiente;
        CostruisciCasoMatrice(ambiente, *caso);
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
        pugi::xml_document doc;
        CostruisciDocumentoCened1(doc);
        const double epw = QString::fromUtf8(doc.document_element().first_element_by_path("ace/risultati/epw").text().get()).toDouble();
        const double indice = double(EPI_ren[0].W) + double(EPI_nren[0].W);
        EXPECT_NEAR(epw, indice, 1e-3 * indice + 1e-3);
        double primaria = 0;
        const BilancioServizioMese anno = BilancioAnno(ServizioBilancio::AcquaCalda);
        for (const int r : bilancio::RuoliGenerazione) {
            const QuotaGeneratoreBilancio &g = anno.generatori[std::size_t(r)];
            switch (g.vettore) {
            case VettoreBilancio::Elettricita: primaria += 2.42 * g.ingresso + g.Ambiente(); break;
            case VettoreBilancio::Combustibile: primaria += 1.05 * g.ingresso; break;
            case VettoreBilancio::Teleriscaldamento: primaria += 1.2 * g.ingresso; break;
            default: break;
            }
        }
        ASSERT_GT(primaria, 1);
        EXPECT_GE(epw, primaria / DatiProgetto.area_pavi / 3.6 * 0.999);
    }
}

namespace {

class SezioniCened1 : public testing::Test {
protected:
    void SetUp() override { Svuota(); }
    void TearDown() override { Svuota(); }
    static void Svuota()
    {
        SvuotaTabelleProgetto();
    }
    pugi::xml_node Radice()
    {
        CostruisciDocumentoCened1(doc_, [](const QString &sigla) {
            return sigla == QLatin1String("RE") ? QStringLiteral("REGGIO NELL'EMILIA") : QString();
        });
        return doc_.document_element();
    }
    static QString T(const pugi::xml_node &n, const char *percorso)
    {
        return QString::fromUtf8(n.first_element_by_path(percorso).text().get());
    }
    static QStringList Testi(const pugi::xml_node &padre, const char *figlio, const char *campo)
    {
        QStringList v;
        for (pugi::xml_node n = padre.child(figlio); n; n = n.next_sibling(figlio))
            v << T(n, campo);
        return v;
    }

    AmbienteProva ambiente_;
    pugi::xml_document doc_;
};

} // namespace

TEST_F(SezioniCened1, NamesCapitalisedAndTemperaturesInThePlainFormUnderACommaLocale)
{
    LocaleProva locale("it_IT.UTF-8");
    DatiProgetto.DatiClimatici.provincia = QStringLiteral("RE");
    for (const auto &[comune, atteso] : {std::pair{"SAN DONATO MILANESE", "San Donato Milanese"},
                                         std::pair{"REGGIO NELL'EMILIA", "Reggio Nell'emilia"}, std::pair{"", ""}}) {
        DatiProgetto.DatiClimatici.comune = QString::fromLatin1(comune);
        EXPECT_EQ(T(Radice(), "comune"), QString::fromLatin1(atteso));
    }
    EXPECT_EQ(T(Radice(), "provincia"), QStringLiteral("Reggio Nell'emilia"));
    DatiProgetto.DatiClimatici.provincia = QStringLiteral("ZZ");
    EXPECT_EQ(T(Radice(), "provincia"), QString());
    DatiProgetto.DatiClimatici.temperature_esterne[1] = -0.5f;
    DatiProgetto.DatiClimatici.temperature_esterne[12] = 12.25f;
    const pugi::xml_node r = Radice();
    EXPECT_EQ(T(r, "zone_ambiente_circostante/zona/t_ambiente_circostante_gen"), QStringLiteral("-.5"));
    EXPECT_EQ(T(r, "zone_ambiente_circostante/zona/t_ambiente_circostante_dic"), QStringLiteral("12.25"));
    EXPECT_EQ(T(r, "ace/centrali_termiche/dati_centrale_termica/accumulo/temp_gen"), QStringLiteral("-.5"));
    // The people and the building's own data; "N.D." where the project holds none.
    EXPECT_EQ(T(r, "anno_di_costruzione"), QStringLiteral("N.D."));
    EXPECT_EQ(T(r, "responsabile/ragione_sociale"), QStringLiteral("N.D."));
    EXPECT_EQ(T(r, "proprietario/ragione_sociale"), QString());
    EXPECT_EQ(T(r, "software/cod_posizione"), QString());
    DatiProgetto.anno_costruzione = 1962;
    DatiProgetto.immobile_indirizzo = QStringLiteral(" Via Emilia ");
    DatiProgetto.immobile_civico = QStringLiteral("3 ");
    DatiProgetto.immobile_foglio = QStringLiteral(" 12");
    DatiProgetto.immobile_particella = QStringLiteral("405 ");
    const pugi::xml_node p = Radice();
    EXPECT_EQ(T(p, "anno_di_costruzione"), QStringLiteral("1962"));
    EXPECT_EQ(T(p, "indirizzo"), QStringLiteral("Via Emilia"));
    EXPECT_EQ(T(p, "ncivico"), QStringLiteral("3"));
    EXPECT_EQ(T(p, "foglio"), QStringLiteral("12"));
    EXPECT_EQ(T(p, "particella"), QStringLiteral("405"));
}

TEST_F(SezioniCened1, ListTextsAtAndBeyondTheirRanges)
{
    struct Caso {
        QString (*testo)(int);
        int valore;
        const char *atteso;
    } const casi[] = {
        {TestoAltezzaMediaCened1, -1, ""},  {TestoAltezzaMediaCened1, 0, "fino a 4"},
        {TestoAltezzaMediaCened1, 3, "da 10 a 14"}, {TestoAltezzaMediaCened1, 4, ""},
        {TestoIntonacoCened1, 1, "Malta"},  {TestoIntonacoCened1, 2, ""},
        {TestoIsolamentoCened1, 1, "Assente/Esterno"}, {TestoIsolamentoCened1, -1, ""},
        {TestoPareteEsternaCened1, 2, "Pesanti"}, {TestoPareteEsternaCened1, 3, ""},
        {TestoPavimentoCened1, 0, "Tessile"}, {TestoPavimentoCened1, 3, ""},
        {TestoTelaioCened1, 0, "Poliuretano con anima dimetallo e spessore di PUR >= 5 mm"},
        {TestoTelaioCened1, 5, "Metallo con taglio termico - distanza minma di 20 mm tra sezioni opposte di metallo"},
        {TestoTelaioCened1, 6, "Telaio metallico senza taglio termico"}, {TestoTelaioCened1, 7, ""},
        {TestoVetroCened1, 0, "Vetro normale: 0,89"}, {TestoVetroCened1, 4, "Una lastra con trattamento superficiale: <= 0,05"},
        {TestoVetroCened1, 5, ""}, {TestoVetroCened1, -1, ""},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(c.testo(c.valore), QString::fromUtf8(c.atteso)) << c.valore;

    // In the zone: the height class only with the program's emission efficiency, the capacity
    // inputs only from the table; ventilation subtypes by kind and flow.
    ZonaTermica &z = ZoneTermiche[1];
    z.usato = QStringLiteral("S");
    z.tipo_altezza_interna = 2;
    z.tipo_rendimento_emissione = 1;
    z.tipo_capacita_termica = 1;
    z.tipo_ventilazione = 1;
    z.no = 0.5f;
    z.etav = 0.75f;
    const char *en = "ace/subalterni/dati_subalterno/zone_termiche/dati_zona_termica/energia_netta/";
    auto campo = [&](const char *c) { return T(Radice(), (QByteArray(en) + c).constData()); };
    EXPECT_EQ(campo("altezza_media_netta"), QString());
    EXPECT_EQ(campo("intonaco"), QString());
    EXPECT_EQ(campo("ventilazione/sottotipo"), QStringLiteral("Sistema a portata variabile"));
    EXPECT_EQ(campo("ventilazione/efficienza_recuperatore"), QStringLiteral(".75"));
    z.tipo_rendimento_emissione = 0;
    z.tipo_capacita_termica = 0;
    z.tipo_pareti_esterne = 3;
    z.tipo_ventilazione = 2;
    EXPECT_EQ(campo("altezza_media_netta"), QStringLiteral("da 6 a 10"));
    EXPECT_EQ(campo("intonaco"), QStringLiteral("Gesso"));
    EXPECT_EQ(campo("parete_esterna"), QString());
    EXPECT_EQ(campo("ventilazione/tipo"), QStringLiteral("Meccanica"));
    EXPECT_EQ(campo("ventilazione/sottotipo"), QString());
}

TEST_F(SezioniCened1, LayersAndWindows)
{
    // Resistance and conductivity of a layer: thickness over conductivity; without one the
    // conductance's reciprocal and thickness times conductance; neither, 0 and 0.
    struct Strato {
        float d, lambda, c, r, l;
    } const strati[] = {{0.1f, 0.04f, 0, 2.5f, 0.04f}, {0.1f, 0, 5, 0.2f, 0.5f}, {0.1f, 0, 0, 0, 0}};
    for (const Strato &s : strati) {
        const StratoCened1 r = CalcolaStratoCened1(s.d, s.lambda, s.c);
        EXPECT_FLOAT_EQ(r.resistenza, s.r) << s.lambda << " " << s.c;
        EXPECT_FLOAT_EQ(r.lambda, s.l) << s.lambda << " " << s.c;
    }
    StrutturaEdiliziaTipo v;
    v.Serramenti[1].area_vetro = 1.2f;
    v.Serramenti[1].area_telaio = 0.3f;
    EXPECT_EQ(Piano(SuperficieSerramentoCened1(v)), QStringLiteral("1.5"));

    // Types 1, 2, 3 opaque, neither, glazed: numbers 1 and 3; layers 1, 2 and 4 in use.
    for (int t : {1, 2, 3})
        StruttureEdilizieTipo[std::size_t(t)].usato = QStringLiteral("S");
    StruttureEdilizieTipo[1].tipos = QStringLiteral("O");
    StruttureEdilizieTipo[3].tipos = QStringLiteral("V");
    for (int k : {4, 1, 2}) {
        StruttureEdilizieTipo[1].Strati[std::size_t(k)].materiale.usato = QStringLiteral("S");
        StruttureEdilizieTipo[1].Strati[std::size_t(k)].posizione = 5 - k;
        StruttureEdilizieTipo[1].Strati[std::size_t(k)].spessore = 0.1f;
        StruttureEdilizieTipo[1].Strati[std::size_t(k)].materiale.conducibilita = 0.04f;
    }
    ZoneTermiche[1].usato = QStringLiteral("S");
    const pugi::xml_node pareti =
        Radice().first_element_by_path("ace/subalterni/dati_subalterno/zone_termiche/dati_zona_termica/energia_netta/pareti");
    EXPECT_EQ(T(pareti, "parete_opaca/numero"), QStringLiteral("1"));
    EXPECT_EQ(T(pareti, "parete_trasparente/numero"), QStringLiteral("3"));
    const pugi::xml_node materiali = pareti.first_element_by_path("parete_opaca/strutture/struttura_utente/materiali");
    EXPECT_EQ(Testi(materiali, "materiale_st", "codice"), (QStringList{"1", "2", "4"}));
    EXPECT_EQ(Testi(materiali, "materiale_st", "lambda"), (QStringList{".04", ".04", ".04"}));
    EXPECT_EQ(Testi(materiali, "materiale_st", "resistenza"), (QStringList{"2.5", "2.5", "2.5"}));
}

TEST_F(SezioniCened1, EachZoneListsItsOwnStructuresWithTheirBridgesInSlotOrder)
{
    for (int z : {1, 3}) {
        ZoneTermiche[std::size_t(z)].usato = QStringLiteral("S");
        ZoneTermiche[std::size_t(z)].Note = QStringLiteral(" Zona %1 ").arg(z);
    }
    for (int t : {1, 2, 3})
        StruttureEdilizieTipo[std::size_t(t)].usato = QStringLiteral("S");
    StruttureEdilizieTipo[1].tipos = QStringLiteral("O");
    StruttureEdilizieTipo[2].tipos = QStringLiteral("V");
    StruttureEdilizieTipo[3].tipos = QStringLiteral("X");
    // Slot: zone, type, area, exposure, slope box.
    struct Posata {
        int zona, tipo;
        float area;
        const char *esposizione;
        int inclinata;
    } const posate[] = {{1, 1, 20, "N ", 0}, {3, 1, 0.5f, "S ", 1}, {1, 3, 7, "E ", 0}, {3, 2, 4, "  ", 0}, {1, 2, 2.5f, "OZ", 0}};
    float totale = 0;
    for (std::size_t i = 0; i < std::size(posate); ++i) {
        StrutturaEdilizia &s = StruttureEdilizie[i + 1];
        s.usato = QStringLiteral("S");
        s.zona_termica = posate[i].zona;
        s.struttura_tipo = posate[i].tipo;
        s.superficie = posate[i].area;
        s.esposizione = QString::fromLatin1(posate[i].esposizione);
        s.inclinata = posate[i].inclinata;
        if (posate[i].tipo != 3)
            totale += posate[i].area;
    }
    PontiTermiciTipo[2].usato = QStringLiteral("S");
    PontiTermiciTipo[2].trasm_lin = 0.1f;
    // On structure 2 in slots 7 and 3; one on the glazed structure 4 is written nowhere.
    for (const auto &[slot, struttura, lunghezza] : {std::tuple{7, 2, 3.0f}, std::tuple{3, 2, 1.5f}, std::tuple{5, 4, 2.0f}}) {
        PonteTermico &p = PontiTermici[std::size_t(slot)];
        p.usato = QStringLiteral("S");
        p.struttura_edilizia = struttura;
        p.ponte_tipo = 2;
        p.lunghezza = lunghezza;
    }
    const auto zone = [&] {
        std::vector<pugi::xml_node> v;
        const pugi::xml_node lista = Radice().first_element_by_path("ace/subalterni/dati_subalterno/zone_termiche");
        for (pugi::xml_node z = lista.child("dati_zona_termica"); z; z = z.next_sibling("dati_zona_termica"))
            v.push_back(z);
        return v;
    };
    std::vector<pugi::xml_node> z = zone();
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(T(z[0], "cod_zona_termica"), QStringLiteral("1"));
    EXPECT_EQ(T(z[1], "cod_zona_termica"), QStringLiteral("3"));
    EXPECT_EQ(T(z[1], "zona_termica"), QStringLiteral("Zona 3"));
    const pugi::xml_node e1 = z[0].first_element_by_path("energia_netta/elementi");
    const pugi::xml_node e3 = z[1].first_element_by_path("energia_netta/elementi");
    // Numbers by the slot rule: structure 3 (neither kind) is skipped with its number used up.
    EXPECT_EQ(Testi(e1, "elemento_opaco", "numero"), QStringList{"1"});
    EXPECT_EQ(Testi(e1, "elemento_trasparente_singolo", "numero"), QStringList{"5"});
    EXPECT_EQ(Testi(e3, "elemento_opaco", "numero"), QStringList{"2"});
    EXPECT_EQ(Testi(e3, "elemento_trasparente_singolo", "numero"), QStringList{"4"});
    float somma = 0;
    for (const pugi::xml_node &e : {e1, e3})
        for (pugi::xml_node n = e.first_child(); n; n = n.next_sibling())
            somma += QString::fromUtf8(n.child("superficie").text().get()).toFloat();
    EXPECT_FLOAT_EQ(somma, totale);
    const pugi::xml_node opaco = e3.child("elemento_opaco");
    EXPECT_EQ(T(opaco, "superficie"), QStringLiteral(".5"));
    EXPECT_EQ(T(opaco, "esposizione"), QStringLiteral("S"));
    EXPECT_EQ(T(opaco, "inclinazione"), QStringLiteral("1"));
    EXPECT_EQ(Testi(opaco.child("ponti_termici"), "ponte_termico", "numero_pt"), (QStringList{"3", "7"}));
    EXPECT_EQ(Testi(opaco.child("ponti_termici"), "ponte_termico", "trasmittanza_lineica"), (QStringList{".1", ".1"}));
    EXPECT_EQ(T(e3, "elemento_trasparente_singolo/esposizione"), QString());
    EXPECT_TRUE(e1.child("elemento_opaco").child("ponti_termici").first_child().empty());
    // Every zone repeats the project's types.
    EXPECT_EQ(Testi(z[1].first_element_by_path("energia_netta/pareti"), "parete_opaca", "numero"), QStringList{"1"});
    for (int metodo : {1, 2}) {
        DatiProgetto.metodo_pt = metodo;
        z = zone();
        EXPECT_TRUE(z[1].first_element_by_path("energia_netta/elementi/elemento_opaco/ponti_termici").first_child().empty())
            << metodo;
    }
}

TEST_F(SezioniCened1, WithoutZonesTheListStaysEmptyAndTheGeneratorsFollowTheBoiler)
{
    DatiProgetto.TipoCaldaia = 1;
    DatiProgetto.acqua_calda = 0;
    DatiProgetto.RendUtile100 = 0.925f;
    const pugi::xml_node r = Radice();
    const pugi::xml_node zone = r.first_element_by_path("ace/subalterni/dati_subalterno/zone_termiche");
    ASSERT_TRUE(zone);
    EXPECT_TRUE(zone.first_child().empty());
    const pugi::xml_node g = r.first_element_by_path("ace/centrali_termiche/dati_centrale_termica/generatori");
    EXPECT_TRUE(g.child("generatore_tradizionale"));
    EXPECT_FALSE(g.child("generatore_tradizionale").child("combustibile"));
    EXPECT_FALSE(g.child("generatore_acs"));
    EXPECT_EQ(T(g, "generatore_tradizionale/rendimento"), QStringLiteral(".925"));
    EXPECT_EQ(T(r, "ace/centrali_termiche/dati_centrale_termica/accumulo/ubicazione"), QStringLiteral("interno"));
    // The results: twenty children, whatever the project.
    int figli = 0;
    for (pugi::xml_node n = r.first_element_by_path("ace/risultati").first_child(); n; n = n.next_sibling())
        ++figli;
    EXPECT_EQ(figli, 20);
}
