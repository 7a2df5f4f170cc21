// The CENED+1 file: the frame, the general data, the zones with their wall types and elements, the
// plant centre, the plant system and the results, in document order.
#include "exports/cened/cened1.h"

#include "archive_db/base_dati.h"
#include "documents/documento.h"
#include "engine/vista_risultati.h"
#include "exports/testo_xml.h"
#include "exports/valori_xml.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/calcoli.h"
#include "model/progetto.h"

#include <QLocale>

#include <pugixml.hpp>

#include <cmath>

namespace {

const char *const NonDisponibile = "N.D.";

QString Tra(const QStringList &testi, int indice)
{
    return indice >= 0 && indice < testi.size() ? testi.at(indice) : QString();
}

constexpr auto &Testo = ElementoTesto;

void Vuoti(pugi::xml_node padre, std::initializer_list<const char *> nomi)
{
    for (const char *nome : nomi)
        padre.append_child(nome);
}

QString Numero(float v) { return TestoNumeroXML(v); }
QString Intero(int v) { return QString::number(v); }
QString OppureND(const QString &testo)
{
    const QString t = testo.trimmed();
    return t.isEmpty() ? QString::fromLatin1(NonDisponibile) : t;
}

// The first three letters of an Italian month's name, as the monthly element names carry them.
QString Mese3(int mese)
{
    return QLocale(QLocale::Italian, QLocale::Italy).standaloneMonthName(mese, QLocale::LongFormat).left(3).toLower();
}

const StrutturaEdiliziaTipo *TipoDi(int slot)
{
    return slot >= 1 && slot <= MaxStruttureEdilizieTipo ? &StruttureEdilizieTipo[std::size_t(slot)] : nullptr;
}

QString TipoS(int slot)
{
    const StrutturaEdiliziaTipo *t = TipoDi(slot);
    return t ? t->tipos.trimmed() : QString();
}

class ScritturaCened1 {
public:
    ScritturaCened1(const VistaRisultati &risultati, pugi::xml_node dati, CapoluogoProvincia capoluogo)
        : dati_(dati), capoluogo_(std::move(capoluogo)), r_(risultati)
    {
    }

    void Scrivi()
    {
        Generali();
        pugi::xml_node ace = dati_.append_child("ace");
        pugi::xml_node sub = ace.append_child("subalterni").append_child("dati_subalterno");
        Testo(sub, "subalterno", QStringLiteral("S1"));
        Zone(sub.append_child("zone_termiche"));
        Centrale(ace);
        SistemaERisultati(ace);
        ace.append_child("interventi_migliorativi");
    }

private:
    void Generali()
    {
        const TipoDatiClimatici &c = d_.DatiClimatici;
        pugi::xml_node sw = dati_.append_child("software");
        Testo(sw, "nome", TitoloProgrammaEsportazione());
        Testo(sw, "versione", TestoVersioneEsportazione());
        Testo(sw, "cod_posizione", Impostazioni.CodicePosizioneCened);
        Testo(dati_, "cod_certificatore", d_.datiApe.codice_certificatore);
        Vuoti(dati_, {"rif_procedura", "protocollo"});
        const QString capitale = capoluogo_ ? capoluogo_(c.provincia) : LeggiCapoluogoProvincia(c.provincia);
        Testo(dati_, "provincia", CapitalizzaParole(capitale.trimmed()));
        Testo(dati_, "comune", CapitalizzaParole(c.comune));
        Testo(dati_, "codice_istat", c.Istat);
        Testo(dati_, "indirizzo", d_.immobile_indirizzo.trimmed());
        Testo(dati_, "ncivico", d_.immobile_civico.trimmed());
        Vuoti(dati_, {"sezione_amministrativa", "sezione_urbana"});
        Testo(dati_, "foglio", d_.immobile_foglio.trimmed());
        Testo(dati_, "particella", d_.immobile_particella.trimmed());
        pugi::xml_node p = dati_.append_child("proprietario");
        Vuoti(p, {"nome", "cognome"});
        Testo(p, "ragione_sociale", d_.committente.trimmed());
        pugi::xml_node r = dati_.append_child("responsabile");
        Testo(r, "nome", QString::fromLatin1(NonDisponibile));
        Testo(r, "cognome", QString::fromLatin1(NonDisponibile));
        Testo(r, "ragione_sociale", OppureND(d_.direttore));
        Testo(dati_, "tipo_ace", QStringLiteral("1"));
        Testo(dati_, "progettista_architettonico", QString::fromLatin1(NonDisponibile));
        Testo(dati_, "progettista_impianto_climatizzazione", OppureND(d_.progettista));
        Testo(dati_, "direttore_lavori", QString::fromLatin1(NonDisponibile));
        Testo(dati_, "costruttore", QString::fromLatin1(NonDisponibile));
        Testo(dati_, "anno_di_costruzione",
              d_.anno_costruzione == 0 ? QString::fromLatin1(NonDisponibile) : Intero(d_.anno_costruzione));
        Testo(dati_, "numero_piani", Intero(d_.numero_piani));
        Vuoti(dati_, {"interventi_dopo_1976", "calcolo_ponte_termico", "calcolo_ft", "calcolo_capacita", "note_involucro",
                      "note_impianti", "note_fonti_rinnovabili", "note_specifiche"});
        pugi::xml_node zona = dati_.append_child("zone_ambiente_circostante").append_child("zona");
        Testo(zona, "numero", QStringLiteral("1"));
        for (int m = 1; m <= 12; ++m)
            Testo(zona, ("t_ambiente_circostante_" + Mese3(m)).toLatin1().constData(),
                  Numero(c.temperature_esterne[std::size_t(m)]));
        zona.append_child("descrizione_zona");
    }

