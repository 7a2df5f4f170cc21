#include "dialogs/dialogo_terreno.h"

#include "model/dati_progetto.h"
#include "model/libreria.h"
#include "model/limiti_campi.h"
#include "model/progetto.h"
#include "model/strutture.h"
#include "platform/valori.h"
#include "servizi_finestre/frm_msg_box.h"

namespace {

using B = Bersaglio;
namespace L = limiti;

// The numeric boxes: control, field, minimum, maximum (the ranges the project reader holds files to),
// range label, gender, leave pattern, load pattern.
const CampoDialogo CampiTerreno[] = {
    {"lambda_ter", "lambda_ter", B::Struttura, L::ConducibilitaTerreno.minimo, L::ConducibilitaTerreno.massimo,
     "Conducibilità del terreno", 1, "#0.00", "#0.00"},
    {"fv", "fv", B::Struttura, L::FattoreProtezioneVento.minimo, L::FattoreProtezioneVento.massimo,
     "Fattore di protezione dal vento", 0, "0.00"},
    {"Rf", "Rf", B::Struttura, L::ResistenzaTerreno.minimo, L::ResistenzaTerreno.massimo,
     "Resistenza termica dell'isolante interno", 1, "###0.000", "##0.000"},
    {"superficie_lorda", "superficie_lorda", B::Struttura, L::SuperficieLordaPavimento.minimo,
     L::SuperficieLordaPavimento.massimo, "Superficie lorda del pavimento", 1, "####0.0#"},
    {"Rsi", "Rsi", B::Struttura, L::ResistenzaTerreno.minimo, L::ResistenzaTerreno.massimo,
     "Resistenza superficiale interna", 1, "###0.000", "##0.000"},
    {"Rse", "Rse", B::Struttura, L::ResistenzaTerreno.minimo, L::ResistenzaTerreno.massimo,
     "Resistenza superficiale esterna", 1, "###0.000", "##0.000"},
    {"P", "p", B::Struttura, L::PerimetroTerreno.minimo, L::PerimetroTerreno.massimo,
     "Perimetro disperdente", 0, "###0.00"},
    {"w", "w", B::Struttura, L::SpessoreTerreno.minimo, L::SpessoreTerreno.massimo,
     "Spessore delle pareti perimetrali", 0, "0.00"},
    {"z", "z", B::Struttura, L::ProfonditaInterrato.minimo, L::ProfonditaInterrato.massimo,
     "Profondità del pavimento del piano interrato sotto il livello del terreno esterno", 1, "###0.0#", "##0.0#"},
    {"volume_aria_piano_interrato", "volume_aria_piano_interrato", B::Struttura, L::VolumeInterrato.minimo,
     L::VolumeInterrato.massimo,
     "Volume d'aria del piano interrato", 0, "######0.0#"},
    {"H", "H", B::Struttura, L::AltezzaPavimento.minimo, L::AltezzaPavimento.massimo,
     "Altezza della superficie superiore del pavimento sopra il terreno", 1,
     "###0.00", "##0.00"},
    {"Uw", "Uw", B::Struttura, L::TrasmittanzaPartiTerreno.minimo, L::TrasmittanzaPartiTerreno.massimo,
     "Trasmittanza delle pareti dell'intercapedine sopra il terreno", 1,
     "###0.000", "##0.000"},
    {"Eps", "Eps", B::Struttura, L::AperturaVentilazione.minimo, L::AperturaVentilazione.massimo,
     "Area delle aperture di ventilazione per unità di perimetro", 1,
     "###0.000", "##0.000"},
    {"Rg", "Rg", B::Struttura, L::ResistenzaVespaio.minimo, L::ResistenzaVespaio.massimo,
     "Resistenza termica di isolamenti sul fondo dell'intercapedine", 1,
     "###0.000", "##0.000"},
    {"Uf", "Uf", B::Struttura, L::TrasmittanzaPartiTerreno.minimo, L::TrasmittanzaPartiTerreno.massimo,
     "Trasmittanza della parte sospesa del pavimento", 1, "###0.000",
     "##0.000"},
    {"D", "D", B::Struttura, L::ProfonditaIsolamentoPerimetrale.minimo,
     L::ProfonditaIsolamentoPerimetrale.massimo, "Profondità dell'isolamento perimetrale", 1, "###0.0#", "##0.00"},
    {"dn", "dn", B::Struttura, L::SpessoreTerreno.minimo, L::SpessoreTerreno.massimo,
     "Spessore dell'isolamento perimetrale", 0, "#0.00", "##0.00"},
    {"Rn", "Rn", B::Struttura, L::ResistenzaIsolamentoPerimetrale.minimo,
     L::ResistenzaIsolamentoPerimetrale.massimo, "Resistenza dell'isolamento perimetrale", 1, "####0.000", "##0.000"},
    // The result: typing it overrides the computed coefficient.
    {"trasm_pavi", "trasm_pavi", B::Struttura, L::TrasmittanzaTerreno.minimo, L::TrasmittanzaTerreno.massimo,
     "Trasmittanza globale", 1, "##0.000", "##0.000",
     ControlloCampo::Semplice, false, false, false},
};

const SceltaDialogo ScelteTerreno[] = {
    {"Metodo", "terreno_metodo_calcolo", B::Struttura},
    {"AmbienteConfinante", "terreno_ambiente_confinante", B::Struttura},
    {"TipoPavimento", "collocazione", B::Struttura},
    {"TipoIsolamento", "tipo_isolamento", B::Struttura},
    {"TipoTerreno", "tipo_terreno", B::Struttura},
    {"Localizzazione", "localizzazione", B::Struttura},
    {"Falda", "falda", B::Struttura},
};

struct Didascalia {
    const char *controllo;
    const char *testo;
};

const Didascalia Didascalie[] = {
    {"FrameMetodo", "Metodologia di calcolo"},
    {"Etichetta_AmbienteConfinante", "Ambiente confinante"},
    {"Etichetta_TipoPavimento", "Tipo pavimento"},
    {"Etichetta_TipoIsolamento", "Tipo isolamento"},
    {"Etichetta_TipoTerreno", "Tipo terreno"},
    {"Etichetta_Localizzazione", "Localizzazione"},
    {"Falda", "Distanza dalla falda freatica < 1 [m]"},
    {"Etichetta_lambda_ter", "Cond. [W/m K]"},
    {"Etichetta_fv", "fv"},
    {"Etichetta_superficie_lorda", "Superficie del pavimento (comprensiva di tramezzi escluso pareti perimetrali) [m²]"},
    {"Etichetta_Rsi", "Resistenza superficiale interna [m² K/W]"},
    {"Etichetta_Rse", "Resistenza superficiale esterna [m² K/W]"},
    {"Etichetta_P", "Perimetro esposto del pavimento [m]"},
    {"Etichetta_w", "Spessore delle pareti perimetrali [m]"},
    {"Etichetta_z", "Profondità del pavimento del piano interrato sotto il livello del terreno esterno [m]"},
    {"Etichetta_volume_aria_piano_interrato", "Volume d'aria del piano interrato [m³]"},
    {"Etichetta_H", "Altezza della superficie superiore del pavimento sopra il terreno  [m]"},
    {"Etichetta_Uw", "Trasmittanza delle pareti dell'intercapedine sopra il terreno [W/m² K]"},
    {"Etichetta_Eps", "Area delle aperture di ventilazione per unità di perimetro [m²/m]"},
    {"Etichetta_Rg", "Resistenza termica di isolamenti sul fondo dell'intercapedine  [m² K/W]"},
    {"Etichetta_Uf", "Trasmittanza della parte sospesa del pavimento [W/m² K]"},
    {"Etichetta_D", "Larghezza o profondità [m]"},
    {"Etichetta_dn", "Spessore [m]"},
    {"Etichetta_Rn", "Resistenza termica  [m² K/W]"},
    {"Etichetta_trasm_pavi", "Coefficiente di trasmissione globale [W/m² K]"},
    {"Etichetta_Trasmittanza", "Trasmittanza [W/m² K]"},
    {"Etichetta_ResistenzaTermica", "Resistenza termica globale [m² K/W]"},
};

const char *const CaselleSchede[] = {
    "TipoPavimento", "TipoIsolamento", "TipoTerreno", "Localizzazione", "Falda", "lambda_ter", "fv", "Rf",
    "superficie_lorda", "Rsi", "Rse", "P", "w", "z", "volume_aria_piano_interrato", "H", "Uw", "Eps", "Rg", "Uf",
    "D", "dn", "Rn", "Trasmittanza", "ResistenzaTermica"};

// Fields disabled with their labels by the placement of the floor: those its formula does not read.
// A slab and a heated basement's floor take their resistance from the structure's type, surface
// resistances included; edge insulation enters only the slab.
const std::vector<const char *> DisabilitatiCollocazione[4] = {
    {"z", "volume_aria_piano_interrato", "H", "Uw", "Eps", "Rg", "Uf", "Localizzazione", "fv", "Rf", "Rsi", "Rse"},
    // The crawl-space insulation enters the suspended floor's equivalent thickness, so it is typed here;
    // the floor's own resistance enters through Uf.
    {"z", "volume_aria_piano_interrato", "Rf", "TipoIsolamento", "D", "dn", "Rn"},
    {"Localizzazione", "fv", "H", "volume_aria_piano_interrato", "Eps", "Rg", "Uf", "Rf", "Rsi", "Rse",
     "TipoIsolamento", "D", "dn", "Rn"},
    // The basement's air change has no wind term; its own slab is typed as Rf.
    {"Eps", "Rg", "Localizzazione", "fv", "TipoIsolamento", "D", "dn", "Rn"},
};

const char *const EtichettaRf = "Resistenza termica dell'isolamento interno [m² K/W]";
const char *const EtichettaRfInterrato = "Resistenza termica del pavimento del piano interrato [m² K/W]";

QString Utf8(const char *t) { return QString::fromUtf8(t); }

} // namespace

