// The manual viewer over manuals written into drive C: for each test: which
// lines stand in rows 1 to 25 after each key, across the section reloads at
// both edges, with files shorter than the viewer's range, a Ctrl-Z, CR bytes
// and lines of every length.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "../../src/extras/handbuch.h"
#include "../../src/platform/cp437.h"
#include "../../src/platform/dos.h"
#include "../../src/platform/uhr.h"
#include "../../src/ui/textschirm.h"
#include "../mit_programm.h"

namespace {

// Line n of a test manual: its number, so every row tells which line it is.
std::string zeile_nr(int n) {
  char s[24];
  std::snprintf(s, sizeof s, "Zeile %04d", n);
  return s;
}

// A manual of n numbered lines, each ended by `ende`; line i carries
// `fuellung(i)` blanks and dots after its number, so lines differ in length.
std::string handbuch(int n, const std::string& ende = "\r\n", int (*fuellung)(int) = nullptr) {
  std::string t;
  for (int i = 0; i < n; ++i) {
    t += zeile_nr(i);
    if (fuellung) t += " " + std::string(static_cast<size_t>(fuellung(i)), '.');
    t += ende;
  }
  return t;
}

int wechselnd(int i) { return (i * 7) % 60; }

class Handbuch : public MitProgramm {
 protected:
  std::string v;
  void SetUp() override {
    MitProgramm::SetUp();
    v = neues_verzeichnis("handbuch");
  }
  void TearDown() override {
    std::remove((c + "/handbuch.txt").c_str());
    MitProgramm::TearDown();
  }
  void manual(const std::string& inhalt) { datei_schreiben(c + "/handbuch.txt", inhalt); }

