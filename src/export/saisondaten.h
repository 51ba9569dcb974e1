// Old module: none (the season export is new).
// The whole stored season of the loaded league as plain values, gathered
// once from the league, its match-day and its player file by the program's
// own readers and computations: the stored table after every match day in
// the order the program ranks it, the home and the away table, the form
// letters, the places, the league's scorer list. Every text here is UTF-8,
// converted from code page 437 in one place (feldtext) and trimmed of
// the blanks that pad its field; the writers of the export's files take it
// as it is.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "../platform/hostordner.h"

struct saisonbild;

// One row of a league table, in rank order.
struct ex_zeile {
  int team = 0;   // team number, 0-based (index into saison_export::mannschaften)
  int platz = 0;  // 1-based: the row's position (teams level in every key still get distinct places)
  int spiele = 0, siege = 0, unentschieden = 0, niederlagen = 0;
  int tore = 0, gegentore = 0, pluspunkte = 0, minuspunkte = 0;
  // Why the team stands below the one above when both have the same points
  // ("Platz 3 vor 4: Tordifferenz +5:+2"); "" otherwise.
  std::string grund;
  bool entschieden = false;  // a decision of the league's court or office in force concerns the team
};

// One goal entry of one side, in the order entered.
struct ex_tor {
  int spieler = -1;     // index in the team's player list as stored (may lie beyond the list)
  std::string name;     // as the scorer lists show it: the stored name, "(Spieler N)" or "Unbekannter Spieler"
  std::string minute;   // as entered, without blanks; "" when none
  int stand_heim = -1;  // the running score after the goal as entered, -1 where not entered
  int stand_gast = -1;
  int art = -1;         // goal type code, -1 for none
  std::string art_text; // "Schuss", "Freistoß", "Elfmeter", "Kopfball", "Eigentor" or ""
};

// One caution entry of one side.
struct ex_karte {
  int spieler = -1;
  std::string name;  // as for goals
  bool gelb = false, zeitstrafe = false, gelb_rot = false, rot = false;
};

// One pairing of a match day.
struct ex_spiel {
  int heim = 0, gast = 0;                  // team numbers
  int tore_heim = -1, tore_gast = -1;      // full time, -1 when not entered
  int halb_heim = -1, halb_gast = -1;      // half time, -1 when not entered
  std::vector<ex_tor> tore_heim_liste, tore_gast_liste;
  std::vector<ex_karte> karten_heim, karten_gast;
};

struct ex_spieltag {
  int nr = 0;            // 1-based
  std::string name;      // "12. Spieltag" or what was entered
  std::vector<ex_spiel> spiele;
  std::string bemerkung1, bemerkung2;  // the two remark lines, "" when blank
  std::vector<ex_zeile> tabelle;       // the stored table after this match day
  std::vector<std::string> entscheidungen;  // the decisions in force in it, one line each
};
// A decision of the league's court or office that changes its tables.
struct ex_entscheidung {
  std::string art;        // "abzug", "wertung" or "rueckzug"
  std::string datum;      // "TT.MM.JJJJ"
  std::string text;       // the decision in one line, as the program shows it
  std::string grund;      // "" when none was given
  int mannschaft = -1;    // abzug, rueckzug: the team number; wertung: -1
  int punkte = 0;         // abzug: the points deducted; else 0
  int ab_spieltag = 0;    // abzug, rueckzug: the first match day it counts in (1-based; 0: every result struck)
  int spieltag = 0, paarung = 0;  // wertung: the game's match day and pairing (1-based); else 0
  std::string ergebnis;   // wertung: the result set; rueckzug: the opponent's result ("2:0"); abzug: ""
  int tore1 = -1, tore2 = -1;  // the two numbers of ergebnis in its order; -1 for abzug
  // The stored names of the match days ab_spieltag and spieltag name (the
  // user's, which may differ from the position after an insertion); none
  // where the number is 0 or names no stored match day.
  std::optional<std::string> ab_spieltag_name, spieltag_name;
};

struct ex_mannschaft {
  std::string name;
  bool zaehlt = true;                // false: marked, its games do not count for the table
  std::vector<std::string> spieler;  // the player list as stored (names, "" for a blank place)
};

struct ex_torschuetze {
  int team = 0;
  int spieler = -1;  // index in the list; 40 (beyond any list) for "Unbekannter Spieler"
  std::string name;
  int tore = 0;
};

struct saison_export {
  std::string staffel;  // the league's name
  std::vector<ex_mannschaft> mannschaften;
  std::vector<ex_spieltag> spieltage;
  std::vector<ex_zeile> heimtabelle, auswaertstabelle;  // over every stored match day
  // The tables of the first round (its match days as far as stored) and of
  // the match days after it (empty before the second round's first).
  std::vector<ex_zeile> hinrunde, rueckrunde;
  // Per team, one letter per match day: s, u, n at home, S, U, N away, '-' without a game.
  std::vector<std::string> form;
  // Per team, its place after each match day (1 at the top).
  std::vector<std::vector<int>> plaetze;
  std::vector<ex_torschuetze> torschuetzen;  // the league's scorer list in its order
  std::vector<ex_entscheidung> entscheidungen;  // the league's decisions in their order
  bool ohne_spielerdatei = false;  // the league has no player file: every list is empty
};

// One file of the export: its name in the target folder and its bytes.
using ex_datei = host_datei;
// One file of the export with what makes its bytes, written as they are made.
using ex_erzeugnis = host_erzeugte_datei;

// The season of the loaded league: the image `b` of its match-day file
// (read and checked by saison_lesen) and the league's own files. 1, or 0
// after the message for a record that fails its checks or a file that is
// there but cannot be read whole (the player file included: a season whose
// scorers lost their names is not the season).
int saison_sammeln(const saisonbild& b, saison_export* aus);

// Every team's player list of the loaded league as spielerlisten_lesen gives
// it. 1 with the lists; 1 with *fehlt set and no list when the player file is
// certainly not there (a league whose names were never entered); 0 after the
// message ("Spielerdatei nicht lesbar: ..." with the DOS error, or
// "Spielerdatei beschädigt") when it is there but cannot be read whole.
int spielerlisten_der_staffel(std::vector<std::vector<std::string>>* listen, bool* fehlt);

// The one conversion of the export and the check: a field of code page 437
// (up to n bytes, ended early by a NUL) as UTF-8 without the blanks around it.
std::string feldtext(const char* feld, size_t n);

// A match day as the export and the check name it, by its position nr
// (1-based) in the season, in the words the decisions' lines use
// (spieltag_genannt): "4. Spieltag", with the stored name beside the number
// where the user named it otherwise ("4. Spieltag »3. Spieltag
// (06.09.2026)«", as after a match day inserted before it). `name` is the
// stored name as feldtext gives it.
std::string spieltag_bezeichnung(int nr, const std::string& name);
