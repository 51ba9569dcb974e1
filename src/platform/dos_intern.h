// What the parts of the DOS layer share among themselves and show nobody
// else: the drive table, the error helpers, injected faults, the path
// resolution every file call starts from, and what the handles tell the
// guard and the save lock of the replacements.
#pragma once
#include <string>
#include <vector>

#include "dos.h"

namespace dos_intern {

constexpr int LW_ARBEIT = 26;  // drive '$': the private work directory
constexpr int LW_DATEN = 27;   // drive '%': the installed data files
constexpr int LW_BENUTZER = 28;  // drive '&': the user's own data folder of the program
constexpr int LW_ANZAHL = 29;

extern std::string host_lw[LW_ANZAHL];  // host directory of each drive, "" when not mapped
extern std::string akt_vz[LW_ANZAHL];   // current directory per drive, "LIGEN\2026" form
extern int akt_lw;                      // the current drive, 2 = C:

// Errors (dos_stoerung.cpp): a failure with its DOS number, a host error
// turned into one, a device that is not ready.
int fehlschlag(int nr);
int aus_errno(int e);
// A device error through the critical-error hook: the call fails with `nr`.
int geraet_fehler(int nr = DOSF_NICHT_BEREIT);
// True when an injected fault of this kind hits the current call; every
// file call first meets an injected device fault, if one is due.
bool stoert(int art);
bool geraet_stoert();
// A step of a file call where an injected end of the process may come (SIGKILL).
void abbruchpunkt();
int stoer_fehler(int art);  // the DOS error an injected fault of that kind gives
bool platte_ist_voll();     // writes find a full disk

// Names and paths (dos_pfade.cpp).
int name83(const std::string& name, std::string* kurz, bool maske);  // with maske, * and ? stay
std::string dos_form(const char* host);  // upper-case CP437 form of a host name, "" when none
bool ist_verzeichnis(const std::string& p);
// DOS wildcard match of an 8.3 name against an 8.3 mask (dos_suche.cpp).
bool passt(const std::string& name, const std::string& maske);
struct dospfad {
  int lw = 0;
  std::vector<std::string> teile;  // absolute, 8.3, upper case
};
int zerlegen(const char* pfad, dospfad* p, bool maske);
int verzeichnis_finden(const dospfad& p, std::string* dir);
// With `lw`, the drive of the path as soon as it is known (also on failure;
// -1 when the path names none).
int aufloesen(const char* pfad, bool neu, std::string* host, int* lw = nullptr);
// A drive of the user's (not the work drive, not the data drive).
inline bool nutzer_laufwerk(int lw) { return lw >= 0 && lw < LW_ARBEIT; }

void handles_schliessen();  // every handle still open (dos_dateien.cpp)

// What the file calls of dos_dateien.cpp share with dos_ersetzen.cpp: the
// read-only use, the guard's memory of each file and the folders' save lock.
extern bool nur_lesen;
void stand_beim_oeffnen(const std::string& host, int fd);  // remembered when not yet
void stand_fehlt(const std::string& host);                 // found missing, remembered when not yet
void stand_vergessen(const std::string& host);
void stand_nach_schreiben(const std::string& host, int fd);  // as this program has written it
int stand_pruefen(const std::string& host);                // 1, or 0 with DOSF_GEAENDERT or a read error
bool nur_lesbar_markiert(const std::string& host);         // there, and marked read-only
// The save lock of the folder of host file `datei`, counted per folder in
// this program; 1, or 0 with DOSF_GETEILT while readers keep it.
int speichersperre_nehmen(const std::string& datei);
void speichersperre_lassen(const std::string& datei);
void lesesperre_loesen();                      // a reader's lock let go
bool ordner_sichern(const std::string& datei);  // the folder of it flushed to the disk
void sicherung_melden(int fehler);            // through the hook, when one is set

}  // namespace dos_intern
