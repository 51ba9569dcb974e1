// Old module: TAB_POK.
// Cup and friendly matches: per league one page of cup matches and one of
// friendly matches, each a fixed form of 25 rows by 61 columns with a title
// and eight match blocks (a free text line, then home team, away team and the
// two goal counts). Each form lives in a file beside the league file, ".PSP"
// for the cup and ".FSP" for the friendlies, holding exactly the 1525
// characters of the page row after row, without header or line ends. It is
// filled in a small full-screen form editor with fixed input fields and
// printed as a picture of the screen; nothing is computed from it.
#pragma once

constexpr int pokal_zeilen = 25;                           // rows of the form
constexpr int pokal_spalten = 61;                          // columns of a row
constexpr int pokal_bytes = pokal_zeilen * pokal_spalten;  // 1525 characters, the whole file

// The form being edited, row-major: its text (blank outside the input
// fields) and the mask (1 for each cell that may be typed in, else 0). Both
// are filled afresh at every opening.
extern unsigned char pokal_seite[pokal_bytes];
extern unsigned char pokal_maske[pokal_bytes];

// The form editor, flag 1 cup matches, 2 friendly matches: until Esc, which
// saves the form; a save that fails leaves the editor open with the form.
// Over a form file that could not be read it says so below the form,
// offers to read it again, and saves nothing. Tab and Shift-Tab go from
// field to field.
void pokal_fr_inp(int flag);

// Reads the form file of the flag (1 cup, else friendly) into the page and
// sets the mask. A missing file is an empty form (1). A file that cannot be
// read, is short or long, or holds characters a field cannot hold gets a
// message and shows what could be read (0); the file is not touched, and
// one that cannot be read is kept from being replaced until it reads again.
int load_pokal_fr_spiele(int flag);

// Writes the page into the form file of the flag as a whole; 1, or 0 after
// the DOS error text, or while the file could not be read (the old file then
// stays as it was).
int save_pokal_fr_spiele(int flag);

// Form rows ozl-uzl, columns lsp-rsp, shown from screen row tvzl, column
// tvsp: every input-field cell painted white, and its character in black.
void mark_pos(int ozl, int uzl, int lsp, int rsp, int tvzl, int tvsp);
void wr_sppl_scr(int ozl, int uzl, int lsp, int rsp, int tvzl, int tvsp);

// Deletes the character under the editor's cursor: the rest of its field
// moves one cell left, a blank comes in at the field's end. Outside a field
// the bell.
void del_zchn();
