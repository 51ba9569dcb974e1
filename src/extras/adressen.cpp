// The address tables: their file, the table editor and its pages, the key
// help, the print.
//
// Its divisions, in this order:
//   1. the tables' layouts and texts
//   2. the address file: loading, checking, saving
//   3. the editor's state and its painting
//   4. pages, inserting and deleting lines
//   5. the field editor (ausw_inp)
//   6. the key help and the print
//   7. the editor (telnr_inp)
#include "adressen.h"

#include <cstdio>
#include <cstring>

#include "../league/pfade.h"
#include "../league/unlesbar.h"
#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../print/druckerstatus.h"
#include "../print/spool.h"
#include "../print/steuercodes.h"
#include "../print/treiber.h"
#include "../ui/auswahl.h"
#include "../ui/dateifehler.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"

// ---- 1. layouts and texts

const str_pos tpos1[4] = {{1, 25, 24}, {27, 41, 14}, {43, 62, 19}, {64, 78, 14}};
const str_pos tpos2[4] = {{1, 17, 16}, {20, 24, 4}, {27, 46, 19}, {49, 78, 29}};

namespace {

const char* const titel_v[3] = {
    "                ADRESSEN DER SPIELER                                   Seite 1  ",
    "                SONSTIGE ADRESSEN                                      Seite 1  ",
    "                       TERMINE                                         Seite 1  ",
};
const char* const kopf_adressen = " Name/Vorname              Straße          Wohnort              Telefon-Nr.     "_cp;
const char* const kopf_termine = " Datum              Zeit   Ort                   Termin                         ";
const char* const druck_adressen = "NAME/VORNAME              STRASSE         WOHNORT              TELEFON-NR.      ";
const char* const druck_termine = "DATUM              ZEIT   ORT                   TERMIN                          ";
const char* const tastenzeile = "       Daten drucken                                Hilfe                       ";
// Our own additions to the key line's blank end and to the title's blank
// row: how the editor is left, and whether typing inserts, which nothing
// else on the screen would tell.
const char* const ende_text = "Beenden";
constexpr int ende_sp = 72, ende_knopf_x = 528;
constexpr int einfg_zl = 2, einfg_sp = 71;
constexpr int zeilen_je_seite = bszeile_max - bszeile_min + 1;  // 24

unsigned char* tabelle(int t) { return t == 0 ? adr_ptr1 : t == 1 ? adr_ptr2 : termin_ptr; }
const str_pos* felder(int t) { return t == 2 ? tpos2 : tpos1; }

// ---- 2. the address file

// The tables as last loaded or saved: leaving the editor over a file that
// could not be read asks only when something was typed since.
unsigned char geladen_v[adr_datei_bytes];

void adressdatei(char* name) { nebendatei(name, ".ADR"); }

void stand_merken() {
  for (int t = 0; t < 3; ++t) std::memcpy(geladen_v + t * adr_bytes, tabelle(t), adr_bytes);
}

int unveraendert() {
  for (int t = 0; t < 3; ++t)
    if (std::memcmp(geladen_v + t * adr_bytes, tabelle(t), adr_bytes) != 0) return 0;
  return 1;
}

// Whether a field can hold the byte: what a key can type (no control
// character, which the printer would take as a command, and no DEL).
bool haltbar(unsigned char c) { return c >= ' ' && c != 0x7F; }

// A byte no field can hold becomes a blank, and so does anything outside the
// fields, where there are only blanks. The number of bytes blanked.
int bereinigen(int t) {
  unsigned char* p = tabelle(t);
  const str_pos* f = felder(t);
  int falsch = 0;
  for (int z = 0; z <= gr_eintrnr; ++z)
    for (int i = 0; i < adr_zeile; ++i) {
      bool im_feld = false;
      for (int n = min_nr; n <= max_nr; ++n) im_feld = im_feld || (i >= f[n].tvminsp - 1 && i <= f[n].tvmaxsp - 1);
      unsigned char& c = p[z * adr_zeile + i];
      if (im_feld ? !haltbar(c) : c != ' ') {
        c = ' ';
        ++falsch;
      }
    }
  return falsch;
}

int neu_lesen(const char*);

// A file that is there but could not be read: never replaced until it reads
// whole again, for it may hold every address the tables lack now.
void nicht_lesbar(const char* name) {
  dos_fehler_mit("Adressdatei nicht lesbar");
  unlesbar_merken(name, "Adressdatei", neu_lesen);
}

int neu_lesen(const char*) {
  load_adressen();
  char name[82];
  adressdatei(name);
  return !ist_unlesbar(name);
}

}  // namespace

