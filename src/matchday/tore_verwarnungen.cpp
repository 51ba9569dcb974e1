// Goal scorers, half-time results and cautions, team by team.
//
// Its divisions, in this order:
//   1. the screens' geometry and the editor's state
//   2. shared by both screens
//   3. the goal screen
//   4. the caution screen
//   5. the field editors, the two screens and their menu entries
#include "tore_verwarnungen.h"

#include <cstdlib>
#include <cstring>

#include "../league/satz.h"
#include "../league/spieler.h"
#include "../league/staffel.h"
#include "../platform/cp437.h"
#include "../platform/uhr.h"
#include "../ui/feldeingabe.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"

// Code page 437 as the screen and the printer take it: 0xE1 is the sharp s.
const char torart_v[7][16] = {"Schuss", "Freisto\xE1", "Elfmeter", "Kopfball", "Eigentor", "", ""};

// The list ends in 0 because in_satz searches it with strchr. Alt-W, Alt-Z, Esc and F4 leave the
// team's screen in torsch_inp; the other keys go to halbzeit_taste or gitter_taste. Pg_Up, Pg_Down
// and Einfg must stay out of it, since auswahl_tasten tests this set first and would end the
// choice instead of moving or taking.
const char torsch_tk[] = {K_CR,  K_ESC,   K_TAB,   K_SHTAB, K_UP,    K_DOWN, K_F1,
                          K_F4,  K_ALT_L, K_ALT_E, K_ALT_W, K_ALT_Z, 0};
// K_DEL belongs here so that splr_ausw hands it back and verw_inp can clear the name. Einfg does
// not: in the name column it has to reach the choice list.
const char verw_tk[] = {K_ESC, K_F1, K_F4, K_LEFT, K_RIGHT, K_UP, K_DOWN, K_DEL, K_ALT_W, K_ALT_Z, 0};

