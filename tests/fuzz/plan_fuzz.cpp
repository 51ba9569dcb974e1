// The plan a replacement of several files leaves beside the first of them:
// the input is the plan, found when a league's folder is opened beside the
// files of a stopped save (two old files, their two new ones, a file the
// plan may remove) and a file outside the folder. Whatever the plan says,
// completing it never touches a file outside the folder, never gives a file
// content that no file of the folder held before, and leaves no plan.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "../../src/platform/dos.h"
#include "../testhilfe.h"
#include "fuzzhilfe.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  static const std::string c = fuzz_bereit();
  static const std::string ordner = c + "/PLAN";
  fuzz_frisch();
  dos_staende_vergessen();
  std::error_code egal;
  fs::remove_all(ordner, egal);
  fs::create_directories(ordner);
  const std::set<std::string> inhalte = {"alte Saison", "neue Saison", "altes Profil", "neues Profil", "Urteile"};
  datei_schreiben(ordner + "/P.SPT", "alte Saison");
  datei_schreiben(ordner + "/P.SPT.neu-AAAAAA", "neue Saison");
  datei_schreiben(ordner + "/P.WRT", "altes Profil");
  datei_schreiben(ordner + "/P.WRT.neu-BBBBBB", "neues Profil");
  datei_schreiben(ordner + "/P.ENT", "Urteile");
  datei_schreiben(c + "/WACHE", "wache");
  datei_schreiben(ordner + "/P.SPT.neu-plan", std::string(reinterpret_cast<const char*>(daten), n));
  if (dos_ersetzen_vollenden("C:\\PLAN\\P.SPT") == 1 && fs::exists(ordner + "/P.SPT.neu-plan")) std::abort();
  if (datei_lesen(c + "/WACHE") != "wache") std::abort();
  for (auto& e : fs::directory_iterator(ordner)) {
    if (e.path().filename() == "P.SPT.neu-plan") continue;
    if (!e.is_regular_file() || !inhalte.count(datei_lesen(e.path().string()))) std::abort();
  }
  return 0;
}
