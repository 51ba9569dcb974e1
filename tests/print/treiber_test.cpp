// The active printer driver: its file checked before it is taken, druck.cnf,
// the control-code editor typed through its keys and saved byte by byte,
// and the emitters that put a slot's cells into the spool.
#include "../../src/print/treiber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "../../src/platform/dos.h"
#include "../../src/platform/uhr.h"
#include "../../src/print/spool.h"
#include "../../src/print/steuercodes.h"
#include "../../src/print/treibereditor.h"
#include "../../src/print/treiberliste.h"
#include "../../src/print/treiberorte.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

using liga_bau::wort;

namespace {

constexpr int P = 999, L = 1000;

// A driver file: the description, the cells given (all others empty), the
// geometry and the type.
std::string prn(const std::string& info, const std::map<int, int>& zellen, std::vector<int> geometrie = {72, 66, 70, 64},
                int typ = 1) {
  std::string d = (info + std::string(31, '\0')).substr(0, 31);
  for (int i = 0; i < 234; ++i) d += wort(zellen.count(i) ? zellen.at(i) : L);
  for (int g : geometrie) d += wort(g);
  return d + wort(typ);
}

// What the program holds of the active driver, to see that a refusal changes nothing.
struct treiberstand {
  std::vector<int16_t> zellen, geometrie;
  std::vector<std::string> texte;
  int typ, laengen[4];
  std::string datei, name, info;
  static treiberstand jetzt() {
    treiberstand s;
    s.zellen.assign(drck_st_zchn, drck_st_zchn + anz_st_bytes);
    s.geometrie.assign(drck_zln_zchn, drck_zln_zchn + anz_zln_bytes);
    for (auto& t : drck_st_v) s.texte.push_back(t);
    for (auto& t : drck_zln_v) s.texte.push_back(t);
    s.typ = drucker_typ;
    int l[4] = {laenge_endl, maxdrckzl_endl, laenge_einzel, maxdrckzl_einzel};
    std::memcpy(s.laengen, l, sizeof l);
    s.datei = treiber_file;
    s.name = treiber_bs_name;
    s.info = trb_info_txt;
    return s;
  }
  bool operator==(const treiberstand& o) const {
    return zellen == o.zellen && geometrie == o.geometrie && texte == o.texte && typ == o.typ &&
           std::memcmp(laengen, o.laengen, sizeof laengen) == 0 && datei == o.datei && name == o.name && info == o.info;
  }
};

class Treiber : public MitProgramm {
 protected:
  void SetUp() override {
    MitProgramm::SetUp();
    dos_verzeichnis_wechseln("C:\\");
    // the drivers and druck.cnf of earlier tests go; the program's work files stay
    for (auto& e : std::filesystem::directory_iterator(c)) {
      std::string n = e.path().filename();
      if (n == "druck.cnf" || (n.size() > 4 && n.substr(n.size() - 4) == ".PRN")) std::filesystem::remove(e.path());
      else arbeitsdateien.insert(n);
    }
    SPOOL_ST = 0;
    // the folders looked in after C: hold no driver here: the user's folder
    // is gone and the installed drivers' folder is an empty one
    std::filesystem::remove_all(benutzer());
    installiert = neues_verzeichnis("treiber_installiert");
    ASSERT_TRUE(dos_datenverzeichnis_setzen(installiert));
    treiber_geladen = 0;
  }
  std::string installiert;  // host folder of the installed drivers
  static std::string benutzer() { return std::string(std::getenv("XDG_DATA_HOME")) + "/tabelle"; }
  void TearDown() override {
    dos_datenverzeichnis_setzen(TABELLE_DATEN);
    MitProgramm::TearDown();
  }
  // A driver ALT in C: with these cells, named by druck.cnf and loaded.
  void alt_laden(const std::map<int, int>& zellen = {{0, 27}, {1, 64}, {6, 18}}) {
    datei_schreiben(c + "/ALT.PRN", prn("Alter Drucker", zellen));
    datei_schreiben(c + "/druck.cnf", std::string("ALT\0\0\0\0\0\0", 9));
    ASSERT_EQ(load_anf_treiber(), 1);
  }
  // The files in C: but the program's own work files, sorted.
  std::vector<std::string> treiberdateien() {
    std::vector<std::string> d;
    for (auto& e : std::filesystem::directory_iterator(c)) {
      std::string n = e.path().filename();
      if (!arbeitsdateien.count(n)) d.push_back(n);
    }
    std::sort(d.begin(), d.end());
    return d;
  }
  std::set<std::string> arbeitsdateien;  // what C: held apart from drivers when the test began
  // The lines of a screen a script's "schirm C/NAME" wrote; the file then goes.
  std::vector<std::string> schirm_von(const std::string& name) {
    std::vector<std::string> z = textzeilen(datei_lesen(c + "/" + name));
    std::filesystem::remove(c + "/" + name);
    return z;
  }
  // The bytes an emitter appends.
  static std::string gesendet(void (*emitter)()) {
    spool_start();
    emitter();
    return std::string(reinterpret_cast<char*>(spool_ptr), spool_bytes());
  }
};

TEST_F(Treiber, EinGeladenerTreiberIstDerAktive) {
  alt_laden({{6, 27}, {7, 80}, {162, 27}, {163, 67}, {164, P}});
  EXPECT_STREQ(treiber_file, "ALT");
  EXPECT_STREQ(treiber_bs_name, "ALT.PRN");
  EXPECT_STREQ(trb_info_txt, "Alter Drucker");
  EXPECT_EQ(drucker_typ, 1);
  EXPECT_EQ(laenge_endl, 72);
  EXPECT_EQ(maxdrckzl_endl, 66);
  EXPECT_EQ(laenge_einzel, 70);
  EXPECT_EQ(maxdrckzl_einzel, 64);
  EXPECT_STREQ(drck_st_v[6], "27");
  EXPECT_STREQ(drck_st_v[164], "###");
  EXPECT_STREQ(drck_st_v[165], "");
  EXPECT_EQ(treiber_geladen, 1);
  EXPECT_EQ(gesendet(zchn10_zoll), "\x1bP");
}

// The language the PDF printer reads a driver's codes in: the delivered
// drivers by their name in any case, one's own by its printer type.
TEST(TreiberSprache, DieSpracheEinesTreibers) {
  struct Fall {
    const char* name;
    int typ;
    drucksprache soll;
  } faelle[] = {
      {"IBM", 1, drucksprache::ibm},       {"EPSON9", 1, drucksprache::escp9}, {"epson24", 2, drucksprache::escp24},
      {"LASERJET", 3, drucksprache::pcl},  {"MEINER", 1, drucksprache::escp9}, {"MEINER", 2, drucksprache::escp24},
      {"MEINER", 3, drucksprache::pcl},
  };
  for (const Fall& f : faelle) EXPECT_EQ(sprache_des_treibers(f.name, f.typ), f.soll) << f.name << " " << f.typ;
}

TEST_F(Treiber, EineFalscheDateiAendertDenAktivenTreiberNicht) {
  std::string gut = prn("Gut", {{0, 27}});
  auto mit_wort = [&](size_t ab, int wert) { return gut.substr(0, ab) + wort(wert) + gut.substr(ab + 2); };
  struct fall {
    const char* was;
    const char* cnf;  // what druck.cnf holds (none: no such file)
    std::string datei;
    bool mit_datei;   // NEU.PRN is there, holding `datei`
    const char* meldung;
  } faelle[] = {
      {"kein druck.cnf", nullptr, "", false, " DRUCK.CNF, Datei nicht gefunden"},
      {"druck.cnf leer", "", gut, true, " DRUCK.CNF nennt keinen Druckertreiber"},
      {"druck.cnf mit Ordner", "..\\NEU", gut, true, " DRUCK.CNF nennt keinen Druckertreiber"},
      {"druck.cnf mit Laufwerk", "C:NEU", gut, true, " DRUCK.CNF nennt keinen Druckertreiber"},
      {"druck.cnf mit Endung", "NEU.PRN", gut, true, " DRUCK.CNF nennt keinen Druckertreiber"},
      {"Treiber fehlt", "NEU", "", false, " Druckertreiber nicht gefunden"},
      {"leer", "NEU", "", true, " Druckertreiber beschädigt: nicht 509 Bytes"},
      {"zu kurz", "NEU", gut.substr(0, 508), true, " Druckertreiber beschädigt: nicht 509 Bytes"},
      {"zu lang", "NEU", gut + "x", true, " Druckertreiber beschädigt: nicht 509 Bytes"},
      {"Typ 0", "NEU", mit_wort(507, 0), true, " Druckertreiber beschädigt: Druckertyp nicht 1 bis 3"},
      {"Typ 4", "NEU", mit_wort(507, 4), true, " Druckertreiber beschädigt: Druckertyp nicht 1 bis 3"},
      {"Zelle negativ", "NEU", mit_wort(31 + 2 * 100, -1), true,
       " Druckertreiber beschädigt: Steuerzeichen außerhalb 0 bis 999"},
      {"Zelle über dem Leerzeichen", "NEU", mit_wort(31 + 2 * 233, 1001), true,
       " Druckertreiber beschädigt: Steuerzeichen außerhalb 0 bis 999"},
      {"Seitenlänge negativ", "NEU", mit_wort(499, -72), true,
       " Druckertreiber beschädigt: Seitenlänge außerhalb 0 bis 999"},
      {"Zeilen zu viele", "NEU", mit_wort(505, 4000), true,
       " Druckertreiber beschädigt: Seitenlänge außerhalb 0 bis 999"},
  };
  for (const fall& f : faelle) {
    SetUp();
    alt_laden();
    treiberstand vorher = treiberstand::jetzt();
    std::filesystem::remove(c + "/druck.cnf");
    if (f.cnf) datei_schreiben(c + "/druck.cnf", (f.cnf + std::string(9, '\0')).substr(0, 9));
    if (f.mit_datei) datei_schreiben(c + "/NEU.PRN", f.datei);
    int r = -1;
    std::string z = meldungszeile([&] { r = load_anf_treiber(); });
    EXPECT_EQ(r, 0) << f.was;
    EXPECT_EQ(z.substr(0, std::strlen(f.meldung)), f.meldung) << f.was << ": " << z;
    EXPECT_TRUE(treiberstand::jetzt() == vorher) << f.was;
  }
  // the limits themselves are taken: parameter, empty cell, page length 999
  SetUp();
  datei_schreiben(c + "/druck.cnf", std::string("GRENZE\0\0\0", 9));
  datei_schreiben(c + "/GRENZE.PRN", prn("Grenzen", {{0, 0}, {1, P}, {2, 255}}, {999, 0, L, 1}, 3));
  ASSERT_EQ(load_anf_treiber(), 1);
  EXPECT_EQ(laenge_endl, 999);
  EXPECT_EQ(laenge_einzel, 1000);  // an empty geometry cell counts 1000
  EXPECT_EQ(drucker_typ, 3);
}

// Typing a new driver into the editor's three pages and saving it gives
// exactly the file the typed texts stand for.
TEST_F(Treiber, EinGetippterTreiberGibtGenauDieseBytes) {
  alt_laden();
  std::string tasten =
      // page 1, slot 0: parameter three ways, no digits, an empty cell, a value after it
      "text #\ntaste Down\ntext #1\ntaste Down\ntext ##\ntaste Down\ntext ab\ntaste Down\ntaste Down\n"
      "text 5\ntaste Down\n"
      // slot 1: a value above 255
      "text 300\ntaste Down\n"
      // page 2 starts at slot 15; back to page 1 and forward again keeps it
      "taste PgDn\ntext 27\ntaste Down\ntext 52\ntaste PgUp\ntaste PgDn\ntaste PgDn\n"
      // page 3: slot 30, then 53 cells down to the first page-geometry value
      "text 27\ntaste Down\ntext 88\ntaste Down 53\n"
      "taste BS 3\ntext 80\ntaste Down\ntaste BS 3\ntaste Down\ntaste Down\ntaste BS\ntext 1\n"
      // end: printer type (a wrong key first), name, description
      "taste F3\ntext x\ntext c\ntext neu\ntaste F3\ntext Mein Drucker\ntaste F3\n";
  skript(tasten);
  steuer_zchn(2);
  std::map<int, int> zellen = {{0, P}, {1, P}, {2, P}, {3, 0}, {5, 5}, {6, 300}, {90, 27}, {91, 52}, {180, 27}, {181, 88}};
  std::string soll = prn("Mein Drucker", zellen, {80, L, 70, 61}, 3);
  EXPECT_EQ(datei_lesen(c + "/NEU.PRN"), soll);
  // druck.cnf still names the driver that was active before
  EXPECT_EQ(datei_lesen(c + "/druck.cnf"), std::string("ALT\0\0\0\0\0\0", 9));
  EXPECT_STREQ(treiber_file, "NEU");
  EXPECT_STREQ(treiber_bs_name, "NEU.PRN");
  EXPECT_EQ(drucker_typ, 3);
  EXPECT_EQ(laenge_endl, 72);      // the geometry in use stays until the driver is loaded
  EXPECT_EQ(maxdrckzl_endl, 66);
  EXPECT_STREQ(drck_st_v[1], "###");
  EXPECT_STREQ(drck_st_v[3], "0");
  EXPECT_EQ(gesendet(zchn10_zoll), "\x2c");  // 300 goes out as its low byte
  EXPECT_EQ(gesendet(zchn12_zoll), "");       // a slot whose first cell is empty sends nothing
  // the saved file loads as it was written
  datei_schreiben(c + "/druck.cnf", std::string("NEU\0\0\0\0\0\0", 9));
  treiberstand gespeichert = treiberstand::jetzt();
  ASSERT_EQ(load_anf_treiber(), 1);
  EXPECT_EQ(drck_st_zchn[0], P);
  EXPECT_EQ(laenge_endl, 80);
  EXPECT_EQ(maxdrckzl_endl, 1000);
  EXPECT_EQ(treiberstand::jetzt().zellen, gespeichert.zellen);
}

TEST_F(Treiber, EinNeuerTreiberOhneNamenSpeichertNichts) {
  alt_laden();
  struct fall {
    const char* was;
    std::string name_tasten;
    const char* meldung;
  } faelle[] = {
      {"Esc beim Namen", "taste Esc\n", nullptr},
      {"leerer Name", "taste F3\n", " Kein Dateiname"},
      {"Name mit Laufwerk", "text A:X\ntaste F3\n", " Ungültiger Dateiname"},
      {"Name mit Ordner", "text ..\\X\ntaste F3\n", " Ungültiger Dateiname"},
  };
  for (const fall& f : faelle) {
    skript("text 12\ntaste F3\ntext b\n" + f.name_tasten);
    std::vector<std::string> texte = meldungsfolge([] { steuer_zchn(2); });
    if (f.meldung) {
      ASSERT_FALSE(texte.empty()) << f.was;
      EXPECT_EQ(texte[0].substr(0, std::strlen(f.meldung)), f.meldung) << f.was;
    } else {
      EXPECT_TRUE(texte.empty()) << f.was;
    }
    EXPECT_EQ(drucker_typ, 2) << f.was;  // the type chosen just before stays
    EXPECT_EQ(treiberdateien(), (std::vector<std::string>{"ALT.PRN", "druck.cnf"})) << f.was;
    EXPECT_STREQ(treiber_file, "ALT") << f.was;
    EXPECT_STREQ(drck_st_v[0], "27") << f.was;  // the active driver's texts, not the typed ones
  }
}

TEST_F(Treiber, EinScheiterndesSpeichernLaesstDieAlteDatei) {
  alt_laden();
  std::string alt = datei_lesen(c + "/ALT.PRN");
  struct fall {
    const char* was;
    int art, nach;
  } faelle[] = {
      {"Schreibfehler", DOS_STOER_SCHREIBEN, 2},  // druck.cnf first, then the driver
      {"volle Platte", DOS_STOER_VOLL, 2},
      {"nicht anzulegen", DOS_STOER_OEFFNEN, 2},
  };
  for (const fall& f : faelle) {
    // the active driver's first cell edited to 99, then saved; the fault
    // comes while the files are written
    std::strcpy(drck_st_v[0], "99");
    skript("taste F3\n");
    dos_stoerung_setzen(f.art, f.nach, 0);
    int r = -1;
    std::vector<std::string> texte = meldungsfolge([&] { r = save_treiber(1); });
    dos_stoerungen_aus();
    EXPECT_EQ(r, 0) << f.was;
    EXPECT_FALSE(texte.empty()) << f.was;
    EXPECT_EQ(datei_lesen(c + "/ALT.PRN"), alt) << f.was;
    EXPECT_EQ(treiberdateien(), (std::vector<std::string>{"ALT.PRN", "druck.cnf"})) << f.was;  // nothing half-written
    EXPECT_EQ(drck_st_zchn[0], 27) << f.was;   // the driver in use as it was
    EXPECT_STREQ(drck_st_v[0], "99") << f.was;  // and what was typed stays for the next try
  }
  skript("taste F3\n");
  EXPECT_EQ(save_treiber(1), 1);
  EXPECT_EQ(datei_lesen(c + "/ALT.PRN").substr(31, 2), wort(99));
  EXPECT_EQ(drck_st_zchn[0], 99);
}

TEST_F(Treiber, DieListeDerTreiberdateien) {
  char pfad[datlgth_treiber];
  // none there: both messages, nothing chosen, no scratch file left
  skript("");
  std::vector<std::string> texte = meldungsfolge([&] { EXPECT_EQ(treiber_d_ausw(pfad), 0); });
  EXPECT_EQ(texte, (std::vector<std::string>{" Keine Druckertreiber gefunden", " Keine Treiber -Dateien gefunden"}));
  EXPECT_EQ(treiberdateien(), std::vector<std::string>{});
  // 200 of them: the message, pages of 20 in sorted order; Esc chooses nothing
  for (int i = 199; i >= 0; --i) {
    char name[16];
    std::snprintf(name, sizeof name, "T%03d.PRN", i);
    datei_schreiben(c + "/" + name, prn("Treiber " + std::to_string(i), {}));
  }
  skript("taste Esc\n");
  texte = meldungsfolge([&] { EXPECT_EQ(treiber_d_ausw(pfad), 27); });
  EXPECT_EQ(texte, std::vector<std::string>{" Zuviele Dateien"});
  // the second page's third name, its description under the list
  skript("taste PgDn\ntaste Down 2\nschirm " + c + "/liste.txt\ntaste Enter\n");
  EXPECT_EQ(treiber_d_ausw(pfad), 1);
  EXPECT_STREQ(pfad, "C:\\T022.PRN");
  std::vector<std::string> schirm = textzeilen(datei_lesen(c + "/liste.txt"));
  ASSERT_EQ(schirm.size(), 30u);
  EXPECT_EQ(zeichen_ab(schirm[7], 6, 8), "T020.PRN");
  EXPECT_EQ(zeichen_ab(schirm[9], 6, 8), "T022.PRN");
  EXPECT_EQ(zeichen_ab(schirm[11], 54, 8), "T039.PRN");
  EXPECT_EQ(zeichen_ab(schirm[13], 6, 11), "Treiber 22 ");
  for (const char* n : {"N_SPPL1", "N_SPPL2", "N_SPPL3"}) EXPECT_FALSE(std::filesystem::exists(c + "/" + n)) << n;
  for (int i = 0; i < 200; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "/T%03d.PRN", i);
    std::filesystem::remove(c + name);
  }
  std::filesystem::remove(c + "/liste.txt");
}

