// Old module: TAB_BDOS (text renderer and BIOS wrappers).
// The screen model and the text renderer, with the BIOS wrappers the program
// uses around it. The screen is 640 x 480 pixels in 16 colours, read
// as 80 columns by 30 rows of 8 x 16 cells: cell (zl, sp) starts at
// x = sp * 8, y = zl * 16. Text is painted transparently from the program's
// own glyph table, so a cell is cleared by painting glyph 219 in the
// background colour first.
#pragma once

constexpr int mldg_zl = 29;         // the message row
extern unsigned char chset[4096];   // glyph table: 256 glyphs of 16 rows, bit 7 leftmost
constexpr char ssatz_name[12] = "SSATZ17.SFT";  // the glyph file

// The colours: each is the palette index of its own number (the palette is
// never reprogrammed); there are none for 11 to 13.
constexpr int color0 = 0, color1 = 1, color2 = 2, color3 = 3, color4 = 4, color5 = 5, color6 = 6, color7 = 7,
              color8 = 8, color9 = 9, color10 = 10, color14 = 14, color15 = 15;

extern unsigned char cursor_v[50];  // the pixels under the input cursor

// Reads the glyph file into chset; on failure shows the file name and why
// ("Pfad/Datei nicht gefunden", "Lesefehler") and returns 0.
int lies_zeichensatz();

// Paints glyph Zeichen Wdh times from (bszl, bssp) on; clear bits stay untouched.
void wr_char(int bszl, int bssp, unsigned char Zeichen, int Farbe, int Wdh);
// Paints at most m_sp + 1 characters of m from (zl, sp).
void wr_str(int zl, int sp, int m_sp, int color, const char* m);
// A number in color0: from column sp on, or ending in column letzte_sp.
void wr_zahl(int zl, int sp, int wert);
void wr_zahl_bis(int zl, int letzte_sp, int wert);
// Fills the cell rectangle (rows and columns inclusive) with a colour.
void del_scr(int anf_tvzl, int end_tvzl, int anf_tvsp, int end_tvsp, int attrwert);

// The underline cursor of a 16-pixel cell, and of an 8-pixel row.
void set_cursor(int zl, int sp);
void del_cursor(int zl, int sp);
void set_cursor8(int zl, int sp);
void del_cursor8(int zl, int sp);

// Text through the BIOS (its own font, each cell on black), for the few
// messages that must appear without the glyph table.
void WriteStr(int zl, int sp, int m_sp, int color, const char* m);
void WriteChar(unsigned char Zeichen, int Farbe, int Wdh);
void SetPos(int Zeile, int Spalte);
void Def_Cur(int start, int end);
void trill();  // the bell

// What failed, for whoever started the program from a shell: "tabelle: text"
// on stderr (text in code page 437).
void fehler_ausgeben(const char* text);
