// The energy-class scale pictures of the building: each draws on a picture box's surface, clearing it
// first; a failure inside is not raised.
#pragma once

class SuperficieDisegno;

// The scale with the building's class (the certificate's thermal zone when the certificate covers one).
void DisegnaScalaClassi(SuperficieDisegno &superficie);
// The scale against the reference building alone.
void DisegnaScalaClassiRiferimento(SuperficieDisegno &superficie);
