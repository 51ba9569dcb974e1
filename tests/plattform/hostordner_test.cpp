// A host folder written whole: new folders made, the named files replaced,
// the files named to go removed once all are in place, others left alone; a full disk at any file replaces nothing and leaves no
// temporary file; a process killed at any step leaves every final name with
// its old or its new bytes whole, and the next run clears what it left.
#include "../../src/platform/hostordner.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../../src/platform/dos.h"
#include "../testhilfe.h"

namespace fs = std::filesystem;

namespace {

class Hostordner : public ::testing::Test {
 protected:
  std::string ordner;
  void SetUp() override {
    plattform_bereit();
    dos_stoerungen_aus();
    ordner = laufwerk_c() + "/export-ziel";
    fs::remove_all(ordner);
  }
  void TearDown() override { dos_stoerungen_aus(); }
  std::map<std::string, std::string> inhalt() {
    std::map<std::string, std::string> m;
    for (auto& e : fs::directory_iterator(ordner)) m[e.path().filename().string()] = datei_lesen(e.path().string());
    return m;
  }
};

const std::vector<host_datei> alt = {{"index.html", "alt index"}, {"tore.csv", "alt tore"}};
const std::vector<host_datei> neu = {{"index.html", "neuer index"}, {"tore.csv", "neue tore"}, {"saison.json", "{}"}};

TEST_F(Hostordner, SchreibtAllesUndLaesstFremdesStehen) {
  std::string tief = ordner + "-tief/a/b";
  fs::remove_all(ordner + "-tief");
  ASSERT_EQ(host_dateien_schreiben(tief, alt), 1);
  EXPECT_EQ(datei_lesen(tief + "/index.html"), "alt index");
  fs::remove_all(ordner + "-tief");
  ASSERT_EQ(host_dateien_schreiben(ordner, alt), 1);
  datei_schreiben(ordner + "/notizen.txt", "meins");
  datei_schreiben(ordner + "/spieltag-13.html", "von einer längeren Saison");
  // what this run no longer writes goes, where it is there
  ASSERT_EQ(host_dateien_schreiben(ordner, neu, {"spieltag-13.html", "spieltag-14.html"}), 1);
  EXPECT_EQ(inhalt(), (std::map<std::string, std::string>{
                          {"index.html", "neuer index"}, {"tore.csv", "neue tore"}, {"saison.json", "{}"},
                          {"notizen.txt", "meins"}}));
}

TEST_F(Hostordner, EineVollePlatteErsetztNichts) {
  for (int bei = 1; bei <= 3; ++bei) {
    fs::remove_all(ordner);
    ASSERT_EQ(host_dateien_schreiben(ordner, alt), 1);
    datei_schreiben(ordner + "/spieltag-13.html", "alt");
    dos_stoerung_setzen(DOS_STOER_VOLL, bei, 0);
    EXPECT_EQ(host_dateien_schreiben(ordner, neu, {"spieltag-13.html"}), 0) << bei;
    EXPECT_EQ(dos_fehler, DOSF_SPEICHER) << bei;
    dos_stoerungen_aus();
    EXPECT_EQ(inhalt(), (std::map<std::string, std::string>{
                            {"index.html", "alt index"}, {"tore.csv", "alt tore"}, {"spieltag-13.html", "alt"}}))
        << "volle Platte bei Datei " << bei;
  }
  EXPECT_EQ(host_dateien_schreiben(laufwerk_c() + "/WINDAT.WD1", alt), 0);  // a file where the folder should be
  EXPECT_EQ(dos_fehler, DOSF_PFAD);
}

TEST_F(Hostordner, EinAbbruchLaesstJedeDateiAltOderNeuUndDerNaechsteLaufRaeumtAuf) {
  std::string gross(200000, 'g');  // written in more than one step
  const std::vector<host_datei> gross_neu = {{"index.html", gross}, {"tore.csv", "neue tore"}};
  for (int schritt = 1;; ++schritt) {
    fs::remove_all(ordner);
    ASSERT_EQ(host_dateien_schreiben(ordner, alt), 1);
    datei_schreiben(ordner + "/fremd.neu-ABCDEF", "nicht meins");
    pid_t kind = ::fork();
    if (kind == 0) {
      dos_stoerung_setzen(DOS_STOER_ABBRUCH, schritt, 0);
      ::_exit(host_dateien_schreiben(ordner, gross_neu) == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    bool getoetet = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    std::map<std::string, std::string> m = inhalt();
    for (const char* name : {"index.html", "tore.csv"}) {
      std::string jetzt = m[name], vorher = name == std::string("index.html") ? "alt index" : "alt tore";
      std::string nachher = name == std::string("index.html") ? gross : "neue tore";
      EXPECT_TRUE(jetzt == vorher || jetzt == nachher) << "Schritt " << schritt << ": " << name;
    }
    if (!getoetet) {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << schritt;
      EXPECT_EQ(m["index.html"], gross);
      break;  // the run got through: every step has been tried
    }
    // what the killed run left beside its names goes with the next run; a stranger's file stays
    ASSERT_EQ(host_dateien_schreiben(ordner, alt), 1);
    EXPECT_EQ(inhalt(), (std::map<std::string, std::string>{
                            {"index.html", "alt index"}, {"tore.csv", "alt tore"}, {"fremd.neu-ABCDEF", "nicht meins"}}))
        << schritt;
    ASSERT_LT(schritt, 200);
  }
}

// The n-th host call of a write failing (the folder's check, a temporary
// file's making, a file's move into place): nothing replaced, whatever was
// moved before put back, no temporary file left, and the file named; a fault
// from then on, which also stops the putting back, names the files it left new.
TEST_F(Hostordner, EinFehlerBeimEinsetzenNimmtDieErsetztenZurueck) {
  const std::map<std::string, std::string> vorher = {
      {"index.html", "alt index"}, {"tore.csv", "alt tore"}, {"spieltag-13.html", "alt"}};
  const char* woran[] = {"", "index.html", "tore.csv", "saison.json", "index.html", "tore.csv", "saison.json"};
  for (int dauerhaft : {0, 1})
    for (int bei = 1; bei <= 7; ++bei) {
      fs::remove_all(ordner);
      ASSERT_EQ(host_dateien_schreiben(ordner, alt), 1);
      datei_schreiben(ordner + "/spieltag-13.html", "alt");
      host_fehlschlag f;
      f.woran = "vom letzten Mal";
      dos_stoerung_setzen(DOS_STOER_GERAET, bei, dauerhaft);
      EXPECT_EQ(host_dateien_schreiben(ordner, neu, {"spieltag-13.html"}, &f), 0) << bei;
      dos_stoerungen_aus();
      EXPECT_EQ(f.woran, woran[bei - 1]) << bei;
      std::map<std::string, std::string> soll = vorher;
      std::vector<std::string> neu_geblieben;
      if (dauerhaft)  // the moves before the failing one cannot be undone either
        for (int n = 5; n < bei; ++n) {
          const host_datei& d = neu[static_cast<size_t>(n - 5)];
          soll[d.name] = d.inhalt;
          neu_geblieben.push_back(d.name);
        }
      EXPECT_EQ(f.neu, neu_geblieben) << bei;
      EXPECT_EQ(inhalt(), soll) << (dauerhaft ? "ab" : "bei") << " Aufruf " << bei;
    }
  // a write that goes through after them leaves nothing of theirs beside its own files
  ASSERT_EQ(host_dateien_schreiben(ordner, neu), 1);
  EXPECT_EQ(inhalt().size(), 4u);
}

// A name the folder holds as a folder of its own: the host refuses the move,
// and the files moved before it are the old ones again; that folder stays.
TEST_F(Hostordner, EinOrdnerUnterDemNamenEinerDatei) {
  ASSERT_EQ(host_dateien_schreiben(ordner, alt), 1);
  fs::remove(ordner + "/tore.csv");
  datei_schreiben(ordner + "/tore.csv/meins.txt", "meins");
  host_fehlschlag f;
  EXPECT_EQ(host_dateien_schreiben(ordner, neu, {}, &f), 0);
  EXPECT_EQ(f.woran, "tore.csv");
  EXPECT_TRUE(f.neu.empty());
  EXPECT_EQ(dos_fehler, DOSF_ZUGRIFF);
  EXPECT_EQ(datei_lesen(ordner + "/index.html"), "alt index");
  EXPECT_EQ(datei_lesen(ordner + "/tore.csv/meins.txt"), "meins");
  std::vector<std::string> namen;
  for (auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  EXPECT_EQ(namen, (std::vector<std::string>{"index.html", "tore.csv"}));
}

}  // namespace

namespace {

// What a file's bytes are made of, appended in runs of every size: the
// same bytes in memory and in the folder, across the buffer's ends.
TEST_F(Hostordner, ErzeugteDateienHabenGenauIhreBytesAuchUeberDenPufferHinaus) {
  std::string gross;
  auto machen_gross = [](host_ausgabe& a) {
    for (int i = 0; i < 40000; ++i) {
      a.an("zeile ", 6);
      a.zahl(i * 37 - 500000);
      a.an(';');
      a.zahl(i % 100);
      a.an(std::string_view("\r\n"));
    }
    a.an(std::string(100000, 'x'));  // one run larger than the buffer
    a.zahl(-2147483647L - 1);
  };
  {
    host_ausgabe_text t(gross, 16);
    machen_gross(t);
  }
  std::string soll;
  for (int i = 0; i < 40000; ++i) soll += "zeile " + std::to_string(i * 37 - 500000) + ";" + std::to_string(i % 100) + "\r\n";
  soll += std::string(100000, 'x') + "-2147483648";
  ASSERT_EQ(gross, soll);
  const std::vector<host_erzeugte_datei> dateien = {
      {"tore.csv", machen_gross}, {"leer.txt", [](host_ausgabe&) {}}, {"klein.txt", [](host_ausgabe& a) { a.an('k'); }}};
  ASSERT_EQ(host_dateien_schreiben(ordner, dateien), 1);
  EXPECT_EQ(inhalt(), (std::map<std::string, std::string>{{"tore.csv", soll}, {"leer.txt", ""}, {"klein.txt", "k"}}));
  EXPECT_EQ(host_datei_machen(dateien[2]).inhalt, "k");
}

}  // namespace
