// The graphics surface and its drawing operations.
//
// Its divisions, in this order:
//   1. the surface and the drawing state
//   2. filling and packing rows
//   3. the glyphs of the two fonts
//   4. the graphics mode and the colours
//   5. dots, lines, rectangles and bars
//   6. pictures of the surface
//   7. text
#include "grafik.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "anzeige.h"
#include "bildformat.h"
#include "schriften.h"

// ---- 1. the surface and the drawing state

uint8_t grafik_flaeche[GRAFIK_HOEHE][GRAFIK_BREITE];
// Raised after painting, so a differing value means the surface may have changed. It wraps as an
// unsigned number: compare for equality, not for order.
unsigned grafik_stand = 0;
// Colours as 0xRRGGBB by index. Index 6 is brown, not the dark yellow 0xAAAA00 the pattern of the
// others would give.
const uint32_t grafik_palette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

namespace {

int ergebnis = grOk;          // the result graphresult reports next
int farbe = 15;               // drawing colour
int fuellfarbe = 15;          // fill colour (colour 0 for EMPTY_FILL)
int schrift = DEFAULT_FONT;   // text style
int richtung = HORIZ_DIR;
int groesse = 1;

// Font units to pixels of the triplex font per size 1-10: size 1 fills a text
// row of 16 pixels, size 3 a 32-pixel button.
const double triplex_massstab[11] = {0.5, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};

// ---- 2. filling and packing rows

void waagrecht(int x1, int x2, int y) {
  if (static_cast<unsigned>(y) >= GRAFIK_HOEHE) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, GRAFIK_BREITE - 1);
  // A span wholly beside the screen comes out of the clipping reversed; without this return its
  // negative length would become a huge memset size.
  if (x1 > x2) return;
  std::memset(&grafik_flaeche[y][x1], farbe, x2 - x1 + 1);
  ++grafik_stand;
}

// Corners may come in either order and are inclusive. They are sorted before clipping, since each
// clip assumes which side it is given. The colour is a parameter because areas use fuellfarbe,
// lines farbe.
void fuellen(int links, int oben, int rechts, int unten, int f) {
  if (links > rechts) std::swap(links, rechts);
  if (oben > unten) std::swap(oben, unten);
  links = std::max(links, 0);
  oben = std::max(oben, 0);
  rechts = std::min(rechts, GRAFIK_BREITE - 1);
  unten = std::min(unten, GRAFIK_HOEHE - 1);
  if (links > rechts || oben > unten) return;
  if (links == 0 && rechts == GRAFIK_BREITE - 1)  // whole rows lie one after the other
    std::memset(&grafik_flaeche[oben][0], f, static_cast<size_t>(unten - oben + 1) * GRAFIK_BREITE);
  else
    for (int y = oben; y <= unten; ++y) std::memset(&grafik_flaeche[y][links], f, rechts - links + 1);
  ++grafik_stand;
}

// A row of pixels into the saved-image format, two pixels a byte (the left
// one in the high nibble), and back. Whole screens and strips are saved and
// restored this way, so eight pixels are moved at a time where the host
// keeps the first byte of a word lowest.
constexpr uint64_t nibbel = 0x000F000F000F000FULL;

// The loops share x and ziel, each taking over where the wider one stopped. With SSE2, 43 pixels
// go as 32, then 8, then one pair, then a single one: 16 + 4 + 1 + 1 = 22 bytes. All must give the
// same bytes, as the host decides which of them run.
void zeile_packen(const uint8_t* q, uint8_t* ziel, int breite) {
  int x = 0;
#if defined(__SSE2__)
  // 32 pixels a step: in each 16-bit lane the left pixel shifted up beside the right one, then the lanes packed.
  const __m128i tief = _mm_set1_epi16(0x00F0);
  for (; x + 32 <= breite; x += 32, ziel += 16) {
    __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + x));
    __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + x + 16));
    // After the masks each lane is at most 0xFF, so the saturating pack below only drops the empty
    // upper bytes.
    a = _mm_or_si128(_mm_and_si128(_mm_slli_epi16(a, 4), tief), _mm_and_si128(_mm_srli_epi16(a, 8), _mm_set1_epi16(0x0F)));
    b = _mm_or_si128(_mm_and_si128(_mm_slli_epi16(b, 4), tief), _mm_and_si128(_mm_srli_epi16(b, 8), _mm_set1_epi16(0x0F)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel), _mm_packus_epi16(a, b));
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    for (; x + 8 <= breite; x += 8, ziel += 4) {
      uint64_t v;
      std::memcpy(&v, q + x, 8);
      // Pixels 1 to 8 give the lanes 0x12, 0x34, 0x56, 0x78; the next two steps close the gaps
      // between them to 0x78563412, which lies in memory as 12 34 56 78.
      v = ((v & nibbel) << 4) | ((v >> 8) & nibbel);  // each 16-bit lane: one packed byte
      v = (v | (v >> 8)) & 0x0000FFFF0000FFFFULL;
      v = (v | (v >> 16)) & 0xFFFFFFFFULL;
      uint32_t w = static_cast<uint32_t>(v);
      std::memcpy(ziel, &w, 4);
    }
  }
  for (; x + 1 < breite; x += 2) *ziel++ = static_cast<uint8_t>(((q[x] & 0x0F) << 4) | (q[x + 1] & 0x0F));
  // An odd width leaves one pixel: it takes the high nibble and the low one is zero.
  if (x < breite) *ziel = static_cast<uint8_t>((q[x] & 0x0F) << 4);
}

