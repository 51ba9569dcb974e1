// What is still possible after a match day.
//
// A team's best place: it wins every open game (nothing else helps it more),
// and the fewest other teams must end above its points. Its worst place: it
// loses every open game, and the most other teams must reach its points.
// Teams that are above (or can no longer get there) whatever happens decide
// their games against the others in the way that hurts the team least (or
// most), so only the games among the teams still open to both outcomes are
// searched, part by part where they fall apart. The search is exact: a depth
// first search over the outcomes of those games, cut by bounds that no
// outcome below a node can beat (counted in halves of a game: a win is a
// whole game to its winner, a draw half to each), the states already tried
// remembered; a flow of those halves tightens the bound at the start, and a
// flow of wins alone and short tries with teams given up find an outcome
// first, so that the search mostly only has to confirm it. Nothing of it
// guesses: every figure is an outcome found and a bound proven.
#include "moeglich.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <string>
#include <unordered_set>
#include <utility>

#include "tabelle.h"

namespace {

using spielpaar = std::pair<int, int>;

// The games among the teams of one part, by the part's own numbers: the
// games of its first team first, so that a team's fate is settled early.
std::vector<spielpaar> geordnet(std::vector<spielpaar> spiele) {
  for (spielpaar& s : spiele)
    if (s.first > s.second) std::swap(s.first, s.second);
  std::sort(spiele.begin(), spiele.end());
  return spiele;
}

// The states of a search whose outcomes have all been tried: a state met
// again (the same game next, every team's points the same as far as they
// still matter) cannot give a better result than the first time. Kept up to a
// bound, so that the memory stays small; past it, states are tried again.
struct gesehen {
  std::unordered_set<std::string> staende;
  std::string schluessel;
  static constexpr size_t hoechstens = 1 << 18;

  // The key of a state: the next game and one byte per team.
  template <class F>
  const std::string& von(size_t g, size_t n, F byte) {
    schluessel.assign(n + 2, '\0');
    schluessel[0] = static_cast<char>(g & 0xFF);
    schluessel[1] = static_cast<char>(g >> 8);
    for (size_t i = 0; i < n; ++i) schluessel[i + 2] = static_cast<char>(byte(static_cast<int>(i)));
    return schluessel;
  }
  bool schon(const std::string& k) const { return staende.count(k) > 0; }
  void merken(const std::string& k) {
    if (staende.size() < hoechstens) staende.insert(k);
  }
};

// The fewest teams of a part that must take more points than their room
// (kappe: the points each may still take from the part's games and stay at
// or below the mark).
struct ueber_der_marke {
  const std::vector<int>& kappe;
  std::vector<spielpaar> spiele;
  std::vector<int> hat, rest;
  int ueber = 0;
  int beste;
  int ziel = 0;                  // no outcome has fewer: the search may stop there
  long knoten = 0, grenze = -1;  // nodes searched; with a limit (>= 0) the search gives up past it
  gesehen erledigt;

  ueber_der_marke(const std::vector<int>& k, std::vector<spielpaar> s)
      : kappe(k), spiele(geordnet(std::move(s))), hat(k.size(), 0), rest(k.size(), 0), beste(static_cast<int>(k.size()) + 1) {
    for (const spielpaar& p : spiele) ++rest[static_cast<size_t>(p.first)], ++rest[static_cast<size_t>(p.second)];
    for (int r : kappe) ueber += r < 0;
    ziel = schranke(0);
  }

  bool drueber(int i) const { return hat[static_cast<size_t>(i)] > kappe[static_cast<size_t>(i)]; }
  // room left per game left (this one counted), in thirds of a point
  int luft(int i) const {
    return 3 * (kappe[static_cast<size_t>(i)] - hat[static_cast<size_t>(i)]) / std::max(1, rest[static_cast<size_t>(i)]);
  }

