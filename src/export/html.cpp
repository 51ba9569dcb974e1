// The season's HTML pages, each written straight into its file's output.
//
// Its divisions, in this order:
//   1. building blocks
//   2. the league tables
//   3. a match day's results
//   4. the overview's statistics
//   5. the place charts
//   6. the overview
#include "html.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

// ---- 1. building blocks

// A text of the season, to be escaped where it is written.
struct esc {
  std::string_view t;
};

// A page being written: literal HTML as it is, the season's texts escaped.
class seite_aus {
 public:
  explicit seite_aus(host_ausgabe& aus) : aus_(aus) {}
  // HTML of the program's own, as it stands.
  seite_aus& operator<<(std::string_view html) {
    aus_.an(html);
    return *this;
  }
  seite_aus& operator<<(int n) {
    aus_.zahl(n);
    return *this;
  }
  seite_aus& operator<<(esc e) { return text(e.t); }
  // A text of the season as HTML text or attribute value.
  seite_aus& text(std::string_view t) {
    size_t von = 0;
    for (size_t i = 0; i < t.size(); ++i) {
      std::string_view ersatz;
      switch (t[i]) {
        case '&': ersatz = "&amp;"; break;
        case '<': ersatz = "&lt;"; break;
        case '>': ersatz = "&gt;"; break;
        case '"': ersatz = "&quot;"; break;
        default: continue;
      }
      aus_.an(t.data() + von, i - von);
      aus_.an(ersatz);
      von = i + 1;
    }
    aus_.an(t.data() + von, t.size() - von);
    return *this;
  }

 private:
  host_ausgabe& aus_;
};

// The page of the k-th stored match day (0-based).
std::string seitenname(size_t k) {
  std::string nr = std::to_string(k + 1);
  return "spieltag-" + std::string(nr.size() < 2 ? "0" : "") + nr + ".html";
}

// Writes the link target of the k-th match day's page, as seitenname names it.
void seitenname_an(seite_aus& a, size_t k) {
  a << "spieltag-";
  if (k + 1 < 10) a << "0";
  a << static_cast<int>(k) + 1 << ".html";
}

// Whether the user named match day k (0-based) otherwise than by its position.
bool eigener_name(const saison_export& s, size_t k) {
  const std::string& name = s.spieltage[k].name;
  if (name.empty()) return false;
  char platz[24];
  int n = std::snprintf(platz, sizeof platz, "%zu. Spieltag", k + 1);
  return name != std::string_view(platz, static_cast<size_t>(n));
}

// A match day by its position, with its stored name beside where the user
// named it otherwise (the decisions, the form table and the charts count
// match days by position), as spieltag_bezeichnung gives it.
void tagesname_an(seite_aus& a, const saison_export& s, size_t k) {
  a << static_cast<int>(k) + 1 << ". Spieltag";
  if (eigener_name(s, k)) a << " »" << esc{s.spieltage[k].name} << "«";
}

// For a table or chart that numbers the match days: the names of those the
// user named otherwise ("4 = 3. Spieltag (06.09.2026)"); nothing when none is.
void eigene_namen(seite_aus& a, const saison_export& s) {
  bool erster = true;
  for (size_t k = 0; k < s.spieltage.size(); ++k) {
    if (!eigener_name(s, k)) continue;
    a << (erster ? "<p class=\"hinweis\">Spieltage mit eigenem Namen: " : ", ");
    a << static_cast<int>(k) + 1 << " = ";
    a.text(s.spieltage[k].name);
    erster = false;
  }
  if (!erster) a << "</p>\n";
}

bool ist_mannschaft(const saison_export& s, int t) { return t >= 0 && static_cast<size_t>(t) < s.mannschaften.size(); }

// The name of team t as stored; a number beyond the league gets a name of its own.
void mannschaft_an(seite_aus& a, const saison_export& s, int t) {
  if (ist_mannschaft(s, t))
    a.text(s.mannschaften[static_cast<size_t>(t)].name);
  else
    a << "Mannschaft " << t + 1;
}

// The name of team t where it stands alone (a caption): never empty.
void mannschaft_benannt_an(seite_aus& a, const saison_export& s, int t) {
  if (ist_mannschaft(s, t) && !s.mannschaften[static_cast<size_t>(t)].name.empty())
    a.text(s.mannschaften[static_cast<size_t>(t)].name);
  else
    a << "Mannschaft " << t + 1;
}

