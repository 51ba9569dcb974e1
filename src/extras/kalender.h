// Old module: TAB_KAL.
// The month calendar: a month's days under their weekdays, the public and
// customary holidays of that month highlighted and listed below it, the
// movable feasts computed from the Easter date of the year shown; Page Down
// and Page Up step a month, across the turn of the year.
#pragma once

// A holiday of the table.
struct f_eing {
  int tag;          // day of the month; -1 ends the table
  int monat;        // month 1-12
  char f_name[21];  // name, code page 437
  int flag;         // 1: listed and highlighted
};

constexpr int anz_f_tage = 15;        // entries of f_tage1, the end mark included
extern f_eing f_tage1[anz_f_tage];    // the holidays; the movable ones of kal_jahr
constexpr int feiertag_lgth = 20;     // width reserved for a name in the holiday list

extern const char* const monat_name[13];  // "JANUAR" ... "DEZEMBER" (index 0: blanks)
extern int tag_monat[13];                 // days of the months 1-12 of kal_jahr
extern int kal_jahr;                      // the year shown
extern long tage_bis_jahr;                // jahrtag: days before 1 January of the year
extern long gesamt_tage;                  // jahrtag: day number of the date from 1 January of year 1
extern int tage_im_jahr;                  // jahrtag: day of the year
extern int W_Tag;                         // jahrtag: weekday, 1 = Monday .. 7 = Sunday
extern int m_anf_tag;                     // weekday (1-7) of the first day of the month shown
extern int m_end_tag;                     // weekday index (0 = Monday) of the day after its last

// Easter Sunday of `jahr` and the movable feasts of f_tage1 that follow from it.
void ostern_tage(int jahr);
// Month lengths and holidays of kal_jahr; today's date into act_*_zahl.
void neue_daten();
// Start of the calendar: today's year, or a date entered first when the
// clock's year lies outside 1990-2050; kal_jahr and its data.
void anf_daten();
// Day of the year, day number and weekday of a date (into the globals above).
void jahrtag(int jahr, int monat, int tag);
// Draws the days and the holidays of month `monat` of kal_jahr, the first day
// on weekday m_anf_tag; sets m_end_tag.
void write_m_kal(int monat);
// "Kalender": the month calendar from today's month on.
void monat_kal();
