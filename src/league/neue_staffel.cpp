// Creating a league file.
#include "neue_staffel.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../platform/uhr.h"
#include "../ui/auswahl.h"
#include "../ui/feldeingabe.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"
#include "../ui/zeileneingabe.h"
#include "dateien.h"
#include "pfade.h"
#include "satz.h"
#include "tafel.h"

namespace {

int manactzl = man_minzl;  // the row being edited

bool name_leer(const fld_inh& f) {
  for (int i = 0; i < manlength; ++i)
    if (f.feld[i] != ' ' && f.feld[i] != 0) return false;
  return true;
}

void marker(bool an) { wr_char(manactzl, 57, an ? '<' : 219, an ? color0 : color3, 1); }

void zeile_zeigen(const fld_inh* msk, int team) {
  int zl = man_minzl + team;
  wr_char(zl, man_minsp, 219, color15, manlength);
  wr_str(zl, man_minsp, manlength - 1, color0, msk[team].feld);
  wr_char(zl, wertungs_sp, 219, color2, 1);
  wr_char(zl, wertungs_sp, static_cast<unsigned char>(wertungs_v[team]), color0, 1);
}

// F5: the code of F5 when accepted, 0 with no name at all, -1 to go on.
int namen_pruefen(const fld_inh* msk) {
  int letzter = -1;
  for (int i = man_maxnr; i >= 0 && letzter < 0; --i)
    if (!name_leer(msk[i])) letzter = i;
  if (letzter < 0) {
    marker(false);
    pr_message("Keine Mannschaftnamen eingegeben");
    return 0;
  }
  for (int i = 0; i < letzter; ++i)
    if (name_leer(msk[i])) {
      pr_message("Leerfeld(er) entfernen");
      return -1;
    }
  if (!frage_jn("Alle Mannschaftnamen richtig eingegeben ? (J/N)")) return -1;
  marker(false);
  return K_F5;
}

void blank(fld_inh& f) { std::memset(f.feld, ' ', sizeof f.feld); }

// A J question with "CR = Eingabe beenden" for the league name: 1 when confirmed.
int staffelname_eingeben() {
  static const char nur_cr[] = {K_CR, 0};
  for (;;) {
    wr_char(mldg_zl, 1, 219, color15, 61);
    wr_str(mldg_zl, 1, 79, color0, "    = Eingabe beenden");
    write_button8(8, 479, "CR", 1);
    string_inp(stflb_zl, namen_sp, stflb_v, stflb_lgth, 0, nur_cr, color15);
    s_scrinh();
    wr_char(mldg_zl, 1, 219, color15, 25);
    wr_str(mldg_zl, 1, 79, color0, "Staffelbezeichnung richtig eingegeben ? (J/N)");
    for (;;) {
      int c;
      int art = InChar(&c);
      if (art == 1 && (c == 'J' || c == 'j')) {
        wr_char(mldg_zl, 1, 219, color15, 61);
        return 1;
      }
      if (art == 1 && (c == 'N' || c == 'n')) {
        p_scrinh();
        break;
      }
      trill();
    }
  }
}

// The path of the new league file; 1 when accepted, 0 when abandoned.
int pfad_eingeben() {
  static const char tasten[] = {K_CR, K_ESC, K_UP, K_DOWN, 0};
  pr_message("Geben Sie den Dateinamen für die Staffeldatei ein"_cp);
  for (;;) {
    wr_str(mldg_zl, 1, 79, color0, "Pfad\\Datei:");
    wr_char(mldg_zl, 13, 219, color15, 50);
    std::memset(stflname, 0, 51);
    int k = string_inp(mldg_zl, 13, stflname, 50, 0, tasten, color15);
    if (k == K_ESC) {
      if (frage_jn("Eingabe abbrechen ? (J/N)")) {
        wr_char(mldg_zl, 1, 219, color15, 61);
        return 0;
      }  // N: the text typed so far is checked as the path
    }
    if (!stflname[0]) {
      pr_message("Kein Dateiname");
      continue;
    }
    wr_char(mldg_zl, 0, 219, color15, 80);
    stfl_pfad_normen(stflname);
    int lw = stflname[1] == ':' ? stflname[0] - 'A' : dos_laufwerk();
    int h;
    long frei = 0;
    if (dos_oeffnen(stflname, DOS_LESEN, &h)) {
      dos_schliessen(h);
      pr_message("Staffeldatei mit diesem Namen existiert schon");
    } else if (diskfree(&frei, lw) == -1) {
      pr_message("Laufwerk-Fehler");
    } else if (frei < 38 + 19L * anzman) {
      pr_message("Nicht mehr genügend Speicherplatz frei"_cp);
    } else {
      return 1;
    }
  }
}

int staffeldatei_schreiben() {
  uhr_datum_t d;
  uhr_datum(&d);
  uint8_t daten[stfl_namen_ab + 20 * 18] = {};
  wort_schreiben(daten, d.jahr);
  wort_schreiben(daten + 2, d.monat);
  wort_schreiben(daten + 4, d.tag);
  std::memcpy(daten + stfl_name_ab, stflb_v, 31);
  wort_schreiben(daten + stfl_anzsptg_ab, anzsptg);
  wort_schreiben(daten + stfl_anzman_ab, anzman);
  for (int i = 0; i < anzman; ++i) {
    std::memcpy(daten + stfl_namen_ab + 19 * i, maninh[i].feld, 19);
    daten[stfl_namen_ab + 19 * anzman + i] = static_cast<uint8_t>(wertungs_v[i]);
  }
  int h;
  s_scrinh();
  if (!dos_anlegen(stflname, &h)) {
    check_error();
    return 0;
  }
  int gut = ganz_schreiben(h, daten, stfl_groesse(anzman));
  gut = dos_schliessen(h) && gut;
  if (!gut) {
    check_error();
    dos_loeschen(stflname);  // ours, made just now: no half league file stays
  }
  return gut;
}

int spielerdatei_schreiben() {
  nebendatei(splrname, ".SPR");
  int h;
  s_scrinh();
  if (!dos_anlegen(splrname, &h)) {
    check_error();
    return 0;
  }
  uint8_t block[2 + 40 * 21];
  wort_schreiben(block, 0);
  std::memset(block + 2, ' ', 40 * 21);
  for (int i = 0; i < anzman; ++i)
    if (!ganz_schreiben(h, block, sizeof block)) {
      check_error();
      dos_schliessen(h);
      dos_loeschen(splrname);
      return 0;
    }
  return dos_schliessen(h);
}

int spieltagdatei_anlegen() {
  nebendatei(sptgname, ".SPT");
  int h;
  s_scrinh();
  if (!dos_anlegen(sptgname, &h) || !dos_schliessen(h)) {
    check_error();
    return 0;
  }
  return 1;
}

// The files a league keeps beside its own that a new league starts without:
// one left by an earlier league of the same name (its league file deleted)
// would show that league's addresses and forms in the new one.
void fremde_nebendateien_entfernen() {
  for (const char* endung : {".ADR", ".PSP", ".FSP", ".WRT", ".ENT"}) {
    char pfad[82];
    nebendatei(pfad, endung);
    dos_loeschen(pfad);  // none there is the usual case
  }
}

// The three files of the new league, each whole or none of them: a league
// file without its other files would block the name and load as broken.
int dateien_anlegen() {
  if (!staffeldatei_schreiben()) return 0;
  if (spielerdatei_schreiben()) {
    if (spieltagdatei_anlegen()) {
      fremde_nebendateien_entfernen();
      if (regeln_laden) regeln_laden();  // none now: the program's own rule
      return 1;
    }
    dos_loeschen(splrname);
  }
  dos_loeschen(stflname);
  return 0;
}

// Abandoned: the model reset, no league open.
int abgebrochen() {
  del_sptg();
  stfl_flag = 0;
  return 0;
}

}  // namespace

