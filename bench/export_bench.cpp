// Speed of the season export over a league of 18 teams and 40 match days
// whose goal and caution blocks are all full: from the league loaded to
// every file of the export written, against only reading the league's three
// files once, each whole, through the same file layer. The files go to a
// folder in memory where the host has one (/dev/shm), so that the figure is
// the program's work and not the disk's; the parts are reported beside:
// gathering the season, making the files' bytes, writing them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../src/export/csv.h"
#include "../src/export/html.h"
#include "../src/export/json.h"
#include "../src/export/saisondaten.h"
#include "../src/league/dateien.h"
#include "../src/league/saisonbild.h"
#include "../src/league/staffel.h"
#include "../src/platform/dos.h"
#include "../src/platform/hostordner.h"
#include "volle_liga.h"

namespace {

[[noreturn]] void aufgeben(const std::string& warum) {
  std::fprintf(stderr, "bench_export: %s\n", warum.c_str());
  std::exit(1);
}

using uhr_t = std::chrono::steady_clock;
double ms_seit(uhr_t::time_point a) { return std::chrono::duration<double, std::milli>(uhr_t::now() - a).count(); }

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The floor: the three files opened, each read whole in one call, closed.
void nur_lesen() {
  static std::vector<unsigned char> puffer(1 << 20);
  for (const char* name : {"C:\\LAUF.STL", "C:\\LAUF.SPT", "C:\\LAUF.SPR"}) {
    int h;
    unsigned n = 0;
    if (!dos_oeffnen(name, DOS_LESEN, &h) || !dos_lesen(h, puffer.data(), static_cast<unsigned>(puffer.size()), &n))
      aufgeben(std::string(name) + " nicht lesbar");
    dos_schliessen(h);
    benchmark::DoNotOptimize(n);
  }
}

struct teile {
  double sammeln, machen, schreiben;
  double html, csv, json;  // the parts of making: each writer's
  size_t bytes;            // written in all
};

teile exportieren(const std::string& ziel) {
  auto a = uhr_t::now();
  saisonbild b;
  saison_export s;
  if (!saison_lesen(&b) || !saison_sammeln(b, &s)) aufgeben("die Saison ist nicht lesbar");
  double sammeln = ms_seit(a);
  a = uhr_t::now();
  std::vector<ex_datei> dateien = html_seiten(s);
  double html = ms_seit(a);
  auto teil = uhr_t::now();
  for (ex_datei& d : csv_dateien(s)) dateien.push_back(std::move(d));
  double csv = ms_seit(teil);
  teil = uhr_t::now();
  dateien.push_back(json_datei(s));
  double json = ms_seit(teil);
  double machen = ms_seit(a);
  size_t bytes = 0;
  for (const ex_datei& d : dateien) bytes += d.inhalt.size();
  a = uhr_t::now();
  if (!host_dateien_schreiben(ziel, dateien)) aufgeben("der Zielordner ist nicht schreibbar");
  return {sammeln, machen, ms_seit(a), html, csv, json, bytes};
}

void Export(benchmark::State& st) {
  programm_bereit();
  frisch();
  dos_verzeichnis_wechseln("C:\\");
  volle_liga_schreiben(true);
  if (!load_stfl_pfad("C:\\LAUF.STL")) aufgeben("die Staffel lädt nicht");
  std::string speicher = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : laufwerk_c();
  std::string ziel = speicher + "/bench-export-" + std::to_string(::getpid());
  std::vector<double> boden, ganz, sammeln, machen, schreiben, html, csv, json;
  size_t bytes = 0;
  for (auto _ : st) {
    for (int i = 0; i < 15; ++i) {
      auto a = uhr_t::now();
      nur_lesen();
      boden.push_back(ms_seit(a));
      a = uhr_t::now();
      teile t = exportieren(ziel);
      ganz.push_back(ms_seit(a));
      sammeln.push_back(t.sammeln);
      machen.push_back(t.machen);
      schreiben.push_back(t.schreiben);
      html.push_back(t.html);
      csv.push_back(t.csv);
      json.push_back(t.json);
      bytes = t.bytes;
    }
  }
  std::filesystem::remove_all(ziel);
  double b = median(boden);
  st.counters["ms_nur_lesen"] = b;
  st.counters["ms_export"] = median(ganz);
  st.counters["ms_sammeln"] = median(sammeln);
  st.counters["ms_dateien_machen"] = median(machen);
  st.counters["ms_schreiben"] = median(schreiben);
  st.counters["ms_html"] = median(html);
  st.counters["ms_csv"] = median(csv);
  st.counters["ms_json"] = median(json);
  st.counters["export_verhaeltnis"] = median(ganz) / b;
  // what the files hold against what was read: the export writes many times the bytes it reads
  st.counters["mb_geschrieben"] = static_cast<double>(bytes) / 1e6;
  st.counters["mb_gelesen"] = static_cast<double>(std::filesystem::file_size(laufwerk_c() + "/LAUF.STL") +
                                                  std::filesystem::file_size(laufwerk_c() + "/LAUF.SPT") +
                                                  std::filesystem::file_size(laufwerk_c() + "/LAUF.SPR")) / 1e6;
  stfl_flag = 0;
}
BENCHMARK(Export)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
