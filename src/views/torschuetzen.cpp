// The scorer lists of the season.
//
// Its divisions, in this order:
//   1. the list and the names
//   2. the names
//   3. the page view
//   4. the print
//   5. the two lists
#include "torschuetzen.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "../league/dateien.h"
#include "../league/ligaregeln.h"
#include "../league/pfade.h"
#include "../league/satz.h"
#include "../league/spieler.h"
#include "../league/staffel.h"
#include "../matchday/saisonwerte.h"
#include "../matchday/torzahlen.h"
#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../platform/uhr.h"
#include "../print/druckerstatus.h"
#include "../print/spool.h"
#include "../print/steuercodes.h"
#include "../print/treiber.h"
#include "../ui/dateifehler.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"
#include "mannschaftswahl.h"

namespace {

// ---- 1. the list and the names

std::vector<torschuetzenzahl> tsl_liste;  // the counted scorers in list order
splr_inh splr_dat_v[18 * 40];      // the names as the player file holds them: team t, index i at t * 40 + i
int splr_anz_v[18];                // per team the names stored (0 to 40), as far as the file holds them
int tsl_manzahl = 0;                   // the team of the one-team list

// The season's goals counted for team `team`, or for every team for -1,
// into the list. 0 when the match-day file could not be opened (the error
// shown), else 1; a match day that cannot be read or is damaged was named
// and counts nothing.
int tore_zaehlen(int team) {
  tsl_liste.clear();
  std::vector<spieltagstore> tage;
  if (!saisontore_lesen(&tage)) return 0;
  tsl_liste = torschuetzen_zaehlen(tage, anzman, team, ligaentscheidungen());
  return 1;
}

// ---- 2. the names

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

// The name the list shows for a scorer's team and index: the stored one, or
// "(Spieler N)" where no name is stored, or "Unbekannter Spieler" for an
// index beyond the list; 20 characters, blank-padded (and a NUL).
void listenname(int team, int index, char* name) {
  char text[24] = "Unbekannter Spieler";
  if (index >= 0 && index < spieler_unbekannt) {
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

// ---- 3. the page view

constexpr int seite_zeilen = liste_endzl - liste_anfzl + 1;

// The page from list position `anfang` on, in rows that are blank.
void zeilen_schreiben(int flag, int anfang) {
  for (int pos = anfang, zl = liste_anfzl; zl <= liste_endzl && pos < static_cast<int>(tsl_liste.size()); ++pos, ++zl) {
    const torschuetzenzahl& z = tsl_liste[static_cast<size_t>(pos)];
    char name[splrlength + 1];
    listenname(z.team, z.spieler, name);
    wr_str(zl, liste_tvsp[0], splrlength, color0, name);
    wr_zahl(zl, liste_tvsp[1], z.tore);
    if (flag == 2) wr_str(zl, liste_tvsp[2], manlength - 1, color0, maninh[z.team].feld);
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
  if (flag == 1) wr_str(0, 46, manlength - 1, color0, maninh[tsl_manzahl].feld);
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

// ---- 4. the print

void lfcr() {
  spool_byte(10);
  spool_byte(13);
}

// n bytes of a name field, a NUL printed as a blank.
void feld_drucken(const char* feld, int n) {
  for (int i = 0; i < n; ++i) spool_byte(feld[i] ? static_cast<unsigned char>(feld[i]) : ' ');
}

void tsl_druckkopf(int flag) {
  if (flag == 1) {
    const char* titel = "                  Torschützenliste "_cp;
    spool_text(titel, static_cast<unsigned>(std::strlen(titel)));
    feld_drucken(maninh[tsl_manzahl].feld, manlength);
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

void tsl_druckzeile(int flag, int pos) {
  const torschuetzenzahl& z = tsl_liste[static_cast<size_t>(pos)];
  char name[splrlength + 1];
  listenname(z.team, z.spieler, name);
  feld_drucken(name, splrlength);
  char tore[16];
  std::snprintf(tore, sizeof tore, "   %-12u", static_cast<unsigned>(z.tore));
  spool_text(tore, static_cast<unsigned>(std::strlen(tore)));
  if (flag == 2) feld_drucken(maninh[z.team].feld, manlength);
  lfcr();
}

// ---- 5. the two lists

// Names, then the list: the steps after counting.
void liste_zeigen(int flag) {
  if (flag == 1) {
    if (!team_namen_lesen(tsl_manzahl)) return;
  } else {
    namen_leeren();
    load_all_splr();  // after a read error: the names read so far
  }
  wr_char(mldg_zl, flag == 1 ? 1 : 0, 219, color15, 80);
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
  if (tsl_liste.empty()) {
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
    if (c == K_PGDN && anfang + seite_zeilen < static_cast<int>(tsl_liste.size())) {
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
  tsl_druckkopf(flag);
  int zeilen = 4;
  for (int pos = 0; pos < static_cast<int>(tsl_liste.size()); ++pos) {
    tsl_druckzeile(flag, pos);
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
  tsl_manzahl = mannschaft_waehlen(K_INS);
  wr_char(mldg_zl, 1, 219, color15, 79);
  wr_str(mldg_zl, 1, 79, color0, "Moment bitte...");
  if (tore_zaehlen(tsl_manzahl)) liste_zeigen(1);
  wr_char(mldg_zl, 0, 219, color15, 80);
}

void lies_alle_torsch() {
  if (!spieltage_da()) return;
  wr_str(mldg_zl, 1, 79, color0, "Moment bitte...");  // where a message of the counting covers it whole
  if (tore_zaehlen(-1)) liste_zeigen(2);
  wr_char(mldg_zl, 0, 219, color15, 80);
}
