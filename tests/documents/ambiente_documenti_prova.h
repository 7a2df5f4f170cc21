// Settings and calculation months of the document tests, installed for the fixture's lifetime. Its
// name is its own: a test that also runs the engine tests' projects links their AmbienteProva.
#pragma once

#include "documents/documento.h"

#include <array>

class AmbienteDocumentiProva final : public AmbienteDocumenti {
public:
    AmbienteDocumentiProva() { InstallaAmbienteDocumenti(this); }
    ~AmbienteDocumentiProva() override { InstallaAmbienteDocumenti(nullptr); }

    QString u_misura() const override { return unita; }
    bool ModalitaDebug() const override { return debug; }
    QString OptPrintFont() const override { return QStringLiteral("Arial"); }
    int StampaData() const override { return stampaData; }
    int Colore() const override { return colore; }
    int StampaProgettista() const override { return stampaProgettista; }
    QString ProgettistaIntestazione() const override { return progettista; }
    QString SocietaIntestazione() const override { return societa; }
    double FattoreBMPRelazioni() const override { return fattore; }
    QDateTime Adesso() const override { return QDateTime(QDate(2026, 12, 17), QTime(10, 20, 30)); }
    int GiorniRiscaldamentoMese(int mese) const override { return giorni.at(mese); }

    QString unita = QStringLiteral("kWh");
    bool debug = false;
    int stampaData = 1, stampaProgettista = 0, colore = 1;
    QString progettista, societa;
    double fattore = 1;
    // Heating season October to April.
    std::array<int, 13> giorni{0, 31, 28, 31, 15, 0, 0, 0, 0, 0, 17, 30, 31};
};