namespace {

// ---- 1. the screens' geometry and the editor's state

// The screens' geometry.
constexpr int spl_paarzl = 2, man1_sp = 2, man2_sp = 26;
constexpr int ergb_tvzl = 3, endergb1_sp = 13, endergb2_sp = 16;
constexpr int hzeit_tvsp1 = 40, hzeit_tvsp2 = 43, ergb_lgth = 2;
constexpr int torsch_anfzl = 7, torsch_endzl = 21;
constexpr int torsch_tvsp[5] = {2, 25, 31, 34, 37};
constexpr int torsch_lgth[5] = {20, 3, 2, 2, 15};
constexpr int verw_anfzl = 6, verw_endzl = 18;
constexpr int verw_tvsp[5] = {2, 25, 31, 37, 42};
constexpr int torart_minzl = 8, torart_maxzl = 12, torart_minsp = 57, torart_lgth = 15;
constexpr int anz_angeboten = 5;  // goal types offered
constexpr int torsch_min_pos_nr = 0, torsch_max_pos_nr = 3;

// Editor state while a team's screen is open.
int v_index1 = 0;     // current grid column (0 to 4), or half-time field (0, 1)
int v_index2 = -1;    // current grid entry, -1 in the half-time fields
int splractzl = splr_minzl;  // screen row of the highlighted player
int v_index3 = 0;     // highlighted goal type
int torart_tvzl = torart_minzl;  // its row
int ausw_flag = 0;    // 1 while the goal-type window is open
char hzeit_v1[3], hzeit_v2[3];  // the half-time fields as text

// Driver state.
int torsch_act_paar = 0;  // current pairing slot
int torsch_pos_nr = 0;    // 0 home team, 1 away team

// strchr also finds the terminating zero, so without the test a key code of 0 would count as a
// member of every set.
bool in_satz(const char* satz, int k) { return k != 0 && std::strchr(satz, k); }

// A text field of a record that may lack its terminating zero, at most n characters.
void feld_schreiben(int zl, int sp, const char* text, int n) {
  char t[8] = {};
  std::memcpy(t, text, n);
  wr_str(zl, sp, n - 1, color0, t);
}

// The keys of a choice list: a printable key beeps, a key of tkey ends the
// choice and is returned, Pg_Up and Pg_Down move by one, Einfg takes.
template <class Bewegen, class Nehmen>
int auswahl_tasten(const char* tkey, Bewegen bewegen, Nehmen nehmen) {
  for (;;) {
    int c;
    int art = InChar(&c);
    if (art == 1) trill();
    else if (in_satz(tkey, c)) return c;
    else if (c == K_PGUP) bewegen(-1);
    else if (c == K_PGDN) bewegen(1);
    else if (c == K_INS) nehmen();
  }
}

// ---- 2. shared by both screens

void spieler_zeigen(int index, bool invers) {  // the highlighted player, or as the list shows it
  // The bar of full blocks (219) paints the background and the name is written over it, so it has
  // to come first. The row is always splractzl, so index must be the player who stands in that
  // row.
  wr_char(splractzl, splr_minsp, 219, invers ? color0 : color15, splrlength);
  wr_str(splractzl, splr_minsp, splrlength - 1, invers ? color15 : color0, spielername(index));
}

// The team's player list, loaded and shown from its first name, the highlight on it.
void liste_laden(int man_nr) {
  liste_oder_leer(man_nr);
  spielerliste_zeigen();
  // splrzahl (list index) and splractzl (screen row) are reset together, because splr_ausw moves
  // them as a pair and the highlight would otherwise sit on another player's row.
  splrzahl = 0;
  splractzl = splr_minzl;
}

// Row 2: both team names, the edited one on white.
void paarung_zeigen(int v_index) {
  // Two side indexes share a pairing: v_index 5 gives sptginh[2] and side 1, the away team.
  const manergb& p = sptginh[v_index / 2];
  const int sp[2] = {man1_sp, man2_sp};
  const int nr[2] = {p.mannr1, p.mannr2};
  for (int s = 0; s < 2; ++s) {
    wr_char(spl_paarzl, sp[s], 219, v_index % 2 == s ? color15 : color2, manlength);
    // A team number outside the league leaves the bar without a name instead of reading past
    // maninh.
    if (nr[s] >= 0 && nr[s] < anzman) wr_str(spl_paarzl, sp[s], manlength - 1, color0, maninh[nr[s]].feld);
  }
}

// The key help; for cautions without the insert and delete lines.
void tastenhilfe(bool verwarnungen) {
  VWOPEN(fenster_tore_hilfe, text_tore_hilfe);
  struct knopf {
    const char* text;
    int zl;
  };
  static const knopf tore[] = {{"Pg_Up", 3},  {"Pg_Down", 4},   {"Einfg", 5}, {"Up", 7},     {"Down", 8},
                               {"CR", 9},     {"Tab", 11},      {"Tab_back", 12}, {"Alt-E", 14}, {"Alt-L", 15},
                               {"Alt-W", 17}, {"Alt-Z", 18},    {"Esc", 20}};
  static const knopf verw[] = {{"Pg_Down", 4}, {"Pg_Up", 3},  {"Einfg", 5}, {"Up", 7},  {"Down", 8},  {"CR", 9},
                               {"Alt-W", 17},  {"Alt-Z", 18}, {"Esc", 20},  {"->", 11}, {"<-", 12}};
  // Both screens open the same help window, and its text is patched in place for cautions: row 5
  // is rewritten, and rows 14 and 15, where the goal screen has its Alt-E and Alt-L buttons, are
  // blanked. This must happen before the buttons are drawn.
  if (verwarnungen) {
    wr_char(5, 34, 219, color3, 25);
    wr_str(5, 34, 79, color0, "Verwarnungen markieren");
    del_scr(14, 15, 34, 58, color3);
    for (const knopf& k : verw) write_button8(176, k.zl * 16 + 15, k.text, 1);
  } else {
    for (const knopf& k : tore) write_button8(176, k.zl * 16 + 15, k.text, 1);
  }
  taste_abwarten();
  VWCLOSE(fenster_tore_hilfe);
}

// ---- 3. the goal screen

void torarten_fenster_zu() {
  // The flag pairs this VWCLOSE with the VWOPEN in torart_ausw, so callers may call it without
  // knowing whether the window is open.
  if (!ausw_flag) return;
  VWCLOSE(fenster_torarten);
  ausw_flag = 0;
}

// The field backgrounds of a grid row (the score columns from one cell to their left).
void torzeile_leeren(int zl) {
  for (int c = 0; c < 5; ++c) {
    int sp = c == 2 || c == 3 ? torsch_tvsp[c] - 1 : torsch_tvsp[c];
    wr_char(zl, sp, 219, color2, torsch_lgth[c]);
  }
}

void torzeile_zeigen(int e) {
  int zl = torsch_anfzl + e;
  const torsch_str& t = torsch_inh[e];
  if (t.tor_sch != -1) wr_str(zl, torsch_tvsp[0], splrlength - 1, color0, spielername(t.tor_sch));
  feld_schreiben(zl, torsch_tvsp[1], t.in_minute, 3);
  int heim = t.ergbzahl1[0] == 0 ? 0 : t.ergbzahl1[1] == 0 ? 1 : 2;
  feld_schreiben(zl, torsch_tvsp[2] + 1 - heim, t.ergbzahl1, 2);
  feld_schreiben(zl, torsch_tvsp[3] - 1, t.ergbzahl2, 2);
  if (t.torart >= 0 && t.torart < anz_angeboten) wr_str(zl, torsch_tvsp[4], torart_lgth - 1, color0, torart_v[t.torart]);
}

// Insertion and deletion shift every entry from the current one down, so redrawing from there to
// the last row is enough.
void torzeilen_zeigen(int ab) {
  for (int e = ab; e <= max_torsch_eingnr; ++e) {
    torzeile_leeren(torsch_anfzl + e);
    torzeile_zeigen(e);
  }
}

// The half-time value as its field shows it: its decimal text, empty for -1.
void hzeit_text(char* v, int wert) {
  // All three bytes are cleared first, so that two digits still leave a terminator. 12 is written
  // as '1' and then '2', 7 as '7' alone; a value outside 0 to 99 leaves the text empty.
  std::memset(v, 0, 3);
  if (wert >= 0 && wert <= 99) {
    if (wert > 9) *v++ = static_cast<char>('0' + wert / 10);
    *v = static_cast<char>('0' + wert % 10);
  }
}

// The way back from hzeit_text: an empty field becomes -1, which keeps "not entered" apart from a
// half-time score of 0.
int16_t hzeit_wert(const char* v) { return v[0] == 0 ? -1 : static_cast<int16_t>(std::atoi(v)); }

// The final score is only shown here, while the half-time texts filled in below are what ergb_inp
// edits afterwards.
void ergebnisse_zeigen(const manergb& p) {
  wr_char(ergb_tvzl, endergb1_sp, 219, color2, ergb_lgth);
  wr_char(ergb_tvzl, endergb2_sp, 219, color2, ergb_lgth);
  if (p.ergb1 >= 0) wr_zahl_bis(ergb_tvzl, endergb1_sp + 1, p.ergb1);
  if (p.ergb2 >= 0) wr_zahl(ergb_tvzl, endergb2_sp, p.ergb2);
  hzeit_text(hzeit_v1, p.hzeit_ergb1);
  hzeit_text(hzeit_v2, p.hzeit_ergb2);
  wr_char(ergb_tvzl, hzeit_tvsp1 - 1, 219, color2, ergb_lgth);
  wr_char(ergb_tvzl, hzeit_tvsp2 - 1, 219, color2, ergb_lgth);
  // The home value ends at column 40: "7" starts at 40, "12" at 39. The away value starts at 42
  // whatever its length.
  wr_str(ergb_tvzl, hzeit_tvsp1 + 1 - static_cast<int>(std::strlen(hzeit_v1)), 1, color0, hzeit_v1);
  wr_str(ergb_tvzl, hzeit_tvsp2 - 1, 1, color0, hzeit_v2);
}

// The entry emptied: no player, no goal type, the texts zero over their widths.
void tor_leeren(torsch_str& t) {
  t.tor_sch = t.torart = -1;
  std::memset(t.in_minute, 0, 3);
  std::memset(t.ergbzahl1, 0, 2);
  std::memset(t.ergbzahl2, 0, 2);
}

// One entry over another: the indexes and the characters, not the terminating zeros.
void tor_kopieren(torsch_str& ziel, const torsch_str& quelle) {
  ziel.tor_sch = quelle.tor_sch;
  ziel.torart = quelle.torart;
  std::memcpy(ziel.in_minute, quelle.in_minute, 3);
  std::memcpy(ziel.ergbzahl1, quelle.ergbzahl1, 2);
  std::memcpy(ziel.ergbzahl2, quelle.ergbzahl2, 2);
}

void tor_einfuegen() {
  // The shift pushes the last entry out, so insertion is refused while that entry names a player,
  // and on the last row itself.
  if (v_index2 == max_torsch_eingnr || torsch_inh[max_torsch_eingnr].tor_sch != -1) return;
  // Runs from the end upwards, so that each entry is copied on before it is overwritten. With
  // v_index2 at 2, entry 3 receives the old entry 2, and entry 2 is then emptied. v_index2 must
  // not be -1 here; only gitter_taste calls this.
  for (int e = max_torsch_eingnr; e > v_index2; --e) tor_kopieren(torsch_inh[e], torsch_inh[e - 1]);
  tor_leeren(torsch_inh[v_index2]);
  torzeilen_zeigen(v_index2);
}

void tor_loeschen() {
  // Runs downwards for the same reason, each entry taking its successor. On the last entry the
  // loop does nothing and the entry is just emptied.
  for (int e = v_index2; e < max_torsch_eingnr; ++e) tor_kopieren(torsch_inh[e], torsch_inh[e + 1]);
  tor_leeren(torsch_inh[max_torsch_eingnr]);
  torzeilen_zeigen(v_index2);
}

// The editor of the current grid field; the key that ended it.
int torfeld_eingeben() {
  // The editors write straight into torsch_inh; the team's block is not touched until torsch_inp
  // closes. The two choice columns have no text cursor, so a '>' to their left marks the field and
  // is painted over once the choice ends.
  int zl = torsch_anfzl + v_index2, sp = torsch_tvsp[v_index1];
  torsch_str& t = torsch_inh[v_index2];
  int k;
  switch (v_index1) {
    case 0:
      wr_char(zl, sp - 1, '>', color0, 1);
      k = splr_ausw(zl, sp, &t.tor_sch, torsch_tk, color2);
      wr_char(zl, sp - 1, 219, color2, 1);
      return k;
    case 1:
      return m_input(zl, sp, t.in_minute, 3, 1, torsch_tk, color2);
    case 2:
      return ergb_inp(zl, sp, t.ergbzahl1, ergb_lgth, torsch_tk, color2);
    case 3:
      return ergb_inp(zl, sp, t.ergbzahl2, ergb_lgth, torsch_tk, color2);
    default:
      wr_char(zl, sp - 1, '>', color0, 1);
      k = torart_ausw(zl, sp, &t.torart, torsch_tk, color2);
      wr_char(zl, sp - 1, 219, color2, 1);
      return k;
  }
}

// Up, Alt-L and Alt-E also end a half-time field but have no effect here, so torsch_inp opens the
// same field again.
void halbzeit_taste(int k) {
  switch (k) {
    case K_TAB:
      v_index1 = 1;
      break;
    case K_SHTAB:
      v_index1 = 0;
      break;
    case K_CR:
      v_index2 = 0;
      v_index1 = 0;
      break;
    case K_DOWN:
      v_index2 = 0;  // the column of the same number as the field
      break;
    case K_F1:
      tastenhilfe(false);
      break;
    default:
      break;
  }
}

// The goal-type window belongs to column 4. Keys that change the column close it first, while Up
// and Down within the grid keep the column and leave it open.
void gitter_taste(int k) {
  switch (k) {
    case K_TAB:
    case K_SHTAB:
      torarten_fenster_zu();
      if (k == K_TAB && v_index1 < 4) ++v_index1;
      if (k == K_SHTAB && v_index1 > 0) --v_index1;
      break;
    case K_CR:
      if (v_index2 < max_torsch_eingnr) {
        torarten_fenster_zu();
        ++v_index2;
        v_index1 = 0;
      }
      break;
    case K_DOWN:
      if (v_index2 < max_torsch_eingnr) ++v_index2;
      break;
    case K_UP:
      // From the first row the way up leads to the half-time fields. The column has to be reset
      // there, because v_index1 then only means field 0 or 1.
      if (v_index2 == 0) {
        torarten_fenster_zu();
        v_index2 = -1;
        v_index1 = 0;
      } else {
        --v_index2;
      }
      break;
    case K_ALT_E:
      tor_einfuegen();
      break;
    case K_ALT_L:
      tor_loeschen();
      break;
    case K_F1:
      tastenhilfe(false);
      break;
    default:
      trill();
      break;
  }
}

// ---- 4. the caution screen

void verwzeile_zeigen(int e) {
  int zl = verw_anfzl + e;
  const verw_str& v = verw_inh[e];
  wr_char(zl, verw_tvsp[0], 219, color2, splrlength);
  for (int c = 1; c < 5; ++c) wr_char(zl, verw_tvsp[c], 219, color2, 1);
  if (v.name != -1) wr_str(zl, verw_tvsp[0], splrlength - 1, color0, spielername(v.name));
  // This order must match flagge(), which maps columns 1 to 4 to the same members; otherwise a
  // mark would be shown in one column and stored under another.
  const uint8_t flagge[4] = {v.gelb, v.min, v.g_rot, v.rot};
  for (int c = 1; c < 5; ++c)
    if (flagge[c - 1] == 1) wr_char(zl, verw_tvsp[c], 'X', color0, 1);
}

// Returns a reference so that verw_inp can set and clear the mark in place. Column 0 would fall
// through to rot, so callers have to test for spalte > 0 first.
uint8_t& flagge(verw_str& v, int spalte) {
  switch (spalte) {
    case 1: return v.gelb;
    case 2: return v.min;
    case 3: return v.g_rot;
    default: return v.rot;
  }
}

// A caution belongs to a player: an entry without one has no marks.
void ohne_spieler_keine_marken(verw_str& v) {
  if (v.name == -1) v.gelb = v.min = v.g_rot = v.rot = 0;
}

// A mark asked for on an entry without a player: said for a second in the
// message row, and nothing is marked.
void erst_den_spieler() {
  trill();
  s_scrinh();
  wr_str(mldg_zl, 1, 78, color0, "Erst den Spieler wählen, dann die Verwarnung markieren."_cp);
  delay(1000);
  p_scrinh();
}

// Walks all teams of the match day through one kind of screen, until F4.
void alle_teams(int (*bildschirm)(int man_nr, int v_index)) {
  torsch_act_paar = 0;
  torsch_pos_nr = 0;
  for (;;) {
    const manergb& p = sptginh[torsch_act_paar];
    int k = bildschirm(torsch_pos_nr == 0 ? p.mannr1 : p.mannr2, seitenindex(torsch_act_paar, torsch_pos_nr));
    if (k == K_ALT_W) {
      if (torsch_pos_nr < torsch_max_pos_nr - 2) {
        torsch_pos_nr = 1;
      } else if (torsch_act_paar < anz_paar - 1) {
        ++torsch_act_paar;
        torsch_pos_nr = 0;
      }
    } else if (k == K_ALT_Z) {
      if (torsch_pos_nr > torsch_min_pos_nr) {
        torsch_pos_nr = 0;
      } else if (torsch_act_paar > 0) {
        --torsch_act_paar;
        torsch_pos_nr = 1;
      }
    } else if (k == K_F4) {
      wr_char(mldg_zl, 0, 219, color15, 80);
      return;
    }
  }
}

}  // namespace