// The inverse of zeile_packen, with the same split into loops. It writes exactly breite bytes at z
// and does no clipping, so the caller must have checked that the row fits.
void zeile_entpacken(const uint8_t* quelle, uint8_t* z, int breite) {
  int x = 0;
#if defined(__SSE2__)
  // 32 pixels a step: the high and the low nibbles apart, then interleaved.
  const __m128i nib = _mm_set1_epi8(0x0F);
  for (; x + 32 <= breite; x += 32, quelle += 16) {
    __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(quelle));
    // SSE2 has no byte shift; the 16-bit shift drags bits of the neighbouring byte in, and the
    // mask removes them.
    __m128i hoch = _mm_and_si128(_mm_srli_epi16(b, 4), nib), tief = _mm_and_si128(b, nib);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(z + x), _mm_unpacklo_epi8(hoch, tief));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(z + x + 16), _mm_unpackhi_epi8(hoch, tief));
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    for (; x + 8 <= breite; x += 8, quelle += 4) {
      uint32_t w;
      std::memcpy(&w, quelle, 4);
      uint64_t v = w;
      v = (v | (v << 16)) & 0x0000FFFF0000FFFFULL;
      v = (v | (v << 8)) & 0x00FF00FF00FF00FFULL;  // each 16-bit lane: one packed byte
      // A lane of 0x0012 becomes 0x0201, in memory pixel 1 and then pixel 2.
      v = ((v >> 4) & nibbel) | ((v & nibbel) << 8);
      std::memcpy(z + x, &v, 8);
    }
  }
  for (; x + 1 < breite; x += 2, ++quelle) {
    z[x] = static_cast<uint8_t>(*quelle >> 4);
    z[x + 1] = static_cast<uint8_t>(*quelle & 0x0F);
  }
  if (x < breite) z[x] = static_cast<uint8_t>(*quelle >> 4);
}

// ---- 3. the glyphs of the two fonts

// The 8 x 8 font turned a quarter left, row by row as the screen shows it:
// glyph pixel (gx, gy) at (gy, 7 - gx).
struct gedrehte_schrift {
  // Eight bytes a glyph, laid out like schrift8x8 so that punktzeilen8 takes either. The glyph's
  // top left pixel lands in row 7, column 0.
  uint8_t zeilen[2048] = {};
  gedrehte_schrift() {
    for (int c = 0; c < 256; ++c)
      for (int gy = 0; gy < 8; ++gy)
        for (int gx = 0; gx < 8; ++gx)
          if (schrift8x8[c * 8 + gy] & (0x80 >> gx)) zeilen[c * 8 + 7 - gx] |= static_cast<uint8_t>(0x80 >> gy);
  }
};
const gedrehte_schrift& gedreht8x8() {
  // Built at the first call and kept; later calls return the same table.
  static const gedrehte_schrift g;
  return g;
}

