// Help > "Informazioni su ...": the program's name and version, and where the data and the font it
// ships come from, with their licences, and where the user's archive is.
#pragma once

#include <QDialog>
#include <QString>

// The program's name and version as the box shows them ("Rododiz Ovuvidedivez 10", "Versione 10.01.0023").
QString VersioneInformazioni();
// The sources and licences of what the program ships, as rich text of our own.
QString FontiInformazioni();
// Where the user's archive is and how to keep a copy of it, as plain text.
QString ArchivioInformazioni();

class frmInformazioni final : public QDialog {
public:
    explicit frmInformazioni(QWidget *parent = nullptr);
};
