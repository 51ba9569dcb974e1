// The help viewer: the pages of a help text over the whole screen.
#include "hilfe.h"

#include <cstring>

#include "../platform/dos.h"
#include "fenster.h"
#include "meldungen.h"
#include "tasteneingabe.h"
#include "textschirm.h"

const int htxt_anzseiten[6] = {0, 1, 3, 1, 2, 3};
unsigned char* hlptxtptr = nullptr;

namespace {

constexpr int hilfe_satz = txtstr_lgth + 2;  // a record of the help file: the line, CR, LF
constexpr int hilfe_zeilen = 25;

// Reads one page of 25 records; 0 when a read brought nothing.
int hilfeseite_lesen(int h) {
  for (int k = 0; k < hilfe_zeilen; ++k) {
    unsigned char* satz = hlptxtptr + k * hilfe_satz;
    std::memset(satz, ' ', hilfe_satz);
    unsigned n = 0;
    if (!dos_lesen(h, satz, hilfe_satz, &n) || n == 0) return 0;
  }
  return 1;
}

}  // namespace

void h_text(int txtnr) {
  if (txtnr < 1 || txtnr > 5) return;
  long seiten_davor = 0;
  for (int t = 1; t < txtnr; ++t) seiten_davor += htxt_anzseiten[t];
  char pfad[80];
  int h;
  dos_datendatei("tabelle.hlp", pfad);
  if (!dos_oeffnen(pfad, DOS_LESEN | DOS_TEXT, &h)) {
    pr_message("Hilfstext nicht gefunden");
    return;
  }
  save_scr();
  Def_Cur(-1, -1);
  del_scr(0, 1, 0, 79, color2);
  del_scr(2, 26, 0, 79, color15);
  del_scr(27, 29, 0, 79, color2);
  dos_positionieren(h, seiten_davor * hilfe_zeilen * hilfe_satz, DOS_VOM_ANFANG, nullptr);
  for (int s = 0; s < htxt_anzseiten[txtnr]; ++s) {
    if (!hilfeseite_lesen(h)) break;  // a help file too short ends the viewer quietly
    for (int k = 0; k < hilfe_zeilen; ++k)
      for (int j = 0; j < txtstr_lgth; ++j) wr_char(k + 2, j, hlptxtptr[k * hilfe_satz + j], color0, 1);
    taste_abwarten();
    del_scr(2, 26, 0, 79, color15);
  }
  dos_schliessen(h);
  load_scr();
}
