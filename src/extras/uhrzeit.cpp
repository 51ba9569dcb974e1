// Date and time: the DOS-style clock services, and the screens that show the
// time and date and take a new one. Both entries share one window and one
// way of working: the current values stand in the fields for two seconds,
// then the fields are empty and are filled one after the other; F5 checks
// them, and only a valid entry ends the dialog (and sets the clock).
#include "uhrzeit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "../platform/uhr.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"
#include "../ui/zeileneingabe.h"

int act_tag_zahl = 1, act_monat_zahl = 1, act_jahr_zahl = min_kal_jahr;

namespace {

// One input field of an entry: its cell and the digits typed into it.
struct neu_eing {
  int tvzl;     // row
  int tvsp;     // column
  char str[5];  // the digits, NUL-terminated (at most 4)
};

neu_eing datum[3] = {{9, 34, {}}, {10, 34, {}}, {11, 34, {}}};  // day, month, year
const int datum_strlgth[3] = {2, 2, 4};
neu_eing n_uhr[2] = {{9, 35, {}}, {10, 35, {}}};  // hour, minute
const int n_uhr_strlgth[2] = {2, 2};

// The keys that end a field: Enter, Up, Down, F5.
const char eing_ende[] = {K_CR, K_UP, K_DOWN, K_F5, 0};

const char* const wtag_name[7] = {"Sonntag", "Montag", "Dienstag", "Mittwoch",
                                  "Donnerstag", "Freitag", "Samstag"};  // index: DOS weekday
const int act_datumzl[4] = {5, 7, 8, 9};  // rows of weekday, day, month, year
constexpr int act_datumsp = 56;           // their column
constexpr int uhr_zl = 3, uhr_sp = 58;    // the time "h:mm"
constexpr int hinweis_zl = 7, hinweis_sp = 27;  // the prompt and the refusal of an entry

void zahl_zeigen(int zl, int sp, int wert, const char* form) {
  char s[12];
  std::snprintf(s, sizeof s, form, wert);
  wr_str(zl, sp, 79, color0, s);
}

// The value of a field: its digits as a decimal number; -1 for an empty
// field or one holding ':' or ';' (which the numeric line input lets in), so
// that neither passes as a number.
int feldwert(const char* s) {
  if (!*s) return -1;
  int w = 0;
  for (; *s; ++s) {
    if (*s < '0' || *s > '9') return -1;
    w = w * 10 + (*s - '0');
  }
  return w;
}

void eingabe_knoepfe() {
  write_button8(216, 224, "Up", 1);
  write_button8(256, 224, "Down", 1);
  write_button8(312, 224, "CR", 1);
  write_button8(216, 256, "F5", 1);
}

// The fields of an entry are filled until `uebernehmen` takes their values
// (checks and sets them, 1) ; each refusal shows `fehler` for a second where
// the prompt stands, then the fields start empty again from the first.
void felder_eingeben(neu_eing* f, const int* lgth, int n, const char* aufforderung, const char* fehler,
                     int (*uebernehmen)(const int* werte)) {
  // The cells under the longer of both texts are cleared, so no letter of
  // the other is left standing.
  int breite = static_cast<int>(std::max(std::strlen(aufforderung), std::strlen(fehler)));
  wr_str(hinweis_zl, hinweis_sp, 79, color0, aufforderung);
  delay(2000);
  for (;;) {
    for (int i = 0; i < n; ++i) {
      std::memset(f[i].str, 0, sizeof f[i].str);
      wr_char(f[i].tvzl, f[i].tvsp, 219, color6, lgth[i]);
    }
    int i = 0;
    for (;;) {
      int k = string_inp(f[i].tvzl, f[i].tvsp, f[i].str, lgth[i], 1, eing_ende, color6);
      if (k == K_F5) break;
      if ((k == K_CR || k == K_DOWN) && i < n - 1) ++i;
      if (k == K_UP && i > 0) --i;
    }
    int werte[3] = {-1, -1, -1};
    for (int j = 0; j < n; ++j) werte[j] = feldwert(f[j].str);
    if (uebernehmen(werte)) return;
    wr_char(hinweis_zl, hinweis_sp, 219, color6, breite);
    wr_str(hinweis_zl, hinweis_sp, 79, color0, fehler);
    delay(1000);
    wr_char(hinweis_zl, hinweis_sp, 219, color6, breite);
    wr_str(hinweis_zl, hinweis_sp, 79, color0, aufforderung);
  }
}

int datum_uebernehmen(const int* w) {
  int tag = w[0], monat = w[1], jahr = w[2];
  if (jahr < min_kal_jahr || jahr > max_kal_jahr || monat < 1 || monat > 12 || tag < 1 ||
      tag > tage_im_monat(jahr, monat))
    return 0;
  return setze_datum(jahr, monat, tag);
}

int uhrzeit_uebernehmen(const int* w) {
  if (w[0] < 0 || w[0] > 23 || w[1] < 0 || w[1] > 59) return 0;
  return setze_uhrzeit(w[0], w[1]);
}

void uhrzeit_zeigen() {
  int h, mi;
  lies_uhrzeit(&h, &mi);
  char s[8];
  std::snprintf(s, sizeof s, "%d:%02d", h, mi);
  wr_str(uhr_zl, uhr_sp, 79, color0, s);
}

void datum_zeigen() {
  int wt, j, m, t;
  lies_datum(&wt, &j, &m, &t);
  wr_str(act_datumzl[0], act_datumsp, 79, color0, wtag_name[wt >= 0 && wt < 7 ? wt : 0]);
  zahl_zeigen(act_datumzl[1], act_datumsp, t, "%d");
  zahl_zeigen(act_datumzl[2], act_datumsp, m, "%d");
  zahl_zeigen(act_datumzl[3], act_datumsp, j, "%d");
}

}  // namespace