// One glyph of the 8 x 8 font, scaled, horizontal or turned a quarter left.
void zeichen8x8(int x, int y, unsigned char c, int s, int senkrecht) {
  int seite = 8 * s;
  // A glyph that does not fit wholly is left out, not cut. The loops below write straight to the
  // surface and depend on this check.
  if (x < 0 || y < 0 || x + seite > GRAFIK_BREITE || y + seite > GRAFIK_HOEHE) return;
  if (s == 1) {  // the usual size: eight rows of eight pixels
    // punktzeilen8 raises grafik_stand itself, hence the return before the increment at the end.
    punktzeilen8(x, y, senkrecht ? gedreht8x8().zeilen + c * 8 : schrift8x8 + c * 8, 8, farbe);
    return;
  }
  for (int gy = 0; gy < 8; ++gy) {
    unsigned char zeile = schrift8x8[c * 8 + gy];
    for (int gx = 0; gx < 8; ++gx) {
      if (!(zeile & (0x80 >> gx))) continue;
      // Each font pixel becomes a block of s by s. Turned at s = 2, the pixel gx = 0, gy = 3
      // starts at x + 6, y + 14.
      int px = senkrecht ? x + gy * s : x + gx * s;
      int py = senkrecht ? y + (7 - gx) * s : y + gy * s;
      for (int dy = 0; dy < s; ++dy)
        for (int dx = 0; dx < s; ++dx) grafik_flaeche[py + dy][px + dx] = static_cast<uint8_t>(farbe);
    }
  }
  ++grafik_stand;
}

double triplex_breite(const char* text) {
  // Summed unrounded; outtextxy advances by the same formula, so the last glyph ends exactly at
  // this width.
  double f = triplex_massstab[groesse], b = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
    b += (triplex_index[*p].rechts - triplex_index[*p].links) * f;
  return b;
}

// The strokes of one triplex glyph whose left bound lies `entlang` pixels
// along the text from its start at (x, y).
void zeichen_triplex(int x, int y, double entlang, double gesamt, unsigned char c) {
  const triplex_zeichen& z = triplex_index[c];
  double f = triplex_massstab[groesse];
  int vorher_x = 0, vorher_y = 0;
  // The pen starts up: the first point of a glyph, and the first after a pen-up mark, only sets
  // the position.
  bool stift = false;
  for (int k = 0; k < z.laenge; ++k) {
    int hx = triplex_punkte[2 * (z.anfang + k)];
    int hy = triplex_punkte[2 * (z.anfang + k) + 1];
    if (hx == TRIPLEX_STIFT_AB) {
      stift = false;
      continue;
    }
    double a = entlang + (hx - z.links) * f;  // along the text
    // Font height 0 is the middle of the line, 16 units below its top. At size 5 the factor is
    // 1.5, so it lies 24 pixels down in a line of 48.
    double q = (hy + 16) * f;                 // down from the top of the line
    int px, py;
    if (richtung == VERT_DIR) {
      px = x + static_cast<int>(std::lround(q));
      // Vertical text runs upwards: its start is at y + gesamt and its end at y. Rounding the
      // absolute position, not each step, keeps errors from adding up.
      py = y + static_cast<int>(std::lround(gesamt - a));
    } else {
      px = x + static_cast<int>(std::lround(a));
      py = y + static_cast<int>(std::lround(q));
    }
    if (stift) line(vorher_x, vorher_y, px, py);
    vorher_x = px;
    vorher_y = py;
    stift = true;
  }
}

}  // namespace

// ---- 4. the graphics mode and the colours

void initgraph(int* treiber, int* modus, const char* /*pfad*/) {
  // On failure modus stays as it was and the surface is not cleared; the caller learns of it from
  // graphresult or the negative treiber.
  if (!anzeige_oeffnen()) {
    ergebnis = grNotDetected;
    *treiber = -2;
    return;
  }
  *treiber = VGA;
  *modus = VGAHI;
  ergebnis = grOk;
  cleardevice();
}

int graphresult() {
  // Reading resets the result, so a second call reports grOk. Keep the value if it is needed
  // twice.
  int e = ergebnis;
  ergebnis = grOk;
  return e;
}

const char* grapherrormsg(int code) {
  if (code == grOk) return "No error";
  // The code itself is not looked at: any value but grOk gives the display's own error text.
  return anzeige_fehler();
}

// Only the picture is cleared; colours and text style stay set.
void setgraphmode(int /*modus*/) { cleardevice(); }

void closegraph() { anzeige_schliessen(); }

int registerfont(int font) { return font == TRIPLEX_FONT || font == DEFAULT_FONT ? font : -1; }

int getmaxx() { return GRAFIK_BREITE - 1; }
int getmaxy() { return GRAFIK_HOEHE - 1; }

void setcolor(int f) { farbe = f & 0x0F; }
int getcolor() { return farbe; }
// Patterns other than EMPTY_FILL all fill solid in the given colour.
void setfillstyle(int muster, int f) { fuellfarbe = muster == EMPTY_FILL ? 0 : (f & 0x0F); }
void setlinestyle(int, unsigned, int) {}

void cleardevice() {
  std::memset(grafik_flaeche, 0, sizeof grafik_flaeche);
  ++grafik_stand;
}

