// The fields of the pairing area: marker, candidate, team choice, goal input.
#include "paarungsfelder.h"

#include <cstdlib>
#include <cstring>

#include "../league/staffel.h"
#include "../league/tafel.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"

int act_paar = 0;      // the current slot
int pos_nr = 0;        // the current field
int actspzl = f_sptgzl;  // its row
int manzahl = 0;       // the candidate team
int manactzl = man_minzl;  // its row
int ergbzahl = -1;     // the last goal value

namespace {

const int marker_sp[4] = {2, 23, 42, 48};
constexpr int m_length = 2;
char m_eingv[3];  // goal text being typed

bool endet(const char* tk, int art, int code) { return art == 0 && code != 0 && std::strchr(tk, code); }

void tore_zeigen(int zl, int f, int wert) {
  if (wert < 0) return;
  if (f == 2)
    wr_zahl_bis(zl, sptgsp[2] + 1, wert);
  else
    wr_zahl(zl, sptgsp[3], wert);
}

}  // namespace

void marker_zeigen() { wr_char(actspzl, marker_sp[pos_nr], pos_nr == 3 ? '<' : '>', color0, 1); }
void marker_weg() { wr_char(actspzl, marker_sp[pos_nr], 219, color3, 1); }

void kandidat_zeigen(bool umgekehrt) {
  wr_char(manactzl, man_minsp, 219, umgekehrt ? color0 : color15, manlength);
  wr_str(manactzl, man_minsp, manlength - 1, umgekehrt ? color15 : color0, maninh[manzahl].feld);
}

void feld_leeren(int zl, int f) { wr_char(zl, sptgsp[f], 219, color15, f < 2 ? manlength : 2); }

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

int tore_eingeben(const char* tk) {
  int16_t& wert = pos_nr == 2 ? sptginh[act_paar].ergb1 : sptginh[act_paar].ergb2;
  std::memset(m_eingv, 0, sizeof m_eingv);
  if (wert >= 10) {  // goals are 0 to 99: at most two digits
    m_eingv[0] = static_cast<char>('0' + wert / 10 % 10);
    m_eingv[1] = static_cast<char>('0' + wert % 10);
  } else if (wert >= 0) {
    m_eingv[0] = static_cast<char>('0' + wert);
  }
  int k = ergb_inp_bis(actspzl, sptgsp[pos_nr] + 1, m_eingv, m_length, pos_nr, tk);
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

int man_ausw_bis(const char* tk) {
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
    } else if (endet(tk, art, c)) {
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

int ergb_inp_bis(int tvzl, int tvsp, char* str_buf, int str_lgth, int p_nr, const char* tk) {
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
    if (endet(tk, art, c)) {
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