void load_adressen() {
  char name[82];
  adressdatei(name);
  dos_reste_entfernen(name);  // what a save stopped half-way left beside the file
  for (int t = 0; t < 3; ++t) std::memset(tabelle(t), ' ', adr_bytes);
  int h;
  if (!dos_oeffnen(name, DOS_LESEN, &h)) {
    if (sicher_fehlend(name))
      ganz_gelesen(name);  // none yet: the first save makes it
    else
      nicht_lesbar(name);  // there, but not to be read: the tables stay blank
    stand_merken();
    return;
  }
  long laenge = 0;
  unsigned gesamt = 0;
  int gut = dos_laenge(h, &laenge);
  // Table by table, so that a read that fails keeps what came before it.
  for (int t = 0; gut && t < 3 && gesamt == t * adr_bytes; ++t) {
    unsigned char satz[adr_bytes];
    unsigned n = 0;
    gut = dos_lesen(h, satz, adr_bytes, &n);
    if (gut) {
      std::memcpy(tabelle(t), satz, n);
      gesamt += n;
    }
  }
  dos_schliessen(h);
  int falsch = 0;
  for (int t = 0; t < 3; ++t) falsch += bereinigen(t);
  if (!gut) {
    nicht_lesbar(name);
  } else {
    ganz_gelesen(name);  // short or long, every byte of it was read: what is shown may replace it
    if (gesamt < adr_datei_bytes)
      pr_message("Adressdatei beschädigt: zu kurz, der Rest der Tabellen bleibt leer"_cp);
    else if (laenge > static_cast<long>(adr_datei_bytes))
      pr_message("Adressdatei beschädigt: zu lang, nur die drei Tabellen gelesen"_cp);
  }
  if (falsch) pr_message("Adressdatei beschädigt: ungültige Zeichen durch Leerzeichen ersetzt"_cp);
  stand_merken();
}

int save_adressen() {
  char name[82];
  adressdatei(name);
  unsigned char daten[adr_datei_bytes];
  for (int t = 0; t < 3; ++t) std::memcpy(daten + t * adr_bytes, tabelle(t), adr_bytes);
  if (!ersetzen_erlaubt(name, "Adressen nicht gespeichert")) return 0;
  s_scrinh();
  if (!dos_ganz_ersetzen(name, daten, sizeof daten)) {
    dos_fehler_mit("Adressen nicht gespeichert");
    return 0;
  }
  stand_merken();
  return 1;
}

void set_attr(int zl, int sp, int lgth, int color) { wr_char(zl, sp, 219, color, lgth + 1); }

