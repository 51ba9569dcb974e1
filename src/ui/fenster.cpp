// The window store: definitions, swap files, opening and closing, screen saves.
//
// Its divisions, in this order:
//   1. the store's state
//   2. the store's memory and its swap files
//   3. setting up the store, the windows' definitions
//   4. the window texts' file
//   5. opening and closing a window, its shadow
//   6. saving the screen and its rows
#include "fenster.h"

#include <algorithm>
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

// ---- 1. the store's state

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
unsigned char* bspptr = nullptr;
// One row buffer for both save_zl0 and save_zl1: a second save overwrites the first, so each save
// needs its restore before the next.
unsigned char* scr_v0 = nullptr;
unsigned char* scr_v = nullptr;

// ---- 2. the store's memory and its swap file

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
  return p;
}

// The swap file "winsppl": made by the first window of a run and kept open
// from then on (a window costs one write and one read, no opening), -1
// until then, so that a run that draws no window makes none.
int auslagerung = -1;
// The slot whose save the transfer buffer still holds as it was written
// (no other window has used the buffer since), or -1: closing that window
// needs no read.
int im_puffer = -1;
bool schirmdatei_da = false;  // "bspptr_1" made in this run, to be removed at the end

// A rectangle of pixels, corners inclusive.
struct rechteck {
  int x1, y1, x2, y2;
};

// The part of a rectangle on the screen: pixels beyond it are neither drawn
// nor put back, so they need no saving either.
rechteck geklippt(int x1, int y1, int x2, int y2) {
  return {std::max(x1, 0), std::max(y1, 0), std::min(x2, GRAFIK_BREITE - 1), std::min(y2, GRAFIK_HOEHE - 1)};
}

bool leer(const rechteck& r) { return r.x1 > r.x2 || r.y1 > r.y2; }

// What a window saves, in the order it lies in its slot of "winsppl": its
// rows from the top down, each a 16-pixel strip of the window's width, then
// the area under the right shadow and the one under the bottom shadow. The
// images lie back to back, so the whole save is one write and one read.
struct ablage {
  rechteck teil[32];
  unsigned anfang[33];  // byte offset of each part in the slot; anfang[anzahl] is the whole
  int zeilen = 0;       // parts 0 .. zeilen-1 are the rows
  int anzahl = 0;
};

void teil_anfuegen(ablage* a, const rechteck& r) {
  if (leer(r) || a->anzahl >= 32) return;
  a->teil[a->anzahl] = r;
  a->anfang[a->anzahl + 1] = a->anfang[a->anzahl] + imagesize(r.x1, r.y1, r.x2, r.y2);
  ++a->anzahl;
}

// The right shadow strip: two columns, from one row below the top to one
// row below the bottom.
rechteck schatten_rechts(const w_struc& w) {
  return {(w.RSpalte + 1) * 8, (w.OZeile + 1) * 16, (w.RSpalte + 3) * 8 - 1, (w.UZeile + 2) * 16 - 1};
}

// The bottom shadow strip: one row, from one column right of the left edge.
rechteck schatten_unten(const w_struc& w) {
  return {(w.LSpalte + 1) * 8, (w.UZeile + 1) * 16, (w.RSpalte + 1) * 8 - 1, (w.UZeile + 2) * 16 - 1};
}

ablage ablage_von(const w_struc& w) {
  ablage a;
  a.anfang[0] = 0;
  for (int r = w.OZeile; r <= w.UZeile; ++r)
    teil_anfuegen(&a, geklippt(w.LSpalte * 8, r * 16, (w.RSpalte + 1) * 8 - 1, r * 16 + 15));
  a.zeilen = a.anzahl;
  if (w.S_Attr >= 0) {
    rechteck r = schatten_rechts(w), u = schatten_unten(w);
    teil_anfuegen(&a, geklippt(r.x1, r.y1, r.x2, r.y2));
    teil_anfuegen(&a, geklippt(u.x1, u.y1, u.x2, u.y2));
  }
  return a;
}

// One slot of "winsppl": the most a window can save (30 full-width rows and
// both shadow strips at their longest).
long slot_bytes() { return ges_bs_bytes + shadow1_bytes + shadow2_bytes; }

// The pixels of parts von .. bis-1 into the transfer buffer.
void teile_holen(const ablage& a, int von, int bis) {
  for (int i = von; i < bis; ++i) {
    const rechteck& r = a.teil[i];
    getimage(r.x1, r.y1, r.x2, r.y2, actfnr_ptr + a.anfang[i]);
  }
}

