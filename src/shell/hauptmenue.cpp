// Start-up, the main menu and the quit confirmation.
#include "hauptmenue.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../extras/adressen.h"
#include "../extras/brief.h"
#include "../extras/handbuch.h"
#include "../extras/kalender.h"
#include "../extras/pokal.h"
#include "../extras/spielernamen.h"
#include "../extras/uhrzeit.h"
#include "../league/dateien.h"
#include "../league/neue_staffel.h"
#include "../league/spieler.h"
#include "../league/staffel.h"
#include "../league/tafel.h"
#include "../platform/anzeige.h"
#include "../platform/bildformat.h"
#include "../platform/cp437.h"
#include "../platform/grafik.h"
#include "../platform/plattform.h"
#include "../platform/tastatur.h"
#include "../platform/uhr.h"
#include "../print/spool.h"
#include "../print/treiber.h"
#include "../print/treibereditor.h"
#include "../print/treiberliste.h"
#include "../ui/fenster.h"
#include "../ui/hilfe.h"
#include "../ui/knoepfe.h"
#include "../ui/mausbedienung.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"
#include "start.h"
#include "untermenues.h"

namespace {

const char* const keine_staffel = "Keine Staffeldatei im Speicher";

int im_hauptmenue = 0;  // 1 while the main menu waits for its key

struct icon_platz {
  int x, bild;  // left edge, image in the icon file
};
const icon_platz reihe1[] = {{8, 0}, {72, 1}, {152, 2}, {240, 3}, {328, 4}, {384, 2}, {456, 5}, {528, 3}, {592, 6}};
const icon_platz reihe2[] = {{8, 7}, {72, 8}, {146, 6}, {216, 9}, {288, 10}, {368, 11}, {424, 12}, {504, 13}, {568, 14}};
const int unterstrich1[] = {8, 120, 136, 280, 312, 384, 432, 520, 584};  // under each hot letter
const int unterstrich2[] = {8, 88, 144, 200, 272, 400, 440, 488, 568};

void titelzeile() {
  del_scr(0, 0, 0, 79, color2);
  wr_str(0, 0, 79, color0, "SORVANTELMAKRIS (Version 2.1)");
  wr_str(0, 74, 79, color0, "Hilfe");
  write_button8(544, 14, "F1", 1);
  setcolor(color0);
  line(0, 15, 639, 15);
}

void dateizeile() {
  del_scr(1, 1, 0, 79, color6);
  wr_str(1, 1, 79, color0, "DATEI:");
}

void iconleiste() {
  for (const icon_platz& i : reihe1) write_icon(70, i.x, i.bild);
  for (const icon_platz& i : reihe2) write_icon(123, i.x, i.bild);
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  setcolor(color0);
  outtextxy(8, 75, "laden erstellen Spieltag Spielernamen Adressen Pokal Freundsch. Termine drucken ");
  outtextxy(8, 130, "Brief Statistik Treiber Kalender Zeit/Dat. Tastatur ASCII   Handbuch  Ende");
  for (int x : unterstrich1) line(x, 84, x + 6, 84);
  for (int x : unterstrich2) line(x, 139, x + 6, 139);
}

void hauptschirm() {
  VWOPEN(fenster_hauptschirm, text_hauptschirm);
  titelzeile();
  dateizeile();
  setfillstyle(SOLID_FILL, color3);
  bar(0, 144, 639, 463);
  iconleiste();
  VWOPEN(fenster_staffeltafel, text_staffeltafel);
  setcolor(color0);
  line(0, 144, 639, 144);
  line(0, 463, 639, 463);
  del_sptg();
}

void maus_im_hauptmenue(int x, int y) {
  MAUS_FLAG = MAUS_HAUPTMENUE;
  if (!maus_status) return;
  mvlimit(32, 128);
  mhlimit(0, 639);
  mput(x, y);
  mshow();
}

// F1: the main menu's key help.
void hilfefenster() {
  fenster_bis_taste(fenster_hauptmenue_hilfe, text_hauptmenue_hilfe);
}

// R: the printer-driver menu with the driver in use; F5 chooses another, F6
// edits it, F7 makes a new one, Esc does nothing; after any of the four the
// menu is closed.
void treibermenue() {
  VWOPEN(fenster_treibermenue, text_treibermenue);
  write_button8(168, 96, "F5", 1);  // beside rows 5, 7 and 9
  write_button8(168, 128, "F6", 1);
  write_button8(168, 160, "F7", 1);
  // the driver in use, apart from the keys above it so that it is not read as the new one's name
  wr_str(10, 26, 21, color15, "Aktiv:");
  wr_str(10, 33, 14, color0, treiber_geladen ? treiber_bs_name : "keiner");
  int c;
  while (InChar(&c) != 0 || (c != K_F5 && c != K_F6 && c != K_F7 && c != K_ESC)) {
  }
  VWCLOSE(fenster_treibermenue);
  if (c == K_F5) load_ausw_treiber();
  if (c == K_F6 || c == K_F7) steuer_zchn(c == K_F6 ? 1 : 2);
}

// A question in the message row: 60 cells blanked, the text from column 1,
// then only the keys given (upper or lower case) answer; the row is blanked
// again. The answer's upper-case letter.
char frage(const char* text, const char* antworten) {
  wr_char(mldg_zl, 1, 219, color15, 60);
  wr_str(mldg_zl, 1, 79, color0, text);
  char antwort = 0;
  while (!antwort) {
    int c;
    if (InChar(&c) != 1) continue;
    char gross = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    if (std::strchr(antworten, gross)) antwort = gross;
  }
  wr_char(mldg_zl, 1, 219, color15, 60);
  return antwort;
}

// "OK" stands a second whenever a league is open after a load.
void ok_wenn_geladen() {
  if (!stfl_flag) return;
  wr_str(mldg_zl, 1, 79, color0, "OK");
  delay(1000);
  wr_char(mldg_zl, 1, 219, color15, 2);
}

// L: with a league open, only after the question.
void laden() {
  if (!stfl_flag || frage("Neue Staffeldatei laden ? (J/N)", "JN") == 'J') load_stfl_datei();
  ok_wenn_geladen();
}

// A league file named on the command line: loaded as L loads one.
void staffel_der_befehlszeile() {
  int fehler = 0;
  const char* pfad = plattform_staffel(&fehler);
  if (fehler) {
    pr_error(fehler);
  } else if (pfad[0]) {
    load_stfl_pfad(pfad);
    ok_wenn_geladen();
  }
}

// N: with a league open, only after the question.
void erstellen() {
  if (!stfl_flag || frage("Neue Staffeldatei erstellen! Sind Sie sicher ? (J/N)", "JN") == 'J') neue_stfldatei();
}

// A: players' addresses or the others.
void adressen() { telnr_inp(frage("(A) Adressen Spieler oder (B) Sonstige Adressen", "AB") == 'A' ? 1 : 2); }
void termine() { telnr_inp(3); }

// A letter of the menu's table: what it needs and what it does.
struct menuepunkt {
  char taste;
  bool braucht_staffel;
  void (*aktion)();
};

void spieltage() { sptg_menue(); }
void statistik() { stat_menue(); }
void drucken() { druck_menue(); }
void spielernamen() { neue_splr(splrinh); }
void tastatur() { h_text(htxt_tastatur); }
void ascii() { h_text(htxt_zeichentabelle); }
void brief() { schreibe_brf(); }
void pokal() { pokal_fr_inp(1); }
void freundschaft() { pokal_fr_inp(2); }

const menuepunkt hauptmenue_punkte[] = {
    {'L', false, laden},  {'N', false, erstellen}, {'S', true, spieltage},   {'M', true, spielernamen},
    {'A', true, adressen}, {'P', true, pokal},     {'F', true, freundschaft},      {'T', true, termine},
    {'D', true, drucken}, {'B', false, brief},    {'I', true, statistik},   {'R', false, treibermenue},
    {'K', false, monat_kal}, {'Z', false, lies_uhr_dat},    {'U', false, tastatur},   {'C', false, ascii},
    {'H', false, view_handbuch}, {'E', false, abfr_ende},
};

const menuepunkt* punkt_von(int code) {
  if (code >= 'a' && code <= 'z') code -= 32;
  for (const menuepunkt& p : hauptmenue_punkte)
    if (p.taste == code) return &p;
  return nullptr;
}

void ausfuehren(const menuepunkt& p) {
  if (p.braucht_staffel && !stfl_flag) {
    pr_message(keine_staffel);
    return;
  }
  int k = 0, x = 16, y = 32;
  if (maus_status) {
    mpos(&k, &x, &y);
    mhide();
  }
  p.aktion();
  maus_im_hauptmenue(x, y);
}

// The window's close button. In the main menu it asks the quit question, as
// Alt-X does. Anywhere else an entry may be half typed, so the first request
// only says so in the message row; a second one within five seconds ends the
// program the orderly way (what is stored stays as it is).
void schliessen_angefragt() {
  static uint64_t erste_us = 0;
  static bool angefragt = false;
  if (im_hauptmenue) {
    tastatur_ablegen(static_cast<uint16_t>(K_ALT_X << 8));
    return;
  }
  uint64_t jetzt = uhr_jetzt_us();
  if (angefragt && jetzt - erste_us <= 5000000) prg_end();
  angefragt = true;
  erste_us = jetzt;
  static unsigned char zeile[BILD_KOPF + 16 * GRAFIK_BREITE / 2];  // the message row as it was
  getimage(0, mldg_zl * 16, GRAFIK_BREITE - 1, mldg_zl * 16 + 15, zeile);
  wr_char(mldg_zl, 0, 219, color15, 80);
  trill();
  wr_str(mldg_zl, 1, 79, color0, "Erst die Eingabe beenden! Nochmals schließen: Ende ohne Speichern"_cp);
  delay(2000);
  putimage(0, mldg_zl * 16, zeile, COPY_PUT);
}

}  // namespace

