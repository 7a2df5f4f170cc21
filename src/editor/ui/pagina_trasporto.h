// The lift page: its rows in the order a user reads them.
#pragma once

class progetto;

// Lays out the lift page once its controls stand on it: the installed check, the lift's checks and
// lists, its numbers, the cadastral code and the installation year; the keyboard follows that order.
void DisponiPaginaTrasporto(progetto &f);
