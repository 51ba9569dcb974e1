// Speed of the scorer statistics over a league of 18 teams and 40 match
// days whose goal blocks are all full (15 entries on every side):
//  - the league's scorer list, from the call until the list stands on the
//    screen (its key wait), and until it has been left with Esc;
//  - the chart of one team's goals by minute, from the call (team chosen
//    with Ins) until the chart stands, and until it has been left with Esc;
// each against only reading the match-day file once, record by record,
// through the same file layer. Two parts of them are reported beside: the
// lists' own reading of the 40 match days (their goal entries), and the
// screen saved and restored once, as every view does around itself.
//
// The moment a view stands: the script lets virtual time pass at its key
// wait, so a tick runs there; the tick handler below notes the time of the
// first. No tick runs before it (no message, no delay on the way).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../src/league/dateien.h"
#include "../src/league/pfade.h"
#include "../src/league/satz.h"
#include "../src/league/staffel.h"
#include "../src/matchday/saisonwerte.h"
#include "../src/platform/dos.h"
#include "../src/platform/skript.h"
#include "../src/platform/uhr.h"
#include "../src/ui/fenster.h"
#include "../src/views/torgrafiken.h"
#include "../src/views/torschuetzen.h"
#include "volle_liga.h"
#include "../tests/testhilfe.h"
#include "messen.h"


namespace {


// No figure from a run that went wrong (exit, so that the temporary drive goes).
[[noreturn]] void aufgeben(const std::string& warum) {
  std::fprintf(stderr, "bench_statistik: %s\n", warum.c_str());
  std::exit(1);
}

// The full league, loaded.
void liga() {
  volle_liga_schreiben(false);
  if (!load_stfl_pfad("C:\\LAUF.STL")) aufgeben("die Staffel lädt nicht");
}

// The floor: the match-day file opened, each of its records read whole, closed.
void nur_lesen() {
  nebendatei(sptgname, ".SPT");
  int h;
  if (!dos_oeffnen(sptgname, DOS_LESEN, &h)) aufgeben("die Spieltagdatei öffnet nicht");
  static unsigned char satz[satz_max];
  unsigned gelesen = 0, summe = 0;
  for (int k = 0; k < anzsptg; ++k) {
    if (!dos_lesen(h, satz, bytes_pr_sptg + bytes_pr_tab, &gelesen) || gelesen != bytes_pr_sptg + bytes_pr_tab)
      aufgeben("ein Satz der Spieltagdatei fehlt");
    summe += satz[0];
  }
  dos_schliessen(h);
  benchmark::DoNotOptimize(summe);
}

// The 40 match days read as the lists read them, in one series.
void spieltage_lesen() {
  std::vector<spieltagstore> tage;
  if (!saisontore_lesen(&tage)) aufgeben("die Spieltagdatei öffnet nicht");
  for (const spieltagstore& t : tage)
    if (!t.gelesen) aufgeben("ein Spieltag ist nicht lesbar");
}

uhr_t::time_point gezeigt;  // the time of a run's first tick
int ticks = 0;
tick_handler vorher = nullptr;
void tick_mit_zeit() {
  if (ticks++ == 0) gezeigt = uhr_t::now();
  if (vorher) vorher();
}

// A view run with its script; a view that waits for more keys (a message
// instead of the screen) or leaves keys unused gives no figure.
// With "warte 60" before its Esc: the milliseconds until it stood, and
// until it was left.
struct zeiten {
  double gezeigt, verlassen;
};
template <class F>
zeiten laufen(const std::string& tasten, F ansicht, const char* was) {
  skript(tasten);
  ticks = 0;
  auto a = uhr_t::now();
  try {
    ansicht();
  } catch (const skript_zu_ende&) {
    aufgeben(std::string(was) + ": die Ansicht wartet auf weitere Tasten");
  }
  auto e = uhr_t::now();
  if (skript_rest() != 0) aufgeben(std::string(was) + ": nicht gezeigt");
  if (ticks == 0 && tasten.find("warte 60") != std::string::npos) aufgeben(std::string(was) + ": kein Tick");
  return {std::chrono::duration<double, std::milli>(gezeigt - a).count(),
          std::chrono::duration<double, std::milli>(e - a).count()};
}

void ToreUndTorschuetzen(benchmark::State& s) {
  programm_bereit();
  frisch();
  dos_verzeichnis_wechseln("C:\\");
  liga();
  // once beforehand: the list shows the league's scorers. Each side's 15
  // entries are players k to k + 14 of 20 on match day k, so every player of
  // every team scores on 30 of the 40 match days; all equal, team A's player
  // 0 comes first.
  std::string schirm = laufwerk_c() + "/statistik.txt";
  laufen("schirm " + schirm + "\ntaste Esc\n", lies_alle_torsch, "Torschützenliste");
  auto zeilen = textzeilen(datei_lesen(schirm));
  if (zeilen.size() != 30 || zeichen_ab(zeilen[3], 2, 11) != "Spieler 0-0" || zeichen_ab(zeilen[3], 25, 3) != "30 ")
    aufgeben("die Torschützenliste zeigt nicht, was die Staffel hält");

  vorher = tick_vektor_lesen();
  tick_vektor_setzen(tick_mit_zeit);
  std::vector<double> boden, lesen, schirm_sichern, liste, liste_ganz, minuten, minuten_ganz;
  for (auto _ : s) {
    for (int i = 0; i < 30; ++i) {
      boden.push_back(ms(nur_lesen));
      lesen.push_back(ms(spieltage_lesen));
      schirm_sichern.push_back(ms([] {
        save_scr();
        load_scr();
      }));
      zeiten l = laufen("warte 60\ntaste Esc\n", lies_alle_torsch, "Torschützenliste");
      liste.push_back(l.gezeigt);
      liste_ganz.push_back(l.verlassen);
      zeiten m = laufen("taste Ins\nwarte 60\ntaste Esc\n", tore_in_min, "Tore in Minuten");
      minuten.push_back(m.gezeigt);
      minuten_ganz.push_back(m.verlassen);
    }
  }
  tick_vektor_setzen(vorher);
  double b = median(boden);
  s.counters["ms_nur_lesen"] = b;
  s.counters["ms_spieltage_lesen"] = median(lesen);
  s.counters["ms_schirm_sichern"] = median(schirm_sichern);
  s.counters["ms_liste"] = median(liste);
  s.counters["ms_liste_mit_esc"] = median(liste_ganz);
  s.counters["ms_minuten"] = median(minuten);
  s.counters["ms_minuten_mit_esc"] = median(minuten_ganz);
  s.counters["liste_verhaeltnis"] = median(liste) / b;
  s.counters["minuten_verhaeltnis"] = median(minuten) / b;
  s.counters["liste_mit_esc_verhaeltnis"] = median(liste_ganz) / b;
  s.counters["minuten_mit_esc_verhaeltnis"] = median(minuten_ganz) / b;
  stfl_flag = 0;
}
BENCHMARK(ToreUndTorschuetzen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
