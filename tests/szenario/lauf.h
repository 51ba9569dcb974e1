// A run of the program binary for the scenario tests: a fresh directory,
// the files a test puts there first, and the screens its `schirm s1.txt`,
// `schirm s2.txt` ... lines wrote, read back by number.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../liga_bau.h"
#include "../testhilfe.h"

struct lauf {
  lauf_ergebnis e;
  std::map<int, std::vector<std::string>> schirme;
  std::string zeile(int nr, int zl) {
    return schirme[nr].size() == 30 ? schirme[nr][zl] : "<kein Schirm " + std::to_string(nr) + ">";
  }
  std::string text(int nr, int zl, int sp, int n) { return zeichen_ab(zeile(nr, zl), sp, n); }
  std::string datei(const std::string& name) { return datei_lesen(e.verzeichnis + "/" + name); }
};

inline lauf programm_laufen(const std::string& skript, const std::map<std::string, std::string>& dateien = {},
                            const std::vector<std::string>& argumente = {}) {
  static int nr = 0;
  std::string dir = neues_verzeichnis("szenario" + std::to_string(++nr));
  for (auto& [name, inhalt] : dateien) datei_schreiben(dir + "/" + name, inhalt);
  lauf l;
  l.e = tabelle_laufen(skript, argumente, dir);
  for (int i = 0; i < 50; ++i) {
    std::string p = dir + "/s" + std::to_string(i) + ".txt";
    if (std::filesystem::exists(p)) l.schirme[i] = textzeilen(datei_lesen(p));
  }
  return l;
}

// The script line that writes screen nr.
inline std::string zeige(int nr) { return "schirm s" + std::to_string(nr) + ".txt\n"; }

// The keys of the pairing editor for these games: home team, away team and
// both goals by letter and number, one slot after another.
inline std::string paarungen_tippen(const std::vector<liga_bau::spiel>& spiele) {
  std::string s;
  for (const liga_bau::spiel& p : spiele)
    s += "text " + std::string(1, static_cast<char>('a' + p.heim)) + "\ntaste Tab\ntext " +
         std::string(1, static_cast<char>('A' + p.gast)) + "\ntaste Tab\ntext " + std::to_string(p.t1) +
         "\ntaste Tab\ntext " + std::to_string(p.t2) + "\ntaste Enter\n";
  return s;
}
