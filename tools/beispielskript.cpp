// Turns the description of the sample league (data/beispiel.txt) into a
// headless script that makes the league through the program's own user
// interface: the league with its teams, each team's player names, then every
// match day with its half-time results, goal scorers and cautions. Beside the
// script it writes what the files made must then hold, for the check of the
// build (tools/beispiel_pruefen.cmake).
//
//   beispielskript BESCHREIBUNG.txt SKRIPT.txt ERWARTUNG.txt
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The program's limits, as its entry screens and files have them.
constexpr int max_teams = 18;
constexpr int max_spieler = 40;     // per team
constexpr int max_namenlaenge = 20;  // characters of a player name
constexpr int max_tore = 15;        // per side and match day
constexpr int max_karten = 13;      // per side and match day
constexpr int max_paare = 9;        // games per match day
constexpr int letzte_minute = 90;
constexpr int halbzeit_minute = 45;

// The goal types in the order of the program's choice list.
const char* const torarten[] = {"Schuss", "Freistoß", "Elfmeter", "Kopfball", "Eigentor"};
constexpr int anz_torarten = 5;
// The caution flags in the order of the caution screen's columns 1 to 4.
const char* const strafen[] = {"gelb", "zeit", "gelbrot", "rot"};

struct tor {
  int seite;        // 0 home, 1 away
  int spieler;      // index in that team's list
  int minute;
  int stand1, stand2;  // the score after the goal
  int art;          // index in torarten
};
struct karte {
  int seite;
  int spieler;
  bool strafe[4];
};
struct spiel {
  int heim, gast;   // team numbers
  int t1, t2;
  int zeile;        // line of the game in the description
  int ht1 = -1, ht2 = -1;
  std::vector<tor> tore;
  std::vector<karte> karten;
};
struct spieltag {
  std::string name, bem1, bem2;
  std::vector<spiel> spiele;
};

