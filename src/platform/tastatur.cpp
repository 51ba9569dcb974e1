// The BIOS keyboard ring and the Ctrl-Break hook.
#include "tastatur.h"

#include <csignal>
#include <cstring>

#include "anzeige.h"

namespace {

uint8_t bios_daten[0x100] = {};  // the BIOS data area at segment 0x40
bool bios_bereit = false;
break_hook break_handler_hook = nullptr;

void bios_anfangen() {
  if (bios_bereit) return;
  bios_bereit = true;
  bios_wort_setzen(KBD_KOPF, KBD_ANFANG);
  bios_wort_setzen(KBD_ENDE, KBD_ANFANG);
}

unsigned weiter(unsigned offset) {
  offset += 2;
  return offset > KBD_LETZTES ? KBD_ANFANG : offset;
}

}  // namespace

uint16_t taste_f(int n) { return static_cast<uint16_t>((58 + n) << 8); }

uint16_t taste_alt(char b) {
  // scan codes of the letter keys on the US layout, a to z
  static const uint8_t scan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                   49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
  if (b < 'a' || b > 'z') return 0;
  return static_cast<uint16_t>(scan[b - 'a'] << 8);
}

uint16_t bios_wort(unsigned offset) {
  bios_anfangen();
  uint16_t w;
  std::memcpy(&w, &bios_daten[offset & 0xFE], 2);
  return w;
}

void bios_wort_setzen(unsigned offset, uint16_t wert) {
  bios_bereit = true;
  std::memcpy(&bios_daten[offset & 0xFE], &wert, 2);
}

int tastatur_ablegen(uint16_t wort) {
  unsigned ende = bios_wort(KBD_ENDE);
  unsigned neu = weiter(ende);
  if (neu == bios_wort(KBD_KOPF)) return 0;
  bios_wort_setzen(ende, wort);
  bios_wort_setzen(KBD_ENDE, static_cast<uint16_t>(neu));
  return 1;
}

int tastatur_anzahl() {
  int n = (static_cast<int>(bios_wort(KBD_ENDE)) - static_cast<int>(bios_wort(KBD_KOPF))) / 2;
  return n < 0 ? n + 16 : n;
}

uint16_t tastatur_lesen() {
  while (tastatur_anzahl() == 0) anzeige_taste_abwarten();
  unsigned kopf = bios_wort(KBD_KOPF);
  uint16_t w = bios_wort(kopf);
  bios_wort_setzen(KBD_KOPF, static_cast<uint16_t>(weiter(kopf)));
  return w;
}

int tastatur_bereit() {
  anzeige_ereignisse();
  return tastatur_anzahl() > 0;
}

void tastatur_leeren() { bios_wort_setzen(KBD_KOPF, bios_wort(KBD_ENDE)); }

void tastatur_break_setzen(break_hook h) {
  break_handler_hook = h;
  // Ctrl-C in the terminal the program was started from does nothing either.
  ::signal(SIGINT, h ? SIG_IGN : SIG_DFL);
}

void tastatur_break() {
  // The hook's answer is always "go on": the program has no way to stop here.
  if (break_handler_hook) break_handler_hook();
}
