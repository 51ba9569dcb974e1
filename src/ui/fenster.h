// Old module: WINDOW12.
// The window store. Every dialog, list and table is a text window: a cell
// rectangle filled with a background colour, optionally framed and shadowed,
// and printed with fixed texts from the window-text file. Opening a window
// saves the pixels beneath it and its shadow and closing puts them back; the
// saved pixels go to the swap file "winsppl" in the work directory, each
// window's 16-pixel strips and shadow strips together in its slot, in one
// write and one read (none when the window closed is the one opened last:
// the transfer buffer still holds its save). The file is made by the first
// window of a run and stays open until the end; a run that draws none (the
// commands without a window) makes no swap file. The same strips save the
// whole screen and single rows.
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
extern long ges_bs_bytes;           // 30 such strips: the most a window's rows take
extern unsigned shadow1_bytes;      // image size of a 16 x 480 strip (the longest right shadow)
extern unsigned shadow2_bytes;      // image size of a 640 x 16 strip (the longest bottom shadow)
// Transfer buffer of the window swap: one window's strips and shadow strips
// back to back (a slot of "winsppl"); made at the first window.
extern unsigned char* actfnr_ptr;
extern unsigned char* bspptr;       // strip buffer of the whole-screen save
extern unsigned char* scr_v0;       // row 0 or row 1
extern unsigned char* scr_v;        // row 29

