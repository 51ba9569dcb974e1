// The entry of a new match day on the league panel: the pairing editor with
// its fields, the name and remark lines, then goals and cautions, then the save.
#include "eingabe.h"

#include <cstdlib>
#include <cstring>

#include "../league/dateien.h"
#include "../league/staffel.h"
#include "../league/tafel.h"
#include "../platform/cp437.h"
#include "../ui/auswahl.h"
#include "../ui/feldeingabe.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"
#include "../ui/zeileneingabe.h"
#include "tabelle.h"
#include "tabellenfenster.h"
#include "tore_verwarnungen.h"

namespace {

constexpr int min_pos_nr = 0, max_pos_nr = 3;
constexpr int m_length = 2;

// The keys that end the input of a field.
const char tk7[] = {K_CR, K_ESC, K_ALT_H, K_ALT_L, K_ALT_E, K_ALT_T, K_ALT_S, K_ALT_P,
                    K_ALT_B, K_F1, K_F4, K_UP, K_DOWN, K_TAB, K_SHTAB, 0};
bool ist_tk7(int art, int code) { return art == 0 && code != 0 && std::strchr(tk7, code); }

int act_paar = 0;      // the current slot
int pos_nr = 0;        // the current field
int actspzl = f_sptgzl;  // its row
int manzahl = 0;       // the candidate team
int manactzl = man_minzl;  // its row
char m_eingv[3];       // goal text being typed
int ergbzahl = -1;     // the last goal value

const int marker_sp[4] = {2, 23, 42, 48};

void marker_zeigen() { wr_char(actspzl, marker_sp[pos_nr], pos_nr == 3 ? '<' : '>', color0, 1); }
void marker_weg() { wr_char(actspzl, marker_sp[pos_nr], 219, color3, 1); }

void kandidat_zeigen(bool umgekehrt) {
  wr_char(manactzl, man_minsp, 219, umgekehrt ? color0 : color15, manlength);
  wr_str(manactzl, man_minsp, manlength - 1, umgekehrt ? color15 : color0, maninh[manzahl].feld);
}

void feld_leeren(int zl, int f) { wr_char(zl, sptgsp[f], 219, color15, f < 2 ? manlength : 2); }

void tore_zeigen(int zl, int f, int wert) {
  if (wert < 0) return;
  if (f == 2)
    wr_zahl_bis(zl, sptgsp[2] + 1, wert);
  else
    wr_zahl(zl, sptgsp[3], wert);
}

// Blanks the pairing rows from slot `ab` down and writes them again.
void zeilen_neu(int ab) {
  for (int i = ab; i <= max_paar; ++i) {
    int zl = f_sptgzl + i;
    for (int f = 0; f < 4; ++f) feld_leeren(zl, f);
    const manergb& m = sptginh[i];
    if (m.mannr1 >= 0) wr_str(zl, sptgsp[0], manlength - 1, color0, maninh[m.mannr1].feld);
    if (m.mannr2 >= 0) wr_str(zl, sptgsp[1], manlength - 1, color0, maninh[m.mannr2].feld);
    tore_zeigen(zl, 2, m.ergb1);
    tore_zeigen(zl, 3, m.ergb2);
  }
}

bool leer(const manergb& m) { return m.mannr1 < 0 && m.mannr2 < 0 && m.ergb1 < 0 && m.ergb2 < 0; }
bool voll(const manergb& m) { return m.mannr1 >= 0 && m.mannr2 >= 0 && m.ergb1 >= 0 && m.ergb2 >= 0; }

void mit_esc_knopf(const char* text) {
  wr_char(mldg_zl, 1, 219, color15, 61);
  wr_str(mldg_zl, 1, 79, color0, text);
  write_button8(8, 479, "Esc", 1);
}

void schluss_aufraeumen() {
  marker_weg();
  kandidat_zeigen(false);
}

// F4: 1 when the pairings are accepted, 0 when there are none, -1 to go on editing.
int fertig() {
  for (int i = 0; i <= max_paar; ++i)
    if (!leer(sptginh[i]) && !voll(sptginh[i])) {
      pr_message("Spielpaarungen unvollständig ausgefüllt"_cp);
      return -1;
    }
  int letzte = -1;
  for (int i = 0; i <= max_paar; ++i)
    if (sptginh[i].mannr1 >= 0) letzte = i;
  anz_paar = letzte + 1;
  if (anz_paar == 0) {
    pr_message("Keine Spielpaarung eingegeben");
    del_sptg_tab();
    schluss_aufraeumen();
    return 0;
  }
  for (int i = 0; i < letzte; ++i)
    if (sptginh[i].mannr1 < 0) {
      pr_message("Leerzeile(n) entfernen");
      return -1;
    }
  if (!frage_jn("Eingabe beenden ? (J/N)")) return -1;
  schluss_aufraeumen();
  return 1;
}

void slot_einfuegen() {
  if (act_paar == max_paar || !leer(sptginh[max_paar])) return;
  for (int i = max_paar; i > act_paar; --i) sptginh[i] = sptginh[i - 1];
  std::memset(&sptginh[act_paar], 0xFF, sizeof sptginh[act_paar]);
  zeilen_neu(act_paar);
}

void slot_loeschen() {
  for (int i = act_paar; i < max_paar; ++i) sptginh[i] = sptginh[i + 1];
  std::memset(&sptginh[max_paar], 0xFF, sizeof sptginh[max_paar]);
  zeilen_neu(act_paar);
}

void spieltagname_eingeben() {
  static const char nur_esc[] = {K_ESC, 0};
  mit_esc_knopf("      =Eingabe 'SPIELTAGNAME' beenden");
  string_inp(sptgb_zl, namen_sp, sptgb_v, sptgb_lgth, 0, nur_esc, color15);
  wr_char(mldg_zl, 1, 219, color15, 61);
}

void bemerkung_eingeben() {
  mit_esc_knopf("      =Eingabe 'BEMERKUNG' beenden");
  bem_inp();
  wr_char(mldg_zl, 1, 219, color15, 61);
}

// The field's input; the key that ended it.
int feld_eingeben() {
  if (pos_nr < 2) return man_ausw();
  int16_t& wert = pos_nr == 2 ? sptginh[act_paar].ergb1 : sptginh[act_paar].ergb2;
  std::memset(m_eingv, 0, sizeof m_eingv);
  if (wert >= 10) {  // goals are 0 to 99: at most two digits
    m_eingv[0] = static_cast<char>('0' + wert / 10 % 10);
    m_eingv[1] = static_cast<char>('0' + wert % 10);
  } else if (wert >= 0) {
    m_eingv[0] = static_cast<char>('0' + wert);
  }
  int k = ergb_inp(actspzl, sptgsp[pos_nr] + 1, m_eingv, m_length, pos_nr);
  wert = static_cast<int16_t>(m_eingv[0] ? std::atoi(m_eingv) : -1);
  ergbzahl = wert;
  return k;
}

void gehe_zu(int slot, int feld) {
  marker_weg();
  act_paar = slot;
  pos_nr = feld;
  actspzl = f_sptgzl + act_paar;
  marker_zeigen();
}

}  // namespace

