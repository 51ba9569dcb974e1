// The control-code emitters.
#include "steuercodes.h"

#include <cstdio>
#include <cstring>

#include "spool.h"
#include "treiber.h"

namespace {

void zahl_anhaengen(int wert) {
  char ziffern[8];
  int n = std::snprintf(ziffern, sizeof ziffern, "%d", wert);
  spool_text(ziffern, static_cast<unsigned>(n));
}

// A slot with numbers: its parameter cells take the numbers in turn (a cell
// beyond `werte` repeats the last when `wiederholen`, else gives nothing);
// the numbers no parameter cell took follow as bytes, when `nachher` says
// how many of them to append. The count of parameter cells met.
int slot_mit_zahlen(int slot, const int* werte, int anz, bool wiederholen, int nachher[3]) {
  const int16_t* z = slot_zellen(slot);
  if (z[0] == trb_leer) return -1;  // a slot that starts empty sends nothing at all
  int parameter = 0;
  for (int i = 0; i < 6 && z[i] != trb_leer; ++i) {
    if (z[i] == trb_parameter) {
      if (parameter < anz) zahl_anhaengen(werte[parameter]);
      else if (wiederholen) zahl_anhaengen(werte[anz - 1]);
      ++parameter;
    } else {
      spool_byte(static_cast<unsigned char>(z[i] & 0xFF));
    }
  }
  int n = nachher[parameter < 3 ? parameter : 2];
  for (int i = 0; i < n; ++i) spool_byte(static_cast<unsigned char>(werte[anz - n + i] & 0xFF));
  return parameter;
}

}  // namespace

void slot_senden(int slot, int zellen) {
  const int16_t* z = slot_zellen(slot);
  for (int i = 0; i < zellen && z[i] != trb_leer; ++i) spool_byte(static_cast<unsigned char>(z[i] & 0xFF));
}

void zchn10_zoll() { slot_senden(slot_pica, 6); }
void zchn12_zoll() { slot_senden(slot_elite, 6); }
void schmal_ein() { slot_senden(slot_schmal_ein, 6); }
void schmal_aus() { slot_senden(slot_schmal_aus, 6); }
void breit_ein() { slot_senden(slot_breit_ein, 6); }
void breit_aus() { slot_senden(slot_breit_aus, 6); }
void fett_ein() { slot_senden(slot_fett_ein, 6); }
void fett_aus() { slot_senden(slot_fett_aus, 6); }
void doppel_ein() { slot_senden(slot_doppel_ein, 6); }
void doppel_aus() { slot_senden(slot_doppel_aus, 6); }
void ustr_ein() { slot_senden(slot_ustr_ein, 6); }
void ustr_aus() { slot_senden(slot_ustr_aus, 6); }
void nlq_ein() { slot_senden(slot_nlq_ein, 6); }
void nlq_aus() { slot_senden(slot_nlq_aus, 6); }
void umriss_ein() { slot_senden(slot_umriss_ein, 6); }
void umriss_aus() { slot_senden(slot_umriss_aus, 6); }
void dhoch_ein() { slot_senden(slot_dhoch_ein, 12); }
void dhoch_aus() { slot_senden(slot_dhoch_aus, 12); }
void mikro_ein() { slot_senden(slot_mikro_ein, 6); }
void mikro_aus() { slot_senden(slot_mikro_aus, 6); }
void hoch_ein() { slot_senden(slot_hoch_ein, 6); }
void hoch_aus() { slot_senden(slot_hoch_aus, 6); }
void tief_ein() { slot_senden(slot_tief_ein, 6); }
void tief_aus() { slot_senden(slot_tief_aus, 6); }
void grfk_zsatz() { slot_senden(slot_grafikzeichen, 6); }
void zln6_zoll() { slot_senden(slot_6zeilen, 6); }
void zln8_zoll() { slot_senden(slot_8zeilen, 6); }

void setze_slaenge(int zeilen) {
  // only the first parameter cell gives digits; without one the number follows as a byte
  int nachher[3] = {1, 0, 0};
  slot_mit_zahlen(slot_seitenlaenge, &zeilen, 1, false, nachher);
}

void setze_rand(int links, int rechts) {
  int nachher_eins[3] = {1, 0, 0};
  slot_mit_zahlen(slot_rand_links, &links, 1, false, nachher_eins);
  slot_mit_zahlen(slot_rand_rechts, &rechts, 1, true, nachher_eins);  // every parameter cell gives r
  // both: the first cell l, the second r; without cells both as bytes, with one r as a byte
  int beide[2] = {links, rechts}, nachher_beide[3] = {2, 1, 0};
  slot_mit_zahlen(slot_raender, beide, 2, false, nachher_beide);
}
