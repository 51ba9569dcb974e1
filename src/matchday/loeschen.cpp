// Deleting a stored match day.
#include "loeschen.h"

#include <vector>

#include "../league/dateien.h"
#include "../league/dateistand.h"
#include "../league/ligaregeln.h"
#include "../league/staffel.h"
#include "../league/tafel.h"
#include "../platform/cp437.h"
#include "../platform/grafik.h"
#include "../platform/uhr.h"
#include "../ui/auswahl.h"
#include "../ui/dateifehler.h"
#include "../ui/fenster.h"
#include "../ui/meldungen.h"
#include "../ui/textschirm.h"
#include "saison.h"
#include "spieltagwahl.h"

int del_sptgnr = 0;

namespace {

// The message row as it stood before the deletion began ("Moment bitte..."
// and the saves' own messages come and go over it), to be put back.
class meldezeile_vorher {
 public:
  meldezeile_vorher() : bild_(imagesize(0, mldg_zl * 16, GRAFIK_BREITE - 1, mldg_zl * 16 + 15)) {
    getimage(0, mldg_zl * 16, GRAFIK_BREITE - 1, mldg_zl * 16 + 15, bild_.data());
  }
  void zurueck() const { putimage(0, mldg_zl * 16, bild_.data(), COPY_PUT); }

 private:
  std::vector<unsigned char> bild_;
};

}  // namespace

int make_new_tab(saisonbild& b) { return tabellen_im_bild(b, del_sptgnr); }

int del_ausw_sptg() {
  meldezeile_vorher zeile;
  wr_str(mldg_zl, 1, 79, color0, "Moment bitte...");
  platz_voll_sagen voll("Nicht genügend Speicherplatz"_cp);
  saisonbild b;
  auto zurueck = [&] {
    zeile.zurueck();
    return 0;
  };
  if (!saison_lesen(&b)) return zurueck();
  satz_entfernen(b, del_sptgnr);
  // the decisions follow the match days they name; an awarded game of this one goes
  const std::vector<entscheidung> vorher = ligaentscheidungen();
  ligaentscheidungen_setzen(nach_entfernen(vorher, del_sptgnr));
  auto nicht_geloescht = [&] {
    ligaentscheidungen_setzen(vorher);
    return zurueck();
  };
  if (!make_new_tab(b)) return nicht_geloescht();
  // The count first: stopped before the match-day file follows, the league
  // loads with every record the file still holds, as before the deletion.
  if (!spieltagzahl_schreiben(anzsptg - 1)) return nicht_geloescht();
  if (!saison_mit_entscheidungen_schreiben(b, vorher)) {
    spieltagzahl_schreiben(anzsptg);  // the old file stays: so does its count
    return nicht_geloescht();
  }
  --anzsptg;
  // the row as it was, then "OK" on it alone
  zeile.zurueck();
  wr_str(mldg_zl, 1, 79, color0, "OK");
  delay(1000);
  wr_char(mldg_zl, 1, 219, color15, 2);
  return 1;
}

int delete_sptg() {
  if (!spieltage_da()) return 0;
  if (!entscheidungen_gelesen("Löschen nicht möglich"_cp, 1)) return 0;  // they would have to move with their days
  int nr = spieltag_waehlen({fenster_loeschen, text_loeschen, 239, 303});
  if (nr < 0) return 0;
  del_sptgnr = nr;
  if (!frage_jn("Diesen Spieltag löschen ? (J/N)"_cp)) {
    del_sptg_tab();
    VWCLOSE(fenster_loeschen);
    return 0;
  }
  VWCLOSE(fenster_loeschen);
  if (del_ausw_sptg()) wr_str(mldg_zl, 1, 79, color0, "Spieltag gelöscht und nachfolgende Tabellen korrigiert"_cp);
  delay(2000);
  wr_char(mldg_zl, 1, 219, color15, 61);
  del_sptg_tab();
  return 1;
}