void abfr_ende() {
  VWOPEN(fenster_beenden, text_beenden);
  write_icon(264, 384, 14);
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  setcolor(color0);
  const int abfr_sp = 12 * 8, abfr_zl = 11 * 16 - 1;
  if (SPOOL_ST == 1) {
    outtextxy(abfr_sp, abfr_zl, "Noch nicht alle Daten an Drucker übergeben!"_cp);
    outtextxy(abfr_sp, abfr_zl + 16, "Programm trotzdem beenden ?");
  } else {
    outtextxy(abfr_sp, abfr_zl, "Programm beenden ?");
  }
  write_button(224, 264, "J", 3);
  write_button(284, 264, "N", 3);
  for (;;) {
    int c;
    int art = InChar(&c);
    if (art == 1 && (c == 'J' || c == 'j')) {
      del_scr(mldg_zl, mldg_zl, 0, 79, color15);
      prg_end();
    }
    if (art == 1 && (c == 'N' || c == 'n')) break;
    trill();
  }
  VWCLOSE(fenster_beenden);
}

void h_menue() {
  hauptschirm();
  fenster_bis_taste(fenster_start, text_start);
  staffel_der_befehlszeile();
  maus_im_hauptmenue(16, 32);
  anzeige_schliessen_setzen(schliessen_angefragt);
  for (;;) {
    int c;
    im_hauptmenue = 1;
    int art = InChar(&c);
    im_hauptmenue = 0;
    if (art == 1) {
      if (const menuepunkt* p = punkt_von(c)) ausfuehren(*p);
    } else if (c == K_F1) {
      hilfefenster();
    } else if (c == K_ALT_X) {
      abfr_ende();
    }
  }
}
