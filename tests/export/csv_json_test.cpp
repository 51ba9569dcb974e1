// The CSV and JSON files of the season export, rendered from a small season
// built by hand: four teams, two match days, a result and a half time not
// entered, names with ';', '"' and '\' in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "../../src/export/csv.h"
#include "../../src/export/json.h"
#include "../testhilfe.h"

namespace {

saison_export kleine_saison() {
  saison_export s;
  s.staffel = "Kreisliga \"Süd\"";
  s.mannschaften = {{"Blau-Weiß; Nord", true, {"Müller; Jan", "", "Ole \"Ede\" Kran"}},
                    {"SV \"Eiche\"", true, {"Schmidt"}},
                    {"Grün\\Gelb", false, {}},
                    {"FC Übersee", true, {"Ökan"}}};
  ex_spiel a{0, 1, 2, 1, 1, 0, {}, {}, {}, {}};
  a.tore_heim_liste = {{0, "Müller; Jan", "12", 1, 0, 0, "Schuss"}, {5, "(Spieler 6)", "", -1, -1, -1, ""}};
  a.tore_gast_liste = {{0, "Schmidt", "88", 2, 1, 3, "Kopfball"}};
  a.karten_heim = {{2, "Ole \"Ede\" Kran", true, false, false, false}};
  a.karten_gast = {{0, "Schmidt", false, false, true, false}};
  ex_spiel b{2, 3, 0, 0, -1, -1, {}, {}, {}, {}};  // no half time entered
  ex_spiel c{1, 2, -1, -1, -1, -1, {}, {}, {}, {}};  // no result entered
  ex_spiel d{3, 0, 1, 0, 0, 0, {}, {}, {}, {}};
  d.tore_heim_liste = {{40, "Unbekannter Spieler", "45", -1, -1, 1, "Freistoß"}};
  // the stored tables: team, place, games, won, drawn, lost, goals, conceded, plus and minus points
  std::vector<ex_zeile> nach1 = {{0, 1, 1, 1, 0, 0, 2, 1, 3, 0, ""}, {3, 2, 1, 0, 1, 0, 0, 0, 1, 1, ""},
                                 {1, 3, 1, 0, 0, 1, 1, 2, 0, 2, ""}, {2, 4, 0, 0, 0, 0, 0, 0, 0, 0, ""}},
                        nach2 = {{3, 1, 2, 1, 1, 0, 1, 0, 4, 1, ""}, {0, 2, 2, 1, 0, 1, 2, 2, 3, 2, ""},
                                 {1, 3, 1, 0, 0, 1, 1, 2, 0, 2, ""}, {2, 4, 0, 0, 0, 0, 0, 0, 0, 0, ""}};
  s.spieltage = {{1, "1. Spieltag", {a, b}, "Halbzeit von Paarung 2 fehlt", "", nach1, {}},
                 {2, "2. Spieltag", {c, d}, "", "Ergebnis fehlt", nach2, {}}};
  s.heimtabelle = {{0, 1, 1, 1, 0, 0, 2, 1, 3, 0, ""}, {3, 2, 1, 1, 0, 0, 1, 0, 3, 0, ""}};
  s.auswaertstabelle = {{1, 1, 1, 0, 0, 1, 1, 2, 0, 2, ""}};
  s.form = {"sN", "Nu", "uU", "Us"};
  s.plaetze = {{1, 2}, {3, 3}, {4, 4}, {2, 1}};
  s.torschuetzen = {{0, 0, "Müller; Jan", 1}, {0, 5, "(Spieler 6)", 1}, {1, 0, "Schmidt", 1},
                    {3, 40, "Unbekannter Spieler", 1}};
  return s;
}

// The small season with a decision of each kind and one that counts from a
// match day not stored yet; match day 2 named "Nachholspiel".
saison_export mit_entscheidungen() {
  saison_export s = kleine_saison();
  s.spieltage[1].name = "Nachholspiel";
  s.entscheidungen = {
      {"abzug", "14.03.2026", "FC Übersee: 3 Punkte Abzug ab 2. Spieltag", "Nichtantreten", 3, 3, 2, 0, 0, "", -1, -1,
       "Nachholspiel", std::nullopt},
      {"wertung", "02.04.2026", "1. Spieltag, Grün\\Gelb - FC Übersee: gewertet 0:2", "Pass", -1, 0, 0, 1, 2, "0:2", 0,
       2, std::nullopt, "1. Spieltag"},
      {"rueckzug", "20.04.2026", "SV \"Eiche\": zurückgezogen", "", 1, 0, 0, 0, 0, "2:0", 2, 0, std::nullopt,
       std::nullopt},
      {"abzug", "21.04.2026", "Blau-Weiß; Nord: 1 Punkt Abzug ab 30. Spieltag", "", 0, 1, 30, 0, 0, "", -1, -1,
       std::nullopt, std::nullopt}};
  return s;
}

std::string datei(const std::vector<ex_datei>& d, const std::string& name) {
  for (const ex_datei& f : d)
    if (f.name == name) return f.inhalt;
  ADD_FAILURE() << name << " fehlt";
  return "";
}

TEST(Csv, FelderInAnfuehrungszeichenWennNoetig) {
  struct Fall {
    std::string text, feld;
  } faelle[] = {
      {"Schmidt", "Schmidt"},
      {"", ""},
      {"Müller Ößeräü", "Müller Ößeräü"},
      {"Blau-Weiß; Nord", "\"Blau-Weiß; Nord\""},
      {"SV \"Eiche\"", "\"SV \"\"Eiche\"\"\""},
      {"\"", "\"\"\"\""},
      {"a\rb", "\"a\rb\""},
      {"a\nb", "\"a\nb\""},
      {"a\r\n", "\"a\r\n\""},
      {";", "\";\""},
      {"Grün\\Gelb, 2", "Grün\\Gelb, 2"},  // backslash and comma are plain
  };
  for (const Fall& f : faelle) EXPECT_EQ(csv_feld(f.text), f.feld) << f.text;
}

TEST(Csv, DieFuenfDateienInIhrerReihenfolge) {
  std::vector<ex_datei> d = csv_dateien(kleine_saison());
  std::vector<std::string> namen;
  for (const ex_datei& f : d) namen.push_back(f.name);
  EXPECT_EQ(namen, (std::vector<std::string>{"spiele.csv", "tore.csv", "karten.csv", "tabellen.csv", "spieler.csv",
                                             "entscheidungen.csv"}));
}

TEST(Csv, SpieleMitLeerenZellenFuerNichtEingetragenes) {
  EXPECT_EQ(datei(csv_dateien(kleine_saison()), "spiele.csv"),
            "Spieltag;Paarung;Heim;Gast;Tore Heim;Tore Gast;Halbzeit Heim;Halbzeit Gast\r\n"
            "1;1;\"Blau-Weiß; Nord\";\"SV \"\"Eiche\"\"\";2;1;1;0\r\n"
            "1;2;Grün\\Gelb;FC Übersee;0;0;;\r\n"
            "2;1;\"SV \"\"Eiche\"\"\";Grün\\Gelb;;;;\r\n"
            "2;2;FC Übersee;\"Blau-Weiß; Nord\";1;0;0;0\r\n");
}

TEST(Csv, ToreKartenUndTabellen) {
  std::vector<ex_datei> d = csv_dateien(kleine_saison());
  EXPECT_EQ(datei(d, "tore.csv"),
            "Spieltag;Paarung;Mannschaft;Seite;Spieler;Minute;Art;Stand Heim;Stand Gast\r\n"
            "1;1;\"Blau-Weiß; Nord\";Heim;\"Müller; Jan\";12;Schuss;1;0\r\n"
            "1;1;\"Blau-Weiß; Nord\";Heim;(Spieler 6);;;;\r\n"
            "1;1;\"SV \"\"Eiche\"\"\";Gast;Schmidt;88;Kopfball;2;1\r\n"
            "2;2;FC Übersee;Heim;Unbekannter Spieler;45;Freistoß;;\r\n");
  EXPECT_EQ(datei(d, "karten.csv"),
            "Spieltag;Paarung;Mannschaft;Seite;Spieler;Gelb;Zeitstrafe;Gelb-Rot;Rot\r\n"
            "1;1;\"Blau-Weiß; Nord\";Heim;\"Ole \"\"Ede\"\" Kran\";1;0;0;0\r\n"
            "1;1;\"SV \"\"Eiche\"\"\";Gast;Schmidt;0;0;1;0\r\n");
  std::string t = datei(d, "tabellen.csv");
  EXPECT_EQ(t.substr(0, t.find("\r\n") + 2),
            "Spieltag;Platz;Mannschaft;Spiele;Siege;Unentschieden;Niederlagen;Tore;Gegentore;Pluspunkte;"
            "Minuspunkte;Grund\r\n");
  // the rows of match day 2 in rank order, after the four of match day 1
  EXPECT_NE(t.find("\r\n1;4;Grün\\Gelb;0;0;0;0;0;0;0;0;\r\n"
                   "2;1;FC Übersee;2;1;1;0;1;0;4;1;\r\n"
                   "2;2;\"Blau-Weiß; Nord\";2;1;0;1;2;2;3;2;\r\n"),
            std::string::npos)
      << t;
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 9);
}

