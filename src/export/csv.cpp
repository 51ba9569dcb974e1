// The CSV files of the season export.
#include "csv.h"

#include <map>
#include <string_view>

namespace {

// One field appended as csv_feld gives it.
void feld_an(host_ausgabe& d, std::string_view text) {
  bool quoten = false;
  for (char c : text) quoten = quoten || c == ';' || c == '"' || c == '\r' || c == '\n';
  if (!quoten) return d.an(text);
  d.an('"');
  size_t von = 0;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '"') {  // doubled: the part up to it with it, then it again
      d.an(text.data() + von, i + 1 - von);
      von = i;
    }
  d.an(text.data() + von, text.size() - von);
  d.an('"');
}

// A row appended field by field: ';' between the fields, CR LF after the last.
class zeile {
 public:
  explicit zeile(host_ausgabe& d) : d_(d) {}
  ~zeile() { d_.an("\r\n", 2); }
  zeile& text(std::string_view t) {
    trennen();
    feld_an(d_, t);
    return *this;
  }
  zeile& zahl(int n) {
    trennen();
    d_.zahl(n);
    return *this;
  }
  // A value that may not have been entered (-1): an empty cell then.
  zeile& eingetragen(int n) { return n == -1 ? leer() : zahl(n); }
  zeile& eins_null(bool b) { return text(b ? "1" : "0"); }
  zeile& leer() {
    trennen();
    return *this;
  }
  // The header row's names, each a field.
  zeile& namen(std::initializer_list<std::string_view> felder) {
    for (std::string_view f : felder) text(f);
    return *this;
  }

 private:
  void trennen() {
    if (!erstes_) d_.an(';');
    erstes_ = false;
  }
  host_ausgabe& d_;
  bool erstes_ = true;
};

// The team's name; a number beyond the league gets one of its own.
zeile& mannschaft(zeile& z, const saison_export& s, int team) {
  if (team >= 0 && team < static_cast<int>(s.mannschaften.size()))
    return z.text(s.mannschaften[static_cast<size_t>(team)].name);
  std::string name = "(Mannschaft " + std::to_string(team + 1) + ")";
  return z.text(name);
}

void spiele(const saison_export& s, host_ausgabe& d) {
  zeile(d).namen({"Spieltag", "Paarung", "Heim", "Gast", "Tore Heim", "Tore Gast", "Halbzeit Heim", "Halbzeit Gast"});
  for (const ex_spieltag& t : s.spieltage)
    for (size_t p = 0; p < t.spiele.size(); ++p) {
      const ex_spiel& g = t.spiele[p];
      zeile z(d);
      z.zahl(t.nr).zahl(static_cast<int>(p) + 1);
      mannschaft(z, s, g.heim);
      mannschaft(z, s, g.gast);
      z.eingetragen(g.tore_heim).eingetragen(g.tore_gast).eingetragen(g.halb_heim).eingetragen(g.halb_gast);
    }
}

void tore(const saison_export& s, host_ausgabe& d) {
  zeile(d).namen({"Spieltag", "Paarung", "Mannschaft", "Seite", "Spieler", "Minute", "Art", "Stand Heim", "Stand Gast"});
  for (const ex_spieltag& t : s.spieltage)
    for (size_t p = 0; p < t.spiele.size(); ++p) {
      const ex_spiel& g = t.spiele[p];
      for (int seite = 0; seite < 2; ++seite)
        for (const ex_tor& e : seite ? g.tore_gast_liste : g.tore_heim_liste) {
          zeile z(d);
          z.zahl(t.nr).zahl(static_cast<int>(p) + 1);
          mannschaft(z, s, seite ? g.gast : g.heim);
          z.text(seite ? "Gast" : "Heim").text(e.name).text(e.minute).text(e.art_text);
          z.eingetragen(e.stand_heim).eingetragen(e.stand_gast);
        }
    }
}

void karten(const saison_export& s, host_ausgabe& d) {
  zeile(d).namen({"Spieltag", "Paarung", "Mannschaft", "Seite", "Spieler", "Gelb", "Zeitstrafe", "Gelb-Rot", "Rot"});
  for (const ex_spieltag& t : s.spieltage)
    for (size_t p = 0; p < t.spiele.size(); ++p) {
      const ex_spiel& g = t.spiele[p];
      for (int seite = 0; seite < 2; ++seite)
        for (const ex_karte& k : seite ? g.karten_gast : g.karten_heim) {
          zeile z(d);
          z.zahl(t.nr).zahl(static_cast<int>(p) + 1);
          mannschaft(z, s, seite ? g.gast : g.heim);
          z.text(seite ? "Gast" : "Heim").text(k.name);
          z.eins_null(k.gelb).eins_null(k.zeitstrafe).eins_null(k.gelb_rot).eins_null(k.rot);
        }
    }
}

