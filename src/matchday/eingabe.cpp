// The entry of a new match day on the league panel: the pairing editor with
// its fields, the name and remark lines, then goals and cautions, then the save.
#include "eingabe.h"

#include <cstdlib>
#include <cstring>

#include "../league/ligaregeln.h"
#include "../league/saisonbild.h"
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
#include "paarungsfelder.h"
#include "tabellenfenster.h"
#include "tore_verwarnungen.h"

namespace {

constexpr int min_pos_nr = 0, max_pos_nr = 3;

// The keys that end the input of a field.
const char tk7[] = {K_CR, K_ESC, K_ALT_H, K_ALT_L, K_ALT_E, K_ALT_T, K_ALT_S, K_ALT_P,
                    K_ALT_B, K_F1, K_F4, K_UP, K_DOWN, K_TAB, K_SHTAB, 0};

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
int feld_eingeben() { return pos_nr < 2 ? man_ausw() : tore_eingeben(tk7); }

}  // namespace

int man_ausw() { return man_ausw_bis(tk7); }

int ergb_inp(int tvzl, int tvsp, char* str_buf, int str_lgth, int p_nr) {
  return ergb_inp_bis(tvzl, tvsp, str_buf, str_lgth, p_nr, tk7);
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

int spieltag_erfassen() {
  del_scr(0, 0, 0, 79, color2);
  wr_str(0, 0, 79, color0, "     Neuer Spieltag eingeben                        Beenden             Hilfe    ");
  write_button8(368, 15, "F4", 1);
  write_button8(528, 15, "F1", 1);
  if (spmask() != 1) return 0;
  titelzeile("Torschützen des neuen Spieltages eingeben.        Beenden/Verwarnungen eingeben."_cp);
  tore_inp();
  titelzeile("Verwarnungen und Zeitstrafen eingeben             Beenden/Spieltag abspeichern  ");
  verwrng();
  vortagsrang_uebernehmen();
  std::vector<wertungsspiel> spiele;
  // a damaged earlier record has its message; the entry is kept, ranked by the program's own rule
  bool frueher_da = !ligaprofil() || gespeicherte_spiele(akt_satznr, &spiele);
  tabelle_des_spieltags(akt_satznr, frueher_da ? &spiele : nullptr);
  return 1;
}

void sptgwork() {
  save_zl0();
  // only a stored match day is a new one: a refused save asks nothing more
  old_sptg_flag = new_sptg_flag = spieltag_erfassen() && save_new_sptg();
  load_zl0();
}
