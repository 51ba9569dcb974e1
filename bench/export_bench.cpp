// Speed of the season export over a league of 18 teams and 40 match days
// whose goal and caution blocks are all full: from the league loaded to
// every file of the export written (web pages, CSV files, JSON), the way
// `--export` writes them (each file's bytes made while it is written). Floor:
// reading the export's inputs (the match-day file and the player file, each
// whole in one read; the league file was read before either) and writing
// the same bytes into the same files (each opened, truncated, written in one
// write(), closed). Both write to a folder in memory where the host has one
// (/dev/shm), so that the figure is the program's work and not the disk's;
// the parts are reported beside: gathering the season, making and writing
// the files' bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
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
#include "messen.h"

namespace {

[[noreturn]] void aufgeben(const std::string& warum) {
  std::fprintf(stderr, "bench_export: %s\n", warum.c_str());
  std::exit(1);
}

// The floor's reading: the files opened, each read whole in one call, closed.
void nur_lesen(const std::vector<std::string>& pfade) {
  static std::vector<unsigned char> puffer(1 << 20);
  for (const std::string& p : pfade) {
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0 || static_cast<size_t>(st.st_size) > puffer.size() ||
        ::read(fd, puffer.data(), static_cast<size_t>(st.st_size)) != static_cast<ssize_t>(st.st_size))
      aufgeben(p + " nicht lesbar");
    ::close(fd);
    benchmark::DoNotOptimize(puffer.data());
  }
}

// The floor's writing: each file of the export with its bytes, in one write(), in the folder.
void nur_schreiben(const std::string& ziel, const std::vector<ex_datei>& dateien) {
  for (const ex_datei& d : dateien) {
    std::string p = ziel + "/" + d.name;
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, d.inhalt.data(), d.inhalt.size()) != static_cast<ssize_t>(d.inhalt.size()))
      aufgeben(p + " nicht schreibbar");
    ::close(fd);
  }
}

// The folder must hold exactly these files with these bytes.
void ordner_pruefen(const std::string& ziel, const std::vector<ex_datei>& dateien, const char* nach) {
  size_t zahl = 0;
  for (const auto& e : std::filesystem::directory_iterator(ziel)) {
    (void)e;
    ++zahl;
  }
  if (zahl != dateien.size()) aufgeben(std::string(nach) + ": " + std::to_string(zahl) + " Dateien im Ziel");
  for (const ex_datei& d : dateien)
    if (datei_lesen(ziel + "/" + d.name) != d.inhalt) aufgeben(std::string(nach) + ": " + d.name + " weicht ab");
}

struct teile {
  double sammeln, schreiben;  // gathering the season; making the files' bytes as they are written
};

// The export's files, made whole in memory: the bytes the floor writes and
// the folder is checked against (not timed).
std::vector<ex_datei> dateien_im_speicher() {
  saisonbild b;
  saison_export s;
  if (!saison_lesen(&b) || !saison_sammeln(b, &s)) aufgeben("die Saison ist nicht lesbar");
  std::vector<ex_datei> dateien = html_seiten(s);
  for (ex_datei& d : csv_dateien(s)) dateien.push_back(std::move(d));
  dateien.push_back(json_datei(s));
  return dateien;
}

// One export into `ziel` as `--export` makes it: the season gathered, then
// each file's bytes made while it is written, through the host folder's one
// buffer (no file held whole).
teile exportieren(const std::string& ziel) {
  auto a = uhr_t::now();
  saisonbild b;
  saison_export s;
  if (!saison_lesen(&b) || !saison_sammeln(b, &s)) aufgeben("die Saison ist nicht lesbar");
  double sammeln = ms_seit(a);
  a = uhr_t::now();
  std::vector<ex_erzeugnis> dateien = html_erzeugnisse(s);
  for (ex_erzeugnis& d : csv_erzeugnisse(s)) dateien.push_back(std::move(d));
  dateien.push_back(json_erzeugnis(s));
  if (!host_dateien_schreiben(ziel, dateien, html_fremde_seiten(s))) aufgeben("der Zielordner ist nicht schreibbar");
  return {sammeln, ms_seit(a)};
}

void Export(benchmark::State& st) {
  programm_bereit();
  frisch();
  dos_verzeichnis_wechseln("C:\\");
  volle_liga_schreiben(true);
  if (!load_stfl_pfad("C:\\LAUF.STL")) aufgeben("die Staffel lädt nicht");
  std::string speicher = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : laufwerk_c();
  std::string ziel = speicher + "/bench-export-" + std::to_string(::getpid());
  const std::vector<std::string> eingaben = {laufwerk_c() + "/LAUF.SPT", laufwerk_c() + "/LAUF.SPR"};

  // Once beforehand: the files and bytes the floor writes, and the check
  // that the floor leaves the folder as the export does.
  std::filesystem::remove_all(ziel);
  const std::vector<ex_datei> dateien = dateien_im_speicher();
  exportieren(ziel);
  ordner_pruefen(ziel, dateien, "nach dem Export");
  nur_schreiben(ziel, dateien);
  ordner_pruefen(ziel, dateien, "nach dem Boden");

  std::vector<double> boden, ganz, sammeln, schreiben;
  size_t bytes = 0;
  for (const ex_datei& d : dateien) bytes += d.inhalt.size();
  for (auto _ : st) {
    for (int i = 0; i < 15; ++i) {
      auto a = uhr_t::now();
      nur_lesen(eingaben);
      nur_schreiben(ziel, dateien);
      boden.push_back(ms_seit(a));
      a = uhr_t::now();
      teile t = exportieren(ziel);
      ganz.push_back(ms_seit(a));
      sammeln.push_back(t.sammeln);
      schreiben.push_back(t.schreiben);
    }
  }
  ordner_pruefen(ziel, dateien, "nach den Läufen");
  std::filesystem::remove_all(ziel);
  double b = median(boden);
  st.counters["ms_lesen_und_schreiben"] = b;
  st.counters["ms_export"] = median(ganz);
  st.counters["ms_sammeln"] = median(sammeln);
  st.counters["ms_machen_und_schreiben"] = median(schreiben);
  st.counters["dateien"] = static_cast<double>(dateien.size());
  st.counters["verhaeltnis"] = median(ganz) / b;
  // what the files hold against what was read: the export writes many times the bytes it reads
  st.counters["mb_geschrieben"] = static_cast<double>(bytes) / 1e6;
  st.counters["mb_gelesen"] = static_cast<double>(std::filesystem::file_size(eingaben[0]) +
                                                  std::filesystem::file_size(eingaben[1])) / 1e6;
  stfl_flag = 0;
}
BENCHMARK(Export)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
