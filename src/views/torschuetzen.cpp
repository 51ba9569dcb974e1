// The scorer lists of the season, and the reading of the goal entries they
// share with the minute chart.
//
// Its divisions, in this order:
//   1. the buffers
//   2. reading the match days and their goal entries
//   3. counting, sorting, the names
//   4. the page view
//   5. the print
//   6. the two lists
#include "torschuetzen.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "../league/dateien.h"
#include "../league/pfade.h"
#include "../league/satz.h"
#include "../league/spieler.h"
#include "../league/staffel.h"
#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../platform/uhr.h"
#include "../print/druckerstatus.h"
#include "../print/spool.h"
#include "../print/steuercodes.h"
#include "../print/treiber.h"
#include "../rules/ligaregel.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"
#include "mannschaftswahl.h"

namespace {

// ---- 1. the buffers

// Each team has 41 counter slots: player index 0 to 39, and one for every
// entry whose index lies beyond the list. In the all-teams list the slot of
// team t, index i is t * 41 + i; in the one-team list it is i.
constexpr int slots_je_team = 41;
constexpr int slot_unbekannt = 40;
constexpr int anz_slots = 18 * slots_je_team;

uint16_t t_liste_sppl[anz_slots];  // goals per slot; 16 bits, for a season may give one player 600
uint16_t splr_sort_v[anz_slots];   // the slots in list order
splr_inh splr_dat_v[18 * 40];      // the names as the player file holds them: team t, index i at t * 40 + i
int splr_anz_v[18];                // per team the names stored (0 to 40), as far as the file holds them
int max_anzsplr = 0;               // slots counted, then the list position of the last scorer
int manzahl = 0;                   // the team of the one-team list

int serie_h = -1;  // the match-day file while a series of reads holds it open

// In a series the records are read in blocks, as many whole records (each
// with its table) as one read of up to 64 KB takes, and served from there:
// the season is read in a few calls instead of two for every match day.
struct serienblock {
  std::vector<uint8_t> bytes;
  int erster = 0;       // the block's first match day
  unsigned gelesen = 0; // bytes the read gave
} block;

// A record's name, pairings, remarks and goal entries: what a list reads of it.
constexpr unsigned liste_bytes = satz_tore_ab + torsch_bytes;

// ---- 2. reading the match days

void spieltag_leeren() {
  paare_leeren(sptginh);
  anz_paar = 0;
  std::memset(sptgb_v, 0, sizeof sptgb_v);
  std::memset(bem_v1, ' ', bem_lgth[0]);
  bem_v1[bem_lgth[0]] = 0;
  std::memset(bem_v2, ' ', bem_lgth[1]);
  bem_v2[bem_lgth[1]] = 0;
  for (int b = 0; b < 18; ++b) torblock_leeren(b);
}

}  // namespace

int liste_sptg_oeffnen() {
  liste_sptg_schliessen();
  nebendatei(sptgname, ".SPT");
  s_scrinh();
  int h;
  if (!dos_oeffnen(sptgname, DOS_LESEN, &h)) {
    check_error();
    return 0;
  }
  serie_h = h;
  block.gelesen = 0;
  return 1;
}

void liste_sptg_schliessen() {
  if (serie_h >= 0) dos_schliessen(serie_h);
  serie_h = -1;
  block.gelesen = 0;
}

namespace {

// Record k (its first liste_bytes) read alone; 0 after a DOS error.
int einzeln_lesen(int h, int k, const uint8_t** satz, unsigned* gelesen) {
  static uint8_t puffer[liste_bytes];
  *satz = puffer;
  long ab = static_cast<long>(k) * static_cast<long>(bytes_pr_sptg + bytes_pr_tab);
  return dos_positionieren(h, ab, DOS_VOM_ANFANG, nullptr) && dos_lesen(h, puffer, liste_bytes, gelesen);
}

// Record k from the series' block, which is read anew from k on when it does
// not hold k; the bytes of k the file gave (less than liste_bytes for a
// record the file ends in). 0 after a DOS error.
int aus_der_serie(int k, const uint8_t** satz, unsigned* gelesen) {
  unsigned satzlaenge = bytes_pr_sptg + bytes_pr_tab;
  auto im_block = [&] {
    return k >= block.erster && static_cast<unsigned long>(k - block.erster) * satzlaenge < block.gelesen;
  };
  if (!im_block()) {
    unsigned saetze = std::clamp<unsigned>(65535 / satzlaenge, 1, static_cast<unsigned>(anzsptg - k));
    block.bytes.resize(std::max<size_t>(static_cast<size_t>(saetze) * satzlaenge, liste_bytes));
    block.erster = k;
    block.gelesen = 0;
    long ab = static_cast<long>(k) * static_cast<long>(satzlaenge);
    if (!dos_positionieren(serie_h, ab, DOS_VOM_ANFANG, nullptr) ||
        !dos_lesen(serie_h, block.bytes.data(), static_cast<unsigned>(block.bytes.size()), &block.gelesen))
      return 0;
    if (!im_block()) return 1;  // the file ends before k: nothing of it
  }
  unsigned ab = static_cast<unsigned>(k - block.erster) * satzlaenge;
  *satz = block.bytes.data() + ab;
  *gelesen = std::min(block.gelesen - ab, liste_bytes);
  return 1;
}

}  // namespace

