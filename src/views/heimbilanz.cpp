// The home and the away table.
#include "heimbilanz.h"

#include <string>
#include <vector>

#include "../league/dateien.h"
#include "../league/gleichstand.h"
#include "../league/ligaregeln.h"
#include "../league/staffel.h"
#include "../league/tafel.h"
#include "../matchday/bilanzen.h"
#include "../matchday/saisonwerte.h"
#include "../matchday/tabellenfenster.h"
#include "../platform/cp437.h"
#include "../print/grafikdruck.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/meldungen.h"
#include "../ui/textschirm.h"

namespace {

// The table window's last row: its key hint, which here must name Esc, as
// only Esc ends these tables; F3 prints the rows above it, the table
// without the hint.
constexpr int hinweis_zl = 22, hinweis_sp = 16;

// The table s in the table window under the title bar `titel` (a name,
// then the keys), its ties explained beside it, until Esc; F3 prints the
// picture.
void tabelle_anzeigen(const char* titel, tabellenstand s) {
  tabstr* zeiger[18];
  for (int r = 0; r < 18; ++r) zeiger[r] = &s.tab[s.rang[r]];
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
  std::vector<std::string> gruende = eigene_gruende(zeiger);
  bool mit_gruenden = gleichstand_da(gruende);  // explained beside the window, the screen saved around it
  if (mit_gruenden) save_scr();
  VWOPEN(fenster_tabelle, text_tabelle);
  tabelle_zeigen(zeiger, s.rang, 0);
  wr_char(hinweis_zl, hinweis_sp, 219, color15, 27);  // the window text's "weiter mit beliebiger Taste"
  wr_str(hinweis_zl, hinweis_sp, 57, color8, "Ende mit Esc");
  if (mit_gruenden) gleichstand_zeigen(gruende);
  bild_bis_esc(16, 16, 471, hinweis_zl * 16 - 1);
  VWCLOSE(fenster_tabelle);
  if (mit_gruenden) load_scr();
  load_zl0();
}

int bilanz_zeigen(bool heim) {
  if (!spieltage_da()) return 0;
  wr_str(mldg_zl, 1, 79, color0, "Moment bitte...");
  del_sptg_tab();  // the panel's match-day fields empty, as these screens have always left them
  std::vector<spieltag_kopf> tage;
  if (!saisonkoepfe_lesen(&tage)) return 0;
  tabelle_anzeigen(heim ? " Heimbilanz -Tabelle" : " Auswärtsbilanz -Tabelle"_cp,
                   bilanz_der_saison(tage, anzman, teamnr, heim));
  return 1;
}

int runde(bool hinrunde) {
  if (!spieltage_da()) return 0;
  wr_str(mldg_zl, 1, 79, color0, "Moment bitte...");
  std::vector<spieltag_kopf> tage;
  if (!saisonkoepfe_lesen(&tage)) return 0;
  int tage_der_runde = 0;
  tabellenstand s = halbserie_der_saison(tage, regeln_der_liga(), hinrunde, &tage_der_runde);
  if (!hinrunde && tage_der_runde == 0) {
    pr_message("Die Rückrunde hat noch keinen Spieltag"_cp);
    return 0;
  }
  tabelle_anzeigen(hinrunde ? " Hinrunde -Tabelle" : " Rückrunde -Tabelle"_cp, s);
  return 1;
}

}  // namespace

int heim_blnz() { return bilanz_zeigen(true); }
int hinrunde() { return runde(true); }
int rueckrunde() { return runde(false); }
int ausw_blnz() { return bilanz_zeigen(false); }
