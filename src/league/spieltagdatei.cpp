// Reading the match-day file's records.
#include "spieltagdatei.h"

#include <cstdio>
#include <cstring>

#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../ui/dateifehler.h"
#include "../ui/fenster.h"
#include "../ui/meldungen.h"
#include "../ui/textschirm.h"
#include "pfade.h"
#include "staffel.h"
#include "tafel.h"

namespace {

int serie_h = -1;  // the match-day file while a series of reads holds it open

// Reads record nr of the match-day file into satz: `bis` bytes from byte `ab`
// of the record (bis 0: all of it from `ab` on); 1 with *gelesen bytes, 0
// after the error was shown.
int satz_lesen(int nr, uint8_t* satz, unsigned* gelesen, unsigned bis = 0, unsigned ab = 0) {
  s_scrinh();
  int h = serie_h;
  if (h < 0) {
    nebendatei(sptgname, ".SPT");
    if (!dos_oeffnen(sptgname, DOS_LESEN, &h)) {
      check_error();
      return 0;
    }
  }
  unsigned groesse = bytes_pr_sptg + bytes_pr_tab, rest = ab < groesse ? groesse - ab : 0;
  int gut = dos_positionieren(h, static_cast<long>(nr) * groesse + ab, DOS_VOM_ANFANG, nullptr) &&
            dos_lesen(h, satz, bis && bis < rest ? bis : rest, gelesen);
  if (!gut) check_error();
  if (h != serie_h) dos_schliessen(h);
  return gut;
}

}  // namespace

void satz_beschaedigt(int nr) {
  char text[80];
  std::snprintf(text, sizeof text, "Spieltag %d der Spieltagdatei ist beschädigt"_cp, nr + 1);
  pr_message(text);
}

void sptg_tab_bytes() {
  bytes_pr_sptg = satz_spieltagteil;
  bytes_pr_tab = satz_tabellenteil(anzman);
}

int vortag_laden(int nr) {
  paare_leeren(altspinh);
  anz_alt_paar = 0;
  tabelle_nullen(alttab);
  std::memset(alt_sptgb_v, 0, sizeof alt_sptgb_v);
  std::memset(alt_bem_v1, ' ', bem_lgth[0]);
  std::memset(alt_bem_v2, ' ', bem_lgth[1]);
  for (int r = 0; r < 18; ++r) alt_teamnr[r] = r;  // before the first match day: team-number order
  rangzeiger_setzen();
  if (nr <= 0 || nr > anzsptg) return 1;
  uint8_t satz[satz_max];
  unsigned gelesen = 0;
  if (!satz_lesen(nr - 1, satz, &gelesen)) return 0;
  spieltag_kopf k;
  int tab_rang[18];
  tabstr tab[18];
  bool kopf_da = gelesen >= satz_bem1_ab, tabelle_da = gelesen >= bytes_pr_sptg + bytes_pr_tab;
  if ((kopf_da && !kopf_lesen(satz, anzman, &k)) ||
      (tabelle_da && !tabelle_lesen(satz + satz_spieltagteil, anzman, tab, tab_rang))) {
    satz_beschaedigt(nr - 1);
    return 0;
  }
  if (kopf_da) {
    std::memcpy(alt_sptgb_v, k.name, 31);
    anz_alt_paar = k.anz_paar;
    std::memcpy(altspinh, k.paare, sizeof altspinh);
  }
  if (gelesen >= satz_tore_ab) bemerkungen_lesen(satz, alt_bem_v1, alt_bem_v2);
  if (tabelle_da) {
    for (int t = 0; t < anzman; ++t) {
      int16_t platz = alttab[t].pltz;
      alttab[t] = tab[t];
      alttab[t].pltz = platz;
      alt_teamnr[t] = tab_rang[t];
    }
  }
  rangzeiger_setzen();
  return 1;
}

int load_l_sptg() {
  del_sptg_tab();
  akt_satznr = anzsptg;
  return vortag_laden(anzsptg);
}

