// Old module: TAB_EXT1 (the question and the chooser).
// The J/N question in the message row and the submenu chooser, with the item
// descriptors of the submenus and of the print-option dialogs.
#pragma once

// A submenu item.
struct u_ch {
  signed char key;  // the item's identity ('1', '2' ...); 0 ends the table
  const char* el;   // item text
  int lg;           // its length
  int row, col;     // cell of the item text
  int flag;         // always 1; the chooser does not read it
  int bssp;         // column of the hot letter
  int bcode;        // the hot letter as drawn (low byte)
  int acode;        // the character that chooses the item (compared exactly)
};

// A field of the print-option dialogs.
struct t_ch {
  signed char key;  // the field's identity; 0 ends the table
  char* el;         // the field's text or value buffer
  int lg;           // length
  int row, col;     // cell position
  int auswon;       // non-zero when the field can be selected
  int flag;         // meaning given by the dialog
  int flag_sp;      // meaning given by the dialog
  int type;         // which editor handles the field
};

// A question in the message row, saved first and restored after the
// answer: 1 for J (or j), 0 for N (or n); every other key beeps.
int frage_jn(const char* frage);

// The submenu chooser: items 0..anz of table l, *sel the key of the item to
// start on (and, on return, of the item chosen), h_ausw a help text per item
// shown in the message row. Returns 13 after a hot letter; else the key that
// ended the choice (Enter, Esc, F1, Left, Right).
int ausw_menue2(u_ch* l, int* sel, int anz, const char* const* h_ausw);
