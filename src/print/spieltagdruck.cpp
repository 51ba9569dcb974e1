// Printing a match day with its table: the options dialog and the job.
//
// Its divisions, in this order:
//   1. the dialog's items and keys
//   2. the print's pieces: heading, pairings, remark, table
//   3. the options and the job
#include "spieltagdruck.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../league/gleichstand.h"
#include "../league/staffel.h"
#include "../platform/cp437.h"
#include "../platform/uhr.h"
#include "../ui/fenster.h"
#include "../ui/hilfe.h"
#include "../ui/knoepfe.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"
#include "druckdialog.h"
#include "druckerstatus.h"
#include "spool.h"
#include "steuercodes.h"
#include "treiber.h"

// ---- 1. the dialog's items and keys

namespace {

// The literal is split after the escape because B and E are hex digits too and would otherwise be
// read as part of it; 9A is the capital U umlaut in code page 437.
char l_ueberschrift[] = "\x9A""BERSCHRIFT";
char l_staffel[] = "STAFFELNAME";
char l_sptgname[] = "SPIELTAGNAME";
char l_sptg[] = "SPIELTAG";
char l_bem[] = "BEMERKUNG";
char l_tabelle[] = "TABELLE";
char l_schrift[] = "DRUCKEN MIT";
char l_dichte[] = "ZEILEN/ZOLL";
char l_papier[] = "PAPIER:";
char l_zeile[] = "ZEILENPOSITION:";
char l_spalte[] = "SPALTENPOSITION:";
char l_hervor[] = "HERVORHEBEN EINER MANNSCHAFT";

// The number formats in tabelle() are set to these column positions, so a change of spacing here
// needs the same change there.
const char* const vorsp_v = "Pl  Mannschaft         Sp S  U  N   Tore    Punkte";
// bemerkung() sends this with a fixed length of 11, which must follow a change of the text.
const char* const bem_v0 = "Bemerkung: ";

// The items by their place in drck1.
constexpr int i_ueberschrift = 0, i_titel = 1, i_staffel = 2, i_sptgname = 3, i_sptg = 4, i_bem = 5,
              i_tabelle = 6, i_schrift = 7, i_dichte = 8, i_papier = 9, i_zeile = 10, i_spalte = 11,
              i_hervor = 12, i_team = 13;

bool an(int i) { return drck1[i].flag != 0; }
bool verdichtet() { return drck1[i_schrift].flag == 3; }

// Flags of the cycled types start at 1, so entry 0 is an unused filler. The texts of a type are
// padded to equal width, so a shorter one covers a longer one shown before it.
const char* werttext(const t_ch& e) {
  static const char* const schrift[] = {"", "10 Zeichen/Zoll   ", "12 Zeichen/Zoll   ", "Verdichteter Druck"};
  static const char* const dichte[] = {"", "6", "8"};
  static const char* const zeile[] = {"", "OBEN ", "MITTE", "UNTEN"};
  static const char* const spalte[] = {"", "LINKS ", "MITTE ", "RECHTS"};
  int f = e.flag;
  switch (e.type) {
    case dt_schrift: return f >= 1 && f <= 3 ? schrift[f] : "";
    case dt_dichte: return f >= 1 && f <= 2 ? dichte[f] : "";
    case dt_papier: return f ? "ENDLOSPAPIER       " : "DIN A4 -EINZELBLATT";
    case dt_zeile: return f >= 1 && f <= 3 ? zeile[f] : "";
    case dt_spalte: return f >= 1 && f <= 3 ? spalte[f] : "";
    default: return ja_nein(f);
  }
}

void enter(t_ch* l, int nr) {
  t_ch& e = l[nr];
  switch (e.type) {
    case dt_schalter: e.flag = !e.flag; break;
    case dt_schrift:
      // Runs 1, 2, 3 and back to 1: 3 % 3 + 1 is 1.
      e.flag = e.flag % 3 + 1;
      drck_sp_max = e.flag == 1 ? 77 : e.flag == 2 ? 92 : 129;
      if (e.flag == 3) {  // condensed: no team in bold
        // The flag itself is cleared, since hervorgehoben() asks only for it and would otherwise
        // still put the team in bold in a condensed print.
        l[i_hervor].flag = 0;
        // art_spieltag is defined further down and itself points to this function, so a temporary
        // with only the value texts stands in for it.
        item_wert_zeigen(druckdialog_art{werttext, nullptr, nullptr, nullptr, 0}, l, i_hervor);
      }
      break;
    // Page length and printable lines depend on density and paper together, so a change of either
    // works both out again.
    case dt_dichte: e.flag = e.flag == 1 ? 2 : 1; seitenmasse_setzen(); break;
    case dt_papier: e.flag = !e.flag; seitenmasse_setzen(); break;
    case dt_zeile:
    case dt_spalte: e.flag = e.flag % 3 + 1; break;
    default: break;
  }
}

// The title is visited only with the heading on, the team letter only with highlighting on, and
// neither highlighting item in condensed print.
int ueberspringen(const t_ch* l, int nr) {
  if (nr == i_titel && !l[i_ueberschrift].flag) return 1;
  if (nr == i_team && !l[i_hervor].flag) return 1;
  if ((nr == i_hervor || nr == i_team) && l[i_schrift].flag == 3) return 1;
  return 0;
}

// F1: the keys of the dialog; Alt-H there shows the help text too.
void tastenhilfe() {
  VWOPEN(fenster_druck_tasten, text_druck_tasten);
  struct { const char* text; int links, unten; } knopf[] = {
      {"Alt-H", 176, 79}, {"Up", 176, 111}, {"Down", 176, 127}, {"CR", 176, 159}};
  for (auto& k : knopf) write_button8(k.links, k.unten, k.text, 1);
  int c;
  int art = InChar(&c);
  // Closed before the help text opens, so the two windows never overlap.
  VWCLOSE(fenster_druck_tasten);
  if (art == 0 && c == K_ALT_H) h_text(htxt_spieltagdruck);
}

const druckdialog_art art_spieltag = {werttext, enter, ueberspringen, tastenhilfe, htxt_spieltagdruck};

// ---- 2. the print's pieces: heading, pairings, remark, table

void lfcr() {
  spool_byte(10);
  spool_byte(13);
}

// A text field of n characters, NULs printed as blanks.
void feld(const char* t, int n) {
  // Sends exactly n bytes and does not stop at a NUL, so whatever follows in the line keeps its
  // column.
  for (int i = 0; i < n; ++i) spool_byte(t[i] ? static_cast<unsigned char>(t[i]) : ' ');
}

bool leer(const char* t, int n) {
  for (int i = 0; i < n; ++i)
    if (t[i] != ' ' && t[i] != 0) return false;
  return true;
}

void zahl(const char* format, int wert) {
  char z[16];
  // The longest result of the formats used here is 13 characters (a full int with its sign and two
  // more), so n never exceeds what the buffer holds.
  int n = std::snprintf(z, sizeof z, format, wert);
  spool_text(z, static_cast<unsigned>(n));
}

// man_nr keeps the team of an earlier print, so it counts only while the highlighting flag is set.
bool hervorgehoben(int team) { return an(i_hervor) && team == man_nr; }

// A team's name field, in bold when it is the chosen team.
void teamname(int team) {
  bool fett = hervorgehoben(team);
  if (fett) fett_ein();
  feld(maninh[team].feld, manlength);
  if (fett) fett_aus();
}

// The lines below the printed table: with a rule profile the reasons of the
// table's ties in full (a league without one prints its rows as they always
// were, ending after the points); then the decisions in force, each after "* ".
std::vector<std::string> unter_der_tabelle(const tabellenvermerke& v) {
  std::vector<std::string> zeilen;
  if (v.profil)
    for (const std::string& g : v.gruende)
      if (!g.empty()) zeilen.push_back(g);
  // The same asterisk stands after the points of each team concerned, which ties the row to its
  // note.
  for (const std::string& notiz : v.notizen) zeilen.push_back("* " + notiz);
  return zeilen;
}

// The height of the block in lines, from which write_spool() works out the blank lines above it
// for the middle and bottom positions. A part that gains or loses lines needs its figure changed
// here; 9 pairings, for example, count 10 with the blank line after them.
int blockzeilen(const std::vector<std::string>& darunter) {
  int n = 0;
  if (an(i_ueberschrift) && titel_str[0]) n += 2;
  if (an(i_staffel)) n += 2;
  if (an(i_sptgname)) n += 1;
  if (an(i_sptg)) n += anz_paar + 1;
  if (an(i_bem)) n += 1 + !leer(bem_v1, bem_lgth[0]) + !leer(bem_v2, bem_lgth[1]);
  if (an(i_tabelle)) n += anzman + 2 + static_cast<int>(darunter.size());
  return n;
}

void ueberschrift() {
  char zeile[ueberschrift_lgth];
  std::memset(zeile, ' ', sizeof zeile);
  int n = static_cast<int>(std::strlen(titel_str));
  // Centres the title in the field: one of 11 characters starts 5 cells left of the middle. A
  // title longer than the field starts at cell 0 and is cut at the field's end.
  int ab = ueberschrift_lgth / 2 - n / 2;
  if (ab < 0) ab = 0;
  std::memcpy(zeile + ab, titel_str, static_cast<size_t>(n < ueberschrift_lgth - ab ? n : ueberschrift_lgth - ab));
  if (!verdichtet()) fett_ein();
  spool_text(zeile, ueberschrift_lgth);
  if (!verdichtet()) fett_aus();
  // One line feed more than lfcr() gives, which leaves a blank line below.
  spool_byte(10);
  lfcr();
}

void paarungen() {
  for (int i = 0; i < anz_paar; ++i) {
    const manergb& m = sptginh[i];
    teamname(m.mannr1);
    spool_text(" - ", 3);
    teamname(m.mannr2);
    spool_byte(' ');
    zahl("%d", m.ergb1);
    spool_byte(':');
    zahl("%d", m.ergb2);
    lfcr();
  }
  lfcr();
}

// The label goes before the first remark line that has text, so a second line standing alone gets
// it. The two line feeds at the end go out even when both lines are empty.
void bemerkung() {
  bool eins = !leer(bem_v1, bem_lgth[0]), zwei = !leer(bem_v2, bem_lgth[1]);
  if (eins) {
    spool_text(bem_v0, 11);
    feld(bem_v1, bem_lgth[0]);
    lfcr();
    if (zwei) {
      feld(bem_v2, bem_lgth[1]);
      lfcr();
    }
  } else if (zwei) {
    spool_text(bem_v0, 11);
    feld(bem_v2, bem_lgth[1]);
    lfcr();
  }
  spool_byte(10);
  lfcr();
}

void tabelle(const tabellenvermerke& v, const std::vector<std::string>& darunter) {
  ustr_ein();
  spool_text(vorsp_v, static_cast<unsigned>(std::strlen(vorsp_v)));
  ustr_aus();
  spool_byte(10);
  lfcr();
  for (int r = 0; r < anzman; ++r) {
    const tabstr& t = *tabptr[r];
    // tabptr and teamnr run by place, while maninh and v.betroffen are indexed by team; r must not
    // be used for the latter two.
    int team = teamnr[r];
    bool fett = hervorgehoben(team);
    if (fett) fett_ein();
    zahl("%2d", r + 1);
    spool_text(". ", 2);
    feld(maninh[team].feld, manlength);
    zahl(" %-2d", t.games);
    zahl(" %-2d", t.win);
    zahl(" %-2d", t.unent);
    zahl(" %-2d", t.lost);
    // Goals for are right-aligned before the colon and goals against left-aligned after it, so the
    // colons stand in one column whatever the number of digits, up to three each.
    zahl(" %3d", t.plgoal);
    zahl(":%-3d", t.nggoal);
    zahl("  %2d", t.plpoint);
    if (v.betroffen[static_cast<size_t>(team)]) spool_text("*", 1);  // a decision below concerns it
    if (fett) fett_aus();
    lfcr();
  }
  for (const std::string& z : darunter) {
    std::string zeile;
    // The notes are UTF-8 but the printer gets code page 437, where an umlaut is one byte; the
    // length sent is therefore that of the converted text.
    utf8_zu_cp437(z, &zeile);
    spool_text(zeile.c_str(), static_cast<unsigned>(zeile.size()));
    lfcr();
  }
}

}  // namespace