// ---- 5. dots, lines, rectangles and bars

namespace {

// For each glyph row byte: a word with 0xFF in the bytes of the pixels it
// sets (pixel k, the byte at address + k, is bit 7 - k).
struct masken {
  uint64_t m[256];
  constexpr masken() : m() {
    for (int b = 0; b < 256; ++b)
      for (int k = 0; k < 8; ++k)
        if (b & (0x80 >> k)) m[b] |= 0xFFULL << (8 * (wort_byte(k)));
  }
  // Memory byte k is the k-th lowest of a little-endian word but the k-th highest of a big-endian
  // one.
  static constexpr int wort_byte(int k) { return std::endian::native == std::endian::little ? k : 7 - k; }
};
// Computed at compile time, so it is ready before any run-time initialiser could draw.
constexpr masken zeilenmasken_tafel;
const uint64_t* const zeilenmasken = zeilenmasken_tafel.m;

}  // namespace

void punktzeile8(int x, int y, uint8_t bits, int farbe) {
  // An empty row changes nothing and leaves grafik_stand alone.
  if (!bits) return;
  // Eight bytes are read and written at once below, which near the edge would run into the next
  // row or past the surface; there the pixels go singly.
  if (x < 0 || x > GRAFIK_BREITE - 8 || static_cast<unsigned>(y) >= GRAFIK_HOEHE) {
    for (int k = 0; k < 8; ++k)
      if (bits & (0x80 >> k)) putpixel(x + k, y, farbe);
    return;
  }
  // The whole row in one word: a glyph row is most of the program's painting.
  uint64_t zeile, maske = zeilenmasken[bits], farben = 0x0101010101010101ULL * static_cast<uint64_t>(farbe & 0x0F);
  std::memcpy(&zeile, &grafik_flaeche[y][x], 8);
  // Clear bits keep what was there, so glyphs are transparent: 0xC0 in colour 4 sets two pixels
  // and leaves six.
  zeile = (zeile & ~maske) | (farben & maske);
  std::memcpy(&grafik_flaeche[y][x], &zeile, 8);
  ++grafik_stand;
}

void punktzeilen8(int x, int y, const uint8_t* bits, int n, int farbe) {
  // One check for the whole block spares the loop a check per row. A block over an edge goes row
  // by row through punktzeile8.
  if (x < 0 || x > GRAFIK_BREITE - 8 || y < 0 || y > GRAFIK_HOEHE - n) {
    for (int i = 0; i < n; ++i) punktzeile8(x, y + i, bits[i], farbe);
    return;
  }
  uint64_t farben = 0x0101010101010101ULL * static_cast<uint64_t>(farbe & 0x0F);
  bool gemalt = false;
  for (int i = 0; i < n; ++i) {
    if (!bits[i]) continue;
    uint64_t zeile, maske = zeilenmasken[bits[i]];
    std::memcpy(&zeile, &grafik_flaeche[y + i][x], 8);
    zeile = (zeile & ~maske) | (farben & maske);
    std::memcpy(&grafik_flaeche[y + i][x], &zeile, 8);
    gemalt = true;
  }
  // Counted once a block, however many rows were painted.
  if (gemalt) ++grafik_stand;
}

namespace {

// The copies of glyphen8x16 that reach past an edge of the surface, or all of
// them where no vector path is built: clipped pixel by pixel.
[[gnu::noinline]] void glyphen8x16_am_rand(int x, int y, const uint8_t* bits, int farbe, int n) {
  for (int i = 0; i < n; ++i, x += 8) punktzeilen8(x, y, bits, 16, farbe);
}

// Whether n glyphs from (x, y) on lie wholly inside the surface.
inline bool ganz_drin(int x, int y, int n) {
  unsigned ux = static_cast<unsigned>(x);
  return ux <= GRAFIK_BREITE - 8u && static_cast<unsigned>(y) <= GRAFIK_HOEHE - 16u &&
         static_cast<unsigned>(n) <= (GRAFIK_BREITE - ux) / 8;
}

// The ways glyphen8x16 paints inside the surface. Both get every mask from
// one load of the glyph, without a table: a load from a table between the
// stores into the surface stalls far more often than the arithmetic costs.
// What a cell then costs is mostly its stores, so the two rows at the top and
// the four at the bottom, blank in nearly every letter, are skipped when
// blank; a test on every row would be mispredicted from one glyph to the
// next. A blank glyph paints nothing and leaves grafik_stand alone, as
// punktzeilen8 does.
#if defined(__SSE2__)
#define GLYPHEN_SSE2 1

// The eight pixels from oben and the eight below them, low and high half,
// and back. The rows lie anywhere: the high half is stored through memcpy,
// the same single instruction without a store of a misaligned double.
inline __m128i zeilenpaar_lesen(const uint8_t* oben) {
  __m128d z = _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(oben)));
  return _mm_castpd_si128(_mm_loadh_pd(z, reinterpret_cast<const double*>(oben + GRAFIK_BREITE)));
}
inline void zeilenpaar_schreiben(uint8_t* oben, __m128i z) {
  double unten;
  _mm_storeh_pd(&unten, _mm_castsi128_pd(z));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(oben), z);
  std::memcpy(oben + GRAFIK_BREITE, &unten, 8);
}