int load_liste_sptg(int k) {
  // The current match day is emptied where the record does not replace it
  // whole: a record that cannot be read or is damaged leaves it empty.
  if (k < 0 || k >= anzsptg) {
    spieltag_leeren();
    return 0;
  }
  int h = serie_h;
  if (h < 0) {
    nebendatei(sptgname, ".SPT");
    if (!dos_oeffnen(sptgname, DOS_LESEN, &h)) {
      spieltag_leeren();
      s_scrinh();
      check_error();
      return 0;
    }
  }
  const uint8_t* satz = nullptr;
  unsigned gelesen = 0;
  int gut = h == serie_h ? aus_der_serie(k, &satz, &gelesen) : einzeln_lesen(h, k, &satz, &gelesen);
  if (h != serie_h) dos_schliessen(h);
  if (!gut) {
    spieltag_leeren();
    s_scrinh();
    check_error();
    return 0;
  }
  // Team numbers and the count of pairings index the blocks and the
  // counters: a record that fails the loader's checks gives nothing.
  spieltag_kopf kopf;
  if (gelesen < liste_bytes || !kopf_lesen(satz, anzman, &kopf)) {
    spieltag_leeren();
    s_scrinh();
    satz_beschaedigt(k);
    p_scrinh();
    return 0;
  }
  kopf_uebernehmen(kopf);
  bemerkungen_lesen(satz, bem_v1, bem_v2);
  std::memcpy(torsch_sppl_ptr, satz + satz_tore_ab, torsch_bytes);
  return static_cast<int>(torsch_bytes);
}

int tor_spieler(int block, int e) {
  if (block < 0 || block >= 18 || e < 0 || e > max_torsch_eingnr) return -1;
  return tor_lesen(torsch_sppl_ptr, block, e).tor_sch;
}

int tor_minute(int block, int e) {
  if (block < 0 || block >= 18 || e < 0 || e > max_torsch_eingnr) return 0;
  return torminute_wert(tor_lesen(torsch_sppl_ptr, block, e));
}