// ---- 3. the options and the job

t_ch drck1[15] = {
    {'1', l_ueberschrift, 11, 3, 4, 1, 1, 25, dt_schalter},
    {'2', titel_str, 40, 4, 10, 1, 0, 0, dt_text},
    {'3', l_staffel, 11, 6, 4, 1, 1, 25, dt_schalter},
    {'4', l_sptgname, 12, 7, 4, 1, 1, 25, dt_schalter},
    {'5', l_sptg, 8, 8, 4, 1, 1, 25, dt_schalter},
    {'6', l_bem, 9, 9, 4, 1, 1, 25, dt_schalter},
    {'7', l_tabelle, 7, 10, 4, 1, 1, 25, dt_schalter},
    {'8', l_schrift, 11, 11, 4, 1, 1, 25, dt_schrift},
    {'9', l_dichte, 11, 12, 4, 1, 1, 25, dt_dichte},
    {':', l_papier, 7, 14, 4, 1, 1, 15, dt_papier},
    {';', l_zeile, 15, 17, 4, 1, 1, 25, dt_zeile},
    {'<', l_spalte, 16, 18, 4, 1, 1, 25, dt_spalte},
    {'=', l_hervor, 28, 20, 4, 1, 0, 37, dt_schalter},
    {'>', eingnr_v1, 1, 21, 20, 1, 0, 0, dt_buchstabe},
    {0, nullptr, 0, 0, 0, 0, 0, 0, 0},
};
// 40 characters as the dialog item allows, and the end mark.
char titel_str[41];
char eingnr_v1[3];
// 0-based index into maninh, set by team_pruefen().
int man_nr = 0;
int s_laenge = 72;
int max_druckzeile = 63;
int anf_drck_zeile = 0;
int anf_drck_spalte = 1;
int anz_drck_zln = 0;
int drck_sp_max = 77;