// The page-length and margin slots with and without parameter cells.
TEST_F(Treiber, ParameterStehenAlsZiffernOderAlsByte) {
  struct fall {
    const char* was;
    std::map<int, int> zellen;
    std::string laenge72, raender_5_130;
  } faelle[] = {
      {"Seitenlänge mit Parameter", {{162, 27}, {163, 67}, {164, P}}, "\x1b" "C72", ""},
      {"Seitenlänge ohne Parameter", {{162, 27}, {163, 67}}, "\x1b" "CH", ""},
      {"zwei Parameter: nur der erste gibt Ziffern", {{162, 27}, {163, P}, {164, P}, {165, 80}}, "\x1b" "72P", ""},
      {"erste Zelle leer: nichts", {{163, 27}, {164, 67}}, "", ""},
      {"links und rechts einzeln mit Parametern",
       {{168, 27}, {169, 38}, {170, P}, {171, 76}, {174, 27}, {175, P}, {176, P}},
       "", "\x1b&5L\x1b" "130130"},
      {"links und rechts einzeln als Bytes", {{168, 27}, {169, 108}, {174, 27}, {175, 81}}, "",
       "\x1bl\x05\x1bQ\x82"},
      {"beide in einem Slot ohne Parameter", {{180, 27}, {181, 88}}, "", "\x1bX\x05\x82"},
      {"beide in einem Slot, ein Parameter", {{180, 27}, {181, P}, {182, 59}}, "", "\x1b" "5;\x82"},
      {"beide in einem Slot, zwei Parameter", {{180, 27}, {181, P}, {182, 59}, {183, P}, {184, P}}, "",
       "\x1b" "5;130"},
      {"alle drei", {{168, 1}, {174, 2}, {180, 3}}, "", "\x01\x05\x02\x82\x03\x05\x82"},
  };
  for (const fall& f : faelle) {
    for (int i = 0; i < anz_st_bytes; ++i) drck_st_zchn[i] = f.zellen.count(i) ? static_cast<int16_t>(f.zellen.at(i)) : L;
    spool_start();
    setze_slaenge(72);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(spool_ptr), spool_bytes()), f.laenge72) << f.was;
    spool_start();
    setze_rand(5, 130);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(spool_ptr), spool_bytes()), f.raender_5_130) << f.was;
  }
}