ControlloreTerreno::ControlloreTerreno() : campi_(std::begin(CampiTerreno), std::end(CampiTerreno))
{
    titolo_ = Utf8(TitoloDialogoTerreno);
    risultato_ = QStringLiteral("trasm_pavi");
    focusConRisultato_ = true;
    chiusura_ = ChiusuraDialogo::ComeAnnulla;
}

StrutturaEdilizia *ControlloreTerreno::Struttura()
{
    return slotStruttura >= 1 && slotStruttura <= MaxStruttureEdilizie ? &StruttureEdilizie[std::size_t(slotStruttura)]
                                                                         : nullptr;
}

void ControlloreTerreno::AlCaricamento()
{
    ImpostaCampi(campi_);
    StrutturaEdilizia *s = Struttura();
    // The snapshot comes before anything is written.
    FotografaCampi();
    Fotografa(ScelteTerreno);
    caricato_ = false;
    for (const Didascalia &d : Didascalie)
        Controllo(QString::fromLatin1(d.controllo)).testo = Utf8(d.testo);
    Controllo(QStringLiteral("Metodo")).elementi = {QStringLiteral("UNI/EN 13370 (analitica)"),
                                                    QStringLiteral("UNI/TS 11300-1 (semplificata)")};
    Controllo(QStringLiteral("AmbienteConfinante")).elementi = {
        QStringLiteral("Pavimento controterra"), QStringLiteral("Parete controterra"),
        QStringLiteral("Pavimento su vespaio aerato")};
    Controllo(QStringLiteral("Schede")).elementi = {QStringLiteral("Dati generali"), QStringLiteral("Struttura edilizia"),
                                                    QStringLiteral("Pavimento"), QStringLiteral("Isolamento perimetrale")};
    Controllo(QStringLiteral("TipoPavimento")).elementi = {QStringLiteral("Controterra"), QStringLiteral("Su intercapedine"),
                                                           QStringLiteral("Interrato riscaldato"),
                                                           QStringLiteral("Interrato non riscaldato")};
    Controllo(QStringLiteral("TipoIsolamento")).elementi = {QStringLiteral("Non isolato o unif. isolato"),
                                                            QStringLiteral("Con isolamento perimetrale orizzontale"),
                                                            QStringLiteral("Con isolamento perimetrale verticale")};
    Controllo(QStringLiteral("TipoTerreno")).elementi = {QStringLiteral("argilla o limo"), QStringLiteral("sabbia o ghiaia"),
                                                         QStringLiteral("roccia omogenea"),
                                                         QStringLiteral("non specificato")};
    Controllo(QStringLiteral("Localizzazione")).elementi = {QStringLiteral("Centro città"), QStringLiteral("Periferia"),
                                                            QStringLiteral("Rurale")};
    Controllo(QStringLiteral("Trasmittanza")).calcolato = true;
    Controllo(QStringLiteral("ResistenzaTermica")).calcolato = true;
    EsitoDialogo.clear();
    if (!s)
        return;
    // The lists show the stored choices; their defaults are written only when the user picks an item.
    for (const SceltaDialogo &c : ScelteTerreno)
        Controllo(QString::fromLatin1(c.controllo)).indice = int(Valore(c.bersaglio, c.elemento));

    const StrutturaEdiliziaTipo *tipo = s->struttura_tipo >= 1 && s->struttura_tipo <= MaxStruttureEdilizieTipo
                                            ? &StruttureEdilizieTipo[std::size_t(s->struttura_tipo)]
                                            : nullptr;
    if (s->superficie_lorda <= 0)
        s->superficie_lorda = s->superficie;
    for (CampoDialogo &c : campi_)
        if (QLatin1String(c.casella) == QLatin1String("superficie_lorda")) {
            c.minimo = s->superficie;
            c.modello = s->superficie_lorda < 10000 ? "####0.0#" : "#####0";
        }
    ImpostaCampi(campi_);
    if (tipo) {
        if (s->Rsi < 0)
            s->Rsi = tipo->resistenza_termica_sup_interna;
        if (s->Rse < 0)
            s->Rse = tipo->resistenza_termica_sup_esterna;
        // Rf is the own slab of an unheated basement, which the placed structure (the floor above it)
        // does not describe: its insulating layers would count that floor twice. Typed, from nothing.
        if (s->Rf < 0)
            s->Rf = 0;
        Controllo(QStringLiteral("Trasmittanza")).testo = Formato(tipo->trasmittanza, u"##0.000");
        Controllo(QStringLiteral("ResistenzaTermica")).testo =
            tipo->trasmittanza > 0 ? Formato(tipo->resistenza_termica, u"##0.000") : QString();
    }
    // The soil and the site shown come with their own conductivity and wind factor at once, as a pick
    // would give them: a floor never computed on a conductivity of 0 that no list shows.
    if (s->tipo_terreno >= 0 && s->tipo_terreno < 3 && !(s->lambda_ter > 0))
        s->lambda_ter = float(ConducibilitaTerreno[std::size_t(s->tipo_terreno)]);
    if (s->localizzazione >= 0 && s->localizzazione < 3 && !(s->fv > 0))
        s->fv = float(FattoriProtezioneVento[std::size_t(s->localizzazione)]);
    MostraCampi(true);
    caricato_ = true;
    Abilitazione();
    Ricalcola();
}

