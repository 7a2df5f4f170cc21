#include "results/contenuto_griglia.h"

#include <stdexcept>

void ContenutoGriglia::ImpostaRighe(int righe)
{
    righe = std::max(righe, 0);
    celle_.resize(std::size_t(righe) * std::size_t(colonne_));
    righe_ = righe;
    riga_ = std::min(riga_, std::max(righe_ - 1, 0));
}

void ContenutoGriglia::ImpostaColonne(int colonne)
{
    colonne = std::max(colonne, 0);
    std::vector<CellaGriglia> nuove(std::size_t(righe_) * std::size_t(colonne));
    for (int r = 0; r < righe_; ++r)
        for (int c = 0; c < std::min(colonne, colonne_); ++c)
            nuove[std::size_t(r) * std::size_t(colonne) + std::size_t(c)] = std::move(Cella(r, c));
    celle_ = std::move(nuove);
    colonne_ = colonne;
    larghezze_.resize(std::size_t(colonne), -1);
    allineamenti_.resize(std::size_t(colonne), AllineamentoNonImpostato);
    allineamentiFissi_.resize(std::size_t(colonne), AllineamentoNonImpostato);
    colonna_ = std::min(colonna_, std::max(colonne_ - 1, 0));
}

CellaGriglia &ContenutoGriglia::Cella(int riga, int colonna)
{
    if (riga < 0 || riga >= righe_ || colonna < 0 || colonna >= colonne_)
        throw std::out_of_range("cella fuori dalla griglia");
    return celle_[std::size_t(riga) * std::size_t(colonne_) + std::size_t(colonna)];
}

const CellaGriglia &ContenutoGriglia::Cella(int riga, int colonna) const
{
    return const_cast<ContenutoGriglia *>(this)->Cella(riga, colonna);
}

std::vector<QString> ContenutoGriglia::TestiRiga(int riga) const
{
    std::vector<QString> testi;
    for (int c = 0; c < colonne_; ++c)
        testi.push_back(Testo(riga, c));
    return testi;
}
