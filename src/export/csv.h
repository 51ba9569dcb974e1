// Old module: none (the season export is new).
// The season as six CSV files for a spreadsheet: UTF-8 without a byte-order
// mark (with one on request), ';' between the fields, CR LF after every row,
// a German header row first. A value that was not entered is an empty cell;
// match days and pairings are counted from 1.
//   spiele.csv    Spieltag;Paarung;Heim;Gast;Tore Heim;Tore Gast;Halbzeit Heim;Halbzeit Gast
//   tore.csv      Spieltag;Paarung;Mannschaft;Seite;Spieler;Minute;Art;Stand Heim;Stand Gast
//   karten.csv    Spieltag;Paarung;Mannschaft;Seite;Spieler;Gelb;Zeitstrafe;Gelb-Rot;Rot
//   tabellen.csv  Spieltag;Platz;Mannschaft;Spiele;Siege;Unentschieden;Niederlagen;Tore;Gegentore;
//                 Pluspunkte;Minuspunkte;Grund
//   spieler.csv   Mannschaft;Nr;Name;Tore
//   entscheidungen.csv  Datum;Art;Mannschaft;Punkte;Ab Spieltag;Spieltag;Paarung;Ergebnis;Grund;
//                       Tore 1;Tore 2 (the numbers of Ergebnis, which a spreadsheet takes for a time)
#pragma once
#include <string>
#include <vector>

#include "saisondaten.h"

// "spiele.csv", "tore.csv", "karten.csv", "tabellen.csv", "spieler.csv",
// "entscheidungen.csv" (its header alone for a league without decisions), in
// this order; each begins with the UTF-8 byte-order mark when `mit_bom` is
// set, which a spreadsheet opened by a double click needs to read UTF-8.
std::vector<ex_datei> csv_dateien(const saison_export& s, bool mit_bom = false);
// The same files with their bytes made while each is written (`s` must outlive them).
std::vector<ex_erzeugnis> csv_erzeugnisse(const saison_export& s, bool mit_bom = false);

// One field as a CSV reader takes it back unchanged: in double quotes (those
// inside doubled) when it holds ';', '"', CR or LF, else as it is.
std::string csv_feld(const std::string& text);