// Each emitter sends its own slot, twelve cells for the double-size codes.
TEST_F(Treiber, JederSenderSeinSlot) {
  for (int s = 0; s < 39; ++s)
    for (int i = 0; i < 6; ++i) drck_st_zchn[6 * s + i] = static_cast<int16_t>(i < 2 || s == 17 || s == 19 ? s + 1 : L);
  struct fall {
    void (*sender)();
    int slot;
    bool zwoelf;
  } faelle[] = {
      {zchn10_zoll, 1, false}, {zchn12_zoll, 2, false}, {schmal_ein, 3, false}, {schmal_aus, 4, false},
      {breit_ein, 5, false},   {breit_aus, 6, false},   {fett_ein, 7, false},   {fett_aus, 8, false},
      {doppel_ein, 9, false},  {doppel_aus, 10, false}, {ustr_ein, 11, false},  {ustr_aus, 12, false},
      {nlq_ein, 13, false},    {nlq_aus, 14, false},    {umriss_ein, 15, false}, {umriss_aus, 16, false},
      {dhoch_ein, 17, true},   {dhoch_aus, 19, true},   {mikro_ein, 21, false}, {mikro_aus, 22, false},
      {hoch_ein, 23, false},   {hoch_aus, 24, false},   {tief_ein, 25, false},  {tief_aus, 26, false},
      {grfk_zsatz, 31, false}, {zln6_zoll, 32, false},  {zln8_zoll, 33, false},
  };
  for (const fall& f : faelle) {
    std::string soll(2, static_cast<char>(f.slot + 1));
    if (f.zwoelf) soll = std::string(6, static_cast<char>(f.slot + 1)) + std::string(2, static_cast<char>(f.slot + 2));
    EXPECT_EQ(gesendet(f.sender), soll) << "Slot " << f.slot;
  }
}