int maninp(fld_inh* msk) {
  static const char tasten[] = {K_CR, K_ESC, K_UP, K_DOWN, K_ALT_E, K_ALT_L, K_ALT_W, K_F5, 0};
  int team = 0;
  manactzl = man_minzl;
  marker(true);
  for (;;) {
    int k = m_input(manactzl, man_minsp, msk[team].feld, manlength, 0, tasten, color15);
    msk[team].feld[manlength] = ' ';  // the field is 19 characters, blank-padded
    auto wechsel = [&](int neu) {
      marker(false);
      team = neu;
      manactzl = man_minzl + team;
      marker(true);
    };
    switch (k) {
      case K_CR:
      case K_DOWN:
        if (team < man_maxnr) wechsel(team + 1);
        break;
      case K_UP:
        if (team > 0) wechsel(team - 1);
        break;
      case K_ALT_W:
        wertungs_v[team] = wertungs_v[team] == '*' ? ' ' : '*';
        zeile_zeigen(msk, team);
        break;
      case K_ALT_E:
        if (team < man_maxnr && name_leer(msk[man_maxnr])) {
          for (int i = man_maxnr; i > team; --i) {
            msk[i] = msk[i - 1];
            wertungs_v[i] = wertungs_v[i - 1];
          }
          blank(msk[team]);
          wertungs_v[team] = ' ';
          for (int i = team; i <= man_maxnr; ++i) zeile_zeigen(msk, i);
        }
        break;
      case K_ALT_L:
        for (int i = team; i < man_maxnr; ++i) {
          msk[i] = msk[i + 1];
          wertungs_v[i] = wertungs_v[i + 1];
        }
        blank(msk[man_maxnr]);
        wertungs_v[man_maxnr] = ' ';
        for (int i = team; i <= man_maxnr; ++i) zeile_zeigen(msk, i);
        break;
      case K_F5: {
        int r = namen_pruefen(msk);
        if (r >= 0) return r;
        break;
      }
      case K_ESC:
        if (frage_jn("Eingabe abbrechen ? (J/N)")) {
          marker(false);
          return K_ESC;
        }
        break;
      default:
        break;
    }
  }
}

