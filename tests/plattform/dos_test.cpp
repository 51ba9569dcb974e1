// DOS file services on host directories.
#include "../../src/platform/dos.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "../../src/platform/cp437.h"
#include "../testhilfe.h"

namespace fs = std::filesystem;

namespace {

class Dos : public ::testing::Test {
 protected:
  std::string c;  // host directory of C:
  void SetUp() override {
    plattform_bereit();
    dos_stoerungen_aus();
    dos_staende_vergessen();
    c = laufwerk_c();
    for (auto& e : fs::directory_iterator(c))
      if (e.path().filename() != "WINDAT.WD1") fs::remove_all(e.path());
    dos_verzeichnis_wechseln("C:\\");
  }
  void anlegen(const char* pfad, const std::string& inhalt) {
    int h;
    unsigned n;
    ASSERT_EQ(dos_anlegen(pfad, &h), 1) << pfad << " Fehler " << dos_fehler;
    ASSERT_EQ(dos_schreiben(h, inhalt.data(), static_cast<unsigned>(inhalt.size()), &n), 1);
    ASSERT_EQ(dos_schliessen(h), 1);
  }
  std::string lesen(const char* pfad) {
    int h;
    unsigned n;
    char puffer[256];
    if (!dos_oeffnen(pfad, DOS_LESEN, &h)) return "<" + std::to_string(dos_fehler) + ">";
    dos_lesen(h, puffer, sizeof puffer, &n);
    dos_schliessen(h);
    return std::string(puffer, n);
  }
};

TEST_F(Dos, NeueNamenLandenInGrossbuchstabenIm83Format) {
  for (const char* ordner : {"neu", "NEU", "Neu"}) {
    fs::remove_all(c + "/neu");
    fs::remove_all(c + "/NEU");
    fs::remove_all(c + "/Neu");
    fs::create_directory(c + "/" + ordner);
    anlegen("C:\\NEU\\liga.stl", "x");
    EXPECT_TRUE(fs::exists(c + "/" + ordner + "/LIGA.STL")) << ordner;
  }
  struct { const char* dos; const char* host; } faelle[] = {
      {"C:\\kreisliga2026.stl", "KREISLIG.STL"},
      {"c:\\a.b", "A.B"},
      {"C:\\MÜLLER.STL", "MÜLLER.STL"},
      {"C:\\lang.extension", "LANG.EXT"},
      {"relativ.txt", "RELATIV.TXT"},
      {"C:/schraeg.txt", "SCHRAEG.TXT"},
  };
  for (auto f : faelle) {
    std::string dos;
    ASSERT_EQ(utf8_zu_cp437(f.dos, &dos), 1);
    anlegen(dos.c_str(), "y");
    EXPECT_TRUE(fs::exists(c + "/" + f.host)) << f.dos;
  }
}

TEST_F(Dos, VorhandeneNamenWerdenOhneGrossKleinGefunden) {
  datei_schreiben(c + "/liga.stl", "klein");
  EXPECT_EQ(lesen("C:\\LIGA.STL"), "klein");
  EXPECT_EQ(lesen("liga.STL"), "klein");
  datei_schreiben(c + "/LIGA.STL", "gross");  // the exact upper-case name comes first
  EXPECT_EQ(lesen("C:\\liga.stl"), "gross");
  fs::remove(c + "/LIGA.STL");
  datei_schreiben(c + "/Liga.stl", "gemischt");  // else the alphabetically first match
  EXPECT_EQ(lesen("C:\\LIGA.STL"), "gemischt");
  dos_staende_vergessen();  // changed beside the program above: taken as it is now
  anlegen("C:\\LIGA.STL", "neu");  // creating an existing name truncates that file
  EXPECT_EQ(datei_lesen(c + "/Liga.stl"), "neu");
  EXPECT_FALSE(fs::exists(c + "/LIGA.STL"));
}

TEST_F(Dos, FehlendePfadeUndDateienGebenIhreFehlernummern) {
  fs::create_directory(c + "/da");
  struct { const char* pfad; int fehler; } faelle[] = {
      {"C:\\fehlt.stl", DOSF_DATEI},        {"C:\\kein\\x.stl", DOSF_PFAD},
      {"C:\\..\\x.stl", DOSF_PFAD},         {"C:\\da\\..\\..\\x.stl", DOSF_PFAD},
      {"Q:\\x.stl", DOSF_PFAD},             {"C:\\da", DOSF_ZUGRIFF},
      {"C:\\", DOSF_ZUGRIFF},               {"C:\\a*b.stl", DOSF_DATEI},
  };
  for (auto f : faelle) {
    int h;
    EXPECT_EQ(dos_oeffnen(f.pfad, DOS_LESEN, &h), 0) << f.pfad;
    EXPECT_EQ(dos_fehler, f.fehler) << f.pfad;
  }
}

TEST_F(Dos, VerzeichnisWechselnUndRelativePfade) {
  fs::create_directories(c + "/ligen/alt");
  datei_schreiben(c + "/ligen/alt/x.stl", "alt");
  ASSERT_EQ(dos_verzeichnis_wechseln("C:\\LIGEN\\ALT"), 1);
  char v[65];
  dos_verzeichnis(2, v);
  EXPECT_STREQ(v, "LIGEN\\ALT");
  EXPECT_EQ(lesen("x.stl"), "alt");
  EXPECT_EQ(lesen("..\\alt\\x.stl"), "alt");
  EXPECT_EQ(dos_verzeichnis_wechseln("C:\\gibtsnicht"), 0);
  EXPECT_EQ(dos_fehler, DOSF_PFAD);
  dos_verzeichnis(2, v);
  EXPECT_STREQ(v, "LIGEN\\ALT");
  dos_verzeichnis_wechseln("\\");
  dos_verzeichnis(2, v);
  EXPECT_STREQ(v, "");
}

TEST_F(Dos, SucheZeigtNur83NamenGrossUndSortiert) {
  for (const char* n : {"b.stl", "A.STL", "kreisliga2026.stl", "c.txt", "zwei.punkte.stl", "Gross.Stl"})
    datei_schreiben(c + "/" + n, "");
  fs::create_directory(c + "/ordner.stl");
  dos_dta dta;
  std::vector<std::string> namen;
  for (int r = dos_suche_erste("C:\\*.STL", 0, &dta); r; r = dos_suche_naechste(&dta)) namen.push_back(dta.name);
  EXPECT_EQ(namen, (std::vector<std::string>{"A.STL", "B.STL", "GROSS.STL"}));
  EXPECT_EQ(dos_suche_erste("C:\\*.BRF", 0, &dta), 0);
  namen.clear();
  for (int r = dos_suche_erste("C:\\*.STL", DOS_ATTR_VERZEICHNIS, &dta); r; r = dos_suche_naechste(&dta))
    namen.push_back(dta.name);
  EXPECT_EQ(namen.size(), 4u);  // the directory too
  EXPECT_EQ(reinterpret_cast<char*>(&dta) + 30, dta.name);
}

TEST_F(Dos, HoechstensFuenfzehnDateienOffen) {
  anlegen("C:\\X.DAT", "x");
  std::vector<int> offen;
  int h;
  while (dos_oeffnen("C:\\X.DAT", DOS_LESEN, &h)) offen.push_back(h);
  EXPECT_EQ(offen.size(), 15u);
  EXPECT_EQ(dos_fehler, DOSF_ZUVIELE);
  for (int x : offen) dos_schliessen(x);
  EXPECT_EQ(dos_oeffnen("C:\\X.DAT", DOS_LESEN, &h), 1);
  dos_schliessen(h);
  EXPECT_EQ(dos_schliessen(h), 0);  // closed twice: a bad handle
  EXPECT_EQ(dos_fehler, DOSF_ZUGRIFF);
}

TEST_F(Dos, TextmodusLaesstWagenruecklaufWeg) {
  datei_schreiben(c + "/T.TXT", std::string("ab\r\ncd\r\nef\x1Aweg", 13));
  int h;
  unsigned n;
  char p[16];
  ASSERT_EQ(dos_oeffnen("C:\\T.TXT", DOS_LESEN | DOS_TEXT, &h), 1);
  ASSERT_EQ(dos_lesen(h, p, 4, &n), 1);  // one request of four bytes consumes four
  EXPECT_EQ(std::string(p, n), "ab\n");
  ASSERT_EQ(dos_lesen(h, p, 16, &n), 1);  // Ctrl-Z ends the text
  EXPECT_EQ(std::string(p, n), "cd\nef");
  ASSERT_EQ(dos_lesen(h, p, 16, &n), 1);
  EXPECT_EQ(n, 0u);
  dos_schliessen(h);
}

TEST_F(Dos, UmbenennenUeberschreibtNie) {
  anlegen("C:\\ALT.TXT", "1");
  anlegen("C:\\NEU.TXT", "2");
  EXPECT_EQ(dos_umbenennen("C:\\ALT.TXT", "C:\\NEU.TXT"), 0);
  EXPECT_EQ(datei_lesen(c + "/NEU.TXT"), "2");
  EXPECT_EQ(dos_umbenennen("C:\\ALT.TXT", "C:\\ANDERS.TXT"), 1);
  EXPECT_EQ(datei_lesen(c + "/ANDERS.TXT"), "1");
  EXPECT_EQ(dos_loeschen("C:\\anders.txt"), 1);
  EXPECT_FALSE(fs::exists(c + "/ANDERS.TXT"));
  EXPECT_EQ(dos_loeschen("C:\\anders.txt"), 0);
  EXPECT_EQ(dos_fehler, DOSF_DATEI);
}

TEST_F(Dos, EingebauteStoerungenSchlagenDenNtenAufrufFehl) {
  int h;
  unsigned n;
  ASSERT_EQ(dos_anlegen("C:\\S.DAT", &h), 1);
  dos_stoerung_setzen(DOS_STOER_SCHREIBEN, 2, 0);
  EXPECT_EQ(dos_schreiben(h, "a", 1, &n), 1);
  EXPECT_EQ(dos_schreiben(h, "b", 1, &n), 0);
  EXPECT_EQ(dos_fehler, DOSF_SPEICHER);
  EXPECT_EQ(dos_schreiben(h, "c", 1, &n), 1);  // once only
  dos_schliessen(h);
  EXPECT_EQ(datei_lesen(c + "/S.DAT"), "ac");

  dos_stoerung_setzen(DOS_STOER_OEFFNEN, 1, 1);
  EXPECT_EQ(dos_oeffnen("C:\\S.DAT", DOS_LESEN, &h), 0);
  EXPECT_EQ(dos_anlegen("C:\\T.DAT", &h), 0);  // from then on
  dos_stoerungen_aus();

  unsigned long long frei = 0;
  ASSERT_EQ(dos_frei(2, &frei), 1);
  EXPECT_GT(frei, 0u);
  dos_stoerung_setzen(DOS_STOER_VOLL, 1, 1);
  ASSERT_EQ(dos_frei(2, &frei), 1);
  EXPECT_EQ(frei, 0u);
  ASSERT_EQ(dos_oeffnen("C:\\S.DAT", DOS_SCHREIBEN, &h), 1);
  EXPECT_EQ(dos_schreiben(h, "z", 1, &n), 0);
  EXPECT_EQ(dos_fehler, DOSF_SPEICHER);
  dos_schliessen(h);
  EXPECT_EQ(datei_lesen(c + "/S.DAT"), "ac");
}

TEST_F(Dos, LaufwerkOhneAngabeUndFreierPlatz) {
  long frei = 0;
  EXPECT_EQ(diskfree(&frei, 2), 0);
  EXPECT_GT(frei, 0);
  EXPECT_LE(frei, 0x7FFFFFFFL);  // the old figure's width
  EXPECT_EQ(diskfree(&frei, 16), -1);  // Q: is not mapped
}

TEST_F(Dos, EinGeraetsfehlerScheitertMitSeinerNummer) {
  // The critical-error hook is asked, and the call fails with what happened:
  // a drive that is not ready, or a medium that cannot be read, never "not found".
  static int gerufen = 0, nummer = -1;
  dos_kritisch_setzen([](int fehler) { return ++gerufen, nummer = fehler, 2; });
  anlegen("C:\\G.DAT", "g");
  int h;
  dos_stoerung_setzen(DOS_STOER_GERAET, 1, 0);
  EXPECT_EQ(dos_oeffnen("C:\\G.DAT", DOS_LESEN, &h), 0);
  EXPECT_EQ(dos_fehler, DOSF_NICHT_BEREIT);
  EXPECT_EQ(gerufen, 1);
  EXPECT_EQ(nummer, DOSF_NICHT_BEREIT);
  EXPECT_EQ(dos_oeffnen("C:\\G.DAT", DOS_LESEN, &h), 1);  // the next call works again
  dos_schliessen(h);
  // A real I/O error of the host: the process's own memory read where nothing is mapped.
  ASSERT_EQ(dos_laufwerk_zuordnen('X', "/proc/self"), 1);
  ASSERT_EQ(dos_oeffnen("X:\\MEM", DOS_LESEN, &h), 1);
  char puffer[16];
  unsigned n = 0;
  EXPECT_EQ(dos_lesen(h, puffer, sizeof puffer, &n), 0);
  EXPECT_EQ(dos_fehler, DOSF_EA_FEHLER);
  EXPECT_EQ(nummer, DOSF_EA_FEHLER);
  EXPECT_EQ(gerufen, 2);
  dos_schliessen(h);
  dos_kritisch_setzen(nullptr);
}

TEST_F(Dos, DatendateienErstImAktuellenVerzeichnisDannBeimProgramm) {
  char pfad[80];
  dos_datendatei("SSATZ17.SFT", pfad);
  EXPECT_STREQ(pfad, "%:\\SSATZ17.SFT");
  int h;
  ASSERT_EQ(dos_oeffnen(pfad, DOS_LESEN, &h), 1);
  long laenge = 0;
  dos_laenge(h, &laenge);
  EXPECT_EQ(laenge, 4096);
  dos_schliessen(h);
  datei_schreiben(c + "/ssatz17.sft", "eigener");
  dos_datendatei("SSATZ17.SFT", pfad);
  EXPECT_STREQ(pfad, "SSATZ17.SFT");
}

TEST_F(Dos, WasDerHostNichtSagenKannGiltNichtAlsFehlend) {
  // A symbolic link that points at itself: the host cannot tell what is
  // there, so the name is neither opened nor created anew beside it.
  fs::create_symlink("SCHLEIFE.STL", c + "/SCHLEIFE.STL");
  int h, da = -1;
  EXPECT_EQ(dos_oeffnen("C:\\SCHLEIFE.STL", DOS_LESEN, &h), 0);
  EXPECT_NE(dos_fehler, DOSF_DATEI);
  EXPECT_EQ(dos_vorhanden("C:\\SCHLEIFE.STL", &da), 0);
  EXPECT_EQ(dos_anlegen("C:\\schleife.stl", &h), 0);
  EXPECT_TRUE(fs::is_symlink(c + "/SCHLEIFE.STL"));

  anlegen("C:\\DA.STL", "x");
  fs::create_directory(c + "/ORDNER");
  struct { const char* pfad; int da; } faelle[] = {
      {"C:\\DA.STL", 1}, {"c:\\da.stl", 1}, {"C:\\FEHLT.STL", 0}, {"C:\\KEIN\\X.STL", 0},
      {"C:\\DA.STL\\X.STL", 0}, {"C:\\ORDNER", 1},  // a directory takes the name too
  };
  for (auto f : faelle) {
    da = -1;
    EXPECT_EQ(dos_vorhanden(f.pfad, &da), 1) << f.pfad;
    EXPECT_EQ(da, f.da) << f.pfad;
  }
  // a device that is not ready cannot say either
  dos_kritisch_setzen([](int) { return 2; });
  dos_stoerung_setzen(DOS_STOER_GERAET, 1, 1);
  EXPECT_EQ(dos_oeffnen("C:\\DA.STL", DOS_LESEN, &h), 0);
  EXPECT_EQ(dos_fehler, DOSF_NICHT_BEREIT);
  EXPECT_EQ(dos_vorhanden("C:\\DA.STL", &da), 0);
  dos_stoerungen_aus();
  dos_kritisch_setzen(nullptr);
}

// Whether another process may take the lock of host file `pfad` now.
bool anderer_bekommt_sperre(const std::string& pfad) {
  return std::system(("flock -n -x '" + pfad + "' true").c_str()) == 0;
}

TEST_F(Dos, EineSperreHaeltAndereProgrammeFern) {
  anlegen("C:\\LIGA.STL", "x");
  anlegen("C:\\ANDERE.STL", "y");
  ASSERT_EQ(dos_sperren("C:\\liga.stl"), 1);
  EXPECT_FALSE(anderer_bekommt_sperre(c + "/LIGA.STL"));
  // opening and closing the file for its own reads and writes keeps the lock
  EXPECT_EQ(lesen("C:\\LIGA.STL"), "x");
  EXPECT_FALSE(anderer_bekommt_sperre(c + "/LIGA.STL"));
  // a program started meanwhile (a print command, say) does not inherit it
  ASSERT_EQ(std::system("sleep 3 </dev/null >/dev/null 2>&1 &"), 0);
  ASSERT_EQ(dos_sperren("C:\\ANDERE.STL"), 1);  // one lock at a time: the first goes
  EXPECT_TRUE(anderer_bekommt_sperre(c + "/LIGA.STL"));
  EXPECT_FALSE(anderer_bekommt_sperre(c + "/ANDERE.STL"));
  dos_sperre_loesen();
  EXPECT_TRUE(anderer_bekommt_sperre(c + "/ANDERE.STL"));
  EXPECT_EQ(dos_sperren("C:\\FEHLT.STL"), 0);
  EXPECT_EQ(dos_fehler, DOSF_DATEI);

  // held by another process: refused with the sharing error
  int rohr[2];
  ASSERT_EQ(::pipe(rohr), 0);
  pid_t kind = ::fork();
  if (kind == 0) {
    char ja = dos_sperren("C:\\LIGA.STL") == 1 ? 'j' : 'n';
    if (::write(rohr[1], &ja, 1) != 1 || ja != 'j') ::_exit(1);
    ::sleep(30);
    ::_exit(0);
  }
  // the child says when it holds the lock, however long a busy machine lets it take
  ::close(rohr[1]);
  char ja = 0;
  ASSERT_EQ(::read(rohr[0], &ja, 1), 1);
  ::close(rohr[0]);
  ASSERT_EQ(ja, 'j');
  EXPECT_EQ(dos_sperren("C:\\LIGA.STL"), 0);
  EXPECT_EQ(dos_fehler, DOSF_GETEILT);
  ::kill(kind, SIGKILL);  // however it ends, the host lets its lock go
  ::waitpid(kind, nullptr, 0);
  EXPECT_EQ(dos_sperren("C:\\LIGA.STL"), 1);
  dos_sperre_loesen();
}

TEST_F(Dos, GanzErsetzenLaesstNachJedemFehlerDieAlteDatei) {
  anlegen("C:\\TREIBER.PRN", "alt");
  ASSERT_EQ(dos_ganz_ersetzen("C:\\treiber.prn", "neu!", 4), 1);
  EXPECT_EQ(datei_lesen(c + "/TREIBER.PRN"), "neu!");
  ASSERT_EQ(dos_ganz_ersetzen("C:\\FRISCH.CNF", "x", 1), 1);  // a name not there yet
  EXPECT_EQ(datei_lesen(c + "/FRISCH.CNF"), "x");
  for (int art : {DOS_STOER_SCHREIBEN, DOS_STOER_VOLL, DOS_STOER_GERAET}) {
    dos_stoerung_setzen(art, 1, 0);
    EXPECT_EQ(dos_ganz_ersetzen("C:\\TREIBER.PRN", "kaputt", 6), 0) << art;
    dos_stoerungen_aus();
    EXPECT_EQ(datei_lesen(c + "/TREIBER.PRN"), "neu!") << art;
  }
  // nothing half-written is left beside it
  int dateien = 0;
  for (auto& e : fs::directory_iterator(c)) dateien += e.path().filename() != "WINDAT.WD1";
  EXPECT_EQ(dateien, 2);
  EXPECT_EQ(dos_ganz_ersetzen("C:\\KEIN\\X.PRN", "x", 1), 0);
  EXPECT_EQ(dos_fehler, DOSF_PFAD);
}

// Where the file system gives no lock: a file changed by another program
// since this one read it (or found it missing) is neither replaced, nor
// removed, nor written into, nor made anew; once forgotten (a league loaded
// afresh), it is taken as it is.
TEST_F(Dos, EinVonAussenGeaenderteDateiWirdNichtUeberschrieben) {
  struct fall {
    const char* was;
    std::function<int()> schreiben;
  } faelle[] = {
      {"ersetzt", [] { return dos_ganz_ersetzen("C:\\BRIEF.BRF", "meins", 5); }},
      {"entfernt", [] { return dos_loeschen("C:\\BRIEF.BRF"); }},
      {"neu angelegt", [] {
         int h;
         if (!dos_anlegen("C:\\BRIEF.BRF", &h)) return 0;
         return dos_schliessen(h);
       }},
      {"hineingeschrieben", [] {
         int h;
         unsigned n = 0;
         if (!dos_oeffnen("C:\\BRIEF.BRF", DOS_SCHREIBEN, &h)) return 0;
         int gut = dos_schreiben(h, "m", 1, &n);
         dos_schliessen(h);
         return gut;
       }},
  };
  for (const fall& f : faelle) {
    for (bool war_da : {true, false}) {
      dos_staende_vergessen();
      fs::remove(c + "/BRIEF.BRF");
      if (war_da) datei_schreiben(c + "/BRIEF.BRF", "gelesen");
      std::string gelesen = lesen("C:\\BRIEF.BRF");  // this program reads it, or finds it missing
      EXPECT_EQ(gelesen, war_da ? "gelesen" : "<2>") << f.was;
      // the other program: over the file, or a new one in its own spelling
      datei_schreiben(c + (war_da ? "/BRIEF.BRF" : "/brief.brf"), "vom anderen");
      EXPECT_EQ(f.schreiben(), 0) << f.was << (war_da ? "" : ", war nicht da");
      EXPECT_EQ(dos_fehler, DOSF_GEAENDERT) << f.was << (war_da ? "" : ", war nicht da");
      EXPECT_EQ(lesen("C:\\BRIEF.BRF"), "vom anderen") << f.was << (war_da ? "" : ", war nicht da");
      dos_staende_vergessen();
      EXPECT_EQ(f.schreiben(), 1) << f.was << (war_da ? "" : ", war nicht da");
      for (auto& e : fs::directory_iterator(c))
        if (e.path().filename().string().rfind("brief", 0) == 0 || e.path().filename().string().rfind("BRIEF", 0) == 0)
          fs::remove(e.path());
    }
  }
  // what this program wrote itself is what it knows: its next save goes through
  dos_staende_vergessen();
  ASSERT_EQ(dos_ganz_ersetzen("C:\\EIGEN.TXT", "eins", 4), 1);
  ASSERT_EQ(dos_ganz_ersetzen("C:\\EIGEN.TXT", "zwei", 4), 1);
  anlegen("C:\\EIGEN.TXT", "drei");
  EXPECT_EQ(dos_ganz_ersetzen("C:\\EIGEN.TXT", "vier", 4), 1);
  EXPECT_EQ(datei_lesen(c + "/EIGEN.TXT"), "vier");
  EXPECT_EQ(dos_unveraendert("C:\\EIGEN.TXT"), 1);
  datei_schreiben(c + "/EIGEN.TXT", "fremd");
  EXPECT_EQ(dos_unveraendert("C:\\EIGEN.TXT"), 0);
  EXPECT_EQ(dos_fehler, DOSF_GEAENDERT);
}

TEST_F(Dos, ArbeitsdateienLiegenImEigenenVerzeichnis) {
  std::string arbeit = dos_arbeitsverzeichnis();
  EXPECT_NE(arbeit.find("/tabelle-"), std::string::npos);
  anlegen(dos_arbeitsdatei("winsppl"), "w");
  EXPECT_TRUE(fs::exists(arbeit + "/WINSPPL"));
  EXPECT_FALSE(fs::exists(c + "/WINSPPL"));
  dos_loeschen(dos_arbeitsdatei("winsppl"));
}

}  // namespace
