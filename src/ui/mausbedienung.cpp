// Mouse wrappers and the mouse-to-keyboard translation.
#include "mausbedienung.h"

#include <cstddef>

#include "../platform/tastatur.h"

int maus_status = 0;
int buttons = 0;
int MAUS_FLAG = 0;
int mask = 0, bt = 0, mx = 0, my = 0;
int mxd = 0, myd = 0;
int old_mask = 0;
maus_handler old_handler = nullptr;
unsigned kbdptr = 0;
uint16_t actkey = 0;

void mstatus(int* status, int* anzahl) { maus_reset(status, anzahl); }
void mshow() { maus_zeigen(); }
void mhide() { maus_verbergen(); }
void mpos(int* knoepfe, int* x, int* y) { maus_position(knoepfe, x, y); }
void mput(int x, int y) { maus_setzen(x, y); }
void mhlimit(int min, int max) { maus_x_bereich(min, max); }
void mvlimit(int min, int max) { maus_y_bereich(min, max); }
void mdelta(int* dx, int* dy) { maus_mickeys(dx, dy); }
void musrsub(int maske, maus_handler h) { maus_handler_setzen(maske, h); }
void mratio(int h, int v) { maus_verhaeltnis(h, v); }
void mspeed(int schwelle) { maus_schwelle(schwelle); }
void mswap(int maske, maus_handler h, int* oldmask, maus_handler* oldhandler) {
  maus_handler_tauschen(maske, h, oldmask, oldhandler);
}

void putkey(uint16_t key) {
  actkey = key;
  kbdptr = bios_wort(ktail);
  unsigned neu = kbdptr + 2;
  if (neu > KBD_LETZTES) neu = KBD_ANFANG;
  if (neu == bios_wort(khead)) return;  // full: the key is dropped, the tail stays
  bios_wort_setzen(ktail, static_cast<uint16_t>(neu));
  bios_wort_setzen(kbdptr, actkey);
}

void init_emu() { mswap(MAUS_BEWEGT | MAUS_LINKS_AB | MAUS_RECHTS_AB, emucall, &old_mask, &old_handler); }

void old_emu() {
  int m;
  maus_handler h;
  mswap(old_mask, old_handler, &m, &h);
}

namespace {

struct klickfeld {
  int y1, y2, x1, x2;  // inclusive
  uint16_t taste;
};

// Mode 4: the key buttons of the selection windows.
const klickfeld auswahl_felder[] = {
    {210, 224, 40, 96, 0x0009},   {210, 224, 140, 236, 0x0F00}, {242, 256, 40, 128, 0x5100},
    {242, 256, 140, 212, 0x4900}, {274, 288, 40, 104, 0x5000},  {274, 288, 140, 204, 0x4800},
    {306, 320, 40, 88, 0x000D},   {306, 320, 140, 196, 0x001B},
};

// Mode 5: the letter editor's button row.
const klickfeld brief_felder[] = {
    {38, 70, 16, 48, 0x3C00},   {38, 70, 80, 112, 0x3D00},  {38, 70, 152, 184, 0x2000},
    {38, 70, 240, 272, 0x4100}, {38, 70, 320, 362, 0x3B00}, {38, 70, 368, 400, 0x001B},
};

// Mode 7: the main menu's icons, one pixel larger than the image at the top and right.
const klickfeld haupt_felder[] = {
    {38, 70, 8, 40, 'l'},     {38, 70, 72, 104, 'n'},   {38, 70, 152, 184, 's'},
    {38, 70, 240, 272, 'm'},  {38, 70, 328, 360, 'a'},  {38, 70, 384, 416, 'p'},
    {38, 70, 456, 488, 'f'},  {38, 70, 528, 560, 't'},  {38, 70, 592, 624, 'd'},
    {91, 123, 8, 40, 'b'},    {91, 123, 72, 104, 'i'},  {91, 123, 146, 178, 'r'},
    {91, 123, 216, 248, 'k'}, {91, 123, 288, 320, 'z'}, {91, 123, 368, 400, 'u'},
    {91, 123, 424, 456, 'c'}, {91, 123, 504, 536, 'h'}, {91, 123, 568, 600, 'e'},
};

template <size_t N>
void klick_pruefen(const klickfeld (&felder)[N]) {
  int k, x, y;
  mpos(&k, &x, &y);
  for (const klickfeld& f : felder)
    if (y >= f.y1 && y <= f.y2 && x >= f.x1 && x <= f.x2) {
      putkey(f.taste);
      return;
    }
}

}  // namespace

void emulation() {
  if ((mask & 7) == MAUS_BEWEGT) {
    if (MAUS_FLAG != MAUS_MENUE) return;
    mdelta(&mxd, &myd);
    if (mxd > xdelta)
      putkey(0x4D00);
    else if (-mxd > xdelta)
      putkey(0x4B00);
    else if (myd > ydelta)
      putkey(0x5000);
    else if (-myd > ydelta)
      putkey(0x4800);
    return;
  }
  if (bt != 1) return;  // only the left button alone means something
  switch (MAUS_FLAG) {
    case MAUS_MENUE: putkey(0x000D); break;
    case MAUS_AUSWAHL: klick_pruefen(auswahl_felder); break;
    case MAUS_BRIEF: klick_pruefen(brief_felder); break;
    case MAUS_HAUPTMENUE: klick_pruefen(haupt_felder); break;
    default: break;
  }
}

void emucall(int ereignis, int knoepfe, int x, int y) {
  mask = ereignis;
  bt = knoepfe;
  mx = x;
  my = y;
  emulation();
}
