// Speed of what is still possible (every counted team's best and worst
// final place and its marks) over double round robins of 6 to 18 teams
// (34 match days for 18), with results drawn from a fixed seed for teams of
// equal strength, so that the tables stay close:
//  - the whole season: the state after every match day, as the season's
//    export needs them; beside it the slowest single match day of it;
//  - the slowest match day of 40 such seasons of 18 teams, found once and
//    then measured on its own;
// each against the floor of the tables of every match day of the same season
// (the counted games added and ranked match day by match day).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "../src/matchday/moeglich.h"
#include "../src/matchday/tabelle.h"
#include "messen.h"

namespace {

// A double round robin of n teams (n even), the second half the first with
// home and away swapped; results of teams of equal strength.
std::vector<spieltag_kopf> saison(int n, unsigned seed) {
  std::mt19937 zufall(seed);
  std::vector<int> kreis(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) kreis[static_cast<size_t>(i)] = i;
  std::vector<spieltag_kopf> hin;
  for (int runde = 0; runde < n - 1; ++runde) {
    spieltag_kopf k{};
    k.anz_paar = n / 2;
    for (int i = 0; i < 9; ++i) k.paare[i] = {-1, -1, -1, -1, -1, -1};
    for (int i = 0; i < n / 2; ++i) {
      int a = kreis[static_cast<size_t>(i)], b = kreis[static_cast<size_t>(n - 1 - i)];
      if ((runde + i) % 2) std::swap(a, b);
      k.paare[i] = {static_cast<int16_t>(a), static_cast<int16_t>(b), 0, 0, -1, -1};
    }
    hin.push_back(k);
    std::rotate(kreis.begin() + 1, kreis.end() - 1, kreis.end());
  }
  std::vector<spieltag_kopf> tage = hin;
  for (spieltag_kopf k : hin) {
    for (int i = 0; i < k.anz_paar; ++i) std::swap(k.paare[i].mannr1, k.paare[i].mannr2);
    tage.push_back(k);
  }
  for (spieltag_kopf& k : tage)
    for (int i = 0; i < k.anz_paar; ++i) {
      unsigned w = zufall() % 100;  // 45 home wins, 27 draws, 28 away wins in a hundred
      k.paare[i].ergb1 = static_cast<int16_t>(w < 45 ? 1 + zufall() % 3 : w < 72 ? zufall() % 3 : 0);
      k.paare[i].ergb2 = static_cast<int16_t>(w < 45 ? 0 : w < 72 ? k.paare[i].ergb1 : 1 + zufall() % 2);
    }
  return tage;
}

tabellenregeln regeln(int n) {
  tabellenregeln r;
  r.teams = n;
  return r;
}

// The floor: the table after every match day of the season.
int tabellen(const std::vector<spieltag_kopf>& tage, const tabellenregeln& r) {
  tabellenstand s = leerer_stand();
  for (size_t k = 0; k < tage.size(); ++k) s = tabelle_rechnen(s, tage[k].paare, tage[k].anz_paar, static_cast<int>(k), r);
  return s.rang[0];
}

// The state after every match day (0 to all): the sum of the places, so that nothing is left out.
int alle_staende(const std::vector<spieltag_kopf>& tage, const tabellenregeln& r, double* langsamster = nullptr) {
  int summe = 0;
  for (size_t k = 0; k <= tage.size(); ++k) {
    double t = ms([&] {
      for (const team_moeglich& m : moeglich_nach(tage, static_cast<int>(k), r).teams)
        summe += m.bester_platz + m.schlechtester_platz;
    });
    if (langsamster) *langsamster = std::max(*langsamster, t);
  }
  return summe;
}

void GanzeSaison(benchmark::State& s) {
  int n = static_cast<int>(s.range(0));
  std::vector<spieltag_kopf> tage = saison(n, 26);
  tabellenregeln r = regeln(n);
  std::vector<double> boden, ganz, tag;
  for (auto _ : s) {
    boden.push_back(ms([&] { benchmark::DoNotOptimize(tabellen(tage, r)); }));
    double langsamster = 0;
    ganz.push_back(ms([&] { benchmark::DoNotOptimize(alle_staende(tage, r, &langsamster)); }));
    tag.push_back(langsamster);
  }
  s.counters["spieltage"] = static_cast<double>(tage.size());
  s.counters["ms_saison"] = median(ganz);
  s.counters["ms_langsamster_spieltag"] = median(tag);
  s.counters["ms_tabellen"] = median(boden);
  s.counters["verhaeltnis"] = median(ganz) / std::max(median(boden), 1e-6);
}
BENCHMARK(GanzeSaison)->Arg(6)->Arg(10)->Arg(14)->Arg(18)->Iterations(5)->Unit(benchmark::kMillisecond);

void LangsamsterSpieltag(benchmark::State& s) {
  // the slowest state of 40 seasons, found once
  tabellenregeln r = regeln(18);
  std::vector<spieltag_kopf> schwerste;
  int tag = 0;
  unsigned von = 0;
  double langsam = -1;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::vector<spieltag_kopf> tage = saison(18, seed);
    for (int k = 0; k <= static_cast<int>(tage.size()); ++k) {
      double t = ms([&] { benchmark::DoNotOptimize(moeglich_nach(tage, k, r).teams.size()); });
      if (t > langsam) langsam = t, schwerste = tage, tag = k, von = seed;
    }
  }
  std::vector<double> zeit, boden;
  for (auto _ : s) {
    boden.push_back(ms([&] { benchmark::DoNotOptimize(tabellen(schwerste, r)); }));
    zeit.push_back(ms([&] { benchmark::DoNotOptimize(moeglich_nach(schwerste, tag, r).teams.size()); }));
  }
  s.counters["saison"] = von;
  s.counters["nach_spieltag"] = tag;
  s.counters["ms_spieltag"] = median(zeit);
  s.counters["ms_tabellen"] = median(boden);
  s.counters["verhaeltnis"] = median(zeit) / std::max(median(boden), 1e-6);
}
BENCHMARK(LangsamsterSpieltag)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
