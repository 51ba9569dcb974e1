// Writes the leagues on which tools/ausgaben.sh compares two builds, from
// the record layouts alone (tests/liga_bau.h, tests/volle_saison.h), so that
// they do not depend on the program that reads them:
//
//   voll/VOLL.*       the full season: 18 teams, 40 match days, 15 goals and
//                     13 cautions on every side, all 40 names of each team;
//   regeln/REGELN.*   the same with a rule profile (REGELN.WRT) and
//                     decisions (REGELN.ENT): a deduction, an awarded game, a
//                     withdrawal; its stored tables are those of the results
//                     as played, so the program asks to compute them again;
//   umlaute/UMLAUTE.* 8 teams in two rounds, umlauts in the team, player and
//                     match-day names and in the remarks, match days without
//                     remarks, half-time results, goals that add up to the
//                     results and cautions of every kind.
//
//   vollsaison ZIEL
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "../tests/volle_saison.h"

using namespace liga_bau;

namespace {

// UTF-8 text as the program stores it, in code page 437 (the letters used here).
std::string cp437(const std::string& utf8) {
  static const std::pair<const char*, char> zeichen[] = {
      {"ä", '\x84'}, {"ö", '\x94'}, {"ü", '\x81'}, {"Ä", '\x8E'},
      {"Ö", '\x99'}, {"Ü", '\x9A'}, {"ß", '\xE1'}, {"é", '\x82'},
  };
  std::string aus;
  for (size_t i = 0; i < utf8.size();) {
    bool ersetzt = false;
    for (auto& [u, c] : zeichen) {
      std::string s(u);
      if (utf8.compare(i, s.size(), s) == 0) {
        aus += c;
        i += s.size();
        ersetzt = true;
        break;
      }
    }
    if (!ersetzt) aus += utf8[i++];
  }
  return aus;
}

bool schreiben(const std::filesystem::path& pfad, const std::string& inhalt) {
  std::filesystem::create_directories(pfad.parent_path());
  std::ofstream f(pfad, std::ios::binary | std::ios::trunc);
  f << inhalt;
  f.close();
  if (!f) std::fprintf(stderr, "vollsaison: %s nicht geschrieben\n", pfad.string().c_str());
  return static_cast<bool>(f);
}

bool liga_schreiben(const std::filesystem::path& ordner, const std::string& stamm, const liga_dateien& d) {
  return schreiben(ordner / (stamm + ".STL"), d.stl) && schreiben(ordner / (stamm + ".SPT"), d.spt) &&
         schreiben(ordner / (stamm + ".SPR"), d.spr);
}

// The rule profile: the direct comparison first on the places that decide,
// a draw by lot where every criterion is equal (CR LF, as the program writes it).
const char* const profil =
    "# Profil der Vergleichsstaffel\r\n"
    "name: Direkter Vergleich zuerst\r\n"
    "kriterien: punkte, direkter_vergleich, tordifferenz, tore, siege\r\n"
    "plaetze: 1, 2, 3, 16, 17, 18\r\n"
    "gleichstand: Los\r\n";

// A deduction from match day 12, an awarded game of match day 7, a team
// withdrawn from match day 15 on.
const char* const entscheidungen =
    "abzug: datum=14.03.2026; ab=12; mannschaft=5; punkte=3; grund=Nichtantreten\r\n"
    "wertung: datum=02.04.2026; spieltag=7; paarung=3; ergebnis=2:0; grund=Spieler ohne Spielrecht\r\n"
    "rueckzug: datum=20.04.2026; mannschaft=9; ab=15; ergebnis=2:0; grund=Rückzug vom Spielbetrieb\r\n";

// ---- the league with umlauts

constexpr int u_teams = 8, u_spieler = 14;

const char* const u_namen[u_teams] = {
    "SV Grünwiese",   "FC Möhrenfeld", "TuS Überau",     "Blau-Weiß Ährental",
    "SC Ölbachtal",   "FV Süßbrunn",   "TSV Größenbach", "Eintracht Bärenau",
};
const char* const u_vornamen[] = {"Jürgen", "Sören", "Björn", "Jörg", "Günther", "Ömer", "Käthe", "Rüdiger",
                                  "Bärbel", "Hans-Jörg", "André", "Lütje", "Örjan", "Heinz-Günter"};
const char* const u_nachnamen[] = {"Müller", "Weiß", "Köhler", "Schäfer", "Löw", "Größer", "Jäger",
                                   "Hößl", "Dürr", "Bäumler", "Ühlein", "Öztürk", "Strauß", "Fuß"};

// A small generator of its own, so that every build of the tool writes the same season.
struct zufall {
  unsigned z = 20260815;
  int naechste(int n) {
    z = z * 1103515245u + 12345u;
    return static_cast<int>((z >> 16) % static_cast<unsigned>(n));
  }
};

// The names of each team's players: first and last names in turn, 20 characters at most.
std::vector<std::string> u_spielernamen(int team) {
  std::vector<std::string> n;
  for (int i = 0; i < u_spieler; ++i) {
    std::string vor = u_vornamen[(i + team) % 14];
    n.push_back(cp437(vor + " " + u_nachnamen[(3 * i + 5 * team) % 14]).substr(0, 20));
  }
  return n;
}

// Two rounds by the circle method: team 7 stays, the others turn; the second
// round with home and away exchanged.
std::vector<std::vector<std::pair<int, int>>> u_runden() {
  std::vector<std::vector<std::pair<int, int>>> r;
  for (int k = 0; k < u_teams - 1; ++k) {
    std::vector<std::pair<int, int>> tag;
    int fest = u_teams - 1, gegner = k;
    tag.push_back(k % 2 ? std::make_pair(fest, gegner) : std::make_pair(gegner, fest));
    for (int i = 1; i < u_teams / 2; ++i) {
      int a = (k + i) % (u_teams - 1), b = (k - i + u_teams - 1) % (u_teams - 1);
      tag.push_back({a, b});
    }
    r.push_back(tag);
  }
  for (int k = 0; k < u_teams - 1; ++k) {
    std::vector<std::pair<int, int>> tag;
    for (auto [h, g] : r[static_cast<size_t>(k)]) tag.push_back({g, h});
    r.push_back(tag);
  }
  return r;
}

liga_dateien umlaute() {
  zufall z;
  auto runden = u_runden();
  const std::vector<std::pair<std::string, std::string>> bemerkungen = {
      {"Spielausfall in Größenbach: Schnee", "Nachholspiel am Dienstag, 19 Uhr, Sportplatz Süd"},
      {"", ""},
      {"Zuschauerrekord in Überau", ""},
      {"", "Ärger über den Schiedsrichter, Einspruch geprüft"},
      {"", ""},
      {"Flutlicht in Ölbachtal ausgefallen", "Spiel nach 70 Minuten fortgesetzt"},
  };
  std::vector<spieltag> tage;
  std::vector<std::vector<std::pair<int, int>>> halbzeiten;
  std::vector<std::vector<std::pair<int, std::vector<std::string>>>> tore, karten;
  for (size_t k = 0; k < runden.size(); ++k) {
    std::string name = std::to_string(k + 1) + (k < 7 ? ". Spieltag Hinrunde" : ". Spieltag Rückrunde");
    if (k == 3) name = "4. Spieltag (März, Nachholtag)";
    const auto& bem = bemerkungen[k % bemerkungen.size()];
    spieltag t{cp437(name), cp437(bem.first), cp437(bem.second), {}};
    std::vector<std::pair<int, int>> hz;
    std::vector<std::pair<int, std::vector<std::string>>> tk, kk;
    for (size_t i = 0; i < runden[k].size(); ++i) {
      auto [h, g] = runden[k][i];
      int t1 = z.naechste(5), t2 = z.naechste(4);
      t.spiele.push_back({h, g, t1, t2});
      // the goals in minute order, each side's own scorers; the running score after each
      std::vector<std::pair<int, int>> folge;  // minute, side
      for (int n = 0; n < t1; ++n) folge.push_back({1 + z.naechste(90), 0});
      for (int n = 0; n < t2; ++n) folge.push_back({1 + z.naechste(90), 1});
      std::sort(folge.begin(), folge.end());
      std::vector<std::string> heim_tore, gast_tore;
      int s1 = 0, s2 = 0, h1 = 0, h2 = 0;
      for (auto [min, seite] : folge) {
        (seite == 0 ? s1 : s2)++;
        if (min <= 45) (seite == 0 ? h1 : h2)++;
        std::string e = tor(z.naechste(u_spieler), std::to_string(s1), std::to_string(s2),
                            minute(std::to_string(min)), z.naechste(5));
        (seite == 0 ? heim_tore : gast_tore).push_back(e);
      }
      hz.push_back({h1, h2});
      if (!heim_tore.empty()) tk.push_back({static_cast<int>(2 * i), heim_tore});
      if (!gast_tore.empty()) tk.push_back({static_cast<int>(2 * i + 1), gast_tore});
      // cautions: a yellow card on most sides, now and then a time penalty,
      // a second yellow or a red one
      for (int seite = 0; seite < 2; ++seite) {
        std::vector<std::string> v;
        int n = z.naechste(4);
        for (int c = 0; c < n; ++c) {
          int w = z.naechste(10);
          v.push_back(karte(z.naechste(u_spieler), w < 7, w == 7, w == 8, w == 9));
        }
        if (!v.empty()) kk.push_back({static_cast<int>(2 * i) + seite, v});
      }
    }
    tage.push_back(t);
    halbzeiten.push_back(hz);
    tore.push_back(tk);
    karten.push_back(kk);
  }
  std::vector<std::string> teams;
  for (const char* n : u_namen) teams.push_back(cp437(n));
  std::string spt = spieltagdatei(u_teams, std::string(u_teams, ' '), tage);
  for (size_t k = 0; k < tage.size(); ++k) {
    size_t ab = k * satzgroesse(u_teams);
    for (size_t i = 0; i < halbzeiten[k].size(); ++i)  // a pairing: teams, goals, half-time goals
      spt.replace(ab + 33 + 12 * i + 8, 4, wort(halbzeiten[k][i].first) + wort(halbzeiten[k][i].second));
    std::string t = torbereich(tore[k]), v = kartenbereich(karten[k]);
    spt.replace(ab + satz_tore, t.size(), t);
    spt.replace(ab + satz_karten, v.size(), v);
  }
  std::string spr;
  for (int t = 0; t < u_teams; ++t) spr += spielersatz(u_spielernamen(t));
  return {staffeldatei(cp437("Kreisklasse Süd Öhrwald"), teams, "", static_cast<int>(tage.size())), spt, spr};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: vollsaison ZIEL\n");
    return 2;
  }
  std::filesystem::path ziel = argv[1];
  bool gut = liga_schreiben(ziel / "voll", "VOLL", volle_saison("Volle Saison", true));
  liga_dateien regeln = volle_saison("Regeln", true);
  gut = gut && liga_schreiben(ziel / "regeln", "REGELN", regeln) && schreiben(ziel / "regeln" / "REGELN.WRT", profil) &&
        schreiben(ziel / "regeln" / "REGELN.ENT", cp437(entscheidungen));
  gut = gut && liga_schreiben(ziel / "umlaute", "UMLAUTE", umlaute());
  return gut ? 0 : 1;
}