// ---- the driver folders ---------------------------------------------------------

// druck.cnf and the drivers in the current directory first, then the open
// league's folder, the user's own folder and the installed drivers: the first
// folder that has a file is where it is read from.
TEST_F(Treiber, DieTreiberordnerDerReiheNach) {
  const std::string liga_dir = c + "/LIGEN";
  auto cnf = [](const std::string& name) { return (name + std::string(9, '\0')).substr(0, 9); };
  struct Fall {
    const char* was;
    std::map<std::string, std::string> dateien;  // host path below: C/, LIGEN/, EIGEN/, INST/
    const char* pfad;                            // where the driver was read from
    const char* info;
  } faelle[] = {
      {"nur im Staffelordner", {{"LIGEN/druck.cnf", cnf("LIGA")}, {"LIGEN/LIGA.PRN", prn("Liga", {})}}, "C:\\LIGEN\\LIGA.PRN", "Liga"},
      {"der aktuelle Ordner zuerst",
       {{"C/druck.cnf", cnf("HIER")}, {"C/HIER.PRN", prn("Hier", {})}, {"LIGEN/druck.cnf", cnf("LIGA")},
        {"LIGEN/LIGA.PRN", prn("Liga", {})}},
       "C:\\HIER.PRN", "Hier"},
      {"nur im eigenen Ordner", {{"EIGEN/druck.cnf", cnf("EIGEN")}, {"EIGEN/EIGEN.PRN", prn("Eigen", {})}}, "&:\\EIGEN.PRN", "Eigen"},
      {"nur mitgeliefert", {{"INST/druck.cnf", cnf("INST")}, {"INST/INST.PRN", prn("Inst", {})}}, "%:\\INST.PRN", "Inst"},
      {"druck.cnf hier, der Treiber mitgeliefert",
       {{"C/druck.cnf", cnf("INST")}, {"INST/INST.PRN", prn("Inst", {})}, {"INST/druck.cnf", cnf("ANDERS")}},
       "%:\\INST.PRN", "Inst"},
      {"der eigene vor dem mitgelieferten",
       {{"INST/druck.cnf", cnf("IBM")}, {"INST/IBM.PRN", prn("Inst", {})}, {"EIGEN/IBM.PRN", prn("Eigen", {})}},
       "&:\\IBM.PRN", "Eigen"},
  };
  for (const Fall& f : faelle) {
    SetUp();
    std::filesystem::remove_all(liga_dir);
    std::filesystem::create_directories(liga_dir);
    liga_offen("C:\\LIGEN\\LIGA.STL", 2);
    for (auto& [wo, inhalt] : f.dateien) {
      std::string ordner = wo.substr(0, wo.find('/')), name = wo.substr(wo.find('/') + 1);
      std::string host = ordner == "C" ? c : ordner == "LIGEN" ? liga_dir : ordner == "EIGEN" ? benutzer() : installiert;
      datei_schreiben(host + "/" + name, inhalt);
    }
    EXPECT_EQ(load_anf_treiber(), 1) << f.was;
    EXPECT_STREQ(treiber_pfad, f.pfad) << f.was;
    EXPECT_STREQ(trb_info_txt, f.info) << f.was;
    stfl_flag = 0;
  }
  std::filesystem::remove_all(liga_dir);
}

