// The user's own data folder of the program (drive &:): where it is, that it
// is made only when asked for, and that no DOS path on it reaches outside.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../../src/platform/dos.h"
#include "../testhilfe.h"

namespace {

// Sets an environment variable for the test, and back afterwards.
struct umgebung {
  std::string name, vorher;
  bool war;
  umgebung(const char* n, const char* wert) : name(n) {
    const char* v = std::getenv(n);
    war = v != nullptr;
    vorher = v ? v : "";
    if (wert) ::setenv(n, wert, 1);
    else ::unsetenv(n);
  }
  ~umgebung() {
    if (war) ::setenv(name.c_str(), vorher.c_str(), 1);
    else ::unsetenv(name.c_str());
  }
};

TEST(Benutzerordner, WoErLiegtUndWannErEntsteht) {
  plattform_bereit();
  std::string v = neues_verzeichnis("benutzerordner");
  struct Fall {
    const char* was;
    const char* xdg;   // XDG_DATA_HOME (nullptr: not set)
    const char* home;  // HOME
    std::string ordner;  // "" for none
  } faelle[] = {
      {"XDG_DATA_HOME", "X", "H", v + "/x/tabelle"},
      {"ohne XDG_DATA_HOME", nullptr, "H", v + "/h/.local/share/tabelle"},
      {"ein relativer XDG_DATA_HOME gilt nicht", "relativ", "H", v + "/h/.local/share/tabelle"},
      {"weder noch", nullptr, nullptr, ""},
  };
  for (const Fall& f : faelle) {
    std::filesystem::remove_all(v + "/x");
    std::filesystem::remove_all(v + "/h");
    std::string xdg = f.xdg && f.xdg[0] == 'X' ? v + "/x" : f.xdg ? f.xdg : "";
    umgebung a("XDG_DATA_HOME", f.xdg ? xdg.c_str() : nullptr), b("HOME", f.home ? (v + "/h").c_str() : nullptr);
    EXPECT_EQ(dos_benutzerordner(0), 0) << f.was;  // not there: not made by looking
    EXPECT_FALSE(std::filesystem::exists(v + "/x") || std::filesystem::exists(v + "/h")) << f.was;
    EXPECT_EQ(dos_benutzerordner(1), f.ordner.empty() ? 0 : 1) << f.was;
    if (f.ordner.empty()) continue;
    EXPECT_EQ(dos_host_laufwerk('&'), f.ordner) << f.was;
    struct stat st;
    ASSERT_EQ(::stat(f.ordner.c_str(), &st), 0) << f.was;
    EXPECT_EQ(st.st_mode & 0777, 0700u) << f.was;  // the user's own
    EXPECT_EQ(dos_benutzerordner(0), 1) << f.was;
  }
}

TEST(Benutzerordner, KeinDosPfadReichtHinaus) {
  plattform_bereit();
  std::string v = neues_verzeichnis("benutzer_rand");
  umgebung a("XDG_DATA_HOME", v.c_str());
  ASSERT_EQ(dos_benutzerordner(1), 1);
  datei_schreiben(v + "/draussen.txt", "fremd");
  int h;
  for (const char* pfad : {"&:\\..\\DRAUSSEN.TXT", "&:\\..\\..\\DRAUSSEN.TXT", "&:..\\DRAUSSEN.TXT", "&:\\.\\..\\DRAUSSEN.TXT"})
    EXPECT_EQ(dos_oeffnen(pfad, DOS_LESEN, &h), 0) << pfad;
  ASSERT_EQ(dos_ganz_ersetzen("&:\\NEU.PRN", "x", 1), 1);
  EXPECT_EQ(datei_lesen(v + "/tabelle/NEU.PRN"), "x");
  EXPECT_EQ(datei_lesen(v + "/draussen.txt"), "fremd");
}

}  // namespace
