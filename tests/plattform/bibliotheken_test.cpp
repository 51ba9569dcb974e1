// The libraries a run of the program maps: without a window neither SDL nor
// cairo (a script, a check, an export, a print to a file), cairo as soon as
// a job is printed to PDF; the maps are those of the run itself, copied when
// it ends by a library preloaded into it. A library under SDL's or cairo's
// name that lacks their functions, or a file there that is no library, is
// refused with a German message: the window does not open, the PDF is not
// written and not said printed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../testhilfe.h"

namespace fs = std::filesystem;

namespace {

// The league files of the sample league in the run's folder.
void beispiel_hinlegen(const std::string& v) {
  for (const char* endung : {"STL", "SPT", "SPR"})
    datei_schreiben(v + "/BEISPIEL." + endung, datei_lesen(std::string(TABELLE_DATEN "/beispiel/BEISPIEL.") + endung));
}

// In the run's process: the maps copied into `maps` when it ends.
void maps_abziehen(const std::string& maps) {
  ::setenv("LD_PRELOAD", TABELLE_MAPS_ABZUG, 1);
  ::setenv("TABELLE_MAPS", maps.c_str(), 1);
  // the preloaded library comes before the sanitizers' run-time library
  const char* asan = std::getenv("ASAN_OPTIONS");
  std::string a = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "verify_asan_link_order=0";
  ::setenv("ASAN_OPTIONS", a.c_str(), 1);
}

// The program the runs start (another build when TABELLE_PROGRAMM names one).
std::string programm() {
  const char* anderes = std::getenv("TABELLE_PROGRAMM");
  return anderes && *anderes ? anderes : TABELLE_PROGRAMM;
}

bool gemappt(const std::string& maps, const std::string& bibliothek) {
  return maps.find("/" + bibliothek) != std::string::npos;
}

// Print match day 2 of the loaded sample league, as the menus reach it.
const char* const spieltag_drucken =
    "taste Enter\ntext s\ntaste Down 4\ntaste Enter\ntaste F3\ntaste F3\nwarte 10000\n";

// The first bytes of the PDF files in a folder, one each.
std::vector<std::string> pdf_anfaenge(const std::string& ordner) {
  std::vector<std::string> anfaenge;
  for (const auto& d : fs::directory_iterator(ordner)) anfaenge.push_back(datei_lesen(d.path().string()).substr(0, 5));
  return anfaenge;
}

TEST(Bibliotheken, OhneFensterWederSdlNochCairoMitPdfCairo) {
  struct fall {
    const char* name;
    const char* skript;
    std::vector<std::string> argumente;
    bool cairo;        // cairo mapped at the end
    const char* gemacht;  // a file the run has written, not empty
  } faelle[] = {
      {"Skript bis zum Hauptschirm", "taste Enter\nschirm haupt.txt\n", {}, false, "haupt.txt"},
      {"--pruefen", "", {"--pruefen", "BEISPIEL.STL"}, false, ".aus"},
      {"--export", "", {"--export", "BEISPIEL.STL", "netz"}, false, "netz/index.html"},
      {"Druck in eine Datei", spieltag_drucken, {"--drucker", "datei:DRUCK.PRN", "BEISPIEL.STL"}, false, "DRUCK.PRN"},
      {"Druck als PDF", spieltag_drucken, {"--drucker", "pdf:pdf/", "BEISPIEL.STL"}, true, nullptr},
  };
  for (const fall& f : faelle) {
    std::string v = neues_verzeichnis("bibliotheken_" + std::to_string(&f - faelle));
    beispiel_hinlegen(v);
    fs::create_directory(v + "/pdf");
    std::string maps = v + "/maps.txt";
    lauf_ergebnis e = tabelle_laufen(f.skript, f.argumente, v, "", [&] { maps_abziehen(maps); });
    ASSERT_EQ(e.status, 0) << f.name << ": " << e.fehler;
    if (f.gemacht && std::string(f.gemacht) == ".aus") {
      EXPECT_EQ(e.aus, "Keine Unstimmigkeiten gefunden.\n") << f.name;
    } else if (f.gemacht) {
      EXPECT_GT(fs::file_size(v + "/" + f.gemacht), 0u) << f.name;
    }
    EXPECT_EQ(pdf_anfaenge(v + "/pdf"), f.cairo ? std::vector<std::string>{"%PDF-"} : std::vector<std::string>{})
        << f.name;
    std::string m = datei_lesen(maps);
    // the copy is the run's: the program and the C library are in it
    ASSERT_TRUE(gemappt(m, "libc.so.6") && gemappt(m, fs::path(programm()).filename()))
        << f.name << ":\n" << m;
    EXPECT_FALSE(gemappt(m, "libSDL2")) << f.name;
    EXPECT_FALSE(gemappt(m, "libX11.so") && !f.cairo) << f.name;  // nor what SDL brings (cairo brings it too)
    EXPECT_EQ(gemappt(m, "libcairo.so"), f.cairo) << f.name;
    EXPECT_EQ(gemappt(m, "libfontconfig.so"), f.cairo) << f.name;  // nor what cairo brings
  }
}

// The folders put before the system's in LD_LIBRARY_PATH, and how the
// messages go on: libraries without the functions, files that are none.
struct ersatz {
  const char* ordner;
  const char* sdl;    // after "Fensterbibliothek libSDL2-2.0.so.0 "
  const char* cairo;  // after "PDF-Bibliothek libcairo.so.2 "
} const ersaetze[] = {
    {TABELLE_ATTRAPPEN, "unvollständig: SDL_", "unvollständig: cairo_"},
    {TABELLE_KEINE_BIBLIOTHEKEN, "nicht ladbar (Paket libsdl2-2.0-0): ", "nicht ladbar (Paket libcairo2): "},
};

TEST(Bibliotheken, OhneSdlKeinFensterMitMeldung) {
  for (const ersatz& x : ersaetze) {
    std::string v = neues_verzeichnis("bibliotheken_ohne_sdl");
    // with a window: no --headless
    lauf_ergebnis e = befehl_laufen({programm(), "--zoom", "1"}, v, [&] { ::setenv("LD_LIBRARY_PATH", x.ordner, 1); });
    EXPECT_EQ(e.status, 1) << x.ordner;  // as every window that does not open
    EXPECT_NE(e.fehler.find(std::string("tabelle: Graphik -Fehler1: Fensterbibliothek libSDL2-2.0.so.0 ") + x.sdl),
              std::string::npos)
        << e.fehler;
  }
}

TEST(Bibliotheken, OhneCairoKeinePdfMitMeldung) {
  for (const ersatz& x : ersaetze) {
    std::string v = neues_verzeichnis("bibliotheken_ohne_cairo");
    beispiel_hinlegen(v);
    fs::create_directory(v + "/pdf");
    // the message row when the job has ended
    std::string skript = std::string(spieltag_drucken) + "schirm nach.txt\n";
    lauf_ergebnis e = tabelle_laufen(skript, {"--drucker", "pdf:pdf/", "BEISPIEL.STL"}, v, "",
                                     [&] { ::setenv("LD_LIBRARY_PATH", x.ordner, 1); });
    EXPECT_EQ(e.status, 0) << e.fehler;
    EXPECT_TRUE(fs::is_empty(v + "/pdf")) << x.ordner;  // not even the file beside the name
    EXPECT_NE(e.fehler.find(std::string("tabelle: PDF-Bibliothek libcairo.so.2 ") + x.cairo), std::string::npos)
        << e.fehler;
    std::string schirm = datei_lesen(v + "/nach.txt");
    EXPECT_NE(schirm.find("nicht geschrieben: PDF-Bibliothek fehlt"), std::string::npos) << schirm;
  }
}

}  // namespace
