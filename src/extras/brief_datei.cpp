// Letter files: their form, saving and loading.
//
// Its divisions, in this order:
//   1. the file form
//   2. the typed name
//   3. saving
//   4. loading
#include "brief_datei.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "../league/pfade.h"
#include "../league/staffel.h"
#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../ui/dateifehler.h"
#include "../ui/dateiwahl.h"
#include "../ui/feldeingabe.h"
#include "../ui/fenster.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"
#include "../ui/zeileneingabe.h"
#include "brief_raster.h"

// ---- 1. the file form

unsigned brf_datei_bilden(const unsigned char* text, unsigned char* aus) {
  int letzte = brf_letzte_zeile(text, 0, brf_str_zln - 1);
  unsigned n = 0;
  for (int z = 0; z <= letzte; ++z) {
    int bis = brf_letzte_spalte(text, z);
    for (int s = 0; s <= bis; ++s) aus[n++] = text[z * brf_txtstr_lgth + s];
    if (z == letzte) break;  // no line end after the last line
    aus[n++] = '\r';
    aus[n++] = '\n';
  }
  return n;
}

void brf_lesen_anfangen(brf_leser* l, unsigned char* text) {
  std::memset(text, ' ', brf_bytes);
  *l = {text, 0, 0, 0, 0};
}

void brf_lesen(brf_leser* l, const unsigned char* daten, unsigned n) {
  for (unsigned i = 0; i < n && !l->zu_ende; ++i) {
    unsigned char b = daten[i];
    if (b == '\r') continue;
    if (b == 26) {  // Ctrl-Z: the end of a DOS text
      l->zu_ende = 1;
      break;
    }
    if (b == '\n') {
      if (l->zeile < brf_str_zln) ++l->zeile;
      l->spalte = 0;
      continue;
    }
    if (b < 30 && !brf_marker_zeichen(b)) {
      l->aenderungen |= brf_fremde_bytes;
      b = ' ';
    }
    if (l->zeile >= brf_str_zln) {  // blank lines past the last lose nothing; text does
      if (b != ' ') {
        l->aenderungen |= brf_zu_lang;
        l->zu_ende = 1;  // nothing after it can be shown
      }
      continue;
    }
    if (l->spalte >= brf_txtstr_lgth) {  // so do trailing blanks past the last column
      if (b != ' ') l->aenderungen |= brf_zu_breit;
      continue;
    }
    l->text[l->zeile * brf_txtstr_lgth + l->spalte++] = b;
  }
}

// ---- 2. the typed name

namespace {

bool name_teil_gueltig(const std::string& teil) {
  std::string kurz;
  return teil == "." || teil == ".." || dos_name83(teil, &kurz);
}

}  // namespace

int brf_name_gueltig(const char* pfad) {
  std::string p(pfad);
  if (p.size() >= 2 && p[1] == ':') {
    unsigned char lw = static_cast<unsigned char>(p[0]);
    if (!((lw >= 'A' && lw <= 'Z') || (lw >= 'a' && lw <= 'z'))) return 0;  // the program's own drives stay hidden
    p = p.substr(2);
  }
  size_t ende = p.find_last_of("\\/");
  std::string name = ende == std::string::npos ? p : p.substr(ende + 1);
  if (name.empty() || name[0] == '.' || !name_teil_gueltig(name)) return 0;
  size_t a = 0;
  for (size_t i = 0; ende != std::string::npos && i <= ende; ++i)
    if (p[i] == '\\' || p[i] == '/') {
      if (i > a && !name_teil_gueltig(p.substr(a, i - a))) return 0;
      a = i + 1;
    }
  return 1;
}

void brf_name_normen(char* pfad) {
  for (char* p = pfad; *p; ++p) *p = static_cast<char>(cp437_gross(static_cast<unsigned char>(*p)));
  pfad_teile t;
  pfad_zerlegen(pfad, &t);
  std::strcpy(t.endung, ".BRF");
  pfad_bilden(pfad, t);
}

// ---- 3. saving

