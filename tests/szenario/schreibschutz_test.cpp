// A user without the right to write in the league's folder, or league files
// marked read-only in a folder the user may write: every save is refused
// with the reason, nothing looks like success, nothing changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "../liga_bau.h"
#include "../testhilfe.h"
#include "lauf.h"

namespace fs = std::filesystem;
using namespace liga_bau;

namespace {

struct lauf_ohne_schreibrecht {
  lauf_ergebnis e;
  std::string dir, aus;
  std::vector<std::string> schirm(int nr) { return textzeilen(datei_lesen(aus + "/s" + std::to_string(nr) + ".txt")); }
  std::string meldung(int nr, const std::string& text) {
    auto s = schirm(nr);
    return s.size() == 30 ? zeichen_ab(s[29], 0, static_cast<int>(zeichenzahl(text))) : "<kein Schirm>";
  }
};

// `skript` may write screens as "schirm AUS/sN.txt".
lauf_ohne_schreibrecht laufen(const std::string& name, std::string skript, bool mit_liga) {
  lauf_ohne_schreibrecht l;
  l.dir = neues_verzeichnis(name);
  l.aus = neues_verzeichnis(name + "_aus");
  if (mit_liga) {
    datei_schreiben(l.dir + "/LIGA.STL", staffeldatei("Nur lesen", teams(4), "", 1));
    datei_schreiben(l.dir + "/LIGA.SPT", spieltagdatei(4, "    ", saison(4, 1)));
    datei_schreiben(l.dir + "/LIGA.SPR", spielerdatei(4));
  }
  for (size_t p; (p = skript.find("AUS/")) != std::string::npos;) skript.replace(p, 4, l.aus + "/");
  l.e = schreibgeschuetzt_laufen("taste Enter\n" + skript, l.dir, l.aus, {"--datum", "2026-12-22"});
  return l;
}

std::map<std::string, std::string> inhalt(const std::string& dir) {
  std::map<std::string, std::string> m;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string()[0] != '.') m[e.path().filename().string()] = datei_lesen(e.path().string());
  return m;
}

const std::string laden = "text l\ntaste Tab\ntaste Enter\n";

TEST(Schreibschutz, EinNeuerSpieltagWirdNichtGespeichertUndNichtZumDruckAngeboten) {
  auto l = laufen("nur_lesen_spieltag",
                  laden + "schirm AUS/s1.txt\ntext s\ntext e\n" + paarungen_tippen({{0, 1, 1, 0}}) +
                      "taste F4\ntext j\ntaste F4\ntaste F4\nschirm AUS/s2.txt\ntext x\nschirm AUS/s3.txt\n"
                      "text z\ntext s\ntext d\nschirm AUS/s4.txt\n",
                  true);
  EXPECT_EQ(l.e.status, 0) << l.e.fehler;
  EXPECT_EQ(l.meldung(1, " OK"), " OK");  // a read-only league still loads
  EXPECT_EQ(l.meldung(2, " Zugriff verweigert"), " Zugriff verweigert");
  auto s3 = l.schirm(3);
  ASSERT_EQ(s3.size(), 30u);
  EXPECT_EQ(s3[29].find("drucken"), std::string::npos) << s3[29];  // no print question after a refused save
  auto s4 = l.schirm(4);
  ASSERT_EQ(s4.size(), 30u);
  EXPECT_EQ(zeichen_ab(s4[12], 17, 11), "1. Spieltag");  // still one stored
  auto nachher = inhalt(l.dir);
  EXPECT_EQ(nachher["LIGA.STL"], staffeldatei("Nur lesen", teams(4), "", 1));
  EXPECT_EQ(nachher["LIGA.SPT"], spieltagdatei(4, "    ", saison(4, 1)));
}