bool zaehlt_nicht(const saison_export& s, int t) {
  return ist_mannschaft(s, t) && !s.mannschaften[static_cast<size_t>(t)].zaehlt;
}

const char* const hinweis_zaehlt_nicht = "zählt nicht für die Tabelle";

const char* const stil =
    "body{font-family:system-ui,sans-serif;margin:0 auto;padding:0 .75em 2em;max-width:60em;line-height:1.4;"
    "color:#222;background:#fff}\n"
    "h1{font-size:1.5em}h2{font-size:1.2em;margin-top:1.6em}\n"
    ".rollbar{overflow-x:auto;-webkit-overflow-scrolling:touch}\n"
    "table{border-collapse:collapse;margin:.4em 0}\n"
    "th,td{padding:.2em .5em;border-bottom:1px solid #ddd;white-space:nowrap;vertical-align:top}\n"
    "th{background:#eee;text-align:left}\n"
    ".tabelle td:nth-child(1),.tabelle td:nth-child(n+3),.torschuetzen td:nth-child(1),"
    ".torschuetzen td:nth-child(3){text-align:right}\n"
    ".form td{text-align:center;font-family:monospace}.form td:first-child{text-align:left;font-family:inherit}\n"
    ".sieg{background:#d7f0d7}.unentschieden{background:#f0f0d7}.niederlage{background:#f5d7d7}\n"
    ".ergebnisse .einzelheiten td{white-space:normal;border-bottom:1px solid #bbb;font-size:.9em}\n"
    ".einzelheiten ul{margin:0;padding-left:1.2em}\n"
    ".hinweis{color:#555;font-size:.9em}.gruende{margin:.2em 0;font-size:.85em;color:#444}\n"
    ".entscheidungen{margin:.2em 0;font-size:.85em;color:#a00}\n"
    "nav a{margin-right:1em}\n"
    ".kurven{display:flex;flex-wrap:wrap;gap:1em}\n"
    "figure{margin:0}figcaption{font-size:.9em}\n"
    "svg{max-width:100%;height:auto}svg text{font-family:sans-serif;font-size:10px;fill:#333}\n"
    "@media (max-width:30em){body{padding:0 .4em 2em}th,td{padding:.2em .25em}"
    ".ergebnisse td{white-space:normal}}\n";

// A whole page: its head with the title `titel` writes, then the body `inhalt` writes.
template <class T, class I>
void seite(seite_aus& a, T titel, I inhalt) {
  a << "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
  titel();
  a << "</title>\n<style>\n" << stil << "</style>\n</head>\n<body>\n";
  inhalt();
  a << "</body>\n</html>\n";
}

// A table that scrolls sideways on a narrow screen instead of widening the page.
const char* const rollbar_auf = "<div class=\"rollbar\">\n";
const char* const rollbar_zu = "</div>\n";

// ---- 2. the league tables

void tabellenzeile_an(seite_aus& a, const saison_export& s, const ex_zeile& z) {
  a << "<tr><td>" << z.platz << ".</td><td>";
  mannschaft_an(a, s, z.team);
  a << "</td>";
  for (int n : {z.spiele, z.siege, z.unentschieden, z.niederlagen}) a << "<td>" << n << "</td>";
  a << "<td>" << z.tore << ":" << z.gegentore << "</td><td>" << z.pluspunkte << (z.entschieden ? "*" : "")
    << "</td></tr>\n";
}

// The decisions in force in a match day's table, below it; each team they concern has a * after its points.
void entscheidungen(seite_aus& a, const std::vector<std::string>& zeilen) {
  if (zeilen.empty()) return;
  a << "<ul class=\"entscheidungen\">\n";
  for (const std::string& z : zeilen) a << "<li>* " << esc{z} << "</li>\n";
  a << "</ul>\n";
}

// The rows in the order given; below, why each team level on points with the
// one above stands below it, and the note for each team that does not count.
void tabelle(seite_aus& a, const saison_export& s, const std::vector<ex_zeile>& zeilen) {
  a << rollbar_auf
    << "<table class=\"tabelle\">\n<tr><th>Pl.</th><th>Mannschaft</th><th>Sp</th><th>S</th><th>U</th><th>N</th>"
       "<th>Tore</th><th>Pkt</th></tr>\n";
  for (const ex_zeile& z : zeilen) tabellenzeile_an(a, s, z);
  a << "</table>\n" << rollbar_zu;
  bool gruende = false;
  for (const ex_zeile& z : zeilen) {
    if (z.grund.empty()) continue;
    if (!gruende) a << "<ul class=\"gruende\">\n";
    gruende = true;
    a << "<li>" << esc{z.grund} << "</li>\n";
  }
  if (gruende) a << "</ul>\n";
  for (const ex_zeile& z : zeilen)
    if (zaehlt_nicht(s, z.team)) {
      a << "<p class=\"hinweis\">";
      mannschaft_benannt_an(a, s, z.team);
      a << " " << hinweis_zaehlt_nicht << ".</p>\n";
    }
}