// ---- 5. the field editors, the two screens and their menu entries

int ergb_inp(int tvzl, int tvsp, char* str_buf, int str_lgth, const char* tk, int attr) {
  // The alignment follows from the screen position: the home half-time field and the home score
  // column of the grid are flush right, the others flush left. Moving one of these fields on the
  // screen changes how it is written.
  const bool rechtsbuendig = (tvzl == ergb_tvzl && tvsp == hzeit_tvsp1) || tvsp == torsch_tvsp[2];
  bool erste = true;
  int pos = 0;
  set_cursor(tvzl, tvsp);
  for (;;) {
    int c;
    int art = InChar(&c);
    if (art == 1 && c >= 48 && c <= 59) {
      del_cursor(tvzl, tvsp);
      if (erste) {  // the first character typed replaces the whole previous text
        // Clears three bytes whatever str_lgth is, so the buffer must have at least that many.
        std::memset(str_buf, 0, 3);
        wr_char(tvzl, tvsp, 219, attr, 1);
        erste = false;
      }
      str_buf[pos] = static_cast<char>(c);
      wr_char(tvzl, tvsp - 1, 219, attr, 1);
      // A flush-right field shows its first character at tvsp and moves it left when the second
      // comes: at column 40, "1" stands at 40 and "12" starts at 39.
      wr_str(tvzl, rechtsbuendig && pos == 0 ? tvsp : tvsp - 1, str_lgth - 1, color0, str_buf);
      // The position stops at the last character, so further typing replaces that one: 1, 2, 3 in
      // a two-character field leaves "13".
      if (pos < str_lgth - 1) ++pos;
      set_cursor(tvzl, tvsp);
    } else if (art == 0 && in_satz(tk, c)) {
      del_cursor(tvzl, tvsp);
      str_buf[str_lgth] = 0;
      return c;
    } else if (art == 0 && (c == K_BS || c == K_DEL)) {
      del_cursor(tvzl, tvsp);
      // Backspace and Del both empty the whole field, not just one character. The key set is
      // tested before this, so a set containing K_DEL would end the field instead.
      std::memset(str_buf, 0, 3);
      pos = 0;
      wr_char(tvzl, tvsp - 1, 219, attr, 2);
      set_cursor(tvzl, tvsp);
    }
  }
}