// Must run after every change of the paper or density flag. At 8 lines an inch a single sheet
// gains 24 lines in length but only 21 printable ones; continuous paper gains 22 in both.
void seitenmasse_setzen() {
  bool endlos = drck1[i_papier].flag != 0, acht = drck1[i_dichte].flag == 2;
  if (endlos) {
    s_laenge = laenge_endl + (acht ? 22 : 0);
    max_druckzeile = maxdrckzl_endl + (acht ? 22 : 0);
  } else {
    s_laenge = laenge_einzel + (acht ? 24 : 0);
    max_druckzeile = maxdrckzl_einzel + (acht ? 21 : 0);
  }
}

int drck_ausw(t_ch* l, int* sel, int anz) { return druck_dialog(art_spieltag, l, sel, anz); }

// Fills the spool with one page: printer settings first, then the line feeds that place the block,
// the parts switched on, and a form feed. Handing it over is left to the caller.
void write_spool() {
  drck_sp_max = drck1[i_schrift].flag == 1 ? 77 : drck1[i_schrift].flag == 2 ? 92 : 129;
  spool_start();
  zchn10_zoll();
  if (drck1[i_dichte].flag == 2) zln8_zoll();
  else zln6_zoll();
  // 10 characters an inch was set above as the base; 12 an inch or condensed is switched on over
  // it.
  if (drck1[i_schrift].flag == 2) zchn12_zoll();
  if (verdichtet()) {
    schmal_ein();
    fett_aus();
  }
  int pos = drck1[i_spalte].flag;
  // The middle column follows the pitch: 39 of 77 columns, 46 of 92, 65 of 129, less half the
  // heading field.
  if (pos == 1) anf_drck_spalte = 1;
  else if (pos == 2) anf_drck_spalte = (drck_sp_max + 1) / 2 - ueberschrift_lgth / 2;
  else if (pos == 3) anf_drck_spalte = drck_sp_max - ueberschrift_lgth - 1;
  setze_rand(anf_drck_spalte, 130);
  // The printer needs the length of the chosen paper for the closing form feed to reach the top of
  // the next sheet.
  setze_slaenge(s_laenge);
  grfk_zsatz();
  spool_byte(13);
  tabellenvermerke v;
  std::vector<std::string> darunter;
  // Worked out before anything is placed, because the lines below the table count towards the
  // block's height.
  if (an(i_tabelle)) {
    v = vermerke_der_tabelle(tabptr, false);
    darunter = unter_der_tabelle(v);
  }
  anz_drck_zln = blockzeilen(darunter);
  int vor = 0;
  // With 63 printable lines and a block of 41, the middle gives 32 - 20 = 12 line feeds and the
  // bottom 63 - 41 = 22.
  if (drck1[i_zeile].flag == 2) vor = (max_druckzeile + 1) / 2 - anz_drck_zln / 2;
  else if (drck1[i_zeile].flag == 3) vor = max_druckzeile - anz_drck_zln;
  // A block taller than the page would give a negative number; it starts at the top instead.
  anf_drck_zeile = vor > 0 ? vor : 0;
  for (int i = 0; i < anf_drck_zeile; ++i) spool_byte(10);
  if (an(i_ueberschrift)) ueberschrift();
  if (an(i_staffel)) {
    spool_byte(13);
    if (stflb_v[0]) {
      feld(stflb_v, stflb_lgth);
      spool_byte(10);
      lfcr();
    }
  }
  if (an(i_sptgname)) {
    spool_byte(13);
    if (sptgb_v[0]) {
      feld(sptgb_v, sptgb_lgth);
      lfcr();
    }
  }
  if (an(i_sptg)) paarungen();
  if (an(i_bem)) bemerkung();
  else lfcr();
  if (an(i_tabelle)) tabelle(v, darunter);
  spool_byte(12);
}