// Every place of a list with its goals, a blank place included; the scorers
// the list does not hold after it.
TEST(Csv, SpielerMitIhrenToren) {
  EXPECT_EQ(datei(csv_dateien(kleine_saison()), "spieler.csv"),
            "Mannschaft;Nr;Name;Tore\r\n"
            "\"Blau-Weiß; Nord\";1;\"Müller; Jan\";1\r\n"
            "\"Blau-Weiß; Nord\";2;;0\r\n"
            "\"Blau-Weiß; Nord\";3;\"Ole \"\"Ede\"\" Kran\";0\r\n"
            "\"Blau-Weiß; Nord\";6;(Spieler 6);1\r\n"
            "\"SV \"\"Eiche\"\"\";1;Schmidt;1\r\n"
            "FC Übersee;1;Ökan;0\r\n"
            "FC Übersee;;Unbekannter Spieler;1\r\n");
}

// A result awarded is text a spreadsheet reads as a time of day ("0:2" as
// 00:02): its two numbers stand as numbers in the last two columns.
TEST(Csv, EntscheidungenMitDenToren) {
  EXPECT_EQ(datei(csv_dateien(mit_entscheidungen()), "entscheidungen.csv"),
            "Datum;Art;Mannschaft;Punkte;Ab Spieltag;Spieltag;Paarung;Ergebnis;Grund;Tore 1;Tore 2\r\n"
            "14.03.2026;abzug;FC Übersee;3;2;;;;Nichtantreten;;\r\n"
            "02.04.2026;wertung;;;;1;2;0:2;Pass;0;2\r\n"
            "20.04.2026;rueckzug;\"SV \"\"Eiche\"\"\";;0;;;2:0;;2;0\r\n"
            "21.04.2026;abzug;\"Blau-Weiß; Nord\";1;30;;;;;;\r\n");
}

