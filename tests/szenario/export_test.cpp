// The season export through the program binary: the sample league's pages
// hold, for every match day, the table the program's table window shows for
// it, and the reasons of its ties that stand beside the window; a league that cannot be loaded writes nothing; a folder with other
// files keeps them, and loses only the pages of match days the league no
// longer has.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "../../src/rules/gruende.h"
#include "lauf.h"

namespace fs = std::filesystem;

namespace {

std::string daten(const std::string& name) { return datei_lesen(std::string(TABELLE_DATEN) + "/" + name); }

std::map<std::string, std::string> beispiel() {
  std::map<std::string, std::string> d;
  for (const char* e : {"STL", "SPT", "SPR"}) d[std::string("BEISPIEL.") + e] = daten(std::string("beispiel/BEISPIEL.") + e);
  return d;
}

std::string ohne_rand(const std::string& s) {
  size_t a = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, e - a + 1);
}

std::string entschluesselt(std::string s) {
  const std::pair<const char*, const char*> namen[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
  for (auto [von, nach] : namen)
    for (size_t p; (p = s.find(von)) != std::string::npos;) s.replace(p, std::strlen(von), nach);
  return s;
}

// The rows of the first league table of a page, each as its cells.
std::vector<std::vector<std::string>> tabelle_der_seite(const std::string& html) {
  std::vector<std::vector<std::string>> zeilen;
  size_t anfang = html.find("<table class=\"tabelle\">");
  if (anfang == std::string::npos) return zeilen;
  std::string tab = html.substr(anfang, html.find("</table>", anfang) - anfang);
  static const std::regex zeile("<tr>((?:<td>[^<]*</td>)+)</tr>"), zelle("<td>([^<]*)</td>");
  for (std::sregex_iterator z(tab.begin(), tab.end(), zeile), ende; z != ende; ++z) {
    std::string inhalt = (*z)[1];
    std::vector<std::string> zellen;
    for (std::sregex_iterator c(inhalt.begin(), inhalt.end(), zelle); c != ende; ++c) zellen.push_back(entschluesselt((*c)[1]));
    zeilen.push_back(zellen);
  }
  return zeilen;
}

// The reasons listed below the first league table of a page.
std::vector<std::string> gruende_der_seite(const std::string& html) {
  std::vector<std::string> gruende;
  size_t tabelle = html.find("<table class=\"tabelle\">");
  if (tabelle == std::string::npos) return gruende;
  size_t ende = html.find("</table>", tabelle), liste = html.find("<ul class=\"gruende\">", ende);
  if (liste == std::string::npos || html.find("<table", ende) < liste) return gruende;  // not this table's
  std::string ul = html.substr(liste, html.find("</ul>", liste) - liste);
  static const std::regex punkt("<li>([^<]*)</li>");
  for (std::sregex_iterator p(ul.begin(), ul.end(), punkt), e; p != e; ++p) gruende.push_back(entschluesselt((*p)[1]));
  return gruende;
}

// The same rows read off the table window: place, name, then the figures as
// they stand (games, won, drawn, lost, goals "a:b", points).
std::vector<std::vector<std::string>> tabelle_des_fensters(const std::vector<std::string>& schirm, int teams) {
  std::vector<std::vector<std::string>> zeilen;
  if (schirm.size() != 30) return zeilen;
  for (int r = 0; r < teams; ++r) {
    const std::string& z = schirm[static_cast<size_t>(4 + r)];
    std::vector<std::string> zellen = {ohne_rand(zeichen_ab(z, 3, 3)), ohne_rand(zeichen_ab(z, 7, 18))};
    std::string rest = zeichen_ab(z, 25, 31);
    std::regex wort("[^ ]+");
    for (std::sregex_iterator w(rest.begin(), rest.end(), wort), ende; w != ende; ++w) zellen.push_back(w->str());
    zeilen.push_back(zellen);
  }
  return zeilen;
}

TEST(Export, DieTabellenDerSeitenSindDieDesFensters) {
  const std::string stl = beispiel()["BEISPIEL.STL"];
  int tage = static_cast<unsigned char>(stl[37]) | static_cast<unsigned char>(stl[38]) << 8;
  int teams = static_cast<unsigned char>(stl[39]) | static_cast<unsigned char>(stl[40]) << 8;
  ASSERT_GT(tage, 1);
  auto ex = programm_laufen("", beispiel(), {"--export", "BEISPIEL.STL", "netz"});
  ASSERT_EQ(ex.e.status, 0) << ex.e.fehler;
  EXPECT_EQ(ex.e.fehler, "");
  // the overview of all match days, each one's table on Alt-T
  std::string tasten = "taste Enter\ntext s\ntext d\n";
  for (int k = 1; k <= tage; ++k) tasten += "taste Alt-T\n" + zeige(k) + "text x\ntaste PgDn\n";
  auto l = programm_laufen(tasten + "taste Esc\ntext j\ntext z\n", beispiel(), {"BEISPIEL.STL"});
  for (int k = 1; k <= tage; ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "netz/spieltag-%02d.html", k);
    auto seite = tabelle_der_seite(ex.datei(name));
    auto fenster = tabelle_des_fensters(l.schirme[k], teams);
    ASSERT_EQ(fenster.size(), static_cast<size_t>(teams)) << k;
    EXPECT_EQ(seite, fenster) << "Spieltag " << k;
    // each tie the page explains stands beside the window in the lower team's row, and only those
    std::vector<std::string> daneben(static_cast<size_t>(teams));
    for (const std::string& g : gruende_der_seite(ex.datei(name))) {
      int unten = std::atoi(g.substr(g.find(' ', 6) + 5).c_str());  // "Platz X vor Y: ..."
      ASSERT_GE(unten, 2) << g;
      daneben[static_cast<size_t>(unten - 1)] = kurzer_grund(g);
    }
    for (int r = 1; r < teams; ++r)
      EXPECT_EQ(ohne_rand(zeichen_ab(l.schirme[k][static_cast<size_t>(4 + r)], 61, 19)), daneben[static_cast<size_t>(r)])
          << "Spieltag " << k << ", Platz " << r + 1;
  }
  // the overview's table after the last match day is that match day's
  char letzte[32];
  std::snprintf(letzte, sizeof letzte, "netz/spieltag-%02d.html", tage);
  EXPECT_EQ(tabelle_der_seite(ex.datei("netz/index.html")), tabelle_der_seite(ex.datei(letzte)));
  for (const char* f : {"spiele.csv", "tore.csv", "karten.csv", "tabellen.csv", "spieler.csv", "entscheidungen.csv",
                        "saison.json"})
    EXPECT_TRUE(fs::exists(ex.e.verzeichnis + "/netz/" + f)) << f;
}

