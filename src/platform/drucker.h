// The first parallel port, LPT1: a status byte and "print one character".
// Where the bytes go is chosen on the command line: appended to a file (the
// default is LPT1.OUT in the start directory), piped job by job to a command
// (such as `lp -d QUEUE -o raw`), laid out job by job as a PDF by the printer
// emulator, or a simulated printer whose state the headless script sets,
// which writes what it accepts to a file as well.
#pragma once
#include <string>

#include "../emulation/druckeremulator.h"

// Status bits as the BIOS printer service reports them.
constexpr int DRUCKER_ZEITLIMIT = 0x01;
constexpr int DRUCKER_EA_FEHLER = 0x08;
constexpr int DRUCKER_GEWAEHLT = 0x10;   // on line
constexpr int DRUCKER_PAPIER = 0x20;     // out of paper
constexpr int DRUCKER_FREI = 0x80;       // not busy

// "datei:PFAD", "befehl:CMD", "pdf:PFAD", "sim" or "sim:PFAD"; 0 for anything
// else. For "pdf:" a folder (made when PFAD ends in "/") gets one file per job
// named by the program's date and time; any other PFAD names the first job's
// file, with ".pdf" added when it has not that extension, and later jobs of
// the run get "-2", "-3" ... before the extension.
int drucker_einstellen(const std::string& angabe);

// The language the PDF printer reads the bytes in (the active driver's).
void drucker_sprache_setzen(drucksprache sprache);

// BIOS printer service 2: the status byte.
int drucker_status();

// BIOS printer service 0: prints c when the printer takes it; returns the
// status after the attempt (time-out set when the byte was not taken).
int drucker_zeichen(unsigned char c);

// Service 0 for a run of n bytes, as n calls of drucker_zeichen one after
// the other that stop after the first byte whose status shows a time-out, an
// I/O error, paper out or the printer not selected: *genommen of the bytes
// were taken, and the status after the last attempt is returned. The file
// printer and the job of a command or a PDF take the run whole (a busy
// status never stops them); the simulated printer goes byte by byte, for
// its state changes with every status read and every byte it takes.
int drucker_zeichen_folge(const unsigned char* bytes, unsigned n, unsigned* genommen);

// The simulated printer's state: "bereit", "offline", "papier", "fehler", or
// "belegt N" (busy for the next N status reads); any of them followed by
// "nach N" comes once the printer has taken N more bytes (a fault in the
// middle of a job). 0 for an unknown state.
int drucker_sim_zustand(const std::string& zustand);

// Called on every tick: what the file printer took is written to its file;
// a command or PDF job that has had no byte for two seconds is finished and
// handed to the command or written as a PDF.
void drucker_takt();

// What the printer took so far is in its target when this returns 1: the
// file printer's bytes are written to its file (a command or a PDF gets its
// job after two quiet seconds). 0 when the file could not be written: those
// bytes are lost, the message waits in drucker_meldung, and the printer
// reports an I/O error (not ready) until the file takes bytes again.
int drucker_abgeben();

// A failure of the printer's target not told yet (a file or a PDF that could
// not be written, a command that failed), in CP437: 1 with the text in `text`
// (`groesse` bytes), which is then taken; 0 when there is none.
int drucker_meldung(char* text, unsigned groesse);

// For a handler of a signal that ends the program: writes what the file
// printer took to its file, with system calls only.
void drucker_notabgabe();

// Hands over what is pending (at shutdown, or before another target is
// set); a failure on the way is also written to standard error, as there
// may be no screen left to tell it on.
void drucker_ende();