// F6 on an installed driver: it is saved into the user's own folder (made
// for it), with druck.cnf, and the installed one stays as it was; from then
// on the user's one is the one taken.
TEST_F(Treiber, EinMitgelieferterTreiberWirdImEigenenOrdnerGespeichert) {
  std::string inst = prn("Mitgeliefert", {{0, 27}, {1, 64}});
  datei_schreiben(installiert + "/druck.cnf", std::string("INST\0\0\0\0\0", 9));
  datei_schreiben(installiert + "/INST.PRN", inst);
  ASSERT_EQ(load_anf_treiber(), 1);
  ASSERT_FALSE(std::filesystem::exists(benutzer()));
  // slot 0's first cell 28 instead of 27, printer type B, the description kept
  skript("taste BS 2\ntext 28\ntaste F3\ntext b\ntaste F3\n");
  steuer_zchn(1);
  EXPECT_EQ(datei_lesen(installiert + "/INST.PRN"), inst);
  EXPECT_EQ(datei_lesen(benutzer() + "/INST.PRN"), prn("Mitgeliefert", {{0, 28}, {1, 64}}, {72, 66, 70, 64}, 2));
  EXPECT_EQ(datei_lesen(benutzer() + "/DRUCK.CNF"), std::string("INST\0\0\0\0\0", 9));
  EXPECT_FALSE(std::filesystem::exists(c + "/INST.PRN"));
  EXPECT_FALSE(std::filesystem::exists(c + "/druck.cnf"));
  EXPECT_STREQ(treiber_pfad, "&:\\INST.PRN");
  ASSERT_EQ(load_anf_treiber(), 1);
  EXPECT_STREQ(treiber_pfad, "&:\\INST.PRN");
  EXPECT_EQ(drck_st_zchn[0], 28);
}

