// The active printer driver, its file and "druck.cnf": the cells and their
// text form, reading and checking a driver file, loading at start-up and
// after a choice from the list.
#include "treiber.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "../league/satz.h"
#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../platform/drucker.h"
#include "../ui/meldungen.h"
#include "treiberliste.h"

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

namespace {

constexpr unsigned zellen_ab = trb_inh_lgth;                   // 31
constexpr unsigned geometrie_ab = zellen_ab + 2 * anz_st_bytes;  // 499
constexpr unsigned typ_ab = geometrie_ab + 2 * anz_zln_bytes;    // 507
static_assert(typ_ab + 2 == trb_datei_bytes, "the driver file has 509 bytes");

bool gueltig(int wert) { return (wert >= 0 && wert <= trb_parameter) || wert == trb_leer; }

}  // namespace

void treiber_texte_bilden() {
  for (int i = 0; i < anz_st_bytes; ++i) zelle_als_text(drck_st_zchn[i], drck_st_v[i]);
  for (int i = 0; i < anz_zln_bytes; ++i) {
    int16_t g = drck_zln_zchn[i];
    std::memset(drck_zln_v[i], 0, sizeof drck_zln_v[i]);
    if (g != trb_leer) std::snprintf(drck_zln_v[i], sizeof drck_zln_v[i], "%u", static_cast<unsigned>(g) % 1000u);
  }
}

namespace {

// The geometry in use: the driver's four values (an empty one counts 1000).
void geometrie_anwenden() {
  laenge_endl = drck_zln_zchn[0];
  maxdrckzl_endl = drck_zln_zchn[1];
  laenge_einzel = drck_zln_zchn[2];
  maxdrckzl_einzel = drck_zln_zchn[3];
}


// Reads a driver file whole; 1 with its bytes, 0 after the message.
int datei_lesen(const char* pfad, uint8_t* daten, unsigned* n, const char* fehlt) {
  int h;
  if (!dos_oeffnen(pfad, DOS_LESEN, &h)) {
    if (fehlt) pr_message(fehlt);
    return 0;
  }
  // one byte more than a driver holds tells a file that is too long
  int gut = dos_lesen(h, daten, trb_datei_bytes + 1, n);
  dos_schliessen(h);
  if (!gut) pr_message("Fehler beim Laden der Daten");
  return gut;
}

// Reads the base name that "druck.cnf" holds; 0 after the message.
int conf_lesen(char* name) {
  int h;
  if (!dos_oeffnen(conf_name, DOS_LESEN, &h)) {
    pr_message("DRUCK.CNF, Datei nicht gefunden");
    return 0;
  }
  char puffer[9] = {};
  unsigned n = 0;
  int gut = dos_lesen(h, puffer, 9, &n);
  dos_schliessen(h);
  puffer[8] = 0;
  if (!gut || !treiber_name_gueltig(puffer)) {
    pr_message("DRUCK.CNF nennt keinen Druckertreiber");
    return 0;
  }
  std::memcpy(name, puffer, 9);
  return 1;
}

}  // namespace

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

void treiber_anzeigename_setzen() {
  std::snprintf(treiber_bs_name, sizeof treiber_bs_name, "%s.PRN", treiber_file);
  for (char* p = treiber_bs_name; *p; ++p) *p = static_cast<char>(cp437_gross(static_cast<unsigned char>(*p)));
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

int load_anf_treiber() {
  // The editor's texts are rebuilt from a driver once it is taken; one that
  // is refused leaves them as they were.
  char name[9];
  if (!conf_lesen(name)) return 0;
  char pfad[16];
  std::snprintf(pfad, sizeof pfad, "%s.PRN", name);
  uint8_t daten[trb_datei_bytes + 1];
  unsigned n = 0;
  if (!datei_lesen(pfad, daten, &n, "Druckertreiber nicht gefunden") || !treiber_uebernehmen(daten, n)) return 0;
  treiber_aktiv(name);
  return 1;
}

int load_ausw_treiber() {
  char pfad[datlgth_treiber] = "";
  if (treiber_d_ausw(pfad) != 1) return 0;
  // the chosen name with ".PRN", whatever it was listed as
  char* punkt = std::strrchr(pfad, '.');
  char* trenner = std::strrchr(pfad, '\\');
  if (punkt && (!trenner || punkt > trenner)) *punkt = 0;
  std::strncat(pfad, ".PRN", sizeof pfad - std::strlen(pfad) - 1);
  uint8_t daten[trb_datei_bytes + 1];
  unsigned n = 0;
  if (!datei_lesen(pfad, daten, &n, nullptr) || !treiber_uebernehmen(daten, n)) return 0;
  treiber_aktiv(trenner ? std::strrchr(pfad, '\\') + 1 : pfad);
  conf_schreiben();
  return 1;
}

int conf_schreiben() {
  char inhalt[9] = {};
  std::memcpy(inhalt, treiber_file, 8);
  if (!dos_ganz_ersetzen(conf_name, inhalt, sizeof inhalt)) {
    pr_error(dos_fehler);
    return 0;
  }
  return 1;
}