// The parts back on the screen, those of the first `bytes` bytes of the
// buffer only: a part not read whole is not put back (the buffer there may
// still hold another window's images).
void teile_zeigen(const ablage& a, unsigned bytes) {
  for (int i = 0; i < a.anzahl && a.anfang[i + 1] <= bytes; ++i)
    putimage(a.teil[i].x1, a.teil[i].y1, actfnr_ptr + a.anfang[i], COPY_PUT);
}

// Writes a window's save to its slot in one piece; the file is made at the
// first window of the run. On a failure (a short write too) the screen is
// put back as it was before the window and the program ends.
void ablage_schreiben(const ablage& a, int slot) {
  bool gut = auslagerung >= 0 || dos_anlegen(dos_arbeitsdatei("winsppl"), &auslagerung);
  if (gut) {
    unsigned bytes = a.anfang[a.anzahl], n = 0;
    gut = dos_positionieren(auslagerung, slot * slot_bytes(), DOS_VOM_ANFANG, nullptr) &&
          dos_schreiben(auslagerung, actfnr_ptr, bytes, &n) && n == bytes;
  }
  im_puffer = gut ? slot : -1;
  if (!gut) {
    teile_zeigen(a, a.anfang[a.anzahl]);
    speicher_fehlt(1);
  }
}

// Reads a window's save from its slot in one piece, unless the buffer still
// holds it; the bytes there. Read errors are not told: what was read is put
// back, the rest of the screen stays as it is.
unsigned ablage_lesen(const ablage& a, int slot) {
  if (im_puffer == slot) return a.anfang[a.anzahl];
  im_puffer = -1;
  unsigned n = 0;
  if (auslagerung < 0 || !dos_positionieren(auslagerung, slot * slot_bytes(), DOS_VOM_ANFANG, nullptr) ||
      !dos_lesen(auslagerung, actfnr_ptr, a.anfang[a.anzahl], &n))
    n = 0;
  return n;
}

// A window variable is 0 until fenster_festlegen has run, so a window that has not been defined
// yet is turned away here.
bool gueltig(int f_nummer) { return f_nummer >= 1 && f_nummer < F_Nr; }

}  // namespace

// ---- 3. setting up the store, the windows' definitions

void W_MEM() {
  z_puf = static_cast<int*>(std::calloc(maxfnr * b_anz, sizeof(int)));
  sp_puf = static_cast<int*>(std::calloc(maxfnr * b_anz, sizeof(int)));
  f_puf = static_cast<int*>(std::calloc(maxfnr * b_anz, sizeof(int)));
  if (!z_puf || !sp_puf || !f_puf) speicher_fehlt(0);
  shadow1_bytes = imagesize(0, 0, 15, GRAFIK_HOEHE - 1);
  shadow2_bytes = imagesize(0, 0, GRAFIK_BREITE - 1, 15);
}

// Takes top row, bottom row, left column, right column, fill colour and shadow colour; a negative
// shadow colour means no shadow. struct1 has room for maxfnr definitions.
int VGR(int ozl, int uzl, int lsp, int rsp, int attr1, int attr2) {
  struct1[F_Nr - 1] = {ozl, uzl, lsp, rsp, attr1, attr2};
  return F_Nr++;
}

void VMEM() {
  bs_bytes = imagesize(0, 0, getmaxx(), 15);
  ges_bs_bytes = 30L * bs_bytes;
  for (int s = 0; s <= actfnr_max; ++s) actfnr_v[s] = -1;
}