    void Zone(pugi::xml_node zone)
    {
        for (int n = 1; n <= MaxZoneTermiche; ++n) {
            const ZonaTermica &z = ZoneTermiche[std::size_t(n)];
            if (!SlotUsato(z.usato))
                continue;
            pugi::xml_node dz = zone.append_child("dati_zona_termica");
            Testo(dz, "codice_posizione", QStringLiteral("9_9_9"));
            Testo(dz, "cod_zona_termica", Intero(n));
            Testo(dz, "zona_termica", z.Note.trimmed());
            pugi::xml_node en = dz.append_child("energia_netta");
            Testo(en, "destinazione_uso", d_.categoria.trimmed());
            Testo(en, "pubblico", QStringLiteral("0"));
            Testo(en, "altezza_media_netta",
                  z.tipo_rendimento_emissione == 0 ? TestoAltezzaMediaCened1(z.tipo_altezza_interna) : QString());
            const bool tabella = z.tipo_capacita_termica == 0;
            Testo(en, "intonaco", tabella ? TestoIntonacoCened1(z.tipo_intonaco) : QString());
            Testo(en, "isolamento", tabella ? TestoIsolamentoCened1(z.tipo_isolamento) : QString());
            Testo(en, "parete_esterna", tabella ? TestoPareteEsternaCened1(z.tipo_pareti_esterne) : QString());
            Testo(en, "pavimento", tabella ? TestoPavimentoCened1(z.tipo_pavimentazione) : QString());
            Testo(en, "capacita_termica_areica", Numero(r_.Fabbisogno().capacita_termica_areica[std::size_t(n)]));
            Testo(en, "area_totale", Numero(z.superfice_utile));
            pugi::xml_node ar = en.append_child("ambienti_riscaldati");
            Testo(ar, "superficie_utile", Numero(z.superfice_utile));
            ar.append_child("superficie_lorda");
            Testo(ar, "volume_netto", Numero(z.volume));
            Testo(ar, "volume_lordo", Numero(z.volume_lordo));
            Vuoti(en.append_child("ambienti_raffrescati"), {"superficie_utile", "superficie_lorda", "volume_netto", "volume_lordo"});
            en.append_child("fattore_di_occupazione");
            Testo(en, "valore_globale_apporti_interni", Numero(r_.Riscaldamento().Qh_int_tot[std::size_t(n)]));
            Ventilazione(en.append_child("ventilazione"), z);
            Pareti(en.append_child("pareti"));
            Elementi(en.append_child("elementi"), n);
            en.append_child("congruenza_dest_catasto_stato_fatto");
        }
    }

