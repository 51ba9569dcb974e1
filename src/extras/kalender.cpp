// The month calendar. The frame, the month and the days are drawn with the
// graphics library's 8 x 8 font on the 8-pixel grid (day lines at y = 56,
// 72, ... 136, the weekday columns 21, 24, ... 39 from Monday to Sunday);
// the holidays of the month shown stand highlighted in the grid and listed
// in the three lines below it. The calendar starts in 1990-2050 but pages
// freely beyond; month lengths follow the Gregorian calendar throughout, so
// February 2100 has 28 days.
#include "kalender.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "../platform/cp437.h"
#include "../platform/grafik.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"
#include "uhrzeit.h"

f_eing f_tage1[anz_f_tage] = {
    {1, 1, "Neujahr", 1},           // 0
    {0, 0, "Karfreitag", 1},        // 1  Easter Sunday - 2
    {0, 0, "Ostersonntag", 1},      // 2  Easter Sunday
    {0, 0, "Ostermontag", 1},       // 3  Easter Sunday + 1
    {1, 5, "Maifeiertag", 1},       // 4
    {0, 0, "Himmelfahrt", 1},       // 5  Easter Sunday + 39
    {0, 0, "Pfingstsonntag", 1},    // 6  Easter Sunday + 49
    {0, 0, "Pfingstmontag", 1},     // 7  Easter Sunday + 50
    {0, 0, "Fronleichnam", 1},      // 8  Easter Sunday + 60
    {3, 10, "Tag der Einheit", 1},  // 9
    {24, 12, "Heiligabend", 1},     // 10
    {25, 12, "1.Weihnachtstag", 1}, // 11
    {26, 12, "2.Weihnachtstag", 1}, // 12
    {31, 12, "Silvester", 1},       // 13
    {-1, 0, "", 0},                 // 14 end of the table
};
static_assert(sizeof f_tage1 / sizeof f_tage1[0] == 15, "14 holidays and the end mark");

const char* const monat_name[13] = {
    "      ", "JANUAR", "FEBRUAR",   "MÄRZ"_cp, "APRIL",    "MAI",      "JUNI",
    "JULI",   "AUGUST", "SEPTEMBER", "OKTOBER", "NOVEMBER", "DEZEMBER",
};