namespace {

// ---- 3. counting, sorting, the names

// Every stored match day's goal entries counted: of team `team`, or of every
// team for -1. Each entry whose player is not -1 counts, in the home and in
// the away block alike, whatever its goal type or minute; an empty row
// between filled ones ends nothing. The goals of a game whose result the
// league's decisions replace or strike do not count. 0 when the match-day file could not be
// opened (the error shown), else 1; a match day that cannot be read or is
// damaged was named and counts nothing.
int tore_zaehlen(int team) {
  max_anzsplr = team >= 0 ? slots_je_team : slots_je_team * anzman;
  std::fill(std::begin(t_liste_sppl), std::end(t_liste_sppl), 0);
  if (!liste_sptg_oeffnen()) return 0;
  const std::vector<entscheidung>& entscheidungen = ligaentscheidungen();
  for (int k = 0; k < anzsptg; ++k) {
    if (load_liste_sptg(k) <= 0) continue;
    for (int p = 0; p < anz_paar; ++p) {
      if (!entscheidungen.empty() && ergebnis_ersetzt(k, p, sptginh[p].mannr1, sptginh[p].mannr2, entscheidungen))
        continue;
      for (int gast = 0; gast < 2; ++gast) {
        int t = gast ? sptginh[p].mannr2 : sptginh[p].mannr1;
        if (t < 0 || t >= anzman || (team >= 0 && t != team)) continue;
        int block = seitenindex(p, gast);
        for (int e = 0; e <= max_torsch_eingnr; ++e) {
          int s = tor_spieler(block, e);
          if (s == -1) continue;
          int index = s >= 0 && s <= splr_maxnr ? s : slot_unbekannt;
          int slot = (team >= 0 ? 0 : t * slots_je_team) + index;
          if (t_liste_sppl[slot] < UINT16_MAX) ++t_liste_sppl[slot];
        }
      }
    }
  }
  liste_sptg_schliessen();
  return 1;
}

// Most goals first; equal counts keep slot order: the lower team number,
// then the lower player index, a team's unknown entries after its players.
void sortieren() {
  // One key per slot, the count inverted above the slot number: the keys
  // differ, so a plain sort of them gives the order.
  static uint32_t schluessel[anz_slots];
  for (int i = 0; i < max_anzsplr; ++i) schluessel[i] = static_cast<uint32_t>(0xFFFF - t_liste_sppl[i]) << 16 | i;
  std::sort(schluessel, schluessel + max_anzsplr);
  for (int i = 0; i < max_anzsplr; ++i) splr_sort_v[i] = static_cast<uint16_t>(schluessel[i] & 0xFFFF);
}

void namen_leeren() {
  std::memset(splr_dat_v, ' ', sizeof splr_dat_v);
  std::fill(std::begin(splr_anz_v), std::end(splr_anz_v), 0);
}

// One team's record of the player file as read (n bytes of 842): its names,
// and its count held to what the record holds and to 40. 0 when the record
// was short or its count did not fit.
int namen_uebernehmen(int team, const uint8_t* satz, unsigned n) {
  unsigned namen_bytes = n > 2 ? n - 2 : 0;
  std::memcpy(splr_dat_v + 40 * team, satz + 2, namen_bytes);
  int zahl = n >= 2 ? wort_lesen(satz) : 0;
  int gut = std::clamp(zahl, 0, std::min(40, static_cast<int>(namen_bytes / 21)));
  splr_anz_v[team] = gut;
  return gut == zahl && n == splr_satz;
}

// The player file, for reading; 0 when it cannot be opened.
int spielerdatei_oeffnen(int* h) {
  nebendatei(splrname, ".SPR");
  return dos_oeffnen(splrname, DOS_LESEN, h);
}

// The names of one team; 0 after the message (no list then).
int team_namen_lesen(int team) {
  namen_leeren();
  int h;
  if (!spielerdatei_oeffnen(&h)) {
    pr_message("Spielerdatei nicht gefunden");
    return 0;
  }
  uint8_t satz[splr_satz];
  unsigned n = 0;
  s_scrinh();
  int gut = dos_positionieren(h, static_cast<long>(splr_satz) * team, DOS_VOM_ANFANG, nullptr) &&
            dos_lesen(h, satz, splr_satz, &n);
  dos_schliessen(h);
  if (!gut) {
    check_error();
    return 0;
  }
  if (!namen_uebernehmen(team, satz, n)) {
    pr_message("Spielerdatei beschädigt: nicht alle Namen lesbar"_cp);
    p_scrinh();
  }
  anzsplr = splr_anz_v[team];
  return 1;
}

bool leerer_name(const splr_inh& s) {
  for (int i = 0; i < splrlength; ++i)
    if (s.feld[i] != ' ' && s.feld[i] != 0) return false;
  return true;
}

// The name the list shows for a slot's team and index: the stored one, or
// "(Spieler N)" where no name is stored, or "Unbekannter Spieler" for an
// index beyond the list; 20 characters, blank-padded (and a NUL).
void listenname(int team, int index, char* name) {
  char text[24] = "Unbekannter Spieler";
  if (index >= 0 && index < slot_unbekannt) {
    const splr_inh& s = splr_dat_v[40 * team + index];
    if (index < splr_anz_v[team] && !leerer_name(s)) {
      for (int i = 0; i < splrlength; ++i) name[i] = s.feld[i] ? s.feld[i] : ' ';
      name[splrlength] = 0;
      return;
    }
    std::snprintf(text, sizeof text, "(Spieler %d)", index + 1);
  }
  std::snprintf(name, splrlength + 1, "%-20s", text);
}

// The team and index of the slot at list position pos.
void slot_von(int flag, int pos, int* team, int* index) {
  int slot = splr_sort_v[pos];
  *team = flag == 1 ? manzahl : slot / slots_je_team;
  *index = slot % slots_je_team;
}

// The last list position with a goal (max_anzsplr stays when nobody scored).
void letzten_torschuetzen_finden() {
  for (int pos = max_anzsplr - 1; pos >= 0; --pos)
    if (t_liste_sppl[splr_sort_v[pos]] != 0) {
      max_anzsplr = pos;
      return;
    }
}

bool niemand_getroffen() { return t_liste_sppl[splr_sort_v[0]] == 0; }

// ---- 4. the page view

constexpr int seite_zeilen = liste_endzl - liste_anfzl + 1;

// The page from list position `anfang` on, in rows that are blank.
void zeilen_schreiben(int flag, int anfang) {
  for (int pos = anfang, zl = liste_anfzl; zl <= liste_endzl && pos <= max_anzsplr; ++pos, ++zl) {
    int team, index;
    slot_von(flag, pos, &team, &index);
    char name[splrlength + 1];
    listenname(team, index, name);
    wr_str(zl, liste_tvsp[0], splrlength, color0, name);
    wr_zahl(zl, liste_tvsp[1], t_liste_sppl[splr_sort_v[pos]]);
    if (flag == 2) wr_str(zl, liste_tvsp[2], manlength - 1, color0, maninh[team].feld);
  }
}

void seite_zeigen(int flag, int anfang) {
  del_scr(liste_anfzl, liste_endzl, 0, 79, color15);
  zeilen_schreiben(flag, anfang);
}

void listenschirm(int flag) {
  del_scr(0, 29, 0, 79, color15);
  del_scr(0, 2, 0, 79, color2);
  wr_str(0, 0, 79, color0, "                             Torschützenliste                                   "_cp);
  if (flag == 1) wr_str(0, 46, manlength - 1, color0, maninh[manzahl].feld);
  wr_str(2, 0, 79, color0,
         flag == 1 ? "  Spielername           Tore                                                    "
                   : "  Spielername           Tore     Mannschaft                                     ");
  del_scr(28, 28, 0, 79, color2);
  wr_str(28, 0, 79, color0, "           =Weiter           =Zurück               =Drucken          =Ende       "_cp);
  write_button8(8, 463, "Pg_Down", 1);
  write_button8(168, 463, "Pg_Up", 1);
  write_button8(368, 463, "F3", 1);
  write_button8(504, 463, "Esc", 1);
}

// ---- 5. the print

void lfcr() {
  spool_byte(10);
  spool_byte(13);
}

// n bytes of a name field, a NUL printed as a blank.
void feld_drucken(const char* feld, int n) {
  for (int i = 0; i < n; ++i) spool_byte(feld[i] ? static_cast<unsigned char>(feld[i]) : ' ');
}

void druckkopf(int flag) {
  if (flag == 1) {
    const char* titel = "                  Torschützenliste "_cp;
    spool_text(titel, static_cast<unsigned>(std::strlen(titel)));
    feld_drucken(maninh[manzahl].feld, manlength);
    spool_byte(10);
    lfcr();
    const char* spalten = "Spielername           Tore";
    spool_text(spalten, static_cast<unsigned>(std::strlen(spalten)));
  } else {
    const char* titel = "                        Torschützenliste"_cp;
    spool_text(titel, static_cast<unsigned>(std::strlen(titel)));
    spool_byte(10);
    lfcr();
    const char* spalten = "Spielername           Tore         Mannschaft";
    spool_text(spalten, static_cast<unsigned>(std::strlen(spalten)));
  }
  spool_byte(10);
  lfcr();
}

void druckzeile(int flag, int pos) {
  int team, index;
  slot_von(flag, pos, &team, &index);
  char name[splrlength + 1];
  listenname(team, index, name);
  feld_drucken(name, splrlength);
  char tore[16];
  std::snprintf(tore, sizeof tore, "   %-12u", static_cast<unsigned>(t_liste_sppl[splr_sort_v[pos]]));
  spool_text(tore, static_cast<unsigned>(std::strlen(tore)));
  if (flag == 2) feld_drucken(maninh[team].feld, manlength);
  lfcr();
}

// ---- 6. the two lists

// Names, the last scorer, the list: the steps after counting.
void liste_zeigen(int flag) {
  sortieren();
  if (flag == 1) {
    if (!team_namen_lesen(manzahl)) return;
  } else {
    namen_leeren();
    load_all_splr();  // after a read error: the names read so far
  }
  wr_char(mldg_zl, flag == 1 ? 1 : 0, 219, color15, 80);
  letzten_torschuetzen_finden();
  view_liste(flag);
}

}  // namespace