    static void Ventilazione(pugi::xml_node v, const ZonaTermica &z)
    {
        Testo(v, "tipo", z.tipo_ventilazione == 0 ? QStringLiteral("Naturale") : QStringLiteral("Meccanica"));
        Testo(v, "sottotipo",
              z.tipo_ventilazione != 1 ? QString()
              : z.no != 0              ? QStringLiteral("Sistema a portata variabile")
                                       : QStringLiteral("Sistema a portata fissa"));
        Vuoti(v, {"controllo_umidita", "temperatura_di_immissione", "alimentazione_batteria", "perc_portata_aria_esterna"});
        Testo(v, "ricambi_orari", Numero(z.numero_ricambi_aria));
        v.append_child("portata_di_rinnovo");
        Testo(v, "efficienza_recuperatore", Numero(z.etav));
        Vuoti(v, {"tipo_recuperatore", "temp_acqua_atomizzatore"});
    }

    // The project's list of types, the same in every zone.
    static void Pareti(pugi::xml_node pareti)
    {
        int numero = 0;
        for (int s = 1; s <= MaxStruttureEdilizieTipo; ++s) {
            const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(s)];
            if (!SlotUsato(t.usato))
                continue;
            ++numero;
            const QString k = t.tipos.trimmed();
            if (k == QLatin1String("O"))
                Opaca(pareti.append_child("parete_opaca"), t, s, numero);
            else if (k == QLatin1String("V"))
                Trasparente(pareti.append_child("parete_trasparente"), t, numero);
        }
    }

    static void Opaca(pugi::xml_node p, const StrutturaEdiliziaTipo &t, int slot, int numero)
    {
        Testo(p, "numero", Intero(numero));
        Testo(p, "descrizione_parete", t.descrizione.trimmed());
        Vuoti(p, {"tipologia_componente", "tipo_parete", "grado_finitura"});
        pugi::xml_node su = p.append_child("strutture").append_child("struttura_utente");
        Testo(su, "codice", Intero(slot));
        Testo(su, "tipologia", t.categoria.trimmed());
        Testo(su, "descrizione", t.descrizione.trimmed());
        Testo(su, "trasmittanza", Numero(t.trasmittanza));
        Testo(su, "spessore", Numero(t.spessore_totale));
        pugi::xml_node materiali = su.append_child("materiali");
        for (int k = 1; k <= MaxStratiTipo; ++k) {
            const Strato &l = t.Strati[std::size_t(k)];
            const MaterialeStrato &m = l.materiale;
            if (!SlotUsato(m.usato))
                continue;
            const StratoCened1 r = CalcolaStratoCened1(l.spessore, m.conducibilita, m.conduttanza);
            pugi::xml_node ms = materiali.append_child("materiale_st");
            Testo(ms, "posizione", Intero(l.posizione));
            Testo(ms, "codice", Intero(k));
            Testo(ms, "nome_prodotto", m.descrizione.trimmed());
            ms.append_child("produttore");
            Testo(ms, "spessore_materiale", Numero(l.spessore));
            Testo(ms, "lambda", Numero(r.lambda));
            Testo(ms, "resistenza", Numero(r.resistenza));
            Testo(ms, "permeabilita", Numero(m.permeabilita1));
            Testo(ms, "cp", Numero(m.capacita_termica));
            Testo(ms, "densita", Numero(m.densita));
        }
    }

    static void Trasparente(pugi::xml_node p, const StrutturaEdiliziaTipo &t, int numero)
    {
        const Serramento &s = t.Serramenti[1];
        Testo(p, "numero", Intero(numero));
        Testo(p, "descrizione_parete", t.descrizione.trimmed());
        Vuoti(p, {"distanziatore", "fattore_solare"});
        Testo(p, "superficie_serramento", Numero(SuperficieSerramentoCened1(t)));
        Testo(p, "perimetro_vetro", Numero(s.perimetro_vetro));
        Vuoti(p, {"cassonetto", "trasmittanza_cassonetto", "superficie_cassonetto"});
        pugi::xml_node telaio = p.append_child("telaio");
        Testo(telaio, "tipo", TestoTelaioCened1(s.tipo_telaio));
        Testo(telaio, "ut", Numero(s.trasm_telaio));
        pugi::xml_node vetro = p.append_child("vetro");
        Testo(vetro, "tipo", TestoVetroCened1(s.tipo_vetrata));
        Testo(vetro, "ug", Numero(s.trasmittanza_vetrata));
        p.append_child("strutture");
    }