namespace {

// A J/N answer in the message row (other keys ignored): 1 for J.
int ja(int sp, const char* frage) {
  wr_str(mldg_zl, sp, 79, color0, frage);
  for (;;) {
    int c;
    if (InChar(&c) != 1) continue;
    if (c == 'J' || c == 'j') return 1;
    if (c == 'N' || c == 'n') return 0;
  }
}

// The name to save under into `name` (82 bytes), `geladen` when no new one
// is wanted; 1 to go on.
int name_fragen(const char* geladen, char* name) {
  static const char ende[] = {K_CR, K_ESC, 0};
  meldezeile_leeren();
  wr_str(mldg_zl, 1, 79, color0, "Pfad\\Datei:");
  if (geladen[0] && !ja(13, "Neuer Dateiname ? (J/N) ")) {
    std::snprintf(name, 82, "%s", geladen);
    return 1;
  }
  wr_char(mldg_zl, 13, 219, color15, 50);
  char eingabe[datlgth] = "";
  if (string_inp(mldg_zl, 13, eingabe, datlgth - 1, 0, ende, color15) == K_ESC) return 0;
  if (!eingabe[0]) {
    pr_message("Kein Dateiname");
    return 0;
  }
  if (!brf_name_gueltig(eingabe)) {  // typed: only a plain DOS path may come through
    pr_message("Ungültiger Dateiname"_cp);
    return 0;
  }
  std::snprintf(name, 82, "%s", eingabe);
  brf_name_normen(name);
  int da = 0;
  s_scrinh();
  if (!dos_vorhanden(name, &da)) {
    check_error();
    return 0;
  }
  if (!da) return 1;
  trill();
  meldezeile_leeren();
  return ja(1, "Datei existiert schon. Überschreiben ? (J/N) "_cp);
}

// Room for n bytes on the drive of `name`; 0 after the message.
int platz_da(const char* name, unsigned n) {
  int lw = name[1] == ':' ? cp437_gross(static_cast<unsigned char>(name[0])) - 'A' : dos_laufwerk();
  long frei = 0;
  if (diskfree(&frei, lw) == -1) {
    pr_message("Laufwerk-Fehler");
    return 0;
  }
  // The new file is written beside the old one, which goes only once the new
  // one is whole: the old file's room is not there to be used.
  if (frei < static_cast<long>(n)) {
    pr_message("Nicht mehr genügend Speicherplatz frei"_cp);
    return 0;
  }
  return 1;
}

// The bytes the space check counts: each line written with two more, less one.
unsigned platzbedarf(const unsigned char* text) {
  int letzte = brf_letzte_zeile(text, 0, brf_str_zln - 1);
  unsigned n = 0;
  for (int z = 0; z <= letzte; ++z) n += static_cast<unsigned>(brf_letzte_spalte(text, z) + 1) + 2;
  return n - 1;
}

int schreiben(const unsigned char* text, const char* name) {
  if (brf_letzte_zeile(text, 0, brf_str_zln - 1) < 0) {
    pr_message("Keine Daten abzuspeichern");
    return 0;
  }
  if (!platz_da(name, platzbedarf(text))) return 0;
  static unsigned char daten[brf_datei_max];
  unsigned n = brf_datei_bilden(text, daten);
  s_scrinh();
  dos_reste_entfernen(name);  // what a save of this letter stopped half-way left beside it
  if (!dos_ganz_ersetzen(name, daten, n)) {
    check_error();  // the old file stays as it was
    return 0;
  }
  return 1;
}

}  // namespace

int brf_datei_speichern(const unsigned char* text, const char* geladen) {
  char name[82] = "";
  int gut = name_fragen(geladen, name) && schreiben(text, name);
  meldezeile_leeren();
  return gut;
}

// ---- 4. loading

namespace {

// The path with the current drive, and directory when it had none.
void pfad_ergaenzen(char* pfad) {
  pfad_teile t;
  pfad_zerlegen(pfad, &t);
  if (!t.laufwerk[0]) {
    t.laufwerk[0] = static_cast<char>('A' + dos_laufwerk());
    t.laufwerk[1] = ':';
    if (!t.verz[0] || (t.verz[0] != '\\' && t.verz[0] != '/')) {
      char vz[65] = "";
      dos_verzeichnis(dos_laufwerk(), vz);
      std::string v = std::string("\\") + vz + (vz[0] ? "\\" : "") + t.verz;
      std::snprintf(t.verz, sizeof t.verz, "%s", v.c_str());
    }
  }
  pfad_bilden(pfad, t);
}

// Reads the whole file into the scratch grid; 0 after the DOS error text.
int datei_lesen(int h, brf_leser* l) {
  unsigned char stueck[512];
  for (;;) {
    unsigned n = 0;
    if (!dos_lesen(h, stueck, sizeof stueck, &n)) {
      check_error();
      return 0;
    }
    if (n == 0) return 1;
    brf_lesen(l, stueck, n);
    if (l->zu_ende) return 1;
  }
}

}  // namespace

void brf_aenderungen_melden(int a) {
  if (a & brf_zu_breit) pr_message("Zeilen länger als 76 Zeichen: der Rest der Zeile fehlt"_cp);
  if (a & brf_zu_lang) pr_message("Mehr als 122 Zeilen: die Zeilen danach fehlen");
  if (a & brf_fremde_bytes) pr_message("Steuerzeichen ohne Schriftart als Leerzeichen gelesen");
}

int brf_datei_lesen(const char* pfad, unsigned char* text, char* name, int* aenderungen) {
  s_scrinh();
  int h;
  if (!dos_oeffnen(pfad, DOS_LESEN, &h)) {
    check_error();
    return 0;
  }
  pfad_teile t;
  pfad_zerlegen(pfad, &t);
  if (std::strcmp(t.endung, ".BRF") != 0) {
    dos_schliessen(h);
    pr_message("Falsches Dateiformat");
    return 0;
  }
  dos_reste_entfernen(pfad);  // what a save of this letter stopped half-way left beside it
  static unsigned char neu[brf_bytes];  // the letter in memory changes only once the file is read
  brf_leser l;
  brf_lesen_anfangen(&l, neu);
  int gut = datei_lesen(h, &l);
  dos_schliessen(h);
  if (!gut) return 0;
  std::memcpy(text, neu, brf_bytes);
  char ganz[82];
  std::snprintf(ganz, sizeof ganz, "%s", pfad);
  pfad_ergaenzen(ganz);
  std::memcpy(name, ganz, sizeof ganz);
  *aenderungen = l.aenderungen;
  return 1;
}

int brf_datei_waehlen(char* pfad) {
  char dname[datlgth + 13] = "";
  if (datei_ausw(dname, 1) != 1) return 0;
  if (!dname[0]) {
    pr_message("Kein Dateiname");
    return 0;
  }
  std::snprintf(pfad, 82, "%s", dname);
  return 1;
}
