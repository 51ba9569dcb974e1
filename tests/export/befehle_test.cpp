// The check and the export as the command line runs them, on a league loaded
// in this process, with a file call failing at every point after the
// loading: each run either ends as the run without a fault does (the same
// output, the same files) or with status 2, a line on standard error that
// says what failed, nothing checked and the export's folder as it was. A
// player file that is there but cannot be read is such a failure; one that
// is certainly missing is not (the names were never entered).
#include "../../src/shell/ohne_fenster.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../../src/league/dateien.h"
#include "../../src/league/saisonbild.h"
#include "../../src/league/satz.h"
#include "../../src/league/spieler.h"
#include "../../src/platform/cp437.h"
#include "../../src/platform/dos.h"
#include "../../src/ui/meldungen.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

using namespace liga_bau;
namespace fs = std::filesystem;

namespace {

const std::vector<spieltag> tage = {
    {"1. Spieltag", "", "", {{0, 1, 2, 1}, {2, 3, 0, 0}}},
    {"2. Spieltag", "", "", {{1, 0, 1, 1}, {3, 2, 3, 0}}},
};

// Where the loader's messages go while a command runs: the same stream as its own.
std::FILE* meldungen_nach = nullptr;
void mitschreiben(const char* text) {
  if (meldungen_nach) std::fprintf(meldungen_nach, "tabelle: %s\n", cp437_zu_utf8(text).c_str());
}

struct ausgabe {
  int status = -1;
  std::string aus, fehler;
};

class Befehle : public MitProgramm {
 protected:
  std::string spr;
  void SetUp() override {
    MitProgramm::SetUp();
    // A's scorers are players 1 and 2 of its list, B's player 4 of a list of 3
    std::string spt = spieltagdatei(4, "    ", tage);
    std::string tore = torbereich({{0, {tor(0, "1", "0", minute("10"), 0), tor(1, "2", "0", minute("20"), 0)}},
                                   {1, {tor(3, "2", "1", minute("80"), 0)}}});
    spt.replace(satz_tore_ab, tore.size(), tore);
    spr = spielersatz({"J\x81rgen", "Udo"}) + spielersatz({"Bernd", "Karl", "Olaf"}) + spielerdatei(2);
    datei_schreiben(c + "/L.STL", staffeldatei("Befehlsliga", teams(4), "    ", 2));
    datei_schreiben(c + "/L.SPT", spt);
    datei_schreiben(c + "/L.SPR", spr);
  }
  void TearDown() override {
    meldung_mitschreiben = nullptr;
    meldungen_nach = nullptr;
    MitProgramm::TearDown();
  }
  // The league loaded, then the fault set, then the command; its output.
  template <class F>
  ausgabe laufen(F befehl, int art = -1, int nach = 0, int dauerhaft = 0) {
    ausgabe a;
    saisonbild b;
    if (!load_stfl_pfad("C:\\L.STL") || !saison_lesen(&b)) return a;
    char *aus = nullptr, *fehler = nullptr;
    size_t n_aus = 0, n_fehler = 0;
    std::FILE* f_aus = open_memstream(&aus, &n_aus);
    std::FILE* f_fehler = open_memstream(&fehler, &n_fehler);
    meldungen_nach = f_fehler;
    meldung_mitschreiben = mitschreiben;
    if (art >= 0) dos_stoerung_setzen(art, nach, dauerhaft);
    a.status = befehl(b, f_aus, f_fehler);
    dos_stoerungen_aus();
    meldung_mitschreiben = nullptr;
    std::fclose(f_aus);
    std::fclose(f_fehler);
    a.aus = aus;
    a.fehler = fehler;
    std::free(aus);
    std::free(fehler);
    dos_sperre_loesen();
    return a;
  }
  static int pruefen(const saisonbild& b, std::FILE* aus, std::FILE* fehler) {
    return saison_pruefen_ausgeben(b, aus, fehler);
  }
  std::map<std::string, std::string> ordner(const std::string& pfad) {
    std::map<std::string, std::string> m;
    for (auto& e : fs::directory_iterator(pfad)) m[e.path().filename().string()] = datei_lesen(e.path().string());
    return m;
  }
};

TEST_F(Befehle, PruefenMitUnlesbarerSpielerdateiPrueftNichts) {
  ausgabe ohne = laufen(pruefen);
  ASSERT_EQ(ohne.status, 1) << ohne.fehler;
  EXPECT_EQ(ohne.aus, "1. Spieltag, Paarung 1: Gast: Torschütze Nr. 4 fehlt in der Spielerliste\n");
  EXPECT_EQ(ohne.fehler, "");
  struct Fall {
    const char* was;
    int art, nach;
    std::string spr;
  } faelle[] = {
      {"nicht zu öffnen", DOS_STOER_OEFFNEN, 1, spr},
      {"nicht zu lesen", DOS_STOER_LESEN, 1, spr},
      {"beschädigt (kürzer als die Mannschaften)", -1, 0, spr.substr(0, splr_satz + 1)},
  };
  for (const Fall& f : faelle) {
    datei_schreiben(c + "/L.SPR", f.spr);
    ausgabe a = laufen(pruefen, f.art, f.nach);
    EXPECT_EQ(a.status, 2) << f.was;
    EXPECT_EQ(a.aus, "") << f.was;
    EXPECT_NE(a.fehler.find("tabelle: Spielerdatei "), std::string::npos) << f.was << ": " << a.fehler;
    EXPECT_NE(a.fehler.find("tabelle: Staffel nicht geprüft\n"), std::string::npos) << f.was << ": " << a.fehler;
  }
  // a league without a player file: its players unchecked, and said so
  fs::remove(c + "/L.SPR");
  ausgabe a = laufen(pruefen);
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(a.aus, "Keine Unstimmigkeiten gefunden.\n");
  EXPECT_EQ(a.fehler, "tabelle: keine Spielerdatei: Torschützen und Verwarnte bleiben ungeprüft\n");
  EXPECT_FALSE(fs::exists(c + "/L.SPR"));  // a check makes nothing
}

TEST_F(Befehle, ExportMitUnlesbarerSpielerdateiExportiertNichts) {
  const std::string ziel = c + "/netz-spieler";
  fs::remove_all(ziel);
  auto exportieren = [&](const saisonbild& b, std::FILE* aus, std::FILE* fehler) {
    return saison_exportieren(b, ziel, false, aus, fehler);
  };
  ASSERT_EQ(laufen(exportieren).status, 0);
  const std::map<std::string, std::string> vorher = ordner(ziel);
  ASSERT_NE(vorher.at("tore.csv").find(";Jürgen;"), std::string::npos) << vorher.at("tore.csv");
  // the player file cannot be opened the first time the export asks for it
  ausgabe a = laufen(exportieren, DOS_STOER_OEFFNEN, 1);
  EXPECT_EQ(a.status, 2);
  EXPECT_EQ(a.aus, "");
  EXPECT_NE(a.fehler.find("tabelle: Spielerdatei nicht lesbar: "), std::string::npos) << a.fehler;
  EXPECT_NE(a.fehler.find("tabelle: nichts exportiert nach " + ziel + "\n"), std::string::npos) << a.fehler;
  EXPECT_EQ(ordner(ziel), vorher);
  // without one the scorers have no names, and the export says so
  fs::remove(c + "/L.SPR");
  a = laufen(exportieren);
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(a.fehler, "tabelle: keine Spielerdatei: die Spieler stehen ohne Namen als (Spieler N)\n");
  EXPECT_NE(datei_lesen(ziel + "/tore.csv").find(";(Spieler 1);"), std::string::npos);
}

// A rule file that is there but cannot be read (here a folder in its
// place): the stored tables cannot be explained, so nothing is checked or
// exported, and the line says which file it was.
TEST_F(Befehle, UnlesbareRegelnPruefenUndExportierenNichts) {
  const std::string ziel = c + "/netz-regeln";
  auto exportieren = [&](const saisonbild& b, std::FILE* aus, std::FILE* fehler) {
    return saison_exportieren(b, ziel, false, aus, fehler);
  };
  const struct {
    const char* datei;
    const char* zeile;
  } faelle[] = {{"/L.ENT", "tabelle: Entscheidungsdatei nicht lesbar\n"}, {"/L.WRT", "tabelle: Wertungsprofil nicht lesbar\n"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.datei);
    fs::remove_all(ziel);
    fs::create_directory(c + f.datei);
    ausgabe p = laufen(pruefen);
    EXPECT_EQ(p.status, 2);
    EXPECT_EQ(p.aus, "");
    EXPECT_EQ(p.fehler, std::string(f.zeile) + "tabelle: Staffel nicht geprüft\n");
    ausgabe e = laufen(exportieren);
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.aus, "");
    EXPECT_EQ(e.fehler, std::string(f.zeile) + "tabelle: nichts exportiert nach " + ziel + "\n");
    EXPECT_FALSE(fs::exists(ziel + "/index.html"));
    fs::remove(c + f.datei);
  }
}