void ControlloreTerreno::Abilitazione()
{
    StrutturaEdilizia *s = Struttura();
    if (!s)
        return;
    const bool analitico = s->terreno_metodo_calcolo == 0;
    const bool semplificato = s->terreno_metodo_calcolo == 1;
    Controllo(QStringLiteral("Schede")).abilitato = analitico;
    Controllo(QStringLiteral("Semplificato")).abilitato = semplificato;
    Abilita({"AmbienteConfinante", "Etichetta_AmbienteConfinante"}, semplificato);
    for (const char *c : CaselleSchede) {
        Controllo(QString::fromLatin1(c)).abilitato = analitico;
        Controllo(QStringLiteral("Etichetta_") + QString::fromLatin1(c)).abilitato = analitico;
    }
    Controllo(QStringLiteral("Etichetta_Uw")).testo =
        QStringLiteral("Trasmittanza delle pareti dell'intercapedine sopra il terreno [W/m² K]");
    if (s->collocazione >= 0 && s->collocazione <= 3) {
        for (const char *c : DisabilitatiCollocazione[s->collocazione]) {
            Controllo(QString::fromLatin1(c)).abilitato = false;
            Controllo(QStringLiteral("Etichetta_") + QString::fromLatin1(c)).abilitato = false;
        }
        if (s->collocazione >= 2)
            Controllo(QStringLiteral("Etichetta_Uw")).testo =
                QStringLiteral("Trasmittanza delle pareti del piano interrato [W/m² K]");
    }
    Controllo(QStringLiteral("Etichetta_Rf")).testo = Utf8(s->collocazione == 3 ? EtichettaRfInterrato : EtichettaRf);
    if (s->tipo_isolamento == 0)
        for (const char *c : {"D", "dn", "Rn"}) {
            Controllo(QString::fromLatin1(c)).abilitato = false;
            Controllo(QStringLiteral("Etichetta_") + QString::fromLatin1(c)).abilitato = false;
        }
}

