// Old module: none (the files whose read failed are new).
// The files the program keeps whose last read failed. Such a file may still
// hold everything the user ever stored in it, while the program holds only
// what it could read (often nothing): written over, it would be lost. So it
// is never replaced until it has been read whole again. The reader of each
// file marks it when a read fails (any error but "certainly missing") and
// clears the mark after a whole read; every save of the file asks here
// first; a screen that edits such a file says so and offers to read it again.
//
// Files are named by the DOS path their reader and their save both use (upper
// and lower case alike); texts are code page 437.
#pragma once

// The file at `pfad` could not be read: `name` is how the screen names it
// ("Adressdatei", "Druckertreiber IBM.PRN"); `lesen` reads the file at the
// path it is given again and gives 1 when it was read whole (having called
// ganz_gelesen), or is nullptr.
void unlesbar_merken(const char* pfad, const char* name, int (*lesen)(const char* pfad));
// The file was read whole, or is certainly not there: it may be replaced again.
void ganz_gelesen(const char* pfad);
// 1 while the file's last read failed.
int ist_unlesbar(const char* pfad);
// "NAME nicht lesbar: Änderungen werden nicht gespeichert", the line a screen
// that edits such a file shows; "" while the file reads.
const char* unlesbar_hinweis(const char* pfad);
// Every mark gone (a test that begins afresh).
void unlesbare_vergessen();
// Asked before every save that replaces the file: 1 when it may be replaced;
// else 0 after a message in the message row, "WAS: NAME nicht lesbar" (`was`
// what is refused, "Adressen nicht gespeichert"), or the line above when
// `was` is nullptr; the row then shows again what it held.
int ersetzen_erlaubt(const char* pfad, const char* was = nullptr);
// The same, and when refused the offer "NAME erneut lesen ? (J/N)": on J the
// file's reader runs. 1 when the file may be replaced (it has now been read whole).
int ersetzen_oder_lesen(const char* pfad, const char* was = nullptr);
