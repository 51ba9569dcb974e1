// The fuzz targets' shared set-up, on the tests' own helpers.
#include "fuzzhilfe.h"

#include "../../src/platform/uhr.h"

#include <cstdio>
#include <filesystem>

#include "../../src/platform/dos.h"
#include "../testhilfe.h"

std::string fuzz_bereit() {
  programm_bereit();
  return laufwerk_c();
}

void fuzz_frisch(const std::string& tasten) {
  frisch();
  uhr_neu_anfangen();  // an input that ended inside a tick handler left the interrupts off
  skript(tasten);
}

void fuzz_datei(const std::string& name, const uint8_t* daten, size_t n) {
  std::string pfad = laufwerk_c() + "/" + name;
  FILE* f = std::fopen(pfad.c_str(), "wb");
  if (!f) return;
  if (n) std::fwrite(daten, 1, n, f);
  std::fclose(f);
}

void fuzz_loeschen(const std::string& name) {
  std::error_code egal;
  std::filesystem::remove(laufwerk_c() + "/" + name, egal);
}