// With the mark each file begins with it and is otherwise the same.
TEST(Csv, MitByteOrderMark) {
  std::vector<ex_datei> ohne = csv_dateien(mit_entscheidungen()), mit = csv_dateien(mit_entscheidungen(), true);
  ASSERT_EQ(mit.size(), ohne.size());
  for (size_t i = 0; i < mit.size(); ++i) {
    EXPECT_EQ(mit[i].name, ohne[i].name);
    EXPECT_NE(ohne[i].inhalt.substr(0, 3), "\xEF\xBB\xBF") << ohne[i].name;
    EXPECT_EQ(mit[i].inhalt, "\xEF\xBB\xBF" + ohne[i].inhalt) << mit[i].name;
  }
}

TEST(Csv, EineLeereSaisonHatNurDieKopfzeilen) {
  for (const ex_datei& f : csv_dateien(saison_export{})) {
    EXPECT_EQ(std::count(f.inhalt.begin(), f.inhalt.end(), '\n'), 1) << f.name;
    EXPECT_EQ(f.inhalt.substr(f.inhalt.size() - 2), "\r\n") << f.name;
  }
}

TEST(Json, AnfangUndNamen) {
  ex_datei j = json_datei(kleine_saison());
  EXPECT_EQ(j.name, "saison.json");
  const std::string anfang =
      "{\n"
      "  \"format\": \"tabelle-saison\",\n"
      "  \"version\": 1,\n"
      "  \"staffel\": \"Kreisliga \\\"Süd\\\"\",\n"
      "  \"mannschaften\": [\n";
  EXPECT_EQ(j.inhalt.substr(0, anfang.size()), anfang);
  EXPECT_NE(j.inhalt.find("    {\n"
                          "      \"name\": \"Grün\\\\Gelb\",\n"
                          "      \"zaehlt\": false,\n"
                          "      \"spieler\": []\n"
                          "    },\n"),
            std::string::npos)
      << j.inhalt;
  EXPECT_NE(j.inhalt.find("      \"spieler\": [\"Müller; Jan\", \"\", \"Ole \\\"Ede\\\" Kran\"]\n"),
            std::string::npos);
  EXPECT_EQ(j.inhalt.substr(j.inhalt.size() - 4), "]\n}\n");
}