int splr_ausw(int ausw_tvzl, int ausw_tvsp, int16_t* ausw_ptr, const char* tkey, int attr) {
  // The highlight lives in splrzahl and splractzl and outlasts the call, so the next field starts
  // at the player chosen last, whatever the field itself holds. With an empty list there is
  // nothing to highlight, and bewegen refuses every step.
  if (anzsplr > 0) spieler_zeigen(splrzahl, true);
  auto bewegen = [](int schritt) {
    int neu = splrzahl + schritt;
    if (neu < 0 || neu >= anzsplr) return;
    // The old row is redrawn as normal before index and row change, since spieler_zeigen draws at
    // the current splractzl.
    spieler_zeigen(splrzahl, false);
    splrzahl = neu;
    // At the edge of the list window the names scroll and the highlight keeps its row; elsewhere
    // the row moves with the index.
    if (schritt < 0 && splractzl == splr_minzl) scroll_scr_dn(splr_minzl, splr_maxzl, 55, splr_maxsp, splrzahl);
    else if (schritt > 0 && splractzl == splr_maxzl) scroll_scr_up(splr_minzl, splr_maxzl, 55, splr_maxsp, splrzahl);
    else splractzl += schritt;
    spieler_zeigen(splrzahl, true);
  };
  // Einfg stores the list index and redraws the field but does not end the choice, so a second
  // Einfg simply replaces the first. Only a key of tkey returns.
  auto nehmen = [&] {
    if (anzsplr > 0) {
      *ausw_ptr = static_cast<int16_t>(splrzahl);
      wr_char(ausw_tvzl, ausw_tvsp, 219, attr, splrlength);
      wr_str(ausw_tvzl, ausw_tvsp, splrlength - 1, color0, spielername(splrzahl));
    } else {
      s_scrinh();
      wr_str(mldg_zl, 1, 78, color0, "Noch keine Spielernamen für diese Mannschaft eingegeben."_cp);
      delay(1000);
      p_scrinh();
    }
  };
  return auswahl_tasten(tkey, bewegen, nehmen);
}

