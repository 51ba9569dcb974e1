// The window store: definitions, swap files, opening and closing, screen saves.
//
// Its divisions, in this order:
//   1. the windows and their texts
//   2. the store's memory and its swap files
//   3. setting up the store, the windows' definitions
//   4. the window texts' file
//   5. opening and closing a window, its shadow
//   6. saving the screen and its rows
#include "fenster.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "../platform/anzeige.h"
#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../platform/grafik.h"
#include "../platform/uhr.h"
#include "tasteneingabe.h"
#include "meldungen.h"
#include "textschirm.h"

// ---- 1. the windows and their texts

w_struc struct1[maxfnr];
int F_Nr = 1;
int actfnr_v[actfnr_max + 1] = {-1, -1, -1, -1, -1, -1, -1};
int* z_puf = nullptr;
int* sp_puf = nullptr;
int* f_puf = nullptr;
int anz_puf[maxfnr];
unsigned char* segadr2[maxfnr];
int r_anfzl[maxfnr], r_endzl[maxfnr], r_anfsp[maxfnr], r_endsp[maxfnr];
unsigned bs_bytes = 0;
long ges_bs_bytes = 0;
unsigned shadow1_bytes = 0;
unsigned shadow2_bytes = 0;
unsigned char* actfnr_ptr = nullptr;
unsigned char* shadow1_v = nullptr;
unsigned char* shadow2_v = nullptr;
unsigned char* bspptr = nullptr;
unsigned char* scr_v0 = nullptr;
unsigned char* scr_v = nullptr;

int fenster_hauptschirm, text_hauptschirm = 1;
int fenster_spieltagdruck, text_spieltagdruck = 2;
int fenster_einfuegen, text_einfuegen = 4;
int fenster_neue_staffel, text_neue_staffel = 5;
int fenster_blaettern_hilfe, text_blaettern_hilfe = 6;
int fenster_steuerzeichen3, text_steuerzeichen3 = 7;
int fenster_eingabe_hilfe, text_eingabe_hilfe = 9;
int fenster_wertungsregeln, text_wertungsregeln = 10;
int fenster_loeschen, text_loeschen = 11;
int fenster_tabelle, text_tabelle = 14;
int fenster_vortag, text_vortag = 15;
int fenster_alle_spieltage, text_alle_spieltage = 16;
int fenster_start, text_start = 17;
int fenster_spieltagmenue, text_spieltagmenue = 19;
int fenster_druckmenue, text_druckmenue = 20;
int fenster_statistikmenue, text_statistikmenue = 22;
int fenster_zeit, text_zeit = 23;
int fenster_platzierung, text_platzierung = 24;
int fenster_kalender, text_kalender = 25;
int fenster_datum, text_datum = 27;
int fenster_torschuetzen, text_torschuetzen = 28;
int fenster_verwarnungen, text_verwarnungen = 29;
int fenster_torarten, text_torarten = 30;
int fenster_spielernamen, text_spielernamen = 31;
int fenster_tore_hilfe, text_tore_hilfe = 32;
int fenster_spielerliste, text_spielerliste = 33;
int fenster_korrekturmenue, text_korrekturmenue = 34;
int fenster_staffeltafel, text_staffeltafel = 35;
int fenster_steuerzeichen1, text_steuerzeichen1 = 36;
int fenster_reserve37, text_reserve37 = 37;
int fenster_reserve38, text_reserve38 = 38;
int fenster_steuerzeichen2, text_steuerzeichen2 = 39;
int fenster_reserve40, text_reserve40 = 40;
int fenster_dateiwahl, text_dateiwahl = 43;
int fenster_druckertyp, text_druckertyp = 45;
int fenster_treiberliste, text_treiberliste = 46;
int fenster_beenden, text_beenden = 47;
int fenster_hauptmenue_hilfe, text_hauptmenue_hilfe = 48;
int fenster_alle_tasten, text_alle_tasten = 49;
int fenster_treibermenue, text_treibermenue = 50;
int fenster_druck_tasten, text_druck_tasten = 51;
int fenster_urteile, text_urteile = 52;
int fenster_regeln_hilfe, text_regeln_hilfe = 53;
int fenster_urteile_hilfe, text_urteile_hilfe = 54;
int text_reserve41 = 41;
int text_einfuegen_vor = 12;

