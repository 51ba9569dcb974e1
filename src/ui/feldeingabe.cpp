// Fixed-width field input.
#include "feldeingabe.h"

#include <cstring>

#include "tasteneingabe.h"
#include "textschirm.h"

// Edits a field in place in the caller's buffer, one key per turn of the loop in m_input. The
// buffer is kept padded with blanks, so a blank in the last cell means there is room to insert.
// Changes that shift text are repainted from the cursor on by neu_malen. The insert mode is shared
// by all fields and outlasts a call.
int ins_flag = 0;

namespace {

// Repaints the field from index ab to its end.
void neu_malen(int zl, int sp, const char* buf, int lgth, int ab, int attr) {
  // The old characters are covered with full blocks in the background colour before the text is
  // drawn.
  wr_char(zl, sp + ab, 219, attr, lgth - ab);
  wr_str(zl, sp + ab, lgth - ab - 1, color0, buf + ab);
}

}  // namespace

int m_input(int tvzl, int tvsp, char* str_buf, int str_lgth, int num, const char* tkey, int attr) {
  for (int i = 0; i < str_lgth; ++i)
    if (str_buf[i] == 0) str_buf[i] = ' ';
  int f = 0, code;
  set_cursor(tvzl, tvsp);
  for (;;) {
    int art = InChar(&code);
    // With num = 1 this lets through the digits, ':' and ';'.
    bool im_bereich = num == 1 ? code >= 48 && code <= 59 : code >= 0 && code <= 255;
    // The cursor is taken off before anything is painted and set again at the end of the turn, so
    // an ending key leaves none behind.
    del_cursor(tvzl, tvsp + f);
    if (art == 1 && im_bereich) {
      char c = static_cast<char>(code);
      if (!ins_flag) {
        wr_char(tvzl, tvsp + f, 219, attr, 1);
        wr_char(tvzl, tvsp + f, static_cast<unsigned char>(c), color0, 1);
        str_buf[f] = c;
        if (f < str_lgth - 1) ++f;
      } else if (str_buf[str_lgth - 1] == ' ' && f < str_lgth - 1) {
        // Inserting X at index 1 of "AB   " moves three bytes and gives "AXB  "; only the blank in
        // the last cell is lost.
        std::memmove(str_buf + f + 1, str_buf + f, str_lgth - 1 - f);
        str_buf[f] = c;
        neu_malen(tvzl, tvsp, str_buf, str_lgth, f, attr);
        ++f;
      } else if (str_buf[str_lgth - 1] == ' ') {  // on the last cell: stored, the cursor stays
        str_buf[f] = c;
        neu_malen(tvzl, tvsp, str_buf, str_lgth, f, attr);
      } else {
        trill();  // the field is full
      }
    } else if (code != 0 && std::strchr(tkey, code)) {
      // Code 0 is excluded above because strchr would find it as the NUL that ends tkey.
      break;
    } else {
      switch (code) {  // judged by the code alone, as the old keyboard loop did
        case 8:
          if (f > 0) {
            // The character before the cursor is overwritten by the rest of the field, and the
            // cell freed at the end becomes a blank.
            std::memmove(str_buf + f - 1, str_buf + f, str_lgth - f);
            str_buf[str_lgth - 1] = ' ';
            --f;
            neu_malen(tvzl, tvsp, str_buf, str_lgth, f, attr);
          }
          break;
        case 75:
          if (f > 0) --f;
          break;
        case 77:
          if (f < str_lgth - 1) ++f;
          break;
        case 82:
          ins_flag = !ins_flag;
          break;
        case 83:
          std::memmove(str_buf + f, str_buf + f + 1, str_lgth - 1 - f);
          str_buf[str_lgth - 1] = ' ';
          neu_malen(tvzl, tvsp, str_buf, str_lgth, f, attr);
          break;
        default:
          break;
      }
    }
    set_cursor(tvzl, tvsp + f);
  }
  str_buf[str_lgth] = 0;
  return code;
}