int neue_stfldatei() {
  del_sptg();
  stfl_flag = 0;
  dos_sperre_loesen();
  anzsptg = 0;
  std::memset(stflname, 0, 51);
  wr_char(1, 7, 219, color6, 30);
  VWOPEN(fenster_neue_staffel, text_neue_staffel);
  struct { const char* text; int links, unten; } knopf[] = {
      {"Up", 56, 159},    {"Down", 56, 175}, {"Alt-E", 56, 191}, {"Alt-L", 56, 207}, {"Alt-W", 56, 223},
      {"Esc", 56, 255},   {"F5", 56, 271},   {"Entf", 112, 239}, {"BS", 168, 239},   {"Einfg", 208, 239},
      {"CR", 272, 239},
  };
  for (auto& k : knopf) write_button8(k.links, k.unten, k.text, 1);
  int r = maninp(maninh);
  if (r == K_ESC || r == 0) {
    VWCLOSE(fenster_neue_staffel);
    return abgebrochen();
  }
  anzman = 0;
  for (int i = 0; i <= man_maxnr; ++i)
    if (!name_leer(maninh[i])) anzman = i + 1;
  VWCLOSE(fenster_neue_staffel);
  staffelname_eingeben();
  if (!pfad_eingeben()) return abgebrochen();
  if (!dateien_anlegen()) {
    pr_message("Staffel nicht angelegt");
    return abgebrochen();
  }
  wr_char(mldg_zl, 1, 219, color15, 61);
  stfl_pfad_ergaenzen(stflname);
  dateizeile_zeigen();
  dos_sperren(stflname);  // held while the league is open, as after loading
  gesehen = {0, 0};
  stfl_flag = 1;
  old_sptg_flag = new_sptg_flag = 0;
  sptg_tab_bytes();
  return 1;
}