  // Fewer teams over than this cannot come of the games from g on. Each
  // game among the teams not over goes to them whole: a win whole to its
  // winner for 3 points of room, a draw half to each for 1 point. In halves
  // of a game, a team with room s and k games can take s when s < k (draws),
  // else k and one more for every 2 points beyond (draws turned into wins),
  // at most 2k; a team going over frees at most its 2k halves less what it
  // could take.
  int schranke(size_t g) const {
    size_t n = kappe.size();
    int zwischen = 0;
    int spiele_von[18] = {};
    for (size_t j = g; j < spiele.size(); ++j) {
      int a = spiele[j].first, b = spiele[j].second;
      if (drueber(a) || drueber(b)) continue;
      ++zwischen;
      ++spiele_von[a];
      ++spiele_von[b];
    }
    int fehl = 2 * zwischen;
    int frei[18];
    size_t m = 0;
    for (size_t i = 0; i < n; ++i) {
      int k = spiele_von[i];
      if (k == 0) continue;
      int raum = kappe[i] - hat[i];
      int haelften = raum < k ? raum : k + std::min(k, (raum - k) / 2);
      fehl -= haelften;
      frei[m++] = 2 * k - haelften;
    }
    if (fehl <= 0) return ueber;
    std::sort(frei, frei + m, [](int x, int y) { return x > y; });
    int mehr = 0;
    for (size_t i = 0; i < m && fehl > 0; ++i, ++mehr) fehl -= frei[i];
    return ueber + mehr;  // fehl > 0 after every team: more than the teams there are, no outcome
  }

  void geben(int i, int p, int vorzeichen) {
    bool vorher = drueber(i);
    hat[static_cast<size_t>(i)] += vorzeichen * p;
    ueber += static_cast<int>(drueber(i)) - static_cast<int>(vorher);
  }

  void suchen(size_t g) {
    if (beste <= ziel || (grenze >= 0 && ++knoten > grenze) || schranke(g) >= beste) return;
    if (g == spiele.size()) {
      beste = ueber;
      return;
    }
    int a = spiele[g].first, b = spiele[g].second;
    // a team over its room, or one that stays within it whatever it wins, takes the game
    auto entschieden = [&](int i) {
      return drueber(i) || hat[static_cast<size_t>(i)] + 3 * rest[static_cast<size_t>(i)] <= kappe[static_cast<size_t>(i)];
    };
    std::string stand = erledigt.von(g, kappe.size(), [&](int i) {
      return drueber(i) ? 255 : entschieden(i) ? 254 : std::min(hat[static_cast<size_t>(i)], 253);
    });
    if (erledigt.schon(stand)) return;
    int ausgang[3][2] = {{3, 0}, {1, 1}, {0, 3}};
    int anz = 3;
    if (entschieden(a)) {
      anz = 1;
    } else if (entschieden(b)) {
      ausgang[0][0] = 0, ausgang[0][1] = 3, anz = 1;
    } else {
      if (luft(b) > luft(a)) std::swap(ausgang[0], ausgang[2]);  // the win first to the team with more room for its games
      if (std::max(luft(a), luft(b)) < 6) std::swap(ausgang[0], ausgang[1]);  // neither can take much: a draw first
    }
    --rest[static_cast<size_t>(a)], --rest[static_cast<size_t>(b)];
    for (int k = 0; k < anz && beste > ueber; ++k) {
      geben(a, ausgang[k][0], 1), geben(b, ausgang[k][1], 1);
      suchen(g + 1);
      geben(a, ausgang[k][0], -1), geben(b, ausgang[k][1], -1);
    }
    ++rest[static_cast<size_t>(a)], ++rest[static_cast<size_t>(b)];
    erledigt.merken(stand);
  }
};

// The most teams of a part that can each take at least the points they need
// (bedarf, at least 1) from the part's games.
struct bis_zur_marke {
  const std::vector<int>& bedarf;
  std::vector<spielpaar> spiele;
  std::vector<int> hat, rest;
  int erreicht = 0;
  int beste = -1;
  int ziel = 0;                  // no outcome has more: the search may stop there
  long knoten = 0, grenze = -1;  // nodes searched; with a limit (>= 0) the search gives up past it
  gesehen erledigt;

  bis_zur_marke(const std::vector<int>& b, std::vector<spielpaar> s)
      : bedarf(b), spiele(geordnet(std::move(s))), hat(b.size(), 0), rest(b.size(), 0) {
    for (const spielpaar& p : spiele) ++rest[static_cast<size_t>(p.first)], ++rest[static_cast<size_t>(p.second)];
    ziel = schranke(0);
  }