void tabellen(const saison_export& s, host_ausgabe& d) {
  zeile(d).namen({"Spieltag", "Platz", "Mannschaft", "Spiele", "Siege", "Unentschieden", "Niederlagen", "Tore",
                  "Gegentore", "Pluspunkte", "Minuspunkte", "Grund"});
  for (const ex_spieltag& t : s.spieltage)
    for (const ex_zeile& r : t.tabelle) {
      zeile z(d);
      z.zahl(t.nr).zahl(r.platz);
      mannschaft(z, s, r.team);
      z.zahl(r.spiele).zahl(r.siege).zahl(r.unentschieden).zahl(r.niederlagen).zahl(r.tore).zahl(r.gegentore);
      z.zahl(r.pluspunkte).zahl(r.minuspunkte).text(r.grund);
    }
}

// Every place of each team's list with the goals the scorer list gives it,
// then the team's scorers the list does not hold (an index beyond it, or
// "Unbekannter Spieler", which has no place and so no number).
void spieler(const saison_export& s, host_ausgabe& d) {
  zeile(d).namen({"Mannschaft", "Nr", "Name", "Tore"});
  for (size_t t = 0; t < s.mannschaften.size(); ++t) {
    const ex_mannschaft& m = s.mannschaften[t];
    const int anzahl = static_cast<int>(m.spieler.size());
    std::map<int, int> tore_von;
    for (const ex_torschuetze& z : s.torschuetzen)
      if (z.team == static_cast<int>(t) && z.spieler >= 0 && z.spieler < anzahl) tore_von[z.spieler] += z.tore;
    for (int i = 0; i < anzahl; ++i)
      zeile(d).text(m.name).zahl(i + 1).text(m.spieler[static_cast<size_t>(i)]).zahl(tore_von[i]);
    for (const ex_torschuetze& z : s.torschuetzen)
      if (z.team == static_cast<int>(t) && (z.spieler < 0 || z.spieler >= anzahl)) {
        zeile r(d);
        r.text(m.name);
        z.spieler >= 0 && z.spieler < 40 ? r.zahl(z.spieler + 1) : r.leer();
        r.text(z.name).zahl(z.tore);
      }
  }
}

// The league's decisions, one row each; the cells a kind has no value for
// stay empty. A spreadsheet reads Ergebnis ("0:2") as a time of day: its two
// numbers follow as numbers in the last two columns.
void entscheidungen(const saison_export& s, host_ausgabe& d) {
  zeile(d).namen({"Datum", "Art", "Mannschaft", "Punkte", "Ab Spieltag", "Spieltag", "Paarung", "Ergebnis", "Grund",
                  "Tore 1", "Tore 2"});
  for (const ex_entscheidung& e : s.entscheidungen) {
    bool wertung = e.art == "wertung";
    zeile z(d);
    z.text(e.datum).text(e.art);
    e.mannschaft >= 0 ? mannschaft(z, s, e.mannschaft) : z.leer();
    e.art == "abzug" ? z.zahl(e.punkte) : z.leer();
    wertung ? z.leer() : z.zahl(e.ab_spieltag);
    wertung ? z.zahl(e.spieltag).zahl(e.paarung) : z.leer().leer();
    z.text(e.ergebnis).text(e.grund).eingetragen(e.tore1).eingetragen(e.tore2);
  }
}

}  // namespace

std::string csv_feld(const std::string& text) {
  std::string f;
  {
    host_ausgabe_text aus(f, text.size() + 2);
    feld_an(aus, text);
  }
  return f;
}

std::vector<ex_erzeugnis> csv_erzeugnisse(const saison_export& s, bool mit_bom) {
  std::vector<ex_erzeugnis> d;
  const std::pair<const char*, void (*)(const saison_export&, host_ausgabe&)> dateien[] = {
      {"spiele.csv", spiele},     {"tore.csv", tore},       {"karten.csv", karten},
      {"tabellen.csv", tabellen}, {"spieler.csv", spieler}, {"entscheidungen.csv", entscheidungen}};
  for (const auto& [name, schreiben] : dateien)
    d.push_back({name, [&s, mit_bom, schreiben = schreiben](host_ausgabe& aus) {
                   if (mit_bom) aus.an("\xEF\xBB\xBF", 3);
                   schreiben(s, aus);
                 }});
  return d;
}

std::vector<ex_datei> csv_dateien(const saison_export& s, bool mit_bom) {
  // room for each file at once: a row takes less than 100 bytes
  size_t spiele = 0, tore = 0, karten = 0, tabellen = 0, spieler = s.torschuetzen.size();
  for (const ex_spieltag& t : s.spieltage) {
    spiele += t.spiele.size();
    tabellen += t.tabelle.size();
    for (const ex_spiel& p : t.spiele) {
      tore += p.tore_heim_liste.size() + p.tore_gast_liste.size();
      karten += p.karten_heim.size() + p.karten_gast.size();
    }
  }
  for (const ex_mannschaft& m : s.mannschaften) spieler += m.spieler.size();
  const size_t zeilen[] = {spiele, tore, karten, tabellen, spieler, s.entscheidungen.size()};
  std::vector<ex_datei> d;
  std::vector<ex_erzeugnis> erzeugt = csv_erzeugnisse(s, mit_bom);
  for (size_t i = 0; i < erzeugt.size(); ++i) d.push_back(host_datei_machen(erzeugt[i], 4096 + 100 * zeilen[i]));
  return d;
}
