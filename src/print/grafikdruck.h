// Old module: TAB_GRAF, and the margins before a graphics print of TAB_DRCK.
// The graphics print: a rectangle of the screen is read pixel by pixel,
// every colour becomes an 8 x 8 dot pattern, the dots are scaled and go
// straight to the printer (not through the spool) as bit-image bands of 24
// dot rows, with the graphics slots (34-38) and the printer type of the
// active driver. The user waits until the picture is out.
#pragma once
#include <cstdint>

constexpr int pl_spalten = 1440;     // dot columns of a band in the column layout
constexpr int pl_zeilen = 24;        // dot rows of a band
constexpr int pl_zeilenbytes = 310;  // bytes of a dot row in the raster layout (2480 dots)
constexpr int prn_kopf_max = 10;     // room of the row header

// One band of 24 dot rows in either layout.
union PRINTLINETYPE {
  uint8_t m[pl_spalten][3];              // column layout: a byte per column and sub-band of 8 rows, top row in bit 7
  uint8_t l[pl_zeilen][pl_zeilenbytes];  // raster layout: the bytes of each dot row, leftmost dot in bit 7
};
static_assert(sizeof(PRINTLINETYPE) == 7440, "a band is 7440 bytes");

extern PRINTLINETYPE pl;                  // the band being built
extern int xstart;                        // left edge of the rectangle: every sub-band walks from here
extern int ystart;                        // the screen row the next sub-band starts at
extern int xende, yende;                  // right and bottom edge of the rectangle
extern int maxx;                          // index of the last dot column
extern int hpbytes;                       // data bytes of a raster row: (maxx + 1) / 8 rounded up
extern int platzh_flag;                   // 1 when slot 38 holds a parameter cell: raster layout
extern int prn_lineinit[prn_kopf_max];    // the header sent before each row of graphics data
extern int prn_linecnt;                   // index of its last byte (-1 when it is empty)
constexpr int prn_port = 0;               // the printer port, LPT1
extern int prn_inverse;                   // the invert argument; kept, it changes nothing
extern const uint8_t pat_mask[8];         // 128, 64 ... 1: the bit of dot column i mod 8
extern const uint8_t muster[16][8];       // the dot pattern of each colour, a byte per pattern row

// Prints the screen rectangle (x1, y1) - (x2, y2); xbit and ybit are printer
// dots per screen pixel in tenths (15: one and a half). 1 when the picture
// went out; 0 when it was refused (a message says why: a rectangle off the
// screen or too wide for a band, the printer not ready) or the printer gave
// up on the way ("Druck abgebrochen": what was sent stays, no form feed).
int printmetafile(int x1, int y1, int x2, int y2, int xbit, int ybit, int invert);

// Before a graphics print: the margins 1 and 130 sent through the spool, and
// the wait until they are printed.
void lr_rand();

// The keys of a view that stands until Esc and whose picture F3 prints: the
// screen rectangle (x1, y1) - (x2, y2) at one and a half printer dots a
// pixel across and one down, "Bei der Arbeit..." in the message row
// meanwhile; F3 does nothing while the spool is busy.
void bild_bis_esc(int x1, int y1, int x2, int y2);

// Sends the band in pl as the printer type wants it: type 1 in three passes
// of 8 dot rows, type 2 in one pass of 24, type 3 as 24 raster rows; other
// types nothing. 0 when the printer gave up on the way (message shown).
int prtln();