  bool da(int i) const { return hat[static_cast<size_t>(i)] >= bedarf[static_cast<size_t>(i)]; }
  bool verloren(int i) const {
    return hat[static_cast<size_t>(i)] + 3 * rest[static_cast<size_t>(i)] < bedarf[static_cast<size_t>(i)];
  }
  // points still needed per game left (this one counted), in thirds of a point
  int druck(int i) const {
    return 3 * (bedarf[static_cast<size_t>(i)] - hat[static_cast<size_t>(i)]) / std::max(1, rest[static_cast<size_t>(i)]);
  }

  // More teams than this cannot get there from the games from g on. Each of
  // those games gives at most one whole game to the teams still short: a win
  // whole to its winner (3 points), a draw half to each (1 point). A team
  // short of d points needs, in halves of a game, 2 for every 3 points and
  // 1 more for a last point, 2 for the last two; the cheapest first.
  int schranke(size_t g) const {
    size_t n = bedarf.size();
    int kosten[18];
    size_t m = 0;
    for (size_t i = 0; i < n; ++i)
      if (!da(static_cast<int>(i)) && !verloren(static_cast<int>(i))) {
        int d = bedarf[i] - hat[i];
        kosten[m++] = 2 * (d / 3) + d % 3;
      }
    int haelften = 0;
    for (size_t j = g; j < spiele.size(); ++j) {
      int a = spiele[j].first, b = spiele[j].second;
      if ((!da(a) && !verloren(a)) || (!da(b) && !verloren(b))) haelften += 2;
    }
    std::sort(kosten, kosten + m);
    int mehr = 0;
    for (size_t i = 0; i < m && haelften >= kosten[i]; ++i, ++mehr) haelften -= kosten[i];
    return erreicht + mehr;
  }

  void geben(int i, int p, int vorzeichen) {
    bool vorher = da(i);
    hat[static_cast<size_t>(i)] += vorzeichen * p;
    erreicht += static_cast<int>(da(i)) - static_cast<int>(vorher);
  }