int man_ausw() {
  kandidat_zeigen(true);
  for (;;) {
    int c;
    int art = InChar(&c);
    int gewaehlt = -1;
    if (art == 1 && ((c >= 'A' && c <= 'R') || (c >= 'a' && c <= 'r'))) {
      gewaehlt = (c | 0x20) - 'a';
      if (gewaehlt >= anzman) gewaehlt = -1;
    } else if (art == 0 && c == K_INS) {
      gewaehlt = manzahl;
    } else if (art == 0 && (c == K_PGUP || c == K_PGDN)) {
      int neu = c == K_PGUP ? manzahl - 1 : manzahl + 1;
      if (neu >= 0 && neu < anzman) {
        kandidat_zeigen(false);
        manzahl = neu;
        manactzl = man_minzl + manzahl;
        kandidat_zeigen(true);
      }
    } else if (ist_tk7(art, c)) {
      return c;
    }
    const manergb& paar = sptginh[act_paar];
    if (gewaehlt >= 0 && gewaehlt == (pos_nr == 0 ? paar.mannr2 : paar.mannr1)) {
      pr_message("Eine Mannschaft kann nicht gegen sich selbst spielen");  // the field stays as it was
      gewaehlt = -1;
    }
    if (gewaehlt >= 0) {
      (pos_nr == 0 ? sptginh[act_paar].mannr1 : sptginh[act_paar].mannr2) = static_cast<int16_t>(gewaehlt);
      feld_leeren(actspzl, pos_nr);
      wr_str(actspzl, sptgsp[pos_nr], manlength - 1, color0, maninh[gewaehlt].feld);
    }
  }
}

int ergb_inp(int tvzl, int tvsp, char* str_buf, int str_lgth, int p_nr) {
  int erste_sp = tvsp - 1;  // the field's first column
  auto zeigen = [&] {
    wr_char(tvzl, erste_sp, 219, color15, 2);
    int n = static_cast<int>(std::strlen(str_buf));
    wr_str(tvzl, p_nr == 2 && n == 1 ? erste_sp + 1 : erste_sp, 79, color0, str_buf);
  };
  bool erste_ziffer = true;
  int n = static_cast<int>(std::strlen(str_buf));
  set_cursor(tvzl, tvsp);
  SetPos(tvzl, tvsp);
  for (;;) {
    int c;
    int art = InChar(&c);
    if (ist_tk7(art, c)) {
      del_cursor(tvzl, tvsp);
      return c;
    }
    if (art == 1 && c >= '0' && c <= '9') {
      if (erste_ziffer) {  // the first digit typed clears what stood there
        std::memset(str_buf, 0, str_lgth + 1);
        n = 0;
        erste_ziffer = false;
      }
      if (n < str_lgth) ++n;  // further digits overwrite the last one
      str_buf[n - 1] = static_cast<char>(c);
      str_buf[str_lgth] = 0;
    } else if (art == 0 && (c == K_BS || c == K_DEL)) {
      std::memset(str_buf, 0, str_lgth + 1);
      n = 0;
    } else {
      continue;
    }
    del_cursor(tvzl, tvsp);
    zeigen();
    set_cursor(tvzl, tvsp);
  }
}

