// The season's HTML pages: a small season of four teams and two match days
// built by hand, with names that need escaping, a result and a half time
// not entered, and a team that does not count for the table.
#include "../../src/export/html.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

ex_zeile zeile(int team, int platz, int sp, int s, int u, int n, int tore, int gegen, int plus) {
  return {team, platz, sp, s, u, n, tore, gegen, plus, 2 * sp - plus, ""};
}

// Teams: 0 "FC A & B", 1 "<Sportfreunde>", 2 "Müllheim "Süd"", 3 "SV Nicht" (does not count).
// 1. Spieltag: 0-1 2:1 (1:0) with scorers and cautions, 2-3 not entered.
// 2. Spieltag: 1-2 0:0 without half time, 3-0 1:3 (0:2).
saison_export saison() {
  saison_export s;
  s.staffel = "Kreisliga <Nord> & Süd";
  s.mannschaften = {{"FC A & B", true, {"Müller", "Schmidt"}},
                    {"<Sportfreunde>", true, {"O'Neil <3>"}},
                    {"Müllheim \"Süd\"", true, {}},
                    {"SV Nicht", false, {}}};
  ex_spiel a{0, 1, 2, 1, 1, 0, {}, {}, {}, {}};
  a.tore_heim_liste = {{0, "Müller", "12", 1, 0, 2, "Elfmeter"}, {1, "Schmidt", "", -1, -1, -1, ""}};
  a.tore_gast_liste = {{0, "O'Neil <3>", "80.", 2, 1, 3, "Kopfball"}};
  a.karten_heim = {{1, "Schmidt", true, false, false, false}};
  a.karten_gast = {{0, "O'Neil <3>", false, true, false, false}, {5, "(Spieler 6)", false, false, true, true}};
  ex_spiel b{2, 3, -1, -1, -1, -1, {}, {}, {}, {}};
  ex_spieltag t1{1, "1. Spieltag", {a, b}, "Spiel 2 <verlegt>", "", {}, {}};
  t1.tabelle = {zeile(0, 1, 1, 1, 0, 0, 2, 1, 2), zeile(2, 2, 0, 0, 0, 0, 0, 0, 0), zeile(3, 3, 0, 0, 0, 0, 0, 0, 0),
                zeile(1, 4, 1, 0, 0, 1, 1, 2, 0)};
  ex_spiel c{1, 2, 0, 0, 0, -1, {}, {}, {}, {}};  // half time only half entered
  ex_spiel d{3, 0, 1, 3, 0, 2, {}, {}, {}, {}};
  // entered side by side; shown as the game ran (by the running score, else the minute)
  d.tore_heim_liste = {{-1, "Unbekannter Spieler", "60", 1, 2, 0, "Schuss"}};
  d.tore_gast_liste = {
      {0, "Müller", "10", 0, 1, -1, ""}, {1, "Schmidt", "30", -1, -1, -1, ""}, {0, "Müller", "88", 1, 3, -1, ""}};
  ex_spieltag t2{2, "2. Spieltag", {c, d}, "", "Nachtrag & Ende", {}, {}};
  t2.tabelle = {zeile(0, 1, 2, 2, 0, 0, 5, 2, 4), zeile(2, 2, 1, 0, 1, 0, 0, 0, 1), zeile(1, 3, 2, 0, 1, 1, 1, 2, 1),
                zeile(3, 4, 1, 0, 0, 1, 1, 3, 0)};
  s.spieltage = {t1, t2};
  s.heimtabelle = {zeile(0, 1, 1, 1, 0, 0, 2, 1, 2), zeile(1, 2, 1, 0, 1, 0, 0, 0, 1), zeile(3, 3, 1, 0, 0, 1, 1, 3, 0),
                   zeile(2, 4, 0, 0, 0, 0, 0, 0, 0)};
  s.auswaertstabelle = {zeile(0, 1, 1, 1, 0, 0, 3, 1, 2), zeile(2, 2, 1, 0, 1, 0, 0, 0, 1),
                        zeile(1, 3, 1, 0, 0, 1, 1, 2, 0), zeile(3, 4, 0, 0, 0, 0, 0, 0, 0)};
  s.form = {"sS", "Nu", "-U", "-n"};
  s.plaetze = {{1, 1}, {4, 3}, {2, 2}, {3, 4}};
  s.torschuetzen = {{0, 0, "Müller", 1}, {1, 0, "O'Neil <3>", 1}, {0, 1, "Schmidt", 0}};
  return s;
}