TEST(Export, NurDieEigenenDateienUndNichtsBeiEinerKaputtenStaffel) {
  auto d = beispiel();
  d["netz/notiz.txt"] = "bleibt";
  d["netz/index.html"] = "alt";
  d["netz/spieltag-13.html"] = "ein Spieltag, den die Staffel nicht mehr hat";
  auto l = programm_laufen("", d, {"--export", "BEISPIEL.STL", "netz"});
  EXPECT_EQ(l.e.status, 0) << l.e.fehler;
  EXPECT_EQ(l.datei("netz/notiz.txt"), "bleibt");
  EXPECT_NE(l.datei("netz/index.html"), "alt");
  EXPECT_FALSE(fs::exists(l.e.verzeichnis + "/netz/spieltag-13.html"));  // the sample league has 12
  EXPECT_TRUE(fs::exists(l.e.verzeichnis + "/netz/spieltag-12.html"));
  EXPECT_EQ(l.datei("BEISPIEL.SPT"), d["BEISPIEL.SPT"]);  // the league's files stay as they were
  EXPECT_EQ(l.datei("BEISPIEL.STL"), d["BEISPIEL.STL"]);
  // a damaged league: status 2, the loader's message, nothing made
  auto kaputt = beispiel();
  kaputt["BEISPIEL.STL"].resize(20);
  auto k = programm_laufen("", kaputt, {"--export", "BEISPIEL.STL", "netz"});
  EXPECT_EQ(k.e.status, 2);
  EXPECT_NE(k.e.fehler.find("tabelle: Staffeldatei besch"), std::string::npos) << k.e.fehler;
  EXPECT_FALSE(fs::exists(k.e.verzeichnis + "/netz"));
  // a target that is a file: said so, the file as it was, status 2
  auto datei = beispiel();
  datei["netz"] = "eine Datei";
  auto f = programm_laufen("", datei, {"--export", "BEISPIEL.STL", "netz"});
  EXPECT_EQ(f.e.status, 2);
  EXPECT_NE(f.e.fehler.find("/netz ist kein Ordner\n"), std::string::npos) << f.e.fehler;
  EXPECT_EQ(f.e.fehler.find("Pfad nicht gefunden"), std::string::npos) << f.e.fehler;
  EXPECT_EQ(f.datei("netz"), "eine Datei");
  // without a folder, or with both commands
  EXPECT_EQ(tabelle_laufen("", {"--export", "BEISPIEL.STL"}).status, 2);
  EXPECT_EQ(tabelle_laufen("", {"--export", "--pruefen", "BEISPIEL.STL", "netz"}).status, 2);
}