// A pairing without a result: null for each value not entered.
TEST(Json, NullFuerNichtEingetragenes) {
  std::string j = json_datei(kleine_saison()).inhalt;
  EXPECT_NE(j.find("        {\n"
                   "          \"heim\": 1,\n"
                   "          \"gast\": 2,\n"
                   "          \"tore_heim\": null,\n"
                   "          \"tore_gast\": null,\n"
                   "          \"halb_heim\": null,\n"
                   "          \"halb_gast\": null,\n"
                   "          \"tore_heim_liste\": [],\n"
                   "          \"tore_gast_liste\": [],\n"
                   "          \"karten_heim\": [],\n"
                   "          \"karten_gast\": []\n"
                   "        },\n"),
            std::string::npos)
      << j;
  EXPECT_NE(j.find("\"tore_heim\": 0,\n          \"tore_gast\": 0,\n          \"halb_heim\": null,\n"
                   "          \"halb_gast\": null,\n"),
            std::string::npos);
  EXPECT_NE(j.find("{\"spieler\": 5, \"name\": \"(Spieler 6)\", \"minute\": \"\", \"stand_heim\": null, "
                   "\"stand_gast\": null, \"art\": null, \"art_text\": \"\"}"),
            std::string::npos);
  EXPECT_NE(j.find("{\"spieler\": 0, \"name\": \"Schmidt\", \"gelb\": false, \"zeitstrafe\": false, "
                   "\"gelb_rot\": true, \"rot\": false}"),
            std::string::npos);
  EXPECT_NE(j.find("\"tabelle\": [\n"
                   "        {\"team\": 3, \"platz\": 1, \"spiele\": 2, \"siege\": 1, \"unentschieden\": 1, "
                   "\"niederlagen\": 0, \"tore\": 1, \"gegentore\": 0, \"pluspunkte\": 4, \"minuspunkte\": 1, "
                   "\"grund\": \"\"},\n"),
            std::string::npos);
  EXPECT_NE(j.find("  \"form\": [\"sN\", \"Nu\", \"uU\", \"Us\"],\n"
                   "  \"plaetze\": [\n"
                   "    [1, 2],\n"),
            std::string::npos);
}

TEST(Json, ZeichenInTextenEscaped) {
  struct Fall {
    std::string text, json;
  } faelle[] = {
      {"Kreisliga", "\"Kreisliga\""},
      {"", "\"\""},
      {"SV \"Eiche\"", "\"SV \\\"Eiche\\\"\""},
      {"Grün\\Gelb\\", "\"Grün\\\\Gelb\\\\\""},
      {"a\nb\rc\td", "\"a\\u000Ab\\u000Dc\\u0009d\""},
      {std::string("\x01\x1F", 2) + std::string(1, '\0'), "\"\\u0001\\u001F\\u0000\""},
      {"Ökan ß €", "\"Ökan ß €\""},
      {"/\x7F", "\"/\x7F\""},
  };
  for (const Fall& f : faelle) {
    saison_export s;
    s.staffel = f.text;
    std::string j = json_datei(s).inhalt;
    EXPECT_NE(j.find("\n  \"staffel\": " + f.json + ",\n"), std::string::npos) << j;
  }
}

