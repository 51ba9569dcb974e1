// League file and match-day file operations.
//
// Its divisions, in this order:
//   1. reading the league file
//   2. the hooks, and the helpers every file step shares
//   3. loading a league
//   4. saving a new match day
//   5. loading match days
//   6. the match-day count, and single records read for prints and the rules
#include "dateien.h"

#include <cstdio>
#include <cstring>

#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../ui/dateiwahl.h"
#include "../ui/fenster.h"
#include "../ui/meldungen.h"
#include "../ui/textschirm.h"
#include "pfade.h"
#include "saisonbild.h"
#include "satz.h"
#include "staffel.h"
#include "tafel.h"

// ---- 1. reading the league file

namespace {

// The drive of the league file: its letter, else the current drive.
int stfl_laufwerk() {
  if (stflname[0] && stflname[1] == ':') return cp437_gross(static_cast<unsigned char>(stflname[0])) - 'A';
  return dos_laufwerk();
}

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

// The whole match-day records the file holds, into *ganze; 1, or 0 after the
// message. Only a file that is certainly not there counts as empty: one that
// is there but cannot be opened or measured fails, for a league loaded
// without its match days would store the next one over the first.
int ganze_saetze(long* ganze) {
  nebendatei(sptgname, ".SPT");
  int h;
  if (!dos_oeffnen(sptgname, DOS_LESEN, &h)) {
    if (sicher_fehlend(sptgname)) {
      *ganze = gesehen.sptg_laenge = 0;
      return 1;
    }
    dos_fehler_mit("Spieltagdatei nicht lesbar");
    return 0;
  }
  long laenge = 0;
  int gut = dos_laenge(h, &laenge);
  dos_schliessen(h);
  if (!gut) {
    dos_fehler_mit("Spieltagdatei nicht lesbar");
    return 0;
  }
  gesehen.sptg_laenge = laenge;
  *ganze = laenge / static_cast<long>(satz_groesse(anzman));
  return 1;
}

// Takes the league file's lock; 0 after the message when another program
// has it. Read only (a check, an export), the league may be open elsewhere:
// only a save running at this moment keeps it away.
int staffel_sperren() {
  if (dos_nur_lesen() ? dos_lesesperre(stflname) : dos_sperren(stflname)) return 1;
  if (dos_fehler == DOSF_GETEILT) {
    pr_message(dos_nur_lesen() ? "Staffel wird gerade von einem anderen Programm gespeichert"
                               : "Staffeldatei ist schon in einem anderen Programm geöffnet"_cp);
    p_scrinh();
  } else {
    check_error();
  }
  return 0;
}

// A save of the league stopped half-way left its plan beside the match-day
// file: the program that writes the league completes it; read only, it is
// only told (0 after the message: what the files hold is neither the old
// nor the new league).
int halbes_speichern_vollenden() {
  if (!dos_nur_lesen()) {
    dos_ersetzen_vollenden(sptgname);  // a season saved with a rule file and stopped between the two
    dos_reste_entfernen(sptgname);     // what a rewrite stopped half-way left beside the file
    return 1;
  }
  int offen = 0;
  if (!dos_plan_offen(sptgname, &offen)) {
    dos_fehler_mit("Spieltagdatei nicht lesbar");
    return 0;
  }
  if (!offen) return 1;
  pr_message("Staffel: ein unterbrochenes Speichern ist noch nicht abgeschlossen");
  pr_message("Es wird abgeschlossen, sobald die Staffel im Programm geladen wird");
  p_scrinh();
  return 0;
}

// Reads and checks the league file; 0 after the message (the model stays reset).
int stfl_datei_lesen() {
  int h;
  if (!dos_oeffnen(stflname, DOS_LESEN, &h)) {
    check_error();
    return 0;
  }
  uint8_t kopf[stfl_namen_ab] = {};
  uint8_t namen[18 * 20];
  unsigned n = 0;
  long laenge = 0;
  if (!dos_lesen(h, kopf, sizeof kopf, &n) || !dos_laenge(h, &laenge)) {
    check_error();
    dos_schliessen(h);
    return 0;
  }
  // Team and match-day counts size the reads and index the arrays: both are
  // checked, and so is that the file holds what its header announces.
  const char* kurz = "Staffeldatei beschädigt: kürzer als ihre Angaben"_cp;
  const char* fehler = nullptr;
  int teams = wort_lesen(kopf + stfl_anzman_ab), tage = wort_lesen(kopf + stfl_anzsptg_ab);
  if (n < sizeof kopf) {
    fehler = kurz;
  } else if (teams < 1 || teams > 18) {
    fehler = "Staffeldatei beschädigt: Mannschaftszahl nicht 1 bis 18"_cp;
  } else if (tage < 0 || tage > max_sptg) {
    fehler = "Staffeldatei beschädigt: Spieltagzahl nicht 0 bis 40"_cp;
  } else {
    unsigned soll = 20u * static_cast<unsigned>(teams);
    if (laenge < static_cast<long>(stfl_groesse(teams)) || !dos_lesen(h, namen, soll, &n) || n != soll) fehler = kurz;
  }
  dos_schliessen(h);
  if (fehler) {
    pr_message(fehler);
    p_scrinh();
    return 0;
  }
  std::memcpy(stflb_v, kopf + stfl_name_ab, 31);
  stflb_v[30] = 0;
  anzsptg = gesehen.anzsptg = tage;
  anzman = teams;
  for (int i = 0; i < anzman; ++i) {
    std::memcpy(maninh[i].feld, namen + 19 * i, 19);
    wertungs_v[i] = static_cast<char>(namen[19 * anzman + i]);
  }
  return 1;
}

}  // namespace

