// Old module: TAB_INP.
// Fixed-width field input with cursor movement and an insert mode.
#pragma once

extern int ins_flag;  // insert mode of m_input (1) or overwrite (0); kept between calls

// Edits a blank-padded field of str_lgth cells at (tvzl, tvsp): characters
// overwrite (or, in insert mode, push the rest right), BS and Entf delete,
// the arrows move, Einfg toggles the mode; a code of tkey ends the input.
// attr is the field's background. The buffer (str_lgth + 1 bytes) comes back
// blank-padded to its full length with a NUL after it; the result is the key
// that ended the input. With num = 1 only the codes 48 to 59 are characters.
int m_input(int tvzl, int tvsp, char* str_buf, int str_lgth, int num, const char* tkey, int attr);
