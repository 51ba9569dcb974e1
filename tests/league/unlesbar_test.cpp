// The list of files whose read failed: marked by a reader, cleared by a
// whole read, named alike in upper and lower case; what a save and a screen
// are told, and the offer to read a file again with its reader.
#include "../../src/league/unlesbar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../src/platform/skript.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

namespace {

int lesungen = 0;    // how often the reader below ran
bool gelingt = false;  // whether it reads the file whole
std::string gelesen;   // the path it was given
int treiber_lesen(const char* pfad) {
  ++lesungen;
  gelesen = pfad;
  if (gelingt) ganz_gelesen(pfad);
  return gelingt ? 1 : 0;
}

class Unlesbar : public MitProgramm {
 protected:
  void TearDown() override {
    ganz_gelesen("C:\\IBM.PRN");
    ganz_gelesen("C:\\LIGA.ADR");
    MitProgramm::TearDown();
  }
};

TEST_F(Unlesbar, GemerktBisGanzGelesen) {
  EXPECT_EQ(ist_unlesbar("C:\\IBM.PRN"), 0);
  EXPECT_EQ(ersetzen_erlaubt("C:\\IBM.PRN"), 1);
  EXPECT_STREQ(unlesbar_hinweis("C:\\IBM.PRN"), "");
  unlesbar_merken("c:\\ibm.prn", "Druckertreiber IBM.PRN", treiber_lesen);
  unlesbar_merken("C:\\LIGA.ADR", "Adressdatei", nullptr);
  EXPECT_EQ(ist_unlesbar("C:\\IBM.PRN"), 1);  // the same file in either case
  EXPECT_STREQ(unlesbar_hinweis("C:\\IBM.PRN"),
               "Druckertreiber IBM.PRN nicht lesbar: \x8E" "nderungen werden nicht gespeichert");
  std::vector<std::string> texte = meldungsfolge([] { EXPECT_EQ(ersetzen_erlaubt("C:\\IBM.PRN", "Treiber nicht gespeichert"), 0); });
  EXPECT_EQ(texte, std::vector<std::string>{" Treiber nicht gespeichert: Druckertreiber IBM.PRN nicht lesbar"});
  texte = meldungsfolge([] { EXPECT_EQ(ersetzen_erlaubt("C:\\IBM.PRN"), 0); });
  EXPECT_EQ(texte, std::vector<std::string>{" Druckertreiber IBM.PRN nicht lesbar: \xC3\x84nderungen werden nicht gespeichert"});
  // the offer: N reads nothing; J reads, in vain and then whole
  struct fall {
    const char* antwort;
    bool gelingt;
    int ergebnis, lesungen, danach_unlesbar;
  } faelle[] = {{"n", true, 0, 0, 1}, {"j", false, 0, 1, 1}, {"j", true, 1, 1, 0}};
  for (const fall& f : faelle) {
    lesungen = 0;
    gelingt = f.gelingt;
    skript(std::string("text x\ntext ") + f.antwort + "\n");  // another key first: the question stays
    EXPECT_EQ(ersetzen_oder_lesen("C:\\IBM.PRN"), f.ergebnis) << f.antwort << f.gelingt;
    EXPECT_EQ(skript_rest(), 0);
    EXPECT_EQ(lesungen, f.lesungen) << f.antwort << f.gelingt;
    if (f.lesungen) {
      EXPECT_EQ(gelesen, "c:\\ibm.prn");  // the path as the reader marked it
    }
    EXPECT_EQ(ist_unlesbar("C:\\IBM.PRN"), f.danach_unlesbar) << f.antwort << f.gelingt;
  }
  EXPECT_EQ(ersetzen_erlaubt("C:\\IBM.PRN"), 1);
  // a file without a reader: refused, no question
  EXPECT_EQ(ist_unlesbar("C:\\LIGA.ADR"), 1);
  EXPECT_EQ(ersetzen_oder_lesen("C:\\LIGA.ADR"), 0);
  ganz_gelesen("c:\\liga.adr");
  EXPECT_EQ(ist_unlesbar("C:\\LIGA.ADR"), 0);
}

}  // namespace