// The JSON parsed and checked against doc/saison.schema.json by Python's
// jsonschema; the schema turns a changed file down, so the check is a check.
TEST(Json, PasstZumSchema) {
  if (std::system("python3 -c 'import jsonschema' >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3-jsonschema fehlt";
  const std::string schema = TABELLE_QUELLEN "/doc/saison.schema.json", v = neues_verzeichnis("json_schema");
  auto gilt = [&](const std::string& json) {
    datei_schreiben(v + "/saison.json", json);
    std::string befehl =
        "python3 -c 'import json, sys, jsonschema\n"
        "schema = json.load(open(sys.argv[2], encoding=\"utf-8\"))\n"
        "jsonschema.Draft202012Validator.check_schema(schema)\n"
        "jsonschema.Draft202012Validator(schema).validate(json.load(open(sys.argv[1], encoding=\"utf-8\")))' '" +
        v + "/saison.json' '" + schema + "' >/dev/null 2>&1";
    return std::system(befehl.c_str()) == 0;
  };
  std::string j = json_datei(kleine_saison()).inhalt;
  EXPECT_TRUE(gilt(j));
  EXPECT_TRUE(gilt(json_datei(saison_export{}).inhalt));
  saison_export zeichen;
  zeichen.staffel = std::string("a\"b\\c\x01\n", 7);
  EXPECT_TRUE(gilt(json_datei(zeichen).inhalt));
  // each kind of decision, and one in force in a table
  saison_export mit = mit_entscheidungen();
  mit.spieltage[1].entscheidungen = {"FC Übersee: 3 Punkte Abzug ab 2. Spieltag"};
  std::string mit_json = json_datei(mit).inhalt;
  EXPECT_TRUE(gilt(mit_json));
  std::string falsche_art = mit_json;
  falsche_art.replace(falsche_art.find("\"art\": \"abzug\""), 14, "\"art\": \"strafe\"");
  EXPECT_FALSE(gilt(falsche_art));
  struct Fall {
    const char* was;
    std::string alt, neu;
  } faelle[] = {
      {"eine andere Version", "\"version\": 1", "\"version\": 2"},
      {"ein Schlüssel zu viel", "\"staffel\":", "\"liga\": 1, \"staffel\":"},
      {"ein Text statt einer Zahl", "\"tore_heim\": null", "\"tore_heim\": \"-\""},
      {"ein fehlender Schlüssel", "\"zaehlt\": false,", ""},
      {"ein Zeichen, das keine Form ist", "\"sN\"", "\"sX\""},
  };
  // the stored names of the match days a decision names, null where it names none stored
  EXPECT_NE(mit_json.find("\"ergebnis\": null, \"ab_spieltag_name\": \"Nachholspiel\", \"spieltag_name\": null}"),
            std::string::npos);
  EXPECT_NE(mit_json.find("\"ergebnis\": \"0:2\", \"ab_spieltag_name\": null, \"spieltag_name\": \"1. Spieltag\"}"),
            std::string::npos);
  EXPECT_NE(mit_json.find("\"ab_spieltag\": 30, \"spieltag\": null, \"paarung\": null, \"ergebnis\": null, "
                          "\"ab_spieltag_name\": null, \"spieltag_name\": null}"),
            std::string::npos);
  std::string ohne_name = mit_json;
  ohne_name.replace(ohne_name.find(", \"spieltag_name\": null}"), 24, "}");
  EXPECT_FALSE(gilt(ohne_name));
  for (const Fall& f : faelle) {
    std::string falsch = j;
    size_t ab = falsch.find(f.alt);
    ASSERT_NE(ab, std::string::npos) << f.was;
    falsch.replace(ab, f.alt.size(), f.neu);
    EXPECT_FALSE(gilt(falsch)) << f.was;
  }
}

}  // namespace