// Two rows of a glyph in one register: `doppelt` holds the upper row's byte
// in its low eight bytes and the lower row's in its high eight. Each pixel
// whose bit is set takes the colour, the rest keep what the surface had.
inline void zeilenpaar_sse2(uint8_t* oben, __m128i doppelt, __m128i farben) {
  const __m128i bit = _mm_set_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
  __m128i maske = _mm_cmpeq_epi8(_mm_and_si128(doppelt, bit), bit);
  __m128i z = zeilenpaar_lesen(oben);
  z = _mm_xor_si128(z, _mm_and_si128(_mm_xor_si128(z, farben), maske));
  zeilenpaar_schreiben(oben, z);
}

// What both ways do first: nothing for no copies, the copies cut by an edge
// pixel by pixel, nothing for a blank glyph; else 1 with the glyph in *g and
// its blank rows in *leer (bit i for row i).
inline bool mitten_drin(int x, int y, const uint8_t* bits, int farbe, int n, __m128i* g, unsigned* leer) {
  if (n <= 0) return false;
  if (!ganz_drin(x, y, n)) {
    glyphen8x16_am_rand(x, y, bits, farbe, n);
    return false;
  }
  *g = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bits));
  *leer = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(*g, _mm_setzero_si128())));
  return *leer != 0xFFFF;
}

// Any x86-64: each row's byte spread over eight bytes by unpacking.
void glyphen_sse2(int x, int y, const uint8_t* bits, int farbe, int n) {
  __m128i g;
  unsigned leer;
  if (!mitten_drin(x, y, bits, farbe, n, &g, &leer)) return;
  __m128i farben = _mm_set1_epi8(static_cast<char>(farbe & 0x0F));
  __m128i oben8 = _mm_unpacklo_epi8(g, g), unten8 = _mm_unpackhi_epi8(g, g);              // each byte twice
  __m128i z0 = _mm_unpacklo_epi16(oben8, oben8), z4 = _mm_unpackhi_epi16(oben8, oben8);  // four times
  __m128i z8 = _mm_unpacklo_epi16(unten8, unten8), z12 = _mm_unpackhi_epi16(unten8, unten8);
  int oben_leer = (leer & 0x0003) == 0x0003, unten_leer = (leer & 0xF000) == 0xF000;
  uint8_t* p = &grafik_flaeche[y][x];
  for (int i = 0; i < n; ++i, p += 8) {  // eight times: one pair of rows
    if (!oben_leer) zeilenpaar_sse2(p, _mm_unpacklo_epi32(z0, z0), farben);
    zeilenpaar_sse2(p + 2 * GRAFIK_BREITE, _mm_unpackhi_epi32(z0, z0), farben);
    zeilenpaar_sse2(p + 4 * GRAFIK_BREITE, _mm_unpacklo_epi32(z4, z4), farben);
    zeilenpaar_sse2(p + 6 * GRAFIK_BREITE, _mm_unpackhi_epi32(z4, z4), farben);
    zeilenpaar_sse2(p + 8 * GRAFIK_BREITE, _mm_unpacklo_epi32(z8, z8), farben);
    zeilenpaar_sse2(p + 10 * GRAFIK_BREITE, _mm_unpackhi_epi32(z8, z8), farben);
    if (!unten_leer) {
      zeilenpaar_sse2(p + 12 * GRAFIK_BREITE, _mm_unpacklo_epi32(z12, z12), farben);
      zeilenpaar_sse2(p + 14 * GRAFIK_BREITE, _mm_unpackhi_epi32(z12, z12), farben);
    }
  }
  grafik_stand += static_cast<unsigned>(n);
}

#if defined(__x86_64__) || defined(__i386__)
#define GLYPHEN_AVX2 1

