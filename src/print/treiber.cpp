// The active printer driver, its file and "druck.cnf": the cells and their
// text form, reading and checking a driver file, loading at start-up (the
// choice from the list is treiberliste's).
//
// Its divisions, in this order:
//   1. the active driver and the file's layout
//   2. reading a driver file and "druck.cnf"
//   3. the cells as the editor shows them
//   4. a driver file's bytes, taken and made
//   5. the active driver's name and language
//   6. loading at start-up, "druck.cnf" written, a driver made editable
#include "treiber.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "../league/satz.h"
#include "../league/unlesbar.h"
#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../platform/drucker.h"
#include "../ui/auswahl.h"
#include "../ui/meldungen.h"
#include "treiberorte.h"

// ---- 1. the active driver and the file's layout

int16_t drck_st_zchn[anz_st_bytes];
char drck_st_v[anz_st_bytes][4];
int16_t drck_zln_zchn[anz_zln_bytes];
char drck_zln_v[anz_zln_bytes][4];
int drucker_typ = 0;
int laenge_endl = 72, maxdrckzl_endl = 63;
int laenge_einzel = 66, maxdrckzl_einzel = 60;
char treiber_file[9] = "IBM";
char treiber_bs_name[20] = "IBM.PRN";
char trb_info_txt[trb_inh_lgth];
char treiber_name[9];
const char conf_name[10] = "druck.cnf";
int treiber_geladen = 0;
char treiber_pfad[82] = "";
char conf_pfad[82] = "";

namespace {

constexpr unsigned zellen_ab = trb_inh_lgth;                   // 31
constexpr unsigned geometrie_ab = zellen_ab + 2 * anz_st_bytes;  // 499
constexpr unsigned typ_ab = geometrie_ab + 2 * anz_zln_bytes;    // 507
static_assert(typ_ab + 2 == trb_datei_bytes, "the driver file has 509 bytes");

bool gueltig(int wert) { return (wert >= 0 && wert <= trb_parameter) || wert == trb_leer; }

}  // namespace

// ---- 2. reading a driver file and "druck.cnf"

namespace {

// The last part of a DOS path.
const char* dateiname(const char* pfad) {
  const char* s = std::strrchr(pfad, '\\');
  return s ? s + 1 : pfad;
}

// "<NAME> nicht lesbar: <the DOS error text>" in the message row.
void nicht_lesbar(const char* pfad, int fehler) {
  char text[96];
  std::snprintf(text, sizeof text, "%s nicht lesbar: %s", dateiname(pfad), fehlertext(fehler));
  pr_message(text);
}

int treiber_neu_lesen(const char* pfad);
int conf_neu_lesen(const char* pfad);

// A driver file or "druck.cnf" whose read failed is kept from being written
// over until it has been read whole again (league/unlesbar); one that is
// certainly gone may be made anew. After a failed open, with its dos_fehler.
void nach_fehlschlag(const char* pfad, int (*lesen)(const char*), bool geoeffnet) {
  int fehler = dos_fehler;
  if (!geoeffnet && sicher_fehlend(pfad)) {
    ganz_gelesen(pfad);
  } else {
    char name[40];
    std::snprintf(name, sizeof name, "Druckertreiber %s", dateiname(pfad));
    unlesbar_merken(pfad, lesen == conf_neu_lesen ? "DRUCK.CNF" : name, lesen);
  }
  dos_fehler = fehler;
}

}  // namespace

int treiber_lesen(const char* pfad) {
  uint8_t daten[trb_datei_bytes + 1];
  unsigned n = 0;
  int h;
  if (!dos_oeffnen(pfad, DOS_LESEN, &h)) {
    nach_fehlschlag(pfad, treiber_neu_lesen, false);
    nicht_lesbar(pfad, dos_fehler);
    return 0;
  }
  // one byte more than a driver holds tells a file that is too long
  int gut = dos_lesen(h, daten, trb_datei_bytes + 1, &n);
  dos_schliessen(h);
  if (!gut) {
    nach_fehlschlag(pfad, treiber_neu_lesen, true);
    pr_message("Fehler beim Laden der Daten");
    return 0;
  }
  ganz_gelesen(pfad);  // read whole: only a read that failed keeps a file from being written
  if (!treiber_uebernehmen(daten, n)) return 0;  // damaged: refused with its message
  std::snprintf(treiber_pfad, sizeof treiber_pfad, "%s", pfad);
  treiber_aktiv(dateiname(pfad));
  return 1;
}

