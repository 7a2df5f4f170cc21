// The small boxes of the structure and zone sheets: exposure, adjacency (with the ground dialog behind
// it), owner zone, and the code box with its lists. Each button answers at once.
#pragma once

#include "dialogs/dialogo_input.h"

// The zone box's answer: 0 cancelled, 1 thermal zone, 2 constant-temperature zone, 3 unheated zone.
extern int SceltaTipoZona;

struct PulsanteScelta {
    int indice;
    const char *didascalia;
    const char *esito;
};
// The exposure box's buttons and their answers.
extern const PulsanteScelta PulsantiEsposizione[11];

// The name of a button of a box's control array.
QString NomePulsante(int indice);

class ControlloreEsposizione final : public ControlloreDialogo {
public:
    ControlloreEsposizione();

protected:
    void AlCaricamento() override;
    void AlPulsante(const QString &controllo) override;
    void Ok() override {}
};

class ControlloreAdiacenza final : public ControlloreDialogo {
public:
    ControlloreAdiacenza();

protected:
    void AlCaricamento() override;
    void AlPulsante(const QString &controllo) override;
    void Ok() override {}

private:
    int Proprietaria();
};

class ControlloreZonaAppartenenza final : public ControlloreDialogo {
public:
    ControlloreZonaAppartenenza();

protected:
    void AlCaricamento() override;
    void AlPulsante(const QString &controllo) override;
    void Ok() override {}
};

// The code box. Before Carica the caller may set the label, show one picture (`Image1(k)` visible), and
// disable or hide buttons; AmmettiNegativi is false at load and the caller may set it afterwards.
class ControlloreCodici final : public ControlloreDialogo {
public:
    ControlloreCodici();
    void ImpostaAmmettiNegativi(bool si);
    // Kind of list by the highest visible picture 1..4: 1 thermal zones, 2 bridge types, 3 structure types.
    int TipoLista();

protected:
    void AlCaricamento() override;
    void AlEntrare(const QString &controllo) override;
    void AlPulsante(const QString &controllo) override;
    bool OkAbilitato() override;
    void Ok() override;

private:
    void Lista();
    bool okAttivo_ = false;
};

// The text box: opens with EsitoDialogo as its text; Ok answers the text as typed (an empty one too),
// Annulla answers AnnullaTestoLibero.
inline constexpr const char *AnnullaTestoLibero = "canccccella";

class ControlloreTestoLibero final : public ControlloreDialogo {
public:
    ControlloreTestoLibero();

protected:
    void AlCaricamento() override;
    void Ok() override;
    void Annulla() override;
};

// The general input box: a prompt, one text box, an optional "Corrispondenza esatta" tick and pictures.
// It takes EsitoDialogo as its text and empties it; Ok (enabled while the trimmed text is not empty)
// answers the trimmed text, Annulla the empty one; every button keeps the tick in CorrispondenzaEsatta.
// Without its tick the box takes at most 15 characters and the keys of numeric fields.
class ControlloreInboxs final : public ControlloreDialogo {
public:
    ControlloreInboxs();
    // The keys and length of the box: the tick shown, negative numbers allowed.
    void ImpostaModo(bool conSpunta, bool ammettiNegativi);

protected:
    void AlCaricamento() override;
    void AlPulsante(const QString &controllo) override;
    bool OkAbilitato() override;
    void Ok() override;
    void Annulla() override;
};

// The zone lists and the list dialog, reached through the dialog provider: "ricerca" with its caption
// ("didascalia"), its rows ("codici" and "descrizioni"), their slots ("slot") and its answer mode
// ("modo"); the answer's "esito" (empty when cancelled) and "indice" (the chosen row from 1).
struct SceltaElenco {
    QString esito;
    int slot = 0;
};
SceltaElenco MostraElenco(const QString &nome, const QVariantMap &ingresso);
