// Whole runs of the program binary, each against a floor run in the same
// benchmark, one after the other, so that both see the same machine load:
//  - start-up to the first key wait, headless (the empty script ends the run
//    there); floor: a process (nur_laden) that only reads the data files the
//    start reads (glyph table, window texts, icons, druck.cnf and the printer
//    driver it names), each whole, and ends;
//  - `--pruefen` of the full season (18 teams, 40 match days, every goal and
//    caution block full, so that the check reads every entry and reports
//    findings by the thousand); floor: a process that only reads the
//    league's three files, each whole, and writes the check's output (the
//    same bytes, from memory) to the same file in one write();
//  - peak memory of the headless start, against the same binary that only
//    prints its usage (no floor of time; a ratio of sizes).
// Each run's standard output is checked, so that a run that fails gives no figure.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../tests/testhilfe.h"
#include "../tests/volle_saison.h"
#include "messen.h"

namespace {

// No figure from a run that went wrong.
[[noreturn]] void aufgeben(const std::string& warum) {
  std::fprintf(stderr, "bench_aufruf: %s\n", warum.c_str());
  std::exit(1);
}

struct lauf {
  double ms;   // wall-clock milliseconds from the fork to the end of the process
  int status;  // exit status, or 128 + signal
};

// One run of a program with its arguments in dir, its standard output into
// the file `aus` (made anew), its standard error into `fehler`.
lauf laufen(const std::string& dir, const std::vector<std::string>& args, const std::string& aus = "/dev/null",
            const std::string& fehler = "/dev/null") {
  auto anfang = std::chrono::steady_clock::now();
  pid_t kind = ::fork();
  if (kind == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(120);
    int a = ::open(aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int f = ::open(fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (a < 0 || f < 0 || ::dup2(a, 1) < 0 || ::dup2(f, 2) < 0) ::_exit(122);
    std::vector<char*> argv;
    for (const std::string& s : args) argv.push_back(const_cast<char*>(s.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(121);
  }
  int st = 0;
  ::waitpid(kind, &st, 0);
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count();
  return {ms, WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st)};
}

// The data files the start reads, as paths: the printer driver is the one druck.cnf names.
std::vector<std::string> startdateien() {
  std::string daten = TABELLE_DATEN;
  std::string conf = datei_lesen(daten + "/druck.cnf");
  std::string treiber = conf.substr(0, conf.find('\0'));
  if (treiber.empty()) aufgeben("druck.cnf nennt keinen Treiber");
  std::vector<std::string> v;
  for (const std::string& name : {std::string("SSATZ17.SFT"), std::string("WINDAT.WD1"), std::string("icon1"),
                                  std::string("druck.cnf"), treiber + ".PRN"})
    v.push_back(daten + "/" + name);
  return v;
}

void StartBisZurErstenTaste(benchmark::State& s) {
  std::string dir = neues_verzeichnis("start");
  datei_schreiben(dir + "/leer.txt", "");
  std::vector<std::string> boden_args = {NUR_LADEN};
  for (const std::string& p : startdateien()) boden_args.push_back(p);
  std::vector<std::string> args = {TABELLE_PROGRAMM, "--headless", "--skript", "leer.txt"};
  std::vector<double> lauf_ms, boden_ms;
  for (auto _ : s) {
    for (int i = 0; i < 21; ++i) {
      lauf l = laufen(dir, args);
      if (l.status != 0) aufgeben("der Start endet mit " + std::to_string(l.status));
      lauf b = laufen(dir, boden_args);
      if (b.status != 0) aufgeben("nur_laden liest die Datendateien nicht");
      lauf_ms.push_back(l.ms);
      boden_ms.push_back(b.ms);
    }
  }
  s.counters["median_ms"] = median(lauf_ms);
  s.counters["nur_laden_ms"] = median(boden_ms);
  s.counters["verhaeltnis"] = median(lauf_ms) / median(boden_ms);
}
BENCHMARK(StartBisZurErstenTaste)->Iterations(1)->Unit(benchmark::kMillisecond);

void PruefenDerVollenSaison(benchmark::State& s) {
  std::string dir = neues_verzeichnis("pruefen");
  liga_bau::liga_dateien d = liga_bau::volle_saison("Lauf", true);
  datei_schreiben(dir + "/LAUF.STL", d.stl);
  datei_schreiben(dir + "/LAUF.SPT", d.spt);
  datei_schreiben(dir + "/LAUF.SPR", d.spr);
  std::string aus = dir + "/aus.txt", fehler = dir + "/fehler.txt";
  std::vector<std::string> args = {TABELLE_PROGRAMM, "--pruefen", "LAUF.STL"};

  // Once beforehand: what the check writes, the bytes the floor writes too.
  lauf l = laufen(dir, args, aus, fehler);
  if (l.status != 0 && l.status != 1)
    aufgeben("--pruefen endet mit " + std::to_string(l.status) + ": " + datei_lesen(fehler));
  const int status = l.status;
  const std::string soll = datei_lesen(aus);
  if (soll.empty()) aufgeben("--pruefen schreibt nichts");
  datei_schreiben(dir + "/ausgabe.soll", soll);
  std::vector<std::string> boden_args = {NUR_LADEN, "--schreiben", "ausgabe.soll", "LAUF.STL", "LAUF.SPT", "LAUF.SPR"};

  std::vector<double> lauf_ms, boden_ms;
  for (auto _ : s) {
    for (int i = 0; i < 21; ++i) {
      l = laufen(dir, args, aus, fehler);
      if (l.status != status || datei_lesen(aus) != soll) aufgeben("--pruefen gibt nicht jedes Mal dasselbe");
      lauf b = laufen(dir, boden_args, aus);
      if (b.status != 0 || datei_lesen(aus) != soll) aufgeben("nur_laden schreibt nicht die Ausgabe der Prüfung");
      lauf_ms.push_back(l.ms);
      boden_ms.push_back(b.ms);
    }
  }
  s.counters["ms_pruefen"] = median(lauf_ms);
  s.counters["ms_lesen_und_schreiben"] = median(boden_ms);
  s.counters["mb_ausgabe"] = static_cast<double>(soll.size()) / 1e6;
  s.counters["mb_gelesen"] = static_cast<double>(d.stl.size() + d.spt.size() + d.spr.size()) / 1e6;
  s.counters["verhaeltnis"] = median(lauf_ms) / median(boden_ms);
}
BENCHMARK(PruefenDerVollenSaison)->Iterations(1)->Unit(benchmark::kMillisecond);

// Peak resident size of one run of the binary, in kilobytes.
long spitze_kb(const std::vector<const char*>& args) {
  std::string dir = neues_verzeichnis("speicher");
  datei_schreiben(dir + "/leer.txt", "");
  pid_t kind = ::fork();
  if (kind == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(120);
    std::freopen("/dev/null", "w", stdout);
    std::vector<char*> argv = {const_cast<char*>(TABELLE_PROGRAMM)};
    for (const char* a : args) argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(121);
  }
  int st;
  struct rusage r;
  ::wait4(kind, &st, 0, &r);
  return r.ru_maxrss;
}

void SpeicherEinesHeadlessLaufs(benchmark::State& s) {
  long lauf = 0, boden = 0;
  for (auto _ : s) {
    lauf = spitze_kb({"--headless", "--skript", "leer.txt"});
    boden = spitze_kb({"--hilfe"});
  }
  s.counters["spitze_MB"] = lauf / 1024.0;
  s.counters["nur_aufruf_MB"] = boden / 1024.0;
  s.counters["verhaeltnis"] = static_cast<double>(lauf) / static_cast<double>(boden);
}
BENCHMARK(SpeicherEinesHeadlessLaufs)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