std::string seite(const std::vector<ex_datei>& seiten, const std::string& name) {
  for (const ex_datei& d : seiten)
    if (d.name == name) return d.inhalt;
  ADD_FAILURE() << name << " fehlt";
  return "";
}

// The text from the n-th (0-based) `anfang` up to and including the next `ende`; "" when missing.
std::string ausschnitt(const std::string& text, const std::string& anfang, const std::string& ende, int n = 0) {
  size_t a = std::string::npos, ab = 0;
  for (int i = 0; i <= n; ++i, ab = a + 1)
    if ((a = text.find(anfang, ab)) == std::string::npos) return "";
  size_t e = text.find(ende, a);
  return e == std::string::npos ? "" : text.substr(a, e + ende.size() - a);
}

// Every <tr>...</tr> of a text, in order.
std::vector<std::string> zeilen(const std::string& text) {
  std::vector<std::string> aus;
  for (size_t a = text.find("<tr"); a != std::string::npos; a = text.find("<tr", a + 1))
    aus.push_back(text.substr(a, text.find("</tr>", a) + 5 - a));
  return aus;
}

size_t anzahl(const std::string& text, const std::string& was) {
  size_t n = 0;
  for (size_t a = text.find(was); a != std::string::npos; a = text.find(was, a + 1)) ++n;
  return n;
}

const std::string kopfzeile =
    "<tr><th>Pl.</th><th>Mannschaft</th><th>Sp</th><th>S</th><th>U</th><th>N</th><th>Tore</th><th>Pkt</th></tr>";

TEST(Html, DateienUndGeruestJederSeite) {
  std::vector<ex_datei> seiten = html_seiten(saison());
  ASSERT_EQ(seiten.size(), 3u);
  EXPECT_EQ(seiten[0].name, "index.html");
  EXPECT_EQ(seiten[1].name, "spieltag-01.html");
  EXPECT_EQ(seiten[2].name, "spieltag-02.html");
  for (const ex_datei& d : seiten) {
    const std::string& h = d.inhalt;
    EXPECT_EQ(h.rfind("<!DOCTYPE html>\n<html lang=\"de\">\n", 0), 0u) << d.name;
    EXPECT_NE(h.find("<meta charset=\"utf-8\">"), std::string::npos) << d.name;
    EXPECT_NE(h.find("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"), std::string::npos);
    EXPECT_EQ(anzahl(h, "<style>"), 1u) << d.name;
    EXPECT_NE(h.find("overflow-x:auto"), std::string::npos) << d.name;
    // every table inside its scrolling block
    EXPECT_EQ(anzahl(h, "<table"), anzahl(h, "<div class=\"rollbar\">\n<table")) << d.name;
    for (const char* fremd : {"<script", "src=", "@import", "url(", "href=\"http", "<link"})
      EXPECT_EQ(h.find(fremd), std::string::npos) << d.name << ": " << fremd;
  }
  // the page names keep two digits up to the last possible match day
  saison_export viele = saison();
  viele.spieltage.resize(40, viele.spieltage[0]);
  std::vector<ex_datei> v = html_seiten(viele);
  ASSERT_EQ(v.size(), 41u);
  EXPECT_EQ(v[9].name, "spieltag-09.html");
  EXPECT_EQ(v[10].name, "spieltag-10.html");
  EXPECT_EQ(v[40].name, "spieltag-40.html");
}

