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
// ready, a medium that cannot be read) goes through the critical-error hook
// and fails the call with its own number (21, 29), which the program shows.
////
// This one interface is kept in six files, in the order of its sections:
//   1. error numbers, the critical-error hook, injected faults   dos_stoerung.cpp
//   2. start and end, the work directory and its files           dos_arbeit.cpp
//   3. files: handles, read, write, seek, the league's lock      dos_dateien.cpp
//   3b. files replaced whole, their plan, the guard against
//       another program's changes, the save lock, read-only use  dos_ersetzen.cpp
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
constexpr int DOSF_NICHT_BEREIT = 21;  // the drive is not ready (no medium, the device gone)
constexpr int DOSF_EA_FEHLER = 29;     // the device could not read or write (an I/O error)
constexpr int DOSF_GETEILT = 32;       // sharing violation: another program has the file
constexpr int DOSF_ALLGEMEIN = 31;     // any other failure
// Numbers of this program's own, beyond those of DOS:
constexpr int DOSF_GEAENDERT = 90;     // another program changed the file since this one read or wrote it
constexpr int DOSF_NUR_LESBAR = 91;    // the file is marked read-only
constexpr int DOSF_UNVOLLENDET = 92;   // a replacement stopped half-way: the next load of the league completes it

// The critical-error hook; its result is ignored: the call fails with the
// number of the error that happened.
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
// A step of a replacement fails: a new file put in its old one's place, an
// old file removed (dos_alle_ersetzen), with an I/O error.
constexpr int DOS_STOER_ERSETZEN = 6;
// Flushing to the disk fails (a file's or a folder's), with an I/O error.
constexpr int DOS_STOER_SICHERN = 7;
// Closing a written file fails, as a network drive reports a lost write only then.
constexpr int DOS_STOER_SCHLIESSEN = 8;
// Memory asked of dos_belegen is not there.
constexpr int DOS_STOER_SPEICHER = 9;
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
// Memory of `bytes` bytes, as DOS hands out memory blocks; nullptr when
// there is not enough (or an injected fault says so).
void* dos_belegen(unsigned bytes);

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
// Writes all n bytes or fails (a short write counts as a full disk, DOSF_SPEICHER).
int ganz_schreiben(int h, const void* daten, unsigned n);
int dos_positionieren(int handle, long abstand, int woher, long* neu);
int dos_laenge(int handle, long* laenge);
int dos_schliessen(int handle);
int dos_loeschen(const char* pfad);
int dos_umbenennen(const char* alt, const char* neu);
int dos_verzeichnis_anlegen(const char* pfad);
// What was written to an open file is on the disk when this returns 1.
int dos_sichern(int handle);

// An advisory lock on a file, held until dos_sperre_loesen, the next
// dos_sperren or the end of the program, however it ends (the host releases
// it). Another program asking for the same file's lock is refused with
// DOSF_GETEILT. A file system that knows no locks gives 1 without one.
int dos_sperren(const char* pfad);
void dos_sperre_loesen();

// ---- 3b. files replaced whole; the guard; the save lock; read-only use ------

// A whole file written anew: the bytes go to a new file beside the old one,
// which they replace only once written whole (the old file stays as it was
// after any failure, and no half-written file is left).
int dos_ganz_ersetzen(const char* pfad, const void* daten, unsigned n);
// Several files so replaced together: all new contents are written beside
// their files first, and only when every one is written whole do they
// replace the old files (one after the other, each in one step). A file
// whose `daten` is nullptr is removed in that second step (none there is
// fine). The result is what the files are: 1, every file new; 0 with the
// error, every file as it was (a step that fails is undone); 0 with
// DOSF_UNVOLLENDET only when neither the rest nor the undoing could be
// done: the plan below then completes it at the next load, and until then
// nothing more is saved in that folder.
struct dos_ersatz {
  const char* pfad;
  const void* daten;
  unsigned n;
};
int dos_alle_ersetzen(const dos_ersatz* dateien, int anz);
// Of files so replaced in one folder, a program stopped between the first
// and the last replacement leaves a plan beside the first file, naming each
// new file and the file it replaces with the length and checksum of both.
// This completes it (every file then new) when every file it names is
// still exactly the old or the new one; a plan not written whole, or one
// whose files have changed since (another save came after it), is removed
// with its new files, and the files stay as they are. Run before the first
// file is read; 1, or 0 after a DOS error (and DOSF_SCHREIBSCHUTZ while the
// files are only read, when a plan is there).
int dos_ersetzen_vollenden(const char* erstes);
// Whether such a plan lies beside the file (*offen 1), for a reader that
// must not complete it; 0 with dos_fehler when nobody can tell.
int dos_plan_offen(const char* erstes, int* offen);
// The new files dos_ganz_ersetzen left beside pfad when the program was
// stopped while writing one (none is left by any failure it reports); a
// name with wildcards ("*.PRN") clears those of every file it matches.
int dos_reste_entfernen(const char* pfad);
// Files made together that were not there (a new league): all are written
// beside their names first, then given them in order, the last one last; a
// name given meanwhile to the last one fails the call with DOSF_ZUGRIFF.
// After a failure none of them is there; a program stopped on the way
// leaves at most the first ones without the last.
int dos_neu_anlegen(const dos_ersatz* dateien, int anz);

// The guard against another program's changes where the file system gives
// no lock: every file on the user's drives is remembered as this program
// first read it (or found it missing) and as it last wrote it, by length and
// checksum; a replacement, a removal or a write into a file that no longer
// is as remembered fails with DOSF_GEAENDERT and changes nothing.
// Forgetting starts afresh (a league loaded anew).
void dos_staende_vergessen();
// 1 when the file is as remembered (or not remembered at all); 0 with
// DOSF_GEAENDERT when it was changed, or with the error that kept it from
// being read.
int dos_unveraendert(const char* pfad);

// Saves and readers kept apart. Every replacement, removal and write into a
// file of the user's drives holds the folder's save lock while it runs; a
// reader (a check, an export) takes the folder's read lock for as long as
// it reads (until dos_sperre_loesen or the end): it is refused with
// DOSF_GETEILT while a save runs there, and a save waits a moment for the
// readers to finish before it is refused with DOSF_GETEILT.
int dos_lesesperre(const char* pfad);

// Read-only use: while it is on, every call that would change a file on the
// user's drives fails with DOSF_SCHREIBSCHUTZ, and dos_reste_entfernen
// leaves what it finds (the work drive stays writable).
void dos_nur_lesen_setzen(int an);
int dos_nur_lesen();

// A replacement whose new files are in place but whose folder could not be
// flushed to the disk counts as done (the files are new) and is told
// through this hook with the error: a power cut could still take it back.
using sicherung_hook = void (*)(int fehler);
void dos_sicherung_melden_setzen(sicherung_hook h);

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
// The same as the old 32-bit figure (more is told as its highest value):
// 0, or -1 for a drive that cannot be asked.
int diskfree(long* freebytes, int drive);

// Whether a file is there, asked apart from opening it: a failed open does
// not tell a missing file from one that could not be reached (a device error
// comes back as "file not found" through the critical-error hook). 1 with *da
// 1 or 0 when the host could tell; 0 with dos_fehler when it could not.
int dos_vorhanden(const char* pfad, int* da);
// After a failed open: 1 when the file is certainly not there (so it may be
// made), 0 when it is there or nobody can tell, with dos_fehler the open's again.
int sicher_fehlend(const char* pfad);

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
