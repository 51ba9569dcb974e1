// Shared set-up of the tests that run program code in this process: the
// platform headless on a virtual clock, drive C: a fresh temporary directory
// holding the tests' window texts, the other data files from the build.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Thrown when a test's script runs out while the program waits for a key.
struct skript_zu_ende {};

// The platform alone: headless, virtual time, drives, surface (once per process).
void plattform_bereit();

// The program's start-up as far as the toolkit goes: tick, glyph table,
// buffers, window store and texts, icons, mouse translation (once per process).
void programm_bereit();

// Before each test: empty surface, no window open, empty keyboard, mouse
// mode 0, no script lines, no faults injected.
void frisch();

// The script lines the next key waits (and wait points) run.
void skript(const std::string& text);

// The text of screen row zl as the screen reader reads it (UTF-8, 80 characters).
std::string schirmzeile(int zl);
// n characters of it from column sp.
std::string schirmtext(int zl, int sp, int n);
// n characters from column sp of a UTF-8 screen line.
std::string zeichen_ab(const std::string& zeile, int sp, int n);

// The message row as it stands while a message of `tun` waits (read at the
// start of its delay, as a script's `schirm` line would).
std::string meldungszeile(const std::function<void()>& tun);

// Every text that stood in the message row while `tun` ran, in order (read
// at each timer tick, so a message standing through a delay is caught), each
// without its trailing blanks; a blank row is not listed.
std::vector<std::string> meldungsfolge(const std::function<void()>& tun);

// The message row's text (UTF-8, after its leading blank) of the DOS error
// that an injected fault of this kind (DOS_STOER_OEFFNEN or DOS_STOER_LESEN)
// gives, as pr_error shows it.
std::string stoerungstext(int art);

// A copy of the whole surface, to compare before and after.
std::vector<uint8_t> flaeche();

// Host path of drive C: and of a fresh empty directory below the test's temp dir.
std::string laufwerk_c();
std::string neues_verzeichnis(const std::string& name);

// Runs the program binary (or another copy of it) headless in a fresh
// directory with the given script; its exit status, stdout and stderr.
struct lauf_ergebnis {
  int status;          // exit status, or 128 + signal
  std::string aus;     // standard output
  std::string fehler;  // standard error
  std::string verzeichnis;  // the directory it ran in (drive C:)
};
// `im_kind` runs in the new process just before the program starts (limits,
// another user). The environment variable TABELLE_PROGRAMM, when set, names
// another build of the program to run instead (to try tests on an old one).
lauf_ergebnis tabelle_laufen(const std::string& skript, const std::vector<std::string>& mehr_argumente = {},
                             const std::string& verzeichnis = "", const std::string& programm = "",
                             const std::function<void()>& im_kind = {});
// Runs a program (the first argument, a path) with its arguments in
// `verzeichnis`, an existing directory; `im_kind` as above.
lauf_ergebnis befehl_laufen(const std::vector<std::string>& argumente, const std::string& verzeichnis,
                           const std::function<void()>& im_kind = {});

// Runs the program as a user without the right to write in its directory
// (the directory and its files read-only; as root, the program runs as the
// user nobody, from a copy with its data files below the tests' temporary
// folder, so that the build folder may lie where nobody cannot enter).
// Screens go to `ausgabe`, a directory the program may write.
lauf_ergebnis schreibgeschuetzt_laufen(const std::string& skript, const std::string& verzeichnis,
                                       const std::string& ausgabe, const std::vector<std::string>& mehr_argumente = {});

std::string datei_lesen(const std::string& pfad);
// The palette indexes of a 640 x 480 picture written by `bild`.
std::vector<uint8_t> png_lesen(const std::string& pfad);
// The lines of a text (each ended by LF), and the characters of a UTF-8 string.
std::vector<std::string> textzeilen(const std::string& text);
size_t zeichenzahl(const std::string& utf8);
// The file written with these bytes, the folders on its way made where missing.
void datei_schreiben(const std::string& pfad, const std::string& inhalt);
