// The folders of the printer drivers and of "druck.cnf", and where each is
// written.
#include "treiberorte.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "../league/staffel.h"
#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../platform/plattform.h"

int treiber_pfad_gleich(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (cp437_gross(static_cast<unsigned char>(*a)) != cp437_gross(static_cast<unsigned char>(*b))) return 0;
  return *a == *b;
}

namespace {

// The folder of a DOS file path, with its backslash; "" when it has none.
void ordner_von(const char* datei, char* ordner) {
  const char* schnitt = std::strrchr(datei, '\\');
  size_t n = schnitt ? static_cast<size_t>(schnitt - datei) + 1 : 0;
  if (n >= 82) n = 0;
  std::memcpy(ordner, datei, n);
  ordner[n] = 0;
}

void hinzu(treiberort* orte, int* n, const char* pfad, int installiert) {
  if (!pfad[0] || std::strlen(pfad) >= sizeof orte[0].pfad) return;
  for (int i = 0; i < *n; ++i)
    if (treiber_pfad_gleich(orte[i].pfad, pfad)) return;
  std::snprintf(orte[*n].pfad, sizeof orte[*n].pfad, "%s", pfad);
  orte[*n].installiert = installiert;
  ++*n;
}

}  // namespace

int treiberorte(treiberort* orte) {
  int n = 0, fehler_vorher = dos_fehler;  // looking for the folders is no failed call
  char pfad[82];
  int lw = dos_laufwerk();
  char vz[65] = "";
  dos_verzeichnis(lw, vz);
  std::snprintf(pfad, sizeof pfad, "%c:\\%s%s", 'A' + lw, vz, vz[0] ? "\\" : "");
  hinzu(orte, &n, pfad, 0);
  int fehler = 0;
  ordner_von(stfl_flag ? stflname : plattform_staffel(&fehler), pfad);
  hinzu(orte, &n, pfad, 0);
  if (dos_benutzerordner(0)) hinzu(orte, &n, "&:\\", 0);
  if (!dos_host_laufwerk('%').empty()) hinzu(orte, &n, "%:\\", 1);
  dos_fehler = fehler_vorher;
  return n;
}

int treiber_suchen(const char* name, char* pfad, int* fehler) {
  *fehler = 0;
  treiberort orte[max_treiberorte];
  int n = treiberorte(orte);
  for (int i = 0; i < n; ++i) {
    if (std::strlen(orte[i].pfad) + std::strlen(name) >= 82) continue;  // no DOS path reaches it there
    std::memcpy(pfad, orte[i].pfad, std::strlen(orte[i].pfad));
    std::strcpy(pfad + std::strlen(orte[i].pfad), name);
    int da = 0;
    if (!dos_vorhanden(pfad, &da)) {
      *fehler = dos_fehler;
      return 0;
    }
    if (da) return 1;
  }
  pfad[0] = 0;
  return 0;
}

int treiber_schreibort(const char* gelesen, const char* name, char* pfad) {
  if (gelesen[0] && gelesen[0] != '%') {
    std::snprintf(pfad, 82, "%s", gelesen);
    return 1;
  }
  if (!gelesen[0]) {
    treiberort orte[max_treiberorte];
    treiberorte(orte);  // the current directory comes first
    std::snprintf(pfad, 82, "%s%s", orte[0].pfad, name);
    return 1;
  }
  if (!dos_benutzerordner(1)) return 0;
  std::snprintf(pfad, 82, "&:\\%s", name);
  return 1;
}

void treiber_reste_entfernen() {
  treiberort orte[max_treiberorte];
  int n = treiberorte(orte);
  int fehler = dos_fehler;
  for (int i = 0; i < n; ++i) {
    if (orte[i].installiert) continue;
    for (const char* name : {"druck.cnf", "*.PRN"}) dos_reste_entfernen((std::string(orte[i].pfad) + name).c_str());
  }
  dos_fehler = fehler;  // what cannot be cleared stays; nothing was asked for
}
