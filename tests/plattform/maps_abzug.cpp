// Preloaded into a run of the program: when the process ends, it copies
// /proc/self/maps to the file named in TABELLE_MAPS, so that a test sees
// every library the run had mapped, also one it loaded late (the program
// never unloads one).
#include <cstdio>
#include <cstdlib>

__attribute__((destructor)) static void maps_abziehen() {
  const char* ziel = std::getenv("TABELLE_MAPS");
  if (!ziel || !*ziel) return;
  FILE* ein = std::fopen("/proc/self/maps", "r");
  FILE* aus = std::fopen(ziel, "w");
  char puffer[4096];
  for (size_t n; ein && aus && (n = std::fread(puffer, 1, sizeof puffer, ein)) > 0;) std::fwrite(puffer, 1, n, aus);
  if (aus) std::fclose(aus);
  if (ein) std::fclose(ein);
}
