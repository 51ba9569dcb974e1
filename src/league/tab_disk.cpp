// Reading the icon file.
#include "tab_disk.h"

#include "../platform/bildformat.h"
#include "../platform/dos.h"
#include "../ui/tab_bdos.h"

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