void lies_datum(int* wtag, int* jahr, int* monat, int* tag) {
  uhr_datum_t d;
  uhr_datum(&d);
  *wtag = d.wochentag;
  *jahr = d.jahr;
  *monat = d.monat;
  *tag = d.tag;
}

int setze_datum(int jahr, int monat, int tag) { return uhr_datum_setzen({jahr, monat, tag, 0}); }

int setze_uhrzeit(int stunde, int minute) { return uhr_zeit_setzen({stunde, minute, 1, 0}); }

void lies_uhrzeit(int* stunde, int* minute) {
  uhr_zeit_t z;
  uhr_zeit(&z);
  *stunde = z.stunde;
  *minute = z.minute;
}

int ist_schaltjahr(int jahr) { return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0; }

int tage_im_monat(int jahr, int monat) {
  static const int tage[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (monat < 1 || monat > 12) return 0;
  return monat == 2 && ist_schaltjahr(jahr) ? 29 : tage[monat];
}

void neu_datum() {
  VWOPEN(fenster_datum, text_datum);
  eingabe_knoepfe();
  wr_str(13, 45, 79, color0, "Eingabe des Datums");
  wr_str(9, 27, 79, color0, "Tag:");
  wr_str(10, 27, 79, color0, "Monat:");
  wr_str(11, 27, 79, color0, "Jahr:");
  int wt, j, m, t;
  lies_datum(&wt, &j, &m, &t);
  zahl_zeigen(datum[0].tvzl, datum[0].tvsp, t, "%d");
  zahl_zeigen(datum[1].tvzl, datum[1].tvsp, m, "%d");
  zahl_zeigen(datum[2].tvzl, datum[2].tvsp, j, "%d");
  felder_eingeben(datum, datum_strlgth, 3, "Neues Datum eingeben", "Falsches Datum      ", datum_uebernehmen);
  VWCLOSE(fenster_datum);
}

void neu_uhrzeit() {
  VWOPEN(fenster_datum, text_datum);
  eingabe_knoepfe();
  wr_str(13, 45, 79, color0, "Eingabe der Uhrzeit");
  wr_str(9, 27, 79, color0, "Stunde:");
  wr_str(10, 27, 79, color0, "Minute:");
  int h, mi;
  lies_uhrzeit(&h, &mi);
  zahl_zeigen(n_uhr[0].tvzl, n_uhr[0].tvsp, h, "%02d");
  zahl_zeigen(n_uhr[1].tvzl, n_uhr[1].tvsp, mi, "%02d");
  felder_eingeben(n_uhr, n_uhr_strlgth, 2, "Neue Uhrzeit eingeben", "Falsche Uhrzeit       ", uhrzeit_uebernehmen);
  VWCLOSE(fenster_datum);
}

void lies_uhr_dat() {
  VWOPEN(fenster_zeit, text_zeit);
  write_button8(392, 192, "F5", 1);
  write_button8(392, 224, "F6", 1);
  write_button8(392, 256, "Esc", 1);
  uhrzeit_zeigen();
  datum_zeigen();
  for (;;) {
    int c;
    if (InChar(&c) == 1) continue;  // '?' and '@' share the codes of F5 and F6
    if (c == K_ESC) break;
    if (c == K_F5) {
      neu_uhrzeit();
      wr_char(uhr_zl, uhr_sp, 219, color3, 5);
      uhrzeit_zeigen();
    } else if (c == K_F6) {
      neu_datum();
      wr_char(act_datumzl[0], act_datumsp, 219, color3, 10);
      wr_char(act_datumzl[1], act_datumsp, 219, color3, 2);
      wr_char(act_datumzl[2], act_datumsp, 219, color3, 2);
      wr_char(act_datumzl[3], act_datumsp, 219, color3, 4);
      datum_zeigen();
    }
  }
  VWCLOSE(fenster_zeit);
}