// ---- 3. a match day's results

void ergebnis_an(seite_aus& a, int heim, int gast) {
  if (heim < 0 || gast < 0)
    a << "-:-";
  else
    a << heim << ":" << gast;
}

// "Tor: Müller (FC A), 12. Minute, Elfmeter, 1:0" without the parts not entered.
void tor_an(seite_aus& a, const saison_export& s, int team, const ex_tor& g) {
  a << "Tor: " << esc{g.name} << " (";
  mannschaft_benannt_an(a, s, team);
  a << ")";
  std::string_view minute = g.minute;
  while (!minute.empty() && minute.back() == '.') minute.remove_suffix(1);
  if (!minute.empty()) a << ", " << esc{minute} << ". Minute";
  if (!g.art_text.empty()) a << ", " << esc{g.art_text};
  if (g.stand_heim >= 0 && g.stand_gast >= 0) a << ", " << g.stand_heim << ":" << g.stand_gast;
}

// "Gelb: Meier (FC B)"; an entry of several kinds names each.
void karte_an(seite_aus& a, const saison_export& s, int team, const ex_karte& k) {
  bool erste = true;
  auto dazu = [&](bool ja, const char* art) {
    if (!ja) return;
    a << (erste ? "" : ", ") << art;
    erste = false;
  };
  dazu(k.gelb, "Gelb");
  dazu(k.zeitstrafe, "Zeitstrafe");
  dazu(k.gelb_rot, "Gelb-Rot");
  dazu(k.rot, "Rot");
  if (erste) a << "Verwarnung";
  a << ": " << esc{k.name} << " (";
  mannschaft_benannt_an(a, s, team);
  a << ")";
}

// A goal's minute as a number: the digits it begins with ("45+2" is 45), -1 without.
int minute_zahl(const std::string& minute) {
  int wert = -1;
  for (size_t i = 0; i < minute.size() && minute[i] >= '0' && minute[i] <= '9' && i < 4; ++i)
    wert = (wert < 0 ? 0 : wert * 10) + (minute[i] - '0');
  return wert;
}

// Whether home goal `h` fell before away goal `g`: by the running score where
// both have one, else by the minute, else the home goal first.
bool frueher(const ex_tor& h, const ex_tor& g) {
  if (h.stand_heim >= 0 && h.stand_gast >= 0 && g.stand_heim >= 0 && g.stand_gast >= 0)
    return h.stand_heim + h.stand_gast <= g.stand_heim + g.stand_gast;
  int mh = minute_zahl(h.minute), mg = minute_zahl(g.minute);
  return mh < 0 || mg < 0 || mh <= mg;
}

// The goals of both sides as the game ran (each side's in the order entered,
// the two merged), then the cautions of both sides, one list item each;
// nothing when none was entered.
void einzelheiten(seite_aus& a, const saison_export& s, const ex_spiel& p) {
  const std::vector<ex_tor>&heim = p.tore_heim_liste, &gast = p.tore_gast_liste;
  if (heim.empty() && gast.empty() && p.karten_heim.empty() && p.karten_gast.empty()) return;
  a << "<tr class=\"einzelheiten\"><td colspan=\"4\"><ul>\n";
  size_t h = 0, g = 0;
  while (h < heim.size() || g < gast.size()) {
    a << "<li>";
    if (g == gast.size() || (h < heim.size() && frueher(heim[h], gast[g])))
      tor_an(a, s, p.heim, heim[h++]);
    else
      tor_an(a, s, p.gast, gast[g++]);
    a << "</li>\n";
  }
  for (int seite = 0; seite < 2; ++seite)
    for (const ex_karte& k : seite ? p.karten_gast : p.karten_heim) {
      a << "<li>";
      karte_an(a, s, seite ? p.gast : p.heim, k);
      a << "</li>\n";
    }
  a << "</ul></td></tr>\n";
}

