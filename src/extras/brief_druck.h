// Old module: TAB_BR3.
// The letter's print on DIN A4 through the spool, in one or more copies: the
// text of each page from line 1 to its last line with text, a form feed after
// each page, every font marker sent as the active driver's control code that
// switches its attribute on or off, with a blank where the marker stood.
#pragma once

// The attributes as the job has them switched, 1 while on. One left on
// carries over into the following lines, pages and copies.
extern int undln_flag, fett_flag, schmal_flag, breit_flag, doppel_flag, nlq_flag, umriss_flag, dhoch_flag,
    elite_flag, mikro_flag, hoch_flag, tief_flag;
extern int l_bschr_brfzl[2];        // last line with text of page 1 and 2, -1 for an empty page
extern int anzzl;                   // copies still to print
extern unsigned char drck_buf[76];  // the line being printed

// Alt-D: asks the copies and the pages, builds the job and hands it over.
void drck_dina4_brf();
// The number of copies typed: 1 to 99, anything else 1.
int brf_kopien(const char* eingabe);
// The job of anzzl copies: both pages, page 1 only, page 2 only; 1 when
// built whole, 0 when the printer gave up between pieces.
int write_spool1();
int write_spool2();
int write_spool3();
// The marker at column strsp of drck_buf: a blank and the "on" code when its
// attribute is off, the "off" code and a blank when it is on; a byte below
// 30 that is no marker a blank.
void on_out(int strsp);