  // Opens the viewer, presses each group of script lines in turn and takes
  // the screen after each (the first screen is the opening one); Esc at the end.
  std::vector<std::vector<std::string>> ansehen(const std::vector<std::string>& schritte) {
    std::string s = "schirm " + v + "/0.txt\n";
    for (size_t i = 0; i < schritte.size(); ++i)
      s += schritte[i] + "\nschirm " + v + "/" + std::to_string(i + 1) + ".txt\n";
    skript(s + "taste Esc\n");
    view_handbuch();
    std::vector<std::vector<std::string>> schirme;
    for (size_t i = 0; i <= schritte.size(); ++i)
      schirme.push_back(textzeilen(datei_lesen(v + "/" + std::to_string(i) + ".txt")));
    return schirme;
  }
};

// The first ten characters of rows 1 and 25: the top and the bottom line.
std::string oben(const std::vector<std::string>& s) { return zeichen_ab(s[1], 0, 10); }
std::string unten(const std::vector<std::string>& s) { return zeichen_ab(s[25], 0, 10); }

TEST_F(Handbuch, DasOeffnenZeigtDieErstenFuenfundzwanzigZeilenUndDieTasten) {
  manual(handbuch(1079));
  auto vorher = flaeche();
  auto s = ansehen({})[0];
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(zeichen_ab(s[r], 0, 10), zeile_nr(r - 1)) << r;
  EXPECT_EQ(s[0], std::string(80, ' '));
  EXPECT_EQ(zeichen_ab(s[27], 6, 12), "Zeile zurück");
  EXPECT_EQ(zeichen_ab(s[27], 26, 12), "Zeile weiter");
  EXPECT_EQ(zeichen_ab(s[27], 66, 4), "Ende");
  EXPECT_EQ(zeichen_ab(s[29], 9, 12), "Seite zurück");
  EXPECT_EQ(zeichen_ab(s[29], 32, 12), "Seite weiter");
  EXPECT_EQ(flaeche(), vorher);  // Esc puts the screen back as it was
}

TEST_F(Handbuch, ZeilenUndSeitenUeberDieGrenzenDerAbschnitte) {
  // Lines of different lengths: a section read from a wrong position would
  // show other numbers than the rows expect.
  manual(handbuch(1079, "\r\n", wechselnd));
  struct Fall {
    const char* name;
    std::vector<std::string> schritte;
    int oben_nach;  // the line in row 1 after the last step
    int abschnitt;  // the section's first line then
  } faelle[] = {
      {"Down bis Zeile 249 unten", {"taste Down 225"}, 225, 0},
      {"der naechste Down laedt 199 bis 448", {"taste Down 226"}, 226, 199},
      {"Up aus dem Abschnitt 199 holt 198 dazu", {"taste Down 226", "taste Up 27", "taste Up"}, 198, 0},
      {"Up auf Zeile 0 tut nichts", {"taste Up 3"}, 0, 0},
      {"Pg_Down im Abschnitt: 24 Zeilen", {"taste PgDn"}, 24, 0},
      {"Pg_Up im Abschnitt: 25 Zeilen", {"taste PgDn 3", "taste PgUp"}, 72 - 25, 0},
      {"Pg_Up auf der ersten Seite", {"taste Down 10", "taste PgUp"}, 0, 0},
      {"Pg_Down bis ans Ende", {"taste PgDn 60"}, 1054, 829},
      {"Down mit Zeile 1078 unten tut nichts", {"taste PgDn 60", "taste Down 5"}, 1054, 829},
      {"vom Ende zurueck an den Anfang", {"taste PgDn 60", "taste PgUp 60"}, 0, 0},
      {"vom Ende zeilenweise zurueck", {"taste PgDn 60", "taste Up 400"}, 654, 630},
  };
  for (const Fall& f : faelle) {
    auto schirme = ansehen(f.schritte);
    const auto& s = schirme.back();
    EXPECT_EQ(oben(s), zeile_nr(f.oben_nach)) << f.name;
    EXPECT_EQ(unten(s), zeile_nr(f.oben_nach + 24)) << f.name;
    for (int r = 1; r <= 25; ++r) {
      int n = f.oben_nach + r - 1;
      std::string soll = zeile_nr(n) + " " + std::string(static_cast<size_t>(wechselnd(n)), '.');
      EXPECT_EQ(s[r], soll + std::string(80 - soll.size(), ' ')) << f.name << " row " << r;
    }
    EXPECT_EQ(abschn_str_zeile_min, f.abschnitt) << f.name;
    EXPECT_EQ(abschn_str_zeile_max, f.abschnitt + 249) << f.name;
  }
}

TEST_F(Handbuch, EineZeileWeiterSchiebtDieZeilenUndZeichnetNurDieNeue) {
  manual(handbuch(1079));
  auto schirme = ansehen({"taste Down", "taste Up"});
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(zeichen_ab(schirme[1][r], 0, 10), zeile_nr(r)) << r;
  EXPECT_EQ(schirme[2], schirme[0]);
}

TEST_F(Handbuch, EinKurzesHandbuchIstBisZeile1078Leer) {
  // A manual of 300 lines, opened after a long one whose lines had other
  // lengths: only what this opening read positions a section.
  manual(handbuch(1079, "\r\n", wechselnd));
  ansehen({"taste PgDn 60"});
  manual(handbuch(300));
  auto schirme = ansehen({"taste PgDn 11", "taste PgDn", "taste PgDn 60", "taste PgUp 60"});
  auto zeigt = [](const std::vector<std::string>& s, int erste) {
    for (int r = 1; r <= 25; ++r) {
      int n = erste + r - 1;
      EXPECT_EQ(s[r], n < 300 ? zeile_nr(n) + std::string(70, ' ') : std::string(80, ' ')) << "line " << n;
    }
  };
  zeigt(schirme[1], 264);   // in the section from line 199, read from the lengths of 0 to 198
  zeigt(schirme[2], 288);   // the file's last line, then blanks
  zeigt(schirme[3], 1054);  // the viewer still goes down to line 1078
  zeigt(schirme[4], 0);     // and back, every line where it belongs
}

TEST_F(Handbuch, StrgZCrUndUeberlangeZeilen) {
  struct Fall {
    const char* name;
    std::string datei;
    std::vector<std::string> zeilen;  // rows 1, 2, ... as shown
  } faelle[] = {
      {"Strg-Z beendet den Text", "eins\r\nzwei\r\ndr\x1A" "ei\r\nvier\r\n", {"eins", "zwei", "dr", "", ""}},
      {"CR faellt weg, wo es steht", "a\rb\r\n\r\rc\r\n", {"ab", "c"}},
      {"nur LF", "eins\nzwei\ndrei", {"eins", "zwei", "drei"}},
      {"letzte Zeile ohne Zeilenende", "eins\r\nzwei", {"eins", "zwei", ""}},
      {"eine Zeile von 90 Zeichen zeigt 80", std::string(80, 'x') + "0123456789\r\nnaechste\r\n",
       {std::string(80, 'x'), "naechste"}},
  };
  for (const Fall& f : faelle) {
    manual(f.datei);
    auto s = ansehen({})[0];
    for (size_t i = 0; i < f.zeilen.size(); ++i)
      EXPECT_EQ(s[i + 1], f.zeilen[i] + std::string(80 - f.zeilen[i].size(), ' ')) << f.name << " row " << i + 1;
  }
}

TEST_F(Handbuch, NurLfDateienWerdenAuchUeberAbschnitteRichtigPositioniert) {
  manual(handbuch(1079, "\n", wechselnd));
  auto s = ansehen({"taste PgDn 20"}).back();
  EXPECT_EQ(abschn_str_zeile_min, 398);
  int n = 20 * 24;
  EXPECT_EQ(oben(s), zeile_nr(n));
  EXPECT_EQ(unten(s), zeile_nr(n + 24));
}

TEST_F(Handbuch, BuchstabenMitDenCodesDerPfeiltastenTunNichts) {
  manual(handbuch(1079));
  auto schirme = ansehen({"text HIPQhipq"});
  EXPECT_EQ(schirme[1], schirme[0]);
}

TEST_F(Handbuch, OhneHandbuchDieMeldungUndDerSchirmBleibt) {
  // Neither in the current directory nor among the installed data files.
  std::remove((c + "/handbuch.txt").c_str());
  ASSERT_TRUE(dos_datenverzeichnis_setzen(v));
  auto vorher = flaeche();
  std::string m = meldungszeile([] { view_handbuch(); });
  dos_datenverzeichnis_setzen(TABELLE_DATEN);
  EXPECT_EQ(m.substr(0, 27), " Datei nicht gefunden      ");
  EXPECT_EQ(flaeche(), vorher);
}

// A read error: on opening, the message for a second and the viewer ends
// with the screen as it was; in a reload while keys are read, the message,
// the page as it stood, and the next key tries again.
TEST_F(Handbuch, EinLesefehler) {
  manual(handbuch(1079));
  auto vorher = flaeche();
  dos_stoerung_setzen(DOS_STOER_LESEN, 1, 0);
  std::string m = meldungszeile([] { view_handbuch(); });
  EXPECT_EQ(m.substr(0, 17), " Lesefehler      ");
  EXPECT_EQ(flaeche(), vorher);
  // the reload at the tenth Pg_Down fails: the fault comes with the first
  // tick, which only the "warte" before that key lets run
  static bool scharf;
  static tick_handler vorher_tick;
  scharf = true;
  vorher_tick = tick_vektor_lesen();
  tick_vektor_setzen([] {
    if (vorher_tick) vorher_tick();
    if (scharf) dos_stoerung_setzen(DOS_STOER_LESEN, 1, 0);
    scharf = false;
  });
  std::vector<std::vector<std::string>> schirme;
  std::vector<std::string> texte =
      meldungsfolge([&] { schirme = ansehen({"taste PgDn 9", "warte 100\ntaste PgDn\nwarte 0", "taste PgDn"}); });
  tick_vektor_setzen(vorher_tick);
  ASSERT_EQ(schirme.size(), 4u);
  EXPECT_EQ(oben(schirme[1]), zeile_nr(216));
  EXPECT_EQ(oben(schirme[2]), zeile_nr(216));  // the page as it stood
  EXPECT_EQ(unten(schirme[2]), zeile_nr(240));
  EXPECT_EQ(schirme[2][29], schirme[1][29]);   // the message row as it was after the message
  EXPECT_EQ(oben(schirme[3]), zeile_nr(240));  // and the next Pg_Down reads
  // the message on a cleared row, where it can be read (not over the key buttons)
  EXPECT_NE(std::find(texte.begin(), texte.end(), " Lesefehler"), texte.end());
}

// The manual delivered with the program: CR LF lines of at most 80
// characters, no more lines than the viewer covers, no byte the viewer would
// take for a line end or the end of the text, and the same text as its
// readable source.
TEST(HandbuchDatei, FormUndInhaltWieDieQuelle) {
  std::string datei = datei_lesen(TABELLE_DATEN "/handbuch.txt");
  std::string quelle = datei_lesen(TABELLE_QUELLEN "/data/handbuch.txt");
  ASSERT_FALSE(datei.empty());
  ASSERT_GE(datei.size(), 2u);
  EXPECT_EQ(datei.substr(datei.size() - 2), "\r\n");
  std::string zurueck;
  int zeilen = 0;
  for (size_t a = 0; a < datei.size();) {
    size_t e = datei.find("\r\n", a);
    ASSERT_NE(e, std::string::npos) << "line " << zeilen;
    std::string z = datei.substr(a, e - a);
    EXPECT_LE(z.size(), 80u) << "line " << zeilen;
    for (unsigned char b : z) EXPECT_TRUE(b != 0 && b != 9 && b != 10 && b != 13 && b != 26) << "line " << zeilen;
    zurueck += cp437_zu_utf8(z) + "\n";
    ++zeilen;
    a = e + 2;
  }
  EXPECT_LE(zeilen, handb_str_zeile_max + 1);
  EXPECT_GT(zeilen, 400);  // a manual, not a stub
  EXPECT_EQ(zurueck, quelle);
}

}  // namespace