int torart_ausw(int ausw_tvzl, int ausw_tvsp, int16_t* ausw_ptr, const char* tkey, int attr) {
  // The window is opened on the first call and left open on return, so that moving between rows of
  // the column does not rebuild it. gitter_taste and torsch_inp close it through
  // torarten_fenster_zu.
  if (!ausw_flag) {
    VWOPEN(fenster_torarten, text_torarten);
    write_button8(456, 14 * 16 + 15, "Pg_Up", 1);
    write_button8(456, 15 * 16 + 15, "Pg_Down", 1);
    write_button8(456, 16 * 16 + 15, "Einfg", 1);
    for (int i = 0; i < anz_angeboten; ++i) wr_str(torart_minzl + i, torart_minsp, torart_lgth - 1, color0, torart_v[i]);
    ausw_flag = 1;
  }
  auto zeigen = [](bool hell) {
    wr_char(torart_tvzl, torart_minsp, 219, hell ? color15 : color3, torart_lgth);
    wr_str(torart_tvzl, torart_minsp, torart_lgth - 1, color0, torart_v[v_index3]);
  };
  zeigen(true);
  auto bewegen = [&](int schritt) {
    int neu = v_index3 + schritt;
    if (neu < 0 || neu >= anz_angeboten) return;
    // zeigen reads both v_index3 and torart_tvzl, so the old line is restored before the two are
    // changed, and they must change together.
    zeigen(false);
    v_index3 = neu;
    torart_tvzl = torart_minzl + v_index3;
    zeigen(true);
  };
  auto nehmen = [&] {
    *ausw_ptr = static_cast<int16_t>(v_index3);
    wr_char(ausw_tvzl, ausw_tvsp, 219, attr, torart_lgth);
    wr_str(ausw_tvzl, ausw_tvsp, torart_lgth - 1, color0, torart_v[v_index3]);
  };
  return auswahl_tasten(tkey, bewegen, nehmen);
}

