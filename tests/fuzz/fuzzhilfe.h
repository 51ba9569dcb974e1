// What every fuzz target shares: the program started as far as its toolkit
// goes, once per process (headless, virtual clock, drive C: a scratch
// directory, the delivered data files), and a fresh screen and script before
// each input. A key wait that the input's script does not answer ends the
// input, as the end of a headless script would.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Once per process; the host path of drive C:.
std::string fuzz_bereit();

// Before each input: no window open, no key waiting, the script set to
// `tasten` (script lines), no fault injected.
void fuzz_frisch(const std::string& tasten = "");

// Writes a file into drive C: (the host path below fuzz_bereit's directory).
void fuzz_datei(const std::string& name, const uint8_t* daten, size_t n);
void fuzz_loeschen(const std::string& name);

// Runs f and swallows the end of the script (a key wait the input left unanswered).
template <class F>
void bis_zum_skriptende(F f) {
  try {
    f();
  } catch (...) {
  }
}
