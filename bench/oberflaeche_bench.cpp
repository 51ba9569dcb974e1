// Speed of the screen toolkit, each against a floor measured in the same run:
//  - repainting all 2400 cells of the 80 x 30 text screen with wr_char;
//    floor: one fill of the whole surface (640 x 480 pixels);
//  - opening and closing the largest window (the main screen, its swap
//    files included); floor: the same bytes copied in memory, without
//    files: each of its strips saved into the saved-image format and put
//    back (getimage and putimage, whose format is the swap files'), its
//    area filled once between, and the same for the parts of its shadows
//    that lie on the surface (the main screen's lie wholly beside it);
//    beside it, as verhaeltnis_roh, the same pixels copied out and back as
//    they stand (a byte a pixel, no saved-image format).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

// A rectangle of pixels, inclusive; empty when links > rechts or oben > unten.
struct rechteck {
  int links, oben, rechts, unten;
  bool leer() const { return links > rechts || oben > unten; }
};

// The part of r that lies on the surface: only those pixels hold anything to save.
rechteck auf_der_flaeche(rechteck r) {
  r.links = std::max(r.links, 0);
  r.oben = std::max(r.oben, 0);
  r.rechts = std::min(r.rechts, GRAFIK_BREITE - 1);
  r.unten = std::min(r.unten, GRAFIK_HOEHE - 1);
  return r;
}

// The area a window covers and saves (its strips, and its two shadows when
// it has them, as far as they lie on the surface), copied out, filled and
// put back in memory alone.
struct fensterflaeche {
  int x0, x1, oben, unten;  // the window's pixels, inclusive
  int farbe, schattenfarbe;
  rechteck schatten[2];
  std::vector<unsigned char> streifen, schattenbild[2];
  std::vector<uint8_t> roh;  // the pixels as they stand on the surface, a byte each

  explicit fensterflaeche(const w_struc& w)
      : x0(w.LSpalte * 8), x1((w.RSpalte + 1) * 8 - 1), oben(w.OZeile), unten(w.UZeile), farbe(w.Attribut),
        schattenfarbe(w.S_Attr),
        schatten{auf_der_flaeche({x1 + 1, (oben + 1) * 16, x1 + 16, (unten + 2) * 16 - 1}),
                 auf_der_flaeche({x0 + 8, (unten + 1) * 16, x1, (unten + 2) * 16 - 1})},
        streifen(static_cast<size_t>(unten - oben + 1) * bs_bytes) {
    for (int i = 0; i < 2; ++i) {
      if (w.S_Attr < 0) schatten[i] = {0, 0, -1, -1};
      if (!schatten[i].leer())
        schattenbild[i].resize(imagesize(schatten[i].links, schatten[i].oben, schatten[i].rechts, schatten[i].unten));
    }
  }

  // The pixels of the surface on the shadows' areas.
  long schattenpixel() const {
    long n = 0;
    for (const rechteck& r : schatten)
      if (!r.leer()) n += static_cast<long>(r.rechts - r.links + 1) * (r.unten - r.oben + 1);
    return n;
  }

  void auf_und_zu() {
    for (int r = oben; r <= unten; ++r) getimage(x0, r * 16, x1, r * 16 + 15, &streifen[(r - oben) * bs_bytes]);
    setfillstyle(SOLID_FILL, farbe);
    bar(x0, oben * 16, x1, unten * 16 + 15);
    for (int i = 0; i < 2; ++i) {
      const rechteck& r = schatten[i];
      if (r.leer()) continue;
      getimage(r.links, r.oben, r.rechts, r.unten, schattenbild[i].data());
      setfillstyle(SOLID_FILL, schattenfarbe);
      bar(r.links, r.oben, r.rechts, r.unten);
    }
    for (int i = 2; i-- > 0;)
      if (!schatten[i].leer()) putimage(schatten[i].links, schatten[i].oben, schattenbild[i].data(), COPY_PUT);
    for (int r = oben; r <= unten; ++r) putimage(x0, r * 16, &streifen[(r - oben) * bs_bytes], COPY_PUT);
  }

  // The same without the saved-image format: the pixel rows copied out and
  // back as they stand, a byte a pixel.
  void roh_auf_und_zu() {
    rechteck teile[3] = {{x0, oben * 16, x1, unten * 16 + 15}, schatten[0], schatten[1]};
    int farben[3] = {farbe, schattenfarbe, schattenfarbe};
    size_t n = 0;
    for (const rechteck& r : teile)
      if (!r.leer()) n += static_cast<size_t>(r.rechts - r.links + 1) * (r.unten - r.oben + 1);
    roh.resize(n);
    uint8_t* p = roh.data();
    for (int i = 0; i < 3; ++i) {
      const rechteck& r = teile[i];
      size_t breite = r.leer() ? 0 : static_cast<size_t>(r.rechts - r.links + 1);
      for (int y = r.oben; breite && y <= r.unten; ++y, p += breite) {
        std::memcpy(p, &grafik_flaeche[y][r.links], breite);
        std::memset(&grafik_flaeche[y][r.links], farben[i], breite);
      }
    }
    p = roh.data();
    for (const rechteck& r : teile) {
      size_t breite = r.leer() ? 0 : static_cast<size_t>(r.rechts - r.links + 1);
      for (int y = r.oben; breite && y <= r.unten; ++y, p += breite) std::memcpy(&grafik_flaeche[y][r.links], p, breite);
    }
  }
};

void GroesstesFensterAufUndZu(benchmark::State& s) {
  programm_bereit();
  frisch();
  const w_struc& w = struct1[fenster_hauptschirm - 1];
  fensterflaeche f(w);
  // A screen full of text under the window; the floor must leave it as the
  // window pair does: as it found it.
  for (int zl = 0; zl < 30; ++zl)
    for (int sp = 0; sp < 80; ++sp) wr_char(zl, sp, static_cast<unsigned char>('A' + (zl + sp) % 58), (zl + sp) % 16, 1);
  std::vector<uint8_t> vorher = flaeche();
  VWOPEN(fenster_hauptschirm, text_hauptschirm);
  VWCLOSE(fenster_hauptschirm);
  if (flaeche() != vorher) {
    std::fprintf(stderr, "bench_oberflaeche: das Fenster stellt den Schirm nicht wieder her\n");
    std::exit(1);
  }
  f.auf_und_zu();
  f.roh_auf_und_zu();
  if (flaeche() != vorher) {
    std::fprintf(stderr, "bench_oberflaeche: die Kopie im Speicher stellt den Schirm nicht wieder her\n");
    std::exit(1);
  }
  double paar = 0, speicher = 0, roh = 0;
  for (auto _ : s) {
    paar = mikrosekunden_je([] {
      VWOPEN(fenster_hauptschirm, text_hauptschirm);
      VWCLOSE(fenster_hauptschirm);
    });
    speicher = mikrosekunden_je([&] { f.auf_und_zu(); });
    roh = mikrosekunden_je([&] {
      f.roh_auf_und_zu();
      benchmark::DoNotOptimize(grafik_flaeche[240][320]);
    });
  }
  s.counters["us_je_paar"] = paar;
  s.counters["us_nur_speicher"] = speicher;
  s.counters["zeilen"] = w.UZeile - w.OZeile + 1;
  s.counters["schattenpixel"] = static_cast<double>(f.schattenpixel());
  s.counters["us_roh_kopiert"] = roh;
  s.counters["verhaeltnis"] = paar / speicher;
  s.counters["verhaeltnis_roh"] = paar / roh;
}
BENCHMARK(GroesstesFensterAufUndZu)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