int load_ausw_sptg(int sptgnr) {
  paare_leeren(sptginh);
  tabelle_nullen(sptgtab);
  std::memset(sptgb_v, 0, sizeof sptgb_v);
  std::memset(bem_v1, ' ', bem_lgth[0]);
  std::memset(bem_v2, ' ', bem_lgth[1]);
  wr_char(sptgb_zl, namen_sp, 219, color15, sptgb_lgth);
  wr_char(bem_anfzl, bem_sp[0], 219, color15, bem_lgth[0]);
  wr_char(bem_anfzl + 1, bem_sp[1], 219, color15, bem_lgth[1]);
  for (int zl = f_sptgzl; zl <= l_sptgzl; ++zl)
    for (int f = 0; f < 4; ++f) wr_char(zl, sptgsp[f], 219, color15, f < 2 ? manlength : 2);
  if (sptgnr < 0 || sptgnr >= anzsptg) return 0;
  akt_satznr = sptgnr;
  uint8_t satz[satz_max];
  unsigned gelesen = 0;
  if (!satz_lesen(sptgnr, satz, &gelesen)) return 0;
  spieltag_kopf k;
  int tab_rang[18];
  tabstr tab[18];
  bool ganz = gelesen >= bytes_pr_sptg + bytes_pr_tab;
  if (ganz && (!kopf_lesen(satz, anzman, &k) || !tabelle_lesen(satz + satz_spieltagteil, anzman, tab, tab_rang))) {
    satz_beschaedigt(sptgnr);
    return 0;
  }
  if (ganz) {  // a record cut short leaves the reset values
    kopf_uebernehmen(k);
    bemerkungen_lesen(satz, bem_v1, bem_v2);
    std::memcpy(torsch_sppl_ptr, satz + satz_tore_ab, torsch_bytes);
    std::memcpy(verw_sppl_ptr, satz + satz_verw_ab, verw_bytes);
    for (int t = 0; t < anzman; ++t) {
      int16_t platz = sptgtab[t].pltz;
      sptgtab[t] = tab[t];
      sptgtab[t].pltz = platz;
      teamnr[t] = tab_rang[t];
    }
  } else {
    anz_paar = 0;
  }
  rangzeiger_setzen();
  spieltag_zeigen();
  return 1;
}

int spieltage_offen_halten() {
  spieltage_schliessen();
  nebendatei(sptgname, ".SPT");
  int h;
  if (!dos_oeffnen(sptgname, DOS_LESEN, &h)) return 0;
  serie_h = h;
  return 1;
}

void spieltage_schliessen() {
  if (serie_h >= 0) dos_schliessen(serie_h);
  serie_h = -1;
}

int spieltagkopf_lesen(int nr, spieltag_kopf* k) {
  uint8_t satz[satz_bem1_ab];
  unsigned gelesen = 0;
  if (nr < 0 || nr >= anzsptg || !satz_lesen(nr, satz, &gelesen, satz_bem1_ab)) return 0;
  if (gelesen < satz_bem1_ab || !kopf_lesen(satz, anzman, k)) {
    satz_beschaedigt(nr);
    return 0;
  }
  return 1;
}

int spieltagtabelle_lesen(int nr, tabstr* tab, int* rang) {
  uint8_t teil[satz_max - satz_spieltagteil];
  unsigned gelesen = 0;
  if (nr < 0 || nr >= anzsptg || !satz_lesen(nr, teil, &gelesen, bytes_pr_tab, bytes_pr_sptg)) return 0;
  if (gelesen < bytes_pr_tab || !tabelle_lesen(teil, anzman, tab, rang)) {
    satz_beschaedigt(nr);
    return 0;
  }
  return 1;
}

int druckkopf_lesen(int sptgnr, spieltag_kopf* k, char* bem1, char* bem2) {
  std::memset(k->name, ' ', sptgb_lgth);
  k->name[sptgb_lgth] = 0;
  k->anz_paar = 0;
  paare_leeren(k->paare);
  if (sptgnr < 0 || sptgnr >= anzsptg) return 0;
  uint8_t satz[satz_tore_ab];
  unsigned gelesen = 0;
  if (!satz_lesen(sptgnr, satz, &gelesen, satz_tore_ab)) return 0;  // head and remarks are all it takes
  if (gelesen < satz_tore_ab) return 1;
  if (!kopf_lesen(satz, anzman, k)) {
    satz_beschaedigt(sptgnr);
    return 0;
  }
  if (bem1) bemerkungen_lesen(satz, bem1, bem2);
  return 1;
}

int load_drsp(int sptgnr) {
  tabelle_nullen(sptgtab);
  std::memset(bem_v1, ' ', bem_lgth[0]);
  std::memset(bem_v2, ' ', bem_lgth[1]);
  if (sptgnr >= 0 && sptgnr < anzsptg) akt_satznr = sptgnr;
  spieltag_kopf k;
  int gut = druckkopf_lesen(sptgnr, &k, bem_v1, bem_v2);
  kopf_uebernehmen(k);
  return gut;
}