// As zeilenpaar_sse2, with the mask ready (0xFF where a bit is set).
[[gnu::target("avx2")]] inline void zeilenpaar_avx2(uint8_t* oben, __m128i maske, __m128i farben) {
  __m128i z = zeilenpaar_lesen(oben);
  z = _mm_blendv_epi8(z, farben, maske);
  zeilenpaar_schreiben(oben, z);
}

// One cell from the masks of its rows 0-3, 4-7, 8-11 and 12-15.
[[gnu::target("avx2")]] inline void zelle_avx2(uint8_t* z, __m256i m0, __m256i m4, __m256i m8, __m256i m12,
                                               __m128i farben, int oben_leer, int unten_leer) {
  if (!oben_leer) zeilenpaar_avx2(z, _mm256_castsi256_si128(m0), farben);
  zeilenpaar_avx2(z + 2 * GRAFIK_BREITE, _mm256_extracti128_si256(m0, 1), farben);
  zeilenpaar_avx2(z + 4 * GRAFIK_BREITE, _mm256_castsi256_si128(m4), farben);
  zeilenpaar_avx2(z + 6 * GRAFIK_BREITE, _mm256_extracti128_si256(m4, 1), farben);
  zeilenpaar_avx2(z + 8 * GRAFIK_BREITE, _mm256_castsi256_si128(m8), farben);
  zeilenpaar_avx2(z + 10 * GRAFIK_BREITE, _mm256_extracti128_si256(m8, 1), farben);
  if (!unten_leer) {
    zeilenpaar_avx2(z + 12 * GRAFIK_BREITE, _mm256_castsi256_si128(m12), farben);
    zeilenpaar_avx2(z + 14 * GRAFIK_BREITE, _mm256_extracti128_si256(m12, 1), farben);
  }
}

// Pixel k of a row is bit 7 - k of its byte, four rows long: loaded from
// memory, which costs one step less than building it.
alignas(32) constexpr uint8_t pixelbits[32] = {
    0x80, 0x40, 0x20, 0x10, 8, 4, 2, 1, 0x80, 0x40, 0x20, 0x10, 8, 4, 2, 1,
    0x80, 0x40, 0x20, 0x10, 8, 4, 2, 1, 0x80, 0x40, 0x20, 0x10, 8, 4, 2, 1,
};

// The masks of the rows r to r + 3 of the glyph g2 (in both halves): 0xFF
// where a bit is set. je_acht picks each row's byte eight times.
[[gnu::target("avx2")]] inline __m256i vier_masken_avx2(__m256i g2, __m256i je_acht, __m256i bit, char r) {
  __m256i zeilen = _mm256_shuffle_epi8(g2, _mm256_add_epi8(je_acht, _mm256_set1_epi8(r)));
  return _mm256_cmpeq_epi8(_mm256_and_si256(zeilen, bit), bit);
}

// Processors with AVX2, about a fifth faster: four rows' masks in one
// register from one shuffle, and a blend instead of three logic steps.
[[gnu::target("avx2")]] void glyphen_avx2(int x, int y, const uint8_t* bits, int farbe, int n) {
  __m128i g;
  unsigned leer;
  if (!mitten_drin(x, y, bits, farbe, n, &g, &leer)) return;
  __m256i g2 = _mm256_broadcastsi128_si256(g);
  const __m256i bit = _mm256_load_si256(reinterpret_cast<const __m256i*>(pixelbits));
  // Rows 0 to 3, each byte eight times: the low half the first pair, the high half the second.
  const __m256i je_acht = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2,
                                           3, 3, 3, 3, 3, 3, 3, 3);
  __m256i m0 = vier_masken_avx2(g2, je_acht, bit, 0), m4 = vier_masken_avx2(g2, je_acht, bit, 4);
  int oben_leer = (leer & 0x0003) == 0x0003, unten_leer = (leer & 0xF000) == 0xF000;
  __m256i m8 = vier_masken_avx2(g2, je_acht, bit, 8);
  __m256i m12 = unten_leer ? _mm256_setzero_si256() : vier_masken_avx2(g2, je_acht, bit, 12);
  __m128i farben = _mm_set1_epi8(static_cast<char>(farbe & 0x0F));
  uint8_t* p = &grafik_flaeche[y][x];
  if (n == 1) {  // the usual case, without the loop: a tenth faster
    zelle_avx2(p, m0, m4, m8, m12, farben, oben_leer, unten_leer);
  } else {
    for (int i = 0; i < n; ++i, p += 8) zelle_avx2(p, m0, m4, m8, m12, farben, oben_leer, unten_leer);
  }
  grafik_stand += static_cast<unsigned>(n);
}
#endif
#endif

