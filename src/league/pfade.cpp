// The league's paths: DOS paths split and merged, the files beside the
// league file, the league path made whole.
#include "pfade.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "staffel.h"

// Splits DOS paths into fixed-size parts and joins them again, so that a path can be given another
// extension or a missing drive. pfad_zerlegen cuts parts that are too long instead of overrunning:
// a name keeps 8 characters, an extension 4 with its dot. nebendatei works from the global
// stflname, which must therefore be set before it is called.
void pfad_zerlegen(const char* pfad, pfad_teile* t) {
  std::memset(t, 0, sizeof *t);
  const char* p = pfad;
  if (p[0] && p[1] == ':') {
    t->laufwerk[0] = p[0];
    t->laufwerk[1] = ':';
    p += 2;
  }
  const char* letzter = nullptr;
  for (const char* q = p; *q; ++q)
    if (*q == '\\' || *q == '/') letzter = q;
  if (letzter) {
    size_t n = std::min<size_t>(letzter - p + 1, sizeof t->verz - 1);
    std::memcpy(t->verz, p, n);
    p = letzter + 1;
  }
  const char* punkt = std::strrchr(p, '.');
  size_t n = punkt ? static_cast<size_t>(punkt - p) : std::strlen(p);
  std::memcpy(t->name, p, std::min<size_t>(n, 8));
  if (punkt) std::memcpy(t->endung, punkt, std::min<size_t>(std::strlen(punkt), 4));
}

// Adds a backslash only when the directory lacks a closing separator. The longest parts give 2 +
// 65 + 1 + 8 + 4 characters and the NUL, 81 bytes, within the 82.
void pfad_bilden(char* ziel, const pfad_teile& t) {
  size_t v = std::strlen(t.verz);
  const char* trenner = v && t.verz[v - 1] != '\\' && t.verz[v - 1] != '/' ? "\\" : "";
  std::snprintf(ziel, 82, "%s%s%s%s%s", t.laufwerk, t.verz, trenner, t.name, t.endung);
}

void nebendatei(char* ziel, const char* endung) {
  pfad_teile t;
  pfad_zerlegen(stflname, &t);
  std::snprintf(t.endung, sizeof t.endung, "%s", endung);
  pfad_bilden(ziel, t);
}

// Replaces whatever extension was typed: "liga.txt" becomes "LIGA.STL". The result can be longer
// than the input, so the buffer needs the 82 bytes of pfad_bilden.
void stfl_pfad_normen(char* pfad) {
  for (char* p = pfad; *p; ++p) *p = static_cast<char>(cp437_gross(static_cast<unsigned char>(*p)));
  pfad_teile t;
  pfad_zerlegen(pfad, &t);
  std::strcpy(t.endung, ".STL");
  pfad_bilden(pfad, t);
}

void stfl_pfad_ergaenzen(char* pfad) {
  pfad_teile t;
  pfad_zerlegen(pfad, &t);
  if (!t.laufwerk[0]) {
    t.laufwerk[0] = static_cast<char>('A' + dos_laufwerk());
    t.laufwerk[1] = ':';
    // The current directory is filled in only when the path names neither drive nor directory. In
    // the root vz is empty, and a single backslash results.
    if (!t.verz[0]) {
      char vz[65] = "";
      dos_verzeichnis(dos_laufwerk(), vz);
      std::snprintf(t.verz, sizeof t.verz, "\\%s%s", vz, vz[0] ? "\\" : "");
    }
  }
  std::strcpy(t.endung, ".STL");
  pfad_bilden(pfad, t);
  std::memcpy(stfldrive, t.laufwerk, sizeof stfldrive);
  std::memcpy(stfldir, t.verz, sizeof stfldir);
}
