// Old module: TAB_DRCK (the spool and its producers' protocol).
// The print spool shared by the producers (the print features) and the
// consumer in the timer tick. A producer fills the buffer from spool_ptr on,
// then publishes SPOOL_OFF and SP_BYTES and sets SPOOL_ST to 1 last; the tick
// sends the bytes and alone sets SPOOL_ST back to 0.
#pragma once
#include <cstdint>

constexpr uint16_t spool_pgraph = 3750;     // spool size in 16-byte paragraphs
extern uint16_t spoolbyte_max;              // last usable byte index, 59999
extern unsigned char* spool_ptr;            // start of the spool buffer
extern unsigned char* spool_ptr1;           // producer's work pointer
extern unsigned char* SPOOL_SEG;            // the buffer's base, as the consumer addresses it
extern volatile uint16_t SPOOL_OFF;         // next byte the consumer sends, from SPOOL_SEG
extern volatile uint16_t SP_BYTES;          // bytes of the current piece not yet sent
extern volatile uint16_t SPOOL_ST;          // 1 while the consumer owns a piece

// Allocates the spool once at start-up and fills it with blanks; 0 when
// there is no memory.
int spool_einrichten();

// The producers' protocol: start at the buffer's beginning, append, hand the
// piece over; a job larger than the buffer empties it on the way.
void spool_start();            // the work pointer back to the start
void spool_abgabe();           // hands the bytes written over to the tick (returns at once)
// Hands the piece over and waits until it is printed; 1 when the printer can
// go on (the next piece starts at the buffer's beginning), 0 when the job is
// to be given up.
int spool_leeren();
unsigned spool_bytes();        // bytes written since spool_start
// 1 when no print may start now, after the message: a job still prints
// (SPOOL_ST, "Drucker ist beschäftigt"), or no driver is loaded, so that
// its control codes would go out as zero bytes. Every print asks it first.
int spool_beschaeftigt();
// Appends one byte, or a text of n bytes (the work pointer never passes the
// buffer's end).
void spool_byte(unsigned char b);
void spool_text(const char* text, unsigned n);
