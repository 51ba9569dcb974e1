// Key codes as InChar delivers them with kind 0 (control and extended keys),
// and the captions screens show on their key buttons. Code and kind belong
// together: code 72 with kind 1 is the letter H, with kind 0 the Up key.
#pragma once

constexpr int K_BS = 8;       // Backspace
constexpr int K_TAB = 9;
constexpr int K_CR = 13;      // Enter
constexpr int K_SHTAB = 15;   // Shift-Tab
constexpr int K_ESC = 27;
constexpr int K_F1 = 59, K_F2 = 60, K_F3 = 61, K_F4 = 62, K_F5 = 63, K_F6 = 64, K_F7 = 65;
constexpr int K_HOME = 71;
constexpr int K_UP = 72;
constexpr int K_PGUP = 73;
constexpr int K_LEFT = 75;
constexpr int K_RIGHT = 77;
constexpr int K_END = 79;
constexpr int K_DOWN = 80;
constexpr int K_PGDN = 81;
constexpr int K_INS = 82;
constexpr int K_DEL = 83;
constexpr int K_ALT_W = 17, K_ALT_E = 18, K_ALT_T = 20, K_ALT_P = 25, K_ALT_S = 31, K_ALT_D = 32;
constexpr int K_ALT_F = 33, K_ALT_G = 34, K_ALT_H = 35, K_ALT_L = 38, K_ALT_Z = 44, K_ALT_X = 45;
constexpr int K_ALT_V = 47, K_ALT_B = 48;
constexpr int K_ALT_1 = 120, K_ALT_2 = 121;

// The caption of a kind-0 key on its key button ("Esc", "Pg_Up", "Alt-E" ...);
// nullptr for a key without one.
const char* tasten_text(int code);
