// Speed of the match-day work:
//  - correcting a result of match day 1 of an 18-team league of 40 match
//    days (its record and all 40 tables written anew, durably), against
//    writing the same bytes once with the same flushes;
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
#include "../src/league/spieltagdatei.h"
#include "../src/league/staffel.h"
#include "../src/matchday/korrektur.h"
#include "../src/matchday/saison.h"
#include "../src/matchday/tabelle.h"
#include "../src/platform/dos.h"
#include "../src/shell/untermenues.h"
#include "../tests/liga_bau.h"
#include "../tests/szenario/lauf.h"
#include "../tests/testhilfe.h"
#include "messen.h"

using namespace liga_bau;

namespace {

// A league of 18 teams with `tage` match days in C:\LAUF.*, loaded.
void liga(int tage) {
  datei_schreiben(laufwerk_c() + "/LAUF.STL", staffeldatei("Lauf", teams(18), "", tage));
  datei_schreiben(laufwerk_c() + "/LAUF.SPT", spieltagdatei(18, std::string(18, ' '), saison(18, tage)));
  datei_schreiben(laufwerk_c() + "/LAUF.SPR", spielerdatei(18));
  if (!load_stfl_pfad("C:\\LAUF.STL")) std::abort();
}

// The floor of a correction: the same bytes of the whole match-day file
// written once with the same flushes (a new file, synced, renamed over the
// old one, the folder synced).
void nur_schreiben(const std::string& bytes) {
  nebendatei(sptgname, ".SPT");
  if (!dos_ganz_ersetzen(sptgname, bytes.data(), static_cast<unsigned>(bytes.size()))) std::abort();
}

// Correcting the result of match day 1 of 40: the record rewritten, the
// tables of all 40 computed again, the match-day file replaced durably.
void ErgebnisVonSpieltag1Korrigieren(benchmark::State& s) {
  programm_bereit();
  frisch();
  liga(40);
  std::vector<double> korrigieren, boden;
  int tore = 0;
  for (auto _ : s) {
    for (int i = 0; i < 30; ++i) {
      kor_sptgnr = 0;
      load_ausw_sptg(0);
      vortag_laden(0);
      sptginh[0].ergb1 = static_cast<int16_t>(++tore % 10);
      korrigieren.push_back(ms([] {
        if (!save_kor_tab()) std::abort();
      }));
      std::string bytes = datei_lesen(laufwerk_c() + "/LAUF.SPT");
      boden.push_back(ms([&] { nur_schreiben(bytes); }));
    }
  }
  std::sort(korrigieren.begin(), korrigieren.end());
  std::sort(boden.begin(), boden.end());
  s.counters["ms_korrektur"] = korrigieren[korrigieren.size() / 2];
  s.counters["ms_nur_schreiben"] = boden[boden.size() / 2];
  s.counters["verhaeltnis"] = korrigieren[korrigieren.size() / 2] / boden[boden.size() / 2];
  stfl_flag = 0;
}
BENCHMARK(ErgebnisVonSpieltag1Korrigieren)->Iterations(1)->Unit(benchmark::kMillisecond);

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
