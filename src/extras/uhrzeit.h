// Old module: TAB_EXT3 (the date and time screens).
// Date and time: the DOS-style services over the program's clock, the
// Gregorian month lengths, the entry of a new date and of a new time, and
// the "Zeit/Dat." screen that shows both and starts the entries. Setting the
// date or the time moves the program's own clock (platform/uhr), never the
// host's.
#pragma once

constexpr int min_kal_jahr = 1990;  // first year the date entry and the calendar's start accept
constexpr int max_kal_jahr = 2050;  // last one

// The current date as the calendar last read it (day, month, year).
extern int act_tag_zahl, act_monat_zahl, act_jahr_zahl;

// Reads the date; *wtag is the weekday, 0 = Sunday as DOS counts.
void lies_datum(int* wtag, int* jahr, int* monat, int* tag);
// Sets the date of the program's clock; 1, or 0 for a date the clock refuses.
int setze_datum(int jahr, int monat, int tag);
// Sets the time of the program's clock to stunde:minute:01.00; 1, or 0.
int setze_uhrzeit(int stunde, int minute);
// Reads the time of day (hour and minute).
void lies_uhrzeit(int* stunde, int* minute);

// 1 for a leap year of the Gregorian calendar (every fourth year, but not a
// full century unless it divides by 400), else 0.
int ist_schaltjahr(int jahr);
// Days of a month (1-12) in a year; 0 for a month outside 1-12.
int tage_im_monat(int jahr, int monat);

// The entry of a new date in its own window; it ends only with a valid date
// (1990-2050), which it sets.
void neu_datum();
// The entry of a new time; it ends only with a valid time, which it sets.
void neu_uhrzeit();
// "Zeit/Dat.": the time, weekday and date, F5 sets the time, F6 the date, Esc ends.
void lies_uhr_dat();