int tag_monat[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
int kal_jahr = min_kal_jahr;
long tage_bis_jahr = 0;
long gesamt_tage = 0;
int tage_im_jahr = 0;
int W_Tag = 1;
int m_anf_tag = 1;
int m_end_tag = 0;

namespace {

// Paging stops at the years the calendar can count and its four cells show.
constexpr int erstes_jahr = 1, letztes_jahr = 9999;

constexpr int kal_x = 64;                     // left edge of the frame
constexpr int erste_tageszeile = 7;           // 8-pixel line of the first week (y = 56)
constexpr int erste_liste = 20;               // 8-pixel line of the holiday list (y = 160)
constexpr int letzte_liste = 22;
constexpr int liste_anf = 10, liste_ende = 74;  // its columns

// The frame, 68 characters wide, from x = 64.
constexpr const char* rahmen_oben = "┌───────────┬──┬──┬──┬──┬──┬──┬──┬─────────────────────────────────┐"_cp;
constexpr const char* rahmen_kopf = "│           │MO│DI│MI│DO│FR│SA│SO│          TASTATURBELEGUNG       │"_cp;
constexpr const char* rahmen_trenner = "│           ├──┼──┼──┼──┼──┼──┼──┤                                 │"_cp;
constexpr const char* rahmen_woche = "│           │  │  │  │  │  │  │  │                                 │"_cp;
constexpr const char* rahmen_gitterende = "├───────────┴──┴──┴──┴──┴──┴──┴──┴─────────────────────────────────┤"_cp;
constexpr const char* rahmen_leer = "│                                                                  │"_cp;
constexpr const char* rahmen_unten = "└──────────────────────────────────────────────────────────────────┘"_cp;

static_assert(std::char_traits<char>::length(rahmen_oben) == 68 &&
                  std::char_traits<char>::length(rahmen_kopf) == 68 &&
                  std::char_traits<char>::length(rahmen_trenner) == 68 &&
                  std::char_traits<char>::length(rahmen_woche) == 68 &&
                  std::char_traits<char>::length(rahmen_gitterende) == 68 &&
                  std::char_traits<char>::length(rahmen_leer) == 68 &&
                  std::char_traits<char>::length(rahmen_unten) == 68,
              "every line of the frame 68 characters wide");

void text8(int x, int y, int farbe, const char* s) {
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  setcolor(farbe);
  outtextxy(x, y, s);
}

// n glyphs 219 of the 8 x 8 font in the window's colour.
void loeschen8(int x, int y, int n) {
  char s[80];
  if (n > 79) n = 79;
  std::memset(s, 219, n);
  s[n] = 0;
  text8(x, y, color3, s);
}

// A date of the Easter season moved by n days; the months stay within March
// to July, so tag_monat is never left.
void tage_weiter(int* tag, int* monat, int n) {
  for (; n > 0; --n)
    if (++*tag > tag_monat[*monat]) {
      *tag = 1;
      ++*monat;
    }
  for (; n < 0; ++n)
    if (--*tag < 1) *tag = tag_monat[--*monat];
}

void feiertag_setzen(int nr, int tag, int monat, int versatz) {
  tage_weiter(&tag, &monat, versatz);
  f_tage1[nr].tag = tag;
  f_tage1[nr].monat = monat;
}

void rahmen_zeichnen() {
  text8(kal_x, 32, color0, rahmen_oben);
  text8(kal_x, 40, color0, rahmen_kopf);
  for (int y = 48; y <= 128; y += 16) text8(kal_x, y, color0, rahmen_trenner);
  for (int y = 56; y <= 136; y += 16) text8(kal_x, y, color0, rahmen_woche);
  text8(kal_x, 144, color0, rahmen_gitterende);
  for (int y = 152; y <= 184; y += 8) text8(kal_x, y, color0, rahmen_leer);
  text8(kal_x, 192, color0, rahmen_unten);
  write_button8(352, 80, "Pg_Up", 1);
  write_button8(352, 112, "Pg_Down", 1);
  write_button8(352, 144, "Esc", 1);
}

void jahr_zeigen() {
  char s[8];
  std::snprintf(s, sizeof s, "%d", kal_jahr);
  text8(72, 56, color0, s);
}

// Into another year: its data, the weekday of the month's first day, the year.
void jahr_wechseln(int jahr, int monat) {
  kal_jahr = jahr;
  neue_daten();
  jahrtag(kal_jahr, monat, 1);
  m_anf_tag = W_Tag;
  wr_char(3, 9, 219, color3, 4);
  jahr_zeigen();
}

}  // namespace

void ostern_tage(int jahr) {
  // Gauss's rule; M and N follow from the century (24 and 5 for 1900-2099),
  // so the calendar keeps Easter on a Sunday also beyond those years.
  int k = jahr / 100, p = (13 + 8 * k) / 25, q = k / 4;
  int M = (15 - p + k - q) % 30, N = (4 + k - q) % 7;
  int a = jahr % 19, b = jahr % 4, c = jahr % 7;
  int d = (19 * a + M) % 30, e = (2 * b + 4 * c + 6 * d + N) % 7;
  int tag = 22 + d + e, monat = 3;
  if (tag > 31) {
    tag = d + e - 9;
    monat = 4;
  }
  if (monat == 4 && tag == 26) tag = 19;
  if (monat == 4 && tag == 25 && d == 28 && e == 6 && a > 10) tag = 18;
  feiertag_setzen(2, tag, monat, 0);    // Ostersonntag
  feiertag_setzen(1, tag, monat, -2);   // Karfreitag
  feiertag_setzen(3, tag, monat, 1);    // Ostermontag
  feiertag_setzen(5, tag, monat, 39);   // Himmelfahrt
  feiertag_setzen(7, tag, monat, 50);   // Pfingstmontag
  feiertag_setzen(6, f_tage1[7].tag, f_tage1[7].monat, -1);  // Pfingstsonntag
  feiertag_setzen(8, f_tage1[6].tag, f_tage1[6].monat, 11);  // Fronleichnam
}

void neue_daten() {
  tag_monat[2] = tage_im_monat(kal_jahr, 2);
  ostern_tage(kal_jahr);
  int wtag;
  lies_datum(&wtag, &act_jahr_zahl, &act_monat_zahl, &act_tag_zahl);
}

void anf_daten() {
  int wtag, jahr, monat, tag;
  lies_datum(&wtag, &jahr, &monat, &tag);
  if (jahr < min_kal_jahr || jahr > max_kal_jahr) {
    pr_message("Falsches Datum");
    neu_datum();
    lies_datum(&wtag, &jahr, &monat, &tag);
  }
  kal_jahr = jahr;
  neue_daten();
}

void jahrtag(int jahr, int monat, int tag) {
  // The months before are counted with the year's own February, whatever
  // year the calendar shows.
  tage_im_jahr = tag;
  for (int m = 1; m < monat && m <= 12; ++m) tage_im_jahr += tage_im_monat(jahr, m);
  long y = jahr - 1;
  tage_bis_jahr = 365 * y + y / 4 + y / 400 - y / 100;
  gesamt_tage = tage_bis_jahr + tage_im_jahr;
  W_Tag = static_cast<int>(gesamt_tage % 7);
  if (W_Tag == 0) W_Tag = 7;
}

void write_m_kal(int monat) {
  if (monat < 1 || monat > 12) return;
  for (int y = 56; y <= 136; y += 16)
    for (int sp = 21; sp <= 39; sp += 3) loeschen8(8 * sp, y, 2);
  loeschen8(72, 48, 10);
  for (int y = 160; y <= 176; y += 8) loeschen8(80, y, 63);
  text8(72, 48, color0, monat_name[monat]);

  int sp = 3 * m_anf_tag + 18, zl = erste_tageszeile;
  int p = liste_anf, q = erste_liste;  // where the next holiday is listed
  for (int tag = 1; tag <= tag_monat[monat]; ++tag) {
    char zahl[12];
    std::snprintf(zahl, sizeof zahl, "%d", tag);
    text8(8 * sp, 8 * zl, sp == 39 ? color15 : color0, zahl);
    for (const f_eing* f = f_tage1; f->tag != -1; ++f) {
      if (f->flag != 1 || f->tag != tag || f->monat != monat) continue;
      // Christmas Eve and New Year's Eve are listed but not holidays: they
      // keep the colour of their weekday, so on a Sunday they stay highlighted.
      bool werktag = monat == 12 && (tag == 24 || tag == 31);
      if (!werktag) text8(8 * sp, 8 * zl, color15, zahl);
      if (p + feiertag_lgth + 5 > liste_ende) {
        ++q;
        p = liste_anf;
      }
      if (q > letzte_liste) continue;  // no month has that many
      int n = static_cast<int>(std::strlen(zahl));
      text8(8 * p, 8 * q, color0, zahl);
      text8(8 * (p + n), 8 * q, color0, ".");
      text8(8 * (p + n + 2), 8 * q, color0, f->f_name);
      p += n + 2 + static_cast<int>(std::strlen(f->f_name)) + 2;
    }
    sp += 3;
    if (sp > 39) {
      sp = 21;
      zl += 2;
    }
  }
  m_end_tag = (sp - 21) / 3;
}

void monat_kal() {
  anf_daten();
  VWOPEN(fenster_kalender, text_kalender);
  rahmen_zeichnen();
  int monat = act_monat_zahl >= 1 && act_monat_zahl <= 12 ? act_monat_zahl : 1;
  jahrtag(kal_jahr, monat, 1);
  m_anf_tag = W_Tag;
  Def_Cur(-1, -1);
  jahr_zeigen();
  write_m_kal(monat);
  for (;;) {
    int c;
    if (InChar(&c) == 1) continue;
    if (c == K_ESC) break;
    if (c == K_PGDN) {
      if (monat == 12) {
        if (kal_jahr >= letztes_jahr) {
          trill();
          continue;
        }
        monat = 1;
        jahr_wechseln(kal_jahr + 1, monat);
      } else {
        m_anf_tag = m_end_tag + 1;
        ++monat;
      }
      write_m_kal(monat);
    } else if (c == K_PGUP) {
      if (monat == 1) {
        if (kal_jahr <= erstes_jahr) {
          trill();
          continue;
        }
        monat = 12;
        jahr_wechseln(kal_jahr - 1, monat);
      } else {
        // The weekday of the last day of the month before, less its days
        // beyond whole weeks, gives the weekday of its first.
        int vortag = m_anf_tag == 1 ? 7 : m_anf_tag - 1;
        int anf = vortag - tag_monat[monat - 1] % 7 + 1;
        while (anf < 1) anf += 7;
        while (anf > 7) anf -= 7;
        m_anf_tag = anf;
        --monat;
      }
      write_m_kal(monat);
    }
  }
  VWCLOSE(fenster_kalender);
}
