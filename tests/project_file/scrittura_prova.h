// Test doubles for the project file writer: an environment on the tests' fixed clock that records what the
// writer asks of it and of the project window, and a main window whose calculation command can be switched.
#pragma once

#include "common/orologio_prova.h"
#include "model/finestra_progetto.h"
#include "model/finestre.h"
#include "project_file/scrittura.h"

#include <QStringList>

#include <pugixml.hpp>

#include <functional>

// Answers both for the writer's environment and for the project window (typed boxes, permit date,
// geometry, the commit), installed as both.
class AmbienteProva : public AmbienteScrittura, public FinestraProgetto {
public:
    AmbienteProva()
    {
        InstallaAmbienteScrittura(this);
        InstallaFinestraProgetto(this);
    }
    ~AmbienteProva() override
    {
        InstallaFinestraProgetto(nullptr);
        InstallaAmbienteScrittura(nullptr);
    }

    QDateTime Adesso() const override { return adesso; }
    void ConfermaCampiProgetto() override { ++conferme; }
    std::optional<QString> TestoCasella(int indice) override
    {
        auto it = caselle.find(indice);
        if (it == caselle.end())
            return std::nullopt;
        return it->second;
    }
    std::optional<QDate> DataRichiestaTitolo() override { return dataTitolo; }
    GeometriaFinestraProgetto GeometriaFinestra() override { return geometria; }
    std::vector<GraficoFile> Grafici() override
    {
        ++richiesteGrafici;
        return grafici;
    }
    bool EseguiCalcolo() override
    {
        ++calcoli;
        if (calcolo)
            return calcolo();
        return true;
    }
    void ScriviDatiCalcolati(NodoXml radice) override
    {
        radice.Aggiungi("DatiCalcolati");
        radice.Aggiungi("DatiCalcolati11300");
        if (risultatiFalliscono)
            throw std::runtime_error("risultati");
        radice.Aggiungi("DatiCalcolati11300_2015");
    }
    PianoFile Piano() override { return piano; }
    OpzioniFile Opzioni() override { return opzioni; }
    void AggiungiFileRecente(const QString &percorso) override { recenti.append(percorso); }
    void SalvaUltimoComune() override { ++comuniSalvati; }

    QDateTime adesso = AdessoProva();
    std::map<int, QString> caselle;
    std::optional<QDate> dataTitolo;
    GeometriaFinestraProgetto geometria;
    std::vector<GraficoFile> grafici;
    std::function<bool()> calcolo;
    bool risultatiFalliscono = false;
    PianoFile piano;
    OpzioniFile opzioni;

    int conferme = 0;
    int richiesteGrafici = 0;
    int calcoli = 0;
    int comuniSalvati = 0;
    QStringList recenti;
};

class FinestreProva : public Finestre {
public:
    FinestreProva() { InstallaFinestre(this); }
    ~FinestreProva() override { InstallaFinestre(nullptr); }
    bool ComandoAbilitato(Comando c) const override { return c == Comando::menu_fabbisogno && calcoloAbilitato; }
    bool calcoloAbilitato = false;
};

// Names of the children of `n`, in order.
inline QStringList NomiFigli(const pugi::xml_node &n)
{
    QStringList nomi;
    for (pugi::xml_node c : n.children())
        if (c.type() == pugi::node_element)
            nomi.append(QString::fromUtf8(c.name()));
    return nomi;
}

inline QString Testo(const pugi::xml_node &n) { return QString::fromUtf8(n.text().get()); }
