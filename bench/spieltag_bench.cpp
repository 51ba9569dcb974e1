// Speed of the match-day work:
//  - recomputing the tables of the 39 later match days of an 18-team league
//    (the history function), against only reading and writing the same
//    bytes the same way;
//  - entering one match day of 9 pairings through the headless script, one
//    match day after the other over a season of 34: the time per match day
//    at the start and at the end of the season.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <numeric>

#include "../src/league/dateien.h"
#include "../src/league/pfade.h"
#include "../src/league/satz.h"
#include "../src/league/staffel.h"
#include "../src/matchday/saison.h"
#include "../src/matchday/tabelle.h"
#include "../src/platform/dos.h"
#include "../src/shell/untermenues.h"
#include "../tests/liga_bau.h"
#include "../tests/szenario/lauf.h"
#include "../tests/testhilfe.h"

using namespace liga_bau;

namespace {

// A league of 18 teams with `tage` match days in C:\LAUF.*, loaded.
void liga(int tage) {
  datei_schreiben(laufwerk_c() + "/LAUF.STL", staffeldatei("Lauf", teams(18), "", tage));
  datei_schreiben(laufwerk_c() + "/LAUF.SPT", spieltagdatei(18, std::string(18, ' '), saison(18, tage)));
  datei_schreiben(laufwerk_c() + "/LAUF.SPR", spielerdatei(18));
  if (!load_stfl_pfad("C:\\LAUF.STL")) std::abort();
}

template <class F>
double ms(F tun) {
  auto a = std::chrono::steady_clock::now();
  tun();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
}

// What the history function must at least do: for each later record read
// its head and write its table part, plus the previous table once.
void nur_lesen_und_schreiben() {
  nebendatei(sptgname, ".SPT");
  int h;
  dos_oeffnen(sptgname, DOS_LESEN_SCHREIBEN, &h);
  long groesse = bytes_pr_sptg + bytes_pr_tab;
  uint8_t satz[satz_max];
  unsigned n;
  dos_positionieren(h, bytes_pr_sptg, DOS_VOM_ANFANG, nullptr);
  dos_lesen(h, satz, bytes_pr_tab, &n);
  for (int nr = 1; nr < anzsptg; ++nr) {
    dos_positionieren(h, nr * groesse, DOS_VOM_ANFANG, nullptr);
    dos_lesen(h, satz, satz_bem1_ab, &n);
    dos_positionieren(h, nr * groesse + bytes_pr_sptg, DOS_VOM_ANFANG, nullptr);
    dos_schreiben(h, satz, bytes_pr_tab, &n);
  }
  dos_schliessen(h);
}

void TabellenNachrechnen(benchmark::State& s) {
  programm_bereit();
  frisch();
  liga(40);
  std::vector<double> rechnen, boden;
  for (auto _ : s) {
    for (int i = 0; i < 50; ++i) {
      rechnen.push_back(ms([] { tabellen_nachrechnen(1); }));
      boden.push_back(ms(nur_lesen_und_schreiben));
    }
  }
  std::sort(rechnen.begin(), rechnen.end());
  std::sort(boden.begin(), boden.end());
  s.counters["ms_39_tabellen"] = rechnen[rechnen.size() / 2];
  s.counters["ms_nur_lesen_schreiben"] = boden[boden.size() / 2];
  s.counters["verhaeltnis"] = rechnen[rechnen.size() / 2] / boden[boden.size() / 2];
  stfl_flag = 0;
}
BENCHMARK(TabellenNachrechnen)->Iterations(1)->Unit(benchmark::kMillisecond);

// The keys of one match day of 9 pairings, from the submenu's choice to its end.
std::string spieltag_tasten(int k) {
  std::vector<liga_bau::spiel> spiele;
  for (int i = 0; i < 9; ++i) spiele.push_back({(2 * i + k) % 18, (2 * i + 1 + k) % 18, (i + k) % 4, k % 3});
  return "text e\n" + paarungen_tippen(spiele) + "taste F4\ntext j\ntaste F4 2\ntext n\ntext z\n";
}

void SpieltagEingebenUeberEineSaison(benchmark::State& s) {
  programm_bereit();
  frisch();
  std::vector<double> je_tag;
  for (auto _ : s) {
    liga(0);
    for (int k = 0; k < 34; ++k) {
      skript(spieltag_tasten(k));
      je_tag.push_back(ms([] { sptg_menue(); }));
    }
  }
  auto mittel = [&](int von, int bis) {
    return std::accumulate(je_tag.begin() + von, je_tag.begin() + bis, 0.0) / (bis - von);
  };
  s.counters["ms_tage_1_bis_5"] = mittel(0, 5);
  s.counters["ms_tage_30_bis_34"] = mittel(29, 34);
  s.counters["ms_hoechstens"] = *std::max_element(je_tag.begin(), je_tag.end());
  s.counters["spaet_zu_frueh"] = mittel(29, 34) / mittel(0, 5);
  s.counters["gespeichert"] = anzsptg;
  stfl_flag = 0;
}
BENCHMARK(SpieltagEingebenUeberEineSaison)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
