// The file selector's list of a folder that cannot be listed: the user is
// told why, where before the list stood empty as for a folder without
// league files (which still says nothing).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "../../src/platform/dos.h"
#include "../../src/ui/dateiwahl.h"
#include "../testhilfe.h"

namespace fs = std::filesystem;

namespace {

TEST(Ordnerliste, EinOrdnerDerSichNichtLesenLaesstSagtWarum) {
  programm_bereit();
  frisch();
  std::string ordner = neues_verzeichnis("ordnerliste");
  fs::remove_all(laufwerk_c() + "/OLISTE");
  fs::create_directory_symlink(ordner, laufwerk_c() + "/OLISTE");
  fs::create_directory(ordner + "/leer");
  datei_schreiben(ordner + "/A.STL", "");
  struct fall {
    const char* was;
    const char* pfad;
    int geraet_beim;  // the file call that meets a drive that is not ready (0: none)
    std::string meldung;
  } faelle[] = {
      {"ein Ordner mit einer Staffel", "C:\\OLISTE", 0, ""},
      {"ein leerer Ordner", "C:\\OLISTE\\LEER", 0, ""},
      {"ein Ordner, den es nicht gibt", "C:\\OLISTE\\FEHLT", 0, " Ordner nicht lesbar: Pfad nicht gefunden"},
      // the two name files are made first, then the folder is searched
      {"ein Laufwerk, das nicht bereit ist", "C:\\OLISTE", 3, " Ordner nicht lesbar: Laufwerk nicht bereit"},
  };
  for (const fall& f : faelle) {
    std::strcpy(pfad_name[0], f.pfad);
    if (f.geraet_beim) dos_stoerung_setzen(DOS_STOER_GERAET, f.geraet_beim, 0);
    auto texte = meldungsfolge([] { lies_dat(0); });
    dos_stoerungen_aus();
    EXPECT_EQ(texte, f.meldung.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.meldung}) << f.was;
    EXPECT_EQ(gr_vindex, std::string(f.was) == "ein Ordner mit einer Staffel" ? 0 : -1) << f.was;
  }
  fs::remove(laufwerk_c() + "/OLISTE");
}

}  // namespace
