// The season's HTML pages.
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
#include <string>
#include <string_view>

namespace {

// ---- 1. building blocks

std::string zahl(int n) { return std::to_string(n); }

// A text of the season appended as HTML text or attribute value.
void html_an(std::string& aus, std::string_view text) {
  size_t von = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char* ersatz;
    switch (text[i]) {
      case '&': ersatz = "&amp;"; break;
      case '<': ersatz = "&lt;"; break;
      case '>': ersatz = "&gt;"; break;
      case '"': ersatz = "&quot;"; break;
      default: continue;
    }
    aus.append(text, von, i - von);
    aus += ersatz;
    von = i + 1;
  }
  aus.append(text, von, std::string_view::npos);
}

std::string html(std::string_view text) {
  std::string aus;
  aus.reserve(text.size());
  html_an(aus, text);
  return aus;
}

// Appends "<td>" and the number and "</td>".
void zahlzelle_an(std::string& aus, int n) { aus += "<td>" + zahl(n) + "</td>"; }

// The page of the k-th stored match day (0-based).
std::string seitenname(size_t k) {
  std::string nr = std::to_string(k + 1);
  return "spieltag-" + std::string(nr.size() < 2 ? "0" : "") + nr + ".html";
}

// A match day by its position, with its stored name beside where the user
// named it otherwise (the decisions, the form table and the charts count
// match days by position).
std::string tagesname(const saison_export& s, size_t k) {
  return spieltag_bezeichnung(static_cast<int>(k) + 1, s.spieltage[k].name);
}

// For a table or chart that numbers the match days: the names of those the
// user named otherwise ("4 = 3. Spieltag (06.09.2026)"); "" when none is.
std::string eigene_namen(const saison_export& s) {
  std::string namen;
  for (size_t k = 0; k < s.spieltage.size(); ++k) {
    const std::string& name = s.spieltage[k].name;
    if (tagesname(s, k) == spieltag_bezeichnung(static_cast<int>(k) + 1, "")) continue;
    namen += (namen.empty() ? "" : ", ") + zahl(static_cast<int>(k) + 1) + " = " + name;
  }
  return namen.empty() ? "" : "<p class=\"hinweis\">Spieltage mit eigenem Namen: " + html(namen) + "</p>\n";
}

bool ist_mannschaft(const saison_export& s, int t) { return t >= 0 && static_cast<size_t>(t) < s.mannschaften.size(); }

// The name of team t as stored; a number beyond the league gets a name of its own.
std::string mannschaft(const saison_export& s, int t) {
  return ist_mannschaft(s, t) ? s.mannschaften[static_cast<size_t>(t)].name : "Mannschaft " + zahl(t + 1);
}

