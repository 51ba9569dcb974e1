// The program binary as a whole: start-up failures, the script's end, the
// work directory, virtual time, the picture and text outputs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "../../src/platform/dos.h"
#include "../../src/shell/start.h"
#include "../../src/ui/meldungen.h"
#include "../liga_bau.h"
#include "../testhilfe.h"

namespace fs = std::filesystem;

namespace {

// Runs the binary in a directory with the environment given (no --headless).
int fenster_laufen(const std::string& dir, const std::vector<std::string>& umgebung, std::string* aus) {
  // The path is built before the fork, so the child can send its stdout there and the parent can
  // read the same file once waitpid has returned.
  std::string a = dir + "/.aus";
  pid_t kind = ::fork();
  if (kind == 0) {
    // The child leaves through _exit, which skips the exit handlers and buffered output it
    // inherited from the test process. 120 means the directory could not be entered, 121 that the
    // program could not be started.
    if (::chdir(dir.c_str()) != 0) ::_exit(120);
    // Descriptors 1 and 2 survive execl, so redirecting them here redirects the program's own
    // output.
    std::freopen(a.c_str(), "w", stdout);
    std::freopen((dir + "/.fehler").c_str(), "w", stderr);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    // putenv keeps the pointer instead of copying the text. The strings live in the child's copy
    // of umgebung, which lasts until execl. Each entry must have the form NAME=value.
    for (const std::string& u : umgebung) ::putenv(const_cast<char*>(u.c_str()));
    ::execl(TABELLE_PROGRAMM, TABELLE_PROGRAMM, static_cast<char*>(nullptr));
    ::_exit(121);
  }
  int st = 0;
  ::waitpid(kind, &st, 0);
  *aus = datei_lesen(a);
  // Death by a signal is folded into the return value as a shell does it: SIGTERM, number 15,
  // gives 143.
  return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
}

// Throws if the directory does not exist, so a wrong path cannot pass for an empty one.
bool leer(const std::string& dir) { return fs::is_empty(dir); }

TEST(Start, OhneBildschirmGraphikFehlerUndStatusEins) {
  std::string dir = neues_verzeichnis("ohne"), tmp = neues_verzeichnis("ohne_tmp");
  std::string aus;
  // Naming the x11 driver keeps SDL from falling back to another one that needs no display.
  std::vector<std::string> umgebung = {"TMPDIR=" + tmp, "SDL_VIDEODRIVER=x11"};
  EXPECT_EQ(fenster_laufen(dir, umgebung, &aus), 1);
  // With start position 0, rfind can match at index 0 alone, which makes this a prefix test.
  EXPECT_EQ(aus.rfind("Graphik -Fehler1: ", 0), 0u) << aus;
  EXPECT_EQ(aus.back(), '\n');
  EXPECT_NE(datei_lesen(dir + "/.fehler").find("tabelle: Graphik -Fehler1: "), std::string::npos);
  EXPECT_GT(aus.size(), std::string("Graphik -Fehler1: \n").size());  // with the reason
  EXPECT_TRUE(leer(tmp));  // the work directory went with the exit
}

TEST(Start, SigtermRaeumtDasArbeitsverzeichnisAuf) {
  // The graphics failure waits a second before it ends: long enough to stop it.
  std::string dir = neues_verzeichnis("term"), tmp = neues_verzeichnis("term_tmp");
  // Forked here and not through fenster_laufen, which waits for the child: the signal has to be
  // sent while the program is still running.
  pid_t kind = ::fork();
  if (kind == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(120);
    std::freopen("/dev/null", "w", stdout);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("TMPDIR", tmp.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    ::execl(TABELLE_PROGRAMM, TABELLE_PROGRAMM, static_cast<char*>(nullptr));
    ::_exit(121);
  }
  // Polls for at most 100 times 5 ms, half a second, until the work directory shows up in tmp.
  // That stays within the second the failure message stands.
  for (int i = 0; i < 100 && leer(tmp); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Without this check the last expectation would also hold for a program that had not yet created
  // anything.
  ASSERT_FALSE(leer(tmp));
  ::kill(kind, SIGTERM);
  int st = 0;
  ::waitpid(kind, &st, 0);
  // The program must die of the signal itself: after a normal exit, even with code 143,
  // WIFSIGNALED is false.
  EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGTERM);
  EXPECT_TRUE(leer(tmp));
}

TEST(Start, SkriptendeUndEndeRaeumenAuf) {
  // The last script has a key after ende, which must not disturb the orderly end.
  for (const char* skript : {"", "ende\n", "taste Esc\ntaste Enter\n", "text abc\nende\ntaste F1\n"}) {
    std::string tmp = neues_verzeichnis("ende_tmp");
    ::setenv("TMPDIR", tmp.c_str(), 1);
    auto e = tabelle_laufen(skript);
    ::unsetenv("TMPDIR");
    EXPECT_EQ(e.status, 0) << skript << e.fehler;
    EXPECT_TRUE(leer(tmp)) << skript;
  }
}

TEST(Start, UnbekannteSkriptzeileGibtStatusZwei) {
  // The blank line counts: springe is the third line, and the message must name it as such.
  auto e = tabelle_laufen("taste Enter\n\nspringe\n");
  EXPECT_EQ(e.status, 2);
  EXPECT_NE(e.fehler.find("Zeile 3"), std::string::npos) << e.fehler;
  // The remaining cases have an empty script, so status 2 comes from the option value: a zoom that
  // is no number, a drive on a missing directory, a day the calendar lacks.
  auto f = tabelle_laufen("", {"--zoom", "neun"});
  EXPECT_EQ(f.status, 2);
  auto g = tabelle_laufen("", {"--laufwerk", "C=/gibt/es/nicht"});
  EXPECT_EQ(g.status, 2);
  auto h = tabelle_laufen("", {"--datum", "2026-02-30"});
  EXPECT_EQ(h.status, 2);
}

TEST(Start, FehlenderOderKurzerZeichensatz) {
  // A copy of the binary with no data files beside it finds none of its own.
  std::string ohne = neues_verzeichnis("ohne_daten") + "/tabelle";
  fs::copy_file(TABELLE_PROGRAMM, ohne);
  // A null inhalt means no file is written at all, while "" writes one of zero bytes; the first
  // must be reported as not found, the second as a read error.
  struct { const char* inhalt; const char* meldung; } faelle[] = {
      {nullptr, "SSATZ17.SFT Pfad/Datei nicht gefunden"},
      {"zu kurz", "SSATZ17.SFT Lesefehler"},
      {"", "SSATZ17.SFT Lesefehler"},
  };
  for (auto f : faelle) {
    std::string dir = neues_verzeichnis("ssatz");
    // Written in lower case although the message names it in capitals: the read error can appear
    // only if the search ignores case.
    if (f.inhalt) datei_schreiben(dir + "/ssatz17.sft", f.inhalt);
    auto anfang = std::chrono::steady_clock::now();
    auto e = tabelle_laufen("schirm s.txt\n", {}, dir, ohne);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    EXPECT_EQ(e.status, 1) << e.fehler;  // the orderly end of a failure
    EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
    EXPECT_NE(datei_lesen(dir + "/s.txt").find(f.meldung), std::string::npos);  // read while it stood
    EXPECT_LT(s, 1.0);  // the two seconds it stands are virtual
  }
  std::string dir = neues_verzeichnis("ssatz_gut");  // one of the right size is taken, whatever it draws
  datei_schreiben(dir + "/SSATZ17.SFT", datei_lesen(TABELLE_DATEN "/SSATZ17.SFT"));
  auto e = tabelle_laufen("schirm s.txt\n", {}, dir, ohne);
  // The font is now accepted, so start-up gets as far as the next missing file. The changed
  // message is the proof, as the status stays 1.
  EXPECT_EQ(e.status, 1);
  EXPECT_NE(datei_lesen(dir + "/s.txt").find("Datei für Fenstertext nicht gefunden"), std::string::npos);
  EXPECT_NE(e.fehler.find("tabelle: WINDAT.WD1: Datei für Fenstertext nicht gefunden"), std::string::npos) << e.fehler;
}

TEST(Start, BeschaedigteDatendateienEndenMitStatusEinsUndGrund) {
  struct fall {
    const char* was;
    const char* datei;
    std::string inhalt;
    const char* grund;
  } faelle[] = {
      {"leere Fenstertexte", "WINDAT.WD1", "", "tabelle: WINDAT.WD1: Fehler beim Lesen der Daten"},
      {"kurze Fenstertexte", "WINDAT.WD1", std::string(100, '\0'), "tabelle: WINDAT.WD1: Fehler beim Lesen der Daten"},
      {"kurze Icondatei", "icon1", "kaputt", "tabelle: Icondatei nicht gefunden oder Fehler beim Laden"},
  };
  for (const fall& f : faelle) {
    std::string dir = neues_verzeichnis("daten_kaputt");
    datei_schreiben(dir + "/" + f.datei, f.inhalt);  // found before the delivered one
    // This is the normal binary, not the bare copy used above, so the one damaged file is what
    // stops it.
    auto e = tabelle_laufen("taste Enter\nschirm s.txt\n", {}, dir);
    EXPECT_EQ(e.status, 1) << f.was;
    EXPECT_NE(e.fehler.find(f.grund), std::string::npos) << f.was << ": " << e.fehler;
    EXPECT_FALSE(fs::exists(dir + "/s.txt")) << f.was;  // it ended before its first screen
  }
}

TEST(Start, EinArbeitsverzeichnisOhnePlatzEndetMitStatusEinsUndGrund) {
  // Files may be at most 64 KB: the window store's swap files cannot be made.
  auto e = tabelle_laufen("taste Enter\n", {}, "", "", [] {
    ::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limit are both 65536 bytes and, like the ignored signal, survive exec. With
    // SIGXFSZ ignored, a write past the limit fails with an error the program can report; by
    // default the signal would kill it.
    struct rlimit r = {64 * 1024, 64 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &r);
  });
  EXPECT_EQ(e.status, 1);
  EXPECT_NE(e.fehler.find("tabelle: Fensterspeicher: Arbeitsdateien nicht schreibbar"), std::string::npos) << e.fehler;
}

TEST(Start, EinFehlgeschlagenesBelegenEndetMitMeldungUndStatusEins) {
  // Each of the buffers start-up allocates failing in turn (the screen
  // strips, the icons, the goals, cautions, addresses, dates and the letter):
  // the message in the message row and on standard error, the end with
  // status 1. Each run is a process of its own, with its own directories,
  // in which start-up runs once.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  plattform_bereit();
  auto starten = [](int n) {
    meldung_mitschreiben = [](const char* text) { std::fprintf(stderr, "Meldezeile: %s\n", text); };
    dos_stoerung_setzen(DOS_STOER_SPEICHER, n, 0);
    init();
    std::fflush(stderr);
    ::_exit(0);  // every buffer there
  };
  const char* gesagt = "tabelle: Nicht mehr gen.*gend Speicherplatz frei\nMeldezeile: Nicht mehr gen.*gend Speicherplatz frei";
  for (int n = 1; n <= 11; ++n) EXPECT_EXIT(starten(n), ::testing::ExitedWithCode(1), gesagt) << n;
  EXPECT_EXIT(starten(12), ::testing::ExitedWithCode(0), "") << "eleven buffers";
}

TEST(Start, EineStaffeldateiAufDerBefehlszeileWirdGeladen) {
  using namespace liga_bau;
  std::string stl = staffeldatei("Befehlszeile", teams(3), "", 0);
  std::string dir = neues_verzeichnis("bz"), fern = neues_verzeichnis("bz_fern");
  for (const std::string& d : {dir, fern}) {
    datei_schreiben(d + "/LIGA.STL", stl);
    datei_schreiben(d + "/LIGA.SPT", "");
    datei_schreiben(d + "/LIGA.SPR", spielerdatei(3));
  }
  // The same bytes under a long name, so this case can fail because of the name but not because of
  // the contents.
  datei_schreiben(fern + "/Kreisliga Nord.stl", stl);
  struct fall {
    const char* was;
    std::string datei;
    const char* dateizeile;  // the file line after the start window
    const char* meldung;
  } faelle[] = {
      {"im Startverzeichnis", "LIGA.STL", " DATEI:C:\\LIGA.STL", " OK"},
      {"klein geschrieben", "liga.stl", " DATEI:C:\\LIGA.STL", " OK"},
      {"anderswo: eigenes Laufwerk", fern + "/LIGA.STL", " DATEI:D:\\LIGA.STL", " OK"},
      {"fehlt", "FEHLT.STL", " DATEI:       ", " Datei nicht gefunden"},
      {"kein 8.3-Name", fern + "/Kreisliga Nord.stl", " DATEI:       ", " Datei nicht gefunden"},
      {"Verzeichnis fehlt", "/gibt/es/nicht/LIGA.STL", " DATEI:       ", " Pfad nicht gefunden"},
  };
  for (const fall& f : faelle) {
    auto e = tabelle_laufen("taste Enter\nschirm s.txt\n", {f.datei}, dir);
    auto s = textzeilen(datei_lesen(dir + "/s.txt"));
    // Guards the fixed row indices 1, 11 and 29 used below.
    ASSERT_EQ(s.size(), 30u) << f.was;
    // A league that cannot be loaded is no start-up failure: the program runs on and reports it in
    // the bottom row.
    EXPECT_EQ(e.status, 0) << f.was;
    EXPECT_EQ(s[1].substr(0, std::string(f.dateizeile).size()), f.dateizeile) << f.was;
    EXPECT_EQ(s[29].substr(0, std::string(f.meldung).size()), f.meldung) << f.was;
    // The league's name must be on the screen exactly when the message is OK, so a failed load
    // must not leave it there.
    bool geladen = std::string(f.meldung) == " OK";
    EXPECT_EQ(s[11].find("Befehlszeile") != std::string::npos, geladen) << f.was;
  }
  EXPECT_EQ(tabelle_laufen("", {"A.STL", "B.STL"}, dir).status, 2);  // one league at a time
}

TEST(Start, BildIstEinPngDerFlaeche) {
  auto e = tabelle_laufen("bild b.png\nschirm s.txt\n");
  ASSERT_EQ(e.status, 0) << e.fehler;
  std::string png = datei_lesen(e.verzeichnis + "/b.png");
  // 33 bytes are the 8 of the signature plus the 25 of the IHDR chunk: length 4, type 4, data 13,
  // checksum 4.
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1A\n");
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  // Width and height are big-endian: 0x0280 is 640 and 0x01E0 is 480. The explicit length 8 is
  // needed because the literal starts with a zero byte.
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\xE0", 8));  // 640 x 480
  auto zeilen = textzeilen(datei_lesen(e.verzeichnis + "/s.txt"));
  ASSERT_EQ(zeilen.size(), 30u);  // 30 rows of 80 characters, each ended by LF
  // Counts characters, since size() would count an umlaut in UTF-8 as two.
  for (const std::string& z : zeilen) EXPECT_EQ(zeichenzahl(z), 80u) << z;
}

}  // namespace