TEST(Schreibschutz, SpielernamenWerdenNichtGespeichertUndDasWirdGesagt) {
  auto l = laufen("nur_lesen_spieler", laden + "text m\ntaste Enter\ntext Anna\ntaste F5\ntext j\nschirm AUS/s1.txt\n", true);
  EXPECT_EQ(l.e.status, 0) << l.e.fehler;
  EXPECT_EQ(l.meldung(1, " Spielernamen nicht gespeichert: Zugriff verweigert"),
            " Spielernamen nicht gespeichert: Zugriff verweigert");
  EXPECT_EQ(inhalt(l.dir)["LIGA.SPR"], spielerdatei(4));
}

TEST(Schreibschutz, EineNeueStaffelWirdNichtAngelegt) {
  auto l = laufen("nur_lesen_neu",
                  "text n\ntext Adler\ntaste F5\ntext j\ntext Kreis\ntaste Enter\ntext j\ntext neu\ntaste Enter\n"
                  "schirm AUS/s1.txt\ntext s\nschirm AUS/s2.txt\n",
                  false);
  EXPECT_EQ(l.e.status, 0) << l.e.fehler;
  EXPECT_EQ(l.meldung(1, " Zugriff verweigert"), " Zugriff verweigert");
  EXPECT_EQ(l.meldung(2, " Keine Staffeldatei im Speicher"), " Keine Staffeldatei im Speicher");
  EXPECT_EQ(inhalt(l.dir).size(), 1u);  // the script alone: no league file, no half of one
}

TEST(Schreibschutz, NurLesbarMarkierteDateienWerdenNichtErsetzt) {
  // The folder is the user's to write; the league's files are marked read-only (0444).
  std::string dir = neues_verzeichnis("nur_lesbar_markiert");
  const std::string stl = staffeldatei("Markiert", teams(4), "", 1), spt = spieltagdatei(4, "    ", saison(4, 1));
  datei_schreiben(dir + "/LIGA.STL", stl);
  datei_schreiben(dir + "/LIGA.SPT", spt);
  datei_schreiben(dir + "/LIGA.SPR", spielerdatei(4));
  const fs::perms nur_lesen = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  for (const char* n : {"LIGA.STL", "LIGA.SPT", "LIGA.SPR"}) fs::permissions(dir + "/" + n, nur_lesen);
  auto e = tabelle_laufen("taste Enter\n" + laden + "schirm s1.txt\ntext s\ntext e\n" + paarungen_tippen({{0, 1, 1, 0}}) +
                              "taste F4\ntext j\ntaste F4\ntaste F4\nschirm s2.txt\ntext x\nschirm s3.txt\n",
                          {"--datum", "2026-12-22"}, dir);
  EXPECT_EQ(e.status, 0) << e.fehler;
  auto meldung = [&](const char* schirm, const std::string& text) {
    auto s = textzeilen(datei_lesen(dir + "/" + schirm));
    return s.size() == 30 ? zeichen_ab(s[29], 0, static_cast<int>(zeichenzahl(text))) : "<kein Schirm>";
  };
  EXPECT_EQ(meldung("s1.txt", " OK"), " OK");  // it loads
  EXPECT_EQ(meldung("s2.txt", " Datei ist schreibgeschützt"), " Datei ist schreibgeschützt");
  auto s3 = textzeilen(datei_lesen(dir + "/s3.txt"));
  ASSERT_EQ(s3.size(), 30u);
  EXPECT_EQ(s3[29].find("drucken"), std::string::npos) << s3[29];  // no print question after a refused save
  EXPECT_EQ(datei_lesen(dir + "/LIGA.STL"), stl);
  EXPECT_EQ(datei_lesen(dir + "/LIGA.SPT"), spt);
  EXPECT_EQ(fs::status(dir + "/LIGA.SPT").permissions() & fs::perms::all, nur_lesen);  // the same file, still marked
  std::vector<std::string> uebrig;
  for (auto& d : fs::directory_iterator(dir))
    if (d.path().filename().string().find(".neu-") != std::string::npos) uebrig.push_back(d.path().filename());
  EXPECT_EQ(uebrig, std::vector<std::string>{});
}

}  // namespace
