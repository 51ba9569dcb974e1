// Old module: TAB_BR1 (the letter files).
// Letter files (".BRF"): DOS text of the letter's lines from line 0 to the
// last one that holds more than blanks, page 2 included. Each line is written
// without its trailing blanks and ended by CR LF, the last one without a line
// end; font markers are stored as their raw bytes. There is no header: page 2
// begins with the file's 62nd line. Loading cuts what the grid cannot hold
// and says so; it never writes to the file. The steps take the letter and
// its names as arguments and know nothing of the editor.
#pragma once

constexpr unsigned brf_datei_max = 122 * (76 + 2);  // the longest file a letter gives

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

// Saves the letter `text` (122 x 76 bytes) under a name asked in the message
// row; `geladen` is the path of the letter last loaded ("" for none), which
// is written over without a question unless a new name is wanted. 1 when
// written whole; 0 after the message, the file on disk as it was.
int brf_datei_speichern(const unsigned char* text, const char* geladen);
// The file selector for a letter: 1 with the path chosen in `pfad` (82
// bytes); 0 when it was left, or after the message for an empty name.
int brf_datei_waehlen(char* pfad);
// Reads the letter file `pfad` into `text` (122 x 76 bytes), which changes
// only once the file is read whole: 1 with the path completed by the drive
// and directory in `name` (82 bytes) and what the grid could not hold in
// *aenderungen (brf_zu_breit | brf_zu_lang | brf_fremde_bytes, to be said
// with brf_aenderungen_melden); 0 after the message, `text` as it was.
int brf_datei_lesen(const char* pfad, unsigned char* text, char* name, int* aenderungen);
// The messages of what loading had to change (bits as brf_datei_lesen gives them).
void brf_aenderungen_melden(int aenderungen);
