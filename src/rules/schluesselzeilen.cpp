// The lines of the league's small rule files.
#include "schluesselzeilen.h"

std::string ohne_rand(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? "" : s.substr(a, e - a + 1);
}

std::vector<std::string> zerlegt(const std::string& wert, char trenner) {
  std::vector<std::string> teile;
  size_t ab = 0;
  for (;;) {
    size_t t = wert.find(trenner, ab);
    teile.push_back(ohne_rand(wert.substr(ab, t == std::string::npos ? std::string::npos : t - ab)));
    if (t == std::string::npos) break;
    ab = t + 1;
  }
  return teile;
}

std::string zeilenfehler(const std::string& was, int nr) { return was + ", Zeile " + std::to_string(nr) + ": "; }

std::string schluesselzeilen(const std::string& text, const std::string& was, std::vector<schluesselzeile>* aus) {
  std::vector<schluesselzeile> zeilen;
  size_t ab = 0;
  for (int nr = 1; ab < text.size(); ++nr) {
    size_t ende = text.find('\n', ab);
    std::string zeile = text.substr(ab, ende == std::string::npos ? std::string::npos : ende - ab);
    ab = ende == std::string::npos ? text.size() : ende + 1;
    if (zeile.find('\0') != std::string::npos) return zeilenfehler(was, nr) + "unlesbare Zeichen";
    zeile = ohne_rand(zeile);
    if (zeile.empty() || zeile[0] == '#') continue;
    size_t doppelpunkt = zeile.find(':');
    if (doppelpunkt == std::string::npos) return zeilenfehler(was, nr) + "\"Eintrag: Wert\" erwartet";
    zeilen.push_back({nr, ohne_rand(zeile.substr(0, doppelpunkt)), ohne_rand(zeile.substr(doppelpunkt + 1))});
  }
  *aus = zeilen;
  return "";
}
