// The results grid.
#include "kreuztabelle.h"

#include <algorithm>
#include <string>
#include <vector>

#include "../league/dateien.h"
#include "../league/staffel.h"
#include "../matchday/saisonwerte.h"
#include "../matchday/verlauf.h"
#include "../platform/cp437.h"
#include "../print/grafikdruck.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/meldungen.h"
#include "../ui/textschirm.h"

namespace {

constexpr int kopf_zl = 2, erste_zl = 4;  // the column letters, the first team's row
constexpr int zellen_sp = 3;               // first column of the cells: a row starts with its letter

// Every stored pairing's result as a cell text, by home and away team.
int ergebnisse_lesen(std::string (&zellen)[18][18], int breite) {
  std::vector<spieltag_kopf> tage;
  if (!saisonkoepfe_lesen(&tage)) return 0;
  ergebnisraster raster = ergebnisse_der_saison(tage, anzman);
  for (int h = 0; h < anzman; ++h)
    for (int g = 0; g < anzman; ++g) {
      const paarungsergebnis& e = raster[static_cast<size_t>(h)][static_cast<size_t>(g)];
      if (e.heim >= 0 && e.gast >= 0) zellen[h][g] = kreuz_zelle(e.heim, e.gast, breite);
    }
  return 1;
}

char buchstabe(int team) { return static_cast<char>('A' + team); }

void gitter_zeigen(const std::string (&zellen)[18][18], int breite) {
  del_scr(0, 29, 0, 79, color15);
  wr_char(0, 0, 219, color2, 80);
  wr_str(0, 0, 79, color0, " Kreuztabelle                         Tabelle drucken                  Ende     ");
  write_button8(264, 15, "F3", 1);
  write_button8(520, 15, "Esc", 1);
  wr_str(1, 1, 79, color0, "Heimmannschaft in der Zeile, Gastmannschaft in der Spalte");
  for (int g = 0; g < anzman; ++g) wr_char(kopf_zl, zellen_sp + breite * g + breite / 2 - 1, buchstabe(g), color0, 1);
  wr_char(kopf_zl + 1, 0, 196, color0, std::min(80, zellen_sp + breite * anzman));
  for (int h = 0; h < anzman; ++h) {
    int zl = erste_zl + h;
    wr_char(zl, 1, buchstabe(h), color0, 1);
    for (int g = 0; g < anzman; ++g) {
      int sp = zellen_sp + breite * g;
      if (g == h)
        wr_char(zl, sp, 219, color7, breite - 1);  // a team does not meet itself
      else
        wr_str(zl, sp, breite - 1, color0, zellen[h][g].c_str());
    }
  }
  bool zu_breit = false;
  for (int h = 0; h < anzman; ++h)
    for (int g = 0; g < anzman; ++g) zu_breit = zu_breit || zellen[h][g] == "**";
  if (zu_breit) wr_str(erste_zl + anzman, 1, 79, color0, "** = zu breit für die Zelle: das Ergebnis steht beim Spieltag"_cp);
  // the names by their letters, four to a row below the grid
  for (int t = 0; t < anzman; ++t) {
    int zl = erste_zl + anzman + 1 + t / 4, sp = 1 + 20 * (t % 4);
    wr_char(zl, sp, buchstabe(t), color0, 1);
    wr_str(zl, sp + 2, manlength - 2, color0, maninh[t].feld);
  }
}

}  // namespace

std::string kreuz_zelle(int tore_heim, int tore_gast, int breite) {
  std::string t = std::to_string(tore_heim) + ":" + std::to_string(tore_gast);
  return static_cast<int>(t.size()) < breite ? t : "**";
}

int kreuztabelle() {
  if (!spieltage_da()) return 0;
  int breite = std::min(5, (80 - zellen_sp) / anzman);  // a cell and the blank after it
  static std::string zellen[18][18];
  for (auto& zeile : zellen) std::fill(std::begin(zeile), std::end(zeile), std::string());
  wr_str(mldg_zl, 1, 79, color0, "Moment bitte...");
  if (!ergebnisse_lesen(zellen, breite)) return 0;
  wr_char(mldg_zl, 1, 219, color15, 20);
  save_scr();
  gitter_zeigen(zellen, breite);
  bild_bis_esc(0, 16, 639, 16 * (erste_zl + anzman + 6) - 1);
  load_scr();
  return 1;
}