int torsch_inp(int man_nr, int v_index) {
  torblock_lesen(torsch_sppl_ptr, v_index, torsch_inh);
  manergb& p = sptginh[v_index / 2];
  liste_laden(man_nr);
  paarung_zeigen(v_index);
  ergebnisse_zeigen(p);
  torzeilen_zeigen(0);
  v_index2 = -1;
  v_index1 = 0;
  ausw_flag = 0;
  v_index3 = 0;
  torart_tvzl = torart_minzl;
  for (;;) {
    int k;
    if (v_index2 < 0) {
      k = ergb_inp(ergb_tvzl, v_index1 == 0 ? hzeit_tvsp1 : hzeit_tvsp2, v_index1 == 0 ? hzeit_v1 : hzeit_v2,
                   ergb_lgth, torsch_tk, color2);
    } else {
      k = torfeld_eingeben();
    }
    if (k == K_ALT_W || k == K_ALT_Z || k == K_ESC || k == K_F4) {
      p.hzeit_ergb1 = hzeit_wert(hzeit_v1);
      p.hzeit_ergb2 = hzeit_wert(hzeit_v2);
      torarten_fenster_zu();
      torblock_schreiben(torsch_sppl_ptr, v_index, torsch_inh);
      return k;
    }
    if (v_index2 < 0) halbzeit_taste(k);
    else gitter_taste(k);
  }
}