// A driver whose read failed at start-up (the read itself, or opening the
// file that is there) is not written over by F6 + F3: the screen says why
// and asks whether to read it again; once read whole it may be edited.
TEST_F(Treiber, EinUnlesbarerTreiberWirdNichtUeberschrieben) {
  struct Fall {
    const char* was;
    int art;  // the fault: the second read (druck.cnf is the first) or the second open
    const char* meldung;
  } faelle[] = {
      {"Lesefehler", DOS_STOER_LESEN, " Fehler beim Laden der Daten"},
      {"nicht zu öffnen", DOS_STOER_OEFFNEN, " IBM.PRN nicht lesbar: Datei nicht gefunden"},
  };
  for (const Fall& f : faelle) {
    SetUp();
    std::string alt = prn("IBM Proprinter", {{0, 27}, {1, 64}, {6, 18}});  // named as the default the program starts with
    datei_schreiben(c + "/IBM.PRN", alt);
    datei_schreiben(c + "/druck.cnf", std::string("IBM\0\0\0\0\0\0", 9));
    dos_stoerung_setzen(f.art, 2, 0);
    std::string z = meldungszeile([] { EXPECT_EQ(load_anf_treiber(), 0); });
    EXPECT_EQ(z.substr(0, std::strlen(f.meldung)), f.meldung) << f.was;
    EXPECT_EQ(treiber_geladen, 0) << f.was;
    // the keys that wrote a blank driver over it: F6, an F3 and the type, F3;
    // the question comes first and N leaves the editor unopened
    skript("warte 1\nschirm " + c + "/frage.txt\ntext n\ntaste F3\ntext a\ntaste F3\n");
    std::vector<std::string> texte = meldungsfolge([] { steuer_zchn(1); });
    EXPECT_EQ(datei_lesen(c + "/IBM.PRN"), alt) << f.was;
    EXPECT_EQ(texte, std::vector<std::string>{" Druckertreiber IBM.PRN nicht lesbar: Änderungen werden nicht gespeichert"})
        << f.was;
    std::vector<std::string> frage = schirm_von("frage.txt");
    ASSERT_EQ(frage.size(), 30u) << f.was;
    EXPECT_EQ(frage[29].substr(0, 45), " Druckertreiber IBM.PRN erneut lesen ? (J/N) ") << f.was;
    // J reads it again: then the editor opens on it, and saving writes what it holds
    skript("text j\ntaste F3\ntext a\ntaste F3\n");
    steuer_zchn(1);
    EXPECT_EQ(treiber_geladen, 1) << f.was;
    EXPECT_EQ(datei_lesen(c + "/IBM.PRN"), alt) << f.was;
  }
}

