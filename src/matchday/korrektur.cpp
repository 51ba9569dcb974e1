// Correcting a stored match day: the selection, the menu of corrections,
// each correction on the league panel, and the saves.
//
// Its divisions, in this order:
//   1. the menu, its lines and the choice of a pairing
//   2. the saves
//   3. the corrections
//   4. the correction of a stored match day
#include "korrektur.h"

#include <cstring>

#include "../league/dateien.h"
#include "../league/satz.h"
#include "../league/spieltagdatei.h"
#include "../league/staffel.h"
#include "../league/tafel.h"
#include "../platform/cp437.h"
#include "../platform/uhr.h"
#include "../ui/auswahl.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"
#include "../ui/zeileneingabe.h"
#include "eingabe.h"
#include "paarungsfelder.h"
#include "saison.h"
#include "spieltagwahl.h"
#include "tabelle.h"
#include "tore_verwarnungen.h"

int kor_sptgnr = 0;

// ---- 1. the menu, its lines and the choice of a pairing

namespace {

// The keys that end the team choice and the goal input of a correction.
const char tk_kor[] = {K_ESC, K_TAB, K_SHTAB, K_F4, 0};

// The correction menu's items by the identity the chooser reports.
constexpr int kor_bezeichnung = '1', kor_spiel_loeschen = '2', kor_spiel_hinzufuegen = '3', kor_ergebnis = '4',
              kor_mannschaft = '5', kor_torschuetzen = '6', kor_verwarnungen = '7';

u_ch kor_punkte[] = {
    {kor_bezeichnung, "Nur Spieltagbez.+Bemerkung", 26, 3, 22, 1, 22, 'N', 'n'},
    {kor_spiel_loeschen, "Bestimmtes Spiel löschen"_cp, 24, 4, 22, 1, 22, 'B', 'b'},
    {kor_spiel_hinzufuegen, "Spiel hinzufügen"_cp, 16, 5, 22, 1, 22, 'S', 's'},
    {kor_ergebnis, "Ergebnis korrigieren", 20, 6, 22, 1, 22, 'E', 'e'},
    {kor_mannschaft, "Mannschaftname austauschen", 26, 7, 22, 1, 22, 'M', 'm'},
    {kor_torschuetzen, "Torschützen korrigieren"_cp, 23, 8, 22, 1, 22, 'T', 't'},
    {kor_verwarnungen, "Verwarnungen korrigieren", 24, 9, 22, 1, 22, 'V', 'v'},
    {0, nullptr, 0, 0, 0, 0, 0, 0, 0},
};
const char* const kor_hilfen[] = {
    "Nur Spieltagbezeichnung und Bemerkung korrigieren",
    "Ein bestimmtes Spiel löschen"_cp,
    "Neues Spiel hinzufügen"_cp,
    "Ergebnis eines Spiels korrigieren",
    "Mannschaftname durch einen anderen ersetzen",
    "Torschützen korrigieren"_cp,
    "Verwarnungen korrigieren",
};

struct menueknopf {
  int links;
  const char* text;
};

// The title line: a bar of colour 2 with a text (none: the bar alone).
void titelzeile(const char* text) {
  del_scr(0, 0, 0, 79, color2);
  if (text) wr_str(0, 0, 79, color0, text);
}

// The message line from column `ab` with the key buttons in it.
void meldezeile(int ab, const char* text, std::initializer_list<menueknopf> knoepfe) {
  wr_char(mldg_zl, ab, 219, color15, 80 - ab);
  wr_str(mldg_zl, ab, 79, color0, text);
  for (const menueknopf& k : knoepfe) write_button8(k.links, 479, k.text, 1);
}

// A pairing chosen with Up and Down (and Left and Right between the home
// and the away team when `mit_seite`), taken with Entf; no other key leaves
// (the caller has made sure there is a pairing to choose). The slot; pos_nr
// the side.
int paarung_waehlen(bool mit_seite) {
  act_paar = 0;
  pos_nr = 0;
  actspzl = f_sptgzl;
  marker_zeigen();
  for (;;) {
    int c;
    if (InChar(&c) != 0) continue;
    if (c == K_UP && act_paar > 0) gehe_zu(act_paar - 1, pos_nr);
    if (c == K_DOWN && act_paar < anz_paar - 1) gehe_zu(act_paar + 1, pos_nr);
    if (mit_seite && (c == K_LEFT || c == K_RIGHT)) gehe_zu(act_paar, c == K_LEFT ? 0 : 1);
    if (c == K_DEL) return act_paar;
  }
}

// Leaving a correction before it is saved: the pairing as it was, the
// marker and the message line gone; nothing is written.
int korrektur_verlassen(int s, const manergb& alt) {
  sptginh[s] = alt;
  zeilen_neu(s);
  marker_weg();
  kandidat_zeigen(false);
  meldezeile_leeren();
  return 0;
}

// A correction of pairings needs one to correct: a match day whose every
// pairing was deleted has none, and there the choice could not be made.
int paarungen_da() {
  if (anz_paar > 0) return 1;
  pr_message("Keine Spielpaarung vorhanden");
  return 0;
}

// ---- 2. the saves

// The end of every correction that computes the tables: the table from the
// previous match day's, the save, then the corrected match day shown again.
int tabellen_speichern() {
  vortagsrang_uebernehmen();
  maketab();
  if (!save_kor_tab()) {
    del_sptg_tab();
    return 0;
  }
  load_ausw_sptg(kor_sptgnr);
  wr_str(mldg_zl, 1, 79, color0, "Spieltag und nachfolgende Tabellen korrigiert");
  delay(2000);
  wr_char(mldg_zl, 1, 219, color15, 61);
  return 1;
}

// Slot s out of the pairings, its two goal and caution blocks out of the
// buffers: the later ones move up, the last ones become empty.
void slot_entfernen(int s) {
  for (int i = s; i < max_paar; ++i) sptginh[i] = sptginh[i + 1];
  std::memset(&sptginh[max_paar], 0xFF, sizeof sptginh[max_paar]);
  constexpr unsigned tor_paar = 2 * torblock_bytes, verw_paar = 2 * verwblock_bytes;  // a slot's two sides
  std::memmove(torsch_sppl_ptr + tor_paar * s, torsch_sppl_ptr + tor_paar * (s + 1), tor_paar * (max_paar - s));
  std::memmove(verw_sppl_ptr + verw_paar * s, verw_sppl_ptr + verw_paar * (s + 1), verw_paar * (max_paar - s));
  for (int k : {16, 17}) {
    torblock_leeren(k);
    verwblock_leeren(k);
  }
}

void mit_knoepfen(const char* text) { meldezeile(1, text, {{8, "Esc"}, {176, "F4"}}); }

// The match day's whole record part but its table, into the file.
int spieltagteil_speichern() {
  saisonbild b;
  if (!saison_lesen(&b)) return 0;
  satz_ersetzen(b, kor_sptgnr);
  return saison_schreiben(b);
}

}  // namespace

