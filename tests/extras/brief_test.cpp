// The letter editor: a letter typed through its keys, saved and loaded again
// in a fresh opening against file bytes built here from the file form; the
// line keys, the line and page keys over the whole text; the refusals of the
// save; loading files the grid cannot hold; the print of every font marker
// through two drivers against their slots, in copies and larger than the
// spool; and the screen as the user sees it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../../src/extras/brief.h"
#include "../../src/extras/brief_datei.h"
#include "../../src/extras/brief_druck.h"
#include "../../src/league/staffel.h"
#include "../../src/platform/drucker.h"
#include "../../src/platform/skript.h"
#include "../../src/print/hintergrund.h"
#include "../../src/print/spool.h"
#include "../../src/print/treiber.h"
#include "../../src/ui/dateiwahl.h"
#include "../../src/ui/fenster.h"
#include "../../src/ui/textschirm.h"
#include "../abbruch.h"
#include "../mit_drucker.h"
#include "../mit_programm.h"
#include "../testhilfe.h"
#include "../treiberdatei.h"

namespace fs = std::filesystem;

namespace {

// The file form: the lines joined by CR LF, none after the last.
std::string datei_aus(const std::vector<std::string>& zeilen) {
  std::string d;
  for (size_t i = 0; i < zeilen.size(); ++i) d += (i ? "\r\n" : "") + zeilen[i];
  return d;
}

// Line z of the letter in memory, without its trailing blanks.
std::string zeile(int z) {
  std::string l(reinterpret_cast<const char*>(brf_spplatz) + z * 76, 76);
  return l.substr(0, l.find_last_not_of(' ') + 1);
}

void text_setzen(const std::map<int, std::string>& zeilen) {
  std::memset(brf_spplatz, ' ', brf_bytes);
  for (const auto& [z, t] : zeilen) std::memcpy(brf_spplatz + z * 76, t.data(), t.size());
}

class Brief : public MitDrucker {
 protected:
  std::string v;
  void SetUp() override {
    MitDrucker::SetUp();
    std::snprintf(pfad_name[1], sizeof pfad_name[1], "C:\\");
    briefe_weg();
    v = neues_verzeichnis("brief");
    del_scr(29, 29, 0, 79, color15);
  }
  void TearDown() override {
    briefe_weg();
    MitDrucker::TearDown();
  }
  void briefe_weg() {
    for (const auto& e : fs::directory_iterator(c))
      if (e.path().extension() == ".BRF" || e.path().extension() == ".TXT") fs::remove(e.path());
  }
  // The editor opened with these script lines, Esc at their end.
  void editor(const std::string& tasten) {
    skript(tasten + "taste Esc\n");
    EXPECT_EQ(schreibe_brf(), 27);
    EXPECT_EQ(skript_rest(), 0) << tasten;
  }
};

// ---- typed, saved, loaded ----------------------------------------------------------

TEST_F(Brief, GetipptGespeichertUndFrischGeladenGleichDerDateiform) {
  editor(
      "text Sehr geehrte Damen und Herren,\ntaste Enter\n"
      "taste F7\ntext f\ntaste Right\ntext Grüße\ntaste F7\ntext f\ntaste Enter\n"
      "taste Enter\ntext eingerückt mit Blanks am Ende   \n"
      "taste Alt-2\ntext Seite zwei\ntaste Down 3\ntaste F7\ntext u\n"
      "taste F3\ntext brief1\ntaste Enter\n");
  std::vector<std::string> z(65);
  z[0] = "Sehr geehrte Damen und Herren,";
  z[1] = "\x04Gr\x81\xE1" "e\x04";
  z[3] = "einger\x81" "ckt mit Blanks am Ende";
  z[61] = "Seite zwei";
  z[64] = std::string(10, ' ') + "\x03";  // Down keeps the column
  const std::string soll = datei_aus(z);
  ASSERT_TRUE(fs::exists(c + "/BRIEF1.BRF"));
  EXPECT_EQ(datei_lesen(c + "/BRIEF1.BRF"), soll);

  // a fresh opening starts empty; F2 loads it, F3 with a new name saves it again
  std::memset(brf_spplatz, 'x', brf_bytes);
  editor("schirm " + v + "/leer.txt\ntaste F2\ntaste Enter\ntaste Enter\nschirm " + v + "/geladen.txt\n"
         "taste F3\ntext j\ntext BRIEF2\ntaste Enter\n");
  auto leer = textzeilen(datei_lesen(v + "/leer.txt"));
  EXPECT_EQ(zeichen_ab(leer[9], 3, 75), std::string(75, ' '));  // the cursor stands in column 2
  for (int r = brf_bszeile_min + 1; r <= brf_bszeile_max; ++r) EXPECT_EQ(zeichen_ab(leer[r], 2, 76), std::string(76, ' '));
  auto geladen = textzeilen(datei_lesen(v + "/geladen.txt"));
  EXPECT_EQ(zeichen_ab(geladen[9], 3, 29), "ehr geehrte Damen und Herren,");
  EXPECT_EQ(zeichen_ab(geladen[10], 2, 7), "FGrüßeF");
  EXPECT_EQ(zeichen_ab(geladen[1], 13, 14), "C:\\BRIEF1.BRF ");
  EXPECT_EQ(datei_lesen(c + "/BRIEF2.BRF"), soll);
  EXPECT_EQ(datei_lesen(c + "/BRIEF1.BRF"), soll);  // loading never writes
  EXPECT_EQ(brf_nameflag, 1);
  // F3 without a new name writes over the loaded file, without a question
  editor("taste F2\ntaste Enter\ntaste Enter\ntext X\ntaste F3\ntext n\n");
  z[0][0] = 'X';
  EXPECT_EQ(datei_lesen(c + "/BRIEF1.BRF"), datei_aus(z));
}

// Only blanks and NULs are empty: a byte sharing the blank's bit with others
// (0xA0, '`', '!') is text, and so is any other control byte.
TEST(BriefDatei, LetzteZeileUndSpalteSehenNurLeerUndNulAlsLeer) {
  struct fall {
    const char* was;
    std::vector<std::pair<int, std::string>> bytes;  // line, then its bytes from column 0 on
    int zeile, spalte;                               // the last line and its last column, -1 when none
  };
  const fall faelle[] = {
      {"alles leer", {}, -1, -1},
      {"nur NUL und Blanks", {{5, std::string("\0 \0\0  \0", 7)}, {121, std::string(76, '\0')}}, -1, -1},
      {"0xA0 in der letzten Spalte der letzten Zeile", {{121, std::string(75, ' ') + "\xA0"}}, 121, 75},
      {"Gravis in Spalte 0", {{0, "`"}}, 0, 0},
      {"Ausrufezeichen vor NULs", {{7, std::string("  !\0\0", 5)}}, 7, 2},
      {"Steuerbyte ohne Schriftart", {{60, std::string(40, ' ') + "\x01"}}, 60, 40},
      {"Marke, danach NUL", {{3, std::string(10, ' ') + std::string("\x04\0", 2)}, {2, "x"}}, 3, 10},
      {"0x80 ganz hinten", {{100, std::string(75, '\0') + "\x80"}}, 100, 75},
  };
  for (const fall& f : faelle) {
    std::vector<unsigned char> text(brf_bytes, ' ');
    for (const auto& [z, b] : f.bytes) std::memcpy(text.data() + z * 76, b.data(), b.size());
    EXPECT_EQ(brf_letzte_zeile(text.data(), 0, 121), f.zeile) << f.was;
    if (f.zeile >= 0) {
      EXPECT_EQ(brf_letzte_spalte(text.data(), f.zeile), f.spalte) << f.was;
    }
    for (int z = f.zeile + 1; z < 122; ++z) ASSERT_EQ(brf_letzte_spalte(text.data(), z), -1) << f.was << " " << z;
    std::vector<unsigned char> aus(brf_datei_max);
    unsigned n = brf_datei_bilden(text.data(), aus.data());
    // the file ends with that byte, or is empty
    if (f.zeile < 0) {
      EXPECT_EQ(n, 0u) << f.was;
    } else {
      EXPECT_TRUE(n > 0 && aus[n - 1] == text[f.zeile * 76 + f.spalte]) << f.was;
    }
  }
  // one such byte alone in any column of a line of NULs and blanks, each bit of it
  for (unsigned char b : {0x01, 0x02, 0x04, 0x08, 0x10, 0x40, 0x80, 0xA0})
    for (int sp = 0; sp < 76; ++sp) {
      std::vector<unsigned char> text(brf_bytes, ' ');
      std::memset(text.data() + 9 * 76, 0, 38);
      text[9 * 76 + sp] = b;
      ASSERT_EQ(brf_letzte_spalte(text.data(), 9), sp) << int(b) << " in Spalte " << sp;
      ASSERT_EQ(brf_letzte_zeile(text.data(), 0, 121), 9) << int(b) << " in Spalte " << sp;
    }
}

// ---- the line keys -------------------------------------------------------------------

TEST_F(Brief, DieTastenDerZeile) {
  const std::string rand75 = std::string(75, ' ');
  struct fall {
    const char* was;
    std::string tasten;
    std::string soll;  // line 0 afterwards
    int spalte;        // the cursor's column then
  } faelle[] = {
      {"ueberschreiben", "text abc\ntaste Home\ntext X\n", "Xbc", 1},
      {"einfuegen", "text abc\ntaste Home\ntaste Ins\ntext XY\n", "XYabc", 2},
      {"BS", "text abc\ntaste BS\n", "ab", 2},
      {"BS in Spalte 0", "text abc\ntaste Home\ntaste BS\n", "abc", 0},
      {"Entf", "text abc\ntaste Home\ntaste Right\ntaste Del\n", "ac", 1},
      {"< und > nicht", "text a<b>c\n", "abc", 3},
      {"Ende, dort ueberschreiben", "taste End\ntext xyz\n", rand75 + "z", 75},
      {"Einfuegen bei voller Zeile", "taste End\ntext q\ntaste Home\ntaste Ins\ntext W\n", rand75 + "q", 0},
      {"Einfuegen in der letzten Spalte", "taste End\ntaste Ins\ntext ab\n", rand75 + "a", 75},
      {"Einfuegen schiebt bis Spalte 75", "taste End\ntaste Left\ntext e\ntaste Home\ntaste Ins\ntext W\n",
       "W" + std::string(74, ' ') + "e", 1},
      {"links nicht ueber 0, rechts nicht ueber 75", "taste Left 3\ntext a\ntaste Right 80\ntext b\n",
       "a" + std::string(74, ' ') + "b", 75},
      {"Schriftart Esc", "text a\ntaste Left\ntaste F7\ntaste Esc\n", "a", 0},
      {"Schriftart gross getippt waehlt nichts", "taste F7\ntext F\ntaste Esc\n", "", 0},
      {"Schriftart mit Down und Enter", "taste F7\ntaste Down 2\ntaste Enter\n", "\x04", 0},
      {"Schriftart Up vom ersten zum letzten", "taste F7\ntaste Up\ntaste Enter\n", "\x05", 0},
      {"jede Schriftart mit ihrer Taste",
       "taste F7\ntext d\ntaste Right\ntaste F7\ntext l\ntaste Right\ntaste F7\ntext f\ntaste Right\n"
       "taste F7\ntext r\ntaste Right\ntaste F7\ntext u\ntaste Right\ntaste F7\ntext h\ntaste Right\n"
       "taste F7\ntext t\ntaste Right\ntaste F7\ntext b\ntaste Right\ntaste F7\ntext p\ntaste Right\n"
       "taste F7\ntext e\ntaste Right\ntaste F7\ntext m\ntaste Right\ntaste F7\ntext s\n",
       "\x07\x08\x04\x10\x03\x15\x16\x06\x12\x13\x14\x05", 11},
      {"Schriftart ersetzt das Zeichen", "text abc\ntaste Left\ntaste F7\ntext b\n", "ab\x06", 2},
      {"ein Klick auf Schriftart", "text ab\nklick 250 50\ntext u\n", "ab\x03", 2},
      {"ein Klick neben die Bilder", "text ab\nklick 300 50\ntext u\n", "abu", 3},
  };
  for (const fall& f : faelle) {
    editor(f.tasten);
    EXPECT_EQ(zeile(0), f.soll) << f.was;
    EXPECT_EQ(brf_str_spalte, f.spalte) << f.was;
    EXPECT_EQ(zeile(1), "") << f.was;
  }
}

// ---- lines and pages ------------------------------------------------------------------

TEST_F(Brief, ZeilenUndSeitenUeberDenGanzenText) {
  struct fall {
    const char* was;
    std::map<int, std::string> vorher;  // put in by the keys below, line by line
    std::string tasten;
    int zeile, oben;                    // the cursor's line and the window's first line
    std::map<int, std::string> nachher; // every line that holds text afterwards
  } faelle[] = {
      {"Down 20", {}, "taste Down 20\n", 20, 3, {}},
      {"Up nicht ueber Zeile 0", {}, "taste Up 3\n", 0, 0, {}},
      {"Down nicht unter Zeile 60", {}, "taste Down 70\n", 60, 43, {}},
      {"Enter in Spalte 0", {}, "text abc\ntaste Enter\n", 1, 0, {{0, "abc"}}},
      {"Enter auf der letzten Zeile tut nichts", {}, "taste Down 60\ntext ab\ntaste Enter\n", 60, 43, {{60, "ab"}}},
      {"Pg_Down 17 weiter", {}, "taste Down 2\ntaste PgDn\n", 19, 17, {}},
      {"Pg_Down am Seitenende", {}, "taste PgDn 3\n", 60, 43, {}},
      {"Pg_Up 17 zurueck", {}, "taste PgDn 2\ntaste Down\ntaste PgUp\n", 18, 17, {}},
      {"Pg_Up auf der ersten Seite", {}, "taste Down 5\ntaste PgUp\n", 5, 0, {}},
      {"Alt-2", {}, "taste Down 4\ntaste Alt-2\ntaste Up\n", 61, 61, {}},
      {"Alt-2, Pg_Down bis 121", {}, "taste Alt-2\ntaste PgDn 4\n", 121, 104, {}},
      {"Alt-1 zurueck", {}, "taste Alt-2\ntaste Down 3\ntaste Alt-1\n", 0, 0, {}},
      {"Alt-E ueber dem einzigen Text", {}, "text Hallo\ntaste Home\ntaste Alt-E\n", 0, 0, {{1, "Hallo"}}},
      {"und Alt-L nimmt die Leerzeile wieder", {}, "text Hallo\ntaste Alt-E\ntaste Alt-L\n", 0, 0, {{0, "Hallo"}}},
      {"Alt-E unter der letzten Zeile", {}, "text a\ntaste Down 2\ntaste Alt-E\n", 2, 0, {{0, "a"}}},
      {"Alt-E mit Text in Zeile 121", {}, "text a\ntaste Alt-2\ntaste PgDn 4\ntext z\ntaste Alt-1\ntaste Alt-E\n", 0,
       0, {{0, "a"}, {121, "z"}}},
      {"Alt-L auf der letzten Zeile leert sie", {}, "text a\ntaste Down\ntext b\ntaste Alt-L\n", 1, 0, {{0, "a"}}},
      {"Alt-E schiebt ueber die Seitengrenze",
       {}, "taste Down 60\ntext sechzig\ntaste Alt-1\ntaste Alt-E\n", 0, 0, {{61, "sechzig"}}},
      {"Alt-L holt Seite 2 herauf", {}, "taste Alt-2\ntext Seite2\ntaste Alt-1\ntaste Alt-L\n", 0, 0, {{60, "Seite2"}}},
  };
  for (const fall& f : faelle) {
    editor(f.tasten);
    EXPECT_EQ(brf_str_zeile, f.zeile) << f.was;
    EXPECT_EQ(brf_o_strzl, f.oben) << f.was;
    EXPECT_EQ(brf_u_strzl, f.oben + 17) << f.was;
    for (int z = 0; z < 122; ++z) {
      auto it = f.nachher.find(z);
      EXPECT_EQ(zeile(z), it == f.nachher.end() ? "" : it->second) << f.was << ", line " << z;
    }
  }
}

// ---- saving --------------------------------------------------------------------------------

TEST_F(Brief, SpeichernUndSeineAbsagen) {
  const std::string alt = "alter Brief";
  std::string nur_zwei;
  for (int i = 0; i < 61; ++i) nur_zwei += "\r\n";
  nur_zwei += "zwei";
  struct fall {
    const char* was;
    std::string tasten;
    std::string meldung;  // "" none
    const char* datei;    // the file that must hold `soll` afterwards
    std::string soll;
  } faelle[] = {
      {"leerer Brief", "taste F3\ntext LEER\ntaste Enter\n", " Keine Daten abzuspeichern", "LEER.BRF", ""},
      {"kein Name", "text a\ntaste F3\ntaste Enter\n", " Kein Dateiname", nullptr, ""},
      {"Esc im Namen", "text a\ntaste F3\ntext NEU\ntaste Esc\n", "", nullptr, ""},
      {"anderes Laufwerk des Programms", "text a\ntaste F3\ntext $:\\X\ntaste Enter\n", " Ungültiger Dateiname",
       nullptr, ""},
      {"Joker im Namen", "text a\ntaste F3\ntext B*\ntaste Enter\n", " Ungültiger Dateiname", nullptr, ""},
      {"vorhanden, N", "text neu\ntaste F3\ntext ALT\ntaste Enter\ntext n\n", "", "ALT.BRF", alt},
      {"vorhanden, J", "text neu\ntaste F3\ntext alt.txt\ntaste Enter\ntext j\n", "", "ALT.BRF", "neu"},
      {"nur Seite 2", "taste Alt-2\ntext zwei\ntaste F3\ntext C:\\ZWEI\ntaste Enter\n", "", "ZWEI.BRF", nur_zwei},
      {"nur Leerzeichen und eine Marke", "text     \ntaste F7\ntext s\ntaste F3\ntext M\ntaste Enter\n", "", "M.BRF",
       "    \x05"},
  };
  for (const fall& f : faelle) {
    briefe_weg();
    datei_schreiben(c + "/ALT.BRF", alt);
    std::vector<std::string> texte = meldungsfolge([&] { editor(f.tasten); });
    bool gezeigt = f.meldung.empty() || std::find(texte.begin(), texte.end(), f.meldung) != texte.end();
    EXPECT_TRUE(gezeigt) << f.was << ": " << (texte.empty() ? "" : texte.back());
    std::vector<std::string> briefe;
    for (const auto& e : fs::directory_iterator(c))
      if (e.path().extension() == ".BRF") briefe.push_back(e.path().filename().string());
    std::sort(briefe.begin(), briefe.end());
    std::vector<std::string> soll_briefe = {"ALT.BRF"};
    if (f.datei && std::string(f.datei) != "ALT.BRF" && !f.soll.empty()) soll_briefe.push_back(f.datei);
    std::sort(soll_briefe.begin(), soll_briefe.end());
    EXPECT_EQ(briefe, soll_briefe) << f.was;
    if (f.datei && !f.soll.empty()) {
      EXPECT_EQ(datei_lesen(c + "/" + f.datei), f.soll) << f.was;
    }
    EXPECT_EQ(datei_lesen(c + "/ALT.BRF"), std::string(f.datei && std::string(f.datei) == "ALT.BRF" ? f.soll : alt))
        << f.was;
  }
}

TEST_F(Brief, EinFehlgeschlagenesSpeichernLaesstDieAlteDatei) {
  datei_schreiben(c + "/ALT.BRF", "alter Brief");
  text_setzen({{0, "neu"}});
  for (int art : {DOS_STOER_SCHREIBEN, DOS_STOER_VOLL}) {
    // the save alone: the editor's window store writes its own work files
    skript("text ALT\ntaste Enter\ntext j\n");
    dos_stoerung_setzen(art, 1, 1);
    EXPECT_EQ(save_brf(), 0) << art;
    dos_stoerungen_aus();
    EXPECT_EQ(skript_rest(), 0) << art;
    EXPECT_EQ(datei_lesen(c + "/ALT.BRF"), "alter Brief") << art;
    int neben = 0;
    for (const auto& e : fs::directory_iterator(c)) neben += e.path().filename().string().find("ALT") == 0;
    EXPECT_EQ(neben, 1) << "no half-written file beside it";
  }
}

// Stopped at any step of its save, the letter file is the old one or the
// new one; what the stop left beside it goes when that letter is next
// loaded, or next saved.
TEST_F(Brief, NachJedemSchrittDesSpeichernsAltOderNeuUndKeinRest) {
  const std::string alt = "alter Brief", neu = "neuer Brief\r\n\r\nGruss";
  int altes = 0, neues = 0;
  for (const char* danach : {"laden", "speichern"}) {
    bei_jedem_schritt_anhalten(
        [&] {
          datei_schreiben(c + "/ALT.BRF", alt);
          text_setzen({{0, "neuer Brief"}, {2, "Gruss"}});
          brf_nameflag = 0;
          skript("text ALT\ntaste Enter\ntext j\n");  // the name, and yes to overwriting
        },
        [] { return save_brf(); },
        [&](int n) {
          std::string d = datei_lesen(c + "/ALT.BRF");
          EXPECT_TRUE(d == alt || d == neu) << "beim " << n << ". Schritt angehalten";
          altes += d == alt;
          neues += d == neu;
          if (std::string(danach) == "laden") {
            EXPECT_EQ(brf_datei_laden("C:\\ALT.BRF"), 1) << n;
          } else {
            skript("text ALT\ntaste Enter\ntext j\n");
            EXPECT_EQ(save_brf(), 1) << n;
          }
          EXPECT_EQ(neu_reste(c), std::vector<std::string>{}) << danach << " " << n;
        });
  }
  EXPECT_GT(altes, 0);
  EXPECT_GT(neues, 0);
}

TEST_F(Brief, DerGeladeneNameBleibtDerGemerkte) {
  datei_schreiben(c + "/A.BRF", "aus A");
  // loaded A, saved as B: the next F3 without a new name writes A again
  editor("taste F2\ntaste Enter\ntaste Enter\ntaste F3\ntext j\ntext B\ntaste Enter\n"
         "text X\ntaste F3\ntext n\n");
  EXPECT_EQ(datei_lesen(c + "/B.BRF"), "aus A");
  EXPECT_EQ(datei_lesen(c + "/A.BRF"), "Xus A");
  EXPECT_STREQ(brf_datname1, "C:\\A.BRF");
  // Esc in the file selector keeps the name and the text
  editor("taste F2\ntaste Enter\ntaste Enter\ntaste F2\ntaste Esc\n");
  EXPECT_STREQ(brf_datname1, "C:\\A.BRF");
  EXPECT_EQ(zeile(0), "Xus A");
}

// The file steps work on the letter and the names they are given: reading
// fills the grid handed in and gives back the whole path and what was cut,
// saving writes the grid handed in under the name handed in; the editor's
// letter, its name and its flag stay as they were.
TEST_F(Brief, DieDateischritteArbeitenAufDemGegebenenText) {
  const std::string breit = std::string(76, 'b') + "cdef";
  datei_schreiben(c + "/X.BRF", "eins\r\n" + breit + "\r\nzwei");
  text_setzen({{0, "im Editor"}});
  brf_nameflag = 0;
  brf_datname1[0] = 0;
  std::vector<unsigned char> text(brf_bytes, 'x');
  char name[82] = "";
  int aenderungen = -1;
  std::vector<std::string> texte =
      meldungsfolge([&] { EXPECT_EQ(brf_datei_lesen("C:\\X.BRF", text.data(), name, &aenderungen), 1); });
  EXPECT_EQ(texte, std::vector<std::string>{});  // what was cut is said by the caller
  EXPECT_EQ(aenderungen, brf_zu_breit);
  EXPECT_STREQ(name, "C:\\X.BRF");
  auto zeile_von = [&](int z) {
    std::string l(reinterpret_cast<const char*>(text.data()) + z * 76, 76);
    return l.substr(0, l.find_last_not_of(' ') + 1);
  };
  EXPECT_EQ(zeile_von(0), "eins");
  EXPECT_EQ(zeile_von(1), std::string(76, 'b'));
  EXPECT_EQ(zeile_von(2), "zwei");
  for (int z = 3; z < 122; ++z) ASSERT_EQ(zeile_von(z), "") << z;
  EXPECT_EQ(zeile(0), "im Editor");
  EXPECT_EQ(brf_nameflag, 0);
  EXPECT_STREQ(brf_datname1, "");

  // no new name: the grid handed in goes to the name handed in
  std::memcpy(text.data(), "drei", 4);
  skript("text n\n");
  EXPECT_EQ(brf_datei_speichern(text.data(), name), 1);
  EXPECT_EQ(skript_rest(), 0);
  EXPECT_EQ(datei_lesen(c + "/X.BRF"), "drei\r\n" + std::string(76, 'b') + "\r\nzwei");
  EXPECT_EQ(zeile(0), "im Editor");
}

TEST_F(Brief, NamenEinesBriefs) {
  struct fall {
    const char* name;
    int gueltig;
    const char* genormt;
  } faelle[] = {
      {"brief", 1, "BRIEF.BRF"},
      {"C:\\TEXTE\\Brief.txt", 1, "C:\\TEXTE\\BRIEF.BRF"},
      {"d:brief.", 1, "D:BRIEF.BRF"},
      {"..\\BRIEF", 1, "..\\BRIEF.BRF"},
      {"LANGERNAME", 1, "LANGERNA.BRF"},
      {"$:\\WINSPPL", 0, nullptr},
      {"%:BRIEF", 0, nullptr},
      {"C:\\", 0, nullptr},
      {".BRF", 0, nullptr},
      {"A B", 0, nullptr},
      {"A?", 0, nullptr},
      {"TEXTE\\A:B\\X", 0, nullptr},
      {"X.Y.Z", 0, nullptr},
  };
  for (const fall& f : faelle) {
    EXPECT_EQ(brf_name_gueltig(f.name), f.gueltig) << f.name;
    if (!f.genormt) continue;
    char p[82];
    std::snprintf(p, sizeof p, "%s", f.name);
    brf_name_normen(p);
    EXPECT_STREQ(p, f.genormt) << f.name;
  }
}

// ---- loading what the grid cannot hold ---------------------------------------------------------------

TEST_F(Brief, LadenKuerztUndSagtEsDieDateiBleibt) {
  std::string lang80 = std::string(76, 'a') + "bcde";
  std::string viele;
  for (int i = 0; i < 130; ++i) viele += "Z" + std::to_string(i) + "\r\n";
  struct fall {
    const char* was;
    std::string datei;
    std::vector<std::string> meldungen;
    std::map<int, std::string> soll;
  } faelle[] = {
      {"zu breit", "kurz\r\n" + lang80 + "\r\nnach", {" Zeilen länger als 76 Zeichen: der Rest der Zeile fehlt"},
       {{0, "kurz"}, {1, std::string(76, 'a')}, {2, "nach"}}},
      {"Blanks hinter Spalte 76 gehen nicht verloren", std::string(76, 'b') + "      \r\nx", {},
       {{0, std::string(76, 'b')}, {1, "x"}}},
      {"zu viele Zeilen", viele, {" Mehr als 122 Zeilen: die Zeilen danach fehlen"}, {}},
      {"122 Zeilen mit Zeilenende danach", std::string(121, '\n') + "letzte\r\n\r\n", {}, {{121, "letzte"}}},
      {"fremde Steuerzeichen", "a\tb\x01" "c\x07", {" Steuerzeichen ohne Schriftart als Leerzeichen gelesen"},
       {{0, "a b c\x07"}}},
      {"Ctrl-Z beendet den Text", "oben\r\n\x1Aunten", {}, {{0, "oben"}}},
      {"nur LF", "eins\ntwo", {}, {{0, "eins"}, {1, "two"}}},
      {"leere Datei", "", {}, {}},
  };
  for (int i = 0; i < 122; ++i)
    if (i < 122) faelle[2].soll[i] = "Z" + std::to_string(i);
  for (const fall& f : faelle) {
    datei_schreiben(c + "/LANG.BRF", f.datei);
    auto zeit = fs::last_write_time(c + "/LANG.BRF");
    std::vector<std::string> texte = meldungsfolge([&] { editor("taste F2\ntaste Enter\ntaste Enter\n"); });
    EXPECT_EQ(texte, f.meldungen) << f.was;
    for (int z = 0; z < 122; ++z) {
      auto it = f.soll.find(z);
      EXPECT_EQ(zeile(z), it == f.soll.end() ? "" : it->second) << f.was << ", line " << z;
    }
    EXPECT_EQ(datei_lesen(c + "/LANG.BRF"), f.datei) << f.was;
    EXPECT_EQ(fs::last_write_time(c + "/LANG.BRF"), zeit) << f.was;
  }
}

TEST_F(Brief, EinFehlerBeimLadenLaesstDenBriefImSpeicher) {
  datei_schreiben(c + "/A.TXT", "anderer Text");
  datei_schreiben(c + "/B.BRF", "anderer Brief");
  text_setzen({{0, "im Speicher"}});
  struct fall {
    const char* pfad;
    int stoerung;  // -1 none
    std::string meldung;
  } faelle[] = {
      {"C:\\A.TXT", -1, " Falsches Dateiformat"},
      {"C:\\FEHLT.BRF", -1, " Datei nicht gefunden"},
      {"C:\\B.BRF", DOS_STOER_LESEN, ""},
  };
  for (const fall& f : faelle) {
    if (f.stoerung >= 0) dos_stoerung_setzen(f.stoerung, 1, 1);
    std::vector<std::string> texte = meldungsfolge([&] { EXPECT_EQ(brf_datei_laden(f.pfad), 0) << f.pfad; });
    dos_stoerungen_aus();
    EXPECT_EQ(texte.size(), 1u) << f.pfad;
    if (!f.meldung.empty() && !texte.empty()) {
      EXPECT_EQ(texte[0], f.meldung) << f.pfad;
    }
    EXPECT_EQ(zeile(0), "im Speicher") << f.pfad;
    EXPECT_EQ(zeile(1), "") << f.pfad;
  }
}

// ---- printing -------------------------------------------------------------------------------------------

// What the print sends, built from the driver's slots by the rules of the
// letter print: the job's start, then per copy each page that is printed.
struct druckmodell {
  const treiberdatei& td;
  std::map<unsigned char, bool> an;  // attributes switched on
  std::string anfang() {
    an.clear();
    return td.slot(1) + td.slot(32) + td.raender(1, 130) + td.mit_zahl(27, td.geometrie(0), false) + td.slot(31) +
           td.slot(12) + td.slot(8);
  }
  // The codes that switch marker m's attribute on or off (a blank for a byte
  // that is no marker).
  std::string codes(unsigned char m, bool ein) {
    static const std::map<unsigned char, std::pair<int, int>> slots = {
        {7, {9, 10}},  {8, {13, 14}},  {4, {7, 8}},  {16, {15, 16}}, {3, {11, 12}}, {21, {23, 24}},
        {22, {25, 26}}, {6, {5, 6}},   {18, {17, 19}}, {19, {2, 1}},  {20, {21, 22}}, {5, {3, 4}}};
    auto it = slots.find(m);
    if (it == slots.end()) return " ";
    int s = ein ? it->second.first : it->second.second;
    if (s != 17 && s != 19) return td.slot(s);
    std::string b;  // double height and width: twelve cells, up to the first empty one
    for (int z : td.zellen(s, 12)) b += static_cast<char>(z & 0xFF);
    return b;
  }
  std::string marke(unsigned char m) {
    std::string ein = codes(m, true);
    if (ein == " ") return ein;
    bool war = an[m];
    an[m] = !war;
    return war ? codes(m, false) + " " : " " + ein;
  }
  // The end of a copy: what is still on is switched off, in the order the
  // print goes through the markers, so the next copy starts as this one did.
  std::string kopie_ende() {
    std::string b;
    for (unsigned char m : {7, 8, 4, 16, 3, 21, 22, 6, 18, 19, 20, 5})
      if (an[m]) {
        b += codes(m, false);
        an[m] = false;
      }
    return b;
  }
  std::string seite(const std::vector<std::string>& zeilen) {
    std::string s = "\r\n";
    for (const std::string& z : zeilen) {
      for (unsigned char b : z) s += b >= 30 ? std::string(1, static_cast<char>(b)) : marke(b);
      s += "\n\r";
    }
    return s + "\x0C";
  }
};

TEST_F(Brief, JedeSchriftartDurchZweiTreiberInKopien) {
  // every marker switched on before a letter and off after it; bold
  // switched on at the end of page 1 and never off, so each copy ends by
  // switching it off; a byte below 30 that is no marker; page 2 two lines lower
  std::string alle;
  for (const brf_schrift& s : brf_schriften) alle += std::string(1, static_cast<char>(s.code)) + s.zeichen + std::string(1, static_cast<char>(s.code));
  const std::vector<std::string> seite1 = {alle, "", "Ende\x04", "x\x01y"};
  const std::vector<std::string> seite2 = {"", "Seite 2"};
  for (const char* name : {"IBM", "EPSON24", "LASERJET"}) {
    treiberdatei td = geliefert(name);
    struct fall {
      const char* was;
      std::string tasten;
      int kopien;
      bool s1, s2, s1_leer;
    } faelle[] = {
        {"F5 zwei Kopien", "text 2\ntaste Enter\ntaste F5\n", 2, true, true, false},
        {"F6 eine Kopie", "taste Enter\ntaste F6\n", 1, true, false, false},
        {"F7 drei Kopien, Tasten davor", "text 3\ntaste Enter\ntaste F1\ntext a\ntaste F7\n", 3, false, true, false},
    };
    for (const fall& f : faelle) {
      SetUp();
      treiber(name);
      text_setzen({{0, seite1[0]}, {2, seite1[2]}, {3, seite1[3]}, {62, seite2[1]}});
      skript(f.tasten);
      drck_dina4_brf();
      EXPECT_EQ(skript_rest(), 0) << name << ", " << f.was;
      druckmodell m{td, {}};
      std::string soll = m.anfang();
      for (int k = 0; k < f.kopien; ++k) {
        if (f.s1) soll += m.seite(seite1);
        if (f.s2) soll += m.seite(seite2);
        soll += m.kopie_ende();
      }
      EXPECT_EQ(gedruckt(), soll) << name << ", " << f.was;
      EXPECT_EQ(anzzl, 0) << name << ", " << f.was;
    }
  }
}

TEST_F(Brief, KopienLeereSeitenUndAbsagen) {
  treiber("IBM");
  treiberdatei td = geliefert("IBM");
  for (auto [eingabe, n] : std::vector<std::pair<const char*, int>>{{"0", 1}, {"", 1}, {"99", 99}, {"100", 1}, {"-5", 1}, {"07", 7}})
    EXPECT_EQ(brf_kopien(eingabe), n) << eingabe;
  struct fall {
    const char* was;
    std::map<int, std::string> text;
    std::string tasten;
    std::string soll_seiten;   // after the job's start
    std::string meldung;
  } faelle[] = {
      {"99 Kopien", {{0, "a"}}, "text 99\ntaste Enter\ntaste F5\n", "", ""},
      {"Kopien 0", {{0, "a"}}, "text 0\ntaste Enter\ntaste F5\n", "\r\na\n\r\x0C", ""},
      {"Kopien leer", {{0, "a"}}, "taste Enter\ntaste F5\n", "\r\na\n\r\x0C", ""},
      {"F6 mit leerer Seite 1", {{61, "b"}}, "taste Enter\ntaste F6\n", "\r\n\x0C", ""},
      {"F5 mit leerer Seite 1", {{61, "b"}}, "taste Enter\ntaste F5\n", "\r\nb\n\r\x0C", ""},
      {"F7 mit leerer Seite 2", {{0, "a"}}, "taste Enter\ntaste F7\n", "", ""},
      {"andere Tasten zaehlen nicht, Esc gibt auf", {{0, "a"}}, "taste Enter\ntaste F4\ntext x\ntaste Esc\n", "-", ""},
      {"leerer Brief", {}, "", "-", " Keine Daten zum Drucken"},
  };
  for (fall& f : faelle) {
    SetUp();
    treiber("IBM");
    if (std::string(f.was) == "99 Kopien")
      for (int i = 0; i < 99; ++i) f.soll_seiten += "\r\na\n\r\x0C";
    text_setzen(f.text);
    skript(f.tasten);
    std::vector<std::string> texte = meldungsfolge([] { drck_dina4_brf(); });
    EXPECT_EQ(skript_rest(), 0) << f.was;
    if (!f.meldung.empty()) {
      EXPECT_EQ(texte, std::vector<std::string>{f.meldung}) << f.was;
    }
    druckmodell m{td, {}};
    std::string soll = f.soll_seiten == "-" ? "" : m.anfang() + f.soll_seiten;
    EXPECT_EQ(gedruckt(), soll) << f.was;
  }
  // a job still printing: the message, nothing added to it
  SetUp();
  treiber("IBM");
  text_setzen({{0, "a"}});
  drucker_sim_zustand("belegt 100000");
  spool_start();
  spool_text("ALT", 3);
  spool_abgabe();
  std::vector<std::string> texte = meldungsfolge([] { drck_dina4_brf(); });
  EXPECT_EQ(texte, std::vector<std::string>{" Drucker ist beschäftigt"});
  drucker_sim_zustand("bereit");
  EXPECT_EQ(gedruckt(), "ALT");
  // a printer off line: Esc gives the print up
  SetUp();
  treiber("IBM");
  text_setzen({{0, "a"}});
  drucker_sim_zustand("offline");
  skript("taste Esc\n");
  drck_dina4_brf();
  EXPECT_EQ(skript_rest(), 0);
  drucker_sim_zustand("bereit");
  EXPECT_EQ(gedruckt(), "");
}

TEST_F(Brief, GroesserAlsDerSpoolInStuecken) {
  // a letter with lines of markers in eight copies, some 20 times the spool;
  // besides two shipped drivers one whose double height and width fills all
  // twelve cells, so that a line of those markers is at its largest
  std::string voll = geliefert("EPSON24").d;
  for (int s : {17, 19})
    for (int i = 0; i < 12; ++i) {
      voll[static_cast<size_t>(31 + 2 * (6 * s + i))] = static_cast<char>(s + i);
      voll[static_cast<size_t>(32 + 2 * (6 * s + i))] = 0;
    }
  for (const char* name : {"EPSON24", "LASERJET", "VOLL"}) {
    SetUp();
    if (std::string(name) == "VOLL") {
      datei_schreiben(c + "/VOLL.PRN", voll);
      datei_schreiben(c + "/druck.cnf", std::string("VOLL") + std::string(5, '\0'));
      ASSERT_EQ(load_anf_treiber(), 1);
    } else {
      treiber(name);
    }
    treiberdatei td = std::string(name) == "VOLL" ? treiberdatei{voll} : geliefert(name);
    std::map<int, std::string> text;
    std::vector<std::string> s1, s2;
    for (int z = 0; z < 122; ++z) {
      // text of a few columns, then markers of double height and width up to column 75
      std::string l = std::string(static_cast<size_t>(z % 5), static_cast<char>('A' + z % 26));
      l += std::string(76 - l.size(), '\x12');
      text[z] = l;
      (z < 61 ? s1 : s2).push_back(l);
    }
    text_setzen(text);
    skript("text 8\ntaste Enter\ntaste F5\n");
    drck_dina4_brf();
    druckmodell m{td, {}};
    std::string soll = m.anfang();
    for (int k = 0; k < 8; ++k) {  // the pages in their order, the attributes carried on within a copy
      soll += m.seite(s1);
      soll += m.seite(s2);
      soll += m.kopie_ende();
    }
    ASSERT_GT(soll.size(), 3u * spoolbyte_max) << name;
    EXPECT_EQ(gedruckt(), soll) << name;
  }
  // the printer off line in the middle: the job stops, the rest is not sent
  SetUp();
  treiber("IBM");
  std::map<int, std::string> text;
  for (int z = 0; z < 122; ++z) text[z] = std::string(76, 'q');
  text_setzen(text);
  drucker_sim_zustand("offline nach 70000");
  skript("text 20\ntaste Enter\ntaste F5\n");
  drck_dina4_brf();
  std::string d = gedruckt();
  EXPECT_LT(d.size(), 70000u + 1);
  EXPECT_GT(anzzl, 0);
}

// ---- the screen ---------------------------------------------------------------------------------------------

TEST_F(Brief, DerSchirmMitDenFensterTextenUndMarken) {
  // the delivered window texts for this test
  fs::copy_file(std::string(TABELLE_DATEN) + "/WINDAT.WD1", c + "/WINDAT.WD1", fs::copy_options::overwrite_existing);
  ASSERT_EQ(lade_fenstertexte(), 1);
  editor("text Sehr geehrter Herr Kassenwart,\ntaste Enter\ntaste Enter\ntaste F7\ntext f\ntaste Right\n"
         "text Einladung\ntaste F7\ntext f\ntaste Right\ntext  zur \ntaste F7\ntext u\ntaste Right\n"
         "text Jahreshauptversammlung\ntaste F7\ntext u\ntaste Enter 2\ntext Mit sportlichen Grüßen\n"
         "schirm " + v + "/brief.txt\nbild " + v + "/brief.png\n"
         "taste F7\nschirm " + v + "/schrift.txt\nbild " + v + "/schrift.png\ntaste Esc\n"
         "taste F1\nbild " + v + "/tasten.png\nschirm " + v + "/tasten.txt\ntext x\n"
         "taste Ins\nschirm " + v + "/einfuegen.txt\ntaste Ins\nschirm " + v + "/ueberschreiben.txt\n");
  fs::copy_file(TABELLE_FIXTURES "/WINDAT.WD1", c + "/WINDAT.WD1", fs::copy_options::overwrite_existing);
  ASSERT_EQ(lade_fenstertexte(), 1);
  auto s = textzeilen(datei_lesen(v + "/brief.txt"));
  EXPECT_EQ(zeichen_ab(s[0], 1, 16), "Brief/Mitteilung");
  EXPECT_EQ(zeichen_ab(s[1], 1, 12), "Pfad/Datei  ");
  EXPECT_EQ(zeichen_ab(s[1], 70, 7), "Seite 1");
  EXPECT_EQ(zeichen_ab(s[9], 2, 34), "Sehr geehrter Herr Kassenwart,    ");
  EXPECT_EQ(zeichen_ab(s[11], 2, 40), "FEinladungF zur UJahreshauptversammlungU");
  EXPECT_EQ(zeichen_ab(s[13], 2, 22), "Mit sportlichen Grüßen");
  // a marker is its letter in black on a green cell; text is black on white
  auto bild = png_lesen(v + "/brief.png");
  auto px = [&](int zl, int sp, int dx, int dy) { return bild[static_cast<size_t>((zl * 16 + dy) * 640 + sp * 8 + dx)]; };
  EXPECT_EQ(px(11, 2, 0, 0), 2);
  bool schwarz = false;
  for (int dy = 0; dy < 16; ++dy)
    for (int dx = 0; dx < 8; ++dx) schwarz |= px(11, 2, dx, dy) == 0;
  EXPECT_TRUE(schwarz);
  EXPECT_EQ(px(11, 3, 0, 0), 15);
  auto f = textzeilen(datei_lesen(v + "/schrift.txt"));
  EXPECT_EQ(zeichen_ab(f[5], 22, 19), "Doppeldruck ein/aus");
  EXPECT_EQ(zeichen_ab(f[16], 22, 21), "Schmalschrift ein/aus");
  // insert mode says so at row 1; overwrite mode, the mode of every start, says nothing
  EXPECT_EQ(zeichen_ab(s[1], 56, 8), "        ");
  EXPECT_EQ(zeichen_ab(textzeilen(datei_lesen(v + "/einfuegen.txt"))[1], 56, 8), "Einfügen");
  EXPECT_EQ(zeichen_ab(textzeilen(datei_lesen(v + "/ueberschreiben.txt"))[1], 56, 8), "        ");
  auto t = textzeilen(datei_lesen(v + "/tasten.txt"));
  EXPECT_EQ(zeichen_ab(t[4], 21, 14), "Zeile einfügen");
}

}  // namespace