// A "druck.cnf" that could not be read is not replaced by a choice from the
// list until it reads whole again.
TEST_F(Treiber, EineUnlesbareDruckCnfWirdNichtErsetzt) {
  alt_laden();
  std::string cnf = datei_lesen(c + "/druck.cnf");
  dos_stoerung_setzen(DOS_STOER_LESEN, 1, 0);
  std::string z = meldungszeile([] { EXPECT_EQ(load_anf_treiber(), 0); });
  EXPECT_EQ(z.substr(0, 35), " DRUCK.CNF nicht lesbar: DOS-Fehler");
  // still unreadable when the choice is to be kept: not replaced
  std::memcpy(treiber_file, "NEU\0", 4);
  dos_stoerung_setzen(DOS_STOER_LESEN, 1, 1);
  std::vector<std::string> texte = meldungsfolge([] { EXPECT_EQ(conf_schreiben(), 0); });
  dos_stoerungen_aus();
  EXPECT_EQ(datei_lesen(c + "/druck.cnf"), cnf);
  ASSERT_FALSE(texte.empty());
  EXPECT_EQ(texte.back(), " DRUCK.CNF nicht ersetzt: der Treiber gilt nur bis zum Programmende");
  // read whole again: replaced
  EXPECT_EQ(conf_schreiben(), 1);
  EXPECT_EQ(datei_lesen(c + "/druck.cnf"), std::string("NEU\0\0\0\0\0\0", 9));
}

