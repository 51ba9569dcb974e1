// The options dialog of the prints.
#include "druckdialog.h"

#include <cstring>
#include <vector>

#include "../league/staffel.h"
#include "../platform/cp437.h"
#include "../platform/grafik.h"
#include "../platform/uhr.h"

#include "../ui/hilfe.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"
#include "../ui/zeileneingabe.h"

namespace {

// The keys every item's editing ends on.
const char ende_tasten[] = {K_UP, K_DOWN, K_ESC, K_ALT_H, K_F1, K_F3, 0};
bool endet(int code) { return std::strchr(ende_tasten, code) != nullptr; }

// Input fields are skipped because they have no separate label: their `el` is the editable text
// itself, painted by item_wert_zeigen and eingabefeld.
void label_zeigen(const t_ch& e, bool aktiv) {
  if (e.type == dt_text || e.type == dt_buchstabe) return;  // input fields show their text instead
  int n = static_cast<int>(std::strlen(e.el));
  wr_char(e.row, e.col, 219, aktiv ? color15 : color3, n);
  wr_str(e.row, e.col, 79, color0, e.el);
}

// Text and team-letter fields: the line input, ended on the six keys.
int eingabefeld(t_ch& e) {
  if (e.type == dt_text) return string_inp(e.row, e.col, e.el, e.lg, 0, ende_tasten, color15);
  wr_char(e.row, e.col, 219, color15, e.lg);
  wr_str(e.row, e.col, e.lg - 1, color0, e.el);
  for (;;) {
    int c;
    int art = InChar(&c);
    if (art == 1) {
      int gross = c >= 'a' && c <= 'z' ? c - 32 : c;
      // The bound is fixed at A to R, whatever the league's size; whether such a team exists is
      // checked only afterwards, in team_pruefen. A typed 'c' (99) becomes 67, 'C', and replaces
      // the old letter at once.
      if (gross >= 'A' && gross <= 'R') {
        e.el[0] = static_cast<char>(gross);
        e.el[1] = 0;
        wr_char(e.row, e.col, 219, color15, e.lg);
        wr_str(e.row, e.col, e.lg - 1, color0, e.el);
      } else {
        trill();
      }
    } else if (endet(c)) {
      return c;
    }
  }
}

// The cycled items: Enter changes the value, the six keys end.
int wahlfeld(const druckdialog_art& art, t_ch* l, int nr) {
  for (;;) {
    int c;
    InChar(&c);
    if (c == K_CR) {
      // The callback may change other items too and must repaint those itself; only item nr is
      // redrawn here.
      art.enter(l, nr);
      item_wert_zeigen(art, l, nr);
    } else if (endet(c)) {
      return c;
    } else {
      trill();
    }
  }
}

// `anz` is the last index, not the count, so the ring has anz + 1 places. Adding anz + 1 keeps the
// remainder from going negative: Up from item 0 with anz 5 gives (0 - 1 + 6) % 6 = 5.
int naechstes(const druckdialog_art& art, const t_ch* l, int nr, int anz, int schritt) {
  for (int i = 0; i <= anz; ++i) {
    nr = (nr + schritt + anz + 1) % (anz + 1);
    if (l[nr].auswon && !art.ueberspringen(l, nr)) return nr;
  }
  // After anz + 1 steps the ring is closed, so with nothing else to visit the selection stays
  // where it began.
  return nr;
}

}  // namespace

// Both texts are four characters wide, so that "JA" fully covers an earlier "NEIN".
const char* ja_nein(int flag) { return flag ? "JA  " : "NEIN"; }

void item_wert_zeigen(const druckdialog_art& art, const t_ch* l, int nr) {
  const t_ch& e = l[nr];
  if (e.type == dt_text || e.type == dt_buchstabe) {
    wr_char(e.row, e.col, 219, color3, e.lg);
    wr_str(e.row, e.col, e.lg - 1, color0, e.el);
    return;
  }
  const char* t = art.werttext(e);
  // The bar is only as long as the new text, so the value texts of one item need equal widths or
  // the tail of the old one stays visible.
  wr_char(e.row, e.flag_sp, 219, color3, static_cast<int>(std::strlen(t)));
  wr_str(e.row, e.flag_sp, 79, color0, t);
}

// Item 0 is the start when no key matches `*sel`.
int druck_dialog(const druckdialog_art& art, t_ch* l, int* sel, int anz) {
  int nr = 0;
  for (int i = 0; i <= anz; ++i)
    if (l[i].key == *sel) nr = i;
  for (;;) {
    label_zeigen(l[nr], true);
    int k = l[nr].type == dt_text || l[nr].type == dt_buchstabe ? eingabefeld(l[nr]) : wahlfeld(art, l, nr);
    label_zeigen(l[nr], false);
    // Repainting also takes the highlight off an input field, which label_zeigen leaves alone.
    item_wert_zeigen(art, l, nr);
    *sel = l[nr].key;
    if (k == K_ESC || k == K_F3) return k;
    if (k == K_UP || k == K_DOWN) {
      // F1 and Alt-H leave nr unchanged, so the same item is entered again after the help.
      nr = naechstes(art, l, nr, anz, k == K_UP ? -1 : 1);
    } else if (k == K_F1) {
      art.tastenhilfe();
    } else if (k == K_ALT_H) {
      if (art.hilfetext) h_text(art.hilfetext);
      else trill();
    }
  }
}

void druck_dialog_zeigen(const druckdialog_art& art, const t_ch* l) {
  for (int i = 0; l[i].key; ++i) {
    label_zeigen(l[i], false);
    item_wert_zeigen(art, l, i);
  }
}

int team_pruefen(const druckdialog_art& art, t_ch* l, int anz, int i_hervor, int i_team, int zl, int* team) {
  for (;;) {
    if (!l[i_hervor].flag) return 1;
    // 'C' gives 3, is compared with anzman and handed back as 2; an empty field gives -64 and is
    // refused.
    char b = l[i_team].el[0];
    *team = b - 'A' + 1;
    if (*team >= 1 && *team <= anzman) {
      --*team;
      return 1;
    }
    // what stood in the row comes back afterwards
    std::vector<unsigned char> zeile(imagesize(0, zl * 16, GRAFIK_BREITE - 1, zl * 16 + 15));
    getimage(0, zl * 16, GRAFIK_BREITE - 1, zl * 16 + 15, zeile.data());
    trill();
    wr_char(zl, 1, 219, color15, 60);
    wr_str(zl, 1, 79, color0, "Ungültige Eingabe: Mannschaft-Nr.   .Eingabe korrigieren!"_cp);
    // The message starts in column 1, so column 35 is the middle of its three blanks.
    wr_char(zl, 35, static_cast<unsigned char>(b ? b : ' '), color0, 1);
    delay(2000);
    putimage(0, zl * 16, zeile.data(), COPY_PUT);
    int sel = l[i_team].key;
    // After F3 the loop tests everything again, since highlighting may have been switched off
    // meanwhile.
    if (druck_dialog(art, l, &sel, anz) == K_ESC) return 0;
  }
}
