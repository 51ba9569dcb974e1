// The control-code editor: a framed table on the 8 x 8 grid, one page of
// slots after another in windows over each other, each cell a line input of
// three characters.
#include "treibereditor.h"

#include <cstdio>
#include <cstring>

#include "../league/unlesbar.h"
#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../platform/grafik.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"
#include "../ui/zeileneingabe.h"
#include "treiber.h"
#include "treiberorte.h"

namespace {

// Places on the 8 x 8 grid.
constexpr int links = 10, rechts = 67;       // the frame's columns
constexpr int label_sp = 11;                 // the 32-character label field
constexpr int zelle_sp[6] = {44, 48, 52, 56, 60, 64};
constexpr int erste_zl = 4;                  // the first slot row
constexpr int trb_namen_sp = 28;                 // driver file and description

const char* const label[39] = {
    "Drucker -Reset:", "10 Zeichen/Zoll (Pica):", "12 Zeichen/Zoll (Elite):", "Schmalschrift ein:",
    "Schmalschrift aus:", "Breitschrift ein:", "Breitschrift aus:", "Fettschrift ein:", "Fettschrift aus:",
    "Doppeldruck ein:", "Doppeldruck aus:", "Unterstreichen ein:", "Unterstreichen aus:", "LQ/NLQ ein",
    "LQ/NLQ aus", "Umriss/Schattendruck ein:", "Umriss/Schattendruck aus:", "Doppelt hoch/breit ein:", "",
    "Doppelt hoch/breit aus:", "", "Mikrodruck ein:", "Mikrodruck aus:", "Hochgestellt ein:",
    "Hochgestellt aus:", "Tiefgestellt ein:", "Tiefgestellt aus:", "Seitenl\x84nge setzen:",
    "Linker Rand setzen:", "Rechter Rand setzen:", "Linker u. rechter Rand setzen:",
    "Grafikzeichensatz w\x84hlen:", "Druck mit 6 Zeilen pro Zoll:", "Druck mit 8 Zeilen pro Zoll:",
    "Grafikaufl\x94sung setzen (DPI):", "", "Grafikzeilenabstand setzen:", "Zur linken Grafikdruckposition:",
    "Grafikdaten an Drucker senden:"};
const char* const geometrie_label[4] = {"Seitenl\x84nge (Endlosp. DIN A4)", "Textzeilen (Endlosp. DIN A4)",
                                        "Seitenl\x84nge (Einzelbl. DIN A4)", "Textzeilen (Einzelbl. DIN A4)"};

struct trb_seite {
  int erster_slot, slots;  // the slots it shows, one row each from row 4
  int geometrie;           // 1 when the four geometry values follow the slots
  int fenster;             // the window it is drawn in
};
bool neuer_treiber = false;  // flag 2: the name fields stay blank until saved

const trb_seite seiten[3] = {{0, 15, 0, fenster_steuerzeichen1},
                         {15, 15, 0, fenster_steuerzeichen2},
                         {30, 9, 1, fenster_steuerzeichen3}};

void text8(int zl, int sp, int farbe, const char* t) {
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  setcolor(farbe);
  outtextxy(sp * 8, zl * 8, t);
}

void feld8(int zl, int sp, int n, int farbe) {
  setfillstyle(SOLID_FILL, farbe);
  bar(sp * 8, zl * 8, (sp + n) * 8 - 1, zl * 8 + 7);
}

// A frame line of the table: ╔═╗, ╟─╢ or ╚═╝ on the 8 x 8 grid.
void rahmenzeile(int zl, unsigned char l, unsigned char m, unsigned char r) {
  char zeile[rechts - links + 2];
  zeile[0] = static_cast<char>(l);
  std::memset(zeile + 1, m, rechts - links - 1);
  zeile[rechts - links] = static_cast<char>(r);
  zeile[rechts - links + 1] = 0;
  text8(zl, links, color0, zeile);
}

// The cell c (0-5) of table row `zeile` on page p, or the geometry value.
struct platz {
  int zl, sp;
  char* text;
};

// The rows of a page: its slots, then the geometry rows.
int zeilen(const trb_seite& s) { return s.slots + (s.geometrie ? 4 : 0); }
int zellen_in(const trb_seite& s, int zeile) { return zeile < s.slots ? 6 : 1; }

platz platz_von(const trb_seite& s, int zeile, int zelle) {
  int zl = erste_zl + zeile;
  if (zeile < s.slots) return {zl, zelle_sp[zelle], drck_st_v[6 * (s.erster_slot + zeile) + zelle]};
  return {zl, zelle_sp[0], drck_zln_v[zeile - s.slots]};
}

void zelle_zeigen(const platz& p, bool aktiv) {
  feld8(p.zl, p.sp, 3, aktiv ? color15 : color7);
  text8(p.zl, p.sp, color0, p.text);
}

void seite_zeichnen(const trb_seite& s) {
  setfillstyle(SOLID_FILL, color3);
  bar(links * 8, 0, (rechts + 1) * 8 - 1, 25 * 8 - 1);
  rahmenzeile(0, 0xC9, 0xCD, 0xBB);
  for (int zl = 1; zl <= 23; ++zl) {
    text8(zl, links, color0, "\xBA");
    text8(zl, rechts, color0, "\xBA");
  }
  rahmenzeile(3, 0xC7, 0xC4, 0xB6);
  rahmenzeile(19, 0xC7, 0xC4, 0xB6);
  rahmenzeile(24, 0xC8, 0xCD, 0xBC);
  text8(1, label_sp, color0, "Treiber -Datei:");
  text8(2, label_sp, color0, "Treiber -Name:");
  if (!neuer_treiber) {
    text8(1, trb_namen_sp, color0, treiber_bs_name);
    text8(2, trb_namen_sp, color0, trb_info_txt);
  }
  for (int z = 0; z < zeilen(s); ++z) {
    const char* l = z < s.slots ? label[s.erster_slot + z] : geometrie_label[z - s.slots];
    text8(erste_zl + z, label_sp, color0, l);
    for (int c = 0; c < zellen_in(s, z); ++c) zelle_zeigen(platz_von(s, z, c), false);
  }
  // buttons are 15 pixels high: centred on their 8-pixel row
  auto knopf = [](int zl, int sp, const char* t) { write_button8(sp * 8, zl * 8 + 10, t, 1); };
  text8(21, label_sp, color0, "Seite zur\x81""ck");
  knopf(21, 24, "Pg_Up");
  text8(21, 36, color0, "Seite weiter");
  knopf(21, 49, "Pg_Down");
  text8(23, label_sp, color0, "Ende");
  knopf(23, 16, "F3");
  text8(23, 22, color0, "Sonst:");
  knopf(23, 29, "Up");
  knopf(23, 34, "Down");
  knopf(23, 41, "BS");
  knopf(23, 46, "Entf");
}

// One page: its cells edited until PgUp, PgDn on a page that has a next one,
// or F3; the key that ended it.
int seite_bearbeiten(int nr) {
  static const char tasten[] = {K_UP, K_DOWN, K_PGUP, K_PGDN, K_F3, 0};
  const trb_seite& s = seiten[nr];
  int zeile = 0, zelle = 0;
  for (;;) {
    platz p = platz_von(s, zeile, zelle);
    zelle_zeigen(p, true);
    int k = string_inp8(p.zl, p.sp, p.text, 3, 0, tasten, color15);
    zelle_zeigen(p, false);
    if (k == K_F3 || (k == K_PGUP && nr > 0) || (k == K_PGDN && nr < 2)) return k;
    if (k == K_DOWN) {
      if (zelle + 1 < zellen_in(s, zeile)) {
        ++zelle;
      } else if (zeile + 1 < zeilen(s)) {
        ++zeile;
        zelle = 0;
      }
    } else if (k == K_UP) {
      if (zelle > 0) {
        --zelle;
      } else if (zeile > 0) {
        --zeile;
        zelle = zellen_in(s, zeile) - 1;
      }
    }
  }
}

// The driver file the editor's texts describe.
void bytes_aus_texten(const char* info, uint8_t* daten) {
  int16_t zellen[anz_st_bytes], geometrie[anz_zln_bytes];
  for (int i = 0; i < anz_st_bytes; ++i) zellen[i] = text_als_zelle(drck_st_v[i], 1);
  for (int i = 0; i < anz_zln_bytes; ++i) geometrie[i] = text_als_zelle(drck_zln_v[i], 0);
  treiber_bytes(info, zellen, geometrie, drucker_typ, daten);
}

}  // namespace

