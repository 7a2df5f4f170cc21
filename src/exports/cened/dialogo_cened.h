// What the CENED export dialog shows and stores: the format of the next export, the certifier and the
// owner of the project's CENED group, the proposals for empty owner fields, and the Ok that stores the
// trimmed entries. A window shows it; a test drives it without one.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The CENED format of the next export for the rest of the run: 0 CENED+1, 1 CENED+2 (the start).
extern int VersioneCened;

// The 26 degree titles of the certifier, in list order (position from 0).
const QStringList &TitoliCertificatoreCened();

// The boxes of the dialog, by their index: 0 certifier's surname, 1 name, 2 tax code; 3 owner's tax
// code, 4 name, 5 surname, 6 state, 7 postcode, 8 municipality, 9 province, 10 street number,
// 11 address.
inline constexpr int CampiDialogoCened = 12;
struct ValoriDialogoCened {
    int versione = 1;
    std::array<QString, CampiDialogoCened> testi{};
    int titolo = -1;   // list position, -1 none
};

// The values as the dialog opens on the open project: the stored fields (the certifier's tax code
// whole, the owner's fields trimmed) and the proposals from the client and the site for empty owner
// boxes.
ValoriDialogoCened CaricaDialogoCened();

// Ok: the version, and every field trimmed (the two tax codes and the postcode fitted to 16 and 5
// characters). The project is marked changed only when a stored value changes; true then.
bool ConfermaDialogoCened(const ValoriDialogoCened &valori);

// `testo` cut after `lunghezza` characters or followed by blanks up to it.
QString AdattaLunghezza(const QString &testo, int lunghezza);
