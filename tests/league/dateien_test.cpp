// League and match-day files: paths, record places and sizes, and what a
// failed save leaves behind.
#include "../../src/league/dateien.h"
#include "../../src/league/pfade.h"
#include "../../src/league/saisonbild.h"
#include "../../src/league/spieltagdatei.h"
#include "../../src/league/tafel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "../../src/league/satz.h"
#include "../../src/league/staffel.h"
#include "../../src/matchday/tabelle.h"
#include "../../src/platform/cp437.h"
#include "../../src/platform/dos.h"
#include "../../src/ui/textschirm.h"
#include "../../src/views/uebersicht.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

using namespace liga_bau;
namespace fs = std::filesystem;

namespace {

TEST(Pfade, NormenUndErgaenzen) {
  plattform_bereit();
  dos_verzeichnis_wechseln("C:\\");
  struct { const char* rein; const char* genormt; const char* ergaenzt; } faelle[] = {
      {"kreis94.stl", "KREIS94.STL", "C:\\KREIS94.STL"},
      {"c:\\ligen\\nord.dat", "C:\\LIGEN\\NORD.STL", "C:\\LIGEN\\NORD.STL"},
      {"ligen\\süd", "LIGEN\\SÜD.STL", "C:LIGEN\\SÜD.STL"},
      {"d:x", "D:X.STL", "D:X.STL"},
  };
  for (auto f : faelle) {
    std::string rein, genormt, ergaenzt;
    utf8_zu_cp437(f.rein, &rein);
    utf8_zu_cp437(f.genormt, &genormt);
    utf8_zu_cp437(f.ergaenzt, &ergaenzt);
    char p[82];
    std::strcpy(p, rein.c_str());
    stfl_pfad_normen(p);
    EXPECT_EQ(std::string(p), genormt) << f.rein;
    stfl_pfad_ergaenzen(p);
    EXPECT_EQ(std::string(p), ergaenzt) << f.rein;
  }
  std::filesystem::create_directories(laufwerk_c() + "/LIGEN");
  dos_verzeichnis_wechseln("C:\\LIGEN");
  char p[82] = "KREIS.STL";
  stfl_pfad_ergaenzen(p);
  EXPECT_STREQ(p, "C:\\LIGEN\\KREIS.STL");
  EXPECT_STREQ(stfldrive, "C:");
  EXPECT_STREQ(stfldir, "\\LIGEN\\");
  dos_verzeichnis_wechseln("C:\\");
  std::strcpy(stflname, "C:\\LIGEN\\KREIS.STL");
  nebendatei(sptgname, ".SPT");
  EXPECT_STREQ(sptgname, "C:\\LIGEN\\KREIS.SPT");
}

class Dateien : public MitProgramm {
 protected:
  // A league of n teams in C:\LIGA.* with these match days, loaded.
  void liga(int n, int tage) {
    auto t = saison(n, tage);
    datei_schreiben(c + "/LIGA.STL", staffeldatei("L", teams(n), "", tage));
    datei_schreiben(c + "/LIGA.SPT", spieltagdatei(n, std::string(n, ' '), t));
    datei_schreiben(c + "/LIGA.SPR", spielerdatei(n));
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
  }
  // The current match day: one game, the table computed.
  void neuer_spieltag() {
    ASSERT_EQ(load_l_sptg(), 1);
    sptginh[0] = {0, 1, 2, 0, -1, -1};
    anz_paar = 1;
    maketab();
  }
};

TEST_F(Dateien, SatzgroessenUndPlaetze) {
  liga(5, 0);
  EXPECT_EQ(bytes_pr_sptg, 5410u);
  EXPECT_EQ(bytes_pr_tab, 100u);  // 90 table, 10 ranking
  liga(18, 39);
  neuer_spieltag();
  ASSERT_EQ(save_new_sptg(), 1);
  std::string spt = datei_lesen(c + "/LIGA.SPT");
  EXPECT_EQ(spt.size(), 230800u);  // 40 records of 5770 bytes
  EXPECT_EQ(spt.substr(225030 + 33, 8), wort(0) + wort(1) + wort(2) + wort(0));  // the 40th at 39 x 5770
  EXPECT_EQ(datei_lesen(c + "/LIGA.STL").substr(37, 2), wort(40));
}

TEST_F(Dateien, OhneSpieltagIstDieVortabelleLeer) {
  liga(4, 0);
  for (tabstr& t : alttab) t.plpoint = 9;
  EXPECT_EQ(load_l_sptg(), 1);
  for (int t = 0; t < 4; ++t) EXPECT_EQ(alttab[t].plpoint, 0);
}

TEST_F(Dateien, EinFehlgeschlagenesSpeichernLaesstDieZahlStehen) {
  struct fall {
    const char* was;
    int art, nach;
    const char* meldung;  // the message row while the first message stands
  } faelle[] = {
      {"der Satz", DOS_STOER_SCHREIBEN, 1, " Ungenügend Speicherplatz"},
      {"Spieltagdatei nicht zu öffnen", DOS_STOER_OEFFNEN, 1, " Datei nicht gefunden"},
      {"Staffeldatei zum Prüfen nicht zu öffnen", DOS_STOER_OEFFNEN, 2, " Datei nicht gefunden"},
      {"volle Platte", DOS_STOER_VOLL, 1, " Nicht mehr genügend Speicherplatz frei"},
      {"ein Laufwerk, das seinen Platz nicht sagt", DOS_STOER_GERAET, 1, " Laufwerk-Fehler"},
  };
  for (const fall& f : faelle) {
    liga(6, 3);
    std::string stl = datei_lesen(c + "/LIGA.STL"), spt = datei_lesen(c + "/LIGA.SPT");
    neuer_spieltag();
    dos_stoerung_setzen(f.art, f.nach, 0);
    int ergebnis = -1;
    auto texte = meldungsfolge([&] { ergebnis = save_new_sptg(); });
    dos_stoerungen_aus();
    EXPECT_EQ(ergebnis, 0) << f.was;
    EXPECT_EQ(anzsptg, 3) << f.was;                             // in memory ...
    EXPECT_EQ(datei_lesen(c + "/LIGA.STL"), stl) << f.was;      // ... and in the league file
    EXPECT_EQ(datei_lesen(c + "/LIGA.SPT").substr(0, spt.size()), spt) << f.was;  // the stored ones intact
    // what failed, then that nothing was stored
    ASSERT_EQ(texte.size(), 2u) << f.was;
    EXPECT_EQ(texte[0], f.meldung) << f.was;
    EXPECT_EQ(texte[1], " Spieltag nicht gespeichert") << f.was;
    // the next save puts the match day where it belongs, over anything left behind
    neuer_spieltag();
    ASSERT_EQ(save_new_sptg(), 1) << f.was;
    EXPECT_EQ(anzsptg, 4) << f.was;  // counted once stored
    EXPECT_EQ(datei_lesen(c + "/LIGA.SPT").size(), 4u * satzgroesse(6)) << f.was;
    EXPECT_EQ(datei_lesen(c + "/LIGA.STL").substr(37, 2), wort(4)) << f.was;
  }
}

// The match-day file decides how many match days a league has: a record
// stored whole counts even when the count in the league file could not
// follow, and the next load raises the count to it.
TEST_F(Dateien, EinGanzGespeicherterSpieltagZaehltAuchOhneDieZahl) {
  struct fall {
    const char* was;
    int art, nach;
    const char* meldung;
  } faelle[] = {
      {"die Zahl nicht zu schreiben", DOS_STOER_SCHREIBEN, 2, " Ungenügend Speicherplatz"},
      {"die Staffeldatei zum Schreiben nicht zu öffnen", DOS_STOER_OEFFNEN, 4, " Datei nicht gefunden"},
  };
  for (const fall& f : faelle) {
    liga(6, 3);
    std::string stl = datei_lesen(c + "/LIGA.STL");
    neuer_spieltag();
    dos_stoerung_setzen(f.art, f.nach, 0);  // the record is written, then the count fails
    int ergebnis = -1;
    auto texte = meldungsfolge([&] { ergebnis = save_new_sptg(); });
    dos_stoerungen_aus();
    EXPECT_EQ(ergebnis, 1) << f.was;
    EXPECT_EQ(anzsptg, 4) << f.was;
    EXPECT_EQ(texte, std::vector<std::string>{f.meldung}) << f.was;
    EXPECT_EQ(datei_lesen(c + "/LIGA.STL"), stl) << f.was;
    EXPECT_EQ(datei_lesen(c + "/LIGA.SPT").size(), 4u * satzgroesse(6)) << f.was;
    // the next match day follows it, and the count with it
    neuer_spieltag();
    ASSERT_EQ(save_new_sptg(), 1) << f.was;
    EXPECT_EQ(datei_lesen(c + "/LIGA.STL").substr(37, 2), wort(5)) << f.was;
    // a league whose count stayed behind loads with every whole record and mends the count
    datei_schreiben(c + "/LIGA.STL", stl);
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1) << f.was;
    EXPECT_EQ(anzsptg, 5) << f.was;
    EXPECT_EQ(datei_lesen(c + "/LIGA.STL").substr(37, 2), wort(5)) << f.was;
  }
}

