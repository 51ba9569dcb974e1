// The window store's swap file in whole runs of the program: the commands
// without a window write none, a run with windows writes its windows' saves.
// A run here may write no file beyond a size limit below what the swap file
// of one full-screen window needs (the limit's signal ignored, so a write
// beyond it fails as on a full disk).
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>

#include "lauf.h"

namespace fs = std::filesystem;

namespace {

constexpr rlim_t grenze = 96 * 1024;  // bytes; the main screen's save alone is 150 KB

void mit_grenze() {
  std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit r = {grenze, grenze};
  if (::setrlimit(RLIMIT_FSIZE, &r) != 0) ::_exit(123);
}

// A small league of four teams and two match days, its files well below the limit.
std::map<std::string, std::string> kleine_liga() {
  using namespace liga_bau;
  const std::vector<spieltag> tage = {
      {"1. Spieltag", "", "", {{0, 1, 2, 1}, {2, 3, 0, 0}}},
      {"2. Spieltag", "", "", {{1, 0, 1, 1}, {3, 2, 3, 0}}},
  };
  return {{"LIGA.STL", staffeldatei("Kleinliga", teams(4), "", 2)},
          {"LIGA.SPT", spieltagdatei(4, "    ", tage)},
          {"LIGA.SPR", spielerdatei(4)}};
}

lauf begrenzt_laufen(const std::string& skript, const std::vector<std::string>& argumente) {
  static int nr = 0;
  lauf l;
  std::string dir = neues_verzeichnis("auslagerung" + std::to_string(++nr));
  for (auto& [name, inhalt] : kleine_liga()) datei_schreiben(dir + "/" + name, inhalt);
  l.e = tabelle_laufen(skript, argumente, dir, "", mit_grenze);
  return l;
}

TEST(Auslagerung, DieBefehleOhneFensterSchreibenKeine) {
  const std::string fenster_fehler = "Fensterspeicher: Arbeitsdateien nicht schreibbar";
  auto pruefen = begrenzt_laufen("", {"--pruefen", "LIGA.STL"});
  EXPECT_EQ(pruefen.e.status, 0) << pruefen.e.fehler;
  EXPECT_EQ(pruefen.e.aus, "Keine Unstimmigkeiten gefunden.\n");
  EXPECT_EQ(pruefen.e.fehler.find(fenster_fehler), std::string::npos) << pruefen.e.fehler;

  auto exportieren = begrenzt_laufen("", {"--export", "LIGA.STL", "netz"});
  EXPECT_EQ(exportieren.e.status, 0) << exportieren.e.fehler;
  EXPECT_EQ(exportieren.e.fehler.find(fenster_fehler), std::string::npos) << exportieren.e.fehler;
  int dateien = 0;  // all there, each whole (a file cut at the limit would be exactly that long)
  const std::string netz = exportieren.e.verzeichnis + "/netz";
  EXPECT_TRUE(fs::is_directory(netz));
  for (auto& e : fs::directory_iterator(fs::is_directory(netz) ? netz : exportieren.e.verzeichnis)) {
    ++dateien;
    EXPECT_LT(e.file_size(), grenze) << e.path();
  }
  EXPECT_EQ(exportieren.e.aus,
            std::to_string(dateien) + " Dateien geschrieben nach " + exportieren.e.verzeichnis + "/netz\n");
  EXPECT_GE(dateien, 10);

  // The headless path draws its windows and saves what lies under them as
  // before: the main screen's save does not fit under the limit, and the
  // run ends as a swap file that cannot be written ends it.
  auto mit_fenstern = begrenzt_laufen("schirm s.txt\n", {});
  EXPECT_EQ(mit_fenstern.e.status, 1);
  EXPECT_NE(mit_fenstern.e.fehler.find(fenster_fehler), std::string::npos) << mit_fenstern.e.fehler;
  // without the limit it runs to its end
  EXPECT_EQ(programm_laufen("schirm s.txt\n", kleine_liga()).e.status, 0);
}

}  // namespace
