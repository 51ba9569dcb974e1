// Old module: TAB_EXT1 (line input).
// Line input in a field, on the 16-pixel and on the 8-pixel grid.
#pragma once

// Line input at the end of a text in a field of str_lgth cells at (tvzl,
// tvsp): characters are added, BS (and Entf) take the last one away; a code
// of tkey (a NUL-terminated set of key codes) ends it. With num = 1 only the
// codes 48 to 59 ('0' to '9', ':' and ';') are characters. color is the
// field's background. The buffer comes back without trailing blanks; the
// result is the key that ended the input.
int string_inp(int tvzl, int tvsp, char* str_buf, int str_lgth, int num, const char* tkey, int color);
// The same on the 8-pixel grid with the 8 x 8 font.
int string_inp8(int tvzl, int tvsp, char* str_buf, int str_lgth, int num, const char* tkey, int color);