    static void Ostruzioni(pugi::xml_node e)
    {
        Vuoti(e.append_child("ostruzioni"), {"d", "h", "x"});
        Vuoti(e.append_child("aggetti_orizzontali"), {"d", "h", "a"});
        Vuoti(e.append_child("aggetti_verticali"), {"d", "h", "b"});
    }

    // The zone's own placed structures; the number counts every structure in use of the project, so
    // that a structure keeps its number in whichever zone it is written.
    void Elementi(pugi::xml_node elementi, int zona) const
    {
        int numero = 0;
        for (int s = 1; s <= MaxStruttureEdilizie; ++s) {
            const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
            if (!SlotUsato(st.usato))
                continue;
            ++numero;
            if (st.zona_termica != zona)
                continue;
            const QString k = TipoS(st.struttura_tipo);
            const auto elemento = [&](const char *nome) {
                pugi::xml_node e = elementi.append_child(nome);
                Testo(e, "numero", Intero(numero));
                Testo(e, "quantita", QStringLiteral("1"));
                Testo(e, "parete", Intero(st.struttura_tipo));
                Testo(e, "superficie", Numero(st.superficie));
                Testo(e, "esposizione", st.esposizione.trimmed());
                return e;
            };
            if (k == QLatin1String("O")) {
                pugi::xml_node e = elemento("elemento_opaco");
                Testo(e, "inclinazione", Intero(st.inclinata));
                Vuoti(e, {"ambiente_circostante", "zona_ambiente_circostante"});
                pugi::xml_node ponti = e.append_child("ponti_termici");
                if (d_.metodo_pt == 0) {
                    for (int b = 1; b <= MaxPontiTermici; ++b) {
                        const PonteTermico &pt = PontiTermici[std::size_t(b)];
                        if (pt.struttura_edilizia != s)
                            continue;
                        const float psi = pt.ponte_tipo >= 1 && pt.ponte_tipo <= MaxPontiTermiciTipo
                                              ? PontiTermiciTipo[std::size_t(pt.ponte_tipo)].trasm_lin
                                              : 0.0f;
                        pugi::xml_node n = ponti.append_child("ponte_termico");
                        Testo(n, "numero_pt", Intero(b));
                        Testo(n, "codice_pt", Intero(pt.ponte_tipo));
                        Testo(n, "trasmittanza_lineica", Numero(psi));
                        Testo(n, "lunghezza", Numero(pt.lunghezza));
                    }
                }
                Ostruzioni(e);
            } else if (k == QLatin1String("V")) {
                pugi::xml_node e = elemento("elemento_trasparente_singolo");
                Vuoti(e.append_child("schermi_solari"),
                      {"grado_trasparenza", "colore", "tipo_schermo", "trasm_solare", "rifl_solare",
                       "fattore_solare_scherm_diretto", "fattore_solare_scherm_diffuso"});
                Ostruzioni(e);
            }
        }
    }

    void Accumulo(pugi::xml_node padre, bool completo) const
    {
        pugi::xml_node a = padre.append_child("accumulo");
        Vuoti(a, {"anno_installazione", "dispersione_termica", "temperatura_media"});
        Testo(a, "ubicazione", d_.acqua_calda_accumulo != 0 ? QStringLiteral("esterno") : QStringLiteral("interno"));
        for (int m = 1; m <= 12; ++m)
            Testo(a, ("temp_" + Mese3(m)).toLatin1().constData(), Numero(d_.DatiClimatici.temperature_esterne[std::size_t(m)]));
        Testo(a, "superficie_serbatoio", Numero(d_.acqua_calda_accumulo_S));
        Testo(a, "spessore_isolante", Numero(d_.acqua_calda_accumulo_d));
        Testo(a, "conduttivita_isolante", Numero(d_.acqua_calda_accumulo_lambda));
        Vuoti(a, {"volume", "coefficiente_perdita"});
        if (completo) {
            Testo(a, "resistenza_back_up", QStringLiteral("assente"));
            a.append_child("potenza_elettrica");
        }
    }

