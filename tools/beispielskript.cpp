// Turns the description of the sample league (data/beispiel.txt) into a
// headless script that makes the league through the program's own user
// interface: the league with its teams, then every match day.
//
//   beispielskript BESCHREIBUNG.txt SKRIPT.txt
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct spiel {
  char heim, gast;
  int t1, t2;
};
struct spieltag {
  std::string name, bem1, bem2;
  std::vector<spiel> spiele;
};

std::string ohne_raender(const std::string& s) {
  size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

int fehler(const char* datei, int nr, const std::string& was) {
  std::fprintf(stderr, "%s:%d: %s\n", datei, nr, was.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: beispielskript BESCHREIBUNG.txt SKRIPT.txt\n");
    return 2;
  }
  std::ifstream ein(argv[1]);
  if (!ein) return fehler(argv[1], 0, "nicht lesbar");
  std::string staffel, datei;
  std::vector<std::string> teams;
  std::vector<spieltag> tage;
  int nr = 0;
  for (std::string z; std::getline(ein, z);) {
    ++nr;
    if (z.empty() || z[0] == '#') continue;
    std::string wort = z.substr(0, z.find(' ')), rest = z.size() > wort.size() ? z.substr(wort.size() + 1) : "";
    char h, g;
    int t1, t2;
    if (wort == "staffel") {
      staffel = rest;
    } else if (wort == "datei") {
      datei = rest;
    } else if (wort == "mannschaft") {
      if (teams.size() == 18) return fehler(argv[1], nr, "mehr als 18 Mannschaften");
      teams.push_back(rest);
    } else if (wort == "spieltag") {
      tage.push_back({rest, "", "", {}});
    } else if (wort == "bemerkung" && !tage.empty()) {
      size_t strich = rest.find('|');
      tage.back().bem1 = ohne_raender(rest.substr(0, strich));
      tage.back().bem2 = strich == std::string::npos ? "" : ohne_raender(rest.substr(strich + 1));
    } else if (std::sscanf(z.c_str(), "%c-%c %d:%d", &h, &g, &t1, &t2) == 4 && !tage.empty()) {
      if (h < 'A' || h >= 'A' + static_cast<int>(teams.size()) || g < 'A' || g >= 'A' + static_cast<int>(teams.size()) ||
          t1 < 0 || t1 > 99 || t2 < 0 || t2 > 99 || tage.back().spiele.size() == 9)
        return fehler(argv[1], nr, "Spiel ausserhalb der Staffel: " + z);
      tage.back().spiele.push_back({h, g, t1, t2});
    } else {
      return fehler(argv[1], nr, "unbekannte Zeile: " + z);
    }
  }
  if (teams.empty() || staffel.empty() || datei.empty()) return fehler(argv[1], nr, "staffel, datei und Mannschaften fehlen");
  std::string s = "# Gemacht von tools/beispielskript aus " + std::string("data/beispiel.txt") + "\ntaste Enter\ntext n\n";
  for (size_t i = 0; i < teams.size(); ++i) s += "text " + teams[i] + "\n" + (i + 1 < teams.size() ? "taste Enter\n" : "");
  s += "taste F5\ntext j\ntext " + staffel + "\ntaste Enter\ntext j\ntext " + datei + "\ntaste Enter\n";
  for (const spieltag& t : tage) {
    s += "text s\ntext e\n";
    for (const spiel& p : t.spiele)
      s += std::string("text ") + p.heim + "\ntaste Tab\ntext " + p.gast + "\ntaste Tab\ntext " + std::to_string(p.t1) +
           "\ntaste Tab\ntext " + std::to_string(p.t2) + "\ntaste Enter\n";
    s += "taste Alt-P\ntext " + t.name + "\ntaste Esc\n";
    if (!t.bem1.empty() || !t.bem2.empty())
      s += "taste Alt-B\ntext " + t.bem1 + "\ntaste Enter\ntext " + t.bem2 + "\ntaste Esc\n";
    s += "taste F4\ntext j\ntaste F4 2\ntext n\ntext z\n";
  }
  s += "ende\n";
  std::ofstream aus(argv[2], std::ios::binary);
  aus << s;
  return aus ? 0 : fehler(argv[2], 0, "nicht schreibbar");
}