void ergebnisse(seite_aus& a, const saison_export& s, const ex_spieltag& tag) {
  if (tag.spiele.empty()) {
    a << "<p>Keine Paarungen eingetragen.</p>\n";
    return;
  }
  a << rollbar_auf
    << "<table class=\"ergebnisse\">\n<tr><th>Heim</th><th>Gast</th><th>Endstand</th><th>Halbzeit</th></tr>\n";
  for (const ex_spiel& p : tag.spiele) {
    a << "<tr><td>";
    mannschaft_an(a, s, p.heim);
    a << "</td><td>";
    mannschaft_an(a, s, p.gast);
    a << "</td><td>";
    ergebnis_an(a, p.tore_heim, p.tore_gast);
    a << "</td><td>";
    if (p.halb_heim >= 0 && p.halb_gast >= 0) a << "(" << p.halb_heim << ":" << p.halb_gast << ")";
    a << "</td></tr>\n";
    einzelheiten(a, s, p);
  }
  a << "</table>\n" << rollbar_zu;
}

// Previous match day, overview, next match day (the ends without the link they lack).
void navigation(seite_aus& a, const saison_export& s, size_t k) {
  a << "<nav>\n";
  if (k > 0) {
    a << "<a href=\"";
    seitenname_an(a, k - 1);
    a << "\" rel=\"prev\">&larr; ";
    tagesname_an(a, s, k - 1);
    a << "</a>\n";
  }
  a << "<a href=\"index.html\">Übersicht</a>\n";
  if (k + 1 < s.spieltage.size()) {
    a << "<a href=\"";
    seitenname_an(a, k + 1);
    a << "\" rel=\"next\">";
    tagesname_an(a, s, k + 1);
    a << " &rarr;</a>\n";
  }
  a << "</nav>\n";
}

void spieltag_seite(seite_aus& a, const saison_export& s, size_t k) {
  const ex_spieltag& tag = s.spieltage[k];
  auto titel = [&] {
    tagesname_an(a, s, k);
    if (!s.staffel.empty()) a << " – " << esc{s.staffel};
  };
  seite(a, titel, [&] {
    navigation(a, s, k);
    a << "<h1>";
    tagesname_an(a, s, k);
    a << "</h1>\n";
    if (!s.staffel.empty()) a << "<p>" << esc{s.staffel} << "</p>\n";
    a << "<h2>Ergebnisse</h2>\n";
    ergebnisse(a, s, tag);
    for (const std::string* b : {&tag.bemerkung1, &tag.bemerkung2})
      if (!b->empty()) a << "<p class=\"bemerkung\">" << esc{*b} << "</p>\n";
    a << "<h2>Tabelle nach diesem Spieltag</h2>\n";
    tabelle(a, s, tag.tabelle);
    entscheidungen(a, tag.entscheidungen);
  });
}

// ---- 4. the overview's statistics

const char* form_klasse(char c) {
  switch (c) {
    case 's':
    case 'S': return " class=\"sieg\"";
    case 'u':
    case 'U': return " class=\"unentschieden\"";
    case 'n':
    case 'N': return " class=\"niederlage\"";
    default: return "";
  }
}

// One row a team, one cell a match day; a letter the season lacks leaves its cell empty.
void formtabelle(seite_aus& a, const saison_export& s) {
  a << "<p>s, u, n = Sieg, Unentschieden, Niederlage zu Hause; S, U, N = Sieg, Unentschieden, Niederlage "
       "auswärts; - = spielfrei</p>\n"
    << rollbar_auf << "<table class=\"form\">\n<tr><th>Mannschaft</th>";
  for (size_t k = 0; k < s.spieltage.size(); ++k) a << "<th>" << static_cast<int>(k) + 1 << "</th>";
  a << "</tr>\n";
  for (size_t m = 0; m < s.mannschaften.size(); ++m) {
    int team = static_cast<int>(m);
    a << "<tr><td>";
    mannschaft_an(a, s, team);
    if (zaehlt_nicht(s, team)) a << " <span class=\"hinweis\">(" << hinweis_zaehlt_nicht << ")</span>";
    a << "</td>";
    const std::string kein;
    const std::string& form = m < s.form.size() ? s.form[m] : kein;
    for (size_t k = 0; k < s.spieltage.size(); ++k) {
      char c = k < form.size() ? form[k] : ' ';
      a << "<td" << form_klasse(c) << ">";
      if (c != ' ') a.text(std::string_view(&c, 1));
      a << "</td>";
    }
    a << "</tr>\n";
  }
  a << "</table>\n" << rollbar_zu;
  eigene_namen(a, s);
}

