// Old module: TAB_DRCK (the options dialog of the prints).
// The options dialog the match-day print and the print of all match days
// share: a table of items (t_ch), each a toggle, a text, a team letter or a
// value cycled with Enter, walked with Up and Down; Esc and F3 end it.
#pragma once

#include "../ui/auswahl.h"

// Item types (t_ch::type).
constexpr int dt_text = 0, dt_schalter = 1, dt_buchstabe = 2, dt_papier = 3, dt_schrift = 4, dt_dichte = 5,
              dt_zeile = 6, dt_spalte = 7;

// What differs between the two dialogs.
struct druckdialog_art {
  // The value texts of an item of a cycled type for its flag, and the
  // number of values (flag runs 1..n, or 0..1 for paper and toggles).
  const char* (*werttext)(const t_ch& item);
  // Enter on item nr: the item's own change (flag cycled, geometry, skips).
  void (*enter)(t_ch* l, int nr);
  // 1 when item nr is not to be visited now.
  int (*ueberspringen)(const t_ch* l, int nr);
  // F1: the key window; and Alt-H (0 when the dialog has no help text).
  void (*tastenhilfe)();
  int hilfetext;
};

// The dialog over items 0..anz of l, from the item whose key *sel holds; the
// key that ended it (Esc or F3); *sel the key of the item last selected.
int druck_dialog(const druckdialog_art& art, t_ch* l, int* sel, int anz);
// The value of item nr in its value column (or the text of a text item).
void item_wert_zeigen(const druckdialog_art& art, const t_ch* l, int nr);
// A toggle's text.
const char* ja_nein(int flag);
// The labels and values of all items, as the dialog opens.
void druck_dialog_zeigen(const druckdialog_art& art, const t_ch* l);
// With highlighting on (item i_hervor), the team letter (item i_team)
// checked against the league's teams: while it lies beyond them, a beep and
// "Ungültige Eingabe: Mannschaft-Nr.   .Eingabe korrigieren!" with the letter
// in its gap stand two seconds in row zl (what stood there comes back), then
// the dialog runs again from the letter. 1 to print, with *team the team
// (0-based); 0 when the dialog was left with Esc.
int team_pruefen(const druckdialog_art& art, t_ch* l, int anz, int i_hervor, int i_team, int zl, int* team);