// The fastest way this processor has, found once at start. Until then (a
// glyph painted while the program's statics are still being set up) SSE2.
int schnellster_weg() {
#if defined(GLYPHEN_AVX2)
  __builtin_cpu_init();  // may run before the library's own initialisation
  return __builtin_cpu_supports("avx2") ? 2 : 1;
#elif defined(GLYPHEN_SSE2)
  return 1;
#else
  return 0;
#endif
}
const int glyphen_weg = schnellster_weg();

}  // namespace

void glyphen8x16(int x, int y, const uint8_t* bits, int farbe, int n) {
#if defined(GLYPHEN_AVX2)
  if (glyphen_weg != 2) [[unlikely]]
    return glyphen_sse2(x, y, bits, farbe, n);
  glyphen_avx2(x, y, bits, farbe, n);
#elif defined(GLYPHEN_SSE2)
  glyphen_sse2(x, y, bits, farbe, n);
#else
  glyphen8x16_am_rand(x, y, bits, farbe, n);
#endif
}

int glyphen8x16_wege() { return schnellster_weg(); }

void glyphen8x16_auf_weg(int weg, int x, int y, const uint8_t* bits, int farbe, int n) {
#if defined(GLYPHEN_AVX2)
  if (weg == 2 && glyphen8x16_wege() == 2) return glyphen_avx2(x, y, bits, farbe, n);
#endif
#if defined(GLYPHEN_SSE2)
  if (weg == 1) return glyphen_sse2(x, y, bits, farbe, n);
#endif
  (void)weg;
  glyphen8x16_am_rand(x, y, bits, farbe, n);
}

void line(int x1, int y1, int x2, int y2) {
  if (y1 == y2) {
    waagrecht(std::min(x1, x2), std::max(x1, x2), y1);
    return;
  }
  // Bresenham's method for all directions, both ends included. From (0,0) to (3,1) fehler starts
  // at 3 - 1 = 2 and the pixels are (0,0), (1,0), (2,1), (3,1).
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int fehler = dx + dy;
  for (;;) {
    putpixel(x1, y1, farbe);
    if (x1 == x2 && y1 == y2) break;
    // Taken before either test, because the first step changes fehler and the second must still
    // judge the old value.
    int e2 = 2 * fehler;
    if (e2 >= dy) {
      fehler += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      fehler += dx;
      y1 += sy;
    }
  }
}

void rectangle(int links, int oben, int rechts, int unten) {
  line(links, oben, rechts, oben);
  line(links, unten, rechts, unten);
  line(links, oben, links, unten);
  line(rechts, oben, rechts, unten);
}

void bar(int links, int oben, int rechts, int unten) { fuellen(links, oben, rechts, unten, fuellfarbe); }

void bar3d(int links, int oben, int rechts, int unten, int tiefe, int mit_deckel) {
  // Sorted first, because the depth is drawn from the right and upper edges.
  if (links > rechts) std::swap(links, rechts);
  if (oben > unten) std::swap(oben, unten);
  // The area comes before the outline, which it would otherwise cover.
  bar(links, oben, rechts, unten);
  rectangle(links, oben, rechts, unten);
  if (tiefe <= 0) return;
  // The depth rises by three quarters of its width: 8 to the right, 6 up.
  int hoch = tiefe * 3 / 4;
  line(rechts, unten, rechts + tiefe, unten - hoch);
  line(rechts + tiefe, unten - hoch, rechts + tiefe, oben - hoch);
  if (mit_deckel) {
    line(links, oben, links + tiefe, oben - hoch);
    line(links + tiefe, oben - hoch, rechts + tiefe, oben - hoch);
    line(rechts, oben, rechts + tiefe, oben - hoch);
  }
}

// ---- 6. pictures of the surface

unsigned imagesize(int links, int oben, int rechts, int unten) {
  // Both corners count, so 0 to 7 is 8 pixels. getimage needs a buffer of this size for the same
  // rectangle.
  return bild_groesse(std::abs(rechts - links) + 1, std::abs(unten - oben) + 1);
}

