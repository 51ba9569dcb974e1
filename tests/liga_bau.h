// League files built by the tests from the record layouts alone, without the
// program's code: the expected bytes of what the program writes, and
// fixtures for what it reads.
#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace liga_bau {

inline std::string wort(int v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
inline std::string gepolstert(const std::string& s, size_t n, char mit) { return (s + std::string(n, mit)).substr(0, n); }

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
using tabelle = std::pair<std::vector<zeile>, std::vector<int>>;  // rows by team, ranking

// The tables of a season as the rules say: counted games add up, then the
// ranking of the day before is sorted again, stably, by plus points, goal
// difference and goals scored.
inline std::vector<tabelle> tabellen(int n, const std::string& marken, const std::vector<spieltag>& tage) {
  std::vector<zeile> tab(n);
  std::vector<int> rang(n);
  for (int i = 0; i < n; ++i) rang[i] = i;
  std::vector<tabelle> alle;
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

inline std::string staffeldatei(const std::string& name, const std::vector<std::string>& teams,
                                const std::string& marken, int anzsptg, int jahr = 2026, int monat = 12,
                                int tag = 22) {
  std::string d = wort(jahr) + wort(monat) + wort(tag) + gepolstert(name, 31, '\0') + wort(anzsptg) +
                  wort(static_cast<int>(teams.size()));
  for (const std::string& t : teams) d += gepolstert(t, 19, ' ');
  return d + gepolstert(marken, teams.size(), ' ');
}

inline std::string spielerdatei(int n) {
  std::string d;
  for (int i = 0; i < n; ++i) d += wort(0) + std::string(840, ' ');
  return d;
}

// A player name field once the entry screen has edited it: 20 characters, then a zero byte.
inline std::string spielerfeld(const std::string& name) { return gepolstert(name, 20, ' ') + '\0'; }
// One team's record of the player file: the count, then the fields given
// (21 bytes each), the rest of the 40 never edited (21 blanks).
inline std::string spielersatz(int zahl, const std::vector<std::string>& felder) {
  std::string d = wort(zahl);
  for (const std::string& f : felder) d += f;
  return d + std::string(842 - d.size(), ' ');
}
// The record of a team whose names were all entered and saved.
inline std::string spielersatz(const std::vector<std::string>& namen) {
  std::vector<std::string> felder;
  for (const std::string& n : namen) felder.push_back(spielerfeld(n));
  return spielersatz(static_cast<int>(namen.size()), felder);
}

// Goal entries (14 bytes): scorer, home and away score after the goal, minute, goal type.
inline std::string tor(int spieler, const std::string& heim, const std::string& gast, const std::string& minute4, int art) {
  return wort(spieler) + gepolstert(heim, 3, '\0') + gepolstert(gast, 3, '\0') + minute4 + wort(art);
}
inline std::string kein_tor() { return tor(-1, "", "", std::string(4, '\0'), -1); }
// The minute field once visited: three characters blank-padded, then a zero byte.
inline std::string minute(const std::string& m) { return gepolstert(m, 3, ' ') + '\0'; }
// Caution entries (6 bytes): player and the four marks.
inline std::string karte(int spieler, int gelb, int zeit, int gelbrot, int rot) {
  return wort(spieler) + std::string{static_cast<char>(gelb), static_cast<char>(zeit), static_cast<char>(gelbrot),
                                     static_cast<char>(rot)};
}
inline std::string keine_karte() { return karte(-1, 0, 0, 0, 0); }

// The 18 blocks of a match day's goals (15 entries) or cautions (13), by side
// index (2 x slot, + 1 for the away team); entries not given are empty.
inline std::string bloecke(const std::vector<std::pair<int, std::vector<std::string>>>& gegeben, int je_block,
                           const std::string& leer) {
  std::string d;
  for (int b = 0; b < 18; ++b) {
    std::vector<std::string> eintraege;
    for (auto& [nr, e] : gegeben)
      if (nr == b) eintraege = e;
    for (int i = 0; i < je_block; ++i) d += i < static_cast<int>(eintraege.size()) ? eintraege[i] : leer;
  }
  return d;
}
inline std::string torbereich(const std::vector<std::pair<int, std::vector<std::string>>>& gegeben = {}) {
  return bloecke(gegeben, 15, kein_tor());
}
inline std::string kartenbereich(const std::vector<std::pair<int, std::vector<std::string>>>& gegeben = {}) {
  return bloecke(gegeben, 13, keine_karte());
}

inline unsigned satzgroesse(int n) { return 5410 + 20 * n; }

inline std::string spieltagdatei(int n, const std::string& marken, const std::vector<spieltag>& tage) {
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
    d += torbereich() + kartenbereich();  // no goals, no cautions
    for (const zeile& z : tabs[k].first)
      for (int v : {0, z.plpoint, z.ngpoint, z.plgoal, z.nggoal, z.win, z.lost, z.unent, z.games}) d += wort(v);
    for (int r : tabs[k].second) d += wort(r);
  }
  return d;
}

// A match day's pairings and its goal entries by side index, and the
// match-day file of n teams with such days (named "1. Spieltag" ...).
struct tag {
  std::vector<spiel> spiele;
  std::vector<std::pair<int, std::vector<std::string>>> tore;
};
inline std::string spt_bauen(int n, const std::vector<tag>& tage) {
  std::vector<spieltag> st;
  for (size_t k = 0; k < tage.size(); ++k) st.push_back({std::to_string(k + 1) + ". Spieltag", "", "", tage[k].spiele});
  std::string spt = spieltagdatei(n, std::string(static_cast<size_t>(n), ' '), st);
  for (size_t k = 0; k < tage.size(); ++k) {
    std::string t = torbereich(tage[k].tore);
    spt.replace(k * satzgroesse(n) + 226, t.size(), t);
  }
  return spt;
}

// Teams named Team A, Team B ...
inline std::vector<std::string> teams(int n) {
  std::vector<std::string> t;
  for (int i = 0; i < n; ++i) t.push_back(std::string("Team ") + static_cast<char>('A' + i));
  return t;
}

// A season of simple rounds: the teams turned by one each day and paired off.
inline std::vector<spieltag> saison(int n, int tage) {
  std::vector<spieltag> s;
  for (int k = 0; k < tage; ++k) {
    spieltag t{std::to_string(k + 1) + ". Spieltag", "", "", {}};
    for (int i = 0; 2 * i + 1 < n && t.spiele.size() < 9; ++i)
      t.spiele.push_back({(2 * i + k) % n, (2 * i + 1 + k) % n, (k + i) % 4, (k * 3 + i) % 3});
    s.push_back(t);
  }
  return s;
}

// Decisions of court and office for the oracle, counted from 0: a game of
// match day `tag` in pairing slot `slot` awarded t1:t2 (home goals first); a
// team withdrawn, every result of it struck (ab -1), or from match day ab on
// each of its games won by the opponent t1:t2 (the opponent's goals first).
// A withdrawal decides before an awarded game.
struct spielwertung {
  int tag, slot, t1, t2;
};
struct rueckzug_von {
  int team, ab, t1 = 2, t2 = 0;
};

// Game s of match day k in slot `slot` as the decisions count it into *aus; false when it is struck.
inline bool nach_urteilen(const spiel& s, int k, int slot, const std::vector<spielwertung>& wertungen,
                          const std::vector<rueckzug_von>& rueckzuege, spiel* aus) {
  *aus = s;
  for (const rueckzug_von& r : rueckzuege) {
    if (r.team != s.heim && r.team != s.gast) continue;
    if (r.ab < 0) return false;
    if (k < r.ab) continue;
    bool heim_weg = r.team == s.heim;
    aus->t1 = heim_weg ? r.t2 : r.t1;
    aus->t2 = heim_weg ? r.t1 : r.t2;
    return true;
  }
  for (const spielwertung& w : wertungen)
    if (w.tag == k && w.slot == slot) aus->t1 = w.t1, aus->t2 = w.t2;
  return true;
}

// The table of one half of the season (erste: the first): a game belongs to
// the first half when it is the first meeting of its two teams in the order
// of the match days (home or away alike), to the second when it is their
// second, to neither after that; the games count as the decisions say, the
// teams marked "*" not at all; match day by match day as `tabellen` does,
// from zero and team-number order. Points deducted are no game and do not count.
inline tabelle halbserie(int n, const std::string& marken, const std::vector<spieltag>& tage, bool erste,
                         const std::vector<spielwertung>& wertungen = {},
                         const std::vector<rueckzug_von>& rueckzuege = {}) {
  std::vector<std::vector<int>> treffen(n, std::vector<int>(n, 0));
  std::vector<spieltag> halb;
  for (size_t k = 0; k < tage.size(); ++k) {
    spieltag t{tage[k].name, "", "", {}};
    for (size_t i = 0; i < tage[k].spiele.size(); ++i) {
      const spiel& s = tage[k].spiele[i];
      int nr = ++treffen[std::min(s.heim, s.gast)][std::max(s.heim, s.gast)];
      spiel gezaehlt;
      if (nr == (erste ? 1 : 2) &&
          nach_urteilen(s, static_cast<int>(k), static_cast<int>(i), wertungen, rueckzuege, &gezaehlt))
        t.spiele.push_back(gezaehlt);
    }
    halb.push_back(t);
  }
  if (halb.empty()) {
    tabelle leer{std::vector<zeile>(n), std::vector<int>(n)};
    for (int i = 0; i < n; ++i) leer.second[i] = i;
    return leer;
  }
  return tabellen(n, marken, halb).back();
}

}  // namespace liga_bau