// The name of team t where it stands alone (a caption): never empty.
std::string mannschaft_benannt(const saison_export& s, int t) {
  std::string name = mannschaft(s, t);
  return name.empty() ? "Mannschaft " + zahl(t + 1) : name;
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

// A whole page: `titel` (HTML text) in the title and `inhalt` as the body.
std::string seite(const std::string& titel, const std::string& inhalt) {
  return "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
         titel + "</title>\n<style>\n" + stil + "</style>\n</head>\n<body>\n" + inhalt + "</body>\n</html>\n";
}

// A table that scrolls sideways on a narrow screen instead of widening the page.
std::string rollbar(const std::string& tabelle) { return "<div class=\"rollbar\">\n" + tabelle + "</div>\n"; }

// ---- 2. the league tables

void tabellenzeile_an(std::string& t, const saison_export& s, const ex_zeile& z) {
  t += "<tr><td>" + zahl(z.platz) + ".</td><td>";
  html_an(t, mannschaft(s, z.team));
  t += "</td>";
  for (int n : {z.spiele, z.siege, z.unentschieden, z.niederlagen}) zahlzelle_an(t, n);
  t += "<td>" + zahl(z.tore) + ":" + zahl(z.gegentore) + "</td><td>" + zahl(z.pluspunkte) +
       (z.entschieden ? "*" : "") + "</td></tr>\n";
}

// The decisions in force in a match day's table, below it; each team they concern has a * after its points.
std::string entscheidungen(const std::vector<std::string>& zeilen) {
  if (zeilen.empty()) return "";
  std::string l = "<ul class=\"entscheidungen\">\n";
  for (const std::string& z : zeilen) l += "<li>* " + html(z) + "</li>\n";
  return l + "</ul>\n";
}

// The rows in the order given; below, why each team level on points with the
// one above stands below it, and the note for each team that does not count.
std::string tabelle(const saison_export& s, const std::vector<ex_zeile>& zeilen) {
  std::string t =
      "<table class=\"tabelle\">\n<tr><th>Pl.</th><th>Mannschaft</th><th>Sp</th><th>S</th><th>U</th><th>N</th>"
      "<th>Tore</th><th>Pkt</th></tr>\n";
  std::string hinweise, gruende;
  for (const ex_zeile& z : zeilen) {
    tabellenzeile_an(t, s, z);
    if (!z.grund.empty()) gruende += "<li>" + html(z.grund) + "</li>\n";
    if (zaehlt_nicht(s, z.team))
      hinweise +=
          "<p class=\"hinweis\">" + html(mannschaft_benannt(s, z.team)) + " " + hinweis_zaehlt_nicht + ".</p>\n";
  }
  if (!gruende.empty()) gruende = "<ul class=\"gruende\">\n" + gruende + "</ul>\n";
  return rollbar(t + "</table>\n") + gruende + hinweise;
}

// ---- 3. a match day's results

std::string ergebnis_text(int heim, int gast) { return heim < 0 || gast < 0 ? "-:-" : zahl(heim) + ":" + zahl(gast); }

std::string halbzeit(const ex_spiel& p) {
  return p.halb_heim < 0 || p.halb_gast < 0 ? "" : "(" + ergebnis_text(p.halb_heim, p.halb_gast) + ")";
}

// "Müller (FC A), 12. Minute, Elfmeter, 1:0" without the parts not entered.
std::string tor_text(const saison_export& s, int team, const ex_tor& g) {
  std::string text = g.name + " (" + mannschaft_benannt(s, team) + ")";
  std::string minute = g.minute;
  while (!minute.empty() && minute.back() == '.') minute.pop_back();
  if (!minute.empty()) text += ", " + minute + ". Minute";
  if (!g.art_text.empty()) text += ", " + g.art_text;
  if (g.stand_heim >= 0 && g.stand_gast >= 0) text += ", " + ergebnis_text(g.stand_heim, g.stand_gast);
  return "Tor: " + text;
}

// "Gelb: Meier (FC B)"; an entry of several kinds names each.
std::string karte_text(const saison_export& s, int team, const ex_karte& k) {
  std::string arten;
  auto dazu = [&](bool ja, const char* art) {
    if (ja) arten += (arten.empty() ? "" : ", ") + std::string(art);
  };
  dazu(k.gelb, "Gelb");
  dazu(k.zeitstrafe, "Zeitstrafe");
  dazu(k.gelb_rot, "Gelb-Rot");
  dazu(k.rot, "Rot");
  return (arten.empty() ? "Verwarnung" : arten) + ": " + k.name + " (" + mannschaft_benannt(s, team) + ")";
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

// The goals of both sides as the game ran: each side's in the order entered, the two merged.
std::vector<std::string> tore_in_folge(const saison_export& s, const ex_spiel& p) {
  std::vector<std::string> aus;
  size_t h = 0, g = 0;
  const std::vector<ex_tor>&heim = p.tore_heim_liste, &gast = p.tore_gast_liste;
  while (h < heim.size() || g < gast.size())
    if (g == gast.size() || (h < heim.size() && frueher(heim[h], gast[g])))
      aus.push_back(tor_text(s, p.heim, heim[h++]));
    else
      aus.push_back(tor_text(s, p.gast, gast[g++]));
  return aus;
}

// The goals, then the cautions of both sides, one list item each; "" when none was entered.
std::string einzelheiten(const saison_export& s, const ex_spiel& p) {
  std::string punkte;
  auto punkt = [&punkte](const std::string& text) {
    punkte += "<li>";
    html_an(punkte, text);
    punkte += "</li>\n";
  };
  for (const std::string& t : tore_in_folge(s, p)) punkt(t);
  for (const ex_karte& k : p.karten_heim) punkt(karte_text(s, p.heim, k));
  for (const ex_karte& k : p.karten_gast) punkt(karte_text(s, p.gast, k));
  if (punkte.empty()) return "";
  return "<tr class=\"einzelheiten\"><td colspan=\"4\"><ul>\n" + punkte + "</ul></td></tr>\n";
}

std::string ergebnisse(const saison_export& s, const ex_spieltag& tag) {
  if (tag.spiele.empty()) return "<p>Keine Paarungen eingetragen.</p>\n";
  std::string t =
      "<table class=\"ergebnisse\">\n<tr><th>Heim</th><th>Gast</th><th>Endstand</th><th>Halbzeit</th></tr>\n";
  for (const ex_spiel& p : tag.spiele)
    t += "<tr><td>" + html(mannschaft(s, p.heim)) + "</td><td>" + html(mannschaft(s, p.gast)) + "</td><td>" +
         ergebnis_text(p.tore_heim, p.tore_gast) + "</td><td>" + halbzeit(p) + "</td></tr>\n" + einzelheiten(s, p);
  return rollbar(t + "</table>\n");
}

// Previous match day, overview, next match day (the ends without the link they lack).
std::string navigation(const saison_export& s, size_t k) {
  std::string nav = "<nav>\n";
  if (k > 0) nav += "<a href=\"" + seitenname(k - 1) + "\" rel=\"prev\">&larr; " + html(tagesname(s, k - 1)) + "</a>\n";
  nav += "<a href=\"index.html\">Übersicht</a>\n";
  if (k + 1 < s.spieltage.size())
    nav += "<a href=\"" + seitenname(k + 1) + "\" rel=\"next\">" + html(tagesname(s, k + 1)) + " &rarr;</a>\n";
  return nav + "</nav>\n";
}

std::string spieltag_seite(const saison_export& s, size_t k) {
  const ex_spieltag& tag = s.spieltage[k];
  std::string inhalt = navigation(s, k) + "<h1>" + html(tagesname(s, k)) + "</h1>\n";
  if (!s.staffel.empty()) inhalt += "<p>" + html(s.staffel) + "</p>\n";
  inhalt += "<h2>Ergebnisse</h2>\n" + ergebnisse(s, tag);
  for (const std::string* b : {&tag.bemerkung1, &tag.bemerkung2})
    if (!b->empty()) inhalt += "<p class=\"bemerkung\">" + html(*b) + "</p>\n";
  inhalt += "<h2>Tabelle nach diesem Spieltag</h2>\n" + tabelle(s, tag.tabelle) + entscheidungen(tag.entscheidungen);
  std::string titel = html(tagesname(s, k));
  if (!s.staffel.empty()) titel += " – " + html(s.staffel);
  return seite(titel, inhalt);
}

// ---- 4. the overview's statistics

std::string form_klasse(char c) {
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
std::string formtabelle(const saison_export& s) {
  std::string t = "<table class=\"form\">\n<tr><th>Mannschaft</th>";
  for (size_t k = 0; k < s.spieltage.size(); ++k) t += "<th>" + zahl(static_cast<int>(k) + 1) + "</th>";
  t += "</tr>\n";
  for (size_t m = 0; m < s.mannschaften.size(); ++m) {
    int team = static_cast<int>(m);
    t += "<tr><td>" + html(mannschaft(s, team));
    if (zaehlt_nicht(s, team)) t += std::string(" <span class=\"hinweis\">(") + hinweis_zaehlt_nicht + ")</span>";
    t += "</td>";
    const std::string kein;
    const std::string& form = m < s.form.size() ? s.form[m] : kein;
    for (size_t k = 0; k < s.spieltage.size(); ++k) {
      char c = k < form.size() ? form[k] : ' ';
      t += "<td" + form_klasse(c) + ">" + (c == ' ' ? "" : html(std::string(1, c))) + "</td>";
    }
    t += "</tr>\n";
  }
  return "<p>s, u, n = Sieg, Unentschieden, Niederlage zu Hause; S, U, N = Sieg, Unentschieden, Niederlage "
         "auswärts; - = spielfrei</p>\n" +
         rollbar(t + "</table>\n") + eigene_namen(s);
}

// In the order given; players level on goals share the place of the first of them.
std::string torschuetzenliste(const saison_export& s) {
  if (s.torschuetzen.empty()) return "<p>Noch keine Torschützen eingegeben.</p>\n";
  std::string t =
      "<table class=\"torschuetzen\">\n<tr><th>Pl.</th><th>Spielername</th><th>Tore</th><th>Mannschaft</th></tr>\n";
  int platz = 0;
  for (size_t i = 0; i < s.torschuetzen.size(); ++i) {
    const ex_torschuetze& z = s.torschuetzen[i];
    if (i == 0 || z.tore != s.torschuetzen[i - 1].tore) platz = static_cast<int>(i) + 1;
    t += "<tr><td>" + zahl(platz) + ".</td><td>" + html(z.name) + "</td><td>" + zahl(z.tore) + "</td><td>" +
         html(mannschaft(s, z.team)) + "</td></tr>\n";
  }
  return rollbar(t + "</table>\n");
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
std::string platzkurve(const saison_export& s, int t) {
  size_t tage = s.spieltage.size();
  int teams = static_cast<int>(s.mannschaften.size());
  int breite = std::max(kurve_x(tage - 1) + kurve_rechts, kurve_mindestbreite);
  int boden = kurve_y(teams), hoehe = boden + kurve_unten;
  std::string name = mannschaft_benannt(s, t);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + zahl(breite) + "\" height=\"" + zahl(hoehe) +
                    "\" viewBox=\"0 0 " + zahl(breite) + " " + zahl(hoehe) +
                    "\" role=\"img\">\n<title>Platzierungen von " + html(name) + "</title>\n";
  int rechts = kurve_x(tage - 1);
  for (int p = 1; p <= teams; ++p)
    svg += "<line x1=\"" + zahl(kurve_links - 4) + "\" y1=\"" + zahl(kurve_y(p)) + "\" x2=\"" +
           zahl(breite - kurve_rechts + 8) + "\" y2=\"" + zahl(kurve_y(p)) + "\" stroke=\"#ddd\"/>\n<text x=\"" +
           zahl(kurve_links - 6) + "\" y=\"" + zahl(kurve_y(p) + 3) + "\" text-anchor=\"end\">" + zahl(p) + "</text>\n";
  int beschriftung = boden + 16;
  for (size_t k = 0; k < tage; ++k)
    svg += "<text x=\"" + zahl(kurve_x(k)) + "\" y=\"" + zahl(beschriftung) + "\" text-anchor=\"middle\">" +
           zahl(static_cast<int>(k) + 1) + "</text>\n";
  svg += "<text x=\"" + zahl((kurve_links + rechts) / 2) + "\" y=\"" + zahl(beschriftung + 14) +
         "\" text-anchor=\"middle\">Spieltag</text>\n<text x=\"10\" y=\"" + zahl((kurve_oben + boden) / 2) +
         "\" text-anchor=\"middle\" transform=\"rotate(-90 10 " + zahl((kurve_oben + boden) / 2) + ")\">Platz</text>\n";
  const std::vector<int> keine;
  const std::vector<int>& plaetze =
      ist_mannschaft(s, t) && static_cast<size_t>(t) < s.plaetze.size() ? s.plaetze[static_cast<size_t>(t)] : keine;
  std::string punkte, kreise;
  for (size_t k = 0; k < tage && k < plaetze.size(); ++k) {
    if (plaetze[k] < 1 || plaetze[k] > teams) continue;
    std::string x = zahl(kurve_x(k)), y = zahl(kurve_y(plaetze[k]));
    punkte += (punkte.empty() ? "" : " ") + x + "," + y;
    kreise += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"3\" fill=\"#1565c0\"/>\n";
  }
  if (!punkte.empty())
    svg += "<polyline points=\"" + punkte + "\" fill=\"none\" stroke=\"#1565c0\" stroke-width=\"2\"/>\n" + kreise;
  std::string unterschrift = html(name);
  if (zaehlt_nicht(s, t)) unterschrift += std::string(" <span class=\"hinweis\">(") + hinweis_zaehlt_nicht + ")</span>";
  return "<figure>\n" + svg + "</svg>\n<figcaption>" + unterschrift + "</figcaption>\n</figure>\n";
}

std::string platzierungen(const saison_export& s) {
  std::string kurven;
  for (size_t t = 0; t < s.mannschaften.size(); ++t) kurven += platzkurve(s, static_cast<int>(t));
  return "<div class=\"kurven\">\n" + kurven + "</div>\n" + eigene_namen(s);
}

// ---- 6. the overview

std::string spieltagsliste(const saison_export& s) {
  std::string liste = "<ul class=\"spieltage\">\n";
  for (size_t k = 0; k < s.spieltage.size(); ++k)
    liste += "<li><a href=\"" + seitenname(k) + "\">" + html(tagesname(s, k)) + "</a></li>\n";
  return liste + "</ul>\n";
}

std::string index_seite(const saison_export& s) {
  std::string titel = html(s.staffel.empty() ? std::string("Saison") : s.staffel);
  std::string inhalt = "<h1>" + titel + "</h1>\n";
  if (s.spieltage.empty()) return seite(titel, inhalt + "<p>Noch kein Spieltag gespeichert.</p>\n");
  size_t letzter = s.spieltage.size() - 1;
  inhalt += "<h2>Spieltage</h2>\n" + spieltagsliste(s);
  inhalt += "<h2>Tabelle</h2>\n<p>Stand: " + html(tagesname(s, letzter)) + "</p>\n" +
            tabelle(s, s.spieltage[letzter].tabelle) + entscheidungen(s.spieltage[letzter].entscheidungen);
  inhalt += "<h2>Heimbilanz</h2>\n" + tabelle(s, s.heimtabelle);
  inhalt += "<h2>Auswärtsbilanz</h2>\n" + tabelle(s, s.auswaertstabelle);
  if (!s.hinrunde.empty()) inhalt += "<h2>Hinrunde</h2>\n" + tabelle(s, s.hinrunde);
  if (!s.rueckrunde.empty()) inhalt += "<h2>Rückrunde</h2>\n" + tabelle(s, s.rueckrunde);
  inhalt += "<h2>Formtabelle</h2>\n" + formtabelle(s);
  inhalt += "<h2>Torschützenliste</h2>\n" + torschuetzenliste(s);
  if (!s.mannschaften.empty()) inhalt += "<h2>Platzierungen</h2>\n" + platzierungen(s);
  return seite(titel, inhalt);
}

}  // namespace

std::vector<ex_datei> html_seiten(const saison_export& s) {
  std::vector<ex_datei> seiten{{"index.html", index_seite(s)}};
  for (size_t k = 0; k < s.spieltage.size(); ++k) seiten.push_back({seitenname(k), spieltag_seite(s, k)});
  return seiten;
}

std::vector<std::string> html_fremde_seiten(const saison_export& s) {
  std::vector<std::string> namen;
  for (size_t k = s.spieltage.size(); k < 40; ++k) namen.push_back(seitenname(k));
  return namen;
}