TEST(Html, TabellenzeilenGenauInDerGegebenenFolge) {
  std::vector<ex_datei> seiten = html_seiten(saison());
  const std::string tag2[] = {
      "<tr><td>1.</td><td>FC A &amp; B</td><td>2</td><td>2</td><td>0</td><td>0</td><td>5:2</td><td>4</td></tr>",
      "<tr><td>2.</td><td>Müllheim "
      "&quot;Süd&quot;</td><td>1</td><td>0</td><td>1</td><td>0</td><td>0:0</td><td>1</td></tr>",
      "<tr><td>3.</td><td>&lt;Sportfreunde&gt;</td><td>2</td><td>0</td><td>1</td><td>1</td><td>1:2</td><td>1</td></tr>",
      "<tr><td>4.</td><td>SV Nicht</td><td>1</td><td>0</td><td>0</td><td>1</td><td>1:3</td><td>0</td></tr>"};
  struct Fall {
    const char* datei;
    int nr;  // the n-th league table of the page
    std::vector<std::string> zeilen;
  } faelle[] = {
      {"spieltag-01.html",
       0,
       {kopfzeile,
        "<tr><td>1.</td><td>FC A &amp; B</td><td>1</td><td>1</td><td>0</td><td>0</td><td>2:1</td><td>2</td></tr>",
        "<tr><td>2.</td><td>Müllheim "
        "&quot;Süd&quot;</td><td>0</td><td>0</td><td>0</td><td>0</td><td>0:0</td><td>0</td></tr>",
        "<tr><td>3.</td><td>SV Nicht</td><td>0</td><td>0</td><td>0</td><td>0</td><td>0:0</td><td>0</td></tr>",
        "<tr><td>4.</td><td>&lt;Sportfreunde&gt;</td><td>1</td><td>0</td><td>0</td><td>1</td><td>1:2</td><td>0</td></"
        "tr>"}},
      {"spieltag-02.html", 0, {kopfzeile, tag2[0], tag2[1], tag2[2], tag2[3]}},
      // the overview: the table after the last match day, then home and away
      {"index.html", 0, {kopfzeile, tag2[0], tag2[1], tag2[2], tag2[3]}},
      {"index.html",
       1,
       {kopfzeile,
        "<tr><td>1.</td><td>FC A &amp; B</td><td>1</td><td>1</td><td>0</td><td>0</td><td>2:1</td><td>2</td></tr>",
        "<tr><td>2.</td><td>&lt;Sportfreunde&gt;</td><td>1</td><td>0</td><td>1</td><td>0</td><td>0:0</td><td>1</td></"
        "tr>",
        "<tr><td>3.</td><td>SV Nicht</td><td>1</td><td>0</td><td>0</td><td>1</td><td>1:3</td><td>0</td></tr>",
        "<tr><td>4.</td><td>Müllheim "
        "&quot;Süd&quot;</td><td>0</td><td>0</td><td>0</td><td>0</td><td>0:0</td><td>0</td></tr>"}},
      {"index.html",
       2,
       {kopfzeile,
        "<tr><td>1.</td><td>FC A &amp; B</td><td>1</td><td>1</td><td>0</td><td>0</td><td>3:1</td><td>2</td></tr>",
        "<tr><td>2.</td><td>Müllheim "
        "&quot;Süd&quot;</td><td>1</td><td>0</td><td>1</td><td>0</td><td>0:0</td><td>1</td></tr>",
        "<tr><td>3.</td><td>&lt;Sportfreunde&gt;</td><td>1</td><td>0</td><td>0</td><td>1</td><td>1:2</td><td>0</td></"
        "tr>",
        "<tr><td>4.</td><td>SV Nicht</td><td>0</td><td>0</td><td>0</td><td>0</td><td>0:0</td><td>0</td></tr>"}},
  };
  for (const Fall& f : faelle) {
    std::string h = seite(seiten, f.datei);
    std::string t = ausschnitt(h, "<table class=\"tabelle\">", "</table>", f.nr);
    EXPECT_EQ(zeilen(t), f.zeilen) << f.datei << ", Tabelle " << f.nr;
  }
  std::string index = seite(seiten, "index.html");
  EXPECT_EQ(anzahl(index, "<table class=\"tabelle\">"), 3u);
  // each under its heading: the table, then Heimbilanz, then Auswärtsbilanz
  size_t heim = index.find("<h2>Heimbilanz</h2>"), auswaerts = index.find("<h2>Auswärtsbilanz</h2>");
  size_t zweite = index.find(ausschnitt(index, "<table class=\"tabelle\">", "</table>", 1));
  ASSERT_NE(auswaerts, std::string::npos);
  EXPECT_LT(index.find("<table class=\"tabelle\">"), heim);
  EXPECT_LT(heim, zweite);
  EXPECT_LT(zweite, auswaerts);
  // the team not counted keeps its row and is named below each table
  EXPECT_EQ(anzahl(index, "</table>\n</div>\n<p class=\"hinweis\">SV Nicht zählt nicht für die Tabelle.</p>"), 3u);
}

