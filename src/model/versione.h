// The program's own version, from the build's project version: written in the comment and the
// header of every project file and of the plans, shown by the online services and compared by the
// update check.
#pragma once

struct VersioneProgramma {
    int major;
    int minor;
    int revisione;
};

VersioneProgramma VersioneCorrente();