int man_ausw_kor() { return man_ausw_bis(tk_kor); }

int save_kor2() { return spieltagteil_speichern(); }

int save_kor_tab() {
  saisonbild b;
  if (!saison_lesen(&b)) return 0;
  satz_ersetzen(b, kor_sptgnr);
  return tabellen_im_bild(b, kor_sptgnr) && saison_schreiben(b);
}

// ---- 3. the corrections

int sptgbez_bem_inp() {
  static const char esc_f4[] = {K_ESC, K_F4, 0};
  mit_knoepfen("      = Bemerkung          =Ende/Abspeichern");
  int k = string_inp(sptgb_zl, namen_sp, sptgb_v, sptgb_lgth, 0, esc_f4, color15);
  wr_char(mldg_zl, 1, 219, color15, 61);
  for (bool im_namen = true;;) {
    if (k == K_F4 && frage_jn("Eingabe beenden und Spieltag abspeichern ? (J/N)")) break;
    // after Esc, or N to the question: the other field
    if (im_namen) {
      mit_knoepfen("      =Spieltagname         =Ende/Abspeichern");
      k = bem_inp();
    } else {
      mit_knoepfen("      = Bemerkung        =Ende/Abspeichern");
      k = string_inp(sptgb_zl, namen_sp, sptgb_v, sptgb_lgth, 0, esc_f4, color15);
    }
    im_namen = !im_namen;
    wr_char(mldg_zl, 1, 219, color15, 61);
  }
  return spieltagteil_speichern();
}