TEST_F(Dateien, EineSpieltagdateiDieDaIstAberNichtAufgehtLaedtKeineStaffel) {
  struct fall {
    const char* was;
    std::function<void()> stoeren;
    const char* meldung;
  } faelle[] = {
      {"Öffnen scheitert einmal", [] { dos_stoerung_setzen(DOS_STOER_OEFFNEN, 2, 0); },
       " Spieltagdatei nicht lesbar: Datei nicht gefunden"},
      {"Gerät nicht bereit", [] { dos_stoerung_setzen(DOS_STOER_GERAET, 1, 1); }, nullptr},
      {"ein Verzeichnis", [this] { fs::remove(c + "/LIGA.SPT"); fs::create_directory(c + "/LIGA.SPT"); },
       " Spieltagdatei nicht lesbar: Zugriff verweigert"},
      {"ein Verweis auf sich selbst", [this] { fs::remove(c + "/LIGA.SPT"); fs::create_symlink("LIGA.SPT", c + "/LIGA.SPT"); },
       " Spieltagdatei nicht lesbar: Pfad nicht gefunden"},
  };
  for (const fall& f : faelle) {
    liga(6, 12);
    dos_sperre_loesen();
    std::string stl = datei_lesen(c + "/LIGA.STL");
    f.stoeren();
    int r = -1;
    auto texte = meldungsfolge([&] { r = load_stfl_pfad("C:\\LIGA.STL"); });
    dos_stoerungen_aus();
    EXPECT_EQ(r, 0) << f.was;
    EXPECT_EQ(stfl_flag, 0) << f.was;  // no league open: nothing can be saved over the first record
    if (f.meldung) {
      EXPECT_EQ(texte, std::vector<std::string>{f.meldung}) << f.was;
    } else {
      EXPECT_FALSE(texte.empty()) << f.was;
    }
    EXPECT_EQ(datei_lesen(c + "/LIGA.STL"), stl) << f.was;
    std::error_code egal;
    fs::remove_all(c + "/LIGA.SPT", egal);
  }
  // one that is certainly not there is a file shorter than the count
  datei_schreiben(c + "/LIGA.STL", staffeldatei("L", teams(6), "", 12));
  auto texte = meldungsfolge([&] { EXPECT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1); });
  EXPECT_EQ(texte, std::vector<std::string>{" Spieltagdatei: nur 0 von 12 Spieltagen lesbar"});
  EXPECT_EQ(anzsptg, 0);
}