  void suchen(size_t g) {
    if (beste >= ziel || (grenze >= 0 && ++knoten > grenze)) return;
    if (g == spiele.size()) {
      beste = std::max(beste, erreicht);
      return;
    }
    if (schranke(g) <= beste) return;
    std::string stand = erledigt.von(g, bedarf.size(), [&](int i) {
      return da(i) ? 255 : verloren(i) ? 254 : std::min(hat[static_cast<size_t>(i)], 253);
    });
    if (erledigt.schon(stand)) return;
    int a = spiele[g].first, b = spiele[g].second;
    int ausgang[3][2] = {{3, 0}, {1, 1}, {0, 3}};
    int anz = 3;
    // a team there already, or one that cannot get there, gives the game away
    if (da(a) || verloren(a)) {
      ausgang[0][0] = 0, ausgang[0][1] = 3, anz = 1;
    } else if (da(b) || verloren(b)) {
      anz = 1;
    } else if (druck(b) > druck(a)) {
      std::swap(ausgang[0], ausgang[2]);  // the win first to the team that needs more from each game
    }
    --rest[static_cast<size_t>(a)], --rest[static_cast<size_t>(b)];
    for (int k = 0; k < anz; ++k) {
      geben(a, ausgang[k][0], 1), geben(b, ausgang[k][1], 1);
      suchen(g + 1);
      geben(a, ausgang[k][0], -1), geben(b, ausgang[k][1], -1);
    }
    ++rest[static_cast<size_t>(a)], ++rest[static_cast<size_t>(b)];
    erledigt.merken(stand);
  }
};

// How many of the games can be given to one of their teams each, no team
// more than soll: a flow of games to teams with room left, where a game is
// taken by a full team when that team can pass one of its games on to
// another with room. It stops once every team has its soll.
int zuteilbar(const std::vector<int>& soll, const std::vector<spielpaar>& spiele) {
  size_t n = soll.size();
  std::vector<int> sieger(spiele.size(), -1), hat(n, 0);
  std::vector<std::vector<int>> spiele_von(n);
  for (size_t j = 0; j < spiele.size(); ++j) {
    spiele_von[static_cast<size_t>(spiele[j].first)].push_back(static_cast<int>(j));
    spiele_von[static_cast<size_t>(spiele[j].second)].push_back(static_cast<int>(j));
  }
  std::vector<char> besucht(n);
  auto geben = [&](int j, int t) {
    if (sieger[static_cast<size_t>(j)] >= 0) --hat[static_cast<size_t>(sieger[static_cast<size_t>(j)])];
    sieger[static_cast<size_t>(j)] = t;
    ++hat[static_cast<size_t>(t)];
  };
  auto zuteilen = [&](auto& selbst, int j) -> bool {
    for (int t : {spiele[static_cast<size_t>(j)].first, spiele[static_cast<size_t>(j)].second}) {
      if (besucht[static_cast<size_t>(t)]) continue;
      besucht[static_cast<size_t>(t)] = 1;
      if (hat[static_cast<size_t>(t)] < soll[static_cast<size_t>(t)]) {
        geben(j, t);
        return true;
      }
      for (int j2 : spiele_von[static_cast<size_t>(t)])
        if (j2 != j && sieger[static_cast<size_t>(j2)] == t && selbst(selbst, j2)) {
          geben(j, t);
          return true;
        }
    }
    return false;
  };
  int fehlt = 0, gegeben = 0;
  for (size_t i = 0; i < n; ++i) fehlt += soll[i];
  for (size_t j = 0; j < spiele.size() && fehlt > 0; ++j) {
    std::fill(besucht.begin(), besucht.end(), 0);
    if (zuteilen(zuteilen, static_cast<int>(j))) --fehlt, ++gegeben;
  }
  return gegeben;
}

// Whether wins alone can bring each team the wins it needs (soll).
bool mit_siegen_allein(const std::vector<int>& soll, const std::vector<spielpaar>& spiele) {
  int summe = 0;
  for (int z : soll) summe += z;
  return zuteilbar(soll, spiele) == summe;
}

// A part's teams numbered anew, by a key of each team's value and number of
// games (the smallest first), with their values and games.
struct umgeordnet {
  std::vector<int> werte;
  std::vector<spielpaar> spiele;
};
template <class F>
umgeordnet umordnen(const std::vector<int>& werte, const std::vector<spielpaar>& spiele, F schluessel) {
  size_t n = werte.size();
  std::vector<int> anzahl(n, 0), folge(n), neu(n);
  for (const spielpaar& p : spiele) ++anzahl[static_cast<size_t>(p.first)], ++anzahl[static_cast<size_t>(p.second)];
  std::iota(folge.begin(), folge.end(), 0);
  std::stable_sort(folge.begin(), folge.end(), [&](int x, int y) {
    return schluessel(werte[static_cast<size_t>(x)], anzahl[static_cast<size_t>(x)]) <
           schluessel(werte[static_cast<size_t>(y)], anzahl[static_cast<size_t>(y)]);
  });
  umgeordnet u;
  for (size_t i = 0; i < n; ++i) neu[static_cast<size_t>(folge[i])] = static_cast<int>(i), u.werte.push_back(werte[static_cast<size_t>(folge[i])]);
  for (const spielpaar& p : spiele) u.spiele.push_back({neu[static_cast<size_t>(p.first)], neu[static_cast<size_t>(p.second)]});
  return u;
}

// Nodes a first, quick try may search.
constexpr long versuch_knoten = 20000;

// The fewest teams of a part over their room (ueber_der_marke). First a
// quick try of the outcome the bound allows: the teams that free the most
// going over, as many as the bound says, over from the start, the others
// kept within their room; what it finds is an outcome, and the full search
// then only looks for a better one.
int wenigste_drueber(const std::vector<int>& kappe_gegeben, const std::vector<spielpaar>& spiele_gegeben) {
  // the teams with the least room for their games first, so that a search that fails fails early
  umgeordnet u = umordnen(kappe_gegeben, spiele_gegeben, [](int raum, int k) { return raum - k; });
  const std::vector<int>& kappe = u.werte;
  const std::vector<spielpaar>& spiele = u.spiele;
  size_t n = kappe.size();
  ueber_der_marke voll(kappe, spiele);
  // The bound, tightened while it puts at most one team over: the games, each
  // in two halves, given by a flow to the teams kept within their room, as
  // many halves as each can take; where some stay over, that set cannot stay.
  std::vector<int> anz(n, 0);
  for (const spielpaar& p : spiele) ++anz[static_cast<size_t>(p.first)], ++anz[static_cast<size_t>(p.second)];
  auto bleiben_alle = [&](int ohne) {
    std::vector<int> fassen(n, 0);
    std::vector<spielpaar> haelften;
    for (size_t i = 0; i < n; ++i) {
      int k = anz[i], raum = kappe[i];
      fassen[i] = raum < k ? raum : k + std::min(k, (raum - k) / 2);
    }
    for (const spielpaar& p : spiele)
      if (p.first != ohne && p.second != ohne) haelften.push_back(p), haelften.push_back(p);
    if (ohne >= 0) fassen[static_cast<size_t>(ohne)] = 0;
    return zuteilbar(fassen, haelften) == static_cast<int>(haelften.size());
  };
  if (voll.ziel == 0 && !spiele.empty() && !bleiben_alle(-1)) voll.ziel = 1;
  if (voll.ziel == 1) {
    bool moeglich = false;
    for (int i = 0; i < static_cast<int>(n) && !moeglich; ++i) moeglich = kappe[static_cast<size_t>(i)] < 0 || bleiben_alle(i);
    if (!moeglich) voll.ziel = 2;
  }
  if (voll.ziel > 0) {
    std::vector<int> rest(kappe.size(), 0);
    for (const spielpaar& p : spiele) ++rest[static_cast<size_t>(p.first)], ++rest[static_cast<size_t>(p.second)];
    std::vector<int> reihe(kappe.size());
    std::iota(reihe.begin(), reihe.end(), 0);
    auto frei = [&](int i) {
      int k = rest[static_cast<size_t>(i)], raum = kappe[static_cast<size_t>(i)];
      return 2 * k - (raum < k ? raum : k + std::min(k, (raum - k) / 2));
    };
    std::stable_sort(reihe.begin(), reihe.end(), [&](int x, int y) { return frei(x) > frei(y); });
    std::vector<int> versuch = kappe;
    for (int j = 0; j < voll.ziel && j < static_cast<int>(reihe.size()); ++j) versuch[static_cast<size_t>(reihe[static_cast<size_t>(j)])] = -1;
    ueber_der_marke schnell(versuch, spiele);
    schnell.ziel = voll.ziel;
    schnell.grenze = versuch_knoten;
    schnell.suchen(0);
    voll.beste = schnell.beste;
  }
  voll.suchen(0);
  return voll.beste;
}

// The most teams of a part that reach their mark (bis_zur_marke). First
// quick tries of as many as the bound allows among those that need the
// fewest games, the others given up from the start: among as many as the
// bound, then one more, and so on; what they find is an outcome, and the
// full search then only looks for a better one.
int meiste_dort(const std::vector<int>& bedarf_gegeben, const std::vector<spielpaar>& spiele_gegeben) {
  // the teams with the least to spare first, so that a search that fails fails early
  umgeordnet u = umordnen(bedarf_gegeben, spiele_gegeben, [](int bedarf, int k) { return 3 * k - bedarf; });
  const std::vector<int>& bedarf = u.werte;
  const std::vector<spielpaar>& spiele = u.spiele;
  size_t n = bedarf.size();
  bis_zur_marke voll(bedarf, spiele);
  std::vector<int> reihe(bedarf.size());
  std::iota(reihe.begin(), reihe.end(), 0);
  auto kosten = [&](int i) { return 2 * (bedarf[static_cast<size_t>(i)] / 3) + bedarf[static_cast<size_t>(i)] % 3; };
  std::stable_sort(reihe.begin(), reihe.end(), [&](int x, int y) { return kosten(x) < kosten(y); });
  // The bound, tightened where it leaves out at most two teams: the games,
  // each in two halves, given to the teams of every such set by a flow, as
  // many halves as each needs; no set that gets them cannot reach its marks.
  std::vector<spielpaar> haelften;
  for (const spielpaar& p : spiele) haelften.push_back(p), haelften.push_back(p);
  auto kann_alle = [&](const std::vector<bool>& ohne) {
    std::vector<int> soll(n, 0);
    for (size_t i = 0; i < n; ++i)
      if (!ohne[i]) soll[i] = kosten(static_cast<int>(i));
    return mit_siegen_allein(soll, haelften);
  };
  while (voll.ziel > 0 && static_cast<int>(n) - voll.ziel <= 2) {
    bool moeglich = false;
    std::vector<bool> ohne(n, false);
    if (voll.ziel == static_cast<int>(n)) {
      moeglich = kann_alle(ohne);
    } else if (voll.ziel == static_cast<int>(n) - 1) {
      for (size_t i = 0; i < n && !moeglich; ++i) ohne[i] = true, moeglich = kann_alle(ohne), ohne[i] = false;
    } else {
      for (size_t i = 0; i < n && !moeglich; ++i)
        for (size_t j = i + 1; j < n && !moeglich; ++j)
          ohne[i] = ohne[j] = true, moeglich = kann_alle(ohne), ohne[i] = ohne[j] = false;
    }
    if (moeglich) break;
    --voll.ziel;
  }
  voll.beste = 0;
  // wins alone for the cheapest teams, as many as the bound allows and then fewer
  for (int z = voll.ziel; z > 0; --z) {
    std::vector<int> soll(n, 0);
    for (int j = 0; j < z; ++j) soll[static_cast<size_t>(reihe[static_cast<size_t>(j)])] = (bedarf[static_cast<size_t>(reihe[static_cast<size_t>(j)])] + 2) / 3;
    if (mit_siegen_allein(soll, spiele)) {
      voll.beste = z;
      break;
    }
  }
  for (size_t unter = static_cast<size_t>(std::max(voll.ziel, 0)); unter < reihe.size() && voll.beste < voll.ziel; ++unter) {
    std::vector<int> versuch = bedarf;
    for (size_t j = unter; j < reihe.size(); ++j) versuch[static_cast<size_t>(reihe[j])] = INT_MAX / 2;  // out of reach
    bis_zur_marke schnell(versuch, spiele);
    schnell.ziel = voll.ziel;
    schnell.beste = voll.beste;
    schnell.grenze = versuch_knoten;
    schnell.suchen(0);
    voll.beste = std::max(voll.beste, schnell.beste);
  }
  voll.suchen(0);
  return voll.beste;
}

// The teams of `offen` (index into `im`, which marks the teams still open)
// falling apart into parts with no game between them: per part its teams
// and its games by the part's numbers.
struct teil {
  std::vector<int> teams;
  std::vector<spielpaar> spiele;
};
std::vector<teil> teile(const std::vector<bool>& im, const std::vector<offenes_spiel>& offen) {
  size_t n = im.size();
  std::vector<int> wurzel(n);
  std::iota(wurzel.begin(), wurzel.end(), 0);
  auto finden = [&](int i) {
    while (wurzel[static_cast<size_t>(i)] != i) i = wurzel[static_cast<size_t>(i)] = wurzel[static_cast<size_t>(wurzel[static_cast<size_t>(i)])];
    return i;
  };
  for (const offenes_spiel& s : offen)
    if (im[static_cast<size_t>(s.heim)] && im[static_cast<size_t>(s.gast)]) wurzel[static_cast<size_t>(finden(s.heim))] = finden(s.gast);
  std::vector<int> teil_von(n, -1), nummer(n, -1);
  std::vector<teil> aus;
  for (size_t i = 0; i < n; ++i) {
    if (!im[i]) continue;
    int w = finden(static_cast<int>(i));
    if (teil_von[static_cast<size_t>(w)] < 0) {
      teil_von[static_cast<size_t>(w)] = static_cast<int>(aus.size());
      aus.emplace_back();
    }
    teil& t = aus[static_cast<size_t>(teil_von[static_cast<size_t>(w)])];
    nummer[i] = static_cast<int>(t.teams.size());
    t.teams.push_back(static_cast<int>(i));
  }
  for (const offenes_spiel& s : offen)
    if (im[static_cast<size_t>(s.heim)] && im[static_cast<size_t>(s.gast)])
      aus[static_cast<size_t>(teil_von[static_cast<size_t>(finden(s.heim))])].spiele.push_back(
          {nummer[static_cast<size_t>(s.heim)], nummer[static_cast<size_t>(s.gast)]});
  return aus;
}

// The games of `offen` between two teams that are still open (im).
std::vector<int> spiele_unter(const std::vector<bool>& im, const std::vector<offenes_spiel>& offen) {
  std::vector<int> z(im.size(), 0);
  for (const offenes_spiel& s : offen)
    if (im[static_cast<size_t>(s.heim)] && im[static_cast<size_t>(s.gast)]) ++z[static_cast<size_t>(s.heim)], ++z[static_cast<size_t>(s.gast)];
  return z;
}

// The fewest teams other than t that end above `marke` points, t's games
// won by t (`punkte` its opponents' points without them, `offen` the other games).
int am_wenigsten_darueber(const std::vector<int>& punkte, const std::vector<offenes_spiel>& offen, int t, int marke) {
  size_t n = punkte.size();
  int darueber = 0;
  std::vector<bool> im(n, false);
  for (size_t i = 0; i < n; ++i) {
    if (static_cast<int>(i) == t) continue;
    if (punkte[i] > marke) ++darueber;
    else im[i] = true;
  }
  // Above: it wins its games against the open teams. Safe below even with
  // every open game won: it wins them too. Neither gives the open teams a point.
  for (bool weiter = true; weiter;) {
    weiter = false;
    std::vector<int> z = spiele_unter(im, offen);
    for (size_t i = 0; i < n; ++i)
      if (im[i] && punkte[i] + 3 * z[i] <= marke) im[i] = false, weiter = true;
  }
  for (const teil& p : teile(im, offen)) {
    std::vector<int> kappe;
    for (int i : p.teams) kappe.push_back(marke - punkte[static_cast<size_t>(i)]);
    darueber += wenigste_drueber(kappe, p.spiele);
  }
  return darueber;
}

// The most teams other than t that end on `marke` points or more, t's games
// lost by t (`punkte` its opponents' points with them won).
int am_meisten_bis(const std::vector<int>& punkte, const std::vector<offenes_spiel>& offen, int t, int marke) {
  size_t n = punkte.size();
  std::vector<bool> im(n, false);
  for (size_t i = 0; i < n; ++i) im[i] = static_cast<int>(i) != t && punkte[i] < marke;
  // A team there already, or one that cannot get there, loses its games
  // against the open teams: 3 points for each of them.
  std::vector<int> basis;
  std::vector<bool> da(n, false);
  for (bool weiter = true; weiter;) {
    weiter = false;
    basis = punkte;
    for (const offenes_spiel& s : offen) {
      bool h = im[static_cast<size_t>(s.heim)], g = im[static_cast<size_t>(s.gast)];
      if (h && !g) basis[static_cast<size_t>(s.heim)] += 3;
      if (g && !h) basis[static_cast<size_t>(s.gast)] += 3;
    }
    std::vector<int> z = spiele_unter(im, offen);
    for (size_t i = 0; i < n; ++i) {
      if (!im[i]) continue;
      if (basis[i] >= marke) im[i] = false, da[i] = true, weiter = true;
      else if (basis[i] + 3 * z[i] < marke) im[i] = false, weiter = true;
    }
  }
  int dabei = 0;
  for (size_t i = 0; i < n; ++i) dabei += static_cast<int>(static_cast<int>(i) != t && (punkte[i] >= marke || da[i]));
  for (const teil& p : teile(im, offen)) {
    std::vector<int> bedarf;
    for (int i : p.teams) bedarf.push_back(marke - basis[static_cast<size_t>(i)]);
    dabei += meiste_dort(bedarf, p.spiele);
  }
  return dabei;
}

}  // namespace

