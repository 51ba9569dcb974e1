// Old module: TAB_BDOS (buttons and icons), and the icon file of TAB_DISK.
// Buttons and icons: the grey key buttons with their captions, and the 17
// icons of the main menu read from the icon file at start-up.
#include "knoepfe.h"

#include <cstring>

#include "../platform/bildformat.h"
#include "../platform/dos.h"
#include "../platform/grafik.h"
#include "textschirm.h"

unsigned char* icon_ptr = nullptr;
unsigned icon_bytes = 0;

namespace {

// The grey body of both button kinds: bar, black outline, white highlight.
void knopf(int left, int top, int right, int bottom) {
  setfillstyle(SOLID_FILL, color7);
  bar(left, top, right, bottom);
  setcolor(color0);
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
  rectangle(left, top, right, bottom);
  setcolor(color15);
  line(left + 1, top + 1, left + 1, bottom - 2);
  line(left + 1, top + 1, right - 2, top + 1);
}

}  // namespace

void write_button(int left, int bottom, const char* str, int size) {
  int n = static_cast<int>(std::strlen(str));
  int right = left + (n + 1) * 16, top = bottom - 32;
  knopf(left, top, right, bottom);
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, size);
  setcolor(color0);
  outtextxy(left + 10, top, str);
}

void write_button8(int left, int bottom, const char* str, int size) {
  int n = static_cast<int>(std::strlen(str));
  int right = left + (n + 2) * 8, top = bottom - 14;
  knopf(left, top, right, bottom);
  settextstyle(DEFAULT_FONT, HORIZ_DIR, size);
  setcolor(color0);
  outtextxy(left + 10, bottom - 10, str);
}

int write_icon(int bs_pxln, int bs_pxsp, int icon_nr) {
  putimage(bs_pxsp, bs_pxln - 31, icon_ptr + icon_nr * icon_bytes, COPY_PUT);
  return 1;
}

int load_all_icons() {
  char pfad[80];
  int h;
  dos_datendatei("icon1", pfad);
  if (!dos_oeffnen(pfad, DOS_LESEN, &h)) return 0;
  unsigned soll = anz_icons * icon_bytes, gelesen = 0;
  int gut = dos_lesen(h, icon_ptr, soll, &gelesen) && gelesen == soll;
  dos_schliessen(h);
  // Each image's header decides how much of the buffer putimage reads, so a
  // damaged file must not get that far.
  for (int i = 0; gut && i < anz_icons; ++i) {
    const unsigned char* bild = icon_ptr + i * icon_bytes;
    gut = bild_breite(bild) == 32 && bild_hoehe(bild) == 32;
  }
  return gut;
}
