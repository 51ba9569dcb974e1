// Printing as a user does it, through the program binary: the sample league
// and the delivered drivers in the folder, keys from the script, the bytes
// that reach the printer file.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "../pdf_text.h"
#include "lauf.h"

namespace {

std::string daten(const std::string& name) { return datei_lesen(std::string(TABELLE_DATEN) + "/" + name); }

// The folder as the run command leaves it: the sample league, the four
// drivers and druck.cnf naming IBM.
std::map<std::string, std::string> demo_ordner() {
  std::map<std::string, std::string> d;
  for (const char* e : {"STL", "SPT", "SPR"}) d[std::string("BEISPIEL.") + e] = daten(std::string("beispiel/BEISPIEL.") + e);
  for (const char* t : {"IBM", "EPSON9", "EPSON24", "LASERJET"}) d[std::string(t) + ".PRN"] = daten(std::string(t) + ".PRN");
  d["druck.cnf"] = daten("druck.cnf");
  return d;
}

const std::vector<std::string> mit_liga = {"--drucker", "datei:LPT1.OUT", "BEISPIEL.STL"};

// The pages of a printed stream (between form feeds), each as its lines.
std::vector<std::vector<std::string>> seiten(const std::string& d) {
  std::vector<std::vector<std::string>> s;
  std::string rest = d.substr(d.find('\r') + 1);  // after the set-up
  for (size_t a = 0, e; (e = rest.find('\x0C', a)) != std::string::npos; a = e + 1) {
    std::vector<std::string> zeilen;
    std::string seite = rest.substr(a, e - a);
    for (size_t p = 0, q;; p = q + 2) {
      q = seite.find("\n\r", p);
      zeilen.push_back(seite.substr(p, q == std::string::npos ? std::string::npos : q - p));
      if (q == std::string::npos) break;
    }
    s.push_back(zeilen);
  }
  return s;
}

TEST(Drucken, DerSpieltagAusDemUeberblick) {
  // match-day menu, browse the match days, the next one, F3 and print
  auto l = programm_laufen("taste Enter\ntext s\ntaste Down 4\ntaste Enter\ntaste PgDn\ntaste F3\n" + zeige(1) +
                               "taste F3\nwarte 10000\n" + zeige(2),
                           demo_ordner(), mit_liga);
  EXPECT_EQ(l.e.status, 0) << l.e.fehler;
  EXPECT_EQ(l.text(1, 1, 14, 28), "Spieltag mit Tabelle drucken");
  EXPECT_EQ(l.text(1, 3, 4, 23), "ÜBERSCHRIFT          JA");
  std::string d = l.datei("LPT1.OUT");
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(d.substr(0, 2), "\x12\x1B");  // the IBM driver: 10 per inch first
  EXPECT_NE(d.find("\r2. Spieltag"), std::string::npos);
  EXPECT_EQ(d.find("\r1. Spieltag"), std::string::npos);
  EXPECT_NE(d.find(" 1. "), std::string::npos);  // the table
  EXPECT_EQ(d.back(), '\x0C');
}

TEST(Drucken, JederAuftragGehtAnDenBefehl) {
  // the same match day to a file and, as a finished job, to a command
  const std::string tasten = "taste Enter\ntext s\ntaste Down 4\ntaste Enter\ntaste F3\ntaste F3\nwarte 10000\n";
  auto datei = programm_laufen(tasten, demo_ordner(), mit_liga);
  auto befehl = programm_laufen(tasten, demo_ordner(), {"--drucker", "befehl:cat >> AUFTRAEGE", "BEISPIEL.STL"});
  EXPECT_EQ(befehl.e.status, 0) << befehl.e.fehler;
  std::string d = datei.datei("LPT1.OUT");
  ASSERT_GT(d.size(), 500u);
  EXPECT_EQ(befehl.datei("AUFTRAEGE"), d);
}

TEST(Drucken, AlleSpieltageDerBeispielstaffel) {
  // print menu, first entry, F3; 12 match days in blocks of two across
  auto l = programm_laufen("taste Enter\ntext d\ntaste Enter\n" + zeige(1) + "taste F3\nwarte 60000\n", demo_ordner(),
                           mit_liga);
  EXPECT_EQ(l.e.status, 0) << l.e.fehler;
  EXPECT_EQ(l.text(1, 1, 16, 22), "Alle Spieltage drucken");
  auto s = seiten(l.datei("LPT1.OUT"));
  ASSERT_EQ(s.size(), 2u);
  // page 1: rows 1 6 / 2 7 / 3 8 / 4 9 / 5 10, each a block of ten lines
  // under the heading line and a blank one
  for (int q = 0; q < 5; ++q) {
    std::string zeile = s[0][1 + 11 * q];
    EXPECT_EQ(zeile.substr(0, 11), std::to_string(q + 1) + ". Spieltag") << q;
    EXPECT_EQ(zeile.substr(46), std::to_string(q + 6) + ". Spieltag") << q;  // a line ends at its last character
  }
  // page 2: the two left, one a row
  EXPECT_EQ(s[1][2].substr(0, 12), "11. Spieltag");
  EXPECT_EQ(s[1][13].substr(0, 12), "12. Spieltag");
  EXPECT_EQ(s[1][2].size(), 12u);  // nothing beside it
}

TEST(Drucken, NachDemNeuenSpieltagMitJ) {
  // a new match day of one game, saved; the question answered with J
  auto l = programm_laufen("taste Enter\ntext s\ntext e\n" + paarungen_tippen({{0, 1, 3, 3}}) +
                               "taste F4\ntext j\ntaste F4 2\n" + zeige(1) + "text j\ntaste F3\nwarte 10000\n",
                           demo_ordner(), mit_liga);
  EXPECT_EQ(l.e.status, 0) << l.e.fehler;
  EXPECT_EQ(l.text(1, 29, 1, 30), "Neuer Spieltag drucken ? (J/N)");
  std::string d = l.datei("LPT1.OUT");
  EXPECT_NE(d.find("\rSV Auental         - FC Birkenhain      3:3\n"), std::string::npos);
}

TEST(Drucken, BeendenWaehrendEinAuftragDrucktFragtNachUndVerwirftDenRest) {
  // the simulated printer takes its bytes slowly: busy most of the time
  auto l = programm_laufen("taste Enter\ntext d\ntaste Enter\ntaste F3\ndrucker belegt 1000000\ntaste Up\ntaste Enter\n"
                           "text e\nbild frage.png\ntext j\n",
                           demo_ordner(), {"--drucker", "sim:LPT1.OUT", "BEISPIEL.STL"});
  EXPECT_EQ(l.e.status, 0) << l.e.fehler;
  // the question has a second line while a job prints: dots in row 12 of the window
  auto px = png_lesen(l.e.verzeichnis + "/frage.png");
  ASSERT_EQ(px.size(), 640u * 480u);
  int punkte = 0;
  for (int y = 11 * 16 - 1 + 16; y < 11 * 16 - 1 + 24; ++y)
    for (int x = 12 * 8; x < 40 * 8; ++x) punkte += px[static_cast<size_t>(y) * 640 + x] == 0;
  EXPECT_GT(punkte, 50);
  EXPECT_LT(l.datei("LPT1.OUT").size(), 2000u);  // the rest was dropped
}

TEST(Drucken, EinTreiberAusDerListe) {
  // driver menu, F5: the list of the four; down to EPSON9 (sorted: EPSON24,
  // EPSON9, IBM, LASERJET), Enter
  auto l = programm_laufen("taste Enter\ntext r\n" + zeige(1) + "taste F5\n" + zeige(2) + "taste Down\n" + zeige(3) +
                               "taste Enter\ntext r\n" + zeige(4) + "taste Esc\n",
                           demo_ordner(), mit_liga);
  EXPECT_EQ(l.e.status, 0) << l.e.fehler;
  EXPECT_EQ(l.text(1, 10, 26, 14), "Aktiv: IBM.PRN");
  EXPECT_EQ(l.text(2, 5, 6, 21), "Druckertreiber wählen");
  EXPECT_EQ(l.text(2, 7, 6, 11), "EPSON24.PRN");
  EXPECT_EQ(l.text(2, 13, 6, 24), "Epson 24-Nadel (ESC/P 2)");
  EXPECT_EQ(l.text(3, 13, 6, 21), "Epson 9-Nadel (ESC/P)");
  EXPECT_EQ(l.text(4, 10, 26, 17), "Aktiv: EPSON9.PRN");  // the menu opened again: the driver now in use
  EXPECT_EQ(l.datei("druck.cnf"), std::string("EPSON9\0\0\0", 9));
  for (const char* f : {"N_SPPL1", "N_SPPL2", "N_SPPL3"})  // the list's scratch files are gone
    EXPECT_FALSE(std::filesystem::exists(l.e.verzeichnis + "/" + f)) << f;
}

// The keys that print the first match day of the sample league from the
// overview, and the time its job takes.
const std::string spieltag_drucken = "taste Enter\ntext s\ntaste Down 4\ntaste Enter\ntaste F3\ntaste F3\n";

TEST(Drucken, WasDerDruckerNichtSchreibenKannSagtErSobaldEsGeschieht) {
  // a file printer on a full disk, a PDF in a folder that is not there: the
  // message row says what failed while the program goes on, not at the next
  // print; and nothing stands in the file
  struct Fall {
    std::string drucker, meldung;
  } faelle[] = {
      {"datei:/dev/full", " Druck nicht in full geschrieben: Datenträger voll"},
      {"pdf:fehlt/spieltag.pdf", " PDF spieltag.pdf nicht geschrieben: Ordner fehlt"},
  };
  for (const Fall& f : faelle) {
    auto l = programm_laufen(spieltag_drucken + "warte 10000\n" + zeige(1) + "warte 2000\n" + zeige(2), demo_ordner(),
                             {"--drucker", f.drucker, "BEISPIEL.STL"});
    EXPECT_EQ(l.e.status, 0) << l.e.fehler;
    std::string z = l.zeile(1, 29);
    EXPECT_EQ(z.substr(0, f.meldung.size()), f.meldung) << f.drucker;
    EXPECT_EQ(z.find_first_not_of(' ', f.meldung.size()), std::string::npos) << z;  // nothing else in the row
    EXPECT_EQ(l.zeile(2, 29).find("geschrieben"), std::string::npos) << f.drucker;  // told once
    EXPECT_FALSE(std::filesystem::exists(l.e.verzeichnis + "/fehlt"));
  }
}

TEST(Drucken, EinOrdnerOhneSchreibrechtWirdGemeldet) {
  // the default printer file LPT1.OUT in a folder the program may not write
  std::string dir = neues_verzeichnis("nur_lesen_druck"), aus = neues_verzeichnis("nur_lesen_druck_aus");
  for (auto& [name, inhalt] : demo_ordner()) datei_schreiben(dir + "/" + name, inhalt);
  lauf_ergebnis e = schreibgeschuetzt_laufen(spieltag_drucken + "warte 10000\nschirm " + aus + "/s1.txt\n", dir, aus,
                                             {"BEISPIEL.STL"});
  EXPECT_EQ(e.status, 0) << e.fehler;
  std::vector<std::string> s1 = textzeilen(datei_lesen(aus + "/s1.txt"));
  ASSERT_EQ(s1.size(), 30u);
  EXPECT_EQ(s1[29].substr(0, 58), " Druck nicht in LPT1.OUT geschrieben: keine Schreibrechte ");
  EXPECT_FALSE(std::filesystem::exists(dir + "/LPT1.OUT"));
}

TEST(Drucken, EineMeldungDesDruckersUeberDerHilfezeileStehtAllein) {
  // the print menu's help line stands in the message row; the printer goes
  // off line in the middle of the job: "Druck abgebrochen" alone in the
  // row, then the help line as it was
  auto l = programm_laufen("taste Enter\ntext d\n" + zeige(1) + "drucker offline nach 200\ntaste Enter\ntaste F3\n"
                           "warte 3000\n" + zeige(2) + "warte 3000\n" + zeige(3),
                           demo_ordner(), {"--drucker", "sim:LPT1.OUT", "BEISPIEL.STL"});
  EXPECT_EQ(l.e.status, 0) << l.e.fehler;
  EXPECT_NE(l.zeile(1, 29).find("drucken"), std::string::npos) << l.zeile(1, 29);  // the help line
  EXPECT_EQ(l.zeile(2, 29), " Druck abgebrochen" + std::string(62, ' '));
  EXPECT_EQ(l.zeile(3, 29), l.zeile(1, 29));
  EXPECT_EQ(l.datei("LPT1.OUT").size(), 200u);
}

TEST(Drucken, VomDesktopGeoeffnetFindetDerDruckSeinenTreiber) {
  // started in a folder without drivers (as the desktop entry starts it in
  // the home folder), the league in a folder of its own: the match day goes
  // out with the codes of a driver, never with zero bytes: the league
  // folder's own driver first, else the installed one
  std::map<std::string, std::string> liga;
  for (auto& [name, inhalt] : demo_ordner())
    if (name.rfind("BEISPIEL.", 0) == 0) liga["liga/" + name] = inhalt;
  std::map<std::string, std::string> mit_treiber = liga;
  mit_treiber["liga/EPSON9.PRN"] = daten("EPSON9.PRN");
  mit_treiber["liga/druck.cnf"] = std::string("EPSON9\0\0\0", 9);
  struct Fall {
    const char* was;
    std::map<std::string, std::string> dateien;
    std::string anfang;  // the driver's 10 characters an inch
  } faelle[] = {{"der mitgelieferte", liga, "\x12\x1B"}, {"der des Staffelordners", mit_treiber, "\x1BP"}};
  for (const Fall& f : faelle) {
    auto l = programm_laufen(spieltag_drucken + "warte 10000\n", f.dateien,
                             {"--drucker", "datei:LPT1.OUT", "liga/BEISPIEL.STL"});
    EXPECT_EQ(l.e.status, 0) << l.e.fehler;
    std::string d = l.datei("LPT1.OUT");
    EXPECT_EQ(d.substr(0, f.anfang.size()), f.anfang) << f.was;
    EXPECT_NE(d.find("\r1. Spieltag"), std::string::npos) << f.was;
  }
}

TEST(Drucken, EinGeaenderterMitgelieferterTreiberKommtInDenEigenenOrdner) {
  // F6 on the installed IBM driver, F3, printer type A, F3: saved into the
  // user's own folder; the installed file and the folder started in stay as they were
  laufwerk_c();  // the tests' temp folder, and with it their own XDG_DATA_HOME
  std::string eigen = std::string(std::getenv("XDG_DATA_HOME")) + "/tabelle";
  std::filesystem::remove_all(eigen);
  std::string installiert = daten("IBM.PRN");
  auto l = programm_laufen("taste Enter\ntext r\ntaste F6\ntaste F3\ntext a\ntaste F3\ntext r\n" + zeige(1) + "taste Esc\n");
  EXPECT_EQ(l.e.status, 0) << l.e.fehler;
  EXPECT_EQ(daten("IBM.PRN"), installiert);
  EXPECT_EQ(datei_lesen(eigen + "/IBM.PRN"), installiert);  // nothing changed in it but where it lies
  EXPECT_EQ(datei_lesen(eigen + "/DRUCK.CNF"), std::string("IBM\0\0\0\0\0\0", 9));
  EXPECT_FALSE(std::filesystem::exists(l.e.verzeichnis + "/IBM.PRN"));
  EXPECT_EQ(l.text(1, 10, 26, 14), "Aktiv: IBM.PRN");
  std::filesystem::remove_all(eigen);
}

TEST(Drucken, AlsPdfBleibtJedeSeiteFuenfMillimeterVomRand) {
  // the match day and all match days through each delivered driver as PDFs:
  // rendered at 72 dpi, the strip of 5 mm (14.2 pixels) along every edge is
  // white on every page, and the text starts where the printer's column 0 is
  struct Fall {
    const char* treiber;
    double spalte0;  // points from the left edge
  } faelle[] = {{"IBM", 18}, {"EPSON9", 18}, {"EPSON24", 18}, {"LASERJET", 17.04}};
  for (const Fall& f : faelle) {
    auto dateien = demo_ordner();
    dateien["druck.cnf"] = (std::string(f.treiber) + std::string(9, '\0')).substr(0, 9);
    dateien["pdf/.leer"] = "";  // the folder there already
    auto l = programm_laufen(spieltag_drucken + "warte 10000\ntaste Esc\ntext j\ntext z\ntext d\ntaste Enter\ntaste F3\nwarte 60000\n",
                             dateien, {"--drucker", "pdf:pdf/", "BEISPIEL.STL"});
    EXPECT_EQ(l.e.status, 0) << l.e.fehler;
    std::vector<std::string> pdfs;
    for (auto& e : std::filesystem::directory_iterator(l.e.verzeichnis + "/pdf"))
      if (e.path().extension() == ".pdf") pdfs.push_back(e.path().string());
    ASSERT_EQ(pdfs.size(), 2u) << f.treiber;
    for (const std::string& pdf : pdfs) {
      std::string bild = pdf.substr(0, pdf.size() - 4);
      ASSERT_EQ(std::system(("pdftoppm -r 72 -gray '" + pdf + "' '" + bild + "'").c_str()), 0);
      int seiten = 0;
      for (auto& e : std::filesystem::directory_iterator(l.e.verzeichnis + "/pdf")) {
        std::string n = e.path().string();
        if (n.rfind(bild + "-", 0) != 0 || n.substr(n.size() - 4) != ".pgm") continue;
        ++seiten;
        std::string pgm = datei_lesen(n);
        int breite = 0, hoehe = 0, kopf = 0;
        ASSERT_EQ(std::sscanf(pgm.c_str(), "P5\n%d %d\n255\n%n", &breite, &hoehe, &kopf), 2);
        int am_rand = 0, innen = 0;
        for (int y = 0; y < hoehe; ++y)
          for (int x = 0; x < breite; ++x) {
            bool dunkel = static_cast<unsigned char>(pgm[static_cast<size_t>(kopf + y * breite + x)]) < 250;
            bool rand = x < 15 || y < 15 || x >= breite - 15 || y >= hoehe - 15;
            (rand ? am_rand : innen) += dunkel;
          }
        EXPECT_EQ(am_rand, 0) << f.treiber << " " << n;
        EXPECT_GT(innen, 1000) << f.treiber << " " << n;
      }
      EXPECT_GT(seiten, 0) << pdf;
      double links = 1000;
      for (const pdf_wort& w : pdf_woerter(pdf)) links = std::min(links, w.x0);
      EXPECT_NEAR(links, f.spalte0, 7.3) << f.treiber << ": no column before the printer's first";
      EXPECT_GE(links, f.spalte0 - 0.01) << f.treiber;
    }
  }
}

}  // namespace