// ---- 2. the hooks, and the helpers every file step shares

void (*adressen_laden)() = nullptr;
void (*regeln_laden)() = nullptr;

int spieltage_da() {
  if (anzsptg > 0) return 1;
  pr_message("Noch kein Spieltag eingegeben");
  return 0;
}

int ganz_schreiben(int h, const void* daten, unsigned n) {
  unsigned geschrieben = 0;
  if (!dos_schreiben(h, daten, n, &geschrieben)) return 0;
  if (geschrieben != n) {
    dos_fehler = DOSF_SPEICHER;
    return 0;
  }
  return 1;
}

void satz_beschaedigt(int nr) {
  char text[80];
  std::snprintf(text, sizeof text, "Spieltag %d der Spieltagdatei ist beschädigt"_cp, nr + 1);
  pr_message(text);
}

void sptg_tab_bytes() {
  bytes_pr_sptg = satz_spieltagteil;
  bytes_pr_tab = satz_tabellenteil(anzman);
}

int diskfree(long* freebytes, int drive) {
  unsigned long long frei = 0;
  if (!dos_frei(drive, &frei)) return -1;
  // The old figure was 32 bits wide; today's disks say more than that can hold.
  *freebytes = static_cast<long>(frei > 0x7FFFFFFFULL ? 0x7FFFFFFFULL : frei);
  return 0;
}

const char* platz_voll_meldung = nullptr;

void check_error() {
  // the league's files: the message that says what to do
  if (dos_fehler == DOSF_GEAENDERT)
    pr_message("Staffel wurde inzwischen von einem anderen Programm geändert"_cp);
  else if (dos_fehler == DOSF_SPEICHER && platz_voll_meldung)
    pr_message(platz_voll_meldung);
  else
    pr_error(dos_fehler);
  p_scrinh();
}

void dos_fehler_mit(const char* was) {
  char text[128];
  std::snprintf(text, sizeof text, "%s: %s", was, fehlertext(dos_fehler));
  pr_message(text);
  p_scrinh();
}

int sicher_fehlend(const char* pfad) {
  int fehler = dos_fehler, da = 1;
  if (dos_vorhanden(pfad, &da) && !da) return 1;
  dos_fehler = fehler;
  return 0;
}

// ---- 3. loading a league

namespace {

// Steps shared by loading through the file selector and from the command
// line: the league named in stflname, its lock, its files.
int staffel_laden() {
  stfl_pfad_normen(stflname);
  nebendatei(splrname, ".SPR");
  if (!staffel_sperren()) return 0;
  long ganze = 0;
  if (!stfl_datei_lesen()) {  // nothing of it was taken: the model stays reset
    dos_sperre_loesen();
    return 0;
  }
  sptg_tab_bytes();
  nebendatei(sptgname, ".SPT");
  if (!halbes_speichern_vollenden() || !ganze_saetze(&ganze)) {
    del_sptg();
    dos_sperre_loesen();
    return 0;
  }
  if (adressen_laden) adressen_laden();  // the address tables, blank from the reset
  staffel_zeigen();
  stfl_pfad_ergaenzen(stflname);
  dateizeile_zeigen();
  p_scrinh();
  stfl_flag = 1;
  if (ganze < anzsptg) {  // a match-day file cut short: what is whole is used
    char text[80];
    std::snprintf(text, sizeof text, "Spieltagdatei: nur %ld von %d Spieltagen lesbar", ganze, anzsptg);
    anzsptg = static_cast<int>(ganze);
    pr_message(text);
  } else if (ganze > anzsptg && anzsptg < max_sptg) {
    // A match day stored whole but not yet counted (the program was stopped
    // between the two files): the match-day file decides, and the count
    // follows it.
    int alle = ganze > max_sptg ? max_sptg : static_cast<int>(ganze);
    // read only, the count stays as it is: the program that writes the league mends it
    if (dos_nur_lesen() || !spieltagzahl_schreiben(alle)) gesehen.anzsptg = anzsptg;  // the next save compares with what is there
    anzsptg = alle;
  }
  if (regeln_laden) regeln_laden();  // the rule profile and decisions, none from the reset, for the season as loaded
  return 1;
}

// The start of every load: no league open, its lock let go, the fields
// blank, and the files known afresh from what this load reads.
void laden_beginnen() {
  del_sptg();
  stfl_flag = 0;
  dos_sperre_loesen();
  dos_staende_vergessen();
  wr_char(stflb_zl, namen_sp, 219, color15, stflb_lgth);
  s_scrinh();
  std::memset(stflname, 0, 51);
}

}  // namespace

