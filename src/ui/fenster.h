// Old module: WINDOW12.
// The window store. Every dialog, list and table is a text window: a cell
// rectangle filled with a background colour, optionally framed and shadowed,
// and printed with fixed texts from the window-text file. Opening a window
// saves the pixels beneath it and closing puts them back; the saved pixels go
// to swap files in the work directory, one 16-pixel strip at a time, so no
// buffer ever holds a whole screen. The same strips save the whole screen
// and single rows.
#pragma once

struct w_struc {
  int OZeile;    // top row
  int UZeile;    // bottom row
  int LSpalte;   // left column
  int RSpalte;   // right column (all inclusive)
  int Attribut;  // background colour
  int S_Attr;    // shadow colour; negative: no shadow
};

constexpr int maxfnr = 60;          // size of the window table
extern w_struc struct1[maxfnr];     // window n uses entry n-1
extern int F_Nr;                    // the next number to hand out, from 1
constexpr int actfnr_max = 6;       // highest open-window slot
extern int actfnr_v[actfnr_max + 1];  // slot: number of an open window, or -1

constexpr int b_anz = 45;           // lines per text block
extern int* z_puf;                  // row of line k of block t at (t-1)*45+k
extern int* sp_puf;                 // its column
extern int* f_puf;                  // its colour
extern int anz_puf[maxfnr];         // lines per block
extern unsigned char* segadr2[maxfnr];  // the block's NUL-terminated lines (flat memory: no offset part)
extern int r_anfzl[maxfnr], r_endzl[maxfnr], r_anfsp[maxfnr], r_endsp[maxfnr];  // frame; all 0: none

extern unsigned bs_bytes;           // image size of a full-width strip of 16 rows
extern long ges_bs_bytes;           // one slot of "winsppl": 30 strips
extern unsigned shadow1_bytes;      // image size of a 16 x 480 strip (right shadow)
extern unsigned shadow2_bytes;      // image size of a 640 x 16 strip (bottom shadow)
extern unsigned char* actfnr_ptr;   // strip buffer of the window swap
extern unsigned char* shadow1_v;    // buffer of the right shadow
extern unsigned char* shadow2_v;    // buffer of the bottom shadow
extern unsigned char* bspptr;       // strip buffer of the whole-screen save
extern unsigned char* scr_v0;       // row 0 or row 1
extern unsigned char* scr_v;        // row 29

// The 41 predefined windows and their text blocks (each text global holds its own suffix).
extern int hwndw, window2, window4, window5, window6, window7, window9, window10, window11, window14, window15,
    window16, window17, window19, window20, window22, window23, window24, window25, window27, window28, window29,
    window30, window31, window32, window33, window34, window35, window36, window37, window38, window39, window40,
    window43, window45, window46, window47, window48, window49, window50, window51;
extern int wtxt1, wtxt2, wtxt4, wtxt5, wtxt6, wtxt7, wtxt9, wtxt10, wtxt11, wtxt14, wtxt15, wtxt16, wtxt17, wtxt19,
    wtxt20, wtxt22, wtxt23, wtxt24, wtxt25, wtxt27, wtxt28, wtxt29, wtxt30, wtxt31, wtxt32, wtxt33, wtxt34, wtxt35,
    wtxt36, wtxt37, wtxt38, wtxt39, wtxt40, wtxt41, wtxt43, wtxt45, wtxt46, wtxt47, wtxt48, wtxt49, wtxt50, wtxt51;

void W_MEM();   // text tables and shadow buffers; creates "shadow1" and "shadow2" at full size
int VGR(int ozl, int uzl, int lsp, int rsp, int attr1, int attr2);  // defines the next window; its number
void VMEM();    // strip buffer; creates "winsppl" with all seven slots
void fenster_festlegen();  // the 41 VGR calls in their fixed order
// Loads the window texts; on failure shows why and returns 0 with the old texts kept.
int lade_fenstertexte();

void VWOPEN(int f_nummer, int txt_nummer);
void VWCLOSE(int f_nummer);
void set_shadow(int f_nummer, int actfnr_index);
void del_shadow(int f_nummer, int actfnr_index);

void save_scr();  // whole screen to "bspptr_1"
void load_scr();
void save_zl0();  // row 0 into scr_v0
void load_zl0();
void save_zl1();  // row 1 into scr_v0 (the same buffer as row 0)
void load_zl1();
void s_scrinh();  // row 29 into scr_v
void p_scrinh();

[[noreturn]] void end_prog();  // fatal end of the window store (exit status 1)
