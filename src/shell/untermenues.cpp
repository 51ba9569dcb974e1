// The submenus.
#include "../league/spieltagdatei.h"
#include "untermenues.h"

#include "../league/staffel.h"
#include "../matchday/eingabe.h"
#include "../matchday/einfuegen.h"
#include "../matchday/korrektur.h"
#include "../matchday/loeschen.h"
#include "../matchday/urteile.h"
#include "../matchday/wertungsregeln.h"
#include "../platform/cp437.h"
#include "../print/alle_spieltage.h"
#include "../print/spieltagdruck.h"
#include "../ui/auswahl.h"
#include "../ui/fenster.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"
#include "../views/heimbilanz.h"
#include "../views/kreuztabelle.h"
#include "../views/platzierung.h"
#include "../views/spieledruck.h"
#include "../views/torgrafiken.h"
#include "../views/torschuetzen.h"
#include "../views/uebersicht.h"

namespace {

const char* const keine_staffel = "Keine Staffeldatei im Speicher";

// The items of the three menus by the identity the chooser reports for them:
// the characters they have always had, so that an item added later takes
// the next one and those before keep theirs ("Zurück" stays last on screen).
constexpr int punkt_eingeben = '1', punkt_einfuegen = '2', punkt_korrigieren = '3', punkt_loeschen = '4',
              punkt_durchblaettern = '5', punkt_sptg_zurueck = '6', punkt_wertungsregeln = '7', punkt_urteile = '8';
constexpr int punkt_heimbilanz = '1', punkt_auswaertsbilanz = '2', punkt_platz_tabelle = '3',
              punkt_platz_grafik = '4', punkt_formtabelle = '5', punkt_torschuetzen_einer = '6',
              punkt_torschuetzen_aller = '7', punkt_tore_minute = '8', punkt_tore_mannschaft = '9',
              punkt_tore_spieltag = ':', punkt_stat_zurueck = ';', punkt_kreuztabelle = '<', punkt_hinrunde = '=',
              punkt_rueckrunde = '>';
constexpr int punkt_alle_spieltage = '1', punkt_spiele_einer = '2', punkt_heimspiele_einer = '3',
              punkt_auswaertsspiele_einer = '4', punkt_druck_zurueck = '5';

u_ch sptg_punkte[] = {
    {punkt_eingeben, "Spieltag eingeben", 17, 2, 22, 1, 31, 'e', 'e'},
    {punkt_einfuegen, "Spieltag einfügen"_cp, 17, 4, 22, 1, 34, 'f', 'f'},
    {punkt_korrigieren, "Spieltag korrigieren", 20, 6, 22, 1, 31, 'k', 'k'},
    {punkt_loeschen, "Spieltag löschen"_cp, 16, 8, 22, 1, 31, 'l', 'l'},
    {punkt_durchblaettern, "Spieltage durchblättern"_cp, 23, 10, 22, 1, 32, 'd', 'd'},
    {punkt_wertungsregeln, "Wertungsregeln", 14, 12, 22, 1, 22, 'W', 'w'},
    {punkt_urteile, "Urteile und Abzüge"_cp, 18, 14, 22, 1, 22, 'U', 'u'},
    {punkt_sptg_zurueck, "Zurück"_cp, 6, 16, 22, 1, 22, 'Z', 'z'},
    {0, nullptr, 0, 0, 0, 0, 0, 0, 0},
};
const char* const sptg_hilfen[] = {
    "Neuer Spieltag eingeben",
    "Neuer Spieltag einfügen"_cp,
    "Schon eingegebener Spieltag korrigieren",
    "Eingegebener Spieltag löschen"_cp,
    "Spieltage einsehen und drucken",
    "Wie Punktgleiche geordnet werden: direkter Vergleich, entscheidende Plätze ..."_cp,
    "Punktabzüge, Spielwertungen und Rückzüge, ab ihrem Spieltag in jeder Tabelle"_cp,
    "Zurück"_cp,
};

u_ch stat_punkte[] = {
    {punkt_heimbilanz, "Heimbilanz", 10, 2, 22, 1, 22, 'H', 'h'},
    {punkt_hinrunde, "Hinrunde", 8, 3, 22, 1, 23, 'i', 'i'},
    {punkt_auswaertsbilanz, "Auswärtsbilanz"_cp, 14, 4, 22, 1, 22, 'A', 'a'},
    {punkt_rueckrunde, "Rückrunde"_cp, 9, 5, 22, 1, 24, 'c', 'c'},
    {punkt_platz_tabelle, "Platzierung (Tabelle)", 21, 6, 22, 1, 35, 'T', 't'},
    {punkt_platz_grafik, "Platzierung (Grafik)", 20, 7, 22, 1, 35, 'G', 'g'},
    {punkt_formtabelle, "Formtabelle (S,U,N)", 19, 9, 22, 1, 22, 'F', 'f'},
    {punkt_kreuztabelle, "Kreuztabelle", 12, 10, 22, 1, 22, 'K', 'k'},
    {punkt_torschuetzen_einer, "Torschützen (M)"_cp, 15, 11, 22, 1, 24, 'r', 'r'},
    {punkt_torschuetzen_aller, "Torschützen (A)"_cp, 15, 12, 22, 1, 25, 's', 's'},
    {punkt_tore_minute, "Tore (in Minute)", 16, 14, 22, 1, 23, 'o', 'o'},
    {punkt_tore_mannschaft, "Tore pro Mannschaft", 19, 16, 22, 1, 31, 'M', 'm'},
    {punkt_tore_spieltag, "Tore pro Spieltag", 17, 18, 22, 1, 32, 'p', 'p'},
    {punkt_stat_zurueck, "Zurück"_cp, 6, 20, 22, 1, 22, 'Z', 'z'},
    {0, nullptr, 0, 0, 0, 0, 0, 0, 0},
};
const char* const stat_hilfen[] = {
    "Heimbilanz -Tabelle erstellen (nur Heimspiele werden berücksichtigt)"_cp,
    "Tabelle der Hinrunde (die Spieltage der ersten Runde)",
    "Auswärtsbilanz -Tabelle erstellen"_cp,
    "Tabelle der Rückrunde (die Spieltage nach der ersten Runde)"_cp,
    "Platzierung der einzelnen Mannschaften (erster bis letzter Spieltag)",
    "Platzierung in Grafikform",
    "Formtabelle der einzelnen Mannschaften",
    "Alle Ergebnisse der Saison: Heimmannschaft in der Zeile, Gast in der Spalte",
    "Torschützen -Liste einer bestimmten Mannschaft"_cp,
    "Torschützenliste unter Berücksichtigung aller Mannschaften"_cp,
    "Wann fielen die Tore ?",
    "Anzahl der geschossenen Tore pro Mannschaft",
    "Anzahl der Tore pro Spieltag",
    "Zurück"_cp,
};

u_ch druck_punkte[] = {
    {punkt_alle_spieltage, "Alle Spieltage drucken", 22, 2, 22, 1, 23, 'l', 'l'},
    {punkt_spiele_einer, "Alle Spiele einer M.", 20, 4, 22, 1, 27, 'S', 's'},
    {punkt_heimspiele_einer, "Alle Heimspiele einer M.", 24, 5, 22, 1, 27, 'H', 'h'},
    {punkt_auswaertsspiele_einer, "Alle Auswärtsspiele einer M."_cp, 28, 6, 22, 1, 27, 'A', 'a'},
    {punkt_druck_zurueck, "Zurück"_cp, 6, 8, 22, 1, 22, 'Z', 'z'},
    {0, nullptr, 0, 0, 0, 0, 0, 0, 0},
};
const char* const druck_hilfen[] = {
    "Alle eingegebenen Spieltage drucken",
    "Alle Spiele einer Mannschaft drucken",
    "Alle Heimspiele einer Mannschaft drucken",
    "Alle Auswärtsspiele einer Mannschaft drucken"_cp,
    "Zurück"_cp,
};

// After a new match day: "print it?" in the message row; only J and N answer.
void drucken_fragen() {
  wr_str(mldg_zl, 1, 79, color0, "Neuer Spieltag drucken ? (J/N)");
  for (;;) {
    int c;
    int art = InChar(&c);
    if (art != 1 || (c != 'J' && c != 'j' && c != 'N' && c != 'n')) continue;
    wr_char(mldg_zl, 1, 219, color15, 30);
    if (c == 'J' || c == 'j') drck_sptg();
    return;
  }
}

// A new match day: its entry on the league panel, then the question to print it.
void neuer_spieltag() {
  if (anzsptg >= max_sptg) {
    pr_message("Eingabe eines weiteren Spieltages nicht mehr möglich"_cp);
    return;
  }
  // A failed start must not find the flags of an earlier entry still set.
  old_sptg_flag = new_sptg_flag = 0;
  if (load_l_sptg()) sptgwork();
  if (old_sptg_flag || new_sptg_flag) drucken_fragen();
}

// The match-day menu's entries.
void sptg_punkt(int sel) {
  switch (sel) {
    case punkt_eingeben:
      neuer_spieltag();
      break;
    case punkt_durchblaettern:
      ausw_sptg();
      break;
    case punkt_einfuegen:
    case punkt_korrigieren:
      old_sptg_flag = new_sptg_flag = 0;
      if ((sel == punkt_einfuegen ? insert_sptg() : korrekt_sptg()) == 1) new_sptg_flag = 1;
      break;
    case punkt_loeschen:
      old_sptg_flag = new_sptg_flag = 0;
      delete_sptg();
      break;
    case punkt_wertungsregeln:
      wertungsregeln();
      break;
    case punkt_urteile:
      urteile();
      break;
    default:
      break;
  }
}

// The print menu's entries.
void druck_punkt(int sel) {
  if (sel == punkt_alle_spieltage) drck_alle_sptg();
  if (sel >= punkt_spiele_einer && sel <= punkt_auswaertsspiele_einer)  // 1 all games, 2 at home, 3 away
    drck_man_spiele(sel - punkt_spiele_einer + 1);
}

// The statistics menu's entries; the scorer statistics come with their views.
void stat_punkt(int sel) {
  switch (sel) {
    case punkt_heimbilanz: heim_blnz(); break;
    case punkt_hinrunde: hinrunde(); break;
    case punkt_auswaertsbilanz: ausw_blnz(); break;
    case punkt_rueckrunde: rueckrunde(); break;
    case punkt_platz_tabelle: lies_pltznr1(); break;
    case punkt_platz_grafik: lies_pltznr2(); break;
    case punkt_formtabelle: lies_formtab(); break;
    case punkt_kreuztabelle: kreuztabelle(); break;
    case punkt_torschuetzen_einer: lies_torsch(); break;
    case punkt_torschuetzen_aller: lies_alle_torsch(); break;
    case punkt_tore_minute: tore_in_min(); break;
    case punkt_tore_mannschaft: tore_pr_man(); break;
    case punkt_tore_spieltag: tore_pr_sptg(); break;
    default: break;
  }
}


// The loop all three submenus share: choose, refuse without a league, else
// close the window, run the entry and open the window again, until "Zurück".
int untermenue(int fenster, int text, u_ch* punkte, int anz, const char* const* hilfen, void (*punkt)(int)) {
  VWOPEN(fenster, text);
  int sel = punkte[0].key, code;  // the first item
  for (;;) {
    code = ausw_menue2(punkte, &sel, anz, hilfen);
    if (code != K_CR) continue;  // Esc, F1 and the side arrows leave nothing
    if (sel == punkte[anz].key) break;
    if (!stfl_flag) {
      pr_message(keine_staffel);
      continue;
    }
    VWCLOSE(fenster);
    punkt(sel);
    VWOPEN(fenster, text);
  }
  VWCLOSE(fenster);
  return code;
}

}  // namespace

int sptg_menue() { return untermenue(fenster_spieltagmenue, text_spieltagmenue, sptg_punkte, 7, sptg_hilfen, sptg_punkt); }
int stat_menue() { return untermenue(fenster_statistikmenue, text_statistikmenue, stat_punkte, 13, stat_hilfen, stat_punkt); }
int druck_menue() { return untermenue(fenster_druckmenue, text_druckmenue, druck_punkte, 4, druck_hilfen, druck_punkt); }