void ControlloreTerreno::AlClic(const QString &controllo, int indice)
{
    StrutturaEdilizia *s = Struttura();
    if (!s)
        return;
    for (const SceltaDialogo &c : ScelteTerreno)
        if (controllo == QLatin1String(c.controllo))
            ScriviValore(c.bersaglio, c.elemento, indice);
    if (controllo == QLatin1String("Falda"))
        return;
    if (controllo == QLatin1String("TipoTerreno") && indice >= 0 && indice < 3) {
        s->lambda_ter = float(ConducibilitaTerreno[std::size_t(indice)]);
        Controllo(QStringLiteral("lambda_ter")).testo = Formato(s->lambda_ter, u"##0.0");
    }
    if (controllo == QLatin1String("Localizzazione") && indice >= 0 && indice < 3) {
        s->fv = float(FattoriProtezioneVento[std::size_t(indice)]);
        Controllo(QStringLiteral("fv")).testo = Formato(s->fv, u"##0.00");
    }
    Abilitazione();
    if (caricato_)
        Ricalcola();
}

void ControlloreTerreno::DopoConferma(const CampoDialogo &c)
{
    // A typed conductivity is no longer the one of a soil type.
    if (QLatin1String(c.casella) == QLatin1String("lambda_ter")) {
        ScriviValore(Bersaglio::Struttura, "tipo_terreno", 3);
        Controllo(QStringLiteral("TipoTerreno")).indice = 3;
    }
}

void ControlloreTerreno::Ricalcola()
{
    StrutturaEdilizia *s = Struttura();
    if (!s)
        return;
    s->trasm_pavi = float(CalcolaTrasmittanzaTerreno(DatiTerrenoStruttura(*s)));
    Controllo(QStringLiteral("trasm_pavi")).testo = Formato(s->trasm_pavi, u"##0.000");
}

void ControlloreTerreno::Ok()
{
    Rispondi(QStringLiteral("terreno"));
}