// A player file that is there but cannot be read (here a folder under its
// name): the export writes nothing and the check checks nothing, each says
// why and ends with 2; before, the export named every scorer "(Spieler N)"
// and the check left their numbers unchecked, both with status 0.
TEST(Export, EineUnlesbareSpielerdateiGibtNichts) {
  auto d = beispiel();
  d.erase("BEISPIEL.SPR");
  d["BEISPIEL.SPR/liegt.txt"] = "kein Spieler";
  auto ex = programm_laufen("", d, {"--export", "BEISPIEL.STL", "netz"});
  EXPECT_EQ(ex.e.status, 2) << ex.e.fehler;
  EXPECT_NE(ex.e.fehler.find("tabelle: Spielerdatei nicht lesbar: "), std::string::npos) << ex.e.fehler;
  EXPECT_NE(ex.e.fehler.find("tabelle: nichts exportiert nach " + ex.e.verzeichnis + "/netz\n"), std::string::npos)
      << ex.e.fehler;
  EXPECT_FALSE(fs::exists(ex.e.verzeichnis + "/netz"));
  auto pr = programm_laufen("", d, {"--pruefen", "BEISPIEL.STL"});
  EXPECT_EQ(pr.e.status, 2) << pr.e.fehler;
  EXPECT_EQ(pr.e.aus, "");
  EXPECT_NE(pr.e.fehler.find("tabelle: Spielerdatei nicht lesbar: "), std::string::npos) << pr.e.fehler;
  EXPECT_NE(pr.e.fehler.find("tabelle: Staffel nicht geprüft\n"), std::string::npos) << pr.e.fehler;
}

// The last step refused for one file (a folder of the user's under the name
// of spiele.csv): the pages moved into place before it are the old ones
// again, and the message names the file and says that nothing was exported.
TEST(Export, EinAbgewiesenerSchrittNimmtDieErsetztenZurueck) {
  auto d = beispiel();
  d["netz/index.html"] = "alt";
  d["netz/spieltag-01.html"] = "alt 1";
  d["netz/spiele.csv/meins.txt"] = "meins";
  auto l = programm_laufen("", d, {"--export", "BEISPIEL.STL", "netz"});
  EXPECT_EQ(l.e.status, 2);
  const std::string netz = l.e.verzeichnis + "/netz";
  EXPECT_EQ(l.e.fehler, "tabelle: " + netz + "/spiele.csv: Zugriff verweigert\ntabelle: nichts exportiert nach " + netz + "\n");
  EXPECT_EQ(l.datei("netz/index.html"), "alt");
  EXPECT_EQ(l.datei("netz/spieltag-01.html"), "alt 1");
  EXPECT_EQ(l.datei("netz/spiele.csv/meins.txt"), "meins");
  std::vector<std::string> namen;
  for (auto& e : fs::directory_iterator(netz)) namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  EXPECT_EQ(namen, (std::vector<std::string>{"index.html", "spiele.csv", "spieltag-01.html"}));
}

// A target named relative to a working folder that is gone: said so, status 2
// (the path made absolute threw, and the program ended with an abort).
TEST(Export, EinZielOhneArbeitsordner) {
  std::string v = neues_verzeichnis("ohne-arbeitsordner");
  auto e = tabelle_laufen("", {"--export", v + "/L.STL", "netz"}, v, "", [] {
    if (::mkdir("weg", 0700) != 0 || ::chdir("weg") != 0 || ::rmdir("../weg") != 0) ::_exit(122);
  });
  EXPECT_EQ(e.status, 2) << e.fehler;
  EXPECT_NE(e.fehler.find("tabelle: Zielordner nicht erreichbar: netz"), std::string::npos) << e.fehler;
}

// --csv-bom: each CSV file begins with the UTF-8 byte-order mark and is
// otherwise the same; the other files are as without it. Only with --export.
TEST(Export, CsvDateienMitByteOrderMark) {
  auto ohne = programm_laufen("", beispiel(), {"--export", "BEISPIEL.STL", "netz"});
  auto mit = programm_laufen("", beispiel(), {"--export", "--csv-bom", "BEISPIEL.STL", "netz"});
  ASSERT_EQ(ohne.e.status, 0) << ohne.e.fehler;
  ASSERT_EQ(mit.e.status, 0) << mit.e.fehler;
  for (const char* f : {"spiele.csv", "tore.csv", "karten.csv", "tabellen.csv", "spieler.csv", "entscheidungen.csv"}) {
    std::string name = std::string("netz/") + f;
    EXPECT_NE(ohne.datei(name).substr(0, 3), "\xEF\xBB\xBF") << f;
    EXPECT_EQ(mit.datei(name), "\xEF\xBB\xBF" + ohne.datei(name)) << f;
  }
  for (const char* f : {"index.html", "spieltag-01.html", "saison.json"})
    EXPECT_EQ(mit.datei(std::string("netz/") + f), ohne.datei(std::string("netz/") + f)) << f;
  auto falsch = tabelle_laufen("", {"--csv-bom", "BEISPIEL.STL"});
  EXPECT_EQ(falsch.status, 2);
  EXPECT_NE(falsch.fehler.find("--csv-bom gilt nur mit --export"), std::string::npos) << falsch.fehler;
}

}  // namespace
