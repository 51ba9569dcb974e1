// A league made and filled through the user interface, and its files
// compared byte for byte with what the record layouts say they must hold,
// built here without the program's own code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "../testhilfe.h"

namespace fs = std::filesystem;

namespace {

std::string wort(int v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
std::string gepolstert(const std::string& s, size_t n, char mit) { return (s + std::string(n, mit)).substr(0, n); }

struct spiel {
  int heim, gast, t1, t2;
};
struct spieltag {
  std::string name, bem1, bem2;
  std::vector<spiel> spiele;
};

struct zeile {
  int plpoint = 0, ngpoint = 0, plgoal = 0, nggoal = 0, win = 0, lost = 0, unent = 0, games = 0;
};

// The tables of a season as the rules say: counted games add up, then the
// ranking of the day before is sorted again, stably, by plus points, goal
// difference and goals scored.
std::vector<std::pair<std::vector<zeile>, std::vector<int>>> tabellen(int n, const std::string& marken,
                                                                        const std::vector<spieltag>& tage) {
  std::vector<zeile> tab(n);
  std::vector<int> rang(n);
  for (int i = 0; i < n; ++i) rang[i] = i;
  std::vector<std::pair<std::vector<zeile>, std::vector<int>>> alle;
  for (const spieltag& t : tage) {
    for (const spiel& s : t.spiele) {
      if (marken[s.heim] == '*' || marken[s.gast] == '*') continue;
      zeile &h = tab[s.heim], &g = tab[s.gast];
      h.games++, g.games++;
      h.plgoal += s.t1, h.nggoal += s.t2, g.plgoal += s.t2, g.nggoal += s.t1;
      if (s.t1 > s.t2) h.plpoint += 3, h.win++, g.ngpoint += 2, g.lost++;
      else if (s.t1 < s.t2) g.plpoint += 3, g.win++, h.ngpoint += 2, h.lost++;
      else h.plpoint++, h.ngpoint++, h.unent++, g.plpoint++, g.ngpoint++, g.unent++;
    }
    std::stable_sort(rang.begin(), rang.end(), [&](int a, int b) {
      const zeile &x = tab[a], &y = tab[b];
      if (x.plpoint != y.plpoint) return x.plpoint > y.plpoint;
      if (x.plgoal - x.nggoal != y.plgoal - y.nggoal) return x.plgoal - x.nggoal > y.plgoal - y.nggoal;
      return x.plgoal > y.plgoal;
    });
    alle.push_back({tab, rang});
  }
  return alle;
}

std::string spieltagdatei(int n, const std::string& marken, const std::vector<spieltag>& tage) {
  auto tabs = tabellen(n, marken, tage);
  std::string d;
  for (size_t k = 0; k < tage.size(); ++k) {
    const spieltag& t = tage[k];
    d += gepolstert(t.name, 31, '\0') + wort(static_cast<int>(t.spiele.size()));
    for (int i = 0; i < 9; ++i) {
      if (i < static_cast<int>(t.spiele.size())) {
        const spiel& s = t.spiele[i];
        d += wort(s.heim) + wort(s.gast) + wort(s.t1) + wort(s.t2) + wort(-1) + wort(-1);
      } else {
        for (int f = 0; f < 6; ++f) d += wort(-1);
      }
    }
    d += gepolstert(t.bem1, 37, ' ') + gepolstert(t.bem2, 48, ' ');
    for (int e = 0; e < 18 * 15; ++e) d += wort(-1) + std::string(10, '\0') + wort(-1);  // no goals
    for (int e = 0; e < 18 * 13; ++e) d += wort(-1) + std::string(4, '\0');            // no cautions
    for (const zeile& z : tabs[k].first)
      for (int v : {0, z.plpoint, z.ngpoint, z.plgoal, z.nggoal, z.win, z.lost, z.unent, z.games}) d += wort(v);
    for (int r : tabs[k].second) d += wort(r);
  }
  return d;
}

// The keys that create a league with these teams (a '*' in marken marks one).
std::string staffel_anlegen(const std::vector<std::string>& teams, const std::string& marken, const std::string& name,
                            const std::string& pfad) {
  std::string s = "text n\n";
  for (size_t i = 0; i < teams.size(); ++i) {
    s += "text " + teams[i] + "\n";
    if (marken[i] == '*') s += "taste Alt-W\n";
    if (i + 1 < teams.size()) s += "taste Enter\n";
  }
  return s + "taste F5\ntext j\ntext " + name + "\ntaste Enter\ntext j\ntext " + pfad + "\ntaste Enter\n";
}

// The keys that enter a match day from the main menu, and leave the submenu.
std::string spieltag_eingeben(const spieltag& t) {
  std::string s = "text s\ntext e\n";
  for (const spiel& p : t.spiele)
    s += "text " + std::string(1, static_cast<char>('a' + p.heim)) + "\ntaste Tab\ntext " +
         std::string(1, static_cast<char>('A' + p.gast)) + "\ntaste Tab\ntext " + std::to_string(p.t1) +
         "\ntaste Tab\ntext " + std::to_string(p.t2) + "\ntaste Enter\n";
  if (!t.name.empty()) s += "taste Alt-P\ntext " + t.name + "\ntaste Esc\n";
  if (!t.bem1.empty() || !t.bem2.empty()) s += "taste Alt-B\ntext " + t.bem1 + "\ntaste Enter\ntext " + t.bem2 + "\ntaste Esc\n";
  return s + "taste F4\ntext j\ntext n\ntext z\n";
}

TEST(Staffel, SechsMannschaftenUndDreiSpieltageByteFuerByte) {
  const std::vector<std::string> teams = {"Adler Nord", "Biber", "Condor 09", "Dachs", "Elch", "Fuchs"};
  const std::string marken = "     *";  // Fuchs plays, but does not count
  const std::vector<spieltag> tage = {
      {"1. Spieltag", "Regen", "Zuschauer 120", {{0, 1, 2, 1}, {2, 3, 0, 0}, {4, 5, 3, 3}}},
      {"", "", "", {{1, 2, 1, 4}, {3, 0, 2, 2}, {5, 4, 0, 1}}},
      {"3. Spieltag", "Nachholspiel folgt", "", {{0, 2, 1, 1}, {4, 1, 2, 0}, {3, 5, 5, 0}}},
  };
  std::string skript = "taste Enter\n" + staffel_anlegen(teams, marken, "Kreisliga Nord", "nord");
  for (const spieltag& t : tage) skript += spieltag_eingeben(t);
  skript += "schirm s.txt\nende\n";
  auto e = tabelle_laufen(skript, {"--datum", "2026-12-22"});
  ASSERT_EQ(e.status, 0) << e.fehler;
  std::string stl = wort(2026) + wort(12) + wort(22) + gepolstert("Kreisliga Nord", 31, '\0') + wort(3) + wort(6);
  for (const std::string& t : teams) stl += gepolstert(t, 19, ' ');
  stl += marken;
  EXPECT_EQ(datei_lesen(e.verzeichnis + "/NORD.STL"), stl);
  std::string spr;
  for (int i = 0; i < 6; ++i) spr += wort(0) + std::string(840, ' ');
  EXPECT_EQ(datei_lesen(e.verzeichnis + "/NORD.SPR"), spr);
  std::string spt = datei_lesen(e.verzeichnis + "/NORD.SPT"), soll = spieltagdatei(6, marken, tage);
  ASSERT_EQ(spt.size(), soll.size());
  for (size_t i = 0; i < soll.size(); ++i)
    ASSERT_EQ(static_cast<int>(static_cast<unsigned char>(spt[i])), static_cast<int>(static_cast<unsigned char>(soll[i])))
        << "Byte " << i << " (Satz " << i / 5530 << ", Stelle " << i % 5530 << ")";
}

}  // namespace