// The predefined windows, numbered 1 to 44 in the order fenster_festlegen
// defines them, each with the number of the text block it opens with; the
// old names are given beside them. The reserve windows keep their places so
// that the numbers of the others stay as they are.
constexpr int fenster_hauptschirm = 1, text_hauptschirm = 1;  // the main screen (hwndw, text block 1)
constexpr int fenster_spieltagdruck = 2, text_spieltagdruck = 2;  // the options of a match day's print (window2, text block 2)
constexpr int fenster_einfuegen = 3, text_einfuegen = 4;  // choosing the match day to insert before (window4, text block 4)
constexpr int fenster_neue_staffel = 4, text_neue_staffel = 5;  // the keys while a league is created (window5, text block 5)
constexpr int fenster_blaettern_hilfe = 5, text_blaettern_hilfe = 6;  // the keys of the match-day overview (F1) (window6, text block 6)
constexpr int fenster_steuerzeichen3 = 6, text_steuerzeichen3 = 7;  // page 3 of the control-code editor (window7, text block 7)
constexpr int fenster_eingabe_hilfe = 7, text_eingabe_hilfe = 9;  // the keys of the match-day entry (F1) (window9, text block 9)
constexpr int fenster_wertungsregeln = 8, text_wertungsregeln = 10;  // the league's rule profile (window10, text block 10)
constexpr int fenster_loeschen = 9, text_loeschen = 11;  // choosing the match day to delete (window11, text block 11)
constexpr int fenster_tabelle = 10, text_tabelle = 14;  // the table window (window14, text block 14)
constexpr int fenster_vortag = 11, text_vortag = 15;  // the previous match day (window15, text block 15)
constexpr int fenster_alle_spieltage = 12, text_alle_spieltage = 16;  // the options of the print of all match days (window16, text block 16)
constexpr int fenster_start = 13, text_start = 17;  // the start window (window17, text block 17)
constexpr int fenster_spieltagmenue = 14, text_spieltagmenue = 19;  // the match-day menu (window19, text block 19)
constexpr int fenster_druckmenue = 15, text_druckmenue = 20;  // the print menu (window20, text block 20)
constexpr int fenster_statistikmenue = 16, text_statistikmenue = 22;  // the statistics menu (window22, text block 22)
constexpr int fenster_zeit = 17, text_zeit = 23;  // setting the time (window23, text block 23)
constexpr int fenster_platzierung = 18, text_platzierung = 24;  // placings and form (window24, text block 24)
constexpr int fenster_kalender = 19, text_kalender = 25;  // the calendar (window25, text block 25)
constexpr int fenster_datum = 20, text_datum = 27;  // setting the date (window27, text block 27)
constexpr int fenster_torschuetzen = 21, text_torschuetzen = 28;  // the goals of a team (window28, text block 28)
constexpr int fenster_verwarnungen = 22, text_verwarnungen = 29;  // the cautions of a team (window29, text block 29)
constexpr int fenster_torarten = 23, text_torarten = 30;  // the goal types (window30, text block 30)
constexpr int fenster_spielernamen = 24, text_spielernamen = 31;  // the keys of the player-name entry (window31, text block 31)
constexpr int fenster_tore_hilfe = 25, text_tore_hilfe = 32;  // the keys of the goal and caution entry (F1) (window32, text block 32)
constexpr int fenster_spielerliste = 26, text_spielerliste = 33;  // a team's player list (window33, text block 33)
constexpr int fenster_korrekturmenue = 27, text_korrekturmenue = 34;  // the correction menu (window34, text block 34)
constexpr int fenster_staffeltafel = 28, text_staffeltafel = 35;  // the league panel of the main screen (window35, text block 35)
constexpr int fenster_steuerzeichen1 = 29, text_steuerzeichen1 = 36;  // page 1 of the control-code editor (the whole screen) (window36, text block 36)
constexpr int fenster_adressen_tasten = 30, text_adressen_tasten = 37;  // the keys of the address and date tables (F1) (window37, text block 37)
constexpr int fenster_schriftart = 31, text_reserve38 = 38;  // the letter's font menu (F7), opened with the letter's text block 57 (window38); its own text block 38 is empty
constexpr int fenster_steuerzeichen2 = 32, text_steuerzeichen2 = 39;  // page 2 of the control-code editor (the whole screen) (window39, text block 39)
constexpr int fenster_brief_tasten = 33, text_reserve40 = 40;  // the letter's keys (F1), opened with the letter's text block 56 (window40); its own text block 40 is empty
constexpr int fenster_dateiwahl = 34, text_dateiwahl = 43;  // the file selector (window43, text block 43)
constexpr int fenster_druckertyp = 35, text_druckertyp = 45;  // the printer-type question (window45, text block 45)
constexpr int fenster_treiberliste = 36, text_treiberliste = 46;  // the list of driver files (window46, text block 46)
constexpr int fenster_beenden = 37, text_beenden = 47;  // the quit question (window47, text block 47)
constexpr int fenster_hauptmenue_hilfe = 38, text_hauptmenue_hilfe = 48;  // the main menu's keys (F1) (window48, text block 48)
constexpr int fenster_alle_tasten = 39, text_alle_tasten = 49;  // the keys of the options of the print of all match days (F1) (window49, text block 49)
constexpr int fenster_treibermenue = 40, text_treibermenue = 50;  // the printer-driver menu (window50, text block 50)
constexpr int fenster_druck_tasten = 41, text_druck_tasten = 51;  // the keys of the match-day print's options (F1) (window51, text block 51)
constexpr int fenster_urteile = 42, text_urteile = 52;  // the league's decisions (window 42, the one after the fixed order; text block 52)
constexpr int fenster_regeln_hilfe = 43, text_regeln_hilfe = 53;  // the rule profiles explained, F1 (window 43, text block 53)
constexpr int fenster_urteile_hilfe = 44, text_urteile_hilfe = 54;  // the decisions' keys explained, F1 (window 44, text block 54)
constexpr int text_reserve41 = 41;  // text block 41, of no window
constexpr int text_einfuegen_vor = 12;  // text block 12: fenster_einfuegen as it chooses where to insert

void W_MEM();   // text tables and the shadow strips' sizes; writes no file
int VGR(int ozl, int uzl, int lsp, int rsp, int attr1, int attr2);  // defines the next window; its number
void VMEM();    // the strips' sizes, all slots free; writes no file
void fenster_festlegen();  // the 44 VGR calls in their fixed order
// Loads the window texts; on failure shows why and returns 0 with the old texts kept.
int lade_fenstertexte();

void VWOPEN(int f_nummer, int txt_nummer);
void VWCLOSE(int f_nummer);
// A window with its text block open until a key, then closed (the help and key windows).
void fenster_bis_taste(int f_nummer, int txt_nummer);

void save_scr();  // whole screen to "bspptr_1"
void load_scr();
void save_zl0();  // row 0 into scr_v0
void load_zl0();
void save_zl1();  // row 1 into scr_v0 (the same buffer as row 0)
void load_zl1();
void s_scrinh();  // row 29 into scr_v
void p_scrinh();

[[noreturn]] void end_prog();  // fatal end of the window store (exit status 1)
void arbeitsdateien_entfernen();  // removes the swap and screen files this run made (at the end)