void getimage(int links, int oben, int rechts, int unten, void* bild) {
  if (links > rechts) std::swap(links, rechts);
  if (oben > unten) std::swap(oben, unten);
  uint8_t* b = static_cast<uint8_t*>(bild);
  int breite = rechts - links + 1, hoehe = unten - oben + 1;
  unsigned zeilenbytes = bild_zeilenbytes(breite);
  bild_kopf_schreiben(b, breite, hoehe);
  for (int y = 0; y < hoehe; ++y) {
    uint8_t* ziel = b + BILD_KOPF + y * zeilenbytes;
    int py = oben + y;
    if (static_cast<unsigned>(py) < GRAFIK_HOEHE && links >= 0 && rechts < GRAFIK_BREITE) {
      zeile_packen(&grafik_flaeche[py][links], ziel, breite);  // the row lies wholly on the screen
    } else {
      // Cleared first, since the loop writes only pixels that are not 0.
      std::memset(ziel, 0, zeilenbytes);
      for (int x = 0; x < breite; ++x) {
        int f = getpixel(links + x, py);
        if (f) bild_pixel_setzen(b, breite, x, y, f);
      }
    }
  }
}

void putimage(int x0, int y0, const void* bild, int op) {
  const uint8_t* b = static_cast<const uint8_t*>(bild);
  int breite = bild_breite(b), hoehe = bild_hoehe(b);
  // An image larger than the screen in either direction is not drawn at all; smaller ones are
  // clipped.
  if (breite > GRAFIK_BREITE || hoehe > GRAFIK_HOEHE) return;
  unsigned zeilenbytes = bild_zeilenbytes(breite);
  for (int y = 0; y < hoehe; ++y) {
    int py = y0 + y;
    if (static_cast<unsigned>(py) >= GRAFIK_HOEHE) continue;
    const uint8_t* quelle = b + BILD_KOPF + y * zeilenbytes;
    uint8_t* zeile = grafik_flaeche[py];
    // Only a plain copy can skip reading the old pixels, and the unpacking does not clip, so the
    // row must fit in width.
    if (op == COPY_PUT && x0 >= 0 && x0 + breite <= GRAFIK_BREITE) {
      zeile_entpacken(quelle, zeile + x0, breite);
      continue;
    }
    for (int x = 0; x < breite; ++x) {
      int px = x0 + x;
      if (static_cast<unsigned>(px) >= GRAFIK_BREITE) continue;
      int neu = bild_pixel(b, breite, x, y);
      uint8_t& alt = zeile[px];
      switch (op) {
        // Drawing twice restores the background: 5 with 3 gives 6, and 6 with 3 gives 5 again.
        case XOR_PUT: neu ^= alt; break;
        case OR_PUT: neu |= alt; break;
        case AND_PUT: neu &= alt; break;
        // Inverts the image and ignores the background: 3 becomes 12.
        case NOT_PUT: neu = ~neu & 0x0F; break;
        default: break;
      }
      alt = static_cast<uint8_t>(neu);
    }
  }
  ++grafik_stand;
}

// ---- 7. text

void settextstyle(int font, int r, int g) {
  schrift = font == TRIPLEX_FONT ? TRIPLEX_FONT : DEFAULT_FONT;
  richtung = r == VERT_DIR ? VERT_DIR : HORIZ_DIR;
  // The size indexes triplex_massstab, so the clamp also keeps that access in range.
  groesse = std::clamp(g, 1, 10);
}

void outtextxy(int x, int y, const char* text) {
  int n = static_cast<int>(std::strlen(text));
  if (schrift == DEFAULT_FONT) {
    int seite = 8 * groesse;
    for (int i = 0; i < n; ++i) {
      unsigned char c = static_cast<unsigned char>(text[i]);
      if (richtung == VERT_DIR)
        zeichen8x8(x, y + (n - 1 - i) * seite, c, groesse, 1);
      else
        zeichen8x8(x + i * seite, y, c, groesse, 0);
    }
    return;
  }
  double gesamt = triplex_breite(text), entlang = 0, f = triplex_massstab[groesse];
  for (int i = 0; i < n; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    zeichen_triplex(x, y, entlang, gesamt, c);
    entlang += (triplex_index[c].rechts - triplex_index[c].links) * f;
  }
}

// Measured along the text whatever the direction; for vertical text it is the height taken up.
int textwidth(const char* text) {
  if (schrift == DEFAULT_FONT) return static_cast<int>(std::strlen(text)) * 8 * groesse;
  return static_cast<int>(std::lround(triplex_breite(text)));
}

int textheight(const char*) {
  if (schrift == DEFAULT_FONT) return 8 * groesse;
  // The line is 32 font units high, matching the offset of 16 in zeichen_triplex: 16 pixels at
  // size 1, 32 at size 3.
  return static_cast<int>(std::lround(32 * triplex_massstab[groesse]));
}