int del_spiel() {
  if (!paarungen_da()) return 0;
  titelzeile("Spielpaarung aus dem Spieltag löschen.  Spielpaarung mit den Cursortasten wählen"_cp);
  meldezeile(0, "Danach Taste        drücken um die Spielpaarung aus dem Spieltag zu löschen.     "_cp,
             {{104, "Entf"}});
  int s = paarung_waehlen(false);
  marker_weg();
  meldezeile_leeren();
  slot_entfernen(s);
  --anz_paar;  // a match day may be left with no pairing
  zeilen_neu(0);
  return tabellen_speichern();
}

int new_spiel() {
  if (anz_paar > max_paar) {
    pr_message("Lässt sich kein Spiel mehr einfügen"_cp);
    return 0;
  }
  act_paar = anz_paar;
  pos_nr = 0;
  actspzl = f_sptgzl + act_paar;
  manzahl = 0;
  manactzl = man_minzl;
  std::memset(&sptginh[act_paar], 0xFF, sizeof sptginh[act_paar]);
  meldezeile(0, "        Nach rechts             Nach links          Eingabe beenden             ",
             {{8, "Tab"}, {160, "Tab_back"}, {368, "F4"}});
  marker_zeigen();
  for (;;) {
    int k = pos_nr < 2 ? man_ausw_kor() : tore_eingeben(tk_kor);
    if (k == K_TAB && pos_nr < 3) gehe_zu(act_paar, pos_nr + 1);
    if (k == K_SHTAB && pos_nr > 0) gehe_zu(act_paar, pos_nr - 1);
    const manergb& m = sptginh[act_paar];
    if (k == K_F4) {
      if (m.mannr1 < 0 || m.mannr2 < 0 || m.ergb1 < 0 || m.ergb2 < 0) {
        pr_message("Spielpaarung unvollständig ausgefüllt"_cp);
        continue;
      }
      int letzte = -1;
      for (int i = 0; i <= max_paar; ++i)
        if (sptginh[i].mannr1 >= 0) letzte = i;
      anz_paar = letzte + 1;
      marker_weg();
      kandidat_zeigen(false);
      meldezeile_leeren();
      return tabellen_speichern();  // the new pairing has no goals and no cautions yet
    }
    if (k == K_ESC && frage_jn("Eingabe abbrechen ? (J/N)")) {
      std::memset(&sptginh[act_paar], 0xFF, sizeof sptginh[act_paar]);
      zeilen_neu(act_paar);
      marker_weg();
      kandidat_zeigen(false);
      meldezeile_leeren();
      return 0;
    }
  }
}