std::string ohne_raender(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Characters of a UTF-8 text: every byte but the continuation bytes.
size_t zeichen(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::vector<std::string> woerter(const std::string& s) {
  std::istringstream w(s);
  std::vector<std::string> v;
  for (std::string t; w >> t;) v.push_back(t);
  return v;
}

// A whole decimal number from min to max.
bool zahl(const std::string& s, int min, int max, int* wert) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  int n = std::atoi(s.c_str());
  if (n < min || n > max) return false;
  *wert = n;
  return true;
}

// "a:b" with both from 0 to 99.
bool stand(const std::string& s, int* a, int* b) {
  size_t p = s.find(':');
  return p != std::string::npos && zahl(s.substr(0, p), 0, 99, a) && zahl(s.substr(p + 1), 0, 99, b);
}

struct beschreibung {
  std::string staffel, datei;
  std::vector<std::string> teams;
  std::vector<std::vector<std::string>> spieler;  // per team
  std::vector<spieltag> tage;
};

class leser {
 public:
  leser(const char* datei, beschreibung& b) : datei_(datei), b_(b) {}

  // The whole description; false after a message on stderr.
  bool lesen(std::istream& ein) {
    for (std::string roh; std::getline(ein, roh);) {
      ++nr_;
      std::string z = ohne_raender(roh);
      if (z.empty() || z[0] == '#') continue;
      if (!zeile(z)) return false;
    }
    if (!spiel_abschliessen()) return false;
    if (b_.teams.empty() || b_.staffel.empty() || b_.datei.empty())
      return fehler("staffel, datei und Mannschaften fehlen");
    return true;
  }

 private:
  bool fehler(const std::string& was) const {
    std::fprintf(stderr, "%s:%d: %s\n", datei_, nr_, was.c_str());
    return false;
  }
  bool fehler_bei(int zeile, const std::string& was) const {
    std::fprintf(stderr, "%s:%d: %s\n", datei_, zeile, was.c_str());
    return false;
  }

  int team_von(char c) const {
    int t = c - 'A';
    return t >= 0 && t < static_cast<int>(b_.teams.size()) ? t : -1;
  }

  bool zeile(const std::string& z) {
    std::string wort = z.substr(0, z.find(' '));
    std::string rest = z.size() > wort.size() ? ohne_raender(z.substr(wort.size() + 1)) : "";
    if (wort == "staffel") {
      b_.staffel = rest;
    } else if (wort == "datei") {
      b_.datei = rest;
    } else if (wort == "mannschaft") {
      if (b_.teams.size() == max_teams) return fehler("mehr als 18 Mannschaften");
      if (rest.empty() || zeichen(rest) > 18) return fehler("Mannschaftsname leer oder länger als 18 Zeichen: " + rest);
      b_.teams.push_back(rest);
      b_.spieler.emplace_back();
    } else if (wort == "spieler") {
      return spieler_zeile(rest);
    } else if (wort == "spieltag") {
      if (!spiel_abschliessen()) return false;
      b_.tage.push_back({rest, "", "", {}});
    } else if (wort == "bemerkung" && !b_.tage.empty()) {
      size_t strich = rest.find('|');
      b_.tage.back().bem1 = ohne_raender(rest.substr(0, strich));
      b_.tage.back().bem2 = strich == std::string::npos ? "" : ohne_raender(rest.substr(strich + 1));
    } else if (wort == "halbzeit" || wort == "tor" || wort == "karte") {
      if (!offen_) return fehler(wort + " ohne Spiel davor");
      if (wort == "halbzeit") return halbzeit_zeile(rest);
      if (wort == "tor") return tor_zeile(rest);
      return karte_zeile(rest);
    } else if (z.size() >= 3 && z[1] == '-' && !b_.tage.empty()) {
      return spiel_zeile(z);
    } else {
      return fehler("unbekannte Zeile: " + z);
    }
    return true;
  }

  bool spieler_zeile(const std::string& rest) {
    if (!b_.tage.empty()) return fehler("Spieler nach dem ersten Spieltag");
    int t = rest.size() >= 2 && rest[1] == ' ' ? team_von(rest[0]) : -1;
    if (t < 0) return fehler("Spieler ohne Mannschaft der Staffel: " + rest);
    std::string name = ohne_raender(rest.substr(2));
    if (name.empty()) return fehler("Spielername fehlt");
    if (zeichen(name) > max_namenlaenge) return fehler("Spielername länger als 20 Zeichen: " + name);
    for (unsigned char c : name)
      if (c < 0x20 || c == 0x7F) return fehler("Steuerzeichen im Spielernamen");
    if (b_.spieler[t].size() == max_spieler) return fehler("mehr als 40 Spieler für " + b_.teams[t]);
    b_.spieler[t].push_back(name);
    return true;
  }

  bool spiel_zeile(const std::string& z) {
    if (!spiel_abschliessen()) return false;
    std::vector<std::string> w = woerter(z);
    int h = team_von(z[0]), g = team_von(z[2]);
    spiel s;
    if (w.size() != 2 || w[0].size() != 3 || h < 0 || g < 0 || !stand(w[1], &s.t1, &s.t2))
      return fehler("Spiel ausserhalb der Staffel: " + z);
    if (h == g) return fehler("Mannschaft gegen sich selbst: " + z);
    if (b_.tage.back().spiele.size() == max_paare) return fehler("mehr als 9 Spiele am Spieltag");
    s.heim = h;
    s.gast = g;
    s.zeile = nr_;
    b_.tage.back().spiele.push_back(s);
    offen_ = true;
    return true;
  }

  spiel& aktuell() { return b_.tage.back().spiele.back(); }

  // Side and player number of a goal or caution line; the team's player index.
  bool seite_spieler(const std::string& s, const std::string& n, int* seite, int* spieler) {
    if (s != "H" && s != "G") return fehler("Seite H oder G erwartet: " + s);
    *seite = s == "G";
    int team = *seite ? aktuell().gast : aktuell().heim;
    int anz = static_cast<int>(b_.spieler[team].size());
    int nr;
    if (!zahl(n, 1, max_spieler, &nr) || nr > anz)
      return fehler("Spielernummer " + n + " nicht in der Liste von " + b_.teams[team] + " (" + std::to_string(anz) +
                    " Spieler)");
    *spieler = nr - 1;
    return true;
  }

  bool halbzeit_zeile(const std::string& rest) {
    spiel& s = aktuell();
    if (s.ht1 >= 0) return fehler("Halbzeitergebnis doppelt");
    if (!stand(rest, &s.ht1, &s.ht2)) return fehler("Halbzeitergebnis a:b erwartet: " + rest);
    return true;
  }

  bool tor_zeile(const std::string& rest) {
    std::vector<std::string> w = woerter(rest);
    if (w.size() != 5) return fehler("tor SEITE SPIELER MINUTE STAND TORART erwartet: " + rest);
    spiel& s = aktuell();
    tor t;
    if (!seite_spieler(w[0], w[1], &t.seite, &t.spieler)) return false;
    if (!zahl(w[2], 1, letzte_minute, &t.minute)) return fehler("Minute 1-90 erwartet: " + w[2]);
    if (!s.tore.empty() && t.minute < s.tore.back().minute) return fehler("Tore nicht nach Minuten geordnet");
    if (!stand(w[3], &t.stand1, &t.stand2)) return fehler("Spielstand a:b erwartet: " + w[3]);
    int vor1 = s.tore.empty() ? 0 : s.tore.back().stand1, vor2 = s.tore.empty() ? 0 : s.tore.back().stand2;
    int soll1 = vor1 + (t.seite == 0), soll2 = vor2 + (t.seite == 1);
    if (t.stand1 != soll1 || t.stand2 != soll2)
      return fehler("Spielstand nach dem Tor muss " + std::to_string(soll1) + ":" + std::to_string(soll2) + " sein");
    if ((t.seite == 0 ? soll1 : soll2) > max_tore) return fehler("mehr als 15 Tore einer Mannschaft");
    t.art = -1;
    for (int a = 0; a < anz_torarten; ++a)
      if (w[4] == torarten[a]) t.art = a;
    if (t.art < 0) return fehler("unbekannte Torart: " + w[4]);
    s.tore.push_back(t);
    return true;
  }

  bool karte_zeile(const std::string& rest) {
    std::vector<std::string> w = woerter(rest);
    if (w.size() < 3) return fehler("karte SEITE SPIELER STRAFE... erwartet: " + rest);
    spiel& s = aktuell();
    karte k{};
    if (!seite_spieler(w[0], w[1], &k.seite, &k.spieler)) return false;
    int je_seite = 0;
    for (const karte& a : s.karten) {
      if (a.seite != k.seite) continue;
      ++je_seite;
      if (a.spieler == k.spieler) return fehler("Spieler " + w[1] + " schon verwarnt");
    }
    if (je_seite == max_karten) return fehler("mehr als 13 Verwarnungen einer Mannschaft");
    for (size_t i = 2; i < w.size(); ++i) {
      int f = -1;
      for (int j = 0; j < 4; ++j)
        if (w[i] == strafen[j]) f = j;
      if (f < 0) return fehler("unbekannte Strafe (gelb, zeit, gelbrot, rot): " + w[i]);
      if (k.strafe[f]) return fehler("Strafe doppelt: " + w[i]);
      k.strafe[f] = true;
    }
    s.karten.push_back(k);
    return true;
  }

  // The checks that need the whole game: its goals against its result, its half-time.
  bool spiel_abschliessen() {
    if (!offen_) return true;
    offen_ = false;
    const spiel& s = aktuell();
    int n1 = 0, n2 = 0, h1 = 0, h2 = 0;
    for (const tor& t : s.tore) {
      (t.seite == 0 ? n1 : n2) += 1;
      if (t.minute <= halbzeit_minute) (t.seite == 0 ? h1 : h2) += 1;
    }
    std::string spiel_text = b_.teams[s.heim] + " - " + b_.teams[s.gast];
    if (n1 != s.t1 || n2 != s.t2)
      return fehler_bei(s.zeile, "Tore " + std::to_string(n1) + ":" + std::to_string(n2) + " passen nicht zum Ergebnis " +
                                     std::to_string(s.t1) + ":" + std::to_string(s.t2) + " (" + spiel_text + ")");
    if (s.ht1 >= 0 && (s.ht1 != h1 || s.ht2 != h2))
      return fehler_bei(s.zeile, "Halbzeitergebnis " + std::to_string(s.ht1) + ":" + std::to_string(s.ht2) +
                                     ", die Tore bis zur 45. Minute ergeben " + std::to_string(h1) + ":" +
                                     std::to_string(h2) + " (" + spiel_text + ")");
    return true;
  }

  const char* datei_;
  beschreibung& b_;
  int nr_ = 0;
  bool offen_ = false;  // a game whose lines may follow
};

std::string taste(const char* name, int mal = 1) {
  if (mal <= 0) return "";
  return std::string("taste ") + name + (mal > 1 ? " " + std::to_string(mal) : "") + "\n";
}

std::string text(const std::string& t) { return "text " + t + "\n"; }

// Moves the highlight of a choice list (players, goal types) from *von to nach.
std::string hinbewegen(int* von, int nach) {
  std::string s = nach > *von ? taste("PgDn", nach - *von) : taste("PgUp", *von - nach);
  *von = nach;
  return s;
}

// The player names of every team: each team chosen from the main menu, its
// names typed one per position, the list confirmed.
std::string spielernamen(const beschreibung& b) {
  std::string s;
  for (size_t t = 0; t < b.teams.size(); ++t) {
    if (b.spieler[t].empty()) continue;
    s += text("m") + taste("PgDn", static_cast<int>(t)) + taste("Enter");
    for (const std::string& n : b.spieler[t]) s += text(n) + taste("Enter");
    s += taste("F5") + text("j");
  }
  return s;
}

// The goal stage: per game the home screen (half-time, then its goals), the
// away screen (its goals), Alt-W on to the next; F4 at the end.
std::string tore_eingeben(const spieltag& tag) {
  std::string s;
  for (size_t i = 0; i < tag.spiele.size(); ++i) {
    const spiel& p = tag.spiele[i];
    for (int seite = 0; seite < 2; ++seite) {
      if (seite == 0 && p.ht1 >= 0)
        s += text(std::to_string(p.ht1)) + taste("Tab") + text(std::to_string(p.ht2));
      int markiert = 0, art = 0;  // both highlights start at the top on each screen
      for (const tor& t : p.tore) {
        if (t.seite != seite) continue;
        s += taste("Enter");  // from the half-time fields into entry 0, then on to the next entry
        s += hinbewegen(&markiert, t.spieler) + taste("Ins") + taste("Tab") + text(std::to_string(t.minute)) +
             taste("Tab") + text(std::to_string(t.stand1)) + taste("Tab") + text(std::to_string(t.stand2)) +
             taste("Tab") + hinbewegen(&art, t.art) + taste("Ins");
      }
      if (i + 1 < tag.spiele.size() || seite == 0) s += taste("Alt-W");
    }
  }
  return s + taste("F4");
}

// The caution stage: per screen each caution's player, then its flags to the right.
std::string karten_eingeben(const spieltag& tag) {
  std::string s;
  for (size_t i = 0; i < tag.spiele.size(); ++i) {
    const spiel& p = tag.spiele[i];
    for (int seite = 0; seite < 2; ++seite) {
      int markiert = 0;
      bool erste = true;
      for (const karte& k : p.karten) {
        if (k.seite != seite) continue;
        if (!erste) s += taste("Down");
        erste = false;
        s += hinbewegen(&markiert, k.spieler) + taste("Ins");
        int spalte = 0;
        for (int f = 0; f < 4; ++f)
          if (k.strafe[f]) {
            s += taste("Right", f + 1 - spalte) + taste("Ins");
            spalte = f + 1;
          }
        s += taste("Left", spalte);
      }
      if (i + 1 < tag.spiele.size() || seite == 0) s += taste("Alt-W");
    }
  }
  return s + taste("F4");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "Aufruf: beispielskript BESCHREIBUNG.txt SKRIPT.txt ERWARTUNG.txt\n");
    return 2;
  }
  std::ifstream ein(argv[1]);
  if (!ein) {
    std::fprintf(stderr, "%s:0: nicht lesbar\n", argv[1]);
    return 1;
  }
  beschreibung b;
  if (!leser(argv[1], b).lesen(ein)) return 1;

  std::string s = "# Gemacht von tools/beispielskript aus data/beispiel.txt\n" + taste("Enter") + text("n");
  for (size_t i = 0; i < b.teams.size(); ++i) s += text(b.teams[i]) + (i + 1 < b.teams.size() ? taste("Enter") : "");
  s += taste("F5") + text("j") + text(b.staffel) + taste("Enter") + text("j") + text(b.datei) + taste("Enter");
  s += spielernamen(b);
  for (const spieltag& t : b.tage) {
    s += text("s") + text("e");
    for (const spiel& p : t.spiele)
      s += text(std::string(1, static_cast<char>('A' + p.heim))) + taste("Tab") +
           text(std::string(1, static_cast<char>('A' + p.gast))) + taste("Tab") + text(std::to_string(p.t1)) +
           taste("Tab") + text(std::to_string(p.t2)) + taste("Enter");
    s += taste("Alt-P") + text(t.name) + taste("Esc");
    if (!t.bem1.empty() || !t.bem2.empty())
      s += taste("Alt-B") + text(t.bem1) + taste("Enter") + text(t.bem2) + taste("Esc");
    s += taste("F4") + text("j");
    s += tore_eingeben(t) + karten_eingeben(t);
    s += text("n") + text("z");
  }
  s += "ende\n";
  std::ofstream aus(argv[2], std::ios::binary);
  aus << s;
  aus.close();
  if (!aus) {
    std::fprintf(stderr, "%s:0: nicht schreibbar\n", argv[2]);
    return 1;
  }

  // What the files must hold afterwards: counts only, one kind a line.
  std::string e = "mannschaften " + std::to_string(b.teams.size()) + "\nspieltage " + std::to_string(b.tage.size()) +
                  "\nspieler";
  for (const auto& l : b.spieler) e += " " + std::to_string(l.size());
  e += "\ntore";
  for (const spieltag& t : b.tage) {
    size_t n = 0;
    for (const spiel& p : t.spiele) n += p.tore.size();
    e += " " + std::to_string(n);
  }
  e += "\nkarten";
  for (const spieltag& t : b.tage) {
    size_t n = 0;
    for (const spiel& p : t.spiele) n += p.karten.size();
    e += " " + std::to_string(n);
  }
  e += "\n";
  std::ofstream erw(argv[3], std::ios::binary);
  erw << e;
  erw.close();
  if (!erw) {
    std::fprintf(stderr, "%s:0: nicht schreibbar\n", argv[3]);
    return 1;
  }
  return 0;
}
