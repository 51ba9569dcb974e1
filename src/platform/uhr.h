// The timer tick and the clock. The tick (18.2 times a second, as the PC's
// timer chip gives it) runs the handler in the tick vector, but only at wait
// points: while the program waits for a key, inside every delay and inside
// every busy wait. So a tick never interrupts the program in the middle of
// drawing. With the headless backend time is virtual and advances only by
// the script's `warte` and `vergehen` and by the program's own delays.
#pragma once
#include <cstdint>

using tick_handler = void (*)();

// The tick vector (interrupt 0x1C). Before the program sets its own it holds
// the resident chain's handler, which does nothing here.
tick_handler tick_vektor_lesen();
void tick_vektor_setzen(tick_handler h);

// Interrupts off/on: while off, due ticks wait until they are on again.
void int_sperren();
void int_freigeben();
// A new run in the same process (a fuzz input after one that ended inside a
// tick handler, its interrupts still off): interrupts on, and the ticks due
// so far taken as delivered, so that no backlog of them runs at once.
void uhr_neu_anfangen();

// Delivered ticks since start (every tick counts, whatever its handler does).
unsigned long uhr_tickzahl();

// Microseconds since start: the host's monotonic clock, or the virtual one.
uint64_t uhr_jetzt_us();

// Lets ms milliseconds pass (a wait point); the program's `delay`.
void delay(unsigned ms);

// A device of the platform that wants every tick besides the tick vector
// (the printer port, to finish a command's job); one at a time, nullptr for none.
void uhr_geraet_setzen(void (*geraet)());

// Runs every tick that is due by now (called by the backends at wait points).
void uhr_ticks_ausliefern();

// Time of the next tick, in microseconds since start.
uint64_t uhr_naechster_tick_us();
// The moment tick n falls due, in microseconds since start: n * 65536 /
// 1193180 seconds, exact for any n (a clock that ran for years included).
uint64_t uhr_tick_zeit_us(unsigned long n);

// Headless: virtual time moves on to `bis_us`, running each tick on its way.
void uhr_virtuell_bis(uint64_t bis_us);
void uhr_virtuell_einschalten();  // the clock stands until moved on
int uhr_ist_virtuell();

// Date and time of day as the program sees them: the host's local time at
// start (or the one given on the command line), plus the time run since, plus
// what the program set. Setting never touches the host's clock.
struct uhr_datum_t {
  int jahr, monat, tag, wochentag;  // wochentag 0 = Sunday, as DOS counts
};
struct uhr_zeit_t {
  int stunde, minute, sekunde, hundertstel;
};
void uhr_datum(uhr_datum_t* d);
void uhr_zeit(uhr_zeit_t* z);
int uhr_datum_setzen(const uhr_datum_t& d);  // 1, or 0 for an impossible date
int uhr_zeit_setzen(const uhr_zeit_t& z);    // 1, or 0 for an impossible time
// Start date and time from the command line ("JJJJ-MM-TT", "HH:MM"); 0 if malformed.
int uhr_start_setzen(const char* datum, const char* zeit);

// BIOS tick count since midnight (0040:006C).
unsigned long uhr_bios_ticks();