// In the order given; players level on goals share the place of the first of them.
void torschuetzenliste(seite_aus& a, const saison_export& s) {
  if (s.torschuetzen.empty()) {
    a << "<p>Noch keine Torschützen eingegeben.</p>\n";
    return;
  }
  a << rollbar_auf
    << "<table class=\"torschuetzen\">\n<tr><th>Pl.</th><th>Spielername</th><th>Tore</th><th>Mannschaft</th></tr>\n";
  int platz = 0;
  for (size_t i = 0; i < s.torschuetzen.size(); ++i) {
    const ex_torschuetze& z = s.torschuetzen[i];
    if (i == 0 || z.tore != s.torschuetzen[i - 1].tore) platz = static_cast<int>(i) + 1;
    a << "<tr><td>" << platz << ".</td><td>" << esc{z.name} << "</td><td>" << z.tore << "</td><td>";
    mannschaft_an(a, s, z.team);
    a << "</td></tr>\n";
  }
  a << "</table>\n" << rollbar_zu;
}

// ---- 5. the place charts

// The chart's geometry: match day k (0-based) at x, place p (1 at the top) at y.
constexpr int kurve_links = 36, kurve_oben = 12, kurve_rechts = 24, kurve_unten = 36;
constexpr int kurve_schritt_x = 24, kurve_schritt_y = 18, kurve_mindestbreite = 120;

int kurve_x(size_t k) { return kurve_links + static_cast<int>(k) * kurve_schritt_x; }
int kurve_y(int platz) { return kurve_oben + (platz - 1) * kurve_schritt_y; }

// Team t's place after every match day (a season of at least one) as an
// inline SVG line chart: a point for each match day, so that one match day
// still shows one, joined by a line. A place outside 1 to the number of
// teams is left out.
void platzkurve(seite_aus& a, const saison_export& s, int t) {
  size_t tage = s.spieltage.size();
  int teams = static_cast<int>(s.mannschaften.size());
  int breite = std::max(kurve_x(tage - 1) + kurve_rechts, kurve_mindestbreite);
  int boden = kurve_y(teams), hoehe = boden + kurve_unten;
  a << "<figure>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << breite << "\" height=\"" << hoehe
    << "\" viewBox=\"0 0 " << breite << " " << hoehe << "\" role=\"img\">\n<title>Platzierungen von ";
  mannschaft_benannt_an(a, s, t);
  a << "</title>\n";
  int rechts = kurve_x(tage - 1);
  for (int p = 1; p <= teams; ++p)
    a << "<line x1=\"" << kurve_links - 4 << "\" y1=\"" << kurve_y(p) << "\" x2=\"" << breite - kurve_rechts + 8
      << "\" y2=\"" << kurve_y(p) << "\" stroke=\"#ddd\"/>\n<text x=\"" << kurve_links - 6 << "\" y=\""
      << kurve_y(p) + 3 << "\" text-anchor=\"end\">" << p << "</text>\n";
  int beschriftung = boden + 16;
  for (size_t k = 0; k < tage; ++k)
    a << "<text x=\"" << kurve_x(k) << "\" y=\"" << beschriftung << "\" text-anchor=\"middle\">"
      << static_cast<int>(k) + 1 << "</text>\n";
  a << "<text x=\"" << (kurve_links + rechts) / 2 << "\" y=\"" << beschriftung + 14
    << "\" text-anchor=\"middle\">Spieltag</text>\n<text x=\"10\" y=\"" << (kurve_oben + boden) / 2
    << "\" text-anchor=\"middle\" transform=\"rotate(-90 10 " << (kurve_oben + boden) / 2 << ")\">Platz</text>\n";
  const std::vector<int> keine;
  const std::vector<int>& plaetze =
      ist_mannschaft(s, t) && static_cast<size_t>(t) < s.plaetze.size() ? s.plaetze[static_cast<size_t>(t)] : keine;
  auto gilt = [&](size_t k) { return plaetze[k] >= 1 && plaetze[k] <= teams; };
  bool punkte = false;
  for (size_t k = 0; k < tage && k < plaetze.size(); ++k) {
    if (!gilt(k)) continue;
    a << (punkte ? " " : "<polyline points=\"") << kurve_x(k) << "," << kurve_y(plaetze[k]);
    punkte = true;
  }
  if (punkte) {
    a << "\" fill=\"none\" stroke=\"#1565c0\" stroke-width=\"2\"/>\n";
    for (size_t k = 0; k < tage && k < plaetze.size(); ++k)
      if (gilt(k))
        a << "<circle cx=\"" << kurve_x(k) << "\" cy=\"" << kurve_y(plaetze[k]) << "\" r=\"3\" fill=\"#1565c0\"/>\n";
  }
  a << "</svg>\n<figcaption>";
  mannschaft_benannt_an(a, s, t);
  if (zaehlt_nicht(s, t)) a << " <span class=\"hinweis\">(" << hinweis_zaehlt_nicht << ")</span>";
  a << "</figcaption>\n</figure>\n";
}

