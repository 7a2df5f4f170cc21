#include "model/finestre.h"

namespace {
Finestre predefinite;
Finestre *installate = nullptr;
} // namespace

Finestre &finestre() { return installate ? *installate : predefinite; }

void InstallaFinestre(Finestre *f) { installate = f; }
