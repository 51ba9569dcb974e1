// Old module: TAB_BR1 (the letter files).
// Letter files (".BRF"): DOS text of the letter's lines from line 0 to the
// last one that holds more than blanks, page 2 included. Each line is written
// without its trailing blanks and ended by CR LF, the last one without a line
// end; font markers are stored as their raw bytes. There is no header: page 2
// begins with the file's 62nd line. Loading cuts what the grid cannot hold
// and says so; it never writes to the file.
#pragma once

constexpr unsigned brf_datei_max = 122 * (76 + 2);  // the longest file a letter gives

// Last line from bis down to von that holds a byte other than blank or NUL; -1 when none.
int brf_letzte_zeile(const unsigned char* text, int von, int bis);
// Last column of line z that holds a byte other than blank or NUL; -1 when none.
int brf_letzte_spalte(const unsigned char* text, int z);

// The file's bytes for the letter in `text` (122 x 76 bytes) into `aus`
// (brf_datei_max bytes); their count, 0 for an empty letter.
unsigned brf_datei_bilden(const unsigned char* text, unsigned char* aus);

// What loading had to change, as bits of brf_lesen's result.
constexpr int brf_zu_breit = 1;     // a line held text beyond column 76
constexpr int brf_zu_lang = 2;      // text after the 122nd line
constexpr int brf_fremde_bytes = 4; // control bytes that are no font marker, read as blanks

// Reading a file piece by piece into a grid of 122 x 76 bytes (blanks at the
// start): every byte goes to the next column of the line, LF starts the next
// line, CR is dropped and Ctrl-Z ends the text, as DOS text files have it.
struct brf_leser {
  unsigned char* text;  // the grid being filled
  int zeile, spalte;    // where the next byte goes
  int aenderungen;      // brf_zu_breit | brf_zu_lang | brf_fremde_bytes
  int zu_ende;          // 1 after Ctrl-Z, or once text was cut behind the last line
};
void brf_lesen_anfangen(brf_leser* l, unsigned char* text);
void brf_lesen(brf_leser* l, const unsigned char* daten, unsigned n);

// A typed letter path is a plain DOS path: an optional drive letter A to Z,
// directories and a file name of 8.3 characters; 1 when `pfad` is one.
int brf_name_gueltig(const char* pfad);
// The typed path in upper case with the extension ".BRF" instead of any other.
void brf_name_normen(char* pfad);

// F3: saves the letter under a name asked in the message row; 1 when written.
int save_brf();
// F2: loads a letter chosen with the file selector; 1 when loaded.
int load_brf();
// Loads the letter file `pfad` (steps after the choice): the text, the
// cursor at the top of the page shown, the name at row 1; 1 when loaded,
// 0 after the message with the letter in memory as it was.
int brf_datei_laden(const char* pfad);