int new_ergb() {
  if (!paarungen_da()) return 0;
  titelzeile("Ergebnis eines Spiels korrigieren. Spielbegegnung mit den Cursortasten auswählen"_cp);
  meldezeile(0, "Danach Taste        drücken                                                     "_cp,
             {{104, "Entf"}});
  int s = paarung_waehlen(false);
  const manergb alt = sptginh[s];
  titelzeile(nullptr);
  meldezeile(0, "        Nach rechts              Nach links          Eingabe beenden            ",
             {{8, "Tab"}, {168, "Tab_back"}, {376, "F4"}});
  gehe_zu(s, 2);
  for (;;) {
    int k = tore_eingeben(tk_kor);
    if (k == K_TAB) gehe_zu(s, 3);
    if (k == K_SHTAB) gehe_zu(s, 2);
    if (k == K_ESC && frage_jn("Eingabe abbrechen ? (J/N)")) return korrektur_verlassen(s, alt);
    if (k != K_F4) continue;  // other keys go back to the goal input
    if (sptginh[s].ergb1 < 0 || sptginh[s].ergb2 < 0) {
      pr_message("Spielpaarung unvollständig ausgefüllt"_cp);
      continue;
    }
    marker_weg();
    meldezeile_leeren();
    return tabellen_speichern();
  }
}

int new_man() {
  if (!paarungen_da()) return 0;
  titelzeile("Mannschaftname einer Spielbegegnung austauschen");
  meldezeile(0, "Mannschaftnamen mit den Cursortasten auswählen. Danach Taste        drücken.    "_cp,
             {{488, "Entf"}});
  int s = paarung_waehlen(true);
  const manergb alt = sptginh[s];
  titelzeile(nullptr);
  meldezeile_leeren();
  manzahl = 0;
  manactzl = man_minzl;
  titelzeile("Wählen Sie den Mannschaftnamen mit den Tasten         und           aus.        "_cp);
  write_button8(368, 15, "Pg_Up", 1);
  write_button8(464, 15, "Pg_Down", 1);
  meldezeile(0, "         Neuer Mannschaftname                Ende/Abspeichern                   ",
             {{8, "Einfg"}, {312, "F4"}});
  for (int k; (k = man_ausw_kor()) != K_F4;)
    if (k == K_ESC && frage_jn("Eingabe abbrechen ? (J/N)")) return korrektur_verlassen(s, alt);
  marker_weg();
  kandidat_zeigen(false);
  meldezeile_leeren();
  torblock_leeren(2 * s + pos_nr);  // the other team's scorers are not this one's; its cautions stay
  return tabellen_speichern();
}

// ---- 4. the correction of a stored match day

int korrekt_sptg() {
  if (!spieltage_da()) return 0;
  int nr = spieltag_waehlen({fenster_einfuegen, text_einfuegen, 239, 335});
  if (nr < 0) return 0;
  kor_sptgnr = nr;
  if (!vortag_laden(nr)) {
    VWCLOSE(fenster_einfuegen);
    del_sptg_tab();
    return 0;
  }
  VWCLOSE(fenster_einfuegen);
  save_zl0();
  VWOPEN(fenster_korrekturmenue, text_korrekturmenue);
  int sel = kor_bezeichnung, code;
  do {
    code = ausw_menue2(kor_punkte, &sel, 6, kor_hilfen);
  } while (code != K_CR && code != K_ESC);
  VWCLOSE(fenster_korrekturmenue);
  if (code == K_ESC) {
    load_zl0();
    del_sptg_tab();
    return 0;
  }
  int r = 1;
  switch (sel) {
    case kor_bezeichnung:
      r = sptgbez_bem_inp();
      if (r != 1) del_sptg_tab();
      break;
    case kor_spiel_loeschen: del_spiel(); break;
    case kor_spiel_hinzufuegen: new_spiel(); break;
    case kor_ergebnis: new_ergb(); break;
    case kor_mannschaft: new_man(); break;
    case kor_torschuetzen:
      titelzeile("Torschützen des Spieltages eingeben               Beenden/Spieltag abspeichern  "_cp);
      write_button8(352, 15, "F4", 1);
      tore_inp();
      save_kor2();
      break;
    default:  // kor_verwarnungen
      titelzeile("Verwarnungen und Zeitstrafen eingeben          Beenden/Spieltag abspeichern     ");
      write_button8(328, 15, "F4", 1);
      verwrng();
      save_kor2();
      break;
  }
  load_zl0();
  return r;
}