// ---- 2. the store's memory and its swap files

namespace {

const char* const kein_speicher = "Nicht mehr genügend Speicherplatz frei"_cp;

// The fatal message of the store: through the BIOS (it may come before the
// glyph table), two seconds, then the orderly end.
[[noreturn]] void speicher_fehlt(int spalte) {
  WriteStr(mldg_zl, spalte, 79, color2, kein_speicher);
  fehler_ausgeben("Fensterspeicher: Arbeitsdateien nicht schreibbar");
  delay(2000);
  end_prog();
}

unsigned char* belegen(unsigned bytes) {
  auto* p = static_cast<unsigned char*>(std::malloc(bytes));
  if (!p) speicher_fehlt(0);
  std::memset(p, ' ', bytes);
  return p;
}

// Writes one whole record; a failed or empty write ends the program.
void satz_schreiben(int h, const unsigned char* puffer, unsigned bytes) {
  unsigned n = 0;
  if (!dos_schreiben(h, puffer, bytes, &n) || n == 0) speicher_fehlt(1);
}

// Creates a swap file with `anzahl` records of the buffer's blanks.
void auslagerung_anlegen(const char* name, const unsigned char* puffer, unsigned bytes, int anzahl) {
  int h;
  if (!dos_anlegen(dos_arbeitsdatei(name), &h)) speicher_fehlt(1);
  for (int i = 0; i < anzahl; ++i) satz_schreiben(h, puffer, bytes);
  dos_schliessen(h);
}

// Opens a swap file positioned at a record; -1 when it cannot be opened.
int auslagerung_oeffnen(const char* name, int modus, long position) {
  int h;
  if (!dos_oeffnen(dos_arbeitsdatei(name), modus, &h)) return -1;
  dos_positionieren(h, position, DOS_VOM_ANFANG, nullptr);
  return h;
}

void satz_lesen(int h, unsigned char* puffer, unsigned bytes) {
  unsigned n;
  dos_lesen(h, puffer, bytes, &n);  // a short read leaves the old contents: not checked, as ever
}

// Saves an image rectangle into one record of a swap file.
void streifen_sichern(const char* name, int index, unsigned char* puffer, unsigned bytes, int x1, int y1, int x2,
                      int y2) {
  int h = auslagerung_oeffnen(name, DOS_LESEN_SCHREIBEN, static_cast<long>(index) * bytes);
  if (h < 0) speicher_fehlt(1);
  getimage(x1, y1, x2, y2, puffer);
  satz_schreiben(h, puffer, bytes);
  dos_schliessen(h);
}

void streifen_holen(const char* name, int index, unsigned char* puffer, unsigned bytes, int x, int y) {
  int h = auslagerung_oeffnen(name, DOS_LESEN, static_cast<long>(index) * bytes);
  if (h < 0) return;
  satz_lesen(h, puffer, bytes);
  dos_schliessen(h);
  putimage(x, y, puffer, COPY_PUT);
}

bool gueltig(int f_nummer) { return f_nummer >= 1 && f_nummer < F_Nr; }

}  // namespace

// ---- 3. setting up the store, the windows' definitions

void W_MEM() {
  z_puf = static_cast<int*>(std::calloc(maxfnr * b_anz, sizeof(int)));
  sp_puf = static_cast<int*>(std::calloc(maxfnr * b_anz, sizeof(int)));
  f_puf = static_cast<int*>(std::calloc(maxfnr * b_anz, sizeof(int)));
  if (!z_puf || !sp_puf || !f_puf) speicher_fehlt(0);
  shadow1_bytes = imagesize(0, 0, 15, GRAFIK_HOEHE - 1);
  shadow1_v = belegen(shadow1_bytes);
  auslagerung_anlegen("shadow1", shadow1_v, shadow1_bytes, actfnr_max + 1);
  shadow2_bytes = imagesize(0, 0, GRAFIK_BREITE - 1, 15);
  shadow2_v = belegen(shadow2_bytes);
  auslagerung_anlegen("shadow2", shadow2_v, shadow2_bytes, actfnr_max + 1);
}

int VGR(int ozl, int uzl, int lsp, int rsp, int attr1, int attr2) {
  struct1[F_Nr - 1] = {ozl, uzl, lsp, rsp, attr1, attr2};
  return F_Nr++;
}