int load_stfl_datei() {
  laden_beginnen();
  wr_char(mldg_zl, 13, 219, color15, 50);
  datei_ausw(stflname, 0);
  if (!stflname[0]) {
    pr_message("Kein Dateiname");
    return 0;
  }
  return staffel_laden();
}

int load_stfl_pfad(const char* pfad) {
  laden_beginnen();
  std::snprintf(stflname, 51, "%s", pfad);
  return staffel_laden();
}

// ---- 4. saving a new match day

int stand_unveraendert(int sptg_h) {
  int h;
  uint8_t wort[2];
  unsigned n = 0;
  long laenge = -1;
  if (!dos_oeffnen(stflname, DOS_LESEN, &h)) {
    check_error();
    return 0;
  }
  int gut = dos_positionieren(h, stfl_anzsptg_ab, DOS_VOM_ANFANG, nullptr) && dos_lesen(h, wort, 2, &n) &&
            dos_laenge(sptg_h, &laenge);
  dos_schliessen(h);
  if (!gut) {
    check_error();
    return 0;
  }
  if (n != 2 || wort_lesen(wort) != gesehen.anzsptg || gesehen.sptg_laenge < 0 || laenge != gesehen.sptg_laenge) {
    pr_message("Staffel wurde inzwischen von einem anderen Programm geändert"_cp);
    p_scrinh();
    return 0;
  }
  // and both files byte for byte as this program read or wrote them (the
  // message above when they are not, or why they cannot be read)
  if (!dos_unveraendert(stflname) || !dos_unveraendert(sptgname)) {
    check_error();
    return 0;
  }
  return 1;
}

namespace {

// Writes the current match day as record anzsptg and the count one higher
// into the league file, after checking that neither changed since they were
// loaded; 1, or 0 after the message (the files as they were).
int spieltag_anhaengen() {
  saisonbild b;
  if (!saison_lesen(&b)) return 0;
  satz_einfuegen(b, b.anz);
  if (!saison_schreiben(b)) return 0;
  // The record is in the match-day file, and the league loads with it even
  // when the count cannot follow now (the error is shown): it is stored.
  spieltagzahl_schreiben(anzsptg + 1);
  return 1;
}

}  // namespace

int save_new_sptg() {
  int lw = stfl_laufwerk();
  nebendatei(sptgname, ".SPT");
  s_scrinh();
  long frei = 0;
  unsigned groesse = bytes_pr_sptg + bytes_pr_tab;
  if (diskfree(&frei, lw) == -1) {
    pr_message("Laufwerk-Fehler");
  } else if (static_cast<long>(groesse) > frei) {
    pr_message("Nicht mehr genügend Speicherplatz frei"_cp);
    p_scrinh();
  } else if (spieltag_anhaengen()) {
    ++anzsptg;  // counted once it is stored, as the league file counts it
    p_scrinh();
    return 1;
  }
  // a save stopped half-way has said that the next load completes it
  if (dos_fehler != DOSF_UNVOLLENDET) pr_message("Spieltag nicht gespeichert");
  p_scrinh();
  return 0;
}

// ---- 5. loading match days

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

// ---- 6. the match-day count, and single records read for prints and the rules

int spieltagzahl_schreiben(int n) {
  int h;
  if (!dos_oeffnen(stflname, DOS_SCHREIBEN, &h)) {
    check_error();
    return 0;
  }
  // One 16-bit word in the file's first sector: the disk writes it whole or not at all.
  uint8_t anzahl[2];
  wort_schreiben(anzahl, n);
  int gut = dos_positionieren(h, stfl_anzsptg_ab, DOS_VOM_ANFANG, nullptr) && ganz_schreiben(h, anzahl, 2) &&
            dos_sichern(h);
  gut = dos_schliessen(h) && gut;
  if (!gut) {
    check_error();
    return 0;
  }
  gesehen.anzsptg = n;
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