// Every file call after the loading failing in turn, once and from then on.
TEST_F(Befehle, JederFehlerSagtWasUndEndetMitZwei) {
  const std::string ziel = c + "/netz-fehler";
  auto exportieren = [&](const saisonbild& b, std::FILE* aus, std::FILE* fehler) {
    return saison_exportieren(b, ziel, false, aus, fehler);
  };
  fs::remove_all(ziel);
  ausgabe sauber = laufen(exportieren);
  ASSERT_EQ(sauber.status, 0) << sauber.fehler;
  const std::map<std::string, std::string> neu = ordner(ziel);
  ausgabe geprueft = laufen(pruefen);
  ASSERT_EQ(geprueft.status, 1);
  // the folder as an earlier export left it: every file of its own old, one page the season no longer has
  std::map<std::string, std::string> alt;
  for (const auto& [name, inhalt] : neu) alt[name] = "alt " + name;
  alt["spieltag-13.html"] = "alt";
  alt["notiz.txt"] = "nicht vom Export";
  std::map<std::string, std::string> neu_mit_notiz = neu;
  neu_mit_notiz["notiz.txt"] = "nicht vom Export";
  for (int art : {DOS_STOER_GERAET, DOS_STOER_OEFFNEN, DOS_STOER_LESEN})
    for (int dauerhaft : {0, 1})
      for (int n = 1;; ++n) {
        std::string fall = "Störung " + std::to_string(art) + (dauerhaft ? " ab" : " bei") + " Aufruf " + std::to_string(n);
        fs::remove_all(ziel);
        fs::create_directories(ziel);
        for (const auto& [name, inhalt] : alt) datei_schreiben(ziel + "/" + name, inhalt);
        ausgabe e = laufen(exportieren, art, n, dauerhaft);
        ausgabe p = laufen(pruefen, art, n, dauerhaft);
        if (e.status == 0) {
          EXPECT_EQ(e.aus, sauber.aus) << fall;
          EXPECT_EQ(ordner(ziel), neu_mit_notiz) << fall;
        } else {
          EXPECT_EQ(e.status, 2) << fall;
          EXPECT_EQ(e.aus, "") << fall;
          // what failed, then that nothing was replaced; or, where what a fault from then on
          // hit could not be put back, which files are new (and they are, the others old)
          const std::string nichts = "tabelle: nichts exportiert nach " + ziel + "\n";
          const std::string teil = "tabelle: nur zum Teil exportiert nach " + ziel + ": neu sind ";
          size_t wo = e.fehler.find(teil);
          std::map<std::string, std::string> soll = alt;
          if (wo == std::string::npos) {
            EXPECT_NE(e.fehler.find(nichts), std::string::npos) << fall << ": " << e.fehler;
            EXPECT_GT(e.fehler.size(), nichts.size()) << fall << ": " << e.fehler;
          } else {
            EXPECT_TRUE(dauerhaft) << fall << ": a fault that comes once is undone";
            EXPECT_GT(wo, 0u) << fall << ": " << e.fehler;
            size_t ab = wo + teil.size(), bis = e.fehler.find("; die übrigen Dateien sind die alten\n", ab);
            ASSERT_NE(bis, std::string::npos) << fall << ": " << e.fehler;
            std::string liste = e.fehler.substr(ab, bis - ab) + ", ";
            for (size_t k = 0; (k = liste.find(", ")) != std::string::npos; liste.erase(0, k + 2))
              soll[liste.substr(0, k)] = neu.at(liste.substr(0, k));
          }
          EXPECT_EQ(ordner(ziel), soll) << fall;
        }
        if (p.status != 2) {
          EXPECT_EQ(p.status, geprueft.status) << fall;
          EXPECT_EQ(p.aus, geprueft.aus) << fall;
        } else {
          EXPECT_EQ(p.aus, "") << fall;
          EXPECT_NE(p.fehler.find("tabelle: Staffel nicht geprüft\n"), std::string::npos) << fall << ": " << p.fehler;
        }
        if (e.status == 0 && p.status != 2) break;  // both got past every call
        ASSERT_LT(n, 400) << fall;
      }
}

}  // namespace
