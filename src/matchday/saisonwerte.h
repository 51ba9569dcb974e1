// Old module: TAB_STAT (the reading of the season for the statistics).
// The stored season as the statistics take it: the heads (name, pairings),
// the stored rankings, the goal entries of every match day, as plain values,
// read from the match-day file for the screens (each reader with the messages
// its screens have always given) or taken from a season image for the
// export. Nothing here touches the working match day.
//
// Every statistic of the season has one shape: a function in a module of its
// own here (bilanzen, verlauf, torzahlen) that takes these values, the
// league's teams and, where they count, its rules (tabellenregeln), and
// returns its result as a value; the screen that shows it reads the season
// through one of the readers below, and the export takes the same values
// from its image. A statistic reads no file and shows nothing.
#pragma once
#include <cstdint>
#include <vector>

#include "../league/satz.h"

struct saisonbild;

// One stored match day's head and goal entries.
// The readers below fill every one they give (a match day not read: no
// pairing, its goals all zero); one made otherwise starts with its goals
// unfilled, as a season's worth of them is not cleared only to be overwritten.
struct spieltagstore {
  bool gelesen = false;   // false: it could not be read or is damaged (and was named); it counts nothing
  spieltag_kopf kopf{};   // name and pairings
  uint8_t tore[torsch_bytes];  // the goals area as stored: its entries by side through tor_lesen (league/satz)
  spieltagstore() {}
};

// ---- from the match-day file of the open league, match day 0 to anzsptg - 1

// The heads of every stored match day into *aus. 0 at the first that cannot
// be read or is damaged, after the loader's message (spieltagkopf_lesen).
int saisonkoepfe_lesen(std::vector<spieltag_kopf>* aus);
// The same with the messages of the goal charts: "Datei nicht gefunden" when
// the file cannot be opened, "Fehler beim Laden der Daten" when a read fails
// or the file ends inside a head, a damaged head named.
int grafikkoepfe_lesen(std::vector<spieltag_kopf>* aus);
// The stored ranking of every match day (per match day, the team on each of
// the anzman ranks) into *aus; 0 as saisonkoepfe_lesen.
int saisonraenge_lesen(std::vector<std::vector<int>>* aus);
// The head and the goals of every stored match day into *aus (anzsptg
// entries), read in a few large reads. A match day that cannot be read (its
// DOS error shown) or is damaged (named) stays unread, and the others are
// read on. 0, after the DOS error text, only when the file cannot be opened.
int saisontore_lesen(std::vector<spieltagstore>* aus);

// ---- from a season image (read and checked whole: saison_lesen) of a league of n teams

// The heads, the rankings and the goals of its records; 0 for a damaged
// record (nothing said: the image's reader has checked it).
int koepfe_im_bild(const saisonbild& b, int n, std::vector<spieltag_kopf>* aus);
int raenge_im_bild(const saisonbild& b, int n, std::vector<std::vector<int>>* aus);
int tore_im_bild(const saisonbild& b, int n, std::vector<spieltagstore>* aus);
