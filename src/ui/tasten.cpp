// Captions of the key buttons.
#include "tasten.h"

// Turns the code of a control or extended key into the short caption for its button, by one switch
// without any state. The result is a string literal that nobody frees, or nullptr for a code not
// listed, which a caller must test for. The kind is not passed in, so only kind-0 codes belong
// here: the letter H, also 72, would come back as "Up".
const char* tasten_text(int code) {
  switch (code) {
    case K_BS: return "BS";
    case K_TAB: return "Tab";
    case K_CR: return "CR";
    case K_SHTAB: return "Tab_back";
    case K_ESC: return "Esc";
    case K_F1: return "F1";
    case K_F2: return "F2";
    case K_F3: return "F3";
    case K_F4: return "F4";
    case K_F5: return "F5";
    case K_F6: return "F6";
    case K_F7: return "F7";
    case K_HOME: return "Pos1";
    case K_UP: return "Up";
    case K_PGUP: return "Pg_Up";
    case K_LEFT: return "<-";
    case K_RIGHT: return "->";
    case K_END: return "Ende";
    case K_DOWN: return "Down";
    case K_PGDN: return "Pg_Down";
    case K_INS: return "Einfg";
    case K_DEL: return "Entf";
    case K_ALT_W: return "Alt-W";
    case K_ALT_E: return "Alt-E";
    case K_ALT_T: return "Alt-T";
    case K_ALT_P: return "Alt-P";
    case K_ALT_S: return "Alt-S";
    case K_ALT_D: return "Alt-D";
    case K_ALT_F: return "Alt-F";
    case K_ALT_G: return "Alt-G";
    case K_ALT_H: return "Alt-H";
    case K_ALT_L: return "Alt-L";
    case K_ALT_Z: return "Alt-Z";
    case K_ALT_V: return "Alt-V";
    case K_ALT_B: return "Alt-B";
    case K_ALT_1: return "Alt-1";
    case K_ALT_2: return "Alt-2";
    default: return nullptr;  // Alt-X, the main menu's quit key, has no caption
  }
}