int verw_inp(int man_nr, int v_index) {
  verwblock_lesen(verw_sppl_ptr, v_index, verw_inh);
  for (verw_str& v : verw_inh) ohne_spieler_keine_marken(v);  // an older file's marks of nobody
  liste_laden(man_nr);
  paarung_zeigen(v_index);
  for (int e = 0; e <= max_verw_eingnr; ++e) verwzeile_zeigen(e);
  int e = 0, spalte = 0;
  for (;;) {
    int zl = verw_anfzl + e, k;
    verw_str& v = verw_inh[e];
    if (spalte == 0) {
      wr_char(zl, verw_tvsp[0] - 1, '>', color0, 1);
      k = splr_ausw(zl, verw_tvsp[0], &v.name, verw_tk, color2);
      if (k == K_DEL) {  // the player out, and his marks with him
        v.name = -1;
        ohne_spieler_keine_marken(v);
        verwzeile_zeigen(e);
      }
      wr_char(zl, verw_tvsp[0] - 1, 219, color2, 1);
    } else {
      set_cursor(zl, verw_tvsp[spalte]);
      int art = InChar(&k);
      del_cursor(zl, verw_tvsp[spalte]);
      if (art == 1) continue;  // only control and function keys act here
    }
    switch (k) {
      case K_RIGHT:
        if (spalte < 4) ++spalte;
        break;
      case K_LEFT:
        if (spalte > 0) --spalte;
        break;
      case K_UP:
        if (e > 0) --e;
        break;
      case K_DOWN:
        if (e < max_verw_eingnr) ++e;
        break;
      case K_INS:
        if (spalte > 0 && v.name == -1) {
          erst_den_spieler();
        } else if (spalte > 0) {
          wr_char(zl, verw_tvsp[spalte], 'X', color0, 1);
          flagge(v, spalte) = 1;
        }
        break;
      case K_DEL:
        if (spalte > 0) {
          wr_char(zl, verw_tvsp[spalte], 219, color2, 1);
          flagge(v, spalte) = 0;
        }
        break;
      case K_F1:
        tastenhilfe(true);
        break;
      case K_ALT_W:
      case K_ALT_Z:
      case K_ESC:
      case K_F4:
        verwblock_schreiben(verw_sppl_ptr, v_index, verw_inh);
        return k;
      default:
        break;
    }
  }
}

int tore_inp() {
  // The player list window opens last and closes first. It stays open for the whole walk, and each
  // team's screen only refills it.
  VWOPEN(fenster_torschuetzen, text_torschuetzen);
  VWOPEN(fenster_spielerliste, text_spielerliste);
  alle_teams(torsch_inp);
  VWCLOSE(fenster_spielerliste);
  VWCLOSE(fenster_torschuetzen);
  return 1;
}

int verwrng() {
  // The same nesting as in tore_inp, with the caution screen as the one that alle_teams repeats.
  VWOPEN(fenster_verwarnungen, text_verwarnungen);
  VWOPEN(fenster_spielerliste, text_spielerliste);
  alle_teams(verw_inp);
  VWCLOSE(fenster_spielerliste);
  VWCLOSE(fenster_verwarnungen);
  return 1;
}
