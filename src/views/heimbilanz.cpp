// The home and the away table.
#include "heimbilanz.h"

#include <algorithm>
#include <string>

#include "../league/dateien.h"
#include "../league/gleichstand.h"
#include "../league/satz.h"
#include "../league/staffel.h"
#include "../league/tafel.h"
#include "../matchday/tabelle.h"
#include "../matchday/tabellenfenster.h"
#include "../platform/cp437.h"
#include "../print/grafikdruck.h"
#include "../rules/ligaregel.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/meldungen.h"
#include "../ui/textschirm.h"
#include "uebersicht.h"

namespace {

// One game in a team's row, seen from that team: its goals and the other's.
// Every game counts here, also of a team the league does not count.
void werten(tabstr& t, int eigene, int fremde) {
  ++t.games;
  t.plgoal = static_cast<int16_t>(t.plgoal + eigene);
  t.nggoal = static_cast<int16_t>(t.nggoal + fremde);
  if (eigene > fremde) {
    t.plpoint = static_cast<int16_t>(t.plpoint + 3);
    ++t.win;
  } else if (eigene < fremde) {
    t.ngpoint = static_cast<int16_t>(t.ngpoint + 2);
    ++t.lost;
  } else {
    ++t.plpoint;
    ++t.ngpoint;
    ++t.unent;
  }
}

}  // namespace

int bilanz_rechnen(bool heim) {
  del_sptg_tab();  // the values start at zero; the order stays as it was
  for (int r = 0; r < 18; ++r) tabptr[r] = &sptgtab[teamnr[r]];
  spieltagdatei_offen datei;
  for (int k = 0; k < anzsptg; ++k) {
    spieltag_kopf kopf;
    if (!spieltagkopf_lesen(k, &kopf)) return 0;
    kopf_uebernehmen(kopf);
    heim ? h_tabelle() : a_tabelle();
  }
  return 1;
}

int runde_rechnen(bool hinrunde, int* tage) {
  for (int t = 0; t < 18; ++t) alttab[t] = sptgtab[t] = tabstr{};
  for (int r = 0; r < 18; ++r) {  // level teams in team-number order
    teamnr[r] = r;
    tabptr[r] = &sptgtab[r];
  }
  if (tage) *tage = 0;
  const int runde = hinrunde ? 1 : 2;
  int treffen[18][18] = {};  // the meetings so far of each two teams, the lower number first
  spieltagdatei_offen datei;
  for (int k = 0; k < anzsptg; ++k) {
    spieltag_kopf kopf;
    if (!spieltagkopf_lesen(k, &kopf)) return 0;
    int runde_von[9] = {};  // per slot: 1 a first meeting, 2 a second, 0 none or a later one
    bool dabei = false;
    for (int i = 0; i < kopf.anz_paar; ++i) {
      int h = kopf.paare[i].mannr1, a = kopf.paare[i].mannr2;
      if (h < 0 || h >= anzman || a < 0 || a >= anzman || h == a) continue;
      int n = ++treffen[std::min(h, a)][std::max(h, a)];
      runde_von[i] = n <= 2 ? n : 0;
      dabei = dabei || runde_von[i] == runde;
    }
    std::vector<wertungsspiel> gezaehlt, diese;
    std::vector<int> slots;
    spiele_anhaengen(kopf.paare, kopf.anz_paar, k, &gezaehlt, &slots);
    for (size_t j = 0; j < gezaehlt.size(); ++j)
      if (runde_von[slots[j]] == runde) diese.push_back(gezaehlt[j]);
    if (dabei && tage) ++*tage;
    kopf_uebernehmen(kopf);
    tabelle_mit_spielen(diese);  // as the table after a match day is made, from the one before
    for (int t = 0; t < 18; ++t) alttab[t] = sptgtab[t];
  }
  return 1;
}

namespace {

// The table window's last row: its key hint, which here must name Esc, as
// only Esc ends these tables; F3 prints the rows above it, the table
// without the hint.
constexpr int hinweis_zl = 22, hinweis_sp = 16;

// The table now in sptgtab, tabptr and teamnr in the table window under the
// title bar `titel` (a name, then the keys), its ties explained beside it,
// until Esc; F3 prints the picture.
void tabelle_anzeigen(const char* titel) {
  std::string zeile = titel;
  zeile.resize(38, ' ');
  zeile += "Tabelle drucken";
  zeile.resize(71, ' ');
  zeile += "Ende";
  zeile.resize(80, ' ');
  save_zl0();
  wr_char(0, 0, 219, color2, 80);
  wr_str(0, 0, 79, color0, zeile.c_str());
  write_button8(264, 15, "F3", 1);
  write_button8(520, 15, "Esc", 1);
  wr_char(mldg_zl, 1, 219, color15, 20);
  std::vector<std::string> gruende = eigene_gruende(tabptr);
  bool mit_gruenden = gleichstand_da(gruende);  // explained beside the window, the screen saved around it
  if (mit_gruenden) save_scr();
  VWOPEN(fenster_tabelle, text_tabelle);
  view_tab();
  wr_char(hinweis_zl, hinweis_sp, 219, color15, 27);  // the window text's "weiter mit beliebiger Taste"
  wr_str(hinweis_zl, hinweis_sp, 57, color8, "Ende mit Esc");
  if (mit_gruenden) gleichstand_zeigen(gruende);
  bild_bis_esc(16, 16, 471, hinweis_zl * 16 - 1);
  VWCLOSE(fenster_tabelle);
  if (mit_gruenden) load_scr();
  load_zl0();
}

int bilanz(bool heim) {
  if (!spieltage_da()) return 0;
  wr_str(mldg_zl, 1, 79, color0, "Moment bitte...");
  if (!bilanz_rechnen(heim)) return 0;
  tabelle_anzeigen(heim ? " Heimbilanz -Tabelle" : " Auswärtsbilanz -Tabelle"_cp);
  return 1;
}

int runde(bool hinrunde) {
  if (!spieltage_da()) return 0;
  wr_str(mldg_zl, 1, 79, color0, "Moment bitte...");
  int tage = 0;
  if (!runde_rechnen(hinrunde, &tage)) return 0;
  if (!hinrunde && tage == 0) {
    pr_message("Die Rückrunde hat noch keinen Spieltag"_cp);
    return 0;
  }
  tabelle_anzeigen(hinrunde ? " Hinrunde -Tabelle" : " Rückrunde -Tabelle"_cp);
  return 1;
}

}  // namespace

void h_tabelle() {
  for (int i = 0; i < anz_paar; ++i) werten(sptgtab[sptginh[i].mannr1], sptginh[i].ergb1, sptginh[i].ergb2);
  tabelle_sortieren();
}

void a_tabelle() {
  for (int i = 0; i < anz_paar; ++i) werten(sptgtab[sptginh[i].mannr2], sptginh[i].ergb2, sptginh[i].ergb1);
  tabelle_sortieren();
}

int heim_blnz() { return bilanz(true); }
int hinrunde() { return runde(true); }
int rueckrunde() { return runde(false); }
int ausw_blnz() { return bilanz(false); }