void VMEM() {
  bs_bytes = imagesize(0, 0, getmaxx(), 15);
  ges_bs_bytes = 30L * bs_bytes;
  actfnr_ptr = belegen(bs_bytes);
  for (int s = 0; s <= actfnr_max; ++s) actfnr_v[s] = -1;
  auslagerung_anlegen("winsppl", actfnr_ptr, bs_bytes, 30 * (actfnr_max + 1));
}

void fenster_festlegen() {
  fenster_hauptschirm = VGR(0, 29, 0, 79, color15, color0);
  fenster_spieltagdruck = VGR(1, 23, 2, 51, color3, color0);
  fenster_einfuegen = VGR(3, 23, 54, 79, color3, color0);
  fenster_neue_staffel = VGR(3, 18, 5, 47, color3, color0);
  fenster_blaettern_hilfe = VGR(3, 14, 5, 44, color3, color0);
  fenster_steuerzeichen3 = VGR(0, 12, 10, 67, color2, color0);
  fenster_eingabe_hilfe = VGR(0, 22, 5, 74, color3, color0);
  fenster_wertungsregeln = VGR(1, 14, 20, 66, color6, color0);
  fenster_loeschen = VGR(3, 21, 54, 79, color2, color0);
  fenster_tabelle = VGR(1, 22, 2, 58, color15, color0);
  fenster_vortag = VGR(4, 22, 1, 51, color2, color0);
  fenster_alle_spieltage = VGR(1, 13, 3, 52, color3, color0);
  fenster_start = VGR(4, 18, 5, 71, color3, color0);
  fenster_spieltagmenue = VGR(1, 17, 20, 46, color6, color0);
  fenster_druckmenue = VGR(1, 9, 20, 50, color6, color0);
  fenster_statistikmenue = VGR(1, 21, 20, 44, color6, color0);
  fenster_zeit = VGR(2, 16, 47, 72, color3, color0);
  fenster_platzierung = VGR(4, 13, 1, 76, color15, color0);
  fenster_kalender = VGR(2, 12, 8, 75, color3, color0);
  fenster_datum = VGR(6, 17, 25, 67, color6, color0);
  fenster_torschuetzen = VGR(1, 22, 0, 53, color2, color0);
  fenster_verwarnungen = VGR(1, 19, 0, 45, color2, color0);
  fenster_torarten = VGR(6, 19, 55, 79, color3, -1);
  fenster_spielernamen = VGR(3, 18, 5, 47, color3, color0);
  fenster_tore_hilfe = VGR(0, 22, 20, 61, color3, color0);
  fenster_spielerliste = VGR(8, 29, 53, 79, color15, color0);
  fenster_korrekturmenue = VGR(1, 11, 20, 49, color6, color0);
  fenster_staffeltafel = VGR(9, 28, 1, 76, color3, -1);
  fenster_steuerzeichen1 = VGR(0, 29, 0, 79, color2, -1);
  fenster_reserve37 = VGR(1, 19, 20, 61, color6, color0);
  fenster_reserve38 = VGR(2, 21, 20, 51, color6, color0);
  fenster_steuerzeichen2 = VGR(0, 29, 0, 79, color15, -1);
  fenster_reserve40 = VGR(1, 14, 10, 69, color2, color0);
  fenster_dateiwahl = VGR(2, 21, 4, 68, color3, color0);
  fenster_druckertyp = VGR(2, 9, 10, 67, color2, -1);
  fenster_treiberliste = VGR(4, 21, 4, 68, color2, color0);
  fenster_beenden = VGR(10, 17, 10, 65, color7, color0);
  fenster_hauptmenue_hilfe = VGR(1, 14, 10, 69, color2, color0);
  fenster_alle_tasten = VGR(2, 9, 10, 67, color2, -1);
  fenster_treibermenue = VGR(3, 11, 20, 47, color6, color0);
  fenster_druck_tasten = VGR(3, 10, 20, 48, color2, color0);
  fenster_urteile = VGR(1, 22, 2, 77, color6, color0);
  fenster_regeln_hilfe = VGR(1, 22, 2, 77, color3, color0);
  fenster_urteile_hilfe = VGR(2, 19, 2, 77, color3, color0);
}

// ---- 4. the window texts' file