std::vector<platzspanne> platzspannen(const std::vector<int>& punkte, const std::vector<offenes_spiel>& offen) {
  size_t n = punkte.size();
  std::vector<platzspanne> aus(n);
  for (size_t t = 0; t < n; ++t) {
    int ti = static_cast<int>(t);
    std::vector<offenes_spiel> andere;
    std::vector<int> mit_siegen = punkte;  // its opponents beating t
    int eigene = 0;
    for (const offenes_spiel& s : offen) {
      if (s.heim == ti || s.gast == ti) {
        ++eigene;
        mit_siegen[static_cast<size_t>(s.heim == ti ? s.gast : s.heim)] += 3;
      } else {
        andere.push_back(s);
      }
    }
    aus[t].bester = 1 + am_wenigsten_darueber(punkte, andere, ti, punkte[t] + 3 * eigene);
    aus[t].schlechtester = 1 + am_meisten_bis(mit_siegen, andere, ti, punkte[t]);
  }
  return aus;
}

moeglich_stand moeglich_nach(const std::vector<spieltag_kopf>& tage, int anzahl, const tabellenregeln& r) {
  moeglich_stand aus;
  int teams = std::clamp(r.teams, 0, 18);
  anzahl = std::clamp(anzahl, 0, static_cast<int>(tage.size()));
  auto gezaehlt = [&](int t) { return t >= 0 && t < teams && r.marken[t] != '*'; };

  int getroffen[18][18] = {};
  // the table after the last of the match days, as every table is computed:
  // its plus points have the deductions up to that match day taken off
  tabellenstand stand = leerer_stand();
  for (int k = 0; k < anzahl; ++k) {
    const spieltag_kopf& tag = tage[static_cast<size_t>(k)];
    int anz = std::clamp(tag.anz_paar, 0, max_paar + 1);
    for (int i = 0; i < anz; ++i) {
      int h = tag.paare[i].mannr1, g = tag.paare[i].mannr2;
      if (gezaehlt(h) && gezaehlt(g) && h != g) ++getroffen[h][g];
    }
    stand = tabelle_rechnen(stand, tag.paare, anz, k, r, nullptr);
  }
  // the deductions of later match days, off the final points only
  std::vector<int> abzug_jetzt = anzahl > 0 ? abzuege_bis(teams, anzahl - 1, r.entscheidungen) : std::vector<int>(static_cast<size_t>(teams), 0);
  std::vector<int> abzug_spaeter = abzuege_bis(teams, INT_MAX, r.entscheidungen);
  for (int t = 0; t < teams; ++t) abzug_spaeter[static_cast<size_t>(t)] -= abzug_jetzt[static_cast<size_t>(t)];

  // the counted teams, numbered 0 .. n - 1 for the places
  std::vector<int> nummer(18, -1), team_von;
  for (int t = 0; t < teams; ++t)
    if (gezaehlt(t)) nummer[static_cast<size_t>(t)] = static_cast<int>(team_von.size()), team_von.push_back(t);
  size_t n = team_von.size();
  std::vector<int> endpunkte(n), offene(n, 0);
  // the games a withdrawal decides, counted into the final table
  std::vector<wertungsspiel> durch_rueckzug;

  std::vector<offenes_spiel> zu_spielen;  // by the counted teams' numbers
  for (int h : team_von)
    for (int g : team_von) {
      if (h == g) continue;
      if (getroffen[h][g] > 1) aus.mehrfach_getroffen = true;
      if (getroffen[h][g] > 0) continue;
      // a withdrawal decides the game: struck, or won by the opponent
      // (a match day past every stored one, where no awarded game lies)
      std::vector<wertungsspiel> entschieden =
          gewertete_spiele({{h, g, 0, 0}}, {-1}, INT_MAX, r.entscheidungen);
      bool zurueckgezogen = false;
      for (const entscheidung& e : r.entscheidungen)
        if (e.art == entscheidungsart::rueckzug && (e.mannschaft == h || e.mannschaft == g)) zurueckgezogen = true;
      if (zurueckgezogen) {
        durch_rueckzug.insert(durch_rueckzug.end(), entschieden.begin(), entschieden.end());
        continue;
      }
      aus.offen.push_back({h, g});
      zu_spielen.push_back({nummer[static_cast<size_t>(h)], nummer[static_cast<size_t>(g)]});
      ++offene[static_cast<size_t>(nummer[static_cast<size_t>(h)])];
      ++offene[static_cast<size_t>(nummer[static_cast<size_t>(g)])];
    }

  tabellenstand ende = tabelle_mit_spielen(stand, durch_rueckzug, teams);
  for (size_t i = 0; i < n; ++i) {
    size_t t = static_cast<size_t>(team_von[i]);
    endpunkte[i] = ende.tab[t].plpoint - abzug_spaeter[t];
  }
  std::vector<platzspanne> plaetze = platzspannen(endpunkte, zu_spielen);
  for (size_t i = 0; i < n; ++i) {
    team_moeglich m;
    int t = team_von[i];
    m.team = t;
    m.punkte = stand.tab[t].plpoint;
    m.max_punkte = endpunkte[i] + 3 * offene[i];
    m.bester_platz = plaetze[i].bester;
    m.schlechtester_platz = plaetze[i].schlechtester;
    m.meister_sicher = m.schlechtester_platz == 1;
    m.abstieg_sicher = n > 1 && m.bester_platz == static_cast<int>(n);
    aus.teams.push_back(m);
  }
  return aus;
}
