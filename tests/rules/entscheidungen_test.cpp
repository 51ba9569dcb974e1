// The decisions file: what it reads, what it refuses with which message, and
// that its text reads back to the same decisions.
#include "../../src/rules/entscheidungen.h"
#include "entscheidung_ausgabe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace {

// Checks reading, writing and applying league decisions: point deductions, awarded games and
// withdrawals of a team. The helper builds a deduction in the zero-based form the program holds,
// so mannschaft=5 and ab=12 in the text are 4 and 11 here, while the points stay as written. Two
// tests exercise the text form through entscheidungen_lesen and entscheidungen_text, with an empty
// returned string meaning success. The other two work on decisions in memory: one applies them to
// games and points, one shifts their match days when a day is removed or inserted.
entscheidung abzug(int t, int punkte, int ab, const char* grund = "") {
  entscheidung e;
  e.art = entscheidungsart::abzug;
  e.datum = "14.03.2026";
  e.mannschaft = t, e.punkte = punkte, e.ab = ab, e.grund = grund;
  return e;
}

// Each text holds one entry and is read for a league of 18 teams. Between them the cases end in CR
// LF, in LF or without a line end, and vary field order and blanks, none of which may change the
// decision.
TEST(Entscheidungen, GuteZeilen) {
  struct fall {
    const char* was;
    std::string text;
    entscheidung erwartet;
  } faelle[] = {
      {"Abzug", "abzug: datum=14.03.2026; ab=12; mannschaft=5; punkte=3; grund=Nichtantreten\r\n",
       abzug(4, 3, 11, "Nichtantreten")},
      {"Felder in anderer Folge, ohne Grund, Blanks", "  abzug :punkte = 9 ;mannschaft=1; datum=14.03.2026;ab=1\n",
       abzug(0, 9, 0)},
      {"Wertung",
       "wertung: datum=02.04.2026; spieltag=7; paarung=3; ergebnis=0:2; grund=Spieler ohne Spielrecht",
       [] {
         // The match day and the pairing are counted from 1 in the text and from 0 here, so 7 and
         // 3 become 6 and 2. The goals are taken over unchanged, home side first.
         entscheidung e;
         e.art = entscheidungsart::wertung;
         e.datum = "02.04.2026", e.spieltag = 6, e.paarung = 2, e.tore1 = 0, e.tore2 = 2;
         e.grund = "Spieler ohne Spielrecht";
         return e;
       }()},
      {"Rückzug, gestrichen, ohne Ergebnis: 2:0", "rueckzug: datum=20.04.2026; mannschaft=18; ab=0",
       [] {
         // ab=0 strikes the team's games altogether and is held as -1, the same subtraction of one
         // that turns ab=15 into 14. With no ergebnis given, the reader fills in 2:0.
         entscheidung e;
         e.art = entscheidungsart::rueckzug;
         e.datum = "20.04.2026", e.mannschaft = 17, e.ab = -1, e.tore1 = 2, e.tore2 = 0;
         return e;
       }()},
      {"Rückzug ab Spieltag 15 mit 3:0", "# Kommentar\nrueckzug: datum=20.04.2026; mannschaft=2; ab=15; ergebnis=3:0\n",
       [] {
         // The comment line ahead of the entry adds nothing to the list, and a stated ergebnis
         // takes the place of the 2:0 default.
         entscheidung e;
         e.art = entscheidungsart::rueckzug;
         e.datum = "20.04.2026", e.mannschaft = 1, e.ab = 14, e.tore1 = 3, e.tore2 = 0;
         return e;
       }()},
  };
  for (const fall& f : faelle) {
    std::vector<entscheidung> liste;
    ASSERT_EQ(entscheidungen_lesen(f.text, 18, &liste), "") << f.was;
    // Must stop the test rather than just report, because the next line reads liste[0].
    ASSERT_EQ(liste.size(), 1u) << f.was;
    EXPECT_EQ(liste[0], f.erwartet) << f.was;
    // written and read again: the same
    std::vector<entscheidung> zurueck;
    // The round trip starts from the list that was read, not from f.text, since spacing, field
    // order and comments of the input need not come back.
    ASSERT_EQ(entscheidungen_lesen(entscheidungen_text(liste), 18, &zurueck), "") << f.was;
    EXPECT_EQ(zurueck, liste) << f.was;
  }
}