namespace {

// ---- 3. the editor's state (the old module's globals, private to it)

unsigned char* tel_ptr = nullptr;        // the table being edited
const str_pos* tpos = tpos1;             // its fields
const char* adr_druckkopf = druck_adressen;  // its print heading
int eintr_nr = 0;                        // the current line, 0 to 47
unsigned char* dat_ptr = nullptr;        // its start
int bszeile = bszeile_min;               // its screen row
int act_nr = 0;                          // the current field, 0 to 3
int str_spalte = 0;                      // the cursor's position within the field
int buf_nr = 0;                          // ... within the line
int bsspalte = 1;                        // ... on the screen
int str_spmax = 0;                       // the field's highest position
int adr_ins_flag = 0;                        // 0 overwrite, 1 insert
int act_bsnr = 1;                        // the page shown, 1 or 2
char act_bscode = '1';                   // its digit

unsigned char* zeile_v(int nr) { return tel_ptr + nr * adr_zeile; }

// The cursor's positions from the line, field and position within it.
void position_setzen() {
  dat_ptr = zeile_v(eintr_nr);
  str_spmax = tpos[act_nr].strspmax;
  if (str_spalte > str_spmax) str_spalte = str_spmax;
  buf_nr = tpos[act_nr].tvminsp - 1 + str_spalte;
  bsspalte = tpos[act_nr].tvminsp + str_spalte;
}

// Field f of the current line in a background colour, its text from
// position ab on.
void feld_malen(int f, int farbe, int ab = 0) {
  set_attr(bszeile, tpos[f].tvminsp + ab, tpos[f].strspmax - ab, farbe);
  for (int i = ab; i <= tpos[f].strspmax; ++i)
    wr_char(bszeile, tpos[f].tvminsp + i, dat_ptr[tpos[f].tvminsp - 1 + i], color0, 1);
}
void feld_hervor() { feld_malen(act_nr, color3); }
void feld_normal() { feld_malen(act_nr, color15); }

// Line nr in screen row zl, on the page's white.
void zeile_zeigen(int zl, int nr) {
  const unsigned char* z = zeile_v(nr);
  for (int i = 0; i < adr_zeile; ++i) wr_char(zl, 1 + i, z[i], color0, 1);
}

// The lines of the page from row ab on.
void seite_zeigen(int ab = bszeile_min) {
  del_scr(ab, bszeile_max, 0, 79, color15);
  int erste = (act_bsnr - 1) * zeilen_je_seite;
  for (int zl = ab; zl <= bszeile_max; ++zl) zeile_zeigen(zl, erste + zl - bszeile_min);
}

void einfg_zeigen() {
  set_attr(einfg_zl, einfg_sp, 7, color2);
  if (adr_ins_flag) wr_str(einfg_zl, einfg_sp, 7, color0, "Einfügen"_cp);
}

void seitennummer() {
  act_bscode = static_cast<char>('0' + act_bsnr);
  set_attr(1, bsnr_sp, 0, color2);
  wr_char(1, bsnr_sp, static_cast<unsigned char>(act_bscode), color0, 1);
}

// Page 1, the cursor on line 0, field 0, position 0.
void wr_b_notizen() {
  act_bsnr = 1;
  seite_zeigen();
  eintr_nr = 0;
  bszeile = bszeile_min;
  act_nr = min_nr;
  str_spalte = 0;
  position_setzen();
}

// ---- 4. pages, inserting and deleting lines

void seite_wechseln(int seite) {
  del_scr(bszeile_min, bszeile_max, 0, 79, color15);
  act_bsnr = seite;
  seite_zeigen();
  seitennummer();
}
void b_snr_weiter() {
  seite_wechseln(2);
  bszeile = bszeile_min;
}
void b_snr_back() {
  seite_wechseln(1);
  bszeile = bszeile_max;
}

void leeren(unsigned char* z) { std::memset(z, ' ', adr_zeile); }
int leer(const unsigned char* z) {
  for (int i = 0; i < adr_zeile; ++i)
    if (z[i] != ' ') return 0;
  return 1;
}

// Only while the last line is blank, so that nothing falls off the table.
void z_insert() {
  if (!leer(zeile_v(gr_eintrnr))) return;
  std::memmove(zeile_v(eintr_nr + 1), zeile_v(eintr_nr), (gr_eintrnr - eintr_nr) * adr_zeile);
  leeren(zeile_v(eintr_nr));
  seite_zeigen(bszeile);
}

void z_delete() {
  std::memmove(zeile_v(eintr_nr), zeile_v(eintr_nr + 1), (gr_eintrnr - eintr_nr) * adr_zeile);
  leeren(zeile_v(gr_eintrnr));
  seite_zeigen(bszeile);
}

// ---- 5. the field editor

// Moves to field f of the line, the cursor at its first position.
void feld_wechseln(int f) {
  feld_normal();
  act_nr = f;
  str_spalte = 0;
  position_setzen();
  feld_hervor();
}

// The characters from the cursor to the field's end moved one position to
// the left, a blank after them; the rest of the field repainted.
void zeichen_loeschen() {
  std::memmove(dat_ptr + buf_nr, dat_ptr + buf_nr + 1, str_spmax - str_spalte);
  dat_ptr[buf_nr + str_spmax - str_spalte] = ' ';
  feld_malen(act_nr, color3, str_spalte);
}

void zeichen_tippen(unsigned char c) {
  unsigned char* ende = dat_ptr + tpos[act_nr].tvmaxsp - 1;  // the field's last character
  if (!adr_ins_flag) {
    set_attr(bszeile, bsspalte, 0, color3);
    wr_char(bszeile, bsspalte, c, color0, 1);
    dat_ptr[buf_nr] = c;
    if (str_spalte < str_spmax) ++str_spalte;
  } else if (*ende == ' ' && str_spalte < str_spmax) {
    std::memmove(dat_ptr + buf_nr + 1, dat_ptr + buf_nr, str_spmax - str_spalte);
    dat_ptr[buf_nr] = c;
    feld_malen(act_nr, color3, str_spalte);
    ++str_spalte;
  } else if (*ende == ' ') {  // on the last position, which is blank
    dat_ptr[buf_nr] = c;
    feld_malen(act_nr, color3, str_spalte);
  } else {
    trill();  // the field is full
  }
}

// Edits the current field of the line at str_buf (dat_ptr) until a key of
// tkey (kind 0), which it returns.
int ausw_inp(unsigned char* str_buf, const char* tkey) {
  dat_ptr = str_buf;
  for (;;) {
    position_setzen();
    set_cursor(bszeile, bsspalte);
    int code = 0;
    int art = InChar(&code);
    del_cursor(bszeile, bsspalte);
    if (art == 1) {
      if (haltbar(static_cast<unsigned char>(code))) zeichen_tippen(static_cast<unsigned char>(code));
      continue;
    }
    if (code != 0 && std::strchr(tkey, code)) return code;
    switch (code) {
      case K_TAB:
        if (act_nr < max_nr) feld_wechseln(act_nr + 1);
        break;
      case K_SHTAB:
        if (act_nr > min_nr) feld_wechseln(act_nr - 1);
        break;
      case K_HOME:
        feld_wechseln(min_nr);
        break;
      case K_END:
        feld_wechseln(max_nr);
        break;
      case K_LEFT:
        if (str_spalte > 0) --str_spalte;
        break;
      case K_RIGHT:
        if (str_spalte < str_spmax) ++str_spalte;
        break;
      case K_DEL:
        zeichen_loeschen();
        break;
      case K_BS:
        if (str_spalte > 0) {
          --str_spalte;
          position_setzen();
          zeichen_loeschen();
        }
        break;
      case K_INS:
        adr_ins_flag = !adr_ins_flag;
        einfg_zeigen();
        break;
      default:
        break;
    }
  }
}

// ---- 6. the key help and the print

void tasten_hilfe() {
  VWOPEN(fenster_adressen_tasten, text_adressen_tasten);
  struct knopf {
    const char* text;
    int x, zl;
  };
  static const knopf knoepfe[] = {
      {"Tab", 176, 3},    {"Tab_back", 176, 4}, {"Pos1", 176, 5}, {"Ende", 176, 6},
      {"Alt-E", 176, 8},  {"Alt-L", 176, 9},    {"F3", 176, 11},  {"Esc", 176, 12},
      {"Einfg", 176, 14}, {"Entf", 240, 14},    {"BS", 296, 14},  {"Cursortasten", 176, 16},
  };
  for (const knopf& k : knoepfe) write_button8(k.x, k.zl * 16 + 15, k.text, 1);
  taste_abwarten();
  VWCLOSE(fenster_adressen_tasten);
}

// The current table as plain text: the heading, then every line that is not
// blank; the page length of continuous paper, eight lines to the inch.
void drck_teldaten() {
  s_scrinh();
  if (drck_nicht_bereit(drck_status())) {
    pr_message("Drucker nicht einsatzbereit");
  } else if (!spool_beschaeftigt()) {
    spool_start();
    zchn10_zoll();
    setze_rand(1, 130);
    spool_byte(13);
    setze_slaenge(laenge_endl);
    zln8_zoll();
    grfk_zsatz();
    spool_byte(13);
    spool_text(adr_druckkopf, 80);
    spool_text("\n\n\r", 3);
    for (int nr = kl_eintrnr; nr <= gr_eintrnr; ++nr) {
      if (leer(zeile_v(nr))) continue;
      spool_text(reinterpret_cast<const char*>(zeile_v(nr)), adr_zeile);
      spool_text("\n\r", 2);
    }
    spool_byte(12);
    zln6_zoll();
    spool_abgabe();  // 48 lines fit the spool: printed in the background
  }
  p_scrinh();
}

// ---- 7. the editor

void fenster_zeigen(int type) {
  VWOPEN(fenster_steuerzeichen1, 0);  // the whole screen in color2, no shadow
  del_scr(bszeile_min, bszeile_max, 0, 79, color15);
  del_scr(0, 2, 0, 79, color2);
  del_scr(3, 3, 0, 79, color6);
  wr_str(1, 0, 79, color0, titel_v[type - 1]);
  wr_str(3, 0, 79, color0, type == 3 ? kopf_termine : kopf_adressen);
  del_scr(28, 28, 0, 79, color2);
  wr_str(28, 0, 79, color0, tastenzeile);
  write_button8(8, 463, "F3", 1);
  write_button8(368, 463, "F1", 1);
  wr_str(28, ende_sp, 79, color0, ende_text);
  write_button8(ende_knopf_x, 463, "Esc", 1);
}

// While the file could not be read, the title's blank row says so (up to
// the insert mode's place).
void unlesbar_zeigen() {
  char name[82];
  adressdatei(name);
  set_attr(einfg_zl, 1, einfg_sp - 3, color2);
  wr_str(einfg_zl, 1, einfg_sp - 3, color0, unlesbar_hinweis(name));
}

// Opening over a file that could not be read: the offer to read it again,
// before anything is typed into tables that lack what it holds.
void beim_oeffnen() {
  char name[82];
  adressdatei(name);
  if (!ist_unlesbar(name)) return;
  unlesbar_zeigen();
  if (ersetzen_oder_lesen(name)) unlesbar_zeigen();
}

// Esc: 1 when the editor closes. All three tables go into the file; over a
// file that could not be read nothing is written: left unchanged the editor
// closes, and with something typed the user is told and may go back to it
// (to print it, say).
int verlassen() {
  char name[82];
  adressdatei(name);
  if (!ist_unlesbar(name)) {
    save_adressen();
    return 1;
  }
  if (unveraendert()) {
    s_scrinh();
    pr_message("Adressdatei war nicht lesbar und bleibt unverändert"_cp);
    p_scrinh();
    return 1;
  }
  ersetzen_erlaubt(name);  // the message that the changes are not stored
  return frage_jn("Ohne Speichern verlassen ? (J/N)");
}

}  // namespace

