// The CSV files of the season export.
#include "csv.h"

#include <initializer_list>
#include <map>
#include <string_view>
#include <utility>

namespace {

// One field appended as csv_feld gives it.
void feld_an(std::string& d, std::string_view text) {
  bool quoten = false;
  for (char c : text) quoten = quoten || c == ';' || c == '"' || c == '\r' || c == '\n';
  if (!quoten) {
    d += text;
    return;
  }
  d += '"';
  for (char c : text) {
    if (c == '"') d += '"';
    d += c;
  }
  d += '"';
}

// One row appended: every field quoted as it needs, ';' between them, CR LF after.
void zeile(std::string& d, std::initializer_list<std::string_view> felder) {
  bool erstes = true;
  for (std::string_view f : felder) {
    if (!erstes) d += ';';
    erstes = false;
    feld_an(d, f);
  }
  d += "\r\n";
}

std::string zahl(int n) { return std::to_string(n); }
// A value that may not have been entered (-1): an empty cell then.
std::string eingetragen(int n) { return n == -1 ? "" : zahl(n); }
std::string eins_null(bool b) { return b ? "1" : "0"; }

std::string mannschaft(const saison_export& s, int team) {
  if (team < 0 || team >= static_cast<int>(s.mannschaften.size())) return "(Mannschaft " + zahl(team + 1) + ")";
  return s.mannschaften[static_cast<size_t>(team)].name;
}

ex_datei spiele(const saison_export& s) {
  std::string d;
  zeile(d, {"Spieltag", "Paarung", "Heim", "Gast", "Tore Heim", "Tore Gast", "Halbzeit Heim", "Halbzeit Gast"});
  for (const ex_spieltag& t : s.spieltage)
    for (size_t p = 0; p < t.spiele.size(); ++p) {
      const ex_spiel& g = t.spiele[p];
      zeile(d,
            {zahl(t.nr), zahl(static_cast<int>(p) + 1), mannschaft(s, g.heim), mannschaft(s, g.gast),
             eingetragen(g.tore_heim), eingetragen(g.tore_gast), eingetragen(g.halb_heim), eingetragen(g.halb_gast)});
    }
  return {"spiele.csv", std::move(d)};
}

ex_datei tore(const saison_export& s) {
  std::string d;
  zeile(d, {"Spieltag", "Paarung", "Mannschaft", "Seite", "Spieler", "Minute", "Art", "Stand Heim", "Stand Gast"});
  for (const ex_spieltag& t : s.spieltage)
    for (size_t p = 0; p < t.spiele.size(); ++p) {
      const ex_spiel& g = t.spiele[p];
      for (int seite = 0; seite < 2; ++seite)
        for (const ex_tor& e : seite ? g.tore_gast_liste : g.tore_heim_liste)
          zeile(d, {zahl(t.nr), zahl(static_cast<int>(p) + 1), mannschaft(s, seite ? g.gast : g.heim),
                    seite ? "Gast" : "Heim", e.name, e.minute, e.art_text, eingetragen(e.stand_heim),
                    eingetragen(e.stand_gast)});
    }
  return {"tore.csv", std::move(d)};
}

ex_datei karten(const saison_export& s) {
  std::string d;
  zeile(d, {"Spieltag", "Paarung", "Mannschaft", "Seite", "Spieler", "Gelb", "Zeitstrafe", "Gelb-Rot", "Rot"});
  for (const ex_spieltag& t : s.spieltage)
    for (size_t p = 0; p < t.spiele.size(); ++p) {
      const ex_spiel& g = t.spiele[p];
      for (int seite = 0; seite < 2; ++seite)
        for (const ex_karte& k : seite ? g.karten_gast : g.karten_heim)
          zeile(d, {zahl(t.nr), zahl(static_cast<int>(p) + 1), mannschaft(s, seite ? g.gast : g.heim),
                    seite ? "Gast" : "Heim", k.name, eins_null(k.gelb), eins_null(k.zeitstrafe), eins_null(k.gelb_rot),
                    eins_null(k.rot)});
    }
  return {"karten.csv", std::move(d)};
}

ex_datei tabellen(const saison_export& s) {
  std::string d;
  zeile(d, {"Spieltag", "Platz", "Mannschaft", "Spiele", "Siege", "Unentschieden", "Niederlagen", "Tore", "Gegentore",
            "Pluspunkte", "Minuspunkte", "Grund"});
  for (const ex_spieltag& t : s.spieltage)
    for (const ex_zeile& z : t.tabelle)
      zeile(d,
            {zahl(t.nr), zahl(z.platz), mannschaft(s, z.team), zahl(z.spiele), zahl(z.siege), zahl(z.unentschieden),
             zahl(z.niederlagen), zahl(z.tore), zahl(z.gegentore), zahl(z.pluspunkte), zahl(z.minuspunkte), z.grund});
  return {"tabellen.csv", std::move(d)};
}

// Every place of each team's list with the goals the scorer list gives it,
// then the team's scorers the list does not hold (an index beyond it, or
// "Unbekannter Spieler", which has no place and so no number).
ex_datei spieler(const saison_export& s) {
  std::string d;
  zeile(d, {"Mannschaft", "Nr", "Name", "Tore"});
  for (size_t t = 0; t < s.mannschaften.size(); ++t) {
    const ex_mannschaft& m = s.mannschaften[t];
    const int anzahl = static_cast<int>(m.spieler.size());
    std::map<int, int> tore_von;
    for (const ex_torschuetze& z : s.torschuetzen)
      if (z.team == static_cast<int>(t) && z.spieler >= 0 && z.spieler < anzahl) tore_von[z.spieler] += z.tore;
    for (int i = 0; i < anzahl; ++i)
      zeile(d, {m.name, zahl(i + 1), m.spieler[static_cast<size_t>(i)], zahl(tore_von[i])});
    for (const ex_torschuetze& z : s.torschuetzen)
      if (z.team == static_cast<int>(t) && (z.spieler < 0 || z.spieler >= anzahl))
        zeile(d, {m.name, z.spieler >= 0 && z.spieler < 40 ? zahl(z.spieler + 1) : "", z.name, zahl(z.tore)});
  }
  return {"spieler.csv", std::move(d)};
}

// The league's decisions, one row each; the cells a kind has no value for
// stay empty. A spreadsheet reads Ergebnis ("0:2") as a time of day: its two
// numbers follow as numbers in the last two columns.
ex_datei entscheidungen(const saison_export& s) {
  std::string d;
  zeile(d, {"Datum", "Art", "Mannschaft", "Punkte", "Ab Spieltag", "Spieltag", "Paarung", "Ergebnis", "Grund", "Tore 1",
            "Tore 2"});
  for (const ex_entscheidung& e : s.entscheidungen) {
    bool wertung = e.art == "wertung";
    zeile(d, {e.datum, e.art, e.mannschaft >= 0 ? mannschaft(s, e.mannschaft) : "",
              e.art == "abzug" ? zahl(e.punkte) : "", wertung ? "" : zahl(e.ab_spieltag),
              wertung ? zahl(e.spieltag) : "", wertung ? zahl(e.paarung) : "", e.ergebnis, e.grund,
              eingetragen(e.tore1), eingetragen(e.tore2)});
  }
  return {"entscheidungen.csv", std::move(d)};
}

}  // namespace

std::string csv_feld(const std::string& text) {
  std::string f;
  feld_an(f, text);
  return f;
}

std::vector<ex_datei> csv_dateien(const saison_export& s, bool mit_bom) {
  std::vector<ex_datei> d;
  for (auto datei : {spiele, tore, karten, tabellen, spieler, entscheidungen}) {
    d.push_back(datei(s));
    if (mit_bom) d.back().inhalt.insert(0, "\xEF\xBB\xBF");
  }
  return d;
}
