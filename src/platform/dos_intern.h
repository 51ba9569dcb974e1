// What the parts of the DOS layer share among themselves and show nobody
// else: the drive table, the error helpers, injected faults, and the path
// resolution every file call starts from.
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
int geraet_fehler();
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
int aufloesen(const char* pfad, bool neu, std::string* host);

void handles_schliessen();  // every handle still open (dos_dateien.cpp)

}  // namespace dos_intern