TEST(Html, JederTextMaskiert) {
  std::vector<ex_datei> seiten = html_seiten(saison());
  std::string index = seite(seiten, "index.html");
  EXPECT_NE(index.find("<title>Kreisliga &lt;Nord&gt; &amp; Süd</title>"), std::string::npos);
  EXPECT_NE(index.find("<h1>Kreisliga &lt;Nord&gt; &amp; Süd</h1>"), std::string::npos);
  std::string tag1 = seite(seiten, "spieltag-01.html");
  EXPECT_NE(tag1.find("<p class=\"bemerkung\">Spiel 2 &lt;verlegt&gt;</p>"), std::string::npos);
  for (const ex_datei& d : seiten)
    for (const char* roh : {"<Nord>", "<Sportfreunde>", "A & B", "\"Süd\"", "<3>", "<verlegt>", "Nachtrag & Ende"})
      EXPECT_EQ(d.inhalt.find(roh), std::string::npos) << d.name << ": " << roh;
  // a bare & only ever starts an entity
  for (const ex_datei& d : seiten)
    for (size_t a = d.inhalt.find('&'); a != std::string::npos; a = d.inhalt.find('&', a + 1)) {
      std::string rest = d.inhalt.substr(a, 8);
      EXPECT_TRUE(rest.rfind("&amp;", 0) == 0 || rest.rfind("&lt;", 0) == 0 || rest.rfind("&gt;", 0) == 0 ||
                  rest.rfind("&quot;", 0) == 0 || rest.rfind("&larr;", 0) == 0 || rest.rfind("&rarr;", 0) == 0)
          << d.name << ": " << rest;
    }
}

TEST(Html, ErgebnisseMitHalbzeitTorenUndKarten) {
  std::vector<ex_datei> seiten = html_seiten(saison());
  std::string tag1 = seite(seiten, "spieltag-01.html"), tag2 = seite(seiten, "spieltag-02.html");
  std::vector<std::string> z1 = zeilen(ausschnitt(tag1, "<table class=\"ergebnisse\">", "</table>"));
  std::vector<std::string> erwartet1 = {
      "<tr><th>Heim</th><th>Gast</th><th>Endstand</th><th>Halbzeit</th></tr>",
      "<tr><td>FC A &amp; B</td><td>&lt;Sportfreunde&gt;</td><td>2:1</td><td>(1:0)</td></tr>",
      "<tr class=\"einzelheiten\"><td colspan=\"4\"><ul>\n"
      "<li>Tor: Müller (FC A &amp; B), 12. Minute, Elfmeter, 1:0</li>\n"
      "<li>Tor: Schmidt (FC A &amp; B)</li>\n"
      "<li>Tor: O'Neil &lt;3&gt; (&lt;Sportfreunde&gt;), 80. Minute, Kopfball, 2:1</li>\n"
      "<li>Gelb: Schmidt (FC A &amp; B)</li>\n"
      "<li>Zeitstrafe: O'Neil &lt;3&gt; (&lt;Sportfreunde&gt;)</li>\n"
      "<li>Gelb-Rot, Rot: (Spieler 6) (&lt;Sportfreunde&gt;)</li>\n"
      "</ul></td></tr>",
      // not entered: no result, no half time, nothing below it
      "<tr><td>Müllheim &quot;Süd&quot;</td><td>SV Nicht</td><td>-:-</td><td></td></tr>"};
  EXPECT_EQ(z1, erwartet1);
  std::vector<std::string> z2 = zeilen(ausschnitt(tag2, "<table class=\"ergebnisse\">", "</table>"));
  std::vector<std::string> erwartet2 = {
      "<tr><th>Heim</th><th>Gast</th><th>Endstand</th><th>Halbzeit</th></tr>",
      "<tr><td>&lt;Sportfreunde&gt;</td><td>Müllheim &quot;Süd&quot;</td><td>0:0</td><td></td></tr>",
      "<tr><td>SV Nicht</td><td>FC A &amp; B</td><td>1:3</td><td>(0:2)</td></tr>",
      "<tr class=\"einzelheiten\"><td colspan=\"4\"><ul>\n"
      "<li>Tor: Müller (FC A &amp; B), 10. Minute, 0:1</li>\n"
      "<li>Tor: Schmidt (FC A &amp; B), 30. Minute</li>\n"
      "<li>Tor: Unbekannter Spieler (SV Nicht), 60. Minute, Schuss, 1:2</li>\n"
      "<li>Tor: Müller (FC A &amp; B), 88. Minute, 1:3</li>\n"
      "</ul></td></tr>"};
  EXPECT_EQ(z2, erwartet2);
  // only the remark lines entered
  EXPECT_EQ(anzahl(tag1, "class=\"bemerkung\""), 1u);
  EXPECT_EQ(anzahl(tag2, "class=\"bemerkung\""), 1u);
  EXPECT_NE(tag2.find("<p class=\"bemerkung\">Nachtrag &amp; Ende</p>"), std::string::npos);
  EXPECT_NE(tag1.find("<h1>1. Spieltag</h1>"), std::string::npos);
}