namespace {

int treiber_neu_lesen(const char* pfad) { return treiber_lesen(pfad); }

// Reads the base name that "druck.cnf" at `pfad` holds; 0 after the message
// (a file that could not be read is marked as such).
int conf_lesen_von(const char* pfad, char* name) {
  int h;
  if (!dos_oeffnen(pfad, DOS_LESEN, &h)) {
    nach_fehlschlag(pfad, conf_neu_lesen, false);
    nicht_lesbar("DRUCK.CNF", dos_fehler);
    return 0;
  }
  char puffer[9] = {};
  unsigned n = 0;
  int gut = dos_lesen(h, puffer, 9, &n);
  dos_schliessen(h);
  if (!gut) {
    nach_fehlschlag(pfad, conf_neu_lesen, true);
    nicht_lesbar("DRUCK.CNF", dos_fehler);
    return 0;
  }
  ganz_gelesen(pfad);
  puffer[8] = 0;
  if (!treiber_name_gueltig(puffer)) {
    pr_message("DRUCK.CNF nennt keinen Druckertreiber");
    return 0;
  }
  std::memcpy(name, puffer, 9);
  return 1;
}

int conf_neu_lesen(const char* pfad) {
  char name[9];
  conf_lesen_von(pfad, name);
  return !ist_unlesbar(pfad);
}

// Finds "druck.cnf" in the driver folders and reads the name it holds.
int conf_lesen(char* name) {
  int fehler = 0;
  if (!treiber_suchen(conf_name, conf_pfad, &fehler)) {
    if (!fehler) {
      pr_message("DRUCK.CNF, Datei nicht gefunden");
      return 0;
    }
    dos_fehler = fehler;
    nach_fehlschlag(conf_pfad, conf_neu_lesen, true);
    nicht_lesbar("DRUCK.CNF", fehler);
    return 0;
  }
  return conf_lesen_von(conf_pfad, name);
}

}  // namespace

// ---- 3. the cells as the editor shows them

void zelle_als_text(int16_t wert, char* text) {
  std::memset(text, 0, 4);
  if (wert == trb_parameter) {
    std::strcpy(text, "###");
  } else if (wert != trb_leer && wert >= 0 && wert < trb_leer) {
    std::snprintf(text, 4, "%d", wert);
  }
}

int16_t text_als_zelle(const char* text, int mit_parameter) {
  if (!text[0]) return trb_leer;
  if (mit_parameter && text[0] == '#') return trb_parameter;
  int wert = 0;
  for (int i = 0; i < 3 && std::isdigit(static_cast<unsigned char>(text[i])); ++i) wert = wert * 10 + (text[i] - '0');
  return static_cast<int16_t>(wert);
}

void treiber_texte_bilden() {
  for (int i = 0; i < anz_st_bytes; ++i) zelle_als_text(drck_st_zchn[i], drck_st_v[i]);
  for (int i = 0; i < anz_zln_bytes; ++i) {
    int16_t g = drck_zln_zchn[i];
    std::memset(drck_zln_v[i], 0, sizeof drck_zln_v[i]);
    if (g != trb_leer) std::snprintf(drck_zln_v[i], sizeof drck_zln_v[i], "%u", static_cast<unsigned>(g) % 1000u);
  }
}

// ---- 4. a driver file's bytes, taken and made

namespace {

// The geometry in use: the driver's four values (an empty one counts 1000).
void geometrie_anwenden() {
  laenge_endl = drck_zln_zchn[0];
  maxdrckzl_endl = drck_zln_zchn[1];
  laenge_einzel = drck_zln_zchn[2];
  maxdrckzl_einzel = drck_zln_zchn[3];
}

}  // namespace

int treiber_uebernehmen(const uint8_t* d, unsigned n) {
  // Every value sizes or indexes something: a cell is a byte, a parameter or
  // the end of its slot; a geometry value counts lines; the type chooses the
  // graphics layout. What the editor's three-character cells cannot show is
  // refused, so that a save never alters it unseen.
  const char* fehler = nullptr;
  int typ = n >= typ_ab + 2 ? wort_lesen(d + typ_ab) : 0;
  if (n != trb_datei_bytes) {
    fehler = "Druckertreiber beschädigt: nicht 509 Bytes"_cp;
  } else if (typ < 1 || typ > 3) {
    fehler = "Druckertreiber beschädigt: Druckertyp nicht 1 bis 3"_cp;
  } else {
    for (int i = 0; i < anz_st_bytes && !fehler; ++i)
      if (!gueltig(wort_lesen(d + zellen_ab + 2 * i))) fehler = "Druckertreiber beschädigt: Steuerzeichen außerhalb 0 bis 999"_cp;
    for (int i = 0; i < anz_zln_bytes && !fehler; ++i) {
      int g = wort_lesen(d + geometrie_ab + 2 * i);
      if (!gueltig(g)) fehler = "Druckertreiber beschädigt: Seitenlänge außerhalb 0 bis 999"_cp;
    }
  }
  if (fehler) {
    pr_message(fehler);
    return 0;
  }
  std::memcpy(trb_info_txt, d, trb_inh_lgth);
  trb_info_txt[trb_inh_lgth - 1] = 0;
  for (int i = 0; i < anz_st_bytes; ++i) drck_st_zchn[i] = wort_lesen(d + zellen_ab + 2 * i);
  for (int i = 0; i < anz_zln_bytes; ++i) drck_zln_zchn[i] = wort_lesen(d + geometrie_ab + 2 * i);
  drucker_typ = typ;
  treiber_texte_bilden();
  geometrie_anwenden();
  treiber_geladen = 1;
  return 1;
}