namespace {

// A predefined window: its number and what VGR is given for it.
struct fenster_mass {
  int nummer;
  int ozl, uzl, lsp, rsp, attr1, attr2;
};

// The predefined windows in their fixed order; the order gives the numbers.
constexpr fenster_mass festgelegte_fenster[] = {
    {fenster_hauptschirm, 0, 29, 0, 79, color15, color0},
    {fenster_spieltagdruck, 1, 23, 2, 51, color3, color0},
    {fenster_einfuegen, 3, 23, 54, 79, color3, color0},
    {fenster_neue_staffel, 3, 18, 5, 47, color3, color0},
    {fenster_blaettern_hilfe, 3, 14, 5, 44, color3, color0},
    {fenster_steuerzeichen3, 0, 12, 10, 67, color2, color0},
    {fenster_eingabe_hilfe, 0, 22, 5, 74, color3, color0},
    {fenster_wertungsregeln, 1, 14, 20, 66, color6, color0},
    {fenster_loeschen, 3, 21, 54, 79, color2, color0},
    {fenster_tabelle, 1, 22, 2, 58, color15, color0},
    {fenster_vortag, 4, 22, 1, 51, color2, color0},
    {fenster_alle_spieltage, 1, 13, 3, 52, color3, color0},
    {fenster_start, 4, 18, 5, 71, color3, color0},
    {fenster_spieltagmenue, 1, 17, 20, 46, color6, color0},
    {fenster_druckmenue, 1, 9, 20, 50, color6, color0},
    {fenster_statistikmenue, 1, 21, 20, 44, color6, color0},
    {fenster_zeit, 2, 16, 47, 72, color3, color0},
    {fenster_platzierung, 4, 13, 1, 76, color15, color0},
    {fenster_kalender, 2, 12, 8, 75, color3, color0},
    {fenster_datum, 6, 17, 25, 67, color6, color0},
    {fenster_torschuetzen, 1, 22, 0, 53, color2, color0},
    {fenster_verwarnungen, 1, 19, 0, 45, color2, color0},
    {fenster_torarten, 6, 19, 55, 79, color3, -1},
    {fenster_spielernamen, 3, 18, 5, 47, color3, color0},
    {fenster_tore_hilfe, 0, 22, 20, 61, color3, color0},
    {fenster_spielerliste, 8, 29, 53, 79, color15, color0},
    {fenster_korrekturmenue, 1, 11, 20, 49, color6, color0},
    {fenster_staffeltafel, 9, 28, 1, 76, color3, -1},
    {fenster_steuerzeichen1, 0, 29, 0, 79, color2, -1},
    {fenster_adressen_tasten, 1, 19, 20, 61, color6, color0},
    {fenster_schriftart, 2, 21, 20, 51, color6, color0},
    {fenster_steuerzeichen2, 0, 29, 0, 79, color15, -1},
    {fenster_brief_tasten, 1, 14, 10, 69, color2, color0},
    {fenster_dateiwahl, 2, 21, 4, 68, color3, color0},
    {fenster_druckertyp, 2, 9, 10, 67, color2, -1},
    {fenster_treiberliste, 4, 21, 4, 68, color2, color0},
    {fenster_beenden, 10, 17, 10, 65, color7, color0},
    {fenster_hauptmenue_hilfe, 1, 14, 10, 69, color2, color0},
    {fenster_alle_tasten, 2, 9, 10, 67, color2, -1},
    {fenster_treibermenue, 3, 11, 20, 47, color6, color0},
    {fenster_druck_tasten, 3, 10, 20, 48, color2, color0},
    {fenster_urteile, 1, 22, 2, 77, color6, color0},
    {fenster_regeln_hilfe, 1, 22, 2, 77, color3, color0},
    {fenster_urteile_hilfe, 2, 19, 2, 77, color3, color0},
};

// Every window stands at the place its number says, so that VGR hands out
// to each exactly the number its constant holds.
constexpr bool in_der_reihe() {
  int n = 1;
  for (const fenster_mass& f : festgelegte_fenster)
    if (f.nummer != n++) return false;
  return true;
}
static_assert(in_der_reihe(), "the window constants and the order of their definitions differ");
static_assert(sizeof festgelegte_fenster / sizeof festgelegte_fenster[0] <= maxfnr);

}  // namespace

void fenster_festlegen() {
  for (const fenster_mass& f : festgelegte_fenster) VGR(f.ozl, f.uzl, f.lsp, f.rsp, f.attr1, f.attr2);
}

// ---- 4. the window texts' file

namespace {

// The file as it lies on disk, checked before anything of it is used.
struct fenstertexte {
  std::vector<int16_t> z, sp, f;  // 60 x 45 each
  // rahmen holds the first row, last row, first column and last column, in that order.
  int16_t anz[maxfnr], rahmen[4][maxfnr];
  std::vector<unsigned char> text[maxfnr];
};

// Puts the value together from two bytes, low byte first, so it depends neither on alignment nor
// on the byte order of the machine. The cast brings back the sign: FF FF gives -1.
int16_t int16_lesen(const unsigned char* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

// Checks the layout and the values that size reads or index tables; 1 when all hold.
int pruefen_und_zerlegen(const std::vector<unsigned char>& d, fenstertexte* t) {
  const size_t tabelle = maxfnr * b_anz;
  // A block count, three tables of line data, then the line counts and four frame tables, all
  // 16-bit. With 60 texts of 45 lines that is 2 + 16200 + 600 = 16802 bytes.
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
    // The line count is checked first because the colour check below, and later VWOPEN, use it to
    // step through the tables. Colours of unused lines are not looked at.
    if (t->anz[i] < 0 || t->anz[i] > b_anz) return 0;
    for (int k = 0; k < t->anz[i]; ++k)
      if (t->f[i * b_anz + k] < 0 || t->f[i * b_anz + k] > 15) return 0;
  }
  size_t pos = kopf;
  for (int b = 0; b < bloecke; ++b) {
    if (pos + 4 > d.size()) return 0;
    int index = int16_lesen(&d[pos]), bytes = int16_lesen(&d[pos + 2]);
    pos += 4;
    // A second block for the same text is refused. The test for an empty block is enough, since
    // each accepted block has at least one byte.
    if (index < 0 || index >= maxfnr || !t->text[index].empty()) return 0;
    // 81 bytes a line are 80 characters and the NUL.
    if (bytes < 1 || bytes > b_anz * 81 || pos + bytes > d.size()) return 0;
    t->text[index].assign(d.begin() + pos, d.begin() + pos + bytes);
    pos += bytes;
  }
  for (int i = 0; i < maxfnr; ++i) {  // every line there, NUL-terminated, at most 80 characters
    size_t q = 0;
    for (int k = 0; k < t->anz[i]; ++k) {
      // A text with lines but no block fails here too, so after a successful load a line count
      // above 0 goes with a block in segadr2.
      size_t nul = q;
      while (nul < t->text[i].size() && t->text[i][nul]) ++nul;
      if (nul >= t->text[i].size() || nul - q > 80) return 0;
      q = nul + 1;
    }
  }
  return 1;
}

}  // namespace