TEST(Html, VerweiseZwischenDenSeiten) {
  std::vector<ex_datei> seiten = html_seiten(saison());
  std::string index = seite(seiten, "index.html");
  EXPECT_NE(index.find("<li><a href=\"spieltag-01.html\">1. Spieltag</a></li>\n"
                       "<li><a href=\"spieltag-02.html\">2. Spieltag</a></li>"),
            std::string::npos);
  struct Fall {
    const char* datei;
    std::string zurueck, weiter;  // "" for none
  } faelle[] = {{"spieltag-01.html", "", "<a href=\"spieltag-02.html\" rel=\"next\">2. Spieltag &rarr;</a>"},
                {"spieltag-02.html", "<a href=\"spieltag-01.html\" rel=\"prev\">&larr; 1. Spieltag</a>", ""}};
  for (const Fall& f : faelle) {
    std::string nav = ausschnitt(seite(seiten, f.datei), "<nav>", "</nav>");
    EXPECT_NE(nav.find("<a href=\"index.html\">Übersicht</a>"), std::string::npos) << f.datei;
    EXPECT_EQ(nav.find("rel=\"prev\"") != std::string::npos, !f.zurueck.empty()) << f.datei;
    EXPECT_EQ(nav.find("rel=\"next\"") != std::string::npos, !f.weiter.empty()) << f.datei;
    if (!f.zurueck.empty()) {
      EXPECT_NE(nav.find(f.zurueck), std::string::npos) << f.datei << nav;
    }
    if (!f.weiter.empty()) {
      EXPECT_NE(nav.find(f.weiter), std::string::npos) << f.datei << nav;
    }
  }
  // every link leads to a page of the export
  for (const ex_datei& d : seiten)
    for (size_t a = d.inhalt.find("href=\""); a != std::string::npos; a = d.inhalt.find("href=\"", a + 1)) {
      std::string ziel = d.inhalt.substr(a + 6, d.inhalt.find('"', a + 6) - a - 6);
      bool da = false;
      for (const ex_datei& z : seiten) da = da || z.name == ziel;
      EXPECT_TRUE(da) << d.name << " verweist auf " << ziel;
    }
  // a match day without a name is still linked by its number
  saison_export s = saison();
  s.spieltage[1].name = "";
  std::vector<ex_datei> ohne = html_seiten(s);
  EXPECT_NE(seite(ohne, "index.html").find("<a href=\"spieltag-02.html\">2. Spieltag</a>"), std::string::npos);
  EXPECT_NE(seite(ohne, "spieltag-02.html").find("<h1>2. Spieltag</h1>"), std::string::npos);
}

// A match day the user named otherwise than by its position (as after one
// inserted before it) is named by both wherever the pages name it; a table
// or chart that numbers the match days says below it what each such number is.
TEST(Html, EigeneNamenNebenDerNummer) {
  saison_export s = saison();
  s.spieltage[1].name = "1. Spieltag (06.09.2026) <neu>";
  std::vector<ex_datei> seiten = html_seiten(s);
  std::string index = seite(seiten, "index.html"), tag1 = seite(seiten, "spieltag-01.html"),
              tag2 = seite(seiten, "spieltag-02.html");
  const std::string beide = "2. Spieltag »1. Spieltag (06.09.2026) &lt;neu&gt;«";
  EXPECT_NE(tag2.find("<h1>" + beide + "</h1>"), std::string::npos);
  EXPECT_NE(tag2.find("<title>" + beide + " – "), std::string::npos);
  EXPECT_NE(tag1.find("<a href=\"spieltag-02.html\" rel=\"next\">" + beide + " &rarr;</a>"), std::string::npos);
  EXPECT_NE(index.find("<li><a href=\"spieltag-02.html\">" + beide + "</a></li>"), std::string::npos);
  EXPECT_NE(index.find("<p>Stand: " + beide + "</p>"), std::string::npos);
  // match day 1 keeps its plain name; below the form table and below the charts the numbers explained
  EXPECT_NE(tag1.find("<h1>1. Spieltag</h1>"), std::string::npos);
  const std::string legende = "<p class=\"hinweis\">Spieltage mit eigenem Namen: 2 = 1. Spieltag (06.09.2026) &lt;neu&gt;</p>\n";
  size_t form = index.find("<table class=\"form\">"), kurven = index.find("<div class=\"kurven\">");
  ASSERT_NE(form, std::string::npos);
  ASSERT_NE(kurven, std::string::npos);
  EXPECT_EQ(index.find("</table>\n</div>\n" + legende, form), index.find("</table>", form));
  EXPECT_NE(index.find("</div>\n" + legende, kurven), std::string::npos);
  EXPECT_EQ(anzahl(index, "Spieltage mit eigenem Namen"), 2u);
  // without such a name no explanation
  EXPECT_EQ(seite(html_seiten(saison()), "index.html").find("Spieltage mit eigenem Namen"), std::string::npos);
}

