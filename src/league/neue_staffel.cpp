// Creating a league file.
//
// Its divisions, in this order:
//   1. the team names' screen
//   2. the league's name and its path
//   3. the new files
//   4. the entry
#include "neue_staffel.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../platform/uhr.h"
#include "../ui/auswahl.h"
#include "../ui/dateifehler.h"
#include "../ui/feldeingabe.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"
#include "../ui/zeileneingabe.h"
#include "dateien.h"
#include "ligaregeln.h"
#include "pfade.h"
#include "satz.h"
#include "spieltagdatei.h"
#include "tafel.h"

// ---- 1. the team names' screen

namespace {

int stfl_manactzl = man_minzl;  // the row being edited

// A NUL counts as a blank. Only the first manlength characters are looked at, so the padding blank
// maninp puts behind them plays no part.
bool name_leer(const fld_inh& f) {
  for (int i = 0; i < manlength; ++i)
    if (f.feld[i] != ' ' && f.feld[i] != 0) return false;
  return true;
}

void marker(bool an) { wr_char(stfl_manactzl, 57, an ? '<' : 219, an ? color0 : color3, 1); }

void zeile_zeigen(const fld_inh* msk, int team) {
  int zl = man_minzl + team;
  wr_char(zl, man_minsp, 219, color15, manlength);
  wr_str(zl, man_minsp, manlength - 1, color0, msk[team].feld);
  wr_char(zl, wertungs_sp, 219, color2, 1);
  wr_char(zl, wertungs_sp, static_cast<unsigned char>(wertungs_v[team]), color0, 1);
}

// F5: the code of F5 when accepted, 0 with no name at all, -1 to go on.
int namen_pruefen(const fld_inh* msk) {
  // Searched from the bottom, so the first hit is the last row in use. With names in rows 0, 1 and
  // 3 letzter becomes 3, and the empty row 2 is then reported as a gap.
  int letzter = -1;
  for (int i = man_maxnr; i >= 0 && letzter < 0; --i)
    if (!name_leer(msk[i])) letzter = i;
  if (letzter < 0) {
    marker(false);
    pr_message("Keine Mannschaftnamen eingegeben");
    return 0;
  }
  // Gaps are refused because neue_stfldatei takes the last filled row plus one as the team count;
  // a gap would become a team without a name.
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

// ---- 2. the league's name and its path

// A J question with "CR = Eingabe beenden" for the league name: 1 when confirmed.
int staffelname_eingeben() {
  static const char nur_cr[] = {K_CR, 0};
  // Each pass puts the prompt and the CR button up again, since the J/N question overwrites the
  // row. N returns here with stflb_v as typed, so the name can be corrected.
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

// A base name longer than DOS keeps is cut to eight characters: the user
// is shown the name the league file will get and may type another (1: go on).
int kurzer_name_recht(const char* getippt) {
  const char* name = getippt;
  for (const char* p = getippt; *p; ++p)
    if (*p == '\\' || *p == '/' || *p == ':') name = p + 1;
  const char* punkt = std::strrchr(name, '.');
  size_t laenge = punkt ? static_cast<size_t>(punkt - name) : std::strlen(name);
  if (laenge <= 8) return 1;
  pfad_teile t;
  pfad_zerlegen(stflname, &t);
  char frage[96];
  std::snprintf(frage, sizeof frage, "Name zu lang, die Datei heißt %s%s: so anlegen ? (J/N)"_cp, t.name, t.endung);
  return frage_jn(frage);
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
    char getippt[51];
    std::memcpy(getippt, stflname, sizeof getippt);
    stfl_pfad_normen(stflname);
    if (kurzer_name_recht(getippt) && neuer_pfad_frei()) return 1;
  }
}

// ---- 3. the new files

// The league file's bytes: the creation date, the league name, no match
// day, the teams and their marks.
std::string staffeldatei_bytes() {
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
  return std::string(reinterpret_cast<const char*>(daten), stfl_groesse(anzman));
}

// The player-name file's bytes: per team a count of 0 and 40 blank names.
std::string spielerdatei_bytes() {
  uint8_t block[2 + 40 * 21];
  wort_schreiben(block, 0);
  std::memset(block + 2, ' ', 40 * 21);
  std::string daten;
  for (int i = 0; i < anzman; ++i) daten.append(reinterpret_cast<const char*>(block), sizeof block);
  return daten;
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

}  // namespace

int neuer_pfad_frei() {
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
  return 0;
}

int staffeldateien_anlegen() {
  nebendatei(splrname, ".SPR");
  nebendatei(sptgname, ".SPT");
  for (const char* pfad : {static_cast<const char*>(splrname), static_cast<const char*>(sptgname),
                           static_cast<const char*>(stflname)})
    dos_reste_entfernen(pfad);  // what a creation stopped half-way left beside the names
  fremde_nebendateien_entfernen();
  const std::string stl = staffeldatei_bytes(), spr = spielerdatei_bytes();
  static const char leer[1] = {0};
  dos_ersatz dateien[3] = {{splrname, spr.data(), static_cast<unsigned>(spr.size())},
                           {sptgname, leer, 0},
                           {stflname, stl.data(), static_cast<unsigned>(stl.size())}};
  s_scrinh();
  if (!dos_neu_anlegen(dateien, 3)) {
    check_error();
    return 0;
  }
  ligaregeln_laden();  // none now: the program's own rule
  if (tabellen_pruefen) tabellen_pruefen();
  return 1;
}

// ---- 4. the entry

namespace {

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
  stfl_manactzl = man_minzl;
  marker(true);
  for (;;) {
    int k = m_input(stfl_manactzl, man_minsp, msk[team].feld, manlength, 0, tasten, color15);
    msk[team].feld[manlength] = ' ';  // the field is 19 characters, blank-padded
    auto wechsel = [&](int neu) {
      marker(false);
      team = neu;
      stfl_manactzl = man_minzl + team;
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
  dos_staende_vergessen();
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
  if (!staffeldateien_anlegen()) {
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
