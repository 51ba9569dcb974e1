// Old module: TAB_EXT1 (messages).
// Messages in the message row (row 29): a text with a beep that stands two
// seconds, and the texts of the DOS error numbers.
#pragma once

// A message in the message row: beep, two seconds, then the row is blank again.
void pr_message(const char* str);
// The message row emptied (white, nothing written in it).
void meldezeile_leeren();
// When set, every message of pr_message and pr_error also goes here (code
// page 437): a run without a window tells its messages on the terminal.
extern void (*meldung_mitschreiben)(const char* text);

constexpr int max_mldgnr = 13;       // highest entry of meldung
extern const char* const meldung[max_mldgnr + 1];  // DOS error texts; the last serves every higher number

// The text of an error number: meldung for the DOS numbers 0 to 13, the
// texts of the device errors, of a file another program uses or changed,
// of a file marked read-only and of a save stopped half-way, "DOS-Fehler"
// for every other number.
const char* fehlertext(int fcode);
// The error text of an error number, shown like pr_message.
void pr_error(int fcode);
// A save whose files are in place but could not be flushed to the disk:
// said in the message row (a power cut could still take it back).
void sicherung_unsicher(int fcode);