// The <svg> of the chart whose caption begins with `name` (HTML text).
std::string kurve(const std::string& index, const std::string& name) {
  for (int i = 0;; ++i) {
    std::string f = ausschnitt(index, "<figure>", "</figure>", i);
    if (f.empty()) return "";
    if (f.find("<figcaption>" + name) != std::string::npos) return f;
  }
}

TEST(Html, PlatzkurvenMitPlatzEinsOben) {
  std::string index = seite(html_seiten(saison()), "index.html");
  EXPECT_EQ(anzahl(index, "<svg "), 4u);
  struct Fall {
    std::string name, punkte;
  } faelle[] = {
      {"FC A &amp; B", "36,12 60,12"},          // first throughout: at the top
      {"&lt;Sportfreunde&gt;", "36,66 60,48"},  // 4th, then 3rd: from the bottom one step up
      {"SV Nicht", "36,48 60,66"},
  };
  for (const Fall& f : faelle) {
    std::string k = kurve(index, f.name);
    ASSERT_NE(k, "") << f.name;
    EXPECT_NE(k.find("<polyline points=\"" + f.punkte + "\""), std::string::npos) << k;
    EXPECT_NE(k.find("<title>Platzierungen von " + f.name + "</title>"), std::string::npos) << k;
    EXPECT_EQ(anzahl(k, "<circle "), 2u) << f.name;
    // the axis labels: places 1 to 4, match days 1 and 2
    EXPECT_NE(k.find("text-anchor=\"end\">1</text>"), std::string::npos);
    EXPECT_NE(k.find("text-anchor=\"end\">4</text>"), std::string::npos);
    EXPECT_EQ(k.find("text-anchor=\"end\">5</text>"), std::string::npos);
    EXPECT_NE(k.find("text-anchor=\"middle\">2</text>"), std::string::npos);
    EXPECT_NE(k.find(">Spieltag</text>"), std::string::npos);
    EXPECT_NE(k.find(">Platz</text>"), std::string::npos);
  }
  EXPECT_NE(kurve(index, "SV Nicht").find("SV Nicht <span class=\"hinweis\">(zählt nicht für die Tabelle)</span>"),
            std::string::npos);
  EXPECT_EQ(kurve(index, "FC A &amp; B").find("zählt nicht"), std::string::npos);

  // one match day still draws its point; a place beyond the league is left out
  saison_export s = saison();
  s.spieltage.resize(1);
  s.plaetze = {{1}, {4}, {2}, {9}};
  index = seite(html_seiten(s), "index.html");
  EXPECT_NE(kurve(index, "&lt;Sportfreunde&gt;").find("<polyline points=\"36,66\""), std::string::npos);
  EXPECT_NE(kurve(index, "&lt;Sportfreunde&gt;").find("<circle cx=\"36\" cy=\"66\""), std::string::npos);
  std::string falsch = kurve(index, "SV Nicht");
  ASSERT_NE(falsch, "");
  EXPECT_EQ(falsch.find("<polyline"), std::string::npos);
  EXPECT_EQ(falsch.find("<circle"), std::string::npos);
}

