// Speed of the screen toolkit and the size of a headless run:
//  - repainting all 2400 cells with wr_char, against filling the surface once;
//  - opening and closing the largest window (swap files included), against
//    only copying its strips in memory;
//  - peak memory of `tabelle --headless` on an empty script, against the same
//    binary that only prints its usage;
//  - start-up to the first key wait, headless (the empty script ends the run
//    there), against a process that only reads the same data files.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "../src/platform/grafik.h"
#include "../src/ui/fenster.h"
#include "../src/ui/textschirm.h"
#include "../tests/testhilfe.h"

namespace {

// Mean microseconds per call of `tun`, over a run of about 0.2 seconds.
template <class F>
double mikrosekunden_je(F tun) {
  auto anfang = std::chrono::steady_clock::now();
  long n = 0;
  double s = 0;
  do {
    tun();
    ++n;
    s = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
  } while (s < 0.2);
  return s * 1e6 / static_cast<double>(n);
}

void SchirmNeuMitWrChar(benchmark::State& s) {
  programm_bereit();
  int f = 0;
  double schirm = 0, fuellen = 0;
  for (auto _ : s) {
    schirm = mikrosekunden_je([] {
      for (int zl = 0; zl < 30; ++zl)
        for (int sp = 0; sp < 80; ++sp) wr_char(zl, sp, static_cast<unsigned char>('A' + (zl + sp) % 58), color0, 1);
      benchmark::DoNotOptimize(grafik_flaeche[240][320]);
    });
    fuellen = mikrosekunden_je([&] {
      setfillstyle(SOLID_FILL, ++f & 15);
      bar(0, 0, 639, 479);
      benchmark::DoNotOptimize(grafik_flaeche[240][320]);
    });
  }
  s.counters["us_je_schirm"] = schirm;
  s.counters["us_fuellen"] = fuellen;
  s.counters["verhaeltnis"] = schirm / fuellen;
}
BENCHMARK(SchirmNeuMitWrChar)->Iterations(1)->Unit(benchmark::kMillisecond);

void GroesstesFensterAufUndZu(benchmark::State& s) {
  programm_bereit();
  frisch();
  std::vector<unsigned char> puffer(30 * bs_bytes);
  double paar = 0, speicher = 0;
  for (auto _ : s) {
    paar = mikrosekunden_je([] {
      VWOPEN(fenster_hauptschirm, text_hauptschirm);
      VWCLOSE(fenster_hauptschirm);
    });
    speicher = mikrosekunden_je([&] {  // the strips out and back, and the fill, without files
      for (int r = 0; r < 30; ++r) getimage(0, r * 16, 639, r * 16 + 15, &puffer[r * bs_bytes]);
      setfillstyle(SOLID_FILL, color15);
      bar(0, 0, 639, 479);
      for (int r = 0; r < 30; ++r) putimage(0, r * 16, &puffer[r * bs_bytes], COPY_PUT);
    });
  }
  s.counters["us_je_paar"] = paar;
  s.counters["us_nur_speicher"] = speicher;
  s.counters["verhaeltnis"] = paar / speicher;
}
BENCHMARK(GroesstesFensterAufUndZu)->Iterations(1)->Unit(benchmark::kMillisecond);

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

// Wall-clock milliseconds of one run of a program with its arguments, in dir.
double laufzeit_ms(const std::string& dir, const std::vector<std::string>& args) {
  auto anfang = std::chrono::steady_clock::now();
  pid_t kind = ::fork();
  if (kind == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(120);
    std::freopen("/dev/null", "w", stdout);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(121);
  }
  int st;
  ::waitpid(kind, &st, 0);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void StartBisZurErstenTaste(benchmark::State& s) {
  std::string dir = neues_verzeichnis("start");
  datei_schreiben(dir + "/leer.txt", "");
  std::vector<double> lauf, boden;
  for (auto _ : s) {
    for (int i = 0; i < 21; ++i) {
      lauf.push_back(laufzeit_ms(dir, {TABELLE_PROGRAMM, "--headless", "--skript", "leer.txt"}));
      boden.push_back(laufzeit_ms(dir, {NUR_LADEN, TABELLE_DATEN}));
    }
  }
  s.counters["median_ms"] = median(lauf);
  s.counters["nur_laden_ms"] = median(boden);
  s.counters["verhaeltnis"] = median(lauf) / median(boden);
}
BENCHMARK(StartBisZurErstenTaste)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