int bem_inp() {
  static const char tasten[] = {K_CR, K_ESC, K_UP, K_DOWN, K_F4, 0};
  int zeile = 0;
  for (;;) {
    char* b = zeile == 0 ? bem_v1 : bem_v2;
    int k = m_input(bem_anfzl + zeile, bem_sp[zeile], b, bem_lgth[zeile], 0, tasten, color15);
    if (k == K_ESC || k == K_F4) return k;
    if (zeile == 0 && (k == K_CR || k == K_DOWN)) zeile = 1;
    else if (zeile == 1 && k == K_UP) zeile = 0;
  }
}

void sptg_tastenhilfe() {
  VWOPEN(fenster_eingabe_hilfe, text_eingabe_hilfe);
  struct { const char* text; int links, unten; } knopf[] = {
      {"Pg_Up", 56, 79},  {"Pg_Down", 56, 95},   {"Einfg", 56, 111}, {"A", 216, 111},    {"R", 280, 111},
      {"Alt-P", 56, 143}, {"Alt-B", 56, 159},    {"Alt-S", 56, 175}, {"Alt-F", 56, 191}, {"Tab", 56, 223},
      {"Tab_back", 56, 239}, {"CR", 56, 255},    {"Up", 56, 287},    {"Down", 56, 303},  {"F4", 56, 335},
      {"Alt-E", 352, 287}, {"Alt-L", 352, 303},  {"Esc", 400, 79},
  };
  for (auto& k : knopf) write_button8(k.links, k.unten, k.text, 1);
  taste_abwarten();
  VWCLOSE(fenster_eingabe_hilfe);
}

int spmask() {
  act_paar = 0;
  pos_nr = 0;
  actspzl = f_sptgzl;
  manzahl = 0;
  manactzl = man_minzl;
  marker_zeigen();
  for (;;) {
    int k = feld_eingeben();
    switch (k) {
      case K_TAB:
        if (pos_nr < max_pos_nr) gehe_zu(act_paar, pos_nr + 1);
        break;
      case K_SHTAB:
        if (pos_nr > min_pos_nr) gehe_zu(act_paar, pos_nr - 1);
        break;
      case K_CR:
        gehe_zu(act_paar == max_paar ? 0 : act_paar + 1, 0);
        break;
      case K_DOWN:
        gehe_zu(act_paar == max_paar ? 0 : act_paar + 1, pos_nr);
        break;
      case K_UP:
        gehe_zu(act_paar == 0 ? max_paar : act_paar - 1, pos_nr);
        break;
      case K_ALT_E:
        slot_einfuegen();
        marker_zeigen();
        break;
      case K_ALT_L:
        slot_loeschen();
        marker_zeigen();
        break;
      case K_ALT_P:
        spieltagname_eingeben();
        break;
      case K_ALT_B:
        bemerkung_eingeben();
        break;
      case K_ALT_S:
        oldsptg();
        break;
      case K_ALT_T:
        oldtab();
        break;
      case K_F1:
        sptg_tastenhilfe();
        break;
      case K_F4: {
        int r = fertig();
        if (r >= 0) return r;
        break;
      }
      case K_ESC:
        if (frage_jn("Eingabe abbrechen ? (J/N)")) {
          del_sptg_tab();
          schluss_aufraeumen();
          return 0;
        }
        break;
      default:  // Alt-H ends a field's input and nothing else
        break;
    }
  }
}

namespace {

// The title line of a stage of the goal and caution entry, with its F4 button.
void titelzeile(const char* text) {
  del_scr(0, 0, 0, 79, color2);
  wr_str(0, 0, 79, color0, text);
  write_button8(360, 15, "F4", 1);
}

}  // namespace

void sptgwork() {
  save_zl0();
  del_scr(0, 0, 0, 79, color2);
  wr_str(0, 0, 79, color0, "     Neuer Spieltag eingeben                        Beenden             Hilfe    ");
  write_button8(368, 15, "F4", 1);
  write_button8(528, 15, "F1", 1);
  if (spmask() != 1) {
    old_sptg_flag = new_sptg_flag = 0;
    load_zl0();
    return;
  }
  titelzeile("Torschützen des neuen Spieltages eingeben.        Beenden/Verwarnungen eingeben."_cp);
  tore_inp();
  titelzeile("Verwarnungen und Zeitstrafen eingeben             Beenden/Spieltag abspeichern  ");
  verwrng();
  vortagsrang_uebernehmen();
  maketab();
  // only a stored match day is a new one: a refused save asks nothing more
  old_sptg_flag = new_sptg_flag = save_new_sptg();
  load_zl0();
}
