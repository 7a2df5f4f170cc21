// The project's pop-up menus on the window side. The menus are rows of the command table (the four
// "Progetto" ones also stand in the Edit menu while their page shows); every item sends its own id.
// What an item does is registered by id, one line each, by the part of the window that brings the
// operation; an id nobody filled tells the user that the command is not available yet.
#pragma once

#include <QString>

#include <functional>

class QMenu;
class progetto;

// What the item `id` ("mnuPopUpStrutturaNuova", ...) does on the project window; registered once at
// start-up. A later registration of the same id replaces the earlier one; an empty action empties it.
using AzioneMenuProgetto = std::function<void(progetto &)>;
void RegistraAzioneMenuProgetto(const QString &id, AzioneMenuProgetto azione);
bool AzioneMenuProgettoRegistrata(const QString &id);

// The ids of the seven menus whose items run on the project window (the picture menu's items go to
// the active child's Funzioni instead), in table order.
QStringList VociMenuProgetto();

// Puts those ids on the router, once: each runs its registered action on the open project window,
// whichever window opened the menu, or says that it is not available.
void RegistraComandiMenuProgetto();

// The opening rule of `menu` on the main window's items, from the window's selection.
void ApplicaAperturaMenuProgetto(const progetto &finestra, const QString &menu);
// `finestra` becomes the window the items act on, and the rules run whenever one of the main window's
// five ruled menus is about to show (as a pop-up or in the Edit menu), for as long as it lives.
void CollegaMenuProgetto(progetto &finestra);

// Opens the main window's menu `menu` at the mouse position. Tests replace the showing.
void ApriMenuProgetto(progetto &finestra, const QString &menu);
void ImpostaMostraMenuProgetto(std::function<void(QMenu &)> mostra);