TEST(Entscheidungen, FehlerMitZeileUndGrund) {
  const std::string gut = "abzug: datum=14.03.2026; ab=12; mannschaft=5; punkte=3\n";
  struct fall {
    std::string text;
    const char* meldung;
  } faelle[] = {
      {gut + "elfmeter: datum=14.03.2026", "Entscheidungen, Zeile 2: unbekannte Entscheidung \"elfmeter\""},
      {"abzug datum=14.03.2026", "Entscheidungen, Zeile 1: \"Eintrag: Wert\" erwartet"},
      {"abzug: datum=14.03.2026; ab 12", "Entscheidungen, Zeile 1: \"Feld=Wert\" erwartet"},
      {"abzug: datum=14.03.2026; ab=1; ab=2; mannschaft=1; punkte=1", "Entscheidungen, Zeile 1: Feld \"ab\" doppelt"},
      {"abzug: datum=31.13.2026; ab=1; mannschaft=1; punkte=1", "Entscheidungen, Zeile 1: Datum TT.MM.JJJJ erwartet"},
      {"abzug: datum=1.3.2026; ab=1; mannschaft=1; punkte=1", "Entscheidungen, Zeile 1: Datum TT.MM.JJJJ erwartet"},
      {"abzug: ab=1; mannschaft=1; punkte=1", "Entscheidungen, Zeile 1: Datum TT.MM.JJJJ erwartet"},
      {"abzug: datum=14.03.2026; ab=1; mannschaft=19; punkte=1", "Entscheidungen, Zeile 1: Mannschaft 1 bis 18 erwartet"},
      {"abzug: datum=14.03.2026; ab=1; mannschaft=0; punkte=1", "Entscheidungen, Zeile 1: Mannschaft 1 bis 18 erwartet"},
      {"abzug: datum=14.03.2026; ab=41; mannschaft=1; punkte=1", "Entscheidungen, Zeile 1: Spieltag 1 bis 40 erwartet"},
      {"abzug: datum=14.03.2026; ab=1; mannschaft=1; punkte=0", "Entscheidungen, Zeile 1: Punkte 1 bis 99 erwartet"},
      {"abzug: datum=14.03.2026; ab=1; mannschaft=1; punkte=-3", "Entscheidungen, Zeile 1: Punkte 1 bis 99 erwartet"},
      {"abzug: datum=14.03.2026; ab=1; mannschaft=1; punkte=3; farbe=rot",
       "Entscheidungen, Zeile 1: unbekanntes Feld \"farbe\""},
      {"wertung: datum=14.03.2026; spieltag=3; paarung=10; ergebnis=2:0",
       "Entscheidungen, Zeile 1: Paarung 1 bis 9 erwartet"},
      {"wertung: datum=14.03.2026; spieltag=3; paarung=1; ergebnis=2-0", "Entscheidungen, Zeile 1: Ergebnis wie 2:0 erwartet"},
      {"wertung: datum=14.03.2026; spieltag=3; paarung=1; ergebnis=100:0",
       "Entscheidungen, Zeile 1: Ergebnis wie 2:0 erwartet"},
      {"rueckzug: datum=14.03.2026; mannschaft=2; ab=0\nrueckzug: datum=15.03.2026; mannschaft=2; ab=3",
       "Entscheidungen, Zeile 2: die Mannschaft hat schon einen Rückzug"},
      {"abzug: datum=14.03.2026; ab=1; mannschaft=1; punkte=3; grund=" + std::string(41, 'x'),
       "Entscheidungen, Zeile 1: der Grund ist länger als 40 Zeichen"},
      {std::string("abzug: datum=14.03.2026\0", 24), "Entscheidungen, Zeile 1: unlesbare Zeichen"},
      {std::string(8193, '#'), "Entscheidungen: die Datei ist zu lang"},
  };
  for (const fall& f : faelle) {
    // The list starts with one known entry, so both an emptied list and a partly filled one would
    // be noticed. In the case with two withdrawals of team 2, the valid first line must not reach
    // the list either.
    std::vector<entscheidung> liste = {abzug(0, 1, 0)};
    // The text is cut to 80 characters for the failure message, as one case is 8193 characters
    // long.
    EXPECT_EQ(entscheidungen_lesen(f.text, 18, &liste), f.meldung) << f.text.substr(0, 80);
    EXPECT_EQ(liste, std::vector<entscheidung>{abzug(0, 1, 0)}) << "a refused file changes nothing";
  }
  std::string viele;
  // One entry more than the 60 allowed. At 55 characters a line this makes 3355, well below the
  // 8193 that are refused for length, so it is the number of entries that is reported.
  for (int i = 0; i < 61; ++i) viele += gut;
  std::vector<entscheidung> liste;
  EXPECT_EQ(entscheidungen_lesen(viele, 18, &liste), "Entscheidungen: mehr als 60 Einträge");
  // a league of 4 teams has no team 5
  EXPECT_EQ(entscheidungen_lesen(gut, 4, &liste), "Entscheidungen, Zeile 1: Mannschaft 1 bis 4 erwartet");
}