void platzierungen(seite_aus& a, const saison_export& s) {
  a << "<div class=\"kurven\">\n";
  for (size_t t = 0; t < s.mannschaften.size(); ++t) platzkurve(a, s, static_cast<int>(t));
  a << "</div>\n";
  eigene_namen(a, s);
}

// ---- 6. the overview

void spieltagsliste(seite_aus& a, const saison_export& s) {
  a << "<ul class=\"spieltage\">\n";
  for (size_t k = 0; k < s.spieltage.size(); ++k) {
    a << "<li><a href=\"";
    seitenname_an(a, k);
    a << "\">";
    tagesname_an(a, s, k);
    a << "</a></li>\n";
  }
  a << "</ul>\n";
}

void index_seite(seite_aus& a, const saison_export& s) {
  auto titel = [&] {
    if (s.staffel.empty())
      a << "Saison";
    else
      a.text(s.staffel);
  };
  seite(a, titel, [&] {
    a << "<h1>";
    titel();
    a << "</h1>\n";
    if (s.spieltage.empty()) {
      a << "<p>Noch kein Spieltag gespeichert.</p>\n";
      return;
    }
    size_t letzter = s.spieltage.size() - 1;
    a << "<h2>Spieltage</h2>\n";
    spieltagsliste(a, s);
    a << "<h2>Tabelle</h2>\n<p>Stand: ";
    tagesname_an(a, s, letzter);
    a << "</p>\n";
    tabelle(a, s, s.spieltage[letzter].tabelle);
    entscheidungen(a, s.spieltage[letzter].entscheidungen);
    a << "<h2>Heimbilanz</h2>\n";
    tabelle(a, s, s.heimtabelle);
    a << "<h2>Auswärtsbilanz</h2>\n";
    tabelle(a, s, s.auswaertstabelle);
    if (!s.hinrunde.empty()) {
      a << "<h2>Hinrunde</h2>\n";
      tabelle(a, s, s.hinrunde);
    }
    if (!s.rueckrunde.empty()) {
      a << "<h2>Rückrunde</h2>\n";
      tabelle(a, s, s.rueckrunde);
    }
    a << "<h2>Formtabelle</h2>\n";
    formtabelle(a, s);
    a << "<h2>Torschützenliste</h2>\n";
    torschuetzenliste(a, s);
    if (!s.mannschaften.empty()) {
      a << "<h2>Platzierungen</h2>\n";
      platzierungen(a, s);
    }
  });
}

}  // namespace

std::vector<ex_erzeugnis> html_erzeugnisse(const saison_export& s) {
  std::vector<ex_erzeugnis> seiten;
  seiten.reserve(s.spieltage.size() + 1);
  seiten.push_back({"index.html", [&s](host_ausgabe& aus) {
                      seite_aus a(aus);
                      index_seite(a, s);
                    }});
  for (size_t k = 0; k < s.spieltage.size(); ++k)
    seiten.push_back({seitenname(k), [&s, k](host_ausgabe& aus) {
                        seite_aus a(aus);
                        spieltag_seite(a, s, k);
                      }});
  return seiten;
}

std::vector<ex_datei> html_seiten(const saison_export& s) {
  std::vector<ex_datei> seiten;
  for (const ex_erzeugnis& e : html_erzeugnisse(s)) seiten.push_back(host_datei_machen(e, 65536));
  return seiten;
}

std::vector<std::string> html_fremde_seiten(const saison_export& s) {
  std::vector<std::string> namen;
  for (size_t k = s.spieltage.size(); k < 40; ++k) namen.push_back(seitenname(k));
  return namen;
}
