// The text prints through the spool: a match day with its table through each
// shipped driver, byte by byte against a stream built here from the driver's
// slots and the page layout; printer faults before and in the middle of a
// job; a job larger than the spool; all match days as blocks on pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../../src/emulation/druckeremulator.h"
#include "../../src/emulation/pdfdrucker.h"
#include "../../src/league/dateien.h"
#include "../../src/league/spieltagdatei.h"
#include "../../src/league/staffel.h"
#include "../../src/platform/cp437.h"
#include "../../src/platform/drucker.h"
#include "../../src/platform/uhr.h"
#include "../../src/print/alle_spieltage.h"
#include "../../src/print/hintergrund.h"
#include "../../src/print/spieltagdruck.h"
#include "../../src/print/spool.h"
#include "../../src/print/treiber.h"
#include "../../src/ui/textschirm.h"
#include "../arbeitsstand.h"
#include "../liga_bau.h"
#include "../pdf_text.h"
#include "../treiberdatei.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

using namespace liga_bau;

namespace {

// ---- the league --------------------------------------------------------------

const std::vector<spieltag> zwei_tage = {
    {"1. Spieltag", "Nachholspiel am Mittwoch", "", {{0, 1, 2, 1}, {2, 3, 0, 0}}},
    {"2. Spieltag", "", "Platz gesperrt", {{3, 0, 1, 3}, {1, 2, 10, 0}}},
};

class Druck : public MitProgramm {
 protected:
  std::string aus;  // what reached the printer
  void SetUp() override {
    MitProgramm::SetUp();
    dos_verzeichnis_wechseln("C:\\");
    static t_ch anfang1[15], anfang2[7];  // the dialogs as the program starts with them
    static bool gemerkt = false;
    if (!gemerkt) {
      std::memcpy(anfang1, drck1, sizeof anfang1);
      std::memcpy(anfang2, drck2, sizeof anfang2);
      gemerkt = true;
    }
    std::memcpy(drck1, anfang1, sizeof anfang1);
    std::memcpy(drck2, anfang2, sizeof anfang2);
    titel_str[0] = eingnr_v1[0] = 0;
    std::memset(drck2[1].el, 0, 41);  // the heading and the letter of the print of all match days
    std::memset(drck2[5].el, 0, 3);
    drck_sp_max = 77;
    SPOOL_ST = 0;
    mldg_flag = 0;
    aus = neues_verzeichnis("druck") + "/lpt";
    drucker_einstellen("sim:" + aus);
    drucker_sim_zustand("bereit");
    del_scr(29, 29, 0, 79, color15);  // the message row as the main screen has it
  }
  void TearDown() override {
    SPOOL_ST = 0;
    drucker_ende();
    MitProgramm::TearDown();
  }
  void treiber(const std::string& name) {
    std::filesystem::copy_file(std::string(TABELLE_DATEN) + "/" + name + ".PRN", c + "/" + name + ".PRN",
                               std::filesystem::copy_options::overwrite_existing);
    datei_schreiben(c + "/druck.cnf", (name + std::string(9, '\0')).substr(0, 9));
    ASSERT_EQ(load_anf_treiber(), 1);
  }
  // A league of n teams with these match days, loaded; match day `zeigen`
  // (0-based) in memory as the overview shows it.
  void liga(int n, const std::vector<spieltag>& tage, int zeigen) {
    datei_schreiben(c + "/LIGA.STL", staffeldatei("Kreisliga Nord", teams(n), "", static_cast<int>(tage.size())));
    datei_schreiben(c + "/LIGA.SPT", spieltagdatei(n, std::string(n, ' '), tage));
    datei_schreiben(c + "/LIGA.SPR", spielerdatei(n));
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
    if (zeigen >= 0) {
      ASSERT_EQ(load_ausw_sptg(zeigen), 1);
    }
  }
  // Lets the background feed run until the job is out (or nothing moves).
  void ausdrucken() {
    for (int i = 0; i < 200000 && SPOOL_ST == 1; ++i) newfunc_1c();
  }
  std::string gedruckt() {
    drucker_ende();
    return datei_lesen(aus);
  }
};

// ---- one match day with its table ---------------------------------------------

struct optionen {
  int schrift = 1;       // 1 10 per inch, 2 12 per inch, 3 condensed
  int dichte = 1;        // 1 six lines per inch, 2 eight
  bool endlos = true;
  int zeile = 1, spalte = 1;  // 1 top/left, 2 middle, 3 bottom/right
  std::string titel;
  int team = -1;         // highlighted team (0-based), -1 none
};

// The dialog's keys for these options, from its first item; then F3.
std::string tasten(const optionen& o) {
  std::string k;
  if (!o.titel.empty()) k += "taste Down\ntext " + o.titel + "\ntaste Up\n";
  k += "taste Down 7\n";  // 0 heading, 1 its text, 2 to 6 the blocks, 7 pitch
  k += std::string(o.schrift == 1 ? "" : o.schrift == 2 ? "taste Enter\n" : "taste Enter\ntaste Enter\n");
  k += "taste Down\n";
  if (o.dichte == 2) k += "taste Enter\n";
  k += "taste Down\n";
  if (!o.endlos) k += "taste Enter\n";
  k += "taste Down\n" + std::string(o.zeile == 2 ? "taste Enter\n" : o.zeile == 3 ? "taste Enter\ntaste Enter\n" : "");
  k += "taste Down\n" + std::string(o.spalte == 2 ? "taste Enter\n" : o.spalte == 3 ? "taste Enter\ntaste Enter\n" : "");
  if (o.team >= 0) k += "taste Down\ntaste Enter\ntaste Down\ntext " + std::string(1, static_cast<char>('a' + o.team)) + "\n";
  return k + "taste F3\n";
}

std::string feld(const std::string& t, size_t n) { return (t + std::string(n, ' ')).substr(0, n); }

// The job for match day `tag` of the league: the set-up codes of the driver,
// the block placed on the page, the form feed.
std::string spieltag_soll(const treiberdatei& t, const optionen& o, const std::vector<spieltag>& tage, size_t tag,
                          int n) {
  const spieltag& st = tage[tag];
  auto tab = tabellen(n, std::string(n, ' '), tage)[tag];
  bool verdichtet = o.schrift == 3;
  int sp_max = o.schrift == 1 ? 77 : o.schrift == 2 ? 92 : 129;
  int laenge = o.endlos ? t.geometrie(0) : t.geometrie(2), zeilen = o.endlos ? t.geometrie(1) : t.geometrie(3);
  if (o.dichte == 2) {
    laenge += o.endlos ? 22 : 24;
    zeilen += o.endlos ? 22 : 21;
  }
  std::string s = t.slot(1) + t.slot(o.dichte == 2 ? 33 : 32);
  if (o.schrift == 2) s += t.slot(2);
  if (verdichtet) s += t.slot(3) + t.slot(8);
  int links = o.spalte == 1 ? 1 : o.spalte == 2 ? (sp_max + 1) / 2 - 49 / 2 : sp_max - 49 - 1;
  s += t.raender(links, 130) + t.mit_zahl(27, laenge, false) + t.slot(31) + "\r";
  bool bem1 = !st.bem1.empty(), bem2 = !st.bem2.empty();
  int block = (o.titel.empty() ? 0 : 2) + 2 + 1 + static_cast<int>(st.spiele.size()) + 1 + 1 + bem1 + bem2 + n + 2;
  int vor = o.zeile == 1 ? 0 : o.zeile == 2 ? (zeilen + 1) / 2 - block / 2 : zeilen - block;
  s += std::string(vor > 0 ? vor : 0, '\n');
  std::string kopf(49, ' ');
  kopf.replace(49 / 2 - o.titel.size() / 2, o.titel.size(), o.titel);
  s += (verdichtet ? "" : t.slot(7)) + kopf + (verdichtet ? "" : t.slot(8)) + "\n\n\r";
  s += "\r" + feld("Kreisliga Nord", 30) + "\n\n\r";
  s += "\r" + feld(st.name, 30) + "\n\r";
  bool hervor = o.team >= 0 && !verdichtet;
  auto name = [&](int team) {
    std::string f = feld("Team " + std::string(1, static_cast<char>('A' + team)), 18);
    return hervor && team == o.team ? t.slot(7) + f + t.slot(8) : f;
  };
  for (const spiel& p : st.spiele)
    s += name(p.heim) + " - " + name(p.gast) + " " + std::to_string(p.t1) + ":" + std::to_string(p.t2) + "\n\r";
  s += "\n\r";
  if (bem1) s += "Bemerkung: " + feld(st.bem1, 37) + "\n\r";
  if (bem1 && bem2) s += feld(st.bem2, 48) + "\n\r";
  if (!bem1 && bem2) s += "Bemerkung: " + feld(st.bem2, 48) + "\n\r";
  s += "\n\n\r";
  s += t.slot(11) + "Pl  Mannschaft         Sp S  U  N   Tore    Punkte" + t.slot(12) + "\n\n\r";
  for (int r = 0; r < n; ++r) {
    int team = tab.second[r];
    const zeile& z = tab.first[team];
    char zl[128];
    std::snprintf(zl, sizeof zl, "%2d. %-18s %-2d %-2d %-2d %-2d %3d:%-3d  %2d", r + 1,
                  ("Team " + std::string(1, static_cast<char>('A' + team))).c_str(), z.games, z.win, z.unent, z.lost,
                  z.plgoal, z.nggoal, z.plpoint);
    bool fett = hervor && team == o.team;
    s += (fett ? t.slot(7) : "") + zl + (fett ? t.slot(8) : "") + "\n\r";  // the row ends after the points
  }
  return s + "\x0C";
}

TEST_F(Druck, EinSpieltagDurchJedenGeliefertenTreiber) {
  optionen standard;
  optionen einzelblatt;
  einzelblatt.endlos = false;
  einzelblatt.schrift = 2;
  einzelblatt.dichte = 2;
  einzelblatt.zeile = 2;
  einzelblatt.spalte = 2;
  einzelblatt.titel = "Rundschreiben 4";
  einzelblatt.team = 1;
  optionen schmal;
  schmal.schrift = 3;
  schmal.zeile = 3;
  schmal.spalte = 3;
  schmal.titel = "Abschluss";
  struct fall {
    const char* was;
    optionen o;
  } faelle[] = {{"Endlospapier, 10 je Zoll, oben links", standard},
                {"Einzelblatt, 12 je Zoll, 8 Zeilen, Mitte, Mannschaft B fett", einzelblatt},
                {"verdichtet, unten rechts", schmal}};
  for (const char* name : {"IBM", "EPSON9", "EPSON24", "LASERJET"}) {
    for (const fall& f : faelle) {
      SetUp();
      treiber(name);
      liga(4, zwei_tage, 1);
      skript(tasten(f.o));
      drck_sptg();
      ausdrucken();
      EXPECT_EQ(gedruckt(), spieltag_soll(geliefert(name), f.o, zwei_tage, 1, 4)) << name << ": " << f.was;
    }
  }
}

// The printed stream of a match day read back by the printer emulator in the
// language of each shipped driver: one page, each line of the print on its
// own line of the paper, the team highlighted in bold and the table's
// heading underlined.
TEST_F(Druck, DerEmulatorLiestJedenGeliefertenTreiberZurueck) {
  optionen o;
  o.team = 1;
  for (const char* name : {"IBM", "EPSON9", "EPSON24", "LASERJET"}) {
    SetUp();
    treiber(name);
    liga(4, zwei_tage, 1);
    skript(tasten(o));
    drck_sptg();
    ausdrucken();
    std::string strom = gedruckt();
    druckeremulator e(sprache_des_treibers(name, 1));  // the shipped drivers by their name
    e.bytes(reinterpret_cast<const uint8_t*>(strom.data()), strom.size());
    druckauftrag a = e.ende();
    ASSERT_EQ(a.seiten.size(), 1u) << name;
    EXPECT_EQ(a.unbekannt, 0) << name;
    // the runs of each line, left to right, joined
    std::vector<std::pair<long, std::string>> zeilen;
    bool fett_b = false, unter_kopf = false;
    for (const textlauf& t : a.seiten[0].texte) {
      if (zeilen.empty() || zeilen.back().first != t.y) zeilen.push_back({t.y, ""});
      zeilen.back().second += t.text;
      if (t.fett && t.text.find("Team B") != std::string::npos) fett_b = true;
      if (t.unterstrichen && t.text.find("Mannschaft") != std::string::npos) unter_kopf = true;
    }
    std::vector<std::string> text;
    for (auto& [y, z] : zeilen) {
      while (!z.empty() && z.back() == ' ') z.pop_back();
      size_t a0 = z.find_first_not_of(' ');
      text.push_back(a0 == std::string::npos ? "" : z.substr(a0));
    }
    std::vector<std::string> soll = {"Kreisliga Nord", "2. Spieltag", feld("Team D", 18) + " - " + feld("Team A", 18) + " 1:3",
                                     feld("Team B", 18) + " - " + feld("Team C", 18) + " 10:0"};
    size_t i = 0;
    for (const std::string& z : text)
      if (i < soll.size() && z == soll[i]) ++i;
    EXPECT_EQ(i, soll.size()) << name << ": the lines in order";
    EXPECT_TRUE(fett_b) << name;
    EXPECT_TRUE(unter_kopf) << name;
    // lines one line spacing apart, all on the paper
    for (size_t k = 1; k < zeilen.size(); ++k) EXPECT_GT(zeilen[k].first, zeilen[k - 1].first) << name;
    EXPECT_LE(zeilen.back().first, a4_hoehe) << name;
    // as a PDF: the text comes back with the lines in their columns (read at
    // the pitch of 10 characters an inch, 7.2 points, from the printer's column 0)
    std::string pdf = c + "/spieltag.pdf";
    ASSERT_EQ(pdf_schreiben(a, pdf, cp437_zu_utf8), 1) << name;
    std::string gelesen = pdf_spalten_text(pdf, druckbereich_von(sprache_des_treibers(name, 1)).links / 10.0, 7.2);
    for (const std::string& z : soll) EXPECT_NE(gelesen.find(z), std::string::npos) << name << ": " << z << "\n" << gelesen;
    EXPECT_NE(gelesen.find("Pl  Mannschaft         Sp S  U  N   Tore    Punkte"), std::string::npos) << name;
  }
}

// Below the table: with a rule profile the reasons of its ties in full, then
// the decisions in force; a team a decision concerns has "*" after its
// points, and no row carries a reason. After match day 2, C and D have a
// point each, D above by goal difference; C - D on match day 1 was awarded 0:0.
TEST_F(Druck, UnterDerTabelleDieGruendeDesProfilsUndDieEntscheidungen) {
  const std::string wertung = "wertung: datum=01.05.2026; spieltag=1; paarung=2; ergebnis=0:0; grund=Test\r\n";
  const std::string profil = "name: Direkter Vergleich zuerst\r\nkriterien: punkte, direkter_vergleich, tordifferenz, tore\r\n";
  const std::string entscheidung = "* 1. Spieltag, Team C - Team D: gewertet 0:0 (Test)";
  struct fall {
    const char* was;
    std::string ent, wrt;
    std::vector<std::string> darunter;
    bool markiert;
  } faelle[] = {
      {"Entscheidungen ohne Profil", wertung, "", {entscheidung}, true},
      {"ein Profil ohne Entscheidungen", "", profil, {"Platz 3 vor 4: Tordifferenz -2:-10"}, false},
      {"beides", wertung, profil, {"Platz 3 vor 4: Tordifferenz -2:-10", entscheidung}, true},
  };
  // The print with the block at the bottom of the page, as a count of its line feeds.
  optionen unten;
  unten.zeile = 3;
  auto drucken = [&](const std::string& ent, const std::string& wrt, const optionen& o) {
    SetUp();
    treiber("IBM");
    std::filesystem::remove(c + "/LIGA.ENT");
    std::filesystem::remove(c + "/LIGA.WRT");
    if (!ent.empty()) datei_schreiben(c + "/LIGA.ENT", ent);
    if (!wrt.empty()) datei_schreiben(c + "/LIGA.WRT", wrt);
    liga(4, zwei_tage, 1);
    skript(tasten(o));
    drck_sptg();
    ausdrucken();
    std::filesystem::remove(c + "/LIGA.ENT");
    std::filesystem::remove(c + "/LIGA.WRT");
    return gedruckt();
  };
  auto zeilenvorschuebe = [](const std::string& d) { return std::count(d.begin(), d.end(), '\n'); };
  const long ohne_unten = zeilenvorschuebe(drucken("", "", unten));
  for (const fall& f : faelle) {
    // at the bottom the lines below the table take the place of as many blank ones above the block
    EXPECT_EQ(zeilenvorschuebe(drucken(f.ent, f.wrt, unten)), ohne_unten) << f.was;
    std::string d = drucken(f.ent, f.wrt, optionen{});
    std::vector<std::string> zeilen;
    for (size_t p = 0, q; (q = d.find("\n\r", p)) != std::string::npos; p = q + 2) zeilen.push_back(d.substr(p, q - p));
    size_t kopf = 0;
    while (kopf < zeilen.size() && zeilen[kopf].find("Pl  Mannschaft") == std::string::npos) ++kopf;
    ASSERT_LE(kopf + 5, zeilen.size()) << f.was;
    // the heading line (ended by LF LF CR), the four rows: A, B, D, C
    for (int r = 0; r < 4; ++r) {
      const std::string& z = zeilen[kopf + 1 + static_cast<size_t>(r)];
      bool cd = r >= 2;
      ASSERT_GE(z.size(), 46u) << f.was;
      EXPECT_EQ(z.substr(46), cd && f.markiert ? "*" : "") << f.was << ", Zeile " << r + 1 << ": " << z;
    }
    std::vector<std::string> darunter(zeilen.begin() + static_cast<long>(kopf) + 5, zeilen.end());
    EXPECT_EQ(darunter, f.darunter) << f.was;
    EXPECT_EQ(d.back(), '\x0C') << f.was;
  }
}

TEST_F(Druck, OhneTreiberWirdNichtsGedrucktUndDasGesagt) {
  // Until a driver is loaded every cell is 0: a print would send six zero
  // bytes for each control code. It is refused instead, with the way out.
  for (auto& z : drck_st_zchn) z = 0;
  treiber_geladen = 0;
  liga(4, zwei_tage, 0);
  skript("taste F3\n");
  std::vector<std::string> texte = meldungsfolge([] { drck_sptg(); });
  EXPECT_EQ(texte, std::vector<std::string>{" Kein Druckertreiber geladen: bitte mit R einen Treiber wählen"});
  EXPECT_EQ(SPOOL_ST, 0);
  ausdrucken();
  EXPECT_EQ(gedruckt(), "");
}

TEST_F(Druck, DerDialogBrichtMitEscabUndPrueftDenBuchstaben) {
  treiber("IBM");
  liga(4, zwei_tage, 1);
  // Esc prints nothing
  skript("taste Esc\n");
  drck_sptg();
  EXPECT_EQ(SPOOL_ST, 0);
  // a letter beyond the four teams is refused until a valid one is typed
  optionen o;
  o.team = 4;  // 'e'
  std::string k = tasten(o);
  k += "taste BS\ntext c\ntaste F3\n";
  skript(k);
  // the message stands in row 24 for two seconds: read at the ticks
  static std::string zeile24;
  zeile24.clear();
  tick_handler vorher = tick_vektor_lesen();
  tick_vektor_setzen([] {
    newfunc_1c();
    std::string z = schirmzeile(24);
    if (z.find("Ungültige") != std::string::npos) zeile24 = z;
  });
  drck_sptg();
  tick_vektor_setzen(vorher);
  EXPECT_EQ(zeile24.substr(0, zeile24.find("!") + 1), " Ungültige Eingabe: Mannschaft-Nr. E .Eingabe korrigieren!");
  ausdrucken();
  o.team = 2;
  EXPECT_EQ(gedruckt(), spieltag_soll(geliefert("IBM"), o, zwei_tage, 1, 4));
}

// ---- printer faults -----------------------------------------------------------------

TEST_F(Druck, KeinPapierVerliertUndDoppeltKeinByte) {
  treiber("EPSON9");
  liga(4, zwei_tage, 1);
  skript("taste F3\n");
  drck_sptg();
  ausdrucken();
  std::string ohne_fehler = gedruckt();
  ASSERT_GT(ohne_fehler.size(), 400u);
  for (int nach : {1, 19, 20, 21, 250, static_cast<int>(ohne_fehler.size()) - 1}) {
    SetUp();
    treiber("EPSON9");
    liga(4, zwei_tage, 1);
    skript("taste F3\n");
    drck_sptg();
    drucker_sim_zustand("papier nach " + std::to_string(nach));
    auto ticks = [] {
      for (int i = 0; i < 100; ++i) newfunc_1c();  // the paper runs out on the way and stays out
    };
    std::string z = meldungszeile(ticks);
    EXPECT_EQ(z.substr(0, 29), " Drucker hat kein Papier mehr") << nach;
    EXPECT_EQ(SPOOL_ST, 1) << nach;         // the job waits
    EXPECT_EQ(meldungszeile(ticks), "") << nach;  // and says so only once
    drucker_sim_zustand("bereit");
    ausdrucken();
    EXPECT_EQ(SPOOL_ST, 0) << nach;
    EXPECT_EQ(gedruckt(), ohne_fehler) << "Papier aus nach " << nach << " Bytes";
  }
}

TEST_F(Druck, DruckerAusMittenImAuftragVerwirftDenRest) {
  treiber("IBM");
  liga(4, zwei_tage, 1);
  skript("taste F3\n");
  drck_sptg();
  ausdrucken();
  std::string ganz = gedruckt();
  for (const char* zustand : {"offline", "fehler"}) {
    SetUp();
    treiber("IBM");
    liga(4, zwei_tage, 1);
    skript("taste F3\n");
    drck_sptg();
    drucker_sim_zustand(std::string(zustand) + " nach 100");
    std::string z = meldungszeile([this] { ausdrucken(); });
    EXPECT_EQ(SPOOL_ST, 0) << zustand;
    EXPECT_EQ(z.substr(0, 18), " Druck abgebrochen") << zustand;
    EXPECT_EQ(gedruckt(), ganz.substr(0, 100)) << zustand;
  }
}

TEST_F(Druck, NichtBereitOderBeschaeftigtDrucktNichts) {
  treiber("IBM");
  liga(4, zwei_tage, 1);
  struct fall {
    const char* zustand;  // the printer's state at the start
    bool laeuft;          // a job is still printing
    const char* meldung;
  } faelle[] = {
      {"offline", false, " Drucker nicht einsatzbereit"},
      {"fehler", false, " Drucker nicht einsatzbereit"},
      {"bereit", true, " Drucker ist beschäftigt"},
  };
  for (const fall& f : faelle) {
    drucker_sim_zustand(f.zustand);
    std::memcpy(spool_ptr, "ALTER", 5);
    SPOOL_OFF = 0;
    SP_BYTES = f.laeuft ? 5 : 0;
    SPOOL_ST = f.laeuft;
    skript("taste F3\n");
    std::vector<std::string> texte = meldungsfolge([] { drck_sptg(); });
    EXPECT_EQ(texte, std::vector<std::string>{f.meldung}) << f.zustand;
    ausdrucken();
    SPOOL_ST = 0;
  }
  // only the job that was running went out, untouched by the refused one
  EXPECT_EQ(gedruckt(), "ALTER");
}

// ---- a job larger than the spool ------------------------------------------------------

TEST_F(Druck, EinAuftragGroesserAlsDerSpoolGehtInStueckenHinaus) {
  // A producer's protocol: 150,000 bytes in lines, the spool emptied before
  // a line would not fit; the feed runs from the ticks of the waits.
  std::string soll;
  for (int i = 0; soll.size() < 150000; ++i) soll += "Zeile " + std::to_string(i) + std::string(40, '.') + "\n\r";
  auto erzeugen = [&](int* stuecke) {
    spool_start();
    *stuecke = 1;
    for (size_t ab = 0; ab < soll.size();) {
      size_t ende = soll.find('\r', ab) + 1;
      if (spool_bytes() + 2000 > spoolbyte_max) {
        if (!spool_leeren()) return 0;
        ++*stuecke;
      }
      spool_text(soll.data() + ab, static_cast<unsigned>(ende - ab));
      ab = ende;
    }
    spool_abgabe();
    return 1;
  };
  int stuecke = 0;
  ASSERT_EQ(erzeugen(&stuecke), 1);
  EXPECT_EQ(stuecke, 3);
  ausdrucken();
  EXPECT_EQ(gedruckt(), soll);
  // paper out in the second piece: the producer waits, nothing is lost
  SetUp();
  drucker_sim_zustand("papier nach 70000");
  bool nachgelegt = false;
  tick_handler vorher = tick_vektor_lesen();
  static int ticks;
  ticks = 0;
  tick_vektor_setzen([] {
    newfunc_1c();
    if (++ticks == 8000) drucker_sim_zustand("bereit");  // paper loaded some minutes later
  });
  ASSERT_EQ(erzeugen(&stuecke), 1);
  nachgelegt = ticks >= 8000;
  tick_vektor_setzen(vorher);
  EXPECT_TRUE(nachgelegt);
  ausdrucken();
  EXPECT_EQ(gedruckt(), soll);
  // off line in the second piece: the job is given up, the rest not sent
  SetUp();
  drucker_sim_zustand("offline nach 70000");
  EXPECT_EQ(erzeugen(&stuecke), 0);
  EXPECT_EQ(stuecke, 2);
  EXPECT_EQ(gedruckt(), soll.substr(0, 70000));
}

// ---- all match days ---------------------------------------------------------------------

// Where each match day's name stands: page, line on the page, column.
struct platz {
  int seite, zeile, spalte;
  bool operator==(const platz& o) const { return seite == o.seite && zeile == o.zeile && spalte == o.spalte; }
};
std::ostream& operator<<(std::ostream& os, const platz& p) {
  return os << "(Seite " << p.seite << ", Zeile " << p.zeile << ", Spalte " << p.spalte << ")";
}

// The places of "1. Spieltag" ... in the printed pages (lines end LF CR;
// the part before the first line is the set-up).
std::vector<platz> namensplaetze(const std::string& d, int tage, std::vector<std::string>* seiten) {
  std::vector<platz> p(static_cast<size_t>(tage), {-1, -1, -1});
  size_t start = d.find('\r') + 1;  // after the set-up's CR
  std::string rest = d.substr(start);
  std::vector<std::string> s;
  for (size_t a = 0, e; (e = rest.find('\x0C', a)) != std::string::npos; a = e + 1) s.push_back(rest.substr(a, e - a));
  for (size_t nr = 0; nr < s.size(); ++nr) {
    std::vector<std::string> zeilen;
    std::string seite = s[nr];
    for (size_t a = 0, e;; a = e + 2) {
      e = seite.find("\n\r", a);
      zeilen.push_back(seite.substr(a, e == std::string::npos ? std::string::npos : e - a));
      if (e == std::string::npos) break;
    }
    for (size_t z = 0; z < zeilen.size(); ++z)
      for (int t = 1; t <= tage; ++t) {
        std::string name = std::to_string(t) + ". Spieltag";
        for (size_t pos = zeilen[z].find(name); pos != std::string::npos; pos = zeilen[z].find(name, pos + 1))
          if (pos == 0 || zeilen[z][pos - 1] == ' ') p[static_cast<size_t>(t - 1)] = {static_cast<int>(nr), static_cast<int>(z), static_cast<int>(pos)};
      }
  }
  if (seiten) *seiten = s;
  return p;
}

class AlleSpieltage : public Druck {
 protected:
  std::string drucken(int tage, const std::string& tasten_ = "taste F3\n", int teams_ = 6) {
    liga(teams_, saison(teams_, tage), -1);
    skript(tasten_);
    drck_alle_sptg();
    ausdrucken();
    return gedruckt();
  }
};

TEST_F(AlleSpieltage, BloeckeLaufenSpaltenweiseUeberDieSeite) {
  treiber("IBM");  // continuous paper: 66 printable lines, five block rows
  struct fall {
    const char* was;
    int tage;
    const char* tasten;
    int je_reihe, breite;
  } faelle[] = {
      {"14 Spieltage, 12 je Zoll", 14, "taste F3\n", 2, 46},
      {"1 Spieltag", 1, "taste F3\n", 2, 46},
      {"4 Spieltage: eine Reihe je Spieltag", 4, "taste F3\n", 2, 46},
      {"10 Spieltage füllen eine Seite", 10, "taste F3\n", 2, 46},
      {"11 Spieltage", 11, "taste F3\n", 2, 46},
      {"verdichtet, 33 Spieltage", 33, "taste Down 2\ntaste Enter\ntaste F3\n", 3, 43},
  };
  for (const fall& f : faelle) {
    SetUp();
    treiber("IBM");
    std::vector<std::string> seiten;
    auto plaetze = namensplaetze(drucken(f.tage, f.tasten), f.tage, &seiten);
    int je_seite = 5 * f.je_reihe;
    for (int t = 0; t < f.tage; ++t) {
      int seite = t / je_seite, auf_seite = std::min(je_seite, f.tage - seite * je_seite);
      int reihen = std::min(5, auf_seite), k = t % je_seite;
      // a heading line and a blank above; later pages begin with the line
      // feed sent after the form feed
      platz soll{seite, (seite ? 2 : 1) + 11 * (k % reihen), f.breite * (k / reihen)};
      EXPECT_EQ(plaetze[static_cast<size_t>(t)], soll) << f.was << ": " << t + 1 << ". Spieltag";
    }
    EXPECT_EQ(seiten.size(), static_cast<size_t>((f.tage + je_seite - 1) / je_seite)) << f.was;
  }
}

TEST_F(AlleSpieltage, EineKurzeSeiteNimmtWenigerReihenUndJederSpieltagKommtEinmal) {
  // A driver whose single sheet has 50 printable lines: four block rows a page.
  datei_schreiben(c + "/KURZ.PRN", [] {
    std::string d = geliefert("IBM").d;
    d[505] = 50;  // printable lines on single sheets
    d[506] = 0;
    return d;
  }());
  datei_schreiben(c + "/druck.cnf", std::string("KURZ\0\0\0\0\0", 9));
  ASSERT_EQ(load_anf_treiber(), 1);
  for (int tage : {12, 9, 17}) {
    SetUp();
    ASSERT_EQ(load_anf_treiber(), 1);
    std::vector<std::string> seiten;
    auto plaetze = namensplaetze(drucken(tage, "taste Down 3\ntaste Enter\ntaste F3\n"), tage, &seiten);
    for (int t = 0; t < tage; ++t) {
      int seite = t / 8, auf_seite = std::min(8, tage - seite * 8), reihen = std::min(4, auf_seite), k = t % 8;
      platz soll{seite, (seite ? 2 : 1) + 11 * (k % reihen), 46 * (k / reihen)};
      EXPECT_EQ(plaetze[static_cast<size_t>(t)], soll) << tage << " Spieltage: " << t + 1 << ". Spieltag";
    }
    for (size_t s = 0; s < seiten.size(); ++s) {
      int zeilen = static_cast<int>(std::count(seiten[s].begin(), seiten[s].end(), '\n'));
      EXPECT_LE(zeilen, 50) << tage << " Spieltage, Seite " << s + 1;  // every page within its printable lines
    }
  }
}

TEST_F(AlleSpieltage, EinBlockUndDieHervorgehobeneMannschaft) {
  treiber("EPSON24");
  treiberdatei t = geliefert("EPSON24");
  // heading "Saison", team B in bold; 3 match days
  std::string d = drucken(3, "taste Down\ntext Saison\ntaste Down 3\ntaste Enter\ntaste Down\ntext b\ntaste F3\n");
  std::string kopf = t.slot(1) + t.slot(32) + t.slot(2) + t.raender(1, 130) + t.mit_zahl(27, t.geometrie(0), false) +
                     t.slot(31) + "\r";
  ASSERT_EQ(d.substr(0, kopf.size()), kopf);
  std::string ueber(130, ' ');
  ueber.replace(93 / 2 - 3, 6, "Saison");
  std::string rest = d.substr(kopf.size());
  EXPECT_EQ(rest.substr(0, 133), ueber + "\n\n\r");
  // the first block: its name, then the pairings of the season's first day
  auto tage = saison(6, 3);
  std::string z = rest.substr(133);
  auto bis_zeilenende = [&] {
    size_t e = z.find("\n\r");
    std::string zeile = z.substr(0, e);
    z = z.substr(e + 2);
    return zeile;
  };
  EXPECT_EQ(bis_zeilenende(), "1. Spieltag");
  auto name = [&](int team) {
    std::string f = feld("Team " + std::string(1, static_cast<char>('A' + team)), 18);
    return team == 1 ? t.slot(7) + f + t.slot(8) : f;
  };
  for (const spiel& p : tage[0].spiele) {
    std::string soll = name(p.heim) + "-" + name(p.gast) + " " + std::to_string(p.t1) + ":" + std::to_string(p.t2);
    EXPECT_EQ(bis_zeilenende(), soll);
  }
  EXPECT_EQ(d.back(), '\x0C');
}

TEST_F(AlleSpieltage, OhneSpieltagNurDieEinstellungen) {
  treiber("IBM");
  liga(4, {}, -1);
  skript("taste F3\n");
  std::vector<std::string> texte = meldungsfolge([] { drck_alle_sptg(); });
  EXPECT_EQ(texte.front(), " Noch kein Spieltag eingegeben");
  ausdrucken();
  treiberdatei t = geliefert("IBM");
  EXPECT_EQ(gedruckt(), t.slot(1) + t.slot(32) + t.slot(2) + t.raender(1, 130) + t.mit_zahl(27, t.geometrie(0), false) +
                            t.slot(31) + "\r");
}

TEST_F(AlleSpieltage, DerArbeitsspieltagBleibtWieErWar) {
  treiber("IBM");
  liga(6, saison(6, 5), 2);
  std::string name = sptgb_v;
  int paare = anz_paar;
  manergb erstes = sptginh[0];
  skript("taste F3\n");
  drck_alle_sptg();
  EXPECT_EQ(std::string(sptgb_v), name);
  EXPECT_EQ(anz_paar, paare);
  EXPECT_EQ(sptginh[0].mannr1, erstes.mannr1);
  EXPECT_EQ(sptginh[0].ergb1, erstes.ergb1);
}

// Each block is read into values: nothing of the working match day (the
// current and the previous one, their tables, the match day in hand) is
// touched by the print, and the blocks are the stored match days.
TEST_F(AlleSpieltage, NichtsVomArbeitsspieltagWirdBeruehrt) {
  treiber("IBM");
  liga(6, saison(6, 5), 2);
  ASSERT_EQ(vortag_laden(2), 1);
  const std::string vorher = arbeitsstand();
  skript("taste F3\n");
  drck_alle_sptg();
  EXPECT_TRUE(arbeitsstand() == vorher);
  ausdrucken();
  for (const platz& p : namensplaetze(gedruckt(), 5, nullptr)) EXPECT_GE(p.seite, 0);
}

}  // namespace
