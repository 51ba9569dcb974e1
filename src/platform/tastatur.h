// The BIOS keyboard buffer: a ring of 16 key words (scan code << 8 | character)
// in the BIOS data area, head word at 0040:001A, tail word at 0040:001C, the
// ring at 0040:001E..003D. One word always stays free, so it holds 15 keys; a
// key that arrives while 15 wait is dropped. Typed keys (from the backends)
// and keys the mouse translation synthesises enter it in arrival order.
#pragma once
#include <cstdint>

constexpr unsigned KBD_KOPF = 0x1A;      // offset of the head word
constexpr unsigned KBD_ENDE = 0x1C;      // offset of the tail word
constexpr unsigned KBD_ANFANG = 0x1E;    // first word of the ring
constexpr unsigned KBD_LETZTES = 0x3C;   // last word of the ring

// Key words the backends deliver (scan code << 8 | character).
constexpr uint16_t TASTE_BS = 0x0E08, TASTE_TAB = 0x0F09, TASTE_ENTER = 0x1C0D, TASTE_ESC = 0x011B;
constexpr uint16_t TASTE_SHIFT_TAB = 0x0F00, TASTE_HOME = 0x4700, TASTE_UP = 0x4800, TASTE_PGUP = 0x4900;
constexpr uint16_t TASTE_LEFT = 0x4B00, TASTE_RIGHT = 0x4D00, TASTE_END = 0x4F00, TASTE_DOWN = 0x5000;
constexpr uint16_t TASTE_PGDN = 0x5100, TASTE_INS = 0x5200, TASTE_DEL = 0x5300;
constexpr uint16_t TASTE_F1 = 0x3B00;    // F1 .. F10 follow with scan codes 59 .. 68
constexpr uint16_t TASTE_ALT_1 = 0x7800, TASTE_ALT_2 = 0x7900;
uint16_t taste_f(int n);                 // F1 .. F10
uint16_t taste_alt(char buchstabe);      // Alt + a letter: its US-layout scan code; 0 if none

// Words of the BIOS data area (segment 0x40), as the program addresses them.
uint16_t bios_wort(unsigned offset);
void bios_wort_setzen(unsigned offset, uint16_t wert);

// The keyboard interrupt: appends a typed key; 0 when the ring was full.
int tastatur_ablegen(uint16_t wort);

// Number of keys waiting.
int tastatur_anzahl();

// Reads the next key word, waiting (a wait point) until there is one.
uint16_t tastatur_lesen();

// 1 when a key waits (the backends look for new input first); never waits.
int tastatur_bereit();

// Empties the ring (tests and start-up).
void tastatur_leeren();

// The Ctrl-Break hook: run on Ctrl-C, Ctrl-Break and SIGINT; the keys
// themselves never enter the ring.
using break_hook = int (*)();
void tastatur_break_setzen(break_hook h);
void tastatur_break();
