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

// The 41 predefined windows, numbered 1 to 41 in the order fenster_festlegen
// defines them, each with its text block (a text global holds its block's
// number); the old names are given beside them. The reserve windows are
// defined so that the numbers of the others stay as they are.
extern int fenster_hauptschirm, text_hauptschirm;  // the main screen (hwndw, text block 1)
extern int fenster_spieltagdruck, text_spieltagdruck;  // the options of a match day's print (window2, text block 2)
extern int fenster_einfuegen, text_einfuegen;  // choosing the match day to insert before (window4, text block 4)
extern int fenster_neue_staffel, text_neue_staffel;  // the keys while a league is created (window5, text block 5)
extern int fenster_blaettern_hilfe, text_blaettern_hilfe;  // the keys of the match-day overview (F1) (window6, text block 6)
extern int fenster_steuerzeichen3, text_steuerzeichen3;  // page 3 of the control-code editor (window7, text block 7)
extern int fenster_eingabe_hilfe, text_eingabe_hilfe;  // the keys of the match-day entry (F1) (window9, text block 9)
extern int fenster_wertungsregeln, text_wertungsregeln;  // the league's rule profile (window10, text block 10)
extern int fenster_loeschen, text_loeschen;  // choosing the match day to delete (window11, text block 11)
extern int fenster_tabelle, text_tabelle;  // the table window (window14, text block 14)
extern int fenster_vortag, text_vortag;  // the previous match day (window15, text block 15)
extern int fenster_alle_spieltage, text_alle_spieltage;  // the options of the print of all match days (window16, text block 16)
extern int fenster_start, text_start;  // the start window (window17, text block 17)
extern int fenster_spieltagmenue, text_spieltagmenue;  // the match-day menu (window19, text block 19)
extern int fenster_druckmenue, text_druckmenue;  // the print menu (window20, text block 20)
extern int fenster_statistikmenue, text_statistikmenue;  // the statistics menu (window22, text block 22)
extern int fenster_zeit, text_zeit;  // setting the time (window23, text block 23)
extern int fenster_platzierung, text_platzierung;  // placings and form (window24, text block 24)
extern int fenster_kalender, text_kalender;  // the calendar (window25, text block 25)
extern int fenster_datum, text_datum;  // setting the date (window27, text block 27)
extern int fenster_torschuetzen, text_torschuetzen;  // the goals of a team (window28, text block 28)
extern int fenster_verwarnungen, text_verwarnungen;  // the cautions of a team (window29, text block 29)
extern int fenster_torarten, text_torarten;  // the goal types (window30, text block 30)
extern int fenster_spielernamen, text_spielernamen;  // the keys of the player-name entry (window31, text block 31)
extern int fenster_tore_hilfe, text_tore_hilfe;  // the keys of the goal and caution entry (F1) (window32, text block 32)
extern int fenster_spielerliste, text_spielerliste;  // a team's player list (window33, text block 33)
extern int fenster_korrekturmenue, text_korrekturmenue;  // the correction menu (window34, text block 34)
extern int fenster_staffeltafel, text_staffeltafel;  // the league panel of the main screen (window35, text block 35)
extern int fenster_steuerzeichen1, text_steuerzeichen1;  // page 1 of the control-code editor (the whole screen) (window36, text block 36)
extern int fenster_reserve37, text_reserve37;  // defined in the fixed order; no feature opens it yet (window37, text block 37)
extern int fenster_reserve38, text_reserve38;  // defined in the fixed order; no feature opens it yet (window38, text block 38)
extern int fenster_steuerzeichen2, text_steuerzeichen2;  // page 2 of the control-code editor (the whole screen) (window39, text block 39)
extern int fenster_reserve40, text_reserve40;  // defined in the fixed order; no feature opens it yet (window40, text block 40)
extern int fenster_dateiwahl, text_dateiwahl;  // the file selector (window43, text block 43)
extern int fenster_druckertyp, text_druckertyp;  // the printer-type question (window45, text block 45)
extern int fenster_treiberliste, text_treiberliste;  // the list of driver files (window46, text block 46)
extern int fenster_beenden, text_beenden;  // the quit question (window47, text block 47)
extern int fenster_hauptmenue_hilfe, text_hauptmenue_hilfe;  // the main menu's keys (F1) (window48, text block 48)
extern int fenster_alle_tasten, text_alle_tasten;  // the keys of the options of the print of all match days (F1) (window49, text block 49)
extern int fenster_treibermenue, text_treibermenue;  // the printer-driver menu (window50, text block 50)
extern int fenster_druck_tasten, text_druck_tasten;  // the keys of the match-day print's options (F1) (window51, text block 51)
extern int fenster_urteile, text_urteile;  // the league's decisions (window 42, the one after the fixed order; text block 52)
extern int fenster_regeln_hilfe, text_regeln_hilfe;    // the rule profiles explained, F1 (window 43, text block 53)
extern int fenster_urteile_hilfe, text_urteile_hilfe;  // the decisions' keys explained, F1 (window 44, text block 54)
extern int text_reserve41;  // text block 41, of no window
extern int text_einfuegen_vor;  // text block 12: fenster_einfuegen as it chooses where to insert

void W_MEM();   // text tables and shadow buffers; creates "shadow1" and "shadow2" at full size
int VGR(int ozl, int uzl, int lsp, int rsp, int attr1, int attr2);  // defines the next window; its number
void VMEM();    // strip buffer; creates "winsppl" with all seven slots
void fenster_festlegen();  // the 44 VGR calls in their fixed order
// Loads the window texts; on failure shows why and returns 0 with the old texts kept.
int lade_fenstertexte();

void VWOPEN(int f_nummer, int txt_nummer);
void VWCLOSE(int f_nummer);
// A window with its text block open until a key, then closed (the help and key windows).
void fenster_bis_taste(int f_nummer, int txt_nummer);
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
