// The league file, its match-day file and its player file, loaded as the
// program loads them and then used the way the screens use them: one stored
// match day (the input chooses) shown in the league panel and as a table,
// with one side's goals and cautions screen and its player list; the previous
// match day and its table; one team's player list; and the recomputation of
// every stored table, which reads every match day's head.
//
// An input is a container of the three files:
//   byte 0      bit 0: no match-day file, bit 1: no player file; bits 2-7
//               choose the match day, the side and the team shown
//   bytes 1-2   length of the league file (16 bits, little-endian)
//   bytes 3-6   length of the match-day file (32 bits, little-endian)
//   then the league file, the match-day file, and the rest: the player file.
// Lengths beyond the input are cut to what is there.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "../../src/league/dateien.h"
#include "../../src/league/spieler.h"
#include "../../src/league/spieltagdatei.h"
#include "../../src/league/staffel.h"
#include "../../src/matchday/saison.h"
#include "../../src/matchday/tabelle.h"
#include "../../src/matchday/tabellenfenster.h"
#include "../../src/matchday/tore_verwarnungen.h"
#include "../../src/platform/dos.h"
#include "../../src/views/uebersicht.h"
#include "fuzzhilfe.h"

namespace {

struct behaelter {
  const uint8_t* stl = nullptr;
  const uint8_t* spt = nullptr;
  const uint8_t* spr = nullptr;
  size_t n_stl = 0, n_spt = 0, n_spr = 0;
  bool ohne_spt = false, ohne_spr = false;
  int wahl = 0;  // which match day, side and team the screens show
};

behaelter zerlegen(const uint8_t* d, size_t n) {
  behaelter b;
  if (n < 7) {
    b.stl = d;
    b.n_stl = n;
    return b;
  }
  b.ohne_spt = d[0] & 1;
  b.ohne_spr = d[0] & 2;
  b.wahl = d[0] >> 2;
  size_t rest = n - 7;
  b.n_stl = std::min<size_t>(d[1] | (d[2] << 8), rest);
  b.stl = d + 7;
  rest -= b.n_stl;
  uint32_t spt = static_cast<uint32_t>(d[3]) | (d[4] << 8) | (d[5] << 16) | (static_cast<uint32_t>(d[6]) << 24);
  b.n_spt = std::min<size_t>(spt, rest);
  b.spt = b.stl + b.n_stl;
  b.spr = b.spt + b.n_spt;
  b.n_spr = rest - b.n_spt;
  return b;
}

// The screens of one stored match day: the panel, the table, one side's goal
// and caution screen (F4 leaves each at once).
void spieltag_zeigen_wie_die_schirme(int k, int wahl) {
  fuzz_frisch();
  if (!load_ausw_sptg(k)) return;
  view_tab();
  if (anz_paar == 0) return;
  int i = wahl % anz_paar, seite = wahl / anz_paar % 2;
  int team = seite ? sptginh[i].mannr2 : sptginh[i].mannr1;
  fuzz_frisch("taste F4\n");
  bis_zum_skriptende([&] { torsch_inp(team, 2 * i + seite); });
  fuzz_frisch("taste F4\n");
  bis_zum_skriptende([&] { verw_inp(team, 2 * i + seite); });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_bereit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  behaelter b = zerlegen(daten, n);
  fuzz_frisch();
  dos_sperre_loesen();
  fuzz_datei("F.STL", b.stl, b.n_stl);
  if (b.ohne_spt)
    fuzz_loeschen("F.SPT");
  else
    fuzz_datei("F.SPT", b.spt, b.n_spt);
  if (b.ohne_spr)
    fuzz_loeschen("F.SPR");
  else
    fuzz_datei("F.SPR", b.spr, b.n_spr);
  if (!load_stfl_pfad("C:\\F.STL")) return 0;
  if (anzsptg > 0) spieltag_zeigen_wie_die_schirme(b.wahl % anzsptg, b.wahl);
  fuzz_frisch("taste Esc\ntaste Esc\n");
  bis_zum_skriptende([] {
    if (!load_l_sptg()) return;
    oldtab();
    oldsptg();
  });
  fuzz_frisch();
  liste_oder_leer(b.wahl % anzman);
  spielerliste_zeigen();
  scroll_scr_up(splr_minzl, splr_maxzl, 55, splr_maxsp, splr_maxnr);
  fuzz_frisch();
  tabellen_nachrechnen(0);
  stfl_flag = 0;
  return 0;
}