    void Centrale(pugi::xml_node ace) const
    {
        ace.append_child("centrali_combinate");
        pugi::xml_node c = ace.append_child("centrali_termiche").append_child("dati_centrale_termica");
        const QString descrizione = d_.descrizione_generatore.trimmed();
        Testo(c, "centrale_termica", QStringLiteral("1"));
        Testo(c, "descrizione", descrizione);
        Testo(c, "riscaldamento", QStringLiteral("1"));
        Testo(c, "climatizzazione_invernale", QStringLiteral("1"));
        for (const char *nome : {"climatizzazione_estiva", "ventilazione_pre_riscaldamento", "raffrescamento",
                                 "ventilazione_pre_raffrescamento"})
            Testo(c, nome, QStringLiteral("0"));
        Testo(c, "acqua_calda_sanitaria", Intero(d_.acqua_calda));
        Accumulo(c, true);
        Vuoti(c, {"tipo_funzionamento_generatori", "funzionamento_parallelo", "volume_totale", "fabbisogno_totale"});
        pugi::xml_node g = c.append_child("generatori");
        const bool condensazione = d_.TipoCaldaia == 2;
        pugi::xml_node gen = g.append_child(condensazione ? "generatore_condensazione" : "generatore_tradizionale");
        Testo(gen, "codice_generatore", QStringLiteral("1"));
        Testo(gen, "indice", QStringLiteral("1"));
        Testo(gen, "descrizione", descrizione);
        if (condensazione) {
            Testo(gen, "combustibile", Intero(d_.TipoCombustibile));
            Testo(gen, "installazione_generatore", Intero(d_.ubicazione_generatore));
        }
        Testo(gen, "rendimento", Numero(d_.RendUtile100));
        Testo(gen, "potenza_termica_nominale", Numero(d_.potenza_utile));
        Testo(gen, "potenza_totale_elettrica_bruciatori", Numero(d_.potenza_ausiliari));
        if (d_.acqua_calda == 1) {
            pugi::xml_node acs = g.append_child("generatore_acs");
            Testo(acs, "codice_generatore", QStringLiteral("1"));
            Testo(acs, "indice", QStringLiteral("1"));
            Testo(acs, "descrizione", descrizione);
        }
    }

    void SistemaERisultati(pugi::xml_node ace) const
    {
        pugi::xml_node s = ace.append_child("sistemi_impiantistici").append_child("dati_sistema_impiantistico");
        Testo(s, "sistema_impiantistico", QStringLiteral("1"));
        s.append_child("descrizione");
        Testo(s, "servizio", QStringLiteral("1"));
        Vuoti(s, {"emissione", "controllo", "distribuzione"});
        Accumulo(s, false);
        s.append_child("tratti_rete");
        Vuoti(ace, {"ramificazioni", "associazioni_zone_termiche", "superficie_utile_servita_collettori", "collettori_solari",
                    "superficie_utile_servita_pannelli", "esportazione_rete_nazionale", "pannelli_solari"});
        pugi::xml_node r = ace.append_child("risultati");
        // The heating primary-energy index the certificate shows (EPren,H + EPnren,H), the
        // earlier scheme's EPi.
        Testo(r, "eph", Numero(r_.Vettori().EPI_tot[0].H));
        // The hot water's the same way (EPren,W + EPnren,W).
        Testo(r, "epw", Numero(r_.Vettori().EPI_tot[0].W));
        Vuoti(r, {"epl", "egh", "egw", "egl", "eghw"});
        Testo(r, "eth", Numero(r_.Verifiche().EPiInv));
        // The hot water's need per floor area for dwellings, per heated volume for the other uses.
        Testo(r, "etw", Numero(VerificaCategoriaE1Calcolo() ? r_.Prestazione().EP_W_nd : r_.Zone().EP_W_nd_volume));
        Testo(r, "etc", Numero(r_.Verifiche().EPe));
        Vuoti(r, {"solare_riscaldamento", "solare_acs", "solare_fotovoltaico", "classe", "key"});
        Testo(r, "co2", Numero(r_.Riepilogo().CO2_equivalenti));
        Testo(r, "superficieutile", Numero(d_.area_pavi));
        Testo(r, "superficieinvolucro", Numero(d_.superficie));
        Testo(r, "volumelordo", Numero(d_.volume));
        Testo(r, "rapportosv", Numero(r_.Verifiche().ssuv));
    }

