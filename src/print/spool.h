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