int load_all_splr() {
  int h;
  if (!spielerdatei_oeffnen(&h)) {
    pr_message("Spielerdatei nicht gefunden");
    return 1;
  }
  bool vollstaendig = true;
  s_scrinh();
  // Every team's record in one read; a record the file ends in gives what it holds.
  static uint8_t saetze[18 * splr_satz];
  unsigned gelesen = 0;
  if (!dos_lesen(h, saetze, static_cast<unsigned>(anzman) * splr_satz, &gelesen)) {
    check_error();
    dos_schliessen(h);
    return 0;
  }
  for (int t = 0; t < anzman; ++t) {
    unsigned ab = static_cast<unsigned>(t) * splr_satz;
    vollstaendig = namen_uebernehmen(t, saetze + ab, gelesen > ab ? std::min<unsigned>(gelesen - ab, splr_satz) : 0) && vollstaendig;
  }
  dos_schliessen(h);
  if (!vollstaendig) {
    pr_message("Spielerdatei beschädigt: nicht alle Namen lesbar"_cp);
    p_scrinh();
  }
  return 1;
}

void view_liste(int flag) {
  if (niemand_getroffen()) {
    pr_message("Noch keine Torschützen eingegeben"_cp);
    return;
  }
  save_scr();
  listenschirm(flag);
  int anfang = 0;
  zeilen_schreiben(flag, anfang);  // the screen was just emptied
  for (;;) {
    int c;
    if (InChar(&c) == 1) continue;  // characters do nothing here
    if (c == K_PGDN && anfang + seite_zeilen <= max_anzsplr) {
      anfang += seite_zeilen;
      seite_zeigen(flag, anfang);
    } else if (c == K_PGUP && anfang > 0) {
      anfang -= seite_zeilen;
      seite_zeigen(flag, anfang);
    } else if (c == K_F3) {
      drck_t_liste(flag);
    } else if (c == K_ESC) {
      break;
    }
  }
  load_scr();
}