// The games of a match day as its table counts them, worked out by hand.
TEST(Entscheidungen, GewerteteSpiele) {
  const std::vector<wertungsspiel> gespielt = {{0, 1, 1, 1}, {2, 3, 0, 4}};
  // Runs parallel to gespielt and gives the pairing slot of each game. The second game sits in
  // slot 2, so a decision on pairing 2 must find it through this list and not by its position,
  // which is 1.
  const std::vector<int> slots = {0, 2};
  entscheidung wertung;
  wertung.art = entscheidungsart::wertung;
  // spieltag 5 is the sixth match day. The award turns the 0:4 of teams 2 and 3 into 2:0.
  wertung.spieltag = 5, wertung.paarung = 2, wertung.tore1 = 2, wertung.tore2 = 0;
  entscheidung gestrichen;
  gestrichen.art = entscheidungsart::rueckzug;
  // Team 1 struck from the season: its game against team 0 is dropped from the result, not scored.
  gestrichen.mannschaft = 1, gestrichen.ab = -1;
  entscheidung ab_sechs = gestrichen;
  // The goals of a withdrawal are written from the opponent's side. Team 0 withdraws and plays at
  // home, so 3:0 becomes 0:3 in the game's home and away order.
  ab_sechs.mannschaft = 0, ab_sechs.ab = 5, ab_sechs.tore1 = 3, ab_sechs.tore2 = 0;
  struct fall {
    const char* was;
    std::vector<entscheidung> liste;
    int nr;
    std::vector<wertungsspiel> erwartet;
  } faelle[] = {
      {"keine", {}, 5, gespielt},
      {"Wertung der Paarung im Slot 2 am 6. Spieltag", {wertung}, 5, {{0, 1, 1, 1}, {2, 3, 2, 0}}},
      {"dieselbe Wertung gilt nicht an einem anderen Spieltag", {wertung}, 4, gespielt},
      {"gestrichen: das Spiel fällt weg", {gestrichen}, 5, {{2, 3, 0, 4}}},
      {"Rückzug der Heimmannschaft ab dem 6. Spieltag: 0:3", {ab_sechs}, 5, {{0, 1, 0, 3}, {2, 3, 0, 4}}},
      {"vor seinem Spieltag gilt das Ergebnis", {ab_sechs}, 4, gespielt},
  };
  for (const fall& f : faelle) {
    std::vector<wertungsspiel> g = gewertete_spiele(gespielt, slots, f.nr, f.liste);
    // A struck team shortens the list, so the sizes must agree before both lists are indexed
    // together.
    ASSERT_EQ(g.size(), f.erwartet.size()) << f.was;
    for (size_t i = 0; i < g.size(); ++i) {
      EXPECT_EQ(g[i].heim, f.erwartet[i].heim) << f.was;
      EXPECT_EQ(g[i].gast, f.erwartet[i].gast) << f.was;
      EXPECT_EQ(g[i].tore_heim, f.erwartet[i].tore_heim) << f.was;
      EXPECT_EQ(g[i].tore_gast, f.erwartet[i].tore_gast) << f.was;
    }
  }
  // Team 1 loses three points from index 2 and two more from index 4; team 3 loses one from index
  // 4.
  std::vector<entscheidung> abzuege = {abzug(1, 3, 2), abzug(1, 2, 4), abzug(3, 1, 4)};
  EXPECT_EQ(abzuege_bis(4, 1, abzuege), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(abzuege_bis(4, 3, abzuege), (std::vector<int>{0, 3, 0, 0}));
  // The day asked for is included: at index 4 team 1 has 3 + 2 = 5 points deducted.
  EXPECT_EQ(abzuege_bis(4, 4, abzuege), (std::vector<int>{0, 5, 0, 1}));
  // Here the three points that began at index 2 are left out, so team 1 shows only 2.
  EXPECT_EQ(abzuege_ab(4, 4, abzuege), (std::vector<int>{0, 2, 0, 1}));
}

// The decisions follow the match days they name when one is taken out or
// put in: each case's list afterwards written out by hand.
TEST(Entscheidungen, FolgenIhrenSpieltagen) {
  entscheidung w5;
  w5.art = entscheidungsart::wertung;
  w5.datum = "01.05.2026", w5.spieltag = 5, w5.paarung = 1, w5.tore1 = 2, w5.tore2 = 0;
  entscheidung r7;
  r7.art = entscheidungsart::rueckzug;
  r7.datum = "01.05.2026", r7.mannschaft = 3, r7.ab = 7, r7.tore1 = 2, r7.tore2 = 0;
  entscheidung gestrichen = r7;
  // A struck team has no starting day, so its -1 must come through each shift unchanged instead of
  // being moved like an index.
  gestrichen.ab = -1;
  // One decision of each kind around index 5, plus a deduction at index 39, the last of the 40
  // match days.
  const std::vector<entscheidung> liste = {abzug(0, 3, 5), w5, r7, gestrichen, abzug(1, 2, 39)};
  // Takes the decision by value, so w5 and r7 stay as they are for the later cases. An awarded
  // game keeps its day in spieltag, the other kinds in ab.
  auto mit = [](entscheidung e, int tag) {
    (e.art == entscheidungsart::wertung ? e.spieltag : e.ab) = tag;
    return e;
  };
  // match day 6 (index 5) out: its awarded game goes, the deduction from it counts from the next, later ones move up
  EXPECT_EQ(nach_entfernen(liste, 5),
            (std::vector<entscheidung>{abzug(0, 3, 5), mit(r7, 6), gestrichen, abzug(1, 2, 38)}));
  // match day 1 out: everything moves up
  EXPECT_EQ(nach_entfernen(liste, 0),
            (std::vector<entscheidung>{abzug(0, 3, 4), mit(w5, 4), mit(r7, 6), gestrichen, abzug(1, 2, 38)}));
  // match day 9 out: nothing before it moves, the deduction from the 40th does
  EXPECT_EQ(nach_entfernen(liste, 8), (std::vector<entscheidung>{abzug(0, 3, 5), w5, r7, gestrichen, abzug(1, 2, 38)}));
  // a match day inserted before match day 6: it and every later one move down; the 40th stays the 40th
  EXPECT_EQ(nach_einfuegen(liste, 5),
            (std::vector<entscheidung>{abzug(0, 3, 6), mit(w5, 6), mit(r7, 8), gestrichen, abzug(1, 2, 39)}));
  // Only the deduction at 39 lies behind the inserted day, and it is held at the last index, so
  // the list comes back unchanged.
  EXPECT_EQ(nach_einfuegen(liste, 8), (std::vector<entscheidung>{abzug(0, 3, 5), w5, r7, gestrichen, abzug(1, 2, 39)}));
}

}  // namespace
