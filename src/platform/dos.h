// The DOS file services. The program sees DOS paths ("C:\LIGEN\KREIS94.STL");
// drives are host directories (C: is the start directory unless mapped
// otherwise). Each path component is cut to 8.3 and upper-cased as DOS does,
// then found on the host case-insensitively: the exact upper-case name first,
// else the alphabetically first host name that matches. New names are
// created in upper case. Two drives are the program's own and never seen by
// the user: the private work directory (made at start-up under $TMPDIR and
// removed at every exit) and the installed data directory.
//
// Every call returns 1 for success and 0 for failure, and a failure leaves
// the DOS error number in dos_fehler. A host I/O error (a device that is not
// ready) goes through the critical-error hook and fails the call with 2.
////
// This one interface is kept in five files, in the order of its sections:
//   1. error numbers, the critical-error hook, injected faults   dos_stoerung.cpp
//   2. start and end, the work directory and its files           dos_arbeit.cpp
//   3. files: handles, read, write, seek, the league's lock      dos_dateien.cpp
//   4. names and paths: drives, directories, 8.3, data files     dos_pfade.cpp
//   5. directory search                                          dos_suche.cpp
// (dos_intern.h is what they share among themselves.)
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// ---- 1. errors and injected faults ----------------------------------------

extern int dos_fehler;  // DOS error number of the last failed call

// DOS error numbers the program shows.
constexpr int DOSF_DATEI = 2;          // file not found
constexpr int DOSF_PFAD = 3;           // path not found
constexpr int DOSF_ZUVIELE = 4;        // too many open files
constexpr int DOSF_SCHREIBSCHUTZ = 5;  // write-protected
constexpr int DOSF_ZUGRIFF = 6;        // access denied (or a bad handle)
constexpr int DOSF_SPEICHER = 8;       // not enough space
constexpr int DOSF_LAUFWERK = 15;      // no such drive
constexpr int DOSF_ANDERES_GERAET = 17;  // a rename to another drive
constexpr int DOSF_KEINE_WEITEREN = 18;  // the directory search found no (more) files
constexpr int DOSF_GETEILT = 32;       // sharing violation: another program has the file
constexpr int DOSF_ALLGEMEIN = 31;     // any other failure

// The critical-error hook; its result is ignored: the call fails with 2.
using kritisch_hook = int (*)(int fehler);
void dos_kritisch_setzen(kritisch_hook h);

// Fault injection for tests: the n-th call of a kind from now fails (n = 1:
// the next), once or from then on. DOS_STOER_VOLL makes writes find a full disk.
constexpr int DOS_STOER_OEFFNEN = 0;   // opening and creating
constexpr int DOS_STOER_SCHREIBEN = 1;
constexpr int DOS_STOER_LESEN = 2;
constexpr int DOS_STOER_VOLL = 3;
constexpr int DOS_STOER_GERAET = 4;    // any file call meets a device that is not ready
// The process ends by SIGKILL at the n-th step of the file calls: the start of
// every call, and each step of dos_ganz_ersetzen (as a power cut or a kill
// would stop it there).
constexpr int DOS_STOER_ABBRUCH = 5;
void dos_stoerung_setzen(int art, int nach, int dauerhaft);
void dos_stoerungen_aus();
// 1 while a fault of this kind is set and has not come yet.
int dos_stoerung_offen(int art);

// ---- 2. start and end, the work directory -----------------------------------

// Start-up: C: and further drives, the work directory, the data directory.
// `programm` is argv[0]; returns 0 with a message on stderr on failure.
int dos_start(const char* programm);
std::string dos_arbeitsverzeichnis();          // host path of the work directory
void dos_ende();                               // removes the work directory (also at exit)
// The DOS path of a work file.
const char* dos_arbeitsdatei(const char* name);

// ---- 3. files ----------------------------------------------------------------

// Open modes; DOS_TEXT drops carriage returns on reading (a read of n bytes
// consumes n bytes of the file and returns the rest) and writes LF as CR LF.
constexpr int DOS_LESEN = 0;
constexpr int DOS_SCHREIBEN = 1;
constexpr int DOS_LESEN_SCHREIBEN = 2;
constexpr int DOS_TEXT = 0x100;

constexpr int DOS_VOM_ANFANG = 0, DOS_VON_HIER = 1, DOS_VOM_ENDE = 2;  // seek origins