void drck_t_liste(int flag) {
  if (drck_nicht_bereit(drck_status())) {
    s_scrinh();
    wr_char(mldg_zl, 0, 219, color15, 30);
    wr_str(mldg_zl, 0, 79, color0, " Drucker nicht einsatzbereit  ");
    delay(1000);
    p_scrinh();
    return;
  }
  if (spool_beschaeftigt()) return;
  s_scrinh();
  wr_str(mldg_zl, 1, 79, color0, "Moment bitte ... ");
  spool_start();
  zchn10_zoll();
  setze_slaenge(laenge_endl);
  grfk_zsatz();
  spool_byte(13);
  druckkopf(flag);
  int zeilen = 4;
  for (int pos = 0; pos <= max_anzsplr; ++pos) {
    druckzeile(flag, pos);
    ++zeilen;
    if (spool_bytes() + 400 > spoolbyte_max && !spool_leeren()) {
      p_scrinh();  // the printer gave up: what was handed over is all
      return;
    }
    if (zeilen > maxdrckzl_einzel) {
      spool_byte(12);
      zeilen = 0;
    }
  }
  spool_byte(12);
  p_scrinh();
  spool_abgabe();
}

void lies_torsch() {
  if (!spieltage_da()) return;
  del_scr(mldg_zl, mldg_zl, 0, 79, color15);
  wr_str(mldg_zl, 0, 79, color0, "                    =Mannschaftname auswählen.          =Ende Auswahl  "_cp);
  write_button8(8, 479, "Pg_Up", 1);
  write_button8(80, 479, "Pg_Down", 1);
  write_button8(384, 479, "Einfg", 1);
  manzahl = mannschaft_waehlen(K_INS);
  wr_char(mldg_zl, 1, 219, color15, 79);
  wr_str(mldg_zl, 1, 79, color0, "Moment bitte...");
  if (tore_zaehlen(manzahl)) liste_zeigen(1);
  wr_char(mldg_zl, 0, 219, color15, 80);
}

void lies_alle_torsch() {
  if (!spieltage_da()) return;
  wr_str(mldg_zl, 1, 79, color0, "Moment bitte...");  // where a message of the counting covers it whole
  if (tore_zaehlen(-1)) liste_zeigen(2);
  wr_char(mldg_zl, 0, 219, color15, 80);
}