    pugi::xml_node dati_;
    CapoluogoProvincia capoluogo_;
    const TipoDatiProgetto &d_ = DatiProgetto;
    const VistaRisultati &r_;
};

} // namespace

QString TestoAltezzaMediaCened1(int v)
{
    return Tra({QStringLiteral("fino a 4"), QStringLiteral("da 4 a 6"), QStringLiteral("da 6 a 10"), QStringLiteral("da 10 a 14")}, v);
}

QString TestoIntonacoCened1(int v) { return Tra({QStringLiteral("Gesso"), QStringLiteral("Malta")}, v); }

QString TestoIsolamentoCened1(int v) { return Tra({QStringLiteral("Interno"), QStringLiteral("Assente/Esterno")}, v); }

QString TestoPareteEsternaCened1(int v)
{
    return Tra({QStringLiteral("Leggere/Blocchi"), QStringLiteral("Medie"), QStringLiteral("Pesanti")}, v);
}

QString TestoPavimentoCened1(int v)
{
    return Tra({QStringLiteral("Tessile"), QStringLiteral("Legno"), QStringLiteral("Piastrelle")}, v);
}

// Spelt as the format's list has them, slips included.
QString TestoTelaioCened1(int v)
{
    return Tra({QStringLiteral("Poliuretano con anima dimetallo e spessore di PUR >= 5 mm"),
                QStringLiteral("PVC - profilo vuoto con 2 camere cave"), QStringLiteral("PVC - profilo vuoto con 3 camere cave"),
                QStringLiteral("Legno duro spessore 70 mm"), QStringLiteral("Legno tenero spessore 70 mm"),
                QStringLiteral("Metallo con taglio termico - distanza minma di 20 mm tra sezioni opposte di metallo"),
                QStringLiteral("Telaio metallico senza taglio termico")},
               v);
}

QString TestoVetroCened1(int v)
{
    return Tra({QStringLiteral("Vetro normale: 0,89"), QStringLiteral("Una lastra con trattamento superficiale: <= 0,20"),
                QStringLiteral("Una lastra con trattamento superficiale: <= 0,15"),
                QStringLiteral("Una lastra con trattamento superficiale: <= 0,10"),
                QStringLiteral("Una lastra con trattamento superficiale: <= 0,05")},
               v);
}

StratoCened1 CalcolaStratoCened1(float spessore, float conducibilita, float conduttanza)
{
    StratoCened1 r;
    if (conducibilita != 0) {
        r.resistenza = spessore / conducibilita;
        r.lambda = conducibilita;
    } else if (conduttanza != 0) {
        r.resistenza = 1 / conduttanza;
        r.lambda = spessore * conduttanza;
    }
    return r;
}

float SuperficieSerramentoCened1(const StrutturaEdiliziaTipo &tipo)
{
    float a = tipo.Serramenti[1].area_telaio;
    a += tipo.Serramenti[1].area_vetro;
    a += tipo.Pannelli[1].area_pannello;
    return a;
}

void CostruisciDocumentoCened1(pugi::xml_document &doc, const CapoluogoProvincia &capoluogo)
{
    doc.reset();
    pugi::xml_node dati = doc.append_child("dati");
    AggiungiIntestazioneXML(doc);
    const VistaRisultati r;
    ScritturaCened1(r, dati, capoluogo).Scrivi();
}

EsitoEsportazione EsportaXMLCened(const QString &percorso, const OpzioniEsportazione &opzioni)
{
    return EsportaDocumentoXML(percorso, opzioni, [](pugi::xml_document &doc, int) { CostruisciDocumentoCened1(doc); });
}
