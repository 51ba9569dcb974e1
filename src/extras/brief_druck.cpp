// The letter's print through the spool.
#include "brief_druck.h"

#include <cstdlib>
#include <cstring>

#include "../league/staffel.h"
#include "../platform/cp437.h"
#include "../print/druckerstatus.h"
#include "../print/spool.h"
#include "../print/steuercodes.h"
#include "../print/treiber.h"
#include "../ui/knoepfe.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"
#include "../ui/zeileneingabe.h"
#include "brief_raster.h"

int undln_flag = 0, fett_flag = 0, schmal_flag = 0, breit_flag = 0, doppel_flag = 0, nlq_flag = 0, umriss_flag = 0,
    dhoch_flag = 0, elite_flag = 0, mikro_flag = 0, hoch_flag = 0, tief_flag = 0;
int l_bschr_brfzl[2] = {-1, -1};
int anzzl = 1;
unsigned char drck_buf[76];

namespace {

// A marker: its attribute's flag and the codes that switch it.
struct schalter {
  unsigned char code;
  int* flag;
  void (*ein)();
  void (*aus)();
};
const schalter schalter_v[] = {
    {7, &doppel_flag, doppel_ein, doppel_aus}, {8, &nlq_flag, nlq_ein, nlq_aus},
    {4, &fett_flag, fett_ein, fett_aus},       {16, &umriss_flag, umriss_ein, umriss_aus},
    {3, &undln_flag, ustr_ein, ustr_aus},      {21, &hoch_flag, hoch_ein, hoch_aus},
    {22, &tief_flag, tief_ein, tief_aus},      {6, &breit_flag, breit_ein, breit_aus},
    {18, &dhoch_flag, dhoch_ein, dhoch_aus},   {19, &elite_flag, zchn12_zoll, zchn10_zoll},
    {20, &mikro_flag, mikro_ein, mikro_aus},   {5, &schmal_flag, schmal_ein, schmal_aus},
};

// Room kept free before a line: the line at its largest, every byte a marker
// of twelve code bytes and its blank, and the reserve of the spool's protocol.
constexpr unsigned zeilen_reserve = brf_txtstr_lgth * 13 + 500;

}  // namespace

void on_out(int strsp) {
  unsigned char b = drck_buf[strsp];
  for (const schalter& s : schalter_v) {
    if (s.code != b) continue;
    if (!*s.flag) {
      spool_byte(' ');
      s.ein();
    } else {
      s.aus();
      spool_byte(' ');
    }
    *s.flag = !*s.flag;
    return;
  }
  spool_byte(' ');
}

namespace {

// The job's start (anf_daten of the old module; the calendar has its own):
// the spool from its beginning, 10 per inch, 6 lines per inch, the margins,
// the page length of continuous paper, the graphics character set,
// underline and bold off; every attribute flag 0.
void brf_anf_daten() {
  spool_start();
  zchn10_zoll();
  zln6_zoll();
  setze_rand(1, 130);
  setze_slaenge(laenge_endl);
  grfk_zsatz();
  ustr_aus();
  fett_aus();
  for (const schalter& s : schalter_v) *s.flag = 0;
}

// One line of the text: up to its last column with text, then LF CR; 0 when
// the printer gave up while the spool was emptied before it.
int zeile_drucken(int z) {
  if (spool_bytes() + zeilen_reserve > spoolbyte_max) {
    wr_char(mldg_zl, 1, 219, color15, 20);
    if (!spool_leeren()) return 0;
  }
  std::memcpy(drck_buf, brf_spplatz + z * brf_txtstr_lgth, sizeof drck_buf);
  int bis = brf_letzte_spalte(brf_spplatz, z);
  for (int s = 0; s <= bis; ++s) {
    if (drck_buf[s] >= 30) spool_byte(drck_buf[s]);
    else on_out(s);
  }
  spool_byte(10);
  spool_byte(13);
  return 1;
}

// Page p (0 or 1): CR LF, its lines, a form feed. An empty page is left out
// unless `auch_leer`.
int seite_drucken(int p, bool auch_leer) {
  if (l_bschr_brfzl[p] < 0 && !auch_leer) return 1;
  spool_byte(13);
  spool_byte(10);
  for (int z = brf_ostrzl_v[p]; z <= l_bschr_brfzl[p]; ++z)
    if (!zeile_drucken(z)) return 0;
  spool_byte(12);
  return 1;
}

// The attributes a copy left switched on, switched off: each copy starts as
// the first did (else a marker left on would turn the next copy's type
// styles the other way round).
void alle_aus() {
  for (const schalter& s : schalter_v)
    if (*s.flag) {
      s.aus();
      *s.flag = 0;
    }
}

// The job of anzzl copies of pages von to bis.
int brf_auftrag(int von, int bis, bool auch_leer) {
  brf_anf_daten();
  for (; anzzl > 0; --anzzl) {
    for (int p = von; p <= bis; ++p)
      if (!seite_drucken(p, auch_leer)) return 0;
    alle_aus();
  }
  return 1;
}

int kopien_fragen() {
  static const char ende[] = {K_CR, 0};
  meldezeile_leeren();
  wr_str(mldg_zl, 1, 79, color0, "Anzahl Kopien:                  Ende");
  write_button8(224, 479, "CR", 1);
  char zahl[3] = "";
  string_inp(mldg_zl, 16, zahl, 2, 1, ende, color15);
  return brf_kopien(zahl);
}

// F5, F6 or F7; Esc gives the print up.
int seiten_fragen() {
  meldezeile_leeren();
  wr_str(mldg_zl, 1, 79, color0, "     =Seite 1+2          =Nur Seite 1          = Nur Seite 2  ");
  write_button8(8, 479, "F5", 1);
  write_button8(168, 479, "F6", 1);
  write_button8(344, 479, "F7", 1);
  for (;;) {
    int c;
    if (InChar(&c) == 0 && (c == K_F5 || c == K_F6 || c == K_F7 || c == K_ESC)) return c;
  }
}

}  // namespace

int brf_kopien(const char* eingabe) {
  int n = std::atoi(eingabe);
  return n < 1 || n > 99 ? 1 : n;
}

int write_spool1() { return brf_auftrag(0, 1, false); }
int write_spool2() { return brf_auftrag(0, 0, true); }
int write_spool3() { return brf_auftrag(1, 1, false); }

void drck_dina4_brf() {
  if (check_drucker() == K_ESC) return;
  if (spool_beschaeftigt()) return;
  l_bschr_brfzl[0] = brf_letzte_zeile(brf_spplatz, brf_ostrzl_v[0], brf_ustrzl_v[0]);
  l_bschr_brfzl[1] = brf_letzte_zeile(brf_spplatz, brf_ostrzl_v[1], brf_ustrzl_v[1]);
  if (l_bschr_brfzl[0] < 0 && l_bschr_brfzl[1] < 0) {
    pr_message("Keine Daten zum Drucken");
    return;
  }
  anzzl = kopien_fragen();
  int seiten = seiten_fragen();
  meldezeile_leeren();
  if (seiten == K_ESC) return;
  int gut = seiten == K_F5 ? write_spool1() : seiten == K_F6 ? write_spool2() : write_spool3();
  // the last piece goes out only when the printer may go on
  if (gut && drck_weiter_moeglich(drck_status())) spool_abgabe();
  meldezeile_leeren();
}