TEST(Html, FormtabelleUndTorschuetzen) {
  std::string index = seite(html_seiten(saison()), "index.html");
  EXPECT_NE(index.find("s, u, n = Sieg, Unentschieden, Niederlage zu Hause; S, U, N = Sieg, Unentschieden, "
                       "Niederlage auswärts; - = spielfrei"),
            std::string::npos);
  std::vector<std::string> form = zeilen(ausschnitt(index, "<table class=\"form\">", "</table>"));
  std::vector<std::string> erwartet = {
      "<tr><th>Mannschaft</th><th>1</th><th>2</th></tr>",
      "<tr><td>FC A &amp; B</td><td class=\"sieg\">s</td><td class=\"sieg\">S</td></tr>",
      "<tr><td>&lt;Sportfreunde&gt;</td><td class=\"niederlage\">N</td><td class=\"unentschieden\">u</td></tr>",
      "<tr><td>Müllheim &quot;Süd&quot;</td><td>-</td><td class=\"unentschieden\">U</td></tr>",
      "<tr><td>SV Nicht <span class=\"hinweis\">(zählt nicht für die Tabelle)</span></td><td>-</td>"
      "<td class=\"niederlage\">n</td></tr>"};
  EXPECT_EQ(form, erwartet);
  // players level on goals share their place
  std::vector<std::string> tore = zeilen(ausschnitt(index, "<table class=\"torschuetzen\">", "</table>"));
  std::vector<std::string> erwartet_tore = {
      "<tr><th>Pl.</th><th>Spielername</th><th>Tore</th><th>Mannschaft</th></tr>",
      "<tr><td>1.</td><td>Müller</td><td>1</td><td>FC A &amp; B</td></tr>",
      "<tr><td>1.</td><td>O'Neil &lt;3&gt;</td><td>1</td><td>&lt;Sportfreunde&gt;</td></tr>",
      "<tr><td>3.</td><td>Schmidt</td><td>0</td><td>FC A &amp; B</td></tr>"};
  EXPECT_EQ(tore, erwartet_tore);
  // a form shorter than the season leaves the missing match day empty
  saison_export s = saison();
  s.form[0] = "s";
  form = zeilen(ausschnitt(seite(html_seiten(s), "index.html"), "<table class=\"form\">", "</table>"));
  ASSERT_EQ(form.size(), 5u);
  EXPECT_EQ(form[1], "<tr><td>FC A &amp; B</td><td class=\"sieg\">s</td><td></td></tr>");
}

TEST(Html, OhneSpieltagNurDieUebersicht) {
  saison_export s = saison();
  s.spieltage.clear();
  s.heimtabelle.clear();
  s.auswaertstabelle.clear();
  s.form.clear();
  s.plaetze.clear();
  s.torschuetzen.clear();
  std::vector<ex_datei> seiten = html_seiten(s);
  ASSERT_EQ(seiten.size(), 1u);
  EXPECT_EQ(seiten[0].name, "index.html");
  EXPECT_NE(seiten[0].inhalt.find("Noch kein Spieltag gespeichert."), std::string::npos);
}

// A path as one word for the shell.
std::string shellwort(const std::string& s) {
  std::string aus = "'";
  for (char c : s) aus += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return aus + "'";
}

TEST(Html, TidyFindetNichts) {
  if (std::system("command -v tidy >/dev/null 2>&1") != 0) GTEST_SKIP() << "tidy ist nicht installiert";
  namespace fs = std::filesystem;
  fs::path ordner = fs::temp_directory_path() / ("html_test_" + std::to_string(getpid()));
  fs::create_directories(ordner);
  saison_export leer = saison();
  leer.spieltage.clear();
  saison_export ein_tag = saison();
  ein_tag.spieltage.resize(1);
  ein_tag.plaetze = {{1}, {4}, {2}, {3}};
  int nr = 0;
  for (const saison_export& s : {saison(), leer, ein_tag})
    for (const ex_datei& d : html_seiten(s)) {
      fs::path pfad = ordner / (std::to_string(nr++) + "-" + d.name);
      std::ofstream(pfad, std::ios::binary) << d.inhalt;
      FILE* p = popen(("tidy -q -e --show-warnings yes " + shellwort(pfad.string()) + " 2>&1").c_str(), "r");
      ASSERT_NE(p, nullptr);
      std::string ausgabe;
      char puffer[512];
      for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;) ausgabe.append(puffer, n);
      int status = pclose(p);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << d.name << ": " << ausgabe;
      EXPECT_EQ(ausgabe, "") << d.name;
    }
  fs::remove_all(ordner);
}

}  // namespace
