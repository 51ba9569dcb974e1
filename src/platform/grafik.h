// The graphics surface: 640 x 480 pixels of palette indexes 0-15 and the
// drawing operations of the old PC graphics library the program was written
// for, with its behaviour where the program relies on it. The viewport is the
// whole screen with clipping on: pixels outside the surface are never drawn
// and read as colour 0; text in the 8 x 8 default font is clipped a whole
// character at a time, stroked text and images pixel by pixel. The backends in
// anzeige* only present the surface; nothing else writes it.
#pragma once
#include <cstdint>

constexpr int GRAFIK_BREITE = 640;
constexpr int GRAFIK_HOEHE = 480;

// Library constants with their old values.
constexpr int DETECT = 0;          // initgraph: detect the adapter
constexpr int VGA = 9;             // the adapter detected
constexpr int VGAHI = 2;           // 640 x 480, 16 colours
constexpr int grOk = 0;            // graphresult: no error
constexpr int grNotDetected = -2;  // graphresult: no display could be opened
constexpr int EMPTY_FILL = 0;      // fill with colour 0
constexpr int SOLID_FILL = 1;      // fill with the fill colour
constexpr int SOLID_LINE = 0;
constexpr int NORM_WIDTH = 1;
constexpr int DEFAULT_FONT = 0;    // the 8 x 8 bitmap font
constexpr int TRIPLEX_FONT = 1;    // the stroked triplex font
constexpr int HORIZ_DIR = 0;
constexpr int VERT_DIR = 1;        // rotated a quarter turn, reading upwards
constexpr int COPY_PUT = 0;        // putimage operations
constexpr int XOR_PUT = 1;
constexpr int OR_PUT = 2;
constexpr int AND_PUT = 3;
constexpr int NOT_PUT = 4;

extern uint8_t grafik_flaeche[GRAFIK_HOEHE][GRAFIK_BREITE];  // the surface, palette indexes
extern unsigned grafik_stand;            // advances on every change; backends redraw when it moved
extern const uint32_t grafik_palette[16];  // standard VGA colours as 0xRRGGBB

// Opening and closing: initgraph opens the display backend chosen on the
// command line (or in a test) and clears the surface; graphresult reports the
// outcome once and resets it; grapherrormsg gives the reason as text.
void initgraph(int* treiber, int* modus, const char* pfad);
int graphresult();
const char* grapherrormsg(int code);
void setgraphmode(int modus);
void closegraph();
int registerfont(int font);  // makes a compiled-in font available; returns font or -1

int getmaxx();  // 639
int getmaxy();  // 479

void setcolor(int farbe);               // colour of lines, outlines and text
int getcolor();
void setfillstyle(int muster, int farbe);
void setlinestyle(int stil, unsigned muster, int dicke);  // only solid lines are drawn
void cleardevice();                     // whole surface to colour 0

inline void putpixel(int x, int y, int farbe) {
  if (static_cast<unsigned>(x) < GRAFIK_BREITE && static_cast<unsigned>(y) < GRAFIK_HOEHE) {
    grafik_flaeche[y][x] = static_cast<uint8_t>(farbe & 0x0F);
    ++grafik_stand;
  }
}
inline int getpixel(int x, int y) {
  if (static_cast<unsigned>(x) < GRAFIK_BREITE && static_cast<unsigned>(y) < GRAFIK_HOEHE)
    return grafik_flaeche[y][x];
  return 0;
}

// Eight pixels from (x, y) to the right, painted where bit 7 - i of bits is
// set (the rest stays): one row of an 8-pixel glyph, clipped like putpixel.
void punktzeile8(int x, int y, uint8_t bits, int farbe);
// n such rows from (x, y) down, row i from bits[i]: a whole glyph in one call.
void punktzeilen8(int x, int y, const uint8_t* bits, int n, int farbe);
// n copies side by side of a 16-row glyph, the first at (x, y): the text
// cells, the program's most frequent painting. Pixel for pixel what n calls
// punktzeilen8(x + 8 * i, y, bits, 16, farbe) paint, only faster.
void glyphen8x16(int x, int y, const uint8_t* bits, int farbe, int n);
// The ways glyphen8x16 can paint inside the surface on this processor: 0
// only pixel row by pixel row, 1 also with SSE2, 2 also with AVX2. The
// fastest is chosen when the program is loaded.
int glyphen8x16_wege();
// glyphen8x16 painted one given way (0 to glyphen8x16_wege()), for the tests
// that compare each way with the plain painting.
void glyphen8x16_auf_weg(int weg, int x, int y, const uint8_t* bits, int farbe, int n);

void line(int x1, int y1, int x2, int y2);             // both end points drawn
void rectangle(int links, int oben, int rechts, int unten);
void bar(int links, int oben, int rechts, int unten);  // filled, no outline
// Filled front face with outline, and the depth: the top and right side drawn
// back and up by (tiefe, tiefe * 3 / 4); with mit_deckel 0 the top is left open.
void bar3d(int links, int oben, int rechts, int unten, int tiefe, int mit_deckel);

unsigned imagesize(int links, int oben, int rechts, int unten);
void getimage(int links, int oben, int rechts, int unten, void* bild);
// Draws an image at (x, y); an image header claiming more than the screen's
// size draws nothing (such a buffer never came from getimage).
void putimage(int x, int y, const void* bild, int op);

// Text: font DEFAULT_FONT or TRIPLEX_FONT, HORIZ_DIR or VERT_DIR, size 1-10.
// Text is placed by its top-left corner; vertical text reads upwards with the
// top of its block at y, so its first character stands lowest.
void settextstyle(int font, int richtung, int groesse);
void outtextxy(int x, int y, const char* text);
int textwidth(const char* text);
int textheight(const char* text);