void treiber_bytes(const char* info, const int16_t* zellen, const int16_t* geometrie, int typ, uint8_t* d) {
  std::memset(d, 0, trb_datei_bytes);
  std::strncpy(reinterpret_cast<char*>(d), info, trb_inh_lgth - 1);
  for (int i = 0; i < anz_st_bytes; ++i) wort_schreiben(d + zellen_ab + 2 * i, zellen[i]);
  for (int i = 0; i < anz_zln_bytes; ++i) wort_schreiben(d + geometrie_ab + 2 * i, geometrie[i]);
  wort_schreiben(d + typ_ab, typ);
}

// ---- 5. the active driver's name and language

void treiber_anzeigename_setzen() {
  std::snprintf(treiber_bs_name, sizeof treiber_bs_name, "%s.PRN", treiber_file);
  for (char* p = treiber_bs_name; *p; ++p) *p = static_cast<char>(cp437_gross(static_cast<unsigned char>(*p)));
}

drucksprache sprache_des_treibers(const std::string& name, int typ) {
  std::string n;
  for (char c : name) n += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (n == "IBM") return drucksprache::ibm;
  if (n == "EPSON9") return drucksprache::escp9;
  if (n == "EPSON24") return drucksprache::escp24;
  if (n == "LASERJET") return drucksprache::pcl;
  if (typ == 3) return drucksprache::pcl;
  return typ == 2 ? drucksprache::escp24 : drucksprache::escp9;
}

void treiber_aktiv(const char* name) {
  if (name != treiber_file) {
    std::memset(treiber_file, 0, sizeof treiber_file);
    for (int i = 0; i < 8 && name[i] && name[i] != '.'; ++i) treiber_file[i] = name[i];
  }
  treiber_anzeigename_setzen();
  drucker_sprache_setzen(sprache_des_treibers(treiber_file, drucker_typ));
}

int treiber_name_gueltig(const char* name) {
  std::string kurz;
  return name[0] && !std::strchr(name, '.') && dos_name83(name, &kurz);
}

// ---- 6. loading at start-up, "druck.cnf" written, a driver made editable

int load_anf_treiber() {
  treiber_reste_entfernen();
  // The editor's texts are rebuilt from a driver once it is taken; one that
  // is refused leaves them as they were.
  char name[9];
  if (!conf_lesen(name)) return 0;
  char datei[16], pfad[82];
  std::snprintf(datei, sizeof datei, "%s.PRN", name);
  int fehler = 0;
  if (!treiber_suchen(datei, pfad, &fehler)) {
    if (!fehler) {
      pr_message("Druckertreiber nicht gefunden");
      return 0;
    }
    dos_fehler = fehler;
    nach_fehlschlag(pfad, treiber_neu_lesen, true);
    nicht_lesbar(pfad, fehler);
    return 0;
  }
  return treiber_lesen(pfad);
}

int conf_schreiben() {
  if (ist_unlesbar(conf_pfad) && !conf_neu_lesen(conf_pfad)) {
    // found but not read: replaced only once it has been read whole again
    pr_message("DRUCK.CNF nicht ersetzt: der Treiber gilt nur bis zum Programmende");
    return 0;
  }
  char inhalt[9] = {}, pfad[82];
  std::memcpy(inhalt, treiber_file, 8);
  if (!treiber_schreibort(conf_pfad, conf_name, pfad) || !dos_ganz_ersetzen(pfad, inhalt, sizeof inhalt)) {
    pr_error(dos_fehler);
    return 0;
  }
  std::snprintf(conf_pfad, sizeof conf_pfad, "%s", pfad);
  return 1;
}

int treiber_aenderbar() {
  if (treiber_geladen) return 1;
  // none taken: the file the editor would write
  char datei[16], pfad[82], text[96];
  std::snprintf(datei, sizeof datei, "%s.PRN", treiber_file);
  int fehler = 0;
  if (!treiber_suchen(datei, pfad, &fehler) && !fehler) return 1;  // no folder has it: it is made anew
  if (ist_unlesbar(pfad)) return ersetzen_oder_lesen(pfad);
  // read, but not taken (damaged): it is edited only once it loads
  std::snprintf(text, sizeof text, "%s nicht geladen: \x8enderungen k\x94nnen nicht gespeichert werden", dateiname(pfad));
  pr_message(text);
  if (!frage_jn("Treiber erneut lesen ? (J/N)")) return 0;
  return treiber_lesen(pfad);
}