void auswahl_drtyp() {
  VWOPEN(fenster_druckertyp, text_druckertyp);
  for (;;) {
    int c;
    if (InChar(&c) == 1 && ((c | 0x20) >= 'a' && (c | 0x20) <= 'c')) {
      drucker_typ = (c | 0x20) - 'a' + 1;
      break;
    }
    trill();
  }
  VWCLOSE(fenster_druckertyp);
}

int save_treiber(int flag) {
  static const char ende[] = {K_ESC, K_F3, 0};
  char name[9] = "", info[trb_inh_lgth] = "";
  if (flag == 2) {
    text8(1, 44, color0, "<F3>= Ende");
    feld8(1, trb_namen_sp, 8, color15);
    int k = string_inp8(1, trb_namen_sp, name, 8, 0, ende, color15);
    if (k == K_ESC) return 0;
    if (!name[0]) {
      pr_message("Kein Dateiname");
      return 0;
    }
    if (!treiber_name_gueltig(name)) {  // the name is typed: it must not reach another folder
      pr_message("Ungültiger Dateiname"_cp);
      return 0;
    }
    for (char* q = name; *q; ++q) *q = static_cast<char>(cp437_gross(static_cast<unsigned char>(*q)));
  } else {
    std::memcpy(name, treiber_file, sizeof name);
    std::memcpy(info, trb_info_txt, sizeof info);
  }
  feld8(1, 44, 23, color3);
  text8(1, 44, color0, "<F3>= Ende/abspeichern");
  feld8(2, trb_namen_sp, trb_inh_lgth - 1, color15);
  string_inp8(2, trb_namen_sp, info, trb_inh_lgth - 1, 0, ende, color15);
  conf_schreiben();  // before the name changes: "druck.cnf" keeps naming the driver that was active
  // The active driver goes back where it was read from (an installed one
  // into the user's folder), a new one into the current directory.
  char datei[16], pfad[82];
  std::snprintf(datei, sizeof datei, "%s.PRN", name);
  if (!treiber_schreibort(flag == 1 && treiber_geladen ? treiber_pfad : "", datei, pfad)) {
    pr_error(dos_fehler);
    pr_message("Datei konnte nicht angelegt werden");
    return 0;
  }
  if (!ersetzen_erlaubt(pfad, "Treiber nicht gespeichert")) return 0;  // a driver that could not be read is not written over
  uint8_t daten[trb_datei_bytes];
  bytes_aus_texten(info, daten);
  if (!dos_ganz_ersetzen(pfad, daten, sizeof daten)) {
    pr_error(dos_fehler);
    pr_message(dos_fehler == DOSF_SPEICHER ? "Fehler beim Abspeichern der Daten" : "Datei konnte nicht angelegt werden");
    return 0;  // the active driver in memory stays as it was
  }
  // The saved driver becomes the active one; the page geometry in use stays.
  int geometrie[4] = {laenge_endl, maxdrckzl_endl, laenge_einzel, maxdrckzl_einzel};
  treiber_uebernehmen(daten, sizeof daten);
  laenge_endl = geometrie[0];
  maxdrckzl_endl = geometrie[1];
  laenge_einzel = geometrie[2];
  maxdrckzl_einzel = geometrie[3];
  treiber_aktiv(name);
  std::snprintf(treiber_pfad, sizeof treiber_pfad, "%s", pfad);
  return 1;
}

void steuer_zchn(int flag) {
  if (flag == 1 && !treiber_aenderbar()) return;  // its file stays as it is
  neuer_treiber = flag == 2;
  if (neuer_treiber)
    for (auto& t : drck_st_v) std::memset(t, 0, sizeof t);
  int nr = 0;
  VWOPEN(seiten[0].fenster, 0);
  seite_zeichnen(seiten[0]);
  for (;;) {
    int k = seite_bearbeiten(nr);
    if (k == K_PGDN) {
      ++nr;
      VWOPEN(seiten[nr].fenster, 0);
      seite_zeichnen(seiten[nr]);
    } else if (k == K_PGUP) {
      VWCLOSE(seiten[nr].fenster);
      --nr;
    } else {  // F3
      auswahl_drtyp();
      // Not saved: the active driver stays as it was; an edit of it keeps its
      // typed texts for the next try, a new driver's texts give way to it.
      if (!save_treiber(flag) && neuer_treiber) treiber_texte_bilden();
      break;
    }
  }
  for (; nr >= 0; --nr) VWCLOSE(seiten[nr].fenster);
  neuer_treiber = false;
}