namespace {

// The file as it lies on disk, checked before anything of it is used.
struct fenstertexte {
  std::vector<int16_t> z, sp, f;  // 60 x 45 each
  int16_t anz[maxfnr], rahmen[4][maxfnr];
  std::vector<unsigned char> text[maxfnr];
};

int16_t int16_lesen(const unsigned char* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

// Checks the layout and the values that size reads or index tables; 1 when all hold.
int pruefen_und_zerlegen(const std::vector<unsigned char>& d, fenstertexte* t) {
  const size_t tabelle = maxfnr * b_anz;
  const size_t kopf = 2 + 3 * tabelle * 2 + 5 * maxfnr * 2;
  if (d.size() < kopf) return 0;
  int bloecke = int16_lesen(d.data());
  if (bloecke < 0 || bloecke > maxfnr) return 0;
  const unsigned char* p = d.data() + 2;
  for (auto* feld : {&t->z, &t->sp, &t->f}) {
    feld->resize(tabelle);
    for (size_t i = 0; i < tabelle; ++i, p += 2) (*feld)[i] = int16_lesen(p);
  }
  for (int i = 0; i < maxfnr; ++i, p += 2) t->anz[i] = int16_lesen(p);
  for (int r = 0; r < 4; ++r)
    for (int i = 0; i < maxfnr; ++i, p += 2) t->rahmen[r][i] = int16_lesen(p);
  for (int i = 0; i < maxfnr; ++i) {
    if (t->anz[i] < 0 || t->anz[i] > b_anz) return 0;
    for (int k = 0; k < t->anz[i]; ++k)
      if (t->f[i * b_anz + k] < 0 || t->f[i * b_anz + k] > 15) return 0;
  }
  size_t pos = kopf;
  for (int b = 0; b < bloecke; ++b) {
    if (pos + 4 > d.size()) return 0;
    int index = int16_lesen(&d[pos]), bytes = int16_lesen(&d[pos + 2]);
    pos += 4;
    if (index < 0 || index >= maxfnr || !t->text[index].empty()) return 0;
    if (bytes < 1 || bytes > b_anz * 81 || pos + bytes > d.size()) return 0;
    t->text[index].assign(d.begin() + pos, d.begin() + pos + bytes);
    pos += bytes;
  }
  for (int i = 0; i < maxfnr; ++i) {  // every line there, NUL-terminated, at most 80 characters
    size_t q = 0;
    for (int k = 0; k < t->anz[i]; ++k) {
      size_t nul = q;
      while (nul < t->text[i].size() && t->text[i][nul]) ++nul;
      if (nul >= t->text[i].size() || nul - q > 80) return 0;
      q = nul + 1;
    }
  }
  return 1;
}

}  // namespace

int lade_fenstertexte() {
  char pfad[80];
  int h;
  dos_datendatei("WINDAT.WD1", pfad);
  if (!dos_oeffnen(pfad, DOS_LESEN, &h)) {
    fehler_ausgeben("WINDAT.WD1: Datei für Fenstertext nicht gefunden"_cp);
    pr_message("Datei für Fenstertext nicht gefunden"_cp);
    return 0;
  }
  std::vector<unsigned char> d;
  unsigned char puffer[4096];
  unsigned n = 0;
  bool gut = true;
  while ((gut = dos_lesen(h, puffer, sizeof puffer, &n)) && n > 0) d.insert(d.end(), puffer, puffer + n);
  dos_schliessen(h);
  fenstertexte t;
  if (!gut || !pruefen_und_zerlegen(d, &t)) {
    fehler_ausgeben("WINDAT.WD1: Fehler beim Lesen der Daten");
    pr_message("Fehler beim Lesen der Daten");
    return 0;
  }
  // All blocks are copied before any is replaced, so that a failure keeps
  // the texts in use whole; a file loaded again gives its blocks back.
  unsigned char* neu[maxfnr] = {};
  for (int i = 0; i < maxfnr; ++i) {
    if (t.text[i].empty()) continue;
    neu[i] = static_cast<unsigned char*>(std::malloc(t.text[i].size()));
    if (!neu[i]) {
      for (unsigned char* b : neu) std::free(b);
      fehler_ausgeben("WINDAT.WD1: Nicht mehr genügend Speicherplatz"_cp);
      pr_message("Nicht mehr genügend Speicherplatz"_cp);
      return 0;
    }
    std::memcpy(neu[i], t.text[i].data(), t.text[i].size());
  }
  for (int i = 0; i < maxfnr; ++i) {
    std::free(segadr2[i]);
    segadr2[i] = neu[i];
  }
  for (size_t i = 0; i < t.z.size(); ++i) {
    z_puf[i] = t.z[i];
    sp_puf[i] = t.sp[i];
    f_puf[i] = t.f[i];
  }
  for (int i = 0; i < maxfnr; ++i) {
    anz_puf[i] = t.anz[i];
    r_anfzl[i] = t.rahmen[0][i];
    r_endzl[i] = t.rahmen[1][i];
    r_anfsp[i] = t.rahmen[2][i];
    r_endsp[i] = t.rahmen[3][i];
  }
  return 1;
}

// ---- 5. opening and closing a window, its shadow

void VWOPEN(int f_nummer, int txt_nummer) {
  if (!gueltig(f_nummer)) return;  // no such window was ever defined
  int slot = 0;
  while (slot <= actfnr_max && actfnr_v[slot] != -1) ++slot;
  if (slot > actfnr_max) {
    WriteStr(mldg_zl, 0, 79, color2, "Kann kein weiteres Fenster mehr geöffnet werden"_cp);
    return;
  }
  actfnr_v[slot] = f_nummer;
  int_sperren();  // no tick may paint into the area between its save and its restore
  const w_struc& w = struct1[f_nummer - 1];
  int x0 = w.LSpalte * 8, x1 = (w.RSpalte + 1) * 8 - 1;
  int h = auslagerung_oeffnen("winsppl", DOS_LESEN_SCHREIBEN, slot * ges_bs_bytes);
  if (h < 0) speicher_fehlt(1);
  for (int r = w.OZeile; r <= w.UZeile; ++r) {
    getimage(x0, r * 16, x1, r * 16 + 15, actfnr_ptr);
    satz_schreiben(h, actfnr_ptr, bs_bytes);
  }
  dos_schliessen(h);
  setfillstyle(SOLID_FILL, w.Attribut);
  bar(x0, w.OZeile * 16, x1, w.UZeile * 16 + 15);
  if (txt_nummer >= 1 && txt_nummer <= maxfnr) {
    int t = txt_nummer - 1;
    if (r_anfzl[t] || r_endzl[t] || r_anfsp[t] || r_endsp[t]) {
      setcolor(0);
      setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
      rectangle(r_anfsp[t] * 8, r_anfzl[t] * 16, (r_endsp[t] + 1) * 8 - 1, (r_endzl[t] + 1) * 16 - 1);
    }
    const unsigned char* text = segadr2[t];
    for (int k = 0; k < anz_puf[t]; ++k) {
      char zeile[81];
      size_t laenge = std::strlen(reinterpret_cast<const char*>(text));
      std::memcpy(zeile, text, laenge + 1);
      text += laenge + 1;
      int i = t * b_anz + k;
      wr_str(z_puf[i], sp_puf[i], 79, f_puf[i], zeile);
    }
  }
  if (w.S_Attr >= 0) set_shadow(f_nummer, slot);
  int_freigeben();
}

void set_shadow(int f_nummer, int actfnr_index) {
  const w_struc& w = struct1[f_nummer - 1];
  int x1 = (w.RSpalte + 1) * 8, x2 = (w.RSpalte + 3) * 8 - 1;
  int y1 = (w.OZeile + 1) * 16, y2 = (w.UZeile + 2) * 16 - 1;
  streifen_sichern("shadow1", actfnr_index, shadow1_v, shadow1_bytes, x1, y1, x2, y2);
  setfillstyle(SOLID_FILL, w.S_Attr);
  bar(x1, y1, x2, y2);
  x1 = (w.LSpalte + 1) * 8;
  x2 = (w.RSpalte + 1) * 8 - 1;
  y1 = (w.UZeile + 1) * 16;
  y2 = (w.UZeile + 2) * 16 - 1;
  streifen_sichern("shadow2", actfnr_index, shadow2_v, shadow2_bytes, x1, y1, x2, y2);
  setfillstyle(SOLID_FILL, w.S_Attr);
  bar(x1, y1, x2, y2);
}

void del_shadow(int f_nummer, int actfnr_index) {
  const w_struc& w = struct1[f_nummer - 1];
  streifen_holen("shadow1", actfnr_index, shadow1_v, shadow1_bytes, (w.RSpalte + 1) * 8, (w.OZeile + 1) * 16);
  streifen_holen("shadow2", actfnr_index, shadow2_v, shadow2_bytes, (w.LSpalte + 1) * 8, (w.UZeile + 1) * 16);
}

void VWCLOSE(int f_nummer) {
  int slot = 0;
  while (slot <= actfnr_max && actfnr_v[slot] != f_nummer) ++slot;
  if (slot > actfnr_max) {
    WriteStr(mldg_zl, 0, 79, color2, "Fensternummer nicht gefunden");
    return;
  }
  actfnr_v[slot] = -1;
  int_sperren();
  const w_struc& w = struct1[f_nummer - 1];
  int h = auslagerung_oeffnen("winsppl", DOS_LESEN, slot * ges_bs_bytes);
  if (h >= 0) {
    for (int r = w.OZeile; r <= w.UZeile; ++r) {
      satz_lesen(h, actfnr_ptr, bs_bytes);
      putimage(w.LSpalte * 8, r * 16, actfnr_ptr, COPY_PUT);
    }
    dos_schliessen(h);
  }
  if (w.S_Attr >= 0) del_shadow(f_nummer, slot);
  int_freigeben();
}

// ---- 6. saving the screen and its rows

// The whole screen as 30 row strips, one after the other, written and read
// in one piece.
std::vector<unsigned char>& schirmbild() {
  static std::vector<unsigned char> bild(30 * imagesize(0, 0, GRAFIK_BREITE - 1, 15));
  return bild;
}

void save_scr() {
  int h;
  unsigned strip = imagesize(0, 0, GRAFIK_BREITE - 1, 15);
  std::vector<unsigned char>& bild = schirmbild();
  // The work file keeps its size from one save to the next, so it is written
  // over in place: emptying it first would have the host's file system write
  // the whole file out to the disk at every close.
  const char* pfad = dos_arbeitsdatei("bspptr_1");
  bool gut = dos_oeffnen(pfad, DOS_SCHREIBEN, &h) || dos_anlegen(pfad, &h);
  if (gut) {
    for (int r = 0; r < 30; ++r) getimage(0, r * 16, GRAFIK_BREITE - 1, r * 16 + 15, bild.data() + r * strip);
    unsigned n = 0;
    gut = dos_schreiben(h, bild.data(), static_cast<unsigned>(bild.size()), &n) && n == bild.size();
    dos_schliessen(h);
  }
  if (!gut) {
    wr_str(mldg_zl, 1, 79, color0, kein_speicher);
    fehler_ausgeben("Bildschirmspeicher: Arbeitsdatei nicht schreibbar");
    delay(2000);
    anzeige_beenden(1);
  }
}

void load_scr() {
  int h;
  unsigned strip = imagesize(0, 0, GRAFIK_BREITE - 1, 15);
  if (!dos_oeffnen(dos_arbeitsdatei("bspptr_1"), DOS_LESEN, &h)) return;
  std::vector<unsigned char>& bild = schirmbild();
  unsigned n = 0;
  bool gut = dos_lesen(h, bild.data(), static_cast<unsigned>(bild.size()), &n) && n == bild.size();
  dos_schliessen(h);
  if (!gut) return;  // a screen that was not saved whole is not put back in part
  for (int r = 0; r < 30; ++r) putimage(0, r * 16, bild.data() + r * strip, COPY_PUT);
}

void save_zl0() { getimage(0, 0, GRAFIK_BREITE - 1, 15, scr_v0); }
void load_zl0() { putimage(0, 0, scr_v0, COPY_PUT); }
void save_zl1() { getimage(0, 16, GRAFIK_BREITE - 1, 31, scr_v0); }
void load_zl1() { putimage(0, 16, scr_v0, COPY_PUT); }
void s_scrinh() { getimage(0, 464, GRAFIK_BREITE - 1, 479, scr_v); }
void p_scrinh() { putimage(0, 464, scr_v, COPY_PUT); }

void end_prog() { anzeige_beenden(1); }

void fenster_bis_taste(int f_nummer, int txt_nummer) {
  VWOPEN(f_nummer, txt_nummer);
  taste_abwarten();
  VWCLOSE(f_nummer);
}
