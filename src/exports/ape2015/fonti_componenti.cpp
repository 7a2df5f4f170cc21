// The table of sources of `componenti`: the build-ups of the opaque types placed in the rooms, layer
// by layer, and the glazing of the glazed types placed there, from each type's first window.
#include "exports/ape2015/fonti_comuni.h"

#include "model/progetto.h"

namespace {

using namespace fonti_calcolo;

bool EmiliaRomagna(const C &c) { return c.chiave == QLatin1String("emilia romagna"); }

const StrutturaEdiliziaTipo &Tipo(const I &i) { return StruttureEdilizieTipo[std::size_t(i.tipo)]; }
const Strato &StratoDi(const I &i) { return Tipo(i).Strati[std::size_t(i.strato)]; }
const MaterialeStrato &Materiale(const I &i) { return StratoDi(i).materiale; }
const Serramento &Finestra(const I &i) { return Tipo(i).Serramenti[1]; }
const Serramento &SecondaFinestra(const I &i) { return Tipo(i).Serramenti[2]; }
QString NomeVetrata(const I &i)
{
    const QString t = Tipo(i).descrizione.trimmed();
    return t.isEmpty() ? QStringLiteral("Vetrata %1").arg(i.tipo) : t;
}

Valore Descrizione(const QString &testo, const QString &altrimenti)
{
    const QString t = testo.trimmed();
    return t.isEmpty() ? altrimenti : t;
}

// The layer's conductivity: the material's, or thickness x conductance when it gives none.
float Conduttivita(const Strato &s)
{
    return s.materiale.conducibilita > 0 ? s.materiale.conducibilita : s.spessore * s.materiale.conduttanza;
}
// Its resistance: thickness / conductivity, or 1 / conductance.
float Resistenza(const Strato &s)
{
    if (s.materiale.conducibilita > 0)
        return s.spessore / s.materiale.conducibilita;
    return s.materiale.conduttanza > 0 ? 1 / s.materiale.conduttanza : 0;
}
// The build-up's conductance without the surface resistances: 1 / the sum of its layers' resistances.
float Conduttanza(const StrutturaEdiliziaTipo &t)
{
    float r = 0;
    for (int k = 1; k <= MaxStratiTipo; ++k)
        if (t.Strati[std::size_t(k)].spessore > 0)
            r += Resistenza(t.Strati[std::size_t(k)]);
    return r > 0 ? 1 / r : 0;
}

// The schema's glass kinds from the first window: single 0, double 1 (coated 2), triple 3 (coated 4).
QString TipoVetro(const Serramento &f)
{
    const bool rivestito = f.tipo_emiss >= 1;
    switch (f.tipo_vetrata) {
    case 2: return QStringLiteral("0");
    case 1: return rivestito ? QStringLiteral("4") : QStringLiteral("3");
    default: return rivestito ? QStringLiteral("2") : QStringLiteral("1");
    }
}

// The schema's frame kinds from the frame calculator's list: polyurethane with a metal core and the two
// PVC profiles plastic 0, hard and soft wood 1, metal with a thermal break 3, without 2; none or another 4.
QString TipoTelaio(const Serramento &f)
{
    static constexpr const char *codici[] = {"0", "0", "0", "1", "1", "3", "2"};
    return f.tipo_telaio >= 0 && f.tipo_telaio < int(std::size(codici)) ? QString::fromLatin1(codici[f.tipo_telaio])
                                                                        : QStringLiteral("4");
}

#define S "componenti/listaStratigrafie/stratigrafia[stratigrafia]/"
#define L S "listaStrati/strato[strato]/"
#define V "componenti/listaVetrate/vetrata[vetrata]/"
#define V2 "componenti/listaVetrate/vetrata[secondaVetrata]/"

constexpr FonteDatoCalcolo Fonti[] = {
    RIGA(S "identificativo/id", "the type's slot", Testo(i.tipo)),
    RIGA(S "identificativo/descrizione", "descrizione, trimmed, or Stratigrafia n",
         Descrizione(Tipo(i).descrizione, QStringLiteral("Stratigrafia %1").arg(i.tipo))),
    RIGA(S "conduttanza", "1 / the sum of the layers' resistances, 4 decimals", D4(Conduttanza(Tipo(i)))),
    RIGA(L "descrizione", "the material's descrizione (the SACE file: as stored, 100 characters), else trimmed",
         EmiliaRomagna(c) ? Valore(Materiale(i).descrizione.leftJustified(LunghezzaDescrizioneMateriale, QLatin1Char(' '), true))
                          : Descrizione(Materiale(i).descrizione, QStringLiteral("Strato %1").arg(i.strato))),
    RIGA(L "tipoStrato", "format code 0 (homogeneous layer)", QStringLiteral("0")),
    RIGA(L "spessore", "spessore, 4 decimals", D4(StratoDi(i).spessore)),
    RIGA(L "conduttivitaTermica", "conducibilita, or spessore x conduttanza, 4 decimals", D4(Conduttivita(StratoDi(i)))),
    RIGA(L "maggiorazioneConduttivitaTermicaPercentuale", "the SACE file only: maggiorazione x 100, 2 decimals",
         EmiliaRomagna(c) ? Valore(D2(Materiale(i).maggiorazione * 100)) : std::nullopt),
    RIGA(L "caloreSpecifico", "capacita_termica (kJ/kgK) x 1000, J/kgK", FormattaNumeroXML(Materiale(i).capacita_termica * 1000, 0)),
    RIGA(L "densita", "densita, 4 decimals", D4(Materiale(i).densita)),
    RIGA(L "resistenzaTermica", "spessore / conducibilita, or 1 / conduttanza, 4 decimals", D4(Resistenza(StratoDi(i)))),
    RIGA(L "maggiorazioneResistenzaTermicaPercentuale", "the SACE file only: 0, 4 decimals",
         EmiliaRomagna(c) ? Valore(D4(0)) : std::nullopt),

    RIGA(V "identificativo/id", "the type's slot", Testo(i.tipo)),
    RIGA(V "identificativo/descrizione", "descrizione, trimmed, or Vetrata n",
         Descrizione(Tipo(i).descrizione, QStringLiteral("Vetrata %1").arg(i.tipo))),
    RIGA(V "vetro/descrizione", "descrizione, trimmed, or Vetrata n",
         Descrizione(Tipo(i).descrizione, QStringLiteral("Vetrata %1").arg(i.tipo))),
    RIGA(V "vetro/tipoVetro", "first window's tipo_vetrata and tipo_emiss: single 0, double 1 (coated 2), triple 3 (coated 4)",
         TipoVetro(Finestra(i))),
    RIGA(V "vetro/trasmittanzaDistanziatore", "first window's trasm_lineica; left out for single glass or none",
         Finestra(i).trasm_lineica > 0 && Finestra(i).tipo_vetrata != 2 ? Valore(D4(Finestra(i).trasm_lineica))
                                                                        : std::nullopt),
    RIGA(V "vetro/trasmittanzaVetro", "first window's trasm_vetro, 4 decimals", D4(Finestra(i).trasm_vetro)),
    RIGA(V "telaio/descrizione", "Telaio of the type's description", QStringLiteral("Telaio %1").arg(
         Descrizione(Tipo(i).descrizione, QStringLiteral("Vetrata %1").arg(i.tipo)).value_or(QString()))),
    RIGA(V "telaio/tipoTelaio", "first window's tipo_telaio: PUR and PVC 0, wood 1, metal with break 3, without 2, "
                                "none 4", TipoTelaio(Finestra(i))),
    RIGA(V "telaio/trasmittanza", "first window's trasm_telaio, 4 decimals", D4(Finestra(i).trasm_telaio)),

    // The second window of a double window, as a glazing of its own.
    RIGA(V2 "identificativo/id", "the type's slot and -2", IdSecondoInfisso(i.tipo)),
    RIGA(V2 "identificativo/descrizione", "descrizione, trimmed, or Vetrata n, and - secondo infisso",
         NomeVetrata(i) + QStringLiteral(" - secondo infisso")),
    RIGA(V2 "vetro/descrizione", "the same", NomeVetrata(i) + QStringLiteral(" - secondo infisso")),
    RIGA(V2 "vetro/tipoVetro", "second window's tipo_vetrata and tipo_emiss, as the first's", TipoVetro(SecondaFinestra(i))),
    RIGA(V2 "vetro/trasmittanzaDistanziatore", "second window's trasm_lineica; left out for single glass or none",
         SecondaFinestra(i).trasm_lineica > 0 && SecondaFinestra(i).tipo_vetrata != 2
             ? Valore(D4(SecondaFinestra(i).trasm_lineica))
             : std::nullopt),
    RIGA(V2 "vetro/trasmittanzaVetro", "second window's trasm_vetro, 4 decimals", D4(SecondaFinestra(i).trasm_vetro)),
    RIGA(V2 "telaio/descrizione", "Telaio of the glazing's description",
         QStringLiteral("Telaio %1 - secondo infisso").arg(NomeVetrata(i))),
    RIGA(V2 "telaio/tipoTelaio", "second window's tipo_telaio, as the first's", TipoTelaio(SecondaFinestra(i))),
    RIGA(V2 "telaio/trasmittanza", "second window's trasm_telaio, 4 decimals", D4(SecondaFinestra(i).trasm_telaio)),
};

#undef S
#undef L
#undef V
#undef V2

} // namespace

std::span<const FonteDatoCalcolo> FontiComponentiCalcolo() { return Fonti; }
