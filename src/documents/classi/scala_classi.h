// The energy class scale of the building and the classification scale of its reference building, as
// the results window and the calculation report show them.
#pragma once

class SuperficieDisegno;

void DisegnaScalaClassi(SuperficieDisegno &superficie);
void DisegnaScalaClassiRiferimento(SuperficieDisegno &superficie);
