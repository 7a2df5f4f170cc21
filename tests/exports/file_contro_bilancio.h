// Every file and paper of a calculated project read back against the calculation's balance record and
// the law's tables: each carrier the record's generators take in at DM 26/06/2015 All. 1 Tab. 1's
// factors, its CO2 factor, heating value, code and element by ENEA/CTI's table and the schemas' lists;
// the national file and its complete form (valid against their schemas, each fuel's yearly quantity),
// the SACE file (each system's carrier, factors, quantity, primary energy), CENED1 (eph, epw), CENED+2
// (each window's u_w the one the calculation uses), ITACA national and Lazio (the non-renewable
// indices), the certificate's carrier table and the Law 10 report's on-site renewables.
#pragma once

#include <QString>

// Checks the open project, calculated, as gtest failures; the files written are named after `nome`
// under build/exports.
void FileControBilancio(const QString &nome);

// The glazed types in use described by their sash (glass, frame, the spacer's ψ along the glass's
// edge) and their U taken from it as the type page does (EN ISO 10077-1), so that the spacer term
// shows in a window's U; returns the hand value of that U, W/m²K.
double SerramentiConDistanziatore();