int dos_oeffnen(const char* pfad, int modus, int* handle);
int dos_anlegen(const char* pfad, int* handle);  // create or truncate, for reading and writing
int dos_lesen(int handle, void* puffer, unsigned n, unsigned* gelesen);
int dos_schreiben(int handle, const void* puffer, unsigned n, unsigned* geschrieben);
int dos_positionieren(int handle, long abstand, int woher, long* neu);
int dos_laenge(int handle, long* laenge);
int dos_schliessen(int handle);
int dos_loeschen(const char* pfad);
int dos_umbenennen(const char* alt, const char* neu);
int dos_verzeichnis_anlegen(const char* pfad);
// A whole file written anew: the bytes go to a new file beside the old one,
// which they replace only once written whole (the old file stays as it was
// after any failure, and no half-written file is left).
int dos_ganz_ersetzen(const char* pfad, const void* daten, unsigned n);
// Several files so replaced together: all new contents are written beside
// their files first, and only when every one is written whole do they
// replace the old files (one after the other, each in one step); after any
// failure in the writing every old file stays as it was. A file whose
// `daten` is nullptr is removed in that second step (none there is fine).
struct dos_ersatz {
  const char* pfad;
  const void* daten;
  unsigned n;
};
int dos_alle_ersetzen(const dos_ersatz* dateien, int anz);
// Of files so replaced in one folder, a program stopped between the first
// and the last replacement leaves a plan beside the first file; this
// completes it (every file then new) or, when the plan itself was not
// written whole, removes it (every file old). Run before the first file is
// read; 1, or 0 after a DOS error.
int dos_ersetzen_vollenden(const char* erstes);
// The new files dos_ganz_ersetzen left beside pfad when the program was
// stopped while writing one (none is left by any failure it reports); a
// name with wildcards ("*.PRN") clears those of every file it matches.
int dos_reste_entfernen(const char* pfad);
// What was written to an open file is on the disk when this returns 1.
int dos_sichern(int handle);

// An advisory lock on a file, held until dos_sperre_loesen, the next
// dos_sperren or the end of the program, however it ends (the host releases
// it). Another program asking for the same file's lock is refused with
// DOSF_GETEILT. A file system that knows no locks gives 1 without one.
int dos_sperren(const char* pfad);
void dos_sperre_loesen();

// ---- 4. names and paths --------------------------------------------------------

int dos_laufwerk_zuordnen(char laufwerk, const std::string& host_verzeichnis);  // before dos_start
std::string dos_host_laufwerk(char laufwerk);  // host directory of a drive ("" if unmapped)
int dos_datenverzeichnis_setzen(const std::string& host_verzeichnis);  // instead of the one found beside the program
// A data file: in the current directory when it is there (so a user can
// override it), else in the installed data directory. `pfad` has 80 bytes.
void dos_datendatei(const char* name, char* pfad);
// The user's own data folder of the program, drive '&' (as '%' is the
// installed data directory): "tabelle" in $XDG_DATA_HOME when that is an
// absolute path, else in ~/.local/share. 1 when it is there (made first, with
// the folders on its way, when `anlegen` is set); 0 with dos_fehler when
// there is none or it cannot be made. As on every drive, a DOS path on it
// ("&:\IBM.PRN") reaches nothing outside the folder.
int dos_benutzerordner(int anlegen);

int dos_laufwerk();                   // current drive, 0 = A
int dos_laufwerk_setzen(int laufwerk);
int dos_verzeichnis(int laufwerk, char* puffer);  // current directory, no drive, no leading '\' (65 bytes)
int dos_verzeichnis_wechseln(const char* pfad);
int dos_frei(int laufwerk, unsigned long long* bytes);  // free space for the user

// Whether a file is there, asked apart from opening it: a failed open does
// not tell a missing file from one that could not be reached (a device error
// comes back as "file not found" through the critical-error hook). 1 with *da
// 1 or 0 when the host could tell; 0 with dos_fehler when it could not.
int dos_vorhanden(const char* pfad, int* da);

// The DOS path of a host file (a league named on the command line): on the
// drive whose directory holds it, else on the first free letter from D:,
// which is mapped to its directory. 1 with the path in `dos` (80 bytes);
// 0 with dos_fehler when its directory is missing (DOSF_PFAD) or a name on
// the way has no 8.3 form that leads back to it (DOSF_DATEI). After dos_start.
int dos_pfad_von_host(const std::string& host, char* dos);

// The 8.3 form of one path component (upper case, name cut to 8, extension to
// 3); 0 when it is no valid DOS name.
int dos_name83(const std::string& name, std::string* kurz);

// ---- 5. directory search -----------------------------------------------------

constexpr int DOS_ATTR_VERZEICHNIS = 0x10;
// Directory search (find first / find next) with the disk transfer area.
#pragma pack(push, 1)
struct dos_dta {
  uint8_t reserviert[21];  // the search's own state
  uint8_t attribut;        // of the file found
  uint16_t zeit;           // DOS packed time
  uint16_t datum;          // DOS packed date
  uint32_t groesse;        // bytes
  char name[13];           // 8.3 name, NUL-terminated, at byte 30
};
#pragma pack(pop)
static_assert(sizeof(dos_dta) == 43, "the transfer area has the DOS layout");
static_assert(offsetof(dos_dta, name) == 30, "the name lies at byte 30");
int dos_suche_erste(const char* maske, int attribut, dos_dta* dta);  // only names that fit 8.3
int dos_suche_naechste(dos_dta* dta);