void telnr_inp(int type) {
  static const char tkey[] = {K_UP, K_DOWN, K_CR, K_ALT_E, K_ALT_L, K_F1, K_F3, K_ESC, 0};
  if (type < 1 || type > 3) return;
  fenster_zeigen(type);
  tel_ptr = tabelle(type - 1);
  tpos = felder(type - 1);
  adr_druckkopf = type == 3 ? druck_termine : druck_adressen;
  act_bsnr = 1;
  act_bscode = '1';
  adr_ins_flag = 0;
  einfg_zeigen();
  beim_oeffnen();
  wr_b_notizen();
  for (;;) {
    feld_hervor();
    int k = ausw_inp(dat_ptr, tkey);
    switch (k) {
      case K_CR:
      case K_DOWN:
        if (eintr_nr < gr_eintrnr) {
          feld_normal();
          ++eintr_nr;
          if (k == K_CR) {
            act_nr = min_nr;
            str_spalte = 0;
          }
          if (bszeile == bszeile_max)
            b_snr_weiter();
          else
            ++bszeile;
        }
        break;
      case K_UP:
        if (eintr_nr > kl_eintrnr) {
          feld_normal();
          --eintr_nr;
          if (bszeile == bszeile_min)
            b_snr_back();
          else
            --bszeile;
        }
        break;
      case K_ALT_E:
        z_insert();
        break;
      case K_ALT_L:
        z_delete();
        break;
      case K_F1:
        tasten_hilfe();
        break;
      case K_F3:
        drck_teldaten();
        break;
      case K_ESC:
        if (!verlassen()) break;
        VWCLOSE(fenster_steuerzeichen1);
        return;
      default:
        break;
    }
    dat_ptr = zeile_v(eintr_nr);
    position_setzen();
  }
}