// Runs the dialog on drck1, whose flags outlive the call, so it opens with the choices of the last
// print. The job is only handed to the spool; the timer tick prints it after the return.
void drck_sptg() {
  VWOPEN(fenster_spieltagdruck, text_spieltagdruck);
  write_button8(24, 23 * 16 + 14, "F1", 1);
  write_button8(200, 23 * 16 + 14, "F3", 1);
  druck_dialog_zeigen(art_spieltag, drck1);
  seitenmasse_setzen();
  int sel = '1';
  // 13 is the index of the last item, not the number of items. The team is checked only after F3;
  // Esc there also gives up the print.
  bool drucken = drck_ausw(drck1, &sel, 13) == K_F3 && team_pruefen(art_spieltag, drck1, 13, i_hervor, i_team, 24, &man_nr);
  if (drucken) {
    int s = drck_status();
    if (drck_nicht_bereit(s)) {
      pr_message("Drucker nicht einsatzbereit");
    } else if (!spool_beschaeftigt()) {
      // ueberschrift() measures the title with strlen, so the end mark is set whatever the input
      // left in the last cell.
      titel_str[40] = 0;
      wr_str(mldg_zl, 1, 79, color0, "Moment bitte...");
      write_spool();
      wr_char(mldg_zl, 1, 219, color15, 20);
      spool_abgabe();
    }
  }
  VWCLOSE(fenster_spieltagdruck);
}
