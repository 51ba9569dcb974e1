// A league made and filled through the user interface, and its files
// compared byte for byte with what the record layouts say they must hold,
// built here without the program's own code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "../testhilfe.h"
#include "lauf.h"

namespace fs = std::filesystem;

#include "../liga_bau.h"

namespace {

using namespace liga_bau;

// The keys that create a league with these teams (a '*' in marken marks one).
std::string staffel_anlegen(const std::vector<std::string>& teams, const std::string& marken, const std::string& name,
                            const std::string& pfad) {
  std::string s = "text n\n";
  for (size_t i = 0; i < teams.size(); ++i) {
    s += "text " + teams[i] + "\n";
    if (marken[i] == '*') s += "taste Alt-W\n";
    if (i + 1 < teams.size()) s += "taste Enter\n";
  }
  return s + "taste F5\ntext j\ntext " + name + "\ntaste Enter\ntext j\ntext " + pfad + "\ntaste Enter\n";
}

// The keys that enter a match day from the main menu, and leave the submenu.
std::string spieltag_eingeben(const spieltag& t) {
  std::string s = "text s\ntext e\n" + paarungen_tippen(t.spiele);
  if (!t.name.empty()) s += "taste Alt-P\ntext " + t.name + "\ntaste Esc\n";
  if (!t.bem1.empty() || !t.bem2.empty()) s += "taste Alt-B\ntext " + t.bem1 + "\ntaste Enter\ntext " + t.bem2 + "\ntaste Esc\n";
  return s + "taste F4\ntext j\ntaste F4 2\ntext n\ntext z\n";
}

TEST(Staffel, SechsMannschaftenUndDreiSpieltageByteFuerByte) {
  const std::vector<std::string> mannschaften = {"Adler Nord", "Biber", "Condor 09", "Dachs", "Elch", "Fuchs"};
  const std::string marken = "     *";  // Fuchs plays, but does not count
  const std::vector<spieltag> tage = {
      {"1. Spieltag", "Regen", "Zuschauer 120", {{0, 1, 2, 1}, {2, 3, 0, 0}, {4, 5, 3, 3}}},
      {"", "", "", {{1, 2, 1, 4}, {3, 0, 2, 2}, {5, 4, 0, 1}}},
      {"3. Spieltag", "Nachholspiel folgt", "", {{0, 2, 1, 1}, {4, 1, 2, 0}, {3, 5, 5, 0}}},
  };
  std::string skript = "taste Enter\n" + staffel_anlegen(mannschaften, marken, "Kreisliga Nord", "nord");
  for (const spieltag& t : tage) skript += spieltag_eingeben(t);
  skript += "schirm s.txt\nende\n";
  auto e = tabelle_laufen(skript, {"--datum", "2026-12-22"});
  ASSERT_EQ(e.status, 0) << e.fehler;
  EXPECT_EQ(datei_lesen(e.verzeichnis + "/NORD.STL"), staffeldatei("Kreisliga Nord", mannschaften, marken, 3));
  EXPECT_EQ(datei_lesen(e.verzeichnis + "/NORD.SPR"), spielerdatei(6));
  std::string spt = datei_lesen(e.verzeichnis + "/NORD.SPT"), soll = spieltagdatei(6, marken, tage);
  ASSERT_EQ(spt.size(), soll.size());
  for (size_t i = 0; i < soll.size(); ++i)
    ASSERT_EQ(static_cast<int>(static_cast<unsigned char>(spt[i])), static_cast<int>(static_cast<unsigned char>(soll[i])))
        << "Byte " << i << " (Satz " << i / 5530 << ", Stelle " << i % 5530 << ")";
}

}  // namespace