// A driver of the list that cannot be read when it is chosen: said so, and
// the driver in use stays (nothing chosen silently).
TEST_F(Treiber, EinGewaehlterUnlesbarerTreiberWirdGemeldet) {
  alt_laden();
  datei_schreiben(c + "/BAD.PRN", prn("Schlecht", {}));
  static std::string bad;
  static bool verbogen;
  bad = c + "/BAD.PRN";
  verbogen = false;
  // once the list is shown the file turns into a link to itself: it is
  // there, but no open reaches it
  static tick_handler vorher;
  vorher = tick_vektor_lesen();
  tick_vektor_setzen([] {
    if (!verbogen) {
      std::filesystem::remove(bad);
      std::filesystem::create_symlink("BAD.PRN", bad);
      verbogen = true;
    }
    if (vorher) vorher();
  });
  skript("taste Down\nwarte 100\ntaste Enter\n");  // ALT.PRN, BAD.PRN: the second
  std::vector<std::string> texte = meldungsfolge([] { EXPECT_EQ(load_ausw_treiber(), 0); });
  tick_vektor_setzen(vorher);
  std::filesystem::remove(bad);
  ASSERT_FALSE(texte.empty());
  EXPECT_EQ(texte.back(), " BAD.PRN nicht lesbar: Pfad nicht gefunden");  // what the host said of the link
  EXPECT_STREQ(treiber_file, "ALT");
  EXPECT_STREQ(trb_info_txt, "Alter Drucker");
  EXPECT_EQ(datei_lesen(c + "/druck.cnf"), std::string("ALT\0\0\0\0\0\0", 9));
}

// The list holds the drivers of every folder, a name once (the first folder's).
TEST_F(Treiber, DieListeAusAllenTreiberordnern) {
  datei_schreiben(c + "/HIER.PRN", prn("Hier", {}));
  datei_schreiben(c + "/IBM.PRN", prn("IBM hier", {}));
  datei_schreiben(benutzer() + "/EIGEN.PRN", prn("Eigen", {}));
  datei_schreiben(installiert + "/IBM.PRN", prn("IBM mitgeliefert", {}));
  datei_schreiben(installiert + "/INST.PRN", prn("Inst", {}));
  char pfad[datlgth_treiber];
  // sorted: EIGEN, HIER, IBM, INST; the fourth is chosen
  skript("schirm " + c + "/liste.txt\ntaste Down 2\nschirm " + c + "/ibm.txt\ntaste Down\ntaste Enter\n");
  EXPECT_EQ(treiber_d_ausw(pfad), 1);
  EXPECT_STREQ(pfad, "%:\\INST.PRN");
  std::vector<std::string> liste = schirm_von("liste.txt"), ibm = schirm_von("ibm.txt");
  ASSERT_EQ(liste.size(), 30u);
  ASSERT_EQ(ibm.size(), 30u);
  EXPECT_EQ(zeichen_ab(liste[7], 6, 9), "EIGEN.PRN");
  EXPECT_EQ(zeichen_ab(liste[8], 6, 8), "HIER.PRN");
  EXPECT_EQ(zeichen_ab(liste[9], 6, 7), "IBM.PRN");
  EXPECT_EQ(zeichen_ab(liste[10], 6, 8), "INST.PRN");
  EXPECT_EQ(zeichen_ab(liste[11], 6, 8), "        ");
  EXPECT_EQ(zeichen_ab(ibm[13], 6, 9), "IBM hier ");  // the current folder's
}

// What a kill left of a save of druck.cnf or of a driver (a new one too)
// is removed at the next start; nothing else beside them is.
TEST_F(Treiber, ResteEinesAbgebrochenenSpeichernsGehenBeimStart) {
  alt_laden();
  int reste_gesehen = 0;
  for (int n = 1; n < 40; ++n) {
    std::fflush(nullptr);
    pid_t kind = ::fork();
    if (kind == 0) {
      dos_stoerung_setzen(DOS_STOER_ABBRUCH, n, 0);
      int gut = conf_schreiben() && dos_ganz_ersetzen("C:\\NEU.PRN", "x", 1);
      ::_exit(gut ? 0 : 1);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    auto reste = [&] {
      int r = 0;
      for (auto& e : std::filesystem::directory_iterator(c)) r += e.path().filename().string().find(".neu-") != std::string::npos;
      return r;
    };
    reste_gesehen += reste();
    datei_schreiben(c + "/brief.txt.neu-abcdef", "fremd");  // not a file of the drivers
    datei_schreiben(c + "/ALT.PRN.neu-zulang1", "fremd");  // not a name the save makes
    ASSERT_EQ(load_anf_treiber(), 1) << n;
    EXPECT_EQ(reste(), 2) << n;
    std::filesystem::remove(c + "/brief.txt.neu-abcdef");
    std::filesystem::remove(c + "/ALT.PRN.neu-zulang1");
    std::filesystem::remove(c + "/NEU.PRN");
    if (WIFEXITED(status)) break;
  }
  EXPECT_GT(reste_gesehen, 1);  // the kills did leave some: of druck.cnf and of NEU.PRN
}

}  // namespace