// Returns 1 when the new texts are in use, 0 after a message otherwise. W_MEM must have run
// before, as the line tables are copied into its buffers.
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
  // A read of 0 bytes is the normal end and leaves this true; only a failed read makes it false.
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
      // Entries not yet allocated are null, and free ignores those.
      for (unsigned char* b : neu) std::free(b);
      fehler_ausgeben("WINDAT.WD1: Nicht mehr genügend Speicherplatz"_cp);
      pr_message("Nicht mehr genügend Speicherplatz"_cp);
      return 0;
    }
    std::memcpy(neu[i], t.text[i].data(), t.text[i].size());
  }
  for (int i = 0; i < maxfnr; ++i) {
    // Texts missing from the new file end up with a null pointer, matching their line count of 0.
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
  if (!actfnr_ptr) actfnr_ptr = belegen(static_cast<unsigned>(slot_bytes()));
  const w_struc& w = struct1[f_nummer - 1];
  ablage a = ablage_von(w);
  teile_holen(a, 0, a.zeilen);
  int x0 = w.LSpalte * 8, x1 = (w.RSpalte + 1) * 8 - 1;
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
  if (w.S_Attr >= 0) {
    // The shadow's area is saved as it stands now, after the window's texts
    // (a line may reach beyond the window), then filled.
    teile_holen(a, a.zeilen, a.anzahl);
    for (const rechteck& r : {schatten_rechts(w), schatten_unten(w)}) {
      setfillstyle(SOLID_FILL, w.S_Attr);
      bar(r.x1, r.y1, r.x2, r.y2);
    }
  }
  ablage_schreiben(a, slot);
  int_freigeben();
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
  ablage a = ablage_von(struct1[f_nummer - 1]);
  teile_zeigen(a, ablage_lesen(a, slot));
  im_puffer = -1;  // the slot is free
  int_freigeben();
}

// ---- 6. saving the screen and its rows

// The whole screen as 30 row strips, one after the other, written and read
// in one piece.
std::vector<unsigned char>& schirmbild() {
  // Allocated at the first use and kept until the program ends, so both save_scr and load_scr work
  // on the same memory.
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
    schirmdatei_da = true;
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
// Pixel rows 464-479 are text row 29, the last of the screen. scr_v holds one copy, so a second
// save before p_scrinh replaces the first.
void s_scrinh() { getimage(0, 464, GRAFIK_BREITE - 1, 479, scr_v); }
void p_scrinh() { putimage(0, 464, scr_v, COPY_PUT); }

// speicher_fehlt is declared noreturn and ends with this call, so anzeige_beenden must not come
// back.
void end_prog() { anzeige_beenden(1); }

void arbeitsdateien_entfernen() {
  if (auslagerung >= 0) {
    dos_schliessen(auslagerung);
    dos_loeschen(dos_arbeitsdatei("winsppl"));
    auslagerung = im_puffer = -1;
  }
  if (schirmdatei_da) dos_loeschen(dos_arbeitsdatei("bspptr_1"));
  schirmdatei_da = false;
}

// Holds the program until a key arrives, with the window taking a slot for that time.
void fenster_bis_taste(int f_nummer, int txt_nummer) {
  VWOPEN(f_nummer, txt_nummer);
  taste_abwarten();
  VWCLOSE(f_nummer);
}