TEST_F(Dateien, DruckLeseLiestNurDenKopf) {
  liga(4, 2);
  ASSERT_EQ(load_drsp(1), 1);
  EXPECT_STREQ(sptgb_v, "2. Spieltag");
  EXPECT_EQ(anz_paar, 2);
  EXPECT_EQ(sptginh[0].mannr1, 1);
  EXPECT_EQ(sptgtab[0].games, 0);  // the table is not read
  EXPECT_EQ(load_drsp(2), 0);      // beyond the stored ones
}

TEST(Tabellenzeilen, ZahlenRechtsUndLinksbuendig) {
  programm_bereit();
  frisch();
  del_sptg();
  anzman = 2;
  std::memcpy(maninh[0].feld, "Torreich          ", 18);
  std::memcpy(maninh[1].feld, "Wenig             ", 18);
  sptgtab[0] = {0, 36, 0, 123, 45, 12, 0, 0, 12};
  sptgtab[1] = {0, 3, 20, 7, 130, 1, 10, 1, 12};
  del_scr(0, 29, 0, 79, color15);
  view_tab();
  EXPECT_EQ(schirmtext(4, 7, 8), "Torreich");
  EXPECT_EQ(schirmtext(4, 42, 3), "123");  // 123 goals start in column 42
  EXPECT_EQ(schirmtext(5, 42, 3), "  7");  // 7 ends in column 44
  EXPECT_EQ(schirmtext(4, 46, 3), "45 ");  // conceded: from column 46
  EXPECT_EQ(schirmtext(5, 46, 3), "130");
  EXPECT_EQ(schirmtext(4, 52, 2), "36");   // points end in column 53
  EXPECT_EQ(schirmtext(5, 52, 2), " 3");
  EXPECT_EQ(schirmtext(4, 26, 2), "12");   // games, wins, draws, losses from their columns
  EXPECT_EQ(schirmtext(5, 38, 2), "10");
  EXPECT_EQ(schirmtext(5, 55, 2), "  ");   // no minus points in the plain table
}

}  // namespace
